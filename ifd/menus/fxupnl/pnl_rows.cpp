// The standard panel rows: the common knobs, the effects-unit reference and selected channel,
// the top menu page switch and the menu site report, the menu panel's IP address, the panel
// program versions and the timeline requests of the option menu.
#include "core/tree.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/pnl_setupmem.h"
#include "menus/fxupnl/rows.h"

namespace {

const CmdArg_t kKnobRows[] = {
    PNL_PAIR("Knob0", 0, 1, 0, commonknob),
    PNL_PAIR("Knob1", 0, 1, 1, commonknob),
    PNL_PAIR("Knob2", 0, 1, 2, commonknob),
    PNL_PAIR("Knob3", 0, 1, 3, commonknob),
    PNL_PAIR("Knob4", 0, 1, 4, commonknob),
    CMDARG_END,
};

const CmdArg_t kMenuCpuRow[] = {
    PNL_PAIR("Menu CPU", CW(CW_AID, 9), 0, 0, ipaddr),
    CMDARG_END,
};

const CmdArg_t kPanelRows[] = {
    MENU_NODE("Common", CW(CW_AID, 11), kKnobRows),
    MENU_NODE("IP Address", 0, kMenuCpuRow),
    CMDARG_END,
};

// The aid sits on each leaf: other areas' rows join below "Info@FXU".
const CmdArg_t kInfoFxuRows[] = {
    PNL_PAIR("RefCH", CW(CW_AID, 8), 0, 0, fxurefch),
    PNL_PAIR("SelCH", CW(CW_AID, 8), 0, 0, fxuselch),
    CMDARG_END,
};

const CmdArg_t kInfoRows[] = {
    MENU_NODE("FXU", 0, kInfoFxuRows),
    MENU_NODE("IP Address", 0, kMenuCpuRow),
    CMDARG_END,
};

// The page switch carries its whole line as text, so the menu program's report of the site it
// shows ("put TopMenu@SubMenuSite#false" or "#true") travels the same way as "set TopMenu#...".
const CmdArg_t kTopMenuRows[] = {
    PNL_PAIR("SubMenuSite", 0, 0, 0, topmenu),
    CMDARG_END,
};

const CmdArg_t kRootRows[] = {
    MENU_NODE("Panel", 0, kPanelRows),
    MENU_ROW("TopMenu", CW(CW_AID, 5), 0, 0, kTopMenuRows, pnl_enc_topmenu, pnl_dec_topmenu, -1),
    CMDARG_END,
};

// The panel's versions, read in the panel's initial read.
#define VERSION_ROW(name, cmd2) MENU_LEAF_READ(name, 0, 3, cmd2, pnl_enc_versioninfo, pnl_dec_versioninfo, 0x1)
const CmdArg_t kVersionRows[] = {
    VERSION_ROW("MainApp", 0),
    VERSION_ROW("Main2nd", 1),
    VERSION_ROW("Comm0App", 2),
    VERSION_ROW("Comm02nd", 3),
    CMDARG_END,
};
#undef VERSION_ROW

const CmdArg_t kInstallRows[] = {
    MENU_NODE("Version", CW(CW_AID, 11), kVersionRows),
    CMDARG_END,
};

// The key-frame option menu's timeline requests go to the panel (aid 0x1000).
const CmdArg_t kTimelineRows[] = {
    MENU_LEAF("Refresh", 0, 0, 0, pnl_enc_timelinerefresh, nullptr),
    MENU_LEAF("StatusReport", 0, 0, 0, pnl_enc_timelinestatusreport, nullptr),
    CMDARG_END,
};
const CmdArg_t kOptionRows[] = {
    MENU_NODE("Effect", CW(CW_AID, 0x1000), kTimelineRows),
    CMDARG_END,
};


TreeArea gPanelRootArea("", kRootRows);
TreeArea gPanelInfoArea("Info", kInfoRows);
TreeArea gPanelOptionArea("Option", kOptionRows);
TreeArea gPanelVersionArea("Engineering Setup@System@Install", kInstallRows);

}  // namespace
