/*
 * Times one thread's CPU per wake-up by feeding it ticks over loopback TCP, and counts another
 * process's send calls through the perf tool. measure_wake_floor takes its sockets from
 * loopback_pairs, then runs a waiter thread, an optional reader thread and the ticking caller,
 * which pass a stop flag, a wake count and a CPU figure through atomics. A SendCounter is used as
 * start() and then stop(), holding the perf child and its output file in between.
 */
#include "wake_floor.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
}

bool loopback_pairs(int n, std::vector<int>& near, std::vector<int>& far)
{
    int ls = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t alen = sizeof a;
    // The bind leaves the port at 0 so that the kernel picks a free one, and getsockname writes it
    // back into a for the connects below.
    if (ls < 0 || bind(ls, (sockaddr*)&a, sizeof a) != 0 || listen(ls, n) != 0 ||
        getsockname(ls, (sockaddr*)&a, &alen) != 0) {
        if (ls >= 0)
            close(ls);
        return false;
    }
    for (int i = 0; i < n; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        // The connect completes against the listen queue before accept is called, so one thread
        // can make both ends. Accepting right after each connect keeps near[i] and far[i] the two
        // ends of one connection.
        if (connect(fd, (sockaddr*)&a, sizeof a) != 0) {
            close(fd);
            break;
        }
        far.push_back(fd);
        near.push_back(accept(ls, nullptr, nullptr));
    }
    close(ls);
    return (int)near.size() == n;
}

double measure_wake_floor(int fds, int seconds, int vdUs, double writesPerWake)
{
    std::vector<int> near, far;
    double perWake = -1;
    // The peer of the floor's own writes is one more pair, outside the watched set.
    if (loopback_pairs(fds + 1, near, far)) {
        const int out = near.back();
        near.pop_back();
        std::atomic<bool> stop{false};
        std::atomic<int> wakes{0};
        std::atomic<double> cpu{0};
        // The far end of the writes reads them as a processor does, waiting in select(): each
        // write wakes it, and waking a sleeper is part of what the write costs the writer.
        std::thread reader;
        if (writesPerWake > 0)
            reader = std::thread([&, in = far.back()] {
                char buf[256];
                while (!stop.load(std::memory_order_relaxed)) {
                    fd_set rd;
                    FD_ZERO(&rd);
                    FD_SET(in, &rd);
                    timeval tv{0, 100000};
                    if (select(in + 1, &rd, nullptr, nullptr, &tv) > 0)
                        (void)!recv(in, buf, sizeof buf, MSG_DONTWAIT);
                }
            });
        std::thread waiter([&] {
            char buf[256];
            timespec t0{}, t1{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
            while (!stop.load(std::memory_order_relaxed)) {
                // select() overwrites the set and may change the timeout, so both are made anew
                // each time round. The 100 ms timeout bounds how long a quiet thread takes to
                // notice stop.
                fd_set rd;
                FD_ZERO(&rd);
                int maxfd = 0;
                for (int fd : near) {
                    FD_SET(fd, &rd);
                    maxfd = std::max(maxfd, fd);
                }
                timeval tv{0, 100000};
                if (select(maxfd + 1, &rd, nullptr, nullptr, &tv) <= 0)
                    continue;
                for (int fd : near)
                    if (FD_ISSET(fd, &rd) && recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0) {
                        const int n = wakes.fetch_add(1, std::memory_order_relaxed);
                        static const uint8_t kReread[16] = {0x00, 0x06, 0x01, 0x03, 0x03, 0x01};
                        // Spreads the writes evenly: one goes out when the running total passes a
                        // whole number. At 0.25, n = 3 compares floor(1.0) with floor(0.75) and
                        // writes, while n = 0, 1 and 2 do not.
                        if (std::floor((n + 1) * writesPerWake) > std::floor(n * writesPerWake))
                            (void)!send(out, kReread, sizeof kReread, MSG_NOSIGNAL | MSG_DONTWAIT);
                    }
            }
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
            cpu = (double)(t1.tv_sec - t0.tv_sec) + (double)(t1.tv_nsec - t0.tv_nsec) / 1e9;
        });
        static const uint8_t kTick[11] = {0x00, 0x09, 0x00, 0x04, 0x00, 0x05, 0x00, 0x0B, 0x80};
        const int vds = seconds * 1000000 / vdUs;
        auto at = Clock::now();
        for (int i = 0; i < vds; ++i) {
            // Deadlines add up from the start time, not from now, so one late tick does not shift
            // those after it.
            at += std::chrono::microseconds(vdUs);
            std::this_thread::sleep_until(at);
            if (send(far[0], kTick, sizeof kTick, MSG_NOSIGNAL) <= 0)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
        // The waiter stores cpu as its last act, from a clock that counts its own thread only, so
        // the figure is complete only after this join.
        waiter.join();
        if (reader.joinable())
            reader.join();
        // With 0.012 s of CPU over 300 wakes the result is 40 us; without a single wake it stays
        // -1.
        if (wakes.load() > 0)
            perWake = 1e6 * cpu.load() / wakes.load();
    }
    for (int fd : near)
        close(fd);
    for (int fd : far)
        close(fd);
    return perWake;
}

void SendCounter::start(pid_t pid)
{
    static char tmpl[] = "/tmp/bench_sends.XXXXXX";
    char name[sizeof tmpl];
    memcpy(name, tmpl, sizeof tmpl);
    int fd = mkstemp(name);
    if (fd < 0)
        return;
    close(fd);
    out = name;
    perf = fork();
    if (perf == 0) {
        std::string p = std::to_string(pid);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execlp("perf", "perf", "stat", "-x,", "-o", name, "-e",
               "syscalls:sys_enter_sendto,syscalls:sys_enter_sendmsg,syscalls:sys_enter_writev",
               "-p", p.c_str(), (char*)nullptr);
        // Reached only when perf could not be started. _exit skips the parent's exit handlers and
        // buffered output, which the child holds copies of.
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // perf attaches
}

long SendCounter::stop()
{
    if (perf <= 0)
        return -1;
    // On the interrupt perf stat writes its totals and ends, so the file is read only after
    // waitpid.
    kill(perf, SIGINT);
    int st = 0;
    waitpid(perf, &st, 0);
    perf = -1;
    std::ifstream f(out);
    std::string line;
    long sum = 0;
    bool any = false;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#' || line.find("syscalls:") == std::string::npos)
            continue;
        char* end = nullptr;
        long v = strtol(line.c_str(), &end, 10);
        // A counted line starts with its number; one such as "<not counted>" has no digits, leaves
        // end at the line's start and is passed over. any tells a true total of 0 from no figure
        // at all.
        if (end != line.c_str()) {
            sum += v;
            any = true;
        }
    }
    unlink(out.c_str());
    return any ? sum : -1;  // perf ends by the interrupt it was sent
}

std::string load_average()
{
    double l[3] = {0, 0, 0};
    char s[64];
    if (getloadavg(l, 3) != 3)
        l[0] = l[1] = l[2] = 0;
    snprintf(s, sizeof s, "%.2f %.2f %.2f", l[0], l[1], l[2]);
    return s;
}
