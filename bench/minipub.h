#pragma once
// The least a subscription server can do on this machine: one thread in epoll that takes the
// switchers' change notices on the processor port, and at each panel tick hands every line that
// changed since the last tick to every text client, with one write a client from one buffer
// formatted before the run. No menu tree, no parser, no subscriptions (every client gets every
// item). It takes the daemon's place on the daemon's ports, so the fan-out bench drives it the
// same way: it connects to the panel port, listens on the processor and text ports, and ends at
// a connection to the emergency port.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct MiniPubLines {
    // The notice of an item without its two value bytes, one per item (0-based).
    std::vector<std::string> notices;
    // The values of item i that have a line: raw[first[i]] .. raw[first[i + 1] - 1], rising;
    // the line of raw[k], CR LF included, is text[at[k] .. at[k + 1]). A value without one has
    // no line.
    std::vector<uint32_t> first;
    std::vector<uint16_t> raw;
    std::string text;
    std::vector<uint32_t> at;
};

// A listening socket on a loopback port (-1 when it is taken), and a connection to one after at
// most `tries` attempts 20 ms apart (-1).
int bench_listen(int port);
int bench_dial(int port, int tries);

// Serves until the emergency port is connected to; 0, or 1 when a port could not be had. The
// bytes its clients have not yet taken are kept in `queued` (when given); a client with more than
// `dropAbove` of them (when not 0) is dropped.
int minipub_serve(const MiniPubLines& lines, std::atomic<long long>* queued = nullptr,
                  size_t dropAbove = 0);
