#pragma once
// The FXU Wipe menu of every bank and SUB bank: the 1ch, 2ch and 3ch pattern pages with the
// pattern modifier of the 2ch and 3ch patterns, Edge/Direction, and Modify with its Remove From
// Begin page.
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

extern ButtonDef bt_me_fxuwipe_edgedirection[], bt_me_fxuwipe_edgedirect_sub[];
extern ButtonDef bt_me_fxuwipe_modify[], bt_me_fxuwipe_modify_removefrombigin[];
extern KnobDef nb_me_fxuwipe_edgedirection_edge_border[], nb_me_fxuwipe_edgedirection_edge_softborder[];
extern KnobDef nb_me_fxuwipe_edgedirection_flatcolor[], nb_me_fxuwipe_modify_cropmode_crop[];

extern ProcDef pc_me_fxuwipe_ptnmodifier, pc_me_fxuwipe_edgedirection, pc_me_fxuwipe_modify;
extern ProcDef pc_me_fxuwipe_modify_removefrombigin;

// The pattern is a two-channel brick: the Modify page edits V only.
extern int GL_2CHBrickPtnSel;

// The pattern modifier's subscribed pattern ("" for none), and the Modify page's position
// records, for checks.
const char* FxuWipe_NowPtnNo();
struct ModifyRecord {
    int topleft, topright, bttmleft, bttmright;
    double h, v;
};
const ModifyRecord& FxuWipe_Modify(int channel);  // 0 to 3
// Back to the start state (tests).
void FxuWipe_ResetState();
