// The screen saver: the count and what holds it, start and end, the classic picture, the
// preview, the display patterns and the image slide shows, on the program's own screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "base/ini.h"
#include "app/mainloop.h"
#include "base/message.h"
#include "app/page.h"
#include "app/saver.h"
#include "app/startup.h"
#include "app/status.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/groupcalls/macro_hooks.h"
#include "support/kw4harness.h"
#include "support/log_capture.h"
#include "support/picture_bytes.h"
#include "support/screenshot.h"
#include "util/runner.h"
#include "widgets/pc.h"

namespace {

int g_creates, g_downs, g_ticks;
int pageProc(int type, MsgArg, MsgArg, MsgArg, MsgArg)
{
    g_downs += type == MSG_DOWN;
    g_ticks += type == MSG_TICK;
    return 0;
}
int pageCreate(int on)
{
    g_creates += on == 1;
    return 0;
}
ProcDef g_proc = {pageProc, pageCreate};

PageRecord g_table[] = {
    {0x00110000, {"Top"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {0x32110000, {"Misc"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {0x99000000, {"Error"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};

// Non-black pixels of a screen rectangle.
int lit(int x, int y, int w, int h)
{
    int n = 0;
    for (uint32_t p : shot::grab(x, y, w, h))
        n += p != 0;
    return n;
}

// The strongest channel of a pixel: 'r', 'g', 'b', or 0 for black.
char dominant(uint32_t p)
{
    const unsigned r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
    if (!r && !g && !b)
        return 0;
    return r >= g && r >= b ? 'r' : g >= b ? 'g' : 'b';
}

// A small image in the board folder of the saver's images.
void writeImage(TestRoot& root, const std::string& name, unsigned colour)
{
    root.mkdir("/mnt/data/SSrc");
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 48, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
    SDL_SaveBMP(s, root.at("/mnt/data/SSrc/" + name).c_str());
    SDL_FreeSurface(s);
}

class SaverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page_SetTable(g_table);
        h_.start();
        screen_.reset(new shot::BoardDepthScreen);
        GL_InitProgress = 0;
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        CreatePage(0x32110000);
        GL_ScreenSaverInterval = 1200;
        GL_ContinuousLoad = 0;
        GL_MenuMacro_Run = 0;
        kept_.keep(SYS_RefSwrType);
        SYS_RefSwrType = 256;
        EndScreenSaver();
        Saver_SeedRandom(7);
        g_creates = g_downs = g_ticks = 0;
    }
    void TearDown() override
    {
        EndScreenSaver();
        kept_.restore();
        Saver_Reset();
        GL_ScreenSaverInterval = 1200;
        screen_.reset();
        Page_SetTable(nullptr);
    }
    // Starts the saver at once.
    void startSaver()
    {
        ASSERT_EQ(0, ScreenSaver(1200001));
        ASSERT_EQ(1, IsSaver());
    }
    void frames(int n, int ms = 10)
    {
        for (int i = 0; i < n; ++i)
            ScreenSaver(ms);
    }

    Kw4Harness h_;
    std::unique_ptr<shot::BoardDepthScreen> screen_;
    pagefix::Kept kept_;
};

}  // namespace

TEST_F(SaverTest, CountsDownFromTheIntervalAndStarts)
{
    Saver_Reset();
    EXPECT_EQ(600000, Saver_Count());  // the program's start value
    EndScreenSaver();
    EXPECT_EQ(1200000, Saver_Count());
    EXPECT_EQ(0, ScreenSaver(1199990));
    EXPECT_EQ(0, IsSaver());
    EXPECT_EQ(10, Saver_Count());
    EXPECT_EQ(0, ScreenSaver(10));
    EXPECT_EQ(0, IsSaver());  // at 0, not below
    EXPECT_EQ(0, ScreenSaver(10));
    EXPECT_EQ(1, IsSaver());
    EXPECT_EQ(1, GL_ScreenSaver_Now);
    EXPECT_EQ(0, Saver_Count());
    EXPECT_EQ(0, SDL_ShowCursor(SDL_QUERY));
    // The page objects get no ticks while it shows.
    h_.pass(3);
    EXPECT_EQ(0, g_ticks);
    EXPECT_EQ(1, EndScreenSaver());
    EXPECT_EQ(0, GL_ScreenSaver_Now);
    EXPECT_EQ(1, SDL_ShowCursor(SDL_QUERY));
    EXPECT_EQ(1200000, Saver_Count());
    h_.pass(1);
    EXPECT_GT(g_ticks, 0);
}

TEST_F(SaverTest, SettingsAndStatesThatKeepItOff)
{
    struct Case {
        const char* name;
        int interval;
        PageId page;
        int continuous, macro;
        int result;
    } cases[] = {
        {"interval 0", 0, 0x32110000, 0, 0, 1},
        {"interval -5", -5, 0x32110000, 0, 0, 1},
        {"error information page", 1200, 0x99000000, 0, 0, 1},
        {"continuous load", 1200, 0x32110000, 60000, 0, 3},
        {"menu macro", 1200, 0x32110000, 0, 1, 1},
    };
    for (const auto& c : cases) {
        GL_ScreenSaverInterval = c.interval;
        GL_NowPage = c.page;
        GL_ContinuousLoad = c.continuous;
        GL_MenuMacro_Run = c.macro;
        EndScreenSaver();
        EXPECT_EQ(c.result, ScreenSaver(5000000)) << c.name;
        EXPECT_EQ(0, IsSaver()) << c.name;
    }
    GL_ContinuousLoad = 0;
    GL_MenuMacro_Run = 0;
    GL_NowPage = 0x32110000;
    // Input still re-arms the count with an interval of 0.
    GL_ScreenSaverInterval = 0;
    EXPECT_EQ(0, EndScreenSaver());
    EXPECT_EQ(0, Saver_Count());
}

TEST_F(SaverTest, AnOpenPaneOrWindowHoldsTheCount)
{
    ASSERT_EQ(0, ScreenSaver(200000));
    const int left = Saver_Count();
    ASSERT_EQ(1000000, left);
    CreateWindow(WIN_PROGBOX, "Wait", (MsgArg) "held", 0, 0, 0);
    ASSERT_NE(0, GetWindow());
    EXPECT_EQ(2, ScreenSaver(5000000));
    EXPECT_EQ(left, Saver_Count());
    CloseWindow();
    EXPECT_EQ(0, ScreenSaver(1000));
    EXPECT_EQ(left - 1000, Saver_Count());  // resumed from the same remaining time

    // Opening a pane ends the saver (and so re-arms the count); the count holds while it is up.
    const int pane = PaneMessage_Create("Note", 1, "held");
    ASSERT_NE(0, pane);
    EXPECT_EQ(1200000, Saver_Count());
    EXPECT_EQ(2, ScreenSaver(5000000));
    EXPECT_EQ(1200000, Saver_Count());
    Pane_Quit(pane);
    EXPECT_EQ(0, ScreenSaver(1000));
    EXPECT_EQ(1199000, Saver_Count());
}

TEST_F(SaverTest, ATouchOnlyEndsItAndTheTouchIsNotDelivered)
{
    GL_ScreenSaverInterval = 1;
    EndScreenSaver();
    h_.pass(110, 10);  // idle for a little over a second
    ASSERT_EQ(1, IsSaver());
    const int creates = g_creates;
    Kw4Harness::mouseDown(300, 300);
    h_.pass(1, 10);
    EXPECT_EQ(0, IsSaver());
    EXPECT_EQ(0, g_downs);
    EXPECT_EQ(creates + 1, g_creates);  // the page is drawn again
    EXPECT_EQ(990, Saver_Count());      // re-armed, then the pass's 10 ms
}

TEST_F(SaverTest, OtherReferenceSwitchersShowTheClassicPicture)
{
    SYS_RefSwrType = 1;
    std::vector<uint32_t> reference;
    for (int mode : {0, 3, 12, 17, 99}) {
        Saver_Reset();
        GL_ScreenSaverPTN_Mode = mode;
        EndScreenSaver();
        startSaver();
        frames(60);
        const std::vector<uint32_t> screen = shot::grab(0, 0, 800, 600);
        if (reference.empty())
            reference = screen;
        EXPECT_TRUE(screen == reference) << "pattern " << mode;
        EndScreenSaver();
    }
    // The system name pulses in grey at (260, 300) on black.
    EXPECT_GT(lit(260, 300, 281, 21), 0);
    EXPECT_EQ(0, lit(0, 330, 800, 270));
}

TEST_F(SaverTest, PreviewShowsThePatternWithoutChangingTheSwitcherType)
{
    SYS_RefSwrType = 1;
    GL_ScreenSaverPTN_Mode = 17;
    GL_SSver_PVW = 1;
    EXPECT_EQ(0, ScreenSaver(10));
    EXPECT_EQ(1, IsSaver());
    EXPECT_EQ(0, GL_SSver_PVW);
    EXPECT_EQ(1, SYS_RefSwrType);
    frames(80);
    EXPECT_GT(lit(0, 330, 800, 20), 0);  // the first display name under the system name
    EndScreenSaver();
    // The next run without a preview is the classic one again.
    startSaver();
    frames(80);
    EXPECT_EQ(0, lit(0, 330, 800, 20));
}

TEST_F(SaverTest, PatternNumbersOutsideTheTableShowPattern17)
{
    std::vector<uint32_t> screens[2];
    int k = 0;
    for (int mode : {17, 99}) {
        Saver_Reset();
        GL_ScreenSaverPTN_Mode = mode;
        EndScreenSaver();
        startSaver();
        frames(40);
        screens[k++] = shot::grab(0, 0, 800, 600);
        EndScreenSaver();
    }
    EXPECT_TRUE(screens[0] == screens[1]);
    EXPECT_GT(lit(0, 0, 800, 600), 0);
}

TEST_F(SaverTest, MovingLinesKeepTheirRowsAndCursors)
{
    // An empty display name still moves its cursor across its row: line 1 starts at x 20 in
    // row slot 1 (y 80) moving right, its flat cursor two pixels before it at y + 8. The
    // colour cycle starts at black and brightens by 1 a pass.
    GL_ScreenSaverPTN_Mode = 3;
    startSaver();
    frames(19);  // x 40
    EXPECT_EQ(2, lit(38, 88, 1, 2));
    EXPECT_EQ(2, lit(0, 80, 800, 20));
    frames(10);
    EXPECT_EQ(2, lit(48, 88, 1, 2));
    EXPECT_EQ(0, lit(38, 88, 1, 2));  // the old cursor is cleared
    EXPECT_EQ(2, lit(0, 80, 800, 20));

    // The first line shows its name moving right from x 400, no trail behind it.
    EXPECT_GT(lit(431, 40, 100, 20), 0);
    EXPECT_EQ(0, lit(300, 40, 127, 20));
    // The system name in the middle.
    EXPECT_GT(lit(240, 300, 200, 20), 0);
}

TEST_F(SaverTest, EveryPatternRunsWithLongNamesWithoutTheirEnd)
{
    for (auto& n : GL_Scr_disp_name)
        memset(n, 'W', sizeof n);
    for (int mode = 0; mode <= 17; ++mode) {
        GL_ScreenSaverPTN_Mode = mode;
        startSaver();
        frames(300);
        frames(3, 6000);
        EXPECT_EQ(1, IsSaver()) << mode;
        EndScreenSaver();
    }
}

TEST_F(SaverTest, BlinkPlacesFollowTheSeededRandomSource)
{
    GL_ScreenSaverPTN_Mode = 10;
    std::vector<uint32_t> screens[2];
    for (auto& s : screens) {
        Saver_Reset();
        GL_ScreenSaverPTN_Mode = 10;
        Saver_SeedRandom(99);
        EndScreenSaver();
        startSaver();
        frames(600);  // past a pulse's return to 0: a second place
        s = shot::grab(0, 0, 800, 600);
        EndScreenSaver();
    }
    EXPECT_TRUE(screens[0] == screens[1]);
    EXPECT_GT(lit(0, 0, 800, 600), 0);
    EXPECT_EQ(0, lit(0, 0, 60, 30));  // clear of the access lamps' corner
}

TEST_F(SaverTest, SlideShowFindsTheImagesInTurn)
{
    writeImage(h_.root(), "SSrc_3.bmp", 0x00FF00);
    writeImage(h_.root(), "SSrc_7.BMP", 0x0000FF);
    h_.root().write("/mnt/data/SSrc/SSrc_5.bmp", "not an image");
    h_.root().write("/mnt/data/SSrc/SSrc_6.jpg", "not an image either");
    GL_ScreenSaverPTN_Mode = 12;
    GL_ScreenSaverPath_Time = 1;
    startSaver();
    std::vector<int> shown = {Saver_ImageShown()};
    EXPECT_EQ('g', dominant(shot::at(Screen, 10, 10)));
    for (int i = 0; i < 2; ++i) {
        frames(1, 999);
        EXPECT_EQ(shown.back(), Saver_ImageShown());  // the image stays its time
        frames(1, 1);
        shown.push_back(Saver_ImageShown());
    }
    EXPECT_EQ((std::vector<int>{3, 7, 3}), shown);
    EXPECT_EQ('g', dominant(shot::at(Screen, 10, 10)));
    EXPECT_EQ(0, lit(64, 48, 736, 552));  // black around the small image
}

// A picture is read as the format its name gives: a GIF named .bmp or .jpg is no picture (the
// image library read it when left to guess, and its GIF reader never stops on one whose
// extension runs to the end). Each is refused in one line for all the passes over it.
TEST_F(SaverTest, APictureNotOfItsNamesFormatIsRefusedInOneLine)
{
    writeImage(h_.root(), "SSrc_3.bmp", 0x00FF00);
    h_.root().write("/mnt/data/SSrc/SSrc_4.bmp", picturebytes::gif());
    h_.root().write("/mnt/data/SSrc/SSrc_5.jpg", picturebytes::gif());
    h_.root().write("/mnt/data/SSrc/SSrc_6.bmp", picturebytes::spinningGif(192));
    GL_ScreenSaverPTN_Mode = 12;
    GL_ScreenSaverPath_Time = 1;
    LogCapture log;
    startSaver();
    std::vector<int> shown = {Saver_ImageShown()};
    for (int i = 0; i < 3; ++i) {
        frames(1, 1000);
        shown.push_back(Saver_ImageShown());
    }
    EXPECT_EQ((std::vector<int>{3, 3, 3, 3}), shown);
    const auto refused = log.lines("Screen saver: picture");
    ASSERT_EQ(3u, refused.size());
    EXPECT_NE(std::string::npos, refused[0].find("SSrc_4.bmp"));
    EXPECT_NE(std::string::npos, refused[1].find("SSrc_5.jpg"));
    EXPECT_NE(std::string::npos, refused[2].find("SSrc_6.bmp"));
}

TEST_F(SaverTest, WithoutImagesThePatternsBlinkInstead)
{
    for (int mode : {12, 13, 14, 15, 16}) {
        Saver_Reset();
        GL_ScreenSaverPTN_Mode = mode;
        Saver_SeedRandom(3);
        EndScreenSaver();
        startSaver();
        frames(200);
        EXPECT_EQ(-1, Saver_ImageShown()) << mode;
        EXPECT_GT(lit(0, 0, 800, 600), 0) << mode;
        EndScreenSaver();
    }
    // An image that appears later is found on the next pass.
    writeImage(h_.root(), "SSrc_0.bmp", 0xFF0000);
    GL_ScreenSaverPTN_Mode = 13;
    startSaver();
    frames(1);
    EXPECT_EQ(0, Saver_ImageShown());
}

TEST_F(SaverTest, TransitionsBringTheNextImage)
{
    writeImage(h_.root(), "SSrc_3.bmp", 0x00FF00);
    writeImage(h_.root(), "SSrc_7.bmp", 0x0000FF);
    GL_ScreenSaverPath_Time = 1;
    GL_ScreenSaverVariable_speed = 9;  // 50 a pass
    for (int mode : {13, 14, 15, 16}) {
        Saver_Reset();
        writeImage(h_.root(), "SSrc_3.bmp", 0x00FF00);
        GL_ScreenSaverPTN_Mode = mode;
        GL_ScreenSaverPath_Time = 1;
        GL_ScreenSaverVariable_speed = 9;
        EndScreenSaver();
        startSaver();
        EXPECT_EQ(3, Saver_ImageShown()) << mode;
        EXPECT_EQ('g', dominant(shot::at(Screen, 10, 10))) << mode;
        frames(1, 1000);  // the image's time is over
        frames(5);        // falling to 0 in six steps of 50
        EXPECT_EQ(mode >= 15 ? 'b' : 0, dominant(shot::at(Screen, 10, 10))) << mode;
        frames(12);
        EXPECT_EQ(mode == 14 ? 3 : 7, Saver_ImageShown()) << mode;  // 14 flickers through both
        EXPECT_EQ(mode == 14 ? 'g' : 'b', dominant(shot::at(Screen, 10, 10))) << mode;
        EndScreenSaver();
    }
}

TEST_F(SaverTest, FramesOfThePatterns)
{
    // With KW4_TEST_SCREENSHOT_DIR set, each frame is also written there as a picture.
    writeImage(h_.root(), "SSrc_1.bmp", 0xE48B1B);
    writeImage(h_.root(), "SSrc_2.bmp", 0x00DDD4);
    qlx_strncpy(GL_Scr_disp_name[1], "CAM 1", sizeof GL_Scr_disp_name[1]);
    qlx_strncpy(GL_Scr_disp_name[2], "VTR A", sizeof GL_Scr_disp_name[2]);
    struct Case {
        int mode, frames, ms;
    } cases[] = {{0, 120, 10}, {1, 150, 10}, {3, 150, 10}, {5, 150, 10}, {7, 150, 10}, {8, 150, 10},
                 {10, 150, 10}, {11, 300, 10}, {15, 3, 2500}, {17, 200, 10}};
    for (const auto& c : cases) {
        Saver_Reset();
        qlx_strncpy(GL_Scr_disp_name[1], "CAM 1", sizeof GL_Scr_disp_name[1]);
        qlx_strncpy(GL_Scr_disp_name[2], "VTR A", sizeof GL_Scr_disp_name[2]);
        GL_ScreenSaverPTN_Mode = c.mode;
        GL_ScreenSaverPath_Time = 2;
        GL_ScreenSaverVariable_speed = 1;
        EndScreenSaver();
        startSaver();
        frames(c.frames, c.ms);
        if (c.mode == 15)
            frames(12);  // halfway through the cross-dissolve
        EXPECT_GT(lit(0, 0, 800, 600), 0) << c.mode;
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/saver_" + std::to_string(c.mode) + ".png", 800, 600,
                          shot::grab(0, 0, 800, 600));
        EndScreenSaver();
    }
}
