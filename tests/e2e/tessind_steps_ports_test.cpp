// Relative steps and knob releases through the real daemon, with procsim playing the panel and
// the switchers: the pages' decimal steps reach the switcher as whole steps, a step that leaves
// 16 bits sends nothing and leaves one log line, and a knob bound to nothing stays so, over a
// reconnect of the panel, its turns writing nothing.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

const std::string kWidth = "M/E-1@Key1@Edge@Edge@Border@Width";

class TessindSteps : public road::DaemonRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openDaemon("AnalogDataPolling=0\n"));
        writer_ = KeptTextClient();
        ASSERT_GE(writer_, 0);
    }
    void TearDown() override
    {
        writer_.reset();
        DaemonRoadTest::TearDown();
    }
    // Sends the line, then a marker put whose write is known, and gives what procsim received
    // until the marker's write: every switcher write the line made comes before it.
    std::string writesOf(const std::string& line)
    {
        ctl_.received();
        ReadFor(ctl_.fd(), 50);
        SendAll(writer_, line + "\nput " + kWidth + "#diff77\n");
        const std::string marker = "proc 01 03 05 01 E2 92 00 4D\n";
        std::string got = ctl_.receivedUntil(marker, kEventWaitMs);
        EXPECT_NE(got.find(marker), std::string::npos) << line << "\n" << got;
        return got.substr(0, got.find(marker));
    }
    static std::string procLines(const std::string& listing)
    {
        std::string out;
        for (size_t at = 0, end; (end = listing.find('\n', at)) != std::string::npos; at = end + 1)
            if (listing.compare(at, 5, "proc ") == 0) out += listing.substr(at, end + 1 - at);
        return out;
    }
    std::string log() { return ReadFile(root_.at("/var/log2/Tessind.log")); }

    Fd writer_;
};

TEST_F(TessindSteps, DecimalStepsReachTheSwitcherAndABadOneSendsNothing)
{
    std::string got = procLines(writesOf("put " + kWidth + "#diff-5.00"));
    EXPECT_EQ(got, "proc 01 03 05 01 E2 92 FF FB\n") << "Tessind:\n" << tessind_.output();

    const std::string h1 = "put M/E-1@FXU Wipe@Modify@Position@Position@H@1#";
    const std::string whole = procLines(writesOf(h1 + "diff-8"));
    EXPECT_EQ(whole.rfind("proc 01 03 ", 0), 0u) << whole;  // one write, at switcher 1
    EXPECT_EQ(whole.find('\n'), whole.size() - 1) << whole;
    EXPECT_EQ(procLines(writesOf(h1 + "diff-8.00")), whole);

    size_t before = log().size();
    EXPECT_EQ(procLines(writesOf("put " + kWidth + "#diff99999")), "");
    const std::string added = log().substr(before);
    size_t at = added.find("bad relative value [diff99999]");
    EXPECT_NE(at, std::string::npos) << added;
    EXPECT_EQ(added.find("bad relative value", at + 1), std::string::npos) << added;
    EXPECT_TRUE(tessind_.running());
}

TEST_F(TessindSteps, AReleasedKnobStaysReleasedOverAReconnect)
{
    SendAll(writer_, "assign Knob0#" + kWidth + "\nassign Knob1#" + kWidth + "\n");
    const std::string bound1 = "panel 00 04 00 09 00 04 01 01 03 03 01 E2 92\n";
    std::string got = ctl_.receivedUntil(bound1, kEventWaitMs);
    ASSERT_NE(got.find("panel 00 04 00 09 00 04 00 01 03 03 01 E2 92\n"), std::string::npos) << got;
    ASSERT_EQ(ctl_.send("knob 0 -5", "\n"), "ok 1\n");

    SendAll(writer_, "assign Knob0#null\n");
    const std::string released = "panel 00 04 00 03 00 04 00\n";
    got = ctl_.receivedUntil(released, kEventWaitMs);
    ASSERT_NE(got.find(released), std::string::npos) << got;
    EXPECT_EQ(ctl_.send("knob 0 -5", "\n"), "ok 0\n");
    EXPECT_EQ(ctl_.send("knob 1 -5", "\n"), "ok 1\n");  // the other knob keeps its binding

    // The panel link drops and comes back: the daemon binds knob 0 to nothing again.
    ASSERT_EQ(ctl_.send("drop panel"), "ok\n");
    ctl_.receivedUntil("\n\n", 300);  // what came before the drop
    ASSERT_EQ(ctl_.send("restore panel\nwait panel 15000", "ok\nok\n", 32000), "ok\nok\n");
    ASSERT_NO_FATAL_FAILURE(road::playPanelStart(ctl_));
    got = ctl_.receivedUntil("never", 2000);
    EXPECT_EQ(got.find("panel 00 04 00 09 00 04 00 "), std::string::npos) << got;
    EXPECT_EQ(ctl_.send("knob 0 3", "\n"), "ok 0\n");
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
