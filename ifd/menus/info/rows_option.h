#pragma once
// The daemon's own option rows (log, tally mode, sleep timer) and the connection record dump.
#include "core/tree.h"

// Prints this panel's connection record and logs it at level 5; always -1 (no line is sent).
int debug_show_connectioninfo(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
