// The shotbox register road with real programs: procsim's panel holds shotbox register 5
// "INTRO", locked, with snapshot 5 in its first slot; kw4's register cache subscribes to the shotbox list, the list read asks the
// panel for every register, and the daemon's list lines fill kw4's cache. A rename from kw4
// reaches the panel, whose notice renames the register in kw4's cache.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "e2e/road_fixture.h"
#include "services/regcache.h"

using namespace road;

namespace {

constexpr PageId kPage = 0x32130000;
const std::string kList = "Shotbox@Register@Store/Recall@List";

class Kw4ShotboxRoad : public RoadTest {
protected:
    void SetUp() override
    {
        openRoad({{kPage, {"Misc"}, {{OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}},
                 {
                     "seed panel 00 04 00 0E 00 0D 80 00 00 05 49 4E 54 52 4F 00 00 00",
                     // contents: no auto run, snapshot 5 in slot 0
                     "seed panel 00 04 00 0A 00 0D 80 02 00 05 00 01 00 05",
                     "seed panel 00 04 00 07 00 0D 80 01 00 05 03",
                 });
        GL_CreatePage = kPage;
        pumpFor(100);
    }
    static bool named(const char* name)
    {
        const char* n = Register_Name_Shotbox(0, 4);
        return Register_Exist_Shotbox(0, 4) == 1 && Register_Lock_Shotbox(0, 4) == 1 && n &&
               strcmp(n, name) == 0;
    }
};

TEST_F(Kw4ShotboxRoad, TheListFillsTheRegisterCacheAndARenameComesBack)
{
    ASSERT_GE(observer(kList), 0);
    Net_SendCommand(("add " + kList).c_str());
    Net_SendCommand(("read " + kList).c_str());
    ASSERT_TRUE(pump([] { return named("INTRO"); }, kEventWaitMs))
        << "name [" << (Register_Name_Shotbox(0, 4) ? Register_Name_Shotbox(0, 4) : "") << "]\nTessind:\n"
        << tessind_.output();
    receivedFor(50);
    Net_SendCommand("put Shotbox@Register@Rename@Rename#5,OUTRO");
    const std::string rename = "panel 00 04 00 0E 00 0D 80 00 00 05 4F 55 54 52 4F 00 00 00\n";
    std::string got;
    EXPECT_TRUE(pump([&] {
        got += receivedFor(20);
        return got.find(rename) != std::string::npos;
    }, kEventWaitMs)) << got.substr(got.size() > 2000 ? got.size() - 2000 : 0);
    EXPECT_TRUE(pump([] { return named("OUTRO"); }, kEventWaitMs));
}

}  // namespace
