// The daemon and procsim as real processes, a text client on the daemon's text port: a write on
// a "BOTH" bank form reaches the switcher at its own effect address, a value outside a row's
// range reaches nothing while the daemon carries on (and logs the refusal), and an option on
// the command line gets the usage line instead of being taken for the server.
#include <gtest/gtest.h>

#include <string>

// road_fixture.h brings the panel start's items; its kw4 page objects own a global named Proc.
#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindMenus : public road::DaemonRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openDaemon());
        client_.reset(ConnectPort(10001));
        ASSERT_GE(client_, 0);
    }
    void TearDown() override
    {
        client_.reset();
        DaemonRoadTest::TearDown();
    }
    // Sends line until procsim reports `want` (the panel's start may still be on its way).
    std::string putUntil(const std::string& line, const std::string& want)
    {
        std::string got;
        // Short tries, again until one comes through.
        Eventually([&] {
            SendAll(client_, line + "\n");
            got += ctl_.receivedUntil(want, 1000);
            return got.find(want) != std::string::npos;
        });
        return got;
    }

    Fd client_;
};

TEST_F(TessindMenus, BothBankFormWriteReachesTheSwitcherAtItsAddress)
{
    // 4.00 of 0 to 16 is 0x4000, at ea 0x70 with key 1's control block and the absolute mark.
    const std::string want = "proc 01 03 05 70 E2 9A 40 00\n";
    std::string got = putUntil("put PGM/PST BOTH@DSK1@Edge@Edge@Border@Width#4.00", want);
    EXPECT_NE(got.find(want), std::string::npos) << got << "\nTessind:\n" << tessind_.output();
    // A read there is refused: nothing is read at the BOTH address.
    SendAll(client_, "add PGM/PST BOTH@DSK1@Edge@Edge@Border@Width\n");
    got = ctl_.receivedUntil("proc 01 03 03 70", 500);
    EXPECT_EQ(got.find("proc 01 03 03 70"), std::string::npos) << got;
    EXPECT_EQ(ReadFor(client_, 200), "");
}

TEST_F(TessindMenus, AValueOutsideTheRowsRangeSendsNothingAndTheDaemonCarriesOn)
{
    const std::string path = "M/E-1@Key1@Edge@Edge@Border@Width";
    // The daemon serves the row.
    std::string got = putUntil("put " + path + "#8", "proc 01 03 05 01 E2 9A 80 00\n");
    ASSERT_NE(got.find("proc 01 03 05 01 E2 9A 80 00\n"), std::string::npos) << got;

    SendAll(client_, "put " + path + "#99\n");
    got = ctl_.receivedUntil("E2 9A", 800);
    EXPECT_EQ(got.find("E2 9A"), std::string::npos) << got;
    EXPECT_TRUE(tessind_.running());
    const std::string log = ReadFile(root_.at("/var/log2/Tessind.log"));
    EXPECT_NE(log.find("process_client_command: (cid == [0]): refused by the row, line [put " +
                       path + "#99]."),
              std::string::npos)
        << log;

    // And still serves it.
    SendAll(client_, "put " + path + "#16\n");
    got = ctl_.receivedUntil("proc 01 03 05 01 E2 9A FF FF\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03 05 01 E2 9A FF FF\n"), std::string::npos) << got;
}

TEST(TessindMenusCommandLine, AnOptionGetsTheUsageLine)
{
    TestRoot root;
    for (const char* opt : {"--help", "-h", "-"}) {
        SCOPED_TRACE(opt);
        RunResult r = RunToEnd(root.path(), "Tessind", {opt});
        EXPECT_EQ(r.exitCode, 0);  // ended by itself, no daemon left running
        const std::string usage = "usage: Tessind [SRV_ADDR (hostname or IP)]\n";
        ASSERT_GE(r.output.size(), usage.size()) << r.output;
        EXPECT_EQ(r.output.substr(r.output.size() - usage.size()), usage) << r.output;
    }
}

}  // namespace
