// procsim as a real process: the test plays the daemon with plain sockets (it listens for the
// processor link and connects to the panel port) and drives procsim through its control port.
// Ports are picked free per test, so these tests need no port lock and may run side by side.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Generous: a loaded build machine must never make these tests fail.
constexpr int kLongMs = 5000;

Bytes FromHex(const std::string& hex)
{
    Bytes out;
    std::string digits;
    for (char c : hex)
        if (c != ' ')
            digits += c;
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

std::string ToHex(const Bytes& b)
{
    static const char d[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i)
            s += ' ';
        s += d[b[i] >> 4];
        s += d[b[i] & 15];
    }
    return s;
}

Bytes Framed(const Bytes& msg)
{
    Bytes out = {static_cast<uint8_t>(msg.size() >> 8), static_cast<uint8_t>(msg.size())};
    out.insert(out.end(), msg.begin(), msg.end());
    return out;
}

long MsSince(Clock::time_point t)
{
    return std::chrono::duration_cast<milliseconds>(Clock::now() - t).count();
}

sockaddr_in Loopback(uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A listening socket on a free loopback port.
int ListenFree(uint16_t& port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return -1;
    }
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// A port for procsim to listen on. It is taken below the system's ephemeral range, so that the
// outgoing connections of tests running beside this one cannot take it before procsim binds it.
uint16_t FreePort()
{
    static unsigned next = 20000 + (unsigned)(getpid() * 7919u % 10000u);
    for (int tries = 0; tries < 2000; ++tries) {
        uint16_t port = (uint16_t)(20000 + next++ % 12000);
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a = Loopback(port);
        bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (ok)
            return port;
    }
    return 0;
}

int ConnectTo(uint16_t port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(port);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool Readable(int fd, int ms)
{
    pollfd p = {fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

// Reads until `n` bytes arrived or the time ran out.
Bytes ReadBytes(int fd, size_t n, int ms = kLongMs)
{
    Bytes out;
    auto start = Clock::now();
    while (out.size() < n && MsSince(start) < ms) {
        if (!Readable(fd, 50))
            continue;
        uint8_t buf[65536];
        ssize_t got = recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
        if (got <= 0)
            break;
        out.insert(out.end(), buf, buf + got);
    }
    return out;
}

// Everything that arrives within `ms`.
Bytes ReadFor(int fd, int ms)
{
    Bytes out;
    auto start = Clock::now();
    while (MsSince(start) < ms) {
        if (!Readable(fd, 10))
            continue;
        uint8_t buf[65536];
        ssize_t got = recv(fd, buf, sizeof buf, 0);
        if (got <= 0)
            break;
        out.insert(out.end(), buf, buf + got);
    }
    return out;
}

// True when the peer closes within the time (data before the close is read and thrown away).
bool ClosedByPeer(int fd, int ms = kLongMs)
{
    auto start = Clock::now();
    while (MsSince(start) < ms) {
        if (!Readable(fd, 50))
            continue;
        uint8_t buf[65536];
        if (recv(fd, buf, sizeof buf, 0) <= 0)
            return true;
    }
    return false;
}

int AcceptWithin(int listenFd, int ms)
{
    return Readable(listenFd, ms) ? accept(listenFd, nullptr, nullptr) : -1;
}

void WriteAll(int fd, const Bytes& b)
{
    ASSERT_EQ(send(fd, b.data(), b.size(), MSG_NOSIGNAL), static_cast<ssize_t>(b.size()));
}

// Starts a program with its standard output and error going to `outPath`; 121 means exec failed.
pid_t Spawn(const std::vector<std::string>& args, const std::string& outPath)
{
    pid_t pid = fork();
    if (pid == 0) {
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(out, 2);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(121);
    }
    return pid;
}

// A control connection: one line out, its answer back (with the item lines of "received").
class Control {
public:
    explicit Control(uint16_t port)
    {
        auto start = Clock::now();
        while ((fd_ = ConnectTo(port)) < 0 && MsSince(start) < kLongMs)
            std::this_thread::sleep_for(milliseconds(20));
    }
    ~Control()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    bool connected() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    std::string line()
    {
        auto start = Clock::now();
        for (;;) {
            size_t nl = buf_.find('\n');
            if (nl != std::string::npos) {
                std::string l = buf_.substr(0, nl);
                buf_.erase(0, nl + 1);
                return l;
            }
            if (MsSince(start) > kLongMs || !Readable(fd_, kLongMs))
                return "<no answer>";
            char b[65536];
            ssize_t n = recv(fd_, b, sizeof b, 0);
            if (n <= 0)
                return "<closed>";
            buf_.append(b, n);
        }
    }
    std::string operator()(const std::string& cmd)
    {
        std::string l = cmd + "\n";
        if (send(fd_, l.data(), l.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(l.size()))
            return "<send failed>";
        return line();
    }
    // "received" as its item lines.
    std::vector<std::string> received()
    {
        std::string head = (*this)("received");
        std::vector<std::string> items;
        if (head.compare(0, 3, "ok ") != 0) {
            items.push_back("bad answer: " + head);
            return items;
        }
        for (int n = std::stoi(head.substr(3)); n > 0; --n)
            items.push_back(line());
        return items;
    }
    // Asks "status" until it gives `want`.
    bool statusBecomes(const std::string& want)
    {
        auto start = Clock::now();
        while (MsSince(start) < kLongMs) {
            if ((*this)("status") == want)
                return true;
            std::this_thread::sleep_for(milliseconds(20));
        }
        return false;
    }

private:
    int fd_ = -1;
    std::string buf_;
};

// procsim started on free ports, with the daemon's two link ends held by the test.
class ProcsimTest : public ::testing::Test {
protected:
    void start(std::vector<std::string> extra = {})
    {
        char tmpl[] = "/tmp/procsim_test.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        procListen_ = ListenFree(procPort_);
        ASSERT_GE(procListen_, 0);
        panelPort_ = FreePort();
        controlPort_ = FreePort();
        std::vector<std::string> args = {PANEL_BIN_DIR "/procsim",
                                         "--panel-port", std::to_string(panelPort_),
                                         "--proc-port", std::to_string(procPort_),
                                         "--control-port", std::to_string(controlPort_),
                                         "--log", dir_ + "/items.log"};
        args.insert(args.end(), extra.begin(), extra.end());
        pid_ = Spawn(args, dir_ + "/stdout");
        ctl_.reset(new Control(controlPort_));
        ASSERT_TRUE(ctl_->connected()) << output();
        proc_ = AcceptWithin(procListen_, kLongMs);
        ASSERT_GE(proc_, 0) << "procsim did not connect as the processors";
        panel_ = ConnectTo(panelPort_);
        ASSERT_GE(panel_, 0);
        ASSERT_TRUE(ctl_->statusBecomes("ok panel=1 proc=1"));
    }

    void TearDown() override { stop(); }

    // procsim ended and its folder gone; start() may run again.
    void stop()
    {
        ctl_.reset();
        for (int* fd : {&proc_, &panel_, &procListen_}) {
            if (*fd >= 0)
                close(*fd);
            *fd = -1;
        }
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
        if (!dir_.empty())
            std::system(("rm -rf '" + dir_ + "'").c_str());
        dir_.clear();
    }

    // Exit status once procsim ended, or -1 when it is still running after the time.
    int exitCode(int ms = kLongMs)
    {
        auto start = Clock::now();
        int status = 0;
        while (MsSince(start) < ms) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
        return -1;
    }

    std::string fileText(const std::string& name) const
    {
        std::ifstream f(dir_ + "/" + name);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    std::string output() const { return fileText("stdout"); }
    int linkFd(const std::string& name) const { return name == "panel" ? panel_ : proc_; }

    std::string dir_;
    pid_t pid_ = -1;
    uint16_t panelPort_ = 0, procPort_ = 0, controlPort_ = 0;
    int procListen_ = -1, proc_ = -1, panel_ = -1;
    std::unique_ptr<Control> ctl_;
};

TEST_F(ProcsimTest, VdTickArrivesFramedPacedAndCanBeSwitchedOff)
{
    // Half a second of ticks: the board's period (16 to 20 ms apart gives 25 to 31) and a short
    // one of the tests (2 ms: up to 250). The bounds only catch a missing or runaway tick, or a
    // period that was not taken.
    struct Case {
        std::vector<std::string> args;
        size_t least, most;
    };
    for (const Case& c : {Case{{}, 8, 45}, Case{{"--tick-ms", "2"}, 46, 260}}) {
        SCOPED_TRACE(c.args.empty() ? "default period" : c.args[1] + " ms");
        stop();
        start(c.args);
        Bytes stream = ReadFor(panel_, 500);
        // Cut the stream at the counts: every item is the panel's VD message with a running VD byte.
        size_t pos = 0, ticks = 0;
        int lastVd = -1;
        while (pos + 2 <= stream.size()) {
            size_t count = stream[pos] << 8 | stream[pos + 1];
            ASSERT_EQ(count, 9u) << "at byte " << pos;
            if (pos + 2 + count > stream.size())
                break;
            Bytes item(stream.begin() + pos + 2, stream.begin() + pos + 11);
            EXPECT_EQ(ToHex(Bytes(item.begin(), item.end() - 1)), "00 04 00 05 00 0B 80 00");
            if (lastVd >= 0) {
                EXPECT_EQ(item[8], (lastVd + 1) & 0xFF);
            }
            lastVd = item[8];
            ++ticks;
            pos += 11;
        }
        EXPECT_GE(ticks, c.least);
        EXPECT_LE(ticks, c.most);
        EXPECT_TRUE(ReadFor(proc_, 100).empty()) << "the tick belongs to the panel link only";

        ASSERT_EQ((*ctl_)("tick off"), "ok");
        ReadFor(panel_, 100); // ticks written before the answer
        EXPECT_TRUE(ReadFor(panel_, 300).empty());
        ASSERT_EQ((*ctl_)("tick on"), "ok");
        EXPECT_EQ(ToHex(ReadBytes(panel_, 8)), "00 09 00 04 00 05 00 0B");
    }
}

struct WriteCase {
    const char* command;
    const char* link;
    std::string expected; // bytes on the link, as hex
    size_t firstWrite;    // split: bytes of the first write
};

std::string Repeat(const std::string& hexByte, size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += hexByte;
    return s;
}

TEST_F(ProcsimTest, ControlCommandsWriteExactBytes)
{
    start({"--no-tick"});
    const std::string big = Repeat("5A", 20000); // beyond the daemon's receive slot
    const WriteCase cases[] = {
        {"send panel 00 04 00 03 00 0A 00 01", "panel", "00 08 00 04 00 03 00 0A 00 01", 0},
        {"send proc 0104032010aa", "proc", "00 06 01 04 03 20 10 AA", 0},
        {"send proc 01 04 03 20 10 0A 02 04 02 20 10", "proc", "00 0B 01 04 03 20 10 0A 02 04 02 20 10", 0},
        {"raw proc 00 00", "proc", "00 00", 0},
        {"raw panel 00 05 07 04 01 20 10", "panel", "00 05 07 04 01 20 10", 0},
        {"raw proc 00 09 01 04", "proc", "00 09 01 04", 0},
        {"split proc 1 01 04 03 20 10 0A", "proc", "00 06 01 04 03 20 10 0A", 1},
        {"split panel 5 00 04 00 02 00 0B", "panel", "00 06 00 04 00 02 00 0B", 5},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.command);
        int fd = linkFd(c.link);
        Bytes want = FromHex(c.expected);
        ASSERT_EQ((*ctl_)(c.command), "ok");
        auto answered = Clock::now();
        if (c.firstWrite) {
            // The halves leave 50 ms apart; only a reader that came late sees them together.
            Bytes first = ReadBytes(fd, c.firstWrite);
            bool restWaiting = !Readable(fd, 0);
            if (MsSince(answered) < 40) {
                EXPECT_TRUE(restWaiting) << "the second write came with the first";
            }
            Bytes rest = ReadBytes(fd, want.size() - first.size());
            first.insert(first.end(), rest.begin(), rest.end());
            EXPECT_EQ(ToHex(first), c.expected);
        } else {
            EXPECT_EQ(ToHex(ReadBytes(fd, want.size())), c.expected);
        }
        EXPECT_TRUE(ReadFor(fd, 30).empty()) << "more bytes than the item";
    }

    // The largest count procsim can give, and a split whose rest waits behind a later send.
    ASSERT_EQ((*ctl_)("send proc " + big), "ok");
    EXPECT_EQ(ReadBytes(proc_, 20002), Framed(FromHex(big)));
    ASSERT_EQ((*ctl_)("split proc 2 01 04 01 20"), "ok");
    ASSERT_EQ((*ctl_)("send proc 02 04 01 21"), "ok");
    EXPECT_EQ(ToHex(ReadBytes(proc_, 12)), "00 04 01 04 01 20 00 04 02 04 01 21");
}

TEST_F(ProcsimTest, BadControlLinesAreRefusedAndChangeNothing)
{
    start({"--no-tick"});
    const char* bad[] = {
        "send proc 0",      "send proc zz",   "send proc 01 0g",   "raw proc",         "split proc 0 0102",
        "split proc 4 0102", "split proc x 01", "send bogus 00",    "send",             "frob",
        "tick maybe",       "sleep soon",     "drop everything",   "wait proc forever",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        EXPECT_EQ((*ctl_)(line).compare(0, 6, "error "), 0);
    }
    EXPECT_EQ((*ctl_)("send proc " + Repeat("00", 65536)).compare(0, 6, "error "), 0);
    EXPECT_EQ((*ctl_)("status"), "ok panel=1 proc=1");
    EXPECT_TRUE(ReadFor(proc_, 50).empty());
    EXPECT_TRUE(ReadFor(panel_, 50).empty());
}

TEST_F(ProcsimTest, ReceivedReportsEveryItemHowEverItWasWritten)
{
    start({"--no-tick"});
    // Two items in one write, one item over two writes (split after its first byte), a
    // panel item split inside its count, and an empty item.
    WriteAll(proc_, FromHex("00 06 01 04 03 20 10 0A 00 05 03 04 02 00 05"));
    WriteAll(proc_, FromHex("00"));
    std::this_thread::sleep_for(milliseconds(30));
    WriteAll(proc_, FromHex("07 02 04 04 20 10 0A 00"));
    WriteAll(panel_, FromHex("00"));
    std::this_thread::sleep_for(milliseconds(30));
    WriteAll(panel_, FromHex("08 00 04 00 04 00 0A 00 01 00 00"));

    std::vector<std::string> items;
    auto start = Clock::now();
    while (items.size() < 5 && MsSince(start) < kLongMs) {
        for (auto& i : ctl_->received())
            items.push_back(i);
        std::this_thread::sleep_for(milliseconds(20));
    }
    std::vector<std::string> proc, panel;
    for (auto& i : items)
        (i.compare(0, 5, "proc ") == 0 || i == "proc" ? proc : panel).push_back(i);
    EXPECT_EQ(proc, (std::vector<std::string>{"proc 01 04 03 20 10 0A", "proc 03 04 02 00 05",
                                              "proc 02 04 04 20 10 0A 00"}));
    EXPECT_EQ(panel, (std::vector<std::string>{"panel 00 04 00 04 00 0A 00 01", "panel"}));
    EXPECT_TRUE(ctl_->received().empty()) << "received reports each item once";

    std::string log = fileText("items.log");
    for (auto& i : items)
        EXPECT_NE(log.find(i + "\n"), std::string::npos) << i;
}

TEST_F(ProcsimTest, LinksDropAndComeBack)
{
    start({"--no-tick"});
    // Dropped by the control interface: closed, and not offered again until restored.
    ASSERT_EQ((*ctl_)("drop proc"), "ok");
    EXPECT_TRUE(ClosedByPeer(proc_));
    EXPECT_EQ((*ctl_)("status"), "ok panel=1 proc=0");
    EXPECT_EQ((*ctl_)("send proc 01 04 03 20 10 0A").compare(0, 6, "error "), 0);
    EXPECT_LT(AcceptWithin(procListen_, 500), 0) << "a dropped link must not reconnect";
    ASSERT_EQ((*ctl_)("restore proc"), "ok");
    close(proc_);
    proc_ = AcceptWithin(procListen_, kLongMs);
    ASSERT_GE(proc_, 0);
    EXPECT_TRUE(ctl_->statusBecomes("ok panel=1 proc=1"));

    ASSERT_EQ((*ctl_)("drop panel"), "ok");
    EXPECT_TRUE(ClosedByPeer(panel_));
    EXPECT_EQ((*ctl_)("status"), "ok panel=0 proc=1");
    close(panel_);
    panel_ = ConnectTo(panelPort_);
    EXPECT_LT(panel_, 0) << "a dropped panel link accepts nobody";
    ASSERT_EQ((*ctl_)("restore panel"), "ok");
    panel_ = ConnectTo(panelPort_);
    ASSERT_GE(panel_, 0);
    EXPECT_TRUE(ctl_->statusBecomes("ok panel=1 proc=1"));

    // Closed by the daemon's side: the processors reconnect by themselves, the panel waits.
    close(proc_);
    proc_ = AcceptWithin(procListen_, kLongMs);
    ASSERT_GE(proc_, 0);
    close(panel_);
    panel_ = -1;
    EXPECT_TRUE(ctl_->statusBecomes("ok panel=0 proc=1"));

    // A newer panel connection replaces the older one.
    int older = ConnectTo(panelPort_);
    ASSERT_GE(older, 0);
    ASSERT_TRUE(ctl_->statusBecomes("ok panel=1 proc=1"));
    panel_ = ConnectTo(panelPort_);
    ASSERT_GE(panel_, 0);
    EXPECT_TRUE(ClosedByPeer(older));
    close(older);
    ASSERT_EQ((*ctl_)("send panel 00 04 00 02 00 0B"), "ok");
    EXPECT_EQ(ToHex(ReadBytes(panel_, 8)), "00 06 00 04 00 02 00 0B");
    EXPECT_TRUE(ctl_->statusBecomes("ok panel=1 proc=1"));

    std::string out = output();
    EXPECT_NE(out.find("proc link down"), std::string::npos) << out;
    EXPECT_NE(out.find("panel link up"), std::string::npos) << out;
}

TEST_F(ProcsimTest, PeerThatDoesNotReadNeverStallsProcsim)
{
    start({"--no-tick"});
    // The panel side never reads: the kernel buffers fill, then procsim's own bounded queue.
    const std::string item = "send panel " + Repeat("A5", 60000);
    bool full = false;
    int sent = 0;
    for (; sent < 1000 && !full; ++sent) {
        std::string answer = (*ctl_)(item);
        ASSERT_TRUE(answer == "ok" || answer.compare(0, 6, "error ") == 0) << answer;
        full = answer != "ok";
    }
    EXPECT_TRUE(full) << "no limit after " << sent << " items";
    EXPECT_EQ((*ctl_)("status"), "ok panel=1 proc=1");
    // What was queued arrives as whole items: refused items are dropped whole.
    Bytes stream = ReadFor(panel_, 1500);
    ASSERT_FALSE(stream.empty());
    ASSERT_EQ(stream.size() % 60002, 0u);
    EXPECT_EQ(stream[0], 0xEA);
    EXPECT_EQ(stream[1], 0x60);
}

TEST_F(ProcsimTest, ScriptRunsAtStartAlongsideSeveralControlClients)
{
    char tmpl[] = "/tmp/procsim_script.XXXXXX";
    int fd = mkstemp(tmpl);
    ASSERT_GE(fd, 0);
    const std::string script = "# demo\nwait proc\nsleep 20\nsend proc 01 04 03 20 10 0A\n\ntick off\n";
    ASSERT_EQ(write(fd, script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(fd);
    start({"--script", tmpl});
    EXPECT_EQ(ToHex(ReadBytes(proc_, 8)), "00 06 01 04 03 20 10 0A");
    unlink(tmpl);

    Control second(controlPort_);
    ASSERT_TRUE(second.connected());
    EXPECT_EQ(second("status"), "ok panel=1 proc=1");
    // Both at once: lines of one client are answered in order, each on its own connection.
    std::string both = "status\nsleep 10\nreceived\n";
    WriteAll(ctl_->fd(), Bytes(both.begin(), both.end()));
    EXPECT_EQ(second("status"), "ok panel=1 proc=1");
    EXPECT_EQ(ctl_->line(), "ok panel=1 proc=1");
    EXPECT_EQ(ctl_->line(), "ok");
    EXPECT_EQ(ctl_->line(), "ok 0");
}

struct EndCase {
    const char* name;
    int signal; // 0: the "quit" line
};

TEST_F(ProcsimTest, EndsCleanlyOnQuitAndOnSignals)
{
    const EndCase cases[] = {{"quit", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        start({"--no-tick"});
        if (c.signal)
            kill(pid_, c.signal);
        else
            EXPECT_EQ((*ctl_)("quit"), "ok");
        EXPECT_EQ(exitCode(), 0) << output();
        EXPECT_TRUE(ClosedByPeer(proc_));
        EXPECT_TRUE(ClosedByPeer(panel_));
        TearDown();
        pid_ = -1;
        proc_ = panel_ = procListen_ = -1;
        dir_.clear();
    }
}

// Waits for a procsim that must end by itself; one still running is killed and fails the test.
bool EndsSoon(pid_t pid, int& status)
{
    const auto start = Clock::now();
    while (waitpid(pid, &status, WNOHANG) == 0 && MsSince(start) < kLongMs)
        std::this_thread::sleep_for(milliseconds(10));
    if (MsSince(start) < kLongMs)
        return true;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ADD_FAILURE() << "still running";
    return false;
}

TEST(ProcsimStart, RefusesBadArgumentsAndTakenPorts)
{
    uint16_t taken = 0;
    int holder = ListenFree(taken);
    ASSERT_GE(holder, 0);
    const std::vector<std::vector<std::string>> cases = {
        {"--panel-port", "0"}, {"--proc-port", "70000"}, {"--frobnicate"},
        {"--tick-ms", "0"}, {"--tick-ms", "101"}, {"--tick-ms", "4x"}, {"--tick-ms", ""},
        {"--control-port", std::to_string(taken)}, {"--panel-port", std::to_string(taken), "--control-port",
                                                    std::to_string(FreePort())},
        {"--script", "/nonexistent/script", "--control-port", std::to_string(FreePort())},
    };
    for (const auto& extra : cases) {
        std::vector<std::string> args = {PANEL_BIN_DIR "/procsim"};
        args.insert(args.end(), extra.begin(), extra.end());
        SCOPED_TRACE(args.back());
        int status = 0;
        if (!EndsSoon(Spawn(args, "/dev/null"), status))
            continue;
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        EXPECT_NE(WEXITSTATUS(status), 121);
    }
    close(holder);
}
// A script is read through before any port opens: the first line procsim cannot carry out is
// named by file and line, and procsim ends without listening; --check reads it and ends.
TEST(ProcsimStart, ScriptLinesAreReadBeforeAnyPortOpens)
{
    struct Case {
        const char* script;
        int line;  // 0: the script reads
        const char* why;
    } cases[] = {
        {"# fine\nseed proc 01 03 04 01 62 0E 01\nwait panel 10\nsend panel 00 04\nsleep 5\n", 0, ""},
        {"wait panel 10\n\n# comment\nsend panel 00 0G\n", 4, "not hex"},
        {"sleep 10\nfrobnicate now\n", 2, "unknown command 'frobnicate'"},
        {"wait proc soon\n", 1, "usage: wait panel|proc [ms]"},
        {"send panel 00\nddr port 3 1 1 4\n", 2, "usage: ddr"},
        {"effect store 1 1 OPENING\nseed sideways 00\n", 2, "usage: seed panel|proc <hex>"},
        {"split proc 9 00 01\n", 1, "split point must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        char dir[] = "/tmp/procsim_check.XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        const std::string script = std::string(dir) + "/demo.script", out = std::string(dir) + "/out";
        std::ofstream(script) << c.script;
        // The panel port is taken by nobody: a procsim that got past the check would listen.
        uint16_t panel = FreePort(), control = FreePort();
        for (bool checkOnly : {true, false}) {
            std::vector<std::string> args = {PANEL_BIN_DIR "/procsim", "--script", script, "--panel-port",
                                             std::to_string(panel), "--control-port", std::to_string(control),
                                             "--proc-port", std::to_string(FreePort())};
            if (checkOnly)
                args.push_back("--check");
            else if (!c.line)
                continue;  // a good script without --check runs on: not this test's business
            int status = 0;
            if (!EndsSoon(Spawn(args, out), status))
                continue;
            std::ifstream in(out);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ASSERT_TRUE(WIFEXITED(status)) << text;
            if (!c.line) {
                EXPECT_EQ(WEXITSTATUS(status), 0) << text;
                EXPECT_EQ(text, "procsim: " + script + " reads\n");
                continue;
            }
            EXPECT_EQ(WEXITSTATUS(status), 1) << text;
            const std::string head = "procsim: " + script + ":" + std::to_string(c.line) + ": " + c.why;
            EXPECT_EQ(text.compare(0, head.size(), head), 0) << text;
            EXPECT_EQ(text.find("control on"), std::string::npos) << text;  // never listened
        }
        unlink(out.c_str());
        unlink(script.c_str());
        rmdir(dir);
    }
}

} // namespace
