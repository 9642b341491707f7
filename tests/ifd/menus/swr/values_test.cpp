// Switcher value-name tables: every table present and ended, and the lookups that the menu
// pages rely on (first row wins both ways, exact texts only).
#include "menus/swr/values.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace swrval;

namespace {

// Row counts include alternative texts for the same number, so a count can exceed the number of
// distinct values: the four rows of val_border cover only 0 and 1. A new table needs an entry here
// and a higher 114 in the test below; a new row in a table needs its count raised.
const std::map<std::string, int> kRows = {
    {"val_onoff", 6},
    {"val_keytype", 6},
    {"val_keyedgemodify", 6},
    {"val_keymixmode", 2},
    {"val_keyfillselect", 2},
    {"val_keysrcselect", 3},
    {"val_patternmix", 7},
    {"val_mainsublink", 3},
    {"val_border", 4},
    {"val_soft", 4},
    {"val_colormix", 2},
    {"val_rotation", 4},
    {"val_pairing", 3},
    {"val_pairingslit", 3},
    {"val_modshape", 4},
    {"val_keymask", 3},
    {"val_keyforcedfrgd", 3},
    {"val_multishift", 4},
    {"val_multishiftmp2", 4},
    {"val_type16", 16},
    {"val_filter16", 16},
    {"val_wipefillsrcsel", 2},
    {"val_wipeedgefillsrcsel", 2},
    {"val_edgefillsrcsel", 2},
    {"val_keyedgefillsrcsel", 2},
    {"val_keymasksrcsel", 2},
    {"val_keysubmasksrcsel", 13},
    {"val_keyblink", 3},
    {"val_colorinvert", 2},
    {"val_ptnsrcsel", 2},
    {"val_keyfillptnsrcsel", 2},
    {"val_zabtonptnsrcsel", 3},
    {"val_transtype", 7},
    {"val_cliptranstype", 5},
    {"val_cliptranspointset", 2},
    {"val_reset", 2},
    {"val_resume", 2},
    {"val_startup", 2},
    {"val_store", 3},
    {"val_keypriority", 24},
    {"val_patternlimit", 3},
    {"val_meconfig", 4},
    {"val_meoutassign", 21},
    {"val_chr_samplemark", 3},
    {"val_chr_autochromakey", 2},
    {"val_transpvwmode", 2},
    {"val_keytransmode", 2},
    {"val_keymemorymode", 3},
    {"val_keypriorityfix", 2},
    {"val_keyholdsetup", 3},
    {"val_ptnlimitautotransmode", 2},
    {"val_dskbussignalassign", 18},
    {"val_pgm_kpvw_bkgdbusassign", 6},
    {"val_pgm_kpvw_bkgdbusassign_dsk", 4},
    {"val_pgm_kpvw_keysetup_pgm", 2},
    {"val_pgm_kpvw_keysetup_kpvw", 3},
    {"val_keypvwmode", 2},
    {"val_vblankmask", 42},
    {"val_fxuwipe_normalreverse", 2},
    {"val_outputthrough", 3},
    {"val_inputphase", 33},
    {"val_referenceinput", 3},
    {"val_3dmode", 2},
    {"val_safetitle_aspect", 3},
    {"val_safetitle_grid_aspect", 2},
    {"val_safetitle_grid_size", 4},
    {"val_faderlevermode", 2},
    {"val_keyframepathtype_Xpt", 2},
    {"val_keyframepathtype_Hue", 10},
    {"val_keyframepathtype_Curve", 12},
    {"val_keyframepathtype_Curve_nospline", 10},
    {"val_keyframepathtype_Curve_offstep", 6},
    {"val_switchtimingmode", 3},
    {"val_inoutsel", 2},
    {"val_gpi_intrigger", 5},
    {"val_gpi_outtrigger", 5},
    {"val_keytransdirection", 4},
    {"val_pstcolormixmode", 2},
    {"val_outputpairselect", 4},
    {"val_fmem_fileclear", 3},
    {"val_fmem_direction", 2},
    {"val_miscswrgpienable", 2},
    {"val_miscswrportenable", 2},
    {"val_setupmaskborder", 2},
    {"val_remoteassign", 5},
    {"val_auxcontrol", 3},
    {"val_logicalmeassign", 4},
    {"val_exclusiveptnlimit", 2},
    {"val_primmasksrc", 3},
    {"val_ptnfuncsel", 2},
    {"val_ptnrotation", 3},
    {"val_lumprocmode", 3},
    {"val_spotautostart", 3},
    {"val_fxutype", 2},
    {"val_fxusdiassign", 81},
    {"val_croptrans", 3},
    {"val_cropaftertrans", 3},
    {"val_autoload_start", 3},
    {"val_clippairselect", 4},
    {"val_renamesequence", 2},
    {"val_editor_if", 2},
    {"val_aspecttype", 6},
    {"val_convertmode", 3},
    {"val_fieldframemodevideo", 4},
    {"val_fieldframemodekey", 3},
    {"val_adaptivemode", 4},
    {"val_interpolationmode", 2},
    {"val_filtermode", 3},
    {"val_defocusmode", 2},
    {"val_bordermode", 3},
    {"val_maskcource", 3},
    {"val_resizerrotation", 9},
    {"val_presetmixselect", 2},
    {"val_fxuassignedkey", 2},
};

TEST(SwrValues, EveryTableIsListedEndedAndCounted)
{
    ASSERT_EQ(swr_value_table_count, 114);
    // A map drops repeated keys, so a name entered twice above would make the size fall short of
    // its number of lines.
    ASSERT_EQ(kRows.size(), 114u);
    int n = 0;
    // The list ends at an entry with a null name and each table at a row with a null text. Without
    // those end rows both loops would run past their arrays.
    for (const SwrValTable_t* t = swr_value_tables; t->name; t++, n++) {
        SCOPED_TRACE(t->name);
        // Stops the test on an unlisted name, since kRows.at() would otherwise throw.
        ASSERT_TRUE(kRows.count(t->name));
        EXPECT_EQ(valentry_count(t->tbl), kRows.at(t->name));
        for (const ValEntry_t* r = t->tbl; r->text; r++) {
            // Numbers must fit one byte, so negative settings are stored as 256 minus their size,
            // such as 253 for "-3". Keeping them at 0 or above also leaves -1 free to mean "not
            // found".
            EXPECT_GE(r->num, 0);
            EXPECT_LE(r->num, 255);
        }
    }
    EXPECT_EQ(n, 114);
}

struct TextCase {
    const ValEntry_t* tbl;
    const char* text;
    int num;  // -1: refused
};

// Where a text stands in several rows, the first one decides the number. "Wipe" gives 2 although 3
// also shows as "Wipe", and "true" in val_store gives 0 although 1 also shows as "true".
// Reordering rows therefore changes what is sent.
TEST(SwrValues, TextToNumberTakesTheFirstExactRow)
{
    // Digits are compared as text and not parsed, so "01" and "90" are refused where "1" and
    // "90.00" exist. The number need not equal the text: val_type16 counts from 0 ("16" is 15),
    // and val_filter16 reads the digits as hexadecimal ("10" is 16, "16" is 22). "null" is an
    // ordinary four-letter text here, not the end of a table.
    const TextCase cases[] = {
        {val_onoff, "true", 1},
        {val_onoff, "ON", 1},
        {val_onoff, "On", 1},
        {val_onoff, "Off", 0},
        {val_onoff, "on", -1},
        {val_onoff, "TRUE", -1},
        {val_onoff, "", -1},
        {val_type16, "1", 0},
        {val_type16, "01", -1},
        {val_type16, "16", 15},
        {val_type16, "17", -1},
        {val_filter16, "9", 9},
        {val_filter16, "10", 16},
        {val_filter16, "16", 22},
        {val_border, "Soft Border", 1},
        {val_soft, "Soft Border", 1},
        {val_border, "Border", 1},
        {val_soft, "Border", 0},
        {val_border, "Soft", 0},
        {val_soft, "Soft", 1},
        {val_border, "null", 0},
        {val_store, "true", 0},
        {val_inputphase, "-3", 253},
        {val_inputphase, "-16", 240},
        {val_inputphase, "16", 16},
        {val_keypriority, "3,1,4,2", 114},
        {val_keypriority, "1,2,3,4", 228},
        {val_keypriority, "2,1,3,4", 225},
        {val_keypriority, "4,3,2,1", 27},
        {val_keypriority, "1,1,2,3", -1},
        {val_keysubmasksrcsel, "ME1Wipe", 3},
        {val_keysubmasksrcsel, "PPWipe", 2},
        {val_keysubmasksrcsel, "Wipe", 2},
        {val_dskbussignalassign, "18", 18},
        {val_dskbussignalassign, "0", -1},
        {val_vblankmask, "41", 41},
        {val_fxusdiassign, "80", 80},
        {val_fxusdiassign, "81", -1},
        {val_miscswrgpienable, "Enable", 255},
        {val_referenceinput, "Tri-Sync", 0},
        {val_keyframepathtype_Hue, "CW", 16},
        {val_safetitle_grid_size, "90.00", 1},
        {val_safetitle_grid_size, "90", -1},
        {val_editor_if, "TRZ-6444", 1},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A refused text goes through the same comparison, as its expected number is the -1 of a
        // failed lookup.
        EXPECT_EQ(valentry_find_text(c.tbl, c.text), c.num);
    }
}

// The text is a pointer so that a missing row (null) stays distinct from a row whose text is the
// word "null", as in val_patternmix.
struct NumCase {
    const ValEntry_t* tbl;
    int num;
    const char* text;  // null: no row
};

// Several texts may share a number, and the first row is the one shown: 1 in val_onoff reads
// "true", not "ON". Reading a value and sending its text back need not return the same number: 3
// in val_keysubmasksrcsel shows "Wipe", which looks up as 2, and 0 in val_keyframepathtype_Hue
// shows "CW", which looks up as 16.
TEST(SwrValues, NumberToTextShowsTheFirstRow)
{
    // val_border and val_soft share texts but put different ones first for 1, so the two tables
    // cannot be merged.
    const NumCase cases[] = {
        {val_onoff, 1, "true"},
        {val_onoff, 0, "false"},
        {val_onoff, 2, nullptr},
        {val_border, 1, "Border"},
        {val_soft, 1, "Soft"},
        {val_keysubmasksrcsel, 3, "Wipe"},
        {val_keysubmasksrcsel, 1, "Utility1 Bus"},
        {val_store, 1, "true"},
        {val_store, 2, "false"},
        {val_inputphase, 253, "-3"},
        {val_keypriority, 114, "3,1,4,2"},
        {val_keypriority, 0, nullptr},
        {val_patternmix, 1, "null"},
        {val_keyframepathtype_Hue, 0, "CW"},
        {val_keyframepathtype_Curve, 133, "Spline"},
        {val_keyframepathtype_Curve_offstep, 3, nullptr},
        {val_meoutassign, 10, "reserved"},
        {val_setupmaskborder, 255, "Border>Mask"},
    };
    for (const NumCase& c : cases) {
        // Traces the number, as the text may be null. Several cases share a number, so a failure
        // has to be matched to its table by the expected text.
        SCOPED_TRACE(c.num);
        const char* t = valentry_find_num(c.tbl, c.num);
        // The null case is compared as a pointer. In the other branch a lookup that finds no row
        // fails the check without a crash, since EXPECT_STREQ accepts a null pointer.
        if (!c.text)
            EXPECT_EQ(t, nullptr);
        else
            EXPECT_STREQ(t, c.text);
    }
}

}  // namespace
