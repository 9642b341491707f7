// The FXU pages with real programs: procsim plays effects units 1 and 2 (unit 1 of model 2,
// the reference on its channel 1), the daemon routes, kw4 shows the Border/Crop page. The FXU
// field of the top menu and the page-jump number "4111" open it; a Border touch writes both
// units, the echo lights the button; the H knob writes its words and shows the echo, which a
// second text client subscribed to the path hears too; Crop All -5 reaches the units as four
// crop words with the crop signs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/window_internal.h"
#include "e2e/fxu_road.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace road;

namespace {

class Kw4FxuRoad : public FxuRoadTest {
protected:
    void SetUp() override
    {
        // The real top menu first (its row wins over the fixture's), then the FXU pages.
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_TopMenu; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        for (const PageRecord& r : fxuRows())
            rows.push_back(r);
        // Both units hold a border width of 0 (left and right) on their channel; model 2.
        openFxuRoad(rows, {"seed proc 03 08 06 01 50 00 01 00 00", "seed proc 03 08 06 01 50 00 02 00 00",
                           "seed proc 04 08 06 02 50 00 01 00 00", "seed proc 04 08 06 02 50 00 02 00 00"},
                    2);
    }
};

const std::string kBorder = "FXU@Edge@Border/Crop@Border";

TEST_F(Kw4FxuRoad, TopMenuAndPageJumpOpenBorderCropAndABorderTouchWritesBothUnits)
{
    // The top menu's FXU field (row 4, column 1).
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass(3);
    touch(217, 311);
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41110200; })) << std::hex << (Page ? Page->id : 0);
    // The daemon's answer to the menu choice comes back first; then the page-jump numbers:
    // the Status page, and Border/Crop again in the same variant.
    pumpFor(500);
    GL_CreatePage = win_field_page_id("4100");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41000000; }));
    sentText().clear();
    GL_CreatePage = win_field_page_id("4111");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41110200 && sent("add " + kBorder); }));

    ASSERT_GE(observer(kBorder), 0);
    touch(cx(17), cy(17));
    ASSERT_TRUE(pump([] { return sent("put " + kBorder + "#true"); }));
    const std::string got = control_.receivedUntil("proc 04 08 05 02 B2 00 12 01\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 05 01 B2 00 12 01\n"), std::string::npos) << got;
    EXPECT_NE(got.find("proc 04 08 05 02 B2 00 12 01\n"), std::string::npos) << got;
    EXPECT_EQ(lastLineUntil(kBorder + "#true"), kBorder + "#true");
    ASSERT_TRUE(pump([] { return BT_GetOnOff(17) == 1; })) << "procsim:\n" << sim_.output();
    EXPECT_TRUE(tessind_.running());
}

TEST_F(Kw4FxuRoad, BorderKnobWritesItsWordsAndTheEchoReachesKnobAndSecondClient)
{
    const std::string h = kBorder + "@H";
    ASSERT_GE(observer(h), 0);
    GL_CreatePage = win_field_page_id("4111");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41110200 && sent("add " + kBorder); }));
    touch(cx(17), cy(17));
    ASSERT_TRUE(pump([] { return BT_GetKnobAssign() == 17 && knob(1); }));
    EXPECT_STREQ(knob(1)->path, h.c_str());
    ASSERT_TRUE(pump([] { return knob(1)->valid; })) << "procsim:\n" << sim_.output();
    control_.receivedUntil("\n\n", 300);
    NB_SetSelect(1);
    NB_SendTrimValue(2);
    ASSERT_TRUE(pump([&] { return sentText().find("put " + h + "#2.00") != std::string::npos; })) << sentText();
    // Left (0x01) and right (0x02) of both units, the scaling's word of 2.
    const std::string words = control_.receivedUntil("proc 04 08 06 02 D0 00 02 07 FF\n", kEventWaitMs);
    for (const char* m : {"proc 03 08 06 01 D0 00 01 07 FF", "proc 04 08 06 02 D0 00 01 07 FF",
                          "proc 03 08 06 01 D0 00 02 07 FF", "proc 04 08 06 02 D0 00 02 07 FF"})
        EXPECT_NE(words.find(m), std::string::npos) << m << "\n" << words;
    // The echo: the knob shows the unit's value, and the second client hears the same value.
    ASSERT_TRUE(pump([] { return !knob(1)->editing && knob(1)->value > 1.98 && knob(1)->value < 2.01; }))
        << knob(1)->value;
    char echo[32];
    snprintf(echo, sizeof echo, "#%.2f", knob(1)->value);
    const std::vector<std::string> heard = linesUntil(h + echo);
    std::string last;
    for (const std::string& l : heard)
        if (l.rfind(h + "#", 0) == 0)
            last = l.substr(h.size() + 1);
    ASSERT_FALSE(last.empty());
    EXPECT_NEAR(atof(last.c_str()), knob(1)->value, 0.005) << last;
    EXPECT_TRUE(tessind_.running());
}

TEST_F(Kw4FxuRoad, CropAllMinusFiveReachesTheUnitsAsFourSignedWords)
{
    GL_CreatePage = win_field_page_id("4111");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41110200; }));
    control_.receivedUntil("\n\n", 300);
    Net_SendCommand("put FXU@Edge@Border/Crop@Crop@All#-5");
    ASSERT_TRUE(pump([] { return sent("put FXU@Edge@Border/Crop@Crop@All#-5"); }));
    // -5 to left and bottom, 5 to right and top (the scalings' words of -5 and 5).
    const std::string got = control_.receivedUntil("proc 04 08 06 02 D0 00 1D EC 01\n", kEventWaitMs);
    for (const char* m : {"proc 03 08 06 01 D0 00 1A EC 01", "proc 03 08 06 01 D0 00 1B 13 FF",
                          "proc 03 08 06 01 D0 00 1C 13 FF", "proc 03 08 06 01 D0 00 1D EC 01",
                          "proc 04 08 06 02 D0 00 1A EC 01", "proc 04 08 06 02 D0 00 1D EC 01"})
        EXPECT_NE(got.find(m), std::string::npos) << m << "\n" << got;
    // Values the items cannot take reach no unit.
    Net_SendCommand("put FXU@Edge@Border/Crop@Crop@All#abc");
    Net_SendCommand("put FXU@Edge@Border/Crop@Crop@All#diff");
    ASSERT_TRUE(pump([] { return sent("put FXU@Edge@Border/Crop@Crop@All#diff"); }));
    pumpFor(300);
    const std::string none = receivedFor(500);
    EXPECT_EQ(none.find("D0 00 1A"), std::string::npos) << none;
    EXPECT_TRUE(tessind_.running());
}

// Idle on Border/Crop with Border on and the analog poll re-reading the four Border knobs' items
// all the while: the poll's answers carry the values kw4 holds, so no line reaches kw4 twice;
// at the levels the settings give, neither kw4.log nor Tessind.log grows with the poll.
TEST_F(Kw4FxuRoad, IdleBorderPageWithThePollOnRepeatsNoLineAndKeepsTheLogsSmall)
{
    const std::string kw4Log = h_.root().at("/var/log2/kw4.log");
    const std::string daemonLog = h_.root().at("/var/log2/Tessind.log");
    Log_Init("/var/log2/kw4.log", 1000000);
    Log_SetLevel(LOG_LEVEL_TRACE);  // every line kw4 receives goes to kw4.log
    GL_CreatePage = win_field_page_id("4111");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41110200 && sent("add " + kBorder); }));
    touch(cx(17), cy(17));
    ASSERT_TRUE(pump([] { return BT_GetOnOff(17) == 1 && BT_GetKnobAssign() == 17 && knob(1) && knob(1)->valid; }))
        << "procsim:\n" << sim_.output();
    pumpFor(1000);  // the knobs' first values and the echo of the touch
    control_.receivedUntil("\n\n", 300);
    const size_t kw4Before = ReadFile(kw4Log).size();
    const size_t daemonBefore = ReadFile(daemonLog).size();
    pumpFor(4000);
    // The poll ran: the units were asked again and again.
    const std::string asked = receivedFor(300);
    EXPECT_GE(std::count(asked.begin(), asked.end(), '\n'), 20) << asked;
    std::map<std::string, int> seen;
    std::istringstream in(ReadFile(kw4Log).substr(kw4Before));
    std::string repeated;
    for (std::string l; std::getline(in, l);)
        if (l.find('#') != std::string::npos && ++seen[l] == 2)
            repeated += l + "\n";
    EXPECT_EQ(repeated, "");
    // At the level a setting gives, kw4 writes no received line; the daemon adds no item lines.
    Log_SetLevel(0);
    const size_t kw4Quiet = ReadFile(kw4Log).size();
    pumpFor(2000);
    EXPECT_EQ(ReadFile(kw4Log).size(), kw4Quiet) << ReadFile(kw4Log).substr(kw4Quiet);
    const std::string added = ReadFile(daemonLog).substr(daemonBefore);
    EXPECT_LT(added.size(), 2048u) << added.substr(0, 4096);
    Log_Init(nullptr, 1000000);
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
