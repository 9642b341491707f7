// Rows of "Engineering Setup@System@Network Config" and "@System Config" that this area
// serves; the assignment rows join them from their own files.
#include "core/tree.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/sysconf.h"

namespace {
const CmdArg_t kNetConfRows[] = {
    {"List", 0, 0, 0, nullptr, sys_enc_netconf_list, sys_dec_netconf_list, -1, 0, 0, 0},
    {"Network Auto Config", 0, 0, 0, nullptr, sys_enc_netconf_exec, sys_dec_netconf_exec, -1, 0,
     0, 0},
    {"Define", CW(CW_AID, 10), 13, 0, nullptr, sys_enc_netconf_define, nullptr, -1, 0, 0, 0},
    {"Clear", 0, 0, 0, nullptr, sys_enc_netconf_clear, nullptr, -1, 0, 0, 0},
    {"Default", 0, 0, 0, nullptr, sys_enc_netconf_default, nullptr, -1, 0, 0, 0},
    CMDARG_END,
};

const CmdArg_t kSysConfRows[] = {
    {"Panel", 0, 0, 0, nullptr, sys_enc_syscon, sys_dec_syscon_panel, -1, 0, 0, 0},
    {"Switcher", 0, 0, 0, nullptr, sys_enc_syscon, sys_dec_syscon_switcher, -1, 0, 0, 0},
    {"DCU", 0, 0, 0, nullptr, sys_enc_syscon, sys_dec_syscon_dcu, -1, 0, 0, 0},
    {"Setup Target", 0, 0, 0, nullptr, sys_enc_setuptarget, sys_dec_setuptarget, -1, 0, 0, 0},
    {"DCU Assign", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
    // Read in the panel's initial read (mask bit 0).
    {"Z-Bus Remote", CW(CW_AID, 12), 0x1004, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1,
     0x01, 0, 0},
    CMDARG_END,
};

TreeArea gNetConfArea("Engineering Setup@System@Network Config", kNetConfRows);
TreeArea gSysConfArea("Engineering Setup@System@System Config", kSysConfRows);
}  // namespace
