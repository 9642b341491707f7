// The engineering set-up frame and the shared set-up page steps: the edited and tally copies'
// tally rule, marks and Clear; the frame's tabs and their memory; LOCAL buttons lit by dummy
// tallies; confirmation by window and pane; both progress forms on the fake clock; the setup
// lock's grey-out.
#include <gtest/gtest.h>
#include "support/buttons.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/texture_package.h"
#include "tables/pagetable.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

// ---------------------------------------------------------------- the copies

// Three rows of {name 8, mode 8, roles 16}.
struct Fixture {
    // The operator's copy and the daemon's copy have the same layout: 8 + 8 + 16 = 32 bytes a row,
    // so one set of offsets serves both.
    char edit[3][32];
    char tly[3][32];
    int count = 0, select = -1;
    // Holds the addresses of this object's own arrays, count and selection. A copied Fixture would
    // have a table that still works on the original, so each test makes its own.
    EngSetupTable table{&edit[0][0], &tly[0][0], 32, 3, &count, &select, 3, {0, 8, 16}, {8, 8, 16}};
    Fixture()
    {
        // The filler has no terminating zero and is not "?", so a field that a new row forgot to
        // write would show up at once in the comparisons.
        memset(edit, 'x', sizeof edit);  // not used rows hold anything
        memset(tly, 'y', sizeof tly);
    }
    std::string e(int r, int f) { return EngSetup_Edit(table, r, f); }
    std::string t(int r, int f) { return EngSetup_Tly(table, r, f); }
};

// The first report of a name starts a row: field 0 takes the name in both copies and the other
// fields read "?" until their own tallies arrive. Later reports of the same name find that row,
// and created tells the two cases apart.
TEST(EngSetupCopies, TallyRowsAreFoundByNameAndNewOnesStartUnreported)
{
    Fixture x;
    bool created = false;
    EXPECT_EQ(EngSetup_TallyRow(x.table, "PNL1", &created), 0);
    EXPECT_TRUE(created);
    EXPECT_EQ(x.count, 1);
    EXPECT_EQ(x.e(0, 0), "PNL1");
    EXPECT_EQ(x.e(0, 1), "?");
    EXPECT_EQ(x.t(0, 2), "?");
    EXPECT_EQ(EngSetup_TallyRow(x.table, "PNL2", &created), 1);
    EXPECT_EQ(EngSetup_TallyRow(x.table, "PNL1", &created), 0);
    EXPECT_FALSE(created);
    EXPECT_EQ(EngSetup_TallyRow(x.table, "PNL3"), 2);
    // A fourth name, an empty one, a null one and one longer than its field: no row.
    for (const char* bad : {"PNL4", "", static_cast<const char*>(nullptr), "PNL1xxxxxx"})
        EXPECT_EQ(EngSetup_TallyRow(x.table, bad, &created), -1) << (bad ? bad : "null");
    // The refused names must also leave the flag false and the count at 3.
    EXPECT_FALSE(created);
    EXPECT_EQ(x.count, 3);
    EXPECT_EQ(EngSetup_FindRow(x.table, "PNL3"), 2);
    // Names are compared whole, so the beginning of an existing name finds nothing.
    EXPECT_EQ(EngSetup_FindRow(x.table, "PNL"), -1);
}

// A tally moves the edited copy along only while that copy still equals the last tally; once the
// operator has changed it, only the tally copy moves. Example: Dual is reported, the operator sets
// Single, then Simul arrives. Single is kept, the tally copy holds Simul, and the cell is yellow.
TEST(EngSetupCopies, AnEditSurvivesTalliesUntilClear)
{
    // Field 1 of one row: what the operator set (null: nothing), then the tallies, and both
    // copies after them.
    struct Case {
        const char* name;
        const char* edit;
        // With an edit, the first entry is reported before it and the rest after it, so the
        // operator always changes a value that is already known.
        std::vector<const char*> tallies;
        const char* wantEdit;
        const char* wantTly;
        int status;
    } cases[] = {
        {"first tally replaces ?", nullptr, {"Dual"}, "Dual", "Dual", LST_NORMAL},
        {"later tallies follow", nullptr, {"Dual", "Single"}, "Single", "Single", LST_NORMAL},
        {"an edit stays", "Single", {"Dual", "Simul"}, "Single", "Simul", LST_YELLOW},
        {"a repeated value keeps the edit", "Single", {"Dual", "Dual"}, "Single", "Dual", LST_YELLOW},
        {"the tally meets the edit", "Single", {"Dual", "Single"}, "Single", "Single", LST_NORMAL},
        {"a long value is cut", nullptr, {"Single Simul"}, "Single ", "Single ", LST_NORMAL},
    };
    for (const Case& c : cases) {
        Fixture x;
        const int r = EngSetup_TallyRow(x.table, "PNL1");
        // The edit is written straight into the row, as a page would do, and is limited to the 8
        // bytes of field 1.
        if (c.edit) {
            EngSetup_TallyField(x.table, r, 1, c.tallies[0]);
            snprintf(EngSetup_Edit(x.table, r, 1), 8, "%s", c.edit);
        }
        // Starts at 1 when the first tally was already given above; giving it again would turn
        // every case into the repeated-value one.
        for (size_t i = c.edit ? 1 : 0; i < c.tallies.size(); ++i)
            EngSetup_TallyField(x.table, r, 1, c.tallies[i]);
        EXPECT_EQ(x.e(r, 1), c.wantEdit) << c.name;
        EXPECT_EQ(x.t(r, 1), c.wantTly) << c.name;
        EXPECT_EQ(EngSetup_CellStatus(x.table, r, 1), c.status) << c.name;
        EXPECT_EQ(EngSetup_Differs(x.table), c.status == LST_YELLOW) << c.name;
        // Clear gives up the edit and takes the tally copy, so whatever the case was, both copies
        // agree afterwards and no mark is left.
        EngSetup_Clear(x.table);
        EXPECT_EQ(x.e(r, 1), c.wantTly) << c.name;
        EXPECT_EQ(EngSetup_CellStatus(x.table, r, 1), LST_NORMAL) << c.name;
    }
    // Out of the table: nothing written, nothing marked.
    Fixture x;
    EngSetup_TallyRow(x.table, "PNL1");
    // Row 3 and field 3 are one past the end, row -1 is what a refused name returns, and a null
    // value carries no text. Each must be ignored without a write.
    EngSetup_TallyField(x.table, 3, 1, "Dual");
    EngSetup_TallyField(x.table, 0, 3, "Dual");
    EngSetup_TallyField(x.table, -1, 1, "Dual");
    EngSetup_TallyField(x.table, 0, 1, nullptr);
    EXPECT_EQ(x.e(0, 1), "?");
    EXPECT_EQ(EngSetup_CellStatus(x.table, 5, 1), LST_NORMAL);
}

// The optional rule answers whether a cell applies to its row. Its "no" wins over a difference:
// row 1 field 2 holds "Tally" against "?", which is yellow without the rule and grey with it.
TEST(EngSetupCopies, CellsThatDoNotApplyAreGreyAndNeverCountAsEdited)
{
    Fixture x;
    EngSetup_TallyRow(x.table, "PNL1");
    EngSetup_TallyRow(x.table, "PNL2");
    strcpy(EngSetup_Edit(x.table, 1, 2), "Tally");
    auto secondRowRoles = [](int row, int field) { return !(row == 1 && field == 2); };
    EXPECT_EQ(EngSetup_CellStatus(x.table, 1, 2, secondRowRoles), LST_GREY);
    EXPECT_EQ(EngSetup_CellStatus(x.table, 1, 2), LST_YELLOW);
    EXPECT_EQ(EngSetup_CellStatus(x.table, 0, 2, secondRowRoles), LST_NORMAL);
}

// An empty table gives -1. Otherwise a selection outside the rows goes back to row 0, not to the
// nearest one: 2 with two rows becomes 0. A valid selection is kept.
TEST(EngSetupCopies, TheSelectionIsHeldToTheRows)
{
    Fixture x;
    x.select = 2;
    EXPECT_EQ(EngSetup_ClampSelect(x.table, 0), -1);
    EngSetup_TallyRow(x.table, "PNL1");
    EngSetup_TallyRow(x.table, "PNL2");
    x.select = 2;
    EXPECT_EQ(EngSetup_ClampSelect(x.table, 0), 0);
    x.select = -1;
    EXPECT_EQ(EngSetup_ClampSelect(x.table, 0), 0);
    x.select = 1;
    EXPECT_EQ(EngSetup_ClampSelect(x.table, 0), 1);
}

// ---------------------------------------------------------------- the frame and the page steps

char g_edit[3][32], g_tly[3][32];
// These are globals because the page's create function is a plain function without a test object
// to reach. SetUp puts count and selection back, which makes the old row contents irrelevant.
int g_count = 0, g_select = -1;
EngSetupTable g_table{&g_edit[0][0], &g_tly[0][0], 32, 3, &g_count, &g_select, 3, {0, 8, 16}, {8, 8, 16}};

ListDef ls_fixture[] = {
    LS_ROW(1, 3, 4, 120, 120, LS_COLS("Panel", "Mode", "Roles"), LS_COLS(80, 80, 160), LS_COLS(1, 999), 0, 1, 0, 0,
           0, 0),
    LS_END,
};
// One button for each behaviour under test: 33 and 34 share one LOCAL command and differ in value,
// 37 is a toggle, and 49 jumps to the sub-page whose id is its command.
ButtonDef bt_fixture[] = {
    BT_BUTTON(33, "Single", "Mode", BTT_SELECT, BT_GRID(33), "LOCAL@Fixture@Mode#Single"),
    BT_BUTTON(34, "Dual", "Mode", BTT_SELECT, BT_GRID(34), "LOCAL@Fixture@Mode#Dual"),
    BT_BUTTON(37, "On", nullptr, BTT_TOGGLE, BT_GRID(37), "LOCAL@Fixture@On#*"),
    BT_BUTTON(49, "Sub", nullptr, BTT_JUMP, BT_GRID(49), "#73120001"),
    BT_END,
};
int g_creates = 0;
// Called with 0 on leaving, when there is nothing to do, and with 1 on entry, when it runs the
// shared steps in the order a real page would.
int fixtureCreate(int on)
{
    if (!on)
        return 1;
    ++g_creates;
    // The pairs join a list column to a table field. They are repeated for the marks, so each mark
    // lands on the column that shows its field.
    EngSetup_ShowList(g_table, 1, {{0, 0}, {1, 1}, {2, 2}});
    EngSetup_Mark(g_table, 1, {{0, 0}, {1, 1}, {2, 2}});
    EngSetup_ClampSelect(g_table, 1);
    // The page's own rule greys 34 first and the lock comes after it, so an unlocked page must not
    // bring 34 back to life.
    EngSetup_Disable({34}, 1);
    EngSetup_LockButtons({33, 34, 37});
    return 0;
}
ProcDef pc_fixture = {recordProc, fixtureCreate};

// Builds a small set of pages on the real frame: a main page with its sub-page, one page that the
// lock does not know, and one of the Panel group. The frame's own rows are appended up to
// PAGE_END.
class EngSetupFrame : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        rows.push_back(PAGE_GROUP_ROW(0x73120000, PAGE_NAMES("Engineering Setup", "System", "System Config"),
                                      ENGSETUP_SYSTEM_MAIN(2), PAGE_LS(ls_fixture), PAGE_BT(bt_fixture),
                                      PAGE_PC(pc_fixture)));
        rows.push_back(PAGE_GROUP_ROW(0x73120001, PAGE_NAMES("Engineering Setup", "System", "System Config", "Sub"),
                                      ENGSETUP_SYSTEM_SUB(0x73120000, 2), PAGE_BT(bt_fixture), PAGE_PC(pc_fixture)));
        // A page of the group that the lock page never offers.
        rows.push_back(PAGE_GROUP_ROW(0x73110099, PAGE_NAMES("Engineering Setup", "System", "Network Config", "Never"),
                                      ENGSETUP_SYSTEM_SUB(0x73110000, 1), PAGE_BT(bt_fixture), PAGE_PC(pc_fixture)));
        rows.push_back(PAGE_GROUP_ROW(0x73210000, PAGE_NAMES("Engineering Setup", "Panel", "Config"),
                                      ENGSETUP_PANEL_MAIN(1), PAGE_PC(pc_fixture)));
        for (const PageRecord* r = PageRows_EngSetupFrame; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        // With no rows, the next name reported starts again at row 0 whatever the test before left
        // in the arrays.
        g_count = 0;
        g_select = -1;
        keep(SetupLock);
    }
    void TearDown() override
    {
        // Windows and panes opened by a test are closed while its page still exists, before the
        // base fixture takes the rest down.
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
    }
    // Looks through the shown page's buttons up to the first id that is not positive; nullptr if
    // the id is not there.
    static const ButtonRecord* button(int id)
    {
        for (const ButtonRecord* b = Button; b->id > 0; ++b)
            if (b->id == id)
                return b;
        return nullptr;
    }
};

// Each left tab remembers a page of its own. Entering the Panel page changes entry 1 and must
// leave the System entry where the sub-page visit put it.
TEST_F(EngSetupFrame, TheLeftTabLeadsBackToTheLastPageOfItsGroup)
{
    EXPECT_EQ(vf_engsetup[0].page, 0x73110000u);
    enter(0x73120001);
    // Leaving a sub-page keeps its group's page with the low 16 bits cleared.
    EXPECT_EQ(vf_engsetup[0].page, 0x73120000u);
    enter(0x73210000);
    EXPECT_EQ(vf_engsetup[1].page, 0x73210000u);
    EXPECT_EQ(vf_engsetup[0].page, 0x73120000u);
    // The tabs of both groups and the frame's slots.
    EXPECT_EQ(hf_engsetup_system[5].page, 0x73160000u);
    EXPECT_STREQ(hf_engsetup_panel[3].caption, "Prefs/\nUtility");
    EXPECT_STREQ(vf_engsetup[5].caption, "Router\n /Tally");
}

// Reads the page tables without entering a page. Slot 1 must be the left tabs and slot 2 the
// System group's bottom tabs, in both row sets.
TEST(EngSetupRows, TheSystemPageAndTexturePackageStandOnTheSystemFrame)
{
    for (const PageRecord* rows : {PageRows_EngSetupFrame, PageRows_TexturePackage}) {
        const PageRecord& r = rows[0];
        EXPECT_EQ(r.slots[1].type, OBJ_VF) << std::hex << r.id;
        EXPECT_EQ(r.slots[1].definition, (void*)vf_engsetup);
        EXPECT_EQ(r.slots[1].argument, ENGSETUP_VF_SYSTEM);
        EXPECT_EQ(r.slots[2].type, OBJ_HF);
        EXPECT_EQ(r.slots[2].definition, (void*)hf_engsetup_system);
    }
    EXPECT_EQ(PageRows_EngSetupFrame[0].id, 0x73100000u);
    EXPECT_EQ(PageRows_TexturePackage[0].slots[0].definition, (void*)&base_sub);
    EXPECT_EQ(PageRows_TexturePackage[0].slots[0].argument, 0x73160000);
    // Tab arguments count from 1: 6 is hf_engsetup_system[5], whose page is the 0x73160000 used as
    // the base argument above.
    EXPECT_EQ(PageRows_TexturePackage[0].slots[2].argument, 6);
}

// The operator's Single differs from the reported Dual before the page is entered, so the list
// must show the edited value and not the tally.
TEST_F(EngSetupFrame, ListCellsShowTheEditedCopyWithItsMarks)
{
    const int r = EngSetup_TallyRow(g_table, "PNL1");
    EngSetup_TallyField(g_table, r, 1, "Dual");
    EngSetup_TallyField(g_table, r, 2, "Network");
    strcpy(EngSetup_Edit(g_table, r, 1), "Single");
    enter(0x73120000);
    EXPECT_EQ(LS_GetNData(1), 1);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Single");
    // Compares addresses, not text. The list points into the edited copy, so a later change shows
    // without filling the list again, as the "Dual" after Clear proves.
    EXPECT_EQ(LS_GetData(1, 1, 0), EngSetup_Edit(g_table, 0, 1));  // the copy itself, not a copy
    EXPECT_EQ(LS_GetNowLine(1), 0);
    // The selection began at -1 and was moved to the first row by the clamp on entry.
    EXPECT_EQ(g_select, 0);
    // One of the two fields differs, so Mark returns 1; after Clear both copies agree and it
    // returns 0.
    EXPECT_EQ(EngSetup_Mark(g_table, 1, {{1, 1}, {2, 2}}), 1);
    EngSetup_Clear(g_table);
    EXPECT_EQ(EngSetup_Mark(g_table, 1, {{1, 1}, {2, 2}}), 0);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Dual");
}

// LOCAL commands have no daemon to answer them, so the page lights its own buttons by command and
// value. Undecided also marks the lit button as a choice not yet carried out; the second call
// moves the light to 34 and takes the mark from both.
TEST_F(EngSetupFrame, LocalButtonsAreLitByDummyTalliesAndNothingIsSent)
{
    enter(0x73120000);
    EngSetup_Light("LOCAL@Fixture@On", "true");
    EngSetup_Undecided("LOCAL@Fixture@Mode", "Single", true);
    EXPECT_EQ(BT_GetOnOff(37), 1);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(BT_GetOnOff(34), 0);
    EXPECT_EQ(button(33)->undecided, 1);
    EngSetup_Undecided("LOCAL@Fixture@Mode", "Dual", false);
    EXPECT_EQ(BT_GetOnOff(33), 0);
    EXPECT_EQ(BT_GetOnOff(34), 1);
    EXPECT_EQ(button(33)->undecided, 0);
    EXPECT_EQ(button(34)->undecided, 0);
    EngSetup_Light("LOCAL@Fixture@On", "false");
    EXPECT_EQ(BT_GetOnOff(37), 0);
    // Lighting must stay inside the program: not one line with the fixture's name may reach the
    // send queue.
    EXPECT_EQ(queued("Fixture").size(), 0u);
    EXPECT_EQ(EngSetup_Light(nullptr, "true"), -1);
}

int g_ops = 0;
int g_windowAtOp = -1;
// Adds its argument instead of counting by one, so the total shows both that the call was made and
// with which argument. It also notes the window open at that moment.
int countOp(MsgArg arg)
{
    g_ops += (int)arg;
    g_windowAtOp = GetWindow();
    return 0;
}

// "No" closes the window and leaves the total at 0. "Yes" must close it first and call afterwards,
// so that the operation can open a window of its own, such as a progress box.
TEST_F(EngSetupFrame, AWindowCallsTheOperationOnlyOnYesAfterClosing)
{
    enter(0x73120000);
    auto answer = [&](const char* caption) { EngSetupTest_Answer(h_, caption); };
    g_ops = 0;
    ASSERT_EQ(EngSetup_ConfirmWindow("Define", EngSetup_FlashText, countOp, 1), 0);
    EXPECT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_BoxText(), "This operation will cause the data to be\noverwritten in the flash memory.\n\nContinue?");
    answer("No");
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(g_ops, 0);
    ASSERT_EQ(EngSetup_ConfirmWindow("Execute", EngSetup_SureText, countOp, 5), 0);
    answer("Yes");
    EXPECT_EQ(g_ops, 5);
    // 0 means that no window was open during the call; the -1 it starts from would mean that the
    // call never came.
    EXPECT_EQ(g_windowAtOp, 0);
}

// PaneYes compares the pane that quit with the id the page kept. Only a match with answer 1 gives
// true, and any match sets the kept id to 0, so the same pane cannot be answered twice.
TEST_F(EngSetupFrame, APaneAnswersOnceForItsOwnId)
{
    enter(0x73120000);
    int id = EngSetup_ConfirmPane("Auto Config", EngSetup_SureText);
    ASSERT_GT(id, 0);
    EXPECT_STREQ(pane_top()->title, "Auto Config");
    int other = id + 100;
    // Another pane's id: the answer is refused and the kept id stays, so the page goes on waiting
    // for its own pane.
    EXPECT_FALSE(EngSetup_PaneYes(id, 1, &other));
    EXPECT_EQ(other, id + 100);
    int kept = id;
    EXPECT_FALSE(EngSetup_PaneYes(id, 2, &kept));  // No
    EXPECT_EQ(kept, 0);
    EXPECT_FALSE(EngSetup_PaneYes(id, 1, &kept));  // a second quit finds nothing
    kept = id;
    EXPECT_TRUE(EngSetup_PaneYes(id, 1, &kept));
    EXPECT_EQ(kept, 0);
    EXPECT_FALSE(EngSetup_PaneYes(id, 1, nullptr));
}

// What each step saw while the progress display was up; the vectors grow by one entry a step, so
// index 0 belongs to step 1.
struct Seen {
    std::vector<int> steps, percents, windows, panes;
    uint64_t delayedAt1 = 0;
};
Seen g_seen;
void record(int step, void*)
{
    g_seen.steps.push_back(step);
    g_seen.percents.push_back(ProgBox_GetProgress());
    g_seen.windows.push_back(GetWindow());
    g_seen.panes.push_back(Pane_GetActiveID());
    // The clock at the first step shows whether the delay comes before the callback or after it.
    if (step == 1)
        g_seen.delayedAt1 = FakeClock::delayed;
}

// Each wait runs to its end inside the one call, on the fake clock, so the total must be exactly
// steps times delay: 100 * 30 = 3000 for the first case and 20 * 98 = 1960 for the pane.
TEST_F(EngSetupFrame, ProgressWaitsStepOnTheClockAndCloseTheirDisplay)
{
    enter(0x73120000);
    struct Case {
        bool window;
        int steps;
        uint32_t delay;
        int perStep;
    } cases[] = {{true, 100, 30, 1}, {true, 50, 98, 2}, {false, 20, 98, 5}};
    for (const Case& c : cases) {
        g_seen = {};
        Net_SendCommand("put Fixture@Queued#true");
        const uint64_t before = FakeClock::delayed;
        const EngSetupProgress p{"Define", "Wait a moment, please.", c.steps, c.delay, c.perStep, record, nullptr};
        ASSERT_EQ(c.window ? EngSetup_ProgressWindow(p) : EngSetup_ProgressPane(p), 0);
        EXPECT_EQ(FakeClock::delayed - before, (uint64_t)c.steps * c.delay);
        // One full delay has passed when step 1 is reported, so the wait comes before the
        // callback.
        EXPECT_EQ(g_seen.delayedAt1 - before, c.delay);
        ASSERT_EQ((int)g_seen.steps.size(), c.steps);
        EXPECT_EQ(g_seen.steps.back(), c.steps);
        if (c.window) {
            EXPECT_EQ(g_seen.windows[0], WIN_PROGBOX);
            // The pump of a step sees the percent of the step before it.
            EXPECT_EQ(g_seen.percents[1], c.perStep);
            // The last callback still sees the percent of the step before: 99 in the first case
            // and 98 in the second.
            EXPECT_EQ(g_seen.percents.back(), (c.steps - 1) * c.perStep);
            EXPECT_EQ(GetWindow(), 0);
        } else {
            EXPECT_GT(g_seen.panes[0], 0);
            EXPECT_EQ(Pane_GetActiveID(), 0);
        }
        // The queued line was written (the link is down here: it stays queued, tried each step).
        EXPECT_EQ(queued("Fixture@Queued").size(), 1u);
        // Empties the queue, or the next case would find two lines where it expects one.
        Net_TestReset();
    }
}

// Two conditions must meet before the page counts as locked: its own row is marked and the lock as
// a whole is enabled. The first case has the mark alone and must stay editable.
TEST_F(EngSetupFrame, TheSetupLockGreysEditingButtonsLastButNotJumps)
{
    int row = -1;
    for (int k = 0; k < SetupMenu_Max; ++k)
        if (SetupMenu[k].id == 0x73120000)
            row = k;
    ASSERT_GE(row, 0);
    // The mark is of use only on a row that may be locked at all, so this is settled before it is
    // set.
    ASSERT_EQ(SetupMenu[row].lockable, 1);
    SetupMenu[row].locked = 1;
    struct Case {
        int enabled;
        bool locked;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        SetupLock.enabled = c.enabled;
        enter(0x73120000);
        EXPECT_EQ(EngSetup_Locked(), c.locked);
        EXPECT_EQ(BT_GetVisible(33), c.locked ? BTE_DISABLED : BTE_ENABLED);
        EXPECT_EQ(BT_GetVisible(34), BTE_DISABLED);  // the page's own rule
        EXPECT_EQ(BT_GetVisible(37), c.locked ? BTE_DISABLED : BTE_ENABLED);
        // Button 49 is not in the page's LockButtons list, so it stays enabled in both cases.
        EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    }
    // A page that the lock never holds: the frame leaves the row of the page before, which is
    // not its own.
    SetupLock.enabled = 1;
    enter(0x73110099);
    EXPECT_FALSE(EngSetup_Locked());
    EXPECT_EQ(BT_GetVisible(33), BTE_ENABLED);
    // The jump still works while locked.
    enter(0x73120000);
    EXPECT_TRUE(EngSetup_Locked());
    // Requests the jump and lets the main loop carry it out in the passes that follow, as a press
    // on button 49 would.
    GL_CreatePage = 0x73120001;
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, 0x73120001u);
}

}  // namespace
