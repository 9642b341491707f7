// The user FXU wipe register ranges: channel-group masks and captions in both modes, the
// family's selector row, list lines of a range and the block rules with the range's numbers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/region.h"
#include "gui/pages/effect/effect_fxu_groups.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/effect/effect_eff100.h"
#include "services/regcache.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

using namespace wfix;

namespace {

// Checks the shared model behind the three register ranges without their real pages. Two small
// test pages, one with a single list and one with two, carry these knobs, whose limits span all
// three ranges so that values outside a range can reach its checks. The tests set dual link, model
// and group states, then call the effxxx functions with a family and read back its fields, the
// list selection and the knobs. Each family keeps its own block, while region and selection
// globals are shared and cleared after each test.
KnobDef nb_effxxx_test[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 399, "Panel@Common@Knob0", 7),
    NB_ROW(2, "To Reg", NBF_INT, 1, 399, "Panel@Common@Knob1", 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, "Panel@Common@Knob2", 7),
    NB_END,
};
constexpr PageId kSingle = 0x7E210000, kDual = 0x7E220000;

class EffxxxModel : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({
            PAGE_ROW(kSingle, PAGE_NAMES("Test", "Effxxx single"),
                     PAGE_SLOTS(PAGE_SLOT(OBJ_LS, ls_effect_effect_single, 0), PAGE_SLOT(OBJ_NB, nb_effxxx_test, 0),
                                PAGE_SLOT(OBJ_PC, &recorder(), 0))),
            PAGE_ROW(kDual, PAGE_NAMES("Test", "Effxxx dual"),
                     PAGE_SLOTS(PAGE_SLOT(OBJ_LS, ls_effect_effect_dual, 0), PAGE_SLOT(OBJ_NB, nb_effxxx_test, 0),
                                PAGE_SLOT(OBJ_PC, &recorder(), 0))),
        });
        groups_.reset(new effgroups::Saved);
        Effxxx_ResetState();
        Register_FreeAll();
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        groups_.reset();
        Effxxx_ResetState();
        Register_FreeAll();
        // Reading the groups fills these globals, and pages tested later would start with regions
        // already chosen.
        memset(selected, 0, sizeof selected);
        Region_Count = 0;
    }
    static void dualLink(bool on) { effgroups::dualLink(on); }
    static void states(int row, const std::vector<std::pair<int, int>>& s) { effgroups::states(row, s); }
    static int knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return (int)Knob[i].value;
        return -1;
    }
    // Gives the first selected row and the number of selected rows, or -1 and 0 when nothing is
    // selected. It does not look for gaps: rows 94 and 96 alone would give 94 and 2.
    static std::pair<int, int> block(int id)
    {
        int first = -1, count = 0;
        for (int r = 0; r < EFFXXX_REGS; ++r)
            if (LS_IsSelected(id, r)) {
                if (first < 0)
                    first = r;
                ++count;
            }
        return {first, count};
    }
    std::unique_ptr<effgroups::Saved> groups_;
};

TEST_F(EffxxxModel, SelectorRowsByModeAndModel)
{
    // The model matters only outside dual link, and there only for the first two ranges: model 5
    // moves 8 to 9 and 10 to 11, while the third range stays at 12.
    struct Case {
        bool dual;
        int model;
        int rows[3];
    } cases[] = {{false, 0, {8, 10, 12}}, {false, 5, {9, 11, 12}}, {true, 0, {36, 37, 38}}, {true, 5, {36, 37, 38}}};
    for (const Case& c : cases) {
        dualLink(c.dual);
        GL_FxuModel[0] = c.model;
        int i = 0;
        // The expected rows stand in the same order as the families in this loop, so i has to move
        // on once for each.
        for (EffxxxFamily* f : {&Eff100Fam, &Eff200Fam, &Eff300Fam})
            EXPECT_EQ(effxxx_selector_row(*f), c.rows[i++]) << c.dual << " " << c.model;
    }
}

// The masks and captions of the group selections, outside and in dual link.
TEST_F(EffxxxModel, GroupMasksAndCaptions)
{
    // The group in state 2 is the reference: it leads the caption and its index is ref. With three
    // groups the second caption line becomes "etc...". The count is the number of selected groups
    // in dual link, but 1 outside it even when both are selected. Model 5 changes the caption of
    // 0x400 to 1-2ch for the first two ranges and leaves its mask alone.
    struct Case {
        bool dual;
        int model;
        EffxxxFamily* f;
        std::vector<std::pair<int, int>> states;
        const char* mask;
        const char* caption;
        int ref, count;
    } cases[] = {
        {false, 0, &Eff100Fam, {{0x400, 1}, {0x401, 2}}, "000000000FFFF000", "FXU 5-8ch\nFXU 1-4ch", 1, 1},
        {false, 0, &Eff100Fam, {{0x400, 2}, {0x401, 1}}, "000000000FFFF000", "FXU 1-4ch\nFXU 5-8ch", 0, 1},
        {false, 0, &Eff100Fam, {{0x400, 2}}, "0000000000F0F000", "FXU 1-4ch", 0, 1},
        {false, 0, &Eff200Fam, {{0x401, 2}}, "000000000F0F0000", "FXU 5-8ch", 1, 1},
        {false, 0, &Eff300Fam, {}, "0000000000000000", "Not\nSelected", 0, 0},
        {false, 5, &Eff100Fam, {{0x400, 2}}, "0000000000F0F000", "FXU 1-2ch", 0, 1},
        {false, 5, &Eff200Fam, {{0x400, 2}, {0x401, 1}}, "000000000FFFF000", "FXU 1-2ch\nFXU 5-8ch", 0, 1},
        {false, 5, &Eff300Fam, {{0x400, 2}}, "0000000000F0F000", "FXU 1-4ch", 0, 1},
        {true, 0, &Eff100Fam, {{0x701, 1}, {0x703, 2}}, "000000000CCCC000", "FXU 7-8ch\nFXU 3-4ch", 3, 2},
        {true, 0, &Eff300Fam, {{0x702, 2}}, "0000000003030000", "FXU 5-6ch", 2, 1},
        {true, 0, &Eff200Fam, {{0x700, 1}, {0x701, 2}, {0x702, 1}}, "0000000003F3F000", "FXU 3-4ch\netc...", 1, 3},
    };
    for (const Case& c : cases) {
        dualLink(c.dual);
        GL_FxuModel[0] = c.model;
        states(effxxx_selector_row(*c.f), c.states);
        // Sixteen hex digits and the end mark. Masks of several groups are joined bit by bit: in
        // dual link 0x701 adds 00C0C000 and 0x703 adds 0C0C0000, which gives 0CCCC000.
        char mask[17];
        effxxx_bitmap(*c.f, mask);
        EXPECT_STREQ(mask, c.mask) << c.caption;
        EXPECT_STREQ(effxxx_read_groups(*c.f, 0), c.caption);
        EXPECT_EQ(c.f->RegionC, c.ref) << c.caption;
        EXPECT_EQ(Region_Count, c.count) << c.caption;
        // The two-list pages show the reference group in both lists.
        effxxx_read_groups(*c.f, 1);
        // With no group selected there is no reference, so the two list regions are not checked.
        if (c.count > 0) {
            EXPECT_EQ(c.f->RegionA, c.ref) << c.caption;
            EXPECT_EQ(c.f->RegionB, c.ref) << c.caption;
        }
    }
}

TEST_F(EffxxxModel, ListLinesOfTheRange)
{
    // The row is the register less the first one of the range, so 199 gives 98. A register outside
    // the family's range gives -1, and a line with too few fields gives 0. The state comes from
    // the second field when that is filled, as with "E", and otherwise from the fourth, as with
    // "L".
    struct Case {
        EffxxxFamily* f;
        const char* value;
        int row;
        const char* name;
        const char* state;
    } cases[] = {
        {&Eff100Fam, "105,,Wipe,L,D,30", 4, "Wipe", "L"},
        {&Eff100Fam, "199,E,Gone,,,0", 98, "Gone", "E"},
        {&Eff200Fam, "201,,First,,,0", 0, "First", ""},
        {&Eff300Fam, "399,,Last,,,0", 98, "Last", ""},
        {&Eff100Fam, "100,,Below,,,0", -1, nullptr, nullptr},
        {&Eff100Fam, "200,,Above,,,0", -1, nullptr, nullptr},
        {&Eff300Fam, "400,,Above,,,0", -1, nullptr, nullptr},
        {&Eff200Fam, "150,,Other,,,0", -1, nullptr, nullptr},
        {&Eff100Fam, "105,,Short", 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const int got = effxxx_setdata(*c.f, c.value, c.f->C);
        EXPECT_EQ(got, c.row) << c.value;
        if (!c.name)
            continue;
        EXPECT_STREQ(c.f->C[c.row].name, c.name) << c.value;
        EXPECT_STREQ(c.f->C[c.row].state, c.state) << c.value;
    }
    // The sixth field of the first case. It is still there at the end, so the short line for the
    // same register has not touched the row.
    EXPECT_STREQ(Eff100C[4].dissolve, "30");
    EXPECT_EQ(effxxx_setdata(Eff100Fam, nullptr, Eff100C), -1);
}

TEST_F(EffxxxModel, BlockRulesShowTheRangesNumbers)
{
    enter(kSingle);
    // The block rules need to know where the list ends, so the test gives it the 99 rows of a
    // range.
    LS_SetNData(1, EFFXXX_REGS);
    // 301-399: knob 1 to 399 with Num 5 selects rows 94 to 98 and shows 395.
    effxxx_single_knob_num(Eff300Fam, 5);
    // Register 399 is row 98, and five rows from there would run past the end. The block is pulled
    // back to begin at 94, and the knob follows to 301 + 94.
    effxxx_single_knob_list(Eff300Fam, 399);
    EXPECT_EQ(block(1), std::make_pair(94, 5));
    EXPECT_EQ(knob(1), 395);
    // Values outside the range change nothing.
    for (int v : {300, 400, 101, 199})
        effxxx_single_knob_list(Eff300Fam, v);
    EXPECT_EQ(Eff300Fam.ListSelC, 94);
    effxxx_single_list_sel(Eff300Fam, 10);
    EXPECT_EQ(knob(1), 311);
    // ALL shows the range's first register.
    LS_SetALL(1, 1);
    // The call reads the list's ALL mark, so the mark has to be set first.
    effxxx_single_list_all(Eff100Fam);
    EXPECT_EQ(knob(1), 101);
    EXPECT_EQ(Eff100Fam.ListNum, 99);
    // The ranges keep their own blocks.
    EXPECT_EQ(Eff300Fam.ListSelC, 10);
    EXPECT_EQ(Eff300Fam.ListNum, 5);

    enter(kDual);
    LS_SetNData(1, EFFXXX_REGS);
    LS_SetNData(2, EFFXXX_REGS);
    effxxx_dual_knob_num(Eff200Fam, 10);
    // Row 98 with ten registers is pulled back to 89, which is 290.
    effxxx_dual_knob_list2(Eff200Fam, 299);
    EXPECT_EQ(block(2), std::make_pair(89, 10));
    EXPECT_EQ(knob(2), 290);
    // Choosing a row in the list follows the same rule as the knob: ten rows from 95 would pass
    // the end, so the block begins at 89.
    effxxx_dual_list1_sel(Eff200Fam, 95);
    EXPECT_EQ(knob(1), 290);
    // Rows 4 to 13 fit, so this block stays where it was asked for.
    effxxx_dual_knob_list1(Eff200Fam, 205);
    EXPECT_EQ(block(1), std::make_pair(4, 10));
    EXPECT_EQ(knob(1), 205);
    LS_SetALL(2, 1);
    // ALL is set on list 2 alone, yet both knobs go to the first register, as the two lists must
    // cover the same block.
    effxxx_dual_list_all(Eff200Fam, 2);
    EXPECT_EQ(knob(1), 201);
    EXPECT_EQ(knob(2), 201);
}

TEST_F(EffxxxModel, ExistenceAsksTheSelectedGroups)
{
    dualLink(false);
    Register_StatusReport(0);
    const std::string value = "105,,Wipe,,,0";
    tally("Effect@Effect@Attribute@List@FXU5", value.c_str());  // channel group 1
    // Row 4 is register 105. If the cache did not hold it, the cases expecting 0 would pass
    // without proving anything.
    ASSERT_EQ(Register_Exist_Eff100(1, 4), 1);
    struct Case {
        std::vector<std::pair<int, int>> states;
        int want;
    } cases[] = {{{{0x401, 2}}, 1}, {{{0x400, 2}}, 0}, {{{0x400, 2}, {0x401, 1}}, 1}, {{}, 0}};
    // One selected group holding the register is enough, whether it is the reference or not. With
    // no group selected the answer is 0.
    for (const Case& c : cases) {
        states(effxxx_selector_row(Eff100Fam), c.states);
        EXPECT_EQ(effxxx_family_exist(Eff100Fam, 4), c.want);
        EXPECT_EQ(effxxx_family_exist(Eff200Fam, 4), 0);  // the other range is empty
    }
}

}  // namespace
