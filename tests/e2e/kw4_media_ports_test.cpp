// kw4 started for real beside procsim and Tessind in a test root with the stand-in tools: its
// start-up writes the version summary, reads the recovery partition and the restore archives
// through the board tools, stamps the hardware clock into its log and sets the touch beep.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

int countLines(const std::string& text)
{
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

class Kw4MediaStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        for (const char* t : {"/bin/mount", "/bin/umount", "/bin/tar", "/sbin/hwclock", "/bin/sh", "/bin/sync"})
            root_.installTool(t);
        root_.write("/dev/ttyS1", "");
        root_.write("/usr/local/etc/VERSION", "V2.10\n");
        root_.write("/var/recovery/usr/local/etc/VERSION", "R2.00\n");
        root_.write("/var/recovery/usr/local/lib/kw4/kw4", "program");
        root_.write("/proc/version", "Linux version 3.2.0-4 (b@h) (cc 4.6) #1 Fri Apr 24 22:36:25 JST 2015\n");
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "LogInitLevel=0\n");
        root_.write("/kw4.ini", "I/FAddress=127.0.0.1\nLogFileName=/var/log2/kw4.log\n");
        for (const char* name : {"font.dat", "font_ofs.dat", "graphics"}) {
            const std::string src = std::string(PANEL_RESOURCE_DIR) + "/" + name;
            ASSERT_EQ(0, symlink(src.c_str(), root_.at(std::string("/") + name).c_str())) << name;
        }
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs());
        ASSERT_TRUE(ctl_.open());
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000", "ok\nok\n", 32000), "ok\nok\n");
        kw4_ = Proc(root_.path(), "kw4", {"127.0.0.1"});
    }
    void TearDown() override
    {
        kw4_.stop();
        tessind_.stop();
        sim_.stop();
    }
    std::string file(const std::string& boardPath) const { return ReadFile(root_.at(boardPath)); }

    TestRoot root_;
    Proc sim_, tessind_, kw4_;
    SimControl ctl_;
};

}  // namespace

TEST_F(Kw4MediaStartup, VersionSummaryClockAndBeepThroughTheStandIns)
{
    ASSERT_TRUE(Eventually([&] { return countLines(file("/var/tmp/version2/MENU")) == 14; }, kEventWaitMs))
        << kw4_.output();
    const std::string summary = file("/var/tmp/version2/MENU");
    EXPECT_EQ(0u, summary.find("Version V2.10 ("));
    EXPECT_NE(summary.find("HNQ9474A-MENU-GUI-RECOVERY:   Version R2.00 ("), std::string::npos) << summary;
    EXPECT_NE(summary.find("HNQ9474A-MENU-FCV:            Not Found.\n"), std::string::npos);
    EXPECT_NE(summary.find("HNQ9474A-MENU-KERNEL:         Version 3.2.0#1 (Apr.24.2015 22:36)\n"),
              std::string::npos);

    // Every tool ran from the root, by its board path.
    const std::string calls = file("/platform-calls.log");
    for (const char* c : {"/bin/mkdir -p /var/recovery\n", "/bin/mount /dev/hdc4 /var/recovery\n",
                          "/bin/tar zxvf /var/recovery/usr/local/zelk/recovery/hnq9474a-2.0.0-hda3_patches.tar.gz -C /var/tmp/\n",
                          "/bin/tar zxvf /var/recovery/usr/local/zelk/recovery/hnq9474a-2.0.0-hda3_torvelin.tar.gz -C /var/tmp/\n",
                          "/bin/umount /dev/hdc4\n", "/bin/rm -fr /var/tmp/usr\n", "/bin/mkdir -p /var/tmp/version2\n",
                          "/bin/sh fennrow /var/recovery/usr/local/lib/kw4/kw4 "})
        EXPECT_NE(calls.find(c), std::string::npos) << c << calls;

    // The first pass stamps the hardware clock; the stand-in printed the time.
    ASSERT_TRUE(Eventually([&] { return file("/var/log2/kw4.log").find("HW CLOCK = ") != std::string::npos; }, kEventWaitMs));
    const std::string log = file("/var/log2/kw4.log");
    const size_t at = log.find("HW CLOCK = ");
    EXPECT_NE(log.substr(at, log.find('\n', at) - at).find("seconds"), std::string::npos) << log.substr(at, 80);
    EXPECT_EQ(log.rfind("[ 14] HW CLOCK", at), at - 6);
    EXPECT_NE(file("/platform-calls.log").find("/sbin/hwclock --show\n"), std::string::npos);

    // Start-up set the touch beep on the touch panel's serial line.
    const std::string beep = file("/dev/ttyS1");
    EXPECT_TRUE(beep == "\rGO6\r" || beep == "\rGO7\r") << beep;

    EXPECT_TRUE(kw4_.running()) << kw4_.output();
}
