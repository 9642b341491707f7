// The router mode and link adjust pages with the real programs: RTR Mode Setting shows the
// destination row procsim's panel holds, its Inhibit reaches the panel as the router assign write
// and the echo frees the row; Level Button Assign turns level 8 of a level button on the panel;
// Link Bus Adjust sets a link's master bus on the panel's link row and shows the echo.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/busnames.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/buslink_adjust.h"
#include "pages/pnlsetup/rtrmode.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

const std::string kRm = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@";
const std::string kLink = "Engineering Setup@Panel@Config@External Bus Link@Ext Link Bus Assign";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_AuxAssign, PageRows_PnlRtrMode,
                                     PageRows_PnlProgButton, PageRows_PnlBusLink, PageRows_PnlBusLinkAdjust})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4RtrModeRoad : public RoadTest {
protected:
    // Destination row 3 on router destination 1024, inhibited; level button 2 on levels 3, 4, 6
    // and a ninth bit (300).
    void SetUp() override
    {
        // The pages keep their rows between visits: what an earlier road left must not answer
        // for this one's procsim.
        RtrAssign[2].dest = -1;
        RtrAssign[2].inhibit = 0;
        memset(Buslink_LinkSt, 0, sizeof Buslink_LinkSt);
        memset(Dmatrix, 0, sizeof Dmatrix);
        openRoad(rows(), {"seed panel 00 04 00 08 00 0A 90 3A 00 03 84 00", "seed panel 00 04 00 08 00 0A 90 40 00 01 01 2C"});
    }
    void TearDown() override
    {
        if (standIn_)
            BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, 5, "");
        RoadTest::TearDown();
    }
    void press(int id) { tap(154 + 98 * ((id - 1) % 16), 216 + 88 * ((id - 1) / 16)); }
    void open(PageId page)
    {
        GL_CreatePage = page;
        ASSERT_TRUE(pump([page] { return GL_NowPage == page; }));
    }
    // What procsim's panel is told, up to the frame wanted.
    void expectPanel(const std::string& want)
    {
        const std::string got = control_.receivedUntil(want);
        EXPECT_NE(got.find(want), std::string::npos) << got;
    }
    bool standIn_ = false;
};

TEST_F(Kw4RtrModeRoad, AnInhibitReachesThePanelAndItsEchoFreesTheRow)
{
    ASSERT_NO_FATAL_FAILURE(open(RTRMODE_PAGE));
    ASSERT_TRUE(pump([] { return RtrAssign[2].dest == 1023 && RtrAssign[2].inhibit == 1; }, 20000))
        << RtrAssign[2].dest << " " << RtrAssign[2].inhibit;
    EXPECT_EQ(List[0].status[2][0], LST_GREY);
    NB_SendValue2(1, 3);
    ASSERT_TRUE(pump([] { return RtrAssignListSel == 2 && LS_GetSelected(1) == 2; }));
    control_.received();
    press(35);  // Inhibit
    EXPECT_TRUE(sent("put " + kRm + "Assign#3,1024,false")) << sentText();
    expectPanel("panel 00 04 00 08 00 0A 90 3A 00 03 04 00");
    EXPECT_TRUE(pump([] { return RtrAssign[2].inhibit == 0 && List[0].status[2][0] == LST_NORMAL; }));
    EXPECT_EQ(RtrAssign[2].dest, 1023);
}

TEST_F(Kw4RtrModeRoad, ALevelToggleTurnsOneBitOfTheButtonsMaskOnThePanel)
{
    ASSERT_NO_FATAL_FAILURE(open(RTRMODE_LEVEL_PAGE));
    ASSERT_TRUE(pump([] { return RtrLvlBtnAssign[1].mask == 300; }, 20000)) << RtrLvlBtnAssign[1].mask;
    press(18);  // Level 2
    ASSERT_TRUE(pump([] { return LblBtnAssignListSel == 1; }));
    control_.received();
    press(52);  // level 8
    EXPECT_TRUE(sent("put " + kRm + "Level Button Assign@Level Assign#2,428")) << sentText();
    expectPanel("panel 00 04 00 08 00 0A 90 40 00 01 01 AC");
    EXPECT_TRUE(pump([] { return RtrLvlBtnAssign[1].mask == 428 && List[0].status[1][8] == LST_NORMAL; }))
        << RtrLvlBtnAssign[1].mask;
}

// Link 3 is given matrix 2 on External Bus Link first, so that its row is reported; then Link
// Bus Adjust sets master bus 5 on it.
TEST_F(Kw4RtrModeRoad, AMasterBusSetOnLinkBusAdjustReachesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(open(BUSLINK_PAGE));
    NB_SendValue2(1, 3);
    ASSERT_TRUE(pump([] { return PanConExtNowline == 2; }));
    NB_SendValue2(2, 2);
    ASSERT_TRUE(pump([] { return strcmp(Buslink_LinkSt[2][1], "2") == 0; }));
    press(49);  // Link Matrix Set
    ASSERT_TRUE(pump([] { return strcmp(Dmatrix[2], "2") == 0; })) << Dmatrix[2];
    // The master bus names are the panel's own list, which procsim's panel does not hold: the
    // page copies kw4's table on entry, so one name stands in for it.
    if (!BUS_ExtMaster[5] || !*BUS_ExtMaster[5]) {
        BusNames_Set(BUS_ExtMaster, BUS_EXTMASTER_MAX, 5, "M/E-1 Key2 Fill");
        standIn_ = true;
    }
    ASSERT_NO_FATAL_FAILURE(open(BUSLINK_BUSADJ_PAGE));
    EXPECT_STREQ(LS_GetData(2, 1, 4), BUS_ExtMaster[5]);
    EXPECT_EQ(CurrentLink2, 2);
    NB_SendValue2(2, 5);
    ASSERT_TRUE(pump([] { return PanConExtLinNowline2 == 4; }));
    control_.received();
    press(49);  // Master Bus Set
    EXPECT_TRUE(sent("put " + kLink + "#3,2,5,0,2")) << sentText();
    expectPanel("panel 00 04 00 09 00 0C D0 01 03 02 05 FF 02");
    EXPECT_TRUE(pump([] { return strcmp(Buslink_LinkSt[2][2], "5") == 0; })) << Buslink_LinkSt[2][2];
    EXPECT_STREQ(LS_GetData(1, 1, 0), BUS_ExtMaster[5]);
}

}  // namespace
