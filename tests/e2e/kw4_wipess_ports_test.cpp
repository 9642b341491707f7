// The wipe snapshot grid and the processed key page with real programs: procsim holds M/E-1's
// wipe snapshot register 3 with pattern 21; the grid lights its place with pattern 21; a recall
// reaches procsim as the snapshot recall and the pattern write; a delete empties the place once
// procsim's list line is back. On M/E-1 Key1's Processed Key page a touch of FXU 2 reaches
// procsim and the button follows what comes back.
#include <gtest/gtest.h>

#include <string>

#include "base/device.h"
#include "e2e/road_fixture.h"
#include "gui/pages/me/me_group_rows.h"
#include "pages/me/me_key.h"
#include "pages/me/me_prockey.h"
#include "pages/me/me_wipess.h"
#include "draw/graphics.h"
#include "widgets/bt.h"

using namespace road;

namespace {

class Kw4WipeSSRoad : public RoadTest {
protected:
    void SetUp() override
    {
        MeKey_ResetState();
        ProcKey_ResetState();
        WipeSS_ResetState();
        // Register 3 of M/E-1's wipe snapshots is stored, its pattern is 21 (BCD), and it is the
        // bank's current register.
        openRoad(meGroupRows(), {"seed proc 01 03 05 21 D0 03 42 24", "seed proc 01 03 08 21 D5 00 03 42 24 00 21",
                                                          "seed proc 01 03 06 21 D3 0E 42 24 03"});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(64));
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        MeKey_ResetState();
        ProcKey_ResetState();
        WipeSS_ResetState();
    }
    void tapAt(int x, int y)
    {
        h_.pass(20, 10);  // clear of the chattering time
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
    }
    void tapRegister(int reg)
    {
        const WipeSSRect& r = WipeFXURegPos[WIPEFXU_BTN_TO_REG[reg - 1] - 1];
        tapAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void tapButton(int id)
    {
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id) {
                tapAt((Button[i].x1 + Button[i].x2) / 2, (Button[i].y1 + Button[i].y2) / 2);
                return;
            }
        ADD_FAILURE() << "no button " << id;
    }
    std::string receivedText() { return ReadUntil(watch_, "\n\n\n", 500); }
};

const int kSlot3 = 8;  // register 3 sits bottom right of the keypad's third row

TEST_F(Kw4WipeSSRoad, StoredRegisterLightsRecallsAndIsDeleted)
{
    observer("Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute");
    GL_CreatePage = 0x11570000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x11570000u && sent("add Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute"); }));
    // The switcher reports the register's pattern number, as it does after a store.
    pumpFor(300);
    ASSERT_EQ(control_.send("send proc 01 03 08 21 D5 00 03 42 24 00 21"), "ok\n");
    // The list read and the current register bring register 3 in with its pattern, lit.
    ASSERT_TRUE(pump([] {
        const WipeSSState& s = WipeSS_State(0);
        return s.rec[kSlot3].pattern == 21 && s.rec[kSlot3].status[0] != 'E' && s.select == kSlot3;
    }, kEventWaitMs)) << "pattern " << WipeSS_State(0).rec[kSlot3].pattern << " status " << WipeSS_State(0).rec[kSlot3].status
               << " select " << WipeSS_State(0).select << "\nobserved:\n" << receivedText() << "\nprocsim got:\n" << control_.receivedUntil("\n\n", 300) << "\nprocsim.log:\n"
               << ReadFile(h_.root().at("/procsim.log")) << ReadFile(h_.root().path() + "/procsim.log");
    ASSERT_TRUE(pump([] { return WipeSS_State(0).redraw == 0; }));
    // Pattern 21's icon in the lit face.
    h_.pass(3);
    const WipeSSRect& r = WipeFXURegPos[kSlot3];
    EXPECT_EQ(wfix::screen(r.left + 2, r.top + 2), wfix::rgb(0xe48b1b));
    if (SDL_Surface* icon = G_WipePtn[21])
        EXPECT_EQ(wfix::screen(r.left + 5 + icon->w / 2, r.top + 3 + icon->h / 2), wfix::pixel(icon, icon->w / 2, icon->h / 2));

    // Recall: the register command, then the pattern to the bank's main pattern.
    control_.receivedUntil("\n\n", 100);
    tapRegister(3);
    ASSERT_TRUE(pump([] { return sent("put M/E-1@Wipe@Main Pattern@Pattern#21"); }));
    EXPECT_TRUE(sent("put Snapshot@Wipe Snapshot@Recall#2,3"));
    std::string got = control_.receivedUntil("proc 01 03 05 21 D1 03 42 24", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03 05 21 D1 03 42 24"), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return sent("put M/E-1@Wipe@Main Pattern@Pattern#21"); }));

    // Delete 3: the register goes once procsim's list line says it is empty.
    tapButton(51);
    ASSERT_TRUE(pump([] { return WipeSS_State(0).deleteOn == 1; }));
    tapRegister(3);
    ASSERT_TRUE(pump([] { return sent("put Snapshot@Wipe Snapshot@Delete#2,3,3"); }));
    ASSERT_TRUE(pump([] { return WipeSS_State(0).rec[kSlot3].status[0] == 'E'; }, kEventWaitMs)) << sim_.output();
    ASSERT_TRUE(pump([] { return WipeSS_State(0).redraw == 0; }));
    h_.pass(3);
    EXPECT_EQ(wfix::screen(r.left + 2, r.top + 2), wfix::rgb(0));
    EXPECT_TRUE(tessind_.running());
}

TEST_F(Kw4WipeSSRoad, ProcessedKeyChannelTouchReachesTheSwitcherAndFollowsTheEcho)
{
    GL_CreatePage = 0x11150000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x11150000u && sent("add M/E-1@Key1@Processed Key@FXU Status"); }));
    pumpFor(300);
    EXPECT_EQ(BT_GetStatus(2), BTS_OFF);
    control_.receivedUntil("\n\n", 100);
    tapButton(2);
    ASSERT_TRUE(pump([] { return sent("put M/E-1@Key1@Processed Key@FXU Select@FXU2#true"); }));
    const std::string got = control_.receivedUntil("proc 01 03", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03"), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return BT_GetStatus(2) == BTS_THIRD; }, kEventWaitMs))
        << "procsim:\n" << sim_.output() << "\nkw4 sent:\n" << sentText().substr(sentText().size() > 3000 ? sentText().size() - 3000 : 0);
    EXPECT_EQ(ProcKey_State().fxu[1], 2);
}

}  // namespace
