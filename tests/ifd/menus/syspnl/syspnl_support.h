#pragma once
// Helpers of the set-up menu tests: the panel's address in the mirror, a path node of a list,
// and the lines queued to a text client.
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "menus/syspnl/sysconf.h"

inline void set_panel_address(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    uint8_t msg[BRIDGE_MSG_MAX] = {0, 4, 0, 6, 0, 9, a, b, c, d};
    pnl_access(WR_DATA, msg);
}

inline std::vector<std::string> take_lines(int cid)
{
    std::vector<std::string> out;
    while (SendQueueNode* n = Clientsendqueue[cid].head) {
        out.emplace_back(n->data, (size_t)n->length);
        sendq_unlink_free(&Clientsendqueue[cid], n);
    }
    return out;
}

// A path node as the subscriptions hold it: the path with its "#" and the client bitmap.
struct PathNode {
    explicit PathNode(const char* path, uint32_t clients)
    {
        text = std::string(path) + "#";
        memset(&node, 0, sizeof node);
        node.strp = &text[0];
        node.cid = clients;
    }
    std::string text;
    CmdString_t node;
};

// Own panel 1 with the given units (SWR1, SWR2, FXU1 to FXU4) and system mode (0 Single Proc,
// 1 Single Simul, 2 Dual Simul, 3 Dual Proc, 4 Single Proc 3G).
inline void set_own_panel(const std::vector<int>& units, int mode)
{
    set_panel_address(10, 0, 0, 1);
    create_syscon_tbl(1);
    const int devs[6] = {1, 2, 17, 18, 19, 20};
    for (int i = 0; i < 6; ++i)
        sys_dec_syscon_tally(1, devs[i], units[i]);
    uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0x80, 7, (uint8_t)mode};
    pnl_access(WR_DATA, m);
}
