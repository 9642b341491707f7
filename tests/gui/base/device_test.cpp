// The device model: model codes, my devices from the assignments, the derived reference values
// and the predicates pages ask.
#include <gtest/gtest.h>

#include "base/device.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/status.h"
#include "app/tally.h"

namespace {

class DeviceModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        Device_Preset();
        Device_ResetMemory();
        Status_Reset();
        Page_ResetState();
        SYS_FXUReference = 0;
        SYS_DualProc = 0;
        memset(GL_ProcStatus, 0, sizeof GL_ProcStatus);
        SYS_SignalFormat = SYS_ScreenAspect = 0;
    }
    void TearDown() override { SetUp(); }
    // Two switchers and four units (device number from the id's eighth character); my panel 1 has SWR1 main, SWR2 sub; SWR1 has FXU1, FXU2.
    void installation()
    {
        SYS_SwrMax = 2;
        snprintf(DEV_Swr[1].name, 16, "SWR2");
        snprintf(DEV_Swr[1].id, 16, "SWR001D002");
        SYS_FxuMax = 4;
        for (int i = 1; i < 4; ++i) {
            snprintf(DEV_Fxu[i].name, 16, "FXU%d", i + 1);
            snprintf(DEV_Fxu[i].id, 16, "FXU001D00%d", i + 1);
        }
        SYS_PnlAssign[1][0] = 1;
        SYS_PnlAssign[1][1] = 2;
        SYS_SwrAssign[1][0] = 1;
        SYS_SwrAssign[1][1] = 2;
        SYS_SwrAssign[2][0] = 3;
        SYS_SwrAssign[2][1] = 4;
    }
};

}  // namespace

TEST_F(DeviceModel, ModelCodeTable)
{
    struct Case {
        int kind;
        const char* code;
        int type;
    } cases[] = {
        {DEVKIND_SWR, "QLX9444XSF", 1024}, {DEVKIND_SWR, "QLX9444AB", 16}, {DEVKIND_SWR, "QLX9444", 1},
        {DEVKIND_SWR, "QLX9444Q", 1},      {DEVKIND_SWR, "TRZ3444SF", 8},  {DEVKIND_SWR, "XYZ", 0},
        {DEVKIND_PNL, "HNQ9474B-1", 512},  {DEVKIND_PNL, "HNQ3475", 8},    {DEVKIND_FXU, "JOR-3444", 4},
        {DEVKIND_FXU, "HNQ-1264", 32},     {DEVKIND_FXU, "QLX9444", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Device_ModelType(c.kind, c.code), c.type) << c.code;
}

TEST_F(DeviceModel, NamesAndNumbers)
{
    EXPECT_EQ(GetSwrID_by_Name("--"), 0);
    EXPECT_EQ(GetSwrID_by_Name("SWRX"), 0);
    EXPECT_EQ(GetSwrID_by_Name("SWR12"), 12);
    EXPECT_EQ(GetFxuID_by_Name("FXU255"), 255);
    EXPECT_EQ(Device_Number(&DEV_Pnl[0]), 1);
    EXPECT_EQ(SYS_FrameRate, 30);
}

TEST_F(DeviceModel, MyDevicesFromTheAssignments)
{
    installation();
    DeviceStructure();
    EXPECT_EQ(SYS_MyPnlMax, 1);
    EXPECT_EQ(SYS_MySwrMax, 1);  // the sub switcher only in dual-processor operation
    EXPECT_EQ(SYS_MyFxuMax, 2);
    EXPECT_EQ(SYS_MyFxu1, 0);
    EXPECT_EQ(SYS_MyFxu2, 1);
    EXPECT_EQ(SYS_MyFxu1S, -1);
    EXPECT_EQ(SYS_MyAllMax, 4);
    EXPECT_EQ(getDEV_MyFxuID(1), 1);
    EXPECT_EQ(getDEV_MyFxuID(2), -1);

    SYS_DualProc = 1;
    DeviceStructure();
    EXPECT_EQ(SYS_MySwrMax, 2);
    EXPECT_EQ(SYS_MyFxuMax, 4);
    EXPECT_EQ(SYS_MyFxu1S, 2);
    EXPECT_EQ(SYS_MyFxu2S, 3);
    // My panel number out of the table finds nothing and touches nothing outside it.
    SYS_MyPnl = 300;
    DeviceStructure();
    EXPECT_EQ(SYS_MyPnlMax, 0);
    EXPECT_EQ(SYS_MySwrMax, 0);
}

TEST_F(DeviceModel, ReferenceChannelGivesSignalFormatAndAspect)
{
    installation();
    DEV_Fxu[1].active_line = 4;
    DEV_Fxu[1].screen_aspect[1] = 1;
    SYS_ScreenAspect = 7;
    SYS_SignalFormat = 7;
    DeviceStructure();  // no reference channel: both stay
    EXPECT_EQ(SYS_ScreenAspect, 7);
    EXPECT_EQ(SYS_SignalFormat, 7);
    SYS_FXUReference = 0x20;  // channel 5: the second unit's aspect 1
    DeviceStructure();
    EXPECT_EQ(SYS_SignalFormat, 1);
    EXPECT_EQ(SYS_ScreenAspect, 1);
}

TEST_F(DeviceModel, DualLinkPredicates)
{
    installation();
    DeviceStructure();
    EXPECT_EQ(isDualProc_DualLink(), 0);
    DEV_Swr[0].function[31] = 1;
    EXPECT_EQ(is1080P_3G(), 1);
    EXPECT_EQ(isDualProc_DualLink(), 1);
    // Only processor 5 up: the flag of my second unit.
    DEV_Fxu[1].function[129] = 1;
    GL_ProcStatus[5] = 1;
    EXPECT_EQ(isDualProc_DualLink_FXU(), 1);
    GL_ProcStatus[5] = 0;
    EXPECT_EQ(isDualProc_DualLink_FXU(), 0);
    GL_ProcStatus[3] = 1;
    EXPECT_EQ(isDualProc_DualLink_FXU(), 0);  // my first unit has no flag 129
}

TEST_F(DeviceModel, FunctionFlagsOfTheFirstSwitcher)
{
    installation();
    DeviceStructure();
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    int flags[27] = {0};
    flags[26] = 1;
    Device_SetFunctions(&DEV_Swr[0], flags, 27);
    const auto lines = Net_PeekTextQueue();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "read Engineering Setup@System@System Config@Switcher Assign\n");
    EXPECT_EQ(lines[1], "add Engineering Setup@Switcher@SDI I/F@FXU3\n");
    EXPECT_EQ(Device_SetFunctions(nullptr, flags, 27), -1);
}

TEST_F(DeviceModel, MainSubCheckOnAnMe2Page)
{
    static const char* const names[8] = {"M/E-2", "Wipe"};
    GL_NowTree = names;
    GL_MEConfigType[2] = 3;
    GL_MEAssign[0] = 2;
    GL_MEAssign[2] = 2;
    GL_MainSubAssign[0] = 0;
    GL_MainSubAssign[2] = 1;
    EXPECT_EQ(MainSubAssign_StatusCheck(), 2);
    GL_NowPage = 0x12510000;
    EXPECT_EQ(MainSubBtn_EnableCheck(), 1);
    EXPECT_EQ(isNowPageME(0), 1);
    EXPECT_EQ(isNowPageME(0x16110000), 2);
    GL_NowTree = nullptr;
    GL_MEConfigType[2] = 0;
}
