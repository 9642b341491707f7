#pragma once
// The dispatcher's own tally handlers, run before the normal order for every MSG_TALLY: page
// requests from the panel, formats and device lists of the installation, effects-unit channel
// combination, bus and crosspoint names, M/E availability and the set-up switches that change
// which pages exist.
#include <cstdint>

#include "base/globals.h"
#include "base/message.h"

// 0 lets the tally go on through the dispatcher; 1 ends the dispatch.
int GlobalTally_Proc(const char* path, const char* value, int hash);


// Back to the start values (tests).
void GlobalTally_Reset();
