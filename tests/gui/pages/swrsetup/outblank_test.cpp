// Output V Blank / Through: the List subscription, the list lines, the rows a command goes to
// (B links skipped, the walk ending at the outputs the model lacks), the Mask End range over my
// switchers' formats, the buttons and knobs a B link takes away, and a picture at 800 x 600.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/outblank.h"
#include "pages/swrsetup/output.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// The tests send list lines as tallies, select rows, press buttons or turn knobs, and compare the
// puts that come out. A line carries output number, name, two mask values and the through text,
// and output n lands in row n - 1. Which selected rows get a command depends on globals for the
// switcher model and the dual-link state, so tests set these before entering the page. One test
// calls the mask range function directly, without a page.
const std::string V = "Engineering Setup@Switcher@Output@V Blank/Through@";
const std::string LV = "LOCAL@" + V;
using Lines = std::vector<std::string>;

// The fixture points my first switcher at DEV_Swr[0], so a test that edits that record edits what
// the page sees. It also empties the output rows, which are global and would carry texts from one
// test to the next.
class SwrOutBlankPage : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrOutBlank, PageRows_SwrOutput, PageRows_EngSetupFrame});
        keep(SYS_ConnectorPair, DEV_Swr, DEV_MySwr);
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_TargetSwrType = SYS_RefSwrType = 1;
        SYS_ConnectorPair = 0;
        SwitcherOutputNowline = 0;
        for (OutBlankRow& o : OutBlank) o = OutBlankRow{};
    }
    // Dual link is not one flag: it takes both this active line value and function[26] being 0.
    // Call it before enter, so the page is built in that state.
    static void dualLink()
    {
        SYS_RefSwrActiveLine = 6;
        DEV_Swr[0].function[26] = 0;
    }
    static std::string cell(int column, int row)
    {
        const char* t = LS_GetData(1, column, row);
        return t ? t : "(null)";
    }
    // All rows are deselected first, so the selection ends up as exactly the given rows. Each row
    // also becomes the now line in turn, so the last one stays: {2, 29} selects both and leaves
    // the now line on 29.
    static void choose(std::initializer_list<int> rows)
    {
        for (int r = 0; r < SWROUT_OUTPUTS; ++r) LS_SetSelected(1, r, 0);
        for (int r : rows) {
            LS_SetSelected(1, r, 1);
            LS_SetNowLine(1, r);
            SendMessage(LMSG_LISTSEL, 1, r, 0, 0);
        }
    }
    // The page's own lines.
    static Lines own()
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.find(V) != std::string::npos) out.push_back(l);
        return out;
    }
    // Only lines that begin with the put verb and this page's path count, and both are cut off:
    // what remains looks like 3@Default#true.
    static Lines puts()
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.rfind("put " + V, 0) == 0) out.push_back(l.substr(4 + V.size()));
        return out;
    }
    static void rows(int n, const std::string& through)
    {
        for (int i = 1; i <= n; ++i)
            tally(V + "List", std::to_string(i) + ",PGM " + std::to_string(i) + ",20,583," + through);
    }
};

TEST_F(SwrOutBlankPage, TheListIsSubscribedWhileThePageIsUp)
{
    // The page opens on the Output page's now line and copies it into its own variable.
    SwitcherOutputNowline = 9;
    enter(SWROUT_BLANK_PAGE);
    EXPECT_EQ(own(), (Lines{"add " + V + "List"}));
    EXPECT_EQ(LS_GetNowLine(1), 9);
    EXPECT_EQ(SwitcherOutputVblankNowline, 9);
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(own(), (Lines{"remove " + V + "List"}));
}

TEST_F(SwrOutBlankPage, ListLinesFillTheirRowsAndLightThroughForTheSelectedRow)
{
    enter(SWROUT_BLANK_PAGE);
    choose({3});
    // The comparison with Enable is case-sensitive: the last line, with enable in lower case,
    // leaves the button dark, though the cell shows the text as it came.
    const struct {
        const char* line;
        bool lit;
    } cases[] = {{"4,PGM 4,12,575,Enable", true}, {"4,PGM 4,12,575,Disable", false}, {"4,PGM 4,12,575,enable", false}};
    for (const auto& c : cases) {
        tally(V + "List", c.line);
        h_.pass(1);
        EXPECT_EQ(lit(51), c.lit) << c.line;
    }
    EXPECT_EQ(cell(1, 3), "PGM 4");
    EXPECT_EQ(cell(2, 3), "12");
    EXPECT_EQ(cell(3, 3), "575");
    EXPECT_EQ(cell(4, 3), "enable");
    for (const char* bad : {"5,PGM 5,1,2", "5,PGM 5,1,2,Enable,x", "0,PGM,1,2,Enable", "49,PGM,1,2,Enable"})
        tally(V + "List", bad);
    // The first two bad lines name output 5 with four and six fields where five are needed, so row
    // 4 must still be empty.
    EXPECT_EQ(cell(1, 4), "");
}

TEST_F(SwrOutBlankPage, CommandsGoToTheSelectedRowsButBLinksAndMissingOutputs)
{
    // Rows count from 0 and paths from 1, so row 2 puts to 3. Model 256 drops output 30, dual link
    // drops output 40 as a B link, and a selection with nothing left puts nothing.
    const struct {
        const char* name;
        std::function<void()> state;
        std::initializer_list<int> selected;
        Lines defaults, throughs, masks;
    } cases[] = {
        {"plain", [] {}, {2, 29}, {"3@Default#true", "30@Default#true"},
         {"3@Through Mode#Disable", "30@Through Mode#Disable"}, {"3@V Blank Mask#15", "30@V Blank Mask#15"}},
        {"model 256", [] { SYS_TargetSwrType = 256; }, {2, 29}, {"3@Default#true"}, {"3@Through Mode#Disable"},
         {"3@V Blank Mask#15"}},
        {"dual link", [] { dualLink(); }, {9, 39}, {"10@Default#true"}, {"10@Through Mode#Disable"},
         {"10@V Blank Mask#15"}},
        {"nothing eligible", [] { dualLink(); }, {39}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        // Each state changes only what it needs, so model and active line are put back first;
        // otherwise dual link would still hold in a later case.
        SYS_TargetSwrType = 1;
        SYS_RefSwrActiveLine = 1;
        c.state();
        enter(SWROUT_BLANK_PAGE);
        // Every row starts as Enable, which is why Through Mode puts Disable.
        rows(48, "Enable");
        choose(c.selected);
        Net_TestReset();
        press(LV + "Default", "*");
        EXPECT_EQ(puts(), c.defaults) << c.name;
        Net_TestReset();
        press(LV + "Through Mode", "*");
        EXPECT_EQ(puts(), c.throughs) << c.name;
        Net_TestReset();
        SendMessage(LMSG_KNOBVAR, 2, 15, 0, 0);
        EXPECT_EQ(puts(), c.masks) << c.name;
    }
}

TEST_F(SwrOutBlankPage, ThroughTogglesOnlyKnownTexts)
{
    enter(SWROUT_BLANK_PAGE);
    tally(V + "List", "1,PGM 1,20,583,Disable");
    tally(V + "List", "2,PGM 2,20,583,--");
    choose({0});
    // Row 1 is added to the selection without a message, so the now line stays on row 0. Its text
    // -- has no opposite, so it gets no put although it is selected.
    LS_SetSelected(1, 1, 1);
    Net_TestReset();
    press(LV + "Through Mode", "*");
    EXPECT_EQ(puts(), (Lines{"1@Through Mode#Enable"}));
}

TEST_F(SwrOutBlankPage, MaskEndRangeSpansMySwitchersFormats)
{
    // Format 6 without the 3G flag gives 7 to 20 by itself. Format 9 and an empty set of switchers
    // both give 6 to 41.
    const struct {
        std::vector<std::pair<int, bool>> swr;  // format, 1080p 3G
        int lo, hi;
    } cases[] = {
        {{{1, false}, {6, true}}, 10, 41}, {{{2, false}}, 6, 22},  {{{6, false}}, 7, 20},
        {{{3, false}, {4, false}}, 7, 25}, {{{9, false}}, 6, 41}, {{}, 6, 41},
    };
    for (const auto& c : cases) {
        // The count alone marks the empty case: the pointers set by earlier cases are still in
        // DEV_MySwr.
        SYS_MySwrMax = (int)c.swr.size();
        for (size_t k = 0; k < c.swr.size(); ++k) {
            DEV_Swr[k].active_line = c.swr[k].first;
            DEV_Swr[k].function[31] = c.swr[k].second;
            DEV_MySwr[k] = &DEV_Swr[k];
        }
        int lo = 0, hi = 0;
        SwrOutBlank_MaskRange(&lo, &hi);
        EXPECT_EQ(lo, c.lo) << c.swr.size();
        EXPECT_EQ(hi, c.hi) << c.swr.size();
    }
}

TEST_F(SwrOutBlankPage, ABLinkTakesTheButtonsAndTheMaskKnobAway)
{
    dualLink();
    enter(SWROUT_BLANK_PAGE);
    rows(48, "Enable");
    choose({4});
    // Pressing the mask button assigns the knobs to it, so BT_GetKnobAssign returns its id, 49.
    press(LV + "V Blank Mask", "*");
    EXPECT_EQ(knobs(), "Output No|Mask End");
    EXPECT_EQ(BT_GetKnobAssign(), 49);
    // Row 30 is a B link under dual link. The mask knob goes, but Output No stays, so the operator
    // can still turn to another output.
    choose({30});
    h_.pass(2);
    EXPECT_TRUE(grey(49));
    EXPECT_TRUE(grey(50));
    EXPECT_TRUE(grey(51));
    EXPECT_EQ(knobs(), "Output No");
    choose({5});
    h_.pass(2);
    EXPECT_FALSE(grey(49));
    EXPECT_FALSE(grey(51));
}

TEST_F(SwrOutBlankPage, ALockedPageSetsNothing)
{
    lock(SWROUT_BLANK_PAGE);
    enter(SWROUT_BLANK_PAGE);
    EXPECT_TRUE(grey(49));
    EXPECT_TRUE(grey(50));
    EXPECT_TRUE(grey(51));
    // The lock is global, so it is released here or the tests that follow would meet locked pages.
    SetupLock.enabled = 0;
}

TEST_F(SwrOutBlankPage, PictureOfTheVBlankPage)
{
    enter(SWROUT_BLANK_PAGE);
    rows(48, "Disable");
    // This line comes after rows and replaces output 3's, so one row stands out from the other 47.
    tally(V + "List", "3,PGM 3,12,575,Enable");
    choose({2});
    press(LV + "V Blank Mask", "*");
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/output_vblank.png", 0, 0, 800, 600,
                                         "KW4_SWRSETUP_WRITE_REFERENCE"),
              0);
}

}  // namespace
