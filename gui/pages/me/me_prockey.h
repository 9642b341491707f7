#pragma once
// The processed key pages of every key: Processed Key (and its small-model variant), Monitor,
// Border/Crop, Resizer Process, Enhanced Effect and Mask. One set of tables and controllers
// serves all sixteen keys; each page takes its bank and key from its menu path on entry.
#include "widgets/bt.h"
#include "widgets/pc.h"

extern ButtonDef bt_me_key_prockey[], bt_me_key_prockey_e[], bt_me_key_prockey_mon[];
extern ButtonDef bt_me_key_prockey_bordercrop[], bt_me_key_prockey_resproc[];
extern ButtonDef bt_me_key_prockey_enhancedeffect[], bt_me_key_prockey_mask[];

extern ProcDef pc_me_key_prockey, pc_me_key_prockey_mon, pc_me_key_prockey_bordercrop;
extern ProcDef pc_me_key_prockey_resproc, pc_me_key_prockey_enhancedeffect, pc_me_key_prockey_mask;

// Page state shared by the sixteen copies of each page (kept between visits).
struct ProcKeyState {
    int fxu[8];          // Prockey_FXU: 0 free, 1 another key's, 2 this key's
    int override_;       // Prockey_Override
    int monitor;         // Prockey_Monitor: 1 to 8, 0 none
    int monitorSet;      // Prockey_MonitorSet
    int monOut[2][2];    // Prockey_MonOut: {kind, channel} of the small model's two outputs
    int isResizer, isCombine;  // the partner key's resizer and combination
    int resizer, mosaic, defocus, videoKey, dualRszr, mask;  // grey-out inputs
    int mosaicDefocusGrayout, maskGrayout;                   // derived
    int nowRotation;     // now_rotation
};
const ProcKeyState& ProcKey_State();
// Back to the start values (tests).
void ProcKey_ResetState();
// The partner key's Resizer and Rszr Combine paths the page on screen watches ("" for none).
const char* ProcKey_ResizerCmd();
const char* ProcKey_CombineCmd();

// Copies the rotation-enable entry of the page's bank and key into now_rotation and returns
// it; -1 without bank or key (now_rotation left as it was).
int prockey_rotation_info();
// Classifies a tally as a grey-out input of the page's bank and key; 1 when it changed one
// (the derived grey-outs are worked out again), else 0.
int prockey_set_grayout(const char* path, const char* value);
