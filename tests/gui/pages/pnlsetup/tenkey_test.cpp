// 10 Key Region Assign: the lines of entering each layout, assignment tallies (and the bad
// ones), Set, Clear and Default, the MASTER rule of layout 2, All Select mode with its flash
// counted by ticks, hit tests on the rectangle edges, the setup lock and each layout drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pnlsetup/tenkey.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_TENKEY_WRITE_REFERENCE";
const std::string kPath = "Engineering Setup@Panel@Config@10 Key Region Assign";
const char kLocal[] = "LOCAL@Engineering Setup@Panel@Config@10 Key Region Assign@";
using Strings = std::vector<std::string>;

class TenKeyPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_PnlTenKey; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        deep_.reset(new shot::BoardDepthScreen);
        keep(SYS_RefPnlType, SYS_PnlMFFP, SYS_TargetSwrType, SetupLock);
        TenKey_Reset();
        memset(BtnNo, 0, sizeof BtnNo);
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
        deep_.reset();
        GL_ScreenSaver_Now = 0;
        TenKey_Reset();
        memset(BtnNo, 0, sizeof BtnNo);
        GL_WBT_Mode = 0;
    }
    // 0 the 9444 panel, 1 a 3444 panel, 2 a 9444E panel (area 1: Memory Recall).
    void open(int layout, int area = 0)
    {
        SYS_RefPnlType = layout == 1 ? 8 : 0;
        SYS_PnlMFFP = layout == 2 ? 1 : 0;
        TenKey_WorkPadSel = area;
        enter(0x73210007);
    }
    static void assign(int n, const char* value) { tally((kPath + "@Set@" + std::to_string(n)).c_str(), value); }
    static void local(const std::string& what, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)(kLocal + what).c_str(), (MsgArg)value, 0, 0);
    }
    static void allSelectButton() { SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@All Select", (MsgArg) "*", 0, 0); }
    static Strings lines(const std::string& marker = "10 Key Region Assign") { return queued(marker); }
    void touchButton(int i)
    {
        const BtnRect& r = RegBtn_LayoutRects(TenKey_WorkPadSel)[i];
        touch(r.x1 + 5, r.y1 + 5);
    }
    // Passes of 20 ms each.
    void ticks(int n) { h_.pass(n, 20); }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(TenKeyPage, EachLayoutNamesItselfAndReadsItsButtons)
{
    const struct {
        int layout, area;
        const char* wbt;
        int first, count;
    } cases[] = {
        {0, 0, "false", 1, 22},
        {1, 0, "true", 1, 12},
        {2, 0, "9444ERegSel", 1, 7},
        {2, 1, "9444EMemRcl", 8, 15},
    };
    for (const auto& c : cases) {
        open(c.layout, c.area);
        Strings want = {"put " + kPath + "@Wbt#" + c.wbt};
        for (int n = c.first; n < c.first + c.count; ++n)
            want.push_back("read " + kPath + "@Set@" + std::to_string(n));
        Strings got = lines(kPath + "@");
        got.resize(want.size());
        EXPECT_EQ(got, want) << c.wbt;
        EXPECT_EQ(GL_WBT_Mode, c.layout);
        EXPECT_EQ(BT_GetVisible(53), c.layout == 2 ? BTE_ENABLED : BTE_CUTOFF) << c.wbt;
        // Leaving names the layout again and sends nothing else.
        Net_TestReset();
        CreatePage(0x00110000);
        EXPECT_EQ(lines(kPath), Strings{"put " + kPath + "@Wbt#" + c.wbt}) << c.wbt;
    }
}

// The panel model decides before the work pad: a WBT panel gets layout 1 with the work pad too.
TEST_F(TenKeyPage, ThePanelModelComesBeforeTheWorkPad)
{
    const struct {
        int type, workpad, layout;
    } cases[] = {
        {8, 1, 1}, {4, 1, 1}, {32, 1, 1}, {16, 0, 1}, {1, 1, 2}, {64, 1, 2}, {1, 0, 0}, {64, 0, 0},
    };
    for (const auto& c : cases) {
        SYS_RefPnlType = c.type;
        SYS_PnlMFFP = c.workpad;
        EXPECT_EQ(system_type_cheak_10key(), c.layout) << c.type << " " << c.workpad;
    }
    // Entered on a type 8 panel with the work pad: the WBT layout, without the work pad buttons.
    SYS_RefPnlType = 8;
    SYS_PnlMFFP = 1;
    TenKey_WorkPadSel = 0;
    enter(0x73210007);
    EXPECT_EQ(GL_WBT_Mode, 1);
    EXPECT_EQ(BT_GetVisible(53), BTE_CUTOFF);
    EXPECT_EQ(lines(kPath + "@Wbt").front(), "put " + kPath + "@Wbt#true");
}

TEST_F(TenKeyPage, AssignmentTalliesCaptionTheButtonAndBadOnesChangeNothing)
{
    open(0);
    assign(3, "M/E1,USER2,No Assign,No Assign");
    EXPECT_STREQ(BtnNo[2].short_name[0], "M/E\n  1");
    EXPECT_EQ(BtnNo[2].count, 2);
    EXPECT_EQ(BtnNo[2].code[1], 5);
    touchButton(2);
    ticks(2);
    EXPECT_EQ(BtnNoSet, 2);
    const char* want[4] = {"M/E1", "USER2", "No Assign", "No Assign"};
    for (int j = 0; j < 4; ++j)
        EXPECT_STREQ(LS_GetData(1, 1, j), want[j]) << j;
    EXPECT_STREQ(LS_GetData(1, 0, 3), "4");

    const struct {
        int n;
        const char* value;
        const char* first;  // button 3's first slot afterwards
        int count;
    } cases[] = {
        {3, "M/E1,USER2,No Assign", "M/E1", 2},                   // three fields
        {3, "P/P,P/P,P/P,P/P,P/P", "M/E1", 2},                    // five fields
        {23, "P/P,No Assign,No Assign,No Assign", "M/E1", 2},     // no such button
        {0, "P/P,No Assign,No Assign,No Assign", "M/E1", 2},
        {3, "M/E9,GPI,No Assign,No Assign", "M/E1", 1},           // the unknown name keeps slot 1
        {3, ",GPI,No Assign,No Assign", "M/E1", 1},               // so does an empty one
        {3, "MASTER,No Assign,No Assign,No Assign", "MASTER", 1}, // known in layout 0 (code 128)
    };
    for (const auto& c : cases) {
        assign(c.n, c.value);
        EXPECT_STREQ(BtnNo[2].name[0], c.first) << c.value;
        EXPECT_EQ(BtnNo[2].count, c.count) << c.value;
    }
    // Mixed with an unknown name, a slot holding a code above 108 is emptied.
    assign(3, "M/E9,No Assign,No Assign,No Assign");
    EXPECT_STREQ(BtnNo[2].name[0], "No Assign");
    EXPECT_EQ(BtnNo[2].code[0], 255);
    // Button 23 does not exist in layout 1 either, nor button 13.
    open(1);
    assign(12, "P/P,No Assign,No Assign,No Assign");
    EXPECT_EQ(BtnNo[11].code[0], 0);
    for (int n : {13, 23}) {
        memset(&BtnNo[n - 1], 0, sizeof BtnNo[0]);
        assign(n, "P/P,No Assign,No Assign,No Assign");
        EXPECT_EQ(BtnNo[n - 1].count, 0) << n;
        EXPECT_EQ(BtnNo[n - 1].code[0], 0) << n;  // untouched (zeroed above)
    }
    // "MASTER" is not a region of layout 1.
    assign(2, "MASTER,No Assign,No Assign,No Assign");
    EXPECT_STREQ(BtnNo[1].name[0], "No Assign");
    // While the screen saver runs the tallies are ignored.
    GL_ScreenSaver_Now = 1;
    assign(1, "GPI,No Assign,No Assign,No Assign");
    EXPECT_STRNE(BtnNo[0].name[0], "GPI");
}

TEST_F(TenKeyPage, SetAndClearSendTheWholeButtonAndDefaultBothLines)
{
    open(0);
    assign(1, "M/E1,USER2,No Assign,No Assign");
    ticks(1);
    // Slot 2 (knob 1 = 2), region 3 of the list ("M/E2").
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    SendMessage(LMSG_LISTSEL, 2, 2, 0, 0);
    Net_TestReset();
    local("Set");
    local("Clear");
    local("Default");
    EXPECT_EQ(lines(kPath), (Strings{"put " + kPath + "@Set@1#M/E1,M/E2,No Assign,No Assign",
                                     "put " + kPath + "@Set@1#M/E1,No Assign,No Assign,No Assign",
                                     "put " + kPath + "@Default#true", "put " + kPath + "@Default Recall#true"}));
    // A touch moves the target only on the next tick.
    touchButton(4);
    Net_TestReset();
    local("Set");
    EXPECT_EQ(lines("@Set@"), Strings{"put " + kPath + "@Set@1#M/E1,M/E2,No Assign,No Assign"});
    ticks(1);
    EXPECT_EQ(BtnNoSet, 4);
    EXPECT_EQ(BtnRegionAssignSel, 0);  // the selection starts at slot 1 again
}

TEST_F(TenKeyPage, FxuThreeAndFourLeaveTheListOnSwitcherType256)
{
    SYS_TargetSwrType = 256;
    open(0);
    EXPECT_EQ(LS_GetNData(2), 38);
    EXPECT_EQ(RegBtn_Knob_Max, 38);
    EXPECT_STREQ(LS_GetData(2, 1, 18), "FXU5");
    open(2);
    EXPECT_EQ(RegBtn_Knob_Max, 39);
    EXPECT_STREQ(LS_GetData(2, 1, 38), "MASTER");
}

TEST_F(TenKeyPage, MasterStandsOnlyInTheFirstSlotOfLayoutTwo)
{
    open(2);
    EXPECT_STREQ(TenKey_BtnAssign[40].name, "MASTER");
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    SendMessage(LMSG_KNOBVAR, 2, 41, 0, 0);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    SendMessage(LMSG_KNOBVAR, 1, 1, 0, 0);
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    Net_TestReset();
    local("Set");
    EXPECT_EQ(lines("@Set@"), Strings{"put " + kPath + "@Set@1#MASTER,No Assign,No Assign,No Assign"});
    // A button whose first slot is MASTER takes nothing in its other slots.
    assign(1, "MASTER,No Assign,No Assign,No Assign");
    SendMessage(LMSG_KNOBVAR, 2, 1, 0, 0);
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    // Memory Recall: the first button is daemon number 8.
    local("WorkPadSel", "Memory Recall");
    EXPECT_EQ(TenKey_WorkPadSel, 1);
    ticks(2);
    SendMessage(LMSG_KNOBVAR, 1, 1, 0, 0);
    Net_TestReset();
    local("Set");
    EXPECT_EQ(lines("@Set@"), Strings{"put " + kPath + "@Set@8#M/E1,No Assign,No Assign,No Assign"});
}

TEST_F(TenKeyPage, HitsCountTheLeftAndTopEdgesOnly)
{
    open(0);
    const struct {
        int x, y, hit;
    } cases[] = {
        {112, 167, 0}, {157, 212, 0}, {158, 167, -1}, {111, 167, -1}, {112, 213, -1}, {170, 167, 1},
        {199, 94, 22}, {244, 139, 22},  // the All Select area
        {389, 431, 19}, {390, 431, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TenKey_HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    open(2, 1);  // Memory Recall has no All Select area
    EXPECT_EQ(TenKey_HitTest(112, 94), -1);
    EXPECT_EQ(TenKey_HitTest(110, 196), 3);
    EXPECT_EQ(TenKey_HitTest(357, 423), 14);
}

TEST_F(TenKeyPage, AllSelectSubscribesMarksAndFlashesByTicks)
{
    open(0);
    assign(1, "M/E1 SUB,No Assign,No Assign,No Assign");
    assign(2, "M/E1,M/E1 SUB,No Assign,No Assign");
    assign(3, "GPI,No Assign,No Assign,No Assign");
    ticks(1);
    Net_TestReset();
    touch(200, 100);  // the All Select area
    ticks(1);
    EXPECT_EQ(RegAllSelect, 1);
    Strings adds = lines("add " + kPath + "@Select@");
    ASSERT_EQ(adds.size(), 40u);
    EXPECT_EQ(adds[0], "add " + kPath + "@Select@1");
    EXPECT_EQ(adds[39], "add " + kPath + "@Select@69");
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(50), BTE_DISABLED);

    tally((kPath + "@Select@13").c_str(), "true");
    EXPECT_EQ(BtnNo[0].mark, 1);
    EXPECT_EQ(BtnNo[1].mark, 1);
    EXPECT_EQ(BtnNo[2].mark, 0);
    tally((kPath + "@Select@1").c_str(), "true");
    tally((kPath + "@Select@13").c_str(), "false");
    EXPECT_EQ(BtnNo[0].mark, 0);
    EXPECT_EQ(BtnNo[1].mark, 1);  // M/E1 is still selected
    tally((kPath + "@Select@130").c_str(), "true");  // above the highest code: ignored

    // A press on a marked button deselects its four slots; the flash ends 150 ms later.
    Net_TestReset();
    touchButton(1);
    ticks(1);
    EXPECT_EQ(lines("put " + kPath + "@Select@"),
              (Strings{"put " + kPath + "@Select@1#false", "put " + kPath + "@Select@13#false",
                       "put " + kPath + "@Select@255#false", "put " + kPath + "@Select@255#false"}));
    EXPECT_GT(Allsel_pushed, 0);
    ticks(10);
    EXPECT_EQ(Allsel_pushed, 0);
    EXPECT_EQ(Allsel_redraw, 0);
    // A tally in All Select mode subscribes the button's regions.
    Net_TestReset();
    assign(4, "DEV1,FXU2,No Assign,No Assign");
    EXPECT_EQ(lines("add "), (Strings{"add " + kPath + "@Select@96", "add " + kPath + "@Select@33"}));
    // The All Select area again: off once its flash is over, with the removes.
    Net_TestReset();
    touch(200, 100);
    ticks(1);
    EXPECT_EQ(RegAllSelect, 1);
    ticks(10);
    EXPECT_EQ(RegAllSelect, 0);
    EXPECT_EQ(lines("remove " + kPath + "@Select@").size(), 40u);
    EXPECT_EQ(BtnNo[1].mark, 0);
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    // Selection tallies outside All Select mode change nothing.
    tally((kPath + "@Select@1").c_str(), "true");
    EXPECT_EQ(BtnNo[1].mark, 0);
}

TEST_F(TenKeyPage, TheSetupLockIgnoresTouchesAndGreysTheEditingButtons)
{
    for (int k = 0; k < SetupMenu_Max; ++k)
        SetupMenu[k].locked = 1;
    SetupLock.enabled = 1;
    open(2);
    for (int id : {49, 50, 51, 52, 53, 54})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    touchButton(3);
    ticks(2);
    EXPECT_EQ(BtnNoSet, 0);
    // List and knob still move.
    SendMessage(LMSG_KNOBVAR, 2, 5, 0, 0);
    EXPECT_EQ(BtnAssignSelect, 4);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
}

TEST_F(TenKeyPage, EachLayoutDrawnWhole)
{
    const struct {
        const char* name;
        int layout, area;
        bool allSelect;
    } shots[] = {
        {"tenkey_9444", 0, 0, false},   {"tenkey_3444", 1, 0, false},   {"tenkey_9444e_regsel", 2, 0, false},
        {"tenkey_9444e_memrcl", 2, 1, false}, {"tenkey_allselect", 0, 0, true},
    };
    for (const auto& s : shots) {
        memset(BtnNo, 0, sizeof BtnNo);
        open(s.layout, s.area);
        const int first = s.area ? 8 : 1;
        assign(first, "M/E1,USER2,No Assign,No Assign");
        assign(first + 1, "P/P SUB,No Assign,No Assign,No Assign");
        assign(first + 2, s.layout == 2 ? "MASTER,No Assign,No Assign,No Assign" : "DEV10,FXU3,GPI,RTR");
        assign(first + 5, "No Assign,MACRO,No Assign,No Assign");
        ticks(1);
        touchButton(1);
        ticks(2);
        if (s.allSelect) {
            touch(200, 100);
            ticks(10);
            tally((kPath + "@Select@12").c_str(), "true");
            ticks(1);
        }
        const std::string ref = std::string("gui/pages/pnlsetup/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
}

}  // namespace
