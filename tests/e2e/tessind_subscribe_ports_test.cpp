// The daemon and procsim as real processes: text clients subscribe to a panel item, procsim
// reports a change, every subscriber gets its line; get answers once, remove stops the lines,
// a client that goes away leaves the others served; raw bytes reach the panel as given.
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
#include <cstring>
#include <string>
#include <thread>

#include "support/testroot.h"

namespace {
using namespace std::chrono;

pid_t Start(const std::string& root, const char* prog, const char* arg)
{
    pid_t pid = fork();
    if (pid == 0) {
        std::string out = root + "/" + prog + ".out";
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        setenv("PANEL_ROOT", root.c_str(), 1);
        if (chdir(root.c_str()) != 0)
            _exit(120);
        std::string path = std::string(PANEL_BIN_DIR) + "/" + prog;
        execl(path.c_str(), prog, arg, (char*)nullptr);
        _exit(121);
    }
    return pid;
}

void Stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int st;
    for (int i = 0; i < 100 && waitpid(pid, &st, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(milliseconds(20));
    if (waitpid(pid, &st, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &st, 0);
    }
}

int Connect(int port)
{
    for (int i = 0; i < 250; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons((uint16_t)port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, (sockaddr*)&a, sizeof a) == 0)
            return fd;
        close(fd);
        std::this_thread::sleep_for(milliseconds(20));
    }
    return -1;
}

void Send(int fd, const std::string& s) { ASSERT_EQ(write(fd, s.data(), s.size()), (ssize_t)s.size()); }

// Everything that arrives within ms.
std::string Read(int fd, int ms)
{
    std::string out;
    auto end = steady_clock::now() + milliseconds(ms);
    while (steady_clock::now() < end) {
        timeval tv{0, 20000};
        fd_set rd;
        FD_ZERO(&rd);
        FD_SET(fd, &rd);
        if (select(fd + 1, &rd, nullptr, nullptr, &tv) > 0) {
            char buf[4096];
            ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, (size_t)n);
        }
    }
    return out;
}

// Reads until `want` has arrived (or 3 s passed).
std::string ReadUntil(int fd, const std::string& want)
{
    std::string out;
    for (int i = 0; i < 60 && out.find(want) == std::string::npos; ++i)
        out += Read(fd, 50);
    return out;
}

class TessindSubscribe : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim_ = Start(root_.path(), "procsim", "--no-tick");
        control_ = Connect(9811);
        ASSERT_GE(control_, 0);
        tessind_ = Start(root_.path(), "Tessind", "127.0.0.1");
        Send(control_, "wait panel 5000\nwait proc 5000\ntick on\n");
        ASSERT_EQ(ReadUntil(control_, "ok\nok\nok\n"), "ok\nok\nok\n");
    }
    void TearDown() override
    {
        if (control_ >= 0)
            close(control_);
        Stop(tessind_);
        Stop(sim_);
    }
    std::string control(const std::string& line, const std::string& until = "ok\n")
    {
        Send(control_, line + "\n");
        return ReadUntil(control_, until);
    }
    int client()
    {
        int fd = Connect(10001);
        EXPECT_GE(fd, 0);
        return fd;
    }
    // procsim reports processor 1's status (OK 01, NG 00).
    void notice(const char* status) { control(std::string("send panel 00 04 00 06 00 0B 80 02 01 ") + status); }

    TestRoot root_;
    pid_t sim_ = -1, tessind_ = -1;
    int control_ = -1;
};

const std::string kLine = "Info@Processor Status@1#";

TEST_F(TessindSubscribe, TwoClientsGetTheLineAndRemoveStopsIt)
{
    int a = client(), b = client();
    Send(a, "add Info@Processor Status@1\n");
    Send(b, "add Info@Processor Status@1\n");
    std::this_thread::sleep_for(milliseconds(200));
    notice("01");
    EXPECT_EQ(ReadUntil(a, "\r\n"), kLine + "OK\r\n");
    EXPECT_EQ(ReadUntil(b, "\r\n"), kLine + "OK\r\n");
    Send(a, "remove Info@Processor Status@1\n");
    std::this_thread::sleep_for(milliseconds(200));
    notice("00");
    EXPECT_EQ(ReadUntil(b, "\r\n"), kLine + "NG\r\n");
    EXPECT_EQ(Read(a, 300), "");
    // A client that goes away mid-stream leaves the other served.
    int c = client();
    Send(c, "add Info@Processor Status@1\n");
    std::this_thread::sleep_for(milliseconds(200));
    close(b);
    notice("01");
    EXPECT_EQ(ReadUntil(c, "\r\n"), kLine + "OK\r\n");
    close(a);
    close(c);
}

TEST_F(TessindSubscribe, GetIsAnsweredByTheStoredValueOnce)
{
    control("seed panel 00 04 00 06 00 0B 80 02 01 81");
    int a = client();
    Send(a, "get Info@Processor Status@1\n");
    EXPECT_EQ(ReadUntil(a, "\r\n"), kLine + "NG->OK\r\n");
    notice("00");
    EXPECT_EQ(Read(a, 400), "");
    close(a);
}

TEST_F(TessindSubscribe, RawBytesReachThePanelAndUnknownVerbsLeaveNothing)
{
    int a = client();
    control("received", "\n");
    Send(a, "BOGUS Info@Processor Status@1\nADD Info@Processor Status@1\nraw 00 01 02\n");
    std::string got;
    for (int i = 0; i < 40 && got.find("panel 00 01 02") == std::string::npos; ++i) {
        std::this_thread::sleep_for(milliseconds(50));
        got += control("received", "\n");
        got += Read(control_, 50);
    }
    EXPECT_NE(got.find("panel 00 01 02\n"), std::string::npos) << got;
    EXPECT_EQ(got.find("00 0B 00 02"), std::string::npos) << got;  // no read for "ADD"
    EXPECT_EQ(Read(a, 200), "");
    close(a);
}
}  // namespace
