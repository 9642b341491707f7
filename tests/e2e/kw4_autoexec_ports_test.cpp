// The service test pages with real programs: an autoexec.txt of three switcher writes on the
// test medium replays through the daemon's raw verb; procsim receives their bytes in order, and
// the waits between them, on kw4's clock, lie in each line's range. Then the all-page walk,
// started from its page, goes twice round the page table and shows the daemon's memory count.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/globals.h"
#include "e2e/road_fixture.h"
#include "pages/diag/allpage.h"
#include "pages/diag/autoexec.h"
#include "pages/pagegroups.h"

using namespace road;

namespace {

constexpr PageId kStart = 0x32730000;  // a test page to come from
const char kMedium[] = "/mnt/usb/usb1";

// Three writes to the first switcher (host 1, write bit in the fifth byte), each a line of the
// file with its shortest and longest wait.
struct Line {
    const char* bytes;
    int lo, hi;
};
const Line kLines[3] = {
    {"01 03 04 7A E1 11 01", 100, 200},
    {"01 03 04 7A E1 12 02", 30, 60},
    {"01 03 04 7A E1 13 03", 0, 20},
};

class Kw4AutoExecRoad : public RoadTest {
protected:
    void SetUp() override
    {
        AutoExec_Reset();
        AllPage_Reset();
        openRoad({{kStart, {"Misc"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}, PageRows_DiagAutoExec[0],
                  PageRows_DiagAllPageMenu[0], PageRows_DiagScreenSaver[0]},
                 {});
        GL_USB_AutoScan = 0;
        snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", kMedium);
        std::string text = "# three writes\n";
        for (const Line& l : kLines)
            text += std::string(l.bytes) + "," + std::to_string(l.lo) + "," + std::to_string(l.hi) + "\n";
        h_.root().write(std::string(kMedium) + "/autoexec.txt", text);
        GL_CreatePage = kStart;
        ASSERT_TRUE(pump([] { return GL_NowPage == kStart; }));
    }
    void TearDown() override
    {
        h_.afterPass = nullptr;
        RoadTest::TearDown();
        AutoExec_Reset();
        AllPage_Reset();
    }
    static int rawsSent()
    {
        int n = 0;
        for (size_t at = 0; (at = sentText().find("raw ", at)) != std::string::npos; at += 4)
            ++n;
        return n;
    }
};

TEST_F(Kw4AutoExecRoad, ThreeWritesReplayInOrderWithWaitsInRange)
{
    GL_CreatePage = PAGE_AUTOEXEC;
    ASSERT_TRUE(pump([] { return GL_NowPage == PAGE_AUTOEXEC && Menu5555_Max == 3; }));
    control_.received();  // procsim's record starts here

    std::vector<uint32_t> at;  // kw4's clock as each raw line left, pass by pass
    h_.afterPass = [&] {
        while ((int)at.size() < rawsSent())
            at.push_back(Kw4_GetTicks());
    };
    tap(350, 480);  // Start
    ASSERT_TRUE(pump([&] { return at.size() >= 4; })) << at.size() << " sent";
    tap(448, 480);  // Stop
    h_.afterPass = nullptr;
    EXPECT_EQ(Menu5555_ExecLine, -1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sent(std::string("raw ") + kLines[i].bytes)) << i;
        const int gap = int(at[i + 1] - at[i]);
        // The wait counts down by whole passes of 10 ms, so one pass more at most.
        EXPECT_GE(gap, kLines[i].lo) << i;
        EXPECT_LE(gap, kLines[i].hi + 10) << i;
    }

    // procsim has the three writes' bytes, in the file's order.
    const std::string got = control_.receivedUntil(std::string("proc ") + kLines[2].bytes);
    std::vector<std::string> mine;
    std::istringstream in(got);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("proc 01 03 04 7A E1", 0) == 0)
            mine.push_back(l.substr(5));
    ASSERT_GE(mine.size(), 3u) << got;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mine[i], kLines[i].bytes) << i;
    EXPECT_EQ(Menu5555_ExecCounter, 2) << "entry 0 ran twice";

    // The walk: two loops, one mode, a step every pass; it ends back on its own page.
    GL_CreatePage = ALLPAGE_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == ALLPAGE_PAGE; }));
    GL_AllPageDisplaySelect = 1;
    GL_AllPageDisplayMsec = 1;
    GL_AllPageDisplayLoop = 2;
    std::vector<PageId> walked;
    bool shot = false;
    h_.afterPass = [&] {
        if (GL_AllPageDisplayMode && GL_CreatePage)
            walked.push_back(GL_CreatePage);
        if (GL_AllPageDisplayMode && GL_NowPage == ALLPAGE_PAGE && ST_ifd_used_memory > 0 && !shot) {
            if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
                gen::writePng(std::string(dir) + "/all_page_walk_road.png", 800, 600, shot::grab(0, 0, 800, 600));
            shot = true;
        }
    };
    tap(644, 480);  // Push START
    ASSERT_TRUE(pump([] { return GL_AllPageDisplayMode == 0 && GL_NowPage == ALLPAGE_PAGE; }));
    h_.afterPass = nullptr;
    const std::vector<PageId> loop = {kStart, PAGE_AUTOEXEC, ALLPAGE_PAGE, 0x58290001, 0x00110000};
    std::vector<PageId> twice = loop;
    twice.insert(twice.end(), loop.begin(), loop.end());
    EXPECT_EQ(walked, twice);
    // The daemon's memory count answers the walk's request; it may come after the walk's end.
    EXPECT_TRUE(pump([] { return ST_ifd_used_memory > 0; })) << "the daemon's memory count";
    EXPECT_EQ(Menu5555_ExecLine, -1) << "the walk's visit left Auto Execute stopped";
}

}  // namespace
