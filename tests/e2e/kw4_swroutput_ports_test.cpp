// Output Assign with the real programs: the daemon's source list fills the page, output 5 set to
// an aux bus reaches procsim as the port write and procsim's echo, through the daemon's port
// cache, comes back into the output list; leaving removes what the page added.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/output.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrOutput})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrOutputRoad : public RoadTest {
protected:
    void SetUp() override
    {
        openRoad(rows(), {});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(1));
        SwitcherOutputNowline = 0;
        OutClass = 0;
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    static void selectRow(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
};

TEST_F(Kw4SwrOutputRoad, AnAuxBusSetOnOutputFiveReachesProcsimAndComesBackIntoTheList)
{
    GL_CreatePage = SWROUT_ASSIGN_PAGE;
    ASSERT_TRUE(pump([] { return (GL_NowPage & 0xFFFF00FFu) == SWROUT_ASSIGN_PAGE; })) << std::hex << GL_NowPage;
    // The daemon lists its signal names: 48 aux buses, the edit preview and the preset bus.
    ASSERT_TRUE(pump([] { return OutSourceMax[1] == 50; })) << OutSourceMax[1] << "\n" << sentText();
    selectRow(1, 4);
    h_.pass(3);
    ASSERT_NO_FATAL_FAILURE(touchButton(50));  // Aux Bus
    ASSERT_TRUE(pump([] { return OutClass == 1 && LS_GetNData(2) == 50; })) << OutClass;
    selectRow(2, 2);
    ASSERT_STREQ(OutSource[1][2].name, "AUX3");
    h_.pass(3);
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(51));  // Set
    EXPECT_TRUE(sent("put Engineering Setup@Switcher@Output@Assign#5,2,9")) << sentText();
    const std::string got = control_.receivedUntil(" 20 B4 04 09 02\n", kEventWaitMs);
    EXPECT_NE(got.find(" 20 B4 04 09 02\n"), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(OutAssign[4].number, "2") == 0 && OutAssign[4].cls == 1; }))
        << OutAssign[4].number << "," << OutAssign[4].cls;
    EXPECT_TRUE(pump([] { return strcmp(LS_GetData(1, 1, 4), "AUX3") == 0; })) << LS_GetData(1, 1, 4);

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    pumpFor(300);  // the removes go out with the next passes
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) { return p.find("Switcher@Output") != std::string::npos; }),
              "");
}

}  // namespace
