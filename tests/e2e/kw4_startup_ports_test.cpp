// The standing subscriptions with real programs: after kw4's start-up sets the daemon holds
// them, so the panel's processor status and a switcher set-up item written by another client
// reach kw4's receivers and tally handlers without any page subscribing to them.
#include <gtest/gtest.h>

#include <string>

#include "base/device.h"
#include "app/startup.h"
#include "app/tally.h"
#include "e2e/road_fixture.h"

using namespace road;

namespace {

constexpr PageId kPage = 0x32120000;
const std::string kAutoStore = "Engineering Setup@Switcher@Key/Wipe@FM Auto Store";

class Kw4StartupSets : public RoadTest {
protected:
    void SetUp() override
    {
        GL_ProcStatus[1] = 0;
        SYS_AutoStore = 0;
        openRoad({{kPage, {"Misc"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}}, {});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        GL_ProcStatus[1] = 0;
        SYS_AutoStore = 0;
    }
};

}  // namespace

TEST_F(Kw4StartupSets, TheDaemonHoldsTheSubscriptionsOfTheStartUpSets)
{
    InitialCommand0();
    InitialCommand1();
    ASSERT_TRUE(pump([] { return sent("add Info@Processor Status@1") && sent("add " + kAutoStore); }, kEventWaitMs));
    EXPECT_EQ(sentText().rfind("put Info@Status Report#true\n", 0), 0u);

    // The panel reported switcher 1 open before kw4 came: the subscription's first answer.
    EXPECT_TRUE(pump([] { return GL_ProcStatus[1] == 1; }, kEventWaitMs));

    // Another client writes the item; the switcher's echo reaches kw4 through its standing add.
    ASSERT_GE(observer(kAutoStore), 0);
    SendAll(watch_, "put " + kAutoStore + "#true\n");
    EXPECT_TRUE(pump([] { return SYS_AutoStore == 1; }, kEventWaitMs)) << "procsim:\n" << sim_.output();
}
