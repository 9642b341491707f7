// The real kw4 comes up on the top menu: 28 fields in a frame titled "Top Menu"; a touch on a
// field asks for its top menu's last page and lights the field for 40 ticks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <cstring>

#include "../../../../tools/gen/png_write.h"
#include "app/page.h"
#include "app/startup.h"
#include "draw/tdl.h"
#include "pages/groupcalls/topmenu.h"
#include "support/kw4harness.h"

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<uint32_t> screenPixels()
{
    std::vector<uint32_t> px;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const Uint8* p = (const Uint8*)Screen->pixels + y * Screen->pitch +
                             x * Screen->format->BytesPerPixel;
            Uint32 raw = 0;
            memcpy(&raw, p, Screen->format->BytesPerPixel);
            Uint8 r, g, b;
            SDL_GetRGB(raw, Screen->format, &r, &g, &b);
            px.push_back((uint32_t)r << 16 | (uint32_t)g << 8 | b);
        }
    return px;
}

TEST(TopMenuPage, StartsOnTheTopMenuAndTouchRequestsTheGroupsLastPage)
{
    Kw4Harness h(Kw4Harness::defaultIni() + "LogFileName=/var/log2/kw4.log\n");
    h.start();
    h.finishStartup();
    h.pass(5);
    ASSERT_EQ(GL_NowPage, 0x00110000u);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/topmenu.png", 800, 600, screenPixels());

    // Field geometry: ends included, the gaps between fields belong to none.
    EXPECT_EQ(TopMenu_FieldAt(175, 105), 0);
    EXPECT_EQ(TopMenu_FieldAt(545, 513), 27);
    EXPECT_EQ(TopMenu_FieldAt(265, 120), -1);
    EXPECT_STREQ(TopMenu_FieldName(0), "M/E-1");
    EXPECT_STREQ(TopMenu_FieldName(11), "");

    // "COLOR BKGD": the group's first page is not specified, so not built; the page stays.
    Kw4Harness::mouseDown(312, 190);
    Kw4Harness::mouseUp(312, 190);
    h.pass(3);
    EXPECT_EQ(GL_NowPage, 0x00110000u);
    EXPECT_NE(readAll(h.root().at("/var/log2/kw4.log")).find("Can't find ID"),
              std::string::npos);
    EXPECT_GT(TopMenu_PushRedraw(), 0);
    h.pass(45);
    EXPECT_EQ(TopMenu_PushRedraw(), 0);

    // The empty field 11 lights and opens nothing.
    Kw4Harness::mouseDown(460 + 10, 227 + 10);
    h.pass(2);
    EXPECT_EQ(GL_NowPage, 0x00110000u);
    EXPECT_GT(TopMenu_PushRedraw(), 0);
    Kw4Harness::mouseUp(460 + 10, 227 + 10);
    h.pass(45);

    // "M/E 1": the M/E-1 group's first page, the Type page of Key1.
    Kw4Harness::mouseDown(200, 120);
    Kw4Harness::mouseUp(200, 120);
    h.pass(3);
    EXPECT_EQ(GL_NowPage, 0x11110000u);
}

}  // namespace
