// The daemon and procsim as real processes: the Network Config list answers with "KILL" and
// the configured hosts, and sends the whole list again when it changes.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/testroot.h"

namespace {
using namespace std::chrono;

pid_t Launch(const std::string& root, const char* prog, const char* arg)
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

void Halt(pid_t pid)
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

int Dial(int port)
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

void Say(int fd, const std::string& s) { ASSERT_EQ(write(fd, s.data(), s.size()), (ssize_t)s.size()); }

// What arrives until `want` is there (at most about 3 s).
std::string Await(int fd, const std::string& want)
{
    std::string out;
    auto end = steady_clock::now() + seconds(3);
    while (out.find(want) == std::string::npos && steady_clock::now() < end) {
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

const std::string kList = "Engineering Setup@System@Network Config@List#";

TEST(TessindSetup, NetworkListKillThenHostsAndResentOnChange)
{
    TestRoot root;
    root.write("/tmp/hosts", "# installation\n10.1.2.1 SWR1\n10.1.1.1 PNL1\n");
    root.write("/usr/local/etc/menuconfig/hosts", "10.1.3.2 FXU2\n10.1.2.2 SWR2\n");
    pid_t sim = Launch(root.path(), "procsim", "--no-tick");
    int control = Dial(9811);
    ASSERT_GE(control, 0);
    pid_t tessind = Launch(root.path(), "Tessind", "127.0.0.1");
    Say(control, "wait panel 5000\ntick on\n");
    ASSERT_EQ(Await(control, "ok\nok\n"), "ok\nok\n");

    int a = Dial(10001);
    ASSERT_GE(a, 0);
    Say(a, "add Engineering Setup@System@Network Config@List\n");
    const std::string first = kList + "KILL\r\n" + kList + "SWR001D001,SWR1,10.1.2.1,10.129.2.1,\r\n" +
                              kList + "PNL001D001,PNL1,10.1.1.1,10.129.1.1,\r\n";
    EXPECT_EQ(Await(a, "PNL1,10.1.1.1,10.129.1.1,\r\n"), first);

    // Clear restores the stored file; the next read sends the whole new list to every client
    // of the path, opened by "KILL".
    int b = Dial(10001);
    ASSERT_GE(b, 0);
    Say(b, "put Engineering Setup@System@Network Config@Clear#true\n");
    Say(b, "read Engineering Setup@System@Network Config@List\n");
    const std::string second = kList + "KILL\r\n" + kList + "FXU001D002,FXU2,10.1.3.2,10.129.3.2,\r\n" +
                               kList + "SWR001D002,SWR2,10.1.2.2,10.129.2.2,\r\n";
    EXPECT_EQ(Await(a, "SWR2,10.1.2.2,10.129.2.2,\r\n"), second);
    EXPECT_EQ(Await(b, "SWR2,10.1.2.2,10.129.2.2,\r\n"), second);

    close(a);
    close(b);
    close(control);
    Halt(tessind);
    Halt(sim);
}

}  // namespace
