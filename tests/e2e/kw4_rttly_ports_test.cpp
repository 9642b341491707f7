// The Router/Tally Wiring pages with the real programs: a New of ten sources made on the New
// page reaches procsim's panel as ten wiring writes, their echoes come back through the daemon's
// cache and the Wiring page lists the new rows after "KILL" beside the row it had; Delete of
// the selected row sends one write and the row goes; and at the initial read the daemon's loop
// reads procsim's wiring table into the list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/rttlysetup/tables.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

const std::string kWiring = "Engineering Setup@Router/Tally@Wiring";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_RtTlyTables})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

// The rows as "source/level>destination/level".
std::string listed()
{
    std::string s;
    for (int r = 0; r < WiringMax; ++r)
        s += std::string(r ? " " : "") + std::to_string(Wiring[r].source_address) + "/" + Wiring[r].source_level +
             ">" + std::to_string(Wiring[r].destination_address) + "/" + Wiring[r].destination_level;
    return s;
}

class Kw4RtTlyRoad : public RoadTest {
protected:
    void TearDown() override
    {
        RoadTest::TearDown();
        RtTly_Reset();
    }
    void tapButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

TEST_F(Kw4RtTlyRoad, ANewBlockReachesThePanelAndComesBackIntoTheList)
{
    ASSERT_NO_FATAL_FAILURE(openRoad(rows(), {}));
    RtTly_Reset();
    // The page jump to "7363.00".
    tally("Page", "7363.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_WIRING_PAGE; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([] { return sent("add " + kWiring + "@List"); })) << sentText();
    // A wiring the panel reports of itself: source 3 of level 2 to destination 7 of level 1.
    ASSERT_EQ(control_.send("send panel 00 04 00 0A 00 0C 92 00 00 03 02 00 07 01"), "ok\n");
    ASSERT_TRUE(pump([] { return WiringMax == 1; })) << listed();
    EXPECT_EQ(listed(), "3/2>7/1");

    tapButton(49);
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_WIRING_NEW_PAGE; }));
    NB_SendValue2(2, 10);
    NB_SendValue2(4, 1020);
    ASSERT_TRUE(pump([] { return strcmp(WiringNew[1].From, "1015") == 0; })) << WiringNew[1].From;
    control_.received();
    tapButton(54);
    EXPECT_TRUE(sent("put " + kWiring + "@New#1015,1024,1,1,1")) << sentText();
    const std::string last = "panel 00 04 00 0A 00 0C 92 00 04 00 01 00 0A 01";
    const std::string got = control_.receivedUntil(last);
    ASSERT_NE(got.find(last), std::string::npos) << got;
    size_t writes = 0;
    for (size_t at = got.find("00 0C 92 00"); at != std::string::npos; at = got.find("00 0C 92 00", at + 1))
        ++writes;
    EXPECT_EQ(writes, 10u) << got;
    EXPECT_NE(got.find("panel 00 04 00 0A 00 0C 92 00 03 F7 01 00 01 01"), std::string::npos) << got;

    // Back on the Wiring page, which subscribed again: the echoes rebuild the list.
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_WIRING_PAGE && WiringMax == 11; })) << listed();
    EXPECT_EQ(listed(), "3/2>7/1 1015/1>1/1 1016/1>2/1 1017/1>3/1 1018/1>4/1 1019/1>5/1 1020/1>6/1 1021/1>7/1 "
                        "1022/1>8/1 1023/1>9/1 1024/1>10/1");
    EXPECT_STREQ(LS_GetData(1, 3, 1), "1015");

    // Delete the selected row: one unwiring write, and the row leaves the list.
    LS_SetNowLine(1, 0);
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    control_.received();
    tapButton(51);
    EXPECT_TRUE(sent("put " + kWiring + "@Delete#3,2")) << sentText();
    const std::string unwire = "panel 00 04 00 0A 00 0C 92 00 00 03 02 FF FF 00";
    const std::string gone = control_.receivedUntil(unwire);
    EXPECT_NE(gone.find(unwire), std::string::npos) << gone;
    ASSERT_TRUE(pump([] { return WiringMax == 10; })) << listed();
    EXPECT_EQ(listed().rfind("1015/1>1/1", 0), 0u) << listed();
}

TEST_F(Kw4RtTlyRoad, TheInitialReadFillsTheListFromTheWiringTable)
{
    // procsim's panel holds three wirings; the daemon's initial read walks every source and
    // level of the table.
    ASSERT_NO_FATAL_FAILURE(openRoad(rows(),
                                     {"seed panel 00 04 00 0A 00 0C 92 00 00 01 01 00 05 02",
                                      "seed panel 00 04 00 0A 00 0C 92 00 02 00 08 03 FF 08",
                                      "seed panel 00 04 00 0A 00 0C 92 00 04 00 04 00 09 01"},
                                     "InitialRead=1\nTallyInit=0\nAuxInit=0\n"));
    RtTly_Reset();
    GL_CreatePage = RTTLY_WIRING_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == RTTLY_WIRING_PAGE; }));
    ASSERT_TRUE(pump([] { return WiringMax == 3; }, 90000)) << listed();
    EXPECT_EQ(listed(), "1/1>5/2 512/8>1023/8 1024/4>9/1");
    EXPECT_STREQ(Wiring[1].destination_name, "1023");
}

}  // namespace
