// The standing subscription sets: the exact lines after connecting (golden file), the 2 s
// wait the send step makes after the Z-Bus Remote subscription, the sets again after
// "CONNECT@Status#OK", and the one-of-two channel layouts.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/busnames.h"
#include "gui/app/core_state.h"
#include "base/device.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/startup.h"
#include "app/status.h"
#include "app/tally.h"
#include "support/kw4harness.h"
#include "widgets/kf.h"

namespace {

std::string golden()
{
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/tests/gui/app/data/startup_sets.golden");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string queued()
{
    std::string all;
    for (const auto& l : Net_PeekTextQueue())
        all += l;
    return all;
}

class StartupSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCoreTallyState();
    }
    void TearDown() override
    {
        Net_TestReset();
        Device_Preset();
        Device_ResetMemory();
        Startup_ResetMemory();
        Status_Reset();
    }
};

}  // namespace

TEST_F(StartupSets, InitialCommand0And1QueueTheGoldenLines)
{
    KF_Init();
    InitialCommand0();
    InitialCommand1();
    const std::string got = queued();
    ASSERT_FALSE(golden().empty());
    EXPECT_EQ(got, golden());
    EXPECT_EQ(got.rfind("put Info@Status Report#true\n", 0), 0u);
    EXPECT_NE(got.find("add Engineering Setup@System@System Config@Z-Bus Remote\nKW4WAIT#2000\n"
                       "add 16@Frame Mem@Status@Max Register\n"),
              std::string::npos);

    // The binary subscriptions: three of command 1, the key-frame regions' requests (44 regions
    // and the closing request), then the two timelines' pairs.
    const auto frames = Net_PeekBinQueue();
    const size_t kRegions = 44, kTimelines = 3 + kRegions + 1;
    ASSERT_EQ(frames.size(), kTimelines + 4);
    auto cmd = [&](size_t i) { return (unsigned char)frames[i][2]; };
    auto value = [&](size_t i) {
        const auto* p = (const unsigned char*)frames[i].data() + 3;
        return (uint32_t)p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
    };
    const uint32_t want[7] = {0x000200AA, 0x001000AA, 0x001100AA, 0x008200AA, 0x008100AA, 0x008200AA, 0x008100AA};
    const unsigned char wantCmd[7] = {1, 1, 1, 4, 4, 4, 4};
    for (size_t i = 0; i < 7; ++i) {
        const size_t at = i < 3 ? i : kTimelines + i - 3;
        EXPECT_EQ(cmd(at), wantCmd[i]) << i;
        EXPECT_EQ(value(at), want[i]) << i;
    }
    for (size_t i = 3; i < 3 + kRegions; ++i)
        EXPECT_EQ(value(i), 0x008200AAu) << i;
    EXPECT_EQ(value(3 + kRegions), 0x008100AAu);
    EXPECT_EQ(frames[kTimelines].substr(7, 4), std::string("\x01\x44\x01\x00", 4));
    EXPECT_EQ(frames[kTimelines + 1].substr(7, 1), "\x44");
    EXPECT_EQ(frames[kTimelines + 3].substr(7, 1), "\x45");
}

TEST_F(StartupSets, ConnectOkQueuesBothSetsAgainWithTheWait)
{
    InitialCommand0();
    InitialCommand1();
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    SendMessage(MSG_TALLY, (MsgArg) "CONNECT@Status", (MsgArg) "OK", 0, 0);
    EXPECT_EQ(queued(), golden());
    EXPECT_EQ(GL_ProcStatus[0], 1);

    // "NG" takes every processor down and queues nothing.
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    GL_ProcStatus[3] = 1;
    SendMessage(MSG_TALLY, (MsgArg) "CONNECT@Status", (MsgArg) "NG", 0, 0);
    EXPECT_EQ(Net_TextQueueCount(), 0);
    for (int p = 0; p <= 6; ++p)
        EXPECT_EQ(GL_ProcStatus[p], 0) << p;
}

TEST_F(StartupSets, TheSendStepHoldsTwoSecondsAfterTheZBusRemoteLine)
{
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    Net_TestAttach(NET_TEXT, fds[0]);
    static std::string written;
    written.clear();
    Net_TestSetWriter([](int, int fd, const void* data, size_t n) -> long {
        long w = (long)send(fd, data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w > 0)
            written.append((const char*)data, (size_t)w);
        return w;
    });
    FakeClock::install();
    std::vector<std::pair<uint32_t, std::string>> delays;
    FakeClock::onDelay = [&](uint32_t ms) { delays.push_back({ms, written}); };
    InitialCommand0();
    for (int i = 0; i < 5 && Net_TextQueueCount(); ++i)
        Net_SendCommandQueue();
    FakeClock::uninstall();
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_EQ(delays[0].first, 2000u);
    const std::string before = delays[0].second;
    const std::string zbus = "\nadd Engineering Setup@System@System Config@Z-Bus Remote\n";
    ASSERT_GE(before.size(), zbus.size());
    EXPECT_EQ(before.substr(before.size() - zbus.size()), zbus);
    EXPECT_EQ(written.find("KW4WAIT"), std::string::npos);  // the wait line never leaves
    EXPECT_NE(written.find("put Info@Initial Read Status#true\n"), std::string::npos);
    Net_TestReset();
    close(fds[1]);
}

TEST_F(StartupSets, DeathCommand0RemovesWhatInitialCommand0Added)
{
    DeathCommand0();
    const auto lines = Net_PeekTextQueue();
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines.front(), "put Info@Status Report#false\n");
    EXPECT_EQ(lines[1], "remove Engineering Setup@System@Network Config@List\n");
    EXPECT_EQ(lines[6], "remove Engineering Setup@System@System Config@Z-Bus Remote\n");
    EXPECT_EQ(lines[7], "remove 16@Frame Mem@Status@Max Register\n");
    EXPECT_EQ(lines[17], "remove Engineering Setup@System@Install@License@Model Code ID@FXU4\n");
    EXPECT_EQ(lines.back(), "put Info@Initial Read Status#false\n");
    for (const auto& l : lines)
        EXPECT_EQ(l.find("KW4WAIT"), std::string::npos);
}

TEST_F(StartupSets, DualProcDualLinkLayoutOnlyOnAChangeOfTheFlag)
{
    // My panel has SWR1 as its main switcher.
    SYS_PnlAssign[1][0] = 1;
    DeviceStructure();
    ASSERT_EQ(SYS_MySwrMax, 1);
    Net_TestReset();
    Net_TestSetAutoConnect(false);

    DEV_Swr[0].function[26] = 1;
    InitialCommand_DualProcDualLink();
    auto lines = Net_PeekTextQueue();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "add Engineering Setup@Switcher@SDI I/F@FXU3\n");
    EXPECT_EQ(lines[7], "add Global Effect@Ch7-Ch8@Combine@Ch2\n");
    InitialCommand_DualProcDualLink();
    EXPECT_EQ(Net_TextQueueCount(), 8);

    DEV_Swr[0].function[26] = 0;
    InitialCommand_DualProcDualLink();
    lines = Net_PeekTextQueue();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[8], "add Global Effect@Ch1-Ch4@Combine@Ch1\n");
    EXPECT_EQ(lines[15], "add Global Effect@Ch5-Ch8@Combine@Ch8\n");
}

TEST_F(StartupSets, FrameMemorySetOnceWhenTheNewGenerationTurnsOnAndAgainAfterInitialCommand0)
{
    SYS_PnlAssign[1][0] = 1;
    DEV_Swr[0].function[8] = 1;
    auto countExtended = [] {
        int n = 0;
        for (const auto& l : Net_PeekTextQueue())
            n += l == "add Frame Mem@Status@Extended Capacity\n";
        return n;
    };
    DeviceStructure();
    DeviceStructure();
    EXPECT_EQ(SYS_FmemV6, 1);
    EXPECT_EQ(countExtended(), 1);
    InitialCommand0();
    DeviceStructure();
    EXPECT_EQ(countExtended(), 2);
}

// The register list cache rides on the start-up sets: the second-program and new frame-memory
// sets add their lists, and the remove set takes every list away again, clip events last.
TEST_F(StartupSets, RegisterListsComeAndGoWithTheSets)
{
    InitialCommand_MP2();
    std::string got = queued();
    EXPECT_NE(got.find("add Effect@Effect@Attribute@List@M/E-1 Sub\n"), std::string::npos);
    EXPECT_NE(got.find("add Snapshot@FXU Snapshot@P/P Sub@List\n"), std::string::npos);
    Net_TestReset();
    InitialCommand_FmemV6();
    got = queued();
    EXPECT_NE(got.find("add Snapshot@Snapshot@Clip Event@User8@List\n"), std::string::npos);
    EXPECT_NE(got.find("add 16@Frame Mem@Status@Folder Name Sense\n"), std::string::npos);
    Net_TestReset();
    DeathCommand1();
    got = queued();
    EXPECT_NE(got.find("remove Effect@Effect@Attribute@List@M/E-1 Sub\n"), std::string::npos);
    EXPECT_NE(got.find("remove Macro@Register@List\n"), std::string::npos);
    EXPECT_LT(got.find("remove Macro@Register@List\n"), got.find("remove Snapshot@Snapshot@Clip Event@User1@List\n"));
}
