// Frame Memory / External HDD of the first generation: the disk information of the reference
// switcher, the partitions (five at most), format, backup and restore on one or both switchers
// with their progress, errors and Cancel, the directory rename, the answers of unknown devices,
// how the pages are reached, and both pages drawn whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/fmem/fm1_fixture.h"
#include "pages/fmem/fm1_pages.h"
#include "util/log.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "support/buttons.h"

using namespace fmfix;

namespace {

constexpr PageId kTop = 0x21600000, kFormat = 0x21610099, kBackup = 0x21620099;
constexpr const char* kWrite = "KW4_FMEM_WRITE_REFERENCE";

// Also false when the page has no button with this id.
bool enabled(int id) { return FindButton(id) && FindButton(id)->enable == BTE_ENABLED; }

// The tests play both switchers: device 16 is SWR1 and device 32 is SWR2. choose() sets which of
// them take part and which is the reference, hdd() delivers an answer from one of them, and sent()
// shows what the page asked for in return. refresh() must run before a backup or restore test,
// since those act on a partition the page has already read.
class Fm1ExtHdd : public fm1fix::Fm1PageTest {
protected:
    void SetUp() override
    {
        Fm1PageTest::SetUp();
        keep(SYS_RefSwrType);
        // A model that has the disk. The tab test switches to 0x100 to get one without it.
        SYS_RefSwrType = 0x10;
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_MySwr[1] = &DEV_Swr[1];
        snprintf(DEV_Swr[1].name, sizeof DEV_Swr[1].name, "SWR2");
        SYS_MySwrMax = 2;
        // The region table is global and ends at a negative id. Its cell states are saved in table
        // order, so TearDown can put them back after choose() has changed them.
        for (RegionCell* c = RegionBtn[23].btn; c->id >= 0; ++c)
            saved_.push_back(c->state);
        Fm1ExternalHDD_Reset();
    }
    void TearDown() override
    {
        Fm1PageTest::TearDown();
        size_t i = 0;
        for (RegionCell* c = RegionBtn[23].btn; c->id >= 0 && i < saved_.size(); ++c)
            c->state = saved_[i++];
        Fm1ExternalHDD_Reset();
    }
    // The switchers the region pane chose: 0 off, 1 on, 2 on and the reference.
    void choose(int first, int second)
    {
        // The pane is initialised before the states are written, and the message comes last,
        // because that is when the page takes over the new selection.
        PaneRegion_InitID(23);
        for (RegionCell* c = RegionBtn[23].btn; c->id >= 0; ++c) {
            if (c->id == 896)
                c->state = first;
            if (c->id == 897)
                c->state = second;
        }
        SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    }
    static void hdd(int dev, const std::string& word, const char* value)
    {
        // For example, hdd(16, "Status", "0") tallies "0" on "16@Frame Mem@External HDD@Status".
        const std::string path = std::to_string(dev) + "@Frame Mem@External HDD@" + word;
        tally(path.c_str(), value);
    }
    static std::vector<std::string> sent(const char* marker)
    {
        // Takes every waiting line, including those without the marker, so a later call sees only
        // what was sent after this one.
        std::vector<std::string> out;
        for (const std::string& l : takeLines())
            if (l.find(marker) != std::string::npos)
                out.push_back(l);
        return out;
    }
    // Refresh with the reference's disk: a model name and partitions whose directories are
    // named (empty names stand for none).
    void refresh(std::vector<std::pair<std::string, std::string>> parts)
    {
        btn("LOCAL@External HDD@Refresh Status");
        hdd(16, "Status", "0");
        hdd(16, "Model Name", "0,DISK-4000 FM");
        hdd(16, "Partition Info", std::to_string(parts.size()).c_str());
        // Partitions are numbered from 1 on the link. The leading "0," is the success code, so an
        // empty directory arrives as "0,", which is a good answer naming no directory.
        for (size_t p = 0; p < parts.size(); ++p) {
            hdd(16, "Partition Name@" + std::to_string(p + 1), ("0," + parts[p].first).c_str());
            hdd(16, "Directory Name@" + std::to_string(p + 1) + "@1", ("0," + parts[p].second).c_str());
        }
        // Discards the reads the answers triggered, so a test sees only its own commands.
        takeLines();
    }
    void yes()
    {
        ASSERT_NE(Pane_GetActiveID(), 0);
        // A third argument of 1 confirms the question; 0 is Cancel.
        SendMessage(LMSG_PANEQUIT, Pane_GetActiveID(), 1, 0, 0);
    }
    std::vector<int> saved_;
};

TEST_F(Fm1ExtHdd, RefreshReadsTheReferencesDiskAndKeepsFivePartitions)
{
    show(kBackup);
    choose(2, 1);
    takeLines();
    btn("LOCAL@External HDD@Refresh Status");
    EXPECT_EQ(sent("@External HDD@"), (std::vector<std::string>{"read 16@Frame Mem@External HDD@Status",
                                                                "read 32@Frame Mem@External HDD@Status"}));
    hdd(32, "Status", "0");
    EXPECT_EQ(sent("@External HDD@"), (std::vector<std::string>{"read 32@Frame Mem@External HDD@Model Name",
                                                                "read 32@Frame Mem@External HDD@Partition Info"}))
        << "a selected switcher's status brings its own reads";
    hdd(32, "Model Name", "0,OTHER DISK");
    hdd(32, "Partition Info", "3");
    EXPECT_TRUE(sent("@External HDD@").empty()) << "the other switcher's disk is not shown";
    hdd(16, "Model Name", "0,DISK-4000 FM");
    // Six are reported and five kept. Each kept partition is asked for its name and its first
    // directory, which makes ten reads, and the last two belong to partition 5.
    hdd(16, "Partition Info", "6");
    const std::vector<std::string> reads = sent("@External HDD@");
    ASSERT_EQ(reads.size(), 10u) << "five partitions kept of six";
    if (Log_GetFileName()[0])
        EXPECT_NE(fm2fix::logText().find("SWR1 reports 6 partitions, the first 5 kept"), std::string::npos);
    EXPECT_EQ(reads[8], "read 16@Frame Mem@External HDD@Partition Name@5");
    EXPECT_EQ(reads[9], "read 16@Frame Mem@External HDD@Directory Name@5@1");
    hdd(16, "Partition Name@1", "0,PART1");
    hdd(16, "Directory Name@1@1", "0,BACKUP1");
    hdd(16, "Partition Name@6", "0,PART6");   // beyond the kept five
    hdd(16, "Partition Name@2", "-4,PART2");  // a refused answer
    hdd(32, "Partition Name@2", "0,THEIRS");  // not the reference
    // Only partition 1 has had a usable answer from the reference. The sixth partition, the
    // refused answer and the other switcher's answer must not add rows.
    EXPECT_EQ(LS_GetNData(1), 1) << "each answer shows in its row";
    show(kBackup);
    EXPECT_EQ(LS_GetNData(1), 5) << "entry lays out every kept partition";
    // Unknown devices and prefixes are dropped.
    hdd(3, "Partition Name@1", "0,WRONG");
    hdd(48, "Partition Name@1", "0,WRONG");
    // A path without a device number in front must be dropped as well.
    tally("Frame Mem@External HDD@Partition Name@1", "0,WRONG");
    if (Log_GetFileName()[0])
        EXPECT_NE(fm2fix::logText().find("tally of an unknown device \"3@Frame Mem@External HDD@Partition Name@1\", dropped"),
                  std::string::npos);
    EXPECT_TRUE(enabled(50)) << "partition 1 holds a directory";
    show(kBackup);
    btn("LOCAL@External HDD@Rename");
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    // Nothing is left of this name after cleaning, so the rename stops with a message.
    effwin::type("**");
    EXPECT_EQ(paneText(), "Empty...");
}

// The message is built from the word asked for, the name of the device that answered, and the code
// before the first comma: "-7,x" from device 32 becomes "SWR2 -7". For Partition Info a count of 0
// is an error too, although 0 means success for Status.
TEST_F(Fm1ExtHdd, RefreshErrorsNameTheSwitcher)
{
    const struct {
        int dev;
        const char* word;
        const char* value;
        const char* want;
    } cases[] = {
        {16, "Status", "-2", "Status ERROR: SWR1 -2"},
        {32, "Model Name", "-7,x", "Model Name ERROR: SWR2 -7"},
        {32, "Partition Info", "0", "Partition Info ERROR: SWR2 0"},
        {16, "Partition Info", "-1", "Partition Info ERROR: SWR1 -1"},
    };
    show(kFormat);
    choose(2, 1);
    for (const auto& c : cases) {
        hdd(c.dev, c.word, c.value);
        EXPECT_EQ(paneTitle(), "Refresh Status") << c.want;
        EXPECT_EQ(paneText(), c.want);
        // Closes the pane so that the next case is checked against its own message.
        Pane_Quit(Pane_GetActiveID());
    }
}

TEST_F(Fm1ExtHdd, BothSwitchersShowTheSlowerOnesProgress)
{
    show(kBackup);
    choose(2, 1);
    refresh({{"PART1", "BACKUP1"}});
    ASSERT_TRUE(enabled(51));
    btn("LOCAL@External HDD@Restore Append");  // the same as Replace
    EXPECT_EQ(paneTitle(), "Restore");
    yes();
    EXPECT_EQ(sent("@External HDD@"), (std::vector<std::string>{"put 16@Frame Mem@External HDD@Restore#1",
                                                                "put 32@Frame Mem@External HDD@Restore#1"}));
    EXPECT_EQ(paneTitle(), "Restore");
    hdd(16, "Progress Restore", "0,40,0");
    hdd(32, "Progress Restore", "0,10,0");
    // The middle field counts down to 0, and the pane shows 100 less the larger remainder: 40 and
    // 10 left give 60. Once SWR1 reaches 0, the 10 left on SWR2 gives 90.
    EXPECT_EQ(panePercent(), 60);
    hdd(16, "Progress Restore", "0,0,0");
    EXPECT_EQ(panePercent(), 90);
    hdd(16, "Progress Restore", "0,5");  // not three fields
    EXPECT_EQ(panePercent(), 90);
    // The run completes only now, when neither switcher has anything left.
    hdd(32, "Progress Restore", "0,0,0");
    EXPECT_EQ(paneTitle(), "Restore");
    EXPECT_EQ(paneText(), "Completed.");
}

TEST_F(Fm1ExtHdd, OneSwitchersErrorIsAppendedAndBothEndTheRun)
{
    show(kBackup);
    choose(2, 1);
    // An empty directory rules out a restore but not a backup, which is started on the same
    // partition below.
    refresh({{"PART1", ""}});
    EXPECT_FALSE(enabled(51)) << "no directory to restore from";
    btn("LOCAL@External HDD@Restore Replace");
    EXPECT_EQ(Pane_GetActiveID(), 0) << "refused without a question";
    btn("LOCAL@External HDD@Backup Append");
    yes();
    EXPECT_EQ(sent("@External HDD@"), (std::vector<std::string>{"put 16@Frame Mem@External HDD@Backup#1",
                                                                "put 32@Frame Mem@External HDD@Backup#1"}));
    hdd(16, "Backup", "0");  // success codes are no news
    hdd(32, "Backup", "-3");
    EXPECT_NE(paneText().find("Backup ERROR: SWR2 -3"), std::string::npos) << paneText();
    // SWR2 has failed and will report no progress, so SWR1 reaching 0 is enough to finish.
    hdd(16, "Progress Backup", "0,0,0");
    EXPECT_EQ(paneText(), "Completed.") << "the failed one no longer holds the run back";
    Pane_Quit(Pane_GetActiveID());
    btn("LOCAL@External HDD@Backup Replace");
    yes();
    takeLines();
    hdd(32, "Backup", "-3");
    hdd(16, "Backup", "-5");
    // When both have failed, the text carries the last code without a switcher name.
    EXPECT_EQ(paneText(), "Backup ERROR: -5");
    Pane_Quit(Pane_GetActiveID());
    // One switcher: its error ends the run at once; Cancel only asks.
    choose(2, 0);
    btn("LOCAL@External HDD@Backup Replace");
    yes();
    takeLines();
    // Cancelling during the run sends a Backup Cancel for the same partition, and only to the one
    // chosen switcher.
    SendMessage(LMSG_PANEQUIT, Pane_GetActiveID(), 0, 0, 0);
    EXPECT_EQ(sent("Cancel"), std::vector<std::string>{"put 16@Frame Mem@External HDD@Backup Cancel#1"});
}

TEST_F(Fm1ExtHdd, FormatButtonsAgreeAndSelectionGreysThem)
{
    show(kFormat);
    choose(0, 0);
    EXPECT_FALSE(enabled(49));
    EXPECT_FALSE(enabled(51));
    // SWR2 alone is chosen and is the reference, so the commands below must go to device 32 and
    // not to SWR1.
    choose(0, 2);
    EXPECT_TRUE(enabled(49));
    EXPECT_TRUE(enabled(51));
    // Both labels lead to the same question and the same put, with value 0.
    for (const char* b : {"LOCAL@External HDD@5 Partition Format", "LOCAL@External HDD@15 Partition Format"}) {
        btn(b);
        EXPECT_EQ(paneTitle(), "Format");
        takeLines();
        yes();
        EXPECT_EQ(sent("@External HDD@"), std::vector<std::string>{"put 32@Frame Mem@External HDD@Format#0"}) << b;
        EXPECT_EQ(paneText(), "Formatting now...");
        hdd(32, "Format", "-9");
        EXPECT_EQ(paneText(), "Format ERROR: SWR2 -9");
        Pane_Quit(Pane_GetActiveID());
    }
    // Leaving drops the subscriptions of the switchers chosen then.
    takeLines();
    // The format page's subscriptions must be removed before the new page sends anything for the
    // disk, so the remove is the first line.
    ASSERT_EQ(CreatePage(kBackup), 0);
    const std::vector<std::string> lines = sent("@External HDD@");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "remove 32@Frame Mem@External HDD@Format");
}

TEST_F(Fm1ExtHdd, TabsLandOnTheDiskPagesOrTheExternalHddPage)
{
    for (PageId id : {kFormat, kBackup}) {
        // Set again in each round because the second half of the loop changes it.
        SYS_RefSwrType = 0x10;
        ASSERT_EQ(CreatePage(id), 0);
        EXPECT_EQ(GL_NowPage, id);
        SYS_RefSwrType = 0x100;  // a model without the disk
        // Creating the page still succeeds on a model without the disk; it just lands on the
        // External HDD page.
        ASSERT_EQ(CreatePage(id), 0);
        EXPECT_EQ(GL_NowPage, kTop) << std::hex << id;
    }
}

TEST_F(Fm1ExtHdd, PagesMatchTheirReferences)
{
    shot::BoardDepthScreen deep;
    show(kFormat);
    choose(2, 1);
    // The second partition has no directory, so the pictures cover rows with and without one.
    refresh({{"PART1", "BACKUP1"}, {"PART2", ""}, {"PART3", "DAILY"}});
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem1_hdd_format.png", 0, 0, 800, 600, kWrite), 0);
    // No second refresh is needed: the disk information read on the format page is kept across the
    // page change.
    show(kBackup);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem1_hdd_backuprestore.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
