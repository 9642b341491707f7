// Every line the menu program's master timeline pages send reaches a master timeline row and
// becomes panel traffic; the edit page's store line of the register and 39 slot fields fills
// the master timeline's slots in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bytes.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/rows_master.h"

namespace {

using Bytes = std::vector<uint8_t>;

class MasterTimelinePaths : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        remove_all_panel_sendqueue();
        panel_core_items_init();
    }
    void TearDown() override
    {
        remove_all_panel_sendqueue();
        panel_core_items_init();
        SwrQueueTest::TearDown();
    }
};

// The store line with slot values (slot, number), as the edit page builds it.
std::string storeLine(int reg, std::vector<std::pair<int, int>> slots)
{
    std::vector<std::string> f(39);
    for (auto& s : slots)
        f[s.first] = std::to_string(s.second);
    std::string line = "put Effect@Master Timeline@Store/Recall@Edit@Store#" + std::to_string(reg);
    for (auto& x : f)
        line += "," + x;
    return line;
}

TEST_F(MasterTimelinePaths, EveryPageLineBecomesPanelTraffic)
{
    const std::string lines[] = {
        "read Effect@Master Timeline@Store/Recall@List",
        "add Effect@Master Timeline@Store/Recall@Current Register",
        storeLine(3, {{0, 12}, {38, 5}}),
        storeLine(1, {}),
        "put Effect@Master Timeline@Lock#4,false",
        "put Effect@Master Timeline@Lock#99,true",
        "put Effect@Master Timeline@Copy#1,3,11,true",
        "put Effect@Master Timeline@Move#21,25,1,false",
        "put Effect@Master Timeline@Swap#1,5,6,true",
        "put Effect@Master Timeline@Delete#11,14",
        "put Effect@Master Timeline@Rename#8,A_B_C",
    };
    for (const std::string& l : lines) {
        process_client_command(l.c_str(), 0);
        EXPECT_FALSE(TakePanelMessages().empty()) << l;
    }
    process_client_command("remove Effect@Master Timeline@Store/Recall@Current Register", 0);
    TakePanelMessages();
}

TEST_F(MasterTimelinePaths, StoreFieldsFillTheSlotsInOrder)
{
    std::vector<std::pair<int, int>> values;
    for (int k = 0; k < 39; ++k)
        values.push_back({k, k + 1});
    process_client_command(storeLine(7, values).c_str(), 0);
    std::vector<Bytes> q = TakePanelMessages();
    ASSERT_EQ(q.size(), 1u);
    const Bytes& m = q[0];
    ASSERT_EQ(m.size(), 8u + 3 + 2 * MASTER_SLOTS);
    EXPECT_EQ(be16(m.data() + 6), 0x8003);  // the master store, written
    EXPECT_EQ(m[8], 1);                         // master timeline
    EXPECT_EQ(be16(m.data() + 9), 7);
    int field = 1;
    for (int s = 0; s < MASTER_SLOTS; ++s) {
        const int got = be16(m.data() + 11 + 2 * s);
        EXPECT_EQ(got, isaddregion_ef[s] ? field : 0) << "slot " << s;
        field += isaddregion_ef[s];
    }
    EXPECT_EQ(field, 40);
}

}  // namespace
