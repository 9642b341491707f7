// Router/Tally Wiring, Tally Enable and Tally Copy pages: the rows of the lists as the daemon's
// lines place them, Sort, selection by list and knob, the New pages' block arithmetic, what
// Execute and Delete send (and do not send without a row), the setup lock, the pages reached
// by buttons and page number, and pictures at 800 x 600.
#include "pages/rttlysetup/tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/pagegroups.h"
#include "pages/rttlysetup/rttly_shared.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "support/screenshot.h"
#include "tables/pagetable.h"
#include "widgets/nb.h"

namespace {

// Each prefix ends in "@", so a test adds only the last name. W + "List" is both the path a daemon
// line arrives on and the one the page subscribes to; button presses put "LOCAL@" in front of the
// same path.
const std::string W = "Engineering Setup@Router/Tally@Wiring@";
const std::string E = "Engineering Setup@Router/Tally@Tally Enable@";
const std::string C = "Engineering Setup@Router/Tally@Tally Copy@";
using Lines = std::vector<std::string>;

// The table ends at the first record whose id is not above 0, or at NB_MAX. A null result means
// that the page on show has no such knob, which the lock test relies on.
const KnobRecord* knob(int id)
{
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if (Knob[i].id == id)
            return &Knob[i];
    return nullptr;
}

// The rows, the selections and the New blocks are globals that outlive a page and a test, so they
// are reset on both sides of each test. Only the page rows of these tables and of the setup frame
// are installed.
class RtTlyPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        RtTly_Reset();
        installGroups({PageRows_RtTlyTables, PageRows_EngSetupFrame});
    }
    void TearDown() override
    {
        RtTly_Reset();
        SwrConfigTest::TearDown();
    }
    // The lines queued for the daemon that name the Router/Tally paths.
    static Lines mine() { return wfix::queued("@Router/Tally@"); }
    // Of them the writes.
    static Lines puts()
    {
        // The match is anchored at position 0, so "add" and "remove" lines, which name the same
        // paths, are left out.
        Lines out;
        for (const std::string& l : mine())
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    static void wiring(const std::string& v) { tally(W + "List", v); }
    static void enable(const std::string& v) { tally(E + "List", v); }
    static void copy(const std::string& v) { tally(C + "List", v); }
    // Rows count from 0 here while the selection knob counts from 1: select(4) leaves knob 1 at 5.
    // The list's now line is set before the message, so the page finds both in agreement.
    static void select(int row)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
    // The knob turned to v as the panel turns it (the knob takes the value, then the page hears it).
    static void turn(int id, int v)
    {
        // When the page has no such knob the message is sent all the same, so the page's own
        // handling of a stray turn is exercised too.
        if (knob(id))
            NB_SendValue2(id, v);
        else
            SendMessage(LMSG_KNOBVAR, id, v, 0, 0);
    }
    // -99 is a value no test expects. A missing knob therefore fails a comparison, even where 0 is
    // the expected value.
    static double value(int id) { return knob(id) ? knob(id)->value : -99; }
    static std::string range(int id)
    {
        const KnobRecord* k = knob(id);
        return k ? std::to_string((int)k->min) + "-" + std::to_string((int)k->max) : "none";
    }
    // The rows as "number:destination level/address<-source address/level".
    static std::string rows()
    {
        std::string s;
        for (int r = 0; r < WiringMax; ++r)
            s += std::string(r ? " " : "") + Wiring[r].number + ":" + Wiring[r].destination_level + "/" +
                 std::to_string(Wiring[r].destination_address) + "<-" + std::to_string(Wiring[r].source_address) +
                 "/" + Wiring[r].source_level;
        return s;
    }
    // Field order is source address, name, level, then destination address, name, level. wline(12,
    // 1, 40, 2) gives "12,IN012,1,40,OUT040,2", which rows() shows as "1:2/40<-12/1" when it is
    // the first row.
    static std::string wline(int src, int level, int dst, int dlevel)
    {
        char b[80];
        snprintf(b, sizeof b, "%d,IN%03d,%d,%d,OUT%03d,%d", src, src, level, dst, dst, dlevel);
        return b;
    }
};

// ---------------------------------------------------------------- the rows

TEST_F(RtTlyPages, NineRowsEachWithItsFrameAndControllerAndNoneLeftUnbuilt)
{
    // Three groups of three: the list page ends in 0, its New page in 1, its Modify page in 2. The
    // bottom tab check further down depends on this order.
    const uint32_t ids[9] = {0x73630000, 0x73630001, 0x73630002, 0x73640000, 0x73640001,
                             0x73640002, 0x73650000, 0x73650001, 0x73650002};
    int n = 0;
    for (const PageRecord* r = PageRows_RtTlyTables; r->id != PAGE_END; ++r, ++n) {
        // A fatal check, because a tenth row would read past the end of ids.
        ASSERT_LT(n, 9);
        EXPECT_EQ(r->id, ids[n]);
        EXPECT_STREQ(r->names[0], "Engineering Setup");
        EXPECT_STREQ(r->names[1], "Router/Tally");
        // The frame (base, left tabs, bottom tabs), then the list, buttons, knobs and controller.
        const int kinds[7] = {OBJ_BA, OBJ_VF, OBJ_HF, OBJ_LS, OBJ_BT, OBJ_NB, OBJ_PC};
        for (int s = 0; s < 7; ++s)
            EXPECT_EQ(r->slots[s].type, kinds[s]) << std::hex << r->id << " slot " << s;
        // A sub-page returns to its list page; the bottom tab lit is the list's.
        const bool sub = (r->id & 0xF) != 0;
        // Clearing the last hex digit gives the parent: 0x73640002 returns to 0x73640000. A list
        // page has 0 here.
        EXPECT_EQ(r->slots[0].argument, sub ? (int)(r->id & 0xFFFFFFF0u) : 0) << std::hex << r->id;
        // The lowest digit of the upper half is the tab number: 0x73640002 gives 4.
        EXPECT_EQ(r->slots[2].argument, (int)((r->id >> 16) & 0xF)) << std::hex << r->id;
        for (const PageId* u = PageTable_NotYetBuilt; *u; ++u)
            EXPECT_NE(*u, r->id);
    }
    EXPECT_EQ(n, 9);
    // The group's bottom tabs lead to the three list pages.
    for (const HFDef* t = hf_engsetup_rttly; t->id; ++t) {
        if (t->id >= 3 && t->id <= 5) {
            // Tab 4 leads to ids[3], 0x73640000, the first page of the second group.
            EXPECT_EQ(t->page, ids[(t->id - 3) * 3]);
        }
    }
}

// The numbers alternate between the two letters: 1 is R1, 2 is G1, and so on up to 16, G8. Outside
// that range the two functions are not inverses: a bad number falls back to "R1", but an unknown
// name gives 0, and the match is case sensitive.
TEST_F(RtTlyPages, TallyTypeNamesBothWays)
{
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(tlygroup_getnum(tlygroup_getname(i)), i);
    EXPECT_STREQ(tlygroup_getname(1), "R1");
    EXPECT_STREQ(tlygroup_getname(16), "G8");
    for (int i : {0, -1, 17})
        EXPECT_STREQ(tlygroup_getname(i), "R1") << i;
    for (const char* n : {"Off", "--", "", "r1", "R9"})
        EXPECT_EQ(tlygroup_getnum(n), 0) << n;
    EXPECT_EQ(tlygroup_getnum(nullptr), 0);
}

// ---------------------------------------------------------------- Wiring

TEST_F(RtTlyPages, WiringListRowsAreFoundBySourceAndLevel)
{
    // A row's key is the pair of source address and source level. The destination is only data, so
    // a line with a known key overwrites it and the row keeps its number and place.
    enter(RTTLY_WIRING_PAGE);
    EXPECT_EQ(mine(), (Lines{"add " + W + "List"}));
    wiring("KILL");
    wiring(wline(12, 1, 40, 2));
    wiring(wline(13, 1, 41, 2));
    wiring(wline(14, 1, 42, 2));
    EXPECT_EQ(rows(), "1:2/40<-12/1 2:2/41<-13/1 3:2/42<-14/1");
    EXPECT_EQ(range(1), "1-3");
    // The arguments are list, column, row, the last two from 0: column 1 holds the destination
    // name and column 3 the source name.
    EXPECT_STREQ(LS_GetData(1, 1, 0), "OUT040");
    EXPECT_STREQ(LS_GetData(1, 3, 2), "IN014");
    // Row 2's source and level again: row 2 rewritten, no row added.
    wiring(wline(13, 1, 99, 5));
    EXPECT_EQ(rows(), "1:2/40<-12/1 2:5/99<-13/1 3:2/42<-14/1");
    // The same address on another level is another row.
    wiring(wline(13, 2, 7, 1));
    EXPECT_EQ(WiringMax, 4);
    // Short lines change nothing; long names are cut.
    for (const char* bad : {"13,IN013,1,5,OUT005", "", "kill", "KILL "})
        wiring(bad);
    // The first of these lines has five fields where six are needed. The clearing word must match
    // exactly, so lower case or a trailing space does not empty the table.
    EXPECT_EQ(WiringMax, 4);
    wiring("20,A SOURCE NAME LONGER THAN FIFTEEN,1,3,--,1");
    // Fifteen characters are kept, and the fifteenth is the "L" of "LONGER".
    EXPECT_STREQ(Wiring[4].source_name, "A SOURCE NAME L");
    EXPECT_STREQ(Wiring[4].destination_name, "--");
    // "KILL" empties the list and the knob's range.
    wiring("KILL");
    EXPECT_EQ(WiringMax, 0);
    EXPECT_EQ(LS_GetNData(1), 0);
    // The range of an empty list is still 1-1, so the knob can stand at 1 with no row behind it.
    // Code that uses the knob must check the row count as well.
    EXPECT_EQ(range(1), "1-1");
}

TEST_F(RtTlyPages, WiringTableHoldsEightThousandRowsAndNoMore)
{
    enter(RTTLY_WIRING_PAGE);
    wiring("KILL");
    // 8 levels of 1024 addresses give 8192 different keys, which fills the table exactly. The last
    // one, address 1024 on level 8, sits at index 8191.
    for (int level = 1; level <= 8; ++level)
        for (int a = 1; a <= 1024; ++a)
            wiring(wline(a, level, a, level));
    EXPECT_EQ(WiringMax, 8192);
    EXPECT_EQ(range(1), "1-8192");
    wiring(wline(1, 9, 1, 1));  // a new key when full
    EXPECT_EQ(WiringMax, 8192);
    wiring(wline(1024, 8, 5, 5));  // a known key still rewrites its row
    EXPECT_EQ(Wiring[8191].destination_address, 5);
}

// The destination level is compared first, then the address. Rows 3 and 2 (level 1, addresses 3
// and 9) come before rows 1 and 4 (level 2, address 5), and those two tie, so they keep their
// arrival order. Row numbers travel with their rows and no longer match positions.
TEST_F(RtTlyPages, SortOrdersByDestinationKeepingOrderAndNumbers)
{
    enter(RTTLY_WIRING_PAGE);
    wiring("KILL");
    wiring(wline(1, 1, 5, 2));
    wiring(wline(2, 1, 9, 1));
    wiring(wline(3, 1, 3, 1));
    wiring(wline(4, 1, 5, 2));
    press("LOCAL@" + W + "Sort", "*");
    EXPECT_EQ(rows(), "3:1/3<-3/1 2:1/9<-2/1 1:2/5<-1/1 4:2/5<-4/1");
    // The one line is the "add" queued on entering the page.
    EXPECT_TRUE(mine().size() == 1) << "Sort asks the daemon nothing";
    // The list shows the new order; a line still finds its moved row.
    EXPECT_STREQ(LS_GetData(1, 0, 0), "3");
    // Source 2 on level 1 now sits at index 1 and still has number 2, so the lookup has to go by
    // key and not by arrival order.
    wiring(wline(2, 1, 10, 1));
    EXPECT_EQ(WiringMax, 4);
    EXPECT_EQ(Wiring[1].destination_address, 10);
    EXPECT_STREQ(Wiring[1].number, "2");
    // Sort of an empty table does nothing.
    wiring("KILL");
    press("LOCAL@" + W + "Sort", "*");
    EXPECT_EQ(WiringMax, 0);
}

TEST_F(RtTlyPages, ListAndKnobSelectAndDeleteSendsOnlyForARow)
{
    enter(RTTLY_WIRING_PAGE);
    // Drops the "add" queued by entering, so that an empty queue below means that Delete sent
    // nothing.
    Net_TestReset();
    press("LOCAL@" + W + "Delete", "*");
    turn(1, 3);
    EXPECT_EQ(WiringSelect, -1);
    press("LOCAL@" + W + "Delete", "*");
    EXPECT_TRUE(mine().empty()) << "no row, nothing to delete";
    wiring("KILL");
    for (int a = 1; a <= 12; ++a)
        wiring(wline(a, 3, a + 100, 1));
    // 40 is past the 12 rows, so the selection stops at the last one, index 11.
    turn(1, 40);
    EXPECT_EQ(WiringSelect, 11);
    EXPECT_EQ(LS_GetNowLine(1), 11);
    select(4);
    EXPECT_EQ(WiringSelect, 4);
    EXPECT_EQ(value(1), 5);
    press("LOCAL@" + W + "Delete", "*");
    // Delete names the row by its key, source address 5 and level 3, not by its position, which
    // Sort may have changed.
    EXPECT_EQ(puts(), (Lines{"put " + W + "Delete#5,3"}));
    // The selected row's line makes it the now line again after a rebuild.
    wiring("KILL");
    for (int a = 1; a <= 6; ++a)
        wiring(wline(a, 3, a + 100, 1));
    // The selection made before "KILL" was row 4. It outlasts the clearing, and the sixth line
    // arriving after it does not move it.
    EXPECT_EQ(LS_GetNowLine(1), 4);
}

// The destination block sets the length and the source block follows it. A source block that would
// pass 1024 is moved back whole and not shortened.
TEST_F(RtTlyPages, WiringNewBlocksKeepOneLengthAndEndAt1024)
{
    enter(RTTLY_WIRING_NEW_PAGE);
    EXPECT_TRUE(mine().empty()) << "New subscribes nothing";
    EXPECT_STREQ(LS_GetData(1, 0, 0), "Destination");
    EXPECT_STREQ(LS_GetData(1, 0, 1), "Source");
    auto blocks = [] {
        return std::string(WiringNew[0].From) + "-" + WiringNew[0].To + "/" + WiringNew[0].Level + " " +
               WiringNew[1].From + "-" + WiringNew[1].To + "/" + WiringNew[1].Level;
    };
    EXPECT_EQ(blocks(), "1-1/1 1-1/1");
    turn(2, 10);
    EXPECT_EQ(blocks(), "1-10/1 1-10/1");
    turn(4, 1020);
    // Ten addresses from 1020 would end at 1029, so the start becomes 1024 - 10 + 1 = 1015.
    EXPECT_EQ(blocks(), "1-10/1 1015-1024/1");
    EXPECT_EQ(value(4), 1020) << "the turned knob keeps its value";
    EXPECT_EQ(value(2), 10);
    // A longer destination block pushes the source block back.
    turn(2, 20);
    EXPECT_EQ(blocks(), "1-20/1 1005-1024/1");
    // The length is now 20, so the start moves to 1024 - 20 + 1 = 1005. This time knob 4 was not
    // the one turned, so it is set to the new start.
    EXPECT_EQ(value(4), 1005);
    // Destination To below From: one address, a one-row source block.
    turn(1, 15);
    turn(2, 7);
    EXPECT_EQ(blocks(), "7-7/1 1005-1005/1");
    turn(3, 4);
    turn(5, 8);
    EXPECT_EQ(blocks(), "7-7/4 1005-1005/8");
    press("LOCAL@" + W + "New@Execute", "*");
    // The order is source From, To and level, then destination From and level. The destination To
    // is not sent; it follows from the equal lengths.
    EXPECT_EQ(puts(), (Lines{"put " + W + "New#1005,1005,8,7,4"}));
    // Execute has only asked for the list page here. GL_NowPage changes once the main loop has
    // run, as the next test checks after h_.pass(3).
    EXPECT_EQ(GL_CreatePage, (PageId)RTTLY_WIRING_PAGE);
}

// What is sent comes from the adjusted block, not from the knob: knob 4 was turned to 1020, but
// the line carries 1015.
TEST_F(RtTlyPages, WiringNewOfTheReviewersCase)
{
    enter(RTTLY_WIRING_NEW_PAGE);
    turn(1, 1);
    turn(2, 10);
    turn(4, 1020);
    press("LOCAL@" + W + "New@Execute", "*");
    EXPECT_EQ(puts(), (Lines{"put " + W + "New#1015,1024,1,1,1"}));
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_WIRING_PAGE);
}

TEST_F(RtTlyPages, WiringModifyEditsTheSelectedRowOrSendsNothing)
{
    enter(RTTLY_WIRING_PAGE);
    wiring("KILL");
    wiring(wline(7, 2, 30, 4));
    wiring(wline(8, 3, 31, 5));
    // Modify takes its start values from the row selected on the list page, so the selection has
    // to come before the page change.
    select(1);
    enter(RTTLY_WIRING_MODIFY_PAGE);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "31");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "3");
    EXPECT_EQ(value(1), 31);
    EXPECT_EQ(value(4), 3);
    EXPECT_FALSE(grey(54));
    turn(1, 500);
    turn(2, 6);
    press("LOCAL@" + W + "Modify@Execute", "*");
    // The first two fields are the row's unchanged key, source 8 on level 3; the last two are the
    // new destination.
    EXPECT_EQ(puts(), (Lines{"put " + W + "Modify#8,3,500,6"}));
    EXPECT_EQ(GL_CreatePage, (PageId)RTTLY_WIRING_PAGE);

    // No row selected: nothing shown and Execute off.
    enter(RTTLY_WIRING_PAGE);
    wiring("KILL");
    // The knob allows 1 even on an empty list, but there is no row for it to choose, so Modify
    // opens with nothing to edit.
    turn(1, 1);
    enter(RTTLY_WIRING_MODIFY_PAGE);
    EXPECT_TRUE(grey(54));
    press("LOCAL@" + W + "Modify@Execute", "*");
    EXPECT_TRUE(puts().empty());
}

TEST_F(RtTlyPages, LockedPagesGreyTheirEditsAndDropTheKnobs)
{
    for (PageId id : {RTTLY_WIRING_PAGE, RTTLY_WIRING_NEW_PAGE, RTTLY_WIRING_MODIFY_PAGE, RTTLY_ENABLE_PAGE,
                      RTTLY_ENABLE_NEW_PAGE, RTTLY_ENABLE_MODIFY_PAGE, RTTLY_COPY_PAGE, RTTLY_COPY_NEW_PAGE,
                      RTTLY_COPY_MODIFY_PAGE})
        lock(id);
    enter(RTTLY_WIRING_PAGE);
    EXPECT_TRUE(grey(51));
    EXPECT_TRUE(grey(52));
    // 49 and 50 lead to the New and Modify pages. They stay live under the lock, so those pages
    // can still be opened and looked at.
    EXPECT_FALSE(grey(49));
    EXPECT_FALSE(grey(50));
    wiring("KILL");
    wiring(wline(1, 1, 1, 1));
    wiring(wline(2, 1, 2, 1));
    select(1);
    EXPECT_EQ(WiringSelect, 1);
    // The list page keeps its knob when locked, since the knob only selects a row and changes
    // nothing at the daemon.
    turn(1, 1);
    EXPECT_EQ(WiringSelect, 0);
    // The Enable pages list more buttons because their state (33 to 35) and input unit (49, 50)
    // are chosen by button, not by knob.
    const struct {
        PageId page;
        std::vector<int> greyed;
    } subs[] = {
        {RTTLY_WIRING_NEW_PAGE, {54}},
        {RTTLY_WIRING_MODIFY_PAGE, {54}},
        {RTTLY_ENABLE_NEW_PAGE, {33, 34, 35, 49, 50, 54}},
        {RTTLY_ENABLE_MODIFY_PAGE, {33, 34, 35, 49, 50, 54}},
        {RTTLY_COPY_NEW_PAGE, {54}},
        {RTTLY_COPY_MODIFY_PAGE, {54}},
    };
    for (const auto& s : subs) {
        enter(s.page);
        for (int id : s.greyed)
            EXPECT_TRUE(grey(id)) << std::hex << s.page << " " << std::dec << id;
        EXPECT_EQ(knob(1), nullptr) << std::hex << s.page;
        // An id of 0 or less in the first record means that the whole knob table is empty, not
        // just that knob 1 is missing.
        EXPECT_LE(Knob[0].id, 0) << std::hex << s.page;
    }
    enter(RTTLY_ENABLE_PAGE);
    EXPECT_TRUE(grey(51));
    enter(RTTLY_COPY_PAGE);
    EXPECT_TRUE(grey(51));
}

TEST_F(RtTlyPages, ThePagesAreReachedByButtonAndPageNumber)
{
    // The digits before the point are the upper half of the page id in hex and those after it the
    // sub-page: "7363.00" is 0x73630000, and "7365.2" below is 0x73650002.
    tally("Page", "7363.00");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_WIRING_PAGE);
    const struct {
        PageId list;
        int button;
        PageId sub;
    } jumps[] = {
        {RTTLY_WIRING_PAGE, 49, RTTLY_WIRING_NEW_PAGE},  {RTTLY_WIRING_PAGE, 50, RTTLY_WIRING_MODIFY_PAGE},
        {RTTLY_ENABLE_PAGE, 49, RTTLY_ENABLE_NEW_PAGE},  {RTTLY_ENABLE_PAGE, 50, RTTLY_ENABLE_MODIFY_PAGE},
        {RTTLY_COPY_PAGE, 49, RTTLY_COPY_NEW_PAGE},      {RTTLY_COPY_PAGE, 50, RTTLY_COPY_MODIFY_PAGE},
    };
    for (const auto& j : jumps) {
        enter(j.list);
        const ButtonRecord* b = FindButton(j.button);
        ASSERT_NE(b, nullptr);
        // Clicking the middle of the button's rectangle tests its place on the screen as well as
        // the page it leads to.
        pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        EXPECT_EQ(GL_NowPage, j.sub) << std::hex << j.list << " " << j.button;
    }
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7365.2"));
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_COPY_MODIFY_PAGE);
    // Leaving a list page removes its subscription.
    enter(RTTLY_ENABLE_PAGE);
    // Clears the "add" from entering, so that only what leaving the page queues is compared.
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(mine(), (Lines{"remove " + E + "List"}));
}

// ---------------------------------------------------------------- Tally Enable

TEST_F(RtTlyPages, EnableRowsByNumberAndTheirInputCell)
{
    // Rows here are keyed by the number in the first field, unlike Wiring. The last two fields,
    // unit and input, share one cell: 2 and 5 show as "2-5".
    enter(RTTLY_ENABLE_PAGE);
    EXPECT_EQ(mine(), (Lines{"add " + E + "List"}));
    enable("KILL");
    EXPECT_EQ(TlyEnblMax, 0);
    EXPECT_EQ(range(1), "1-1");
    enable("1,12,OUT012,1,R2,Tally Input,2,5");
    enable("3,14,OUT014,2,Off,Disable,1,102");
    enable("3,15,OUT015,2,--,--,1,7");  // number 3 again: rewritten
    enable("4,15,OUT015,2,R1,Enable,1");  // short: ignored
    EXPECT_EQ(TlyEnblMax, 2);
    EXPECT_EQ(range(1), "1-2");
    EXPECT_STREQ(LS_GetData(1, 5, 0), "2-5");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "OUT015");
    EXPECT_STREQ(LS_GetData(1, 5, 1), "1-7");
    // These are 1026 new numbers on top of 2 rows. The first 1022 fill the table to 1024 and the
    // rest are dropped.
    for (int n = 5; n <= 1030; ++n)
        enable(std::to_string(n) + ",1,OUT001,1,R1,Enable,1,1");
    EXPECT_EQ(TlyEnblMax, 1024);
    select(0);
    press("LOCAL@" + E + "Delete", "*");
    // The 1 is the row's number from its line, not its index, which is 0.
    EXPECT_EQ(mine().back(), "put " + E + "Delete#1");
    enable("KILL");
    Net_TestReset();
    press("LOCAL@" + E + "Delete", "*");
    EXPECT_TRUE(mine().empty()) << "Delete with an empty list";
}

// Type, address, level and input come from knobs, state and unit from buttons. Each press must
// also move the lit button, and Execute sends address, level, type, state, unit and input in that
// order.
TEST_F(RtTlyPages, EnableNewTakesButtonsAndKnobs)
{
    enter(RTTLY_ENABLE_NEW_PAGE);
    EXPECT_TRUE(puts().empty());
    EXPECT_STREQ(LS_GetData(1, 3, 0), "Tally Input");
    EXPECT_TRUE(lit(35));
    EXPECT_TRUE(lit(49));
    EXPECT_EQ(knob(4), nullptr) << "there is no knob 4";
    press("LOCAL@" + E + "New@Tally Input", "DCU2");
    turn(5, 7);
    EXPECT_STREQ(LS_GetData(1, 4, 0), "2-7");
    EXPECT_TRUE(lit(50));
    press("LOCAL@" + E + "New@Tally Enable", "Disable");
    EXPECT_TRUE(lit(34));
    turn(1, 12);
    turn(2, 3);
    turn(3, 16);
    EXPECT_STREQ(TlyEnblNew.tally_type, "G8");
    press("LOCAL@" + E + "New@Execute", "*");
    EXPECT_EQ(puts(), (Lines{"put " + E + "New#12,3,G8,Disable,2,7"}));
    EXPECT_EQ(GL_CreatePage, (PageId)RTTLY_ENABLE_PAGE);
}

TEST_F(RtTlyPages, EnableModifyStartsFromTheRowAndItsType)
{
    enter(RTTLY_ENABLE_PAGE);
    enable("KILL");
    enable("9,40,OUT040,3,Off,Enable,2,11");
    select(0);
    enter(RTTLY_ENABLE_MODIFY_PAGE);
    // "Off" has no number in the type table, so the lookup gives 0 and the knob starts below its
    // first real type. Turning it to 2 then picks G1.
    EXPECT_EQ(value(3), 0) << "Off is no knob type";
    EXPECT_EQ(value(1), 40);
    EXPECT_EQ(value(5), 11);
    EXPECT_STREQ(LS_GetData(1, 4, 0), "2-11");
    EXPECT_TRUE(lit(33));
    EXPECT_TRUE(lit(50));
    turn(3, 2);
    press("LOCAL@" + E + "Modify@Execute", "*");
    // The leading 9 is the row's own number, which tells the daemon which entry to change.
    EXPECT_EQ(puts(), (Lines{"put " + E + "Modify#9,40,3,G1,Enable,2,11"}));

    enter(RTTLY_ENABLE_PAGE);
    enable("KILL");
    turn(1, 1);
    enter(RTTLY_ENABLE_MODIFY_PAGE);
    EXPECT_TRUE(grey(54));
    press("LOCAL@" + E + "Modify@Execute", "*");
    EXPECT_TRUE(puts().empty());
}

// ---------------------------------------------------------------- Tally Copy

TEST_F(RtTlyPages, CopyRowsAndModify)
{
    // Rows are keyed by number as on the Enable page: the second line with number 1 replaces the
    // first, and the line with four fields is ignored.
    enter(RTTLY_COPY_PAGE);
    EXPECT_EQ(mine(), (Lines{"add " + C + "List"}));
    copy("KILL");
    copy("1,3,IN003,1024,1024");
    copy("2,5,IN005,6,IN006");
    copy("1,3,IN003,7,IN007");
    copy("3,5,IN005,6");
    EXPECT_EQ(TlyCopyMax, 2);
    EXPECT_STREQ(LS_GetData(1, 2, 0), "IN007");
    // 1027 new numbers meet 1022 free places, so the table stops at 1024.
    for (int n = 4; n <= 1030; ++n)
        copy(std::to_string(n) + ",1,IN001,2,IN002");
    EXPECT_EQ(TlyCopyMax, 1024);
    select(1);
    enter(RTTLY_COPY_MODIFY_PAGE);
    EXPECT_EQ(value(1), 5);
    EXPECT_EQ(value(2), 6);
    turn(2, 900);
    press("LOCAL@" + C + "Modify@Execute", "*");
    EXPECT_EQ(puts(), (Lines{"put " + C + "Modify#2,5,900"}));
    EXPECT_EQ(GL_CreatePage, (PageId)RTTLY_COPY_PAGE);
}

// Knobs 1 and 2 are From and To of the Copy From block, 3 and 4 those of Copy To. Unlike the
// Wiring page, either block can set the common length.
TEST_F(RtTlyPages, CopyNewBlocksFollowInBothDirections)
{
    enter(RTTLY_COPY_NEW_PAGE);
    auto blocks = [] {
        return std::string(TlyCopyNew[0].From) + "-" + TlyCopyNew[0].To + " " + TlyCopyNew[1].From + "-" +
               TlyCopyNew[1].To;
    };
    // Each step starts from the state the one before left, so the order matters. Turning knob 1 to
    // 5 makes 5-10, six long, so Copy To becomes 1015-1020; later, 1015-1018 is four long and
    // turns 3-3 into 3-6.
    const struct {
        int knob, v;
        const char* blocks;
    } steps[] = {
        {2, 10, "1-10 1-10"},
        {3, 1020, "1-10 1015-1024"},   // pushed back to end at 1024
        {1, 5, "5-10 1015-1020"},
        {2, 3, "3-3 1015-1015"},       // To below From: one source each
        {4, 1018, "3-6 1015-1018"},    // the Copy To block sets the Copy From length
        {4, 1000, "3-3 1000-1000"},    // Copy To's To below its From: one source each
        {3, 1024, "3-3 1024-1024"},
        {1, 1, "1-3 1022-1024"},       // the longer Copy From block pushes Copy To back
        {4, 1024, "1-3 1022-1024"},
    };
    for (const auto& s : steps) {
        turn(s.knob, s.v);
        EXPECT_EQ(blocks(), s.blocks) << s.knob << " " << s.v;
    }
    press("LOCAL@" + C + "New@Execute", "*");
    // All four ends are sent here: Copy From first, then Copy To.
    EXPECT_EQ(puts(), (Lines{"put " + C + "New#1,3,1022,1024"}));
    EXPECT_EQ(GL_CreatePage, (PageId)RTTLY_COPY_PAGE);
}

// Both block rules keep the invariant on every knob turn: equal lengths, both within 1 to 1024.
TEST_F(RtTlyPages, NewBlocksStayEqualAndInRangeOverManyTurns)
{
    enter(RTTLY_COPY_NEW_PAGE);
    // A fixed seed gives the same turns on every run, so the index printed on a failure is enough
    // to reproduce it. The unsigned multiplication wraps, which is well defined.
    unsigned seed = 7;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken.
        const int k = 1 + (int)(seed >> 8) % 4, v = 1 + (int)(seed >> 12) % 1024;
        turn(k, v);
        const int ff = atoi(TlyCopyNew[0].From), ft = atoi(TlyCopyNew[0].To);
        const int tf = atoi(TlyCopyNew[1].From), tt = atoi(TlyCopyNew[1].To);
        ASSERT_EQ(ft - ff, tt - tf) << i;
        // tt >= tf needs no check of its own: it follows from the equal lengths and ft >= ff.
        ASSERT_TRUE(ff >= 1 && ft >= ff && ft <= 1024 && tf >= 1 && tt <= 1024) << i << " " << ff << "-" << ft << " "
                                                                                   << tf << "-" << tt;
    }
    enter(RTTLY_WIRING_NEW_PAGE);
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Knobs 3 and 5 are the levels, limited to 1 to 8. Turning them must leave both blocks as
        // they are.
        const int k = 1 + (int)(seed >> 8) % 5, v = 1 + (int)(seed >> 12) % (k == 3 || k == 5 ? 8 : 1024);
        turn(k, v);
        const int df = atoi(WiringNew[0].From), dt = atoi(WiringNew[0].To);
        const int sf = atoi(WiringNew[1].From), st = atoi(WiringNew[1].To);
        ASSERT_EQ(dt - df, st - sf) << i;
        ASSERT_TRUE(df >= 1 && dt >= df && dt <= 1024 && sf >= 1 && st <= 1024) << i;
    }
}

}  // namespace

// ---------------------------------------------------------------- pictures at 800 x 600

namespace {

// Zero means that the screen matches the stored picture.
long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/rttlysetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_RTTLY_WRITE_REFERENCE");
}

TEST_F(RtTlyPages, PicturesOfEachPageFullAndEmpty)
{
    // Declared first so that it lasts until the end of the test and covers each picture taken in
    // it.
    shot::BoardDepthScreen screen;
    // The lines are fixed functions of the index, so the pictures come out the same on each run.
    // The names are labels only: copy row 12 reads IN002 because just the last digit is used.
    auto fill = [this] {
        wiring("KILL");
        for (int a = 1; a <= 40; ++a)
            wiring(wline(a, 1 + a % 3, 100 + a, 1 + a % 8));
        enable("KILL");
        for (int n = 1; n <= 20; ++n)
            enable(std::to_string(n) + "," + std::to_string(n + 10) + ",OUT0" + std::to_string(n + 10) + ",1,R" +
                   std::to_string(1 + n % 8) + "," + (n % 3 ? "Enable" : "Tally Input") + ",1," + std::to_string(n));
        copy("KILL");
        for (int n = 1; n <= 20; ++n)
            copy(std::to_string(n) + "," + std::to_string(n) + ",IN00" + std::to_string(n % 10) + ",500,IN500");
    };
    const struct {
        PageId page;
        const char* full;
        const char* empty;
        // The three senders are static members, so they fit a plain function pointer.
        void (*line)(const std::string&);
    } pages[] = {
        {RTTLY_WIRING_PAGE, "wiring.png", "wiring_empty.png", wiring},
        {RTTLY_ENABLE_PAGE, "tlyenbl.png", "tlyenbl_empty.png", enable},
        {RTTLY_COPY_PAGE, "tlycopy.png", "tlycopy_empty.png", copy},
    };
    for (const auto& p : pages) {
        enter(p.page);
        fill();
        select(2);
        h_.pass(5);
        EXPECT_EQ(picture(p.full), 0) << p.full;
        // The list is emptied while its page is still on show, so the second picture also proves
        // that the old rows are wiped from the screen.
        p.line("KILL");
        h_.pass(5);
        EXPECT_EQ(picture(p.empty), 0) << p.empty;
    }
    const struct {
        PageId list, sub;
        const char* name;
    } subs[] = {
        {RTTLY_WIRING_PAGE, RTTLY_WIRING_NEW_PAGE, "wiring_new.png"},
        {RTTLY_WIRING_PAGE, RTTLY_WIRING_MODIFY_PAGE, "wiring_modify.png"},
        {RTTLY_ENABLE_PAGE, RTTLY_ENABLE_NEW_PAGE, "tlyenbl_new.png"},
        {RTTLY_ENABLE_PAGE, RTTLY_ENABLE_MODIFY_PAGE, "tlyenbl_modify.png"},
        {RTTLY_COPY_PAGE, RTTLY_COPY_NEW_PAGE, "tlycopy_new.png"},
        {RTTLY_COPY_PAGE, RTTLY_COPY_MODIFY_PAGE, "tlycopy_modify.png"},
    };
    for (const auto& s : subs) {
        enter(s.list);
        // Filled and selected on the list page first, because the Modify pages show the row
        // selected there.
        fill();
        select(2);
        enter(s.sub);
        // Pictures the case where the knob and the block differ: knob 4 stands at 1020 while the
        // source block reads 1015-1024.
        if (s.sub == RTTLY_WIRING_NEW_PAGE) {
            turn(2, 10);
            turn(4, 1020);
        }
        h_.pass(5);
        EXPECT_EQ(picture(s.name), 0) << s.name;
    }
}

}  // namespace
