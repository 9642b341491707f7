// Knob column: subscriptions and panel assigns, layers, value texts, wheel, slider, holds,
// panel knob detents, selection for the input window, rebinding, and the input a table or
// the daemon can get wrong.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/status.h"
#include "base/timecode.h"
#include "draw/window.h"
#include "knob_fixture.h"
#include "util/log.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/rows.h"

using namespace wfix;
using namespace kfix;

namespace {


// One knob of every kind of path.
KnobDef nb_basic[] = {
    {0x01, "Level", NBF_2DEC, 0, 100, "Test@Level", 0},
    {0x02, "Count", NBF_INT, 0, 10, "Test@Count", 0},
    {0x03, "Panel", NBF_2DEC, 0, 100, "Panel@Common@Knob2", 10},
    {0x04, "Diff", NBF_2DEC, 0, 100, "LOCAL@Panel@Common@Knob3", 0.5},
    {0x05, "Local", NBF_2DEC, 0, 100, "LOCAL_Size", 0},
    NB_END,
};

KnobDef nb_layers[] = {
    {0x01, "A1", NBF_2DEC, 0, 100, "Lay@A1", 0}, {0x02, "A2", NBF_2DEC, 0, 100, "Lay@A2", 0},
    {0x03, "A3", NBF_2DEC, 0, 100, "Lay@A3", 0}, {0x04, "A4", NBF_2DEC, 0, 100, "Lay@A4", 0},
    {0x05, "A5", NBF_2DEC, 0, 100, "Lay@A5", 0}, {0x11, "B1", NBF_2DEC, 0, 100, "Lay@B1", 0},
    {0x12, "B2", NBF_2DEC, 0, 100, "Lay@B2", 0}, {0x13, "B3", NBF_2DEC, 0, 100, "Lay@B3", 0},
    NB_END,
};

// What a table can get wrong: no range, a reversed range, an unknown format, a panel knob
// without a scale, a place the panel does not have.
KnobDef nb_odd[] = {
    {0x01, "Flat", NBF_2DEC, 5, 5, "Odd@Flat", 0},
    {0x02, "Rev", NBF_2DEC, 100, -100, "Odd@Rev", 0},
    {0x03, "Fmt", 7, 0, 100, "Odd@Fmt", 0},
    {0x04, "Zero", NBF_2DEC, 0, 100, "Panel@Common@Knob3", 0},
    {0x05, "RevP", NBF_INT, 100, -100, "Panel@Common@Knob4", 1},
    {0x07, "High", NBF_2DEC, 0, 100, "Odd@High", 0},
    NB_END,
};

KnobDef nb_eleven[12];

KnobDef nb_crop[] = {
    {0x01, "H", NBF_2DEC, -50, 50, "M/E-1@Key1@Border/Crop@Crop@H", 0},
    {0x02, "V", NBF_2DEC, -50, 50, "M/E-1@Key1@Border/Crop@Crop@V", 0},
    NB_END,
};

KnobDef nb_wipe[] = {
    {0x01, "H", NBF_2DEC, -100, 100, "LOCAL_H", 0},
    {0x02, "Soft", NBF_2DEC, -100, 100, "LOCAL_Soft", 0},
    NB_END,
};

KnobDef nb_tc[] = {
    {0x01, "Dur", NBF_TIMECODE, -1, 1000, "Tc@Dur", 0},
    {0x02, "Len", NBF_TIMECODE, 0, 1000, "Tc@Len", 0},
    NB_END,
};

constexpr PageId kBasic = 0x32510000, kLayers = 0x32520000, kOdd = 0x32530000, kEleven = 0x32540000,
                 kCrop = 0x10050002, kTc = 0x32550000;

class KnobTest : public PageObjectTest {
protected:
    KnobTest() : PageObjectTest(Kw4Harness::defaultIni() + "LogFileName=yes\n") {}
    void SetUp() override
    {
        for (int i = 0; i < 11; ++i) {
            static char paths[11][16];
            snprintf(paths[i], 16, "Many@%d", i + 1);
            nb_eleven[i] = {(i / 5) << 4 | (i % 5 + 1), "M", NBF_2DEC, 0, 100, paths[i], 0};
        }
        nb_eleven[11] = NB_END;
        auto row = [](PageId id, KnobDef* t) {
            return PageRecord{id, {"M/E-1", "Key1"}, {{OBJ_NB, t, 0}, {OBJ_PC, &knobRecorder(), 0}, {0, nullptr, 0}}, 0};
        };
        install({row(kBasic, nb_basic), row(kLayers, nb_layers), row(kOdd, nb_odd), row(kEleven, nb_eleven),
                 row(kCrop, nb_crop), row(kWipePage, nb_wipe), row(kTc, nb_tc)});
        GL_MouseSliderControl = 0;
        BA_SetDefaultButton(0);
        freshClock();
    }
    void TearDown() override
    {
        CloseWindow();
        PageObjectTest::TearDown();
    }
    void enterKnobs(PageId id)
    {
        enter(id);
        knobMessages().clear();
        Net_TestReset();
    }
    // The queued lines about the test tables' paths and the panel knobs (a page change also
    // queues lines of its own).
    static std::vector<std::string> lines()
    {
        static const char* const marks[] = {"Test@", "Panel@", "Lay@", "Odd@", "Many@", "Crop@", "Tc@", "Knob"};
        std::vector<std::string> out;
        for (auto l : Net_PeekTextQueue()) {
            l.pop_back();
            for (const char* m : marks)
                if (l.find(m) != std::string::npos) {
                    out.push_back(l);
                    break;
                }
        }
        return out;
    }
    static void tick(int ms) { SendMessage(MSG_TICK, ms, 0, 0, 0); }
    static void press(int x, int y, int button) { SendMessage(MSG_DOWN, x, y, button, 0); }
};

using Lines = std::vector<std::string>;

TEST_F(KnobTest, CreatingAddsEveryKnobThenAssignsTheShownLayer)
{
    Net_TestReset();
    ASSERT_EQ(CreatePage(kBasic), 0);
    EXPECT_EQ(lines(), (Lines{"add Test@Level", "add Test@Count", "add Panel@Common@Knob2",
                              "add Panel@Common@Knob3", "assign Knob0#Test@Level", "assign Knob1#Test@Count",
                              "assign Knob2#Panel@Common@Knob2", "assign Knob3#Panel@Common@Knob3"}));

    // Leaving releases the panel knobs and then the subscriptions.
    Net_TestReset();
    ASSERT_EQ(CreatePage(kLayers), 0);
    Lines l = lines();
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(Lines(l.begin(), l.begin() + 8),
              (Lines{"assign Knob0#null", "assign Knob1#null", "assign Knob2#null", "assign Knob3#null",
                     "remove Test@Level", "remove Test@Count", "remove Panel@Common@Knob2",
                     "remove Panel@Common@Knob3"}));
}

TEST_F(KnobTest, EleventhKnobIsLoggedAndDropped)
{
    enterKnobs(kEleven);
    int n = 0;
    while (n <= NB_MAX && Knob[n].id > 0)
        ++n;
    EXPECT_EQ(n, NB_MAX);
    KnobDef extra = {0x22, "X", NBF_2DEC, 0, 1, "Many@X", 0};
    EXPECT_EQ(NB_PushTable(&extra), -1);
    std::ifstream log(PanelPath(Log_GetFileName()));
    std::stringstream all;
    all << log.rdbuf();
    const std::string s = all.str();
    const size_t at = s.find("Buffer overflow for NB Objects!!");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(s.find("Buffer overflow for NB Objects!!", at + 1), std::string::npos);
    ASSERT_EQ(CreatePage(kBasic), 0);
    EXPECT_TRUE(queued("remove Many@11").empty());
}

TEST_F(KnobTest, TitleSwitchesLayersAndThePageRemembersTheLayer)
{
    enterKnobs(kLayers);
    press(750, 100, 1);
    EXPECT_EQ(NB_GetLayer(), 1);
    EXPECT_EQ(lines(), (Lines{"assign Knob0#null", "assign Knob1#null", "assign Knob2#null", "assign Knob3#null",
                              "assign Knob4#null", "assign Knob0#Lay@B1", "assign Knob1#Lay@B2",
                              "assign Knob2#Lay@B3"}));
    ASSERT_EQ(knobOf(LMSG_KNOBLAYER).size(), 1u);
    EXPECT_EQ(knobOf(LMSG_KNOBLAYER)[0].id, 1);

    // The right button never switches; the place below the title is not the title.
    Net_TestReset();
    press(750, 100, 3);
    press(750, 122, 1);
    EXPECT_EQ(NB_GetLayer(), 1);

    // Back on the page the second layer is shown again and assigned.
    ASSERT_EQ(CreatePage(kBasic), 0);
    Net_TestReset();
    ASSERT_EQ(CreatePage(kLayers), 0);
    EXPECT_EQ(NB_GetLayer(), 1);
    EXPECT_EQ(queued("#Lay@").size(), 3u);
    EXPECT_EQ(queued("assign Knob0#Lay@B1").size(), 1u);

    // After the last layer comes the first.
    Net_TestReset();
    press(750, 100, 1);
    EXPECT_EQ(NB_GetLayer(), 0);
    EXPECT_EQ(queued("assign Knob4#Lay@A5").size(), 1u);
}

TEST_F(KnobTest, ValueTexts)
{
    struct Case {
        int format;
        double v;
        const char* text;
        bool known;
    } cases[] = {
        {NBF_1DEC, 1.26, "1.3", true},     {NBF_2DEC, 3.14159, "3.14", true}, {NBF_4DEC, 0.5, "0.5000", true},
        {NBF_INT, 2.5, "3", true},         {NBF_INT, -2.5, "-3", true},       {NBF_INT, 1e300, "2147483647", true},
        {NBF_TIMECODE, 50, nullptr, true}, {7, 1, "", false},
    };
    for (const auto& c : cases) {
        char buf[64] = "x";
        EXPECT_EQ(NB_VarText(c.format, c.v, buf, sizeof buf), c.known) << c.format;
        EXPECT_STREQ(buf, c.text ? c.text : Frame2TC(50, 3)) << c.format << " " << c.v;
    }
}

TEST_F(KnobTest, WheelStepsByClickSpacingAndPutsThenReads)
{
    enterKnobs(kBasic);
    tally("Test@Level", "50");
    wheel(false, 1, 0);   // far from any earlier click: the last shown digit
    wheel(false, 1, 10);  // 10 ms later: 1 % of the range
    EXPECT_EQ(lines(), (Lines{"put Test@Level#50.01", "read Test@Level", "put Test@Level#51.01", "read Test@Level"}));

    // The shown value stays the tallied one while the hold lasts; the echo lands there.
    EXPECT_DOUBLE_EQ(shown("Level"), 50);
    tally("Test@Level", "51");
    EXPECT_DOUBLE_EQ(shown("Level"), 51);
    Net_TestReset();
    wheel(false, 1, 5);  // 5 ms: 2 %, from the working value
    EXPECT_EQ(queued("put Test@Level#"), (Lines{"put Test@Level#53.01"}));

    // 500 ms after the last step the tallied value returns and the next step starts from it.
    tick(499);
    EXPECT_DOUBLE_EQ(shown("Level"), 51);
    tick(1);
    Net_TestReset();
    wheel(true, 1, 0);  // the first click upwards: far from any earlier one
    wheel(true, 1, 10);
    EXPECT_EQ(queued("put Test@Level#"), (Lines{"put Test@Level#50.99", "put Test@Level#49.99"}));

    // Clicks at the same tick count as 1 ms apart; the range holds.
    Net_TestReset();
    wheel(true, 1, 0);
    EXPECT_EQ(queued("put Test@Level#"), (Lines{"put Test@Level#39.99"}));

    // An integer knob steps by one, up towards min.
    tally("Test@Count", "4");
    Net_TestReset();
    wheel(true, 2, 1000);
    wheel(false, 2, 1000);
    EXPECT_EQ(queued("put Test@Count#"), (Lines{"put Test@Count#3", "put Test@Count#4"}));
}

// One detent from a held value: the step the spacing gives, but never less than the last digit
// the value text shows (a slow turn wrote the value the item already held); at the end the knob
// is turned towards, the put of that end and a read, and the shown value stays there. Wheel up
// runs towards min: upwards on a reversed knob, except that an integer knob steps -1 whatever
// its orientation.
TEST_F(KnobTest, OneDetentMovesTheShownValueOrPutsItsEnd)
{
    static const struct {
        int format;
        double min, max, start;
        bool up;
        uint32_t afterMs;
        const char* put;  // the value text written (at an end: that end)
    } kCases[] = {
        {NBF_2DEC, 0, 4, 0, true, 1000, "0.00"},        // an edge width at 0, turned down to it
        {NBF_2DEC, 0, 4, 0, false, 100000, "0.01"},     // a second and more apart: one digit
        {NBF_2DEC, 0, 4, 4, false, 1000, "4.00"},
        {NBF_2DEC, 0, 4, 2, false, 10, "2.04"},         // 10 ms apart: 1 % of the range
        {NBF_2DEC, 0, 4, 0.004, true, 1000, "0.00"},    // shown as 0.00: already at its end
        {NBF_2DEC, 0, 4, 0.004, false, 1000, "0.01"},   // on the shown digits from there
        {NBF_1DEC, 0, 100, 50, false, 100000, "50.1"},
        {NBF_4DEC, 0, 1, 0.5, true, 100000, "0.4999"},
        {NBF_2DEC, 109.59, -7.31, 50, true, 100000, "50.01"},  // reversed: up adds
        {NBF_2DEC, 109.59, -7.31, 109.59, true, 1000, "109.59"},
        {NBF_2DEC, 359.99, 0, 0, false, 1000, "0.00"},
        {NBF_INT, 100, -100, 0, true, 1000, "-1"},      // integer: -1 on wheel up even reversed
        {NBF_INT, 1, 9, 1, true, 1000, "1"},
        {NBF_INT, 1, 9, 9, false, 1000, "9"},
        {NBF_INT, 1, 255, 128, false, 1000, "129"},
        {NBF_TIMECODE, 0, 1000, 0, true, 1000, nullptr},  // nullptr: the timecode of frame 0
    };
    static KnobDef one[] = {{0x01, "Step", NBF_2DEC, 0, 100, "Step@Value", 0}, NB_END};
    enterKnobs(kBasic);
    for (const auto& c : kCases) {
        one[0].format = c.format;
        one[0].min = c.min;
        one[0].max = c.max;
        NB_Create(one, "");
        NB_SetVar(1, c.start);
        Net_TestReset();
        char startText[64];
        NB_VarText(c.format, c.start, startText, sizeof startText);
        wheel(c.up, 1, c.afterMs);
        const std::string what = std::to_string(c.format) + " " + std::to_string(c.min) + ".." +
                                 std::to_string(c.max) + " from " + std::to_string(c.start) + (c.up ? " up" : " down");
        const std::string put = c.put ? c.put : Frame2TC(0, 3);
        EXPECT_EQ(queued("Step@"), (Lines{"put Step@Value#" + put, "read Step@Value"})) << what;
        // While the hold lasts the knob shows what it showed before the turn.
        char shownText[64];
        NB_VarText(c.format, shown("Step"), shownText, sizeof shownText);
        EXPECT_STREQ(shownText, startText) << what;
        tick(500);  // the hold ends before the next case
    }

    // A panel knob at its end posts nothing (its value lives here, not in an item): the Still
    // Recall page took the repeated first number for a second touch on the entry.
    static KnobDef no[] = {{0x01, "No", NBF_INT, 1, 5, "Panel@Common@Knob0", 10}, NB_END};
    NB_Create(no, "");
    NB_SetVar(1, 1);
    knobMessages().clear();
    wheel(true, 1, 1000);
    EXPECT_TRUE(knobOf(LMSG_KNOBVAR).empty());
    wheel(false, 1, 1000);
    ASSERT_EQ(knobOf(LMSG_KNOBVAR).size(), 1u);
    EXPECT_EQ(knobOf(LMSG_KNOBVAR)[0].arg, 2);
}

TEST_F(KnobTest, WheelOnPanelAndLocalKnobsPostsToThePage)
{
    enterKnobs(kBasic);
    NB_SetVar(3, 20);
    wheel(false, 3, 10);
    wheel(false, 3, 10);
    EXPECT_TRUE(lines().empty());
    auto f = knobOf(LMSG_KNOBFVAR);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NEAR(f[1].value, 21.01, 0.001);
    EXPECT_EQ(f[1].third, 1);
    EXPECT_EQ(knobOf(LMSG_KNOBVAR).back().arg, 21);
    EXPECT_NEAR(shown("Panel"), 21.01, 0.001);

    // A LOCAL knob leaves its value to the page.
    knobMessages().clear();
    wheel(false, 5, 10);
    EXPECT_TRUE(lines().empty());
    ASSERT_EQ(knobOf(LMSG_KNOBFVAR).size(), 1u);
    EXPECT_NEAR(knobOf(LMSG_KNOBFVAR)[0].value, 1.0, 0.001);
    EXPECT_DOUBLE_EQ(shown("Local"), 0);

    // Off the column or over an empty place nothing happens.
    knobMessages().clear();
    SendMessage(MSG_WHEELDOWN, 700, placeTop(1) + 10, 0, 0);
    SendMessage(MSG_WHEELDOWN, kKnobX, 540, 0, 0);
    EXPECT_TRUE(knobMessages().empty());
}

TEST_F(KnobTest, WipePageSideKnobsPostOnlyAPointer)
{
    enterKnobs(kWipePage);
    wheel(false, 1, 0);
    wheel(false, 1, 10);
    ASSERT_EQ(knobOf(LMSG_KNOBVAR).size(), 2u);
    EXPECT_TRUE(knobOf(LMSG_KNOBFVAR).empty());
    EXPECT_EQ(knobOf(LMSG_KNOBVAR)[1].third, 0);
    EXPECT_NEAR(knobOf(LMSG_KNOBVAR)[1].value, 2.0, 0.001);
    knobMessages().clear();
    wheel(false, 2, 10);
    EXPECT_EQ(knobOf(LMSG_KNOBFVAR).size(), 1u);
}

TEST_F(KnobTest, BorderCropPagesHoldCropsOnTheirSideOfZero)
{
    enterKnobs(kCrop);
    tally("M/E-1@Key1@Border/Crop@Crop@H", "-0.5");
    wheel(false, 1, 0);   // far from any earlier click: the last shown digit
    wheel(false, 1, 10);  // one step of 1 would cross zero
    EXPECT_EQ(queued("put "), (Lines{"put M/E-1@Key1@Border/Crop@Crop@H#-0.49", "put M/E-1@Key1@Border/Crop@Crop@H#0.00"}));
    // Held at zero, a further click down writes the zero again and reads it back.
    Net_TestReset();
    wheel(false, 1, 10);
    EXPECT_EQ(queued("Crop@H"), (Lines{"put M/E-1@Key1@Border/Crop@Crop@H#0.00", "read M/E-1@Key1@Border/Crop@Crop@H"}));

    // Wheel up is not held: the vertical crop may go below zero that way.
    tally("M/E-1@Key1@Border/Crop@Crop@V", "0.5");
    Net_TestReset();
    wheel(true, 2, 0);
    wheel(true, 2, 10);
    EXPECT_EQ(queued("put ").back(), "put M/E-1@Key1@Border/Crop@Crop@V#-0.51");

    // Wheel down never leaves the vertical crop below zero.
    tick(500);
    tally("M/E-1@Key1@Border/Crop@Crop@V", "-0.5");
    Net_TestReset();
    wheel(false, 2, 1000);
    EXPECT_EQ(queued("put ").back(), "put M/E-1@Key1@Border/Crop@Crop@V#0.00");
}

TEST_F(KnobTest, SliderDragSetsTheValueAcrossItsWidth)
{
    enterKnobs(kBasic);
    tally("Test@Level", "10");
    press(kKnobX, placeTop(1) + 10, 3);
    SendMessage(MSG_MOTION, 754, 167, 0, 1);
    SendMessage(MSG_MOTION, 900, 167, 0, 1);  // past the right end: the maximum
    SendMessage(MSG_MOTION, 760, 167, 0, 0);  // button not held: nothing
    EXPECT_EQ(lines(), (Lines{"put Test@Level#50.00", "read Test@Level", "put Test@Level#100.00", "read Test@Level"}));
    SendMessage(MSG_UP, 760, 167, 0, 0);
    Net_TestReset();
    SendMessage(MSG_MOTION, 730, 167, 0, 1);
    EXPECT_TRUE(lines().empty());

    // With the left-button setting the left button drags, the right one selects.
    GL_MouseSliderControl = 1;
    Net_TestReset();
    press(kKnobX, placeTop(1) + 10, 1);
    SendMessage(MSG_MOTION, 714, 167, 1, 0);
    EXPECT_EQ(queued("put "), (Lines{"put Test@Level#0.00"}));
    SendMessage(MSG_UP, 714, 167, 0, 0);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(KnobTest, SlidersMarkerShowsTheValue)
{
    ASSERT_NE(rgb(0x00FFFF), rgb(0x006464));
    enterKnobs(kBasic);
    const int y = placeTop(1) + 40;
    tick(10);
    EXPECT_EQ(screen(754, y), rgb(0x006464));  // no value yet: no marker
    tally("Test@Level", "50");
    tick(10);
    EXPECT_EQ(screen(754, y), rgb(0x00FFFF));
    EXPECT_EQ(screen(753, y), rgb(0x00FFFF));
    EXPECT_EQ(screen(790, y), rgb(0x006464));
    tally("Test@Level", "0");
    tick(10);
    EXPECT_EQ(screen(714, y), rgb(0x00FFFF));
    EXPECT_NE(screen(754, y), rgb(0x00FFFF));
}

TEST_F(KnobTest, PanelKnobDetentsStepByScaleWithinLimits)
{
    enterKnobs(kBasic);
    NB_SetVar(3, 5);
    tally("Panel@Common@Knob2", "3");
    EXPECT_NEAR(shown("Panel"), 5.3, 1e-9);
    ASSERT_EQ(knobOf(LMSG_KNOBFVAR).size(), 1u);
    EXPECT_NEAR(knobOf(LMSG_KNOBFVAR)[0].value, 5.3, 1e-9);
    EXPECT_EQ(knobOf(LMSG_KNOBFVAR)[0].third, 0);
    EXPECT_EQ(knobOf(LMSG_KNOBFVAR)[0].protocol, 1);  // the macro recorder looks away
    EXPECT_EQ(GL_MM_Knob_Protcol, 0);
    EXPECT_TRUE(knobOf(LMSG_KNOBVAR).empty());  // 5 rounds to 5 still

    tally("Panel@Common@Knob2", "1000");
    EXPECT_DOUBLE_EQ(shown("Panel"), 100);
    ASSERT_EQ(knobOf(LMSG_KNOBUPPER).size(), 1u);
    EXPECT_EQ(knobOf(LMSG_KNOBUPPER)[0].arg, 100);
    EXPECT_EQ(knobOf(LMSG_KNOBVAR).back().arg, 100);
    tally("Panel@Common@Knob2", "-2000");
    EXPECT_DOUBLE_EQ(shown("Panel"), 0);
    EXPECT_EQ(knobOf(LMSG_KNOBLOWER).size(), 1u);
    EXPECT_TRUE(lines().empty());

    // "LOCAL@" knobs hand the detents on as differences.
    tally("Panel@Common@Knob3", "4");
    ASSERT_EQ(knobOf(LMSG_KNOBDIFF).size(), 1u);
    EXPECT_DOUBLE_EQ(knobOf(LMSG_KNOBDIFF)[0].value, 2.0);
    EXPECT_EQ(knobOf(LMSG_KNOBDIFF)[0].id, 4);
}

TEST_F(KnobTest, PanelKnobTallyIsIgnoredWhileTheKnobWindowIsOpen)
{
    enterKnobs(kBasic);
    NB_SetVar(3, 5);
    tick(10);
    press(kKnobX, placeTop(3) + 10, 1);
    ASSERT_EQ(GetWindow(), WIN_NUMINPUT);  // kind 13 is recorded as 2
    knobMessages().clear();
    Knob[2].redraw = 0;
    tally("Panel@Common@Knob2", "3");
    EXPECT_DOUBLE_EQ(shown("Panel"), 5);
    EXPECT_TRUE(knobMessages().empty());
    EXPECT_EQ(Knob[2].redraw, 0);
}

TEST_F(KnobTest, DaemonTalliesStoreNumbersAndIgnoreOtherTexts)
{
    enterKnobs(kBasic);
    tally("Test@Level", "42.5");
    EXPECT_DOUBLE_EQ(shown("Level"), 42.5);
    EXPECT_EQ(Knob[0].valid, 1);
    for (const char* bad : {"abc", "", "nan", "inf"})
        tally("Test@Level", bad);
    EXPECT_DOUBLE_EQ(shown("Level"), 42.5);
    // Same hash, other path: not this knob.
    tally("Test@Lveel", "7");
    EXPECT_DOUBLE_EQ(shown("Level"), 42.5);
    // A "LOCAL@" knob takes no value tallies of its own path.
    tally("LOCAL@Panel@Common@Knob3", "7");
    EXPECT_TRUE(knobOf(LMSG_KNOBDIFF).empty());
}

TEST_F(KnobTest, TouchSelectsAKnobForTheInputWindow)
{
    enterKnobs(kBasic);
    tally("Test@Level", "42.5");
    press(kKnobX, placeTop(1) + 10, 1);
    EXPECT_EQ(GetWindow(), WIN_NUMINPUT);  // kind 13 is recorded as 2
    EXPECT_STREQ(GL_KnobSetVar, "42.50");
    EXPECT_EQ(NB_SendValue(60), 0);
    EXPECT_EQ(lines(), (Lines{"put Test@Level#60.00"}));
    Net_TestReset();
    EXPECT_EQ(NB_SendTrimValue(70), 0);  // 42.5 + 70, within the range
    EXPECT_EQ(lines(), (Lines{"put Test@Level#100.00"}));

    // The open window keeps touches from the column.
    press(kKnobX, placeTop(2) + 10, 1);
    EXPECT_STREQ(GL_KnobSetVar, "42.50");
    NB_SetSelect(0);
    EXPECT_EQ(NB_SendValue(1), -1);
    EXPECT_STREQ(GL_KnobSetVar, "");

    // NB_SendValue2 sends for one knob and keeps the selection.
    Net_TestReset();
    EXPECT_EQ(NB_SendValue2(3, 33), 0);
    EXPECT_DOUBLE_EQ(shown("Panel"), 33);
    EXPECT_EQ(NB_SendValue2(99, 1), -1);
    EXPECT_TRUE(lines().empty());
}

TEST_F(KnobTest, DefaultRequests)
{
    enterKnobs(kBasic);
    press(kKnobX, placeTop(1) + 10, 2);
    EXPECT_EQ(lines(), (Lines{"default Test@Level", "read Test@Level"}));
    press(kKnobX, placeTop(3) + 10, 2);
    ASSERT_EQ(knobOf(LMSG_KNOBDEFAULT).size(), 1u);
    EXPECT_EQ(knobOf(LMSG_KNOBDEFAULT)[0].id, 3);

    // With the page frame's Default button on, a touch asks for the default and ends it.
    Net_TestReset();
    BA_SetDefaultButton(1);
    press(kKnobX, placeTop(2) + 10, 1);
    EXPECT_EQ(lines(), (Lines{"default Test@Count"}));
    EXPECT_EQ(BA_IsDefaultButton(), 0);
    EXPECT_EQ(GetWindow(), 0);

    // A LOCAL knob has nothing the daemon could reset.
    Net_TestReset();
    press(kKnobX, placeTop(5) + 10, 2);
    EXPECT_TRUE(lines().empty());
}

TEST_F(KnobTest, TimecodeKnobsShowFramesAsTimecodeOrTheirText)
{
    enterKnobs(kTc);
    NB_SetVar(1, 50);
    NB_SetVar(2, 75);
    press(kKnobX, placeTop(2) + 10, 1);
    EXPECT_EQ(std::string(GL_KnobSetVar), Frame2TC(75, 3));
    CloseWindow();
    NB_SetSelect(0);
    NB_SetStrVar(1, "--:--:--");
    NB_SetStrVar(2, "ignored");  // min is not below 0
    press(kKnobX, placeTop(1) + 10, 1);
    EXPECT_STREQ(GL_KnobSetVar, "--:--:--");
    CloseWindow();
    NB_SetSelect(0);
    press(kKnobX, placeTop(2) + 10, 1);
    EXPECT_EQ(std::string(GL_KnobSetVar), Frame2TC(75, 3));
}

TEST_F(KnobTest, KnobColumnKeepsItsTicksBesideTheInputWindow)
{
    enterKnobs(kBasic);
    tally("Test@Level", "50");
    wheel(false, 1, 10);
    press(kKnobX, placeTop(2) + 10, 1);
    ASSERT_EQ(GetWindow(), WIN_NUMINPUT);  // kind 13 is recorded as 2
    tally("Test@Level", "60");
    tick(500);
    EXPECT_DOUBLE_EQ(shown("Level"), 60);
    EXPECT_EQ(Knob[0].editing, 0);
}

TEST_F(KnobTest, RebindingMovesSubscriptionAndAssign)
{
    enterKnobs(kBasic);
    tally("Test@Level", "5");
    EXPECT_EQ(NB_SetCommand(1, "Test@Other"), 0);
    EXPECT_EQ(lines(), (Lines{"remove Test@Level", "assign Knob0#null", "assign Knob0#Test@Other", "add Test@Other"}));
    EXPECT_EQ(Knob[0].valid, 0);
    tally("Test@Other", "8");
    EXPECT_DOUBLE_EQ(shown("Level"), 8);
    EXPECT_EQ(NB_SetCommand(42, "Test@X"), -1);

    Net_TestReset();
    EXPECT_EQ(NB_SetCommand_NoAdd(2, "Test@Once"), 0);
    EXPECT_EQ(lines(), (Lines{"assign Knob1#null", "assign Knob1#Test@Once", "read Test@Once"}));
    // The next column sends no "remove" lines at all.
    Net_TestReset();
    ASSERT_EQ(CreatePage(kLayers), 0);
    EXPECT_TRUE(queued("remove ").empty());
    EXPECT_EQ(queued("add Lay@").size(), 8u);
}

TEST_F(KnobTest, PushAndPopSingleKnobs)
{
    enterKnobs(kBasic);
    KnobDef extra = {0x11, "Extra", NBF_2DEC, 0, 100, "Test@Extra", 0};
    EXPECT_EQ(NB_PushTable(&extra), 0);
    EXPECT_EQ(lines(), (Lines{"add Test@Extra"}));  // not on the shown layer: no assign
    EXPECT_EQ(NB_PushTable2(&extra), -1);

    Net_TestReset();
    KnobDef count = {0x02, "Count", 0, 0, 0, nullptr, 0};
    EXPECT_EQ(NB_PopTable2(&count), 0);
    EXPECT_EQ(lines(), (Lines{"remove Test@Count", "assign Knob1#null"}));
    EXPECT_EQ(Knob[1].id, 0x03);
    EXPECT_EQ(NB_PopTable2(&count), -1);

    Net_TestReset();
    EXPECT_EQ(NB_PopTable(), 0);
    EXPECT_EQ(lines(), (Lines{"remove Test@Extra"}));
    EXPECT_EQ(Knob[4].id, -1);
    EXPECT_EQ(NB_PushTable(nullptr), -1);
}

TEST_F(KnobTest, RangeOperations)
{
    enterKnobs(kOdd);
    NB_AddMinMax(2, 120, -50);  // reversed: widens to the larger min and the smaller max
    EXPECT_DOUBLE_EQ(Knob[1].min, 120);
    EXPECT_DOUBLE_EQ(Knob[1].max, -100);
    NB_AddMinMax(4, -10, 50);
    EXPECT_DOUBLE_EQ(Knob[3].min, -10);
    EXPECT_DOUBLE_EQ(Knob[3].max, 100);
    NB_SetMinMax(4, 1, 2);
    EXPECT_DOUBLE_EQ(Knob[3].max, 2);
    NB_SetDispVar(2, 7);
    EXPECT_EQ(Knob[1].editing, 1);
    tally("Odd@Rev", "9");
    EXPECT_DOUBLE_EQ(shown("Rev"), 9);
    tick(500);
    EXPECT_EQ(Knob[1].editing, 0);
    NB_InvalidVar(2);
    EXPECT_EQ(Knob[1].valid, 0);
    EXPECT_EQ(NB_SetCaption(2, "Back"), 0);
    EXPECT_STREQ(Knob[1].caption, "Back");
    EXPECT_EQ(NB_InvalidVar(0x33), -1);
}

TEST_F(KnobTest, BadTableInputIsWithstood)
{
    Net_TestReset();
    ASSERT_EQ(CreatePage(kOdd), 0);
    // The place the panel does not have is subscribed but never assigned nor shown.
    EXPECT_EQ(queued("add Odd@High").size(), 1u);
    EXPECT_TRUE(queued("assign Knob6").empty());
    EXPECT_EQ(queued("assign Knob").size(), 5u);
    h_.pass();
    Net_TestReset();
    knobMessages().clear();

    // No range or an unknown format: the knob shows its value and never steps.
    tally("Odd@Flat", "5");
    tally("Odd@Fmt", "3");
    wheel(false, 1, 10);
    wheel(true, 1, 10);
    wheel(false, 3, 10);
    press(kKnobX, placeTop(1) + 10, 3);
    SendMessage(MSG_MOTION, 760, 167, 0, 1);
    SendMessage(MSG_UP, 760, 167, 0, 0);
    EXPECT_TRUE(lines().empty());
    EXPECT_DOUBLE_EQ(shown("Flat"), 5);
    tick(10);

    // A reversed knob: wheel up moves towards its min, that is upwards.
    tally("Odd@Rev", "0");
    wheel(true, 2, 10);
    EXPECT_EQ(queued("put "), (Lines{"put Odd@Rev#1.00"}));  // 20 ms after the last click up

    // A panel knob without a scale does not step; a reversed one keeps its own ends.
    tally("Panel@Common@Knob3", "5");
    EXPECT_TRUE(knobMessages().empty());
    NB_SetVar(5, 0);
    tally("Panel@Common@Knob4", "3");
    EXPECT_DOUBLE_EQ(shown("RevP"), 3);
    EXPECT_TRUE(knobOf(LMSG_KNOBLOWER).empty());
    EXPECT_TRUE(knobOf(LMSG_KNOBUPPER).empty());
    tally("Panel@Common@Knob4", "200");
    EXPECT_DOUBLE_EQ(shown("RevP"), 100);
    ASSERT_EQ(knobOf(LMSG_KNOBLOWER).size(), 1u);
    EXPECT_EQ(knobOf(LMSG_KNOBLOWER)[0].arg, 100);
    tally("Panel@Common@Knob4", "-500");
    EXPECT_DOUBLE_EQ(shown("RevP"), -100);
    EXPECT_EQ(knobOf(LMSG_KNOBUPPER).size(), 1u);
    tally("Panel@Common@Knob4", "x");
    EXPECT_DOUBLE_EQ(shown("RevP"), -100);
    tally("Panel@Common@Knob9", "3");
    tick(10);

    // Null and -1 tables take the column down.
    EXPECT_EQ(NB_Create(nullptr, nullptr), 1);
    EXPECT_EQ(Knob[0].id, -1);
    EXPECT_EQ(NB_Create((void*)-1, "x"), 1);
    SendMessage(MSG_WHEELDOWN, kKnobX, placeTop(1) + 10, 0, 0);
    press(kKnobX, placeTop(1) + 10, 1);
    EXPECT_EQ(GetWindow(), 0);
}

}  // namespace

namespace {

ButtonDef bt_demo[] = {
    BT_BUTTON(49, "Toggle", "Demo", BTT_TOGGLE, BT_RECT(112, 448, 196, 513), "Demo@Toggle#"),
    BT_BUTTON(50, "Execute", "Demo", BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "Demo@Run#"),
    BT_BUTTON(51, "Jump", nullptr, BTT_JUMP, BT_RECT(308, 448, 392, 513), "#32510000"),
    BT_END,
};
constexpr PageId kDemo = 0x32560000;

// The knob column and a row of buttons on a page frame, as the operator sees them.
class KnobColumnLookTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({{kDemo, {"Misc", "Demo"},
                  {{OBJ_BT, bt_demo, 0}, {OBJ_NB, nb_basic, 0}, {OBJ_PC, &knobRecorder(), 0}, {0, nullptr, 0}}, 0}});
        BA_SetDefaultButton(0);
        enter(kDemo);
    }
};

}  // namespace

TEST_F(KnobColumnLookTest, ValueTextsStayInsideTheirKnobPlaces)
{
    tally("Test@Level", "87.25");
    tally("Test@Count", "7");
    tally("Demo@Toggle", "true");
    h_.pass(3);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        SDL_SaveBMP(Screen, (std::string(dir) + "/knob_column.bmp").c_str());
    // The value text (font 7 from Y + 50) and the slider lie inside the face, which fills
    // the place (706, Y)-(799, Y + 79) and leaves the 2-pixel gap to the next one alone.
    for (int p = 1; p <= 2; ++p) {
        const int top = placeTop(p);
        int textRows = 0;
        for (int y = top; y < top + 82; ++y)
            for (int x = 706; x <= 799; ++x)
                if (screen(x, y) == rgb(0x78FFFF)) {
                    EXPECT_LE(y, top + 78) << "place " << p;
                    ++textRows;
                }
        EXPECT_GT(textRows, 10) << "place " << p;
        // Left of the column the screen shows what lies under the faces.
        EXPECT_NE(screen(750, top + 76), screen(704, top + 76)) << "the face reaches the bottom of place " << p;
        EXPECT_EQ(screen(750, top + 80), screen(704, top + 80)) << "gap under place " << p;
    }
}
