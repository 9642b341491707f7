// The smaller Xpt Assign sub-pages and Mixer Xpt Assign: naming runs of sources (the last digit
// counts), cleaned names, colours, runs clamped at source 128, Table Copy and its refusals,
// Name Export's station, the side flags read, the mixer lines, and the pages drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/setupmenu.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "gui/pages/pnlsetup/xptassign_test.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/xptassign_main.h"
#include "pages/pnlsetup/xptassign_sub.h"
#include "pages/setupkit/xptmodel.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

const std::string kXpt = "Engineering Setup@Panel@Xpt Assign@";

// The sub-pages share the sources and pairs of the main page's image, so all three row groups are
// installed. Tests enter one page by its number, then check the lines sent, the selections and the
// lists.
class XptSubPages : public XptPageTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_XptAssign, PageRows_XptAssignMain, PageRows_XptAssignSub});
        XptSourceSelect = 1;
        XptAssignSelect = 1;
        MixerXptNoSelect = 0;
        SubTableSrcSelect = SubTableDstSelect = 0;
        // 0 is not a station the knob accepts, so the Name Export test can see that entering the
        // page sets it to 1.
        StationID = 0;
    }
    void TearDown() override
    {
        XptPageTest::TearDown();
        // -1 is neither of the two values the page uses, 0 and 255, so no later test starts from a
        // setting left here.
        SideFlagsAssign_SideFlagsAssign = -1;
    }
    // Keeps only the lines that begin with the prefix and returns what follows it, so other lines
    // sent by the same action do not disturb the comparison.
    static std::vector<std::string> names(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& l : lines())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l.substr(prefix.size()));
        return out;
    }
    // Returns 0 when the drawn 800 by 600 screen matches the named reference picture.
    static long picture(const char* name)
    {
        return shot::compareWithReference(std::string("gui/pages/pnlsetup/data/") + name, 0, 0, 800, 600,
                                          "KW4_XPT_WRITE_REFERENCE");
    }
};

// Only the last digit counts up, and it wraps without a carry: CAM8 is followed by CAM9, CAM0 and
// CAM1. A long run therefore repeats itself, CAM19 being followed by CAM10. A name that does not
// end in a digit is repeated unchanged, and an empty one stays empty.
TEST_F(XptSubPages, RunsOfSourcesAreNamedByTheirLastDigit)
{
    struct {
        const char* text;
        int count;
        std::vector<std::string> want;
    } cases[] = {
        {"CAM8", 4, {"CAM8", "CAM9", "CAM0", "CAM1"}},
        {"CAM10", 12, {"CAM10", "CAM11", "CAM12", "CAM13", "CAM14", "CAM15", "CAM16", "CAM17", "CAM18", "CAM19",
                       "CAM10", "CAM11"}},
        {"VTR", 3, {"VTR", "VTR", "VTR"}},
        {"7", 3, {"7", "8", "9"}},
        {"", 2, {"", ""}},
    };
    for (const auto& c : cases) {
        // Room for the longest run, 128 sources, each with 16 characters and the terminator.
        char out[128][17];
        XptName_Run(c.text, c.count, out);
        EXPECT_EQ(std::vector<std::string>(out, out + c.count), c.want) << c.text;
    }
    enter(0x73220006);
    // Knob 3 sets the length of the run and knob 1 its first source, so the typed name goes to
    // sources 20 to 23.
    knob(3, 4);
    knob(1, 20);
    Net_TestReset();
    XptNameColor_Typed("CAM8");
    EXPECT_EQ(names("put " + kXpt + "Source@Name#"),
              (std::vector<std::string>{"20,CAM8", "21,CAM9", "22,CAM0", "23,CAM1"}));
    // Cleaned before it is sent: a comma is "_", a control character ends the name; 16 at most.
    knob(3, 1);
    // The text after the newline has the form of a line of its own, and none of it may be sent. In
    // the third entry the escape ends before Y, which is no hexadecimal digit. The last entry has
    // 19 letters and is cut after P, the sixteenth.
    struct {
        const char* typed;
        const char* sent;
    } dirty[] = {{"A,B", "20,A_B"}, {"VTR1\nput X#1", "20,VTR1"}, {"X\x01Y", "20,X"},
                 {"ABCDEFGHIJKLMNOPQRS", "20,ABCDEFGHIJKLMNOP"}};
    for (const auto& d : dirty) {
        Net_TestReset();
        XptNameColor_Typed(d.typed);
        EXPECT_EQ(names("put " + kXpt + "Source@Name#"), (std::vector<std::string>{d.sent})) << d.sent;
    }
    // The Source Name button opens the keyboard on the selected source's name.
    local("LOCAL@Source Name");
    EXPECT_EQ(GetWindow(), WIN_KEYBOARD);
    // Closes the keyboard so that it does not stay open for the next test.
    CloseWindow();
}

TEST_F(XptSubPages, SourceRunsStopAtTheLastSourceAndColourEachSource)
{
    enter(0x73220006);
    // A run of ten must end at source 128, so its start can be 119 at most (128 - 10 + 1).
    // Touching source 125 or turning the knob to 128 both give 119.
    knob(3, 10);
    listTouch(1, 124);  // source 125
    EXPECT_EQ(XptSourceSelect, 119);
    knob(1, 128);
    EXPECT_EQ(XptSourceSelect, 119);
    knob(1, 3);
    // Here the start gives way and not the length: 128 sources fit only from source 1, so the
    // start moves back from 3.
    knob(3, 128);
    EXPECT_EQ(XptSourceSelect, 1) << "a longer run moves the start back";
    for (int bad : {0, 129}) {
        knob(1, bad);
        knob(3, bad);
    }
    EXPECT_EQ(XptSourceNum, 128);
    knob(3, 2);
    knob(1, 5);
    Net_TestReset();
    // The colour goes out as one line for each source of the run, here 5 and 6.
    local("LOCAL@LCD Color", "Green");
    EXPECT_EQ(lines(), (std::vector<std::string>{"put " + kXpt + "Source@LCD Color#5,Green",
                                                 "put " + kXpt + "Source@LCD Color#6,Green"}));
    // A line of the selected source lights its colour; the output texts stay once the output
    // assignment has been seen.
    t(kXpt + "Source@List", "5,Primary 5,CAM5,Yellow");
    EXPECT_EQ(BT_GetOnOff(52), 1);
    EXPECT_STREQ(LS_GetData(1, 2, 4), "CAM5");
    t("Engineering Setup@Switcher@Config@M/E Output Assign@List", "M/E-1,PGM1,PVW,CLEAN,XYZ,K-PVW1,SUB CLEAN");
    t("Engineering Setup@Switcher@Config@M/E Output Assign@List", "M/E-1,PGM1,PVW,CLEAN,XYZ,K-PVW1,SUB CLEAN");
    // Source 97 is the first output of M/E-1. Its line still changes the name column, but the text
    // in the first column stays as the output assignment made it and does not become ME1 PGM.
    t(kXpt + "Source@List", "97,ME1 PGM,ME1PGM,Orange");
    EXPECT_STREQ(LS_GetData(1, 1, 96), "M/E-1 PGM1");
    EXPECT_STREQ(LS_GetData(1, 2, 96), "ME1PGM");
    lockPage(0x73220006);
    enter(0x73220006);
    // A selection under the lock must not bring the buttons back.
    listTouch(1, 3);
    for (int id : {49, 50, 51, 52})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
}

// The last row on the left, row 14, is the main table and is sent as 0. Rows 0 to 13 are tables 1
// to 14, so touching row 14 and turning the right knob to 3 gives 0,3. Choosing row 2 on both
// sides is a copy onto itself and sends nothing.
TEST_F(XptSubPages, TableCopyAsksFirstAndNeverCopiesATableOntoItself)
{
    enter(0x73220008);
    struct {
        int src, dst;  // rows, 0-based
        std::vector<std::string> want;
    } cases[] = {{14, 2, {"put " + kXpt + "Table Copy#0,3"}}, {2, 2, {}}, {0, 13, {"put " + kXpt + "Table Copy#1,14"}}};
    for (const auto& c : cases) {
        listTouch(1, c.src);
        knob(2, c.dst + 1);
        Net_TestReset();
        local("LOCAL@Table Copy");
        // A refused copy opens no pane, so there is nothing to answer and the list of lines must
        // stay empty.
        if (c.want.empty()) {
            EXPECT_EQ(Pane_GetActiveID(), 0) << "no pane for a self-copy";
        } else {
            ASSERT_GT(Pane_GetActiveID(), 0);
            // Copied before closing, so that the answer carries the id of the pane that was open.
            const int pane = SubTable_Copy_PaneID;
            Pane_Quit(pane);
            SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
        }
        EXPECT_EQ(lines(), c.want) << c.src << "," << c.dst;
    }
    // "Table15" on the right and row 16 on the left do not exist.
    knob(2, 15);
    listTouch(2, 14);
    knob(1, 16);
    EXPECT_EQ(SubTableDstSelect, 13);
    EXPECT_EQ(SubTableSrcSelect, 0);
}

TEST_F(XptSubPages, NameExportSendsTheStation)
{
    enter(0x73220009);
    EXPECT_EQ(StationID, 1);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "1");
    // Stations run from 1 to 255, and these are the values just outside.
    for (int bad : {0, 256})
        knob(1, bad);
    EXPECT_EQ(StationID, 1);
    // 255 is shown as All but is sent as the number.
    knob(1, 255);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "All");
    Net_TestReset();
    local("LOCAL@Engineering Setup@Panel@Xpt Assign@Name Export@Src");
    local("LOCAL@Engineering Setup@Panel@Xpt Assign@Name Export@Dest");
    EXPECT_EQ(lines(), (std::vector<std::string>{"put " + kXpt + "Name Export@Src#255",
                                                 "put " + kXpt + "Name Export@Dest#255"}));
    // A result of 0 shows that the knob exists, and -1 that it does not. The locked page below
    // must give -1.
    EXPECT_EQ(NB_SetVar(1, 255), 0) << "the Station ID knob stands";
    // Locked: no knob column, no export.
    lockPage(0x73220009);
    enter(0x73220009);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(50), BTE_DISABLED);
    EXPECT_EQ(NB_SetVar(1, 255), -1) << "no knob column";
}

// A read follows only a change between 0 and 255. A repeated value reads nothing, and x is
// ignored: the lamp stays off and the next 255 still counts as a change from 0.
TEST_F(XptSubPages, SideFlagsReadTheAttachmentsOnlyWhenTheValueChanges)
{
    enter(0x73220010);
    const std::string sf = kXpt + "Side Flags Button Assign";
    const std::string read = "read Macro@Attachment@List";
    struct {
        const char* value;
        int reads;
        int lit;
    } steps[] = {{"255", 0, 1}, {"255", 0, 1}, {"0", 1, 0}, {"0", 0, 0}, {"x", 0, 0}, {"255", 1, 1}};
    for (const auto& s : steps) {
        Net_TestReset();
        t(sf, s.value);
        const std::vector<std::string> l = lines();
        EXPECT_EQ(std::count(l.begin(), l.end(), read), s.reads) << s.value;
        EXPECT_EQ(BT_GetOnOff(17), s.lit) << s.value;
    }
    Net_TestReset();
    // The last tally was 255, so the press asks for 0.
    local("LOCAL@Engineering Setup@Panel@Xpt Assing@Side Flags Button Assign@Side Flags Button Assign");
    EXPECT_EQ(lines(), (std::vector<std::string>{"put " + sf + "#0"}));
}

TEST_F(XptSubPages, MixerLinesAndClear)
{
    enter(0x73220011);
    EXPECT_EQ(XptAssignMenu, 10);
    // The list shows two numbers per row: the first column counts from 1 to 256, the second from 0
    // and is the number that is sent.
    EXPECT_EQ(LS_GetNData(2), 256);
    EXPECT_STREQ(LS_GetData(2, 1, 0), "0");
    EXPECT_STREQ(LS_GetData(2, 0, 255), "256");
    knob(1, 6);
    listTouch(2, 40);
    Net_TestReset();
    // The third field tells the actions apart: 0 for Overwrite, 1 for Insert, 2 for Delete. Clear
    // is an overwrite with mixer number -1.
    for (const char* b : {"Overwrite", "Insert", "Delete", "Clear"})
        local(("LOCAL@Mixer Xpt Assign@" + std::string(b)).c_str());
    const std::string m = "put " + kXpt + "Mixer Xpt Assign#";
    EXPECT_EQ(lines(), (std::vector<std::string>{m + "6,40,0", m + "6,40,1", m + "6,40,2", m + "6,-1,0"}));
    t(kXpt + "Mixer Xpt Assign", "6,40");
    EXPECT_STREQ(LS_GetData(1, 5, 5), "40");
    // As on the main page, pairs above 120 cannot be shifted, so Insert and Delete grey.
    knob(1, 121);
    EXPECT_EQ(BT_GetVisible(36), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(37), BTE_DISABLED);
    // 257 is past the last row, so the selection stays at 41, the row whose sent number is 40.
    knob(3, 257);
    EXPECT_EQ(MixerXptNoSelect, 41);
    Net_TestReset();
    CreatePage(0x00110000);
    const std::vector<std::string> out = lines();
    EXPECT_NE(std::find(out.begin(), out.end(), "remove " + kXpt + "Mixer Xpt Assign"), out.end());
    // Leaving hands the selected pair on to Table Button Assign, as the main page does.
    EXPECT_EQ(SubXptAssignSelect, 121);
}

// The sub-pages drawn whole, checked by eye.
TEST_F(XptSubPages, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(0x73220006);
    const char* nm[] = {"CAM1", "CAM2", "CAM3", "VTR1", "VTR2", "CG"};
    const char* col[] = {"Orange", "Green", "Yellow", "Orange", "Green", "Yellow"};
    for (int n = 1; n <= 6; ++n)
        t(kXpt + "Source@List",
          std::to_string(n) + ",Primary " + std::to_string(n) + "," + nm[n - 1] + "," + col[n - 1]);
    // A run of three from source 2, so the picture shows sources 2 to 4 selected.
    knob(3, 3);
    knob(1, 2);
    h_.pass(5);
    EXPECT_EQ(picture("xptassign_namecolor.png"), 0);

    enter(0x73220008);
    // The main table on the left and table 3 on the right, a copy that would be allowed.
    listTouch(1, 14);
    listTouch(2, 2);
    h_.pass(5);
    EXPECT_EQ(picture("xptassign_copy.png"), 0);

    enter(0x73220009);
    knob(1, 255);
    h_.pass(5);
    EXPECT_EQ(picture("xptassign_nameexport.png"), 0);

    enter(0x73220010);
    t(kXpt + "Side Flags Button Assign", "255");
    h_.pass(5);
    EXPECT_EQ(picture("xptassign_sideflags.png"), 0);

    enter(0x73220011);
    for (int n = 1; n <= 6; ++n) {
        // Pair n gets video n, key 7 - n and mixer 3n, so a column drawn from the wrong field can
        // be told apart in the picture.
        t(kXpt + "Assign", std::to_string(n) + "," + std::to_string(n) + "," + std::to_string(7 - n));
        t(kXpt + "Mixer Xpt Assign", std::to_string(n) + "," + std::to_string(n * 3));
    }
    knob(1, 2);
    knob(3, 7);
    h_.pass(5);
    EXPECT_EQ(picture("xptassign_mixer.png"), 0);
}

}  // namespace
