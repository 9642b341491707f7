// The daemon and procsim as real processes, for the panel macro rows: the event lines of the
// register being edited reach only the client that asked for them, and the attachment list
// reaches each subscriber whole once, then each change once.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindMacro : public road::DaemonRoadTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openDaemon("AnalogDataPolling=0\n")); }
};

TEST_F(TessindMacro, EventLinesReachOnlyTheClientThatAsked)
{
    Fd asker(ConnectPort(10001)), other(ConnectPort(10001));
    ASSERT_GE(asker.get(), 0);
    ASSERT_GE(other.get(), 0);
    const std::string path = "Macro@Reg@On Line Edit@Current Work Register Event Data";
    SendAll(asker.get(), "add " + path + "\n");
    SendAll(asker.get(), "put " + path + "#5\n");
    const std::string inquiry = "panel 00 04 00 06 00 11 00 0E 00 05";
    std::string got = ctl_.receivedUntil(inquiry, kEventWaitMs);
    ASSERT_NE(got.find(inquiry), std::string::npos) << got;
    const std::string line = path + "#5,0,EVENT 5\r\n";
    std::string lines = ReadUntil(asker.get(), line, kEventWaitMs);
    EXPECT_NE(lines.find(line), std::string::npos) << lines;
    EXPECT_EQ(ReadFor(other.get(), 300).find("EVENT"), std::string::npos);
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

TEST_F(TessindMacro, AttachmentListReachesEachSubscriberOnce)
{
    const std::string path = "Macro@Attachment@List";
    ASSERT_EQ(ctl_.send("macro attach 1 16 32 5 0"), "ok\n");
    ASSERT_EQ(ctl_.send("macro attach 2 256 0 9 7"), "ok\n");
    Fd first(ConnectPort(10001)), second(ConnectPort(10001));
    ASSERT_GE(first.get(), 0);
    ASSERT_GE(second.get(), 0);
    const std::string a = path + "#1,16,32,5,Pre\r\n", b = path + "#2,256,0,9,----\r\n";
    SendAll(first.get(), "add " + path + "\n");
    std::string got = ReadUntil(first.get(), b, kEventWaitMs);
    EXPECT_NE(got.find(a), std::string::npos) << got;
    EXPECT_NE(got.find(b), std::string::npos) << got;

    SendAll(second.get(), "add " + path + "\n");
    got = ReadUntil(second.get(), b, kEventWaitMs);
    EXPECT_NE(got.find(a), std::string::npos) << got;
    EXPECT_EQ(got.find(a), got.rfind(a)) << "once: " << got;
    ReadFor(first.get(), 300);

    ASSERT_EQ(ctl_.send("macro attach 1 16 32 6 1"), "ok\n");
    const std::string changed = path + "#1,16,32,6,Post\r\n";
    for (Fd* c : {&first, &second}) {
        got = ReadUntil(c->get(), changed, kEventWaitMs);
        EXPECT_NE(got.find(changed), std::string::npos) << got;
        EXPECT_EQ(got.find(b), std::string::npos) << "only the change: " << got;
    }
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

}  // namespace
