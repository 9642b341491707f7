// Paced panel and processor queues: the VD gate, the budget split, half-written heads, the
// channel rewrite, host routing and the removal of one host's messages.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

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

namespace {
// A connected loopback TCP pair on a port of the system's choosing.
bool sendpace_loopback_pair(std::vector<int>* near, std::vector<int>* far)
{
    int ls = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t alen = sizeof a;
    bool ok = ls >= 0 && bind(ls, (sockaddr*)&a, sizeof a) == 0 && listen(ls, 1) == 0 &&
              getsockname(ls, (sockaddr*)&a, &alen) == 0;
    if (ok) {
        int c = socket(AF_INET, SOCK_STREAM, 0);
        ok = c >= 0 && connect(c, (sockaddr*)&a, sizeof a) == 0;
        if (c >= 0)
            near->push_back(c);
        int s = ok ? accept(ls, nullptr, nullptr) : -1;
        ok = ok && s >= 0;
        if (s >= 0)
            far->push_back(s);
    }
    if (ls >= 0)
        close(ls);
    return ok;
}

// The writes a peer of a record socket sees: one record a write.
std::vector<int> sendpace_records(int fd)
{
    std::vector<int> sizes;
    char buf[65536];
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0;)
        sizes.push_back((int)n);
    return sizes;
}
}  // namespace

// The messages a VD's budget reaches leave in one write of their link, the one the budget cuts
// included; what is left of it goes first at the next VD. A record socket shows the writes.
TEST_F(SendPace, OneWriteALinkAPass)
{
    struct Case {
        const char* what;
        std::vector<int> sizes;  // framed item sizes, queued on the normal panel queue
        int budget;
        std::vector<std::vector<int>> records;  // the writes of each VD
    } cases[] = {
        {"two re-reads of a poll", {8, 8}, 256, {{16}}},
        {"the budget cuts the third", {100, 100, 100}, 256, {{256}, {44}}},
        {"one larger than the budget", {300, 10}, 256, {{256}, {54}}},
        {"many small ones", std::vector<int>(100, 6), 256, {{256}, {256}, {88}}},
        {"more than one write gathers", std::vector<int>(100, 6), 1000, {{384, 216}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        close(peer[0]);
        close(peer[1]);
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, peer), 0);
        sock_set.panel_fd = sock_set.proc_fd = peer[0];
        sendpace_set_budget(c.budget);
        for (int size : c.sizes)
            queue(item(0, size - 2), SENDQUE_MODE_NORMAL);
        for (const std::vector<int>& vd : c.records) {
            ++gPnl_VdCount;
            send_paced_links(&sock_set);
            EXPECT_EQ(sendpace_records(peer[1]), vd);
        }
        EXPECT_EQ(Panelsendqueue.head, nullptr);
        EXPECT_EQ(PanelSendInfo, SENDINFO_NONE);
    }
}

// A peer that reads slowly takes part of a write, ending inside a message or between two: every
// byte still arrives once, in queue order, and the processor link's top pointer stays on the
// first message not partly written. Loopback TCP with a small send buffer cuts writes anywhere.
TEST_F(SendPace, FullSocketCutsAGatheredWriteAnywhere)
{
    std::vector<int> near, far;
    ASSERT_TRUE(sendpace_loopback_pair(&near, &far));
    int small = 2048;
    ASSERT_EQ(setsockopt(near[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
    sock_set.panel_fd = sock_set.proc_fd = near[0];
    sendpace_set_budget(60000);
    // Message i: 202 + i % 5 * 250 bytes framed, its bytes after the head all (i % 250): a head
    // node's original size can be told from its last byte.
    auto whole = [](const SendQueueNode* n) {
        return 202 + (uint8_t)n->data[n->length - 1] % 5 * 250;
    };
    std::vector<uint8_t> expect;
    for (int i = 0; i < 200; ++i) {
        std::vector<uint8_t> v = item(1, 200 + i % 5 * 250, (uint8_t)(i % 250));
        queue(v, SENDQUE_MODE_NORMAL);
        expect.insert(expect.end(), v.begin(), v.end());
    }
    std::vector<uint8_t> got;
    auto take = [&](size_t most) {
        char buf[65536];
        ssize_t n = recv(far[0], buf, std::min(most, sizeof buf), MSG_DONTWAIT);
        if (n > 0)
            got.insert(got.end(), buf, buf + n);
    };
    int vds = 0, inside = 0;
    while (Procsendqueue.head && vds++ < 5000) {
        ++gPnl_VdCount;
        send_paced_links(&sock_set);
        if (ProcSendInfo == SENDINFO_NORMAL && Procsendqueue.head->length < whole(Procsendqueue.head))
            ++inside;
        const SendQueueNode* first = Procsendqueue.head;
        if (first && ProcSendInfo == SENDINFO_NORMAL)
            first = first->next;
        EXPECT_EQ(Procsendcmd_top, first ? first->data : nullptr);
        // The peer's next bytes.
        pollfd p = {far[0], POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0)
            break;
        take(65536);
    }
    while (got.size() < expect.size()) {
        pollfd p = {far[0], POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0)
            break;
        take(65536);
    }
    EXPECT_EQ(Procsendqueue.head, nullptr);
    EXPECT_GT(inside, 0);  // some writes ended inside a message
    EXPECT_EQ(got, expect);
    for (int fd : near)
        close(fd);
    for (int fd : far)
        close(fd);
}

// A re-read goes out as the read itself would: an item the rewrite leaves as it is (queued from
// the read's own bytes) and one it shortens (an effects-unit channel without information taken
// out, queued from the plan's copy) give the link the same bytes as add_to_sendqueue, VD after VD.
TEST_F(SendPace, PlannedRereadsWriteWhatTheReadWouldRewrittenOrNot)
{
    // A panel item of three sub-messages, the middle one (pid 8, no channel information) dropped
    // by the rewrite, then a plain panel item.
    std::vector<uint8_t> read = {0, 19, 0, 4, 0, 15, 0, 4, 0x01,
                                 0x11, 3, 1, 0xAA, 0x12, 8, 1, 0x00, 0x13, 3, 1, 0xCC};
    const auto plain = item(0, 8, 0x21);
    read.insert(read.end(), plain.begin(), plain.end());
    auto bytes = [&] {
        ++gPnl_VdCount;
        send_paced_links(&sock_set);
        std::string got;
        char buf[4096];
        for (ssize_t n; (n = recv(peer[1], buf, sizeof buf, MSG_DONTWAIT)) > 0;)
            got.append(buf, (size_t)n);
        return got;
    };
    queue(read, SENDQUE_MODE_NORMAL);
    const std::string want = bytes();
    ASSERT_EQ(want.size(), read.size() - 4);
    RereadPlan plan;
    ASSERT_EQ(sendpace_plan_reread((int)read.size(), read.data(), &plan), -1);
    ASSERT_EQ(plan.items.size(), 2u);
    EXPECT_FALSE(plan.items[0].own);
    EXPECT_TRUE(plan.items[1].own);
    EXPECT_EQ(plan.bytes.size(), (size_t)plan.items[0].out_len);  // only the rewritten item's copy
    for (int vd = 0; vd < 3; ++vd) {
        ASSERT_EQ(sendpace_queue_planned(read.data(), plan, 0, plan.items.size(), -1), 0);
        EXPECT_EQ(bytes(), want) << vd;
        ASSERT_EQ(add_reread_to_sendqueue((int)read.size(), read.data()), 0);
        EXPECT_EQ(bytes(), want) << vd;
    }
}

// The re-reads of a pass share their link's own node: a closed processor's messages leave each
// of its items (an item left empty goes, the node with the last one), and the node comes back
// for the next pass.
TEST_F(SendPace, RereadsShareTheLinksOwnNodeAndAClosedHostLeavesEachItem)
{
    auto reread = [](const std::vector<uint8_t>& v) {
        ASSERT_EQ(add_reread_to_sendqueue((int)v.size(), v.data()), 0);
    };
    reread(item(1, 8, 0x31));
    reread(item(2, 8, 0x32));
    reread(item(1, 8, 0x33));
    ASSERT_NE(Procsendqueue.head, nullptr);
    EXPECT_EQ(Procsendqueue.head, Procsendqueue.tail);
    EXPECT_EQ(Procsendqueue.nodes, 3);
    EXPECT_EQ(Procsendcmd_top, Procsendqueue.head->data);
    remove_proc_sendqueue_hostspcfy(1);
    EXPECT_EQ(Procsendqueue.nodes, 1);
    EXPECT_EQ(sendpace_proc_bytes(), 10);
    EXPECT_EQ(Procsendqueue.head->length, 10);
    EXPECT_EQ(((const uint8_t*)Procsendqueue.head->data)[5], 0x32);
    EXPECT_EQ(pass(), 10);
    EXPECT_EQ(Procsendqueue.head, nullptr);

    reread(item(1, 8, 0x31));
    reread(item(1, 8, 0x33));
    remove_proc_sendqueue_hostspcfy(1);
    EXPECT_EQ(Procsendqueue.head, nullptr);
    EXPECT_EQ(Procsendqueue.nodes, 0);
    EXPECT_EQ(Procsendcmd_top, nullptr);
    EXPECT_EQ(sendpace_proc_bytes(), 0);
    reread(item(2, 8, 0x32));
    EXPECT_EQ(Procsendcmd_top, Procsendqueue.head->data);
    EXPECT_EQ(pass(), 10);
}
