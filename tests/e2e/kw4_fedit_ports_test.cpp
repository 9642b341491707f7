// The File Edit and Directory pages on the real road: kw4 with the daemon, procsim and the
// file-access helper's stand-in on loopback. A snapshot file on the data disk is renamed
// (same bytes, new name) and two slots are deleted; on the Directory page a directory is made,
// renamed and deleted, while a typed path and a link planted as a user directory are refused
// and nothing outside the root is touched.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "draw/window.h"
#include "draw/window_internal.h"
#include "e2e/kw4_daemon_fixture.h"
#include "e2e/road_fixture.h"
#include "gui/pages/file/file_fixture.h"
#include "pages/file/category_edit.h"
#include "pages/file/directory.h"
#include "pages/file/edit.h"
#include "support/procs.h"

using namespace filefix;
using namespace regpages;

namespace {

const std::string kSnap = "/mnt/data/user/root/SYSTEM/SNAPSHOT/SWR000D001/";
const std::string kUser = "/mnt/data/user/root/";

class Kw4FileEdit : public FilePages {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = fileRows();
        for (const PageRecord* p = PageRows_FileEdit; p->id != PAGE_END; ++p)
            r.push_back(*p);
        for (const PageRecord* p = PageRows_FileDirectory; p->id != PAGE_END; ++p)
            r.push_back(*p);
        return r;
    }
    void SetUp() override
    {
        devices_ = road::DeviceModelSnapshot::now();
        FilePages::SetUp();
        h_.root().mkdir("/mnt/data/user/root/SYSTEM");
        // The installation comes from procsim as the program meets it: the panel's start played
        // before kw4 links, then kw4's start-up reads name my panel and switcher.
        const auto pumper = [&](const std::function<bool()>& c) { return pump(c); };
        ASSERT_NO_FATAL_FAILURE(
            kw4road::openFileRoad(h_.root(), sim_, ctl_, tessind_, saved_, pumper, kw4road::panelStart));
        ASSERT_NO_FATAL_FAILURE(kw4road::readInstallation(pumper));
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        kw4road::closeFileRoad(sim_, tessind_, saved_);
        FilePages::TearDown();
        devices_.restore();
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    bool pump(const std::function<bool()>& cond, int ms = kEventWaitMs) { return kw4road::pumpPasses(h_, cond, ms); }
    void pumpFor(int ms) { pump([] { return false; }, ms); }
    bool idle() { return pump([] { return FileXferList == nullptr && File_QueueCount() == 0; }); }
    bool exists(const std::string& p)
    {
        struct stat st;
        return lstat(h_.root().at(p).c_str(), &st) == 0;
    }
    // The operator types text into the open keyboard window and presses Enter.
    static void type(const char* text)
    {
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
        WindowProc(MSG_KEY, 12, 0, 0, 0);  // Clear
        for (const char* p = text; *p; ++p) {
            if (*p >= 'A' && *p <= 'Z') {
                WindowProc(MSG_KEY, 304, 0, 0, 0);  // Shift for the next letter
                WindowProc(MSG_KEY, *p - 'A' + 'a', 0, 0, 0);
            } else {
                WindowProc(MSG_KEY, *p, 0, 0, 0);
            }
        }
        WindowProc(MSG_KEY, 13, 0, 0, 0);
    }
    // The answer of an open yes/no pane as the page receives it.
    static void answer(int& pane, int yes)
    {
        const int id = pane;
        ASSERT_NE(id, 0);
        SendMessage(LMSG_PANEQUIT, id, yes, 0, 0);
        Pane_Quit(id);
    }
    road::Process sim_, tessind_;
    SimControl ctl_;
    char saved_[64] = "";
    road::DeviceModelSnapshot devices_;
};

TEST_F(Kw4FileEdit, SnapshotFilesRenamedAndDeletedOnTheDataDisk)
{
    TestRoot& root = h_.root();
    root.write(kSnap + "ME1/OLD.ME1_003.SSS", "slot three");
    root.write(kSnap + "ME1/A.ME1_005.SSS", "slot five");
    root.write(kSnap + "ME2/A.ME2_006.SSS", "slot six");
    DevC = FDEV_HDD;
    ASSERT_EQ(CreatePage(win_field_page_id("7131.01")), 0);
    ASSERT_EQ(Page->id, 0x71310001u);
    ASSERT_TRUE(pump([] { return ListC[2].cells && ListC[5].cells; })) << road::sentText();
    row(1, 2);
    btn(FILE_CMD "Rename");
    ASSERT_NO_FATAL_FAILURE(type("NEWNAME"));
    ASSERT_TRUE(idle()) << road::sentText() << log();
    ASSERT_TRUE(pump([&] { return exists(kSnap + "ME1/NEWNAME.ME1_003.SSS"); })) << log();
    EXPECT_FALSE(exists(kSnap + "ME1/OLD.ME1_003.SSS"));
    EXPECT_EQ(ReadFile(root.at(kSnap + "ME1/NEWNAME.ME1_003.SSS")), "slot three");
    ASSERT_TRUE(pump([] { return std::string(ListC[2].name) == "NEWNAME"; })) << ListC[2].name;

    // Slots 5 and 6: the confirmation first, then both files go.
    row(1, 4);
    SendMessage(LMSG_KNOBVAR, 3, 2, 0, 0);
    ASSERT_EQ(ListNum, 2);
    btn(FILE_CMD "Delete");
    ASSERT_NO_FATAL_FAILURE(answer(DetailDelete_PaneID, 1));
    ASSERT_TRUE(idle()) << road::sentText() << log();
    ASSERT_TRUE(pump([&] { return !exists(kSnap + "ME1/A.ME1_005.SSS"); })) << log();
    EXPECT_FALSE(exists(kSnap + "ME2/A.ME2_006.SSS"));
    EXPECT_TRUE(exists(kSnap + "ME1/NEWNAME.ME1_003.SSS"));
    ListNum = 1;
}

TEST_F(Kw4FileEdit, DirectoriesMadeRenamedDeletedAndPathsRefused)
{
    TestRoot& root = h_.root();
    root.mkdir("/outside");
    root.write("/outside/keep", "kept");
    ASSERT_EQ(symlink(root.at("/outside").c_str(), root.at(kUser + "PLANTED").c_str()), 0);
    DevA = FDEV_HDD;
    ASSERT_EQ(CreatePage(win_field_page_id("7171")), 0);
    ASSERT_EQ(Page->id, 0x71710000u);
    ASSERT_TRUE(pump([] { return GettingDirListHDD == 0 && DirGetRequest == 0; })) << road::sentText();

    btn("LOCAL@File@Directory@New");
    ASSERT_NO_FATAL_FAILURE(type("SHOW2"));
    ASSERT_TRUE(pump([&] { return exists(kUser + "SHOW2"); })) << road::sentText() << log();
    auto rowOf = [](const char* name) {
        for (int i = 0; i < DirPageListMax; i++)
            if (std::string(DirListHDD[i].name) == name)
                return i;
        return -1;
    };
    ASSERT_TRUE(pump([&] { return rowOf("SHOW2") >= 0; })) << road::sentText();
    row(1, rowOf("SHOW2"));
    btn("LOCAL@File@Directory@Rename");
    ASSERT_NO_FATAL_FAILURE(type("SHOW3"));
    ASSERT_TRUE(pump([&] { return exists(kUser + "SHOW3") && !exists(kUser + "SHOW2"); })) << road::sentText();
    ASSERT_TRUE(pump([&] { return rowOf("SHOW3") >= 0; }));
    row(1, rowOf("SHOW3"));
    btn("LOCAL@File@Directory@Delete");
    ASSERT_NO_FATAL_FAILURE(answer(DirDelete_PaneID, 1));
    ASSERT_TRUE(pump([&] { return !exists(kUser + "SHOW3"); })) << road::sentText() << log();

    // A typed path and the planted link are refused before anything is sent.
    const size_t before = road::sentText().size();
    EXPECT_EQ(dir_new_core("../etc"), -1);
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    ASSERT_TRUE(pump([&] { return rowOf("PLANTED") >= 0; }));
    row(1, rowOf("PLANTED"));
    EXPECT_EQ(dir_delete_exec(1), -1);
    EXPECT_EQ(dir_rename_core("MOVED"), -1);
    pumpFor(300);
    const std::string after = road::sentText().substr(before);
    for (const char* verb : {"@Mkdir#", "@Move#", "@Rmdir#", "@Remove#"})
        EXPECT_EQ(after.find(verb), std::string::npos) << after;
    EXPECT_EQ(ReadFile(root.at("/outside/keep")), "kept");
    EXPECT_FALSE(exists("/etc"));
    const std::string qlog = ReadFile(root.at("/qumo.log"));
    EXPECT_EQ(qlog.find("PLANTED"), std::string::npos) << qlog;
    EXPECT_EQ(qlog.find("etc"), std::string::npos) << qlog;
    unlink(root.at(kUser + "PLANTED").c_str());
}

}  // namespace

namespace {

// List C on Register: a snapshot rename from the File Edit page reaches the switcher, and the
// switcher's notice renames the register in the cache.
class Kw4FileEditRegister : public road::RoadTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows = fileRows();
        for (const PageRecord* p = PageRows_FileEdit; p->id != PAGE_END; ++p)
            rows.push_back(*p);
        openRoad(rows, {
                           // register 5 of M/E-1, named OPEN
                           "seed proc 01 03 05 21 80 05 02 00",
                           "seed proc 01 03 0E 21 88 0D 05 02 00 4F 50 45 4E 00 00 00 00",
                       });
        // My switcher as the program learns it: the daemon's system configuration and network
        // list name my panel 1 with switcher 1 (SWR001D001) as its main one, so the rename
        // notice places the register on that switcher's cell.
        ASSERT_TRUE(readInstallation([] { return SYS_MySwrMax == 1 && DEV_MySwr[0] && DEV_MySwr[0]->id[0]; }))
            << "no switcher of mine\n" << road::sentText();
        ASSERT_STREQ(DEV_MySwr[0]->id, "SWR001D001");
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        Register_StatusReport(0);
        RoadTest::TearDown();
        FileList_Reset();
        Register_FreeAll();
    }
};

TEST_F(Kw4FileEditRegister, SnapshotRenameReachesTheSwitcherAndTheRowFollows)
{
    const std::string list = "Snapshot@Snapshot@Attribute@M/E-1@List";
    Net_SendCommand(("add " + list).c_str());
    Net_SendCommand(("read " + list).c_str());
    ASSERT_TRUE(pump([] { return Register_Exist_Snapshot(0, 4) == 1; }, kEventWaitMs)) << tessind_.output();
    DevC = FDEV_REGISTER;
    ASSERT_EQ(CreatePage(win_field_page_id("7131.01")), 0);
    pumpFor(50);
    ASSERT_EQ(Page->id, 0x71310001u);
    ASSERT_TRUE(ListC[4].cells) << SYS_MySwrMax << " " << RegionGrp << " " << ListMaxC;
    select(RegionGrp, {257});
    SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    ASSERT_STREQ(ListC[4].name, "OPEN");
    select(RegionGrp, {257});  // M/E-1 alone
    SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    row(1, 4);
    receivedFor(50);
    btn(FILE_CMD "Rename");
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    WindowProc(MSG_KEY, 12, 0, 0, 0);
    for (const char* p = "close"; *p; ++p) {
        WindowProc(MSG_KEY, 304, 0, 0, 0);
        WindowProc(MSG_KEY, *p, 0, 0, 0);
    }
    WindowProc(MSG_KEY, 13, 0, 0, 0);
    const std::string rename = "proc 01 03 0E 21 88 0D 05 02 00 43 4C 4F 53 45 00 00 00\n";
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        return got.find(rename) != std::string::npos;
    }, kEventWaitMs)) << got;
    // The switcher's notice renames the register in the cache, and list C's row follows it.
    EXPECT_TRUE(pump([] {
        const char* n = Register_Name_Snapshot(0, 4);
        return n && std::string(n) == "CLOSE";
    }, kEventWaitMs));
    EXPECT_TRUE(pump([] { return std::string(ListC[4].name) == "CLOSE"; }, kEventWaitMs))
        << ListC[4].name << ", my switchers " << SYS_MySwrMax;
}

}  // namespace
