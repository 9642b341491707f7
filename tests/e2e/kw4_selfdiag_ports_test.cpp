// Self-diagnosis with real programs: kw4's refresh registers it for SWR1's notices and fetches
// the switcher's status file through the file-access stand-in; procsim plays a fan-stop report
// of SWR1, which the daemon turns into the notice. The entry goes into error, the title shows
// the popup, touching the title opens Error Status with the row, Error Log lists it and the
// maintenance table holds it; the status file's lines land in the switcher's entries. The LAN
// Status page, entered by a kw4 that connected after the daemon's links opened, draws my panel,
// SWR1 and its units connected and nothing else, fetches the version files over the same
// stand-in and takes SWR1's Ethernet report. With SWR1 of model 16 and two units, procsim answers the units' self-diagnosis
// reads: the maintenance page shows their statuses, and a unit's fan-stop report turns its fan
// row to "Error" on the next tick.
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/screenshot.h"
#include "pages/diag/lanstatus.h"
#include "pages/diag/maint_frame.h"
#include "pages/diag/maintenance.h"
#include "pages/diag/selfdiag.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/ls.h"

using namespace road;

namespace {

constexpr PageId kOther = 0x74130000;  // a frame-only page of the test

class Kw4SelfDiagRoad : public RoadTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_DiagErrorInfo; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        rows.push_back(PageRows_DiagLanStatus[0]);
        for (const PageRecord* g : {PageRows_MaintMain, PageRows_MaintLists})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        lanstat::LanStatus_Preset();
        rows.push_back({kOther, {"Diag", "Other"}, {{OBJ_BA, &base_main, 0}, {0, nullptr, 0}}, 0});
        SelfDiag_Reset();
        Maintenance_Preset();
        popup_ = GL_ErrorPopup;
        // The daemon starts the file-access stand-in for the status file's transfer.
        h_.root().mkdir("/usr/local/sbin");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", h_.root().at("/usr/local/sbin/qumo").c_str()), 0);
        h_.root().mkdir("/var/tmp");
        openRoad(rows, {});
        // The installation as kw4's start reads it: PNL1 runs SWR1 (model type 1), without
        // effects units.
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(1));
        ASSERT_EQ(SYS_MySwrMax, 1);
        ASSERT_TRUE(pump([&] { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")).find("index channel open") != std::string::npos; }, kEventWaitMs))
            << "the file-access stand-in did not start";
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        SelfDiag_Reset();
        Maintenance_Preset();
        lanstat::LanStatus_Preset();
        GL_ErrorPopup = popup_;
        GL_ErrorPopup_On = 0;
    }
    static int inError(const DeviceRecord& d)
    {
        int n = 0;
        for (int i = 0; i < DEV_STATUS_SWR; ++i)
            n += d.status[i].state >= 128;
        return n;
    }
    int popup_ = 0;
};

TEST_F(Kw4SelfDiagRoad, AFanStopReachesTheStatusTheLogTheTitleAndTheMaintenanceTable)
{
    DeviceRecord& swr = *DEV_MySwr[0];
    // The switcher's status file, as the file-access stand-in finds another host's files.
    h_.root().write(std::string("/.hosts/") + swr.id + "/STATUS.DAT", "Board:Main:Fuse:NG\n");
    GL_ErrorPopup = 1;
    ASSERT_EQ(CreatePage(kOther), 0);
    SelfDiag_Refresh_All();
    ASSERT_TRUE(pump([] { return sent("put Info@Self Diagnosis Notice@SWR1#true"); }));
    // The status file lands: the fuse is in error.
    EXPECT_TRUE(pump([&] { return swr.status[107].state == 128; }, kEventWaitMs)) << "no status file";
    EXPECT_STREQ(swr.status[107].message, "Fuse Error");

    // procsim reports FAN-R1 (fan 0x11) below its minimum speed; the report may overtake the
    // registration, so it is played again until it arrives.
    const bool arrived = Eventually([&] {
        EXPECT_EQ(control_.send("send proc 01 03 07 20 1B 01 11 FE 00 00"), "ok\n");
        return pump([&] { return swr.status[6].state >= 128 || swr.status[43].state >= 128; }, 500);
    });
    ASSERT_TRUE(arrived) << "kw4 sent:\n" << sentText();
    EXPECT_EQ(inError(swr), 2);
    EXPECT_GE(GL_ErrorExist, 2);
    EXPECT_EQ(GL_ErrorPopup_On, 1);
    // The maintenance table keeps the fan's raw report.
    EXPECT_STREQ(GL_Fan[0][3].id, "11");
    EXPECT_EQ(std::string(GL_Fan[0][3].speed_state).rfind("NG", 0), 0u) << GL_Fan[0][3].speed_state;

    // A touch on the title opens Error Status with both rows and takes the popup down.
    h_.pass(20, 10);
    tap(200, 30);
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x74110000u; })) << std::hex << GL_NowPage;
    EXPECT_EQ(GL_ErrorPopup_On, 0);
    EXPECT_EQ(LS_GetNData(1), GL_ErrorExist);
    bool fan = false;
    for (int r = 0; r < LS_GetNData(1); ++r)
        fan = fan || std::string(LS_GetData(1, 3, r)).find("FAN-R1") != std::string::npos;
    EXPECT_TRUE(fan);
    // Error Log: SWR1's rows are the fan and, older, the fuse (the panel's notices, OK ones
    // included, have rows of their own).
    ASSERT_EQ(CreatePage(0x74120000), 0);
    h_.pass(3);
    EXPECT_EQ(LS_GetNData(1), SelfDiag_GetLogMax());
    std::vector<std::string> mine;
    for (int r = 0; r < LS_GetNData(1); ++r)
        if (std::string(LS_GetData(1, 2, r)) == "SWR1")
            mine.push_back(LS_GetData(1, 3, r));
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_NE(mine[0].find("FAN-R1"), std::string::npos) << mine[0];
    EXPECT_EQ(mine[1], "Fuse Error");
}

TEST_F(Kw4SelfDiagRoad, LanStatusDrawsEveryUnitOfMineAndBlinksTheUnreachableDataLines)
{
    using namespace lanstat;
    // SWR1 runs FXU1 and FXU2 (model 0, type 1); the file-access stand-in holds SWR1's version
    // file only.
    ASSERT_NO_FATAL_FAILURE(readFxuUnits(0));
    ASSERT_EQ(SYS_MyFxuMax, 2);
    h_.root().write("/.hosts/SWR001D001/VERSION.DAT", "1.00\n");
    // As the start leaves it: the daemon link up, kw4 registered for the switcher's notices and
    // following the processors' status.
    SelfDiag_Refresh_All();
    ASSERT_NO_FATAL_FAILURE(readProcessorStatus());
    ASSERT_EQ(CreatePage(LAN_PAGE), 0);
    for (const char* n : {"SWR1", "FXU1", "FXU2"})
        ASSERT_TRUE(pump([n] { return sent(std::string("put Info@Self Diagnosis Notice@") + n + "@Ethernet#true"); }))
            << n;
    auto rowOf = [](const char* name) {
        for (int i = 0; i < DeviceInfoMax; ++i)
            if (strcmp(DeviceInfo[i].name, name) == 0)
                return i;
        return -1;
    };
    const int swr = rowOf("SWR1"), fxu1 = rowOf("FXU1"), fxu2 = rowOf("FXU2");
    ASSERT_GT(swr, 0);
    ASSERT_GT(fxu1, 0);
    ASSERT_GT(fxu2, 0);
    ASSERT_TRUE(pump([&] { return !DeviceInfo[swr].busy && !DeviceInfo[fxu1].busy && !DeviceInfo[fxu2].busy; },
                     kEventWaitMs))
        << "the version fetches did not end";
    EXPECT_STREQ(DeviceInfo[swr].scan_text, "Connected");
    EXPECT_STREQ(DeviceInfo[fxu1].scan_text, "Not Connected");
    EXPECT_STREQ(DeviceInfo[fxu2].scan_text, "Not Connected");
    // kw4 connected after the daemon's links opened: the processors' reports told it they are
    // up. The diagram holds my panel, SWR1 and its two units, each connected, and nothing else.
    EXPECT_EQ(GL_ProcStatus[0], 1);
    EXPECT_EQ(DeviceInfoMax, 4);
    for (int i = 0; i < DeviceInfoMax; ++i)
        EXPECT_STREQ(DeviceInfo[i].state_text, "Connected") << DeviceInfo[i].name;
    ASSERT_TRUE(pump([] { return (diag_LAN_mac_status_frag & 0x00FC) == 0x00C8; }))
        << "device mask " << std::hex << diag_LAN_mac_status_frag;
    // The page's background as the screen shows it, from a place the diagram leaves empty.
    const uint32_t back = shot::at(Screen, 650, 470);
    auto drawn = [back](int mac) {
        const LanMacInfo& m = diag_mac_info[mac];
        return shot::at(Screen, (m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2) != back;
    };
    for (int mac : {0, 2, 4, 5})
        EXPECT_TRUE(drawn(mac)) << diag_mac_info[mac].name;
    for (int mac : {3, 6, 7})
        EXPECT_FALSE(drawn(mac)) << diag_mac_info[mac].name;
    // The link between the menu panel and mine is not in error: drawn green, never red.
    EXPECT_FALSE(diag_LAN_line_status_frag & 1u) << "menu-panel link";
    const LanLineRow& link = diag_line_info[Diag_line_tbl_check(0)];
    h_.pass(120, 10);
    const uint32_t px = shot::at(Screen, link.x1 + 2, (link.y1 + link.y2) / 2);
    EXPECT_TRUE(px == 0x00FF00u || px == 0xFFFFFFu) << std::hex << px;
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/lanstatus_road.png", 800, 600, shot::grab(0, 0, 800, 600));
    // The units' data lines blink: each turns red within the next blink periods.
    for (int line : {22, 23}) {
        const LanLineRow& l = diag_line_info[Diag_line_tbl_check(line)];
        EXPECT_TRUE(pump([&] {
            const uint32_t px = shot::at(Screen, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
            return (px >> 16) > 0xC0 && (px & 0xFFFF) < 0x4040;
        })) << "data line " << line << " error bits " << std::hex << diag_LAN_line_status_frag << " mask "
               << diag_LAN_mac_status_frag << " state " << std::dec << diag_line_info[line].state;
    }
    EXPECT_FALSE(diag_LAN_line_status_frag & (1u << 20)) << "SWR1's data line";

    // SWR1 reports its link to FXU1 in error (the report may overtake the request).
    const bool reported = Eventually([&] {
        EXPECT_EQ(control_.send("send proc 01 03 06 20 1B 0B 01 00 01"), "ok\n");
        return pump([] { return Diag_LineStatusErr[0] == 1 && Diag_LineStatusConect[0] == 1; }, 500);
    });
    ASSERT_TRUE(reported) << "kw4 sent:\n" << sentText();
    EXPECT_TRUE(diag_LAN_line_status_frag & (1u << 14)) << "FXU1's control line from SWR1";

    EXPECT_EQ(DeviceInfo[swr].state, 1);
    EXPECT_FALSE(diag_LAN_line_status_frag & (1u << 18)) << "SWR1's control line";
    // The panel reports switcher 1 lost (the daemon tells its clients nothing of its own when
    // procsim goes away): SWR1's control line goes into error.
    EXPECT_EQ(control_.send("send panel 00 04 00 06 00 0B 80 02 01 80"), "ok\n");
    EXPECT_TRUE(pump([&] { return DeviceInfo[swr].state == 0; }, kEventWaitMs)) << "kw4 sent:\n" << sentText();
    h_.pass(2, 10);
    EXPECT_TRUE(diag_LAN_line_status_frag & (1u << 18)) << "SWR1's control line";
}

TEST_F(Kw4SelfDiagRoad, TheUnitsReportsFillTheMaintenancePageAndAFanStopShowsOnTheNextTick)
{
    // SWR1 of model 16 runs FXU1 and FXU2 of model type 4 (their model 2).
    ASSERT_NO_FATAL_FAILURE(readSwitcherModel(16));
    ASSERT_NO_FATAL_FAILURE(readFxuUnits(2));
    ASSERT_EQ(SYS_MyFxuMax, 2);
    ASSERT_TRUE(pump([] { return DEV_MyFxu[0]->model_type == 4 && DEV_MyFxu[1]->model_type == 4; }))
        << DEV_MyFxu[0]->model_type << "," << DEV_MyFxu[1]->model_type;
    // The panel assigns effects units 1 and 2 to hosts 3 and 4 and reports both open.
    EXPECT_EQ(control_.send("send panel 00 04 00 07 00 0A 80 08 01 11 01"), "ok\n");
    EXPECT_EQ(control_.send("send panel 00 04 00 07 00 0A 80 08 01 12 02"), "ok\n");
    EXPECT_EQ(control_.send("send panel 00 04 00 06 00 0B 80 02 03 81"), "ok\n");
    EXPECT_EQ(control_.send("send panel 00 04 00 06 00 0B 80 02 04 81"), "ok\n");
    SelfDiag_Refresh_All();
    for (const char* n : {"FXU1", "FXU2"})
        ASSERT_TRUE(pump([n] { return sent(std::string("put Info@Self Diagnosis Notice@") + n + "#true"); })) << n;
    // procsim's answers to both units' reads land in their tables: every summary row is well.
    auto allOk = [](int device) {
        const std::vector<MaintCell> rows = Maint_MainRows(device);
        for (const MaintCell& r : rows)
            if (r.a != "OK")
                return false;
        return rows.size() == 6;
    };
    // The assignment may reach the daemon after the registration: registered again until
    // the units' reports arrive.
    const bool filled = Eventually([&] {
        if (pump([&] { return allOk(2) && allOk(3); }, 3000))
            return true;
        Net_SendCommand("put Info@Self Diagnosis Notice@FXU1#true");
        Net_SendCommand("put Info@Self Diagnosis Notice@FXU2#true");
        return false;
    });
    ASSERT_TRUE(filled) << "procsim received:\n" << receivedFor(500);
    const std::vector<MaintCell> rows = Maint_MainRows(2);
    EXPECT_EQ(rows[1].b, "Slot 8 JN-82  (40)");
    EXPECT_EQ(rows[3].b, "PowerB (10000h)");
    EXPECT_EQ(rows[5].b, "FAN-R1 (10000h)");

    ASSERT_EQ(CreatePage(0x63190000), 0);
    h_.pass(3);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Maintenance@Main@Device", (MsgArg) "FXU1", 0, 0);
    ASSERT_TRUE(pump([] { return GL_RedrawMenu6319 == 0; }));
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/maint_road_units.png", 800, 600, shot::grab(0, 0, 800, 600));

    // FXU1 reports its right fan stopped; the page redraws on the tick after the notice.
    EXPECT_EQ(control_.send("send proc 03 08 07 01 70 00 14 01 00 00"), "ok\n");
    ASSERT_TRUE(pump([] { return std::string(GL_Fan[2][1].speed_state) == "NG"; }, kEventWaitMs))
        << "kw4 sent:\n" << sentText();
    EXPECT_TRUE(pump([] { return GL_RedrawMenu6319 == 0; }));
    const std::vector<MaintCell> after = Maint_MainRows(2);
    EXPECT_EQ(after[4].a, "Error");
    EXPECT_EQ(after[4].b, "FAN-R1");
    EXPECT_TRUE(allOk(3)) << "FXU2 keeps its report";
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/maint_road_fanstop.png", 800, 600, shot::grab(0, 0, 800, 600));
}

}  // namespace
