// The display test page with real programs: page 7777 is reached by typing it in the page
// jump window; with BG Color on, the detents that the panel (procsim) reports on its first
// knob reach the RED knob through the daemon, take it to 255 and turn the test panes red.
#include <gtest/gtest.h>

#include <string>

#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "pages/diag/colorchecker.h"
#include "pages/pagegroups.h"
#include "widgets/nb.h"

using namespace road;

namespace {

constexpr PageId kStart = 0x32730000;  // a test page to jump from

class Kw4ColorCheckerRoad : public RoadTest {
protected:
    void SetUp() override
    {
        ST_ResetState();
        ColorChecker_Reset();
        openRoad({{kStart, {"Misc"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0},
                  PageRows_ColorChecker[0]},
                 {});
        GL_CreatePage = kStart;
        ASSERT_TRUE(pump([] { return GL_NowPage == kStart; }));
        // The daemon's answer to the start page's top menu would take a later page back to it.
        ASSERT_TRUE(pump([] { return sent("add TopMenu"); }));
        pumpFor(500);
    }
    void TearDown() override
    {
        CloseWindow();
        RoadTest::TearDown();
        ST_ResetState();
        ColorChecker_Reset();
    }
    static double red()
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == 0x01)
                return Knob[i].value;
        return -1;
    }
};

TEST_F(Kw4ColorCheckerRoad, PageJumpThenPanelKnobDetentsTakeRedTo255)
{
    ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
    h_.pass();
    for (char c : std::string("7777"))
        pressKey(16 + (c - '0'));
    pressKey(32);  // Enter
    ASSERT_TRUE(pump([] { return GL_NowPage == PAGE_COLORCHECKER; })) << "page " << std::hex << GL_NowPage;
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_TRUE(pump([] { return sent("add Panel@Common@Knob0"); }));

    tap(154, 304);  // BG Color
    ASSERT_EQ(bgcen, 1);
    pumpFor(200);  // the knob's add is through the daemon

    // The panel reports 1000 detents of its first knob, three times: 100 a report at ten
    // detents a unit, held at the top of the range.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(control_.send("send panel 00 04 00 07 00 0B 80 01 00 03 E8"), "ok\n");
        pumpFor(100);
    }
    ASSERT_TRUE(pump([] { return bgc_red == 255; })) << "RED " << bgc_red << " knob " << red();
    EXPECT_EQ(red(), 255);
    h_.pass();
    for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
        EXPECT_EQ(wfix::screen(Status[i].x1 + 4, Status[i].y2 - 4), wfix::rgb(0xFF0000)) << i;
    // The other layer's knob on the same panel knob was not stepped.
    EXPECT_EQ(dbpost_x, 0);
}

}  // namespace
