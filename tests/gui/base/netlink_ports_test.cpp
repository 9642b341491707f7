// The daemon links against the fake daemon on the real ports: connecting, tallies through the
// dispatcher, reconnecting with the queue kept, pause lines and a daemon that never reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/ini.h"
#include "base/message.h"
#include "base/netlink.h"
#include "app/page.h"
#include "support/fake_daemon.h"
#include "widgets/pc.h"

namespace {

// The link code reads its time from here. Tests move it by hand or through fakeDelay, so retry
// times pass without real waiting.
uint32_t g_now = 50000;
std::vector<uint32_t> g_delays;
uint32_t fakeTicks() { return g_now; }
void fakeDelay(uint32_t ms)
{
    // The request is noted and the clock moved on by the same amount, as if the time had been
    // slept.
    g_delays.push_back(ms);
    g_now += ms;
}

// Holds copies of the strings, so a test can look at them after the dispatcher's buffers have been
// used again.
struct Tally {
    std::string path, value;
    int hash;
};
std::vector<Tally> g_tallies;

// Takes the place of a page's handler: for MSG_TALLY the arguments carry path, value and hash.
// Other messages are let through unrecorded.
int recordTallies(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    if (type == MSG_TALLY)
        g_tallies.push_back({(const char*)ax, (const char*)bx, (int)cx});
    return 0;
}

ProcDef g_recorder = {recordTallies, nullptr};
// A minimal page with a single object whose procedure is the recorder, followed by an all-zero
// entry.
PageRecord g_page = {0x00110000, {"Test"}, {{OBJ_PC, &g_recorder, 0}, {0, nullptr, 0}}, 0};

// Runs the real link code against a fake daemon in the same process. Outgoing lines are queued and
// leave on pass(); incoming ones go through ReceiveCommand_Management to the recorder page. The
// page, handler and address are process-wide globals, so they are saved and put back.
class NetlinkPortsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Any link or queue left by an earlier test goes first, before the clock and page are
        // replaced.
        Net_TestReset();
        Kw4_SetClock(fakeTicks, fakeDelay);
        g_delays.clear();
        g_tallies.clear();
        savedPage_ = Page;
        savedProc_ = Proc;
        Page = &g_page;
        Proc = g_recorder;
        strcpy(savedAddress_, GL_ServerAddress);
        strcpy(GL_ServerAddress, "127.0.0.1");
    }
    void TearDown() override
    {
        Net_TestReset();
        Kw4_SetClock(nullptr, nullptr);
        Page = savedPage_;
        Proc = savedProc_;
        strcpy(GL_ServerAddress, savedAddress_);
    }
    // The daemon has to listen before Net_Init, so that the first attempt succeeds. A descriptor
    // of 0 means "no connection" here. The final wait is for the daemon's side, which has to
    // accept both clients.
    void startAndConnect()
    {
        ASSERT_TRUE(daemon_.start());
        Net_Init();
        ASSERT_GT(SockFD1, 0);
        ASSERT_GT(SockFD2, 0);
        ASSERT_TRUE(daemon_.pollUntil([&] { return daemon_.textClients() == 1 && daemon_.binClients() == 1; }));
    }
    // One pass of the main loop's link steps.
    static void pass(uint32_t step = 10)
    {
        // The default step of 10 is too short for a reconnect; a test that wants one passes
        // NET_RETRY_MS.
        g_now += step;
        ReceiveCommand_Management();
        Net_SendCommandQueue();
        Net_SendBinCommandQueue();
    }

    FakeDaemon daemon_;
    PageRecord* savedPage_ = nullptr;
    ProcDef savedProc_ = {nullptr, nullptr};
    char savedAddress_[sizeof GL_ServerAddress];
};

TEST_F(NetlinkPortsTest, ConnectsToBothPorts)
{
    startAndConnect();
    EXPECT_EQ(1, daemon_.textAccepts());
    EXPECT_EQ(1, daemon_.binAccepts());
}

TEST_F(NetlinkPortsTest, TallyLinesReachTheDispatcherWithTheirHash)
{
    startAndConnect();
    // The empty line between the two must not become a tally, hence exactly two below.
    daemon_.sendText("A#1\r\n\r\nB#2\n");
    // The last argument runs while waiting, so the link is pumped in the same thread as the
    // daemon.
    ASSERT_TRUE(daemon_.pollUntil([] { return g_tallies.size() >= 2; }, 5000, [] { pass(); }));
    ASSERT_EQ(2u, g_tallies.size());
    EXPECT_EQ("A", g_tallies[0].path);
    EXPECT_EQ("1", g_tallies[0].value);
    EXPECT_EQ(Hash("A"), g_tallies[0].hash);
    EXPECT_EQ("B", g_tallies[1].path);
    EXPECT_EQ("2", g_tallies[1].value);
    EXPECT_EQ(Hash("B"), g_tallies[1].hash);
}

TEST_F(NetlinkPortsTest, LinesAndFramesReachTheDaemon)
{
    startAndConnect();
    Net_SendCommand("add Switcher@ME1");
    Net_SendBinCommand(1, 0x200AA, nullptr, 0);
    pass();
    ASSERT_TRUE(daemon_.pollUntil([&] { return daemon_.lines().size() == 1 && daemon_.frames().size() == 1; }));
    EXPECT_EQ("add Switcher@ME1", daemon_.lines()[0]);
    // The length 7 counts what follows it: 1 command byte, 4 value bytes, lowest first, and the
    // two closing 0xFF. The explicit size of 9 is needed because of the zero bytes.
    EXPECT_EQ(std::string("\x07\x00\x01\xAA\x00\x02\x00\xFF\xFF", 9), daemon_.frames()[0]);
}

TEST_F(NetlinkPortsTest, FramesFromTheDaemonAreReceived)
{
    startAndConnect();
    // Frames from the daemon have no closing 0xFF pair: length 8 is 1 + 4 + 3 bytes of data, 10
    // with the length field.
    daemon_.sendFrame(0x84, 0x200AA, "xyz");
    unsigned char* f = nullptr;
    ASSERT_TRUE(daemon_.pollUntil([&] { return (f = Net_ReceiveBinCommand()) != nullptr; }));
    EXPECT_EQ(std::string("\x08\x00\x84\xAA\x00\x02\x00xyz", 10), std::string((char*)f, 10));
}

TEST_F(NetlinkPortsTest, RestartedDaemonGetsTheQueuedLinesInOrder)
{
    startAndConnect();
    // The lines are queued while the link still holds the old, closed connection, so this covers
    // noticing the close as well as reconnecting.
    ASSERT_TRUE(daemon_.restart());
    for (int i = 0; i < 5; ++i)
        Net_SendCommandFormat("put L#%d", i);
    // The close is seen, then the retry waits for its turn; nothing is lost meanwhile.
    ASSERT_TRUE(daemon_.pollUntil([&] { return daemon_.lines().size() == 5; }, 5000,
                                  [] { pass(NET_RETRY_MS); }));
    EXPECT_EQ((std::vector<std::string>{"put L#0", "put L#1", "put L#2", "put L#3", "put L#4"}),
              daemon_.lines());
    // One accept for the first connection and one after the restart: a single reconnect was
    // enough.
    EXPECT_EQ(2, daemon_.textAccepts());
    EXPECT_EQ(0, Net_TextQueueCount());
}

TEST_F(NetlinkPortsTest, RetriesWaitTheirTurn)
{
    startAndConnect();
    daemon_.stop();
    Net_SendCommand("put A#1");
    pass();  // sees the close and fails to connect
    EXPECT_EQ(0, SockFD1);
    ASSERT_TRUE(daemon_.start());
    // The daemon is back, but only 10 ms have passed since the failed attempt, so no new one is
    // made and the line stays queued.
    pass();
    EXPECT_EQ(0, SockFD1);
    EXPECT_EQ(1, Net_TextQueueCount());
    pass(NET_RETRY_MS);
    EXPECT_GT(SockFD1, 0);
    ASSERT_TRUE(daemon_.pollUntil([&] { return daemon_.lines().size() == 1; }));
    EXPECT_EQ("put A#1", daemon_.lines()[0]);
}

TEST_F(NetlinkPortsTest, UnfinishedLineOfAClosedConnectionIsDropped)
{
    startAndConnect();
    // "B#" has no line end yet. If it outlived the connection, the next line would arrive as
    // "B#C#3".
    daemon_.sendText("A#1\nB#");
    ASSERT_TRUE(daemon_.pollUntil([] { return g_tallies.size() == 1; }, 5000, [] { pass(); }));
    daemon_.closeClients();
    daemon_.sendText("C#3\r\n");  // to the next connection
    ASSERT_TRUE(daemon_.pollUntil([] { return g_tallies.size() == 2; }, 5000, [] { pass(NET_RETRY_MS); }));
    EXPECT_EQ("C", g_tallies[1].path);
    EXPECT_EQ("3", g_tallies[1].value);
}

TEST_F(NetlinkPortsTest, WaitLineDelaysTheNextLineAndStaysOffTheWire)
{
    startAndConnect();
    Net_SendCommand("add A");
    Net_SendCommand("KW4WAIT#2000");
    Net_SendCommand("add B");
    uint32_t before = g_now;
    // A single call sends all three queue entries, with the pause taken inside it.
    EXPECT_EQ(0, Net_SendCommandQueue());
    EXPECT_EQ(std::vector<uint32_t>{2000}, g_delays);
    EXPECT_GE(g_now - before, 2000u);
    ASSERT_TRUE(daemon_.pollUntil([&] { return daemon_.lines().size() == 2; }));
    EXPECT_EQ((std::vector<std::string>{"add A", "add B"}), daemon_.lines());
    EXPECT_EQ(std::string::npos, daemon_.textBytes().find("KW4WAIT"));
}

TEST_F(NetlinkPortsTest, FortyLinesLeaveAsThirtyThreeThenSeven)
{
    startAndConnect();
    for (int i = 0; i < 40; ++i)
        Net_SendCommandFormat("put L#%d", i);
    EXPECT_EQ(0, Net_SendCommandQueue());
    ASSERT_TRUE(daemon_.pollUntil([&] { return daemon_.lines().size() == 33; }));
    // Polls a little longer to show that no 34th line follows from the first call.
    daemon_.poll(20);
    EXPECT_EQ(33u, daemon_.lines().size());
    EXPECT_EQ(0, Net_SendCommandQueue());
    ASSERT_TRUE(daemon_.pollUntil([&] { return daemon_.lines().size() == 40; }));
    EXPECT_EQ("put L#39", daemon_.lines().back());
}

TEST_F(NetlinkPortsTest, DaemonThatNeverReadsDoesNotHoldThePass)
{
    // Set before the start, so that nothing is ever taken from the sockets.
    daemon_.setNeverRead(true);
    startAndConnect();
    std::string line = "put X#" + std::string(900, 'x');
    int result = 0;
    // Each pass queues 33 lines of 907 bytes with their line ends, about 30 KB, until the socket
    // buffers are full. Then the call must return -1 with lines still queued instead of blocking.
    // The 3000 passes are only an upper bound.
    for (int p = 0; p < 3000 && result == 0; ++p) {
        for (int i = 0; i < 33; ++i)
            Net_SendCommand(line.c_str());
        result = Net_SendCommandQueue();
    }
    EXPECT_EQ(-1, result);
    EXPECT_GT(Net_TextQueueCount(), 0);
}

}  // namespace
