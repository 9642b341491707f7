// The panel's Operation and Maintenance pages with the real programs: the button tally set by
// Execute reaches procsim's panel as the tally type and button tally writes and the echo shows
// on the Operation page; the LCD brightness knob, the effects unit's default key-frame duration
// and the operation display settings travel to procsim and answer back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/globals.h"
#include "e2e/fxu_road.h"
#include "e2e/road_fixture.h"
#include "util/runner.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/maintenance.h"
#include "pages/pnlsetup/operation.h"
#include "support/buttons.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

const std::string kOpe = "Engineering Setup@Panel@Operation";

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups :
         {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_PnlOperation, PageRows_PnlMaintenance})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4PnlOperationRoad : public FxuRoadTest {
protected:
    void SetUp() override
    {
        qlx_strncpy(Tly_ButtonTally, "", sizeof Tly_ButtonTally);
        qlx_strncpy(system_tallytype, "R1", sizeof system_tallytype);
        Mainte_LCDBright = 0;
        // With the effects units, whose default key-frame duration the Effect Mode page sets.
        openFxuRoad(rows(), {}, 2);
    }
    void jump(const char* number, PageId id)
    {
        SendDummyTally((std::string("Page#") + number).c_str());
        ASSERT_TRUE(pump([id] { return GL_NowPage == id; })) << std::hex << GL_NowPage;
        pumpFor(200);
    }
    static void local(const std::string& path, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value, 0, 0);
    }
    void tapButton(int id)
    {
        ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    static std::string cell(int row)
    {
        const char* t = LS_GetData(1, 1, row);
        return t ? t : "";
    }
    bool received(const std::string& item) { return control_.receivedUntil(item).find(item + "\n") != std::string::npos; }
};

TEST_F(Kw4PnlOperationRoad, ButtonTallyExecuteReachesThePanelAndTheOperationPageShowsIt)
{
    jump("7326.09", OPERATION_BUTTONTALLY_PAGE);
    control_.received();
    local("LOCAL@" + kOpe + "@Button Tally@Tally Type", "R2");
    local("LOCAL@" + kOpe + "@Button Tally@Tally Type@Execute");
    // Aid 10: the system's tally type 0x000F (R2 is 2), then the button tally 0x1027 (System 1).
    const std::string type = "panel 00 04 00 05 00 0A 80 0F 02\n", tally = "panel 00 04 00 05 00 0A 90 27 01\n";
    const std::string got = control_.receivedUntil(tally);
    ASSERT_NE(got.find(tally), std::string::npos) << got;
    EXPECT_LT(got.find(type), got.find(tally)) << got;
    ASSERT_TRUE(pump([] { return std::string(Tly_ButtonTally) == "System"; })) << sentText();
    jump("7326.00", OPERATION_PAGE);
    ASSERT_TRUE(pump([] { return cell(0) == "System R2"; })) << cell(0) << "\n" << sentText();
}

TEST_F(Kw4PnlOperationRoad, LcdBrightnessKnobReachesThePanelAndTheEchoComesBack)
{
    jump("7327.00", PNLMAINTE_PAGE);
    tapButton(35);
    ASSERT_EQ(BT_GetKnobAssign(), 35);
    control_.received();
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    ASSERT_TRUE(pump([] { return sent("put Engineering Setup@Panel@Maintenance@LCD Brightness#3"); })) << sentText();
    EXPECT_TRUE(received("panel 00 04 00 05 00 0A 90 18 02"));
    ASSERT_TRUE(pump([] { return Mainte_LCDBright == 3; })) << sentText();
    // The brightness button puts the echoed value on the knob.
    tapButton(36);
    tapButton(35);
    EXPECT_EQ(Knob[0].value, 3);
}

TEST_F(Kw4PnlOperationRoad, DefaultDurationReachesTheEffectsUnit)
{
    // The durations count frames at the system format's rate.
    ASSERT_NO_FATAL_FAILURE(readSystemFormat());
    jump("7326.02", OPERATION_EFFECTMODE_PAGE);
    control_.received();
    EffectMode_DurationEntered("50:00");  // 1500 frames
    ASSERT_TRUE(pump([] { return sent("put " + kOpe + "@Effect Mode@Default KF Duration@FXU#1500"); })) << sentText();
    // The effects units take it as timecode in BCD: 00 50 00 00 (50 seconds, 0 frames).
    EXPECT_TRUE(received("proc 03 08 08 01 82 00 53 00 50 00 00"));
}

TEST_F(Kw4PnlOperationRoad, DisplaySettingsAnswerFromTheProcessor)
{
    jump("7326.00", OPERATION_PAGE);
    tapButton(20);  // Timecode
    ASSERT_TRUE(pump([] { return cell(1) == "Timecode"; })) << sentText();
    tapButton(35);  // Z-Bus Type+Num
    ASSERT_TRUE(pump([] { return cell(2) == "Z-Bus Type+Num"; })) << sentText();
    ASSERT_TRUE(pump([] { return BT_GetVisible(38) == BTE_ENABLED; }));
    tapButton(38);  // 4 Characters
    ASSERT_TRUE(pump([] { return cell(3) == "4 Character"; })) << sentText();
}

}  // namespace
