// The daemon and procsim as real processes on the snapshot registers: an effects-unit region's
// list read is answered by the unit in its notice forms, a rename goes to the unit and its
// notice renames the register in the list; a wipe snapshot store goes to the switcher in the
// key-wipe form and the switcher's notices list the register as stored.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindSnapshot : public road::DaemonRoadTest {
protected:
    // procsim and the daemon; the panel gives this panel switcher 1 and effects units 1 and 2,
    // all reported open.
    void start(const std::vector<std::string>& seed)
    {
        ASSERT_NO_FATAL_FAILURE(openDaemon("AnalogDataPolling=0\n", seed));
        const std::string lines = "send panel 00 04 00 07 00 0A 80 08 01 11 01\n"
                                  "send panel 00 04 00 06 00 0B 80 02 03 81\n"
                                  "send panel 00 04 00 07 00 0A 80 08 01 12 02\n"
                                  "send panel 00 04 00 06 00 0B 80 02 04 81";
        ASSERT_EQ(ctl_.send(lines, "ok\nok\nok\nok\n"), "ok\nok\nok\nok\n");
        client_.reset(ConnectPort(10001));
        ASSERT_GE(client_, 0);
        ctl_.receivedUntil("\n\n", 300);
    }
    std::string until(const std::string& line, int ms = kEventWaitMs) { return ReadUntil(client_, line + "\r\n", ms); }

    Fd client_;
};

TEST_F(TessindSnapshot, AnEffectsUnitRegionIsListedAndRenamedThroughTheUnit)
{
    // FXU6 is unit 2, channel 2: register 3 is named "FX6" there.
    start({"seed proc 04 08 0A 02 E8 00 1F 03 46 58 36 00 00"});
    const std::string list = "Snapshot@Snapshot@Attribute@FXU6@List";
    SendAll(client_, "add " + list + "\nread " + list + "\n");
    std::string got = until(list + "#3,FX6,E,,,,");
    EXPECT_NE(got.find(list + "#KILL\r\n"), std::string::npos) << got.substr(0, 300);
    EXPECT_NE(got.find(list + "#3,FX6,E,,,,\r\n"), std::string::npos) << got.substr(0, 300) << tessind_.output();
    SendAll(client_, "put Snapshot@Snapshot@Rename#20000,3,NEW\n");
    const std::string sent = ctl_.receivedUntil("proc 04 08 0D 02 E8 00 1F 03 4E 45 57 00 00 00 00 00", kEventWaitMs);
    EXPECT_NE(sent.find("proc 04 08 0D 02 E8 00 1F 03 4E 45 57 00 00 00 00 00"), std::string::npos) << sent;
    got = until(list + "#3,NEW,E,,,,");
    EXPECT_NE(got.find(list + "#3,NEW,E,,,,\r\n"), std::string::npos) << got;
}

TEST_F(TessindSnapshot, AWipeSnapshotStoreIsListedAsStored)
{
    start({});
    const std::string list = "Snapshot@Wipe Snapshot@M/E-1@List";
    SendAll(client_, "add " + list + "\n");
    std::string got = until(list + "#10,,E");
    EXPECT_NE(got.find(list + "#4,,E\r\n"), std::string::npos) << got;
    SendAll(client_, "put Snapshot@Wipe Snapshot@Store#2,4\n");
    const std::string sent = ctl_.receivedUntil("proc 01 03 05 21 D0 04 42 24", kEventWaitMs);
    EXPECT_NE(sent.find("proc 01 03 05 21 D0 04 42 24"), std::string::npos) << sent;
    got = until(list + "#4,,");
    EXPECT_NE(got.find(list + "#4,,\r\n"), std::string::npos) << got;
}

}  // namespace
