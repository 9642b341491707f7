// The daemon's socket set driven wake-up by wake-up in this process, with plain sockets as the
// panel and the processors: clients are served while the panel is not there, the panel link
// comes up by itself once it is, and a link loss takes both links down and reports it.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "core/daemon.h"
#include "core/ini.h"
#include "core/menu_hooks.h"
#include "core/initread.h"
#include "core/notices.h"
#include "core/pie_link.h"
#include "core/util.h"
#include "core/sendq.h"
#include "daemon_fixture.h"
#include "support/procs.h"

namespace {
std::vector<std::string> g_lines;
int record_line(int, char* line, int len)
{
    g_lines.emplace_back(line, (size_t)len);
    return 0;
}

int listen_on(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons((uint16_t)port);
    if (bind(fd, (sockaddr*)&a, sizeof a) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A connection to a daemon port from the given loopback address (127.0.0.1 by default).
int dial(int port, const char* from = "127.0.0.1")
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, from, &a.sin_addr);
    if (bind(fd, (sockaddr*)&a, sizeof a) != 0) {
        close(fd);
        return -1;
    }
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons((uint16_t)port);
    if (connect(fd, (sockaddr*)&a, sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

class IfdNet : public IfdDaemonTest {
protected:
    void SetUp() override
    {
        IfdDaemonTest::SetUp();
        gIfdHooks.client_line = record_line;
        g_lines.clear();
        StatusReport_cid = 0;
        ASSERT_EQ(socket_initialize(&sock_set), 0);
    }
    void TearDown() override
    {
        close_all_socket(&sock_set);
        // Links that came up started the panel's initial read, which refuses clients until it
        // ends: the next test starts with none running, as after a link loss.
        initread_reset_all_on_link_loss();
        ifd_reset_hooks();
        StatusReport_cid = 0;
    }
    // Wake-ups (each at most 100 ms asleep) until cond holds; false after about 10 s.
    bool wakeUntil(const std::function<bool()>& cond)
    {
        for (int i = 0; i < 100; ++i) {
            if (cond())
                return true;
            EXPECT_EQ(socket_io_wakeup(&sock_set, 100), 0);
        }
        return cond();
    }
};
}  // namespace

TEST_F(IfdNet, ClientsAreServedWhileThePanelIsAwayAndThePanelLinkComesUp)
{
    int c = dial(PORT_TEXT);
    ASSERT_GE(c, 0);
    ASSERT_EQ(write(c, "put A#1\r\nput B#2\n", 17), 17);
    EXPECT_TRUE(wakeUntil([] { return g_lines.size() == 2; }));
    EXPECT_EQ(g_lines, (std::vector<std::string>{"put A#1", "put B#2"}));
    EXPECT_EQ(gConnectStatus, 0);

    int panel_listen = listen_on(PORT_PANEL);
    ASSERT_GE(panel_listen, 0);
    EXPECT_TRUE(wakeUntil([] { return (gConnectStatus & CONNECT_PANEL) != 0; }));
    int panel = accept(panel_listen, nullptr, nullptr);
    ASSERT_GE(panel, 0);

    int proc = dial(PORT_PROC);
    ASSERT_GE(proc, 0);
    EXPECT_TRUE(wakeUntil([] { return gConnectStatus == (CONNECT_PANEL | CONNECT_PROC); }));
    EXPECT_EQ(procstatus_pnl, 129);

    // The processors go: both links close, the registered client hears of it.
    StatusReport_cid = 1u << 0;
    close(proc);
    EXPECT_TRUE(wakeUntil([] { return gConnectStatus == 0 || gConnectStatus == CONNECT_PANEL; }));
    EXPECT_EQ(procstatus_pnl, 128);
    std::string got;
    char buf[128];
    EXPECT_TRUE(wakeUntil([&] {
        ssize_t n = recv(c, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0)
            got.append(buf, (size_t)n);
        return got.find("CONNECT@Status#NG\r\n") != std::string::npos;
    }));
    char one;
    EXPECT_EQ(read(panel, &one, 1), 0);  // the panel link was closed too
    close(panel);
    close(panel_listen);
    close(c);
}

TEST_F(IfdNet, SecondProcessorConnectionRestartsThePanelLink)
{
    int panel_listen = listen_on(PORT_PANEL);
    ASSERT_GE(panel_listen, 0);
    int proc1 = dial(PORT_PROC);
    EXPECT_TRUE(wakeUntil([] { return gConnectStatus == (CONNECT_PANEL | CONNECT_PROC); }));
    int panel1 = accept(panel_listen, nullptr, nullptr);
    int proc2 = dial(PORT_PROC);
    int old_panel_fd = sock_set.panel_fd;
    EXPECT_TRUE(wakeUntil([&] { return sock_set.proc_fd != 0 && sock_set.panel_fd != old_panel_fd; }));
    char one;
    EXPECT_LE(read(proc1, &one, 1), 0);   // the first processor link was cut
    EXPECT_EQ(read(panel1, &one, 1), 0);  // and the panel link restarted
    EXPECT_TRUE(wakeUntil([] { return gConnectStatus == (CONNECT_PANEL | CONNECT_PROC); }));
    close(proc1);
    close(proc2);
    close(panel1);
    close(panel_listen);
}

TEST_F(IfdNet, EmergencyConnectionClosesEverything)
{
    int c = dial(PORT_TEXT);
    ASSERT_GE(c, 0);
    EXPECT_TRUE(wakeUntil([] { return sock_set.client_fd[0] != 0; }));
    int e = dial(PORT_EMERG);
    ASSERT_GE(e, 0);
    int rc = 0;
    for (int i = 0; i < 50 && rc == 0; ++i)
        rc = socket_io_wakeup(&sock_set, 100);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(sock_set.client_fd[0], 0);
    EXPECT_EQ(sock_set.client_listen_fd, 0);
    EXPECT_EQ(sock_set.proc_listen_fd, 0);
    char one;
    EXPECT_EQ(read(c, &one, 1), 0);
    close(c);
    close(e);
}

// What a pass queues is at the client once that pass's write returns, pass after pass: a write
// is never held back until the client has acknowledged the one before (which would bring a
// notice's lines one or two VDs late once the connection's first quick acknowledgements are over).
TEST_F(IfdNet, EveryPassesLinesReachTheClientInThatPass)
{
    int c = dial(PORT_TEXT);
    ASSERT_GE(c, 0);
    EXPECT_TRUE(wakeUntil([] { return sock_set.client_fd[0] != 0; }));
    int nodelay = 0;
    socklen_t len = sizeof nodelay;
    ASSERT_EQ(getsockopt(sock_set.client_fd[0], IPPROTO_TCP, TCP_NODELAY, &nodelay, &len), 0);
    EXPECT_NE(nodelay, 0) << "a write waits for the acknowledgement of the one before";
    std::string got;
    int held = 0;
    for (int pass = 0; pass < 64; ++pass) {
        std::string a = "A@" + std::to_string(pass) + "#1\r\n", b = "B@" + std::to_string(pass) + "#2\r\n";
        ASSERT_EQ(ifd_queue_client_text(0, a.data(), (int)a.size()), 0);
        ASSERT_EQ(ifd_queue_client_text(0, b.data(), (int)b.size()), 0);
        ASSERT_EQ(socket_io_wakeup(&sock_set, 0), 0);
        // Loopback hands a written segment over before the write returns; a little grace for a
        // busy machine, far below any acknowledgement delay.
        std::string want = got + a + b;
        for (int k = 0; k < 20 && got.size() < want.size(); ++k) {
            pollfd p{c, POLLIN, 0};
            if (poll(&p, 1, 1) == 1) {
                char buf[256];
                ssize_t n = recv(c, buf, sizeof buf, MSG_DONTWAIT);
                if (n > 0)
                    got.append(buf, (size_t)n);
            }
        }
        if (got.size() < want.size())
            ++held;
        else
            EXPECT_EQ(got, want);
    }
    EXPECT_EQ(held, 0) << "passes whose lines waited for the client's acknowledgement";
    close(c);
}

// A burst of notices larger than the link's receive slot that lies in the daemon's socket at a
// wake-up is taken whole in that wake-up, so the VD's pass after it sees every notice, not one
// slot-full a VD; what comes after the burst is taken at the next wake-up as it arrives.
TEST_F(IfdNet, ABurstOfNoticesIsTakenWholeInOneWakeUp)
{
    static int swr_messages;
    swr_messages = 0;
    gIfdHooks.swr_msg = [](const uint8_t*, int) { return ++swr_messages, 0; };
    int panel_listen = listen_on(PORT_PANEL);
    ASSERT_GE(panel_listen, 0);
    int proc = dial(PORT_PROC);
    ASSERT_GE(proc, 0);
    EXPECT_TRUE(wakeUntil([] { return gConnectStatus == (CONNECT_PANEL | CONNECT_PROC); }));
    int panel = accept(panel_listen, nullptr, nullptr);
    ASSERT_GE(panel, 0);
    const int before = swr_messages;

    // 5000 switcher messages of one data byte, each with its count: 30000 bytes, about two
    // slot-fulls.
    std::vector<uint8_t> burst;
    for (int i = 0; i < 5000; ++i)
        burst.insert(burst.end(), {0x00, 0x04, 0x01, 0x03, 0x01, (uint8_t)i});
    ASSERT_EQ(write(proc, burst.data(), burst.size()), (ssize_t)burst.size());
    int waiting = 0;
    for (int i = 0; i < 1000 && waiting < (int)burst.size(); ++i) {
        ASSERT_EQ(ioctl(sock_set.proc_fd, FIONREAD, &waiting), 0);
        if (waiting < (int)burst.size())
            usleep(1000);
    }
    ASSERT_EQ(waiting, (int)burst.size()) << "the burst is not in the daemon's socket yet";
    ASSERT_EQ(socket_io_wakeup(&sock_set, 0), 0);
    EXPECT_EQ(swr_messages - before, 5000) << "one wake-up took part of the burst";

    // One more message after it, on its own.
    ASSERT_EQ(write(proc, burst.data(), 6), 6);
    EXPECT_TRUE(wakeUntil([&] { return swr_messages - before == 5001; }));
    EXPECT_NE(sock_set.proc_fd, 0);
    close(proc);
    close(panel);
    close(panel_listen);
}

TEST_F(IfdNet, UnknownServerNameDoesNotStopTheClients)
{
    ifd_strncpy(sock_set.srv_addr, "no-such-host.invalid", sizeof sock_set.srv_addr);
    for (int round = 0; round < 3; ++round) {
        int c = dial(PORT_TEXT);
        ASSERT_GE(c, 0);
        std::string line = "put R#" + std::to_string(round) + "\n";
        ASSERT_EQ(write(c, line.data(), line.size()), (ssize_t)line.size());
        EXPECT_TRUE(wakeUntil([&] { return g_lines.size() == (size_t)round + 1; }));
        close(c);
    }
    EXPECT_EQ(sock_set.panel_fd, 0);
}

// The processor port takes a connection only from loopback, a switcher or effects unit of the
// hosts file or an address of "ProcessorPeers", with the link down as with it open; any other is
// closed before a byte goes either way, and an open link stays as it was.
TEST_F(IfdNet, OnlyProcessorAddressesTakeTheProcessorLinkOpenOrDown)
{
    net_set_clock(nullptr);  // no refusal run left by an earlier test
    testing::internal::CaptureStdout();
    inifile_apply_line(&InitInfo, "ProcessorPeers=127.0.0.3");
    testing::internal::GetCapturedStdout();
    struct HostsList {
        MenuHooks saved = gMenuHooks;
        HostsList() { gMenuHooks.processor_address = [](uint32_t a) { return a == 0x7F000004u; }; }
        ~HostsList() { gMenuHooks = saved; }
    } hosts;
    struct {
        const char* from;
        bool link_open;
        bool taken;
    } cases[] = {
        {"127.0.0.2", false, false}, {"127.0.0.2", true, false},  // in no list
        {"127.0.0.1", false, true},  {"127.0.0.1", true, true},   // loopback
        {"127.0.0.3", false, true},  {"127.0.0.3", true, true},   // "ProcessorPeers"
        {"127.0.0.4", false, true},  {"127.0.0.4", true, true},   // the hosts file
    };
    char one;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.link_open ? ", link open" : ", link down"));
        int link = -1;
        if (c.link_open) {
            link = dial(PORT_PROC);
            ASSERT_GE(link, 0);
            ASSERT_TRUE(wakeUntil([] { return sock_set.proc_fd != 0; }));
        }
        const int held = sock_set.proc_fd;
        int peer = dial(PORT_PROC, c.from);
        ASSERT_GE(peer, 0);
        if (c.taken) {
            EXPECT_TRUE(wakeUntil([&] { return sock_set.proc_fd != 0 && sock_set.proc_fd != held; }));
            EXPECT_NE(gConnectStatus & CONNECT_PROC, 0);
            if (link >= 0) {
                EXPECT_TRUE(wakeUntil([&] {
                    ssize_t n = recv(link, &one, 1, MSG_DONTWAIT);
                    return n == 0 || (n < 0 && errno != EAGAIN);
                })) << "the old link is cut";
            }
        } else {
            // Closed with nothing sent: the first read is the end.
            EXPECT_TRUE(wakeUntil([&] { return recv(peer, &one, 1, MSG_DONTWAIT) == 0; }));
            EXPECT_EQ(sock_set.proc_fd, held);
            EXPECT_EQ(gConnectStatus & CONNECT_PROC, c.link_open ? CONNECT_PROC : 0);
            if (link >= 0) {
                EXPECT_EQ(recv(link, &one, 1, MSG_DONTWAIT), -1) << "the link stays open";
                EXPECT_EQ(errno, EAGAIN);
            }
        }
        close(peer);
        if (link >= 0)
            close(link);
        ASSERT_TRUE(wakeUntil([] { return sock_set.proc_fd == 0; }));
    }
    const std::string log = ReadFile(root.at("/var/log2/Tessind.log"));
    EXPECT_NE(log.find("accept_proc_connection: connection from [127.0.0.2] refused, the processor "
                       "link is down."),
              std::string::npos);
    EXPECT_EQ(log.find("connection from [127.0.0.1] refused"), std::string::npos);
}

// The local client ports listen on loopback; the processor and plug-in editor ports on every
// address, the editors' whatever "ClientListenAddress" says.
TEST_F(IfdNet, ListenersAreBoundWhereTheirPeersAre)
{
    ASSERT_EQ(pie_create_listen_socket(&sock_set), 0);
    const struct {
        int port;
        int fd;
        const char* addr;
    } cases[] = {
        {PORT_PROC, sock_set.proc_listen_fd, "0.0.0.0"},
        {PORT_PIE, sock_set.pie_listen_fd, "0.0.0.0"},
        {PORT_TEXT, sock_set.client_listen_fd, "127.0.0.1"},
        {PORT_BIN, sock_set.bin_client_listen_fd, "127.0.0.1"},
        {PORT_EMERG, sock_set.emerg_listen_fd, "127.0.0.1"},
    };
    for (const auto& c : cases) {
        sockaddr_in a{};
        socklen_t n = sizeof a;
        ASSERT_EQ(getsockname(c.fd, (sockaddr*)&a, &n), 0) << c.port;
        char text[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
        EXPECT_STREQ(text, c.addr) << c.port;
        EXPECT_EQ(ntohs(a.sin_port), c.port);
    }
}
