#pragma once
// Byte plumbing shared by the links and the control clients: a bounded output queue whose
// segments may be held back (split writes), the 16-bit count framing and socket helpers.
#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

#include "hex.h"

using Clock = std::chrono::steady_clock;

// An item on the panel and processor links: 16-bit big-endian byte count, then the message.
constexpr size_t kMaxItem = 0xFFFF;
Bytes FrameItem(const Bytes& message);

// Collects received bytes and cuts them into items at their counts.
class ItemReader {
public:
    // Appends bytes; each complete item's message (count removed) is appended to `items`.
    void feed(const uint8_t* p, size_t n, std::deque<Bytes>& items);
    void clear() { buf_.clear(); }
    size_t pending() const { return buf_.size(); }

private:
    Bytes buf_;
};

// Output waiting for a peer. Segments leave in order; one with a later release time holds back
// everything behind it, so a split item is never interleaved with later writes.
class OutQueue {
public:
    explicit OutQueue(size_t limit) : limit_(limit) {}
    // False (nothing queued) when the bytes would take the queue beyond its limit.
    bool push(const Bytes& data, Clock::time_point release);
    bool push(const std::string& text, Clock::time_point release)
    {
        return push(Bytes(text.begin(), text.end()), release);
    }
    // Writes every due segment the socket takes; false on a write error other than "would block".
    bool flush(int fd, Clock::time_point now);
    bool due(Clock::time_point now) const { return !segs_.empty() && segs_.front().release <= now; }
    bool empty() const { return segs_.empty(); }
    // Release time of the first held segment; only meaningful while not empty.
    Clock::time_point nextRelease() const { return segs_.front().release; }
    void clear()
    {
        segs_.clear();
        bytes_ = 0;
    }

private:
    struct Seg {
        Bytes data;
        size_t off;
        Clock::time_point release;
    };
    std::deque<Seg> segs_;
    size_t bytes_ = 0;
    size_t limit_;
};

// Socket helpers. Every descriptor they give is non-blocking; -1 on failure with `why` set.
bool ResolveIPv4(const std::string& host, uint16_t port, sockaddr_in& out, std::string& why);
int ListenOn(const sockaddr_in& addr, std::string& why);
// Starts a non-blocking connect; `inProgress` tells whether it must still complete.
int ConnectStart(const sockaddr_in& addr, bool& inProgress, std::string& why);
// Result of a completed non-blocking connect: 0 or the errno value.
int ConnectResult(int fd);
int AcceptOn(int listenFd);
void CloseFd(int& fd);
