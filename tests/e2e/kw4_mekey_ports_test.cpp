// The key pages with real programs: M/E-1 Key1's Type page through the daemon and the
// switcher procsim plays. A key type touch writes the switcher, its echo lights the button,
// enables Chroma Adjust and fills status pane 1; the Density knob writes its word and shows the
// echo; Clean Mode writes the current type's flag; another bank's key shows its own values;
// the status panes of Key2 show Key2's values after Key1, never Key1's.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../tools/gen/png_write.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/me/me_key.h"
#include "gui/pages/me/me_key_rows.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "support/screenshot.h"
#include "widgets/st.h"

using namespace road;

namespace {

int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

class Kw4MeKeyRoad : public RoadTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows = meKeyRows();
        MeKey_ResetState();
        // Switcher 1: M/E-1 Key1 is a luminance key.
        openRoad(rows, {"seed proc 01 03 04 01 62 05 01", "seed proc 01 03 05 01 50 8B 00 00"});
    }
    void TearDown() override
    {
        RoadTest::TearDown();
        MeKey_ResetState();
    }
    void open(PageId id, const std::string& keyType)
    {
        GL_CreatePage = id;
        ASSERT_TRUE(pump([&] { return GL_NowPage == id && sent("add " + keyType); })) << std::hex << id;
    }
    void touch(int id)
    {
        h_.pass(20, 10);  // clear of the chattering time
        Kw4Harness::mouseDown(cx(id), cy(id));
        Kw4Harness::mouseUp(cx(id), cy(id));
    }
    static StatusPane* typePane()
    {
        for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
            if (Status[i].x1 == 100 && Status[i].y1 == 75)
                return &Status[i];
        return nullptr;
    }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
};

const std::string kType1 = "M/E-1@Key1@Type@Key Type";

TEST_F(Kw4MeKeyRoad, ChromaTouchWritesTheSwitcherAndItsEchoLightsAndEnables)
{
    open(0x11110000, kType1);
    ASSERT_TRUE(pump([] { return BT_GetOnOff(17) == 1; })) << "procsim:\n" << sim_.output();
    EXPECT_EQ(BT_GetVisible(36), 1);  // Chroma Adjust greyed on a luminance key
    const auto paneBefore = pixels(100, 75, 199, 164);

    touch(19);
    ASSERT_TRUE(pump([] { return sent("put " + kType1 + "#Chroma"); }));
    const std::string got = control_.receivedUntil("proc 01 03 04 01 E2 05 04\n");
    EXPECT_NE(got.find("proc 01 03 04 01 E2 05 04\n"), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return BT_GetOnOff(19) == 1 && BT_GetVisible(36) == 0; }));
    EXPECT_EQ(BT_GetOnOff(17), 0);
    ASSERT_NE(typePane(), nullptr);
    EXPECT_STREQ(typePane()->value[0], "Chroma");
    ASSERT_TRUE(pump([] { return !typePane()->dirty; }));
    EXPECT_NE(pixels(100, 75, 199, 164), paneBefore);
    EXPECT_EQ(MeKey_State().type, 2);

    // Chroma took the knob column: Density alone, on the chroma item.
    ASSERT_TRUE(pump([] { return BT_GetKnobAssign() == 19 && knob(3); }));
    EXPECT_STREQ(knob(3)->path, "M/E-1@Key1@Type@Key Type@Chroma@Density");
    ASSERT_TRUE(pump([] { return knob(3)->valid; }));
    NB_SetSelect(3);
    NB_SendTrimValue(40);
    ASSERT_TRUE(pump([] { return sentText().find("put M/E-1@Key1@Type@Key Type@Chroma@Density#") != std::string::npos; }));
    // The switcher stores the word (chroma unit, density item) and its echo is what the knob
    // shows.
    const std::string word = control_.receivedUntil("proc 01 03 05 01 D0 8B ");
    EXPECT_NE(word.find("proc 01 03 05 01 D0 8B "), std::string::npos) << word;
    ASSERT_TRUE(pump([] { return !knob(3)->editing && knob(3)->value > 39 && knob(3)->value < 41; }))
        << knob(3)->value;
}

// The page names the current type's flag on its own path, which reaches that type's item.
TEST_F(Kw4MeKeyRoad, CleanModeOfALuminanceKeyPutsTheTypesFlag)
{
    open(0x11110000, kType1);
    ASSERT_TRUE(pump([] { return BT_GetOnOff(17) == 1 && MeKey_State().type == 0; }));
    ASSERT_TRUE(pump([] { return sent("add M/E-1@Key1@Type@Clean Mode@Luminance"); }));
    touch(33);
    ASSERT_TRUE(pump([] { return sent("put M/E-1@Key1@Type@Clean Mode@Luminance#true"); }));
    const std::string clean = control_.receivedUntil("proc 01 03 04 01 E0 05 01\n");
    EXPECT_NE(clean.find("proc 01 03 04 01 E0 05 01\n"), std::string::npos) << clean;
    EXPECT_TRUE(tessind_.running());
    // The page still serves the key.
    touch(18);
    ASSERT_TRUE(pump([] { return sent("put " + kType1 + "#Linear"); }));
    const std::string got = control_.receivedUntil("proc 01 03 04 01 E2 05 02\n");
    EXPECT_NE(got.find("proc 01 03 04 01 E2 05 02\n"), std::string::npos) << got;
}

TEST_F(Kw4MeKeyRoad, AnotherBanksKeyShowsItsOwnValues)
{
    open(0x11110000, kType1);
    ASSERT_TRUE(pump([] { return BT_GetOnOff(17) == 1; }));
    const std::string type2 = "M/E-2@Key2@Type@Key Type";
    open(0x12210000, type2);
    touch(18);
    ASSERT_TRUE(pump([&] { return sent("put " + type2 + "#Linear"); }));
    ASSERT_TRUE(pump([] { return BT_GetOnOff(18) == 1; })) << "procsim:\n" << sim_.output();
    EXPECT_STREQ(typePane()->value[0], "Linear");
    EXPECT_EQ(sentText().find("put " + kType1), std::string::npos);
    // Back on M/E-1 Key1: still a luminance key.
    open(0x11110000, kType1);
    ASSERT_TRUE(pump([] { return BT_GetOnOff(17) == 1 && BT_GetOnOff(18) == 0; }));
    EXPECT_TRUE(tessind_.running());
}

// Key1 a chroma key, Key2 a luminance key, each with its own clip level in procsim, and a key
// source for Key1 only: Key2's type panes show Key2's type and level, and its source pane,
// whose item never answers, stays blank instead of showing Key1's.
TEST_F(Kw4MeKeyRoad, Key2StatusPanesShowKey2sValuesAfterKey1)
{
    ASSERT_EQ(control_.send("seed proc 01 03 04 01 62 05 04\nseed proc 01 03 05 01 50 89 20 00\n"
                            "seed proc 01 03 04 01 66 05 01\nseed proc 01 03 05 01 66 88 40 00\n"
                            "seed proc 01 03 04 01 62 01 01",
                            "ok\nok\nok\nok\nok\n"),
              "ok\nok\nok\nok\nok\n");
    // kw4 knows switcher 1 is up, from the processors' status through the daemon: the panes
    // that lead somewhere are drawn as soon as a page is built.
    ASSERT_NO_FATAL_FAILURE(readProcessorStatus());
    // The key source pane; one colour throughout when nothing is drawn in it.
    auto sourcePane = [] {
        for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
            if (Status[i].x1 == 200 && Status[i].y1 == 165)
                return &Status[i];
        return (StatusPane*)nullptr;
    };
    auto blank = [](const StatusPane* p) {
        const auto px = shot::grab(p->x1, p->y1, p->x2 - p->x1 + 1, p->y2 - p->y1 + 1);
        for (uint32_t c : px)
            if (c != px[0])
                return false;
        return true;
    };
    StatusPane* type = nullptr;
    StatusPane* levels = nullptr;
    auto panes = [&] {
        type = typePane();
        levels = nullptr;
        for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
            if (Status[i].x1 == 200 && Status[i].y1 == 75)
                levels = &Status[i];
        return type && levels;
    };
    auto drawn = [&] { return !type->dirty && !levels->dirty; };
    open(0x11110000, kType1);
    ASSERT_TRUE(panes());
    ASSERT_TRUE(pump([&] { return std::string(type->value[0]) == "Chroma" && levels->value[7][0] && drawn(); }))
        << "procsim:\n" << sim_.output();
    EXPECT_EQ(BT_GetOnOff(19), 1);
    ASSERT_NE(sourcePane(), nullptr);
    ASSERT_TRUE(pump([&] { return sourcePane()->value[0][0] && !sourcePane()->dirty; }));
    EXPECT_FALSE(blank(sourcePane()));
    const std::string key1Clip = levels->value[7];
    const auto key1 = shot::grab(100, 75, 200, 90);

    open(0x11210000, "M/E-1@Key2@Type@Key Type");
    ASSERT_TRUE(panes());
    EXPECT_STREQ(levels->path[1], "M/E-1@Key2@Type@Key Type@Luminance@Clip");
    ASSERT_TRUE(pump([&] { return std::string(type->value[0]) == "Luminance" && levels->value[1][0] && drawn(); }))
        << "procsim:\n" << sim_.output();
    EXPECT_EQ(BT_GetOnOff(17), 1);
    EXPECT_EQ(BT_GetOnOff(19), 0);
    // Key2's own level, not Key1's; and no chroma level of Key2 came, so none is shown.
    EXPECT_NE(std::string(levels->value[1]), key1Clip);
    EXPECT_STREQ(levels->value[7], "");
    EXPECT_NE(shot::grab(100, 75, 200, 90), key1);
    pumpFor(300);
    ASSERT_NE(sourcePane(), nullptr);
    EXPECT_STREQ(sourcePane()->value[0], "");
    EXPECT_TRUE(blank(sourcePane()));
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/e2e_key2_after_key1.png", 800, 600, shot::grab(0, 0, 800, 600));
}

}  // namespace
