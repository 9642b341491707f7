// The daemon and procsim as real processes: a put on an effects-unit parameter leaves for the
// units and channels the panel's operation mode and channel choices select, procsim's units
// echo it, and the value returns to the subscribed client.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

const std::string kBorder = "FXU@Edge@Border/Crop@Border";

class TessindFxu : public ::testing::Test {
protected:
    // Starts procsim and the daemon and plays the panel's start: the address (own host id 1),
    // this panel's effects units (device slots 17 to 20 as units 3 to 6), the units' link
    // status "open", the operation mode and the selected channels (unit 1 channel 1, unit 2
    // channel 2, unit 3 channel 3, unit 4 channel 4).
    void start(int mode, bool pair34)
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "AnalogDataPolling=0\nInitialRead=0\n");
        sim_ = road::Process(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        ASSERT_TRUE(ctl_.open());
        tessind_ = road::Process(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000\ntick on", "ok\nok\nok\n", 32000),
                  "ok\nok\nok\n")
            << tessind_.output();
        std::string lines = std::string(road::kPanelAddress) + "\n";
        int units = pair34 ? 4 : 2;
        for (int u = 0; u < units; ++u) {
            char l[96];
            snprintf(l, sizeof l, "send panel 00 04 00 07 00 0A 80 08 01 %02X %02X\n", 17 + u, 3 + u);
            lines += l;
            snprintf(l, sizeof l, "send panel 00 04 00 06 00 0B 80 02 %02X 81\n", 3 + u);
            lines += l;
        }
        char m[64];
        snprintf(m, sizeof m, "send panel 00 04 00 05 00 0A 80 07 %02X\n", mode);
        lines += m;
        lines += "send panel 00 04 00 07 00 08 80 00 00 84 21";
        std::string oks;
        for (size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; ++at) oks += "ok\n";
        oks += "ok\n";
        ASSERT_EQ(ctl_.send(lines, oks), oks);
        client_.reset(ConnectPort(10001));
        ASSERT_GE(client_, 0);
        ctl_.receivedUntil("\n\n", 300);  // what the start sent
    }
    // Subscribes to path and waits for its first line (the units hold nothing yet).
    void subscribe(const std::string& path)
    {
        SendAll(client_, "add " + path + "\n");
        ctl_.receivedUntil("\n\n", 600);
        ReadFor(client_, 300);
    }
    std::string log() const { return ReadFile(root_.at("/var/log2/Tessind.log")); }

    TestRoot root_;
    road::Process sim_, tessind_;
    SimControl ctl_;
    Fd client_;
};

TEST_F(TessindFxu, SingleProcPutReachesBothUnitsAndTheEchoReturns)
{
    start(0, false);
    subscribe(kBorder);
    SendAll(client_, "put " + kBorder + "#true\n");
    const std::string got = ctl_.receivedUntil("04 08 05 02 B2 00 12 01", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 05 01 B2 00 12 01"), std::string::npos) << got;
    EXPECT_NE(got.find("proc 04 08 05 02 B2 00 12 01"), std::string::npos) << got;
    // Host 3 before host 4.
    EXPECT_LT(got.find("03 08 05 01 B2"), got.find("04 08 05 02 B2")) << got;
    const std::string line = ReadUntil(client_, kBorder + "#true\r\n", kEventWaitMs);
    EXPECT_NE(line.find(kBorder + "#true\r\n"), std::string::npos) << line << log();
    // The recall of the default: the byte item's form, and the unit's value comes back.
    SendAll(client_, "default " + kBorder + "\n");
    const std::string def = ctl_.receivedUntil("04 08 05 02 B3 00 12 00", kEventWaitMs);
    EXPECT_NE(def.find("proc 03 08 05 01 B3 00 12 00"), std::string::npos) << def;
    const std::string back = ReadUntil(client_, kBorder + "#false\r\n", kEventWaitMs);
    EXPECT_NE(back.find(kBorder + "#false\r\n"), std::string::npos) << back;
    EXPECT_TRUE(tessind_.running());
}

TEST_F(TessindFxu, DualSimulPutUsesTheGroupHostsAndChannelLevelsCopyPerChannel)
{
    start(2, true);
    SendAll(client_, "put " + kBorder + "#false\n");
    std::string got = ctl_.receivedUntil("82 08 05 02 B2 00 12 00", kEventWaitMs);
    EXPECT_NE(got.find("proc 81 08 05 01 B2 00 12 00"), std::string::npos) << got;
    EXPECT_NE(got.find("proc 82 08 05 02 B2 00 12 00"), std::string::npos) << got;
    EXPECT_EQ(got.find(" 03 08 05"), std::string::npos) << got;
    // One message a channel of the level, for each group host.
    SendAll(client_, "put FXU@3@Edge@Border/Crop@Border#true\n");
    got = ctl_.receivedUntil("82 08 05 02 B2 00 12 01", kEventWaitMs);
    for (const char* m : {"81 08 05 01 B2", "81 08 05 02 B2", "82 08 05 01 B2", "82 08 05 02 B2"})
        EXPECT_NE(got.find(m), std::string::npos) << m << "\n" << got;
    // A text that is no value of the item sends nothing.
    SendAll(client_, "put " + kBorder + "#maybe\n");
    got = ctl_.receivedUntil("B2 00 12", 800);
    EXPECT_EQ(got.find("B2 00 12"), std::string::npos) << got;
    EXPECT_TRUE(tessind_.running());
}

TEST_F(TessindFxu, FreezeIndicatorFollowsTheReferenceChannelAndASecondClient)
{
    start(0, false);
    const std::string path = "Info@Active Indicator@FXU@Freeze";
    // Reference channel: unit 1, channel 1.
    ASSERT_EQ(ctl_.send("send panel 00 04 00 07 00 08 81 00 00 00 01", "ok\n"), "ok\n");
    SendAll(client_, "put " + path + "#true\n");
    std::string got = ReadUntil(client_, path + "#false\r\n", kEventWaitMs);
    EXPECT_NE(got.find(path + "#false\r\n"), std::string::npos) << got << log();
    // Unit 1 switches a freeze item on in channel 1.
    ASSERT_EQ(ctl_.send("send proc 03 08 05 01 32 00 32 01", "ok\n"), "ok\n");
    got = ReadUntil(client_, path + "#true\r\n", kEventWaitMs);
    EXPECT_NE(got.find(path + "#true\r\n"), std::string::npos) << got << log();
    // A second client: both hear the state again.
    Fd second(ConnectPort(10001));
    ASSERT_GE(second.get(), 0);
    SendAll(second.get(), "put " + path + "#true\n");
    got = ReadUntil(second.get(), path + "#true\r\n", kEventWaitMs);
    EXPECT_NE(got.find(path + "#true\r\n"), std::string::npos) << got;
    got = ReadUntil(client_, path + "#true\r\n", kEventWaitMs);
    EXPECT_NE(got.find(path + "#true\r\n"), std::string::npos) << got;
    // The same value again changes nothing.
    ASSERT_EQ(ctl_.send("send proc 03 08 05 01 32 00 32 01", "ok\n"), "ok\n");
    EXPECT_EQ(ReadFor(client_, 400).find(path), std::string::npos);
    EXPECT_TRUE(tessind_.running());
}

// The panel turns unit 1 from channel 1 to channel 3 while a client holds an unnumbered row: the
// daemon reads the item of channel 3 from the unit at once, the next tally comes from channel 3,
// and channel 1 is no longer what the client hears.
TEST_F(TessindFxu, ChannelChangeMovesASubscriptionToTheNewChannelsItem)
{
    start(0, false);
    SendAll(client_, "add " + kBorder + "\n");
    std::string got = ctl_.receivedUntil("proc 03 08 04 01 32 00 12", kEventWaitMs);
    ASSERT_NE(got.find("proc 03 08 04 01 32 00 12"), std::string::npos) << got << log();
    ReadFor(client_, 300);
    // Unit 1 selects channel 3 (its nibble 4), unit 2 keeps channel 2.
    ASSERT_EQ(ctl_.send("send panel 00 04 00 07 00 08 80 00 00 84 24", "ok\n"), "ok\n");
    got = ctl_.receivedUntil("proc 03 08 04 04 32 00 12", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 04 04 32 00 12"), std::string::npos) << got << log();
    ReadFor(client_, 300);
    ASSERT_EQ(ctl_.send("send proc 03 08 05 04 32 00 12 01", "ok\n"), "ok\n");
    std::string line = ReadUntil(client_, kBorder + "#true\r\n", kEventWaitMs);
    EXPECT_NE(line.find(kBorder + "#true\r\n"), std::string::npos) << line << log();
    ASSERT_EQ(ctl_.send("send proc 03 08 05 01 32 00 12 00", "ok\n"), "ok\n");
    EXPECT_EQ(ReadFor(client_, 500).find(kBorder), std::string::npos) << "the old channel's item";
    ASSERT_EQ(ctl_.send("send proc 03 08 05 04 32 00 12 00", "ok\n"), "ok\n");
    line = ReadUntil(client_, kBorder + "#false\r\n", kEventWaitMs);
    EXPECT_NE(line.find(kBorder + "#false\r\n"), std::string::npos) << line;
    EXPECT_TRUE(tessind_.running());
}

}  // namespace

namespace {

// A text client's read of a texture name gets the name procsim holds for the unit; a GPI input
// action list reaches the unit with its port and eight entries, and a channel copy of the
// Copy/Swap page leaves for the pair's second unit.
TEST_F(TessindFxu, TextureNameGpiActionsAndChannelCopyTravel)
{
    start(0, false);
    ASSERT_EQ(ctl_.send("seed proc 03 08 0D 01 F0 00 24 03 53 74 61 72 00 00 00 00", "ok\n"), "ok\n");
    const std::string name = "FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1@3";
    SendAll(client_, "add " + name + "\n");
    const std::string line = ReadUntil(client_, name + "#Star\r\n", kEventWaitMs);
    EXPECT_NE(line.find(name + "#Star\r\n"), std::string::npos) << line << log();

    SendAll(client_, "put Engineering Setup@FXU@Device Interface@FXU1 GPI Input@Action Type@4#1,1,64,0,0,0,0,0\n");
    std::string got = ctl_.receivedUntil("82 00 11", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 25 01 82 00 11 03 11 01 00 64 00 00 00 00"), std::string::npos) << got;

    SendAll(client_, "put Copy/Swap@Copy@FXU#6,2\n");
    got = ctl_.receivedUntil("20 20", kEventWaitMs);
    EXPECT_NE(got.find("proc 04 08 06 01 80 00 03 02 02"), std::string::npos) << got;
    EXPECT_NE(got.find("proc 04 08 06 01 80 00 03 20 20"), std::string::npos) << got;
}

// A client's subscription to a unit's monitor outputs hears all four, one line an output with
// the two bytes the unit reports, as the daemon's mirror keeps them; a put of one output reaches the unit and comes
// back as its line. A channel copy and its undo leave for the pair's second unit.
TEST_F(TessindFxu, MonitorOutputsComeBackAsFourLinesAndCopyUndoReachesTheSecondUnit)
{
    start(0, false);
    const std::string mon = "Engineering Setup@FXU@Output@Monitor Output@FXU1";
    SendAll(client_, "put " + mon + "#1,7,9\n");
    std::string got = ctl_.receivedUntil("82 00 0A 01 07 09", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 07 01 82 00 0A 01 07 09"), std::string::npos) << got;
    SendAll(client_, "add " + mon + "\n");
    const std::string heard = ReadUntil(client_, mon + "#3,0,0\r\n", kEventWaitMs);
    for (const char* v : {"#0,0,0\r\n", "#1,7,9\r\n", "#2,0,0\r\n", "#3,0,0\r\n"})
        EXPECT_NE(heard.find(mon + v), std::string::npos) << v << "\n" << heard << log();

    // Copy channel 6 to 5 (the second unit's channels 2 and 1), then undo it.
    SendAll(client_, "put Copy/Swap@Copy@FXU#6,5\n");
    got = ctl_.receivedUntil("80 00 03 20 10", kEventWaitMs);
    EXPECT_NE(got.find("proc 04 08 06 01 80 00 03 02 01"), std::string::npos) << got;
    SendAll(client_, "put Copy/Swap@Undo@FXU#6,5\n");
    got = ctl_.receivedUntil("80 00 05 20", kEventWaitMs);
    EXPECT_NE(got.find("proc 04 08 05 01 80 00 05 02"), std::string::npos) << got;
}

}  // namespace
