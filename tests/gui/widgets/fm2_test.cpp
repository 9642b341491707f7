// Frame-memory widget with folders: subscriptions, the outputs' state from the tallies, the
// pair copies, clip positions, the operations pages call, and what it refuses.
#include <fstream>
#include <sstream>

#include "app/tally.h"
#include "draw/window.h"
#include "util/syspath.h"
#include "gui/widgets/fm2_fixture.h"
#include "util/log.h"
#include "widgets/nb.h"

using namespace fm2fix;

namespace {

// Gives the expected lines in file order, without their line ends. A file that cannot be opened
// gives an empty list rather than an error, so the caller has to check the size before it indexes
// the result.
std::vector<std::string> golden()
{
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/tests/gui/widgets/data/fm2_subscriptions.txt");
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}


class Fm2Widget : public Fm2Test {};

// With the pair button (the clip pages' definition).
class Fm2PairButton : public Fm2Test {
protected:
    // Only the definition differs from the plain fixture. The same tallies can give other results
    // under it, as FM2_IsPair() does below, so a test has to stand on the class whose definition
    // it means.
    Fm2PairButton() : Fm2Test(&fm_fmem2_clip_recall) {}
};

// With the clip pane (the clip play page's definition).
class Fm2ClipPane : public Fm2Test {
protected:
    Fm2ClipPane() : Fm2Test(&fm_fmem2_clip_play) {}
};

}  // namespace

TEST_F(Fm2Widget, CreateAndDestroySendTheLinesInOrderAndASecondDestroyNothing)
{
    const std::vector<std::string> want = golden();
    // An assert, not an expect: want[0] is read below, and a short or missing data file has to
    // stop the test here.
    ASSERT_EQ(want.size(), 84u);
    CreatePage(kPage);  // the page again: destroy, then create
    std::vector<std::string> got = take();
    std::vector<std::string> removes, adds;
    bool created = false;
    // The first line equal to want[0] marks the point where destroying ends and creating begins.
    // The flag is set before the push, so that line itself already counts as an add. Lines for
    // TopMenu go into neither list.
    for (const std::string& l : got) {
        if (l.rfind("put TopMenu", 0) == 0)
            continue;
        if (l == want[0])
            created = true;
        (created ? adds : removes).push_back(l);
    }
    std::vector<std::string> wantRemoves;
    // The expected removes come from the same data: "add X" becomes "remove X", with substr(4)
    // dropping the four characters "add ". Other lines in the data have no counterpart on destroy.
    // The order stays that of the adds, so the comparison also fixes the order of the removes.
    for (const std::string& l : want)
        if (l.rfind("add ", 0) == 0)
            wantRemoves.push_back("remove " + l.substr(4));
    EXPECT_EQ(removes, wantRemoves);
    EXPECT_EQ(adds, want);

    // A null page with 0 is the destroy call. It returns 1 whether or not there was anything left
    // to remove, so only the lines tell the two calls apart.
    EXPECT_EQ(FM2_Create(nullptr, 0), 1);
    EXPECT_FALSE(take().empty());
    EXPECT_EQ(FM2_Create(nullptr, 0), 1);
    EXPECT_TRUE(take().empty()) << "a second destroy sends nothing";
}

TEST_F(Fm2Widget, MeClipTransitionPageSubscribesItsTypeAndRemovesWhatItAdded)
{
    // The subscribed path begins with this name, so it has to be in the table before the page is
    // created.
    table_[1].names[0] = "M/E-2";
    CreatePage(kMePage);
    auto lines = take();
    EXPECT_EQ(lines.back(), "add M/E-2@Misc@Transition@Clip Transition Type");
    CreatePage(kPage);
    lines = take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "remove M/E-2@Misc@Transition@Clip Transition Type"), lines.end());
    // The select path's tally is ignored there; the type's tally selects and is sent back.
    CreatePage(kMePage);
    take();
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM5&6");
    EXPECT_EQ(FM2_GetSelect(), 0);
    tally("M/E-2@Misc@Transition@Clip Transition Type", "FM5&6");
    // Selections count outputs from 0, so the pair FM5&6 gives 4, its first output.
    EXPECT_EQ(FM2_GetSelect(), 4);
    lines = take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "put Frame Mem@Recall@Recall Thumbnail@Select#FM5&6");
    // A type that names no pair selects nothing and is not sent on as a selection.
    for (const char* v : {"Off", "", "FM9&10"}) {
        // The selection stands at 4 from the tally before, so a value wrongly taken as the first
        // pair would show up as 0.
        tally("M/E-2@Misc@Transition@Clip Transition Type", v);
        EXPECT_EQ(FM2_GetSelect(), 4) << v;
        EXPECT_TRUE(take().empty()) << v;
    }
}

TEST_F(Fm2Widget, PanelHandOverSelectsTheOutputAndReadsItsPair)
{
    // Has to be set before the page is created, because creation uses it up and leaves -1 behind.
    // The number is an output counted from 0: 5 is FM6, so the put names the pair FM5&6 and the
    // reads cover both of its outputs, FM5 first.
    GL_DeviceNo = 5;
    CreatePage(kPage);
    EXPECT_EQ(FM2_GetSelect(), 5);
    EXPECT_EQ(GL_DeviceNo, -1);
    auto lines = take();
    auto at = std::find(lines.begin(), lines.end(), "put Frame Mem@Recall@Recall Thumbnail@Select#FM5&6");
    ASSERT_NE(at, lines.end());
    // Makes sure two more lines follow the put before at[1] and at[2] are read.
    ASSERT_LE(at + 3, lines.end());
    EXPECT_EQ(at[1], "read Frame Mem@Clip@Recall@FM5");
    EXPECT_EQ(at[2], "read Frame Mem@Clip@Recall@FM6");
}

TEST_F(Fm2Widget, ClipTallyWithTheClipPairCopiesToThePartnerFirstAndLogsIt)
{
    // The level is 0 while the log text is checked below, and 5 again at the end.
    Log_SetLevel(0);
    model_.clip("run", 10, 10);
    // The pair tally has to come before the clip tally, since the copy is made when the clip tally
    // arrives.
    tally("Frame Mem@Clip@Pair@FM1&2", "true");
    clipTally(1, "Mrun0001");
    auto outs = msgsOf(LMSG_FMOUTCHANGE);
    ASSERT_EQ(outs.size(), 2u);
    // The message's first argument is the output counted from 0. The partner's message comes ahead
    // of the one for FM1, although the tally was for FM1.
    EXPECT_EQ(outs[0].a, 1) << "FM2 is set first";
    EXPECT_EQ(outs[1].a, 0);
    EXPECT_EQ(outs[1].text, "Mrun0001") << "bit 7 cleared";
    EXPECT_STREQ(FM2_GetOutRecord(1)->state, "Clp");
    EXPECT_EQ(FM2_GetClipStatus(1)->sub, 1) << "the partner plays the sub side";
    EXPECT_EQ(FM2_GetClipStatus(0)->sub, 0);
    // The tally named frame 0001, but with 10 frames the output is named after frame 0006. The
    // partner gets the same number with S in place of M.
    EXPECT_STREQ(FM2_GetOutRecord(1)->name, "Srun0006") << "the middle frame names the output";
    EXPECT_STREQ(FM2_GetOutRecord(0)->name, "Mrun0006");
    // Without a log file the name is empty and there is no text to search, so the check is left
    // out.
    if (Log_GetFileName()[0]) {
        EXPECT_NE(logText().find("Copy from FM1 to FM2 (Clip)"), std::string::npos);
    }
    // FM2's own tally later overrides the copy.
    outTally(2, "Mlogo");
    EXPECT_STREQ(FM2_GetOutRecord(1)->state, "Fil");
    EXPECT_STREQ(FM2_GetOutRecord(1)->name, "Mlogo");
    Log_SetLevel(5);
}

TEST_F(Fm2Widget, StillPairGivesThePartnerTheSubName)
{
    // This flag names no pair, unlike Clip@Pair@FM1&2 in the test before, and it works on FM3 and
    // FM4 here.
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    EXPECT_EQ(FM2_IsPair(), 1);
    EXPECT_EQ(msgsOf(LMSG_FMPAIRCHANGE).size(), 1u);
    outTally(3, "Mabc");
    // Only the first letter changes on the way to the partner: "Mabc" on FM3 becomes "Sabc" on
    // FM4.
    EXPECT_STREQ(FM2_GetOutRecord(3)->name, "Sabc");
    EXPECT_STREQ(FM2_GetOutRecord(2)->name, "Mabc");
    // An even output's tally is its own.
    outTally(4, "Mxyz");
    EXPECT_STREQ(FM2_GetOutRecord(3)->name, "Mxyz");
    EXPECT_STREQ(FM2_GetOutRecord(2)->name, "Mabc");
}

TEST_F(Fm2Widget, OutputWordsGiveTheirStatusAndResetTheClip)
{
    struct Case {
        const char* value;
        const char* state;
    } cases[] = {{"Black", "Blk"}, {"Through", "Thr"}, {"Freeze", "Frz"}, {"Edit", "Com"}, {"Mlogo", "Fil"}};
    model_.clip("run", 4);
    for (const Case& c : cases) {
        // Each round puts FM1 back on the clip with a start of 2, and the assert proves it. The -1
        // values checked afterwards can then come only from the value under test, not from an
        // earlier round.
        clipTally(1, "Mrun0001");
        tally("Frame Mem@Clip@Start TC@FM1", "0,4,2");
        ASSERT_EQ(FM2_GetClipStatus(0)->start, 2);
        // "Mlogo" is not a status word but a still's name. It ends the clip just as the words do,
        // leaving both the clip and its start at -1.
        outTally(1, c.value);
        EXPECT_STREQ(FM2_GetOutRecord(0)->state, c.state) << c.value;
        EXPECT_EQ(FM2_GetClipStatus(0)->start, -1) << c.value;
        EXPECT_EQ(FM2_GetClipStatus(0)->clip, -1) << c.value;
    }
}

TEST_F(Fm2Widget, ClipPositionsAreHeldToTheClipAndHalvedInClipSkip)
{
    model_.clip("long", 200);
    clipTally(3, "Mlong0001");
    // The value is pair flag, kind, position. A clip of 200 frames has positions 0 to 199, so 500
    // is held to 199. The next two tallies bring the same position 10 with kinds 3 and 2, so the
    // kind alone decides that the first is dropped and the second taken.
    tally("Frame Mem@Clip@Out Time@FM3", "0,4,500");
    EXPECT_EQ(FM2_GetClipStatus(2)->out_time, 199);
    tally("Frame Mem@Clip@Out Time@FM3", "0,3,10");
    EXPECT_EQ(FM2_GetClipStatus(2)->out_time, 199) << "only kinds 4 and 2";
    tally("Frame Mem@Clip@Out Time@FM3", "0,2,10");
    EXPECT_EQ(FM2_GetClipStatus(2)->out_time, 10);

    // Clip skip: 301 stored frames show as 151.
    model_.clip("skip", 301);
    const int line = SYS_RefSwrActiveLine;
    SYS_RefSwrActiveLine = 3;
    ASSERT_EQ(isClipSkip(), 1);
    clipTally(5, "Mskip0001");
    // The half is rounded up: 301 / 2 is 150 with one frame over, which makes 151.
    EXPECT_EQ(FM2_GetClipStatus(4)->frames, 151);
    // The active line and the device settings outlive the page, so both are put back for the tests
    // that follow.
    SYS_RefSwrActiveLine = line;
    Device_Preset();
}

TEST_F(Fm2Widget, SelectTallyKeepsTheProcAndRefreshes)
{
    SendMessage(MSG_DOWN, 242 + 10, 150 + 10, 0, 0);  // PROC2 pane: Select 1
    ASSERT_EQ(FM2_GetSelect(), 1);
    take();
    fmMsgs().clear();
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM5&6");
    // The tally names only the pair. FM5&6 starts at 4, and the PROC2 touched above adds 1, so the
    // selection becomes 5 and not 4.
    EXPECT_EQ(FM2_GetSelect(), 5);
    EXPECT_EQ(msgsOf(LMSG_FMSELCHANGE).size(), 1u);
    auto lines = take();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "read Frame Mem@Recall@Recall Thumbnail@FM1");
    // The same pair again, or another word: nothing.
    for (const char* v : {"FM5&6", "FM9&10", "", "fm5&6"}) {
        tally("Frame Mem@Recall@Recall Thumbnail@Select", v);
        EXPECT_EQ(FM2_GetSelect(), 5) << v;
    }
    EXPECT_TRUE(take().empty());
}

TEST_F(Fm2Widget, RepositionAndLockFollowThePairRule)
{
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    // With the pair on, an odd output's tally sets its partner too: FM5 sets records 4 and 5. The
    // value "Normal" stands for 1 and "null" for 0.
    tally("Frame Mem@Reposition/Lock@Reposition@Reposition@FM5", "Normal");
    EXPECT_EQ(FM2_GetOutRecord(4)->reposition, 1);
    EXPECT_EQ(FM2_GetOutRecord(5)->reposition, 1);
    tally("Frame Mem@Reposition/Lock@Reposition@Reposition@FM6", "null");
    EXPECT_EQ(FM2_GetOutRecord(5)->reposition, 0);
    EXPECT_EQ(FM2_GetOutRecord(4)->reposition, 1) << "an even output sets itself only";
    tally("Frame Mem@Reposition/Lock@Lock@Lock@FM1", "true");
    EXPECT_EQ(FM2_GetOutRecord(0)->lock, 1);
    EXPECT_EQ(FM2_GetOutRecord(1)->lock, 1);
}

TEST_F(Fm2Widget, ClipRecallReadsBothOutputsOfThePair)
{
    // The tally is for FM4 and no pair has been switched on, yet the reads cover FM3 as well and
    // start with it.
    tally("Frame Mem@Clip@Recall@FM4", "0,1,Mrun0001");
    const std::vector<std::string> want = {
        "read Frame Mem@Clip@Out Time@FM3", "read Frame Mem@Clip@Start TC@FM3", "read Frame Mem@Clip@Stop TC@FM3",
        "read Frame Mem@Clip@Out Time@FM4", "read Frame Mem@Clip@Start TC@FM4", "read Frame Mem@Clip@Stop TC@FM4",
    };
    EXPECT_EQ(take(), want);
}

TEST_F(Fm2Widget, BadTalliesAreIgnored)
{
    // FM1 first gets a clip, a start of 3 and a running play, so that a bad tally has something it
    // could damage.
    model_.clip("run", 10);
    clipTally(1, "Mrun0001");
    tally("Frame Mem@Clip@Start TC@FM1", "0,4,3");
    tally("Frame Mem@Clip@Play@FM1", "0,1");
    take();
    fmMsgs().clear();
    // A copy, not the pointer, because the loop compares it with what FM2_GetClipStatus(0) shows
    // after each tally.
    const Fm2ClipStatus before = *FM2_GetClipStatus(0);
    // The rows cover outputs, pairs and processors that do not exist (FM0, FM9, FMx, FM9&10,
    // PROC3), a pair name with a letter too many (FM1&2x), a kind of 7, and values with too few
    // fields, such as "0,4", which lacks the position.
    struct Case {
        const char* path;
        const char* value;
    } cases[] = {
        {"Frame Mem@Recall@Recall Thumbnail@FM0", "Mlogo"},
        {"Frame Mem@Recall@Recall Thumbnail@FM9", "Mlogo"},
        {"Frame Mem@Recall@Recall Thumbnail@FMx", "Mlogo"},
        {"Frame Mem@Clip@Out Time@FM1", "0,4"},
        {"Frame Mem@Clip@Out Time@FM9", "0,4,1"},
        {"Frame Mem@Clip@Start TC@FM1", "0"},
        {"Frame Mem@Clip@Start TC@FM1", "0,4"},
        {"Frame Mem@Clip@Start TC@FM1", "0,7,1"},
        {"Frame Mem@Clip@Stop TC@FM0", "0,4,1"},
        {"Frame Mem@Clip@Play@FM1", "0"},
        {"Frame Mem@Clip@Recall@FM1", "0,1"},
        {"Frame Mem@Clip@Pair@FM9&10", "true"},
        {"Frame Mem@Clip@Pair@FM1&2x", "true"},
        {"Frame Mem@Edit@Composite@Bkgd Black@PROC3", "true"},
        {"Frame Mem@Clip@Rec@PROC3", "0,0,2,0"},
        {"Frame Mem@Clip@Rec@PROC1", "0,0,2"},
        {"Frame Mem@Animation@Record@Record@PROC1", "0,1"},
    };
    for (const Case& c : cases) {
        tally(c.path, c.value);
        const Fm2ClipStatus& now = *FM2_GetClipStatus(0);
        // Comparing the whole struct covers each field of it, including one added later.
        EXPECT_EQ(memcmp(&now, &before, sizeof now), 0) << c.path << " " << c.value;
        EXPECT_STREQ(FM2_GetOutRecord(0)->state, "Clp") << c.path;
        EXPECT_EQ(FM2_IsFMPair(0), 0) << c.path;
    }
    // Checked once for the whole table: none of the rows may send a line or a local message.
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(fmMsgs().empty());

    // A 12-byte name without terminator is cut; a clip frame name the model does not know
    // leaves the name and gives no clip.
    outTally(2, "ABCDEFGHIJKL");
    EXPECT_STREQ(FM2_GetOutRecord(1)->name, "ABCDEFGHIJK");
    clipTally(2, "Mnone0001");
    EXPECT_STREQ(FM2_GetOutRecord(1)->name, "ABCDEFGHIJK");
    EXPECT_EQ(FM2_GetClipStatus(1)->clip, -1);
    // Without a clip the frame count is 1, not 0. FM2_GetOutInfo() gives null in this state and
    // the position setter refuses with -1.
    EXPECT_EQ(FM2_GetClipStatus(1)->frames, 1);
    EXPECT_EQ(FM2_GetOutInfo(1), nullptr);
    EXPECT_EQ(FM2_ClipCurrentSet(1, 0), -1);
}

TEST_F(Fm2Widget, RecordTalliesMarkTheSelectedPair)
{
    // The tally names a processor, not an output. With the pair FM1&2 selected, PROC2 is record 1
    // and PROC1 is record 0.
    tally("Frame Mem@Animation@Record@Record@PROC2", "0,1,0");
    EXPECT_STREQ(FM2_GetOutRecord(1)->state, "Rec");
    // A clip record tally has four fields, and the third decides: 2 marks the output as recording,
    // while 1 leaves the state as it is, "Blk" at the end of this test.
    tally("Frame Mem@Clip@Rec@PROC1", "0,0,2,0");
    EXPECT_STREQ(FM2_GetOutRecord(0)->state, "Rec");
    tally("Frame Mem@Clip@Rec@PROC1", "0,0,1,0");  // not recording: nothing
    outTally(1, "Black");
    tally("Frame Mem@Clip@Rec@PROC1", "0,0,1,0");
    EXPECT_STREQ(FM2_GetOutRecord(0)->state, "Blk");
}

TEST_F(Fm2Widget, ClipSetsCheckTheRangeAndSendThePairFlag)
{
    model_.clip("run", 10, 10);
    clipTally(1, "Mrun0001");
    clipTally(2, "Srun0001");
    // Only FM1 gets a stop. FM2 has none, so its start is limited by the clip alone, whose 10
    // frames allow 0 to 9.
    tally("Frame Mem@Clip@Stop TC@FM1", "0,4,5");
    take();
    // The setters send a put and leave the status to the tally. That is why row 1 accepts a stop
    // of 0 straight after a start of 9. FM1's stop of 5 came by tally, so a start of 6 is refused.
    struct Case {
        int (*set)(int, int);
        int row, frame, result;
        const char* line;
    } cases[] = {
        {FM2_ClipStartSet, 0, 3, 0, "put Frame Mem@Clip@Start TC@FM1#0,4,3"},
        {FM2_ClipStartSet, 0, 6, -1, nullptr},  // after the stop
        {FM2_ClipStartSet, 0, -1, -1, nullptr},
        {FM2_ClipStartSet, 1, 9, 0, "put Frame Mem@Clip@Start TC@FM2#0,4,9"},
        {FM2_ClipStartSet, 1, 10, -1, nullptr},
        {FM2_ClipStopSet, 1, 0, 0, "put Frame Mem@Clip@Stop TC@FM2#0,4,0"},
        {FM2_ClipCurrentSet, 0, 9, 0, "put Frame Mem@Clip@Out Time@FM1#0,4,9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.set(c.row, c.frame), c.result) << c.frame;
        auto lines = take();
        if (c.line) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.line);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
    // Once the start has arrived by tally it does count: with 4 in place, a stop of 3 is refused.
    tally("Frame Mem@Clip@Start TC@FM2", "0,4,4");
    EXPECT_EQ(FM2_ClipStopSet(1, 3), -1) << "a stop before the start";
    // Pair on: row 1 goes through the first output with the pair flag; a locked output reads
    // its position back.
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    tally("Frame Mem@Reposition/Lock@Lock@Lock@FM1", "true");
    take();
    // The path names FM1 although row 1 was asked for, and the leading 1 is the pair flag, which
    // was 0 in the table above. Only the current position is read back from a locked output, not
    // the start.
    EXPECT_EQ(FM2_ClipStartSet(1, 2), 0);
    EXPECT_EQ(FM2_ClipCurrentSet(1, 2), 0);
    const std::vector<std::string> want = {"put Frame Mem@Clip@Start TC@FM1#1,4,2",
                                           "put Frame Mem@Clip@Out Time@FM1#1,4,2",
                                           "read Frame Mem@Clip@Out Time@FM1", "read Frame Mem@Clip@Out Time@FM2"};
    EXPECT_EQ(take(), want);
    // A start tally with the pair flag sets the partner as well.
    tally("Frame Mem@Clip@Start TC@FM1", "1,4,7");
    EXPECT_EQ(FM2_GetClipStatus(1)->start, 7);
    // Kind 0 needs no position and takes the start away, on both outputs because of the pair flag.
    // A value of "0" or "0,4" is ignored instead, as the test of bad tallies shows.
    tally("Frame Mem@Clip@Start TC@FM1", "1,0");
    EXPECT_EQ(FM2_GetClipStatus(0)->start, -1);
    EXPECT_EQ(FM2_GetClipStatus(1)->start, -1);
}

TEST_F(Fm2Widget, OutInfoAndPlay)
{
    const int c = model_.clip("run", 9, 9);
    Clip_list[c].ancillary = 1;
    model_.still("logo", 0, true, true);
    clipTally(1, "Mrun0001");
    outTally(2, "Mlogo");
    tally("Frame Mem@Clip@Play@FM1", "0,1");
    const Fm2OutInfo* i = FM2_GetOutInfo(0);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->clip, 1);
    EXPECT_EQ(i->pair, 1);
    EXPECT_EQ(i->frames, 9);
    EXPECT_EQ(i->ancillary, 1);
    EXPECT_EQ(i->play, 1);
    EXPECT_EQ(FM2_IsPlay(), 1);
    i = FM2_GetOutInfo(1);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->clip, 0);
    EXPECT_EQ(i->pair, 1);
    EXPECT_EQ(i->start, -1);
    // Outputs run from 0 to 7, so 8 is the first index past the end.
    EXPECT_EQ(FM2_GetOutInfo(8), nullptr);
    EXPECT_EQ(FM2_GetOutInfo(2), nullptr) << "black";
    // The still's output gives back its own record, hence the comparison of pointers. An output
    // that shows a clip gives null.
    EXPECT_EQ(FM2_GetOutFilename(1), FM2_GetOutRecord(1));
    EXPECT_EQ(FM2_GetOutFilename(0), nullptr);
    tally("Frame Mem@Clip@Play@FM1", "0,0");
    EXPECT_EQ(FM2_IsPlay(), 0);
}

TEST_F(Fm2PairButton, ClipPairFollowsTheSelectedPairAndTheButtonToggles)
{
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    EXPECT_EQ(FM2_IsPair(), 0) << "with the pair button the still pair does not set it";
    tally("Frame Mem@Clip@Pair@FM3&4", "true");
    EXPECT_EQ(FM2_IsPair(), 0) << "another pair";
    EXPECT_EQ(msgsOf(LMSG_FMPAIRCHANGE).size(), 1u);
    take();
    tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM3&4");
    EXPECT_EQ(FM2_GetSelect(), 2);
    EXPECT_EQ(FM2_IsPair(), 1);
    auto lines = take();
    // The select reads, then the refresh reads without their Recall Thumbnail lines.
    ASSERT_GT(lines.size(), 9u);
    EXPECT_EQ(lines[8], "read Frame Mem@Clip@Recall@FM1");
    for (size_t k = 8; k < lines.size(); ++k)
        EXPECT_EQ(lines[k].find("Recall Thumbnail"), std::string::npos) << lines[k];
    touch(610, 96 + 73 + 10);
    // The button sends the opposite of the tallied state: FM3&4 is on, so it asks for false.
    EXPECT_EQ(take(), std::vector<std::string>{"put Frame Mem@Clip@Pair@FM3&4#false"});
    // Disabling the button clears the pair as a whole and the flag of FM3&4 too, not just the
    // button's reaction to touches.
    FM2_PairBtDisable(1);
    EXPECT_EQ(FM2_IsPair(), 0);
    EXPECT_EQ(FM2_IsFMPair(2), 0);
    touch(610, 96 + 73 + 10);
    EXPECT_TRUE(take().empty()) << "a disabled pair button";
}

TEST_F(Fm2Widget, TouchesOfTheOutputPane)
{
    // The select button of FM7&8 sends the select and reads; the selection waits for the tally.
    touch(484 + 40, 150 + 52 + 20);
    const std::vector<std::string> want = {"put Frame Mem@Recall@Recall Thumbnail@Select#FM7&8",
                                           "read Frame Mem@Clip@Recall@FM7", "read Frame Mem@Clip@Recall@FM8"};
    EXPECT_EQ(take(), want);
    EXPECT_EQ(FM2_GetSelect(), 0);
    touch(386 + 40, 150 + 20);  // the selected pair: pressed, nothing sent
    EXPECT_TRUE(take().empty());
    touch(110 + 132 + 5, 150 + 5);
    EXPECT_EQ(FM2_GetSelect(), 1);
    touch(110 + 5, 150 + 5);
    EXPECT_EQ(FM2_GetSelect(), 0);
    // One message for each real change, 0 to 1 and back to 0. The two button touches before gave
    // none.
    EXPECT_EQ(msgsOf(LMSG_FMSELCHANGE).size(), 2u);
    EXPECT_TRUE(take().empty()) << "the selected PROC is the menu program's own";
}

TEST_F(Fm2ClipPane, DualOnTheClipPlayPageAndTheTimecodeEntry)
{
    CreatePage(kPlayPage);
    take();
    touch(110 + 132 + 5, 80 + 5);  // PROC2 while PROC1 selected: dual on
    EXPECT_EQ(FM2_GetSelect(), 1);
    EXPECT_EQ(FM2_IsProcDual(0), 1);
    touch(110 + 132 + 5, 80 + 5);  // the selected one again: dual off, the other selected
    EXPECT_EQ(FM2_GetSelect(), 0);
    EXPECT_EQ(FM2_IsProcDual(0), 0);
    touch(110 + 5, 80 + 5);  // the selected one, dual off: nothing
    EXPECT_EQ(FM2_GetSelect(), 0);

    // The clip pane's current button of row 0 opens the timecode window; a relative entry
    // moves from the out time, and a move below frame 0 is refused.
    touch(426 + 91 + 5, 193 + 5);
    EXPECT_EQ(GetWindow(), 0) << "no clip on FM1";
    model_.clip("run", 100);
    clipTally(1, "Mrun0001");
    tally("Frame Mem@Clip@Out Time@FM1", "0,4,50");
    take();
    touch(426 + 91 + 5, 193 + 5);
    EXPECT_EQ(GetWindow(), WIN_NUMINPUT);
    // No entry was made, so the window is still open and has to be closed here.
    CloseWindow();
}

TEST_F(Fm2ClipPane, NegativeDurationInRedAndAOneFrameClipAtTheStart)
{
    CreatePage(kPlayPage);
    model_.clip("long", 100);
    model_.clip("one", 1);
    clipTally(1, "Mlong0001");
    clipTally(2, "Mone0001");
    tally("Frame Mem@Clip@Start TC@FM1", "0,4,50");
    // A tally may bring a stop that lies before the start, though FM2_ClipStopSet() would refuse
    // it. This is how the duration becomes negative.
    tally("Frame Mem@Clip@Stop TC@FM1", "0,4,10");
    tally("Frame Mem@Clip@Out Time@FM2", "0,4,7");
    EXPECT_EQ(FM2_GetClipStatus(1)->out_time, 0) << "held to the one frame";
    for (int i = 0; i < 3; ++i)
        tick();
    // Counts the pixels of exactly this colour in a rectangle. More than 0 proves that some red
    // text is there without fixing the shape of the digits, and 0 proves that there is none. The
    // second row lies 78 below the first.
    auto count = [](int x1, int y1, int x2, int y2, uint32_t c) {
        int n = 0;
        for (uint32_t p : wfix::screenRect(x1, y1, x2, y2))
            n += p == wfix::rgb(c);
        return n;
    };
    EXPECT_GT(count(367, 249, 440, 262, 0xFF0000), 0) << "the negative duration is red";
    EXPECT_EQ(count(349, 249, 366, 262, 0xFF0000), 0) << "\"Dur\" stays white";
    EXPECT_EQ(count(349, 249 + 78, 440, 262 + 78, 0xFF0000), 0) << "one frame: Dur 00:00:00 in white";
    // The one-frame clip's current marker lies at x 145 (and 146).
    EXPECT_EQ(wfix::screen(145, 240 + 78), wfix::rgb(0xFF0000));
    EXPECT_EQ(wfix::screen(146, 240 + 78), wfix::rgb(0xFF0000));
}

TEST_F(Fm2Widget, MeClipTransitionPagesHaveNoSelectButtons)
{
    CreatePage(kMePage);
    take();
    // Walks the four places where the other page has its select buttons. For c = 3 this is column
    // 1, row 1, the very point that selects FM7&8 there.
    for (int c = 0; c < 4; ++c)
        touch(386 + 98 * (c % 2) + 40, 150 + 52 * (c / 2) + 20);
    EXPECT_TRUE(take().empty());
}

namespace {
// Touches a key of the open window by its id and lets its pressed look run out.
void windowKey(Kw4Harness& h, int id)
{
    int x, y;
    Window_Origin(&x, &y);
    // The key table ends at the first id that is not positive. Key rectangles are relative to the
    // window, so its origin is added to the middle of the key.
    for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
        if (k->id == id) {
            SendMessage(MSG_DOWN, x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2, 0, 0);
            h.pass(20);
            return;
        }
    // A missing key fails the test. Passing over it would leave the entry incomplete and the later
    // checks hard to understand.
    ADD_FAILURE() << "no key " << id;
}
// Ids of the keys that end or alter an entry. Digits are written as 16 plus the digit, so 16 + 2
// followed by 16 + 0 enters 20.
constexpr int kEnter = 32, kTrim = 48, kMinus = 80;
}  // namespace

TEST_F(Fm2ClipPane, TimecodeEntryAbsoluteAndRelative)
{
    CreatePage(kPlayPage);
    model_.clip("run", 100);
    clipTally(1, "Mrun0001");
    tally("Frame Mem@Clip@Out Time@FM1", "0,4,50");
    h_.pass(2);
    take();
    // Enter takes the number as the position itself, so 20 is sent as 20. Trim moves from the out
    // time: 50 + 10 is 60, and with minus 50 - 10 is 40. From 5 the same move would end at -5, so
    // nothing is sent.
    struct Case {
        int out;
        std::vector<int> keys;
        const char* line;  // null: refused, nothing sent
    } cases[] = {
        {50, {16 + 2, 16 + 0, kEnter}, "put Frame Mem@Clip@Out Time@FM1#0,4,20"},
        {50, {16 + 1, 16 + 0, kMinus, kTrim}, "put Frame Mem@Clip@Out Time@FM1#0,4,40"},
        {50, {16 + 1, 16 + 0, kTrim}, "put Frame Mem@Clip@Out Time@FM1#0,4,60"},
        {5, {16 + 1, 16 + 0, kMinus, kTrim}, nullptr},
    };
    for (const Case& c : cases) {
        // Trim counts from the tallied out time, so each case sets its own. The lines are then
        // emptied, leaving only what the entry sends.
        tally("Frame Mem@Clip@Out Time@FM1", ("0,4," + std::to_string(c.out)).c_str());
        take();
        touch(426 + 91 + 20, 193 + 20);  // row 0, current
        ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
        for (int k : c.keys)
            windowKey(h_, k);
        // The window closes for a refused entry as well, so only the lines show the refusal.
        EXPECT_EQ(GetWindow(), 0);
        auto lines = take();
        if (c.line)
            EXPECT_EQ(lines, std::vector<std::string>{c.line});
        else
            EXPECT_TRUE(lines.empty()) << lines.size();
    }
}

TEST_F(Fm2Widget, SingleProcessorDualLinkHasOnlyTheFirstTwoPairs)
{
    const int line = SYS_RefSwrActiveLine;
    Device_Preset();
    DEV_Swr[0].function[26] = 0;
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    SYS_RefSwrActiveLine = 6;
    // The settings above have to add up to this mode. If they did not, the touches below would
    // send lines and the widget would seem to be at fault.
    ASSERT_EQ(isSingleProc_DualLink(), 1);
    take();
    touch(386 + 40, 150 + 52 + 20);  // FM5&6
    touch(484 + 40, 150 + 52 + 20);  // FM7&8
    EXPECT_TRUE(take().empty());
    // The counter-check: a touch on a button that exists does send, so the silence above comes
    // from the missing pairs and not from touches that went astray.
    touch(484 + 40, 150 + 20);  // FM3&4 is there
    EXPECT_FALSE(take().empty());
    SYS_RefSwrActiveLine = line;
    Device_Preset();
}
