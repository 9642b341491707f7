// Board Config with real programs: procsim plays SWR1's chassis (its stored board mask and
// what its auto scan finds), the daemon carries the page's reads and writes. The page shows
// the stored mask, a slot set to "Not Exist" is written to the switcher and read back on the
// next visit, and the auto scan marks the slots the switcher did not find.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/diag/boardconfig.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/ba.h"
#include "widgets/ls.h"

using namespace road;

namespace {

constexpr PageId kBcOther = 0x74130000;  // a frame-only page of the test

class Kw4BoardConfigRoad : public RoadTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows = {PageRows_MaintBoardConfig[0]};
        rows.push_back({kBcOther, {"Diag", "Other"}, {{OBJ_BA, &base_main, 0}, {0, nullptr, 0}}, 0});
        openRoad(rows, {});
        // PNL1 runs SWR1 (procsim's network list and system configuration), of model type 16 as
        // kw4.ini names its model code, without effects units.
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(16));
        ASSERT_NO_FATAL_FAILURE(readProcessorStatus());
    }
    static bool rowsShow(uint32_t mask)
    {
        for (int i = 0; i < 16; ++i)
            if (dt_Boardconfig[i].name[0] && dt_Boardconfig[i].current != (int)((mask >> i) & 1))
                return false;
        return true;
    }
    void shoot(const std::string& name)
    {
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/" + name, 800, 600, shot::grab(0, 0, 800, 600));
    }
};

TEST_F(Kw4BoardConfigRoad, ReadsAndWritesTheSwitchersMask)
{
    ASSERT_EQ(CreatePage(0x63190009), 0);
    ASSERT_TRUE(pump([] { return sent("read Info@Board Config@Board Exist Set@SWR1@EEPROM"); }));
    ASSERT_TRUE(pump([] { return rowsShow(0x1FDAD); })) << "kw4 sent:\n" << sentText();
    EXPECT_EQ(std::string(LS_GetData(1, 2, 0)), "Exist");

    // Slot 1 to "Not Exist": the switcher stores it, and the read behind the write shows it.
    tap(252, 480);
    ASSERT_TRUE(pump([] { return sent("put Info@Board Config@Board Exist Set@SWR1@EEPROM#1fdac"); }))
        << "kw4 sent:\n" << sentText();
    EXPECT_TRUE(pump([] { return dt_Boardconfig[0].current == 0; }));

    // The next visit reads what the switcher stored.
    ASSERT_EQ(CreatePage(kBcOther), 0);
    h_.pass(3);
    ASSERT_EQ(CreatePage(0x63190009), 0);
    h_.pass();
    ASSERT_TRUE(pump([] { return rowsShow(0x1FDAC); })) << "kw4 sent:\n" << sentText();

    // The auto scan: the switcher finds no boards in slots 8 and 14, and finds the one of slot 1.
    tap(350, 480);
    ASSERT_TRUE(pump([] { return sent("read Info@Board Config@Board Exist Set@SWR1@Auto Scan"); }));
    ASSERT_TRUE(pump([] { return BoardConfig_AutoScan == 1; })) << "kw4 sent:\n" << sentText();
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(dt_Boardconfig[i].difference, (i == 0 || i == 7 || i == 13) ? 1 : 0) << i;
    h_.pass(3);
    shoot("boardconfig_road_autoscan.png");
}

}  // namespace
