// The GPI Input H/L Set pages: the pair each H Set and L Set sends for the system item and for
// the format converters, the items offered by switcher type, the red marks of equal or unset
// pairs, Frame Delay on the second converter, the page of a port that names none, and the three
// pages drawn whole.
#include "pages/pnlsetup/gpiinput_hlset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gui/page_fixture.h"
#include "gui/pages/pnlsetup/gpipage_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/devinterface.h"
#include "support/screenshot.h"

namespace {

using gpipage::Lines;

const std::string kIn = "Engineering Setup@Panel@Device Interface@GPI Input@";
const std::string kHL = "LOCAL@" + kIn + "H/L Set@";
const std::string kFc = "Engineering Setup@Panel@Device Interface@FC Format Assign@";

class PnlGpiHLSetPage : public gpipage::GpiPageTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_PnlDevInterface, PageRows_PnlGpiInput, PageRows_PnlGpiInputHL});
        keep(GL_FCBoard, SYS_RefSwrType);
        PnlGpiInNowLine1 = 0;
    }
    void TearDown() override
    {
        GpiPageTest::TearDown();
        PnlGpiInNowLine1 = 0;
        GpiHL_SetFormatFlags(0, false);
        GpiHL_Find(IN_SCU_HL_Format, GPIHL_FRAME_DELAY)->allowed = 0;
    }
    // The GPI Input page's port n with value, selected, then the H/L Set page.
    void open(PageId page, int n, const char* value)
    {
        enter(GPIINPUT_PAGE);
        port(n, value);
        PnlGpiInNowLine1 = n - 1;
        enter(page);
    }
    static void port(int n, const char* value) { tally((kIn + std::to_string(n)).c_str(), value); }
    static void fc(int group, int n, const char* value)
    {
        tally((kFc + "FC" + std::to_string(group) + "@" + std::to_string(n)).c_str(), value);
    }
    static void choose(const char* item)
    {
        for (int i = 0; i < LS_GetNData(4); ++i)
            if (cell(4, 1, i) == item) {
                knob(1, i + 1);
                return;
            }
        ADD_FAILURE() << "no item " << item;
    }
    static void press(const std::string& suffix) { pressPath(kHL + suffix, "*"); }
    static Lines items()
    {
        Lines out;
        for (int i = 0; i < LS_GetNData(4); ++i)
            out.push_back(cell(4, 1, i));
        return out;
    }
    // The lines of the ports and converters sent since the queue was last looked at, but the GPI
    // Input page's removes.
    static Lines lines()
    {
        Lines l;
        for (const std::string& x : EngSetupTest_Lines())
            if (x.rfind("remove ", 0) != 0 && x.find("Engineering Setup@") != std::string::npos)
                l.push_back(x);
        Net_TestReset();
        return l;
    }
};

// H Set and L Set of the system item: the chosen code at its level, the other of the port's
// kind (a format port's stored code, 1080i/59.94 when none) at the other.
TEST_F(PnlGpiHLSetPage, TheSystemItemSendsItsPair)
{
    const struct {
        const char* port;
        const char* item;
        const char* button;
        const char* sent;  // "" nothing
    } cases[] = {
        {"0x01,0x1004,0x1003,0xF001", "16:9", "H Set", "4#0x01,0x1004,0x1003,0xF001"},
        {"0x01,0x1004,0x1003,0xF001", "16:9", "L Set", "4#0x01,0x1003,0x1004,0xF001"},
        {"0x01,0x1003,0x1004,0x100F", "4:3", "H Set", "4#0x01,0x1003,0x1004,0x100F"},
        {"0x01,0x1006,0x1005,0xF001", "Enable", "H Set", "4#0x01,0x1005,0x1006,0xF001"},
        {"0x01,0x1006,0x1005,0xF001", "Disable", "L Set", "4#0x01,0x1005,0x1006,0xF001"},
        {"0x01,0x1081,0x0000,0xF001", "1080i/50", "H Set", "4#0x01,0x1087,0x1088,0xF001"},
        {"0x01,0x1081,0x1093,0xF001", "1080i/50", "H Set", "4#0x01,0x1087,0x1093,0xF001"},
        {"0x01,0x1081,0x1093,0xF001", "720P/50", "L Set", "4#0x01,0x1081,0x1082,0xF001"},
    };
    for (const auto& c : cases) {
        open(GPIINPUT_HL_PAGE, 4, c.port);
        ASSERT_FALSE(grey(49)) << c.port;
        choose(c.item);
        Net_TestReset();
        press(c.button);
        EXPECT_EQ(putsUnder(kIn), Lines{c.sent}) << c.port << " " << c.item << " " << c.button;
    }
}

TEST_F(PnlGpiHLSetPage, NamesShowTheStoredCodesRedWhenEqual)
{
    open(GPIINPUT_HL_PAGE, 2, "0x01,0x1088,0x1088,0xF001");
    EXPECT_EQ(cell(1, 0, 0), "2");
    EXPECT_EQ(cell(1, 1, 0), "System Format");
    EXPECT_EQ(cell(2, 0, 0), "H");
    EXPECT_EQ(cell(3, 0, 0), "L");
    EXPECT_EQ(cell(2, 1, 0), "1080i/59.94");
    EXPECT_EQ(cell(3, 1, 0), "1080i/59.94");
    EXPECT_EQ(cellStatus(2, 1, 0), LST_RED);
    EXPECT_EQ(cellStatus(3, 1, 0), LST_RED);
    port(2, "0x01,0x1088,0x1087,0xF001");
    EXPECT_EQ(cell(3, 1, 0), "1080i/50");
    EXPECT_EQ(cellStatus(2, 1, 0), LST_NORMAL);
    // Another port's tally leaves the page as it was.
    port(3, "0x01,0x1003,0x1004,0xF001");
    EXPECT_EQ(cell(1, 1, 0), "System Format");
}

TEST_F(PnlGpiHLSetPage, TheFormatItemsFollowTheSwitcherType)
{
    SYS_TargetSwrType = 512;
    open(GPIINPUT_HL_PAGE, 1, "0x01,0x1087,0x1088,0xF001");
    EXPECT_EQ(items(), (Lines{"720P/50", "720P/59.94", "1080i/50", "1080i/59.94", "1080PsF/23.976", "1080P/50",
                              "1080P/59.94"}));
    EXPECT_EQ(knobMax(1), 7);
    SYS_TargetSwrType = 64;
    open(GPIINPUT_HL_PAGE, 1, "0x01,0x1087,0x1088,0xF001");
    const Lines l = items();
    EXPECT_EQ(l.size(), 14u);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Frame Delay"), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), "1080PsF/30"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "720P/60"), 0);
}

// A port of another kind, or one the GPI Input page does not name, offers nothing.
TEST_F(PnlGpiHLSetPage, APortWithoutLevelItemsOffersNothing)
{
    open(GPIINPUT_HL_PAGE, 1, "0x02,0x0001,0x0000,0x0210");
    EXPECT_EQ(LS_GetNData(4), 0);
    EXPECT_TRUE(grey(49));
    EXPECT_TRUE(grey(50));
    // The edited port turning into a level port fills the page, and back empties it.
    port(1, "0x01,0x1006,0x1005,0xF001");
    EXPECT_EQ(items(), (Lines{"Disable", "Enable"}));
    EXPECT_FALSE(grey(50));
    port(1, "0x03,0x0009,0x0000,0x0000");
    EXPECT_EQ(LS_GetNData(4), 0);
    EXPECT_TRUE(grey(49));
    Net_TestReset();
    press("H Set");
    EXPECT_EQ(lines(), Lines{});

    for (PageId page : {GPIINPUT_HL_PAGE, GPIINPUT_HL_PAGE_128}) {
        enter(GPIINPUT_PAGE);
        snprintf(PnlGpiIn[0].port, sizeof PnlGpiIn[0].port, "9");
        PnlGpiIn[0].action = GPI_ACT_ASPECT;
        enter(page);
        EXPECT_EQ(lines(), Lines{}) << page;
        port(1, "0x01,0x1003,0x1004,0xF001");
        fc(1, 1, "0x1087,0x1088");
        press("H Set");
        EXPECT_EQ(LS_GetNData(4), 0) << page;
        EXPECT_EQ(lines(), Lines{}) << page;
    }
}

TEST_F(PnlGpiHLSetPage, TheConverterPagesSubscribeAndShowTheirGroups)
{
    Net_TestReset();
    open(GPIINPUT_HL_PAGE_128, 3, "0x01,0x1087,0x1088,0xF001");
    const Lines l = EngSetupTest_Lines();
    Lines adds;
    for (const std::string& x : l)
        if (x.rfind("add Engineering Setup@", 0) == 0)
            adds.push_back(x.substr(4));
    ASSERT_EQ(adds.size(), 17u);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(adds[2 * (n - 1)], kFc + "FC1@" + std::to_string(n));
        EXPECT_EQ(adds[2 * (n - 1) + 1], kFc + "FC2@" + std::to_string(n));
    }
    EXPECT_EQ(adds[16], kIn + "3");
    EXPECT_EQ(cell(2, 0, 2), "FC Input9-16");
    // Neither code: both unset and red; the high alone: the low unset without red.
    for (int l2 : {2, 3})
        for (int row : {1, 2}) {
            EXPECT_EQ(cell(l2, 1, row), " ----- ");
            EXPECT_EQ(cellStatus(l2, 1, row), LST_RED);
        }
    fc(1, 3, "0x1087,0x0000");
    EXPECT_EQ(cell(2, 1, 1), "1080i/50");
    EXPECT_EQ(cell(3, 1, 1), " ----- ");
    EXPECT_EQ(cellStatus(3, 1, 1), LST_NORMAL);
    fc(2, 3, "0x108A,0x108A");
    EXPECT_EQ(cell(3, 1, 2), "1080PsF/23.976");
    EXPECT_EQ(cellStatus(2, 1, 2), LST_RED);
    // Tallies of other ports, groups, or that do not read change nothing shown.
    for (const char* bad : {"FC1@4", "FC3@3", "FC0@3", "FC1@9", "FC1@0"})
        tally((kFc + bad).c_str(), "0x1081,0x1081");
    fc(1, 3, "0x1081");
    fc(1, 3, "0xZZ,0x1081");
    EXPECT_EQ(cell(2, 1, 1), "1080i/50");
    EXPECT_EQ(cell(3, 1, 1), " ----- ");
    // Leaving sends the port's and the converters' removes.
    Net_TestReset();
    CreatePage(GPIINPUT_PAGE);
    const Lines r = EngSetupTest_Lines();
    EXPECT_NE(std::find(r.begin(), r.end(), "remove " + kIn + "3"), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "remove " + kFc + "FC2@8"), r.end());
}

// A converter's H Set or L Set sends its pair, 480i/59.94 for the code not stored.
TEST_F(PnlGpiHLSetPage, AConverterSetSendsItsGroupsPair)
{
    open(GPIINPUT_HL_PAGE_128, 5, "0x01,0x1087,0x1088,0xF001");
    choose("1080i/50");
    Net_TestReset();
    press("FC1@H Set");
    EXPECT_EQ(putsUnder(kFc), Lines{"FC1@5#0x1087,0x1080"});
    choose("720P/50");
    press("FC2@L Set");
    EXPECT_EQ(putsUnder(kFc), Lines{"FC2@5#0x1080,0x1082"});
    press("FC1@L Set");
    EXPECT_EQ(putsUnder(kFc), Lines{"FC1@5#0x1087,0x1082"});
    // The system item of these pages sends the port as on the plain page.
    press("H Set");
    EXPECT_EQ(putsUnder(kIn), Lines{"5#0x01,0x1082,0x1088,0xF001"});
}

// With the second converter board on a type that has it, Frame Delay is set on FC2 only, as
// the system code near it.
TEST_F(PnlGpiHLSetPage, FrameDelayGoesToTheSecondConverter)
{
    GL_FCBoard[1] = 1;
    SYS_RefSwrType = 64;
    open(GPIINPUT_HL_PAGE_128, 1, "0x01,0x1087,0x1081,0xF001");
    ASSERT_EQ(items().back(), "Frame Delay");
    choose("Frame Delay");
    for (int id : {49, 50, 51, 52})
        EXPECT_TRUE(grey(id)) << id;
    EXPECT_FALSE(grey(53));
    EXPECT_TRUE(grey(54));
    Net_TestReset();
    press("FC2@H Set");
    const Lines l = lines();
    EXPECT_NE(std::find(l.begin(), l.end(), "put " + kFc + "FC2@1#0x1087,0x1080"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format"),
              l.end());
    choose("576i/50");
    for (int id : {49, 50, 51, 52, 53, 54})
        EXPECT_FALSE(grey(id)) << id;
    // Without the board nothing delays.
    GL_FCBoard[1] = 0;
    open(GPIINPUT_HL_PAGE_128, 1, "0x01,0x1087,0x1081,0xF001");
    const Lines offered = items();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Frame Delay"), 0);
}

TEST_F(PnlGpiHLSetPage, TheSmallConverterPageHasNoSecondGroup)
{
    SYS_TargetSwrType = 256;
    open(GPIINPUT_HL_PAGE_256, 2, "0x01,0x1087,0x1088,0xF001");
    EXPECT_EQ(LS_GetNData(2), 2);
    EXPECT_EQ(LS_GetNData(3), 2);
    EXPECT_EQ(BT_GetVisible(53), -1);
    EXPECT_EQ(BT_GetVisible(54), -1);
    EXPECT_FALSE(grey(52));
    Net_TestReset();
    press("FC2@H Set");
    EXPECT_EQ(putsUnder(kFc), Lines{});
}

// The three variants share one set-up menu entry: locked, each keeps its Set buttons grey, also
// after a tally of its port and an item chosen, and a Set that reaches it sends nothing.
TEST_F(PnlGpiHLSetPage, SetupLockGreysAndSilencesTheSetButtonsOfEveryVariant)
{
    const struct {
        PageId page;
        int type;
        int last;  // the last Set button
    } cases[] = {
        {GPIINPUT_HL_PAGE, 64, 50},
        {GPIINPUT_HL_PAGE_128, 64, 54},
        {GPIINPUT_HL_PAGE_256, 256, 52},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        EngSetupTest_LockPage(GPIINPUT_HL_PAGE);
        open(c.page, 1, "0x01,0x1087,0x1088,0xF001");
        ASSERT_EQ(GL_NowPage, c.page);
        ASSERT_TRUE(EngSetup_Locked()) << std::hex << c.page;
        port(1, "0x01,0x1087,0x1081,0xF001");
        fc(1, 1, "0x1087,0x1081");
        choose("720P/50");
        expectLockedSets(c.page, c.last, kHL);
    }
}

// The three pages drawn whole, checked by eye.
TEST_F(PnlGpiHLSetPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    const struct {
        PageId page;
        int type;
        const char* port;
        const char* ref;
    } cases[] = {
        {GPIINPUT_HL_PAGE, 64, "0x01,0x1004,0x1003,0xF001", "gpiinput_hlset.png"},
        {GPIINPUT_HL_PAGE_128, 64, "0x01,0x1087,0x1088,0xF001", "gpiinput_hlset_fc.png"},
        {GPIINPUT_HL_PAGE_256, 256, "0x01,0x1088,0x1088,0xF001", "gpiinput_hlset_fc_e.png"},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        open(c.page, 1, c.port);
        fc(1, 1, "0x1087,0x1081");
        fc(2, 1, "0x1093,0x0000");
        h_.pass(5);
        const std::string ref = std::string("gui/pages/pnlsetup/data/") + c.ref;
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, "KW4_GPIHL_WRITE_REFERENCE"), 0) << ref;
    }
}

}  // namespace
