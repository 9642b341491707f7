#pragma once
// The dispatcher's own tally handlers, run before the normal order for every MSG_TALLY: page
// requests from the panel, formats and device lists of the installation, effects-unit channel
// combination, bus and crosspoint names, M/E availability and the set-up switches that change
// which pages exist.
#include <cstdint>

#include "base/message.h"

// 0 lets the tally go on through the dispatcher; 1 ends the dispatch.
int GlobalTally_Proc(const char* path, const char* value, int hash);

extern int GL_DeviceNo;                 // device number of a panel page request, 0-based
extern int SYS_FXUChannel;
extern int SYS_FrameRate;               // 30, 25, 24 or 60; never 0, timecode divides by it
extern int SYS_CombineCh[8];            // channel n + 1 combined with channel n
extern int SYS_Combine[8];              // channel belongs to a combined set
extern int SYS_CombineDP[4][2];         // dual-processor combination of pairs 1-2 ... 7-8
extern int SYS_Simul;
extern int SYS_MEOperation[4];          // M/E-1, M/E-2, M/E-3, PGM/PST: 0 usable, 1 disabled, 2 inhibited
extern int SYS_KeyTransitionME1, SYS_KeyTransitionME2, SYS_KeyTransitionME3, SYS_KeyTransitionPP;
extern int SYS_AutoStore, SYS_StoreFree, SYS_StoreFree2;
extern int SYS_DWSubEnable, SYS_MP2ReEntry, SYS_CCRReEntry;
extern int GL_FxuModelDP[4], GL_FxuSdiIFDP[4];
extern int SYS_FrameDelayMode;
extern int GL_Torvelin;
extern int SYS_ConnectorPair;
extern int GL_FMDataPortDisable[2];
extern int SYS_XptAssignV[128], SYS_XptAssignK[128];
extern int BtnAssign[22][4];            // 10-key region assignment, -1 none
extern const char* const KF_RegionNames[48];
extern int GL_SelectButtonID, GL_ShortCutMenu;
extern int GL_UtlAsgnSelectButtonID, GL_UtlAsgnShortCutMenu;
extern int GL_XptAsgnSelectButtonID, GL_XptAsgnShortCutMenu;
// Id of the system-config warning pane while it is open, 0 before the first.
extern int GL_SysConfigWarnPaneID;

// Back to the start values (tests).
void GlobalTally_Reset();
