#pragma once
// Engineering Setup > System > System Config (0x73120000) and its sub-pages Panel Assign
// (0x73120001) and Switcher Assign (0x73120002). The three pages edit the system
// configuration tables (sysconf_tables.h); only System Config sends them, on Execute, and
// then waits about a minute while the processors restart and this program subscribes again.
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum : PageId {
    SYSCONF_PAGE = 0x73120000,
    SYSCONF_PNLASSIGN_PAGE = 0x73120001,
    SYSCONF_SWRASSIGN_PAGE = 0x73120002,
};

// The Execute wait: 550 steps of 98 ms, the start-up sets again at steps 200 and 400, the
// daemon's answers read from step 201 on; then 100 steps of 9 ms.
enum {
    SYSCONF_EXEC_STEPS = 550,
    SYSCONF_EXEC_DELAY_MS = 98,
    SYSCONF_EXEC_INITIAL0_STEP = 200,
    SYSCONF_EXEC_INITIAL1_STEP = 400,
    SYSCONF_EXEC_TAIL_STEPS = 100,
    SYSCONF_EXEC_TAIL_DELAY_MS = 9,
};

extern ListDef ls_engsetup_system_sysconf[], ls_engsetup_system_sysconf_4fxu[];
extern ButtonDef bt_engsetup_system_sysconf[];
extern ButtonDef bt_engsetup_system_sysconf_none[];  // the slot of a page that makes its buttons itself
extern ProcDef pc_engsetup_system_sysconf;

extern ListDef ls_engsetup_system_sysconf_pnlassign[], ls_engsetup_system_sysconf_pnlassign_4fxu[];
extern ButtonDef bt_engsetup_system_sysconf_pnlassign[];
extern ProcDef pc_engsetup_system_sysconf_pnlassign;

extern ListDef ls_engsetup_system_sysconf_swrassign[], ls_engsetup_system_sysconf_swrassign_4fxu[];
extern ButtonDef bt_engsetup_system_sysconf_swrassign[], bt_engsetup_system_sysconf_swrassign_4fxu[];
extern KnobDef nb_engsetup_system_sysconf_swrassign[];
extern ProcDef pc_engsetup_system_sysconf_swrassign;

// The rows of the three pages.
extern const PageRecord PageRows_SysConf[];

// The start-up set of device types and versions, which Execute asks for again after its wait
// (filled by the composition root).
extern int (*SysConf_InitialCommand2Hook)();

// The Execute operation itself (what Yes in the confirmation runs). 0.
int SysConf_Execute();
