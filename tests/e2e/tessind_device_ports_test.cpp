// The daemon and procsim as real processes, for the device control rows: an assignment written
// by one client reaches the panel and comes back to every subscriber from the panel's notice, and
// a refused value sends nothing.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindDevice : public road::DaemonRoadTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openDaemon("AnalogDataPolling=0\n")); }
};

TEST_F(TessindDevice, AssignmentsComeBackFromThePanel)
{
    Fd a(ConnectPort(10001)), b(ConnectPort(10001));
    ASSERT_GE(a.get(), 0);
    ASSERT_GE(b.get(), 0);
    const std::string gpi = "Device@GPI Timeline@GPI Output Assign@3";
    const std::string pbus = "Device@P-BUS Timeline@Action Assign@0@24";
    SendAll(b.get(), "add " + gpi + "\nadd " + pbus + "\n");
    SendAll(a.get(), "put " + pbus + "#Stop,7\n");
    SendAll(a.get(), "put " + gpi + "#SCU,5\n");
    const std::string write = "panel 00 04 00 07 00 0E 81 00 03 01 05";
    std::string got = ctl_.receivedUntil(write, kEventWaitMs);
    ASSERT_NE(got.find(write), std::string::npos) << got;
    EXPECT_EQ(got.find("panel 00 04 00 08 00 0E 80 00 00 18"), std::string::npos) << "Stop is no action";
    std::string lines = ReadUntil(b.get(), gpi + "#SCU,5\r\n", kEventWaitMs);
    EXPECT_NE(lines.find(gpi + "#SCU,5\r\n"), std::string::npos) << lines;

    SendAll(a.get(), "put " + pbus + "#Store,7\n");
    lines = ReadUntil(b.get(), pbus + "#Store,7\r\n", kEventWaitMs);
    EXPECT_NE(lines.find(pbus + "#Store,7\r\n"), std::string::npos) << lines;
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

}  // namespace
