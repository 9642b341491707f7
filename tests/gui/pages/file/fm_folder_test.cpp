// The Frame Memory Folder page: the names refused before anything is sent, the paths of New,
// Rename and Delete (one checked folder below FMEMFOL), the button states by the list, listed
// entries that must not be acted on, the refetch after each request, and the page drawn whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "app/page.h"
#include "app/pagelookup.h"
#include "draw/window.h"
#include "draw/window_internal.h"
#include "gui/page_fixture.h"
#include "gui/pages/file/file_fixture.h"
#include "pages/file/fm_folder.h"
#include "pages/file/fm_lists.h"
#include "widgets/ba.h"
#include "support/screenshot.h"

using namespace filefix;
using filefolder::folder_new_core;
using filefolder::folder_rename_core;

namespace {

constexpr PageId kFolder = 0x71520000;
constexpr const char* kWrite = "KW4_FMFOLDER_WRITE_REFERENCE";

class FmFolderPage : public FilePages {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = fileRows();
        for (const PageRecord* p = PageRows_FileFmemFolder; p->id != PAGE_END; ++p)
            r.push_back(*p);
        return r;
    }
    void SetUp() override
    {
        FilePages::SetUp();
        keep(SYS_FmemV6);
        SYS_FmemV6 = 1;
        BA_SetRegionGrp(0);  // the region button shows the File pages' first group, whatever ran before
        FmList_Reset();
        FmFolder_Reset();
        FmFolListID[0] = FmFolListID[1] = FmFolListID[2] = 0;
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        FilePages::TearDown();
        FmList_Reset();
        FmFolder_Reset();
        FmFolListID[0] = FmFolListID[1] = FmFolListID[2] = 0;
    }
    // The folder listing of the page answered with these sub-directories, then a tick.
    void answer(const std::vector<std::string>& folders)
    {
        ASSERT_NE(0, FmFolListID[2]);
        const std::string root =
            std::string(FileName_Root(FolderDev)).substr(7) + FolderDir + "/FMEMFOL/";
        for (const std::string& f : folders)
            SendMessage(LMSG_FILESTATUS, FREQ_LISTDIR, FmFolListID[2], (MsgArg)(root + f + "/").c_str(),
                        (MsgArg) "Dec.15.2026 09:32");
        SendMessage(LMSG_FINDSTATUS, FREQ_LISTDIR, FmFolListID[2], 0, 0);
        h_.pass();
    }
    void open(const std::vector<std::string>& folders, int dev = FDEV_HDD)
    {
        DevA = dev;
        enter(kFolder);
        ASSERT_EQ(GL_NowPage, kFolder);
        answer(folders);
    }
    int rowOf(const char* name)
    {
        int* n;
        const DirListEntry* l = fm_follist_dev(2, FolderDev, &n);
        for (int i = 0; i < FolderPageListMax; i++)
            if (std::string(l[i].name) == name)
                return i;
        return -1;
    }
    static std::string message()
    {
        std::string text;
        while (int id = Pane_GetActiveID()) {
            const char* t = nullptr;
            int kind = 0, percent = 0;
            const char* title = nullptr;
            if (text.empty() && Pane_Describe(id, &kind, &title, &t, &percent) && t)
                text = t;
            Pane_Quit(id);
        }
        return text;
    }
    std::string folderRoot() const { return std::string(FileName_Root(FDEV_HDD)) + "SYSTEM/FMEMFOL/"; }
};

TEST_F(FmFolderPage, NamesAreCheckedBeforeAnythingIsSent)
{
    struct Case {
        const char* typed;
        const char* made;     // the folder asked for, null when refused
        const char* message;  // the refusal's text, null for none
    } cases[] = {
        {"default", nullptr, "The name \"default\" cannot be used."},
        {"Lpt1", nullptr, "The name \"Lpt1\" cannot be used."},
        {"pwon_ld", nullptr, "The name \"pwon_ld\" cannot be used."},
        {"flash2", nullptr, "The name \"flash2\" cannot be used."},
        {"a.b", "a_b", nullptr},
        {"a b", "a_b", nullptr},
        {"", nullptr, "Empty..."},
        {"   ", nullptr, "Empty..."},
        {"city", nullptr, "The folder exists already..."},
        {"../x", nullptr, "The name \"../x\" cannot be used."},
        {"a/b", nullptr, "The name \"a/b\" cannot be used."},
        {"TOOLONGNAME", nullptr, "The name is too long."},
        {"TOWN", "TOWN", nullptr},
    };
    for (const Case& c : cases) {
        open({"CITY"});
        Net_TestReset();
        EXPECT_EQ(folder_new_core(c.typed), c.made ? 0 : -1) << c.typed;
        const auto sent = lines("File@Access@Mkdir#");
        if (c.made) {
            ASSERT_EQ(sent.size(), 1u) << c.typed;
            EXPECT_NE(sent[0].find(folderRoot() + c.made), std::string::npos) << sent[0];
        } else {
            EXPECT_TRUE(sent.empty()) << c.typed;
        }
        EXPECT_EQ(message(), c.message ? c.message : "") << c.typed;
        enter(0x00110000);
    }
}

TEST_F(FmFolderPage, ButtonsFollowTheListAndTheSelection)
{
    open({"CITY"});
    EXPECT_EQ(FolderPageListMax, 2);
    EXPECT_EQ(disabled(49), 0);
    EXPECT_EQ(disabled(50), 1);  // nothing selected
    EXPECT_EQ(folder_rename_sel(), -1);
    EXPECT_EQ(folder_delete_sel(), -1);
    folder_list_sel(rowOf("DEFAULT"));
    EXPECT_EQ(FolderListSel, 0);  // it can be selected ...
    EXPECT_EQ(disabled(50), 1);   // ... but not renamed or deleted
    EXPECT_EQ(disabled(51), 1);
    EXPECT_EQ(folder_delete_sel(), -1);
    EXPECT_EQ(folder_knob_list(3), -1);  // outside the list
    EXPECT_EQ(folder_knob_list(2), 0);
    EXPECT_EQ(disabled(50), 0);
    EXPECT_EQ(disabled(51), 0);
    enter(0x00110000);

    // "DEFAULT" and 11 folders: New is greyed; with 10 it is not. A listing of 15 keeps all.
    for (int n : {10, 11, 14}) {
        std::vector<std::string> f;
        for (int i = 0; i < n; i++)
            f.push_back("F" + std::to_string(10 + i));
        open(f);
        EXPECT_EQ(FolderPageListMax, n + 1);
        EXPECT_EQ(disabled(49), n >= 11 ? 1 : 0) << n;
        enter(0x00110000);
    }
}

TEST_F(FmFolderPage, ListedEntriesThatCannotStandAsOneFolderAreLeftOut)
{
    open({"../../x", "ABCDEFGHIJKLMNOPQRST", "a,b", "zeta", "Alpha", "beta"});
    // The rest sorted without regard to case behind "DEFAULT".
    int* n;
    const DirListEntry* l = fm_follist_dev(2, FDEV_HDD, &n);
    std::vector<std::string> shown;
    for (int i = 0; i < FolderPageListMax; i++)
        shown.push_back(l[i].name);
    EXPECT_EQ(shown, (std::vector<std::string>{"DEFAULT", "Alpha", "beta", "zeta"}));
    EXPECT_EQ(rowOf("ABCDEFGHIJKLMNO"), -1);  // never cut to a name that Rmdir would hit
    // A listing message of no running listing reaches no list.
    SendMessage(LMSG_FILESTATUS, FREQ_LISTDIR, 4711, (MsgArg) "/mnt/data/user/root/SYSTEM/FMEMFOL/late/", 0);
    h_.pass();
    EXPECT_EQ(*n, 4);
}

TEST_F(FmFolderPage, RenameDeleteAndTheRefetchAfterEachRequest)
{
    open({"CITY", "PARK"});
    folder_list_sel(rowOf("CITY"));
    Net_TestReset();
    // Its own name in another case: nothing happens, silently.
    EXPECT_EQ(folder_rename_core("city"), 1);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(folder_rename_core("park"), -1);
    EXPECT_EQ(message(), "The folder exists already...");
    EXPECT_TRUE(lines("File@Access@Move#").empty());
    EXPECT_EQ(folder_rename_core("TOWN"), 0);
    const auto moves = lines("File@Access@Move#");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NE(moves[0].find(folderRoot() + "CITY," + folderRoot() + "TOWN"), std::string::npos) << moves[0];

    // The request's file status fetches the list again, with no row selected.
    const int before = FmFolListID[2];
    SendMessage(LMSG_FILESTATUS, FREQ_MOVE, 77, (MsgArg) "OK", 0);
    EXPECT_EQ(FolderListSel, -1);
    EXPECT_NE(FmFolListID[2], before);
    answer({"PARK", "TOWN"});
    EXPECT_EQ(rowOf("TOWN"), 2);

    folder_list_sel(rowOf("TOWN"));
    ASSERT_EQ(folder_delete_sel(), 0);
    Net_TestReset();
    SendMessage(LMSG_PANEQUIT, FolderDelete_PaneID, 0, 0, 0);  // No
    EXPECT_TRUE(lines("File@Access@Rmdir#").empty());
    folder_delete_sel();
    SendMessage(LMSG_PANEQUIT, FolderDelete_PaneID, 1, 0, 0);
    const auto removes = lines("File@Access@Rmdir#");
    ASSERT_EQ(removes.size(), 1u);
    EXPECT_NE(removes[0].find(folderRoot() + "TOWN"), std::string::npos) << removes[0];
    EXPECT_NE(FolderDelete_PaneID2, 0);  // "Deleting now..."
    folder_delete_result(0, 0, "OK", nullptr);
    EXPECT_EQ(FolderDelete_PaneID2, 0);
}

TEST_F(FmFolderPage, TakesTheFileListsDeviceAndIsRefusedWithoutTheSecondGeneration)
{
    DevA = FDEV_REGISTER;
    DevB = FDEV_MEMCARD;
    strcpy(DirB, "SHOW1");
    strcpy(DirB_MC, "SHOW1");
    enter(kFolder);
    EXPECT_EQ(FolderDev, FDEV_MEMCARD);
    EXPECT_STREQ(FolderDir, "SHOW1");
    EXPECT_STREQ(FolderDevStr, "Memory\nCard");
    const auto listed = lines("File@Access@ListDir#");
    ASSERT_FALSE(listed.empty());
    EXPECT_NE(listed.back().find("SHOW1/FMEMFOL/"), std::string::npos) << listed.back();
    enter(0x00110000);

    SYS_FmemV6 = 0;
    EXPECT_EQ(PageLookup_Remap(kFolder), 0u);
}

TEST_F(FmFolderPage, DeviceAndDirectoryChoicesListTheirFolders)
{
    open({"CITY"});
    const int nfs = GL_NFS_Mounted;
    GL_NFS_Mounted = 0;
    Net_TestReset();
    EXPECT_EQ(folder_dev_change(1024), -1);  // no share mounted
    EXPECT_EQ(FolderDev, FDEV_HDD);
    answer({"CITY"});
    Net_TestReset();
    EXPECT_EQ(folder_dev_change(768), 0);
    EXPECT_EQ(FolderDev, FDEV_MEMCARD);
    EXPECT_STREQ(FolderDevStr, "Memory\nCard");
    auto listed = lines("File@Access@ListDir#");
    ASSERT_FALSE(listed.empty());
    EXPECT_NE(listed.back().find("/mnt/usb/usb1/SYSTEM/FMEMFOL/"), std::string::npos) << listed.back();
    answer({"PARK"});
    EXPECT_EQ(rowOf("PARK"), 1);
    // The medium's directories: the second becomes the directory, kept for the medium.
    const std::string root = FileName_Root(FDEV_MEMCARD);
    for (const char* d : {"SHOW1", "SHOW2"})
        FileDirList_Result(FDEV_MEMCARD, root.c_str(), (root + d + "/").c_str(), "");
    FileDirList_Result(FDEV_MEMCARD, root.c_str(), nullptr, nullptr);
    int n = 0;
    for (int i = 0; i < DirListMCMax; i++)
        n += std::string(DirListMC[i].name) == "SHOW2" ? i + 1 : 0;
    ASSERT_GT(n, 0);
    Net_TestReset();
    EXPECT_EQ(folder_dir_change(n), 0);
    EXPECT_STREQ(FolderDir, "SHOW2");
    EXPECT_STREQ(FolderDir_MC, "SHOW2");
    EXPECT_EQ(FolderListSel, -1);
    listed = lines("File@Access@ListDir#");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_NE(listed[0].find("/mnt/usb/usb1/SHOW2/FMEMFOL/"), std::string::npos) << listed[0];
    // While that listing runs a new one is refused; the page shows the running one's rows.
    Net_TestReset();
    folder_dir_init();
    EXPECT_TRUE(lines("File@Access@ListDir#").empty());
    answer({"ZOO"});
    EXPECT_EQ(rowOf("ZOO"), 1);
    EXPECT_EQ(folder_dir_change(DirListMCMax + 1), -1);
    GL_NFS_Mounted = nfs;
}

TEST_F(FmFolderPage, PageMatchesItsReference)
{
    shot::BoardDepthScreen deep;
    std::vector<std::string> f;
    for (int i = 0; i < 11; i++)
        f.push_back("FOLDER" + std::to_string(i + 1));
    open(f);
    folder_knob_list(rowOf("FOLDER3") + 1);
    h_.pass(5);
    EXPECT_EQ(disabled(49), 1);  // New greyed at "DEFAULT" and 11
    EXPECT_EQ(shot::compareWithReference("gui/pages/file/data/fmfolder_full.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
