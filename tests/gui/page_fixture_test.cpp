// The page fixture's keeping: what a test is given comes back whole, whatever its kind.
#include "gui/page_fixture.h"

#include <cstring>

#include "base/device.h"
#include "base/globals.h"

namespace {

TEST(PageFixtureKept, EveryKindOfObjectComesBackAsItWasWhenKept)
{
    int number = 7;
    int row[4] = {1, 2, 3, 4};
    int grid[3][2] = {{1, 2}, {3, 4}, {5, 6}};
    DeviceRecord records[2] = {};
    strcpy(records[1].name, "SWR2");
    records[1].model_type = 5;
    DeviceRecord* pointers[2] = {&records[0], nullptr};
    {
        pagefix::Kept kept(number, row, grid, records, pointers);
        number = 0;
        for (int& v : row)
            v = -1;
        grid[2][1] = 0;
        memset(&records[1], 0xff, sizeof records[1]);
        pointers[0] = nullptr;
        pointers[1] = &records[1];
    }
    EXPECT_EQ(number, 7);
    EXPECT_EQ(row[0] + row[1] + row[2] + row[3], 10);
    EXPECT_EQ(row[3], 4);
    EXPECT_EQ(grid[2][1], 6);
    EXPECT_STREQ(records[1].name, "SWR2");
    EXPECT_EQ(records[1].model_type, 5);
    EXPECT_EQ(pointers[0], &records[0]);
    EXPECT_EQ(pointers[1], nullptr);
}

TEST(PageFixtureKept, AnObjectKeptTwiceComesBackAsFirstKeptAndRestoreRunsOnce)
{
    int config[4] = {1, 1, 1, 1};
    pagefix::Kept kept;
    kept.keep(config);
    config[0] = 2;
    kept.keep(config);  // a later keep of the same object must not win
    config[0] = 3;
    kept.restore();
    EXPECT_EQ(config[0], 1);
    config[0] = 9;
    kept.restore();  // nothing left to give back: the test's own later value stays
    EXPECT_EQ(config[0], 9);
}

// A fixture that returns to the state it found between the steps of one test: each putBack()
// gives the kept value again, and the copies go only with restore().
TEST(PageFixtureKept, PutBackGivesTheKeptValueEveryTimeUntilRestored)
{
    int status[3] = {4, 5, 6};
    pagefix::Kept kept(status);
    for (int round = 0; round < 2; ++round) {
        status[1] = -round - 1;
        kept.putBack();
        EXPECT_EQ(status[1], 5) << round;
    }
    kept.restore();
    status[1] = 8;
    kept.putBack();
    EXPECT_EQ(status[1], 8);
}

}  // namespace
