// Page 9998, Device Type Setting: the type buttons usable only after openings in a row, every
// type button setting its kind's reference and records and lighting itself alone, the
// effects-unit model codes, Device Refresh, and changes made elsewhere shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "gui/pages/diag/service_page_fixture.h"
#include "pages/diag/devicetype.h"

namespace {

// The button path past this prefix names the device kind: "LOCAL@Device Type Setting@PNL" leaves
// "PNL". The uses take sizeof kPrefix - 1, since sizeof also counts the terminating zero.
const char kPrefix[] = "LOCAL@Device Type Setting@";

class DeviceTypePageTest : public svcfix::ServicePageTest {
protected:
    void SetUp() override
    {
        ServicePageTest::SetUp();
        using diagfix::setDevice;
        setDevice(DEV_Pnl[0], "PNL1", "PNL001D001", 512);
        setDevice(DEV_Swr[0], "SWR1", "SWR001D001", 1);
        setDevice(DEV_Swr[1], "SWR2", "SWR002D001", 1);
        setDevice(DEV_Fxu[0], "FXU1", "FXU001D001", 1);
        setDevice(DEV_Fxu[1], "FXU2", "FXU002D001", 1);
        SYS_PnlMax = 1, SYS_SwrMax = 2, SYS_FxuMax = 2;
        DEV_MyFxu[0] = &DEV_Fxu[0];
        DEV_MyFxu[1] = &DEV_Fxu[1];
        SYS_MyFxuMax = 2;
        // These three are not in SavedDevices, so they are kept here, and before the next line
        // overwrites SYS_RefFxuType. TearDown gives them back itself.
        kept_.keep(GL_FxuModel, SYS_RefFxuType, SYS_TargetSwrType);
        // The references agree with the models of the records above (512, 1, 1), so a type of each
        // kind is current from the start.
        SYS_RefPnlType = 512, SYS_RefSwrType = 1, SYS_RefFxuType = 1;
        DeviceType_Reset();
        Net_TestReset();
    }
    void TearDown() override
    {
        ServicePageTest::TearDown();
        kept_.restore();
        DeviceType_Reset();
        Net_TestReset();
    }
    void enter(int times = 1) { show(DEVICETYPE_PAGE, times); }
    // The type buttons of the page: every button but Device Refresh.
    static std::vector<int> typeButtons()
    {
        std::vector<int> ids;
        // The table ends at the first id of 0 or at BT_MAX. The bound is tested first, so a full
        // table is not read past its end.
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (strncmp(Button[i].slot[0].path, kPrefix, sizeof kPrefix - 1) == 0 && Button[i].id != 1)
                ids.push_back(Button[i].id);
        return ids;
    }
    static std::vector<int> lit()
    {
        std::vector<int> ids;
        // This walks the whole button table and not just the types, so a lit Device Refresh would
        // show up in the result too. The ids come out in table order.
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (BT_GetOnOff(Button[i].id))
                ids.push_back(Button[i].id);
        return ids;
    }

    diagfix::SavedDevices saved_;
    pagefix::Kept kept_;
};

TEST_F(DeviceTypePageTest, TypeButtonsAreUsableOnlyAfterOpeningsInARow)
{
    // With a threshold of 1 the first case would contradict the third, and the second would ask
    // for 0 openings.
    ASSERT_GT(DEVICETYPE_OPENINGS, 1);
    struct Case {
        int openings;
        bool leaveFirst;
        bool usable;
    } cases[] = {
        {1, false, false},
        {DEVICETYPE_OPENINGS - 1, false, false},
        {DEVICETYPE_OPENINGS, false, true},
        {DEVICETYPE_OPENINGS + 2, false, true},
        {1, true, false},  // once usable, leaving starts the count again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.openings) + (c.leaveFirst ? " after leaving" : ""));
        // Both branches end on another page, so the openings counted for a case start from a
        // departure and not from the page the previous case left open.
        if (c.leaveFirst) {
            enter(DEVICETYPE_OPENINGS);
            CreatePage(0x00110000);
            h_.pass();
        } else {
            CreatePage(0x00110000);
            h_.pass();
        }
        enter(c.openings);
        const std::vector<int> types = typeButtons();
        // The count is asserted because an empty list would let the loop below pass without
        // checking a single button.
        ASSERT_EQ(types.size(), 23u);
        for (int id : types)
            EXPECT_EQ(BT_GetVisible(id), c.usable ? BTE_ENABLED : BTE_DISABLED) << id;
        EXPECT_EQ(BT_GetVisible(1), BTE_ENABLED) << "Device Refresh stays usable";
    }
    // The last case opened the page once, so the picture shows the type buttons disabled.
    screenshot("device_type_first.png");
}

TEST_F(DeviceTypePageTest, EveryTypeButtonSetsItsKindAndLightsItselfAlone)
{
    enter(DEVICETYPE_OPENINGS);
    const std::vector<int> types = typeButtons();
    ASSERT_EQ(types.size(), 23u);
    // Nothing is set back between presses: each button has to replace the type of its own kind
    // that an earlier press left.
    for (int id : types) {
        ButtonRecord* b = button(id);
        ASSERT_NE(b, nullptr);
        const std::string path = b->slot[0].path;
        const std::string kind = path.substr(sizeof kPrefix - 1);
        const int value = atoi(b->slot[0].value);
        SCOPED_TRACE(path + "#" + b->slot[0].value);
        // atoi gives 0 for text that is no number, so this also catches a button without a usable
        // type value.
        ASSERT_GT(value, 0);
        press(*b);
        if (kind == "PNL") {
            EXPECT_EQ(SYS_RefPnlType, value);
            EXPECT_EQ(DEV_Pnl[0].model_type, value);
        } else if (kind == "SWR") {
            EXPECT_EQ(SYS_RefSwrType, value);
            EXPECT_EQ(SYS_TargetSwrType, value);
            EXPECT_EQ(DEV_Swr[0].model_type, value);
            EXPECT_EQ(DEV_Swr[1].model_type, value);
        } else {
            ASSERT_EQ(kind, "FXU");
            EXPECT_EQ(SYS_RefFxuType, value);
            // Only the first unit is compared, because the second can get another type: with two
            // units, type 32 gives it 4, as the next test shows.
            EXPECT_EQ(DEV_Fxu[0].model_type, value);
        }
        // Lit: this button and the one of each other kind's current type, nothing else.
        const std::vector<int> on = lit();
        EXPECT_EQ(on.size(), 3u);
        EXPECT_NE(std::find(on.begin(), on.end(), id), on.end());
    }
    screenshot("device_type.png");
}

TEST_F(DeviceTypePageTest, EffectsUnitTypesGiveTheirModelCodes)
{
    struct Case {
        int type, units;
        int code0, code1, secondType;
    } cases[] = {
        {1, 2, 0, 0, 1}, {2, 2, 1, 1, 2}, {4, 2, 2, 2, 4}, {8, 2, 4, 4, 8},
        {32, 2, 5, 2, 4},   // the second unit of the pair
        {32, 1, 5, 5, 32},  // one unit of mine: no second half
        {16, 2, 7, 7, 16},  // no code for the type: the codes stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " with " + std::to_string(c.units));
        SYS_MyFxuMax = c.units;
        // 7 is none of the codes the other cases expect, so a code left alone can be told from one
        // written. Type 16 relies on this.
        GL_FxuModel[0] = GL_FxuModel[1] = 7;
        ASSERT_EQ(devicetypesetting_fxu_sel(c.type), 0);
        EXPECT_EQ(GL_FxuModel[0], c.code0);
        EXPECT_EQ(GL_FxuModel[1], c.code1);
        EXPECT_EQ(DEV_Fxu[0].model_type, c.type);
        EXPECT_EQ(DEV_Fxu[1].model_type, c.secondType);
    }
    // The last case left 16 here. The negative types must return -1 and leave all three references
    // as they were.
    const int was = SYS_RefFxuType;
    EXPECT_EQ(devicetypesetting_fxu_sel(-1), -1);
    EXPECT_EQ(devicetypesetting_pnl_sel(-4), -1);
    EXPECT_EQ(devicetypesetting_swr_sel(-1), -1);
    EXPECT_EQ(SYS_RefFxuType, was);
    EXPECT_EQ(SYS_RefPnlType, 512);
    EXPECT_EQ(SYS_RefSwrType, 1);
}

TEST_F(DeviceTypePageTest, RefreshAsksAgainAndShowsNoTypeUntilTheAnswersAndChangesShow)
{
    enter(DEVICETYPE_OPENINGS);
    EXPECT_EQ(lit(), (std::vector<int>{23, 33, 49}));
    press(*button(1));
    EXPECT_EQ(diagfix::queued("read Engineering Setup@System@Install@License@Model Code ID@").size(), 10u);
    EXPECT_EQ(diagfix::queued("read Engineering Setup@FXU@Model@FXU").size(), 2u);
    EXPECT_EQ(SYS_RefPnlType, 0);
    EXPECT_EQ(SYS_RefSwrType, 0);
    EXPECT_EQ(SYS_RefFxuType, 0);
    EXPECT_TRUE(lit().empty());
    // The model codes arrive (elsewhere): the next message shows them.
    SYS_RefPnlType = 4, SYS_RefSwrType = 256, SYS_RefFxuType = 32;
    h_.pass(2);
    // The references 4, 256 and 32 were set without any button press, so the lamps follow the
    // values and not the last button touched.
    EXPECT_EQ(lit(), (std::vector<int>{19, 37, 57}));
}

}  // namespace
