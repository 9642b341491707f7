// Switcher Input and Input Video Process on the real page rows: the lines of entering and
// leaving (every add has its remove), the list lines and the bad ones, the re-entry "Auto" of
// model 256, the frame-delay inputs, phase adjust, the video process knob sets and Unity, the
// setup lock, the pages reached by tab, button and page number, and pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "pages/swrsetup/input.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// The prefixes end in "@", so an input number or a leaf is appended directly: I + "12@Through
// Mode". Behind "LOCAL@" the same path names the button that is pressed.
const std::string I = "Engineering Setup@Switcher@Input@";
const std::string VP = I + "Video Process@";
using Lines = std::vector<std::string>;

// The helpers read list 1 and the global Knob and Button tables directly, so they describe
// whatever page is open at that moment. Rows count from 0 and inputs from 1, which makes row 11
// input 12 throughout.
class SwrInputPages : public SwrConfigTest {
protected:
    // keep is called before the two globals are overwritten, so it meets their former values. Each
    // test then starts on row 0 with frame delay off and neither converter board present.
    void SetUp() override
    {
        installGroups({PageRows_SwrInput, PageRows_EngSetupFrame});
        SwitcherInputNowline = 0;
        keep(SYS_FrameDelayMode, GL_FCBoard);
        SYS_FrameDelayMode = 0;
        GL_FCBoard[0] = GL_FCBoard[1] = 0;
    }
    // The list's own now line is set first, and the message then tells the page about it. The row
    // is zero-based: select(6) chooses input 7.
    static void select(int row)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
    // One turn is sent as two messages, a whole number and a double. For 12.5 the first carries 12
    // and the second the address of v. That address dies when this call returns, so a handler must
    // read the value during the message and not keep the pointer.
    static void knob(int id, double v)
    {
        SendMessage(LMSG_KNOBVAR, id, (MsgArg)(int)v, 0, 0);
        SendMessage(LMSG_KNOBFVAR, id, (MsgArg)&v, 0, 0);
    }
    // A null cell becomes the text "(null)", because a std::string must not be built from a null
    // pointer. A missing cell then fails its comparison with a readable message.
    static std::string cell(int column, int row)
    {
        const char* t = LS_GetData(1, column, row);
        return t ? t : "(null)";
    }
    // The captions come in table order up to the first id that is not positive. A knob without a
    // caption still counts, as an empty string, so the size is the number of knobs offered.
    static std::vector<std::string> knobs()
    {
        std::vector<std::string> k;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            k.push_back(Knob[i].caption ? Knob[i].caption : "");
        return k;
    }
    // "(none)" means that no button has this id, while an empty string means a button without a
    // caption. The test of the ways in relies on the difference to see whether button 53 exists.
    static std::string caption(int id)
    {
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id) return Button[i].caption ? Button[i].caption : "";
        return "(none)";
    }
    // The page's own lines of one verb (the frame's are left out).
    static Lines verb(const Lines& all, const std::string& v)
    {
        Lines out;
        // rfind with position 0 matches only at the start of the line. What remains after cutting
        // the verb is the path, with "#value" behind it for a put.
        for (const std::string& l : all)
            if (l.rfind(v + " Engineering Setup@Switcher@", 0) == 0)
                out.push_back(l.substr(v.size() + 1));
        return out;
    }
};

// ---------------------------------------------------------------- Input

TEST_F(SwrInputPages, EveryAddOfEnteringHasItsRemoveOnLeaving)
{
    // The 161 reads are the list once plus phase and through mode for each of 80 inputs, 1 + 80 *
    // 2. The adds start from the same three for each type; type 64 has 16 converter modes more,
    // type 256 has 8 and the 23 re-entry outputs 0 to 22.
    const struct {
        int type;
        PageId page;
        size_t reads, adds;  // the now line's pair and the matte limit button, FC modes, re-entries
    } cases[] = {
        {1, SWRIN_PAGE1, 161, 3}, {64, SWRIN_PAGE2, 161, 3 + 16}, {256, SWRIN_PAGE2, 161, 3 + 8 + 23},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        // The now line is set before entering because the page subscribes the pair of the input it
        // finds there: row 11 gives the add for input 12 checked below.
        SwitcherInputNowline = 11;
        enter(c.page);
        const Lines in = lines();
        EXPECT_EQ(verb(in, "read").size(), c.reads) << c.type;
        EXPECT_EQ(verb(in, "read").front(), I + "List") << c.type;
        EXPECT_EQ(verb(in, "read")[1], I + "1@Input Phase Adjust") << c.type;
        EXPECT_EQ(verb(in, "read").back(), I + "80@Through Mode") << c.type;
        Lines adds = verb(in, "add");
        EXPECT_EQ(adds.size(), c.adds) << c.type;
        EXPECT_NE(std::find(adds.begin(), adds.end(), I + "12@Input Phase Adjust"), adds.end()) << c.type;
        // The selection moves the per-input pair in between; then the page is left.
        select(40);
        select(3);
        CreatePage(0x00110000);
        const Lines all = lines();
        // An add counts up and a remove counts down, so a path left subscribed ends at 1 and one
        // removed without an add at -1. Both break the zero expected for each path.
        std::map<std::string, int> balance;
        for (const std::string& a : verb(all, "add")) ++balance[a];
        for (const std::string& r : verb(all, "remove"))
            if (r != I + "List") --balance[r];  // the list was read; its remove is the page's own
        for (const auto& b : balance) EXPECT_EQ(b.second, 0) << c.type << " " << b.first;
        // Input 41 must appear in the balance, since a selection that subscribed nothing would
        // also leave each count at zero.
        EXPECT_EQ(balance.count(I + "41@Through Mode"), 1u) << c.type;
        EXPECT_EQ(std::count(all.begin(), all.end(), "remove " + I + "List"), 1) << c.type;
    }
}

TEST_F(SwrInputPages, ListLinesFillTheirRowAndBadLinesChangeNothing)
{
    SYS_TargetSwrType = 64;
    enter(SWRIN_PAGE2);
    // The four fields are input, name, phase and through mode. Input 12 fills row 11, and "true"
    // is shown as "Enable".
    tally(I + "List", "12,CAM 12,-3,true");
    EXPECT_EQ(cell(1, 11) + "|" + cell(2, 11) + "|" + cell(3, 11), "CAM 12|-3|Enable");
    // The field count must be exactly four, so three and five are both refused. The number must
    // lie in 1 to 80 and be all digits; "1O" ends in a letter.
    for (const char* bad : {"12,X,1", "12,X,1,false,extra", "0,X,1,false", "81,X,1,false", "1O,X,1,false", ""})
        tally(I + "List", bad);
    EXPECT_EQ(cell(1, 11) + "|" + cell(2, 11) + "|" + cell(3, 11), "CAM 12|-3|Enable");
    // A through text other than true or false leaves the cell.
    tally(I + "List", "12,CAM 12,-3,maybe");
    EXPECT_EQ(cell(3, 11), "Enable");
    // A tally for a single leaf writes the same cell as the list line does, so the two sources can
    // arrive in either order and the later one shows.
    tally(I + "12@Through Mode", "false");
    EXPECT_EQ(cell(3, 11), "Disable");
    tally(I + "12@Input Phase Adjust", "5");
    EXPECT_EQ(cell(2, 11), "5");
    // Inputs 0 and 81 are no rows.
    tally(I + "81@Input Phase Adjust", "5");
    tally(I + "0@Through Mode", "true");
    // A model without phase shows blanks.
    SYS_TargetSwrType = 1024;
    enter(SWRIN_PAGE2);
    tally(I + "List", "2,CAM 2,4,false");
    // The phase 4 in the line is replaced by blanks for this model, and button 49 is cut as well.
    EXPECT_EQ(cell(2, 1), "          ");
    EXPECT_TRUE(cut(49));
}

TEST_F(SwrInputPages, AReEnteredInputShowsAutoAndLosesItsButtonsUntilReleased)
{
    SYS_TargetSwrType = 256;
    SwitcherInputNowline = 11;
    enter(SWRIN_PAGE2);
    // The number at the end of this path is the output and the value is the input re-entered on
    // it, so "3" with "12" concerns row 11. The value 0 releases the input.
    const std::string re = "Engineering Setup@Switcher@Output@ReEntryAssign@";
    tally(I + "List", "12,CAM 12,-3,true");
    // Phase adjust on, then the re-entry arrives.
    press("LOCAL@Input@Input Phase Adjust", "*");
    // The phase knob has to be present before the re-entry arrives; otherwise finding only "Src
    // No" afterwards would prove nothing.
    EXPECT_NE(knobs().size(), 1u);
    tally(re + "3", "12");
    EXPECT_EQ(cell(2, 11), "Auto");
    EXPECT_TRUE(grey(49) && grey(50) && grey(53));
    EXPECT_EQ(knobs(), (std::vector<std::string>{"Src No"}));
    // A phase that arrives meanwhile is kept, not shown.
    tally(I + "12@Input Phase Adjust", "-4");
    EXPECT_EQ(cell(2, 11), "Auto");
    tally(re + "3", "0");
    // The cell returns to -4, the phase received during the re-entry, and not to the -3 from
    // before it. The page must therefore hold the phase apart from the text it shows.
    EXPECT_EQ(cell(2, 11), "-4");
    EXPECT_FALSE(grey(49) || grey(50));
    // Outputs beyond 22 and inputs beyond 80 are ignored.
    tally(re + "23", "12");
    tally(re + "4", "81");
    EXPECT_EQ(cell(2, 11), "-4");
    // Another input's re-entry only changes its row.
    tally(re + "5", "30");
    // Input 30 is row 29 while the now line is still row 11, so the buttons stay open.
    EXPECT_EQ(cell(2, 29), "Auto");
    EXPECT_FALSE(grey(49));
}

TEST_F(SwrInputPages, FrameDelayInputsTakeTheConverterButton)
{
    SYS_TargetSwrType = 64;
    SYS_FrameDelayMode = 1;
    enter(SWRIN_PAGE2);
    // Row 8 is a frame delay input in this mode and row 2 is not, so button 53 changes its caption
    // with the selection and not only on entry.
    select(8);
    EXPECT_EQ(caption(53), "Frame\nDelay");
    EXPECT_TRUE(grey(54));
    Net_TestReset();
    press("LOCAL@Input@FC Mode", "*");
    // The row number itself ends this path: row 8, which is input 9, sends "@8". The phase and
    // through mode paths use the row plus one instead.
    EXPECT_EQ(verb(lines(), "put"), (Lines{I + "FC Adjust@FC Mode@8#true"}));
    // The button sends the opposite of the known state. Once this tally has reported true, the
    // same press sends false.
    tally(I + "FC Adjust@FC Mode@8", "true");
    Net_TestReset();
    press("LOCAL@Input@FC Mode", "*");
    EXPECT_EQ(verb(lines(), "put"), (Lines{I + "FC Adjust@FC Mode@8#false"}));
    select(2);
    EXPECT_EQ(caption(53), "Format\nConverter");
}

TEST_F(SwrInputPages, PhaseAdjustPutsTheKnobsValueForTheNowLine)
{
    SYS_TargetSwrType = 1;
    enter(SWRIN_PAGE1);
    select(6);
    // The line supplies the state the later presses start from: through mode is false for input 7,
    // so its button sends true.
    tally(I + "List", "7,CAM 7,2,false");
    press("LOCAL@Input@Input Phase Adjust", "*");
    EXPECT_EQ(knobs(), (std::vector<std::string>{"Src No", "Phase"}));
    Net_TestReset();
    knob(2, -5);
    // Phase goes out as a whole number, "-5", unlike the video process levels, which carry two
    // decimals.
    EXPECT_EQ(verb(lines(), "put"), (Lines{I + "7@Input Phase Adjust#-5"}));
    Net_TestReset();
    press("LOCAL@" + I + "Through Mode", "*");
    EXPECT_EQ(verb(lines(), "put"), (Lines{I + "7@Through Mode#true"}));
    // Knob 1 moves the now line and the pair of subscriptions.
    Net_TestReset();
    knob(1, 20);
    // The knob shows the input number, so its value 20 becomes row 19.
    EXPECT_EQ(SwitcherInputNowline, 19);
    EXPECT_EQ(verb(lines(), "remove"), (Lines{I + "7@Input Phase Adjust", I + "7@Through Mode"}));
    press("LOCAL@Input@Input Phase Adjust", "*");
    // Phase adjust was on, so this press turns it off and takes the "Phase" knob away again.
    EXPECT_EQ(knobs(), (std::vector<std::string>{"Src No"}));
}

TEST_F(SwrInputPages, ALockedInputPageShowsValuesButSetsNothing)
{
    SYS_TargetSwrType = 64;
    lock(0x73320000);  // the lock holds the page for all its variants
    enter(SWRIN_PAGE2);
    EXPECT_TRUE(grey(49) && grey(50) && grey(52) && grey(53));
    // The lock shuts the buttons only; incoming lines still fill the list.
    tally(I + "List", "1,CAM 1,0,true");
    EXPECT_EQ(cell(1, 0), "CAM 1");
}

// ---------------------------------------------------------------- Video Process

TEST_F(SwrInputPages, VideoProcessOffOffersOnlyTheInputKnob)
{
    SwitcherInputNowline = 4;
    enter(SWRIN_VP_PAGE);
    const Lines in = lines();
    // The five value levels of every input, and none of "@Unity", which the daemon only writes.
    EXPECT_EQ(verb(in, "read").size(), 1u + 80 * 5);
    EXPECT_EQ(verb(in, "add").size(), 80u + 5);
    for (const std::string& l : in)
        EXPECT_EQ(l.find("@Unity"), std::string::npos) << l;
    EXPECT_EQ(knobs(), (std::vector<std::string>{"Src No"}));
    tally(VP + "List", "5,CAM 5,10.00,20.00,30.00,40.00,50.00");
    EXPECT_EQ(cell(2, 4) + "|" + cell(6, 4), "10.00|50.00");
    // Seven fields are required. The short line is dropped whole, so 10.00 is not replaced by its
    // 1.
    tally(VP + "List", "5,CAM 5,1,2,3,4");  // six fields
    EXPECT_EQ(cell(2, 4), "10.00");
    Net_TestReset();
    tally(VP + "5@Video Process", "true");
    // Turning the process on adds the five level knobs to "Src No"; turning it off below leaves
    // "Src No" alone.
    EXPECT_EQ(knobs().size(), 6u);
    EXPECT_TRUE(lit(49));
    // The state change reads the input's levels again.
    EXPECT_EQ(verb(lines(), "read").size(), 5u);
    Net_TestReset();
    knob(2, 12.5);
    // The level is sent with two decimals, 12.5 as "12.50", and the state of the input is read
    // again after the put.
    EXPECT_EQ(verb(lines(), "put"), (Lines{VP + "5@Y Gain#12.50"}));
    EXPECT_EQ(verb(lines(), "read"), (Lines{VP + "5@Video Process"}));
    Net_TestReset();
    press("LOCAL@" + VP + "Unity", "");
    EXPECT_EQ(verb(lines(), "put"), (Lines{VP + "5@Unity#true"}));
    EXPECT_EQ(verb(lines(), "read"), (Lines{VP + "5@Video Process"}));
    tally(VP + "5@Video Process", "false");
    EXPECT_EQ(knobs(), (std::vector<std::string>{"Src No"}));
    Net_TestReset();
    press("LOCAL@" + VP + "Video Process", "");
    EXPECT_EQ(verb(lines(), "put"), (Lines{VP + "5@Video Process#true"}));
    // Leaving removes the now line's five and every input's state.
    Net_TestReset();
    CreatePage(0x00110000);
    Lines removes = verb(lines(), "remove");
    // The removes are one more than the 85 adds, because the list is removed although it was only
    // read.
    EXPECT_EQ(removes.size(), 1u + 5 + 80);
}

TEST_F(SwrInputPages, ALockedVideoProcessPageHasNoValueKnobs)
{
    lock(SWRIN_VP_PAGE);
    enter(SWRIN_VP_PAGE);
    // On an open page this state brings six knobs, so the single knob found here is due to the
    // lock.
    tally(VP + "1@Video Process", "true");
    EXPECT_EQ(knobs(), (std::vector<std::string>{"Src No"}));
    EXPECT_TRUE(grey(49) && grey(50));
}

// ---------------------------------------------------------------- ways in

TEST_F(SwrInputPages, TheInputTabOpensTheModelsVariantAndItsButtonTheVideoProcess)
{
    // The variant shows by its converter button.
    const struct {
        int type;
        bool converter;
    } cases[] = {{1, false}, {256, true}, {64, true}};
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        // Another page is opened first, so each jump has to choose the variant anew for the type
        // just set.
        CreatePage(0x00110000);
        h_.pass();
        ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7332"));
        // The upper 16 bits hold the page number 7332 and the lower ones the variant, which is
        // masked out because it differs by type.
        EXPECT_EQ(GL_NowPage & 0xFFFF0000u, 0x73320000u) << c.type;
        EXPECT_EQ(caption(53) != "(none)", c.converter) << c.type;
        EXPECT_EQ(caption(51), "Video\nProcess") << c.type;
    }
    // The point lies in column 2, row 3 of a grid with steps of 98 by 88, at 348, 478. The page is
    // the one left open by the last case.
    pagejump::click(h_, 112 + 98 * 2 + 40, 184 + 88 * 3 + 30);  // button 51
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)SWRIN_VP_PAGE);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7332.01"));
    EXPECT_EQ(GL_NowPage, (PageId)SWRIN_VP_PAGE);
}

// ---------------------------------------------------------------- pictures at 800 x 600

TEST_F(SwrInputPages, PicturesOfInputAndVideoProcess)
{
    // The lines are numbered from 1 and share their tail: the third one for the input list is
    // "3,CAM 3,2,true".
    auto rows = [](const std::string& list, int n, const char* rest) {
        for (int i = 1; i <= n; ++i)
            tally(list, std::to_string(i) + ",CAM " + std::to_string(i) + "," + rest);
    };
    const struct {
        const char* name;
        int type, fcDelay, boards;
        PageId page;
    } cases[] = {
        {"input.png", 1, 0, 0, SWRIN_PAGE1}, {"input_fc.png", 64, 0, 1, SWRIN_PAGE2},
        {"input_256.png", 256, 0, 1, SWRIN_PAGE2}, {"input_delay.png", 64, 1, 2, SWRIN_PAGE3},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = SYS_RefSwrType = c.type;
        // The count becomes two flags: 1 sets only the first board, 2 sets both.
        GL_FCBoard[0] = c.boards >= 1;
        GL_FCBoard[1] = c.boards >= 2;
        SYS_FrameDelayMode = c.fcDelay;
        SwitcherInputNowline = 0;
        enter(c.page);
        rows(I + "List", 15, "2,true");
        tally(I + "FC Adjust@FC Mode@1", "true");
        tally(I + "FC Adjust@FC Mode@9", "true");
        // Output 0 carries input 3, so row 2 is the one drawn with "Auto".
        if (c.type == 256) tally("Engineering Setup@Switcher@Output@ReEntryAssign@0", "3");
        h_.pass(3);
        EXPECT_EQ(shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + c.name, 0, 0, 800, 600,
                                             "KW4_SWRSETUP_WRITE_REFERENCE"),
                  0)
            << c.name;
    }
    SYS_TargetSwrType = 1;
    enter(SWRIN_VP_PAGE);
    rows(VP + "List", 15, "100.00,100.00,100.00,0.00,0.00");
    // Only odd inputs are switched on, so both states are in the picture. Input 1, the now line,
    // is among them and brings its level knobs.
    for (int i = 1; i <= 15; i += 2) tally(VP + std::to_string(i) + "@Video Process", "true");
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/input_videoprocess.png", 0, 0, 800, 600,
                                         "KW4_SWRSETUP_WRITE_REFERENCE"),
              0);
}

}  // namespace
