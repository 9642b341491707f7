// Frame Memory / Status and Still / Recall: the file area of a folder's stills, the selection
// by touch, knob and find, the recall onto the selected output (direct, paired), the folder
// area, the model's changes, and the pages drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/pane.h"
#include "draw/window.h"
#include "draw/window_internal.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_pages.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "widgets/ba.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "support/buttons.h"

using namespace fm2fix;

namespace {

constexpr PageId kStatus = 0x25000000, kRecall = 0x25110000;
constexpr const char* kWrite = "KW4_FMEM_WRITE_REFERENCE";

// Centre of card cell i of the Still Recall file area, and of the page's buttons.
int cardX(int i) { return 110 + 80 * (i % 5) + 30; }
int cardY(int i) { return 327 + 66 * (i / 5) + 20; }
constexpr int kRecallX = 640, kRecallY = 480, kDirectY = 410, kFindY = 345;

const KnobRecord* knob(int id)
{
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if (Knob[i].id == id)
            return &Knob[i];
    return nullptr;
}

class Fm2Pages : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        model_.reset(64);
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_Fmem2; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        SYS_FmemV6 = 1;
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        CloseWindow();
        PageObjectTest::TearDown();
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        model_.clear();
        FM2_ResetState();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        GL_FM_Find_Str[0] = 0;
        GL_FM_Find_Window = GL_FM_Find_Indicator = GL_FM_Find_PaneID = 0;
        SYS_FmemV6 = 0;
        Net_TestReset();
        fmMsgs().clear();
    }
    void show(PageId id)
    {
        quietLink();
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass(2);
    }
    static std::vector<std::string> take() { return takeLines(); }
    static std::vector<std::string> recalls()
    {
        std::vector<std::string> out;
        for (const std::string& l : take())
            if (l.rfind("put Frame Mem@Recall@Recall Thumbnail@FM", 0) == 0)
                out.push_back(l);
        return out;
    }
    static FmFileList* list() { return Fm2Page.File_area ? Fm2Page.File_area->list : nullptr; }
    static std::string currentName()
    {
        FmFileList* l = list();
        return l && l->current >= 0 ? FM2_GetFileListName(l, l->current) : "";
    }
    // A touch, and time for its pressed look to end (an execute button ignores a touch
    // while its look runs).
    void press(int x, int y)
    {
        touch(x, y);
        h_.pass(20);
    }
    fm2fix::Model model_;
};

}  // namespace

TEST_F(Fm2Pages, EmptyFolderHasNoCurrentEntryAndRecallSendsNothing)
{
    show(kRecall);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->count, 0);
    EXPECT_EQ(list()->current, -1);
    const KnobRecord* k = knob(1);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->min, 1);
    EXPECT_EQ(k->max, 1);
    EXPECT_EQ(k->value, 1);
    for (int c : {0, 1, 2, 3, 4, 6})
        EXPECT_STREQ(LS_GetData(1, c, 0), " ") << c;
    take();
    press(kRecallX, kRecallY);
    EXPECT_TRUE(recalls().empty());
}

TEST_F(Fm2Pages, TouchThenRecallGoesToTheSelectedOutputAndPairToTheFirstWithTheMain)
{
    model_.still("LOGO", 0, true, true);
    model_.still("TEST");
    show(kRecall);
    ASSERT_EQ(list()->count, 2);
    EXPECT_EQ(currentName(), "LOGO") << "the first entry is current";
    EXPECT_STREQ(LS_GetData(1, 1, 0), "LOGO");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "P");
    EXPECT_STREQ(LS_GetData(1, 6, 0), "Still");
    EXPECT_EQ(knob(1)->max, 2);

    press(110 + 132 + 20, 150 + 20);  // PROC2: FM2 selected
    ASSERT_EQ(FM2_GetSelect(), 1);
    press(cardX(1), cardY(1));
    EXPECT_EQ(currentName(), "TEST");
    EXPECT_EQ(knob(1)->value, 2);
    take();
    press(kRecallX, kRecallY);
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM2#MTEST"});

    // Touching the current pair entry again shows its sub side.
    press(cardX(0), cardY(0));
    press(cardX(0), cardY(0));
    EXPECT_STREQ(LS_GetData(1, 1, 0), "LOGO (S)");
    take();
    press(kRecallX, kRecallY);
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM2#SLOGO"});

    // Pair on: only pairs, the recall to FM1 with the main name.
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    h_.pass(1);
    EXPECT_EQ(list()->count, 1);
    EXPECT_EQ(currentName(), "LOGO");
    take();
    press(kRecallX, kRecallY);
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#MLOGO"});
}

TEST_F(Fm2Pages, NoKnobChoosesAndScrolls)
{
    for (int i = 0; i < 20; ++i) {
        char n[12];
        snprintf(n, sizeof n, "st%02d", i);
        model_.still(n);
    }
    show(kRecall);
    SendMessage(LMSG_KNOBVAR, 1, 18, 0, 0);
    EXPECT_EQ(list()->current, 17);
    EXPECT_EQ(Fm2Page.File_area->top_index, 5);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "18");
    SendMessage(LMSG_KNOBVAR, 1, 0, 0, 0);  // below the range: nothing
    EXPECT_EQ(list()->current, 17);
}

TEST_F(Fm2Pages, DirectRecallRecallsOnTouchAndTurnsRecallIntoSubDisplay)
{
    model_.still("LOGO", 0, true, true);
    model_.still("TEST");
    show(kRecall);
    take();
    press(640, kDirectY);
    EXPECT_EQ(take(), std::vector<std::string>{"put Info@Operation Setup Data@Direct Recall#true"});
    EXPECT_EQ(Fm2Page.Direct_recall_onoff, 0) << "nothing changes before the tally";
    tally("Info@Operation Setup Data@Direct Recall", "true");
    h_.pass(1);
    EXPECT_STREQ(FindButton(12)->caption, "Sub\nDisplay");
    EXPECT_EQ(FindButton(12)->type, BTT_TOGGLE);
    take();
    press(cardX(1), cardY(1));
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#MTEST"});
    press(cardX(1), cardY(1));
    EXPECT_EQ(recalls(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#MTEST"})
        << "the current entry again: sent again";
    // The output shows TEST: exactly that entry is selected.
    outTally(1, "MTEST");
    EXPECT_EQ(list()->entries[1]->selected, 1);
    EXPECT_EQ(list()->entries[0]->selected, 0);
    // Sub Display shows the sub side of every pair.
    press(kRecallX, kRecallY);
    EXPECT_EQ(Fm2Page.Sub_display_onoff, 1);
    EXPECT_EQ(list()->entries[0]->sub, 1);
    EXPECT_TRUE(recalls().empty());
    tally("Info@Operation Setup Data@Direct Recall", "false");
    EXPECT_STREQ(FindButton(12)->caption, "Recall");
    EXPECT_EQ(FindButton(12)->type, BTT_EXECUTE);
    EXPECT_EQ(list()->entries[0]->sub, 0);
    Fm2Page.Sub_display_onoff = 0;
}

TEST_F(Fm2Pages, ModelChangesRebuildOncePerTickAndFoldersFollow)
{
    Model::folders({"Default.", "Logos"});
    model_.still("a", 0);
    model_.still("b", 1);
    show(kRecall);
    ASSERT_EQ(list()->count, 1);
    // A register stored into the folder: the list is rebuilt on the next tick, however many
    // changes arrive, and the first entry becomes current.
    const int id = model_.reg("Mc", 0);
    Still_list = (FmStill*)GDL_Realloc(Still_list, (Still_num + 1) * sizeof(FmStill));
    Still_list[Still_num++] = {id, -1, 0};
    FmFileList* before = list();
    for (int i = 0; i < 50; ++i)
        SendMessage(LMSG_FMCTRLCHANGE, id, 0, 0, 0);
    EXPECT_EQ(list(), before) << "not before the tick";
    SendMessage(LMSG_FMCTRLCHANGE, id, 1, 0, 0);  // a thumbnail: no rebuild
    h_.pass(1);
    EXPECT_EQ(list()->count, 2);
    EXPECT_EQ(list()->current, 0);

    // The folder area: touching the second folder shows its stills and later pages open on it.
    press(115 + 70 + 10, 80 + 10);
    EXPECT_EQ(Fm2Page.Folder_id, 1);
    EXPECT_EQ(currentName(), "b");
    show(kStatus);
    EXPECT_EQ(Fm2Page.File_area, nullptr);
    show(kRecall);
    EXPECT_EQ(currentName(), "b");
    // That folder vanishes: the next visit opens on the first used folder.
    Model::folders({"Default."});
    show(kRecall);
    EXPECT_EQ(Fm2Page.Folder_id, 0);
    EXPECT_EQ(currentName(), "a");
    // The folder table changed: the page is built again.
    SendMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
    EXPECT_EQ(GL_CreatePage, kRecall);
    GL_CreatePage = 0;
}

TEST_F(Fm2Pages, FindAcrossFoldersAndThePaneComesBack)
{
    Model::folders({"Default.", "Logos"});
    model_.still("alpha", 0);
    model_.still("beta", 0);
    model_.still("catlogo", 1);
    show(kRecall);
    press(640, kFindY);
    ASSERT_NE(GL_FM_Find_PaneID, 0);
    EXPECT_TRUE(Pane_Exist(GL_FM_Find_PaneID));
    // Its Find key closes it and opens the keyboard.
    const int pane = GL_FM_Find_PaneID;
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, PANE_BTN_FIND, 0, 0);
    // An empty text: no search, the pane opens again on the next tick.
    EXPECT_EQ(still_recall_find_exec(""), -1);
    CloseWindow();
    h_.pass(1);
    EXPECT_TRUE(Pane_Exist(GL_FM_Find_PaneID));
    // A hit in another folder replaces the list; the folder area and Folder_id follow.
    EXPECT_EQ(still_recall_find_exec("LOGO"), 0);
    EXPECT_EQ(Fm2Page.Folder_id, 1);
    EXPECT_EQ(Fm2Page.Folder_area->selected, 1);
    EXPECT_EQ(currentName(), "catlogo");
    EXPECT_EQ(GL_FM_Find_Window, 1);
    h_.pass(1);
    EXPECT_TRUE(Pane_Exist(GL_FM_Find_PaneID)) << "the pane stays open for Prev and Next";
    // Next from there wraps to the first folder's part hits.
    strcpy(GL_FM_Find_Str, "a");
    SendMessage(LMSG_PANEBTNSEL, PANE_BTN_FIND_NEXT, 0, 0, 0);
    EXPECT_EQ(Fm2Page.Folder_id, 0);
    EXPECT_EQ(currentName(), "alpha");
    SendMessage(LMSG_PANEBTNSEL, PANE_BTN_FIND_NEXT, 0, 0, 0);
    EXPECT_EQ(currentName(), "beta");
    EXPECT_EQ(list()->entries[0]->selected, 0) << "the entry current before is deselected";
}

TEST_F(Fm2Pages, StatusRefreshDropsAndRefetchesEveryThumbnail)
{
    model_.still("LOGO");
    show(kStatus);
    static int changes;
    changes = 0;
    SendMessage_SetObserver([](const char* stage, int type) {
        if (type == LMSG_FMCTRLCHANGE && !strcmp(stage, "InfoProc"))
            ++changes;
    });
    press(150, 300);
    SendMessage_SetObserver(nullptr);
    EXPECT_EQ(changes, 2 * SYS_FmemRegMax) << "one change a register of both areas";
}

TEST_F(Fm2Pages, PagesAreReachedByTabAndPageJump)
{
    show(kStatus);
    press(40, 105);  // left tab 1, Still
    h_.pass(2);
    EXPECT_EQ(GL_NowPage, kRecall);
    EXPECT_EQ(win_field_page_id("2511"), kRecall);
    EXPECT_EQ(win_field_page_id("2500"), kStatus);
    ASSERT_EQ(CreatePage(0x21110000), 0);
    EXPECT_EQ(GL_NowPage, kRecall) << "a first-generation request while the folder generation runs";
}

TEST_F(Fm2Pages, PagesMatchTheirReferences)
{
    shot::BoardDepthScreen deep;
    Model::folders({"Default.", "Logos", "Sports", "News", "Promo", "Weather", "Archive", "Extra", "Spare"});
    model_.still("LOGO", 0, true, true);
    model_.still("TEST");
    model_.still("caption1", 0, true, true);
    model_.still("bars", 0);
    model_.clip("intro", 4);
    show(kRecall);
    outTally(1, "MLOGO");
    outTally(2, "MTEST");
    tally("Frame Mem@Reposition/Lock@Lock@Lock@FM2", "true");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_still_recall.png", 0, 0, 800, 600, kWrite), 0);
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_still_recall_pair.png", 0, 0, 800, 600, kWrite),
              0);
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "false");
    press(620 + 10, 80 + 10);  // More
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_still_recall_more.png", 0, 0, 800, 600, kWrite),
              0);
    show(kStatus);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_status.png", 0, 0, 800, 600, kWrite), 0);
}
