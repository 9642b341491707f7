/*
 * Runs a small fan-out server on loopback in a single epoll loop, with changes arriving on one
 * link and going out as text to every connected client. Notices on the processor link only update
 * a value table and a list of changed items; nothing is sent until bytes arrive on the panel link.
 * That tick turns the list into one shared buffer of preformatted lines and writes it to each
 * client, keeping per client whatever the socket did not take. A connection to the emergency port,
 * or the panel link closing, ends the loop.
 */
#include "minipub.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>

namespace {
enum { kProcPort = 9800, kPanelPort = 9801, kEmergPort = 9999, kTextPort = 10001 };
}  // namespace

int bench_listen(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    // Lets the port be bound again while connections of an earlier run still linger in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons((uint16_t)port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, (sockaddr*)&a, sizeof a) != 0 || listen(fd, 64) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int bench_dial(int port, int tries)
{
    for (int i = 0; i < tries; ++i) {
        // Each attempt gets a fresh socket, because a socket's state after a failed connect is
        // unspecified.
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons((uint16_t)port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, (sockaddr*)&a, sizeof a) == 0)
            return fd;
        close(fd);
        usleep(20000);
    }
    return -1;
}

namespace {
struct Client {
    int fd;
    std::string rest;  // what a short write left, sent first at the next pass
};
}  // namespace

int minipub_serve(const MiniPubLines& lines, std::atomic<long long>* unsentOut, size_t dropAbove)
{
    std::unordered_map<std::string, int> byNotice;
    // emplace keeps the first index when two items share the same notice, so the later one never
    // changes.
    for (size_t i = 0; i < lines.notices.size(); ++i)
        byNotice.emplace(lines.notices[i], (int)i);
    const int text = bench_listen(kTextPort), proc = bench_listen(kProcPort),
              emerg = bench_listen(kEmergPort);
    // The listeners are already open here, so peers can connect while this dial retries, sleeping
    // up to 250 * 20 ms = 5 s in all.
    const int panel = bench_dial(kPanelPort, 250);
    if (text < 0 || proc < 0 || emerg < 0 || panel < 0) {
        for (int fd : {text, proc, emerg, panel})
            if (fd >= 0)
                close(fd);
        return 1;
    }
    int one = 1;
    setsockopt(panel, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    int ep = epoll_create1(0);
    auto watch = [&](int fd) {
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.fd = fd;
        epoll_ctl(ep, EPOLL_CTL_ADD, fd, &e);
    };
    for (int fd : {text, proc, emerg, panel})
        watch(fd);
    std::unordered_map<int, Client> clients;
    int link = -1;
    std::string in;                        // the processor link's bytes not yet a whole item
    std::vector<int> value(lines.notices.size(), 0);
    // 1 while the item is in `changed`, so an item that changes several times between ticks is
    // listed once and sent with its last value.
    std::vector<uint8_t> queued(lines.notices.size(), 0);
    std::vector<int> changed;
    std::string pass;
    char buf[65536];
    bool run = true;
    while (run) {
        epoll_event ev[64];
        int n = epoll_wait(ep, ev, 64, 1000);
        bool tick = false;
        for (int k = 0; k < n; ++k) {
            const int fd = ev[k].data.fd;
            if (fd == emerg) {
                // The connection is not accepted; its arrival is enough. The events left in this
                // batch, and a pass if one of them is a tick, still run before the loop ends.
                run = false;
            } else if (fd == text || fd == proc) {
                // Non-blocking, so that a client that reads slowly gives a short write in the pass
                // instead of stalling the loop for the others.
                int c = accept4(fd, nullptr, nullptr, SOCK_NONBLOCK);
                if (c < 0)
                    continue;
                setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                watch(c);
                if (fd == text) {
                    clients.emplace(c, Client{c, {}});
                } else {
                    // Only one processor link is kept: a new connection replaces the old one, and
                    // half an item left from the old stream must go, or the new stream's length
                    // fields would be read at the wrong place.
                    if (link >= 0)
                        close(link);
                    link = c;
                    in.clear();
                }
            } else if (fd == panel) {
                ssize_t r;
                // Everything waiting is drained, so several panel messages that have piled up make
                // one pass.
                while ((r = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0)
                    tick = true;
                if (r == 0)
                    run = false;
            } else if (fd == link) {
                ssize_t r;
                while ((r = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0)
                    in.append(buf, (size_t)r);
                size_t at = 0;
                while (in.size() - at >= 2) {
                    // An item is a big-endian 16-bit count and then that many bytes, the last two
                    // being the value. With a count of 6, the notice is the 4 bytes at at + 2, the
                    // value is at at + 6 and at + 7, and the next item starts at at + 8.
                    size_t count = (size_t)((uint8_t)in[at] << 8 | (uint8_t)in[at + 1]);
                    if (in.size() - at - 2 < count)
                        break;
                    if (count > 2) {
                        auto it = byNotice.find(in.substr(at + 2, count - 2));
                        if (it != byNotice.end()) {
                            const size_t e = at + 2 + count;
                            value[(size_t)it->second] = (uint8_t)in[e - 2] << 8 | (uint8_t)in[e - 1];
                            if (!queued[(size_t)it->second]) {
                                queued[(size_t)it->second] = 1;
                                changed.push_back(it->second);
                            }
                        }
                    }
                    at += 2 + count;
                }
                // Whole items are removed in one go after the loop; an incomplete one stays for
                // the next receive.
                in.erase(0, at);
                if (r == 0) {
                    close(link);
                    link = -1;
                }
            } else {
                // A text client: what it writes is not read for anything.
                ssize_t r;
                while ((r = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0) {
                }
                if (r == 0) {
                    close(fd);
                    clients.erase(fd);
                }
            }
        }
        // Without a tick the changes stay listed, and clients' leftovers wait too, since they are
        // retried only in a pass.
        if (!tick)
            continue;
        // The pass: every changed item's line once into one buffer, one write a client.
        pass.clear();
        for (int i : changed) {
            queued[(size_t)i] = 0;
            const uint16_t* lo = lines.raw.data() + lines.first[(size_t)i];
            const uint16_t* hi = lines.raw.data() + lines.first[(size_t)i + 1];
            // The item's values are in rising order, so a binary search finds the line; a value
            // that has none adds nothing to the pass.
            const uint16_t* k = std::lower_bound(lo, hi, (uint16_t)value[(size_t)i]);
            if (k == hi || *k != value[(size_t)i])
                continue;
            const size_t s = (size_t)(k - lines.raw.data());
            pass.append(lines.text, lines.at[s], lines.at[s + 1] - lines.at[s]);
        }
        changed.clear();
        long long unsent = 0;
        for (auto it = clients.begin(); it != clients.end();) {
            const int fd = it->first;
            Client& c = it->second;
            if (pass.empty() && c.rest.empty()) {
                ++it;
                continue;
            }
            // The leftover goes first, as it may begin in the middle of a line.
            iovec iov[2] = {{c.rest.data(), c.rest.size()}, {pass.data(), pass.size()}};
            ssize_t w = writev(fd, iov, 2);
            size_t done = w > 0 ? (size_t)w : 0;
            // With 10 bytes left over and a pass of 100, a write of 40 leaves the pass from byte
            // 30 on, 70 bytes; a write of 4 leaves 6 old bytes plus the whole pass, 106. A failed
            // write counts as 0 bytes taken.
            if (done >= c.rest.size()) {
                done -= c.rest.size();
                c.rest.assign(pass, done, std::string::npos);
            } else {
                c.rest.erase(0, done);
                c.rest += pass;
            }
            // Checked after the write, so only what the client still has not taken counts; a
            // dropped client's bytes are left out of the total.
            if (dropAbove && c.rest.size() > dropAbove) {
                close(fd);
                it = clients.erase(it);
                continue;
            }
            unsent += (long long)c.rest.size();
            ++it;
        }
        if (unsentOut)
            unsentOut->store(unsent);
    }
    for (auto& [fd, c] : clients)
        close(fd);
    for (int fd : {text, proc, emerg, panel, link})
        if (fd >= 0)
            close(fd);
    close(ep);
    return 0;
}
