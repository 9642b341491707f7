// The daemon and procsim as real processes: panel rows of the text link reach the panel as
// their bytes, and the panel's echo of a knob write reaches the knob's subscribers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/testroot.h"

namespace {
using namespace std::chrono;

class TessindPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim_ = start("procsim", "--no-tick");
        control_ = connect_port(9811);
        ASSERT_GE(control_, 0);
        tessind_ = start("Tessind", "127.0.0.1");
        ASSERT_EQ(control("wait panel 5000\nwait proc 5000\ntick on", "ok\nok\nok\n"), "ok\nok\nok\n");
    }
    void TearDown() override
    {
        if (control_ >= 0) close(control_);
        stop(tessind_);
        stop(sim_);
    }

    pid_t start(const char* prog, const char* arg)
    {
        pid_t pid = fork();
        if (pid == 0) {
            std::string out = root_.path() + "/" + prog + ".out";
            int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            setenv("PANEL_ROOT", root_.path().c_str(), 1);
            if (chdir(root_.path().c_str()) != 0) _exit(120);
            std::string path = std::string(PANEL_BIN_DIR) + "/" + prog;
            execl(path.c_str(), prog, arg, (char*)nullptr);
            _exit(121);
        }
        return pid;
    }

    static void stop(pid_t pid)
    {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int st;
        for (int i = 0; i < 100 && waitpid(pid, &st, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(milliseconds(20));
        if (waitpid(pid, &st, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &st, 0);
        }
    }

    static int connect_port(int port)
    {
        for (int i = 0; i < 250; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons((uint16_t)port);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (connect(fd, (sockaddr*)&a, sizeof a) == 0) return fd;
            close(fd);
            std::this_thread::sleep_for(milliseconds(20));
        }
        return -1;
    }

    static void send_text(int fd, const std::string& s)
    {
        ASSERT_EQ(write(fd, s.data(), s.size()), (ssize_t)s.size());
    }

    // What arrives on fd until `want` is in it (or about 3 s passed).
    static std::string read_until(int fd, const std::string& want, int rounds = 60)
    {
        std::string out;
        for (int i = 0; i < rounds && (want.empty() || out.find(want) == std::string::npos); ++i) {
            timeval tv{0, 50000};
            fd_set rd;
            FD_ZERO(&rd);
            FD_SET(fd, &rd);
            if (select(fd + 1, &rd, nullptr, nullptr, &tv) > 0) {
                char buf[4096];
                ssize_t n = read(fd, buf, sizeof buf);
                if (n <= 0) break;
                out.append(buf, (size_t)n);
            }
        }
        return out;
    }

    std::string control(const std::string& lines, const std::string& until = "ok\n")
    {
        send_text(control_, lines + "\n");
        return read_until(control_, until);
    }

    // Everything procsim received from the daemon until `want` shows (about 2 s at most).
    std::string received_until(const std::string& want)
    {
        std::string got;
        for (int i = 0; i < 40 && got.find(want) == std::string::npos; ++i) {
            std::this_thread::sleep_for(milliseconds(50));
            got += control("received", "\n");
            got += read_until(control_, "", 1);
        }
        return got;
    }

    int client()
    {
        int fd = connect_port(10001);
        EXPECT_GE(fd, 0);
        return fd;
    }

    TestRoot root_;
    pid_t sim_ = -1, tessind_ = -1;
    int control_ = -1;
};

TEST_F(TessindPanel, KnobPutReachesThePanelAndItsEchoTheSubscriber)
{
    int watcher = client(), writer = client();
    send_text(watcher, "add Panel@Common@Knob2\n");
    EXPECT_NE(received_until("panel 00 04 00 05 00 0B 00 01 02").find("panel 00 04 00 05 00 0B 00 01 02"),
              std::string::npos);
    send_text(writer, "put Panel@Common@Knob2#-5\n");
    std::string got = received_until("panel 00 04 00 07 00 0B 80 01 02 FF FB");
    EXPECT_NE(got.find("panel 00 04 00 07 00 0B 80 01 02 FF FB\n"), std::string::npos) << got;
    EXPECT_EQ(read_until(watcher, "\r\n"), "Panel@Common@Knob2#-5\r\n");
    close(watcher);
    close(writer);
}

TEST_F(TessindPanel, IpAddressIsSentOnlyWhenItParses)
{
    int a = client();
    control("received", "\n");
    send_text(a, "put Panel@IP Address@Menu CPU#10.1.2\nput Panel@IP Address@Menu CPU#256.0.0.1\n"
                 "put Panel@IP Address@Menu CPU#10.1.2.3\n");
    std::string got = received_until("panel 00 04 00 06 00 09 8A 01 02 03");
    EXPECT_NE(got.find("panel 00 04 00 06 00 09 8A 01 02 03\n"), std::string::npos) << got;
    // The refused texts left nothing: the only aid 9 message is the good one.
    EXPECT_EQ(got.find("00 09"), got.rfind("00 09")) << got;
    // The panel reports its new address; a read then gets it back.
    int b = client();
    send_text(b, "get Panel@IP Address@Menu CPU\n");
    EXPECT_EQ(read_until(b, "\r\n"), "Panel@IP Address@Menu CPU#10.1.2.3\r\n");
    close(a);
    close(b);
}

TEST_F(TessindPanel, ReferenceChannelPutIsSentAndKeptForReads)
{
    int a = client(), b = client();
    control("received", "\n");
    send_text(a, "put Info@FXU@RefCH#0C\n");
    std::string got = received_until("panel 00 04 00 07 00 08 81 00 00 00 04");
    EXPECT_NE(got.find("panel 00 04 00 07 00 08 81 00 00 00 04\n"), std::string::npos) << got;
    send_text(b, "get Info@FXU@RefCH\n");
    EXPECT_EQ(read_until(b, "\r\n"), "Info@FXU@RefCH#00000004\r\n");
    close(a);
    close(b);
}
}  // namespace
