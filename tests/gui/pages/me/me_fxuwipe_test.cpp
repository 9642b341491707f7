// The FXU wipe channel editor on its three page groups: the key transition FXU Wipe Adjust
// pages, the FXU Wipe Edge/Direction page and the Modify pages, of every bank, SUB bank and
// key. Knob turns as relative steps per channel, the crop symmetry, the 4:3 rule, the edge
// state machine, the pattern modifier, the main/sub block and the bad input the pages must take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/pagelookup.h"
#include "app/tally.h"
#include "draw/window_internal.h"
#include "gui/pages/me/me_fxuwipe_fixture.h"
#include "gui/widgets/knob_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_fxuedit.h"
#include "pages/me/me_fxuwipe.h"
#include "pages/me/me_key.h"
#include "services/filexfer.h"
#include "pages/pagegroups.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// Works the FXU wipe channel editor by touching buttons at their screen positions, turning knobs
// and sending tallies, and compares the exact lines queued. Most tests enter a page, tally a
// pattern, which sets the number of channels, switch items on, and press the button that takes the
// knob column. Only then do knob turns reach the channels, so this order matters. Modify, key
// transition and Edge/Direction each have their own FxuEdit_State. The expected lists also fix the
// order of the lines: an old knob group is removed before a new one is added.
int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
// Button ids run from 1 in rows of 16. Id 36 is column 3 of row 2, so it is touched at x = 154 +
// 294 = 448 and y = 216 + 176 = 392.
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

using Lines = std::vector<std::string>;

class FxuWipeTest : public FxuWipePageTest {
protected:
    // Touches a button and lets the program run one pass to handle it. A button that already owns
    // the knob column lets go of it or toggles, so a second press does not repeat the first.
    void press(int id)
    {
        touch(cx(id), cy(id));
        h_.pass();
    }
    // The page's lines since the queue was last emptied (the knob column's own panel knob
    // subscriptions and the drop folders' polls of the file engine left out).
    static Lines sent(const std::string& marker = "")
    {
        Lines out;
        // Keeps only the five verbs that ask the switcher for something. The two excluded paths
        // are written with a leading space, so they match only right after a verb.
        for (const auto& l : queued(marker))
            if (l.find(" Panel@Common@Knob") == std::string::npos && l.find(" File@") == std::string::npos && (l.rfind("put ", 0) == 0 || l.rfind("add ", 0) == 0 || l.rfind("remove ", 0) == 0 ||
                l.rfind("read ", 0) == 0 || l.rfind("default ", 0) == 0))
                out.push_back(l);
        return out;
    }
    // Tallies a turn as the panel would. Panel knobs count from 0 while places in the column count
    // from 1, so knob 0 drives place 1.
    static void knob(int k, const char* detents)
    {
        const std::string path = "Panel@Common@Knob" + std::to_string(k);
        tally(path.c_str(), detents);
    }
    // The message carries the address of the parameter, which is good only until this call
    // returns; the value has to be read while the message is being handled.
    static void typed(int id, double v) { SendMessage(LMSG_KNOBFVAR, id, (MsgArg)&v, 1, 0); }
    static void wheeled(int id, double v) { SendMessage(LMSG_KNOBVAR, id, (MsgArg)&v, 0, 0); }
    // A wheel click over knob place p 10 ms after another (1 % of the knob's range), the
    // queue emptied between; the first click comes long after any other and barely moves.
    static void wheelClick(bool up, int place)
    {
        kfix::freshClock();
        kfix::wheel(up, place, 0);
        Net_TestReset();
        kfix::wheel(up, place, 10);
    }
    // Returns the button's state: 0 is usable and 1 greyed. It is not a plain yes or no, as the
    // Edge/Direction test also expects a 2.
    static int grey(int id) { return BT_GetVisible(id); }

    // The Modify page of M/E-1 on a pattern, the queue emptied.
    void modify(const char* pattern, PageId page = 0x11650000, const char* prefix = "M/E-1")
    {
        enter(page);
        tally((std::string(prefix) + "@FXU Wipe@Pattern Select@Pattern").c_str(), pattern);
        Net_TestReset();
    }
};

// ---------------------------------------------------------------- steps

TEST(FxuEditSteps, AccelerationTableIsMonotonicAndSaturatesAt18Detents)
{
    EXPECT_EQ(knob_calc_tbl[0], 0);
    // Each entry must be larger than the one before, so that a faster turn never gives a smaller
    // step. Entry 18 is the last.
    for (int i = 1; i < 19; ++i)
        EXPECT_GT(knob_calc_tbl[i], knob_calc_tbl[i - 1]) << i;
    const struct {
        const char* text;
        // One detent gives 8 and three give 76. From 18 detents on the step stays at 11536, in
        // both directions with the sign kept. Text that is not a whole number gives 0, which the
        // pages take as no turn.
        int step;
    } cases[] = {{"1", 8}, {"-1", -8}, {"3", 76}, {"-3", -76}, {"17", 9932}, {"18", 11536},
                 {"25", 11536}, {"200", 11536}, {"-200", -11536}, {"0", 0}, {"abc", 0}, {"", 0},
                 {"3x", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FxuEdit_Step(c.text, nullptr), c.step) << c.text;
}

// Only well-formed pattern numbers give a channel count; letters, an empty text, five digits or a
// leading zero give -1.
TEST(FxuEditSteps, PatternTextsAndChannelPaths)
{
    const struct {
        const char* pattern;
        int channels;
    } patterns[] = {{"1201", 1}, {"7201", 1}, {"2701", 2}, {"3601", 3}, {"abc", -1}, {"", -1},
                    {"99999", -1}, {"0701", -1}};
    for (const auto& p : patterns)
        EXPECT_EQ(FxuEdit_PatternChannels(p.pattern), p.channels) << p.pattern;
    // 7201 is treated as 1201, that is less 6000, so both share one set of rules. 7000 and 8001
    // lie just outside the mapped range and come back unchanged.
    EXPECT_EQ(FxuEdit_MapPattern(7201), 1201);
    EXPECT_EQ(FxuEdit_MapPattern(7000), 7000);
    EXPECT_EQ(FxuEdit_MapPattern(8001), 8001);
    const struct {
        const char* path;
        // The number of "@"-separated parts the path must have, with the channel as the last. The
        // first path has six and gives 2; the same path asked for with seven gives -1. Channels
        // count from 1, and 0 and 5 are refused.
        int parts, channel;
    } paths[] = {{"M/E-1@FXU Wipe@Modify@Crop Mode@Crop@2", 6, 2},
                 {"M/E-1@FXU Wipe@Modify@Crop Mode@Crop@0", 6, -1},
                 {"M/E-1@FXU Wipe@Modify@Crop Mode@Crop@5", 6, -1},
                 {"M/E-1@FXU Wipe@Modify@Crop Mode@Crop@2", 7, -1},
                 {"M/E-1@FXU Wipe@Modify@Crop@2", 6, -1},
                 {"M/E-1@FXU Wipe@Modify@Crop Mode@Crop@2x", 6, -1},
                 {"M/E-1@FXU Wipe@Modify@Crop Mode@Crop@", 6, -1}};
    for (const auto& p : paths)
        EXPECT_EQ(FxuEdit_Channel(p.path, p.parts), p.channel) << p.path;
}

// ---------------------------------------------------------------- Modify

TEST_F(FxuWipeTest, ModifySizeStepsEverySelectedSizedChannelThroughTheTable)
{
    modify("2905");
    // Both channels need their size switched on, because the Size knob leaves out a selected
    // channel whose size is off.
    tally("M/E-1@FXU Wipe@Modify@Size@1", "true");
    tally("M/E-1@FXU Wipe@Modify@Size@2", "true");
    press(19);
    ASSERT_EQ(BT_GetKnobAssign(), 19);
    Net_TestReset();
    // 25 detents are more than the table holds, so the step is the largest one, 11536, and both
    // channels get the same.
    knob(0, "25");
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Size@Size@1#diff11536.00",
                                   "put M/E-1@FXU Wipe@Modify@Size@Size@2#diff11536.00"}));
    Net_TestReset();
    knob(0, "-1");
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Size@Size@1#diff-8.00",
                                   "put M/E-1@FXU Wipe@Modify@Size@Size@2#diff-8.00"}));
    // Knob tallies that step nothing, and a channel whose size is off.
    Net_TestReset();
    // "0" and "zz" both give a step of 0 and must send nothing. With the size of channel 2 off,
    // the turn that follows reaches channel 1 alone.
    knob(0, "0");
    knob(0, "zz");
    tally("M/E-1@FXU Wipe@Modify@Size@2", "false");
    knob(0, "-200");
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Size@Size@1#diff-11536.00"}));
}

TEST_F(FxuWipeTest, CropKnobsKeepTheCropSymmetric)
{
    modify("1201");
    tally("M/E-1@FXU Wipe@Modify@Crop Mode@Crop@1", "true");
    press(20);
    ASSERT_EQ(BT_GetKnobAssign(), 20);
    // Layer 0 holds H, V and All at panel knobs 0 to 2. On the second layer the same panel knobs
    // would move single edges.
    ASSERT_EQ(NB_GetLayer(), 0);
    ASSERT_TRUE(FxuEdit_State(FXE_MODIFY).liveCrop);
    tally("M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Left@1", "40");
    tally("M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Right@1", "40");
    const struct {
        // Steps are 8, 32 and 76 for one, two and three detents. Left takes the knob's sign and
        // Top the opposite one. Where the facing edge follows, it gets the same step with the sign
        // turned, so that both edges move by equal amounts.
        int k;
        const char* detents;
        Lines want;
    } cases[] = {
        {0, "3", {"put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Left@1#diff76.00"}},
        {0, "-3",
         {"put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Left@1#diff-76.00",
          "put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Right@1#diff76.00"}},
        // V: Top and Bottom are both 0, so Bottom follows only a closing turn.
        {1, "1", {"put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Top@1#diff-8.00"}},
        {1, "-1",
         {"put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Top@1#diff8.00",
          "put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Bottom@1#diff-8.00"}},
        {2, "2",
         {"put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Left@1#diff32.00",
          "put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Top@1#diff-32.00"}},
    };
    for (const auto& c : cases) {
        Net_TestReset();
        knob(c.k, c.detents);
        EXPECT_EQ(sent("put "), c.want) << c.k << " " << c.detents;
    }
    // Typed and wheeled values: Left and Bottom take minus, Right and Top plus.
    Net_TestReset();
    // Typing -30 on V counts by its size: Top becomes 30 and Bottom -30.
    typed(2, -30);
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Top@1#30.00",
                                   "put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Bottom@1#-30.00"}));
    Net_TestReset();
    // A wheel value of -5 lies below the lowest value of V, 0, and is held there. Lines are
    // compared as text, so the "-0.00" that comes from negating zero has to be expected too.
    wheeled(2, -5);
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Bottom@1#-0.00",
                                   "put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Top@1#0.00"}));
    Net_TestReset();
    // All drives four edges from one number: -12.50 for Left and Bottom, 12.50 for Right and Top.
    wheeled(3, -12.5);
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Right@1#12.50",
                                   "put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Left@1#-12.50",
                                   "put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Bottom@1#-12.50",
                                   "put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Top@1#12.50"}));
    Net_TestReset();
    // Id 0x13 is place 3 of layer 1, the Right edge alone. A single edge takes its value without
    // moving the facing one.
    typed(0x13, 7);
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Right@1#7.00"}));
    // A Left tally shows on H, All and Left, the rectangle keeps it cut to an integer.
    tally("M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Left@1", "12.7");
    EXPECT_EQ(FxuEdit_State(FXE_MODIFY).croprect[1], 12);
    Net_TestReset();
    // Resetting H has to reset both edges it stands for, or the crop would be left lopsided.
    SendMessage(LMSG_KNOBDEFAULT, 1, 0, 0, 0);
    EXPECT_EQ(sent(), (Lines{"default M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Left@1",
                             "default M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Right@1"}));
}

// Every knob of the Modify page's knob sets, one panel detent and one wheel click each: both
// send a step that is not zero, and the knob shows the value the tally brings back. The wheel
// click (up: 1 % of the range towards the knob's first bound) starts from the echo shown.
TEST_F(FxuWipeTest, EveryModifyKnobStepsOnOneDetentAndShowsTheEcho)
{
    const std::string m = "M/E-1@FXU Wipe@Modify@";
    const std::string pos = m + "Position@Position@", crop = m + "Crop Mode@Crop@", size = m + "Size@";
    using Tallies = std::vector<std::pair<std::string, std::string>>;
    // What each knob set needs before its button takes the column: the channels' items on, and
    // the first H and V tallies after the pattern, which only start new reads.
    const Tallies posOn = {{pos + "1", "true"}, {pos + "2", "true"}, {pos + "H@1", "0"}, {pos + "V@1", "0"}};
    // No H value is given, since a brick pattern has only V to edit.
    const Tallies brickOn = {{pos + "1", "true"}, {pos + "2", "true"}, {pos + "V@1", "0"}};
    const Tallies sizeOn = {{size + "1", "true"}, {size + "2", "true"}};
    const Tallies cropOn = {{crop + "1", "true"}};
    // In the wheel lines H starts from the echoed 10 and goes to 6.00. Relative H shows 10 because
    // channel 2 is at 10 and channel 1 at 0; a click brings it to 2, and each channel gets half of
    // that, -1.00 and 1.00. Size goes from 20 to 18.00, and crop H from -10 to -12.00.
    const struct {
        const char* knob;
        const char* pattern;
        const Tallies* given;
        int owner, id, k, knobs;  // knob id (layer << 4 | place), panel knob number, knobs of its set
        Lines detent;
        Tallies echo;
        double shown;
        Lines wheel;
    } cases[] = {
        // The brick's set first: the set is chosen when Position takes the column.
        {"brick V", "2803", &brickOn, 17, 0x02, 1, 1,
         {"put " + pos + "V@1#diff8.00", "put " + pos + "V@2#diff8.00"}, {{pos + "V@1", "10"}}, 10,
         {"put " + pos + "V@1#6.00", "put " + pos + "V@2#6.00"}},
        {"H", "2905", &posOn, 17, 0x01, 0, 4,
         {"put " + pos + "H@1#diff8.00", "put " + pos + "H@2#diff8.00"}, {{pos + "H@1", "10"}}, 10,
         {"put " + pos + "H@1#6.00", "put " + pos + "H@2#6.00"}},
        {"V", "2905", &posOn, 17, 0x02, 1, 4,
         {"put " + pos + "V@1#diff8.00", "put " + pos + "V@2#diff8.00"}, {{pos + "V@1", "10"}}, 10,
         {"put " + pos + "V@1#6.00", "put " + pos + "V@2#6.00"}},
        {"Relative H", "2905", &posOn, 17, 0x04, 3, 4,
         {"put " + pos + "H@1#diff-8.00", "put " + pos + "H@2#diff8.00"}, {{pos + "H@2", "10"}}, 10,
         {"put " + pos + "H@1#-1.00", "put " + pos + "H@2#1.00"}},
        {"Relative V", "2905", &posOn, 17, 0x05, 4, 4,
         {"put " + pos + "V@1#diff-8.00", "put " + pos + "V@2#diff8.00"}, {{pos + "V@2", "10"}}, 10,
         {"put " + pos + "V@1#-1.00", "put " + pos + "V@2#1.00"}},
        {"Size", "2905", &sizeOn, 19, 0x01, 0, 1,
         {"put " + size + "Size@1#diff8.00", "put " + size + "Size@2#diff8.00"}, {{size + "Size@1", "20"}}, 20,
         {"put " + size + "Size@1#18.00", "put " + size + "Size@2#18.00"}},
        {"crop H", "1003", &cropOn, 20, 0x01, 0, 7, {"put " + crop + "Left@1#diff8.00"}, {{crop + "Left@1", "-10"}},
         -10, {"put " + crop + "Right@1#12.00", "put " + crop + "Left@1#-12.00"}},
        {"crop V", "1003", &cropOn, 20, 0x02, 1, 7, {"put " + crop + "Top@1#diff-8.00"}, {{crop + "Top@1", "10"}}, 10,
         {"put " + crop + "Bottom@1#-12.00", "put " + crop + "Top@1#12.00"}},
        {"crop All", "1003", &cropOn, 20, 0x03, 2, 7,
         {"put " + crop + "Left@1#diff8.00", "put " + crop + "Top@1#diff-8.00"}, {{crop + "Left@1", "-10"}}, -10,
         {"put " + crop + "Right@1#12.00", "put " + crop + "Left@1#-12.00", "put " + crop + "Bottom@1#-12.00",
          "put " + crop + "Top@1#12.00"}},
        {"Top", "1003", &cropOn, 20, 0x11, 0, 7, {"put " + crop + "Top@1#diff8.00"}, {{crop + "Top@1", "10"}}, 10,
         {"put " + crop + "Top@1#8.00"}},
        {"Left", "1003", &cropOn, 20, 0x12, 1, 7, {"put " + crop + "Left@1#diff8.00"}, {{crop + "Left@1", "-10"}}, -10,
         {"put " + crop + "Left@1#-12.00"}},
        {"Right", "1003", &cropOn, 20, 0x13, 2, 7, {"put " + crop + "Right@1#diff8.00"}, {{crop + "Right@1", "10"}}, 10,
         {"put " + crop + "Right@1#8.00"}},
        {"Bottom", "1003", &cropOn, 20, 0x14, 3, 7, {"put " + crop + "Bottom@1#diff8.00"},
         {{crop + "Bottom@1", "-10"}}, -10, {"put " + crop + "Bottom@1#-12.00"}},
    };
    // Looks a knob up in the live table, which ends at the first id that is not positive. It
    // returns null when the current set has no such knob, and the caller asserts on that.
    auto knobAt = [](int id) -> const KnobRecord* {
        for (int i = 0; Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knob);
        FxuWipe_ResetState();  // each knob from a fresh editor: no rectangle or positions of the last
        modify(c.pattern);
        // These items have to be on before the button is pressed, because the press decides which
        // group of values goes live.
        for (const auto& t : *c.given)
            tally(t.first.c_str(), t.second.c_str());
        // A button that owns the column keeps it on the page's next visit, and the pattern
        // tally gave it its group again; touched once more it would let go.
        if (BT_GetKnobAssign() != c.owner)
            press(c.owner);
        ASSERT_EQ(BT_GetKnobAssign(), c.owner);
        const FxuEditState& s = FxuEdit_State(FXE_MODIFY);
        ASSERT_TRUE(c.owner == 17 ? s.livePos : c.owner == 19 ? s.liveSize : s.liveCrop);
        // The high digit of the id is the layer and the low digit the place: 0x13 is layer 1,
        // place 3.
        const int layer = c.id >> 4;
        if (NB_GetLayer() != layer)
            touch(750, 100);  // the column title steps the layer
        ASSERT_EQ(NB_GetLayer(), layer);
        const KnobRecord* k = knobAt(c.id);
        ASSERT_NE(k, nullptr);
        // Counts the whole set and not just the layer shown: crop has three knobs on the first
        // layer and four on the second, which makes 7.
        int knobs = 0;
        while (Knob[knobs].id > 0)
            ++knobs;
        EXPECT_EQ(knobs, c.knobs);

        Net_TestReset();
        knob(c.k, "1");
        EXPECT_EQ(sent("put "), c.detent);
        // The detent went out as a relative step, so the knob's new value is known only from this
        // tally. The wheel click afterwards starts from it and sends absolute values.
        for (const auto& t : c.echo)
            tally(t.first.c_str(), t.second.c_str());
        EXPECT_TRUE(k->valid);
        EXPECT_DOUBLE_EQ(k->value, c.shown);

        wheelClick(true, c.id & 0xF);
        EXPECT_EQ(sent("put "), c.wheel);
        if (layer != 0)
            touch(750, 100);  // back to the first layer, which the column remembers for the set
        ASSERT_EQ(NB_GetLayer(), 0);
    }
}

// A closed crop wheeled further closed stays closed: H and All take values up to 0 only, V from
// 0 up, so the wheel past 0 puts the edges at 0 again.
TEST_F(FxuWipeTest, WheelClosingAClosedCropPutsTheEdgesAtZero)
{
    const std::string crop = "M/E-1@FXU Wipe@Modify@Crop Mode@Crop@";
    // No edge is tallied after the pattern, so the crop starts closed with all four edges at 0.
    modify("1003");
    tally((crop + "1").c_str(), "true");
    press(20);
    ASSERT_EQ(BT_GetKnobAssign(), 20);
    ASSERT_EQ(NB_GetLayer(), 0);
    const struct {
        int place;
        // Zero keeps its sign in the text. H and V give Left and Top 0.00 and the facing edge its
        // negative. All works from Left, so there Bottom is 0.00 and Top is -0.00.
        Lines want;
    } cases[] = {
        {1, {"put " + crop + "Right@1#-0.00", "put " + crop + "Left@1#0.00"}},
        {2, {"put " + crop + "Bottom@1#-0.00", "put " + crop + "Top@1#0.00"}},
        {3,
         {"put " + crop + "Right@1#-0.00", "put " + crop + "Left@1#0.00", "put " + crop + "Bottom@1#0.00",
          "put " + crop + "Top@1#-0.00"}},
    };
    for (const auto& c : cases) {
        wheelClick(false, c.place);
        EXPECT_EQ(sent("put "), c.want) << c.place;
    }
}

// The relative knobs move channels 1 and 2 apart by equal amounts. One detent sends -8 to channel
// 1 and 8 to channel 2, and a typed 50 is split into -25 and 25, so the middle between them stays
// where it was.
TEST_F(FxuWipeTest, RelativePositionSpreadsChannelsOneAndTwo)
{
    modify("2905");
    tally("M/E-1@FXU Wipe@Modify@Position@Position@1", "true");
    tally("M/E-1@FXU Wipe@Modify@Position@Position@2", "true");
    press(17);
    ASSERT_EQ(BT_GetKnobAssign(), 17);
    Net_TestReset();
    knob(3, "1");
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Position@Position@H@1#diff-8.00",
                                   "put M/E-1@FXU Wipe@Modify@Position@Position@H@2#diff8.00"}));
    Net_TestReset();
    typed(5, 50);
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Position@Position@V@1#-25.00",
                                   "put M/E-1@FXU Wipe@Modify@Position@Position@V@2#25.00"}));
    // Without channel 2 selected the relative knobs do nothing.
    press(36);
    Net_TestReset();
    knob(3, "1");
    EXPECT_EQ(sent("put "), Lines{});
}

TEST_F(FxuWipeTest, BrickPatternEditsVOnlyOnCommonChannels)
{
    // Entered directly and not through modify(), which would empty the queue of the very lines
    // compared here.
    enter(0x11650000);
    tally("M/E-1@FXU Wipe@Pattern Select@Pattern", "2803");
    const Lines got = sent("@Position@Position@");
    // Each channel asks for its V position alone, without any line for H.
    EXPECT_EQ(got, (Lines{"add M/E-1@FXU Wipe@Modify@Position@Position@1",
                          "read M/E-1@FXU Wipe@Modify@Position@Position@V@1",
                          "add M/E-1@FXU Wipe@Modify@Position@Position@2",
                          "read M/E-1@FXU Wipe@Modify@Position@Position@V@2"}));
    // Size and both channel buttons are greyed, because this pattern moves its channels together
    // and leaves nothing to select.
    EXPECT_EQ(grey(19), 1);
    EXPECT_EQ(grey(35), 1);
    EXPECT_EQ(grey(36), 1);
    EXPECT_EQ(GL_2CHBrickPtnSel, 1);
}

// A corner button keeps the distances and changes only the signs. H 30 with V -10 is the bottom
// right corner; touching top left sends -30 and 10.
TEST_F(FxuWipeTest, CornerMirrorsThePositionIntoIt)
{
    modify("1201");
    tally("M/E-1@FXU Wipe@Modify@Position@Position@1", "true");
    // The first H and V tallies after a pattern only start new reads.
    tally("M/E-1@FXU Wipe@Modify@Position@Position@H@1", "0");
    tally("M/E-1@FXU Wipe@Modify@Position@Position@V@1", "0");
    tally("M/E-1@FXU Wipe@Modify@Position@Position@H@1", "30");
    tally("M/E-1@FXU Wipe@Modify@Position@Position@V@1", "-10");
    EXPECT_EQ(FxuWipe_Modify(0).bttmright, 1);
    Net_TestReset();
    press(33);
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Modify@Position@Position@H@1#-30.00",
                                   "put M/E-1@FXU Wipe@Modify@Position@Position@V@1#10.00"}));
    // No tally arrives after the press, so the record and the corner lamps must have been changed
    // by the touch itself.
    const ModifyRecord& r = FxuWipe_Modify(0);
    EXPECT_EQ(r.h, -30);
    EXPECT_EQ(r.v, 10);
    EXPECT_EQ((std::vector<int>{r.topleft, r.topright, r.bttmleft, r.bttmright}), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(BT_GetOnOff(33), 1);
    EXPECT_EQ(BT_GetOnOff(50), 0);
}

TEST_F(FxuWipeTest, SubModifyWithSubDisabledIgnoresPatternsAndGreys)
{
    GL_MEConfigType[1] = 3;  // SUB pages exist for a bank in multi program 2
    // The SUB page still opens with this off, but all its buttons are greyed and patterns are
    // dropped.
    SYS_DWSubEnable = 0;
    enter(0x15650000);
    for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50})
        EXPECT_EQ(grey(id), 1) << id;
    // Remembered to show that the tally of a two-channel pattern leaves the channel count as it
    // was.
    const int before = FxuEdit_State(FXE_MODIFY).ptn;
    Net_TestReset();
    tally("M/E-1 SUB@FXU Wipe@Pattern Select@Pattern", "2905");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(FxuEdit_State(FXE_MODIFY).ptn, before);
    // Enabled, the SUB page reads its pattern again and works on the SUB prefix.
    SYS_DWSubEnable = 1;
    // The setting alone tells the page nothing; this tally is what makes it look again. It has to
    // read the pattern because the one sent meanwhile was ignored.
    tally("Engineering Setup@Switcher@Config@FXU Wipe Sub Enable", "true");
    EXPECT_EQ(sent("read "), (Lines{"read M/E-1 SUB@FXU Wipe@Pattern Select@Pattern"}));
    Net_TestReset();
    tally("M/E-1 SUB@FXU Wipe@Pattern Select@Pattern", "1201");
    EXPECT_EQ(sent("add M/E-1 SUB@FXU Wipe@Modify@Crop Mode@Crop@"),
              (Lines{"add M/E-1 SUB@FXU Wipe@Modify@Crop Mode@Crop@1"}));
}

// The knobs are live on channel 2 when a one-channel pattern arrives. The four edges of channel 2
// have to be removed, or the page would go on listening to a channel the pattern no longer has.
TEST_F(FxuWipeTest, PatternChangeReleasesAKnobGroupOfAChannelTheNewPatternLacks)
{
    modify("2905");
    press(20);  // crop on channels 1 and 2, edges of channel 1
    press(35);  // unselect 1: channel 2 current, its crop edges live
    // ch counts from 0, so 1 is channel 2.
    ASSERT_EQ(FxuEdit_State(FXE_MODIFY).ch, 1);
    ASSERT_TRUE(FxuEdit_State(FXE_MODIFY).liveCrop);
    Net_TestReset();
    tally("M/E-1@FXU Wipe@Pattern Select@Pattern", "1201");
    const Lines removes = sent("remove ");
    EXPECT_EQ(removes, (Lines{"remove M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Top@2",
                              "remove M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Left@2",
                              "remove M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Right@2",
                              "remove M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Bottom@2"}));
    const FxuEditState& s = FxuEdit_State(FXE_MODIFY);
    EXPECT_EQ(s.ch, 0);
    EXPECT_EQ(s.ptn, 1);
    // Channel 1 was unselected before; it is selected again because the new pattern has no other
    // channel.
    EXPECT_EQ((std::vector<int>(s.chsel, s.chsel + 4)), (std::vector<int>{1, 0, 0, 0}));
    // The crop group comes back on channel 1 for the owner.
    EXPECT_EQ(sent("add M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Top@"),
              (Lines{"add M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Top@1"}));
}

// At least one channel stays selected. With two channels, taking away the only one selected hands
// both the selection and the current channel to the other.
TEST_F(FxuWipeTest, UnselectingTheOnlySelectedChannelSelectsTheOther)
{
    modify("2905");
    press(35);
    const FxuEditState& s = FxuEdit_State(FXE_MODIFY);
    EXPECT_EQ((std::vector<int>(s.chsel, s.chsel + 3)), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(s.ch, 1);
    press(36);  // the only one left: channel 1 comes back
    EXPECT_EQ((std::vector<int>(s.chsel, s.chsel + 3)), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(s.ch, 0);
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(BT_GetOnOff(36), 0);
    // A channel the pattern lacks has no effect.
    press(37);
    EXPECT_EQ(s.chsel[2], 0);
}

// ---------------------------------------------------------------- key transition FXU Wipe Adjust

TEST_F(FxuWipeTest, EnteringM3Key2FxuWipeAdjustSubscribesItsInputs)
{
    // Bank 3 and key 2 come from the id's second and third digits and must turn up in the editor's
    // path prefix.
    enter(0x13260003);
    EXPECT_STREQ(FxuEdit_State(FXE_KEYTRANS).reg, "M/E-3@Key2");
    const Lines got = sent();
    // Only these three are looked for among everything the page sends. The FXU status is
    // subscribed under M/E-1@Key1 although the page belongs to another key.
    for (const char* want : {"read Engineering Setup@System@Format@FXU Aspect",
                             "add M/E-1@Key1@Processed Key@FXU Status",
                             "add M/E-3@Key2@Transition@FXU Wipe Adjust@Pattern Select@Pattern"})
        EXPECT_NE(std::find(got.begin(), got.end(), want), got.end()) << want;
    EXPECT_EQ(grey(19), 1);
    EXPECT_EQ(grey(18), 0);
    // On the model with its own PGM/PST layout the DSK page greys 2ch as well.
    SYS_RefSwrType = 256;
    // The sum is 0x14160003, the page of the first PGM/PST key.
    enter(0x14060003 + 0x00100000);
    EXPECT_EQ(grey(18), 1);
    EXPECT_EQ(grey(19), 1);
}

TEST_F(FxuWipeTest, TwoChannelPatternWithCropOwningTheKnobs)
{
    enter(0x11160003);
    tally("M/E-1@Key1@Transition@FXU Wipe Adjust@Pattern Select@Pattern", "1201");
    tally("M/E-1@Key1@Transition@FXU Wipe Adjust@Crop Mode@Crop@1", "true");
    // Button 36 is the crop button on this page, while on the Modify page the same id is channel
    // 2.
    press(36);
    ASSERT_EQ(BT_GetKnobAssign(), 36);
    Net_TestReset();
    tally("M/E-1@Key1@Transition@FXU Wipe Adjust@Pattern Select@Pattern", "2701");
    const std::string p = "M/E-1@Key1@Transition@FXU Wipe Adjust@";
    const Lines got = sent();
    // The order is part of the test. The live edges of channel 1 go first, then the items of both
    // channels are added. Channel 2 joins without a crop, so it is switched on to match channel 1.
    // Last the edges of channel 1 come back, because crop still owns the knobs.
    const Lines want = {
        "remove " + p + "Crop Mode@Crop@Top@1",    "remove " + p + "Crop Mode@Crop@Left@1",
        "remove " + p + "Crop Mode@Crop@Right@1",  "remove " + p + "Crop Mode@Crop@Bottom@1",
        "add " + p + "Crop Mode@Crop@1",           "add " + p + "Edge2@Border@1",
        "add " + p + "Edge2@Soft Border@1",        "add " + p + "Crop Mode@Crop@2",
        "add " + p + "Edge2@Border@2",             "add " + p + "Edge2@Soft Border@2",
        "put " + p + "Crop Mode@Crop@2#true",      "add " + p + "Crop Mode@Crop@Top@1",
        "add " + p + "Crop Mode@Crop@Left@1",      "add " + p + "Crop Mode@Crop@Right@1",
        "add " + p + "Crop Mode@Crop@Bottom@1",
    };
    EXPECT_EQ(got, want);
}

// These patterns cannot be edited: the buttons grey and the crop lamp goes out. Nothing is sent
// and ptn stays 2, so the subscriptions of the pattern before remain in place. 7701 must behave
// like 1701, as patterns above 7000 are mapped down by 6000.
TEST_F(FxuWipeTest, Pattern1701SwitchesEditingOffAndKeepsSubscriptions)
{
    for (const char* pattern : {"1701", "7701"}) {
        // Entering and tallying 2701 again gives the second pattern the same lit crop to switch
        // off.
        enter(0x11160003);
        tally("M/E-1@Key1@Transition@FXU Wipe Adjust@Pattern Select@Pattern", "2701");
        tally("M/E-1@Key1@Transition@FXU Wipe Adjust@Crop Mode@Crop@1", "true");
        ASSERT_EQ(BT_GetOnOff(36), 1);
        Net_TestReset();
        tally("M/E-1@Key1@Transition@FXU Wipe Adjust@Pattern Select@Pattern", pattern);
        EXPECT_EQ(grey(36), 1) << pattern;
        EXPECT_EQ(grey(37), 1);
        EXPECT_EQ(grey(38), 1);
        EXPECT_EQ(BT_GetOnOff(36), 0);
        EXPECT_EQ(sent(), Lines{});
        EXPECT_EQ(FxuEdit_State(FXE_KEYTRANS).ptn, 2);
    }
}

TEST_F(FxuWipeTest, BadPatternTextsChangeNothing)
{
    enter(0x11160003);
    tally("M/E-1@Key1@Transition@FXU Wipe Adjust@Pattern Select@Pattern", "2701");
    Net_TestReset();
    for (const char* bad : {"abc", "", "99999", "0701"}) {
        tally("M/E-1@Key1@Transition@FXU Wipe Adjust@Pattern Select@Pattern", bad);
        EXPECT_EQ(FxuEdit_State(FXE_KEYTRANS).ptn, 2) << bad;
    }
    // Covers all four texts at once, since the queue was not emptied between them.
    EXPECT_EQ(sent(), Lines{});
    // Per-channel tallies with a bad channel or a wrong "@" count are dropped.
    for (const char* path : {"M/E-1@Key1@Transition@FXU Wipe Adjust@Crop Mode@Crop@0",
                             "M/E-1@Key1@Transition@FXU Wipe Adjust@Crop Mode@Crop@5",
                             "M/E-1@Key1@Transition@FXU Wipe Adjust@Crop Mode@Crop@X@1",
                             "M/E-1@Key1@FXU Wipe Adjust@Crop Mode@Crop@1"})
        tally(path, "true");
    const FxuEditState& s = FxuEdit_State(FXE_KEYTRANS);
    EXPECT_EQ((std::vector<int>(s.cropactive, s.cropactive + 4)), (std::vector<int>{0, 0, 0, 0}));
}

// Border and Soft Border have different knob sets, so changing between them removes the four
// border items before the five soft ones are added. Only the items of channel 1 are subscribed,
// yet the switch and later the knob steps go to both channels.
TEST_F(FxuWipeTest, SoftBorderOverALiveBorderAddsTheSoftItems)
{
    enter(0x11160003);
    const std::string p = "M/E-1@Key1@Transition@FXU Wipe Adjust@";
    tally((p + "Pattern Select@Pattern").c_str(), "2701");
    tally((p + "Edge2@Border@1").c_str(), "true");
    tally((p + "Edge2@Soft Border@1").c_str(), "false");
    tally((p + "Edge2@Soft Border@2").c_str(), "true");
    press(49);
    ASSERT_EQ(BT_GetKnobAssign(), 49);
    ASSERT_EQ(FxuEdit_State(FXE_KEYTRANS).type, 1);
    Net_TestReset();
    press(50);
    const Lines want = {
        "remove " + p + "Edge2@Border@Width@1",     "remove " + p + "Edge2@Border@Lum@1",
        "remove " + p + "Edge2@Border@Sat@1",       "remove " + p + "Edge2@Border@Hue@1",
        "put " + p + "Edge2@Border@1#true",         "put " + p + "Edge2@Soft Border@1#true",
        "put " + p + "Edge2@Soft Border@2#true",    "add " + p + "Edge2@Soft Border@Width@1",
        "add " + p + "Edge2@Soft Border@Soft@1",    "add " + p + "Edge2@Soft Border@Lum@1",
        "add " + p + "Edge2@Soft Border@Sat@1",     "add " + p + "Edge2@Soft Border@Hue@1",
    };
    EXPECT_EQ(sent(), want);
    Net_TestReset();
    // Panel knob 1 is the second of the set, Soft. Two detents give a step of 32.
    knob(1, "2");
    EXPECT_EQ(sent("put "), (Lines{"put " + p + "Edge2@Soft Border@Soft@1#diff32.00",
                                   "put " + p + "Edge2@Soft Border@Soft@2#diff32.00"}));
}

// The 4:3 button depends on two inputs: the status tells which unit carries the wipe, and the
// aspect line tells the format of that unit. With 16:9 on the first entry button 37 is usable,
// with 4:3 it is greyed.
TEST_F(FxuWipeTest, FourThreeCropFollowsTheUnitCarryingTheWipe)
{
    enter(0x11160003);
    const std::string p = "M/E-1@Key1@Transition@FXU Wipe Adjust@";
    tally("Engineering Setup@System@Format@FXU Aspect", "FXU1,16:9,4:3,4:3,4:3");
    tally((p + "Pattern Select@Pattern").c_str(), "1201");
    tally("M/E-1@Key1@Processed Key@FXU Status", "10F0F0F0F0F0F0F0_3");
    EXPECT_EQ(grey(37), 0);
    tally("Engineering Setup@System@Format@FXU Aspect", "FXU1,4:3,4:3,4:3,4:3");
    // The status is sent again after the aspect, so the button is judged with both values new.
    tally("M/E-1@Key1@Processed Key@FXU Status", "10F0F0F0F0F0F0F0_3");
    EXPECT_EQ(grey(37), 1);
    // Bad status and aspect values leave the copies alone.
    const FxuEditState& s = FxuEdit_State(FXE_KEYTRANS);
    // In turn: too short, two digits too many, the part after the underscore absent, and letters
    // that are not hex digits. The stored 1 and -1 must stay as the good status left them.
    for (const char* bad : {"1011121", "101112131415161718_1", "1011121314151617", "10111213141516zz_1"})
        tally("M/E-1@Key1@Processed Key@FXU Status", bad);
    EXPECT_EQ(s.fxuMe[0], 1);
    EXPECT_EQ(s.fxuMe[1], -1);
    // One aspect too few, a unit number out of range, and no unit number. The first entry must
    // still read 4:3.
    for (const char* bad : {"FXU1,16:9,16:9,16:9", "FXU9,16:9,16:9,16:9,16:9", "FX,16:9,16:9,16:9,16:9"})
        tally("Engineering Setup@System@Format@FXU Aspect", bad);
    EXPECT_STREQ(s.fxuAsp[0], "4:3");
    // The second unit fills channels 5 to 8.
    tally("Engineering Setup@System@Format@FXU Aspect", "FXU2,16:9,14:9,4:3,16:9");
    EXPECT_STREQ(s.fxuAsp[4], "16:9");
    EXPECT_STREQ(s.fxuAsp[5], "14:9");
    EXPECT_STREQ(s.fxuAsp[0], "4:3");
}

TEST_F(FxuWipeTest, ModifyFourThreeOfA7000PatternFollowsTheScreenAspect)
{
    enter(0x12650000);
    // Index 1 is M/E-2 here, as this array counts banks from 0, while GL_MEConfigType in these
    // tests has M/E-2 at index 2.
    SYS_RefSwrScreenAspect[1] = 0;
    // Makes the editor take the value just set. Otherwise the next pattern would be seen as a
    // change of aspect and ask for the page again.
    FxuEdit_TakeScreenAspect();
    tally("M/E-2@FXU Wipe@Pattern Select@Pattern", "7201");
    EXPECT_EQ(grey(21), 1);
    // A change of the bank's screen aspect re-creates the page instead.
    SYS_RefSwrScreenAspect[1] = 1;
    // Cleared so that the id found afterwards can only come from the pattern tally.
    GL_CreatePage = 0;
    tally("M/E-2@FXU Wipe@Pattern Select@Pattern", "7201");
    EXPECT_EQ(GL_CreatePage, 0x12650000u);
    // The request is dropped and the page entered by hand, so that the new aspect is in force when
    // the pattern comes.
    GL_CreatePage = 0;
    enter(0x12650000);
    tally("M/E-2@FXU Wipe@Pattern Select@Pattern", "7201");
    EXPECT_EQ(grey(21), 0);
}

// Channel 1 is current, so its tallies set the lamps. Button 20 is usable with "Last 5p" and
// greyed with "Linear".
TEST_F(FxuWipeTest, RemoveFromBeginFollowsTheCurrentChannel)
{
    enter(0x11160007);
    const std::string p = "M/E-1@Key1@Transition@FXU Wipe Adjust@Remove From Begin@";
    tally("M/E-1@Key1@Transition@FXU Wipe Adjust@Pattern Select@Pattern", "2701");
    tally((p + "Crop Trans@1").c_str(), "Linear");
    EXPECT_EQ(BT_GetOnOff(19), 1);
    EXPECT_EQ(grey(20), 1);
    tally((p + "Crop Trans@1").c_str(), "Last 5p");
    EXPECT_EQ(grey(20), 0);
    // A value for channel 2, which is not current, must leave the lamp at button 18, where "Last
    // 5p" of channel 1 put it.
    tally((p + "Crop Trans@2").c_str(), "Cut");
    EXPECT_EQ(BT_GetOnOff(18), 1);
    Net_TestReset();
    // Touching Cut writes to both channels of the pattern, although only the current one is
    // displayed.
    press(17);
    EXPECT_EQ(sent("put "), (Lines{"put " + p + "Crop Trans@1#Cut", "put " + p + "Crop Trans@2#Cut"}));
}

// ---------------------------------------------------------------- Edge/Direction and modifier

TEST_F(FxuWipeTest, ModifierItemsFollowThePattern)
{
    // Makes the SUB pages of M/E-2 exist; 0x16630000 is bank 2 plus 4 for SUB.
    GL_MEConfigType[2] = 3;
    enter(0x16630000);  // M/E-2 SUB 3ch
    const std::string m = "M/E-2 SUB@FXU Wipe@PatternModifier@1@";
    tally("M/E-2 SUB@FXU Wipe@Pattern Select@Pattern", "2861");
    Net_TestReset();
    tally("M/E-2 SUB@FXU Wipe@Pattern Select@Pattern", "3601");
    Lines want;
    // Each pattern has its own item numbers: 0, 1, 2 and 4 for 2861, and nine of them for 3601.
    // The pattern number is part of the path, so the old items must be removed under the old
    // number before the new ones are added.
    for (int i : {0, 1, 2, 4})
        want.push_back("remove " + m + "2861@" + std::to_string(i));
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9})
        want.push_back("add " + m + "3601@" + std::to_string(i));
    EXPECT_EQ(sent("PatternModifier"), want);
    EXPECT_STREQ(FxuWipe_NowPtnNo(), "3601");
    // A value that is no number subscribes nothing.
    Net_TestReset();
    // The "@" would split the path the number goes into. The remembered number becomes empty, so
    // no items are built from it.
    tally("M/E-2 SUB@FXU Wipe@Pattern Select@Pattern", "36@01");
    EXPECT_EQ(sent("add "), Lines{});
    EXPECT_STREQ(FxuWipe_NowPtnNo(), "");
}

TEST_F(FxuWipeTest, EdgeDirectionChannelsAndTheFlatColorOfSubPages)
{
    enter(0x12640000);
    EXPECT_EQ(grey(51), 2);  // M/E-2 not in multi program 2
    tally("M/E-2@FXU Wipe@Pattern Select@Pattern", "2851");
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(BT_GetOnOff(36), 1);
    EXPECT_EQ(grey(37), 1);
    Net_TestReset();
    press(33);
    // Border and Soft Border exclude each other, so every channel gets one true and the other
    // false. The knob items are added for channel 1 only, the current one.
    EXPECT_EQ(sent(), (Lines{"put M/E-2@FXU Wipe@Edge/Direction@Edge@Border@1#true",
                             "put M/E-2@FXU Wipe@Edge/Direction@Edge@Soft Border@1#false",
                             "put M/E-2@FXU Wipe@Edge/Direction@Edge@Border@2#true",
                             "put M/E-2@FXU Wipe@Edge/Direction@Edge@Soft Border@2#false",
                             "add M/E-2@FXU Wipe@Edge/Direction@Edge@Border@Width@1",
                             "add M/E-2@FXU Wipe@Edge/Direction@Edge@Border@Lum@1",
                             "add M/E-2@FXU Wipe@Edge/Direction@Edge@Border@Sat@1",
                             "add M/E-2@FXU Wipe@Edge/Direction@Edge@Border@Hue@1"}));
    // The SUB setting and the bank's configuration are both set before entering, since the page
    // looks at them when it opens.
    SYS_DWSubEnable = 1;
    GL_MEConfigType[2] = 3;
    enter(0x16640000);
    EXPECT_EQ(grey(51), 0);
    EXPECT_STREQ(FxuEdit_State(FXE_EDGEDIR).reg, "M/E-2 SUB");
}

// A lit button that does not own the knob column only takes the column on the first touch. This
// way the knobs can be reached without switching the limit off.
TEST_F(FxuWipeTest, PatternLimitTogglesOnlyOnASecondTouch)
{
    enter(0x11640000);
    tally("M/E-1@FXU Wipe@Edge/Direction@Pattern Limit", "true");
    EXPECT_EQ(BT_GetOnOff(20), 1);
    // Gives the column to another button, so that the next touch of 20 finds it lit but not the
    // owner.
    press(21);
    Net_TestReset();
    press(20);  // lit, another owner: the column moves
    EXPECT_EQ(sent("put "), Lines{});
    EXPECT_EQ(BT_GetKnobAssign(), 20);
    press(20);
    EXPECT_EQ(sent("put "), (Lines{"put M/E-1@FXU Wipe@Edge/Direction@Pattern Limit#false"}));
}

// ---------------------------------------------------------------- reach

TEST_F(FxuWipeTest, EveryPageOpensFromTheJumpWindowAndItsTabs)
{
    // The four digits form the upper half of the id and the part after the point the lower:
    // "1565.01" becomes 0x15650001.
    const struct {
        const char* field;
        PageId page;
    } cases[] = {{"1164", 0x11640000}, {"1565.01", 0x15650001}, {"1861", 0x18610000},
                 {"1416.07", 0x14160007}, {"1326.03", 0x13260003}};
    // SUB pages are offered for banks in multi program 2.
    for (int& type : GL_MEConfigType)
        type = 3;
    for (const auto& c : cases) {
        EXPECT_EQ(win_field_page_id(c.field), c.page) << c.field;
        EXPECT_NE(SearchPageTable(c.page), nullptr) << c.field;
    }
    // The Transition tab resolves by the bank's key transition setting.
    SYS_KeyTransitionME2 = 0;
    ASSERT_NE(SearchPageTable(0x12360000), nullptr);
    EXPECT_EQ(SearchPageTable(0x12360000)->id, 0x12360100u);
    SYS_KeyTransitionME2 = 1;
    EXPECT_EQ(SearchPageTable(0x12360000)->id, 0x12360200u);
    // Set back by hand, because the fixture does not restore this setting.
    SYS_KeyTransitionME2 = 0;
    // The FXU Wipe tabs of a SUB page lead to the SUB pages, the key pages' jumps to the key's.
    GL_MEConfigType[2] = 3;
    enter(0x16640000);
    // Links are written for M/E-1 and shifted to the bank and key of the page shown. From M/E-2
    // SUB the shift is 0x5000000, and from M/E-3 Key2 it is 0x2100000.
    PageId id = 0x11650000;
    AddPageOffset(&id);
    EXPECT_EQ(id, 0x16650000u);
    enter(0x13260003);
    id = 0x11160007;
    AddPageOffset(&id);
    EXPECT_EQ(id, 0x13260007u);
}

// Compares the two row tables with the full list of expected ids. Duplicates show up on inserting,
// absent pages in the lookups, and surplus pages in the final count. It reads only the tables, so
// it needs no fixture.
TEST(FxuWipeRows, EveryKeyBankAndSubBankHasItsPages)
{
    std::set<PageId> ids;
    for (const PageRecord* group : {PageRows_MeKeyTrans, PageRows_MeFxuWipe})
        for (const PageRecord* r = group; r->id != PAGE_END; ++r)
            EXPECT_TRUE(ids.insert(r->id).second) << std::hex << r->id;
    static const PageId kKeyPages[] = {0x11160100, 0x11160200, 0x11160001, 0x11160002, 0x11160003,
                                       0x11160004, 0x11160104, 0x11160005, 0x11160006, 0x11160007};
    static const PageId kBankPages[] = {0x11610000, 0x11620000, 0x11630000, 0x11640000, 0x11650000, 0x11650001};
    // Counts the expected pages: each bank has 4 x 10 key pages, 6 bank pages with 6 for SUB, and
    // 2 variants, which is 54. Four banks and the 5 PGM/PST pages make 221.
    size_t want = 0;
    for (PageId bank = 0; bank < 4; ++bank) {
        for (PageId key = 0; key < 4; ++key)
            for (PageId p : kKeyPages) {
                // Bank 2 and key 1, both counted from 0, turn 0x11160003 into 0x13260003, the page
                // of M/E-3 Key2.
                EXPECT_TRUE(ids.count(p + bank * 0x1000000 + key * 0x100000)) << std::hex << p << " " << bank;
                ++want;
            }
        for (PageId p : kBankPages) {
            EXPECT_TRUE(ids.count(p + bank * 0x1000000)) << std::hex << p;
            EXPECT_TRUE(ids.count(p + bank * 0x1000000 + 0x4000000)) << std::hex << p << " SUB";
            want += 2;
        }
        for (PageId p : {0x11610100u, 0x11620100u})
            EXPECT_TRUE(ids.count(p + bank * 0x1000000)) << std::hex << p;
        want += 2;
    }
    // PGM/PST's own pattern pages; SUB pages have no variants.
    for (PageId p : {0x14160204u, 0x14260204u, 0x14360204u, 0x14460204u, 0x14610200u})
        EXPECT_TRUE(ids.count(p)) << std::hex << p;
    want += 5;
    // Spot checks that a SUB page has no variant and that an M/E key lacks the pattern page
    // PGM/PST has.
    EXPECT_FALSE(ids.count(0x15610100));
    EXPECT_FALSE(ids.count(0x11160204));
    EXPECT_EQ(ids.size(), want);
}

}  // namespace
