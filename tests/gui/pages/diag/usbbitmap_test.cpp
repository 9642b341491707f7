// The USB test picture: shown over the whole screen from the medium, black when it cannot be
// shown, back to page 9993 on a touch with the pointer shown again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <string>

#include "gui/widgets/widget_fixture.h"
#include "pages/diag/usbbitmap.h"
#include "pages/pagegroups.h"

using namespace wfix;

namespace {

// Opens the display page over a medium folder in the test root and judges the result by screen
// pixels, the loaded flag and the cursor state. The fixture points GL_ImportDataPath at that
// folder, and the tests put a picture there, or none, before entering the page. A touch on the
// display page leads back to the page with the button, and the picture is freed on the way.
const char kMedium[] = "/mnt/usb/usb1";

class SvcUsbBitmapTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({PageRows_DiagUsbBitmap[0], PageRows_DiagUsbBitmap[1]});
        GL_USB_AutoScan = 0;
        snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", kMedium);
        h_.root().mkdir(kMedium);
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        // The cursor state belongs to SDL and outlives the fixture, so a test that ends on the
        // display page would otherwise leave it hidden for the next one.
        SDL_ShowCursor(SDL_ENABLE);
    }
    std::string picture() { return h_.root().at(std::string(kMedium) + "/video_test.bmp"); }
    // A picture of w x h in one colour, on the medium.
    void bmp(int w, int h, uint32_t colour)
    {
        // The masks put red in the high byte, so a colour such as 0x4080FF splits into 0x40, 0x80
        // and 0xFF for SDL_MapRGB. A failed assertion here returns from this helper, not from the
        // test that called it.
        SDL_Surface* s = SDL_CreateRGBSurface(0, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
        ASSERT_EQ(SDL_SaveBMP(s, picture().c_str()), 0);
        SDL_FreeSurface(s);
    }
};

}  // namespace

TEST_F(SvcUsbBitmapTest, PictureFillsTheScreenOrBlackWhenItCannotBeShown)
{
    struct Case {
        const char* name;
        int w, h;        // 0: no picture; -1: a corrupt file
        uint32_t at00, at799599;
        bool loaded;
    } cases[] = {
        {"full size", 800, 600, 0x0000FF, 0x0000FF, true},
        {"larger, cut at the screen", 4000, 3000, 0xFF0000, 0xFF0000, true},
        {"one pixel on black", 1, 1, 0x00FF00, 0x000000, true},
        {"no file", 0, 0, 0x000000, 0x000000, false},
        {"corrupt", -1, 0, 0x000000, 0x000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture of the case before must go, or "no file" would still find the single green
        // pixel.
        unlink(picture().c_str());
        if (c.w > 0)
            bmp(c.w, c.h, c.at00 ? c.at00 : 0x101010);
        else if (c.w < 0)
            h_.root().write(std::string(kMedium) + "/video_test.bmp", "BM\x10\x00garbage that is no bitmap");
        // Each case opens the display from the button page, so the display page is entered anew
        // and does not stay up from the case before.
        enter(PAGE_USBBITMAP);
        TDL_FillRect(0, 0, 799, 599, 0xFFFFFF);  // what was there before must not stay
        enter(PAGE_USBBITMAP_DISPLAY);
        EXPECT_EQ(UsbBitmap_Loaded(), c.loaded ? 1 : 0);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
        EXPECT_EQ(screen(0, 0), rgb(c.at00));
        EXPECT_EQ(screen(799, 599), rgb(c.at799599));
        EXPECT_EQ(screen(400, 300), rgb(c.at799599));
    }
}

TEST_F(SvcUsbBitmapTest, ButtonOpensTheDisplayAndATouchComesBack)
{
    bmp(800, 600, 0x4080FF);
    enter(PAGE_USBBITMAP);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/usb_bitmap.png", 800, 600, shot::grab(0, 0, 800, 600));
    touch(350, 304);
    // The page change is seen after some passes of the main loop, not straight after the touch.
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, PAGE_USBBITMAP_DISPLAY);
    EXPECT_EQ(UsbBitmap_Loaded(), 1);
    touch(10, 10);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, PAGE_USBBITMAP);
    EXPECT_EQ(UsbBitmap_Loaded(), 0) << "freed on leaving";
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(SvcUsbBitmapTest, LongImportPathIsCutNotOverrun)
{
    // This makes 79 characters, 9 of prefix and 70 of folder name. The folder is not made in the
    // test root, so the page has to end up black with nothing loaded.
    std::string longPath = "/mnt/usb/" + std::string(70, 'd');
    snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", longPath.c_str());
    enter(PAGE_USBBITMAP_DISPLAY);
    EXPECT_EQ(UsbBitmap_Loaded(), 0);
    EXPECT_EQ(screen(400, 300), rgb(0x000000));
}
