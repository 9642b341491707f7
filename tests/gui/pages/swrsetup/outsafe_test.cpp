// Output Safe Title: the reads and the one output's subscriptions that follow the choice, the
// list lines and leaf tallies (doubled leaves and outputs out of range ignored), the knob set
// that follows the now output's boxes, the puts of buttons and knobs, the overlay buttons that a
// safe title off, a B link or a missing output takes away, the locked page, and pictures.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/swrsetup/swroutsub_test.h"
#include "pages/swrsetup/outsafe.h"
#include "pages/swrsetup/output.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// Both prefixes end in "@", so S + "7@Box1" is the path of output 7's Box1 leaf and S + "List"
// that of the list lines. Presses go in under LS; the puts they cause are matched under S, without
// LOCAL@.
const std::string S = "Engineering Setup@Switcher@Output@Safe Title@";
const std::string LS = "LOCAL@" + S;
using Lines = std::vector<std::string>;

class SwrOutSafePage : public SwrOutSubTest {
protected:
    void SetUp() override
    {
        openGroups({PageRows_SwrOutSafe, PageRows_SwrOutput, PageRows_EngSetupFrame});
        // The status records are global and outlive a test, so the knob kind an earlier test left
        // is cleared for every output before a page is entered.
        for (SwiOutSafRecord& o : SwiOutSafStatus) o.knobKind = 0;
    }
    // Verb and prefix are both cut off: a line "put " + S + "5@Box1#true" comes back as
    // "5@Box1#true".
    static Lines verb(const std::string& v) { return verbUnder(v, S); }
    // The leaves of output n in the order the page must send them, since the tests compare whole
    // vectors: 9 without the grid, 12 with it. Luminance exists under Box2 only.
    static Lines leaves(int n, bool grid)
    {
        const std::string p = std::to_string(n);
        Lines l = {p + "@Safe Title",     p + "@Box1",          p + "@Box1 Adjust",
                   p + "@Box1@Box Size",  p + "@Box2",          p + "@Box2 Adjust",
                   p + "@Box2@Box Size",  p + "@Box2@Luminance", p + "@Cross"};
        if (grid)
            for (const char* g : {"@Grid", "@Grid Adjust", "@Grid Size"}) l.push_back(p + g);
        return l;
    }
    // n counts outputs from 1, while list rows and SwitcherOutputNowline count from 0: leaf(7,
    // ...) is about row 6.
    static void leaf(int n, const std::string& leaf, const char* value)
    {
        tally(S + std::to_string(n) + "@" + leaf, value);
    }
    // The now output n with its safe title and boxes reported.
    static void output(int n, const char* safe, const char* box1, const char* box2)
    {
        leaf(n, "Safe Title", safe);
        leaf(n, "Box1", box1);
        leaf(n, "Box2", box2);
    }
    // The message carries the address of the parameter v, so the value can be read only while
    // SendMessage runs; it must not be kept for later.
    static void knobF(int id, double v) { SendMessage(LMSG_KNOBFVAR, id, (MsgArg)&v, 0, 0); }
    // The knob table ends at the first id that is not positive, or at NB_MAX. -999 means that no
    // knob has this id; none of the tests expects it as a value.
    static double shown(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id) return Knob[i].shown;
        return -999;
    }
    // "*" asks a switch button for the opposite of its present state: with Box1 tallied false it
    // puts true. Buttons of a fixed choice get that choice as value, such as "14:9".
    static void pressLeaf(const std::string& leaf, const char* value = "*") { press(LS + leaf, value); }
};

// ---------------------------------------------------------------- reads and subscriptions

TEST_F(SwrOutSafePage, EnteringReadsEveryOutputAndTheSubscriptionsFollowTheChoice)
{
    for (int type : {1, 128}) {
        const bool grid = type == 128;
        SYS_TargetSwrType = type;
        // Row 4 is output 5, so entering must subscribe leaves(5) and no other output.
        SwitcherOutputNowline = 4;
        enter(SWROUT_SAFE_PAGE);
        const Lines reads = verb("read");
        // One list read and then the leaves of 48 outputs: 1 + 48 * 9 = 433 lines without the
        // grid, 1 + 48 * 12 = 577 with it. The assertion stops the test before a shorter list
        // would be indexed below.
        ASSERT_EQ(reads.size(), 1u + 48 * leaves(1, grid).size()) << type;
        EXPECT_EQ(reads.front(), "List");
        EXPECT_EQ(Lines(reads.begin() + 1, reads.begin() + 1 + leaves(1, grid).size()), leaves(1, grid));
        // Together with the count, the first output in full and the very last leaf (48@Cross, or
        // 48@Grid Size with the grid) pin down the range of outputs read.
        EXPECT_EQ(reads.back(), leaves(48, grid).back());
        EXPECT_EQ(verb("add"), leaves(5, grid)) << type;
        EXPECT_EQ(LS_GetNowLine(1), 4);

        // The captured lines are dropped before each step, so the remove and add lines compared
        // next come from that step alone.
        Net_TestReset();
        select(5);
        EXPECT_EQ(verb("remove"), leaves(5, grid)) << type;
        EXPECT_EQ(verb("add"), leaves(6, grid)) << type;
        Net_TestReset();
        // The knob's value is the output number counted from 1, so 40 chooses row 39. If 49 moved
        // anything too, the remove and add lines below would hold a second set of leaves.
        SendMessage(LMSG_KNOBVAR, 1, 40, 0, 0);
        SendMessage(LMSG_KNOBVAR, 1, 49, 0, 0);  // no output 49: nothing moves
        EXPECT_EQ(verb("remove"), leaves(6, grid)) << type;
        EXPECT_EQ(verb("add"), leaves(40, grid)) << type;
        EXPECT_EQ(LS_GetNowLine(1), 39);
        // leave() drops the captured lines before it changes the page, so only the removes of
        // leaving are seen, and they must name output 40, the last one chosen.
        leave();
        EXPECT_EQ(verb("remove"), leaves(40, grid)) << type;
    }
}

// ---------------------------------------------------------------- tallies

TEST_F(SwrOutSafePage, ListLinesAndLeafTalliesFillTheirRowsOnly)
{
    SYS_TargetSwrType = 128;
    enter(SWROUT_SAFE_PAGE);
    // A list line is laid out by field: field 0 is the output number, giving the row (3 is row 2),
    // and a field's index is its column, so the eighth field is column 7. A switch shows On or
    // Off, or a blank for other text. A leaf fills the same cell as its field does, as 7@Box1@Box
    // Size fills row 6, column 3. Numbers outside 1 to 48, an empty number and one with letters in
    // it change no row.
    const struct {
        std::string path;
        const char* value;
        int row, column;  // the cell that must change, row -1 none
        const char* text;
    } cases[] = {
        {S + "List", "3,PGM 3,16:9,80.00,4:3,90.00,50.00,true,16:9,85.00", 2, 7, "On"},
        {S + "List", "3,PGM 3,16:9,80.00,4:3,90.00,50.00,false,16:9,85.00", 2, 7, "Off"},
        {S + "List", "3,PGM 3,16:9,80.00,4:3,90.00,50.00,maybe,16:9,85.00", 2, 7, " "},
        {S + "List", "4,PGM 4,14:9,81.00,4:3,90.00,50.00,true,4:3,100.00", 3, 9, "100.00"},
        {S + "List", "5,PGM 5,14:9,81.00,4:3,90.00,50.00,true", -1, 0, ""},  // 8 fields on a grid model
        {S + "List", "49,PGM 49,14:9,81.00,4:3,90.00,50.00,true,4:3,80.00", -1, 0, ""},
        {S + "List", "0,PGM 0,14:9,81.00,4:3,90.00,50.00,true,4:3,80.00", -1, 0, ""},
        {S + "7@Box1@Box Size", "72.50", 6, 3, "72.50"},
        {S + "7@Box2@Luminance", "12.00", 6, 6, "12.00"},
        {S + "7@Cross", "true", 6, 7, "On"},
        {S + "7@Grid Size", "90.00", 6, 9, "90.00"},
        {S + "7@Safe Title@Safe Title", "true", -1, 0, ""},  // a doubled leaf is another path
        {S + "7@Box1@Box Size@Box Size", "60.00", -1, 0, ""},
        {S + "49@Box1 Adjust", "4:3", -1, 0, ""},
        {S + "0@Box1 Adjust", "4:3", -1, 0, ""},
        {S + "07x@Box1 Adjust", "4:3", -1, 0, ""},
        {S + "@Box1 Adjust", "4:3", -1, 0, ""},
        {"LOCAL@" + S + "7@Box1 Adjust", "4:3", -1, 0, ""},
    };
    // The cases run on one page and leave their values behind, so the cells are copied anew before
    // each tally. Other cells of the case's own row are not compared, because a list line fills
    // the whole row; with row -1 every cell must stay as it was.
    for (const auto& c : cases) {
        std::map<std::pair<int, int>, std::string> before;
        for (int r = 0; r < SWROUT_OUTPUTS; ++r)
            for (int col = 0; col < 10; ++col) before[{r, col}] = cell(col, r);
        tally(c.path, c.value);
        for (int r = 0; r < SWROUT_OUTPUTS; ++r)
            for (int col = 0; col < 10; ++col) {
                if (r == c.row && col == c.column) {
                    EXPECT_EQ(cell(col, r), c.text) << c.path << "#" << c.value;
                } else if (r != c.row) {
                    // The key is built with make_pair because the preprocessor splits macro
                    // arguments at commas inside braces; only parentheses protect them.
                    EXPECT_EQ(cell(col, r), before[std::make_pair(r, col)]) << c.path << "#" << c.value << " row " << r;
                }
            }
    }
}

TEST_F(SwrOutSafePage, SafeTitleOffGreysTheRowAndTheOverlayButtonsButNotItself)
{
    for (int type : {1, 128}) {
        SYS_TargetSwrType = type;
        const bool grid = type == 128;
        SwitcherOutputNowline = 2;
        enter(SWROUT_SAFE_PAGE);
        // The button ids depend on the model: 17 is the Safe Title button with the grid, 33
        // without it, and with the grid 33 is one of the buttons that go grey.
        const int safe = grid ? 17 : 33, box1 = grid ? 18 : 34, adj = grid ? 33 : 49;
        output(3, "true", "true", "false");
        EXPECT_TRUE(lit(safe)) << type;
        EXPECT_FALSE(grey(box1)) << type;
        EXPECT_FALSE(grey(adj)) << type;
        EXPECT_NE(listStatus(1, 0, 2), LST_GREY) << type;
        leaf(3, "Safe Title", "false");
        EXPECT_FALSE(lit(safe)) << type;
        // The Safe Title button must stay usable while everything it governs is grey, or the safe
        // title could not be switched on again from the page.
        EXPECT_FALSE(grey(safe)) << type;
        for (int id : grid ? std::vector<int>{18, 19, 20, 21, 33, 38, 49, 54} : std::vector<int>{34, 35, 36, 49, 54})
            EXPECT_TRUE(grey(id)) << type << " " << id;
        EXPECT_EQ(listStatus(1, 0, 2), LST_GREY) << type;
        // The same tally of another output leaves the buttons alone.
        leaf(3, "Safe Title", "true");
        // Output 9 is not the chosen one: its tally may grey its own row, but the buttons show
        // output 3.
        leaf(9, "Safe Title", "false");
        EXPECT_TRUE(lit(safe)) << type;
        EXPECT_FALSE(grey(box1)) << type;
    }
}

TEST_F(SwrOutSafePage, OnModel256TheOutputsBeyond24AreGreyAndTakeEveryOverlayButton)
{
    SYS_TargetSwrType = 256;
    enter(SWROUT_SAFE_PAGE);
    // Rows count from 0, so row 24 is output 25, the first grey one, and row 23 is output 24, the
    // last usable one.
    EXPECT_EQ(listStatus(1, 0, 24), LST_GREY);
    EXPECT_NE(listStatus(1, 0, 23), LST_GREY);
    select(30);
    // Everything is reported on, so the grey buttons and the missing box knobs can come only from
    // the output's number, not from a safe title that is off.
    output(31, "true", "true", "true");
    for (int id : {17, 18, 19, 20, 21, 33, 36, 49, 54}) EXPECT_TRUE(grey(id)) << id;
    EXPECT_EQ(knobs(), "Output No");
    // Going back to an output within the range must free the buttons again; the grey belongs to
    // the chosen output, not to the model.
    select(3);
    output(4, "true", "false", "false");
    EXPECT_FALSE(grey(17));
    EXPECT_FALSE(grey(18));
}

// ---------------------------------------------------------------- knob sets

TEST_F(SwrOutSafePage, TheBoxKnobSetComesWithTheTrueTallyAndGoesWithTheFalseOne)
{
    SYS_TargetSwrType = 1;
    SwitcherOutputNowline = 4;
    enter(SWROUT_SAFE_PAGE);
    output(5, "true", "false", "false");
    // The size arrives while Box1 is off and has no knob. It must be stored all the same, as knob
    // 2 has to show 66 once the box is on.
    leaf(5, "Box1@Box Size", "66.00");
    EXPECT_EQ(knobs(), "Output No");
    Net_TestReset();
    pressLeaf("Box1");
    EXPECT_EQ(verb("put"), Lines{"5@Box1#true"});
    EXPECT_EQ(knobs(), "Output No");  // the set waits for the tally
    leaf(5, "Box1", "true");
    EXPECT_EQ(knobs(), "Output No|Box Size");
    EXPECT_DOUBLE_EQ(shown(2), 66);
    // 2 stands for the set with Box1's size knob, 1 for the output knob alone; the value has to go
    // back to 1 when the box goes off.
    EXPECT_EQ(SwiOutSafKnobType, 2);
    Net_TestReset();
    // Knob values are put with two decimals, 70.5 as 70.50. Knob 2 writes to the box that is on,
    // here Box1, while knob 3 belongs to Box2's Luminance even though the present set does not
    // show it.
    knobF(2, 70.5);
    knobF(3, 20);
    EXPECT_EQ(verb("put"), (Lines{"5@Box1@Box Size#70.50", "5@Box2@Luminance#20.00"}));
    Net_TestReset();
    pressLeaf("Box1");
    EXPECT_EQ(verb("put"), Lines{"5@Box1#false"});
    leaf(5, "Box1", "false");
    EXPECT_EQ(knobs(), "Output No");
    EXPECT_EQ(SwiOutSafKnobType, 1);
}

TEST_F(SwrOutSafePage, TheKnobSetFollowsTheChosenOutputsBoxes)
{
    SYS_TargetSwrType = 1;
    enter(SWROUT_SAFE_PAGE);
    // Box1 goes before Box2: with both on, the set is Box1's, without Luminance. A safe title that
    // is off leaves only the output knob, whatever the boxes say.
    const struct {
        const char* safe;
        const char* box1;
        const char* box2;
        const char* knobs;
    } outputs[] = {
        {"true", "true", "false", "Output No|Box Size"},
        {"true", "false", "true", "Output No|Box Size|Luminance"},
        {"true", "false", "false", "Output No"},
        {"false", "true", "true", "Output No"},
        {"true", "true", "true", "Output No|Box Size"},
    };
    // The outputs' states arrive while output 1 is chosen (its own boxes off).
    output(1, "true", "false", "false");
    for (int i = 0; i < 5; ++i) {
        output(i + 2, outputs[i].safe, outputs[i].box1, outputs[i].box2);
        leaf(i + 2, "Box1@Box Size", "61.00");
        leaf(i + 2, "Box2@Box Size", "62.00");
        leaf(i + 2, "Box2@Luminance", "33.00");
    }
    for (int i = 0; i < 5; ++i) {
        // Output 1 has both boxes off, so each round starts from the bare set and the expected
        // knobs must be built from the stored state of the output chosen next.
        select(0);
        select(i + 1);
        EXPECT_EQ(knobs(), outputs[i].knobs) << i;
        EXPECT_DOUBLE_EQ(shown(1), i + 2) << i;
    }
    // Row 2 is output 3, with only Box2 on: knob 2 must show Box2's size 62 and not Box1's 61, and
    // knob 3 the luminance 33.
    select(2);
    EXPECT_DOUBLE_EQ(shown(2), 62);
    EXPECT_DOUBLE_EQ(shown(3), 33);
    // Knob 2 with no box set and no box button owning the column sends nothing.
    select(3);
    Net_TestReset();
    knobF(2, 75);
    EXPECT_TRUE(verb("put").empty());
}

TEST_F(SwrOutSafePage, ALockedPageBuildsOnlyTheOutputKnobAndKeepsTheButtonsOff)
{
    SYS_TargetSwrType = 128;
    // The lock is set before the page is entered, as it decides which knobs are built there.
    lock(SWROUT_SAFE_PAGE);
    SwitcherOutputNowline = 1;
    enter(SWROUT_SAFE_PAGE);
    output(2, "true", "true", "true");
    for (int id : {17, 18, 19, 20, 21, 33, 36, 37, 38, 49, 54}) EXPECT_TRUE(grey(id)) << id;
    EXPECT_EQ(knobs(), "Output No");
    Net_TestReset();
    select(2);
    output(3, "true", "true", "false");
    EXPECT_EQ(knobs(), "Output No");
    // The lock takes away the controls only: the subscriptions still move to the output chosen, so
    // a locked page keeps showing live values.
    EXPECT_EQ(verb("add"), leaves(3, true));
    SetupLock.enabled = 0;
}

// ---------------------------------------------------------------- puts

TEST_F(SwrOutSafePage, ButtonsPutTheNowOutputsLeaves)
{
    SYS_TargetSwrType = 128;
    SwitcherOutputNowline = 6;
    enter(SWROUT_SAFE_PAGE);
    // These states decide what the "*" presses below put: Safe Title, Cross and Grid are on and go
    // to false, Box2 is off and goes to true.
    output(7, "true", "false", "false");
    leaf(7, "Cross", "true");
    leaf(7, "Grid", "true");
    const struct {
        const char* leaf;
        const char* value;
        Lines puts;
    } cases[] = {
        {"Safe Title", "*", {"7@Safe Title#false"}},
        {"Box2", "*", {"7@Box2#true"}},
        {"Cross", "*", {"7@Cross#false"}},
        {"Grid", "*", {"7@Grid#false"}},
        {"Box1 Adjust", "14:9", {"7@Box1 Adjust#14:9"}},
        {"Box2 Adjust", "4:3", {"7@Box2 Adjust#4:3"}},
        {"Grid Adjust", "16:9", {"7@Grid Adjust#16:9"}},
        {"Grid Size", "85.00", {"7@Grid Size#85.00"}},
        {"Safe Title@Safe Title", "*", {}},
        {"Unknown", "*", {}},
    };
    // A path with a doubled or unknown leaf must put nothing, hence the empty expected lists; the
    // reset keeps a put of the case before from filling them.
    for (const auto& c : cases) {
        Net_TestReset();
        pressLeaf(c.leaf, c.value);
        EXPECT_EQ(verb("put"), c.puts) << c.leaf;
    }
    // A button lit by its tally of the now output.
    leaf(7, "Box1 Adjust", "4:3");
    EXPECT_TRUE(lit(35));
    leaf(7, "Grid Size", "100.00");
    EXPECT_TRUE(lit(54));
}

// ---------------------------------------------------------------- pictures

TEST_F(SwrOutSafePage, PicturesOfBothButtonSets)
{
    for (int type : {1, 128}) {
        SYS_TargetSwrType = type;
        const bool grid = type == 128;
        SwitcherOutputNowline = 1;
        enter(SWROUT_SAFE_PAGE);
        // The line has to fit the model, 8 fields without the grid and 10 with it, since the grid
        // model ignores a line of 8. Odd outputs are on and even ones off, so the picture holds
        // both kinds of row.
        for (int n = 1; n <= 11; ++n)
            tally(S + "List", std::to_string(n) + ",PGM " + std::to_string(n) + ",16:9,80.00,4:3,90.00,50.00," +
                                  (n % 2 ? "true" : "false") + (grid ? ",16:9,85.00" : ""));
        // The list line has just reported output 2 as off; this turns the chosen output on again,
        // with Box2 as the box in use.
        output(2, "true", "false", "true");
        leaf(2, "Box2 Adjust", "4:3");
        leaf(2, "Box2@Box Size", "90.00");
        leaf(2, "Box2@Luminance", "50.00");
        pressLeaf("Box2");
        h_.pass(3);
        EXPECT_EQ(shot::compareWithReference(grid ? "gui/pages/swrsetup/data/output_safetitle2.png"
                                                  : "gui/pages/swrsetup/data/output_safetitle.png",
                                             0, 0, 800, 600, "KW4_SWRSETUP_WRITE_REFERENCE"),
                  0)
            << type;
    }
}

}  // namespace
