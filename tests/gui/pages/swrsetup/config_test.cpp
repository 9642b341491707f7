// Switcher Config and M/E Output Assign on the real page rows: the lines of entering and
// leaving, the bank output list with its bad lines, the bank mode buttons of each row, the
// model and format rules, the two confirmed switches, the output buttons of each bank mode, the
// setup lock, and the pages reached by tab and page number.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/swrsetup/config.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// Checks the Config page and the M/E Output Assign page by feeding them the network lines a
// switcher would send and reading back cells, button states and queued lines. Both pages fill
// their bank rows from the same output list, and the button tests depend on which row, and on the
// output page which cell, is the current one. A press changes nothing on the network by itself but
// the put line it queues, and the bank in that line comes from the selection. M/E-2's mode in
// GL_MEConfigType and the model type must be set before the action that depends on them.
const std::string C = "Engineering Setup@Switcher@Config@";
const std::string LC = "LOCAL@" + C;
using Lines = std::vector<std::string>;

// Fixture for the two pages, with a selection that also takes a column and helpers that turn a
// list row and the knob set into values easy to compare.
class SwrConfigPages : public SwrConfigTest {
protected:
    // The current rows and the current output cell are globals that keep their value between
    // tests. Outputs count from 1, since column 0 holds the bank name, so the cell starts at 1.
    void SetUp() override
    {
        installGroups({PageRows_SwrConfig, PageRows_EngSetupFrame});
        SwcnfNowline = SwcnfOutNowline = 0;
        SwcnfOutNowcell = 1;
    }
    // Puts the cursor in the list first and then sends the message, so that the page finds the
    // list and the message in agreement. The column matters on the output page, where one cell is
    // one output.
    static void select(int row, int column = 0)
    {
        LS_SetSplitSel(1, column);
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, column, 0);
    }
    // Joins the bank name and its six outputs with bars, so an unfilled row reads "M/E-1||||||". A
    // null cell is written as "(null)", which keeps it apart from an empty one and keeps a null
    // pointer out of the string.
    static std::string cells(int row)
    {
        std::string s;
        for (int c = 0; c < 7; ++c) {
            const char* t = LS_GetData(1, c, row);
            s += std::string(c ? "|" : "") + (t ? t : "(null)");
        }
        return s;
    }
    // The knob set ends at the first entry without a positive id. The caption may be null and is
    // tested before it is compared.
    static bool phaseKnob()
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].caption && strcmp(Knob[i].caption, "Phase") == 0)
                return true;
        return false;
    }
};

// ---------------------------------------------------------------- Config

TEST_F(SwrConfigPages, EnteringReadsTheBanksAndLeavingRemovesItsTwoSubscriptions)
{
    enter(SWCNF_PAGE);
    Lines got;
    for (const std::string& l : lines())
        if (l.find(C) != std::string::npos && l.find("Recall M/E Config") == std::string::npos)
            got.push_back(l);
    // The page's own lines, then the Phase knob's.
    got.resize(9);
    EXPECT_EQ(got, (Lines{"add " + C + "Switching Timing", "read " + C + "M/E Config@M/E-1",
                          "read " + C + "M/E Config@M/E-2", "read " + C + "M/E Config@M/E-3",
                          "read " + C + "M/E Config@P/P", "read " + C + "M/E Output Assign@List",
                          "add " + C + "System Phase@Phase", "read " + C + "FXU Wipe Sub Enable",
                          "read " + C + "MP2 Re-Entry"}));
    EXPECT_EQ(cells(0), "M/E-1||||||");
    EXPECT_EQ(cells(3), "P/P||||||");
    select(2);
    Net_TestReset();
    // Opening another page closes this one and makes it queue its removals.
    CreatePage(0x00110000);
    got.clear();
    for (const std::string& l : lines())
        if (l.find(C) != std::string::npos && l.find("Recall M/E Config") == std::string::npos)
            got.push_back(l);
    // The knob has removed its own path before; the page removes what it added, the same two.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(Lines(got.end() - 2, got.end()),
              (Lines{"remove " + C + "System Phase@Phase", "remove " + C + "Switching Timing"}));
}

// A valid line has seven fields, the bank and its six outputs. The list shortens long names, and
// the texts depend on the bank's mode and on the model.
TEST_F(SwrConfigPages, BankLinesFillTheirRowAndBadLinesChangeNothing)
{
    // The array is indexed by M/E number, so 2 is M/E-2. In this mode the value PVW is shown as
    // PVW1 there, while M/E-1 goes on showing PVW.
    GL_MEConfigType[2] = 3;  // M/E-2 runs multi program 2
    enter(SWCNF_PAGE);
    tally(C + "M/E Output Assign@List", "M/E-1,PGM1,PGM2,CLEAN,PVW,K-PVW1,N/A");
    tally(C + "M/E Output Assign@List", "M/E-2,PGM1,PVW,PVW2,CLEAN,SUB CLEAN,N/A");
    EXPECT_EQ(cells(0), "M/E-1|PGM1|PGM2|CLEAN|PVW|K-PVW1|N/A");
    EXPECT_EQ(cells(1), "M/E-2|PGM1|PVW1|PVW2|CLEAN|SUB CLE|N/A");
    // In turn: six fields, eight fields, two unknown banks, an empty line and the word KILL. PGM4
    // is in none of the good rows, so a partly accepted line for M/E-1 would show in its cells.
    for (const char* bad : {"M/E-1,PGM4,PGM4,PGM4,PGM4,PGM4", "M/E-1,PGM4,PGM4,PGM4,PGM4,PGM4,PGM4,PGM4",
                            "M/E-4,PGM4,PGM4,PGM4,PGM4,PGM4,PGM4", "DSK,PGM4,PGM4,PGM4,PGM4,PGM4,PGM4", "", "KILL"})
        tally(C + "M/E Output Assign@List", bad);
    EXPECT_EQ(cells(0), "M/E-1|PGM1|PGM2|CLEAN|PVW|K-PVW1|N/A");
    // Model 256 has no fifth and sixth output.
    SYS_TargetSwrType = 256;
    tally(C + "M/E Output Assign@List", "P/P,PGM1,PVW,CLEAN,K-PVW1,PGM2,N/A");
    EXPECT_EQ(cells(3), "P/P|PGM1|PVW|CLEAN|K-PVW1|--|--");
}

// The four mode buttons serve all banks: they show the mode of the current row, and a press goes
// to that row. DSK can be chosen on P/P alone of the rows tried here, and Multi Program 2 on M/E-2
// but not on P/P.
TEST_F(SwrConfigPages, BankModeButtonsFollowTheRowAndItsTally)
{
    enter(SWCNF_PAGE);
    EXPECT_TRUE(grey(35));  // DSK until a row is chosen
    // Both tallies arrive while row 0 is current. The page has to remember the one for P/P, since
    // button 35 must light as soon as row 3 is chosen, with no new tally.
    tally(C + "M/E Config@M/E-1", "Multi Program");
    tally(C + "M/E Config@P/P", "DSK");
    EXPECT_TRUE(lit(34));  // row 0 is the now line
    EXPECT_FALSE(lit(35));
    select(3);
    EXPECT_TRUE(lit(35));
    EXPECT_FALSE(grey(35));
    EXPECT_TRUE(grey(36));
    Net_TestReset();
    // The pressed path names no bank. The page adds P/P to the put line from the chosen row.
    press(LC + "M/E Config", "Standard");
    EXPECT_EQ(lines(), (Lines{"put " + C + "M/E Config@P/P#Standard"}));
    select(1);
    EXPECT_TRUE(grey(35));
    EXPECT_FALSE(grey(36));
    tally(C + "M/E Config@M/E-2", "Multi Program 2");
    EXPECT_TRUE(lit(36));
    Net_TestReset();
    press(LC + "M/E Config", "DSK");
    EXPECT_EQ(lines(), (Lines{"put " + C + "M/E Config@M/E-2#DSK"}));
    // A tally of another row lights nothing; an unknown bank is ignored.
    tally(C + "M/E Config@M/E-3", "Standard");
    tally(C + "M/E Config@M/E-4", "Standard");
    // Had the Standard tally for M/E-3 been taken for the current row, the Multi Program 2 button
    // would have gone out.
    EXPECT_TRUE(lit(36));
    // Phase, timing and their lists.
    tally(C + "System Phase@Phase", "12.50");
    tally(C + "Switching Timing", "Field1");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "12.50");
    EXPECT_STREQ(LS_GetData(2, 0, 0), "System Phase");
    EXPECT_STREQ(LS_GetData(3, 0, 0), "Field1");
    EXPECT_TRUE(phaseKnob());
}

TEST_F(SwrConfigPages, ModelAndFormatRulesOnEntering)
{
    // Three states are told apart: cut off, greyed, and usable. Button 35 is grey at entry because
    // row 0 is current, except on type 256, where it is cut off. Button 20 is usable in 3D mode
    // and grey in the other cases, while 52 goes grey in 3D.
    const struct {
        const char* name;
        int type, line, mode3d;
        std::vector<int> cutoff, disabled, usable;
    } cases[] = {
        {"type 4", 4, 1, 0, {53}, {20, 35}, {18, 19, 33, 34, 36, 38, 52, 54}},
        {"type 64", 64, 1, 0, {}, {20, 35}, {18, 19, 33, 34, 36, 38, 52, 53, 54}},
        {"type 256", 256, 1, 0, {19, 35, 36, 38, 54}, {20}, {18, 33, 34, 52, 53}},
        {"3D", 64, 1, 1, {}, {52, 35}, {20, 18}},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = SYS_RefSwrType = c.type;
        SYS_RefSwrActiveLine = c.line;
        SYS_3DMode = c.mode3d;
        enter(SWCNF_PAGE);
        for (int id : c.cutoff)
            EXPECT_TRUE(cut(id)) << c.name << " " << id;
        for (int id : c.disabled)
            EXPECT_TRUE(grey(id)) << c.name << " " << id;
        for (int id : c.usable)
            EXPECT_EQ(BT_GetVisible(id), BTE_ENABLED) << c.name << " " << id;
    }
}

// Turning a switch off is sent at once, while turning it on opens a pane and sends the put after a
// Yes. Which way a press goes depends on the last tally, so each tally here sets up the press that
// follows it.
TEST_F(SwrConfigPages, TheTwoSwitchesAskBeforeTheyTurnOn)
{
    enter(SWCNF_PAGE);
    tally(C + "FXU Wipe Sub Enable", "true");
    tally(C + "MP2 Re-Entry", "false");
    EXPECT_TRUE(lit(54));
    EXPECT_FALSE(lit(19));
    Net_TestReset();
    press(LC + "FXU Wipe Sub Enable", "*");
    EXPECT_EQ(lines(), (Lines{"put " + C + "FXU Wipe Sub Enable#false"}));
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // Off: a pane first; No sends nothing, Yes the put.
    Net_TestReset();
    press(LC + "MP2 Re-Entry", "*");
    // The id is kept because the answer must name the pane it belongs to. The answer 2 is No and 1
    // is Yes.
    const int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    EXPECT_NE(EngSetupTest_PaneText().find("the limitation of\nre-entry selection is removed"), std::string::npos);
    EXPECT_TRUE(lines().empty());
    SendMessage(LMSG_PANEQUIT, pane, 2, 0, 0);
    EXPECT_TRUE(lines().empty());
    // The first pane has been answered with No, so this press opens a new one and its id is asked
    // for again.
    press(LC + "MP2 Re-Entry", "*");
    SendMessage(LMSG_PANEQUIT, Pane_GetActiveID(), 1, 0, 0);
    EXPECT_EQ(lines(), (Lines{"put " + C + "MP2 Re-Entry#true"}));
    Net_TestReset();
    // The capital spelling counts as off. The light goes out, and the next press is therefore a
    // request to turn on, which brings up the pane.
    tally(C + "FXU Wipe Sub Enable", "TRUE");  // only "true" is on
    EXPECT_FALSE(lit(54));
    press(LC + "FXU Wipe Sub Enable", "*");
    ASSERT_NE(Pane_GetActiveID(), 0);
    EXPECT_NE(EngSetupTest_PaneText().find("FXU wipe in a Snapshot/Effect"), std::string::npos);
    SendMessage(LMSG_PANEQUIT, Pane_GetActiveID(), 1, 0, 0);
    EXPECT_EQ(lines(), (Lines{"put " + C + "FXU Wipe Sub Enable#true"}));
}

// A locked page still has to show its state, so the DSK button is lit and grey at the same time.
// The Phase knob is left out altogether.
TEST_F(SwrConfigPages, ALockedConfigPageShowsValuesWithoutKnobOrSettingButtons)
{
    lock(SWCNF_PAGE);
    enter(SWCNF_PAGE);
    EXPECT_FALSE(phaseKnob());
    tally(C + "M/E Config@P/P", "DSK");
    select(3);
    EXPECT_TRUE(lit(35));
    for (int id : {19, 20, 33, 34, 35, 36, 38, 54})
        EXPECT_TRUE(grey(id)) << id;
    // These buttons lead to other pages and set nothing here, so the lock leaves them usable.
    for (int id : {18, 21, 22, 49, 50, 51})
        EXPECT_FALSE(grey(id)) << id;
}

// ---------------------------------------------------------------- M/E Output Assign

TEST_F(SwrConfigPages, OutputButtonsFollowTheBankModeAndTheCell)
{
    GL_MEConfigType[2] = 3;  // M/E-2 in multi program 2: set 2
    enter(SWCNF_OUT_PAGE);
    EXPECT_EQ(wfix::queued(C), (Lines{"read " + C + "M/E Output Assign@List"}));
    EXPECT_NE(FindButton(37), nullptr);  // set 1 (M/E-1 is not in multi program 2)
    tally(C + "M/E Output Assign@List", "M/E-2,PGM1,PVW,PVW2,CLEAN,SUB CLEAN,N/A");
    select(1, 2);
    EXPECT_EQ(FindButton(37), nullptr);
    ASSERT_NE(FindButton(53), nullptr);
    // The cell shows a changed or shortened text, so the button has to be matched by value.
    // Comparing it with the cell's text would light nothing for PVW1 or SUB CLE.
    EXPECT_TRUE(lit(33));  // "PVW1" carries the value PVW
    select(1, 5);
    EXPECT_TRUE(lit(50));  // "SUB CLE" is SUB CLEAN
    Net_TestReset();
    press(LC + "M/E Output Assign", "K-PVW1");
    EXPECT_EQ(lines(), (Lines{"put " + C + "M/E Output Assign@M/E-2@Out5#K-PVW1"}));
    // Back to set 1 on M/E-1; a column outside 1 to 6 changes nothing.
    select(0, 1);
    EXPECT_NE(FindButton(37), nullptr);
    // Column 7 is past the last output, so the earlier choice of output 1 must hold, and the put
    // below goes to Out1.
    select(0, 7);
    Net_TestReset();
    press(LC + "M/E Output Assign", "PGM2");
    EXPECT_EQ(lines(), (Lines{"put " + C + "M/E Output Assign@M/E-1@Out1#PGM2"}));
}

// Outputs 5 and 6 read "--" on this model. With the cursor on such a cell there is nothing to
// assign, and all nine buttons go grey. Moving to output 3 must make them usable again.
TEST_F(SwrConfigPages, OnModel256AMissingOutputGreysTheButtons)
{
    SYS_TargetSwrType = 256;
    enter(SWCNF_OUT_PAGE);
    tally(C + "M/E Output Assign@List", "M/E-1,PGM1,PGM2,CLEAN,PVW,K-PVW1,N/A");
    EXPECT_EQ(cells(0), "M/E-1|PGM1|PGM2|CLEAN|PVW|--|--");
    select(0, 6);
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 37})
        EXPECT_TRUE(grey(id)) << id;
    select(0, 3);
    EXPECT_TRUE(lit(34));
    for (int id : {17, 20, 33, 37})
        EXPECT_FALSE(grey(id)) << id;
}

// The current value stays visible under a lock: PGM2 in output 2 lights button 18 although the
// button is grey.
TEST_F(SwrConfigPages, ALockedOutputPageKeepsItsButtonsGrey)
{
    lock(SWCNF_OUT_PAGE);
    enter(SWCNF_OUT_PAGE);
    tally(C + "M/E Output Assign@List", "M/E-1,PGM1,PGM2,CLEAN,PVW,K-PVW1,N/A");
    select(0, 2);
    EXPECT_TRUE(lit(18));
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 37})
        EXPECT_TRUE(grey(id)) << id;
}

// Goes back and forth between the two pages by each route in turn, so every step starts from the
// page the last one reached.
TEST_F(SwrConfigPages, ThePagesAreReachedByTabButtonAndPageNumber)
{
    enter(SWCNF_OUT_PAGE);
    pagejump::click(h_, 101 + 42, 563);  // the lit bottom tab "Config"
    EXPECT_EQ(GL_NowPage, (PageId)SWCNF_PAGE);
    const ButtonRecord* b = FindButton(49);
    ASSERT_NE(b, nullptr);
    pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    EXPECT_EQ(GL_NowPage, (PageId)SWCNF_OUT_PAGE);
    // A page number can also arrive as a network line. 7331.00 is Config itself and 7331.1 the
    // output page.
    tally("Page", "7331.00");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)SWCNF_PAGE);
    // A failed ASSERT inside the helper would return from the helper alone. The wrapper makes it
    // end this test too.
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7331.1"));
    EXPECT_EQ(GL_NowPage, (PageId)SWCNF_OUT_PAGE);
}

}  // namespace

// ---------------------------------------------------------------- pictures at 800 x 600

namespace {

// Gives 0 when the 800 x 600 screen matches the named reference picture.
long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_SWRSETUP_WRITE_REFERENCE");
}

TEST_F(SwrConfigPages, PicturesOfConfigAndOutputAssign)
{
    // Sent again after each enter, so that the pages and models are drawn from the same four lines
    // and the pictures differ by page and model alone.
    auto banks = [] {
        const std::string list = C + "M/E Output Assign@List";
        tally(list, "M/E-1,PGM1,PGM2,CLEAN,PVW,K-PVW1,N/A");
        tally(list, "M/E-2,PGM1,PVW,PVW2,CLEAN,SUB CLEAN,N/A");
        tally(list, "M/E-3,PGM1,PGM2,PGM3,PGM4,PVW,CLEAN");
        tally(list, "P/P,PGM1,PVW,CLEAN,K-PVW1,K-PVW2,N/A");
    };
    GL_MEConfigType[2] = 3;
    enter(SWCNF_PAGE);
    banks();
    tally(C + "M/E Config@P/P", "DSK");
    tally(C + "System Phase@Phase", "12.50");
    tally(C + "Switching Timing", "Field1");
    tally(C + "FXU Wipe Sub Enable", "true");
    select(3);
    h_.pass(5);
    EXPECT_EQ(picture("config.png"), 0);

    enter(SWCNF_OUT_PAGE);
    banks();
    // M/E-2 runs in multi program 2 here, so this selection puts the second button set into the
    // picture.
    select(1, 2);
    h_.pass(5);
    EXPECT_EQ(picture("outassign_mp2.png"), 0);

    SYS_TargetSwrType = 256;
    enter(SWCNF_OUT_PAGE);
    banks();
    // Output 5 is missing on type 256, so the picture shows the "--" cells together with the
    // greyed buttons.
    select(0, 5);
    h_.pass(5);
    EXPECT_EQ(picture("outassign_256.png"), 0);
}

}  // namespace
