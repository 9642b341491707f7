// Rows of "Engineering Setup@System@Network Config" and "@System Config" that this area
// serves; the assignment rows join them from their own files.
#include "core/tree.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/rows.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/sysconf.h"

namespace {
const CmdArg_t kNetConfRows[] = {
    MENU_LEAF("List", 0, 0, 0, sys_enc_netconf_list, sys_dec_netconf_list),
    MENU_LEAF("Network Auto Config", 0, 0, 0, sys_enc_netconf_exec, sys_dec_netconf_exec),
    MENU_LEAF("Define", CW(CW_AID, 10), 13, 0, sys_enc_netconf_define, nullptr),
    MENU_LEAF("Clear", 0, 0, 0, sys_enc_netconf_clear, nullptr),
    MENU_LEAF("Default", 0, 0, 0, sys_enc_netconf_default, nullptr),
    CMDARG_END,
};

const CmdArg_t kSysConfRows[] = {
    MENU_LEAF("Panel", 0, 0, 0, sys_enc_syscon, sys_dec_syscon_panel),
    MENU_LEAF("Switcher", 0, 0, 0, sys_enc_syscon, sys_dec_syscon_switcher),
    MENU_LEAF("DCU", 0, 0, 0, sys_enc_syscon, sys_dec_syscon_dcu),
    MENU_LEAF("Setup Target", 0, 0, 0, sys_enc_setuptarget, sys_dec_setuptarget),
    MENU_LEAF("DCU Assign", 0, 0, 0, nullptr, nullptr),
    // Read in the panel's initial read (mask bit 0).
    MENU_LEAF_READ("Z-Bus Remote", CW(CW_AID, 12), 0x1004, 0, pnl_enc_byte_std, pnl_dec_byte_std, 0x01),
    CMDARG_END,
};

TreeArea gNetConfArea("Engineering Setup@System@Network Config", kNetConfRows);
TreeArea gSysConfArea("Engineering Setup@System@System Config", kSysConfRows);
}  // namespace
