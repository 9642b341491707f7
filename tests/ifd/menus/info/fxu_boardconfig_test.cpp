// The effects units' board existence rows: the read reaches the unit the record names, and its
// answer reaches the subscriber as four hexadecimal digits.
#include "menus/info/fxu_boardconfig.h"

#include <gtest/gtest.h>

#include "ifd/menus/fxupnl/fxu_fixture.h"

namespace {

const std::string kRow = "Info@Board Config@Board Exist Set@";

class FxuBoardConfig : public FxuQueueTest {
protected:
    void SetUp() override
    {
        FxuQueueTest::SetUp();
        gPnlOwnHostId = 9;
        SysConfCount = 1;
        SysConf[0].conn_id = 9;
        // Units 2 and 1 on the first two effects units, none on the others.
        SysConf[0].host_id[CI_FXU1] = 2;
        SysConf[0].host_id[CI_FXU2] = 1;
    }
    void TearDown() override
    {
        memset(&SysConf[0], 0, sizeof SysConf[0]);
        SysConfCount = 0;
        gPnlOwnHostId = 0;
        FxuQueueTest::TearDown();
    }
};

TEST_F(FxuBoardConfig, ReadsGoToTheRecordsUnitOnChannelOne)
{
    const struct {
        std::string line;
        std::vector<Bytes> want;
    } cases[] = {
        {"get " + kRow + "FXU1", {{4, 8, 4, 1, 0x70, 0x00, 0x36}}},
        {"read " + kRow + "FXU2", {{3, 8, 4, 1, 0x70, 0x00, 0x36}}},
        {"put " + kRow + "FXU1#1234", {}},
        {"assign " + kRow + "FXU1#1", {}},
        {"get " + kRow + "FXU3", {}},  // not in the record
    };
    for (const auto& c : cases) EXPECT_EQ(send(c.line), c.want) << c.line;
    SysConfCount = 0;
    EXPECT_TRUE(send("get " + kRow + "FXU1").empty()) << "no connection record";
}

TEST_F(FxuBoardConfig, TheUnitsWordReachesTheSubscriber)
{
    ASSERT_EQ(process_client_command(("add " + kRow + "FXU2").c_str(), 3), 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{3, 8, 4, 1, 0x70, 0x00, 0x36}}));
    lines(3);
    unit_notice({3, 8, 6, 1, 0xF0, 0x00, 0x36, 0x0A, 0xbc});
    read_tallydata();
    EXPECT_EQ(lines(3), (std::vector<std::string>{kRow + "FXU2#0ABC\r\n"}));
    // Another unit's word is not this row's.
    unit_notice({4, 8, 6, 1, 0xF0, 0x00, 0x36, 0x11, 0x22});
    read_tallydata();
    EXPECT_TRUE(lines(3).empty());
}

}  // namespace
