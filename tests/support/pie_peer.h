#pragma once
// A stand-in plug-in editor for the end-to-end tests: it connects to the daemon's editor port,
// reads the frames the daemon sends ([count, big-endian][that many bytes]), records every one,
// and sends editor messages framed with their count.
#include <cstdint>
#include <string>
#include <vector>

#include "support/procs.h"

class PieEditorPeer {
public:
    using Bytes = std::vector<uint8_t>;

    // Connects to 127.0.0.1:port (retried as ConnectPort does); false when no one listens.
    bool connect(int port = 10003, int tries = 250);
    bool connected() const { return fd_.get() >= 0; }
    // Reads what arrives within ms (stops early at end of stream) into the record.
    void pump(int ms);
    // Pumps until n frames are recorded, the stream ended, or ms passed; true with n frames.
    bool waitFrames(size_t n, int ms = 5000);
    // The whole frames recorded so far, each with its count bytes.
    const std::vector<Bytes>& frames() const { return frames_; }
    // True once the daemon closed the connection (what arrives before is recorded).
    bool closedWithin(int ms);
    bool ended() const { return ended_; }
    // One editor message, its big-endian count added; the bytes as they are.
    void sendMessage(const Bytes& msg);
    void sendRaw(const Bytes& bytes);
    void close() { fd_.reset(); }

private:
    void split();

    Fd fd_;
    Bytes pending_;
    std::vector<Bytes> frames_;
    bool ended_ = false;
};
