// Aux Assign and the router rows with the real programs: the page's bus list comes from the
// daemon in its pages; "ME1 KEY1 FILL" set on delegation 5 reaches procsim's panel as the aux
// assign write and its echo fills the row; the Router Control page's router rows answer from
// what procsim's panel holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/opsetup/router.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/auxassign.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

const std::string kAux = "Engineering Setup@Panel@Aux Assign@";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_AuxAssign, PageRows_RouterControl})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4AuxAssignRoad : public RoadTest {
protected:
    // The router rows of procsim's panel: destination 3 on router 1024, inhibited, and on
    // table 4; level button 2 on 300.
    void SetUp() override
    {
        openRoad(rows(), {"seed panel 00 04 00 08 00 0A 90 3A 00 03 84 00", "seed panel 00 04 00 07 00 0A 90 3C 00 03 03",
                          "seed panel 00 04 00 08 00 0A 90 40 00 01 01 2C"});
    }
    void press(int id) { tap(154 + 98 * ((id - 1) % 16), 216 + 88 * ((id - 1) / 16)); }
};

TEST_F(Kw4AuxAssignRoad, ABusSetOnADelegationReachesThePanelAndComesBack)
{
    GL_CreatePage = AUXASSIGN_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == AUXASSIGN_PAGE; }));
    // 139 names in three pages; the page leaves out AUX49 to AUX64.
    ASSERT_TRUE(pump([] { return AuxSourceMax == 123; }, 20000)) << AuxSourceMax;
    int bus = -1;
    for (int r = 0; r < AuxSourceMax; ++r)
        if (strcmp(AuxSource[r].bus, "ME1 KEY1 FILL") == 0)
            bus = r;
    ASSERT_GE(bus, 0);
    NB_SendValue2(1, 5);
    NB_SendValue2(2, bus + 1);
    ASSERT_TRUE(pump([] { return AuxAssignSelect == 4; }));
    control_.received();
    press(52);  // Set
    EXPECT_TRUE(sent("put " + kAux + "Assign#5,ME1 KEY1 FILL")) << sentText();
    const std::string want = "panel 00 04 00 08 00 0A 90 03 02 05 00 80";
    const std::string got = control_.receivedUntil(want);
    EXPECT_NE(got.find(want), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(AuxAssign[4].bus, "ME1 KEY1 FILL") == 0; })) << AuxAssign[4].bus;
    EXPECT_STREQ(LS_GetData(1, 1, 4), "ME1 KEY1 FILL");
}

TEST_F(Kw4AuxAssignRoad, RouterControlReadsTheRouterRowsFromThePanel)
{
    GL_CreatePage = 0x51110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x51110000; }));
    EXPECT_TRUE(pump([] {
        return RtrAssignDest[2].address == 1024 && RtrAssignDest[2].inhibit == 1 && RtrAssignDest[2].table == 3 &&
               L_aux_assign_level[1] == 300;
    }, 20000))
        << RtrAssignDest[2].address << " " << RtrAssignDest[2].table << " " << L_aux_assign_level[1];
    // (The source tables come from the daemon's cache, which the initial read fills.)
}

}  // namespace
