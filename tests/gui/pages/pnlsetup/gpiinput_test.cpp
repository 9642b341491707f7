// The GPI Input page: the port tallies it reads (and those it ignores), the action tables it
// offers by target and trigger, the knob column, the line Action Set sends and its "Please Set"
// message, the H/L Set jump by switcher type and 3D mode, and the page drawn whole.
#include "pages/pnlsetup/gpiinput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/setupmenu.h"
#include "draw/window.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "gui/pages/pnlsetup/gpipage_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/devinterface.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// Both prefixes end in "@", so a port number or a button name is simply added to them. Tallies,
// "add" lines and "put" lines run under kPort; button presses go under kLocal, the same path
// behind "LOCAL@".
const std::string kPort = "Engineering Setup@Panel@Device Interface@GPI Input@";
const std::string kLocal = "LOCAL@" + kPort;
using gpipage::Lines;

// Port numbers in the helpers count from 1 while list rows count from 0: port(3, ...) shows at row
// 2 of list 1 and is selected with touch(1, 2).
class PnlGpiInputPage : public gpipage::GpiPageTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_PnlDevInterface, PageRows_PnlGpiInput});
        // The selected port row is a global that outlives a test, so it goes back to the first
        // port here; otherwise a test that touches no row would work on the one an earlier test
        // left.
        PnlGpiInNowLine1 = 0;
    }
    void TearDown() override
    {
        // The base class closes windows and leaves the page first; clearing the row afterwards
        // keeps whatever leaving does to it out of the next test.
        GpiPageTest::TearDown();
        PnlGpiInNowLine1 = 0;
    }
    static void port(int n, const char* value) { tally((kPort + std::to_string(n)).c_str(), value); }
    static void press(const std::string& suffix, const char* value) { pressPath(kLocal + suffix, value); }
    // putsUnder strips the prefix and empties the message queue, so a result reads "3#value" and a
    // second call sees just what was sent after the first.
    static Lines puts() { return putsUnder(kPort); }
};

TEST_F(PnlGpiInputPage, SubscribesItsPortsAndTheLists)
{
    enter(GPIINPUT_PAGE);
    const Lines l = EngSetupTest_Lines();
    EXPECT_NE(std::find(l.begin(), l.end(), "read Engineering Setup@Panel@Xpt Assign@Source@List"), l.end());
    for (int p = 1; p <= 8; ++p)
        EXPECT_NE(std::find(l.begin(), l.end(), "add " + kPort + std::to_string(p)), l.end()) << p;
    EXPECT_NE(std::find(l.begin(), l.end(), "add Engineering Setup@System@Format@List"), l.end());
    // Button 54 is usable for the LEVEL ports in the tests below; with no port reported yet it has
    // to be grey.
    EXPECT_TRUE(grey(54));
}

// A port's tally: its action text and trigger in the port list, and the offered table, knob
// column and source row when it is selected; Action Set sends the same value back.
TEST_F(PnlGpiInputPage, AnAuxOverridePortShowsAndSendsItsValue)
{
    enter(GPIINPUT_PAGE);
    // The first field is the source number and the third its name. The list arrives before the
    // port, so source 7 already has a name when the port is selected.
    tally("Engineering Setup@Panel@Xpt Assign@Source@List", "7,x,CAM 7,y");
    // The four fields are trigger, action, source or register, and target. Here 0x02 reads as
    // _RISING, 0x0007 as source 7, and the low byte of 0x0603 as aux 3, which gives "Aux 3 O'ride
    // Src 7" and the values 3 and 7 on knobs 4 and 5.
    port(3, "0x02,0x001D,0x0007,0x0603");
    EXPECT_EQ(cell(1, 1, 2), "Aux 3 O'ride Src 7");
    EXPECT_EQ(cell(1, 2, 2), "_RISING");
    touch(1, 2);
    EXPECT_EQ(TmpPnlGpiInActList, IN_SCU_CMN_notLevel_rising_falling);
    EXPECT_EQ(PnlGpiInNowKnob, nb_engsetup_panel_devinterface_gpiinput_aux);
    EXPECT_EQ(knobValue(4), 3);
    EXPECT_EQ(knobValue(5), 7);
    EXPECT_EQ(cell(3, 1, 0), "CAM 7");
    Net_TestReset();
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"3#0x02,0x001D,0x0007,0x0603"}));
    // The source knob changes the source sent and the row shown.
    knob(5, 12);
    // Source 12 goes out as 0x000C, padded to four hex digits, with the other three fields
    // untouched. No reset is needed first, because puts() has just emptied the queue.
    press("Action Set", "*");
    EXPECT_EQ(puts(), (Lines{"3#0x02,0x001D,0x000C,0x0603"}));
}

TEST_F(PnlGpiInputPage, TalliesThatDoNotReadAreIgnored)
{
    enter(GPIINPUT_PAGE);
    // A good tally comes first, so that each refused one has a shown action to leave in place.
    port(2, "0x00,0x0001,0x0000,0x0110");
    ASSERT_EQ(cell(1, 1, 1), "P/P Auto Trans");
    // The first four fail as text: digits that are not hex, "0x" with no digits, three fields,
    // five fields. The last two have four readable fields and are refused for what they say:
    // action 0x0005 at target 0 and action 0x0001 at target 0x0500.
    const char* const bad[] = {"0xZZ,0x0001,0x0000,0x0110", "0x,0x0001,0x0000,0x0110", "0x00,0x0001,0x0000",
                               "0x00,0x0001,0x0000,0x0110,0x0", "0x00,0x0005,0x0000,0x0000",
                               "0x00,0x0001,0x0000,0x0500"};
    for (const char* v : bad) {
        port(2, v);
        EXPECT_EQ(cell(1, 1, 1), "P/P Auto Trans") << v;
    }
    // Ports run from 1 to 8, so 0 and 9 lie just outside and "x" is no number. The value carries
    // another action, which would show if it reached port 2.
    for (const char* p : {"0", "9", "x"}) {
        tally((kPort + p).c_str(), "0x00,0x0002,0x0000,0x0110");
        EXPECT_EQ(cell(1, 1, 1), "P/P Auto Trans") << p;
    }
    for (const char* v : {"0,x,ZERO,y", "81,x,EIGHTY ONE,y"})
        tally("Engineering Setup@Panel@Xpt Assign@Source@List", v);
    // Source numbers 0 and 81 must not land in the first entry; its name stays the single space
    // that stands for no source.
    EXPECT_STREQ(PnlGpiInputSrc[0].name, " ");
}

TEST_F(PnlGpiInputPage, ActionSetAsksForWhatIsMissing)
{
    enter(GPIINPUT_PAGE);
    // No port has been reported, so both target and trigger are missing; the message joins the
    // missing names with commas.
    press("Action Set", "*");
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "Please Set Target, Trigger Type.");
    CloseWindow();
    // Prefs Button at ANY with no number.
    port(1, "0x04,0x001F,0x0000,0x0000");
    touch(1, 0);
    knob(5, 0);
    // The working copy is set to 0 directly after the knob turn, so the press finds no number
    // whatever the knob's lower limit made of the 0.
    TmpPnlGpiIn.reg = 0;
    Net_TestReset();
    press("Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please Set No.");
    EXPECT_EQ(puts(), Lines{});
}

// LEVEL ports with no stored codes: the system format from the switcher's format, the aspect
// and the level enable as fixed pairs.
TEST_F(PnlGpiInputPage, LevelPortsSendTheirDefaultPairs)
{
    // The switcher is assigned and named before the format tally arrives, as the tally's first
    // field refers to it by that name.
    SYS_PnlAssign[1][0] = 1;
    snprintf(SYS_SwrName[1], sizeof SYS_SwrName[1], "SWR1");
    enter(GPIINPUT_PAGE);
    tally("Engineering Setup@System@Format@List", "SWR1,25/50,1080i,x,y");
    port(4, "0x01,0x0000,0x0000,0xF001");
    touch(1, 3);
    ASSERT_EQ(TmpPnlGpiInActList, IN_SCU_CMN_Level);
    EXPECT_FALSE(grey(54));
    // With 25/50 and 1080i the format code is 0x1087, sent in both code fields. The other actions
    // send two different fixed codes, and Simul also replaces the port's target 0xF001 with
    // 0x0000.
    const struct {
        const char* name;
        const char* want;
    } cases[] = {
        {"System Format", "4#0x01,0x1087,0x1087,0xF001"},
        {"System Aspect", "4#0x01,0x1004,0x1003,0xF001"},
        {"Level Enable", "4#0x01,0x1006,0x1005,0xF001"},
        {"Simul", "4#0x01,0x1002,0x1001,0x0000"},
    };
    for (const auto& c : cases) {
        // The row is looked up by name, so the test does not depend on the table's order; -1 means
        // the action is not offered and stops the test before a touch on no row.
        int row = -1;
        for (int i = 0; i < LS_GetNData(2); ++i)
            if (cell(2, 1, i) == c.name)
                row = i;
        ASSERT_GE(row, 0) << c.name;
        touch(2, row);
        Net_TestReset();
        press("Action Set", "*");
        EXPECT_EQ(puts(), Lines{c.want}) << c.name;
    }
    // Stored high and low codes go back as they are.
    port(4, "0x01,0x1081,0x1093,0xF001");
    EXPECT_EQ(cell(1, 1, 3), "System Format");
    press("Action Set", "*");
    EXPECT_EQ(puts(), Lines{"4#0x01,0x1081,0x1093,0xF001"});
}

TEST_F(PnlGpiInputPage, DefaultFormatFollowsTheFirstKnownDevice)
{
    const struct {
        const char* line;
        const char* frame;
        unsigned want;
    } cases[] = {
        {"480i", "30/60", 0x1080}, {"576i", "25/50", 0x1081}, {"720p", "24", 0x1083},
        {"1080i", "30/60", 0x1089}, {"1080i", "25/50", 0x1087}, {"1080i", "24", 0x1088},
        {"1080PsF", "30/60", 0x1091}, {"1080PsF", "25/50", 0x108F}, {"1080PsF", "24", 0x108B},
        {"1080PsF", "23.976", 0x108A}, {"1080PsF", "x", 0x1090}, {"1080p", "25/50", 0x1092},
        {"1080p", "29.97/59.94", 0x1093}, {"1080p", "24", 0x1088}, {"2160p", "25/50", 0x1088},
    };
    // A single space means a device has no known format. With all three devices blank the answer
    // is the fallback 0x1088.
    for (char* s : {SWRFrame, SWRLine, FXU1Frame, FXU1Line, FXU2Frame, FXU2Line})
        snprintf(s, 64, " ");
    EXPECT_EQ(GpiInput_DefaultFormat(GPI_TGT_SYSTEM), 0x1088u);
    for (const auto& c : cases) {
        // SWR stays blank throughout, so the code can come from FXU1 alone, past a device without
        // a format. A line with an unknown frame has its own fallback: 1080PsF with "x" gives
        // 0x1090.
        snprintf(FXU1Frame, 64, "%s", c.frame);
        snprintf(FXU1Line, 64, "%s", c.line);
        EXPECT_EQ(GpiInput_DefaultFormat(GPI_TGT_SYSTEM), c.want) << c.line << " " << c.frame;
        // A target other than GPI_TGT_SYSTEM takes no notice of the device formats and keeps
        // 0x1088.
        EXPECT_EQ(GpiInput_DefaultFormat(0), 0x1088u);
    }
}

// The knob Action never goes beyond the actions a target and trigger offer, and every offered
// table comes from the target matrix.
TEST_F(PnlGpiInputPage, TheActionKnobSpansTheOfferedActions)
{
    enter(GPIINPUT_PAGE);
    port(1, "0x00,0x0000,0x0000,0x0000");
    touch(1, 0);
    for (const char* target : {"M/E-1", "M/E-2", "M/E-3", "P/P", "Common/Setup"})
        for (const char* trigger : {"NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"}) {
            // The trigger is pressed before the target, so the table counted below is the one
            // chosen with both of them new.
            press("Trigger Type", trigger);
            press("Target", target);
            int shown = 0;
            // A table ends at code -1 and may be null when nothing is offered. Rows whose shown
            // flag is 0 stay out of the list, so adding up the flags gives the expected length.
            for (const GpiInputAction* r = TmpPnlGpiInActList; r && r->code != -1; ++r)
                shown += r->shown;
            EXPECT_EQ(LS_GetNData(2), shown) << target << " " << trigger;
            // An empty list still leaves the knob a maximum of 1, not 0.
            EXPECT_EQ(knobMax(2), shown < 1 ? 1 : shown) << target << " " << trigger;
            EXPECT_LE(shown, GPIINPUT_OFFERED);
        }
}

TEST_F(PnlGpiInputPage, SimulIsOfferedBySwitcherType)
{
    for (int type : {64, 512, 1024}) {
        // The type is set before entering, since the page settles then whether Simul is offered.
        // TearDown applies the restored type to the tables again.
        SYS_TargetSwrType = type;
        enter(GPIINPUT_PAGE);
        port(1, "0x01,0x0000,0x0000,0xF001");
        touch(1, 0);
        bool simul = false;
        for (int i = 0; i < LS_GetNData(2); ++i)
            simul = simul || cell(2, 1, i) == "Simul";
        EXPECT_EQ(simul, type == 64) << type;
    }
}

TEST_F(PnlGpiInputPage, HLSetOpensThePageOfTheTypeAndMode)
{
    // The 128 and 256 pages need three things at once: a format code such as 0x1080, 3D mode off,
    // and a type of 64 or 128, or of 256. Changing one of them, as the last three cases do, leads
    // to the general page.
    const struct {
        int type, mode3d;
        const char* port;
        uint32_t want;
    } cases[] = {
        {64, 0, "0x01,0x1080,0x1081,0xF001", GPIINPUT_HL_PAGE_128},
        {128, 0, "0x01,0x1080,0x1081,0xF001", GPIINPUT_HL_PAGE_128},
        {256, 0, "0x01,0x1080,0x1081,0xF001", GPIINPUT_HL_PAGE_256},
        {64, 1, "0x01,0x1080,0x1081,0xF001", GPIINPUT_HL_PAGE},
        {512, 0, "0x01,0x1080,0x1081,0xF001", GPIINPUT_HL_PAGE},
        {64, 0, "0x01,0x1003,0x1004,0xF001", GPIINPUT_HL_PAGE},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        SYS_3DMode = c.mode3d;
        enter(GPIINPUT_PAGE);
        port(1, c.port);
        touch(1, 0);
        EXPECT_FALSE(grey(54));
        // Cleared before the press, so a page request left from entering cannot pass for the
        // answer, and again after the check, so the next enter() finds no jump pending.
        GL_CreatePage = 0;
        SendMessage(LMSG_BTNSEL, (MsgArg)(kLocal + "H/L Set").c_str(), (MsgArg) "*", 0, 0);
        EXPECT_EQ(GL_CreatePage, c.want) << c.type << " " << c.port;
        GL_CreatePage = 0;
    }
    enter(GPIINPUT_PAGE);
    for (const char* v : {"0x00,0x0000,0x0000,0x0000", "0x02,0x0001,0x0000,0x0210", "0x04,0x0009,0x0000,0x0000"}) {
        port(1, v);
        touch(1, 0);
        EXPECT_TRUE(grey(54)) << v;
    }
}

TEST_F(PnlGpiInputPage, SetupLockGreysTheEditingButtons)
{
    EngSetupTest_LockPage(GPIINPUT_PAGE);
    enter(GPIINPUT_PAGE);
    port(1, "0x02,0x0001,0x0000,0x0210");
    touch(1, 0);
    // The port is reported and selected, so greyness cannot come from an empty selection. Button
    // 54 is left out because an edge port greys it without any lock.
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53})
        EXPECT_TRUE(grey(id)) << id;
}

// The page drawn whole, checked by eye: an edge port selected, and a LEVEL port.
TEST_F(PnlGpiInputPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    for (int variant : {0, 1}) {
        enter(GPIINPUT_PAGE);
        tally("Engineering Setup@Panel@Xpt Assign@Source@List", "7,x,CAM 7,y");
        port(1, "0x02,0x0001,0x0000,0x0210");
        port(2, "0x03,0x0011,0x0002,0x0312");
        port(3, "0x02,0x001D,0x0007,0x0603");
        port(4, "0x01,0x1087,0x1081,0xF001");
        port(5, "0x00,0x0000,0x0000,0x0000");
        port(6, "0x04,0x001F,0x0005,0x0000");
        port(7, "0x00,0x0004,0x0000,0x0000");
        // Variant 0 selects port 3, the aux override on a rising edge; variant 1 selects port 4,
        // the LEVEL port with two format codes.
        touch(1, variant == 0 ? 2 : 3);
        h_.pass(5);
        const std::string ref = std::string("gui/pages/pnlsetup/data/gpiinput") + (variant ? "_level" : "_edge") + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, "KW4_GPIIN_WRITE_REFERENCE"), 0) << ref;
    }
}

}  // namespace
