// The switcher Output Safe Title and 4:3 Crop pages with the real programs: procsim's crop of
// output 3 lights the crop button, touching it writes the crop off for output index 2 and the
// echo clears the row; on Safe Title, Box1 of output 5 touched writes Box1 on and its echo
// brings the Box1 knob set; on Simple P/P Re-Entry Assign, Set for output 3 with primary input 12
// writes the re-entry of output index 2 and the echo shows in its row. Leaving gives back every
// subscription.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/outcrop.h"
#include "pages/swrsetup/outreentry.h"
#include "pages/swrsetup/outsafe.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups :
         {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrOutput, PageRows_SwrOutCrop, PageRows_SwrOutSafe,
          PageRows_SwrOutReEntry})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrOutOverlayRoad : public RoadTest {
protected:
    void SetUp() override
    {
        for (SwiOutSafRecord& o : SwiOutSafStatus) o.knobKind = 0;
        // Output 3's crop on; output 5's safe title on with Box1 off.
        openRoad(rows(), {"seed proc 01 03 05 20 91 0F 02 01", "seed proc 01 03 05 20 82 00 04 01",
                          "seed proc 01 03 05 20 82 01 04 00"});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(1));
        InitialCommand1();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    void leave(const char* leafPart)
    {
        GL_CreatePage = 0x00110000;
        ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
        pumpFor(300);  // the removes go out with the next passes
        EXPECT_EQ(unbalancedSubscriptions([&](const std::string& p) { return p.find(leafPart) != std::string::npos; }),
                  "");
    }
    static std::string knobs()
    {
        std::string s;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            s += std::string(i ? "|" : "") + (Knob[i].caption ? Knob[i].caption : "");
        return s;
    }
};

TEST_F(Kw4SwrOutOverlayRoad, TheCropButtonWritesTheChosenOutputAndItsEchoClearsTheRow)
{
    SwitcherOutputNowline = 2;
    GL_CreatePage = SWROUT_CROP_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWROUT_CROP_PAGE; }));
    ASSERT_TRUE(pump([] { return strcmp(OutCrop[2], "ON") == 0 && BT_GetOnOff(49) == 1; })) << sentText();
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(49));
    EXPECT_TRUE(pump([] { return sent("put Engineering Setup@Switcher@Output@4:3 Crop@3@4:3 Crop#false"); }))
        << sentText();
    const std::string write = "proc 01 03 05 20 91 0F 02 00\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return OutCrop[2][0] == 0 && BT_GetOnOff(49) == 0; })) << OutCrop[2];
    leave("@4:3 Crop@");
}

TEST_F(Kw4SwrOutOverlayRoad, Box1TouchedWritesItAndItsEchoBringsTheBox1Knobs)
{
    SwitcherOutputNowline = 4;
    GL_CreatePage = SWROUT_SAFE_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWROUT_SAFE_PAGE; }));
    ASSERT_TRUE(pump([] {
        return strcmp(SwiOutSafStatus[4].safeTitle, "true") == 0 && strcmp(SwiOutSafStatus[4].box1, "false") == 0;
    })) << SwiOutSafStatus[4].safeTitle << "|" << SwiOutSafStatus[4].box1 << "\n" << sentText();
    EXPECT_EQ(knobs(), "Output No");
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(34));
    EXPECT_TRUE(pump([] { return sent("put Engineering Setup@Switcher@Output@Safe Title@5@Box1#true"); }))
        << sentText();
    const std::string write = "proc 01 03 05 20 82 01 04 01\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return knobs() == "Output No|Box Size"; })) << knobs();
    EXPECT_EQ(BT_GetOnOff(34), 1);
    leave("@Safe Title@");
}

TEST_F(Kw4SwrOutOverlayRoad, ReEntrySetWritesTheOutputsPrimaryAndItsEchoShowsInTheRow)
{
    ASSERT_NO_FATAL_FAILURE(readSwitcherModel(256));
    OutAssignSelect = 2;
    GL_CreatePage = SWROUT_REENTRY_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWROUT_REENTRY_PAGE; }));
    ASSERT_TRUE(pump([] { return sent("add Engineering Setup@Switcher@Output@ReEntryAssign@23"); })) << sentText();
    EXPECT_EQ(ReEntryAssignSelect, 2);
    // Primary 12 chosen by touch in the source list (its thirteenth row).
    tap(520, 108 + 12 * 22);
    ASSERT_TRUE(pump([] { return LS_GetSelected(2) == 12; })) << LS_GetSelected(2);
    control_.received();
    // Set stays greyed until procsim's signal tables name a PGM/PST bank output on output 3,
    // which this road does not seed: the page's own message stands for the touch.
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@ReEntry Assign@Set", (MsgArg) "*", 0, 0);
    EXPECT_TRUE(pump([] { return sent("put Engineering Setup@Switcher@Output@ReEntryAssign@2#12"); })) << sentText();
    const std::string write = "proc 01 03 04 20 BE 02 0C\n";
    const std::string got = control_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return LS_GetData(1, 2, 2) && std::string(LS_GetData(1, 2, 2)) == "Primary 12"; }))
        << (LS_GetData(1, 2, 2) ? LS_GetData(1, 2, 2) : "(none)");
    EXPECT_EQ(ReEntryAssignClear[2], 1);
    leave("@ReEntryAssign@");
}

}  // namespace
