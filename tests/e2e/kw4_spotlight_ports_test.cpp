// The Spot Lighting pages with real programs: procsim plays effects unit 1 (model 2, the
// reference on its channel 1) holding a texture existence value and two pattern names; the
// daemon routes, kw4 shows Texture Ptn Select, which lists the two names in its user list;
// Set on a named user row reaches the unit; a Light 1 knob turn reaches the unit and its echo
// comes back to the knob.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/window_internal.h"
#include "e2e/fxu_road.h"
#include "e2e/road_fixture.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "pages/fxu/fxu_lighttrail.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace road;

namespace {

int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

class Kw4SpotRoad : public RoadTest {
protected:
    void SetUp() override
    {
        saved_ = FxuInstallation::now();
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_TopMenu; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        for (const PageRecord& r : fxuRows())
            rows.push_back(r);
        // Unit 1 holds user patterns 101 and 102 (rows 0 and 1), named "Marble" and "Brick",
        // and a Total Ambient of 0 for light 1.
        // Both units of model 2.
        std::vector<std::string> seed = fxuUnitSeeds(2);
        for (const char* line : {"seed proc 03 08 0C 01 F0 00 23 03 00 00 00 00 00 00 00",
                                 "seed proc 03 08 0D 01 F0 00 24 01 4D 61 72 62 6C 65 00 00",
                                 "seed proc 03 08 0D 01 F0 00 24 02 42 72 69 63 6B 00 00 00",
                                 "seed proc 03 08 06 01 50 01 00 00 00"})
            seed.push_back(line);
        ASSERT_NO_FATAL_FAILURE(openRoad(rows, seed));
        ASSERT_EQ(control_.send(kFxuRoadUnits, kFxuRoadUnitsAnswer), kFxuRoadUnitsAnswer);
        control_.receivedUntil("\n\n", 300);
        ASSERT_TRUE(readInstallation([] { return SYS_FXUReference == 0x01 && GL_FxuModel[0] == 2 && SYS_MyFxuMax > 0; }))
            << "reference " << SYS_FXUReference << " model " << GL_FxuModel[0] << " units of mine " << SYS_MyFxuMax;
        sentText().clear();
        TextureFileType = 0;
        memset(GL_LightActive, 0, sizeof GL_LightActive);
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        saved_.restore();
        TextureFileType = 0;
        memset(GL_LightActive, 0, sizeof GL_LightActive);
    }
    void touch(int x, int y)
    {
        h_.pass(20, 10);  // clear of the chattering time
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
    }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    static std::string cell(int row, int column)
    {
        const char* c = List[1].cell[row][column];
        return c ? c : "";
    }
    FxuInstallation saved_;
};

TEST_F(Kw4SpotRoad, TexturePtnSelectListsTheUnitsNamesAndSetReachesTheUnit)
{
    GL_CreatePage = win_field_page_id("4156.01");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41560001; }));
    touch(cx(49), cy(49));  // User
    ASSERT_TRUE(pump([] { return TextureFileType == 1 && cell(0, 1) == "Marble" && cell(1, 1) == "Brick"; }))
        << sentText() << "\nprocsim:\n" << sim_.output();
    EXPECT_TRUE(sent("read FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1@1"));
    EXPECT_TRUE(sent("read FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1@2"));
    EXPECT_FALSE(sent("read FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1@3"));
    EXPECT_EQ(List[1].status[0][0], LST_NORMAL);
    EXPECT_EQ(List[1].status[2][0], LST_GREY);

    control_.receivedUntil("\n\n", 300);
    SendMessage(LMSG_LISTSEL, 2, 1, 0, 0);
    touch(cx(54), cy(54));  // Set
    ASSERT_TRUE(pump([] { return sent("put FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Set#102"); }))
        << sentText();
    const std::string got = control_.receivedUntil("proc 03 08 06 01 D0 01 02", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 06 01 D0 01 02"), std::string::npos) << got;
    EXPECT_TRUE(tessind_.running());
}

TEST_F(Kw4SpotRoad, ALightKnobTurnReachesTheUnitAndShowsTheEcho)
{
    const std::string ambient = "FXU@Light/Trail@Spot Lighting@Light 1@Light 1@Total Ambient";
    GL_CreatePage = win_field_page_id("4156.03");
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x41560003; }));
    touch(cx(17), cy(17));
    ASSERT_TRUE(pump([] { return BT_GetKnobAssign() == 17 && knob(1); }));
    EXPECT_STREQ(knob(1)->path, ambient.c_str());
    ASSERT_TRUE(pump([] { return knob(1)->valid; })) << "procsim:\n" << sim_.output();
    control_.receivedUntil("\n\n", 300);
    NB_SetSelect(1);
    NB_SendTrimValue(10);
    ASSERT_TRUE(pump([&] { return sentText().find("put " + ambient + "#10.00") != std::string::npos; })) << sentText();
    const std::string got = control_.receivedUntil("proc 03 08 06 01 D0 01 00", kEventWaitMs);
    EXPECT_NE(got.find("proc 03 08 06 01 D0 01 00"), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return !knob(1)->editing && knob(1)->value > 9.5 && knob(1)->value < 10.5; }))
        << knob(1)->value;
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
