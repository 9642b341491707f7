#pragma once
// The daemon's state for tests that send panel rows' lines through the parser: empty panel send
// queue and pacing, no subscriptions, an empty panel mirror, the hooks installed and the panel's
// processor status up. The panel's own items (page switch, set-up, router...) are cleared too:
// a subscription dropped without its counts leaves them behind.
#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"

inline void PanelRowsReset()
{
    initial_panel_sendqueue();
    sendpace_reset();
    subscribe_clear_all();
    pnl_mirror_clear();
    panel_core_items_init();
    ifd_install_hooks();
    procstatus_pnl = 129;
}

// No subscriptions, nothing queued for the panel or the clients, the panel's own items cleared,
// the default hooks.
inline void PanelRowsClear()
{
    subscribe_clear_all();
    panel_core_items_init();
    initial_panel_sendqueue();
    for (int i = 0; i < 32; ++i)
        remove_all_client_sendqueue(i);
    ifd_reset_hooks();
}
