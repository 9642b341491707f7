// Frame Memory / External Device / Backup to and Restore from DDR/VTR: the button rules, the
// preparing wait, the three phases with their commands, cancel, and the result table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "app/tally.h"
#include "draw/pane.h"
#include "gui/pages/fmem/fm2_panes.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_ddr.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"

using namespace fm2fix;
using namespace fm2panes;

namespace {

constexpr PageId kBackup = 0x25640000, kRestore = 0x25650000;

bool on(int id) { return BT_GetStatus(id) == BTS_ON; }

// Each test starts from cleared module state with one switcher of mine, plays the panel through
// press() and the switcher through tally(), and then looks at the top pane and at the commands
// sent. takeLines() empties the list of sent commands, so a check after it sees just what the next
// step sent.
class Fm2Ddr : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        FmDdr_Reset();
        model_.reset(16);
        // With 0 here the page disables Ext Clip, as the dual operation test checks, so the tests
        // that press it need 1.
        Extended_Capacity = 1;
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_Fmem2Ddr; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        SYS_FmemV6 = 1;
        Device_Preset();
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        // Backup Start asks for two free registers; 100 keeps that rule out of the way until a
        // test lowers the number.
        SYS_StoreFree = SYS_StoreFree2 = 100;
        quietLink();
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageObjectTest::TearDown();
        model_.clear();
        // These are globals that outlive the fixture; a value left set, such as dual operation,
        // would change the button states in the next test.
        FM2_ResetState();
        FmDdr_Reset();
        SYS_FmemV6 = 0;
        SYS_StoreFree = SYS_StoreFree2 = 0;
        SYS_DualProc = 0;
        SYS_RefSwrSignalFormat = 0;
        Device_Preset();
        Net_TestReset();
    }
    void show(PageId id)
    {
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass(2);
    }
    void press(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, 0, 0, 0); }
    Model model_;
    fm2panes::PlainConfig plain_;
};

TEST_F(Fm2Ddr, BackupStartNeedsAnAreaAndTwoFreeRegisters)
{
    show(kBackup);
    EXPECT_TRUE(disabled(19));  // neither area on
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still");
    EXPECT_TRUE(on(17));
    EXPECT_FALSE(disabled(19));
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip");  // the other goes off
    EXPECT_TRUE(on(18));
    EXPECT_FALSE(on(17));
    // Pressing the area that is on turns it off again, which leaves none chosen; the next press
    // picks one, so that Start is refused for the registers and not for the area.
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip");
    EXPECT_FALSE(on(18));
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still");
    SYS_StoreFree = 1;
    takeLines();
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start");
    EXPECT_EQ(top().text, "Cannot be executed.\n\nThis function requires two frames of\nframe memory.");
    EXPECT_TRUE(takeLines().empty());
    ASSERT_TRUE(answer(1));
    SYS_StoreFree = 2;
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start");
    // The last number is 0 for preparing; the same command goes out again with 1 when the user
    // confirms the backup.
    EXPECT_TRUE(tookLine("put 16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0"));
    EXPECT_EQ(top().text, "Preparing now ...");
}

TEST_F(Fm2Ddr, PreparingFillsOverTenSecondsInHdThenTheBackupRunsItsPhases)
{
    SYS_RefSwrSignalFormat = 1;
    show(kBackup);
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still");
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start");
    // The ticks add up: 5000 of 10000 ms is 50 percent, and 5001 more makes 10001, which passes
    // the ten seconds and brings the question.
    SendMessage(MSG_PANETICK, 5000, 0, 0, 0);
    EXPECT_EQ(top().percent, 50);
    SendMessage(MSG_PANETICK, 5001, 0, 0, 0);
    EXPECT_EQ(top().text,
              "Are you sure you want to backup?\n\nPlease start recording on DDR/VTR before\npressing 'Yes' button.");
    takeLines();
    ASSERT_TRUE(answer(1));
    EXPECT_TRUE(tookLine("put 16@Frame Mem@External Device@Backup to DDR/VTR#0,0,1"));
    // The middle number is what remains, so 30 shows as 100 - 30 = 70 percent, and 0 ends the
    // phase and opens the post-process wait.
    tally("16@Frame Mem@External Device@Progress Backup to DDR/VTR", "0,30,0");
    EXPECT_EQ(top().percent, 70);
    tally("16@Frame Mem@External Device@Progress Backup to DDR/VTR", "0,0,0");
    EXPECT_EQ(top().text, "Please wait for a while.");
    tally("16@Frame Mem@Progress Post-Process", "0,0,0");
    EXPECT_EQ(top().text, "Backup was Completed.\n\nPlease save the 'File Name Data'\n(->Step 2)");
    EXPECT_FALSE(on(17));
}

TEST_F(Fm2Ddr, SdPreparesForTwentySecondsAndAnErrorEndsThePhaseItCameIn)
{
    show(kBackup);
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still");
    press("LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start");
    // The signal format is 0 here, which doubles the wait: 10000 of 20000 ms is 50 percent.
    SendMessage(MSG_PANETICK, 10000, 0, 0, 0);
    EXPECT_EQ(top().percent, 50);
    // The result is the fourth number, after the three that echo the command.
    tally("16@Frame Mem@External Device@Backup to DDR/VTR", "0,0,0,-11");
    EXPECT_EQ(top().title, "Backup");
    EXPECT_EQ(top().text, "Prepare failed, not any file was found on\nthis board (-11).");
    EXPECT_EQ(BackupDDR_PreparingWait, -1);
    ASSERT_TRUE(answer(1));
    tally("16@Frame Mem@External Device@Backup to DDR/VTR", "0,0,0,-11");  // no phase open
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(Fm2Ddr, RestoreWaitsForFileNameDataAndExtClipForcesAppend)
{
    show(kRestore);
    EXPECT_TRUE(disabled(49));
    EXPECT_TRUE(disabled(53));
    // The lead X is dropped and of the nine characters ABCDEFGHI the last eight are kept, so A
    // goes too. Having a name is also what enables button 49.
    tally("16@Frame Mem@External Device@File Name Data", "XABCDEFGHI");  // nine after the lead
    EXPECT_STREQ(BackupDDR_FileNameData, "BCDEFGHI");
    EXPECT_FALSE(disabled(49));
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Ext Clip");
    EXPECT_TRUE(on(51));
    EXPECT_FALSE(on(52));
    EXPECT_TRUE(disabled(52));
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start");
    takeLines();
    ASSERT_TRUE(answer(1));
    // Restore has no preparing phase: its command goes out on the answer with 1 as the last
    // number.
    EXPECT_TRUE(tookLine("put 16@Frame Mem@External Device@Restore from DDR/VTR#0,1,1"));
    tally("16@Frame Mem@External Device@Restore from DDR/VTR", "0,1,1,-21");
    EXPECT_EQ(top().text, "Cannot find the File Name Data, please\nload the File Name Data first (-21).");
}

TEST_F(Fm2Ddr, DualOperationDisablesEveryButtonAndNoSecondBoardTakesExtClipAway)
{
    SYS_DualProc = 1;
    show(kBackup);
    for (int id : {17, 18, 19, 51})
        EXPECT_TRUE(disabled(id)) << id;
    SYS_DualProc = 0;
    Extended_Capacity = 0;
    // A leftover 1 stands for a choice made before; creating the page must turn it into 2 and show
    // the button off.
    BackupDDR_ExtClip_Btn_Status = 1;
    show(kBackup);
    EXPECT_TRUE(disabled(18));
    EXPECT_FALSE(on(18));
    EXPECT_EQ(BackupDDR_ExtClip_Btn_Status, 2);
}

TEST_F(Fm2Ddr, ClosingThePostProcessPaneEarlyLeavesOutTheCompletion)
{
    show(kRestore);
    tally("16@Frame Mem@External Device@File Name Data", " NAME");
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still");
    press("LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start");
    ASSERT_TRUE(answer(1));
    takeLines();
    ASSERT_TRUE(answer(1));  // Cancel on the executing pane
    EXPECT_TRUE(tookLine("put 16@Frame Mem@External Device@Restore from DDR/VTR Cancel#"));
    // The pane is gone by now, so this late tally must not open a completion message. The chosen
    // area stays on, while a completed backup clears it.
    tally("16@Frame Mem@Progress Post-Process", "0,0,0");
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_TRUE(on(49));
}

TEST(Fm2DdrTable, CodesGiveTheirTextsAndIcons)
{
    int icon = 0;
    EXPECT_STREQ(backupddr_get_error_message(-13, &icon), "Backup failed, bad Clip id (-13) .");
    EXPECT_EQ(icon, 2);
    EXPECT_STREQ(backupddr_get_error_message(-51, &icon),
                 "Success!! But some still files had been\nrenamed because the same file name\nalready existed (-51)!");
    EXPECT_EQ(icon, 1);
    EXPECT_STREQ(backupddr_get_error_message(-23, &icon), "ERROR (-23).");
    EXPECT_EQ(icon, 2);
    // The codes from -1 to -22 must give icon 2 without exception; the success text above has icon
    // 1.
    for (int c = -1; c >= -22; --c) {
        backupddr_get_error_message(c, &icon);
        EXPECT_EQ(icon, 2) << c;
    }
}

}  // namespace
