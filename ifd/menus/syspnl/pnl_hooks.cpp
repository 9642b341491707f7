/*
 * Follows up panel data writes: one switch installs the item hook along with the tally and macro
 * hooks, and the hook then rebuilds the host set-up or passes on a single assignment.
 */
#include "menus/syspnl/pnl_hooks.h"

#include "bridge/access.h"
#include "bridge/pnl_bridge.h"
#include "core/qumo_link.h"
#include "menus/fxupnl/macro_hooks.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/sysconf.h"
#include "menus/syspnl/tallycache.h"

namespace {
bool gHooksOn = false;
}

void syspnl_panel_hooks_enable(bool on)
{
    gHooksOn = on;
    gPanelItemHook = on ? syspnl_panel_item_hook : nullptr;
    syspnl_tally_hooks_enable(on);
    fxupnl_macro_hooks_enable(on);
}

void syspnl_panel_item_hook(int mode, const uint8_t* msg, int result)
{
    if (!gHooksOn || mode != WR_DATA || result < 0)
        return;
    // Counts the bytes from msg[4] on, so a length of 7 reaches msg[10], the unit read below.
    int length = msg[2] << 8 | msg[3];
    int aid = msg[4] << 8 | msg[5];
    if (aid == 9 && length >= 6) {
        create_syscon_tbl(pnl_read_myhostid());
        // Drops the current host list first, so it stays empty if the address or control LAN is
        // out of range.
        set_defaulthostinfo();
        ifd_send_ipreadycmd_to_qumo();
        return;
    }
    // [aid 10][command 8][panel id][device id][unit]
    // Only a write the mirror took (need-send set): a refused panel or selector changes nothing.
    if (aid == 10 && length >= 7 && ((msg[6] << 8 | msg[7]) & 0x7FFF) == 8 &&
        (result & BUFHEAD_NEEDSEND))
        sys_dec_syscon_tally(msg[8], msg[9], msg[10]);
}
