// The region pane and the router-level pane: the region grids and group tables, the run-time
// switcher and effects-unit cells, geometry, the touch rules of single and multiple mode, the
// accessors, the File frame's region area and its pane.
#include <map>
#include <set>

#include "app/windowenv.h"
#include "draw/region.h"
#include "pane_fixture.h"
#include "support/screenshot.h"
#include "widgets/ba.h"

using namespace panetest;

namespace {

// The device model the pane sees.
struct Devices {
    std::vector<std::string> swr, fxu;
    std::vector<int> types;
    int dual = 0;
};
Devices& dev()
{
    static Devices d;
    return d;
}

void installDevices()
{
    RegionEnv e{};
    e.swrMax = []() { return (int)dev().swr.size(); };
    e.swrName = [](int i) { return dev().swr[i].c_str(); };
    e.swrModelType = [](int i) { return dev().types[i]; };
    e.fxuMax = []() { return (int)dev().fxu.size(); };
    e.fxuName = [](int i) { return dev().fxu[i].c_str(); };
    e.dualProcDualLink = []() { return dev().dual; };
    Region_SetEnv(e);
}

// The label a region id carries, as the id table gives it (independent of the tables).
std::string expectedLabel(int id, bool fxuE)
{
    static std::map<int, std::string> l;
    if (l.empty()) {
        l = {{256, "PP"}, {257, "ME1"}, {258, "ME2"}, {259, "ME3"}, {260, "PP\nSub"}, {261, "ME1\nSub"},
             {262, "ME2\nSub"}, {263, "ME3\nSub"}, {320, "PBUS"}, {336, "GPI"}, {352, "RTR"}, {368, "MCRO"},
             {384, "MTR"}, {512, "PNL"}, {513, "TLY"}, {514, "RTR"}, {515, "XLN"}, {516, "GUI"}, {517, "GUI"},
             {1024, "FXU\n1-4ch"}, {1025, "FXU\n5-8ch"}, {1792, "FXU\n1-2ch"}, {1793, "FXU\n3-4ch"},
             {1794, "FXU\n5-6ch"}, {1795, "FXU\n7-8ch"}};
        for (int k = 0; k < 8; ++k) {
            l[272 + k] = "USR" + std::to_string(k + 1);
            l[288 + k] = "FXU\n" + std::to_string(k + 1) + "ch";
        }
        for (int k = 0; k < 12; ++k)
            l[304 + k] = "DEV" + std::to_string(k + 1);
        for (int m = 0; m < 4; ++m)
            for (int k = 1; k <= 4; ++k)
                l[16 * m + k] = k > 1 ? "\nKey" + std::to_string(k) : (m ? "ME" + std::to_string(m) : "PP") + "\nKey1";
        const char* eleven[] = {"Setup", "InitStat", "Key\nMem", "VProc\nMem", "EFF", "SS",
                                "WipeSS", "FxuSS", "KeySS", "Frame\nMem", "FM\nName"};
        for (int k = 0; k < 11; ++k)
            l[1280 + k] = l[1536 + k] = eleven[k];
        const int four[] = {1296, 1297, 1300, 1301};
        const char* fourNames[] = {"Setup", "InitStat", "EFF", "SS"};
        for (int k = 0; k < 4; ++k)
            l[four[k]] = l[four[k] + 256] = fourNames[k];
    }
    if (fxuE && id == 1024)
        return "FXU\n1-2ch";
    auto it = l.find(id);
    return it == l.end() ? "?" : it->second;
}

int tableLength(const RegionCell* t)
{
    int n = 0;
    while (t[n].id >= 0)
        ++n;
    return n;
}

class RegionPaneTest : public PaneTest {
protected:
    void SetUp() override
    {
        PaneTest::SetUp();
        // The tables are program-wide state: each test starts from them as they were.
        for (int r = 0; r < REGION_ROWS; ++r) {
            cells_.emplace_back(RegionBtn[r].btn, RegionBtn[r].btn + tableLength(RegionBtn[r].btn));
            groups_.emplace_back(RegionBtn[r].grp, RegionBtn[r].grp + REGION_GRP_COLUMNS);
        }
        levels_.assign(RTRLVLBtn_RTRLEVEL, RTRLVLBtn_RTRLEVEL + 8);
        dev() = Devices{{"SWR1", "SWR2"}, {"FXU1", "FXU2"}, {1, 1}, 0};
        installDevices();
    }
    void TearDown() override
    {
        PaneTest::TearDown();
        for (int r = REGION_ROWS - 1; r >= 0; --r) {
            std::copy(cells_[r].begin(), cells_[r].end(), RegionBtn[r].btn);
            std::copy(groups_[r].begin(), groups_[r].end(), RegionBtn[r].grp);
        }
        std::copy(levels_.begin(), levels_.end(), RTRLVLBtn_RTRLEVEL);
        Window_InstallEnv();  // the program's own device model again
    }
    // The cell states of the top pane.
    static std::vector<int> states()
    {
        std::vector<int> s;
        const PaneRecord* p = pane_top();
        for (const PaneButton* b = p->buttons; b && b->id >= 0; ++b)
            if (b->id < REGION_BTN_OK)
                s.push_back(b->id ? b->selected : -1);
        return s;
    }
    static int stateOf(int id)
    {
        for (const PaneButton* b = pane_top()->buttons; b && b->id >= 0; ++b)
            if (b->id == id)
                return b->selected;
        return -9;
    }
    static void press(int id)
    {
        touchButton(id);
        tick(20);
    }
    static std::vector<int> idsOf(int row)
    {
        std::vector<int> ids;
        for (int k = 0; k < RegionBtn[row].columns * RegionBtn[row].rows; ++k)
            ids.push_back(RegionBtn[row].btn[k].id);
        return ids;
    }
    std::vector<std::vector<RegionCell>> cells_;
    std::vector<std::vector<RegionGrpColumn>> groups_;
    std::vector<RegionCell> levels_;
};

TEST_F(RegionPaneTest, EveryRowsGridAgreesWithTheIdTableAndItsGroupTable)
{
    for (int r = 0; r < REGION_ROWS; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const RegionGroup& g = RegionBtn[r];
        ASSERT_NE(g.btn, nullptr);
        ASSERT_NE(g.grp, nullptr);
        const int n = tableLength(g.btn);
        if (r == 41)
            EXPECT_EQ(n, 25);  // filled by the aux monitor page
        else
            EXPECT_EQ(n, g.columns * g.rows);
        int refs = 0;
        for (int k = 0; k < n; ++k) {
            const RegionCell& c = g.btn[k];
            refs += c.state == 2;
            if (c.id == 0)
                continue;  // empty, or filled at run time
            EXPECT_EQ(c.label, expectedLabel(c.id, g.btn == RegionBtn[9].btn)) << c.id;
            // Every region of the grid has its group entry, so the file pages can name it.
            int column = -1, index = -1;
            PaneRegion_GetGrpMainSub(r, c.id, &column, &index);
            EXPECT_EQ(PaneRegion_GetGrpID(r, column, index), c.id);
        }
        EXPECT_LE(refs, 1);
        // No region twice in a group table, no two columns at one place.
        std::set<int> ids, places;
        for (int c = 0; c < REGION_GRP_COLUMNS; ++c) {
            const char* name = PaneRegion_GetGrpName(r, c);
            if (name[0]) {
                EXPECT_TRUE(places.insert(PaneRegion_GetGrpPos(r, c)).second) << name;
            }
            for (int i = 0; i < REGION_GRP_ENTRIES; ++i) {
                if (int id = PaneRegion_GetGrpID(r, c, i)) {
                    EXPECT_TRUE(ids.insert(id).second) << id;
                }
            }
        }
    }
    struct Row {
        int row;
        const char* category;
        int columns, rows;
    } rows[] = {{0, "SETUP", 4, 4}, {19, "KSNAP", 4, 4}, {24, "UNITIDCP", 5, 4}, {28, "EFFECT", 8, 6},
                {31, "DSNAP", 4, 2}, {40, "FMNAME", 2, 1}, {41, "ASSIGNED", 1, 1}};
    for (const Row& w : rows) {
        EXPECT_STREQ(PaneRegion_GetGrpCategoryStr(w.row), w.category);
        EXPECT_EQ(RegionBtn[w.row].columns, w.columns);
        EXPECT_EQ(RegionBtn[w.row].rows, w.rows);
    }
    // Shared tables: one selection for the rows that show the same grid.
    EXPECT_EQ(RegionBtn[2].btn, RegionBtn[40].btn);
    EXPECT_EQ(RegionBtn[36].btn, RegionBtn[38].btn);
    EXPECT_EQ(RegionBtn[4].grp, RegionBtn[7].grp);
    // Variants: the _e grids lack the third and fourth effects-unit channels.
    EXPECT_EQ(PaneRegion_IsSelected(6, 290), 0);
    EXPECT_EQ(PaneRegion_IsSelected(4, 290), 1);
    EXPECT_EQ(PaneRegion_IsSelected(4, 384), 1);
    EXPECT_EQ(PaneRegion_IsSelected(5, 384), 0);
    PaneRegion_InitID(32);
    EXPECT_EQ(PaneRegion_IsSelected(32, 896), 2);
    EXPECT_EQ(PaneRegion_IsSelected(32, 897), 0);
    EXPECT_EQ(PaneRegion_GetRef(24), 0);  // unit copy has no reference
    EXPECT_EQ(PaneRegion_GetRef(34), 304);
    EXPECT_EQ(PaneRegion_GetRef(19), 17);
}

TEST_F(RegionPaneTest, GroupAccessorsRefuseBadColumnsIndexesAndRows)
{
    EXPECT_EQ(PaneRegion_GetGrpID(4, 2, 2), 290);
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion(4, 2, 6), "CH3");
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion_DualProc(4, 2, 6), "CH1");  // "FXU": index modulo 2
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion_DualProc(4, 3, 3), "DV4");  // "DEV" is not
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(4, 2, 0), "DKF");
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(4, 6, 5), "");  // unused entry
    EXPECT_STREQ(PaneRegion_GetGrpFIRegion(24, 0, 10), "FMNAME");
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(24, 0, 10), "");  // copy groups have no extensions
    EXPECT_STREQ(PaneRegion_GetGrpName(30, 4), "ME1 Sub");
    EXPECT_EQ(PaneRegion_GetGrpPos(30, 4), 5);
    EXPECT_STREQ(PaneRegion_GetGrpName(41, 0), "");
    int column = -1, index = -1;
    PaneRegion_GetGrpMainSub(26, 263, &column, &index);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(index, 6);

    struct Bad {
        int row, column, index;
    } bad[] = {{4, 8, 0}, {4, 255, 0}, {4, 0, 12}, {4, -1, 0}, {4, 0, -1}, {-1, 0, 0}, {42, 0, 0}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(std::to_string(b.row) + "/" + std::to_string(b.column) + "/" + std::to_string(b.index));
        EXPECT_EQ(PaneRegion_GetGrpID(b.row, b.column, b.index), 0);
        EXPECT_EQ(PaneRegion_GetGrpFIRegion(b.row, b.column, b.index), nullptr);
        EXPECT_EQ(PaneRegion_GetGrpFIRegion_DualProc(b.row, b.column, b.index), nullptr);
        EXPECT_EQ(PaneRegion_GetGrpFIExt(b.row, b.column, b.index), nullptr);
        if (b.index == 0) {
            EXPECT_EQ(PaneRegion_GetGrpName(b.row, b.column), nullptr);
            EXPECT_EQ(PaneRegion_GetGrpPos(b.row, b.column), 0);
        }
    }
    for (int id : {0, -5, 1000, 99999}) {  // not in the row
        column = index = 7;
        EXPECT_EQ(PaneRegion_GetGrpMainSub(4, id, &column, &index), 0);
        EXPECT_EQ(column, 0);
        EXPECT_EQ(index, 0);
        int at = 5;
        EXPECT_EQ(PaneRegion_IsSelected(4, id, &at), 0);
        EXPECT_EQ(at, -1);
    }
    EXPECT_EQ(PaneRegion_GetGrpCategoryStr(42), nullptr);
    EXPECT_EQ(PaneRegion_IsSelected(-1, 257), 0);
    EXPECT_EQ(PaneRegion_GetRef(99), 0);
    EXPECT_EQ(PaneRegion_InitID(42), -1);
    EXPECT_EQ(PaneRegion_Create(42, 1), 0);
    EXPECT_EQ(PaneRegion_SetDefaultSelected(-3), 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(RegionPaneTest, SwitcherAndEffectsUnitCellsComeFromTheDeviceModel)
{
    // Row 0 with switchers of types 256 and 1: the FC cell belongs to the first.
    dev().types = {256, 1};
    ASSERT_EQ(PaneRegion_InitID(0), 0);
    EXPECT_EQ(idsOf(0), (std::vector<int>{896, 898, 897, 0, 1152, 1153, 0, 0, 512, 516, 0, 0, 513, 514, 515, 0}));
    EXPECT_STREQ(RegionBtn[0].btn[1].label, "SWR1\n   FC");
    EXPECT_STREQ(RegionBtn[0].btn[4].label, "FXU1");
    struct Entry {
        int id;
        const char* ext;
    } want[] = {{896, "SST"}, {897, "SST"}, {898, "ZFS"}, {0, "SST"}, {0, "SST"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(PaneRegion_GetGrpID(0, 0, i), want[i].id) << i;
        EXPECT_STREQ(PaneRegion_GetGrpFIExt(0, 0, i), want[i].ext) << i;
    }
    EXPECT_EQ(PaneRegion_GetGrpID(0, 1, 1), 1153);
    EXPECT_EQ(PaneRegion_GetGrpID(0, 1, 2), 0);

    // The FC model second: its group entry is kept although the first has none.
    dev().types = {1, 128};
    PaneRegion_InitID(0);
    EXPECT_EQ(idsOf(0)[2], 899);
    EXPECT_EQ(PaneRegion_GetGrpID(0, 0, 3), 899);
    EXPECT_STREQ(PaneRegion_GetGrpFIExt(0, 0, 3), "ZFS");
    dev().dual = 1;  // dual-processor dual link: no FC cells
    PaneRegion_InitID(0);
    EXPECT_EQ(idsOf(0)[2], 0);
    EXPECT_EQ(PaneRegion_GetGrpID(0, 0, 3), 0);
    dev().dual = 0;

    // More switchers and effects units than cells: the grid and the 12 entries hold; nothing
    // spills into the effects-unit cells or the next column. Long names are cut.
    dev() = Devices{{}, {}, {}, 0};
    for (int i = 0; i < 8; ++i) {
        dev().swr.push_back("SWITCHER-NAME-LONGER-THAN-16-" + std::to_string(i));
        dev().fxu.push_back("FXU" + std::to_string(i + 1));
        dev().types.push_back(64);
    }
    PaneRegion_InitID(0);
    EXPECT_EQ(idsOf(0), (std::vector<int>{896, 904, 897, 905, 1152, 1153, 1154, 1155, 512, 516, 0, 0, 513, 514, 515, 0}));
    for (int k : {0, 1, 2, 3}) {
        EXPECT_LE(strlen(RegionBtn[0].btn[k].label), 15u) << k;
        EXPECT_EQ(std::string(RegionBtn[0].btn[k].label).substr(0, 8), "SWITCHER");
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(PaneRegion_GetGrpID(0, 0, i), i < 8 ? 896 + i : 904 + (i - 8)) << i;
    for (int j = 0; j < 12; ++j)
        EXPECT_EQ(PaneRegion_GetGrpID(0, 1, j), j < 8 ? 1152 + j : 0) << j;
    EXPECT_EQ(PaneRegion_GetGrpID(0, 2, 0), 512);  // "PNL" untouched

    PaneRegion_InitID(1);  // no FC cells outside row 0
    EXPECT_EQ(idsOf(1), (std::vector<int>{896, 897, 898, 899, 1152, 1153, 1154, 1155, 512, 0, 0, 0}));
    PaneRegion_InitID(23);
    EXPECT_EQ(idsOf(23), (std::vector<int>{896, 897}));
    EXPECT_EQ(PaneRegion_GetGrpID(23, 0, 7), 903);

    // One switcher: the second cell is emptied and leaves the group.
    dev() = Devices{{"SWR1"}, {}, {1}, 0};
    PaneRegion_InitID(2);
    EXPECT_EQ(idsOf(2), (std::vector<int>{896, 0}));
    EXPECT_EQ(PaneRegion_GetGrpID(2, 0, 1), 0);
    EXPECT_EQ(PaneRegion_GetRef(2), 896);
    PaneRegion_InitID(0);
    EXPECT_EQ(idsOf(0)[4], 0);  // no effects unit
}

TEST_F(RegionPaneTest, PaneGeometryAndKeysByRowAndMode)
{
    struct Case {
        int row, single;
        int x, y, w, h;
        std::vector<int> keys;  // ids after the cells
        int firstX;             // the first cell's place
    } cases[] = {
        {4, 0, 131, 152, 538, 296, {REGION_BTN_OK, REGION_BTN_SWR_ALL, REGION_BTN_ALL}, 15},
        {4, 1, 131, 97, 538, 246, {}, 15},
        {24, 0, 152, 174, 496, 252, {REGION_BTN_OK, REGION_BTN_UNIT_SWR_ALL, REGION_BTN_UNIT_FXU_ALL, REGION_BTN_ALL}, 115},
        {17, 0, 259, 240, 282, 120, {REGION_BTN_OK, REGION_BTN_ALL}, 15},
        {2, 0, 323, 240, 154, 120, {REGION_BTN_OK}, 15},
        {20, 1, 355, 185, 90, 70, {}, 15},
        {27, 0, 131, 174, 538, 252, {REGION_BTN_OK, REGION_BTN_SWR_ALL, REGION_BTN_ALL}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + (c.single ? " single" : " multiple"));
        const int id = PaneRegion_Create(c.row, c.single);
        ASSERT_NE(id, 0);
        expectTop(PANE_REGION, "Region", c.x, c.y, c.w, c.h);
        const PaneRecord* p = pane_top();
        const int n = RegionBtn[c.row].columns * RegionBtn[c.row].rows;
        EXPECT_EQ(p->buttons[0].x, c.firstX);
        EXPECT_EQ(p->buttons[0].y, 15);
        if (n > 1) {
            EXPECT_EQ(p->buttons[1].x, c.firstX + 64);
        }
        std::vector<int> keys;
        for (const PaneButton* b = p->buttons + n; b->id >= 0; ++b)
            keys.push_back(b->id);
        EXPECT_EQ(keys, c.keys);
        if (!c.single) {
            EXPECT_EQ(p->buttons[n].x, c.w / 2 - 30);
            EXPECT_EQ(p->buttons[n].y, c.h - 50);
        }
        if (c.keys.size() > 1) {
            EXPECT_EQ(p->buttons[n + c.keys.size() - 1].x, c.w - 75);  // ALL
        }
        Pane_Quit(id);
    }
}

TEST_F(RegionPaneTest, MultipleModeMovesTheReferenceAndOkStoresTheStates)
{
    const int id = PaneRegion_Create(4, 0);
    tick(2);
    ASSERT_EQ(stateOf(257), 2);
    press(259);  // a selected cell: it becomes the reference, the old one plain selected
    EXPECT_EQ(stateOf(259), 2);
    EXPECT_EQ(stateOf(257), 1);
    press(259);  // the reference: deselected, the first selected cell takes over
    EXPECT_EQ(stateOf(259), 0);
    EXPECT_EQ(stateOf(257), 2);
    press(290);  // a deselected one: becomes the reference at once
    EXPECT_EQ(stateOf(290), 2);
    EXPECT_EQ(stateOf(257), 1);
    EXPECT_EQ(PaneRegion_GetRef(4), 257);  // nothing stored before OK
    EXPECT_TRUE(of(LMSG_PANEQUIT).empty());
    press(REGION_BTN_OK);
    expectOneQuit(id, 1);
    EXPECT_EQ(PaneRegion_GetRef(4), 290);
    EXPECT_EQ(PaneRegion_IsSelected(4, 259), 0);
    EXPECT_EQ(PaneRegion_IsSelected(5, 259), 1);  // another grid keeps its own
    // Kept for the next opening.
    PaneRegion_Create(4, 0);
    EXPECT_EQ(stateOf(290), 2);
    EXPECT_EQ(stateOf(259), 0);
    msgs().clear();
    touch(20, 20);  // outside, in multiple mode: nothing
    tick(20);
    EXPECT_TRUE(of(LMSG_PANEQUIT).empty());
    Pane_Quit(Pane_GetActiveID());

    // Row 32 is one choice; row 39 keeps its reference when it is touched.
    PaneRegion_Create(32, 0);
    tick();
    press(897);
    EXPECT_EQ(states(), (std::vector<int>{0, 2}));
    press(897);
    EXPECT_EQ(states(), (std::vector<int>{0, 2}));
    Pane_Quit(Pane_GetActiveID());
    PaneRegion_Create(39, 0);
    tick();
    press(896);
    EXPECT_EQ(states(), (std::vector<int>{2, 1}));
    press(897);
    EXPECT_EQ(states(), (std::vector<int>{1, 2}));
    Pane_Quit(Pane_GetActiveID());

    // Unit copy toggles without a reference; its SWR ALL and FXU ALL work on their halves.
    PaneRegion_Create(24, 0);
    tick();
    press(1282);
    EXPECT_EQ(stateOf(1282), 0);
    press(1282);
    EXPECT_EQ(stateOf(1282), 1);
    press(REGION_BTN_UNIT_SWR_ALL);  // some selected: all of the switcher half off
    for (int s : {1280, 1285, 1290})
        EXPECT_EQ(stateOf(s), 0) << s;
    EXPECT_EQ(stateOf(1296), 1);
    press(REGION_BTN_UNIT_FXU_ALL);
    EXPECT_EQ(stateOf(1301), 0);
    press(REGION_BTN_UNIT_FXU_ALL);
    EXPECT_EQ(stateOf(1301), 1);
    EXPECT_EQ(stateOf(1280), 0);
    press(REGION_BTN_ALL);  // any selected: all off
    press(REGION_BTN_ALL);  // none: all on, no reference
    for (int s : states())
        EXPECT_TRUE(s == 1 || s == -1);
}

TEST_F(RegionPaneTest, WithoutASwitcherTheSwitcherCellsCannotBeChosen)
{
    dev() = Devices{{}, {"FXU1"}, {}, 0};
    PaneRegion_Create(4, 0);
    tick();
    press(258);  // invalid: ignored
    EXPECT_EQ(stateOf(258), 1);
    EXPECT_EQ(stateOf(257), 2);
    press(REGION_BTN_ALL);  // all selected before: all off
    press(REGION_BTN_ALL);
    for (int id : {257, 258, 259, 256, 272, 279})
        EXPECT_EQ(stateOf(id), 0) << id;
    EXPECT_EQ(stateOf(288), 2);  // "FXU\n1ch"
    for (int id : {289, 295, 304, 315, 320, 336, 368, 384})
        EXPECT_EQ(stateOf(id), 1) << id;
    press(REGION_BTN_SWR_ALL);  // no switcher: nothing
    EXPECT_EQ(stateOf(257), 0);
    Pane_Quit(Pane_GetActiveID());

    // The pages' preset: the switcher cells before "FXU\n1ch" go, and it takes the reference.
    EXPECT_EQ(PaneRegion_SetDefaultSelected(13), 0);
    EXPECT_EQ(PaneRegion_IsSelected(13, 257), 0);
    EXPECT_EQ(PaneRegion_IsSelected(13, 279), 0);
    EXPECT_EQ(PaneRegion_IsSelected(13, 352), 1);
    EXPECT_EQ(PaneRegion_GetRef(13), 288);
    EXPECT_EQ(PaneRegion_SetDefaultSelected(19), 0);  // no "FXU\n1ch" cell: nothing
    EXPECT_EQ(PaneRegion_GetRef(19), 17);
    dev().swr = {"SWR1"};
    dev().types = {1};
    PaneRegion_SetDefaultSelected(14);  // with a switcher: nothing
    EXPECT_EQ(PaneRegion_GetRef(14), 257);

    // Single mode: an invalid cell does not close the pane.
    dev() = Devices{{}, {}, {}, 0};
    const int id = PaneRegion_Create(4, 1);
    tick();
    press(257);
    EXPECT_EQ(Pane_Exist(id), 1);
    press(292);
    expectOneQuit(id, 292);
}

TEST_F(RegionPaneTest, SwitcherAllAndTheDualLinkSwitcherGroup)
{
    PaneRegion_Create(13, 0);
    tick();
    press(REGION_BTN_SWR_ALL);  // selected ones among them: all switcher-side cells off
    for (int id : {257, 256, 272, 279})
        EXPECT_EQ(stateOf(id), 0) << id;
    EXPECT_EQ(stateOf(352), 2);  // the first remaining selected cell is the reference
    EXPECT_EQ(stateOf(288), 1);
    press(REGION_BTN_SWR_ALL);  // none: all on, cell 0 the reference
    for (int id : {258, 256, 272, 279})
        EXPECT_EQ(stateOf(id), 1) << id;
    EXPECT_EQ(stateOf(257), 2);
    EXPECT_EQ(stateOf(352), 1);
    Pane_Quit(Pane_GetActiveID());

    // Dual link: the "SWR" cells move together.
    dev().dual = 1;
    PaneRegion_Create(3, 0);
    tick();
    EXPECT_EQ(states(), (std::vector<int>{2, 1}));
    press(896);  // the reference: both go
    EXPECT_EQ(states(), (std::vector<int>{0, 0}));
    press(897);  // both come, the touched one the reference
    EXPECT_EQ(states(), (std::vector<int>{1, 2}));
}

TEST_F(RegionPaneTest, SingleModeReportsTheRegionOrNothing)
{
    int id = PaneRegion_Create(19, 1);
    tick();
    EXPECT_EQ(states(), std::vector<int>(16, 0));  // no marks in single mode
    press(35);
    expectOneQuit(id, 35);
    EXPECT_EQ(PaneRegion_GetRef(19), 17);  // single mode stores nothing
    msgs().clear();
    id = PaneRegion_Create(19, 1);
    tick();
    touch(10, 10);  // beside the buttons
    tick();
    expectOneQuit(id, 0);
}

TEST_F(RegionPaneTest, RouterLevelPane)
{
    int id = PaneRTRLvl_Create(1);
    expectTop(PANE_RTRLEVEL, "Router Level", 131, 335, 538, 70);
    tick();
    press(3);
    expectOneQuit(id, 3);
    msgs().clear();
    id = PaneRTRLvl_Create(1);
    tick();
    touch(20, 20);
    tick();
    expectOneQuit(id, 0);

    EXPECT_EQ(PaneRTRLvl_Selected(), 0xFF);
    EXPECT_EQ(PaneRTRLvl_SetSelect(0x05), 0);
    EXPECT_EQ(PaneRTRLvl_Selected(), 0x05);
    EXPECT_EQ(PaneRTRLvl_IsSelected(1), 1);
    EXPECT_EQ(PaneRTRLvl_IsSelected(2), 0);
    EXPECT_EQ(PaneRTRLvl_IsSelected(3), 1);
    EXPECT_EQ(PaneRTRLvl_IsSelected(9), 0);
    EXPECT_EQ(PaneRTRLvl_LvlSetSelect(9, 1), -1);
    EXPECT_EQ(PaneRTRLvl_LvlSetSelect(8, 1), 0);
    EXPECT_EQ(PaneRTRLvl_Selected(), 0x85);

    msgs().clear();
    id = PaneRTRLvl_Create(0);
    expectTop(PANE_RTRLEVEL, "Router Level", 131, 390, 538, 120);
    tick();
    press(1);  // off
    press(2);  // on
    press(REGION_BTN_OK);
    expectOneQuit(id, 1);
    EXPECT_EQ(PaneRTRLvl_Selected(), 0x86);
    PaneRTRLvl_Create(0);
    tick();
    press(REGION_BTN_ALL);  // some on: all off
    press(REGION_BTN_OK);
    EXPECT_EQ(PaneRTRLvl_Selected(), 0);
    PaneRTRLvl_Create(0);
    tick();
    press(REGION_BTN_ALL);
    press(REGION_BTN_OK);
    EXPECT_EQ(PaneRTRLvl_Selected(), 0xFF);
}

TEST_F(RegionPaneTest, EffectGridInMultipleModeLooksAsStored)
{
    PaneRegion_Create(4, 0);
    tick(2);
    press(290);
    tick(2);
    savePng("pane_region_effect");
    EXPECT_EQ(shot::compareWithReference("gui/draw/data/pane_region_effect.png", 131, 152, 548, 306,
                                         "KW4_PANE_WRITE_REFERENCE"),
              0);
    Pane_Quit(Pane_GetActiveID());
    PaneRegion_Create(24, 0);
    tick(2);
    EXPECT_EQ(shot::compareWithReference("gui/draw/data/pane_region_unitcopy.png", 152, 174, 506, 262,
                                         "KW4_PANE_WRITE_REFERENCE"),
              0);
}

int colourPixels(int x1, int y1, int x2, int y2, unsigned colour)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += rgb(x, y) == colour;
    return n;
}

// A File page: its frame's region area opens the pane of the page's region group, and the
// pane's closing tells the page to read the selection.
int filePageProc(int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    msgs().push_back(Msg{type, (long)a, (long)b, "", ""});
    return 0;
}

TEST_F(RegionPaneTest, FileFrameOpensTheRegionPaneOfItsGroup)
{
    static ProcDef proc = {filePageProc, nullptr};
    static PageRecord table[] = {
        {0x71110000, {"File", "Save"}, {{OBJ_BA, &base_file_main, 0}, {OBJ_PC, &proc, 0}, {0, nullptr, 0}}, 0},
        {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
    };
    Page_SetTable(table);
    CreatePage(0x71110000);
    BA_SetRegionGrp(13);
    tick();
    savePng("pane_region_fileframe");
    // The names: "M/E" holds the reference, "USR" selected regions.
    EXPECT_GT(colourPixels(520, 15, 560, 35, 0x00DDD4), 10);
    EXPECT_GT(colourPixels(577, 15, 617, 35, 0xFFFFFF), 10);
    msgs().clear();
    down(600, 30);
    up(600, 30);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    tick(20);
    const PaneRecord* p = pane_top();
    ASSERT_NE(p, nullptr);
    expectTop(PANE_REGION, "Region", 131, 196, 538, 208);
    const int id = p->id;
    tick();
    press(258);
    press(REGION_BTN_OK);
    expectOneQuit(id, 1);
    EXPECT_EQ(of(LMSG_PANEREGION).size(), 1u);
    EXPECT_EQ(PaneRegion_GetRef(13), 258);
    Page_SetTable(pageTable());
}

}  // namespace
