// Diag > Online Manual: Execute Viewer opens the viewer page when the manual the viewer opens is
// installed, and shows the error pane (staying on the page) when it is not.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/page.h"
#include "gui/page_fixture.h"
#include "app/startup.h"
#include "base/message.h"
#include "base/page.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/groupcalls/pdfviewer.h"
#include "support/buttons.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"

namespace {

class DiagOnlineManualTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kept_.keep(usersguide_pagenum);
        h_.start();
        GL_InitProgress = 0;
        closePanes();
        h_.pass();
    }
    void TearDown() override
    {
        closePanes();
        CloseWindow();
        CreatePage(0x00110000);
        // Leaving the viewer keeps its page for the next opening: the viewer's tests start
        // from the page they expect.
        kept_.restore();
    }
    static void closePanes()
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
    }
    void touchExecute()
    {
        ButtonRecord* b = FindButton(49);
        ASSERT_NE(b, nullptr);
        SendMessage(MSG_DOWN, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2, 0, 0);
        SendMessage(MSG_UP, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2, 0, 0);
    }
    static void shot(const char* name)
    {
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/" + name, 800, 600, shot::grab(0, 0, 800, 600));
    }

    Kw4Harness h_;
    pagefix::Kept kept_;
};

TEST_F(DiagOnlineManualTest, ExecuteViewerOpensTheViewerOnlyWhenTheOpenedFileIsThere)
{
    struct Case {
        const char* installed;  // board file laid out, or null
        bool opens;
    };
    // The old check's file alone must not count: the viewer opens the other one.
    const Case cases[] = {
        {nullptr, false},
        {"/usr/local/etc/UsersGuide_E.pdf", false},
        {PdfViewer_ManualFile, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed ? c.installed : "no manual");
        h_.root().remove(PdfViewer_ManualFile);
        h_.root().remove("/usr/local/etc/UsersGuide_E.pdf");
        if (c.installed) {
            std::ifstream in(std::string(PANEL_RESOURCE_DIR) + "/doc/UsersGuide_E.pdf", std::ios::binary);
            std::stringstream pdf;
            pdf << in.rdbuf();
            h_.root().write(c.installed, pdf.str());
        }
        CreatePage(0x74210000);
        h_.pass(2);
        ASSERT_EQ(GL_NowPage, 0x74210000u);
        ButtonRecord* b = FindButton(49);
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->caption, "Execute\nViewer");
        touchExecute();
        // The viewer itself is the viewer tests' work: the request is taken back before the
        // next pass opens it, so its state stays as those tests expect.
        EXPECT_EQ(GL_CreatePage, c.opens ? PAGE_PDFVIEWER : 0u);
        GL_CreatePage = 0;
        h_.pass(20);
        if (c.opens) {
            EXPECT_EQ(Pane_GetActiveID(), 0);
        } else {
            EXPECT_EQ(GL_NowPage, 0x74210000u);
            const int pane = Pane_GetActiveID();
            ASSERT_NE(pane, 0);
            int kind = 0, percent = 0;
            const char *title = nullptr, *text = nullptr;
            ASSERT_TRUE(Pane_Describe(pane, &kind, &title, &text, &percent));
            EXPECT_STREQ(title, "Error");
            EXPECT_STREQ(text, "Please confirm Online Manual has been installed.");
            if (!c.installed)
                shot("diag_online_manual_error.png");
            closePanes();
            h_.pass();
            if (!c.installed)
                shot("diag_online_manual.png");
        }
    }
}

}  // namespace
