#pragma once
// Real processes and loopback sockets for the end-to-end tests: programs of build/bin started
// inside a test root (killed when their handle goes), TCP connects with retries, and reads
// that wait for what a test expects instead of sleeping a fixed time.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// How long a test waits for something it expects (a line, a file, a log line, a program ready on
// its port) before it fails. Generous: under the address and undefined-behaviour checks on a
// loaded machine the programs run many times slower than a plain build on an idle one, and a
// wait on an event ends as soon as the event is there. Waits that a test expects to run out (to
// see that nothing comes) take their own short time.
constexpr int kEventWaitMs = 30000;
// A unit's whole initial read: the panel's walks every set-up row that reads at the initial read,
// many thousands of reads answered batch by batch, far beyond one event.
constexpr int kInitialReadWaitMs = 8 * kEventWaitMs;

// procsim's VD period in the end-to-end tests (its --tick-ms). The daemon paces its panel and
// processor traffic by the VD (a byte budget a VD, a few initial-read rows a wake-up), so a
// shorter period makes the simulated field rate faster while the daemon's pacing stays as it
// is: the initial read ends in a fraction of the time. A test that sets the daemon's VD counts
// against a clock of its own starts procsim with its board period instead (kBoardTickMs).
extern const int kRoadTickMs;
constexpr int kBoardTickMs = 17;
// procsim's arguments for an end-to-end test: `more`, then the VD period (kRoadTickMs if 0).
std::vector<std::string> RoadSimArgs(std::vector<std::string> more = {}, int tickMs = 0);

// One program of PANEL_BIN_DIR running with PANEL_ROOT and the working folder set to root;
// stdout and stderr go to <root>/<prog>.out. The destructor stops it (SIGTERM, then SIGKILL).
// Tessind leaves its Common Area (shared memory and semaphore) in the system when it ends, as
// on the board; once a Tessind started here has ended, both are removed.
class Proc {
public:
    Proc() = default;
    Proc(const std::string& root, const std::string& prog, const std::vector<std::string>& args);
    ~Proc() { stop(); }
    Proc(const Proc&) = delete;
    Proc& operator=(const Proc&) = delete;
    Proc(Proc&& o) noexcept
        : pid_(o.pid_), status_(o.status_), out_(std::move(o.out_)), prog_(std::move(o.prog_))
    {
        o.pid_ = -1;
    }
    Proc& operator=(Proc&& o) noexcept;

    pid_t pid() const { return pid_; }
    // True while the process has not ended (reaps it when it has).
    bool running();
    // Waits up to ms for the process to end by itself; true when it did.
    bool waitExit(int ms);
    // The wait status once it has ended (-1 before).
    int status() const { return status_; }
    void stop();
    // What it printed so far.
    std::string output() const;

private:
    void ended();

    pid_t pid_ = -1;
    int status_ = -1;
    std::string out_;
    std::string prog_;
};

// Removes the System V segment and semaphore whose keys a program at `path` makes with
// ftok(path, 1) and ftok(path, 2), as Tessind does for its Common Area.
void RemoveCommonArea(const std::string& path);

// Runs a program of PANEL_BIN_DIR to its end (PANEL_ROOT = root); its exit code and output.
struct RunResult {
    int exitCode = -1;
    std::string output;
};
RunResult RunToEnd(const std::string& root, const std::string& prog,
                   const std::vector<std::string>& args, int timeoutMs = kEventWaitMs);

// A connected socket to 127.0.0.1:port, retried for about tries × 20 ms; -1 if none.
// With rcvbuf > 0 the socket's receive buffer is set to it before the connection is made (set
// after it, the window already offered shrinks under the peer: segments are dropped and wait for
// the peer's retransmission timer).
int ConnectPort(int port, int tries = kEventWaitMs / 20, int rcvbuf = 0);
// Writes all of s (the test fails if it cannot).
void SendAll(int fd, const std::string& s);
// Everything that arrives on fd within ms (stops early at end of stream).
std::string ReadFor(int fd, int ms);
// Reads until `want` is in what arrived, the stream ended, or ms passed.
std::string ReadUntil(int fd, const std::string& want, int ms = kEventWaitMs);
// True once the peer has closed fd (end of stream or reset) within ms; data is discarded.
bool ClosedWithin(int fd, int ms);
// Polls cond every 20 ms for up to ms; true as soon as it holds.
bool Eventually(const std::function<bool()>& cond, int ms = kEventWaitMs);
// Contents of a file ("" when it does not exist).
std::string ReadFile(const std::string& path);
// How often `what` occurs in text (overlapping occurrences counted).
size_t Count(const std::string& text, const std::string& what);
// How often text occurs in a file.
int CountInFile(const std::string& path, const std::string& text);
// A log file with the generations its writer rotated away (path.9 ... path.0), oldest first:
// a long run's early lines are kept only there.
std::string ReadRotatedLog(const std::string& path);
// A place in a rotated log that a later read finds again after the writer rotated: the lines
// written since the mark. A trace-level daemon fills all its generations within a minute, so an
// offset into the log read whole points past the newer lines once the oldest generation is gone.
class LogMark {
public:
    explicit LogMark(std::string path);
    // Everything written after the mark; the whole log when the mark itself was rotated away.
    std::string since() const;

private:
    std::string path_;
    std::string tail_;
};

// Owns a descriptor: closed when the holder goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd();
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Fd& operator=(Fd&& o) noexcept;
    int get() const { return fd_; }
    operator int() const { return fd_; }
    void reset(int fd = -1);

private:
    int fd_;
};
// A text client on 10001 that the daemon keeps (it closes those it refuses at once, as before
// the panel's address arrived), tried for up to ms; an empty Fd if none.
Fd KeptTextClient(int ms = kEventWaitMs);

// procsim's control connection (port 9811).
class SimControl {
public:
    bool open(int port = 9811);
    // Sends the lines and reads until `until` arrived; by default the first answer, whatever it
    // says ("ok", "ok <count>", "error ..."), so a test sees a refusal at once.
    std::string send(const std::string& lines, const std::string& until = "\n", int ms = kEventWaitMs);
    // What procsim received from the daemon since it was last asked: "ok <count>" and the
    // listed items, one a line; procsim forgets them.
    std::string received();
    // Everything procsim received from the daemon until `want` shows (ms at most).
    std::string receivedUntil(const std::string& want, int ms = kEventWaitMs);
    int fd() const { return fd_.get(); }

private:
    Fd fd_;
};
