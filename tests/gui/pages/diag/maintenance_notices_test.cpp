// The maintenance tables from the self-diagnosis notices: rows of boards, fans and power
// supplies per device, the error lines of the maintenance log, the model selectors, slot and
// fan tables, and the reset on a model change.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "gui/pages/diag/diag_devices.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/diag/maintenance.h"
#include "util/syspath.h"

using namespace wfix;
using diagfix::SavedDevices;
using diagfix::setDevice;

namespace {

class MaintenanceNotices : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({});
        saved_.reset(new SavedDevices);
        setDevice(DEV_Swr[0], "SWR1", "SWR001D001", 128);
        setDevice(DEV_Fxu[0], "FXU1", "FXU001D001", 8);
        setDevice(DEV_Pnl[0], "PNL1", "PNL001D001", 512);
        SYS_SwrMax = SYS_FxuMax = 1;
        DEV_MySwr[0] = &DEV_Swr[0], DEV_MyFxu[0] = &DEV_Fxu[0], DEV_MyPnl[0] = &DEV_Pnl[0];
        SYS_MySwrMax = SYS_MyFxuMax = SYS_MyPnlMax = 1;
        SYS_RefPnlType = 512;
        Maintenance_ResetModels();
        Maintenance_Preset();
        GL_RedrawMenu6319 = 0;
    }
    void TearDown() override
    {
        Maintenance_ResetModels();
        Maintenance_Preset();
        saved_.reset();
        PageObjectTest::TearDown();
    }
    // The lines of the maintenance log written so far, without their time stamps.
    std::vector<std::string> logLines()
    {
        std::ifstream in(PanelPath("/mnt/data/log/maintenance.log"));
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);)
            out.push_back(l.substr(l.find(']') + 2));
        return out;
    }
    std::unique_ptr<SavedDevices> saved_;
};

TEST_F(MaintenanceNotices, BoardIdErrorsAndTheSpecialBoardsOfModel128)
{
    SD_SWR_MaintenanceInfo("Circuit Board ID", "SWR1,4,EMPTY,2200");
    SD_SWR_MaintenanceInfo("Circuit Board ID", "SWR1,5,EMPTY,1100");
    SD_SWR_MaintenanceInfo("Circuit Board ID", "SWR1,6,NG,2201");
    EXPECT_EQ(logLines(), (std::vector<std::string>{"[SWR1] Board ID : slot=4, id=2200, st=EMPTY",
                                                    "[SWR1] Board ID : slot=6, id=2201, st=NG"}));
    const CircuitBoardEntry& b = GL_CircuitBoard[0][4];
    EXPECT_EQ(b.slot, 5);
    EXPECT_STREQ(b.state, "EMPTY");
    EXPECT_EQ(b.board_id, 0x2200);
    EXPECT_NE(b.board_error_time, 0);
    EXPECT_EQ(GL_CircuitBoard[0][5].board_error_time, 0);
    EXPECT_EQ(GL_RedrawMenu6319, 1);
    // Out of range or short: dropped.
    GL_RedrawMenu6319 = 0;
    SD_SWR_MaintenanceInfo("Circuit Board ID", "SWR1,32,NG,0");
    SD_SWR_MaintenanceInfo("Circuit Board ID", "SWR1,1,NG");
    EXPECT_EQ(GL_RedrawMenu6319, 0);
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(MaintenanceNotices, FanIdsByModel)
{
    // Model 128 shows two fans: "02" is dropped, "11" lands at index 3; NG(Max) on its own time.
    SD_SWR_MaintenanceInfo("Fan Speed", "SWR1,02,NG(Min),10");
    EXPECT_STREQ(GL_Fan[0][1].id, "");
    SD_SWR_MaintenanceInfo("Fan Speed", "SWR1,11,NG(Max),10");
    EXPECT_STREQ(GL_Fan[0][3].id, "11");
    EXPECT_STREQ(GL_Fan[0][3].speed_state, "NG(Max)");
    EXPECT_NE(GL_Fan[0][3].max_speed_error_time, 0);
    EXPECT_EQ(GL_Fan[0][3].speed_error_time, 0);
    // A switcher of model 4 keeps only "NG" and times both on the speed error.
    DEV_Swr[0].model_type = 4;
    SD_SWR_MaintenanceInfo("Fan Speed", "SWR1,02,NG(Max),10");
    EXPECT_STREQ(GL_Fan[0][1].speed_state, "NG");
    EXPECT_NE(GL_Fan[0][1].speed_error_time, 0);
    // Model 512: 25 fans; hours ids pair with speed ids.
    DEV_Swr[0].model_type = 512;
    SD_SWR_MaintenanceInfo("Fan Operation Hours", "SWR1,23,NG,9C41");
    EXPECT_STREQ(GL_Fan[0][10].id, "61");
    EXPECT_EQ(GL_Fan[0][10].hours, 0x9C41);
    EXPECT_EQ(GetMAC_FAN_SelInfo_check(0), 25);
    char out[8];
    EXPECT_EQ(GetFanSpeedIDByHoursID("81", 0, 0, out, sizeof out), 0);
    EXPECT_STREQ(out, "25");
    EXPECT_EQ(GetFanSpeedIDByHoursID("42", 0, 0, out, sizeof out), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(GetFanNoToID("85", 0), 24);
    EXPECT_EQ(GetFanNoToID("01", 0), -1);
    EXPECT_EQ(logLines().back(), "[SWR1] Fan Hours : id=23, st=NG, val=9C41");
}

TEST_F(MaintenanceNotices, PowerSuppliesOfSwitcherAndUnit)
{
    SD_SWR_MaintenanceInfo("PSU Status", "SWR1,2,OK,OK,NG,OK");
    EXPECT_STREQ(GL_PSU[0][1].dc, "NG");
    EXPECT_EQ(GL_PSU[0][1].number, 2);
    SD_SWR_MaintenanceInfo("PSU Status", "SWR1,3,NG,NG,NG,NG");  // absent: no error
    SD_SWR_MaintenanceInfo("PSU Status", "SWR1,5,OK,OK,OK,OK");  // no fifth supply
    EXPECT_EQ(logLines(), (std::vector<std::string>{"[SWR1] PSU Status : id=2, exist=OK, ac=OK, dc=NG, fan=OK"}));
    // Model 512 reports no supply fans: an exist "OK" supply shows its fan as "OK".
    DEV_Swr[0].model_type = 512;
    SD_SWR_MaintenanceInfo("PSU Status", "SWR1,1,OK,OK,OK,NG");
    EXPECT_STREQ(GL_PSU[0][0].fan, "OK");
    EXPECT_EQ(logLines().size(), 1u);

    // The unit: word 2 = 1 marks supply 0 absent and writes no line.
    SD_FXU_MaintenanceInfo("Utility Status", "FXU1,0,1,0");
    EXPECT_STREQ(GL_PSU[2][0].exist, "NG");
    EXPECT_STREQ(GL_PSU[2][1].exist, "OK");
    EXPECT_EQ(logLines().size(), 1u);
    SD_FXU_MaintenanceInfo("Utility Status", "FXU1,2,40,0");  // fan 0 stops, supply 1 AC fails
    EXPECT_STREQ(GL_Fan[2][0].speed_state, "NG");
    EXPECT_STREQ(GL_PSU[2][1].ac, "NG");
    EXPECT_EQ(logLines().size(), 3u);
    EXPECT_EQ(logLines()[2], "[FXU1] FXU PSU Status : id=1, exist=OK, ac=NG, dc=OK, fan=OK");
}

TEST_F(MaintenanceNotices, BoardFuncTallyFollowsTheSlotTable)
{
    // JOR9444A (model 8): five fields, codes 256, 255, 254, 253 in fields 1 to 4.
    GL_CircuitBoard[2][4].slot = 9;
    SD_FXU_MaintenanceInfo("Board Func Tally", "FXU1,OK,NG,OK,OK");
    const CircuitBoardEntry* b = GL_CircuitBoard[2];
    EXPECT_EQ(b[0].slot, 1);
    EXPECT_STREQ(b[0].state, "NG");
    EXPECT_EQ(b[0].function, 2);
    EXPECT_EQ(b[0].board_id, 0x2FE);
    for (int row : {1, 2, 3})
        EXPECT_STREQ(b[row].state, "OK") << row;
    EXPECT_EQ(b[3].board_id, 0x2FF);
    EXPECT_EQ(b[4].slot, 0);
    EXPECT_STREQ(b[4].state, "EMPTY");
    EXPECT_EQ(logLines(), (std::vector<std::string>{"[FXU1] FXU Board ID : slot=1, id=254, st=NG"}));
    // The board temperature finds its row by board number.
    SD_FXU_MaintenanceInfo("Board Temperature", "FXU1,1,NG,FFF6");
    EXPECT_STREQ(b[0].temp_state, "NG");
    EXPECT_EQ(b[0].temperature, -10);
    // A unit that is not mine, or a field count of no table: dropped.
    GL_RedrawMenu6319 = 0;
    SD_FXU_MaintenanceInfo("Board Func Tally", "FXU3,OK,NG,OK,OK");
    SD_FXU_MaintenanceInfo("Board Func Tally", "FXU1,OK,OK");
    EXPECT_EQ(GL_RedrawMenu6319, 0);
}

TEST_F(MaintenanceNotices, PanelNoticesOnlyForAReferencePanelOfModel512)
{
    SD_PNL_MaintenanceInfo("Circuit Board Function", "SCU,0,4");
    EXPECT_STREQ(GL_CircuitBoard[6][0].state, "NG");
    EXPECT_EQ(GL_CircuitBoard[6][0].function, 4);
    SD_PNL_MaintenanceInfo("Fan Speed", "SCU,02,NG(Min),0");  // only "01" and "11"
    EXPECT_STREQ(GL_Fan[6][1].id, "");
    SD_PNL_MaintenanceInfo("Fan Speed", "DCU1,01,NG(Min),0");  // not the panel
    EXPECT_STREQ(GL_Fan[6][0].id, "");
    SYS_RefPnlType = 256;
    SD_PNL_MaintenanceInfo("Board Temperature", "SCU,1,NG,20");
    EXPECT_STREQ(GL_CircuitBoard[6][1].temp_state, "NG");
    EXPECT_EQ(GL_CircuitBoard[6][1].slot, 0);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"[SCU] Board Func : slot=0, func=4"}));
}

TEST_F(MaintenanceNotices, SelectorsAndSlotTables)
{
    struct Case {
        int swr, fxu, pnl;
        int selSwr, selFxu, selPnl, fansSwr, fansFxu;
    };
    const Case cases[] = {
        {64, 4, 512, 1, 6, 8, 6, 2},   {16, 8, 1, 2, 7, 0, 6, 2},   {4, 2, 512, 3, 3, 8, 6, 0},
        {8, 2, 512, 4, 4, 8, 2, 0},    {32, 32, 1, 5, 0, 0, 2, 0},  {256, 32, 1, 9, 9, 0, 2, 0},
        {512, 1, 1, 10, 0, 0, 25, 0},  {1, 1, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.swr) + "/" + std::to_string(c.fxu));
        DEV_Swr[0].model_type = c.swr, DEV_Fxu[0].model_type = c.fxu, DEV_Pnl[0].model_type = c.pnl;
        EXPECT_EQ(GetMAC_SelInfo_check(0), c.selSwr);
        EXPECT_EQ(GetMAC_SelInfo_check(2), c.selFxu);
        EXPECT_EQ(GetMAC_SelInfo_check(6), c.selPnl);
        EXPECT_EQ(GetMAC_FAN_SelInfo_check(0), c.fansSwr);
        EXPECT_EQ(GetMAC_FAN_SelInfo_check(2), c.fansFxu);
        const SlotRule* t = reinterpret_cast<const SlotRule*>(1);
        const int r = GetMAC_Slot_tbl_Info(0, &t);
        if (c.selSwr == 10) {
            EXPECT_EQ(r, -1);
            EXPECT_EQ(t, reinterpret_cast<const SlotRule*>(1));
        } else {
            EXPECT_EQ(r, c.selSwr);
            EXPECT_EQ(t == nullptr, c.selSwr <= 1);
        }
    }
    EXPECT_EQ(GetMAC_SelInfo_check(1), 0);  // SWR2 is not mine
    EXPECT_EQ(GetMaintnanceMenu_check(1), 0);
    // Every slot table: slots numbered from 1 in order, each board code at most once.
    for (int sel = 2; sel <= 9; ++sel) {
        DEV_Swr[0].model_type = sel == 2 ? 16 : sel == 3 ? 4 : sel == 4 ? 8 : sel == 5 ? 32 : sel == 9 ? 256 : 1;
        DEV_Fxu[0].model_type = sel == 6 ? 4 : sel == 7 ? 8 : 1;
        DEV_Pnl[0].model_type = 512;
        const int device = sel == 6 || sel == 7 ? 2 : sel == 8 ? 6 : 0;
        const SlotRule* t = nullptr;
        ASSERT_EQ(GetMAC_Slot_tbl_Info(device, &t), sel);
        ASSERT_NE(t, nullptr);
        int codes[257] = {};
        for (int i = 0; t[i].slot >= 0; ++i) {
            EXPECT_EQ(t[i].slot, i + 1) << sel;
            if (t[i].code)
                EXPECT_EQ(++codes[t[i].code], 1) << sel << " code " << t[i].code;
        }
    }
}

TEST_F(MaintenanceNotices, AModelChangeResetsTheDeviceButTheFirstSightDoesNot)
{
    Maintenance_ResetModels();
    GL_CircuitBoard[0][7].function = 5;
    DEV_Swr[0].model_type = 16;
    SD_SWR_MaintenanceInfo("Circuit Board Function", "SWR1,3,1");
    EXPECT_EQ(GL_CircuitBoard[0][7].function, 5);  // first sight: nothing reset
    EXPECT_EQ(GL_CircuitBoard[0][3].function, 1);
    DEV_Swr[0].model_type = 512;
    SD_SWR_MaintenanceInfo("Circuit Board Temperature", "SWR1,0,OK,20");
    EXPECT_EQ(GL_CircuitBoard[0][3].function, 0);
    EXPECT_STREQ(GL_CircuitBoard[0][3].state, "NG");
    EXPECT_EQ(GL_CircuitBoard[0][0].temperature, 0x20);
}

}  // namespace
