// The daemon's socket set driven wake-up by wake-up in this process, with plain sockets as the
// panel and the processors: clients are served while the panel is not there, the panel link
// comes up by itself once it is, and a link loss takes both links down and reports it.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "core/daemon.h"
#include "core/initread.h"
#include "core/notices.h"
#include "core/util.h"
#include "core/sendq.h"
#include "daemon_fixture.h"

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

int dial(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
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
