// The effect register pages: region masks of the selector, list lines into rows, the block and
// region rules, every operation's command line, the Status grid, and the pages drawn whole.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/region.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/register_pages.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/effect/effect_pages.h"
#include "pages/opkit/effect_region.h"
#include "services/dropdirs.h"
#include "services/regcache.h"
#include "pages/effect/effect_frame.h"
#include "pages/pagegroups.h"
#include "tables/pagetable.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_EFFECT_WRITE_REFERENCE";

class EffectPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_Effect}));
        // Images and window icons change an 8-bit screen's palette, and so what later tests
        // see: these pages draw on a 16-bit screen like the board's.
        deep_.reset(new shot::BoardDepthScreen);
        kept_.reset(new regpages::RegionRowsKept({6, 26, 34}));
        keep(GL_FxuModel[0], SYS_MySwrMax);
        GL_FxuModel[0] = 0;
        SYS_MySwrMax = 1;
        Effect_ResetState();
        EffectWOName = 0;
        Register_FreeAll();
        Register_StatusReport(1);
    }
    void TearDown() override
    {
        CloseWindow();
        PageObjectTest::TearDown();
        deep_.reset();
        // The drop-folder check runs on a count of passes: it starts again as in a fresh
        // program, so that the passes run here move no later test's check.
        DropDirs_Reset();
        kept_.reset();
        given_.restore();
        Effect_ResetState();
        EffectWOName = 0;
        Register_FreeAll();
        Register_StatusReport(0);
    }
    static void select(int row, std::initializer_list<int> ids) { regpages::select(row, ids); }
    static void list(const char* region, const char* line)
    {
        std::string path = std::string("Effect@Effect@Attribute@List@") + region;
        tally(path.c_str(), line);
    }
    static const KnobRecord* knobRec(int id) { return regpages::knobRec(id); }
    static std::vector<std::string> puts() { return queued("put Effect@Effect@"); }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
    std::unique_ptr<regpages::RegionRowsKept> kept_;
};

TEST_F(EffectPages, RegionMasksFollowTheSelector)
{
    char mask[17];
    // One region at a time: its own mask text, and its bits in no other region.
    uint64_t seen = 0;
    for (int i = 0; i < EFFECT_REGIONS; ++i) {
        const EffectRegionRow& r = EffectRegion[i];
        select(26, {r.id});
        if (PaneRegion_IsSelected(26, r.id) == 0)
            continue;
        effect_bitmap(EffectFam, mask);
        char want[17];
        snprintf(want, sizeof want, "%08X%08X", r.hi, r.lo);
        EXPECT_STREQ(mask, want) << r.label;
        const uint64_t bits = (uint64_t)r.hi << 32 | r.lo;
        EXPECT_EQ(seen & bits, 0u) << r.label;
        seen |= bits;
        EXPECT_EQ(__builtin_popcountll(bits), i >= 16 && i <= 23 ? 2 : 1) << r.label;
    }
    EXPECT_EQ(__builtin_popcountll(seen), 47);
    EXPECT_EQ(EffectRegion[EFFECT_REGIONS].hi, 0xFFFFFFFFu);
    struct {
        std::initializer_list<int> ids;
        const char* mask;
    } cases[] = {
        {{0x101, 0x120}, "0000000000101002"},
        {{0x104, 0x170}, "0002200000000000"},
        {{0x101, 0x111}, "0000000000000022"},
        {{}, "0000000000000000"},
    };
    for (auto& c : cases) {
        select(26, c.ids);
        effect_bitmap(EffectFam, mask);
        EXPECT_STREQ(mask, c.mask);
    }
    // Effects-unit model 5 of channel group 1 picks row 6 (no Sub row, no FXU 3ch and 4ch).
    EXPECT_EQ(effect_selector_row(EffectFam), 26);
    GL_FxuModel[0] = 5;
    EXPECT_EQ(effect_selector_row(EffectFam), 6);
    select(6, {0x101, 0x105, 0x122});
    effect_bitmap(EffectFam, mask);
    EXPECT_STREQ(mask, "0000000000000002");
    GL_FxuModel[0] = 0;
    // The DEV/PBUS row knows only its 13 regions.
    EXPECT_EQ(effect_selector_row(EffectExFam), 34);
    select(34, {0x130, 0x140});
    effect_bitmap(EffectExFam, mask);
    EXPECT_STREQ(mask, "0000010010000000");
}

TEST_F(EffectPages, ListLinesFillTheRows)
{
    select(26, {0x101});
    effect_single_init(EffectFam);
    EffectListRow* t = EffectC;
    struct {
        const char* line;
        int result, row;
        const char* name;
        const char* state;
        const char* dissolve;
        int duration;
    } cases[] = {
        {"7,,Wipe A,L,D,30", 6, 6, "Wipe A", "L", "30", 30},
        {"5,E,,,,0", 4, 4, "", "E", "", 0},
        {"8,E,Gone,L,,0", 7, 7, "Gone", "E", "", 0},  // an empty register never shows L
        {"9,,ABCDEFGHIJKLMNOPQRST,,,0", 8, 8, "ABCDEFGHIJK", "", "", 0},
        {"11,,Seven,,D,45,extra", 10, 10, "Seven", "", "45", 45},
        {"13,,Bad\x01Name,,,0", 12, 12, "Bad\x01Name", "", "", 0},
        {"12,,Five,,D", 0, -1, nullptr, nullptr, nullptr, 0},
        {"0,,Zero,,,0", -1, -1, nullptr, nullptr, nullptr, 0},
        {"100,,Hundred,,,0", -1, -1, nullptr, nullptr, nullptr, 0},
    };
    for (auto& c : cases) {
        EXPECT_EQ(effect_setdata(EffectFam, c.line, t), c.result) << c.line;
        if (c.row < 0)
            continue;
        EXPECT_STREQ(t[c.row].name, c.name) << c.line;
        EXPECT_STREQ(t[c.row].state, c.state) << c.line;
        EXPECT_STREQ(t[c.row].dissolve, c.dissolve) << c.line;
        EXPECT_EQ(t[c.row].duration, c.duration) << c.line;
    }
    EXPECT_EQ(effect_setdata(EffectFam, nullptr, t), -1);
    // "e": empty here, stored in another region, while regions are selected.
    list("User3", "5,,Other,,,0");
    EXPECT_EQ(effect_setdata(EffectFam, "5,E,,,,0", t), 4);
    EXPECT_STREQ(t[4].state, "e");
    // The DEV/PBUS family takes 1 to 250 and no dissolve.
    EXPECT_EQ(effect_setdata(EffectExFam, "250,,Last,,D,20", t), 249);
    EXPECT_STREQ(t[249].dissolve, "");
    EXPECT_EQ(effect_setdata(EffectExFam, "251,,Over,,,0", t), -1);
}

TEST_F(EffectPages, TwoListRegionsStayCompatible)
{
    struct {
        int a, b, changed;  // the list that changed (1 or 2)
        int wantA, wantB;
    } cases[] = {
        {10, 12, 2, 12, 12},  // User 3, User 5 for list 2: list 1 follows
        {25, 34, 2, 25, 34},  // Dev2, Dev11: both stay
        {4, 3, 2, 4, 3},      // M/E-1 Sub, P/P
        {2, 37, 1, 2, 2},     // M/E-3 for list 1 while list 2 is GPI
        {16, 18, 2, 16, 18},  // FXU 1ch, FXU 3ch: same half
        {16, 20, 2, 20, 20},  // the other half
    };
    for (auto& c : cases) {
        EffectFam.RegionA = c.a;
        EffectFam.RegionB = c.b;
        if (c.changed == 2)
            effect_region1_check(EffectFam);
        else
            effect_region2_check(EffectFam);
        EXPECT_EQ(EffectFam.RegionA, c.wantA) << c.a << "," << c.b;
        EXPECT_EQ(EffectFam.RegionB, c.wantB) << c.a << "," << c.b;
    }
    struct {
        int a, b, changed, wantA, wantB;
    } ex[] = {
        {28, 36, 2, 36, 36},  // P-Bus for list 2 while list 1 shows DEV5
        {28, 35, 2, 28, 35},  // DEV12 leaves DEV5
        {30, 36, 1, 30, 30},  // DEV7 for list 1 while list 2 shows the P-Bus
    };
    for (auto& c : ex) {
        EffectExFam.RegionA = c.a;
        EffectExFam.RegionB = c.b;
        if (c.changed == 2)
            effect_region1_check(EffectExFam);
        else
            effect_region2_check(EffectExFam);
        EXPECT_EQ(EffectExFam.RegionA, c.wantA);
        EXPECT_EQ(EffectExFam.RegionB, c.wantB);
    }
}

TEST_F(EffectPages, LockSendsTheMaskAndBlock)
{
    select(26, {0x101, 0x111});
    enter(0x62220000);
    turn(3, 3);
    turn(1, 10);
    Net_TestReset();
    press("LOCAL@Effect@Lock@Lock");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000000000022,10,12,true"});
    // A locked selected register unlocks; the cache's report lights the lamp.
    list("M/E-1", "10,,Ten,L,,0");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_STREQ(LS_GetData(1, 2, 9), "L");
    Net_TestReset();
    press("LOCAL@Effect@Lock@Lock");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000000000022,10,12,false"});
    ASSERT_NE(FindButton(1), nullptr);
    EXPECT_STREQ(FindButton(1)->caption, "M/E-1\netc...");
}

TEST_F(EffectPages, BlockRulesKeepTheBlockInsideTheList)
{
    struct {
        PageId page;
        EffectFamily* f;
        int num, touched, start, knob1;
    } cases[] = {
        {0x62220000, &EffectFam, 10, 95, 89, 90},
        {0x62220000, &EffectFam, 10, 3, 3, 4},
        {0x62620000, &EffectExFam, 10, 245, 240, 241},
        {0x62620000, &EffectExFam, 1, 249, 249, 250},
    };
    select(34, {0x130});
    for (auto& c : cases) {
        enter(c.page);
        turn(3, c.num);
        pick(1, c.touched);
        EXPECT_EQ(c.f->ListSelC, c.start) << c.touched;
        ASSERT_NE(knobRec(1), nullptr);
        EXPECT_EQ((int)knobRec(1)->value, c.knob1) << c.touched;
        for (int r = 0; r < c.f->regs; ++r)
            EXPECT_EQ(LS_IsSelected(1, r) != 0, r >= c.start && r < c.start + c.num) << r;
    }
    // Out of range: nothing changes.
    pick(1, 250);
    turn(1, 251);
    turn(3, 0);
    EXPECT_EQ(EffectExFam.ListSelC, 249);
    EXPECT_EQ(EffectExFam.ListNum, 1);
}

TEST_F(EffectPages, TwoListOperationsSendTheirLines)
{
    EffectFam.RegionA = 0;
    EffectFam.RegionB = 1;
    EffectFam.ListSelA = 0;
    EffectFam.ListSelB = 4;
    EffectFam.ListNum = 2;
    enter(0x62230000);
    EXPECT_EQ(queued("Effect@Effect@Attribute@List@"),
              (std::vector<std::string>{"read Effect@Effect@Attribute@List@M/E-1",
                                        "read Effect@Effect@Attribute@List@M/E-2"}));
    EXPECT_EQ(queued("MP2 Auto Correct"), std::vector<std::string>{"add Effect@Effect@Copy/Merge@MP2 Auto Correct"});
    Net_TestReset();
    press("LOCAL@Effect@Copy@Copy");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Effect@Copy/Merge@Copy#M/E-1,1,2,M/E-2,5,false"});
    // Merge greys while Num is above 1; MP2 Auto Correct only between a main and a Sub region.
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(52), BTE_DISABLED);
    turn(3, 1);
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
    Net_TestReset();
    press("LOCAL@Effect@Copy@W/o Name");
    press("LOCAL@Effect@Copy@Merge");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Effect@Copy/Merge@Merge#M/E-1,1,M/E-2,5"});
    EXPECT_EQ(EffectWOName, 1);
    struct {
        int a, b, enabled;
    } sub[] = {{0, 7, 1}, {4, 7, 0}, {0, 1, 0}};
    for (auto& s : sub) {
        EffectFam.RegionA = s.a;
        EffectFam.RegionB = s.b;
        enter(0x62240000);
        EXPECT_EQ(BT_GetVisible(52), s.enabled ? BTE_ENABLED : BTE_DISABLED) << s.a << "," << s.b;
    }
    EffectFam.RegionA = 8;
    EffectFam.RegionB = 8;
    enter(0x62250000);
    Net_TestReset();
    press("LOCAL@Effect@Swap@Swap");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Effect@Swap@Swap#User1,1,1,User1,5,true"});
    // Without a switcher a two-list page on a switcher region opens on FXU 1ch.
    SYS_MySwrMax = 0;
    EffectFam.RegionA = 0;
    enter(0x62230000);
    EXPECT_EQ(EffectFam.RegionA, 16);
    EXPECT_EQ(EffectFam.RegionB, 16);
    // The DEV/PBUS Copy page starts on DEV1.
    enter(0x62630000);
    EXPECT_EQ(EffectExFam.RegionA, 24);
    EXPECT_EQ(EffectExFam.RegionB, 24);
}

TEST_F(EffectPages, AttributeSendsDissolveAndTemporaryDurations)
{
    select(26, {0x101, 0x103, 0x140});
    enter(0x62210000);
    EXPECT_EQ(queued("Temporary Duration"),
              std::vector<std::string>{"add Effect@Effect@Attribute@Temporary Duration@M/E-1"});
    Net_TestReset();
    turn(5, 25);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Attribute@Temporary Duration@M/E-1#25",
                                                "put Effect@Effect@Attribute@Temporary Duration@M/E-3#25",
                                                "put Effect@Effect@Attribute@Temporary Duration@P-Bus#25"}));
    // A tally of another region changes nothing; the reference's shows on knob 5.
    tally("Effect@Effect@Attribute@Temporary Duration@M/E-3", "70");
    EXPECT_EQ(EffAttri_TempDur, -1);
    tally("Effect@Effect@Attribute@Temporary Duration@M/E-1", "12");
    EXPECT_EQ(EffAttri_TempDur, 12);
    // The selected register gains dissolve: the knob column grows its duration knob.
    list("M/E-1", "1,,One,,D,30");
    h_.pass();
    EXPECT_EQ(EffAttri_Knob, 1);
    ASSERT_NE(knobRec(4), nullptr);
    EXPECT_EQ((int)knobRec(4)->value, 30);
    Net_TestReset();
    press("LOCAL@Effect@Attribute@Effect Dissolve");
    turn(4, 40);
    turn(4, 1000);
    EXPECT_EQ(puts(), (std::vector<std::string>{
                          "put Effect@Effect@Attribute@Effect Dissolve#000001000000000A,1,1,false,30",
                          "put Effect@Effect@Attribute@Effect Dissolve#000001000000000A,1,1,true,40"}));
    // A device reference greys the dissolve button.
    select(26, {0x132});
    enter(0x62210000);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
}

TEST_F(EffectPages, DeleteAndRenameGoThroughTheirWindows)
{
    select(26, {0x100});
    enter(0x62260000);
    Net_TestReset();
    press("LOCAL@Effect@Delete@Delete");
    EXPECT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_Caption(), "Effect 1-99 Delete");
    EXPECT_TRUE(puts().empty());
    effwin::press(16);
    h_.pass(20);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Effect@Delete@Delete#0000000000000001,1,1"});

    struct {
        const char* typed;
        std::vector<std::string> sent;
    } names[] = {
        {"A B.C", {"put Effect@Effect@Rename@Rename#0000000000000001,1,A_B_C"}},
        {"", {}},
    };
    for (auto& n : names) {
        enter(0x62270000);
        Net_TestReset();
        press("LOCAL@Effect@Rename@Rename");
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
        effwin::type(n.typed);
        h_.pass(5);
        EXPECT_EQ(puts(), n.sent) << n.typed;
    }
}

TEST_F(EffectPages, StatusGridSelectsAndCopiesPerHoldingRegion)
{
    EXPECT_EQ(effect_status_cell_at(294, 347), 37);
    EXPECT_EQ(effect_status_cell_at(344, 367), 37);
    EXPECT_EQ(effect_status_cell_at(345, 347), 0);
    EXPECT_EQ(effect_status_cell_at(120, 165), 0);  // position 0 stays empty
    for (int n = 1; n <= 99; ++n) {
        const int x = 120 + 58 * (n / 10) + 25, y = 165 + 26 * (n % 10) + 10;
        EXPECT_EQ(effect_status_cell_at(x, y), n);
    }
    list("M/E-1", "12,,Twelve,,,0");
    list("User3", "12,,Twelve,,,0");
    list("Dev2", "40,,Forty,L,,0");
    enter(0x62000000);
    touch(300, 350);
    EXPECT_EQ(effect_status_selected(), 36);
    touch(345, 347);
    EXPECT_EQ(effect_status_selected(), 36);
    turn(1, 40);
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(BT_GetVisible(52), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(53), BTE_DISABLED);
    turn(1, 12);
    press("LOCAL@Effect@Copy@From");
    h_.pass();
    EXPECT_STREQ(FindButton(50)->caption, "From 12\nTwelve");
    turn(1, 41);
    Net_TestReset();
    press("LOCAL@Effect@Copy@To");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@Copy#M/E-1,12,12,M/E-1,41,false",
                                                "put Effect@Effect@Copy/Merge@Copy#User3,12,12,User3,41,false"}));
    Net_TestReset();
    turn(1, 12);
    press("LOCAL@Effect@Lock@Lock");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000000000042,12,12,true"});
}

// The detail title of a register names it; an empty register's title is its number alone
// (the number that its grid cell shows in grey is no name).
TEST_F(EffectPages, StatusDetailTitleOfAnEmptyRegisterHasNoName)
{
    list("M/E-1", "1,,Wipe A,,,0");
    enter(0x62000000);
    // Pixels of the title's colour in the title bar right of "n:".
    auto nameInk = [](int n) {
        const std::string head = std::to_string(n) + ":";
        const int from = 320 + TDL_GetSymbolWidth(head.c_str(), 3) + 1;
        const uint32_t ground = shot::at(Screen, 696, 81);  // as the screen's depth keeps it
        int ink = 0;
        for (uint32_t p : shot::grab(from, 80, 697 - from, 17))
            ink += p != ground;
        return ink;
    };
    struct {
        int number;
        bool named;
    } cases[] = {{1, true}, {4, false}, {99, false}};
    for (auto& c : cases) {
        turn(1, c.number);
        h_.pass(2);
        EXPECT_EQ(effect_status_selected(), c.number - 1);
        EXPECT_EQ(nameInk(c.number) > 0, c.named) << c.number;
    }
}

// Every page of the group is the target of the tabs it shows, every tab leads to a page of the
// group or to one not built yet, and the page-jump window reaches the pages by number.
TEST_F(EffectPages, PagesAreReachedByTheirTabsAndByPageJump)
{
    auto built = [](PageId id) {
        for (const PageRecord* rows : {PageRows_Effect, PageRows_EffectMaster, PageRows_EffectUserFxu})
            for (const PageRecord* r = rows; r->id != PAGE_END; ++r)
                if (r->id == id)
                    return true;
        return false;
    };
    auto notYet = regpages::notYetBuilt;
    for (const VFDef* t = vf_effect; t->id > 0; ++t)
        EXPECT_TRUE(built(t->page) != notYet(t->page)) << std::hex << t->page;
    for (const HFDef* tabs : {hf_effect_effect, hf_effect_dp_effect})
        for (const HFDef* t = tabs; t->id > 0; ++t)
            EXPECT_TRUE(built(t->page)) << std::hex << t->page;
    for (const PageRecord* r = PageRows_Effect; r->id != PAGE_END; ++r) {
        if ((r->id & 0xFFFF0000u) == 0x62000000u || (r->id & 0x000F0000u) == 0)
            continue;  // the Status page and the group pages carry no bottom tab of their own
        EXPECT_TRUE(regpages::litsItsOwnTab(*r)) << std::hex << r->id;
    }
    struct {
        const char* digits;
        PageId page;
    } jumps[] = {{"6222", 0x62220000}, {"6200", 0x62000000}, {"6263", 0x62630000}};
    for (auto& j : jumps) {
        enter(0x00110000);
        ASSERT_EQ(effwin::jump(h_, j.digits), 0);
        EXPECT_EQ(GL_NowPage, j.page) << j.digits;
    }
}

// The pages drawn whole, compared with images checked by eye.
TEST_F(EffectPages, PagesMatchTheirReferences)
{
    select(26, {0x101, 0x111, 0x120});
    select(34, {0x130, 0x140});
    list("M/E-1", "1,,Wipe A,,,0");
    list("M/E-1", "2,,Spin,L,D,30");
    list("User2", "2,,Spin,L,D,30");
    list("FXU1", "3,,Flip,,,0");
    list("Dev1", "120,,Dev Reg,L,,0");
    list("M/E-2", "5,,Five,,,0");
    struct {
        const char* name;
        PageId page;
        int selC;
    } shots[] = {
        {"effect_attribute_off", 0x62210000, 0},
        {"effect_attribute_on", 0x62210000, 1},
        {"effect_copy", 0x62230000, 0},
        {"effect_rename", 0x62270000, 0},
        {"effect_status", 0x62000000, 0},
        {"effect_dev_lock", 0x62620000, 115},
    };
    EffectFam.RegionB = 1;
    for (auto& s : shots) {
        EffectFam.ListSelC = s.selC;
        EffectExFam.ListSelC = s.selC;
        enter(s.page);
        h_.pass(5);
        const std::string ref = std::string("gui/pages/effect/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
}

}  // namespace
