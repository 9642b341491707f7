// Sort/Find of the Frame Memory File pages: the whole-name pass before the part-of-name pass,
// the folder cycle both ways (one listing at a time, one pass even when the list's folder is not
// in its folder list), the rest of the displayed list last, a match elsewhere opening its folder
// without a new listing, hidden switchers, late listings, the register folders, and the pane.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "draw/window.h"
#include "gui/pages/file/fm_file_fixture.h"
#include "pages/file/fm_find.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "support/screenshot.h"

using namespace fmfilefix;

namespace {

constexpr const char* kWrite = "KW4_FMFIND_WRITE_REFERENCE";

class FmFind : public FmFiles {
protected:
    void SetUp() override
    {
        FmFiles::SetUp();
        DevA = FDEV_REGISTER;
        DevB = FDEV_HDD;
        strcpy(DevStrA, "Register");
        strcpy(DevStrB, "HDD");
        GL_FM_Find_Str[0] = 0;
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        find_cell_removeall();
        fmem_find_reset();
        GL_FM_Find_Str[0] = 0;
        FmFiles::TearDown();
    }
    static std::string still(const char* name, const char* num, const char* folder = nullptr,
                             const char* swr = "SWR000D001")
    {
        return file(swr, (std::string("M") + name).c_str(), num, "ZFM", folder);
    }
    // The dual page with list B on HDD "SYSTEM": its folder list and its displayed rows.
    void open(const std::vector<std::string>& folders, std::initializer_list<std::string> shown)
    {
        enter(0x71510200);
        ASSERT_NE(0, FmFolListID[1]);
        const std::string root = "/mnt/data/user/root/SYSTEM/FMEMFOL/";
        for (const std::string& f : folders)
            SendMessage(LMSG_FILESTATUS, FREQ_LISTDIR, FmFolListID[1], (MsgArg)(root + f + "/").c_str(), (MsgArg) "");
        SendMessage(LMSG_FINDSTATUS, FREQ_LISTDIR, FmFolListID[1], 0, 0);
        answerList(FileFindIDB, shown);
        Sort_Find_ABC = 1;
        Net_TestReset();
    }
    static void answerList(int label, std::initializer_list<std::string> paths)
    {
        ASSERT_NE(0, label);
        for (const std::string& p : paths)
            SendMessage(LMSG_FILESTATUS, FREQ_FIND, label, (MsgArg)p.c_str(), (MsgArg) "Dec.15.2026 09:32");
        SendMessage(LMSG_FINDSTATUS, FREQ_FIND, label, 0, 0);
    }
    // The folder listing the search waits for: its folder, then its answer.
    static std::string listed()
    {
        const auto l = lines("File@Access@Find#");
        if (l.empty())
            return "";
        const std::string& s = l.back();
        const size_t at = s.find("SYSTEM/"), comma = s.find(",*.*.*");
        if (at == std::string::npos || comma == std::string::npos)
            return s;
        std::string dir = s.substr(at + 7, comma - at - 7);
        if (!dir.empty() && dir.back() == '/')
            dir.pop_back();
        return dir;
    }
    void answerSearch(std::initializer_list<std::string> paths)
    {
        const int label = Find_FileFindID;
        Net_TestReset();
        answerList(label, paths);
    }
    static std::vector<std::string> names(int k)
    {
        std::vector<std::string> out;
        for (const FmRow& r : fm_list(k).rows)
            out.push_back(r.name);
        return out;
    }
    static bool ended() { return GL_FM_Find_Indicator == 0 && GL_FM_Find_Window == 1 && Find_FileFindID == 0; }
};

TEST_F(FmFind, WholeNamePassPrefersEqualityWithoutRegardToCase)
{
    open({"F1"}, {still("ABC", "FMEM_001"), still("AB", "FMEM_002")});
    EXPECT_EQ((std::vector<std::string>{"AB", "ABC"}), names(1));  // sorted
    ListSelB = 1;  // ABC
    EXPECT_EQ(0, fmem_find_exec("ab"));
    EXPECT_EQ(0, ListSelB);
    EXPECT_TRUE(lines("File@Access@Find#").empty());  // the displayed rows had it
    EXPECT_TRUE(ended());
    // Already the selection: nothing moves, the pane comes back with the lamp off.
    GL_FM_Find_Window = 0;
    EXPECT_EQ(-1, fmem_find_exec("AB"));
    EXPECT_EQ(0, ListSelB);
    EXPECT_TRUE(ended());
}

TEST_F(FmFind, PartOfNamePassRunsAfterEveryFolderFailedTheWholeName)
{
    open({"F1", "F2"}, {still("CAB", "FMEM_001"), still("ABX", "FMEM_002"), still("ZZZ", "FMEM_003")});
    EXPECT_EQ((std::vector<std::string>{"ABX", "CAB", "ZZZ"}), names(1));
    ListSelB = 2;
    EXPECT_EQ(1, fmem_find_exec("ab"));
    EXPECT_EQ(1, GL_FM_Find_Indicator);
    // Whole name: F1, then F2, one listing at a time; neither has "ab" as a whole name.
    EXPECT_EQ("FMEMFOL/F1", listed());
    answerSearch({still("XABX", "FMEM_001", "F1")});
    EXPECT_EQ("FMEMFOL/F2", listed());
    answerSearch({});
    // Part of the name from row 0 of the displayed list.
    EXPECT_EQ(0, ListSelB);
    EXPECT_STREQ("DEFAULT", FolB);
    EXPECT_TRUE(ended());
}

TEST_F(FmFind, NextFromTheLastRowComesBackToTheRowsAboveAndPrevCyclesBackward)
{
    open({"F1", "F2"}, {still("AB1", "FMEM_001"), still("QQQ", "FMEM_002"), still("ZZZ", "FMEM_003")});
    strcpy(GL_FM_Find_Str, "ab");
    ListSelB = 2;
    EXPECT_EQ(1, fmem_find_exec2(1));
    EXPECT_EQ("FMEMFOL/F1", listed());
    answerSearch({still("NONE", "FMEM_001", "F1")});
    EXPECT_EQ("FMEMFOL/F2", listed());
    answerSearch({});
    EXPECT_EQ(0, ListSelB);
    EXPECT_TRUE(ended());

    // "< Prev" from row 0: F2, then F1, then the displayed list from its last row.
    ListSelB = 0;
    strcpy(GL_FM_Find_Str, "zz");
    EXPECT_EQ(1, fmem_find_exec2(0));
    EXPECT_EQ("FMEMFOL/F2", listed());
    answerSearch({});
    EXPECT_EQ("FMEMFOL/F1", listed());
    answerSearch({});
    EXPECT_EQ(2, ListSelB);
    EXPECT_TRUE(ended());
}

TEST_F(FmFind, AMatchElsewhereOpensItsFolderWithoutAnotherListing)
{
    open({"F1", "F2"}, {still("SUN", "FMEM_001")});
    EXPECT_EQ(1, fmem_find_exec("moon"));
    answerSearch({still("STAR", "FMEM_001", "F1"), still("MOON", "FMEM_002", "F1"),
                  file("SWR000D001", "SMOON", "FMEM_003", "ZFM", "F1")});
    EXPECT_STREQ("F1", FolB);
    EXPECT_EQ((std::vector<std::string>{"MOON", "STAR"}), names(1));
    EXPECT_EQ(0, ListSelB);
    EXPECT_EQ(1, fm_list(1).base[0].pair);  // main and key paired as a listed folder's are
    EXPECT_TRUE(lines("File@Access@Find#").empty());
    EXPECT_TRUE(fm_list(FM_FIND_LIST).rows.empty());  // the rows changed owner
    EXPECT_TRUE(ended());
}

TEST_F(FmFind, AFileOnlyOnADeselectedSwitcherIsNotFound)
{
    open({"F1"}, {still("SUN", "FMEM_001")});
    regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0)});  // the second switcher off
    EXPECT_EQ(-1, fmem_find_exec2(1));  // no text yet: refused
    strcpy(GL_FM_Find_Str, "moon");
    EXPECT_EQ(1, fmem_find_exec2(1));
    answerSearch({still("MOON", "FMEM_001", "F1", "SWR000D002")});
    EXPECT_STREQ("DEFAULT", FolB);  // not opened
    EXPECT_TRUE(ended());
}

TEST_F(FmFind, ACycleWithoutItsStartFolderVisitsEachFolderOnce)
{
    open({"F1", "F2"}, {still("SUN", "FMEM_001")});
    strcpy(FolB, "GONE");  // the list's folder is not (or no longer) in its folder list
    strcpy(GL_FM_Find_Str, "moon");
    EXPECT_EQ(1, fmem_find_exec2(1));
    std::vector<std::string> seen;
    for (int i = 0; i < 10 && Find_FileFindID; i++) {
        seen.push_back(listed());
        answerSearch({});
    }
    EXPECT_EQ((std::vector<std::string>{"FRAMEMEM", "FMEMFOL/F1", "FMEMFOL/F2"}), seen);
    EXPECT_TRUE(ended());
}

TEST_F(FmFind, ALateListingOfAnEarlierSearchReachesNothing)
{
    open({"F1", "F2"}, {still("SUN", "FMEM_001")});
    EXPECT_EQ(1, fmem_find_exec("moon"));
    const int old = Find_FileFindID;
    EXPECT_EQ(-1, fmem_find_exec("sun"));  // the selected row: found at once, nothing moves
    answerList(old, {still("MOON", "FMEM_001", "F1")});
    EXPECT_STREQ("DEFAULT", FolB);
    EXPECT_EQ((std::vector<std::string>{"SUN"}), names(1));
    EXPECT_TRUE(fm_list(FM_FIND_LIST).base.empty());
}

TEST_F(FmFind, TheTextIsCutToEightAndAnEmptyTextOnlyBringsThePaneBack)
{
    open({}, {still("ABCDEFGH", "FMEM_001")});
    GL_FM_Find_Window = 0;
    EXPECT_EQ(-1, fmem_find_exec(""));
    EXPECT_EQ(1, GL_FM_Find_Window);
    EXPECT_EQ(0, GL_FM_Find_Indicator);
    EXPECT_EQ(-1, fmem_find_exec2(1));
    EXPECT_EQ(-1, fmem_find_exec("abcdefgh0123456789012345678901234567890x"));  // already the selection
    EXPECT_STREQ("abcdefgh", GL_FM_Find_Str);
    EXPECT_TRUE(ended());
}

TEST_F(FmFind, RegisterFoldersAreReadFromTheModel)
{
    store(0, "MSUN");
    store(1, "MSTAR");
    store(2, "MMOON");
    FmFiles::still(0, -1);
    FmFiles::still(1, -1, 1);
    FmFiles::still(2, -1, 2);
    strcpy(Folder_list[1].name, "NEWS");
    Folder_list[1].free = 0;
    strcpy(Folder_list[2].name, "SPORT");
    Folder_list[2].free = 0;
    Folder_num = 3;
    open({}, {});
    Sort_Find_ABC = 0;
    EXPECT_EQ((std::vector<std::string>{"SUN"}), names(0));
    EXPECT_EQ(1, fmem_find_exec("moon"));
    EXPECT_STREQ("SPORT", FolA);
    EXPECT_EQ((std::vector<std::string>{"MOON"}), names(0));
    EXPECT_TRUE(lines("File@Access@Find#").empty());
    // Backward from SPORT: NEWS comes before DEFAULT.
    strcpy(GL_FM_Find_Str, "s");
    EXPECT_EQ(1, fmem_find_exec2(0));
    EXPECT_STREQ("NEWS", FolA);
    EXPECT_TRUE(ended());
}

TEST_F(FmFind, AnotherPanelsListComparesItsRowsOnlyAndAlwaysEnds)
{
    open({"F1"}, {still("SUN", "FMEM_001")});
    DevB = FDEV_PANEL;
    EXPECT_EQ(-1, fmem_find_exec("moon"));
    EXPECT_TRUE(lines("File@Access@Find#").empty());
    EXPECT_TRUE(ended());
}

TEST_F(FmFind, ThePaneBlocksThePageWhileASearchRunsAndShowsItsLamp)
{
    shot::BoardDepthScreen deep;
    open({"F1"}, {still("SUN", "FMEM_001")});
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@File@Single@Sort/Find B", 0, 0, 0);
    h_.pass(2);
    ASSERT_TRUE(Pane_Exist(GL_FM_Find_PaneID));
    EXPECT_EQ(0, GL_FM_Find_Indicator);
    // Find: the keyboard asks for the text; the pane comes back after it, lamp on while the
    // folder listing runs; the page's objects take no touch.
    const int pane = GL_FM_Find_PaneID;
    Pane_Quit(pane);  // as its Find button closes it
    SendMessage(LMSG_PANEQUIT, pane, PANE_BTN_FIND, 0, 0);
    ASSERT_NE(0, GetWindow());
    h_.pass(2);
    EXPECT_FALSE(Pane_Exist(GL_FM_Find_PaneID));  // not over the keyboard
    CloseWindow();
    fmem_find_exec("moon");
    h_.pass(3);
    ASSERT_TRUE(Pane_Exist(GL_FM_Find_PaneID));
    EXPECT_EQ(1, GL_FM_Find_Indicator);
    touch(334 + 69 + 10, 140);  // the Clip type button
    h_.pass(2);
    EXPECT_EQ(FMTYPE_STILL, fm_filetype());
    EXPECT_EQ(shot::compareWithReference("gui/pages/file/data/fmfind_lamp_on.png", 0, 0, 800, 600, kWrite), 0);
    answerSearch({});  // the whole name nowhere: the same folder again for a part of the name
    EXPECT_EQ(1, GL_FM_Find_Indicator);
    answerSearch({});
    h_.pass(3);
    ASSERT_TRUE(Pane_Exist(GL_FM_Find_PaneID));  // back, lamp off
    EXPECT_EQ(0, GL_FM_Find_Indicator);
    EXPECT_EQ(shot::compareWithReference("gui/pages/file/data/fmfind_lamp_off.png", 0, 0, 800, 600, kWrite), 0);
    // Leaving the page closes the pane and clears both flags.
    enter(0x00110000);
    EXPECT_EQ(0, GL_FM_Find_Window);
    EXPECT_FALSE(Pane_Exist(GL_FM_Find_PaneID));
}

}  // namespace
