// The FXU Status page (3311) on the default installation, as an operator opens it: the table of
// the eight effects-unit channels fills from the switcher's channel allocation and the banks'
// transition types, and follows a channel that another client selects for a key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "draw/window_internal.h"
#include "e2e/full_road.h"
#include "support/screenshot.h"

using namespace road;

namespace {

// The multi program 2 table (the default installation's P/P and M/E-1 run in that mode): its
// rows of 25 pixels start 26 below the top at (192, 165).
uint32_t rowFill(int row)
{
    return shot::at(Screen, 192 + 60 + 110, 165 + 26 + 25 * row + 20);
}

class Kw4FxuStatusPage : public FullInstallationRoad {};

TEST_F(Kw4FxuStatusPage, TableShowsTheChannelsAndFollowsASelection)
{
    GL_CreatePage = win_field_page_id("3311");
    ASSERT_TRUE(pump([] { return GL_CreatePage == 0; }, kEventWaitMs));
    // The script's allocation: channel 1 M/E-1 Key1 on air, 2 P/P DSK2, 3 M/E-2's own
    // transition; the rest free. Three looks: on air, taken, free.
    ASSERT_TRUE(pump([] { return rowFill(7) != 0; }, kEventWaitMs)) << "the table was never drawn";
    const uint32_t onAir = rowFill(0), taken = rowFill(1), free = rowFill(7);
    EXPECT_NE(onAir, taken);
    EXPECT_NE(taken, free);
    EXPECT_NE(onAir, free);
    EXPECT_EQ(rowFill(2), taken);
    for (int r = 3; r < 8; ++r)
        EXPECT_EQ(rowFill(r), free) << r;

    // Another client selects channel 5 for M/E-3 Key2: the switcher reports its allocation
    // anew and the page shows the channel taken.
    Fd other(ConnectPort(10001));
    ASSERT_GE(other, 0);
    SendAll(other, "put M/E-3@Key2@Processed Key@FXU Select@FXU5#true\n");
    EXPECT_TRUE(pump([&] { return rowFill(4) == taken; }, kEventWaitMs)) << std::hex << rowFill(4);
    EXPECT_EQ(rowFill(0), onAir);
    EXPECT_EQ(rowFill(5), free);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        SDL_SaveBMP(Screen, (std::string(dir) + "/3311.bmp").c_str());
}

}  // namespace
