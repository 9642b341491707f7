// The toggle road with real programs: kw4's page subscribes to a switcher on/off item through
// the daemon, the value procsim holds lights the toggle, a touch writes the opposite to the
// switcher, procsim echoes it and the daemon's line redraws the button.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "widgets/bt.h"
#include "support/buttons.h"

using namespace road;

namespace {

#define N6 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr
#define NORMAL bt_sel_normal, bt_drw_normal, bt_tly_normal

const std::string kInvert = "M/E-1@Key1@Type@Key Invert";

// A toggle on Key1's invert and a select button that writes a word the item does not know.
ButtonDef bt_road[] = {
    {1, "Key1\nInvert", "Key", BTT_TOGGLE, 120, 120, 203, 177, NORMAL, {"M/E-1@Key1@Type@Key Invert#", N6, nullptr}, 0, 0},
    {2, "Bad\nWord", nullptr, BTT_SELECT, 220, 120, 303, 177, NORMAL, {"M/E-1@Key1@Type@Key Invert#01", N6, nullptr}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {nullptr}, 0, 0},
};

constexpr PageId kPage = 0x32120000;

class Kw4SwitcherRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // Switcher 1 holds "on" for M/E-1 Key1 invert before the daemon reads it.
        openRoad({{kPage, {"Misc"}, {{OBJ_BT, bt_road, 0}, {OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}},
                 {"seed proc 01 03 04 01 62 0E 01"});
        ASSERT_GE(observer(kInvert), 0);
        GL_CreatePage = kPage;
        ASSERT_TRUE(pump([] { return sent("add " + kInvert); }));
    }
    std::vector<uint32_t> look(int id)
    {
        ButtonRecord* b = FindButton(id);
        return pixels(b->x1, b->y1, b->x2, b->y2);
    }
    void touch(int id)
    {
        ButtonRecord* b = FindButton(id);
        h_.pass(20, 10);  // clear of the chattering time
        Kw4Harness::mouseDown(b->x1 + 20, b->y1 + 20);
        Kw4Harness::mouseUp(b->x1 + 20, b->y1 + 20);
    }
    bool settled(int id, int state)
    {
        return pump(
            [&] { return FindButton(id)->state == state && FindButton(id)->press <= 0 && !FindButton(id)->dirty; });
    }
};

TEST_F(Kw4SwitcherRoad, AddReadsTheSwitcherTouchWritesTheOppositeAndTheEchoRedraws)
{
    // The page's add reached the switcher as a read of ea 1, item 0x62 0x0E; its answer lit
    // the toggle.
    EXPECT_NE(control_.receivedUntil("proc 01 03 03 01 62 0E\n").find("proc 01 03 03 01 62 0E\n"),
              std::string::npos);
    ASSERT_TRUE(settled(1, BTS_ON));
    EXPECT_EQ(lastLineUntil(kInvert + "#true"), kInvert + "#true");
    const auto on = look(1);

    touch(1);
    ASSERT_TRUE(pump([] { return sent("put " + kInvert + "#false"); }));
    const std::string got = control_.receivedUntil("proc 01 03 04 01 E2 0E 00\n");
    EXPECT_NE(got.find("proc 01 03 04 01 E2 0E 00\n"), std::string::npos) << got;
    // What the daemon sent back: the switcher's "off", after any repeat of "on".
    const auto lines = linesUntil(kInvert + "#false");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), kInvert + "#false");
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i], kInvert + "#true");
    ASSERT_TRUE(settled(1, BTS_OFF));
    const auto off = look(1);
    EXPECT_NE(on, off);

    // And back on: the opposite again.
    touch(1);
    ASSERT_TRUE(pump([] { return sent("put " + kInvert + "#true"); }));
    EXPECT_NE(control_.receivedUntil("proc 01 03 04 01 E2 0E 01\n").find("proc 01 03 04 01 E2 0E 01\n"),
              std::string::npos);
    ASSERT_TRUE(settled(1, BTS_ON));
    EXPECT_EQ(look(1), on);
}

TEST_F(Kw4SwitcherRoad, AWordTheItemDoesNotKnowSendsNothingAndTheDaemonCarriesOn)
{
    ASSERT_TRUE(settled(1, BTS_ON));
    control_.receivedUntil("proc 01 03 03 01 62 0E\n");
    ASSERT_EQ(lastLineUntil(kInvert + "#true"), kInvert + "#true");
    pumpFor(300);
    ReadFor(watch_, 50);  // a repeat of "on" for kw4's own read
    const auto before = look(1);

    touch(2);
    ASSERT_TRUE(pump([] { return sent("put " + kInvert + "#01"); }));
    pumpFor(500);
    const std::string got = receivedFor(300);
    EXPECT_EQ(got.find("proc 01 03 04 01 E2 0E"), std::string::npos) << got;
    EXPECT_EQ(ReadFor(watch_, 100), "");
    EXPECT_EQ(FindButton(1)->state, BTS_ON);
    EXPECT_EQ(look(1), before);
    EXPECT_TRUE(tessind_.running());

    // The daemon still serves the item.
    touch(1);
    ASSERT_TRUE(pump([] { return sent("put " + kInvert + "#false"); }));
    EXPECT_NE(control_.receivedUntil("proc 01 03 04 01 E2 0E 00\n").find("proc 01 03 04 01 E2 0E 00\n"),
              std::string::npos);
    EXPECT_TRUE(settled(1, BTS_OFF));
}

}  // namespace
