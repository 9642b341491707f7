#pragma once
// procsim's one loop: the panel link it accepts, the processor link it opens, the VD tick, the
// control clients and the start-up script. Single-threaded around pselect().
#include <netinet/in.h>
#include <signal.h>

#include <cstdio>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hosts.h"
#include "link.h"

constexpr int kTickMsDefault = 17;
constexpr int kTickMsMax = 100;

struct Options {
    std::string host = "127.0.0.1";
    uint16_t panelPort = 9801;
    uint16_t procPort = 9800;
    uint16_t controlPort = 9811;
    std::string logFile;
    std::string scriptFile;
    bool tick = true;
    // The VD period. The panel sends its VD every 16 to 20 ms; 17 sits inside that window with
    // room on both sides. Tests that only wait for the daemon's paced traffic run a shorter one.
    int tickMs = kTickMsDefault;
    bool checkOnly = false;  // --check: read the script through and end
};

class ProcSim : public ItemSink {
public:
    explicit ProcSim(const Options& opt);
    ~ProcSim() override;
    ProcSim(const ProcSim&) = delete;
    ProcSim& operator=(const ProcSim&) = delete;

    // Reads the script through (see checkScript), then opens the listeners and the log; false
    // with a reason when one fails. With --check it ends after the script's reading.
    bool start(std::string& why);
    // Runs until "quit" or until `stop` is set (by a signal that `waitMask` lets through).
    void run(const volatile sig_atomic_t& stop, const sigset_t& waitMask);

    bool sendItem(LinkId link, const Bytes& message) override;

private:
    struct Link {
        LinkId id;
        int fd = -1;
        bool up = false;        // connected (proc: connect completed)
        bool enabled = true;    // not dropped by the control interface
        bool overflowNoted = false;
        ItemReader reader;
        OutQueue out;
        explicit Link(LinkId i);
    };
    // A control client, or the script (fd -1).
    struct Source {
        int fd = -1;
        bool eof = false;
        std::string in;
        std::vector<std::string> script;
        size_t next = 0;
        OutQueue out;
        enum class Wait { None, Sleep, Link } wait = Wait::None;
        LinkId waitLink = LinkId::Panel;
        Clock::time_point until;
        Source();
        bool isScript() const { return fd < 0; }
        bool nextLine(std::string& line);
        bool finished() const;
    };

    Link& link(LinkId id) { return id == LinkId::Panel ? panel_ : proc_; }
    bool queueOnLink(Link& l, const Bytes& data, Clock::time_point release, std::string& why);
    void linkUp(Link& l, int fd);
    void linkDown(Link& l);
    void readLink(Link& l);
    void onItem(LinkId id, const Bytes& item);
    void maintainProc(Clock::time_point now);
    void sendTick(Clock::time_point now);
    bool openPanelListener(std::string& why);
    bool checkScript(const Source& script, std::string& why);

    void acceptControl();
    void readSource(Source& s);
    void pump(Source& s, Clock::time_point now);
    void execute(Source& s, const std::string& line, Clock::time_point now);
    void reply(Source& s, const std::string& text);

    Options opt_;
    sockaddr_in panelAddr_{}, procAddr_{}, controlAddr_{};
    int panelListen_ = -1;
    int controlListen_ = -1;
    Link panel_{LinkId::Panel};
    Link proc_{LinkId::Proc};
    bool procConnecting_ = false;
    Clock::time_point procNextTry_{}, procConnectDeadline_{};
    bool tickOn_ = true;
    std::chrono::milliseconds tickPeriod_{kTickMsDefault};
    Clock::time_point nextTick_{};
    uint8_t vdByte_ = 0;
    std::list<std::unique_ptr<Source>> sources_;
    std::vector<std::pair<LinkId, Bytes>> received_;
    size_t receivedDropped_ = 0;
    FILE* log_ = nullptr;
    bool quit_ = false;
    // The script's reading: no link, no wait, and the first error kept with its line.
    bool dryRun_ = false;
    std::string dryError_;
};
