// The Link Bus Select page with the real programs: the internal bus names arrive from the
// daemon's master bus list, and Bus Set of master "M/E-1 Program" for link 1 reaches procsim as
// the link bus write of slot 0.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/busnames.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/ibuslink.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> ibuslinkRoadRows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrLink, PageRows_SwrIBusLink})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrIBusLinkRoad : public RoadTest {
protected:
    void SetUp() override
    {
        for (IBusLinkRow& r : IBusLink) r = IBusLinkRow{};
        IBusLinkSel = BusSel_Target = BusSel_BusSel = 0;
        BusSel_LinkTable = 1;
        openRoad(ibuslinkRoadRows(), {});
        InitialCommand1();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

TEST_F(Kw4SwrIBusLinkRoad, BusSetReachesProcsimAsTheLinkBusWrite)
{
    ASSERT_TRUE(pump([] { return BUS_IntMaster[1] && strcmp(BUS_IntMaster[1], "M/E-1 Program") == 0; }))
        << sentText();
    GL_CreatePage = IBUSLINK_BUSSEL_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == IBUSLINK_BUSSEL_PAGE; }));
    pump([] { return LS_GetData(2, 1, 0) && strcmp(LS_GetData(2, 1, 0), "M/E-1 Program") == 0; });
    EXPECT_STREQ(LS_GetData(2, 1, 0), "M/E-1 Program");
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(51));
    EXPECT_TRUE(pump([] {
        return sent("put Engineering Setup@Switcher@Link@Internal Bus Link@Link Bus Assign#1,1,0,0");
    })) << sentText();
    const std::string got = control_.receivedUntil("20 91 2A 00 ", kEventWaitMs);
    EXPECT_NE(got.find("20 91 2A 00 01 01 01 00 00 00 00\n"), std::string::npos) << got;
    // The echo comes back as link 1 and the shown link row takes it, not its neighbour's.
    EXPECT_TRUE(pump([] {
        const char* master = LS_GetData(1, 1, 0);
        return IBusLink[0].master == 1 && master && strcmp(master, "M/E-1 Program") == 0;
    })) << IBusLink[0].master << " " << IBusLink[1].master;

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    pumpFor(300);  // the removes go out with the next passes
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) {
                  return p.find("Engineering Setup@Switcher@Link@Internal Bus Link@Link Bus Assign") !=
                         std::string::npos;
              }),
              "");
}

}  // namespace
