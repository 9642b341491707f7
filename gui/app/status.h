#pragma once
// Status receivers: the state every page needs, kept from the standing tallies whatever page
// is shown. InfoProc hands every message to a fixed row of receivers; none consumes it.
#include "base/globals.h"
#include "base/message.h"
#include "base/page.h"


// The receivers, in the order InfoProc calls them. Return 0.
int InfoProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Back to the start values (tests).
void Status_Reset();
// Only the switcher configuration they keep (bank outputs, program list, key assign, M/E
// modes and row assigns) back to the start values, the rest as it is (tests).
void Status_ResetSwitcherConfig();
