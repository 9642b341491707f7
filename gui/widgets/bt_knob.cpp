// Knob sets chosen by a button's knob index from the format, the aspect, the models and the
// values of the button's own watch paths.
#include "widgets/bt_knob.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/device.h"
#include "base/page.h"
#include "base/globals.h"
#include "util/log.h"
#include "widgets/bt_internal.h"
#include "widgets/nb.h"
#include "widgets/nb_tables.h"
#include "widgets/pagekit.h"

// State the page groups keep and the choice reads (widgets include no page headers): the
// processed-key rotation of each bank and key, and the preset colour-mix fill source.

namespace {

// Chooses the knob table for a button and hands it to the NB_ functions that fill the knob column.
// special_knob takes the button's index first to byRule, whose switch holds the indexes that need
// their own logic, and then to byRow, which looks up kRows for those chosen by format, aspect or a
// fixed table. The choice reads global format, aspect, model and page state as it stands at the
// call, plus the tallied texts of the button's slots, so those must be current beforehand. Nothing
// is remembered between calls. A handled index may still build nothing, which leaves the column as
// it was and counts as success.
typedef const KnobDef* Set;

// How a row picks among its tables.
enum Rule {
    // The order of a row's tables is the contract with the rule: the selector's result is used
    // directly as the position in set, so tables listed in another order would show the wrong
    // format's knobs.
    R_F2,     // fxu SD 1, HD 2
    R_F4,     // fxu SD/4:3, SD/16:9, HD/4:3, HD/16:9
    R_S3,     // fxu SD, HD 4:3, HD 16:9
    R_R4,     // as F4 by the reference switcher and the page bank's aspect
    // Unlike R_F2, a format of 2 or more falls back to the first table here, because only the
    // exact value 1 selects the second.
    R_HD1,    // 1, or 2 when the fxu signal format is exactly 1
    // Format 2 or higher builds nothing under this rule, whereas R_F2 would take its second table
    // for the same format.
    R_SDHD,   // format 0 → 1, 1 → 2, anything else nothing
    R_FIXED,  // the one table
};

// One index with its rule and up to four tables. Places not listed in an initialiser are null, so
// a row must fill as many places as its rule can select: two for R_F2, R_HD1 and R_SDHD, three for
// R_S3, four for R_F4 and R_R4, one for R_FIXED.
struct KnobRow {
    int index;
    Rule rule;
    Set set[4];
};

// The indexes whose choice is only by format.
const KnobRow kRows[] = {
    {5, R_F4, {nb_fxu_edge_bordercrop_border1, nb_fxu_edge_bordercrop_border2, nb_fxu_edge_bordercrop_border3, nb_fxu_edge_bordercrop_border4}},
    {6, R_F4, {nb_fxu_edge_bordercrop_crop1, nb_fxu_edge_bordercrop_crop2, nb_fxu_edge_bordercrop_crop3, nb_fxu_edge_bordercrop_crop4}},
    {7, R_F4, {nb_fxu_vidmod_multimove_multimove1, nb_fxu_vidmod_multimove_multimove2, nb_fxu_vidmod_multimove_multimove3, nb_fxu_vidmod_multimove_multimove4}},
    {8, R_HD1, {nb_fxu_nonlinear_type_wave_mode_hv1, nb_fxu_nonlinear_type_wave_mode_hv2}},
    {9, R_HD1, {nb_fxu_nonlinear_type_wave_mode_size1, nb_fxu_nonlinear_type_wave_mode_size2}},
    {14, R_F2, {nb_fxu_nonlinear_type_mosaicglass_mosaicglass1, nb_fxu_nonlinear_type_mosaicglass_mosaicglass2}},
    {15, R_F2, {nb_fxu_nonlinear_type_mosaicglass_range1, nb_fxu_nonlinear_type_mosaicglass_range2}},
    {16, R_F2, {nb_fxu_nonlinear_type_flag_flag1, nb_fxu_nonlinear_type_flag_flag2}},
    {17, R_F2, {nb_fxu_nonlinear_type_flag_range1, nb_fxu_nonlinear_type_flag_range2}},
    {18, R_F2, {nb_fxu_nonlinear_type_ripple_mode_radial1, nb_fxu_nonlinear_type_ripple_mode_radial2}},
    {19, R_F2, {nb_fxu_nonlinear_type_ripple_mode_both1, nb_fxu_nonlinear_type_ripple_mode_both2}},
    {20, R_F2, {nb_fxu_nonlinear_type_ripple_mode_shape1, nb_fxu_nonlinear_type_ripple_mode_shape2}},
    {26, R_F2, {nb_fxu_nonlinear_type_multimirror_multimirror1, nb_fxu_nonlinear_type_multimirror_multimirror2}},
    {27, R_F2, {nb_fxu_nonlinear_type_kaleidoscope_kaleidoscope1, nb_fxu_nonlinear_type_kaleidoscope_kaleidoscope2}},
    {28, R_F2, {nb_fxu_nonlinear_type_kaleidoscope_position1, nb_fxu_nonlinear_type_kaleidoscope_position2}},
    {30, R_F2, {nb_fxu_nonlinear_type_swirl_position1, nb_fxu_nonlinear_type_swirl_position2}},
    {31, R_F2, {nb_fxu_nonlinear_type_charatrail_charatrail1, nb_fxu_nonlinear_type_charatrail_charatrail2}},
    {32, R_F2, {nb_fxu_nonlinear_type_splitslide_position1, nb_fxu_nonlinear_type_splitslide_position2}},
    {33, R_F2, {nb_fxu_nonlinear_type_multimirror_position1, nb_fxu_nonlinear_type_multimirror_position2}},
    {34, R_F4, {nb_globaleffect_ch14_brick_sideh_crop1, nb_globaleffect_ch14_brick_sideh_crop2, nb_globaleffect_ch14_brick_sideh_crop3, nb_globaleffect_ch14_brick_sideh_crop4}},
    {35, R_F4, {nb_globaleffect_ch14_brick_sideh_compress1, nb_globaleffect_ch14_brick_sideh_compress2, nb_globaleffect_ch14_brick_sideh_compress3, nb_globaleffect_ch14_brick_sideh_compress4}},
    {36, R_F4, {nb_globaleffect_ch14_brick_sidev_crop1, nb_globaleffect_ch14_brick_sidev_crop2, nb_globaleffect_ch14_brick_sidev_crop3, nb_globaleffect_ch14_brick_sidev_crop4}},
    {37, R_F4, {nb_globaleffect_ch14_brick_sidev_compress1, nb_globaleffect_ch14_brick_sidev_compress2, nb_globaleffect_ch14_brick_sidev_compress3, nb_globaleffect_ch14_brick_sidev_compress4}},
    {38, R_F4, {nb_globaleffect_ch58_brick_sideh_crop1, nb_globaleffect_ch58_brick_sideh_crop2, nb_globaleffect_ch58_brick_sideh_crop3, nb_globaleffect_ch58_brick_sideh_crop4}},
    {39, R_F4, {nb_globaleffect_ch58_brick_sideh_compress1, nb_globaleffect_ch58_brick_sideh_compress2, nb_globaleffect_ch58_brick_sideh_compress3, nb_globaleffect_ch58_brick_sideh_compress4}},
    {40, R_F4, {nb_globaleffect_ch58_brick_sidev_crop1, nb_globaleffect_ch58_brick_sidev_crop2, nb_globaleffect_ch58_brick_sidev_crop3, nb_globaleffect_ch58_brick_sidev_crop4}},
    {41, R_F4, {nb_globaleffect_ch58_brick_sidev_compress1, nb_globaleffect_ch58_brick_sidev_compress2, nb_globaleffect_ch58_brick_sidev_compress3, nb_globaleffect_ch58_brick_sidev_compress4}},
    {44, R_SDHD, {nb_fxu_nonlinear_type_brokenglass_position1, nb_fxu_nonlinear_type_brokenglass_position2}},
    {45, R_SDHD, {nb_fxu_nonlinear_type_blind_position1, nb_fxu_nonlinear_type_blind_position2}},
    {46, R_SDHD, {nb_fxu_nonlinear_type_split_position1, nb_fxu_nonlinear_type_split_position2}},
    {47, R_SDHD, {nb_fxu_nonlinear_type_mirror_position1, nb_fxu_nonlinear_type_mirror_position2}},
    {48, R_SDHD, {nb_fxu_nonlinear_type_panorama_panorama1, nb_fxu_nonlinear_type_panorama_panorama2}},
    {49, R_SDHD, {nb_fxu_nonlinear_type_explosion_position1, nb_fxu_nonlinear_type_explosion_position2}},
    {50, R_SDHD, {nb_fxu_nonlinear_type_melt_border1, nb_fxu_nonlinear_type_melt_border2}},
    {51, R_SDHD, {nb_fxu_nonlinear_type_twist_twist1, nb_fxu_nonlinear_type_twist_twist2}},
    {52, R_SDHD, {nb_fxu_nonlinear_type_rings_position1, nb_fxu_nonlinear_type_rings_position2}},
    {58, R_F4, {nb_fxu_edge_bevelededge_sd4_3, nb_fxu_edge_bevelededge_sd16_9, nb_fxu_edge_bevelededge_hd4_3, nb_fxu_edge_bevelededge_hd16_9}},
    {67, R_F2, {nb_globaleffect_ch14_brick_brick1, nb_globaleffect_ch14_brick_brick2}},
    {68, R_S3, {nb_globaleffect_ch14_shadow_ch1shadow_sd, nb_globaleffect_ch14_shadow_ch1shadow_hd_4_3, nb_globaleffect_ch14_shadow_ch1shadow_hd_16_9}},
    {69, R_S3, {nb_globaleffect_ch14_shadow_ch2shadow_sd, nb_globaleffect_ch14_shadow_ch2shadow_hd_4_3, nb_globaleffect_ch14_shadow_ch2shadow_hd_16_9}},
    {70, R_S3, {nb_globaleffect_ch14_shadow_ch3shadow_sd, nb_globaleffect_ch14_shadow_ch3shadow_hd_4_3, nb_globaleffect_ch14_shadow_ch3shadow_hd_16_9}},
    {71, R_F2, {nb_globaleffect_ch58_brick_brick1, nb_globaleffect_ch58_brick_brick2}},
    {72, R_S3, {nb_globaleffect_ch58_shadow_ch5shadow_sd, nb_globaleffect_ch58_shadow_ch5shadow_hd_4_3, nb_globaleffect_ch58_shadow_ch5shadow_hd_16_9}},
    {73, R_S3, {nb_globaleffect_ch58_shadow_ch6shadow_sd, nb_globaleffect_ch58_shadow_ch6shadow_hd_4_3, nb_globaleffect_ch58_shadow_ch6shadow_hd_16_9}},
    {74, R_S3, {nb_globaleffect_ch58_shadow_ch7shadow_sd, nb_globaleffect_ch58_shadow_ch7shadow_hd_4_3, nb_globaleffect_ch58_shadow_ch7shadow_hd_16_9}},
    {76, R_F2, {nb_fxu_lighttrail_spotlighting_surfaceselect_texture1, nb_fxu_lighttrail_spotlighting_surfaceselect_texture2}},
    {77, R_F4, {nb_fxu_edge_artedge1, nb_fxu_edge_artedge2, nb_fxu_edge_artedge3, nb_fxu_edge_artedge4}},
    {78, R_F4, {nb_fxu_edge_artedge_position1, nb_fxu_edge_artedge_position2, nb_fxu_edge_artedge_position3, nb_fxu_edge_artedge_position4}},
    {79, R_F4, {nb_fxu_edge_artedge_source_gradationmatte1, nb_fxu_edge_artedge_source_gradationmatte2, nb_fxu_edge_artedge_source_gradationmatte3, nb_fxu_edge_artedge_source_gradationmatte4}},
    {80, R_F4, {nb_fxu_edge_artedge_source_rainbowgradation1, nb_fxu_edge_artedge_source_rainbowgradation2, nb_fxu_edge_artedge_source_rainbowgradation3, nb_fxu_edge_artedge_source_rainbowgradation4}},
    {82, R_F4, {nb_fxu_edge_flexshadow_axisloc1, nb_fxu_edge_flexshadow_axisloc2, nb_fxu_edge_flexshadow_axisloc3, nb_fxu_edge_flexshadow_axisloc4}},
    {83, R_F2, {nb_fxu_lighttrail_spotlighting_light1_spotmode_point1, nb_fxu_lighttrail_spotlighting_light1_spotmode_point2}},
    {84, R_F2, {nb_fxu_lighttrail_spotlighting_light1_spotmode_line1, nb_fxu_lighttrail_spotlighting_light1_spotmode_line2}},
    {87, R_F2, {nb_fxu_lighttrail_spotlighting_light2_spotmode_point1, nb_fxu_lighttrail_spotlighting_light2_spotmode_point2}},
    {88, R_F2, {nb_fxu_lighttrail_spotlighting_light2_spotmode_line1, nb_fxu_lighttrail_spotlighting_light2_spotmode_line2}},
    {91, R_F2, {nb_fxu_lighttrail_spotlighting_light3_spotmode_point1, nb_fxu_lighttrail_spotlighting_light3_spotmode_point2}},
    {92, R_F2, {nb_fxu_lighttrail_spotlighting_light3_spotmode_line1, nb_fxu_lighttrail_spotlighting_light3_spotmode_line2}},
    {98, R_F4, {nb_fxu_lighttrail_lighting_barlightmode1, nb_fxu_lighttrail_lighting_barlightmode2, nb_fxu_lighttrail_lighting_barlightmode3, nb_fxu_lighttrail_lighting_barlightmode4}},
    {99, R_F4, {nb_fxu_edge_wipecrop_positionsize1, nb_fxu_edge_wipecrop_positionsize2, nb_fxu_edge_wipecrop_positionsize3, nb_fxu_edge_wipecrop_positionsize4}},
    {100, R_F4, {nb_fxu_edge_colormix_positionsize1, nb_fxu_edge_colormix_positionsize2, nb_fxu_edge_colormix_positionsize3, nb_fxu_edge_colormix_positionsize4}},
    {106, R_R4, {nb_me_key_prockey_bordercrop_crop1, nb_me_key_prockey_bordercrop_crop2, nb_me_key_prockey_bordercrop_crop3, nb_me_key_prockey_bordercrop_crop4}},
    {109, R_R4, {nb_me_key_prockey_enhancedeffect_dropshadow_sd4_3, nb_me_key_prockey_enhancedeffect_dropshadow_sd16_9, nb_me_key_prockey_enhancedeffect_dropshadow_hd4_3, nb_me_key_prockey_enhancedeffect_dropshadow_hd16_9}},
    {111, R_R4, {nb_me_key_prockey_mask_boxcircle_sd4_3, nb_me_key_prockey_mask_boxcircle_sd16_9, nb_me_key_prockey_mask_boxcircle_hd4_3, nb_me_key_prockey_mask_boxcircle_hd16_9}},
    {114, R_F4, {nb_fxu_edge_flexshadow_dropshadow_sd43, nb_fxu_edge_flexshadow_dropshadow_sd169, nb_fxu_edge_flexshadow_dropshadow_hd43, nb_fxu_edge_flexshadow_dropshadow_hd169}},
    {115, R_S3, {nb_globaleffect_ch12_shadow_ch1shadow_sd_dp, nb_globaleffect_ch12_shadow_ch1shadow_hd_4_3_dp, nb_globaleffect_ch12_shadow_ch1shadow_hd_16_9_dp}},
    {116, R_S3, {nb_globaleffect_ch34_shadow_ch1shadow_sd_dp, nb_globaleffect_ch34_shadow_ch1shadow_hd_4_3_dp, nb_globaleffect_ch34_shadow_ch1shadow_hd_16_9_dp}},
    {117, R_S3, {nb_globaleffect_ch56_shadow_ch1shadow_sd_dp, nb_globaleffect_ch56_shadow_ch1shadow_hd_4_3_dp, nb_globaleffect_ch56_shadow_ch1shadow_hd_16_9_dp}},
    {118, R_S3, {nb_globaleffect_ch78_shadow_ch1shadow_sd_dp, nb_globaleffect_ch78_shadow_ch1shadow_hd_4_3_dp, nb_globaleffect_ch78_shadow_ch1shadow_hd_16_9_dp}},
    {119, R_FIXED, {nb_fxu_nonlinear_type_split_mode_single}},
    {120, R_FIXED, {nb_fxu_nonlinear_type_split_mode_double}},
    {121, R_FIXED, {nb_fxu_nonlinear_type_splitslide_splitslide}},
};

// ---------------------------------------------------------------- inputs

const char* slot(const ButtonRecord* b, int n) { return b->slot[n].tally; }
// Exact, case-sensitive match on the tallied text. An empty or unexpected text matches none of the
// names tested, so such a value ends up in the last else branch of the choices below.
bool is(const ButtonRecord* b, int n, const char* text) { return strcmp(slot(b, n), text) == 0; }

// Gives an empty string when the tree or its entry is null, so callers can pass the result
// straight to strcmp. The index itself is not checked; the callers here use 0 for the bank and 1
// for the key.
const char* treeName(int n)
{
    return GL_NowTree && GL_NowTree[n] ? GL_NowTree[n] : "";
}

// Position of the page's bank name in MeBankNames, used to index the arrays kept per bank. A name
// that is not in the list counts as bank 0, so the result is always a usable index.
int pageBank()
{
    for (int i = 0; i < ME_BANKS; ++i)
        if (strcmp(treeName(0), MeBankNames[i]) == 0)
            return i;
    return 0;
}

// Zero-based key number from the second tree name: "Key1" and "DSK1" both give 0, "DSK3" gives 2.
// Any other name gives 0, which keeps the result in 0 to 3 as the rotation lookup of index 105
// needs.
int pageKey()
{
    const char* k = treeName(1);
    for (int i = 0; i < 4; ++i) {
        // The longest text written is "Key4" or "DSK4", five bytes with its terminator, so eight
        // are enough.
        char key[8], dsk[8];
        snprintf(key, sizeof key, "Key%d", i + 1);
        snprintf(dsk, sizeof dsk, "DSK%d", i + 1);
        if (strcmp(k, key) == 0 || strcmp(k, dsk) == 0)
            return i;
    }
    return 0;
}

// Every nonzero signal format counts as HD here; rules that tell format 1 from higher ones read
// SYS_SignalFormat themselves.
bool fxuHD() { return SYS_SignalFormat != 0; }
int f2() { return fxuHD() ? 1 : 0; }
// Format weighs 2 and aspect 1, giving the order SD 4:3, SD 16:9, HD 4:3, HD 16:9. HD with a
// nonzero aspect gives 2 + 1 = 3, the fourth table.
int f4() { return (fxuHD() ? 2 : 0) + (SYS_ScreenAspect != 0 ? 1 : 0); }
// Aspect matters only in HD: SD gives 0 whatever the aspect, HD 4:3 gives 1 and HD 16:9 gives 2.
int s3() { return !fxuHD() ? 0 : SYS_ScreenAspect != 0 ? 2 : 1; }
// Same numbering as f4, but from the reference switcher's format and the aspect of the bank the
// current page belongs to. The result can therefore change with the page while the fxu settings
// stay the same.
int r4() { return (SYS_RefSwrSignalFormat != 0 ? 2 : 0) + (SYS_RefSwrScreenAspect[pageBank()] != 0 ? 1 : 0); }

// Group (0 or 1) of the fxu reference channel, -1 without one.
int refGroup()
{
    // The low four bits are group 0 and the next four group 1. The low ones are tested first, so
    // 0x11 gives 0, 0x10 gives 1 and 0 gives -1.
    if (SYS_FXUReference & 0x0F)
        return 0;
    if (SYS_FXUReference & 0xF0)
        return 1;
    return -1;
}
// The group indexes GL_FxuModel directly, so a -1 from refGroup must be turned away before this is
// called, as indexes 55, 95 and 96 do.
bool wideModel(int group) { return GL_FxuModel[group] == 1 || GL_FxuModel[group] == 2; }

// Takes the text rather than a slot number; index 55 passes slot 3, while warpedLightType reads
// its type from slot 2. These four names also appear in that longer list, and the two lists serve
// different choices.
bool curvedType(const char* type)
{
    return !strcmp(type, "Page Turn") || !strcmp(type, "Roll") || !strcmp(type, "Cylinder") ||
           !strcmp(type, "Sphere");
}

// Types whose light runs over a warped picture (the second group of index 59).
bool warpedLightType(const ButtonRecord* b)
{
    // The names must match the tallied text letter for letter, blanks included. A type missing
    // here gets the plain group of tables of index 59.
    static const char* const types[] = {
        "Wave", "Mosaic Glass", "Flag", "Twist", "Ripple", "Rings", "Broken Glass", "Flying Bars",
        "Split Slide", "Lens", "Circle", "Panorama", "Page Turn", "Roll", "Cylinder", "Sphere",
        "Character Trail",
    };
    for (const char* t : types)
        if (is(b, 2, t))
            return true;
    // Blind belongs to the warped types only while slot 3 reads "Wedge"; with another value there
    // it is lit like a plain picture.
    return is(b, 2, "Blind") && is(b, 3, "Wedge");
}

// A pattern is a whole decimal number or nothing.
bool patternNumber(const char* text, long* n)
{
    // strtol would accept an empty text as 0 with nothing left over, so it is turned away first.
    // The output is not written in this case, and callers may read it only after a true result.
    if (!text[0])
        return false;
    char* end;
    // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
    // make a good number fail.
    errno = 0;
    *n = strtol(text, &end, 10);
    // The whole text must have been used: "2801" passes, "2801a" stops at the a and fails, and a
    // number too large for long fails through errno. Leading blanks and a sign are accepted, as
    // strtol takes them.
    return *end == 0 && errno == 0;
}

// ---------------------------------------------------------------- building

void build(ButtonRecord* b, Set set) { NB_Create((void*)set, b->caption); }

// For a button that has no knobs to offer at the moment: the column is blanked and the assignment
// set to -1, which means no owner. The caller still reports the index as handled, so no error is
// logged.
void buildBlankReleased()
{
    NB_CreateBlank();
    BT_SetKnobAssign(-1);
}

// Looks the index up in kRows and builds the table its rule selects. False means no row has the
// index and nothing was built; true covers R_SDHD leaving the column alone too. Indexes 101 and
// 102 also come here, passing a row number other than the button's own.
bool byRow(ButtonRecord* b, int index)
{
    // The first row with the index wins, so a second row for the same index would never be
    // reached.
    for (const KnobRow& r : kRows) {
        if (r.index != index)
            continue;
        int v = 0;
        switch (r.rule) {
        case R_F2: v = f2(); break;
        case R_F4: v = f4(); break;
        case R_S3: v = s3(); break;
        case R_R4: v = r4(); break;
        case R_HD1: v = SYS_SignalFormat == 1 ? 1 : 0; break;
        case R_SDHD:
            // An R_SDHD row fills only two places, and a format of 2 would select a null table, so
            // the function leaves before the format is used as a position.
            if (SYS_SignalFormat != 0 && SYS_SignalFormat != 1)
                return true;  // no set for other formats: the column stays
            v = SYS_SignalFormat;
            break;
        case R_FIXED: v = 0; break;
        }
        build(b, r.set[v]);
        return true;
    }
    return false;
}

// Border and Outline (1, 4): slots 2 key type, 3 Separate Edge, 4 8H Mode, 5 Fine Key.
void sideEdge(ButtonRecord* b, Set one, Set oneH, Set two, Set twoH, Set wipe)
{
    // The two wipe key types share one table and ignore the other slots, so they are settled
    // before Separate Edge and 8H Mode are looked at.
    if (is(b, 2, "Wipe Pattern") || is(b, 2, "Key Wipe Pattern"))
        return build(b, wipe);
    // The H tables need 8H Mode to read exactly "true" and Fine Key exactly "false". A Fine Key of
    // "true", or one with no value yet, selects the plain table.
    const bool eightH = is(b, 4, "true") && is(b, 5, "false");
    // Only the text "false" selects the single-edge tables. With slot 3 "true", 8H Mode "true" and
    // Fine Key "false" the result is twoH.
    if (is(b, 3, "false"))
        build(b, eightH ? oneH : one);
    else
        build(b, eightH ? twoH : two);
}

// Drop Border and Shadow (2, 3): slots 3 8H Mode, 4 Fine Key, 5 Key Drop.
void dropEdge(ButtonRecord* b, Set one, Set oneH, Set two, Set twoH)
{
    // The first pair needs both Key Drop and Fine Key off. A Fine Key of "true" always ends in the
    // table two, even with Key Drop "false" and 8H Mode "true", since the H variant of the second
    // pair also demands Fine Key "false".
    if (is(b, 5, "false") && is(b, 4, "false"))
        build(b, is(b, 3, "true") ? oneH : one);
    else if (is(b, 3, "true") && is(b, 4, "false"))
        build(b, twoH);
    else
        build(b, two);
}

// Spot light shape (85, 89, 93): slot 1 Shape Speed.
void shape(ButtonRecord* b, Set angle1, Set angle2, Set speed1, Set speed2)
{
    // Only "false" shows the angle tables; any other text, an empty one included, shows the speed
    // tables. In both cases the second table is for HD.
    if (is(b, 1, "false"))
        build(b, f2() ? angle2 : angle1);
    else
        build(b, f2() ? speed2 : speed1);
}

// Spot light ring (86, 90, 94): slot 1 Ring Speed, slot 2 Spot Mode; tables angle 1-4, speed 1-4.
void ring(ButtonRecord* b, const Set angle[4], const Set speed[4])
{
    // Line takes the upper half of the four tables and any other Spot Mode the lower half; f2 then
    // picks SD or HD within the half. Ring Speed "true" with "Line" in HD gives speed[2 + 1], the
    // fourth speed table.
    const int base = is(b, 2, "Line") ? 2 : 0;
    build(b, (is(b, 1, "false") ? angle : speed)[base + f2()]);
}

// Shared by indexes 43 and 53, which differ only in the four tables passed. The fourth table
// serves any direction other than H, V and H&V, including an empty one.
void pageTurnLike(ButtonRecord* b, const Set t[4])
{
    if (is(b, 1, "H"))
        build(b, t[0]);
    else if (is(b, 1, "V"))
        build(b, t[1]);
    else if (is(b, 1, "H&V"))
        build(b, t[2]);
    else
        build(b, t[3]);
}

// Returns false without building when the fill is neither of the two known names. Index 112 relies
// on that to try a second source before it blanks the column.
bool presetColorMix(ButtonRecord* b, const char* fill)
{
    if (!strcmp(fill, "Flat Color"))
        build(b, nb_me_misc_trans_transtype_presetcolormix);
    else if (!strcmp(fill, "Util2 Bus"))
        build(b, nb_me_misc_trans_transtype_presetcolormix_rate);
    else
        return false;
    return true;
}

// Row 0 holds the angle tables and row 1 the speed tables, and byRule passes the rows to ring in
// that order. Within a row the order is SD, HD, then SD and HD for Line, so moving an entry
// changes what ring selects.
const Set kLight1Ring[2][4] = {
    {nb_fxu_lighttrail_spotlighting_light1_ring_angle1, nb_fxu_lighttrail_spotlighting_light1_ring_angle2,
     nb_fxu_lighttrail_spotlighting_light1_ring_angle3, nb_fxu_lighttrail_spotlighting_light1_ring_angle4},
    {nb_fxu_lighttrail_spotlighting_light1_ring_speed1, nb_fxu_lighttrail_spotlighting_light1_ring_speed2,
     nb_fxu_lighttrail_spotlighting_light1_ring_speed3, nb_fxu_lighttrail_spotlighting_light1_ring_speed4}};
const Set kLight2Ring[2][4] = {
    {nb_fxu_lighttrail_spotlighting_light2_ring_angle1, nb_fxu_lighttrail_spotlighting_light2_ring_angle2,
     nb_fxu_lighttrail_spotlighting_light2_ring_angle3, nb_fxu_lighttrail_spotlighting_light2_ring_angle4},
    {nb_fxu_lighttrail_spotlighting_light2_ring_speed1, nb_fxu_lighttrail_spotlighting_light2_ring_speed2,
     nb_fxu_lighttrail_spotlighting_light2_ring_speed3, nb_fxu_lighttrail_spotlighting_light2_ring_speed4}};
const Set kLight3Ring[2][4] = {
    {nb_fxu_lighttrail_spotlighting_light3_ring_angle1, nb_fxu_lighttrail_spotlighting_light3_ring_angle2,
     nb_fxu_lighttrail_spotlighting_light3_ring_angle3, nb_fxu_lighttrail_spotlighting_light3_ring_angle4},
    {nb_fxu_lighttrail_spotlighting_light3_ring_speed1, nb_fxu_lighttrail_spotlighting_light3_ring_speed2,
     nb_fxu_lighttrail_spotlighting_light3_ring_speed3, nb_fxu_lighttrail_spotlighting_light3_ring_speed4}};
const Set kPageTurn[4] = {nb_fxu_nonlinear_type_pageturn_pageturn1, nb_fxu_nonlinear_type_pageturn_pageturn2,
                          nb_fxu_nonlinear_type_pageturn_pageturn3, nb_fxu_nonlinear_type_pageturn_pageturn4};
const Set kRoll[4] = {nb_fxu_nonlinear_type_roll_roll1, nb_fxu_nonlinear_type_roll_roll2,
                      nb_fxu_nonlinear_type_roll_roll3, nb_fxu_nonlinear_type_roll_roll4};

// The indexes with a rule of their own; false for an index that has none.
bool byRule(ButtonRecord* b, int index)
{
    // Each case returns true once it has dealt with the index, even when it built nothing. Only
    // the default returns false, and that is what lets special_knob go on to kRows, so an index
    // with a case here never reaches a row of its own.
    switch (index) {
    case 1:
        sideEdge(b, nb_me_key_edge_edge_border1, nb_me_key_edge_edge_border1h, nb_me_key_edge_edge_border2,
                 nb_me_key_edge_edge_border2h, nb_me_key_edge_edge_border3);
        return true;
    case 2:
        dropEdge(b, nb_me_key_edge_edge_dropborder1, nb_me_key_edge_edge_dropborder1h,
                 nb_me_key_edge_edge_dropborder2, nb_me_key_edge_edge_dropborder2h);
        return true;
    case 3:
        dropEdge(b, nb_me_key_edge_edge_shadow1, nb_me_key_edge_edge_shadow1h, nb_me_key_edge_edge_shadow2,
                 nb_me_key_edge_edge_shadow2h);
        return true;
    case 4:
        sideEdge(b, nb_me_key_edge_edge_outline1, nb_me_key_edge_edge_outline1h, nb_me_key_edge_edge_outline2,
                 nb_me_key_edge_edge_outline2h, nb_me_key_edge_edge_outline3);
        return true;
    case 10:
        // Only "H&V" gets the first table; a single direction or an unknown text gets the second.
        // Indexes 11 and 13 split in the same way.
        build(b, is(b, 1, "H&V") ? nb_fxu_nonlinear_type_wave_form1 : nb_fxu_nonlinear_type_wave_form2);
        return true;
    case 11:
        build(b, is(b, 1, "H&V") ? nb_fxu_nonlinear_type_wave_random1 : nb_fxu_nonlinear_type_wave_random2);
        return true;
    case 12: {
        static const Set t[4] = {nb_fxu_nonlinear_type_wave_range1, nb_fxu_nonlinear_type_wave_range2,
                                 nb_fxu_nonlinear_type_wave_range3, nb_fxu_nonlinear_type_wave_range4};
        // H&V uses positions 0 and 1 and any other direction 2 and 3, with SD before HD. Direction
        // "V" in HD gives 2 + 1 = 3, the fourth table.
        build(b, t[(is(b, 1, "H&V") ? 0 : 2) + f2()]);
        return true;
    }
    case 13:
        build(b, is(b, 1, "H&V") ? nb_fxu_nonlinear_type_wave_rangeenvelope1
                                 : nb_fxu_nonlinear_type_wave_rangeenvelope2);
        return true;
    case 21:
        // Both has its own form, Radial and Shape share the second, and the third serves whatever
        // remains.
        if (is(b, 1, "Both"))
            build(b, nb_fxu_nonlinear_type_ripple_form1);
        else if (is(b, 1, "Radial") || is(b, 1, "Shape"))
            build(b, nb_fxu_nonlinear_type_ripple_form2);
        else
            build(b, nb_fxu_nonlinear_type_ripple_form3);
        return true;
    case 22:
        build(b, is(b, 1, "Shape") ? nb_fxu_nonlinear_type_ripple_random2 : nb_fxu_nonlinear_type_ripple_random1);
        return true;
    case 23: {
        static const Set t[4] = {nb_fxu_nonlinear_type_ripple_position1, nb_fxu_nonlinear_type_ripple_position2,
                                 nb_fxu_nonlinear_type_ripple_position3, nb_fxu_nonlinear_type_ripple_position4};
        // Shape takes the first pair here, but the second pair in index 24, so the offsets of the
        // two cases cannot be exchanged.
        build(b, t[(is(b, 1, "Shape") ? 0 : 2) + f2()]);
        return true;
    }
    case 24: {
        static const Set t[4] = {nb_fxu_nonlinear_type_ripple_range1, nb_fxu_nonlinear_type_ripple_range2,
                                 nb_fxu_nonlinear_type_ripple_range3, nb_fxu_nonlinear_type_ripple_range4};
        // Radial and Shape use positions 2 and 3 by format, and other modes 0 and 1. Angular
        // stands apart with a fifth table that is the same for SD and HD.
        if (is(b, 1, "Radial") || is(b, 1, "Shape"))
            build(b, t[2 + f2()]);
        else if (is(b, 1, "Angular"))
            build(b, nb_fxu_nonlinear_type_ripple_range5);
        else
            build(b, t[f2()]);
        return true;
    }
    case 25:
        // Same grouping of modes as index 24, but without a format choice. The tables are not
        // tested in the order of their numbers.
        if (is(b, 1, "Radial") || is(b, 1, "Shape"))
            build(b, nb_fxu_nonlinear_type_ripple_rangeenvelope2);
        else if (is(b, 1, "Angular"))
            build(b, nb_fxu_nonlinear_type_ripple_rangeenvelope3);
        else
            build(b, nb_fxu_nonlinear_type_ripple_rangeenvelope1);
        return true;
    case 29: {
        static const Set t[2][2] = {{nb_fxu_nonlinear_type_lens_position1, nb_fxu_nonlinear_type_lens_position2},
                                    {nb_fxu_nonlinear_type_lens_position1_h, nb_fxu_nonlinear_type_lens_position2_h}};
        // The row is chosen by Bar or not and the column by format, so "Bar" in HD gives t[1][1].
        build(b, t[is(b, 1, "Bar") ? 1 : 0][f2()]);
        return true;
    }
    // Handled on purpose without a set: the column keeps its contents, and returning true keeps
    // special_knob from logging the index as wrong.
    case 42: return true;
    case 43: pageTurnLike(b, kPageTurn); return true;
    case 53: pageTurnLike(b, kRoll); return true;
    case 54:
        // Format matters only for Bar, with partition1 in SD and partition3 in HD; every other
        // value uses partition2 in both.
        if (is(b, 1, "Bar"))
            build(b, fxuHD() ? nb_fxu_nonlinear_type_blind_partition3 : nb_fxu_nonlinear_type_blind_partition1);
        else
            build(b, nb_fxu_nonlinear_type_blind_partition2);
        return true;
    case 55: {
        const int g = refGroup();
        // Without a reference group there is no model to look up, and -1 would index in front of
        // GL_FxuModel. The column is left as it is and the index still counts as handled.
        if (g < 0)
            return true;
        static const Set t[4] = {nb_fxu_lighttrail_lighting_lightptn_preset1, nb_fxu_lighttrail_lighting_lightptn_preset2,
                                 nb_fxu_lighttrail_lighting_lightptn_preset3, nb_fxu_lighttrail_lighting_lightptn_preset4};
        // The model selects the pair and the type in slot 3 the place in it, curved types first.
        // With reference 0x10, model 2 in group 1 and "Sphere", the sum is 2 + 0, the third table.
        build(b, t[(wideModel(g) ? 2 : 0) + (curvedType(slot(b, 3)) ? 0 : 1)]);
        return true;
    }
    case 57:
        build(b, is(b, 1, "Pattern") ? nb_me_wipe_edgedir_matteadj_edgematte_mixcolor1
                                     : nb_me_wipe_edgedir_matteadj_edgematte_mixcolor2);
        return true;
    case 59: {
        static const Set t[7] = {nb_fxu_light_lighting1, nb_fxu_light_lighting2, nb_fxu_light_lighting3,
                                 nb_fxu_light_lighting4, nb_fxu_light_lighting5, nb_fxu_light_lighting6,
                                 nb_fxu_light_lighting7};
        const bool aspect = SYS_ScreenAspect != 0;
        // Holds the table's number counted from 1, matching the numbered names, and is reduced by
        // one when used as a position.
        int n;
        // Warped types use tables 5 to 7 and the others 1 to 4. In SD a warped type takes 7
        // whatever the aspect. Here 16:9 comes before 4:3 and HD before SD, the reverse of f4, so
        // f4 cannot be used as the position: a plain type in SD 4:3 gives 4, where f4 gives 0.
        if (warpedLightType(b))
            n = !fxuHD() ? 7 : aspect ? 5 : 6;
        else
            n = !fxuHD() ? (aspect ? 3 : 4) : (aspect ? 1 : 2);
        build(b, t[n - 1]);
        return true;
    }
    case 60:
        // The shape is read from slot 3, and any text but "Box" gets the pattern table. Index 61
        // does the same with the second pair of tables.
        build(b, is(b, 3, "Box") ? nb_ccr_primaryccr_masksrcbox1 : nb_ccr_primaryccr_masksrcptn1);
        return true;
    case 61:
        build(b, is(b, 3, "Box") ? nb_ccr_primaryccr_masksrcbox2 : nb_ccr_primaryccr_masksrcptn2);
        return true;
    case 62:
        // Tint or not is read from slot 4, and indexes 63 and 64 repeat the test for their own
        // tables.
        build(b, is(b, 4, "Tint") ? nb_ccr_lumproc_lumprocadj_darktint : nb_ccr_lumproc_lumprocadj_darkcmod);
        return true;
    case 63:
        build(b, is(b, 4, "Tint") ? nb_ccr_lumproc_lumprocadj_midtint : nb_ccr_lumproc_lumprocadj_midcmod);
        return true;
    case 64:
        build(b, is(b, 4, "Tint") ? nb_ccr_lumproc_lumprocadj_brighttint : nb_ccr_lumproc_lumprocadj_brightcmod);
        return true;
    case 65:
    case 66:
        // The blank needs slot 1 to read "true" and at least one of the two groups to have a
        // nonzero model. If both models are 0, slot 1 is ignored and the front or back key table
        // is built.
        if ((GL_FxuModel[0] != 0 || GL_FxuModel[1] != 0) && is(b, 1, "true"))
            buildBlankReleased();
        else
            build(b, index == 65 ? nb_fxu_inout_videokey_frontkey : nb_fxu_inout_videokey_backkey);
        return true;
    case 75: {
        static const Set t[8] = {nb_fxu_videomodify_mask_positionsize1, nb_fxu_videomodify_mask_positionsize2,
                                 nb_fxu_videomodify_mask_positionsize3, nb_fxu_videomodify_mask_positionsize4,
                                 nb_fxu_videomodify_mask_positionsize5, nb_fxu_videomodify_mask_positionsize6,
                                 nb_fxu_videomodify_mask_positionsize7, nb_fxu_videomodify_mask_positionsize8};
        // Does not go through refGroup, because a missing reference must still give a table: 0
        // falls to group 0 here, where refGroup would give -1. 0x10 gives group 1 and 0x11 gives
        // group 0.
        const int g = SYS_FXUReference > 15 && !(SYS_FXUReference & 0x0F) ? 1 : 0;
        const bool late = GL_FxuModel[g] == 4 || GL_FxuModel[g] == 5;
        // Models 4 and 5 use the second half of the eight tables, and f4 picks the place in the
        // half. Model 4 in SD 16:9 gives 4 + 1 = 5, the sixth table.
        build(b, t[(late ? 4 : 0) + f4()]);
        return true;
    }
    case 81: {
        static const Set t[8] = {nb_fxu_edge_flexshadow1, nb_fxu_edge_flexshadow2, nb_fxu_edge_flexshadow3,
                                 nb_fxu_edge_flexshadow4, nb_fxu_edge_flexshadow5, nb_fxu_edge_flexshadow6,
                                 nb_fxu_edge_flexshadow7, nb_fxu_edge_flexshadow8};
        // External shifts the choice by four, and within each half the order is that of f4.
        build(b, t[(is(b, 1, "External") ? 4 : 0) + f4()]);
        return true;
    }
    case 85:
        shape(b, nb_fxu_lighttrail_spotlighting_light1_shape_angle1, nb_fxu_lighttrail_spotlighting_light1_shape_angle2,
              nb_fxu_lighttrail_spotlighting_light1_shape_speed1, nb_fxu_lighttrail_spotlighting_light1_shape_speed2);
        return true;
    case 89:
        shape(b, nb_fxu_lighttrail_spotlighting_light2_shape_angle1, nb_fxu_lighttrail_spotlighting_light2_shape_angle2,
              nb_fxu_lighttrail_spotlighting_light2_shape_speed1, nb_fxu_lighttrail_spotlighting_light2_shape_speed2);
        return true;
    case 93:
        shape(b, nb_fxu_lighttrail_spotlighting_light3_shape_angle1, nb_fxu_lighttrail_spotlighting_light3_shape_angle2,
              nb_fxu_lighttrail_spotlighting_light3_shape_speed1, nb_fxu_lighttrail_spotlighting_light3_shape_speed2);
        return true;
    // Only the tables differ between the three lights, so ring needs no light number; the angle
    // row must be passed first.
    case 86: ring(b, kLight1Ring[0], kLight1Ring[1]); return true;
    case 90: ring(b, kLight2Ring[0], kLight2Ring[1]); return true;
    case 94: ring(b, kLight3Ring[0], kLight3Ring[1]); return true;
    case 95:
    case 96: {
        const int g = refGroup();
        // As in index 55, the group must be known before wideModel indexes the model array;
        // without one the column stays.
        if (g < 0)
            return true;
        const bool wide = wideModel(g);
        if (index == 95)
            build(b, wide ? nb_fxu_lighttrail_lighting_lightptn_plane2 : nb_fxu_lighttrail_lighting_lightptn_plane1);
        else
            build(b, wide ? nb_fxu_lighttrail_lighting_lightptn_bar2 : nb_fxu_lighttrail_lighting_lightptn_bar1);
        return true;
    }
    case 97:
        build(b, is(b, 2, "External") ? nb_fxu_edge_flexshadow_size2 : nb_fxu_edge_flexshadow_size1);
        return true;
    case 101:
        // Borrows the row of index 69 when entry 1 is off while 2 and 3 are on, and that of 68 in
        // any other combination. Both rows follow R_S3, so format and aspect are still applied.
        // Removing either row would make this index fail as unknown.
        return byRow(b, !SYS_CombineCh[1] && SYS_CombineCh[2] && SYS_CombineCh[3] ? 69 : 68);
    case 102:
        // The same test on entries 5 to 7, choosing between the rows of indexes 73 and 72.
        return byRow(b, !SYS_CombineCh[5] && SYS_CombineCh[6] && SYS_CombineCh[7] ? 73 : 72);
    case 104: {
        long n;
        // n is set only if patternNumber succeeds, so the range tests must stay to the right of
        // it. "2812" selects position2; "2805" lies between the two ranges and, like a text that
        // is no number, gets the plain table.
        const bool two = patternNumber(slot(b, 1), &n) && ((n >= 2801 && n <= 2804) || (n >= 2811 && n <= 2814));
        build(b, two ? nb_me_fxuwipe_modify_position_position2 : nb_me_fxuwipe_modify_position_position);
        return true;
    }
    case 105: {
        // The flags lie four keys to a bank, so bank 1 with "Key3" reads entry 1 * 4 + 2 = 6. An
        // unknown bank or key name counts as 0 and reads the first bank or key.
        const bool rot = GL_ProcKeyRotationEnable[pageBank() * 4 + pageKey()] != 0;
        // The aspect of the page's bank matters only in SD; in HD just the rotation flag chooses
        // between the two tables.
        if (SYS_RefSwrSignalFormat != 0)
            build(b, rot ? nb_me_key_prockey_resizer_hd_ex : nb_me_key_prockey_resizer_hd);
        else if (SYS_RefSwrScreenAspect[pageBank()] != 0)
            build(b, rot ? nb_me_key_prockey_resizer_sd16_9_ex : nb_me_key_prockey_resizer_sd16_9);
        else
            build(b, rot ? nb_me_key_prockey_resizer_sd4_3_ex : nb_me_key_prockey_resizer_sd4_3);
        return true;
    }
    case 107: {
        static const Set t[2][4] = {
            {nb_me_key_prockey_bordercrop_border_sd4_3, nb_me_key_prockey_bordercrop_border_sd16_9,
             nb_me_key_prockey_bordercrop_border_hd4_3, nb_me_key_prockey_bordercrop_border_hd16_9},
            {nb_me_key_prockey_bordercrop_border_sd4_3_2, nb_me_key_prockey_bordercrop_border_sd16_9_2,
             nb_me_key_prockey_bordercrop_border_hd4_3_2, nb_me_key_prockey_bordercrop_border_hd16_9_2}};
        // The row is chosen by the edge type and the column by r4, so both rows must keep the
        // order SD 4:3, SD 16:9, HD 4:3, HD 16:9.
        build(b, t[is(b, 2, "Beveled Light Edge") ? 1 : 0][r4()]);
        return true;
    }
    case 108:
        build(b, is(b, 3, "Flat Color") ? nb_me_key_prockey_bordercrop_bordersoft1
                                        : nb_me_key_prockey_bordercrop_bordersoft2);
        return true;
    case 110:
        build(b, is(b, 2, "true") ? nb_me_key_prockey_enhancedeffect_releif : nb_me_key_prockey_enhancedeffect_mosaic);
        return true;
    case 112:
        // The button's own slot is tried first and the global fill text only if that names no
        // known fill. The second call is skipped once the first has built, so one set at most is
        // made. When both are unknown the column is blanked and released.
        if (!presetColorMix(b, slot(b, 1)) && !presetColorMix(b, GL_PstColMixFilStr))
            buildBlankReleased();
        return true;
    case 113:
        build(b, RefSwr_Qlx1444() ? nb_me_wipe_mainmodify_multi_e : nb_me_wipe_mainmodify_multi);
        return true;
    case 123:
    case 124:
        // Uses NB_Create_NoAdd with a fixed title, where build would call NB_Create with the
        // button's caption. One case serves both indexes, so the table is picked by testing the
        // index again.
        NB_Create_NoAdd((void*)(index == 123 ? nb_globaleffect_ch12_3Dmode_parallax : nb_globaleffect_ch56_3Dmode_parallax),
                        "Parallax");
        return true;
    case 125:
    case 126:
        // Same pattern as the parallax pair, with 125 for the ch12 table and 126 for the ch56 one.
        NB_Create_NoAdd((void*)(index == 125 ? nb_globaleffect_ch12_3Dmode_disparity : nb_globaleffect_ch56_3Dmode_disparity),
                        "Disparity");
        return true;
    default: return false;
    }
}

}  // namespace

// Entry point of the choice. Returns 0 when the index was handled, which does not promise a new
// set, since some indexes leave the column alone or blank it. Returns -1 after logging when the
// index is unknown; nothing has been built then.
int special_knob(ButtonRecord* b)
{
    const int index = (int)b->knob;
    // The order matters: byRow is asked only after byRule has declined. Index 5 has no case in the
    // switch and is found in kRows, while index 10 is finished in byRule.
    if (index >= 1 && index <= 126 && (byRule(b, index) || byRow(b, index)))
        return 0;
    // Reached by 0, by values above 126 and by the gaps 56, 103 and 122, which have neither a case
    // nor a row. A new index needs one of the two, and the upper limit raised if it lies beyond
    // 126.
    Log_Output(9, 5, "!!! Wrong special_knob(%d) !!!", index);
    return -1;
}
