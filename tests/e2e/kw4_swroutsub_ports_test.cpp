// The switcher Output V Blank / Through page with the real programs: the page's List brings
// procsim's mask and through mode of output 3, Default on the selected output reaches procsim as
// the through and mask writes of output index 2, and their echoes come back to the row; leaving
// removes the List.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/outblank.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_SwrOutput, PageRows_SwrOutBlank})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4SwrOutBlankRoad : public RoadTest {
protected:
    void SetUp() override
    {
        for (OutBlankRow& o : OutBlank) o = OutBlankRow{};
        // Output 3's through mode on, its mask end at line 12.
        openRoad(rows(), {"seed proc 01 03 05 20 91 0D 02 01", "seed proc 01 03 05 20 91 0E 02 0C"});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(1));
        SwitcherOutputNowline = 2;
        InitialCommand1();
    }
    void touchButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
};

TEST_F(Kw4SwrOutBlankRoad, DefaultReachesProcsimAndItsEchoesResetTheOutputsRow)
{
    OutBlankRow& row = OutBlank[2];
    GL_CreatePage = SWROUT_BLANK_PAGE;
    ASSERT_TRUE(pump([] { return GL_NowPage == SWROUT_BLANK_PAGE; }));
    ASSERT_TRUE(pump([&] { return strcmp(row.through, "Enable") == 0 && strcmp(row.mask, "12") == 0; }))
        << row.through << "|" << row.mask << "\n" << sentText();
    // Output 3 chosen by touch (the third row of the list).
    tap(200, 151);
    ASSERT_TRUE(pump([] { return LS_IsSelected(1, 2) == 1; }));
    control_.received();
    ASSERT_NO_FATAL_FAILURE(touchButton(50));
    EXPECT_TRUE(sent("put Engineering Setup@Switcher@Output@V Blank/Through@3@Default#true")) << sentText();
    const std::string got = control_.receivedUntil("20 91 0E 02 ", kEventWaitMs);
    EXPECT_NE(got.find("20 91 0D 02 00\n"), std::string::npos) << got;
    // The echoes: through mode off and the format's own mask on the row's cells.
    EXPECT_TRUE(pump([&] { return strcmp(row.through, "Disable") == 0 && strcmp(row.mask, "12") != 0; }))
        << row.through << "|" << row.mask;
    EXPECT_STREQ(LS_GetData(1, 4, 2), "Disable");

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x00110000u; }));
    pumpFor(300);  // the removes go out with the next passes
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) { return p.find("@V Blank/Through@") != std::string::npos; }),
              "");
}

}  // namespace
