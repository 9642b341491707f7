// Paced panel and processor queues: the VD gate, the budget split, half-written heads, the
// channel rewrite, host routing and the removal of one host's messages.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/daemon.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/log.h"
#include "core/wiring.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {
class SendPace : public ::testing::Test {
protected:
    int peer[2] = {-1, -1};
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        sockset_clear(&sock_set, "");
        initial_panel_sendqueue();
        sendpace_reset();
        sendpace_set_budget(256);
        ifd_install_hooks();
        InitInfo.InitReadSendCmdPer = 20;
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, peer), 0);
        sock_set.panel_fd = peer[0];
        sock_set.proc_fd = peer[0];
        procstatus_pnl = 129;
        procstatus_qlx[0] = procstatus_qlx[1] = 1;
        for (uint8_t& f : procstatus_fxu)
            f = 1;
        Pnl2ndboot = 0;
    }
    void TearDown() override
    {
        initial_panel_sendqueue();
        sendpace_reset();
        close(peer[0]);
        close(peer[1]);
        sockset_clear(&sock_set, "");
    }
    // A framed item of host `host` with `size` message bytes in all.
    static std::vector<uint8_t> item(uint8_t host, int size, uint8_t fill = 0x55)
    {
        std::vector<uint8_t> v(2 + size, fill);
        v[0] = (uint8_t)(size >> 8);
        v[1] = (uint8_t)size;
        v[2] = host;
        if (host != 0 && size >= 3)
            v[4] = (uint8_t)(size - 3);
        v[3] = host == 0 ? 4 : 3;
        return v;
    }
    void queue(const std::vector<uint8_t>& v, int mode)
    {
        ASSERT_EQ(add_to_sendqueue((int)v.size(), v.data(), mode), 0);
    }
    int pass()
    {
        ++gPnl_VdCount;
        send_paced_links(&sock_set);
        return drain();
    }
    int drain()
    {
        char buf[65536];
        int total = 0;
        for (;;) {
            ssize_t n = recv(peer[1], buf, sizeof buf, MSG_DONTWAIT);
            if (n <= 0)
                return total;
            total += (int)n;
        }
    }
};

TEST_F(SendPace, BudgetSplitsBetweenNormalAndInitialQueues)
{
    queue(item(0, 400), SENDQUE_MODE_NORMAL);
    queue(item(0, 400), SENDQUE_MODE_INITREAD);
    EXPECT_EQ(pass(), 205);
    // 205 of the normal head and 51 of the initial-read head would interleave two messages:
    // the normal head is cut by its budget, so the initial queue waits.
    EXPECT_EQ(PanelSendInfo, SENDINFO_NORMAL);
    EXPECT_EQ(Panelsendqueue.head->length, 402 - 205);
    EXPECT_EQ(InitPanelsendqueue.head->length, 402);
}

TEST_F(SendPace, HalfWrittenHeadGoesFirstOnTheNextVd)
{
    queue(item(0, 298), SENDQUE_MODE_NORMAL);  // 300 bytes framed
    EXPECT_EQ(pass(), 256);
    EXPECT_EQ(PanelSendInfo, SENDINFO_NORMAL);
    EXPECT_EQ(Panelsendqueue.head->length, 44);
    queue(item(0, 100), SENDQUE_MODE_INITREAD);
    EXPECT_EQ(pass(), 44 + 102);
    EXPECT_EQ(PanelSendInfo, SENDINFO_NONE);
    EXPECT_EQ(Panelsendqueue.head, nullptr);
    EXPECT_EQ(InitPanelsendqueue.head, nullptr);
}

TEST_F(SendPace, UnusedNormalBudgetGoesToTheInitialQueue)
{
    queue(item(0, 48), SENDQUE_MODE_NORMAL);
    queue(item(0, 300), SENDQUE_MODE_INITREAD);
    EXPECT_EQ(pass(), 256);
    EXPECT_EQ(PanelSendInfo, SENDINFO_INIT);
    EXPECT_EQ(InitPanelsendqueue.head->length, 302 - (256 - 50));
}

long long gClock = 0;
long long fake_now() { return gClock; }

// The analog poll's re-reads come round every few VDs while a knob shows: at the default level
// their writes leave one count line a minute on each link, not a dump each; every write is
// dumped at the trace level only, the re-reads too.
TEST_F(SendPace, PeriodicRereadsAreCountedOnceAMinuteNotDumped)
{
    TestRoot root;
    root.layOutBoard();
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);  // the settings' level (2)
    gClock = 1000000;
    sendpace_set_clock(fake_now);
    const std::string logPath = root.at("/var/log2/Tessind.log");
    size_t seen = ReadFile(logPath).size();
    auto added = [&] {
        std::string all = ReadFile(logPath);
        std::string a = all.substr(seen);
        seen = all.size();
        return a;
    };
    const auto reread = item(0, 8, 0x21), proc = item(1, 8, 0x31), once = item(0, 8, 0x42);
    for (int vd = 0; vd < 200; ++vd) {
        ASSERT_EQ(add_reread_to_sendqueue((int)reread.size(), reread.data()), 0);
        ASSERT_EQ(add_reread_to_sendqueue((int)proc.size(), proc.data()), 0);
        EXPECT_EQ(pass(), 20);
        gClock += 250;  // 200 passes: 50 s
    }
    queue(once, SENDQUE_MODE_NORMAL);
    pass();
    std::string a = added();
    EXPECT_EQ(a.find("21 21"), std::string::npos) << a;
    EXPECT_EQ(a.find("31 31"), std::string::npos) << a;
    EXPECT_EQ(a.find("42 42"), std::string::npos) << a;
    EXPECT_EQ(a.find("re-reads"), std::string::npos) << a;

    gClock += 10000;
    ASSERT_EQ(add_reread_to_sendqueue((int)reread.size(), reread.data()), 0);
    ASSERT_EQ(add_reread_to_sendqueue((int)proc.size(), proc.data()), 0);
    pass();
    a = added();
    EXPECT_NE(a.find("send_panel_command: [201] periodic re-reads written in [60] s (not dumped)."),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("send_proc_command: [201] periodic re-reads written in [60] s (not dumped)."),
              std::string::npos)
        << a;

    log_set_loglevel(1);
    ASSERT_EQ(add_reread_to_sendqueue((int)reread.size(), reread.data()), 0);
    queue(once, SENDQUE_MODE_NORMAL);
    pass();
    EXPECT_EQ(added().find("data =="), std::string::npos);
    log_set_loglevel(LOG_TRACE);
    ASSERT_EQ(add_reread_to_sendqueue((int)reread.size(), reread.data()), 0);
    queue(once, SENDQUE_MODE_NORMAL);
    pass();
    a = added();
    EXPECT_NE(a.find("send_panel_command: data == [00 08 00 04 21 21"), std::string::npos) << a;
    EXPECT_NE(a.find("send_panel_command: data == [00 08 00 04 42 42"), std::string::npos) << a;
    sendpace_set_clock(nullptr);
    inifile_set_defaults(&InitInfo);
    log_initialize();
}

TEST_F(SendPace, NothingMovesWithoutANewVd)
{
    queue(item(0, 10), SENDQUE_MODE_NORMAL);
    send_paced_links(&sock_set);  // the count did not move
    send_paced_links(&sock_set);
    EXPECT_EQ(drain(), 0);
    Pnl2ndboot = 1;  // except while the panel reports its second boot
    send_paced_links(&sock_set);
    EXPECT_EQ(drain(), 12);
}

TEST_F(SendPace, HostRoutingAndStatus)
{
    procstatus_qlx[1] = 0;
    queue(item(2, 10), SENDQUE_MODE_NORMAL);
    EXPECT_EQ(Procsendqueue.head, nullptr);  // switcher 2 closed: dropped
    queue(item(2, 10), SENDQUE_MODE_FORCE);
    EXPECT_NE(Procsendqueue.head, nullptr);
    queue(item(128, 10), SENDQUE_MODE_NORMAL);  // either switcher open is enough
    EXPECT_EQ(Procsendqueue.nodes, 2);
    std::vector<uint8_t> bad = item(7, 10);
    EXPECT_EQ(add_to_sendqueue((int)bad.size(), bad.data(), 0), -1);
    procstatus_pnl = 128;  // the panel link closed: nothing is queued
    queue(item(0, 10), SENDQUE_MODE_NORMAL);
    EXPECT_EQ(Panelsendqueue.head, nullptr);
}

TEST_F(SendPace, ChannelRewrite)
{
    std::vector<uint8_t> fx = {0, 7, 3, 8, 4, 0x00, 0x20, 0x00, 0x05};
    queue(fx, SENDQUE_MODE_NORMAL);
    EXPECT_EQ(Procsendqueue.head, nullptr);  // channel 0: dropped
    // Knob assignment with an effects-unit message without channel inside it.
    std::vector<uint8_t> knob = {0, 0, 0, 4, 0, 0, 0, 4, 1,
                                 3, 8, 4, 0x00, 0x20, 0x00, 0x05,   // dropped
                                 3, 8, 4, 0x01, 0x20, 0x00, 0x05};  // kept
    int n = (int)knob.size();
    knob[1] = (uint8_t)(n - 2);
    knob[5] = (uint8_t)(n - 6);
    queue(knob, SENDQUE_MODE_NORMAL);
    ASSERT_NE(Panelsendqueue.head, nullptr);
    EXPECT_EQ(Panelsendqueue.head->length, n - 7);
    const uint8_t* d = (const uint8_t*)Panelsendqueue.head->data;
    EXPECT_EQ(d[1], n - 2 - 7);
    EXPECT_EQ(d[5], n - 6 - 7);
    EXPECT_EQ(d[12], 0x01);
}

TEST_F(SendPace, ClosedProcessorLosesQueuedMessagesButNotAHalfWrittenHead)
{
    queue(item(1, 298), SENDQUE_MODE_NORMAL);
    EXPECT_EQ(pass(), 256);
    ASSERT_EQ(ProcSendInfo, SENDINFO_NORMAL);
    queue(item(1, 10), SENDQUE_MODE_NORMAL);
    queue(item(2, 10), SENDQUE_MODE_NORMAL);
    // One node holding a host 1 and a host 2 message.
    std::vector<uint8_t> both = {0, 12, 1, 3, 3, 1, 2, 3, 2, 3, 3, 4, 5, 6};
    queue(both, SENDQUE_MODE_NORMAL);
    remove_proc_sendqueue_hostspcfy(1);
    ASSERT_EQ(Procsendqueue.nodes, 3);
    EXPECT_EQ(Procsendqueue.head->length, 44);  // the half-written head is untouched
    EXPECT_EQ(((uint8_t*)Procsendqueue.head->next->data)[2], 2);
    const uint8_t* last = (const uint8_t*)Procsendqueue.tail->data;
    EXPECT_EQ(Procsendqueue.tail->length, 8);
    EXPECT_EQ(last[1], 6);
    EXPECT_EQ(last[2], 2);
}

TEST_F(SendPace, LinkQueueIsBounded)
{
    std::vector<uint8_t> big = item(0, 60000);
    for (int i = 0; i < 200; ++i)
        queue(big, SENDQUE_MODE_NORMAL);
    EXPECT_LE(sendpace_panel_bytes(), (long)LINK_SENDQ_MAX_BYTES);
    EXPECT_LT(Panelsendqueue.nodes, 200);
}
// In dual-processor mode effects units 1 and 2 take the commands outside the dual-processor set
// whatever their status says; the set's own commands wait for the unit's status, as do the other
// units and every command outside that mode.
TEST_F(SendPace, DualProcessorModeLetsOtherCommandsThroughToClosedUnits1And2)
{
    auto fxu = [](uint8_t host, uint8_t cmd1, uint16_t cmd2) {
        return std::vector<uint8_t>{0, 8, host, 8, 6, 0x01, cmd1, (uint8_t)(cmd2 >> 8),
                                    (uint8_t)cmd2, 0x05};
    };
    auto mode = [](int m) {
        uint8_t item[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, (uint8_t)m};
        ASSERT_GE(pnl_access(WR_DATA, item), 0);
    };
    struct {
        const char* what;
        int mode;
        std::vector<uint8_t> item;
        bool queued;
    } cases[] = {
        {"dual proc, outside the set, unit 1", 3, fxu(3, 0x10, 0x0000), true},
        {"dual proc, outside the set, unit 2, write", 3, fxu(4, 0x90, 0x0005), true},
        {"single proc 3G counts as dual proc", 4, fxu(3, 0x34, 0x0022), true},
        {"dual proc, in the set", 3, fxu(3, 0x02, 0x0009), false},
        {"dual proc, in the set, write bit", 3, fxu(4, 0xF0, 0x0024), false},
        {"dual proc, unit 3 is not let through", 3, fxu(5, 0x10, 0x0000), false},
        {"dual proc, a pair host is not let through", 3, fxu(129, 0x10, 0x0000), false},
        {"dual proc, too short to check", 3, {0, 6, 3, 8, 4, 0x01, 0x10, 0x00}, false},
        {"single proc", 0, fxu(3, 0x10, 0x0000), false},
        {"dual simul", 2, fxu(3, 0x10, 0x0000), false},
    };
    for (uint8_t& f : procstatus_fxu)
        f = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mode(c.mode);
        queue(c.item, SENDQUE_MODE_NORMAL);
        EXPECT_EQ(Procsendqueue.head != nullptr, c.queued);
        initial_panel_sendqueue();
        sendpace_reset();
    }
    // An open unit takes the set's commands too.
    procstatus_fxu[0] = 1;
    mode(3);
    queue(fxu(3, 0x02, 0x0009), SENDQUE_MODE_NORMAL);
    EXPECT_NE(Procsendqueue.head, nullptr);
    pnl_mirror_clear();
}

}  // namespace
