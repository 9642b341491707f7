// The master snapshot pages: list lines checked field by field, the layers of the Store list,
// the Edit grid (reference cell, SWR ALL, Assign with kept numbers, "SS Reg", Store of 25
// fields, Undo), the lock, copy, move, swap, delete and rename lines with their enable rules,
// and the Store list and Edit page drawn whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "gui/page_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/macros/masterss.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace wfix;
using namespace masterss;

namespace {

// Drives the master snapshot pages by list lines, touches and button messages, then checks the
// program's globals, the queued network lines and the drawn screen. A list line is parsed into
// Master; the Edit page works on its own copy, MasterEdit, and a store goes out as a line without
// changing Master, which changes when a new list line comes in. Grid cells reach their numbers
// through region tables that depend on the mode and the switcher type, so these are set before a
// page is entered. The fixture empties the pages' state and the register cache around each test.
constexpr const char* kWrite = "KW4_MACRO_WRITE_REFERENCE";
constexpr const char* kList = "Snapshot@Master Snapshot@Store/Recall@List";

// A master list line: number, name, empty flag, lock flag and the 25 region numbers given as
// (region index, number); the others empty.
std::string line(int n, const char* name, const char* empty, const char* lock, std::vector<std::pair<int, int>> set = {})
{
    std::vector<std::string> f(FIELDS);
    // Regions not named in the set stay empty strings but still get their comma below, so a line
    // has 4 + 25 fields whatever the set holds.
    for (auto& s : set)
        f[s.first] = std::to_string(s.second);
    std::string out = std::to_string(n) + "," + name + "," + empty + "," + lock;
    for (auto& x : f)
        out += "," + x;
    return out;
}

// Row and column in the Edit grid, both from 0.
struct Cell {
    int r, k;
};
// Region numbers don't follow the grid's order: ME1 is region 0, its Sub cell just below is 21,
// the router is 20 and FXU1 is 12.
constexpr Cell ME1{0, 0}, ME2{0, 1}, RTR{0, 6}, ME1SUB{1, 0}, USR3{2, 2}, FXU1{3, 0};

class MasterSnapshotPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_SnapshotMasterSS; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        deep_.reset(new shot::BoardDepthScreen);
        // The old values have to be recorded before the lines below overwrite them.
        keep(SYS_3DMode, SYS_RefSwrType, GL_FxuModel[0]);
        SYS_3DMode = 0;
        SYS_RefSwrType = 0;
        GL_FxuModel[0] = 0;
        ResetState();
        Register_FreeAll();
    }
    void TearDown() override
    {
        // Closes pane after pane until the active id is 0, since some tests leave a warning open.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageFixture::TearDown();
        deep_.reset();
        ResetState();
        Register_FreeAll();
    }
    // Opens the Edit page on register n. The value must be a line for the same register, and it
    // goes in first so that the page finds it in the list; the selection counts from 0.
    void edit(int n, const std::string& value)
    {
        master_list_tly(value.c_str());
        Blocks.ListSelC = n - 1;
        enter(0x63110001);
    }
    // Touches 5 pixels inside the cell's top left corner; cells are 70 wide and 50 high, so USR3
    // at row 2, column 2 is touched at 265, 225.
    static void cell(Cell c) { SendMessage(MSG_DOWN, 120 + 70 * c.k + 5, 120 + 50 * c.r + 5, 0, 0); }
    static void btn(const std::string& path) { SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg) "", 0, 0); }
    static void editBtn(const char* last) { btn(std::string("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@") + last); }
    // The buffered number of a cell: above 0 is assigned, below 0 is switched off with its number
    // kept, and 0 means it has none. The cell must have a region, because a region of -1 would
    // index before the array.
    static int num(Cell c) { return MasterEdit.number[MP2LayerTbl[c.r][c.k].region]; }
    // The table of knobs ends at the first id that isn't positive. A null result means that no
    // such knob is shown, which the Assign test relies on.
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    static std::vector<std::string> sent(const char* marker) { return queued(marker); }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST(MasterSnapshotTables, TheGridHoldsEveryRegionOnce)
{
    int seen[FIELDS] = {};
    for (auto& row : MP2LayerTblOrg)
        for (const LayerEntry& e : row)
            if (e.region >= 0) {
                // Checked before counting, so a wrong table entry can't write past the end of
                // seen.
                ASSERT_LT(e.region, FIELDS);
                ++seen[e.region];
            }
    // Exactly one cell for each region: with two, the same number could be edited in two places;
    // with none, it could not be reached.
    for (int i = 0; i < FIELDS; ++i)
        EXPECT_EQ(seen[i], 1) << i;
    // The list layers: row 0 as the grid's, rows 1 and 2 the grid's user and FXU rows, row 3 empty.
    for (int k = 0; k < ENTRIES; ++k) {
        EXPECT_EQ(LayerTblOrg[0][k].region, MP2LayerTblOrg[0][k].region);
        EXPECT_EQ(LayerTblOrg[1][k].region, MP2LayerTblOrg[2][k].region);
        EXPECT_EQ(LayerTblOrg[2][k].region, MP2LayerTblOrg[3][k].region);
        EXPECT_EQ(LayerTblOrg[3][k].region, -1);
    }
}

TEST_F(MasterSnapshotPages, DualLinkAndThreeDModesTakeTheirCellsAway)
{
    // Both settings have to stand before edit() enters the page, because the cells are taken away
    // on entry.
    SYS_3DMode = 1;
    SYS_RefSwrType = 32;
    edit(1, line(1, "One", "", ""));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(MP2LayerTbl[0][k].region, -1) << k;
    EXPECT_EQ(MP2LayerTbl[0][3].region, 3);
    for (int k : {2, 3, 6, 7})
        EXPECT_EQ(MP2LayerTbl[3][k].region, -1) << k;
    // A touch on a cell without a region must not select it.
    cell(ME1);  // inert
    EXPECT_EQ(EditData_Select[0][0], 0);
    CreatePage(0x00110000);
    EXPECT_EQ(MP2LayerTbl[0][0].region, 0);  // restored on leaving
}

TEST_F(MasterSnapshotPages, ListLinesThatDoNotFitAreDropped)
{
    // The return value is the index of the register, 6 for register 7.
    ASSERT_EQ(master_list_tly(line(7, "Seven", "", "", {{0, 3}, {24, 99}}).c_str()), 6);
    // Region 24 is empty here while the stored line holds 99 there, so a refused line that had
    // been written even in part would show up in the checks below.
    const std::string good = line(7, "Seven", "", "", {{0, 3}});
    struct Case {
        const char* why;
        std::string value;
    } cases[] = {
        {"24 numbers", good.substr(0, good.rfind(','))},
        {"a 26th number that does not fit", good + ",12345"},
        {"register 0", line(0, "Zero", "", "")},
        {"register 100", line(100, "Hundred", "", "")},
        {"five characters", line(7, "X", "", "") + "12345"},
        {"a snapshot text", line(7, "X", "", "") + "S1000"},
        {"not a number", line(7, "X", "", "") + "X001"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(master_list_tly(c.value.c_str()), -1) << c.why;
        EXPECT_STREQ(Master[6].name, "Seven") << c.why;
        EXPECT_EQ(Master[6].number[0], 3) << c.why;
        EXPECT_EQ(Master[6].number[24], 99) << c.why;
    }
    EXPECT_EQ(master_list_tly(nullptr), -1);
    // The daemon's line has one slot more than the regions: it is not read.
    ASSERT_EQ(master_list_tly((line(7, "Next", "", "", {{24, 6}}) + ",9").c_str()), 6);
    EXPECT_STREQ(Master[6].name, "Next");
    EXPECT_EQ(Master[6].number[24], 6);
}

TEST_F(MasterSnapshotPages, LockedShowsLWhetherEmptyOrNot)
{
    master_list_tly(line(1, "A", "E", "L").c_str());
    master_list_tly(line(2, "B", "E", "").c_str());
    master_list_tly(line(3, "C", "", "L", {{0, 1}}).c_str());
    EXPECT_STREQ(Master[0].state, "L");
    EXPECT_STREQ(Master[1].state, "E");
    EXPECT_STREQ(Master[2].state, "L");
}

TEST_F(MasterSnapshotPages, StoreSendsTwentyFiveFieldsAndUndoGoesBack)
{
    edit(7, line(7, "Seven", "", "", {{0, 12}, {20, 4}}));
    cell(ME1);
    // Knob 3 carries the register number, so ME1 goes from 12 to 30 in the buffer.
    SendMessage(LMSG_KNOBVAR, 3, 30, 0, 0);
    cell(ME2);  // not assigned: the knob goes to the reference ME1's number
    editBtn("Store@Store");
    std::vector<std::string> s = sent("put Snapshot@Master Snapshot@Store/Recall@Edit@Store#");
    ASSERT_EQ(s.size(), 1u);
    // After the register number come the 25 fields: 30 for region 0, nineteen empty ones, 4 for
    // region 20 and four more empty.
    EXPECT_EQ(s[0], "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#7,30,,,,,,,,,,,,,,,,,,,,4,,,,");
    EXPECT_EQ(BT_GetVisible(53), BTE_ENABLED);
    // Undo stores what the list showed; a second Undo what the list showed then.
    master_list_tly(line(7, "Seven", "", "", {{0, 30}, {20, 4}}).c_str());
    // The list line above has brought 30 into the list, so this press sends 12, the number from
    // before the store, and the next one sends 30 again.
    editBtn("Store@Undo");
    editBtn("Store@Undo");
    s = sent("put Snapshot@Master Snapshot@Store/Recall@Edit@Store#");
    // The queue is not emptied between the checks, so the first store is still counted along with
    // the two undos.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1], "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#7,12,,,,,,,,,,,,,,,,,,,,4,,,,");
    EXPECT_EQ(s[2], "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#7,30,,,,,,,,,,,,,,,,,,,,4,,,,");
}

TEST_F(MasterSnapshotPages, AssignOffAndOnKeepsNumbers)
{
    edit(2, line(2, "Two", "", "", {{0, 12}, {6, 40}}));
    cell(ME1);
    cell(ME2);
    cell(USR3);
    ASSERT_NE(knob(3), nullptr);
    EXPECT_EQ((int)knob(3)->value, 12);
    // Switching off negates the numbers, 12 to -12 and 40 to -40; ME2 had 0 and stays at 0.
    editBtn("Assign");
    EXPECT_EQ(num(ME1), -12);
    EXPECT_EQ(num(ME2), 0);
    EXPECT_EQ(num(USR3), -40);
    // No selected cell is assigned any more, so there is no reference number for the knob to show.
    EXPECT_EQ(knob(3), nullptr);
    // Every cell switched off: Store clears those regions.
    editBtn("Store@Store");
    // Numbers below 0 go out as empty fields, which leaves the register number and 25 commas.
    EXPECT_EQ(sent("Edit@Store#").back(), "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#2" + std::string(25, ','));
    editBtn("Assign");
    EXPECT_EQ(num(ME1), 12);
    EXPECT_EQ(num(ME2), 1);  // had none: gets 1
    EXPECT_EQ(num(USR3), 40);
    // The knob writes into every selected cell, switched off or not; out of range it does nothing.
    cell(ME1);
    cell(ME2);
    cell(USR3);
    cell(FXU1);
    // FXU1 starts with no number: the first press gives it 1, the second turns that into -1.
    editBtn("Assign");
    editBtn("Assign");
    ASSERT_EQ(num(FXU1), -1);
    cell(USR3);  // on, and before FXU1: the reference
    ASSERT_NE(knob(3), nullptr);
    EXPECT_EQ((int)knob(3)->value, 40);
    // The values just outside the range 1 to 99.
    for (int v : {0, 100})
        SendMessage(LMSG_KNOBVAR, 3, v, 0, 0);
    EXPECT_EQ(num(USR3), 40);
    // Written to both selected cells: USR3 goes from 40 to 77, and FXU1 from -1 to 77, which also
    // switches it on.
    SendMessage(LMSG_KNOBVAR, 3, 77, 0, 0);
    EXPECT_EQ(num(USR3), 77);
    EXPECT_EQ(num(FXU1), 77);
    EXPECT_EQ(num(ME1), 12);  // not selected
    EXPECT_EQ(Master[1].number[0], 12);  // the list's copy is never the buffer
}

TEST_F(MasterSnapshotPages, SwitcherAllNeverTakesRouterOrEffectsUnits)
{
    edit(1, line(1, "One", "", ""));
    SendMessage(MSG_DOWN, 545, 325, 0, 0);  // SWR ALL
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < ENTRIES; ++k) {
            const int region = MP2LayerTbl[r][k].region;
            // Regions 12 to 19 are the effects units and 20 the router, so 0 to 11 and 21 to 24
            // are expected.
            const bool want = region >= 0 && region != 20 && (region < 12 || region > 19);
            // A cell without a region may carry a selection flag; the check masks it out.
            EXPECT_EQ(EditData_Select[r][k] != 0 && region >= 0, want) << r << "," << k;
        }
    EXPECT_EQ(EditData_Select[RTR.r][RTR.k], 0);
    EXPECT_EQ(EditData_Select[FXU1.r][FXU1.k], 0);
    EXPECT_NE(EditData_Select[ME1SUB.r][ME1SUB.k], 0);
    SendMessage(MSG_DOWN, 545, 325, 0, 0);  // any selected: all off
    // Counts flags in cells without a region too, so the second touch must clear the whole grid.
    int on = 0;
    for (auto& row : EditData_Select)
        for (int s : row)
            on += s;
    EXPECT_EQ(on, 0);
}

TEST_F(MasterSnapshotPages, LockedRegisterWarnsOnAssignAndRefusesStore)
{
    edit(4, line(4, "Four", "", "L", {{0, 2}}));
    cell(ME1);
    editBtn("Assign");
    EXPECT_NE(Pane_GetActiveID(), 0);
    EXPECT_EQ(num(ME1), -2);  // the buffer still changes
    // The first warning has to be closed, or the check after Store would find it still open and
    // prove nothing.
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    editBtn("Store@Store");
    EXPECT_NE(Pane_GetActiveID(), 0);
    EXPECT_TRUE(sent("Edit@Store#").empty());
}

TEST_F(MasterSnapshotPages, LockOfABlockStartingLockedUnlocksItAll)
{
    master_list_tly(line(5, "Five", "", "L", {{0, 1}}).c_str());
    master_list_tly(line(6, "Six", "", "", {{0, 1}}).c_str());
    // Index 4 with a length of 3 covers registers 5, 6 and 7. The first one decides for the block:
    // 5 is locked, so all three are sent false, although 6 was not locked.
    Blocks.ListSelC = 4;
    Blocks.ListNum = 3;
    enter(0x63120000);
    btn("LOCAL@Snapshot@Master Snapshot@Lock@Lock");
    EXPECT_EQ(sent("Master Snapshot@Lock#"),
              (std::vector<std::string>{"put Snapshot@Master Snapshot@Lock#5,false",
                                        "put Snapshot@Master Snapshot@Lock#6,false",
                                        "put Snapshot@Master Snapshot@Lock#7,false"}));
    // The block is now 6 to 8 and register 6 is unlocked, so the last line locks 8.
    SendMessage(LMSG_LISTSEL, 1, 5, 0, 0);  // starts at 6, unlocked
    btn("LOCAL@Snapshot@Master Snapshot@Lock@Lock");
    EXPECT_EQ(sent("Master Snapshot@Lock#").back(), "put Snapshot@Master Snapshot@Lock#8,true");
}

TEST_F(MasterSnapshotPages, TwoListButtonsFollowTheirRules)
{
    // Copy and Move may overlap and are refused only onto themselves. Swap needs separate blocks:
    // 0 to 4 and 4 to 8 share index 4, while 0 to 4 and 5 to 9 don't touch.
    struct Case {
        PageId page;
        const char* word;
        int a, b, num;
        bool enabled;
    } cases[] = {
        {0x63130000, "Copy", 0, 0, 1, false}, {0x63130000, "Copy", 0, 1, 5, true},
        {0x63140000, "Move", 3, 3, 2, false}, {0x63140000, "Move", 3, 4, 2, true},
        {0x63150000, "Swap", 0, 4, 5, false}, {0x63150000, "Swap", 0, 5, 5, true},
    };
    for (const Case& c : cases) {
        Blocks.ListSelA = c.a;
        Blocks.ListSelB = c.b;
        Blocks.ListNum = c.num;
        enter(c.page);
        EXPECT_EQ(BT_GetVisible(49) == BTE_DISABLED, !c.enabled) << c.word << " " << c.a << "," << c.b;
    }
    Blocks.ListSelA = 1;
    Blocks.ListSelB = 10;
    Blocks.ListNum = 3;
    enter(0x63140000);
    btn("LOCAL@Snapshot@Master Snapshot@Move@W/o Name");
    btn("LOCAL@Snapshot@Master Snapshot@Move@Move");
    // First, last and target register, each counted from 1: index 1 with a length of 3 gives 2 to
    // 4, and index 10 gives 11. The final true is the W/o Name flag set just before.
    EXPECT_EQ(sent("put Snapshot@Master Snapshot@Move#"),
              std::vector<std::string>{"put Snapshot@Master Snapshot@Move#2,4,11,true"});
    EXPECT_EQ(MasterWOName, 1);  // one flag for the three pages
}

TEST_F(MasterSnapshotPages, StorePageFollowsTheCurrentRegister)
{
    enter(0x63110000);
    EXPECT_EQ(sent("add Snapshot@Master Snapshot@Store/Recall@Current Register").size(), 1u);
    // SetUp has emptied the register cache, so the page has to ask for the list.
    EXPECT_EQ(sent("read Snapshot@Master Snapshot@Store/Recall@List").size(), 1u);  // nothing cached
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    const char* kCur = "Snapshot@Master Snapshot@Store/Recall@Current Register";
    tally(kCur, "12");
    EXPECT_EQ(Blocks.ListSelC, 11);
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    // Out of range, negative, not a number and empty: each leaves the selection where it was.
    for (const char* bad : {"100", "-1", "x", ""}) {
        tally(kCur, bad);
        EXPECT_EQ(Blocks.ListSelC, 11) << bad;
    }
    // Unlike the values above, 0 is accepted; it means no register, so the selection goes and the
    // button is disabled.
    tally(kCur, "0");
    EXPECT_EQ(Blocks.ListSelC, -1);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    CreatePage(0x00110000);
    EXPECT_EQ(sent("remove Snapshot@Master Snapshot@Store/Recall@Current Register").size(), 1u);
}

TEST_F(MasterSnapshotPages, CachedLinesFillTheListWithoutARead)
{
    for (int n = 1; n <= 99; ++n)
        tally(kList, line(n, "R", n == 3 ? "E" : "", "", {{20, n}}).c_str());
    // Empties the pages' own list but not the register cache, so the lines found after entering
    // can only have come from the cache.
    ResetState();
    enter(0x63110000);
    EXPECT_TRUE(sent("read Snapshot@Master Snapshot@Store/Recall@List").empty());
    EXPECT_EQ(Master[41].number[20], 42);
    EXPECT_STREQ(Master[2].state, "E");
}

TEST_F(MasterSnapshotPages, PagesDrawnWhole)
{
    // The access lamps would appear in the picture, so they are put out first.
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    master_list_tly(line(1, "Opening", "", "", {{0, 12}, {21, 3}, {4, 5}, {20, 7}}).c_str());
    master_list_tly(line(2, "Empty", "E", "").c_str());
    master_list_tly(line(3, "Locked", "", "L", {{1, 99}, {5, 8}}).c_str());
    enter(0x63110000);
    // Row 0 is selected so that the reference image has a fixed selection.
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/masterss_store.png", 0, 0, 800, 600, kWrite), 0);
    touch(205, 380);  // the User layer
    h_.pass(20);
    EXPECT_EQ(Layer, 1);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/masterss_store_user.png", 0, 0, 800, 600, kWrite), 0);
    // The touch above left the User layer chosen, so the first layer is put back before going on.
    Layer = 0;
    edit(1, line(1, "Opening", "", "", {{0, 12}, {21, 3}, {4, 5}, {20, 7}}));
    cell(ME1);
    cell(USR3);
    cell(RTR);
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/masterss_edit.png", 0, 0, 800, 600, kWrite), 0);
}

// Finds the list by its id, because its slot in the table is not fixed.
const ListRecord& list1()
{
    for (const ListRecord& l : List)
        if (l.id == 1)
            return l;
    return List[LS_MAX];
}

TEST_F(MasterSnapshotPages, LayersShowTheirRegionColumns)
{
    // Each number sits in a different region, so a column tied to the wrong region shows a wrong
    // digit or a blank.
    master_list_tly(line(1, "One", "", "", {{0, 1}, {21, 2}, {3, 3}, {24, 4}, {4, 5}, {11, 6}, {14, 7}, {20, 9}})
                        .c_str());
    enter(0x63110000);
    struct Case {
        int layer;
        std::vector<std::string> cells, headers;
    } cases[] = {
        {0, {"1", "2", "", "", "", "", "3", "4"}, {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"}},
        {1, {"5", "", "", "", "", "", "", "6"}, {"USR1", "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8"}},
        {2, {"", "", "7", "", "", "", "", ""}, {"FXU1", "FXU2", "FXU3", "FXU4", "FXU5", "FXU6", "FXU7", "FXU8"}},
        {3, {"9", "", "", "", "", "", "", ""}, {"RTR", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        master_layer_sel(c.layer);
        for (int k = 0; k < 8; ++k) {
            // The region columns start at column 3. A cell without text may be a null pointer,
            // which must not be turned into a string, so it is compared as empty.
            EXPECT_EQ(list1().cell[0][3 + k] ? std::string(list1().cell[0][3 + k]) : "", c.cells[k]) << c.layer << k;
            EXPECT_EQ(std::string(list1().header[3 + k] ? list1().header[3 + k] : ""), c.headers[k]) << c.layer << k;
        }
    }
    // A model-5 effects unit: FXU3 and FXU4 blank with grey headers on the FXU layer only.
    GL_FxuModel[0] = 5;
    // The layer and the model have to be set before entering, as the page adapts its layer table
    // on entry.
    Layer = 2;
    enter(0x63110000);
    // Column 5 is FXU3, region 14. The list still holds 7 there, so the blank comes from the
    // missing cell and not from missing data.
    EXPECT_EQ(std::string(list1().cell[0][5]), "");
    EXPECT_TRUE(list1().header_grey[5] && list1().header_grey[6]);
    // The same columns serve each layer, so the grey marks have to be cleared when another layer
    // is chosen.
    master_layer_sel(1);
    EXPECT_FALSE(list1().header_grey[5] || list1().header_grey[6]);
    CreatePage(0x00110000);
    EXPECT_EQ(LayerTbl[2][2].region, 14);  // restored on leaving
}

}  // namespace
