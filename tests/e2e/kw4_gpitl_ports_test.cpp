// The GPI timeline with real programs: output 2 assigned to DCU port 12 on the GPI Timeline
// page reaches the panel procsim plays, which stores and reports it; the daemon's tally shows
// "DCU-12" on the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/opsetup/device_gpi_timeline.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"

using namespace road;

namespace {

class Kw4GpiTimelineRoad : public RoadTest {
protected:
    void SetUp() override
    {
        GpiTL_ResetState();
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_DeviceGpiTimeline; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        openRoad(rows, {});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        GpiTL_ResetState();
    }
};

TEST_F(Kw4GpiTimelineRoad, AssigningAnOutputReachesThePanelAndTheTallyShowsIt)
{
    ASSERT_EQ(CreatePage(0x53110000), 0);
    ASSERT_TRUE(pump([] { return sent("add Device@GPI Timeline@GPI Output Assign@8"); }));
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);  // output 2
    SendMessage(LMSG_LISTSEL, 2, 2, 0, 0);  // DCU
    SendMessage(LMSG_KNOBVAR, 3, 12, 0, 0);
    receivedFor(50);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Device@GPI Timeline@GPI Timeline@Set", (MsgArg) "", 0, 0);
    ASSERT_TRUE(pump([] { return sent("put Device@GPI Timeline@GPI Output Assign@2#DCU,12"); }));
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        return got.find("panel ") != std::string::npos;
    }, kEventWaitMs)) << got;
    EXPECT_TRUE(pump([] { return std::string(LS_GetData(1, 1, 1)) == "DCU-12"; }, kEventWaitMs))
        << "procsim got:\n" << got << "\nTessind:\n" << tessind_.output();
}

}  // namespace
