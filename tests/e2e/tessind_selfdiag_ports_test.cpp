// The daemon and procsim as real processes: a client that registers for a switcher's or the
// panel's self-diagnosis makes the daemon read the unit's report, and hears the answers as
// notices; with both switchers, each switcher's Ethernet row asks that switcher alone.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindSelfDiag : public road::DaemonRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openDaemon());
    }
};

size_t count(const std::string& s, const std::string& what)
{
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

TEST_F(TessindSelfDiag, RegisteringReadsTheReportAndTheAnswerBecomesANotice)
{
    Fd c(ConnectPort(10001));
    ASSERT_GE(c.get(), 0);
    // The last read of the list; the panel's start may still be on its way, so ask again.
    const std::string last = "proc 01 03 04 20 1B 0D 04\n";
    std::string got;
    int puts = 0;
    const std::string first = "proc 01 03 04 20 1B 00 00\n";
    Eventually([&] {
        SendAll(c.get(), "put Info@Self Diagnosis Notice@SWR1#true\n");
        ++puts;
        got += ctl_.receivedUntil(first, 1000);
        return got.find(first) != std::string::npos;
    });
    // The reads go out paced, a share every VD.
    if (got.find(last) == std::string::npos)
        got += ctl_.receivedUntil(last, kEventWaitMs);
    got += ctl_.receivedUntil("never", 300);
    // Items with an index ("01 03 04 20 1B") and the three without ("01 03 03 20 1B").
    size_t reads = count(got, "proc 01 03 04 20 1B ") + count(got, "proc 01 03 03 20 1B ");
    EXPECT_EQ(reads, 161u * (size_t)puts) << got.substr(0, 400);
    ReadFor(c.get(), 200);
    ASSERT_EQ(ctl_.send("send proc 01 03 07 20 1B 00 FE 80 01 2C", "ok\n"), "ok\n");
    EXPECT_EQ(ReadUntil(c.get(), "\r\n"),
              "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1,-2,NG,012C\r\n");
    // A status byte that no table lists gives no line.
    ASSERT_EQ(ctl_.send("send proc 01 03 07 20 1B 00 FE 33 01 2C", "ok\n"), "ok\n");
    EXPECT_EQ(ReadFor(c.get(), 300), "");
}

TEST_F(TessindSelfDiag, ThePanelIsAskedForEveryItemAndEachAnswerReachesTheClient)
{
    Fd c(ConnectPort(10001));
    ASSERT_GE(c.get(), 0);
    const std::string first = "panel 00 04 00 07 00 0B 00 1B 00 01 01\n";
    const std::string last = "panel 00 04 00 05 00 0B 00 1C 02\n";
    std::string got;
    int puts = 0;
    Eventually([&] {
        SendAll(c.get(), "put Info@Self Diagnosis Notice@PNL#true\n");
        ++puts;
        got += ctl_.receivedUntil(first, 1000);
        return got.find(first) != std::string::npos;
    });
    if (got.find(last) == std::string::npos)
        got += ctl_.receivedUntil(last, kEventWaitMs);
    got += ctl_.receivedUntil("never", 300);
    EXPECT_EQ(count(got, "panel 00 04 00 07 00 0B 00 1B "), 36u * (size_t)puts) << got.substr(0, 400);
    EXPECT_EQ(count(got, "panel 00 04 00 06 00 0B 00 1B "), 15u * (size_t)puts);
    EXPECT_EQ(count(got, "panel 00 04 00 05 00 0B 00 1C "), 2u * (size_t)puts);
    // procsim answers every inquiry; each answer is one notice for the registered client.
    std::string lines;
    Eventually([&] {
        lines += ReadFor(c.get(), 200);
        return count(lines, "\r\n") >= 53u * (size_t)puts;
    });
    EXPECT_EQ(count(lines, "INFORMATION@PNL Self Diagnosis Notice@"), 53u * (size_t)puts)
        << lines.substr(0, 600);
    for (const char* want : {"INFORMATION@PNL Self Diagnosis Notice@Fan Speed#SCU,01,OK,0BB8\r\n",
                             "INFORMATION@PNL Self Diagnosis Notice@FAN Operation Hours#DCU2,11,OK,00002710\r\n",
                             "INFORMATION@PNL Self Diagnosis Notice@Board Status#DCU1,OK\r\n",
                             "INFORMATION@PNL Self Diagnosis Notice@Ethernet Status#DCU2,0001\r\n"})
        EXPECT_NE(lines.find(want), std::string::npos) << want;
}

// Both switchers (the panel in Dual Proc, its system configuration naming switchers 1 and 2,
// both links open): each switcher's Ethernet row asks that switcher alone for its four
// Ethernet reports.
class TessindSelfDiagTwoSwitchers : public road::DaemonRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openDaemon());
        ASSERT_EQ(ctl_.send("send panel 00 04 00 05 00 0A 80 07 03\nsend panel 00 04 00 07 00 0A 80 08 01 02 02\n"
                            "send panel 00 04 00 06 00 0B 80 02 02 81",
                            "ok\nok\nok\n"),
                  "ok\nok\nok\n");
    }
};

TEST_F(TessindSelfDiagTwoSwitchers, EachSwitchersEthernetRowAsksThatSwitcher)
{
    Fd c(ConnectPort(10001));
    ASSERT_GE(c.get(), 0);
    const struct {
        const char* unit;
        std::string host, other;  // the switcher's host byte, the other switcher's
    } cases[] = {{"SWR2", "02", "01"}, {"SWR1", "01", "02"}};
    for (const auto& u : cases) {
        const std::string row = std::string("Info@Self Diagnosis Notice@") + u.unit + "@Ethernet";
        SCOPED_TRACE(row);
        const std::string first = "proc " + u.host + " 03 04 20 1B 0B 01\n";
        const std::string last = "proc " + u.host + " 03 04 20 1B 0B 04\n";
        std::string got;
        // The panel's start may still be on its way (no record yet): ask again.
        Eventually([&] {
            SendAll(c.get(), "put " + row + "#true\n");
            got += ctl_.receivedUntil(first, 1000);
            return got.find(first) != std::string::npos;
        });
        if (got.find(last) == std::string::npos)
            got += ctl_.receivedUntil(last, kEventWaitMs);
        got += ctl_.receivedUntil("never", 300);
        EXPECT_NE(got.find(last), std::string::npos) << got.substr(0, 400);
        // The Ethernet reports only, four a put, and nothing for the other switcher.
        EXPECT_EQ(got.find("proc " + u.other + " 03 04 20 1B "), std::string::npos) << got.substr(0, 400);
        EXPECT_EQ(count(got, " 20 1B 0B 0"), 4u * count(got, " 20 1B 0B 01\n")) << got.substr(0, 400);
        EXPECT_EQ(count(got, " 20 1B "), count(got, " 20 1B 0B 0")) << got.substr(0, 400);
    }
}

}  // namespace
