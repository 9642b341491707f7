// Diag > Online Manual: Execute Viewer opens the viewer page when the manual the viewer opens is
// installed, and shows the error pane (staying on the page) when it is not.
#include <gtest/gtest.h>

#include <string>

#include "app/page.h"
#include "app/startup.h"
#include "base/message.h"
#include "base/page.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/viewer/pdfviewer.h"
#include "support/buttons.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"

namespace {

class DiagOnlineManualTest : public ::testing::Test {
protected:
    void SetUp() override
    {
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
        h_.pass(20);
    }
    static void shot(const char* name)
    {
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/" + name, 800, 600, shot::grab(0, 0, 800, 600));
    }

    Kw4Harness h_;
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
        if (c.installed)
            h_.root().write(c.installed, "%PDF-1.4\n");
        CreatePage(0x74210000);
        h_.pass(2);
        ASSERT_EQ(GL_NowPage, 0x74210000u);
        ButtonRecord* b = FindButton(49);
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->caption, "Execute\nViewer");
        touchExecute();
        if (c.opens) {
            EXPECT_EQ(GL_NowPage, PAGE_PDFVIEWER);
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
