// The key pages of every bank and key: subscriptions of the Type page, its tallies, LOCAL
// buttons and knob rebinding, the pattern and adjust targets, the model rules and the bad
// input the pages must take.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_key.h"
#include "gui/pages/me/me_key_rows.h"
#include "pages/pagegroups.h"
#include "widgets/nb.h"
#include "support/buttons.h"

using namespace wfix;

namespace {

// Centre of the grid place of a button id.
int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

const char* const kBogusNames[] = {"Bogus", "KeyX", "Type"};

class MeKeyTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows = meKeyRows();
        // A record whose menu path is outside the bank table, with the Type page's objects.
        PageRecord bogus = PageRows_MeKey[0];
        bogus.id = 0x32710000;
        for (int i = 0; i < 8; ++i)
            bogus.names[i] = i < 3 ? kBogusNames[i] : nullptr;
        rows.push_back(bogus);
        install(rows);
        MeKey_ResetState();
        keep(SYS_RefSwrType);
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        MeKey_ResetState();
    }
    static std::string caption(int id)
    {
        return FindButton(id) && FindButton(id)->caption ? FindButton(id)->caption : "?";
    }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    void press(int id)
    {
        touch(cx(id), cy(id));
        h_.pass();
    }
    // The page a touch of the button requests (the request is taken back).
    static PageId jumpOf(int id)
    {
        GL_CreatePage = 0;
        touch(cx(id), cy(id));
        const PageId page = GL_CreatePage;
        GL_CreatePage = 0;
        return page;
    }
    // The last n lines queued with the marker.
    static std::vector<std::string> tail(const std::vector<std::string>& v, size_t n)
    {
        return v.size() < n ? v : std::vector<std::string>(v.end() - n, v.end());
    }
};

TEST_F(MeKeyTest, TypePageOfDsk3SubscribesAndRemovesTheTwelveTypePaths)
{
    enter(0x14310000);
    std::vector<std::string> adds, removes;
    for (const char* t : KeyType_TypeStr) {
        adds.push_back(std::string("add PGM/PST@DSK3@Type@Clean Mode@") + t);
        adds.push_back(std::string("add PGM/PST@DSK3@Type@Key Position@") + t);
        removes.push_back(std::string("remove PGM/PST@DSK3@Type@Clean Mode@") + t);
        removes.push_back(std::string("remove PGM/PST@DSK3@Type@Key Position@") + t);
    }
    std::vector<std::string> got;
    for (const auto& l : queued("@DSK3@Type@"))
        if (l.find("@Clean Mode@") != std::string::npos || l.find("@Key Position@") != std::string::npos)
            got.push_back(l);
    // The status panes add three of them first.
    EXPECT_EQ(tail(got, 12), adds);
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    got.clear();
    for (const auto& l : queued("@DSK3@Type@"))
        if (l.find("@Clean Mode@") != std::string::npos || l.find("@Key Position@") != std::string::npos)
            got.push_back(l);
    EXPECT_EQ(tail(got, 12), removes);
}

TEST_F(MeKeyTest, PatternSelectFollowsTheKeyType)
{
    enter(0x13210000);
    const struct {
        const char* type;
        PageId page;
    } cases[] = {{"Wipe Pattern", 0x13510000}, {"Key Wipe Pattern", 0x13260002}, {"Luminance", 0x13210003}};
    for (const auto& c : cases) {
        tally("M/E-3@Key2@Type@Key Type", c.type);
        EXPECT_EQ(jumpOf(38), c.page) << c.type;
    }
    // Key Fill Adjust: Matte Adjust for a matte fill, else Signal Select.
    tally("M/E-3@Key2@Type@Key Fill", "Matte");
    EXPECT_EQ(jumpOf(51), 0x13210002u);
    tally("M/E-3@Key2@Type@Key Fill", "Key Bus");
    EXPECT_EQ(jumpOf(51), 0x13210003u);
}

TEST_F(MeKeyTest, ButtonCaptionsFollowTypeAndFillByModel)
{
    SYS_RefSwrType = 64;
    enter(0x11110000);
    tally("M/E-1@Key1@Type@Key Type", "Chroma");
    EXPECT_EQ(caption(38), "Signal\nSelect");
    EXPECT_EQ(BT_GetVisible(38), 0);
    tally("M/E-1@Key1@Type@Key Type", "Key Wipe Pattern");
    EXPECT_EQ(caption(38), "Pattern\nSelect");
    tally("M/E-1@Key1@Type@Key Fill", "Matte");
    EXPECT_EQ(caption(51), "Matte\nAdjust");
    tally("M/E-1@Key1@Type@Key Fill", "Key Bus");
    EXPECT_EQ(caption(51), "Signal\nSelect");

    SYS_RefSwrType = 256;
    enter(0x11110000);
    tally("M/E-1@Key1@Type@Key Type", "Chroma");
    EXPECT_EQ(caption(38), "Pattern\nSelect");
    EXPECT_EQ(BT_GetVisible(38), 1);
    tally("M/E-1@Key1@Type@Key Type", "Wipe Pattern");
    EXPECT_EQ(BT_GetVisible(38), 0);
    tally("M/E-1@Key1@Type@Key Fill", "Key Bus");
    EXPECT_EQ(caption(51), "Matte\nAdjust");
    EXPECT_EQ(BT_GetVisible(51), 1);
    // The model's layout: no Wipe Pattern, Key Wipe Pattern in its place.
    EXPECT_EQ(BT_GetVisible(21), 2);
    EXPECT_EQ(FindButton(22)->x1, 504);
    EXPECT_EQ(FindButton(22)->y2, 337);
}

TEST_F(MeKeyTest, LitKeyPositionTakenOverOnlyRebindsTheKnobs)
{
    enter(0x11110000);
    tally("M/E-1@Key1@Type@Key Type", "Luminance");
    tally("M/E-1@Key1@Type@Key Position@Luminance", "true");
    EXPECT_EQ(BT_GetOnOff(35), 1);
    // Luminance is lit too: touching it gives it the knob column.
    press(17);
    ASSERT_EQ(BT_GetKnobAssign(), 17);
    Net_TestReset();
    press(35);
    EXPECT_EQ(BT_GetKnobAssign(), 35);
    EXPECT_TRUE(queued("put ").empty());
    ASSERT_NE(knob(2), nullptr);
    EXPECT_STREQ(knob(2)->path, "M/E-1@Key1@Type@Key Position@Left@Luminance");
    EXPECT_STREQ(knob(1)->path, "M/E-1@Key1@Type@Key Position@H Phase@Luminance");
    EXPECT_STREQ(knob(3)->path, "M/E-1@Key1@Type@Key Position@Right@Luminance");
    // Touched again as the owner, it toggles the type's position.
    Net_TestReset();
    press(35);
    EXPECT_EQ(queued("put "), std::vector<std::string>{"put M/E-1@Key1@Type@Key Position@Luminance#false"});
}

TEST_F(MeKeyTest, CleanModeFollowsTheCurrentTypeOnly)
{
    enter(0x12410000);
    tally("M/E-2@Key4@Type@Key Type", "Linear");
    tally("M/E-2@Key4@Type@Key Position@Linear", "false");  // ends the entry window
    tally("M/E-2@Key4@Type@Clean Mode@Luminance", "true");
    EXPECT_EQ(MeKey_State().clean[0], 1);
    EXPECT_EQ(BT_GetOnOff(33), 0);  // another type: no LOCAL tally
    tally("M/E-2@Key4@Type@Clean Mode@Linear", "true");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    Net_TestReset();
    press(33);
    EXPECT_EQ(queued("put "), std::vector<std::string>{"put M/E-2@Key4@Type@Clean Mode@Linear#false"});
    // A type change after the entry window pushes the new type's flags.
    tally("M/E-2@Key4@Type@Key Type", "Luminance");
    EXPECT_EQ(BT_GetOnOff(33), 1);
    tally("M/E-2@Key4@Type@Key Type", "Color Vector");
    EXPECT_EQ(BT_GetOnOff(33), 0);
}

// From a page entry until the key's type tally the type is the one last reported, here on Key1,
// and Clean Mode and Key Position are not greyed yet: touched then, they send the item of that
// type on Key2, and nothing for a type whose clean mode or key position the switcher does not
// keep (whose buttons grey once the type is known), nor do the knobs name such an item.
TEST_F(MeKeyTest, TypeStillUnknownOnEntryNamesOnlyItemsThatTypeHas)
{
    const struct {
        const char* type;
        bool clean, position;
    } kCases[] = {
        {"Luminance", true, true},     {"Linear", true, true},        {"Chroma", false, true},
        {"Color Vector", true, true},  {"Wipe Pattern", false, false}, {"Key Wipe Pattern", false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.type);
        MeKey_ResetState();
        enter(0x11110000);
        tally("M/E-1@Key1@Type@Key Type", c.type);
        enter(0x11210000);
        ASSERT_EQ(BT_GetVisible(33), 0);
        ASSERT_EQ(BT_GetVisible(35), 0);
        const std::string clean = std::string("M/E-1@Key2@Type@Clean Mode@") + c.type;
        const std::string position = std::string("M/E-1@Key2@Type@Key Position@") + c.type;
        press(33);
        EXPECT_EQ(queued("put M/E-1@Key2@"), c.clean ? std::vector<std::string>{"put " + clean + "#true"}
                                          : std::vector<std::string>{});
        Net_TestReset();
        press(35);
        EXPECT_EQ(queued("put M/E-1@Key2@"), c.position ? std::vector<std::string>{"put " + position + "#true"}
                                             : std::vector<std::string>{});
        ASSERT_EQ(BT_GetKnobAssign(), 35);
        for (const auto& k : {std::make_pair(1, "H Phase@"), std::make_pair(2, "Left@"), std::make_pair(3, "Right@")}) {
            ASSERT_NE(knob(k.first), nullptr);
            EXPECT_EQ(knob(k.first)->path,
                      c.position ? std::string("M/E-1@Key2@Type@Key Position@") + k.second + c.type : "LOCAL");
        }
    }
}

TEST_F(MeKeyTest, BadTalliesLeaveTheStateAlone)
{
    enter(0x11110000);
    tally("M/E-1@Key1@Type@Key Type", "Color Vector");
    tally("M/E-1@Key1@Type@Key Fill", "Matte");
    const MeKeyState before = MeKey_State();
    for (const char* v : {"chroma", "", "Chroma "})
        tally("M/E-1@Key1@Type@Key Type", v);
    EXPECT_EQ(MeKey_State().type, 3);
    tally("M/E-1@Key1@Type@Key Fill", "Matte2");
    EXPECT_EQ(MeKey_State().fill, 1);
    EXPECT_EQ(caption(51), "Matte\nAdjust");
    // Another bank's, another key's and an unknown type's paths.
    tally("M/E-2@Key1@Type@Key Type", "Chroma");
    tally("M/E-1@Key2@Type@Key Type", "Chroma");
    tally("M/E-1@Key1@Type@Clean Mode@Chroma Key", "true");
    tally("M/E-1@Key1@Type@Clean Mode@", "true");
    tally("M/E-2@Key1@Type@Clean Mode@Color Vector", "true");
    EXPECT_EQ(memcmp(&before, &MeKey_State(), sizeof before), 0);
}

TEST_F(MeKeyTest, FastKeySwitchingKeepsAddsAndRemovesBalanced)
{
    Net_TestReset();
    for (PageId id : {0x11110000u, 0x11210000u, 0x11110000u, 0x00110000u}) {
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass();
    }
    for (const char* key : {"M/E-1@Key1@Type@", "M/E-1@Key2@Type@"}) {
        int adds = 0, removes = 0;
        for (const auto& l : queued(key)) {
            if (l.find("@Clean Mode@") == std::string::npos && l.find("@Key Position@") == std::string::npos)
                continue;
            adds += l.rfind("add ", 0) == 0;
            removes += l.rfind("remove ", 0) == 0;
        }
        EXPECT_EQ(adds, removes) << key;
        EXPECT_GT(adds, 0) << key;
    }
}

TEST_F(MeKeyTest, RecordOutsideTheBankTableBuildsPathsWithItsNames)
{
    enter(0x32710000);
    const auto lines = queued("Bogus@KeyX@Type@Clean Mode@Luminance");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "add Bogus@KeyX@Type@Clean Mode@Luminance");
    tally("Bogus@KeyX@Type@Key Type", "Wipe Pattern");
    EXPECT_EQ(jumpOf(38), 0x11510000u);  // no bank: the wipe page without an offset
}

TEST_F(MeKeyTest, MatteAndZabtonPatternTargets)
{
    enter(0x12210002);
    tally("M/E-2@Key2@Type@Matte Adjust@Fill Matte", "Mix Color");
    const struct {
        const char* value;
        PageId select, adjust;
    } mix[] = {{"Edge Pattern", 0x12220002, 0x12220001}, {"Key Wipe", 0x12260002, 0x12260001},
               {"Mask Pattern", 0x12260002, 0x12260001}};  // ignored: stays Key Wipe
    for (const auto& c : mix) {
        tally("M/E-2@Key2@Type@Matte Adjust@Mix Pattern", c.value);
        EXPECT_EQ(jumpOf(35), c.select) << c.value;
        EXPECT_EQ(jumpOf(36), c.adjust) << c.value;
    }
    enter(0x14420003);
    const struct {
        const char* value;
        PageId select, adjust;
    } zabton[] = {{"Edge Pattern", 0x14420002, 0x14420001},
                  {"Key Wipe", 0x14460002, 0x14460001},
                  {"Mask Pattern", 0x14430000, 0x14430000}};
    for (const auto& c : zabton) {
        tally("PGM/PST@DSK4@Edge@Zabton Adjust@Zabton Pattern", c.value);
        EXPECT_EQ(jumpOf(21), c.select) << c.value;
        if (BT_GetVisible(22) == 0) {
            EXPECT_EQ(jumpOf(22), c.adjust) << c.value;
        } else {
            EXPECT_STREQ(c.value, "Mask Pattern");  // Pattern Adjust greys on Mask Pattern
        }
    }
}

TEST_F(MeKeyTest, EdgeButtonSetFollowsTheModel)
{
    const struct {
        int model;
        bool delayMode;
    } cases[] = {{0, false}, {1, false}, {32, false}, {64, true}, {128, true}, {256, true}, {512, true}, {1024, true}};
    for (const auto& c : cases) {
        SYS_RefSwrType = c.model;
        enter(0x11120000);
        EXPECT_EQ(caption(49), c.delayMode ? "Key Delay\nMode" : "Key Drop") << c.model;
        EXPECT_EQ(FindButton(50) != nullptr, !c.delayMode) << c.model;
        EXPECT_EQ(BT_GetVisible(36), c.model == 256 ? 2 : 0) << c.model;
        EXPECT_EQ(caption(37), c.model == 256 ? "Edge Matte" : "Matte") << c.model;
    }
}

TEST_F(MeKeyTest, ZabtonOfTheSmallModelWatchesFineKeyAndEmboss)
{
    // Zabton (53) stays grey while either tally is set, whichever comes and goes first.
    struct Step {
        const char* item;
        const char* value;
        int fineKey, emboss, visible;
    };
    const std::vector<std::vector<Step>> orders = {
        {{"Fine Key", "true", 1, 0, 1}, {"Edge", "Emboss", 1, 1, 1}, {"Fine Key", "false", 0, 1, 1},
         {"Edge", "Border", 0, 0, 0}},
        {{"Fine Key", "true", 1, 0, 1}, {"Edge", "Emboss", 1, 1, 1}, {"Edge", "Border", 1, 0, 1},
         {"Fine Key", "false", 0, 0, 0}},
        {{"Edge", "Emboss", 0, 1, 1}, {"Fine Key", "true", 1, 1, 1}, {"Fine Key", "false", 0, 1, 1},
         {"Edge", "Normal", 0, 0, 0}},
        {{"Edge", "Emboss", 0, 1, 1}, {"Fine Key", "true", 1, 1, 1}, {"Edge", "Shadow", 1, 0, 1},
         {"Fine Key", "bogus", 0, 0, 0}},
    };
    SYS_RefSwrType = 256;
    for (size_t o = 0; o < orders.size(); ++o) {
        MeKey_ResetState();
        enter(0x11220000);
        for (const Step& st : orders[o]) {
            const std::string path = std::string("M/E-1@Key2@Edge@") + st.item;
            tally(path.c_str(), st.value);
            h_.pass();
            const std::string at = std::to_string(o) + ": " + st.item + " " + st.value;
            EXPECT_EQ(MeKey_State().FineKeyActive, st.fineKey) << at;
            EXPECT_EQ(MeKey_State().EmbossActive, st.emboss) << at;
            EXPECT_EQ(BT_GetVisible(53), st.visible) << at;
        }
    }
    // Another key's tallies are not this page's.
    MeKey_ResetState();
    enter(0x11220000);
    tally("M/E-1@Key1@Edge@Fine Key", "true");
    EXPECT_EQ(MeKey_State().FineKeyActive, 0);
    EXPECT_EQ(BT_GetVisible(53), 0);
    // The other models leave Zabton to the table: Fine Key does not grey it.
    SYS_RefSwrType = 64;
    enter(0x11220000);
    tally("M/E-1@Key2@Edge@Fine Key", "true");
    h_.pass();
    EXPECT_EQ(MeKey_State().FineKeyActive, 0);
    EXPECT_EQ(BT_GetVisible(53), 0);
}

TEST_F(MeKeyTest, SmallModelRefusesItsMissingPagesAndKeepsThePageOnScreen)
{
    SYS_RefSwrType = 256;
    enter(0x12210000);
    const PageId refused[] = {0x13340000, 0x12320003, 0x11140000, 0x14240000, 0x13420004, 0x13420000};
    for (PageId id : refused) {
        EXPECT_EQ(CreatePage(id), -1) << std::hex << id;
        EXPECT_EQ(GL_NowPage, 0x12210000u);
    }
    EXPECT_EQ(CreatePage(0x12220003), 0);
    EXPECT_EQ(GL_NowPage, 0x12220003u);
    // The model has two downstream keys: DSK3 and DSK4 pages open DSK1's Type page.
    EXPECT_EQ(CreatePage(0x14420003), 0);
    EXPECT_EQ(GL_NowPage, 0x14110000u);
    // The Edge Matte Adjust page of Key3 and Key4 stays, in its own layout.
    enter(0x13320001);
    for (int id = 17; id <= 21; ++id)
        EXPECT_EQ(BT_GetVisible(id), 2) << id;
    EXPECT_EQ(caption(22), "Pattern\nSelect");
    enter(0x13220001);
    EXPECT_EQ(BT_GetVisible(17), 0);
    EXPECT_EQ(caption(22), "Mix Pattern\nSelect");
}

TEST_F(MeKeyTest, OtherGroupsTargetsLogAndKeepThePage)
{
    enter(0x11110000);
    for (PageId id : {0x11150000u, 0x11160000u, 0x11110003u, 0x11510000u, 0x11730000u}) {
        EXPECT_EQ(CreatePage(id), -1) << std::hex << id;
        EXPECT_EQ(GL_NowPage, 0x11110000u);
    }
}

TEST_F(MeKeyTest, FxuWipeAdjustGreyOutByModelAndKey)
{
    struct Case {
        int model;
        PageId page;  // the page on screen names the key
        const char* on;
        const char* off;
        int visible;  // of button 22 afterwards; -1 unchanged
    };
    const Case cases[] = {
        {64, 0x11310000, "Mix", "Mix", -1},       {512, 0x11310000, "Mix", "Mix", -1},
        {256, 0x11210000, "Mix", "Mix", -1},      {256, 0x11310000, "Mix", "Mix", 1},
        {256, 0x11310000, "FXU Wipe", "Mix", 0},  {0, 0x11110000, "Mix", "FXU Wipe", 0},
        {0, 0x11110000, "Wipe", "Mix", 1},
    };
    for (const Case& c : cases) {
        SYS_RefSwrType = c.model;
        MeKey_ResetState();
        enter(c.page);
        BT_SetDisable(22, 0);
        me_key_fxuwipeadj_grayout(0, c.on);
        me_key_fxuwipeadj_grayout(1, c.off);
        EXPECT_EQ(BT_GetVisible(22), c.visible < 0 ? 0 : c.visible) << c.model << " " << c.on << "/" << c.off;
    }
    // An OFF type kept from another key's page still counts on Key3.
    SYS_RefSwrType = 256;
    MeKey_ResetState();
    enter(0x11410000);
    me_key_fxuwipeadj_grayout(1, "FXU Wipe");
    enter(0x11310000);
    me_key_fxuwipeadj_grayout(0, "Mix");
    EXPECT_EQ(BT_GetVisible(22), 0);
    me_key_fxuwipeadj_grayout(2, "FXU Wipe");  // no such slot
    me_key_fxuwipeadj_grayout(0, "An overlong transition type");
    EXPECT_STREQ(TransTypeStr[0], "An overlong tra");
}

TEST_F(MeKeyTest, KnobValuesPastTheirBoundsStayInside)
{
    enter(0x11110000);
    tally("M/E-1@Key1@Type@Key Type", "Luminance");
    press(17);
    ASSERT_EQ(BT_GetKnobAssign(), 17);
    ASSERT_NE(knob(3), nullptr);
    EXPECT_STREQ(knob(3)->path, "M/E-1@Key1@Type@Key Type@Luminance@Density");
    tally("M/E-1@Key1@Type@Key Type@Luminance@Density", "50.00");
    tally("M/E-1@Key1@Type@Key Type@Luminance@Clip", "20.00");
    const struct {
        int id;
        double step;
        const char* put;
    } cases[] = {{3, 1000, "Luminance@Density#100.00"}, {3, -1000, "Luminance@Density#0.00"},
                 {1, 1000, "Luminance@Clip#109.59"},   {1, -1000, "Luminance@Clip#-7.31"}};
    for (const auto& c : cases) {
        Net_TestReset();
        NB_SetSelect(c.id);
        NB_SendTrimValue(c.step);
        const auto puts = queued("put ");
        ASSERT_EQ(puts.size(), 1u) << c.put;
        EXPECT_NE(puts[0].find(c.put), std::string::npos) << puts[0];
    }
}

}  // namespace
