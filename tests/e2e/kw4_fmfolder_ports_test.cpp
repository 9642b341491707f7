// The Frame Memory Folder page on the real road: kw4 with the daemon, procsim and the
// file-access helper's stand-in on loopback. Page jump "7152" opens it on the data disk's
// SYSTEM; CITY is made below FMEMFOL, renamed TOWN and deleted with what it holds, each request
// fetching the list again and syncing the disk; a typed "../x" changes nothing on the disk.
#include <dirent.h>

#include <set>
#include <string>

#include "app/page.h"
#include "draw/window_internal.h"
#include "e2e/kw4_daemon_fixture.h"
#include "gui/pages/file/file_fixture.h"
#include "pages/file/fm_folder.h"
#include "pages/file/fm_lists.h"
#include "support/procs.h"

using namespace filefix;
using filefolder::folder_new_core;
using filefolder::folder_rename_core;

namespace {

const std::string kUser = "/mnt/data/user/root/";
// Both paths are relative to the test root: disk access goes through h_.root(). They end in a
// slash, so a folder name can be appended directly.
const std::string kFolders = kUser + "SYSTEM/FMEMFOL/";

class Kw4FmFolder : public FilePages {
protected:
    std::vector<PageRecord> rows() override
    {
        // The base's page table is extended with the folder page's rows, which end at the PAGE_END
        // entry.
        std::vector<PageRecord> r = fileRows();
        for (const PageRecord* p = PageRows_FileFmemFolder; p->id != PAGE_END; ++p)
            r.push_back(*p);
        return r;
    }
    void SetUp() override
    {
        // The base set-up comes first, and the resets clear list and folder state a previous test
        // may have left in these globals.
        FilePages::SetUp();
        FmList_Reset();
        FmFolder_Reset();
        FmFolListID[2] = 0;
        h_.root().mkdir(kUser + "SYSTEM");
        h_.root().installTool("/bin/sync");
        const auto pumper = [&](const std::function<bool()>& c) { return pump(c); };
        ASSERT_NO_FATAL_FAILURE(kw4road::openFileRoad(h_.root(), sim_, ctl_, tessind_, saved_, pumper, kw4road::panelStart));
        // My switcher with the second generation, as the daemon reports the installation.
        ASSERT_NO_FATAL_FAILURE(kw4road::readSecondGeneration(pumper));
    }
    void TearDown() override
    {
        // The programs are closed before the base is torn down. The device model goes back last,
        // once nothing here can change it any more.
        kw4road::closeFileRoad(sim_, tessind_, saved_);
        FilePages::TearDown();
        FmList_Reset();
        FmFolder_Reset();
        FmFolListID[2] = 0;
        devices_.restore();
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    bool pump(const std::function<bool()>& cond, int ms = kEventWaitMs) { return kw4road::pumpPasses(h_, cond, ms); }
    // The page shows exactly these folders after "DEFAULT".
    bool shows(const std::set<std::string>& folders)
    {
        return pump([&] {
            // While a fetch is pending the old list may still be in place, so it is not compared.
            // The count includes the "DEFAULT" row 0: shows({"CITY"}) needs two rows with "CITY"
            // in row 1, and shows({}) needs one.
            if (FolderGetRequest || FolderPageListMax != (int)folders.size() + 1)
                return false;
            int* n;
            const DirListEntry* l = fm_follist_dev(2, FDEV_HDD, &n);
            for (int i = 1; i < FolderPageListMax; i++)
                if (!folders.count(l[i].name))
                    return false;
            return true;
        });
    }
    // Gives the row index that folder_list_sel takes, or -1 if the name is not listed; call it
    // after shows() has seen the list settle.
    int rowOf(const char* name)
    {
        int* n;
        const DirListEntry* l = fm_follist_dev(2, FDEV_HDD, &n);
        for (int i = 0; i < FolderPageListMax; i++)
            if (std::string(l[i].name) == name)
                return i;
        return -1;
    }
    // Names starting with a dot are skipped, "." and ".." among them. A directory that cannot be
    // opened gives an empty set, just like an empty one.
    std::set<std::string> onDisk(const std::string& dir)
    {
        std::set<std::string> out;
        if (DIR* d = opendir(h_.root().at(dir).c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.')
                    out.insert(e->d_name);
            closedir(d);
        }
        return out;
    }
    // Counts from the start of the test, not since the last request.
    size_t syncs()
    {
        size_t n = 0;
        for (const std::string& c : h_.root().calls())
            n += c.find("/bin/sync") != std::string::npos;
        return n;
    }

    road::Process sim_, tessind_;
    SimControl ctl_;
    char saved_[64] = "";
    // Taken when the fixture is constructed, so it holds the device model from before SetUp.
    road::DeviceModelSnapshot devices_ = road::DeviceModelSnapshot::now();
};

TEST_F(Kw4FmFolder, MakeRenameAndDeleteAFolderOnTheDataDisk)
{
    DevA = FDEV_HDD;
    ASSERT_EQ(CreatePage(win_field_page_id("7152")), 0);
    ASSERT_EQ(Page->id, 0x71520000u);
    ASSERT_TRUE(shows({})) << road::sentText() << log();

    ASSERT_EQ(folder_new_core("CITY"), 0);
    ASSERT_TRUE(shows({"CITY"})) << road::sentText() << log();
    EXPECT_EQ(onDisk(kFolders), (std::set<std::string>{"CITY"}));
    // Polled, because the syncs may come after the list is already shown.
    EXPECT_TRUE(pump([&] { return syncs() >= 2; })) << "two syncs after the request";

    // With a file inside, the rename must carry the contents along and the delete must remove a
    // folder that is not empty.
    h_.root().write(kFolders + "CITY/SWR000D001/MSUN.FMEM_001.ZFM", "sun");
    // folder_rename_core takes only the new name; the folder it renames is the row selected here.
    ASSERT_EQ(folder_list_sel(rowOf("CITY")), 0);
    ASSERT_EQ(folder_rename_core("TOWN"), 0);
    ASSERT_TRUE(shows({"TOWN"})) << road::sentText() << log();
    EXPECT_EQ(onDisk(kFolders), (std::set<std::string>{"TOWN"}));
    EXPECT_EQ(ReadFile(h_.root().at(kFolders + "TOWN/SWR000D001/MSUN.FMEM_001.ZFM")), "sun");

    // A typed path is refused before anything is sent.
    const size_t sent = road::sentText().size();
    EXPECT_EQ(folder_new_core("../x"), -1);
    // Closes whatever panes the refusal left open, until none is active.
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    // A request that must not appear cannot be waited for, so the page gets 20 passes in which a
    // wrong one would show up.
    h_.pass(20);
    EXPECT_EQ(road::sentText().find("Mkdir", sent), std::string::npos);
    EXPECT_EQ(onDisk(kFolders), (std::set<std::string>{"TOWN"}));
    EXPECT_EQ(onDisk(kUser), (std::set<std::string>{"SYSTEM"}));

    ASSERT_EQ(folder_list_sel(rowOf("TOWN")), 0);
    ASSERT_EQ(folder_delete_sel(), 0);
    const int question = FolderDelete_PaneID;
    Pane_Quit(question);
    // The delete goes on only after its question is answered; the test quits the pane and sends
    // the quit message itself, with the question's id and 1 as the answer.
    SendMessage(LMSG_PANEQUIT, question, 1, 0, 0);
    ASSERT_TRUE(shows({})) << road::sentText() << log();
    EXPECT_TRUE(onDisk(kFolders).empty());
    EXPECT_TRUE(h_.root().exists(kFolders));  // only the folder went
    EXPECT_TRUE(pump([] { return FolderDelete_PaneID2 == 0; }));
}

}  // namespace
