// The dispatcher's global tally handlers: case tables of paths and values, wrong field counts
// and indexes out of range.
#include <gtest/gtest.h>

#include <string>

#include "base/busnames.h"
#include "base/cmdtext.h"
#include "gui/app/core_state.h"
#include "base/device.h"
#include "base/netlink.h"
#include "app/page.h"
#include "base/setupmenu.h"
#include "app/startup.h"
#include "app/status.h"
#include "app/tally.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/me/me_hooks.h"
#include "widgets/kf.h"
#include "support/devicefacts.h"

namespace {

int tally(const std::string& path, const std::string& value)
{
    return SendMessage(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
}

class GlobalTally : public ::testing::Test {
protected:
    // The model types and modes the tallies of a test set.
    DeviceFactsKeeper facts_;
    void SetUp() override
    {
        // A window up holds every page request (as on the board); these tests start with none.
        ASSERT_EQ(GetWindow(), 0) << "a test before this one left a window up";
        ResetCoreTallyState();
        BusNames_Create();
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        BusNames_Free();
        Net_TestReset();
        Device_Preset();
        Device_ResetMemory();
        GlobalTally_Reset();
        Status_Reset();
        Page_ResetState();
    }
};

}  // namespace

TEST_F(GlobalTally, PageRequestsFromThePanel)
{
    struct Case {
        const char* value;
        PageId want;
        int device;
    } cases[] = {
        {"7321.20,D03", 0x73210020, 2}, {"1111", 0x11110000, 0}, {"2511.1,F01", 0x25110001, 0},
        {"73210", 0, 0},                {"zz", 0, 0},            {"7321.", 0, 0},
        {"7321.20,D", 0, 0},
    };
    for (const Case& c : cases) {
        GL_CreatePage = 0;
        GL_DeviceNo = 0;
        EXPECT_EQ(tally("Page", c.value), 1) << c.value;  // ends the dispatch
        EXPECT_EQ(GL_CreatePage, c.want) << c.value;
        EXPECT_EQ(GL_DeviceNo, c.device) << c.value;
    }
    // A pane open: ignored and not kept.
    PaneMessage_Create("t", 0, "x");
    GL_CreatePage = 0;
    tally("Page", "7321.20,D03");
    EXPECT_EQ(GL_CreatePage, 0u);
    EXPECT_EQ(GL_DeviceNo, 0);
}

TEST_F(GlobalTally, TopMenuAndTheFrontBackSets)
{
    GL_NowPage = 0x32110000;
    EXPECT_EQ(tally("TopMenu", "Misc"), 1);
    EXPECT_EQ(GL_CreatePage, 0u);  // the menu on screen
    tally("TopMenu", "Diag");
    EXPECT_EQ(GL_CreatePage, 0x74110000u);
    GL_CreatePage = 0;
    tally("TopMenu", "No Such Menu");
    EXPECT_EQ(GL_CreatePage, 0u);
    GL_UraNowPage = 0x54120000;
    tally("TopMenu", "SubMenuSite");
    EXPECT_EQ(OmoteFlag, 0);
    EXPECT_EQ(OmoteChange, 1);
    EXPECT_EQ(GL_CreatePage, 0x54120000u);
    tally("TopMenu", "SubMenuSite");
    EXPECT_EQ(OmoteFlag, 1);
    EXPECT_EQ(GL_CreatePage, GL_OmoteNowPage);
}

// A page kept out of the history leaves its menu's row naming the page it was opened from;
// the menu's own name (the panel's echo of kw4's "set TopMenu#...") must not go back there.
TEST_F(GlobalTally, TopMenuOfThePageOnScreenKeepsAPageOutOfTheHistory)
{
    const int file = TopMenu_RowOf(0x71420002), macro = TopMenu_RowOf(0x54120000);
    ASSERT_GE(file, 0);
    ASSERT_GE(macro, 0);
    ASSERT_STREQ(TopMenu[file].name, "File");
    struct Case {
        PageId now;
        const char* value;
        PageId want;
    } cases[] = {
        {0x71420002, "File", 0},            // the on-line editor, opened from the Lock page
        {0x71420003, "File", 0},            // the off-line editor
        {0x71420002, "Macro", 0x54130000},  // another menu: its last page
        {0x32110000, "File", 0x54120000},   // from another menu: the page the row names
    };
    for (const Case& c : cases) {
        Page_ResetState();
        TopMenu[file].page = 0x54120000;
        TopMenu[macro].page = 0x54130000;
        GL_NowPage = c.now;
        GL_CreatePage = 0;
        EXPECT_EQ(tally("TopMenu", c.value), 1);
        EXPECT_EQ(GL_CreatePage, c.want) << std::hex << c.now << " " << c.value;
    }
}

// The panel answers each "set TopMenu#..." kw4 sends; an answer that arrives after kw4 moved
// on to another menu is not the operator's choice. A menu kw4 never set, a choice delivered
// locally (the top-menu page's keys), and a name answered before a later one are followed; the
// panel answers the set and then the subscription, so a name comes back twice.
TEST_F(GlobalTally, TheAnswerToOurOwnTopMenuIsNotFollowedLate)
{
    const int top = TopMenu_RowOf(0x00110000);
    ASSERT_GE(top, 0);
    ASSERT_STREQ(TopMenu[top].name, "Top");
    TopMenu_NoteSet("Top");        // the top menu was opened
    TopMenu_NoteSet("Copy/Swap");  // then Copy/Swap
    GL_NowPage = 0x31110000;
    GL_CreatePage = 0;
    EXPECT_EQ(tally("TopMenu", "Top"), 1);
    EXPECT_EQ(GL_CreatePage, 0u);
    EXPECT_EQ(tally("TopMenu", "Top"), 1);  // the subscription's answer
    EXPECT_EQ(GL_CreatePage, 0u);
    EXPECT_EQ(tally("TopMenu", "Copy/Swap"), 1);
    EXPECT_EQ(GL_CreatePage, 0u);
    EXPECT_EQ(tally("TopMenu", "Copy/Swap"), 1);
    EXPECT_EQ(GL_CreatePage, 0u);
    // Both answered: the operator's Top is followed, so is a menu kw4 did not set.
    tally("TopMenu", "Top");
    EXPECT_EQ(GL_CreatePage, 0x00110000u);
    GL_CreatePage = 0;
    tally("TopMenu", "Misc");
    EXPECT_EQ(GL_CreatePage, 0x32110000u);

    // A later answer takes the earlier ones with it: "Top" after "Misc" was answered is the
    // operator's.
    TopMenu_NoteSet("Top");
    TopMenu_NoteSet("Misc");
    GL_NowPage = 0x24110000;
    GL_CreatePage = 0;
    tally("TopMenu", "Misc");
    EXPECT_EQ(GL_CreatePage, 0u);
    tally("TopMenu", "Top");
    EXPECT_EQ(GL_CreatePage, 0x00110000u);

    // The top-menu page's own keys deliver their choice locally: always followed.
    TopMenu_NoteSet("Copy/Swap");
    GL_NowPage = 0x00110000;
    GL_CreatePage = 0;
    SendDummyTally("TopMenu#Copy/Swap");
    EXPECT_EQ(GL_CreatePage, 0x31110000u);

    // A new daemon answers nothing kw4 set before.
    TopMenu_NoteSet("Misc");
    Page_Resubscribe();
    GL_NowPage = 0x24110000;
    GL_CreatePage = 0;
    tally("TopMenu", "Misc");
    EXPECT_EQ(GL_CreatePage, 0x32110000u);
}

TEST_F(GlobalTally, CombineSettingsAndTheirPageVariants)
{
    GL_NowPage = 0x42110000;
    tally("Global Effect@Ch1-Ch4@Combine@Ch3", "true");
    const int want[8] = {0, 1, 1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(SYS_Combine[i], want[i]) << i;
    EXPECT_EQ(GL_CreatePage, 0x42110000u);
    GL_CreatePage = 0;
    tally("Global Effect@Ch1-Ch4@Combine@Ch3", "true");  // no change, no request
    EXPECT_EQ(GL_CreatePage, 0u);
    tally("Global Effect@Ch1-Ch4@Combine@Ch9", "true");  // out of the group
    tally("Global Effect@Ch5-Ch8@Combine@Ch4", "true");
    EXPECT_EQ(SYS_CombineCh[3], 0);
    EXPECT_EQ(GL_CreatePage, 0u);

    tally("Global Effect@Ch5-Ch6@Combine@Ch2", "true");
    EXPECT_EQ(SYS_CombineDP[2][0], 1);
    EXPECT_EQ(SYS_CombineDP[2][1], 1);
    EXPECT_EQ(GL_CreatePage, 0u);  // not a page of that pair
}

TEST_F(GlobalTally, CrosspointAssignmentRanges)
{
    struct Case {
        const char* value;
        bool taken;
    } cases[] = {{"1,5,6", true}, {"128,127,0", true}, {"129,1,1", false}, {"0,1,1", false},
                 {"2,128,1", false}, {"2,1,-1", false}, {"2,1", false}, {"2,1,1,1", false},
                 {"x,1,1", false}};
    for (const Case& c : cases) {
        GlobalTally_Reset();
        tally("Engineering Setup@Panel@Xpt Assign@Assign", c.value);
        int sum = 0;
        for (int i = 0; i < 128; ++i)
            sum += SYS_XptAssignV[i] + SYS_XptAssignK[i];
        EXPECT_EQ(sum != 0, c.taken) << c.value;
    }
    tally("Engineering Setup@Panel@Xpt Assign@Assign", "128,127,3");
    EXPECT_EQ(SYS_XptAssignV[127], 127);
    EXPECT_EQ(SYS_XptAssignK[127], 3);
}

TEST_F(GlobalTally, BusNamesByTableAndIndex)
{
    struct Case {
        const char* path;
        const char* value;
        char** table;
        int index;  // -1: nothing stored
    } cases[] = {
        {"Engineering Setup@Panel@Config@External Bus Link@Master Bus List", "0,CAM1", BUS_ExtMaster, 0},
        {"Engineering Setup@Panel@Config@External Bus Link@Master Bus List", "129,X", BUS_ExtMaster, -1},
        {"Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List", "202,VTR", BUS_IntMaster, 202},
        {"Engineering Setup@Panel@Config@External Bus Link@Z-BUS Src Name List", "1024,Z", BUS_ZBusSrc, 1023},
        {"Engineering Setup@Panel@Config@External Bus Link@Z-BUS Src Name List", "1025,Z", BUS_ZBusSrc, -1},
        {"Engineering Setup@Panel@Config@External Bus Link@Z-BUS Dst Name List", "0,Z", BUS_ZBusDst, -1},
        {"Engineering Setup@Panel@Xpt Assign@Source@List", "3,x,SRC3,y", BUS_XptSrc, 2},
        {"Engineering Setup@Panel@Xpt Assign@Source@List", "3,SRC3", BUS_XptSrc, -1},
        {"Engineering Setup@Panel@Xpt Assign@Source@List", "129,x,S,y", BUS_XptSrc, -1},
    };
    for (const Case& c : cases) {
        BusNames_Create();
        tally(c.path, c.value);
        int stored = -1;
        for (int i = 0; i < 1024; ++i) {
            if ((c.table == BUS_ExtMaster || c.table == BUS_IntMaster) && i >= 203)
                break;
            if (c.table == BUS_XptSrc && i >= 128)
                break;
            if (c.table[i] && c.table[i][0])
                stored = i;
        }
        EXPECT_EQ(stored, c.index) << c.path << " " << c.value;
    }
    tally("Engineering Setup@Panel@Xpt Assign@Source@List", "3,x,SRC3,y");
    tally("Engineering Setup@Panel@Xpt Assign@Source@List", "3,x,CAM 3,y");  // replaces it
    EXPECT_STREQ(BUS_XptSrc[2], "CAM 3");
}

TEST_F(GlobalTally, NetworkListKillThenOneEffectsUnit)
{
    tally("Engineering Setup@System@Network Config@List", "KILL");
    tally("Engineering Setup@System@Network Config@List", "FXU001D001,FXU1,10.0.1.3,10.0.0.3,x");
    EXPECT_EQ(SYS_PnlMax, 0);
    EXPECT_EQ(SYS_SwrMax, 0);
    EXPECT_EQ(SYS_FxuMax, 1);
    EXPECT_STREQ(DEV_Fxu[0].address1, "10.0.0.3");
    EXPECT_STREQ(DEV_Fxu[0].address2, "10.0.1.3");
    // Eight records, then a ninth id takes the eighth record.
    for (int n = 1; n <= 9; ++n) {
        char line[64];
        snprintf(line, sizeof line, "SWR00%dD001,SWR%d,a,b,c", n, n);
        tally("Engineering Setup@System@Network Config@List", line);
    }
    EXPECT_EQ(SYS_SwrMax, 8);
    EXPECT_STREQ(DEV_Swr[7].id, "SWR009D001");
    tally("Engineering Setup@System@Network Config@List", "SWR001D001,SWR1,a,b");  // 4 fields
    tally("Engineering Setup@System@Network Config@List", "DCU001D001,DCU1,a,b,c");
    EXPECT_EQ(SYS_SwrMax, 8);
}

TEST_F(GlobalTally, NetworkListSwitchersTakeTheirPresetModels)
{
    SYS_PresetSwrModelType[0] = 16, SYS_PresetSwrModelType[1] = 8;
    tally("Engineering Setup@System@Network Config@List", "KILL");
    for (const char* line : {"SWR002D001,SWR2,a,b,c", "SWR001D001,SWR1,a,b,c", "SWR003D001,SWR3,a,b,c"})
        tally("Engineering Setup@System@Network Config@List", line);
    SYS_PresetSwrModelType[0] = SYS_PresetSwrModelType[1] = 0;
    ASSERT_EQ(SYS_SwrMax, 3);
    EXPECT_EQ(Device_Find(DEVKIND_SWR, "SWR1")->model_type, 16);
    EXPECT_EQ(Device_Find(DEVKIND_SWR, "SWR2")->model_type, 8);
    EXPECT_EQ(Device_Find(DEVKIND_SWR, "SWR3")->model_type, 0);
}

// Panels 1 to 4 take their kw4.ini model when their record is made, and my panel's model is the
// reference panel type; a record already made keeps its model.
TEST_F(GlobalTally, NetworkListPanelsTakeTheirPresetModels)
{
    const int presets[4] = {1, 16, 512, 2};
    memcpy(SYS_PresetPnlModelType, presets, sizeof presets);
    tally("Engineering Setup@System@Network Config@List", "KILL");
    for (const char* line : {"PNL001D002,PNL2,a,b,c", "PNL001D001,PNL1,a,b,c", "PNL001D004,PNL4,a,b,c",
                             "PNL001D005,PNL5,a,b,c", "PNL001D012,PNL12,a,b,c"})
        tally("Engineering Setup@System@Network Config@List", line);
    memset(SYS_PresetPnlModelType, 0, sizeof SYS_PresetPnlModelType);
    ASSERT_EQ(SYS_PnlMax, 5);
    EXPECT_EQ(Device_Find(DEVKIND_PNL, "PNL1")->model_type, 1);
    EXPECT_EQ(Device_Find(DEVKIND_PNL, "PNL2")->model_type, 16);
    EXPECT_EQ(Device_Find(DEVKIND_PNL, "PNL4")->model_type, 2);
    EXPECT_EQ(Device_Find(DEVKIND_PNL, "PNL5")->model_type, 0);
    EXPECT_EQ(Device_Find(DEVKIND_PNL, "PNL12")->model_type, 0);
    EXPECT_EQ(SYS_MyPnl, 1);
    EXPECT_EQ(SYS_RefPnlType, 1);
    tally("Engineering Setup@System@Network Config@List", "PNL001D002,PNL2,x,y,z");
    EXPECT_EQ(Device_Find(DEVKIND_PNL, "PNL2")->model_type, 16) << "the same device again";
}

TEST_F(GlobalTally, MyPanelFromTheMenuCpuAddress)
{
    tally("Info@IP Address@Menu CPU", "10.0.0.2");
    EXPECT_EQ(SYS_MyPnl, 2);
    const auto lines = Net_PeekTextQueue();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "remove Engineering Setup@System@System Config@System Operation Mode@PNL1\n");
    EXPECT_EQ(lines[1], "add Engineering Setup@System@System Config@System Operation Mode@PNL2\n");
    tally("Info@IP Address@Menu CPU", "10.0.0.x");  // no digit: ignored
    EXPECT_EQ(SYS_MyPnl, 2);
    EXPECT_EQ(Net_TextQueueCount(), 2);
}

TEST_F(GlobalTally, AssignmentsFindMySwitcherAndUnits)
{
    tally("Engineering Setup@System@System Config@Panel Assign", "1,257,0,0,0,0");
    EXPECT_EQ(SYS_PnlAssign[1][0], 1);  // taken modulo 256
    EXPECT_EQ(SYS_MySwrMax, 1);
    tally("Engineering Setup@System@System Config@Switcher Assign", "1,1,0");
    EXPECT_EQ(SYS_MyFxuMax, 1);
    EXPECT_EQ(SYS_MyFxu1, 0);
    tally("Engineering Setup@System@System Config@Panel Assign", "256,1,1,0,0,0");  // row 256
    tally("Engineering Setup@System@System Config@Switcher Assign", "1,1");  // 2 fields
    EXPECT_EQ(SYS_SwrAssign[1][0], 1);
    tally("Engineering Setup@System@System Config@Panel Assign", "KILL");
    EXPECT_EQ(SYS_MySwrMax, 0);
}

TEST_F(GlobalTally, MeOperationPassesOverSeveralUnusableBanks)
{
    tally("Engineering Setup@Panel@Config@M/E Operation@M/E-2", "Disable");
    GL_NowPage = 0x11110000;
    tally("Engineering Setup@Panel@Config@M/E Operation@M/E-1", "Inhibit");
    EXPECT_EQ(SYS_MEOperation[0], 2);
    EXPECT_EQ(GL_CreatePage, 0x13110000u);
    EXPECT_EQ(GL_NowPage, 0x13110000u);
    GL_NowPage = 0x14110000;
    GL_CreatePage = 0;
    tally("Engineering Setup@Panel@Config@M/E Operation@P/P", "Disable");
    EXPECT_EQ(GL_CreatePage, 0x11110000u);
    EXPECT_EQ(GL_NowPage, 0x14110000u);
}

TEST_F(GlobalTally, VideoFormatsAndTheSystemFrameRate)
{
    struct Case {
        const char* value;
        int sysRate;
    } cases[] = {{"25/50,1080i", 25}, {"29.97/59.94,720p", 30}, {"23.976,1080p", 24},
                 {"50/100,1080p", 60}, {"25/50,2160p", 30}};
    for (const Case& c : cases) {
        tally("Engineering Setup@System@Format@Video Format@PNL1", c.value);
        EXPECT_EQ(SYS_FrameRate, c.sysRate) << c.value;
    }
    tally("Engineering Setup@System@Format@Video Format@SWR1", "25/50,576i");
    EXPECT_DOUBLE_EQ(DEV_Swr[0].frame_rate, 25.0);
    EXPECT_EQ(DEV_Swr[0].active_line, 2);
    tally("Engineering Setup@System@Format@Video Format@SWR1", "99,9999");  // both unknown
    EXPECT_DOUBLE_EQ(DEV_Swr[0].frame_rate, 25.0);
    EXPECT_EQ(DEV_Swr[0].active_line, 2);
    tally("Engineering Setup@System@Format@Video Format@SWR1", "25/50");  // one field
    EXPECT_EQ(DEV_Swr[0].active_line, 2);
}

TEST_F(GlobalTally, RegionAssignRowsAndRange)
{
    tally("Engineering Setup@Panel@Config@10 Key Region Assign@Set@22", "FXU2,RTR,Nope,MACRO");
    EXPECT_EQ(BtnAssign[21][0], 13);
    EXPECT_EQ(BtnAssign[21][1], -1);
    EXPECT_EQ(BtnAssign[21][2], -1);
    EXPECT_EQ(BtnAssign[21][3], 47);
    EXPECT_EQ(KF_IsRegionAssigned(13), 1);
    EXPECT_EQ(KF_IsRegionAssigned(21), 1);  // FXU2G with FXU2
    EXPECT_EQ(KF_IsRegionAssigned(42), 0);
    tally("Engineering Setup@Panel@Config@10 Key Region Assign@Set@23", "M/E1,M/E2,M/E3,P/P");
    tally("Engineering Setup@Panel@Config@10 Key Region Assign@Set@0", "M/E1,M/E2,M/E3,P/P");
    EXPECT_EQ(KF_IsRegionAssigned(0), 0);
}

TEST_F(GlobalTally, FxuReferenceEndsAndTellsTheChange)
{
    EXPECT_EQ(tally("Info@FXU@RefCH", "10"), 1);
    EXPECT_EQ(SYS_FXUReference, 0x10);
    EXPECT_EQ(tally("Info@FXU@SelCH", "2"), 1);
    EXPECT_EQ(SYS_FXUChannel, 2);
}

TEST_F(GlobalTally, SwitchesModelsAndPanelSelect)
{
    struct Case {
        const char* path;
        const char* value;
        int* global;
        int want;
    } cases[] = {
        {"Engineering Setup@Switcher@Key/Wipe@FM Auto Store", "true", &SYS_AutoStore, 1},
        {"Frame Mem@Status@Store Number Sense", "17", &SYS_StoreFree, 17},
        {"Engineering Setup@Switcher@Config@MP2 Re-Entry", "true", &SYS_MP2ReEntry, 1},
        {"Engineering Setup@Switcher@Transition@Key Transition@M/E-2", "Sync", &SYS_KeyTransitionME2, 0},
        {"Engineering Setup@Switcher@Transition@Key Transition@P/P", "Independent", &SYS_KeyTransitionPP, 1},
        {"Engineering Setup@FXU@Model@FXU3", "4", &GL_FxuModelDP[2], 4},
        {"Engineering Setup@Switcher@SDI I/F@FXU2", "SDI", &GL_FxuSdiIF[1], 1},
        {"Info@System Setup Data@File Auto Convert", "3", &GL_Torvelin, 3},
        {"16@Engineering Setup@System@Install@Unit Config@CCR Config", "20", &SYS_ConnectorPair, 1},
        {"Info@System Setup Data@FM Data Port Disable@SWR2", "0x81,2", &GL_FMDataPortDisable[1], 2 << 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tally(c.path, c.value), 0) << c.path;
        EXPECT_EQ(*c.global, c.want) << c.path;
    }
    EXPECT_EQ(SYS_FmemAncillary, 1);
    tally("Engineering Setup@FXU@Model@FXU1", "2");
    EXPECT_EQ(SetupMenu_GetLockable(SETUP_POS_MONITOROUT), 1);

    GL_NowPage = 0x32110000;
    tally("Engineering Setup@Panel@Prefs/Utility@Panel Select", "1,95");
    EXPECT_EQ(GL_UtlAsgnSelectButtonID, 95);
    EXPECT_EQ(GL_UtlAsgnShortCutMenu, 0x32110000);
    EXPECT_EQ(GL_CreatePage, 0x73240001u);
    GL_CreatePage = 0;
    tally("Engineering Setup@Panel@Prefs/Utility@Panel Select", "0,16");  // at the limit
    EXPECT_EQ(GL_CreatePage, 0u);
    tally("Engineering Setup@Panel@Prefs/Utility@Panel Select", "3,1");  // no such kind
    EXPECT_EQ(GL_CreatePage, 0u);
}

TEST_F(GlobalTally, OperationModeSubscribesTheLayoutAndSetsTheFlags)
{
    GL_NowPage = 0x12110000;
    tally("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Single Simul");
    EXPECT_EQ(SYS_Simul, 1);
    EXPECT_EQ(SYS_DualProc, 0);
    EXPECT_EQ(GL_CreatePage, 0x13110000u);
    auto lines = Net_PeekTextQueue();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "add Global Effect@Ch1-Ch4@Combine@Ch1\n");
    tally("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Dual Proc");
    EXPECT_EQ(SYS_DualProc, 1);
    lines = Net_PeekTextQueue();
    ASSERT_GE(lines.size(), 16u);
    EXPECT_EQ(lines[8], "add Engineering Setup@Switcher@SDI I/F@FXU3\n");
    // Another panel's mode is not mine.
    tally("Engineering Setup@System@System Config@System Operation Mode@PNL2", "Single");
    EXPECT_EQ(SYS_DualProc, 1);
}

TEST_F(GlobalTally, ProcessedKeyRotation)
{
    tally("M/E-2@DSK3@Processed Key@Rotation", "Y");
    EXPECT_EQ(GL_ProcKeyRotationEnable[6], 1);
    EXPECT_EQ(GL_ProcKeyRotationInfo[6], 2);
    tally("M/E-2@DSK3@Processed Key@Rotation", "Disable Y");
    EXPECT_EQ(GL_ProcKeyRotationEnable[6], 0);
    EXPECT_EQ(GL_ProcKeyRotationInfo[6], 2);
    tally("LOCAL@Processed Key@Rotation@Enable", "X");  // page-local, not a key
    EXPECT_EQ(GL_ProcKey_Rotation("M/E-4@Key1@Processed Key@Rotation", "X"), -1);
    EXPECT_EQ(GL_ProcKey_Rotation("M/E-1@Key5@Processed Key@Rotation", "X"), -1);
    for (int i = 0; i < 16; ++i)
        GL_ProcKeyRotationEnable[i] = GL_ProcKeyRotationInfo[i] = 0;
}

TEST_F(GlobalTally, SystemConfigWarningOpensOnePane)
{
    tally("WARNING@System Config", "Check the configuration");
    const int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    tally("WARNING@System Config", "Again");
    EXPECT_EQ(Pane_GetActiveID(), pane);
}
