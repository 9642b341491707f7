// The router set-up rows with the daemon, dravik and procsim as real processes: a tally group
// written by a client reaches the panel and its echo reaches a subscriber; a tally load from the
// USB medium replays its file into the panel and keeps the copy; a load whose file is missing,
// or whose folder lies outside the USB media, replays and copies nothing.
#include <gtest/gtest.h>

#include <string>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

const std::string kRouterSetupPath = "Engineering Setup@Router/Tally@";

class TessindRouterSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "TallyInit=0\nAuxInit=0\n");
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs());
        ASSERT_TRUE(ctl_.open());
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000", "ok\nok\n", 32000), "ok\nok\n");
    }
    std::string log() const { return ReadFile(root_.at("/var/log2/Tessind.log")); }

    TestRoot root_;
    Proc sim_, tessind_;
    SimControl ctl_;
};

TEST_F(TessindRouterSetup, TallyGroupReachesThePanelAndItsEchoTheSubscriber)
{
    Fd c = KeptTextClient();
    ASSERT_GE(c.get(), 0);
    const std::string path = kRouterSetupPath + "Group Tally@Tally Group";
    SendAll(c, "add " + path + "\n");
    SendAll(c, "put " + path + "#Gp2-3\n");
    const std::string sent = ctl_.receivedUntil("panel 00 04 00 05 00 0C 90 01 06");
    EXPECT_NE(sent.find("panel 00 04 00 05 00 0C 90 01 06"), std::string::npos) << sent;
    const std::string got = ReadUntil(c, path + "#Gp2-3\r\n");
    EXPECT_NE(got.find(path + "#Gp2-3\r\n"), std::string::npos) << got;
}

TEST_F(TessindRouterSetup, TallyLoadReplaysTheUsbFileAndKeepsItsCopy)
{
    const std::string file = "raw 00 04 00 04 00 0C 76 76\n";
    root_.write("/mnt/usb/usb1/tallyinit.dat", file);
    Fd c = KeptTextClient();
    ASSERT_GE(c.get(), 0);
    // The page sends its import folder, which has no trailing "/".
    SendAll(c, "put " + kRouterSetupPath + "Router@Tally Load#/mnt/usb/usb1\n");
    const std::string sent = ctl_.receivedUntil("panel 00 04 00 04 00 0C 76 76\n", 8000);
    EXPECT_NE(sent.find("panel 00 04 00 04 00 0C 76 76\n"), std::string::npos) << sent;
    EXPECT_EQ(ReadFile(root_.at("/mnt/data/tallyinit.dat")), file);

    // A folder outside the media is refused at once; a missing file once the first replay is
    // over (until then the load is refused as one that would overlap it).
    root_.remove("/mnt/data/tallyinit.dat");
    SendAll(c, "put " + kRouterSetupPath + "Router@Tally Load#/mnt/usb/usb1/../../data\n");
    const std::string missing = "initial_read: ERROR, could not open file [/mnt/usb/usb2/tallyinit.dat].";
    EXPECT_TRUE(Eventually([&] {
        if (log().find(missing) != std::string::npos)
            return true;
        SendAll(c, "put " + kRouterSetupPath + "Router@Tally Load#/mnt/usb/usb2\n");
        return false;
    })) << log();
    EXPECT_NE(log().find("commandsetup_enc_execload: refused load folder [/mnt/usb/usb1/../../data]."),
              std::string::npos);
    EXPECT_FALSE(root_.exists("/mnt/data/tallyinit.dat"));
}

}  // namespace
