// The manual viewer with real programs: kw4 linked to the daemon and procsim reaches the
// manual's page from the page-jump window, turns its pages by touch and leaves for the page it
// came from by another jump; a damaged manual leaves the grey screen and the program runs on.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "../../tools/gen/pdf_write.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "pages/groupcalls/pdfviewer.h"
#include "support/screenshot.h"
#include "pages/pagegroups.h"
#include "viewer/page.h"

using namespace road;

namespace {

constexpr PageId kStart = 0x32730000;  // a test page to jump from
constexpr PageId kDrawn = 0x41000000;  // FXU Status: a page with its frame, tabs and panes
const char kManual[] = "/mnt/data/doc/UsersGuide_E.pdf";

class Kw4ViewerRoad : public RoadTest {
protected:
    void SetUp() override
    {
        usersguide_pagenum = 1;
        std::ifstream in(std::string(PANEL_RESOURCE_DIR) + "/doc/UsersGuide_E.pdf", std::ios::binary);
        manual_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(manual_.empty());
        openRoad({{kStart, {"Misc"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0},
                  PageRows_PdfViewer[0], PageRows_FxuStatus[0]},
                 {});
        h_.root().mkdir("/mnt/data/doc");
        GL_CreatePage = kStart;
        ASSERT_TRUE(pump([] { return GL_NowPage == kStart; }));
        ASSERT_TRUE(pump([] { return sent("add TopMenu"); }));
        pumpFor(300);
    }
    void TearDown() override
    {
        CloseWindow();
        RoadTest::TearDown();
        usersguide_pagenum = 1;
        unsetenv("SPDF_PAGE");
    }
    // Types the page in the page-jump window, as the Page button or a panel jump opens it.
    void jump(const std::string& page)
    {
        ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
        h_.pass();
        for (char c : page)
            pressKey(c == '.' ? 26 : 16 + (c - '0'));
        pressKey(32);  // Enter
    }
    std::string manual_;
};

TEST_F(Kw4ViewerRoad, JumpToTheManualTurnPagesAndJumpBack)
{
    ASSERT_TRUE(gen::writeFile(h_.root().at(kManual), manual_));
    jump("9999.5555");
    ASSERT_TRUE(pump([] { return GL_NowPage == PAGE_PDFVIEWER; })) << "page " << std::hex << GL_NowPage;
    ASSERT_NE(SPDF_Dialog, nullptr);
    EXPECT_EQ(isOK, 0);
    EXPECT_EQ(SPDF_Dialog->page, 1);
    tap(156, 580);  // one page on
    tap(156, 580);
    EXPECT_EQ(SPDF_Dialog->page, 3);
    tap(568, 580);  // zoom in
    EXPECT_EQ(SPDF_Dialog->dpi, 90);
    pumpFor(200);  // the program and its links run on under the viewer
    EXPECT_EQ(GL_NowPage, PAGE_PDFVIEWER);
    jump("3273");
    ASSERT_TRUE(pump([] { return GL_NowPage == kStart; })) << "page " << std::hex << GL_NowPage;
    EXPECT_EQ(SPDF_Dialog, nullptr);
    EXPECT_EQ(usersguide_pagenum, 3);
    // Back again: the page left, at 100 %.
    jump("9999.5555");
    ASSERT_TRUE(pump([] { return GL_NowPage == PAGE_PDFVIEWER; }));
    EXPECT_EQ(SPDF_Dialog->page, 3);
    EXPECT_EQ(SPDF_Dialog->dpi, 72);
}

// Heap bytes in use (in the checked build, as its allocator counts them: the C library's
// figures stay at zero there).
#ifdef __SANITIZE_ADDRESS__
}  // namespace
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the checks' runtime
namespace {
size_t heapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
size_t heapInUse() { return mallinfo2().uordblks; }
#endif

// The viewer fills the screen and has no Page button: Escape leaves it for the page before,
// which is drawn again as it was, and the viewer's memory is given back each time.
TEST_F(Kw4ViewerRoad, EscapeGoesBackToThePageBeforeAndGivesTheMemoryBack)
{
    ASSERT_TRUE(gen::writeFile(h_.root().at(kManual), manual_));
    GL_CreatePage = kDrawn;
    ASSERT_TRUE(pump([] { return GL_NowPage == kDrawn; }));
    pumpFor(500);
    const std::vector<uint32_t> before = shot::grab(0, 0, 800, 600);
    // A first round lets the libraries make what they keep for the whole run (fonts, caches).
    jump("9999.5555");
    ASSERT_TRUE(pump([] { return GL_NowPage == PAGE_PDFVIEWER && SPDF_Dialog; }));
    Kw4Harness::key(SDLK_ESCAPE);
    ASSERT_TRUE(pump([] { return GL_NowPage == kDrawn; })) << "page " << std::hex << GL_NowPage;
    pumpFor(500);
    const size_t settled = heapInUse();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        jump("9999.5555");
        ASSERT_TRUE(pump([] { return GL_NowPage == PAGE_PDFVIEWER && SPDF_Dialog; }));
        tap(156, 580);  // one page on: the viewer renders another page
        pumpFor(100);
        const size_t open = heapInUse();
        EXPECT_GT(open, settled + 512 * 1024) << "the open viewer holds its page buffers";
        Kw4Harness::key(SDLK_ESCAPE);
        ASSERT_TRUE(pump([] { return GL_NowPage == kDrawn; })) << "page " << std::hex << GL_NowPage;
        EXPECT_EQ(SPDF_Dialog, nullptr);
        pumpFor(500);
        const long grown = (long)heapInUse() - (long)settled;
        EXPECT_LT(std::labs(grown), 64 * 1024) << "heap in use " << heapInUse() << ", settled at " << settled;
    }
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/viewer_escape_back.png", 800, 600, shot::grab(0, 0, 800, 600));
    const std::vector<uint32_t> after = shot::grab(0, 0, 800, 600);
    // The Prev button names the page left last, as after any page jump: here the page itself.
    auto outsidePrev = [](size_t i) {
        const int x = (int)(i % 800), y = (int)(i / 800);
        return !(x >= 712 && x <= 788 && y >= 570 && y <= 592);
    };
    size_t differ = 0;
    int x0 = 800, y0 = 600, x1 = -1, y1 = -1;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i] || !outsidePrev(i))
            continue;
        ++differ;
        const int x = (int)(i % 800), y = (int)(i / 800);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    EXPECT_EQ(differ, 0u) << "the page before is drawn as it was; differs within (" << x0 << "," << y0 << ")-("
                          << x1 << "," << y1 << ")";
    EXPECT_EQ(usersguide_pagenum, 4) << "each opening starts on the page left";
}

TEST_F(Kw4ViewerRoad, TruncatedManualGivesTheGreyScreenAndNoCrash)
{
    ASSERT_TRUE(gen::writeFile(h_.root().at(kManual), manual_.substr(0, manual_.size() / 3)));
    jump("9999.5555");
    ASSERT_TRUE(pump([] { return GL_NowPage == PAGE_PDFVIEWER; }));
    EXPECT_EQ(isOK, 1);
    for (int x : {20, 156, 246, 432, 568})
        tap(x, 580);
    pumpFor(200);
    EXPECT_EQ(wfix::screen(400, 300), wfix::rgb(0x808080));
    jump("3273");
    ASSERT_TRUE(pump([] { return GL_NowPage == kStart; }));
}

}  // namespace
