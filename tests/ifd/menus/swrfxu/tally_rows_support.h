#pragma once
// What the router/tally row tests share: the panel's notice of an item and the values of the
// lines a client got for a path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/pnl_items.h"
#include "core/mirror_hooks.h"
#include "../syspnl/syspnl_support.h"

// The panel's notice of an item (as its echo of a write), stored in the mirror.
inline void tally_panel_reports(std::vector<uint8_t> m)
{
    m[6] |= 0x80;
    m.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
}

// The values of the lines client cid got, each checked to be a line of path.
inline std::vector<std::string> tally_line_values(int cid, const std::string& path)
{
    std::vector<std::string> out;
    for (const std::string& l : take_lines(cid)) {
        EXPECT_EQ(l.compare(0, path.size() + 1, path + "#"), 0) << l;
        out.push_back(l.substr(path.size() + 1, l.size() - path.size() - 3));
    }
    return out;
}
