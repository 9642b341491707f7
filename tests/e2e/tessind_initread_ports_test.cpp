// The daemon and procsim as real processes, for the initial read and the processor link: the
// panel's set-up steps and the reads of both switchers and all four effects units run to their
// end, the panel's address configures the network through the runner, dravik replays the tally
// file into the text port, a link drop runs everything again, text clients wait for the
// panel's address; and a connection on 9800 from an unknown address cannot take the processor
// link, open or down, while one from an address of "ProcessorPeers" can.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

const char* const kUnits[] = {"pnl_init_read: Panel Initial Read",
                              "qlx_init_read: Switcher[1] Initial Read",
                              "qlx_init_read: Switcher[2] Initial Read",
                              "fxu_init_read: FXU[1] Initial Read",
                              "fxu_init_read: FXU[2] Initial Read",
                              "fxu_init_read: FXU[3] Initial Read",
                              "fxu_init_read: FXU[4] Initial Read"};

// A TCP connection to 127.0.0.1:port from the local address `from` (127.0.0.2 stands for a
// host elsewhere on the network); -1 if it cannot be made.
int ConnectFrom(const char* from, int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in me{};
    me.sin_family = AF_INET;
    inet_pton(AF_INET, from, &me.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons((uint16_t)port);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (bind(fd, (sockaddr*)&me, sizeof me) != 0 || connect(fd, (sockaddr*)&to, sizeof to) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

class TessindInitRead : public ::testing::Test {
protected:
    void start(const std::string& ini, const std::vector<std::string>& simArgs = {},
               const std::vector<std::string>& seeds = {})
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", ini);
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs(simArgs));
        ASSERT_TRUE(ctl_.open());
        for (const std::string& s : seeds)
            ASSERT_EQ(ctl_.send(s), "ok\n") << s;
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000", "ok\nok\n", 32000), "ok\nok\n");
    }
    std::string log() const { return ReadFile(root_.at("/var/log2/Tessind.log")); }
    // A unit's whole initial read: the panel's walks every set-up row that reads at the initial
    // read (many thousands of reads, each answered before the next batch), far beyond one event.
    bool finished(const char* unit, size_t n) const { return logCount(std::string(unit) + " Finished", n, kInitialReadWaitMs); }
    bool logCount(const std::string& what, size_t n, int ms = kEventWaitMs) const
    {
        return Eventually([&] { return Count(log(), what) >= n; }, ms);
    }
    bool called(const std::string& line, int ms = kEventWaitMs) const
    {
        return Eventually([&] {
            auto c = root_.calls();
            return std::find(c.begin(), c.end(), line) != c.end();
        }, ms);
    }
    // What procsim received until each of `want` has come (or the wait ran out).
    std::string receivedEach(const std::vector<std::string>& want)
    {
        std::string got;
        Eventually([&] {
            got += ctl_.received();
            for (const std::string& w : want)
                if (Count(got, w) == 0)
                    return false;
            return true;
        });
        return got;
    }
    // A text client the daemon keeps (it closes those it refuses at once).
    Fd client() { return KeptTextClient(); }

    TestRoot root_;
    Proc sim_, tessind_;
    SimControl ctl_;
};

TEST_F(TessindInitRead, EveryUnitIsReadAndTheTallyFileReplayedAgainAfterALinkDrop)
{
    root_.write("/mnt/data/tallyinit.dat", "raw 00 04 00 04 00 0C 77 77\n");
    // Dual Simul: the panel drives switcher 2 and effects units 3 and 4 too.
    start("AuxInit=0\n", {}, {"seed panel 00 04 00 05 00 0A 80 07 02"});
    for (const char* u : kUnits) {
        EXPECT_TRUE(logCount(std::string(u) + " Start", 1)) << u;
        EXPECT_TRUE(finished(u, 1)) << u << log();
    }
    EXPECT_TRUE(called("ifconfig eth1 10.1.0.1 broadcast 10.1.0.255 netmask 255.255.255.0"));
    EXPECT_TRUE(called("route add default gw 10.1.0.1"));
    // dravik starts after its 5 s and replays the file's line into the text port.
    EXPECT_TRUE(called("dravik /mnt/data/tallyinit.dat 20 1", kEventWaitMs));
    EXPECT_NE(ctl_.receivedUntil("panel 00 04 00 04 00 0C 77 77\n", 8000)
                  .find("panel 00 04 00 04 00 0C 77 77\n"),
              std::string::npos);

    ASSERT_EQ(ctl_.send("drop proc"), "ok\n");
    // The daemon closes the panel link with it (and opens it again at once).
    ASSERT_TRUE(logCount("recv_command: ERR_CONN_CLOSED occured on proc_fd", 1));
    ASSERT_EQ(ctl_.send("restore proc\nwait panel 15000\nwait proc 15000", "ok\nok\nok\n", 32000),
              "ok\nok\nok\n");
    for (const char* u : kUnits)
        EXPECT_TRUE(finished(u, 2)) << u;
    // The second replay (so that no dravik outlives the test).
    EXPECT_NE(ctl_.receivedUntil("panel 00 04 00 04 00 0C 77 77\n", 12000)
                  .find("panel 00 04 00 04 00 0C 77 77\n"),
              std::string::npos);
}

TEST_F(TessindInitRead, TextClientsWaitForThePanelsAddress)
{
    // Without the VD tick the daemon's read of the panel's address cannot leave.
    start("TallyInit=0\nAuxInit=0\n", {"--no-tick"}, {"seed panel 00 04 00 06 00 0B 80 02 01 01"});
    ASSERT_TRUE(logCount("pnl_init_read: Panel Initial Read Start", 1));
    Fd early(ConnectPort(10001));
    ASSERT_GE(early.get(), 0);
    EXPECT_TRUE(ClosedWithin(early, kEventWaitMs)) << "refused until the panel has answered";
    ASSERT_EQ(ctl_.send("tick on"), "ok\n");
    Fd late = client();
    ASSERT_GE(late.get(), 0);
    SendAll(late, "get Info@Processor Status@1\n");
    EXPECT_NE(ReadUntil(late, "\r\n", 5000).find("Info@Processor Status@1#"), std::string::npos);
}

TEST_F(TessindInitRead, AnUnknownPeerCannotTakeTheProcessorLinkOver)
{
    start("InitialRead=0\nTallyInit=0\nAuxInit=0\n");
    ASSERT_EQ(ctl_.send("tick on"), "ok\n");
    Fd c = client();
    ASSERT_GE(c.get(), 0);
    SendAll(c, "add Info@Processor Status@1\n");
    ctl_.send("send panel 00 04 00 06 00 0B 80 02 01 01");
    EXPECT_EQ(ReadUntil(c, "\r\n", 5000), "Info@Processor Status@1#OK\r\n");

    Fd foreign(ConnectFrom("127.0.0.2", 9800));
    ASSERT_GE(foreign.get(), 0);
    EXPECT_TRUE(ClosedWithin(foreign, kEventWaitMs));
    EXPECT_TRUE(logCount("accept_proc_connection: connection from [127.0.0.2] refused", 1, kEventWaitMs));
    EXPECT_EQ(ctl_.send("status", "\n"), "ok panel=1 proc=1\n");
    ctl_.send("send panel 00 04 00 06 00 0B 80 02 01 00");
    EXPECT_EQ(ReadUntil(c, "\r\n", 5000), "Info@Processor Status@1#NG\r\n")
        << "the subscription goes on as before";
}

TEST_F(TessindInitRead, AnAddressOfProcessorPeersReplacesTheProcessorLink)
{
    start("InitialRead=0\nTallyInit=0\nAuxInit=0\nProcessorPeers=10.9.9.9, 127.0.0.2\n");
    Fd peer(ConnectFrom("127.0.0.2", 9800));
    ASSERT_GE(peer.get(), 0);
    // The open link (procsim's, from 127.0.0.1) is closed and the listed peer's taken.
    EXPECT_TRUE(logCount("must be the invalid socket, should be closed.", 1, kEventWaitMs)) << log();
    EXPECT_EQ(Count(log(), "refused"), 0u);
}

TEST_F(TessindInitRead, WhileTheProcessorLinkIsDownOnlyAListedPeerTakesIt)
{
    start("InitialRead=0\nTallyInit=0\nAuxInit=0\nProcessorPeers=127.0.0.3\n");
    ASSERT_EQ(ctl_.send("drop proc"), "ok\n");
    ASSERT_TRUE(logCount("recv_command: ERR_CONN_CLOSED occured on proc_fd", 1));
    const size_t taken = Count(log(), "accept_proc_connection: proc_fd == ");

    Fd foreign(ConnectFrom("127.0.0.2", 9800));
    ASSERT_GE(foreign.get(), 0);
    EXPECT_TRUE(ClosedWithin(foreign, kEventWaitMs));
    EXPECT_TRUE(logCount("accept_proc_connection: connection from [127.0.0.2] refused, the "
                         "processor link is down.",
                         1, kEventWaitMs))
        << log();

    Fd listed(ConnectFrom("127.0.0.3", 9800));
    ASSERT_GE(listed.get(), 0);
    EXPECT_TRUE(logCount("accept_proc_connection: proc_fd == ", taken + 1, kEventWaitMs)) << log();
    EXPECT_FALSE(ClosedWithin(listed, 300)) << "the listed peer holds the link";
    // procsim comes back from loopback and takes the link over.
    ASSERT_EQ(ctl_.send("restore proc\nwait proc 15000", "ok\nok\n", 32000), "ok\nok\n");
    EXPECT_TRUE(ClosedWithin(listed, kEventWaitMs));
}

// The tree walks of a fresh start read the rows marked for each host from procsim: the user
// configurations 1 to 8 from both switchers, the video format, reference and 3D mode of every
// effects unit, and the DCU serial-port rows from the panel.
TEST_F(TessindInitRead, TheWalkOfAFreshStartReadsTheMarkedRows)
{
    // Dual Simul: both switchers and all four effects units are this panel's.
    start("TallyInit=0\nAuxInit=0\n", {}, {"seed panel 00 04 00 05 00 0A 80 07 02"});
    for (const char* u : kUnits)
        ASSERT_TRUE(finished(u, 1)) << u << log();
    // Each line of procsim's list is one message the daemon sent.
    std::vector<std::string> want;
    for (const char* swr : {"01", "02"})
        for (int user = 5; user <= 12; ++user) {
            char l[64];
            snprintf(l, sizeof l, "\nproc %s 03 04 20 11 60 %02X\n", swr, user);
            want.push_back(l);
        }
    // Video format and 3D mode of effects units 1 and 2.
    for (const char* fxu : {"03", "04"})
        for (const char* item : {"00 00 80", "00 00 86"})
            want.push_back(std::string("\nproc ") + fxu + " 08 04 01 " + item + "\n");
    // Device type of the first and the last serial port of both DCUs.
    for (const char* kind : {"30 00", "30 10"})
        for (const char* port : {"01", "1E"})
            want.push_back(std::string("\npanel 00 04 00 05 00 0C ") + kind + " " + port + "\n");
    // A walk's last reads may still be on their way (the panel link's budget sends them over
    // the next VDs after its "Finished" line): wait until each has come.
    const std::string got = receivedEach(want);
    for (const std::string& w : want)
        EXPECT_EQ(Count(got, w), 1u) << w << got;
}

// Each unit's initial read asks it for a fresh self-diagnosis report, no client registered for
// its notices: the switchers their slot reads, the panel its board and Ethernet inquiries.
TEST_F(TessindInitRead, EveryUnitsReadAsksForItsSelfDiagnosis)
{
    start("TallyInit=0\nAuxInit=0\n", {}, {"seed panel 00 04 00 05 00 0A 80 07 02"});
    for (const char* u : kUnits)
        ASSERT_TRUE(finished(u, 1)) << u << log();
    std::vector<std::string> want;
    for (const char* swr : {"01", "02"})
        for (const char* item : {"04 20 1B 00 00", "04 20 1B 00 1F", "03 20 1B 07"})
            want.push_back(std::string("\nproc ") + swr + " 03 " + item + "\n");
    // The panel's first fan-speed inquiry and both Ethernet ports.
    for (const char* inquiry : {"07 00 0B 00 1B 00 01 01", "05 00 0B 00 1C 01", "05 00 0B 00 1C 02"})
        want.push_back(std::string("\npanel 00 04 00 ") + inquiry + "\n");
    const std::string got = receivedEach(want);
    for (const std::string& w : want)
        EXPECT_EQ(Count(got, w), 1u) << w;
}

}  // namespace
