#pragma once
// Engineering Setup > Switcher > Output > Output Assign > Simple P/P Re-Entry Assign
// (0x73330008, model 256): the primary input (1 to 49) each of the 24 outputs re-enters as, for
// the outputs that carry a PGM/PST bank output. The tables outlive the page.
#include <cstdint>

#include "base/page.h"
#include "pages/swrsetup/output.h"

enum { SWROUT_REENTRY_PAGE = 0x73330008, SWROUT_REENTRY_OUTPUTS = 24, SWROUT_REENTRY_PORTS = 50 };

// Entry 0 "No Assign", entry n "Primary n".
extern char OutPortAssign[SWROUT_REENTRY_PORTS][12];
// The output carries a PGM/PST bank output, so it may be assigned.
extern uint8_t OutAssignEnable[SWROUT_REENTRY_OUTPUTS];
// The output has an assignment, so Clear sends something.
extern int32_t ReEntryAssignClear[SWROUT_REENTRY_OUTPUTS];
extern int ReEntryAssignSelect;
extern const char* const OutSourceStr[8];

// Whether a signal name is one of the bank outputs that make an output assignable.
bool isOutAssignEnable(const char* name);

extern const PageRecord PageRows_SwrOutReEntry[];
