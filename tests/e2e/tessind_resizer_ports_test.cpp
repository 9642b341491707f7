// The daemon and procsim as real processes: a resizer location reaches the switcher scaled by
// the switcher's video format and bank aspect, and its subscriber reads the value back in the
// operator's units; an auto-load registration sends nothing to the switcher.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindResizer : public road::DaemonRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openDaemon());
        // Switcher 1 runs video format 3 with aspect 1 on M/E-1, and says so.
        const std::string format = "01 03 06 20 90 06 03 00 00", aspect = "01 03 05 20 90 07 01 01";
        ASSERT_EQ(ctl_.send("seed proc " + format + "\nseed proc " + aspect + "\nsend proc " +
                                    format + "\nsend proc " + aspect,
                                "ok\nok\nok\nok\n"),
                  "ok\nok\nok\nok\n");
        client_.reset(ConnectPort(10001));
        ASSERT_GE(client_, 0);
    }
    void TearDown() override
    {
        client_.reset();
        DaemonRoadTest::TearDown();
    }

    Fd client_;
};

TEST_F(TessindResizer, LocationIsScaledOnTheWayAndShownBack)
{
    const std::string path = "M/E-1@Key1@Processed Key@Resizer@Location X";
    SendAll(client_, "add " + path + "\n");
    // 2.5 of the 4:3-based format with aspect 1 is 10.0 on the switcher (the panel's start and
    // the format notice may still be on their way: the first tries may go out unscaled).
    const std::string want = "proc 01 03 08 01 D8 48 50 41 20 00 00\n";
    std::string got;
    // Short tries, again until one comes through.
    Eventually([&] {
        SendAll(client_, "put " + path + "#2.5\n");
        got += ctl_.receivedUntil(want, 1000);
        return got.find(want) != std::string::npos;
    });
    ASSERT_NE(got.find(want), std::string::npos) << got << "\nTessind:\n" << tessind_.output();
    // procsim echoes the write: the subscriber reads it in the operator's units.
    const std::string line = path + "#2.5000\r\n";
    std::string seen = ReadUntil(client_, line, kEventWaitMs);
    EXPECT_NE(seen.find(line), std::string::npos) << seen;
}

TEST_F(TessindResizer, AutoLoadRegistrationSendsNothing)
{
    // The daemon serves the client first (a resizer write reaches procsim) ...
    const std::string want = "proc 01 03 05 01 D8 18 00 01\n";
    std::string got;
    // Short tries, again until one comes through.
    Eventually([&] {
        SendAll(client_, "put M/E-1@Key1@Processed Key@Resizer#On\n");
        got += ctl_.receivedUntil(want, 1000);
        return got.find(want) != std::string::npos;
    });
    ASSERT_NE(got.find(want), std::string::npos) << got;
    // ... then the registration: no auto-load item goes to the switcher, no line comes back.
    SendAll(client_, "add Info@Auto Load@Data Exist@SWR1\n");
    got = ctl_.receivedUntil("20 10 0B", 1000);
    EXPECT_EQ(got.find("20 10 0B"), std::string::npos) << got;
    EXPECT_EQ(got.find("20 90 0B"), std::string::npos) << got;
    EXPECT_EQ(ReadFor(client_, 200), "");
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
