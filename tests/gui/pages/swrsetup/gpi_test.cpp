// The switcher GPI Input page: its 72 subscriptions, the trigger and action tallies of each
// entry with the table, row and High/Low they name, the lists of each target and trigger, Action
// Set and its messages, the knobs moving across ports, the H/L Set page it chooses, the locked
// page, and the page drawn whole.
// The switcher GPI Output page: what it subscribes and gives back, the trigger and action
// tallies it shows (and those it ignores), the action list of each source and trigger, the
// lines Action Set and Test Fire send and the "Please Set" window, and the page drawn whole.
#include "pages/swrsetup/gpi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/page_fixture.h"
#include "gui/pages/pnlsetup/gpipage_fixture.h"
#include "support/screenshot.h"

namespace {

// The trailing "@" lets callers append suffixes such as "Trigger Type@1" directly. Tallies arrive
// and values are sent under this plain path, while button presses go to the same path with
// "LOCAL@" in front.
const std::string kOut = "Engineering Setup@Switcher@Device Interface@GPI Output@";
const std::string kOutLocal = "LOCAL@" + kOut;
using gpipage::Lines;

const std::string kIn = "Engineering Setup@Switcher@Device Interface@GPI Input@";
const std::string kInLocal = "LOCAL@" + kIn;

// The pages switch the shown and allowed flags of the shared tables as they build their lists;
// each test puts them back for the tests that follow.
class SwrGpiTableFlags {
public:
    // Walks each table up to its end row, whose code is -1, and stores the flags end to end
    // without noting which table they came from. Only the order of the walk ties a saved flag to
    // its row.
    SwrGpiTableFlags()
    {
        for (GpiInputAction* t : kTables)
            for (GpiInputAction* r = t; r->code != -1; ++r)
                shown_.push_back(r->shown);
        for (GpiFormatEntry* e = IN_SWR_HL_Format; e->code != -1; ++e)
            allowed_.push_back(e->allowed);
    }
    ~SwrGpiTableFlags()
    {
        // One index runs on through all the tables, so this walk must match the constructor's step
        // for step. A row added or reordered while the object lives would shift every later flag
        // onto the wrong row.
        size_t i = 0;
        for (GpiInputAction* t : kTables)
            for (GpiInputAction* r = t; r->code != -1; ++r)
                r->shown = shown_[i++];
        i = 0;
        for (GpiFormatEntry* e = IN_SWR_HL_Format; e->code != -1; ++e)
            e->allowed = allowed_[i++];
    }

private:
    // Both walks go through this array, so a table added here is saved and restored without
    // further change.
    static constexpr GpiInputAction* kTables[8] = {IN_SWR_ME1_notLevel, IN_SWR_ME2_notLevel, IN_SWR_ME3_notLevel,
                                                   IN_SWR_PP_notLevel,  IN_SWR_ME1_Level,    IN_SWR_ME2_Level,
                                                   IN_SWR_ME3_Level,    IN_SWR_PP_Level};
    std::vector<int32_t> shown_, allowed_;
};

class SwrGpiInPage : public gpipage::GpiPageTest {
protected:
    void SetUp() override
    {
        // Installs the rows of the Device Interface group as well as those of the GPI group, so
        // pages of either can be entered.
        installGroups({PageRows_SwrDeviceInterface, PageRows_SwrGpi});
        // The starting type for the tests. Those that depend on another type set it before the
        // page is entered or the button is pressed.
        SYS_TargetSwrType = 128;
        // The H/L Set test writes this page request by hand, so its old value is kept here.
        keep(GL_CreatePage);
    }
    void TearDown() override
    {
        gpipage::GpiPageTest::TearDown();
    }
    // As a fixture member it saves the flags before SetUp runs and puts them back after TearDown.
    // GoogleTest builds a new fixture for each test, so changed flags do not reach the next one.
    SwrGpiTableFlags flags_;
    static void trig(int p, const char* value) { tally((kIn + "Trigger Type@" + std::to_string(p)).c_str(), value); }
    // p is the port and n the action number, both counted from 1. The entry lands on row (p - 1) *
    // 8 + (n - 1), so act(2, 4, ...) is read back from row 11.
    static void act(int p, int n, const char* value)
    {
        tally((kIn + "Action Type@" + std::to_string(p) + "@" + std::to_string(n)).c_str(), value);
    }
    static void press(const std::string& suffix, const char* value) { pressPath(kInLocal + suffix, value); }
    static Lines actionList()
    {
        Lines out;
        for (int i = 0; i < LS_GetNData(2); ++i)
            out.push_back(cell(2, 1, i));
        return out;
    }
    // Gives a row counted from 0, or -1 when the list lacks the name. Knobs count from 1, so
    // callers check for -1 first and then turn the knob to row + 1.
    static int actionRow(const char* name)
    {
        for (int i = 0; i < LS_GetNData(2); ++i)
            if (cell(2, 1, i) == name)
                return i;
        return -1;
    }
    // The tests rely on each call giving just the lines sent since the one before: a refused press
    // is expected to leave an empty list even after an earlier press has sent something.
    static Lines puts() { return putsUnder(kIn); }
};

TEST_F(SwrGpiInPage, SubscribesAndGivesBackItsPaths)
{
    enter(SWRGPI_INPUT_PAGE);
    Lines in;
    // The LOCAL@ lines belong to the page's own controls and are left out. The filter does not ask
    // for "add ", so any other line on these paths would upset the count below.
    for (const std::string& l : EngSetupTest_Lines())
        if (l.find("GPI Input@") != std::string::npos && l.find("LOCAL@") == std::string::npos)
            in.push_back(l);
    // 8 trigger paths come first, then 8 x 8 action paths. Action n of port p sits at 8 + (p - 1)
    // * 8 + (n - 1), so port 2 action 2 is index 17 and port 8 action 8 is index 71.
    ASSERT_EQ(in.size(), 72u);
    EXPECT_EQ(in[0], "add " + kIn + "Trigger Type@1");
    EXPECT_EQ(in[8], "add " + kIn + "Action Type@1@1");
    EXPECT_EQ(in[17], "add " + kIn + "Action Type@2@2");
    EXPECT_EQ(in[71], "add " + kIn + "Action Type@8@8");
    // Clears the log so that the second collection sees only what leaving the page causes.
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass();
    Lines out;
    for (const std::string& l : EngSetupTest_Lines())
        if (l.rfind("remove ", 0) == 0 && l.find("GPI Input@") != std::string::npos)
            out.push_back(l.substr(7));
    ASSERT_EQ(out.size(), 72u);
    // substr(7) took "remove " off and substr(4) takes "add " off, which leaves bare paths.
    // Comparing them by index also proves that they are given back in the order they were taken.
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], in[i].substr(4)) << i;
}

TEST_F(SwrGpiInPage, TalliesNameTableRowAndValues)
{
    enter(SWRGPI_INPUT_PAGE);
    trig(3, "No Operation");
    // Port 3 owns rows 16 to 23. The trigger reaches all eight records, but only the first row of
    // the port shows the port number and the trigger; the others show a blank. Row 24, the first
    // of port 4, must stay untouched.
    for (int i = 16; i < 24; ++i) {
        EXPECT_STREQ(SwrGpiIn[i].trigger, "NOP") << i;
        EXPECT_EQ(cell(1, 3, i), i == 16 ? "NOP" : " ") << i;
        EXPECT_EQ(cellStatus(1, 2, i), 1) << i;
    }
    EXPECT_EQ(cell(1, 0, 16), "3");
    EXPECT_EQ(cell(1, 0, 17), " ");
    EXPECT_EQ(cellStatus(1, 2, 24), 0);

    trig(2, "Rising Edge");
    // Row (2 - 1) * 8 + 3 = 11. The last number is the register and replaces the "?" of the name
    // "SS ? Rcl", giving "SS 7 Rcl", while the record keeps pointing at the unfilled name.
    act(2, 4, "13,4,0,7");
    EXPECT_EQ(SwrGpiIn[11].table, IN_SWR_ME2_notLevel);
    ASSERT_NE(SwrGpiIn[11].action, nullptr);
    EXPECT_STREQ(SwrGpiIn[11].action->name, "SS ? Rcl");
    EXPECT_EQ(cell(1, 2, 11), "M/E-2 SS 7 Rcl");
    EXPECT_STREQ(SwrGpiIn[11].target, "M/E-2");

    trig(1, "Level");
    act(1, 1, "22,4,0,0");
    const SwrGpiInRecord& a = SwrGpiIn[0];
    EXPECT_EQ(a.table, IN_SWR_ME2_Level);
    ASSERT_NE(a.action, nullptr);
    EXPECT_STREQ(a.action->name, "Aspect");
    ASSERT_TRUE(a.high && a.low);
    EXPECT_STREQ(a.high->name, "16:9");
    EXPECT_STREQ(a.low->name, "4:3");
    // For code 21 the second number is the High format and the third the Low: 3 is 1080i/50 and 7
    // is 1080PsF/24. The row itself shows just "Format".
    act(1, 2, "21,3,7,0");
    ASSERT_TRUE(SwrGpiIn[1].high && SwrGpiIn[1].low);
    EXPECT_STREQ(SwrGpiIn[1].high->name, "1080i/50");
    EXPECT_STREQ(SwrGpiIn[1].low->name, "1080PsF/24");
    EXPECT_EQ(cell(1, 2, 1), "Format");
    act(1, 3, "24,1,0,0");
    ASSERT_TRUE(SwrGpiIn[2].high && SwrGpiIn[2].low);
    EXPECT_STREQ(SwrGpiIn[2].high->name, "Disable");

    // Tallies that do not read change nothing.
    for (const char* v : {"13,4,0", "13,4,0,7,0", "13,x,0,7"})
        act(2, 4, v);
    // Here the values read well and the paths are wrong: a port or action number above 8, or one
    // part too many. Without a range check, port 9 action 4 would work out to row 67, past the 64
    // rows.
    act(9, 4, "0,0,0,0");
    act(2, 9, "0,0,0,0");
    tally((kIn + "Action Type@2@4@1").c_str(), "0,0,0,0");
    tally((kIn + "Trigger Type@3@1").c_str(), "Level");
    trig(3, "Sideways");
    EXPECT_EQ(cell(1, 2, 11), "M/E-2 SS 7 Rcl");
    EXPECT_STREQ(SwrGpiIn[16].trigger, "NOP");
    // A code no table has: no row, no text.
    act(2, 4, "40,4,0,7");
    EXPECT_EQ(SwrGpiIn[11].action, nullptr);
    EXPECT_EQ(cell(1, 2, 11), " ");
}

TEST_F(SwrGpiInPage, ActionSetSendsTriggerAndAction)
{
    enter(SWRGPI_INPUT_PAGE);
    trig(1, "Level");
    act(1, 1, "22,4,0,0");
    touch(1, 0);
    Net_TestReset();
    press("Action Set", "*");
    // The trigger goes out before the action. The trigger belongs to the whole port, so its path
    // has one number, while the action's path has port and action number.
    EXPECT_EQ(puts(), (Lines{"Trigger Type@1#Level", "Action Type@1@1#22,4,0,0"}));

    // An edge trigger on P/P with a key snapshot: its register first.
    touch(1, 9);
    // Row 9 is port 2 action 2, which has had no tally, so target and trigger are both missing and
    // the press opens the window instead of sending.
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please Set Target, Trigger Type.");
    CloseWindow();
    press("Target", "P/P");
    press("Trigger Type", "_FALLING");
    // The row can be looked up only now, because the list is built from the target and trigger
    // chosen just before.
    const int ss = actionRow("DSK2 SS ? Rcl");
    ASSERT_GE(ss, 0);
    knob(3, ss + 1);
    // Choosing an action with a "?" in its name brings in the knob set that has a register knob.
    // Knob 4 then stops at 4.
    EXPECT_EQ(SwrGpiInNowKnob, nb_engsetup_switcher_deviceinterface_gpiinput_reg);
    EXPECT_EQ(knobMax(4), 4);
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please Set Reg No.");
    CloseWindow();
    // 300 is far above the maximum of 4. An out-of-range register gets its own message, distinct
    // from the one for a register not set at all.
    knob(4, 300);
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Reg No. Illegal.");
    CloseWindow();
    // Checked after all three refusals, so none of them may have sent even the trigger line.
    EXPECT_EQ(puts(), Lines{});
    knob(4, 3);
    press("Action Set", "*");
    // In "5,0,1,3" the 0 stands for P/P, the 1 for DSK2 counted from 0, and the 3 is the register
    // as shown. The button word "_FALLING" travels as "Falling Edge".
    EXPECT_EQ(puts(), (Lines{"Trigger Type@2#Falling Edge", "Action Type@2@2#5,0,1,3"}));
}

TEST_F(SwrGpiInPage, LevelListsFollowTheSwitcherType)
{
    SYS_TargetSwrType = 256;
    enter(SWRGPI_INPUT_PAGE);
    press("Trigger Type", "_LEVEL");
    for (const char* target : {"M/E-1", "M/E-2", "M/E-3", "P/P"}) {
        press("Target", target);
        EXPECT_EQ(actionList(), (Lines{"Aspect", "No Action"})) << target;
    }
    press("Target", "Common/Setup");
    EXPECT_EQ(actionList(), (Lines{"Format", "Aspect", "Level Enable", "No Action"}));
    // The edge lists offer no sub-bank rows.
    press("Trigger Type", "_RISING");
    press("Target", "M/E-3");
    // The second check goes with the first: "Cut" being present shows that "Sub Cut" is missing
    // from a filled list, not from an empty one.
    EXPECT_EQ(actionRow("Sub Cut"), -1);
    EXPECT_GE(actionRow("Cut"), 0);
}

TEST_F(SwrGpiInPage, KnobsMoveAcrossPortsAndHLSetChoosesItsPage)
{
    enter(SWRGPI_INPUT_PAGE);
    touch(1, 23);  // port 3, No 8
    // Row 23 is the last action of port 3, so one step up on knob 2 has to carry into port 4
    // action 1, row 24. The step down undoes it.
    SendMessage(LMSG_KNOBUPPER, 2, 0, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 24);
    EXPECT_EQ(knobValue(1), 4);
    EXPECT_EQ(knobValue(2), 1);
    SendMessage(LMSG_KNOBLOWER, 2, 0, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 23);
    touch(1, 63);
    // Row 63 is the last entry, and a further step up stays there instead of wrapping to row 0.
    SendMessage(LMSG_KNOBUPPER, 2, 0, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 63);
    // Knob 1 changes the port and keeps the action number: from port 8 No 8 to port 2 No 8, row 8
    // + 7 = 15. Knob 2 then changes only the number, giving row 8 + 2 = 10.
    knob(1, 2);
    EXPECT_EQ(LS_GetNowLine(1), 15);
    knob(2, 3);
    EXPECT_EQ(LS_GetNowLine(1), 10);

    // Gives port 4 action 2 a Level trigger and a Format action, then selects its row, 3 * 8 + 1 =
    // 25. The page choice below is made for this entry.
    trig(4, "Level");
    act(4, 2, "21,3,7,0");
    touch(1, 25);
    const struct {
        int type, mode3d;
        PageId page;
    } cases[] = {{128, 0, SWRGPI_HL_PAGE_FC}, {64, 0, SWRGPI_HL_PAGE_FC}, {256, 0, SWRGPI_HL_PAGE_FC_E},
                 {128, 1, SWRGPI_HL_PAGE}, {512, 0, SWRGPI_HL_PAGE}};
    // The entry stays the same, so the result depends on type and 3D mode alone; type 128 loses
    // its FC page once 3D mode is on. The request is zeroed each round, or a press that chose
    // nothing would pass with the previous page.
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        SYS_3DMode = c.mode3d;
        GL_CreatePage = 0;
        pressPath(kInLocal + "H/L Set", "*");
        EXPECT_EQ(GL_CreatePage, c.page) << c.type << " " << c.mode3d;
    }
    GL_CreatePage = 0;
}

TEST_F(SwrGpiInPage, ALockedPageOffersNoRegisterAndKeepsItsButtons)
{
    // The lock has to be set before entering, since the greyed controls are checked right after
    // the page comes up.
    EngSetupTest_LockPage(SWRGPI_INPUT_PAGE);
    enter(SWRGPI_INPUT_PAGE);
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53})
        EXPECT_TRUE(grey(id)) << id;
    trig(1, "Falling Edge");
    act(1, 1, "13,1,0,5");
    touch(1, 0);
    // Code 13 takes a register, yet on a locked page the set without a register knob is chosen.
    // Item 54 is not tied to the lock: it is grey under an edge trigger and live under "Level".
    EXPECT_EQ(SwrGpiInNowKnob, nb_engsetup_switcher_deviceinterface_gpiinput_noreg);
    EXPECT_TRUE(grey(54));
    trig(1, "Level");
    EXPECT_FALSE(grey(54));
}

TEST_F(SwrGpiInPage, DrawnWhole)
{
    // Must exist before the page is entered, so that everything compared later is drawn on this
    // screen. It lasts until the end of the test.
    shot::BoardDepthScreen deep;
    enter(0x73370000);
    ASSERT_EQ(CreatePage(SWRGPI_INPUT_PAGE), 0);
    h_.pass();
    trig(1, "Rising Edge");
    act(1, 1, "13,4,0,7");
    act(1, 2, "1,1,0,0");
    trig(2, "Level");
    act(2, 1, "21,3,7,0");
    trig(3, "No Operation");
    touch(1, 0);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/gpiinput.png", 0, 0, 800, 600,
                                         "KW4_SWRGPI_WRITE_REFERENCE"),
              0);
}

// The H/L Set pages, opened on the GPI Input page's entry of list 1's line.
class SwrGpiHLPage : public SwrGpiInPage {
protected:
    void SetUp() override
    {
        SwrGpiInPage::SetUp();
        // The tests below switch the second format converter on, so its flag is kept on top of
        // what the base SetUp keeps.
        keep(GL_FCBoard[1]);
    }
    void TearDown() override
    {
        SwrGpiInPage::TearDown();
    }
    // The GPI Input page with entry (port, No) holding action, then the H/L Set page id.
    void open(PageId id, int port, int no, const char* action)
    {
        // The H/L Set page works on the entry selected in list 1, so the tallies and the touch
        // must come before CreatePage. For port 2 No 3 the row is 8 + 2 = 10.
        enter(SWRGPI_INPUT_PAGE);
        trig(port, "Level");
        act(port, no, action);
        touch(1, (port - 1) * 8 + (no - 1));
        // A failing ASSERT leaves only this helper; the calling test goes on with whatever page is
        // up.
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass();
        // Drops the lines caused by entering, so that a test sees only what its own presses send.
        Net_TestReset();
    }
    static Lines items()
    {
        Lines out;
        for (int i = 0; i < LS_GetNData(4); ++i)
            out.push_back(cell(4, 1, i));
        return out;
    }
    static int itemRow(const char* name)
    {
        for (int i = 0; i < LS_GetNData(4); ++i)
            if (cell(4, 1, i) == name)
                return i;
        return -1;
    }
    void pickItem(const char* name)
    {
        const int r = itemRow(name);
        ASSERT_GE(r, 0) << name;
        touch(4, r);
    }
    static Lines fcPuts() { return putsUnder("Engineering Setup@Switcher@Device Interface@FC Format Assign@"); }
};

TEST_F(SwrGpiHLPage, FormatItemsFollowTheSwitcherType)
{
    SYS_TargetSwrType = 1024;
    open(SWRGPI_HL_PAGE, 2, 3, "21,3,7,0");
    EXPECT_EQ(items(), (Lines{"720P/50", "720P/59.94", "1080i/50", "1080i/59.94", "1080PsF/23.976", "1080P/50",
                              "1080P/59.94"}));
    // Knob 1 picks from list 4, so its maximum equals the number of items, seven here.
    EXPECT_EQ(knobMax(1), 7);
    SYS_TargetSwrType = 128;
    GL_FCBoard[1] = 1;
    open(SWRGPI_HL_PAGE_FC, 2, 3, "21,3,7,0");
    EXPECT_EQ(items().size(), 15u);
    EXPECT_EQ(items().back(), "Frame Delay");
}

TEST_F(SwrGpiHLPage, HAndLSetSendTheEntrysAction)
{
    // 11 is 720P/50 and 7 is 1080PsF/24. List 2 shows the High side and list 3 the Low.
    open(SWRGPI_HL_PAGE, 2, 3, "21,11,7,0");
    EXPECT_EQ(cell(1, 2, 0), "Format");
    EXPECT_EQ(cell(2, 1, 0), "720P/50");
    EXPECT_EQ(cell(3, 1, 0), "1080PsF/24");
    pickItem("1080i/50");
    pressPath(kInLocal + "H/L Set@H Set", "*");
    EXPECT_EQ(puts(), (Lines{"Action Type@2@3#21,3,7,0"}));
    // The new format shows at once, with no tally in between. The status is 0 while High and Low
    // differ and becomes 2 on both lists once L Set makes them equal.
    EXPECT_EQ(cell(2, 1, 0), "1080i/50");
    EXPECT_EQ(cellStatus(2, 1, 0), 0);
    pickItem("1080i/50");
    pressPath(kInLocal + "H/L Set@L Set", "*");
    EXPECT_EQ(puts(), (Lines{"Action Type@2@3#21,3,3,0"}));
    EXPECT_EQ(cellStatus(2, 1, 0), 2);
    EXPECT_EQ(cellStatus(3, 1, 0), 2);

    // A High without a Low: list 3 blank, L side sent as 4.
    open(SWRGPI_HL_PAGE, 4, 1, "21,3,40,0");
    EXPECT_EQ(cell(2, 1, 0), "1080i/50");
    EXPECT_EQ(cell(3, 1, 0), " ");
    pickItem("1080i/59.94");
    pressPath(kInLocal + "H/L Set@H Set", "*");
    EXPECT_EQ(puts(), (Lines{"Action Type@4@1#21,4,4,0"}));

    // Aspect and Level Enable send their code words; the record waits for the tally.
    open(SWRGPI_HL_PAGE, 1, 1, "22,4,0,0");
    pickItem("4:3");
    pressPath(kInLocal + "H/L Set@H Set", "*");
    // For Aspect the code itself carries the choice: 22 has 16:9 as High, 23 has 4:3. The second
    // number, 4, is passed on unchanged.
    EXPECT_EQ(puts(), (Lines{"Action Type@1@1#23,4,0,0"}));
    EXPECT_EQ(cell(2, 1, 0), "16:9");
    open(SWRGPI_HL_PAGE, 1, 2, "24,0,0,0");
    pickItem("Enable");
    pressPath(kInLocal + "H/L Set@L Set", "*");
    // Level Enable keeps its code 24 and switches the second number instead; 1 means High
    // "Disable" and Low "Enable".
    EXPECT_EQ(puts(), (Lines{"Action Type@1@2#24,1,0,0"}));
}

TEST_F(SwrGpiHLPage, ATallyThatEndsTheLevelActionClearsTheLists)
{
    open(SWRGPI_HL_PAGE, 2, 3, "21,3,7,0");
    ASSERT_GT(LS_GetNData(4), 0);
    // Code 28 offers no High or Low, so the open page must empty its lists and grey both set
    // buttons rather than go on editing the old Format entry.
    act(2, 3, "28,1,1,0");
    EXPECT_EQ(LS_GetNData(4), 0);
    EXPECT_EQ(LS_GetNData(2), 0);
    EXPECT_TRUE(grey(49));
    EXPECT_TRUE(grey(50));
    // An entry without an action: nothing shown, nothing subscribed.
    enter(SWRGPI_INPUT_PAGE);
    // Row 40 is port 6 action 1, for which no tally has come in.
    touch(1, 40);
    Net_TestReset();
    ASSERT_EQ(CreatePage(SWRGPI_HL_PAGE), 0);
    h_.pass();
    for (const std::string& l : EngSetupTest_Lines())
        EXPECT_EQ(l.find("add "), std::string::npos) << l;
}

TEST_F(SwrGpiHLPage, FcPagesKeepEachGroupsFormats)
{
    SYS_TargetSwrType = 64;
    GL_FCBoard[1] = 1;
    open(SWRGPI_HL_PAGE_FC, 2, 3, "21,3,11,0");
    const std::string fc = "Engineering Setup@Switcher@Device Interface@FC Format Assign@FC";
    EXPECT_EQ(cell(2, 1, 2), " ----- ");
    // Row 2 of lists 2 and 3 belongs to FC2. 20 names no format, so the High side keeps its
    // dashes, while 4 fills the Low side: each half of the tally is read on its own.
    tally((fc + "2@2@3").c_str(), "20,4");
    EXPECT_EQ(cell(2, 1, 2), " ----- ");
    EXPECT_EQ(cell(3, 1, 2), "1080i/59.94");
    // Appended to "...@FC", these give an action number 9, a converter 3, an extra part, a
    // converter 12 and a port 23. Each must leave the FC2 row as it is.
    for (const char* bad : {"2@2@9", "3@2@3", "2@2@3@1", "12@2@3", "2@23@3"})
        tally((fc + bad).c_str(), "1,1");
    tally((fc + "2@2@3").c_str(), "1,1,1");
    EXPECT_EQ(cell(3, 1, 2), "1080i/59.94");

    // Frame Delay with High 1080i/50 and Low 720P/50: only the FC2 High may take it.
    pickItem("Frame Delay");
    for (int id : {49, 50, 51, 52, 54})
        EXPECT_TRUE(grey(id)) << id;
    EXPECT_FALSE(grey(53));
    pressPath(kInLocal + "H/L Set@FC2@H Set", "*");
    // The whole log is copied before fcPuts() is called, since that call starts the count of sent
    // lines afresh.
    const Lines sent = EngSetupTest_Lines();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format"),
              sent.end());
    // 3 is the number of 1080i/50, the entry's own High, and 4 is the Low that the tally left.
    EXPECT_EQ(fcPuts(), (Lines{"FC2@2@3#3,4"}));
    pickItem("1080i/50");
    pressPath(kInLocal + "H/L Set@FC1@L Set", "*");
    Lines got = EngSetupTest_Lines();
    // No tally has come for FC1, so its High goes out as 4, beside the picked Low, 3. The new Low
    // then shows in row 1 at once.
    EXPECT_NE(std::find(got.begin(), got.end(), "put " + std::string("Engineering Setup@Switcher@Device Interface@"
                                                                      "FC Format Assign@FC1@2@3#4,3")),
              got.end());
    EXPECT_EQ(cell(3, 1, 1), "1080i/50");
}

TEST_F(SwrGpiHLPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    GL_FCBoard[1] = 1;
    const struct {
        PageId page;
        int type;
        const char* action;
        const char* file;
    } cases[] = {{SWRGPI_HL_PAGE, 128, "22,4,0,0", "gpiinput_hlset.png"},
                 {SWRGPI_HL_PAGE_FC, 128, "21,3,7,0", "gpiinput_hlset_fc.png"},
                 {SWRGPI_HL_PAGE_FC_E, 256, "21,3,7,0", "gpiinput_hlset_fc_e.png"}};
    for (const auto& c : cases) {
        // The type is set before open(), as the page builds its lists for the type while it is
        // entered.
        SYS_TargetSwrType = c.type;
        open(c.page, 1, 2, c.action);
        // Addresses port 1 action 2, the same entry that open() selected; a tally for another
        // entry would not fill the FC1 row.
        tally("Engineering Setup@Switcher@Device Interface@FC Format Assign@FC1@1@2", "4,4");
        h_.pass(5);
        EXPECT_EQ(shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + c.file, 0, 0, 800, 600,
                                             "KW4_SWRGPI_WRITE_REFERENCE"),
                  0)
            << c.file;
    }
}

class SwrGpiOutPage : public gpipage::GpiPageTest {
protected:
    void SetUp() override { installGroups({PageRows_SwrDeviceInterface, PageRows_SwrGpi}); }
    static void trig(int p, const char* value) { tally((kOut + "Trigger Type@" + std::to_string(p)).c_str(), value); }
    static void act(int p, const char* value)
    {
        // Ends in "@1" because an output has a single action, so port p is simply row p - 1.
        tally((kOut + "Action Type@" + std::to_string(p) + "@1").c_str(), value);
    }
    static void press(const std::string& suffix, const char* value) { pressPath(kOutLocal + suffix, value); }
    static void pick(int list, int row) { touch(list, row); }
    static int status(int list, int column, int row) { return cellStatus(list, column, row); }
    static Lines actionList()
    {
        Lines out;
        for (int i = 0; i < LS_GetNData(2); ++i)
            out.push_back(cell(2, 1, i));
        return out;
    }
    static Lines puts() { return putsUnder(kOut); }
};

// Keeps the lines on the GPI Output paths and leaves out the LOCAL@ ones of the page's controls.
bool pageLine(const std::string& l)
{
    return l.find("GPI Output@") != std::string::npos && l.find("LOCAL@") == std::string::npos;
}

// Entering adds the 8 trigger types and the 8 first actions; leaving removes them, in order.
TEST_F(SwrGpiOutPage, SubscribesAndGivesBackItsPaths)
{
    enter(SWRGPI_OUTPUT_PAGE);
    Lines in;
    for (const std::string& l : EngSetupTest_Lines())
        if (pageLine(l))
            in.push_back(l);
    // 8 triggers followed by 8 actions, so the action of port p is at index 8 + (p - 1).
    ASSERT_EQ(in.size(), 16u);
    EXPECT_EQ(in[0], "add " + kOut + "Trigger Type@1");
    EXPECT_EQ(in[7], "add " + kOut + "Trigger Type@8");
    EXPECT_EQ(in[8], "add " + kOut + "Action Type@1@1");
    EXPECT_EQ(in[15], "add " + kOut + "Action Type@8@1");
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass();
    Lines out;
    for (const std::string& l : EngSetupTest_Lines())
        if (l.rfind("remove ", 0) == 0 && pageLine(l))
            out.push_back(l.substr(7));
    ASSERT_EQ(out.size(), 16u);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], in[i].substr(4)) << i;
}

// Trigger and action tallies fill their rows; those that do not read change nothing.
TEST_F(SwrGpiOutPage, TalliesFillTheirRows)
{
    enter(SWRGPI_OUTPUT_PAGE);
    // Width and timing are read as hexadecimal, with or without "0x": 0A shows as 10 and 01 as F1.
    trig(3, "Positive Pulse,0A,01");
    trig(4, "No Operation,0x00,0x00");
    trig(5, "Toggle,0x00,0x02");
    trig(6, "Tally,0x00,0x00");
    // 2 is M/E-2, 1 is K2 counted from 0, and 3 is the register. For code 0 on the next line the
    // other three numbers do not matter.
    act(3, "5,2,1,3");
    act(4, "0,7,7,7");
    act(6, "19,0,0,0");
    act(5, "14,4,0,12");
    const struct {
        int row;
        const char* action;
        const char* trigger;
        const char* timing;
        const char* width;
        int grey;
    } rows[] = {
        {2, "M/E-2 K2 SS 3 Rcl", "_RISING", "F1", "10", 0},
        {3, "No Action", "NOP", " ", " ", 1},
        {4, "M/E-2 Effect 12 Rcl", "_ANY", "F2", " ", 0},
        {5, "Error Make", "Status", " ", " ", 0},
    };
    for (const auto& r : rows) {
        // A pulse shows timing and width, "Toggle" only its timing, "Tally" and "No Operation"
        // neither. Only the "No Operation" row is greyed.
        SCOPED_TRACE(r.row);
        EXPECT_EQ(cell(1, 1, r.row), r.action);
        EXPECT_EQ(cell(1, 2, r.row), r.trigger);
        EXPECT_EQ(cell(1, 3, r.row), r.timing);
        EXPECT_EQ(cell(1, 4, r.row), r.width);
        EXPECT_EQ(status(1, 1, r.row), r.grey);
    }
    EXPECT_EQ(SwrGpiOut[3].table, OUT_SWR_NoAct);
    EXPECT_STREQ(SwrGpiOut[5].source, "Common");
    EXPECT_STREQ(SwrGpiOut[2].source, "M/E-2");

    // One number short, one too many, and a digit that is not hexadecimal. The last shows that
    // reading must not stop at the 0 and accept it.
    for (const char* v : {"Positive Pulse,0A", "Positive Pulse,0A,01,0", "Positive Pulse,0G,01"})
        trig(3, v);
    tally((kOut + "Trigger Type@9").c_str(), "Tally,0,0");
    tally((kOut + "Trigger Type@3@1").c_str(), "Tally,0,0");
    for (const char* v : {"5,2,1", "5,2,1,3,0", "5,2,x,3"})
        act(3, v);
    tally((kOut + "Action Type@9@1").c_str(), "0,0,0,0");
    tally((kOut + "Action Type@3@9").c_str(), "0,0,0,0");
    // The same path with LOCAL@ in front is a control of the page and must not be taken for a
    // tally.
    tally(("LOCAL@" + kOut + "Action Type@3@1").c_str(), "0,0,0,0");
    EXPECT_EQ(cell(1, 1, 2), "M/E-2 K2 SS 3 Rcl");
    EXPECT_EQ(cell(1, 2, 2), "_RISING");
    EXPECT_EQ(cell(1, 4, 2), "10");
    // A code no table has leaves the row without an action.
    act(3, "9,2,1,3");
    EXPECT_EQ(cell(1, 1, 2), " ");
    EXPECT_EQ(SwrGpiOut[2].action, nullptr);
}

// The action list follows the edited source and trigger.
TEST_F(SwrGpiOutPage, SourceAndTriggerChooseTheActionList)
{
    enter(SWRGPI_OUTPUT_PAGE);
    press("Source", "Common");
    press("Trigger Type", "_RISING");
    EXPECT_EQ(actionList(), (Lines{"No Action"}));
    press("Trigger Type", "Status");
    EXPECT_EQ(actionList(), (Lines{"Error Make", "Error Break", "No Action"}));
    // The trigger stays "Status" when the source changes, so the list is rebuilt from the new
    // source and the trigger already chosen.
    press("Source", "P/P");
    EXPECT_EQ(actionList(), (Lines{"DSK1 On", "DSK2 On", "DSK3 On", "DSK4 On", "No Action"}));
    EXPECT_EQ(SwrGpiOutNowKnob, nb_engsetup_switcher_deviceinterface_gpioutput_st);
    press("Trigger Type", "_ANY");
    EXPECT_EQ(SwrGpiOutNowKnob, nb_engsetup_switcher_deviceinterface_gpioutput_any_noreg);
    EXPECT_EQ(LS_GetNData(2), 22);
}

// Action Set sends the edited output's trigger and action; what is missing opens the window.
TEST_F(SwrGpiOutPage, ActionSetAndTestFire)
{
    enter(SWRGPI_OUTPUT_PAGE);
    // Row 3 is output 4, which has had no tally and so starts without source or trigger.
    pick(1, 3);
    press("Action Set", "*");
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "Please Set Target, Trigger Type.");
    CloseWindow();
    EXPECT_EQ(puts(), Lines{});

    press("Source", "M/E-1");
    press("Trigger Type", "_FALLING");
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please Set Pulse Width, Pulse Timing.");
    CloseWindow();
    EXPECT_EQ(puts(), Lines{});
    knob(3, 12);
    knob(4, 2);
    press("Action Set", "*");
    // Knob 3 gives the width, 12 sent as 0x0C, and knob 4 the timing. No action was picked, so the
    // first one of the list is sent.
    EXPECT_EQ(puts(), (Lines{"Trigger Type@4#Negative Pulse,0x0C,0x02", "Action Type@4@1#1,1,0,0"}));

    // A register action asks for its number; "_ANY" sends no width.
    press("Trigger Type", "_ANY");
    const Lines list = actionList();
    int ss = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == "K3 SS ? Rcl")
            ss = (int)i;
    ASSERT_GE(ss, 0);
    knob(2, ss + 1);
    EXPECT_EQ(SwrGpiOutNowKnob, nb_engsetup_switcher_deviceinterface_gpioutput_any_reg);
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please Set Reg No.");
    CloseWindow();
    knob(5, 4);
    knob(4, 3);
    press("Action Set", "*");
    // "_ANY" travels as "Toggle" with the width forced to 0x00, although knob 3 was set to 12
    // earlier. Timing position 3 is sent as 0x00. In "5,1,2,4" the 2 is K3 counted from 0 and the
    // 4 is the register.
    EXPECT_EQ(puts(), (Lines{"Trigger Type@4#Toggle,0x00,0x00", "Action Type@4@1#5,1,2,4"}));

    press("Test Fire", "*");
    // Test Fire sends an empty value; the output is named by the path alone and follows the line
    // selected in list 1, as the move to row 0 shows.
    EXPECT_EQ(puts(), (Lines{"Test Fire@4#"}));
    pick(1, 0);
    press("Test Fire", "*");
    EXPECT_EQ(puts(), (Lines{"Test Fire@1#"}));
}

// The Device Interface page's jump reaches the page; the page drawn whole, checked by eye.
TEST_F(SwrGpiOutPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(0x73370000);
    ASSERT_EQ(CreatePage(SWRGPI_OUTPUT_PAGE), 0);
    h_.pass();
    trig(1, "Positive Pulse,0x0A,0x01");
    act(1, "1,1,0,0");
    trig(2, "Negative Pulse,0x3C,0x00");
    act(2, "5,0,2,3");
    trig(3, "Tally,0x00,0x00");
    act(3, "20,0,0,0");
    trig(4, "No Operation,0x00,0x00");
    act(4, "0,0,0,0");
    // Selects output 2, whose action has a register, so the page is drawn with that entry's values
    // in its editing part.
    pick(1, 1);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/gpioutput.png", 0, 0, 800, 600,
                                         "KW4_SWRGPI_WRITE_REFERENCE"),
              0);
}

}  // namespace
