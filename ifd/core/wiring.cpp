#include "core/wiring.h"

#include "bridge/access.h"
#include "bridge/fxu_mirror.h"
#include "bridge/link_hooks.h"
#include "bridge/pnl_addr_setup.h"
#include "bridge/pnl_bridge.h"
#include "bridge/pnl_events.h"
#include "bridge/pnl_items.h"
#include "bridge/snapcache.h"
#include "core/channel_rebuild.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/qumo_link.h"
#include "core/subscribe.h"
#include "core/timeline.h"
#include "core/tree.h"
#include "menus/fxupnl/pnl_setupimage.h"
#include "menus/info/selfdiag.h"
#include "menus/install.h"
#include "menus/syspnl/pnl_hooks.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"

namespace {
// The processor of a type (1, 2 switchers, 3 to 6 effects units) this panel's record assigns.
int qumo_proc_hostid(int type)
{
    const ConnectionInfo_t* rec = type >= 1 && type <= 6 ? sys_search_my_connection() : nullptr;
    if (!rec || rec->host_id[type - 1] == 0)
        return -1;
    return rec->host_id[type - 1];
}

int bin_frame(const uint8_t* frame, int, int cid) { return process_bin_command(frame, cid); }

// A closed text client leaves its subscriptions, the menu areas' notice bitmaps and its run of
// refused lines (its count written).
void text_client_closed(int cid)
{
    subscribe_forget_client(cid);
    selfdiag_forget_client(cid);
    parser_forget_client_refusals(cid);
}
}  // namespace

void ifd_install_hooks()
{
    parser_install_hooks();
    gIfdHooks.client_closed = text_client_closed;
    gIfdHooks.bin_frame = bin_frame;
    bridge_install_hooks();
    // The menus chain their own answer to a channel change behind this one.
    gPnlEventHooks.fxuch_assign_tally = notify_fxuch_assign_tally;
    menus_install_hooks();
    gQumoHooks.panel_ipaddr = pnl_read_ipaddr;
    gQumoHooks.proc_hostid = qumo_proc_hostid;
    gQumoHooks.ctrllanid = pnl_read_ctrllanid;
    gQumoHooks.unitid = pnl_read_unitid;
    gQumoHooks.update_sramopedata = pnl_update_sramopedata;
}

int tallybuf_initialize()
{
    // The snapshot caches join the mirrors here.
    qlx_bridgefunc_init();
    fxu_bridgefunc_init();
    fxu_mirror_init();
    snapcache_init();
    panel_core_items_init();
    tree_build();
    ifd_install_hooks();
    menu_encdec_init();
    syspnl_panel_hooks_enable(true);
    gPnlNetworkConfig = true;
    return 0;
}
