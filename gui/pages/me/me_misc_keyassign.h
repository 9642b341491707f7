#pragma once
// The Key Assign page of the Misc menu of M/E-1, M/E-2, M/E-3 and PGM/PST.
#include <cstdint>

#include "pages/setupkit/swcnf_pgm.h"
#include "widgets/bt.h"
#include "widgets/pc.h"

// Work area of the page on screen.
struct KeyAssignWork {
    uint8_t notMp2[4];  // per bank: 1 while its M/E Config is not "Multi Program 2"
    char out[4][10];    // per program: "(OUT%d)" or "(N/A)"
    char bkgd[4][16];   // per program: its background from the PGM configuration
};
extern KeyAssignWork key_assign_list_wk;

// 1 while "Recall M/E Config" is not "true" (every key button greyed).
extern int Recall_ME_Conf;
// The table is drawn on the next tick.
extern int List_redraw;

extern ButtonDef bt_me_misc_keyassign[];
extern ProcDef pc_me_misc_keyassign;

// Back to the start values (tests).
void KeyAssign_ResetState();
