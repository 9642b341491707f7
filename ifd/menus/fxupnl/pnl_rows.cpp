// The standard panel rows: the common knobs, the effects-unit reference and selected channel,
// the top menu page switch and the menu site report, the menu panel's IP address, the panel
// program versions and the timeline requests of the option menu.
#include "core/tree.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/pnl_setupmem.h"

namespace {

#define ROW(name, common, cmd1, cmd2, enc, dec) \
    {name, common, cmd1, cmd2, nullptr, enc, dec, -1, 0, 0, 0}
#define END CMDARG_END

const CmdArg_t kKnobRows[] = {
    ROW("Knob0", 0, 1, 0, pnl_enc_commonknob, pnl_dec_commonknob),
    ROW("Knob1", 0, 1, 1, pnl_enc_commonknob, pnl_dec_commonknob),
    ROW("Knob2", 0, 1, 2, pnl_enc_commonknob, pnl_dec_commonknob),
    ROW("Knob3", 0, 1, 3, pnl_enc_commonknob, pnl_dec_commonknob),
    ROW("Knob4", 0, 1, 4, pnl_enc_commonknob, pnl_dec_commonknob),
    END,
};

const CmdArg_t kMenuCpuRow[] = {
    ROW("Menu CPU", CW(CW_AID, 9), 0, 0, pnl_enc_ipaddr, pnl_dec_ipaddr),
    END,
};

const CmdArg_t kPanelRows[] = {
    {"Common", CW(CW_AID, 11), 0, 0, kKnobRows, nullptr, nullptr, -1, 0, 0, 0},
    {"IP Address", 0, 0, 0, kMenuCpuRow, nullptr, nullptr, -1, 0, 0, 0},
    END,
};

// The aid sits on each leaf: other areas' rows join below "Info@FXU".
const CmdArg_t kInfoFxuRows[] = {
    ROW("RefCH", CW(CW_AID, 8), 0, 0, pnl_enc_fxurefch, pnl_dec_fxurefch),
    ROW("SelCH", CW(CW_AID, 8), 0, 0, pnl_enc_fxuselch, pnl_dec_fxuselch),
    END,
};

const CmdArg_t kInfoRows[] = {
    {"FXU", 0, 0, 0, kInfoFxuRows, nullptr, nullptr, -1, 0, 0, 0},
    {"IP Address", 0, 0, 0, kMenuCpuRow, nullptr, nullptr, -1, 0, 0, 0},
    END,
};

// The page switch carries its whole line as text, so the menu program's report of the site it
// shows ("put TopMenu@SubMenuSite#false" or "#true") travels the same way as "set TopMenu#...".
const CmdArg_t kTopMenuRows[] = {
    ROW("SubMenuSite", 0, 0, 0, pnl_enc_topmenu, pnl_dec_topmenu),
    END,
};

const CmdArg_t kRootRows[] = {
    {"Panel", 0, 0, 0, kPanelRows, nullptr, nullptr, -1, 0, 0, 0},
    {"TopMenu", CW(CW_AID, 5), 0, 0, kTopMenuRows, pnl_enc_topmenu, pnl_dec_topmenu, -1, 0, 0, 0},
    END,
};

const CmdArg_t kVersionRows[] = {
    ROW("MainApp", 0, 3, 0, pnl_enc_versioninfo, pnl_dec_versioninfo),
    ROW("Main2nd", 0, 3, 1, pnl_enc_versioninfo, pnl_dec_versioninfo),
    ROW("Comm0App", 0, 3, 2, pnl_enc_versioninfo, pnl_dec_versioninfo),
    ROW("Comm02nd", 0, 3, 3, pnl_enc_versioninfo, pnl_dec_versioninfo),
    END,
};

const CmdArg_t kInstallRows[] = {
    {"Version", CW(CW_AID, 11), 0, 0, kVersionRows, nullptr, nullptr, -1, 0, 0, 0},
    END,
};

// The key-frame option menu's timeline requests go to the panel (aid 0x1000).
const CmdArg_t kTimelineRows[] = {
    ROW("Refresh", 0, 0, 0, pnl_enc_timelinerefresh, nullptr),
    ROW("StatusReport", 0, 0, 0, pnl_enc_timelinestatusreport, nullptr),
    END,
};
const CmdArg_t kOptionRows[] = {
    {"Effect", CW(CW_AID, 0x1000), 0, 0, kTimelineRows, nullptr, nullptr, -1, 0, 0, 0},
    END,
};

#undef ROW
#undef END

TreeArea gPanelRootArea("", kRootRows);
TreeArea gPanelInfoArea("Info", kInfoRows);
TreeArea gPanelOptionArea("Option", kOptionRows);
TreeArea gPanelVersionArea("Engineering Setup@System@Install", kInstallRows);

}  // namespace
