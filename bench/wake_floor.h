#pragma once
#include <vector>

// What one wake-up costs this machine by itself: a thread that waits in select() on `fds` idle
// loopback sockets, as the daemon does with its links and clients, and is woken once every vdUs
// microseconds by an 11-byte tick that it reads, for `seconds`. Its CPU per wake-up (thread
// clock) in microseconds, the floor of the daemon's CPU per idle VD; -1 when the sockets could
// not be had.
double measure_wake_floor(int fds, int seconds, int vdUs);
// n loopback connections made here: near the accepted ends, far the connecting ones; false (with
// what was made in the two lists) when not all could be had.
bool loopback_pairs(int n, std::vector<int>& near, std::vector<int>& far);
