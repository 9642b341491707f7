/*
 * Plays the server end of two loopback TCP links, one carrying text lines and one carrying
 * length-prefixed binary frames, for a test to talk to. Sockets are non-blocking and move only
 * inside poll(), which reads, writes, drops and accepts clients; the send functions just append to
 * buffers that a later poll() empties. What clients write is recorded both raw and cut into lines
 * or frames until clearRecords(). With neverRead_ set, nothing is read, so a client's own writes
 * back up.
 */
#include "support/fake_daemon.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

const int kSmallBuffer = 4096;

int listenOn(int port, bool smallBuffer)
{
    int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    // Lets start() bind the same port again while connections of an earlier run are still in
    // TIME_WAIT.
    int one = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Set before listen() because accepted sockets take their receive buffer from the listener.
    if (smallBuffer)
        setsockopt(s, SOL_SOCKET, SO_RCVBUF, &kSmallBuffer, sizeof kSmallBuffer);
    sockaddr_in sa;
    memset(&sa, 0, sizeof sa);
    sa.sin_family = AF_INET;
    sa.sin_port = htons((uint16_t)port);
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(s, (sockaddr*)&sa, sizeof sa) != 0 || listen(s, 16) != 0) {
        close(s);
        return -1;
    }
    return s;
}

}  // namespace

FakeDaemon::~FakeDaemon() { stop(); }

bool FakeDaemon::start()
{
    // Makes a restart possible: the old listeners must be closed before their ports are bound
    // again. Both ports open or neither stays open.
    stop();
    textListen_ = listenOn(10001, neverRead_);
    binListen_ = listenOn(10000, neverRead_);
    if (textListen_ < 0 || binListen_ < 0) {
        stop();
        return false;
    }
    return true;
}

// Records and bytes waiting in the outboxes survive this; only sockets and per-client buffers go.
void FakeDaemon::stop()
{
    closeClients();
    for (int* fd : {&textListen_, &binListen_}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

void FakeDaemon::closeClients()
{
    while (!clients_.empty())
        dropClient(clients_.size() - 1);
}

void FakeDaemon::dropClient(size_t i)
{
    close(clients_[i].fd);
    clients_.erase(clients_.begin() + i);
}

int FakeDaemon::count(bool text) const
{
    int n = 0;
    for (const Client& c : clients_)
        n += c.text == text;
    return n;
}

void FakeDaemon::clearRecords()
{
    lines_.clear();
    frames_.clear();
    textBytes_.clear();
    binBytes_.clear();
}

void FakeDaemon::accept(int listenFd, bool text)
{
    for (;;) {
        int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        if (neverRead_)
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &kSmallBuffer, sizeof kSmallBuffer);
        Client c{fd, text, "", ""};
        std::string& outbox = text ? textOutbox_ : binOutbox_;
        // The first client of its kind takes everything sent while none was connected; the swap
        // leaves the outbox empty for later ones.
        c.out.swap(outbox);
        clients_.push_back(c);
        (text ? textAccepts_ : binAccepts_)++;
    }
}

// Reads until the socket has no more, so bytes that came ahead of a close are still recorded. An
// incomplete line or frame stays in c.in for the next call.
void FakeDaemon::readClient(Client& c, bool& closed)
{
    char buf[4096];
    for (;;) {
        ssize_t n = recv(c.fd, buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            closed = true;
            return;
        }
        if (n < 0)
            return;
        (c.text ? textBytes_ : binBytes_).append(buf, n);
        c.in.append(buf, n);
        if (c.text) {
            size_t lf;
            while ((lf = c.in.find('\n')) != std::string::npos) {
                // Only the LF is cut off: "get x\r\n" is recorded as "get x\r".
                lines_.push_back(c.in.substr(0, lf));
                c.in.erase(0, lf + 1);
            }
        } else {
            while (c.in.size() >= 2) {
                // The length is little-endian and leaves out its own two bytes: 08 00 means a
                // frame of 10 bytes.
                size_t total = (size_t)((uint8_t)c.in[0] | ((uint8_t)c.in[1] << 8)) + 2;
                if (c.in.size() < total)
                    break;
                frames_.push_back(c.in.substr(0, total));
                c.in.erase(0, total);
            }
        }
    }
}

int FakeDaemon::poll(int timeoutMs)
{
    std::vector<pollfd> fds;
    if (textListen_ >= 0)
        fds.push_back({textListen_, POLLIN, 0});
    if (binListen_ >= 0)
        fds.push_back({binListen_, POLLIN, 0});
    // Listeners come first, so clients_[i] matches fds[first + i].
    size_t first = fds.size();
    for (const Client& c : clients_) {
        short ev = neverRead_ ? 0 : POLLIN;
        if (!c.out.empty())
            ev |= POLLOUT;
        fds.push_back({c.fd, ev, 0});
    }
    int ready = ::poll(fds.data(), fds.size(), timeoutMs);
    // A timeout and a failed poll both give 0.
    if (ready <= 0)
        return 0;
    // Clients first, by index, before accepting moves the vector.
    for (size_t i = clients_.size(); i-- > 0;) {
        // Going from the last index down, a drop shifts only clients already handled, and the
        // match with fds holds.
        short rev = fds[first + i].revents;
        Client& c = clients_[i];
        bool closed = false;
        if (!neverRead_ && (rev & (POLLIN | POLLHUP | POLLERR)))
            readClient(c, closed);
        if (!closed && (rev & POLLOUT) && !c.out.empty()) {
            // A partial write keeps its remainder in c.out for the next poll.
            ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
            if (n > 0)
                c.out.erase(0, n);
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                closed = true;
        }
        if (closed)
            dropClient(i);
    }
    for (size_t i = 0; i < first; ++i)
        if (fds[i].revents & POLLIN)
            accept(fds[i].fd, fds[i].fd == textListen_);
    return ready;
}

bool FakeDaemon::pollUntil(const std::function<bool()>& cond, int timeoutMs,
                           const std::function<void()>& step)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!cond()) {
        // The condition gets one last check at the deadline, and is tested at least once even with
        // a timeout of 0.
        if (std::chrono::steady_clock::now() >= end)
            return cond();
        if (step)
            step();
        poll(5);
    }
    return true;
}

void FakeDaemon::send(bool text, const std::string& bytes)
{
    bool any = false;
    for (Client& c : clients_)
        if (c.text == text) {
            c.out += bytes;
            any = true;
        }
    if (!any)
        (text ? textOutbox_ : binOutbox_) += bytes;
}

void FakeDaemon::sendText(const std::string& bytes) { send(true, bytes); }

void FakeDaemon::sendTally(const std::string& path, const std::string& value)
{
    send(true, path + "#" + value + "\r\n");
}

void FakeDaemon::sendFrame(uint8_t command, uint32_t value, const std::string& payload)
{
    // Counts the command byte, four value bytes and the payload: 3 payload bytes give 8, sent as
    // 08 00. Two length bytes limit the payload to 65530.
    size_t length = payload.size() + 5;
    std::string f;
    f += (char)(length & 0xFF);
    f += (char)((length >> 8) & 0xFF);
    f += (char)command;
    for (int i = 0; i < 4; ++i)
        f += (char)((value >> (8 * i)) & 0xFF);
    f += payload;
    send(false, f);
}

void FakeDaemon::sendBinRaw(const std::string& bytes) { send(false, bytes); }
