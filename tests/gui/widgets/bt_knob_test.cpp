// Knob sets by button state: every special table is well formed, every knob index resolves to
// a set of its row, the wrong indexes are logged, corner pinning and the split-mode selects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "base/device.h"
#include "app/tally.h"
#include "pages/me/me_hooks.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "gui/page_fixture.h"
#include "widget_fixture.h"
#include "widgets/bt_internal.h"
#include "widgets/bt_knob.h"
#include "widgets/nb_tables.h"

using namespace wfix;

namespace {

// The walk ends at the list entry whose name is null. A name that is not in the list gives
// nullptr, so callers check the result before comparing a column with it.
const KnobDef* tableNamed(const std::string& name)
{
    for (const NbTableEntry* e = NB_SpecialTables; e->name; ++e)
        if (name == e->name)
            return e->table;
    return nullptr;
}

// Counts the unbroken run of knobs from the start of the column, up to the first id of 0 or less.
// The test against NB_MAX stands before the read of Knob[n], so a completely full column stops the
// loop without reading past the array.
int liveKnobs()
{
    int n = 0;
    while (n < NB_MAX && Knob[n].id > 0)
        ++n;
    return n;
}

// The column holds exactly the table's knobs.
bool columnIs(const KnobDef* t)
{
    // Id, caption, range and format are compared, in table order. The path is left out because the
    // column holds it expanded against the page, and knob_scale is left out too, so two tables
    // that differ just in those fields both count as shown.
    int n = 0;
    for (; t[n].id > 0; ++n) {
        const KnobRecord& k = Knob[n];
        if (n >= NB_MAX || k.id != t[n].id || strcmp(k.caption, t[n].caption) != 0 || k.min != t[n].min ||
            k.max != t[n].max || k.format != t[n].format)
            return false;
    }
    // The loop has matched the table up to its end mark; the column must stop at the same place.
    // Without this, a column with the table's knobs followed by extra ones would pass.
    return liveKnobs() == n;
}

// The special table the column shows, "" for none.
std::string columnName()
{
    // The first match in list order wins, so when tables agree in all the fields columnIs
    // compares, the name given may be that of an earlier twin. That is good enough for a failure
    // message, which is its use here.
    for (const NbTableEntry* e = NB_SpecialTables; e->name; ++e)
        if (columnIs(e->table))
            return e->name;
    return "";
}

TEST(KnobTables, EveryNamedTableIsFilledAndWellFormed)
{
    // insert().second is false when the value was already in the set, which is how repeated names,
    // and further down repeated ids, are caught.
    std::set<std::string> names;
    int count = 0;
    for (const NbTableEntry* e = NB_SpecialTables; e->name; ++e, ++count) {
        SCOPED_TRACE(e->name);
        EXPECT_TRUE(names.insert(e->name).second) << "listed twice";
        ASSERT_NE(e->table, nullptr);
        std::set<int> ids;
        int n = 0;
        // The bound is n <= 10, not n < 10, so that an eleventh live knob is still visited and n
        // can reach 11. That lets the check for at most ten fail, while a table with no end mark
        // is not read beyond its eleventh entry.
        for (; n <= 10 && e->table[n].id > 0; ++n) {
            const KnobDef& k = e->table[n];
            // A knob id packs two numbers: the low four bits are the place, 1 to 5, and the bits
            // above are the layer, 0 to 15. Id 18 is 0x12, so place 2 of layer 1; id 22 is 0x16
            // and would fail, as place 6.
            const int place = k.id & 0x0F, layer = k.id >> 4;
            EXPECT_TRUE(place >= 1 && place <= 5) << k.id;
            EXPECT_TRUE(layer >= 0 && layer <= 15) << k.id;
            EXPECT_TRUE(ids.insert(k.id).second) << "id twice: " << k.id;
            // The null check is separate because gtest counts a null string as different from "",
            // so EXPECT_STRNE alone would let a null caption through. The same holds for the path
            // below. Being an ASSERT, it ends the whole test, and the tables after this one go
            // unchecked.
            ASSERT_NE(k.caption, nullptr);
            EXPECT_STRNE(k.caption, "");
            ASSERT_NE(k.path, nullptr);
            EXPECT_STRNE(k.path, "");
            EXPECT_TRUE(std::isfinite(k.min) && std::isfinite(k.max));
            // The ends must differ but need not be ascending, so a table may give a reversed
            // range. An empty range is refused.
            EXPECT_NE(k.min, k.max);
            // The format is exactly one of these values; combinations are refused, and so is 8.
            EXPECT_TRUE(k.format == 1 || k.format == 2 || k.format == 4 || k.format == 16 || k.format == 32);
            EXPECT_GE(k.knob_scale, 0);
        }
        // An empty table would also make columnIs match a blank column, so the lookup by column
        // relies on this as well.
        EXPECT_GE(n, 1) << "empty table";
        EXPECT_LE(n, 10) << "more than ten knobs or no end mark";
    }
    // Every table the knob layouts name, counted table by table.
    EXPECT_EQ(count, NB_SPECIAL_TABLES);
    // The plain number pins the constant too. If the list and NB_SPECIAL_TABLES changed together,
    // the check above would still pass and this one would fail, so adding a table means updating
    // both.
    EXPECT_EQ(count, 375);
}

// The state a knob choice reads.
struct Env {
    // These are ints and not bools because some cases pass values beyond 0 and 1: index 44 with
    // format 2 and index 52 with format 7 both expect the column to be left alone.
    int fxuHD = 0, fxuAspect = 0;
    int swrHD = 0, swrAspect = 0;
    // The reference decides which model counts. For index 75, models 4 and 0 with ref 1 expect
    // positionsize5, while models 4 and 1 with ref 0x20 expect positionsize1. With ref 0, indexes
    // 55 and 95 expect no change, which is why the default is 1.
    int model0 = 0, model1 = 0, ref = 1;
    int rotation = 0, swrType = 0;
    int combine = 0;  // bit n: combine word n
    const char* fill = "";
};

// One call of special_knob: the button's knob index, the state around it, the tallied texts of its
// slots and the outcome. The slot array counts from 0 while the button's slots count from 1, so
// slot[1] here is "slot 2" in the notes between the cases.
struct Case {
    int index;
    Env env;
    const char* slot[5];
    const char* expect;  // table name; "" the column emptied and released; nullptr untouched
};

// These builders fill one group of fields and leave the rest at the defaults of Env, so a case
// shows just the state that matters to its index.
Env E(int fxuHD, int fxuAspect) { Env e; e.fxuHD = fxuHD; e.fxuAspect = fxuAspect; return e; }
Env SWR(int hd, int aspect, int rotation = 0) { Env e; e.swrHD = hd; e.swrAspect = aspect; e.rotation = rotation; return e; }
Env MODEL(int m0, int m1, int ref) { Env e; e.model0 = m0; e.model1 = m1; e.ref = ref; return e; }
// COMB(0x0C) sets words 2 and 3 and expects the ch2 shadow for index 101; COMB(0x0E) adds word 1
// and expects the ch1 shadow.
Env COMB(int bits) { Env e; e.combine = bits; return e; }
Env FILL(const char* f) { Env e; e.fill = f; return e; }
Env TYPE(int t) { Env e; e.swrType = t; return e; }

// The macro is variadic so that the commas between the slot texts survive. S() becomes an empty
// brace list, which leaves all five pointers null; setButton turns those into empty texts.
#define S(...) {__VA_ARGS__}
// An index may have several cases, one for each branch worth telling apart, and the test at the
// end of the loop demands at least one for each valid index. Index 104 shows how number texts are
// treated: "2812" picks the second table, while "abc", "-1", "99999" and "2801x" all fall back to
// the first. A new index needs a case here and a higher upper limit in that loop.
const Case kCases[] = {
    // Key edges: slot 2 key type, 3 Separate Edge, 4 8H Mode, 5 Fine Key.
    {1, E(0, 0), S("", "Key Wipe Pattern", "true", "true", "false"), "nb_me_key_edge_edge_border3"},
    {1, E(0, 0), S("", "Luminance", "false", "false", "false"), "nb_me_key_edge_edge_border1"},
    {1, E(0, 0), S("", "Luminance", "false", "true", "false"), "nb_me_key_edge_edge_border1h"},
    {1, E(0, 0), S("", "Luminance", "true", "true", "true"), "nb_me_key_edge_edge_border2"},
    {1, E(0, 0), S("", "Chroma", "true", "true", "false"), "nb_me_key_edge_edge_border2h"},
    {2, E(0, 0), S("", "", "true", "false", "false"), "nb_me_key_edge_edge_dropborder1h"},
    {2, E(0, 0), S("", "", "false", "false", "false"), "nb_me_key_edge_edge_dropborder1"},
    {2, E(0, 0), S("", "", "true", "false", "true"), "nb_me_key_edge_edge_dropborder2h"},
    {3, E(0, 0), S("", "", "false", "true", "false"), "nb_me_key_edge_edge_shadow2"},
    {4, E(0, 0), S("", "Wipe Pattern", "", "", ""), "nb_me_key_edge_edge_outline3"},
    {4, E(0, 0), S("", "", "true", "false", "false"), "nb_me_key_edge_edge_outline2"},
    {5, E(1, 1), S(), "nb_fxu_edge_bordercrop_border4"},
    {6, E(0, 1), S(), "nb_fxu_edge_bordercrop_crop2"},
    {7, E(1, 0), S(), "nb_fxu_vidmod_multimove_multimove3"},
    {8, E(1, 0), S(), "nb_fxu_nonlinear_type_wave_mode_hv2"},
    {9, E(0, 0), S(), "nb_fxu_nonlinear_type_wave_mode_size1"},
    {10, E(0, 0), S("H&V"), "nb_fxu_nonlinear_type_wave_form1"},
    {11, E(0, 0), S("Size"), "nb_fxu_nonlinear_type_wave_random2"},
    {12, E(1, 0), S("H&V"), "nb_fxu_nonlinear_type_wave_range2"},
    {12, E(0, 0), S("Size"), "nb_fxu_nonlinear_type_wave_range3"},
    {13, E(0, 0), S("Size"), "nb_fxu_nonlinear_type_wave_rangeenvelope2"},
    {14, E(1, 0), S(), "nb_fxu_nonlinear_type_mosaicglass_mosaicglass2"},
    {15, E(0, 0), S(), "nb_fxu_nonlinear_type_mosaicglass_range1"},
    {16, E(0, 0), S(), "nb_fxu_nonlinear_type_flag_flag1"},
    {17, E(1, 1), S(), "nb_fxu_nonlinear_type_flag_range2"},
    {18, E(0, 0), S(), "nb_fxu_nonlinear_type_ripple_mode_radial1"},
    {19, E(1, 0), S(), "nb_fxu_nonlinear_type_ripple_mode_both2"},
    {20, E(0, 0), S(), "nb_fxu_nonlinear_type_ripple_mode_shape1"},
    {21, E(0, 0), S("Both"), "nb_fxu_nonlinear_type_ripple_form1"},
    {21, E(0, 0), S("Shape"), "nb_fxu_nonlinear_type_ripple_form2"},
    {21, E(0, 0), S("Angular"), "nb_fxu_nonlinear_type_ripple_form3"},
    {22, E(0, 0), S("Shape"), "nb_fxu_nonlinear_type_ripple_random2"},
    {23, E(1, 0), S("Radial"), "nb_fxu_nonlinear_type_ripple_position4"},
    {24, E(0, 0), S("Angular"), "nb_fxu_nonlinear_type_ripple_range5"},
    {24, E(1, 0), S("Radial"), "nb_fxu_nonlinear_type_ripple_range4"},
    {25, E(0, 0), S("Both"), "nb_fxu_nonlinear_type_ripple_rangeenvelope1"},
    {26, E(0, 0), S(), "nb_fxu_nonlinear_type_multimirror_multimirror1"},
    {27, E(1, 0), S(), "nb_fxu_nonlinear_type_kaleidoscope_kaleidoscope2"},
    {28, E(0, 0), S(), "nb_fxu_nonlinear_type_kaleidoscope_position1"},
    {29, E(1, 0), S("Bar"), "nb_fxu_nonlinear_type_lens_position2_h"},
    {29, E(0, 0), S("Circle"), "nb_fxu_nonlinear_type_lens_position1"},
    {30, E(0, 0), S(), "nb_fxu_nonlinear_type_swirl_position1"},
    {31, E(1, 0), S(), "nb_fxu_nonlinear_type_charatrail_charatrail2"},
    {32, E(0, 0), S(), "nb_fxu_nonlinear_type_splitslide_position1"},
    {33, E(0, 0), S(), "nb_fxu_nonlinear_type_multimirror_position1"},
    {34, E(0, 0), S(), "nb_globaleffect_ch14_brick_sideh_crop1"},
    {35, E(1, 1), S(), "nb_globaleffect_ch14_brick_sideh_compress4"},
    {36, E(0, 1), S(), "nb_globaleffect_ch14_brick_sidev_crop2"},
    {37, E(1, 0), S(), "nb_globaleffect_ch14_brick_sidev_compress3"},
    {38, E(0, 0), S(), "nb_globaleffect_ch58_brick_sideh_crop1"},
    {39, E(0, 0), S(), "nb_globaleffect_ch58_brick_sideh_compress1"},
    {40, E(0, 0), S(), "nb_globaleffect_ch58_brick_sidev_crop1"},
    {41, E(0, 0), S(), "nb_globaleffect_ch58_brick_sidev_compress1"},
    {42, E(0, 0), S(), nullptr},
    {43, E(0, 0), S("H"), "nb_fxu_nonlinear_type_pageturn_pageturn1"},
    {43, E(0, 0), S("null"), "nb_fxu_nonlinear_type_pageturn_pageturn4"},
    {44, E(1, 0), S(), "nb_fxu_nonlinear_type_brokenglass_position2"},
    {44, E(2, 0), S(), nullptr},
    {45, E(0, 0), S(), "nb_fxu_nonlinear_type_blind_position1"},
    {46, E(0, 0), S(), "nb_fxu_nonlinear_type_split_position1"},
    {47, E(0, 0), S(), "nb_fxu_nonlinear_type_mirror_position1"},
    {48, E(1, 0), S(), "nb_fxu_nonlinear_type_panorama_panorama2"},
    {49, E(0, 0), S(), "nb_fxu_nonlinear_type_explosion_position1"},
    {50, E(0, 0), S(), "nb_fxu_nonlinear_type_melt_border1"},
    {51, E(0, 0), S(), "nb_fxu_nonlinear_type_twist_twist1"},
    {52, E(7, 0), S(), nullptr},
    {53, E(0, 0), S("H&V"), "nb_fxu_nonlinear_type_roll_roll3"},
    {54, E(1, 0), S("Bar"), "nb_fxu_nonlinear_type_blind_partition3"},
    {54, E(0, 0), S("Bar"), "nb_fxu_nonlinear_type_blind_partition1"},
    {54, E(0, 0), S("Wedge"), "nb_fxu_nonlinear_type_blind_partition2"},
    {55, MODEL(1, 0, 0), S(), nullptr},
    {55, MODEL(2, 0, 1), S("", "", "Roll"), "nb_fxu_lighttrail_lighting_lightptn_preset3"},
    {55, MODEL(0, 0, 0x10), S("", "", "Wave"), "nb_fxu_lighttrail_lighting_lightptn_preset2"},
    {57, E(0, 0), S("Pattern"), "nb_me_wipe_edgedir_matteadj_edgematte_mixcolor1"},
    {57, E(0, 0), S("Wipe"), "nb_me_wipe_edgedir_matteadj_edgematte_mixcolor2"},
    {58, E(0, 0), S(), "nb_fxu_edge_bevelededge_sd4_3"},
    {59, E(0, 0), S("", "Blind", "Bar"), "nb_fxu_light_lighting4"},
    {59, E(0, 0), S("", "Blind", "Wedge"), "nb_fxu_light_lighting7"},
    {59, E(1, 1), S("", "Wave"), "nb_fxu_light_lighting5"},
    {59, E(1, 0), S("", "null"), "nb_fxu_light_lighting2"},
    {60, E(0, 0), S("", "", "Box"), "nb_ccr_primaryccr_masksrcbox1"},
    {61, E(0, 0), S("", "", "Pattern"), "nb_ccr_primaryccr_masksrcptn2"},
    {62, E(0, 0), S("", "", "", "Tint"), "nb_ccr_lumproc_lumprocadj_darktint"},
    {63, E(0, 0), S("", "", "", "Color Modify"), "nb_ccr_lumproc_lumprocadj_midcmod"},
    {64, E(0, 0), S("", "", "", "Tint"), "nb_ccr_lumproc_lumprocadj_brighttint"},
    {65, MODEL(0, 0, 1), S("true"), "nb_fxu_inout_videokey_frontkey"},
    {65, MODEL(0, 4, 1), S("true"), ""},
    {66, MODEL(2, 0, 1), S("false"), "nb_fxu_inout_videokey_backkey"},
    {67, E(1, 0), S(), "nb_globaleffect_ch14_brick_brick2"},
    {68, E(0, 1), S(), "nb_globaleffect_ch14_shadow_ch1shadow_sd"},
    {69, E(1, 0), S(), "nb_globaleffect_ch14_shadow_ch2shadow_hd_4_3"},
    {70, E(1, 1), S(), "nb_globaleffect_ch14_shadow_ch3shadow_hd_16_9"},
    {71, E(0, 0), S(), "nb_globaleffect_ch58_brick_brick1"},
    {72, E(0, 0), S(), "nb_globaleffect_ch58_shadow_ch5shadow_sd"},
    {73, E(0, 0), S(), "nb_globaleffect_ch58_shadow_ch6shadow_sd"},
    {74, E(0, 0), S(), "nb_globaleffect_ch58_shadow_ch7shadow_sd"},
    {75, MODEL(4, 0, 1), S(), "nb_fxu_videomodify_mask_positionsize5"},
    {75, MODEL(4, 1, 0x20), S(), "nb_fxu_videomodify_mask_positionsize1"},
    {76, E(1, 0), S(), "nb_fxu_lighttrail_spotlighting_surfaceselect_texture2"},
    {77, E(0, 0), S(), "nb_fxu_edge_artedge1"},
    {78, E(0, 0), S(), "nb_fxu_edge_artedge_position1"},
    {79, E(0, 0), S(), "nb_fxu_edge_artedge_source_gradationmatte1"},
    {80, E(0, 0), S(), "nb_fxu_edge_artedge_source_rainbowgradation1"},
    {81, E(1, 1), S("External"), "nb_fxu_edge_flexshadow8"},
    {81, E(0, 0), S("Internal"), "nb_fxu_edge_flexshadow1"},
    {82, E(0, 0), S(), "nb_fxu_edge_flexshadow_axisloc1"},
    {83, E(0, 0), S(), "nb_fxu_lighttrail_spotlighting_light1_spotmode_point1"},
    {84, E(1, 0), S(), "nb_fxu_lighttrail_spotlighting_light1_spotmode_line2"},
    {85, E(0, 0), S("false"), "nb_fxu_lighttrail_spotlighting_light1_shape_angle1"},
    {85, E(1, 0), S("true"), "nb_fxu_lighttrail_spotlighting_light1_shape_speed2"},
    {86, E(1, 0), S("false", "Line"), "nb_fxu_lighttrail_spotlighting_light1_ring_angle4"},
    {86, E(0, 0), S("true", "Point"), "nb_fxu_lighttrail_spotlighting_light1_ring_speed1"},
    {87, E(0, 0), S(), "nb_fxu_lighttrail_spotlighting_light2_spotmode_point1"},
    {88, E(0, 0), S(), "nb_fxu_lighttrail_spotlighting_light2_spotmode_line1"},
    {89, E(0, 0), S("true"), "nb_fxu_lighttrail_spotlighting_light2_shape_speed1"},
    {90, E(0, 0), S("true", "Line"), "nb_fxu_lighttrail_spotlighting_light2_ring_speed3"},
    {91, E(0, 0), S(), "nb_fxu_lighttrail_spotlighting_light3_spotmode_point1"},
    {92, E(0, 0), S(), "nb_fxu_lighttrail_spotlighting_light3_spotmode_line1"},
    {93, E(0, 0), S("false"), "nb_fxu_lighttrail_spotlighting_light3_shape_angle1"},
    {94, E(1, 0), S("false", "Point"), "nb_fxu_lighttrail_spotlighting_light3_ring_angle2"},
    {95, MODEL(1, 0, 1), S(), "nb_fxu_lighttrail_lighting_lightptn_plane2"},
    {95, MODEL(1, 0, 0), S(), nullptr},
    {96, MODEL(0, 3, 0x30), S(), "nb_fxu_lighttrail_lighting_lightptn_bar1"},
    {97, E(0, 0), S("", "External"), "nb_fxu_edge_flexshadow_size2"},
    {98, E(0, 0), S(), "nb_fxu_lighttrail_lighting_barlightmode1"},
    {99, E(0, 0), S(), "nb_fxu_edge_wipecrop_positionsize1"},
    {100, E(0, 0), S(), "nb_fxu_edge_colormix_positionsize1"},
    {101, COMB(0x0C), S(), "nb_globaleffect_ch14_shadow_ch2shadow_sd"},
    {101, COMB(0x0E), S(), "nb_globaleffect_ch14_shadow_ch1shadow_sd"},
    {102, COMB(0xC0), S(), "nb_globaleffect_ch58_shadow_ch6shadow_sd"},
    {102, COMB(0), S(), "nb_globaleffect_ch58_shadow_ch5shadow_sd"},
    {104, E(0, 0), S("2812"), "nb_me_fxuwipe_modify_position_position2"},
    {104, E(0, 0), S("2805"), "nb_me_fxuwipe_modify_position_position"},
    {104, E(0, 0), S("abc"), "nb_me_fxuwipe_modify_position_position"},
    {104, E(0, 0), S("-1"), "nb_me_fxuwipe_modify_position_position"},
    {104, E(0, 0), S("7999"), "nb_me_fxuwipe_modify_position_position"},
    {104, E(0, 0), S("99999"), "nb_me_fxuwipe_modify_position_position"},
    {104, E(0, 0), S("2801x"), "nb_me_fxuwipe_modify_position_position"},
    {105, SWR(1, 0, 1), S(), "nb_me_key_prockey_resizer_hd_ex"},
    {105, SWR(0, 1, 0), S(), "nb_me_key_prockey_resizer_sd16_9"},
    {105, SWR(0, 0, 1), S(), "nb_me_key_prockey_resizer_sd4_3_ex"},
    {106, SWR(1, 1), S(), "nb_me_key_prockey_bordercrop_crop4"},
    {107, SWR(0, 1), S("", "Beveled Light Edge"), "nb_me_key_prockey_bordercrop_border_sd16_9_2"},
    {107, SWR(1, 0), S("", "Flat Color"), "nb_me_key_prockey_bordercrop_border_hd4_3"},
    {108, E(0, 0), S("", "", "Flat Color"), "nb_me_key_prockey_bordercrop_bordersoft1"},
    {108, E(0, 0), S("", "", "Beveled Light Edge"), "nb_me_key_prockey_bordercrop_bordersoft2"},
    {109, SWR(0, 0), S(), "nb_me_key_prockey_enhancedeffect_dropshadow_sd4_3"},
    {110, E(0, 0), S("", "true"), "nb_me_key_prockey_enhancedeffect_releif"},
    {110, E(0, 0), S("", "false"), "nb_me_key_prockey_enhancedeffect_mosaic"},
    {111, SWR(1, 1), S(), "nb_me_key_prockey_mask_boxcircle_hd16_9"},
    {112, FILL(""), S("Flat Color"), "nb_me_misc_trans_transtype_presetcolormix"},
    {112, FILL("Flat Color"), S("Util2 Bus"), "nb_me_misc_trans_transtype_presetcolormix_rate"},
    {112, FILL("Util2 Bus"), S(""), "nb_me_misc_trans_transtype_presetcolormix_rate"},
    {112, FILL("Ext Video"), S("true"), ""},
    {113, TYPE(256), S(), "nb_me_wipe_mainmodify_multi_e"},
    {113, TYPE(64), S(), "nb_me_wipe_mainmodify_multi"},
    {114, E(1, 0), S(), "nb_fxu_edge_flexshadow_dropshadow_hd43"},
    {115, E(0, 0), S(), "nb_globaleffect_ch12_shadow_ch1shadow_sd_dp"},
    {116, E(1, 1), S(), "nb_globaleffect_ch34_shadow_ch1shadow_hd_16_9_dp"},
    {117, E(1, 0), S(), "nb_globaleffect_ch56_shadow_ch1shadow_hd_4_3_dp"},
    {118, E(0, 0), S(), "nb_globaleffect_ch78_shadow_ch1shadow_sd_dp"},
    {119, E(0, 0), S(), "nb_fxu_nonlinear_type_split_mode_single"},
    {120, E(0, 0), S(), "nb_fxu_nonlinear_type_split_mode_double"},
    {121, E(0, 0), S(), "nb_fxu_nonlinear_type_splitslide_splitslide"},
    {123, E(0, 0), S(), "nb_globaleffect_ch12_3Dmode_parallax"},
    {124, E(0, 0), S(), "nb_globaleffect_ch56_3Dmode_parallax"},
    {125, E(0, 0), S(), "nb_globaleffect_ch12_3Dmode_disparity"},
    {126, E(0, 0), S(), "nb_globaleffect_ch56_3Dmode_disparity"},
};

const char* const kTree[8] = {"M/E-1", "Key1", "Edge", nullptr};
constexpr PageId kPage = 0x32730000;

// Calls special_knob directly with a hand-made button record, so the page needs no buttons of its
// own; its three names matter because knob paths expand against them.
class SpecialKnobTest : public pagefix::PageFixture {
protected:
    // The added ini line concerns the log file, which log() reads back for the wrong-index test.
    SpecialKnobTest() : PageFixture(Kw4Harness::defaultIni() + "LogFileName=yes\n") {}
    void SetUp() override
    {
        // The page has to be installed before it can be entered, and a zero entry closes its
        // object list. The names M/E-1, Key1 and Edge come back at the front of the expanded knob
        // path checked further down.
        install({{kPage, {"M/E-1", "Key1", "Edge"}, {{OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0}});
        enter(kPage);
        // These are the globals apply() writes, apart from GL_PstColMixFilStr, which TearDown
        // empties by hand. A new field in Env that reaches another global needs that global added
        // here, or its value would carry over into later tests.
        keep(SYS_SignalFormat, SYS_ScreenAspect, SYS_RefSwrSignalFormat, SYS_RefSwrScreenAspect[0], GL_FxuModel[0],
             GL_FxuModel[1], SYS_FXUReference, GL_ProcKeyRotationEnable[0], SYS_RefSwrType, SYS_CombineCh);
        // Zeroing the record first makes the slot texts empty strings, including slot 0, which
        // setButton does not write.
        memset(&b_, 0, sizeof b_);
        b_.id = 18;
        b_.caption = "Knobs";
    }
    void TearDown() override
    {
        // The state is put back, the column blanked and the knob owner set to none before the base
        // class takes the page down, so the next test does not start with this one's column or
        // owner.
        given_.restore();
        GL_PstColMixFilStr[0] = 0;
        NB_CreateBlank();
        BT_SetKnobAssign(-1);
        PageFixture::TearDown();
    }
    // Writes all the fields, defaults included, so a case does not inherit state from the one
    // before it.
    void apply(const Env& e)
    {
        SYS_SignalFormat = e.fxuHD;
        SYS_ScreenAspect = e.fxuAspect;
        SYS_RefSwrSignalFormat = e.swrHD;
        SYS_RefSwrScreenAspect[0] = e.swrAspect;
        GL_FxuModel[0] = e.model0;
        GL_FxuModel[1] = e.model1;
        SYS_FXUReference = e.ref;
        GL_ProcKeyRotationEnable[0] = e.rotation;
        SYS_RefSwrType = e.swrType;
        // Spreads the bits over the eight words: 0xC0 gives 1 in words 6 and 7 and 0 in words 0 to
        // 5.
        for (int i = 0; i < 8; ++i)
            SYS_CombineCh[i] = (e.combine >> i) & 1;
        // The copy is bounded by the size of the destination array, so a longer fill text is cut.
        qlx_strncpy(GL_PstColMixFilStr, e.fill, sizeof GL_PstColMixFilStr);
    }
    // The button with its knob index and the tallied values of slots 1 to 5.
    void setButton(int index, const char* const slots[5])
    {
        b_.knob = index;
        // Slot s of the case goes to slot s + 1 of the button. All five are written on each call,
        // with "" for null, so texts of an earlier case do not linger.
        for (int s = 0; s < 5; ++s)
            qlx_strncpy(b_.slot[s + 1].tally, slots[s] ? slots[s] : "", BT_TEXT_SIZE);
    }
    // Reads the whole file afresh on each call. Lines of earlier steps are still in it, so a
    // search must include something that is particular to its own step. A file that cannot be
    // opened gives an empty string.
    static std::string log()
    {
        std::ifstream f(PanelPath(Log_GetFileName()));
        std::stringstream all;
        all << f.rdbuf();
        return all.str();
    }
    ButtonRecord b_;
};

TEST_F(SpecialKnobTest, EveryIndexResolvesToItsRowsTable)
{
    std::set<int> indexes;
    for (const Case& c : kCases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " expecting " + (c.expect ? c.expect : "no change"));
        indexes.insert(c.index);
        // A marker column shows whether the choice left the column alone.
        NB_Create((void*)nb_fxu_nonlinear_cornerpin_zoom, "marker");
        // The button is made the owner of the column so that its release can be seen: a case that
        // expects "" must bring the owner from 18 to -1.
        BT_SetKnobAssign(b_.id);
        apply(c.env);
        setButton(c.index, c.slot);
        // The result is 0 for a valid index whatever becomes of the column, even when the state
        // makes it leave the column alone. A wrong index gives -1.
        EXPECT_EQ(special_knob(&b_), 0);
        if (!c.expect) {
            // This tells "untouched" from "rebuilt" because no case expects the marker's own
            // table. A case that did would pass without the choice having done anything.
            EXPECT_TRUE(columnIs(nb_fxu_nonlinear_cornerpin_zoom));
        } else if (!c.expect[0]) {
            EXPECT_EQ(liveKnobs(), 0);
            EXPECT_EQ(BT_GetKnobAssign(), -1);
        } else {
            // A misspelt table name in a case stops the test here, before columnIs would follow a
            // null pointer.
            const KnobDef* t = tableNamed(c.expect);
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(columnIs(t)) << "shows " << columnName();
        }
    }
    // The three skipped numbers are the ones the wrong-index test expects to be refused. Being a
    // set, indexes counts 0 or 1 however many cases an index has.
    for (int i = 1; i <= 126; ++i)
        if (i != 56 && i != 103 && i != 122) {
            EXPECT_EQ(indexes.count(i), 1u) << "index " << i << " untested";
        }
}

TEST_F(SpecialKnobTest, FormatAndStateVariantsGiveTheirRanges)
{
    // Index 105, HD, rotation: Location Y -9 to 9, Size 0 to 1, format 4, one layer.
    apply(SWR(1, 0, 1));
    const char* none[5] = {};
    setButton(105, none);
    special_knob(&b_);
    // An ASSERT, since the lines below read the second and third knob and mean nothing if the
    // column is shorter.
    ASSERT_EQ(liveKnobs(), 3);
    EXPECT_STREQ(Knob[1].caption, "Location Y");
    EXPECT_EQ(Knob[1].min, -9);
    EXPECT_EQ(Knob[1].max, 9);
    EXPECT_EQ(Knob[2].min, 0);
    EXPECT_EQ(Knob[2].max, 1);
    EXPECT_EQ(Knob[2].format, NBF_4DEC);
    // The column title is the caption and the paths expand against the page.
    EXPECT_STREQ(NB_GetTitle(), "Knobs");
    EXPECT_STREQ(Knob[0].path, "M/E-1@Key1@Edge@Resizer@Location X");  // "~3": the first three names
    // Slot texts of 1023 characters compare as what they are.
    std::string big(1023, 'x');
    // None of the words the cases use appears in these slots, yet index 1 still has to settle on a
    // table: the same one as for "Luminance" followed by three "true" texts.
    const char* slots[5] = {big.c_str(), big.c_str(), big.c_str(), big.c_str(), big.c_str()};
    setButton(1, slots);
    special_knob(&b_);
    EXPECT_TRUE(columnIs(nb_me_key_edge_edge_border2));
}

TEST_F(SpecialKnobTest, ParallaxAndDisparitySubscribeNothing)
{
    // Empties the record of sent lines first. It is not emptied again between the two choices, so
    // the checks at the end cover both the parallax and the disparity column.
    Net_TestReset();
    const char* none[5] = {};
    setButton(123, none);
    special_knob(&b_);
    // Here the title is not the button's caption "Knobs": these two indexes bring a title of their
    // own.
    EXPECT_STREQ(NB_GetTitle(), "Parallax");
    EXPECT_TRUE(queued("add Global Effect").empty());
    setButton(125, none);
    special_knob(&b_);
    EXPECT_STREQ(NB_GetTitle(), "Disparity");
    // The no-add column is replaced without "remove" lines.
    EXPECT_TRUE(queued("remove Global Effect").empty());
    EXPECT_TRUE(queued("add Global Effect").empty());
}

TEST_F(SpecialKnobTest, WrongIndexesAreLoggedAndChangeNothing)
{
    // 0 and 127 lie just outside the valid range, 56, 103 and 122 are gaps inside it, and 255 is
    // far beyond. The marker is made anew for each, so one index cannot hide the effect of
    // another.
    for (int index : {0, 56, 103, 122, 127, 255}) {
        SCOPED_TRACE(index);
        NB_Create((void*)nb_fxu_nonlinear_cornerpin_zoom, "marker");
        const char* none[5] = {};
        setButton(index, none);
        EXPECT_EQ(special_knob(&b_), -1);
        EXPECT_TRUE(columnIs(nb_fxu_nonlinear_cornerpin_zoom));
        // The index is part of the text searched for, so a line logged for an earlier index cannot
        // satisfy this one.
        EXPECT_NE(log().find("!!! Wrong special_knob(" + std::to_string(index) + ") !!!"), std::string::npos);
    }
}

TEST_F(SpecialKnobTest, PresetColorMixFillIsKeptBoundedFromItsTally)
{
    // First the tally function is called directly, then the same is done through tally(). The
    // paths of M/E-1 and M/E-2 both write the one shared string, so the later value replaces the
    // earlier.
    Me_PstColMixFilTally("M/E-1@Misc@Transition@Preset Color Mix Fill", "Flat Color");
    EXPECT_STREQ(GL_PstColMixFilStr, "Flat Color");
    const std::string longValue(40, 'f');
    tally("M/E-2@Misc@Transition@Preset Color Mix Fill", longValue.c_str());
    // Of the 40 characters the first eleven are kept, and the string still ends properly. "Flat
    // Color", with ten, fits whole.
    EXPECT_EQ(std::string(GL_PstColMixFilStr), std::string(11, 'f'));
    // Other paths leave it alone.
    tally("M/E-2@Misc@Transition@Transition Type@Mix", "true");
    EXPECT_EQ(std::string(GL_PstColMixFilStr), std::string(11, 'f'));
}

// ---------------------------------------------------------------- corner pinning and split modes

#define CP bt_sel_normal, bt_drw_normal, bt_tly_corner_pinning
// Seven nulls, which with the one path before them fill the eight path entries of a button.
#define NN nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr
// The text after "#" is the value a button stands for, and "~" takes the names of the page: on the
// corner page "~@Corner Pinning" becomes the path in kCp. The knob index is 0 in all rows, as
// these knobs are built by the tally function and not through special_knob. The row with id 0 ends
// the list.
ButtonDef bt_corner[] = {
    {17, "Corner\nPinning", nullptr, BTT_TOGGLE, 110, 100, 190, 160, CP, {"~@Corner Pinning#", NN}, 0, 0},
    {33, "Top Left", nullptr, BTT_SELECT, 210, 100, 290, 160, CP, {"~@Corner Pinning@Corner Marker Select#TopLeft", NN}, 0, 0},
    {34, "Top Right", nullptr, BTT_SELECT, 310, 100, 390, 160, CP, {"~@Corner Pinning@Corner Marker Select#TopRight", NN}, 0, 0},
    {49, "Bottom\nLeft", nullptr, BTT_SELECT, 210, 200, 290, 260, CP, {"~@Corner Pinning@Corner Marker Select#BottomLeft", NN}, 0, 0},
    {50, "Bottom\nRight", nullptr, BTT_SELECT, 310, 200, 390, 260, CP, {"~@Corner Pinning@Corner Marker Select#BottomRight", NN}, 0, 0},
    {51, "All", nullptr, BTT_SELECT, 410, 200, 490, 260, CP, {"~@Corner Pinning@Corner Marker Select#All", NN}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {nullptr}, 0, 0},
};
#define SPLIT bt_sel_pageturn_splitmode, bt_drw_normal, bt_tly_normal
// The first button carries knob index 43 and so is the one whose knobs depend on the split mode.
// The three mode buttons have index 0 and share a select function that rebuilds the knobs of that
// owner.
ButtonDef bt_pageturn[] = {
    {17, "Page Turn", nullptr, BTT_SELECT_CLEAR, 110, 100, 190, 160, bt_sel_normal, bt_drw_normal, bt_tly_normal, {"FXU@Non Linear@Type#Page Turn", NN}, 43, 0},
    {18, "H&V", nullptr, BTT_SELECT_CLEAR, 210, 100, 290, 160, SPLIT, {"~@Split Mode#H&V", NN}, 0, 0},
    {19, "H", nullptr, BTT_SELECT_CLEAR, 310, 100, 390, 160, SPLIT, {"~@Split Mode#H", NN}, 0, 0},
    {20, "V", nullptr, BTT_SELECT_CLEAR, 410, 100, 490, 160, SPLIT, {"~@Split Mode#V", NN}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {nullptr}, 0, 0},
};

constexpr PageId kCornerPage = 0x32740000;
constexpr PageId kTurnPage = 0x32750000;
const std::string kCp = "FXU@Non Linear/Corner Pin@Corner Pinning@Corner Pinning";

class CornerPinTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        // Both pages are installed but neither is entered; each test enters its own. The second
        // page has four names, so "~@Split Mode" there expands to the full path ending in "Page
        // Turn@Split Mode".
        install({{kCornerPage, {"FXU", "Non Linear/Corner Pin", "Corner Pinning"}, {{OBJ_BT, bt_corner, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0},
                 {kTurnPage, {"FXU", "Non Linear/Corner Pin", "Non Linear", "Page Turn"}, {{OBJ_BT, bt_pageturn, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0}});
        keep(SYS_SignalFormat, SYS_ScreenAspect);
    }
    void TearDown() override
    {
        NB_CreateBlank();
        PageFixture::TearDown();
    }
    // Compares id and caption but not the range, because the corner knobs get their ranges from
    // the signal format and columnIs would then reject them.
    static bool has(const KnobDef& d)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == d.id && !strcmp(Knob[i].caption, d.caption))
                return true;
        return false;
    }
    // Finds a knob by id, so the checks do not depend on the order in which the corner, density
    // and zoom knobs were added. The pointer leads into the live column and should be fetched
    // again after a tally; it is null when the id is not there.
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
};

TEST_F(CornerPinTest, CornerTallyBuildsItsKnobsWithDensityZoomAndFormatRanges)
{
    enter(kCornerPage);
    // Format and aspect are set before the tally because the ranges are worked out when the tally
    // arrives.
    SYS_SignalFormat = 1;
    SYS_ScreenAspect = 1;
    tally(kCp.c_str(), "true");
    int corner = -1;
    EXPECT_EQ(BT_CornerPinning(&corner), 1);
    // Corner 0 until a select says otherwise: its two knobs, density and zoom.
    EXPECT_TRUE(has(nb_fxu_nonlinear_cornerpin_topleft[0]));
    EXPECT_TRUE(has(nb_fxu_nonlinear_cornerpin_density[0]));
    EXPECT_TRUE(has(nb_fxu_nonlinear_cornerpin_zoom[0]));

    // Corner 4, HD, aspect set: all-corners and density, no zoom; ±32, ±18.
    tally((kCp + "@Corner Marker Select").c_str(), "All");
    EXPECT_EQ(BT_CornerPinning(&corner), 1);
    EXPECT_EQ(corner, 4);
    EXPECT_TRUE(has(nb_fxu_nonlinear_cornerpin_all[0]));
    EXPECT_TRUE(has(nb_fxu_nonlinear_cornerpin_density[0]));
    EXPECT_FALSE(has(nb_fxu_nonlinear_cornerpin_zoom[0]));
    // Two knobs for all corners plus density make three. A single corner has zoom as well, which
    // makes four.
    EXPECT_EQ(liveKnobs(), 3);
    EXPECT_STREQ(NB_GetTitle(), "Corner\nPinning");
    EXPECT_EQ(knob(1)->min, -32);
    EXPECT_EQ(knob(1)->max, 32);
    EXPECT_EQ(knob(2)->min, -18);
    EXPECT_EQ(knob(2)->max, 18);

    // The ranges follow the format on every corner tally.
    const struct { int hd, aspect; double x, y; } kRanges[] = {{0, 0, 8, 6}, {0, 1, 8, 4.5}, {1, 0, 24, 18}, {1, 1, 32, 18}};
    for (const auto& r : kRanges) {
        SYS_SignalFormat = r.hd;
        SYS_ScreenAspect = r.aspect;
        // The same corner is tallied in all four rounds, so the ranges must be renewed even when
        // the value has not changed. The expected pairs keep the picture's shape: 8 by 6 and 24 by
        // 18 are 4:3, 8 by 4.5 and 32 by 18 are 16:9. All are exact in binary, so they can be
        // compared with EXPECT_EQ.
        tally((kCp + "@Corner Marker Select").c_str(), "BottomRight");
        EXPECT_EQ(BT_CornerPinning(&corner), 1);
        EXPECT_EQ(corner, 3);
        EXPECT_TRUE(has(nb_fxu_nonlinear_cornerpin_bottomright[0]));
        EXPECT_TRUE(has(nb_fxu_nonlinear_cornerpin_zoom[0]));
        EXPECT_EQ(liveKnobs(), 4);  // density and zoom pushed once only
        EXPECT_EQ(knob(1)->max, r.x);
        EXPECT_EQ(knob(1)->min, -r.x);
        EXPECT_EQ(knob(2)->max, r.y);
        EXPECT_EQ(knob(2)->min, -r.y);
    }
    // Pinning off empties the column.
    tally(kCp.c_str(), "false");
    // The corner pointer may be null when just the on or off state is wanted.
    EXPECT_EQ(BT_CornerPinning(nullptr), 0);
    EXPECT_EQ(liveKnobs(), 0);
}

TEST_F(CornerPinTest, SplitModeSelectRebuildsTheOwnersKnobsThenSends)
{
    enter(kTurnPage);
    const char* pt = "FXU@Non Linear/Corner Pin@Non Linear@Page Turn@Split Mode";
    // Nothing happens to the column while someone else owns it.
    NB_Create((void*)nb_fxu_nonlinear_cornerpin_zoom, "marker");
    // The point lies in the "H" button, which spans 310 to 390 by 100 to 160. The value is sent
    // even though the column is left alone.
    Kw4Harness::mouseDown(320, 120);
    h_.pass(20, 10);
    EXPECT_TRUE(columnIs(nb_fxu_nonlinear_cornerpin_zoom));
    EXPECT_EQ(queued(std::string("put ") + pt + "#H").size(), 1u);

    // Button 17, "Page Turn", becomes the owner. From here a split mode touch must rebuild the
    // column, and the sent lines are cleared so that the counts below start from nothing.
    BT_SetKnobAssign(17);
    Net_TestReset();
    Kw4Harness::mouseDown(420, 120);  // V, off
    h_.pass(200, 10);
    EXPECT_TRUE(columnIs(nb_fxu_nonlinear_type_pageturn_pageturn2));
    // The title is the owner's caption, not that of the mode button that was touched.
    EXPECT_STREQ(NB_GetTitle(), "Page Turn");
    EXPECT_EQ(queued(std::string("put ") + pt + "#V").size(), 1u);
    // A lit mode is cleared by its touch: the set without a split mode.
    tally(pt, "H&V");
    Kw4Harness::mouseDown(220, 120);
    h_.pass(200, 10);
    EXPECT_TRUE(columnIs(nb_fxu_nonlinear_type_pageturn_pageturn4));
    EXPECT_EQ(queued(std::string("put ") + pt + "#null").size(), 1u);
}

}  // namespace
