// The switcher Transition page with the real programs: procsim's bus toggle of M/E-1 shows on
// the bank's row, the Bus Toggle button reaches procsim as the write of bank 1's byte, and its
// echo lights the button and turns the row to "On"; the Preset Color Mix page's stroke mode
// reaches procsim and its echo lights the button; leaving removes every leaf added. A link slot
// written by a text client reaches procsim as the link write and its echo comes back as the
// slot's list line; GPI Link Adjust's Select reaches procsim as the port's list, and the page
// shows the echo.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/colormix.h"
#include "pages/swrsetup/gpilink.h"
#include "pages/swrsetup/transition.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrTransition, PageRows_SwrColorMix,
                                     PageRows_SwrLink, PageRows_SwrGpiLink})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrTransitionRoad : public RoadTest {
protected:
    void SetUp() override
    {
        for (TransStatusRow& t : TransStatus) t = TransStatusRow{};
        // M/E-1's bus toggle off, its split fader on.
        openRoad(rows(), {"seed proc 01 03 05 20 92 01 01 00", "seed proc 01 03 05 20 92 02 01 01"});
        InitialCommand1();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

TEST_F(Kw4SwrTransitionRoad, BusToggleReachesProcsimAndItsEchoLightsTheButton)
{
    TransStatusRow& me1 = TransStatus[0];
    GL_CreatePage = SWRTRANS_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWRTRANS_PAGE; }));
    ASSERT_TRUE(pump([&] { return strcmp(me1.bustoggle, "Off") == 0 && strcmp(me1.splitfader, "Enable") == 0; }))
        << me1.bustoggle << "|" << me1.splitfader << "\n" << sentText();
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(37));
    EXPECT_TRUE(sent("put Engineering Setup@Switcher@Transition@Bus Toggle@M/E-1#true")) << sentText();
    const std::string got = control_.receivedUntil("20 92 01 01 ", kEventWaitMs);
    EXPECT_NE(got.find("20 92 01 01 01\n"), std::string::npos) << got;
    // The echo: the row reads "On", the button lights and the split fader is off limits.
    EXPECT_TRUE(pump([&] { return strcmp(me1.bustoggle, "On") == 0 && BT_GetOnOff(37) == 1; })) << me1.bustoggle;
    EXPECT_STREQ(LS_GetData(1, 3, 0), "On");
    EXPECT_EQ(BT_GetVisible(38), BTE_DISABLED);

    // Preset Color Mix, M/E-1 "Single": the stroke mode byte, and the echo on the row.
    GL_CreatePage = SWRTRANS_COLORMIX_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWRTRANS_COLORMIX_PAGE; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(18));
    EXPECT_TRUE(sent("put Engineering Setup@Switcher@Transition@Preset Color Mix@Stroke Mode@M/E-1#Single"))
        << sentText();
    const std::string stroke = control_.receivedUntil("20 92 06 01 ", kEventWaitMs);
    EXPECT_NE(stroke.find("20 92 06 01 01\n"), std::string::npos) << stroke;
    EXPECT_TRUE(pump([] {
        const char* c = LS_GetData(1, 2, 0);
        return c && strcmp(c, "Single") == 0 && BT_GetOnOff(18) == 1;
    })) << SwiTraPreStatus[0].stroke;

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    pumpFor(300);  // the removes go out with the next passes
    // The start-up keeps its own Key Transition subscriptions.
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) {
                  return p.find("Engineering Setup@Switcher@Transition@") != std::string::npos &&
                         p.find("@Key Transition@") == std::string::npos;
              }),
              "");
}

TEST_F(Kw4SwrTransitionRoad, ALinkBusWriteReachesProcsimAndItsEchoListsTheSlot)
{
    const std::string path = "Engineering Setup@Switcher@Link@Internal Bus Link@Link Bus Assign";
    ASSERT_GE(observer(path), 0);
    // Subscribing lists every slot of the set-up target's switcher.
    ASSERT_EQ(lastLineUntil(path + "#64,0,0,0"), path + "#64,0,0,0");
    control_.received();
    SendAll(watch_, "put " + path + "#1,1,0,0\n");
    const std::string got = control_.receivedUntil("20 91 2A 00 ", kEventWaitMs);
    EXPECT_NE(got.find("20 91 2A 00 01 01 01 00 00 00 00\n"), std::string::npos) << got;
    // Master "M/E-1 Program"; an enabled slot's empty slave bus reads as "P/P Program" (52) and
    // its table byte 0 as table 1.
    EXPECT_EQ(lastLineUntil(path + "#1,1,52,1"), path + "#1,1,52,1");

    // GPI Link Adjust, port 1: Select with "M/E-1 Auto Trans" sends it as 8193, and the entry
    // list shows the echo.
    GPILinkSel = 0;
    GPILinkAdj_SourceSel = 129;
    GL_CreatePage = GPILINK_ADJUST_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == GPILINK_ADJUST_PAGE; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(49));
    EXPECT_TRUE(sent("put Engineering Setup@Switcher@Link@GPI Link@Link List@1#8193,0,0,0,0,0,0,0")) << sentText();
    const std::string gpi = control_.receivedUntil("20 97 10 01 ", kEventWaitMs);
    EXPECT_NE(gpi.find("20 97 10 01 20 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"), std::string::npos) << gpi;
    EXPECT_TRUE(pump([] {
        const char* c = LS_GetData(1, 1, 0);
        return c && strcmp(c, "M/E-1 Auto Trans") == 0;
    })) << GPILink[0].text;
    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    // The last remove of leaving.
    EXPECT_TRUE(pump([] { return sent("remove Engineering Setup@Switcher@Link@GPI Link@Link Bus Select@1"); }));
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) {
                  return p.find("Engineering Setup@Switcher@Link@GPI Link@") != std::string::npos;
              }),
              "");
}

}  // namespace
