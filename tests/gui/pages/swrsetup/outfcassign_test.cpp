// FC Output Assign and Simple P/P Re-Entry Assign: what entering subscribes and leaving gives
// back, the FC output tallies that choose the pair or the single outputs and the Set rule, the
// puts of both pages (none for no row), the re-entry rows a PGM/PST bank output makes
// assignable, the FC labels, and pictures at 800 x 600.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/outfcassign.h"
#include "pages/swrsetup/outreentry.h"
#include "pages/swrsetup/output.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// FC and RE are built from O, so O has to stand first: objects at namespace scope in one file are
// initialised in the order they are written.
const std::string O = "Engineering Setup@Switcher@Output@";
const std::string FC = O + "FC Adjust@Output Assign@";
const std::string RE = O + "ReEntryAssign@";
using Lines = std::vector<std::string>;

class SwrOutFcPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrOutFcAssign, PageRows_SwrOutReEntry, PageRows_SwrOutput, PageRows_EngSetupFrame});
        keep(DEV_Swr, DEV_MySwr, GL_FCBoard[0], GL_OutBoard[0]);
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_TargetSwrType = SYS_RefSwrType = 128;
        GL_FCBoard[0] = GL_OutBoard[0] = 1;  // FC Output Assign is there with FC board 1
        FCOutAssign = 0;
        // -1 lies outside the offsets 0 to 7, so an FC output that has had no valid tally can be
        // told from one on offset 0, which is output 15.
        for (int& s : FCOutSelect) s = -1;
        OutAssignSelect = 0;
    }
    void TearDown() override
    {
        for (int& s : FCOutSelect) s = -1;
        SwrConfigTest::TearDown();
    }
    // A std::string must not be built from a null pointer, so a cell without text comes back as
    // "(null)" and fails its comparison instead of ending the run.
    static std::string cell(int list, int column, int row)
    {
        const char* t = LS_GetData(list, column, row);
        return t ? t : "(null)";
    }
    // Keeps the queued lines that begin with the verb and O, and cuts that beginning off: "add
    // Engineering Setup@Switcher@Output@Source" becomes "Source". Lines under other paths drop
    // out. The queue order is kept, so a comparison with a whole list checks the order too.
    static Lines own(const std::string& verb)
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.rfind(verb + " " + O, 0) == 0) out.push_back(l.substr(verb.size() + 1 + O.size()));
        return out;
    }
    // Marks exactly one row of list 2 and then reports it. The now line alone is not enough: Set
    // goes by the selected flags, as the re-entry test shows when it clears them all and nothing
    // is sent. The 50 rows cover the re-entry choices 0 to 49.
    static void select2(int row)
    {
        LS_SetNowLine(2, row);
        for (int r = 0; r < 50; ++r) LS_SetSelected(2, r, r == row);
        SendMessage(LMSG_LISTSEL, 2, row, 0, 0);
    }
    // Outputs 15 to 22 carry sources 201 to 208, named "Src 15" to "Src 22".
    static void signals()
    {
        for (int o = 15; o <= 22; ++o) {
            tally(O + "Assign", std::to_string(o) + "," + std::to_string(186 + o) + ",1");
            tally(O + "Source", std::to_string(186 + o) + ",Src " + std::to_string(o) + ",1");
        }
    }
    // Adds count up and removes count down per path, so after entering and leaving each path must
    // stand at 0. A path added twice and removed once would be left at 1. The enter lines are
    // copied before Net_TestReset, and leaving is done by creating another page.
    void checkBalanced(PageId page)
    {
        enter(page);
        Lines all = lines();
        Net_TestReset();
        CreatePage(0x00110000);
        const Lines gone = lines();
        all.insert(all.end(), gone.begin(), gone.end());
        std::map<std::string, int> balance;
        int adds = 0;
        for (const std::string& l : all) {
            if (l.rfind("add " + O, 0) == 0) ++balance[l.substr(4)], ++adds;
            if (l.rfind("remove " + O, 0) == 0) --balance[l.substr(7)];
        }
        // Without this an empty queue would pass, because the loop over the balance would have
        // nothing to check.
        EXPECT_GT(adds, 0);
        for (const auto& b : balance) EXPECT_EQ(b.second, 0) << b.first;
    }
};

// ---------------------------------------------------------------- FC Output Assign

TEST_F(SwrOutFcPages, FcAssignSubscribesTheSignalTablesAndBothFcOutputs)
{
    enter(SWROUT_FCASSIGN_PAGE);
    EXPECT_EQ(own("add"), (Lines{"Source", "Assign", "FC Adjust@Output Assign@0", "FC Adjust@Output Assign@1"}));
    EXPECT_EQ(cell(1, 1, 2), "39");
    EXPECT_EQ(cell(1, 2, 0), "Undefined");
    EXPECT_EQ(listStatus(1, 0, 3), LST_GREY);
    // Leaves the page first, so that checkBalanced enters it anew and sees a full set of adds.
    CreatePage(0x00110000);
    checkBalanced(SWROUT_FCASSIGN_PAGE);
}

TEST_F(SwrOutFcPages, FcOutputTalliesChooseThePairOrTheSingleOutputs)
{
    // An offset counts from output 15, so 2 means output 17 and 7 means output 22. Offsets 0 and 1
    // light the pair button only in that order; 1 and 0 name the same two outputs but count as
    // single outputs.
    const struct {
        int first, second;  // the offsets of FC Outputs 1 and 2
        const char *out1, *out2;
        int lit;            // 49 the pair, 50 single outputs
        bool setEnabled;    // with the now line on FC Output 1
    } cases[] = {
        {0, 1, "15", "16", 49, false},
        {2, 5, "17", "20", 50, true},
        {1, 0, "16", "15", 50, true},
        {7, 6, "22", "21", 50, true},
    };
    for (const auto& c : cases) {
        enter(SWROUT_FCASSIGN_PAGE);
        signals();
        // The row is chosen before the tallies arrive, so the buttons and the greying of list 2
        // must follow from the tallies alone.
        select(0);
        tally(FC + "0", std::to_string(c.first).c_str());
        tally(FC + "1", std::to_string(c.second).c_str());
        EXPECT_EQ(cell(1, 1, 0), c.out1) << c.first;
        EXPECT_EQ(cell(1, 2, 0), std::string("Src ") + c.out1) << c.first;
        EXPECT_EQ(cell(1, 1, 1), c.out2) << c.first;
        EXPECT_TRUE(lit(c.lit)) << c.first;
        EXPECT_EQ(grey(51), !c.setEnabled) << c.first;
        EXPECT_EQ(listStatus(2, 0, 0) == LST_GREY, c.lit == 49) << c.first;
        select(2);  // FC Output 3 is fixed on output 39
        EXPECT_TRUE(grey(51)) << c.first;
    }
}

TEST_F(SwrOutFcPages, FcAssignIgnoresBadTalliesAndKeepsNamesOnKill)
{
    enter(SWROUT_FCASSIGN_PAGE);
    signals();
    // Offset 3 puts FC Output 1 on output 18. The tallies after it have a value outside 0 to 7, a
    // value that is no number, or a bad output index; had one with value 4 been taken for FC
    // Output 1, the row would show 19.
    tally(FC + "0", "3");
    for (const char* v : {"8", "-1", "x", ""}) tally(FC + "0", v);
    for (const char* p : {"4", "0x", ""}) tally(FC + p, "4");
    EXPECT_EQ(cell(1, 1, 0), "18");
    // One field too many, so the line is dropped. Taken, it would give output 17 source 201 and
    // the first row of list 2 would read "Src 15". KILL then empties the source table, but the
    // names already shown stay.
    tally(O + "Assign", "17,201,1,extra");
    tally(O + "Source", "KILL");
    EXPECT_EQ(OutSourceMax[0], 0);
    EXPECT_EQ(cell(2, 1, 0), "Src 17");
    // An FC output whose source is not known keeps its row.
    tally(FC + "0", "5");
    EXPECT_EQ(cell(1, 1, 0), "18");
}

TEST_F(SwrOutFcPages, FcAssignPutsTheButtonsAndSetOnly)
{
    enter(SWROUT_FCASSIGN_PAGE);
    signals();
    tally(FC + "0", "2");
    tally(FC + "1", "5");
    select(1);
    Net_TestReset();
    press("LOCAL@FC Output Assign@OutAssign", "1");
    EXPECT_EQ(own("put"), (Lines{"FC Adjust@Output Assign@0#2", "FC Adjust@Output Assign@1#3"}));
    // Choosing single outputs also moves the now line from FC Output 2 to FC Output 1, which is
    // why the Set that follows is sent for index 0.
    EXPECT_EQ(LS_GetNowLine(1), 0);
    Net_TestReset();
    select2(4);  // output 21
    press("LOCAL@FC Output Assign@Set", "*");
    // List 2 starts at output 17, so row 4 is output 21 and goes out as offset 21 - 15 = 6, not as
    // the row number.
    EXPECT_EQ(own("put"), Lines{"FC Adjust@Output Assign@0#6"});
    Net_TestReset();
    press("LOCAL@FC Output Assign@OutAssign", "0");
    EXPECT_EQ(own("put"), (Lines{"FC Adjust@Output Assign@0#0", "FC Adjust@Output Assign@1#1"}));
    Net_TestReset();
    press("LOCAL@FC Output Assign@OutAssign", "2");
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);  // FC Output 3: Set has nothing to move
    press("LOCAL@FC Output Assign@Set", "*");
    EXPECT_TRUE(own("put").empty());
}

// ---------------------------------------------------------------- Simple P/P Re-Entry Assign

class SwrOutReEntryPage : public SwrOutFcPages {
protected:
    void SetUp() override
    {
        // The base SetUp stores type 128, so 256 has to be stored after it.
        SwrOutFcPages::SetUp();
        SYS_TargetSwrType = SYS_RefSwrType = 256;
    }
};

TEST_F(SwrOutReEntryPage, EnteringSubscribesEveryRowAndStartsOnTheOutputAssignChoice)
{
    // The choice is counted from 0, so 29 is output 30. Re-entry rows run from 0 to 23, and the
    // page falls back to row 0.
    OutAssignSelect = 29;  // no re-entry on output 30: the first row
    enter(SWROUT_REENTRY_PAGE);
    const Lines adds = own("add");
    // Asserted, not just expected, because adds[4] and adds.back() below need the entries to be
    // there.
    ASSERT_EQ(adds.size(), 4u + 24);
    EXPECT_EQ(adds[4], "ReEntryAssign@0");
    EXPECT_EQ(adds.back(), "ReEntryAssign@23");
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(cell(2, 1, 0), "No Assign");
    EXPECT_EQ(cell(2, 1, 49), "Primary 49");
    EXPECT_EQ(listStatus(1, 0, 5), LST_GREY);
    EXPECT_TRUE(grey(51));
    EXPECT_TRUE(grey(52));
    CreatePage(0x00110000);
    checkBalanced(SWROUT_REENTRY_PAGE);
}

TEST_F(SwrOutReEntryPage, OnlyOutputsCarryingABankOutputBecomeAssignable)
{
    // The whole name decides, not its beginning: "P/P PVW" is accepted while "P/P PVW1" is not,
    // and "P/P PGM2" is accepted while "P/P PGM" is not.
    const struct {
        const char* name;
        bool assignable;
    } cases[] = {
        {"P/P PGM2", true}, {"P/P PVW", true}, {"P/P K-PVW2", true},
        {"M/E-1 PGM", false}, {"P/P PVW1", false}, {"P/P PGM", false},
    };
    for (const auto& c : cases) {
        enter(SWROUT_REENTRY_PAGE);
        // Assign lines count outputs from 1, so output 5 is row 4. The source number arrives
        // before its name, so it is the Source line that must make the row assignable.
        tally(O + "Assign", "5,110,1");
        tally(O + "Source", std::string("110,") + c.name + ",1");
        select(4);
        EXPECT_EQ(cell(1, 1, 4), c.name);  // never renamed here
        EXPECT_EQ(listStatus(1, 0, 4) == LST_GREY, !c.assignable) << c.name;
        EXPECT_EQ(grey(51), !c.assignable) << c.name;
        EXPECT_EQ(grey(52), !c.assignable) << c.name;
    }
}

TEST_F(SwrOutReEntryPage, SetSendsTheChosenPrimaryAndClearOnlyAnAssignment)
{
    enter(SWROUT_REENTRY_PAGE);
    tally(O + "Assign", "3,110,1");
    tally(O + "Source", "110,P/P PGM1,1");
    select(2);
    tally(RE + "2", "7");
    EXPECT_EQ(cell(1, 2, 2), "Primary 7");
    Net_TestReset();
    // Clear sends 0, the value shown as "No Assign", and does so only while the row holds a
    // primary. After the tally of 0 further down, the same press sends nothing.
    press("LOCAL@ReEntry Assign@Clear", "*");
    select2(12);
    press("LOCAL@ReEntry Assign@Set", "*");
    EXPECT_EQ(own("put"), (Lines{"ReEntryAssign@2#0", "ReEntryAssign@2#12"}));
    tally(RE + "2", "0");
    EXPECT_EQ(cell(1, 2, 2), "No Assign");
    Net_TestReset();
    press("LOCAL@ReEntry Assign@Clear", "*");
    for (int r = 0; r < 50; ++r) LS_SetSelected(2, r, 0);  // no source row chosen
    press("LOCAL@ReEntry Assign@Set", "*");
    press("LOCAL@ReEntry Assign@Set@x", "*");
    EXPECT_TRUE(own("put").empty());
    // Bad re-entry tallies change nothing.
    for (const auto& t : std::vector<std::pair<std::string, const char*>>{
             {RE + "24", "3"}, {RE + "2", "50"}, {RE + "2", "-1"}, {RE + "x", "3"}, {RE + "2", "3x"}})
        tally(t.first, t.second);
    EXPECT_EQ(cell(1, 2, 2), "No Assign");
}

TEST_F(SwrOutReEntryPage, FcOutputsLabelTheirOutputsOnlyWithBothBoardsFitted)
{
    for (bool fitted : {true, false}) {
        GL_FCBoard[0] = GL_OutBoard[0] = fitted ? 1 : 0;
        enter(SWROUT_REENTRY_PAGE);
        tally(FC + "0", "0");
        tally(FC + "1", "1");
        EXPECT_EQ(cell(1, 0, 14), fitted ? "15 (FC1)" : "15");
        EXPECT_EQ(cell(1, 0, 15), fitted ? "16 (FC2)" : "16");
        // Moving FC Output 1 from offset 0 to 3 must take the label off row 14 as well as put it
        // on row 17.
        tally(FC + "0", "3");
        EXPECT_EQ(cell(1, 0, 14), "15");
        EXPECT_EQ(cell(1, 0, 17), fitted ? "18 (FC1)" : "18");
        tally(FC + "4", "1");
        tally(FC + "1", "8");
        // The stored offsets are expected in both passes: without the boards only the labels are
        // absent. FC index 4 and offset 8 are out of range and change neither entry.
        EXPECT_EQ(FCOutSelect[0], 3);
        EXPECT_EQ(FCOutSelect[1], 1);
    }
}

// ---------------------------------------------------------------- pictures

TEST_F(SwrOutFcPages, PicturesOfBothPages)
{
    enter(SWROUT_FCASSIGN_PAGE);
    signals();
    tally(FC + "0", "2");
    tally(FC + "1", "5");
    select(0);
    // The page needs a few passes to draw what the tallies changed before its pixels are compared;
    // a result of 0 means the picture matches.
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/output_fcassign.png", 0, 0, 800, 600,
                                         "KW4_SWRSETUP_WRITE_REFERENCE"),
              0);
    SYS_TargetSwrType = 256;
    enter(SWROUT_REENTRY_PAGE);
    tally(O + "Assign", "1,110,1");
    tally(O + "Assign", "2,84,1");
    tally(O + "Source", "110,P/P PGM1,1");
    tally(O + "Source", "84,M/E-1 PGM,1");
    tally(RE + "0", "3");
    select(0);
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/output_reentry.png", 0, 0, 800, 600,
                                         "KW4_SWRSETUP_WRITE_REFERENCE"),
              0);
}

}  // namespace
