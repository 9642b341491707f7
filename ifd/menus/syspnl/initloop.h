#pragma once
// Rows that read a whole table (initial-read mask bit 0x80): the row's encoder is called with
// command id 12 and the first index value(s) and says how many reads the table takes; the
// remaining reads follow a few a pass of the daemon's loop so that a table of thousands of
// entries does not hold up the clients.
#include <cstdint>

#include "core/tree.h"

// Set by a loop row's encoder on command id 12: total reads of the table, and for two-index
// rows the number of values of the second index.
extern int32_t gInitReadLoop;
extern int32_t gInitReadLoopSub;

enum { INITLOOP_MASK_LOOP = 0x80, INITLOOP_MASK_ONE = 0x100, INITLOOP_MASK_TWO = 0x200,
       INITLOOP_MASK_S1 = 0x400, INITLOOP_MASK_S2 = 0x800, INITLOOP_READS_PER_PASS = 10 };

// Starts the loop of the request's row (its path, common data and cmdargp already filled in by
// the tree walk): issues the first read and keeps the rest for initloop_pass. A loop still
// running is dropped. 0, or -1 when the first read fails or the row has no loop bits.
int initloop_start(const ClientReqData_t* req);
// Issues at most 10 further reads of the running loop; the number issued.
int initloop_pass();
// True while reads of a loop are still to be issued.
bool initloop_busy();
// Drops a running loop (link loss).
void initloop_stop();
