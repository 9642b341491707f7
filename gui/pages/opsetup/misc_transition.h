#pragma once
// The Misc Transition page: every bank's transition, Sub, key and FTB rates in one table, the
// knob column given to one group of rates at a time.
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pc.h"

// The display table: rows M/E-1, M/E-2, M/E-3, P/P; columns bank, transition, Sub, then Key1
// to Key4 on and off. Cells as shown (cut to their widths; " " without a value).
extern char Misc_TransRateTbl[4][11][12];
extern char Misc_TransRateFtb[4];
// The four independent-key-transition flags the layout was made for.
extern int SYS_KeyTransitionOLD[4];

extern ButtonDef bt_misc_transition[], bt_misc_transition_mp2[];
extern ListDef ls_misc_transition[];
extern ProcDef pc_misc_transition;

// Back to the start values (tests).
void MiscTransition_ResetState();
