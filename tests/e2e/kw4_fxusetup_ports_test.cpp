// The effects-unit Monitor Output page with the real programs: procsim plays effects units 1 and
// 2 of model 2, the page-jump number "7343.01" opens the page, output 3 set to Ch4 Key reaches
// unit 1 as its monitor-select word and the echo shows on the output's row; leaving removes the
// page's subscriptions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "draw/window_internal.h"
#include "e2e/fxu_road.h"
#include "pages/fxusetup/fxu_setup.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/engsetup_frame.h"
#include "support/buttons.h"
#include "widgets/ls.h"

using namespace road;

namespace {

class Kw4FxuSetupRoad : public FxuRoadTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* group : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_FxuSetup})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        for (FxuMonSelRow& m : MonSel) m.output[0] = 0;
        openFxuRoad(rows, {}, 2);
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

const std::string kMon = "Engineering Setup@FXU@Output@Monitor Output@FXU1";

TEST_F(Kw4FxuSetupRoad, MonitorOutputSetReachesTheUnitAndItsEchoShowsOnTheRow)
{
    GL_CreatePage = win_field_page_id("7343.01");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73430001u && sent("add " + kMon); })) << sentText();
    // Output 3 (list 1, third row), then its choice Ch4 Key (list 2, fourth row).
    touch(150, 151);
    ASSERT_TRUE(pump([] { return monselid == 2; }));
    touch(420, 173);
    ASSERT_TRUE(pump([] { return monoutid == 3; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(35));
    ASSERT_TRUE(pump([] { return sent("put " + kMon + "#2,1,3"); })) << sentText();
    const std::string got = control_.receivedUntil("82 00 0A 02 01 03\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 07 01 82 00 0A 02 01 03\n"), std::string::npos) << got;
    EXPECT_TRUE(pump([] { return strcmp(MonSel[2].output, "Ch4 Key") == 0; })) << MonSel[2].output;
    EXPECT_STREQ(LS_GetData(1, 1, 2), "Ch4 Key");

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    ASSERT_TRUE(pump([] { return sent("remove " + kMon); })) << sentText();
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) { return p.find("@Monitor Output@") != std::string::npos; }),
              "");
}

}  // namespace
