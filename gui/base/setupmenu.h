#pragma once
// The lockable set-up pages (SetupMenu, built once from PageTable), grouped by set-up area, and
// the setup operation lock applied to them from /mnt/data/.setuplock.
#include <cstdint>

#include "base/setuplock.h"  // SetupLockRecord, SetupLock

#define SETUPMENU_MAX 192

struct SetupMenuEntry {
    uint32_t id;       // page id with bits 15 to 8 (the configuration variant) cleared
    char number[8];    // "%04X", or "%04X.%X" with the sub-page when that is not 0
    char name[32];     // last name of the page's menu path
    int32_t locked;    // 1 when the page is locked
    int32_t lockable;  // 1 when the lock page offers the page
};

struct SetupMenuGroup {
    int32_t first, count;
};

// The groups in order: System, Panel, Switcher, FXU, DCU, Router/Tally.
enum { SETUPMENU_GROUPS = 6 };

extern SetupMenuEntry SetupMenu[SETUPMENU_MAX];
extern int SetupMenu_Max;
// The set-up pages the lock page never offers, 0 at the end.
extern const uint32_t SetupMenu_NeverLockable[];
extern SetupMenuGroup SetupMenuTbl[SETUPMENU_GROUPS];
// The entry of the page on screen for the lock tests (the page frame sets it).
extern int SetupLock_id;
// Indexes of the entries whose offer follows the installation; 0 when the page is absent.
extern int SetupMenu_SideFlagsBtnID, SetupMenu_MP2MainSubAssignID, SetupMenu_MP2XptModuleID,
    SetupMenu_ExtensionPanelID, SetupMenu_SideFlagsID, SetupMenu_ReEntryAssignID,
    SetupMenu_FxuTypeSettingID, SetupMenu_EditIFID, SetupMenu_MonitorOutID, SetupMenu_FxuGpiID;

// Builds the table from the rows of PageTable, then applies the lock file (none: lock on, an
// empty code, nothing locked). 0. Called once by init.
int setupmenu_init();

// The entry of a page: a configuration variant (bits 15 to 8 set) shares its page's entry.
// -1 when the page has none.
int SetupMenu_EntryOf(uint32_t page);
// 1 when the first entry with this page id is locked and the lock is on (SetupLock_id is then
// that entry), else 0.
int IsSetupLock(uint32_t id);
// Collects the ids of the locked entries, in table order, into SetupLock (code and enabled
// kept) and writes the whole record to the lock file. 0, or -1 when it cannot be written.
int SetupMenu_SaveLock();

// Set-up pages whose offer on the lock page follows the installation (the device model and the
// global tally handlers switch them). SETUP_POS_FXUGPI stands for six consecutive entries.
enum SetupMenuPos {
    SETUP_POS_SIDEFLAGSBTN,      // 0x73220010
    SETUP_POS_MP2MAINSUBASSIGN,  // 0x73210011
    SETUP_POS_MP2XPTMODULE,      // 0x73210012
    SETUP_POS_EXTENSIONPANEL,    // 0x73210024
    SETUP_POS_SIDEFLAGS,         // 0x73310007
    SETUP_POS_REENTRYASSIGN,     // 0x73330008
    SETUP_POS_FXUTYPESETTING,    // 0x73370006
    SETUP_POS_EDITIF,            // 0x73370008
    SETUP_POS_MONITOROUT,        // 0x73430001
    SETUP_POS_FXUGPI,            // 0x73440007 and the five after it
    SETUP_POS_COUNT,
};
// Offers (on non-zero) or withdraws the page on the lock page; a page the table lacks only has
// the offer remembered. 0; -1 for an unknown position.
int SetupMenu_SetLockable(int pos, int on);
// The entry's offer (the remembered one for a page the table lacks): 1 or 0; -1 for an unknown
// position.
int SetupMenu_GetLockable(int pos);
