// The daemon and procsim as real processes: a client registered for the external disk's
// notices follows a backup to its end, a later client in the same slot hears nothing of the
// next one, and the register status shows procsim's stills.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindFmem : public road::DaemonRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openDaemon());
    }
    // Sends line on fd until procsim reports `want` (the panel's start may still be on its way).
    std::string putUntil(int fd, const std::string& line, const std::string& want)
    {
        std::string got;
        // Short tries, again until one comes through.
        Eventually([&] {
            SendAll(fd, line + "\n");
            got += ctl_.receivedUntil(want, 1000);
            return got.find(want) != std::string::npos;
        });
        return got;
    }

};

TEST_F(TessindFmem, ABackupReachesOnlyTheRegisteredClient)
{
    const std::string event = "16@Frame Mem@External HDD@Backup#3\r\n";
    {
        Fd c(ConnectPort(10001));
        ASSERT_GE(c, 0);
        SendAll(c, "add Frame Mem@External HDD@Backup\n");
        std::string sent =
            putUntil(c, "put Frame Mem@External HDD@Backup#3", "proc 01 03 04 20 88 1C 03\n");
        ASSERT_NE(sent.find("proc 01 03 04 20 88 1C 03\n"), std::string::npos) << sent;
        const std::string progress = "16@Frame Mem@External HDD@Progress Backup";
        std::string got = ReadUntil(c, progress + "#3,0,0\r\n", kEventWaitMs);
        // The acceptance, then the percent still to do, from the whole job down to nothing.
        size_t at = got.find(event);
        ASSERT_NE(at, std::string::npos) << got;
        for (const char* pct : {"#3,100,0\r\n", "#3,75,0\r\n", "#3,50,0\r\n", "#3,25,0\r\n",
                                "#3,1,0\r\n", "#3,0,0\r\n"}) {
            size_t p = got.find(progress + pct, at);
            ASSERT_NE(p, std::string::npos) << pct << " in\n" << got;
            at = p;
        }
    }
    // The slot's next client never registered.
    Fd next(ConnectPort(10001));
    ASSERT_GE(next, 0);
    putUntil(next, "put Frame Mem@External HDD@Backup#3", "proc 01 03 04 20 88 1C 03\n");
    std::string later = ReadFor(next, 1500);
    EXPECT_EQ(later.find("Frame Mem@External HDD"), std::string::npos) << later;
}

TEST_F(TessindFmem, RegisterStatusShowsProcsimsStillsReversed)
{
    Fd c(ConnectPort(10001));
    ASSERT_GE(c, 0);
    // procsim holds registers 0, 1, 5 and 6: the answer's first byte is 0x63, shown last.
    const std::string want =
        "Frame Mem@Status@Register Status@0#" + std::string(30, '0') + "63\r\n";
    std::string got;
    Eventually([&] {
        SendAll(c, "read 16@Frame Mem@Status@Register Status@0\n");
        got += ReadUntil(c, want, 800);
        return got.find(want) != std::string::npos;
    });
    EXPECT_NE(got.find(want), std::string::npos) << got;
}

// A still stored through the daemon lands in procsim's next free register, and the client that
// follows the register status sees the new bit.
TEST_F(TessindFmem, AStoredStillShowsInTheRegisterStatus)
{
    Fd c(ConnectPort(10001));
    ASSERT_GE(c, 0);
    const std::string before =
        "Frame Mem@Status@Register Status@0#" + std::string(30, '0') + "63\r\n";
    std::string got;
    for (int i = 0; i < 10 && got.find(before) == std::string::npos; ++i) {
        SendAll(c, "add Frame Mem@Status@Register Status@0\n");
        got += ReadFor(c, 800);
    }
    ASSERT_NE(got.find(before), std::string::npos) << got;
    const std::string stored = "proc 01 03 11 14 81 81 00 4E 45 57 00 00 00 00 00 00 00 00 00 00\n";
    std::string sent = putUntil(c, "put Frame Mem@Edit@Freeze@StoreV3#NEW,0,0", stored);
    ASSERT_NE(sent.find(stored), std::string::npos) << sent;
    const std::string after =
        "Frame Mem@Status@Register Status@0#" + std::string(30, '0') + "67\r\n";
    std::string line = ReadUntil(c, after, kEventWaitMs);
    EXPECT_NE(line.find(after), std::string::npos) << line;
}

// With freeze pair mode on in the switcher, a name recalled to the second output of a pair goes
// to the first processor for the pair, its first character replaced by "M".
TEST_F(TessindFmem, PairModeRecallGoesToThePairsFirstOutput)
{
    Fd c(ConnectPort(10001));
    ASSERT_GE(c, 0);
    std::string on = putUntil(c, "put Frame Mem@Recall@Recall Thumbnail@Pair#true",
                              "proc 01 03 04 14 80 14 01\n");
    ASSERT_NE(on.find("proc 01 03 04 14 80 14 01\n"), std::string::npos) << on;
    const std::string recall =
        "proc 01 03 0E 14 A0 00 00 80 4D 4F 47 4F 00 00 00 00 00\n";
    std::string sent = putUntil(c, "put Frame Mem@Recall@Recall Thumbnail@FM2#LOGO", recall);
    EXPECT_NE(sent.find(recall), std::string::npos) << sent;
    // A freeze "Off" is no state: subscribing to it is refused, nothing goes to the switcher.
    SendAll(c, "add Frame Mem@Edit@Freeze@Freeze@Off@PROC1\n");
    std::string quiet = ctl_.receivedUntil("proc 01 03 03 14 01 00", 800);
    EXPECT_EQ(quiet.find("proc 01 03 03 14 01 00"), std::string::npos) << quiet;
}

}  // namespace
