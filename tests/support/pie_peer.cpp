/*
 * Receives a byte stream, cuts it into length-prefixed frames and sends messages framed the same
 * way. pump() takes bytes off the socket into pending_, split() moves the whole frames on into
 * frames_, and the two waiting calls repeat short pumps until their condition, the end of the
 * stream or the deadline.
 */
#include "support/pie_peer.h"

#include <poll.h>
#include <sys/socket.h>
#include <time.h>

#include <cstring>


namespace {
long long now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}
}  // namespace

bool PieEditorPeer::connect(int port, int tries)
{
    fd_.reset(ConnectPort(port, tries));
    pending_.clear();
    frames_.clear();
    ended_ = false;
    return fd_.get() >= 0;
}

void PieEditorPeer::split()
{
    size_t at = 0;
    while (pending_.size() - at >= 2) {
        // The count leaves out its own two bytes: 01 02 announces 258, so the frame takes 260, and
        // until all of them are there it stays pending.
        size_t n = (size_t)(pending_[at] << 8 | pending_[at + 1]);
        if (pending_.size() - at < n + 2)
            break;
        frames_.emplace_back(pending_.begin() + (long)at, pending_.begin() + (long)(at + n + 2));
        at += n + 2;
    }
    pending_.erase(pending_.begin(), pending_.begin() + (long)at);
}

void PieEditorPeer::pump(int ms)
{
    if (fd_.get() < 0 || ended_)
        return;
    long long until = now_ms() + ms;
    for (;;) {
        long long left = until - now_ms();
        struct pollfd p = {fd_.get(), POLLIN, 0};
        // With no time left this still looks once without waiting, so pump(0) takes what has
        // already arrived.
        if (poll(&p, 1, left > 0 ? (int)left : 0) <= 0)
            return;
        uint8_t buf[65536];
        ssize_t n = recv(fd_.get(), buf, sizeof buf, 0);
        if (n <= 0) {
            ended_ = true;
            return;
        }
        pending_.insert(pending_.end(), buf, buf + n);
        split();
        if (left <= 0)
            return;
    }
}

bool PieEditorPeer::waitFrames(size_t n, int ms)
{
    long long until = now_ms() + ms;
    while (frames_.size() < n && !ended_ && now_ms() < until)
        pump(20);
    return frames_.size() >= n;
}

bool PieEditorPeer::closedWithin(int ms)
{
    long long until = now_ms() + ms;
    while (!ended_ && now_ms() < until)
        pump(20);
    return ended_;
}

void PieEditorPeer::sendMessage(const Bytes& msg)
{
    std::string framed(msg.size() + 2, '\0');
    // High byte first, as split() reads it: 258 bytes go out as 01 02.
    framed[0] = (char)(msg.size() >> 8);
    framed[1] = (char)msg.size();
    if (!msg.empty())
        memcpy(&framed[2], msg.data(), msg.size());
    SendAll(fd_.get(), framed);
}

void PieEditorPeer::sendRaw(const Bytes& bytes)
{
    SendAll(fd_.get(), std::string(bytes.begin(), bytes.end()));
}
