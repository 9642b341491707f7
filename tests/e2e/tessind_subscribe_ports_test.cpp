// The daemon and procsim as real processes: text clients subscribe to a panel item, procsim
// reports a change, every subscriber gets its line; get answers once, remove stops the lines,
// a client that goes away leaves the others served; raw bytes reach the panel as given.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/procs.h"
#include "support/testroot.h"

namespace {
void Send(int fd, const std::string& s) { SendAll(fd, s); }
std::string Read(int fd, int ms) { return ReadFor(fd, ms); }

class TessindSubscribe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The links, not the initial read, are under test: it would add its own traffic.
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "InitialRead=0\n");
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        ASSERT_TRUE(ctl_.open());
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000\ntick on", "ok\nok\nok\n"), "ok\nok\nok\n");
    }
    void TearDown() override
    {
        tessind_.stop();
        sim_.stop();
    }
    std::string control(const std::string& line, const std::string& until = "ok\n") { return ctl_.send(line, until); }
    // Raw bytes on fd, once procsim has them: every line fd sent before is handled.
    void barrier(int fd)
    {
        ctl_.received();
        Send(fd, "raw 00 01 02\n");
        const std::string got = ctl_.receivedUntil("panel 00 01 02\n");
        ASSERT_NE(got.find("panel 00 01 02\n"), std::string::npos) << got;
    }
    int client()
    {
        int fd = ConnectPort(10001);
        EXPECT_GE(fd, 0);
        return fd;
    }
    // procsim reports processor 1's status (OK 01, NG 00).
    void notice(const char* status) { control(std::string("send panel 00 04 00 06 00 0B 80 02 01 ") + status); }

    TestRoot root_;
    Proc sim_, tessind_;
    SimControl ctl_;
};

const std::string kLine = "Info@Processor Status@1#";

TEST_F(TessindSubscribe, TwoClientsGetTheLineAndRemoveStopsIt)
{
    int a = client(), b = client();
    Send(a, "add Info@Processor Status@1\n");
    Send(b, "add Info@Processor Status@1\n");
    ASSERT_NO_FATAL_FAILURE(barrier(a));
    ASSERT_NO_FATAL_FAILURE(barrier(b));
    notice("01");
    EXPECT_EQ(ReadUntil(a, "\r\n"), kLine + "OK\r\n");
    EXPECT_EQ(ReadUntil(b, "\r\n"), kLine + "OK\r\n");
    Send(a, "remove Info@Processor Status@1\n");
    ASSERT_NO_FATAL_FAILURE(barrier(a));
    notice("00");
    EXPECT_EQ(ReadUntil(b, "\r\n"), kLine + "NG\r\n");
    EXPECT_EQ(Read(a, 300), "");
    // A client that goes away mid-stream leaves the other served.
    int c = client();
    Send(c, "add Info@Processor Status@1\n");
    ASSERT_NO_FATAL_FAILURE(barrier(c));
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
    ctl_.received();
    Send(a, "BOGUS Info@Processor Status@1\nADD Info@Processor Status@1\nraw 00 01 02\n");
    const std::string got = ctl_.receivedUntil("panel 00 01 02\n");
    EXPECT_NE(got.find("panel 00 01 02\n"), std::string::npos) << got;
    EXPECT_EQ(got.find("00 0B 00 02"), std::string::npos) << got;  // no read for "ADD"
    EXPECT_EQ(Read(a, 200), "");
    close(a);
}
}  // namespace
