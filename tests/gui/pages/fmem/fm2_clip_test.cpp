// Frame Memory / Clip: the recall (also from the M/E clip pages), the transport lines and the
// loop, the trim's question and its deletions counted from the clip's end, the record page's
// buttons, duration and limits, and the ancillary switch of the selected clips.
#include "gui/pages/fmem/fm2_clip_fixture.h"

using namespace clipfix;

namespace {

// Keeps only the single-file delete lines in the order they were sent; the pauses between them and
// the recalls drop out.
std::vector<std::string> deletes(const std::vector<std::string>& lines)
{
    return starting(lines, "put Frame Mem@File@Delete Thumbnail@Single#");
}

// "C0010042" -> 42
int frameOf(const std::string& line) { return std::stoi(line.substr(line.size() - 4)); }

}  // namespace

// ---------------------------------------------------------------- Recall

TEST_F(ClipPages, RecallLetterAndOutputFollowPairModeAndTheSidesTheClipHas)
{
    clip("C001", 10, 10);   // a pair
    clip("C002", 5);        // main only
    clip("C003", 0, 6);     // sub key only
    show(kRecall);
    // Each clip is one entry whatever sides it has, so the three clips with 10+10, 5 and 0+6
    // frames give a count of 3.
    ASSERT_EQ(list()->count, 3);

    struct Case {
        int output;   // 0-based, selected by the tally of the pair's select
        bool pair;
        const char* clip;
        bool subShown;  // the entry toggled to its sub side (outside pair mode)
        const char* recall;
        const char* macro;
    };
    // The letter follows the shown side, except that C003 goes out as S without a toggle because
    // it has no main side. In pair mode output 5, which is FM6, is addressed through the first
    // output of its pair with a leading 1: "FM5#1".
    const Case cases[] = {
        {0, false, "C001", false, "put Frame Mem@Clip@Recall@FM1#0,MC001", "put Macro@Clip Recall@FM1#0,C001"},
        {0, false, "C001", true, "put Frame Mem@Clip@Recall@FM1#0,SC001", "put Macro@Clip Recall@FM1#0,C001"},
        {0, false, "C003", false, "put Frame Mem@Clip@Recall@FM1#0,SC003", "put Macro@Clip Recall@FM1#0,C003"},
        {1, false, "C002", false, "put Frame Mem@Clip@Recall@FM2#0,MC002", "put Macro@Clip Recall@FM2#0,C002"},
        {5, true, "C001", false, "put Frame Mem@Clip@Recall@FM5#1,MC001", "put Macro@Clip Recall@FM5#1,C001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recall);
        // FM6 is the second output of the third pair: its PROC2 pane, after the pair's select.
        tally("Frame Mem@Recall@Recall Thumbnail@Select", c.output >= 4 ? "FM5&6" : "FM1&2");
        h_.pass(2);
        // The tally chooses only the pair; the low bit tells which half is wanted. The pane is
        // tapped at x 130 or 262, and only when the other half is selected.
        if ((FM2_GetSelect() & 1) != (c.output & 1))
            tap(110 + 132 * (c.output & 1) + 20, 150 + 20);
        ASSERT_EQ(FM2_GetSelect(), c.output);
        const std::string pairPath = c.output >= 4 ? "Frame Mem@Clip@Pair@FM5&6" : "Frame Mem@Clip@Pair@FM1&2";
        // Sent for both values, so a pair state left by an earlier case cannot carry over.
        tally(pairPath.c_str(), c.pair ? "true" : "false");
        h_.pass(2);
        ASSERT_EQ(FM2_IsPair(), c.pair ? 1 : 0);
        // The position in the list gives the cell to touch: five columns of 80 pixels, and with
        // three clips the first row is enough.
        const int i = indexOf(c.clip);
        ASSERT_GE(i, 0);
        // A tap on the entry that is already current would turn it to its sub side, so it is
        // tapped only when another one is current.
        if (i != list()->current)
            tap(110 + 80 * (i % 5) + 30, 327 + 20);
        if (c.subShown)
            tap(110 + 80 * (i % 5) + 30, 327 + 20);  // the current entry again: its sub side
        ASSERT_EQ(currentName(), c.clip);
        // Empties the queue of whatever the selection sent, so that only the lines of the recall
        // tap are compared.
        take();
        tap(640, 480);
        EXPECT_EQ(starting(take(), "put "), (std::vector<std::string>{c.recall, c.macro}));
        // Turns the entry back to its main side, as the next case may use the same clip and
        // expects to start from main.
        if (c.subShown)
            tap(110 + 80 * (i % 5) + 30, 327 + 20);
    }
}

TEST_F(ClipPages, ExtendedClipsLeaveTheListOnModel16BeyondFm2)
{
    Extended_Capacity = 1;
    clip("C001", 4);
    clip("X001", 4, 0, 0, true);
    SYS_RefSwrType = 16;
    show(kRecall);
    // On model 16 the first output still lists both clips; the extended one goes only when a later
    // output is selected.
    EXPECT_EQ(list()->count, 2);
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM3&4");
    h_.pass(2);
    // FM3 is output 2 counted from 0. The model has not changed, so the shorter list below comes
    // from the selection alone.
    ASSERT_EQ(FM2_GetSelect(), 2);
    EXPECT_EQ(list()->count, 1);
    EXPECT_EQ(currentName(), "C001");
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM1&2");
    h_.pass(2);
    EXPECT_EQ(list()->count, 2) << "FM1 shows them again";
}

TEST_F(ClipPages, AnAncillaryChangeRedrawsOnlyTheStatusLine)
{
    clip("C001", 4);
    clip("C002", 4);
    show(kRecall);
    // x is 220, in the second cell. Choosing C002 rather than the first entry lets the last check
    // notice a rebuild that resets the selection.
    tap(110 + 80 + 30, 327 + 20);
    ASSERT_EQ(currentName(), "C002");
    // A clip without the flag shows a single space here, not an empty string.
    EXPECT_STREQ(LS_GetData(1, 4, 0), " ");
    Clip_list[1].ancillary = 1;
    // Writing to Clip_list redraws nothing by itself; the page learns of the change from this
    // message.
    SendMessage(LMSG_FMCTRLCHANGE, 0, 2, 0, 0);
    h_.pass(2);
    EXPECT_STREQ(LS_GetData(1, 4, 0), "A");
    EXPECT_EQ(currentName(), "C002") << "the current entry stays";
}

TEST_F(ClipPages, MePageOfASubAssignedBankDisablesRecallAndGivesThePairButtonBackOnLeaving)
{
    clip("C001", 4, 4);
    // M/E-1 runs multi program 2 with its row assigned to the sub side.
    GL_MEConfigType[1] = 3;
    GL_MEAssign[0] = 1;
    GL_MainSubAssign[0] = 1;
    SYS_RefSwrType = 1;
    show(0x11760001);
    ASSERT_EQ(GL_NowPage, 0x11760001u);
    EXPECT_TRUE(disabled(11));
    EXPECT_TRUE(disabled(12));
    // Clears what opening the page queued, so the empty result below speaks for the tap alone.
    take();
    tap(640, 480);
    EXPECT_TRUE(starting(take(), "put Frame Mem@Clip@Recall").empty());
    // Opening the other page leaves the first one, which must give up the state that disabled
    // buttons 11 and 12.
    show(0x15760001);
    EXPECT_FALSE(disabled(11)) << "the sub-side page of that bank recalls";
    tally("Frame Mem@Clip@Pair@FM1&2", "true");
    h_.pass(2);
    EXPECT_EQ(FM2_IsPair(), 1) << "the pair button works again";
    take();
    tap(640, 480);
    // The leading 1 in "#1,MC001" shows that the recall now goes out for the pair, so the tally
    // took effect.
    EXPECT_EQ(starting(take(), "put Frame Mem@Clip@Recall"),
              std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#1,MC001"});
    // The teardown of ClipPages does not reset these arrays, so the test puts them back for the
    // tests that follow.
    GL_MEConfigType[1] = 0;
    GL_MEAssign[0] = 0;
    GL_MainSubAssign[0] = 0;
}

TEST_F(ClipPages, EveryMeClipPageRecallsWithItsOwnTabs)
{
    clip("C001", 4);
    // The pages are opened one after another without a reset between them, so each must also work
    // after another M/E's clip page was left.
    for (PageId id : {0x11760001u, 0x12760001u, 0x13760001u, 0x14760001u}) {
        SCOPED_TRACE(id);
        show(id);
        ASSERT_EQ(GL_NowPage, id);
        take();
        tap(640, 480);
        // The whole vector is compared, so a second recall line would fail as well as a missing
        // one.
        EXPECT_EQ(starting(take(), "put Frame Mem@Clip@Recall"),
                  std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#0,MC001"});
    }
}

// ---------------------------------------------------------------- Play: transport and loop

TEST_F(ClipPages, TransportLinesGoToThePairTheDualPairOrTheSelectedOutput)
{
    show(kPlay);
    struct Button {
        int x, y;
        const char* single;  // FM1 alone
        std::vector<std::string> dual;
        const char* pair;
    };
    // In dual mode the start, stop and out time buttons send one line for each output, while the
    // play button and its reverse send a single line that names both, "FM1&2". Pair mode sends one
    // line to FM1 with a leading 1.
    const Button buttons[] = {
        {150, 390, "put Frame Mem@Clip@Start TC@FM1#0,6",
         {"put Frame Mem@Clip@Start TC@FM1#0,6", "put Frame Mem@Clip@Start TC@FM2#0,6"},
         "put Frame Mem@Clip@Start TC@FM1#1,6"},
        {250, 390, "put Frame Mem@Clip@Start TC@FM1#0,0",
         {"put Frame Mem@Clip@Start TC@FM1#0,0", "put Frame Mem@Clip@Start TC@FM2#0,0"},
         "put Frame Mem@Clip@Start TC@FM1#1,0"},
        {350, 390, "put Frame Mem@Clip@Stop TC@FM1#0,6",
         {"put Frame Mem@Clip@Stop TC@FM1#0,6", "put Frame Mem@Clip@Stop TC@FM2#0,6"},
         "put Frame Mem@Clip@Stop TC@FM1#1,6"},
        {450, 390, "put Frame Mem@Clip@Stop TC@FM1#0,0",
         {"put Frame Mem@Clip@Stop TC@FM1#0,0", "put Frame Mem@Clip@Stop TC@FM2#0,0"},
         "put Frame Mem@Clip@Stop TC@FM1#1,0"},
        {250, 480, "put Frame Mem@Clip@Out Time@FM1#0,2",
         {"put Frame Mem@Clip@Out Time@FM1#0,2", "put Frame Mem@Clip@Out Time@FM2#0,2"},
         "put Frame Mem@Clip@Out Time@FM1#1,2"},
        {350, 480, "put Frame Mem@Clip@Out Time@FM1#0,0",
         {"put Frame Mem@Clip@Out Time@FM1#0,0", "put Frame Mem@Clip@Out Time@FM2#0,0"},
         "put Frame Mem@Clip@Out Time@FM1#1,0"},
        {540, 480, "put Frame Mem@Clip@Out Time@FM1#0,1",
         {"put Frame Mem@Clip@Out Time@FM1#0,1", "put Frame Mem@Clip@Out Time@FM2#0,1"},
         "put Frame Mem@Clip@Out Time@FM1#1,1"},
        {450, 480, "put Frame Mem@Clip@Play@FM1#0,1", {"put Frame Mem@Clip@Play@FM1&2#0,1"},
         "put Frame Mem@Clip@Play@FM1#1,1"},
        {640, 480, "put Frame Mem@Clip@Play@FM1#0,0", {"put Frame Mem@Clip@Play@FM1&2#0,0"},
         "put Frame Mem@Clip@Play@FM1#1,0"},
    };
    tap(262, 100);  // PROC2 while PROC1 is selected: both play together
    ASSERT_EQ(FM2_GetSelect(), 1);
    ASSERT_EQ(FM2_IsProcDual(1), 1);
    // The same table is walked three times, for dual, single and pair. That works because the taps
    // only queue lines: no tally comes back, so the play state stays the same between buttons.
    for (const Button& b : buttons) {
        take();
        tap(b.x, b.y);
        EXPECT_EQ(starting(take(), "put Frame Mem@Clip@"), b.dual) << b.single;
    }
    // The pane is a toggle: the same touch that joined PROC2 now releases it and returns the
    // selection to output 0.
    tap(262, 100);  // PROC2 again: dual off, PROC1 alone
    ASSERT_EQ(FM2_GetSelect(), 0);
    ASSERT_EQ(FM2_IsProcDual(0), 0);
    for (const Button& b : buttons) {
        take();
        tap(b.x, b.y);
        EXPECT_EQ(starting(take(), "put Frame Mem@Clip@"), std::vector<std::string>{b.single});
    }
    // Pair mode is entered from single mode, so the dual flag is already off when the third walk
    // starts.
    tally("Frame Mem@Clip@Pair@FM1&2", "true");
    h_.pass(2);
    ASSERT_EQ(FM2_IsPair(), 1);
    for (const Button& b : buttons) {
        take();
        tap(b.x, b.y);
        EXPECT_EQ(starting(take(), "put Frame Mem@Clip@"), std::vector<std::string>{b.pair});
    }
}

TEST_F(ClipPages, LoopTallyLightsTheShownOutputOnlyAndTheButtonInvertsIt)
{
    show(kPlay);
    ASSERT_EQ(FM2_GetSelect(), 0);
    // Only this first tally is valid. The next three have to leave the arrays and the button
    // untouched, which the zeros checked below confirm.
    tally("Frame Mem@Clip@Loop@FM2", "0,1");
    tally("Frame Mem@Clip@Loop@FM9", "0,1");  // no such output: dropped
    tally("Frame Mem@Clip@Loop@FM1", "0,1,7");  // three fields: dropped
    tally("Frame Mem@Clip@Play@FM9", "0,1");    // no such output: dropped
    h_.pass(2);
    // The index is the output counted from 0, so FM2 is entry 1.
    EXPECT_EQ(Fm2ClipPlay.LoopEnable[1], 1);
    EXPECT_EQ(Fm2ClipPlay.LoopEnable[0], 0);
    EXPECT_EQ(FM2_IsPlay(), 0);
    EXPECT_EQ(BT_GetOnOff(38), 0) << "FM1 is shown";
    // The button is dark for FM1, so the tap must ask for 1 even though FM2 already loops.
    take();
    tap(640, 390);
    EXPECT_EQ(starting(take(), "put Frame Mem@Clip@Loop"), std::vector<std::string>{"put Frame Mem@Clip@Loop@FM1#0,1"});
    // The tap only sent a request; the button lights once the tally confirms it.
    tally("Frame Mem@Clip@Loop@FM1", "0,1");
    h_.pass(2);
    EXPECT_EQ(BT_GetOnOff(38), 1);
}

// ---------------------------------------------------------------- trim arithmetic

TEST(ClipTrimCounts, PointsAndClipSkipGiveTheFramesCountedFromTheEnd)
{
    struct Case {
        int F, S, E, T, skip;
        int keepFirst, keepLast;  // stored frame indexes kept, 0-based
    };
    // With a skip of 1 a shown frame covers two stored ones: point 10 begins at stored index 20,
    // and point 89 ends at 2 * 89 + 1 = 179. A point of -1 leaves that end of the clip whole.
    const Case cases[] = {
        {100, 10, 89, 100, 0, 10, 89},
        {100, -1, 89, 100, 0, 0, 89},
        {100, 10, -1, 100, 0, 10, 99},
        {100, 10, 89, 200, 1, 20, 179},
        {100, 10, 89, 199, 1, 20, 179},  // an odd stored count: the same stored frames stay
        {10, 2, 7, 10, 0, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.F << " " << c.S << " " << c.E << " " << c.T << " " << c.skip);
        const ClipTrimCounts k = clip_trim_counts(c.F, c.S, c.E, c.T, c.skip);
        // Walking from the last stored frame (n = 1) to the first (n = T).
        int first = -1, last = -1;
        // Frames from tail to head inclusive stay. Keeping 20 to 179 of 200 stored frames needs
        // tail 21 and head 180; with 199 stored frames the same range needs 20 and 179.
        for (int n = 1; n <= c.T; ++n) {
            const int index = c.T - n;
            if (!(n < k.tail || n > k.head)) {
                // The walk runs backwards, so the first kept frame met is the last index, while
                // first is overwritten until the lowest one is reached. If nothing were kept, both
                // would remain -1.
                last = last < 0 ? index : last;
                first = index;
            }
        }
        EXPECT_EQ(first, c.keepFirst);
        EXPECT_EQ(last, c.keepLast);
    }
}

TEST(ClipTrimCounts, PointsAreUsableOnlyWhenSomethingIsCutAndSomethingStays)
{
    struct Case {
        int F, S, E, invalid;
    };
    // A missing point counts as that end of the clip, so {100, -1, 98} is usable because it cuts
    // frame 99, and {100, 0, -1} is not because it cuts nothing. Equal points are refused too,
    // while 10 and 11 are accepted.
    const Case cases[] = {
        {100, 10, 11, 0}, {100, 0, 99, 1}, {100, 0, 98, 0}, {100, -1, -1, 1}, {100, 50, 40, 1},
        {100, 50, 50, 1}, {100, -1, 98, 0}, {100, -1, 99, 1}, {100, 0, -1, 1}, {1, -1, 0, 1},
        {2, 0, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clip_trim_points_invalid(c.F, c.S, c.E), c.invalid) << c.F << " " << c.S << " " << c.E;
}

// ---------------------------------------------------------------- trim through the page

TEST_F(ClipPages, TrimOfAHundredFramesDeletesTwentyFromTheEndsThenRecalls)
{
    clip("C001", 100);
    clip("C00", 12);  // its name begins the other's: never touched
    show(kPlay);
    // The trim finds its clip through the register the output shows; any frame of the clip will
    // do.
    showClip(1, "M", "C001", 50);
    points(1, 10, 89);
    h_.pass(2);
    take();
    // The queue was emptied before this tap, so the exact count of 20 below also proves that the
    // question itself sends no delete.
    tap(540, 390);  // Trim
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_NE(std::string(Window_Caption()).find("Trim"), std::string::npos);
    // Does the work of a Yes answer directly; the window is still open at this point and is closed
    // by hand afterwards.
    clip_trim_sel_core();
    CloseWindow();
    const std::vector<std::string> lines = take();
    const std::vector<std::string> d = deletes(lines);
    ASSERT_EQ(d.size(), 20u);
    std::vector<int> order;
    for (const std::string& l : d) {
        // The name in the prefix has four characters, so a frame of C00, such as "MC000001", would
        // fail here.
        EXPECT_EQ(l.rfind("put Frame Mem@File@Delete Thumbnail@Single#MC001", 0), 0u) << l;
        order.push_back(frameOf(l));
    }
    // The fixture numbers frames from 1: stored index i is frame i + 1.
    std::vector<int> want;
    // The frames behind the stop point go first, from the last one down: 100 to 91. Those before
    // the start point follow, 10 to 1.
    for (int i = 99; i >= 90; --i)
        want.push_back(i + 1);
    for (int i = 9; i >= 0; --i)
        want.push_back(i + 1);
    EXPECT_EQ(order, want);
    // Each delete is followed by its pause, and the recall comes last.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("put Frame Mem@File@Delete", 0) == 0)
            EXPECT_EQ(lines[i + 1], "KW4WAIT#1");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(starting(lines, "put Frame Mem@Clip@Recall"),
              std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#0,MC001"});
    EXPECT_EQ(lines.back(), "put Frame Mem@Clip@Recall@FM1#0,MC001");
}

TEST_F(ClipPages, TrimInClipSkipModeKeepsTheStoredFramesOfThePoints)
{
    SYS_RefSwrActiveLine = 3;  // a line format whose clips store two frames a shown frame
    // The cases below mean nothing if the line format does not switch the mode on, so the test
    // stops here in that case.
    ASSERT_EQ(isClipSkip(), 1);
    // 200 stored frames are 100 shown ones; the points 10 and 89 are given in shown frames.
    clip("C001", 200);
    show(kPlay);
    showClip(1, "M", "C001", 100);
    points(1, 10, 89);
    h_.pass(2);
    take();
    clip_trim_sel_core();
    std::vector<int> gone;
    // Takes off 1 because the fixture numbers frames from 1, while the kept range is written in
    // stored indexes.
    for (const std::string& l : deletes(take()))
        gone.push_back(frameOf(l) - 1);
    // 20 frames go at each end: stored 0 to 19 and 180 to 199.
    ASSERT_EQ(gone.size(), 40u);
    for (int i = 20; i <= 179; ++i)
        EXPECT_EQ(std::count(gone.begin(), gone.end(), i), 0) << "stored frame " << i << " kept";
    EXPECT_EQ(*std::max_element(gone.begin(), gone.end()), 199);
    EXPECT_EQ(*std::min_element(gone.begin(), gone.end()), 0);
}

TEST_F(ClipPages, TrimRefusesWithTheRightMessageAndDeletesNothing)
{
    clip("C001", 100);
    clip("C002", 100);
    show(kPlay);
    struct Case {
        const char* what;
        int start, stop;
        const char* playPath;  // a play tally first, or null
        const char* lockPath;
        const char* message;
    };
    // The last two rows use points that would be accepted, so the refusal can come only from the
    // playing or the locked state.
    const Case cases[] = {
        {"whole clip", 0, 99, nullptr, nullptr, "The Start TC or Stop TC is not properly set."},
        {"no points", -1, -1, nullptr, nullptr, "The Start TC or Stop TC is not properly set."},
        {"start after stop", 60, 20, nullptr, nullptr, "The Start TC or Stop TC is not properly set."},
        {"playing", 10, 89, "Frame Mem@Clip@Play@FM1", nullptr, "This file is using for playback."},
        {"locked", 10, 89, nullptr, "Frame Mem@Reposition/Lock@Lock@Lock@FM1", "This file is locked."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showClip(1, "M", "C001", 50);
        points(1, c.start, c.stop);
        // Both states are sent for each row, the off value included; otherwise the playing state
        // would still hold when the locked row runs.
        tally("Frame Mem@Clip@Play@FM1", c.playPath ? "0,1" : "0,0");
        tally("Frame Mem@Reposition/Lock@Lock@Lock@FM1", c.lockPath ? "true" : "false");
        h_.pass(2);
        take();
        // The refusal is a negative result together with a plain message box, not the yes/no
        // question.
        EXPECT_LT(clip_trim_sel(), 0);
        ASSERT_EQ(GetWindow(), WIN_MBOX);
        EXPECT_STREQ(Window_Caption(), "Trim");
        EXPECT_STREQ(Window_BoxText(), c.message);
        CloseWindow();
        EXPECT_TRUE(deletes(take()).empty());
    }
    // An output showing a still: nothing at all.
    outTally(1, "MLOGO");
    h_.pass(2);
    // With a still on the output there is no clip to trim, and this is told apart from a refusal:
    // its own result and no window.
    EXPECT_EQ(clip_trim_sel(), -999);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(ClipPages, SelectedOutputPlayingRefusesEvenWhenOnlyThePartnerWouldBeTrimmed)
{
    clip("C001", 100);
    clip("C002", 100);
    show(kPlay);
    tap(262, 100);  // dual: FM2 selected with FM1
    ASSERT_EQ(FM2_IsProcDual(1), 1);
    showClip(1, "M", "C001", 50);
    showClip(2, "M", "C002", 50);
    // FM1's clip could be trimmed and FM2's could not, so only the playing state of the selected
    // FM2 stands in the way.
    points(1, 10, 89);
    points(2, -1, -1);  // FM2's own points unusable
    tally("Frame Mem@Clip@Play@FM2", "0,1");
    h_.pass(2);
    // The play check on the selected output comes before the question of which clips have usable
    // points.
    EXPECT_EQ(clip_trim_sel(), -2);
    CloseWindow();
    tally("Frame Mem@Clip@Play@FM2", "0,0");
    h_.pass(2);
    // With playback stopped the trim goes ahead for the one output whose points are usable, and
    // the question names its clip.
    EXPECT_EQ(clip_trim_sel(), 0) << "FM1's clip alone";
    EXPECT_NE(std::string(Window_BoxText()).find("FM1 : C001\n"), std::string::npos) << Window_BoxText();
    CloseWindow();
}

TEST_F(ClipPages, PairTrimDeletesBothSidesThenRecallsThePairOncePerSide)
{
    clip("C001", 20, 20);
    show(kPlay);
    // Pair mode has to be on before the clip is shown, since the sub side reaches FM2 only through
    // the pair.
    tally("Frame Mem@Clip@Pair@FM1&2", "true");
    h_.pass(2);
    ASSERT_EQ(FM2_IsPair(), 1);
    showClip(1, "M", "C001", 10);  // the pair copies it to FM2 as the sub side
    tally("Frame Mem@Clip@Start TC@FM1", "1,4,2");  // pair: both outputs
    tally("Frame Mem@Clip@Stop TC@FM1", "1,4,15");
    h_.pass(2);
    // Cuts off the frame number and compares only the side letter and the name.
    ASSERT_EQ(std::string(FM2_GetOutInfo(1)->name).substr(0, 5), "SC001");
    take();
    EXPECT_EQ(clip_trim_sel(), 0);
    CloseWindow();
    // The window was closed without an answer, yet the core still carries out the trim for the
    // clips that clip_trim_sel() accepted.
    clip_trim_sel_core();
    const std::vector<std::string> lines = take();
    const std::vector<std::string> d = deletes(lines);
    // Points 2 to 15 keep 14 of the 20 frames, so 2 at the start and 4 at the end go, six on each
    // side.
    EXPECT_EQ(starting(d, "put Frame Mem@File@Delete Thumbnail@Single#M").size(), 6u);
    EXPECT_EQ(starting(d, "put Frame Mem@File@Delete Thumbnail@Single#S").size(), 6u);
    // The line appears twice and is the same both times, because in pair mode either side is
    // recalled through FM1.
    EXPECT_EQ(starting(lines, "put Frame Mem@Clip@Recall"),
              (std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#1,MC001", "put Frame Mem@Clip@Recall@FM1#1,MC001"}));
}

// ---------------------------------------------------------------- Record

TEST_F(ClipPages, RecordDurationOfOneFrameBecomesTwoAndAnEmptyNameIsRefused)
{
    // Set before the page opens; this is the room that limits the durations below.
    SYS_StoreFree = 300;
    show(kRecord);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "C000");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Undefined");
    take();
    // One frame is below the least a clip may have and is raised to 2, both in the page's state
    // and in the line sent.
    clip_record_duration_core("00:00:00:01");
    EXPECT_EQ(Fm2ClipRec.FrameNum, 2);
    EXPECT_EQ(starting(take(), "put Frame Mem@Clip@Rec Len"),
              std::vector<std::string>{"put Frame Mem@Clip@Rec Len@PROC1#0,2"});
    clip_record_duration_core("T-00:00:10:00");  // below zero: undefined, the room goes out
    // 0 stands for undefined in the page's state, but the line sent carries the whole room of 300
    // instead of 0.
    EXPECT_EQ(Fm2ClipRec.FrameNum, 0);
    EXPECT_EQ(starting(take(), "put Frame Mem@Clip@Rec Len"),
              std::vector<std::string>{"put Frame Mem@Clip@Rec Len@PROC1#0,300"});
    // A full minute is far more than 300 frames, so the duration is cut to the room rather than
    // refused.
    clip_record_duration_core("00:01:00:00");  // beyond the room
    EXPECT_EQ(Fm2ClipRec.FrameNum, 300);
    take();
    clip_record_name_core("C0012345");  // only four characters are taken
    // "C0012345" is cut to "C001", and the side letter M is put in front for the line.
    EXPECT_EQ(starting(take(), "put Frame Mem@Clip@Rec Name"),
              std::vector<std::string>{"put Frame Mem@Clip@Rec Name@PROC1#0,MC001"});
    clip_record_name_core("\x01AB");  // a control character ends the name at once
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "Empty...");
    CloseWindow();
}

TEST_F(ClipPages, RecordButtonsFollowTheLitTargetsFreeCountAndTheModel)
{
    // The two counts differ on purpose: 1 free register is too few to record a clip, while 500 is
    // ample, so the buttons show which count is being used.
    SYS_StoreFree = 1;
    SYS_StoreFree2 = 500;
    Extended_Capacity = 1;
    show(kRecord);
    // With neither target lit there is nothing to record into, so button 49 is grey although Ext
    // Clip itself can be chosen.
    EXPECT_TRUE(disabled(49));
    EXPECT_FALSE(disabled(34));
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    h_.pass(2);
    EXPECT_EQ(Fm2ClipRec.Clip_onoff, 1);
    EXPECT_TRUE(disabled(49)) << "one free register";
    EXPECT_TRUE(disabled(50));
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "false");
    tally("Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1", "true");
    h_.pass(2);
    EXPECT_EQ(Fm2ClipRec.Extclip_onoff, 1);
    // Nothing but the lit target has changed; the buttons now follow the count of 500.
    EXPECT_FALSE(disabled(49));
    EXPECT_FALSE(disabled(50));
    // Model 16: Ext Clip on FM1, then FM3 chosen switches it off.
    SYS_RefSwrType = 16;
    take();
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM3&4");
    h_.pass(2);
    // The page asks for the switch-off by itself when FM3 is selected; the tally that follows
    // plays the part of the reply.
    EXPECT_EQ(starting(take(), "put Frame Mem@Edit@Freeze@Ext Clip Enable"),
              std::vector<std::string>{"put Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1#false"});
    tally("Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1", "false");
    h_.pass(2);
    EXPECT_TRUE(disabled(34));
    // "Clip" pressed while "Ext Clip" is lit: freeze enable on, the local external flag cleared.
    SYS_RefSwrType = 0;
    // Going back to FM1 on another model makes Ext Clip available again, so that it can be lit for
    // the last step.
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM1&2");
    tally("Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1", "true");
    h_.pass(2);
    take();
    tap(150, 390);
    EXPECT_EQ(starting(take(), "put Frame Mem@Edit@Freeze@Freeze Enable"),
              std::vector<std::string>{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true"});
    // The flag is cleared by the tap itself, as no tally arrives between the tap and this check.
    EXPECT_EQ(Fm2ClipRec.ClipRec[0].ext, 0);
}

TEST_F(ClipPages, RecordOnModel256HasOneButtonAndTheHundredthClipIsRefused)
{
    SYS_RefSwrType = 256;
    SYS_StoreFree = 400;
    // Goes straight to the model rather than through clip(), so no stills are added; the names run
    // from K000 to K099.
    for (int i = 0; i < 100; ++i) {
        char n[8];
        snprintf(n, sizeof n, "K%03d", i);
        model_.clip(n, 2);
    }
    show(kRecord);
    EXPECT_STREQ(FindButton(33)->caption, "Record\nEnable");
    // Button 34 is taken off the page altogether here, unlike the greyed state that disabled()
    // tests for.
    EXPECT_EQ(BT_GetVisible(34), BTE_CUTOFF);
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    h_.pass(2);
    take();
    // The enable is lit and 400 frames are free, so the number of clips is the only ground left
    // for the refusal.
    tap(150, 480);  // Record Start
    EXPECT_TRUE(starting(take(), "put Frame Mem@Clip@Rec@").empty());
    int kind = 0;
    const char *title = nullptr, *text = nullptr;
    // This refusal comes as a pane, not as a window, so its text is read through the active pane;
    // ASSERT guards the text pointer used next.
    ASSERT_TRUE(Pane_Describe(Pane_GetActiveID(), &kind, &title, &text, nullptr));
    EXPECT_STREQ(text, "Cannot be executed.\nMaximum number of clips are created.");
    // The pane is removed so that the next touch reaches the Stop button beneath it.
    Pane_Quit(Pane_GetActiveID());
    tap(250, 480);  // Stop is always sent
    EXPECT_EQ(starting(take(), "put Frame Mem@Clip@Rec@"),
              std::vector<std::string>{"put Frame Mem@Clip@Rec@PROC1#0,0,0,400"});
}

// ---------------------------------------------------------------- Ancillary Enable

TEST_F(ClipPages, AncillaryEnableSetsEverySelectedKnownClipToTheOppositeOfTheCurrent)
{
    SYS_FmemAncillary = 1;
    clip("C001", 4);
    clip("C002", 4, 4);
    clip("C003", 0, 4);
    clip("C004", 4);
    // Written by index after all four clips exist; the names were added in order, so entry 0 is
    // C001 and entry 3 is C004.
    Clip_list[0].ancillary = 1;
    Clip_list[1].ancillary = 0;
    Clip_list[2].ancillary = 0;
    Clip_list[3].ancillary = 255;  // not reported yet: left out
    show(kAnc);
    ASSERT_EQ(list()->count, 4);
    // The page opens on C001, whose flag is 1, so the value sent to the selected clips will be 0.
    EXPECT_EQ(BT_GetOnOff(54), 1) << "the current clip's flag";
    turn(2, 4);  // Num 4: every clip
    h_.pass(2);
    EXPECT_EQ(BT_GetOnOff(22), 1) << "all selected lights Select All";
    take();
    tap(640, 480);
    // C002 and C003 get a line although they are already 0, since the current clip alone decides
    // the value. C002 has both sides and goes out with a leading 1, C003 goes by its sub side, and
    // C004 with 255 is skipped.
    EXPECT_EQ(starting(take(), "put Frame Mem@Clip@Ancillary"),
              (std::vector<std::string>{"put Frame Mem@Clip@Ancillary Playback Enable#0,MC001,0",
                                        "put Frame Mem@Clip@Ancillary Playback Enable#1,MC002,0",
                                        "put Frame Mem@Clip@Ancillary Playback Enable#0,SC003,0"}));
}

TEST_F(ClipPages, AncillaryEnableIsGreyWithoutAncillaryData)
{
    // SYS_FmemAncillary stays at 0 here. A clip is present, so the grey button is not due to an
    // empty list.
    clip("C001", 4);
    show(kAnc);
    EXPECT_TRUE(disabled(54));
}
