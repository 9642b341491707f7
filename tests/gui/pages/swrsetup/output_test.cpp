// Output and Output Assign: the variant of each switcher type, what each variant subscribes and
// gives back, the source and assignment tables with KILL, the B-link rules of dual link and 3D,
// model 256's missing outputs and unassignable sources, the FC labels, the re-entry column, the
// reference output phase, the Set and Inhibit commands, and pictures at 800 x 600.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "draw/window_internal.h"
#include "tables/pagetable.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/swrsetup/output.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

const std::string O = "Engineering Setup@Switcher@Output@";
const std::string LO = "LOCAL@" + O;
using Lines = std::vector<std::string>;

class SwrOutputPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrOutput, PageRows_EngSetupFrame});
        keep(GL_FCBoard, GL_OutBoard, SYS_ConnectorPair, DEV_Swr[0].function[26], DEV_MySwr[0]);
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_TargetSwrType = SYS_RefSwrType = 1;
        SwitcherOutputNowline = 0;
        OutClass = 0;
        // These tables are globals and outlive a test, so rows filled by one test would otherwise
        // show up in the next.
        for (OutAssignRow& o : OutAssign)
            o = OutAssignRow{};
        for (int& s : FCOutSelect)
            s = -1;
    }
    // KILL empties both tables first, so a line's place among the lines of its class is its entry
    // number. The tests rely on this when they name a source by row.
    static void sources(const std::vector<std::string>& lines)
    {
        tally(O + "Source", "KILL");
        for (const std::string& l : lines)
            tally(O + "Source", l);
    }
    // Through the page lookup, as a tab or page jump asks for the page.
    void go(PageId id)
    {
        // Clears the queue before the page change, so that what is queued afterwards comes from
        // leaving the old page and entering the new one.
        Net_TestReset();
        GL_CreatePage = id;
        h_.pass(3);
    }
    static void assign(const std::string& v) { tally(O + "Assign", v); }
    static void select(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    // Looks the list up by id, because its slot in List depends on the page; the search stops at
    // the first slot without a positive id. The arguments are column then row, while the status
    // array is indexed row first.
    static int status(int id, int column, int row)
    {
        for (int i = 0; i < LS_MAX && List[i].id > 0; ++i)
            if (List[i].id == id)
                return List[i].status[row][column];
        return -1;
    }
    static bool greyRow(int row) { return status(1, 1, row) == LST_GREY; }
    // Single-processor dual link (active line 6, outside 3D).
    static void dualLink()
    {
        SYS_RefSwrActiveLine = 6;
        DEV_Swr[0].function[26] = 0;
    }
};

// Class 1 fills table 0 and class 9 fills table 1, each counted from 0. So 83 is entry 0, 97 is
// entry 2, 103 is entry 3 and 124 is entry 5 of table 0, and AUX3 is entry 1 of table 1.
const std::vector<std::string> kSources = {
    "83,M/E-1 Out 1,1", "89,M/E-2 Proc Video,1", "97,M/E-3 Proc Video,1", "103,M/E-3 Out 5,1",
    "114,Frame Memory 1,1", "124,FXU Monitor Video,1", "0,AUX1,9", "2,AUX3,9", "70,EDITPVW,9",
};

TEST_F(SwrOutputPages, EachTypeGetsItsVariant)
{
    // The page asked for is the same for all types; SYS_TargetSwrType picks the variant that
    // opens, while the reference type stays 1 here.
    const struct {
        int type;
        PageId output, assign;
    } cases[] = {
        {1, 0x73330100, 0x73330101},   {8, 0x73330100, 0x73330101},   {64, 0x73330200, 0x73330201},
        {128, 0x73330200, 0x73330201}, {512, 0x73330200, 0x73330201}, {1024, 0x73330200, 0x73330201},
        {256, 0x73330300, 0x73330301},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        go(SWROUT_PAGE);
        // Asserted because Page is dereferenced right after it.
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->id, c.output) << c.type;
        go(SWROUT_ASSIGN_PAGE);
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->id, c.assign) << c.type;
    }
}

TEST_F(SwrOutputPages, EachVariantRemovesExactlyWhatItAdded)
{
    // The counts follow from the tables: 256 adds 24 re-entry rows, 0 to 23, to the other paths,
    // giving 28 on Output and 29 on Output Assign. The entries of some and none carry the verb
    // "add ", which is cut off before the search.
    const struct {
        int type;
        PageId page;
        size_t adds;
        std::vector<std::string> some, none;
    } cases[] = {
        {1, SWROUT_PAGE, 4, {"add " + O + "Ref Output Phase@Line", "add " + O + "Ref Output Phase@Time"},
         {"add " + O + "Inhibit", "add " + O + "FC Adjust@Output Assign@0"}},
        {64, SWROUT_PAGE, 4, {"add " + O + "FC Adjust@Output Assign@0", "add " + O + "FC Adjust@Output Assign@1"},
         {"add " + O + "Ref Output Phase@Line"}},
        {256, SWROUT_PAGE, 28, {"add " + O + "ReEntryAssign@0", "add " + O + "ReEntryAssign@23"},
         {"add " + O + "ReEntryAssign@24"}},
        {1, SWROUT_ASSIGN_PAGE, 3, {"add " + O + "Source", "add " + O + "Assign", "add " + O + "Inhibit"}, {}},
        {512, SWROUT_ASSIGN_PAGE, 5, {"add " + O + "FC Adjust@Output Assign@1"}, {}},
        {256, SWROUT_ASSIGN_PAGE, 29, {"add " + O + "ReEntryAssign@5"}, {"add " + O + "Ref Output Phase@Time"}},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        go(c.page);
        Lines adds;
        for (const std::string& l : wfix::queued(O))
            if (l.rfind("add ", 0) == 0)
                adds.push_back(l.substr(4));
        EXPECT_EQ(adds.size(), c.adds) << c.type << " " << std::hex << c.page;
        for (const std::string& s : c.some)
            EXPECT_NE(std::find(adds.begin(), adds.end(), s.substr(4)), adds.end()) << s;
        for (const std::string& s : c.none)
            EXPECT_EQ(std::find(adds.begin(), adds.end(), s.substr(4)), adds.end()) << s;
        Net_TestReset();
        CreatePage(0x00110000);
        Lines removes;
        for (const std::string& l : wfix::queued(O))
            if (l.rfind("remove ", 0) == 0)
                removes.push_back(l.substr(7));
        // The order of removal does not matter, so both lists are sorted. Comparing whole lists
        // instead of sets also catches a path that was added twice but removed once.
        std::sort(adds.begin(), adds.end());
        std::sort(removes.begin(), removes.end());
        EXPECT_EQ(removes, adds) << c.type << " " << std::hex << c.page;
    }
}

TEST_F(SwrOutputPages, OutputsShowTheirSourcesAndKillRebuildsTheTables)
{
    go(SWROUT_PAGE);
    // The assignments come before any source name is known, so the rows must be filled in when the
    // Source lines arrive. The third field is the class: "2,2,9" gives output 2 the source AUX3,
    // not source 2 of class 1.
    assign("1,83,1");
    assign("2,2,9");
    assign("3,124,1");
    sources(kSources);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "M/E-1 Out 1");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "AUX3");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "FXU Monitor Video");  // cut only in dual-link state
    EXPECT_EQ(OutSourceMax[0], 6);
    EXPECT_EQ(OutSourceMax[1], 3);
    // A source line again keeps its entry; after KILL the tables fill from entry 0 again and
    // the outputs keep their numbers.
    tally(O + "Source", "83,M/E-1 PGM1,1");
    EXPECT_EQ(OutSourceMax[0], 6);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "M/E-1 PGM1");
    tally(O + "Source", "KILL");
    EXPECT_EQ(OutSourceMax[0], 0);
    tally(O + "Source", "2,AUX3,9");
    EXPECT_STREQ(OutSource[1][0].number, "2");
    EXPECT_STREQ(OutAssign[1].number, "2");
    // Bad lines change nothing.
    for (const char* bad : {"83,M/E-1 Out 1", "83,M/E-1 Out 1,1,1", ""})
        tally(O + "Source", bad);
    // Outputs run from 1 to 48, so 0 and 49 are just outside; the others have a bad number or the
    // wrong count of fields. The last two aim at output 5, whose row is checked below.
    for (const char* bad : {"0,83,1", "49,83,1", "x,83,1", "5,83", "5,83,1,1"})
        assign(bad);
    EXPECT_EQ(OutSourceMax[0], 0);
    EXPECT_STREQ(OutAssign[4].number, "0");
    // Selecting an output takes its class.
    select(1, 1);
    EXPECT_EQ(SwitcherOutputNowline, 1);
    EXPECT_EQ(OutClass, 1);
    SendMessage(LMSG_KNOBVAR, 1, 1, 0, 0);
    EXPECT_EQ(SwitcherOutputNowline, 0);
    EXPECT_EQ(OutClass, 0);
}

TEST_F(SwrOutputPages, ASourceTableTakesTwoHundredFiftySixEntries)
{
    go(SWROUT_ASSIGN_PAGE);
    tally(O + "Source", "KILL");
    // One line more than the table holds. The last is dropped, not wrapped or written over an
    // entry: entry 255 still has number 256, and the list shows the same 256 rows.
    for (int n = 1; n <= 257; ++n)
        tally(O + "Source", std::to_string(n) + ",S" + std::to_string(n) + ",1");
    EXPECT_EQ(OutSourceMax[0], 256);
    EXPECT_STREQ(OutSource[0][255].number, "256");
    EXPECT_EQ(LS_GetNData(2), 256);
}

TEST_F(SwrOutputPages, BLinkRulesOfDualLinkAndThreeD)
{
    // In dual link and plain 3D the outputs 25 to 48 are barred, here rows 24 and 47. With
    // connector pairs it is every second output instead: rows 1, 3 and 47 are barred, while row
    // 24, output 25, stays normal.
    const struct {
        const char* mode;
        void (*set)();
        std::vector<int> barred;           // rows shown "--" and numbered 0
        std::vector<int> greyed, normal;   // other rows
    } cases[] = {
        {"single link", [] {}, {}, {}, {0, 1, 2, 3, 24, 47}},
        {"dual link", [] { dualLink(); }, {24, 47}, {1, 2}, {0, 3}},
        {"3D", [] { SYS_3DMode = 1; SYS_ConnectorPair = 0; }, {24, 47}, {2}, {0, 1, 3}},
        {"3D pairs", [] { SYS_3DMode = 1; SYS_ConnectorPair = 1; }, {1, 3, 47}, {}, {0, 2, 24}},
    };
    for (const auto& c : cases) {
        // Each case starts from single link, since the case before it has changed these globals.
        // The mode is set before the page is entered and before the sources are sent.
        SYS_RefSwrActiveLine = 1;
        SYS_3DMode = 0;
        SYS_ConnectorPair = 0;
        c.set();
        go(SWROUT_PAGE);
        sources(kSources);
        // 97 (M/E-3 Proc Video) counts in every mode of mask 1, 89 (M/E-2 Proc Video) does not;
        // the frame memories never count in 3D.
        for (const char* a : {"1,89,1", "2,114,1", "3,97,1", "4,83,1", "25,83,1", "48,2,9"})
            assign(a);
        for (int r : c.barred) {
            EXPECT_STREQ(LS_GetData(1, 1, r), "--") << c.mode << " " << r;
            EXPECT_STREQ(OutAssign[r].number, "0") << c.mode << " " << r;
            EXPECT_TRUE(greyRow(r)) << c.mode << " " << r;
        }
        for (int r : c.greyed)
            EXPECT_TRUE(greyRow(r)) << c.mode << " " << r;
        for (int r : c.normal)
            EXPECT_FALSE(greyRow(r)) << c.mode << " " << r;
    }
    // In dual-link state the effects unit's monitor video is named short.
    EXPECT_STREQ(OutSource[0][5].name, "FXU Monitor");
}

TEST_F(SwrOutputPages, MultiProgramTwoNamesItsBanksPreviewPvw1)
{
    // With 3 the M/E-2 preview is renamed, with 0 it keeps its name. The M/E-1 line is there to
    // show that the other bank is left alone in both cases.
    for (int mp2 : {3, 0}) {
        GL_MEConfigType[2] = mp2;
        go(SWROUT_ASSIGN_PAGE);
        sources({"93,M/E-2 PVW,1", "84,M/E-1 PVW,1"});
        EXPECT_STREQ(OutSource[0][0].name, mp2 ? "M/E-2 PVW1" : "M/E-2 PVW");
        EXPECT_STREQ(OutSource[0][1].name, "M/E-1 PVW");
    }
}

TEST_F(SwrOutputPages, SetAndInhibitSendTheChosenOutput)
{
    go(SWROUT_ASSIGN_PAGE);
    sources(kSources);
    assign("5,83,1");
    select(1, 4);
    EXPECT_EQ(OutAssignSelect, 4);
    EXPECT_TRUE(lit(49));  // its class
    EXPECT_EQ(LS_GetNowLine(2), 0);  // its source
    press(LO + "Output Assign", "Aux");
    EXPECT_EQ(OutClass, 1);
    EXPECT_TRUE(lit(50));
    EXPECT_EQ(LS_GetNData(2), 3);
    // Row 1 of the Aux list is AUX3, number 2 in class 9, so Set for row 4 sends "5,2,9": the
    // output counted from 1, the source number, then the class.
    select(2, 1);
    Net_TestReset();
    press(LO + "Set", "true");
    press(LO + "Inhibit", "true");
    EXPECT_EQ(lines(), (Lines{"put " + O + "Assign#5,2,9", "put " + O + "Inhibit#5,true"}));
    // The inhibit of the chosen output lights its button and greys its row; another output's
    // only greys that row.
    tally(O + "Inhibit", "5,true");
    EXPECT_TRUE(lit(52));
    EXPECT_TRUE(greyRow(4));
    tally(O + "Inhibit", "6,true");
    EXPECT_TRUE(greyRow(5));
    tally(O + "Inhibit", "6,false");
    EXPECT_FALSE(greyRow(5));
    EXPECT_TRUE(lit(52));
    for (const char* bad : {"0,true", "49,true", "5", "5,true,1"})
        tally(O + "Inhibit", bad);
    Net_TestReset();
    // The same press now sends false. The value sent is the opposite of the last inhibit tallied
    // for the chosen output, not the argument of the press.
    press(LO + "Inhibit", "true");
    EXPECT_EQ(lines(), (Lines{"put " + O + "Inhibit#5,false"}));
    // A knob value beyond the sources is ignored; with the tables being sent again there is no
    // source to set.
    SendMessage(LMSG_KNOBVAR, 2, 9, 0, 0);
    // The Aux list has three sources, so knob value 9 leaves the now line on row 1.
    EXPECT_EQ(LS_GetNowLine(2), 1);
    tally(O + "Source", "KILL");
    Net_TestReset();
    press(LO + "Set", "true");
    EXPECT_TRUE(lines().empty());
    // The knob picks the output and moves the source list to its source.
    SendMessage(LMSG_KNOBVAR, 1, 48, 0, 0);
    EXPECT_EQ(OutAssignSelect, 47);
    // There are 48 outputs and the knob counts from 1: 48 is row 47, and 49 is ignored, so the
    // choice stays where it was.
    SendMessage(LMSG_KNOBVAR, 1, 49, 0, 0);
    EXPECT_EQ(OutAssignSelect, 47);
}

TEST_F(SwrOutputPages, DualLinkButtonsFollowTheOutputAndTheSource)
{
    dualLink();
    go(SWROUT_ASSIGN_PAGE);
    sources(kSources);
    assign("1,97,1");
    assign("2,83,1");
    // Output 1 carries 97, which needs a B link in this mode, and output 2 carries 83, which does
    // not; source rows 2 and 0 are the same two signals. A B-link source bars Set, and a B-link
    // output bars Inhibit. Row 30 is output 31, in the barred upper half, where both are disabled
    // whatever the source.
    const struct {
        int output, source;
        bool set, inhibit;  // disabled
    } cases[] = {
        {1, 0, false, false},  // neither
        {1, 2, true, false},   // the source only
        {0, 0, false, true},   // the output only, 1 to 24
        {0, 2, true, true},    // both
        {30, 0, true, true},   // the output only, 25 to 48
    };
    for (const auto& c : cases) {
        // The output goes first: selecting one also moves the source list to that output's own
        // source, which would undo a source chosen earlier.
        select(1, c.output);
        select(2, c.source);
        EXPECT_EQ(grey(51), c.set) << c.output << " " << c.source;
        EXPECT_EQ(grey(52), c.inhibit) << c.output << " " << c.source;
    }
}

TEST_F(SwrOutputPages, Model256LacksOutputs25To48AndSomeReEntrySources)
{
    SYS_TargetSwrType = 256;
    go(SWROUT_ASSIGN_PAGE);
    EXPECT_STREQ(LS_GetData(1, 2, 24), "No Assign");
    sources(kSources);
    EXPECT_EQ(status(2, 1, 3), LST_GREY);  // 103
    EXPECT_EQ(status(2, 1, 0), LST_NORMAL);
    // The two reasons for greying differ. Output 25 does not exist on this model, so both buttons
    // go; with output 1 and source 103 only Set goes, because the output itself can still be
    // inhibited.
    select(1, 24);
    EXPECT_TRUE(grey(51));
    EXPECT_TRUE(grey(52));
    select(1, 0);
    select(2, 3);
    EXPECT_TRUE(grey(51));
    EXPECT_FALSE(grey(52));
    select(2, 0);
    EXPECT_FALSE(grey(51));
    // The re-entry column.
    tally(O + "ReEntryAssign@3", "7");
    tally(O + "ReEntryAssign@4", "0");
    for (const auto& bad : {std::make_pair("24", "1"), std::make_pair("3", "50"), std::make_pair("3", "-1")})
        tally(O + "ReEntryAssign@" + bad.first, bad.second);
    EXPECT_STREQ(LS_GetData(1, 2, 3), "Primary 7");
    EXPECT_STREQ(LS_GetData(1, 2, 4), "No Assign");
    EXPECT_NE(FindButton(53), nullptr);
    EXPECT_FALSE(cut(53));
}

TEST_F(SwrOutputPages, FormatConverterOutputsAreLabelled)
{
    // A label needs both the FC board and the output board: the last two cases fit one each and
    // get none. The second pair of boards decides the label on output 39.
    const struct {
        int type;
        int fc1, out1, fc2;
        const char* row16;
        const char* row38;
    } cases[] = {
        {64, 1, 1, 1, "17 (FC Output1)", "39 (FC Output3)"},
        {256, 1, 1, 0, "17 (FC1)", "39"},
        {64, 1, 0, 0, "17", "39"},
        {64, 0, 1, 0, "17", "39"},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        GL_FCBoard[0] = c.fc1;
        GL_OutBoard[0] = c.out1;
        GL_FCBoard[1] = GL_OutBoard[1] = c.fc2;
        go(SWROUT_PAGE);
        // Offset 2 counted from output 15 is output 17, row 16.
        tally(O + "FC Adjust@Output Assign@0", "2");
        for (const auto& bad : {std::make_pair("4", "1"), std::make_pair("1", "8"), std::make_pair("1", "x")})
            tally(O + "FC Adjust@Output Assign@" + bad.first, bad.second);
        EXPECT_STREQ(LS_GetData(1, 0, 16), c.row16) << c.type;
        // Rows 14 and 21 are the ends of the range an FC output can take, 15 and 17 the neighbours
        // of the labelled row; a label on the wrong offset would show here.
        for (int r : {14, 15, 17, 21})
            EXPECT_STREQ(LS_GetData(1, 0, r), std::to_string(r + 1).c_str()) << c.type;
        EXPECT_STREQ(LS_GetData(1, 0, 38), c.row38) << c.type;
        // FC Output 2 got only the bad values 8 and "x", so it still holds the -1 from SetUp.
        EXPECT_EQ(FCOutSelect[1], -1);
    }
}

TEST_F(SwrOutputPages, ReferenceOutputPhaseKnobsOnTheFirstType)
{
    go(SWROUT_PAGE);
    EXPECT_STREQ(LS_GetData(2, 0, 0), "Ref Output Phase");
    tally(O + "Ref Output Phase@Line", "12");
    tally(O + "Ref Output Phase@Time", "3.50");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "12 H");
    EXPECT_STREQ(LS_GetData(2, 1, 1), "3.50 us");
    Net_TestReset();
    SendMessage(LMSG_KNOBVAR, 2, -4, 0, 0);
    double t = 1.25;
    // The message carries the address of t, not its value, so t has to stay alive until the
    // message has been handled.
    SendMessage(LMSG_KNOBFVAR, 3, (MsgArg)&t, 0, 0);
    EXPECT_EQ(lines(), (Lines{"put " + O + "Ref Output Phase@Line#-4", "put " + O + "Ref Output Phase@Time#1.25"}));
    // Model 64 has no phase knobs; FC Adjust stands.
    SYS_TargetSwrType = 64;
    GL_FCBoard[0] = 1;
    go(SWROUT_PAGE);
    Net_TestReset();
    // The same message that sent a phase on type 1 must send nothing here, since this variant has
    // no phase knob to take it.
    SendMessage(LMSG_KNOBVAR, 2, -4, 0, 0);
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(grey(54));
    SYS_TargetSwrType = 512;
    go(SWROUT_PAGE);
    // Either way of leaving the button out is accepted: it is not on the page at all, or it is
    // there but cut.
    EXPECT_TRUE(FindButton(54) == nullptr || cut(54));
}

// The Config and Output tab pages in the program's table: each row is there once, off the
// not-built list, and its page-jump field names it; the Output tab leads to the Output page.
TEST(SwrSetupPageRows, TheConfigAndOutputRowsAreInThePageTable)
{
    PageId bad = 0;
    ASSERT_GE(PageTable_Assemble(&bad), 1);
    const PageId ids[] = {0x73310000, 0x73310001, 0x73310002, 0x73310102, 0x73310003, 0x73330100, 0x73330200,
                          0x73330300, 0x73330101, 0x73330201, 0x73330301};
    for (PageId id : ids) {
        // Counts the matches instead of stopping at the first, so a row entered twice fails as
        // well as one left out.
        int found = 0;
        for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r)
            found += r->id == id;
        EXPECT_EQ(found, 1) << std::hex << id;
        for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
            EXPECT_NE(*n, id) << std::hex << id;
        char field[16];
        // Two digits are only the least width: 0x73310000 gives "7331.00" and 0x73310102 gives
        // "7331.102". Reading the field back must return the same id.
        snprintf(field, sizeof field, "%04X.%02X", id >> 16, id & 0xFFFF);
        EXPECT_EQ(win_field_page_id(field), id) << field;
    }
    bool tab = false;
    for (const HFDef* t = hf_engsetup_switcher; t->id > 0; ++t)
        tab = tab || (t->page == (PageId)SWROUT_PAGE && strcmp(t->caption, "Output") == 0);
    EXPECT_TRUE(tab);
}

long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_SWRSETUP_WRITE_REFERENCE");
}

TEST_F(SwrOutputPages, PicturesOfEachVariant)
{
    const struct {
        int type;
        PageId page;
        const char* file;
    } cases[] = {
        {1, SWROUT_PAGE, "output1.png"},        {64, SWROUT_PAGE, "output2.png"},
        {256, SWROUT_PAGE, "output3.png"},      {1, SWROUT_ASSIGN_PAGE, "outassign1.png"},
        {64, SWROUT_ASSIGN_PAGE, "outassign2.png"}, {256, SWROUT_ASSIGN_PAGE, "outassign3.png"},
    };
    // Set before the pages are entered, so that the pictures can include the FC labels.
    GL_FCBoard[0] = GL_OutBoard[0] = 1;
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        go(c.page);
        sources(kSources);
        assign("1,83,1");
        assign("2,2,9");
        assign("3,97,1");
        // The same tallies go to every variant, though not each one subscribes them all: type 64,
        // for one, has no reference phase. The pictures thus also show that a variant is drawn
        // properly with values meant for another.
        tally(O + "Inhibit", "3,true");
        tally(O + "FC Adjust@Output Assign@0", "1");
        tally(O + "Ref Output Phase@Line", "12");
        tally(O + "Ref Output Phase@Time", "3.50");
        tally(O + "ReEntryAssign@1", "7");
        // Output 2 carries AUX3, so this shows the page with the Aux class chosen.
        select(1, 1);
        h_.pass(5);
        EXPECT_EQ(picture(c.file), 0) << c.file;
    }
}

}  // namespace
