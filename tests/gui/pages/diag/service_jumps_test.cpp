// The hidden service pages are reached by typing their number in the page-jump window, the
// gated one on the third entry.
#include <gtest/gtest.h>

#include <string>

#include "app/page.h"
#include "draw/window.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/diag/allpage.h"
#include "pages/diag/autoexec.h"
#include "pages/diag/screensaver.h"
#include "pages/diag/usbbitmap.h"
#include "pages/pagegroups.h"

using namespace wfix;

namespace {

// Opens service pages through the page-jump window as a user would, by pressing its keys, and
// checks which page is shown in the end. key() turns a key id into a touch at the key's place on
// screen, type() spells a number with it and confirms, and the tests then let the program run
// before they look at GL_NowPage.
class SvcJumpTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({PageRows_DiagUsbBitmap[0], PageRows_DiagUsbBitmap[1], PageRows_DiagScreenSaver[0],
                 PageRows_DiagAutoExec[0], PageRows_DiagAllPageMenu[0]});
        GL_USB_AutoScan = 0;
    }
    void TearDown() override
    {
        // Closes a window that a failed check left open, before the pages under it are taken down.
        if (GetWindow())
            CloseWindow();
        PageObjectTest::TearDown();
        AutoExec_Reset();
    }
    static void key(int id)
    {
        // Key rectangles are relative to the window, so its origin is added to the middle of the
        // key.
        int x, y;
        Window_Origin(&x, &y);
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id) {
                SendMessage(MSG_DOWN, x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2, 0, 0);
                SendMessage(MSG_UP, 0, 0, 0, 0);
                return;
            }
        ADD_FAILURE() << "no key " << id;
    }
    static void type(const char* text)
    {
        // Digits have the ids 16 to 25, the dot is 26 and 32 confirms: "9993" presses 25, 25, 25,
        // 19 and 32.
        for (const char* c = text; *c; ++c)
            key(*c == '.' ? 26 : 16 + (*c - '0'));
        key(32);
    }
};

}  // namespace

TEST_F(SvcJumpTest, TypedNumbersOpenThePages)
{
    struct Case {
        const char* field;
        int entries;  // the gated numbers open on the third
        PageId page;
    } cases[] = {
        {"9993", 1, PAGE_USBBITMAP},
        {"9993.1", 1, PAGE_USBBITMAP_DISPLAY},
        {"5555", 1, PAGE_AUTOEXEC},
        {"5829", 3, ALLPAGE_PAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        enter(0x00110000);
        ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
        h_.pass();
        for (int i = 0; i < c.entries; ++i) {
            // The window must still be open before each entry, so a gated number that opened early
            // would fail here.
            EXPECT_EQ(GetWindow(), WIN_PAGEJUMP) << "entry " << i;
            type(c.field);
        }
        h_.pass(3);
        EXPECT_EQ(GetWindow(), 0);
        EXPECT_EQ(GL_NowPage, c.page);
    }
}

TEST_F(SvcJumpTest, ScreenSaverSetupOpensOnlyFromAllPageDisplay)
{
    enter(0x00110000);
    ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
    h_.pass();
    // Four entries are one more than the gate of 5829 needs.
    for (int i = 0; i < 4; ++i)
        type("5829.1");
    EXPECT_EQ(GetWindow(), WIN_PAGEJUMP) << "never by number";
    CloseWindow();
    enter(ALLPAGE_PAGE);
    touch(154, 304);  // SCR Saver Setup
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, PAGE_SCREENSAVER_SETUP);
    touch(644, 392);  // All Page Display
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, ALLPAGE_PAGE);
}

