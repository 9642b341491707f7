// The master timeline Store Edit page: the grid's selection rules, the Assign sign rule, the
// "Effect Reg" knob, the Store command of 40 fields, Undo between two versions, locked
// registers, the cells a mode has no region for, and the page drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "gui/page_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/effect/effect_master.h"
#include "services/dropdirs.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ba.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

constexpr PageId kEdit = 0x62110001;
constexpr const char* kWrite = "KW4_EFFECT_WRITE_REFERENCE";

// A master list line with the given slot numbers (slot, number), the rest empty.
std::string line(int n, const char* name, const char* lock, std::vector<std::pair<int, int>> slots = {})
{
    std::vector<std::string> f(MASTER_SLOTS);
    for (auto& s : slots)
        f[s.first] = std::to_string(s.second);
    std::string out = std::to_string(n) + "," + name + ",," + lock;
    for (auto& x : f)
        out += "," + x;
    return out;
}

// Grid cells by region.
struct Cell {
    int r, k;
};
constexpr Cell ME1{0, 0}, ME3{0, 2}, PBUS{0, 5}, ME3SUB{1, 2}, USR2{2, 1}, FXU1{3, 0}, FXU3{3, 2}, MCRO{5, 5};

class MasterEditPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_EffectMaster; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        deep_.reset(new shot::BoardDepthScreen);
        keep(SYS_3DMode, SYS_RefSwrType, SYS_RefSwrActiveLine);
        SYS_3DMode = 0;
        SYS_RefSwrType = 0;
        SYS_RefSwrActiveLine = 4;
        Master_ResetState();
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageFixture::TearDown();
        deep_.reset();
        DropDirs_Reset();
        Master_ResetState();
    }
    // The register's list line arrives, then the edit page opens on it.
    void open(int n, const std::string& value)
    {
        master_list_tly(value.c_str());
        MasterListSel = n - 1;
        enter(kEdit);
    }
    static void cell(Cell c) { SendMessage(MSG_DOWN, 120 + 70 * c.k + 5, 120 + 50 * c.r + 5, 0, 0); }
    static void btn(const char* last)
    {
        const std::string path = std::string("LOCAL@Effect@Master Timeline@Store/Recall@Edit@") + last;
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg) "", 0, 0);
    }
    static int slotOf(Cell c) { return MP2LayerTbl[c.r][c.k].slot; }
    static int edit(Cell c) { return MasterEdit.effect[slotOf(c)]; }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    static std::vector<std::string> stores() { return queued("put Effect@Master Timeline@Store/Recall@Edit@Store#"); }
    static int selectedCount()
    {
        int n = 0;
        for (auto& row : EditData_Select)
            for (int s : row)
                n += s != 0;
        return n;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(MasterEditPage, AssignFollowsTheReferenceCell)
{
    open(1, line(1, "One", "", {{0, 12}}));
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    EXPECT_EQ(knob(3), nullptr);
    cell(ME1);
    cell(USR2);
    EXPECT_EQ(EditRef, 0);
    ASSERT_NE(knob(3), nullptr);  // the reference is assigned
    EXPECT_EQ((int)knob(3)->value, 12);
    btn("Assign");
    EXPECT_EQ(edit(ME1), -12);
    EXPECT_EQ(edit(USR2), 0);
    EXPECT_EQ(knob(3), nullptr);  // the reference is no longer assigned
    btn("Assign");
    EXPECT_EQ(edit(ME1), 12);
    EXPECT_EQ(edit(USR2), 1);
    ASSERT_NE(knob(3), nullptr);
    // The knob sets every selected cell; the list's register is untouched.
    SendMessage(LMSG_KNOBVAR, 3, 250, 0, 0);
    EXPECT_EQ(edit(ME1), 250);
    EXPECT_EQ(edit(USR2), 250);
    EXPECT_EQ(Master[0].effect[0], 12);
    for (int v : {0, 400}) {
        SendMessage(LMSG_KNOBVAR, 3, v, 0, 0);
        EXPECT_EQ(edit(ME1), 250) << v;
    }
    // Deselecting every cell takes the knob and Assign away.
    cell(ME1);
    cell(USR2);
    EXPECT_EQ(EditRef, -1);
    EXPECT_EQ(knob(3), nullptr);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
}

TEST_F(MasterEditPage, StoreSendsFortyFields)
{
    struct Case {
        int reg;
        std::vector<std::pair<int, int>> slots;
        std::string sent;
    } cases[] = {
        {3, {{0, 12}, {38, 5}}, "3,12," + std::string(37, ',') + "5"},
        {1, {}, "1" + std::string(39, ',')},
        {99, {{20, 7}, {4, -3}}, "99" + std::string(21, ',') + "7" + std::string(18, ',')},
    };
    for (const Case& c : cases) {
        open(c.reg, line(c.reg, "Reg", "", c.slots));
        Net_TestReset();
        btn("Store@Store");
        const std::string want = "put Effect@Master Timeline@Store/Recall@Edit@Store#" + c.sent;
        ASSERT_EQ(stores(), std::vector<std::string>{want});
        EXPECT_EQ(std::count(want.begin(), want.end(), ','), 39);
        EXPECT_EQ(BT_GetVisible(53), BTE_ENABLED);
    }
}

TEST_F(MasterEditPage, UndoSwapsTheStoredAndTheNewVersion)
{
    open(2, line(2, "Two", "", {{0, 7}}));
    Net_TestReset();
    btn("Store@Undo");  // before any Store: nothing to undo
    EXPECT_TRUE(stores().empty());
    EXPECT_EQ(BT_GetVisible(53), BTE_DISABLED);
    cell(ME1);
    SendMessage(LMSG_KNOBVAR, 3, 12, 0, 0);
    btn("Store@Store");
    // The daemon's notice of the new version.
    tally(MasterListPath, line(2, "Two", "", {{0, 12}}).c_str());
    EXPECT_EQ(Master[1].effect[0], 12);
    Net_TestReset();
    btn("Store@Undo");
    btn("Store@Undo");
    const std::string head = "put Effect@Master Timeline@Store/Recall@Edit@Store#2,";
    EXPECT_EQ(stores(), (std::vector<std::string>{head + "7" + std::string(38, ','), head + "12" + std::string(38, ',')}));
    EXPECT_EQ(MasterEdit.effect[0], 12);
    // Knob 1 reloads the edit from the list and withdraws Undo.
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    EXPECT_EQ(EditUndoEnable, 0);
    EXPECT_EQ(selectedCount(), 0);
}

TEST_F(MasterEditPage, LockedRegisters)
{
    open(4, line(4, "Locked", "L", {{0, 3}}));
    cell(ME1);
    btn("Assign");  // warned, the edit goes on
    EXPECT_NE(Pane_GetActiveID(), 0);
    EXPECT_EQ(edit(ME1), -3);
    Pane_Quit(Pane_GetActiveID());
    Net_TestReset();
    btn("Store@Store");  // refused
    EXPECT_NE(Pane_GetActiveID(), 0);
    EXPECT_TRUE(stores().empty());
    EXPECT_EQ(EditUndoEnable, 0);
}

TEST_F(MasterEditPage, SwrAllAndAll)
{
    open(1, line(1, "One", ""));
    cell(FXU1);
    mtredit_swrall_sel();
    EXPECT_EQ(selectedCount(), 17);
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < EDIT_COLS; ++k) {
            const bool sw = r <= 1 ? k <= 3 : r == 2;
            EXPECT_EQ(EditData_Select[r][k] != 0, sw || (r == FXU1.r && k == FXU1.k)) << r << "," << k;
        }
    SendMessage(MSG_DOWN, 545, 375, 0, 0);  // SWR ALL again
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_EQ(EditData_Select[FXU1.r][FXU1.k], 1);
    SendMessage(MSG_DOWN, 669, 408, 0, 0);  // ALL: something selected, so all cleared
    EXPECT_EQ(selectedCount(), 0);
    SendMessage(MSG_DOWN, 610, 370, 0, 0);
    EXPECT_EQ(selectedCount(), EDIT_ROWS * EDIT_COLS);
    // The press highlight runs down with the ticks.
    EXPECT_EQ(EditData_AllPushed, 150);
    SendMessage(MSG_TICK, 100, 0, 0, 0);
    EXPECT_EQ(EditData_AllPushed, 50);
    EditData_Redraw = 0;
    SendMessage(MSG_TICK, 60, 0, 0, 0);
    EXPECT_EQ(EditData_AllPushed, 0);
    EXPECT_EQ(EditData_Redraw, 1);
}

TEST_F(MasterEditPage, CellsWithoutARegionIgnoreTouches)
{
    struct Case {
        int mode3d, swrType;
        Cell c;
        bool inert;
    } cases[] = {
        {0, 0, ME3, false}, {0, 0, ME3SUB, false}, {0, 0, FXU3, false}, {0, 0, {0, 4}, true}, {0, 0, {5, 4}, true},
        {1, 0, ME3, true},  {1, 0, ME3SUB, true},  {1, 0, FXU3, true},  {1, 0, ME1, false},  {1, 0, MCRO, false},
        {0, 32, ME1, false}, {1, 32, ME1, true},   {1, 128, USR2, false}, {1, 128, {1, 1}, true},
    };
    for (const Case& c : cases) {
        SYS_3DMode = c.mode3d;
        SYS_RefSwrType = c.swrType;
        open(1, line(1, "One", ""));
        cell(c.c);
        EXPECT_EQ(selectedCount(), c.inert ? 0 : 1) << c.mode3d << " " << c.swrType << " " << c.c.r << "," << c.c.k;
    }
    // Leaving the page gives the regions back.
    enter(0x62120000);
    EXPECT_EQ(MP2LayerTbl[0][2].slot, 2);
    EXPECT_EQ(MP2LayerTbl[3][2].slot, 14);
}

TEST_F(MasterEditPage, PageMatchesItsReference)
{
    // The access lamps of the title bar are whatever earlier work left lit: off for the picture.
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    SYS_3DMode = 1;
    open(3, line(3, "Opening", "", {{0, 12}, {4, 5}, {12, 101}, {20, 7}, {38, 99}}));
    cell(ME1);
    cell(USR2);
    cell(PBUS);
    btn("Assign");  // the reference M/E-1 is assigned: the selection is unassigned, kept negative
    btn("Assign");  // and assigned again, USR2 now 1
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/effect/data/master_store_edit.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
