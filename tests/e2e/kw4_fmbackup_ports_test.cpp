// The frame-memory backup pages against the real daemon, procsim and the file-access helper's
// stand-in: every path the File and External Device pages send resolves in the daemon's tree;
// Backup/Restore copies the switcher's pictures and tables to the data disk and puts them back
// with the folder replay; the external disk's backup reaches procsim and ends on the page, also
// when the operator leaves the page halfway and comes back; the DDR/VTR backup and restore
// reach procsim and run their phases to the completion messages; Pair Recombination separates
// the pair that FM1 and FM2 show.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/tally.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "e2e/road_fixture.h"
#include "gui/pages/fmem/fm2_panes.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_backup.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_ddr.h"
#include "pages/fmem/fm2_exthdd.h"
#include "pages/fmem/fm2_recombine.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "support/procs.h"
#include "pages/pagegroups.h"
#include "widgets/fm2.h"

namespace {

using road::refusedLines;
using road::sentText;

constexpr PageId kBackupRestore = 0x25470000, kHddBackup = 0x25620000;
// The snapshot Lock page, and the page of its group that holds it while a transfer runs.
constexpr PageId kSnapshotLock = 0x63220000, kSnapshotHolding = 0x63200000;

// A control table image of n records with the stored registers {index, name}.
std::string ctrlFile(int n, const std::vector<std::pair<int, std::string>>& regs)
{
    std::string img(FMCTRL_HEAD + FmCtrlImageSize(n), '\0');
    for (const auto& r : regs) {
        const size_t at = FMCTRL_HEAD + 4 + FMCTRL_RECORD * r.first;
        img.replace(at, r.second.size(), r.second);
        img[at + FMCTRL_NAME] = 1;
    }
    return img;
}
std::string folderFile(const std::vector<std::string>& names, const std::vector<std::pair<int, int>>& regs)
{
    std::string img(FMCTRL_HEAD + FMFOLDER_IMAGE, '\0');
    for (size_t f = 0; f < names.size(); ++f)
        img.replace(FMCTRL_HEAD + FMFOLDER_NAMES + 8 * f, names[f].size(), names[f]);
    for (const auto& r : regs)
        img[FMCTRL_HEAD + FMFOLDER_REGS + r.first] = (char)r.second;
    return img;
}

class Kw4FmBackup : public road::RoadTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        FmBackup_Reset();
        ExtHDD_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        TestRoot& root = h_.root();
        root.mkdir("/usr/local/sbin");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root.at("/usr/local/sbin/qumo").c_str()), 0);
        root.mkdir("/var/tmp");
        root.mkdir("/mnt/data");
        // The switcher's files: procsim's stored registers 1, 2, 6, 7 and 131 and its tables.
        root.mkdir("/.hosts/SWR001D001");
        for (int n : {1, 2, 6, 7, 131}) {
            char name[64];
            // The packed form the switcher hands out (the stand-in moves its bytes unchanged).
            snprintf(name, sizeof name, "/.hosts/SWR001D001/FMEM_%03d.ZF2", n);
            root.write(name, "picture " + std::to_string(n));
        }
        root.write("/.hosts/SWR001D001/DEV_0000.ZFC",
                   ctrlFile(FMCTRL_REGS2, {{0, "MLOGO"}, {1, "MBARS"}, {5, "MPAIR1"}, {6, "SPAIR1"}, {130, "MCREDITS"}}));
        root.write("/.hosts/SWR001D001/DEV_0001.ZFC", ctrlFile(FMCTRL_REGS2, {}));
        root.write("/.hosts/SWR001D001/DEV_0000.ZFF",
                   folderFile({"Default.", "Logos", "Promo"}, {{0, 1}, {5, 2}, {6, 2}, {130, 2}}));
        root.write("/.hosts/SWR001D001/DEV_0001.ZFF", folderFile({}, {}));
        std::vector<PageRecord> rows;
        for (const PageRecord* g : {PageRows_Fmem2Backup, PageRows_Fmem2Recombine, PageRows_Fmem2ExtHdd,
                                    PageRows_Fmem2Ddr, PageRows_Snapshot, PageRows_File})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        // The daemon at its trace level: the tests read the lines it received in its log.
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, {}, "LogInitLevel=0\n"));
        // My switcher of a model with the frame-memory backup, of the second generation.
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(16, "SWR1Functions=8\n"));
        ASSERT_EQ(SYS_FmemV6, 1) << "not the second generation";
        mine();
        Net_SendCommand("put Info@Status Report#true");
        Net_SendCommand("add 16@Frame Mem@Status@Max Register");
        for (int b = 0; b <= 2; ++b)
            Net_SendCommandFormat("add 16@Frame Mem@Status@Register Status@%d", b);
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        road::RoadTest::TearDown();
        File_Reset();
        FMCtrl_ThumbReset();
        FMCtrl_Quit();
        FMCtrl_InitClipStillList();
        FM2_ResetState();
        FmBackup_Reset();
        ExtHDD_Reset();
        FmDdr_Reset();
        Recombine_Reset();
        PaneProgress_HDD_RestoreQuit();
        for (RegionCell* c = RegionBtn[32].btn; c && c->id >= 0; ++c)
            c->state = 0;
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        SYS_FmemV6 = 0;
    }
    // The switcher of mine (from the daemon's device model), the reference of the page frame's
    // selector.
    static void mine()
    {
        PaneRegion_InitID(32);
        for (RegionCell* c = RegionBtn[32].btn; c && c->id >= 0; ++c)
            if (c->id == 896)
                c->state = 2;
    }
    std::string log() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    bool file(const std::string& boardPath) { return std::filesystem::exists(h_.root().at(boardPath)); }
    void answerPane(int answer)
    {
        const int id = Pane_GetActiveID();
        ASSERT_NE(id, 0);
        Pane_Quit(id);
        SendMessage(LMSG_PANEQUIT, id, answer, 0, 0);
    }
    // On the disk's Backup/Restore page, partition 3 selected and Backup Replace confirmed,
    // until procsim has received the switcher's backup command.
    void startDiskBackup()
    {
        // The switcher's external disk: ready, its model name, five partitions.
        for (const char* seed : {"seed proc 01 03 04 20 88 10 00", "seed proc 01 03 07 20 88 11 44 49 53 4B",
                                 "seed proc 01 03 04 20 88 14 05"})
            ASSERT_EQ(control_.send(seed), "ok\n") << seed;
        ASSERT_EQ(CreatePage(kHddBackup), 0);
        h_.pass(3);
        mine();
        SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
        ASSERT_EQ(HDDdev[4], 16);
        // Refresh Status reads the disk's status, then its model name and partitions.
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@External HDD@Refresh Status#1", 0, 0, 0);
        ASSERT_TRUE(pump([] { return HDDPartitionMax == 5 && !strcmp(HDDModelName, "DISK"); }, kEventWaitMs))
            << HDDPartitionMax << " " << HDDModelName;
        SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);  // partition 3
        control_.receivedUntil("\n\n", 50);
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@External HDD@Backup Replace", 0, 0, 0);
        answerPane(1);
        ASSERT_TRUE(pump([] { return sent("put 16@Frame Mem@External HDD@Backup#3"); })) << sentText();
        std::string got;
        ASSERT_TRUE(pump([&] {
            got += control_.receivedUntil("\n\n", 20);
            return got.find("proc 01 03 04 20 88 1C 03\n") != std::string::npos;
        }, kEventWaitMs)) << got;
    }
    // procsim sends the next n of the disk notices it holds.
    void releaseDisk(int n)
    {
        ASSERT_EQ(control_.send("hdd step " + std::to_string(n)), "ok " + std::to_string(n) + "\n");
    }
    // The control panel's request for a page, as the panel sends it to the daemon.
    void panelPage(PageId page)
    {
        char line[64];
        snprintf(line, sizeof line, "Page#%04X", (unsigned)(page >> 16));
        const std::string text = line;
        snprintf(line, sizeof line, "send panel 00 04 00 %02X 00 05", (unsigned)text.size() + 2);
        std::string cmd = line;
        for (unsigned char c : text) {
            snprintf(line, sizeof line, " %02X", c);
            cmd += line;
        }
        ASSERT_EQ(control_.send(cmd), "ok\n");
    }
    fm2fix::TabMemory tabs_;
};

TEST_F(Kw4FmBackup, EveryPathThePagesSendResolvesInTheDaemon)
{
    const std::vector<std::string> lines = {
        "put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false",
        "put Frame Mem@File@Delete Thumbnail@All#true",
        "put Frame Mem@Folder@Delete#11",
        "put Frame Mem@Folder@Rename#1,Logos",
        "put Frame Mem@Folder@Move Still#0,MLOGO,1",
        "put Frame Mem@Clip@Couple#0",
        "put Frame Mem@Clip@Separate#0",
        "add 16@Frame Mem@Clip@Auto Extract@Start",
        "put 16@Frame Mem@Clip@Auto Extract@Cancel#",
        "read 16@Frame Mem@External HDD@Status",
        "read 16@Frame Mem@External HDD@Model Name",
        "read 16@Frame Mem@External HDD@Partition Info",
        "read 16@Frame Mem@External HDD@Partition Name@1",
        "read 16@Frame Mem@External HDD@Directory Name@1@1",
        "read 16@Frame Mem@External HDD@File Num@1@0",
        "add 16@Frame Mem@External HDD@Format",
        "add 16@Frame Mem@External HDD@15 Partition Format",
        "add 16@Frame Mem@External HDD@Restore",
        "add 16@Frame Mem@External HDD@Backup",
        "add 16@Frame Mem@External HDD@Restore Append",
        "add 16@Frame Mem@External HDD@Backup Append",
        "put 16@Frame Mem@External HDD@Restore Cancel#1",
        "put 16@Frame Mem@External HDD@Backup Cancel#1",
        "add 16@Frame Mem@External Device@Backup to DDR/VTR",
        "add 16@Frame Mem@External Device@Restore from DDR/VTR",
        "add 16@Frame Mem@External Device@File Name Data",
        "put 16@Frame Mem@External Device@Backup to DDR/VTR Cancel#",
        "put 16@Frame Mem@External Device@Restore from DDR/VTR Cancel#",
        "read Engineering Setup@System@Format@Video Format@PNL1",
    };
    for (const std::string& l : lines)
        Net_SendCommand(l.c_str());
    const std::string marker = "read Frame Mem@No Such Item";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sent(marker); }, kEventWaitMs));
    // The daemon logs the line it received before its refusal: wait for the refusal.
    auto markerRefused = [&](const std::string& l) { return l.find(marker) != std::string::npos; };
    std::string text;
    ASSERT_TRUE(Eventually([&] {
        text = log();
        return refusedLines(text, markerRefused) != "";
    }, 30000)) << "the marker shows that refusals are logged";
    // The notices' registrations answer an add with a refusal of the row (no item is read):
    // they reach their row. Anything else refused, or a path that reaches no row, is a fault.
    EXPECT_EQ(refusedLines(text,
                           [&](const std::string& l) {
                               const bool registration = l.find("refused by the row, line [add ") != std::string::npos ||
                                                         l.find("refused by the row, line [remove ") != std::string::npos;
                               // kw4's start-up read of the panels' and switchers' model
                               // codes, which no processor item carries.
                               const bool modelCode = l.find("@License@Model Code ID@") != std::string::npos;
                               return l.find(marker) == std::string::npos && !registration && !modelCode;
                           }),
              "");
}

TEST_F(Kw4FmBackup, BackupFillsTheDataDiskAndRestorePutsBackAndReplaysTheFolders)
{
    ASSERT_TRUE(pump([] { return SYS_FmemRegMax > 0 && FMCtrl_ExistRegName("MLOGO") && FMCtrl_ExistRegName("MCREDITS"); },
                     kEventWaitMs))
        << sentText();
    mine();
    ASSERT_EQ(CreatePage(kBackupRestore), 0);
    h_.pass(3);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Frame Mem@File@Restore@Backup", 0, 0, 0);
    answerPane(1);
    const std::string dir = "/mnt/data/FrameMemory/SWR001D001/";
    ASSERT_TRUE(pump([&] { return file(dir + "restore.DEV_0001.ZFF"); }, kEventWaitMs)) << sentText();
    for (const char* f : {"FMEM_001.ZFM", "FMEM_002.ZFM", "FMEM_006.ZFM", "FMEM_007.ZFM", "FMEM_131.ZFM",
                          "restore.DEV_0000.ZFC", "restore.DEV_0001.ZFC", "restore.DEV_0000.ZFF"})
        EXPECT_TRUE(file(dir + f)) << f;
    EXPECT_EQ(ReadFile(h_.root().at(dir + "FMEM_001.ZFM")), "picture 1");
    EXPECT_FALSE(file("/mnt/data/FrameMemory.stage"));

    // Restore: the clearing commands, the pictures put back, the folders replayed.
    pumpFor(300);
    sentText().clear();
    control_.receivedUntil("\n\n", 50);
    mine();
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Frame Mem@File@Restore@Restore", 0, 0, 0);
    answerPane(1);
    ASSERT_TRUE(pump([] { return sent("put Frame Mem@Folder@Move Still#1,SPAIR1,2"); }, kEventWaitMs)) << sentText();
    for (const char* l : {"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false", "put Frame Mem@File@Delete Thumbnail@All#true",
                          "put Frame Mem@Folder@Delete#1", "put Frame Mem@Folder@Rename#1,Logos",
                          "put Frame Mem@Folder@Move Still#0,MLOGO,1", "put Frame Mem@Folder@Move Still#1,MPAIR1,2"})
        EXPECT_TRUE(sent(l)) << l;
    EXPECT_TRUE(pump([&] { return file("/.hosts/SWR001D001/FMEM_001.ZFM"); }, kEventWaitMs))
        << "the picture is back on the switcher\n" << sentText();
    EXPECT_FALSE(file(dir + "MLOGO.FMEM_001.ZFM")) << "the local copy is gone";
    EXPECT_TRUE(Eventually([&] { return log().find("put Frame Mem@Folder@Rename#1,Logos") != std::string::npos; }, kEventWaitMs))
        << "the daemon received the folder replay";
    EXPECT_NE(control_.receivedUntil("\n\n", 2000).find("proc "), std::string::npos) << "procsim received writes";
}

TEST_F(Kw4FmBackup, AnExternalDiskBackupReachesProcsimAndEndsOnThePage)
{
    ASSERT_NO_FATAL_FAILURE(startDiskBackup());
    // procsim accepts and plays its progress notices; the page's run ends.
    EXPECT_TRUE(pump([] { return BkgdHDDTransfer_Check(kHddBackup) == 0; }, kEventWaitMs));
    EXPECT_NE(Pane_GetActiveID(), 0);
}

// procsim holds the disk's notices and lets them go a few at a time: the progress pane follows
// the amount still to do, leaving for page 6322 halfway puts the pane away while the backup runs
// on, coming back shows it again at the percent kept meanwhile, and the end shows "Completed.".
TEST_F(Kw4FmBackup, AnExternalDiskBackupLeftHalfwayComesBackAtItsKeptPercentAndCompletes)
{
    using fm2panes::top;
    // The disk lamp of the page frame.
    auto lamp = [] { return (wfix::screen(60, 18) & 0xFFFFFF) == 0xFF0000; };
    ASSERT_EQ(control_.send("hdd hold on"), "ok\n");
    ASSERT_NO_FATAL_FAILURE(startDiskBackup());
    ASSERT_EQ(top().title, "Backup");
    EXPECT_EQ(top().percent, 0);
    // The acceptance, then 65535, 49152 and 32768 of 65535 still to do.
    ASSERT_NO_FATAL_FAILURE(releaseDisk(4));
    ASSERT_TRUE(pump([] { return top().percent == 50; }, kEventWaitMs)) << top().percent;
    EXPECT_EQ(top().text, "Saving now...");
    EXPECT_TRUE(lamp()) << "the disk is at work";

    ASSERT_NO_FATAL_FAILURE(panelPage(kSnapshotLock));
    ASSERT_TRUE(pump([] { return GL_NowPage == kSnapshotLock; }, kEventWaitMs)) << std::hex << GL_NowPage;
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->id, kSnapshotHolding) << "its group's holding page stands for it while the transfer runs";
    EXPECT_EQ(Pane_GetActiveID(), 0) << "the progress pane was put away for the page change";
    EXPECT_NE(BkgdHDDTransfer_Check(kHddBackup), 0) << "the backup runs on";
    EXPECT_FALSE(sent("remove 16@Frame Mem@External HDD@Backup")) << "its notices are still followed";
    // Away: a quarter still to do.
    ASSERT_NO_FATAL_FAILURE(releaseDisk(1));
    ASSERT_TRUE(pump([] { return HDDRemain[0] == 25; }, kEventWaitMs)) << HDDRemain[0];
    EXPECT_EQ(GL_Progressbar_Restore_End, 0);
    // The answers to the new page's top-menu subscription come in before the operator goes on
    // (one arriving after the next page change would send kw4 back to this menu).
    pumpFor(1000);
    EXPECT_EQ(GL_NowPage, kSnapshotLock);

    // The daemon's device reports meanwhile left the switcher without a disk model (procsim
    // reports none), which would send the request to the External Device page: set it again.
    mine();
    ASSERT_NO_FATAL_FAILURE(panelPage(kHddBackup));
    ASSERT_TRUE(pump([] { return GL_NowPage == kHddBackup && Pane_GetActiveID() != 0; }, kEventWaitMs))
        << std::hex << GL_NowPage;
    EXPECT_EQ(top().title, "Backup");
    EXPECT_EQ(top().text, "Saving now...");
    EXPECT_EQ(top().percent, 75);
    EXPECT_EQ(Progress_PaneID, Pane_GetActiveID()) << "the pane is the page's progress pane again";

    // The rest: 300 (shown 99), then nothing still to do.
    ASSERT_NO_FATAL_FAILURE(releaseDisk(2));
    ASSERT_TRUE(pump([] { return top().text == "Completed."; }, kEventWaitMs)) << top().text;
    EXPECT_EQ(top().title, "Backup");
    EXPECT_EQ(BkgdHDDTransfer_Check(kHddBackup), 0);
    EXPECT_EQ(PushOKRefresh_PaneID, Pane_GetActiveID()) << "its OK refreshes the partitions";
    pumpFor(200);
    EXPECT_FALSE(lamp()) << "the lamp is out at the end";
    EXPECT_EQ(control_.send("hdd step 1"), "ok 0\n") << "nothing more waits";
}

// The recorder side is the operator's; the switcher prepares, plays out or takes in, and
// post-processes, and the pages follow its remaining percent to their completion messages.
TEST_F(Kw4FmBackup, DdrBackupAndRestoreRunTheirPhasesWithProcsim)
{
    fm2panes::PlainConfig plain;  // SD: the preparing wait is 20 s
    // The free register count that Backup Start checks, as the switcher reports it.
    Net_SendCommand("read Frame Mem@Status@Store Number Sense");
    ASSERT_TRUE(pump([] { return SYS_StoreFree >= 2; }, kEventWaitMs)) << sentText();
    mine();
    ASSERT_EQ(CreatePage(0x25640000), 0);
    h_.pass(3);
    auto press = [](const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, 0, 0, 0); };
    auto procGot = [&](const std::string& bytes) {
        std::string got;
        const bool ok = pump([&] {
            got += control_.receivedUntil("\n\n", 20);
            return got.find(bytes) != std::string::npos;
        });
        return ok ? std::string() : got;
    };
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still");
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start");
    ASSERT_TRUE(pump([] { return sent("put 16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0"); })) << sentText();
    EXPECT_EQ(procGot("20 88 40 00 00 00"), "") << "the prepare";
    EXPECT_EQ(fm2panes::top().text, "Preparing now ...");
    h_.pass(22, 1000);
    ASSERT_TRUE(pump([] { return fm2panes::top().text.rfind("Are you sure you want to backup?", 0) == 0; }))
        << fm2panes::top().text;
    ASSERT_TRUE(fm2panes::answer(1));
    ASSERT_TRUE(pump([] { return sent("put 16@Frame Mem@External Device@Backup to DDR/VTR#0,0,1"); })) << sentText();
    EXPECT_EQ(procGot("20 88 40 00 00 01"), "") << "the execute";
    EXPECT_TRUE(pump([] {
        return fm2panes::top().text == "Backup was Completed.\n\nPlease save the 'File Name Data'\n(->Step 2)";
    }, kEventWaitMs)) << fm2panes::top().text;
    ASSERT_TRUE(fm2panes::answer(1));

    ASSERT_EQ(CreatePage(0x25650000), 0);
    h_.pass(3);
    // The operator has loaded the File Name Data saved after the backup.
    tally("16@Frame Mem@External Device@File Name Data", "XSHOW1");
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still");
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start");
    ASSERT_EQ(fm2panes::top().title, "Restore");
    ASSERT_TRUE(fm2panes::answer(1));
    ASSERT_TRUE(pump([] { return sent("put 16@Frame Mem@External Device@Restore from DDR/VTR#0,0,0"); })) << sentText();
    EXPECT_EQ(procGot("20 88 42 00 00 00"), "") << "the restore";
    EXPECT_TRUE(pump([] { return fm2panes::top().text == "Restore was Completed."; }, kEventWaitMs)) << fm2panes::top().text;
    ASSERT_TRUE(fm2panes::answer(1));
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

}  // namespace

// FM1 and FM2 recalled from procsim show the main and the sub key of PAIR1: Separate is offered
// and reaches the switcher as the separate of the pair's first output.
TEST_F(Kw4FmBackup, PairRecombinationSeparatesThePairTheOutputsShow)
{
    ASSERT_TRUE(pump([] { return FMCtrl2_ExistRegName("MPAIR1") && FMCtrl2_ExistRegName("SPAIR1"); }, kEventWaitMs))
        << sentText();
    mine();
    ASSERT_EQ(CreatePage(0x25410000), 0);
    h_.pass(3);
    Net_SendCommand("put Frame Mem@Recall@Recall Thumbnail@FM1#MPAIR1");
    Net_SendCommand("put Frame Mem@Recall@Recall Thumbnail@FM2#SPAIR1");
    ASSERT_TRUE(pump([] { return !fm2panes::disabled(50); }, kEventWaitMs))
        << "FM1 " << Recombi[0].name << ", FM2 " << Recombi[1].name;
    EXPECT_TRUE(fm2panes::disabled(49)) << "one picture's two sides are not coupled again";
    control_.receivedUntil("\n\n", 50);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Pair Recombination@Separate", 0, 0, 0);
    ASSERT_EQ(fm2panes::top().title, "Separate");
    ASSERT_TRUE(fm2panes::answer(1));
    ASSERT_TRUE(pump([] { return sent("put Frame Mem@Clip@Separate#0"); })) << sentText();
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += control_.receivedUntil("\n\n", 20);
        return got.find(" 83 13 00\n") != std::string::npos;
    }, kEventWaitMs)) << got;
}
