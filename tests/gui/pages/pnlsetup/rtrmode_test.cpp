// The router mode pages of Aux Assign: the names lists both name pages share, the destination
// rows and the tallies that fill them in any order, the lines of the set buttons, the source
// table knob that follows the chosen row, the source tables' shift modes, the source buttons of a
// table and their A-List names, the level masks, the setup lock, the jumps and the drawings.
#include "pages/pnlsetup/rtrmode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gui/pages/pnlsetup/pnlsetup_test.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/auxassign.h"
#include "support/buttons.h"

namespace {

const std::string kRm = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@";
const std::string kSt = kRm + "Source Table Assign@";
const std::string kTa = kSt + "Table Assign@";
const std::string kLb = kRm + "Level Button Assign@";
using Lines = std::vector<std::string>;

class RtrModePages : public PanelSetupPages {
protected:
    void SetUp() override
    {
        PanelSetupPages::SetUp();
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_PnlRtrMode, PageRows_AuxAssign, PageRows_EngSetupFrame})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
    }
    void TearDown() override
    {
        PanelSetupPages::TearDown();
        for (RtrAssignRow& a : RtrAssign)
            a = RtrAssignRow{{}, {}, {}, {}, -1, 0};
        for (auto& t : TblAssign)
            for (TblAssignRow& b : t)
                b = TblAssignRow{{}, {}, -1, 0};
        memset(RtrSrcTbl, 0, sizeof RtrSrcTbl);
        RtrDestMax = RtrSourceMax = 0;
    }
    static void local(const std::string& path, const char* value = "*") { press("LOCAL@" + path, value); }
    static Lines pageLines() { return lines("RTR Mode Set@"); }
    static int cellStatus(int list, int column, int r) { return List[list - 1].status[r][column]; }
    static bool lit(int id) { return BT_GetOnOff(id) == 1; }
};

// ---------------------------------------------------------------- the names lists

// Both name pages keep one row a name in the order of first arrival, cut to 16 characters;
// "KILL" starts the list afresh, a 1025th name is left out, the knob reaches the last name.
TEST_F(RtrModePages, NamesListsKeepOneRowANameOnBothPages)
{
    const struct {
        PageId page;
        std::string item;
        const RtrNameRow* table;
        const int* count;
    } pages[] = {
        {RTRMODE_PAGE, kRm + "List", RtrDest, &RtrDestMax},
        {RTRMODE_TABLEASSIGN_PAGE, kTa + "List", RtrSource, &RtrSourceMax},
    };
    for (const auto& p : pages) {
        enter(p.page);
        for (const char* n : {"KILL", "VTR1", "CAM1", "VTR1", "A NAME OF TWENTY CHARS", "A NAME OF TWENTY CH"})
            tally(p.item, n);
        EXPECT_EQ(*p.count, 3) << p.item;
        EXPECT_EQ(row(2, 1, 2), "2|CAM1") << p.item;
        EXPECT_EQ(row(2, 2, 2), "3|A NAME OF TWENTY") << p.item;
        EXPECT_EQ(knobOf(2)->max, 3) << p.item;
        tally(p.item, "KILL");
        EXPECT_EQ(*p.count, 0);
        EXPECT_EQ(LS_GetNData(2), 0);
        tally(p.item, "CAM1");
        EXPECT_EQ(row(2, 0, 2), "1|CAM1") << "numbered afresh";
        for (int i = 0; i < 1100; ++i)
            tally(p.item, "N" + std::to_string(i));
        EXPECT_EQ(*p.count, RTR_NAMES) << p.item;
        EXPECT_EQ(row(2, 1023, 2), "1024|N1022");
        EXPECT_STREQ(p.table[1023].name, "N1022");
    }
}

// ---------------------------------------------------------------- RTR Mode Setting

TEST_F(RtrModePages, RtrModeSettingEntersWithItsRowsAndNoneChosen)
{
    enter(RTRMODE_PAGE);
    EXPECT_EQ(pageLines(), (Lines{"add " + kRm + "TableSet", "add " + kRm + "List", "add " + kRm + "Assign",
                                  "add " + kRm + "SS Enable"}));
    EXPECT_EQ(LS_GetNData(1), 128);
    EXPECT_EQ(cell(1, 0, 127), "128");
    EXPECT_EQ(LS_GetSelected(1), -1);
    for (int r : {0, 63, 64, 127})
        EXPECT_EQ(cellStatus(1, 2, r), r >= 64 ? LST_GREY : LST_NORMAL) << r;
    EXPECT_NE(knobOf(3), nullptr);
    Net_TestReset();
    local(kRm + "Set");
    local(kRm + "Inhibit");
    local(kRm + "TableSet");
    local(kRm + "SS Enable");
    EXPECT_EQ(pageLines(), Lines{}) << "no row chosen";
    enter(AUXASSIGN_PAGE);
    EXPECT_EQ(pageLines(), (Lines{"remove " + kRm + "TableSet", "remove " + kRm + "List", "remove " + kRm + "Assign",
                                  "remove " + kRm + "SS Enable"}));
}

// Assign tallies name their rows whether the names come before or after them; an inhibited row
// is grey whole, and the Table cell of rows 65 to 128 stays grey.
TEST_F(RtrModePages, DestinationRowsFillInInAnyOrder)
{
    enter(RTRMODE_PAGE);
    const std::string assign = kRm + "Assign";
    tally(assign, "3,2,false");
    tally(assign, "70,2,true");
    tally(assign, "71,1,false");
    EXPECT_EQ(row(1, 2, 2), "3|");
    EXPECT_EQ(RtrAssign[5].dest, -1) << "a row not reported points nowhere";
    tally(kRm + "List", "DEST A");
    tally(kRm + "List", "DEST B");
    EXPECT_EQ(cell(1, 1, 2), "DEST B");
    EXPECT_EQ(cell(1, 1, 69), "DEST B");
    EXPECT_EQ(cell(1, 1, 70), "DEST A");
    EXPECT_EQ(cell(1, 1, 5), "") << "not taken by the first name";
    tally(assign, "5,1,true");
    EXPECT_EQ(cell(1, 1, 4), "DEST A");
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(cellStatus(1, c, 4), LST_GREY) << c;
        EXPECT_EQ(cellStatus(1, c, 69), LST_GREY) << c;
    }
    tally(assign, "5,1,false");
    tally(assign, "70,2,false");
    EXPECT_EQ(cellStatus(1, 0, 4), LST_NORMAL);
    EXPECT_EQ(cellStatus(1, 2, 70), LST_GREY) << "rows 65 to 128 keep their look";
    // Refused values leave the rows alone.
    for (const char* v : {"129,1,true", "0,1,true", "3,1025,true", "3,0,true", "x,1,true", "3,1", "3,x1,true"})
        tally(assign, v);
    EXPECT_EQ(RtrAssign[2].dest, 1);
    EXPECT_EQ(RtrAssign[2].inhibit, 0);
    for (const char* v : {"3,4", "3,6", "129,1", "3,x", "4"})
        tally(kRm + "TableSet", v);
    EXPECT_EQ(cell(1, 2, 2), "4");
    for (const char* v : {"3,true", "4,yes", "4,TRUE"})
        tally(kRm + "SS Enable", v);
    EXPECT_EQ(cell(1, 3, 2), "Enbl");
    EXPECT_EQ(cell(1, 3, 3), "Dsbl");
}

TEST_F(RtrModePages, RtrModeSettingButtonsSendTheChosenRow)
{
    enter(RTRMODE_PAGE);
    for (const char* n : {"D1", "D2", "D3"})
        tally(kRm + "List", n);
    tally(kRm + "Assign", "3,1,true");
    tally(kRm + "SS Enable", "3,true");
    touch(1, 2);
    EXPECT_TRUE(lit(35)) << "Inhibit lit from the row";
    EXPECT_TRUE(lit(36));
    touch(2, 1);
    turn(3, 4);
    Net_TestReset();
    local(kRm + "Set");
    local(kRm + "Inhibit");
    local(kRm + "TableSet");
    local(kRm + "SS Enable");
    EXPECT_EQ(pageLines(), (Lines{"put " + kRm + "Assign#3,2,true", "put " + kRm + "Assign#3,1,false",
                                  "put " + kRm + "TableSet#3,4", "put " + kRm + "SS Enable#3,false"}));
    // A row never reported has no destination to keep: Inhibit sends nothing for it.
    touch(1, 9);
    EXPECT_FALSE(lit(35));
    Net_TestReset();
    local(kRm + "Inhibit");
    local(kRm + "SS Enable");
    EXPECT_EQ(pageLines(), (Lines{"put " + kRm + "SS Enable#10,true"}));
    // The knobs choose as the touches do; the destination knob reaches the last name only.
    turn(1, 3);
    EXPECT_EQ(RtrAssignListSel, 2);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    turn(2, 3);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    turn(2, 4);
    EXPECT_EQ(LS_GetNowLine(2), 2);
}

// Rows 65 to 128 take neither a source table nor an inhibit; row 64 brings both back, the knob
// showing the table last chosen. Under the setup lock nothing comes back.
TEST_F(RtrModePages, TheSourceTableKnobFollowsTheChosenRow)
{
    enter(RTRMODE_PAGE);
    turn(3, 5);
    touch(1, 64);
    EXPECT_TRUE(grey(34));
    EXPECT_TRUE(grey(35));
    EXPECT_EQ(knobOf(3), nullptr);
    EXPECT_EQ(RtrKnobNum, 2);
    turn(1, 100);
    EXPECT_EQ(knobOf(3), nullptr);
    turn(1, 64);
    EXPECT_FALSE(grey(34));
    EXPECT_FALSE(grey(35));
    ASSERT_NE(knobOf(3), nullptr);
    EXPECT_EQ(knobOf(3)->value, 5);
    EXPECT_EQ(RtrKnobNum, 3);

    lock(RTRMODE_PAGE);
    enter(RTRMODE_PAGE);
    EXPECT_EQ(knobOf(3), nullptr);
    for (int id : {33, 34, 35, 36, 49, 50, 51})
        EXPECT_TRUE(grey(id)) << id;
    EXPECT_FALSE(grey(52));
    touch(1, 0);
    EXPECT_TRUE(grey(34));
    EXPECT_EQ(knobOf(3), nullptr);
}

// ---------------------------------------------------------------- Source Table Assign

TEST_F(RtrModePages, SourceTableShiftModesLightForTheChosenTable)
{
    enter(RTRMODE_SOURCETABLE_PAGE);
    EXPECT_EQ(pageLines(), (Lines{"add " + kSt + "Ex Xpt Shift Mode", "add " + kSt + "Xpt Shift Mode"}));
    EXPECT_TRUE(lit(33));
    local(kSt + "Table", "3");
    EXPECT_EQ(RtrSrcTblSelNo, 2);
    EXPECT_TRUE(lit(35));
    // Table index 2 is the third table: its mode lights.
    tally(kSt + "Xpt Shift Mode", "2,Lock");
    EXPECT_EQ(cell(1, 1, 2), "Lock");
    EXPECT_TRUE(lit(50));
    tally(kSt + "Ex Xpt Shift Mode", "2,Key Button");
    EXPECT_TRUE(lit(53));
    // Modes of another table change only the list; unknown words light Hold / No Assign.
    local(kSt + "Table", "1");
    EXPECT_TRUE(lit(49));
    tally(kSt + "Xpt Shift Mode", "2,Off");
    EXPECT_EQ(cell(1, 1, 2), "Off");
    EXPECT_TRUE(lit(49));
    for (const char* v : {"0,Slow", "0,hold"}) {
        tally(kSt + "Xpt Shift Mode", "0,Lock");
        tally(kSt + "Xpt Shift Mode", v);
        EXPECT_TRUE(lit(49)) << v;
    }
    for (const char* v : {"5,Lock", "-1,Lock", "x,Lock", "1"})
        tally(kSt + "Xpt Shift Mode", v);
    EXPECT_EQ(cell(1, 1, 1), "");
    // A touch on a row chooses its table; the mode buttons send the row index.
    touch(1, 4);
    EXPECT_TRUE(lit(37));
    Net_TestReset();
    local(kSt + "Xpt Shift Mode", "Hold");
    local(kSt + "Ex Xpt Shift Mode", "No Assign");
    EXPECT_EQ(pageLines(), (Lines{"put " + kSt + "Xpt Shift Mode#4,Hold", "put " + kSt + "Ex Xpt Shift Mode#4,No Assign"}));
}

// ---------------------------------------------------------------- Table Assign

TEST_F(RtrModePages, TableAssignShowsOneTableAndItsSourceNames)
{
    enter(RTRMODE_TABLEASSIGN_PAGE);
    EXPECT_EQ(pageLines(), (Lines{"add " + kTa + "A-List", "add " + kTa + "List", "add " + kTa + "Assign"}));
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_TRUE(lit(33));
    const std::string assign = kTa + "Assign";
    tally(assign, "0,1,2,false");  // before the names
    tally(assign, "1,1,2,true");   // another table
    EXPECT_EQ(cell(1, 1, 0), "");
    tally(kTa + "List", "S1");
    tally(kTa + "List", "S2");
    EXPECT_EQ(cell(1, 1, 0), "S2");
    tally(assign, "0,2,1,true");  // after them
    EXPECT_EQ(cell(1, 1, 1), "S1");
    EXPECT_EQ(cellStatus(1, 0, 1), LST_GREY);
    // A-List names carry their source: "SRC0005" is source 5.
    const struct {
        const char* value;
        int source;  // -1: refused
    } aList[] = {
        {"0,5,SRC0005,true", 4}, {"0,6,SRC1024,false", 1023}, {"0,7,SRC9999,false", -1},
        {"0,8,SRCxx,false", -1}, {"0,9,SRC0000,false", -1},   {"5,10,SRC0001,false", -1},
        {"0,129,SRC0001,false", -1}, {"0,11,SRC0001", -1},
    };
    for (const auto& c : aList) {
        tally(kTa + "A-List", c.value);
        const int b = atoi(strchr(c.value, ',') + 1) - 1;
        if (b < RTR_SOURCE_BUTTONS) {
            EXPECT_EQ(TblAssign[0][b].source, c.source) << c.value;
        }
    }
    EXPECT_EQ(cell(1, 1, 4), "SRC0005");
    EXPECT_EQ(cellStatus(1, 1, 4), LST_GREY);
    // Source Set and Inhibit for the chosen button of the shown table.
    touch(1, 4);
    EXPECT_TRUE(lit(50));
    touch(2, 1);
    Net_TestReset();
    local(kTa + "Set");
    local(kTa + "Inhibit");
    EXPECT_EQ(pageLines(), (Lines{"put " + assign + "#0,5,2,true", "put " + assign + "#0,5,5,false"}));
    // Table 2 shown from its first row; its inhibited button is grey.
    local(kTa + "Table", "2");
    EXPECT_EQ(RtrSrcTblSelect, 1);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(cellStatus(1, 0, 0), LST_GREY);
    EXPECT_TRUE(lit(34));
    EXPECT_TRUE(lit(50));
    Net_TestReset();
    local(kTa + "Set");
    EXPECT_EQ(pageLines(), (Lines{"put " + assign + "#1,1,2,true"}));
    // Entering again shows table 1, row 1.
    enter(RTRMODE_SOURCETABLE_PAGE);
    enter(RTRMODE_TABLEASSIGN_PAGE);
    EXPECT_EQ(RtrSrcTblSelect, 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_TRUE(lit(33));
}

// ---------------------------------------------------------------- Level Button Assign

TEST_F(RtrModePages, LevelTogglesSendTheMaskWithOneBitTurned)
{
    enter(RTRMODE_LEVEL_PAGE);
    EXPECT_EQ(pageLines(), (Lines{"add " + kLb + "Level Assign"}));
    EXPECT_EQ(row(1, 0, 9), "1|1|2|3|4|5|6|7|8");
    EXPECT_TRUE(lit(17));
    Net_TestReset();
    local(kLb + "Level8");
    local(kLb + "Level8");
    EXPECT_EQ(pageLines(), (Lines{"put " + kLb + "Level Assign#1,128", "put " + kLb + "Level Assign#1,128"}))
        << "the display waits for the tally";
    tally(kLb + "Level Assign", "1,5");
    tally(kLb + "Level Assign", "2,300");
    for (const char* v : {"0,1", "5,1", "1,x", "1,-1", "1"})
        tally(kLb + "Level Assign", v);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(cellStatus(1, k, 0), k == 1 || k == 3 ? LST_NORMAL : LST_GREY) << k;
    EXPECT_TRUE(lit(33));
    EXPECT_FALSE(lit(34));
    EXPECT_TRUE(lit(35));
    Net_TestReset();
    local(kLb + "Level3");
    local(kLb + "LvlBtn", "2");
    EXPECT_TRUE(lit(18));
    EXPECT_TRUE(lit(36));  // 300 has level 3 and 4
    local(kLb + "Level1");
    EXPECT_EQ(pageLines(), (Lines{"put " + kLb + "Level Assign#1,1", "put " + kLb + "Level Assign#2,301"}));
}

// ---------------------------------------------------------------- all four

TEST_F(RtrModePages, SetupLockGreysEveryButtonButTheJumps)
{
    expectLocked({
        {RTRMODE_PAGE, {33, 34, 35, 36, 49, 50, 51}, {52, 53}},
        {RTRMODE_SOURCETABLE_PAGE, {33, 34, 35, 36, 37, 49, 50, 51, 52, 53}, {38}},
        {RTRMODE_TABLEASSIGN_PAGE, {33, 34, 35, 36, 37, 49, 50}, {}},
        {RTRMODE_LEVEL_PAGE, {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52}, {}},
    });
}

TEST_F(RtrModePages, ThePagesJumpToEachOther)
{
    expectJumps({
        {0x73230000, 54, RTRMODE_PAGE},
        {RTRMODE_PAGE, 52, RTRMODE_SOURCETABLE_PAGE},
        {RTRMODE_PAGE, 53, RTRMODE_LEVEL_PAGE},
        {RTRMODE_SOURCETABLE_PAGE, 38, RTRMODE_TABLEASSIGN_PAGE},
    });
}

// The four pages drawn whole, checked by eye.
TEST_F(RtrModePages, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(RTRMODE_PAGE);
    for (const char* n : {"VTR1", "VTR2", "CAM1", "CAM2", "STUDIO A MONITOR"})
        tally(kRm + "List", n);
    for (const char* v : {"1,1,false", "2,3,true", "3,5,false"})
        tally(kRm + "Assign", v);
    tally(kRm + "TableSet", "1,2");
    tally(kRm + "SS Enable", "1,true");
    tally(kRm + "SS Enable", "2,false");
    touch(1, 0);
    touch(2, 4);
    EXPECT_EQ(drawnLike("rtrmode", "KW4_RTR_WRITE_REFERENCE"), 0);
    enter(RTRMODE_SOURCETABLE_PAGE);
    tally(kSt + "Xpt Shift Mode", "0,Lock");
    tally(kSt + "Xpt Shift Mode", "1,Hold");
    tally(kSt + "Ex Xpt Shift Mode", "0,Key Button");
    EXPECT_EQ(drawnLike("rtrmode_sourcetable", "KW4_RTR_WRITE_REFERENCE"), 0);
    enter(RTRMODE_TABLEASSIGN_PAGE);
    for (const char* n : {"SRC0001", "SRC0002", "SRC0003"})
        tally(kTa + "List", n);
    tally(kTa + "Assign", "0,1,2,false");
    tally(kTa + "A-List", "0,2,SRC0003,true");
    EXPECT_EQ(drawnLike("rtrmode_tableassign", "KW4_RTR_WRITE_REFERENCE"), 0);
    enter(RTRMODE_LEVEL_PAGE);
    tally(kLb + "Level Assign", "1,5");
    tally(kLb + "Level Assign", "3,255");
    EXPECT_EQ(drawnLike("rtrmode_level", "KW4_RTR_WRITE_REFERENCE"), 0);
}

}  // namespace
