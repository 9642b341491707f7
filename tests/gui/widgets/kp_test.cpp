// The key-frame path list: the model filter, its subscriptions, tallies by prefix, the touch
// zones, the path select answer, scrolling and the wheel, and its look against a reference
// image checked by eye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/scrollbar.h"
#include "draw/window.h"
#include "support/kw4harness.h"
#include "widgets/kp.h"
#include "widgets/nb.h"
#include "widget_fixture.h"

namespace {
// kPathPage holds the short table below and kLongPage the sixty generated rows. kOtherPage has no
// path list, so entering it makes a test leave a path page.
const PageId kPathPage = 0x61190000, kLongPage = 0x61190001, kOtherPage = 0x32110000;

// After the caption come three flags for the Xpt, hue and curve cells: "%Edge" has just the hue
// flag and so subscribes to Hue alone. A leading mark in the caption takes part in the model
// filter and is not shown. The "~" in a path gives way to the page's title path, so "~@Key1@"
// becomes "Key Frame@Path@Key1@". The last value is the page that a touch on the row's head jumps
// to, 0 for none, and a null caption ends the table.
KFPathDef kp_test[] = {
    {"M/E-1\nAll", 1, 1, 1, 0, "~@All@", 0x61130000},
    {"Key1", 1, 1, 1, 0, "~@Key1@", 0x11110000},
    {"#Wipe", 0, 0, 1, 2, "~@Wipe@", 0},
    {"!Trans", 1, 0, 1, 0, "~@Trans@", 0},
    {"%Edge", 0, 1, 0, 0, "~@Edge@", 0},
    {"|Light", 0, 0, 1, 3, "~@Light@", 0},
    {nullptr, 0, 0, 0, 0, nullptr, 0},
};

// The long page's record holds a raw pointer into this vector, so it lives outside the fixture and
// must not grow once that record is built.
std::vector<KFPathDef> g_long;

std::vector<std::string> captions()
{
    std::vector<std::string> out;
    for (int i = 0; i < KFPathMax; ++i)
        out.push_back(KFPath[i].caption);
    return out;
}

class KeyFramePathTest : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        // The vector outlives a test; without the clear, a second test would append its rows
        // behind the end record of the first.
        g_long.clear();
        for (int i = 0; i < 60; ++i)
            g_long.push_back({i % 2 ? "#Odd" : "Even", 1, 1, 1, 0, "~@Long@", 0});
        // The end record has to be in place before install, because data() is read there and a
        // later push_back could move the storage.
        g_long.push_back({nullptr, 0, 0, 0, 0, nullptr, 0});
        install({
            {kPathPage, {"Key Frame", "Path"}, {{OBJ_KP, kp_test, 0}, {0, nullptr, 0}}, 0},
            {kLongPage, {"Key Frame", "Path"}, {{OBJ_KP, g_long.data(), 0}, {0, nullptr, 0}}, 0},
            {kOtherPage, {"Misc"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0},
        });
        // Unit 1 with model 2 lets through five of the six table rows, "|Light" being the one left
        // out. A test that needs another setting calls this again before it enters a page.
        reference(0x01, 2);
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        // These globals outlive the fixture and are zeroed so that a later test does not inherit a
        // reference unit.
        SYS_FXUReference = 0;
        GL_FxuModel[0] = GL_FxuModel[1] = 0;
    }
    // A nonzero low nibble in ref puts the model in slot 0, otherwise it goes to slot 1, and the
    // other slot becomes 0. So (0x10, 4) gives models {0, 4}, and a filter that read the wrong
    // unit would show the rows of model 0.
    static void reference(int ref, int model)
    {
        SYS_FXUReference = ref;
        GL_FxuModel[0] = (ref & 0x0F) ? model : 0;
        GL_FxuModel[1] = (ref & 0x0F) ? 0 : model;
    }
    static int y0(int r) { return 120 + 45 * r; }
};

}  // namespace

TEST_F(KeyFramePathTest, NoReferenceUnitShowsNothing)
{
    // This still leaves model 2 in slot 1, so the empty list has to come from the missing
    // reference and not from a missing model.
    reference(0, 2);
    enter(kPathPage);
    EXPECT_EQ(KFPathMax, 0);
    EXPECT_EQ(SB_GetInfo(0).active, 0);
    EXPECT_NE(wfix::screen(120, 80), wfix::rgb(0x003241));
    EXPECT_TRUE(wfix::queued("Key Frame@Path").empty());
    int16_t x = 300, y = 200;
    EXPECT_EQ(KP_ConvPosForWheel(&x, &y, 4), 0);
}

TEST_F(KeyFramePathTest, ModelFilterKeepsTheOrderAndCutsAtFifty)
{
    struct Case {
        int ref, model;
        std::vector<std::string> rows;
    } cases[] = {
        {0x01, 0, {"M/E-1\nAll", "Key1", "Edge"}},
        {0x01, 2, {"M/E-1\nAll", "Key1", "Wipe", "Trans", "Edge"}},
        {0x10, 4, {"M/E-1\nAll", "Key1", "Wipe", "Edge"}},  // only the high nibble: unit 2
        {0x10, 5, {"M/E-1\nAll", "Key1", "Wipe", "Light"}},
    };
    for (const Case& c : cases) {
        reference(c.ref, c.model);
        // Passing through another page makes each case a real leave and entry, so the list is
        // built under the new reference.
        enter(kOtherPage);
        enter(kPathPage);
        EXPECT_EQ(captions(), c.rows) << c.ref << "/" << c.model;
    }
    reference(0x01, 2);
    enter(kLongPage);
    // All sixty rows pass with model 2, "#Odd" included, so the cut comes from the limit of fifty.
    // The entry after the last row carries the null caption that ends the list.
    EXPECT_EQ(KFPathMax, 50);
    EXPECT_EQ(KFPath[50].caption, nullptr);
}

TEST_F(KeyFramePathTest, SubscribesItsPathsAndRemovesThemOnLeaving)
{
    enter(kPathPage);
    const auto adds = wfix::queued("@Key1@");
    EXPECT_EQ(adds, (std::vector<std::string>{
                        "add Key Frame@Path@Key1@Xpt", "add Key Frame@Path@Key1@Hue",
                        "add Key Frame@Path@Key1@Curve", "add Key Frame@Path@Key1@Curve@Spline@Tens",
                        "add Key Frame@Path@Key1@Curve@Spline@Bias",
                        "add Key Frame@Path@Key1@Curve@Spline@Cont"}));
    // The curve flag alone brings four subscriptions: the type and its three spline values.
    EXPECT_EQ(wfix::queued("@Wipe@"), (std::vector<std::string>{
                                          "add Key Frame@Path@Wipe@Curve",
                                          "add Key Frame@Path@Wipe@Curve@Spline@Tens",
                                          "add Key Frame@Path@Wipe@Curve@Spline@Bias",
                                          "add Key Frame@Path@Wipe@Curve@Spline@Cont"}));
    EXPECT_EQ(wfix::queued("@Edge@"), (std::vector<std::string>{"add Key Frame@Path@Edge@Hue"}));
    // Drops the recorded adds, so that the count below is of removals: six, one for each add of
    // Key1.
    Net_TestReset();
    CreatePage(kOtherPage);
    EXPECT_EQ(wfix::queued("remove Key Frame@Path@Key1@").size(), 6u);
    EXPECT_EQ(KFPathMax, 0);
}

TEST_F(KeyFramePathTest, TalliesByPrefixSetTheTypesAndValues)
{
    enter(kPathPage);
    tally("Key Frame@Path@Key1@Curve", "Spline");
    tally("Key Frame@Path@Key1@Curve@Spline@Tens", "1.25");
    tally("Key Frame@Path@Key1@Hue", "CCW");
    tally("Key Frame@Path@Key1@Xpt", "Disable");
    tally("Key Frame@Path@Key1@Other", "x");
    // A word is stored as its index among the cell's choices, the same index LMSG_PATHSELSEL
    // carries: "Spline" is 4 here, and answer 4 of kind 2 sends "#Spline" in the touch test below.
    EXPECT_EQ(KFPath[1].curve, 4);
    EXPECT_EQ(KFPath[1].tens, 1.25);
    EXPECT_EQ(KFPath[1].hue, 3);
    EXPECT_EQ(KFPath[1].xpt, 1);
    EXPECT_EQ(KFPath[0].curve, -1);  // "~@All@" is not a prefix of the Key1 paths
    // An unknown word sets the type back to -1, as before any tally, instead of leaving the old 4
    // in place.
    tally("Key Frame@Path@Key1@Curve", "Hold");
    EXPECT_EQ(KFPath[1].curve, -1);
    h_.pass();
    // Not in the table: the empty cell.
    EXPECT_EQ(wfix::screen(330, y0(1) + 10), wfix::rgb(0x05080C));

    // "Off" darkens the Xpt and hue cells of the row.
    tally("Key Frame@Path@All@Xpt", "Enable");
    tally("Key Frame@Path@All@Curve", "Linear");
    h_.pass();
    const uint32_t lit = wfix::screen(163, y0(0) + 20);
    tally("Key Frame@Path@All@Curve", "Off");
    h_.pass();
    // (A translucent fill cannot blend into a palette screen: seen only on deeper ones.)
    if (Screen->format->BitsPerPixel > 8)
        EXPECT_NE(wfix::screen(163, y0(0) + 20), lit);
}

TEST_F(KeyFramePathTest, TouchesMakeTheRowCurrentAndAnswerGoesToIt)
{
    enter(kPathPage);
    // No current row: the answer sends nothing.
    SendMessage(LMSG_PATHSELSEL, 2, 4, 0, 0);
    EXPECT_TRUE(wfix::queued("put Key Frame@Path").empty());

    // A type cell makes its row current first.
    tally("Key Frame@Path@Key1@Curve@Spline@Bias", "-2.5");
    touch(340, y0(1) + 10);
    EXPECT_EQ(Nowline, 1);
    char path[1024];
    double value = 0;
    ASSERT_GE(NB_GetKnob_info("Bias", path, &value, sizeof path), 0);
    EXPECT_STREQ(path, "Key Frame@Path@Key1@Curve@Spline@Bias");
    EXPECT_EQ(value, -2.5);
    EXPECT_STREQ(NB_GetTitle(), "Spline\nCurve");

    // Kind 0 is Xpt, 1 is hue and 2 is curve. For each kind the table pairs an accepted index with
    // the next one up, which is refused: 1 and 2, 5 and 6, 4 and 5.
    struct Case {
        int kind, index;
        const char* line;  // null: refused
    } cases[] = {{2, 4, "put Key Frame@Path@Key1@Curve#Spline"}, {2, 5, nullptr},
                 {0, 1, "put Key Frame@Path@Key1@Xpt#Disable"},  {0, 2, nullptr},
                 {1, 5, "put Key Frame@Path@Key1@Hue#Short"},    {1, 6, nullptr},
                 {1, -1, nullptr}};
    for (const Case& c : cases) {
        Net_TestReset();
        SendMessage(LMSG_PATHSELSEL, c.kind, c.index, 0, 0);
        const auto puts = wfix::queued("put Key Frame@Path");
        if (c.line)
            EXPECT_EQ(puts, std::vector<std::string>{c.line}) << c.kind << "/" << c.index;
        else
            EXPECT_TRUE(puts.empty()) << c.kind << "/" << c.index;
    }
    // The list changes only when the tally returns.
    EXPECT_EQ(KFPath[1].curve, -1);

    // The type cell's selector is still open (its answers were posted here directly).
    CloseWindow();
    h_.pass();
    // A row without spline knobs empties the column.
    touch(400, y0(2) + 10);
    EXPECT_EQ(Nowline, 2);
    EXPECT_EQ(KnobCreated, 0);
    EXPECT_LT(NB_GetKnob_info("Bias", path, &value, sizeof path), 0);
}

TEST_F(KeyFramePathTest, HeadJumpsWithItsPressedLook)
{
    enter(kPathPage);
    const uint64_t before = FakeClock::delayed;
    touch(20, y0(1) + 10);
    EXPECT_EQ(GL_CreatePage, 0x11110000u);
    EXPECT_EQ(KFPath[1].pushed, 1);
    // The counter is a running total, so the pressed look's wait is measured as a difference.
    EXPECT_GE(FakeClock::delayed - before, 150u);
    EXPECT_EQ(wfix::screen(50, y0(1) + 5), wfix::rgb(0xB4BEC8));
    // Cleared by hand, or the request of the first touch would hide whether the next one made its
    // own.
    GL_CreatePage = 0;
    // A head without a jump page does nothing.
    touch(20, y0(2) + 10);
    EXPECT_EQ(GL_CreatePage, 0u);

    // A new reference can change which rows pass the filter, so the current page is requested
    // again.
    SendMessage(LMSG_FXUREFCHANGE, 0x10, 0, 0, 0);
    EXPECT_EQ(GL_CreatePage, kPathPage);
    GL_CreatePage = 0;
}

TEST_F(KeyFramePathTest, ScrollingIsBoundByTheRows)
{
    enter(kPathPage);  // 5 rows: nothing to scroll
    SendMessage(LMSG_SBSEL, 2, 0, 1, 0);
    EXPECT_EQ(Topline, 0);
    SendMessage(LMSG_SBSEL, 0, 0, 40, 0);
    EXPECT_EQ(Topline, 0);

    enter(kLongPage);  // 50 rows
    // Kind 0 jumps to a row and puts the top four rows above it, so 10 gives 6; kinds 1 and 2 step
    // by the signed value. Nine rows fit, so fifty rows hold the top at 50 - 9 = 41, and 0 is the
    // other bound.
    struct Step {
        int kind, value, topline;
    } steps[] = {{0, 10, 6}, {2, 1, 7}, {1, -1, 6}, {0, 100, 41}, {2, 1, 41}, {0, 0, 0}, {1, -1, 0}};
    for (const Step& s : steps) {
        SendMessage(LMSG_SBSEL, s.kind, 0, s.value, 0);
        EXPECT_EQ(Topline, s.topline) << s.kind << "/" << s.value;
        EXPECT_EQ(SB_GetInfo(0).position, s.topline);
    }
}

TEST_F(KeyFramePathTest, WheelOverTheListMovesOntoTheArrows)
{
    enter(kPathPage);
    const ScrollBarRecord s = SB_GetInfo(0);
    // Button 4 lands on the up arrow and 5 on the down arrow, also from a point already on the
    // bar. The last two points lie just left of and just above the accepted area, and must come
    // back unchanged.
    struct Case {
        int x, y, button, result, wantY;
    } cases[] = {
        {300, 200, 4, 1, s.up_y1}, {300, 200, 5, 1, s.dw_y2}, {s.up_x1, s.dw_y2, 5, 1, s.dw_y2},
        {99, 200, 4, 0, 200},      {300, s.up_y1 - 1, 4, 0, s.up_y1 - 1},
    };
    for (const Case& c : cases) {
        int16_t x = (int16_t)c.x, y = (int16_t)c.y;
        EXPECT_EQ(KP_ConvPosForWheel(&x, &y, c.button), c.result) << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY);
        if (c.result)
            EXPECT_EQ(x, s.up_x1);
    }
}

TEST_F(KeyFramePathTest, LookMatchesTheReference)
{
    enter(kPathPage);
    tally("Key Frame@Path@All@Xpt", "Enable");
    tally("Key Frame@Path@All@Hue", "Short");
    tally("Key Frame@Path@All@Curve", "Spline");
    tally("Key Frame@Path@All@Curve@Spline@Tens", "1.5");
    tally("Key Frame@Path@All@Curve@Spline@Bias", "-0.25");
    tally("Key Frame@Path@All@Curve@Spline@Cont", "4");
    tally("Key Frame@Path@Key1@Xpt", "Disable");
    tally("Key Frame@Path@Key1@Hue", "CW");
    tally("Key Frame@Path@Key1@Curve", "Off");
    tally("Key Frame@Path@Wipe@Curve", "S-Curve");
    // Makes row 0 current, so the image also covers the look of the current row.
    touch(500, y0(0) + 10);
    h_.pass(2);
    wfix::expectScreenMatches("kp_look", 0, 74, 700, 352, "KW4_KP_WRITE_REFERENCE");
}
