// The DCU GPI Output Assign page: what it subscribes and gives back, the GPI output and port
// tallies it reads (and those it ignores), the action list and knob set by source and trigger,
// the lines Action Set and Test Fire send with the "Please set" window, and the page drawn whole.
#include "pages/dcusetup/gpioutassign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/pnlsetup/gpipage_fixture.h"
#include "support/screenshot.h"

namespace {

const std::string kPath = "Engineering Setup@DCU@GPI Output Assign@";
const std::string kLocal = "LOCAL@Engineering Setup@DCU@GPI Output Assign@";
using gpipage::Lines;

class DcuGpiOutPage : public gpipage::GpiPageTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_DcuGpiOutput});
        clearOutputs();
    }
    void TearDown() override
    {
        GpiPageTest::TearDown();
        clearOutputs();
    }
    static void clearOutputs()
    {
        DcuGpiOutNowline1 = 0;
        for (DcuGpiOutRecord& r : GPIOutput)
            r = DcuGpiOutRecord{};
    }
    static void gpi(int n, const char* value) { tally((kPath + std::to_string(n)).c_str(), value); }
    static void port(int dcu, int row, const char* value)
    {
        const std::string p = "Engineering Setup@DCU" + std::to_string(dcu) + "@Output Config@" + std::to_string(row);
        tally(p.c_str(), value);
    }
    static void press(const std::string& suffix, const char* value) { pressPath(kLocal + suffix, value); }
    static void pick(int list, int row) { touch(list, row); }
    static Lines puts() { return putsUnder(kPath); }
    // List 1 row n-1 as "port|src|action|trigger|timing|width".
    static std::string row(int n)
    {
        std::string s;
        for (int c = 1; c <= 6; ++c)
            s += (c > 1 ? "|" : "") + cell(1, c, n - 1);
        return s;
    }
    static int actionRow(const char* name)
    {
        for (int i = 0; i < DcuOutActNowNum; ++i)
            if (cell(2, 1, i) == name)
                return i;
        return -1;
    }
};

bool pageLine(const std::string& l)
{
    return l.find("LOCAL@") == std::string::npos &&
           (l.find("Output Config@") != std::string::npos || l.find("GPI Output Assign@") != std::string::npos);
}

// Entering adds the 540 port rows and the 50 outputs; leaving removes them in the same order.
TEST_F(DcuGpiOutPage, SubscribesAndGivesBackItsPaths)
{
    enter(DCUGPIOUT_PAGE);
    Lines in;
    for (const std::string& l : EngSetupTest_Lines())
        if (pageLine(l))
            in.push_back(l);
    ASSERT_EQ(in.size(), 590u);
    EXPECT_EQ(in[0], "add Engineering Setup@DCU1@Output Config@1");
    EXPECT_EQ(in[269], "add Engineering Setup@DCU1@Output Config@270");
    EXPECT_EQ(in[270], "add Engineering Setup@DCU2@Output Config@1");
    EXPECT_EQ(in[540], "add " + kPath + "1");
    EXPECT_EQ(in[589], "add " + kPath + "50");
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass();
    Lines out;
    for (const std::string& l : EngSetupTest_Lines())
        if (l.rfind("remove ", 0) == 0 && pageLine(l))
            out.push_back(l.substr(7));
    ASSERT_EQ(out.size(), 590u);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], in[i].substr(4)) << i;
    for (const std::string& l : EngSetupTest_Lines())
        EXPECT_EQ(l.find("Test Fire"), std::string::npos) << l;
}

// An output tally fills its row: source, the action with its number, trigger, timing and width
// (timing for the timed triggers, width for the edges); a code no row holds shows one blank.
TEST_F(DcuGpiOutPage, OutputTalliesFillTheirRows)
{
    const struct {
        const char* value;
        const char* want;
        int grey;
    } cases[] = {
        {"0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0313", " - |SCU1|M/E2 K3 SS 2 Rcl|_RISING|F2|10", 0},
        {"0x03,0x03,0x001E,0x0007,0x3C,0x00,0x0000", " - |SCU3|Editor GPI-7|_FALLING|F1|60", 0},
        {"0x04,0x02,0x0002,0x0000,0x05,0x02,0x0000", " - |SCU2| |_ANY|-| ", 0},
        {"0x01,0x31,0x0418,0x0000,0x05,0x01,0x0000", " - |DCU2|Error Break|Status| | ", 0},
        {"0x01,0x01,0x0002,0x0000,0x00,0x00,0x0412", " - |SCU1|M/E3 K2 On|Status| | ", 0},
        {"0x00,0x30,0x0000,0x0000,0x00,0x00,0x0000", " - |DCU1|No Action|NOP| | ", 1},
        {"0x00,0x00,0x0000,0x0000,0x00,0x00,0x0000", " - | |No Action|NOP| | ", 1},
        {"0x02,0x01,0x0099,0x0000,0x01,0x00,0x0000", " - |SCU1| |_RISING|F1|1", 0},
        {"0x02,0x10,0x0011,0x0002,0x0A,0x01,0x0313", " - |SWR1| |_RISING|F2|10", 0},
    };
    enter(DCUGPIOUT_PAGE);
    int n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        gpi(n, c.value);
        EXPECT_EQ(row(n), c.want);
        EXPECT_EQ(cellStatus(1, 2, n - 1), c.grey);
        EXPECT_EQ(cellStatus(1, 3, n - 1), c.grey);
        ++n;
    }
    EXPECT_EQ(GPIOutput[7].action, nullptr);
}

// Values that do not read, outputs and ports out of range and the page's own paths change nothing.
TEST_F(DcuGpiOutPage, TalliesThatDoNotReadAreIgnored)
{
    enter(DCUGPIOUT_PAGE);
    gpi(3, "0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0313");
    port(1, 5, "0x03");
    const std::string before = row(3);
    const struct {
        const char* path;
        const char* value;
    } cases[] = {
        {"@3", "0x01,0x31,0x0018,0x0000,0x00,0x00"},
        {"@3", "0x01,0x31,0x0018,0x0000,0x00,0x00,0x0000,0x00"},
        {"@3", "0x01,0x31,0x0018,0xZZ,0x00,0x00,0x0000"},
        {"@3", "0x01,0x31,0x0018,0x,0x00,0x00,0x0000"},
        {"@3", ""},
        {"@03x", "0x01,0x31,0x0018,0x0000,0x00,0x00,0x0000"},
        {"@0", "0x01,0x31,0x0018,0x0000,0x00,0x00,0x0000"},
        {"@51", "0x01,0x31,0x0018,0x0000,0x00,0x00,0x0000"},
        {"DCU1@Output Config@5", "0xZZ"},
        {"DCU1@Output Config@0", "0x07"},
        {"DCU2@Output Config@271", "0x03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.value);
        const std::string p = c.path[0] == '@' ? kPath.substr(0, kPath.size() - 1) + c.path
                                               : "Engineering Setup@" + std::string(c.path);
        tally(p.c_str(), c.value);
        EXPECT_EQ(row(3), before);
        EXPECT_EQ(GPIOutput[50 - 1].portDcu, 0);
    }
    tally((kLocal + "3").c_str(), "0x01,0x31,0x0018,0x0000,0x00,0x00,0x0000");
    EXPECT_EQ(row(3), before);
    EXPECT_EQ(before, "1-2.5|SCU1|M/E2 K3 SS 2 Rcl|_RISING|F2|10");
}

// A port value names the output it carries as DCU, slot and port; a port carries one output,
// so another value (or "No Assign") lets go of the one it carried.
TEST_F(DcuGpiOutPage, PortTalliesNameTheCarryingPort)
{
    enter(DCUGPIOUT_PAGE);
    const struct {
        int dcu, row;
        const char* value;
        int output;
        const char* want;  // the port text of output after the tally
    } steps[] = {
        {1, 1, "0x0C", 12, "1-2.1"},  {1, 270, "0x05", 5, "1-6.54"}, {2, 55, "0x0C", 12, "2-3.1"},
        {1, 1, "0x0C", 12, "1-2.1"},  {1, 1, "0xFF", 12, " - "},     {2, 54, "0x32", 50, "2-2.54"},
        {2, 54, "0x01", 50, " - "},   {2, 54, "0x01", 1, "2-2.54"},  {1, 270, "0x00", 5, " - "},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.dcu) + "/" + std::to_string(s.row) + " " + s.value);
        port(s.dcu, s.row, s.value);
        EXPECT_STREQ(GPIOutput[s.output - 1].portText, s.want);
        EXPECT_EQ(cell(1, 1, s.output - 1), s.want);
    }
    int carried = 0;
    for (const DcuGpiOutRecord& r : GPIOutput)
        carried += r.portDcu != 0;
    EXPECT_EQ(carried, 1);
}

// Source and trigger pick the action list and the knob set; a register or GPI event adds its
// number knob; the lock leaves only the output and action knobs.
TEST_F(DcuGpiOutPage, SourceAndTriggerPickTheListAndKnobs)
{
    const struct {
        const char* source;
        const char* trigger;
        const char* action;  // null: the first row
        int rows;
        const KnobDef* set;
    } cases[] = {
        {"SCU1", "_RISING", nullptr, 18, nb_engsetup_dcu_gpioutputassign_scu_notst_ss},
        {"SCU2", "_FALLING", "Editor GPI-??", 18, nb_engsetup_dcu_gpioutputassign_scu_notst_gpi},
        {"SCU3", "_RISING", "No Action", 18, nb_engsetup_dcu_gpioutputassign_scu_notst},
        {"DCU1", "_RISING", nullptr, 1, nb_engsetup_dcu_gpioutputassign_dcu_notst},
        {"SCU1", "Status", nullptr, 38, nb_engsetup_dcu_gpioutputassign_scu_st_reg},
        {"SCU1", "Status", "Error Make", 38, nb_engsetup_dcu_gpioutputassign_scu_st},
        {"DCU2", "Status", nullptr, 3, nb_engsetup_dcu_gpioutputassign_dcu_st},
        {"SCU2", "NOP", "Editor GPI-??", 18, nb_engsetup_dcu_gpioutputassign_scu_st_gpi},
        {"SCU1", "_ANY", nullptr, 18, nb_engsetup_dcu_gpioutputassign_any_reg},
        {"SCU1", "_ANY", "Editor GPI-??", 18, nb_engsetup_dcu_gpioutputassign_any_gpi},
        {"DCU1", "_ANY", nullptr, 1, nb_engsetup_dcu_gpioutputassign_any},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.trigger + " " + (c.action ? c.action : "-"));
        enter(DCUGPIOUT_PAGE);
        press("Source Device", c.source);
        press("Trigger Type", c.trigger);
        ASSERT_EQ(DcuOutActNowNum, c.rows);
        if (c.action) {
            const int r = actionRow(c.action);
            ASSERT_GE(r, 0);
            pick(2, r);
        }
        EXPECT_EQ(DcuGpiOutNowKnob, c.set);
        EXPECT_EQ(DcuGpiOutNowline2 >= 0 ? TmpGPIOutput.action : nullptr, DcuGPIOutAct[DcuGpiOutNowline2].row);
    }
    // Locked: the status set whatever the event, and the buttons grey.
    lockPage(DCUGPIOUT_PAGE);
    enter(DCUGPIOUT_PAGE);
    EXPECT_EQ(DcuGpiOutNowKnob, nb_engsetup_dcu_gpioutputassign_scu_st);
    for (int id : {17, 21, 38, 49, 53, 54})
        EXPECT_TRUE(grey(id)) << id;
}

// Action Set sends the edited output in the daemon's form; what is missing opens "GPI Output"
// with the items (the third on a new line) and sends nothing.
TEST_F(DcuGpiOutPage, ActionSetSendsTheEditedOutput)
{
    enter(DCUGPIOUT_PAGE);
    knob(1, 4);
    press("Trigger Type", "_RISING");
    press("Action Set", "*");
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "Please set Source, Pulse Width, \nPulse Timing.");
    CloseWindow();
    EXPECT_EQ(puts(), Lines{});

    press("Source Device", "SCU1");
    const int k3 = actionRow("M/E2 K3 SS ? Rcl");
    ASSERT_GE(k3, 0);
    knob(2, k3 + 1);
    knob(3, 10);
    knob(4, 2);
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please set Reg No.");
    CloseWindow();
    knob(5, 2);
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"4#0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0313"}));

    // Another event forgets the number; the editor event asks for its GPI number.
    pick(2, actionRow("Editor GPI-??"));
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please set GPI No.");
    CloseWindow();
    knob(5, 7);
    press("Trigger Type", "_ANY");
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"4#0x04,0x01,0x001E,0x0007,0x00,0x01,0x0000"}));

    // A status event of a DCU: neither width nor timing.
    press("Source Device", "DCU2");
    press("Trigger Type", "Status");
    ASSERT_EQ(DcuOutActNowNum, 3);
    pick(2, 1);
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"4#0x01,0x31,0x0418,0x0000,0x00,0x00,0x0000"}));

    press("Test Fire", "*");
    EXPECT_EQ(EngSetupTest_Lines(), (Lines{"put " + kPath + "Test Fire#4"}));
}

// An output's tally reloads the edited copy when it is the selected one: buttons, list row and
// knobs follow it.
TEST_F(DcuGpiOutPage, TheSelectedOutputFollowsItsTally)
{
    enter(DCUGPIOUT_PAGE);
    knob(1, 7);
    gpi(7, "0x03,0x02,0x0011,0x0003,0x0C,0x01,0x0112");
    EXPECT_STREQ(TmpGPIOutput.source, "SCU2");
    EXPECT_STREQ(TmpGPIOutput.trigger, "_FALLING");
    EXPECT_STREQ(TmpGPIOutput.actionText, "P/P DSK2 SS 3 Rcl");
    ASSERT_GE(DcuGpiOutNowline2, 0);
    EXPECT_EQ(cell(2, 1, DcuGpiOutNowline2), "P/P DSK2 SS ? Rcl");
    EXPECT_EQ(DcuGpiOutNowKnob, nb_engsetup_dcu_gpioutputassign_scu_notst_ss);
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"7#0x03,0x02,0x0011,0x0003,0x0C,0x01,0x0112"}));
    // Another output's tally leaves the edited copy alone.
    knob(3, 20);
    gpi(8, "0x02,0x01,0x0002,0x0000,0x01,0x00,0x0000");
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"7#0x03,0x02,0x0011,0x0003,0x14,0x01,0x0112"}));
}

// The page drawn whole, checked by eye: an edge output with its register selected.
TEST_F(DcuGpiOutPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(DCUGPIOUT_PAGE);
    port(1, 1, "0x01");
    port(2, 270, "0x03");
    gpi(1, "0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0313");
    gpi(2, "0x01,0x31,0x0018,0x0000,0x00,0x00,0x0000");
    gpi(3, "0x04,0x02,0x001E,0x0007,0x00,0x02,0x0000");
    gpi(4, "0x00,0x00,0x0000,0x0000,0x00,0x00,0x0000");
    pick(1, 0);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/dcusetup/data/gpioutassign.png", 0, 0, 800, 600,
                                         "KW4_DCUGPIOUT_WRITE_REFERENCE"),
              0);
}

}  // namespace
