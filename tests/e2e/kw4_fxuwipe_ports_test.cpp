// The FXU Wipe pages with real programs: M/E-1's FXU wipe through the daemon and the switcher
// procsim plays. A touch on a two-channel pattern writes it, its echo lights the pattern and the
// Modify page sets up two channels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "e2e/road_fixture.h"
#include "pages/me/me_fxuedit.h"
#include "pages/me/me_fxuwipe.h"
#include "pages/me/me_key.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/dw.h"
#include "widgets/nb.h"
#include "widgets/st.h"
#include "support/procs.h"

using namespace road;

namespace {

class Kw4FxuWipeRoad : public RoadTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_MeKey, PageRows_MeKeyTrans, PageRows_MeFxuWipe})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        FxuWipe_ResetState();
        MeKey_ResetState();
        // Switcher 1: M/E-1's FXU wipe runs pattern 2851; channels 1 and 2 are positioned.
        openRoad(rows, {"seed proc 01 03 05 01 1C 00 28 51", "seed proc 01 03 05 01 1D 00 00 01",
                        "seed proc 01 03 05 01 1D 01 00 01"});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        FxuWipe_ResetState();
        MeKey_ResetState();
    }
    void open(PageId id)
    {
        GL_CreatePage = id;
        ASSERT_TRUE(pump([&] { return GL_NowPage == id; })) << std::hex << id;
    }
    void touchAt(int x, int y)
    {
        h_.pass(20, 10);  // clear of the chattering time
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
    }
    // Touches the shown button with the id at its centre.
    void tapButton(int id)
    {
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id) {
                h_.pass(20, 10);
                tap((Button[i].x1 + Button[i].x2) / 2, (Button[i].y1 + Button[i].y2) / 2);
                return;
            }
        FAIL() << "no button " << id;
    }
    // The place of a pattern in the shown group, -1 when it is not shown.
    static int placeOf(int pattern)
    {
        const FxuWipePlace& g = FxuWipe.place[DW_State.Group];
        for (int i = 0; i < g.count; ++i)
            if (g.list[i].pattern == pattern)
                return i - DW_State.Topline;
        return -1;
    }
};

TEST_F(Kw4FxuWipeRoad, TwoChannelPatternIsWrittenEchoedAndSetsUpTwoChannels)
{
    const std::string pattern = "M/E-1@FXU Wipe@Pattern Select@Pattern";
    open(0x11620000);
    ASSERT_TRUE(pump([] { return DW_State.Select == 2851; })) << DW_State.Select;
    const int place = placeOf(2861);
    ASSERT_GE(place, 0);
    touchAt(DW_PlaceX(place) + 30, DW_PlaceY(place) + 30);
    ASSERT_TRUE(pump([&] { return sent("put " + pattern + "#2861"); }));
    // The echo lights the pattern; procsim stores it: another client reads the new pattern.
    ASSERT_TRUE(pump([] { return DW_State.Select == 2861; })) << DW_State.Select;
    ASSERT_GE(observer(pattern), 0);
    EXPECT_EQ(lastLineUntil(pattern + "#2861"), pattern + "#2861");

    // Modify sets up the pattern's two channels, both selected.
    open(0x11650000);
    const FxuEditState& s = FxuEdit_State(FXE_MODIFY);
    ASSERT_TRUE(pump([&] { return s.ptn == 2 && s.pattern == 2861; })) << s.ptn << " " << s.pattern;
    EXPECT_EQ(BT_GetVisible(35), 0);
    EXPECT_EQ(BT_GetVisible(36), 0);
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(BT_GetOnOff(36), 1);
    EXPECT_TRUE(sent("add M/E-1@FXU Wipe@Modify@Position@Position@2"));
    EXPECT_TRUE(sent("add M/E-1@FXU Wipe@Modify@Crop Mode@Crop@2"));
}

// Position's knobs on the panel's first knob: three detents are one relative step of 76 raw
// units on each selected channel; procsim adds it to what each channel holds and the knobs
// show what comes back. Channel 1 starts at H -0.78, channel 2 at the centre.
TEST_F(Kw4FxuWipeRoad, PanelKnobOnPositionStepsBothChannelsAndTheKnobsShowTheEcho)
{
    for (const char* seed : {"seed proc 01 03 06 01 2C 00 06 7F 00", "seed proc 01 03 06 01 2C 00 07 80 00",
                             "seed proc 01 03 06 01 2C 01 06 80 00", "seed proc 01 03 06 01 2C 01 07 80 00"})
        ASSERT_EQ(control_.send(seed), "ok\n") << seed;
    open(0x11620000);
    ASSERT_TRUE(pump([] { return DW_State.Select == 2851; })) << DW_State.Select;
    const int place = placeOf(2861);
    ASSERT_GE(place, 0);
    touchAt(DW_PlaceX(place) + 30, DW_PlaceY(place) + 30);
    ASSERT_TRUE(pump([] { return DW_State.Select == 2861; })) << DW_State.Select;
    open(0x11650000);
    const FxuEditState& s = FxuEdit_State(FXE_MODIFY);
    ASSERT_TRUE(pump([&] { return s.ptn == 2 && s.pattern == 2861; })) << s.ptn << " " << s.pattern;
    ASSERT_TRUE(pump([] { return BT_GetVisible(17) == 0; })) << "Position stays greyed";
    tapButton(17);  // Position takes the knobs
    ASSERT_TRUE(pump([] { return BT_GetKnobAssign() == 17; }));
    pumpFor(300);
    control_.receivedUntil("never", 50);
    // The panel reports three detents of its first knob (H): 76 raw units on each channel.
    ASSERT_EQ(control_.send("send panel 00 04 00 07 00 0B 80 01 00 00 03"), "ok\n");
    std::string got;
    const std::string ch1 = "proc 01 03 06 01 A4 00 06 00 4C\n", ch2 = "proc 01 03 06 01 A4 01 06 00 4C\n";
    EXPECT_TRUE(pump([&] {
        got += control_.receivedUntil("never", 20);
        return got.find(ch1) != std::string::npos && got.find(ch2) != std::string::npos;
    }, kEventWaitMs)) << got << "\nkw4 sent:\n" << sentText();
    EXPECT_TRUE(sent("put M/E-1@FXU Wipe@Modify@Position@Position@H@1#diff76.00"));
    EXPECT_TRUE(sent("put M/E-1@FXU Wipe@Modify@Position@Position@H@2#diff76.00"));
    // procsim adds the steps to what the channels hold and reports them; the H knob follows.
    ASSERT_GE(observer("M/E-1@FXU Wipe@Modify@Position@Position@H@2"), 0);
    const std::string h2 = lastLineUntil("M/E-1@FXU Wipe@Modify@Position@Position@H@2#0.23");
    EXPECT_EQ(h2, "M/E-1@FXU Wipe@Modify@Position@Position@H@2#0.23");
    // The H knob shows channel 1: -0.78 and the step.
    EXPECT_TRUE(pump([] { return Knob[0].valid && std::fabs(Knob[0].value - -0.55) < 0.005; }))
        << Knob[0].value;
}

// The crop knobs on the mouse wheel: a one-channel crop pattern with channel 1's crop on and
// its four edges at 0. H takes values up to 0 only: wheeled down the closed crop stays closed
// (Right and Left go out at 0); wheeled up it opens symmetrically, the effects unit gets Right
// and Left either side of 0, procsim echoes them and the H knob shows Left's echo.
TEST_F(Kw4FxuWipeRoad, WheelOnTheCropKnobOpensTheCropAndTheKnobShowsTheEcho)
{
    for (const char* seed : {"seed proc 01 03 05 01 1C 00 10 03", "seed proc 01 03 05 01 1D 00 02 01",
                             "seed proc 01 03 06 01 2C 00 09 80 00", "seed proc 01 03 06 01 2C 00 0A 80 00",
                             "seed proc 01 03 06 01 2C 00 0B 80 00", "seed proc 01 03 06 01 2C 00 0C 80 00"})
        ASSERT_EQ(control_.send(seed), "ok\n") << seed;
    open(0x11650000);
    const FxuEditState& s = FxuEdit_State(FXE_MODIFY);
    ASSERT_TRUE(pump([&] { return s.ptn == 1 && s.pattern == 1003 && s.cropactive[0]; }))
        << s.ptn << " " << s.pattern << " " << s.cropactive[0];
    tapButton(20);  // Crop takes the knobs; its edges are subscribed
    ASSERT_TRUE(pump([&] { return BT_GetKnobAssign() == 20 && s.liveCrop; }));
    ASSERT_EQ(NB_GetLayer(), 0);
    const KnobRecord* h = nullptr;
    for (int i = 0; Knob[i].id > 0; ++i)
        if (Knob[i].id == 1)
            h = &Knob[i];
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(pump([&] { return h->valid && h->value == 0; })) << h->value;
    pumpFor(300);
    control_.receivedUntil("never", 50);
    // Two clicks over H, the first place of the column, 10 ms apart: the first after a long
    // pause barely moves, the second moves 1 % of the range.
    auto twoClicks = [&](int button) {
        for (int i = 0; i < 2; ++i) {
            Kw4Harness::mouseDown(750, 127 + 41, button);
            h_.pass(1, 10);
        }
    };
    auto unitGets = [&](const std::vector<std::string>& lines) {
        std::string got;
        const bool all = pump([&] {
            got += control_.receivedUntil("never", 20);
            for (const auto& l : lines)
                if (got.find(l + "\n") == std::string::npos)
                    return false;
            return true;
        });
        EXPECT_TRUE(all) << got;
    };

    twoClicks(5);
    unitGets({"proc 01 03 06 01 AC 00 0C 80 00", "proc 01 03 06 01 AC 00 0B 80 00"});
    pumpFor(200);
    EXPECT_EQ(h->value, 0);

    twoClicks(4);  // -2.00 on H
    EXPECT_TRUE(pump([] { return sent("put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Left@1#-2.00"); })) << sentText();
    EXPECT_TRUE(sent("put M/E-1@FXU Wipe@Modify@Crop Mode@Crop@Right@1#2.00"));
    unitGets({"proc 01 03 06 01 AC 00 0C 82 8F", "proc 01 03 06 01 AC 00 0B 7D 70"});
    EXPECT_TRUE(pump([&] { return std::fabs(h->value - -2.0) < 0.005; })) << h->value;
}

// The key's ON transition set to FXU Wipe at rate 45 by another client reaches procsim; the
// M/E-1 Key1 Type page reads it back from procsim and its on-transition pane shows the rate.
TEST_F(Kw4FxuWipeRoad, KeyTypePagesOnTransitionPaneShowsProcsimsRate)
{
    Fd c(ConnectPort(10001));
    ASSERT_GE(c.get(), 0);
    SendAll(c.get(), "put M/E-1@Key1@Transition@ON Transition Type#FXU Wipe\n"
                     "put M/E-1@Key1@Transition@ON Transition Type@FXU Wipe@Transition Rate#45\n");
    ASSERT_GE(observer("M/E-1@Key1@Transition@ON Transition Type@FXU Wipe@Transition Rate"), 0);
    ASSERT_EQ(lastLineUntil("M/E-1@Key1@Transition@ON Transition Type@FXU Wipe@Transition Rate#45"),
              "M/E-1@Key1@Transition@ON Transition Type@FXU Wipe@Transition Rate#45");
    open(0x11110000);
    const StatusPane* pane = nullptr;
    for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
        if (strstr(Status[i].path[0], "M/E-1@Key1@Transition@ON Transition Type"))
            pane = &Status[i];
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pump([&] { return !strcmp(pane->value[0], "FXU Wipe") && !strcmp(pane->value[5], "45"); }))
        << "[" << pane->value[0] << "] [" << pane->value[5] << "]";
}

}  // namespace
