// The non-linear picker with real programs: procsim plays effects units 1 and 2 (the reference
// on unit 1 channel 1), the daemon routes, kw4 shows the FXU pages. From the FXU menu's left tab
// 4 a touch of "Ripple" writes the type to the unit; only the unit's echo opens the Ripple page;
// its Amp knob writes the selected channels and shows the reference channel's echo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device.h"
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
    const std::string got = control_.receivedUntil("proc 03 08 05 01 B2 00 A0 01\n", 5000);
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
    const std::string words = control_.receivedUntil("proc 04 08 06 02 D0 00 E0 ", 5000);
    EXPECT_NE(words.find("proc 03 08 06 01 D0 00 E0 "), std::string::npos) << words;
    EXPECT_NE(words.find("proc 04 08 06 02 D0 00 E0 "), std::string::npos) << words;
    ASSERT_TRUE(pump([] { return !knob(1)->editing && knob(1)->value > 1.9 && knob(1)->value < 2.1; }))
        << knob(1)->value;
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
