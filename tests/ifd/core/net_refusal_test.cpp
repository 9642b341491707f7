// Who may hold the processor link, and what the log keeps of the connections refused on the
// processor port: a line for each of the first few peers of a run, then one count a minute for
// every other refusal of any peer, on the socket layer's clock.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "core/menu_hooks.h"
#include "core/net.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

long long gClock = 0;
int gClockReads = 0;
long long fake_now()
{
    ++gClockReads;
    return gClock;
}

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
        hooks_ = gMenuHooks;
    }
    void TearDown() override
    {
        net_set_clock(nullptr);
        inifile_set_defaults(&InitInfo);
        gMenuHooks = hooks_;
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
    MenuHooks hooks_;
};

TEST_F(ProcRefusals, FirstRefusalOfAPeerThenOneCountAMinute)
{
    const uint32_t peer = addr("127.0.0.2");
    for (int i = 0; i < 1000; ++i)
        net_note_proc_refusal(peer, true);
    EXPECT_EQ(added(), (std::vector<std::string>{
                           "accept_proc_connection: connection from [127.0.0.2] refused, the processor "
                           "link is open."}));

    gClock += 59999;
    net_note_proc_refusal(peer, true);
    EXPECT_TRUE(added().empty());
    gClock += 1;
    net_note_proc_refusal(peer, true);
    EXPECT_EQ(added(), (std::vector<std::string>{
                           "accept_proc_connection: [1001] more connections from [127.0.0.2] refused "
                           "in [60] s, the processor link is open."}));

    // Another peer has its own first line; the first one's count keeps to its minute.
    net_note_proc_refusal(addr("10.0.0.9"), true);
    net_note_proc_refusal(peer, true);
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
        net_note_proc_refusal(peer, true);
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
    net_note_proc_refusal(peer, true);
    EXPECT_EQ(added().size(), 1u);
}

// The wake-ups look at the clock for refusals only while a run or a count waits for its minute.
TEST_F(ProcRefusals, WakeUpsWithoutARunReadNoClock)
{
    SOCK_SET ss{};
    fd_set none;
    FD_ZERO(&none);
    int reads = gClockReads;
    for (int i = 0; i < 3; ++i)
        treat_connect_request(&ss, &none);
    EXPECT_EQ(gClockReads, reads);
    net_note_proc_refusal(addr("192.168.5.6"), false);
    net_note_proc_refusal(addr("192.168.5.6"), false);
    ASSERT_EQ(added().size(), 1u);
    reads = gClockReads;
    gClock += 60000;
    treat_connect_request(&ss, &none);
    EXPECT_GT(gClockReads, reads);
    EXPECT_EQ(added().size(), 1u);  // the count of the run that ended
    reads = gClockReads;
    treat_connect_request(&ss, &none);
    EXPECT_EQ(gClockReads, reads);
}

// Many peers rotating their addresses, with the link open and down by turns, for ten minutes:
// a few first lines and a count line a minute at most, and every refusal is in the log.
TEST_F(ProcRefusals, RotatingPeersLeaveABoundedLogAndNoRefusalIsLost)
{
    const int peers = 57, minutes = 10;
    long refused = 0;
    for (int round = 0; round < minutes * 30; ++round) {  // a round every 2 s
        gClock += 2000;
        for (int p = 0; p < peers; ++p, ++refused)
            net_note_proc_refusal(0x0A4D0000u + (uint32_t)(round * peers + p), round % 60 < 30);
    }
    SOCK_SET ss{};
    fd_set none;
    FD_ZERO(&none);
    gClock += 60000;
    treat_connect_request(&ss, &none);
    long counted = 0;
    int firsts = 0, counts = 0;
    for (const std::string& l : added()) {
        if (l.find("more connections") != std::string::npos) {
            counted += std::stol(l.substr(l.find('[') + 1));
            ++counts;
            EXPECT_NE(l.find("and other peers"), std::string::npos) << l;
        } else {
            ++firsts;
        }
    }
    EXPECT_EQ(firsts + counted, refused);
    EXPECT_LE(firsts, 8);
    EXPECT_LE(counts, minutes + 1);
}

// The line says how the link stood; a count over both states says neither.
TEST_F(ProcRefusals, LinesNameTheLinkState)
{
    const uint32_t peer = addr("10.77.0.2");
    const struct {
        long long after_ms;
        bool link_open;
    } refusals[] = {{0, false},     {0, false},     {30000, false}, {30000, false},
                    {30000, true},  {30000, false}, {30000, false}};
    for (const auto& r : refusals) {
        gClock += r.after_ms;
        net_note_proc_refusal(peer, r.link_open);
    }
    EXPECT_EQ(added(), (std::vector<std::string>{
                           "accept_proc_connection: connection from [10.77.0.2] refused, the "
                           "processor link is down.",
                           "accept_proc_connection: [3] more connections from [10.77.0.2] refused "
                           "in [60] s, the processor link is down.",
                           "accept_proc_connection: [3] more connections from [10.77.0.2] refused "
                           "in [60] s."}));
}

// A processor connection comes only from loopback, a switcher or effects unit of the hosts
// file, or an address of "ProcessorPeers" (the accept path with the link open and down is in
// net_ports_test.cpp).
TEST_F(ProcRefusals, WhoMayHoldTheProcessorLink)
{
    ASSERT_EQ(inifile_apply_line(&InitInfo, "ProcessorPeers=10.0.0.5"), 1);
    gMenuHooks.processor_address = [](uint32_t a) { return a == 0xC0A80A02u; };
    struct {
        const char* from;
        bool allowed;
    } cases[] = {
        {"127.0.0.1", true},   {"10.0.0.5", true},   {"192.168.10.2", true},
        {"127.0.0.2", false},  {"10.77.0.2", false}, {"10.0.0.6", false},
        {"192.168.10.3", false}, {"0.0.0.0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(net_proc_peer_allowed(addr(c.from)), c.allowed) << c.from;
    gMenuHooks.processor_address = [](uint32_t) { return false; };
    EXPECT_FALSE(net_proc_peer_allowed(addr("192.168.10.2"))) << "the hosts list is asked each time";
}

}  // namespace
