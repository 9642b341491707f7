// The switcher tree's rows in memory: no row of one table lies in another table's 256-row
// window (a walk through either would find it), and the rows in use take few pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "bridge/access.h"
#include "bridge/swr_mirror.h"

namespace {

bool used(const BridgeTblRow_t& r)
{
    return r.sub || r.hook || r.dec || r.offset || r.extra || r.reserved;
}

TEST(SwrMirrorRows, TablesKeepToTheirOwnRowsOnFewPages)
{
    ASSERT_EQ(swr_mirror_init(), 0);
    std::set<const BridgeTblRow_t*> rows;
    std::set<uintptr_t> pages;
    size_t seen = 0;
    for (int i = 0; i < QLX_TABLE_COUNT; ++i) {
        const BridgeTblRow_t* t = swr_mirror_table(swr_mirror_table_name(i));
        ASSERT_NE(t, nullptr);
        for (int k = 0; k < 256; ++k)
            if (used(t[k])) {
                ++seen;
                rows.insert(&t[k]);
                pages.insert((uintptr_t)&t[k] / 4096);
                pages.insert(((uintptr_t)(&t[k] + 1) - 1) / 4096);
            }
    }
    EXPECT_EQ(rows.size(), seen) << "a row lies in two tables' windows";
    // about a page a table (the echoing tables use both halves of theirs): a 256-row table
    // each would be some 270 pages
    EXPECT_LE(pages.size(), 160u);
}

}  // namespace
