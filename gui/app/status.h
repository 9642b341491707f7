#pragma once
// Status receivers: the state every page needs, kept from the standing tallies whatever page
// is shown. InfoProc hands every message to a fixed row of receivers; none consumes it.
#include "base/message.h"
#include "base/page.h"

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

// The receivers, in the order InfoProc calls them. Return 0.
int InfoProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Back to the start values (tests).
void Status_Reset();
