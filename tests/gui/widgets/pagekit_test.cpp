// The page kit: the path tests, the list and knob links, the bank and key names, the family x
// bank x key walk, the row maker and the model predicates.
#include <gtest/gtest.h>

#include <vector>

#include "base/device.h"
#include "gui/widgets/widget_fixture.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

namespace {

TEST(PageKit, PathTestNeedsTheWholeText)
{
    const char path[] = "LOCAL@File@Device A";
    EXPECT_TRUE(IsPath((MsgArg)path, "LOCAL@File@Device A"));
    EXPECT_FALSE(IsPath((MsgArg)path, "LOCAL@File@Device"));
    EXPECT_FALSE(IsPath((MsgArg)path, "LOCAL@File@Device AB"));
    EXPECT_FALSE(IsPath(0, "LOCAL@File@Device A"));
    EXPECT_FALSE(IsPath((MsgArg)path, nullptr));
    // A page's own path is "LOCAL@" and the rest, whole: no other head, no part of either.
    struct {
        const char *path, *what;
        bool local;
    } locals[] = {{"LOCAL@File@Device A", "File@Device A", true},
                  {"LOCAL@File@Device A", "File@Device", false},
                  {"LOCAL@File@Device A", "LOCAL@File@Device A", false},
                  {"Engineering Setup@File@Device A", "File@Device A", false},
                  {"LOCAL@", "", true},
                  {"LOCAL", "", false},
                  {"local@File@Device A", "File@Device A", false},
                  {nullptr, "File@Device A", false},
                  {"LOCAL@File@Device A", nullptr, false}};
    for (const auto& l : locals)
        EXPECT_EQ(IsLocalPath((MsgArg)l.path, l.what), l.local) << (l.path ? l.path : "null") << " / "
                                                                 << (l.what ? l.what : "null");
    struct {
        const char *a, *b;
        bool same;
    } texts[] = {{"On", "On", true},   {"On", "Off", false}, {"On", "On ", false}, {"", "", true},
                 {nullptr, "", false}, {"", nullptr, false}, {nullptr, nullptr, false}};
    for (const auto& t : texts)
        EXPECT_EQ(SameText(t.a, t.b), t.same) << (t.a ? t.a : "null") << " / " << (t.b ? t.b : "null");
    struct {
        const char* path;
        bool local;
    } own[] = {{"LOCAL@File@Device A", true}, {"File@Device A", false},     {"LOCAL@File@Device", false},
                  {"LOCAL@File@Device AB", false}, {"LOCAL File@Device A", false}, {"local@File@Device A", false},
                  {"LOCAL@", false},               {"", false},                   {nullptr, false}};
    for (const auto& l : own)
        EXPECT_EQ(IsLocalPath(l.path, "File@Device A"), l.local) << (l.path ? l.path : "null");
    EXPECT_TRUE(IsLocalPath((MsgArg)path, "File@Device A"));
    EXPECT_FALSE(IsLocalPath((MsgArg)path, nullptr));
    EXPECT_TRUE(IsTrue("true"));
    EXPECT_FALSE(IsTrue("false"));
    EXPECT_FALSE(IsTrue(""));
    EXPECT_FALSE(IsTrue(nullptr));
}

// A page with list 1 (five rows), list 2, knob 1 naming list 1's row and knob 2.
ListDef ls_link[] = {
    LS_ROW(1, 2, 5, 438, 76, LS_COLS("No", "Name"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 1, 5, 100, 76, LS_COLS("No"), LS_COLS(60), LS_COLS(1), 0, 1, 1, 0, 0, 0),
    LS_END,
};
KnobDef nb_link[] = {
    NB_ROW(1, "Row", NBF_INT, 1, 5, "Panel@Common@Knob0", 1),
    NB_ROW(2, "Other", NBF_INT, 1, 5, "Panel@Common@Knob1", 1),
    NB_END,
};
constexpr PageId kLinkPage = 0x32560000;

const KnobRecord* knob(int id)
{
    for (const KnobRecord& k : Knob)
        if (k.id == id)
            return &k;
    return nullptr;
}

class ListKnobLink : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        install({{kLinkPage, {"Link"}, {{OBJ_LS, ls_link, 0}, {OBJ_NB, nb_link, 0}, {0, nullptr, 0}}, 0}});
        enter(kLinkPage);
        for (int list : {1, 2}) {
            for (int r = 0; r < 5; ++r)
                LS_SetData(list, 0, r, NumStr((unsigned)(r + 1)));
            LS_SetNData(list, 5);
        }
    }
};

TEST_F(ListKnobLink, ATouchedRowSetsTheKnobAndATurnedKnobMovesTheRow)
{
    const ListKnob link = {1, 1, 5, false}, shown = {1, 1, 5, true};
    ASSERT_TRUE(knob(1) && knob(2));
    ListKnob_Show(link, 2);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(knob(1)->value, 3);
    const struct {
        const char* what;
        const ListKnob* link;
        int type;
        int ax, bx;
        int row;             // what the link answers
        int line;            // list 1's row afterwards
        double value;        // knob 1's afterwards
        bool held;           // knob 1 shows a local change (NB_SetDispVar) afterwards
    } cases[] = {
        {"row touched", &link, LMSG_LISTSEL, 1, 4, 4, 2, 5, false},
        {"knob turned", &link, LMSG_KNOBVAR, 1, 2, 1, 1, 3, false},
        {"row past the last", &link, LMSG_LISTSEL, 1, 5, -1, 2, 3, false},
        {"knob below the first", &link, LMSG_KNOBVAR, 1, 0, -1, 2, 3, false},
        {"knob past the last", &link, LMSG_KNOBVAR, 1, 6, -1, 2, 3, false},
        {"the other list", &link, LMSG_LISTSEL, 2, 1, -1, 2, 3, false},
        {"the other knob", &link, LMSG_KNOBVAR, 2, 2, -1, 2, 3, false},
        {"another message", &link, LMSG_BTNSEL, 1, 1, -1, 2, 3, false},
        {"row touched, shown only", &shown, LMSG_LISTSEL, 1, 0, 0, 2, 1, true},  // last: the hold stays
    };
    for (const auto& c : cases) {
        ListKnob_Show(link, 2);
        NB_SetVar(1, 3);
        EXPECT_EQ(ListKnob_Take(*c.link, c.type, c.ax, c.bx), c.row) << c.what;
        EXPECT_EQ(LS_GetNowLine(1), c.line) << c.what;
        EXPECT_EQ(knob(1)->value, c.value) << c.what;
        EXPECT_EQ(knob(1)->editing != 0, c.held) << c.what;
    }
}

// A shown-only link shows its row as a local change too; a now-line link's touched row gives the
// knob the list's current row, not the row touched.
TEST_F(ListKnobLink, ShownOnlyAndNowLineLinksSetTheKnobTheirWay)
{
    const ListKnob shown = {1, 1, 5, true}, now = {1, 1, 5, false, 1, true};
    ListKnob_Show(shown, 3);
    EXPECT_EQ(LS_GetNowLine(1), 3);
    EXPECT_EQ(knob(1)->shown, 4);
    EXPECT_NE(knob(1)->editing, 0);

    ListKnob_Show(now, 1);
    EXPECT_EQ(ListKnob_Take(now, LMSG_LISTSEL, 1, 4), 4);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_EQ(knob(1)->value, 2);
    EXPECT_EQ(ListKnob_Take(now, LMSG_LISTSEL, 1, 5), -1);
    EXPECT_EQ(ListKnob_Take(now, LMSG_KNOBVAR, 1, 5), 4);
    EXPECT_EQ(LS_GetNowLine(1), 4);
}

// Two links on one page, list 1 with knob 2 and list 2 with knob 1: each message reaches the
// link of its own list or knob, keeps that link's row and leaves the other's.
TEST_F(ListKnobLink, SeveralLinksKeepEachItsOwnRow)
{
    int first = 1, second = 3;
    const ListKnobRow links[] = {{{1, 2, 5, false}, &first}, {{2, 1, 4, false}, &second}};
    ListKnob_ShowRows(links);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_EQ(knob(2)->value, 2);
    EXPECT_EQ(LS_GetNowLine(2), 3);
    EXPECT_EQ(knob(1)->value, 4);
    const struct {
        const char* what;
        int type, ax, bx;
        int link;           // what the links answer
        int first, second;  // the rows kept afterwards
    } cases[] = {
        {"list 2 touched", LMSG_LISTSEL, 2, 0, 1, 1, 0},
        {"knob 2 turned", LMSG_KNOBVAR, 2, 5, 0, 4, 3},
        {"list 1 past the second link's rows", LMSG_LISTSEL, 1, 4, 0, 4, 3},
        {"knob 1 past its rows", LMSG_KNOBVAR, 1, 5, -1, 1, 3},
        {"a knob of neither", LMSG_KNOBVAR, 3, 1, -1, 1, 3},
    };
    for (const auto& c : cases) {
        first = 1;
        second = 3;
        EXPECT_EQ(ListKnob_TakeRow(links, c.type, c.ax, c.bx), c.link) << c.what;
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
    }
}

// A knob counting from 0 names row r by r; a following link puts both sides on the row for
// either message, so a turn right after a touch shows the turned row, not the touched one.
TEST_F(ListKnobLink, KnobFromZeroAndAFollowingLinkShowBothSides)
{
    const ListKnob fromZero = {1, 1, 5, false, 0}, shown = {1, 1, 5, true}, shownFromZero = {1, 1, 5, true, 0};
    ListKnob_Show(fromZero, 2);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(knob(1)->value, 2);
    EXPECT_EQ(ListKnob_Take(fromZero, LMSG_KNOBVAR, 1, 0), 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(ListKnob_Take(fromZero, LMSG_KNOBVAR, 1, 5), -1);
    EXPECT_EQ(ListKnob_Take(fromZero, LMSG_LISTSEL, 1, 4), 4);
    EXPECT_EQ(knob(1)->value, 4);
    ASSERT_FALSE(knob(1)->editing);
    ListKnob_Show(shown, 1);  // a shown-only link shows by the shown value
    EXPECT_TRUE(knob(1)->editing);
    EXPECT_EQ(knob(1)->shown, 2);

    // A touch, then a turn before the touch's hold is over: the knob shows where it was turned.
    ASSERT_EQ(ListKnob_Follow(shown, LMSG_LISTSEL, 1, 3), 3);
    EXPECT_EQ(knob(1)->shown, 4);
    ASSERT_EQ(ListKnob_Follow(shown, LMSG_KNOBVAR, 1, 5), 4);
    EXPECT_EQ(knob(1)->shown, 5);
    EXPECT_EQ(LS_GetNowLine(1), 4);

    const struct {
        const char* what;
        const ListKnob* link;
        int type, ax, bx;
        int row, line;
        double shown;  // knob 1's shown number afterwards
    } cases[] = {
        {"touched", &shown, LMSG_LISTSEL, 1, 4, 4, 4, 5},
        {"turned", &shown, LMSG_KNOBVAR, 1, 2, 1, 1, 2},
        {"turned, from 0", &shownFromZero, LMSG_KNOBVAR, 1, 0, 0, 0, 0},
        {"row past the last", &shown, LMSG_LISTSEL, 1, 5, -1, 3, 4},
        {"knob past the last", &shown, LMSG_KNOBVAR, 1, 6, -1, 3, 4},
        {"the other list", &shown, LMSG_LISTSEL, 2, 2, -1, 3, 4},
        {"the other knob", &shown, LMSG_KNOBVAR, 2, 2, -1, 3, 4},
    };
    for (const auto& c : cases) {
        LS_SetNowLine(1, 3);
        NB_SetVar(1, 4);
        EXPECT_EQ(ListKnob_Follow(*c.link, c.type, c.ax, c.bx), c.row) << c.what;
        EXPECT_EQ(LS_GetNowLine(1), c.line) << c.what;
        EXPECT_EQ(knob(1)->shown, c.shown) << c.what;
    }
}

TEST(PageKit, BankAndKeyNamesReadBack)
{
    for (int b = 0; b < ME_BANKS; ++b)
        EXPECT_EQ(MeBankOf(MeBankNames[b]), b);
    for (int k = 0; k < ME_KEYS; ++k) {
        EXPECT_EQ(MeKeyOf(MeKeyName(0, k)), k);
        EXPECT_EQ(MeKeyOf(MeKeyName(3, k)), k);
    }
    EXPECT_STREQ(MeKeyName(2, 0), "Key1");
    EXPECT_STREQ(MeKeyName(3, 3), "DSK4");
    for (const char* other : {"", "P/P", "M/E-4", "Key5", "Key1 ", "DSK0"}) {
        EXPECT_EQ(MeBankOf(other), -1) << other;
        EXPECT_EQ(MeKeyOf(other), -1) << other;
    }
    EXPECT_EQ(MeOffset(3, 2), 0x3200000u);
}

// The walk is SUB-major, then bank, key, family; refused cells take no row number.
TEST(PageKit, WalkOrderSkipsRefusedCells)
{
    const MeWalk walk{2, 2, 2, 3, [](const MeCell& c) { return !(c.sub && c.family == 1); }};
    std::vector<std::vector<int>> seen;
    MeCell c;
    for (int n = 0; MeWalk_Find(walk, n, &c); ++n) {
        seen.push_back({c.sub, c.bank, c.key, c.family});
        EXPECT_EQ(c.offset, MeOffset(c.bank, c.key));
    }
    ASSERT_EQ(seen.size(), 20u);  // 12 main cells, 8 SUB cells
    EXPECT_EQ(seen[0], (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(seen[3], (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(seen[11], (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(seen[12], (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(seen[13], (std::vector<int>{1, 0, 0, 2}));
    EXPECT_FALSE(MeWalk_Find(walk, 20, &c));
    EXPECT_FALSE(MeWalk_Find({1, 0, 4, 4, nullptr}, 0, &c));
}

int g_table[2];
ProcDef g_proc;

TEST(PageKit, RowMakerFillsInOrderAndEndsTheSlots)
{
    PageRowMaker r(0x11110001);
    r.name("M/E-2").name("Key3").names(std::vector<const char*>{"Type", nullptr}.data(), 2);
    r.base(0x11110000, 0x1200000).slot(OBJ_BT, g_table).slot(OBJ_PC, &g_proc, 3);
    const PageRecord row = r.done();
    EXPECT_EQ(row.id, 0x11110001u);
    EXPECT_STREQ(row.names[0], "M/E-2");
    EXPECT_STREQ(row.names[2], "Type");
    EXPECT_EQ(row.names[3], nullptr);
    EXPECT_EQ(row.slots[0].type, OBJ_BA);
    EXPECT_EQ(row.slots[0].argument, 0x12310000);
    EXPECT_EQ(row.slots[1].definition, (void*)g_table);
    EXPECT_EQ(row.slots[2].argument, 3);
    EXPECT_EQ(row.slots[3].type, 0);
    EXPECT_EQ(row.knob_assign, 0);

    const PageRecord top = PageRowMaker(0x11120000).base(0, 0x1200000).done();
    EXPECT_EQ(top.slots[0].argument, 0);
    EXPECT_NE(top.slots[0].definition, row.slots[0].definition);  // the main base, not the sub
}

// Exactly one model each: a value that is no single model's bit matches none.
TEST(PageKit, ModelPredicatesMatchOneModelExactly)
{
    const int saved = SYS_RefSwrType;
    struct Case {
        int type;
        bool is1444, is9444x, isAsfGsf;
    } const cases[] = {
        {0, false, false, false},    {1, false, false, false},   {32, false, false, true},
        {128, false, false, true},   {256, true, false, false},  {512, false, true, false},
        {1024, false, true, false},  {256 + 512, false, false, false}, {-256, false, false, false},
    };
    for (const Case& c : cases) {
        SYS_RefSwrType = c.type;
        EXPECT_EQ(RefSwr_Qlx1444(), c.is1444) << c.type;
        EXPECT_EQ(RefSwr_9444X(), c.is9444x) << c.type;
        EXPECT_EQ(RefSwrIs(SWR_QLX9444ASF | SWR_QLX9444GSF), c.isAsfGsf) << c.type;
    }
    SYS_RefSwrType = saved;
}

// The knob sets expand to the rows they stand for.
KnobDef g_hsl[] = NB_HSL_KNOBS("~@Matte@");
KnobDef g_hslAt[] = {NB_HSL_ROWS_AT(0x03, "L", "S", "H", 10), NB_END};

TEST(PageKit, HslKnobSets)
{
    EXPECT_EQ(g_hsl[0].id, 0x01);
    EXPECT_STREQ(g_hsl[1].caption, "Saturation");
    EXPECT_STREQ(g_hsl[2].path, "~@Matte@Hue");
    EXPECT_DOUBLE_EQ(g_hsl[2].min, 359.99);
    EXPECT_EQ(g_hsl[3].caption, nullptr);
    EXPECT_EQ(g_hslAt[2].id, 0x05);
    EXPECT_STREQ(g_hslAt[1].path, "S");
    EXPECT_DOUBLE_EQ(g_hslAt[0].knob_scale, 10);
}

}  // namespace
