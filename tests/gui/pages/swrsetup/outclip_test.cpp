// Output Video Clip: what entering reads and subscribes and that every add has its remove, the
// knob set that dual link, 3D, model 256 and the setup lock allow, the list lines with the
// B-link rows, the clip tallies, the puts of the knobs and of Default, and a picture at 800 x 600.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/page_fixture.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/outclip.h"
#include "pages/swrsetup/output.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// Entering the page reads the list and three clip values for all 48 outputs, but subscribes clip
// paths for the selected output only, and only when its clip knobs are allowed. Moving the
// selection gives the old output's paths back and adds the new one's. The tests follow this
// through the recorded network lines, using verb to pick out one kind of line, and through the
// global knob array. Tallies arrive as text, fill list cells and, for the selected output, set the
// knobs. Model, 3D, dual link and lock are globals, set before the page is entered.
const std::string C = "Engineering Setup@Switcher@Output@Video Clip@";
using Lines = std::vector<std::string>;

// The fixture starts each test on plain settings with the Output page's now line on row 0; its
// helpers drive the knobs and read back knobs, cells and network lines.
class SwrOutClipPage : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrOutClip, PageRows_SwrOutput, PageRows_EngSetupFrame});
        keep(SYS_ConnectorPair, DEV_Swr[0].function[26], DEV_MySwr[0]);
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_TargetSwrType = SYS_RefSwrType = 1;
        SYS_ConnectorPair = 0;
        SwitcherOutputNowline = 0;
    }
    void TearDown() override
    {
        SwrConfigTest::TearDown();
    }
    // Both values are needed for dual link. Setting SYS_RefSwrActiveLine back to 1 is enough to
    // end it, as the loop over entry states does.
    static void dualLink()
    {
        SYS_RefSwrActiveLine = 6;
        DEV_Swr[0].function[26] = 0;
    }
    // A turn is sent twice, as an integer and as a double, so it works for either kind of knob.
    // The integer loses its fraction: 101.256 goes out as 101 there. The double is passed by
    // address and is valid only until this helper returns.
    static void knobTo(int id, double v)
    {
        SendMessage(LMSG_KNOBVAR, id, (MsgArg)(int)v, 0, 0);
        SendMessage(LMSG_KNOBFVAR, id, (MsgArg)&v, 0, 0);
    }
    static std::string cell(int column, int row)
    {
        const char* t = LS_GetData(1, column, row);
        return t ? t : "(null)";
    }
    // The knob array ends at the first id that is not positive. An absent knob gives -999, which
    // none of the expected values equals.
    static double shown(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id) return Knob[i].shown;
        return -999;
    }
    // The page's own lines of one verb, without the verb.
    static Lines verb(const std::string& v)
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.rfind(v + " " + C, 0) == 0) out.push_back(l.substr(v.size() + 1 + C.size()));
        return out;
    }
    // The order is part of the check, as the tests compare whole vectors: output 5 gives 5@White
    // Clip, then Dark, then Chroma.
    static Lines clipPaths(int n)
    {
        const std::string p = std::to_string(n) + "@";
        return {p + "White Clip", p + "Dark Clip", p + "Chroma Clip"};
    }
    // The record is emptied first, so what is read afterwards comes from leaving the page alone.
    void leave()
    {
        Net_TestReset();
        CreatePage(0x00110000);
    }
};

// ---------------------------------------------------------------- subscriptions

TEST_F(SwrOutClipPage, EnteringReadsEveryOutputAndEachAddHasOneRemove)
{
    // Start rows count from 0, so 29 means output 30, a B link under dual link. Except in the
    // plain case, entering adds no clip path, yet the reads are the same in all five.
    const struct {
        const char* name;
        std::function<void()> state;
        bool lockIt;
        int start;                // the Output page's now line
        Lines addsOnEntry;        // the clip paths subscribed at once
    } cases[] = {
        {"plain", [] {}, false, 4, clipPaths(5)},
        {"dual link on a B link", [] { dualLink(); }, false, 29, {}},
        {"3D", [] { SYS_3DMode = 1; }, false, 2, {}},
        {"model 256 beyond its outputs", [] { SYS_TargetSwrType = 256; }, false, 30, {}},
        {"locked", [] {}, true, 4, {}},
    };
    for (const auto& c : cases) {
        // The globals go back to plain values before each state, since a state sets only what it
        // changes and 3D or dual link would leak into the next case.
        SYS_TargetSwrType = 1;
        SYS_RefSwrActiveLine = 1;
        SYS_3DMode = 0;
        c.state();
        if (c.lockIt) lock(SWROUT_CLIP_PAGE);
        SwitcherOutputNowline = c.start;
        enter(SWROUT_CLIP_PAGE);
        const Lines reads = verb("read");
        // 1 + 3 * 48 is 145 lines: the list and three clips per output. ASSERT, as the next checks
        // index into the vector.
        ASSERT_EQ(reads.size(), 1u + 3 * 48) << c.name;
        EXPECT_EQ(reads.front(), "List") << c.name;
        EXPECT_EQ(reads[1], "1@White Clip") << c.name;
        EXPECT_EQ(reads.back(), "48@Chroma Clip") << c.name;
        EXPECT_EQ(verb("add"), c.addsOnEntry) << c.name;
        EXPECT_EQ(LS_GetNowLine(1), c.start) << c.name;

        // Choices across B links, missing outputs and plain ones, by list and by knob.
        Lines all = lines();
        // Each step moves twice: select goes to row r, then knob 1 to output r + 2, which is row r
        // + 1. The record is cleared before each step and its lines gathered in all, so nothing is
        // lost or counted twice.
        for (int r : {2, 25, 6, 40, 0}) {
            Net_TestReset();
            select(r);
            knobTo(1, r + 2);
            const Lines l = lines();
            all.insert(all.end(), l.begin(), l.end());
        }
        leave();
        const Lines l = lines();
        all.insert(all.end(), l.begin(), l.end());
        // Each path counts up on add and down on remove. A value above 0 at the end is a
        // subscription left open after the page has gone, and one below 0 a remove without its
        // add.
        std::map<std::string, int> balance;
        for (const std::string& a : all) {
            if (a.rfind("add " + C, 0) == 0) ++balance[a.substr(4)];
            if (a.rfind("remove " + C, 0) == 0) --balance[a.substr(7)];
        }
        for (const auto& b : balance) EXPECT_EQ(b.second, 0) << c.name << " " << b.first;
        // Releases the global lock, which would otherwise carry over into later tests.
        if (c.lockIt) SetupLock.enabled = 0;
    }
}

TEST_F(SwrOutClipPage, DualLinkOnABLinkShowsOnlyTheOutputKnobUntilAnAOutputIsChosen)
{
    dualLink();
    SwitcherOutputNowline = 29;
    enter(SWROUT_CLIP_PAGE);
    EXPECT_EQ(knobs(), "Output No");
    EXPECT_TRUE(verb("add").empty());
    // The line for output 3 arrives while output 30 is selected; its values must be stored,
    // because the knobs show them once row 2 is chosen.
    tally(C + "List", "3,PGM 3,101.50,-2.00,105.25");
    Net_TestReset();
    select(2);
    EXPECT_EQ(knobs(), "Output No|White Clip|Dark Clip|Chroma Clip");
    EXPECT_DOUBLE_EQ(shown(1), 3);
    EXPECT_DOUBLE_EQ(shown(2), 101.5);
    EXPECT_DOUBLE_EQ(shown(3), -2);
    EXPECT_DOUBLE_EQ(shown(4), 105.25);
    EXPECT_EQ(verb("add"), clipPaths(3));
    // Back to a B link: the knobs go and output 3's paths are given back.
    Net_TestReset();
    select(30);
    EXPECT_EQ(knobs(), "Output No");
    EXPECT_EQ(verb("remove"), clipPaths(3));
    EXPECT_TRUE(verb("add").empty());
    // Moving to the B link already removed output 3's paths, so leaving has nothing to remove. A
    // second remove here would upset the balance of adds and removes.
    leave();
    EXPECT_TRUE(verb("remove").empty());
}

TEST_F(SwrOutClipPage, ThreeDOpensWithTheOutputKnobAndTheFirstAOutputBuildsTheClipKnobs)
{
    SYS_3DMode = 1;
    SYS_ConnectorPair = 1;
    // Row 4 is even and so not the B link of its pair, yet in 3D the page still opens without clip
    // knobs; they come with the first choice of such a row.
    SwitcherOutputNowline = 4;
    enter(SWROUT_CLIP_PAGE);
    EXPECT_EQ(knobs(), "Output No");
    select(5);  // odd row: the B link of its pair
    EXPECT_EQ(knobs(), "Output No");
    select(6);
    EXPECT_EQ(knobs(), "Output No|White Clip|Dark Clip|Chroma Clip");
    // The record has not been cleared since entering, so this also shows that neither entry nor
    // the B link at row 5 added a path.
    EXPECT_EQ(verb("add"), clipPaths(7));
}

// ---------------------------------------------------------------- list and clip tallies

TEST_F(SwrOutClipPage, ListLinesFillTheirRowsAndGreyTheBLinks)
{
    dualLink();
    SwitcherOutputNowline = 4;
    enter(SWROUT_CLIP_PAGE);
    tally(C + "List", "26,PGM 26,100.00,0.00,100.00");
    tally(C + "List", "5,M/E-3 Out 1,100.00,0.00,100.00");
    tally(C + "List", "7,FXU Monitor Video,109.02,-6.85,113.17");
    h_.pass(2);
    // Output 26 is a B link by its number under dual link, and its name gives way to dashes.
    // Output 5 keeps its name but is grey, because there the name marks the B link.
    EXPECT_EQ(cell(1, 25), "--");
    EXPECT_EQ(listStatus(1, 1, 25), LST_GREY);
    EXPECT_EQ(cell(1, 4), "M/E-3 Out 1");
    EXPECT_EQ(listStatus(1, 1, 4), LST_GREY);
    EXPECT_TRUE(grey(50)) << "Default stays off while the named B link is the now line";
    EXPECT_EQ(cell(1, 6), "FXU Monitor");
    EXPECT_EQ(listStatus(1, 1, 6), LST_NORMAL);
    EXPECT_EQ(cell(2, 6), "109.02");
    EXPECT_EQ(cell(3, 6), "-6.85");
    EXPECT_EQ(cell(4, 6), "113.17");

    // Lines of another field count or an output outside 1 to 48 change nothing.
    for (const char* bad : {"8,PGM 8,1,2", "8,PGM 8,1,2,3,4", "0,PGM,1,2,3", "49,PGM,1,2,3", "x,PGM,1,2,3"})
        tally(C + "List", bad);
    EXPECT_EQ(cell(1, 7), "");
    // The number column is filled without any tally, so row 7 shows 8 while its name is still
    // empty.
    EXPECT_EQ(cell(0, 7), "8");
}

TEST_F(SwrOutClipPage, AClipTallyFillsItsCellAndTheKnobOfTheSelectedOutput)
{
    SwitcherOutputNowline = 6;
    enter(SWROUT_CLIP_PAGE);
    select(6);
    // Knob 0 marks a tally for an output that is not selected: output 9 gets its cell, and no knob
    // is compared.
    const struct {
        std::string path, value;
        int row, column, knob;
    } cases[] = {
        {C + "7@White Clip", "101.10", 6, 2, 2},
        {C + "7@Dark Clip", "3.30", 6, 3, 3},
        {C + "7@Chroma Clip", "99.90", 6, 4, 4},
        {C + "9@White Clip", "95.00", 8, 2, 0},
    };
    for (const auto& c : cases) {
        tally(c.path, c.value);
        EXPECT_EQ(cell(c.column, c.row), c.value) << c.path;
        if (c.knob) EXPECT_DOUBLE_EQ(shown(c.knob), std::stod(c.value)) << c.path;
    }
    // Knob 2 still has output 7's 101.10, not the 95.00 that came last for output 9.
    EXPECT_DOUBLE_EQ(shown(2), 101.1) << "another output's tally leaves the knobs alone";
    // Outside 1 to 48, and leaves that are not clips, are ignored.
    for (const char* bad : {"0@White Clip", "49@White Clip", "7@White Clip@x", "7@Default", "7@White"})
        tally(C + bad, "50.00");
    EXPECT_EQ(cell(2, 6), "101.10");
}

// ---------------------------------------------------------------- puts

TEST_F(SwrOutClipPage, KnobsAndDefaultPutForTheSelectedOutputOnly)
{
    SwitcherOutputNowline = 0;
    enter(SWROUT_CLIP_PAGE);
    select(6);
    Net_TestReset();
    // Puts carry two decimals whatever the knob holds: 101.256 becomes 101.26 and 110 becomes
    // 110.00.
    knobTo(2, 101.256);
    knobTo(3, -1.5);
    knobTo(4, 110);
    press("LOCAL@" + C + "Default", "*");
    EXPECT_EQ(verb("put"), (Lines{"7@White Clip#101.26", "7@Dark Clip#-1.50", "7@Chroma Clip#110.00",
                                  "7@Default#true"}));
    // Knob 1 moves the output: its paths follow, and nothing is put.
    Net_TestReset();
    // Knob 1 counts outputs from 1, so 12 selects row 11.
    knobTo(1, 12);
    EXPECT_EQ(LS_GetNowLine(1), 11);
    EXPECT_EQ(verb("remove"), clipPaths(7));
    EXPECT_EQ(verb("add"), clipPaths(12));
    EXPECT_TRUE(verb("put").empty());
}

TEST_F(SwrOutClipPage, ModelTwoFiftySixTurnsDefaultOffBeyondItsOutputs)
{
    SYS_TargetSwrType = 256;
    enter(SWROUT_CLIP_PAGE);
    // The limit lies between rows 23 and 24: output 24 still has its clip knobs and Default,
    // output 25 has neither.
    const struct {
        int row;
        bool off;
        const char* knobs;
    } cases[] = {{30, true, "Output No"}, {3, false, "Output No|White Clip|Dark Clip|Chroma Clip"},
                 {24, true, "Output No"}, {23, false, "Output No|White Clip|Dark Clip|Chroma Clip"}};
    for (const auto& c : cases) {
        select(c.row);
        h_.pass(2);
        EXPECT_EQ(grey(50), c.off) << c.row;
        EXPECT_EQ(knobs(), c.knobs) << c.row;
    }
}

TEST_F(SwrOutClipPage, ALockedPageShowsValuesFollowsTheOutputAndSetsNothing)
{
    lock(SWROUT_CLIP_PAGE);
    enter(SWROUT_CLIP_PAGE);
    tally(C + "List", "3,PGM 3,101.50,-2.00,105.25");
    // The lock takes away the clip knobs and Default but not the choice of output, so knob 1 must
    // read r + 1 for each row, even for row 40.
    for (int r : {2, 8, 40}) {
        select(r);
        h_.pass(2);
        EXPECT_EQ(knobs(), "Output No") << r;
        EXPECT_DOUBLE_EQ(shown(1), r + 1) << r;
        EXPECT_TRUE(grey(50)) << r;
    }
    EXPECT_EQ(cell(2, 2), "101.50");
    SetupLock.enabled = 0;
}

// ---------------------------------------------------------------- picture

TEST_F(SwrOutClipPage, PictureOfTheVideoClipPage)
{
    dualLink();
    SwitcherOutputNowline = 2;
    enter(SWROUT_CLIP_PAGE);
    for (int n = 1; n <= 48; ++n)
        tally(C + "List", std::to_string(n) + ",PGM " + std::to_string(n) + ",100.00,0.00,100.00");
    // Sent after the loop, so it replaces output 5's plain line and puts a B link known by name
    // into the picture, besides those known by number.
    tally(C + "List", "5,M/E-3 Out 1,100.00,0.00,100.00");
    tally(C + "3@White Clip", "104.50");
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/output_videoclip.png", 0, 0, 800, 600,
                                         "KW4_SWRSETUP_WRITE_REFERENCE"),
              0);
}

}  // namespace
