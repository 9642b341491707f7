// The Transition Curve page on its real row: it subscribes and removes M/E-1's fader curve
// alone, shows and lights what M/E-1 reports, and a Fader Curve button puts all four banks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/trcurve.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

namespace {

// Enters the page, feeds it tallies or a button press, and compares the queued network lines, the
// list cells and the lit buttons with what is expected. Lines of other paths may share the queue,
// so own() keeps those with the curve's path before a comparison. Both tests empty the queue after
// entry, so that the subscription does not mix with the lines they look for next.
const std::string TRC = "Engineering Setup@Switcher@Transition@Transition Curve@Fader Curve";
using Lines = std::vector<std::string>;

class SwrTransCurvePage : public SwrConfigTest {
protected:
    void SetUp() override { installGroups({PageRows_SwrTransCurve, PageRows_EngSetupFrame}); }
    static Lines own()
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.find(TRC) != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(SwrTransCurvePage, LeavingRemovesOnlyWhatEntryAdded)
{
    enter(SWRTRCURVE_PAGE);
    EXPECT_EQ(own(), (Lines{"add " + TRC + "@M/E-1"}));
    Net_TestReset();
    CreatePage(0x00110000);
    h_.pass(2);
    EXPECT_EQ(own(), (Lines{"remove " + TRC + "@M/E-1"}));
}

TEST_F(SwrTransCurvePage, TheRowAndButtonsFollowMe1AndAPressPutsEveryBank)
{
    enter(SWRTRCURVE_PAGE);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "Fader Curve");
    const struct {
        std::string path, value, shown;
        int lit;  // button lit, 0 for none
    } cases[] = {
        {TRC + "@M/E-1", "Adv Tally Mode", "Adv Tally Mode", 18},
        {TRC + "@M/E-2", "Normal", "Adv Tally Mode", 18},  // another bank: not shown
        {TRC + "@M/E-1", "Normal", "Normal", 17},
        {"LOCAL@" + TRC + "@M/E-1", "Adv Tally Mode", "Normal", 17},
        {TRC + "@M/E-4", "Adv Tally Mode", "Normal", 17},
    };
    // The cases run in order on one open page, so a tally for another bank leaves what the case
    // before it showed. M/E-2 at Normal, for example, still expects Adv Tally Mode and button 18,
    // because M/E-1 reported that one case earlier.
    for (const auto& c : cases) {
        tally(c.path, c.value);
        EXPECT_EQ(std::string(LS_GetData(1, 1, 0)), c.shown) << c.path << "#" << c.value;
        EXPECT_TRUE(lit(c.lit)) << c.path;
        EXPECT_FALSE(lit(c.lit == 17 ? 18 : 17)) << c.path;
    }
    EXPECT_STREQ(SwiTraTraStatus[1], "Normal");
    Net_TestReset();
    press("LOCAL@" + TRC, "Adv Tally Mode");
    EXPECT_EQ(own(), (Lines{"put " + TRC + "@M/E-1#Adv Tally Mode", "put " + TRC + "@M/E-2#Adv Tally Mode",
                            "put " + TRC + "@M/E-3#Adv Tally Mode", "put " + TRC + "@P/P#Adv Tally Mode"}));
}

}  // namespace
