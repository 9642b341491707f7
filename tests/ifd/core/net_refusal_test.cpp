// Connections refused on the processor port while the link is open: a peer's first refusal is
// logged, then at most one count a minute, on the socket layer's clock.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "core/net.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

long long gClock = 0;
long long fake_now() { return gClock; }

class ProcRefusals : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        inifile_set_defaults(&InitInfo);
        unsetenv("LOGLEVEL");
        ASSERT_EQ(log_initialize(), 0);
        gClock = 5000000;
        net_set_clock(fake_now);
        seen_ = log().size();
    }
    void TearDown() override
    {
        net_set_clock(nullptr);
        inifile_set_defaults(&InitInfo);
    }
    std::string log() { return ReadFile(root_.at("/var/log2/Tessind.log")); }
    // The refusal lines written since the last call.
    std::vector<std::string> added()
    {
        std::string all = log();
        std::vector<std::string> out;
        for (size_t at = seen_, end; (end = all.find('\n', at)) != std::string::npos; at = end + 1) {
            std::string line = all.substr(at, end - at);
            if (line.find("accept_proc_connection") != std::string::npos)
                out.push_back(line.substr(line.find("] ", line.find("][")) + 2));
        }
        seen_ = all.size();
        return out;
    }
    static uint32_t addr(const char* text)
    {
        in_addr a;
        inet_pton(AF_INET, text, &a);
        return ntohl(a.s_addr);
    }

    TestRoot root_;
    size_t seen_ = 0;
};

TEST_F(ProcRefusals, FirstRefusalOfAPeerThenOneCountAMinute)
{
    const uint32_t peer = addr("127.0.0.2");
    for (int i = 0; i < 1000; ++i)
        net_note_proc_refusal(peer);
    EXPECT_EQ(added(), (std::vector<std::string>{
                           "accept_proc_connection: connection from [127.0.0.2] refused, the processor "
                           "link is open."}));

    gClock += 59999;
    net_note_proc_refusal(peer);
    EXPECT_TRUE(added().empty());
    gClock += 1;
    net_note_proc_refusal(peer);
    EXPECT_EQ(added(), (std::vector<std::string>{
                           "accept_proc_connection: [1001] more connections from [127.0.0.2] refused "
                           "in [60] s, the processor link is open."}));

    // Another peer has its own first line; the first one's count keeps to its minute.
    net_note_proc_refusal(addr("10.0.0.9"));
    net_note_proc_refusal(peer);
    EXPECT_EQ(added(), (std::vector<std::string>{
                           "accept_proc_connection: connection from [10.0.0.9] refused, the processor "
                           "link is open."}));
}

// A burst that stops still gets its count, at the first wake-up a minute after the last line;
// a peer quiet for a minute is forgotten and its next refusal is a first one again.
TEST_F(ProcRefusals, AStoppedBurstIsCountedAtTheNextWakeUpAndThenForgotten)
{
    const uint32_t peer = addr("192.168.5.5");
    for (int i = 0; i < 5; ++i)
        net_note_proc_refusal(peer);
    ASSERT_EQ(added().size(), 1u);
    SOCK_SET ss{};
    fd_set none;
    FD_ZERO(&none);
    gClock += 30000;
    treat_connect_request(&ss, &none);
    EXPECT_TRUE(added().empty());
    gClock += 30000;
    treat_connect_request(&ss, &none);
    EXPECT_EQ(added(), (std::vector<std::string>{
                           "accept_proc_connection: [4] more connections from [192.168.5.5] refused "
                           "in [60] s, the processor link is open."}));
    gClock += 60000;
    treat_connect_request(&ss, &none);
    EXPECT_TRUE(added().empty());
    net_note_proc_refusal(peer);
    EXPECT_EQ(added().size(), 1u);
}

// More peers than the table holds: each new one still gets its first line, and the count of the
// entry it takes over is written first so no refusal goes unreported.
TEST_F(ProcRefusals, ManyPeersEachGetTheirFirstLineAndNoCountIsLost)
{
    for (int round = 0; round < 2; ++round)
        for (int i = 1; i <= 40; ++i) {
            gClock += 10;
            net_note_proc_refusal(0x0A000000u + (uint32_t)i);
            net_note_proc_refusal(0x0A000000u + (uint32_t)i);
        }
    // The peers still in the table have their counts written a minute on.
    SOCK_SET ss{};
    fd_set none;
    FD_ZERO(&none);
    gClock += 60000;
    treat_connect_request(&ss, &none);
    long counted = 0;
    int firsts = 0;
    for (const std::string& l : added()) {
        if (l.find("more connections") != std::string::npos)
            counted += std::stol(l.substr(l.find('[') + 1));
        else
            ++firsts;
    }
    EXPECT_EQ(firsts + counted, 160);
    EXPECT_LT(firsts, 160);
}

}  // namespace
