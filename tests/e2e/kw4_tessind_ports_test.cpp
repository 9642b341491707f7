// kw4's two daemon links against the real daemon started from the build: both connect, and
// lines and frames are taken without the daemon closing the links.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "base/ini.h"
#include "base/netlink.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class Kw4TessindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        work_ = root_.path() + "/work";
        ::mkdir(work_.c_str(), 0755);
        pid_ = fork();
        if (pid_ == 0) {
            int out = open((root_.path() + "/Tessind.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            if (chdir(work_.c_str()) != 0)
                _exit(120);
            execl(PANEL_BIN_DIR "/Tessind", "Tessind", "127.0.0.1", (char*)nullptr);
            _exit(121);
        }
        ASSERT_GT(pid_, 0);
        strcpy(savedAddress_, GL_ServerAddress);
        strcpy(GL_ServerAddress, "127.0.0.1");
        Net_TestReset();
    }
    void TearDown() override
    {
        Net_TestReset();
        strcpy(GL_ServerAddress, savedAddress_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status;
            // Under the checks the daemon looks for leaks on its way out.
            Eventually([&] { return waitpid(pid_, &status, WNOHANG) != 0; }, 10000);
            if (waitpid(pid_, &status, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
            // The daemon leaves its Common Area behind when it ends, as on the board.
            RemoveCommonArea(std::string(PANEL_BIN_DIR) + "/Tessind");
        }
    }
    bool daemonAlive() { return waitpid(pid_, nullptr, WNOHANG) == 0; }
    // The daemon takes a moment to listen; Net_Init tries both links afresh each time.
    bool connectBoth()
    {
        return Eventually([&] {
            if (!daemonAlive())
                return true;
            Net_Init();
            return SockFD1 > 0 && SockFD2 > 0;
        }) && SockFD1 > 0 && SockFD2 > 0;
    }

    TestRoot root_;
    std::string work_;
    pid_t pid_ = -1;
    char savedAddress_[sizeof GL_ServerAddress];
};

TEST_F(Kw4TessindTest, BothLinksConnectAndStayUp)
{
    ASSERT_TRUE(connectBoth()) << "the daemon did not accept kw4 on 10001 and 10000";
    Net_SendCommand("add CONNECT@Status");
    Net_SendBinCommand(1, 0x200AA, nullptr, 0);
    EXPECT_EQ(0, Net_SendCommandQueue());
    EXPECT_EQ(0, Net_SendBinCommandQueue());
    EXPECT_EQ(0, Net_TextQueueCount());
    EXPECT_EQ(0, Net_BinQueueCount());
    // Whatever the daemon answers is read; it must not have dropped either link.
    for (int i = 0; i < 20; ++i) {
        while (Net_ReceiveCommand()) {
        }
        while (Net_ReceiveBinCommand()) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(SockFD1, 0);
    EXPECT_GT(SockFD2, 0);
    EXPECT_TRUE(daemonAlive());
}

}  // namespace
