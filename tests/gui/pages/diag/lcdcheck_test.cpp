// Page 9996, the LCD check: its jumps, and each colour field filling the screen with the
// pointer hidden, a touch returning to the menu with the pointer back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "gui/pages/diag/service_page_fixture.h"
#include "pages/diag/lcdcheck.h"

namespace {

class LcdCheckPageTest : public svcfix::ServicePageTest {
protected:
    void TearDown() override
    {
        ServicePageTest::TearDown();
        SDL_ShowCursor(SDL_ENABLE);
    }
    shot::BoardDepthScreen deep_;
};

TEST_F(LcdCheckPageTest, EachButtonOpensAFieldOfItsColourAndATouchComesBack)
{
    struct Case {
        int button;
        PageId page;
        uint32_t colour;
        const char* name;
    } cases[] = {
        {33, 0x99960001, 0xFF0000, "red"},   {34, 0x99960002, 0x00FF00, "green"},
        {35, 0x99960003, 0x0000FF, "blue"},  {49, 0x99960004, 0xFFFFFF, "white"},
        {50, 0x99960005, 0x000000, "black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(LCDCHECK_PAGE);
        ASSERT_NE(button(c.button), nullptr);
        press(*button(c.button), 3);
        ASSERT_EQ(GL_NowPage, c.page);
        EXPECT_EQ(LcdCheck_Colour(GL_NowPage), (long)c.colour);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
        // Every pixel of the screen, as the board's 16-bit screen holds the colour.
        const std::vector<uint32_t> px = shot::grab(0, 0, 800, 600);
        size_t off = 0;
        for (uint32_t p : px)
            off += (p & 0xF8F8F8) != (c.colour & 0xF8F8F8);
        EXPECT_EQ(off, 0u);
        touch(400, 300, 3);
        EXPECT_EQ(GL_NowPage, LCDCHECK_PAGE);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    }
    EXPECT_EQ(LcdCheck_Colour(LCDCHECK_PAGE), -1);
    show(LCDCHECK_PAGE);
    screenshot("lcd_check.png");
}

}  // namespace
