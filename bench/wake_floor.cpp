#include "wake_floor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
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
    if (ls < 0 || bind(ls, (sockaddr*)&a, sizeof a) != 0 || listen(ls, n) != 0 ||
        getsockname(ls, (sockaddr*)&a, &alen) != 0) {
        if (ls >= 0)
            close(ls);
        return false;
    }
    for (int i = 0; i < n; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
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

double measure_wake_floor(int fds, int seconds, int vdUs)
{
    std::vector<int> near, far;
    double perWake = -1;
    if (loopback_pairs(fds, near, far)) {
        std::atomic<bool> stop{false};
        std::atomic<int> wakes{0};
        std::atomic<double> cpu{0};
        std::thread waiter([&] {
            char buf[256];
            timespec t0{}, t1{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
            while (!stop.load(std::memory_order_relaxed)) {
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
                    if (FD_ISSET(fd, &rd) && recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0)
                        wakes.fetch_add(1, std::memory_order_relaxed);
            }
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
            cpu = (double)(t1.tv_sec - t0.tv_sec) + (double)(t1.tv_nsec - t0.tv_nsec) / 1e9;
        });
        static const uint8_t kTick[11] = {0x00, 0x09, 0x00, 0x04, 0x00, 0x05, 0x00, 0x0B, 0x80};
        const int vds = seconds * 1000000 / vdUs;
        auto at = Clock::now();
        for (int i = 0; i < vds; ++i) {
            at += std::chrono::microseconds(vdUs);
            std::this_thread::sleep_until(at);
            if (send(far[0], kTick, sizeof kTick, MSG_NOSIGNAL) <= 0)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
        waiter.join();
        if (wakes.load() > 0)
            perWake = 1e6 * cpu.load() / wakes.load();
    }
    for (int fd : near)
        close(fd);
    for (int fd : far)
        close(fd);
    return perWake;
}

