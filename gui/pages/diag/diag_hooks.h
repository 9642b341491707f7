#pragma once
// What the application floor calls of the diagnostics and service pages, and nothing more: the
// pages' own headers (allpage.h, maintenance.h) include this one for the entries they implement.
#include <cstdint>

// Object type 14, the debug object of the engineering menu page (engineering.cpp): it draws
// the build lines and runs the maintenance buttons; it never consumes a message (0).
// (The arguments are message arguments, MsgArg.)
int Debug_Create();
int Debug_Proc(int type, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// ---- The all-page display test (allpage.cpp).
// One step of the walk (main loop, every pass while GL_AllPageDisplayMode is set); nothing
// while the screen saver, a window or a pane is up. Returns 0.
int GL_AllPageSet();
// The test's buttons in the page frame's top-right area: a touch at (x, y) moves the button
// word by the first of the five control boxes that holds it; nothing while Default Recall is
// on or outside the boxes. Returns 0.
int allpagedisp_select(int x, int y);
// Draws the test's status block into (399, 6)-(797, 65); mode -1 (or above 3) shows "---".
// Returns 0.
int AllPageSet_disp(int mode);
// The daemon's answer to the memory count request.
int ifd_memcnt_info(const char* value);

// ---- The maintenance tables (maintenance.cpp).
// Puts every row of every device into the "nothing known" state: states "NG", numbers 0,
// power-supply numbers -1, error times 0, fan ids empty.
void Maintenance_Preset();
// Self-diagnosis notices for the tables: (item text after the notice prefix, value). Each first
// resets the rows of a device whose model changed, then fills the rows the notice names (the
// switchers' while the panel has one, the effects unit's the notice names, the SCU's on a panel
// of model type 512) and marks the maintenance page for a redraw when a row changed. Return 0.
int SD_SWR_MaintenanceInfo(const char* item, const char* value);
int SD_FXU_MaintenanceInfo(const char* item, const char* value);
int SD_PNL_MaintenanceInfo(const char* item, const char* value);

// ---- Self-diagnosis notices, as the status receivers hand them on (selfdiag.cpp; the status
// entries and the error log in selfdiag.h); the Ethernet Status notices go to the LAN Status
// page's link flags (lanstatus.cpp) whichever page is shown.

// (rest of the path after the notice prefix, value)
int SelfDiag_SWR_Tally(const char* item, const char* value);
int SelfDiag_FXU_Tally(const char* item, const char* value);
int SelfDiag_PNL_Tally(const char* item, const char* value);
// (value naming the device) fetch and evaluate "%s:STATUS.DAT".
int SelfDiag_GetStatusDat_SWR(const char* value);
int SelfDiag_GetStatusDat_FXU(const char* value);
// (0 panel, 1 DCU1, 2 DCU2)
int SelfDiag_GetStatusDat_PNL(int which);
int SelfDiag_Refresh_All();
// Ethernet status notices ("0000": no error).
int MAC_Swr_ethernet_status(const char* value);
int MAC_Fxu_ethernet_status(const char* value);
int MAC_Pnl_ethernet_status(const char* value);

// 0 when the manual file the viewer opens is installed, -1 when not; logs which.
int Diag_FocusDiag();
