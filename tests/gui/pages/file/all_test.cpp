// The All page: the arrows' operation by the two devices, the removals before a save, the
// parses of a load, CLR Before Load and its wait, File Load Lock, copy, continuous mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/status.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "gui/pages/file/all_fixture.h"
#include "pages/file/file_hooks.h"
#include "services/mmregs.h"
#include "support/kw4harness.h"

using namespace allfix;
using namespace regpages;

namespace {

constexpr PageId kAll = 0x71610000;

TEST_F(AllPages, ArrowsReadTheOperationOfTheTwoDevices)
{
    struct Case {
        int a, b;
        const char *a2b, *b2a;
    };
    const Case cases[] = {
        {FDEV_REGISTER, FDEV_HDD, "Save", "Load"},
        {FDEV_HDD, FDEV_REGISTER, "Load", "Save"},
        {FDEV_HDD, FDEV_HDD, "Copy", "Copy"},
        {FDEV_MEMCARD, FDEV_HDD, "Copy", "Copy"},
    };
    for (const Case& c : cases) {
        sides(c.a, "SYSTEM", c.b, "SYSTEM");
        enter(kAll);
        EXPECT_EQ(caption(5), c.a2b) << c.a << "," << c.b;
        EXPECT_EQ(caption(6), c.b2a) << c.a << "," << c.b;
        EXPECT_EQ(disabled(2), c.a == FDEV_REGISTER ? 1 : 0);
        EXPECT_EQ(disabled(4), c.b == FDEV_REGISTER ? 1 : 0);
    }
}

TEST_F(AllPages, SaveRemovesEverySelectedCategoryBeforeAnyTransfer)
{
    reg(RegEffect[0][4], "OPEN");
    reg(RegMacro[0][7], "M8");
    sides(FDEV_REGISTER, "SYSTEM", FDEV_HDD, "SHOW1");
    enter(kAll);
    press(ALL_CMD "L to R");
    answer(&AllSave_PaneID, 1);
    const std::vector<std::string> all = lines("put File@");
    std::vector<std::string> removed;
    size_t firstTransfer = all.size(), lastRemove = 0;
    for (size_t i = 0; i < all.size(); i++) {
        if (all[i].find("File@Access@Rmdir#") != std::string::npos) {
            removed.push_back(all[i].substr(all[i].find(',') + 1));
            lastRemove = i;
        } else if (all[i].find("File@Transfer@") != std::string::npos) {
            firstTransfer = std::min(firstTransfer, i);
        }
    }
    std::vector<std::string> want;
    for (int i = 0; i < ALL_CATEGORIES; i++)
        want.push_back(hdd(std::string("SHOW1/") + AllTbl[i].name + "/"));
    EXPECT_EQ(removed, want);
    ASSERT_LT(firstTransfer, all.size());
    EXPECT_LT(lastRemove, firstTransfer);
    // The register files go below SHOW1, the set-up ones with their version files.
    const auto n = nodes();
    auto has = [&](const std::string& src, const std::string& dst) {
        return std::find(n.begin(), n.end(), std::make_pair(src, dst)) != n.end();
    };
    EXPECT_TRUE(has("SWR001D001:ME1_005.SKF", hdd("SHOW1/EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF")));
    bool version = false;
    for (const auto& p : n)
        version |= p.second.find("SHOW1/SETUP/") != std::string::npos && p.second.find("VERSION.SWR") != std::string::npos;
    EXPECT_TRUE(version);
}

// A set-up save queues for each switcher its own file, then its version file, then, for a
// model with a format converter outside dual link, the converter's file.
TEST_F(AllPages, ASwitcherWithAFormatConverterSavesItsOwnThenItsVersionThenTheConverters)
{
    struct Case {
        int model;
        bool dual;
        bool converter;
    } cases[] = {{128, false, true}, {64, false, true}, {256, false, true}, {128, true, false}, {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + (c.dual ? " dual link" : ""));
        devices(2, 1, c.model);
        dualLink(c.dual);
        sides(FDEV_REGISTER, "SYSTEM", FDEV_HDD, "SHOW1");
        enter(kAll);
        press(ALL_CMD "All Select");  // none
        press(ALL_CMD "Category@SETUP");
        press(ALL_CMD "L to R");
        answer(&AllSave_PaneID, 1);
        std::vector<std::pair<std::string, std::string>> want;
        for (int n = 1; n <= 2; n++) {
            const std::string unit = "SWR00" + std::to_string(n) + "D00" + std::to_string(n) + ":";
            const std::string dir = hdd("SHOW1/SETUP/SWR000D00" + std::to_string(n) + "/");
            want.push_back({unit + "DEV_0000.SST", dir + "SETUP.DEV_0000.SST"});
            want.push_back({unit + "VERSION.DAT", dir + "VERSION.SWR"});
            if (c.converter)
                want.push_back({unit + "DEV_0000.ZFS", dir + "SETUP.DEV_0000.ZFS"});
        }
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& p : nodes())
            if (p.first.compare(0, 3, "SWR") == 0)
                got.push_back(p);
        EXPECT_EQ(got, want);
        reset();
        All_Reset();
    }
}

// An effect file is queued by every parse that accepts it and by no other.
TEST_F(AllPages, EffectFilesGoToTheParseOfTheirRange)
{
    struct Case {
        const char* file;
        const char* destination;  // the register it loads, "" none
    };
    const std::string d = "/mnt/data/user/root/SHOW1/EFFECT/";
    const Case cases[] = {
        {"FXU000D001/CHF/x.CHF_0150.DKF", "FXU001D001:CHF_0150.DKF"},
        {"CTRLCPU/DV1/x.DV1_0050.PTL", "PNL001D001:DV1_0050.PTL"},
        {"CTRLCPU/DV1/x.DV1_0150.PTL", "PNL001D001:DV1_0150.PTL"},
        {"SWR000D001/ME1/x.ME1_005.SKF", "SWR001D001:ME1_005.SKF"},
        {"FXU000D001/CHF/x.CHF_0350.DKF", "FXU001D001:CHF_0350.DKF"},
        {"FXU000D001/CHF/x.CHF_0450.DKF", ""},
        {"SWR000D009/ME1/x.ME1_005.SKF", ""},
    };
    AllDev = FDEV_HDD;
    snprintf(AllDir, sizeof AllDir, "SHOW1");
    for (const Case& c : cases) {
        File_XferList_RemoveAll(&FileXferList);
        ASSERT_EQ(all_effect_load(), 0);
        all_effect_tly(0, 4, (d + c.file).c_str(), "");
        std::vector<std::string> got;
        for (const auto& n : nodes())
            got.push_back(n.second);
        if (c.destination[0]) {
            EXPECT_EQ(got, std::vector<std::string>{c.destination}) << c.file;
            ASSERT_FALSE(nodes().empty());
            EXPECT_EQ(nodes()[0].first, "MYHOST:" + d + c.file);
        } else {
            EXPECT_TRUE(got.empty()) << c.file;
        }
    }
    File_XferList_RemoveAll(&FileXferList);
}

// Found paths that cannot stand in a transfer line or lie outside the directory searched are
// never queued.
TEST_F(AllPages, HostileFoundPathsAreSkipped)
{
    AllDev = FDEV_HDD;
    snprintf(AllDir, sizeof AllDir, "SHOW1");
    const std::string d = "/mnt/data/user/root/SHOW1/MACRO/CTRLCPU/";
    for (const std::string& bad : {d + "a,b.PNL_001.PMR", d + "../x.PNL_001.PMR", d + "x\n.PNL_001.PMR",
                                   std::string("/etc/CTRLCPU/x.PNL_001.PMR"), d + std::string(120, 'a') + ".PNL_001.PMR"}) {
        ASSERT_EQ(all_macro_load(), 0);
        all_macro_tly(0, 10, bad.c_str(), "");
        EXPECT_TRUE(nodes().empty()) << bad;
    }
    all_macro_tly(0, 10, (d + "GOOD.PNL_001.PMR").c_str(), "");
    EXPECT_EQ(nodes().size(), 1u);
    File_XferList_RemoveAll(&FileXferList);
}

// Three hundred macro files: the 250 registers take theirs, the numbers beyond are skipped.
TEST_F(AllPages, ManyFilesOfOneCategory)
{
    AllDev = FDEV_HDD;
    snprintf(AllDir, sizeof AllDir, "SHOW1");
    ASSERT_EQ(all_macro_load(), 0);
    for (int i = 1; i <= 300; i++) {
        char path[128];
        snprintf(path, sizeof path, "/mnt/data/user/root/SHOW1/MACRO/CTRLCPU/M%d.PNL_%04d.PMR", i, i);
        all_macro_tly(0, 10, path, "");
    }
    EXPECT_EQ(nodes().size(), 250u);
    EXPECT_EQ(nodes().back().second, "PNL001D001:PNL_0250.PMR");
    File_XferList_RemoveAll(&FileXferList);
}

// CLR Before Load: the clear commands leave at the end of each find, also of a find that found
// nothing, and the list waits 5000 ms after the last find, held while the processors report
// file processing.
TEST_F(AllPages, ClearBeforeLoadClearsThenWaits)
{
    sides(FDEV_HDD, "SHOW1", FDEV_REGISTER, "SYSTEM");
    enter(kAll);
    press(ALL_CMD "All Select");  // none
    press(ALL_CMD "Category@EFFECT");
    press(ALL_CMD "Category@SNAPSHOT");
    press(ALL_CMD "CLR Before Load");
    ASSERT_EQ(All_ClearBeforeLoad, 1);
    press(ALL_CMD "L to R");
    answer(&AllLoad_PaneID, 1);
    EXPECT_EQ(AllLoadCount, 2);
    ASSERT_NE(AllLoadCount_PaneID, 0);
    const int eff = findLabel(hdd("SHOW1/EFFECT/")), snap = findLabel(hdd("SHOW1/SNAPSHOT/"));
    ASSERT_GT(eff, 0);
    ASSERT_GT(snap, 0);
    findAnswer(eff, 501, {"/mnt/data/user/root/SHOW1/EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF"});
    EXPECT_EQ(lines("Register@All Delete@Effect@MP2#true").size(), 1u);
    EXPECT_EQ(AllLoad_DelTimeout, 0);  // one find still runs
    findAnswer(snap, 502, {});  // no snapshot on the disk: cleared all the same
    EXPECT_EQ(lines("Register@All Delete@Snapshot@MP2#true").size(), 1u);
    EXPECT_EQ(AllLoad_DelTimeout, 5000);
    ASSERT_EQ(nodes().size(), 1u);
    auto started = [] { return !lines("File@Transfer@").empty(); };
    h_.pass(300, 10);  // 3000 ms
    EXPECT_FALSE(started());
    GL_FileProcessing = 1;  // the processors delete
    h_.pass(100, 10);
    EXPECT_EQ(AllLoad_Deleting, 1);
    GL_FileProcessing = 0;
    h_.pass(250, 10);  // quiet for 2500 ms: still held
    EXPECT_FALSE(started());
    h_.pass(60, 10);
    EXPECT_TRUE(started());
}

TEST_F(AllPages, WithoutClearTheListStartsOnTheNextTick)
{
    sides(FDEV_HDD, "SHOW1", FDEV_REGISTER, "SYSTEM");
    enter(kAll);
    press(ALL_CMD "All Select");
    press(ALL_CMD "Category@MACRO");
    press(ALL_CMD "L to R");
    answer(&AllLoad_PaneID, 1);
    findAnswer(findLabel(hdd("SHOW1/MACRO/")), 503, {"/mnt/data/user/root/SHOW1/MACRO/CTRLCPU/M.PNL_008.PMR"});
    EXPECT_TRUE(lines("Register@All Delete@").empty());
    h_.pass(3, 10);
    EXPECT_EQ(lines("File@Transfer@").size(), 1u);
}

// A locked, selected category opens the warning and is switched off; the next press loads the
// rest.
TEST_F(AllPages, FileLoadLockDeselectsAndTheNextPressLoadsTheRest)
{
    sides(FDEV_HDD, "SHOW1", FDEV_REGISTER, "SYSTEM");
    enter(kAll);
    GL_FileLock[4] = 1;  // EFFECT
    press(ALL_CMD "L to R");
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_EQ(AllLoad_PaneID, 0);
    EXPECT_EQ(AllTbl[4].selected, 0);
    EXPECT_EQ(AllTbl[5].selected, 1);
    EXPECT_EQ(ALLSelectOnOff, 0);
    CloseWindow();
    press(ALL_CMD "L to R");
    answer(&AllLoad_PaneID, 1);
    EXPECT_EQ(AllLoadCount, ALL_CATEGORIES - 1);
    EXPECT_EQ(findLabel(hdd("SHOW1/EFFECT/")), -1);
}

TEST_F(AllPages, CopyRemovesTheTargetAndCopiesEachCategoryDirectory)
{
    sides(FDEV_HDD, "SHOW1", FDEV_MEMCARD, "SHOW2");
    enter(kAll);
    press(ALL_CMD "All Select");
    press(ALL_CMD "Category@KSNAP");
    press(ALL_CMD "L to R");
    answer(&AllCopy_PaneID, 1);
    EXPECT_EQ(lines("File@Access@Rmdir#").size(), 1u);
    EXPECT_NE(lines("Rmdir#")[0].find(",MYHOST:/mnt/usb/usb1/SHOW2/KSNAP/"), std::string::npos);
    EXPECT_EQ(nodes(), (std::vector<std::pair<std::string, std::string>>{
                           {hdd("SHOW1/KSNAP/"), "MYHOST:/mnt/usb/usb1/SHOW2/"}}));
    // The same device and directory on both sides is refused.
    File_Reset();
    FileXferList = nullptr;
    sides(FDEV_HDD, "SHOW1", FDEV_HDD, "SHOW1");
    enter(kAll);
    press(ALL_CMD "L to R");
    EXPECT_EQ(AllCopy_PaneID, 0);
    EXPECT_NE(Pane_GetActiveID(), 0);
}

// Before the transfers of a save or a copy the page sends its queue 100 times with a 9 ms pause
// after each: every pause comes after the last removal was queued and before any transfer.
TEST_F(AllPages, SaveAndCopyHoldOneHundredPausesBetweenRemovalsAndTransfers)
{
    reg(RegEffect[0][4], "OPEN");
    const struct {
        const char* what;
        int devA;
        const char* dirA;
        int devB;
        const char* dirB;
        int* pane;
    } cases[] = {{"save", FDEV_REGISTER, "SYSTEM", FDEV_HDD, "SHOW1", &AllSave_PaneID},
                 {"copy", FDEV_HDD, "SHOW1", FDEV_HDD, "SHOW2", &AllCopy_PaneID}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        File_Reset();
        FileXferList = nullptr;
        sides(c.devA, c.dirA, c.devB, c.dirB);
        enter(kAll);
        press(ALL_CMD "L to R");
        // Lines of this case only: the queue keeps the earlier case's (no daemon takes them).
        const size_t base = lines("put File@").size();
        auto ours = [base] {
            std::vector<std::string> l = lines("put File@");
            return std::vector<std::string>(l.begin() + (long)std::min(base, l.size()), l.end());
        };
        std::vector<uint32_t> pauses;
        bool removedFirst = true, transferLate = true;
        FakeClock::onDelay = [&](uint32_t ms) {
            pauses.push_back(ms);
            const std::vector<std::string> sent = ours();
            removedFirst = removedFirst && sent.size() == ALL_CATEGORIES;
            for (const std::string& l : sent)
                transferLate = transferLate && l.find("File@Access@Rmdir#") != std::string::npos;
            transferLate = transferLate && FileXferList == nullptr;
        };
        answer(c.pane, 1);
        FakeClock::onDelay = nullptr;
        EXPECT_EQ(pauses, std::vector<uint32_t>(100, 9));
        EXPECT_TRUE(removedFirst);
        EXPECT_TRUE(transferLate);
        EXPECT_GT(ours().size(), (size_t)ALL_CATEGORIES);  // the transfers follow
    }
}

// The load's progress text holds one "#" a find still running, 31 at most.
TEST_F(AllPages, LoadProgressShowsAHashAFindUpToThirtyOne)
{
    sides(FDEV_HDD, "SHOW1", FDEV_REGISTER, "SYSTEM");
    enter(kAll);
    press(ALL_CMD "L to R");
    answer(&AllLoad_PaneID, 1);
    ASSERT_EQ(AllLoadCount, ALL_CATEGORIES);
    auto shown = [] {
        PaneRecord* p = pane_find(AllLoadCount_PaneID);
        return p ? std::string((const char*)p->data[PROG_MESSAGE]) : std::string("<no pane>");
    };
    EXPECT_EQ(shown(), std::string(ALL_CATEGORIES, '#'));
    all_load_countdown();
    EXPECT_EQ(shown(), std::string(ALL_CATEGORIES - 1, '#'));
    // More finds than the text has room for (frame-memory folders): 31 until fewer remain.
    Pane_Quit(AllLoadCount_PaneID);
    AllLoadCount = 40;
    all_load_progress_open();
    EXPECT_EQ(shown(), std::string(31, '#'));
    for (int left = 39; left >= 30; left--) {
        all_load_countdown();
        EXPECT_EQ(shown(), std::string(left < 31 ? left : 31, '#')) << left;
    }
    Pane_Quit(AllLoadCount_PaneID);
    AllLoadCount = 0;
}

TEST_F(AllPages, SelectionButtonsAndTheirTallies)
{
    enter(kAll);
    press(ALL_CMD "Category@WSNAP");
    EXPECT_EQ(AllTbl[6].selected, 0);
    EXPECT_EQ(ALLSelectOnOff, 0);
    press(ALL_CMD "All Select");
    for (int i = 0; i < ALL_CATEGORIES; i++)
        EXPECT_EQ(AllTbl[i].selected, 1);
    press(ALL_CMD "All Select");
    for (int i = 0; i < ALL_CATEGORIES; i++)
        EXPECT_EQ(AllTbl[i].selected, 0);
    EXPECT_EQ(BT_GetOnOff(17), 0);
    press(ALL_CMD "Category@SETUP");
    EXPECT_EQ(BT_GetOnOff(17), 1);
    press(ALL_CMD "CLR Before Load");
    EXPECT_EQ(All_ClearBeforeLoad, 1);
    EXPECT_EQ(BT_GetOnOff(8), 1);
    press(ALL_CMD "CLR Before Load");
    EXPECT_EQ(BT_GetOnOff(8), 0);
    // The frame-memory selection excludes the categories and forces CLR Before Load.
    press(ALL_CMD "Category@FRAMEMEM");
    EXPECT_EQ(AllTbl[0].selected, 0);
    EXPECT_EQ(All_ClearBeforeLoad, 1);
    EXPECT_EQ(disabled(8), 1);
    press(ALL_CMD "Category@MACRO");
    EXPECT_EQ(FMEM_SelectOnOff, 0);
    EXPECT_EQ(All_ClearBeforeLoad, 1);
    EXPECT_EQ(disabled(8), 0);
    // Button 22 waits for the frame-memory folders.
    EXPECT_EQ(BT_GetVisible(22), BTE_CUTOFF);
}

TEST_F(AllPages, PowerOnLoadDirectoryIsNeverUsed)
{
    sides(FDEV_REGISTER, "SYSTEM", FDEV_HDD, "PWON_LD");
    snprintf(DirB_HDD, sizeof DirB_HDD, "PWON_LD");
    enter(kAll);
    EXPECT_STREQ(DirB, "SYSTEM");
    EXPECT_STREQ(DirB_HDD, "SYSTEM");
    EXPECT_EQ(caption(4), "SYSTEM");
}

// A device change puts an HDD directory "PWON_LD" back to "SYSTEM" only while power-on auto
// load is off; while it is on, the directory chosen stays.
TEST_F(AllPages, PowerOnLoadDirectoryAfterADeviceChangeOnlyWhileAutoLoadIsOff)
{
    struct Case {
        int side;
        int autoLoad;
        const char* dir;  // of the side once it is on the HDD
    } cases[] = {
        {0, 0, "SYSTEM"}, {1, 0, "SYSTEM"}, {0, 1, "PWON_LD"}, {1, 1, "PWON_LD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side ? "B" : "A") + (c.autoLoad ? ", auto load on" : ", auto load off"));
        GL_AutoLoad = c.autoLoad;
        if (c.side == 0)
            sides(FDEV_MEMCARD, "SHOW1", FDEV_REGISTER, "SYSTEM");
        else
            sides(FDEV_REGISTER, "SYSTEM", FDEV_MEMCARD, "SHOW1");
        char* hddDir = c.side ? DirB_HDD : DirA_HDD;
        snprintf(hddDir, 16, "PWON_LD");  // the HDD directory the side had last
        enter(kAll);
        press(c.side ? ALL_CMD "Device B" : ALL_CMD "Device A");
        answer(c.side ? &DevB_PaneID : &DevA_PaneID, 512);  // HDD
        EXPECT_EQ(c.side ? DevB : DevA, FDEV_HDD);
        EXPECT_STREQ(c.side ? DirB : DirA, c.dir);
        EXPECT_STREQ(hddDir, c.dir);
        EXPECT_EQ(caption(c.side ? 4 : 2), c.dir);
        enter(0x00110000);
        FileDevices_Reset();
    }
}

// Continuous mode: a list that ends without failure runs the load again after the set time.
TEST_F(AllPages, ContinuousLoadRunsAgain)
{
    GL_ContinuousLoad = 2000;
    sides(FDEV_HDD, "SHOW1", FDEV_REGISTER, "SYSTEM");
    enter(kAll);
    press(ALL_CMD "All Select");
    press(ALL_CMD "Category@MACROATC");
    press(ALL_CMD "L to R");
    answer(&AllLoad_PaneID, 1);
    EXPECT_EQ(AutoLoad, 1);
    findAnswer(findLabel(hdd("SHOW1/MACROATC/")), 504, {});
    h_.pass(3, 10);
    xferlist_result_display();  // what the end of a clean list does
    EXPECT_EQ(AutoLoadRequest, 2000);
    Net_TestReset();
    h_.pass(210, 10);
    EXPECT_EQ(AutoLoadRequest, 0);
    EXPECT_EQ(lines("File@Access@Find#").size(), 1u);
}

}  // namespace
