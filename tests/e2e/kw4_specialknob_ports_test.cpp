// Knob sets by button state with real programs: a Border button on M/E-1 Key1's edge watches
// the key's Separate Edge, 8H Mode and Fine Key items through the daemon; the values procsim
// holds choose its knobs, and a change written by another client rebuilds the column.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "e2e/road_fixture.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace road;

namespace {

#define NORMAL bt_sel_normal, bt_drw_normal, bt_tly_normal

// The Border button of the key edge page, knob index 1.
ButtonDef bt_edge[] = {
    {18, "Border", "Edge", BTT_SELECT, 208, 272, 292, 337, NORMAL,
     {"~@Edge#Border", "~2@Type@Chroma Adjust@Shadow#true", "~2@Type@Key Type#", "~@Separate Edge#",
      "~@8H Mode#", "~@Fine Key#", nullptr, nullptr},
     1, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {nullptr}, 0, 0},
};

constexpr PageId kPage = 0x32760000;  // a test page, not one of the page table's
const std::string kEightH = "M/E-1@Key1@Edge@8H Mode";

class Kw4SpecialKnobRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // Key1 of M/E-1: key type 0, Separate Edge on, 8H Mode off, Fine Key off.
        openRoad({{kPage, {"M/E-1", "Key1", "Edge"}, {{OBJ_BT, bt_edge, 0}, {OBJ_NB, nullptr, 0}, {OBJ_PC, &wfix::recorder(), 0}, {0, nullptr, 0}}, 0}},
                 {"seed proc 01 03 04 01 62 05 00", "seed proc 01 03 04 01 62 14 01",
                  "seed proc 01 03 04 01 62 30 00", "seed proc 01 03 04 01 62 16 00"});
        GL_CreatePage = kPage;
        ASSERT_TRUE(pump([] { return sent("add M/E-1@Key1@Edge@Separate Edge") && sent("add " + kEightH); }));
    }
    static ButtonRecord* border()
    {
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == 18)
                return &Button[i];
        return nullptr;
    }
    static std::string captions()
    {
        std::string s;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            s += std::string(s.empty() ? "" : ",") + Knob[i].caption;
        return s;
    }
    static bool ranged(double max)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (strcmp(Knob[i].caption, "Density") != 0 && (Knob[i].min != 0 || Knob[i].max != max))
                return false;
        return Knob[0].id > 0;
    }
};

TEST_F(Kw4SpecialKnobRoad, HeldStateChoosesTheKnobsAndAnotherClientsWriteRebuildsThem)
{
    // The watch paths' answers reach the button before it is touched.
    ASSERT_TRUE(pump([] {
        ButtonRecord* b = border();
        return b && !strcmp(b->slot[3].tally, "true") && !strcmp(b->slot[4].tally, "false") &&
               !strcmp(b->slot[5].tally, "false");
    })) << "procsim:\n" << sim_.output() << "Tessind:\n" << tessind_.output();

    ButtonRecord* b = border();
    Kw4Harness::mouseDown(b->x1 + 20, b->y1 + 20);
    Kw4Harness::mouseUp(b->x1 + 20, b->y1 + 20);
    ASSERT_TRUE(pump([] { return BT_GetKnobAssign() == 18; }));
    // Separate Edge: the four sides and the density, 0 to 4, on the key's edge paths.
    EXPECT_EQ(captions(), "Top,Left,Right,Bottom,Density");
    EXPECT_TRUE(ranged(4));
    EXPECT_STREQ(Knob[0].path, "M/E-1@Key1@Edge@Edge@Border@Top");
    EXPECT_STREQ(NB_GetTitle(), "Border");
    EXPECT_TRUE(pump([] { return sent("add M/E-1@Key1@Edge@Edge@Border@Top"); }));

    // Another text client turns 8H Mode on; the switcher's echo reaches kw4 as a tally of the
    // watch path and the column is built again with the 8H ranges while Border owns it.
    ASSERT_GE(observer(kEightH), 0);
    SendAll(watch_, "put " + kEightH + "#true\n");
    ASSERT_TRUE(pump([] { return !strcmp(border()->slot[4].tally, "true"); }))
        << "procsim:\n" << sim_.output() << "Tessind:\n" << tessind_.output();
    EXPECT_EQ(BT_GetKnobAssign(), 18);
    EXPECT_EQ(captions(), "Top,Left,Right,Bottom,Density");
    EXPECT_TRUE(ranged(8));
}

}  // namespace
