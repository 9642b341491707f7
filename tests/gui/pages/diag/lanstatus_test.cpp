// Diag > System Info > LAN Status: the device list and its requests, the Ethernet Status
// notices, the version test with its blink and 15 s retry, the line tables' variants, the
// running points' start gates, the demo display and the pictures of three installations.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/page.h"
#include "app/pagelookup.h"
#include "app/startup.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "gui/pages/diag/diag_devices.h"
#include "pages/diag/lanstatus.h"
#include "services/filexfer.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "util/syspath.h"

namespace {

using diagfix::closeAll;
using diagfix::queued;

using namespace lanstat;

bool reddish(uint32_t px) { return (px >> 16) > 0xC0 && ((px >> 8) & 0xFF) < 0x40 && (px & 0xFF) < 0x40; }
bool bluish(uint32_t px) { return (px & 0xFF) > 0xC0 && (px >> 16) < 0x40 && ((px >> 8) & 0xFF) < 0x40; }

// Installations: which devices exist and which are mine.
struct LanSetup {
    int swrs;    // my switchers: 1 or 2
    int units;   // my effects units, FXU1 up
    bool g3;     // 1080p 3G: all four units on the first switcher
    int refPnl;  // reference panel model type
};

class LanStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h_.start();
        GL_InitProgress = 0;
        closeAll();
        h_.pass();
        kept_.keep(DEV_MyAll, SYS_MyAllMax, GL_ProcStatus, GL_DIAG_MENU_DEMO, GL_ScreenSaverInterval);
        // The diagram runs for tens of seconds of the fake clock: no screen saver may take over.
        GL_ScreenSaverInterval = 0;
        install({1, 2, false, 512});
        Net_TestReset();
    }
    void TearDown() override
    {
        closeAll();
        CreatePage(0x00110000);
        h_.pass();
        kept_.restore();
        LanStatus_Preset();
        Net_TestReset();
        // The version fetches that no daemon answered: their access lamp would stay lit.
        File_Reset();
    }
    // PNL1 with SWR1 (units FXU1, FXU2) and SWR2 (FXU3, FXU4), or all four units on SWR1 in
    // 1080p 3G; the devices past the setup's counts exist but are not mine.
    void install(const LanSetup& s)
    {
        using diagfix::setDevice;
        setDevice(DEV_Pnl[0], "PNL1", "PNL001D001", s.refPnl);
        setDevice(DEV_Swr[0], "SWR1", "SWR001D001", 1);
        setDevice(DEV_Swr[1], "SWR2", "SWR002D001", 1);
        const char* fxu[4] = {"FXU1", "FXU2", "FXU3", "FXU4"};
        const char* ids[4] = {"FXU001D001", "FXU002D001", "FXU003D001", "FXU004D001"};
        for (int i = 0; i < 4; ++i)
            setDevice(DEV_Fxu[i], fxu[i], ids[i], 1);
        DEV_Swr[0].function[31] = s.g3 ? 1 : 0;
        SYS_PnlMax = 1, SYS_SwrMax = 2, SYS_FxuMax = 4;
        SYS_RefPnlType = s.refPnl;
        SYS_MyPnl = 1;
        SYS_PnlAssign[1][0] = 1, SYS_PnlAssign[1][1] = s.swrs > 1 ? 2 : 0;
        if (s.g3) {
            for (int j = 0; j < 4; ++j)
                SYS_SwrAssign[1][j] = j + 1;
            SYS_SwrAssign[2][0] = SYS_SwrAssign[2][1] = 0;
        } else {
            SYS_SwrAssign[1][0] = 1, SYS_SwrAssign[1][1] = 2, SYS_SwrAssign[1][2] = SYS_SwrAssign[1][3] = 0;
            SYS_SwrAssign[2][0] = 3, SYS_SwrAssign[2][1] = 4;
        }
        memset(DEV_MyAll, 0, sizeof DEV_MyAll);
        int n = 0;
        DEV_MyPnl[0] = &DEV_Pnl[0];
        DEV_MyAll[n++] = &DEV_Pnl[0];
        for (int i = 0; i < s.swrs; ++i)
            DEV_MySwr[i] = DEV_MyAll[n++] = &DEV_Swr[i];
        for (int i = 0; i < s.units; ++i)
            DEV_MyFxu[i] = DEV_MyAll[n++] = &DEV_Fxu[i];
        SYS_MyPnlMax = 1, SYS_MySwrMax = s.swrs, SYS_MyFxuMax = s.units, SYS_MyAllMax = n;
        for (int& p : GL_ProcStatus)
            p = 1;
    }
    void enter()
    {
        CreatePage(LAN_PAGE);
        h_.pass(2);
        ASSERT_EQ(GL_NowPage, LAN_PAGE);
    }
    static int row(const char* name)
    {
        for (int i = 0; i < DeviceInfoMax; ++i)
            if (strcmp(DeviceInfo[i].name, name) == 0)
                return i;
        return -1;
    }
    static bool hidden(int bit) { return (diag_LAN_mac_status_frag >> bit) & 1; }
    static bool err(int line) { return (diag_LAN_line_status_frag >> line) & 1; }
    // A pixel in the middle of the line row as drawn.
    static uint32_t linePixel(int line)
    {
        const LanLineRow& l = diag_line_info[Diag_line_tbl_check(line)];
        return shot::at(Screen, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
    }
    // Answers the version fetch of a device, the copy laid down first when it arrived.
    void answer(const char* name, bool ok)
    {
        const int r = row(name);
        ASSERT_GT(r, 0) << name;
        if (ok) {
            h_.root().mkdir("/var/tmp/version");
            h_.root().write(std::string("/var/tmp/version/") + name, "1.00");
        }
        EXPECT_EQ(DG_version_result(0, r, ok ? "OK" : "NG([Error] Timeout)", nullptr), 0);
    }
    // Every link of the installation reported without error.
    static void allLinksGood()
    {
        for (const char* v : {"SWR1,FXU1,0000", "SWR1,FXU2,0000", "SWR2,FXU3,0000", "SWR2,FXU4,0000",
                              "SWR1,FXU3,0000", "SWR1,FXU4,0000"})
            MAC_Swr_ethernet_status(v);
        for (const char* v : {"DCU1,0000", "DCU2,0000"})
            MAC_Pnl_ethernet_status(v);
    }
    void shoot(const char* name)
    {
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/" + name, 800, 600, shot::grab(0, 0, 800, 600));
    }

    Kw4Harness h_;
    diagfix::SavedDevices saved_;
    pagefix::Kept kept_;
};

TEST_F(LanStatusTest, EntryListsMyDevicesAsksTheirEthernetAndFetchesTheirVersions)
{
    enter();
    ASSERT_EQ(DeviceInfoMax, 4);
    const char* names[] = {"PNL1", "SWR1", "FXU1", "FXU2"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(DeviceInfo[i].name, names[i]);
    EXPECT_EQ(DeviceInfo[0].scan_state, -1);
    EXPECT_STREQ(DeviceInfo[0].version, "");
    EXPECT_STREQ(DeviceInfo[1].version, "SWR001D001:VERSION.DAT");
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(DeviceInfo[i].scan_state, 3);
        EXPECT_STREQ(DeviceInfo[i].scan_text, "Scanning");
        EXPECT_EQ(DeviceInfo[i].busy, 1);
    }
    for (const char* n : {"SWR1", "FXU1", "FXU2"})
        EXPECT_EQ(queued((std::string("put Info@Self Diagnosis Notice@") + n + "@Ethernet#true").c_str()).size(), 1u)
            << n;
    EXPECT_EQ(queued("Self Diagnosis Notice@PNL1").size(), 0u);
    EXPECT_EQ(queued("VERSION.DAT").size(), 3u);
    EXPECT_EQ(queued("FXU001D001:VERSION.DAT,MYHOST:/var/tmp/version/FXU1").size(), 1u);

    // FXU3 exists but is not mine: neither listed, nor drawn, nor any line of it shown.
    EXPECT_EQ(row("FXU3"), -1);
    EXPECT_EQ(queued("Notice@FXU3").size(), 0u);
    EXPECT_EQ(queued("FXU003D001").size(), 0u);
    EXPECT_FALSE(hidden(0)) << "the large panel of model type 512";
    EXPECT_TRUE(hidden(1));
    EXPECT_FALSE(hidden(2));
    EXPECT_TRUE(hidden(3));
    EXPECT_FALSE(hidden(4));
    EXPECT_FALSE(hidden(5));
    EXPECT_TRUE(hidden(6));
    EXPECT_TRUE(hidden(7));
    for (int line : {10, 16, 24})
        EXPECT_EQ(diag_line_info[line].state, 0) << line;
    const LanMacInfo& fxu3 = diag_mac_info[6];
    const uint32_t background = shot::at(Screen, 470, 130);  // nothing is drawn there
    EXPECT_EQ(shot::at(Screen, (fxu3.x1 + fxu3.x2) / 2, (fxu3.y1 + fxu3.y2) / 2), background);
    const LanMacInfo& fxu1 = diag_mac_info[4];
    EXPECT_NE(shot::at(Screen, (fxu1.x1 + fxu1.x2) / 2, (fxu1.y1 + fxu1.y2) / 2), background);

    // Leaving the page clears the scanning marks; a result that comes later is dropped.
    CreatePage(0x00110000);
    h_.pass();
    EXPECT_EQ(diag_LAN_line_scan_sts_data, 0u);
    EXPECT_EQ(DG_version_result(0, 1, "OK", nullptr), -1);
    EXPECT_EQ(DeviceInfo[1].busy, 1) << "busy stays until the next entry";
}

TEST_F(LanStatusTest, EthernetNoticesSetAndClearTheirLinkFlagsWhicheverPageIsShown)
{
    struct Case {
        int (*handler)(const char*);
        const char* value;
        int flag;  // -1: the notice is dropped
        int set;
    } cases[] = {
        {MAC_Swr_ethernet_status, "SWR1,FXU2,0000", 1, 0},
        {MAC_Swr_ethernet_status, "SWR1,FXU2,0001", 1, 1},
        {MAC_Swr_ethernet_status, "SWR2,FXU4,0000", 7, 0},
        {MAC_Swr_ethernet_status, "SWR1,FXU2,ok", 1, 1},
        {MAC_Fxu_ethernet_status, "FXU3,QLX2,0000", 8 + 2 * 2 + 1, 0},
        // A unit's own report counts only while its switcher reports the link good.
        {MAC_Fxu_ethernet_status, "FXU1,QLX1,0100", 8, 0},
        {MAC_Swr_ethernet_status, "SWR1,FXU1,0000", 0, 0},
        {MAC_Fxu_ethernet_status, "FXU1,QLX1,0100", 8, 1},
        {MAC_Pnl_ethernet_status, "DCU2,0000", 20, 0},
        {MAC_Pnl_ethernet_status, "DCU1,0003", 16, 1},
        {MAC_Swr_ethernet_status, "SWR3,FXU1,0000", -1, 0},
        {MAC_Swr_ethernet_status, "SWR1,FXU5,0000", -1, 0},
        {MAC_Fxu_ethernet_status, "FXU1,QLX3,0000", -1, 0},
        {MAC_Swr_ethernet_status, "SWR1", -1, 0},
        {MAC_Swr_ethernet_status, "SWR1,FXU1,0000,0000", -1, 0},
        {MAC_Pnl_ethernet_status, "DCU1", -1, 0},
        {MAC_Pnl_ethernet_status, nullptr, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(null)");
        int before[LAN_ETHER_FLAGS];
        memcpy(before, Diag_LineStatusErr, sizeof before);
        EXPECT_EQ(c.handler(c.value), 0);
        for (int i = 0; i < LAN_ETHER_FLAGS; ++i)
            if (i == c.flag)
                EXPECT_EQ(Diag_LineStatusErr[i], c.set);
            else if (c.handler != MAC_Swr_ethernet_status || c.flag < 0)
                EXPECT_EQ(Diag_LineStatusErr[i], before[i]) << i;
    }
    // On the diagram: the SWR1-FXU2 link is FXU2's control line 15; a DCU in error is hidden
    // with its peripheral line in error, and shown again when it reports "0000".
    MAC_Swr_ethernet_status("SWR1,FXU2,0001");
    EXPECT_TRUE(err(15));
    MAC_Swr_ethernet_status("SWR1,FXU2,0000");
    EXPECT_FALSE(err(15));
    MAC_Pnl_ethernet_status("DCU1,0003");
    EXPECT_TRUE(err(1));
    EXPECT_TRUE(hidden(8));
    MAC_Pnl_ethernet_status("DCU1,0000");
    EXPECT_FALSE(err(1));
    EXPECT_FALSE(hidden(8));
}

TEST_F(LanStatusTest, AFailedVersionFetchBlinksItsDataLineUntilALaterTestSucceeds)
{
    enter();
    allLinksGood();
    answer("SWR1", true);
    answer("FXU1", false);
    answer("FXU2", true);
    h_.pass(1, 10);
    EXPECT_STREQ(DeviceInfo[row("FXU1")].scan_text, "Not Connected");
    EXPECT_TRUE(err(22)) << "FXU1's data line";
    EXPECT_FALSE(err(20));
    EXPECT_FALSE(err(23));
    // The blink alternates red and the line's blue, a second apart.
    std::vector<bool> red;
    for (int s = 0; s < 4; ++s) {
        h_.pass(10, 100);
        red.push_back(reddish(linePixel(22)));
        EXPECT_TRUE(bluish(linePixel(23))) << "a line without error keeps its colour";
    }
    EXPECT_NE(red[0], red[1]);
    EXPECT_NE(red[1], red[2]);
    EXPECT_NE(red[2], red[3]);

    // 15 s on the devices not busy are asked again; FXU1 answers this time.
    Net_TestReset();
    h_.pass(110, 100);
    EXPECT_EQ(queued("FXU001D001:VERSION.DAT").size(), 1u);
    EXPECT_EQ(queued("SWR001D001:VERSION.DAT").size(), 1u);
    EXPECT_EQ(DeviceInfo[row("FXU1")].busy, 1);
    answer("FXU1", true);
    EXPECT_STREQ(DeviceInfo[row("FXU1")].scan_text, "Connected");
    EXPECT_FALSE(h_.root().exists("/var/tmp/version/FXU1")) << "the copy is removed";
    h_.pass(30, 100);
    EXPECT_FALSE(err(22));
    EXPECT_FALSE(reddish(linePixel(22)));
    EXPECT_TRUE(bluish(linePixel(22)));
}

TEST_F(LanStatusTest, AVersionCopyThatIsALinkOrBadNameIsNeverTaken)
{
    enter();
    const int r = row("SWR1");
    h_.root().mkdir("/var/tmp/version");
    h_.root().write("/var/tmp/elsewhere", "v");
    ASSERT_EQ(symlink(PanelPath("/var/tmp/elsewhere").c_str(), PanelPath("/var/tmp/version/SWR1").c_str()), 0);
    EXPECT_EQ(DG_version_result(0, r, "OK", nullptr), 0);
    EXPECT_EQ(DeviceInfo[r].scan_state, 0);
    EXPECT_TRUE(h_.root().exists("/var/tmp/elsewhere"));
    unlink(PanelPath("/var/tmp/version/SWR1").c_str());
    EXPECT_EQ(DG_version_result(0, 0, "OK", nullptr), -1) << "my panel is never fetched";
    EXPECT_EQ(DG_version_result(0, DeviceInfoMax, "OK", nullptr), -1);
}

TEST_F(LanStatusTest, ProcessorAndInitialReadTalliesMoveTheControlLines)
{
    enter();
    allLinksGood();
    struct Case {
        const char* path;
        const char* value;
        const char* device;
        int state;
        const char* text;
        int line;  // the device's control line
    } cases[] = {
        {"Info@Processor Status@1", "OK->NG", "SWR1", 0, "Not Connected", 18},
        {"Info@Processor Status@1", "NG->OK", "SWR1", 1, "Connected", 18},
        {"Info@Processor Status@3", "NG", "FXU1", 0, "Not Connected", 8},
        {"Info@Processor Status@3", "ok", "FXU1", 0, "Not Connected", 8},
        {"Info@Processor Status@3", "OK", "FXU1", 1, "Connected", 8},
        {"Info@Processor Status@0", "NG", "FXU1", 1, "Connected", 8},
        {"Info@Processor Status@7", "NG", "FXU1", 1, "Connected", 8},
        {"Info@Initial Read Status", "4,process", "FXU2", 1, "Initializing", 9},
        {"Info@Initial Read Status", "4,bogus", "FXU2", 1, "Initializing", 9},
        {"Info@Initial Read Status", "4,end", "FXU2", 1, "Connected", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + "#" + c.value);
        SendDummyTally(c.path, c.value);
        h_.pass();
        const int r = row(c.device);
        ASSERT_GT(r, 0);
        EXPECT_EQ(DeviceInfo[r].state, c.state);
        EXPECT_STREQ(DeviceInfo[r].state_text, c.text);
        EXPECT_EQ(err(c.line), c.state == 0);
    }
    // SWR1 lost stops the running points of its units' control lines.
    SendDummyTally("Info@Processor Status@1", "NG");
    h_.pass();
    EXPECT_TRUE(err(18));
    EXPECT_EQ(diag_line_info[14].state, 1);
    EXPECT_EQ(diag_line_info[15].state, 1);
}

// Whatever devices are shown, a line drawn in place of another is a variant of that line, and
// every shown branch meets the trunk drawn for it.
TEST_F(LanStatusTest, VariantsStandForTheirLineAndReachEveryShownBranch)
{
    enter();
    for (int g3 = 0; g3 < 2; ++g3) {
        DEV_Swr[0].function[31] = g3;
        for (unsigned mask = 0; mask < 1024; ++mask) {
            if ((mask & 3) == 0)
                continue;  // the two panels are never shown together
            diag_LAN_mac_status_frag = (uint16_t)mask;
            SendDummyTally("Info@Processor Status@1", "OK");  // a line redraw on the next pass
            h_.pass(1, 0);
            SCOPED_TRACE(testing::Message() << "mask " << mask << " 3G " << g3);
            for (int line = 0; line < 26; ++line) {
                const int v = Diag_line_tbl_check(line);
                ASSERT_TRUE(v == line || (v >= 27 && v <= 44)) << line;
                EXPECT_EQ(diag_line_info[v].id & 0xFFFFFFu, diag_line_info[line].id & 0xFFFFFFu) << line;
            }
            struct Branch {
                int trunk;
                int first, last;  // branch rows
            } branches[] = {{3, 8, 11}, {4, 12, 17}, {7, 20, 25}};
            for (const Branch& b : branches) {
                const LanLineRow& t = diag_line_info[Diag_line_tbl_check(b.trunk)];
                if (diag_line_info[b.trunk].state == 0)
                    continue;
                for (int r = b.first; r <= b.last; ++r) {
                    if (diag_line_info[r].state == 0)
                        continue;
                    const LanLineRow& l = diag_line_info[r];
                    EXPECT_LE(t.y1, l.y2) << "trunk " << b.trunk << " short of " << r;
                    EXPECT_GE(t.y2, l.y1) << "trunk " << b.trunk << " short of " << r;
                }
            }
            // Lines of hidden devices stay hidden.
            for (int f = 1; f <= 4; ++f) {
                if (!(mask & (1u << (f + 3))))
                    continue;
                for (int r : {7 + f, 13 + f, 21 + f})
                    EXPECT_EQ(diag_line_info[r].state, 0) << "FXU" << f << " row " << r;
            }
            for (int s = 0; s < 2; ++s) {
                if (!(mask & (1u << (s + 2))))
                    continue;
                for (int r : {18 + s, 20 + s})
                    EXPECT_EQ(diag_line_info[r].state, 0) << "SWR" << s + 1 << " row " << r;
            }
            if (HasFailure())
                return;
        }
    }
}

// With every device up and every link good the gates open one level after another from the
// data-LAN ring, until every line that runs has carried its point.
TEST_F(LanStatusTest, TheGatesLetEveryRunningLineCarryItsPoint)
{
    for (const LanSetup& s : {LanSetup{2, 4, false, 512}, LanSetup{1, 4, true, 4}}) {
        SCOPED_TRACE(testing::Message() << s.swrs << " switchers, 3G " << s.g3);
        install(s);
        enter();
        allLinksGood();
        MAC_Fxu_ethernet_status("FXU1,QLX1,0000");
        for (const char* n : {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"})
            if (row(n) > 0)
                answer(n, true);
        h_.pass(1, 10);
        std::vector<int> moved(LAN_LINE_ROWS, 0);
        for (int step = 0; step < 400; ++step) {
            h_.pass(1, 100);
            for (int r = 0; r < LAN_LINE_ROWS; ++r)
                if (list_point[r] != 0x7FFFF && list_point[r] > 0)
                    moved[r] = 1;
        }
        for (int line = 0; line < 26; ++line) {
            if (line == 5 || line == 6 || line == 7 || diag_line_info[line].state != 2)
                continue;
            EXPECT_TRUE(moved[Diag_line_tbl_check(line)]) << "line " << line << " drawn as "
                                                           << Diag_line_tbl_check(line);
        }
        CreatePage(0x00110000);
        h_.pass();
    }
}

TEST_F(LanStatusTest, FiveLegendTouchesWithTheDemoSwitchShowTheDemoAndASeventhHidesIt)
{
    enter();
    const int x = 600, y = 150;  // inside the legend box
    auto touch = [&](int tx, int ty) {
        // Down and up in passes of their own, then a pass without an event (which ends the
        // press), past the touch panel's chattering time.
        Kw4Harness::mouseDown(tx, ty);
        h_.pass(1, 200);
        Kw4Harness::mouseUp(tx, ty);
        h_.pass(2, 100);
    };
    GL_DIAG_MENU_DEMO = 0;
    for (int i = 0; i < 5; ++i)
        touch(x, y);
    EXPECT_EQ(diag_demo_disp, 0) << "not without the demo switch";

    GL_DIAG_MENU_DEMO = 1;
    touch(470, 130);  // elsewhere in the diagram: a new count
    const int expected[] = {0, 0, 0, 0, 1, 1, 0};
    for (int i = 0; i < 7; ++i) {
        touch(x, y);
        EXPECT_EQ(diag_demo_disp, expected[i]) << "touch " << i + 1;
        EXPECT_EQ(reddish(shot::at(Screen, 512, 232)), expected[i] == 1) << "touch " << i + 1;
        if (i == 4)
            shoot("lanstatus_demo.png");
    }
    // While it is on, a device touch hides the device and a line touch flips its error; the
    // notices leave the diagram alone.
    for (int i = 0; i < 4; ++i)
        touch(x, y);
    ASSERT_EQ(diag_demo_disp, 1);
    ASSERT_FALSE(hidden(4));
    touch(320, 258);  // FXU1
    h_.pass(1, 0);
    EXPECT_TRUE(hidden(4));
    const bool before = err(20);
    touch(150, 336);  // SWR1's data line, 1 pixel above it
    EXPECT_NE(err(20), before);
    MAC_Pnl_ethernet_status("DCU1,0000");
    EXPECT_TRUE(hidden(8)) << "suspended while the demo shows";
    Net_TestReset();
    h_.pass(160, 100);
    EXPECT_EQ(queued("VERSION.DAT").size(), 0u) << "no version test in the demo";
}

TEST_F(LanStatusTest, PicturesOfThreeInstallations)
{
    struct Case {
        LanSetup setup;
        const char* file;
    } cases[] = {
        {{2, 4, false, 512}, "lanstatus_2swr_4fxu.png"},
        {{1, 2, false, 4}, "lanstatus_1swr_2fxu.png"},
        {{1, 4, true, 512}, "lanstatus_3g.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        install(c.setup);
        enter();
        allLinksGood();
        for (const char* n : {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3"})
            if (row(n) > 0)
                answer(n, true);
        if (row("FXU4") > 0)
            answer("FXU4", false);
        h_.pass(25, 100);
        if (row("FXU4") > 0)  // the picture shows the failed data line in its red phase
            for (int i = 0; i < 30 && !reddish(linePixel(25)); ++i)
                h_.pass(1, 100);
        const int fxus = c.setup.units;
        for (int f = 1; f <= 4; ++f)
            EXPECT_EQ(hidden(f + 3), f > fxus) << "FXU" << f;
        EXPECT_EQ(hidden(3), c.setup.swrs < 2);
        EXPECT_EQ(hidden(0), c.setup.refPnl == 4);
        EXPECT_EQ(hidden(1), c.setup.refPnl != 4);
        shoot(c.file);
        CreatePage(0x00110000);
        h_.pass();
    }
}

}  // namespace
