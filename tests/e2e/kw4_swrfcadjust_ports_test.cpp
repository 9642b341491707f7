// Input FC Adjust with the real programs: procsim's signal format puts the page in mode 0, a
// touch of "Letter Box" reaches procsim as the channel's aspect write and its echo lights the
// button and the cell; a new signal format from the switcher rebuilds the page into the
// Enhancer view; leaving removes what the page added.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/fc_adjust.h"
#include "pages/swrsetup/input.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> fcRows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrInput, PageRows_SwrFcAdjust})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrFcAdjustRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // Both boards at line code 4 against the switcher's (0, 1, 0); channel 0's converter on
        // with edge crop.
        openRoad(fcRows(), {"seed proc 01 03 0C 20 9A 16 04 01 00 04 01 00 00 01 00",
                            "seed proc 01 03 05 20 9A 01 00 01", "seed proc 01 03 05 20 9A 06 00 05"});
        // A model with two format-converter boards (slots 5 and 4), both in.
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(128));
        ASSERT_NO_FATAL_FAILURE(readBoards({4, 5}, [] { return GL_FCBoard[0] == 1 && GL_FCBoard[1] == 1; }));
        SwitcherInputNowline = 0;
        InitialCommand1();
    }
    void TearDown() override
    {
        RoadTest::TearDown();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

TEST_F(Kw4SwrFcAdjustRoad, LetterBoxReachesProcsimAndANewFormatRebuildsThePage)
{
    const FCAdjustRow& row = FCAdjustStatus[0];
    GL_CreatePage = SWRFC_INPUT_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWRFC_INPUT_PAGE; }));
    ASSERT_TRUE(pump([&] {
        return FcAdjustIn.upDownMode == 0 && strcmp(row.value[FcLeaf_FcMode], "Enable") == 0 &&
               strcmp(row.value[FcLeaf_Aspect], "Edge Crop") == 0;
    })) << FcAdjustIn.upDownMode << "|" << row.value[FcLeaf_FcMode] << "|" << row.value[FcLeaf_Aspect] << "\n"
        << sentText();
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(34));
    EXPECT_TRUE(sent("put Engineering Setup@Switcher@Input@FC Adjust@Aspect Type@0#LB 16:9")) << sentText();
    const std::string got = control_.receivedUntil("20 9A 06 00 04\n", kEventWaitMs);
    EXPECT_NE(got.find("20 9A 06 00 04\n"), std::string::npos) << got;
    // The echo: the cell reads "Letter Box" and the button is lit.
    EXPECT_TRUE(pump([&] { return strcmp(row.value[FcLeaf_Aspect], "Letter Box") == 0 && BT_GetOnOff(34) == 1; }))
        << row.value[FcLeaf_Aspect];
    EXPECT_STREQ(LS_GetData(1, 4, 0), "Letter Box");

    // The switcher changes its formats: both boards and the switcher at line code 2.
    Net_SendCommandFormat("put Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#2,1,1,2,1,1,0,1,0");
    EXPECT_TRUE(pump([] { return FcAdjustIn.upDownMode == 2 && FcAdjustIn.view == FCVIEW_ENHANCER; }))
        << FcAdjustIn.upDownMode;
    EXPECT_TRUE(pump([] { return LS_GetData(1, 2, 0) && strcmp(LS_GetData(1, 2, 0), "--") == 0; }));

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    pumpFor(300);  // the removes go out with the next passes
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) {
                  return p.find("@FC Adjust@") != std::string::npos && p.find("FC Signal Format") == std::string::npos;
              }),
              "");
}

}  // namespace
