#pragma once
// The background wipe menu of every bank and of its SUB bank: Main Pattern, Pattern Mix, Sub
// Pattern, Edge/Direction (with Matte Adjust and Mix Ptn Select), Main Modify (with Multi
// Adjust) and Sub Modify. One set of tables and controllers serves every bank.
#include "widgets/bt.h"
#include "widgets/pc.h"
#include "widgets/ps.h"

extern ButtonDef bt_me_wipe_ptnmix[], bt_me_wipe_edgedir[], bt_me_wipe_edgedir_sub[];
extern ButtonDef bt_me_wipe_edgedir_matteadj[], bt_me_wipe_mainmodify[], bt_me_wipe_mainmodify_sub[];
extern ButtonDef bt_me_wipe_mainmodify_multiadj[], bt_me_wipe_submodify[];
extern PtnSelectDef ps_me_wipe_mainptn, ps_me_wipe_subptn, ps_me_wipe_edgedir_mattadj_mixptnsel;

extern ProcDef pc_me_wipe_mainpattern, pc_me_wipe_edgedir, pc_me_wipe_mainmodify;

// The bank name of the Main Modify page, " SUB" appended on a SUB page (WipeReg).
const char* MeWipe_Reg();
// InvertTypeEntry: 1 once the Invert Type knob showed its first value since its creation.
int MeWipe_InvertTypeEntry();
// True while the page on screen may not edit its bank: a main page of a bank assigned to the
// sub program, or a SUB page of a bank assigned to the main program.
bool me_wipe_mainsub_forbidden();
