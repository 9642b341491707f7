// The manual's page in a running kw4 (driven pass by pass with the real page table): its row,
// opening through GL_CreatePage, page turns by touch, leaving for the page before and coming
// back to the page left, the damaged manual, and the screen compared with references checked
// by eye.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <iterator>

#include "../../../../tools/gen/pdf_write.h"
#include "app/page.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/groupcalls/pdfviewer.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "pages/pagegroups.h"
#include "viewer/page.h"

namespace {

constexpr const char* kWrite = "KW4_VIEWER_WRITE_REFERENCE";
const char kManual[] = "/mnt/data/doc/UsersGuide_E.pdf";

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PdfViewerPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        usersguide_pagenum = 1;
        manual_ = readAll(std::string(PANEL_RESOURCE_DIR) + "/doc/UsersGuide_E.pdf");
        ASSERT_FALSE(manual_.empty());
        h_.root().mkdir("/mnt/data/doc");
        ASSERT_TRUE(gen::writeFile(h_.root().at(kManual), manual_));
        h_.start();
        h_.finishStartup();
        depth_.reset(new shot::BoardDepthScreen);  // after start, which sets the screen up
        before_ = GL_NowPage;
    }
    void TearDown() override
    {
        if (GL_NowPage == PAGE_PDFVIEWER)
            leave();
        usersguide_pagenum = 1;
        unsetenv("SPDF_PAGE");
        depth_.reset();
    }
    // The page request is taken when no pane or window is up, on one of the next passes.
    void request(PageId id)
    {
        GL_CreatePage = id;
        for (int i = 0; i < 100 && GL_NowPage != id; ++i) {
            while (int pane = Pane_GetActiveID())
                Pane_Quit(pane);
            CloseWindow();
            h_.pass();
        }
    }
    void open()
    {
        request(PAGE_PDFVIEWER);
        ASSERT_EQ(GL_NowPage, PAGE_PDFVIEWER);
        ASSERT_NE(SPDF_Dialog, nullptr);
    }
    void leave() { request(before_); }
    // A touch as the panel gives it, and time enough after it for the next one.
    void touch(int x, int y)
    {
        Kw4Harness::mouseDown(x, y);
        h_.pass();
        Kw4Harness::mouseUp(x, y);
        h_.pass(30, 10);
    }

    Kw4Harness h_;
    std::unique_ptr<shot::BoardDepthScreen> depth_;
    std::string manual_;
    PageId before_ = 0;
};

TEST_F(PdfViewerPageTest, RowHasNoMenuPathAndOnlyThePageProcedure)
{
    const PageRecord& r = PageRows_PdfViewer[0];
    EXPECT_EQ(r.id, 0x99995555u);
    EXPECT_EQ(r.names[0], nullptr);
    EXPECT_EQ(r.slots[0].type, OBJ_PC);
    EXPECT_EQ(r.slots[1].type, 0);
    EXPECT_EQ(PageRows_PdfViewer[1].id, PAGE_END);
}

TEST_F(PdfViewerPageTest, OpensTurnsByTouchAndLeavesForThePageBefore)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(SPDF_Dialog->page, 1);
    EXPECT_EQ(shot::compareWithReference("gui/pages/viewer/data/viewer_page1_72dpi.png", 0, 0, 800, 600, kWrite), 0);
    touch(156, 580);  // one page on
    EXPECT_EQ(SPDF_Dialog->page, 2);
    touch(200, 580);  // ten pages on
    EXPECT_EQ(SPDF_Dialog->page, 12);
    EXPECT_STREQ(getenv("SPDF_PAGE"), "12");
    leave();
    EXPECT_EQ(GL_NowPage, before_);
    EXPECT_EQ(SPDF_Dialog, nullptr);
    EXPECT_EQ(PageBuf, nullptr);
    EXPECT_EQ(usersguide_pagenum, 12);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(SPDF_Dialog->page, 12);
    EXPECT_EQ(SPDF_Dialog->dpi, 72);
}

TEST_F(PdfViewerPageTest, ImagePageAtFullZoomScrolled)
{
    usersguide_pagenum = 4;
    ASSERT_NO_FATAL_FAILURE(open());
    for (int i = 0; i < 6; ++i)
        touch(568, 580);  // zoom in
    ASSERT_EQ(SPDF_Dialog->dpi, 180);
    touch(790, 500);  // down arrow
    touch(730, 540);  // right arrow
    EXPECT_EQ(SPDF_Dialog->scroll_y, 100);
    EXPECT_EQ(SPDF_Dialog->scroll_x, 100);
    EXPECT_EQ(shot::compareWithReference("gui/pages/viewer/data/viewer_page4_180dpi.png", 0, 0, 800, 600, kWrite), 0);
}

TEST_F(PdfViewerPageTest, DamagedManualLeavesTheGreyScreenWithItsButtons)
{
    ASSERT_TRUE(gen::writeFile(h_.root().at(kManual), manual_.substr(0, manual_.size() / 2)));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(isOK, 1);
    touch(156, 580);
    touch(790, 500);
    h_.pass(10);
    EXPECT_EQ(GL_NowPage, PAGE_PDFVIEWER);
    EXPECT_EQ(shot::compareWithReference("gui/pages/viewer/data/viewer_damaged.png", 0, 0, 800, 600, kWrite), 0);
    leave();
    EXPECT_EQ(GL_NowPage, before_);
}

}  // namespace
