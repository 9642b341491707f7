// Disk and recovery checks of start-up, with the board's tools played by stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mainloop.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "support/kw4harness.h"

namespace {
// Titles of the open panes, lowest first. Ids grow over the whole run, so the search goes
// back from the top pane's id.
std::vector<std::string> openPaneTitles()
{
    std::vector<std::string> titles;
    int top = Pane_GetActiveID();
    for (int id = top > 200 ? top - 200 : 1; top && id <= top; ++id) {
        const char* title;
        if (Pane_Describe(id, nullptr, &title, nullptr, nullptr))
            titles.push_back(title);
    }
    return titles;
}

void closeAllPanes()
{
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
}
}  // namespace

TEST(DiskChecks, IsHddError)
{
    struct Case {
        const char* marker;  // created for the case
        bool diskAvailable;
        int sfdisk;
        int expect;
    } cases[] = {
        {nullptr, true, 0, 0},
        {"/var/log/.tmpdiskerror", true, 0, 1},
        {"/var/log/.datadiskerror", true, 0, 1},
        {nullptr, false, 0, 1},
        {nullptr, true, 1, 1},
    };
    for (const auto& c : cases) {
        TestRoot root;
        root.layOutBoard();
        if (c.marker)
            root.write(c.marker, "");
        if (!c.diskAvailable)
            root.remove("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0");
        root.answer("sfdisk", c.sfdisk);
        EXPECT_EQ(is_hdderror(), c.expect) << (c.marker ? c.marker : "-") << " " << c.sfdisk;
        // The checks stop at the first hit: sfdisk runs only when the files are fine.
        bool ranSfdisk = !root.calls().empty();
        EXPECT_EQ(ranSfdisk, !c.marker && c.diskAvailable);
    }
}

TEST(DiskChecks, CheckErrorPanes)
{
    struct Case {
        std::vector<const char*> markers;
        int sfdisk;
        int bootMode;
        std::vector<std::string> panes;
    } cases[] = {
        {{}, 0, 0, {}},
        {{"/var/log/.tmpdiskerror"}, 0, 0, {"Internal Error: Temporary HDD"}},
        {{"/var/log/.datadiskerror", "/var/log/.RECOVERYNONE"}, 0, 1,
         {"Internal Error: Data HDD", "Internal Error: Recovery HDD", "Recovery Complete"}},
        {{}, 1, 0, {"Internal Error: HDD is incorrect"}},
        {{"/var/log/.alldiskerror", "/var/log/.tmpdiskerror"}, 0, 0, {"Internal Error: HDD is incorrect"}},
    };
    Kw4Harness h;
    h.start();
    for (const auto& c : cases) {
        closeAllPanes();
        TestRoot root;
        root.layOutBoard();
        for (const char* m : c.markers)
            root.write(m, "");
        root.answer("sfdisk", c.sfdisk);
        GL_Krb045_BootMode = c.bootMode;
        check_error();
        EXPECT_EQ(openPaneTitles(), c.panes);
        bool recoveryNone = false;
        for (const char* m : c.markers)
            recoveryNone |= std::string(m) == "/var/log/.RECOVERYNONE";
        if (recoveryNone) {
            EXPECT_FALSE(root.exists("/var/log/.RECOVERYNONE"));
            EXPECT_EQ(root.calls().back(), "/bin/rm -f /var/log/.RECOVERYNONE");
        }
    }
    GL_Krb045_BootMode = 0;
    closeAllPanes();
}

TEST(RecoveryCheck, BootAndOsModesAndWatchdogReset)
{
    struct Case {
        const char* cmdline;
        const char* version;
        int bootMode, osMode;
        bool watchdog;
    } cases[] = {
        {"root=/dev/hda1", "Linux version 2.6.32", 0, 1, true},
        {"root=/dev/hda1 Recovery", "Linux version 2.6.32", 1, 1, false},
        {"root=/dev/hda1", "Linux version 2.4.17", 0, 0, false},
    };
    for (const auto& c : cases) {
        TestRoot root;
        root.layOutBoard();
        root.write("/proc/cmdline", std::string(c.cmdline) + "\n");
        root.write("/proc/version", std::string(c.version) + "\n");
        krb045_recovery_check();
        EXPECT_EQ(GL_Krb045_BootMode, c.bootMode) << c.cmdline;
        EXPECT_EQ(GL_Krb045_OsMode, c.osMode) << c.version;
        std::vector<std::string> expect = {"/bin/grep Recovery /proc/cmdline", "/bin/grep 2.4.17 /proc/version"};
        if (c.watchdog) {
            expect.push_back("/sbin/modprobe krb044_wexlt");
            expect.push_back("/usr/local/zelk/bin/wexolt -bootdone");
            expect.push_back("/sbin/rmmod krb044_wexlt");
        }
        EXPECT_EQ(root.calls(), expect);
    }
}

TEST(RecoveryCheck, WaitsForTheOutsideScriptWithoutTimeLimit)
{
    Kw4Harness h;
    h.start();
    TestRoot& root = h.root();
    root.write("/var/tmp/.RECOVERYNOW", "");
    // The outside recovery script: sees .RECOVERYSTART and answers after a long while.
    int polls = 0;
    std::vector<int> progress;
    FakeClock::onDelay = [&](uint32_t ms) {
        progress.push_back(ProgBox_GetProgress());
        if (ms == 1000 && ++polls == 500)
            root.write("/var/tmp/.RECOVERYDONE", "");
    };
    uint64_t before = FakeClock::delayed;
    krb045_recovery_check();
    FakeClock::onDelay = nullptr;

    EXPECT_EQ(GetWindow(), 0);  // closed at the end
    EXPECT_FALSE(root.exists("/var/tmp/.RECOVERYNOW"));
    EXPECT_TRUE(root.exists("/var/tmp/.RECOVERYSTART"));
    EXPECT_FALSE(root.exists("/var/tmp/.RECOVERYDONE"));
    EXPECT_EQ(polls, 500);
    EXPECT_EQ(FakeClock::delayed - before, 99u * 1111 + 500u * 1000 + 500);
    // Progress 1..99 while counting, 100 before the last half second.
    ASSERT_GE(progress.size(), 100u);
    EXPECT_EQ(progress[1], 1);
    EXPECT_EQ(progress[99], 99);
    EXPECT_EQ(progress.back(), 100);
}
