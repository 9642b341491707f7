// The daemon and procsim as real processes, for the panel's set-up items: the initial read runs
// through the set-up tables and the system configuration it reads decides which effects units a
// put goes to; malformed set-up, tally set-up, device and macro messages from the panel are logged
// and dropped while the daemon stays up and the items around them keep their values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

const std::string kBorder = "FXU@Edge@Border/Crop@Border";
const std::string kZBus = "Engineering Setup@System@System Config@Z-Bus Remote";

class TessindPnlSetup : public ::testing::Test {
protected:
    void start(const std::string& ini, const std::vector<std::string>& seeds)
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", ini);
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs());
        ASSERT_TRUE(ctl_.open());
        for (const std::string& s : seeds)
            ASSERT_EQ(ctl_.send(s), "ok\n") << s;
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000", "ok\nok\n", 32000), "ok\nok\n");
    }
    std::string log() const { return ReadFile(root_.at("/var/log2/Tessind.log")); }
    bool logged(const std::string& what, int ms = kEventWaitMs) const
    {
        return Eventually([&] { return Count(log(), what) >= 1; }, ms);
    }
    // A text client the daemon keeps (it closes those it refuses at once).
    Fd client() { return KeptTextClient(); }
    // Sends the lines to procsim, each answered "ok".
    void panel(const std::vector<std::string>& lines)
    {
        std::string text, oks;
        for (const std::string& l : lines) {
            text += l + "\n";
            oks += "ok\n";
        }
        text.pop_back();
        ASSERT_EQ(ctl_.send(text, oks), oks);
    }
    // A put of the border reaches effects unit 1 (host 3) and, with no second unit in the
    // system configuration, nothing else.
    void expectBorderGoesToUnitOneOnly(Fd& c)
    {
        ctl_.receivedUntil("\n\n", 300);
        SendAll(c, "put " + kBorder + "#true\n");
        std::string got = ctl_.receivedUntil("proc 03 08 05 01 B2 00 12 01", kEventWaitMs);
        got += ctl_.receivedUntil("\n\n", 500);
        EXPECT_NE(got.find("proc 03 08 05 01 B2 00 12 01"), std::string::npos) << got;
        EXPECT_EQ(got.find("proc 04 08 05"), std::string::npos) << got;
    }

    TestRoot root_;
    Proc sim_, tessind_;
    SimControl ctl_;
};

// The panel's system configuration has no second effects unit (selector 18 on host 0).
const std::vector<std::string> kNoUnitTwo = {"seed panel 00 04 00 07 00 0A 80 08 01 12 00"};

TEST_F(TessindPnlSetup, InitialReadTakesTheSystemConfigurationThatRoutesTheUnits)
{
    start("TallyInit=0\nAuxInit=0\nAnalogDataPolling=0\n", kNoUnitTwo);
    ASSERT_TRUE(logged("pnl_init_read: Panel Initial Read Finished", kInitialReadWaitMs)) << log();
    Fd c = client();
    ASSERT_GE(c.get(), 0);
    // Selected channels: unit 1 channel 1, unit 2 channel 2.
    panel({"send panel 00 04 00 07 00 08 80 00 00 84 21"});
    expectBorderGoesToUnitOneOnly(c);
}

TEST_F(TessindPnlSetup, MalformedPanelItemsAreDroppedAndTheirNeighboursKeepTheirValues)
{
    start("TallyInit=0\nAuxInit=0\nAnalogDataPolling=0\n", kNoUnitTwo);
    ASSERT_TRUE(logged("pnl_init_read: Panel Initial Read Finished", kInitialReadWaitMs)) << log();
    Fd c = client();
    ASSERT_GE(c.get(), 0);
    panel({"send panel 00 04 00 07 00 08 80 00 00 84 21"});  // selected channels
    SendAll(c, "add " + kZBus + "\n");
    ReadFor(c, 500);
    panel({"send panel 00 04 00 05 00 0C 90 04 01"});
    EXPECT_NE(ReadUntil(c, kZBus + "#", 5000).find(kZBus + "#"), std::string::npos);
    ReadFor(c, 200);

    panel({
        "send panel 00 04 00 03 00 0C 90",                       // tally set-up of length 3
        "send panel 00 04 00 08 00 0A 90 00 0F 01 00 05",        // crosspoint table 15
        "send panel 00 04 00 08 00 0A 90 00 00 00 00 05",        // button 0
        "send panel 00 04 00 08 00 0A 90 00 00 81 00 05",        // button 129
        "send panel 00 04 00 07 00 0A 90 03 03 05 85",           // aux box 3
        "send panel 00 04 00 07 00 0A 80 08 05 12 04",           // system configuration panel 5
        "send panel 00 04 00 07 00 0A 80 08 01 03 04",           // selector 3
        "send panel 00 04 00 05 00 0A 80 08 01",                 // too short for its selector
        "send panel 00 04 00 06 00 0A 90 31 3C 01",              // serial port 60
        "send panel 00 04 00 0A 00 0C 92 00 04 01 01 00 00 01",  // source address 1025
        "send panel 00 04 00 0A 00 0C 93 00 04 00 00 01 00 02",  // copy set 1024
        "send panel 00 04 00 09 00 0C 95 30 02 00 05 00 01",     // DCU 2
        "send panel 00 04 00 09 00 0C 95 30 01 01 80 00 01",     // bit 128
        "send panel 00 04 00 16 00 0C B0 01 01 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51",
        "send panel 00 04 00 18 00 16 80 03 00 01 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51 52",
        "send panel 00 04 00 0A 00 0E 90 00 00 00 00 19 00 01",  // device id 25
        "send panel 00 04 00 08 00 12 80 00 3F 7A 00 0A",        // SRAM offset 16250, size 10
        "send panel 00 04 00 0F 00 11 80 0E 00 64 00 00 00 00 00 01 00 01 58",  // register 100
        "send panel 00 04 00 05 00 0C 90 04 00",                 // the Z-Bus item, a new value
    });
    for (const char* line : {
             "panel_dec_xptassign: illegal table No. = [0x0F] > MAX_XPTTABLE.",
             "panel_dec_xptassign: illegal button No. = [0x00] > MAX_VKPAIR.",
             "panel_dec_xptassign: illegal button No. = [0x81] > MAX_VKPAIR.",
             "panel_dec_auxdelegassign: illegal auxbox No. = [0x03] > VAL_AUXBOX_1_EXP.",
             "panel_dec_dcuserialportassign: illegal Serial Port number = [60].",
             "panel_dec_tallywiresetup: illegal src addr = [1025] > MAX_TALLY_MATRIX.",
             "panel_dec_tallydatacopy: illegal copyset no. = [1024] > MAX_TALLY_MATRIX.",
             "panel_dec_serialtallyassignaddrbit: illegal dcu no = [2].",
             "panel_dec_serialtallyassignaddrbit: illegal bit no = [128].",
             "panel_dec_dcuserial_name: illegal name length = [ABCDEFGHIJKLMNOPQ].",
             "panel_dec_router_name: illegal name length",
             "panel_dec_pbusrewindeventattr: illegal device id = [25] > MAX_PBUS_DEVNUM or 0.",
             "panel_dec_sramsetupdata: illegal data offset or data size.",
             "panel_dec_systemconfig: panel [5] out of range.",
         })
        EXPECT_TRUE(logged(line, kEventWaitMs)) << line;

    // The daemon is up and still serves its subscriber, and the system configuration items
    // around the refused ones still route the units to hosts 5 and 6.
    EXPECT_NE(ReadUntil(c, kZBus + "#", 5000).find(kZBus + "#"), std::string::npos);
    expectBorderGoesToUnitOneOnly(c);
}

}  // namespace
