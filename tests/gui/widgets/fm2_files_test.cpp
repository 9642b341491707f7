// Frame-memory widget with folders: file lists and thumbnail file areas, the wheel, folder
// areas, the find across folders, the field select and the default still name.
#include <fstream>
#include <sstream>

#include "util/syspath.h"
#include "gui/widgets/fm2_fixture.h"
#include "util/log.h"

using namespace fm2fix;

namespace {

// Tests fill a hand-made model with stills, clips and folders, then let area() build a shown card
// list from it. They drive that list through widget calls, touches, ticks and local messages, and
// read the outcome from the list's entries, the scroll bar and the recorded messages. The model
// has to be filled before area() is called, because the list is set up from the folder at that
// moment. Areas still open at the end are destroyed by the base fixture's TearDown, ahead of the
// model.
class Fm2Files : public Fm2Test {
protected:
    // An area with the recall pages' layout over a new list of the folder's stills.
    FmFileArea* area(int folder = 0, int type = 1)
    {
        // Null comes back once two areas exist, so a test that needs several in turn destroys the
        // earlier ones first.
        FmFileArea* a = FM2_CreateFileArea();
        if (!a)
            return nullptr;
        // The cards are smaller than the pitch, which leaves gaps of 12 pixels across and 10 down
        // that belong to no card. Cell 7 (row 1, column 2) starts at 110 + 2 * 80 = 270, 327 + 66
        // = 393. The touch and wheel tests compute their coordinates from these numbers, so a
        // change here has to be carried over to them.
        a->card_w = 68, a->card_h = 56, a->pitch_x = 80, a->pitch_y = 66;
        a->pic_w = 56, a->pic_h = 32, a->pic_x = 5, a->pic_y = 3;
        a->name_x = 5, a->name_y = 40, a->pair_x = 6, a->pair_y = 4, a->frame = 2;
        a->sb = 1, a->sb_x = 545, a->sb_y = 327, a->sb_h = 190;
        a->columns = 5, a->rows = 3, a->left = 110, a->top = 327;
        // Type 0 lists the folder's clips, 1 its stills and 2 both, with the clips in front.
        FM2_InitFileListFolder(a->list, type, 0, folder);
        FM2_DispFileArea(a);
        return a;
    }
    // The model expects stills in name order; the two-digit number keeps that order up to 100
    // stills. Each one uses up a main register.
    void stills(int n, int folder = 0)
    {
        for (int i = 0; i < n; ++i) {
            char name[12];
            snprintf(name, sizeof name, "s%02d", i);
            model_.still(name, folder);
        }
    }
    // Entry ids are indexes into the model's clip or still list, so they show which items a filter
    // kept, whatever their position in the list.
    static std::vector<int> ids(const FmFileList* l)
    {
        std::vector<int> out;
        for (int i = 0; i < l->count; ++i)
            out.push_back(l->entries[i]->id);
        return out;
    }
};


}  // namespace

// 16 stills in 5 columns make 4 rows, of which 3 are visible, so 0 and 5 are the possible top
// indexes.
TEST_F(Fm2Files, TopIndexStaysInRangeAndTheScrollBarFollows)
{
    stills(16);
    FmFileArea* a = area();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->cells, 15);
    struct Case {
        void (*move)(FmFileArea*, int);
        int arg, top;
    } cases[] = {
        {FM2_MoveFileArea, 15, 5},     {FM2_MoveFileArea, 7, 5},      {FM2_MoveFileArea, 3, 0},
        {FM2_MoveFileAreaLast, 12, 0}, {FM2_MoveFileAreaLast, 17, 5}, {FM2_MoveFileAreaPage, 1, 0},
        {FM2_MoveFileAreaPage, 9, 5},  {FM2_MoveFileAreaPage, -3, 0},
    };
    // The index given is rounded to its row and then limited: 15 lies in row 3, but the last
    // allowed top row is 1, hence 5. The "Last" variant puts the row at the bottom instead: 12 is
    // in row 2, so row 0 is on top; 17 is in row 3, so row 1 is.
    for (const Case& c : cases) {
        c.move(a, c.arg);
        EXPECT_EQ(a->top_index, c.top) << c.arg;
        EXPECT_LE(a->top_index, 5);
        EXPECT_EQ(a->top_index % 5, 0);
        // The bar counts rows, not entries: top index 5 is position 1.
        const ScrollBarRecord sb = SB_GetInfo(1);
        EXPECT_EQ(sb.position, a->top_index / 5);
        EXPECT_EQ(sb.visible, 3);
        EXPECT_EQ(sb.total, 4);
    }
    // The scroll bar's arrows and track move by rows, within the range.
    SendMessage(LMSG_SBSEL, 2, 1, 1, 0);
    EXPECT_EQ(a->top_index, 5);
    SendMessage(LMSG_SBSEL, 1, 1, -1, 0);
    EXPECT_EQ(a->top_index, 0);
    // Row 2 would mean top index 10; the limit holds it at 5.
    SendMessage(LMSG_SBSEL, 0, 1, 2, 0);
    EXPECT_EQ(a->top_index, 5);
    SendMessage(LMSG_SBSEL, 2, 0, 1, 0);  // another bar's
    EXPECT_EQ(a->top_index, 5);
    // A third area is refused; an unregistered one is not shown.
    EXPECT_NE(FM2_CreateFileArea(), nullptr);
    EXPECT_EQ(FM2_CreateFileArea(), nullptr);
    FmFileArea stray{};
    EXPECT_EQ(FM2_DispFileArea(&stray), -1);
}

TEST_F(Fm2Files, EmptyAndHugeListsKeepTheInvariants)
{
    FmFileArea* a = area();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->list->count, 0);
    EXPECT_EQ(SB_GetInfo(1).total, 1) << "an empty list shows one row";
    FM2_MoveFileArea(a, 40);
    EXPECT_EQ(a->top_index, 0);
    EXPECT_EQ(FM2_GetFileListSelectedRegName(a->list), nullptr);
    FM2_SetFileListSelectAll(a->list, 1, 1);
    EXPECT_EQ(a->list->current, -1);
    FM2_ChangeFileListPairMode(a->list, 1);
    EXPECT_EQ(a->list->count, 0);
    for (int i = 0; i < 3; ++i)
        tick();
    // The area goes before the model is reset, since its entries refer to stills by id.
    FM2_DestoryFileAreaALL();

    // 16384 registers, one still each: the last screenful is the last row's.
    model_.reset(16384);
    for (int i = 0; i < 16384; ++i) {
        char n[12];
        snprintf(n, sizeof n, "x%05d", i);
        model_.still(n);
    }
    a = area();
    ASSERT_EQ(a->list->count, 16384);
    FM2_MoveFileArea(a, 16383);
    // 16383 / 5 is row 3276, which holds the last four stills. With three rows visible the top row
    // is 3274, so the top index is 16370.
    EXPECT_EQ(a->top_index, (16383 / 5 - 2) * 5);
    FM2_ChangeFileListPairMode(a->list, 1);
    EXPECT_EQ(a->list->count, 0) << "no pairs";
    FM2_ChangeFileListPairMode(a->list, 0);
    EXPECT_EQ(a->list->count, 16384);
}

TEST_F(Fm2Files, SelectPullAndPairMode)
{
    stills(10);
    FmFileArea* a = area();
    // Three entries from 8 would run past the last index 9, so the run is moved back to start at
    // 7, and its first entry becomes current.
    FM2_SetFileListSelectPul(a->list, 8, 3);
    std::vector<int> sel;
    for (int i = 0; i < a->list->count; ++i)
        if (a->list->entries[i]->selected)
            sel.push_back(i);
    EXPECT_EQ(sel, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(a->list->current, 7);
    FM2_DestoryFileAreaALL();

    model_.reset(64);
    // c1 lacks a sub side, so pair mode drops it; a and b are stills and do not appear in a clip
    // list at all.
    model_.clip("c0", 2, 2);
    model_.clip("c1", 2, 0);
    model_.clip("c2", 2, 2);
    model_.still("a");
    model_.still("b");
    a = area(0, 0);
    FM2_SetFileListSelectPul(a->list, 0, 3);
    EXPECT_EQ(a->list->current, 0);
    FM2_ChangeFileListPairMode(a->list, 1);
    EXPECT_EQ(ids(a->list), (std::vector<int>{0, 2}));
    FM2_ChangeFileListPairMode(a->list, 0);
    EXPECT_EQ(ids(a->list), (std::vector<int>{0, 1, 2}));
    // Changing the pair mode drops the selection of the three clips made above as well as the
    // current entry.
    for (int i = 0; i < a->list->count; ++i)
        EXPECT_EQ(a->list->entries[i]->selected, 0);
    EXPECT_EQ(a->list->current, -1);

    // A list made without an area has to be destroyed by its creator.
    FmFileList* two = FM2_CreateFileList();
    FM2_InitFileListFolder(two, 1, 0, 0);
    ASSERT_EQ(two->count, 2);
    FM2_SetFileListSelectPul(two, 0, 3);
    EXPECT_EQ(two->current, -1) << "fewer entries than asked: nothing changes";
    FM2_DestoryFileList(two);
    FM2_DestoryFileList(nullptr);
}

TEST_F(Fm2Files, ClipFramesAndNamesOfTheShownSide)
{
    model_.clip("run", 40, 40);
    model_.clip("solo", 0, 6);
    FmFileArea* a = area(0, 0);
    ASSERT_EQ(a->list->count, 2);
    EXPECT_STREQ(FM2_GetFileListName2(a->list, 0), "run");
    EXPECT_STREQ(FM2_GetFileListName2(a->list, 1), "solo (S)") << "no main side";
    // Turns entry 0 to its sub side; the name then carries the "(S)" that solo has from the start.
    FM2_ChangeFileListPair(a->list, 0);
    EXPECT_STREQ(FM2_GetFileListName2(a->list, 0), "run (S)");
    const char *m = nullptr, *s = nullptr;
    // Both sides are reported whichever is shown, each by its first frame's register; a side
    // without frames gives null.
    FM2_GetFileListRegName(a->list, 0, &m, &s);
    EXPECT_STREQ(m, "Mrun0001");
    EXPECT_STREQ(s, "Srun0001");
    FM2_GetFileListRegName(a->list, 1, &m, &s);
    EXPECT_EQ(m, nullptr);
    EXPECT_STREQ(s, "Ssolo0001");
    // With no main side to name, the selected clip answers with its sub register even here.
    FM2_SetFileListSelect2(a->list, 1, 1, 1);
    EXPECT_STREQ(FM2_GetFileListSelectedRegNameMain(a->list), "Ssolo0001");

    // The setting is global, so it is put back below; the checks between are EXPECTs, which do not
    // leave the test early.
    const int line = SYS_RefSwrActiveLine;
    SYS_RefSwrActiveLine = 3;  // clip skip
    // With the skip on, a step covers two frames: step 10 is frame index 20, and the 40 frames
    // count as 20. Side 1 is moved because entry 0 was turned to its sub side above.
    FM2_MoveFileListFrame(a->list, 0, 10);
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(0, 1), 20);
    EXPECT_EQ(FM2_GetFileListFrameNo(a->list, 0), 10);
    EXPECT_EQ(FM2_GetFileListFrameNum(a->list, 0), 20);
    SYS_RefSwrActiveLine = line;
    // An index outside the list reads as a single frame at position 0.
    EXPECT_EQ(FM2_GetFileListFrameNum(a->list, 5), 1);
    EXPECT_EQ(FM2_GetFileListFrameNo(a->list, -1), 0);
}

TEST_F(Fm2Files, WheelTurnsBecomeArrowTouches)
{
    stills(20);
    area();
    // Button 5 turns into a touch at the bar's lower end, y = 327 + 190 - 1 = 516, and button 4
    // into one at its upper end, 327. The cases probe the edges: x 590 and y 516 still count, x
    // 591, y 326 and y 517 do not, and a point outside keeps its coordinates.
    struct Case {
        int x, y, button, moved, ox, oy;
    } cases[] = {
        {300, 400, 5, 1, 545, 516}, {300, 400, 4, 1, 545, 327}, {590, 516, 5, 1, 545, 516},
        {591, 400, 5, 0, 591, 400}, {300, 326, 5, 0, 300, 326}, {100, 400, 4, 0, 100, 400},
        {300, 517, 5, 0, 300, 517},
    };
    for (const Case& c : cases) {
        int16_t x = (int16_t)c.x, y = (int16_t)c.y;
        EXPECT_EQ(FM2_ConvPosForWheel(&x, &y, c.button), c.moved) << c.x << "," << c.y;
        EXPECT_EQ(x, c.ox);
        EXPECT_EQ(y, c.oy);
    }
}

TEST_F(Fm2Files, TouchedCardIsPressedFor150msAndPostsItsIndex)
{
    stills(8);
    FmFileArea* a = area();
    FM2_MoveFileArea(a, 0);
    // With the top index at 0 the cell number equals the entry index: row 1, column 2 is 5 + 2 =
    // 7.
    touch(110 + 80 * 2 + 10, 327 + 66 + 10);  // cell 7
    auto sel = msgsOf(LMSG_FMREGSEL);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].a, (long)a);
    EXPECT_EQ(sel[0].b, 7);
    FmFileEntry* e = a->list->entries[7];
    EXPECT_EQ(e->pressed, 150);
    tick(100);
    EXPECT_EQ(e->pressed, 50);
    // 60 ms are taken from the remaining 50; the countdown stops at 0 and does not go negative.
    tick(60);
    EXPECT_EQ(e->pressed, 0);
    fmMsgs().clear();
    touch(110 + 80 * 4 + 10, 327 + 66 + 10);  // cell 9: no entry
    // Offset 70 lies past the 68 pixel card but before the next one at 80.
    touch(110 + 70, 327 + 10);                 // between the cards
    EXPECT_TRUE(msgsOf(LMSG_FMREGSEL).empty());
}

TEST_F(Fm2Files, SelectionFollowsTheOutputsPicture)
{
    model_.still("a");
    model_.still("logo", 0, true, true);
    model_.still("z");
    FmFileArea* a = area();
    // The output reports a register name; the sub register "Slogo" leads to the still that owns
    // it, entry 1.
    outTally(1, "Slogo");
    FM2_SetFileAreaProc(a);
    EXPECT_EQ(a->list->entries[1]->selected, 1);
    EXPECT_EQ(a->list->entries[0]->selected, 0);
    EXPECT_EQ(a->list->current, -1) << "current unchanged";
    EXPECT_EQ(FM2_MoveFileAreaName(a, "z", 0, -1), 2);
    EXPECT_EQ(a->list->current, 2);
    EXPECT_EQ(FM2_MoveFileAreaName(a, "z", 1, -1), -1) << "another kind";
    // Unlike FM2_SetFileAreaProc, which marks the output's entry as selected, this one also makes
    // it current.
    FM2_MoveFileAreaProc(a);
    EXPECT_EQ(a->list->current, 1);
    outTally(1, "Black");
    FM2_SetFileAreaProc(a);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a->list->entries[i]->selected, 0);
}

TEST_F(Fm2Files, FolderAreasFlipWithMoreAndPostTheChosenSlot)
{
    const char* names[12] = {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11"};
    for (int i = 0; i < 12; ++i) {
        strcpy(Folder_list[i].name, names[i]);
        Folder_list[i].id = i;
        Folder_list[i].free = 0;
    }
    Folder_num = 12;
    FmFolderArea* f = FM2_CreateFolderArea(80, 9);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->selected, 9);
    // Folders are shown seven at a time, so slot 9 is on the second page, which starts at 7.
    EXPECT_EQ(f->first, 7);
    tick();
    touch(620 + 5, 80 + 5);  // More
    tick(100);
    EXPECT_EQ(f->first, 7) << "the flip waits for the pressed look";
    // 100 + 60 ms exceed the pressed time. Twelve folders fill two pages, so More on the second
    // goes back to the first.
    tick(60);
    EXPECT_EQ(f->first, 0);
    touch(115 + 70 * 3 + 5, 80 + 5);
    auto msgs = msgsOf(LMSG_FMFOLDERCHANGE);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].a, (long)f);
    EXPECT_EQ(msgs[0].b, 3);
    touch(115 + 70 * 3 + 5, 80 + 5);  // already selected
    // Buttons are 60 wide at a pitch of 70, so offset 63 hits none.
    touch(115 + 60 + 3, 80 + 5);      // between buttons
    EXPECT_EQ(msgsOf(LMSG_FMFOLDERCHANGE).size(), 1u);
    EXPECT_EQ(FM2_SetFolderAreaAmber(f, 4), 4);
    EXPECT_NE(FM2_CreateFolderArea(80, 0), nullptr);
    EXPECT_EQ(FM2_CreateFolderArea(80, 0), nullptr) << "two exist";

    // With seven folders or fewer More does nothing; empty buttons take no touch.
    FM2_DestoryFolderAreaALL();
    Folder_num = 3;
    f = FM2_CreateFolderArea(80, 0);
    touch(620 + 5, 80 + 5);
    tick(200);
    EXPECT_EQ(f->first, 0);
    touch(115 + 70 * 5 + 5, 80 + 5);
    // The recorder was not cleared, so the one message is still the earlier choice of slot 3.
    EXPECT_EQ(msgsOf(LMSG_FMFOLDERCHANGE).size(), 1u);
}

TEST_F(Fm2Files, FindLooksExactlyThenInPartAcrossTheFoldersInTurn)
{
    Model::folders({"A", "B", "C", "D"});
    model_.still("cat0x", 0);
    model_.still("cat", 1);
    model_.still("dog", 2);
    model_.still("cat3x", 3);
    // From slot 2 the folders follow as 3, 0, 1 (then 2 itself): names equal to the text first,
    // although 3 and 0 hold names that contain it.
    FmFileArea* a = area(2);
    ASSERT_EQ(a->list->count, 1);
    // The result is the slot of the folder with the hit, here 1, and the area's list now shows
    // that folder. Case is ignored.
    EXPECT_EQ(FM2_FildFileList(a, 0, 1, 2, 0, "CAT", 1, 1), 1);
    EXPECT_STREQ(FM2_GetFileListName(a->list, a->list->current), "cat");
    // The parts: forward 3 comes before 0, backward 0 before 3.
    struct Case {
        int forward, exact, want;
        const char* name;
    } cases[] = {{1, 1, 3, "cat3x"}, {1, 0, 3, "cat3x"}, {0, 0, 0, "cat0x"}};
    // No name equals "x", so the exact search falls back to parts and agrees with the plain one.
    // Backward from 2 comes 1, which has no "x", then 0. A fresh area is needed for each case,
    // because a hit changes the folder shown.
    for (const Case& c : cases) {
        FM2_DestoryFileAreaALL();
        a = area(2);
        EXPECT_EQ(FM2_FildFileList(a, c.forward ? 0 : a->list->count - 1, 1, 2, 0, "x", c.forward, c.exact), c.want);
        EXPECT_STREQ(FM2_GetFileListName(a->list, a->list->current), c.name);
    }
    // The current list comes first: a hit there keeps the list.
    FM2_DestoryFileAreaALL();
    a = area(3);
    FmFileList* before = a->list;
    EXPECT_EQ(FM2_FildFileList(a, 0, 1, 3, 0, "cat", 1, 0), 3);
    EXPECT_EQ(a->list, before);
    // The only hit is the current entry: -1, the list stays.
    EXPECT_EQ(FM2_FildFileList(a, 0, 1, 3, 0, "cat3", 1, 0), -1);
    EXPECT_EQ(a->list, before);
    EXPECT_EQ(FM2_FildFileList(a, 0, 1, 3, 0, "", 1, 1), -1) << "an empty text";
    EXPECT_EQ(FM2_FildFileList(a, 0, 1, 99, 0, "cat", 1, 1), -1) << "a folder without a slot";
    EXPECT_EQ(FM2_FildFileList(a, 0, 1, 3, 0, "bird", 1, 1), -1);
    EXPECT_EQ(a->list, before);
}

TEST_F(Fm2Files, FieldSelectHasTwoCellsAStillAndLeavesOutTheExtendedArea)
{
    model_.still("a", 0, true, true);
    model_.still("b", 0, true, false);
    model_.still("c", 0, true, true, true);
    FmFileList* l = FM2_CreateFileList();
    FM2_FieldInitFileList(l);
    // a and b give a main and a sub cell each, in that order, even where the sub register is
    // absent; c is in the extended area and adds none.
    ASSERT_EQ(l->count, 4);
    EXPECT_EQ(l->entries[1]->sub, 1);
    EXPECT_EQ(FMCtrl_GetStillRegId(l->entries[3]->id, l->entries[3]->sub), -1) << "b has no sub register";
    FM2_DestoryFileList(l);
}

TEST_F(Fm2Files, DefaultStillNameCountsOnAndIsBounded)
{
    // Names are limited to 8 characters: a longer number replaces the end of the base, so abcdefgh
    // becomes abcdefg1 and, after 9, abcdef10. A number counts as taken when either an M or an S
    // register has it.
    struct Case {
        const char* base;
        std::vector<const char*> stored;
        const char* want;
    } cases[] = {
        {"image000", {}, "image001"},
        {"image000", {"Mimage001"}, "image002"},
        {"abcdefgh", {}, "abcdefg1"},
        {"abcdefgh",
         {"Mabcdefg1", "Sabcdefg2", "Mabcdefg3", "Mabcdefg4", "Mabcdefg5", "Mabcdefg6", "Mabcdefg7", "Mabcdefg8",
          "Mabcdefg9"},
         "abcdef10"},
        {"shot99", {}, "shot100"},
        {"take12", {"Mtake13"}, "take14"},
    };
    for (const Case& c : cases) {
        model_.reset(16);
        for (const char* r : c.stored)
            model_.reg(r, 0);
        strcpy(DefaultFname, c.base);
        EXPECT_STREQ(FM2_GetDefaultFname(), c.want) << c.base;
    }
    // Every name the bound allows is taken (the area is full): the base, logged.
    Log_SetLevel(0);
    // Three registers, all holding shot1 to shot3, leave no candidate to try.
    model_.reset(3);
    for (const char* r : {"Mshot1", "Mshot2", "Sshot3"})
        model_.reg(r, 0);
    strcpy(DefaultFname, "shot0");
    EXPECT_STREQ(FM2_GetDefaultFname(), "shot0");
    if (Log_GetFileName()[0]) {
        EXPECT_NE(logText().find("No free default still name after shot0"), std::string::npos);
    }
    Log_SetLevel(5);
    // With no registers at all nothing can be taken, so the first number is free.
    model_.reset(0);
    strcpy(DefaultFname, "shot0");
    EXPECT_STREQ(FM2_GetDefaultFname(), "shot1");

    // The freeze-enable tally takes the base from the selected output.
    model_.reset(16);
    outTally(1, "Mtake12");
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    EXPECT_STREQ(DefaultFname, "take12");
    EXPECT_STREQ(FM2_GetDefaultFname(), "take13");
    // "Black" is no stored picture's name, so the base returns to image000.
    outTally(1, "Black");
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    EXPECT_STREQ(DefaultFname, "image000");
}

TEST_F(Fm2Files, PlayingEntriesAndRedrawsOnModelChanges)
{
    model_.clip("run", 4);
    // This still has its own register but the same name, Mrun0002, as the clip's second frame; the
    // match below is therefore by name, not by register id.
    model_.still("run0002");  // a frame of the clip as a still
    model_.still("other");
    FmFileArea* a = area(0, 2);
    ASSERT_EQ(a->list->count, 3);
    // The output shows a frame of the clip, yet nothing counts as playing until the play tally for
    // the same output arrives.
    clipTally(3, "Mrun0001");
    EXPECT_EQ(FM2_IsFileListPlay(a->list, 0), 0);
    tally("Frame Mem@Clip@Play@FM3", "0,1");
    EXPECT_EQ(FM2_IsFileListPlay(a->list, 0), 1);
    EXPECT_EQ(FM2_IsFileListPlay(a->list, 1), 1) << "a still that is a frame of the playing clip";
    EXPECT_EQ(FM2_IsFileListPlay(a->list, 2), 0);
    // A thumbnail change marks only the cards that show that register.
    tick();
    const int reg = FMCtrl_GetStillRegId(a->list->entries[2]->id, 0);
    SendMessage(LMSG_FMCTRLCHANGE, reg, 1, 0, 0);
    EXPECT_EQ(a->list->entries[2]->redraw, 1);
    EXPECT_EQ(a->list->entries[1]->redraw, 0);
    // With 2 as the second value the first is a clip index, not a register id.
    SendMessage(LMSG_FMCTRLCHANGE, 0, 2, 0, 0);  // the clip's ancillary flag
    EXPECT_EQ(a->list->entries[0]->redraw, 1);
}
