// The snapshot register road with real programs: procsim's switcher holds M/E-1 register 5
// "OPEN", locked; kw4's register cache subscribes to the M/E-1 snapshot list, the list read
// asks the switcher for every register, the answers land in the daemon's snapshot cache and
// its list lines fill kw4's cache. A rename from kw4 reaches the switcher, whose notice
// renames the register in kw4's cache.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "e2e/road_fixture.h"
#include "services/regcache.h"

using namespace road;

namespace {

constexpr PageId kPage = 0x32130000;
const std::string kList = "Snapshot@Snapshot@Attribute@M/E-1@List";

class Kw4SnapshotRoad : public RoadTest {
protected:
    void SetUp() override
    {
        openRoad({{kPage, {"Misc"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}},
                 {
                     // store register 5 of M/E-1, name it, lock it
                     "seed proc 01 03 05 21 80 05 02 00",
                     "seed proc 01 03 0E 21 88 0D 05 02 00 4F 50 45 4E 00 00 00 00",
                     "seed proc 01 03 08 21 88 86 05 05 00 02 00",
                 });
        GL_CreatePage = kPage;
        pumpFor(100);
    }
    static bool named(const char* name)
    {
        const char* n = Register_Name_Snapshot(0, 4);
        return Register_Exist_Snapshot(0, 4) == 1 && Register_Lock_Snapshot(0, 4) == 1 && n &&
               strcmp(n, name) == 0;
    }
};

TEST_F(Kw4SnapshotRoad, TheListFillsTheRegisterCacheAndARenameComesBack)
{
    ASSERT_GE(observer(kList), 0);
    Net_SendCommand(("add " + kList).c_str());
    Net_SendCommand(("read " + kList).c_str());
    ASSERT_TRUE(pump([] { return named("OPEN"); }, kEventWaitMs))
        << "name [" << (Register_Name_Snapshot(0, 4) ? Register_Name_Snapshot(0, 4) : "") << "]\nTessind:\n"
        << tessind_.output();
    // Register 6 is empty in the switcher and in the cache.
    EXPECT_EQ(Register_Exist_Snapshot(0, 5), 0);
    EXPECT_NE(lastLineUntil(kList + "#5,OPEN,L,,,,", 5000), "");

    receivedFor(50);  // what the reads sent so far
    Net_SendCommand("put Snapshot@Snapshot@Rename#2,5,CLOSE");
    const std::string rename = "proc 01 03 0E 21 88 0D 05 02 00 43 4C 4F 53 45 00 00 00\n";
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        return got.find(rename) != std::string::npos;
    }, kEventWaitMs)) << got;
    EXPECT_TRUE(pump([] { return named("CLOSE"); }, kEventWaitMs));
}

}  // namespace
