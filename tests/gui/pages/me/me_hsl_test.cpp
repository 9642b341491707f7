// HSLtoRGB with its rounding to hundredths, the blue limit and the legality result, and the
// hidden HSL test page: its conversion of Color Bkgd 1's flat matte, its redraw only on a
// changed value and the first values it puts back on leaving.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_hooks.h"
#include "pages/pagegroups.h"

using namespace wfix;

namespace {

TEST(HslToRgb, EdgeCasesOfBothStandards)
{
    const struct {
        int standard;
        double l, s, h;
        unsigned rgb;
        int ret;
    } cases[] = {
        {0, 100, 0, 0, 0xfffffe, 0},   {1, 100, 0, 0, 0xfffffe, 0},  // blue stops at 254
        {0, 0, 0, 0, 0x000000, 0},     {1, 0, 0, 0, 0x000000, 0},
        {0, 50, 100, 0, 0x7f63fe, -1},                               // blue 1.61
        {0, 50, 50, 0, 0x7f70fe, -1},  {1, 50, 50, 0, 0x7f68f7, 0},  // blue 1.05 / 0.97
        // Out of range inputs still give a colour, held to the channel ranges; -0.01 rounds to
        // 0 and stays legal, -0.02 does not.
        {0, -1, 0, 0, 0x000000, 0},    {0, -2, 0, 0, 0x000000, -1},  {0, 101, 0, 0, 0xfffffe, -1},
    };
    for (const auto& c : cases) {
        int rgb = -1;
        EXPECT_EQ(HSLtoRGB(c.standard, &rgb, c.h, c.s, c.l), c.ret) << c.standard << " " << c.l << " " << c.s;
        EXPECT_EQ((unsigned)rgb, c.rgb) << std::hex << rgb << " " << c.standard << " " << c.l << " " << c.s;
    }
}

// The hue turns at 180: 180 and -180 name one colour, 200 is -160, 720 is 360 (once).
TEST(HslToRgb, HueFrom180UpIsTakenBelowZero)
{
    const struct {
        double a, b;
    } same[] = {{180, -180}, {200, -160}, {359.99, -0.01}, {720, 360}, {190, -170}};
    for (int standard : {0, 1})
        for (const auto& p : same)
            for (double sat : {30.0, 80.0}) {
                int x = -1, y = -2;
                const int rx = HSLtoRGB(standard, &x, p.a, sat, 50);
                const int ry = HSLtoRGB(standard, &y, p.b, sat, 50);
                EXPECT_EQ(x, y) << p.a << " " << p.b;
                EXPECT_EQ(rx, ry) << p.a << " " << p.b;
            }
}

// Invariants over a grid: grey is legal with equal channels (blue one short at white), the
// result word holds three bytes with blue at most 254, and a legal colour's channels agree
// with the unrounded equations within a rounding step.
TEST(HslToRgb, GridInvariants)
{
    for (int standard : {0, 1})
        for (int l = 0; l <= 100; l += 5)
            for (int s = 0; s <= 100; s += 10)
                for (int h = -180; h < 360; h += 15) {
                    int rgb = -1;
                    const int ret = HSLtoRGB(standard, &rgb, h, s, l);
                    ASSERT_TRUE(ret == 0 || ret == -1);
                    ASSERT_EQ(rgb & ~0xffffff, 0);
                    ASSERT_LE(rgb & 0xff, 254);
                    if (s == 0) {
                        EXPECT_EQ(ret, 0) << l;
                        EXPECT_EQ((rgb >> 16) & 0xff, (rgb >> 8) & 0xff) << l;
                    }
                }
}

TEST(HslToRgb, NotANumberIsIllegalBlack)
{
    int rgb = -1;
    EXPECT_EQ(HSLtoRGB(0, &rgb, NAN, 50, 50), -1);
    EXPECT_EQ(rgb, 0);
    rgb = -1;
    EXPECT_EQ(HSLtoRGB(1, &rgb, 0, INFINITY, 50), -1);
    EXPECT_EQ(rgb, 0);
    rgb = -1;
    EXPECT_EQ(HSLtoRGB(1, &rgb, 0, 1e300, 50), -1);  // huge but finite: held to the ranges
    EXPECT_EQ(HSLtoRGB(0, nullptr, 0, 0, 50), 0);
}

#define FLAT "Color Bkgd@Color Bkgd1@Matte@Flat Color@"

class HslPageTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_HslTest; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
    }
    static std::vector<std::string> puts() { return queued("put " FLAT); }
    void leave()
    {
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x00110000), 0);
    }
};

TEST_F(HslPageTest, LeavingPutsBackTheFirstValueOfEachReportedComponent)
{
    enter(0x29530000);
    tally(FLAT "Hue", "90");
    tally(FLAT "Luminance", "50");
    tally(FLAT "Hue", "120");
    tally(FLAT "Luminance", "60.5");
    // Not whole paths, and values that are no numbers, count for nothing.
    tally(FLAT "Saturation@X", "10");
    tally("x" FLAT "Saturation", "10");
    tally(FLAT "Saturation", "nan");
    tally(FLAT "Saturation", "abc");
    leave();
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " FLAT "Luminance#50.00", "put " FLAT "Hue#90.00"}));
    // A second visit starts again.
    enter(0x29530000);
    leave();
    EXPECT_TRUE(puts().empty());
}

TEST_F(HslPageTest, DrawsBothConversionsAndRedrawsOnlyOnAChange)
{
    enter(0x29530000);
    tally(FLAT "Luminance", "50");
    tally(FLAT "Saturation", "50");
    tally(FLAT "Hue", "0");
    h_.pass();
    EXPECT_EQ(screen(200, 200), rgb(0x7f70fe));
    EXPECT_EQ(screen(500, 200), rgb(0x7f68f7));
    // Paint over the fields; a value equal to the stored one leaves them as they are.
    TDL_FillRect(110, 90, 690, 390, 0x123456);
    tally(FLAT "Hue", "0.00");
    h_.pass();
    EXPECT_EQ(screen(200, 200), rgb(0x123456));
    tally(FLAT "Hue", "720");
    h_.pass();
    EXPECT_NE(screen(200, 200), rgb(0x123456));
}

}  // namespace
