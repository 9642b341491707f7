// What the daemon refuses, seen from outside, and what its log keeps of it: a peer hammering the
// processor port while the link is open leaves a few lines and the link up.
#include <gtest/gtest.h>

#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "e2e/road_fixture.h"

namespace {

class TessindRefusals : public road::DaemonRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openDaemon());
        client_.reset(ConnectPort(10001));
        ASSERT_GE(client_, 0);
    }
    std::string log() { return ReadFile(root_.at("/var/log2/Tessind.log")); }
    // Puts until procsim shows the write (the panel's start may still be on its way).
    bool writeReaches(const std::string& line, const std::string& want)
    {
        std::string got;
        // Short tries, again until one comes through.
        Eventually([&] {
            SendAll(client_, line + "\n");
            got += ctl_.receivedUntil(want, 1000);
            return got.find(want) != std::string::npos;
        });
        return got.find(want) != std::string::npos;
    }
    // A connection to the processor port from 127.0.0.2; -1 when it could not be made.
    static Fd knock()
    {
        Fd s(socket(AF_INET, SOCK_STREAM, 0));
        if (s < 0)
            return s;
        struct timeval tv = {2, 0};
        setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, "127.0.0.2", &a.sin_addr);
        if (bind(s, (sockaddr*)&a, sizeof a) != 0)
            return Fd();
        a.sin_port = htons(9800);
        if (connect(s, (sockaddr*)&a, sizeof a) != 0)
            return Fd();
        return s;
    }
    static size_t lines(const std::string& text) { return (size_t)std::count(text.begin(), text.end(), '\n'); }

    Fd client_;
};

TEST_F(TessindRefusals, AThousandConnectionsFromAnotherPeerLeaveAFewLinesAndTheLinkStays)
{
    const std::string path = "M/E-1@Key1@Edge@Edge@Border@Width";
    ASSERT_TRUE(writeReaches("put " + path + "#8", "proc 01 03 05 01 E2 9A 80 00\n"));
    const size_t before = log().size();
    int made = 0;
    for (int i = 0; i < 999; ++i)
        made += knock() >= 0;
    ASSERT_EQ(made, 999);
    // The daemon takes connections in order: once it closed the last one, it saw them all.
    Fd last = knock();
    ASSERT_GE(last, 0);
    ASSERT_TRUE(ClosedWithin(last, kEventWaitMs));
    // The link is the one it was: procsim is still linked and a write gets through.
    ASSERT_TRUE(writeReaches("put " + path + "#16", "proc 01 03 05 01 E2 9A FF FF\n"))
        << "procsim:\n" << sim_.output();
    EXPECT_TRUE(tessind_.running());
    const std::string added = log().substr(before);
    EXPECT_NE(added.find("connection from [127.0.0.2] refused, the processor link is open."),
              std::string::npos)
        << added;
    EXPECT_LE(lines(added), 5u) << added;
    EXPECT_EQ(added.find("proc_fd == ["), std::string::npos) << "the link was replaced:\n" << added;
}

// Clients that reconnect start with a full bucket of their own each time: the log of their
// refusals, dumps and all, is bounded for all clients together, and what it leaves out is
// counted.
TEST_F(TessindRefusals, ReconnectingClientsSendingBadLinesLeaveABoundedLog)
{
    const std::string path = "M/E-1@Key1@Edge@Edge@Border@Width";
    ASSERT_TRUE(writeReaches("put " + path + "#8", "proc 01 03 05 01 E2 9A 80 00\n"));
    const LogMark mark(root_.at("/var/log2/Tessind.log"));
    // One client's bucket is 400 lines; all clients' together 800, filled again at 480 lines a
    // minute (the parser's flood rule): a slow run has room for the few lines refilled meanwhile.
    const int kRounds = 10, kBad = 400, kAllRefusalBurst = 800, kAllRefusalsPerMinute = 480;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        Fd c(ConnectPort(10001));
        ASSERT_GE(c, 0);
        std::string lines;
        for (int i = 0; i < kBad; ++i)
            lines += i % 2 ? "BOGUS line " + std::to_string(round * kBad + i) + "\n"
                           : "put File@Upload@ControlPanel#1007,00,0," + std::to_string(round * kBad + i) + "\n";
        // A served line last: once its write reaches procsim, the daemon has read them all.
        const bool odd = round % 2 == 0;
        lines += "put " + path + (odd ? "#16" : "#8") + "\n";
        SendAll(c, lines);
        const std::string want = odd ? "proc 01 03 05 01 E2 9A FF FF\n" : "proc 01 03 05 01 E2 9A 80 00\n";
        ASSERT_NE(ctl_.receivedUntil(want).find(want), std::string::npos) << "round " << round;
    }
    ASSERT_TRUE(tessind_.running());
    const long long ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    const size_t refilled = (size_t)(ms * kAllRefusalsPerMinute / 60000) + 1;
    const std::string added = mark.since();
    const size_t refusals = Count(added, "process_client_command: (cid == [");
    EXPECT_GT(refusals, 0u);
    EXPECT_LE(Count(added, ", line ["), (size_t)kAllRefusalBurst + 1 + refilled)
        << "one bucket for all clients (" << ms << " ms)";
    EXPECT_LE(Count(added, "data->arg ="), (size_t)10) << "the dumps bounded with them";
    // The whole run: the bucket's lines, a few dumps, the counts; ten rounds left 6 MB before.
    EXPECT_LT(added.size(), (size_t)400 * 1024) << added.substr(0, 2000);
}

}  // namespace
