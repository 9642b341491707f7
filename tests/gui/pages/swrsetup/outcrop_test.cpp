// Output 4:3 Crop: every add of entering has its remove, the crop tallies of the chosen and of
// other outputs, the put of the button, the Source and Assign tallies with the connector-pair
// B-link rows, the button a B link or a missing output takes away, and a picture at 800 x 600.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/swrsetup/swroutsub_test.h"
#include "pages/swrsetup/outcrop.h"
#include "pages/swrsetup/output.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// The page subscribes the crop path of all 48 outputs at once, plus the Source and Assign tables,
// so choosing another output changes no subscription. Crop tallies set a row's ON text and, for
// the chosen output, light button 49; pressing it puts the opposite value. The signal column is a
// join: Assign gives an output its source number and class, and Source gives that pair a name. The
// model, dual link, 3D and connector-pair globals decide which rows turn grey and when the button
// is disabled.
const std::string O = "Engineering Setup@Switcher@Output@";
const std::string CR = O + "4:3 Crop@";
const std::string BUTTON = "LOCAL@" + CR + "4:3 Crop";
using Lines = std::vector<std::string>;

class SwrOutCropPage : public SwrOutSubTest {
protected:
    void SetUp() override
    {
        openGroups({PageRows_SwrOutCrop, PageRows_SwrOutput, PageRows_EngSetupFrame});
    }
    // Filters on the whole Output path, not just the crop path, so the Source and Assign lines are
    // seen too.
    static Lines verb(const std::string& v) { return verbUnder(v, O); }
    static void crop(int n, const char* value) { tally(CR + std::to_string(n) + "@4:3 Crop", value); }
};

TEST_F(SwrOutCropPage, EnteringAddsEveryCropPathAndTheSignalTablesAndLeavingRemovesThem)
{
    SwitcherOutputNowline = 6;
    enter(SWROUT_CROP_PAGE);
    Lines adds = verb("add");
    // 48 crop paths and the two tables. ASSERT, because the indexes up to 49 are used next.
    ASSERT_EQ(adds.size(), 50u);
    EXPECT_EQ(adds.front(), "4:3 Crop@1@4:3 Crop");
    EXPECT_EQ(adds[47], "4:3 Crop@48@4:3 Crop");
    EXPECT_EQ(adds[48], "Source");
    EXPECT_EQ(adds[49], "Assign");
    EXPECT_EQ(LS_GetNowLine(1), 6);
    EXPECT_EQ(cell(0, 6), "7");
    // A choice made between entering and leaving must not leave a path without its remove.
    select(3);
    leave();
    Lines removes = verb("remove");
    ASSERT_EQ(removes.size(), 50u);
    // Compared by count for each path, so the order of the removes is free.
    std::map<std::string, int> balance;
    for (const std::string& a : adds) ++balance[a];
    for (const std::string& r : removes) --balance[r];
    for (const auto& b : balance) EXPECT_EQ(b.second, 0) << b.first;
}

TEST_F(SwrOutCropPage, CropTalliesFillTheirRowAndLightTheButtonOnlyForTheChosenOutput)
{
    SwitcherOutputNowline = 4;
    enter(SWROUT_CROP_PAGE);
    // The entries build on each other. Output 5 is the chosen one and is switched off by the
    // second entry, so the tally for output 9 must leave the button dark. The value tX counts as
    // on, so it is not matched against the whole word true, and an empty value counts as off.
    const struct {
        std::string path;
        const char* value;
        int row;           // the row whose text must change, -1 none
        const char* text;  // its "4:3 Crop" cell
        bool lit;          // the button afterwards
    } cases[] = {
        {CR + "5@4:3 Crop", "true", 4, "ON", true},
        {CR + "5@4:3 Crop", "false", 4, "", false},
        {CR + "9@4:3 Crop", "true", 8, "ON", false},
        {CR + "5@anything", "tX", 4, "ON", true},  // the leaf is not examined
        {CR + "5@4:3 Crop", "", 4, "", false},
        {CR + "0@4:3 Crop", "true", -1, "", false},
        {CR + "49@4:3 Crop", "true", -1, "", false},
        {CR + "5x@4:3 Crop", "true", -1, "", false},
        {CR + "5", "true", -1, "", false},
        {CR + "@4:3 Crop", "true", -1, "", false},
    };
    for (const auto& c : cases) {
        // All rows are saved first, so a tally that lands in the wrong row is caught. With row -1
        // no row is exempt, and the whole column must stay as it was.
        std::vector<std::string> before;
        for (int r = 0; r < SWROUT_OUTPUTS; ++r) before.push_back(cell(2, r));
        tally(c.path, c.value);
        for (int r = 0; r < SWROUT_OUTPUTS; ++r)
            EXPECT_EQ(cell(2, r), r == c.row ? std::string(c.text) : before[r]) << c.path << " " << c.value;
        EXPECT_EQ(lit(49), c.lit) << c.path << " " << c.value;
    }
}

TEST_F(SwrOutCropPage, TheButtonPutsTheOppositeOfTheChosenOutputsCrop)
{
    enter(SWROUT_CROP_PAGE);
    // Output 3 is on, so the first press puts false. Output 12 has had no tally and counts as off,
    // so its press puts true.
    crop(3, "true");
    select(2);
    Net_TestReset();
    press(BUTTON, "*");
    SendMessage(LMSG_KNOBVAR, 1, 12, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 11);
    press(BUTTON, "*");
    SendMessage(LMSG_KNOBVAR, 1, 49, 0, 0);  // beyond the outputs: the choice stays
    // Row 48 lies past the last output, like knob value 49, so the third press still goes to
    // output 12. It puts true again, because a put does not change the shown crop; only a tally
    // does.
    select(48);
    press(BUTTON, "*");
    EXPECT_EQ(verb("put"), (Lines{"4:3 Crop@3@4:3 Crop#false", "4:3 Crop@12@4:3 Crop#true",
                                  "4:3 Crop@12@4:3 Crop#true"}));
}

TEST_F(SwrOutCropPage, SignalsFollowTheSourceAndAssignTalliesWithConnectorPairRows)
{
    // An Assign line holds output, source and class: 2,83,1 gives output 2 the name of source 83
    // in class 1. With pairs, odd rows are B links and show dashes; without them, row 25 does. A
    // B-link source such as 97 keeps its name and only turns grey.
    const struct {
        const char* name;
        std::function<void()> state;
        int row;
        const char* assign;  // the Assign line of output row + 1
        const char* shown;
        bool greyRow;
    } cases[] = {
        {"plain", [] {}, 1, "2,83,1", "M/E-1 PVW", false},
        {"aux class on the Output page's now line", [] {}, 0, "1,83,9", "Aux 1", false},
        {"dual link, pairs outside 3D: odd row", [] { dualLink(); SYS_ConnectorPair = 1; }, 1, "2,83,1", "--", true},
        {"dual link, pairs outside 3D: even row", [] { dualLink(); SYS_ConnectorPair = 1; }, 2, "3,83,1",
         "M/E-1 PVW", false},
        {"dual link without pairs: row 26", [] { dualLink(); }, 25, "26,83,1", "--", true},
        {"dual link: B-link source", [] { dualLink(); }, 3, "4,97,1", "M/E-3 Proc Video", true},
    };
    for (const auto& c : cases) {
        SYS_RefSwrActiveLine = 1;
        SYS_ConnectorPair = 0;
        c.state();
        enter(SWROUT_CROP_PAGE);
        OutClass = 0;
        tally(O + "Source", "83,M/E-1 PVW,1");
        tally(O + "Source", "97,M/E-3 Proc Video,1");
        // Number 83 is sent twice with different classes, so a lookup by number alone would mix up
        // M/E-1 PVW and Aux 1.
        tally(O + "Source", "83,Aux 1,9");
        tally(O + "Assign", c.assign);
        EXPECT_EQ(cell(1, c.row), c.shown) << c.name;
        EXPECT_EQ(listStatus(1, 1, c.row) == LST_GREY, c.greyRow) << c.name;
        EXPECT_EQ(OutClass, 0) << c.name;  // this page leaves the Output page's class alone
        // KILL must empty the source tables, which are globals, so no names are left for the next
        // case.
        tally(O + "Source", "KILL");
        EXPECT_EQ(OutSourceMax[0] + OutSourceMax[1], 0) << c.name;
    }
}

TEST_F(SwrOutCropPage, TheButtonFollowsTheAssignListRuleOnModel256AndIn3D)
{
    // Connector pairs disable the button on odd rows in 3D, but not on model 256 with dual link,
    // where output 2 keeps it. On another model dual link leaves the button alone, even at row 30.
    const struct {
        const char* name;
        std::function<void()> state;
        int row;
        bool disabled;
    } cases[] = {
        {"model 256 dual link, pairs, output 2", [] { SYS_TargetSwrType = 256; dualLink(); SYS_ConnectorPair = 1; },
         1, false},
        {"model 256 dual link, output 26", [] { SYS_TargetSwrType = 256; dualLink(); }, 25, true},
        {"model 256 dual link, output 4 on a B-link source", [] { SYS_TargetSwrType = 256; dualLink(); }, 3, true},
        {"3D with pairs, odd row", [] { SYS_3DMode = 1; SYS_ConnectorPair = 1; }, 5, true},
        {"3D with pairs, even row", [] { SYS_3DMode = 1; SYS_ConnectorPair = 1; }, 6, false},
        {"dual link on another model: unchanged", [] { dualLink(); }, 30, false},
    };
    for (const auto& c : cases) {
        // All four globals are reset, since a state sets only the ones it needs.
        SYS_TargetSwrType = 1;
        SYS_RefSwrActiveLine = 1;
        SYS_3DMode = 0;
        SYS_ConnectorPair = 0;
        c.state();
        enter(SWROUT_CROP_PAGE);
        tally(O + "Source", "97,M/E-3 Proc Video,1");
        // Output 4 is given the B-link source 97 in every case, but only the third selects that
        // row, and there the source is what disables the button.
        tally(O + "Assign", "4,97,1");
        select(c.row);
        EXPECT_EQ(grey(49), c.disabled) << c.name;
    }
}

TEST_F(SwrOutCropPage, ALockedPageKeepsTheButtonOffButShowsTheCrop)
{
    SwitcherOutputNowline = 2;
    lock(SWROUT_CROP_PAGE);
    enter(SWROUT_CROP_PAGE);
    crop(3, "true");
    EXPECT_TRUE(grey(49));
    // Grey and lit are separate states: the lock stops the button from being pressed, while its
    // light still follows the tally.
    EXPECT_TRUE(lit(49));
    EXPECT_EQ(cell(2, 2), "ON");
    SetupLock.enabled = 0;
}

TEST_F(SwrOutCropPage, PictureOfTheCropPage)
{
    SwitcherOutputNowline = 1;
    enter(SWROUT_CROP_PAGE);
    tally(O + "Source", "83,M/E-1 PVW,1");
    tally(O + "Source", "84,M/E-1 PGM,1");
    // Odd outputs get source 83 and even ones 84, so the two names alternate down the first 15
    // rows; the rest get no Assign line.
    for (int n = 1; n <= 15; ++n) tally(O + "Assign", std::to_string(n) + "," + (n % 2 ? "83" : "84") + ",1");
    crop(2, "true");
    crop(5, "true");
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/output_crop.png", 0, 0, 800, 600,
                                         "KW4_SWRSETUP_WRITE_REFERENCE"),
              0);
}

}  // namespace
