#pragma once
// A stand-in for the daemon's client side, for kw4-only tests: it listens on 127.0.0.1 TCP
// 10001 (text) and 10000 (binary), records what kw4 writes and sends tallies and frames back.
//
// It has no thread of its own: the test drives it with poll() between kw4 calls (or
// pollUntil, which alternates a kw4 step with poll until a condition holds). kw4 can connect
// while the fake is not polled (the kernel completes the connect), so a test may let kw4 run
// first and poll afterwards. Tests that use it bind fixed ports and belong in a file named
// *_ports_test.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FakeDaemon {
public:
    FakeDaemon() = default;
    ~FakeDaemon();
    FakeDaemon(const FakeDaemon&) = delete;
    FakeDaemon& operator=(const FakeDaemon&) = delete;

    // Listens on both ports; false (with nothing listening) when a port cannot be bound.
    bool start();
    // Closes the listeners and every connection; what was recorded stays.
    void stop();
    bool restart() { stop(); return start(); }
    bool listening() const { return textListen_ >= 0; }
    // Closes the accepted connections and keeps listening.
    void closeClients();
    // On: connections are accepted and never read, with a small receive buffer, so a client's
    // writes soon find the connection full. Set it before start() for the smallest buffer.
    void setNeverRead(bool on) { neverRead_ = on; }

    // Accepts, reads and writes what is ready, waiting at most timeoutMs for something to
    // happen. Returns the number of descriptors that had something.
    int poll(int timeoutMs = 0);
    // Runs `step` (a kw4 call, say) and poll(5) in turn until cond() holds or timeoutMs of
    // real time have passed. Returns cond() at the end.
    bool pollUntil(const std::function<bool()>& cond, int timeoutMs = 5000,
                   const std::function<void()>& step = nullptr);

    // To every connected text client (or, when none is connected, the next one that connects).
    void sendText(const std::string& bytes);
    // "path#value" with CR LF, as the daemon ends its tally lines.
    void sendTally(const std::string& path, const std::string& value);
    // A frame as the daemon sends it: length n + 5 (little-endian), command, value, payload.
    void sendFrame(uint8_t command, uint32_t value, const std::string& payload = "");
    void sendBinRaw(const std::string& bytes);

    // Lines received on the text port, without their LF (a CR before it is kept).
    std::vector<std::string> lines() const { return lines_; }
    // Every byte received on the text port.
    const std::string& textBytes() const { return textBytes_; }
    // Frames received on the binary port, each from its length field to its end.
    std::vector<std::string> frames() const { return frames_; }
    const std::string& binBytes() const { return binBytes_; }
    void clearRecords();

    int textClients() const { return count(true); }
    int binClients() const { return count(false); }
    // Connections accepted since construction.
    int textAccepts() const { return textAccepts_; }
    int binAccepts() const { return binAccepts_; }

private:
    struct Client {
        int fd;
        bool text;
        std::string in;   // bytes not yet a complete line or frame
        std::string out;  // bytes still to send
    };
    int count(bool text) const;
    void accept(int listenFd, bool text);
    void send(bool text, const std::string& bytes);
    void dropClient(size_t i);
    void readClient(Client& c, bool& closed);

    int textListen_ = -1, binListen_ = -1;
    bool neverRead_ = false;
    std::vector<Client> clients_;
    std::string textOutbox_, binOutbox_;
    std::vector<std::string> lines_, frames_;
    std::string textBytes_, binBytes_;
    int textAccepts_ = 0, binAccepts_ = 0;
};
