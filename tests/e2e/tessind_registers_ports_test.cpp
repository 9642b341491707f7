// The daemon and procsim as real processes: procsim, as the panel, holds shotbox and master
// registers; a client's register list shows them, and the register commands reach the panel
// and come back as changed list lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindRegisters : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "AnalogDataPolling=0\nInitialRead=0\n");
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        ASSERT_TRUE(ctl_.open());
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000", "ok\nok\n"), "ok\nok\n");
        // Shotbox register 5 "INTRO", stored and locked, before anyone asks.
        ASSERT_EQ(ctl_.send("seed panel 00 04 00 0E 00 0D 80 00 00 05 49 4E 54 52 4F 00 00 00"), "ok\n");
        ASSERT_EQ(ctl_.send("seed panel 00 04 00 07 00 0D 80 01 00 05 03"), "ok\n");
        ASSERT_EQ(ctl_.send("tick on"), "ok\n");
    }
    void TearDown() override
    {
        tessind_.stop();
        sim_.stop();
    }
    // Lines the client reads until one starts with `want`; that line, or "" after ms.
    static std::string line_starting(int fd, const std::string& want, std::string* seen, int ms = kEventWaitMs)
    {
        Eventually([&] {
            *seen += ReadFor(fd, 50);
            return seen->find(want) != std::string::npos;
        }, ms);
        size_t at = seen->find(want);
        if (at == std::string::npos)
            return "";
        size_t end = seen->find("\r\n", at);
        std::string line = seen->substr(at, end == std::string::npos ? std::string::npos : end - at);
        seen->erase(0, end == std::string::npos ? seen->size() : end + 2);
        return line;
    }

    TestRoot root_;
    Proc sim_, tessind_;
    SimControl ctl_;
};

TEST_F(TessindRegisters, ShotboxListShowsThePanelsRegisterAndARenameComesBack)
{
    int c = ConnectPort(10001);
    ASSERT_GE(c, 0);
    SendAll(c, "add Shotbox@Register@Store/Recall@List\n");
    std::string seen;
    // The attributes come in before the labels: the register's line follows each change.
    std::string line = line_starting(c, "Shotbox@Register@Store/Recall@List#5,INTRO,", &seen);
    EXPECT_EQ(line, "Shotbox@Register@Store/Recall@List#5,INTRO,L," + std::string(40, ','));
    SendAll(c, "put Shotbox@Register@Rename@Rename#5,OUTRO\n");
    std::string got = ctl_.receivedUntil("panel 00 04 00 0E 00 0D 80 00 00 05 4F 55 54 52 4F 00 00 00");
    EXPECT_NE(got.find("panel 00 04 00 0E 00 0D 80 00 00 05 4F 55 54 52 4F 00 00 00"),
              std::string::npos) << got.substr(got.size() > 2000 ? got.size() - 2000 : 0);
    line = line_starting(c, "Shotbox@Register@Store/Recall@List#5,OUTRO,", &seen);
    EXPECT_EQ(line, "Shotbox@Register@Store/Recall@List#5,OUTRO,L," + std::string(40, ','));
    close(c);
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

TEST_F(TessindRegisters, MasterStoreAndDeleteReachTheList)
{
    int c = ConnectPort(10001);
    ASSERT_GE(c, 0);
    SendAll(c, "add Effect@Master Timeline@Store/Recall@List\n");
    std::string seen;
    ASSERT_NE(line_starting(c, "Effect@Master Timeline@Store/Recall@List#99,", &seen), "");
    SendAll(c, "put Effect@Master Timeline@Rename#7,TL7\n"
               "put Effect@Master Timeline@Store/Recall@Edit@Store#7,5,6\n");
    std::string line = line_starting(c, "Effect@Master Timeline@Store/Recall@List#7,TL7,,", &seen);
    EXPECT_EQ(line.rfind("Effect@Master Timeline@Store/Recall@List#7,TL7,,,5,6,", 0), 0u) << line;
    SendAll(c, "put Effect@Master Timeline@Delete#7,7\n");
    line = line_starting(c, "Effect@Master Timeline@Store/Recall@List#7,", &seen);
    EXPECT_EQ(line, "Effect@Master Timeline@Store/Recall@List#7,,E," + std::string(39, ','));
    close(c);
}

}  // namespace
