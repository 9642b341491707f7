#pragma once
// The system configuration tables that System Config and its Panel Assign and Switcher Assign
// sub-pages share: which switchers each panel works with, its master roles, operation mode and
// Z-Bus remote status, and which effects units each switcher uses with its FM data port.
// Each table is kept twice (the edited copy, what the lists show, and the `_tly` copy, what
// the daemon last reported); all of it is static and outlives the pages.
//
// The tally handlers below serve all three pages (the setup target one System Config only):
// each answers whether the tally was its own and changed the tables, so that the page can set
// its buttons again afterwards. List 1 of the three pages shows the panels, list 2 the
// switchers; the handlers and the marking write those lists' cells when they exist.
#include <cstdint>

enum {
    SYSCONF_PNL_ROWS = 4,
    SYSCONF_SWR_ROWS = 2,
    SYSCONF_FXUS = 4,
    SYSCONF_LIST_PNL = 1,
    SYSCONF_LIST_SWR = 2,
};

struct SysConfPnlRow {
    char name[16];    // "PNL1" ...
    char sw1[16];     // "SWR1", "SWR2", "--"
    char sw2[16];
    char master[32];  // "Network", "Tally", "GPI" joined by ", ", or empty
    char mode[16];    // "Single Proc", "Dual Proc", "Single Simul", "Dual Simul"
    char remote[16];  // "Mode1", "Mode2" (5 characters at most)
};
static_assert(sizeof(SysConfPnlRow) == 112, "panel row layout");

struct SysConfSwrRow {
    char name[16];                // "SWR1", "SWR2"
    char fxu[SYSCONF_FXUS][16];   // "FXU1" to "FXU4", "--"; the 3rd and 4th in the 4-unit layout only
    char fmport[16];              // "Enable" or "--"
};
static_assert(sizeof(SysConfSwrRow) == 96, "switcher row layout");

extern SysConfPnlRow SysConfPnl[SYSCONF_PNL_ROWS], SysConfPnl_tly[SYSCONF_PNL_ROWS];
extern SysConfSwrRow SysConfSwr[SYSCONF_SWR_ROWS], SysConfSwr_tly[SYSCONF_SWR_ROWS];
// The two FM data port texts: [0] "--", [1] "Enable".
extern const char* const SysConfFmDataPortStr[2];

extern int SysConfPnlMax;     // panel rows, 0 to 4
extern int SysConfSwrMax;     // switcher rows the daemon reported, 0 to 2
extern int SysConfSwrNext;    // 1 while a second switcher row exists only in the edited copy
extern int SysConfPnlSelect;  // -1 none
extern int SysConfSwrSelect;  // -1 none
extern int SysConf_FMDataPortChg;  // the edits enable an FM data port the tallies do not show enabled
extern int SysConf9444X;      // the 4-unit layout is in use (evaluated on entering each page)
extern int SysConfSYS_RefPnlActiveLineOld, SysConfSYS_TargetSwrTypeOld;  // what System Config was built for

// 1 when the reference switcher is a 512 or 1024 model and my panel has no 2nd switcher.
int sysconf_is_9444x();
// Edited switcher rows in use: SysConfSwrNext + SysConfSwrMax, held to the table.
int SysConf_SwrRows();
// The name of device number n of the panel, switcher or effects-unit name table (n taken
// modulo 256; entry 0 is "--").
const char* SysConf_PnlName(int n);
const char* SysConf_SwrName(int n);
const char* SysConf_FxuName(int n);
// "Enable" when the switcher's entry of GL_FMDataPortDisable has one of its low 7 bits set,
// else "--" (also for a name that is not SWR1 or SWR2).
const char* SysConf_DerivedFmPort(const char* swrName);
// The tally row with the switcher's name among the SysConfSwrMax rows, -1 none.
int SysConf_FindSwrTly(const char* name);

// The cells of the lists: every row in use points at the edited copy.
void SysConf_ShowPnlRow(int row);
void SysConf_ShowSwrRow(int row);
void SysConf_ShowLists();
// Difference marking (status 3 where the copies differ, else 0); 1 when any cell differs.
// The switcher marking also works out SysConf_FMDataPortChg.
int SysConf_MarkPnl();
int SysConf_MarkSwr();
// Panel row, switcher row: the selection held to the rows (0 when outside, -1 when empty) and
// shown on the list when show is set. The selection.
int SysConf_ClampPnlSelect(bool show);
int SysConf_ClampSwrSelect(bool show);
// True when the master field of the row holds the role's word.
bool SysConf_HasRole(const SysConfPnlRow& row, const char* role);

// ---- Tally handlers; each true when the tally was its own and the tables took it.
// "...@Panel Assign": panel, 1st and 2nd switcher numbers and the network, tally and GPI
// master flags (six fields).
bool SysConfTly_PanelAssign(const char* path, const char* value);
// "...@Switcher Assign": switcher and two or four FXU numbers.
bool SysConfTly_SwitcherAssign(const char* path, const char* value);
// "...@System Operation Mode@<panel>": the panel's mode.
bool SysConfTly_OperationMode(const char* path, const char* value);
// "...@Setup Target": the target bits; lights the System1 and System2 buttons.
bool SysConfTly_SetupTarget(const char* path, const char* value);
// "...@Z-Bus Remote": the remote status of every panel row.
bool SysConfTly_ZBusRemote(const char* path, const char* value);
// "...Info@System Setup Data@FM Data Port Disable@<switcher>": the port flag.
bool SysConfTly_FMDataPort(const char* path, const char* value);

// The reads each of the three pages asks on entry (the paths stay subscribed from start-up):
// panel and switcher assign, my panel's mode, the setup target (System Config only), the
// Z-Bus remote and, outside the 4-unit layout, both FM data ports.
void SysConf_ReadTables(bool setupTarget);
// The name of my panel (the first of DEV_MyPnl).
const char* SysConf_MyPnlName();
// Clear: every row of the edited copies from the tally copies; the second switcher row that
// only the edited copy held goes; both tables marked again.
void SysConf_Clear();
// Back to the program's start (tests).
void SysConf_Reset();

// The paths.
extern const char SysConfPath_PanelAssign[];
extern const char SysConfPath_SwitcherAssign[];
extern const char SysConfPath_OperationMode[];  // followed by the panel name
extern const char SysConfPath_SetupTarget[];
extern const char SysConfPath_ZBusRemote[];
extern const char SysConfPath_FMDataPort[];     // followed by the switcher name
