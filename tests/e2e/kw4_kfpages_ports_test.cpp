// The Key Frame FXU User PGM and Region Select pages with real programs: procsim plays the
// panel holding key-frame region FXU2 with user program 150 (selected) and a ten-key button
// assigned USER1 and FXU2, and effects units 1 and 2. The page-jump number "6114" opens FXU
// User PGM, a touch on P In P reaches the units as mode 5 behind register 150's BCD code and
// the echo lights the button; "6117" opens Region Select, which shows the panel's assignment.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "support/procs.h"
#include "draw/window_internal.h"
#include "e2e/fxu_road.h"
#include "pages/setupkit/tenkey_layout.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/kf.h"

using namespace road;

namespace {

// Region FXU2 (key-frame code 0x11) holds register 150 "USERPGM1".
std::string fxu2Effect()
{
    std::string s = "timeline store 11 11 00 96";
    for (char c : std::string("USERPGM1")) {
        char b[4];
        snprintf(b, sizeof b, " %02X", (unsigned char)c);
        s += b;
    }
    return s + " 00 00 05 00 00 00 02 01 00 01 00 00 00 01 00 01 00 10 00 01 00 11 00 00 00 00 00 00 00 3C 00 00";
}

class Kw4KeyFramePagesRoad : public FxuRoadTest {
protected:
    void SetUp() override
    {
        KF_Init();
        memset(BtnNo, 0, sizeof BtnNo);  // the Region Select page keeps the buttons it was told
        std::vector<PageRecord> rows = {PageRows_KeyFrameFxuUserPgm[0], PageRows_KeyFrameTlAssign[0],
                                        PageRows_KeyFrameRegionSelect[0]};
        // The selection: reference FXU2, FXU2 selected; button 1 holds USER1 and FXU2.
        openFxuRoad(rows,
                    {fxu2Effect(), "timeline store 02 11 00 00 02 00 00 00",
                     "seed panel 00 04 00 09 00 0A 90 30 01 04 FF 21 FF"},
                    2);
    }
    void TearDown() override
    {
        FxuRoadTest::TearDown();
        KF_Init();
        GL_WBT_Mode = 0;
    }
};

TEST_F(Kw4KeyFramePagesRoad, PInPReachesTheUnitsAndRegionSelectShowsTheAssignment)
{
    InitialCommand1();
    ASSERT_TRUE(pump([] { return Region[13].effect_no == 150 && KF_IsRegionSelected(13); }, kEventWaitMs))
        << "procsim:\n" << sim_.output();
    pumpFor(300);

    GL_CreatePage = win_field_page_id("6114");
    ASSERT_TRUE(pump([] {
        return Page && Page->id == 0x61140000 && sent("add Key Frame@FXU User PGM@Transition Mode@150");
    }));
    control_.receivedUntil("\n\n", 300);
    touch(448, 304);  // P In P
    ASSERT_TRUE(pump([] { return sent("put Key Frame@FXU User PGM@Transition Mode@150#5"); }));
    const std::string got = control_.receivedUntil("F0 00 0C 19 50 05\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 07 01 F0 00 0C 19 50 05\n"), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return BT_GetOnOff(20) == 1; })) << "procsim:\n" << sim_.output();

    GL_CreatePage = win_field_page_id("6117");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x61170000 && BtnNo[0].count == 2; }))
        << "procsim:\n" << sim_.output();
    EXPECT_EQ(BtnNo[0].compact[0], 4);
    EXPECT_EQ(BtnNo[0].compact[1], 33);
    EXPECT_STREQ(BtnNo[0].name[2], "FXU2");

    // Timeline Assign's lines of leaving, the Region Select commands and every page's reads are
    // rows of the daemon: none is refused. A path no row serves, sent last, marks the log's end.
    GL_CreatePage = win_field_page_id("6115");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x61150000; }));
    GL_CreatePage = win_field_page_id("6117");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x61170000; }));
    ASSERT_TRUE(pump([] { return sent("put Info@Operation Setup Data@Timeline Region Priority#64,255"); }));
    Net_SendCommand("put Key Frame@Region Select@Region Enable@USER1#true");
    Net_SendCommand("put Key Frame@Region Select@Ref Region Set#FXU2");
    const std::string marker = "read Key Frame@No Such Item";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sent(marker); }, kEventWaitMs));
    std::string log;
    ASSERT_TRUE(Eventually([&] {
        log = ReadRotatedLog(h_.root().at("/var/log2/Tessind.log"));
        return log.find(marker) != std::string::npos;
    }, 60000));
    const auto ours = [&](const std::string& l) {
        return l.find(marker) == std::string::npos &&
               (l.find("Key Frame") != std::string::npos || l.find("10 Key Region Assign") != std::string::npos ||
                l.find("Timeline Region") != std::string::npos) &&
               // The start-up set's own subscriptions, which no row serves yet.
               l.find("10 Key Region Assign@Set Multi@") == std::string::npos;
    };
    EXPECT_EQ(refusedLines(log, ours), "");
    CreatePage(0x61140000);
    pumpFor(100);
    GL_CreatePage = win_field_page_id("6117");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x61170000; }));
    const auto pgm = [](const std::string& p) { return p.find("FXU User PGM") != std::string::npos; };
    EXPECT_TRUE(pump([&] { return unbalancedSubscriptions(pgm).empty(); })) << unbalancedSubscriptions(pgm);
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
