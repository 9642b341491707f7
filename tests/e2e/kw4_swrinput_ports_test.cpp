// Switcher Input Video Process with the real programs: the page's subscriptions bring procsim's
// values of input 12, Unity reaches procsim as the five writes of input index 11, and their
// echoes come back to the page's cells; leaving removes what the page added. The Misc Safe
// Title page's read of the output safe-title list is answered with procsim's safe titles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/opsetup/safe_title.h"
#include "pages/swrsetup/input.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrInput})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrInputRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // Input 12's video process on, its video gain and black level away from unity.
        openRoad(rows(), {"seed proc 01 03 05 20 A0 10 0B 01", "seed proc 01 03 06 20 A0 88 0B 20 00",
                          "seed proc 01 03 06 20 A0 8B 0B 30 00"});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(1));
        SwitcherInputNowline = 11;
        InitialCommand1();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

TEST_F(Kw4SwrInputRoad, UnityReachesProcsimAndItsEchoesResetTheInputsCells)
{
    SwitcherInputVideoprocessRow& row = SwitcherInputVideoprocessStatus[11];
    GL_CreatePage = SWRIN_VP_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWRIN_VP_PAGE; }));
    ASSERT_TRUE(pump([&] { return strcmp(row.state, "true") == 0 && row.value[0][0] != ' '; }))
        << row.state << "|" << row.value[0] << "\n" << sentText();
    const std::string before = row.value[0];
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(50));
    EXPECT_TRUE(sent("put Engineering Setup@Switcher@Input@Video Process@12@Unity#true")) << sentText();
    const std::string last = "20 A0 8C 0B 80 00\n";
    const std::string got = control_.receivedUntil(last, kEventWaitMs);
    for (const char* w : {"20 A0 88 0B C0 00\n", "20 A0 89 0B C0 00\n", "20 A0 8A 0B C0 00\n", "20 A0 8B 0B 10 00\n",
                          "20 A0 8C 0B 80 00\n"})
        EXPECT_NE(got.find(w), std::string::npos) << w << got;
    // The echoes: gains at unity, black level at its reset, on the page's cells.
    EXPECT_TRUE(pump([&] { return std::string(row.value[0]) != before && strcmp(row.value[0], row.value[1]) == 0; }))
        << row.value[0] << "|" << row.value[1] << "|" << row.value[4];
    EXPECT_STREQ(LS_GetData(1, 2, 11), row.value[0]);

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    pumpFor(300);  // the removes go out with the next passes
    // The page's own: the start-up's format converter read is not, and the list is read, its
    // remove the page's own.
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) {
                  return p.find("@Input@") != std::string::npos && p.find("FC Signal Format") == std::string::npos &&
                         p.find("@List") == std::string::npos;
              }),
              "");
}

std::vector<PageRecord> safeTitleRows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_MiscSafeTitle})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrSafeTitleListRoad : public RoadTest {
protected:
    void SetUp() override
    {
        SafeTitle_ResetState();
        // Output 5's cross on, as switcher 1 holds it.
        openRoad(safeTitleRows(), {"seed proc 01 03 05 20 82 05 04 01"});
        InitialCommand1();
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        SafeTitle_ResetState();
    }
};

TEST_F(Kw4SwrSafeTitleListRoad, TheMiscSafeTitlePageListsProcsimsSafeTitles)
{
    GL_CreatePage = 0x32210000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x32210000u; }));
    ASSERT_TRUE(pump([] { return strcmp(MisSafStatus[4][SAF_CROSS], "true") == 0; }))
        << MisSafStatus[4][SAF_CROSS] << "\n" << sentText();
    EXPECT_STREQ(MisSafStatus[5][SAF_CROSS], "false");
}

}  // namespace
