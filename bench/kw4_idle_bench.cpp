// kw4's CPU while nothing changes (make bench): procsim and the daemon run on loopback, kw4 runs
// headless on a page with many subscriptions, and after its start-up has settled the bench reads
// kw4's CPU time over a minute from /proc (every thread: a timer thread counts too). It prints
// the share of one core, the passes a second (voluntary context switches) and what kw4 drew and
// moved on its links meanwhile, with the machine's load; the daemon's CPU per VD, in rounds, each
// beside a bare loop's woken by the same tick and (where perf counts the daemon's writes) beside
// a bare loop that also writes as often as the daemon did to a peer woken to read them.
//
// kw4 is its own loop (Kw4_Start, Kw4_Pass until the end, Kw4_End, as its main runs them) in a
// child of this program, so that the page it ends its start-up on can be chosen: the program
// takes that page from an item the panel gives.
//
//   kw4_idle_bench [--seconds=N (60)] [--page=HEX (11110000, M/E-1 Key1 Type)] [--no-poll]
//
// --no-poll switches the daemon's analog poll off ("AnalogDataPolling=0"): what the daemon
// costs an idle VD without the re-reads it owes the processors.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/mainloop.h"
#include "wake_floor.h"
#include "base/netlink.h"
#include "app/startup.h"
#include "app/status.h"
#include "draw/tdl.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {
using Clock = std::chrono::steady_clock;

int gSeconds = 60;
bool gNoPoll = false;
PageId gPage = 0x11110000;
constexpr int kSettleSeconds = 5;  // after the page is shown: its reads answered, links quiet
constexpr int kCountSeconds = 5;   // the daemon's writes counted
constexpr int kRoundSeconds = 15;  // a daemon stretch, each beside the bare loops
constexpr int kFloorSeconds = 5;   // each bare loop's run
constexpr int kProcsimVdMs = 17;  // procsim's VD tick

// The panel's start as procsim plays it to the daemon: its address, switcher 1 in its system
// config, switcher 1 open (the switcher's items are answered only then).
const char* const kPanelStart =
    "send panel 00 04 00 06 00 09 0A 01 01 01\n"
    "send panel 00 04 00 07 00 0A 80 08 01 01 01\n"
    "send panel 00 04 00 06 00 0B 80 02 01 81\n";

// What the kw4 child reports through its pipe: once when the page is shown, then at its end.
struct Report {
    uint32_t updates, net;
};

// The child: kw4's loop; writes a report when the start-up has ended on the page, and another
// as it ends (SIGTERM reaches it as SDL's quit event).
[[noreturn]] void runKw4(const std::string& work, int out)
{
    if (chdir(work.c_str()) != 0)
        _exit(120);
    char prog[] = "kw4", addr[] = "127.0.0.1";
    char* argv[] = {prog, addr, nullptr};
    Kw4_Start(2, argv);
    GL_InitialPage = gPage;
    bool shown = false;
    while (!Kw4_Pass()) {
        if (!shown && !GL_InitProgress && GL_NowPage == gPage) {
            shown = true;
            const Report r = {TDL_UpdateCount(), Net_Activity()};
            if (write(out, &r, sizeof r) != (ssize_t)sizeof r)
                _exit(122);
        }
    }
    const Report r = {TDL_UpdateCount(), Net_Activity()};
    if (write(out, &r, sizeof r) != (ssize_t)sizeof r)
        _exit(123);
    Kw4_End();
    _exit(0);
}

bool readReport(int fd, Report* r, int ms)
{
    pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0)
        return false;
    return read(fd, r, sizeof *r) == (ssize_t)sizeof *r;
}

// CPU nanoseconds of every thread of pid (schedstat) and its voluntary context switches.
struct Cpu {
    long long ns = 0;
    long long wakes = 0;
    long long ticks = 0;  // utime + stime of the process, clock ticks
};

Cpu cpuOf(pid_t pid)
{
    Cpu c;
    const std::string base = "/proc/" + std::to_string(pid);
    if (DIR* d = opendir((base + "/task").c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            const std::string t = base + "/task/" + e->d_name;
            std::ifstream s(t + "/schedstat");
            long long ns = 0;
            if (s >> ns)
                c.ns += ns;
            std::ifstream st(t + "/status");
            std::string line;
            while (std::getline(st, line))
                if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                    c.wakes += atoll(line.c_str() + 24);
        }
        closedir(d);
    }
    std::ifstream stat(base + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = all.rfind(')');
    if (close != std::string::npos) {
        std::istringstream rest(all.substr(close + 2));
        std::string field;
        long long utime = 0, stime = 0;
        // Fields after the name: state is field 3; utime and stime are fields 14 and 15.
        for (int f = 3; f <= 15 && rest >> field; ++f) {
            if (f == 14)
                utime = atoll(field.c_str());
            if (f == 15)
                stime = atoll(field.c_str());
        }
        c.ticks = utime + stime;
    }
    return c;
}

int threadsOf(pid_t pid)
{
    int n = 0;
    if (DIR* d = opendir(("/proc/" + std::to_string(pid) + "/task").c_str())) {
        while (dirent* e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

int countAdds(const std::string& log)
{
    int n = 0;
    for (size_t at = log.find("] add "); at != std::string::npos; at = log.find("] add ", at + 1))
        ++n;
    return n;
}

bool parseArgs(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        unsigned page = 0;
        if (sscanf(argv[i], "--seconds=%d", &gSeconds) == 1 && gSeconds >= 1)
            continue;
        if (strcmp(argv[i], "--no-poll") == 0) {
            gNoPoll = true;
            continue;
        }
        if (sscanf(argv[i], "--page=%x", &page) == 1 && page) {
            gPage = page;
            continue;
        }
        fprintf(stderr, "usage: %s [--seconds=N] [--page=HEX] [--no-poll]\n", argv[0]);
        return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    if (!parseArgs(argc, argv))
        return 2;
    signal(SIGPIPE, SIG_IGN);
    TestRoot root;
    root.layOutBoard();
    root.write("/usr/local/lib/Tessind/Tessind.ini",
               gNoPoll ? "InitialRead=0\nAnalogDataPolling=0\n" : "InitialRead=0\n");
    // kw4 logs every line it sends at level 1: the bench counts its subscriptions there.
    const std::string work = root.path() + "/work";
    root.mkdir("/work");
    std::ofstream(work + "/kw4.ini") << "I/FAddress=127.0.0.1\nChatteringTime=130\nLogFileName=1\n";
    for (const char* name : {"font.dat", "font_ofs.dat", "graphics"}) {
        const std::string src = std::string(PANEL_RESOURCE_DIR) + "/" + name;
        if (symlink(src.c_str(), (work + "/" + name).c_str()) != 0)
            fprintf(stderr, "kw4_idle_bench: no %s for kw4\n", name);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("KW4LOGLEVEL", "1", 1);

    Proc sim(root.path(), "procsim", {});
    SimControl ctl;
    if (!ctl.open() || !sim.running()) {
        printf("kw4_idle_bench: procsim did not start: %s\n", sim.output().c_str());
        return 1;
    }
    Proc tessind(root.path(), "Tessind", {"127.0.0.1"});
    if (ctl.send("wait proc 15000\nwait panel 15000\n", "ok\nok\n", 32000) != "ok\nok\n" ||
        ctl.send(kPanelStart, "ok\nok\nok\n") != "ok\nok\nok\n") {
        printf("kw4_idle_bench: the daemon's links did not come up: %s\n", tessind.output().c_str());
        return 1;
    }

    int pipefd[2];
    if (pipe(pipefd) != 0)
        return 1;
    fflush(stdout);
    const pid_t kw4 = fork();
    if (kw4 == 0) {
        close(pipefd[0]);
        // Its own output goes beside the others'.
        const int log = open((root.path() + "/kw4.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        runKw4(work, pipefd[1]);
    }
    close(pipefd[1]);
    int rc = 0;
    Report shown{}, end{};
    // The start-up runs its 5500 passes (about a minute) before the page comes.
    if (!readReport(pipefd[0], &shown, 180000)) {
        printf("kw4_idle_bench: kw4 did not show page %08X: %s\n", (unsigned)gPage,
               ReadFile(root.path() + "/kw4.out").c_str());
        rc = 1;
    } else {
        std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
        int fds = 0;
        if (DIR* d = opendir(("/proc/" + std::to_string(tessind.pid()) + "/fd").c_str())) {
            while (readdir(d))
                ++fds;
            closedir(d);
            fds -= 2;  // . and ..
        }
        fds = fds > 0 ? fds : 1;
        // The daemon's writes (its links' paced writes, client lines), where perf is there. perf's
        // system-call tracepoints slow every call the daemon makes, so they are counted over a
        // stretch of their own, before the daemon's CPU is read.
        SendCounter sends;
        sends.start(tessind.pid());
        const auto c0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(kCountSeconds));
        const long sent = sends.stop();
        const double countedVds =
            std::chrono::duration<double>(Clock::now() - c0).count() * 1000.0 / kProcsimVdMs;
        const double perVd = sent >= 0 ? (double)sent / countedVds : -1;
        const std::string loadBefore = load_average();
        const Cpu a = cpuOf(kw4);
        const int threads = threadsOf(kw4);
        const auto t0 = Clock::now();
        // Rounds of the daemon's CPU over a stretch beside the bare loops measured right after
        // it: the machine's own state (frequency, idle depth, neighbours) moves between runs.
        const int rounds = gSeconds >= 2 * kRoundSeconds ? gSeconds / kRoundSeconds : 1;
        std::vector<double> daemonUs, floorUs, writingUs;
        double daemonNs = 0, daemonS = 0, daemonWakes = 0;
        for (int r = 0; r < rounds; ++r) {
            const Cpu da = cpuOf(tessind.pid());
            const auto w0 = Clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(gSeconds / rounds));
            const Cpu db = cpuOf(tessind.pid());
            const double ws = std::chrono::duration<double>(Clock::now() - w0).count();
            daemonNs += (double)(db.ns - da.ns);
            daemonS += ws;
            daemonWakes += (double)(db.wakes - da.wakes);
            daemonUs.push_back((double)(db.ns - da.ns) / 1e3 / (ws * 1000.0 / kProcsimVdMs));
            floorUs.push_back(measure_wake_floor(fds, kFloorSeconds, kProcsimVdMs * 1000));
            writingUs.push_back(perVd > 0 ? measure_wake_floor(fds, kFloorSeconds,
                                                               kProcsimVdMs * 1000, perVd)
                                          : -1);
        }
        const Cpu b = cpuOf(kw4);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        const std::string loadAfter = load_average();
        // What it did meanwhile: stop it and read its counts.
        kill(kw4, SIGTERM);
        Report last{};
        const bool counted = readReport(pipefd[0], &last, 10000);
        end = last;
        const int adds = countAdds(ReadFile(root.at("/var/log2/kw4.log")));
        printf("kw4 idle on page %08X (%d subscriptions), %d thread%s, %.0f s, load %s -> %s:\n",
               (unsigned)gPage, adds, threads, threads == 1 ? "" : "s", s, loadBefore.c_str(),
               loadAfter.c_str());
        printf("  cpu %.3f %% of a core (%.1f ms; /proc stat %lld ticks), %.1f wakes/s\n",
               100.0 * (double)(b.ns - a.ns) / (s * 1e9), (double)(b.ns - a.ns) / 1e6, b.ticks - a.ticks,
               (double)(b.wakes - a.wakes) / s);
        if (counted)
            printf("  since the page showed (%.0f s more): %u screen updates, %u link events\n",
                   kSettleSeconds + kCountSeconds + s, end.updates - shown.updates,
                   end.net - shown.net);
        printf("  goal: below 0.1 %% of a core\n");
        // The daemon meanwhile, woken by procsim's tick every 17 ms and kw4's traffic, beside a
        // bare loop in select() over as many idle sockets woken by the same tick; and, since the
        // daemon owes its links writes each VD whatever it costs (the analog poll's re-reads to
        // the processors), beside the bare loop writing as often to a peer woken to read them.
        const double vds = daemonS * 1000.0 / kProcsimVdMs;
        printf("  the daemon%s: cpu %.3f %% of a core, %.2f us per VD, %.2f wake-ups a VD\n",
               gNoPoll ? " (analog poll off)" : "", 100.0 * daemonNs / (daemonS * 1e9),
               daemonNs / 1e3 / vds, daemonWakes / vds);
        if (perVd >= 0)
            printf("  the daemon's writes: %.2f a VD (counted over %d s of their own)\n", perVd,
                   kCountSeconds);
        else
            printf("  the daemon's writes not counted (no perf)\n");
        for (int r = 0; r < rounds; ++r) {
            printf("  round %d: the daemon %.2f us per VD; the bare loop (select() over %d idle "
                   "sockets, woken by the tick) %.2f us (%.2fx)",
                   r + 1, daemonUs[r], fds, floorUs[r],
                   floorUs[r] > 0 ? daemonUs[r] / floorUs[r] : 0.0);
            if (writingUs[r] > 0)
                printf("; writing as often %.2f us (%.2fx)", writingUs[r], daemonUs[r] / writingUs[r]);
            printf("\n");
        }
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            const size_t n = v.size();
            return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        };
        std::vector<double> toFloor, toWriting;
        for (int r = 0; r < rounds; ++r) {
            if (floorUs[r] > 0)
                toFloor.push_back(daemonUs[r] / floorUs[r]);
            if (writingUs[r] > 0)
                toWriting.push_back(daemonUs[r] / writingUs[r]);
        }
        printf("  median of the rounds: %.2fx the bare loop", median(toFloor));
        if (!toWriting.empty())
            printf(", %.2fx the bare loop writing as often", median(toWriting));
        printf("\n");
    }
    kill(kw4, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(kw4, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(kw4, &status, WNOHANG) == 0) {
        kill(kw4, SIGKILL);
        waitpid(kw4, &status, 0);
    }
    close(pipefd[0]);
    tessind.stop();
    sim.stop();
    return rc;
}
