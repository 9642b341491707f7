// Soak run (make soak): procsim, Tessind and kw4 (headless) together for minutes under load.
// Text clients subscribe switcher items of the real tree: most read at once, a few read slowly
// through a small receive buffer, a few never read, one connects and leaves over and over. The
// switchers' change notices come at the VD rate, and the processor and panel links are dropped
// and restored every few seconds.
//
// What it checks:
// - Every line: each reading client (fast and slow) must receive, for every item (switcher and
//   panel items alike, each change notice sent on its own link), a line for
//   every value the soak played, in order, with nothing extra. The daemon sends an item's latest
//   value once a tally pass, so two values that reach it within one pass may show as one line;
//   the soak therefore plays an item again only once its last value has reached the first fast
//   reader (or 2 s of link time have passed, which is many passes: a value lost by then is
//   lost). kw4's lines (its log records each line it takes) are checked the same way on the
//   played items it subscribes (every switcher item of its paths whose notice gives a line of
//   its own), and against a twin text client subscribed to the same paths on all its others;
//   kw4 takes nothing while its send queue pauses its loop, so a line it took late after a
//   pause is matched to the twin's from before it. The summary says how many lines of kw4 it
//   checked, and on how many of its paths.
// - Gaps: the longest wait between two lines at each reader, outside link drops and kw4's own
//   pauses, at most 12 VDs (kGapMs says why); --stop-daemon stalls the daemon to show the check.
// - The daemon's analog poll is off for one run and on for another (--poll=both, the default);
//   with it on, a re-read's answer repeats an item's last line, which is not an extra one.
// - Liveness by waitpid: a program that ends is a crash; one that does not start fails at once.
// - Memory: the resident sizes of Tessind and kw4 are sampled every few seconds; growth is
//   measured from the sample taken once the start-up has settled.
// - Nothing is left behind: processes, the root folder, the Common Area.
// It prints the counts and exits 1 when a check fails.
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "log_follow.h"
#include "soak_lines.h"
#include "stamped_recv.h"
#include "support/procs.h"
#include "support/testroot.h"
#include "core/subscribe.h"
#include "swr_pick.h"

namespace {
using Clock = std::chrono::steady_clock;

int gSeconds = 120;
int gItems = 200;
int gSampleEvery = 10;  // seconds between memory samples
int gSettle = 60;       // seconds after which the start-up's memory has settled
bool gKillKw4 = false, gDropNotice = false;
bool gListPaths = false;  // --list-paths: each of kw4's paths with how the soak checked it
std::string gTracePath;   // --trace=PATH: both sides of one of kw4's paths, as the soak saw them
int gStopDaemonMs = 0;  // --stop-daemon: Tessind stopped halfway for so long (a stall of its loop)
// The daemon's analog poll (its re-reads of scaled items): off, on, or one run of each.
enum class Poll { Off, On, Both } gPoll = Poll::Both;
constexpr int kKeepers = 24, kSlow = 3, kNever = 2;  // plus one churning client, kw4's twin, kw4
constexpr int kFlapEveryMs = 6000, kFlapDownMs = 600, kNoticeEveryMs = 17, kBatch = 40;
constexpr int kSettleMs = 2000;  // an item's value not seen by then is taken as lost
// A read asked of an item (a subscription's, the daemon's poll) may bring its value again: a
// repeat line within this time after the ask (from a little before it: kw4 logs its lines after
// sending them) is the answer. Any other repeat is one no part of the system sends.
constexpr int kAskedBeforeMs = 500;
// How long after the daemon sent a line kw4 may take it, outside its own pauses, as the soak sees
// it in kw4's log: a line kw4 took after a cut, or after an ask's window, that left the daemon
// before is not a line its twin lacked.
constexpr int kKwLagMs = 250;
// The longest wait between two lines a reader may meet outside the fault windows (the link
// drops, and kw4's own pauses of its send queue), in the system's clock, the panel's VD
// (procsim ticks every 17 ms, as a 60 Hz panel). The daemon runs its tally pass once a VD and
// offers every queued line to its client at the end of that wake-up (text clients have no byte
// budget), and the soak plays a batch of notices every VD: a reader that keeps up has a line
// within two VDs of the one before, whatever the load of lines (the fast readers' longest waits,
// 36 to 62 ms, are that). kw4 takes up to 129 lines a pass of at least 10 ms, and the soak times
// its lines through its log. The limit is 12 VDs: the system's two, and room for a loaded
// machine, where procsim's tick, the daemon, the reader and the soak may each wait a few time
// slices behind other work on their cores (the longest waits in three 180 s runs side by side,
// one of them on four cores with three busy loops beside it: 44 ms at a text client, 59 ms at
// kw4). A stall of the daemon's loop (--stop-daemon, 3 s) is far beyond it.
constexpr int kVdMs = 17, kGapVds = 12;
constexpr double kGapMs = kVdMs * kGapVds;
// Growth allowed after the settled sample, for the last sample and for the trend of the samples
// after it (least squares, per minute).
constexpr long kGrowthKb[2] = {2048, 4096};        // Tessind, kw4
constexpr long kTrendKbPerMin[2] = {512, 1024};   // Tessind, kw4

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

long rss_kb(pid_t pid)
{
    if (pid <= 0)
        return -1;
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return atol(line.c_str() + 6);
    return -1;
}

std::string describe(int status)
{
    if (status < 0)
        return "ended";
    if (WIFSIGNALED(status))
        return std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    if (WIFEXITED(status))
        return "exited with code " + std::to_string(WEXITSTATUS(status));
    return "ended";
}

std::string tail(const std::string& s, size_t n)
{
    return s.size() <= n ? s : "..." + s.substr(s.size() - n);
}

// One text client: per item, the texts it received with their arrival times.
struct Client {
    int fd = -1;
    bool slow = false, never = false;
    bool closed = false;  // the daemon dropped it
    LineSplitter lines;
    std::vector<std::vector<std::pair<std::string, Clock::time_point>>> got;
    uint64_t count = 0;
    uint64_t changes = 0;  // lines that are not the item's last one again

    // Reads what is there (a slow client at most `most` bytes). A line's time is when its bytes
    // reached the socket (the kernel's stamp of the last segment of each read; reads are small,
    // a pass or two of lines), not when the soak came to read them: a pause of the soak's own
    // loop is no wait of the reader's.
    void pump(size_t most)
    {
        char buf[4096];
        size_t taken = 0;
        while (!closed && taken < most) {
            int64_t ago = 0;
            ssize_t r = recv_stamped(fd, buf, std::min(sizeof buf, most - taken), &ago);
            if (r == 0 || (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                closed = true;
                break;
            }
            if (r < 0)
                break;
            const auto at = Clock::now() - std::chrono::nanoseconds(ago);
            lines.take(buf, (size_t)r, [&](const std::string& line) { take(line, at); });
            taken += (size_t)r;
        }
    }
    // A line of one of the played items.
    void take(const std::string& line, Clock::time_point at)
    {
        size_t h = line.find('#');
        if (h == std::string::npos)
            return;
        auto it = gSwr.index.find(line.substr(0, h));
        if (it == gSwr.index.end())
            return;
        auto& item = got[(size_t)it->second - 1];
        const bool news = item.empty() || line.compare(h + 1, std::string::npos, item.back().first) != 0;
        item.emplace_back(line.substr(h + 1), at);
        ++count;
        changes += news ? 1 : 0;
    }
};

// Lines by path, with when they came: kw4's (from its log) or its twin's.
using PathLines = std::map<std::string, std::vector<std::pair<std::string, Clock::time_point>>>;
void take_path_line(const std::string& line, const std::set<std::string>& paths, PathLines& out,
                    Clock::time_point at)
{
    size_t h = line.find('#');
    if (h == std::string::npos)
        return;
    std::string p = line.substr(0, h);
    if (paths.count(p))
        out[p].emplace_back(line.substr(h + 1), at);
}

// The path of a subscription or read line kw4 logs as it sends it ("[...] add <path>", also
// "read" and "get"), or empty.
std::string kw4_asks(const std::string& line, bool* isAdd)
{
    if (line.empty() || line[0] != '[')
        return "";
    for (const char* verb : {"] add ", "] read ", "] get "}) {
        size_t a = line.find(verb);
        if (a != std::string::npos) {
            *isAdd = verb[2] == 'a';
            std::string p = line.substr(a + strlen(verb));
            size_t h = p.find('#');
            return h == std::string::npos ? p : p.substr(0, h);
        }
    }
    return "";
}

std::string hex(const std::vector<uint8_t>& b)
{
    static const char d[] = "0123456789ABCDEF";
    std::string s;
    for (uint8_t c : b) {
        s += d[c >> 4];
        s += d[c & 15];
    }
    return s;
}

std::string subscribe_all()
{
    std::string s;
    for (const std::string& p : gSwr.paths)
        s += "add " + p + "#\n";
    return s;
}

// Least-squares slope of (seconds, KB) pairs, in KB a minute.
double trend_per_min(const std::vector<std::pair<double, long>>& s)
{
    if (s.size() < 3)
        return 0;
    double mx = 0, my = 0;
    for (const auto& p : s) {
        mx += p.first;
        my += (double)p.second;
    }
    mx /= (double)s.size();
    my /= (double)s.size();
    double sxy = 0, sxx = 0;
    for (const auto& p : s) {
        sxy += (p.first - mx) * ((double)p.second - my);
        sxx += (p.first - mx) * (p.first - mx);
    }
    return sxx > 0 ? sxy / sxx * 60.0 : 0;
}

bool parse_args(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (sscanf(argv[i], "--seconds=%d", &gSeconds) == 1 && gSeconds >= 5)
            continue;
        if (sscanf(argv[i], "--items=%d", &gItems) == 1 && gItems >= 1 && gItems <= 1000)
            continue;
        if (sscanf(argv[i], "--sample=%d", &gSampleEvery) == 1 && gSampleEvery >= 1)
            continue;
        if (sscanf(argv[i], "--settle=%d", &gSettle) == 1 && gSettle >= 0)
            continue;
        if (strcmp(argv[i], "--kill-kw4") == 0) {
            gKillKw4 = true;
            continue;
        }
        if (strncmp(argv[i], "--trace=", 8) == 0) {
            gTracePath = argv[i] + 8;
            continue;
        }
        if (strcmp(argv[i], "--list-paths") == 0) {
            gListPaths = true;
            continue;
        }
        if (strcmp(argv[i], "--stop-daemon") == 0) {
            gStopDaemonMs = 3000;
            continue;
        }
        if (strcmp(argv[i], "--drop-notice") == 0) {
            gDropNotice = true;
            continue;
        }
        if (strncmp(argv[i], "--poll=", 7) == 0) {
            const char* v = argv[i] + 7;
            if (strcmp(v, "off") == 0 || strcmp(v, "on") == 0 || strcmp(v, "both") == 0) {
                gPoll = v[1] == 'f' ? Poll::Off : v[1] == 'n' ? Poll::On : Poll::Both;
                continue;
            }
        }
        fprintf(stderr,
                "usage: %s [--seconds=N (5 or more)] [--items=N (1 to 1000)] [--sample=S] "
                "[--settle=S]\n"
                "          [--kill-kw4 (kills kw4 halfway)] [--drop-notice (leaves one notice "
                "out halfway, as a peer that lost it)]\n"
                "          [--stop-daemon (stops Tessind halfway for 3 s, as a stall of its loop)]\n"
                "          [--list-paths (lists kw4's paths played, and those without a line with "
                "what their subscription reads)]\n"
                "          [--trace=PATH (prints kw4's and its twin's lines of one path, with "
                "kw4's asks and pauses)]\n"
                "          [--poll=off|on|both (the daemon's analog poll; both, the default, runs "
                "the soak once with it off, then once with it on)]\n",
                argv[0]);
        return false;
    }
    return true;
}
}  // namespace

// Both polls: the soak once with the poll off and once with it on, each a run of its own (its
// own programs and root), under the same port lock; fails when either does.
int run_both(int argc, char** argv)
{
    bool ok = true;
    for (const char* poll : {"--poll=off", "--poll=on"}) {
        printf("soak: ---- run with %s\n", poll);
        fflush(stdout);
        std::vector<char*> args(argv, argv + argc);
        args.push_back(const_cast<char*>(poll));
        args.push_back(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            execv("/proc/self/exe", args.data());
            _exit(127);
        }
        int status = -1;
        while (pid > 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool passed = pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        printf("soak: run with %s: %s\n", poll, passed ? "PASS" : "FAIL");
        fflush(stdout);
        ok = ok && passed;
    }
    printf("soak: %s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (!parse_args(argc, argv))
        return 2;
    if (gPoll == Poll::Both)
        return run_both(argc, argv);
    const bool poll = gPoll == Poll::On;
    signal(SIGPIPE, SIG_IGN);
    const auto t0 = Clock::now();
    auto phase = [&](const char* what) { fprintf(stderr, "soak: %6.1f s %s\n", since(t0), what); };
    if (!swr_pick_items(gItems)) {
        fprintf(stderr, "soak: the tree has fewer than %d suitable switcher items\n", gItems);
        return 1;
    }
    bool ok = true;
    auto fail = [&](const std::string& why) {
        printf("soak: FAIL %s\n", why.c_str());
        fflush(stdout);
        ok = false;
    };
    const char* const names[3] = {"procsim", "Tessind", "kw4"};
    pid_t pids[3] = {-1, -1, -1};
    uint64_t notices = 0, flaps = 0, churns = 0;
    int kwShown = 0, kwShownPanel = 0;  // played items kw4 subscribes, and of them the panel's
    // kw4's paths: all it subscribed, those compared with its twin, those without a line at
    // either, those it subscribed after its start-up (its twin then too).
    int kwPathCount = 0, kwTwinPaths = 0, kwQuietPaths = 0, kwLaterPaths = 0;
    int dropped = 0;
    std::vector<std::string> crashes;
    // Memory samples: seconds since the run started, Tessind KB, kw4 KB.
    struct Sample {
        double at;
        long kb[2];
    };
    std::vector<Sample> samples;
    LineTally byKind[3];  // fast, slow, kw4
    // kw4 on its paths the soak does not play, against its twin (a text client subscribed to the
    // same paths once kw4 had): those lines come from the daemon's own reads (start-up, link
    // back), and kw4 must have every one its twin had, in order. Part of kw4's counts; kept
    // apart too, for the summary.
    LineTally twinTally, playedKw;
    int clientsOfKind[3] = {0, 0, 0};
    std::vector<std::string> missingShown;
    uint64_t missingNotShown = 0;
    int shownOfKind[3] = {0, 0, 0};
    auto showMissing = [&](int kind, const std::string& what) {
        if (shownOfKind[kind] >= 4) {
            ++missingNotShown;
            return;
        }
        ++shownOfKind[kind];
        missingShown.push_back(what);
    };
    std::string rootPath, gapLine, gapWorst;
    std::vector<std::string> gapOver;  // readers that waited longer than kGapMs
    {
        TestRoot root;
        rootPath = root.path();
        root.layOutBoard();
        root.write("/usr/local/lib/Tessind/Tessind.ini",
                   std::string("InitialRead=0\nAnalogDataPolling=") + (poll ? "1" : "0") + "\n");
        // kw4 logs every line it takes at its trace level (-1); the soak reads them back from the log.
        std::ofstream(root.path() + "/kw4.ini")
            << "I/FAddress=127.0.0.1\nChatteringTime=130\nLogFileName=1\n";
        for (const char* name : {"font.dat", "font_ofs.dat", "graphics"}) {
            std::string src = std::string(PANEL_RESOURCE_DIR) + "/" + name;
            if (symlink(src.c_str(), (root.path() + "/" + name).c_str()) != 0)
                fprintf(stderr, "soak: no %s for kw4\n", name);
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("KW4LOGLEVEL", "-1", 1);
        phase("items picked");
        Proc sim(root.path(), "procsim", {});
        SimControl ctl;
        if (!ctl.open() || !sim.running()) {
            printf("soak: FAIL procsim did not start (%s): %s\n", describe(sim.status()).c_str(),
                   tail(sim.output(), 2000).c_str());
            return 1;
        }
        Proc tessind(root.path(), "Tessind", {"127.0.0.1"});
        if (ctl.send("wait proc 10000\nwait panel 10000\n", "ok\nok\n", 15000).find("error") !=
                std::string::npos ||
            !tessind.running()) {
            printf("soak: FAIL Tessind did not start (%s): %s\n",
                   tessind.running() ? "its links did not come up" : describe(tessind.status()).c_str(),
                   tail(tessind.output(), 2000).c_str());
            return 1;
        }
        // Another program on the ports would answer in their place: both must still run.
        if (!sim.running() || !tessind.running()) {
            Proc& gone = sim.running() ? tessind : sim;
            printf("soak: FAIL %s did not start (%s): %s\n", &gone == &sim ? "procsim" : "Tessind",
                   describe(gone.status()).c_str(), tail(gone.output(), 2000).c_str());
            return 1;
        }
        Proc kw4(root.path(), "kw4", {"127.0.0.1"});
        Proc* procs[3] = {&sim, &tessind, &kw4};
        for (int k = 0; k < 3; ++k)
            pids[k] = procs[k]->pid();

        // kw4 has started once it subscribes; a kw4 that ends first (no fonts, no display
        // driver) fails the soak here.
        LogFollower kwLog;
        kwLog.path = root.at("/var/log2/kw4.log");
        std::set<std::string> kwPaths;
        // Paths it had added when it began its second start-up set (sent once the daemon's links
        // are up, after a wait in its queue), -1 before.
        long kwSetFrom = -1;
        auto kwAdds = [&](const std::string& line) {
            size_t a = line.find("] add ");
            if (line[0] == '[' && a != std::string::npos)
                kwPaths.insert(line.substr(a + 6));
            if (kwSetFrom < 0 && line.find("] InitialCommand() Called.") != std::string::npos)
                kwSetFrom = (long)kwPaths.size();
        };
        for (auto quietSince = Clock::now(), until = Clock::now() + std::chrono::seconds(40);;) {
            const size_t before = kwPaths.size();
            kwLog.poll(kwAdds);
            if (!kw4.running()) {
                printf("soak: FAIL kw4 did not start (%s): %s\n", describe(kw4.status()).c_str(),
                       tail(kw4.output(), 2000).c_str());
                return 1;
            }
            if (kwPaths.size() != before)
                quietSince = Clock::now();
            // Its staged start-up adds in bursts: settled after 3 s without a new path.
            if (kwSetFrom >= 0 && (long)kwPaths.size() > kwSetFrom &&
                Clock::now() - quietSince > std::chrono::seconds(3))
                break;
            if (Clock::now() > until) {
                printf("soak: FAIL kw4 subscribed nothing within 40 s: %s\n", tail(kw4.output(), 2000).c_str());
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        phase("kw4 up");
        // Items kw4 itself subscribes are played too, so that kw4 is checked on the lines of a
        // page it shows as the text clients are, not only against its twin. Of its paths:
        // - a switcher's item of one read (one or two bytes, an index or none) whose notice gives
        //   a line of its own: played;
        // - a panel's item of one read on the panel link, likewise (one, two or eight bytes; a
        //   set-up memory row in the width its read names): played, but for the processors'
        //   status (the daemon sets it itself; panel_played) and the set-up rows kw4 acts on
        //   beyond keeping their value (setup_kw4_acts_on);
        // - a path the daemon refuses (a unit this installation has none of: the third and fourth
        //   effects units, the second switcher, panels 2 to 4, the rows of several keys at once):
        //   no line at either, nothing to play;
        // - a row that reads nothing (lists and names the daemon keeps itself: the snapshot and
        //   attribute lists, the effects units' models and combine rows): its lines come from the
        //   daemon's state, not from a notice; compared with the twin;
        // - a row of many reads ("16@", "32@": every item of a unit's set-up): a notice changes
        //   one of them, not the row's line; compared with the twin;
        // - the frame memory's status: procsim answers it from its own model of the stills;
        //   compared with the twin (its freeze and thumbnail pair rows are played);
        // - an item whose notice gives no line of its own for two values here in any form tried
        //   (one, two, four, eight or nine bytes, or the read's last byte; a row that shows the
        //   same text for the values tried): compared with the twin.
        // --list-paths prints the played paths, and those without a line with what they read.
        {
            // Trying rows the soak cannot play makes the daemon's parser print them.
            fflush(stdout);
            const int out = dup(1), null = open("/dev/null", O_WRONLY | O_CLOEXEC);
            if (null >= 0)
                dup2(null, 1);
            gItems += swr_pick_among(kwPaths, (int)kwPaths.size());
            fflush(stdout);
            if (out >= 0)
                dup2(out, 1);
            for (int fd : {out, null})
                if (fd >= 0)
                    close(fd);
        }
        std::vector<bool> kwItem((size_t)gItems);
        for (size_t n = 0; n < (size_t)gItems; ++n)
            kwItem[n] = kwPaths.count(gSwr.paths[n]) != 0;
        kwShown = (int)std::count(kwItem.begin(), kwItem.end(), true);
        for (size_t n = 0; n < (size_t)gItems; ++n)
            kwShownPanel += kwItem[n] && swr_on_panel((int)n + 1) ? 1 : 0;
        for (size_t n = 0; gListPaths && n < (size_t)gItems; ++n)
            if (kwItem[n])
                printf("soak: path played: %s (%s)\n", gSwr.paths[n].c_str(), swr_on_panel((int)n + 1) ? "panel" : "switcher");
        if (kwShown == 0) {
            printf("soak: FAIL none of the %zu paths kw4 subscribed is a switcher item the soak can play\n",
                   kwPaths.size());
            return 1;
        }

        std::vector<Client> clients(kKeepers + kSlow + kNever);
        const std::string adds = subscribe_all();
        for (size_t i = 0; i < clients.size(); ++i) {
            Client& c = clients[i];
            c.slow = i >= (size_t)kKeepers && i < (size_t)(kKeepers + kSlow);
            c.never = i >= (size_t)(kKeepers + kSlow);
            c.got.resize((size_t)gItems);
            // Slow and never-reading clients read through a small receive buffer, set before
            // the connection is made.
            c.fd = ConnectPort(10001, 250, c.slow || c.never ? 4096 : 0);
            if (c.fd < 0) {
                printf("soak: FAIL client %zu could not connect\n", i);
                return 1;
            }
            stamp_arrivals(c.fd);
            SendAll(c.fd, adds);
        }
        // When a read of each item was asked (a subscription of its path, by any client: the
        // read's answer goes to every subscriber of the path), and which items the daemon's poll
        // reads again on its own (with the poll on, those it counts as analog).
        std::vector<std::vector<Clock::time_point>> asked((size_t)gItems);
        std::vector<bool> polled((size_t)gItems, false);
        for (size_t n = 0; poll && n < (size_t)gItems; ++n)
            polled[n] = gSwr.blocks[n]->scvindex != -1;
        auto ask = [&](const std::string& path, Clock::time_point at) {
            auto it = gSwr.index.find(path);
            if (it != gSwr.index.end())
                asked[(size_t)it->second - 1].push_back(at);
        };
        // kw4's twin: the same paths as kw4, read at once; it follows kw4's later subscriptions.
        // Lines of a path are compared from `compareFrom` on (a later path: once the twin's own
        // subscription has been answered).
        Fd twin(ConnectPort(10001));
        std::map<std::string, Clock::time_point> compareFrom;
        if (twin < 0) {
            printf("soak: FAIL kw4's twin could not connect\n");
            return 1;
        }
        {
            std::string s;
            for (const std::string& p : kwPaths)
                s += "add " + p + "\n";
            SendAll(twin, s);
        }
        LineSplitter twinSplit;
        PathLines twinLines, kwLines;
        auto pumpTwin = [&] {
            char buf[65536];
            ssize_t r;
            while ((r = recv(twin, buf, sizeof buf, MSG_DONTWAIT)) > 0) {
                const auto now = Clock::now();
                twinSplit.take(buf, (size_t)r,
                               [&](const std::string& l) { take_path_line(l, kwPaths, twinLines, now); });
            }
        };
        // kw4's lines of the items it subscribes, as the text clients' (the time is when the
        // soak read them, a little after kw4 took them); the reads it asks for, and the paths it
        // subscribes later, which its twin then subscribes too.
        Client kwClient;
        kwClient.got.resize((size_t)gItems);
        int kwLater = 0;
        // kw4's pauses of its send queue (a "KW4WAIT#ms" line of a start-up set: its loop sleeps
        // that long and takes no line), from when the soak saw it logged.
        std::vector<std::pair<Clock::time_point, Clock::time_point>> kwPauses;
        // When kw4 asked for each of its paths (its adds, reads and gets), and when it took each
        // line of any path: kw4 takes the answers to its own subscriptions too, between the lines
        // of the played items.
        std::map<std::string, std::vector<Clock::time_point>> kwAsked;
        std::vector<Clock::time_point> kwTook;
        auto pumpKw = [&] {
            kwLog.poll([&](const std::string& l) {
                if (l.empty())
                    return;
                const auto now = Clock::now();
                bool isAdd = false;
                const std::string p = kw4_asks(l, &isAdd);
                if (!p.empty()) {
                    ask(p, now);
                    kwAsked[p].push_back(now);
                    if (isAdd && kwPaths.insert(p).second) {
                        ++kwLater;
                        SendAll(twin, "add " + p + "\n");
                        compareFrom[p] = now + std::chrono::milliseconds(kSettleMs);
                    }
                }
                const size_t w = l[0] == '[' ? l.find("] KW4WAIT#") : std::string::npos;
                if (w != std::string::npos)
                    kwPauses.push_back({now, now + std::chrono::milliseconds(atol(l.c_str() + w + 10))});
                if (l[0] == '[')
                    return;
                if (l.find('#') != std::string::npos)
                    kwTook.push_back(now);
                take_path_line(l, kwPaths, kwLines, now);
                kwClient.take(l, now);
            });
        };
        // The answers to the twin's own subscriptions go to it alone: the comparison of the
        // start-up paths starts once they are in. The lines of both before it are kept, for a
        // line either took after the cut that the other took before it; kw4's since it was up
        // are taken at the first pump. The play starts once the text clients' subscriptions are
        // answered too (an answer taken after an item's first value played would be checked as
        // one of the values played): at least 2 s, and on until no reading client has had a
        // line with another value than its last for 500 ms (at most 15 s: the daemon's poll
        // brings the same values again meanwhile, which do not count).
        {
            const auto from = Clock::now();
            auto lastNews = from;
            uint64_t news = 0;
            for (;;) {
                pumpTwin();
                pumpKw();
                uint64_t n = 0;
                for (Client& c : clients)
                    if (!c.never) {
                        c.pump(c.slow ? 512 : (size_t)-1);
                        n += c.changes;
                    }
                const auto now = Clock::now();
                if (n != news) {
                    news = n;
                    lastNews = now;
                }
                if ((now - from >= std::chrono::seconds(2) && now - lastNews >= std::chrono::milliseconds(500)) ||
                    now - from >= std::chrono::seconds(15))
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        const auto twinFrom = Clock::now();
        phase("clients subscribed");

        // The soak's own record: every value played for each item, with when it was played.
        struct Played {
            std::string text;
            Clock::time_point at;
        };
        std::vector<std::vector<Played>> played((size_t)gItems);
        std::vector<uint16_t> last((size_t)gItems, 0);
        std::vector<bool> pending((size_t)gItems, false);
        std::vector<size_t> refSeen((size_t)gItems, 0);  // lines of the item at the first fast reader
        std::mt19937 rng(12345);
        const auto start = Clock::now();
        const auto end = start + std::chrono::seconds(gSeconds);
        const auto half = start + std::chrono::seconds(gSeconds / 2);
        auto nextFlap = start + std::chrono::milliseconds(kFlapEveryMs);
        auto nextNotice = start, nextChurn = start + std::chrono::seconds(2), nextSample = start;
        auto lastReturn = start;
        // Each link drop, from the drop to both links back.
        std::vector<std::pair<Clock::time_point, Clock::time_point>> drops;
        bool killed = false, leftOut = false, stopped = false;
        // The item whose notice was left out, and the text its readers still hold: its next value
        // must show another text than that too (on a row of two texts there is none, and it is
        // not played again), or its next line would be the one they hold, which no daemon sends.
        int leftOutItem = -1;
        std::string leftOutHeld;
        auto stopEnd = end;  // when a stopped daemon goes on
        int churnFd = -1;
        bool flapPanel = false;
        // The soak's own pauses (its loop away for more than 50 ms: a link drop, a slow answer
        // of procsim's): nothing is played meanwhile, and kw4's lines, timed when the soak reads
        // its log, wait for the soak.
        auto lastPump = Clock::now();
        std::vector<std::pair<Clock::time_point, Clock::time_point>> soakPauses;
        auto pumpAll = [&] {
            const auto now = Clock::now();
            if (now - lastPump > std::chrono::milliseconds(50))
                soakPauses.push_back({lastPump, now});
            lastPump = now;
            for (Client& c : clients)
                if (!c.never)
                    c.pump(c.slow ? 512 : (size_t)-1);
            if (churnFd >= 0) {
                char buf[65536];
                while (recv(churnFd, buf, sizeof buf, MSG_DONTWAIT) > 0) {
                }
            }
            pumpTwin();
            pumpKw();
            // An item's value has reached the daemon's tally pass once the first fast reader has
            // its line.
            const Client& ref = clients[0];
            for (size_t n = 0; n < (size_t)gItems; ++n)
                if (pending[n] && ref.got[n].size() != refSeen[n] &&
                    ref.got[n].back().first == played[n].back().text) {
                    pending[n] = false;
                    refSeen[n] = ref.got[n].size();
                }
        };
        auto sendBatch = [&](const std::vector<int>& items) {
            std::vector<uint8_t> item, panelItem;
            for (int n : items) {
                // The next value whose text differs from the last one, so that two lines in a
                // row never look the same (and is not empty: a value a row has no name for). A
                // row that names only a few values starts again from them; a row that shows
                // only the first of the two bytes gets the next values of that byte; one that
                // has no second name is not played.
                uint16_t v = last[(size_t)n];
                std::string text;
                bool found = false;
                // The first value must show another text than the one the clients hold from
                // their subscriptions (the item's start value, 0): a setting's daemon sends a
                // value its clients hold to none of them.
                const std::string before =
                    played[(size_t)n].empty() ? swr_shown_text(n + 1, 0) : played[(size_t)n].back().text;
                for (int tries = 0; tries < 128 + 255 && !found; ++tries) {
                    if (tries < 128)
                        v = tries == 64 ? 0 : (uint16_t)(v + 1);
                    else
                        v = (uint16_t)(last[(size_t)n] + (tries - 127) * 256);
                    if (v == 0 && played[(size_t)n].empty())
                        v = 1;
                    text = swr_shown_text(n + 1, v);
                    found = !text.empty() && text != before && (n != leftOutItem || text != leftOutHeld);
                }
                if (!found)
                    continue;
                last[(size_t)n] = v;
                played[(size_t)n].push_back({text, Clock::now()});
                pending[(size_t)n] = true;
                if (gDropNotice && !leftOut && Clock::now() >= half) {
                    leftOut = true;
                    leftOutItem = n;
                    leftOutHeld = before;
                    fprintf(stderr, "soak: %6.1f s leaving out the notice of %s#%s (--drop-notice)\n",
                            since(t0), gSwr.paths[(size_t)n].c_str(), text.c_str());
                    continue;
                }
                std::vector<uint8_t> m = swr_notice(n + 1, v);
                std::vector<uint8_t>& to = swr_on_panel(n + 1) ? panelItem : item;
                to.insert(to.end(), m.begin(), m.end());
            }
            ++notices;
            // With the poll on, procsim answers the daemon's re-reads from its store: it holds
            // each value from the moment its notice goes, so a re-read never shows an older one.
            // The panel's items are read again whenever kw4 subscribes them anew (each time the
            // links are back): their values are always held.
            for (const bool onPanel : {false, true}) {
                const std::vector<uint8_t>& batch = onPanel ? panelItem : item;
                const bool seed = poll || onPanel;
                const std::string link = onPanel ? "panel " : "proc ", h = hex(batch);
                if (!batch.empty() &&
                    ctl.send((seed ? "seed " + link + h + "\n" : std::string()) + "send " + link + h + "\n",
                             seed ? "ok\nok\n" : "ok\n")
                            .find(seed ? "ok\nok\n" : "ok\n") == std::string::npos)
                    fail("procsim refused a notice batch");
            }
        };
        auto sample = [&] {
            samples.push_back({since(start), {rss_kb(tessind.pid()), rss_kb(kw4.pid())}});
        };
        auto checkAlive = [&] {
            for (int k = 0; k < 3; ++k)
                if (pids[k] > 0 && !procs[k]->running()) {
                    char at[32];
                    snprintf(at, sizeof at, "%.1f", since(start));
                    crashes.push_back(std::string(names[k]) + " " + describe(procs[k]->status()) +
                                      " at " + at + " s");
                    printf("soak: CRASH %s; its output: %s\n", crashes.back().c_str(),
                           tail(procs[k]->output(), 1500).c_str());
                    pids[k] = -1;
                }
            return crashes.empty();
        };
        while (Clock::now() < end && checkAlive()) {
            auto now = Clock::now();
            if (now >= nextSample) {
                sample();
                nextSample += std::chrono::seconds(gSampleEvery);
            }
            if (gKillKw4 && !killed && now >= half) {
                killed = true;
                fprintf(stderr, "soak: %6.1f s killing kw4 (--kill-kw4)\n", since(t0));
                kill(kw4.pid(), SIGKILL);
            }
            // The stall goes on while the soak plays and reads: every reader then waits for it.
            if (gStopDaemonMs && !stopped && now >= half) {
                stopped = true;
                stopEnd = now + std::chrono::milliseconds(gStopDaemonMs);
                fprintf(stderr, "soak: %6.1f s stopping Tessind for %d ms (--stop-daemon)\n", since(t0), gStopDaemonMs);
                kill(tessind.pid(), SIGSTOP);
                nextFlap = std::max(nextFlap, stopEnd + std::chrono::seconds(1));
            }
            if (stopped && stopEnd != end && now >= stopEnd) {
                kill(tessind.pid(), SIGCONT);
                stopEnd = end;
            }
            if (now >= nextFlap) {
                const char* link = flapPanel ? "panel" : "proc";
                flapPanel = !flapPanel;
                drops.push_back({Clock::now(), Clock::now()});
                ctl.send(std::string("drop ") + link + "\n");
                std::this_thread::sleep_for(std::chrono::milliseconds(kFlapDownMs));
                ctl.send(std::string("restore ") + link + "\n");
                std::string w = ctl.send("wait proc 10000\nwait panel 10000\n", "ok\nok\n", 15000);
                if (w.find("error") != std::string::npos)
                    fail("a link did not come back after a drop");
                ++flaps;
                lastReturn = Clock::now();
                drops.back().second = lastReturn;
                nextFlap = lastReturn + std::chrono::milliseconds(kFlapEveryMs);
            }
            if (now >= nextChurn) {
                if (churnFd >= 0)
                    close(churnFd);
                churnFd = ConnectPort(10001, 50);
                if (churnFd >= 0) {
                    std::string some;
                    for (int k = 0; k < 20 && k < gItems; ++k) {
                        const size_t n = (size_t)((churns * 7 + (uint64_t)k) % (uint64_t)gItems);
                        some += "add " + gSwr.paths[n] + "#\n";
                        asked[n].push_back(now);
                    }
                    SendAll(churnFd, some);
                }
                ++churns;
                nextChurn = now + std::chrono::milliseconds(1500);
            }
            if (now >= nextNotice) {
                // Only items whose last value has shown (or is taken as lost) change again.
                // The time a link was down does not count.
                const auto waitFrom = now - std::chrono::milliseconds(kSettleMs);
                std::vector<int> batch;
                for (int k = 0; k < kBatch * 2 && (int)batch.size() < kBatch; ++k) {
                    size_t n = rng() % (unsigned)gItems;
                    if (pending[n] && std::max(played[n].back().at, lastReturn) > waitFrom)
                        continue;
                    batch.push_back((int)n);
                }
                std::sort(batch.begin(), batch.end());
                batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
                if (!batch.empty())
                    sendBatch(batch);
                nextNotice = now + std::chrono::milliseconds(kNoticeEveryMs);
            }
            pumpAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (stopEnd != end)
            kill(tessind.pid(), SIGCONT);
        // Drain: until the reading clients (and kw4) have every item's last value and the last
        // value played has had its time (a line that comes after the others, a repeat or an
        // extra one, is counted too), or for 10 s in which no client took a line (a slow reader
        // still catching up is waited for, 2 min at most).
        const bool ran = crashes.empty() || (pids[1] > 0 && pids[0] > 0);
        auto lastPlayed = start;
        for (const auto& p : played)
            if (!p.empty())
                lastPlayed = std::max(lastPlayed, p.back().at);
        const auto countUntil = std::max(lastPlayed, lastReturn) + std::chrono::milliseconds(kSettleMs);
        auto hasLast = [&](const Client& c, size_t n) {
            return played[n].empty() || (!c.got[n].empty() && c.got[n].back().first == played[n].back().text);
        };
        uint64_t takenBefore = 0;
        for (auto cap = Clock::now() + std::chrono::seconds(120), still = Clock::now();
             ran && Clock::now() < cap && Clock::now() - still < std::chrono::seconds(10);) {
            pumpAll();
            bool all = true;
            uint64_t taken = kwClient.count;
            for (const Client& c : clients) {
                taken += c.count;
                if (c.never || c.closed)
                    continue;
                for (size_t n = 0; n < (size_t)gItems && all; ++n)
                    all = hasLast(c, n);
            }
            for (size_t n = 0; n < (size_t)gItems && all && pids[2] > 0; ++n)
                all = !kwItem[n] || hasLast(kwClient, n);
            if (all && Clock::now() >= countUntil)
                break;
            if (taken != takenBefore)
                still = Clock::now();
            takenBefore = taken;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // kw4's log until it has been still for 2 s (10 s at most): kw4 writes each line after
        // taking it, between its own passes.
        auto kwCount = [&] {
            size_t n = 0;
            for (const auto& pl : kwLines)
                n += pl.second.size();
            return n;
        };
        for (auto until = Clock::now() + std::chrono::seconds(10), still = Clock::now();
             pids[2] > 0 && Clock::now() < until && Clock::now() - still < std::chrono::seconds(2);) {
            const size_t before = kwCount();
            pumpTwin();
            pumpKw();
            if (kwCount() != before)
                still = Clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        checkAlive();
        sample();
        phase("run done, drained");

        // A client's lines of the items (those of `only`) against what was played.
        // A repeat of item n's value at `at` answers a read: one the poll makes of it, or one a
        // subscription of its path asked for a little before.
        // Times of lines in seconds of the run, and kw4's pauses.
        auto at_s = [&](Clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };
        std::vector<std::pair<double, double>> kwPausesAt;
        for (const auto& w : kwPauses)
            kwPausesAt.push_back({at_s(w.first), at_s(w.second)});
        // kw4's line may have waited through its pause: it answers an ask up to then.
        auto wasAsked = [&](size_t n, Clock::time_point at, bool isKw) {
            if (polled[n])
                return true;
            const double sent = isKw ? Kw4EarliestSent(at_s(at), kwPausesAt, kKwLagMs / 1000.0) : at_s(at);
            for (const auto& a : asked[n])
                if (at_s(at) >= at_s(a) - kAskedBeforeMs / 1000.0 && sent <= at_s(a) + kSettleMs / 1000.0)
                    return true;
            return false;
        };
        auto checkItems = [&](const Client& c, int kind, const std::vector<bool>* only, const std::string& who) {
            for (size_t n = 0; n < (size_t)gItems; ++n) {
                if (played[n].empty() || (only && !(*only)[n]))
                    continue;
                std::vector<std::string> want, got;
                std::vector<Clock::time_point> when;
                for (const Played& p : played[n])
                    want.push_back(p.text);
                // Lines from before the item's first change answer the subscription.
                for (const auto& g : c.got[n])
                    if (g.second >= played[n].front().at) {
                        got.push_back(g.first);
                        when.push_back(g.second);
                    }
                std::vector<size_t> miss;
                LineTally t = MatchLines(want, got, c.closed, false, &miss,
                                         [&](size_t k) { return wasAsked(n, when[k], kind == 2); });
                byKind[kind].add(t);
                for (size_t m : miss) {
                    char at[32];
                    snprintf(at, sizeof at, "%.1f", std::chrono::duration<double>(played[n][m].at - start).count());
                    showMissing(kind, who + " never received \"" + gSwr.paths[n] + "#" + played[n][m].text +
                                          "\" (played at " + at + " s)");
                }
                if (t.reordered || t.extra || t.unasked)
                    showMissing(kind, who + ": " + std::to_string(t.reordered) + " reordered, " +
                                          std::to_string(t.extra) + " extra, " + std::to_string(t.unasked) +
                                          " repeated unasked line(s) of \"" + gSwr.paths[n] + "\"");
            }
        };
        // Every reading client against what was played.
        for (size_t i = 0; i < clients.size(); ++i) {
            Client& c = clients[i];
            if (c.never) {
                dropped += c.closed ? 1 : 0;
                continue;
            }
            const int kind = c.slow ? 1 : 0;
            ++clientsOfKind[kind];
            if (c.closed) {
                ++dropped;
                if (!c.slow)
                    fail("fast client " + std::to_string(i) + " was dropped by the daemon");
            }
            checkItems(c, kind, nullptr, std::string(c.slow ? "slow" : "fast") + " client " + std::to_string(i));
        }
        // kw4 (when it lived to the end) against what was played of the items it subscribes (it
        // subscribes them again each time the daemon reports its links back, and the daemon then
        // answers with the value it holds: a repeat that was asked for), and against its twin on
        // every other path it subscribed: the same lines, no more, no fewer.
        if (pids[2] > 0) {
            clientsOfKind[2] = 1;
            checkItems(kwClient, 2, &kwItem, "kw4");
            playedKw = byKind[2];
            for (const std::string& path : kwPaths) {
                if (gSwr.index.count(path))
                    continue;  // checked above against what was played
                const double from = at_s(compareFrom.count(path) ? compareFrom[path] : twinFrom);
                std::vector<TimedLine> twinAt, kwAt;
                for (const auto& l : twinLines[path])
                    twinAt.push_back({l.first, at_s(l.second)});
                for (const auto& l : kwLines[path])
                    kwAt.push_back({l.first, at_s(l.second)});
                if (path == gTracePath) {
                    printf("soak: trace %s, compared from %.3f s\n", path.c_str(), from);
                    for (const auto& l : twinAt)
                        printf("soak: trace twin %8.3f %s\n", l.second, l.first.c_str());
                    for (const auto& l : kwAt)
                        printf("soak: trace kw4  %8.3f %s\n", l.second, l.first.c_str());
                    for (const auto& a : kwAsked[path])
                        printf("soak: trace kw4 asked %8.3f\n", at_s(a));
                    for (const auto& w : kwPausesAt)
                        printf("soak: trace kw4 paused %8.3f-%.3f\n", w.first, w.second);
                }
                std::vector<std::string> want, got;
                std::vector<double> when;
                for (size_t k : TwinLinesFromCut(twinAt, kwAt, from, kKwLagMs / 1000.0))
                    want.push_back(twinAt[k].first);
                for (size_t k : Kw4LinesFromCut(kwAt, twinAt, from, kwPausesAt, kKwLagMs / 1000.0)) {
                    got.push_back(kwAt[k].first);
                    when.push_back(kwAt[k].second);
                }
                if (want.empty() && got.empty()) {
                    ++kwQuietPaths;
                    if (gListPaths)
                        printf("soak: path without a line: %s | %s\n", path.c_str(), swr_path_reads(path).c_str());
                    continue;
                }
                ++kwTwinPaths;
                std::vector<size_t> miss;
                // kw4 subscribes a path again (the start-up sets, sent again when the links are
                // back), and the daemon may answer it alone: a line its twin did not get, or one
                // more of the same, that kw4 asked for (taken late when kw4 paused meanwhile).
                const std::vector<Clock::time_point>& asks = kwAsked[path];
                auto kwAskedAt = [&](size_t k) {
                    const double sent = Kw4EarliestSent(when[k], kwPausesAt, kKwLagMs / 1000.0);
                    for (const auto& a : asks)
                        if (when[k] >= at_s(a) - kAskedBeforeMs / 1000.0 &&
                            sent <= at_s(a) + kSettleMs / 1000.0)
                            return true;
                    return false;
                };
                LineTally t = MatchLines(want, got, false, false, &miss, kwAskedAt, true);
                twinTally.add(t);
                byKind[2].add(t);
                for (size_t m : miss)
                    showMissing(2, "kw4 never received \"" + path + "#" + want[m] + "\" (its twin did)");
                if (t.reordered || t.extra || t.unasked)
                    showMissing(2, "kw4: " + std::to_string(t.reordered) + " line(s) of \"" + path +
                                       "\" out of its twin's order, " + std::to_string(t.extra) +
                                       " its twin did not have, " + std::to_string(t.unasked) +
                                       " repeated more often than at its twin");
            }
            kwPathCount = (int)kwPaths.size();
        }
        phase("lines checked");
        // The longest wait between two lines at each reader while the soak played, outside the
        // fault windows: the link drops (from the drop to both links back) for every reader, and
        // for kw4 also the pauses of its own send queue (its start-up set, sent again when the
        // links are back, sleeps its loop for 2 s).
        auto secs = [&](Clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };
        std::vector<std::pair<double, double>> windows, kwWindows;
        for (const auto& d : drops)
            windows.push_back({secs(d.first), secs(d.second)});
        // The soak's own pauses: nothing was played meanwhile.
        for (const auto& w : soakPauses)
            windows.push_back({secs(w.first), secs(w.second)});
        kwWindows = windows;
        for (const auto& w : kwPauses)
            kwWindows.push_back({secs(w.first), secs(w.second)});
        const size_t kwOwn = kwWindows.size();
        auto longestGap = [&](const Client& c, bool isKw, double* atS) {
            std::vector<double> t;
            for (const auto& item : c.got)
                for (const auto& g : item)
                    if (g.second >= start && g.second <= end)
                        t.push_back(secs(g.second));
            for (const auto& at : isKw ? kwTook : std::vector<Clock::time_point>())
                if (at >= start && at <= end)
                    t.push_back(secs(at));
            std::sort(t.begin(), t.end());
            return LongestGapOutside(t, isKw ? kwWindows : windows, atS);
        };
        {
            std::string per;
            // The longest of each kind, with the client and when it began.
            double worst[3] = {0, 0, 0}, worstAt[3] = {0, 0, 0};
            std::string worstWho[3];
            std::vector<std::string> over;
            auto one = [&](const Client& c, int kind, const std::string& who) {
                double at = 0;
                const double g = longestGap(c, kind == 2, &at);
                if (g > kGapMs) {
                    char b[96];
                    snprintf(b, sizeof b, "%s waited %.0f ms from %.2f s", who.c_str(), g, at);
                    over.push_back(b);
                }
                char b[64];
                snprintf(b, sizeof b, " %s:%.0f", who.c_str(), g);
                per += b;
                if (g > worst[kind]) {
                    worst[kind] = g;
                    worstAt[kind] = at;
                    worstWho[kind] = who;
                }
            };
            for (size_t i = 0; i < clients.size(); ++i)
                if (!clients[i].never)
                    one(clients[i], clients[i].slow ? 1 : 0, (clients[i].slow ? "slow" : "fast") + std::to_string(i));
            if (pids[2] > 0)
                one(kwClient, 2, "kw4");
            gapLine = "soak: longest gap between two lines at each reader outside the fault windows, ms:" + per;
            gapWorst = "soak: longest gaps:";
            const char* kindName[3] = {"fast", "slow", "kw4"};
            for (int k = 0; k < 3; ++k) {
                char b[160];
                snprintf(b, sizeof b, " %s %.0f ms (%s, from %.2f s)", kindName[k], worst[k],
                         worstWho[k].c_str(), worstAt[k]);
                gapWorst += b;
            }
            gapWorst += "; link drops at";
            for (const auto& d : std::vector<std::pair<double, double>>(windows.begin(), windows.begin() + (long)drops.size())) {
                char b[64];
                snprintf(b, sizeof b, " %.2f-%.2f s", d.first, d.second);
                gapWorst += b;
            }
            gapWorst += "; kw4's pauses at";
            for (size_t k = drops.size() + soakPauses.size(); k < kwOwn; ++k) {
                char b[64];
                snprintf(b, sizeof b, " %.2f-%.2f s", kwWindows[k].first, kwWindows[k].second);
                gapWorst += b;
            }
            char b[96];
            snprintf(b, sizeof b, "; the soak's own pauses over 50 ms (nothing played): %zu",
                     soakPauses.size());
            gapWorst += b;
            for (const std::string& o : over)
                gapOver.push_back(o);
        }
        kwLaterPaths = kwLater;
        if (churnFd >= 0)
            close(churnFd);
        for (Client& c : clients)
            close(c.fd);
    }
    phase("programs stopped");
    // The programs were reaped when their handles went: a pid that still answers is another
    // process of theirs left behind (or the number reused).
    int left = 0;
    for (pid_t p : pids)
        left += p > 0 && kill(p, 0) == 0 ? 1 : 0;
    bool rootLeft = access(rootPath.c_str(), F_OK) == 0;
    key_t shmKey = ftok((std::string(PANEL_BIN_DIR) + "/Tessind").c_str(), 1);
    bool shmLeft = shmKey != -1 && shmget(shmKey, 0, 0) != -1;

    printf("soak: %d s, %d items (%d of them subscribed by kw4), %d fast + %d slow + %d never-reading "
           "clients, one churning (%llu connects), kw4 headless with a twin client on its other paths, "
           "the daemon's analog poll %s\n",
           gSeconds, gItems, kwShown, kKeepers, kSlow, kNever, (unsigned long long)churns,
           gPoll == Poll::On ? "on" : "off");
    printf("soak: notice batches %llu, link drops %llu, clients dropped by the daemon %d "
           "(never-reading ones are meant to be)\n",
           (unsigned long long)notices, (unsigned long long)flaps, dropped);
    printf("soak: lines: every value played must reach every reading client in order; the daemon "
           "sends an item's latest value once a tally pass, so an item is played again only once "
           "its value has shown (or after %d s, as lost); kw4 is checked on the items it subscribes and "
           "compared with a twin client on its other paths\n",
           kSettleMs / 1000);
    printf("soak: a line that repeats the one before it must answer a read: the daemon's poll of an "
           "analog item (with the poll on), or a subscription of its path by any client up to %d s "
           "before; any other repeat is unasked, and fails\n", kSettleMs / 1000);
    printf("soak: %-6s %7s %12s %12s %9s %9s %7s %8s %8s\n", "kind", "clients", "expected", "received",
           "missing", "reordered", "extra", "repeats", "unasked");
    const char* kinds[3] = {"fast", "slow", "kw4"};
    for (int k = 0; k < 3; ++k)
        printf("soak: %-6s %7d %12llu %12llu %9llu %9llu %7llu %8llu %8llu\n", kinds[k], clientsOfKind[k],
               (unsigned long long)byKind[k].expected, (unsigned long long)byKind[k].received,
               (unsigned long long)byKind[k].missing, (unsigned long long)byKind[k].reordered,
               (unsigned long long)byKind[k].extra, (unsigned long long)byKind[k].repeats,
               (unsigned long long)byKind[k].unasked);
    for (const std::string& m : missingShown)
        printf("soak: missing: %s\n", m.c_str());
    if (missingNotShown)
        printf("soak: missing: %llu more\n", (unsigned long long)missingNotShown);
    printf("%s\n%s\n", gapLine.c_str(), gapWorst.c_str());
    printf("soak: kw4: %llu lines checked: %llu of the %d played items it subscribes, %llu of its "
           "other paths against its twin (missing %llu and %llu)\n",
           (unsigned long long)byKind[2].expected, (unsigned long long)playedKw.expected, kwShown,
           (unsigned long long)twinTally.expected, (unsigned long long)playedKw.missing,
           (unsigned long long)twinTally.missing);
    printf("soak: kw4: %d paths subscribed (%d of them after its start-up, then by its twin too): %d "
           "played (%d of them the panel's), %d compared with its twin, %d without a line at either; %llu lines its twin "
           "did not get answered kw4's own subscriptions\n",
           kwPathCount, kwLaterPaths, kwShown, kwShownPanel, kwTwinPaths, kwQuietPaths,
           (unsigned long long)twinTally.answers);
    for (int k = 0; k < 3; ++k)
        if (!byKind[k].clean())
            fail(std::string(kinds[k]) + " clients: " + std::to_string(byKind[k].missing) +
                 " missing, " + std::to_string(byKind[k].reordered) + " reordered, " +
                 std::to_string(byKind[k].extra) + " extra line(s), " +
                 std::to_string(byKind[k].unasked) + " repeated unasked");
    for (const std::string& o : gapOver)
        fail("a reader waited longer than " + std::to_string((int)kGapMs) +
             " ms for a line outside the fault windows: " + o);

    // Memory over time, and its growth from the settled sample.
    printf("soak: resident KB every %d s:", gSampleEvery);
    for (const Sample& s : samples)
        printf(" %.0fs %ld/%ld", s.at, s.kb[0], s.kb[1]);
    printf(" (Tessind/kw4)\n");
    const char* memNames[2] = {"Tessind", "kw4"};
    size_t settled = samples.size();
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i].at >= gSettle - 0.5) {
            settled = i;
            break;
        }
    if (settled + 3 > samples.size()) {
        printf("soak: memory: the run is too short for a bound (settled sample at %d s, then "
               "3 more, %d s apart)\n", gSettle, gSampleEvery);
    } else {
        for (int k = 0; k < 2; ++k) {
            if (k == 1 && pids[2] <= 0)
                continue;
            std::vector<std::pair<double, long>> late;
            for (size_t i = settled; i < samples.size(); ++i)
                late.push_back({samples[i].at, samples[i].kb[k]});
            const long grew = late.back().second - late.front().second;
            const double trend = trend_per_min(late);
            printf("soak: memory: %s %ld KB at %.0f s (settled), %ld KB at the end: %+ld KB, trend "
                   "%+.0f KB/min (bounds +%ld KB, %ld KB/min)\n",
                   memNames[k], late.front().second, late.front().first, late.back().second, grew,
                   trend, kGrowthKb[k], kTrendKbPerMin[k]);
            if (grew > kGrowthKb[k])
                fail(std::string(memNames[k]) + "'s memory grew by " + std::to_string(grew) +
                     " KB after it settled");
            if (trend > (double)kTrendKbPerMin[k])
                fail(std::string(memNames[k]) + "'s memory keeps growing (" +
                     std::to_string((long)trend) + " KB/min)");
        }
    }
    printf("soak: crashes %zu", crashes.size());
    for (const std::string& c : crashes)
        printf("; %s", c.c_str());
    printf("\n");
    if (!crashes.empty())
        fail("a program ended during the run");
    if (left || rootLeft || shmLeft)
        fail("left behind: processes " + std::to_string(left) + ", root folder " +
             (rootLeft ? "yes" : "no") + ", shared memory " + (shmLeft ? "yes" : "no"));
    printf("soak: %s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
