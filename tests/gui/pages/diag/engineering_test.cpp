// Page 9999, the engineering menu: its device rows, the version scan and its 15 s retry, the
// processor and initial-read tallies, and the maintenance buttons through the stand-ins.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "app/page.h"
#include "app/pagelookup.h"
#include "app/startup.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/pages/diag/diag_devices.h"
#include "services/fmdataport.h"
#include "pages/diag/engineering.h"
#include "support/buttons.h"
#include "services/filexfer.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "util/log.h"
#include "util/syspath.h"
#include "widgets/ls.h"

namespace {

using diagfix::closeAll;
using diagfix::queued;

// Fixture with one panel, two switchers and three effects units in the device tables. Only the
// panel, the first switcher and the first two units are also entered as mine; the second switcher
// and FXU3 wait for the test that turns on dual processors.
class EngMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h_.start();
        GL_InitProgress = 0;
        closeAll();
        h_.pass();
        using diagfix::setDevice;
        setDevice(DEV_Pnl[0], "PNL1", "PNL001D001", 512);
        setDevice(DEV_Swr[0], "SWR1", "SWR001D001", 1);
        setDevice(DEV_Swr[1], "SWR2", "SWR002D001", 1);
        setDevice(DEV_Fxu[0], "FXU1", "FXU001D001", 1);
        setDevice(DEV_Fxu[1], "FXU2", "FXU002D001", 1);
        setDevice(DEV_Fxu[2], "FXU3", "FXU003D001", 1);
        SYS_PnlMax = 1, SYS_SwrMax = 2, SYS_FxuMax = 3;
        DEV_MyPnl[0] = &DEV_Pnl[0];
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_MyFxu[0] = &DEV_Fxu[0];
        DEV_MyFxu[1] = &DEV_Fxu[1];
        SYS_MyPnlMax = 1, SYS_MySwrMax = 1, SYS_MyFxuMax = 2;
        SYS_MyPnl = 1;
        // The first index counts from 1 and 0 marks an empty place: panel 1 has switchers 1 and 2,
        // switcher 1 has units 1 and 2, switcher 2 has unit 3. That makes FXU3 the unit that
        // depends on the second switcher.
        SYS_PnlAssign[1][0] = 1, SYS_PnlAssign[1][1] = 2;
        SYS_SwrAssign[1][0] = 1, SYS_SwrAssign[1][1] = 2, SYS_SwrAssign[1][2] = 0, SYS_SwrAssign[1][3] = 0;
        SYS_SwrAssign[2][0] = 3, SYS_SwrAssign[2][1] = 0;
        // Kept before the next line changes SYS_DualProc; GL_ImportDataPath is overwritten later
        // by the log sampling test.
        kept_.keep(SYS_DualProc, GL_ImportDataPath);
        SYS_DualProc = 0;
        // Lines that earlier tests left queued on the link that never came up.
        Net_TestReset();
    }
    void TearDown() override
    {
        closeAll();
        // The menu is left before the kept values go back, so it is no longer the open page when
        // they change under it.
        CreatePage(0x00110000);
        kept_.restore();
        Net_TestReset();
        // The version fetches that no daemon answered: their access lamp would stay lit.
        File_Reset();
    }
    void enter()
    {
        CreatePage(ENG_PAGE);
        h_.pass(2);
        // A failed ASSERT returns from this helper only; the calling test carries on after
        // enter().
        ASSERT_EQ(GL_NowPage, ENG_PAGE);
    }
    // Sends the message of a pressed button without touching the screen. The path goes over as a
    // bare pointer, so it has to live until SendMessage returns. The box or pane it opens can be
    // checked straight after the call, with no pass between.
    static void select(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "true", 0, 0); }
    // Confirms the open yes/no box.
    void yes()
    {
        int x = 0, y = 0;
        // x and y come from the key that was found, so a missing "Yes" stops here before any touch
        // is sent; the caption tells which window was open instead.
        ASSERT_TRUE(FindWindowKey("Yes", &x, &y)) << Window_Caption();
        SendMessage(MSG_DOWN, x, y, 0, 0);
        SendMessage(MSG_UP, x, y, 0, 0);
        h_.pass(20);
    }
    static int row(const char* name)
    {
        // The result also serves as the row number in LS_GetData and version_result, because the
        // list shows the devices in the order of DeviceInfo. It is -1 for a name without a row,
        // which must not be used as an index.
        for (int i = 0; i < DeviceInfoMax; ++i)
            if (strcmp(DeviceInfo[i].name, name) == 0)
                return i;
        return -1;
    }

    // Members are destroyed in reverse order, so the harness declared first outlives both holders
    // of saved values.
    Kw4Harness h_;
    diagfix::SavedDevices saved_;
    pagefix::Kept kept_;
};

TEST_F(EngMenuTest, RowsFollowTheAssignmentAndEachScannedDeviceIsAsked)
{
    enter();
    // One panel, one switcher and its two units. SWR2 is assigned to the panel but gets no row
    // while SYS_DualProc is 0.
    ASSERT_EQ(DeviceInfoMax, 4);
    const char* names[] = {"PNL1", "SWR1", "FXU1", "FXU2"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(DeviceInfo[i].name, names[i]);
        EXPECT_STREQ(LS_GetData(1, 1, i), names[i]);
    }
    EXPECT_EQ(DeviceInfo[0].lan_state, -1);
    EXPECT_STREQ(DeviceInfo[0].port_text, " -- ");
    EXPECT_STREQ(DeviceInfo[1].lan_text, "Scanning");
    EXPECT_STREQ(DeviceInfo[1].port_text, "Scanning");
    EXPECT_STREQ(DeviceInfo[2].port_text, " -- ");
    EXPECT_EQ(row("FXU3"), -1) << "a unit of the second switcher stays out without dual processors";
    // Three requests for four rows: the panel in row 0 is not asked for its version.
    EXPECT_EQ(queued("VERSION.DAT").size(), 3u);
    EXPECT_EQ(queued("SWR001D001:VERSION.DAT,MYHOST:/var/tmp/version/SWR1").size(), 1u);
    EXPECT_EQ(queued("read Info@System Setup Data@FM Data Port Disable@SWR").size(), 2u);

    // Dual processors bring the second switcher and its unit.
    SYS_DualProc = 1;
    // The pointers and the counts below have to grow together, as the counts tell how many of the
    // pointers are in use.
    DEV_MySwr[1] = &DEV_Swr[1], DEV_MyFxu[2] = &DEV_Fxu[2];
    SYS_MySwrMax = 2, SYS_MyFxuMax = 3;
    enter();
    EXPECT_EQ(DeviceInfoMax, 6);
    // Switchers stand before units, so SWR2 takes row 2 and moves the units down; FXU3 ends in row
    // 5, the last of six.
    EXPECT_EQ(row("SWR2"), 2);
    EXPECT_EQ(row("FXU3"), 5);
    // The picture is written only when the environment names a directory; otherwise the test just
    // checks.
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/engineering_menu.png", 800, 600, shot::grab(0, 0, 800, 600));
}

TEST_F(EngMenuTest, VersionResultsSetTheDataLanAndAFailureIsAskedAgain)
{
    // An "OK" alone does not make the device connected: a regular file must also lie at the local
    // path. A file there does not help when the status is a failure.
    struct Case {
        const char* status;
        const char* file;  // what lies at the local version path: "file", "link" or null
        const char* shows;
    } cases[] = {
        {"OK", "file", "Connected"},
        {"OK", nullptr, "Not Connected"},
        {"OK", "link", "Not Connected"},  // a link is never taken for the file
        {"NG([Error] Timeout)", "file", "Not Connected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + (c.file ? c.file : "none"));
        // Entering again starts a new scan, which makes the row busy once more after the result of
        // the previous case cleared it.
        enter();
        const int r = row("SWR1");
        // Greater than 0 rules out both a missing row (-1) and row 0, which is the panel.
        ASSERT_GT(r, 0);
        EXPECT_EQ(DeviceInfo[r].busy, 1);
        const std::string local = PanelPath("/var/tmp/version/SWR1");
        h_.root().mkdir("/var/tmp/version");
        // The link points at a file that exists, so code that followed it would report
        // "Connected". The expected "Not Connected" shows that the link itself is looked at.
        h_.root().write("/var/tmp/elsewhere", "v");
        if (c.file && !strcmp(c.file, "file"))
            h_.root().write("/var/tmp/version/SWR1", "v");
        else if (c.file)
            ASSERT_EQ(symlink(PanelPath("/var/tmp/elsewhere").c_str(), local.c_str()), 0);
        EXPECT_EQ(version_result(0, r, c.status, nullptr), 0);
        EXPECT_STREQ(DeviceInfo[r].lan_text, c.shows);
        EXPECT_STREQ(LS_GetData(1, 3, r), c.shows);
        EXPECT_EQ(DeviceInfo[r].busy, 0);
        EXPECT_TRUE(h_.root().exists("/var/tmp/elsewhere")) << "the link's target stays";
        // Clears the path for the next case: the second needs nothing there, and symlink fails
        // when the name is already taken. The result is ignored because there may be nothing to
        // remove.
        unlink(local.c_str());
    }
    // The next scan, 15 s on, asks for the answered device again, not for those still busy.
    Net_TestReset();
    // 16 passes of 1000 ms make 16 s: past the retry at 15 s and well short of a second one, hence
    // exactly one new request. SWR1 was answered above and is asked again; FXU1 had no answer and
    // is still busy.
    h_.pass(16, 1000);
    EXPECT_EQ(queued("SWR001D001:VERSION.DAT").size(), 1u);
    EXPECT_EQ(queued("FXU001D001:VERSION.DAT").size(), 0u);
    // Results after the page was left are dropped.
    CreatePage(0x00110000);
    h_.pass();
    // Row 1 was valid while the menu was open, so the -1 comes from the page having been left.
    EXPECT_EQ(version_result(0, 1, "OK", nullptr), -1);
    EXPECT_EQ(fmdataport_result("File@Status@FM Data Port@SWR1", "0,1", 1), -1);
}

TEST_F(EngMenuTest, TalliesSetTheControlLanAndTheDataPort)
{
    enter();
    // The cases run on one open page and build on each other. For "NG->OK" the state after the
    // arrow counts. Lower case "ok" is not taken as OK, and processor 7 leaves SWR1 at the "Not
    // Connected" set by the second case. "PNL,bogus" likewise keeps the "Initializing" of the case
    // before it. In this setup number 1 is SWR1, 3 is FXU1 and 4 is FXU2.
    struct Case {
        const char* path;
        const char* value;
        const char* device;
        int column;
        const char* shows;
    } cases[] = {
        {"Info@Processor Status@1", "NG->OK", "SWR1", 2, "Connected"},
        {"Info@Processor Status@1", "OK->NG", "SWR1", 2, "Not Connected"},
        {"Info@Processor Status@3", "OK", "FXU1", 2, "Connected"},
        {"Info@Processor Status@3", "ok", "FXU1", 2, "Not Connected"},
        {"Info@Processor Status@0", "OK", "PNL1", 2, "Not Connected"},
        {"Info@Processor Status@7", "OK", "SWR1", 2, "Not Connected"},
        {"Info@Initial Read Status", "PNL,start", "PNL1", 2, "Initializing"},
        {"Info@Initial Read Status", "PNL,bogus", "PNL1", 2, "Initializing"},
        {"Info@Initial Read Status", "PNL,end", "PNL1", 2, "Connected"},
        {"Info@Initial Read Status", "4,process", "FXU2", 2, "Initializing"},
    };
    GL_ProcStatus[0] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + "#" + c.value);
        SendDummyTally(c.path, c.value);
        h_.pass();
        const int r = row(c.device);
        ASSERT_GE(r, 0);
        EXPECT_STREQ(LS_GetData(1, c.column, r), c.shows);
    }
    // The second number decides the text, while the status keeps it as it came: "0,9" shows "Not
    // Connected" like "0,2" but stores 9.
    struct Port {
        const char* value;
        const char* shows;
        int status;
    } ports[] = {{"0,0", "Not Supported", 0}, {"0,1", "Connected", 1}, {"0,2", "Not Connected", 2}, {"0,9", "Not Connected", 9}};
    for (const Port& p : ports) {
        SCOPED_TRACE(p.value);
        EXPECT_EQ(fmdataport_result("File@Status@FM Data Port@SWR1", p.value, 1), 0);
        EXPECT_STREQ(LS_GetData(1, 4, row("SWR1")), p.shows);
        EXPECT_EQ(GL_FMDataPortStatus[0], p.status);
    }
    EXPECT_EQ(fmdataport_result("File@Status@SWR1", "0,1", 1), -1) << "three path parts";
    EXPECT_EQ(fmdataport_result("File@Status@FM Data Port@SWR1", "1", 1), -1) << "one value";
}

TEST_F(EngMenuTest, LogExtensionTwiceReturnsToTheFirstFile)
{
    h_.root().mkdir("/var/log2");
    h_.root().mkdir("/mnt/data/log");
    // Copied into a string because the log file name changes during the test; the last line opens
    // this file again for the tests that follow.
    const std::string before = Log_GetFileName();
    // The button is a toggle, so it is tried from both directories: the first press must move to
    // another file and the second must come back to the starting one.
    for (const char* first : {"/var/log2/kw4.log", "/mnt/data/log/kw4.log"}) {
        SCOPED_TRACE(first);
        Log_Init(first, 1000000);
        enter();
        select("LOCAL@Zelk Engineering Menu@Log Extension");
        EXPECT_STRNE(Log_GetFileName(), first);
        select("LOCAL@Zelk Engineering Menu@Log Extension");
        EXPECT_STREQ(Log_GetFileName(), first);
    }
    Log_Init(before.c_str(), 1000000);
}

TEST_F(EngMenuTest, RestoreAndRecoveryReportEachExitOfTheirScripts)
{
    const char kRestoreFail[] = "Failure.\n\nCopying recovery data hasn't finished.";
    const char kRecoverFail[] = "Failure.\n\nRecovering system disk hasn't finished.";
    // Exit 2 has a message of its own for Restore Data only: there it opens a box about the
    // missing recovery binary, while for Data Recovery it is an ordinary failure. Exits 1 and 255
    // and a missing script all end in the same failure pane.
    struct Case {
        const char* button;
        const char* confirm;  // caption of the yes/no box
        const char* script;   // board path of the script
        int exit;             // -1: the script is missing
        const char* box;      // message box text, or null
        const char* pane;     // failure pane text, or null
    } cases[] = {
        {"Restore Data", "Restore Data on HDD", "/usr/sbin/brenthal", 0, "Success!!", nullptr},
        {"Restore Data", "Restore Data on HDD", "/usr/sbin/brenthal", 2,
         "Recovery binary on the USB storage device\n is not found.", nullptr},
        {"Restore Data", "Restore Data on HDD", "/usr/sbin/brenthal", 1, nullptr, kRestoreFail},
        {"Restore Data", "Restore Data on HDD", "/usr/sbin/brenthal", 255, nullptr, kRestoreFail},
        {"Restore Data", "Restore Data on HDD", "/usr/sbin/brenthal", -1, nullptr, kRestoreFail},
        {"Data Recovery", "Data Recovery by force", "/usr/local/lib/selfdiag/wuldemar/zanthiru", 0, "Success!!", nullptr},
        {"Data Recovery", "Data Recovery by force", "/usr/local/lib/selfdiag/wuldemar/zanthiru", 2, nullptr, kRecoverFail},
    };
    // The recovery marker is made by running touch, which has to be installed in the test root for
    // its call to be recorded.
    h_.root().installTool("/bin/touch");
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + std::to_string(c.exit));
        // Answers are filed under the bare tool name: "/usr/sbin/brenthal" gives "brenthal".
        const std::string tool = strrchr(c.script, '/') + 1;
        // An earlier case may have installed the script, and the case with exit -1 needs it gone.
        h_.root().remove(c.script);
        if (c.exit >= 0) {
            h_.root().installTool(c.script);
            h_.root().answer(tool, c.exit);
        }
        select((std::string("LOCAL@Zelk Engineering Menu@") + c.button).c_str());
        ASSERT_EQ(GetWindow(), (int)WIN_MBOXYESNO);
        EXPECT_STREQ(Window_Caption(), c.confirm);
        yes();
        if (c.box) {
            ASSERT_EQ(GetWindow(), (int)WIN_MBOX);
            EXPECT_STREQ(Window_BoxText(), c.box);
        } else {
            // A failure is told in a pane and not in a window, so no window may be left after the
            // yes.
            EXPECT_EQ(GetWindow(), 0);
            const int pane = Pane_GetActiveID();
            ASSERT_NE(pane, 0);
            int kind = 0, percent = 0;
            const char *title = nullptr, *text = nullptr;
            ASSERT_TRUE(Pane_Describe(pane, &kind, &title, &text, &percent));
            EXPECT_STREQ(title, c.button);
            EXPECT_STREQ(text, c.pane);
        }
        if (!strcmp(c.button, "Data Recovery")) {
            const std::vector<std::string> calls = h_.root().calls();
            bool marker = false;
            for (const std::string& l : calls)
                marker = marker || l.find("touch /var/tmp/.RECOVERYSTART") != std::string::npos;
            EXPECT_TRUE(marker) << "the recovery marker is made first";
        }
        // A box or pane left open would be taken for the result of the next case.
        closeAll();
    }
}

TEST_F(EngMenuTest, RebootAndLogSamplingGoThroughTheStandIns)
{
    h_.root().installTool("/sbin/reboot");
    h_.root().installTool("/usr/sbin/tirvask");
    enter();
    // The reboot waits for the operator's yes.
    select("LOCAL@Zelk Engineering Menu@Conf Reboot");
    const int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    // The 1 is the operator's yes, sent as the answer of this pane in place of a touch on its key.
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    std::vector<std::string> calls = h_.root().calls();
    // back() on an empty vector is undefined, so the test must stop here if nothing was run.
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().find("reboot -f"), std::string::npos) << calls.back();

    // The import path without its "/" is joined with one.
    for (const char* import : {"/mnt/usb/usb1", "/mnt/usb/usb1/"}) {
        SCOPED_TRACE(import);
        strcpy(GL_ImportDataPath, import);
        // Drops the upload line of the round before, so that the count of one below belongs to
        // this press.
        Net_TestReset();
        select("LOCAL@Zelk Engineering Menu@Log Sampling");
        calls = h_.root().calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_NE(calls.back().find("tirvask /mnt/usb/usb1/log/"), std::string::npos) << calls.back();
        EXPECT_EQ(queued("put File@Upload@ControlPanel#1007,00,/mnt/usb/usb1/log/KEYLOG.PKL").size(), 1u);
        EXPECT_EQ(GetWindow(), 0);
    }
    // From here the sampling tool exits with 3. Success opened no window above; a failure shows
    // the exit code in a box.
    h_.root().answer("tirvask", 3);
    select("LOCAL@Zelk Engineering Menu@Log Sampling");
    ASSERT_EQ(GetWindow(), (int)WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "Error occurred!! [code = 3]");
}

}  // namespace

namespace {

// The hidden engineering menu and the Online Manual and LAN Status tabs are reached by the
// page jump.
TEST_F(EngMenuTest, PageJumpReachesTheDiagAndEngineeringPages)
{
    // Page 7421 is typed as keys 23, 20, 18, 17 and then 32, and the four digits become the upper
    // half of the page id, 0x74210000.
    struct Case {
        std::vector<int> keys;  // digit keys are 16 + the digit, Enter 32
        PageId page;
    } cases[] = {
        {{16 + 9, 16 + 9, 16 + 9, 16 + 9, 32}, ENG_PAGE},
        {{16 + 7, 16 + 4, 16 + 2, 16 + 1, 32}, 0x74210000},
        {{16 + 7, 16 + 4, 16 + 3, 16 + 1, 32}, 0x74310000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The page has to be in the page table; checking this first tells a missing entry from a
        // jump that went wrong.
        ASSERT_NE(SearchPageTable(c.page), nullptr);
        CreatePage(0x00110000);
        h_.pass();
        ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
        h_.pass();
        for (int key : c.keys) {
            int x, y;
            Window_Origin(&x, &y);
            bool found = false;
            for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
                if (k->id == key) {
                    // Key corners are relative to the window, so the origin is added to the key's
                    // centre. The release is sent at 0, 0 and the key still counts.
                    SendMessage(MSG_DOWN, x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2, 0, 0);
                    SendMessage(MSG_UP, 0, 0, 0, 0);
                    h_.pass(20);
                    found = true;
                    // Leaves the key list at once: after Enter the window may be closed, and k
                    // must not be used any further.
                    break;
                }
            ASSERT_TRUE(found) << key;
        }
        h_.pass(2);
        EXPECT_EQ(GL_NowPage, c.page);
    }
}

}  // namespace
