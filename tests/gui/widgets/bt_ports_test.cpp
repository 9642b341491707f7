// Buttons end to end against the fake daemon: the page subscribes, a tally lights a toggle,
// a touch sends its command, leaving removes a shared path once; screenshots before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "base/ini.h"
#include "draw/graphics.h"
#include "support/fake_daemon.h"
#include "widget_fixture.h"
#include "widgets/rows.h"
#include "support/buttons.h"

using namespace wfix;

namespace {

// Two toggles show the same path (a main and a mirror button), a select and an execute;
// the rectangles are the pages' 84 x 65 buttons.
ButtonDef bt_e2e[] = {
    BT_BUTTON(1, "Freeze", "Still", BTT_TOGGLE, BT_RECT(120, 120, 204, 185), "E2E@Freeze#", "E2E@Lock#true"),
    BT_BUTTON(2, "Freeze\nMirror", "Still", BTT_TOGGLE, BT_RECT(220, 120, 304, 185), "E2E@Freeze#"),
    BT_BUTTON(3, "Field", nullptr, BTT_SELECT, BT_RECT(120, 220, 204, 285), "E2E@Mode#Field"),
    BT_BUTTON(4, "Run", nullptr, BTT_EXECUTE, BT_RECT(220, 220, 304, 285), "E2E@Run#"),
    BT_END,
};

constexpr PageId kPage = 0x32110000;

int count(const std::vector<std::string>& lines, const std::string& line)
{
    return (int)std::count(lines.begin(), lines.end(), line);
}

class ButtonPortsTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({{kPage, {"Misc"}, {{OBJ_BT, bt_e2e, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0}});
        ASSERT_TRUE(daemon_.start());
        strcpy(saved_, GL_ServerAddress);
        strcpy(GL_ServerAddress, "127.0.0.1");
        Net_TestReset();  // the links come up on the daemon at the next passes
        ASSERT_TRUE(until([&] { return daemon_.textClients() == 1; }));
        GL_CreatePage = kPage;
        ASSERT_TRUE(until([&] { return count(daemon_.lines(), "add E2E@Mode") == 1; }));
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        Net_TestReset();
        strcpy(GL_ServerAddress, saved_);
        daemon_.stop();
    }
    bool until(const std::function<bool()>& cond)
    {
        return daemon_.pollUntil(cond, 5000, [&] { h_.pass(); });
    }

    FakeDaemon daemon_;
    char saved_[sizeof GL_ServerAddress];
};

TEST_F(ButtonPortsTest, TallyLightsTouchPutsLeavingRemovesSharedPathOnce)
{
    // One "add" for the path both toggles show.
    EXPECT_EQ(count(daemon_.lines(), "add E2E@Freeze"), 1);
    EXPECT_EQ(count(daemon_.lines(), "add E2E@Lock"), 1);
    EXPECT_EQ(count(daemon_.lines(), "add E2E@Run"), 1);

    ButtonRecord* b = FindButton(1);
    const int px = b->x1 + 40, py = b->y1 + 2;
    ASSERT_NE(G_TGL_p0o0, nullptr);
    ASSERT_NE(pixel(G_TGL_p0o0, 40, 2), pixel(G_TGL_p0o1, 40, 2));
    EXPECT_EQ(screen(px, py), pixel(G_TGL_p0o0, 40, 2));

    daemon_.sendTally("E2E@Freeze", "true");
    ASSERT_TRUE(until([&] { return screen(px, py) == pixel(G_TGL_p0o1, 40, 2); }));
    EXPECT_EQ(FindButton(2)->state, BTS_ON);  // the mirror follows the same tally
    EXPECT_EQ(screen(FindButton(2)->x1 + 40, FindButton(2)->y1 + 2), pixel(G_TGL_p0o1, 40, 2));

    h_.pass(20, 10);  // clear of the chattering time
    Kw4Harness::mouseDown(b->x1 + 20, b->y1 + 20);
    Kw4Harness::mouseUp(b->x1 + 20, b->y1 + 20);
    ASSERT_TRUE(until([&] { return count(daemon_.lines(), "put E2E@Freeze#false") == 1; }));
    // The state follows the daemon, not the touch.
    EXPECT_EQ(b->state, BTS_ON);

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(until([&] { return count(daemon_.lines(), "remove E2E@Mode") == 1; }));
    h_.pass(5);
    daemon_.poll(50);
    EXPECT_EQ(count(daemon_.lines(), "remove E2E@Freeze"), 1);
    EXPECT_EQ(count(daemon_.lines(), "remove E2E@Lock"), 1);
    EXPECT_EQ(count(daemon_.lines(), "remove E2E@Run"), 1);
}

TEST_F(ButtonPortsTest, ScreenshotsBeforeAndAfterATally)
{
    h_.pass(2);
    const std::string before = h_.root().path() + "/buttons_before.bmp";
    const std::string after = h_.root().path() + "/buttons_after.bmp";
    ASSERT_EQ(SDL_SaveBMP(Screen, before.c_str()), 0);

    daemon_.sendTally("E2E@Mode", "Field");
    ASSERT_TRUE(until([&] { return FindButton(3)->state == BTS_ON && !FindButton(3)->dirty; }));
    ASSERT_EQ(SDL_SaveBMP(Screen, after.c_str()), 0);

    SDL_Surface* a = SDL_LoadBMP(before.c_str());
    SDL_Surface* z = SDL_LoadBMP(after.c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(a->w, 800);
    EXPECT_EQ(a->h, 600);
    // Only the lit button changed.
    int inside = 0, outside = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (pixel(a, x, y) != pixel(z, x, y)) {
                const bool in = x >= 120 && x <= 204 && y >= 220 && y <= 285;
                (in ? inside : outside)++;
            }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    SDL_FreeSurface(a);
    SDL_FreeSurface(z);
}

}  // namespace
