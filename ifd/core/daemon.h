#pragma once
// Tessind: the panel interface daemon. One process, one thread: start-up, then a loop that
// sleeps in select() and does the daemon's work in a fixed order on every wake-up.
#include "core/net.h"

// Set by the panel decoders while the panel reports its second boot: the loop then wakes up
// every 16 ms.
extern int Pnl2ndboot;

// The daemon's main: start-up, then the loop until an emergency connection; returns 0.
int Tessind_Main(int argc, char** argv);

// Start-up up to the loop (settings, log, command line, buffers, signals, sockets). 0 when
// the loop may run; 1 when the process is to end (--version, usage, no listener).
int Tessind_Startup(int argc, char** argv);

// One wake-up of the loop. max_wait_ms bounds the sleep in select() (-1: as the daemon
// sleeps). -1 after an emergency connection (everything is closed), else 0.
int socket_io_wakeup(SOCK_SET* ss, int max_wait_ms);

// The loop: wake-ups until an emergency connection.
int socket_io(SOCK_SET* ss);

// 0 with the server address stored, -1 when the process is to end (after printing the version
// or the usage line).
int parameter_check(int argc, char** argv, char* addr, int size);

int register_sighandler();
