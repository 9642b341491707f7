// Lists: creation by flags, the selection modes, scrolling, the wheel, bad input and the look.
#include "widgets/ls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "draw/scrollbar.h"
#include "util/log.h"
#include "widget_fixture.h"
#include "widgets/rows.h"

using namespace wfix;

namespace {

// Three columns (100, 80, 120 px) at (100, 50), ten rows; groups {1, rest}.
#define HDRS LS_COLS("Name", "Size", "Date")
// The widths add up to 300, so the list ends at x = 399, and its scroll bar starts two pixels
// further on, at 402.
#define WIDS LS_COLS(100, 80, 120)
#define GRPS LS_COLS(1, 999)
// The three values after GRPS are flags: split mode, no Plural mode for the user, and report only.
// Then come the top and bottom of the scroll bar, here 50 and 300 for a height of 250, and last
// the block flag. The lists below differ from this one in these flags, except ls_nine, which
// differs in its row count. With the second and third flags both set, as in ls_plain, the list has
// no scroll bar and no selection.
ListDef ls_single[] = {LS_ROW(1, 3, 10, 100, 50, HDRS, WIDS, GRPS, 0, 1, 0, 50, 300, 0), LS_END};
ListDef ls_plural[] = {LS_ROW(1, 3, 10, 100, 50, HDRS, WIDS, GRPS, 0, 0, 0, 50, 300, 0), LS_END};
ListDef ls_report[] = {LS_ROW(1, 3, 10, 100, 50, HDRS, WIDS, GRPS, 0, 0, 1, 50, 300, 0), LS_END};
ListDef ls_plain[] = {LS_ROW(1, 3, 10, 100, 50, HDRS, WIDS, GRPS, 0, 1, 1, 50, 300, 0), LS_END};
ListDef ls_block[] = {LS_ROW(1, 3, 10, 100, 50, HDRS, WIDS, GRPS, 0, 0, 0, 50, 300, 1), LS_END};
ListDef ls_blockrep[] = {LS_ROW(1, 3, 10, 100, 50, HDRS, WIDS, GRPS, 0, 0, 1, 50, 300, 1), LS_END};
ListDef ls_split[] = {LS_ROW(1, 3, 10, 100, 50, HDRS, WIDS, GRPS, 1, 1, 0, 50, 300, 0), LS_END};
ListDef ls_nine[] = {LS_ROW(1, 3, 9, 100, 50, HDRS, WIDS, GRPS, 0, 1, 0, 50, 300, 0), LS_END};
// Five records (the fifth is not read) and odd column counts.
ListDef ls_five[] = {
    LS_ROW(1, 0, 4, 0, 0, LS_COLS(nullptr), LS_COLS(50), LS_COLS(999), 0, 1, 0, 0, 120, 0),
    LS_ROW(2, 13, 4, 200, 0, LS_COLS(nullptr), LS_COLS(30, 30), LS_COLS(), 0, 1, 0, 0, 120, 0),
    LS_ROW(3, 1, 4, 0, 300, LS_COLS("A"), LS_COLS(60), LS_COLS(999), 0, 0, 0, 300, 420, 0),
    LS_ROW(4, 1, 4, 400, 300, LS_COLS("B"), LS_COLS(60), LS_COLS(999), 0, 0, 0, 300, 420, 0),
    LS_ROW(5, 1, 4, 600, 300, LS_COLS("C"), LS_COLS(60), LS_COLS(999), 0, 0, 0, 300, 420, 0),
    LS_END,
};
// The look: two groups of columns, a grey header, status colours and icons.
ListDef ls_look[] = {
    LS_ROW(1, 5, 8, 20, 40, LS_COLS("No", "Name", "Edge", "Lock", nullptr),
           LS_COLS(40, 140, 60, 40, 90), LS_COLS(2, 999), 0, 0, 0, 40, 238, 0),
    LS_END,
};

ListDef ls_err[] = {
    LS_ROW(1, 2, 10, 20, 40, LS_COLS("Time", "Error"), LS_COLS(100, 500), LS_COLS(1, 999), 0, 1, 0,
           40, 282, 0),
    LS_END,
};

enum : PageId {
    P_SINGLE = 0x32410000, P_PLURAL, P_REPORT, P_PLAIN, P_BLOCK, P_BLOCKREP, P_SPLIT, P_NINE,
    P_FIVE, P_LOOK, P_ERR,
};

// The recorder sits beside the list on the page, so that of() and messages() see what the list
// posts.
PageRecord lsPage(PageId id, ListDef* def)
{
    return {id, {"Misc"}, {{OBJ_LS, def, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0};
}

// The cells keep the pointers they are given and not copies, so the texts must outlive the page
// and the vector must not be changed while a list shows them.
std::vector<std::string> g_texts;  // the page's own cell texts

class ListTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        // The error page is written out by hand because OBJ_ERR takes the recorder's place there;
        // no list messages are recorded on it.
        install({lsPage(P_SINGLE, ls_single), lsPage(P_PLURAL, ls_plural),
                 lsPage(P_REPORT, ls_report), lsPage(P_PLAIN, ls_plain),
                 lsPage(P_BLOCK, ls_block), lsPage(P_BLOCKREP, ls_blockrep),
                 lsPage(P_SPLIT, ls_split), lsPage(P_NINE, ls_nine), lsPage(P_FIVE, ls_five),
                 lsPage(P_LOOK, ls_look),
                 {P_ERR, {"Misc"}, {{OBJ_LS, ls_err, 0}, {OBJ_ERR, nullptr, 0}, {0, nullptr, 0}}, 0}});
        g_texts.clear();
        for (int i = 0; i < 100; ++i)
            g_texts.push_back("row " + std::to_string(i));
    }
    // Enters the page, fills list 1 with n rows and clears the messages.
    void open(PageId page, int n = 50)
    {
        enter(page);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < 3; ++c)
                LS_SetData(1, c, r, g_texts[r % 100].c_str());
        // Drops what entering and filling posted, so a test counts from zero.
        messages().clear();
    }
    // A slow tap (long after the last release) on visible row r, column c of list 1.
    void tap(int r, int c = 0, bool quick = false)
    {
        // Without this gap a second tap on the same row counts as a quick one, which keeps
        // selecting instead of toggling.
        if (!quick)
            FakeClock::now += 1000;
        const int xs[] = {150, 240, 350};
        // The list starts at y = 50 with a header of 22 px, and each row is 22 px high; 10 more
        // lands inside the row. Row 3 in column 1 is touched at (240, 148).
        touch(xs[c], 50 + 22 + 22 * r + 10);
        SendMessage(MSG_UP, 0, 0, 0, 0);
    }
    // Kind 1 steps up with value -1 and kind 2 steps down with value 1. The first 0 is the index
    // of the scroll bar, which is that of list 1.
    static void arrow(int kind) { SendMessage(LMSG_SBSEL, kind, 0, kind == 1 ? -1 : 1, 0); }
    // Selected data rows of list 1, as read through LS_IsSelected.
    static std::vector<int> sel()
    {
        // The scan stops at the data count, so a mark on a row past the data would not show up
        // here.
        std::vector<int> out;
        for (int r = 0; r < LS_GetNData(1); ++r)
            if (LS_IsSelected(1, r))
                out.push_back(r);
        return out;
    }
    static std::vector<long> rowsOf(int type)
    {
        std::vector<long> out;
        for (auto& m : of(type))
            out.push_back(m.ib);
        return out;
    }
};

TEST_F(ListTest, FlagCombinationsAtCreation)
{
    struct Case {
        PageId page;
        int plural, row0, bar, pluralButton, allButton;
    } cases[] = {
        {P_SINGLE, 0, 1, 1, 0, 0}, {P_PLURAL, 0, 0, 1, 1, 1}, {P_REPORT, 1, 0, 1, 0, 0},
        {P_PLAIN, 0, 0, 0, 0, 0},  {P_BLOCKREP, 1, 0, 1, 0, 1},
    };
    // One reference serves all pages, since each page's first list is set up again in the same
    // slot.
    const ListRecord& l = List[0];
    for (auto& c : cases) {
        open(c.page);
        SCOPED_TRACE(c.page);
        EXPECT_EQ(LS_GetMS(1), c.plural);
        EXPECT_EQ(LS_IsSelected(1, 0), c.row0);
        // With no row selected the answer is -1, which is why an unknown list has to answer -2
        // elsewhere.
        EXPECT_EQ(LS_GetSelected(1), c.row0 ? 0 : -1);
        EXPECT_EQ(SB[0].active, c.bar);
        EXPECT_EQ(LS_GetSplitSel(1), 1);
        EXPECT_EQ(l.list_rect.x2, 100 + 300 - 1);
        // Ten rows and the header make eleven strips of 22 px: 50 + 242 - 1 = 291.
        EXPECT_EQ(l.list_rect.y2, 50 + 22 * 11 - 1);
        if (c.bar) {
            EXPECT_EQ(SB[0].x, 100 + 300 + 2);
            EXPECT_EQ(SB[0].height, 250);
        }
        // The buttons answer a touch only where they are shown.
        touch(l.plural_rect.x1 + 5, l.plural_rect.y1 + 5);
        // The button rectangles are filled in even on pages that do not show the buttons, so a
        // touch there must be shown to post nothing.
        EXPECT_EQ(of(LMSG_LISTFLASH).size(), (size_t)c.pluralButton);
        messages().clear();
        touch(l.all_rect.x1 + 5, l.all_rect.y1 + 5);
        EXPECT_EQ(of(LMSG_LISTFLASH).size(), (size_t)c.allButton);
    }
    EXPECT_EQ(l.plural_rect.x1, 100 + 300 - 110);
    EXPECT_EQ(l.all_rect.y2, 300 + 39);
}

TEST_F(ListTest, SingleSelectionTouches)
{
    open(P_SINGLE);
    tap(0);  // the selected row again: value 0 is refused
    EXPECT_TRUE(of(LMSG_LISTSEL).empty());
    EXPECT_EQ(sel(), std::vector<int>{0});
    tap(3, 1);
    auto m = of(LMSG_LISTSEL);
    ASSERT_EQ(m.size(), 1u);
    // In a selection message ia is the list's id, ib the data row and c the column touched.
    EXPECT_EQ(m[0].ia, 1);
    EXPECT_EQ(m[0].ib, 3);
    EXPECT_EQ(m[0].c, 1);
    EXPECT_EQ(sel(), std::vector<int>{3});
    EXPECT_EQ(LS_GetNowLine(1), 3);
    // The area message comes after, and a header touch sends nothing else.
    EXPECT_EQ(messages().back().type, LMSG_LISTAREASEL);
    messages().clear();
    // y = 55 is inside the header, which covers 50 to 71.
    touch(150, 55);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].type, LMSG_LISTAREASEL);
    // A row past the data is no cell.
    LS_SetNData(1, 5);
    messages().clear();
    // Row 7 is still inside the list's rectangle, so the area message comes although there is no
    // cell to select.
    tap(7);
    EXPECT_TRUE(of(LMSG_LISTSEL).empty());
    EXPECT_EQ(of(LMSG_LISTAREASEL).size(), 1u);
}

TEST_F(ListTest, PluralTogglesAndQuickTapsKeepTheValue)
{
    open(P_PLURAL);
    // A list that allows Plural still starts in single mode, so the test has to switch it on.
    LS_SetMS(1, 1);
    tap(2);
    tap(5);
    EXPECT_EQ(sel(), (std::vector<int>{2, 5}));
    tap(2);  // slow: deselects
    EXPECT_EQ(sel(), std::vector<int>{5});
    tap(7);
    tap(7, 0, true);  // quick second tap: still selecting
    EXPECT_EQ(sel(), (std::vector<int>{5, 7}));
    // Dragging paints with the value of the touch down.
    tap(1);
    // The tap turned row 1 on, so the drag turns on the rows it reports. Row 2 gets no motion
    // message and stays off: rows between two reports are not filled in.
    SendMessage(MSG_MOTION, 150, 50 + 22 + 22 * 3 + 5, 1, 0);
    SendMessage(MSG_MOTION, 150, 50 + 22 + 22 * 4 + 5, 1, 0);
    EXPECT_EQ(sel(), (std::vector<int>{1, 3, 4, 5, 7}));
    // Leaving Plural keeps only the current row.
    LS_SetMS(1, 0);
    // Row 4 was the last one dragged over, which made it the current row.
    EXPECT_EQ(sel(), std::vector<int>{4});
}

TEST_F(ListTest, PluralAndAllButtons)
{
    open(P_PLURAL, 20);
    const ListRecord& l = List[0];
    touch(l.plural_rect.x1 + 1, l.plural_rect.y1 + 1);
    EXPECT_EQ(LS_GetMS(1), 1);
    // This corner and the opposite one below are both touched, because the rectangle's limits are
    // inclusive.
    touch(l.all_rect.x2, l.all_rect.y2);
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_EQ(sel().size(), 20u);
    touch(l.all_rect.x1, l.all_rect.y1);
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_TRUE(sel().empty());
    LS_SetALL(1, 1);
    tap(3);  // deselects row 3 and ends ALL
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_EQ(sel().size(), 19u);
    touch(l.plural_rect.x1 + 1, l.plural_rect.y1 + 1);  // Plural off: the current row only
    EXPECT_EQ(LS_GetMS(1), 0);
    // Row 3 comes back although the tap had just deselected it: leaving Plural goes by the current
    // row, not by what was selected.
    EXPECT_EQ(sel(), std::vector<int>{3});
    // The four are the two touches on each button; LS_SetALL called from code posts no flash.
    EXPECT_EQ(of(LMSG_LISTFLASH).size(), 4u);
    // A block report list leaves the selection to the page.
    open(P_BLOCKREP, 20);
    LS_SetALL(1, 1);
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_TRUE(sel().empty());
}

TEST_F(ListTest, BlockStaysOneContiguousRun)
{
    open(P_BLOCK);
    LS_SetMS(1, 1);
    // Each step starts from the block the previous one left, so the order matters. Switching row 7
    // off in 5 to 8 also drops row 8, since keeping it would split the run.
    struct Step {
        int row;
        std::vector<int> after;
    } steps[] = {
        {2, {2}}, {3, {2, 3}}, {1, {1, 2, 3}},  // next to the block: extends
        {6, {6}},                                // apart: a block of that row
        {5, {5, 6}}, {7, {5, 6, 7}}, {8, {5, 6, 7, 8}},
        {7, {5, 6}},                             // a middle row off: the upper part stays
        {5, {6}},                                // the top row off
    };
    for (auto& s : steps) {
        tap(s.row);
        EXPECT_EQ(sel(), s.after) << "touch on row " << s.row;
    }
}

TEST_F(ListTest, SplitModeSelectsCellsOfOneColumn)
{
    open(P_SPLIT);
    const ListRecord& l = List[0];
    // The cells are read directly here, because LS_IsSelected answers for a row and would not tell
    // the columns apart.
    EXPECT_EQ(l.sel[0][1], 1);
    EXPECT_EQ(l.sel[0][0] + l.sel[0][2], 0);
    // Column 0 forms the first column group and cannot become the split column, so the touch
    // selects the cell in the current split column, 1.
    tap(4, 0);  // column 0: the split column's cell
    EXPECT_EQ(l.sel[4][1], 1);
    EXPECT_EQ(l.sel[4][0], 0);
    EXPECT_EQ(l.sel[0][1], 0);
    tap(4, 0);  // the same cell again: nothing
    tap(6, 2);  // column 2 becomes the split column
    EXPECT_EQ(LS_GetSplitSel(1), 2);
    EXPECT_EQ(l.sel[6][2], 1);
    // Changing the split column also clears the old column's cell, so no more than one column
    // holds a selection.
    EXPECT_EQ(l.sel[6][1] + l.sel[4][1], 0);
    // Two messages for three taps: the repeated tap on row 4 posted nothing.
    EXPECT_EQ(rowsOf(LMSG_LISTSEL), (std::vector<long>{4, 6}));
    EXPECT_EQ(LS_GetSelected(1), 6);
    // Arrow steps select the split column's cell.
    arrow(2);
    EXPECT_EQ(l.sel[7][2], 1);
    EXPECT_EQ(of(LMSG_LISTSEL).back().c, 2);
    LS_SetSplit(1, 0);  // whole rows again
    // With split mode off the selection of row 7 widens from one cell to all three of its columns.
    EXPECT_EQ(l.sel[7][0] + l.sel[7][1] + l.sel[7][2], 3);
}

TEST_F(ListTest, ReportListOnlyReports)
{
    open(P_REPORT);
    tap(2);
    tap(2);
    tap(4, 2);
    // Row 2 appears twice: with no selection to compare against, a repeated tap is reported again.
    EXPECT_EQ(rowsOf(LMSG_LISTSEL), (std::vector<long>{2, 2, 4}));
    EXPECT_TRUE(sel().empty());
    SendMessage(MSG_MOTION, 150, 50 + 22 + 5, 1, 0);
    EXPECT_TRUE(sel().empty());
    // The page itself can still select a row through the function; it is just touches and drags
    // that leave the selection alone.
    LS_SetSelected(1, 2, 1);
    EXPECT_EQ(sel(), std::vector<int>{2});
}

TEST_F(ListTest, ArrowsKeepATwoRowMargin)
{
    open(P_SINGLE, 50);
    for (int i = 1; i < 49; ++i) {
        arrow(2);
        const int now = LS_GetNowLine(1), top = LS_GetTopLine(1);
        ASSERT_EQ(now, i);
        // Rows nearer to either end cannot keep the margin, because the top row is held between 0
        // and 50 - 10 = 40.
        if (now >= 2 && now <= 47) {
            EXPECT_GE(now - top, 2) << now;
            EXPECT_LE(now - top, 7) << now;
        }
        EXPECT_EQ(sel(), std::vector<int>{now});
    }
    arrow(2);
    arrow(2);  // held at the end
    EXPECT_EQ(LS_GetNowLine(1), 49);
    EXPECT_EQ(LS_GetTopLine(1), 40);
    for (int i = 0; i < 10; ++i)
        arrow(1);
    EXPECT_EQ(LS_GetNowLine(1), 39);
    // Going up, the view starts to move when the current row would come closer than two rows to
    // the top: 39 - 2 = 37.
    EXPECT_EQ(LS_GetTopLine(1), 37);
    // The loop gives 48 messages, the two steps down give 2 and the ten steps up give 10. The step
    // held at row 49 therefore posts as well.
    EXPECT_EQ(of(LMSG_LISTSEL).size(), 49u + 1 + 10);
    // Plural: only the view moves, and nothing is posted.
    messages().clear();
    LS_SetMS(1, 1);
    arrow(1);
    EXPECT_EQ(LS_GetTopLine(1), 36);
    EXPECT_EQ(LS_GetNowLine(1), 39);
    EXPECT_TRUE(of(LMSG_LISTSEL).empty());
}

TEST_F(ListTest, ThumbJumpCentresTheRow)
{
    // The row is limited to the data first, so 999 becomes 49 and -5 becomes 0. The top is then
    // five rows above it, as for 30 and 25, and is held between 0 and 40: row 48 would give 43 and
    // gets 40.
    struct Case {
        int row, now, top;
    } cases[] = {{30, 30, 25}, {2, 2, 0}, {48, 48, 40}, {999, 49, 40}, {-5, 0, 0}};
    open(P_SINGLE, 50);
    for (auto& c : cases) {
        SendMessage(LMSG_SBSEL, 0, 0, c.row, 0);
        EXPECT_EQ(LS_GetNowLine(1), c.now) << c.row;
        EXPECT_EQ(LS_GetTopLine(1), c.top) << c.row;
        EXPECT_EQ(sel(), std::vector<int>{c.now});
    }
}

TEST_F(ListTest, EmptyListsScrollToNothing)
{
    for (PageId p : {P_SINGLE, P_PLURAL}) {
        open(p, 0);
        arrow(1);
        arrow(2);
        SendMessage(LMSG_SBSEL, 0, 0, 5, 0);
        FakeClock::now += 1000;
        // An empty list has no position for the bar to report, and the -1 it sends must not be
        // taken for a row.
        touch(SB[0].tr_x1 + 5, SB[0].tr_y1 + 5);  // the bar itself reports position -1
        h_.pass(2);
        EXPECT_TRUE(of(LMSG_LISTSEL).empty());
        EXPECT_EQ(LS_GetTopLine(1), 0);
        EXPECT_EQ(LS_GetSelected(1), -1);
    }
}

TEST_F(ListTest, SetFromNScrollModes)
{
    // With rows 40 to 42 selected, mode 1 leaves two rows above the first one (top 38), mode 2
    // leaves two below the last one (top 35, view 35 to 44), and mode 3 puts the run near the
    // middle (top 36). The last two cases run into the limits: 1 - 2 is held at 0, and 100 rows of
    // data allow no top beyond 90.
    struct Case {
        PageId page;
        int mode, start, count, top;
    } cases[] = {
        {P_NINE, 3, 40, 3, 36}, {P_SINGLE, 3, 40, 3, 36}, {P_SINGLE, 1, 40, 3, 38},
        {P_SINGLE, 2, 40, 3, 35}, {P_SINGLE, 1, 1, 3, 0}, {P_SINGLE, 3, 98, 5, 90},
    };
    for (auto& c : cases) {
        open(c.page, 100);
        // Starts from a top row that no case expects, so a view that failed to move would be
        // noticed.
        LS_SetTopLine(1, 7);
        EXPECT_EQ(LS_SetFromN(1, c.start, c.count, c.mode), 0);
        EXPECT_EQ(LS_GetTopLine(1), c.top) << c.mode << " " << c.start;
        auto s = sel();
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.front(), c.start);
        // A run that goes past the data is cut: five rows from 98 leave just 98 and 99. More than
        // one row gets selected although the list is in single mode.
        EXPECT_EQ((int)s.size(), std::min(c.count, 100 - c.start));
    }
    LS_SetFromN(1, 5, 2, 0);
    EXPECT_EQ(LS_GetTopLine(1), 90);  // mode 0 keeps the view
}

TEST_F(ListTest, OperationsRefuseBadInput)
{
    open(P_SINGLE, 10);
    const char* t = "x";
    // Data cells are checked against the fixed capacity of 12 columns and 12000 rows and not
    // against the list's three columns, so column 11 is accepted. The status, header and group
    // calls below do refuse column 3.
    struct Case {
        int column, row, result;
    } cases[] = {{12, 0, -2}, {0, 12000, -2}, {-2, 0, -2}, {0, -2, -2}, {11, 11999, 0}};
    for (auto& c : cases)
        EXPECT_EQ(LS_SetData(1, c.column, c.row, t), c.result) << c.column << " " << c.row;
    // Writing a cell raises the count to its row plus one, however many rows before it are empty.
    EXPECT_EQ(LS_GetNData(1), 12000);  // only the last cell was written
    // This compares the pointers themselves: the cell returns the one it was given.
    EXPECT_EQ(LS_GetData(1, 11, 11999), t);
    EXPECT_EQ(LS_GetData(1, 12, 0), nullptr);
    EXPECT_EQ(LS_GetData(1, 0, 12000), nullptr);
    EXPECT_EQ(LS_SetData(9, 0, 0, t), -1);
    EXPECT_EQ(LS_GetData(9, 0, 0), nullptr);
    // An unknown list gives -2 here and not -1, which already means that nothing is selected.
    EXPECT_EQ(LS_GetSelected(9), -2);
    EXPECT_EQ(LS_IsSelected(9, 0), 0);
    EXPECT_EQ(LS_SetStatus(1, 3, 0, 2), -2);
    EXPECT_EQ(LS_SetStatus(1, 0, 12000, 2), -2);
    EXPECT_EQ(LS_SetHStatus(1, -1, 2), -2);
    EXPECT_EQ(LS_SetVStatus(1, 3, 1), -2);
    EXPECT_EQ(LS_HeaderDisable(1, -1, 1), -2);
    EXPECT_EQ(LS_SetHeadStr(1, 3, t), -2);
    EXPECT_EQ(LS_SetGrouplin(1, 3, 1), -2);
    EXPECT_EQ(LS_SetSplitSel(1, 3), -2);
    EXPECT_EQ(LS_SetSelected(1, 12000, 1), -2);
    // A count beyond the capacity is cut to it and still reported as a success.
    EXPECT_EQ(LS_SetNData(1, 99999), 0);
    EXPECT_EQ(LS_GetNData(1), 12000);
    // A view past the data, null cells and null headers draw without harm.
    LS_SetHeadStr(1, 0, nullptr);
    LS_SetTopLine(1, 20000);
    h_.pass(2);
    LS_SetTopLine(1, 11995);
    h_.pass(2);
    // The view is kept as set, although 11995 is beyond 12000 - 10, the last top that fills all
    // ten rows; the rest is drawn empty.
    EXPECT_EQ(LS_GetTopLine(1), 11995);
    LS_ClearData(1);
    EXPECT_EQ(LS_GetNData(1), 0);
    EXPECT_EQ(LS_GetData(1, 11, 11999), nullptr);
}

TEST_F(ListTest, FourListsAtMostAndColumnCountsHeld)
{
    open(P_FIVE, 0);
    // An id of -1 marks a slot without a list.
    EXPECT_EQ(List[4].id, -1);  // the fifth record is not read
    // The records ask for 0 and 13 columns; the counts are held between 1 and 12.
    EXPECT_EQ(List[0].columns, 1);
    EXPECT_EQ(List[1].columns, 12);
    EXPECT_EQ(LS_SetData(5, 0, 0, "x"), -1);
    EXPECT_EQ(LS_SetData(2, 11, 0, "x"), 0);
    // List 4 drives scroll bar 3 like the others.
    for (int r = 0; r < 10; ++r)
        LS_SetData(4, 0, r, g_texts[r].c_str());
    EXPECT_EQ(SB[3].active, 1);
    EXPECT_EQ(SB[3].x, 400 + 60 + 2);
    // The bar's index is one less than the list's id, so 3 addresses list 4, while the message it
    // causes carries the id itself.
    SendMessage(LMSG_SBSEL, 0, 3, 8, 0);
    EXPECT_EQ(LS_GetNowLine(4), 8);
    // Four rows are visible, so the top is 8 - 2 = 6, which is also the last top for ten rows.
    EXPECT_EQ(LS_GetTopLine(4), 6);
    auto m = of(LMSG_LISTSEL);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].ia, 4);
    h_.pass(2);
    // Checked after the passes have drawn the page, by which time the bar has taken over the
    // list's top row and data count.
    EXPECT_EQ(SB[3].position, 6);
    EXPECT_EQ(SB[3].total, 10);
}

TEST_F(ListTest, WheelTurnsIntoAnArrowTouch)
{
    open(P_SINGLE);
    // The results are points on the bar: y = 50 on the up arrow for button 4 and y = 299 on the
    // down arrow for button 5. The bar's columns 402 to 447 count as part of the list, so 447 is
    // accepted and 448 refused, and a refused point is left unchanged.
    struct Case {
        int x, y, button, ok, tx, ty;
    } cases[] = {
        {150, 100, 4, 1, 402, 50},  {150, 100, 5, 1, 402, 299}, {402, 50, 4, 1, 402, 50},
        {447, 299, 5, 1, 402, 299}, {448, 100, 4, 0, 448, 100}, {99, 100, 4, 0, 99, 100},
    };
    for (auto& c : cases) {
        int16_t x = c.x, y = c.y;
        EXPECT_EQ(LS_ConvPosForWheel(&x, &y, c.button), c.ok) << c.x << "," << c.y;
        EXPECT_EQ(x, c.tx);
        EXPECT_EQ(y, c.ty);
    }
    // The converted point steps the list like the arrow.
    int16_t x = 150, y = 100;
    LS_ConvPosForWheel(&x, &y, 5);
    touch(x, y);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    // A list without a scroll bar takes no wheel.
    open(P_PLAIN);
    x = 150, y = 100;
    EXPECT_EQ(LS_ConvPosForWheel(&x, &y, 4), 0);
}

TEST_F(ListTest, NowLineDisableDrawsWithoutSelection)
{
    open(P_SINGLE, 10);
    h_.pass(2);
    EXPECT_EQ(screen(190, 50 + 22 + 10), rgb(0x00C8F0));
    // A row of -1 switches the current line off and returns 1. Row 0 is then drawn in the darker
    // colour until a real row is set, which returns 0 and selects it.
    EXPECT_EQ(LS_SetNowLine(1, -1), 1);
    h_.pass(2);
    EXPECT_EQ(screen(190, 50 + 22 + 10), rgb(0x005A6E));
    EXPECT_EQ(LS_SetNowLine(1, 4), 0);
    EXPECT_EQ(sel(), std::vector<int>{4});
    h_.pass(2);
    EXPECT_EQ(screen(190, 50 + 22 * 5 + 10), rgb(0x00C8F0));
}

TEST_F(ListTest, CapacityOfTwelveThousandRowsOfTwelveCells)
{
    enter(P_FIVE);
    // Static because the cells keep these pointers, and because 12000 texts of 8 bytes are a lot
    // for the stack. The longest, "11999", takes 6 bytes with its end mark.
    static char texts[LS_ROWS][8];
    for (int r = 0; r < LS_ROWS; ++r) {
        snprintf(texts[r], sizeof texts[r], "%d", r);
        for (int c = 0; c < 12; ++c)
            ASSERT_EQ(LS_SetData(2, c, r, texts[r]), 0);
    }
    EXPECT_EQ(LS_GetNData(2), LS_ROWS);
    EXPECT_EQ(LS_GetData(2, 7, 11999), texts[11999]);
    SendMessage(LMSG_SBSEL, 0, 1, 11999, 0);
    EXPECT_EQ(LS_GetNowLine(2), 11999);
    // Two rows above 11999 would be 11997, but with four visible rows the last top is 12000 - 4 =
    // 11996.
    EXPECT_EQ(LS_GetTopLine(2), 11996);
    // Looks the row up by its text and selects it; the text of each row is its number, so the
    // result is easy to check.
    EXPECT_EQ(LS_ChangeSelByStr(2, "6000"), 0);
    EXPECT_EQ(LS_GetSelected(2), 6000);
    h_.pass(2);
    LS_ClearData(2);
}

TEST_F(ListTest, ErrorListPageShowsTheEntries)
{
    // The error store is shared by the whole run, so entries of earlier tests have to go before
    // the count means anything.
    Err_Clear();
    Err_Add("%s", "ERROR: first");
    Err_Add("%s", "ERROR: second");
    // The page fills its list when it is entered, so the entries must be added before this.
    enter(P_ERR);
    EXPECT_EQ(LS_GetNData(1), 2);
    for (int i = 0; i < 2; ++i) {
        // Equal pointers show that the cells refer to the store's own texts and hold no copies, so
        // the list depends on those entries staying in place.
        EXPECT_EQ(LS_GetData(1, 0, i), Err_GetTime(i));
        EXPECT_EQ(LS_GetData(1, 1, i), Err_GetText(i));
    }
    EXPECT_STREQ(LS_GetData(1, 1, 1), "ERROR: second");
    h_.pass(2);
    // Entering again after a refill shows only the new entries.
    Err_Clear();
    Err_Add("%s", "ERROR: third");
    enter(P_ERR);
    EXPECT_EQ(LS_GetNData(1), 1);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "ERROR: third");
    // Leaves no entry behind for the tests that follow.
    Err_Clear();
}

// The look, compared pixel by pixel with a reference image that was checked by eye. Set
// KW4_LS_WRITE_REFERENCE to write the reference again after a deliberate change.
TEST_F(ListTest, LookMatchesTheReference)
{
    enter(P_LOOK);
    // Static so the texts outlast the cells that point to them. Names with a leading underscore
    // are drawn as icons, and the null cells check that a gap draws as an empty cell.
    static const char* rows[][5] = {
        {"1", "Camera one", "_RISING", "_CL_Lock", "ok"},
        {"2", "Camera two", "_FALLING", "_OP_Lock", "grey"},
        {"3", "A very long name that is cut", "_ANY", "_CL_Lock", "red"},
        {"4", "Graphics", "_LEVEL", nullptr, "yellow"},
        {"5", "Clip player", nullptr, "_ROUNDCHECK", "dark"},
        {"6", nullptr, "_LEVEL", "_CL_Lock", "dark grey"},
    };
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c)
            LS_SetData(1, c, r, rows[r][c]);
    // Gives row r the status r in the last column, whose text names the expected look, so a wrong
    // colour can be spotted in the image.
    for (int r = 0; r < 6; ++r)
        LS_SetStatus(1, 4, r, r);
    LS_SetHStatus(1, 1, LST_GREY);
    LS_HeaderDisable(1, 3, 1);
    // Switched to Plural before the loop, so that rows 0, 2 and 5 can be selected together and
    // appear next to unselected ones.
    LS_SetMS(1, 1);
    for (int r : {0, 2, 5})
        LS_SetSelected(1, r, 1);
    h_.pass(3);
    expectScreenMatches("ls_look", 20, 40, 440, 240, "KW4_LS_WRITE_REFERENCE");
}

}  // namespace
