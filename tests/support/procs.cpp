/*
 * Starts programs as child processes, talks to them over loopback TCP and reads their output and
 * log files. Proc forks through Spawn and learns of the end by waitpid in running(), on which
 * waitExit() and stop() build. The socket readers go through ReadOnce in slices of 20 ms, so that
 * they notice their deadline in time. SimControl asks its questions over one connection with these
 * readers, and LogMark finds its place again in a log by the text that stood there.
 */
#include "support/procs.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
using namespace std::chrono;

// The steady clock keeps deadlines right when the system time is changed during a test.
long long NowMs()
{
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

pid_t Spawn(const std::string& root, const std::string& prog, const std::vector<std::string>& args,
            const std::string& out)
{
    std::string path = std::string(PANEL_BIN_DIR) + "/" + prog;
    std::vector<std::string> all{prog};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv only points into the strings of `all`, which must therefore stay unchanged until execv.
    for (auto& a : all)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Taken before the fork: a parent that dies before the child's prctl sends no death signal,
    // and the child sees that only by its changed parent id.
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // A test program that is killed (a time-out) takes its programs with it: a left-over
        // daemon would hold the fixed ports for every later test.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(122);
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        setenv("PANEL_ROOT", root.c_str(), 1);
        if (chdir(root.c_str()) != 0)
            _exit(120);
        execv(path.c_str(), argv.data());
        // Reached only when execv failed. _exit leaves out the exit handlers and the unwritten
        // stdio buffers copied from the test program; the codes 120 to 122 tell which step failed.
        _exit(121);
    }
    return pid;
}
}  // namespace

Proc::Proc(const std::string& root, const std::string& prog, const std::vector<std::string>& args)
    : out_(root + "/" + prog + ".out"), prog_(prog)
{
    pid_ = Spawn(root, prog, args, out_);
}

Proc& Proc::operator=(Proc&& o) noexcept
{
    if (this != &o) {
        // The process held so far is ended and reaped first, since its pid is overwritten next.
        stop();
        pid_ = o.pid_;
        status_ = o.status_;
        out_ = std::move(o.out_);
        prog_ = std::move(o.prog_);
        o.pid_ = -1;
    }
    return *this;
}

bool Proc::running()
{
    if (pid_ <= 0)
        return false;
    int st;
    pid_t r = waitpid(pid_, &st, WNOHANG);
    // ECHILD means there is no such child left to wait for; its status is unknown, so status_
    // keeps its value.
    if (r == pid_ || (r < 0 && errno == ECHILD)) {
        status_ = r == pid_ ? st : status_;
        ended();
        return false;
    }
    return true;
}

bool Proc::waitExit(int ms) { return Eventually([this] { return !running(); }, ms); }

void Proc::stop()
{
    // Also reaps a process that has already ended, so that no signal goes to a pid the system may
    // have given away.
    if (!running())
        return;
    kill(pid_, SIGTERM);
    // A program built with the checks looks for leaks on its way out, which takes a while.
    if (!waitExit(10000)) {
        kill(pid_, SIGKILL);
        int st;
        // SIGKILL cannot be caught or ignored, so this wait needs no time limit.
        if (waitpid(pid_, &st, 0) == pid_)
            status_ = st;
        ended();
    }
}

void Proc::ended()
{
    pid_ = -1;
    if (prog_ == "Tessind")
        RemoveCommonArea(std::string(PANEL_BIN_DIR) + "/Tessind");
}

void RemoveCommonArea(const std::string& path)
{
    // ftok makes the key from the file itself, not from the text of its path, and gives -1 when
    // the file does not exist.
    key_t shmKey = ftok(path.c_str(), 1);
    key_t semKey = ftok(path.c_str(), 2);
    if (shmKey != (key_t)-1) {
        // Size 0 without IPC_CREAT only looks up an existing segment; nothing is created in order
        // to be removed.
        int id = shmget(shmKey, 0, 0);
        if (id >= 0)
            shmctl(id, IPC_RMID, nullptr);
    }
    if (semKey != (key_t)-1) {
        int id = semget(semKey, 0, 0);
        if (id >= 0)
            semctl(id, 0, IPC_RMID);
    }
}

std::string Proc::output() const { return ReadFile(out_); }

const int kRoadTickMs = 2;

std::vector<std::string> RoadSimArgs(std::vector<std::string> more, int tickMs)
{
    if (tickMs <= 0) {
        // PANEL_ROAD_TICK_MS runs the tests at another period (the board's 17, to compare).
        const char* env = getenv("PANEL_ROAD_TICK_MS");
        const int asked = env ? atoi(env) : 0;
        // "17" gives 17; an unset variable, "0", "abc" or "500" gives kRoadTickMs.
        tickMs = asked >= 1 && asked <= 100 ? asked : kRoadTickMs;
    }
    more.push_back("--tick-ms");
    more.push_back(std::to_string(tickMs));
    return more;
}

RunResult RunToEnd(const std::string& root, const std::string& prog,
                   const std::vector<std::string>& args, int timeoutMs)
{
    Proc p(root, prog, args);
    RunResult r;
    // exitCode stays -1 for a program that ran out of time or was ended by a signal.
    if (p.waitExit(timeoutMs) && WIFEXITED(p.status()))
        r.exitCode = WEXITSTATUS(p.status());
    p.stop();
    r.output = p.output();
    return r;
}

int ConnectPort(int port, int tries, int rcvbuf)
{
    for (int i = 0; i < tries; ++i) {
        // Each try takes a new socket, because the state of one whose connect failed is
        // unspecified.
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (rcvbuf > 0)
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons((uint16_t)port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, (sockaddr*)&a, sizeof a) == 0)
            return fd;
        close(fd);
        std::this_thread::sleep_for(milliseconds(20));
    }
    return -1;
}

void SendAll(int fd, const std::string& s)
{
    size_t done = 0;
    while (done < s.size()) {
        // write may take only a part, so the next round goes on behind what was taken.
        ssize_t n = write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ASSERT_GT(n, 0) << "write failed, errno " << errno;
        done += (size_t)n;
    }
}

namespace {
// One read of what is there within ms: appended to out; false at end of stream or error.
bool ReadOnce(int fd, int ms, std::string& out)
{
    pollfd p{fd, POLLIN, 0};
    int r = poll(&p, 1, ms);
    // Silence is no end of stream: true lets the caller go on until its own deadline.
    if (r <= 0)
        return true;
    char buf[8192];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0)
        return false;
    out.append(buf, (size_t)n);
    return true;
}
}  // namespace

std::string ReadFor(int fd, int ms)
{
    std::string out;
    long long end = NowMs() + ms;
    while (NowMs() < end && ReadOnce(fd, 20, out)) {
    }
    return out;
}

std::string ReadUntil(int fd, const std::string& want, int ms)
{
    std::string out;
    long long end = NowMs() + ms;
    // The search covers everything read so far, so a text split over two reads is found. An empty
    // `want` reads on to the deadline or the end of the stream.
    while (NowMs() < end && (want.empty() || out.find(want) == std::string::npos) &&
           ReadOnce(fd, 20, out)) {
    }
    return out;
}

bool ClosedWithin(int fd, int ms)
{
    long long end = NowMs() + ms;
    std::string sink;
    while (NowMs() < end) {
        if (!ReadOnce(fd, 20, sink))
            return true;
        sink.clear();
    }
    return false;
}

bool Eventually(const std::function<bool()>& cond, int ms)
{
    long long end = NowMs() + ms;
    for (;;) {
        // Tested before the clock, so the condition is tried at least once, even with ms 0.
        if (cond())
            return true;
        if (NowMs() >= end)
            return false;
        std::this_thread::sleep_for(milliseconds(20));
    }
}

Fd KeptTextClient(int ms)
{
    Fd kept;
    Eventually([&] {
        Fd fd(ConnectPort(10001));
        // A connection still open after 150 ms counts as kept; what arrives in that time is thrown
        // away. One that is closed sooner is dropped and the next try connects anew.
        if (fd.get() < 0 || ClosedWithin(fd, 150))
            return false;
        kept = std::move(fd);
        return true;
    }, ms);
    return kept;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // Going on one character further finds overlaps: "aa" occurs twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

int CountInFile(const std::string& path, const std::string& text) { return static_cast<int>(Count(ReadFile(path), text)); }

std::string ReadRotatedLog(const std::string& path)
{
    std::string all;
    for (int n = 9; n >= 0; --n)
        all += ReadFile(path + "." + std::to_string(n));
    return all + ReadFile(path);
}

LogMark::LogMark(std::string path) : path_(std::move(path))
{
    const std::string all = ReadRotatedLog(path_);
    // The last lines carry their time stamps and counters: long enough to be found only once.
    const size_t keep = 512;
    tail_ = all.size() > keep ? all.substr(all.size() - keep) : all;
}

std::string LogMark::since() const
{
    std::string all = ReadRotatedLog(path_);
    // The log was empty at the mark, so all of it is new.
    if (tail_.empty())
        return all;
    // A mark made at 2000 bytes holds bytes 1488 to 1999; found again in 2600 bytes, it leaves the
    // last 600.
    const size_t at = all.rfind(tail_);
    return at == std::string::npos ? all : all.substr(at + tail_.size());
}

Fd::~Fd() { reset(); }

Fd& Fd::operator=(Fd&& o) noexcept
{
    if (this != &o) {
        reset(o.fd_);
        o.fd_ = -1;
    }
    return *this;
}

// Closes the descriptor held and takes over the new one; with the default -1 the holder is empty
// and its destructor closes nothing.
void Fd::reset(int fd)
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = fd;
}

bool SimControl::open(int port)
{
    fd_.reset(ConnectPort(port));
    return fd_.get() >= 0;
}

std::string SimControl::send(const std::string& lines, const std::string& until, int ms)
{
    SendAll(fd_, lines + "\n");
    return ReadUntil(fd_, until, ms);
}

std::string SimControl::received()
{
    SendAll(fd_, "received\n");
    // "ok <count>", then that many lines: read them all, however slowly they come, so that the
    // next question's answer is not taken for a part of this one.
    std::string text = ReadUntil(fd_, "\n");
    const size_t eol = text.find('\n');
    // Any other answer, such as an error, has no list behind it and is returned as it is.
    if (eol == std::string::npos || text.rfind("ok ", 0) != 0)
        return text;
    const long count = strtol(text.c_str() + 3, nullptr, 10);
    auto lines = [&] { return (long)std::count(text.begin() + (long)eol + 1, text.end(), '\n'); };
    // After "ok 2" and one listed line, lines() is 1, so one more read follows.
    while (lines() < count) {
        const std::string more = ReadUntil(fd_, "\n");
        // Nothing came within the whole wait, or the stream ended: what is there is returned.
        if (more.empty())
            break;
        text += more;
    }
    return text;
}

std::string SimControl::receivedUntil(const std::string& want, int ms)
{
    std::string got;
    long long end = NowMs() + ms;
    for (;;) {
        // Each question empties procsim's list, so the answers are joined here or the earlier
        // items would be lost.
        got += received();
        if (got.find(want) != std::string::npos || NowMs() >= end)
            return got;
        std::this_thread::sleep_for(milliseconds(20));
    }
}
