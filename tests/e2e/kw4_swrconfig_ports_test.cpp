// Switcher Config and M/E Output Assign with the real programs: the page's reads bring procsim's
// bank outputs, DSK chosen on the P/P row reaches procsim as the M/E configuration write and its
// echo lights the button, an output chosen on M/E Output Assign reaches procsim and its echo
// fills the list; the Phase knob's turn comes back from procsim into the list and the knob;
// leaving removes what the page added.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/config.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrConfig})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrConfigRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // P/P in Standard, M/E-1's Out1 PGM2 and Out2 CLEAN, as switcher 1 holds them.
        openRoad(rows(), {"seed proc 01 03 05 20 92 0A 00 00", "seed proc 01 03 06 20 92 0B 01 00 01",
                          "seed proc 01 03 06 20 92 0B 01 01 04"});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(64));
        SwcnfNowline = SwcnfOutNowline = 0;
        Swcnf_SystemPhase[0] = 0;  // the page keeps the last phase it was told
        SwcnfOutNowcell = 1;
        InitialCommand1();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    static void selectRow(int row, int column)
    {
        LS_SetSplitSel(1, column);
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, column, 0);
    }
};

TEST_F(Kw4SwrConfigRoad, DskOnTheProgramRowReachesProcsimAndItsEchoLightsTheButton)
{
    GL_CreatePage = SWCNF_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWCNF_PAGE; }));
    ASSERT_TRUE(pump([] { return strcmp(SwcnfOut[0][1], "PGM2") == 0 && strcmp(SwcnfOut[0][2], "CLEAN") == 0; }))
        << SwcnfOut[0][1] << "|" << SwcnfOut[0][2] << "\n" << sentText();
    ASSERT_TRUE(pump([] { return strcmp(MEConfig[3], "Standard") == 0; })) << MEConfig[3];
    selectRow(3, 0);
    h_.pass(3);
    ASSERT_EQ(BT_GetVisible(35), BTE_ENABLED);
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(35));
    EXPECT_TRUE(sent("put Engineering Setup@Switcher@Config@M/E Config@P/P#DSK")) << sentText();
    const std::string got = control_.receivedUntil("proc 01 03 05 20 92 0A 00 03\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03 05 20 92 0A 00 03\n"), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(MEConfig[3], "DSK") == 0 && BT_GetOnOff(35) == 1; }))
        << MEConfig[3] << " " << BT_GetOnOff(35);
    EXPECT_EQ(BT_GetOnOff(33), 0);

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    pumpFor(300);  // the removes go out with the next passes
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) {
                  return p.find("System Phase") != std::string::npos || p.find("Switching Timing") != std::string::npos;
              }),
              "");
}

TEST_F(Kw4SwrConfigRoad, ThePhaseKnobShowsWhatProcsimEchoes)
{
    GL_CreatePage = SWCNF_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWCNF_PAGE; }));
    ASSERT_TRUE(pump([] { return sent("add Engineering Setup@Switcher@Config@System Phase@Phase"); })) << sentText();
    control_.received();
    NB_SendValue2(3, 12.5);
    // The echo's text lands in the list and the knob shows it.
    ASSERT_TRUE(pump([] { return strcmp(Swcnf_SystemPhase, "12.50") == 0; })) << Swcnf_SystemPhase << "\n" << sentText();
    // procsim got the system phase write: a 16-bit transition set-up item of the switcher.
    const std::string got = control_.received();
    EXPECT_NE(got.find(" 20 91 "), std::string::npos) << got;
    EXPECT_STREQ(LS_GetData(2, 1, 0), "12.50");
    double shown = -1;
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if (Knob[i].id == 3)
            shown = Knob[i].value;
    EXPECT_DOUBLE_EQ(shown, 12.5);
}

TEST_F(Kw4SwrConfigRoad, AnOutputChosenReachesProcsimAndItsEchoFillsTheList)
{
    GL_CreatePage = SWCNF_OUT_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWCNF_OUT_PAGE; }));
    ASSERT_TRUE(pump([] { return strcmp(SwcnfOut[0][2], "CLEAN") == 0; })) << SwcnfOut[0][2];
    selectRow(0, 2);
    h_.pass(3);
    EXPECT_EQ(BT_GetOnOff(34), 1);  // CLEAN
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(19));  // PGM3
    const std::string got = control_.receivedUntil("proc 01 03 06 20 92 0B 01 01 02\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03 06 20 92 0B 01 01 02\n"), std::string::npos) << got << sentText();
    EXPECT_TRUE(pump([] { return strcmp(SwcnfOut[0][2], "PGM3") == 0 && BT_GetOnOff(19) == 1; }))
        << SwcnfOut[0][2];
    EXPECT_STREQ(LS_GetData(1, 2, 0), "PGM3");
}

}  // namespace
