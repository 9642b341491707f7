#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// What one wake-up costs this machine by itself: a thread that waits in select() on `fds` idle
// loopback sockets, as the daemon does with its links and clients, and is woken once every vdUs
// microseconds by an 11-byte tick that it reads, for `seconds`. Its CPU per wake-up (thread
// clock) in microseconds, the floor of the daemon's CPU per idle VD; -1 when the sockets could
// not be had.
// With writesPerWake above 0 the loop also writes one small message on that share of its
// wake-ups to a loopback peer that waits in select() and reads it (the writes a daemon owes its
// links each VD, its analog poll's re-reads, and the processor woken to read them).
double measure_wake_floor(int fds, int seconds, int vdUs, double writesPerWake = 0);
// n loopback connections made here: near the accepted ends, far the connecting ones; false (with
// what was made in the two lists) when not all could be had.
bool loopback_pairs(int n, std::vector<int>& near, std::vector<int>& far);

// perf counting a process's send calls (sendto, sendmsg, writev) over a stretch; stop() gives
// the count, -1 when perf cannot be had.
struct SendCounter {
    pid_t perf = -1;
    std::string out;
    void start(pid_t pid);
    long stop();
};

// The machine's load averages (1, 5 and 15 minutes) as text, for a figure's line.
std::string load_average();
