// Effects-unit wipe pattern selector: layouts, the group table, tallies that follow the
// pattern into view, scrolling and the wheel, touches, register and mode patterns, the
// grey-out with its knob column, and the look.
#include "widgets/dw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/graphics.h"
#include "draw/scrollbar.h"
#include "psel_fixture.h"
#include "support/screenshot.h"
#include "widgets/rows.h"

using namespace wfix;
using namespace pfix;

namespace {


KnobDef nb_blank[] = {NB_END};

constexpr PageId k1ch = 0x11610000, k2ch = 0x11620000, k3ch = 0x11630000, kSub2ch = 0x15620000,
                 kKey1 = 0x11160104, kKey3 = 0x11360104, kOther = 0x32410000, kPlain = 0x32420000;
const char* const kPath = "M/E-1@FXU Wipe@Pattern Select@Pattern";
const char* const kSubPath = "M/E-1 SUB@FXU Wipe@Pattern Select@Pattern";

std::vector<int> g_registerMessages;

int registerProc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    if (type == LMSG_REGISTER)
        g_registerMessages.push_back((int)ax);
    return 0;
}
ProcDef pc_register = {registerProc, nullptr};

PageRecord dwPage(PageId id, std::initializer_list<const char*> names, FxuWipeDef* def)
{
    return selectorPage(id, names, OBJ_DW, def, 0, &pc_register);
}

class FxuWipeSelectorTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({dwPage(k1ch, {"M/E-1", "FXU Wipe", "1ch"}, &dw_me_fxuwipe_1ch),
                 dwPage(k2ch, {"M/E-1", "FXU Wipe", "2ch"}, &dw_me_fxuwipe_2ch),
                 dwPage(k3ch, {"M/E-1", "FXU Wipe", "3ch"}, &dw_me_fxuwipe_3ch),
                 dwPage(kSub2ch, {"M/E-1", "FXU Wipe", "2ch"}, &dw_me_fxuwipe_2ch),
                 dwPage(kKey1, {"M/E-1", "Key1", "Transition", "FXU Wipe Adjust", "1ch Pattern Select"},
                        &dw_me_key_trans_fxuwipeadj_1ch_e),
                 dwPage(kKey3, {"M/E-1", "Key3", "Transition", "FXU Wipe Adjust", "1ch Pattern Select"},
                        &dw_me_key_trans_fxuwipeadj_1ch_e),
                 {kOther, {"Misc"}, {{OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0},
                 {kPlain, {"Misc"}, {{OBJ_PC, &pc_register, 0}, {0, nullptr, 0}}, 0}});
        SYS_RefSwrType = 0x40;
        // The shown group outlives a page; each test starts on the first.
        DW_State.Group = 0;
        g_registerMessages.clear();
    }
    // Puts the selector sent.
    static std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        for (auto& l : queued("Pattern Select@Pattern#"))
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    static std::string put(const char* path, int n) { return std::string("put ") + path + "#" + std::to_string(n); }
    static int shownAt(int i)
    {
        const FxuWipePlace& p = FxuWipe.place[DW_State.Group];
        const int idx = DW_State.Topline + i;
        return idx < p.count ? p.list[idx].pattern : 0;
    }
    void touchPlace(int i)
    {
        touch(DW_PlaceX(i) + 35, DW_PlaceY(i) + 30);
        SendMessage(MSG_UP, 0, 0, 0, 0);
    }
    static void touchGroup(int i) { touch(DW_GroupX(i) + 40, DW_GroupY(i) + 20); }
    static void bar(int kind, int value, int index = 0) { SendMessage(LMSG_SBSEL, kind, index, value, 0); }
    // The number of place i in grey, or in white.
    static bool numberIn(int i, uint32_t colour)
    {
        const int x = DW_PlaceX(i), y = DW_PlaceY(i);
        return count(rgb(colour), x + 15, y + 53, x + 69, y + 69) > 0;
    }

    ConfigGuard guard_;
};

TEST_F(FxuWipeSelectorTest, CreationSubscribesOpensTheBarAndTheTeardownRemovesOnce)
{
    enter(k2ch);
    EXPECT_EQ(queued("Pattern Select@Pattern"), (std::vector<std::string>{std::string("add ") + kPath}));
    EXPECT_STREQ(FxuWipe.path, kPath);
    EXPECT_EQ(DW_State.Select, -1);
    EXPECT_EQ(DW_State.Topline, 0);
    ASSERT_TRUE(SB[0].active);
    EXPECT_EQ(SB[0].x, 620);
    EXPECT_EQ(SB[0].y, 80);
    EXPECT_EQ(SB[0].height, 322);
    // Group places by the definition's codes; 0 and codes no group has stay empty.
    EXPECT_EQ(FxuWipe.place[0].code, 0x8111);
    EXPECT_STREQ(FxuWipe.place[1].caption, "P in P");
    EXPECT_EQ(FxuWipe.place[2].code, -1);
    EXPECT_EQ(FxuWipe.place[7].count, 9);  // Frame I/O with its empty place
    EXPECT_EQ(FxuWipe.place[11].count, 99);
    Net_TestReset();
    CreatePage(kOther);
    EXPECT_EQ(queued("Pattern Select@Pattern"), (std::vector<std::string>{std::string("remove ") + kPath}));
    EXPECT_FALSE(SB[0].active);
    Net_TestReset();
    EXPECT_EQ(DW_Create(nullptr, 0), -1);
    EXPECT_TRUE(queued("Pattern Select@Pattern").empty());
    // A definition of unknown codes gives empty places.
    FxuWipeDef odd = {"Odd@Pattern", {0x9999, -4, 0x8124}};
    EXPECT_EQ(DW_Create(&odd, 0), 0);
    EXPECT_EQ(FxuWipe.place[0].code, -1);
    EXPECT_EQ(FxuWipe.place[1].code, -1);
    EXPECT_EQ(FxuWipe.place[2].code, 0x8124);
    DW_Create(nullptr, 0);
}

TEST_F(FxuWipeSelectorTest, GroupTableIsSound)
{
    int n = 0;
    for (; FxuWipeGrp[n].code > 0; ++n) {
        SCOPED_TRACE(FxuWipeGrp[n].code);
        ASSERT_NE(FxuWipeGrp[n].caption, nullptr);
        ASSERT_NE(FxuWipeGrp[n].list, nullptr);
        for (int k = 0; k < n; ++k)
            EXPECT_NE(FxuWipeGrp[k].code, FxuWipeGrp[n].code);
        int len = 0;
        while (FxuWipeGrp[n].list[len].pattern != -1 && len < 200)
            ++len;
        EXPECT_GT(len, 0);
        EXPECT_LT(len, 200);
    }
    EXPECT_EQ(n, DW_GROUP_TABLE);
    // Only the two- and three-channel frame and brick patterns carry knobs.
    for (int g = 0; g < n; ++g)
        for (const FxuWipePattern* p = FxuWipeGrp[g].list; p->pattern != -1; ++p) {
            const int v = p->pattern;
            const bool knobs = (v >= 2851 && v <= 2854) || (v >= 2861 && v <= 2864) ||
                               (v >= 2801 && v <= 2804) || (v >= 2811 && v <= 2814) || v == 3601;
            EXPECT_EQ(p->knobs != nullptr, knobs) << v;
        }
}

TEST_F(FxuWipeSelectorTest, LayoutFollowsSwitcherTypeAndTable)
{
    struct Case {
        int type;
        PageId page;
        FxuWipeDef* def;
        int groups, rows, top, height;
    } cases[] = {
        {0x40, k1ch, &dw_me_fxuwipe_1ch, 18, 3, 355, 246},
        {0x400, k1ch, &dw_me_key_trans_fxuwipeadj_1ch, 18, 3, 355, 246},
        {0x40, k1ch, &dw_me_fxuwipe_2ch, 12, 4, 410, 322},
        {0x100, k1ch, &dw_me_fxuwipe_1ch, 12, 4, 410, 322},
        {0x100, k1ch, &dw_me_fxuwipe_1ch_e, 18, 3, 355, 246},
        {0x100, k1ch, &dw_me_fxuwipe_1ch_e_pp, 18, 3, 355, 246},
        {0x40, k1ch, &dw_me_fxuwipe_1ch_e, 12, 4, 410, 322},
        {0x100, kKey1, &dw_me_key_trans_fxuwipeadj_1ch_e, 18, 3, 355, 246},
        {0x100, kKey1, &dw_me_key_trans_fxuwipeadj_1ch_e_pp, 18, 3, 355, 246},
        {0x100, kKey3, &dw_me_key_trans_fxuwipeadj_1ch_e, 12, 4, 410, 322},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type << " " << c.page);
        SYS_RefSwrType = 0x40;
        enter(c.page);
        SYS_RefSwrType = c.type;
        DW_State.Group = 15;
        ASSERT_EQ(DW_Create(c.def, 0), 0);
        EXPECT_EQ(DW_State.Group_num, c.groups);
        EXPECT_EQ(DW_State.V_num, c.rows);
        EXPECT_EQ(DW_State.Num_per_page, 5 * c.rows);
        EXPECT_EQ(DW_State.Group_top, c.top);
        EXPECT_EQ(SB[0].height, c.height);
        // A shown group beyond the new count goes back to the first.
        EXPECT_EQ(DW_State.Group, c.groups == 18 ? 15 : 0);
    }
}

TEST_F(FxuWipeSelectorTest, TwelveGroupLayoutHidesTheResizerGroups)
{
    enter(k1ch);
    SYS_RefSwrType = 0x100;
    DW_Create(&dw_me_fxuwipe_1ch, 0);
    h_.pass();
    ASSERT_EQ(DW_State.Group_num, 12);
    EXPECT_EQ(FxuWipe.place[12].code, 0x31);
    // Where group 12 would be, nothing is taken; its patterns are not looked for.
    touch(DW_GroupX(0) + 40, DW_State.Group_top + 2 * 55 + 20);
    EXPECT_EQ(DW_State.Group, 0);
    tally(kPath, "7005");
    EXPECT_EQ(DW_State.Group, 0);
    EXPECT_EQ(DW_State.Select, 7005);
}

TEST_F(FxuWipeSelectorTest, TallyFollowsThePatternIntoView)
{
    enter(k1ch);  // eighteen groups, three rows
    struct Case {
        const char* value;
        int select, group, topline;
    } cases[] = {
        {"1745", 1745, 8, 35},   // the 45th of 2D/3D Trans: its row is the last but one
        {"1702", 1702, 8, 0},    // not in view: its row first
        {"1706", 1706, 8, 0},    // in view: nothing moves
        {"1706", 1706, 8, 0},
        {"1020", 1020, 0, 15},   // Slide/Squeeze, 32 patterns: first rows up to 4 allowed
        {"7003", 7003, 12, 0},   // a resizer pattern
        {"1999", 1999, 11, 85},  // the last register: 99 patterns, first rows up to 17
        {"8000", 8000, 11, 85},  // in no group: nothing moves
        {"abc", 8000, 11, 85},
        {"", 8000, 11, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        tally(kPath, c.value);
        EXPECT_EQ(DW_State.Select, c.select);
        EXPECT_EQ(DW_State.Group, c.group);
        EXPECT_EQ(DW_State.Topline, c.topline);
        const FxuWipePlace& p = FxuWipe.place[DW_State.Group];
        EXPECT_EQ(SB[0].position, DW_State.Topline / 5);
        EXPECT_EQ(SB[0].visible, 3);
        EXPECT_EQ(SB[0].total, p.count / 5 + 1);
        h_.pass();
    }
    // A group of 45 ends with an empty row.
    tally(kPath, "1745");
    EXPECT_EQ(shownAt(9), 1745);
    EXPECT_EQ(shownAt(10), 0);
    EXPECT_EQ(shownAt(14), 0);
}

TEST_F(FxuWipeSelectorTest, TallySetsTheKnobsOfThePattern)
{
    enter(k2ch);
    NB_Create(nb_blank, "before");
    tally(kPath, "2852");
    EXPECT_EQ(NB_GetTitle(), std::string("2852"));
    EXPECT_STREQ(Knob[0].caption, "Delay");
    tally(kPath, "2863");
    EXPECT_STREQ(Knob[3].caption, "Delay");
    EXPECT_STREQ(Knob[2].caption, "Rot Z");
    tally(kPath, "2812");
    EXPECT_STREQ(Knob[0].caption, "Side V\nSize X");
    tally(kPath, "2101");
    EXPECT_EQ(NB_GetTitle(), std::string(""));
    EXPECT_LE(Knob[0].id, 0);
    // A pattern of no group leaves the column alone.
    NB_Create(nb_blank, "kept");
    tally(kPath, "5555");
    EXPECT_EQ(NB_GetTitle(), std::string("kept"));
    enter(k3ch);
    tally(kPath, "3601");
    EXPECT_STREQ(Knob[5].caption, "Side H\nSize X");
}

TEST_F(FxuWipeSelectorTest, ScrollBarAndWheelMoveTheRows)
{
    enter(k1ch);
    touchGroup(8);  // 45 patterns, rows 0 to 9, three shown
    struct Case {
        int kind, value, topline;
    } cases[] = {
        {0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 5, 15}, {2, 1, 20}, {2, 1, 25}, {2, 1, 30},
        {2, 1, 35}, {2, 1, 35}, {1, -1, 30}, {0, 9, 35}, {0, 99, 35}, {0, -7, 0}, {1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.value);
        bar(c.kind, c.value);
        EXPECT_EQ(DW_State.Topline, c.topline);
        EXPECT_EQ(SB[0].position, c.topline / 5);
    }
    bar(2, 1, 1);  // another bar's report
    EXPECT_EQ(DW_State.Topline, 0);

    // The wheel over the grid's right part or the bar lands on the arrows.
    const ScrollBarRecord s = SB[0];
    struct Wheel {
        int x, y, button, moved, toX, toY;
    } wheels[] = {
        {300, 200, 4, 1, s.up_x1, s.up_y1},  {300, 200, 5, 1, s.up_x1, s.dw_y2},
        {138, 80, 4, 1, s.up_x1, s.up_y1},   {137, 200, 4, 0, 137, 200},
        {s.dw_x2, s.y + s.height - 1, 5, 1, s.up_x1, s.dw_y2},
        {s.dw_x2 + 1, 200, 4, 0, s.dw_x2 + 1, 200}, {300, 79, 4, 0, 300, 79},
        {300, s.y + s.height, 4, 0, 300, s.y + s.height},
    };
    for (const Wheel& w : wheels) {
        SCOPED_TRACE(testing::Message() << w.x << "," << w.y);
        int16_t x = (int16_t)w.x, y = (int16_t)w.y;
        EXPECT_EQ(DW_ConvPosForWheel(&x, &y, w.button), w.moved);
        EXPECT_EQ(x, w.toX);
        EXPECT_EQ(y, w.toY);
    }
    // No selector: nothing is moved.
    CreatePage(kOther);
    int16_t x = 300, y = 200;
    EXPECT_EQ(DW_ConvPosForWheel(&x, &y, 4), 0);
}

TEST_F(FxuWipeSelectorTest, TouchesSendPatternsAndShowGroups)
{
    enter(k2ch);
    touchPlace(2);
    EXPECT_EQ(puts(), (std::vector<std::string>{put(kPath, 2003)}));
    EXPECT_EQ(DW_State.Select_pushed[2], PSEL_PRESS_MS);
    EXPECT_EQ(DW_State.Select, -1);  // only the tally lights
    h_.pass(20);
    EXPECT_EQ(DW_State.Select_pushed[2], 0);

    // Frame I/O: its empty place sends nothing; the edges of a place count.
    Net_TestReset();
    touchGroup(7);
    EXPECT_EQ(DW_State.Group, 7);
    touchPlace(4);
    EXPECT_TRUE(puts().empty());
    touch(DW_PlaceX(5) - 1, DW_PlaceY(5));
    touch(DW_PlaceX(6) + 68, DW_PlaceY(6) + 72);
    touch(DW_PlaceX(7) + 69, DW_PlaceY(7) + 30);  // just right of the place
    EXPECT_EQ(puts(), (std::vector<std::string>{put(kPath, 2861), put(kPath, 2862)}));
    // An empty group place shows an empty grid.
    touchGroup(2);
    EXPECT_EQ(DW_State.Group, 2);
    EXPECT_EQ(shownAt(0), 0);

    // A group touch brings the tallied pattern of that group into view.
    tally(kPath, "2640");
    EXPECT_EQ(DW_State.Group, 6);
    EXPECT_EQ(DW_State.Topline, 35);
    touchGroup(0);
    EXPECT_EQ(DW_State.Topline, 0);
    bar(2, 1);
    touchGroup(6);
    EXPECT_EQ(DW_State.Topline, 35);
    bar(0, 0);
    touchGroup(6);  // the same group: the pattern is brought back
    EXPECT_EQ(DW_State.Topline, 35);

    // Default Recall on: nothing is taken.
    Net_TestReset();
    BA_SetDefaultButton(1);
    touchGroup(0);
    touchPlace(0);
    EXPECT_EQ(DW_State.Group, 6);
    EXPECT_TRUE(puts().empty());
}

TEST_F(FxuWipeSelectorTest, RegisterPatternsNeedTheirRegister)
{
    shot::BoardDepthScreen deep;
    RegEff100[1][5] = {1, 0, "Iris", nullptr};  // register 106 of the second unit
    enter(k1ch);
    touchGroup(11);
    // While the selector is up the register list tells the page of each change.
    const char* list = "Effect@Effect@Attribute@List@FXU1";
    tally(list, "105,S,Slow Wipe,U,0,0");
    EXPECT_EQ(g_registerMessages, (std::vector<int>{1}));
    EXPECT_EQ(DW_State.Select_redraw, 1);
    h_.pass();
    // 1905 exists, 1906 only on the second unit, 1901 nowhere.
    EXPECT_TRUE(numberIn(4, 0xFFFFFF));
    EXPECT_TRUE(numberIn(5, PSEL_GREY));
    EXPECT_TRUE(numberIn(0, PSEL_GREY));
    EXPECT_FALSE(numberIn(0, 0xFFFFFF));
    touchPlace(0);
    touchPlace(5);
    touchPlace(4);
    EXPECT_EQ(puts(), (std::vector<std::string>{put(kPath, 1905)}));
    // The reference channel on the second unit reads its registers.
    Net_TestReset();
    SYS_FXUReference = 0x10;
    SendMessage(LMSG_FXUREFCHANGE, 0x10, 0, 0, 0);
    EXPECT_EQ(DW_State.Select_redraw, 1);
    h_.pass(20);
    EXPECT_TRUE(numberIn(5, 0xFFFFFF));
    touchPlace(4);
    touchPlace(5);
    EXPECT_EQ(puts(), (std::vector<std::string>{put(kPath, 1906)}));
    // Register changes redraw the user program groups only.
    SendMessage(LMSG_REGISTER, 1, 0, 0, 0);
    EXPECT_EQ(DW_State.Select_redraw, 1);
    h_.pass();
    touchGroup(0);
    h_.pass();
    SendMessage(LMSG_REGISTER, 1, 0, 0, 0);
    EXPECT_EQ(DW_State.Select_redraw, 0);
    // Taken down, it switches the notices off.
    enter(kPlain);
    g_registerMessages.clear();
    tally(list, "107,S,Other,U,0,0");
    EXPECT_TRUE(g_registerMessages.empty());
    EXPECT_EQ(Register_Exist_Eff100(0, 6), 1);
}

TEST_F(FxuWipeSelectorTest, ThreeGPatternsAreRefusedIn3DMode)
{
    shot::BoardDepthScreen deep;
    enter(k3ch);
    const int x = DW_PlaceX(0), y = DW_PlaceY(0);
    EXPECT_TRUE(numberIn(0, 0xFFFFFF));
    const int live = brightness(x + 5, y + 4, x + 66, y + 50);
    SYS_3DMode = 1;
    enter(k3ch);
    EXPECT_TRUE(numberIn(0, PSEL_GREY));
    EXPECT_LT(brightness(x + 5, y + 4, x + 66, y + 50), live / 2);
    touchPlace(0);
    EXPECT_TRUE(puts().empty());
    SYS_3DMode = 0;
    touchPlace(0);
    EXPECT_EQ(puts(), (std::vector<std::string>{put(kPath, 3601)}));
}

TEST_F(FxuWipeSelectorTest, SubPageWithoutSubEnableIsGreyedAndGivesTheKnobsBack)
{
    assignME1(1);
    SYS_DWSubEnable = 0;
    enter(kSub2ch);
    ASSERT_STREQ(FxuWipe.path, kSubPath);
    touchPlace(0);
    EXPECT_TRUE(puts().empty());
    // The tallied pattern's knobs go while greyed out, once.
    tally(kSubPath, "2852");
    EXPECT_EQ(NB_GetTitle(), std::string("2852"));
    h_.pass();
    EXPECT_EQ(NB_GetTitle(), std::string(""));
    EXPECT_EQ(Page_GetKnobAssign(), -1);
    EXPECT_EQ(DW_State.NBBlankSelect, 2852);
    // Enabled: the redraw asks for the pattern again, and its tally brings the knobs back.
    Net_TestReset();
    tally("Engineering Setup@Switcher@Config@FXU Wipe Sub Enable", "true");
    EXPECT_EQ(SYS_DWSubEnable, 1);
    h_.pass();
    EXPECT_EQ(puts(), (std::vector<std::string>{put(kSubPath, 2852)}));
    tally(kSubPath, "2852");
    EXPECT_EQ(NB_GetTitle(), std::string("2852"));
    EXPECT_EQ(DW_State.NBBlankSelect, 0);
    touchPlace(0);
    EXPECT_EQ(puts().size(), 2u);
}

TEST_F(FxuWipeSelectorTest, MainPageAssignedToSubRefusesTouches)
{
    assignME1(1);
    enter(k2ch);
    touchPlace(0);
    EXPECT_TRUE(puts().empty());
    assignME1(0);
    touchPlace(0);
    EXPECT_EQ(puts().size(), 1u);
}

// The looks, compared pixel by pixel with references checked by eye (KW4_DW_WRITE_REFERENCE
// writes them again): the eighteen-group layout at the end of a long group with its empty row,
// and a user program group with named, short-named and missing registers.
TEST_F(FxuWipeSelectorTest, LookMatchesTheReference)
{
    shot::BoardDepthScreen deep;
    enter(k1ch);
    tally(kPath, "1744");
    h_.pass();
    touchPlace(1);
    h_.pass();
    EXPECT_EQ(shot::compareWithReference("gui/widgets/data/dw_look.png", 115, 78, 560, 447,
                                         "KW4_DW_WRITE_REFERENCE"),
              0);
}

TEST_F(FxuWipeSelectorTest, RegisterLookMatchesTheReference)
{
    shot::BoardDepthScreen deep;
    RegEff200[0][0] = {1, 0, "Slow Wipe", nullptr};
    RegEff200[0][1] = {1, 0, "Iris", nullptr};
    RegEff200[0][3] = {1, 0, "Spin Away 2", nullptr};
    enter(k2ch);
    tally(kPath, "2902");
    h_.pass();
    EXPECT_EQ(DW_State.Group, 11);
    EXPECT_EQ(shot::compareWithReference("gui/widgets/data/dw_user.png", 130, 80, 450, 160,
                                         "KW4_DW_WRITE_REFERENCE"),
              0);
}

}  // namespace
