// The All page and the ID copy pages on the real road: kw4 with the daemon, procsim and the
// file-access helper's stand-in on loopback. Save all to SHOW1 replaces the category
// directories by the registers' bytes; a load with CLR Before Load sends the clear lines
// before any transfer and waits 5000 ms after the last find; the drop folder's All Save and
// All Load write their result files; Unit 1 -> 2 copies the unit's device directories. A save
// onto a full data disk fails and leaves nothing under the registers' names, and no list takes
// the register for saved.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/status.h"
#include "draw/window_internal.h"
#include "e2e/kw4_daemon_fixture.h"
#include "gui/pages/file/all_fixture.h"
#include "support/procs.h"

using namespace allfix;
using namespace regpages;

namespace {

const std::string kShow = "/mnt/data/user/root/SHOW1/";

class Kw4AllPage : public AllPages {
protected:
    void SetUp() override
    {
        AllPages::SetUp();
        h_.root().mkdir("/mnt/data/user/root/SYSTEM");
        ASSERT_NO_FATAL_FAILURE(kw4road::openFileRoad(h_.root(), sim_, ctl_, tessind_, saved_,
                                                      [&](const std::function<bool()>& c) { return pump(c); }));
        pumpFor(300);
        devices(1, 1);
    }
    void TearDown() override
    {
        kw4road::closeFileRoad(sim_, tessind_, saved_);
        AllPages::TearDown();
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    bool pump(const std::function<bool()>& cond, int ms = kEventWaitMs) { return kw4road::pumpPasses(h_, cond, ms); }
    void pumpFor(int ms) { pump([] { return false; }, ms); }
    bool idle()
    {
        return pump([] { return FileXferList == nullptr && File_QueueCount() == 0 && AllLoadCount == 0 &&
                                AllLoad_DelTimeout == 0; });
    }
    std::string file(const std::string& p) { return ReadFile(h_.root().at(p)); }
    void yes(int* pane)
    {
        ASSERT_TRUE(pump([&] { return *pane != 0; }));
        answer(pane, 1);
    }

    road::Process sim_, tessind_;
    SimControl ctl_;
    char saved_[64] = "";
};

TEST_F(Kw4AllPage, SaveAllThenLoadWithClearBeforeLoad)
{
    TestRoot& root = h_.root();
    root.write("/.hosts/SWR001D001/ME1_005.SKF", "register me1");
    root.write("/.hosts/PNL001D001/PNL_0008.PMR", "macro eight");
    root.write(kShow + "EFFECT/SWR000D001/ME1/OLD.ME1_009.SKF", "stale");
    reg(RegEffect[0][4], "OPEN");
    reg(RegMacro[0][7], "EIGHT");
    sides(FDEV_REGISTER, "SYSTEM", FDEV_HDD, "SHOW1");
    ASSERT_EQ(CreatePage(win_field_page_id("7161")), 0);
    ASSERT_EQ(Page->id, 0x71610000u);
    btn(ALL_CMD "L to R");
    yes(&AllSave_PaneID);
    ASSERT_TRUE(idle()) << road::sentText() << log();
    EXPECT_EQ(file(kShow + "EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF"), "register me1");
    EXPECT_FALSE(root.exists(kShow + "EFFECT/SWR000D001/ME1/OLD.ME1_009.SKF"));
    EXPECT_EQ(file(kShow + "MACRO/CTRLCPU/EIGHT.PNL_0008.PMR"), "macro eight");

    // Load back with CLR Before Load.
    root.write(kShow + "EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF", "edited");
    sides(FDEV_HDD, "SHOW1", FDEV_REGISTER, "SYSTEM");
    ASSERT_EQ(CreatePage(win_field_page_id("7161")), 0);
    btn(ALL_CMD "All Select");
    btn(ALL_CMD "Category@EFFECT");
    btn(ALL_CMD "Category@SHOTBOX");
    btn(ALL_CMD "CLR Before Load");
    const LogMark before(h_.root().at("/var/log2/Tessind.log"));
    btn(ALL_CMD "L to R");
    yes(&AllLoad_PaneID);
    ASSERT_TRUE(pump([] { return AllLoadCount == 0; })) << road::sentText();
    const uint32_t lastFind = FakeClock::now;
    ASSERT_TRUE(pump([] { return FileXferList && FileXferList->state != XFER_NEW; }, 30000)) << road::sentText();
    EXPECT_GE(FakeClock::now - lastFind, 5000u);
    ASSERT_TRUE(idle()) << road::sentText() << log();
    EXPECT_EQ(file("/.hosts/SWR001D001/ME1_005.SKF"), "edited");
    const std::string l = before.since();
    const size_t clear = l.find("Register@All Delete@Effect@MP2");
    const size_t shot = l.find("Register@All Delete@Shotbox");
    const size_t transfer = l.find("File@Transfer@Transfer");
    ASSERT_NE(clear, std::string::npos) << l;
    ASSERT_NE(shot, std::string::npos) << l;
    EXPECT_LT(clear, transfer);
    EXPECT_LT(shot, transfer);
    // The daemon takes the clear lines: none is refused.
    EXPECT_EQ(l.find("line [put Register@All Delete@"), std::string::npos) << l;
}

// The helper's stand-in plays a data disk with 8192 bytes left: the M/E-1 file stops after them,
// the P/P file finds no room at all.
TEST_F(Kw4AllPage, SaveOntoAFullDiskLeavesNoHalfFileAndNoListedRegister)
{
    TestRoot& root = h_.root();
    root.write("/.hosts/SWR001D001/ME1_005.SKF", std::string(200000, 'm'));
    root.write("/.hosts/SWR001D001/PP_005.SKF", std::string(200000, 'p'));
    root.write(kShow + "EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF", "the save before");
    root.write("/qumo-space", "8192\n");
    reg(RegEffect[0][4], "OPEN");
    reg(RegEffect[3][4], "OPEN");
    sides(FDEV_REGISTER, "SYSTEM", FDEV_HDD, "SHOW1");
    ASSERT_EQ(CreatePage(win_field_page_id("7161")), 0);
    btn(ALL_CMD "All Select");  // none
    btn(ALL_CMD "Category@EFFECT");
    btn(ALL_CMD "L to R");
    yes(&AllSave_PaneID);
    ASSERT_TRUE(idle()) << road::sentText() << log();

    std::string errors;
    int writeErrors = 0;
    for (int i = 0; i < Err_GetMax(); i++) {
        errors += std::string(Err_GetText(i)) + "\n";
        writeErrors += strstr(Err_GetText(i), "Destination File Write") != nullptr;
    }
    EXPECT_EQ(writeErrors, 2) << errors;
    // Nothing under a register's name, no private file left behind either.
    for (const char* region : {"ME1", "PP"}) {
        const std::string dir = root.at(kShow + "EFFECT/SWR000D001/" + region);
        std::vector<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d))
                if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
                    names.push_back(e->d_name);
            closedir(d);
        }
        EXPECT_TRUE(names.empty()) << region << ": " << names.front();
    }

    // The Effect page on the disk lists no register 5.
    GL_CreatePage = 0;
    Err_Clear();
    ASSERT_EQ(CreatePage(win_field_page_id("7121")), 0);
    ASSERT_EQ(Page->id, 0x71210000u);
    ASSERT_TRUE(pump([] { return FileFindIDB == 0 || File_QueueCount() == 0; })) << road::sentText();
    pumpFor(300);
    EXPECT_EQ(ListB[4].cells, nullptr) << cells(ListB, 4).front();
}

TEST_F(Kw4AllPage, DropFolderSaveAndLoad)
{
    TestRoot& root = h_.root();
    root.write("/.hosts/SWR001D001/ME1_005.SKF", "register me1");
    reg(RegEffect[0][4], "OPEN");
    DropDirs_Reset();
    h_.pass(2);
    root.write("/tmp/FTPIF/Command/allsave.cmd", "");
    ASSERT_TRUE(pump([&] { return root.exists("/tmp/FTPIF/Command/allsave.res"); }, 30000)) << road::sentText() << log();
    EXPECT_FALSE(root.exists("/tmp/FTPIF/Command/allsave.cmd"));
    EXPECT_EQ(file("/tmp/FTPIF/Export/EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF"), "register me1");
    const std::string res = file("/tmp/FTPIF/Command/allsave.res");
    EXPECT_NE(res.find("OK"), std::string::npos) << res;
    ASSERT_TRUE(idle());

    root.write("/tmp/FTPIF/Import/EFFECT/SWR000D001/ME1/NEW.ME1_005.SKF", "from outside");
    root.write("/tmp/FTPIF/Import/EFFECT/SWR000D001/ME1/a,b.ME1_001.SKF", "hostile");
    root.write("/tmp/FTPIF/Command/allload.cmd", "");
    ASSERT_TRUE(pump([&] { return root.exists("/tmp/FTPIF/Command/allload.res"); }, 30000)) << road::sentText() << log();
    ASSERT_TRUE(idle());
    EXPECT_EQ(file("/.hosts/SWR001D001/ME1_005.SKF"), "from outside");
    EXPECT_NE(file("/tmp/FTPIF/Command/allload.res").find("a,b.ME1_001.SKF: skipped"), std::string::npos);
    EXPECT_TRUE(pump([&] { return !root.exists("/tmp/FTPIF/Import/EFFECT"); }));
    EXPECT_EQ(file("/.hosts/SWR001D001/ME1_001.SKF"), "");
}

TEST_F(Kw4AllPage, UnitOneToTwoOnTheDataDisk)
{
    TestRoot& root = h_.root();
    root.write("/mnt/data/user/root/SYSTEM/SETUP/SWR000D001/DEV_0000.SST", "setup of unit 1");
    root.write("/mnt/data/user/root/SYSTEM/SETUP/SWR000D002/OLD", "old unit 2");
    sides(FDEV_HDD, "SYSTEM", FDEV_HDD, "SYSTEM");
    ASSERT_EQ(CreatePage(win_field_page_id("7172")), 0);
    ASSERT_EQ(Page->id, 0x71720000u);
    ASSERT_TRUE(pump([] { return UnitCpListA[0].cells != nullptr; })) << road::sentText() << log();
    knob(2, 2);
    btn(FILE_CMD "L to R");
    yes(&UnitCopy_PaneID);
    ASSERT_TRUE(idle()) << road::sentText() << log();
    EXPECT_EQ(file("/mnt/data/user/root/SYSTEM/SETUP/SWR000D002/DEV_0000.SST"), "setup of unit 1");
    EXPECT_FALSE(root.exists("/mnt/data/user/root/SYSTEM/SETUP/SWR000D002/OLD"));
    EXPECT_TRUE(pump([] { return UnitCpListA[1].cells != nullptr; }));  // both lists filled again
}

}  // namespace
