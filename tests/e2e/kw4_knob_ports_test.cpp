// The knob road with real programs: kw4's knob column on a switcher level item, read through
// the daemon from procsim; wheel clicks over the knob write the new 16-bit word to the switcher,
// procsim echoes it and the knob shows the echoed value. A panel knob's detents come from the
// panel through the daemon as the knob's tally. A touch on the knob opens its number pad:
// Enter writes the typed value, Trim adds it to the knob's value, Close writes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/window.h"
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
    // One wheel click over knob place 1 (down unless up), afterMs after the previous pass.
    void click(uint32_t afterMs, bool up = false)
    {
        FakeClock::now += afterMs;
        Kw4Harness::mouseDown(kfix::kKnobX, kfix::placeTop(1) + 10, up ? 4 : 5);
        h_.pass(1, 0);
    }
    // A touch on knob place 1 opens the knob's pad.
    void openPad()
    {
        h_.pass(20, 10);
        Kw4Harness::mouseDown(kfix::kKnobX, kfix::placeTop(1) + 10);
        Kw4Harness::mouseUp(kfix::kKnobX, kfix::placeTop(1) + 10);
        h_.pass(20, 10);  // clear of the chattering time
        ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
    }
    // A touch on the pad key with the id ("0" to "9" are 16 to 25, Enter 32, Trim 48, "-" 80,
    // Close 240), then its pressed look runs out.
    void padKey(int id)
    {
        int x = 0, y = 0;
        Window_Origin(&x, &y);
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id) {
                Kw4Harness::mouseDown(x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2);
                Kw4Harness::mouseUp(x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2);
                h_.pass(20, 10);
                return;
            }
        FAIL() << "no pad key " << id;
    }
    // The echo of a write is through and the knob holds v again.
    bool knobSettlesAt(double v)
    {
        return pump([v] { return Knob[0].editing == 0 && Knob[0].valid && std::fabs(Knob[0].value - v) < 1e-9; });
    }
    // procsim received the width word (hex "HH LL") with the absolute mark.
    void expectWidthWord(const std::string& word)
    {
        const std::string line = "proc 01 03 05 01 E2 9A " + word + "\n";
        const std::string got = control_.receivedUntil(line);
        EXPECT_NE(got.find(line), std::string::npos) << got;
    }
};

TEST_F(Kw4KnobRoad, WheelWritesTheWordProcsimStoresAndTheKnobShowsTheEcho)
{
    // The page's add read the item; the answer is the knob's value.
    ASSERT_TRUE(pump([] { return Knob[0].valid == 1 && kfix::shown("Width") == 4; }));
    EXPECT_TRUE(sent("assign Knob0#" + kWidth));

    // The first click after a long pause moves the last shown digit; the second, 10 ms later,
    // a hundredth of the range over 10 ms: 4.01 + 0.16.
    click(0);
    click(10);
    ASSERT_TRUE(pump([] { return sent("put " + kWidth + "#4.17"); }));
    EXPECT_TRUE(sent("put " + kWidth + "#4.01"));
    EXPECT_TRUE(sent("read " + kWidth));
    // 4.17 of 16 is the word 0x42B8, written with the absolute mark on cmd2.
    const std::string w = control_.receivedUntil("proc 01 03 05 01 E2 9A 42 B8\n");
    EXPECT_NE(w.find("proc 01 03 05 01 E2 9A 42 B8\n"), std::string::npos) << w;
    // procsim stores it: a read of the item from another client answers the new word.
    ASSERT_GE(observer(kWidth), 0);
    EXPECT_EQ(lastLineUntil(kWidth + "#4.17"), kWidth + "#4.17");

    // The hold of the local change ends and the knob shows what came back.
    ASSERT_TRUE(pump([] { return Knob[0].editing == 0; }));
    EXPECT_DOUBLE_EQ(kfix::shown("Width"), 4.17);
    EXPECT_DOUBLE_EQ(Knob[0].value, 4.17);
}

// At the end it is turned towards, a wheel click writes that end again and reads it: the
// switcher gets the end's word, and the knob shows the end throughout and once the echo is in.
TEST_F(Kw4KnobRoad, WheelAtTheKnobsEndWritesTheEndAndTheKnobStaysThere)
{
    ASSERT_TRUE(knobSettlesAt(4));
    ASSERT_NO_FATAL_FAILURE(openPad());
    padKey(16);  // "0"
    padKey(32);  // Enter
    ASSERT_TRUE(pump([] { return sent("put " + kWidth + "#0.00"); })) << sentText();
    expectWidthWord("00 00");
    ASSERT_TRUE(knobSettlesAt(0));

    const size_t mark = sentText().size();
    click(1000, true);  // up, towards 0
    EXPECT_DOUBLE_EQ(kfix::shown("Width"), 0);
    ASSERT_TRUE(pump([mark] {
        return sentText().find("put " + kWidth + "#0.00\nread " + kWidth + "\n", mark) != std::string::npos;
    })) << sentText().substr(mark);
    expectWidthWord("00 00");
    EXPECT_TRUE(knobSettlesAt(0));
    EXPECT_DOUBLE_EQ(kfix::shown("Width"), 0);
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
    std::string got = control_.receivedUntil(bound, kEventWaitMs);
    ASSERT_NE(got.find(bound), std::string::npos) << got;
    EXPECT_EQ(control_.send("knob 0 -5", "\n"), "ok 1\n");  // the width takes the turn

    NB_CreateBlank();
    ASSERT_TRUE(pump([] { return sent("assign Knob0#null") && sent("assign Knob1#null"); }));
    const std::string released = "panel 00 04 00 03 00 04 00\n";
    got = control_.receivedUntil(released, kEventWaitMs);
    ASSERT_NE(got.find(released), std::string::npos) << got;
    EXPECT_EQ(control_.send("knob 0 -5", "\n"), "ok 0\n");
    // The daemon took the line in (the release above is its answer to it) and refused none of
    // the assignments; the lines it receives are logged at the trace level only.
    const std::string log = ReadRotatedLog(h_.root().at("/var/log2/Tessind.log"));
    EXPECT_EQ(log.find("line [assign "), std::string::npos) << log;
    EXPECT_EQ(log.find("recv_client_command: (cid"), std::string::npos) << log;
}

TEST_F(Kw4KnobRoad, PadEnterWritesTheTypedValue)
{
    ASSERT_TRUE(knobSettlesAt(4));
    ASSERT_NO_FATAL_FAILURE(openPad());
    EXPECT_STREQ(Window_Input(), "       4.00");  // the knob's value, taken as it stands
    padKey(21);  // "5" replaces it
    padKey(32);  // Enter
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_TRUE(pump([] { return sent("put " + kWidth + "#5.00"); })) << sentText();
    // 5.00 of 16 is the word 0x5000.
    expectWidthWord("50 00");
    EXPECT_TRUE(knobSettlesAt(5));
}

TEST_F(Kw4KnobRoad, PadTrimAddsToTheKnobAndStaysOpenUntilClosed)
{
    ASSERT_TRUE(knobSettlesAt(4));
    ASSERT_NO_FATAL_FAILURE(openPad());
    padKey(18);  // "2"
    padKey(48);  // Trim: 4.00 + 2
    EXPECT_EQ(GetWindow(), WIN_NUMINPUT);
    ASSERT_TRUE(pump([] { return sent("put " + kWidth + "#6.00"); })) << sentText();
    expectWidthWord("60 00");
    ASSERT_TRUE(knobSettlesAt(6));
    // The entry stays for the next trim, and "-" trims down.
    const size_t mark = sentText().size();
    padKey(80);
    padKey(48);
    ASSERT_TRUE(pump([mark] { return sentText().find("put " + kWidth + "#4.00", mark) != std::string::npos; }))
        << sentText();
    expectWidthWord("40 00");
    ASSERT_TRUE(knobSettlesAt(4));
    // A trim past the range (17 of 0 to 16) is refused in the pad; Close then ends it.
    const size_t refusedAt = sentText().size();
    padKey(64);  // Clear
    padKey(17);  // "1"
    padKey(23);  // "7"
    padKey(48);
    EXPECT_EQ(Window_Refused(), 1);
    EXPECT_EQ(GetWindow(), WIN_NUMINPUT);
    padKey(240);  // Close
    EXPECT_EQ(GetWindow(), 0);
    pumpFor(300);
    EXPECT_EQ(sentText().find("put ", refusedAt), std::string::npos) << sentText().substr(refusedAt);
}

TEST_F(Kw4KnobRoad, PadCloseWritesNothing)
{
    ASSERT_TRUE(knobSettlesAt(4));
    ASSERT_NO_FATAL_FAILURE(openPad());
    padKey(25);  // "9"
    padKey(240);  // Close
    EXPECT_EQ(GetWindow(), 0);
    pumpFor(300);
    EXPECT_EQ(sentText().find("put " + kWidth), std::string::npos) << sentText();
    // procsim sees no write of the item.
    const std::string got = receivedFor(500);
    EXPECT_EQ(got.find("E2 9A"), std::string::npos) << got;
    // The knob is no longer selected: a later pad opens afresh.
    ASSERT_NO_FATAL_FAILURE(openPad());
    EXPECT_STREQ(Window_Input(), "       4.00");
    padKey(240);
}

}  // namespace
