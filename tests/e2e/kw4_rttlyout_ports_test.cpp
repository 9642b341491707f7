// The Router/Tally Parallel Tally pages with the real programs: a Set made on the Set page
// reaches procsim's panel as the address and type writes of the port, and their echoes come
// back through the daemon's cache into the Parallel Tally list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/rttlysetup/tally.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

std::vector<PageRecord> paraRows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_RtTlyOut})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4RtTlyOutRoad : public RoadTest {
protected:
    void TearDown() override
    {
        RoadTest::TearDown();
        RtTly_ParaReset();
    }
};

TEST_F(Kw4RtTlyOutRoad, ASetReachesThePanelAndItsEchoFillsTheRow)
{
    ASSERT_NO_FATAL_FAILURE(openRoad(paraRows(), {}));
    RtTly_ParaReset();
    tally("Page", "7366.01");
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_PARA_SET_PAGE; })) << std::hex << GL_NowPage;
    NB_SendValue2(1, 5);
    ASSERT_TRUE(pump([] { return strcmp(ParaTlySet.address, "5") == 0; })) << ParaTlySet.address;
    control_.received();
    const ButtonRecord* execute = FindButton(54);
    ASSERT_NE(execute, nullptr);
    tap((execute->x1 + execute->x2) / 2, (execute->y1 + execute->y2) / 2);
    EXPECT_TRUE(sent("put Engineering Setup@Router/Tally@Parallel Tally@Set#1,2,1,Src,5,1,R1")) << sentText();
    const std::string type = "panel 00 04 00 08 00 0C 94 01 00 00 00 01";
    const std::string got = control_.receivedUntil(type);
    EXPECT_NE(got.find("panel 00 04 00 0B 00 0C 94 00 00 00 00 00 05 01 00"), std::string::npos) << got;
    EXPECT_NE(got.find(type), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_PARA_PAGE && strcmp(ParaTly[0][0].tally_type, "R1") == 0; }))
        << ParaTly[0][0].src_dest << " " << ParaTly[0][0].name;
    EXPECT_STREQ(ParaTly[0][0].src_dest, "Src");
    EXPECT_STREQ(ParaTly[0][0].address, "5");
    EXPECT_STREQ(ParaTly[0][0].name, "IN005");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "IN005");
}

}  // namespace
