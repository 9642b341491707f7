/*
 * Frames messages with their byte count, cuts received bytes back into messages, holds output
 * until its release time and wraps the IPv4 TCP calls. Outgoing bytes wait in OutQueue until
 * flush() writes what is due; received bytes collect in ItemReader until an item is whole. The
 * socket helpers hand out plain descriptors, which the caller must close.
 */
#include "link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// The count covers the message alone, high byte first: 300 bytes give 0x01 0x2C. It holds at most
// kMaxItem, so callers check the size beforehand.
Bytes FrameItem(const Bytes& message)
{
    Bytes out;
    out.reserve(message.size() + 2);
    out.push_back(static_cast<uint8_t>(message.size() >> 8));
    out.push_back(static_cast<uint8_t>(message.size()));
    out.insert(out.end(), message.begin(), message.end());
    return out;
}

void ItemReader::feed(const uint8_t* p, size_t n, std::deque<Bytes>& items)
{
    buf_.insert(buf_.end(), p, p + n);
    size_t pos = 0;
    // Cuts as many whole items as are there and leaves the rest for the next call: 00 02 AA BB 00
    // 03 CC gives AA BB and keeps 00 03 CC. A count of 0 gives an empty item.
    while (buf_.size() - pos >= 2) {
        size_t count = static_cast<size_t>(buf_[pos]) << 8 | buf_[pos + 1];
        if (buf_.size() - pos - 2 < count)
            break;
        items.emplace_back(buf_.begin() + pos + 2, buf_.begin() + pos + 2 + count);
        pos += 2 + count;
    }
    buf_.erase(buf_.begin(), buf_.begin() + pos);
}

bool OutQueue::push(const Bytes& data, Clock::time_point release)
{
    if (data.empty())
        return true;
    if (bytes_ + data.size() > limit_)
        return false;
    // Release times never decrease along the queue, so due() need only look at the front.
    if (!segs_.empty() && segs_.back().release > release)
        release = segs_.back().release;
    segs_.push_back({data, 0, release});
    bytes_ += data.size();
    return true;
}

bool OutQueue::flush(int fd, Clock::time_point now)
{
    while (due(now)) {
        Seg& s = segs_.front();
        ssize_t n = send(fd, s.data.data() + s.off, s.data.size() - s.off, MSG_NOSIGNAL);
        if (n < 0) {
            // A full socket is no failure: the segment stays in front and `off` marks where the
            // next call goes on.
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        s.off += static_cast<size_t>(n);
        bytes_ -= static_cast<size_t>(n);
        if (s.off < s.data.size())
            return true;
        segs_.pop_front();
    }
    return true;
}

static bool MakeNonBlocking(int fd)
{
    int fl = fcntl(fd, F_GETFL);
    return fl >= 0 && fcntl(fd, F_SETFL, fl | O_NONBLOCK) == 0;
}

bool ResolveIPv4(const std::string& host, uint16_t port, sockaddr_in& out, std::string& why)
{
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    // A numeric address needs no lookup. For a name, the first IPv4 result is taken and the port
    // set above stays.
    if (inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &res);
    if (rc != 0 || !res) {
        why = "cannot resolve " + host + ": " + gai_strerror(rc);
        return false;
    }
    out.sin_addr = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr;
    freeaddrinfo(res);
    return true;
}

int ListenOn(const sockaddr_in& addr, std::string& why)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        why = std::string("socket: ") + std::strerror(errno);
        return -1;
    }
    int one = 1;
    // Lets the port be bound again while old connections from it linger in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0 ||
        !MakeNonBlocking(fd)) {
        why = "cannot listen on port " + std::to_string(ntohs(addr.sin_port)) + ": " + std::strerror(errno);
        // Closed after the message is built, because close() may change errno.
        close(fd);
        return -1;
    }
    return fd;
}

static void TuneLink(int fd)
{
    // Items must leave as written: a split item's halves are separate writes on purpose.
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

int ConnectStart(const sockaddr_in& addr, bool& inProgress, std::string& why)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0 || !MakeNonBlocking(fd)) {
        why = std::string("socket: ") + std::strerror(errno);
        if (fd >= 0)
            close(fd);
        return -1;
    }
    TuneLink(fd);
    inProgress = false;
    // A connect may also succeed at once; then inProgress stays false and there is nothing to wait
    // for.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS) {
            why = std::string("connect: ") + std::strerror(errno);
            close(fd);
            return -1;
        }
        inProgress = true;
    }
    return fd;
}

int ConnectResult(int fd)
{
    int err = 0;
    socklen_t len = sizeof err;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
        return errno;
    return err;
}

int AcceptOn(int listenFd)
{
    int fd = accept(listenFd, nullptr, nullptr);
    if (fd < 0)
        return -1;
    if (!MakeNonBlocking(fd)) {
        close(fd);
        return -1;
    }
    TuneLink(fd);
    return fd;
}

// Leaves -1 behind, so a second call on the same variable does nothing.
void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}
