// The knob road with real programs: kw4's knob column on a switcher level item, read through
// the daemon from procsim; wheel clicks over the knob write the new 16-bit word to the switcher,
// procsim echoes it and the knob shows the echoed value. A panel knob's detents come from the
// panel through the daemon as the knob's tally.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "gui/widgets/knob_fixture.h"

using namespace road;

namespace {

const std::string kWidth = "M/E-1@Key1@Edge@Edge@Border@Width";
const std::string kPanelKnob = "Panel@Common@Knob0";

KnobDef nb_road[] = {
    {0x01, "Width", NBF_2DEC, 0, 16, "M/E-1@Key1@Edge@Edge@Border@Width", 0},
    {0x02, "Panel", NBF_2DEC, 0, 100, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

constexpr PageId kPage = 0x32720000;

class Kw4KnobRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // Switcher 1 holds the width word 0x4000 (4.00 of 0 to 16).
        openRoad({{kPage, {"Misc"}, {{OBJ_NB, nb_road, 0}, {OBJ_PC, &kfix::knobRecorder(), 0}, {0, nullptr, 0}}, 0}},
                 {"seed proc 01 03 05 01 62 9A 40 00"});
        kfix::freshClock();
        GL_CreatePage = kPage;
        ASSERT_TRUE(pump([] { return sent("add " + kWidth) && sent("add " + kPanelKnob); }));
        kfix::knobMessages().clear();
    }
    // One wheel click over knob place 1, afterMs after the previous pass.
    void click(uint32_t afterMs)
    {
        FakeClock::now += afterMs;
        Kw4Harness::mouseDown(kfix::kKnobX, kfix::placeTop(1) + 10, 5);
        h_.pass(1, 0);
    }
};

TEST_F(Kw4KnobRoad, WheelWritesTheWordProcsimStoresAndTheKnobShowsTheEcho)
{
    // The page's add read the item; the answer is the knob's value.
    ASSERT_TRUE(pump([] { return Knob[0].valid == 1 && kfix::shown("Width") == 4; }));
    EXPECT_TRUE(sent("assign Knob0#" + kWidth));

    // The first click after a long pause steps by next to nothing; the second, 10 ms later,
    // by a hundredth of the range over 10 ms: 4.00 + 0.16.
    click(0);
    click(10);
    ASSERT_TRUE(pump([] { return sent("put " + kWidth + "#4.16"); }));
    EXPECT_TRUE(sent("put " + kWidth + "#4.00"));
    EXPECT_TRUE(sent("read " + kWidth));
    // 4.16 of 16 is the word 0x428F, written with the absolute mark on cmd2.
    const std::string w = control_.receivedUntil("proc 01 03 05 01 E2 9A 42 8F\n");
    EXPECT_NE(w.find("proc 01 03 05 01 E2 9A 42 8F\n"), std::string::npos) << w;
    // procsim stores it: a read of the item from another client answers the new word.
    ASSERT_GE(observer(kWidth), 0);
    EXPECT_EQ(lastLineUntil(kWidth + "#4.16"), kWidth + "#4.16");

    // The hold of the local change ends and the knob shows what came back.
    ASSERT_TRUE(pump([] { return Knob[0].editing == 0; }));
    EXPECT_DOUBLE_EQ(kfix::shown("Width"), 4.16);
    EXPECT_DOUBLE_EQ(Knob[0].value, 4.16);
}

TEST_F(Kw4KnobRoad, PanelKnobDetentsArriveAsTheKnobsTally)
{
    ASSERT_GE(observer(kPanelKnob), 0);
    pumpFor(200);  // the observer's add is through
    // The panel reports three detents of its first knob.
    ASSERT_EQ(control_.send("send panel 00 04 00 07 00 0B 80 01 00 00 03"), "ok\n");
    EXPECT_EQ(lastLineUntil(kPanelKnob + "#3"), kPanelKnob + "#3");
    ASSERT_TRUE(pump([] { return !kfix::knobOf(LMSG_KNOBFVAR).empty(); }));
    EXPECT_NEAR(kfix::shown("Panel"), 0.3, 1e-9);
}

// Replacing the knob column releases the physical knobs: kw4 sends "assign Knob0#null", the
// daemon binds the panel's knob 0 to nothing, and a turn of it then writes nothing.
TEST_F(Kw4KnobRoad, ReplacingTheColumnReleasesThePanelKnob)
{
    ASSERT_TRUE(pump([] { return sent("assign Knob0#" + kWidth); }));
    const std::string bound = "panel 00 04 00 09 00 04 00 01 03 03 01 E2 92\n";
    std::string got = control_.receivedUntil(bound, 5000);
    ASSERT_NE(got.find(bound), std::string::npos) << got;
    EXPECT_EQ(control_.send("knob 0 -5", "\n"), "ok 1\n");  // the width takes the turn

    NB_CreateBlank();
    ASSERT_TRUE(pump([] { return sent("assign Knob0#null") && sent("assign Knob1#null"); }));
    const std::string released = "panel 00 04 00 03 00 04 00\n";
    got = control_.receivedUntil(released, 5000);
    ASSERT_NE(got.find(released), std::string::npos) << got;
    EXPECT_EQ(control_.send("knob 0 -5", "\n"), "ok 0\n");
    // The daemon refused none of the assignments.
    const std::string log = ReadFile(h_.root().at("/var/log2/Tessind.log"));
    EXPECT_NE(log.find("assign Knob0#null"), std::string::npos);  // the daemon took the line in
    EXPECT_EQ(log.find("line [assign "), std::string::npos) << log;
}

}  // namespace
