#pragma once
// The dispatcher's own tally handlers, run before the normal order for every MSG_TALLY.
#include "core/message.h"

// 0 lets the tally go on through the dispatcher; 1 or -1 ends the dispatch.
int GlobalTally_Proc(const char* path, const char* value, int hash);
extern int SYS_FrameRate;
