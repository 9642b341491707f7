#pragma once
// The daemon's state for tests that send panel rows' lines through the parser: empty panel send
// queue and pacing, no subscriptions, an empty panel mirror, the hooks installed and the panel's
// processor status up. The panel's own items (page switch, set-up, router...) are cleared too:
// a subscription dropped without its counts leaves them behind. No knob keeps an assignment of
// another test: a channel change sends every assigned knob's message again.
#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "core/tree.h"

#include <cstring>
#include <string>
#include <vector>

inline void PanelRowsReset()
{
    initial_panel_sendqueue();
    sendpace_reset();
    subscribe_clear_all();
    pnl_mirror_clear();
    panel_core_items_init();
    memset(Knobdmb, 0, sizeof Knobdmb);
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

// Every row with an encoder below t, as paths from prefix.
inline void CollectRowPaths(const CmdArg_t* t, const std::string& prefix, std::vector<std::string>* out)
{
    for (const CmdArg_t* r = t; r && r->name; ++r) {
        std::string p = prefix + r->name;
        if (r->enc) out->push_back(p);
        if (r->sub) CollectRowPaths(r->sub, p + "@", out);
    }
}

// The table a path opens, or nullptr when a word of it is no row.
inline const CmdArg_t* RowTableAt(const std::string& path)
{
    const CmdArg_t* t = Topmenu_tbl();
    size_t pos = 0;
    while (t && pos <= path.size()) {
        size_t at = path.find('@', pos);
        std::string word = path.substr(pos, at == std::string::npos ? std::string::npos : at - pos);
        const CmdArg_t* r = t;
        while (r->name && word != r->name) ++r;
        if (!r->name) return nullptr;
        t = r->sub;
        if (at == std::string::npos) break;
        pos = at + 1;
    }
    return t;
}

