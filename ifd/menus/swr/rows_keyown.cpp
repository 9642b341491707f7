// Key rows with handlers of their own, below "Key1" to "Key4" of every bank and "DSK1" to
// "DSK4" of program/preset (they join the standard key rows of rows_key.cpp): clean mode and
// key position by the key type, the two-item mask types, multi switches and phases, key fill,
// the chroma key's auto start and sample cursor, blink rates, the key transition's direction,
// key-on and auto start; and the key priorities of each bank's Misc page.
#include "menus/swr/hd_key.h"
#include "menus/swr/rows.h"

namespace {

enum : int16_t {
    kScvLevel = 3,    // 0 to 100
    kScvPm2 = 13,     // -2 to 2
    kScvPm3 = 14,     // -3 to 3
    kScvPm100 = 18,   // -100 to 100
};

enum : uint16_t {
    kChroma = 0x50, kKeyWipe = 0x60, kKey = 0x62, kMainMaskGen = 0x30, kEdgeMatte = 0x32,
    kTransWipe = 0x33, kAutoTrans = 0x16, kKeyTrans = 0x1E,
};

#define OWN(name, common, cmd1, cmd2, enc, dec, scv) SWR_ROW(name, common, cmd1, cmd2, enc, dec, scv)
// A row with its own handler that also has rows below it (or joins a level of that name).
#define OWN_SUB(name, common, cmd1, cmd2, enc, dec, scv, sub) \
    MENU_ROW(name, common, cmd1, cmd2, sub, enc, dec, scv)
const CmdArg_t kNothingBelow[] = {SWR_END};

// The key position's H phase per key type: both edges at once; each row shows its right edge.
const CmdArg_t kHPhaseTypes[] = {
    OWN("Luminance", CW(CW_NUMARG1, 0), kKey, 178, qlx_enc_keyposition_an_new, qlx_dec_short_std, kScvPm3),
    OWN("Linear", CW(CW_NUMARG1, 1), kKey, 180, qlx_enc_keyposition_an_new, qlx_dec_short_std, kScvPm3),
    OWN("Color Vector", CW(CW_NUMARG1, 2), kKey, 244, qlx_enc_keyposition_an_new, qlx_dec_short_std, kScvPm3),
    OWN("Chroma", CW(CW_NUMARG1, 3), kChroma, 176, qlx_enc_keyposition_an_new, qlx_dec_short_std, kScvPm3),
    SWR_END,
};
// One key type's edge, whatever the current type (the type page's knobs name the type).
const CmdArg_t kLeftTypes[] = {
    SWR_SHORT("Luminance", 0, kKey, 177, kScvPm3),
    SWR_SHORT("Linear", 0, kKey, 179, kScvPm3),
    SWR_SHORT("Color Vector", 0, kKey, 243, kScvPm3),
    SWR_SHORT("Chroma", 0, kChroma, 167, kScvPm3),
    SWR_END,
};
const CmdArg_t kRightTypes[] = {
    SWR_SHORT("Luminance", 0, kKey, 178, kScvPm3),
    SWR_SHORT("Linear", 0, kKey, 180, kScvPm3),
    SWR_SHORT("Color Vector", 0, kKey, 244, kScvPm3),
    SWR_SHORT("Chroma", 0, kChroma, 176, kScvPm3),
    SWR_END,
};
// Edges of the current key type's position (the item follows the type); one key type's
// switch below its name (Color Vector's writes its two items).
const CmdArg_t kKeyPosition[] = {
    OWN_SUB("Left", CW(CW_NUMARG1, 0), kKey, 177, qlx_enc_keyposition_an, qlx_dec_keyposition_an_left, kScvPm3, kLeftTypes),
    OWN_SUB("Right", CW(CW_NUMARG1, 1), kKey, 178, qlx_enc_keyposition_an, qlx_dec_keyposition_an_right, kScvPm3, kRightTypes),
    SWR_BYTE("Luminance", 0, kKey, 26),
    SWR_BYTE("Linear", 0, kKey, 27),
    SWR_BYTE("Chroma", 0, kChroma, 1),
    OWN_SUB("H Phase", CW(CW_NUMARG1, 2), kKey, 177, qlx_enc_keyposition_an,
            qlx_dec_keyposition_an_left, kScvPm3, kHPhaseTypes),
    OWN("Color Vector", 0, kKey, 43, qlx_enc_colvec_keyposition, qlx_dec_byte_std, -1),
    SWR_END,
};

// One key type's clean mode (the types without one have no row).
const CmdArg_t kCleanModeTypes[] = {
    SWR_BYTE("Luminance", 0, kKeyWipe, 5),
    SWR_BYTE("Linear", 0, kKeyWipe, 6),
    SWR_BYTE("Color Vector", 0, kKeyWipe, 7),
    SWR_END,
};

const CmdArg_t kSampleMark[] = {
    OWN("H Position", CW(CW_NUMARG1, 0), kChroma, 0x80, qlx_enc_chr_cursor, qlx_dec_chr_cursor_x, kScvPm100),
    OWN("V Position", CW(CW_NUMARG1, 1), kChroma, 0x80, qlx_enc_chr_cursor, qlx_dec_chr_cursor_y, kScvPm100),
    OWN("Size", CW(CW_NUMARG1, 2), kChroma, 0x80, qlx_enc_chr_cursor, qlx_dec_chr_cursor_z, kScvLevel),
    SWR_END,
};
const CmdArg_t kChromaAuto[] = {
    OWN("Auto Start", 0, kChroma, 0, qlx_enc_chr_autostart, qlx_dec_chr_autostart, -1),
    SWR_NODE("Sample Mark", 0, kSampleMark),
    SWR_END,
};
const CmdArg_t kCancelKeyPosition[] = {
    OWN("H Phase", 0, kChroma, 177, qlx_enc_chrcolcanpos_hphase, qlx_dec_short_std, kScvPm3),
    SWR_END,
};
const CmdArg_t kColorCancel[] = {
    SWR_NODE("Key Position", 0, kCancelKeyPosition),
    SWR_END,
};
const CmdArg_t kChromaAdjust[] = {
    SWR_NODE("Auto", 0, kChromaAuto),
    SWR_NODE("Color Cancel", 0, kColorCancel),
    SWR_END,
};
const CmdArg_t kType[] = {
    OWN_SUB("Clean Mode", 0, kKeyWipe, 5, qlx_enc_cleanmode, qlx_dec_cleanmode, -1, kCleanModeTypes),
    OWN_SUB("Key Position", 0, kKey, 26, qlx_enc_keyposition, qlx_dec_keyposition, -1, kKeyPosition),
    OWN_SUB("Key Fill", 0, kKey, 0, qlx_enc_keyfill, qlx_dec_byte_std, -1, kNothingBelow),
    SWR_NODE("Chroma Adjust", 0, kChromaAdjust),
    SWR_END,
};

const CmdArg_t kFineKey[] = {
    OWN("H Phase", 0, kKey, 192, qlx_enc_finekey_hphase, qlx_dec_short_std, kScvPm2),
    OWN("V Phase", 0, kKey, 194, qlx_enc_finekey_vphase, qlx_dec_short_std, kScvPm2),
    SWR_END,
};
// The Multi switch of a pattern generator writes its two items.
template <uint16_t B>
struct Multi {
    static const CmdArg_t rows[];
};
template <uint16_t B>
const CmdArg_t Multi<B>::rows[] = {
    OWN_SUB("Multi", 0, B, 34, qlx_enc_washmulti, qlx_dec_byte_std, -1, kNothingBelow),
    SWR_END,
};
const CmdArg_t kEdge[] = {
    SWR_NODE("Fine Key", 0, kFineKey),
    SWR_NODE("Matte Adjust", 0, Multi<kEdgeMatte>::rows),
    SWR_END,
};

const CmdArg_t kMainMask[] = {
    OWN("Mask Type", 0, kKey, 18, qlx_enc_mainmask, qlx_dec_masktype, -1),
    OWN_SUB("Multi", 0, kMainMaskGen, 34, qlx_enc_washmulti, qlx_dec_byte_std, -1, kNothingBelow),
    SWR_END,
};
const CmdArg_t kSubMask[] = {
    OWN("Mask Type", 0, kKey, 19, qlx_enc_submask, qlx_dec_masktype, -1),
    SWR_END,
};

// Key Blink and Edge Blink share the blink rate.
const CmdArg_t kBlinkRate[] = {
    OWN("Blink Rate", 0, kKey, 60, qlx_enc_keyblinkrate, qlx_dec_keyblinkrate, -1),
    SWR_END,
};
const CmdArg_t kBlink[] = {
    SWR_NODE("Key Blink", 0, kBlinkRate),
    SWR_NODE("Edge Blink", 0, kBlinkRate),
    SWR_END,
};
const CmdArg_t kTransition[] = {
    SWR_NODE("Blink", 0, kBlink),
    SWR_NODE("Wipe Adjust", 0, Multi<kTransWipe>::rows),
    OWN("Key Trans Direction", 0, kKeyTrans, 0, qlx_enc_keytransdirection, qlx_dec_byte_std, -1),
    OWN("KeyON", 0, kKeyTrans, 4, qlx_enc_keytransdirection, qlx_dec_byte_std, -1),
    // Written only: the switcher starts the transition, nothing stays to be shown.
    OWN("Auto Trans", 0, kAutoTrans, 1, qlx_enc_autotransitionstart, nullptr, -1),
    SWR_END,
};

const CmdArg_t kKeyRows[] = {
    SWR_NODE("Type", 0, kType),
    SWR_NODE("Edge", 0, kEdge),
    SWR_NODE("Main Mask", 0, kMainMask),
    SWR_NODE("Sub Mask", 0, kSubMask),
    SWR_NODE("Transition", 0, kTransition),
    SWR_END,
};

const CmdArg_t kMisc[] = {
    OWN("Key Priority", CW(CW_NUMARG1, 0), kKeyTrans, 3, qlx_enc_keypriority, qlx_dec_byte_std, -1),
    OWN("Next Key Priority", CW(CW_NUMARG1, 1), kKeyTrans, 3, qlx_enc_keypriority, qlx_dec_byte_std, -1),
    SWR_END,
};

const CmdArg_t kBankKeys[] = {
    SWR_KEYS(kKeyRows),
    SWR_NODE("Misc", 0, kMisc),
    SWR_END,
};
const CmdArg_t kPgmKeys[] = {
    SWR_DSKS(kKeyRows),
    SWR_KEYS(kKeyRows),
    SWR_NODE("Misc", 0, kMisc),
    SWR_END,
};

const CmdArg_t kBankRows[] = {SWR_BANKS(kPgmKeys, kBankKeys)};

}  // namespace

TreeArea gSwrKeyOwnArea("", kBankRows);
