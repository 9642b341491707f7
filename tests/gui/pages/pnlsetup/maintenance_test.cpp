// Panel Maintenance and Touch Panel Calibration: brightness tallies and knobs, the screen saver
// and touch beep switches, the initial page text; the calibration touches, the file and the
// guarded restart through the platform stand-ins.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/page_fixture.h"
#include "gui/pages/pnlsetup/pnloperation_fixture.h"
#include "pages/pnlsetup/maintenance.h"
#include "services/filexfer.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

using Lines = std::vector<std::string>;
const std::string MAINTE = "Engineering Setup@Panel@Maintenance";
// The tools the calibration runs, played by the stand-ins.
const char* const kTools[] = {"/bin/mount", "/bin/umount", "/bin/cp", "/bin/sync", "/sbin/reboot", "/bin/mkdir", "/bin/rm"};

class PnlMaintenancePages : public PnlOperationTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_PnlMaintenance});
        // Handed over before the first assignment below, since the tests overwrite these globals
        // and must not leak their values into one another.
        keep(GL_ScreenSaverInterval, GL_TouchBuzz, GL_InitialPage, SYS_RefPnlType, GL_Krb045_OsMode,
             GL_Krb045_BootMode);
        SYS_RefPnlType = 2;
        // Without a usable file these points are also what a touch is measured against. The
        // expected file contents below rely on them: A at 50,50 and B at 750,550.
        AXdush = 50, AYdush = 50, BXdush = 750, BYdush = 550;
        for (const char* tool : kTools)
            h_.root().installTool(tool);
        h_.root().mkdir("/usr/local/etc");
    }
    void TearDown() override
    {
        // The inhibit test raises this flag; left set, it would block the calibration page in the
        // tests that follow.
        BkgdFileTransfer_Set(0, 0);
        PnlOperationTest::TearDown();
    }
    // A button as the operator touches it: the knob column first, then the page's message.
    void touchButton(int id)
    {
        // The ASSERT on this pointer leaves only the helper, not the calling test, so a wrong id
        // is reported here and the caller still runs on.
        ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr);
        const int x = (b->x1 + b->x2) / 2, y = (b->y1 + b->y2) / 2;
        // Clear of the chattering time on both sides.
        h_.pass(20, 10);
        Kw4Harness::mouseDown(x, y);
        h_.pass(20, 10);
        Kw4Harness::mouseUp(x, y);
        h_.pass(20, 10);
    }
    // The value is the new absolute reading, not a step: with the knob at 3, knob(4) puts 4.
    static void knob(int value) { SendMessage(LMSG_KNOBVAR, 1, value, 0, 0); }
    static double knobValue() { return Knob[0].value; }
    std::string file()
    {
        // A missing file is not reported; it simply reads as an empty string.
        std::ifstream in(h_.root().at(PnlCalibrationFile));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The calls of the stand-ins whose line begins with one of the programs.
    Lines calls()
    {
        Lines out, all = h_.root().calls();
        // Starts at the mark set by startCalibration, so older calls never count. No tool path is
        // a prefix of another, so a line is collected at most once, in call order.
        for (size_t k = firstCall_; k < all.size(); ++k) {
            const std::string& c = all[k];
            for (const char* p : kTools)
                if (c.rfind(p, 0) == 0)
                    out.push_back(c);
        }
        return out;
    }
    // Enters the calibration page and answers its start pane.
    void startCalibration(bool yes = true)
    {
        // Marked before the page is entered, so that whatever the page itself runs on entry is
        // counted.
        firstCall_ = h_.root().calls().size();
        enter(PNLCALIBRATION_PAGE);
        h_.pass(3);
        ASSERT_NE(Pane_GetActiveID(), 0);
        EXPECT_EQ(EngSetupTest_PaneText(), "To Perform calibration,\nplease touch the center of each plus sign.");
        // The id is fetched before the pane is closed, because the quit message must still name
        // it. That message carries the answer: 1 for yes, 2 for no.
        const int pane = Pane_GetActiveID();
        Pane_Quit(pane);
        SendMessage(LMSG_PANEQUIT, pane, yes ? 1 : 2, 0, 0);
        h_.pass(2);
    }

    size_t firstCall_ = 0;  // the calls before the calibration: the start-up's
};

// ---------------------------------------------------------------- Panel Maintenance

TEST_F(PnlMaintenancePages, BrightnessTalliesOutsideOneToFiveAreDropped)
{
    enter(PNLMAINTE_PAGE);
    EXPECT_EQ(lines("add " + MAINTE).size(), 3u);
    tally(MAINTE + "@LCD Brightness", "3");
    // 0 and 6 are the nearest values outside the range. Each bad tally comes after a good 3, so an
    // accepted one such as 6 would show up as a changed brightness.
    for (const char* bad : {"0", "6", "x", "", "3x", "-1"})
        tally(MAINTE + "@LCD Brightness", bad);
    tally(MAINTE + "@LED Brightness", "5");
    tally(MAINTE + "@LED Brightness", "6");
    EXPECT_EQ(Mainte_LCDBright, 3);
    EXPECT_EQ(Mainte_LEDBright, 5);
    // The brightness button shows the last good value on the knob; turning it puts the kind.
    touchButton(35);
    EXPECT_EQ(BT_GetKnobAssign(), 35);
    EXPECT_EQ(knobValue(), 3);
    // The recorded lines are cleared before the knob turns, since the comparison below is with the
    // complete list of puts.
    Net_TestReset();
    knob(4);
    EXPECT_EQ(lines("put "), Lines{"put " + MAINTE + "@LCD Brightness#4"});
    touchButton(37);
    Net_TestReset();
    knob(2);
    EXPECT_EQ(lines("put "), Lines{"put " + MAINTE + "@Switch Brightness#2"});
    // Leaving stops the brightness and keeps following the mouse settings.
    enter(0x00110000);
    EXPECT_EQ(lines("remove " + MAINTE).size(), 3u);
    EXPECT_EQ(lines("add Info@Operation Setup Data@Mouse").size(), 2u);
}

TEST_F(PnlMaintenancePages, ScreenSaverSwitchesBetweenOffAndTwentyMinutes)
{
    // The interval is held in seconds while the knob shows minutes: 600 / 60 gives the 10 expected
    // below.
    GL_ScreenSaverInterval = 600;
    enter(PNLMAINTE_PAGE);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    // The first touch of the lit button only takes the knob column: the knob shows minutes.
    Net_TestReset();
    touchButton(33);
    EXPECT_EQ(GL_ScreenSaverInterval, 600);
    EXPECT_EQ(knobValue(), 10);
    EXPECT_TRUE(lines("put ").empty());
    // Each row is one more touch, starting from the lit button. Switching on again gives 1200
    // seconds, the fixed 20 minutes, and not the 600 that was set before switching off.
    const struct {
        int interval;
        int knob;
    } steps[] = {{0, 0}, {1200, 20}, {0, 0}};
    for (const auto& s : steps) {
        Net_TestReset();
        touchButton(33);
        EXPECT_EQ(GL_ScreenSaverInterval, s.interval);
        EXPECT_EQ(lines("put "), Lines{"put Info@Operation Setup Data@Screen Saver#" + std::to_string(s.interval)});
        EXPECT_EQ(knobValue(), s.knob);
        EXPECT_EQ(BT_GetOnOff(33), s.interval ? 1 : 0);
    }
    touchButton(33);  // on again, 20 minutes
    Net_TestReset();
    // 5 minutes on the knob become 5 * 60 = 300 seconds in both the global and the put line.
    knob(5);
    EXPECT_EQ(GL_ScreenSaverInterval, 300);
    EXPECT_EQ(lines("put "), Lines{"put Info@Operation Setup Data@Screen Saver#300"});
}

TEST_F(PnlMaintenancePages, TouchBeepAndInitialPage)
{
    GL_TouchBuzz = 0;
    // The upper 16 bits are shown as four hex digits with leading zeros kept, so 0x0011 gives
    // "0011". The lower half follows a dot in hex as well, 0x0010 giving ".10" and not ".16", and
    // is dropped when zero.
    const struct {
        PageId page;
        const char* shown;
    } cases[] = {
        {0x73270001, "7327.1"}, {0x73260010, "7326.10"}, {0x11000000, "1100"}, {0x00110000, "0011"},
    };
    for (const auto& c : cases) {
        GL_InitialPage = c.page;
        enter(PNLMAINTE_PAGE);
        EXPECT_STREQ(LS_GetData(1, 0, 0), "Initial Menu");
        EXPECT_STREQ(LS_GetData(1, 1, 0), c.shown) << std::hex << c.page;
    }
    EXPECT_EQ(BT_GetOnOff(50), 0);
    Net_TestReset();
    // Unlike the lit screen saver button, this one switches on the very first touch.
    touchButton(50);
    EXPECT_EQ(GL_TouchBuzz, 1);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    EXPECT_EQ(lines("put "), Lines{"put Info@Operation Setup Data@Touch Buzz#1"});
    touchButton(52);
    EXPECT_EQ(GetWindow(), WIN_PAGEINI);
    CloseWindow();
    h_.pass(2);
    shoot("pnl_maintenance.png");
}

TEST_F(PnlMaintenancePages, ModelOnePanelHasNoMouseButtonsAndTheLockGreys)
{
    SYS_RefPnlType = 1;
    enter(PNLMAINTE_PAGE);
    for (int id : {53, 54, 21, 22})
        EXPECT_EQ(BT_GetVisible(id), BTE_CUTOFF) << id;
    // Back to model 2 before locking: on model 1 the mouse buttons are cut off, which would hide
    // whether the lock greys them.
    SYS_RefPnlType = 2;
    EngSetupTest_LockPage(PNLMAINTE_PAGE);
    enter(PNLMAINTE_PAGE);
    for (int id : {33, 35, 36, 37, 50, 52, 53, 54, 21, 22})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
}

// ---------------------------------------------------------------- Touch Panel Calibration

// The plus sign's grey 0x828264 as the board's 16-bit screen holds it.
bool markGrey(uint32_t px)
{
    // Fewer bits per channel round the colour down: 0x82 (130) comes back as 128 and 0x64 (100) as
    // 96, both within the tolerance of 8. The casts to int keep a darker pixel from wrapping
    // around in the subtraction.
    for (int shift : {16, 8, 0})
        if (std::abs((int)((px >> shift) & 0xFF) - (int)((0x828264u >> shift) & 0xFF)) > 8)
            return false;
    return true;
}

TEST_F(PnlMaintenancePages, CalibrationWritesTheMeasuredPointsAndRestartsAfterTheSync)
{
    GL_Krb045_OsMode = 0;
    h_.root().remove(PnlCalibrationFile);
    shot::BoardDepthScreen deep;
    startCalibration();
    shoot("pnl_calibration_a.png");
    // This pixel lies 30 above A's centre at 50,50, on the upright arm of the plus sign. The check
    // at 750,520 does the same for B.
    EXPECT_TRUE(markGrey(shot::at(Screen, 50, 20)));
    touch(60, 45);
    touch(70, 50);  // inside A's area again: nothing
    EXPECT_EQ(AX, 60);
    EXPECT_EQ(AY, 45);
    // -999 marks a point not yet taken, so a touch that misses must leave it in BX.
    touch(400, 300);  // outside both areas
    EXPECT_EQ(BX, -999);
    EXPECT_TRUE(markGrey(shot::at(Screen, 750, 520)));
    EXPECT_EQ(shot::at(Screen, 50, 20), 0u);  // A taken: erased
    shoot("pnl_calibration_b.png");
    touch(740, 560);
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    h_.pass(2);
    shoot("pnl_calibration_restart.png");
    EngSetupTest_Answer(h_, "Yes");
    EXPECT_EQ(file(), "A  : 50 50\nB  : 750 550\nA' : 60 45\nB' : 740 560\n");
    const Lines c = calls();
    ASSERT_GE(c.size(), 4u);
    // The partition is writable only around the write and is read-only again before the restart.
    // The sync must come directly before the reboot, because -f skips the orderly shutdown.
    EXPECT_EQ(c.front(), "/bin/mount -o rw,remount /dev/hda3");
    EXPECT_EQ(c[1], "/bin/mount -o ro,remount /dev/hda3");
    EXPECT_EQ(c.back(), "/sbin/reboot -f");
    EXPECT_EQ(c[c.size() - 2], "/bin/sync");

    // Again with that file, touching the targets exactly writes the same points.
    h_.pass(3);
    // The earlier result is now the reference: a touch exactly on A's target, 50,50, means no
    // further error, so A' stays 60,45 instead of falling back to 50,50.
    startCalibration();
    touch(50, 50);
    touch(750, 550);
    EngSetupTest_Answer(h_, "Yes");
    EXPECT_EQ(file(), "A  : 50 50\nB  : 750 550\nA' : 60 45\nB' : 740 560\n");
}

TEST_F(PnlMaintenancePages, CalibrationNoLeavesTheFileAndReturns)
{
    h_.root().write(PnlCalibrationFile, "A  : 50 50\nB  : 750 550\nA' : 51 52\nB' : 753 554\n");
    startCalibration();
    // Both touches are 40 off their targets on each axis and still count; otherwise the question
    // answered below would not appear.
    touch(10, 10);
    touch(790, 590);
    EngSetupTest_Answer(h_, "No");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)PNLMAINTE_PAGE);
    EXPECT_EQ(file(), "A  : 50 50\nB  : 750 550\nA' : 51 52\nB' : 753 554\n");
    // Not even a remount may happen when the answer is No.
    EXPECT_TRUE(calls().empty());
    // The start pane's No returns at once.
    startCalibration(false);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)PNLMAINTE_PAGE);
}

TEST_F(PnlMaintenancePages, CalibrationFileThatCannotBeReadKeepsTheLastPoints)
{
    // The three-line case has a valid A' of 1,2 but no B'. AXdush must still be 50 afterwards, so
    // points are taken over only when the whole file reads well.
    const struct {
        const char* name;
        std::string content;
        bool folder;
    } cases[] = {
        {"empty", "", false},
        {"garbage", "A' : x y\n\x01\x02", false},
        {"three lines", "A  : 50 50\nB  : 750 550\nA' : 1 2\n", false},
        {"a folder", "", true},
    };
    for (const auto& c : cases) {
        // Reset for each case, so that points changed by one case cannot disturb the next.
        AXdush = 50, AYdush = 50, BXdush = 750, BYdush = 550;
        h_.root().remove(PnlCalibrationFile);
        rmdir(h_.root().at(PnlCalibrationFile).c_str());
        if (c.folder)
            h_.root().mkdir(PnlCalibrationFile);
        else
            h_.root().write(PnlCalibrationFile, c.content);
        EXPECT_EQ(PnlCalibration_Read(), 0) << c.name;
        EXPECT_EQ(AXdush, 50) << c.name;
        EXPECT_EQ(BYdush, 550) << c.name;
    }
    rmdir(h_.root().at(PnlCalibrationFile).c_str());
}

TEST_F(PnlMaintenancePages, CalibrationFileThatCannotBeWrittenShowsAnErrorAndDoesNotRestart)
{
    GL_Krb045_OsMode = 1;
    GL_Krb045_BootMode = 0;
    h_.root().remove(PnlCalibrationFile);
    // A folder at the file's path makes opening it for writing fail whatever rights the test runs
    // with.
    h_.root().mkdir(PnlCalibrationFile);
    startCalibration();
    touch(60, 45);
    touch(740, 560);
    EngSetupTest_Answer(h_, "Yes");
    h_.pass(2);
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_Caption(), "Touch Panel Calibration");
    const Lines c = calls();
    for (const std::string& l : c) {
        EXPECT_NE(l, "/sbin/reboot -f");
        EXPECT_EQ(l.rfind("/bin/cp", 0), std::string::npos) << l;
    }
    // The file systems are put back all the same.
    ASSERT_FALSE(c.empty());
    // In this mode the root file system is the one remounted, where the mode 0 test sees
    // /dev/hda3. It must end read-only even though the write failed.
    EXPECT_EQ(c.back(), "/bin/mount -o ro,remount /");
    CloseWindow();
    rmdir(h_.root().at(PnlCalibrationFile).c_str());
}

// The locked page opens no start pane, so startCalibration cannot be used here. The touch leads
// back to the maintenance page without being recorded as point A.
TEST_F(PnlMaintenancePages, CalibrationUnderTheSetupLockReturnsOnTheFirstTouch)
{
    EngSetupTest_LockPage(PNLCALIBRATION_PAGE);
    enter(PNLCALIBRATION_PAGE);
    h_.pass(3);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    touch(60, 45);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)PNLMAINTE_PAGE);
    EXPECT_EQ(AX, -999);
}

}  // namespace

namespace {

TEST_F(PnlMaintenancePages, CalibrationDuringAFileTransferIsInhibited)
{
    // Set before entering, because the page shows the message in place of its start pane. Closing
    // that message returns to the maintenance page, with no point taken.
    BkgdFileTransfer_Set(0, 1);
    enter(PNLCALIBRATION_PAGE);
    h_.pass(3);
    EXPECT_EQ(EngSetupTest_PaneText(), "Operation in this button is inhibited\nduring file transfer.");
    EXPECT_EQ(FirstTick, -1);
    touch(60, 45);  // the touches wait behind the message
    EXPECT_EQ(AX, -999);
    const int pane = Pane_GetActiveID();
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)PNLMAINTE_PAGE);
}

}  // namespace
