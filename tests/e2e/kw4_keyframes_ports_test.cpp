// The key-frame regions end to end: kw4's start-up set subscribes its binary link to the
// timelines 0x02, 0x10 and 0x11 at the daemon and asks the panel (procsim) for every region;
// procsim's answers pass the daemon and fill kw4's region store, the top area shows the seeded
// effect, and a run that procsim plays moves the marker on the Time Line page.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/tally.h"
#include "base/timecode.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "widgets/kf.h"

using namespace road;

namespace {

constexpr PageId kMisc = 0x32110000, kTimeLine = 0x61110000;

std::string hexOf(const std::vector<int>& bytes)
{
    std::string s;
    char b[4];
    for (int v : bytes) {
        snprintf(b, sizeof b, " %02X", v & 0xFF);
        s += b;
    }
    return s;
}

// M/E-1's effect: number 42 "E2E_TEST", two key frames from 01:00:01:00 after a lead of one
// second, ending at 01:00:10:00: the window runs from 01:00:00:00 to 01:00:10:00.
std::string seededEffect()
{
    std::vector<int> b = {1, 0, 42};
    for (char c : std::string("E2E_TEST"))
        b.push_back(c);
    b.insert(b.end(), {0, 0, 5, 0, 0, 0, 2});
    b.insert(b.end(), {0x01, 0, 0x01, 0, 0, 0, 0x01, 0, 0x01, 0, 0x10, 0, 0x01, 0, 0x11, 0});
    b.insert(b.end(), {0, 0, 0, 0, 0, 0x00, 60, 0x00, 0});
    return "timeline store 11" + hexOf(b);
}

// A running-status message of M/E-1 at 01:00:ss:00, key frame kf, running forward.
std::string running(int seconds, int kf)
{
    return "timeline send 10" + hexOf({1, 0, 0, 0x01, 0, seconds, 0, 0, kf, 0x01, 0, 0});
}

class Kw4KeyFrames : public RoadTest {
protected:
    void SetUp() override
    {
        KF_Init();
        openRoad({PageRows_KeyFrameTimeline[0],
                  {kMisc, {"Misc"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}},
                 {seededEffect(), "timeline store 02 01 02 00 00 00 00 00"});
        // The timecodes count frames at the system format's rate.
        ASSERT_NO_FATAL_FAILURE(readSystemFormat());
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        KF_Init();
    }
    static std::vector<uint32_t> topArea() { return pixels(508, 6, 797, 65); }
};

// The timeline messages the daemon passed to procsim, as "id: data" texts.
std::vector<std::string> timelineItems(const std::string& listing)
{
    std::vector<std::string> out;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);) {
        const std::string head = "panel 00 04 ";
        if (line.rfind(head, 0) != 0 || line.size() < head.size() + 14 ||
            line.compare(head.size() + 6, 6, "10 00 ") != 0)
            continue;
        out.push_back(line.substr(head.size() + 12));
    }
    return out;
}

}  // namespace

TEST_F(Kw4KeyFrames, RegionsFollowThePanelThroughTheDaemon)
{
    CreatePage(kMisc);
    InitialCommand1();

    // procsim's answers reach the store: the seeded effect and the selection of the 0x81 answer.
    ASSERT_TRUE(pump([] { return Region[0].effect_no == 42 && RefRegion == 1; }, kEventWaitMs))
        << "procsim:\n" << sim_.output() << "Tessind:\n" << tessind_.output();
    EXPECT_STREQ(Region[0].effect_name, "E2E_TEST");
    EXPECT_EQ(Region[0].kf_count, 2);
    EXPECT_EQ(KF_IsRegionSelected(0), 1);
    EXPECT_EQ(KF_IsRegionSelected(1), 0);

    // One region request a region (codes below 240, without the sub regions), then the
    // closing request, then the two timelines of the start-up set.
    std::vector<std::string> want;
    for (const KFRegion& r : Region)
        if (r.code < 240 && (r.code < 4 || r.code > 7))
            want.push_back("82" + hexOf({1, r.code, 1, 0}));
    want.push_back("81");
    want.insert(want.end(), {"82 01 44 01 00", "81 44", "82 01 45 01 00", "81 45"});
    const std::string listing = control_.receivedUntil("10 00 81 45", kEventWaitMs);
    const auto got = timelineItems(listing);
    std::string gotText, wantText;
    for (const auto& g : got)
        gotText += g + "\n";
    for (const auto& w : want)
        wantText += w + "\n";
    EXPECT_EQ(gotText, wantText);

    // Every subscribed timeline reaches kw4: 0x02 (selection), 0x10 (running), 0x11 (effect).
    ASSERT_EQ(control_.send("timeline send 02 02 04 00 00 00 00 00"), "ok\n");
    EXPECT_TRUE(pump([] { return RefRegion == 2 && KF_IsRegionSelected(1) == 1; }));
    ASSERT_EQ(control_.send(running(2, 1)), "ok\n");
    EXPECT_TRUE(pump([] { return Region[0].now_time == TC2Frame("01:00:02:00"); }));
    EXPECT_EQ(Region[0].direction, 1);

    // The top area shows the reference region's effect as the store holds it.
    ASSERT_EQ(control_.send("timeline send 02 01 02 00 00 00 00 00"), "ok\n");
    ASSERT_TRUE(pump([] { return RefRegion == 1; }));
    CreatePage(kTimeLine);
    pumpFor(200);
    const auto shown = topArea();
    KF_DrawTopArea(777);
    EXPECT_EQ(topArea(), shown);
    Region[0].effect_no = 43;
    KF_DrawTopArea(777);
    EXPECT_NE(topArea(), shown);
    Region[0].effect_no = 42;
    KF_DrawTopArea(777);
    EXPECT_EQ(topArea(), shown);
}

TEST_F(Kw4KeyFrames, ARunMovesTheMarkerOnTheTimeLinePage)
{
    InitialCommand1();
    ASSERT_TRUE(pump([] { return Region[0].effect_no == 42; }, kEventWaitMs))
        << "procsim:\n" << sim_.output() << "Tessind:\n" << tessind_.output();
    // (The 10-key assignment tallies of the start-up set decide the assignment: settle it here.)
    pumpFor(300);
    for (int r = 0; r < 64; ++r)
        KF_SetRegionAssigned(r, r == 0);
    CreatePage(kTimeLine);
    pumpFor(100);
    ASSERT_EQ(tlSTime, TC2Frame("01:00:00:00"));
    ASSERT_EQ(tlETime, TC2Frame("01:00:10:00"));

    // The marker of a running region: red lines at x 150 + p from the row's top (row 0, y 76).
    const uint32_t red = wfix::rgb(0xFF0000);
    auto markerAt = [&](int seconds) { return 150 + 500 * seconds / 10; };
    for (int seconds : {2, 3, 5, 8}) {
        ASSERT_EQ(control_.send(running(seconds, 1)), "ok\n");
        ASSERT_TRUE(pump([&] { return wfix::screen(markerAt(seconds), 78) == red; }))
            << seconds << " s";
        for (int before : {2, 3, 5, 8})
            if (before < seconds) {
                EXPECT_NE(wfix::screen(markerAt(before), 78), red) << before << " s, now " << seconds;
            }
    }
}
