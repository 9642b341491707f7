#include "core/wiring.h"

#include "bridge/access.h"
#include "bridge/link_hooks.h"
#include "bridge/pnl_addr_setup.h"
#include "bridge/pnl_bridge.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/install.h"
#include "menus/syspnl/pnl_hooks.h"
#include "menus/syspnl/setupcache.h"

void ifd_install_hooks()
{
    parser_install_hooks();
    gIfdHooks.client_closed = subscribe_forget_client;
    bridge_install_hooks();
    menus_install_hooks();
}

int tallybuf_initialize()
{
    // The snapshot caches join the mirrors here.
    qlx_bridgefunc_init();
    fxu_bridgefunc_init();
    panel_core_items_init();
    tree_build();
    ifd_install_hooks();
    menu_encdec_init();
    syspnl_panel_hooks_enable(true);
    gPnlNetworkConfig = true;
    return 0;
}
