// The switcher's output lists with the daemon and procsim as real processes, subscribed before the
// daemon's initial read of switcher 1 begins: the read's port answers bring the ports to the
// Assign subscriber, and the source names they send again are followed by the names the banks'
// output assignments give, so that the last name a subscriber holds for a bank output is the
// bank's.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"

using namespace road;

namespace {

const std::string kOut = "Engineering Setup@Switcher@Output@";
const char kReadOver[] = "qlx_init_read: Switcher[1] Initial Read Finished";

class TessindSwrOutputRead : public ::testing::Test {
protected:
    void TearDown() override
    {
        tessind_.stop();
        sim_.stop();
    }
    std::string log() const { return ReadRotatedLog(root_.at("/var/log2/Tessind.log")); }

    TestRoot root_;
    Process sim_, tessind_;
    SimControl ctl_;
};

// What follows the last `line` in `text` up to its end, "" for none.
std::string lastValue(const std::string& text, const std::string& line)
{
    const size_t at = text.rfind(line);
    if (at == std::string::npos)
        return "";
    const size_t from = at + line.size(), end = text.find("\r\n", from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

TEST_F(TessindSwrOutputRead, ASubscriptionMadeBeforeTheInitialReadTakesThePortsAndTheBanksNames)
{
    root_.layOutBoard();
    // Output 3 on P/P Out 1 (signal 108), output 5 on AUX13; the P/P bank's Out 1 carries PGM1.
    ASSERT_NO_FATAL_FAILURE(startRoad(root_, sim_, ctl_, tessind_, "InitialRead=1\nTallyInit=0\nAuxInit=0\n",
                                      {"seed proc 01 03 04 20 B3 02 6C", "seed proc 01 03 05 20 B4 04 09 0C",
                                       "seed proc 01 03 06 20 92 0B 00 00 00"}));
    ASSERT_EQ(ctl_.send(std::string(kPanelAddress) + "\n" + kPanelSysConfig, "ok\nok\n"), "ok\nok\n");
    Fd c = KeptTextClient();
    ASSERT_GE(c.get(), 0);
    SendAll(c, "add " + kOut + "Source\nadd " + kOut + "Assign\n");
    std::string got = ReadUntil(c, kOut + "Assign#48,");
    ASSERT_NE(got.find(kOut + "Assign#48,"), std::string::npos) << got;
    EXPECT_EQ(log().find(kReadOver), std::string::npos) << "the read ran before switcher 1 opened";
    ASSERT_EQ(ctl_.send(kSwitcherOpen), "ok\n");
    ASSERT_TRUE(Eventually([&] {
        got += ReadFor(c.get(), 100);
        return log().find(kReadOver) != std::string::npos;
    }, 30000)) << log();
    got += ReadFor(c.get(), 1000);  // what the read's last answers bring
    EXPECT_EQ(lastValue(got, kOut + "Assign#3,"), "108,1") << got;
    EXPECT_EQ(lastValue(got, kOut + "Assign#5,"), "12,9") << got;
    EXPECT_EQ(lastValue(got, kOut + "Source#108,"), "P/P PGM1,1") << got;
}

}  // namespace
