#pragma once
// What the global tally handlers and the status receivers keep from the standing tallies:
// read by every floor, written by the application floor's handlers (app/tally.cpp,
// app/status.cpp) and by the pages that own a setting.
#include <cstdint>

#include "base/page.h"

// ---- Kept by the global tally handlers.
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
// Set while an assign page of System Config has been entered since the last Execute (the
// switcher tallies then leave the edited rows alone); cleared by Execute and once
// InitialCommand1 has run.
extern int SYS_ConfigChange;

// ---- Kept by the status receivers.
// Operation set-up items.
extern int GL_ScreenSaverInterval;
extern int GL_TouchBuzz;
extern char GL_ImportDataPath[256];
extern int GL_TimelineDisplayPriority;
extern int GL_ErrorPopup;
extern int GL_SRAM_12K_Extension;
extern int GL_USB_AutoScan;
extern int GL_UnnecessaryThumb;
extern int GL_MouseWheelDirection;   // "Scrl Up Clockwise"
extern int GL_MouseSliderControl;    // "Left Button"
extern int GL_RegNameDisplay;
extern PageId GL_InitialPage;        // the page shown after the initial read
extern int GL_XptButtonCount;

// System set-up items.
extern char GL_NFS_Server[32], GL_NFS_MountPoint[32], GL_NFS_MountOption[32];
// The file server's address at start-up and for NFS Config's Default (kw4.ini "NFSServer").
extern char GL_NFS_DefaultServer[32];
extern int GL_FileLock[13];

// M/E configuration: multi-program-2 flag of the banks (0 PGM/PST, 1 to 3 M/E-1 to M/E-3);
// the panel rows' M/E (1 to 3, 0 P/P, 255 none) and main/sub assignment (0 main, 1 sub,
// 2 main and sub, 255 none).
extern int GL_MEConfigMP2[4];
extern int GL_MEAssign[4];
extern int GL_MainSubAssign[4];
// Key assignment of multi program 2, bank * 4 + key: bit 0 main output keys, bit 1 sub.
extern unsigned char GL_SwConfKeyAssign[16];

// Frame memory: pair mode, and the thumbnail fetch put off until switcher 1 is back.
extern int GL_FMPair;
extern int GL_FMThumbFetchDeferred;

// Power-on auto load: 1 on, 0 off, -1 while the daemon link is down.
extern int GL_AutoLoad;
// Set while the file-processing progress pane is open.
extern int GL_FileProcessing;
// Macro editor position aids, drawn on each tick while on.
extern int GL_MenuMacro_EditCursor, GL_MenuMacro_EditGrid;

// One external-disk result tally kept for the frame-memory page while it is not shown.
struct ExtHDDResult {
    int type;  // MSG_TALLY
    char path[257];
    char value[129];
    ExtHDDResult* next;
};
extern ExtHDDResult* GL_ExtHDDResults;
void ExtHDDResults_Free();

// ---- Kept by the main loop, the start-up and the screen saver.
extern int GL_ScreenSaver_Now;  // 1 while the saver shows
extern int GL_MainCounter;      // passes since the start-up began
extern int MenuMacro_TouchCount;
extern int GL_Krb045_BootMode, GL_Krb045_OsMode;  // GL_IsRamDisk: util/log.h

// The screen saver is the application floor's (app/saver.h): lower floors end it
// (EndScreenSaver) and ask whether it shows (IsSaver) through these.
extern int (*ScreenSaver_EndHook)();
extern int (*ScreenSaver_ShowsHook)();

// ---- Kept by the pages, read by the knob buttons.
extern int GL_ProcKeyRotationEnable[16];  // 1 while the key's resizer rotation is enabled (M/E pages)
extern char GL_PstColMixFilStr[12];       // the preset colour mix filter (operation set-up)
