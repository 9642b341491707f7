// The Global Effect pages: the variant each request opens by grouping, model, dual-link and 3D
// mode, the rebuild when the grouping changes, and what the combiner, brick, shadow, 3D mode
// and combine group controllers grey, show and send, bad input included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/pagelookup.h"
#include "app/tally.h"
#include "draw/window_internal.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "gui/pages/geffect/geffect_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/geffect/geffect_frame.h"
#include "widgets/ls.h"
#include "support/buttons.h"

using namespace wfix;

namespace {

// The fixture's button grid holds 16 ids to a row, numbered from 1, so id 17 starts the second
// row. Button 18 gives column (18 - 1) % 16 = 1, so x = 154 + 98 = 252.
int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
// The row comes from the same zero-based id: 17 to 32 give row 1, so y = 216 + 88 = 304. Ids 33
// and 49 start the next two rows.
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }
typedef std::set<int> Ids;

// Shared setup for the page tests. They change the installation through plain globals, so the
// fixture takes a copy of it before each test and puts it back afterwards. Expected results are
// mostly written as sets of button ids, and presses and tallies drive the page the way a panel and
// its units would.
class GeffectPagesTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        // The copy has to be taken before a test calls geInstall or writes a SYS_ or GL_ global,
        // or TearDown would restore the changed values.
        saved_ = GeInstallation::now();
        install(geffectRows());
        GE_ResetState();
    }
    void TearDown() override
    {
        // The page fixture is torn down first, while the test's installation is still in force.
        // Only then do the globals go back, and the page state is reset last so the next test
        // starts without this one's tallies.
        PageObjectTest::TearDown();
        saved_.restore();
        GE_ResetState();
    }
    // Collects the ids whose enable state is exactly the one given, so a hidden button
    // (BTE_CUTOFF) does not turn up among the greyed ones. The scan stops at the first entry
    // without a positive id, or at BT_MAX when the table is full.
    static Ids withEnable(int enable)
    {
        Ids out;
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].enable == enable)
                out.insert(Button[i].id);
        return out;
    }
    // Uses the same end rule as withEnable, so comparing the two sets for equality proves that
    // every button of the page is in the given state.
    static Ids all()
    {
        Ids out;
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            out.insert(Button[i].id);
        return out;
    }
    // The "put" lines queued since the last reset that hold the marker (the knob column's own
    // subscriptions left out).
    static std::vector<std::string> puts(const std::string& marker)
    {
        std::vector<std::string> out;
        for (const std::string& l : queued(marker))
            if (l.compare(0, 4, "put ") == 0)
                out.push_back(l);
        return out;
    }
    // Touches the place where the grid puts the id, then runs one pass so the touch is handled
    // before the test looks at the queue. It presses whether or not the button is greyed, which
    // lets tests check that a greyed button sends nothing.
    void press(int id)
    {
        touch(cx(id), cy(id));
        h_.pass();
    }
    // The Combine flags of channels 2 to 4 (half 0) or 6 to 8 (half 1) as the units tally them.
    void group(int half, int c2, int c3, int c4)
    {
        const char* h = half ? "Ch5-Ch8" : "Ch1-Ch4";
        // The first channel of each half has no flag of its own, so the flags start at channel 2
        // or 6. For example group(1, 1, 0, 1) tallies Ch6 true, Ch7 false and Ch8 true under
        // Ch5-Ch8.
        const int first = half ? 6 : 2;
        const int flags[3] = {c2, c3, c4};
        for (int k = 0; k < 3; ++k) {
            char path[64];
            snprintf(path, sizeof path, "Global Effect@%s@Combine@Ch%d", h, first + k);
            tally(path, flags[k] ? "true" : "false");
        }
        h_.pass();
    }
    GeInstallation saved_;
};

// ---------------------------------------------------------------- variants

TEST_F(GeffectPagesTest, EachRequestOpensTheVariantOfItsConfiguration)
{
    enum { NONE, D3, DPDL, M5 };
    // One request and the row it must open. {0, 1, 1} without a special mode turns 0x42110000 into
    // 0x42110400, while 3D mode picks 0x42111000 even with all flags set. No grouping at all opens
    // the same combiner row as {1, 0, 0}.
    struct Case {
        int mode;
        int c[3];  // combine flags of channels 2-4 (and, the same, 6-8)
        PageId requested, shown;
    } cases[] = {
        {NONE, {0, 0, 0}, 0x42000000, 0x42000000}, {D3, {0, 0, 0}, 0x42000000, 0x42000400},
        {DPDL, {0, 0, 0}, 0x42000000, 0x42000200}, {M5, {0, 0, 0}, 0x42000000, 0x42000100},
        {NONE, {1, 0, 0}, 0x42110000, 0x42110100}, {NONE, {1, 1, 0}, 0x42110000, 0x42110200},
        {NONE, {0, 1, 0}, 0x42110000, 0x42110300}, {NONE, {0, 1, 1}, 0x42110000, 0x42110400},
        {NONE, {0, 0, 1}, 0x42110000, 0x42110500}, {NONE, {1, 0, 1}, 0x42110000, 0x42110600},
        {NONE, {1, 1, 1}, 0x42110000, 0x42110700}, {NONE, {0, 0, 0}, 0x42110000, 0x42110100},
        {D3, {1, 1, 1}, 0x42110000, 0x42111000},   {DPDL, {1, 1, 1}, 0x42110000, 0x42110900},
        {M5, {1, 1, 1}, 0x42110000, 0x42110800},
        {NONE, {1, 0, 0}, 0x42210000, 0x42210100}, {NONE, {1, 1, 0}, 0x42210000, 0x42210200},
        {NONE, {0, 1, 0}, 0x42210000, 0x42210300}, {NONE, {0, 1, 1}, 0x42210000, 0x42210400},
        {NONE, {0, 0, 1}, 0x42210000, 0x42210500}, {NONE, {1, 0, 1}, 0x42210000, 0x42210600},
        {NONE, {1, 1, 1}, 0x42210000, 0x42210700}, {D3, {0, 0, 0}, 0x42210000, 0x42211000},
        {DPDL, {0, 0, 0}, 0x42210000, 0x42210800},
        // Brick: usable only with a group of three or four channels.
        {NONE, {1, 0, 1}, 0x42120000, 0x42120200}, {NONE, {0, 1, 1}, 0x42120000, 0x42120100},
        {NONE, {1, 1, 0}, 0x42120000, 0x42120100}, {NONE, {1, 0, 0}, 0x42120000, 0x42120200},
        {D3, {1, 1, 1}, 0x42120000, 0x42120400},   {DPDL, {1, 1, 1}, 0x42120000, 0x42120300},
        {NONE, {0, 1, 1}, 0x42220000, 0x42220100}, {NONE, {1, 0, 1}, 0x42220000, 0x42220200},
        {D3, {0, 0, 0}, 0x42220000, 0x42220400},   {DPDL, {0, 0, 0}, 0x42220000, 0x42220300},
        {NONE, {0, 0, 0}, 0x42130000, 0x42130000}, {M5, {0, 0, 0}, 0x42130000, 0x42130100},
        {D3, {0, 0, 0}, 0x42130000, 0x42130300},   {DPDL, {0, 0, 0}, 0x42130000, 0x42130200},
        {NONE, {0, 0, 0}, 0x42230000, 0x42230000}, {D3, {0, 0, 0}, 0x42230000, 0x42230300},
        {DPDL, {0, 0, 0}, 0x42230000, 0x42230100},
        {NONE, {0, 0, 0}, 0x42160000, 0x42160000}, {D3, {0, 0, 0}, 0x42160000, 0x42160200},
        {DPDL, {0, 0, 0}, 0x42160000, 0x42160100}, {NONE, {0, 0, 0}, 0x42260000, 0x42260000},
        {D3, {0, 0, 0}, 0x42260000, 0x42260200},   {DPDL, {0, 0, 0}, 0x42260000, 0x42260100},
        {NONE, {0, 0, 0}, 0x42170000, 0x42170000}, {D3, {0, 0, 0}, 0x42170000, 0x42170200},
        {DPDL, {0, 0, 0}, 0x42170000, 0x42170100}, {NONE, {0, 0, 0}, 0x42270000, 0x42270000},
        {D3, {0, 0, 0}, 0x42270000, 0x42270300},   {DPDL, {0, 0, 0}, 0x42270000, 0x42270100},
        // Explicit requests of the rows no rule selects.
        {NONE, {0, 0, 0}, 0x42000300, 0x42000300}, {NONE, {0, 0, 0}, 0x42210900, 0x42210900},
        {NONE, {0, 0, 0}, 0x42230200, 0x42230200}, {NONE, {0, 0, 0}, 0x42270200, 0x42270200},
    };
    for (const Case& c : cases) {
        // The model-five cases change only the third argument and leave the fourth at 2, which is
        // why they ask only for Ch1-Ch4 pages and the 0x4200 page.
        geInstall(8, 8, c.mode == M5 ? 5 : 2, 2, c.mode == DPDL);
        SYS_3DMode = c.mode == D3;
        // Both halves get the same flags, so one table serves the 0x421 and 0x422 requests. The
        // index h * 4 + 1 + k fills 1 to 3 and 5 to 7 and leaves out each half's first channel.
        for (int h = 0; h < 2; ++h)
            for (int k = 0; k < 3; ++k)
                SYS_CombineCh[h * 4 + 1 + k] = c.c[k];
        // The derived group flags, as the combine tallies leave them.
        for (int g = 0; g < 8; g += 4) {
            // The flags above were written directly, without tallies, so the values derived from
            // them are filled in by hand. A channel counts as combined if it joins the one before
            // it or the next one joins it: {1, 1, 0} gives 1, 1, 1, 0 and {1, 0, 1} gives 1, 1, 1,
            // 1.
            const int* k = SYS_CombineCh + g;
            SYS_Combine[g] = k[1], SYS_Combine[g + 1] = k[1] || k[2];
            SYS_Combine[g + 2] = k[2] || k[3], SYS_Combine[g + 3] = k[3];
        }
        // A refused request ends the test here, because the comparison below reads Page and would
        // otherwise judge a page this case did not open.
        ASSERT_EQ(CreatePage(c.requested), 0) << std::hex << c.requested << " mode " << c.mode;
        EXPECT_EQ(Page->id, c.shown) << std::hex << c.requested << " mode " << c.mode << " " << c.c[0]
                                     << c.c[1] << c.c[2];
    }
}

TEST_F(GeffectPagesTest, EveryRowIsOpenedWithItsOwnTabsAndHalf)
{
    // Every row of the group names its half and the tab that leads to it: Ch5-Ch8 rows carry
    // the second left tab and the Ch5-Ch8 bottom tabs (whose pages are the 0x422x ids).
    for (const PageRecord& r : geffectRows()) {
        // The top three hex digits tell the half and the top four the page: 0x42230100 gives 0x422
        // and 0x4223. The lower digits only separate the variants.
        const bool second = (r.id >> 20) == 0x422;
        if ((r.id >> 16) == 0x4200) {
            EXPECT_EQ(r.slots[1].argument, 0) << std::hex << r.id;
            continue;
        }
        EXPECT_STREQ(r.names[1], second ? "Ch5-Ch8" : "Ch1-Ch4") << std::hex << r.id;
        EXPECT_EQ(r.slots[1].argument, second ? 2 : 1) << std::hex << r.id;
        const HFDef* hf = (const HFDef*)r.slots[2].definition;
        const int tab = r.slots[2].argument;
        // The page check inside the loop runs only on a match, so a tab missing from the list
        // would pass unnoticed without this flag.
        bool found = false;
        for (const HFDef* t = hf; t->id; ++t)
            if (t->id == tab) {
                found = true;
                EXPECT_EQ(t->page >> 16, r.id >> 16) << std::hex << r.id;
            }
        EXPECT_TRUE(found) << std::hex << r.id;
    }
}

TEST_F(GeffectPagesTest, AGroupingChangeRebuildsTheShownPageInItsNewVariant)
{
    geInstall(8, 8, 2, 2, false);
    // Channels 1 to 3 are grouped before the page opens, so it starts in the 0200 variant. The
    // later Ch4 tally makes the flags {1, 1, 1}, which is variant 0700.
    group(0, 1, 1, 0);
    ASSERT_EQ(CreatePage(0x42110000), 0);  // the "Ch1 - Ch4" tab's page
    h_.pass();
    ASSERT_EQ(Page->id, 0x42110200u);
    EXPECT_TRUE(FindButton(49) && FindButton(50) && FindButton(51));  // three priority rows
    tally("Global Effect@Ch1-Ch4@Combine@Ch4", "true");
    h_.pass(2);
    EXPECT_EQ(Page->id, 0x42110700u);
    // GL_NowPage keeps the id that was asked for while Page points at the variant shown. The
    // rebuild needs the general id, since the variant's own id would pin the page to the old
    // grouping.
    EXPECT_EQ(GL_NowPage, 0x42110000u);

    // The Brick page follows the grouping too; the 3D Mode page does not.
    ASSERT_EQ(CreatePage(0x42120000), 0);
    EXPECT_EQ(Page->id, 0x42120100u);
    group(0, 1, 0, 1);
    // group has already run one pass; this second one matches the pass(2) used for the combiner
    // page above.
    h_.pass();
    EXPECT_EQ(Page->id, 0x42120200u);
    ASSERT_EQ(CreatePage(0x42160000), 0);
    // Remembers the record itself, so the check after the grouping change shows that no other
    // variant was chosen.
    const PageRecord* shown = Page;
    group(0, 0, 1, 1);
    h_.pass();
    EXPECT_EQ(Page, shown);
    EXPECT_EQ(GL_NowPage, 0x42160000u);
}

TEST_F(GeffectPagesTest, ModelFiveWithOneUnitShowsChannelsOneAndTwo)
{
    geInstall(8, 0, 5, 0, false);
    SYS_MyFxuMax = 1;
    ASSERT_EQ(CreatePage(0x42210000), 0);
    // Asking for a Ch5-Ch8 page on this one-unit installation lands on the Ch1-Ch4 combiner row
    // instead of failing, and so does the request built from "4222".
    EXPECT_EQ(Page->id, 0x42110800u);
    ASSERT_EQ(CreatePage(win_field_page_id("4222")), 0);
    EXPECT_EQ(Page->id, 0x42110800u);
    // Brick and Combine Gp Select of channels 1-4 do not exist on that unit.
    EXPECT_NE(CreatePage(0x42120000), 0);
    EXPECT_NE(CreatePage(0x42170000), 0);
    // The two refused requests return non-zero and leave the page that was open in place.
    EXPECT_EQ(Page->id, 0x42110800u);
    // The Depth mode is hidden there.
    ASSERT_EQ(CreatePage(0x42110000), 0);
    EXPECT_EQ(BT_GetVisible(21), BTE_CUTOFF);
}

TEST_F(GeffectPagesTest, ThreeDModePagesNeedAUnitThatHasThem)
{
    geInstall(1, 1, 2, 2, false);
    EXPECT_NE(CreatePage(0x42160000), 0);
    EXPECT_NE(CreatePage(0x42260000), 0);
    // Raising only the first argument from 1 to 4 is enough to let the Ch5-Ch8 page open, with the
    // second still at 1.
    geInstall(4, 1, 2, 2, false);
    EXPECT_EQ(CreatePage(0x42260000), 0);
}

// ---------------------------------------------------------------- combiner priority

TEST_F(GeffectPagesTest, PriorityButtonsFollowTheLastModeTallyOfTheSet)
{
    geInstall(8, 8, 2, 2, false);  // wide: the Depth tally is the set's last
    group(0, 1, 0, 0);
    ASSERT_EQ(CreatePage(0x42110000), 0);
    ASSERT_EQ(Page->id, 0x42110100u);
    const Ids prio = {17, 18, 33, 34};
    const char* P = "Global Effect@Ch1-Ch4@Combiner Priority@";
    tally((std::string(P) + "Auto").c_str(), "true");
    tally((std::string(P) + "Mix").c_str(), "false");
    // Auto is already on here, but the buttons wait for the tally that closes the set. Acting on
    // each one as it came would grey them from a half-received set.
    EXPECT_TRUE(withEnable(BTE_DISABLED).empty());  // no Depth tally yet
    tally((std::string(P) + "Depth").c_str(), "false");
    Ids grey = withEnable(BTE_DISABLED);
    EXPECT_EQ(grey, prio);
    // A mode value that is neither "true" nor "false" changes nothing.
    tally((std::string(P) + "Auto").c_str(), "null");
    tally((std::string(P) + "Depth").c_str(), "maybe");
    // Both odd values arrive after a complete set, and the closing Depth tally is one of them, so
    // neither the stored modes nor the greying may move.
    EXPECT_EQ(withEnable(BTE_DISABLED), prio);
    tally((std::string(P) + "Auto").c_str(), "false");
    tally((std::string(P) + "Depth").c_str(), "false");
    EXPECT_TRUE(withEnable(BTE_DISABLED).empty());

    // Not wide: Depth is greyed from the start and the Mix tally is the last of the set.
    geInstall(8, 8, 4, 4, false);
    // Drops the modes tallied so far, so the second part also starts from an incomplete set.
    GE_ResetState();
    ASSERT_EQ(CreatePage(0x42110000), 0);
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({21}));
    tally((std::string(P) + "Auto").c_str(), "true");
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({21}));
    tally((std::string(P) + "Mix").c_str(), "false");
    // Button 21 was grey from the start; the Mix tally now closes the set and adds the four
    // priority buttons because Auto is on.
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({17, 18, 21, 33, 34}));
}

TEST_F(GeffectPagesTest, TwoCombinersKeepTheirOwnSets)
{
    geInstall(8, 8, 1, 1, false);
    group(1, 1, 0, 1);
    ASSERT_EQ(CreatePage(0x42210000), 0);
    ASSERT_EQ(Page->id, 0x42210600u);
    const char* P = "Global Effect@Ch5-Ch8@Combiner Priority@";
    tally((std::string(P) + "Combiner2 Mix").c_str(), "true");
    tally((std::string(P) + "Combiner2 Depth").c_str(), "false");
    // Only the second combiner's buttons go grey: its Mix mode is on and its Depth tally closes
    // the set. The later Combiner1 Depth tally closes a set with no mode on, so 17, 18, 33 and 34
    // stay usable.
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({20, 21, 36, 37}));
    tally((std::string(P) + "Combiner1 Depth").c_str(), "false");
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({20, 21, 36, 37}));
    // The priority buttons address the page's half.
    Net_TestReset();
    press(18);
    EXPECT_EQ(queued("Priority"), std::vector<std::string>{"put " + std::string(P) + "Combiner1 Priority1#Ch6"});
}

TEST_F(GeffectPagesTest, PairPageOfOneUnitGreysTheSecondPair)
{
    geInstall(8, 8, 2, 2, true);
    SYS_MyFxuMax = 1;
    GL_FxuModelDP[0] = GL_FxuModelDP[1] = 2;
    ASSERT_EQ(CreatePage(0x42110000), 0);
    ASSERT_EQ(Page->id, 0x42110900u);
    // With a single unit the second pair has nothing behind it, so its whole block is greyed
    // before any tally arrives.
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({20, 21, 22, 36, 37, 38, 54}));
    // Its buttons address each pair's unit.
    Net_TestReset();
    press(21);
    EXPECT_EQ(queued("Priority"), std::vector<std::string>{});  // greyed
    press(18);
    EXPECT_EQ(queued("Priority"),
              std::vector<std::string>{"put Global Effect@Ch1-Ch2@Combiner Priority@Priority1#Ch2"});
    const char* P = "Global Effect@Ch1-Ch2@Combiner Priority@";
    tally((std::string(P) + "Auto").c_str(), "true");
    tally((std::string(P) + "Depth").c_str(), "false");
    // Auto on the first pair adds 17, 18, 33 and 34 to the block already greyed; the second pair's
    // buttons stay as they were.
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({17, 18, 20, 21, 22, 33, 34, 36, 37, 38, 54}));
}

// ---------------------------------------------------------------- brick and shadow

TEST_F(GeffectPagesTest, BrickIsGreyedWithoutAGroupOfThree)
{
    geInstall(8, 8, 2, 2, false);
    group(0, 1, 0, 1);
    ASSERT_EQ(CreatePage(0x42120000), 0);
    EXPECT_EQ(Page->id, 0x42120200u);
    // Flags {1, 0, 1} make two separate pairs, so neither group reaches three channels and every
    // button is grey. Flags {0, 1, 1} join channels 2 to 4, and all become usable.
    EXPECT_EQ(withEnable(BTE_DISABLED), all());
    group(0, 0, 1, 1);
    ASSERT_EQ(CreatePage(0x42120000), 0);
    EXPECT_EQ(Page->id, 0x42120100u);
    EXPECT_TRUE(withEnable(BTE_DISABLED).empty());
    Net_TestReset();
    press(17);
    EXPECT_EQ(puts("Brick@"), std::vector<std::string>{"put Global Effect@Ch1-Ch4@Brick@Brick#true"});
}

TEST_F(GeffectPagesTest, TheTwoChannelShadowStandsForThePairTheGroupHas)
{
    geInstall(8, 8, 2, 2, false);
    group(0, 1, 1, 0);
    ASSERT_EQ(CreatePage(0x42130000), 0);
    ASSERT_EQ(Page->id, 0x42130000u);
    ASSERT_TRUE(FindButton(20));
    EXPECT_STREQ(FindButton(20)->caption, "Ch1+Ch2\nShadow");
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({49}));
    const std::vector<std::string> subs = queued("Ch1+Ch2 Shadow");
    EXPECT_NE(std::find(subs.begin(), subs.end(), "add Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow"), subs.end());
    Net_TestReset();
    press(20);
    EXPECT_EQ(puts("Shadow"), std::vector<std::string>{"put Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow#true"});
    // The unit's answer lights the toggle and keeps the channel-1 source usable.
    tally("Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow", "false");
    // With the pair shadow not yet reported on, a false Ch1 Shadow greys button 18. The true pair
    // tally below releases it again, although Ch1 Shadow is still false.
    EXPECT_TRUE(withEnable(BTE_DISABLED).count(18));
    tally("Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow", "true");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(20), 1);
    EXPECT_EQ(shadow_combine_proc, 1);
    EXPECT_FALSE(withEnable(BTE_DISABLED).count(18));
    Net_TestReset();
    press(20);
    // The toggle sends the opposite of the state the unit last reported: true while it was off,
    // false now that it is lit.
    EXPECT_EQ(puts("Shadow"), std::vector<std::string>{"put Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow#false"});

    // Only c4: channel 3's shadow alone.
    group(0, 0, 0, 1);
    ASSERT_EQ(CreatePage(0x42130000), 0);
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({17, 20, 33}));
    Net_TestReset();
    press(20);
    // Button 20 is grey without a usable pair, so the press must leave the queue without a "put"
    // line.
    EXPECT_TRUE(puts("Shadow").empty());

    // c3 and c4: the second pair, on the Ch5-Ch8 page with its own names.
    group(1, 0, 1, 1);
    ASSERT_EQ(CreatePage(0x42230000), 0);
    // Flags {0, 1, 1} group the last three channels, so the pair moves up by one from the first
    // two: on this half it is Ch6+Ch7, in the caption and in the path sent.
    EXPECT_STREQ(FindButton(20)->caption, "Ch6+Ch7\nShadow");
    Net_TestReset();
    press(20);
    EXPECT_EQ(puts("Shadow"), std::vector<std::string>{"put Global Effect@Ch5-Ch8@Shadow@Ch6+Ch7 Shadow#true"});
}

TEST_F(GeffectPagesTest, DualLinkShadowFollowsThePairs)
{
    geInstall(8, 8, 2, 2, true);
    SYS_MyFxuMax = 3;
    // Sets the third pair's flags directly, for the Ch5-Ch6 tally used below; the last line of the
    // test clears them again.
    SYS_CombineDP[2][0] = SYS_CombineDP[2][1] = 1;
    ASSERT_EQ(CreatePage(0x42230000), 0);
    ASSERT_EQ(Page->id, 0x42230100u);
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({49, 50, 51}));
    tally("Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow", "false");
    // The path names the pair Ch5-Ch6, yet the item in it is still called Ch1 Shadow. Its false
    // value greys 18 and 19 on top of the three greyed at the start.
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({18, 19, 49, 50, 51}));
    SYS_CombineDP[2][0] = SYS_CombineDP[2][1] = 0;
}

// ---------------------------------------------------------------- 3D mode

TEST_F(GeffectPagesTest, ThreeDModeListShowsTheFourValues)
{
    geInstall(8, 8, 2, 2, false);
    ASSERT_EQ(CreatePage(0x42160000), 0);
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({49, 50}));  // not in 3D mode
    EXPECT_STREQ(LS_GetData(1, 0, 0), "Parallax");
    EXPECT_STREQ(LS_GetData(1, 0, 1), "Disparity");
    tally("Global Effect@Ch1-Ch4@3D Mode@Parallax@2ch Parallax", "1.50");
    tally("Global Effect@Ch1-Ch4@3D Mode@Disparity@1ch Disparity", std::string(40, '7').c_str());
    // The arguments after the list number are column and row: the 2ch value goes to column 2 and
    // Parallax is row 0. The 1ch Disparity value is therefore read at column 1, row 1.
    EXPECT_STREQ(LS_GetData(1, 2, 0), "1.50");
    // An overlong value is cut to 31 characters rather than refused: 40 sevens go in and 31 come
    // out.
    EXPECT_EQ(std::string(LS_GetData(1, 1, 1)), std::string(31, '7'));
    ASSERT_EQ(CreatePage(0x42130000), 0);
    SYS_3DMode = 1;
    // Reset after the page has been left, so the count of four below holds only the lines queued
    // by opening it again.
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x42160000), 0);
    EXPECT_EQ(Page->id, 0x42160200u);
    EXPECT_TRUE(withEnable(BTE_DISABLED).empty());
    EXPECT_STREQ(LS_GetData(1, 2, 0), "1.50");  // kept between visits
    EXPECT_EQ(queued("3D Mode").size(), 4u);
}

// ---------------------------------------------------------------- combine groups

TEST_F(GeffectPagesTest, CombineGroupsShowWhatTheUnitsOffer)
{
    geInstall(8, 8, 1, 1, false);
    GL_FxuSdiIF[0] = 1;
    Net_TestReset();  // the queue holds only this page's lines
    ASSERT_EQ(CreatePage(0x42170000), 0);
    // On this installation the page opens with all six groups greyed and subscribes to nothing, so
    // no later tally could release them.
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({17, 18, 19, 20, 21, 22}));
    EXPECT_TRUE(queued("Combine Gp Select").empty());
    CreatePage(0x42130000);

    geInstall(8, 8, 2, 2, false);
    GL_FxuSdiIF[0] = 1;
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x42170000), 0);
    EXPECT_EQ(queued("Combine Gp Select"),
              (std::vector<std::string>{"add Global Effect@Ch1-Ch4@Combine Gp Select@Available",
                                        "add Global Effect@Ch1-Ch4@Combine Gp Select@Set"}));
    tally("Global Effect@Ch1-Ch4@Combine Gp Select@Available", "5");
    // The value is a bit mask with button 17 as bit 0 and button 22 as bit 5. 5 is bits 0 and 2,
    // so 17 and 19 are usable and the other four grey.
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({18, 20, 21, 22}));
    // Text that is not a number, a negative value and one too large for six groups must all be
    // dropped, with the last good mask, 5, still in force.
    for (const char* bad : {"abc", "-1", "", "300"}) {
        tally("Global Effect@Ch1-Ch4@Combine Gp Select@Available", bad);
        EXPECT_EQ(withEnable(BTE_DISABLED), Ids({18, 20, 21, 22})) << bad;
    }
    // 63 sets all six bits, so every group can be pressed; the Set mask 2 is bit 1, which lights
    // button 18 alone.
    tally("Global Effect@Ch1-Ch4@Combine Gp Select@Available", "63");
    tally("Global Effect@Ch1-Ch4@Combine Gp Select@Set", "2");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(18), 1);
    EXPECT_EQ(BT_GetOnOff(17), 0);
    Net_TestReset();
    press(18);
    press(19);
    // A lit group sends Reset and an unlit one Set, each with its own bit only: 2 for button 18
    // and 4 for button 19.
    EXPECT_EQ(queued("Combine Gp Select"),
              (std::vector<std::string>{"put Global Effect@Ch1-Ch4@Combine Gp Select@Reset#2",
                                        "put Global Effect@Ch1-Ch4@Combine Gp Select@Set#4"}));
    tally("Global Effect@Ch1-Ch4@Combine Gp Select@Set", "-1");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(18), 1);  // a bad mask leaves the groups as they were
    Net_TestReset();
    CreatePage(0x42130000);
    EXPECT_EQ(queued("Combine Gp Select").size(), 2u);  // both removed

    // In 3D mode only the first group counts.
    SYS_3DMode = 1;
    ASSERT_EQ(CreatePage(0x42270000), 0);
    EXPECT_EQ(Page->id, 0x42270300u);
    GL_FxuSdiIF[1] = 1;
    // The page is opened again after the second half's flag is set, so it is built with that flag
    // in place.
    ASSERT_EQ(CreatePage(0x42270000), 0);
    tally("Global Effect@Ch5-Ch8@Combine Gp Select@Available", "5");
    // The same mask 5 released two groups before; in 3D mode bit 2 is ignored and just button 17
    // is left usable.
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({18, 19, 20, 21, 22}));
    EXPECT_STREQ(geff_ch, "Ch5-Ch8");
}

TEST_F(GeffectPagesTest, DualProcessorGroupsAreOneAPair)
{
    geInstall(8, 8, 2, 2, true);
    GL_FxuModelDP[0] = GL_FxuModelDP[1] = 2;
    GL_FxuSdiIFDP[0] = 1;
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x42170000), 0);
    ASSERT_EQ(Page->id, 0x42170100u);
    // Each pair has its own Available and Set paths, so two pairs queue four subscriptions.
    EXPECT_EQ(queued("Combine Gp Select").size(), 4u);
    tally("Global Effect@Ch1-Ch2@Combine Gp Select@Available", "1");
    tally("Global Effect@Ch3-Ch4@Combine Gp Select@Available", "0");
    // Each button stands for one pair and looks at that pair's own mask: 17 is released by the 1
    // from Ch1-Ch2, and 18 is greyed by the 0 from Ch3-Ch4.
    EXPECT_EQ(withEnable(BTE_DISABLED), Ids({18}));
    tally("Global Effect@Ch3-Ch4@Combine Gp Select@Available", "1");
    EXPECT_TRUE(withEnable(BTE_DISABLED).empty());  // Ch1-Ch2 stays as it was
    tally("Global Effect@Ch3-Ch4@Combine Gp Select@Set", "1");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(18), 1);
    Net_TestReset();
    press(18);
    press(17);
    // Both presses send mask 1, because each pair has a single group. The path tells them apart:
    // the lit Ch3-Ch4 button resets, the unlit Ch1-Ch2 button sets.
    EXPECT_EQ(queued("Combine Gp Select"),
              (std::vector<std::string>{"put Global Effect@Ch3-Ch4@Combine Gp Select@Reset#1",
                                        "put Global Effect@Ch1-Ch2@Combine Gp Select@Set#1"}));
}

}  // namespace
