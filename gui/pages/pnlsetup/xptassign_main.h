#pragma once
// Main, V/K Pair Assign (0x73220005) and Mixer Xpt Assign (0x73220011), their rows in
// PageRows_XptAssignMain: the video and key source and the mixer crosspoint of each V/K pair of
// the main crosspoint table, with Insert, Delete, Inhibit, Default Recall and the main table's
// shift modes.
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

extern int VideoAssign, KeyAssign;  // the Assign group's Video and Key buttons
extern int Main_Default_PaneID;
extern int MixerXptNoSelect;  // selected mixer number row, 1 to 256 (0 none yet)
extern const char MixerXptAssignCmd[];
extern const char TriDMode_InputLink_Cmd[];
extern const uint8_t LinkB_Table[128];  // entry k is source k + 1

// The 3D partner of input a (1 to 80) for the connector pairing in use, or -1.
int XptMain_TriDPartner(int a);
// Whether source s (1 to 128) is barred in the current link mode.
bool XptMain_SourceBarred(int s);

extern ListDef ls_engsetup_panel_xptassign_main[];
extern ButtonDef bt_engsetup_panel_xptassign_main[];
extern KnobDef nb_engsetup_panel_xptassign_main[];
extern ProcDef pc_engsetup_panel_xptassign_main;
extern ListDef ls_engsetup_panel_xptassign_mixerxptassign[];
extern ButtonDef bt_engsetup_panel_xptassign_mixerxptassign[];
extern KnobDef nb_engsetup_panel_xptassign_mixerxptassign[];
extern ProcDef pc_engsetup_panel_xptassign_mixerxptassign;
