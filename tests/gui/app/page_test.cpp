// Page table, CreatePage and the two histories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "app/page.h"
#include "draw/pane.h"
#include "pages/groupcalls/macro_hooks.h"
#include "support/kw4harness.h"
#include "widgets/pc.h"
#include "widgets/vf.h"

namespace {
// Checks what a page change does to the current and previous page, to the two visit histories, to
// the top menu's rows and to the lines queued for the daemon. Most tests fill a table, start the
// harness, which already shows the top menu, and then call CreatePage directly. The create hooks
// in the tables note each entering and leaving, either in a shared list or as queued commands, so
// the order of teardown and building can be compared. Much of the state is global, so tests put
// back flags they change. The last test checks the table of object types that gives the teardown
// and wheel orders.
std::vector<std::string> g_events;

// The id is read at the moment of the call. CreatePage sets the new id before it tears the old
// page down, so a "leave" line carries the id of the page being entered.
int recordCreate(int on)
{
    char buf[64];
    snprintf(buf, sizeof buf, "%s %08X", on ? "enter" : "leave", GL_NowPage);
    g_events.push_back(buf);
    return 0;
}
ProcDef g_proc = {nullptr, recordCreate};

// Tabs are known by their number, not their position: Tab3 is the second entry but has number 3,
// the value the FXU page's slot holds. The entry with a null name ends the list.
VFDef g_fxuTabs[] = {
    {1, "Tab1", 0x41110000, nullptr},
    {3, "Tab3", 0x41130000, nullptr},
    {0, nullptr, 0, nullptr},
};

#define PC_SLOT {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}

// Pages of the test installation; 60 plain user pages follow the named ones.
std::vector<PageRecord> makeTable()
{
    // 0x21110000 and 0x25110000 are both present because the substitution test is sent from each
    // to the other.
    std::vector<PageRecord> t = {
        {0x00110000, {"Top"}, PC_SLOT, 0},
        {0x11110000, {"M/E-1", "Key1"}, PC_SLOT, 0},
        {0x11120000, {"M/E-1", "Key2"}, PC_SLOT, 0},
        {0x12110000, {"M/E-2", "Key1"}, PC_SLOT, 0},
        {0x21110000, {"Frame Memory"}, PC_SLOT, 0},
        {0x25110000, {"Frame Memory"}, PC_SLOT, 0},
        {0x41110000, {"FXU", "Tab1"}, {{OBJ_VF, g_fxuTabs, 3}, {OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
        {0x41130000, {"FXU", "Tab3"}, PC_SLOT, 0},
        {0x99990000, {"Engineering"}, PC_SLOT, 0},
        {0x63110000, {"Snapshot"}, PC_SLOT, 0},
        {0x63190000, {"Snapshot", "Maintenance"}, PC_SLOT, 0},
        // The single maintenance page the lookup shows for small installations.
        {0x63191000, {"Snapshot", "Maintenance"}, PC_SLOT, 0},
        {0x73110000, {"Engineering Setup"}, PC_SLOT, 0},
    };
    // The index goes into the second lowest byte, so the last page, 59, is 0x32113B00. Sixty are
    // more than the 50 entries a history holds.
    for (int i = 0; i < 60; ++i)
        t.push_back({0x32110000u + ((uint32_t)i << 8), {"Misc"}, PC_SLOT, 0});
    // The search for an id stops at this record; an unknown id has to reach it.
    t.push_back({PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0});
    return t;
}

PageId user(int i) { return 0x32110000u + ((uint32_t)i << 8); }

// The progress pane is left open here. That does not matter, because CreatePage acts at once,
// while a request left in GL_CreatePage is held by the main loop until the pane is gone.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table_ = makeTable();
        Page_SetTable(table_.data());
        h_.start();
        // Drops what was recorded when start-up built the top menu.
        g_events.clear();
    }
    void TearDown() override { Page_SetTable(nullptr); }

    // Declared before the harness and so destroyed after it, since the page code points into this
    // vector.
    std::vector<PageRecord> table_;
    Kw4Harness h_;
};
}  // namespace

TEST_F(PageTest, StartShowsTheTopMenuUnderTheProgressPane)
{
    EXPECT_EQ(GL_NowPage, 0x00110000u);
    EXPECT_NE(Pane_GetActiveID(), 0);
}

TEST_F(PageTest, ChangeTearsDownTheOldPageThenBuildsTheNew)
{
    ASSERT_EQ(CreatePage(0x11110000), 0);
    EXPECT_EQ(g_events, (std::vector<std::string>{"leave 11110000", "enter 11110000"}));
    EXPECT_EQ(GL_NowPage, 0x11110000u);
    EXPECT_EQ(GL_PrevPage, 0x00110000u);
    // The second name of the page's record in the table.
    EXPECT_STREQ(GL_NowTree[1], "Key1");
}

// The page is torn down and built again like any other, but the history pointer stays, and the
// previous page remains 0x11110000 instead of becoming the page itself.
TEST_F(PageTest, RequestForThePageOnScreenRebuildsWithoutHistoryPush)
{
    CreatePage(0x11110000);
    CreatePage(0x11120000);
    int now = Omote_History_NowPtr;
    g_events.clear();
    ASSERT_EQ(CreatePage(0x11120000), 0);
    EXPECT_EQ(g_events, (std::vector<std::string>{"leave 11120000", "enter 11120000"}));
    EXPECT_EQ(Omote_History_NowPtr, now);
    EXPECT_EQ(GL_PrevPage, 0x11110000u);
}

// For a daemon that came back: the page on screen is built again through the request, the
// top menu told again; a page already asked for goes on; an unsaved macro edit is not left.
TEST_F(PageTest, ResubscribeRequestsThePageOnScreenOnce)
{
    CreatePage(0x11110000);
    // Makes sure there is a name to clear, so that the empty string below says something.
    ASSERT_STRNE(NowTopMenu, "");
    GL_CreatePage = 0;
    Page_Resubscribe();
    // The second call finds the request already waiting and leaves it as it is.
    Page_Resubscribe();
    EXPECT_EQ(GL_CreatePage, 0x11110000u);
    EXPECT_STREQ(NowTopMenu, "");

    GL_CreatePage = 0x12110000;
    Page_Resubscribe();
    EXPECT_EQ(GL_CreatePage, 0x12110000u);

    GL_CreatePage = 0;
    // Set by hand, as this id has no record in the table. With the macro store flag on, no request
    // may be made.
    GL_NowPage = 0x71420003;
    GL_Macro_Offline_Store = 1;
    Page_Resubscribe();
    // The flag is global, so it is cleared before the check, which may fail.
    GL_Macro_Offline_Store = 0;
    EXPECT_EQ(GL_CreatePage, 0u);
}

// The id is looked up before anything is torn down, so a failed lookup returns -1 with the old
// page still in place and no hook called.
TEST_F(PageTest, UnknownIdLeavesEverythingUntouched)
{
    CreatePage(0x11110000);
    g_events.clear();
    PageRecord* before = Page;
    int now = Omote_History_NowPtr;
    EXPECT_EQ(CreatePage(0x12345600), -1);
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(Page, before);
    EXPECT_EQ(GL_NowPage, 0x11110000u);
    EXPECT_EQ(Omote_History_NowPtr, now);
}

TEST_F(PageTest, FiftyFirstUserPageDropsTheOldest)
{
    // The top menu at start is entry 0; 50 more pages push it out.
    for (int i = 0; i < 50; ++i)
        CreatePage(user(i));
    // Start plus 50 visits make 51 entries for 50 places. The top menu falls out, the rest move
    // down by one, and the pointer stays at the last index, 49.
    EXPECT_EQ(Omote_History_NowPtr, 49);
    EXPECT_EQ(Omote_History_MaxPtr, 49);
    EXPECT_EQ(Omote_History[0], user(0));
    EXPECT_EQ(Omote_History[49], user(49));
}

TEST_F(PageTest, BackAndForwardMoveThroughTheHistory)
{
    for (int i = 0; i < 4; ++i)
        CreatePage(user(i));
    // History: top, u0, u1, u2, u3 (NowPtr 4).
    EXPECT_EQ(GetHistoryBack(1), user(2));
    // HistoryBack only leaves a request; the CreatePage call after it does what the main loop
    // would do with it.
    ASSERT_EQ(HistoryBack(1), 0);
    EXPECT_EQ(GL_CreatePage, user(2));
    CreatePage(GL_CreatePage);
    // Going to the requested page moves the pointer from 4 to 3 and adds no entry.
    EXPECT_EQ(Omote_History_NowPtr, 3);
    EXPECT_EQ(Omote_History_MaxPtr, 4);  // the forward entry is kept...
    EXPECT_EQ(GetHistoryFwd(1), user(3));

    // A visit that is neither back nor forward cuts the history after itself, so u3 is gone and
    // there is nothing to go forward to.
    CreatePage(user(10));                  // ...until a new page is visited
    EXPECT_EQ(Omote_History_MaxPtr, Omote_History_NowPtr);
    EXPECT_EQ(IsLastHistory(1), 1);
    EXPECT_EQ(HistoryFwd(1), -1);
}

// The pointer stays on user(2) while the menu is shown, so one step back means that entry itself
// and not the one before it, user(1).
TEST_F(PageTest, BackFromAPageKeptOutOfTheHistoryShowsTheNewestEntry)
{
    CreatePage(user(1));
    CreatePage(user(2));
    CreatePage(0x99990000);  // the engineering menu is not a user page
    EXPECT_EQ(Omote_History[Omote_History_NowPtr], user(2));
    EXPECT_EQ(GL_PrevPage, user(2));
    EXPECT_EQ(GetHistoryBack(1), user(2));
    ASSERT_EQ(HistoryBack(1), 0);
    EXPECT_EQ(GL_CreatePage, user(2));
}

// After start the history holds the top menu alone. The refusal is -1 from the move and page id 0
// from the query.
TEST_F(PageTest, BackAtTheFirstEntryIsRefused)
{
    EXPECT_EQ(IsTopHistory(1), 1);
    EXPECT_EQ(HistoryBack(1), -1);
    EXPECT_EQ(GetHistoryBack(1), 0u);
}

TEST_F(PageTest, BackSetKeepsItsOwnHistory)
{
    CreatePage(user(1));
    // With the flag at 0 visits go to the other set, whose history is still empty: the first one
    // lands at index 0 and the front set's newest entry stays user(1).
    OmoteFlag = 0;
    CreatePage(user(2));
    EXPECT_EQ(Ura_History_NowPtr, 0);
    EXPECT_EQ(Ura_History[0], user(2));
    EXPECT_EQ(Omote_History[Omote_History_NowPtr], user(1));
    // Turning back to the front set takes that set's previous page.
    OmoteFlag = 1;
    // Marks that the sets were just switched. The next CreatePage takes the previous page from the
    // front set and clears the mark.
    OmoteChange = 1;
    CreatePage(user(3));
    EXPECT_EQ(OmoteChange, 0);
    EXPECT_EQ(GL_PrevPage, GL_OmotePrevPage);
}

// 0x411F0000 has no record of its own. The F in the fourth digit is replaced by the tab number
// kept in the page's slot, 3, which gives 0x41130000.
TEST_F(PageTest, TabDigitFOpensTheTabLastUsed)
{
    ASSERT_EQ(CreatePage(0x411F0000), 0);
    EXPECT_EQ(GL_NowPage, 0x41130000u);
}

// SYS_FmemV6 decides between the two frame memory pages whichever one is asked for; an id outside
// that pair is opened as given.
TEST_F(PageTest, Substitutions)
{
    struct Case {
        int fmemV6;
        int swrType;
        PageId in, out;
    } cases[] = {
        {1, 0, 0x21110000, 0x25110000},  // new frame memory generation
        {0, 0, 0x25110000, 0x21110000},  // and the reverse
        {0, 0, 0x11110000, 0x11110000},
    };
    for (const auto& c : cases) {
        SYS_FmemV6 = c.fmemV6;
        SYS_RefSwrType = c.swrType;
        ASSERT_EQ(CreatePage(c.in), 0) << std::hex << c.in;
        EXPECT_EQ(GL_NowPage, c.out) << std::hex << c.in;
    }
    SYS_FmemV6 = 0;
}

// The row follows from the id alone: 0x15110000 has no record in this table and still belongs to
// M/E-1. An id outside all groups gives -1.
TEST_F(PageTest, TopMenuRowMembership)
{
    struct Case {
        PageId id;
        const char* row;
    } cases[] = {
        {0x11110000, "M/E-1"}, {0x15110000, "M/E-1"}, {0x14110000, "PGM/PST"},
        {0x18110000, "PGM/PST"}, {0x21110000, "Frame Memory"}, {0x25110000, "Frame Memory"},
        {0x73110000, "Engineering Setup"}, {0x00110000, "Top"}, {0x99990000, nullptr},
    };
    for (const auto& c : cases) {
        int r = TopMenu_RowOf(c.id);
        if (!c.row)
            EXPECT_EQ(r, -1) << std::hex << c.id;
        else
            EXPECT_STREQ(r >= 0 ? TopMenu[r].name : "", c.row) << std::hex << c.id;
    }
}

TEST_F(PageTest, TopMenuRowRemembersTheLastPage)
{
    CreatePage(0x11120000);
    EXPECT_EQ(TopMenu[TopMenu_RowOf(0x11120000)].page, 0x11120000u);
}

TEST_F(PageTest, TopMenuRowsKeepTheirGroupsAfterAPageKeptOutOfTheHistory)
{
    // 0x63190000 is not a user page: its row remembers the page before it, of another group.
    ASSERT_EQ(CreatePage(0x73110000), 0);
    ASSERT_EQ(CreatePage(0x63190000), 0);
    const int snapshot = TopMenu_RowOf(0x63110000);
    ASSERT_GE(snapshot, 0);
    EXPECT_STREQ(TopMenu[snapshot].name, "Snapshot");
    EXPECT_EQ(TopMenu[snapshot].page, 0x73110000u);  // the page the jump goes back to
    EXPECT_EQ(TopMenu_RowOf(0x63190000), snapshot);
    // The Snapshot row now remembers 0x73110000 too. If a row's group were read from its
    // remembered page, this lookup could end at the wrong row.
    const int setup = TopMenu_RowOf(0x73110000);
    ASSERT_GE(setup, 0);
    EXPECT_STREQ(TopMenu[setup].name, "Engineering Setup");
    // The next visits still find their own rows.
    ASSERT_EQ(CreatePage(0x73110000), 0);
    EXPECT_EQ(TopMenu[setup].page, 0x73110000u);
    EXPECT_EQ(TopMenu[snapshot].page, 0x73110000u);
    ASSERT_EQ(CreatePage(0x63110000), 0);
    // A page that does count as a user page is remembered itself and replaces the one from the
    // other group.
    EXPECT_EQ(TopMenu[snapshot].page, 0x63110000u);
}

// The pairs of neighbouring ids mark where the excluded ranges end: 0x63190004 is still out and
// 0x63190005 is in, and likewise 0x99960005 and 0x99960006.
TEST(PageIds, UserPagesAndKnobOwnerPages)
{
    struct Case {
        PageId id;
        int user;
    } cases[] = {
        {0x99995555, 0}, {0x58290001, 0}, {0x63190004, 0}, {0x63190005, 1},
        {0x99960005, 0}, {0x99960006, 1}, {0x11110000, 1}, {0x00110000, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUserPages(c.id), c.user) << std::hex << c.id;
}

// ---- What a page change sends, and in which order.
#include "base/netlink.h"

namespace {
// Queues a line instead of recording an event, so its place among the lines CreatePage sends
// itself can be checked.
int subscribingCreate(int on)
{
    Net_SendCommandFormat("%s Page@%08X", on ? "add" : "remove", GL_NowPage);
    return 0;
}
ProcDef g_subscriber = {nullptr, subscribingCreate};

// Two pages share M/E-1 and one belongs to M/E-2, which allows a change within a top menu and one
// across.
PageRecord g_subTable[] = {
    {0x00110000, {"Top"}, {{OBJ_PC, &g_subscriber, 0}, {0, nullptr, 0}}, 0},
    {0x11110000, {"M/E-1", "Key1"}, {{OBJ_PC, &g_subscriber, 0}, {0, nullptr, 0}}, 0},
    {0x11120000, {"M/E-1", "Key2"}, {{OBJ_PC, &g_subscriber, 0}, {0, nullptr, 0}}, 0},
    {0x12110000, {"M/E-2", "Key1"}, {{OBJ_PC, &g_subscriber, 0}, {0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};
}  // namespace

TEST(PageCommands, TopMenuLinesThenRemovesThenAdds)
{
    Page_SetTable(g_subTable);
    Kw4Harness h;
    h.start();
    CreatePage(0x11110000);
    // Emptying the queue before each step leaves only the lines of the page change under test.
    Net_Shutdown();  // forget what start-up queued

    CreatePage(0x12110000);
    std::vector<std::string> expect = {"put TopMenu@SubMenuSite#false\n", "set TopMenu#M/E-2\n"};
    // Ten devices are asked for their video format but only six for their reference: the four PNL
    // ones are left out of the second round.
    for (const char* d : {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"})
        expect.push_back(std::string("read Engineering Setup@System@Format@Video Format@") + d + "\n");
    for (const char* d : {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"})
        expect.push_back(std::string("read Engineering Setup@System@Format@Reference@") + d + "\n");
    expect.push_back("add TopMenu\n");
    // The old page's own code leaves after the new id is set, then the new page enters.
    expect.push_back("remove Page@12110000\n");
    expect.push_back("add Page@12110000\n");
    EXPECT_EQ(Net_PeekTextQueue(), expect);

    // Between two pages of one top menu only the menu site line goes out.
    CreatePage(0x11110000);
    Net_Shutdown();
    CreatePage(0x11120000);
    EXPECT_EQ(Net_PeekTextQueue(), (std::vector<std::string>{"put TopMenu@SubMenuSite#false\n",
                                                              "remove Page@11120000\n", "add Page@11120000\n"}));
    Net_Shutdown();
    // With the other page set in use the site line says true instead of false. It is the first
    // line sent, so looking at the front is enough.
    OmoteFlag = 0;
    CreatePage(0x11110000);
    EXPECT_EQ(Net_PeekTextQueue().front(), "put TopMenu@SubMenuSite#true\n");
    OmoteFlag = 1;
    Net_Shutdown();
    Page_SetTable(nullptr);
}

// One table of object types gives the creation, the teardown order and the wheel order.
TEST(ObjectTypes, TeardownAndWheelOrdersComeFromTheTypeTable)
{
    // Room for every type, the most a call can fill in; the return value says how many entries
    // belong to the order asked for.
    int order[OBJ_TYPE_MAX];
    // The member pointer picks which rank in the type table to sort by, so one function serves
    // both orders.
    const int teardown = Object_TypesInOrder(&ObjectFuncs::teardown, order);
    const std::vector<int> expectTeardown = {OBJ_BA, OBJ_BT, OBJ_VF, OBJ_HF, OBJ_NB,
                                             OBJ_PS, OBJ_DW, OBJ_FM, OBJ_FM2, OBJ_LS,
                                             OBJ_KF, OBJ_KP, OBJ_ST, OBJ_PC};
    EXPECT_EQ(std::vector<int>(order, order + teardown), expectTeardown);

    // The array is used again, so entries past the returned count are left over from the teardown
    // order.
    const int wheel = Object_TypesInOrder(&ObjectFuncs::wheel, order);
    const std::vector<int> expectWheel = {OBJ_LS, OBJ_DW, OBJ_FM, OBJ_FM2, OBJ_KP};
    EXPECT_EQ(std::vector<int>(order, order + wheel), expectWheel);
    // A type that takes part in the wheel order needs a converter, since the loop has to turn the
    // wheel click into a position.
    for (int t : expectWheel)
        EXPECT_NE(Object_Funcs(t)->conv, nullptr) << t;

    // Types run from 1 to OBJ_TYPE_MAX inclusive. 0 ends a page's slot list, so it has no
    // functions, and neither has the number after the last type.
    for (int t = 1; t <= OBJ_TYPE_MAX; ++t) {
        ASSERT_NE(Object_Funcs(t), nullptr) << t;
        EXPECT_NE(Object_Funcs(t)->create, nullptr) << t;
        EXPECT_NE(Object_Funcs(t)->proc, nullptr) << t;
    }
    EXPECT_EQ(Object_Funcs(0), nullptr);
    EXPECT_EQ(Object_Funcs(OBJ_TYPE_MAX + 1), nullptr);
}
