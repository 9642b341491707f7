// Switcher set-up sub-pages with the real programs: a region assigned to User3 and executed
// reaches procsim as the user configuration write and its echo clears the edit mark; a key
// auto drop switched on Key Auto Drop reaches procsim on the auto drop item and the button
// follows its echo.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/config.h"
#include "pages/swrsetup/config_sub.h"
#include "pages/swrsetup/keywipe.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups :
         {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrConfig, PageRows_SwrConfigSub, PageRows_SwrKeyWipe})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrConfigSubRoad : public RoadTest {
protected:
    void SetUp() override
    {
        openRoad(rows(), {});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(64));
        InitialCommand1();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

TEST_F(Kw4SwrConfigSubRoad, ARegionExecutedForUser3ComesBackFromProcsimAndClearsTheMark)
{
    GL_CreatePage = SWUSER_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWUSER_PAGE; }));
    ASSERT_TRUE(pump([] { return sent("add Engineering Setup@Switcher@Config@User1-8 Config@User8"); })) << sentText();
    const int aux1 = 2;
    ASSERT_STREQ(SwiUserConf[aux1].region, "AUX1");
    LS_SetNowLine(1, aux1);
    SendMessage(LMSG_LISTSEL, 1, aux1, 0, 0);
    h_.pass(3);
    ASSERT_NO_FATAL_FAILURE(touchButton(35));  // User3
    ASSERT_TRUE(pump([] { return strcmp(SwiUserConf[2].user, "User3") == 0; })) << SwiUserConf[2].user;
    EXPECT_EQ(List[0].status[aux1][2], LST_YELLOW);
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(54));  // Execute
    ASSERT_TRUE(pump([] { return sent("put Engineering Setup@Switcher@Config@User1-8 Config@User3#46"); }))
        << sentText();
    // The user configuration write of user 3 (user byte 7).
    const std::string got = control_.receivedUntil(" 20 91 60 07", kEventWaitMs);
    EXPECT_NE(got.find(" 20 91 60 07"), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(SwiUserConf_tly[2].user, "User3") == 0 && List[0].status[2][2] == LST_NORMAL; }))
        << SwiUserConf_tly[2].user << "\n" << sentText();
}

TEST_F(Kw4SwrConfigSubRoad, AKeyAutoDropSwitchedReachesProcsimAndTheButtonFollowsItsEcho)
{
    for (auto& m : MEConfig)
        strcpy(m, "Standard");
    GL_CreatePage = SWKW_AUTODROP_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWKW_AUTODROP_PAGE; }));
    ASSERT_TRUE(pump([] { return sent("add Engineering Setup@Switcher@Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-1@Key2"); }))
        << sentText();
    h_.pass(3);
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(18));  // M/E-1 Key2
    EXPECT_TRUE(pump([] { return sent("put Engineering Setup@Switcher@Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-1@Key2#true"); }))
        << sentText();
    // Bank code 1, key index 1, on.
    const std::string got = control_.receivedUntil("20 92 10 01 01 01\n", kEventWaitMs);
    EXPECT_NE(got.find("20 92 10 01 01 01\n"), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return BT_GetOnOff(18) == 1; }));
    EXPECT_EQ(BT_GetOnOff(17), 0);
    for (auto& m : MEConfig)
        m[0] = 0;
}

}  // namespace
