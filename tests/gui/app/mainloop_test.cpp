// The pass: pacing, input translation, deferred page creation, the staged start-up.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/ini.h"
#include "app/mainloop.h"
#include "base/message.h"
#include "app/page.h"
#include "app/saver.h"
#include "app/startup.h"
#include "app/status.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "support/kw4harness.h"
#include "support/save_faults.h"
#include "widgets/pc.h"

namespace {
// Runs the main loop one pass at a time through a harness, with a fake clock and synthetic input
// events, and judges each pass mostly by the messages a page procedure receives. The page table
// puts that recording procedure on every page, and the record is a shared list that the fixture
// empties after start-up and some cases empty again. The table has to be set before the harness
// starts, because start-up already creates a page. The fixture also closes the progress pane, so
// the staged start-up test starts the harness a second time to get it back. The last tests use
// their own harness for the start screen and a program launched at start-up.
struct Msg {
    int type;
    long ax, bx, cx, dx;
};
std::vector<Msg> g_msgs;

// Messages of all types go into one list in order of arrival, which the wheel test relies on when
// it checks that the wheel message comes before the touch.
int pageProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    g_msgs.push_back({type, (long)ax, (long)bx, (long)cx, (long)dx});
    return 0;
}
ProcDef g_proc = {pageProc, nullptr};

// Each slot list ends with type 0 and the table with PAGE_END. The Router page is the one with an
// OBJ_LS slot, so wheel conversion can be tried on it. The table is not const because one test
// swaps the first page's procedure for a while.
PageRecord g_table[] = {
    {0x00110000, {"Top"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {0x32110000, {"Misc"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {0x1234AB56, {"Misc", "Shot"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {0x51110000, {"Router"}, {{OBJ_LS, nullptr, 0}, {OBJ_KP, nullptr, 0}, {OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};

std::vector<Msg> of(int type)
{
    std::vector<Msg> out;
    for (auto& m : g_msgs)
        if (m.type == type)
            out.push_back(m);
    return out;
}

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page_SetTable(g_table);
        h_.start();
        // Input left in the queue would otherwise be taken by the first pass of the test and show
        // up among its messages.
        Kw4Harness::flushEvents();
        // Most cases need no progress pane: it holds page changes and takes touches.
        GL_InitProgress = 0;
        // Closes whichever pane is active until the id comes back as 0, so several stacked panes
        // go too.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        // These are globals that outlive a test; a touch still held or a saver still running would
        // change how the next touch is treated.
        MBDown = 0;
        GL_ScreenSaver_Now = 0;
        g_msgs.clear();
    }
    void TearDown() override
    {
        // Table and wheel converters are global as well: a converter left registered would turn
        // wheel clicks into touches in later tests.
        Page_SetTable(nullptr);
        for (auto t : {OBJ_LS, OBJ_DW, OBJ_FM, OBJ_FM2, OBJ_KP})
            MainLoop_SetWheelConv(t, nullptr);
    }
    Kw4Harness h_;
};
}  // namespace

// A pass lasts at least 10 ms and reports at most 5000. With 3 ms gone it sleeps 7 and the tick
// says 10; with 25 gone it does not sleep and says 25; 7000 is cut to 5000. A clock that went back
// 50 ms counts as no time gone, so it sleeps the full 10.
TEST_F(MainLoopTest, PacingAndCap)
{
    struct Case {
        int64_t advance;  // clock move since the last pass (negative: backwards)
        long tick;        // elapsed handed to MSG_TICK
        uint64_t slept;
    } cases[] = {
        {0, 10, 10}, {3, 10, 7}, {9, 10, 1}, {10, 10, 0}, {25, 25, 0},
        {5000, 5000, 0}, {7000, 5000, 0}, {-50, 10, 10},
    };
    // Gives the loop a time of last pass, from which the first case's advance is measured.
    h_.pass(1);
    for (const auto& c : cases) {
        g_msgs.clear();
        // Added in 64 bits and then cut to 32, so that a negative advance moves the unsigned clock
        // back.
        FakeClock::now = (uint32_t)((int64_t)FakeClock::now + c.advance);
        // The slept time is a running total, so each case compares it with its value before the
        // pass.
        uint64_t before = FakeClock::delayed;
        h_.pass(1, 0);
        auto ticks = of(MSG_TICK);
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_EQ(ticks[0].ax, c.tick) << "advance " << c.advance;
        EXPECT_EQ(FakeClock::delayed - before, c.slept) << "advance " << c.advance;
    }
}

// The counter holds the milliseconds left until the next stamp. At 0 the first pass stamps and
// reloads it with 3600000, one hour; the next pass takes off its 5000 ms and leaves 3595000.
TEST_F(MainLoopTest, HardwareClockStampedFirstPassThenHourly)
{
    TCStampCount = 0;
    h_.pass(1, 10);
    EXPECT_EQ(TCStampCount, 3600000);
    h_.pass(1, 5000);
    EXPECT_EQ(TCStampCount, 3600000 - 5000);
}

// A second touch counts only when more than 130 ms have passed since the first, so 130 is dropped
// and 131 goes through. A clock that jumped back does not hold a touch back.
TEST_F(MainLoopTest, ChatteringFilter)
{
    struct Case {
        int64_t gap;  // ms between the two touch-downs
        size_t downs;
    } cases[] = {{50, 1}, {130, 1}, {131, 2}, {400, 2}, {-1000, 2}};
    for (const auto& c : cases) {
        g_msgs.clear();
        h_.pass(1, 1000);  // far from any earlier touch
        Kw4Harness::mouseDown(10, 10);
        h_.pass(1, 0);
        // Without this pass the second touch would belong to the same burst and be dropped for
        // that reason, whatever the gap.
        h_.pass(1, 0);  // no event: the burst ends
        // The eventless pass has already slept 10 ms, so that much is taken off. For a gap of 131
        // the clock moves on by 121 here and the touches are 131 ms apart.
        FakeClock::now = (uint32_t)((int64_t)FakeClock::now + c.gap - 10);
        Kw4Harness::mouseDown(12, 12);
        h_.pass(1, 0);
        EXPECT_EQ(of(MSG_DOWN).size(), c.downs) << "gap " << c.gap;
    }
}

// Needs its own settings text, so it cannot use the fixture and repeats the fixture's steps: table
// before start, then panes closed and messages cleared.
TEST(ChatteringSetting, ZeroTimeLetsEveryTouchThrough)
{
    // At zero no touch is too close to the one before (a negative time is refused by the
    // settings read, which keeps the default).
    Kw4Harness h("I/FAddress=127.0.0.2\nChatteringTime=0\n");
    Page_SetTable(g_table);
    h.start();
    ASSERT_EQ(GL_ChatteringTime, 0);
    GL_InitProgress = 0;
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    g_msgs.clear();
    for (int gap : {1000, 0, 1, 50}) {
        h.pass(1, (uint32_t)gap);
        Kw4Harness::mouseDown(10, 10);
        h.pass(1, 0);
        h.pass(1, 0);  // the burst ends
    }
    EXPECT_EQ(of(MSG_DOWN).size(), 4u);
    Page_SetTable(nullptr);
}

TEST_F(MainLoopTest, SecondTouchOfABurstIsIgnored)
{
    Kw4Harness::mouseDown(10, 10);
    Kw4Harness::mouseDown(10, 10);
    // Passes 500 ms apart are well beyond the 130 ms limit, so a touch handled in the later pass
    // could only be dropped by the burst rule.
    h_.pass(1, 500);
    h_.pass(1, 500);
    EXPECT_EQ(of(MSG_DOWN).size(), 1u);
    int count = MenuMacro_TouchCount;
    // The fixture does not zero this counter itself, so only a lower bound is checked.
    EXPECT_GE(count, 1);
}

TEST_F(MainLoopTest, TouchOnTheScreenSaverOnlyEndsIt)
{
    GL_ScreenSaver_Now = 1;
    Kw4Harness::mouseDown(10, 10);
    h_.pass(1, 500);
    EXPECT_TRUE(of(MSG_DOWN).empty());
    EXPECT_EQ(GL_ScreenSaver_Now, 0);
}

// The motion itself still reaches the page, but the touch queued behind it does not, although the
// saver is already off by then.
TEST_F(MainLoopTest, MotionThatEndsTheSaverBlocksTheBurstsTouches)
{
    GL_ScreenSaver_Now = 1;
    Kw4Harness::mouseMotion(5, 5);
    Kw4Harness::mouseDown(10, 10);
    h_.pass(1, 500);
    h_.pass(1, 500);
    EXPECT_TRUE(of(MSG_DOWN).empty());
    EXPECT_EQ(of(MSG_MOTION).size(), 1u);
}

// Twelve motions are queued, one with buttons held and eleven without. A pass hands on nine at
// most, so the last three wait for the next one. The button state 1 | 4 arrives split, the left
// bit in cx and the right bit in dx.
TEST_F(MainLoopTest, MotionArgumentsAndNineAPass)
{
    Kw4Harness::mouseMotion(7, 8, 1 | 4);
    for (int i = 0; i < 11; ++i)
        Kw4Harness::mouseMotion(i, i);
    h_.pass(1);
    auto m = of(MSG_MOTION);
    ASSERT_EQ(m.size(), 9u);
    EXPECT_EQ(m[0].ax, 7);
    EXPECT_EQ(m[0].bx, 8);
    EXPECT_EQ(m[0].cx, 1);
    EXPECT_EQ(m[0].dx, 4);
    h_.pass(1);
    // The record was not cleared in between, so this is 9 from the first pass plus 3 from the
    // second.
    EXPECT_EQ(of(MSG_MOTION).size(), 12u);
}

static int g_convCalls;
// Stands in for an object's wheel converter: it overwrites the pointer position with that of an
// arrow, y 100 for button 4 and 400 for the other, and the loop sends the touch there.
static int convMovesToArrow(int16_t* x, int16_t* y, int button)
{
    g_convCalls++;
    *x = 700;
    *y = button == 4 ? 100 : 400;
    return 1;
}

// Direction 1 swaps the two wheel buttons before anything else uses them: button 4 then gives
// MSG_WHEELDOWN, and the converter answers with y 400, the arrow for the other button.
TEST_F(MainLoopTest, WheelBecomesWheelMessageThenArrowTouch)
{
    struct Case {
        int direction;
        int button;
        int wheelType;
        long arrowY;
    } cases[] = {{0, 4, MSG_WHEELUP, 100}, {0, 5, MSG_WHEELDOWN, 400}, {1, 4, MSG_WHEELDOWN, 400}};
    CreatePage(0x51110000);
    MainLoop_SetWheelConv(OBJ_LS, convMovesToArrow);
    for (const auto& c : cases) {
        GL_MouseWheelDirection = c.direction;
        g_msgs.clear();
        Kw4Harness::mouseDown(50, 60, c.button);
        Kw4Harness::mouseUp(50, 60, c.button);
        h_.pass(2);
        ASSERT_EQ(g_msgs.size() >= 3, true);
        std::vector<Msg> input;
        // Each pass adds a tick of its own, so ticks are left out before the input messages are
        // counted.
        for (auto& m : g_msgs)
            if (m.type != MSG_TICK)
                input.push_back(m);
        ASSERT_EQ(input.size(), 3u);
        EXPECT_EQ(input[0].type, c.wheelType);
        EXPECT_EQ(input[0].ax, 50);
        EXPECT_EQ(input[1].type, MSG_DOWN);
        EXPECT_EQ(input[1].ax, 700);
        EXPECT_EQ(input[1].bx, c.arrowY);
        EXPECT_EQ(input[1].cx, 0);  // a touch made from a wheel click
        EXPECT_EQ(input[2].type, MSG_UP);
        EXPECT_EQ(input[2].ax, 50);  // released where the pointer is
    }
    GL_MouseWheelDirection = 0;
}

TEST_F(MainLoopTest, WheelOverAPageWithoutScrollingObjectsSendsOnlyTheWheelMessage)
{
    g_convCalls = 0;
    MainLoop_SetWheelConv(OBJ_LS, convMovesToArrow);  // the page holds no list
    Kw4Harness::mouseDown(50, 60, 5);
    h_.pass(1);
    EXPECT_EQ(of(MSG_WHEELDOWN).size(), 1u);
    EXPECT_TRUE(of(MSG_DOWN).empty());
    EXPECT_EQ(g_convCalls, 0);
}

// GL_CreatePage holds a single request and 0 means none, so a second request simply overwrites the
// first. An open pane or window leaves the request standing, and the first pass without either
// serves it.
TEST_F(MainLoopTest, PageRequestWaitsForPaneAndWindowAndLaterRequestWins)
{
    int pane = PaneMessage_Create("t", 0, "x");
    GL_CreatePage = 0x32110000;
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, 0x00110000u);
    GL_CreatePage = 0x1234AB56;  // replaces the waiting one
    Pane_Quit(pane);
    // Opened before the next pass runs, so there is no pass with neither pane nor window open in
    // which the request could be served.
    CreateWindow(WIN_MBOX, "w", 0, 0, 0, 0);
    h_.pass(2);
    EXPECT_EQ(GL_NowPage, 0x00110000u);
    CloseWindow();
    h_.pass(1);
    EXPECT_EQ(GL_NowPage, 0x1234AB56u);
    EXPECT_EQ(GL_CreatePage, 0u);
}

TEST_F(MainLoopTest, PageRequestedDuringDispatchIsCreatedAfterIt)
{
    // The page procedure asks for another page on a touch; the touch still finishes on the
    // page it started on.
    static bool asked;
    // Static, because a lambda used as a plain function pointer cannot capture a local variable.
    asked = false;
    static ProcDef proc = {[](int type, MsgArg, MsgArg, MsgArg, MsgArg) {
                               if (type == MSG_DOWN) {
                                   GL_CreatePage = 0x32110000;
                                   asked = GL_NowPage == 0x00110000;
                               }
                               return 0;
                           },
                           nullptr};
    g_table[0].slots[0].definition = &proc;
    // The page is built again so that the swapped procedure is the one in use.
    CreatePage(0x00110000);
    Kw4Harness::mouseDown(1, 1);
    h_.pass(1, 500);
    EXPECT_TRUE(asked);
    EXPECT_EQ(GL_NowPage, 0x32110000u);
    // The table is shared by the whole file, so the recording procedure is put back for later
    // tests.
    g_table[0].slots[0].definition = &g_proc;
}

// The pane shows passes * 100 / 5500 in whole numbers: 500 gives 9 and 3501 gives 63. The top menu
// stays on screen for all 5500 passes.
TEST_F(MainLoopTest, StagedStartup)
{
    h_.start();  // progress pane up, counter 0
    ASSERT_EQ(GL_InitProgress, 1);
    int pane = GL_InitProgress_PaneID;
    GL_InitialPage = 0x32110000;
    struct Stop {
        int passes;  // GL_MainCounter after them
        int percent;
    } stops[] = {{1, 0}, {500, 9}, {501, 9}, {3501, 63}, {5500, 100}};
    for (const auto& s : stops) {
        // Runs up to an absolute counter value, so each stop carries on from the one before.
        while (GL_MainCounter < s.passes)
            h_.pass();
        int percent = -1;
        ASSERT_TRUE(Pane_Describe(pane, nullptr, nullptr, nullptr, &percent)) << s.passes;
        EXPECT_EQ(percent, s.percent) << s.passes;
        EXPECT_EQ(GL_NowPage, 0x00110000u);
    }
    h_.pass();  // 5501: the pane closes, the initial page is asked for
    EXPECT_EQ(GL_InitProgress, 0);
    EXPECT_EQ(Pane_Exist(pane), 0);
    EXPECT_EQ(GL_CreatePage, 0x32110000u);
    // The pass that closes the pane only leaves the request; the page is created by the one after
    // it.
    h_.pass();
    EXPECT_EQ(GL_NowPage, 0x32110000u);
    GL_InitialPage = 0x110000;
}

// The pass reports the end by returning false, yet it still sends its tick.
TEST_F(MainLoopTest, QuitEventEndsTheLoopAfterThePass)
{
    Kw4Harness::quitEvent();
    EXPECT_FALSE(h_.pass(1));
    EXPECT_EQ(of(MSG_TICK).size(), 1u);
}

TEST_F(MainLoopTest, AScreenshotOnAFullMediumLeavesNoCutPicture)
{
    CreatePage(0x1234AB56);
    const std::string dir = h_.root().at("/mnt/usb/usb1");
    const std::set<std::string> before = FolderNames(dir);
    {
        // The fault lasts only for this block, so the next key press writes to a medium with room
        // again.
        DiskFullAfter full(4096);  // far less than the screen
        Kw4Harness::key(SDLK_F10);
        h_.pass(1);
    }
    EXPECT_EQ(before, FolderNames(dir));
    Kw4Harness::key(SDLK_F10);
    h_.pass(1);
    struct stat st;
    // The failed attempt used up no number: the next picture still gets 1.
    ASSERT_EQ(stat((dir + "/menuss_1234_56_1.bmp").c_str(), &st), 0);
    // At least one byte for each pixel of an 800 by 600 screen, so a cut file would not pass.
    EXPECT_GT(st.st_size, 800 * 600);
}

// The name takes the first four and last two digits of the page id, 0x1234AB56 giving 1234 and 56,
// and then the first free number from 1 to 9. With all nine taken nothing is written and no file
// is replaced.
TEST_F(MainLoopTest, F10ScreenshotNaming)
{
    CreatePage(0x1234AB56);
    std::string dir = h_.root().at("/mnt/usb/usb1");
    Kw4Harness::key(SDLK_F10);
    h_.pass(1);
    struct stat st;
    EXPECT_EQ(stat((dir + "/menuss_1234_56_1.bmp").c_str(), &st), 0);
    Kw4Harness::key(SDLK_F10);
    h_.pass(1);
    EXPECT_EQ(stat((dir + "/menuss_1234_56_2.bmp").c_str(), &st), 0);
    for (int n = 3; n <= 9; ++n)
        h_.root().write("/mnt/usb/usb1/menuss_1234_56_" + std::to_string(n) + ".bmp", "x");
    Kw4Harness::key(SDLK_F10);
    h_.pass(1);
    EXPECT_EQ(stat((dir + "/menuss_1234_56_10.bmp").c_str(), &st), -1);
    // The 9th was already there and stays as it was.
    EXPECT_EQ(stat((dir + "/menuss_1234_56_9.bmp").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 1);
    // The key itself reached the page first.
    EXPECT_EQ(of(MSG_KEY).size(), 3u);
}

TEST_F(MainLoopTest, F10WithoutTheMediumSavesNothing)
{
    h_.root().remove("/mnt/usb/usb1");
    rmdir(h_.root().at("/mnt/usb/usb1").c_str());
    Kw4Harness::key(SDLK_F10);
    EXPECT_TRUE(h_.pass(1));
}

// The compiler pads a one-digit day with a second space, and both spaces together become one dot.
// The time loses its seconds and the hour's leading zero, so 00:01:02 becomes 0:01.
TEST(BuildStamp, Reformat)
{
    struct Case {
        const char* in;
        const char* out;
    } dates[] = {{"Apr 24 2015", "Apr.24.2015"}, {"Apr  4 2015", "Apr.4.2015"}, {"Dec 31 1999", "Dec.31.1999"}},
      times[] = {{"09:05:00", "9:05"}, {"23:59:59", "23:59"}, {"00:01:02", "0:01"}};
    char buf[32];
    for (const auto& c : dates) {
        ReformatBuildDate(c.in, buf, sizeof buf);
        EXPECT_STREQ(buf, c.out);
    }
    for (const auto& c : times) {
        ReformatBuildTime(c.in, buf, sizeof buf);
        EXPECT_STREQ(buf, c.out);
    }
}

#include "draw/tdl.h"

TEST(StartScreen, ShowsInitializingNow)
{
    Kw4Harness h;
    h.start();
    ASSERT_NE(Screen, nullptr);
    // White text in font 8 at (20, 20) on black.
    int white = 0, other = 0;
    // SDL asks for the surface to be locked while its pixels are read directly.
    SDL_LockSurface(Screen);
    for (int y = 20; y < 50; ++y)
        for (int x = 20; x < 300; ++x) {
            Uint8 r, g, b;
            Uint32 px = 0;
            Uint8* p = (Uint8*)Screen->pixels + y * Screen->pitch + x * Screen->format->BytesPerPixel;
            // Copies only as many bytes as the screen format uses into a zeroed value, so the test
            // does not depend on one colour depth.
            memcpy(&px, p, Screen->format->BytesPerPixel);
            SDL_GetRGB(px, Screen->format, &r, &g, &b);
            if (r > 200 && g > 200 && b > 200)
                ++white;
            else if (r || g || b)
                ++other;
        }
    SDL_UnlockSurface(Screen);
    // A loose bound: it shows that text was drawn without fixing the exact shapes of the letters.
    EXPECT_GT(white, 100);
    if (const char* shot = getenv("KW4_TEST_SCREENSHOT"))
        SDL_SaveBMP(Screen, shot);
}

TEST(StartScreen, PlugInEditorProgramStartsOnceAfterStartup)
{
    Kw4Harness h;
    h.root().installTool("/usr/local/bin/Ombrel");
    h.start();
    h.finishStartup();
    // Further passes after start-up give a repeated launch the chance to show in the count below.
    h.pass(10);
    // It runs detached: give it a moment to record its call.
    std::vector<std::string> calls;
    // Waits up to 200 times 10 ms, about two seconds, and stops as soon as the call is recorded.
    for (int i = 0; i < 200; ++i) {
        calls = h.root().calls();
        bool found = false;
        for (auto& c : calls)
            found |= c == "Ombrel HNQ-9474A";
        if (found)
            break;
        usleep(10000);
    }
    int starts = 0;
    for (auto& c : calls)
        starts += c == "Ombrel HNQ-9474A";
    EXPECT_EQ(starts, 1);
}
