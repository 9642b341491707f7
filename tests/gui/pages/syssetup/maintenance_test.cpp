// System Maintenance: the date text and its refusal of impossible dates, df figures, refresh
// lines and the device a row formats; on the page: Set Date/Time through the tools' stand-ins,
// the refresh with its figures and its time-out on the fake clock, Set Primary, the card and
// disk formats and the setup lock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/globals.h"
#include "base/ini.h"
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/pages/syssetup/installation_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "support/buttons.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/maintenance.h"
#include "util/runner.h"
#include "services/filexfer.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

struct tm makeTime(int year, int mon, int day, int h, int m, int s)
{
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = mon - 1;
    t.tm_mday = day;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    return t;
}

TEST(MaintenanceClock, DateTextAndImpossibleDates)
{
    struct Case {
        struct tm t;
        const char* text;
        bool valid;
    } cases[] = {
        {makeTime(2026, 2, 28, 9, 5, 0), "Feb 28 09:05:00 2026", true},
        {makeTime(2026, 2, 31, 9, 5, 0), "Feb 31 09:05:00 2026", false},
        {makeTime(2024, 2, 29, 23, 59, 59), "Feb 29 23:59:59 2024", true},
        {makeTime(2025, 2, 29, 0, 0, 0), "Feb 29 00:00:00 2025", false},
        {makeTime(2037, 12, 1, 0, 0, 0), "Dec  1 00:00:00 2037", true},
        {makeTime(2026, 4, 31, 12, 0, 0), "Apr 31 12:00:00 2026", false},
    };
    for (const Case& c : cases) {
        char text[32];
        Maintenance_DateText(c.t, text, sizeof text);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(Maintenance_DateValid(c.t), c.valid) << c.text;
    }
}

TEST(MaintenanceDisks, DfFiguresComeFromTheSecondLineOnly)
{
    const std::string longField(40, '9');
    struct Case {
        const char* name;
        std::string out;
        int rc;
        const char *size, *used, *free;
    } cases[] = {
        {"df output", "Filesystem 1M-blocks Used Available Use% Mounted on\n/dev/hda3  9000  1200  7800  14% /mnt/data\n", 1,
         "9000", "1200", "7800"},
        {"no second line", "Filesystem 1M-blocks Used Available Use% Mounted on\n", 0, "--", "--", "--"},
        {"no line end at all", "Filesystem 1M-blocks", 0, "--", "--", "--"},
        {"a short second line", "head\n/dev/hda3 9000\n", 0, "--", "--", "--"},
        {"tabs and long figures", "head\n/dev/hda3\t" + longField + "\t1\t2\n", 1, "999999999999999", "1", "2"},
        {"empty", "", 0, "--", "--", "--"},
    };
    for (const Case& c : cases) {
        char s[16], u[16], f[16];
        EXPECT_EQ(Maintenance_DfFigures(c.out.c_str(), s, u, f), c.rc) << c.name;
        EXPECT_STREQ(s, c.size) << c.name;
        EXPECT_STREQ(u, c.used) << c.name;
        EXPECT_STREQ(f, c.free) << c.name;
    }
    char s[16], u[16], f[16];
    EXPECT_EQ(Maintenance_DfFigures(nullptr, s, u, f), 0);
    EXPECT_STREQ(s, "--");
}

TEST(MaintenanceUsb, RefreshLinesFillTheirRowAndBadOnesChangeNothing)
{
    memset(DiskFormat, 0, sizeof DiskFormat);
    DiskFormatMax = 0;
    const std::string longDevice = "/dev/sd" + std::string(40, 'x');
    struct Case {
        const char* name;
        std::string line;
        int rc;
    } cases[] = {
        {"row 3", "3,/dev/sdd1,1000,200,800,/mnt/usb/usb3", 3},
        {"row 9 reports sda", "9,/dev/sda1,64,1,63,/mnt/usb/usb9", 9},
        {"index 40", "40,/dev/sdz1,1,1,1,/mnt/usb/x", -1},
        {"negative index", "-1,/dev/sdz1,1,1,1,/mnt/usb/x", -1},
        {"five fields", "2,/dev/sdc1,1,1,/mnt/usb/x", -1},
        {"seven fields", "2,/dev/sdc1,1,1,1,/mnt/usb/x,y", -1},
        {"not a number", "x,/dev/sdc1,1,1,1,/mnt/usb/x", -1},
        {"no size", "1,/dev/sdb1,0,5,5,/mnt/usb/usb1", 1},
        {"a long device", "4," + longDevice + ",1,1,1,/mnt/usb/usb4\r\n", 4},
        {"OK", "OK", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Maintenance_RefreshLine(c.line.c_str()), c.rc) << c.name;
    EXPECT_STREQ(DiskFormat[3].size, "1000");
    EXPECT_STREQ(DiskFormat[3].mount, "/mnt/usb/usb3");
    EXPECT_STREQ(DiskFormat[1].size, "");
    EXPECT_STREQ(DiskFormat[1].used, "");
    EXPECT_STREQ(DiskFormat[2].device, "");
    EXPECT_EQ(strlen(DiskFormat[4].device), 23u);
    EXPECT_STREQ(DiskFormat[4].mount, "/mnt/usb/usb4");
    EXPECT_EQ(DiskFormatMax, 10);

    // A row formats the device its refresh line reported, never one derived from the row.
    EXPECT_STREQ(Maintenance_FormatDevice(3), "/dev/sdd1");
    EXPECT_STREQ(Maintenance_FormatDevice(9), "/dev/sda1");
    EXPECT_EQ(Maintenance_FormatDevice(0), nullptr);   // nothing reported
    EXPECT_EQ(Maintenance_FormatDevice(12), nullptr);  // beyond the rows
    EXPECT_EQ(Maintenance_FormatDevice(-1), nullptr);
    Maintenance_RefreshLine("5,/dev/hda1,1,1,1,/mnt/usb/usb5");
    Maintenance_RefreshLine("6,/dev/sd-x,1,1,1,/mnt/usb/usb6");
    Maintenance_RefreshLine("7,/dev/sdb1,1,1,1,");
    EXPECT_EQ(Maintenance_FormatDevice(5), nullptr);  // not a USB disk
    EXPECT_EQ(Maintenance_FormatDevice(6), nullptr);
    EXPECT_EQ(Maintenance_FormatDevice(7), nullptr);  // no mount point: not listed
    memset(DiskFormat, 0, sizeof DiskFormat);
    DiskFormatMax = 0;
}

// ---------------------------------------------------------------- the page

class MaintenancePage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_Maintenance}));
        for (const char* t : {"/bin/date", "/sbin/hwclock", "/bin/df", "/sbin/sfdisk", "/usr/sbin/quorrel",
                              "/usr/sbin/velbrin", "/sbin/reboot", "/usr/bin/mkcard", "/bin/sync"})
            h_.root().installTool(t);
        h_.root().write("/etc/auto.misc", "usb0 -fstype=auto :/dev/sda1\nusb1 -fstype=auto :/dev/sdb1\n");
        keep(GL_TempFile, GL_FormatCommand, GL_ImportDataPath, SetupLock);
        qlx_strncpy(GL_TempFile, "/tmp/kw4maint.tmp", sizeof GL_TempFile);
        GL_FormatCommand[0] = 0;
        qlx_strncpy(GL_ImportDataPath, "/mnt/usb/usb1/", sizeof GL_ImportDataPath);
    }
    void TearDown() override
    {
        InstallTest_CloseAll();
        leaveThenRestore();
        GL_NFS_Mounted = 0;
        USB_Timeout = USB_Timeout_refresh = 0;
    }
    static void local(const char* what) { press(std::string("LOCAL@Engineering Setup@System@Maintenance@") + what, "*"); }
    static std::vector<std::string> lines() { return EngSetupTest_Lines(); }
    // Calls of the stand-ins, each argument in brackets.
    std::vector<std::string> tools()
    {
        std::vector<std::string> out;
        FILE* f = fopen(h_.root().at("/platform-argv.log").c_str(), "r");
        if (!f)
            return out;
        char b[1024];
        while (fgets(b, sizeof b, f)) {
            std::string l(b);
            if (!l.empty() && l.back() == '\n')
                l.pop_back();
            out.push_back(l);
        }
        fclose(f);
        return out;
    }
    std::vector<std::string> toolsNamed(const std::string& tool)
    {
        std::vector<std::string> out;
        for (const std::string& l : tools())
            if (l.rfind("[" + tool + "]", 0) == 0)
                out.push_back(l);
        return out;
    }
    static std::string paneText() { return EngSetupTest_PaneText(); }
    // The refresh request's label from its line, and a reply naming job.
    int refreshStarted(const char* job)
    {
        for (const std::string& l : lines())
            if (l.rfind("put File@Access@USB Storage Refresh#L", 0) == 0) {
                const int label = atoi(l.c_str() + strlen("put File@Access@USB Storage Refresh#L"));
                tally("File@Access@USB Storage Refresh", ("L" + std::to_string(label) + "," + job).c_str());
                return label;
            }
        return -1;
    }

};

TEST_F(MaintenancePage, EnteringShowsTheClockMountPointsAndDiskFigures)
{
    h_.root().answer("df", 0, "Filesystem 1M-blocks Used Available Use% Mounted on\n/dev/hda3 9000 1200 7800 14% /mnt/data\n");
    enter(0x73170000);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "Current");
    EXPECT_STREQ(LS_GetData(1, 0, 1), "Set");
    EXPECT_EQ(std::string(LS_GetData(1, 1, 1)).substr(13, 2), "00") << "the set time starts at second 0";
    EXPECT_EQ(LS_GetNData(2), 2);
    EXPECT_STREQ(LS_GetData(2, 0, 0), "/mnt/usb/usb0");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "");
    EXPECT_STREQ(LS_GetData(2, 1, 1), "Pr.");
    EXPECT_STREQ(LS_GetData(3, 0, 0), "HDD");
    EXPECT_STREQ(LS_GetData(3, 1, 0), "9000");
    EXPECT_STREQ(LS_GetData(3, 3, 0), "7800");
    EXPECT_EQ(LS_GetNData(3), 1) << "no Network row while the share is not mounted";
    EXPECT_EQ(BT_GetVisible(34), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED) << "no marker file";

    // df without its second line, the share mounted, no USB media.
    h_.root().answer("df", 0, "Filesystem 1M-blocks Used Available Use% Mounted on\n");
    h_.root().write("/etc/auto.misc", "# none\n");
    GL_NFS_Mounted = 1;
    enter(0x73170000);
    EXPECT_STREQ(LS_GetData(3, 1, 0), "--");
    EXPECT_STREQ(LS_GetData(3, 0, 1), "Network");
    EXPECT_STREQ(LS_GetData(3, 2, 1), "--");
    EXPECT_EQ(LS_GetNData(2), 0);
    EXPECT_EQ(BT_GetVisible(34), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(35), BTE_DISABLED);
}

TEST_F(MaintenancePage, SetDateTimeRunsDateThenSendsTheTimeThenWritesTheHardwareClock)
{
    enter(0x73170000);
    struct Case {
        int month, day;
        bool dateRuns;
    } cases[] = {{3, 14, true}, {2, 31, false}};
    for (const Case& c : cases) {
        SendMessage(LMSG_KNOBVAR, 0x11, c.month, 0, 0);
        SendMessage(LMSG_KNOBVAR, 0x12, c.day, 0, 0);
        SendMessage(LMSG_KNOBVAR, 0x13, 2027, 0, 0);
        SendMessage(LMSG_KNOBVAR, 1, 7, 0, 0);
        SendMessage(LMSG_KNOBVAR, 2, 30, 0, 0);
        SendMessage(LMSG_KNOBVAR, 3, 5, 0, 0);
        char want[32];
        snprintf(want, sizeof want, "%s %2d 07:30:05 2027", c.month == 3 ? "Mar" : "Feb", c.day);
        EXPECT_STREQ(LS_GetData(1, 1, 1), want);
        remove(h_.root().at("/platform-argv.log").c_str());
        Net_TestReset();
        const time_t before = time(nullptr);
        local("SetTime");
        const time_t after = time(nullptr);
        const std::vector<std::string> calls = tools();
        std::vector<std::string> expect;
        if (c.dateRuns)
            expect.push_back(std::string("[/bin/date] [-u] [-s] [") + want + " UTC]");
        expect.push_back("[/sbin/hwclock] [--systohc]");
        EXPECT_EQ(calls, expect);
        const std::vector<std::string> sent = lines();
        ASSERT_EQ(sent.size(), 1u);
        const std::string prefix = "put Engineering Setup@System@Maintenance@DateTime#";
        ASSERT_EQ(sent[0].rfind(prefix, 0), 0u);
        const std::string hex = sent[0].substr(prefix.size());
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
        const time_t sentTime = (time_t)strtoul(hex.c_str(), nullptr, 16);
        EXPECT_GE(sentTime, before);
        EXPECT_LE(sentTime, after) << "the unchanged current time";
        if (c.dateRuns) {
            EXPECT_EQ(GetWindow(), 0);
        } else {
            ASSERT_EQ(GetWindow(), WIN_MBOX);
            EXPECT_STREQ(Window_Caption(), "Set Time/Date");
            EXPECT_STREQ(Window_BoxText(), "Error: Wrong Format.");
            CloseWindow();
        }
    }
    // The date tool refusing the text shows the same window.
    h_.root().answer("date", 1);
    local("SetTime");
    ASSERT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "Error: Wrong Format.");
}

// Set Date/Time stands clear of list 2 (header and five rows of 22 pixels from (100,162), 550
// wide) and of the Refresh notice, and a touch at its middle sets the clock.
TEST_F(MaintenancePage, SetDateTimeStandsClearAndATouchRunsIt)
{
    enter(0x73170000);
    const ButtonRecord* b = FindButton(17);
    ASSERT_NE(b, nullptr);
    struct Box {
        const char* name;
        int x1, y1, x2, y2;
    } covered[] = {{"list 2", 100, 162, 649, 162 + 6 * 22 - 1}, {"the notice", 110, 297, 375, 337},
                   {"list 1", 100, 76, 499, 76 + 3 * 22 - 1}};
    for (const Box& c : covered)
        EXPECT_TRUE(b->x2 < c.x1 || b->x1 > c.x2 || b->y2 < c.y1 || b->y1 > c.y2) << c.name;
    for (int id : {33, 34, 35, 36, 37, 38, 49, 54}) {
        const ButtonRecord* o = FindButton(id);
        ASSERT_NE(o, nullptr) << id;
        EXPECT_TRUE(b->x2 < o->x1 || b->x1 > o->x2 || b->y2 < o->y1 || b->y1 > o->y2) << "button " << id;
    }
    remove(h_.root().at("/platform-argv.log").c_str());
    const int x = (b->x1 + b->x2) / 2, y = (b->y1 + b->y2) / 2;
    h_.pass(20, 10);
    Kw4Harness::mouseDown(x, y);
    Kw4Harness::mouseUp(x, y);
    h_.pass(5, 10);
    EXPECT_EQ(toolsNamed("/bin/date").size(), 1u);
    EXPECT_EQ(toolsNamed("/sbin/hwclock").size(), 1u);
}

TEST_F(MaintenancePage, RefreshFillsTheListAndASilentRefreshTimesOut)
{
    enter(0x73170000);
    local("Refresh");
    ASSERT_NE(pane_top(), nullptr);
    EXPECT_STREQ(pane_top()->title, "USB Refresh");
    EXPECT_EQ(USB_Timeout_refresh, MAINT_USB_WAIT_MS);
    refreshStarted("71");
    tally("File@Access@Status", "71,0,/dev/sdc1,1000,250,750,/mnt/usb/usb0");
    tally("File@Access@Status", "71,40,/dev/sdz1,1,1,1,/mnt/usb/far");
    tally("File@Access@Status", "71,2,/dev/sde1,64,1,63,/mnt/usb/usb2");
    tally("File@Access@Status", "71,OK");
    EXPECT_EQ(Pane_GetActiveID(), 0) << "OK closes the pane";
    EXPECT_EQ(USB_Timeout_refresh, 0);
    h_.pass(2);
    EXPECT_EQ(DiskFormatMax, 3);
    EXPECT_STREQ(LS_GetData(2, 2, 0), "1000");
    EXPECT_STREQ(LS_GetData(2, 5, 0), "/dev/sdc1");
    EXPECT_STREQ(LS_GetData(2, 5, 2), "/dev/sde1");
    for (int r = 0; r < DISK_FORMAT_ROWS; ++r)
        EXPECT_STRNE(DiskFormat[r].device, "/dev/sdz1");

    // Set Primary on the third row.
    SendMessage(LMSG_KNOBVAR, 5, 3, 0, 0);
    Net_TestReset();
    local("Primary");
    EXPECT_EQ(lines(), std::vector<std::string>{"put Info@Operation Setup Data@Import Path#/mnt/usb/usb2/"});
    EXPECT_STREQ(LS_GetData(2, 1, 2), "Pr.");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "");

    // A refresh that never answers: withdrawn with "Time out." after 300000 ms of pane ticks.
    local("Refresh");
    refreshStarted("72");
    h_.pass(299, 1000);
    EXPECT_GT(USB_Timeout_refresh, 0);
    EXPECT_STREQ(pane_top()->title, "USB Refresh");
    h_.pass(3, 1000);
    EXPECT_EQ(USB_Timeout_refresh, 0);
    ASSERT_NE(pane_top(), nullptr);
    EXPECT_STREQ(pane_top()->title, "USB Refresh");
    EXPECT_EQ(paneText(), "Time out.");
    // A late answer finds no request.
    tally("File@Access@Status", "72,1,/dev/sdq1,1,1,1,/mnt/usb/late");
    EXPECT_STREQ(DiskFormat[1].device, "");
}

TEST_F(MaintenancePage, ReloadEndsWithOkAndLeavesNoAllowanceRunning)
{
    enter(0x73170000);
    local("Reload USB Driver");
    ASSERT_GT(PaneID_975, 0);
    EXPECT_EQ(paneText(), "Are you sure you want to reload\nUSB Driver?");
    const int pane = PaneID_975;
    Pane_Quit(pane);
    Net_TestReset();
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].rfind("put File@Access@USB Storage Reload#L", 0), 0u);
    EXPECT_EQ(USB_Timeout, MAINT_USB_WAIT_MS);
    const int label = atoi(lines()[0].c_str() + strlen("put File@Access@USB Storage Reload#L"));
    tally("File@Access@USB Storage Reload", ("L" + std::to_string(label) + ",81").c_str());
    h_.pass(100, 1000);
    tally("File@Access@Status", "81,OK");
    EXPECT_EQ(USB_Timeout, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // The refresh after it is timed by its own allowance alone.
    local("Refresh");
    h_.pass(250, 1000);
    EXPECT_EQ(USB_Timeout, 0);
    EXPECT_GT(USB_Timeout_refresh, 0);
    // Cancel withdraws it.
    SendMessage(LMSG_PANEQUIT, Pro_id, 1, 0, 0);
    EXPECT_EQ(USB_Timeout_refresh, 0);
    EXPECT_EQ(Pro_id, 0);
}

TEST_F(MaintenancePage, FormatUsesTheReportedDeviceAndRefusesWithoutACommand)
{
    enter(0x73170000);
    local("Refresh");
    refreshStarted("73");
    tally("File@Access@Status", "73,0,/dev/sdc1,1000,250,750,/mnt/usb/usb0");
    tally("File@Access@Status", "73,1,/dev/sda1,64,1,63,/mnt/usb/usb1");
    tally("File@Access@Status", "73,OK");
    h_.pass(2);
    SendMessage(LMSG_LISTSEL, 2, 1, 0, 0);
    struct Case {
        const char* command;
        int exitCode;
        const char* called;  // the stand-in's call, "" none
        const char* outcome;
    } cases[] = {
        {"", 0, "", "Failure.\n\nMake sure of the memory card."},
        {"/usr/bin/mkcard -t vfat", 0, "[/usr/bin/mkcard] [-t] [vfat] [/dev/sda1]", "Success!!"},
        {"/usr/bin/mkcard", 1, "[/usr/bin/mkcard] [/dev/sda1]", "Failure.\n\nMake sure of the memory card."},
    };
    for (const Case& c : cases) {
        qlx_strncpy(GL_FormatCommand, c.command, sizeof GL_FormatCommand);
        h_.root().answer("mkcard", c.exitCode);
        remove(h_.root().at("/platform-argv.log").c_str());
        local("Format");
        ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
        EXPECT_STREQ(Window_BoxText(), "This operation will cause all data to be\nerased in the memory card.\n\nContinue?");
        EngSetupTest_Answer(h_, "Yes");
        const std::vector<std::string> calls = toolsNamed("/usr/bin/mkcard");
        EXPECT_EQ(calls, c.called[0] ? std::vector<std::string>{c.called} : std::vector<std::string>{}) << c.command;
        ASSERT_EQ(GetWindow(), WIN_MBOX);
        EXPECT_STREQ(Window_BoxText(), c.outcome);
        Net_TestReset();
        EngSetupTest_Answer(h_, "OK");
        // Success's OK refreshes the list.
        const bool refreshed = !lines().empty() && lines()[0].rfind("put File@Access@USB Storage Refresh#", 0) == 0;
        EXPECT_EQ(refreshed, c.exitCode == 0 && c.called[0]) << c.command;
        EngSetupTest_CloseAll();
    }
}

TEST_F(MaintenancePage, HddFormatRunsBothScriptsAndTheSecondDecides)
{
    h_.root().write("/var/log/.tmpdiskerror", "");
    h_.root().write("/var/log/.datadiskerror", "");
    enter(0x73170000);
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    EXPECT_STREQ(LS_GetData(3, 1, 0), "--") << "the data disk is marked broken";
    struct Case {
        int first, second;
        const char* outcome;
    } cases[] = {
        {1, 0, "Success!!\n\nSystem will be restarted."},
        {0, 1, "Failure.\n\nHDD device is busy."},
    };
    for (const Case& c : cases) {
        h_.root().answer("quorrel", c.first);
        h_.root().answer("velbrin", c.second);
        remove(h_.root().at("/platform-argv.log").c_str());
        local("HDD Format");
        ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
        EngSetupTest_Answer(h_, "Yes");
        EXPECT_EQ(toolsNamed("/usr/sbin/quorrel").size(), 1u);
        EXPECT_EQ(toolsNamed("/usr/sbin/velbrin").size(), 1u);
        ASSERT_EQ(GetWindow(), WIN_MBOX);
        EXPECT_STREQ(Window_BoxText(), c.outcome);
        Net_TestReset();
        EngSetupTest_Answer(h_, "OK");
        const std::vector<std::string> reboot = toolsNamed("/sbin/reboot");
        if (c.second == 0) {
            // The reboot stand-in, never the machine's.
            EXPECT_EQ(reboot, std::vector<std::string>{"[/sbin/reboot] [-f]"});
            EXPECT_EQ(lines(), std::vector<std::string>{"put File@Download@ControlPanel@Reboot#true"});
        } else {
            EXPECT_TRUE(reboot.empty());
        }
        EngSetupTest_CloseAll();
    }
    // No marker: disabled.
    h_.root().remove("/var/log/.tmpdiskerror");
    h_.root().remove("/var/log/.datadiskerror");
    enter(0x73170000);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
}

TEST_F(MaintenancePage, TheSetupLockKeepsOnlyTheMountPointKnob)
{
    EngSetupTest_LockPage(0x73170000);
    enter(0x73170000);
    ASSERT_TRUE(EngSetup_Locked());
    for (int id : {17, 33, 34, 35, 36, 37, 49})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    EXPECT_EQ(BT_GetVisible(54), BTE_ENABLED);
    EXPECT_EQ(Knob[0].id, 5);
    EXPECT_LE(Knob[1].id, 0);
}

}  // namespace
