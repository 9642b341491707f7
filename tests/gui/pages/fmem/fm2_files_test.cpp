// Frame Memory / File / Move, Delete and Rename: the selection by knobs, Select All and touch,
// the lines and pauses of a move and a delete, the frame-by-frame rename inside its sequence
// marks, the refusals, the remembered file after the rebuild, and the pause pane.
#include "gui/pages/fmem/fm2_clip_fixture.h"

using namespace clipfix;

namespace {

// Five columns and one card for each file, so the index is the place in the file list. Index 4
// gives x = 110 + 320 + 30 = 460, and index 5 starts the second row.
int cardX(int i) { return 110 + 80 * (i % 5) + 30; }
int cardY198(int i) { return 198 + 66 * (i / 5) + 20; }

}  // namespace

// The pause after a clip's line grows with its frames. Three frames give 31 for a move, ten a
// frame and one more, but 101 for a delete; the 1000-frame clip further down gives 10001.
TEST_F(ClipPages, DeleteAndMoveOfAThreeFrameClipWaitByItsFrames)
{
    Model::folders({"Default.", "Second"});
    model_.clip("C001", 3);  // its frames left out of the still list: two files
    model_.still("LOGO", 0, true, true);
    show(kDelete);
    ASSERT_EQ(list()->count, 2) << "clips first, then stills";
    EXPECT_EQ(currentName(), "C001");
    take();
    // The button only asks. Closing the box without an answer deletes nothing, and delete_core()
    // is then called directly to do the work behind the question.
    tap(640, 480);
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_BoxText(), "This operation will cause the data to be\ndeleted.\n\nContinue?");
    CloseWindow();
    turn(2, 2);  // both files
    take();
    delete_core(0);
    // The clip goes as one line whatever its frame count, while a still with both halves needs one
    // line for M and one for S, each with its own pause.
    EXPECT_EQ(starting(take(), ""),
              (std::vector<std::string>{"put Frame Mem@Clip@Delete#0,MC001", "KW4WAIT#101",
                                        "put Frame Mem@File@Delete Thumbnail@Single#MLOGO", "KW4WAIT#1",
                                        "put Frame Mem@File@Delete Thumbnail@Single#SLOGO", "KW4WAIT#1"}));

    show(kMove);
    tap(115 + 70 + 10, 320 + 10);  // the destination folder area: "Second"
    ASSERT_EQ(Fm2FileSel.Folder_id_to, 1);
    EXPECT_FALSE(disabled(54));
    take();
    // Nothing answered the delete lines, so C001 is still in the list and is the current file. The
    // last figure of the move line is the destination folder, 1.
    tap(640, 480);
    EXPECT_EQ(starting(take(), ""),
              (std::vector<std::string>{"put Frame Mem@Folder@Move Clip#0,MC001,1", "KW4WAIT#31"}));
}

// Source and destination both start at folder 0, where a move would change nothing, so the button
// stays off until another destination is touched.
TEST_F(ClipPages, MoveIsOffForOneFolderAndMovingEveryFileKeepsTheRememberedFile)
{
    Model::folders({"Default.", "Second"});
    model_.still("A", 0);
    model_.still("B", 0, true, true);
    model_.still("C", 1);
    show(kMove);
    EXPECT_TRUE(disabled(54)) << "both areas show the default folder";
    take();
    tap(640, 480);
    EXPECT_TRUE(starting(take(), "put Frame Mem@Folder").empty());
    tap(115 + 70 + 10, 320 + 10);
    ASSERT_FALSE(disabled(54));
    EXPECT_EQ(Fm2FileSel.Restore_name, std::string("A"));
    tap(640, 240);  // Select All
    ASSERT_EQ(Fm2FileSel.Select_all_onoff, 1);
    take();
    tap(640, 480);
    // C lies in folder 1 already and is not in the list, so it gets no line. A, with its main half
    // only, is sent with 0 in front, and both halves of B with 1.
    EXPECT_EQ(starting(take(), "put Frame Mem@Folder"),
              (std::vector<std::string>{"put Frame Mem@Folder@Move Still#0,MA,1", "put Frame Mem@Folder@Move Still#1,MB,1",
                                        "put Frame Mem@Folder@Move Still#1,SB,1"}));
    EXPECT_EQ(Fm2FileSel.Restore_name, std::string("A")) << "nothing before the first and after the last";
}

// Knob 1 holds the current file counted from 1, knob 2 the number of files selected from there on.
// List indexes count from 0, so knob value 3 is entry 2, "c".
TEST_F(ClipPages, SelectionByKnobsSelectAllAndTouch)
{
    for (const char* n : {"a", "b", "c", "d", "e", "f", "g"})
        model_.still(n);
    show(kDelete);
    EXPECT_EQ(knob(2)->max, 7);
    turn(1, 3);
    EXPECT_EQ(currentName(), "c");
    turn(2, 3);
    int selected = 0;
    for (int i = 0; i < list()->count; ++i)
        selected += list()->entries[i]->selected;
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(list()->entries[2]->selected + list()->entries[3]->selected + list()->entries[4]->selected, 3);
    EXPECT_EQ(Fm2FileSel.Select_all_onoff, 0);
    // More than there is from the current one: the run moves back to fit.
    turn(2, 7);
    EXPECT_EQ(list()->current, 0);
    EXPECT_EQ(Fm2FileSel.Select_all_onoff, 1) << "every file selected through the knob";
    tap(640, 300);  // Select All off: the first alone
    EXPECT_EQ(Fm2FileSel.Select_all_onoff, 0);
    EXPECT_EQ(Fm2FileSel.Nb_num_val, 1);
    selected = 0;
    for (int i = 0; i < list()->count; ++i)
        selected += list()->entries[i]->selected;
    EXPECT_EQ(selected, 1);
    tap(cardX(4), cardY198(4));
    EXPECT_EQ(currentName(), "e");
    EXPECT_EQ(knob(1)->value, 5);
}

// Both knobs keep a maximum of 1 even with no file, so they never get an empty range. Select All
// stays off below two files, as it would not differ from the single selection.
TEST_F(ClipPages, SelectAllWithOneFileAndAnEmptyFolderDoNothing)
{
    show(kDelete);
    EXPECT_EQ(list()->count, 0);
    EXPECT_EQ(knob(1)->max, 1);
    EXPECT_EQ(knob(2)->max, 1);
    tap(640, 300);
    EXPECT_EQ(Fm2FileSel.Select_all_onoff, 0);
    take();
    tap(640, 480);
    // With nothing selected the delete button does not even ask.
    EXPECT_EQ(GetWindow(), 0);
    model_.still("one");
    show(kDelete);
    tap(640, 300);
    EXPECT_EQ(Fm2FileSel.Select_all_onoff, 0);
}

// A clip is renamed by one line for each frame, the main frames first and then the other half. The
// numbers start again at 0000, so C0010001 becomes NEW0000.
TEST_F(ClipPages, RenameOfAClipRenamesEveryFrameInsideTheSequenceMarks)
{
    clip("C001", 2, 2);
    clip("C002", 1);
    show(kRename);
    ASSERT_EQ(currentName(), "C001");
    tap(640, 480);
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    EXPECT_STREQ(Window_Input(), "C001");
    CloseWindow();
    take();
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Frame Mem@File@Rename@Rename", 0, 0, 0);
    CloseWindow();
    // The keyboard's OK.
    struct Case {
        const char* typed;
        std::vector<std::string> lines;
        const char* message;
    };
    // The lines are taken but not answered, so C001 keeps its name and each case starts from the
    // same list. Refusals must send no line at all, not even the opening sequence mark.
    const Case cases[] = {
        {"NEW", {"put Frame Mem@Clip@Rename Sequence#1", "put Frame Mem@File@Rename Thumbnail@Single#MC0010001,MNEW0000",
                 "KW4WAIT#1", "put Frame Mem@File@Rename Thumbnail@Single#MC0010002,MNEW0001", "KW4WAIT#1",
                 "put Frame Mem@File@Rename Thumbnail@Single#SC0010001,SNEW0000", "KW4WAIT#1",
                 "put Frame Mem@File@Rename Thumbnail@Single#SC0010002,SNEW0001", "KW4WAIT#1",
                 "put Frame Mem@Clip@Rename Sequence#0"},
         nullptr},
        {"c001", {}, nullptr},  // its own name in another case
        {"\x01", {}, "Please input a name."},
        {"C002", {}, "This name is already existing in\n\"Default.\" folder.\nPlease enter other name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        take();
        rename_core(c.typed);
        EXPECT_EQ(starting(take(), ""), c.lines);
        if (c.message) {
            ASSERT_EQ(GetWindow(), WIN_MBOX);
            EXPECT_STREQ(Window_BoxText(), c.message);
        } else {
            EXPECT_NE(GetWindow(), WIN_MBOX);
        }
        CloseWindow();
    }
    // A clip on the air is not renamed.
    showClip(1, "M", "C001", 1);
    tally("Frame Mem@Clip@Play@FM1", "0,1");
    h_.pass(2);
    take();
    rename_core("NEW");
    EXPECT_TRUE(take().empty());
    EXPECT_STREQ(Window_BoxText(), "Files currently used for playback cannot be\nrenamed.");
    CloseWindow();
}

// A clip already has the name C001, yet the still may take it. Its two halves go out without
// sequence marks and without pauses.
TEST_F(ClipPages, RenameOfAStillComparesWithStillsOnly)
{
    clip("C001", 2);
    model_.still("LOGO", 0, true, true);
    show(kRename);
    const int i = indexOf("LOGO");
    // A missing file would give index -1 and a touch beside the grid, so the test stops here
    // instead.
    ASSERT_GE(i, 0);
    tap(cardX(i), cardY198(i));
    ASSERT_EQ(currentName(), "LOGO");
    take();
    rename_core("C001");
    EXPECT_EQ(starting(take(), ""),
              (std::vector<std::string>{"put Frame Mem@File@Rename Thumbnail@Single#MLOGO,MC001",
                                        "put Frame Mem@File@Rename Thumbnail@Single#SLOGO,SC001"}));
}

// The remembered name decides, not the position: "b" moves from entry 1 to entry 0 and must stay
// current.
TEST_F(ClipPages, TheRebuildSelectsTheRememberedFileOrTheFirst)
{
    model_.still("a");
    model_.still("b");
    model_.still("c");
    show(kDelete);
    tap(cardX(1), cardY198(1));
    ASSERT_EQ(currentName(), "b");
    // "a" goes: the list is rebuilt on the next tick and "b" is current again.
    memmove(&Still_list[0], &Still_list[1], 2 * sizeof(FmStill));
    --Still_num;
    // The message only announces the change; the pass after it does the rebuild.
    SendMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
    h_.pass(1);
    EXPECT_EQ(list()->count, 2);
    EXPECT_EQ(currentName(), "b");
    // "b" goes too: the first file.
    memmove(&Still_list[0], &Still_list[1], 1 * sizeof(FmStill));
    --Still_num;
    SendMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
    h_.pass(1);
    EXPECT_EQ(currentName(), "c");
}

// The pane has to be up while the lines wait and must go by itself once the queue is empty. The
// same clip cut to three frames then shows that a short pause opens none.
TEST_F(ClipPages, ALongDeleteShowsThePausePaneBeforeItsLinesAndClosesItAfter)
{
    clip("C001", 1000);
    show(kDelete);
    take();
    delete_core(0);
    const std::vector<std::string> lines = take();
    EXPECT_EQ(starting(lines, "KW4WAIT#"), std::vector<std::string>{"KW4WAIT#10001"}) << "a 10 s pause";
    const int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0) << "the pane is up with the lines queued";
    int kind = 0;
    const char *title = nullptr, *text = nullptr;
    ASSERT_TRUE(Pane_Describe(pane, &kind, &title, &text, nullptr));
    EXPECT_STREQ(title, "Frame Memory Delete");
    // The queue is empty (taken): the next tick closes it.
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // A short one shows none.
    Fm2Files_Reset();
    Clip_list[0].main_num = 3;
    show(kDelete);
    delete_core(0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

// "logo" is found inside "catlogo" in folder 1, so the page has to change folder as well as file.
TEST_F(ClipPages, FindSelectsTheHitAloneAcrossFolders)
{
    Model::folders({"Default.", "Logos"});
    model_.still("alpha", 0);
    model_.still("beta", 0);
    model_.still("catlogo", 1);
    show(kDelete);
    // Two files are selected beforehand, so that the count of 1 below proves the search replaced
    // the selection.
    turn(2, 2);
    strcpy(GL_FM_Find_Str, "logo");
    SendMessage(LMSG_PANEBTNSEL, PANE_BTN_FIND_NEXT, 0, 0, 0);
    EXPECT_EQ(Fm2Page.Folder_id, 1);
    EXPECT_EQ(currentName(), "catlogo");
    EXPECT_EQ(Fm2FileSel.Nb_num_val, 1);
    EXPECT_EQ(GL_FM_Find_Window, 1);
    h_.pass(1);
    EXPECT_TRUE(Pane_Exist(GL_FM_Find_PaneID)) << "the find pane comes back";
}
