// Frame Memory / Folder: the list with its counts, New limited to twelve folders, the name rules
// (file-name cleaning, reserved names, the same name in any case), the button rule of the
// default folder, the selection knobs and the delete of a user folder and of the default one.
#include "gui/pages/fmem/fm2_clip_fixture.h"

using namespace clipfix;

namespace {

// An open window takes precedence over a pane, and a pane without text yields an empty string. An
// expected "" in the cases below therefore means that no message was shown.
std::string boxOrPaneText()
{
    if (GetWindow())
        return Window_BoxText();
    int kind = 0;
    const char *title = nullptr, *text = nullptr;
    if (Pane_GetActiveID() && Pane_Describe(Pane_GetActiveID(), &kind, &title, &text, nullptr))
        return text ? text : "";
    return "";
}

// Quits panes until no id is active, because one pane may lie behind another. A box left open
// would be read as the next case's message.
void closeBoxes()
{
    CloseWindow();
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
}

}  // namespace

TEST(FolderNames, CleaningReservedNamesAndTheSameNameInAnyCase)
{
    FMCtrl_InitClipStillList();
    Model::folders({"Default.", "News"});
    struct Case {
        const char* typed;
        const char* own;
        int result;
        const char* cleaned;
    };
    // A non-null own makes the check a rename: "news" over "News" is SAME, while without own it is
    // EXISTS. Reserved words are refused in a rename too, as "Con" shows. Cleaning decides the
    // rest: "Default." becomes "Default_" and passes although bare "Default" is reserved, "COM10"
    // is not a reserved name as "com1" is, and a leading control character leaves an empty name.
    const Case cases[] = {
        {"Sport", nullptr, FOLDER_NAME_OK, "Sport"},
        {"Default.", nullptr, FOLDER_NAME_OK, "Default_"},
        {"Default", nullptr, FOLDER_NAME_RESERVED, "Default"},
        {"com1", nullptr, FOLDER_NAME_RESERVED, "com1"},
        {"clock$", nullptr, FOLDER_NAME_RESERVED, "clock$"},
        {"Lpt9", nullptr, FOLDER_NAME_RESERVED, "Lpt9"},
        {"COM10", nullptr, FOLDER_NAME_OK, "COM10"},
        {"NEWS", nullptr, FOLDER_NAME_EXISTS, "NEWS"},
        {"news", "News", FOLDER_NAME_SAME, "news"},
        {"Con", "News", FOLDER_NAME_RESERVED, "Con"},
        {"\x01junk", nullptr, FOLDER_NAME_EMPTY, ""},
        {"", nullptr, FOLDER_NAME_EMPTY, ""},
        {"a b/c:d", nullptr, FOLDER_NAME_OK, "a_b_c_d"},
        {"ABCDEFGHI", nullptr, FOLDER_NAME_OK, "ABCDEFGH"},  // the field holds eight
    };
    for (const Case& c : cases) {
        char name[32];
        // The check cleans the name in place, so it needs a writable copy rather than the literal.
        snprintf(name, sizeof name, "%s", c.typed);
        EXPECT_EQ(fm2_folder_name_check(name, c.own), c.result) << c.typed;
        EXPECT_STREQ(name, c.cleaned) << c.typed;
    }
    int n = 0;
    // The table ends with a null entry, so the loop counts the names before it.
    for (; InvalidFolderName[n]; ++n) {
    }
    EXPECT_EQ(n, 29);
    // This test has no fixture to clean up after it, so it resets the list that its folders were
    // put into.
    FMCtrl_InitClipStillList();
}

TEST_F(ClipPages, FolderListShowsCountsAndNewStopsAtTwelve)
{
    Extended_Capacity = 1;
    Model::folders({"Default.", "News", "Sport"});
    model_.still("a", 0);
    model_.still("b", 0);
    // Both clips land in row 1, and the last argument alone decides the column: C001 counts in
    // column 4, X001 in column 5.
    model_.clip("C001", 3, 0, 1);
    model_.clip("X001", 3, 0, 1, true);
    show(kFolder);
    ASSERT_EQ(LS_GetNData(1), 3);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Default.");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "2");
    EXPECT_STREQ(LS_GetData(1, 4, 0), "");
    EXPECT_STREQ(LS_GetData(1, 4, 1), "1") << "normal-area clips";
    EXPECT_STREQ(LS_GetData(1, 5, 1), "1") << "extended-area clips";
    EXPECT_FALSE(disabled(33));
    // With 11 folders New names the one free id.
    Model::folders({"Default.", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10"});
    // Moves id 5 to 11, so the free id lies in a gap. An id taken from the folder count, 11, would
    // collide with this folder.
    Folder_list[5].id = 11;  // ids 0..11 but 5
    // The list was changed directly, so the page learns of it only through this message.
    SendMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
    h_.pass(1);
    take();
    folder_new_core("Extra");
    EXPECT_EQ(starting(take(), "put "), std::vector<std::string>{"put Frame Mem@Folder@Rename#5,Extra"});
    Model::folders({"Default.", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11"});
    SendMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
    h_.pass(1);
    EXPECT_TRUE(disabled(33)) << "twelve folders";
    take();
    // The disabled button does not protect the core, which is called directly here and has to
    // refuse by itself.
    folder_new_core("Extra");
    EXPECT_TRUE(starting(take(), "put ").empty()) << "no free id";
}

TEST_F(ClipPages, FolderNewAndRenameRefuseWithTheirMessagesAndSendNothing)
{
    Model::folders({"Default.", "News"});
    show(kFolder);
    struct Case {
        // Holds the function under test, so that a row could name the rename core as well as the
        // new one.
        void (*core)(const char*);
        const char* typed;
        const char* line;     // null: nothing sent
        const char* message;  // null: none shown
    };
    const Case cases[] = {
        {folder_new_core, "com1", nullptr, "The name \"com1\" cannot be used."},
        {folder_new_core, "Default", nullptr, "The name \"Default\" cannot be used."},
        {folder_new_core, "Default.", "put Frame Mem@Folder@Rename#2,Default_", nullptr},
        {folder_new_core, "news", nullptr, "This name is already existing.\n\nPlease enter other name."},
        {folder_new_core, "\x02", nullptr, "Please input a name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Drops the lines of the previous case, so that sent holds just what this call produced.
        take();
        c.core(c.typed);
        const std::vector<std::string> sent = starting(take(), "put ");
        if (c.line)
            EXPECT_EQ(sent, std::vector<std::string>{c.line});
        else
            EXPECT_TRUE(sent.empty());
        EXPECT_EQ(boxOrPaneText(), c.message ? c.message : "");
        closeBoxes();
    }
    // Rename of "News": its own name in another case sends nothing and says nothing.
    turn(1, 2);
    // The knob counts rows from 1 and the index from 0, so knob value 2 is index 1, "News".
    ASSERT_EQ(Fm2Folder.Folder_selected_sel_idx, 1);
    take();
    folder_rename_core("NEWS");
    EXPECT_TRUE(starting(take(), "put ").empty());
    EXPECT_EQ(boxOrPaneText(), "");
    folder_rename_core("Weather");
    EXPECT_EQ(starting(take(), "put "), std::vector<std::string>{"put Frame Mem@Folder@Rename#1,Weather"});
}

TEST_F(ClipPages, DefaultFolderButtonsAndDeleteOfItsContentsAndAUserFolder)
{
    Model::folders({"Default.", "News"});
    show(kFolder);
    EXPECT_TRUE(disabled(34)) << "the default folder keeps its name";
    EXPECT_TRUE(disabled(35)) << "and empty there is nothing to delete";
    turn(2, 2);  // with News
    // One user folder in the selection is enough to enable Delete, though the default folder is
    // empty. Rename stays off because the default folder is still part of the selection.
    EXPECT_FALSE(disabled(35));
    EXPECT_TRUE(disabled(34));
    clip("C001", 3);
    model_.still("LOGO", 0, true, true);
    model_.still("keep", 1);
    take();
    folder_delete_core();
    // The empty prefix keeps each line, so the order is checked too. The default folder itself
    // stays, so its clip and the main and sub pictures of LOGO are deleted one by one, each
    // followed by a wait. "keep" gets no line of its own, as it lies in folder 1, which is deleted
    // whole at the end.
    EXPECT_EQ(starting(take(), ""),
              (std::vector<std::string>{"put Frame Mem@Clip@Delete#0,MC001", "KW4WAIT#101",
                                        "put Frame Mem@File@Delete Thumbnail@Single#MLOGO", "KW4WAIT#1",
                                        "put Frame Mem@File@Delete Thumbnail@Single#SLOGO", "KW4WAIT#1",
                                        "put Frame Mem@Folder@Delete#1"}));
    // The Delete button asks first; Yes deletes.
    tap(350, 480);
    ASSERT_NE(Fm2Folder.Folder_delete_pane_id, 0);
    // The id is copied before the pane is quit, because the answer message sent afterwards must
    // name the pane that asked.
    const int pane = Fm2Folder.Folder_delete_pane_id;
    Pane_Quit(pane);
    take();
    SendMessage(LMSG_PANEQUIT, pane, 2, 0, 0);  // No
    EXPECT_TRUE(starting(take(), "put ").empty());
}

TEST_F(ClipPages, FolderKnobsKeepEverySelectedRowInTheList)
{
    Model::folders({"Default.", "a", "b", "c", "d"});
    show(kFolder);
    turn(1, 4);
    EXPECT_EQ(Fm2Folder.Folder_selected_sel_idx, 3);
    // Five rows from index 3 would end at index 7 in a list of five. The count wins and the start
    // gives way to 0, which knob 1 shows as 1.
    turn(2, 5);
    EXPECT_EQ(Fm2Folder.Folder_selected_num, 5);
    EXPECT_EQ(Fm2Folder.Folder_selected_sel_idx, 0) << "the start moves back";
    EXPECT_EQ(knob(1)->value, 1);
    for (int r = 0; r < 5; ++r)
        EXPECT_TRUE(LS_IsSelected(1, r)) << r;
    // A model change refills and keeps the start.
    turn(2, 1);
    turn(1, 3);
    SendMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
    EXPECT_EQ(Fm2Folder.Folder_selected_sel_idx, 2);
    EXPECT_EQ(Fm2Folder.Folder_selected_num, 1);
}
