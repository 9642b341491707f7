// The daemon and procsim as real processes, text clients on the daemon's text port: a key
// position follows the key type procsim holds (chroma: the key's chroma unit), its echo reaches
// the path's subscriber; the aux bus list comes as 48 lines; a video-process write reaches the
// aux bus's bus and bank.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindKeyMenus : public road::DaemonRoadTest {
protected:
    void SetUp() override
    {
        // Key2 of M/E-1 is a chroma key.
        ASSERT_NO_FATAL_FAILURE(openDaemon("AnalogDataPolling=0\n", {"seed proc 01 03 04 01 E6 05 04"}));
        writer_.reset(ConnectPort(10001));
        watcher_.reset(ConnectPort(10001));
        ASSERT_GE(writer_, 0);
        ASSERT_GE(watcher_, 0);
    }
    void TearDown() override
    {
        writer_.reset();
        watcher_.reset();
        DaemonRoadTest::TearDown();
    }
    // Sends line on fd until its answer holds want (the panel's start may still be on its way).
    std::string askUntil(Fd& fd, const std::string& line, const std::string& want)
    {
        std::string got;
        // Short tries, again until one comes through.
        Eventually([&] {
            SendAll(fd, line + "\n");
            got += ReadUntil(fd, want, 1000);
            return got.find(want) != std::string::npos;
        });
        return got;
    }

    Fd writer_, watcher_;
};

TEST_F(TessindKeyMenus, KeyPositionFollowsTheKeyTypeAndItsEchoReachesTheSubscriber)
{
    const std::string type = "M/E-1@Key2@Type@Key Type";
    const std::string pos = "M/E-1@Key2@Type@Key Position";
    // The key type reaches the daemon's mirror.
    std::string got = askUntil(writer_, "read " + type, type + "#Chroma");
    ASSERT_NE(got.find(type + "#Chroma"), std::string::npos) << got << "\nTessind:\n" << tessind_.output();
    // procsim holds no key position yet: the subscription's read brings no first line.
    SendAll(watcher_, "add " + pos + "\n");
    ReadFor(watcher_, 500);

    SendAll(writer_, "put " + pos + "#true\n");
    // The chroma unit 0x51 of key 2, item 1; procsim echoes it with the write bit.
    got = ctl_.receivedUntil("proc 01 03 04 01 D1 01 01\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03 04 01 D1 01 01\n"), std::string::npos) << got;
    got = ReadUntil(watcher_, pos + "#true\r\n", kEventWaitMs);
    EXPECT_NE(got.find(pos + "#true\r\n"), std::string::npos) << got << "\nTessind:\n" << tessind_.output();
    EXPECT_TRUE(tessind_.running());
}

TEST_F(TessindKeyMenus, TheAuxBusListComesAsFortyEightLines)
{
    const std::string list = "Aux/Mon@Aux Bus@List#";
    SendAll(writer_, "add Aux/Mon@Aux Bus@List\n");
    std::string got = ReadUntil(writer_, list + "48,AUX48,AUX48,--,--,--,--,--\r\n", kEventWaitMs);
    size_t lines = 0;
    for (size_t at = got.find(list); at != std::string::npos; at = got.find(list, at + 1)) ++lines;
    EXPECT_EQ(lines, 48u) << got;
    EXPECT_EQ(got.rfind(list + "1,AUX01,AUX1,--,--,--,--,--\r\n", 0), 0u) << got;
    // Nothing more until the list is asked for again.
    EXPECT_EQ(ReadFor(writer_, 500), "");

    // Unity on aux bus 5: five levels at bus 9, bank 4.
    SendAll(writer_, "put Aux/Mon@Aux Bus@5@Unity#true\n");
    const std::string last = "proc 01 03 06 1E AC 09 04 80 00\n";
    got = ctl_.receivedUntil(last, kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03 06 1E A8 09 04 C0 00\n"), std::string::npos) << got;
    EXPECT_NE(got.find(last), std::string::npos) << got;
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
