// The viewer's dialog: opening at a remembered page, the page buttons with the pending offset
// and its auto-repeat, zoom steps, scroll arrows and drags, the thumbs, and documents that do
// not open.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "gui/viewer/viewer_fixture.h"

using namespace vfix;

namespace {

const char kManual[] = "/mnt/data/doc/UsersGuide_E.pdf";

// Button centres of the row (y 570 and the image height below).
enum { X_FIRST = 20, X_BACK10 = 66, X_BACK1 = 110, X_FWD1 = 156, X_FWD10 = 200, X_LAST = 246,
       X_DOWN = 292, X_UP = 432, X_GO = 478, X_ZOOMOUT = 522, X_ZOOMIN = 568, Y_ROW = 580 };

class DialogTest : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        root_->mkdir("/mnt/data/doc");
        installManual(manualPath());
        unsetenv("SPDF_PAGE");
    }
    void TearDown() override
    {
        unsetenv("SPDF_PAGE");
        ViewerTest::TearDown();
    }
    void installManual(const std::string& from)
    {
        std::ifstream in(from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty()) << from;
        ASSERT_TRUE(gen::writeFile(root_->at(kManual), bytes));
    }
    // A generated manual of n pages as the manual.
    void manualOf(int pages)
    {
        const std::string path = root_->path() + "/m" + std::to_string(pages) + ".pdf";
        ASSERT_EQ(system((std::string(PANEL_BIN_DIR) + "/gen_manual " + path + " " + dejavuPath() +
                          " --pages " + std::to_string(pages) + " > /dev/null").c_str()),
                  0);
        installManual(path);
    }
    SDLPdfDlg& dlg() { return *SPDF_Dialog; }
    void open(int page)
    {
        sdlpdfdlg_create(kManual, page);
        ASSERT_NE(SPDF_Dialog, nullptr);
    }
    static void press(int x, int y = Y_ROW)
    {
        sdlpdfdlg_buttondown(x, y);
        sdlpdfdlg_buttonup(x, y);
    }
    // Whether the screen's counter box shows the text as the dialog draws it.
    bool counterShows(const char* text, uint32_t colour, int right = 406)
    {
        SDL_Surface* want = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xff0000, 0xff00, 0xff, 0);
        SPDF_FillRect(want, 316, PageButtonY, right, PageButtonY + 50, 0x808080);
        SPDF_Symbol(want, 316, PageButtonY + 5, text, 8, colour);
        bool same = true;
        for (int y = PageButtonY; y < 600 && same; ++y)
            for (int x = 316; x <= right && same; ++x)
                same = shot::at(want, x, y) == shot::at(screen_, x, y);
        SDL_FreeSurface(want);
        return same;
    }
};

TEST_F(DialogTest, OpensOnTheRememberedPageAndTurnsForward)
{
    open(1);
    EXPECT_EQ(isOK, 0);
    EXPECT_EQ(dlg().page, 1);
    EXPECT_EQ(dlg().pages, 48);
    EXPECT_EQ(page_w, 612.0);
    EXPECT_EQ(page_h, 792.0);
    EXPECT_TRUE(counterShows("0001/0048", 0xffffff));
    ASSERT_NE(getenv("SPDF_PAGE"), nullptr);
    EXPECT_STREQ(getenv("SPDF_PAGE"), "1");
    press(X_FWD1);
    EXPECT_EQ(dlg().page, 2);
    EXPECT_TRUE(counterShows("0002/0048", 0xffffff));
    EXPECT_STREQ(getenv("SPDF_PAGE"), "2");
    EXPECT_EQ(sdlpdfdlg_getpagenum(), 2);
    // The page view shows the page buffer from (0, 0) at (20, 20): the paper is white there.
    EXPECT_EQ(shot::at(screen_, 21, 21), 0xffffffu);
    EXPECT_EQ(shot::at(screen_, 20 + 620, 100), 0x808080u);  // right of the 612-pixel page
}

TEST_F(DialogTest, PageButtonsApplyAndClearThePendingOffset)
{
    struct Case {
        int from, pending, button, to;
    } cases[] = {
        {5, 3, X_FWD1, 9}, {5, 3, X_BACK1, 7}, {20, 2, X_BACK10, 12}, {5, 3, X_FWD10, 18},
        {5, 3, X_GO, 8}, {5, 3, X_FIRST, 1}, {5, -2, X_LAST, 48}, {45, 2, X_FWD10, 48},
        {3, -1, X_BACK10, 1},
    };
    open(1);
    for (const Case& c : cases) {
        dlg().gotoPage(c.from);
        for (int i = 0; i < std::abs(c.pending); ++i)
            press(c.pending > 0 ? X_UP : X_DOWN);
        EXPECT_EQ(i_cnt, c.pending);
        press(c.button);
        EXPECT_EQ(dlg().page, c.to) << c.from << " " << c.pending << " " << c.button;
        EXPECT_EQ(i_cnt, 0);
        EXPECT_EQ(jumppage, 0);
    }
}

TEST_F(DialogTest, HeldUpButtonRepeatsOncePerPassUpToTheLastPage)
{
    manualOf(10);
    open(3);
    sdlpdfdlg_buttondown(X_UP, Y_ROW);
    EXPECT_EQ(i_cnt, 1);
    EXPECT_TRUE(counterShows("0004", 0x0000ff, 359));
    for (int pass = 0; pass < 20; ++pass)
        sdlpdfdlg_buttoncheck();
    EXPECT_EQ(i_cnt, 7);  // pending page 10
    EXPECT_TRUE(counterShows("0010", 0x0000ff, 359));
    sdlpdfdlg_buttonup(X_UP, Y_ROW);
    EXPECT_EQ(jumppage, 0);
    sdlpdfdlg_buttoncheck();
    EXPECT_EQ(i_cnt, 7);
    EXPECT_EQ(dlg().page, 3);  // nothing turned yet
    press(X_GO);
    EXPECT_EQ(dlg().page, 10);
    EXPECT_EQ(i_cnt, 0);
}

TEST_F(DialogTest, DownAtPageOneAndAOnePageDocumentChangeNothing)
{
    manualOf(1);
    open(1);
    const int renders = dlg().renders;
    sdlpdfdlg_buttondown(X_DOWN, Y_ROW);
    EXPECT_EQ(i_cnt, 0);
    EXPECT_EQ(jumppage, 0);
    EXPECT_TRUE(counterShows("0001/0001", 0xffffff));
    sdlpdfdlg_buttonup(X_DOWN, Y_ROW);
    press(X_UP);
    EXPECT_EQ(i_cnt, 0);
    for (int x : {X_FIRST, X_BACK10, X_BACK1, X_FWD1, X_FWD10, X_LAST, X_GO}) {
        press(x);
        EXPECT_EQ(dlg().page, 1) << x;
    }
    EXPECT_EQ(dlg().renders, renders);  // the shown page is never rendered again
}

TEST_F(DialogTest, ZoomStepsStopAt18And180Dpi)
{
    open(1);
    const int outSteps[] = {54, 36, 18, 18};
    for (int want : outSteps) {
        const int renders = dlg().renders;
        press(X_ZOOMOUT);
        EXPECT_EQ(dlg().dpi, want);
        EXPECT_EQ(dlg().renders, renders + (want == 18 && renders > 3 ? 0 : 1)) << want;
    }
    dlg().setZoom(100);
    const int inSteps[] = {90, 108, 126, 144, 162, 180, 180};
    int last = 72;
    for (int want : inSteps) {
        const int renders = dlg().renders;
        press(X_ZOOMIN);
        EXPECT_EQ(dlg().dpi, want);
        EXPECT_EQ(dlg().renders, renders + (want != last ? 1 : 0)) << want;
        last = want;
    }
}

TEST_F(DialogTest, TurningResetsTheScrollZoomKeepsIt)
{
    open(1);
    dlg().setZoom(250);
    press(790, 500);  // down arrow
    EXPECT_EQ(dlg().scroll_y, 100);
    press(730, 540);  // right arrow
    EXPECT_EQ(dlg().scroll_x, 100);
    press(X_ZOOMOUT);
    EXPECT_EQ(dlg().scroll_y, 100);
    EXPECT_EQ(dlg().scroll_x, 100);
    const int renders = dlg().renders;
    press(X_FIRST);  // already on page 1: nothing
    EXPECT_EQ(dlg().renders, renders);
    EXPECT_EQ(dlg().scroll_y, 100);
    press(X_FWD1);
    EXPECT_EQ(dlg().scroll_x, 0);
    EXPECT_EQ(dlg().scroll_y, 0);
    press(790, 40);  // up arrow at the top: nothing
    EXPECT_EQ(dlg().scroll_y, 0);
}

TEST_F(DialogTest, ZoomingOutBringsTheViewBackOntoThePage)
{
    open(1);
    dlg().setZoom(250);
    for (int i = 0; i < 12; ++i)
        press(790, 500);  // down arrow, far down the page
    for (int i = 0; i < 6; ++i)
        press(730, 540);  // right arrow
    ASSERT_GT(dlg().scroll_y, 1000);
    ASSERT_GT(dlg().scroll_x, 500);
    dlg().setZoom(25);
    // The 25 % page is smaller than the view: it shows from its corner, the thumbs fill the track.
    EXPECT_EQ(dlg().scroll_y, 0);
    EXPECT_EQ(dlg().scroll_x, 0);
    press(400, 300);
    EXPECT_EQ(VSB[0].position, 0);
    EXPECT_EQ(HSB[0].position, 40);
    // Halfway back up, only as far as the page still reaches.
    dlg().setZoom(250);
    for (int i = 0; i < 12; ++i)
        press(790, 500);
    dlg().setZoom(100);
    EXPECT_EQ(dlg().scroll_y, std::max(0, 792 - 500));
}

TEST_F(DialogTest, DragsMoveOnlyPastTwentyPixels)
{
    struct Case {
        bool vertical;
        int distance, moved;
    } cases[] = {{true, 15, 0}, {true, 25, 25}, {true, -25, 0}, {false, 25, 25}, {false, 15, 0}};
    for (const Case& c : cases) {
        open(1);
        if (!c.vertical)
            dlg().setZoom(250);  // the page is narrower than the view at 100 %
        const int x0 = c.vertical ? 770 : 300, y0 = c.vertical ? 200 : 540;
        sdlpdfdlg_buttondown(x0, y0);
        EXPECT_EQ(button_flag, c.vertical ? 1 : 2);
        sdlpdfdlg_mousemotion(x0 + (c.vertical ? 0 : c.distance), y0 + (c.vertical ? c.distance : 0));
        sdlpdfdlg_buttonup(x0, y0);
        EXPECT_EQ(button_flag, 0);
        EXPECT_EQ(c.vertical ? dlg().scroll_y : dlg().scroll_x, c.moved) << c.vertical << " " << c.distance;
        reopenSurfaces();
    }
}

TEST_F(DialogTest, ShortPagesNeverScrollAboveTheirTop)
{
    open(1);
    dlg().setZoom(25);  // 198 pixels high in a 500-pixel view
    sdlpdfdlg_buttondown(770, 200);
    sdlpdfdlg_mousemotion(770, 260);
    EXPECT_EQ(dlg().scroll_y, 0);
    sdlpdfdlg_mousemotion(770, 330);
    EXPECT_EQ(dlg().scroll_y, 0);
    sdlpdfdlg_mousemotion(770, 200);
    EXPECT_EQ(dlg().scroll_y, 0);
    sdlpdfdlg_buttonup(770, 200);
}

TEST_F(DialogTest, PageBoxesBeyondTheFixedPointRangeKeepAPositiveSize)
{
    // Points beyond 2^21 saturate the box's corners: the width is then taken between the
    // saturated ends, never wrapped round to a negative size.
    struct Case {
        const char* box;
        double w, h;
    } cases[] = {
        {"[0 0 612 792]", 612, 792},
        {"[-50000 0 50500000 50000]", 2147151, 50000},
        {"[-3000000 -3000000 3000000 3000000]", 4194303, 4194303},
    };
    for (const Case& c : cases) {
        installManual(onePage("0 0 10 10 re f", c.box));
        open(1);
        EXPECT_EQ(page_w, c.w) << c.box;
        EXPECT_EQ(page_h, c.h) << c.box;
        EXPECT_GE(HSB[0].size, 0) << c.box;
        EXPECT_GE(VSB[0].size, 0) << c.box;
        sdlpdfdlg_quit();
        reopenSurfaces();
    }
}

TEST_F(DialogTest, ThumbsFollowTheScaledPage)
{
    open(1);
    EXPECT_EQ(HSB[0].size, 690 * 690 / 612);  // as made at opening
    press(400, 300);                            // every press brings the thumbs up to date
    // 612 points at 72 dpi fit the 690-pixel track: the thumb fills it.
    EXPECT_EQ(HSB[0].position, 40);
    EXPECT_EQ(HSB[0].size, 689);
    EXPECT_EQ(HSB[0].total, 690);
    EXPECT_EQ(VSB[0].size, 500 * 500 / 792);
    dlg().setZoom(250);
    press(790, 500);
    EXPECT_EQ(VSB[0].position, (int)(500.0 / 1980 * 100));
    EXPECT_EQ(VSB[0].size, (int)(500.0 * 500 / 1980));
    EXPECT_EQ(HSB[0].position, 40);
    EXPECT_EQ(HSB[0].size, (int)(690.0 * 690 / 1530));
}

TEST_F(DialogTest, LeavingOnAPageAndComingBackShowsItAtOneHundredPercent)
{
    open(1);
    dlg().gotoPage(42);
    dlg().setZoom(150);
    EXPECT_EQ(sdlpdfdlg_getpagenum(), 42);
    sdlpdfdlg_quit();
    EXPECT_EQ(PageBuf, nullptr);
    reopenSurfaces();
    open(42);
    EXPECT_EQ(dlg().page, 42);
    EXPECT_EQ(dlg().dpi, 72);
    EXPECT_EQ(past_page, 42);
    EXPECT_EQ(past_dpi, 72);
    EXPECT_TRUE(counterShows("0042/0048", 0xffffff));
}

TEST_F(DialogTest, DocumentsThatDoNotOpenLeaveTheGreyScreenWithItsButtons)
{
    std::ifstream in(manualPath(), std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    gen::PdfWriter empty;
    gen::PdfWriter locked;
    locked.addPage("0 g 10 10 100 100 re f", "<< >>");
    const int enc = locked.add("<< /Filter /Standard /V 1 /R 2 /O (" + std::string(32, 'o') +
                               ") /U (" + std::string(32, 'u') + ") /P -4 >>");
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() * 6 / 10)},
        {"not a PDF", "GIF89a this is no document\n"},
        {"no pages", empty.build()},
        {"encrypted", locked.build("/Encrypt " + std::to_string(enc) + " 0 R /ID [<0102> <0102>]")},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(gen::writeFile(root_->at(kManual), c.bytes));
        CloseVScrollBarAll();
        CloseHScrollBarAll();
        SDL_FillRect(screen_, nullptr, 0);
        open(1);
        EXPECT_EQ(isOK, 1) << c.what;
        EXPECT_EQ(dlg().doc, nullptr) << c.what;
        EXPECT_EQ(VSB[0].active, 0) << c.what;
        EXPECT_EQ(shot::at(screen_, 400, 300), 0x808080u) << c.what;
        EXPECT_EQ(shot::at(screen_, 770, 300), 0x808080u) << c.what;  // no scroll bar
        EXPECT_NE(shot::at(screen_, 20, 580), 0x808080u) << c.what;   // the first button
        // A word on the page says what is missing.
        bool text = false;
        for (int y = 40; y < 60 && !text; ++y)
            for (int x = 40; x < 300 && !text; ++x)
                text = shot::at(screen_, x, y) == 0xffffffu;
        EXPECT_TRUE(text) << c.what;
        // Presses change nothing and draw no page.
        for (int x : {(int)X_FWD1, (int)X_LAST, (int)X_ZOOMIN, 770})
            press(x, x == 770 ? 500 : Y_ROW);
        EXPECT_EQ(dlg().renders, 0) << c.what;
        EXPECT_EQ(shot::at(screen_, 400, 300), 0x808080u) << c.what;
        EXPECT_EQ(shot::at(screen_, 770, 300), 0x808080u) << c.what;
        reopenSurfaces();
    }
}

TEST_F(DialogTest, EventTypesAreSwitchedOffWhileOpenAndRestoredAfter)
{
    sdlpdfdlg_quit();  // the fixture's Init switched them already
    for (int t = 1; t < 32; ++t)  // as a running program has them
        SDL_EventState((Uint8)t, SDL_ENABLE);
    SPDF_Screen = screen_;
    sdlpdfdlg_Init();
    open(1);
    EXPECT_EQ(SDL_EventState(SDL_KEYUP, SDL_QUERY), SDL_IGNORE);
    EXPECT_EQ(SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(SDL_EventState(SDL_QUIT, SDL_QUERY), SDL_ENABLE);
    sdlpdfdlg_quit();
    EXPECT_EQ(SDL_EventState(SDL_KEYUP, SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(SDL_EventState(SDL_ACTIVEEVENT, SDL_QUERY), SDL_ENABLE);
    reopenSurfaces();
}

}  // namespace
