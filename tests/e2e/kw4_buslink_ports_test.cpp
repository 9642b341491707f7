// External Bus Link with the real programs: link 3 set to matrix 2 with the matrix knob reaches
// procsim's panel as the link write, and its echo comes back into the list unmarked.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/buslink.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

const std::string kPath = "Engineering Setup@Panel@Config@External Bus Link";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_PnlProgButton, PageRows_PnlBusLink})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4BusLinkRoad : public RoadTest {
protected:
    void SetUp() override { openRoad(rows(), {}); }
    void press(int id) { tap(154 + 98 * ((id - 1) % 16), 216 + 88 * ((id - 1) / 16)); }
};

TEST_F(Kw4BusLinkRoad, ALinkMatrixSetReachesThePanelAndComesBackUnmarked)
{
    GL_CreatePage = BUSLINK_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == BUSLINK_PAGE; }));
    NB_SendValue2(1, 3);
    ASSERT_TRUE(pump([] { return PanConExtNowline == 2; }));
    NB_SendValue2(2, 2);
    ASSERT_TRUE(pump([] { return strcmp(Buslink_LinkSt[2][1], "2") == 0; }));
    EXPECT_EQ(List[0].status[2][2], LST_YELLOW);
    control_.received();
    press(49);  // Link Matrix Set
    EXPECT_TRUE(sent("put " + kPath + "@Ext Link Bus Assign#3,2,0,0,2")) << sentText();
    const std::string want = "panel 00 04 00 09 00 0C D0 01 03 02 FF FF 02";
    const std::string got = control_.receivedUntil(want);
    EXPECT_NE(got.find(want), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(Dmatrix[2], "2") == 0 && List[0].status[2][2] == LST_NORMAL; }))
        << Dmatrix[2];
    EXPECT_STREQ(LS_GetData(1, 2, 2), "2");
}

}  // namespace
