// The daemon and procsim as real processes: two text clients on two wipe levels of M/E-1
// whose sub-commands differ only in bit 3 (rotation speed 0x01, H multi 0x09; the absolute
// mark of these levels is in cmd1), and the switcher's notice of one of them reaches its own
// client only. At log level 0 the daemon's log shows the decoder's trace and the subscription
// dump.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

const std::string kSpeed = "M/E-1@Wipe@Main Modify@Rotation@Speed@Speed";
const std::string kHMulti = "M/E-1@Wipe@Main Modify@Multi@H Multi";

class TessindMirror : public road::DaemonRoadTest {
protected:
    // Starts procsim (holding both levels) and the daemon, plays the panel's start and
    // subscribes one client to each level; both have had their first line. The analog levels
    // are not polled, so a client hears only of notices.
    void start(const std::string& ini = "")
    {
        ASSERT_NO_FATAL_FAILURE(openDaemon("AnalogDataPolling=0\n" + ini,
                                           {"seed proc 01 03 05 01 2B 01 01 00",
                                            "seed proc 01 03 05 01 2B 09 02 00"}));
        speed_.reset(ConnectPort(10001));
        hmulti_.reset(ConnectPort(10001));
        ASSERT_GE(speed_, 0);
        ASSERT_GE(hmulti_, 0);
        SendAll(speed_, "add " + kSpeed + "\n");
        SendAll(hmulti_, "add " + kHMulti + "\n");
        ASSERT_NE(ReadUntil(speed_, "\r\n", 5000).find(kSpeed + "#"), std::string::npos);
        ASSERT_NE(ReadUntil(hmulti_, "\r\n", 5000).find(kHMulti + "#"), std::string::npos);
        // Each answer to a read may come again; what follows starts quiet.
        ReadFor(speed_, 300);
        ReadFor(hmulti_, 300);
    }
    void notice(const std::string& msg) { ASSERT_EQ(ctl_.send("send proc " + msg), "ok\n"); }
    std::string log() const { return ReadFile(root_.at("/var/log2/Tessind.log")); }

    Fd speed_, hmulti_;
};

TEST_F(TessindMirror, ANoticeOfOneWipeLevelReachesOnlyItsOwnClient)
{
    start();
    // The switcher's echo of a write of H multi alone.
    notice("01 03 05 01 AB 09 40 00");
    std::string got = ReadUntil(hmulti_, "\r\n", kEventWaitMs);
    EXPECT_EQ(got.rfind(kHMulti + "#", 0), 0u) << got;
    EXPECT_EQ(ReadFor(speed_, 600), "");
    // And the other way round.
    notice("01 03 05 01 AB 01 00 20");
    got = ReadUntil(speed_, "\r\n", kEventWaitMs);
    EXPECT_EQ(got.rfind(kSpeed + "#", 0), 0u) << got;
    EXPECT_EQ(ReadFor(hmulti_, 600), "");
    EXPECT_TRUE(tessind_.running());
}

TEST_F(TessindMirror, AtLogLevelZeroTheDecoderTracesAndTheSubscriptionsAreDumped)
{
    start("LogInitLevel=0\n");
    notice("01 03 05 01 AB 09 40 00");
    ASSERT_NE(ReadUntil(hmulti_, "\r\n", 3000).find(kHMulti + "#"), std::string::npos);
    EXPECT_TRUE(Eventually([&] {
        return log().find("qlx_dec_short: WR_DATA, data = [0x4000], base = [") != std::string::npos;
    })) << log().substr(0, 4000);
    const std::string text = log();
    EXPECT_NE(text.find("show_cdmb_info: Clientdmb[0]->cmd_cs         = 0x"), std::string::npos);
    EXPECT_NE(text.find("show_cdmb_info: strp = [" + kHMulti + "#]"), std::string::npos);
    // Every field of the write's trace line.
    size_t at = text.find("qlx_dec_short: WR_DATA, data = [0x4000]");
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(line.find("], offset == [0x"), std::string::npos) << line;
    EXPECT_NE(line.find("], flag == 2, refcount = 1."), std::string::npos) << line;
}

}  // namespace
