// The non-linear picker with real programs: procsim plays effects units 1 and 2 (the reference
// on unit 1 channel 1), the daemon routes, kw4 shows the FXU pages. From the FXU menu's left tab
// 4 a touch of "Ripple" writes the type to the unit; only the unit's echo opens the Ripple page;
// its Amp knob writes the selected channels and shows the reference channel's echo. Every path
// the type pages and Corner Pinning send or subscribe, in SD and HD, is one the daemon serves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/window_internal.h"
#include "e2e/fxu_road.h"
#include "pages/fxu/fxu_nonlinear.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace road;

namespace {

class Kw4NonLinearRoad : public FxuRoadTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows = fxuRows();
        for (const PageRecord* r = PageRows_FxuNonLinear; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        // Unit 1 holds an Amp R of 0 on its channel; model 1.
        openFxuRoad(rows, {"seed proc 03 08 06 01 50 00 E0 00 00"}, 1);
    }
    // Every button of the page touched once, greyed ones too (their knob columns name paths as
    // well), page jumps left out; the page is entered again when a touch left it. The first button
    // (the type, or the pinning switch) goes first and is in force before the others: the values
    // of their modes depend on it.
    void touchAll(PageId id)
    {
        auto press = [this](ButtonRecord& b) {
            for (ButtonSlot& slot : b.slot)
                slot.cond = 0;
            b.enable = BTE_ENABLED;
            const int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
            h_.pass(14, 10);
            Kw4Harness::mouseDown(x, y);
            Kw4Harness::mouseUp(x, y);
            h_.pass();
        };
        ASSERT_EQ(Button[0].id, 17);
        if (!BT_GetOnOff(17))
            press(Button[0]);
        ASSERT_TRUE(pump([] { return BT_GetOnOff(17) == 1; })) << std::hex << id;
        std::vector<int> ids;
        for (int i = 1; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].type != BTT_JUMP)
                ids.push_back(i);
        for (int i : ids) {
            if (GL_NowPage != id) {
                ASSERT_EQ(CreatePage(id), 0);
                h_.pass();
            }
            press(Button[i]);
        }
    }
};

const std::string kType = "FXU@Non Linear@Type";
const std::string kRipple = "FXU@Non Linear/Corner Pin@Non Linear@Ripple";

TEST_F(Kw4NonLinearRoad, RippleFromTheLeftTabOpensOnTheEchoAndItsAmpKnobReachesTheUnit)
{
    GL_CreatePage = win_field_page_id("4100");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41000000; }));
    touch(40, 105 + 65 * 3);  // left tab 4
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41410000 && sent("add " + kType); }));
    pumpFor(300);  // the type's first answer (none yet on the unit) lights nothing
    control_.receivedUntil("\n\n", 300);

    touch(138 + 90 * 4 + 35, 103 + 36);  // the Ripple tile
    ASSERT_TRUE(pump([] { return sent("put " + kType + "#Ripple"); }));
    // The unit gets the type's status byte (3) and push button (1), both written.
    const std::string got = control_.receivedUntil("proc 03 08 05 01 B2 00 A0 01\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 05 01 B4 00 A0 03\n"), std::string::npos) << got;
    EXPECT_NE(got.find("proc 03 08 05 01 B2 00 A0 01\n"), std::string::npos) << got;
    // The echo confirms it and the Ripple page opens.
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41410005; })) << "procsim:\n" << sim_.output();
    ASSERT_TRUE(pump([] { return BT_GetOnOff(17) == 1; }));

    // Radial mode, then its Amp R knob.
    touch(cx(18), cy(18));
    ASSERT_TRUE(pump([] { return sent("put " + kRipple + "@Mode#Radial"); }));
    ASSERT_TRUE(pump([] { return BT_GetKnobAssign() == 18 && knob(1); })) << "procsim:\n" << sim_.output();
    const std::string amp = kRipple + "@Mode@Radial@Amp R";
    EXPECT_STREQ(knob(1)->path, amp.c_str());
    ASSERT_TRUE(pump([] { return knob(1)->valid; })) << "procsim:\n" << sim_.output();
    control_.receivedUntil("\n\n", 300);
    NB_SetSelect(1);
    NB_SendTrimValue(2);
    ASSERT_TRUE(pump([&] { return sentText().find("put " + amp + "#2.00") != std::string::npos; })) << sentText();
    // A 16-bit write on the reference channel and on the other unit's selected channel.
    const std::string words = control_.receivedUntil("proc 04 08 06 02 D0 00 E0 ", kEventWaitMs);
    EXPECT_NE(words.find("proc 03 08 06 01 D0 00 E0 "), std::string::npos) << words;
    EXPECT_NE(words.find("proc 04 08 06 02 D0 00 E0 "), std::string::npos) << words;
    ASSERT_TRUE(pump([] { return !knob(1)->editing && knob(1)->value > 1.9 && knob(1)->value < 2.1; }))
        << knob(1)->value;
    EXPECT_TRUE(tessind_.running());
}

TEST_F(Kw4NonLinearRoad, EveryTypePageAndCornerPinningSendOnlyPathsTheDaemonServes)
{
    std::vector<PageId> ids;
    for (const PageRecord* r = PageRows_FxuNonLinear; r->id != PAGE_END; ++r)
        if (r->id != 0x41410000)  // the picker has no buttons
            ids.push_back(r->id);
    ASSERT_EQ(ids.size(), 26u);
    for (int hd : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(setVideoFormat("FXU1", hd ? "29.97/59.94,720p" : "29.97/59.94,480i", hd ? 3 : 1));
        ASSERT_EQ(SYS_SignalFormat, hd);
        for (PageId id : ids) {
            ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
            h_.pass(3);
            ASSERT_NO_FATAL_FAILURE(touchAll(id)) << std::hex << id;
        }
    }
    ASSERT_EQ(CreatePage(0x41000000), 0);
    // A path no row serves, sent last, shows that the log is read after the pages' lines.
    const std::string marker = "read FXU@Non Linear@No Such Item";
    // The reset button subscribes its path like every button; the row only acts, and refuses
    // the read (logged, nothing lost).
    const std::string kResetRead = "add FXU@Non Linear/Corner Pin@Corner Pinning@Reset Corner]";
    Net_SendCommand(marker.c_str());
    ASSERT_TRUE(pump([&] { return sent(marker); }, kEventWaitMs));
    std::string log;
    ASSERT_TRUE(Eventually([&] {
        log = ReadFile(h_.root().at("/var/log2/Tessind.log"));
        return log.find(marker) != std::string::npos;
    }, 60000));
    EXPECT_EQ(refusedLines(log,
                           [&](const std::string& l) {
                               return l.find("Non Linear") != std::string::npos && l.find(marker) == std::string::npos &&
                                      l.find(kResetRead) == std::string::npos;
                           }),
              "");
    // Every subscription the pages made is removed again.
    EXPECT_EQ(unbalancedSubscriptions([](const std::string& p) { return p.find("Non Linear") != std::string::npos; }), "");
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
