// The FXU pages: the variant each request opens by reference group and model, the pages the
// installation's units refuse, what each controller greys or hides by model, active line and
// format, the pattern knobs that skip numbers, the Defocus/Blur knob swap, the refresh on a
// reference change, the active indicators and the bad input the pages must take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/window_internal.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "gui/pages/page_jump.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_inout.h"
#include "pages/fxu/fxu_vidmod.h"
#include "widgets/nb.h"
#include "widgets/st.h"
#include "support/buttons.h"

using namespace wfix;

namespace {

int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

typedef std::set<int> Ids;
const std::string kWcPattern = "FXU@Edge@Wipe Crop@Position/Size@Pattern";
const std::string kWcSelect = "FXU@Edge@Wipe Crop@Pattern Select@Pattern";

class FxuPagesTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        saved_ = FxuInstallation::now();
        install(fxuRows());
        OldPatternNo = -1;
        defocusblur_defocusmode = defocusblur_blurmode = 0;
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        saved_.restore();
        OldPatternNo = -1;
    }
    // The ids of the live buttons in the given enable state.
    static Ids withEnable(int enable) { return fxuButtons(enable); }
    static Ids all() { return fxuButtons(); }
    static std::vector<std::string> knobCaptions()
    {
        std::vector<std::string> out;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            out.push_back(Knob[i].caption ? Knob[i].caption : "");
        return out;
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
    // Lines queued since the last Net_TestReset holding the marker, with their verbs.
    static std::vector<std::string> sent(const std::string& marker) { return queued(marker); }
    // Queued lines whose path is one of these, in order.
    static std::vector<std::string> sentOn(std::initializer_list<std::string> paths)
    {
        std::vector<std::string> out;
        for (const std::string& l : queued("FXU@")) {
            const size_t sp = l.find(' ');
            std::string path = sp == std::string::npos ? l : l.substr(sp + 1);
            path = path.substr(0, path.find('#'));
            for (const std::string& p : paths)
                if (path == p)
                    out.push_back(l);
        }
        return out;
    }
    // The effects units of my switcher, one a model type (none for 0).
    static void units(int type1, int type2)
    {
        Device_Preset();
        SYS_SwrMax = 1;
        SYS_FxuMax = 2;
        for (int i = 0; i < 2; ++i) {
            snprintf(DEV_Fxu[i].name, 16, "FXU%d", i + 1);
            snprintf(DEV_Fxu[i].id, 16, "FXU001D00%d", i + 1);
        }
        SYS_PnlAssign[1][0] = 1;
        SYS_SwrAssign[1][0] = type1 ? 1 : 0;
        SYS_SwrAssign[1][1] = type2 ? 2 : 0;
        DeviceStructure();
        DEV_Fxu[0].model_type = type1;
        DEV_Fxu[1].model_type = type2;
    }
    FxuInstallation saved_;
};

TEST_F(FxuPagesTest, RequestsOpenTheVariantOfTheReferenceGroupsModel)
{
    struct {
        int ref, m1, m2, sdi;
        PageId requested, shown;
    } cases[] = {
        // A wide model on group 2 with the reference byte 0x20: group 2's model decides.
        {0x20, 0, 2, 0, 0x41110000, 0x41110200},
        {0x20, 2, 0, 0, 0x41110000, 0x41110100},
        {0x01, 1, 0, 0, 0x41110000, 0x41110200},
        {0x10, 0, 1, 0, 0x41110000, 0x41110200},
        {0xFF, 0, 2, 0, 0x41110000, 0x41110100},  // low nibble set: group 1
        {0x01, 4, 0, 0, 0x41640000, 0x41640300},
        {0x01, 5, 0, 0, 0x41640000, 0x41640300},
        {0x01, 1, 0, 0, 0x41640000, 0x41640200},
        {0x01, 2, 0, 0, 0x41640000, 0x41640200},
        {0x01, 3, 0, 0, 0x41640000, 0x41640100},
        {0x01, 0, 0, 0, 0x41640000, 0x41640100},
        {0x01, 2, 0, 0, 0x41610000, 0x41610200},
        {0x01, 3, 0, 0, 0x41610000, 0x41610100},
        {0x01, 2, 0, 1, 0x41210000, 0x41210200},
        {0x01, 4, 0, 1, 0x41210000, 0x41210200},
        {0x01, 2, 0, 0, 0x41210000, 0x41210100},
        {0x01, 1, 0, 1, 0x41210000, 0x41210100},
    };
    for (const auto& c : cases) {
        fxuReference(c.ref, c.m1, c.m2);
        GL_FxuSdiIF[0] = GL_FxuSdiIF[1] = c.sdi;
        ASSERT_EQ(CreatePage(c.requested), 0) << std::hex << c.requested;
        EXPECT_EQ(Page->id, c.shown) << std::hex << c.ref << " " << c.m1 << " " << c.m2;
    }
    // The 1080p 3G units have the first Defocus/Blur variant only.
    fxuReference(0x01, 2);
    GL_FxuSdiIF[0] = 1;
    DEV_Fxu[0].function[130] = 1;
    GL_ProcStatus[3] = 1;
    ASSERT_EQ(CreatePage(0x41210000), 0);
    EXPECT_EQ(Page->id, 0x41210100u);
}

TEST_F(FxuPagesTest, PagesTheInstallationsUnitsCannotShowAreRefused)
{
    const PageId kMenus[] = {0x41120000, 0x41130000, 0x41140000, 0x41150000, 0x41160000, 0x41160001,
                             0x41170000, 0x41270000, 0x41710000, 0x41720000, 0x41730000, 0x41740000};
    struct {
        int type1, type2;
        std::set<PageId> refused;
    } cases[] = {
        {1, 1, {0x41130000, 0x41140000, 0x41150000, 0x41160000, 0x41160001, 0x41170000, 0x41270000, 0x41710000,
                0x41720000, 0x41730000, 0x41740000}},
        {8, 1, {0x41130000, 0x41140000, 0x41150000, 0x41160000, 0x41160001, 0x41170000, 0x41730000}},
        {8, 32, {0x41130000, 0x41140000, 0x41160000, 0x41160001, 0x41170000, 0x41730000}},
        {32, 0, {0x41130000, 0x41140000, 0x41160000, 0x41160001, 0x41170000, 0x41730000}},
        {4, 4, {}},
    };
    for (const auto& c : cases) {
        units(c.type1, c.type2);
        SYS_FXUReference = 0x01;
        GL_FxuModel[0] = 1;
        ASSERT_EQ(CreatePage(0x41110000), 0);
        for (PageId id : kMenus) {
            const bool refused = c.refused.count(id) != 0;
            EXPECT_EQ(CreatePage(id), refused ? -1 : 0)
                << std::hex << id << std::dec << " units " << c.type1 << "+" << c.type2 << " " << isDevFxuOnly(1);
            // A refused page leaves the page on screen as it was.
            if (refused)
                EXPECT_EQ(Page->id, 0x41110200u) << std::hex << id;
            else
                CreatePage(0x41110000);
        }
    }
}

TEST_F(FxuPagesTest, EachControllerGreysAndHidesByModelLineAndFormat)
{
    const Ids kFlex = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 54};
    const Ids kDrop = {49, 50, 51};
    Ids flexAll = kFlex;
    flexAll.insert(kDrop.begin(), kDrop.end());
    struct {
        PageId page;
        int ref, M, L, sdi, swr;
        Ids greyed, hidden;
        bool allGreyed;
    } cases[] = {
        {0x41110100, 0x01, 0, 4, 0, 1, {}, {}, false},
        {0x41110200, 0x01, 2, 4, 0, 1, {}, {}, false},
        {0x41130000, 0x01, 0, 4, 0, 1, {}, {}, true},
        {0x41130000, 0x01, 1, 4, 0, 1, {}, {}, false},
        {0x41130000, 0x00, 0, 4, 0, 1, {}, {}, false},  // no reference channel: nothing
        {0x41140000, 0x01, 3, 4, 0, 1, {}, {}, true},
        {0x41140000, 0x02, 2, 4, 0, 1, {}, {}, false},
        {0x41150000, 0x01, 5, 4, 0, 1, kFlex, {}, false},
        {0x41150000, 0x01, 1, 4, 0, 1, kDrop, {}, false},
        {0x41150000, 0x01, 2, 4, 0, 1, kDrop, {}, false},
        {0x41150000, 0x01, 0, 4, 0, 1, flexAll, {}, false},
        {0x41160000, 0x01, 4, 4, 0, 1, {}, {}, true},
        {0x41160000, 0x01, 2, 4, 0, 1, {}, {}, false},
        {0x41170000, 0x01, 0, 4, 0, 1, {}, {}, true},
        {0x41210100, 0x01, 0, 4, 0, 1, {54}, {}, false},
        {0x41210100, 0x01, 3, 4, 0, 1, {54}, {}, false},
        {0x41210100, 0x01, 4, 4, 0, 1, {}, {}, false},
        {0x41230000, 0x01, 3, 4, 0, 1, {54}, {}, false},
        {0x41240000, 0x01, 0, 4, 0, 1, {54}, {}, false},
        {0x41270000, 0x01, 0, 4, 0, 1, {}, {}, true},
        {0x41270000, 0x01, 1, 4, 0, 1, {}, {}, false},
        {0x41310000, 0x01, 1, 3, 0, 1, {19}, {}, false},
        {0x41310000, 0x01, 1, 6, 0, 1, {19}, {}, false},
        {0x41310000, 0x01, 1, 4, 0, 1, {}, {}, false},
        {0x41710000, 0x01, 0, 4, 0, 1, {}, {}, true},
        {0x41710000, 0x01, 4, 4, 0, 1, {}, {}, false},
        {0x41720000, 0x01, 3, 4, 0, 1, {}, {}, true},
        {0x41730000, 0x01, 4, 4, 0, 1, {}, {}, true},
        {0x41730000, 0x01, 2, 4, 0, 1, {}, {}, false},
        {0x41740000, 0x01, 0, 4, 0, 1, {}, {}, true},
        {0x41740000, 0x01, 5, 4, 0, 1, {}, {}, false},
        // Process: exactly six on model 4 with active line 4, only the anti-moire filter on 2.
        {0x41630000, 0x01, 4, 4, 0, 1, {17, 18, 20, 33, 35, 49}, {}, false},
        {0x41630000, 0x01, 2, 4, 0, 1, {53}, {}, false},
        {0x41630000, 0x01, 0, 3, 0, 1, {17, 18, 19, 33, 34, 49}, {}, false},
        {0x41630000, 0x01, 1, 1, 0, 1, {53}, {}, false},
        {0x41630000, 0x01, 1, 5, 0, 1, {17, 18, 19, 20, 33, 34, 35, 49, 50, 53}, {}, false},
        {0x41630000, 0x01, 2, 5, 0, 1, {17, 18, 19, 33, 34, 53}, {}, false},
        {0x41630000, 0x01, 3, 0, 0, 1, {}, {}, true},
        {0x41630000, 0x01, 1, 6, 0, 1, {}, {}, true},
        {0x41630000, 0x01, 9, 1, 0, 1, {}, {}, true},
        // Video/Key: the shaped video buttons greyed without SDI, hidden on model 5.
        {0x41620000, 0x01, 0, 4, 1, 1, {36, 37, 38, 51, 54}, {}, false},
        {0x41620000, 0x01, 2, 4, 0, 1, {36, 37, 38}, {}, false},
        {0x41620000, 0x01, 2, 4, 1, 1, {}, {}, false},
        {0x41620000, 0x01, 5, 4, 1, 1, {}, {36, 37, 38}, false},
        {0x41620000, 0x01, 4, 4, 1, 0, {21}, {}, false},
    };
    for (const auto& c : cases) {
        fxuReference(c.ref, c.M, c.M, c.L);
        GL_FxuSdiIF[0] = GL_FxuSdiIF[1] = c.sdi;
        SYS_MySwrMax = c.swr;
        enter(c.page);
        const Ids greyed = c.allGreyed ? all() : c.greyed;
        EXPECT_EQ(withEnable(BTE_DISABLED), greyed) << std::hex << c.page << std::dec << " M " << c.M << " L " << c.L;
        EXPECT_EQ(withEnable(BTE_CUTOFF), c.hidden) << std::hex << c.page << std::dec << " M " << c.M;
    }
}

TEST_F(FxuPagesTest, FreezeGreysItsTimingOn1080p3GWhateverTheLine)
{
    for (int line : {1, 4, 6}) {
        fxuReference(0x01, 1, 1, line);
        DEV_Fxu[0].function[130] = 1;
        GL_ProcStatus[3] = 1;
        enter(0x41310000);
        EXPECT_EQ(withEnable(BTE_DISABLED), (Ids{19, 33, 34})) << line;
        // The timing buttons' own tally rule does not give them back.
        tally("FXU@Freeze@Freeze@Freeze@Hard Freeze", "true");
        tally("FXU@Freeze@Freeze@Freeze@Film", "false");
        h_.pass();
        EXPECT_EQ(withEnable(BTE_DISABLED), (Ids{19, 33, 34})) << line;
    }
    // Without any unit the page greys nothing.
    fxuReference(0x01, 1, 1, 3);
    SYS_MyFxuMax = 0;
    enter(0x41310000);
    EXPECT_TRUE(withEnable(BTE_DISABLED).empty());
}

TEST_F(FxuPagesTest, PatternKnobsSkipTheNumbersTheUnitsLack)
{
    struct {
        int old, v, wipecrop, mask;
    } cases[] = {
        {24, 25, 304, 304},    // up from 24
        {304, 303, 24, 24},    // down from 304
        {305, 200, 200, 200},  // a last pattern past 304: as turned
        {21, 20, 20, 21},      // the mask has nothing below 21
        {21, 22, 22, 24},
        {24, 23, 23, 21},
        {22, 23, 23, 23},
        {100, 26, 26, 26},
        {1, 1, 1, 21},
        {-1, 30, 304, 304},
        {24, 304, 304, 304},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fxu_wipecrop_pattern(c.v, c.old), c.wipecrop) << c.old << " " << c.v;
        EXPECT_EQ(fxu_mask_pattern(c.v, c.old), c.mask) << c.old << " " << c.v;
    }
    // A value in a skipped range is only sent when the last pattern was already in it (or past
    // 304, where the units' numbering is unknown): a turn never lands in a gap from outside.
    auto inGap = [](int n) { return n >= 25 && n <= 303; };
    for (int old = -1; old <= 310; ++old)
        for (int v = 0; v <= 310; ++v) {
            const int w = fxu_wipecrop_pattern(v, old), m = fxu_mask_pattern(v, old);
            ASSERT_TRUE(!(inGap(w) || inGap(m)) || inGap(old) || old > 304) << old << " " << v;
            ASSERT_GT(m, 20) << old << " " << v;
            ASSERT_TRUE(!(m == 22 || m == 23) || old == 22 || old == 23) << old << " " << v;
        }

    // On the pages: the tally is the last pattern, the knob sends the corrected value.
    fxuReference(0x01, 1);
    enter(0x41160000);
    EXPECT_EQ(sentOn({kWcPattern, kWcSelect}), (std::vector<std::string>{"add " + kWcPattern, "add " + kWcSelect}));
    for (const auto& c : {std::make_pair("24", 304), std::make_pair("304", 24), std::make_pair("abc", 304),
                          std::make_pair("-1", 304)}) {
        tally("FXU@Edge@Wipe Crop@Position/Size@Pattern", c.first);
        Net_TestReset();
        SendMessage(LMSG_KNOBVAR, 5, c.first[0] == '3' ? 303 : 25, 0, 0);
        EXPECT_EQ(sent("Position/Size@Pattern"),
                  (std::vector<std::string>{"put FXU@Edge@Wipe Crop@Position/Size@Pattern#" + std::to_string(c.second)}))
            << c.first;
    }
    EXPECT_EQ(OldPatternNo, -1);

    enter(0x41270000);
    EXPECT_EQ(sent("Mask@Position/Size@Pattern"),
              (std::vector<std::string>{"add FXU@Video Modify@Mask@Position/Size@Pattern"}));
    press(49);  // the Position/Size knobs with the pattern knob 5
    ASSERT_NE(knob(5), nullptr);
    tally("FXU@Video Modify@Mask@Position/Size@Pattern", "21");
    EXPECT_EQ(knob(5)->value, 21);
    Net_TestReset();
    SendMessage(LMSG_KNOBVAR, 5, 22, 0, 0);
    EXPECT_EQ(sent("Mask@Position/Size@Pattern"),
              (std::vector<std::string>{"put FXU@Video Modify@Mask@Position/Size@Pattern#24"}));
    EXPECT_EQ(knob(5)->value, 24);  // shown at once
    // The list of the effects the mask acts on.
    EXPECT_EQ(CreatePage(0x41000000), 0);
}

TEST_F(FxuPagesTest, PatternPathsAreOnlyAddedWithAReferenceButAlwaysRemoved)
{
    fxuReference(0x00, 1);
    enter(0x41160000);
    EXPECT_TRUE(sentOn({kWcPattern, kWcSelect}).empty());
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(sentOn({kWcPattern, kWcSelect}),
              (std::vector<std::string>{"remove " + kWcPattern, "remove " + kWcSelect}));
    fxuReference(0x01, 3);
    enter(0x41270000);
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(sent("Mask@Position/Size@Pattern"),
              (std::vector<std::string>{"remove FXU@Video Modify@Mask@Position/Size@Pattern"}));
}

TEST_F(FxuPagesTest, WipeCropOffEmptiesTheKnobColumnWhoeverOwnedIt)
{
    fxuReference(0x01, 2);
    for (int owner : {21, 33, 37}) {
        enter(0x41160000);
        press(owner);
        ASSERT_EQ(BT_GetKnobAssign(), owner);
        ASSERT_FALSE(knobCaptions().empty());
        tally("FXU@Edge@Wipe Crop@Wipe Crop", "true");
        EXPECT_EQ(BT_GetKnobAssign(), owner);
        tally("FXU@Edge@Wipe Crop@Wipe Crop", "false");
        EXPECT_EQ(BT_GetKnobAssign(), -1) << owner;
        EXPECT_TRUE(knobCaptions().empty()) << owner;
    }
    // The Graphic pages do the same on "Graphic" off.
    fxuReference(0x01, 4);
    enter(0x41640000);
    press(19);
    ASSERT_EQ(BT_GetKnobAssign(), 19);
    tally("FXU@Input/Output@Graphic@Graphic", "false");
    EXPECT_EQ(BT_GetKnobAssign(), -1);
}

TEST_F(FxuPagesTest, DefocusBlurButtonsSwapTheirKnobSetsBeforeTheTally)
{
    const std::string db = "FXU@Video Modify@Defocus/Blur@";
    const std::vector<std::string> vk = {"V/K H", "V/K V", "V/K All", "Video All", "Key All",
                                         "Video H", "Video V", "Key H", "Key V"};
    fxuReference(0x01, 2);
    GL_FxuSdiIF[0] = 1;
    enter(0x41210000);
    ASSERT_EQ(Page->id, 0x41210200u);
    // The mode items' knobs subscribe them too; the page adds its own pair on top.
    std::vector<std::string> modes = sentOn({db + "Defocus Mode", db + "Blur Mode"});
    ASSERT_GE(modes.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(modes.end() - 2, modes.end()),
              (std::vector<std::string>{"add " + db + "Defocus Mode", "add " + db + "Blur Mode"}));
    EXPECT_EQ(defocusblur_knobassign, 0);

    // Off: "true" goes out and the Defocus knobs are up at once.
    Net_TestReset();
    press(17);
    EXPECT_EQ(sent(db + "Defocus#"), (std::vector<std::string>{"put " + db + "Defocus#true"}));
    EXPECT_EQ(knobCaptions(), vk);
    EXPECT_EQ(defocusblur_knobassign, 1);
    tally((db + "Defocus").c_str(), "true");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(17), 1);

    // A Blur Mode tally changes nothing visible while the Defocus knobs are up.
    tally((db + "Blur Mode").c_str(), "Video");
    EXPECT_EQ(knobCaptions(), vk);
    // A Defocus Mode tally puts up that mode's set; an unknown text keeps the mode.
    tally((db + "Defocus Mode").c_str(), "Key");
    EXPECT_EQ(knobCaptions(), (std::vector<std::string>{"H", "V", "All"}));
    ASSERT_NE(knob(1), nullptr);
    EXPECT_STREQ(knob(1)->path, (db + "Defocus@Key H").c_str());
    tally((db + "Defocus Mode").c_str(), "Keyy");
    EXPECT_EQ(defocusblur_defocusmode, 2);

    // On with the Blur knobs shown: only the column swaps.
    Net_TestReset();
    press(33);
    EXPECT_EQ(sent(db + "Blur#"), (std::vector<std::string>{"put " + db + "Blur#true"}));
    ASSERT_NE(knob(1), nullptr);
    EXPECT_STREQ(knob(1)->path, (db + "Blur@Video H").c_str());
    Net_TestReset();
    press(17);
    EXPECT_TRUE(sent(db + "Defocus#").empty());
    EXPECT_STREQ(knob(1)->path, (db + "Defocus@Key H").c_str());
    // On with its own knobs shown: "false" and an empty column, which a mode tally leaves empty.
    press(17);
    EXPECT_EQ(sent(db + "Defocus#"), (std::vector<std::string>{"put " + db + "Defocus#false"}));
    EXPECT_TRUE(knobCaptions().empty());
    tally((db + "Defocus Mode").c_str(), "Video/Key");
    EXPECT_TRUE(knobCaptions().empty());
    // Leaving removes the two mode paths.
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    modes = sentOn({db + "Defocus Mode", db + "Blur Mode"});
    ASSERT_GE(modes.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(modes.begin(), modes.begin() + 2),
              (std::vector<std::string>{"remove " + db + "Defocus Mode", "remove " + db + "Blur Mode"}));
}

TEST_F(FxuPagesTest, AReferenceChangeBuildsThePageAgainByItsRequestedId)
{
    struct {
        PageId page, requested;
    } cases[] = {
        {0x41110100, 0x41110000}, {0x41110200, 0x41110000}, {0x41130000, 0x41130000}, {0x41140000, 0x41140000},
        {0x41150000, 0x41150000}, {0x41160000, 0x41160000}, {0x41170000, 0x41170000}, {0x41210100, 0x41210000},
        {0x41210200, 0x41210000}, {0x41230000, 0x41230000}, {0x41240000, 0x41240000}, {0x41270000, 0x41270000},
        {0x41310000, 0x41310000}, {0x41710000, 0x41710000}, {0x41720000, 0x41720000}, {0x41730000, 0x41730000},
        {0x41740000, 0x41740000}, {0x41610100, 0x41610000}, {0x41610200, 0x41610000}, {0x41620000, 0x41620000},
        {0x41630000, 0x41630000}, {0x41640100, 0x41640000}, {0x41640200, 0x41640000}, {0x41640300, 0x41640000},
    };
    fxuReference(0x01, 1);
    for (const auto& c : cases) {
        enter(c.page);
        GL_CreatePage = 0;
        SendMessage(LMSG_FXUREFCHANGE, SYS_FXUReference, 0, 0, 0);
        EXPECT_EQ(GL_CreatePage, c.requested) << std::hex << c.page;
        GL_CreatePage = 0;
    }
    // Pages without a controller stay as they are.
    for (PageId id : {0x41120000u, 0x41220000u, 0x41160001u}) {
        enter(id);
        GL_CreatePage = 0;
        SendMessage(LMSG_FXUREFCHANGE, SYS_FXUReference, 0, 0, 0);
        EXPECT_EQ(GL_CreatePage, 0u) << std::hex << id;
    }
    // The rebuilt Border/Crop page is the variant of the new reference.
    fxuReference(0x01, 0);
    enter(0x41110000);
    ASSERT_EQ(Page->id, 0x41110100u);
    GL_FxuModel[0] = 2;
    SendMessage(LMSG_FXUREFCHANGE, SYS_FXUReference, 0, 0, 0);
    h_.pass(2);
    EXPECT_EQ(Page->id, 0x41110200u);
}

TEST_F(FxuPagesTest, TabsSwitchTheirActiveIndicatorAndPageJumpsReachThePages)
{
    // Every tab's activity switch is on while an FXU page is shown, and off once it goes.
    const char* const kMenus[] = {"Edge", "Video Modify", "Freeze", "Non-Linear", "Light/Trail", "Input/Output",
                                  "Enhanced Video Modify"};
    fxuReference(0x01, 2);
    enter(0x41110000);
    std::vector<std::string> on, off;
    for (const char* m : kMenus) {
        on.push_back(std::string("put Info@Active Indicator@FXU@") + m + "#true");
        off.push_back(std::string("put Info@Active Indicator@FXU@") + m + "#false");
    }
    EXPECT_EQ(sent("Info@Active Indicator@FXU@"), on);
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(sent("Info@Active Indicator@FXU@"), off);
    // The page-jump window's fields.
    struct {
        const char* field;
        PageId shown;
    } jumps[] = {{"4111", 0x41110200}, {"4100", 0x41000000}, {"4116.01", 0x41160001}, {"4164", 0x41640200},
                 {"4127", 0x41270000}, {"4174", 0x41740000}};
    for (const auto& j : jumps) {
        ASSERT_EQ(CreatePage(win_field_page_id(j.field)), 0) << j.field;
        EXPECT_EQ(Page->id, j.shown) << j.field;
    }
}

// Bkgd has one page number and a row for each kind of unit: the left tab, the bottom tab and the
// page-jump window all open the reference model's row.
TEST_F(FxuPagesTest, BkgdOpensTheReferenceModelsRowFromEveryWayIn)
{
    const struct {
        int model;
        PageId shown;
    } cases[] = {{2, 0x41610200}, {0, 0x41610100}, {1, 0x41610200}, {4, 0x41610100}, {3, 0x41610100}};
    for (const auto& c : cases) {
        fxuReference(0x01, c.model);
        const std::string at = "model " + std::to_string(c.model);
        enter(0x41110000);
        pagejump::click(h_, 48, 73 + 65 * 5 + 30);  // left tab 6 "Input/Output"
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->id, c.shown) << at;
        EXPECT_EQ(GL_NowPage, 0x41610000u) << at;
        enter(0x41630000);
        pagejump::click(h_, 101 + 42, 563);  // bottom tab 1 "Bkgd"
        EXPECT_EQ(Page->id, c.shown) << at;
        enter(0x00110000);
        pagejump::jump(h_, "4161");
        EXPECT_EQ(Page->id, c.shown) << at;
        // The wide units' row adds the Bkgd Fill buttons.
        EXPECT_EQ(FindButton(18) != nullptr, c.shown == 0x41610200) << at;
        ASSERT_NE(FindButton(17), nullptr) << at;
        EXPECT_STREQ(FindButton(17)->caption, "Bkgd") << at;
    }
}

TEST_F(FxuPagesTest, EveryPageIsReachedByItsTabs)
{
    fxuReference(0x01, 2);
    // From the Status page through the left tabs, then every bottom tab of each menu.
    std::set<PageId> seen, asked{0x41000000};
    std::vector<PageId> todo{0x41000000};
    while (!todo.empty()) {
        const PageId id = todo.back();
        todo.pop_back();
        ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
        seen.insert(Page->id);
        const PageRecord* r = Page;
        for (int s = 0; s < 8 && r->slots[s].type > 0; ++s) {
            if (r->slots[s].type == OBJ_HF)
                for (const HFDef* t = (const HFDef*)r->slots[s].definition; t->id > 0; ++t)
                    if (asked.insert(t->page).second)
                        todo.push_back(t->page);
            if (r->slots[s].type == OBJ_VF)
                for (const VFDef* t = (const VFDef*)r->slots[s].definition; t->id > 0; ++t)
                    if (t->page != 0x41410000 && asked.insert(t->page).second)
                        todo.push_back(t->page);
            if (r->slots[s].type == OBJ_BT)
                for (const ButtonDef* b = (const ButtonDef*)r->slots[s].definition; b->id > 0; ++b) {
                    PageId to;
                    bool relative;
                    if (b->type == BTT_JUMP && BT_ParsePageId(b->command[0] + 1, &to, &relative) &&
                        asked.insert(to).second)
                        todo.push_back(to);
                }
        }
    }
    // Every row but the variants of another model is reached (model 2: the wide variants).
    for (const PageRecord& r : fxuRows()) {
        const bool otherVariant = r.id == 0x41110100 || r.id == 0x41610100 || r.id == 0x41640100 ||
                                  r.id == 0x41640300 || r.id == 0x41210200;
        EXPECT_EQ(seen.count(r.id) != 0, !otherVariant) << std::hex << r.id;
    }
}

TEST_F(FxuPagesTest, AModeStatusSwitchesTheParameterPanesButNotTheStatusPages)
{
    const char* mode = "FXU@Status@3D Param@Mode Status@Reference";
    fxuReference(0x01, 2);
    enter(0x41000000);
    tally(mode, "31,1,0");
    tally(mode, "71,1,0");
    h_.pass();
    ASSERT_GT(Status[0].id, 0);
    EXPECT_EQ(Status[0].y2, 308);  // the large local pane
    EXPECT_EQ(Status[1].y1, 315);  // and the global one
    enter(0x41310000);
    tally(mode, "31,1,0");
    tally(mode, "71,1,0");
    h_.pass();
    EXPECT_EQ(Status[0].x2, 199);  // the X, Y, Z cell of the view the mode picks
    EXPECT_EQ(Status[0].y2, 164);
}

TEST_F(FxuPagesTest, BadReferenceAndTalliesAreTaken)
{
    // Reference bytes: 0 is none, 0x10 group 2, 0xFF group 1; above a byte only its low eight
    // bits count.
    const int models[2] = {0, 2};
    const int lines[2] = {4, 5};
    struct {
        int ref;
        bool has;
        int g;
    } refs[] = {{0, false, 1}, {0x10, true, 1}, {0xFF, true, 0}, {0x01, true, 0}, {0x120, true, 1}, {0x100, false, 1}};
    for (const auto& r : refs) {
        const FxuRef f = FxuRef_Of(r.ref, models, lines);
        EXPECT_EQ(f.has, r.has) << r.ref;
        EXPECT_EQ(f.g, r.g) << r.ref;
        EXPECT_EQ(f.M, models[r.g]) << r.ref;
        EXPECT_EQ(f.L, lines[r.g]) << r.ref;
    }
    // Model tallies that are no model: "x" is 0, "9" a code no page knows (every Process
    // button greyed); neither crashes a page.
    fxuReference(0x01, 1);
    tally("Engineering Setup@FXU@Model@FXU1", "x");
    EXPECT_EQ(GL_FxuModel[0], 0);
    enter(0x41630000);
    EXPECT_EQ(withEnable(BTE_DISABLED), (Ids{17, 18, 20, 33, 35, 49}));
    tally("Engineering Setup@FXU@Model@FXU1", "9");
    enter(0x41630000);
    EXPECT_EQ(withEnable(BTE_DISABLED), all());
    // Tallies of paths the page does not handle, and LOCAL touches it does not know, are ignored.
    enter(0x41160000);
    Net_TestReset();
    tally("FXU@Edge@Wipe Crop@Position/Size@Patternx", "12");
    EXPECT_EQ(OldPatternNo, -1);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@PosSize", (MsgArg) "true", 0, 0);
    SendMessage(LMSG_KNOBVAR, 4, 50, 0, 0);
    EXPECT_EQ(sent("put "), std::vector<std::string>{});
    // The process table itself: every code outside 0 to 5 greys all, the all set is 13 buttons.
    for (int M : {-1, 6, 255})
        for (int L = -1; L <= 8; ++L) {
            int n = 0;
            for (const int* id = fxu_process_greyed(M, L); *id; ++id)
                ++n;
            EXPECT_EQ(n, 13) << M << " " << L;
        }
}

}  // namespace
