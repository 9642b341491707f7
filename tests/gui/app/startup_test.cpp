// kw4 started pass by pass on a test board: the start-up progress pane, then the disk-error
// panes of the start-up checks, which show, take their touches and close; then the first
// page takes touches. Set KW4_TEST_SCREENSHOT to keep a BMP of the first error pane.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/mainloop.h"
#include "base/message.h"
#include "app/page.h"
#include "app/startup.h"
#include "app/status.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "support/kw4harness.h"
#include "util/log.h"
#include "widgets/pc.h"

namespace {

struct Msg {
    int type;
    long a, b;
    uint32_t page;  // the page shown when it arrived
};
std::vector<Msg> g_msgs;

int pageProc(int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    if (type != MSG_TICK && type != MSG_PANETICK)
        g_msgs.push_back({type, (long)a, (long)b, GL_NowPage});
    return 0;
}
ProcDef g_proc = {pageProc, nullptr};

constexpr uint32_t kInitial = 0x32110000;
PageRecord g_table[] = {
    {0x00110000, {"Top"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {kInitial, {"Misc"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0},
    {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
};

std::vector<Msg> of(int type)
{
    std::vector<Msg> out;
    for (const Msg& m : g_msgs)
        if (m.type == type)
            out.push_back(m);
    return out;
}

std::string topTitle()
{
    const char* title = nullptr;
    if (!Pane_Describe(Pane_GetActiveID(), nullptr, &title, nullptr, nullptr))
        return "";
    return title;
}

// The screen pixel is exactly the colour as the screen's format maps it.
bool pixelIs(int x, int y, unsigned colour)
{
    const Uint8* p = (const Uint8*)Screen->pixels + y * Screen->pitch + x * Screen->format->BytesPerPixel;
    Uint32 raw = 0;
    memcpy(&raw, p, Screen->format->BytesPerPixel);
    return raw == SDL_MapRGB(Screen->format, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF);
}

// A touch as the board gives it, then passes until the burst has ended and a press of a
// pane button has fired (150 ms).
void touchAt(Kw4Harness& h, int x, int y)
{
    Kw4Harness::mouseDown(x, y);
    Kw4Harness::mouseUp(x, y);
    h.pass(20, 10);
}

constexpr int kOkX = 200 + 153 + 45, kOkY = 140 + 247 + 20;  // middle of a box pane's key

class StartUpPanesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page_SetTable(g_table);
        GL_InitialPage = kInitial;
        g_msgs.clear();
        logLevel_ = Log_GetLevel();
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        GL_InitialPage = 0x110000;
        GL_InitProgress = 0;
        Page_SetTable(nullptr);
        // A start with a disk error lowers the log for the rest of the run.
        Log_SetLevel(logLevel_);
        GL_IsRamDisk = 0;
    }
    // Runs the start-up until its progress has ended.
    void startUp(Kw4Harness& h)
    {
        h.start();
        while (GL_InitProgress)
            h.pass();
    }
    int logLevel_ = 0;
};

}  // namespace

TEST_F(StartUpPanesTest, WithoutTheDiskMarkerTheMessagePaneShowsClosesAndThePageTakesTouches)
{
    Kw4Harness h;
    h.root().remove("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0");
    h.start();
    ASSERT_EQ(topTitle(), "Initialize");
    // The progress pane takes the touches meant for the top menu under it.
    h.pass(20);
    Kw4Harness::mouseDown(50, 50);
    Kw4Harness::mouseUp(50, 50);
    h.pass(20);
    EXPECT_TRUE(of(MSG_DOWN).empty());
    while (GL_InitProgress)
        h.pass();

    ASSERT_EQ(topTitle(), "Internal Error: Data HDD");
    const int pane = Pane_GetActiveID();
    int kind = -1;
    const char* text = nullptr;
    Pane_Describe(pane, &kind, nullptr, &text, nullptr);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(std::string(text).rfind("The user data partition of hard disk drive is\n", 0), 0u);
    h.pass();  // drawn by the next tick
    EXPECT_TRUE(pixelIs(205, 290, 0xCFCFCF));  // the box
    EXPECT_TRUE(pixelIs(232, 350, 0xB9B9B9));  // its text well
    EXPECT_TRUE(pixelIs(200, 140, 0xE8E8E8));  // its top left bevel
    if (const char* shot = getenv("KW4_TEST_SCREENSHOT"))
        SDL_SaveBMP(Screen, shot);

    // The page waits while the pane is up and sees none of the touches outside the key.
    h.pass(50);
    touchAt(h, 50, 50);
    touchAt(h, 205, 290);
    EXPECT_EQ(Pane_GetActiveID(), pane);
    EXPECT_EQ(GL_NowPage, 0x00110000u);
    EXPECT_TRUE(of(MSG_DOWN).empty());

    touchAt(h, kOkX, kOkY);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    ASSERT_EQ(of(LMSG_PANEQUIT).size(), 1u);
    EXPECT_EQ(of(LMSG_PANEQUIT)[0].a, pane);
    EXPECT_EQ(of(LMSG_PANEQUIT)[0].b, 1);
    EXPECT_FALSE(pixelIs(205, 290, 0xCFCFCF));  // the screen under it is back
    EXPECT_EQ(GL_NowPage, kInitial);             // created on the pass after the close

    touchAt(h, 60, 70);
    ASSERT_EQ(of(MSG_DOWN).size(), 1u);
    EXPECT_EQ(of(MSG_DOWN)[0].a, 60);
    EXPECT_EQ(of(MSG_DOWN)[0].b, 70);
    EXPECT_EQ(of(MSG_DOWN)[0].page, kInitial);
    EXPECT_EQ(of(MSG_UP).size(), 1u);
}

TEST_F(StartUpPanesTest, StackedErrorPanesCloseOneByOneThenThePageIsCreated)
{
    struct Case {
        std::vector<const char*> markers;
        bool diskMarker;
        int sfdisk;
        std::vector<std::string> topFirst;  // titles in the order they are closed
    } cases[] = {
        {{}, true, 0, {}},
        {{"/var/log/.tmpdiskerror", "/var/log/.RECOVERYNONE"}, false, 0,
         {"Internal Error: Recovery HDD", "Internal Error: Data HDD", "Internal Error: Temporary HDD"}},
        {{}, true, 1, {"Internal Error: HDD is incorrect"}},
    };
    for (const auto& c : cases) {
        g_msgs.clear();
        Kw4Harness h;
        for (const char* m : c.markers)
            h.root().write(m, "");
        if (!c.diskMarker)
            h.root().remove("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0");
        h.root().answer("sfdisk", c.sfdisk);
        startUp(h);
        h.pass();
        for (const std::string& title : c.topFirst) {
            EXPECT_EQ(topTitle(), title);
            EXPECT_EQ(GL_NowPage, 0x00110000u) << title;
            touchAt(h, kOkX, kOkY);
        }
        EXPECT_EQ(Pane_GetActiveID(), 0);
        EXPECT_EQ(of(LMSG_PANEQUIT).size(), c.topFirst.size());
        h.pass();
        EXPECT_EQ(GL_NowPage, kInitial);
        touchAt(h, 60, 70);
        EXPECT_EQ(of(MSG_DOWN).size(), 1u);
    }
}

TEST_F(StartUpPanesTest, CancelOfTheProgressPaneLetsThePagesThroughAndTheStagesGoOn)
{
    Kw4Harness h;
    h.start();
    h.pass(10);
    const int progress = GL_InitProgress_PaneID;
    touchAt(h, kOkX, kOkY);  // Cancel sits where the key of every box pane sits
    EXPECT_EQ(Pane_Exist(progress), 0);
    ASSERT_EQ(of(LMSG_PANEQUIT).size(), 1u);
    EXPECT_EQ(of(LMSG_PANEQUIT)[0].b, 1);
    EXPECT_EQ(GL_InitProgress, 1);
    GL_CreatePage = kInitial;
    h.pass();
    EXPECT_EQ(GL_NowPage, kInitial);
    while (GL_InitProgress)
        h.pass();
    EXPECT_EQ(Pane_GetActiveID(), 0);  // healthy board: no error pane
}

TEST_F(StartUpPanesTest, RestartingTheProgressReplacesTheOpenPane)
{
    Kw4Harness h;
    h.start();
    const int first = GL_InitProgress_PaneID;
    h.pass(100);
    InitialProgress(0);  // a set-up execution while the start-up progress is still up
    EXPECT_EQ(Pane_Exist(first), 0);
    EXPECT_EQ(Pane_GetActiveID(), GL_InitProgress_PaneID);
    EXPECT_EQ(GL_MainCounter, 0);
    EXPECT_TRUE(of(LMSG_PANEQUIT).empty());
    // Without Cancel only the staged start-up closes it.
    h.pass(5);
    touchAt(h, kOkX, kOkY);
    EXPECT_EQ(Pane_GetActiveID(), GL_InitProgress_PaneID);
    while (GL_InitProgress)
        h.pass();
    EXPECT_EQ(Pane_GetActiveID(), 0);
}
