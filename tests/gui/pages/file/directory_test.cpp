// The Directory page: names refused for a new or renamed directory, the kept directories, the
// list limits, the requests sent for make, rename and delete, and the entries that must not be
// acted on (cut names, links planted as a user directory).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draw/window.h"
#include "gui/pages/file/file_fixture.h"
#include "pages/file/directory.h"
#include "util/syspath.h"

using namespace filefix;
using namespace regpages;

namespace {

constexpr PageId kDirectory = 0x71710000;

class DirectoryPage : public FilePages {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = fileRows();
        for (const PageRecord* p = PageRows_FileDirectory; p->id != PAGE_END; ++p)
            r.push_back(*p);
        return r;
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        for (const std::string& p : made_)
            std::filesystem::remove_all(p);
        FilePages::TearDown();
    }
    // The page on a device with the listed directories (the device's fixed rows first).
    void open(int dev, const std::vector<std::string>& dirs)
    {
        DevA = dev;
        enter(kDirectory);
        ASSERT_EQ(DirDev, dev);
        const std::string root = FileName_Root(dev);
        for (const std::string& d : dirs)
            FileDirList_Result(dev, root.c_str(), (root + d + "/").c_str(), "Dec.15.2026 09:32");
        FileDirList_Result(dev, root.c_str(), nullptr, nullptr);
        dir_listupdate();
    }
    int rowOf(const char* name)
    {
        const DirListEntry* e = DirDev == FDEV_MEMCARD ? DirListMC : DirListHDD;
        for (int i = 0; i < DirPageListMax; i++)
            if (std::string(e[i].name) == name)
                return i;
        return -1;
    }
    static bool messageShown()
    {
        const bool shown = Pane_GetActiveID() != 0;
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        return shown;
    }
    // A real directory (or link) below the data disk's root in the test root.
    std::string local(const std::string& name)
    {
        const std::string p = PanelPath(std::string("/mnt/data/user/root/") + name);
        made_.push_back(p);
        return p;
    }
    std::vector<std::string> made_;
};

TEST_F(DirectoryPage, NewNamesAreCheckedBeforeAnythingIsSent)
{
    struct Case {
        int dev;
        const char* typed;
        const char* made;  // the directory asked for, null when refused
    } cases[] = {
        {FDEV_HDD, "con", nullptr},
        {FDEV_HDD, "CONSOLE", "CONSOLE"},
        {FDEV_HDD, "Lpt9", nullptr},
        {FDEV_HDD, "clock$", nullptr},
        {FDEV_HDD, "pwon_ld", nullptr},
        {FDEV_MEMCARD, "pwon_ld", "pwon_ld"},
        {FDEV_HDD, "show1", nullptr},  // listed already, in another case
        {FDEV_HDD, "system", nullptr},
        {FDEV_HDD, "../SYSTEM", nullptr},
        {FDEV_HDD, "../etc", nullptr},
        {FDEV_HDD, "a/b", nullptr},
        {FDEV_HDD, "a\\b", nullptr},
        {FDEV_HDD, "0123456789012345678901234567890123456789", nullptr},
        {FDEV_HDD, "        ", nullptr},
        {FDEV_HDD, "SHOW2", "SHOW2"},
    };
    for (const Case& c : cases) {
        open(c.dev, {"SHOW1"});
        Net_TestReset();
        EXPECT_EQ(dir_new_core(c.typed), c.made ? 0 : -1) << c.typed;
        const auto sent = lines("File@Access@Mkdir#");
        if (c.made) {
            ASSERT_EQ(sent.size(), 1u) << c.typed;
            EXPECT_NE(sent[0].find(std::string(FileName_Root(c.dev)) + c.made), std::string::npos) << sent[0];
            EXPECT_FALSE(messageShown()) << c.typed;
        } else {
            EXPECT_TRUE(sent.empty()) << c.typed;
            EXPECT_TRUE(messageShown()) << c.typed;
        }
        enter(0x00110000);
    }
}

TEST_F(DirectoryPage, KeptDirectoriesAndTheListLimitGreyTheButtons)
{
    open(FDEV_HDD, {"SHOW1"});
    EXPECT_EQ(disabled(50), 1);  // nothing selected
    dir_list_sel(rowOf("SYSTEM"));
    EXPECT_EQ(disabled(50), 1);
    EXPECT_EQ(disabled(51), 1);
    EXPECT_EQ(dir_delete_sel(), -1);
    dir_list_sel(rowOf("SHOW1"));
    EXPECT_EQ(disabled(50), 0);
    EXPECT_EQ(disabled(51), 0);
    EXPECT_EQ(dir_knob_list(DirPageListMax + 1), -1);  // outside: ignored
    EXPECT_EQ(DirListSel, rowOf("SHOW1"));
    enter(0x00110000);

    open(FDEV_MEMCARD, {"SYSTEM"});
    dir_list_sel(rowOf("SYSTEM"));
    EXPECT_EQ(disabled(50), 0);
    EXPECT_EQ(disabled(51), 0);
    enter(0x00110000);

    // 199 directories on the data disk (SYSTEM and 198 more): New is greyed; one less, it is not.
    for (int n : {197, 198}) {
        std::vector<std::string> dirs;
        for (int i = 0; i < n; i++)
            dirs.push_back("D" + std::to_string(1000 + i));
        open(FDEV_HDD, dirs);
        EXPECT_EQ(DirPageListMax, n + 1);
        EXPECT_EQ(disabled(49), n + 1 >= 199 ? 1 : 0) << n;
        enter(0x00110000);
    }
}

TEST_F(DirectoryPage, RenameRefusesListedNamesAndMovesTheDirectory)
{
    open(FDEV_HDD, {"SHOW1", "SHOW2"});
    dir_list_sel(rowOf("SHOW1"));
    Net_TestReset();
    EXPECT_EQ(dir_rename_core("show1"), -1);
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(dir_rename_core("SHOW2"), -1);
    EXPECT_TRUE(messageShown());
    EXPECT_TRUE(lines("File@Access@Move#").empty());
    EXPECT_EQ(dir_rename_core("SHOW3"), 0);
    const auto moves = lines("File@Access@Move#");
    ASSERT_EQ(moves.size(), 1u);
    const std::string root = FileName_Root(FDEV_HDD);
    EXPECT_NE(moves[0].find(root + "SHOW1," + root + "SHOW3"), std::string::npos) << moves[0];
}

TEST_F(DirectoryPage, DeleteAsksTwiceAndNeverFollowsALinkOrACutName)
{
    std::filesystem::create_directories(local("REAL"));
    const std::string outside = local("../../OUTSIDE");
    std::filesystem::create_directories(outside);
    ASSERT_EQ(symlink(outside.c_str(), local("LINKED").c_str()), 0);
    open(FDEV_HDD, {"REAL", "LINKED", "ABCDEFGHIJKLMNOPQRST"});
    EXPECT_EQ(rowOf("ABCDEFGHIJKLMNOPQRST"), -1);  // a name over 15 characters is not listed
    EXPECT_EQ(rowOf("ABCDEFGHIJKLMNO"), -1);

    dir_list_sel(rowOf("REAL"));
    ASSERT_EQ(dir_delete_sel(), 0);
    EXPECT_NE(DirDelete_PaneID, 0);
    Net_TestReset();
    SendMessage(LMSG_PANEQUIT, DirDelete_PaneID, 0, 0, 0);  // No
    h_.pass();
    EXPECT_TRUE(lines("File@Access@Rmdir#").empty());
    dir_delete_sel();
    SendMessage(LMSG_PANEQUIT, DirDelete_PaneID, 1, 0, 0);
    h_.pass();
    const auto removes = lines("File@Access@Rmdir#");
    ASSERT_EQ(removes.size(), 1u);
    EXPECT_NE(removes[0].find(std::string(FileName_Root(FDEV_HDD)) + "REAL"), std::string::npos);
    EXPECT_NE(DirDelete_PaneID2, 0);  // "Deleting now..."
    dir_delete_result(0, 0, "OK", nullptr);
    EXPECT_EQ(DirDelete_PaneID2, 0);

    Net_TestReset();
    dir_list_sel(rowOf("LINKED"));
    EXPECT_EQ(dir_delete_exec(1), -1);
    EXPECT_EQ(dir_rename_core("OTHER"), -1);
    EXPECT_TRUE(lines("File@Access@").empty());
    EXPECT_TRUE(std::filesystem::exists(outside));
}

}  // namespace

namespace {

// The File frame's region area as drawn now.
std::vector<uint32_t> regionArea()
{
    for (int i = 0; i < 3; ++i)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    return wfix::screenRect(508, 6, 797, 65);
}

// Whether a touch of the region area opens a pane.
bool regionAreaOpensAPane()
{
    SendMessage(MSG_DOWN, 600, 30, 1, 0);
    SendMessage(MSG_UP, 600, 30, 0, 0);
    for (int i = 0; i < 30; ++i)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    const bool shown = Pane_GetActiveID() != 0;
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    return shown;
}

// The Directory page has no register regions: whichever category page came before, its region
// area looks the same and opens no pane, while the category pages show and open their groups.
TEST_F(DirectoryPage, TheRegionAreaKeepsNothingOfThePageBefore)
{
    devices(1, 0);
    std::vector<std::vector<uint32_t>> categories, directories;
    for (PageId before : {0x71110000u, 0x71310000u}) {
        enter(before);
        categories.push_back(regionArea());
        EXPECT_TRUE(regionAreaOpensAPane()) << std::hex << before;
        open(FDEV_HDD, {"SHOW1"});
        directories.push_back(regionArea());
        EXPECT_FALSE(regionAreaOpensAPane()) << std::hex << before;
    }
    EXPECT_NE(categories[0], categories[1]);
    EXPECT_EQ(directories[0], directories[1]);
    EXPECT_NE(directories[1], categories[1]);
}

}  // namespace
