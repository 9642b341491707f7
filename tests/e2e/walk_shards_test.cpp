// The shards the walks of the page table run in: every page of the table in exactly one shard,
// every page group whole in one, for the walks' count and for others.
#include <gtest/gtest.h>

#include <map>

#include "app/page.h"
#include "e2e/full_road.h"
#include "tables/pagetable.h"

using namespace road;

namespace {

TEST(WalkShards, EveryPageOfTheTableIsInExactlyOneShardAndEveryGroupWholeInOne)
{
    PageId bad = 0;
    ASSERT_GT(PageTable_Assemble(&bad), 0) << "a page id twice: " << bad;
    for (int shards : {1, 2, 3, kWalkShards, 13}) {
        SCOPED_TRACE("shards " + std::to_string(shards));
        std::map<PageId, int> shardOf;
        for (int s = 0; s < shards; ++s) {
            const std::set<PageId> pages = WalkShard(s, shards);
            EXPECT_FALSE(pages.empty()) << "shard " << s << " walks no page";
            for (PageId id : pages)
                EXPECT_TRUE(shardOf.emplace(id, s).second) << std::hex << id << " in shards " << shardOf[id] << " and " << s;
        }
        EXPECT_TRUE(WalkShard(shards, shards).empty()) << "a shard past the last";
        for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r)
            EXPECT_EQ(shardOf.erase(r->id), 1u) << std::hex << r->id << " is in no shard";
        EXPECT_TRUE(shardOf.empty()) << shardOf.size() << " pages of the shards are not in the table";
        for (const PageGroup& g : PageGroups()) {
            int first = -1;
            for (int s = 0; s < shards && first < 0; ++s)
                if (WalkShard(s, shards).count(g.rows[0].id))
                    first = s;
            const std::set<PageId> there = WalkShard(first, shards);
            for (const PageRecord* r = g.rows; r->id != PAGE_END; ++r)
                EXPECT_TRUE(there.count(r->id)) << g.name << " is split between shards";
        }
    }
}

}  // namespace
