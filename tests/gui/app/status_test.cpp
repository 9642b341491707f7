// The status receivers: case tables of the standing tallies and what they keep.
#include <gtest/gtest.h>

#include <string>

#include "base/device.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/startup.h"
#include "app/status.h"
#include "app/tally.h"
#include "draw/pane.h"
#include "services/filexfer.h"
#include "widgets/kf.h"
#include "support/devicefacts.h"

namespace {

void tally(const std::string& path, const std::string& value)
{
    InfoProc(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
}

std::string topTitle()
{
    const char* title = nullptr;
    return Pane_Describe(Pane_GetActiveID(), nullptr, &title, nullptr, nullptr) ? title : "";
}

class StatusReceivers : public ::testing::Test {
protected:
    // The model types and modes the tallies of a test set.
    DeviceFactsKeeper facts_;
    void SetUp() override
    {
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        Device_Preset();
        Device_ResetMemory();
        Status_Reset();
        Page_ResetState();
        memset(GL_ProcStatus, 0, sizeof GL_ProcStatus);
        memset(GL_MEConfigType, 0, sizeof GL_MEConfigType);
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        File_Reset();
        Net_TestReset();
        Device_Preset();
        Device_ResetMemory();
        Status_Reset();
        Page_ResetState();
        memset(GL_ProcStatus, 0, sizeof GL_ProcStatus);
        memset(GL_MEConfigType, 0, sizeof GL_MEConfigType);
    }
};

}  // namespace

TEST_F(StatusReceivers, ProcessorStatus)
{
    // link: entry 0, the daemon's links, after the tally. A processor on line was reported over
    // them, so they are up even for a program that connected after they opened and never heard
    // "CONNECT@Status#OK"; a processor off line says nothing of them.
    struct Case {
        const char* path;
        const char* value;
        int proc, want, link;
    } cases[] = {
        {"Info@Processor Status@7", "OK", 0, 0, 0},     {"Info@Processor Status@0", "OK", 0, 0, 0},
        {"Info@Processor Status@1x", "OK", 1, 0, 0},    {"Info@Processor Status@2", "NG", 2, 0, 0},
        {"Info@Processor Status@6", "odd", 6, 0, 0},    {"Info@Processor Status@3", "NG->OK", 3, 1, 1},
        {"Info@Processor Status@3", "OK->NG", 3, 0, 1}, {"Info@Processor Status@6", "OK", 6, 1, 1},
        {"Info@Processor Status@6", "odd", 6, 1, 1},
    };
    for (const Case& c : cases) {
        tally(c.path, c.value);
        EXPECT_EQ(GL_ProcStatus[c.proc], c.want) << c.path << " " << c.value;
        EXPECT_EQ(GL_ProcStatus[0], c.link) << c.path << " " << c.value;
    }
    // The daemon's own word still takes everything down.
    tally("CONNECT@Status", "NG");
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(GL_ProcStatus[n], 0) << n;
}

TEST_F(StatusReceivers, InitialReadPaneOpensAndClosesWithTheRunningProcessors)
{
    tally("Info@Initial Read Status", "2,progress");
    EXPECT_EQ(topTitle(), "Initial Read");
    tally("Info@Initial Read Status", "3,start");
    tally("Info@Initial Read Status", "2,end");
    EXPECT_EQ(topTitle(), "Initial Read");
    tally("Info@Initial Read Status", "9,end");  // no such processor
    tally("Info@Initial Read Status", "3");      // one field
    EXPECT_EQ(topTitle(), "Initial Read");
    tally("Info@Initial Read Status", "3,end");
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(StatusReceivers, FileProcessingProgress)
{
    tally("INFORMATION@SWR File Process Progress", "SWR2,10,FFFF");
    ASSERT_EQ(topTitle(), "File Processing");
    int percent = -1;
    Pane_Describe(Pane_GetActiveID(), nullptr, nullptr, nullptr, &percent);
    EXPECT_EQ(percent, 0);
    tally("INFORMATION@PNL File Process Progress", "5,7FFF");
    Pane_Describe(Pane_GetActiveID(), nullptr, nullptr, nullptr, &percent);
    EXPECT_EQ(percent, 100 - (0xFFFF + 0x7FFF) * 100 / (2 * 65535));
    // A smaller id than the slot's is ignored, even with nothing remaining.
    tally("INFORMATION@SWR File Process Progress", "SWR2,F,0");
    EXPECT_EQ(GL_FileProcessing, 1);
    tally("INFORMATION@FXU File Process Progress", "FXU9,1,0");  // unknown device
    tally("INFORMATION@SWR File Process Progress", "SWR2,10,0");
    tally("INFORMATION@PNL File Process Progress", "5,0");
    EXPECT_EQ(GL_FileProcessing, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(StatusReceivers, ProgramTableAndKeyAssignment)
{
    tally("Engineering Setup@Switcher@Config@M/E Output Assign@List", "M/E-1,PGM1,PGM2,Clean,x,y,z");
    tally("Engineering Setup@Switcher@Config@PGM Config@List", "M/E-1 PGM1,Clean,Enable,Disable,Enable,Disable");
    EXPECT_EQ(GL_SwConfKeyAssign[0], 1);
    EXPECT_EQ(GL_SwConfKeyAssign[1], 0);
    EXPECT_EQ(GL_SwConfKeyAssign[2], 1);
    tally("Engineering Setup@Switcher@Config@PGM Config@List", "M/E-1 PGM2,Utility2,Enable,Enable,Disable,Disable");
    EXPECT_EQ(GL_SwConfKeyAssign[0], 1);  // key 0 takes no sub bit
    EXPECT_EQ(GL_SwConfKeyAssign[1], 2);
    // Dropped: digit 0, five parts, an unknown bank.
    tally("Engineering Setup@Switcher@Config@PGM Config@List", "M/E-2 PGM0,Clean,Enable,Enable,Enable,Enable");
    tally("Engineering Setup@Switcher@Config@PGM Config@List", "M/E-1 PGM3,Clean,Enable,Enable,Enable");
    tally("Engineering Setup@Switcher@Config@PGM Config@List", "M/E-9 PGM1,Clean,Enable,Enable,Enable,Enable");
    // 22 more distinct rows fill the table; a 25th is dropped.
    int added = 2;
    for (const char* bank : {"M/E-2", "M/E-3", "P/P"})
        for (int d = 1; d <= 9 && added < 24; ++d, ++added) {
            char v[64];
            snprintf(v, sizeof v, "%s PGM%d,Clean,Enable,Enable,Enable,Enable", bank, d);
            tally("Engineering Setup@Switcher@Config@PGM Config@List", v);
        }
    tally("Engineering Setup@Switcher@Config@M/E Output Assign@List", "P/P,PGM1,PGM2,PGM3,PGM4,x,y");
    EXPECT_EQ(GL_SwConfKeyAssign[12], 1);  // P/P PGM1 is in the table
    tally("Engineering Setup@Switcher@Config@PGM Config@List", "M/E-1 PGM3,Clean,Enable,Enable,Enable,Enable");
    EXPECT_EQ(GL_SwConfKeyAssign[3], 0);
    tally("Engineering Setup@Switcher@Config@PGM Config@List", "KILL");
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(GL_SwConfKeyAssign[i], 0) << i;
}

TEST_F(StatusReceivers, MeConfigCreatesThePageOnlyOnAChange)
{
    GL_NowPage = 0x11110000;
    tally("Engineering Setup@Switcher@Config@M/E Config@M/E-1", "Multi Program 2");
    EXPECT_EQ(GL_MEConfigType[1], 3);
    EXPECT_EQ(GL_CreatePage, 0x11110000u);
    GL_CreatePage = 0;
    tally("Engineering Setup@Switcher@Config@M/E Config@M/E-1", "Multi Program 2");
    EXPECT_EQ(GL_CreatePage, 0u);
    tally("Engineering Setup@Switcher@Config@M/E Config@P/P", "DSK");
    EXPECT_EQ(GL_MEConfigType[0], 4);
    EXPECT_EQ(isMP2Setting(), 1);
    // A page the operator asked for in the same pass is made, not the one on screen again: it
    // reads the new setting as it comes.
    GL_CreatePage = 0x73630000;
    tally("Engineering Setup@Switcher@Config@M/E Config@M/E-1", "Standard");
    EXPECT_EQ(GL_MEConfigMP2[1], 0);
    EXPECT_EQ(GL_CreatePage, 0x73630000u);
}

TEST_F(StatusReceivers, RowAssignmentsAndMainSubStatus)
{
    GL_MEConfigType[2] = 3;
    tally("Engineering Setup@Panel@Config@M/E Assign@1st Row", "M/E-2");
    tally("Engineering Setup@Panel@Config@M/E Assign@3rd Row", "M/E-2");
    tally("Engineering Setup@Panel@Config@M/E Assign@5th Row", "M/E-2");
    tally("Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@1st Row", "Main");
    tally("Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@3rd Row", "Sub");
    EXPECT_EQ(GL_MEAssign[0], 2);
    EXPECT_EQ(GL_MEAssign[2], 2);
    EXPECT_EQ(MainSubStatus(2), 2);
    tally("Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@3rd Row", "Main");
    EXPECT_EQ(MainSubStatus(2), 0);
    tally("Engineering Setup@Panel@Config@M/E Assign@1st Row", "Bogus");  // no change
    EXPECT_EQ(GL_MEAssign[0], 2);
}

TEST_F(StatusReceivers, OperationAndSystemSetupItems)
{
    struct Case {
        const char* path;
        const char* value;
        int* global;
        int want;
    } cases[] = {
        {"Info@Operation Setup Data@Screen Saver", "15", &GL_ScreenSaverInterval, 15},
        {"Info@Operation Setup Data@Mouse Wheel Direction", "Scrl Up Clockwise", &GL_MouseWheelDirection, 1},
        {"Info@Operation Setup Data@Mouse Slider Control", "Right Button", &GL_MouseSliderControl, 0},
        {"Info@Operation Setup Data@Usb Auto Scan", "true", &GL_USB_AutoScan, 1},
        {"Info@Xpt Button Count", "24", &GL_XptButtonCount, 24},
        {"Info@Xpt Button Count", "20", &GL_XptButtonCount, 20},
        {"Info@Xpt Button Count", "40", &GL_XptButtonCount, 32},  // held to the panels' rows
        {"Info@Xpt Button Count", "4", &GL_XptButtonCount, 16},
        {"Info@Xpt Button Count", "0", &GL_XptButtonCount, 0},
        {"Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@3", "11,43,00", &SYS_PnlMFFP, 1},
        {"Frame Mem@Recall@Recall Thumbnail@Pair", "true", &GL_FMPair, 1},
    };
    for (const Case& c : cases) {
        tally(c.path, c.value);
        EXPECT_EQ(*c.global, c.want) << c.path;
    }
    SYS_PnlMFFP = 0;
    tally("Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@8", "43");
    EXPECT_EQ(SYS_PnlMFFP, 0);

    tally("Info@Operation Setup Data@Initial Menu Set", "32110000");
    EXPECT_EQ(GL_InitialPage, 0x32110000u);
    tally("Info@Operation Setup Data@Import Path", "/mnt/usb/usb2");
    EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb2");
    for (const char* bad : {"../etc", "/mnt/usb/../../etc", "relative", "/mnt/\x01x"}) {
        tally("Info@Operation Setup Data@Import Path", bad);
        EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb2") << bad;
    }
    tally("Info@Operation Setup Data@Timeline Region Display", "3,1");
    EXPECT_EQ(KF_GetRegionDisplay(2), 1);
    tally("Info@Operation Setup Data@Timeline Region Display", "3,5");
    tally("Info@Operation Setup Data@Timeline Region Display", "65,1");
    EXPECT_EQ(KF_GetRegionDisplay(2), 1);
    KF_SetRegionDisplay(2, 2);

    tally("Info@System Setup Data@NFS Server", "10.0.0.1234567890123456789012345678901");
    EXPECT_EQ(strlen(GL_NFS_Server), 31u);
    tally("Info@System Setup Data@File Load Lock", "C0080000");
    EXPECT_EQ(GL_FileLock[0], 1);
    EXPECT_EQ(GL_FileLock[1], 1);
    EXPECT_EQ(GL_FileLock[2], 0);
    EXPECT_EQ(GL_FileLock[12], 1);
}

TEST_F(StatusReceivers, ModelCodesAndSetupTarget)
{
    SYS_PnlAssign[1][0] = 1;
    tally("Engineering Setup@System@Install@License@Model Code ID@SWR1", "SWR1,QLX9444XSF-01");
    EXPECT_EQ(DEV_Swr[0].model_type, 1024);
    EXPECT_EQ(SYS_RefSwrType, 1024);
    tally("Engineering Setup@System@Install@License@Model Code ID@SWR1", "SWR1,QLX9444ZZ");
    EXPECT_EQ(DEV_Swr[0].model_type, 1);
    tally("Engineering Setup@System@Install@License@Model Code ID@FXU1", "FXU1,JOR-9444A");
    EXPECT_EQ(DEV_Fxu[0].model_type, 8);
    tally("Engineering Setup@System@Install@License@Model Code ID@SWR1", "SWR1");  // too short
    EXPECT_EQ(DEV_Swr[0].model_type, 1);
    tally("Engineering Setup@System@System Config@Setup Target", "1");
    EXPECT_EQ(SYS_SetupTarget, 1);
    EXPECT_EQ(SYS_TargetSwrType, 1);
}

TEST_F(StatusReceivers, CircuitBoardsOfMyFirstSwitcher)
{
    SYS_PnlAssign[1][0] = 1;
    DEV_Swr[0].model_type = 64;
    DeviceStructure();
    tally("INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID", "SWR1,9,OK,x");
    tally("INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID", "SWR1,13,OK,x");
    tally("INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID", "SWR2,10,OK,x");  // not mine
    EXPECT_EQ(isFCBoardExist(2), 1);
    EXPECT_EQ(isFCBoardExist(1), 0);
    EXPECT_EQ(isOutBoardExist(1), 1);
    EXPECT_EQ(isFCBoardExist(0), 1);
    GL_FCBoard[0] = GL_FCBoard[1] = GL_OutBoard[0] = GL_OutBoard[1] = 0;
}

TEST_F(StatusReceivers, ExternalDiskResultsQueueInArrivalOrderWhileTheTransferRuns)
{
    BkgdHDDTransfer_Set(0x25620000, 1);
    GL_NowPage = 0x11110000;
    tally("16@Frame Mem@External HDD@Backup", "1");
    tally("16@Frame Mem@External HDD@Backup Append", "2");
    ASSERT_NE(GL_ExtHDDResults, nullptr);
    EXPECT_STREQ(GL_ExtHDDResults->value, "1");
    ASSERT_NE(GL_ExtHDDResults->next, nullptr);
    EXPECT_STREQ(GL_ExtHDDResults->next->path, "16@Frame Mem@External HDD@Backup Append");
    EXPECT_EQ(GL_ExtHDDResults->next->next, nullptr);
    tally("16@Frame Mem@External HDD@Backup Cancel", "0");
    EXPECT_EQ(GL_ExtHDDResults, nullptr);
    EXPECT_EQ(BkgdHDDTransfer_Check(0x25620000), 0);
}

TEST_F(StatusReceivers, FreezeStoreLines)
{
    GL_FreezeStore = GL_FreezeStore_Exec = 1;
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC3", "true");
    EXPECT_EQ(GL_FreezeStore_Exec, 1);
    // No free register in the model: the pending flag clears, nothing is stored.
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC2", "true");
    EXPECT_EQ(GL_FreezeStore_Exec, 0);
    EXPECT_EQ(Net_TextQueueCount(), 0);
    GL_FreezeStore = 0;
}
