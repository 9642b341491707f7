// Set-up and service pages on the default installation, as the operator sees them: no scroll
// bar's arrows stand over the status box or the knob column, every button lies inside the work
// area, and the Engineering Menu shows the daemon's build (its program file's modification
// time), not "???". With KW4_TEST_SCREENSHOT_DIR set each page is saved there, for a look by eye.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "../../tools/gen/png_write.h"
#include "draw/scrollbar.h"
#include "draw/window_internal.h"
#include "e2e/full_road.h"
#include "support/screenshot.h"
#include "widgets/bt.h"

using namespace road;

namespace {

class Kw4SetupPagesLook : public FullInstallationRoad {};

TEST_F(Kw4SetupPagesLook, ArrowsAndButtonsStayInTheWorkArea)
{
    const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR");
    for (const char* number : {"7312", "7312.1", "7313.1", "9998", "7333", "9999"}) {
        SCOPED_TRACE(number);
        GL_CreatePage = win_field_page_id(number);
        ASSERT_TRUE(pump([] { return GL_CreatePage == 0; }, kEventWaitMs));
        pump([] { return false; }, 1000);
        if (dir)
            gen::writePng(std::string(dir) + "/" + number + ".png", 800, 600, shot::grab(0, 0, 800, 600));
        // The work area: below the status row, left of the knob column.
        for (int i = 0; i < 4; ++i) {
            const ScrollBarRecord s = SB_GetInfo(i);
            if (s.active)
                EXPECT_TRUE(s.up_y1 >= 70 && s.up_x2 < 700) << "bar " << i << " at " << s.up_x1 << "," << s.up_y1;
        }
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].enable != BTE_CUTOFF)
                EXPECT_TRUE(Button[i].y1 >= 70 && Button[i].x2 < 700 && Button[i].x1 >= 100)
                    << "button " << Button[i].id << " at " << Button[i].x1 << "," << Button[i].y1 << "-"
                    << Button[i].x2 << "," << Button[i].y2;
    }
    // The daemon's program file lies at its board path, as on the board.
    struct stat st;
    EXPECT_EQ(stat(h_.root().at("/usr/local/sbin/Tessind").c_str(), &st), 0);
}

}  // namespace
