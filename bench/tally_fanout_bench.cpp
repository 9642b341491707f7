// Subscription fan-out of the daemon: 31 text clients each "add" the same 1000 panel items,
// the panel reports changes of them, and the tally pass distributes the lines.
// Figures: notices/s taken in by the daemon, lines/s delivered over all clients, and the
// p50/p99 time from a notice's write on the panel link to its line's arrival at a client.
//
// The items are 1000 switcher items (standard 16-bit rows whose line shows the plain number,
// found by walking the tree in this process); their change notices come on the processor link,
// the panel's tick on the panel link. The daemon runs first in this process on its own thread,
// then as the real Tessind program; this driver plays the panel (listens on 9801, VD tick every
// 17 ms or --vd-ms=N) and the processors (9800), all on loopback. Four runs:
//   closed: an item changes again at the first VD after every client has had its last value,
//           the notices written together just before the tick: the rate the daemon sustains
//           and the latency it gives at that rate;
//   single: one item changes at a time, 200 times with the tick right after its notice (the
//           daemon's own latency) and 200 times at a random moment of the VD (with the wait for
//           the next VD, which paces the tally pass);
//   open:   every item changes once a VD, the notices spread over the period: more than the
//           daemon can pass on; the latency then is the backlog and grows with the run.
// The subscriptions are complete once every client has the last item's new value. For the
// run of the real program the figures are of the process: CPU (utime + stime) per delivered
// line, send calls per delivered line (counted by perf on the syscall tracepoints, where perf is there) and resident memory per
// subscribed item, with the daemon's own (anonymous) part beside the goal; the resident size
// after the subscriptions includes the 31 clients' receive slots, filled by their adds.
// Then the scale runs, of the real program only: 100, 1000 and every qualifying item of the tree
// (about 5700), each for 1 and for 31 clients: the subscriptions' set-up (daemon CPU per
// subscription and per block), a closed run of 3 s (at 100 items x 31 clients also the run of 10
// changes a VD and its late lines), and the daemon's CPU per VD over 2 s of ticks with nothing
// changing. --idle-s=S runs only every item x 31 clients with S s of such ticks, and
// again without the analog poll (the time on a processor from the kernel's schedstat).
// Bounded (about 3 min at the default VD); stops each daemon through its emergency port at the end.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "bridge/access.h"
#include "core/commonarea.h"
#include "core/daemon.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "core/wiring.h"
#include "menus/fxupnl/pnl_header.h"
#include "bridge/pnl_items.h"
#include "menus/swr/std.h"
#include "menus/syspnl/sysconf.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "support/procs.h"
#include "minipub.h"
#include "stamped_recv.h"
#include "wake_floor.h"
#include "swr_pick.h"
#include "support/testroot.h"

namespace {
using Clock = std::chrono::steady_clock;

// Items and clients of the run in progress: 1000 x 31 for the main runs, then the scale runs.
int gItems = 1000;
int gClients = 31;
constexpr int kFloorClients = 31;
// The panel's tick as the processor simulator sends it; --vd-ms=N shortens it, so that the VD
// does not cap the rate the daemon can show (1000 items x 31 clients a VD: 1.82 M lines/s at 17 ms).
int gVdUs = 17000;
constexpr int kSingleRepeats = 200;  // single notices of each kind
constexpr int kOpenMs = 4000;     // every item once a VD: more than the daemon can pass on
constexpr int kClosedMs = 8000;   // an item again once its last value reached every client
constexpr int kDrainMs = 400;
int gMaxSeq = 4096;  // notices an item gets over the whole run (fewer in the shorter scale runs)
constexpr int kScaleClosedMs = 3000;  // the closed run of a scale run
int gIdleS = 2;  // ticks with nothing changing after a scale run's closed run
int gIdleRounds = 1;  // rounds of them, each beside the floors (--idle-s: three)
constexpr int kReaders = 8;
constexpr int kTenChanges = 10;       // items changing a VD in the run of a few changes
constexpr int kTenMs = 4000;
// The scale run in progress also has the run of a few changes a VD after its closed run (at 100
// items x 31 clients: the few changes among few subscriptions).
bool gScaleTen = false;
// The run in progress is of the least server (bench/minipub) in the daemon's place, and its lines.
bool gMinimal = false;
// The run in progress is the overload run (after the subscriptions, nothing else). Whether a
// run saw a client wait longer than kGapFailMs between two arrivals while lines flowed.
bool gOverload = false, gGapFailed = false;
constexpr double kGapFailMs = 200;
MiniPubLines gMiniLines;
// Figures kept for the side-by-side summary: [0] the daemon as its own program, [1] the least
// server; per run kind.
struct Figures {
    bool have = false;
    double cpuPerLineUs = 0, p50 = 0, p99 = 0, linesPerS = 0;
    uint64_t lines = 0, late = 0;
};
// [2]: the other build of the program (--base=NAME), when asked for. gScaleFig: the closed run of
// every item x 31 clients, by the same index.
Figures gFig[3][5];
Figures gScaleFig[3];
// The program the real runs start from the bin folder: Tessind, or the other build.
const char* gProgram = "Tessind";
const char* gBase = nullptr;
constexpr int kBucketUs = 10;         // latency histogram resolution
constexpr int kBuckets = 200000;      // up to 2 s

// ---- shared state between the panel writer and the client readers ----
int64_t now_ns() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

std::unique_ptr<std::atomic<int64_t>[]> gSentNs;  // [item * gMaxSeq + seq]: write time
std::atomic<bool> gStop{false};
// Where the readers count: 0 set-up, then for run k slot 1 + 2k while it runs and drains and
// 2 + 2k once its figures are being read (so the readers never touch what is summed).
std::atomic<int> gPhase{0};

struct ReaderStats {
    std::vector<uint32_t> hist = std::vector<uint32_t>(kBuckets + 1);
    uint64_t lines = 0, inWindow = 0, bad = 0, late = 0;
    int64_t maxGapNs = 0;  // the longest wait between two arrivals at one of the reader's clients
};
std::atomic<bool> gInWindow{false};

bool write_all(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        ssize_t w = send(fd, p, n, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= (size_t)w;
    }
    return true;
}

void put_tick(std::vector<uint8_t>& out, uint8_t vv)
{
    const uint8_t t[] = {0x00, 0x09, 0x00, 0x04, 0x00, 0x05, 0x00, 0x0B, 0x80, 0x00, vv};
    out.insert(out.end(), t, t + sizeof t);
}

// [item * gMaxSeq + seq]: the hash of the text the value shows, made before any daemon runs
// (the decoders share the mirror and their buffers with the daemon's thread).
std::atomic<uint64_t>* gShown = nullptr;

// A change notice of item n (1-based) with the value of its step `seq` (swr_seq_value): the
// write bit set, as the switcher reports.
void put_notice(std::vector<uint8_t>& out, int n, int seq)
{
    const std::vector<uint8_t> m = swr_notice(n, swr_seq_value(n, seq));
    out.push_back((uint8_t)(m.size() >> 8));
    out.push_back((uint8_t)m.size());
    out.insert(out.end(), m.begin(), m.end());
}

// Drains what the daemon sends on a link; counts the items of a panel link.
struct LinkDrain {
    int fd;
    std::vector<uint8_t> buf;
    uint64_t items = 0;
    bool closed = false;  // the daemon dropped the link (another peer took the port)
    void pump()
    {
        uint8_t tmp[65536];
        for (;;) {
            ssize_t r = recv(fd, tmp, sizeof tmp, MSG_DONTWAIT);
            if (r == 0)
                closed = true;
            if (r <= 0)
                break;
            buf.insert(buf.end(), tmp, tmp + r);
        }
        size_t at = 0;
        while (buf.size() - at >= 2) {
            size_t c = (size_t)(buf[at] << 8 | buf[at + 1]);
            if (buf.size() - at < c + 2)
                break;
            at += c + 2;
            ++items;
        }
        buf.erase(buf.begin(), buf.begin() + (long)at);
    }
};

// Per item: the value of its last notice, and how many clients have had that value's line.
std::unique_ptr<std::atomic<int>[]> gItemSeq, gDelivered;
// Single notices: when the first and the last client had the line of the item's current value.
std::atomic<int64_t> gFirstNs{0}, gLastNs{0};
// Every line's latency of the machine's floor run (ms).
std::vector<double> gFloorMs;

// The panel side: ticks, notices, drains reads.
struct PanelDriver {
    int panel = -1, proc = -1;
    LinkDrain pdrain{-1, {}, 0}, qdrain{-1, {}, 0};
    uint8_t vv = 0;
    uint64_t notices = 0;
    std::vector<uint8_t> out;

    // false once the daemon closed a link: the run is void.
    bool pump()
    {
        pdrain.pump();
        qdrain.pump();
        return !pdrain.closed && !qdrain.closed;
    }
    bool tick()
    {
        out.clear();
        put_tick(out, vv++);
        return write_all(panel, out.data(), out.size());
    }
    // Notices of the listed items (0-based), each with its next value; the tick after them
    // when asked. false when an item ran out of values or the link refused the bytes.
    bool notices_for(const std::vector<int>& items, bool tickAfter)
    {
        out.clear();
        int64_t t = now_ns();
        for (int i : items) {
            // The item's next step: it shows another text than the clients hold (a value they
            // hold already is not sent to them again).
            const int v = gItemSeq[(size_t)i].load(std::memory_order_relaxed) + 1;
            if (v >= gMaxSeq)
                return false;
            gSentNs[(size_t)i * gMaxSeq + (size_t)v].store(t, std::memory_order_release);
            gDelivered[(size_t)i].store(0, std::memory_order_relaxed);
            gItemSeq[(size_t)i].store(v, std::memory_order_release);
            put_notice(out, i + 1, v);
        }
        // Switcher notices come on the processor link, the tick on the panel link.
        bool ok = write_all(proc, out.data(), out.size());
        out.clear();
        if (ok && tickAfter) {
            put_tick(out, vv++);
            ok = write_all(panel, out.data(), out.size());
        }
        if (ok)
            notices += items.size();
        return ok;
    }
};

void reader(std::vector<int> fds, ReaderStats* st0)
{
    std::vector<std::string> rest(fds.size());
    // Each client's last arrival and the phase it came in (a wait is measured within a phase).
    std::vector<int64_t> lastAt(fds.size(), 0);
    std::vector<int> lastPhase(fds.size(), -1);
    std::vector<pollfd> pf;
    for (int fd : fds)
        pf.push_back(pollfd{fd, POLLIN, 0});
    std::vector<char> buf(1 << 18);
    while (!gStop.load(std::memory_order_relaxed)) {
        if (poll(pf.data(), pf.size(), 50) <= 0)
            continue;
        for (size_t k = 0; k < pf.size(); ++k) {
            if (!(pf[k].revents & POLLIN))
                continue;
            int64_t ago = 0;
            ssize_t r = recv_stamped(pf[k].fd, buf.data(), buf.size(), &ago);
            if (r <= 0)
                continue;
            int64_t t = now_ns();
            const int phaseNow = gPhase.load(std::memory_order_acquire);
            ReaderStats* st = st0 + phaseNow;
            bool window = gInWindow.load(std::memory_order_relaxed);
            // The wait between two arrivals, by the kernel's stamps (not this reader's lateness),
            // while the run plays: once it stops, the driver's own pause before the drain ticks
            // (a backlog's last lines wait for a tick) is no wait of the server's.
            const int64_t arrived = t - ago;
            if (window && lastPhase[k] == phaseNow && arrived - lastAt[k] > st->maxGapNs)
                st->maxGapNs = arrived - lastAt[k];
            lastAt[k] = arrived;
            lastPhase[k] = phaseNow;
            std::string& s = rest[k];
            s.append(buf.data(), (size_t)r);
            size_t at = 0;
            for (;;) {
                size_t e = s.find("\r\n", at);
                if (e == std::string::npos)
                    break;
                const char* line = s.data() + at;
                size_t len = e - at;
                at = e + 2;
                int n = 0, v = 0;
                const char* hash = (const char*)memchr(line, '#', len);
                if (!hash) {
                    ++st->bad;
                    continue;
                }
                // A scaled text: the value is the latest of the item's that shows it.
                auto it = gSwr.index.find(std::string(line, (size_t)(hash - line)));
                n = it == gSwr.index.end() ? 0 : it->second;
                v = -1;
                if (n > 0) {
                    uint64_t h = swr_text_hash(hash + 1, (size_t)(line + len - hash - 1));
                    int cur = gItemSeq[(size_t)(n - 1)].load(std::memory_order_acquire);
                    for (int k = cur; k >= 1 && k > cur - 32 && v < 0; --k)
                        if (gShown[(size_t)(n - 1) * gMaxSeq + (size_t)k].load(
                                std::memory_order_relaxed) == h)
                            v = k;
                }
                if (n < 1 || n > gItems || v < 0 || v >= gMaxSeq) {
                    ++st->bad;
                    continue;
                }
                int64_t sent = gSentNs[(size_t)(n - 1) * gMaxSeq + (size_t)v].load(std::memory_order_acquire);
                if (sent == 0) {
                    ++st->bad;
                    continue;
                }
                if (gItemSeq[(size_t)(n - 1)].load(std::memory_order_acquire) == v) {
                    int64_t first = 0;
                    gFirstNs.compare_exchange_strong(first, t, std::memory_order_relaxed);
                    int64_t last = gLastNs.load(std::memory_order_relaxed);
                    while (last < t && !gLastNs.compare_exchange_weak(last, t, std::memory_order_relaxed)) {
                    }
                    gDelivered[(size_t)(n - 1)].fetch_add(1, std::memory_order_release);
                }
                ++st->lines;
                if (window)
                    ++st->inWindow;
                int64_t us = (t - sent) / 1000;
                // (a scaled text shown by two values may be matched to the later one's send)
                int b = (int)std::max<int64_t>(0, std::min<int64_t>(us / kBucketUs, kBuckets));
                if (b == kBuckets)
                    ++st->late;
                ++st->hist[(size_t)b];
            }
            s.erase(0, at);
        }
    }
}

double percentile_ms(const std::vector<uint64_t>& hist, uint64_t total, double q)
{
    uint64_t want = (uint64_t)(q * (double)total);
    uint64_t sum = 0;
    for (size_t b = 0; b < hist.size(); ++b) {
        sum += hist[b];
        if (sum > want)
            return (double)(b * kBucketUs + kBucketUs / 2) / 1000.0;
    }
    return -1;
}

// ---- the machine's own floor ----
// What one thread pays to hand one line to 31 loopback TCP clients whose readers sleep in
// poll, the same 8 reader threads as the runs: the part of the single-notice latency that is
// the kernel's (each send that wakes a reader), not the daemon's.
void measure_floor()
{
    std::vector<int> out, in;
    loopback_pairs(kFloorClients, out, in);
    for (int fd : out) {
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    std::atomic<int64_t> sentAt{0};
    std::atomic<int> got{0};
    std::atomic<bool> stop{false};
    std::vector<std::vector<int64_t>> lat(kReaders);
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders && in.size() == (size_t)kFloorClients; ++r)
        readers.emplace_back([&, r] {
            std::vector<pollfd> pf;
            for (int c = r; c < kFloorClients; c += kReaders)
                pf.push_back(pollfd{in[(size_t)c], POLLIN, 0});
            char buf[4096];
            while (!stop.load(std::memory_order_relaxed)) {
                if (poll(pf.data(), pf.size(), 50) <= 0)
                    continue;
                for (pollfd& p : pf)
                    if ((p.revents & POLLIN) && recv(p.fd, buf, sizeof buf, MSG_DONTWAIT) > 0) {
                        lat[(size_t)r].push_back(now_ns() - sentAt.load(std::memory_order_acquire));
                        got.fetch_add(1, std::memory_order_release);
                    }
            }
        });
    if (readers.size() == (size_t)kReaders) {
        static const char kLine[] = "M/E-1@Key1@Level@Clip#50.00\r\n";
        std::vector<double> first, spread;
        for (int k = 0; k < kSingleRepeats; ++k) {
            std::this_thread::sleep_for(std::chrono::microseconds(gVdUs));
            for (auto& l : lat)
                l.clear();
            got = 0;
            sentAt.store(now_ns(), std::memory_order_release);
            for (int fd : out)
                if (send(fd, kLine, sizeof kLine - 1, MSG_NOSIGNAL) <= 0)
                    break;
            auto giveUp = Clock::now() + std::chrono::milliseconds(500);
            while (got.load(std::memory_order_acquire) < kFloorClients && Clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            std::vector<int64_t> all;
            for (auto& l : lat)
                all.insert(all.end(), l.begin(), l.end());
            if (all.size() != (size_t)kFloorClients)
                continue;
            std::sort(all.begin(), all.end());
            first.push_back((double)all.front() / 1e6);
            spread.push_back((double)(all.back() - all.front()) / 1e6);
            for (int64_t v : all)
                gFloorMs.push_back((double)v / 1e6);
        }
        auto median = [](std::vector<double> v) {
            if (v.empty())
                return -1.0;
            std::nth_element(v.begin(), v.begin() + (long)v.size() / 2, v.end());
            return v[v.size() / 2];
        };
        printf("tally_fanout floor of this machine: one line written to %d loopback clients by one "
               "thread, %d times: p50 %.2f ms over %zu lines; first client's line p50 %.2f ms, the "
               "last client's p50 %.2f ms after the first\n",
               kFloorClients, kSingleRepeats, median(gFloorMs), gFloorMs.size(), median(first),
               median(spread));
    }
    stop = true;
    for (auto& t : readers)
        t.join();
    for (int fd : in)
        close(fd);
    for (int fd : out)
        close(fd);
}

// ---- the real program's run ----
// utime + stime of a process in seconds; its resident memory in KB.
double proc_cpu_s(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    size_t at = all.rfind(')');
    if (at == std::string::npos)
        return 0;
    std::istringstream in(all.substr(at + 2));
    std::string field;
    double ut = 0, st = 0;
    for (int i = 3; i <= 15 && in >> field; ++i) {
        if (i == 14)
            ut = atof(field.c_str());
        if (i == 15)
            st = atof(field.c_str());
    }
    return (ut + st) / (double)sysconf(_SC_CLK_TCK);
}
long proc_status_kb(pid_t pid, const char* key)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    size_t n = strlen(key);
    while (std::getline(f, line))
        if (line.compare(0, n, key) == 0)
            return atol(line.c_str() + n);
    return -1;
}
long proc_rss_kb(pid_t pid) { return proc_status_kb(pid, "VmRSS:"); }
// The anonymous resident memory of a process by where it lies: the heap (brk), the program's
// own zero-filled data (its mirrors among it) and the other anonymous mappings (large blocks,
// further malloc arenas, stacks).
struct AnonParts {
    long heap = 0, bss = 0, other = 0;
};
AnonParts proc_anon_parts(pid_t pid)
{
    AnonParts a;
    std::ifstream f("/proc/" + std::to_string(pid) + "/smaps");
    std::string line, name, lastFile;
    long* into = nullptr;
    while (std::getline(f, line)) {
        unsigned long lo, hi;
        char perms[8];
        int used = 0;
        if (sscanf(line.c_str(), "%lx-%lx %7s %*s %*s %*s%n", &lo, &hi, perms, &used) == 3 &&
            line.find(':') != std::string::npos && line.find(' ') < line.find(':')) {
            name = line.substr((size_t)used);
            name.erase(0, name.find_first_not_of(' '));
            if (name == "[heap]")
                into = &a.heap;
            else if (name.empty())
                // A nameless mapping right after the program's file is its zero-filled data.
                into = lastFile.find("Tessind") != std::string::npos ? &a.bss : &a.other;
            else if (name[0] == '[')
                into = &a.other;
            else
                into = nullptr;
            lastFile = name;
            continue;
        }
        long kb = 0;
        if (into && sscanf(line.c_str(), "Anonymous: %ld kB", &kb) == 1)
            *into += kb;
    }
    return a;
}
// The process's time on a processor in seconds, to the nanosecond where the kernel keeps
// schedstat (the tick counts of stat are 10 ms steps: too coarse for a quiet daemon).
double proc_sched_s(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
    unsigned long long ns = 0;
    if (f >> ns)
        return (double)ns / 1e9;
    return proc_cpu_s(pid);
}

void reset_items()
{
    for (size_t i = 0; i < (size_t)gItems * gMaxSeq; ++i)
        gSentNs[i].store(0, std::memory_order_relaxed);
    for (int i = 0; i < gItems; ++i) {
        gItemSeq[i].store(0);
        gDelivered[i].store(gClients);
    }
    gStop = false;
    gPhase = 0;
    gInWindow = false;
}


// ---- the overload run ----
// A burst of gOverloadMs in which every item changes once every gOverloadEvery VDs (more lines a
// second than a client can take when it reads slowly); most clients read at once, kSlowed read
// at half the offered byte rate, one never reads. After the burst nothing changes while the
// readers go on at their rates until each reader still served has every line the burst offered
// it (or kOverloadDrainMs more have passed). The daemon (as its own program) and the least server take
// the same run in the same bench run: what each delivers to the readers that keep up, which
// clients it drops and when, whether the slowed ones catch up, what the backlog costs it in
// memory, and the longest wait between two arrivals at each reader (over kGapFailMs at a reader
// that keeps up fails the bench: the loop stood still for all of them, not for the slow reader
// alone).
constexpr int kSlowed = 4, kStopped = 1;
int gOverloadMs = 4000;
constexpr int kOverloadDrainMs = 40000;
int gOverloadEvery = 4;
double gOverloadLineBytes = 64;  // the mean line, from the least server's lines of every item

struct OverloadFigures {
    bool have = false;
    double offeredPerS = 0;          // lines a second offered to each client
    double fastPerS = 0, fastMin = 0;  // delivered to each reader that keeps up (mean, least)
    double slowedPerS = 0;           // delivered to each slowed reader while it was served
    int caughtUp[2] = {0, 0};        // readers that keep up, slowed: with every line offered
    double slowedCaughtUpAt = 0;     // the last slowed one to catch up, s after the burst
    int dropped[3] = {0, 0, 0};      // fast, slowed, stopped
    double droppedAt[3] = {0, 0, 0};  // the first drop of each kind, s into the run
    long queuedPeakKb = 0;           // the daemon's anonymous memory over its start, or the
                                     // least server's unsent bytes, at their peak
    double worstFastGapMs = 0, worstFastGapAt = 0;
    double cpuPerLineUs = 0;
};
OverloadFigures gOverFig[2];  // [0] the daemon as its own program, [1] the least server

// The least server's unsent bytes over all its clients (for the overload run's memory figure).
std::atomic<long long>* gMiniQueued = nullptr;

struct OverloadReader {
    int fd = -1;
    int role = 0;  // 0 keeps up, 1 slowed, 2 stopped
    uint64_t bytes = 0;
    std::atomic<uint64_t> lines{0};
    double allowance = 0;   // slowed: bytes it may still read
    int64_t lastNs = 0;     // arrival of the last bytes read
    double maxGapMs = 0, maxGapAt = 0;
    std::atomic<double> closedAt{-1};  // s into the run when the server dropped it
    std::atomic<double> allAt{-1};     // s into the run when it had every line offered
    std::atomic<uint64_t> want{0};     // the lines offered to it (set once the burst is over)
};

// Reads a group of clients until gStop: those that keep up take what is there, the slowed take
// at most their allowance (half the offered bytes a second), the stopped one is never read. An
// arrival's time is the kernel's stamp of the bytes (the last segment of a read).
void overload_reader(std::vector<OverloadReader*> mine, int64_t t0Ns, double slowBytesPerS)
{
    std::vector<char> buf(1 << 16);
    int64_t lastTick = now_ns();
    while (!gStop.load(std::memory_order_relaxed)) {
        std::vector<pollfd> pf;
        std::vector<OverloadReader*> who;
        const int64_t tick = now_ns();
        const double dt = (double)(tick - lastTick) / 1e9;
        lastTick = tick;
        for (OverloadReader* r : mine) {
            if (r->role == 1)
                r->allowance = std::min(r->allowance + slowBytesPerS * dt, slowBytesPerS * 0.1);
            if (r->closedAt >= 0 || r->role == 2 || (r->role == 1 && r->allowance < 1024))
                continue;
            pf.push_back(pollfd{r->fd, POLLIN, 0});
            who.push_back(r);
        }
        if (pf.empty() || poll(pf.data(), pf.size(), 5) <= 0) {
            if (pf.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        for (size_t k = 0; k < pf.size(); ++k) {
            if (!(pf[k].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            OverloadReader* r = who[k];
            const size_t most = r->role == 1 ? std::min(buf.size(), (size_t)r->allowance) : buf.size();
            int64_t ago = 0;
            const ssize_t n = recv_stamped(r->fd, buf.data(), most, &ago);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                r->closedAt = (double)(now_ns() - t0Ns) / 1e9;
                continue;
            }
            if (n < 0)
                continue;
            const int64_t at = now_ns() - ago;
            const double gap = (double)(at - std::max(r->lastNs, t0Ns)) / 1e6;
            if (gap > r->maxGapMs) {
                r->maxGapMs = gap;
                r->maxGapAt = (double)(std::max(r->lastNs, t0Ns) - t0Ns) / 1e9;
            }
            r->lastNs = at;
            r->bytes += (uint64_t)n;
            const uint64_t lines = r->lines.load(std::memory_order_relaxed) +
                                   (uint64_t)std::count(buf.data(), buf.data() + n, '\n');
            r->lines.store(lines, std::memory_order_relaxed);
            const uint64_t want = r->want.load(std::memory_order_acquire);
            if (want && lines >= want && r->allAt.load(std::memory_order_relaxed) < 0)
                r->allAt.store((double)(now_ns() - t0Ns) / 1e9, std::memory_order_relaxed);
            if (r->role == 1)
                r->allowance -= (double)n;
        }
    }
}

// The overload run on a server whose clients have subscribed every item; `pid` is the daemon's
// (the least server runs in this process: -1). false when a link went or a reader that keeps up
// waited too long.
bool overload_phase(PanelDriver& drv, const std::vector<int>& clients, pid_t pid)
{
    const int who = pid > 0 ? 0 : 1;
    std::vector<OverloadReader> rd(clients.size());
    for (size_t c = 0; c < clients.size(); ++c) {
        rd[c].fd = clients[c];
        rd[c].role = c + kStopped >= clients.size() ? 2 : c + kStopped + kSlowed >= clients.size() ? 1 : 0;
        stamp_arrivals(clients[c]);
    }
    // The offered rate: every item once every gOverloadEvery VDs, a line each for every client.
    const double vdS = gVdUs / 1e6;
    const double offeredPerS = (double)gItems / (gOverloadEvery * vdS);
    const double lineBytes = gOverloadLineBytes;
    const double slowBytesPerS = 0.5 * offeredPerS * lineBytes;
    const int64_t t0 = now_ns();
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
        std::vector<OverloadReader*> mine;
        for (size_t c = (size_t)r; c < rd.size(); c += kReaders)
            mine.push_back(&rd[c]);
        readers.emplace_back(overload_reader, mine, t0, slowBytesPerS);
    }
    const long anon0 = pid > 0 ? proc_status_kb(pid, "RssAnon:") : 0;
    const double cpu0 = pid > 0 ? proc_sched_s(pid) : 0;
    long peakKb = 0;
    const auto period = std::chrono::microseconds(gVdUs);
    const auto start = Clock::now();
    auto vd = start, nextSample = start;
    const uint64_t n0 = drv.notices;
    std::vector<int> slice;
    bool ok = true;
    auto sample = [&] {
        if (Clock::now() < nextSample)
            return;
        const long kb = pid > 0 ? proc_status_kb(pid, "RssAnon:") - anon0
                                : (long)(gMiniQueued ? gMiniQueued->load() >> 10 : 0);
        peakKb = std::max(peakKb, kb);
        nextSample += std::chrono::milliseconds(100);
    };
    for (int k = 0; ok && Clock::now() - start < std::chrono::milliseconds(gOverloadMs); ++k) {
        // The tick opens the period; this VD's share of the items follows in 1 ms slices.
        std::this_thread::sleep_until(vd);
        ok = drv.tick();
        const int slices = std::max(1, gVdUs / 1000);
        const int part = k % gOverloadEvery;
        const int lo = gItems * part / gOverloadEvery, hi = gItems * (part + 1) / gOverloadEvery;
        for (int s = 0; s < slices && ok; ++s) {
            std::this_thread::sleep_until(vd + period * s / slices);
            slice.clear();
            for (int i = lo + (hi - lo) * s / slices; i < lo + (hi - lo) * (s + 1) / slices; ++i)
                slice.push_back(i);
            ok = drv.notices_for(slice, false) && drv.pump();
        }
        sample();
        vd += period;
        if (vd < Clock::now() - period)
            vd = Clock::now();
    }
    const double secs = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = pid > 0 ? proc_sched_s(pid) - cpu0 : 0;
    const uint64_t offered = drv.notices - n0;
    std::vector<uint64_t> inBurst(rd.size());
    for (size_t c = 0; c < rd.size(); ++c) {
        inBurst[c] = rd[c].lines.load(std::memory_order_relaxed);
        rd[c].want.store(offered, std::memory_order_release);
        if (inBurst[c] >= offered)
            rd[c].allAt = secs;
    }
    // The burst is over: the panel goes on ticking with nothing changed while the readers take
    // what is left for them.
    const auto drainEnd = Clock::now() + std::chrono::milliseconds(kOverloadDrainMs);
    while (ok && Clock::now() < drainEnd) {
        bool waiting = false;
        for (const OverloadReader& r : rd)
            waiting = waiting || (r.role != 2 && r.closedAt < 0 && r.allAt < 0);
        if (!waiting)
            break;
        std::this_thread::sleep_until(vd);
        ok = drv.tick() && drv.pump();
        sample();
        vd += period;
        if (vd < Clock::now() - period)
            vd = Clock::now();
    }
    gStop = true;
    for (auto& t : readers)
        t.join();
    gStop = false;
    // A client that never reads sees its end only behind the bytes it left: read them now.
    for (OverloadReader& r : rd) {
        if (r.role != 2)
            continue;
        std::vector<char> buf(1 << 16);
        for (auto until = Clock::now() + std::chrono::seconds(3); Clock::now() < until;) {
            const ssize_t n = recv(r.fd, buf.data(), buf.size(), MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                r.closedAt = secs;
                break;
            }
            if (n < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    OverloadFigures& f = gOverFig[who];
    f = OverloadFigures();
    f.have = true;
    f.offeredPerS = (double)offered / secs;
    f.queuedPeakKb = peakKb;
    f.fastMin = -1;
    uint64_t allLines = 0;
    int fast = 0;
    double slowedSum = 0;
    int slowed = 0;
    std::string gaps;
    for (size_t c = 0; c < rd.size(); ++c) {
        const OverloadReader& r = rd[c];
        allLines += inBurst[c];
        const double served = r.closedAt >= 0 ? r.closedAt.load() : secs;
        if (r.closedAt >= 0) {
            if (!f.dropped[r.role] || r.closedAt < f.droppedAt[r.role])
                f.droppedAt[r.role] = r.closedAt;
            ++f.dropped[r.role];
        }
        if (r.role != 2 && r.allAt >= 0 && r.closedAt < 0) {
            ++f.caughtUp[r.role];
            if (r.role == 1)
                f.slowedCaughtUpAt = std::max(f.slowedCaughtUpAt, r.allAt - secs);
        }
        if (r.role == 0) {
            const double perS = (double)inBurst[c] / std::min(served, secs);
            f.fastPerS += perS;
            f.fastMin = f.fastMin < 0 ? perS : std::min(f.fastMin, perS);
            ++fast;
            if (r.maxGapMs > f.worstFastGapMs) {
                f.worstFastGapMs = r.maxGapMs;
                f.worstFastGapAt = r.maxGapAt;
            }
        } else if (r.role == 1) {
            slowedSum += served > 0 ? (double)inBurst[c] / std::min(served, secs) : 0;
            ++slowed;
        }
        if (r.role != 2) {
            char b[48];
            snprintf(b, sizeof b, " %s%zu:%.0f", r.role == 0 ? "fast" : "slowed", c, r.maxGapMs);
            gaps += b;
        }
    }
    f.fastPerS = fast ? f.fastPerS / fast : 0;
    f.slowedPerS = slowed ? slowedSum / slowed : 0;
    f.cpuPerLineUs = allLines && pid > 0 ? 1e6 * cpu / (double)allLines : 0;
    printf("tally_fanout overload (%s): every item (%d) x %d clients, each item once every %d VDs "
           "(%.0f lines/s offered to each client, %.0f bytes a line), VD %.1f ms, a burst of %.1f s: "
           "%d keep up, %d read at half the offered bytes, %d never reads\n",
           who == 0 ? (std::string(gProgram) + " as its own process").c_str() : "the least server",
           gItems, (int)clients.size(), gOverloadEvery, f.offeredPerS, lineBytes, gVdUs / 1000.0,
           secs, fast, slowed, kStopped);
    printf("  delivered to each reader that keeps up %.0f lines/s (%.1f%% of offered; the least %.0f), "
           "to each slowed one %.0f lines/s until it was dropped or the run ended\n",
           f.fastPerS, 100.0 * f.fastPerS / f.offeredPerS, f.fastMin, f.slowedPerS);
    printf("  after the burst, with every line offered (%llu a client): %d of %d that keep up, %d of "
           "%d slowed ones",
           (unsigned long long)offered, f.caughtUp[0], fast, f.caughtUp[1], slowed);
    if (f.caughtUp[1])
        printf(" (the last %.1f s after the burst)", f.slowedCaughtUpAt);
    printf("\n");
    if (pid > 0)
        printf("  daemon CPU %.3f us a delivered line, %.0f%% of a core\n", f.cpuPerLineUs, 100.0 * cpu / secs);
    const char* kRole[3] = {"keeping up", "slowed", "stopped"};
    printf("  clients dropped (seen when the reader reached the end of its stream; one that never "
           "reads, at the run's end):");
    for (int r = 0; r < 3; ++r)
        if (f.dropped[r])
            printf(" %d %s (the first at %.2f s)", f.dropped[r], kRole[r], f.droppedAt[r]);
    printf("%s\n", f.dropped[0] + f.dropped[1] + f.dropped[2] ? "" : " none");
    printf("  queued memory at its peak: %ld KB (%s)\n", peakKb,
           pid > 0 ? "the daemon's anonymous resident memory over its start" : "the unsent bytes of its clients");
    printf("  longest wait between two arrivals at each reader, ms:%s\n", gaps.c_str());
    if (f.worstFastGapMs > kGapFailMs) {
        printf("  FAIL a reader that keeps up waited %.0f ms (from %.2f s): over %.0f ms\n",
               f.worstFastGapMs, f.worstFastGapAt, kGapFailMs);
        ok = false;
    }
    return ok;
}

}  // namespace

namespace {
// One run: the daemon in this process (its library on a thread) or the real program. A scale
// run (the real program) has only the closed run, then the daemon's cost while nothing changes.
int run(TestRoot& root, bool process, bool scale = false)
{
    reset_items();
    int panelListen = bench_listen(9801);
    if (panelListen < 0) {
        fprintf(stderr, "tally_fanout: port 9801 is taken, nothing measured\n");
        return 1;
    }
    std::thread daemon;
    Proc program;
    if (process)
        program = Proc(root.path(), gProgram, {"127.0.0.1"});
    else if (gMinimal)
        daemon = std::thread([] {
            // Under the overload its clients' backlog is bounded as the daemon's hard bound is.
            static std::atomic<long long> queued{0};
            gMiniQueued = &queued;
            minipub_serve(gMiniLines, &queued, gOverload ? (size_t)CLIENT_SENDQ_HARD_BYTES : 0);
        });
    else
        daemon = std::thread([] {
            static char a0[] = "Tessind", a1[] = "127.0.0.1";
            char* argv[] = {a0, a1, nullptr};
            Tessind_Main(2, argv);
        });
    auto stop_daemon = [&] {
        int e = bench_dial(9999, 50);
        if (e >= 0)
            close(e);
        if (process) {
            if (!program.waitExit(5000))
                program.stop();
            // The other build leaves its Common Area as Tessind does; Proc takes away only
            // Tessind's.
            if (gProgram == gBase)
                RemoveCommonArea(std::string(PANEL_BIN_DIR) + "/" + gProgram);
        } else {
            daemon.join();
            if (gMinimal)
                return;
            // The daemon leaves its Common Area in the system, as on the board.
            char kp[4096];
            if (commonarea_key_path("Tessind", kp, sizeof kp) == 0 && kp[0])
                RemoveCommonArea(kp);
        }
    };
    auto fail = [&](const char* why) {
        fprintf(stderr, "tally_fanout: %s\n", why);
        stop_daemon();
        return 1;
    };

    PanelDriver drv;
    pollfd lp{panelListen, POLLIN, 0};
    if (poll(&lp, 1, 5000) != 1)
        return fail("the daemon did not open the panel link");
    drv.panel = accept(panelListen, nullptr, nullptr);
    close(panelListen);
    drv.proc = bench_dial(9800, 250);
    if (drv.panel < 0 || drv.proc < 0)
        return fail("links did not come up");
    int one = 1;
    // Both links without Nagle: a notice written alone must not wait for the daemon's ack.
    setsockopt(drv.panel, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    setsockopt(drv.proc, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // A panel holds little unsent: keep what waits on our side of the link small.
    int sndbuf = 16384;
    setsockopt(drv.panel, SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof sndbuf);
    drv.pdrain.fd = drv.panel;
    drv.qdrain.fd = drv.proc;
    // Both links up: the daemon opens its queues after a pass; give it a few ticks.
    for (int i = 0; i < 10; ++i) {
        drv.tick();
        drv.pump();
        std::this_thread::sleep_for(std::chrono::microseconds(gVdUs));
    }

    const long rss0 = process ? proc_rss_kb(program.pid()) : 0;
    const long anon0 = process ? proc_status_kb(program.pid(), "RssAnon:") : 0;
    const AnonParts parts0 = process ? proc_anon_parts(program.pid()) : AnonParts{};
    // Subscriptions: every client adds every item.
    std::vector<int> clients;
    for (int c = 0; c < gClients; ++c) {
        int fd = bench_dial(10001, 250);
        if (fd < 0)
            return fail("a text client could not connect");
        stamp_arrivals(fd);
        clients.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto setupStart = Clock::now();
    const double setupCpu0 = process ? proc_sched_s(program.pid()) : 0;
    std::string adds;
    for (int i = 1; i <= gItems; ++i)
        adds += "add " + gSwr.paths[(size_t)i - 1] + "\n";
    for (int fd : clients)
        if (!write_all(fd, (const uint8_t*)adds.data(), adds.size()))
            return fail("a client's adds were refused");

    constexpr int kPhases = 11;  // set-up, then each run and the gap after it
    std::vector<std::vector<ReaderStats>> stats(kReaders, std::vector<ReaderStats>(kPhases));
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
        std::vector<int> mine;
        for (int c = r; c < gClients; c += kReaders)
            mine.push_back(clients[(size_t)c]);
        readers.emplace_back(reader, mine, stats[(size_t)r].data());
    }

    // The reads of the adds go nowhere (the switchers report closed): the subscriptions are
    // complete once every client has the last item's new value, the last add of each.
    bool linked = true;
    bool subscribed = false;
    std::vector<int> lastItem{gItems - 1};
    while (linked && !subscribed && Clock::now() - setupStart < std::chrono::seconds(15)) {
        if (gItemSeq[(size_t)gItems - 1].load() > 0 &&
            gDelivered[(size_t)gItems - 1].load() >= gClients)
            subscribed = true;
        else
            linked = drv.notices_for(lastItem, true);
        std::this_thread::sleep_for(std::chrono::microseconds(gVdUs));
        linked = linked && drv.pump();
    }
    double setupS = std::chrono::duration<double>(Clock::now() - setupStart).count();
    if (!subscribed) {
        gStop = true;
        for (auto& t : readers)
            t.join();
        for (int fd : clients)
            close(fd);
        return fail(linked ? "subscriptions incomplete"
                           : "the daemon closed a link (another program on the ports?)");
    }
    const long rss1 = process ? proc_rss_kb(program.pid()) : 0;
    const long anon1 = process ? proc_status_kb(program.pid(), "RssAnon:") : 0;
    const AnonParts parts1 = process ? proc_anon_parts(program.pid()) : AnonParts{};
    const double setupCpu = process ? proc_sched_s(program.pid()) - setupCpu0 : 0;
    if (scale) {
        printf("tally_fanout scale: %d items x %d client%s (%s), VD every %.1f ms\n", gItems,
               gClients, gClients == 1 ? "" : "s",
               gMinimal ? "the least server" : (std::string(gProgram) + " as its own process").c_str(),
               gVdUs / 1000.0);
        if (process)
            printf("  set-up: %d subscriptions in %.3f s, daemon CPU %.2f us per subscription, "
                   "%.2f us per block; %.1f bytes a subscription in all (the daemon's anonymous "
                   "memory), %.1f of them heap, %.1f the program's zero-filled data (the mirrors' "
                   "pages the adds touch), %.1f other mappings\n",
                   gItems * gClients, setupS, 1e6 * setupCpu / (gItems * gClients),
                   1e6 * setupCpu / gItems,
                   1024.0 * (anon1 - anon0) / ((double)gItems * gClients),
                   1024.0 * (parts1.heap - parts0.heap) / ((double)gItems * gClients),
                   1024.0 * (parts1.bss - parts0.bss) / ((double)gItems * gClients),
                   1024.0 * (parts1.other - parts0.other) / ((double)gItems * gClients));
    } else if (process) {
        printf("tally_fanout (%s as its own process): %d switcher items x %d text clients on "
               "loopback, VD every %.1f ms\n", gProgram, gItems, gClients, gVdUs / 1000.0);
        const size_t mirrorsKb = (sizeof QlxBuf + sizeof FxuBuf) / 1024;
        printf("  set-up: %d subscriptions in %.2f s; resident %ld KB before, %ld KB after: %.2f KB "
               "per subscribed item (%d items), mirrors %zu KB\n",
               gItems * gClients, setupS, rss0, rss1, (double)(rss1 - rss0) / gItems, gItems,
               mirrorsKb);
        // The shared libraries' and the program's own file pages count in the resident size;
        // what the daemon itself holds is its anonymous part.
        printf("          of it the daemon's own (anonymous) memory %ld KB before, %ld KB after; "
               "the goal 2 x mirrors + 1 KB an item is %zu KB\n",
               anon0, anon1, 2 * mirrorsKb + (size_t)gItems);
        printf("          by where it lies, before -> after: heap %ld -> %ld KB, the program's "
               "zero-filled data (mirrors, client buffers) %ld -> %ld KB, other %ld -> %ld KB; %.1f bytes a "
               "subscription in all, %.1f of them heap\n",
               parts0.heap, parts1.heap, parts0.bss, parts1.bss, parts0.other, parts1.other,
               1024.0 * (anon1 - anon0) / ((double)gItems * gClients),
               1024.0 * (parts1.heap - parts0.heap) / ((double)gItems * gClients));
    } else if (gMinimal) {
        printf("tally_fanout, the least server (bench/minipub: one epoll thread, every changed line "
               "preformatted, one write a client a tick): %d switcher items x %d text clients on "
               "loopback, VD every %.1f ms\n", gItems, gClients, gVdUs / 1000.0);
        printf("  set-up: %d clients connected in %.2f s\n", gClients, setupS);
    } else {
        printf("tally_fanout (daemon in this process): %d switcher items x %d text clients on "
               "loopback, VD every %.1f ms\n", gItems, gClients, gVdUs / 1000.0);
        printf("  set-up: %d subscriptions in %.2f s\n", gItems * gClients, setupS);
    }

    bool ok = true;
    // The closed run first: the open one leaves the daemon with a backlog. Between them the
    // single notices, on a quiet daemon.
    enum Kind { kClosed, kTen, kSingleTick, kSingleBetween, kOpen };
    const Kind kinds[] = {kClosed, kTen, kSingleTick, kSingleBetween, kOpen};
    const char* names[] = {"closed", "ten", "single", "single", "open"};
    // The least server has no open run; a scale run has the closed one, and the run of a few
    // changes where asked.
    const int runs = gOverload ? 0 : scale ? (gScaleTen ? 2 : 1) : gMinimal ? 4 : 5;
    int tenCursor = 0;
    clockid_t daemonClock;
    bool haveClock = !process && pthread_getcpuclockid(daemon.native_handle(), &daemonClock) == 0;
    auto cpu_s = [&] {
        if (process)
            return proc_sched_s(program.pid());
        timespec ts{};
        if (haveClock)
            clock_gettime(daemonClock, &ts);
        return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
    };
    const auto period = std::chrono::microseconds(gVdUs);
    std::vector<int> all(gItems), slice, ready, single(1);
    for (int i = 0; i < gItems; ++i)
        all[(size_t)i] = i;
    unsigned rnd = 12345;
    for (int phase = 0; phase < runs && ok; ++phase) {
        const Kind kind = kinds[phase];
        gPhase.store(1 + 2 * phase, std::memory_order_release);
        uint64_t n0 = drv.notices;
        SendCounter sends;
        if (process && kind != kSingleTick && kind != kSingleBetween)
            sends.start(program.pid());
        double cpu0 = cpu_s();
        // The daemon in this process: what held its lines, counted by the daemon itself.
        const bool ownDaemon = !process && !gMinimal;
        const SendHeldLines held0 = ownDaemon ? sendq_held_lines() : SendHeldLines{};
        gInWindow = true;
        auto start = Clock::now();
        auto vd = start;
        int repeats = 0;
        std::vector<double> firstUs, spreadUs;
        auto running = [&] {
            if (kind == kSingleTick || kind == kSingleBetween)
                return repeats < kSingleRepeats;
            return Clock::now() - start <
                   std::chrono::milliseconds(kind == kOpen  ? kOpenMs
                                             : kind == kTen ? kTenMs
                                             : scale        ? kScaleClosedMs
                                                            : kClosedMs);
        };
        while (ok && running()) {
            if (kind == kOpen) {
                // Every item changes once a VD, one slice of them a millisecond; the tick
                // opens the period.
                std::this_thread::sleep_until(vd);
                ok = drv.tick();
                const int slices = std::max(1, gVdUs / 1000);
                for (int k = 0; k < slices && ok; ++k) {
                    std::this_thread::sleep_until(vd + period * k / slices);
                    slice.assign(all.begin() + gItems * k / slices,
                                 all.begin() + gItems * (k + 1) / slices);
                    ok = drv.notices_for(slice, false) && drv.pump();
                }
            } else if (kind == kClosed) {
                // An item changes again as soon as every client has had its last value: the
                // notices go out together just before the tick.
                std::this_thread::sleep_until(vd);
                ready.clear();
                for (int i = 0; i < gItems; ++i)
                    if (gDelivered[(size_t)i].load(std::memory_order_acquire) >= gClients)
                        ready.push_back(i);
                ok = drv.notices_for(ready, true) && drv.pump();
            } else if (kind == kTen) {
                // A few items change a VD (the next ones round the list whose last value every
                // client has), the notices just before the tick.
                std::this_thread::sleep_until(vd);
                ready.clear();
                for (int k = 0; k < gItems && (int)ready.size() < kTenChanges; ++k) {
                    const int i = (tenCursor + k) % gItems;
                    if (gDelivered[(size_t)i].load(std::memory_order_acquire) >= gClients)
                        ready.push_back(i);
                }
                tenCursor = (tenCursor + kTenChanges) % gItems;
                ok = drv.notices_for(ready, true) && drv.pump();
            } else {
                // One item changes: with the tick right behind its notice (what the daemon
                // adds), or at a random moment of the period (the wait for the next VD too).
                // The next repeat once every client has its line.
                single[0] = (repeats * 37) % gItems;
                std::this_thread::sleep_until(vd);
                gFirstNs = 0;
                gLastNs = 0;
                if (kind == kSingleTick) {
                    ok = drv.notices_for(single, true);
                } else {
                    ok = drv.tick();
                    rnd = rnd * 1103515245u + 12345u;
                    std::this_thread::sleep_until(vd + period * (int)(rnd >> 16 & 1023) / 1024);
                    ok = ok && drv.notices_for(single, false);
                }
                auto giveUp = Clock::now() + std::chrono::milliseconds(500);
                while (ok && gDelivered[(size_t)single[0]].load(std::memory_order_acquire) < gClients &&
                       Clock::now() < giveUp) {
                    ok = drv.pump();
                    if (kind == kSingleBetween && Clock::now() >= vd + period) {
                        vd += period;
                        ok = ok && drv.tick();
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
                int64_t sent = gSentNs[(size_t)single[0] * gMaxSeq +
                                       (size_t)gItemSeq[(size_t)single[0]].load()].load();
                if (gDelivered[(size_t)single[0]].load() >= gClients && gFirstNs.load() > 0) {
                    firstUs.push_back((double)(gFirstNs.load() - sent) / 1000.0);
                    spreadUs.push_back((double)(gLastNs.load() - gFirstNs.load()) / 1000.0);
                }
                ++repeats;
            }
            vd += period;
            // A daemon that held the writer back: the next period starts now.
            if (vd < Clock::now() - period)
                vd = Clock::now();
        }
        double secs = std::chrono::duration<double>(Clock::now() - start).count();
        double cpu = cpu_s() - cpu0;
        gInWindow = false;
        long sendCalls = sends.stop();
        uint64_t in = drv.notices - n0;
        // Ticks go on for a moment so that the last passes run.
        auto drainEnd = Clock::now() + std::chrono::milliseconds(kDrainMs);
        while (ok && Clock::now() < drainEnd) {
            ok = drv.tick() && drv.pump();
            std::this_thread::sleep_for(period);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        gPhase.store(2 + 2 * phase, std::memory_order_release);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::vector<uint64_t> hist(kBuckets + 1);
        uint64_t lines = 0, window = 0, bad = 0, late = 0;
        int64_t maxGapNs = 0;
        for (auto& per : stats) {
            const ReaderStats& s = per[(size_t)(1 + 2 * phase)];
            maxGapNs = std::max(maxGapNs, s.maxGapNs);
            for (size_t b = 0; b < hist.size(); ++b)
                hist[b] += s.hist[b];
            lines += s.lines;
            window += s.inWindow;
            bad += s.bad;
            late += s.late;
        }
        if (kind == kSingleTick || kind == kSingleBetween) {
            printf("  %-6s one item x %d clients, %d times, its notice %s: notice-to-line latency "
                   "p50 %.2f ms, p99 %.2f ms over %llu lines\n",
                   names[phase], gClients, repeats,
                   kind == kSingleTick ? "just before the tick"
                                       : "at a random moment of the VD",
                   percentile_ms(hist, lines, 0.50), percentile_ms(hist, lines, 0.99),
                   (unsigned long long)lines);
            auto median = [](std::vector<double> v) {
                if (v.empty())
                    return -1.0;
                std::nth_element(v.begin(), v.begin() + (long)v.size() / 2, v.end());
                return v[v.size() / 2] / 1000.0;
            };
            printf("          first client's line p50 %.2f ms after the notice, the last "
                   "client's p50 %.2f ms after the first\n",
                   median(firstUs), median(spreadUs));
        } else {
            printf("  %-6s (%.1f s): notices in %.0f/s, lines delivered %.0f/s, %.1f%% of notices x "
                   "clients, daemon %s CPU %.0f%%\n",
                   names[phase], secs, (double)in / secs, (double)window / secs,
                   in ? 100.0 * (double)lines / ((double)in * gClients) : 0.0,
                   process ? "process" : "thread", 100.0 * cpu / secs);
            printf("          notice-to-line latency p50 %.2f ms, p99 %.2f ms over %llu lines%s\n",
                   percentile_ms(hist, lines, 0.50), percentile_ms(hist, lines, 0.99),
                   (unsigned long long)lines,
                   kind == kOpen && lines * 100 < in * gClients * 99
                       ? " (backlogged: grows with the run's length)" : "");
            // Lines flow all through these runs: a long wait at a client is the server's.
            printf("          longest wait between two arrivals at a client %.0f ms%s\n",
                   (double)maxGapNs / 1e6, (double)maxGapNs / 1e6 > kGapFailMs ? " (FAIL: over 200 ms)" : "");
            if ((double)maxGapNs / 1e6 > kGapFailMs)
                gGapFailed = true;
            if (lines)
                printf("          daemon CPU %.3f us per delivered line%s", 1e6 * cpu / (double)window,
                       process ? "" : "\n");
            if (process && sendCalls >= 0)
                printf(", send calls %.4f per delivered line\n", (double)sendCalls / (double)window);
            else if (process)
                printf(", send calls not counted (no perf)\n");
        }
        if (bad || late)
            printf("          %llu lines not understood, %llu later than 2 s\n",
                   (unsigned long long)bad, (unsigned long long)late);
        // Lines that missed the pass of their notice's VD: notices written just before the tick
        // should be at every client before the next one; a notice at a random moment of the VD
        // waits for the next tick, so it is late only after two.
        uint64_t lateVd = 0;
        if (kind != kOpen) {
            const int64_t limitUs = (int64_t)gVdUs * (kind == kSingleBetween ? 2 : 1);
            for (size_t b = (size_t)(limitUs / kBucketUs); b < hist.size(); ++b)
                lateVd += hist[b];
            printf("          late lines (more than %s VD after their notice): %llu of %llu "
                   "(%.3f%%)\n",
                   kind == kSingleBetween ? "two" : "one", (unsigned long long)lateVd,
                   (unsigned long long)lines, lines ? 100.0 * (double)lateVd / (double)lines : 0.0);
        }
        if (ownDaemon) {
            // The budgets that may hold a text client's line past the pass of its VD: the
            // client's own socket (it reads slower than its lines come) and the queue bound
            // that drops such a client. The tally pass runs every VD here, and the per-VD byte
            // budget paces the panel and processor links only.
            const SendHeldLines held1 = sendq_held_lines();
            printf("          held by budgets: %llu lines waited for a client's full socket, %llu "
                   "went with clients dropped over their queue bounds (soft %d lines or %d MB for %d s, "
                   "hard %d nodes or %d MB)\n",
                   (unsigned long long)(held1.waited - held0.waited),
                   (unsigned long long)(held1.dropped - held0.dropped), CLIENT_SENDQ_SOFT_NODES,
                   CLIENT_SENDQ_SOFT_BYTES >> 20, CLIENT_SENDQ_SOFT_MS / 1000, CLIENT_SENDQ_HARD_NODES,
                   CLIENT_SENDQ_HARD_BYTES >> 20);
        }
        const int who = gMinimal ? 1 : !process ? -1 : gProgram == gBase ? 2 : 0;
        const bool every = scale && gClients == kFloorClients && gItems == (int)gSwr.paths.size();
        if (who >= 0 && (!scale || (every && kind == kClosed))) {
            Figures& f = scale ? gScaleFig[who] : gFig[who][kind];
            f.have = true;
            f.cpuPerLineUs = window ? 1e6 * cpu / (double)window : 0;
            f.p50 = percentile_ms(hist, lines, 0.50);
            f.p99 = percentile_ms(hist, lines, 0.99);
            f.linesPerS = (double)window / secs;
            f.lines = lines;
            f.late = lateVd;
        }
    }

    if (gOverload && ok) {
        // The overload's own readers take the clients over.
        gStop = true;
        for (auto& t : readers)
            t.join();
        readers.clear();
        gStop = false;
        gGapFailed = !overload_phase(drv, clients, process ? program.pid() : -1) || gGapFailed;
        ok = drv.pump();
    }
    // Nothing changes: the panel's tick alone wakes the daemon, once a VD. In rounds, each
    // beside the bare loops measured right after it (the machine's state moves between rounds):
    // the loop woken by the same tick, and the loop that also writes as often as the daemon
    // did (its analog poll's re-reads) to a peer woken to read them.
    if (scale && ok && process && !gOverload) {
        const int fds = (int)std::distance(std::filesystem::directory_iterator(
                                               "/proc/" + std::to_string(program.pid()) + "/fd"),
                                           std::filesystem::directory_iterator());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int round = 1; round <= gIdleRounds && ok; ++round) {
            const int vds = gIdleS * 1000000 / gVdUs;
            SendCounter sends;
            sends.start(program.pid());
            double cpu0 = cpu_s();
            auto at = Clock::now();
            auto start = at;
            for (int i = 0; i < vds && ok; ++i) {
                at += period;
                std::this_thread::sleep_until(at);
                ok = drv.tick() && drv.pump();
            }
            double secs = std::chrono::duration<double>(Clock::now() - start).count();
            double cpu = cpu_s() - cpu0;
            const long sent = sends.stop();
            const double perVd = sent >= 0 ? (double)sent / vds : -1;
            const double us = 1e6 * cpu / vds;
            printf("  idle, round %d (load %s): %d VDs over %.1f s with nothing changing: daemon "
                   "CPU %.2f us per VD, %.3f%% of a core",
                   round, load_average().c_str(), vds, secs, us, 100.0 * cpu / secs);
            if (perVd >= 0)
                printf(", %.2f writes a VD", perVd);
            printf("\n");
            const double floorUs = measure_wake_floor(fds, gIdleS, gVdUs);
            const double writingUs = perVd > 0 ? measure_wake_floor(fds, gIdleS, gVdUs, perVd) : -1;
            printf("          this machine's floor: one wake-up in select() over %d idle loopback "
                   "sockets and the tick's recv: %.2f us CPU (the daemon %.2fx)",
                   fds, floorUs, floorUs > 0 ? us / floorUs : 0.0);
            if (writingUs > 0)
                printf("; writing as often: %.2f us (the daemon %.2fx)", writingUs, us / writingUs);
            else if (perVd == 0)
                printf("; the daemon wrote nothing, so the floor above is also the writing one");
            printf("\n");
        }
    }
    if (process && !scale)
        printf("  resident at the end %ld KB (anonymous %ld KB), peak %ld KB\n",
               proc_rss_kb(program.pid()), proc_status_kb(program.pid(), "RssAnon:"),
               proc_status_kb(program.pid(), "VmHWM:"));
    // The readers keep the client sockets drained until the daemon has gone.
    stop_daemon();
    if (process && (!scale || gOverload)) {
        // The program writes what held its lines past their pass in its log as it ends (no
        // line: nothing did).
        // The log and its older generations (it keeps ten), oldest first.
        std::string log;
        for (int g = 9; g >= -1; --g)
            log += ReadFile(root.at("/var/log2/Tessind.log" + (g >= 0 ? "." + std::to_string(g) : std::string())));
        if (gOverload) {
            // Which clients it dropped, by which rule and how far behind.
            const size_t from = log.rfind("Tessind: started");
            for (size_t at = log.find("] closed: ", from == std::string::npos ? 0 : from);
                 at != std::string::npos; at = log.find("] closed: ", at + 1)) {
                const size_t b = log.rfind("client_fd[", at), e = log.find('\n', at);
                if (b != std::string::npos)
                    printf("  dropped: %s\n", log.substr(b, e - b).c_str());
            }
        }
        const size_t started = log.rfind("Tessind: started");
        const size_t at = started == std::string::npos
                              ? started
                              : log.find("client lines waited for a full client socket", started);
        unsigned long long waited = 0, dropped = 0;
        const size_t from = at == std::string::npos ? at : log.rfind("Tessind: [", at);
        if (from != std::string::npos)
            sscanf(log.c_str() + from, "Tessind: [%llu] client lines waited for a full client "
                                       "socket, [%llu]", &waited, &dropped);
        printf("  held by budgets over the whole run (the program's own count): %llu lines "
               "waited for a client's full socket, %llu went with clients dropped over their "
               "queue bound\n", waited, dropped);
    }
    gStop = true;
    for (auto& t : readers)
        t.join();
    for (int fd : clients)
        close(fd);
    close(drv.panel);
    close(drv.proc);
    if (!ok) {
        fprintf(stderr, "tally_fanout: the daemon closed a link during a run (another program on "
                        "the ports?); figures void\n");
        return 1;
    }
    return 0;
}
}  // namespace

namespace {
// One line of a side-by-side summary: a daemon's figures beside the least server's.
void print_beside(const char* what, const Figures& d, const Figures& m)
{
    if (!d.have || !m.have)
        return;
    printf("  %-38s CPU per line %.3f | %.3f us (%.2fx), p50 %.2f | %.2f ms, p99 %.2f | "
           "%.2f ms, late lines %llu | %llu of %llu | %llu\n",
           what, d.cpuPerLineUs, m.cpuPerLineUs,
           m.cpuPerLineUs > 0 ? d.cpuPerLineUs / m.cpuPerLineUs : 0.0, d.p50, m.p50, d.p99, m.p99,
           (unsigned long long)d.late, (unsigned long long)m.late, (unsigned long long)d.lines,
           (unsigned long long)m.lines);
}

// The texts every step of the first `items` items shows, `seqs` steps each.
std::unique_ptr<std::atomic<uint64_t>[]> shown_table(int items, int seqs)
{
    std::unique_ptr<std::atomic<uint64_t>[]> t(new std::atomic<uint64_t>[(size_t)items * seqs]);
    for (int n = 1; n <= items; ++n)
        for (int v = 1; v < seqs; ++v)
            t[(size_t)(n - 1) * seqs + (size_t)v].store(swr_seq_hash(n, v));
    return t;
}

// The least server's lines of the first `items` items, for their first `steps` steps.
MiniPubLines mini_lines(int items, int steps)
{
    MiniPubLines m;
    for (int n = 1; n <= items; ++n) {
        std::vector<uint8_t> z = swr_notice(n, 0);
        m.notices.emplace_back((const char*)z.data(), z.size() - 2);
        m.first.push_back((uint32_t)m.raw.size());
        std::vector<uint16_t> vals;
        for (int k = 1; k < steps; ++k)
            vals.push_back(swr_seq_value(n, k));
        std::sort(vals.begin(), vals.end());
        vals.erase(std::unique(vals.begin(), vals.end()), vals.end());
        for (uint16_t v : vals) {
            m.raw.push_back(v);
            m.at.push_back((uint32_t)m.text.size());
            m.text += gSwr.paths[(size_t)n - 1] + "#" + swr_shown_text(n, v) + "\r\n";
        }
    }
    m.first.push_back((uint32_t)m.raw.size());
    m.at.push_back((uint32_t)m.text.size());
    return m;
}
}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes, also into a file
    int idleOnly = 0;
    bool noScale = false, overloadOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--no-scale") == 0) {
            noScale = true;
            continue;
        }
        if (strcmp(argv[i], "--overload") == 0) {
            overloadOnly = true;
            continue;
        }
        if (sscanf(argv[i], "--overload-every=%d", &gOverloadEvery) == 1 && gOverloadEvery >= 1 &&
            gOverloadEvery <= 64)
            continue;
        if (sscanf(argv[i], "--overload-ms=%d", &gOverloadMs) == 1 && gOverloadMs >= 500 &&
            gOverloadMs <= 30000)
            continue;
        if (strncmp(argv[i], "--base=", 7) == 0 && argv[i][7] && !strchr(argv[i] + 7, '/')) {
            gBase = argv[i] + 7;
            continue;
        }
        double ms = 0;
        int s = 0;
        if (sscanf(argv[i], "--vd-ms=%lf", &ms) == 1 && ms >= 1 && ms <= 100) {
            gVdUs = (int)(ms * 1000);
        } else if (sscanf(argv[i], "--idle-s=%d", &s) == 1 && s >= 1 && s <= 600) {
            idleOnly = s;
        } else {
            fprintf(stderr,
                    "usage: %s [--vd-ms=N] [--idle-s=S] [--no-scale] [--base=NAME] [--overload]\n"
                    "          [--overload-every=K] [--overload-ms=N]\n"
                    "  --vd-ms=N  VD period in ms, 1 to 100; 17 by default\n"
                    "  --idle-s=S only the daemon's idle cost: every item x 31 clients subscribed, "
                    "S seconds of ticks with nothing changing\n"
                    "  --no-scale the runs at 1000 items x 31 clients only\n"
                    "  --base=NAME also runs NAME, another build of the program in the same bin\n"
                    "             folder, wherever the program runs (1000 x 31 and every item x 31),\n"
                    "             and prints it beside\n"
                    "  --overload only the overload run: every item x 31 clients, each item once\n"
                    "             every K VDs (--overload-every, 4 by default) for a burst of N ms\n"
                    "             (--overload-ms, 500 to 30000, 4000 by default), 4 readers at half\n"
                    "             the offered rate and one that never reads, then nothing changes\n"
                    "             until the readers have their lines; the daemon and the least\n"
                    "             server side by side\n",
                    argv[0]);
            return 2;
        }
    }
    TestRoot root;
    // The driver plays a panel that has been up for a while: no initial read (its set-up steps
    // would hold the panel link to the initial-read budget and keep the text port closed).
    root.write("/usr/local/lib/Tessind/Tessind.ini", "InitialRead=0\n");
    // Every qualifying item of the tree, for the scale runs; the main runs take the first 1000.
    // Steps enough for a scale run's closed run and its run of a few changes (an item out of
    // steps ends the run); every step's value and text are found here, before any daemon runs.
    constexpr int kScaleSeqs = 4096;
    swr_pick_items(1 << 20);
    const int every = (int)gSwr.paths.size();
    printf("tally_fanout items: %d switcher rows of the tree read one 16-bit item each and give a "
           "line for a change (the main runs take the first %d)\n", every, gItems);
    if (every < gItems) {
        fprintf(stderr, "tally_fanout: only %d switcher items found\n", every);
        return 1;
    }
    const size_t sent = std::max((size_t)gItems * gMaxSeq, (size_t)every * kScaleSeqs);
    gSentNs.reset(new std::atomic<int64_t>[sent]);
    gItemSeq.reset(new std::atomic<int>[every]);
    gDelivered.reset(new std::atomic<int>[every]);
    std::unique_ptr<std::atomic<uint64_t>[]> mainShown, scaleShown;
    if (!idleOnly && !overloadOnly)
        mainShown = shown_table(gItems, gMaxSeq);
    scaleShown = shown_table(every, kScaleSeqs);
    // The least server's lines, while the picking's subscriptions give the texts: for the main
    // runs, and for the closed run of every item (3 s: fewer steps than a VD each).
    // The overload run takes the same lines: each item changes about gOverloadMs / K VDs times.
    MiniPubLines scaleMini;
    const int overloadSteps = gOverloadMs * 1000 / (gOverloadEvery * gVdUs) + 16;
    if (overloadOnly) {
        scaleMini = mini_lines(every, overloadSteps);
    } else if (!idleOnly) {
        gMiniLines = mini_lines(gItems, 2048);  // more than any item gets in the runs it takes part in
        if (!noScale)
            scaleMini = mini_lines(every, std::max(2 * kScaleClosedMs * 1000 / gVdUs + 16, overloadSteps));
    }
    if (scaleMini.at.size() > 1)
        gOverloadLineBytes = (double)scaleMini.text.size() / (double)(scaleMini.at.size() - 1);
    // The picking's own subscriptions and values go before the daemon starts on the mirror.
    subscribe_clear_all();
    qlx_bridgefunc_init();
    int rc = 0;
    // The overload run: the daemon as its own program, then the least server, every item x 31
    // clients.
    auto overload = [&] {
        gShown = scaleShown.get();
        gMaxSeq = kScaleSeqs;
        gItems = every;
        gClients = kFloorClients;
        gOverload = true;
        // The program logs its drops (level 3) and, as it ends, what held its lines (level 2)
        // where its disk is there (on a board without one it keeps only level 6 and up): the
        // board laid out, its log at the level it starts with (2).
        root.layOutBoard();
        int r = run(root, true, true);
        gMiniLines = std::move(scaleMini);
        gMinimal = true;
        r = run(root, false, true) || r;
        gMinimal = false;
        gOverload = false;
        scaleMini = std::move(gMiniLines);
        gMiniLines = MiniPubLines();
        const OverloadFigures &d = gOverFig[0], &m = gOverFig[1];
        if (d.have && m.have) {
            printf("side by side, overload of every item (%d) x %d clients, each item once every %d "
                   "VDs, VD %.1f ms (the daemon as its own program | the least server):\n",
                   every, kFloorClients, gOverloadEvery, gVdUs / 1000.0);
            printf("  offered %.0f | %.0f lines/s a client; delivered to each reader that keeps up "
                   "%.0f | %.0f lines/s (least %.0f | %.0f), to each slowed one %.0f | %.0f\n",
                   d.offeredPerS, m.offeredPerS, d.fastPerS, m.fastPerS, d.fastMin, m.fastMin,
                   d.slowedPerS, m.slowedPerS);
            printf("  dropped keeping up %d | %d, slowed %d | %d, never reading %d | %d; queued "
                   "memory at its peak %ld | %ld KB; longest wait at a reader that keeps up %.0f | "
                   "%.0f ms\n",
                   d.dropped[0], m.dropped[0], d.dropped[1], m.dropped[1], d.dropped[2], m.dropped[2],
                   d.queuedPeakKb, m.queuedPeakKb, d.worstFastGapMs, m.worstFastGapMs);
        }
        return r || gGapFailed;
    };
    if (overloadOnly)
        return overload();
    if (!idleOnly) {
        gShown = mainShown.get();
        measure_floor();
        rc = getenv("TALLY_FANOUT_PROCESS_ONLY") ? 0 : run(root, false);
        rc = run(root, true) || rc;
        if (gBase) {
            gProgram = gBase;
            rc = run(root, true) || rc;
            gProgram = "Tessind";
        }
        // The least server on the same ports, the same driver and the same lines.
        gMinimal = true;
        rc = run(root, false) || rc;
        gMinimal = false;
        gMiniLines = MiniPubLines();
        static const char* const kRun[] = {"closed", "10 changes a VD", "single, before the tick",
                                           "single, in the VD"};
        printf("side by side, %d items x %d clients, VD %.1f ms (the daemon as its own program | the "
               "least server):\n", gItems, gClients, gVdUs / 1000.0);
        for (int who : {0, 2})
            for (int k = 0; k < 4 && (who == 0 || gBase); ++k)
                print_beside(who == 0 ? kRun[k] : (std::string(kRun[k]) + ", " + gBase).c_str(),
                             gFig[who][k], gFig[1][k]);
    }
    if (noScale)
        return rc || gGapFailed;
    // Scale: subscribing, the closed run and the idle cost at 100, 1000 and every item, for one
    // client and for 31.
    gShown = scaleShown.get();
    gMaxSeq = kScaleSeqs;
    gIdleS = idleOnly ? idleOnly : 2;
    gIdleRounds = idleOnly ? 3 : 1;
    std::vector<int> sizes = {100, 1000, every};
    std::vector<int> clients = {1, 31};
    if (idleOnly) {
        sizes = {every};
        clients = {31};
    }
    for (int items : sizes)
        for (int c : clients) {
            gItems = items;
            gClients = c;
            gScaleTen = !idleOnly && items == 100 && c == kFloorClients;
            rc = run(root, true, true) || rc;
            gScaleTen = false;
            if (items != every || c != kFloorClients)
                continue;
            if (gBase) {
                gProgram = gBase;
                rc = run(root, true, true) || rc;
                gProgram = "Tessind";
            }
            if (idleOnly)
                continue;
            // The least server at every item, the same closed run.
            gMiniLines = std::move(scaleMini);
            gMinimal = true;
            rc = run(root, false, true) || rc;
            gMinimal = false;
            scaleMini = std::move(gMiniLines);
            gMiniLines = MiniPubLines();
            printf("side by side, closed run of every item (%d) x %d clients, VD %.1f ms (the "
                   "daemon as its own program | the least server):\n",
                   every, kFloorClients, gVdUs / 1000.0);
            print_beside("closed", gScaleFig[0], gScaleFig[1]);
            if (gBase)
                print_beside((std::string("closed, ") + gBase).c_str(), gScaleFig[2], gScaleFig[1]);
        }
    if (idleOnly) {
        // The same without the analog poll (which re-reads the scaled items, a few every VD, as
        // long as they are subscribed): what the wake-up itself costs.
        root.write("/usr/local/lib/Tessind/Tessind.ini", "InitialRead=0\nAnalogDataPolling=0\n");
        printf("without the analog poll (AnalogDataPolling=0):\n");
        rc = run(root, true, true) || rc;
        if (gBase) {
            gProgram = gBase;
            rc = run(root, true, true) || rc;
            gProgram = "Tessind";
        }
        return rc || gGapFailed;
    }
    return overload() || rc || gGapFailed;
}
