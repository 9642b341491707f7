// The daemon, procsim and the file-access helper's stand-in as real processes, for the panel's
// set-up memory and its file transfers: a blank panel gets every default at the initial read,
// a set-up item written by a client is read back from the panel's memory, the hosts of a
// network auto configuration come back whole from the panel's echo of its host table, and a
// control-panel download reaches the helper as its request file and start command.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

// The set-up memory writes among procsim's "received" lines, offsets in order.
std::vector<int> sram_writes(const std::string& received)
{
    std::vector<int> out;
    std::istringstream in(received);
    std::string line;
    const std::string head = "panel 00 04 00 88 00 12 80 00 ";
    while (std::getline(in, line)) {
        if (line.rfind(head, 0) != 0)
            continue;
        int hi = std::stoi(line.substr(head.size(), 2), nullptr, 16);
        int lo = std::stoi(line.substr(head.size() + 3, 2), nullptr, 16);
        out.push_back(hi << 8 | lo);
    }
    return out;
}

class TessindSramBlank : public ::testing::Test {
protected:
    void TearDown() override
    {
        tessind_.stop();
        sim_.stop();
    }
    TestRoot root_;
    road::Process sim_, tessind_;
    SimControl ctl_;
};

// A panel whose memory is blank: the operation image's 96 blocks, then the system image's 31,
// with the host plan of the panel's address in the work hosts file.
TEST_F(TessindSramBlank, BlankPanelGetsEveryDefaultAtTheInitialRead)
{
    root_.layOutBoard();
    root_.mkdir("/tmp");  // the work hosts file's folder
    root_.write("/usr/local/lib/Tessind/Tessind.ini", "LogInitLevel=0\n");
    sim_ = road::Process(root_.path(), "procsim", RoadSimArgs());
    ASSERT_TRUE(ctl_.open());
    ASSERT_EQ(ctl_.send("sram fill FF"), "ok\n");
    tessind_ = road::Process(root_.path(), "Tessind", {"127.0.0.1"});
    ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000", "ok\nok\n", 32000), "ok\nok\n");

    std::string got;
    std::vector<int> writes;
    ASSERT_TRUE(Eventually(
        [&] {
            got += ctl_.receivedUntil("panel 00 04 00 88 00 12 80 00 0F 00 ", 500);
            writes = sram_writes(got);
            return writes.size() >= 127;
        },
        30000))
        << writes.size() << " set-up writes\n" << ReadFile(root_.at("/var/log2/Tessind.log")).substr(0, 20000);
    std::vector<int> want;
    for (int b = 0; b < 96; ++b)
        want.push_back(3968 + 128 * b);
    for (int b = 0; b < 31; ++b)
        want.push_back(128 * b);
    EXPECT_EQ(std::vector<int>(writes.begin(), writes.begin() + 127), want);
    // The operation image's first block: the screen saver's 1200, little-endian.
    EXPECT_NE(got.find("panel 00 04 00 88 00 12 80 00 0F 80 00 80 B0 04 00 00 "), std::string::npos);

    // procsim plays the panel 10.1.0.1: the ten lines of its host plan.
    std::string hosts;
    ASSERT_TRUE(Eventually([&] {
        hosts = ReadFile(root_.at("/tmp/hosts"));
        return std::count(hosts.begin(), hosts.end(), '\n') == 10;
    })) << hosts;
    EXPECT_EQ(hosts.rfind("10.", 0), 0u) << hosts;
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

class TessindSramItems : public road::DaemonRoadTest {
protected:
    void SetUp() override
    {
        root_.mkdir("/tmp");  // the work hosts file's folder
        ASSERT_NO_FATAL_FAILURE(openDaemon("AnalogDataPolling=0\n"));
    }
};

// A colour written by one client reaches the panel's memory and comes back to another client
// from the panel's answer to its read.
TEST_F(TessindSramItems, ColourIsWrittenAndReadBackFromThePanel)
{
    Fd a(ConnectPort(10001)), b(ConnectPort(10001));
    ASSERT_GE(a.get(), 0);
    ASSERT_GE(b.get(), 0);
    const std::string path = "Info@Operation Setup Data@Color Select@3";
    // The panel holds this layout once the version is written.
    SendAll(a.get(), "put Info@Operation Setup Data@Version#x\n");
    SendAll(a.get(), "put " + path + "#H,0.50,1.00,0.25\n");
    const std::string write = "panel 00 04 00 22 00 12 80 00 11 C6 00 1A 48 2C 30 2E 35 30 2C 31 2E 30 30 2C 30 2E 32 35 00";
    std::string got = ctl_.receivedUntil(write, kEventWaitMs);
    ASSERT_NE(got.find(write), std::string::npos) << got;

    SendAll(b.get(), "read " + path + "\n");
    got = ctl_.receivedUntil("panel 00 04 00 08 00 12 00 00 11 C6 00 1A", kEventWaitMs);
    EXPECT_NE(got.find("panel 00 04 00 08 00 12 00 00 11 C6 00 1A"), std::string::npos) << got;
    std::string lines = ReadUntil(b.get(), path + "#H,0.50,1.00,0.25\r\n", kEventWaitMs);
    EXPECT_NE(lines.find(path + "#H,0.50,1.00,0.25\r\n"), std::string::npos) << lines;

    // A system item changes only with the panel's answer: the lock reads back as written.
    SendAll(b.get(), "add Info@System Setup Data@File Load Lock\n");
    SendAll(a.get(), "put Info@System Setup Data@File Load Lock#0A0B0C0D\n");
    lines = ReadUntil(b.get(), "Info@System Setup Data@File Load Lock#0A0B0C0D\r\n", kEventWaitMs);
    EXPECT_NE(lines.find("Info@System Setup Data@File Load Lock#0A0B0C0D\r\n"), std::string::npos) << lines;
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

// Network Auto Config finds nine hosts, three of which the panel's table cannot hold; the
// client's list subscription sends the table to the panel, which echoes it. No host is lost:
// the work file keeps all nine, the list shows every host of the panel's control LAN and says
// of the three why the panel does not hold them, and the log names every host left out.
TEST_F(TessindSramItems, AutoConfigHostsSurviveThePanelsEcho)
{
    root_.installTool("/usr/local/sbin/rintav");
    const std::string found = "10.1.1.1\n255.1.1.4\n10.1.1.2\n10.129.2.2\n10.1.2.1\n10.2.2.1\n"
                              "10.1.3.1\n10.129.3.3\n10.1.3.2\n";
    root_.answer("rintav", 0, found);
    Fd c(ConnectPort(10001));
    ASSERT_GE(c.get(), 0);
    const std::string list = "Engineering Setup@System@Network Config@List";
    SendAll(c.get(), "put Engineering Setup@System@Network Config@Network Auto Config#true\n");
    SendAll(c.get(), "add " + list + "\n");
    // The table as the panel gets it: the five hosts it can hold, then the end mark.
    const std::string block0 = "panel 00 04 00 88 00 12 80 00 00 00 00 80 0A 01 01 01 0A 01 01 02 0A 01 02 01 "
                               "0A 01 03 01 0A 01 03 02 FF FF FF FF";
    std::string got = ctl_.receivedUntil(block0, kEventWaitMs);
    EXPECT_NE(got.find(block0), std::string::npos) << got.substr(0, 4000);

    std::string lines;
    const std::vector<std::string> rows = {
        "PNL001D001,PNL1,10.1.1.1,10.129.1.1,",       "PNL001D004,PNL4,255.1.1.4,255.129.1.4,unsent: 1st 255",
        "PNL001D002,PNL2,10.1.1.2,10.129.1.2,",       "SWR129D002,SWR2,10.129.2.2,10.129.2.2,unsent: 2nd>127",
        "SWR001D001,SWR1,10.1.2.1,10.129.2.1,",       "FXU001D001,FXU1,10.1.3.1,10.129.3.1,",
        "FXU129D003,FXU3,10.129.3.3,10.129.3.3,unsent: 2nd>127", "FXU001D002,FXU2,10.1.3.2,10.129.3.2,"};
    // The list comes once on the subscription, and again once the panel's echo is taken.
    EXPECT_TRUE(Eventually([&] {
        lines += ReadFor(c.get(), 200);
        const size_t kill = lines.rfind(list + "#KILL");
        return kill != std::string::npos && lines.find(list + "#KILL") != kill &&
               lines.find(rows.back(), kill) != std::string::npos;
    })) << lines;
    const std::string last = lines.substr(lines.rfind(list + "#KILL"));
    for (const std::string& row : rows)
        EXPECT_NE(last.find(list + "#" + row + "\r\n"), std::string::npos) << row << "\n" << last;
    EXPECT_EQ(last.find("10.2.2.1"), std::string::npos) << last;
    EXPECT_EQ(ReadFile(root_.at("/tmp/hosts")), found);
    const std::string log = ReadFile(root_.at("/var/log2/Tessind.log"));
    for (const char* left : {"[255.1.1.4] left out", "[10.129.2.2] left out", "[10.129.3.3] left out",
                             "[10.2.2.1] left out"})
        EXPECT_NE(log.find(left), std::string::npos) << left;
    EXPECT_EQ(log.find("Illegal Host Info."), std::string::npos);
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

class TessindPanelTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "LogInitLevel=0\n");
        root_.mkdir("/tmp");
        root_.mkdir("/usr/local/sbin");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root_.at("/usr/local/sbin/qumo").c_str()), 0);
        root_.mkdir("/mnt/data");
        sim_ = road::Process(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        ASSERT_TRUE(ctl_.open());
        tessind_ = road::Process(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000\ntick on", "ok\nok\nok\n", 32000),
                  "ok\nok\nok\n");
        ASSERT_TRUE(Eventually(
            [&] { return log().find("index channel open") != std::string::npos; }, kEventWaitMs))
            << log();
        // The panel's data-LAN host is known from the panel's address report on.
        ASSERT_TRUE(Eventually(
            [&] { return log().find("the panel's data-LAN host is [") != std::string::npos; }, kEventWaitMs))
            << tessind_.output().substr(0, 3000);
    }
    void TearDown() override
    {
        tessind_.stop();
        sim_.stop();
    }
    // The whole log, its rotated generations first.
    std::string log() const
    {
        std::string all;
        for (int n = 9; n >= 0; --n)
            all += ReadFile(root_.at("/var/log2/Tessind.log." + std::to_string(n)));
        return all + ReadFile(root_.at("/var/log2/Tessind.log"));
    }
    TestRoot root_;
    road::Process sim_, tessind_;
    SimControl ctl_;
};

// The installer's download of the panel's communication program: the helper reads the request
// line and carries the file to the panel's host; a reporter gets the result. Reboot reaches the
// panel as its operate-device message.
TEST_F(TessindPanelTransfer, DownloadReachesTheHelperAndRebootThePanel)
{
    root_.write("/mnt/data/comm.clf", "program bytes");
    Fd c(ConnectPort(10001));
    ASSERT_GE(c.get(), 0);
    SendAll(c.get(), "put Info@Status Report#true\n");
    SendAll(c.get(), "put File@Download@ControlPanel#0001,0,/mnt/data/comm.clf\n");
    std::string lines;
    Eventually([&] {
        lines += ReadFor(c.get(), 200);
        return lines.find("FILEXFER@Result#") != std::string::npos;
    });
    EXPECT_NE(lines.find("FILEXFER@Result#/mnt/data/comm.clf,OK\r\n"), std::string::npos) << lines;
    const std::string qumo = ReadFile(root_.at("/qumo.log"));
    const size_t job = qumo.find("job ");
    ASSERT_NE(job, std::string::npos) << qumo;
    SCOPED_TRACE(qumo);
    const std::string line = qumo.substr(job + 4, qumo.find('\n', job) - job - 4);
    // The id with bit 0 set, this host's file, then the panel's data-LAN host and the file name
    // of the communication program.
    EXPECT_GE(std::stoul(line.substr(0, 8), nullptr, 16), 0x80000000ul) << "a panel request: " << line;
    EXPECT_EQ(line.substr(8, 27), ",MYHOST:/mnt/data/comm.clf,") << line;
    EXPECT_EQ(line.rfind("PNL", 35), 35u) << line;
    EXPECT_EQ(line.substr(line.size() - 13), ":SCA_0000.CLF") << line;
    const std::string host = line.substr(35, line.size() - 13 - 35);
    EXPECT_EQ(ReadFile(root_.at("/.hosts/" + host + "/SCA_0000.CLF")), "program bytes");

    SendAll(c.get(), "put File@Download@ControlPanel@Reboot#true\n");
    const std::string reboot = "panel 00 04 00 05 00 06 00 00 00";
    std::string got = ctl_.receivedUntil(reboot, kEventWaitMs);
    EXPECT_NE(got.find(reboot), std::string::npos) << got;
    EXPECT_TRUE(Eventually([&] {
        return log().find("pnl_process_operatedevice_finished: no PIP_OPERATE_DEVICE available") !=
               std::string::npos;
    })) << log();
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

}  // namespace
