// Frame Memory / External Device / Ext HDD pages: the status chain from the reference
// switcher, partitions and file counts, the button rules, the operations with one and two
// switchers, the error tables, and the backup that goes on while the page is away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "app/status.h"
#include "app/tally.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/window.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/fmem/fm2_panes.h"
#include "gui/pages/register_pages.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_exthdd.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "services/filexfer.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace fm2fix;
using namespace fm2panes;

namespace {

constexpr PageId kFormat = 0x25610000, kBackup = 0x25620000, kOther = 0x00110000;


// Plays the panel and two switchers, 16 and 32 in the paths, which the messages name SWR1 and
// SWR2. The reference switcher supplies the disk shown in the list, while operations go to each
// selected switcher. takeLines() returns and empties the commands sent so far, so the place of a
// call decides what a check can see.
class Fm2ExtHdd : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        ExtHDD_Reset();
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_Fmem2ExtHdd; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        Device_Preset();
        strcpy(DEV_Swr[0].name, "SWR1");
        strcpy(DEV_Swr[1].name, "SWR2");
        DEV_Swr[0].model_type = DEV_Swr[1].model_type = 16;
        DEV_MySwr[0] = &DEV_Swr[0];
        // The second switcher is filled in but not counted: a test that needs it sets SYS_MySwrMax
        // to 2 and selects it.
        DEV_MySwr[1] = &DEV_Swr[1];
        SYS_MySwrMax = 1;
        SYS_FmemRegMax = 1000;
        SYS_FmemV6 = 1;
        // One switcher as the reference; with none selected the operation buttons are disabled and
        // nothing can be started.
        select(2, 0);
        quietLink();
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        CloseWindow();
        select(0, 0);
        PageObjectTest::TearDown();
        ExtHDD_Reset();
        ExtHDDResults_Free();
        File_Reset();
        PaneProgress_HDD_RestoreQuit();
        BA_SetHDDAccess(0);
        Device_Preset();
        SYS_FmemRegMax = 0;
        SYS_FmemV6 = 0;
        SYS_StoreFree = SYS_StoreFree2 = 0;
        Net_TestReset();
    }
    // The selector states of the two switchers (0 off, 1 on, 2 reference).
    static void select(int s1, int s2)
    {
        PaneRegion_InitID(32);
        // A missing table or a negative id ends the walk; cells other than 896 and 897 are left as
        // they are.
        for (RegionCell* c = RegionBtn[32].btn; c && c->id >= 0; ++c) {
            if (c->id == 896)
                c->state = s1;
            if (c->id == 897)
                c->state = s2;
        }
    }
    void show(PageId id)
    {
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass(2);
    }
    void press(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, 0, 0, 0); }
    // The chain of a refresh from the reference switcher 16 with a disk of count partitions.
    void refreshed(int count)
    {
        // The answers come in the order in which the page reads: status, model name, partition
        // count. The count is last because the rows are built from it; refreshed(3) ends with a
        // tally of 3.
        press("LOCAL@External HDD@Refresh Status");
        tally("16@Frame Mem@External HDD@Status", "0");
        tally("16@Frame Mem@External HDD@Model Name", "0,DISK-MODEL 1");
        tally("16@Frame Mem@External HDD@Partition Info", std::to_string(count).c_str());
    }
    fm2panes::PlainConfig plain_;
};

TEST(Fm2ExtHddTables, ResultCodesGiveTheirTextsAndIcons)
{
    // n becomes the number in SWRn. The two codes with icon 1 are successes with a remark and name
    // no switcher; a code without a text of its own, such as -99, gives the general ERROR line,
    // and n = 0 is printed as SWR0 and not refused.
    struct Case {
        int value, n;
        const char* text;
        int icon;
    } cases[] = {
        {-2, 1, "No external HDD was\nfound (SWR1 : -2).", 2},
        {-40, 2, "No file was found (SWR2 : -40).", 2},
        {-53, 1, "Rename operation failed\n(SWR1 : -53).", 2},
        {-44, 1, "Success!!\n\nBut some files were not restored.", 1},
        {-13, 2, "Success!!\n\nBut some partitions cannot be created\nbecause the capacity of the HDD is not\nenough.", 1},
        {-99, 2, "ERROR (SWR2 : -99).", 2},
        {-1, 0, "ERROR (SWR0 : -1).", 2},
    };
    for (const Case& c : cases) {
        // No case expects -1, so the check fails if the function leaves icon untouched.
        int icon = -1;
        EXPECT_STREQ(externalhdd_error_message(c.value, c.n, &icon), c.text) << c.value;
        EXPECT_EQ(icon, c.icon) << c.value;
    }
}

TEST_F(Fm2ExtHdd, ADiskOfNoPartitionsListsFiveDefaultsWithOnlyRefreshStatusEnabled)
{
    show(kBackup);
    takeLines();
    refreshed(0);
    const std::vector<std::string> lines = takeLines();
    // With a count of 0 no partition is asked for: the chain ends after its third read.
    EXPECT_EQ(lines, (std::vector<std::string>{"read 16@Frame Mem@External HDD@Status",
                                               "read 16@Frame Mem@External HDD@Model Name",
                                               "read 16@Frame Mem@External HDD@Partition Info"}));
    EXPECT_EQ(LS_GetNData(1), 5);
    // Row r carries the default name with r + 1, so rows 0 to 4 read FMHDD1 to FMHDD5.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(std::string(LS_GetData(1, 0, r)), "FMHDD" + std::to_string(r + 1));
    EXPECT_FALSE(disabled(49));
    for (int id = 50; id <= 54; ++id)
        EXPECT_TRUE(disabled(id)) << id;
    EXPECT_STREQ(HDDModelName, "DISK-MODEL 1");
}

TEST_F(Fm2ExtHdd, PartitionsNamesAndCountsAreReadAndShownAndBadAnswersDropped)
{
    show(kBackup);
    refreshed(16);  // more than a disk can hold: fifteen kept
    EXPECT_EQ(HDDPartitionMax, 15);
    int reads = 0;
    for (const std::string& l : takeLines())
        reads += l.find("@Directory Name@") != std::string::npos;
    EXPECT_EQ(reads, 15);
    refreshed(3);
    // The reads of the first refresh were taken above, so a match here belongs to the second.
    // Finding partition 3 shows that the numbering reaches the count itself.
    const std::vector<std::string> lines = takeLines();
    for (const char* want : {"read 16@Frame Mem@External HDD@Partition Name@3",
                             "read 16@Frame Mem@External HDD@Directory Name@3@1",
                             "read 16@Frame Mem@External HDD@File Num@3@0", "read 16@Frame Mem@External HDD@File Num@3@1"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    // Tallies number partitions from 1, the list and HDDPartition from 0: partition 2 is row 1 and
    // HDDPartition[1]. The counts of areas 0 and 1 show as 120 + 4, and a second count of 0 leaves
    // just 120.
    tally("16@Frame Mem@External HDD@Partition Name@2", "0,PART-B");
    tally("16@Frame Mem@External HDD@Directory Name@2@1", "0,SHOW");
    tally("16@Frame Mem@External HDD@File Num@2@0", "120");
    tally("16@Frame Mem@External HDD@File Num@2@1", "4");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "120 + 4");
    tally("16@Frame Mem@External HDD@File Num@2@1", "0");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "120");
    // Out of range, other areas, other switchers, negative results and bad fields: dropped.
    tally("16@Frame Mem@External HDD@Directory Name@4@1", "0,NOPE");
    tally("16@Frame Mem@External HDD@Directory Name@0@1", "0,NOPE");
    tally("16@Frame Mem@External HDD@Directory Name@1@1", "-1,NOPE");
    tally("16@Frame Mem@External HDD@Directory Name@1@1", "NOPE");
    tally("16@Frame Mem@External HDD@File Num@2@2", "7");
    tally("16@Frame Mem@External HDD@File Num@2@0", "-3");
    tally("32@Frame Mem@External HDD@Partition Name@1", "0,OTHER");
    // Partition 1 got two bad directories and a name from switcher 32 and still has its defaults;
    // partition 2 keeps 120 in spite of the -3.
    EXPECT_STREQ(HDDPartition[0].dir, "");
    EXPECT_STREQ(HDDPartition[0].name, "FMHDD1");
    EXPECT_EQ(HDDPartition[1].files, 120);
    // Only a partition with a directory offers Rename and Restore; Backup needs none.
    EXPECT_TRUE(disabled(50));
    EXPECT_TRUE(disabled(51));
    EXPECT_FALSE(disabled(53));
    // Row 1 is partition 2, which was given the directory SHOW, so Rename comes on.
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);
    EXPECT_EQ(HDDPartitionListSel, 1);
    EXPECT_FALSE(disabled(50));
    EXPECT_FALSE(disabled(52));
    // The knob counts from 1: value 3 selects row 2, a partition without a directory, and Restore
    // goes off again.
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    EXPECT_EQ(HDDPartitionListSel, 2);
    EXPECT_TRUE(disabled(51));
    // A negative partition count is the refresh's error, without the refresh link.
    tally("16@Frame Mem@External HDD@Partition Info", "-1");
    EXPECT_EQ(top().title, "Refresh Status");
    EXPECT_EQ(top().text, "ERROR (SWR1 : -1).");
    EXPECT_EQ(PushOKRefresh_PaneID, 0);
}

// A reference switcher of model type 256: a disk of 15 partitions lists 5, no file counts are read
// or shown, and only Restore and Backup (replace) are offered; the Format page has no
// 15-partition format.
TEST_F(Fm2ExtHdd, ModelTwoFiftySixListsFivePartitionsWithoutCountsAndOnlyReplace)
{
    // The initializer reads the type when kept is built, so kept has to stand before the
    // assignment that changes it.
    struct Kept {
        int type = SYS_RefSwrType;
        ~Kept() { SYS_RefSwrType = type; }
    } kept;  // put back however the test ends
    SYS_RefSwrType = 256;
    DEV_Swr[0].model_type = 256;
    // A missing button gives a text that matches no expected caption, so a null pointer ends in a
    // failed check and not in a crash.
    auto captionOf = [](int id) {
        const ButtonRecord* b = FindButton(id);
        return std::string(b && b->caption ? b->caption : "<none>");
    };
    auto groupOf = [](int id) {
        const ButtonRecord* b = FindButton(id);
        return std::string(b && b->group ? b->group : "");
    };
    takeLines();
    show(kFormat);
    const std::vector<std::string> entry = takeLines();
    EXPECT_NE(std::find(entry.begin(), entry.end(), "add 16@Frame Mem@External HDD@Format"), entry.end());
    for (const std::string& l : entry)
        EXPECT_EQ(l.find("15 Partition Format"), std::string::npos) << l;
    EXPECT_EQ(captionOf(51), "Format");
    EXPECT_EQ(groupOf(51), "");
    EXPECT_EQ(BT_GetVisible(52), BTE_CUTOFF);

    show(kBackup);
    EXPECT_EQ(captionOf(51), "Restore");
    EXPECT_EQ(captionOf(53), "Backup");
    EXPECT_EQ(groupOf(51), "");
    EXPECT_EQ(groupOf(53), "");
    EXPECT_EQ(BT_GetVisible(52), BTE_CUTOFF);
    EXPECT_EQ(BT_GetVisible(54), BTE_CUTOFF);
    takeLines();
    // 15 is cut to 5 for this type, and one name read for each of the five follows.
    refreshed(15);
    EXPECT_EQ(HDDPartitionMax, 5);
    EXPECT_EQ(LS_GetNData(1), 5);
    int names = 0;
    for (const std::string& l : takeLines()) {
        EXPECT_EQ(l.find("@File Num@"), std::string::npos) << l;
        names += l.find("@Partition Name@") != std::string::npos;
    }
    EXPECT_EQ(names, 5);
    tally("16@Frame Mem@External HDD@Directory Name@2@1", "0,SHOW");
    tally("16@Frame Mem@External HDD@File Num@2@0", "120");  // ignored
    // -1 means that no count is known; the 120 above must not replace it.
    EXPECT_EQ(HDDPartition[1].files, -1);
    EXPECT_STREQ(LS_GetData(1, 2, 1), "");
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);
    EXPECT_FALSE(disabled(51));
    EXPECT_FALSE(disabled(53));
    EXPECT_EQ(BT_GetVisible(52), BTE_CUTOFF);  // the button rule leaves the append buttons alone
    EXPECT_EQ(BT_GetVisible(54), BTE_CUTOFF);
    takeLines();
    press("LOCAL@External HDD@Backup Replace");
    ASSERT_TRUE(answer(1));
    const std::vector<std::string> run = takeLines();
    EXPECT_NE(std::find(run.begin(), run.end(), "put 16@Frame Mem@External HDD@Backup#2"), run.end());
}

TEST_F(Fm2ExtHdd, TwoSwitchersShowTheSlowerOneAndAFailureWaitsForTheOther)
{
    SYS_MySwrMax = 2;
    select(2, 1);
    show(kBackup);
    // Only 16 answers here: the disk list comes from the reference switcher alone.
    refreshed(3);
    tally("16@Frame Mem@External HDD@Directory Name@1@1", "0,SHOW");
    takeLines();
    press("LOCAL@External HDD@Restore Replace");
    EXPECT_EQ(top().title, "Restore");
    ASSERT_TRUE(answer(1));
    const std::vector<std::string> lines = takeLines();
    EXPECT_EQ(lines, (std::vector<std::string>{"put 16@Frame Mem@External HDD@Restore#1",
                                               "put 32@Frame Mem@External HDD@Restore#1"}));
    EXPECT_EQ(BkgdHDDTransfer_Check(kBackup), 1);
    ASSERT_NE(Progress_PaneID, 0);
    // A result of 0 means accepted; the operation goes on until its progress reaches the end.
    tally("16@Frame Mem@External HDD@Restore", "0");
    // The middle number is what remains: 40 gives 60 percent and 10 gives 90, and the pane shows
    // the lower of the two. Holding 65535 to 100 gives 0 percent, which then is the lower.
    tally("16@Frame Mem@External HDD@Progress Restore", "0,40,0");
    tally("32@Frame Mem@External HDD@Progress Restore", "0,10,0");
    EXPECT_EQ(top().percent, 60);
    tally("32@Frame Mem@External HDD@Progress Restore", "0,65535,0");  // held to 100 remaining
    EXPECT_EQ(top().percent, 0);
    tally("16@Frame Mem@External HDD@Progress Restore", "0,40");  // two fields: dropped
    // Switcher 2 fails while switcher 1 goes on: nothing shows yet.
    tally("32@Frame Mem@External HDD@Restore", "-40");
    EXPECT_EQ(top().title, "Restore");
    EXPECT_EQ(top().text, "Loading now...");
    // The failed switcher no longer counts for the bar: 20 remaining on switcher 1 shows as 80,
    // although switcher 2 stood at 0 percent.
    tally("16@Frame Mem@External HDD@Progress Restore", "0,20,0");
    EXPECT_EQ(top().percent, 80);
    // With switcher 1 at 0 remaining none is left running, so the kept error is shown and the
    // transfer counts as over.
    tally("16@Frame Mem@External HDD@Progress Restore", "0,0,0");
    EXPECT_EQ(top().text, "No file was found (SWR2 : -40).\n\n");
    EXPECT_EQ(BkgdHDDTransfer_Check(kBackup), 0);
    // Its OK refreshes the list.
    ASSERT_TRUE(answer(1));
    EXPECT_NE(takeLines().size(), 0u);
}

TEST_F(Fm2ExtHdd, BackupAppendBeyondTheFreeRegistersIsRefusedAndCancelStopsBothSwitchers)
{
    SYS_MySwrMax = 2;
    select(2, 1);
    show(kBackup);
    refreshed(3);
    // 900 files against 10 free registers is refused before any command goes out; with 950 free
    // they would fit.
    tally("16@Frame Mem@External HDD@File Num@1@0", "900");
    SYS_StoreFree = 10;
    takeLines();
    press("LOCAL@External HDD@Backup Append");
    EXPECT_EQ(top().text, "Can not be executed.\nAmount of FM files exceeds the capacity\nof usable frame memory.");
    EXPECT_TRUE(takeLines().empty());
    ASSERT_TRUE(answer(1));
    SYS_StoreFree = 950;
    takeLines();
    press("LOCAL@External HDD@Backup Replace");
    ASSERT_TRUE(answer(1));
    EXPECT_EQ(top().text, "Saving now...");
    takeLines();
    // The first answer started the backup and opened the executing pane; this one presses its
    // button. The transfer counts as over at once, without an answer from the switchers.
    ASSERT_TRUE(answer(1));  // Cancel
    EXPECT_EQ(takeLines(), (std::vector<std::string>{"put 16@Frame Mem@External HDD@Backup Cancel#1",
                                                     "put 32@Frame Mem@External HDD@Backup Cancel#1"}));
    EXPECT_EQ(BkgdHDDTransfer_Check(kBackup), 0);
}

TEST_F(Fm2ExtHdd, ABackupGoesOnWhileThePageIsAwayAndItsOutcomeShowsOnReturn)
{
    show(kBackup);
    refreshed(3);
    press("LOCAL@External HDD@Backup Replace");
    ASSERT_TRUE(answer(1));
    tally("16@Frame Mem@External HDD@Backup", "0");
    tally("16@Frame Mem@External HDD@Progress Backup", "0,70,0");
    EXPECT_EQ(top().percent, 30);
    // Away: the pane goes, the subscriptions stay, the info module follows the tallies.
    BkgdHDDTransfer_PaneQuit();
    // Leaving must not send a remove for the backup paths, or the progress would stop arriving
    // while another page is up.
    show(kOther);
    for (const std::string& l : takeLines())
        EXPECT_EQ(l.find("remove 16@Frame Mem@External HDD@Backup"), std::string::npos) << l;
    // Sent as a plain MSG_TALLY with the path, the value and the hash of the path. 50 remaining is
    // not the end, so the end flag stays 0.
    SendMessage(MSG_TALLY, (MsgArg) "16@Frame Mem@External HDD@Progress Backup", (MsgArg) "0,50,0",
                Hash("16@Frame Mem@External HDD@Progress Backup"), 0);
    EXPECT_EQ(GL_Progressbar_Restore_End, 0);
    // Back while it runs: the kept percent.
    show(kBackup);
    EXPECT_EQ(top().title, "Backup");
    // The percent comes from the 50 remaining that arrived while away, not from the 30 percent the
    // pane showed last.
    EXPECT_EQ(top().percent, 50);
    // Away again until it ends: "Completed." on return.
    BkgdHDDTransfer_PaneQuit();
    show(kOther);
    // 0 remaining sets the end flag with no pane open. The next visit to the page shows the result
    // and clears both the flag and the running state.
    SendMessage(MSG_TALLY, (MsgArg) "16@Frame Mem@External HDD@Progress Backup", (MsgArg) "0,0,0",
                Hash("16@Frame Mem@External HDD@Progress Backup"), 0);
    EXPECT_EQ(GL_Progressbar_Restore_End, 1);
    show(kBackup);
    EXPECT_EQ(top().title, "Backup");
    EXPECT_EQ(top().text, "Completed.");
    EXPECT_EQ(BkgdHDDTransfer_Check(kBackup), 0);
    EXPECT_EQ(GL_Progressbar_Restore_End, 0);
}

TEST_F(Fm2ExtHdd, ABackgroundFailureIsShownOnReturn)
{
    show(kBackup);
    refreshed(3);
    press("LOCAL@External HDD@Backup Replace");
    ASSERT_TRUE(answer(1));
    BkgdHDDTransfer_PaneQuit();
    show(kOther);
    // The failure comes in with the page away and is kept; the pane on return names SWR1 because
    // the path began with 16.
    SendMessage(MSG_TALLY, (MsgArg) "16@Frame Mem@External HDD@Backup", (MsgArg) "-32",
                Hash("16@Frame Mem@External HDD@Backup"), 0);
    show(kBackup);
    EXPECT_EQ(top().text, "The external HDD is full\n(SWR1 : -32).");
    EXPECT_EQ(BkgdHDDTransfer_Check(kBackup), 0);
}

TEST_F(Fm2ExtHdd, RenameSendsACleanNameToTheDirectoryAndRefreshes)
{
    show(kBackup);
    refreshed(3);
    // Rename needs a directory, and the keyboard opens with that name already in it.
    tally("16@Frame Mem@External HDD@Directory Name@1@1", "0,SHOW");
    takeLines();
    press("LOCAL@External HDD@Rename");
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    EXPECT_STREQ(Window_Input(), "SHOW");
    effwin::type("show");  // the same name, whatever its case: nothing
    EXPECT_TRUE(takeLines().empty());
    press("LOCAL@External HDD@Rename");
    effwin::type("");
    EXPECT_EQ(top().title, "Invalid Name");
    EXPECT_EQ(top().text, "Empty...");
    ASSERT_TRUE(answer(1));
    press("LOCAL@External HDD@Rename");
    // Blank and comma become underscores, so a b,c is sent as a_b_c; a comma also separates the
    // fields in tally values. The status read that follows starts the refresh chain again.
    effwin::type("a b,c");
    const std::vector<std::string> lines = takeLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "put 16@Frame Mem@External HDD@Directory Name@1@1#a_b_c"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "read 16@Frame Mem@External HDD@Status"), lines.end());
}

TEST_F(Fm2ExtHdd, FormatAsksThenFormatsEverySelectedSwitcher)
{
    SYS_MySwrMax = 2;
    select(2, 1);
    show(kFormat);
    const std::vector<std::string> add = takeLines();
    EXPECT_NE(std::find(add.begin(), add.end(), "add 32@Frame Mem@External HDD@15 Partition Format"), add.end());
    press("LOCAL@External HDD@15 Partition Format");
    EXPECT_EQ(top().title, "15 Partition Format");
    ASSERT_TRUE(answer(1));
    // The list is compared as a whole: pressing the button sends nothing, and the two commands go
    // out on the answer.
    EXPECT_EQ(takeLines(), (std::vector<std::string>{"put 16@Frame Mem@External HDD@15 Partition Format#0",
                                                     "put 32@Frame Mem@External HDD@15 Partition Format#0"}));
    EXPECT_EQ(top().text, "Formatting now...");
    tally("16@Frame Mem@External HDD@Progress Format", "0,0,0");
    tally("32@Frame Mem@External HDD@Progress Format", "0,0,0");
    EXPECT_EQ(top().text, "Success!!");
    // No switcher selected: nothing can be started.
    ASSERT_TRUE(answer(1));
    select(0, 0);
    // select() changes just the table; the message tells the page to work out its buttons again.
    SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    for (int id : {49, 51, 52})
        EXPECT_TRUE(disabled(id)) << id;
}

}  // namespace
