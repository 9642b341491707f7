// The Global Effect pages with real programs: procsim plays effects units 1 and 2 with
// channels 2 and 3 of unit 1 combined, the daemon routes, kw4 follows the grouping. The
// page-jump number "4211" opens the combiner page of that grouping; a second text client
// combines channel 2 too, procsim takes the write and reports it with the unit's new order,
// and kw4 rebuilds the page in the three-channel variant. Priority1 "Ch2" then reaches the unit
// as its order byte and the row shows the unit's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "draw/window_internal.h"
#include "e2e/road_fixture.h"
#include "gui/pages/geffect/geffect_rows.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"

using namespace road;

namespace {

// Switcher 1's 3D mode (set-up item 0x3F/0x00, 0 2D), as procsim seeds it.
constexpr const char* k2DSeed = "seed proc 01 03 04 20 BF 00 00";
constexpr const char* k3DMode = "Engineering Setup@System@Format@3D Mode@SWR1";

int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

class Kw4GeffectRoad : public RoadTest {
protected:
    void SetUp() override
    {
        saved_ = GeInstallation::now();
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_TopMenu; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        for (const PageRecord& r : geffectRows())
            rows.push_back(r);
        // Both units of model 2 (a wide model). Unit 1: channel 3 combined with channel 2 (places
        // 0 and 1), channels 1 and 4 alone.
        std::vector<std::string> seed = fxuUnitSeeds(2);
        for (const char* line : {"seed proc 03 08 05 01 32 00 50 00", "seed proc 03 08 05 02 32 00 50 00",
                                 "seed proc 03 08 05 04 32 00 50 01", "seed proc 03 08 05 08 32 00 50 00",
                                 "seed proc 03 08 05 01 34 00 50 00", "seed proc 03 08 05 02 34 00 50 00",
                                 "seed proc 03 08 05 04 34 00 50 01", "seed proc 03 08 05 08 34 00 50 00"})
            seed.push_back(line);
        seed.push_back(k2DSeed);
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, seed));
        ASSERT_EQ(control_.send(kFxuRoadUnits, kFxuRoadUnitsAnswer), kFxuRoadUnitsAnswer);
        control_.receivedUntil("\n\n", 300);
        ASSERT_TRUE(readInstallation([] { return GL_FxuModel[0] == 2 && GL_FxuModel[1] == 2 && SYS_MyFxuMax > 0; }))
            << "models " << GL_FxuModel[0] << "," << GL_FxuModel[1] << " units of mine " << SYS_MyFxuMax;
        sentText().clear();
        // Switcher 1 in 2D, as the start reads its 3D mode (single-processor operation, no dual
        // link, came with kFxuRoadUnits).
        ASSERT_GE(observer(k3DMode), 0);
        Net_SendCommand((std::string("add ") + k3DMode).c_str());
        ASSERT_EQ(lastLineUntil(std::string(k3DMode) + "#2D"), std::string(k3DMode) + "#2D");
        ASSERT_TRUE(pump([] { return SYS_3DMode == 0; }));
        // The grouping as the units tally it. kw4 starts with no channel combined; an earlier
        // road's tallies may have left a grouping behind, which would answer the wait for the
        // units' tally before it came: that is cleared first.
        memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
        memset(SYS_Combine, 0, sizeof SYS_Combine);
        GE_ResetState();
        for (const char* ch : {"Ch2", "Ch3", "Ch4"})
            Net_SendCommandFormat("add Global Effect@Ch1-Ch4@Combine@%s", ch);
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        saved_.restore();
        GE_ResetState();
    }
    void touch(int x, int y)
    {
        h_.pass(20, 10);  // clear of the chattering time
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
    }
    GeInstallation saved_;
};

TEST_F(Kw4GeffectRoad, ASecondClientsCombineRebuildsThePageAndAPriorityReachesTheUnit)
{
    ASSERT_TRUE(pump([] { return SYS_CombineCh[2] == 1; })) << "procsim:\n" << sim_.output();
    GL_CreatePage = win_field_page_id("4211");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x42110300; })) << std::hex << (Page ? Page->id : 0);

    const std::string combine = "Global Effect@Ch1-Ch4@Combine@Ch2";
    ASSERT_GE(observer(combine), 0);
    control_.receivedUntil("\n\n", 300);
    SendAll(watch_, "put " + combine + "#true\n");
    // The unit takes the write and reports it, with channel 1's new place in the group.
    const std::string got = control_.receivedUntil("proc 03 08 05 02 B2 00 50 01\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 05 02 B2 00 50 01\n"), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x42110200; })) << std::hex << (Page ? Page->id : 0);
    EXPECT_EQ(GL_NowPage, 0x42110000u);
    EXPECT_EQ(lastLineUntil(combine + "#true"), combine + "#true");

    // Channels 1 to 3 hold places 0, 1, 2: Priority1 "Ch2" gives channel 2 place 0.
    pumpFor(500);
    control_.receivedUntil("\n\n", 300);
    sentText().clear();
    touch(cx(18), cy(18));
    const std::string priority = "Global Effect@Ch1-Ch4@Combiner Priority@Priority1";
    ASSERT_TRUE(pump([&] { return sent("put " + priority + "#Ch2"); })) << sentText();
    const std::string order = control_.receivedUntil("proc 03 08 05 02 B4 00 50 00\n", kEventWaitMs);
    EXPECT_NE(order.find("proc 03 08 05 02 B4 00 50 00\n"), std::string::npos) << order;
    // The unit's answer lights the row's "Ch2".
    ASSERT_TRUE(pump([] { return BT_GetOnOff(18) == 1; })) << "procsim:\n" << sim_.output();
    EXPECT_EQ(BT_GetOnOff(17), 0);
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
