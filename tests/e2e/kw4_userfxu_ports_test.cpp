// The user FXU wipe register road with real programs: procsim's panel holds register 105 in
// the effects-unit channels of group 1; kw4's register cache takes the daemon's list line and
// the 101-199 Lock page lists it. Lock on 105 reaches procsim as one timeline lock per region of
// the group, and the page follows procsim's notices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "gui/pages/effect/effect_fxu_groups.h"
#include "pages/effect/effect_eff100.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"

using namespace road;

namespace {

class Kw4UserFxuRoad : public RoadTest {
protected:
    void SetUp() override
    {
        groups_.reset(new effgroups::Saved);
        effgroups::dualLink(false);
        effgroups::states(8, {{0x400, 2}});
        Effxxx_ResetState();
        Register_FreeAll();
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_EffectUserFxu; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        openRoad(rows, {});
        ASSERT_EQ(control_.send("effect store 16 105 R105\n"), "ok\n");
        // The subscription the register cache makes at start-up.
        Net_SendCommand("add Effect@Effect@Attribute@List@FXU1");
        ASSERT_TRUE(pump([] { return Register_Exist_Eff100(0, 4) != 0; }, kEventWaitMs))
            << "kw4 sent:\n" << sentText() << "Tessind:\n" << tessind_.output();
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        groups_.reset();
        Effxxx_ResetState();
        Register_FreeAll();
    }
    std::unique_ptr<effgroups::Saved> groups_;
};

TEST_F(Kw4UserFxuRoad, TheListShowsTheRegisterAndLockReachesEveryRegionOfTheGroup)
{
    Eff100Fam.ListSelC = 4;
    Eff100Fam.ListNum = 1;
    ASSERT_EQ(CreatePage(0x62320000), 0);
    h_.pass(3);
    EXPECT_STRNE(LS_GetData(1, 2, 4), "E");
    EXPECT_STREQ(LS_GetData(1, 2, 5), "E");
    receivedFor(50);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Effect@Lock@Lock", (MsgArg) "", 0, 0);
    // Group 1 is channels 1-4 and their channel groups: regions 0x10-0x13 and 0x20-0x23.
    std::vector<std::string> want;
    for (const char* region : {"10", "11", "12", "13", "20", "21", "22", "23"})
        want.push_back(std::string("panel 00 04 00 09 10 00 A5 ") + region + " 00 69 00 69 01\n");
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        for (const std::string& w : want)
            if (got.find(w) == std::string::npos)
                return false;
        return true;
    }, kEventWaitMs)) << got << "\nkw4 sent:\n" << sentText();
    EXPECT_TRUE(pump([] { return Register_Lock_Eff100(0, 4) != 0; }, kEventWaitMs))
        << "Tessind:\n" << tessind_.output();
    h_.pass(3);
    EXPECT_STREQ(LS_GetData(1, 2, 4), "L");
}

}  // namespace
