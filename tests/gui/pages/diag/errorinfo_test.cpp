// The "Error Information" page 9900 in the real page table: reached by the page jump, its list
// shows the error list, and the copy is written.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/message.h"
#include "app/page.h"
#include "app/pagelookup.h"
#include "app/startup.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "util/log.h"
#include "widgets/ls.h"

namespace {

class ErrorInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h_.root().mkdir("/var/log2");
        h_.start();
        GL_InitProgress = 0;
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        h_.pass();
    }
    void TearDown() override
    {
        CloseWindow();
        CreatePage(0x00110000);
        Err_Clear();
    }
    // Touches a key of the open window and lets its pressed look run out.
    void press(int id)
    {
        int x, y;
        Window_Origin(&x, &y);
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id) {
                SendMessage(MSG_DOWN, x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2, 0, 0);
                SendMessage(MSG_UP, 0, 0, 0, 0);
                h_.pass(20);
                return;
            }
        FAIL() << "no key " << id;
    }

    Kw4Harness h_;
};

TEST_F(ErrorInfoTest, PageJump9900ShowsTheErrorList)
{
    ASSERT_NE(SearchPageTable(0x99000000), nullptr);
    Err_Clear();
    Err_Add("%s", "ERROR: first file skipped");
    Err_Add("%s", "ERROR: second file skipped");
    ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
    h_.pass();
    for (int key : {16 + 9, 16 + 9, 16, 16, 32})
        press(key);
    h_.pass(2);
    EXPECT_EQ(GL_NowPage, 0x99000000u);
    ASSERT_TRUE(Page);
    EXPECT_STREQ(Page->names[0], "Error Information");
    EXPECT_EQ(LS_GetNData(1), 2);
    EXPECT_STREQ(LS_GetData(1, 1, 1), "ERROR: second file skipped");
    EXPECT_EQ(LS_GetData(1, 0, 0), Err_GetTime(0));
    // The copy for the operator.
    std::ifstream in(h_.root().at("/var/log2/kw4err.log"));
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_NE(s.str().find("] ERROR: first file skipped\n"), std::string::npos) << s.str();
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/errorinfo.png", 800, 600, shot::grab(0, 0, 800, 600));
}

}  // namespace
