// The crosspoint image and its tallies, the row colouring rule, and the Xpt Assign and Table
// Button Assign pages: runs of rows, the switcher types' names and skipped rows, the lines each
// control sends, the tallies that fill the lists, the setup lock, and the pages drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "draw/pane_internal.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "gui/pages/pnlsetup/xptassign_test.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/xptassign.h"
#include "pages/setupkit/xptmodel.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

const std::string kXpt = "Engineering Setup@Panel@Xpt Assign@";

// ---------------------------------------------------------------- the image

TEST(XptModel, RowRuleDarkensTheSecondLayer)
{
    pagefix::Kept kept(Shift_Btn, XptShiftMode_XptShiftMode, SideFlagsAssign_SideFlagsAssign);
    struct {
        int shift, side, lo, hi;
    } cases[] = {{255, 0, 24, 46}, {0, 0, 25, 48}, {255, 255, 23, 44}, {0, 255, 24, 46}};
    Shift_Btn = 24;
    for (const auto& c : cases) {
        XptShiftMode_XptShiftMode = c.shift;
        SideFlagsAssign_SideFlagsAssign = c.side;
        std::vector<int> dark;
        for (int n = 1; n <= 128; ++n)
            if (Xpt_RowStatus(n, false) == 4)
                dark.push_back(n);
        // front() and back() must not be called on an empty vector, so the test stops here if no
        // row is dark.
        ASSERT_FALSE(dark.empty());
        EXPECT_EQ(dark.front(), c.lo) << c.shift << "/" << c.side;
        EXPECT_EQ(dark.back(), c.hi) << c.shift << "/" << c.side;
        // Together with the first and last row, the count proves that the dark run has no gaps.
        EXPECT_EQ(dark.size(), (size_t)(c.hi - c.lo + 1));
        // Status 5 is a grey row on the dark layer, and 1 is a grey row outside it.
        EXPECT_EQ(Xpt_RowStatus(c.lo, true), 5);
        EXPECT_EQ(Xpt_RowStatus(1, true), 1);
    }
}

// A button count other than 0 wins. Only when it is 0 does the panel type decide, with 12 for type
// 8 and 24 for type 2.
TEST(XptModel, ShiftButtonsFromTheButtonCountOrThePanelType)
{
    pagefix::Kept kept(GL_XptButtonCount, SYS_RefPnlType);
    GL_XptButtonCount = 20;
    EXPECT_EQ(Xpt_SetShiftBtn(), 20);
    GL_XptButtonCount = 0;
    SYS_RefPnlType = 8;
    EXPECT_EQ(Xpt_SetShiftBtn(), 12);
    SYS_RefPnlType = 2;
    EXPECT_EQ(Xpt_SetShiftBtn(), 24);
}

TEST(XptModel, OutputAssignNamesTheBusSourcesAndMarksUnknownSignals)
{
    // M/E-2 not in multi program 2, whatever an earlier test left.
    pagefix::Kept kept(GL_AllPageDisplayMode, GL_MEConfigType[2]);
    GL_AllPageDisplayMode = 0;
    GL_MEConfigType[2] = 0;
    // The result is the bus number, 2 for M/E-2 and 0 for P/P, while a refused line gives -1.
    // Callers must therefore test for a negative value and not for 0.
    EXPECT_EQ(Xpt_OutputAssignTally("M/E-2,PGM1,PVW,CLEAN,ODD,K-PVW1,SUB CLEAN"), 2);
    const char* want[6] = {"M/E-2 PGM1", "M/E-2 PVW", "M/E-2 Clean", "M/E-2 Out 4", "M/E-2 K-PVW1", "M/E-2 Sub Clean"};
    // The six outputs fill sources 105 to 110. ODD is no known signal, so output 4 gets a text
    // made from its position, and it alone is marked.
    for (int k = 0; k < 6; ++k) {
        EXPECT_STREQ(XptSource[105 + k].source, want[k]);
        EXPECT_EQ(XptSource[105 + k].outputMark, k == 3 ? 1 : 0) << k;
    }
    // Video 108 is the marked source and key 3 is not, so one marked half is enough. Pair 8 uses
    // neither.
    XptAssign[7].video = 108;
    XptAssign[7].key = 3;
    EXPECT_TRUE(Xpt_PairMarked(7));
    EXPECT_FALSE(Xpt_PairMarked(8));
    // Other buses and other field counts change nothing.
    for (const char* bad : {"M/E-4,PGM1,PVW,CLEAN,ODD,K-PVW1,SUB CLEAN", "M/E-2,PGM1,PVW,CLEAN,ODD,K-PVW1",
                            "M/E-2,PGM1,PVW,CLEAN,ODD,K-PVW1,SUB CLEAN,PGM2", "me-2,PGM1,PVW,CLEAN,ODD,K-PVW1,X"})
        EXPECT_EQ(Xpt_OutputAssignTally(bad), -1) << bad;
    // The refused lines above must not have touched the texts already stored.
    EXPECT_STREQ(XptSource[108].source, "M/E-2 Out 4");
    EXPECT_EQ(Xpt_OutputAssignTally("P/P,PGM1,PGM2,PGM3,PGM4,PVW2,K-PVW2"), 0);
    // The P/P outputs start at source 121, so the sixth one is 126.
    EXPECT_STREQ(XptSource[126].source, "P/P K-PVW2");
    // These rows lie beside the bus outputs: 119 and 120 before the P/P block, 127 and 128 after
    // it. A write past the six outputs would show here.
    for (int n : {119, 120, 127, 128})
        EXPECT_STREQ(XptSource[n].source, "") << n << ": no bus output";
    // These are plain tests without a fixture, so they empty the shared tables themselves before
    // the next test uses them.
    memset(XptSource, 0, sizeof XptSource);
    memset(XptAssign, 0, sizeof XptAssign);
}

// A bus in multi program 2 names its preview output PVW1; the others keep PVW.
TEST(XptModel, OutputAssignNamesThePreviewOfAMultiProgramTwoBusPvwOne)
{
    pagefix::Kept kept(GL_AllPageDisplayMode, SYS_RefSwrType, GL_MEConfigType);
    GL_AllPageDisplayMode = 0;
    SYS_RefSwrType = 64;
    GL_MEConfigType[0] = GL_MEConfigType[1] = GL_MEConfigType[3] = 0;
    GL_MEConfigType[2] = 3;  // M/E-2 in multi program 2
    const struct {
        const char* value;
        int first;        // XptSource row of the bus's output 1
        const char* pvw;  // the text of output 2 (PVW)
    } cases[] = {
        {"M/E-2,PGM1,PVW,CLEAN,K-PVW1,PVW2,SUB CLEAN", 105, "M/E-2 PVW1"},
        {"M/E-1,PGM1,PVW,CLEAN,K-PVW1,PVW2,SUB CLEAN", 97, "M/E-1 PVW"},
        {"P/P,PGM1,PVW,CLEAN,K-PVW1,PVW2,SUB CLEAN", 121, "P/P PVW"},
    };
    // Output 2 lies one row after the first. For M/E-2 that is source 106, and it becomes PVW1
    // because only this bus has the multi program 2 setting.
    for (const auto& c : cases) {
        ASSERT_GE(Xpt_OutputAssignTally(c.value), 0) << c.value;
        EXPECT_STREQ(XptSource[c.first + 1].source, c.pvw) << c.value;
        // The renamed preview still counts as a known signal and is not marked.
        EXPECT_EQ(XptSource[c.first + 1].outputMark, 0) << c.value;
        // Only PVW is renamed: PVW2 keeps its own text.
        EXPECT_STREQ(XptSource[c.first + 4].source, (std::string(c.value).substr(0, std::string(c.value).find(',')) + " PVW2").c_str());
    }
    // The switcher without multi program 2 (type 256): PVW on every bus.
    SYS_RefSwrType = 256;
    // The same line is sent again with M/E-2 still set to 3, so the switcher type alone must bring
    // PVW back.
    ASSERT_EQ(Xpt_OutputAssignTally(cases[0].value), 2);
    EXPECT_STREQ(XptSource[106].source, "M/E-2 PVW");
    memset(XptSource, 0, sizeof XptSource);
}

// A tally's numbers become array indexes, so each one has to be within its table before anything
// is written. The result is the row that changed, or -1 for a refused line.
TEST(XptModel, TalliesIndexOnlyTheirTables)
{
    // min is the lowest source number the caller accepts, so the line for source 0 passes with 0
    // and fails with 1. Numbers above 128 are refused, as are lines without exactly four fields. A
    // comma inside a name makes a fifth field and spoils the line.
    struct {
        const char* value;
        int min, rc;
    } sources[] = {
        {"5,Primary 5,CAM 5,Orange", 1, 5},  {"0,--,NONE,Orange", 0, 0},      {"0,--,NONE,Orange", 1, -1},
        {"130,Primary 5,X,Orange", 1, -1},  {"129,AUX1,X,Orange", 1, -1},     {"5,Primary 5,CAM", 1, -1},
        {"5,Primary 5,A,B,Green", 1, -1},   {"x,Primary 5,A,Green", 1, -1},
    };
    for (const auto& c : sources)
        EXPECT_EQ(Xpt_SourceTally(c.value, c.min, true), c.rc) << c.value;
    EXPECT_STREQ(XptSource[5].name, "CAM 5");
    // The name is cut to 16 characters, so it ends at P.
    EXPECT_EQ(Xpt_SourceTally("6,Primary 6,ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn,Yellow", 1, true), 6);
    EXPECT_STREQ(XptSource[6].name, "ABCDEFGHIJKLMNOP");
    // With the last argument false the line's colour is not stored, so Green is ignored and source
    // 6 keeps Yellow from the line before.
    EXPECT_EQ(Xpt_SourceTally("6,Primary 6,A\x01Z,Green", 1, false), 6);
    EXPECT_STREQ(XptSource[6].colour, "Yellow") << "the colour only where a page keeps it";

    // Pairs run from 1 to 128, and each half from 0 to 128. Too few or too many fields, a negative
    // half or a text in place of a number refuse the whole line.
    for (const char* bad : {"129,1,1", "0,1,1", "3,129,1", "3,1,-1", "3,1", "3,1,2,4", "3,FM3,1"})
        EXPECT_EQ(Xpt_AssignTally(bad), -1) << bad;
    // The highest pair is accepted, and so is a half of 0. The pair number is the index itself, so
    // the table needs an entry 128.
    EXPECT_EQ(Xpt_AssignTally("128,0,128"), 128);
    EXPECT_EQ(XptAssign[128].key, 128);

    // Sub tables run from 1 to 14, and these are the numbers on either side.
    for (int t : {0, 15})
        EXPECT_EQ(Xpt_SubTableTally(t, "1,1,true"), -1) << t;
    // Unlike the halves of a main pair, the pair number in a sub table may not be 0.
    for (const char* bad : {"129,1,true", "0,1,true", "1,129,true", "1,0,false", "1,1"})
        EXPECT_EQ(Xpt_SubTableTally(14, bad), -1) << bad;
    EXPECT_EQ(Xpt_SubTableTally(14, "128,40,true"), 128);
    // Table numbers count from 1 but the array from 0, so table 14 is entry 13, while the button
    // number is used directly.
    EXPECT_EQ(SubXptAssign[13][128].inhibit, 1);
    // Only the exact lower-case word sets the inhibit. True is accepted as a line but clears it.
    EXPECT_EQ(Xpt_SubTableTally(14, "128,40,True"), 128);
    EXPECT_EQ(SubXptAssign[13][128].inhibit, 0);
    memset(XptSource, 0, sizeof XptSource);
    memset(XptAssign, 0, sizeof XptAssign);
    memset(SubXptAssign, 0, sizeof SubXptAssign);
}

// ---------------------------------------------------------------- the pages

class XptAssignPages : public XptPageTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_XptAssign});
        keep(SYS_TargetSwrType);
        // Type 0 is the plain case in which the rows keep their normal names. Tests of other types
        // set theirs before enter().
        SYS_TargetSwrType = 0;
        // The bus and table selections are row numbers counted from 0, whereas XptAssignSelect
        // below counts from 1.
        XptTableBankSelect = 0;
        XptTableAssignSelect = 0;
        SubXptTableNo = 1;
        SubXptAssignSelect = 0;
        XptAssignSelect = 1;
    }
    void TearDown() override
    {
        XptPageTest::TearDown();
        // Tests for other switcher types rename rows of the shared table, so the names of type 0
        // are written back here.
        XptTable_RewriteNames(0);
        // The table and audio texts come from tallies and would otherwise show up in the lists of
        // the next test.
        for (XptTableRow& r : XptTable)
            r.table[0] = r.audio[0] = '\0';
    }
    // The page's own lines: those after the frame's.
    static std::vector<std::string> pageLines()
    {
        std::vector<std::string> all = lines();
        auto from = std::find_if(all.begin(), all.end(),
                                 [](const std::string& l) { return l.find("Xpt Assign@") != std::string::npos; });
        return std::vector<std::string>(from, all.end());
    }
    // Returns the highlighted rows of the left list as numbers from 1, to match the numbers the
    // knobs take.
    static std::vector<int> selectedRows()
    {
        std::vector<int> out;
        for (int r = 0; r < LS_GetNData(1); ++r)
            if (LS_IsSelected(1, r))
                out.push_back(r + 1);
        return out;
    }
};

// A run must fit into the 106 rows, so a late start is moved back. With a length of 5, row 104
// becomes a start at index 101, which is rows 102 to 106.
TEST_F(XptAssignPages, RunsOfRowsFollowTheKnobsAndTheListsAll)
{
    enter(0x73220000);
    EXPECT_EQ(pageLines(), (std::vector<std::string>{"add " + kXpt + "Table Assign", "add " + kXpt + "Audio Follow"}));
    EXPECT_EQ(LS_GetNData(1), 106);
    EXPECT_STREQ(LS_GetData(1, 1, 105), "P/P SUB");
    knob(2, 5);
    pick(1, 103);  // the row numbered 104
    EXPECT_EQ(selectedRows(), (std::vector<int>{102, 103, 104, 105, 106}));
    EXPECT_EQ(XptTableBankSelect, 101);
    // A run of all 106 rows puts the list into its all state and forces the start to 0. Going back
    // to 105 ends that state but does not restore the earlier start.
    knob(2, 106);
    EXPECT_EQ(LS_GetALL(1), 1);
    knob(2, 105);
    EXPECT_EQ(LS_GetALL(1), 0);
    EXPECT_EQ(XptTableBankSelect, 0) << "the start kept";
    // Lengths of 0 and 107 are refused, so the run stays at 105.
    for (int bad : {0, 107})
        knob(2, bad);
    EXPECT_EQ(XptTableBankNum, 105);
    knob(2, 1);
    knob(1, 104);
    EXPECT_EQ(selectedRows(), (std::vector<int>{104}));
    // There is no row 107, so the selection stays on index 103, the row numbered 104.
    knob(1, 107);
    EXPECT_EQ(XptTableBankSelect, 103);
}

// Each bus of the run gets its own line, and rows the switcher lacks are left out. For type 512
// the run covers indexes 52 to 61, of which 53 to 60 are empty, so only AUX48 and FM are sent.
// Table 0 is sent as Main and table n as Sub n.
TEST_F(XptAssignPages, TableAssignSetSendsEachRowOfTheRunSkippingWhatTheSwitcherLacks)
{
    struct {
        int type;
        int first, count;  // 0-based first row
        int table;
        std::vector<std::string> buses;
        const char* word;
    } cases[] = {
        {0, 0, 1, 3, {"M/E-1"}, "Sub 3"},
        {0, 3, 2, 0, {"P/P", "EDPVW"}, "Main"},
        {512, 52, 10, 14, {"AUX48", "FM"}, "Sub 14"},
        {1024, 60, 3, 1, {"FM", "FXU1"}, "Sub 1"},
        {256, 70, 4, 2, {"PP UTIL 1", "ME1 UTIL 1"}, "Sub 2"},
        {256, 63, 4, 2, {"FXU2", "FXU5"}, "Sub 2"},
    };
    for (const auto& c : cases) {
        // The type has to be set before entry, because that is when the rows are named and greyed.
        SYS_TargetSwrType = c.type;
        enter(0x73220000);
        knob(2, c.count);
        pick(1, c.first);
        pick(2, c.table);
        // Resetting here keeps the lines of the entry and the selections out of the comparison.
        Net_TestReset();
        local("LOCAL@Xpt Assign@Table Assign Set");
        std::vector<std::string> want;
        for (const std::string& b : c.buses)
            want.push_back("put " + kXpt + "Table Assign#" + b + "," + c.word);
        EXPECT_EQ(lines(), want) << c.type << " row " << c.first + 1;
    }
}

TEST_F(XptAssignPages, SwitcherTypesNameAndGreyTheirRows)
{
    SYS_TargetSwrType = 512;
    enter(0x73220000);
    for (int r = 53; r <= 60; ++r) {
        EXPECT_STREQ(LS_GetData(1, 1, r), "--") << r;
        EXPECT_EQ(List[0].status[r][0], LST_GREY) << r;
    }
    EXPECT_EQ(List[0].status[61][0], LST_NORMAL);
    SYS_TargetSwrType = 256;
    enter(0x73220000);
    // Type 256 shows the short name, but the bus is still PP UTIL 1 on the wire: the tally below
    // uses the long name and reaches the same row.
    EXPECT_STREQ(LS_GetData(1, 1, 70), "PP UTIL");
    EXPECT_STREQ(LS_GetData(1, 1, 53), "MON1");
    EXPECT_EQ(List[0].status[71][0], LST_GREY) << "PP UTIL 2";
    tally((kXpt + "Table Assign").c_str(), "PP UTIL 1,Sub 4");
    EXPECT_STREQ(XptTable[70].table, "Table4");
    tally((kXpt + "Table Assign").c_str(), "AUX65,Sub 4");
    tally((kXpt + "Table Assign").c_str(), "AUX3");
    SYS_TargetSwrType = 0;
    // Entering again with type 0 must bring the long name back, since both types write into the
    // same table.
    enter(0x73220000);
    EXPECT_STREQ(LS_GetData(1, 1, 70), "PP UTIL 1");
}

// The table highlight follows a tally only when it concerns the first selected bus. M/E-1 is
// selected, so Sub 12 moves it to 12, while the line for M/E-2 leaves it there.
TEST_F(XptAssignPages, TableTalliesMoveTheHighlightAndAudioFollowsOneBus)
{
    enter(0x73220000);
    const std::string ta = kXpt + "Table Assign", af = kXpt + "Audio Follow";
    tally(ta.c_str(), "M/E-1,Sub 12");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Table12");
    EXPECT_EQ(XptTableAssignSelect, 12);
    tally(ta.c_str(), "M/E-2,Main");
    EXPECT_EQ(XptTableAssignSelect, 12) << "not the first selected row";
    tally(af.c_str(), "M/E-1");
    EXPECT_STREQ(XptTable[0].audio, "Enable");
    Net_TestReset();
    // The button toggles for the selected bus. M/E-1 has audio follow, so the press asks for No
    // Assign; once that tally has cleared it, the next press asks for M/E-1.
    local("LOCAL@Xpt Assign@Audio Follow");
    EXPECT_EQ(lines(), (std::vector<std::string>{"put " + af + "#No Assign"}));
    tally(af.c_str(), "No Assign");
    EXPECT_STREQ(XptTable[0].audio, "");
    Net_TestReset();
    local("LOCAL@Xpt Assign@Audio Follow");
    EXPECT_EQ(lines(), (std::vector<std::string>{"put " + af + "#M/E-1"}));
    pick(1, 4);  // EDPVW: audio may not follow it
    EXPECT_EQ(BT_GetVisible(38), BTE_DISABLED);
    pick(1, 5);
    EXPECT_EQ(BT_GetVisible(38), BTE_ENABLED);
    lockPage(0x73220000);
    enter(0x73220000);
    for (int id : {36, 38})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    // Row 5 enables the button on an unlocked page, as shown above, so this proves that the lock
    // outweighs the selection.
    pick(1, 5);
    EXPECT_EQ(BT_GetVisible(38), BTE_DISABLED) << "still locked after a selection";
}

TEST_F(XptAssignPages, TableButtonAssignEntersLeavesAndEdits)
{
    enter(0x73220001);
    // The whole entry is compared in order, from the first line that names Xpt Assign.
    const std::vector<std::string> in = pageLines();
    const std::vector<std::string> want = {
        "add " + kXpt + "Side Flags Button Assign", "add " + kXpt + "Xpt Shift Mode",
        "read " + kXpt + "Source@List", "read " + kXpt + "Assign",
        "read Engineering Setup@Switcher@Config@M/E Output Assign@List", "add " + kXpt + "Display Shift Mode",
        "put " + kXpt + "Button Enable#true", "read " + kXpt + "Xpt Shift Mode", "read " + kXpt + "Display Shift Mode",
        "add " + kXpt + "Table1 Button Assign@Assign/Inhibit"};
    EXPECT_EQ(in, want);
    const std::string sub = kXpt + "Table1 Button Assign@Assign/Inhibit";
    // A button of a sub table holds a pair number, and the row is filled by following it: button 5
    // uses pair 40, whose video is source 81, named BLK. The pair and the name are sent first so
    // that both are known when the button's line arrives.
    tally((kXpt + "Assign").c_str(), "40,81,2");
    tally((kXpt + "Source@List").c_str(), "81,Black,BLK,Orange");
    tally(sub.c_str(), "5,40,false");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "40");
    EXPECT_STREQ(LS_GetData(1, 2, 4), "BLK");
    EXPECT_STREQ(LS_GetData(1, 3, 4), "81");
    EXPECT_EQ(List[0].status[4][0], LST_NORMAL);
    tally(sub.c_str(), "3,40,true");
    EXPECT_EQ(List[0].status[2][0], LST_GREY);
    // Selects button 5 and pair 40, the two numbers in the Set and Insert lines below.
    pick(1, 4);
    pick(2, 39);
    Net_TestReset();
    local("LOCAL@Sub@Editing Xpt Assign@Overwrite");
    local("LOCAL@Sub@Editing Xpt Assign@Insert");
    local("LOCAL@Sub@Editing Xpt Assign@Delete");
    local("LOCAL@Sub@Inhibit");
    local("LOCAL@Sub@Xpt Shift Mode", "Lock");
    local("LOCAL@Sub@Shift Mode", "Shift All Bus");
    // Inhibit asks for true because the tally for button 5 said false. The shown table is
    // addressed as Table1 in the paths but as Sub 1 in the shift mode values.
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "put " + kXpt + "Table1 Button Assign@Assign#5,40", "put " + kXpt + "Insert@Table1@Assign#5,40",
                           "put " + kXpt + "Delete@Table1@Assign#5,1", "put " + kXpt + "Table1 Button Assign@Inhibit#5,true",
                           "put " + kXpt + "Xpt Shift Mode#Sub 1,Lock",
                           "put " + kXpt + "Display Shift Mode#Sub 1,Shift All Bus"}));
    // Button No 127 is button 128: Insert and Delete grey.
    tally((kXpt + "Button No").c_str(), "127");
    EXPECT_EQ(SubXptAssignSelect, 128);
    EXPECT_EQ(BT_GetVisible(36), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(37), BTE_DISABLED);
    // Button No ends at 127, so this value is ignored and button 128 stays selected.
    tally((kXpt + "Button No").c_str(), "128");
    EXPECT_EQ(SubXptAssignSelect, 128);
    // Row 119 is button 120, the last one for which Insert is allowed.
    pick(1, 119);
    EXPECT_EQ(BT_GetVisible(36), BTE_ENABLED);
    // Default Recall asks first.
    Net_TestReset();
    local("LOCAL@Sub@Editing Xpt Assign@Default");
    ASSERT_GT(Sub_Default_PaneID, 0);
    // The id is kept in a local because the message below needs it after the pane has been closed.
    const int pane = Sub_Default_PaneID;
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"put " + kXpt + "Sub Default Recall#1"}));
    // Leaving.
    Net_TestReset();
    CreatePage(0x00110000);
    const std::vector<std::string> out = lines();
    EXPECT_NE(std::find(out.begin(), out.end(), "put " + kXpt + "Button Enable#false"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "remove " + sub), out.end());
    // The selection is handed back on leaving, the counterpart of what the main page does for this
    // one.
    EXPECT_EQ(XptAssignSelect, 120);
}

TEST_F(XptAssignPages, TableKnobAndShiftTalliesOfTheShownTableOnly)
{
    enter(0x73220001);
    // Changing the table drops the old table's subscription and takes up the new one, which must
    // be the last line sent.
    knob(1, 3);
    std::vector<std::string> l = lines();
    EXPECT_NE(std::find(l.begin(), l.end(), "remove " + kXpt + "Table1 Button Assign@Assign/Inhibit"), l.end());
    EXPECT_EQ(l.back(), "add " + kXpt + "Table3 Button Assign@Assign/Inhibit");
    EXPECT_STREQ(TableName, "Table3");
    EXPECT_STREQ(LS_GetData(3, 1, 0), "Table3");
    Net_TestReset();
    // The table already shown and the number 15, past the last table, must both send nothing. A
    // repeated value would otherwise subscribe again.
    knob(1, 3);
    knob(1, 15);
    EXPECT_TRUE(lines().empty());
    // Off stores 0, so a start at 255 makes a wrongly accepted line for table 2 visible.
    XptShiftMode_XptShiftMode = 255;
    tally((kXpt + "Xpt Shift Mode").c_str(), "Sub 2,Off");
    EXPECT_EQ(XptShiftMode_XptShiftMode, 255);
    EXPECT_TRUE(lines().empty());
    tally((kXpt + "Xpt Shift Mode").c_str(), "Sub 3,Off");
    EXPECT_EQ(XptShiftMode_XptShiftMode, 0);
    // Off changes which rows are dark, so the page reads the shown table again to colour its rows
    // anew.
    EXPECT_EQ(lines(), (std::vector<std::string>{"read " + kXpt + "Table3 Button Assign@Assign/Inhibit"}));
    tally((kXpt + "Xpt Shift Mode").c_str(), "Sub 3,Hold");
    EXPECT_EQ(XptShiftMode_XptShiftMode, 255);
    EXPECT_EQ(BT_GetVisible(53), BTE_DISABLED);
}

// Selecting a row and the Off tally both work out button states again. Either one could enable a
// button if it did not take the lock into account.
TEST_F(XptAssignPages, SetupLockGreysTheEditingButtonsAlsoAfterSelections)
{
    lockPage(0x73220001);
    enter(0x73220001);
    const int ids[] = {35, 36, 37, 38, 49, 50, 51, 52, 53, 54};
    for (int id : ids)
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    pick(1, 3);
    tally((kXpt + "Xpt Shift Mode").c_str(), "Sub 1,Off");
    for (int id : ids)
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
}

// The pages drawn whole, checked by eye: normal, switcher types 512 and 256, Table Button
// Assign and its Default pane.
TEST_F(XptAssignPages, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    // Called after every entry, so that each switcher type is drawn with the same tables and audio
    // setting.
    auto fillBanks = [&] {
        tally((kXpt + "Table Assign").c_str(), "M/E-1,Main");
        tally((kXpt + "Table Assign").c_str(), "M/E-2,Sub 2");
        tally((kXpt + "Audio Follow").c_str(), "M/E-1");
    };
    struct {
        int type;
        int row;
        const char* name;
    } mains[] = {{0, 0, "xptassign"}, {512, 50, "xptassign_512"}, {256, 66, "xptassign_256"}};
    for (const auto& m : mains) {
        SYS_TargetSwrType = m.type;
        enter(0x73220000);
        fillBanks();
        knob(1, m.row + 1);  // the knob scrolls the list to the row
        h_.pass(5);
        const std::string ref = std::string("gui/pages/pnlsetup/data/") + m.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, "KW4_XPT_WRITE_REFERENCE"), 0) << ref;
    }
    // Back to type 0, since the last picture above was drawn with type 256.
    SYS_TargetSwrType = 0;
    enter(0x73220001);
    tally((kXpt + "Assign").c_str(), "1,81,2");
    tally((kXpt + "Assign").c_str(), "2,3,0");
    tally((kXpt + "Source@List").c_str(), "81,Black,BLK,Orange");
    tally((kXpt + "Source@List").c_str(), "3,Primary 3,CAM 3,Orange");
    tally((kXpt + "Source@List").c_str(), "2,Primary 2,KEY 2,Orange");
    // The buttons alternate between pairs 2 and 1, whose sources are named above: button 1 gets 1
    // % 2 + 1 = 2, button 2 gets 1. Button 3 alone is inhibited, so one grey row stands among
    // normal ones.
    for (int b = 1; b <= 8; ++b)
        tally((kXpt + "Table1 Button Assign@Assign/Inhibit").c_str(),
              (std::to_string(b) + "," + std::to_string(b % 2 + 1) + "," + (b == 3 ? "true" : "false")).c_str());
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/xptassign_sub.png", 0, 0, 800, 600,
                                         "KW4_XPT_WRITE_REFERENCE"),
              0);
    // The pane is opened over the filled page and left unanswered, so the picture shows both and
    // no recall is confirmed.
    local("LOCAL@Sub@Editing Xpt Assign@Default");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/xptassign_default.png", 0, 0, 800, 600,
                                         "KW4_XPT_WRITE_REFERENCE"),
              0);
}

}  // namespace
