// The master timeline road with real programs: kw4's Store Edit page stores master timeline
// register 2 with two assigned regions; procsim, as the panel, receives the master store,
// carries it out and sends its notice, and the daemon's list line brings the new effect
// numbers back into kw4's master list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/netlink.h"
#include "e2e/road_fixture.h"
#include "pages/effect/effect_master.h"
#include "pages/pagegroups.h"

using namespace road;

namespace {

class Kw4MasterRoad : public RoadTest {
protected:
    void SetUp() override
    {
        Master_ResetState();
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_EffectMaster; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        // The panel already holds master timeline register 5: effect 7 in its first slot.
        openRoad(rows, {"seed panel 00 04 00 09 00 0F 80 03 01 00 05 00 07"});
        // The subscription the register cache makes at start-up.
        Net_SendCommand("add Effect@Master Timeline@Store/Recall@List");
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        Master_ResetState();
    }
};

TEST_F(Kw4MasterRoad, StoreEditReachesThePanelAndTheListFollows)
{
    MasterListSel = 1;
    ASSERT_EQ(CreatePage(0x62110001), 0);
    h_.pass(3);
    mtredit_data_sel(0, 0);  // M/E-1
    mtredit_assign_sel();    // unassigned: becomes 1
    SendMessage(LMSG_KNOBVAR, 3, 12, 0, 0);
    receivedFor(50);
    mtredit_store_sel();
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        return got.find("00 0F 80 03 01 00 02") != std::string::npos;
    }, kEventWaitMs)) << got << "\nkw4 sent:\n" << sentText();
    // The daemon's list line of register 2 after the panel's notice.
    EXPECT_TRUE(pump([] { return Master[1].effect[0] == 12; }, kEventWaitMs)) << "Tessind:\n" << tessind_.output();
}

TEST_F(Kw4MasterRoad, TheListShowsWhatThePanelHoldsFromTheStart)
{
    ASSERT_EQ(CreatePage(0x62110000), 0);
    EXPECT_TRUE(pump([] { return Master[4].effect[0] == 7; }, kEventWaitMs))
        << "kw4 sent:\n" << sentText() << "Tessind:\n" << tessind_.output();
    EXPECT_STREQ(Master[4].status, "");
    EXPECT_EQ(Master[3].effect[0], 0);
}

}  // namespace
