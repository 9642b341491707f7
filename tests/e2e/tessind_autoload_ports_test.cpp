// The daemon and procsim as real processes: after the initial read has laid out this panel's
// connection record, a client registered for a switcher's auto-load notice hears of it, and an
// unregistered notice of the second switcher is answered by the daemon itself.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindAutoLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "AnalogDataPolling=0\n");
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        ASSERT_TRUE(ctl_.open());
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000", "ok\nok\n"), "ok\nok\n");
        ASSERT_EQ(ctl_.send("tick on"), "ok\n");
        ASSERT_TRUE(Eventually([&] {
            return ReadFile(root_.at("/var/log2/Tessind.log")).find("Panel Initial Read Finished") !=
                   std::string::npos;
        }, kInitialReadWaitMs)) << tessind_.output();
    }
    void TearDown() override
    {
        tessind_.stop();
        sim_.stop();
    }

    TestRoot root_;
    Proc sim_, tessind_;
    SimControl ctl_;
};

TEST_F(TessindAutoLoad, ARegisteredClientHearsOfTheSwitchersData)
{
    int c = ConnectPort(10001);
    ASSERT_GE(c, 0);
    SendAll(c, "add Info@Auto Load@Data Exist@SWR1\nadd Info@Auto Load@Start@SWR1\n");
    ReadFor(c, 300);
    ASSERT_EQ(ctl_.send("send proc 01 03 04 20 90 0B 01"), "ok\n");
    std::string got;
    EXPECT_TRUE(Eventually([&] {
        got += ReadFor(c, 50);
        return got.find("Info@Auto Load@Data Exist@SWR1#\r\n") != std::string::npos;
    })) << got;
    ASSERT_EQ(ctl_.send("send proc 01 03 04 20 90 0C 02"), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        got += ReadFor(c, 50);
        return got.find("Info@Auto Load@Start@SWR1#false\r\n") != std::string::npos;
    })) << got;
    close(c);
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

TEST_F(TessindAutoLoad, TheSecondSwitcherOfASingleProcessorPanelGetsTheNoDataAnswer)
{
    // procsim's panel runs Single Proc: switcher 2 is not this panel's.
    ctl_.received();
    ASSERT_EQ(ctl_.send("send proc 02 03 04 20 90 0B 01"), "ok\n");
    std::string got = ctl_.receivedUntil("proc 02 03 04 20 90 0B 00", kEventWaitMs);
    EXPECT_NE(got.find("proc 02 03 04 20 90 0B 00"), std::string::npos) << got.substr(0, 2000);
}

}  // namespace
