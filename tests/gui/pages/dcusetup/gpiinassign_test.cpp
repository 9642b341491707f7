// The DCU GPI Input Assign page: what it subscribes and gives back, the GPI input and port
// tallies it reads (and those it ignores), the action list by target and trigger, the lines
// Action Set sends and its "Please set" window, and the page drawn whole.
#include "pages/dcusetup/gpiinassign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/setupmenu.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/gpiinput.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

const std::string kPath = "Engineering Setup@DCU@GPI Input Assign@";
const std::string kLocal = "LOCAL@Engineering Setup@DCU@GPI Input Assign@";
using Lines = std::vector<std::string>;

class DcuGpiInPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_DcuGpiInput; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        keep(SetupLock, SYS_TargetSwrType);
        SYS_TargetSwrType = 128;
        DcuGpiNowline1 = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
        DcuGpiNowline1 = 0;
        dcu_gpiinput_get_actlist("_LEVEL", "SCU1", 128, nullptr, nullptr);
    }
    static void gpi(int n, const char* value) { tally((kPath + std::to_string(n)).c_str(), value); }
    static void press(const std::string& suffix, const char* value)
    {
        const std::string path = kLocal + suffix;
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value, 0, 0);
    }
    static void pick(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    static std::string cell(int list, int column, int row)
    {
        const char* t = LS_GetData(list, column, row);
        return t ? t : "(null)";
    }
    static int status(int list, int column, int row)
    {
        for (int i = 0; i <= LS_MAX; ++i)
            if (List[i].id == list)
                return List[i].status[row][column];
        return -1;
    }
    static Lines puts()
    {
        Lines out;
        for (const std::string& l : EngSetupTest_Lines())
            if (l.rfind("put " + kPath, 0) == 0)
                out.push_back(l.substr(4 + kPath.size()));
        Net_TestReset();
        return out;
    }
    static double knobMax(int id)
    {
        for (int i = 0; Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return Knob[i].max;
        return -2;
    }
    // The list 2 row named name, or -1.
    static int actionRow(const char* name)
    {
        for (int i = 0; i < DcuActNowNum; ++i)
            if (cell(2, 1, i) == name)
                return i;
        return -1;
    }
};

// The page's own paths (not the frame's, the buttons' or the knobs').
bool pageLine(const std::string& l)
{
    for (const char* p : {"Source@List", "Format@List", "Input Config@", "GPI Input Assign@"})
        if (l.find(p) != std::string::npos && l.find("LOCAL@") == std::string::npos)
            return true;
    return false;
}

// Entering reads the source list and adds the format list, the 204 port paths and the 50 GPI
// inputs; leaving removes all but the read, in the same order.
TEST_F(DcuGpiInPage, SubscribesAndGivesBackItsPaths)
{
    enter(DCUGPIIN_PAGE);
    Lines in;
    for (const std::string& l : EngSetupTest_Lines())
        if (pageLine(l))
            in.push_back(l);
    ASSERT_EQ(in.size(), 256u);
    EXPECT_EQ(in[0], "read Engineering Setup@Panel@Xpt Assign@Source@List");
    EXPECT_EQ(in[1], "add Engineering Setup@System@Format@List");
    EXPECT_EQ(in[2], "add Engineering Setup@DCU1@Input Config@1");
    EXPECT_EQ(in[104], "add Engineering Setup@DCU2@Input Config@1");
    EXPECT_EQ(in[205], "add Engineering Setup@DCU2@Input Config@102");
    EXPECT_EQ(in[255], "add " + kPath + "50");
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass();
    Lines out;
    for (const std::string& l : EngSetupTest_Lines())
        if (l.rfind("remove ", 0) == 0 && pageLine(l))
            out.push_back(l.substr(7));
    ASSERT_EQ(out.size(), 255u);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], in[i + 1].substr(4)) << i;
}

// A GPI input's tally: its row in list 1, and for the selected input the action list, the
// knob column and the source row; NOP greys the target and action cells.
TEST_F(DcuGpiInPage, GpiInputTalliesFillTheirRows)
{
    enter(DCUGPIIN_PAGE);
    tally("Engineering Setup@Panel@Xpt Assign@Source@List", "17,x,CAM 17,y");
    tally("Engineering Setup@DCU2@Input Config@7", "0x03");
    gpi(3, "0x02,0x02,0x001D,0x0011,0x0605");
    gpi(7, "0x00,0x00,0x0000,0x0000,0x0000");
    gpi(8, "0x03,0x01,0x0011,0x0002,0x0313");
    gpi(9, "0x02,0x01,0x00EE,0x0000,0x0000");
    const struct {
        int row;
        const char* port;
        const char* target;
        const char* action;
        const char* trigger;
        int grey;
    } rows[] = {
        {2, "2-7", "SCU2", "Aux 5 O'ride Src 17", "_RISING", 0},
        {6, " - ", " ", "No Action", "NOP", 1},
        {7, " - ", "SCU1", "M/E2 K3 SS 2 Rcl", "_FALLING", 0},
        {8, " - ", "SCU1", " ", "_RISING", 0},  // a code no row has
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(cell(1, 1, r.row), r.port);
        EXPECT_EQ(cell(1, 2, r.row), r.target);
        EXPECT_EQ(cell(1, 3, r.row), r.action);
        EXPECT_EQ(cell(1, 4, r.row), r.trigger);
        EXPECT_EQ(status(1, 3, r.row), r.grey);
        EXPECT_EQ(status(1, 2, r.row), r.grey);
    }
    EXPECT_EQ(GPIInput[8].action, nullptr);
    // Port 7 of DCU2 moves off GPI input 3.
    tally("Engineering Setup@DCU2@Input Config@7", "0xFF");
    EXPECT_EQ(cell(1, 1, 2), " - ");
    pick(1, 2);
    EXPECT_EQ(DcuActNowNum, 113);
    EXPECT_EQ(DcuGpiNowline2, actionRow("Aux ? O'ride Src ?"));
    EXPECT_EQ(DcuGpiInNowKnob, nb_engsetup_dcu_gpiinputassign_aux);
    EXPECT_EQ(cell(3, 1, 0), "CAM 17");
    Net_TestReset();
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"3#0x02,0x02,0x001D,0x0011,0x0605"}));
}

// Tallies that do not read change nothing.
TEST_F(DcuGpiInPage, TalliesThatDoNotReadAreIgnored)
{
    enter(DCUGPIIN_PAGE);
    gpi(2, "0x02,0x01,0x0002,0x0000,0x0210");
    tally("Engineering Setup@DCU1@Input Config@5", "0x02");
    ASSERT_EQ(cell(1, 3, 1), "M/E1 Cut");
    ASSERT_EQ(cell(1, 1, 1), "1-5");
    for (const char* v : {"0x02,0x01,0x0001,0x0000", "0x02,0x01,0x0001,0x0000,0x0210,0x0", "0xZZ,0x01,0x0001,0x0000,0x0210",
                          "0x,0x01,0x0001,0x0000,0x0210"}) {
        gpi(2, v);
        EXPECT_EQ(cell(1, 3, 1), "M/E1 Cut") << v;
    }
    for (const char* n : {"0", "51", "x"}) {
        tally((kPath + n).c_str(), "0x02,0x01,0x0001,0x0000,0x0210");
        EXPECT_EQ(cell(1, 3, 1), "M/E1 Cut") << n;
    }
    for (const char* p : {"0", "103"})
        tally((std::string("Engineering Setup@DCU1@Input Config@") + p).c_str(), "0xFF");
    tally("Engineering Setup@DCU1@Input Config@5", "0xZZ");
    EXPECT_EQ(cell(1, 1, 1), "1-5");
    for (const char* v : {"0,x,ZERO,y", "81,x,EIGHTY ONE,y", "5,x,FIVE"})
        tally("Engineering Setup@Panel@Xpt Assign@Source@List", v);
    EXPECT_STREQ(DcuGpiInputSrc[0].name, " ");
    EXPECT_STREQ(DcuGpiInputSrc[5].name, " ");
}

// Edited by the buttons, list and knobs, Action Set sends the input's value; what is missing is
// asked for instead.
TEST_F(DcuGpiInPage, ActionSetSendsTheEditedInput)
{
    enter(DCUGPIIN_PAGE);
    press("Action Set", "*");
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "Please set Target, Trigger Type.");
    CloseWindow();
    EXPECT_EQ(puts(), Lines{});

    knob(1, 3);
    press("Target Device", "SCU2");
    press("Trigger Type", "_RISING");
    ASSERT_EQ(DcuActNowNum, 113);
    const int aux = actionRow("Aux ? O'ride Src ?");
    ASSERT_GE(aux, 0);
    knob(2, aux + 1);
    EXPECT_EQ(DcuGpiInNowKnob, nb_engsetup_dcu_gpiinputassign_aux);
    Net_TestReset();
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please set Aux Bus No, Src No.");
    CloseWindow();
    knob(4, 5);
    knob(5, 17);
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"3#0x02,0x02,0x001D,0x0011,0x0605"}));

    // A register action asks for its number.
    const int macro = actionRow("Macro ? Rcl");
    knob(2, macro + 1);
    EXPECT_EQ(knobMax(5), 250);
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please set Reg No.");
    CloseWindow();
    knob(5, 12);
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"3#0x02,0x02,0x0017,0x000C,0x0000"}));
}

// Level actions: the knob stops at the rows the switcher type offers; without High/Low values
// the defaults go out.
TEST_F(DcuGpiInPage, LevelActionsSendTheirDefaults)
{
    const struct {
        int type;
        const char* action;
        const char* fxu1Frame;
        double max;
        const char* want;
    } cases[] = {
        {128, "M/E1 Aspect", " ", 33, "1#0x01,0x01,0x1004,0x1003,0x0200"},
        {512, "Level Enable", " ", 16, "1#0x01,0x01,0x1006,0x1005,0xF001"},
        {128, "System Format", "25/50", 33, "1#0x01,0x01,0x1087,0x1087,0xF001"},
        {128, "System Format", " ", 33, "1#0x01,0x01,0x1088,0x1088,0xF001"},
        {128, "Simul", " ", 33, "1#0x01,0x01,0x1002,0x1001,0x0000"},
        {128, "Custom 3", " ", 33, "1#0x01,0x01,0x0102,0x0000,0x0000"},
        {128, "FXU Ch1-Ch4 Format", " ", 33, nullptr},  // no format of effects unit 1: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        SYS_TargetSwrType = c.type;
        enter(DCUGPIIN_PAGE);
        snprintf(FXU1Frame, sizeof FXU1Frame, "%s", c.fxu1Frame);
        snprintf(FXU1Line, sizeof FXU1Line, "1080i");
        knob(1, 1);
        press("Target Device", "SCU1");
        press("Trigger Type", "_LEVEL");
        EXPECT_EQ(knobMax(2), c.max);
        const int row = actionRow(c.action);
        ASSERT_GE(row, 0);
        knob(2, row + 1);
        Net_TestReset();
        press("Action Set", "*");
        EXPECT_EQ(puts(), c.want ? Lines{c.want} : Lines{});
    }
}

// The page drawn whole, checked by eye: an aux override input selected, and a level input.
TEST_F(DcuGpiInPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    for (int variant : {0, 1}) {
        enter(DCUGPIIN_PAGE);
        tally("Engineering Setup@Panel@Xpt Assign@Source@List", "17,x,CAM 17,y");
        tally("Engineering Setup@DCU1@Input Config@1", "0x01");
        tally("Engineering Setup@DCU2@Input Config@102", "0x03");
        gpi(1, "0x02,0x01,0x0002,0x0000,0x0210");
        gpi(2, "0x03,0x01,0x0011,0x0002,0x0313");
        gpi(3, "0x02,0x02,0x001D,0x0011,0x0605");
        gpi(4, "0x01,0x03,0x1082,0x1088,0xF001");
        gpi(5, "0x00,0x00,0x0000,0x0000,0x0000");
        pick(1, variant == 0 ? 2 : 3);
        h_.pass(5);
        const std::string ref =
            std::string("gui/pages/dcusetup/data/gpiinassign") + (variant ? "_level" : "_aux") + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, "KW4_DCUGPIIN_WRITE_REFERENCE"), 0) << ref;
    }
}

}  // namespace
