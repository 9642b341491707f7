// The special button callbacks: key priority, tabs and their pull-down lists, bank-relative
// jumps, the combined enable rules, and the transport, third-state, tab and favourite looks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/device.h"
#include "app/tally.h"
#include "draw/graphics.h"
#include "pages/macros/favourites.h"
#include "pages/me/me_hooks.h"
#include "util/runner.h"
#include "gui/page_fixture.h"
#include "widget_fixture.h"
#include "widgets/bt_internal.h"
#include "widgets/bt_special.h"
#include "widgets/nb.h"
#include "widgets/rows.h"
#include "support/buttons.h"

using namespace wfix;

namespace {

// Expands to the four corner values x1, y1, x2, y2 as separate arguments: columns are 100 apart,
// rows 70, and a button spans 83 by 57. AT(1, 2) gives 200, 240, 283, 297. touchKey() and the
// fixed touch points in the tests repeat these numbers, so a change of the grid must reach them
// too.
#define AT(col, row) 100 + (col) * 100, 100 + (row) * 70, 183 + (col) * 100, 157 + (row) * 70
// Fills the select, draw and tally places of a BT_ROW, in that order.
#define FNS(sel, drw, tly) sel, drw, tly
#define KP_FNS bt_sel_keypriority, bt_drw_keypriority, bt_tly_keypriority
// The id packs both coordinates, priority in the high nibble and key in the low one: key 3 at
// priority 2 is 2 * 16 + 3 = 0x23. lit() and the tests rebuild ids this way. "~#" has no path of
// its own, so the sixteen buttons share the one made from the page's menu names, such as
// "M/E-2@Key Priority".
#define KP(key, prio)                                                                          \
    BT_ROW((prio) * 16 + (key), "Key" #key, nullptr, BTT_SELECT, AT((key) - 1, (prio) - 1),   \
           KP_FNS, 0, 0, "~#")

// Priority p in row p - 1, key k in column k - 1.
ButtonDef bt_keys[] = {
    KP(1, 1), KP(2, 1), KP(3, 1), KP(4, 1), KP(1, 2), KP(2, 2), KP(3, 2), KP(4, 2),
    KP(1, 3), KP(2, 3), KP(3, 3), KP(4, 3), KP(1, 4), KP(2, 4), KP(3, 4), KP(4, 4),
    BT_END,
};

#define TAB_FNS bt_sel_tab, bt_drw_tab, bt_tly_tab
// One tab for each outcome of the tab select: a name that has a pull-down row, a LOCAL name that
// goes to the page, and a name that is neither.
ButtonDef bt_tabs[] = {
    BT_ROW(1, "Storage", nullptr, BTT_TAB, AT(0, 0), TAB_FNS, 0, 0, "Storage L#"),
    BT_ROW(2, "Local", nullptr, BTT_TAB, AT(1, 0), TAB_FNS, 0, 0, "LOCAL@Tab@Storage#1"),
    BT_ROW(3, "Nothing", nullptr, BTT_TAB, AT(2, 0), TAB_FNS, 0, 0, "Storage X#"),
    BT_END,
};

// The slots have nothing before the "#": the value is the target page id in hex, to which the
// select callback adds the bank.
ButtonDef bt_jumps[] = {
    BT_ROW(1, "Prio", nullptr, BTT_JUMP, AT(0, 0), FNS(bt_sel_jmptokeypriority, bt_drw_normal, bt_tly_normal),
           0, 0, "#00331000"),
    BT_ROW(2, "Mask", nullptr, BTT_JUMP, AT(1, 0), FNS(bt_sel_submask_ptnsel, bt_drw_normal, bt_tly_normal),
           0, 0, "#00151500"),
    BT_END,
};

// Slot 0 is the button's own value and slot 1 the wipe pattern the tally rules test. Both rows
// carry -1 in the knob place, where the other tables here have 0, and the column test relies on a
// touch making such a button the owner.
ButtonDef bt_wipe[] = {
    BT_ROW(1, "Soft", nullptr, BTT_TOGGLE, AT(0, 0), FNS(bt_sel_normal, bt_drw_normal, bt_tly_fxuwipe_trans),
           -1, 0, "Wipe@Soft#", "Wipe@Pattern#", "Wipe@Other#"),
    BT_ROW(2, "Size", nullptr, BTT_TOGGLE, AT(1, 0), FNS(bt_sel_normal, bt_drw_normal, bt_tly_fxuwipe_size),
           -1, 0, "Wipe@Size#", "Wipe@Pattern#"),
    BT_END,
};

// The drawn looks. The ids pick the icons.
ButtonDef bt_looks[] = {
    BT_ROW(51, "Rew", nullptr, BTT_EXECUTE, AT(0, 0), FNS(nullptr, bt_drw_clip_playrec, nullptr), 0, 0, "L@A#"),
    BT_ROW(52, "Play", nullptr, BTT_EXECUTE, AT(1, 0), FNS(nullptr, bt_drw_clip_playrec, nullptr), 0, 0, "L@A#"),
    BT_ROW(53, "FF", nullptr, BTT_EXECUTE, AT(2, 0), FNS(nullptr, bt_drw_clip_playrec, nullptr), 0, 0, "L@A#"),
    BT_ROW(54, "Stop", nullptr, BTT_EXECUTE, AT(3, 0), FNS(nullptr, bt_drw_clip_playrec, nullptr), 0, 0, "L@A#"),
    BT_ROW(49, "Rec", nullptr, BTT_EXECUTE, AT(4, 0), FNS(nullptr, bt_drw_clip_record, nullptr), 0, 0, "L@A#"),
    BT_ROW(49, "Rec", nullptr, BTT_EXECUTE, AT(5, 0), FNS(nullptr, bt_drw_clip_record, nullptr), 0, 0, "L@A#"),
    BT_ROW(50, "Stop", nullptr, BTT_EXECUTE, AT(0, 1), FNS(nullptr, bt_drw_clip_record, nullptr), 0, 0, "L@A#"),
    BT_ROW(49, "Rew", nullptr, BTT_EXECUTE, AT(1, 1), FNS(nullptr, bt_drw_menu_macro_playrec, nullptr), 0, 0, "L@A#"),
    BT_ROW(50, "Play", nullptr, BTT_EXECUTE, AT(2, 1), FNS(nullptr, bt_drw_menu_macro_playrec, nullptr), 0, 0, "L@A#"),
    BT_ROW(51, "Stop", nullptr, BTT_EXECUTE, AT(3, 1), FNS(nullptr, bt_drw_menu_macro_playrec, nullptr), 0, 0, "L@A#"),
    BT_ROW(60, "Z-Bus\nRemote", nullptr, BTT_TOGGLE, AT(4, 1), FNS(nullptr, bt_drw_zbus_remote, nullptr), 0, 0, "L@A#"),
    BT_ROW(61, "Z-Bus\nRemote", nullptr, BTT_TOGGLE, AT(5, 1), FNS(nullptr, bt_drw_zbus_remote, nullptr), 0, 0, "L@A#"),
    BT_ROW(62, "Z-Bus\nLocal", nullptr, BTT_TOGGLE, AT(0, 2), FNS(nullptr, bt_drw_zbus_remote, nullptr), 0, 0, "L@A#"),
    BT_ROW(63, "Storage", nullptr, BTT_TAB, AT(1, 2), FNS(nullptr, bt_drw_tab, nullptr), 0, 0, "L@A#"),
    BT_ROW(64, "A rather long tab caption", nullptr, BTT_TAB, AT(2, 2), FNS(nullptr, bt_drw_tab, nullptr), 0, 0, "L@A#"),
    BT_ROW(65, "Off", nullptr, BTT_TAB, AT(3, 2), FNS(nullptr, bt_drw_tab, nullptr), 0, 0, "L@A#"),
    BT_ROW(1, "Colour 1", nullptr, BTT_JUMP, AT(4, 2), FNS(nullptr, bt_drw_color_select, nullptr), 0, 0, "#00220000"),
    BT_ROW(2, "Macro", nullptr, BTT_JUMP, AT(5, 2), FNS(nullptr, bt_drw_color_select, nullptr), 0, 0, "#00220000"),
    BT_ROW(3, "Odd", nullptr, BTT_JUMP, AT(0, 3), FNS(nullptr, bt_drw_color_select, nullptr), 0, 0, "#00220000"),
    BT_ROW(4, "Empty", nullptr, BTT_JUMP, AT(1, 3), FNS(nullptr, bt_drw_color_select, nullptr), 0, 0, "#00220000"),
    BT_ROW(5, "Grey", nullptr, BTT_JUMP, AT(2, 3), FNS(nullptr, bt_drw_color_select, nullptr), 0, 0, "#00220000"),
    BT_ROW(6, "Hidden", nullptr, BTT_JUMP, AT(3, 3), FNS(nullptr, bt_drw_color_select, nullptr), 0, 0, "#00220000"),
    BT_END,
};

constexpr PageId P_KEYS = 0x12510000, P_DSK = 0x33510000, P_TABS = 0x32510000;
constexpr PageId P_JUMP_ME1 = 0x11520000, P_JUMP_ME2 = 0x12520000, P_JUMP_ME3 = 0x13520000,
                 P_JUMP_PP = 0x33520000, P_JUMP_MISC = 0x32520000;
constexpr PageId P_WIPE = 0x32530000, P_LOOKS = 0x32540000, P_DSK_LOOKS = 0x33540000;

// Builds a page with one button table and the shared message recorder, closed by the zero entry.
// Several pages use the same table, so what differs between them is the id and the two menu names,
// which the key priority paths and the jump banks depend on.
PageRecord page(PageId id, const char* name0, const char* name1, ButtonDef* table)
{
    return {id, {name0, name1}, {{OBJ_BT, table, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0};
}

// What the tab select asked the window to open.
struct Opened {
    // Points at the row the callback was given, so a test reads the table itself and not a copy.
    const PullDownRow* row = nullptr;
    std::string current;
    int calls = 0;
};
// A global because the hook is a plain function pointer and can carry no fixture. It outlives a
// test, so SetUp() clears it.
Opened g_opened;
// Takes the place of bt_open_pulldown: it notes what would have been opened and opens nothing, so
// the tests can check the arguments and the number of calls.
int recordPullDown(const PullDownRow* row, const char* current)
{
    g_opened.row = row;
    // A null is turned into a visible text, since a std::string must not be built from a null
    // pointer.
    g_opened.current = current ? current : "(null)";
    g_opened.calls++;
    return 0;
}

// Installs the pages of all the groups below, but enters none: a test that needs live buttons
// enters its page first, while the rule tests work on a Bare record without a page.
class SpecialButtonTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install({
            page(P_KEYS, "M/E-2", "Key Priority", bt_keys),
            page(P_DSK, "PGM/PST", "Key Priority", bt_keys),
            page(P_TABS, "Misc", "Tabs", bt_tabs),
            page(P_JUMP_ME1, "M/E-1", "Jump", bt_jumps),
            page(P_JUMP_ME2, "M/E-2", "Jump", bt_jumps),
            page(P_JUMP_ME3, "M/E-3", "Jump", bt_jumps),
            page(P_JUMP_PP, "PGM/PST", "Jump", bt_jumps),
            page(P_JUMP_MISC, "Misc", "Jump", bt_jumps),
            page(P_WIPE, "FXU", "Wipe", bt_wipe),
            page(P_LOOKS, "Misc", "Looks", bt_looks),
            page(P_DSK_LOOKS, "PGM/PST", "Looks", bt_keys),
        });
        // Must come before the next line: keep() has to see the hook while it still holds its old
        // value.
        keep(bt_open_pulldown);
        bt_open_pulldown = recordPullDown;
        g_opened = Opened();
    }
    void TearDown() override
    {
        // The looks tests fill the favourites through shortcut_menu_data_tally(), and those
        // entries are not part of a page, so they are dropped here for the next test.
        Favourites_Reset();
        PageFixture::TearDown();
    }
    // The lit keys, "p1,p2,p3,p4" style by key ("-" for a key with no lit button).
    static std::string lit()
    {
        std::string s;
        for (int k = 1; k <= 4; ++k) {
            char c = '-';
            // The first lit priority replaces the "-"; a second one turns the character into "*",
            // which then stays. A key lit at two places can therefore not pass for a proper order.
            // FindButton() is dereferenced unchecked, so a page with bt_keys must be entered.
            for (int p = 1; p <= 4; ++p)
                if (FindButton(p * 16 + k)->state == BTS_ON)
                    c = c == '-' ? char('0' + p) : '*';
            s += c;
        }
        return s;
    }
    // The path that "~#" became for the current page, read from the first button. It is valid only
    // after a page with bt_keys has been entered, and tests that empty the queue or change the
    // page should take their own copy, as they do here.
    static std::string keyPath() { return Button[0].slot[0].path; }
    static void touchKey(int key, int prio)
    {
        // The same grid as AT, five pixels inside the corner: key 3 at priority 1 is touched at
        // 305, 105.
        touch(100 + (key - 1) * 100 + 5, 100 + (prio - 1) * 70 + 5);
    }
};

// ---------------------------------------------------------------- key priority

TEST_F(SpecialButtonTest, KeyPriorityTallyLightsOnlyForSevenCharacters)
{
    enter(P_KEYS);
    // The k-th number is the priority of key k, so this lights key 1 at 2, key 2 at 1 and the
    // others in place. It sets a known picture first, so that a refused value can be told from one
    // that clears the buttons.
    tally(keyPath().c_str(), "2,1,3,4");
    EXPECT_EQ(lit(), "2134");
    // The rows run in order on one page and build on each other: a refused value must leave the
    // picture of the row before it. The last row also sets the "1234" that the long text after the
    // loop is checked against, so new rows belong above it.
    struct Case {
        const char* value;
        const char* lit;
    } cases[] = {
        {"2,1,3", "2134"},         // too short: nothing changes
        {"2,1,3,4,5", "2134"},     // too long
        {"2,1,3,", "2134"},        // six characters
        {"2,1,3,44", "2134"},      // eight characters
        {"4,3,2,1", "4321"},
        {"5,1,3,4", "-134"},       // a priority with no button
        {"a,b,c,d", "----"},       // seven characters, no digits: nothing lit
        {"1,2,3,4", "1234"},
    };
    for (const auto& c : cases) {
        tally(keyPath().c_str(), c.value);
        EXPECT_EQ(lit(), c.lit) << c.value;
    }
    // A long slot text is cut, never overrun, and lights nothing new.
    std::string big(1023, '1');
    tally(keyPath().c_str(), big.c_str());
    EXPECT_EQ(lit(), "1234");
}

TEST_F(SpecialButtonTest, KeyPriorityTallyMarksOnlyChangedButtonsDirty)
{
    enter(P_KEYS);
    tally(keyPath().c_str(), "1,2,3,4");
    // Draws the first order and so clears the dirty marks; without it the count below would
    // include buttons marked by the first tally.
    h_.pass();
    tally(keyPath().c_str(), "2,1,3,4");
    int dirty = 0;
    for (int i = 0; i < 16; ++i)
        dirty += Button[i].dirty != 0;
    EXPECT_EQ(dirty, 4);  // key 1 and key 2, each off at one place and on at another
    // 0x21 is key 1 at its new priority 2 and 0x12 is key 2 at its new priority 1; the two that
    // went off are 0x11 and 0x22. 0x33 was lit before and after, so it needs no redraw.
    EXPECT_TRUE(FindButton(0x21)->dirty);
    EXPECT_TRUE(FindButton(0x12)->dirty);
    EXPECT_FALSE(FindButton(0x33)->dirty);
}

TEST_F(SpecialButtonTest, KeyPriorityTouchSendsTheNewOrderAndWaitsForTheTally)
{
    enter(P_KEYS);
    const std::string path = keyPath();
    EXPECT_EQ(path, "M/E-2@Key Priority");
    tally(path.c_str(), "2,1,3,4");
    // Empties the send queue, so that the only "put" found below is the one from the touch.
    Net_TestReset();
    touchKey(3, 1);
    // Key 2 leads, then 1, 3, 4. Key 3 moves to the front and pushes the others back, which gives
    // the order 3, 2, 1, 4. The value is written by key: key 1 is now third, key 2 second, key 3
    // first, key 4 fourth.
    EXPECT_EQ(queued("put "), std::vector<std::string>{"put " + path + "#3,2,1,4"});
    EXPECT_EQ(lit(), "2134");  // unchanged until the value comes back
    tally(path.c_str(), "3,2,1,4");
    EXPECT_EQ(lit(), "3214");
}

TEST_F(SpecialButtonTest, KeyPriorityBeforeAnyTallyStillSendsEveryPriority)
{
    enter(P_KEYS);
    const std::string path = keyPath();
    Net_TestReset();
    touchKey(3, 1);
    // With nothing lit the move starts from key order 1, 2, 3, 4. Key 3 to the front gives 3, 1,
    // 2, 4, which reads by key as 2, 3, 1, 4.
    EXPECT_EQ(queued("put "), std::vector<std::string>{"put " + path + "#2,3,1,4"});
    // Key 1 has no place after "5,1,3,4": it takes the free place before the move.
    tally(path.c_str(), "5,1,3,4");
    Net_TestReset();
    // Lets time go by since the last touch, clear of the chattering time, or the next touch might
    // not count.
    h_.pass(1, 200);
    touchKey(1, 4);
    // Key 1 first fills the free place 2, giving the order 2, 1, 3, 4. Moved to priority 4 the
    // order is 2, 3, 4, 1, so key 1 has priority 4, key 2 has 1, key 3 has 2 and key 4 has 3.
    EXPECT_EQ(queued("put "), std::vector<std::string>{"put " + path + "#4,1,2,3"});
}

TEST_F(SpecialButtonTest, KeyPriorityMoveKeepsAPermutation)
{
    // "want" is indexed by key, not by place: moving key 1 to priority 4 makes the order 2, 3, 4,
    // 1, so key 1 reads 4 and key 2 reads 1. Whatever "shown" lacks, repeats or has out of range,
    // the result must hold 1 to 4 once each, because it is sent as the complete new order.
    struct Case {
        int shown[4];
        int key, prio;
        int want[4];
    } cases[] = {
        {{2, 1, 3, 4}, 3, 1, {3, 2, 1, 4}},     // the order [2,1,3,4] becomes [3,2,1,4]
        {{1, 2, 3, 4}, 1, 4, {4, 1, 2, 3}},     // moved down
        {{1, 2, 3, 4}, 2, 2, {1, 2, 3, 4}},     // already there
        {{-1, -1, -1, -1}, 4, 1, {2, 3, 4, 1}}, // nothing lit: key order, then the move
        {{-1, 3, -1, -1}, 1, 1, {1, 3, 2, 4}},  // one key lit
        {{2, 2, -1, -1}, 1, 4, {4, 1, 2, 3}},   // a key lit twice counts once
        {{9, 0, -1, 7}, 2, 3, {1, 3, 2, 4}},    // no key at all in range
    };
    for (const auto& c : cases) {
        int out[4];
        bt_keypriority_move(c.shown, c.key, c.prio, out);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(out[k], c.want[k]) << "key " << c.key << " to " << c.prio << ", key " << k + 1;
    }
}

// ---------------------------------------------------------------- tabs

TEST_F(SpecialButtonTest, PullDownTableHasItsTwelveRows)
{
    // "items" counts the cells with text, which can be fewer than columns * rows: the directory
    // rows have 8 cells and one text, the effect region rows 25 cells and 20 texts.
    struct Case {
        const char* name;
        int columns, rows, items;  // items with text
        const char* first;
        const char* last;          // the last item with text
    } cases[] = {
        {"Storage L", 1, 2, 2, "HDD", "Memory\nCard"},
        {"Storage R", 1, 2, 2, "HDD", "Memory\nCard"},
        {"Directory L", 1, 8, 1, "System", "System"},
        {"Directory R", 1, 8, 1, "System", "System"},
        {"Effect Region1", 5, 5, 20, "M/E-1", "Dev2"},
        {"Effect Region2", 5, 5, 20, "M/E-1", "Dev2"},
        {"Region All1", 5, 4, 17, "M/E-1", "FXU8"},
        {"Region All2", 5, 4, 17, "M/E-1", "FXU8"},
        {"Region ME1", 1, 4, 4, "M/E-1", "P/P"},
        {"Region ME2", 1, 4, 4, "M/E-1", "P/P"},
        {"Key All1", 1, 4, 4, "Key1", "Key4"},
        {"Key All2", 1, 4, 4, "Key1", "Key4"},
    };
    // Ties the cases to the table size: a row added to the table stops the build until it has a
    // case here.
    static_assert(sizeof cases / sizeof cases[0] == PULLDOWN_ROWS, "every row");
    for (const auto& c : cases) {
        const PullDownRow* r = bt_find_pulldown(c.name);
        // An ASSERT and not an EXPECT, as the row is dereferenced from here on.
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->columns, c.columns) << c.name;
        EXPECT_EQ(r->rows, c.rows) << c.name;
        const int cells = c.columns * c.rows;
        int texts = 0;
        const char* last = nullptr;
        // Goes past the row's own cells to the end of the item places. Inside the grid an empty
        // cell must be "" and not null; after it the pointers must be null. For "Storage L" that
        // is 1 * 2 = 2 cells, then 30 nulls.
        for (int i = 0; i < 32; ++i) {
            if (i < cells) {
                ASSERT_NE(r->items[i], nullptr) << c.name << " cell " << i;  // "" when empty
            } else {
                EXPECT_EQ(r->items[i], nullptr) << c.name << " after the cells";
                continue;
            }
            if (r->items[i][0]) {
                ++texts;
                last = r->items[i];
            }
        }
        EXPECT_EQ(texts, c.items) << c.name;
        EXPECT_STREQ(r->items[0], c.first) << c.name;
        EXPECT_STREQ(last, c.last) << c.name;
    }
    // The region rows, cell by cell.
    const char* region[25] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "", "User1", "User2", "User3",
                              "User4", "RTR", "FXU1", "FXU2", "FXU3", "FXU4", "", "FXU5",
                              "FXU6", "FXU7", "FXU8", "", "P-Bus", "", "Dev1", "Dev2", ""};
    for (int i = 0; i < 25; ++i) {
        EXPECT_STREQ(bt_find_pulldown("Effect Region2")->items[i], region[i]) << i;
        // The "Region All" rows are the first 20 cells, four of the five rows of five, so the same
        // list serves both checks.
        if (i < 20) {
            EXPECT_STREQ(bt_find_pulldown("Region All1")->items[i], region[i]) << i;
        }
    }
    // The name must match whole and in the same case: a prefix, a lower-case spelling, an empty
    // text and a null pointer find no row.
    EXPECT_EQ(bt_find_pulldown("Storage"), nullptr);
    EXPECT_EQ(bt_find_pulldown("storage l"), nullptr);
    EXPECT_EQ(bt_find_pulldown(""), nullptr);
    EXPECT_EQ(bt_find_pulldown(nullptr), nullptr);
}

TEST_F(SpecialButtonTest, TabOpensItsPullDownOrReachesThePage)
{
    enter(P_TABS);
    EXPECT_TRUE(queued("Storage").empty());  // tabs subscribe nothing
    Net_TestReset();
    touch(105, 105);
    ASSERT_EQ(g_opened.calls, 1);
    EXPECT_STREQ(g_opened.row->name, "Storage L");
    EXPECT_EQ(g_opened.row->columns, 1);
    EXPECT_EQ(g_opened.row->rows, 2);
    EXPECT_STREQ(g_opened.row->items[0], "HDD");
    EXPECT_STREQ(g_opened.row->items[1], "Memory\nCard");
    // The current text handed over is the tab's caption, not its path, which is "Storage L".
    EXPECT_EQ(g_opened.current, "Storage");
    // Opening a list replaces the message to the page, and nothing is sent to the daemon either.
    EXPECT_TRUE(of(LMSG_BTNSEL).empty());
    EXPECT_TRUE(queued("put ").empty());

    // A LOCAL name matches no row: the page hears of it, nothing opens.
    h_.pass(1, 200);
    touch(205, 105);
    EXPECT_EQ(g_opened.calls, 1);
    auto sel = of(LMSG_BTNSEL);
    ASSERT_EQ(sel.size(), 1u);
    // The slot text is split at the "#": the path goes into the first text of the message and the
    // value into the second.
    EXPECT_EQ(sel[0].a, "LOCAL@Tab@Storage");
    EXPECT_EQ(sel[0].b, "1");
    // Another name without a row does nothing at all.
    h_.pass(1, 200);
    touch(305, 105);
    EXPECT_EQ(g_opened.calls, 1);
    EXPECT_EQ(of(LMSG_BTNSEL).size(), 1u);
    EXPECT_TRUE(queued("put ").empty());
    // The tally does nothing.
    ButtonRecord* b = FindButton(1);
    // Clears the dirty marks left by the touches, so that the last check speaks for the tally
    // callback alone.
    h_.pass();
    EXPECT_EQ(bt_tly_tab(b, 0, "Storage L", "true"), 0);
    EXPECT_EQ(b->state, BTS_NONE);
    EXPECT_FALSE(b->dirty);
}

// ---------------------------------------------------------------- bank-relative jumps

TEST_F(SpecialButtonTest, JumpsAddTheBankOfTheFirstMenuName)
{
    // The bank goes into the top byte of the page id: M/E-1 adds 0, M/E-2 1, M/E-3 2 and PGM/PST
    // 3, and Misc stays at 0. On M/E-3 the slot value 0x00331000 becomes 0x02331000.
    struct Case {
        PageId page;
        uint32_t prio, mask;
    } cases[] = {
        {P_JUMP_ME1, 0x00331000, 0x00151500},
        {P_JUMP_ME2, 0x01331000, 0x01151500},
        {P_JUMP_ME3, 0x02331000, 0x02151500},
        {P_JUMP_PP, 0x03331000, 0x03151500},
        {P_JUMP_MISC, 0x00331000, 0x00151500},
    };
    for (const auto& c : cases) {
        enter(c.page);
        GL_CreatePage = 0;
        // The callback is called directly and GL_CreatePage read at once, with no pass in between
        // that could carry the request out and change the page under the test.
        bt_sel_jmptokeypriority(FindButton(1));
        EXPECT_EQ(GL_CreatePage, c.prio) << std::hex << c.page;
        GL_CreatePage = 0;
        bt_sel_submask_ptnsel(FindButton(2));
        EXPECT_EQ(GL_CreatePage, c.mask) << std::hex << c.page;
    }
    // A request left standing would be taken up by a later pass, so it is withdrawn.
    GL_CreatePage = 0;
}

TEST_F(SpecialButtonTest, JumpWithAValueThatIsNoPageIdStaysPut)
{
    enter(P_JUMP_ME2);
    ButtonRecord* b = FindButton(1);
    // Several of these would get through a plain strtoul(): it skips a leading space, takes a sign
    // and accepts "0x". Nine digits are more than a 32-bit id can hold. The value must be checked
    // character by character and by length before it is converted.
    for (const char* bad : {"#00zz1000", "#", "#+00331000", "#123456789", "# 331000", "#0x331000"}) {
        // Rewrites the slot of the live button in place, so one page serves every bad value.
        bt_parse_command(b->slot[0], bad);
        GL_CreatePage = 0x00110000;  // a jump already asked for survives
        bt_sel_jmptokeypriority(b);
        EXPECT_EQ(GL_CreatePage, 0x00110000u) << bad;
        bt_sel_submask_ptnsel(b);
        EXPECT_EQ(GL_CreatePage, 0x00110000u) << bad;
    }
    GL_CreatePage = 0;
}

// ---------------------------------------------------------------- enable rules

// A button record alone: flags and tallied values set by hand, the rule called directly.
struct Bare {
    // The braces zero the whole record, so texts are empty, flags are clear and the state is
    // BTS_NONE until a test sets them.
    ButtonRecord b{};
    Bare()
    {
        b.id = 90;
        b.type = BTT_TOGGLE;
        for (auto& s : b.slot)
            s.hash = -1;
    }
    // Bit n sets the flag of slot n. Bit 0 is ignored, because slot 0 carries the button's own
    // value and not a condition. F(1) | F(2), which is 6, flags slots 1 and 2.
    void flags(unsigned bits)
    {
        for (int s = 1; s < BT_SLOTS; ++s)
            b.slot[s].cond = (bits >> s) & 1;
    }
};
#define F(n) (1u << (n))

TEST_F(SpecialButtonTest, FlagRulesGreyWhatTheyShould)
{
    // The result must come from the flags together, not from the slot that happened to be tallied.
    // The rows fit these rules: keydrop greys on 1, on 4, or on 2 with 3; edgeadj on 1 with either
    // 2 and 4 or 3 and 5; graphic and fxuwipeadj on 1 with 2.
    struct Case {
        BtTallyFn rule;
        const char* name;
        unsigned flags;
        int slot;
        bool disabled;
    } cases[] = {
        {bt_tly_keydrop, "keydrop", 0, 1, false},
        {bt_tly_keydrop, "keydrop", F(1), 2, true},
        {bt_tly_keydrop, "keydrop", F(2), 3, false},
        {bt_tly_keydrop, "keydrop", F(2) | F(3), 7, true},
        {bt_tly_keydrop, "keydrop", F(4), 4, true},
        {bt_tly_keydrop, "keydrop", F(3) | F(5) | F(6) | F(7), 5, false},
        {bt_tly_edgeadj, "edgeadj", F(1) | F(2) | F(4), 1, true},
        {bt_tly_edgeadj, "edgeadj", F(1) | F(3) | F(5), 6, true},
        {bt_tly_edgeadj, "edgeadj", F(1) | F(2) | F(3), 1, false},
        {bt_tly_edgeadj, "edgeadj", F(2) | F(3) | F(4) | F(5), 1, false},
        {bt_tly_edgeadj, "edgeadj", F(1) | F(4) | F(5), 1, false},
        {bt_tly_graphic, "graphic", F(1) | F(2), 3, true},
        {bt_tly_graphic, "graphic", F(1), 1, false},
        {bt_tly_graphic, "graphic", F(2) | F(3), 2, false},
        {bt_tly_trans_fxuwipeadj, "fxuwipeadj", F(1) | F(2), 0, true},  // slot 0 too
        {bt_tly_trans_fxuwipeadj, "fxuwipeadj", F(1) | F(2), 5, true},
        {bt_tly_trans_fxuwipeadj, "fxuwipeadj", F(2), 1, false},
    };
    for (const auto& c : cases) {
        Bare x;
        x.b.enable = c.disabled ? BTE_ENABLED : BTE_DISABLED;  // the rule must change it
        x.flags(c.flags);
        c.rule(&x.b, c.slot, "P", "v");
        EXPECT_EQ(x.b.enable, c.disabled ? BTE_DISABLED : BTE_ENABLED)
            << c.name << " flags " << std::hex << c.flags << " slot " << c.slot;
        EXPECT_TRUE(x.b.dirty) << c.name;
    }
}

TEST_F(SpecialButtonTest, ShadowSourceNeedsBothFlagsOnlyWhenFourChannelsCombine)
{
    // Words 1 to 3 of SYS_CombineCh count. With all three set, flag 1 alone does not grey and
    // flags 1 and 2 together do. With one of them clear, flag 1 alone greys and flag 2 alone does
    // not.
    struct Case {
        int combine[4];
        unsigned flags;
        bool disabled;
    } cases[] = {
        {{0, 1, 1, 1}, F(1), false},
        {{0, 1, 1, 1}, F(1) | F(2), true},
        {{1, 1, 1, 0}, F(1), true},  // word 0 is not one of them
        {{0, 1, 0, 1}, F(1), true},
        {{0, 0, 0, 0}, F(2), false},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i)
            SYS_CombineCh[i] = c.combine[i];
        Bare x;
        x.flags(c.flags);
        bt_tly_globaleffect_shadow_source(&x.b, 2, "P", "v");
        // The pointer difference prints the row number, since a case has no name to show.
        EXPECT_EQ(x.b.enable, c.disabled ? BTE_DISABLED : BTE_ENABLED) << &c - cases;
    }
    // Slots beyond 2 are ordinary: any flag greys.
    Bare x;
    x.flags(F(5));
    bt_tly_globaleffect_shadow_source(&x.b, 5, "P", "v");
    EXPECT_EQ(x.b.enable, BTE_DISABLED);
    // The loop wrote to the global SYS_CombineCh, so the global tally state is reset before the
    // next test.
    GlobalTally_Reset();
}

TEST_F(SpecialButtonTest, FreezeFollowsItsSlotAndTheReferenceGroupsModel)
{
    struct Case {
        const char* slot3;
        int reference, model0, model1, line0, line1;
        bool disabled;
    } cases[] = {
        {"true", 0x01, 1, 1, 1, 1, true},
        {"false", 0x01, 0, 1, 3, 1, true},
        {"false", 0x01, 2, 1, 5, 1, true},
        {"false", 0x01, 2, 1, 6, 1, false},
        {"false", 0x01, 4, 1, 6, 1, true},
        {"false", 0x01, 4, 1, 2, 1, false},
        {"false", 0x01, 1, 0, 3, 3, false},
        {"false", 0x10, 1, 0, 3, 3, true},   // group 2
        {"false", 0x11, 1, 0, 3, 3, false},  // low nibble set: group 1
        {"false", 0x00, 0, 1, 5, 1, true},   // no reference: group 1
        {"", 0x01, 1, 1, 1, 1, false},       // no tally yet: empty text
    };
    // These globals are shared with other tests. The loop below uses EXPECT only, because an
    // ASSERT would return before they are put back.
    const int saved[5] = {SYS_FXUReference, GL_FxuModel[0], GL_FxuModel[1], SYS_RefFxuActiveLine[0],
                          SYS_RefFxuActiveLine[1]};
    for (const auto& c : cases) {
        SYS_FXUReference = c.reference;
        GL_FxuModel[0] = c.model0;
        GL_FxuModel[1] = c.model1;
        SYS_RefFxuActiveLine[0] = c.line0;
        SYS_RefFxuActiveLine[1] = c.line1;
        Bare x;
        qlx_strncpy(x.b.slot[3].tally, c.slot3, BT_TEXT_SIZE);
        bt_tly_freeze(&x.b, 1, "P", "v");
        EXPECT_EQ(x.b.enable, c.disabled ? BTE_DISABLED : BTE_ENABLED) << &c - cases;
    }
    SYS_FXUReference = saved[0];
    GL_FxuModel[0] = saved[1];
    GL_FxuModel[1] = saved[2];
    SYS_RefFxuActiveLine[0] = saved[3];
    SYS_RefFxuActiveLine[1] = saved[4];
}

TEST_F(SpecialButtonTest, ValueRulesReadTheTalliedTexts)
{
    // Both texts are compared whole: "t" is not "true", and "Chroma" with a trailing space does
    // not count. The edge rule greys for "true" with "Chroma" and records the result in the flag
    // of slot 1. The light pattern bar rule enables for "true" with "null" alone and leaves that
    // flag as it was.
    struct Case {
        BtTallyFn rule;
        const char* v1;
        const char* v2;
        bool disabled;
        int flag1;  // expected flag of slot 1, -1 untouched
    } cases[] = {
        {bt_tly_edge, "true", "Chroma", true, 1},
        {bt_tly_edge, "true", "Luminance", false, 0},
        {bt_tly_edge, "false", "Chroma", false, 0},
        {bt_tly_edge, "", "Chroma", false, 0},
        {bt_tly_edge, "t", "Chroma ", false, 0},
        {bt_tly_lightptnbar, "true", "null", false, -1},
        {bt_tly_lightptnbar, "true", "Bar", true, -1},
        {bt_tly_lightptnbar, "false", "null", true, -1},
        {bt_tly_lightptnbar, "", "", true, -1},
    };
    for (const auto& c : cases) {
        Bare x;
        // Neither 0 nor 1, so a flag the rule wrote can be told from one it left alone.
        x.b.slot[1].cond = 7;
        qlx_strncpy(x.b.slot[1].tally, c.v1, BT_TEXT_SIZE);
        qlx_strncpy(x.b.slot[2].tally, c.v2, BT_TEXT_SIZE);
        c.rule(&x.b, 2, "P", c.v2);
        EXPECT_EQ(x.b.enable, c.disabled ? BTE_DISABLED : BTE_ENABLED) << c.v1 << "/" << c.v2;
        EXPECT_EQ(x.b.slot[1].cond, c.flag1 < 0 ? 7 : c.flag1) << c.v1 << "/" << c.v2;
    }
    // Other slots of the edge rule are ordinary: they OR the flags, the edge's own included.
    Bare x;
    x.b.slot[1].cond = 1;
    bt_tly_edge(&x.b, 4, "P", "v");
    EXPECT_EQ(x.b.enable, BTE_DISABLED);
    x.b.slot[1].cond = 0;
    bt_tly_edge(&x.b, 4, "P", "v");
    EXPECT_EQ(x.b.enable, BTE_ENABLED);
}

TEST_F(SpecialButtonTest, EveryRuleHandsSlotZeroOnAndSparesHiddenButtons)
{
    // bt_tly_trans_fxuwipeadj is left out on purpose: it does not pass slot 0 on to the normal
    // tally, so it has its own check after the loop.
    const BtTallyFn rules[] = {bt_tly_keydrop,  bt_tly_edgeadj,       bt_tly_graphic,
                               bt_tly_freeze,   bt_tly_edge,          bt_tly_fxuwipe_trans,
                               bt_tly_fxuwipe_size, bt_tly_globaleffect_shadow_source,
                               bt_tly_lightptnbar};
    for (BtTallyFn rule : rules) {
        Bare x;
        qlx_strncpy(x.b.slot[0].tally, "true", BT_TEXT_SIZE);
        rule(&x.b, 0, "P", "true");
        EXPECT_EQ(x.b.state, BTS_ON);
        // A hidden button is never brought back by a rule.
        Bare h;
        h.b.enable = BTE_CUTOFF;
        // With empty texts and no flags some of the rules would enable the button and others would
        // grey it. Neither result may overwrite the cut-off.
        rule(&h.b, 1, "P", "v");
        rule(&h.b, 2, "P", "v");
        EXPECT_EQ(h.b.enable, BTE_CUTOFF);
    }
    Bare x;
    x.b.enable = BTE_CUTOFF;
    x.flags(0);
    bt_tly_trans_fxuwipeadj(&x.b, 0, "P", "v");
    EXPECT_EQ(x.b.enable, BTE_CUTOFF);
    EXPECT_EQ(x.b.state, BTS_NONE);  // its slot 0 is not passed on
}

TEST_F(SpecialButtonTest, WipePatternRulesByNumber)
{
    // The two columns say whether the pattern keeps the transition button and the size button
    // enabled. The sets differ: 1031 suits the first and not the second. The whole text must be a
    // number, so a trailing letter, a leading space or a number too long to hold falls outside
    // both.
    struct Case {
        const char* pattern;
        bool trans, size;
    } cases[] = {
        {"7201", true, true},  {"1201", true, true},   {"1209", false, false},
        {"1031", true, false}, {"7031", true, false},  {"1381", true, false},
        {"1391", true, false}, {"1392", false, false}, {"1393", true, false},
        {"1394", true, false}, {"1395", false, false}, {"1396", true, false},
        {"1224", true, true},  {"1225", false, false}, {"1251", true, true},
        {"1901", true, true},  {"1999", true, true},   {"2000", false, false},
        {"7999", true, true},  {"7000", false, false}, {"99999", false, false},
        {"abc", false, false}, {"-1", false, false},   {"", false, false},
        {"1201x", false, false}, {" 1201", false, false},
        {"99999999999999999999999", false, false},
    };
    for (const auto& c : cases) {
        for (int which = 0; which < 2; ++which) {
            Bare x;
            qlx_strncpy(x.b.slot[1].tally, c.pattern, BT_TEXT_SIZE);
            (which ? bt_tly_fxuwipe_size : bt_tly_fxuwipe_trans)(&x.b, 1, "P", c.pattern);
            const bool want = which ? c.size : c.trans;
            EXPECT_EQ(x.b.enable, want ? BTE_ENABLED : BTE_DISABLED) << c.pattern << " " << which;
            // The result is also kept as the flag of slot 1, 1 meaning outside the set, where a
            // rule that combines flags can find it.
            EXPECT_EQ(x.b.slot[1].cond, want ? 0 : 1) << c.pattern << " " << which;
        }
    }
    // A slot text of 1023 digits is no number.
    Bare x;
    memset(x.b.slot[1].tally, '1', 1023);
    x.b.slot[1].tally[1023] = 0;
    // Slot 2 is the one tallied, yet the pattern is still read from slot 1: its flag was left at
    // 0, so the greying can only come from the text.
    bt_tly_fxuwipe_trans(&x.b, 2, "P", "v");
    EXPECT_EQ(x.b.enable, BTE_DISABLED);
}

TEST_F(SpecialButtonTest, WipePatternOutsideTheSetReleasesTheKnobColumn)
{
    enter(P_WIPE);
    touch(105, 105);  // the Soft button takes the column
    ASSERT_EQ(BT_GetKnobAssign(), 1);
    tally("Wipe@Pattern", "7201");
    EXPECT_EQ(BT_GetVisible(1), BTE_ENABLED);
    EXPECT_EQ(BT_GetKnobAssign(), 1);
    tally("Wipe@Pattern", "1209");
    EXPECT_EQ(BT_GetVisible(1), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(2), BTE_DISABLED);
    // The owner is held both by the buttons and by the page; the two must be released together or
    // they would disagree.
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    EXPECT_EQ(Page->knob_assign, -1);
    // Back in the set the button is enabled again; the column stays free.
    tally("Wipe@Pattern", "1902");
    EXPECT_EQ(BT_GetVisible(1), BTE_ENABLED);
    // Ownership is not remembered across the greying: it takes a new touch to get the column back.
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    // A pattern that is not the owner's own leaves another owner alone.
    h_.pass(1, 200);
    touch(205, 105);
    ASSERT_EQ(BT_GetKnobAssign(), 2);
    tally("Wipe@Pattern", "1031");  // Soft has it, Size does not
    EXPECT_EQ(BT_GetVisible(1), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(2), BTE_DISABLED);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
}

// ---------------------------------------------------------------- operation set-up word

TEST_F(SpecialButtonTest, PresetColorMixFillIsKeptBounded)
{
    GlobalTally_Proc("M/E-1@Misc@Transition@Preset Color Mix Fill", "Flat Color", 0);
    EXPECT_STREQ(GL_PstColMixFilStr, "Flat Color");
    std::string forty(40, 'x');
    // The buffer keeps 11 characters and the terminator; a longer text is cut. "Flat Color", with
    // 10, fits. Both M/E paths write to the same buffer, so the last tally wins.
    GlobalTally_Proc("M/E-2@Misc@Transition@Preset Color Mix Fill", forty.c_str(), 0);
    EXPECT_EQ(std::string(GL_PstColMixFilStr), std::string(11, 'x'));
    GlobalTally_Proc("M/E-1@Misc@Transition@Preset Color Mix", "Util2 Bus", 0);
    EXPECT_EQ(std::string(GL_PstColMixFilStr), std::string(11, 'x'));  // not that path
    Me_PstColMixFilTally("M/E-1@Misc@Transition@Preset Color Mix Fill", "Util2 Bus");
    EXPECT_STREQ(GL_PstColMixFilStr, "Util2 Bus");
    // A null path is accepted and ignored, with 0 returned.
    EXPECT_EQ(Me_PstColMixFilTally(nullptr, "x"), 0);
    // The buffer is global, so it is emptied by hand for the next test.
    GL_PstColMixFilStr[0] = 0;
}

// ---------------------------------------------------------------- looks

// The face's top rows (above any caption) are the image's.
int faceDiff(const ButtonRecord* b, SDL_Surface* face)
{
    int diff = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < face->w; ++x)
            diff += screen(b->x1 + x, b->y1 + y) != pixel(face, x, y);
    return diff;
}

// The first button made ready for a drawer: type and enable word set, a marker colour below.
ButtonRecord* ready(int type, int enable)
{
    // Works on the first button, so a page must be entered. The caller sets id, state and press.
    // The dirty mark is set so that the drawer can be seen to clear it, and the marker colour
    // shows whether the drawer painted at all.
    ButtonRecord* b = &Button[0];
    b->type = type;
    b->enable = enable;
    b->dirty = 1;
    TDL_FillRect(b->x1, b->y1, b->x2, b->y2, 0x123456);
    return b;
}

TEST_F(SpecialButtonTest, FacesByStateAndColour)
{
    enter(P_LOOKS);
    // The fields are entry number, kind, target, colour and caption. Entry n belongs to the button
    // with id n. Kind 0 is drawn with the favourite image of its colour, counted from 0, so colour
    // 5 is G_OKINI_6; kind 1 is drawn with the execute faces whatever its colour.
    shortcut_menu_data_tally(1, "1,0,220000,0,Red");
    shortcut_menu_data_tally(1, "2,1,12,3,Macro");
    shortcut_menu_data_tally(1, "3,0,220000,9,Odd");
    shortcut_menu_data_tally(1, "5,0,220000,5,Grey");
    shortcut_menu_data_tally(1, "6,1,13,5,Hidden");
    // "enable" is given as a number: 0 enabled, 1 greyed, 2 cut off. A "press" other than 0 asks
    // for the pressed face. "face" is the address of the image pointer, so an image that was not
    // loaded is reported for its own case by the ASSERT below.
    struct Case {
        BtDrawFn draw;
        int type, id, state, enable, press;
        SDL_Surface** face;
    } cases[] = {
        {bt_drw_clip_playrec, BTT_EXECUTE, 51, BTS_NONE, 0, 0, &G_EXE_p0o0},
        {bt_drw_clip_playrec, BTT_EXECUTE, 52, BTS_ON, 0, 0, &G_EXE_p0o1},
        {bt_drw_clip_playrec, BTT_EXECUTE, 53, BTS_ON, 0, 150, &G_EXE_p1o1},
        {bt_drw_clip_record, BTT_EXECUTE, 49, BTS_NONE, 1, 0, &G_EXE_dis},
        {bt_drw_menu_macro_playrec, BTT_EXECUTE, 50, BTS_OFF, 0, 0, &G_EXE_p0o0},
        {bt_drw_zbus_remote, BTT_TOGGLE, 60, BTS_THIRD, 0, 0, &G_TGL_p0o2},
        {bt_drw_zbus_remote, BTT_TOGGLE, 60, BTS_THIRD, 0, 150, &G_TGL_p1o2},
        {bt_drw_zbus_remote, BTT_TOGGLE, 60, BTS_THIRD, 1, 0, &G_TGL_o2_dis},
        {bt_drw_zbus_remote, BTT_TOGGLE, 60, BTS_ON, 1, 0, &G_TGL_o1_dis},
        {bt_drw_tab, BTT_TAB, 63, BTS_NONE, 0, 0, &G_TAB_p0},
        {bt_drw_tab, BTT_TAB, 63, BTS_NONE, 0, 150, &G_TAB_p1},
        {bt_drw_tab, BTT_TAB, 63, BTS_NONE, 1, 0, &G_TAB_dis},
        {bt_drw_keypriority, BTT_SELECT, 0x11, BTS_ON, 0, 0, &G_TGL_p0o1},
        {bt_drw_keypriority, BTT_SELECT, 0x11, BTS_OFF, 0, 150, &G_TGL_p1o0},
        {bt_drw_keypriority, BTT_SELECT, 0x11, BTS_ON, 1, 0, &G_TGL_o1_dis},
        {bt_drw_keypriority, BTT_SELECT, 0x11, BTS_OFF, 2, 0, &G_TGL_o0_dis},  // cut off too
        {bt_drw_color_select, BTT_JUMP, 1, BTS_NONE, 0, 0, &G_OKINI_1_p0},
        {bt_drw_color_select, BTT_JUMP, 1, BTS_NONE, 0, 150, &G_OKINI_1_p1},
        {bt_drw_color_select, BTT_JUMP, 5, BTS_NONE, 0, 0, &G_OKINI_6_p0},
        {bt_drw_color_select, BTT_JUMP, 5, BTS_NONE, 1, 0, &G_JMP_dis},
        {bt_drw_color_select, BTT_JUMP, 2, BTS_NONE, 0, 0, &G_EXE_p0o0},
        {bt_drw_color_select, BTT_JUMP, 2, BTS_NONE, 0, 150, &G_EXE_p0o1},
        {bt_drw_color_select, BTT_JUMP, 2, BTS_NONE, 1, 0, &G_EXE_dis},
        {bt_drw_color_select, BTT_JUMP, 3, BTS_NONE, 0, 0, &G_JMP_p0},   // colour 9: no image
        {bt_drw_color_select, BTT_JUMP, 3, BTS_NONE, 0, 150, &G_JMP_p1},
        {bt_drw_color_select, BTT_JUMP, 4, BTS_NONE, 0, 0, &G_OKINI_1_p0},  // empty: colour 0
    };
    int n = 0;
    for (const auto& c : cases) {
        // The same button is recast for each case, so the place on the screen stays the same and
        // the id alone selects the icon or the favourite.
        Button[0].id = c.id;
        Button[0].state = c.state;
        Button[0].press = c.press;
        ButtonRecord* b = ready(c.type, c.enable);
        c.draw(b);
        EXPECT_FALSE(b->dirty) << n;
        ASSERT_NE(*c.face, nullptr) << n;
        EXPECT_EQ(faceDiff(b, *c.face), 0) << "case " << n;
        ++n;
    }
    // Cut off: background, for every drawer but key priority.
    for (BtDrawFn draw : {bt_drw_clip_playrec, bt_drw_clip_record, bt_drw_menu_macro_playrec,
                          bt_drw_zbus_remote, bt_drw_tab, bt_drw_color_select}) {
        ButtonRecord* b = ready(BTT_JUMP, BTE_CUTOFF);
        draw(b);
        EXPECT_FALSE(b->dirty);
        EXPECT_EQ(screen(b->x1 + 3, b->y1 + 3), rgb(0x100E18));
        // The far corner is checked as well, because x2 and y2 belong to the rectangle and must be
        // painted too.
        EXPECT_EQ(screen(b->x2, b->y2), rgb(0x100E18));
    }
    // The favourites drawer draws jump buttons only.
    ButtonRecord* b = ready(BTT_TOGGLE, BTE_ENABLED);
    bt_drw_color_select(b);
    // The mark is cleared although nothing was painted; the marker colour on the next line is
    // still there.
    EXPECT_FALSE(b->dirty);
    EXPECT_EQ(screen(b->x1 + 3, b->y1 + 3), rgb(0x123456));
}

// A region of the screen as a 24-bit surface.
SDL_Surface* grab(int x1, int y1, int w, int h)
{
    // 24 bits without alpha, the same layout a saved BMP comes back in. The caller frees the
    // surface.
    SDL_Surface* cut = SDL_CreateRGBSurface(0, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = screen(x1 + x, y1 + y);
            // Rows are stepped by pitch and not by w * 3, since SDL pads them: 610 pixels are 1830
            // bytes in a row of 1832.
            uint8_t* q = (uint8_t*)cut->pixels + y * cut->pitch + x * 3;
            // Blue comes first in memory, which matches the masks above on a little-endian
            // machine.
            q[0] = p & 0xFF, q[1] = (p >> 8) & 0xFF, q[2] = p >> 16;
        }
    return cut;
}

// Compared pixel by pixel with a reference image that was checked by eye. Set
// KW4_BT_WRITE_REFERENCE to write the references again after a deliberate change.
void expectReference(SDL_Surface* cut, const char* name)
{
    // The copy for viewing is saved before any check, so it is there when the comparison fails.
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        SDL_SaveBMP(cut, (std::string(dir) + "/" + name).c_str());
    const std::string ref = std::string(PANEL_SOURCE_DIR) + "/tests/gui/widgets/data/" + name;
    // The reference is written first and then read back, so a run with this variable set compares
    // the image with itself and passes. Look at the new image before keeping it.
    if (getenv("KW4_BT_WRITE_REFERENCE"))
        SDL_SaveBMP(cut, ref.c_str());
    SDL_Surface* want = SDL_LoadBMP(ref.c_str());
    // An ASSERT in a helper returns from the helper alone; the test goes on and frees its own
    // surface.
    ASSERT_NE(want, nullptr) << ref;
    ASSERT_EQ(want->w, cut->w);
    ASSERT_EQ(want->h, cut->h);
    int differ = 0;
    for (int y = 0; y < cut->h; ++y)
        for (int x = 0; x < cut->w; ++x)
            differ += pixel(want, x, y) != pixel(cut, x, y);
    EXPECT_EQ(differ, 0) << name;
    SDL_FreeSurface(want);
}

TEST_F(SpecialButtonTest, LooksMatchTheReference)
{
    shortcut_menu_data_tally(1, "1,0,220000,0,Red");
    shortcut_menu_data_tally(1, "2,1,12,3,Macro");
    shortcut_menu_data_tally(1, "3,0,220000,9,Odd");
    shortcut_menu_data_tally(1, "5,0,220000,5,Grey");
    enter(P_LOOKS);
    // Second transport row pressed, second record disabled, the Z-Bus looks, a pressed and a
    // disabled tab, a greyed favourite.
    Button[1].press = 150;
    // The index is the row in bt_looks, counted from 0, not the id. Ids 49, 50 and 51 occur more
    // than once in that table, so a search by id could not single these buttons out. A row
    // inserted in the table shifts the numbers here.
    Button[5].enable = BTE_DISABLED;
    Button[8].state = BTS_ON;
    Button[10].state = BTS_THIRD;
    Button[10].undecided = 1;
    Button[11].state = BTS_ON;
    Button[11].enable = BTE_DISABLED;
    Button[11].undecided = 1;
    Button[12].state = BTS_OFF;
    Button[12].press = 150;
    Button[13].press = 150;
    Button[15].enable = BTE_DISABLED;
    Button[20].enable = BTE_DISABLED;
    Button[21].enable = BTE_CUTOFF;
    TDL_FillRect(95, 95, 704, 384, 0x100E18);  // faces reach beyond the rectangles
    // The fill has wiped what was drawn on entering the page, so the 22 rows of bt_looks must be
    // marked again or they would stay blank. The count has to follow the table.
    for (int i = 0; i < 22; ++i)
        Button[i].dirty = 1;
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    // The same area as the fill above: 95 to 704 is 610 wide and 95 to 384 is 290 high, so no
    // older pixels get into the picture.
    SDL_Surface* cut = grab(95, 95, 610, 290);
    expectReference(cut, "bt_special_look.bmp");
    SDL_FreeSurface(cut);
}

TEST_F(SpecialButtonTest, KeyPriorityLookOnThePgmPstBankReadsDsk)
{
    enter(P_DSK_LOOKS);
    // Keys 1 to 4 light at priorities 2, 1, 4 and 3. The pressed button 0x33 and the greyed 0x44
    // are both unlit, so the picture shows those two looks beside the lit and plain ones.
    tally(keyPath().c_str(), "2,1,4,3");
    FindButton(0x33)->press = 150;
    FindButton(0x44)->enable = BTE_DISABLED;
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    // Four columns instead of six: the last key ends at x 483, inside the 400 pixels from 95.
    SDL_Surface* cut = grab(95, 95, 400, 290);
    expectReference(cut, "bt_keypriority_dsk.bmp");
    SDL_FreeSurface(cut);
}

}  // namespace
