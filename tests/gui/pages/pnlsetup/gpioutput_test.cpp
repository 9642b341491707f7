// The GPI Output page: the port tallies it shows (and those it ignores), the tables it offers by
// source and trigger, the Prefs rows found by their number, the knob column, the line Action
// Set sends and its "Please Set" message, Test Fire, and the page drawn whole.
#include "pages/pnlsetup/gpioutput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gui/pages/pnlsetup/gpipage_fixture.h"
#include "pages/pnlsetup/devinterface.h"
#include "support/screenshot.h"

namespace {

using gpipage::Lines;

// A port number added to kOut gives the path of its tally and of the line sent back. Presses use
// kOutLocal, the same path behind "LOCAL@".
const std::string kOut = "Engineering Setup@Panel@Device Interface@GPI Output@";
const std::string kOutLocal = "LOCAL@" + kOut;

class PnlGpiOutputPage : public gpipage::GpiPageTest {
protected:
    void SetUp() override { installGroups({PageRows_PnlDevInterface, PageRows_PnlGpiOutput}); }
    // A value has six fields: trigger, action, register, pulse width, timing and target. Triggers
    // 0 to 4 read as NOP, Status, _RISING, _FALLING and _ANY. Port n shows at row n - 1 of list 1.
    static void port(int n, const char* value) { tally((kOut + std::to_string(n)).c_str(), value); }
    static void press(const std::string& suffix, const char* value) { pressPath(kOutLocal + suffix, value); }
    static Lines puts() { return putsUnder(kOut); }
    // Gives the zero-based row of the action list whose text is exactly name, or -1 when the
    // current table does not offer it. The answer holds until the source or trigger changes the
    // table.
    static int rowNamed(const char* name)
    {
        for (int i = 0; i < LS_GetNData(2); ++i)
            if (cell(2, 1, i) == name)
                return i;
        return -1;
    }
};

TEST_F(PnlGpiOutputPage, SubscribesItsPortsOnEntryAndLeave)
{
    enter(GPIOUTPUT_PAGE);
    const Lines l = EngSetupTest_Lines();
    for (int p = 1; p <= 8; ++p)
        EXPECT_NE(std::find(l.begin(), l.end(), "add " + kOut + std::to_string(p)), l.end()) << p;
    // Before a port reports, the column is the one without a register knob.
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_noreg);
    // The queue is emptied so that the "remove" lines found below can only come from leaving. The
    // hub page is installed in SetUp to give the test somewhere to go.
    Net_TestReset();
    CreatePage(DEVINTERFACE_PAGE);
    const Lines r = EngSetupTest_Lines();
    for (int p = 1; p <= 8; ++p)
        EXPECT_NE(std::find(r.begin(), r.end(), "remove " + kOut + std::to_string(p)), r.end()) << p;
}

// A port's tally: its action text, trigger, timing and pulse width columns.
TEST_F(PnlGpiOutputPage, APortTallyShowsItsColumns)
{
    // Edges show timing and width, ANY shows the timing alone, NOP and Status show neither. Timing
    // 0, 1 and 2 read F1, F2 and "-". Width 0x003C shows as 60, while 0x003D, one more, shows
    // blank. For Prefs the third field is the number in the name, so 0x0005 gives "PREFS 5".
    const struct {
        const char* value;
        const char* action;
        const char* trigger;
        const char* timing;
        const char* width;
    } cases[] = {
        {"0x01,0x001F,0x0005,0x0000,0x0000,0x0000", "PREFS 5", "Status", " ", " "},
        {"0x02,0x0011,0x0002,0x003C,0x0001,0x0312", "M/E-2 K2 SS 2 Rcl", "_RISING", "F2", "60"},
        {"0x03,0x0011,0x0004,0x003D,0x0000,0x0114", "P/P DSK4 SS 4 Rcl", "_FALLING", "F1", " "},
        {"0x04,0x0009,0x0000,0x0005,0x0002,0x0000", "KF Run", "_ANY", "-", " "},
        {"0x01,0x0002,0x0000,0x0000,0x0000,0x0411", "M/E-3 K1 On", "Status", " ", " "},
        {"0x01,0x0419,0x0000,0x0000,0x0000,0x0000", "Keep Break", "Status", " ", " "},
        {"0x00,0x0000,0x0000,0x0000,0x0000,0x0000", "No Action", "NOP", " ", " "},
        // An action no table holds shows no text; a timing beyond "-" shows none.
        {"0x02,0x0002,0x0000,0x000A,0x0003,0x0211", " ", "_RISING", " ", "10"},
        {"0x04,0x0018,0x0000,0x0000,0x0000,0x0000", " ", "_ANY", "F1", " "},
    };
    enter(GPIOUTPUT_PAGE);
    for (const auto& c : cases) {
        port(2, c.value);
        EXPECT_EQ(cell(1, 1, 1), c.action) << c.value;
        EXPECT_EQ(cell(1, 2, 1), c.trigger) << c.value;
        EXPECT_EQ(cell(1, 3, 1), c.timing) << c.value;
        EXPECT_EQ(cell(1, 4, 1), c.width) << c.value;
        // The status of the action cell sets a NOP port apart: 1 for NOP, 0 for the other
        // triggers, even where the action text is blank.
        EXPECT_EQ(cellStatus(1, 1, 1), strcmp(c.trigger, "NOP") == 0 ? 1 : 0) << c.value;
    }
}

TEST_F(PnlGpiOutputPage, TalliesThatDoNotReadAreIgnored)
{
    enter(GPIOUTPUT_PAGE);
    port(2, "0x04,0x0009,0x0000,0x0000,0x0001,0x0000");
    ASSERT_EQ(cell(1, 1, 1), "KF Run");
    // In turn: digits that are not hex, "0x" without digits, five fields, seven fields, and a bad
    // digit in the very last field, which must make the whole line fail.
    const char* const bad[] = {"0xZZ,0x0009,0x0000,0x0000,0x0001,0x0000", "0x,0x0009,0x0000,0x0000,0x0001,0x0000",
                               "0x04,0x0009,0x0000,0x0000,0x0001", "0x04,0x0009,0x0000,0x0000,0x0001,0x0000,0x0",
                               "0x04,0x0009,0x0000,0x0000,0x0001,0x00G0"};
    for (const char* v : bad) {
        port(2, v);
        EXPECT_EQ(cell(1, 1, 1), "KF Run") << v;
        EXPECT_EQ(cell(1, 3, 1), "F2") << v;
    }
    // Besides numbers outside 1 to 8, a path that goes on after the port number, as "2@1" does,
    // must not be taken for port 2.
    for (const char* p : {"0", "9", "x", "2@1"}) {
        tally((kOut + p).c_str(), "0x01,0x0018,0x0000,0x0000,0x0000,0x0000");
        EXPECT_EQ(cell(1, 1, 1), "KF Run") << p;
    }
    // A trigger that does not read keeps the one shown.
    port(2, "0x05,0x0009,0x0000,0x0000,0x0001,0x0000");
    EXPECT_EQ(cell(1, 2, 1), "_ANY");
}

// Every row of every output table leads back to its own table from its code and target.
TEST_F(PnlGpiOutputPage, EveryActionRowLeadsBackToItsTable)
{
    // Walks the tables of each source under each of the five triggers. A new row whose code and
    // target already occur under another source would make the lookup return the wrong table and
    // fail here.
    for (const GpiSourceTables& s : GpiOutputSources)
        for (unsigned trigger = 0; trigger <= 4; ++trigger) {
            GpiOutputAction* table = s.forTrigger(trigger);
            int rows = 0;
            // The table is read without a null check, so forTrigger has to give one for triggers 0
            // to 4, and each table has to end with code -1.
            for (GpiOutputAction* r = table; r->code != -1; ++r, ++rows) {
                EXPECT_TRUE(r->shown) << r->name;
                // Code 0 is No Action, whichever table holds it. The lookup cannot tell the source
                // from it and answers with OUT_SCU_NoAct.
                GpiOutputAction* want = r->code == 0 ? OUT_SCU_NoAct : table;
                EXPECT_EQ(GpiAction_OutputListFor(trigger, r->code, r->target), want) << s.source << " " << r->name;
                // The Prefs rows share one code and differ by the number in their name, so code
                // and target do not single out a row; they are left out here, as is No Action.
                if (r->code != 0 && r->regkind != GPI_REG_PREFS) {
                    EXPECT_EQ(GpiAction_OutputFind(table, r->code, r->target), r) << r->name;
                }
            }
            // The page can offer at most GPIOUTPUT_OFFERED rows, so a table that grows past it
            // needs that limit raised too.
            EXPECT_LE(rows, GPIOUTPUT_OFFERED) << s.source;
        }
    // Combinations no table holds give null: trigger 5, code 24, code 9 under Status though _ANY
    // offers it, and code 17 at two targets outside the tables.
    EXPECT_EQ(GpiAction_OutputListFor(5, 0, 0), nullptr);
    EXPECT_EQ(GpiAction_OutputListFor(0, 24, 0), nullptr);
    EXPECT_EQ(GpiAction_OutputListFor(1, 9, 0), nullptr);
    EXPECT_EQ(GpiAction_OutputListFor(2, 17, 0x215), nullptr);
    EXPECT_EQ(GpiAction_OutputListFor(2, 17, 0x511), nullptr);
}

// A Prefs port is found by the number in its row's name; Action Set sends that number.
TEST_F(PnlGpiOutputPage, APrefsPortSelectsItsRowAndSendsItsNumber)
{
    enter(GPIOUTPUT_PAGE);
    port(2, "0x01,0x001F,0x0005,0x0000,0x0000,0x0000");
    touch(1, 1);
    EXPECT_EQ(LS_GetNowLine(2), 8);
    EXPECT_EQ(cell(2, 1, 8), "PREFS 5");
    // The Prefs number belongs to the row itself, so the column has no register knob. Knob 2
    // counts actions from 1 and therefore shows 9 for row 8.
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_noreg_st);
    EXPECT_EQ(knobValue(2), 9);
    // Choosing another Prefs row changes the number sent: "PREFS 12" goes out as 0x000C in the
    // register field.
    touch(2, rowNamed("PREFS 12"));
    knob(5, 3);  // no knob 5 here: the row decides
    Net_TestReset();
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"2#0x01,0x001F,0x000C,0x0000,0x0000,0x0000"}));
}

TEST_F(PnlGpiOutputPage, ActionSetAsksForWhatIsMissing)
{
    // What is asked for depends on the trigger. An edge needs width and timing, ANY needs the
    // timing alone, and an action with a register needs a number above 0 even under NOP. Timing 0
    // is F1 and counts as set; 3 and 4 do not. The null case runs first, while no port has been
    // reported.
    const struct {
        const char* value;  // null: the port not reported
        const char* box;
    } cases[] = {
        {nullptr, "Please Set Target, Trigger Type."},
        {"0x02,0x0011,0x0000,0x0000,0x0000,0x0211", "Please Set Pulse Width, Reg No."},
        {"0x03,0x0011,0x0001,0x0000,0x0003,0x0211", "Please Set Pulse Width, Pulse Timing."},
        {"0x04,0x0009,0x0000,0x0000,0x0004,0x0000", "Please Set Pulse Timing."},
        {"0x00,0x0011,0x0000,0x0000,0x0000,0x0212", "Please Set Reg No."},
    };
    for (const auto& c : cases) {
        enter(GPIOUTPUT_PAGE);
        if (c.value)
            port(1, c.value);
        Net_TestReset();
        press("Action Set", "*");
        EXPECT_EQ(GetWindow(), WIN_MBOX) << c.box;
        EXPECT_STREQ(Window_BoxText(), c.box);
        EXPECT_EQ(puts(), Lines{}) << c.box;
        // The box is closed before the next case, which enters the page afresh and must raise a
        // box of its own.
        CloseWindow();
    }
}

// What Action Set sends: the pulse width for edges only, the timing for edges and ANY.
TEST_F(PnlGpiOutputPage, ActionSetSendsTheSixFields)
{
    // Fields a trigger does not use go out as 0x0000 whatever the tally held: ANY drops the width
    // 0x0005, and Status drops both width and timing.
    const struct {
        const char* value;
        const char* sent;
    } cases[] = {
        {"0x02,0x0011,0x0003,0x003C,0x0001,0x0313", "4#0x02,0x0011,0x0003,0x003C,0x0001,0x0313"},
        {"0x04,0x0009,0x0000,0x0005,0x0002,0x0000", "4#0x04,0x0009,0x0000,0x0000,0x0002,0x0000"},
        {"0x01,0x0002,0x0000,0x0005,0x0001,0x0114", "4#0x01,0x0002,0x0000,0x0000,0x0000,0x0114"},
        {"0x00,0x0000,0x0000,0x0000,0x0000,0x0000", "4#0x00,0x0000,0x0000,0x0000,0x0000,0x0000"},
    };
    enter(GPIOUTPUT_PAGE);
    for (const auto& c : cases) {
        port(4, c.value);
        touch(1, 3);
        Net_TestReset();
        press("Action Set", "*");
        EXPECT_EQ(puts(), Lines{c.sent}) << c.value;
    }
    // The knobs edit the width, timing and register sent.
    port(4, "0x02,0x0011,0x0003,0x003C,0x0001,0x0313");
    // Port 4 is still selected, so the tally just above has loaded its values for editing. Width
    // 12 goes out as 0x000C; the timing knob counts from 1, so 1 is F1 and goes out as 0x0000.
    knob(3, 12);
    knob(4, 1);
    knob(5, 2);
    press("Action Set", "*");
    EXPECT_EQ(puts(), Lines{"4#0x02,0x0011,0x0002,0x000C,0x0000,0x0313"});
}

// A trigger change keeps the source; Source needs a trigger first.
TEST_F(PnlGpiOutputPage, TheSourceIsKeptAcrossATriggerChange)
{
    enter(GPIOUTPUT_PAGE);
    press("Source", "M/E-1");
    // With no trigger the page cannot choose between a source's Status and other tables, so the
    // table stays null and the action list empty.
    EXPECT_EQ(TmpPnlGpiOut.table, nullptr);
    EXPECT_EQ(LS_GetNData(2), 0);
    port(1, "0x02,0x0011,0x0002,0x0014,0x0000,0x0212");
    EXPECT_EQ(TmpPnlGpiOut.table, OUT_SCU_ME1_notStatus);
    EXPECT_EQ(LS_GetNowLine(2), 1);
    // The new trigger brings the other table of the same source. The row and register belonged to
    // the old table, so both go back to 0 rather than point at an unrelated action.
    press("Trigger Type", "Status");
    EXPECT_EQ(TmpPnlGpiOut.table, OUT_SCU_ME1_Status);
    EXPECT_EQ(LS_GetNowLine(2), 0);
    EXPECT_EQ(TmpPnlGpiOut.reg, 0);
    EXPECT_EQ(LS_GetNData(2), 9);
    press("Source", "Common");
    EXPECT_EQ(TmpPnlGpiOut.table, OUT_SCU_CMN_Status);
    EXPECT_EQ(cell(2, 1, 0), "Error Make");
    touch(2, rowNamed("Device Recording"));
    Net_TestReset();
    press("Action Set", "*");
    EXPECT_EQ(puts(), Lines{"1#0x01,0x0028,0x0000,0x0000,0x0000,0x0000"});
    // A No Action port offers no table for a new trigger until a source is chosen.
    port(1, "0x00,0x0000,0x0000,0x0000,0x0000,0x0000");
    // The list still holds its "No Action" row here, unlike the empty list at the start of the
    // test, although no table is set.
    press("Trigger Type", "_ANY");
    EXPECT_EQ(TmpPnlGpiOut.table, nullptr);
    EXPECT_EQ(cell(2, 1, 0), "No Action");
    // The trigger _ANY pressed before is remembered, so the source alone is enough to settle the
    // table.
    press("Source", "P/P");
    EXPECT_EQ(TmpPnlGpiOut.table, OUT_SCU_PP_notStatus);
}

// The knob column by trigger and the register kind of the selected action.
TEST_F(PnlGpiOutputPage, TheKnobColumnFollowsTriggerAndRegister)
{
    // The column has two questions to answer: edge, ANY or neither, and register or none. NOP
    // shares the Status columns. A regMax of -2 is what knobMax returns when the column has no
    // such knob.
    const struct {
        const char* value;
        const KnobDef* knobs;
        double regMax;  // -2: no knob 5
    } cases[] = {
        {"0x02,0x0011,0x0002,0x0014,0x0000,0x0212", nb_engsetup_panel_devinterface_gpioutput_reg, 4},
        {"0x03,0x0000,0x0000,0x0014,0x0000,0x0000", nb_engsetup_panel_devinterface_gpioutput_noreg, -2},
        {"0x04,0x0011,0x0002,0x0000,0x0000,0x0112", nb_engsetup_panel_devinterface_gpioutput_reg_any, 4},
        {"0x04,0x0009,0x0000,0x0000,0x0000,0x0000", nb_engsetup_panel_devinterface_gpioutput_noreg_any, -2},
        {"0x01,0x0011,0x0002,0x0000,0x0000,0x0412", nb_engsetup_panel_devinterface_gpioutput_reg_st, 4},
        {"0x01,0x001F,0x0002,0x0000,0x0000,0x0000", nb_engsetup_panel_devinterface_gpioutput_noreg_st, -2},
        {"0x00,0x0009,0x0000,0x0000,0x0000,0x0000", nb_engsetup_panel_devinterface_gpioutput_noreg_st, -2},
    };
    enter(GPIOUTPUT_PAGE);
    for (const auto& c : cases) {
        port(5, c.value);
        touch(1, 4);
        EXPECT_EQ(PnlGpiOutNowKnob, c.knobs) << c.value;
        EXPECT_EQ(knobMax(5), c.regMax) << c.value;
        // The action knob spans exactly the rows listed, and knob 1 counts ports from 1: row 4
        // shows as 5.
        EXPECT_EQ(knobMax(2), LS_GetNData(2)) << c.value;
        EXPECT_EQ(knobValue(1), 5) << c.value;
    }
    // Knob 1 selects another port.
    port(2, "0x04,0x0009,0x0000,0x0000,0x0000,0x0000");
    // Port 2 was reported while port 5 was selected, so its ANY column must appear only now. Knob
    // value 2 is row 1.
    knob(1, 2);
    EXPECT_EQ(PnlGpiOutNowLine1, 1);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_noreg_any);
}

TEST_F(PnlGpiOutputPage, TestFireSendsTheSelectedPortAsItIs)
{
    enter(GPIOUTPUT_PAGE);
    // No port has been reported, yet the line goes out without a "Please Set" box: Test Fire sends
    // the port number alone, row 7 as "Test Fire#8".
    for (int row : {0, 7, 3}) {
        touch(1, row);
        Net_TestReset();
        press("Test Fire", "*");
        EXPECT_EQ(puts(), Lines{"Test Fire#" + std::to_string(row + 1)});
        EXPECT_EQ(GetWindow(), 0);
    }
}

TEST_F(PnlGpiOutputPage, SetupLockGreysTheEditingButtons)
{
    EngSetupTest_LockPage(GPIOUTPUT_PAGE);
    enter(GPIOUTPUT_PAGE);
    port(1, "0x02,0x0011,0x0002,0x0014,0x0000,0x0212");
    touch(1, 0);
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_TRUE(grey(id)) << id;
    // Unlocked, this same tally brings the edge column with its register knob. The lock replaces
    // it with the shortest column, so width, timing and register cannot be turned either.
    EXPECT_EQ(PnlGpiOutNowKnob, nb_engsetup_panel_devinterface_gpioutput_noreg_st);
}

// The page drawn whole, checked by eye: an edge port with a register selected.
TEST_F(PnlGpiOutputPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(GPIOUTPUT_PAGE);
    // The six ports cover NOP, Status, both edges and ANY. Ports 7 and 8 are never reported, so
    // the drawing also holds rows without a tally.
    port(1, "0x02,0x0011,0x0002,0x003C,0x0001,0x0212");
    port(2, "0x01,0x001F,0x0005,0x0000,0x0000,0x0000");
    port(3, "0x03,0x0011,0x0004,0x000A,0x0000,0x0114");
    port(4, "0x04,0x0009,0x0000,0x0000,0x0002,0x0000");
    port(5, "0x00,0x0000,0x0000,0x0000,0x0000,0x0000");
    port(6, "0x01,0x0002,0x0000,0x0000,0x0000,0x0411");
    touch(1, 0);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/gpioutput.png", 0, 0, 800, 600,
                                         "KW4_GPIOUT_WRITE_REFERENCE"),
              0);
}

}  // namespace
