// Soak run (make soak): procsim, Tessind and kw4 (headless) together for minutes under load.
// Text clients subscribe switcher items of the real tree: most read at once, a few read slowly
// through a small receive buffer, a few never read, one connects and leaves over and over. The
// switcher's change notices come at the VD rate, and the processor and panel links are dropped
// and restored every few seconds. At the end it checks that no program ended, that every client
// that kept reading had every item's lines in order and its last value after the last link
// return, that the daemon's memory stayed within a bound, and that nothing is left behind; it
// prints the counts and exits 1 when a check fails.
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/procs.h"
#include "support/testroot.h"
#include "swr_pick.h"

namespace {
using Clock = std::chrono::steady_clock;

int gSeconds = 120;
int gItems = 200;
constexpr int kKeepers = 24, kSlow = 3, kNever = 2;  // plus one churning client and kw4
constexpr int kFlapEveryMs = 6000, kFlapDownMs = 600, kNoticeEveryMs = 17, kBatch = 40;
constexpr long kMemoryBoundKb = 4096;  // growth of the daemon's resident memory allowed

long rss_kb(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return atol(line.c_str() + 6);
    return -1;
}

// One text client: what it received, split into lines per item.
struct Client {
    int fd = -1;
    bool slow = false, never = false;
    bool closed = false;  // the daemon dropped it
    std::string pending;
    // Per item: the texts of its lines, each with the time it arrived.
    std::vector<std::vector<std::pair<std::string, Clock::time_point>>> got;
    uint64_t lines = 0;

    void take(const char* p, size_t n)
    {
        pending.append(p, n);
        size_t at = 0;
        for (;;) {
            size_t e = pending.find("\r\n", at);
            if (e == std::string::npos)
                break;
            std::string line = pending.substr(at, e - at);
            at = e + 2;
            size_t h = line.find('#');
            if (h == std::string::npos)
                continue;
            auto it = gSwr.index.find(line.substr(0, h));
            if (it == gSwr.index.end())
                continue;
            got[(size_t)it->second - 1].emplace_back(line.substr(h + 1), Clock::now());
            ++lines;
        }
        pending.erase(0, at);
    }
    // Reads what is there (a slow client at most `most` bytes).
    void pump(size_t most)
    {
        char buf[65536];
        size_t taken = 0;
        while (!closed && taken < most) {
            ssize_t r = recv(fd, buf, std::min(sizeof buf, most - taken), MSG_DONTWAIT);
            if (r == 0 || (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                closed = true;
                break;
            }
            if (r < 0)
                break;
            take(buf, (size_t)r);
            taken += (size_t)r;
        }
    }
};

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

bool alive(pid_t pid) { return pid > 0 && kill(pid, 0) == 0; }
}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (sscanf(argv[i], "--seconds=%d", &gSeconds) == 1 && gSeconds >= 5)
            continue;
        if (sscanf(argv[i], "--items=%d", &gItems) == 1 && gItems >= 1 && gItems <= 1000)
            continue;
        fprintf(stderr, "usage: %s [--seconds=N (5 or more)] [--items=N (1 to 1000)]\n", argv[0]);
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    const auto t0 = Clock::now();
    auto phase = [&](const char* what) {
        fprintf(stderr, "soak: %6.1f s %s\n",
                std::chrono::duration<double>(Clock::now() - t0).count(), what);
    };
    if (!swr_pick_items(gItems)) {
        fprintf(stderr, "soak: the tree has fewer than %d suitable switcher items\n", gItems);
        return 1;
    }
    bool ok = true;
    auto fail = [&](const std::string& why) {
        printf("soak: FAIL %s\n", why.c_str());
        ok = false;
    };
    pid_t pids[3] = {-1, -1, -1};
    uint64_t notices = 0, flaps = 0, churns = 0, keeperLines = 0, slowLines = 0;
    int dropped = 0, lost = 0, outOfOrder = 0, crashes = 0;
    long memStart = -1, memEnd = -1, memPeak = 0, kwStart = -1, kwEnd = -1;
    std::string rootPath;
    {
        TestRoot root;
        rootPath = root.path();
        root.layOutBoard();
        root.write("/usr/local/lib/Tessind/Tessind.ini", "InitialRead=0\nAnalogDataPolling=0\n");
        std::ofstream(root.path() + "/kw4.ini") << "I/FAddress=127.0.0.1\nChatteringTime=130\n";
        for (const char* name : {"font.dat", "font_ofs.dat", "graphics"}) {
            std::string src = std::string(PANEL_RESOURCE_DIR) + "/" + name;
            if (symlink(src.c_str(), (root.path() + "/" + name).c_str()) != 0)
                fprintf(stderr, "soak: no %s for kw4\n", name);
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        phase("items picked");
        Proc sim(root.path(), "procsim", {});
        SimControl ctl;
        if (!ctl.open()) {
            fprintf(stderr, "soak: procsim's control port did not open\n");
            return 1;
        }
        Proc tessind(root.path(), "Tessind", {"127.0.0.1"});
        if (ctl.send("wait proc 10000\nwait panel 10000\n", "ok\nok\n", 15000).find("error") !=
            std::string::npos) {
            fprintf(stderr, "soak: the links did not come up\n");
            return 1;
        }
        Proc kw4(root.path(), "kw4", {"127.0.0.1"});
        pids[0] = sim.pid();
        pids[1] = tessind.pid();
        pids[2] = kw4.pid();

        std::vector<Client> clients(kKeepers + kSlow + kNever);
        const std::string adds = subscribe_all();
        for (size_t i = 0; i < clients.size(); ++i) {
            Client& c = clients[i];
            c.slow = i >= (size_t)kKeepers && i < (size_t)(kKeepers + kSlow);
            c.never = i >= (size_t)(kKeepers + kSlow);
            c.got.resize((size_t)gItems);
            c.fd = ConnectPort(10001);
            if (c.fd < 0) {
                fprintf(stderr, "soak: client %zu could not connect\n", i);
                return 1;
            }
            if (c.slow || c.never) {
                int small = 4096;
                setsockopt(c.fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
            }
            SendAll(c.fd, adds);
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        phase("programs up, clients subscribed");
        memStart = rss_kb(tessind.pid());
        kwStart = rss_kb(kw4.pid());

        std::vector<uint16_t> last((size_t)gItems, 0);
        // Every value an item was sent, in order.
        std::vector<std::vector<uint16_t>> history((size_t)gItems);
        std::mt19937 rng(12345);
        const auto start = Clock::now();
        auto nextFlap = start + std::chrono::milliseconds(kFlapEveryMs);
        auto nextNotice = start, nextChurn = start + std::chrono::seconds(2);
        auto lastReturn = start;
        int churnFd = -1;
        bool flapPanel = false;
        auto pumpAll = [&] {
            for (Client& c : clients) {
                if (c.never)
                    continue;
                c.pump(c.slow ? 512 : (size_t)-1);
            }
            if (churnFd >= 0) {
                char buf[65536];
                while (recv(churnFd, buf, sizeof buf, MSG_DONTWAIT) > 0) {
                }
            }
        };
        auto sendBatch = [&](const std::vector<int>& items) {
            std::vector<uint8_t> item;
            for (int n : items) {
                uint16_t v = (uint16_t)(last[(size_t)n] + 1);
                if (v == 0)
                    v = 1;
                std::vector<uint8_t> m = swr_notice(n + 1, v);
                item.insert(item.end(), m.begin(), m.end());
                last[(size_t)n] = v;
                history[(size_t)n].push_back(v);
            }
            ++notices;
            return ctl.send("send proc " + hex(item) + "\n").find("ok") != std::string::npos;
        };
        const auto end = start + std::chrono::seconds(gSeconds);
        while (Clock::now() < end) {
            auto now = Clock::now();
            if (now >= nextFlap) {
                const char* link = flapPanel ? "panel" : "proc";
                flapPanel = !flapPanel;
                ctl.send(std::string("drop ") + link + "\n");
                std::this_thread::sleep_for(std::chrono::milliseconds(kFlapDownMs));
                ctl.send(std::string("restore ") + link + "\n");
                std::string w = ctl.send("wait proc 10000\nwait panel 10000\n", "ok\nok\n", 15000);
                if (w.find("error") != std::string::npos)
                    fail("a link did not come back after a drop");
                ++flaps;
                lastReturn = Clock::now();
                nextFlap = lastReturn + std::chrono::milliseconds(kFlapEveryMs);
            }
            if (now >= nextChurn) {
                if (churnFd >= 0)
                    close(churnFd);
                churnFd = ConnectPort(10001, 50);
                if (churnFd >= 0) {
                    std::string some;
                    for (int k = 0; k < 20 && k < gItems; ++k)
                        some += "add " + gSwr.paths[(size_t)((churns * 7 + (uint64_t)k) % (uint64_t)gItems)] + "#\n";
                    SendAll(churnFd, some);
                }
                ++churns;
                nextChurn = now + std::chrono::milliseconds(1500);
            }
            if (now >= nextNotice) {
                std::vector<int> batch;
                for (int k = 0; k < kBatch; ++k)
                    batch.push_back((int)(rng() % (unsigned)gItems));
                std::sort(batch.begin(), batch.end());
                batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
                sendBatch(batch);
                nextNotice = now + std::chrono::milliseconds(kNoticeEveryMs);
            }
            pumpAll();
            long m = rss_kb(tessind.pid());
            memPeak = std::max(memPeak, m);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Every item changes once more after the last link return, then everything drains.
        std::vector<int> every;
        for (int n = 0; n < gItems; ++n)
            every.push_back(n);
        for (size_t at = 0; at < every.size(); at += kBatch) {
            sendBatch(std::vector<int>(every.begin() + (long)at,
                                       every.begin() + (long)std::min(every.size(), at + kBatch)));
            std::this_thread::sleep_for(std::chrono::milliseconds(kNoticeEveryMs));
            pumpAll();
        }
        for (auto until = Clock::now() + std::chrono::seconds(3); Clock::now() < until;) {
            pumpAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        phase("run done, drained");
        memEnd = rss_kb(tessind.pid());
        kwEnd = rss_kb(kw4.pid());

        for (Client& c : clients) {
            if (c.never) {
                if (c.closed)
                    ++dropped;
                continue;
            }
            (c.slow ? slowLines : keeperLines) += c.lines;
            if (c.closed) {
                ++dropped;
                if (!c.slow)
                    fail("a client that kept reading was dropped");
            }
        }
        // The text every value shows, to read the lines back as positions in each history.
        for (int n = 0; n < gItems; ++n) {
            const std::vector<uint16_t>& h = history[(size_t)n];
            std::map<std::string, std::pair<size_t, size_t>> where;  // text -> first, last index
            for (size_t k = 0; k < h.size(); ++k) {
                std::string t = swr_shown_text(n + 1, h[k]);
                auto it = where.find(t);
                if (it == where.end())
                    where[t] = {k, k};
                else
                    it->second.second = k;
            }
            const std::string want = swr_shown_text(n + 1, last[(size_t)n]);
            for (Client& c : clients) {
                if (c.never || c.closed)
                    continue;
                const auto& got = c.got[(size_t)n];
                size_t floor = 0;
                for (const auto& g : got) {
                    if (g.second < lastReturn)
                        continue;
                    auto it = where.find(g.first);
                    if (it == where.end())
                        continue;  // a value from before the run (its first read)
                    if (it->second.second < floor)
                        ++outOfOrder;
                    floor = std::max(floor, it->second.first);
                }
                if (!c.slow && (got.empty() || got.back().first != want))
                    ++lost;
            }
        }
        phase("lines checked");
        for (pid_t p : pids)
            crashes += alive(p) ? 0 : 1;
        if (crashes)
            fail("a program ended during the run");
        if (sim.output().find("Sanitizer") != std::string::npos)
            fail("procsim reported a sanitizer error");
        if (churnFd >= 0)
            close(churnFd);
        for (Client& c : clients)
            close(c.fd);
    }
    phase("programs stopped");
    // The programs are stopped and the root removed: nothing of theirs may remain.
    int left = 0;
    for (pid_t p : pids)
        left += alive(p) ? 1 : 0;
    bool rootLeft = access(rootPath.c_str(), F_OK) == 0;
    key_t shmKey = ftok((std::string(PANEL_BIN_DIR) + "/Tessind").c_str(), 1);
    bool shmLeft = shmKey != -1 && shmget(shmKey, 0, 0) != -1;
    if (lost)
        fail(std::to_string(lost) + " item(s) without their last value at a reading client");
    if (outOfOrder)
        fail(std::to_string(outOfOrder) + " line(s) out of order");
    if (memEnd - memStart > kMemoryBoundKb)
        fail("the daemon's memory grew by " + std::to_string(memEnd - memStart) + " KB");
    if (left || rootLeft || shmLeft)
        fail("left behind: processes " + std::to_string(left) + ", root folder " +
             (rootLeft ? "yes" : "no") + ", shared memory " + (shmLeft ? "yes" : "no"));
    printf("soak: %d s, %d items, %d reading + %d slow + %d never-reading clients, one churning "
           "(%llu connects), kw4 headless\n",
           gSeconds, gItems, kKeepers, kSlow, kNever, (unsigned long long)churns);
    printf("soak: notice batches %llu, link drops %llu, lines to reading clients %llu, to slow "
           "ones %llu, clients dropped by the daemon %d\n",
           (unsigned long long)notices, (unsigned long long)flaps,
           (unsigned long long)keeperLines, (unsigned long long)slowLines, dropped);
    printf("soak: crashes %d, lines lost %d, out of order %d; Tessind resident %ld KB -> %ld KB "
           "(peak %ld, bound +%ld), kw4 %ld KB -> %ld KB\n",
           crashes, lost, outOfOrder, memStart, memEnd, memPeak,
           kMemoryBoundKb, kwStart, kwEnd);
    printf("soak: %s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
