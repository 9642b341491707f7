/*
 * Constant tables that pair the value texts of switcher menu items with the item bytes, one table
 * per kind of item. The same rows serve both directions: a text is looked up to get the byte to
 * send, and a received byte is looked up to get the text to show. Tables end in a null text, and
 * the terminator's 0 is not a value, so a scan has to stop on the null text. Runs of plain numbers
 * are built at compile time and published through a pointer to their first row. A closing
 * directory lists the tables by name, so a new table also needs a row there and a higher count.
 */
#include "menus/swr/values.h"

// Row order is behaviour: where a text or a number repeats, the first row is the one a lookup
// finds.

namespace swrval {

// Byte 1 reads back as "true" and 0 as "false", since those rows come first; the ON and On
// spellings only widen what is accepted as input. Moving them up would change the text every
// reader of this table gets.
const ValEntry_t val_onoff[] = {
    {"true", 1},
    {"false", 0},
    {"ON", 1},
    {"OFF", 0},
    {"On", 1},
    {"Off", 0},
    {nullptr, 0},
};

// The bytes are neither consecutive nor in order, so a byte can't be used as a row index. Bytes
// without a row, such as 3, have no text.
const ValEntry_t val_keytype[] = {
    {"Luminance", 1},
    {"Linear", 2},
    {"Chroma", 4},
    {"Color Vector", 5},
    {"Wipe Pattern", 136},
    {"Key Wipe Pattern", 8},
    {nullptr, 0},
};

// One bit per choice, from 1 to 32; Shadow (16) stands before Outline (8), so row position says
// nothing about the byte.
const ValEntry_t val_keyedgemodify[] = {
    {"Normal", 1},
    {"Border", 2},
    {"Drop Border", 4},
    {"Shadow", 16},
    {"Outline", 8},
    {"Emboss", 32},
    {nullptr, 0},
};

const ValEntry_t val_keymixmode[] = {
    {"Normal Mix", 0},
    {"Additive Mix", 1},
    {nullptr, 0},
};

const ValEntry_t val_keyfillselect[] = {
    {"Key Bus", 1},
    {"Matte", 2},
    {nullptr, 0},
};

const ValEntry_t val_keysrcselect[] = {
    {"Self", 2},
    {"Auto Select", 8},
    {"Split", 1},
    {nullptr, 0},
};

// Two vocabularies share this item. "false" and "null" both give 1, "true" and "Mix" both give 2,
// but the bytes read back as "null" and "Mix" because those rows come first. Off is 1 here, not 0.
const ValEntry_t val_patternmix[] = {
    {"Mix", 2},
    {"+ Nam", 4},
    {"- Nam", 8},
    {"Morphing", 16},
    {"null", 1},
    {"false", 1},
    {"true", 2},
    {nullptr, 0},
};

const ValEntry_t val_mainsublink[] = {
    {"Full", 2},
    {"Semi", 1},
    {"null", 0},
    {nullptr, 0},
};

// Works as a pair with val_soft: the three texts are the same but the bytes differ. "Soft Border"
// gives 1 in both tables, "Border" gives 1 here and 0 there. Byte 1 reads back as "Border" and 0
// as "Soft", so one item alone can't show the combined state.
const ValEntry_t val_border[] = {
    {"Border", 1},
    {"Soft", 0},
    {"Soft Border", 1},
    {"null", 0},
    {nullptr, 0},
};

// Mirror of val_border: "Soft" is 1 and "Border" is 0. Byte 1 reads back as "Soft", byte 0 as
// "Border"; "Soft Border" and "null" work only from text to byte.
const ValEntry_t val_soft[] = {
    {"Border", 0},
    {"Soft", 1},
    {"Soft Border", 1},
    {"null", 0},
    {nullptr, 0},
};

const ValEntry_t val_colormix[] = {
    {"Flat Color", 0},
    {"Mix Color", 1},
    {nullptr, 0},
};

// Speed is 4 and Magnitude 2, so the bytes don't follow row order. val_ptnrotation uses the same
// bytes but has no row for 2.
const ValEntry_t val_rotation[] = {
    {"Angle", 1},
    {"Speed", 4},
    {"Magnitude", 2},
    {"null", 0},
    {nullptr, 0},
};

// H and V both give 1, so this byte tells only paired from unpaired and reads back as "H" for
// either. val_pairingslit is the table that keeps the two apart.
const ValEntry_t val_pairing[] = {
    {"H", 1},
    {"V", 1},
    {"null", 0},
    {nullptr, 0},
};

// Here H is 0 and V is 1. "null" also gives 0, which reads back as "H", so unpaired can't be told
// from H by this byte alone.
const ValEntry_t val_pairingslit[] = {
    {"H", 0},
    {"V", 1},
    {"null", 0},
    {nullptr, 0},
};

// Texts "1" to "4" stand for bytes 0 to 3. The built rows need static storage because the pointer
// below, and through it the directory, keeps their address for the whole run.
constexpr auto val_modshape_rows = valentry_build<4>({val_numbers(1, 4, 0)});
const ValEntry_t* const val_modshape = val_modshape_rows.data();

// Either mask text gives 1, which reads back as "Key Mask"; 0 reads back as "null". Which mask is
// meant shows only in val_keyforcedfrgd.
const ValEntry_t val_keymask[] = {
    {"Key Mask", 1},
    {"Bkgd Mask", 1},
    {"null", 0},
    {nullptr, 0},
};

// Tells the two masks apart: Key Mask 0, Bkgd Mask 1. "null" shares 0 with Key Mask and comes
// later, so 0 reads back as "Key Mask".
const ValEntry_t val_keyforcedfrgd[] = {
    {"Key Mask", 0},
    {"Bkgd Mask", 1},
    {"null", 0},
    {nullptr, 0},
};

// Not a regular run: "3" gives 4 and "4" gives 6, which is why the rows are written out.
// val_multishiftmp2 has the same four texts on bytes 0 to 3, so the two can't be swapped.
const ValEntry_t val_multishift[] = {
    {"1", 1},
    {"2", 2},
    {"3", 4},
    {"4", 6},
    {nullptr, 0},
};

constexpr auto val_multishiftmp2_rows = valentry_build<4>({val_numbers(1, 4, 0)});
const ValEntry_t* const val_multishiftmp2 = val_multishiftmp2_rows.data();

constexpr auto val_type16_rows = valentry_build<16>({val_numbers(1, 16, 0)});
const ValEntry_t* const val_type16 = val_type16_rows.data();

// Two runs because the byte is the number in BCD: 1 to 9 are themselves, while 10 starts at 16
// (hex 10) and 16 ends at 22 (hex 16). Bytes 10 to 15 have no row. The 9 and 7 rows add up to the
// 16 given as the size.
constexpr auto val_filter16_rows = valentry_build<16>({
    val_numbers(1, 9, 1),
    val_numbers(10, 16, 16),
});
const ValEntry_t* const val_filter16 = val_filter16_rows.data();

const ValEntry_t val_wipefillsrcsel[] = {
    {"Matte", 0},
    {"Utility2 Bus", 1},
    {nullptr, 0},
};

// Matte is 2 here but 0 in val_wipefillsrcsel, with the bus at 1 in both. The key edge and plain
// edge tables below differ in the same way, so the choice of table matters even though the texts
// match.
const ValEntry_t val_wipeedgefillsrcsel[] = {
    {"Matte", 2},
    {"Utility2 Bus", 1},
    {nullptr, 0},
};

const ValEntry_t val_edgefillsrcsel[] = {
    {"Matte", 0},
    {"Utility1 Bus", 1},
    {nullptr, 0},
};

const ValEntry_t val_keyedgefillsrcsel[] = {
    {"Matte", 2},
    {"Utility1 Bus", 1},
    {nullptr, 0},
};

const ValEntry_t val_keymasksrcsel[] = {
    {"Box", 0},
    {"Pattern", 8},
    {nullptr, 0},
};

// Bytes 2 to 5 all read back as plain "Wipe", and the plain text gives 2, the first of them. The
// prefixed texts pick one exact source, for example "ME2Wipe" gives 4, but since they stand later
// they serve only text to byte. All the Utility1 Bus spellings give 1 and read back without a
// prefix.
const ValEntry_t val_keysubmasksrcsel[] = {
    {"Wipe", 2},
    {"Wipe", 3},
    {"Wipe", 4},
    {"Wipe", 5},
    {"Utility1 Bus", 1},
    {"ME1Wipe", 3},
    {"ME2Wipe", 4},
    {"ME3Wipe", 5},
    {"PPWipe", 2},
    {"ME1Utility1 Bus", 1},
    {"ME2Utility1 Bus", 1},
    {"ME3Utility1 Bus", 1},
    {"PPUtility1 Bus", 1},
    {nullptr, 0},
};

const ValEntry_t val_keyblink[] = {
    {"Key Blink", 1},
    {"Edge Blink", 2},
    {"null", 0},
    {nullptr, 0},
};

// False is 2 and true is 4; 0 has no row, so a zero byte is not the same as false.
const ValEntry_t val_colorinvert[] = {
    {"true", 4},
    {"false", 2},
    {nullptr, 0},
};

const ValEntry_t val_ptnsrcsel[] = {
    {"Pattern", 8},
    {"Wipe", 2},
    {nullptr, 0},
};

const ValEntry_t val_keyfillptnsrcsel[] = {
    {"Key Wipe", 2},
    {"Edge Pattern", 4},
    {nullptr, 0},
};

const ValEntry_t val_zabtonptnsrcsel[] = {
    {"Key Wipe", 2},
    {"Mask Pattern", 3},
    {"Edge Pattern", 4},
    {nullptr, 0},
};

// The bytes look like single bits up to 16, but 18 and 20 are choices of their own, so this must
// be compared as a whole value and not tested by bits.
const ValEntry_t val_transtype[] = {
    {"Mix", 2},
    {"Wipe", 4},
    {"Nam", 8},
    {"Super Mix", 16},
    {"Preset Color Mix", 18},
    {"Cut", 20},
    {"FXU Wipe", 32},
    {nullptr, 0},
};

// The byte is the first number of the memory pair: "FM5&6" gives 5. val_outputpairselect has the
// same texts numbered 0 to 3, where "FM5&6" gives 2.
const ValEntry_t val_cliptranstype[] = {
    {"Off", 0},
    {"FM1&2", 1},
    {"FM3&4", 3},
    {"FM5&6", 5},
    {"FM7&8", 7},
    {nullptr, 0},
};

const ValEntry_t val_cliptranspointset[] = {
    {"Clear", 0},
    {"Current", 1},
    {nullptr, 0},
};

const ValEntry_t val_reset[] = {
    {"Reset", 0},
    {"All Clear", 1},
    {nullptr, 0},
};

const ValEntry_t val_resume[] = {
    {"Resume", 1},
    {"Custom", 0},
    {nullptr, 0},
};

const ValEntry_t val_startup[] = {
    {"Factory", 0},
    {"User", 1},
    {nullptr, 0},
};

// Both 0 and 1 read back as "true" and 2 as "false". Writing "true" gives 0, the first match, so a
// byte of 1 doesn't survive being read and written back.
const ValEntry_t val_store[] = {
    {"true", 0},
    {"true", 1},
    {"false", 2},
    {nullptr, 0},
};

// All 24 orders of four keys, packed two bits per position with the first position in the lowest
// bits and each key stored as its number less one. "1,3,4,2" is 0, 2, 3, 1, so 0 + 2*4 + 3*16 +
// 1*64 = 120. A byte that repeats a key, such as 0, has no row.
const ValEntry_t val_keypriority[] = {
    {"1,2,3,4", 228},
    {"1,2,4,3", 180},
    {"1,3,2,4", 216},
    {"1,3,4,2", 120},
    {"1,4,2,3", 156},
    {"1,4,3,2", 108},
    {"2,1,3,4", 225},
    {"2,1,4,3", 177},
    {"2,3,1,4", 201},
    {"2,3,4,1", 57},
    {"2,4,1,3", 141},
    {"2,4,3,1", 45},
    {"3,1,2,4", 210},
    {"3,1,4,2", 114},
    {"3,2,1,4", 198},
    {"3,2,4,1", 54},
    {"3,4,1,2", 78},
    {"3,4,2,1", 30},
    {"4,1,2,3", 147},
    {"4,1,3,2", 99},
    {"4,2,1,3", 135},
    {"4,2,3,1", 39},
    {"4,3,1,2", 75},
    {"4,3,2,1", 27},
    {nullptr, 0},
};

// Bytes 0 and 2 both read back as "false"; writing "false" gives 0.
const ValEntry_t val_patternlimit[] = {
    {"false", 0},
    {"true", 1},
    {"false", 2},
    {nullptr, 0},
};

// Byte 2 has no row; the numbering goes from 1 to 3.
const ValEntry_t val_meconfig[] = {
    {"Standard", 0},
    {"Multi Program", 1},
    {"DSK", 3},
    {"Multi Program 2", 4},
    {nullptr, 0},
};

// Numbers run on without gaps, but outputs of one kind are not together: PGM1 to PGM4 are 0 to 3
// and PGM5 is 13. "reserved" stands for both 9 and 10 and as a text gives 9.
const ValEntry_t val_meoutassign[] = {
    {"PGM1", 0},
    {"PGM2", 1},
    {"PGM3", 2},
    {"PGM4", 3},
    {"CLEAN", 4},
    {"PVW", 5},
    {"K-PVW1", 6},
    {"K-PVW2", 7},
    {"K-PVW3", 8},
    {"reserved", 9},
    {"reserved", 10},
    {"N/A", 11},
    {"CLEAN2", 12},
    {"PGM5", 13},
    {"PGM6", 14},
    {"PVW2", 15},
    {"PVW3", 16},
    {"PVW4", 17},
    {"PVW5", 18},
    {"PVW6", 19},
    {"SUB CLEAN", 20},
    {nullptr, 0},
};

// Both 2 and 3 read back as "true", and writing "true" gives 2. val_chr_autochromakey takes only 3
// as true; in both, false is 1 and 0 has no row.
const ValEntry_t val_chr_samplemark[] = {
    {"true", 2},
    {"true", 3},
    {"false", 1},
    {nullptr, 0},
};

const ValEntry_t val_chr_autochromakey[] = {
    {"true", 3},
    {"false", 1},
    {nullptr, 0},
};

const ValEntry_t val_transpvwmode[] = {
    {"One Time", 0},
    {"Normal", 1},
    {nullptr, 0},
};

const ValEntry_t val_keytransmode[] = {
    {"Same", 0},
    {"Independ", 1},
    {nullptr, 0},
};

const ValEntry_t val_keymemorymode[] = {
    {"Off", 0},
    {"Simple", 1},
    {"Full", 2},
    {nullptr, 0},
};

const ValEntry_t val_keypriorityfix[] = {
    {"Fix", 1},
    {"Normal", 0},
    {nullptr, 0},
};

const ValEntry_t val_keyholdsetup[] = {
    {"Xpt Hold", 0},
    {"Key Disable", 1},
    {"Key Disable with Status", 2},
    {nullptr, 0},
};

// Auto is 1 here, while in val_exclusiveptnlimit Auto is 0.
const ValEntry_t val_ptnlimitautotransmode[] = {
    {"Auto", 1},
    {"Manual", 0},
    {nullptr, 0},
};

// The byte equals the number shown, 1 to 18, unlike most of the number tables here, which start
// from byte 0.
constexpr auto val_dskbussignalassign_rows = valentry_build<18>({val_numbers(1, 18, 1)});
const ValEntry_t* const val_dskbussignalassign = val_dskbussignalassign_rows.data();

// Rows are not in byte order, and 3 has no row. The DSK variant that follows gives the same low
// bytes other names: 2 is "Utility2" here and "Bkgd3" there.
const ValEntry_t val_pgm_kpvw_bkgdbusassign[] = {
    {"Clean", 4},
    {"Utility2", 2},
    {"Sub Clean", 5},
    {"BkgdA", 0},
    {"BkgdB", 1},
    {"Utility3", 6},
    {nullptr, 0},
};

const ValEntry_t val_pgm_kpvw_bkgdbusassign_dsk[] = {
    {"Bkgd1", 0},
    {"Bkgd2", 1},
    {"Bkgd3", 2},
    {"Bkgd4", 3},
    {nullptr, 0},
};

const ValEntry_t val_pgm_kpvw_keysetup_pgm[] = {
    {"Enable", 1},
    {"Disable", 0},
    {nullptr, 0},
};

const ValEntry_t val_pgm_kpvw_keysetup_kpvw[] = {
    {"Link", 2},
    {"On", 1},
    {"Off", 0},
    {nullptr, 0},
};

const ValEntry_t val_keypvwmode[] = {
    {"Video", 0},
    {"Key", 1},
    {nullptr, 0},
};

constexpr auto val_vblankmask_rows = valentry_build<42>({val_numbers(0, 41, 0)});
const ValEntry_t* const val_vblankmask = val_vblankmask_rows.data();

const ValEntry_t val_fxuwipe_normalreverse[] = {
    {"Normal", 0},
    {"Reverse", 1},
    {nullptr, 0},
};

const ValEntry_t val_outputthrough[] = {
    {"Enable", 1},
    {"Disable", 0},
    {"N/A", 2},
    {nullptr, 0},
};

// A signed phase held as a two's complement byte: 0 to 16 are themselves, and the second run
// counts down from 255, so -1 is 255 and -16 is 240. The size is 17 + 16 = 33 rows. Bytes 17 to
// 239 have no text.
constexpr auto val_inputphase_rows = valentry_build<33>({
    val_numbers(0, 16, 0),
    val_numbers(-1, -16, 255),
});
const ValEntry_t* const val_inputphase = val_inputphase_rows.data();

// Both spellings of tri sync are accepted; byte 0 reads back as the one with the space.
const ValEntry_t val_referenceinput[] = {
    {"BB", 1},
    {"Tri Sync", 0},
    {"Tri-Sync", 0},
    {nullptr, 0},
};

const ValEntry_t val_3dmode[] = {
    {"3D", 1},
    {"2D", 0},
    {nullptr, 0},
};

const ValEntry_t val_safetitle_aspect[] = {
    {"16:9", 1},
    {"14:9", 2},
    {"4:3", 0},
    {nullptr, 0},
};

const ValEntry_t val_safetitle_grid_aspect[] = {
    {"16:9", 1},
    {"4:3", 0},
    {nullptr, 0},
};

// The texts are names, not numbers to be computed with: the byte is an index, so "90.00" gives 1.
const ValEntry_t val_safetitle_grid_size[] = {
    {"100.00", 0},
    {"90.00", 1},
    {"85.00", 2},
    {"80.00", 3},
    {nullptr, 0},
};

const ValEntry_t val_faderlevermode[] = {
    {"Normal", 0},
    {"Adv Tally Mode", 1},
    {nullptr, 0},
};

// Enable is 0 and Disable is 1, the reverse of the other Enable tables here.
const ValEntry_t val_keyframepathtype_Xpt[] = {
    {"Enable", 0},
    {"Disable", 1},
    {nullptr, 0},
};

// The direction sits in steps of 16, and the same four come again with bit 7 set: 32 and 160 (32 +
// 128) both read back as "CCW". Writing takes the first row, so bit 7 comes out clear and "CW"
// gives 16. Bytes 0 and 128, with no direction set, read back as "CW" and must stay after the 16
// row, or writing "CW" would give 0.
const ValEntry_t val_keyframepathtype_Hue[] = {
    {"CW", 16},
    {"CCW", 32},
    {"Long", 48},
    {"Short", 64},
    {"CW", 144},
    {"CCW", 160},
    {"Long", 176},
    {"Short", 192},
    {"CW", 0},
    {"CW", 128},
    {nullptr, 0},
};

// The six curves are repeated with bit 7 set, so 131 (128 + 3) reads back as "Linear" just as 3
// does. The plain rows come first, so a written text has bit 7 clear. The two tables after this
// one are cut-down copies with the same bytes, so a change to a shared curve belongs in all three.
const ValEntry_t val_keyframepathtype_Curve[] = {
    {"Default", 0},
    {"Off", 1},
    {"Step", 2},
    {"Linear", 3},
    {"S-Curve", 4},
    {"Spline", 5},
    {"Default", 128},
    {"Off", 129},
    {"Step", 130},
    {"Linear", 131},
    {"S-Curve", 132},
    {"Spline", 133},
    {nullptr, 0},
};

const ValEntry_t val_keyframepathtype_Curve_nospline[] = {
    {"Default", 0},
    {"Off", 1},
    {"Step", 2},
    {"Linear", 3},
    {"S-Curve", 4},
    {"Default", 128},
    {"Off", 129},
    {"Step", 130},
    {"Linear", 131},
    {"S-Curve", 132},
    {nullptr, 0},
};

// Takes only the curves without interpolation; "Linear" has no byte here, and 3 or 131 has no
// text.
const ValEntry_t val_keyframepathtype_Curve_offstep[] = {
    {"Default", 0},
    {"Off", 1},
    {"Step", 2},
    {"Default", 128},
    {"Off", 129},
    {"Step", 130},
    {nullptr, 0},
};

const ValEntry_t val_switchtimingmode[] = {
    {"Any", 0},
    {"Field 1", 1},
    {"Field 2", 2},
    {nullptr, 0},
};

const ValEntry_t val_inoutsel[] = {
    {"Memory Output", 1},
    {"Memory Input", 0},
    {nullptr, 0},
};

const ValEntry_t val_gpi_intrigger[] = {
    {"No Operation", 0},
    {"Rising Edge", 1},
    {"Falling Edge", 2},
    {"Any Edge", 3},
    {"Level", 4},
    {nullptr, 0},
};

const ValEntry_t val_gpi_outtrigger[] = {
    {"No Operation", 0},
    {"Positive Pulse", 1},
    {"Negative Pulse", 2},
    {"Toggle", 3},
    {"Tally", 4},
    {nullptr, 0},
};

// On is 0 and Off is 1, the opposite of val_onoff, so the two can't stand in for each other. Bytes
// read back in the mixed-case spelling, as its rows come first.
const ValEntry_t val_keytransdirection[] = {
    {"On", 0},
    {"Off", 1},
    {"ON", 0},
    {"OFF", 1},
    {nullptr, 0},
};

const ValEntry_t val_pstcolormixmode[] = {
    {"Normal", 0},
    {"Single", 1},
    {nullptr, 0},
};

const ValEntry_t val_outputpairselect[] = {
    {"FM1&2", 0},
    {"FM3&4", 1},
    {"FM5&6", 2},
    {"FM7&8", 3},
    {nullptr, 0},
};

const ValEntry_t val_fmem_fileclear[] = {
    {"OK", 0},
    {"No File", 1},
    {"Lock", 2},
    {nullptr, 0},
};

const ValEntry_t val_fmem_direction[] = {
    {"true", 4},
    {"false", 2},
    {nullptr, 0},
};

// Enable sets all eight bits (255), while val_miscswrportenable uses 1 for the same text.
const ValEntry_t val_miscswrgpienable[] = {
    {"Enable", 255},
    {"Disable", 0},
    {nullptr, 0},
};

const ValEntry_t val_miscswrportenable[] = {
    {"Enable", 1},
    {"Disable", 0},
    {nullptr, 0},
};

const ValEntry_t val_setupmaskborder[] = {
    {"Mask>Border", 0},
    {"Border>Mask", 255},
    {nullptr, 0},
};

const ValEntry_t val_remoteassign[] = {
    {"Editor A", 0},
    {"Editor B", 1},
    {"AUX", 2},
    {"FXU1", 3},
    {"FXU2", 4},
    {nullptr, 0},
};

const ValEntry_t val_auxcontrol[] = {
    {"Manual", 0},
    {"Enable", 1},
    {"Disable", 2},
    {nullptr, 0},
};

const ValEntry_t val_logicalmeassign[] = {
    {"default", 0},
    {"case1", 1},
    {"case2", 2},
    {"case3", 3},
    {nullptr, 0},
};

const ValEntry_t val_exclusiveptnlimit[] = {
    {"Independ", 1},
    {"Auto", 0},
    {nullptr, 0},
};

// Masks 1 and 2 are bytes 2 and 3; 1 has no row.
const ValEntry_t val_primmasksrc[] = {
    {"Mask 1", 2},
    {"Mask 2", 3},
    {"null", 0},
    {nullptr, 0},
};

// Pattern is 1 here but 8 in val_keymasksrcsel, which has the same two texts.
const ValEntry_t val_ptnfuncsel[] = {
    {"Box", 0},
    {"Pattern", 1},
    {nullptr, 0},
};

const ValEntry_t val_ptnrotation[] = {
    {"Angle", 1},
    {"Speed", 4},
    {"null", 0},
    {nullptr, 0},
};

const ValEntry_t val_lumprocmode[] = {
    {"Tint", 1},
    {"Color Modify", 2},
    {"Y Modify", 3},
    {nullptr, 0},
};

// Bytes 1 and 2 both read back as "true"; writing "true" gives 1.
const ValEntry_t val_spotautostart[] = {
    {"true", 1},
    {"true", 2},
    {"false", 0},
    {nullptr, 0},
};

const ValEntry_t val_fxutype[] = {
    {"SDI", 1},
    {"Dedicated", 0},
    {nullptr, 0},
};

constexpr auto val_fxusdiassign_rows = valentry_build<81>({val_numbers(0, 80, 0)});
const ValEntry_t* const val_fxusdiassign = val_fxusdiassign_rows.data();

const ValEntry_t val_croptrans[] = {
    {"Cut", 0},
    {"Last 5p", 1},
    {"Linear", 2},
    {nullptr, 0},
};

// "Last 5p" is 2 here and 1 in val_croptrans.
const ValEntry_t val_cropaftertrans[] = {
    {"Off", 0},
    {"Last 30p", 1},
    {"Last 5p", 2},
    {nullptr, 0},
};

// Three states: "none" is 0 and "false" is 2, so a zero byte doesn't mean false.
const ValEntry_t val_autoload_start[] = {
    {"none", 0},
    {"true", 1},
    {"false", 2},
    {nullptr, 0},
};

// The last argument is the step: 0 to 6 by 2 makes the four rows "0", "2", "4" and "6", matching
// the size.
constexpr auto val_clippairselect_rows = valentry_build<4>({val_numbers(0, 6, 0, 2)});
const ValEntry_t* const val_clippairselect = val_clippairselect_rows.data();

constexpr auto val_renamesequence_rows = valentry_build<2>({val_numbers(0, 1, 0)});
const ValEntry_t* const val_renamesequence = val_renamesequence_rows.data();

const ValEntry_t val_editor_if[] = {
    {"QLX-9444", 0},
    {"TRZ-6444", 1},
    {nullptr, 0},
};

const ValEntry_t val_aspecttype[] = {
    {"Squeeze", 0},
    {"LB 13:9", 1},
    {"LB 14:9", 2},
    {"LB 15:9", 3},
    {"LB 16:9", 4},
    {"Edge Crop", 5},
    {nullptr, 0},
};

const ValEntry_t val_convertmode[] = {
    {"Frame", 0},
    {"Field", 1},
    {"Adaptive", 2},
    {nullptr, 0},
};

// Field and Frame have the same bytes as in val_fieldframemodekey, and byte 0 is adaptive in both;
// only video has the extra choice at 3. In val_convertmode the numbering differs: Frame is 0 and
// Field 1.
const ValEntry_t val_fieldframemodevideo[] = {
    {"Adaptive Y/C", 0},
    {"Adaptive Y", 3},
    {"Field", 1},
    {"Frame", 2},
    {nullptr, 0},
};

const ValEntry_t val_fieldframemodekey[] = {
    {"Adaptive", 0},
    {"Field", 1},
    {"Frame", 2},
    {nullptr, 0},
};

constexpr auto val_adaptivemode_rows = valentry_build<4>({val_numbers(1, 4, 0)});
const ValEntry_t* const val_adaptivemode = val_adaptivemode_rows.data();

const ValEntry_t val_interpolationmode[] = {
    {"Multi", 0},
    {"Linear", 1},
    {nullptr, 0},
};

const ValEntry_t val_filtermode[] = {
    {"Mode1", 0},
    {"Mode2", 1},
    {"Mode3", 2},
    {nullptr, 0},
};

const ValEntry_t val_defocusmode[] = {
    {"Video/Key", 0},
    {"Video", 1},
    {nullptr, 0},
};

const ValEntry_t val_bordermode[] = {
    {"Flat Color", 2},
    {"Beveled Light Edge", 0},
    {"Beveled Color Edge", 1},
    {nullptr, 0},
};

const ValEntry_t val_maskcource[] = {
    {"Box", 21},
    {"Circle", 24},
    {"Lum Key", 64},
    {nullptr, 0},
};

// The low four bits pick the axis (X 1, Y 2, Z 4, Skew 8), and 64 is added for the plain names:
// "Disable Y" is 2 and "Y" is 66 (64 + 2). Only single axes have rows, so a byte with two axis
// bits, such as 3, has no text.
const ValEntry_t val_resizerrotation[] = {
    {"Not Select", 0},
    {"Disable X", 1},
    {"Disable Y", 2},
    {"Disable Z", 4},
    {"Disable Skew", 8},
    {"X", 65},
    {"Y", 66},
    {"Z", 68},
    {"Skew", 72},
    {nullptr, 0},
};

const ValEntry_t val_presetmixselect[] = {
    {"Flat Color", 0},
    {"Util2 Bus", 1},
    {nullptr, 0},
};

const ValEntry_t val_fxuassignedkey[] = {
    {"Up to 2 Keys", 0},
    {"Up to 3 Keys", 1},
    {nullptr, 0},
};

// Directory from a table's name to its rows, with each name spelled exactly like the variable it
// points at. It stands last because it takes the addresses of the tables above. The null pair ends
// a scan that doesn't use the count.
const SwrValTable_t swr_value_tables[] = {
    {"val_onoff", val_onoff},
    {"val_keytype", val_keytype},
    {"val_keyedgemodify", val_keyedgemodify},
    {"val_keymixmode", val_keymixmode},
    {"val_keyfillselect", val_keyfillselect},
    {"val_keysrcselect", val_keysrcselect},
    {"val_patternmix", val_patternmix},
    {"val_mainsublink", val_mainsublink},
    {"val_border", val_border},
    {"val_soft", val_soft},
    {"val_colormix", val_colormix},
    {"val_rotation", val_rotation},
    {"val_pairing", val_pairing},
    {"val_pairingslit", val_pairingslit},
    {"val_modshape", val_modshape},
    {"val_keymask", val_keymask},
    {"val_keyforcedfrgd", val_keyforcedfrgd},
    {"val_multishift", val_multishift},
    {"val_multishiftmp2", val_multishiftmp2},
    {"val_type16", val_type16},
    {"val_filter16", val_filter16},
    {"val_wipefillsrcsel", val_wipefillsrcsel},
    {"val_wipeedgefillsrcsel", val_wipeedgefillsrcsel},
    {"val_edgefillsrcsel", val_edgefillsrcsel},
    {"val_keyedgefillsrcsel", val_keyedgefillsrcsel},
    {"val_keymasksrcsel", val_keymasksrcsel},
    {"val_keysubmasksrcsel", val_keysubmasksrcsel},
    {"val_keyblink", val_keyblink},
    {"val_colorinvert", val_colorinvert},
    {"val_ptnsrcsel", val_ptnsrcsel},
    {"val_keyfillptnsrcsel", val_keyfillptnsrcsel},
    {"val_zabtonptnsrcsel", val_zabtonptnsrcsel},
    {"val_transtype", val_transtype},
    {"val_cliptranstype", val_cliptranstype},
    {"val_cliptranspointset", val_cliptranspointset},
    {"val_reset", val_reset},
    {"val_resume", val_resume},
    {"val_startup", val_startup},
    {"val_store", val_store},
    {"val_keypriority", val_keypriority},
    {"val_patternlimit", val_patternlimit},
    {"val_meconfig", val_meconfig},
    {"val_meoutassign", val_meoutassign},
    {"val_chr_samplemark", val_chr_samplemark},
    {"val_chr_autochromakey", val_chr_autochromakey},
    {"val_transpvwmode", val_transpvwmode},
    {"val_keytransmode", val_keytransmode},
    {"val_keymemorymode", val_keymemorymode},
    {"val_keypriorityfix", val_keypriorityfix},
    {"val_keyholdsetup", val_keyholdsetup},
    {"val_ptnlimitautotransmode", val_ptnlimitautotransmode},
    {"val_dskbussignalassign", val_dskbussignalassign},
    {"val_pgm_kpvw_bkgdbusassign", val_pgm_kpvw_bkgdbusassign},
    {"val_pgm_kpvw_bkgdbusassign_dsk", val_pgm_kpvw_bkgdbusassign_dsk},
    {"val_pgm_kpvw_keysetup_pgm", val_pgm_kpvw_keysetup_pgm},
    {"val_pgm_kpvw_keysetup_kpvw", val_pgm_kpvw_keysetup_kpvw},
    {"val_keypvwmode", val_keypvwmode},
    {"val_vblankmask", val_vblankmask},
    {"val_fxuwipe_normalreverse", val_fxuwipe_normalreverse},
    {"val_outputthrough", val_outputthrough},
    {"val_inputphase", val_inputphase},
    {"val_referenceinput", val_referenceinput},
    {"val_3dmode", val_3dmode},
    {"val_safetitle_aspect", val_safetitle_aspect},
    {"val_safetitle_grid_aspect", val_safetitle_grid_aspect},
    {"val_safetitle_grid_size", val_safetitle_grid_size},
    {"val_faderlevermode", val_faderlevermode},
    {"val_keyframepathtype_Xpt", val_keyframepathtype_Xpt},
    {"val_keyframepathtype_Hue", val_keyframepathtype_Hue},
    {"val_keyframepathtype_Curve", val_keyframepathtype_Curve},
    {"val_keyframepathtype_Curve_nospline", val_keyframepathtype_Curve_nospline},
    {"val_keyframepathtype_Curve_offstep", val_keyframepathtype_Curve_offstep},
    {"val_switchtimingmode", val_switchtimingmode},
    {"val_inoutsel", val_inoutsel},
    {"val_gpi_intrigger", val_gpi_intrigger},
    {"val_gpi_outtrigger", val_gpi_outtrigger},
    {"val_keytransdirection", val_keytransdirection},
    {"val_pstcolormixmode", val_pstcolormixmode},
    {"val_outputpairselect", val_outputpairselect},
    {"val_fmem_fileclear", val_fmem_fileclear},
    {"val_fmem_direction", val_fmem_direction},
    {"val_miscswrgpienable", val_miscswrgpienable},
    {"val_miscswrportenable", val_miscswrportenable},
    {"val_setupmaskborder", val_setupmaskborder},
    {"val_remoteassign", val_remoteassign},
    {"val_auxcontrol", val_auxcontrol},
    {"val_logicalmeassign", val_logicalmeassign},
    {"val_exclusiveptnlimit", val_exclusiveptnlimit},
    {"val_primmasksrc", val_primmasksrc},
    {"val_ptnfuncsel", val_ptnfuncsel},
    {"val_ptnrotation", val_ptnrotation},
    {"val_lumprocmode", val_lumprocmode},
    {"val_spotautostart", val_spotautostart},
    {"val_fxutype", val_fxutype},
    {"val_fxusdiassign", val_fxusdiassign},
    {"val_croptrans", val_croptrans},
    {"val_cropaftertrans", val_cropaftertrans},
    {"val_autoload_start", val_autoload_start},
    {"val_clippairselect", val_clippairselect},
    {"val_renamesequence", val_renamesequence},
    {"val_editor_if", val_editor_if},
    {"val_aspecttype", val_aspecttype},
    {"val_convertmode", val_convertmode},
    {"val_fieldframemodevideo", val_fieldframemodevideo},
    {"val_fieldframemodekey", val_fieldframemodekey},
    {"val_adaptivemode", val_adaptivemode},
    {"val_interpolationmode", val_interpolationmode},
    {"val_filtermode", val_filtermode},
    {"val_defocusmode", val_defocusmode},
    {"val_bordermode", val_bordermode},
    {"val_maskcource", val_maskcource},
    {"val_resizerrotation", val_resizerrotation},
    {"val_presetmixselect", val_presetmixselect},
    {"val_fxuassignedkey", val_fxuassignedkey},
    {nullptr, nullptr},
};

// Number of named rows in the directory, without the closing null pair. It is kept by hand, so
// adding or removing a table means changing it too.
const int swr_value_table_count = 114;

}  // namespace swrval
