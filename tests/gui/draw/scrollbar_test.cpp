// Scroll bars: geometry, what a touch reports, the held-arrow repeat, the thumb.
#include "draw/scrollbar.h"

#include <gtest/gtest.h>

#include <array>

#include "../widgets/widget_fixture.h"
#include "draw/graphics.h"

using namespace wfix;

namespace {

// A page whose procedure puts up bar 0 (and bar 1 on the second page) and records LMSG_SBSEL.
int createOne(int on)
{
    if (on) {
        CreateScrollBar(0, 600, 100, 300);
        SB_SetPosition(0, 0, 10, 100);
    }
    return 0;
}
int createTwo(int on)
{
    if (on) {
        CreateScrollBar(0, 600, 100, 300);
        CreateScrollBar(1, 500, 100, 300);
    }
    return 0;
}
ProcDef g_one = {recordProc, createOne};
ProcDef g_two = {recordProc, createTwo};

class ScrollBarTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({
            {0x32110000, {"Misc"}, {{OBJ_PC, &g_one, 0}, {0, nullptr, 0}}, 0},
            {0x32120000, {"Misc", "Two"}, {{OBJ_PC, &g_two, 0}, {0, nullptr, 0}}, 0},
        });
    }
    // Touch-downs reported by the bars: {source, bar, value}.
    static std::vector<std::array<long, 3>> reports()
    {
        std::vector<std::array<long, 3>> out;
        for (auto& m : of(LMSG_SBSEL))
            out.push_back({m.ia, m.ib, m.c});
        return out;
    }
};

TEST_F(ScrollBarTest, CreateLaysOutArrowsAndTrack)
{
    ASSERT_EQ(CreateScrollBar(2, 10, 20, 200), 0);
    ScrollBarRecord r = SB_GetInfo(2);
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.position, 0);
    EXPECT_EQ(r.visible, 0);
    EXPECT_EQ(r.total, 0);
    const int32_t expect[][4] = {{10, 20, 50, 59}, {10, 180, 55, 219}, {10, 60, 55, 179}};
    const int32_t got[][4] = {{r.up_x1, r.up_y1, r.up_x2, r.up_y2},
                              {r.dw_x1, r.dw_y1, r.dw_x2, r.dw_y2},
                              {r.tr_x1, r.tr_y1, r.tr_x2, r.tr_y2}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(got[i][k], expect[i][k]) << i << "," << k;
    EXPECT_EQ(r.up_redraw + r.dw_redraw + r.tr_redraw, 3);

    for (int bad : {-1, 4, 1000}) {
        EXPECT_EQ(CreateScrollBar(bad, 0, 0, 100), -1);
        EXPECT_EQ(CloseScrollBar(bad), -1);
        EXPECT_EQ(SB_SetPosition(bad, 0, 0, 0), -1);
        EXPECT_EQ(SB_SetPositionRedraw(bad, 0, 0, 0), -1);
        EXPECT_EQ(SB_GetInfo(bad).active, 0);
    }
    EXPECT_EQ(CloseScrollBar(2), 0);
    EXPECT_EQ(SB_GetInfo(2).active, 0);
    EXPECT_EQ(SB_GetInfo(2).x, 10);  // the record keeps its values
}

TEST_F(ScrollBarTest, TouchReportsSourceBarAndValue)
{
    CloseScrollBarAll();
    CreateScrollBar(1, 100, 100, 300);  // track y 140 to 359
    struct Case {
        int total;
        int x, y;
        std::vector<std::array<long, 3>> sent;
    } cases[] = {
        {100, 120, 140, {{0, 1, 0}}},    // top row of the track
        {100, 120, 359, {{0, 1, 99}}},   // bottom row
        {100, 120, 250, {{0, 1, 50}}},
        {0, 120, 200, {{0, 1, -1}}},     // nothing to scroll
        {100, 120, 105, {{1, 1, -1}}},   // up arrow
        {100, 143, 105, {}},             // right of the 41-pixel up arrow
        {100, 143, 380, {{2, 1, 1}}},    // the down arrow is 46 wide
        {100, 146, 380, {}},
    };
    for (const auto& c : cases) {
        SB_SetPosition(1, 0, 10, c.total);
        messages().clear();
        SendMessage(MSG_DOWN, c.x, c.y, 0, 0);
        SendMessage(MSG_UP, c.x, c.y, 0, 0);
        EXPECT_EQ(reports(), c.sent) << c.x << "," << c.y;
    }
}

TEST_F(ScrollBarTest, DraggingTheTrackReportsWhileTheButtonIsHeld)
{
    CloseScrollBarAll();
    CreateScrollBar(0, 100, 100, 300);
    SB_SetPosition(0, 0, 10, 100);
    SendMessage(MSG_DOWN, 120, 140, 0, 0);
    SendMessage(MSG_MOTION, 120, 250, 1, 0);
    SendMessage(MSG_MOTION, 120, 500, 1, 0);  // below the track: held to the end
    SendMessage(MSG_MOTION, 120, 200, 0, 0);  // no button: nothing
    SendMessage(MSG_UP, 120, 200, 0, 0);
    SendMessage(MSG_MOTION, 120, 200, 1, 0);  // released: nothing
    std::vector<std::array<long, 3>> expect = {{0, 0, 0}, {0, 0, 50}, {0, 0, 99}};
    EXPECT_EQ(reports(), expect);
    CloseScrollBar(0);
    messages().clear();
    SendMessage(MSG_DOWN, 120, 140, 0, 0);
    EXPECT_TRUE(reports().empty());
}

TEST_F(ScrollBarTest, HoldingTheDownArrowForOneSecondRepeats)
{
    ASSERT_EQ(CreatePage(0x32110000), 0);
    h_.pass();
    messages().clear();
    Kw4Harness::mouseDown(620, 380);  // down arrow of bar 0
    h_.pass(100, 10);                 // one second of 10 ms passes
    Kw4Harness::mouseUp(620, 380);
    h_.pass(50, 10);
    // The touch, one at 300 ms, then one every 50 ms up to 1000 ms.
    auto sent = reports();
    EXPECT_EQ(sent.size(), 16u);
    for (auto& r : sent)
        EXPECT_EQ(r, (std::array<long, 3>{2, 0, 1}));
}

TEST_F(ScrollBarTest, TwoActiveBarsShareTheRepeatCountdown)
{
    ASSERT_EQ(CreatePage(0x32120000), 0);
    messages().clear();
    SendMessage(MSG_DOWN, 620, 380, 0, 0);  // bar 0's down arrow; bar 1 is active beside it
    std::vector<int> at;
    for (int tick = 1; tick <= 100; ++tick) {
        size_t before = reports().size();
        ScrollBarProc(MSG_TICK, 10, 0, 0, 0);
        if (reports().size() > before)
            at.push_back(tick);
    }
    SendMessage(MSG_UP, 620, 380, 0, 0);
    // Both bars take the elapsed time off the one countdown, so it runs out twice as often
    // and every other time on the held bar's turn: the first repeat comes after 180 ms
    // instead of 300 ms, then one every 50 ms.
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(at.front(), 18);
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_EQ(at[i] - at[i - 1], 5);
    EXPECT_EQ(reports().size(), 1u + at.size());
}

TEST_F(ScrollBarTest, PageChangeClosesTheBars)
{
    ASSERT_EQ(CreatePage(0x32120000), 0);
    EXPECT_EQ(SB_GetInfo(1).active, 1);
    ASSERT_EQ(CreatePage(0x00110000), 0);
    for (int i = 0; i < SB_MAX; ++i)
        EXPECT_EQ(SB_GetInfo(i).active, 0) << i;
}

TEST_F(ScrollBarTest, ThumbShowsThePartInView)
{
    CloseScrollBarAll();
    CreateScrollBar(0, 100, 100, 300);  // track (100, 140)-(145, 359)
    const int x = 120, y1 = 140, y2 = 359;
    struct Case {
        int position, visible, total;
        int top, bottom;  // thumb's light and dark rows; -1: no thumb
    } cases[] = {
        {0, 10, 5, -1, -1},        // everything visible
        {0, 0, 0, -1, -1},         // nothing at all
        {0, 110, 440, y1, y1 + 54},
        {330, 110, 440, y1 + 164, y2},
        {50, 1, 100, y1 + 102, y1 + 117},  // raised to 16 pixels
        {99, 1, 100, y2 - 16, y2 - 1},     // held inside the track
    };
    for (const auto& c : cases) {
        ASSERT_EQ(SB_SetPositionRedraw(0, c.position, c.visible, c.total), 0);
        int light = -1, dark = -1;
        for (int y = y1; y <= y2; ++y) {
            uint32_t p = screen(x, y);
            if (p == rgb(0x648CA0) && light < 0)
                light = y;
            if (p == rgb(0x001428))
                dark = y;
        }
        EXPECT_EQ(light, c.top) << c.position << "/" << c.visible << "/" << c.total;
        EXPECT_EQ(dark, c.bottom) << c.position << "/" << c.visible << "/" << c.total;
        if (c.top >= 0) {
            EXPECT_EQ(screen(x, c.top + 1), rgb(0x366372));
            EXPECT_EQ(screen(145, c.top + 1), rgb(0x003241));  // the thumb leaves the right column
        } else {
            EXPECT_EQ(screen(x, y1), rgb(0x003241));
            EXPECT_EQ(screen(x, y2), rgb(0x003241));
        }
    }
}

TEST_F(ScrollBarTest, ArrowFacesFollowTheTouchUnlessIgnored)
{
    CloseScrollBarAll();
    CreateScrollBar(0, 100, 100, 300);
    ScrollBarProc(MSG_TICK, 10, 0, 0, 0);
    ASSERT_NE(G_SB_dw_off, nullptr);
    ASSERT_NE(G_SB_dw_on, nullptr);
    const int dx = 100 + 5, dy = 360 + 5;
    EXPECT_EQ(screen(dx, dy), pixel(G_SB_dw_off, 5, 5));

    SendMessage(MSG_DOWN, dx, dy, 0, 0);
    ScrollBarProc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(screen(dx, dy), pixel(G_SB_dw_on, 5, 5));
    SendMessage(MSG_UP, dx, dy, 0, 0);
    ScrollBarProc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(screen(dx, dy), pixel(G_SB_dw_off, 5, 5));

    // A wheel click turned into a touch does not flash the arrow; the release draws it.
    SB_IgnoreRedraw(1);
    SendMessage(MSG_DOWN, dx, dy, 0, 0);
    ScrollBarProc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(screen(dx, dy), pixel(G_SB_dw_off, 5, 5));
    SendMessage(MSG_UP, dx, dy, 0, 0);
    ScrollBarProc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(screen(dx, dy), pixel(G_SB_dw_off, 5, 5));

    // One that became a touch of something else skips nothing: the next bar is drawn whole.
    SB_IgnoreRedraw(1);
    SendMessage(MSG_DOWN, 20, 20, 0, 0);
    SendMessage(MSG_UP, 20, 20, 0, 0);
    TDL_FillRectS(100, 100, 140, 139, 0x000000);
    CreateScrollBar(0, 100, 100, 300);
    ScrollBarProc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(screen(105, 105), pixel(G_SB_up_off, 5, 5));
}

}  // namespace
