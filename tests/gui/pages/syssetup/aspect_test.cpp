// The Aspect, Switcher Aspect and FXU Aspect pages on their real page rows: the lines built
// from the switchers' assignments, the tallies into both copies and the "Independ" rule, the
// editing of each page with its marks and buttons, the list jumps, Clear and Execute.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "draw/window.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/pages/syssetup/installation_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/syssetup/aspect.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/format.h"
#include "pages/syssetup/sysconf_tables.h"
#include "support/screenshot.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

using namespace wfix;

namespace {

// Sends tallies, button presses and list messages to the three aspect pages and compares their
// shared tables, list cells, marks and button states. ALine holds a line per switcher with its
// units, SwrAspect and FxuAspect hold the sections and channels, and ALine_tly and SwrAspect_tly
// hold what was reported. An edit changes the first copy alone, and the difference from the report
// gives the marks and enables Execute. A page has to be entered before it is sent anything, since
// entry builds the rows; many tests then call reported() for a known base.
const std::string F = "Engineering Setup@System@Format@";
const std::string SA = "LOCAL@" + F + "Switcher Aspect@";
const std::string FA = "LOCAL@" + F + "FXU Aspect@";

// Gives the tests an installation of two switchers and four units, seen from panel 1. The page's
// tables and the device globals outlive a test, so the tables are reset on both sides of it and
// the changed globals are put back.
class AspectPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_Format, PageRows_EngSetupFrame}));
        Aspect_Reset();
        keep(SYS_SwrAssign, SYS_RefSwrType, SYS_MyPnl, SYS_PnlAssign[1][0], SYS_PnlAssign[1][1]);
        SYS_RefSwrType = 0;
        SYS_MyPnl = 1;
        installation(2, 4);
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        given_.restore();
        // SysConf9444X is not among the kept globals, and entering a page can set it to 1, as the
        // test of the four-unit layout shows, so it is cleared by hand.
        SysConf9444X = 0;
        Aspect_Reset();
        PageFixture::TearDown();
    }
    // Switchers SWR1.. and units FXU1..: SWR1 has FXU1 and FXU2, SWR2 FXU3 and FXU4.
    void installation(int switchers, int units)
    {
        MyInstallation(true, switchers, units);
        memset(SYS_SwrAssign, 0, sizeof SYS_SwrAssign);
        // Numbers the units in pairs: switcher 2 gets 2 * 2 - 1 = 3 and then 4. A number above the
        // unit count becomes 0, which is no unit: with five switchers and nine units, SWR5 gets 9
        // and 0. The bound on DEV_NAMES keeps the writes inside the table.
        for (int s = 1; s <= switchers && s < DEV_NAMES; ++s)
            for (int k = 0; k < 2; ++k)
                SYS_SwrAssign[s][k] = 2 * s - 1 + k <= units ? 2 * s - 1 + k : 0;
    }
    // A tally to the page on screen (the device model is the test's own, so not through the
    // application's tally steps).
    static void tally(const std::string& path, const std::string& value)
    {
        Proc.proc(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
    }
    static void press(const std::string& path, const std::string& value)
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
    }
    static void select(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    // Every section and channel reported at 16:9.
    static void reported()
    {
        for (const char* s : {"SWR1", "SWR2"})
            tally(F + "Switcher Aspect", std::string(s) + ",16:9,16:9,16:9,16:9,16:9");
        for (const char* u : {"FXU1", "FXU2", "FXU3", "FXU4"})
            tally(F + "FXU Aspect", std::string(u) + ",16:9,16:9,16:9,16:9");
    }
    // A null from LS_GetData becomes the text "(null)", so the comparison fails with a readable
    // message; building a std::string from a null pointer would be undefined.
    static std::string cell(int list, int column, int r)
    {
        const char* t = LS_GetData(list, column, r);
        return t ? t : "(null)";
    }
    // Looks the list up by its id, which need not be its slot in List, and swaps the indices,
    // because the record stores the status by row first. In these tests 0 is an unmarked cell and
    // 3 an edited one; -1 means that no list has the id.
    static int status(int list, int column, int r)
    {
        for (int i = 0; i < LS_MAX; ++i)
            if (List[i].id == list)
                return List[i].status[r][column];
        return -1;
    }
    static std::string swr(int r)
    {
        std::string s = SwrAspect[r].name;
        for (auto& a : SwrAspect[r].aspect)
            s += std::string("|") + a;
        return s;
    }
    static std::string fxu(int r)
    {
        std::string s = FxuAspect[r].name;
        for (auto& c : FxuAspect[r].ch)
            s += std::string("|") + c;
        return s;
    }
    static int visible(int id) { return BT_GetVisible(id); }
    void answer(const char* caption) { EngSetupTest_Answer(h_, caption); }

    SavedInstallation saved_;
};

TEST_F(AspectPages, EntryBuildsTheLinesFromTheAssignmentsAndReadsBothTables)
{
    enter(ASPECT_PAGE);
    // (The start-up sets' reads may stand before them in the queue.)
    const std::vector<std::string> got = queued(F);
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(got.end() - 2, got.end()),
              (std::vector<std::string>{"read " + F + "Switcher Aspect", "read " + F + "FXU Aspect"}));
    ASSERT_EQ(ALineMax, 2);
    EXPECT_STREQ(ALine[1].swr, "SWR2");
    EXPECT_STREQ(ALine[1].fxu[0], "FXU3");
    EXPECT_STREQ(ALine[1].fxu[1], "FXU4");
    // Two different signs: "--" stands for no unit in that place, "-" for an aspect that has not
    // been reported yet.
    EXPECT_STREQ(ALine[1].fxu[2], "--");
    EXPECT_STREQ(ALine[1].aspect, "-");
    EXPECT_EQ(SwrAspectMax, 2);
    EXPECT_EQ(FxuAspectMax, 4);
    EXPECT_EQ(swr(0), "SWR1|-|-|-|-|-");
    EXPECT_EQ(fxu(3), "FXU4|-|-|-|-");
    // All three lists on every page; the own one selected.
    EXPECT_EQ(cell(ASPECT_LIST_LINE, 2, 0), "FXU2");
    EXPECT_EQ(cell(ASPECT_LIST_LINE, 3, 0), "-");
    EXPECT_EQ(cell(ASPECT_LIST_SWR, 0, 1), "SWR2");
    EXPECT_EQ(cell(ASPECT_LIST_FXU, 0, 3), "FXU4");
    EXPECT_EQ(ALineSelect, 0);
    EXPECT_EQ(LS_GetNowLine(ASPECT_LIST_LINE), 0);
    EXPECT_EQ(visible(53), BTE_DISABLED);
    EXPECT_EQ(visible(54), BTE_DISABLED);
    EXPECT_EQ(visible(33), BTE_ENABLED);
}

TEST_F(AspectPages, TalliesFillBothCopiesAndTheLineFollowsTheIndependRule)
{
    enter(ASPECT_PAGE);
    reported();
    EXPECT_STREQ(ALine[0].aspect, "16:9");
    EXPECT_STREQ(ALine_tly[0].aspect, "16:9");
    struct {
        const char* path;
        const char* value;
        const char* line0;  // the lines afterwards (edited = tally)
        const char* line1;
    } cases[] = {
        // A four-channel unit of the line with CH4 4:3.
        {"FXU Aspect", "FXU1,16:9,16:9,16:9,4:3", "Independ", "16:9"},
        {"FXU Aspect", "FXU1,16:9,16:9,16:9,16:9", "16:9", "16:9"},
        // Switcher and unit aspects are not compared with each other: SWR2 at 4:3 over units
        // at 16:9 is a line of 4:3, beside SWR1's line of 16:9.
        {"Switcher Aspect", "SWR2,4:3,4:3,4:3,4:3,4:3", "16:9", "4:3"},
        {"Switcher Aspect", "SWR1,16:9,4:3,16:9,16:9,16:9", "Independ", "4:3"},
        // Wrong field counts, a device without a row: ignored.
        {"Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9", "Independ", "4:3"},
        {"Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9,16:9", "Independ", "4:3"},
        {"FXU Aspect", "FXU2,4:3,4:3,4:3", "Independ", "4:3"},
        {"FXU Aspect", "FXU2,4:3,4:3,4:3,4:3,4:3", "Independ", "4:3"},
        {"FXU Aspect", "FXU9,4:3,4:3,4:3,4:3", "Independ", "4:3"},
        {"Switcher Aspect", ",4:3,4:3,4:3,4:3,4:3", "Independ", "4:3"},
        {"Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9", "16:9", "4:3"},
    };
    for (auto& c : cases) {
        tally(F + c.path, c.value);
        EXPECT_STREQ(ALine[0].aspect, c.line0) << c.value;
        EXPECT_STREQ(ALine_tly[0].aspect, c.line0) << c.value;
        EXPECT_STREQ(ALine[1].aspect, c.line1) << c.value;
        EXPECT_EQ(status(ASPECT_LIST_LINE, 3, 0), 0) << c.value;
    }
    EXPECT_EQ(swr(1), "SWR2|4:3|4:3|4:3|4:3|4:3");
    EXPECT_EQ(ALine_Chg + SwrAspect_Chg + FxuAspect_Chg, 0);
}

TEST_F(AspectPages, TwoChannelUnitsCompareOnlyTheirFirstChannels)
{
    struct {
        const char* name;
        void (*setup)();
        const char* line;
    } cases[] = {
        {"four channels", [] {}, "Independ"},
        {"1080p 3G", [] { DEV_Swr[0].function[31] = 1; }, "16:9"},
        {"model type 32", [] { DEV_Fxu[0].model_type = 32; }, "16:9"},
    };
    for (auto& c : cases) {
        installation(2, 4);
        Aspect_Reset();
        c.setup();
        enter(ASPECT_PAGE);
        reported();
        // FXU1 differs only in CH3 and CH4. With four channels that makes the line Independ; with
        // two, only the pair 16:9 and 16:9 is compared and the line stays 16:9.
        tally(F + "FXU Aspect", "FXU1,16:9,16:9,4:3,4:3");
        EXPECT_STREQ(ALine[0].aspect, c.line) << c.name;
    }
}

TEST_F(AspectPages, AnEditSurvivesARepeatedTallyAndAnEditedDashTakesTheReport)
{
    enter(SWRASPECT_PAGE);
    // Not reported yet: the first report fills the edited copy without a mark.
    tally(F + "Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9");
    select(ASPECT_LIST_SWR, 0);
    press(SA + "M/E-2", "4:3");
    EXPECT_EQ(swr(0), "SWR1|16:9|4:3|16:9|16:9|16:9");
    EXPECT_EQ(status(ASPECT_LIST_SWR, 2, 0), 3);
    // M/E-2 now differs from SWR1's other sections, so the line built from them turns to Independ
    // and is marked as well, though the line itself was not edited.
    EXPECT_STREQ(ALine[0].aspect, "Independ");
    EXPECT_EQ(status(ASPECT_LIST_LINE, 3, 0), 3);
    // The same report again keeps the edit and its mark; a report of the edited value clears it.
    tally(F + "Switcher Aspect", "SWR1,16:9,16:9,16:9,16:9,16:9");
    EXPECT_EQ(swr(0), "SWR1|16:9|4:3|16:9|16:9|16:9");
    EXPECT_EQ(status(ASPECT_LIST_SWR, 2, 0), 3);
    tally(F + "Switcher Aspect", "SWR1,16:9,4:3,16:9,16:9,16:9");
    EXPECT_EQ(status(ASPECT_LIST_SWR, 2, 0), 0);
    EXPECT_EQ(SwrAspect_Chg, 0);
    // A refused value changes nothing.
    press(SA + "M/E-3", "16:10");
    EXPECT_EQ(swr(0), "SWR1|16:9|4:3|16:9|16:9|16:9");
}

TEST_F(AspectPages, ScreenAspectSetsTheLineAndItsUnitsAndIndependOnlyTheText)
{
    enter(ASPECT_PAGE);
    reported();
    press("LOCAL@Aspect@Screen Aspect", "4:3");
    EXPECT_STREQ(ALine[0].aspect, "4:3");
    EXPECT_EQ(swr(0), "SWR1|4:3|4:3|4:3|4:3|4:3");
    EXPECT_EQ(fxu(0), "FXU1|4:3|4:3|4:3|4:3");
    EXPECT_EQ(fxu(1), "FXU2|4:3|4:3|4:3|4:3");
    EXPECT_EQ(fxu(2), "FXU3|16:9|16:9|16:9|16:9");
    EXPECT_EQ(swr(1), "SWR2|16:9|16:9|16:9|16:9|16:9");
    EXPECT_EQ(status(ASPECT_LIST_LINE, 3, 0), 3);
    EXPECT_EQ(status(ASPECT_LIST_SWR, 5, 0), 3);
    EXPECT_EQ(status(ASPECT_LIST_FXU, 4, 1), 3);
    EXPECT_EQ(visible(54), BTE_ENABLED);
    EXPECT_EQ(visible(53), BTE_ENABLED);

    press("LOCAL@Aspect@Clear", "*");
    EXPECT_EQ(swr(0), "SWR1|16:9|16:9|16:9|16:9|16:9");
    EXPECT_STREQ(ALine[0].aspect, "16:9");
    EXPECT_EQ(visible(54), BTE_DISABLED);

    // Independ is no aspect that a section could take, so the press changes the text of the line
    // alone and the rows of its devices keep 16:9. It still counts as an edit, hence the flag of
    // 1.
    press("LOCAL@Aspect@Screen Aspect", "Independ");
    EXPECT_STREQ(ALine[0].aspect, "Independ");
    EXPECT_EQ(swr(0), "SWR1|16:9|16:9|16:9|16:9|16:9");
    EXPECT_EQ(fxu(0), "FXU1|16:9|16:9|16:9|16:9");
    EXPECT_EQ(ALine_Chg, 1);
}

TEST_F(AspectPages, DualProcessorDualLinkSetsEverySwitcherAndEveryLine)
{
    DEV_Swr[0].function[26] = 1;
    // Checks that the function flag set above is the one the dual link rule reads. Otherwise the
    // test would run the ordinary case, where a press changes just the selected row.
    ASSERT_EQ(isDualProc_DualLink(), 1);
    enter(SWRASPECT_PAGE);
    reported();
    select(ASPECT_LIST_SWR, 1);
    press(SA + "User", "4:3");
    EXPECT_EQ(swr(0), "SWR1|16:9|16:9|16:9|16:9|4:3");
    EXPECT_EQ(swr(1), "SWR2|16:9|16:9|16:9|16:9|4:3");

    enter(ASPECT_PAGE);
    press("LOCAL@Aspect@Screen Aspect", "4:3");
    for (int r = 0; r < 2; ++r)
        EXPECT_STREQ(ALine[r].aspect, "4:3") << r;
    // FXU4 belongs to SWR2's line, so the press reaches the units of the second line as well as
    // its text.
    EXPECT_EQ(fxu(3), "FXU4|4:3|4:3|4:3|4:3");
}

TEST_F(AspectPages, ExecuteSendsEveryDeviceLineOnYes)
{
    enter(ASPECT_PAGE);
    reported();
    enter(FXUASPECT_PAGE);
    select(ASPECT_LIST_FXU, 2);
    press(FA + "CH3", "4:3");
    EXPECT_EQ(fxu(2), "FXU3|16:9|16:9|4:3|16:9");
    enter(ASPECT_PAGE);  // the edit survives the page change
    EXPECT_EQ(fxu(2), "FXU3|16:9|16:9|4:3|16:9");
    EXPECT_STREQ(ALine[1].aspect, "Independ");
    ASSERT_EQ(visible(54), BTE_ENABLED);
    Net_TestReset();
    press("LOCAL@Aspect@Execute", "*");
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    answer("No");
    // No closes the question without sending anything. The edit is kept, and Execute has to be
    // pressed again to get a new question.
    EXPECT_TRUE(queued("put ").empty());
    press("LOCAL@Aspect@Execute", "*");
    answer("Yes");
    // One press sends both switchers and then all four units, changed or not: only FXU3 was
    // edited, but the other five lines go out with their reported values.
    EXPECT_EQ(queued("put "), (std::vector<std::string>{
                                  "put " + F + "Switcher Aspect#SWR1,16:9,16:9,16:9,16:9,16:9",
                                  "put " + F + "Switcher Aspect#SWR2,16:9,16:9,16:9,16:9,16:9",
                                  "put " + F + "FXU Aspect#FXU1,16:9,16:9,16:9,16:9",
                                  "put " + F + "FXU Aspect#FXU2,16:9,16:9,16:9,16:9",
                                  "put " + F + "FXU Aspect#FXU3,16:9,16:9,4:3,16:9",
                                  "put " + F + "FXU Aspect#FXU4,16:9,16:9,16:9,16:9",
                              }));
}

TEST_F(AspectPages, TouchingAnotherListOpensItsPage)
{
    struct {
        PageId on;
        int list;
        PageId opens;  // 0: nothing
    } cases[] = {
        {ASPECT_PAGE, ASPECT_LIST_FXU, FXUASPECT_PAGE},   {ASPECT_PAGE, ASPECT_LIST_SWR, SWRASPECT_PAGE},
        {ASPECT_PAGE, ASPECT_LIST_LINE, 0},               {FXUASPECT_PAGE, ASPECT_LIST_LINE, ASPECT_PAGE},
        {SWRASPECT_PAGE, ASPECT_LIST_FXU, FXUASPECT_PAGE}, {FXUASPECT_PAGE, ASPECT_LIST_FXU, 0},
    };
    for (auto& c : cases) {
        enter(c.on);
        // Cleared before the message, so that a request left over from enter() is not taken for
        // the answer, and cleared again below, so that the page asked for here is not opened by
        // the next case.
        GL_CreatePage = 0;
        SendMessage(LMSG_LISTAREASEL, c.list, 0, 0, 0);
        EXPECT_EQ(GL_CreatePage, c.opens) << std::hex << c.on << " list " << c.list;
        GL_CreatePage = 0;
    }
    // A touch on another list's rows does not select in it.
    enter(ASPECT_PAGE);
    const int before = SwrAspectSelect;
    SendMessage(LMSG_LISTSEL, ASPECT_LIST_SWR, 1, 0, 0);
    EXPECT_EQ(SwrAspectSelect, before);
    EXPECT_EQ(ALineSelect, 0);
}

TEST_F(AspectPages, UnitsThatRunTwoChannelsHideTheirThirdAndFourth)
{
    DEV_Fxu[1].function[129] = 1;  // FXU2: dual processor
    DEV_Fxu[2].model_type = 32;    // FXU3: two channels
    enter(FXUASPECT_PAGE);
    reported();
    for (int r : {1, 2})
        for (int c : {3, 4})
            EXPECT_EQ(cell(ASPECT_LIST_FXU, c, r), "--") << r;
    EXPECT_EQ(cell(ASPECT_LIST_FXU, 4, 0), "16:9");
    struct {
        int row;
        int cutoff;
    } cases[] = {{0, BTE_ENABLED}, {1, BTE_CUTOFF}, {2, BTE_CUTOFF}, {3, BTE_ENABLED}, {0, BTE_ENABLED}};
    // The four buttons are cut off while a two-channel unit is selected. Row 0 comes again at the
    // end to show that they return with a four-channel unit.
    for (auto& c : cases) {
        select(ASPECT_LIST_FXU, c.row);
        for (int id : {37, 38, 49, 50})
            EXPECT_EQ(visible(id), c.cutoff) << "row " << c.row << " button " << id;
        EXPECT_EQ(visible(35), BTE_ENABLED);
    }
    // The knob selects too (out of range: ignored).
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    // The knob counts rows from 1, so 3 selects index 2, which is FXU3. The 9 below is past the
    // four units and leaves the selection alone.
    EXPECT_EQ(FxuAspectSelect, 2);
    EXPECT_EQ(visible(49), BTE_CUTOFF);
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    EXPECT_EQ(FxuAspectSelect, 2);
    // A two-channel unit's CH3/CH4 do not count as a difference.
    FxuAspect[2].ch[3][0] = 'x';
    // The line above wrote straight into CH4 of FXU3's edited copy. This press sets CH1 to the
    // 16:9 it already has, which makes the page count the changes again, and the hidden channel
    // must not be among them.
    press(FA + "CH1", "16:9");
    EXPECT_EQ(FxuAspect_Chg, 0);
}

TEST_F(AspectPages, RowsFollowTheInstallationAndAreHeldToTheTables)
{
    enter(SWRASPECT_PAGE);
    reported();
    select(ASPECT_LIST_SWR, 1);
    press(SA + "P/P", "4:3");
    // SWR1 leaves: SWR2 keeps its values and edit in the first row.
    DEV_MySwr[0] = &DEV_Swr[1];
    // With one switcher left, SWR2 is the first of my switchers. Rows are matched by device name
    // on the next entry, so what was row 1 must arrive in row 0 with both its edited and its
    // reported values.
    SYS_MySwrMax = 1;
    enter(SWRASPECT_PAGE);
    EXPECT_EQ(SwrAspectMax, 1);
    EXPECT_EQ(swr(0), "SWR2|16:9|16:9|16:9|4:3|16:9");
    EXPECT_STREQ(SwrAspect_tly[0].aspect[3], "16:9");
    EXPECT_EQ(SwrAspectSelect, 0);
    // Five switchers and nine units: four and eight rows, the rest are not shown.
    installation(5, 9);
    enter(ASPECT_PAGE);
    EXPECT_EQ(ALineMax, 4);
    EXPECT_EQ(SwrAspectMax, 4);
    EXPECT_EQ(FxuAspectMax, 8);
    // SWR2 is back in row 1 and still has its edit, while SWR3 had no row before and starts
    // unreported.
    EXPECT_EQ(swr(1), "SWR2|16:9|16:9|16:9|4:3|16:9");
    EXPECT_EQ(swr(2), "SWR3|-|-|-|-|-");
    EXPECT_EQ(LS_GetNData(ASPECT_LIST_FXU), 8);
    tally(F + "Switcher Aspect", "SWR5,4:3,4:3,4:3,4:3,4:3");
    EXPECT_EQ(swr(3), "SWR4|-|-|-|-|-");
}

TEST_F(AspectPages, FourUnitLayoutShowsTheThirdAndFourthUnitsOfSwrOne)
{
    // These settings together make the page choose the four-unit layout on entry. The assert on
    // SysConf9444X stops the test if they do not.
    SYS_RefSwrType = 512;
    SYS_PnlAssign[1][0] = 1;
    SYS_PnlAssign[1][1] = 0;
    SYS_SwrAssign[1][2] = 3;
    SYS_SwrAssign[2][2] = 1;
    enter(ASPECT_PAGE);
    ASSERT_EQ(SysConf9444X, 1);
    // The columns shift in this layout: 3 and 4 hold the third and fourth units, and the aspect
    // moves from column 3 to column 5. Unit 3 was assigned above as SWR1's third; a fourth was
    // not, hence the dashes in the next check.
    EXPECT_EQ(cell(ASPECT_LIST_LINE, 3, 0), "FXU3");
    EXPECT_EQ(cell(ASPECT_LIST_LINE, 4, 0), "--");
    EXPECT_EQ(cell(ASPECT_LIST_LINE, 3, 1), "--");  // only SWR1's line shows them
    reported();
    EXPECT_EQ(cell(ASPECT_LIST_LINE, 5, 0), "16:9");
    press("LOCAL@Aspect@Screen Aspect", "4:3");
    EXPECT_EQ(status(ASPECT_LIST_LINE, 5, 0), 3);
    // Outside 1080p 3G only the first and second units follow the line.
    EXPECT_EQ(fxu(2), "FXU3|16:9|16:9|16:9|16:9");
    press("LOCAL@Aspect@Clear", "*");
    DEV_Swr[0].function[31] = 1;
    press("LOCAL@Aspect@Screen Aspect", "4:3");
    EXPECT_EQ(fxu(2), "FXU3|4:3|4:3|4:3|4:3");
}

TEST_F(AspectPages, SetupLockGreysTheEditingButtons)
{
    struct {
        PageId page;
        std::vector<int> ids;
    } cases[] = {
        {ASPECT_PAGE, {33, 34, 35, 53, 54}},
        {SWRASPECT_PAGE, {33, 34, 35, 36, 37, 38, 49, 50, 51, 52}},
        {FXUASPECT_PAGE, {33, 34, 35, 36, 37, 38, 49, 50}},
    };
    for (auto& c : cases) {
        // The lock is set before entry, and a row is selected after the tallies, so the buttons
        // have to stay disabled through the start of the page, the reports and a selection.
        EngSetupTest_LockPage(c.page);
        enter(c.page);
        reported();
        select(c.page == ASPECT_PAGE ? ASPECT_LIST_LINE : c.page == SWRASPECT_PAGE ? ASPECT_LIST_SWR : ASPECT_LIST_FXU, 0);
        for (int id : c.ids)
            EXPECT_EQ(visible(id), BTE_DISABLED) << std::hex << c.page << " " << std::dec << id;
        EngSetupTest_CloseAll();
    }
    // EngSetupTest_CloseAll() unlocks the menu rows but leaves this switch on. The test turns it
    // off itself, because the global is shared with the tests that follow.
    SetupLock.enabled = 0;
}

}  // namespace

// ---------------------------------------------------------------- pictures (checked by eye)

namespace {
long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/syssetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_ASPECT_WRITE_REFERENCE");
}
}  // namespace

TEST_F(AspectPages, PicturesOfTheThreePages)
{
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    enter(ASPECT_PAGE);
    reported();
    tally(F + "FXU Aspect", "FXU1,16:9,16:9,16:9,4:3");
    select(ASPECT_LIST_LINE, 1);
    press("LOCAL@Aspect@Screen Aspect", "4:3");
    h_.pass(5);
    EXPECT_EQ(picture("aspect.png"), 0);

    // The pages share their tables, so this picture also shows SWR2's row at 4:3 from the press on
    // the page before.
    enter(SWRASPECT_PAGE);
    select(ASPECT_LIST_SWR, 0);
    press(SA + "M/E-3", "4:3");
    h_.pass(5);
    EXPECT_EQ(picture("aspect_switcher.png"), 0);

    enter(FXUASPECT_PAGE);
    select(ASPECT_LIST_FXU, 1);
    h_.pass(5);
    EXPECT_EQ(picture("aspect_fxu4.png"), 0);

    installation(1, 2);
    // FXU2 becomes a two-channel unit and is then selected, so the picture has the dashes in its
    // CH3 and CH4 together with the cut-off buttons.
    DEV_Fxu[1].model_type = 32;
    enter(FXUASPECT_PAGE);
    select(ASPECT_LIST_FXU, 1);
    h_.pass(5);
    EXPECT_EQ(picture("aspect_fxu2.png"), 0);
}
