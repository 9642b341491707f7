// First-generation frame-memory widget: outputs and processors from the tallies, the register
// list of pairs and its order, the animation lines, scrolling, the wheel, and bad input.
#include <map>

#include "draw/scrollbar.h"
#include "gui/widgets/fm_fixture.h"
#include "widgets/nb.h"

using namespace fmfix;

namespace {

class FmWidget : public FmTest {};

// Puts state and name into one string, so that a single comparison checks both: "Fil:Mabc" for a
// register, "Blk:" for black.
std::string out(int k)
{
    const FmOutRecord* r = FM_GetOutRecord(k);
    // The name counts only while the output shows a register.
    return std::string(r->state) + ":" + (strcmp(r->state, "Fil") ? "" : r->name);
}

TEST_F(FmWidget, PairModeCopiesAMainRecallToTheSubOutputButNotTheOtherWay)
{
    show(kRecallPage);
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    outTally(1, "Mimage001");
    EXPECT_EQ(out(0), "Fil:Mimage001");
    EXPECT_EQ(out(1), "Fil:Simage001");
    // The pair is still on, yet an even output's tally stays with it: FM2 goes black and FM1 keeps
    // its image.
    outTally(2, "Black");
    EXPECT_EQ(out(1), "Blk:");
    EXPECT_EQ(out(0), "Fil:Mimage001");
    // Outside pair mode an even output takes the value as it is.
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "false");
    outTally(2, "Mother");
    EXPECT_EQ(out(1), "Fil:Mother");
    EXPECT_STREQ(FM_GetOutFilename(1), "Mother");
    // FM3 has been given no register, so there is no name to return.
    EXPECT_EQ(FM_GetOutFilename(2), nullptr);
}

TEST_F(FmWidget, OutputTallyStatesAndBadValues)
{
    show(kRecallPage);
    // "B" and the empty value end as black, while "xyz" is taken as a register name even without a
    // leading M or S. The long name is cut to 11 characters.
    const struct {
        const char* value;
        const char* want;
    } cases[] = {
        {"Black", "Blk:"}, {"B", "Blk:"}, {"Through", "Thr:"}, {"Freeze", "Frz:"},
        {"Edit", "Com:"}, {"", "Blk:"}, {"Mabcdefghijklmnop", "Fil:Mabcdefghij"}, {"xyz", "Fil:xyz"},
    };
    for (auto& c : cases) {
        outTally(3, c.value);
        EXPECT_EQ(out(2), c.want) << "value \"" << c.value << "\"";
    }
    auto before = out(0);
    tally("Frame Mem@Recall@Recall Thumbnail@FM9", "Mabc");
    tally("Frame Mem@Recall@Recall Thumbnail@FM0", "Mabc");
    EXPECT_EQ(out(0), before);
    // One message for each accepted tally, even where the state stays the same, as with "B"
    // straight after "Black". The tallies for FM9 and FM0 add none.
    EXPECT_EQ(msgsOf(LMSG_FMOUTCHANGE).size(), std::size(cases));
}

TEST_F(FmWidget, RegisterListPairsPlaceholdersAndOrder)
{
    // Registers are ordered by their name without the first letter, so a001, b001 and zz001 follow
    // each other whatever their side. Each name takes two positions, main then sub, and a side
    // that is not stored becomes a placeholder, which list() shows with a leading "-".
    const struct {
        std::vector<const char*> stored;
        bool pair;
        std::vector<std::string> want;
    } cases[] = {
        {{"Mabc", "Sabc"}, false, {"Mabc", "Sabc"}},
        {{"Sabc", "Mabc"}, false, {"Mabc", "Sabc"}},
        {{"Mabc"}, false, {"Mabc", "-Sabc"}},
        {{"Mzz001", "Sb001", "Ma001"}, false, {"Ma001", "-Sa001", "-Mb001", "Sb001", "Mzz001", "-Szz001"}},
        // The pair filter keeps complete pairs only, in pair mode only.
        {{"Mabc", "Mx", "Sx", "Sq"}, true, {"Mx", "Sx"}},
        {{"Mabc", "Mx", "Sx"}, false, {"Mabc", "-Sabc", "Mx", "Sx"}},
        // A name without its letter still stands as a sub side with a main placeholder.
        {{"qrs"}, false, {"-Mrs", "qrs"}},
        {{}, false, {}},
    };
    for (auto& c : cases) {
        model_.reset(1024);
        for (const char* n : c.stored)
            model_.reg(n, 0);
        // Sent for either state, so that no case depends on the flag of the one before, and ahead
        // of show(), so that the page starts with the filter already decided.
        tally("Frame Mem@Recall@Recall Thumbnail@Pair", c.pair ? "true" : "false");
        show(kRecallPage);
        EXPECT_EQ(list(), c.want) << "case " << (&c - cases);
    }
}

TEST_F(FmWidget, ModelChangesAreCoalescedButReadsSeeTheNewModel)
{
    store({"Mabc"});
    show(kFilePage);
    EXPECT_EQ(list(), (std::vector<std::string>{"Mabc", "-Sabc"}));
    model_.reg("Sabc", 0);
    // No tick comes between the five messages and the read below, so the list may not wait for one
    // before it shows the stored sub in place of the placeholder.
    for (int i = 0; i < 5; ++i)
        SendMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
    EXPECT_EQ(list(), (std::vector<std::string>{"Mabc", "Sabc"}));
}

TEST_F(FmWidget, RegisterCountsBeyondTheListAreClampedAndLogged)
{
    // Each lone main needs a second position for its placeholder: 1025 registers would take 2050
    // positions and 4096 would take 8192. Both have to end at FM_REG_POSITIONS, and 0 has to give
    // an empty list.
    for (int count : {0, 1025, 4096}) {
        model_.reset(count);
        char n[12];
        for (int r = 0; r < count; ++r) {
            snprintf(n, sizeof n, "M%05d", r);
            model_.reg(n, 0);
        }
        show(kFilePage);
        // Lone mains: two positions each, never more than the list holds.
        EXPECT_EQ(FM_GetRegMax(), count ? FM_REG_POSITIONS : 0) << count;
        tick();
        if (count && Log_GetFileName()[0])
            EXPECT_NE(fm2fix::logText().find("register count " + std::to_string(count)), std::string::npos);
    }
}

TEST_F(FmWidget, AccessorsOutsideTheList)
{
    store({"Mabc"});
    show(kFilePage);
    // The list holds two positions, "Mabc" and the placeholder for its sub, so 2 is the first
    // index past the end. The id -999 is negative, as a placeholder's id is too.
    for (int i : {-1, 2, 5000}) {
        EXPECT_EQ(FM_GetRegID(i), -999) << i;
        EXPECT_EQ(FM_GetRegFilename(i), nullptr) << i;
        EXPECT_EQ(FM_GetRegSelect(i), 0) << i;
    }
    EXPECT_EQ(FM_GetRegFilename(1), nullptr) << "placeholder";
    EXPECT_EQ(FM_SetRegSelect(2, 1), -1);
    EXPECT_EQ(FM_SetRegSelect(0, 1), 0);
    EXPECT_EQ(FM_GetRegSelect(0), 1);
    // An index of -1 is not refused as 2 was: with 0 it takes away the selection made on position
    // 0.
    FM_SetRegSelect(-1, 0);
    EXPECT_EQ(FM_GetRegSelect(0), 0);
}

TEST_F(FmWidget, AnimationLinesGroupByStemAndNumberTheirFrames)
{
    store({"Manima001", "Sanima001", "Manima002", "Manima005", "Manimb001", "Mab", "Mab2"});
    show(kKeyFramePage);
    ASSERT_EQ(FM_GetAniLines(), 4);
    // Three digits at the end are the frame number, and gaps stay: 1, 2, 5. "Mab2" does not count
    // as frame 2 of "Mab": both get a line of their own with number 0. A line carries the name of
    // its first frame, and "Sanima001" joins its main instead of adding a line.
    const struct {
        const char* name;
        std::vector<int> numbers;
    } want[] = {{"Mab", {0}}, {"Mab2", {0}}, {"Manima001", {1, 2, 5}}, {"Manimb001", {1}}};
    for (int l = 0; l < 4; ++l) {
        const FmAniLine* line = FM_GetAniLine(l);
        ASSERT_NE(line, nullptr);
        EXPECT_STREQ(line->name, want[l].name);
        std::vector<int> nums;
        for (int f = 0; f < line->count; ++f)
            nums.push_back(line->frames[f].number);
        EXPECT_EQ(nums, want[l].numbers) << want[l].name;
    }
    // The sub side of the first frame of "anima" is its stored sub; the others are placeholders.
    EXPECT_GE(FM_GetAniLine(2)->frames[0].sub_reg, 0);
    EXPECT_LT(FM_GetAniLine(2)->frames[1].sub_reg, 0);
    // Index 4 is one past the last line, yet it gives a blank line instead of null: no main
    // register, and number 1.
    const FmAniLine* blank = FM_GetAniLine(4);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->frames[0].main_reg, -1);
    EXPECT_EQ(blank->frames[0].number, 1);
    // Stepping the frame of the current line stays inside it.
    EXPECT_EQ(FM_AnimationViewSel(-1), -1);
    EXPECT_EQ(FM_AnimationViewInput(3), 0);
}

TEST_F(FmWidget, EmptyRegisterListHasNoAnimation)
{
    show(kKeyFramePage);
    EXPECT_EQ(FM_GetAniLines(), 0);
    // With no lines there is nothing to step through or select, so the calls answer -1.
    // FM_AnimationViewInput() returned 0 in the test before, where lines exist.
    EXPECT_EQ(FM_AnimationViewSel(1), -1);
    EXPECT_EQ(FM_AnimationViewInput(0), -1);
    EXPECT_EQ(FM_SetAniSelect(0, 0, 1), -1);
    EXPECT_EQ(FM_GetAniSelect(), -1);
}

TEST_F(FmWidget, SelectTallyAlwaysLightsTheLocalButtonsAndReportsOnlyChanges)
{
    show(kRecallPage);
    // The first tally changes the selection, the second repeats it and the third names no pair.
    // All three go on to the LOCAL buttons, but only the first is reported as a change, and the
    // selection stays at 2, which is FM3.
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM3&4");
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM3&4");
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM9&10");
    EXPECT_EQ(FM_GetSelect(), 2);
    EXPECT_EQ(msgsOf(LMSG_FMSELCHANGE).size(), 1u);
    EXPECT_EQ(localTallies(), (std::vector<std::string>{"LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM3&4",
                                                        "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM3&4",
                                                        "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM9&10"}));
    // The LOCAL buttons put the choice to the switcher.
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select", (MsgArg) "FM7&8", 0, 0);
    EXPECT_EQ(takeLines(), (std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@Select#FM7&8"}));
    // Touching the PROC2 output pane selects FM4.
    touch(150, 200);
    EXPECT_EQ(FM_GetSelect(), 3);
}

TEST_F(FmWidget, RecordTallyMarksTheOutputOfItsProcessor)
{
    show(kRecallPage);
    // Makes PROC2 stand for FM4, record 3, and PROC1 for FM3, record 2.
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM3&4");
    // The rows that must do nothing come first: an unknown processor, a missing field, and a
    // second field of 0. The accepted one comes last, because its "Rec" would otherwise stay and
    // hide their result.
    const struct {
        const char* path;
        const char* value;
        const char* fm4;
    } cases[] = {
        {"Frame Mem@Animation@Record@Record@PROC3", "0,1,0", "Blk"},
        {"Frame Mem@Animation@Record@Record@PROC2", "0,1", "Blk"},
        {"Frame Mem@Animation@Record@Record@PROC2", "0,0,0", "Blk"},
        {"Frame Mem@Animation@Record@Record@PROC2", "0,1,0", "Rec"},
    };
    for (auto& c : cases) {
        tally(c.path, c.value);
        EXPECT_STREQ(FM_GetOutRecord(3)->state, c.fm4) << c.path << " " << c.value;
    }
    EXPECT_STREQ(FM_GetOutRecord(2)->state, "Blk");
}

TEST_F(FmWidget, ProcessorTalliesMirrorInPairMode)
{
    show(kRecallPage);
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    tally("Frame Mem@Edit@Composite@Bkgd Black@PROC1", "false");
    tally("Frame Mem@Edit@Composite@Frgd Color@PROC1", "true");
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    tally("Frame Mem@Reposition/Lock@Lock@Lock@FM3", "true");
    tally("Frame Mem@Reposition/Lock@Reposition@Reposition@FM2", "null");
    // The tallies for background, foreground and freeze were for PROC1, so what record 1 shows
    // here is what the pair carried over to PROC2.
    EXPECT_STREQ(FM_GetProcRecord(1)->background, "Stl");
    EXPECT_STREQ(FM_GetProcRecord(1)->foreground, "FMS") << "the foreground is not mirrored";
    EXPECT_EQ(FM_GetProcRecord(1)->freeze_enable, 1);
    EXPECT_EQ(FM_GetProcRecord(1)->record_ready, 1);
    EXPECT_EQ(FM_GetOutRecord(3)->lock, 1);
    EXPECT_EQ(FM_GetOutRecord(1)->reposition, 0);
    tally("Frame Mem@Edit@Freeze@Box Mask@PROC1", "true");
    tally("Frame Mem@Edit@Freeze@Mask Link", "true");
    // Sent for PROC2 itself, once the mask and the link are in place. Its own enable is on, so
    // only the mask linked from PROC1 can keep record_ready at 0.
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC2", "true");
    EXPECT_EQ(FM_GetProcRecord(1)->record_ready, 0) << "the linked mask of PROC1 holds it back";
}

TEST_F(FmWidget, SubscriptionsAndPairChangeReads)
{
    // Created directly and not by show(), which calls quietLink() and clears the recorders before
    // the lines could be taken here.
    ASSERT_EQ(CreatePage(kRecallPage), 0);
    std::vector<std::string> adds;
    for (auto& l : takeLines())
        if (l.rfind("add Frame Mem", 0) == 0)
            adds.push_back(l);
    ASSERT_EQ(adds.size(), 1u + 24 + 1 + 2 + 10);
    EXPECT_EQ(adds[0], "add Frame Mem@Recall@Recall Thumbnail@Select");
    EXPECT_EQ(adds.back(), "add Frame Mem@Animation@Record@Record@PROC2");
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    auto reads = takeLines();
    // A change of the pair reads everything subscribed except the select, which is the first line.
    // So read i belongs to add i + 1, and substr(4) drops "add ".
    ASSERT_EQ(reads.size(), adds.size() - 1);
    for (size_t i = 0; i < reads.size(); ++i)
        EXPECT_EQ(reads[i], "read " + adds[i + 1].substr(4));
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    EXPECT_TRUE(takeLines().empty()) << "no change, no reads";
    EXPECT_EQ(msgsOf(LMSG_FMPAIRCHANGE).size(), 1u);
    EXPECT_EQ(FM_Create(nullptr, 0), 1);
    auto removes = takeLines();
    ASSERT_EQ(removes.size(), adds.size());
    EXPECT_EQ(removes[0], "remove Frame Mem@Recall@Recall Thumbnail@Select");
    EXPECT_EQ(FM_Create(nullptr, 0), 1);
    EXPECT_TRUE(takeLines().empty()) << "a second destroy sends nothing";
}

TEST_F(FmWidget, ScrollBarRowAndClamping)
{
    char n[12];
    // Two positions for each main make 80, and at 20 rows that is four cells in a row.
    for (int r = 0; r < 40; ++r) {  // 40 lone mains: 80 positions, 20 rows
        snprintf(n, sizeof n, "M%03d", r);
        model_.reg(n, 0);
    }
    const struct {
        PageId page;
        int kind, value;
        int wantTop;  // row
    } cases[] = {
        {kRecallPage, 0, 5, 4},   // thumb to row v shows v - 1 at the top
        {kRecallPage, 0, 0, 0},
        {kRecallPage, 0, 99, 18}, // the last top row of the recall pane: the second-to-last
        {kFilePage, 0, 99, 17},   // of the file pane: the third-to-last
        {kFilePage, 2, 1, 1},     // arrows step a row
    };
    for (auto& c : cases) {
        // The page is shown afresh for each case, so the arrow step in the last one starts at row
        // 0 and ends at row 1. A thumb value of 0 is held at row 0, and 99 at the last top row of
        // the pane.
        show(c.page);
        SendMessage(LMSG_SBSEL, c.kind, 0, c.value, 0);
        EXPECT_EQ(SB_GetInfo(0).position, c.wantTop) << (&c - cases);
    }
}

TEST_F(FmWidget, WheelMovesThePointOntoTheArrowsOverTheRegisterPane)
{
    show(kListPage);
    int16_t x = 300, y = 300;
    EXPECT_EQ(FM_ConvPosForWheel(&x, &y, 4), 0) << "no scroll bar";
    show(kRecallPage);
    const ScrollBarRecord sb = SB_GetInfo(0);
    // The call overwrites the point when it converts it, so x and y are set again before each use.
    x = 300, y = 300;
    // Direction 4 puts the point on the first pixel of the scroll bar and 5 on its last row, y +
    // height - 1. A point left of the pane or above the bar gives 0.
    EXPECT_EQ(FM_ConvPosForWheel(&x, &y, 4), 1);
    EXPECT_EQ(x, sb.x);
    EXPECT_EQ(y, sb.y);
    x = 300, y = 300;
    EXPECT_EQ(FM_ConvPosForWheel(&x, &y, 5), 1);
    EXPECT_EQ(y, sb.y + sb.height - 1);
    x = 109, y = 300;
    EXPECT_EQ(FM_ConvPosForWheel(&x, &y, 4), 0) << "left of the pane";
    x = 300, y = 100;
    EXPECT_EQ(FM_ConvPosForWheel(&x, &y, 4), 0) << "above the bar";
}

TEST_F(FmWidget, TouchesOnCellsReportRegistersAndIgnorePlaceholders)
{
    store({"Mabc", "Sxyz"});
    show(kRecallPage);
    ASSERT_EQ(list(), (std::vector<std::string>{"Mabc", "-Sabc", "-Mxyz", "Sxyz"}));
    // The five points walk along the first row of cells and then into the second. With four list
    // positions, cell 4 has nothing behind it.
    touch(150, 300);  // cell 0
    touch(290, 300);  // cell 1: placeholder
    touch(420, 300);  // cell 2: placeholder
    touch(560, 300);  // cell 3
    touch(150, 420);  // cell 4: empty
    auto sel = msgsOf(LMSG_FMREGSEL);
    // Only the two stored registers report. The number in the message is the position in the list,
    // placeholders counted, so "Sxyz" is 3 and not 1.
    ASSERT_EQ(sel.size(), 2u);
    EXPECT_EQ(sel[0].a, 0);
    EXPECT_EQ(sel[0].text, "Mabc");
    EXPECT_EQ(sel[1].a, 3);
    EXPECT_EQ(sel[1].text, "Sxyz");
}

}  // namespace
