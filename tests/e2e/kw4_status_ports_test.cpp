// The wipe status panes with real programs: kw4 shows a test page carrying the wipe pane set
// of M/E-1, the daemon reads the main pattern from procsim and the pattern pane shows its icon
// and number; a "put" of another pattern from a second text client reaches procsim, comes
// back as its echo and redraws the pane.
#include <gtest/gtest.h>

#include <string>

#include "draw/graphics.h"
#include "e2e/road_fixture.h"
#include "widgets/st_draw.h"
#include "widgets/st_me.h"

using namespace road;

namespace {

const std::string kPattern = "M/E-1@Wipe@Main Pattern@Pattern";
constexpr PageId kPage = 0x11540000;  // the Edge/Direction page of M/E-1, as a test page

class Kw4StatusRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // Switcher 1 holds main pattern 21 (BCD 00 21) in the wipe block of M/E-1.
        openRoad({{kPage, {"M/E-1", "Wipe", "Edge/Direction"},
                   {{OBJ_ST, (void*)st_me_wipe, 0}, {OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}},
                 {"seed proc 01 03 05 01 1B 00 00 21"});
        GL_CreatePage = kPage;
        ASSERT_TRUE(pump([] { return sent("add " + kPattern); }));
    }
    // The pattern pane as the pattern drawer draws the value.
    static std::vector<uint32_t> expected(const char* value, SDL_Surface* icon)
    {
        TDL_FillRect(100, 75, 199, 164, 0);
        StatusPane p{};
        p.x1 = 100, p.y1 = 75, p.x2 = 199, p.y2 = 164;
        st_drw_background_areaname(&p, 0, "Main Pattern");
        st_drw_bmpimage_strings(&p, icon, nullptr);
        st_drw_under_strings(&p, value, 0);
        return pixels(103, 78, 196, 161);
    }
    static std::string shown() { return Status[0].value[0]; }
};

TEST_F(Kw4StatusRoad, PatternPaneFollowsProcsimAndAPutFromAnotherClient)
{
    ASSERT_NE(G_WipePtn[21], nullptr);
    ASSERT_NE(G_WipePtn[1001], nullptr);
    ASSERT_EQ(Status[0].draw, st_drw_me_wipe_main_pattern);
    ASSERT_TRUE(pump([] { return shown() == "21"; })) << "tally never came: [" << shown() << "]";
    h_.pass();
    const auto first = pixels(103, 78, 196, 161);
    EXPECT_EQ(first, expected("21", G_WipePtn[21]));

    // A second text client changes the pattern; the echo is the pane's next tally.
    Fd other(ConnectPort(10001));
    ASSERT_GE(other, 0);
    SendAll(other, "put " + kPattern + "#1001\n");
    const std::string w = control_.receivedUntil("proc 01 03 05 01 9B 00 10 01\n");
    EXPECT_NE(w.find("proc 01 03 05 01 9B 00 10 01\n"), std::string::npos) << w;
    ASSERT_TRUE(pump([] { return shown() == "1001"; })) << "no redraw tally: [" << shown() << "]";
    h_.pass();
    const auto second = pixels(103, 78, 196, 161);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, expected("1001", G_WipePtn[1001]));
}

}  // namespace
