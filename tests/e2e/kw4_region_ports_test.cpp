// The region pane with real programs: the daemon reports the installation's two switchers in
// its network list (procsim plays them), and the pane's switcher cells carry those names.
#include <gtest/gtest.h>

#include <string>

#include "base/device.h"
#include "draw/pane_internal.h"
#include "draw/region.h"
#include "e2e/road_fixture.h"

using namespace road;

namespace {

constexpr PageId kPage = 0x71110000;

class Kw4RegionRoad : public RoadTest {
protected:
    void SetUp() override
    {
        h_.root().write("/tmp/hosts", "10.1.2.1 SWR1\n10.1.2.2 SWR2\n10.1.1.1 PNL1\n");
        openRoad({{kPage, {"File", "Save"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}}, {});
        GL_CreatePage = kPage;
        Net_SendCommand("add Engineering Setup@System@Network Config@List");
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        // The assignment and operation mode read below are program-wide: later tests find none.
        tally("Engineering Setup@System@System Config@Panel Assign", "KILL");
        tally("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Single Proc");
        RoadTest::TearDown();
    }
};

TEST_F(Kw4RegionRoad, SwitcherCellsCarryTheNamesTheDaemonReported)
{
    ASSERT_TRUE(pump([] { return SYS_SwrMax == 2; }, kEventWaitMs)) << "the network list did not arrive";
    // Which switchers are this panel's, as the start reads them: my panel (its operation mode
    // Dual Proc) and its assignment, which the daemon builds from the panel's system
    // configuration (panel 1's switchers 1 and 2), both seeded in procsim.
    for (const char* seed : {"seed panel 00 04 00 05 00 0A 80 07 03", "seed panel 00 04 00 07 00 0A 80 08 01 02 02"})
        ASSERT_EQ(control_.send(seed), "ok\n") << seed;
    ASSERT_NO_FATAL_FAILURE(readMyPanel(1));
    Net_SendCommand("add Engineering Setup@System@System Config@Panel Assign");
    ASSERT_TRUE(pump([] { return SYS_MySwrMax == 2; }, kEventWaitMs))
        << "switchers of mine " << SYS_MySwrMax << ", dual " << SYS_DualProc << ", assigned " << SYS_PnlAssign[1][0]
        << "," << SYS_PnlAssign[1][1] << "\n" << sentText();
    ASSERT_EQ(SYS_MySwrMax, 2);

    const int id = PaneRegion_Create(0, 1);
    ASSERT_NE(id, 0);
    const PaneRecord* p = pane_top();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PANE_REGION);
    EXPECT_EQ(p->buttons[0].id, 896);
    EXPECT_STREQ(p->buttons[0].label, DEV_MySwr[0]->name);
    EXPECT_STREQ(p->buttons[0].label, "SWR1");
    EXPECT_EQ(p->buttons[1].id, 897);
    EXPECT_STREQ(p->buttons[1].label, "SWR2");
    EXPECT_EQ(p->buttons[2].id, 0);
    pumpFor(100);  // drawn on the passes; a touch on the second switcher chooses it
    h_.pass(20, 10);
    Kw4Harness::mouseDown(p->x + p->buttons[1].x + 20, p->y + p->buttons[1].y + 20);
    Kw4Harness::mouseUp(p->x + p->buttons[1].x + 20, p->y + p->buttons[1].y + 20);
    ASSERT_TRUE(pump([id] { return !Pane_Exist(id); }));
    EXPECT_EQ(PaneRegion_GetGrpID(0, 0, 1), 897);
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion(0, 0, 1), "DEV");
}

}  // namespace
