// The shotbox register pages: list lines checked field by field, the empty test, the Edit page's
// Snapshot and Effect rules with their knobs, Auto Run, Store, Undo and Recall, and the Lock,
// Copy, Move, Swap, Delete and Rename sequences in their order; the Edit page drawn whole.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/macros/shotbox.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace wfix;
using namespace shotbox;

namespace {

constexpr const char* kWrite = "KW4_MACRO_WRITE_REFERENCE";
const std::string kEdit = "LOCAL@Shotbox@Register@Store/Recall@Edit@";

// A shotbox list line: number, name, lock, auto run and the 40 fields given as (index, text).
std::string line(int n, const char* name, const char* lock = "", const char* ar = "",
                 std::vector<std::pair<int, const char*>> set = {})
{
    std::vector<std::string> f(FIELDS);
    for (auto& s : set)
        f[s.first] = s.second;
    std::string out = std::to_string(n) + "," + name + "," + lock + "," + ar;
    for (auto& x : f)
        out += "," + x;
    return out;
}

struct Cell {
    int r, k;
};
constexpr Cell ME1{0, 0}, PBUS{0, 5}, GPI{0, 6}, RTR{0, 7}, USR1{2, 0}, DEV1{4, 0}, MCRO{5, 5};

class ShotboxPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_ShotboxRegister; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        deep_.reset(new shot::BoardDepthScreen);
        keep(SYS_3DMode);
        SYS_3DMode = 0;
        ResetState();
        Register_FreeAll();
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageFixture::TearDown();
        deep_.reset();
        ResetState();
        Register_FreeAll();
    }
    void edit(int n, const std::string& value)
    {
        shotbox_list_tly(value.c_str());
        Blocks.ListSelC = n - 1;
        enter(0x64110001);
    }
    static void cell(Cell c) { SendMessage(MSG_DOWN, 120 + 70 * c.k + 5, 120 + 50 * c.r + 5, 0, 0); }
    static void btn(const std::string& path, const char* value = "")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value, 0, 0);
    }
    static std::string fld(Cell c) { return ShotboxEdit.field[MP2LayerTbl[c.r][c.k].field]; }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    // The Store and Rename lines queued, shortened: "S<n>,<autorun>,<fields joined>" / "R<n>,<name>".
    static std::vector<std::string> steps()
    {
        std::vector<std::string> out;
        const std::string store = "put Shotbox@Register@Store/Recall@Edit@Store#", rename = "put Shotbox@Register@Rename@Rename#";
        for (const std::string& l : queued("put Shotbox@Register@")) {
            if (l.rfind(store, 0) == 0)
                out.push_back("S" + l.substr(store.size()));
            else if (l.rfind(rename, 0) == 0)
                out.push_back("R" + l.substr(rename.size()));
        }
        return out;
    }
    // A register's Store step: its auto run and the first field (the others empty).
    static std::string store(int n, const char* ar, const char* first = "")
    {
        return "S" + std::to_string(n) + "," + ar + "," + first + std::string(FIELDS - 1, ',');
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST(ShotboxTables, EveryFieldHasOneCellWithItsKinds)
{
    // Field index: snapshot allowed, effect allowed.
    auto kinds = [](int f) {
        const bool pbusGpiDevMacro = f == 20 || f == 21 || (f >= 23 && f <= 34) || f == 39;
        return std::make_pair(!pbusGpiDevMacro, f != 22);
    };
    int seen[FIELDS] = {};
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < ENTRIES; ++k) {
            const LayerEntry& e = MP2LayerTblOrg[r][k];
            if (e.field < 0)
                continue;
            ASSERT_LT(e.field, FIELDS);
            ++seen[e.field];
            EXPECT_EQ(std::make_pair(e.snapshot != 0, e.effect != 0), kinds(e.field)) << e.caption;
            EXPECT_EQ(std::string(e.caption).find("Sub") != std::string::npos, e.field >= 35 && e.field <= 38);
        }
    for (int f = 0; f < FIELDS; ++f)
        EXPECT_EQ(seen[f], 1) << f;
    // The list layers' table: the grid without the Sub row, the macro alone in its last row.
    for (int r = 1; r < EDIT_ROWS - 1; ++r)
        for (int k = 0; k < ENTRIES; ++k)
            EXPECT_EQ(LayerTblOrg[r][k].field, r == 4 && k >= 4 ? -1 : MP2LayerTblOrg[r + 1][k].field) << r << k;
    for (int k = 0; k < ENTRIES; ++k)
        EXPECT_EQ(LayerTblOrg[5][k].field, k == 5 ? 39 : -1);
}

TEST_F(ShotboxPages, ListLinesThatDoNotFitAreDropped)
{
    ASSERT_EQ(shotbox_list_tly(line(5, "Five", "", "AR", {{0, "S012"}, {39, "E399"}}).c_str()), 4);
    const std::string good = line(5, "X");
    for (const std::string& bad :
         {good.substr(0, good.size() - 1), good + ",", line(0, "X"), line(100, "X"), line(5, "X", "", "", {{0, "E400"}}),
          line(5, "X", "", "", {{0, "S100"}}), line(5, "X", "", "", {{0, "S000"}}), line(5, "X", "", "", {{3, "X001"}}),
          line(5, "X", "", "", {{3, "S1000"}}), line(5, "X", "", "", {{3, "S01"}})}) {
        EXPECT_EQ(shotbox_list_tly(bad.c_str()), -1) << bad;
        EXPECT_STREQ(Shotbox[4].name, "Five") << bad;
        EXPECT_STREQ(Shotbox[4].field[0], "S012") << bad;
        EXPECT_STREQ(Shotbox[4].field[39], "E399") << bad;
    }
}

// Each list page reads the list on entry and shows only the panel's answer: a line the register
// cache holds from earlier is not shown before it.
TEST_F(ShotboxPages, AListPageWaitsForTheAnswerToItsRead)
{
    const std::string cached = line(5, "Cached", "L", "", {{0, "S012"}});
    RegisterProc(MSG_TALLY, (MsgArg) "Shotbox@Register@Store/Recall@List", (MsgArg)cached.c_str(), 0, 0);
    ASSERT_STREQ(Register_Name_Shotbox(0, 4), "Cached");
    for (PageId page : {0x64110000u, 0x64120000u}) {
        ResetState();
        enter(page);
        EXPECT_EQ(queued("read Shotbox@Register@Store/Recall@List"),
                  std::vector<std::string>{"read Shotbox@Register@Store/Recall@List"})
            << std::hex << page;
        EXPECT_STREQ(Shotbox[4].name, "") << std::hex << page;
        tally("Shotbox@Register@Store/Recall@List", line(5, "Answer", "", "", {{0, "S013"}}).c_str());
        EXPECT_STREQ(Shotbox[4].name, "Answer") << std::hex << page;
        EXPECT_STREQ(Shotbox[4].field[0], "S013") << std::hex << page;
    }
}

TEST_F(ShotboxPages, AnEmptyRegisterShowsEAndCountsUnlocked)
{
    shotbox_list_tly(line(3, "Three", "L").c_str());
    EXPECT_STREQ(Shotbox[2].state, "E");
    shotbox_list_tly(line(4, "Four", "L", "", {{22, "S002"}}).c_str());
    EXPECT_STREQ(Shotbox[3].state, "L");
    Blocks.ListSelC = 2;
    Blocks.ListNum = 2;
    enter(0x64120000);
    btn("LOCAL@Shotbox@Register@Lock@Lock");
    EXPECT_EQ(queued("put Shotbox@Register@Lock@"),
              (std::vector<std::string>{"put Shotbox@Register@Lock@3#true", "put Shotbox@Register@Lock@4#true"}));
}

TEST_F(ShotboxPages, LockOfRegisterSeven)
{
    shotbox_list_tly(line(7, "Seven", "", "", {{0, "S001"}}).c_str());
    Blocks.ListSelC = 6;
    enter(0x64120000);
    btn("LOCAL@Shotbox@Register@Lock@Lock");
    EXPECT_EQ(queued("put Shotbox@Register@Lock@"), std::vector<std::string>{"put Shotbox@Register@Lock@7#true"});
}

TEST_F(ShotboxPages, MoveClearsEverySourceBeforeStoringTheDestinations)
{
    for (int n = 1; n <= 4; ++n)
        shotbox_list_tly(line(n, ("N" + std::to_string(n)).c_str(), "", n == 2 ? "AR" : "", {{0, "S00" "1"}}).c_str());
    snprintf(Shotbox[1].field[0], 5, "E002");
    snprintf(Shotbox[2].field[0], 5, "S003");
    Blocks.ListSelA = 0;
    Blocks.ListSelB = 1;
    Blocks.ListNum = 3;
    enter(0x64140000);
    btn("LOCAL@Shotbox@Register@Move@Move");
    EXPECT_EQ(steps(), (std::vector<std::string>{store(1, "false"), "R1,1", store(2, "false"), "R2,2",
                                                 store(3, "false"), "R3,3", store(2, "false", "S001"), "R2,N1",
                                                 store(3, "true", "E002"), "R3,N2", store(4, "false", "S003"),
                                                 "R4,N3"}));
}

TEST_F(ShotboxPages, CopySwapAndDeleteSequences)
{
    shotbox_list_tly(line(1, "A", "", "AR", {{0, "S010"}}).c_str());
    shotbox_list_tly(line(5, "E", "", "", {{0, "E020"}}).c_str());
    struct Case {
        PageId page;
        const char* word;
        bool woName;
        std::vector<std::string> want;
    } cases[] = {
        {0x64130000, "Copy", false, {store(5, "true", "S010"), "R5,A"}},
        {0x64130000, "Copy", true, {store(5, "true", "S010")}},
        {0x64150000, "Swap", false, {store(1, "false", "E020"), "R1,E", store(5, "true", "S010"), "R5,A"}},
        {0x64140000, "Move", true, {store(1, "false"), store(5, "true", "S010")}},
    };
    for (const Case& c : cases) {
        Blocks.ListSelA = 0;
        Blocks.ListSelB = 4;
        Blocks.ListNum = 1;
        ShotboxWOName = c.woName;
        enter(c.page);
        btn(std::string("LOCAL@Shotbox@Register@") + c.word + "@" + c.word);
        EXPECT_EQ(steps(), c.want) << c.word << c.woName;
    }
    // Delete asks first, then renames to the numbers whatever W/o Name says.
    Blocks.ListSelC = 4;
    Blocks.ListNum = 2;
    enter(0x64160000);
    btn("LOCAL@Shotbox@Register@Delete@Delete");
    EXPECT_TRUE(steps().empty());
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_Caption(), "Shotbox Delete");
    effwin::press(16);
    h_.pass(20);
    EXPECT_EQ(steps(), (std::vector<std::string>{store(5, "false"), "R5,5", store(6, "false"), "R6,6"}));
}

TEST_F(ShotboxPages, SnapshotAndEffectFollowTheReference)
{
    edit(1, line(1, "One", "", "", {{0, "S005"}, {20, "E007"}}));
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        bool snapshot, effect;
    } enables[] = {
        {"P-Bus, GPI, DEV and macro only", {PBUS, GPI, DEV1, MCRO}, false, true},
        {"RTR only", {RTR}, true, false},
        {"M/E", {ME1}, true, true},
    };
    for (const Case& c : enables) {
        for (Cell x : c.cells)
            cell(x);
        EXPECT_EQ(BT_GetVisible(49) != BTE_DISABLED, c.snapshot) << c.what;
        EXPECT_EQ(BT_GetVisible(50) != BTE_DISABLED, c.effect) << c.what;
        for (Cell x : c.cells)
            cell(x);
    }
    // Reference ME1 holds a snapshot: "Snapshot" clears every selected cell, effects included.
    cell(ME1);
    cell(PBUS);
    cell(USR1);
    ASSERT_NE(knob(3), nullptr);
    EXPECT_EQ((int)knob(3)->value, 5);
    btn(kEdit + "Assign", "Snapshot");
    EXPECT_EQ(fld(ME1), "");
    EXPECT_EQ(fld(PBUS), "");
    EXPECT_EQ(knob(3), nullptr);
    // No reference kind: "Snapshot" gives S001 where allowed (not P-Bus).
    btn(kEdit + "Assign", "Snapshot");
    EXPECT_EQ(fld(ME1), "S001");
    EXPECT_EQ(fld(USR1), "S001");
    EXPECT_EQ(fld(PBUS), "");
    // "Effect" while the reference is a snapshot: E001 where allowed and not already an effect.
    btn(kEdit + "Assign", "Effect");
    EXPECT_EQ(fld(ME1), "E001");
    EXPECT_EQ(fld(PBUS), "E001");
    // The Effect knob writes every value from 1 to 399 into the effect cells.
    ASSERT_NE(knob(3), nullptr);
    for (int v = 1; v <= 399; ++v) {
        SendMessage(LMSG_KNOBVAR, 3, v, 0, 0);
        char want[8];
        snprintf(want, sizeof want, "E%03d", v);
        ASSERT_EQ(fld(PBUS), want);
    }
    SendMessage(LMSG_KNOBVAR, 3, 400, 0, 0);
    EXPECT_EQ(fld(PBUS), "E399");
    EXPECT_STREQ(Shotbox[0].field[20], "E007");  // the list's copy is never the buffer
}

TEST_F(ShotboxPages, StoreSendsAllFortyFieldsUndoAndRecall)
{
    edit(3, line(3, "Three", "", "", {{22, "S009"}}));
    btn(kEdit + "Auto Run");
    cell(ME1);
    btn(kEdit + "Assign", "Effect");
    btn(kEdit + "Store@Store");
    std::vector<std::string> s = steps();
    ASSERT_EQ(s.size(), 1u);
    std::string want = "S3,true,E001";
    for (int k = 1; k < FIELDS; ++k)
        want += k == 22 ? ",S009" : ",";
    EXPECT_EQ(s[0], want);
    btn(kEdit + "Store@Undo");
    EXPECT_EQ(steps().back().substr(0, 9), "S3,false,");
    btn(kEdit + "Recall");
    EXPECT_EQ(queued("Edit@Recall#"), std::vector<std::string>{"put Shotbox@Register@Store/Recall@Edit@Recall#3"});
    // Locked: Store shows the error and sends nothing.
    edit(4, line(4, "Four", "L", "", {{0, "S001"}}));
    btn(kEdit + "Store@Store");
    EXPECT_TRUE(steps().empty());
    EXPECT_NE(Pane_GetActiveID(), 0);
}

TEST_F(ShotboxPages, EditPageDrawnWhole)
{
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    edit(12, line(12, "OUTRO", "", "AR", {{0, "S012"}, {35, "S003"}, {20, "E101"}, {22, "S099"}, {23, "E399"}, {39, "E002"}}));
    cell(ME1);
    cell(PBUS);
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/shotbox_edit.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
