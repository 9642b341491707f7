// The daemon and procsim as real processes: procsim, as the panel, writes router snapshot and
// router control items, good ones and every refused form; the daemon logs each refusal, traces
// the good writes and stays up; a client's name write reaches the panel cut to its 17 bytes.
#include <gtest/gtest.h>

#include <string>

#include "e2e/road_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindRouter : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini",
                    "AnalogDataPolling=0\nInitialRead=0\nLogInitLevel=0\n");
        sim_ = road::Process(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        ASSERT_TRUE(ctl_.open());
        tessind_ = road::Process(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000", "ok\n"), "ok\n") << tessind_.output();
    }
    void panel(const std::string& hex) { ASSERT_EQ(ctl_.send("send panel " + hex), "ok\n") << hex; }
    bool logged(const std::string& line)
    {
        return Eventually([&] { return ReadFile(root_.at("/var/log2/Tessind.log")).find(line) != std::string::npos; });
    }

    TestRoot root_;
    road::Process sim_, tessind_;
    SimControl ctl_;
};

TEST_F(TessindRouter, GoodItemsAreStoredAndEveryRefusedFormIsLogged)
{
    // label "SCENE" of register 99, name "ABCD" of destination 1
    panel("00 04 00 0B 00 13 80 00 00 63 53 43 45 4E 45");
    panel("00 04 00 0A 00 16 80 03 00 01 41 42 43 44");
    EXPECT_TRUE(logged("panel_dec_rtrlabel: WR_DATA, base = ["));
    EXPECT_TRUE(logged("data = [53][43][45][4E][45][00][00][00]"));
    EXPECT_TRUE(logged("panel_dec_router_name: WR_DATA, base = ["));

    const struct { const char* msg; const char* line; } kRefused[] = {
        {"00 04 00 0B 00 13 80 00 00 64 58 58 58 58 58",
         "panel_dec_rtrlabel: illegal register number = [100] > MAX_RouterSS_REGNUM or 0."},
        {"00 04 00 0A 00 13 80 07 00 07 02 00 55 00",
         "panel_dec_rtrxpthold: illegal aux module number = [2] > MAX_AUXBOX or 0."},
        {"00 04 00 0A 00 13 80 07 00 07 00 80 55 00",
         "panel_dec_rtrxpthold: illegal dest button number = [128] > MAX_RouterSS_DESTNUM or 0."},
        {"00 04 00 18 00 16 80 03 00 01 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78",
         "panel_dec_router_name: illegal name length = [18]."},
        {"00 04 00 06 00 16 80 04 00 41", "panel_dec_router_name: illegal dest no = [65]."},
        {"00 04 00 08 00 16 80 05 00 06 01 4E",
         "panel_dec_router_tbl_name: illegal tbl no = [6] : src no = [1]. "},
        {"00 04 00 07 00 16 80 02 00 00 01", "panel_dec_byte_router_with_numarg1: illegal dest no = [0]."},
    };
    for (const auto& c : kRefused) {
        panel(c.msg);
        EXPECT_TRUE(logged(c.line)) << c.line;
    }
    // a command without a decoder and a message short of its own index
    panel("00 04 00 05 00 16 80 06 00");
    panel("00 04 00 05 00 13 80 07 00");
    EXPECT_EQ(ctl_.send("status", "\n").rfind("ok panel=1", 0), 0u);
    EXPECT_TRUE(tessind_.running()) << tessind_.output();
}

class TessindRouterNames : public road::DaemonRoadTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openDaemon()); }
};

TEST_F(TessindRouterNames, ADestinationNameOfTwentyCharactersIsCutTo17)
{
    Fd c(ConnectPort(10001));
    ASSERT_GE(c.get(), 0);
    const std::string path = "Router@Router Control@Dest Name@3";
    SendAll(c.get(), "add " + path + "\n");
    SendAll(c.get(), "put " + path + "#ABCDEFGHIJKLMNOPQRST\n");
    // 17 bytes of name after destination 3; procsim echoes the write as the panel's notice.
    const std::string write = "panel 00 04 00 17 00 16 80 03 00 03 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51\n";
    std::string got = ctl_.receivedUntil(write, kEventWaitMs);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    std::string lines;
    Eventually([&] {
        lines += ReadFor(c.get(), 200);
        return lines.find("#ABCDEFGHIJKLMNOPQ\r\n") != std::string::npos;
    });
    EXPECT_NE(lines.find(path + "#ABCDEFGHIJKLMNOPQ\r\n"), std::string::npos) << lines;
}

}  // namespace
