// Effects-unit wipe rows: the bank's own FXU wipe (below "FXU Wipe", key id 4) and each key's
// (below "Key1" to "Key4" / "DSK1" to "DSK4" and "Transition@FXU Wipe Adjust"). Plain items sit
// in the key's group of 16 sub-commands; the per-channel items ("1" to "4", num_arg1 0 to 3) put
// the channel into the sub-command and the item code (the row's cmd2) after it.
//
// Item codes: block 0x1C pattern 0, direction 1, normal/reverse 2, border 3, soft 4, position
// switch 5; block 0x26 edge width 0, soft 1, luminance 2, saturation 3, hue 4, position H 6 and
// V 7; per channel, block 0x1D position 0, size 1, crop 2, edge2 border 3 and soft border 4,
// crop after transition 0x0F, crop transition 0x80; block 0x24 soft border width 0, soft 1,
// luminance 2, saturation 3, hue 4, position H 6 and V 7, size 8, crop top 9, bottom 10, left 11,
// right 12, border width 13, soft 14, luminance 15, saturation 16, hue 17; block 0x57 the
// pattern modifiers.
#include "menus/swr/hd_fxuwipe.h"
#include "menus/swr/hd_wipe.h"
#include "menus/swr/rows.h"

namespace {

enum : int16_t {
    kScvLevel = 3,   // 0 to 100
    kScvPm100 = 18,  // -100 to 100
    kScvHue = 45,    // 0 to 359.99
};

enum : uint16_t {
    kFxuWipe = 0x1C, kFxuWipeCh = 0x1D, kFxuWipeChAn = 0x24, kFxuWipeAn = 0x26,
    kPtnModifier = 0x57, kPatternLimit = 0x15,
};

#define OWN(name, common, cmd1, cmd2, enc, dec, scv) SWR_ROW(name, common, cmd1, cmd2, enc, dec, scv)
#define OWN_SUB(name, common, cmd1, cmd2, enc, dec, scv, sub) \
    MENU_ROW(name, common, cmd1, cmd2, sub, enc, dec, scv)
const CmdArg_t kNothingBelow[] = {SWR_END};

// Channels "1" to "4" of one per-channel item.
#define CH_ROW(n, cmd1, code, enc, dec, scv) OWN(#n, CW(CW_NUMARG1, n - 1), cmd1, code, enc, dec, scv)
#define CH4(cmd1, code, enc, dec, scv)                                                    \
    CH_ROW(1, cmd1, code, enc, dec, scv), CH_ROW(2, cmd1, code, enc, dec, scv),           \
        CH_ROW(3, cmd1, code, enc, dec, scv), CH_ROW(4, cmd1, code, enc, dec, scv)
#define CH4_BYTE(code) CH4(kFxuWipeCh, code, qlx_enc_fxuwipe_ch_byte_std, qlx_dec_byte_std, -1)
#define CH4_SHORT(code, scv) \
    CH4(kFxuWipeChAn, code, qlx_enc_fxuwipe_ch_short_std, qlx_dec_short_std, scv)

template <uint16_t Code, int16_t Scv>
struct ChShort {
    static const CmdArg_t rows[];
};
template <uint16_t Code, int16_t Scv>
const CmdArg_t ChShort<Code, Scv>::rows[] = {CH4_SHORT(Code, Scv), SWR_END};

// ---- Shared by the bank's and the keys' FXU wipes.
const CmdArg_t kPatternSelect[] = {
    OWN("Pattern", 0, kFxuWipe, 0, qlx_enc_fxuwipe_wipepattern, qlx_dec_wipepattern, -1),
    SWR_END,
};
#define EDGE_VALUES                                                                                  \
    OWN("Width", 0, kFxuWipeAn, 0, qlx_enc_fxuwipe_short_abscmd1, qlx_dec_short_std, kScvLevel),         \
        OWN("Soft", 0, kFxuWipeAn, 1, qlx_enc_fxuwipe_short_abscmd1, qlx_dec_short_std, kScvLevel),      \
        OWN("Luminance", 0, kFxuWipeAn, 2, qlx_enc_fxuwipe_short_abscmd1, qlx_dec_short_std, kScvLevel), \
        OWN("Saturation", 0, kFxuWipeAn, 3, qlx_enc_fxuwipe_short_abscmd1, qlx_dec_short_std, kScvLevel), \
        OWN("Hue", 0, kFxuWipeAn, 4, qlx_enc_fxuwipe_short_abscmd1, qlx_dec_short_std, kScvHue)
const CmdArg_t kEdgeValues[] = {EDGE_VALUES, SWR_END};
#define EDGE_ROW OWN_SUB("Edge", 0, kFxuWipe, 3, qlx_enc_fxuwipe_edge, qlx_dec_wipeedge, -1, kEdgeValues)

const CmdArg_t kCrop[] = {
    CH4_BYTE(2),
    SWR_NODE("Top", 0, (ChShort<9, kScvPm100>::rows)),
    SWR_NODE("Bottom", 0, (ChShort<10, kScvPm100>::rows)),
    SWR_NODE("Left", 0, (ChShort<11, kScvPm100>::rows)),
    SWR_NODE("Right", 0, (ChShort<12, kScvPm100>::rows)),
    SWR_END,
};
// Written only: the four crop values show the result.
const CmdArg_t k43Crop[] = {
    CH4(kFxuWipeChAn, 9, qlx_enc_fxuwipe_43crop, nullptr, -1),
    SWR_END,
};
const CmdArg_t kCropMode[] = {
    SWR_NODE("Crop", 0, kCrop),
    SWR_NODE("4:3 Crop", 0, k43Crop),
    SWR_END,
};
const CmdArg_t kEdge2Border[] = {
    CH4_BYTE(3),
    SWR_NODE("Width", 0, (ChShort<13, kScvLevel>::rows)),
    SWR_NODE("Soft", 0, (ChShort<14, kScvLevel>::rows)),
    SWR_NODE("Lum", 0, (ChShort<15, kScvLevel>::rows)),
    SWR_NODE("Sat", 0, (ChShort<16, kScvLevel>::rows)),
    SWR_NODE("Hue", 0, (ChShort<17, kScvHue>::rows)),
    SWR_END,
};
const CmdArg_t kEdge2SoftBorder[] = {
    CH4_BYTE(4),
    SWR_NODE("Width", 0, (ChShort<0, kScvLevel>::rows)),
    SWR_NODE("Soft", 0, (ChShort<1, kScvLevel>::rows)),
    SWR_NODE("Lum", 0, (ChShort<2, kScvLevel>::rows)),
    SWR_NODE("Sat", 0, (ChShort<3, kScvLevel>::rows)),
    SWR_NODE("Hue", 0, (ChShort<4, kScvHue>::rows)),
    SWR_END,
};
// The Edge/Direction page reaches the per-channel border items below its Edge row.
const CmdArg_t kEdgeDirEdgeValues[] = {
    EDGE_VALUES,
    SWR_NODE("Border", 0, kEdge2Border),
    SWR_NODE("Soft Border", 0, kEdge2SoftBorder),
    SWR_END,
};
#undef EDGE_VALUES
const CmdArg_t kEdge2[] = {
    SWR_NODE("Border", 0, kEdge2Border),
    SWR_NODE("Soft Border", 0, kEdge2SoftBorder),
    SWR_END,
};
const CmdArg_t kCropTrans[] = {CH4_BYTE(0x80), SWR_END};
const CmdArg_t kCropAfterTrans[] = {CH4_BYTE(0x0F), SWR_END};
const CmdArg_t kRemoveFromBegin[] = {
    SWR_NODE("Crop Trans", 0, kCropTrans),
    SWR_NODE("Crop After Trans", 0, kCropAfterTrans),
    SWR_END,
};

// The pattern-limit release's rate, one for the bank's wipe and FXU wipe: the common
// transition's rate item (key id back to 0) with selector 2.
const CmdArg_t kReleaseRateRow[] = {
    OWN("Transition Rate", CW(CW_NUMARG1, 2), 0x18, 0, qlx_enc_transitionrate, qlx_dec_transitionrate, -1),
    SWR_END,
};
const CmdArg_t kRelease[] = {
    SWR_NODE("Independ", CW(CW_KEYID, 0), kReleaseRateRow),
    SWR_END,
};
#define RELEASE_NODE SWR_NODE("Pattern Limit Release", 0, kRelease)
const CmdArg_t kWipeEdgeDirection[] = {RELEASE_NODE, SWR_END};
const CmdArg_t kWipe[] = {
    SWR_NODE("Edge/Direction", 0, kWipeEdgeDirection),
    SWR_END,
};

// ---- A key's FXU wipe.
// The key's position switch as the FXU Wipe Adjust page names it, with its H and V values.
const CmdArg_t kKeyPositionValues[] = {
    OWN("H", 0, kFxuWipeAn, 6, qlx_enc_fxuwipe_short_abscmd1, qlx_dec_short_std, kScvPm100),
    OWN("V", 0, kFxuWipeAn, 7, qlx_enc_fxuwipe_short_abscmd1, qlx_dec_short_std, kScvPm100),
    SWR_END,
};
const CmdArg_t kKeyPosition[] = {
    // Written only: the position items show the result.
    OWN("Center", 0, kFxuWipeAn, 6, qlx_enc_fxuwipeposcenter, nullptr, -1),
    OWN_SUB("Position", 0, kFxuWipe, 5, qlx_enc_fxuwipe_byte_std, qlx_dec_byte_std, -1, kKeyPositionValues),
    SWR_END,
};

const CmdArg_t kWipeAdjust[] = {
    SWR_NODE("Pattern Select", 0, kPatternSelect),
    OWN("Direction", 0, kFxuWipe, 1, qlx_enc_fxuwipe_byte_std, qlx_dec_byte_std, -1),
    OWN("Normal/Reverse", 0, kFxuWipe, 2, qlx_enc_fxuwipe_byte_std, qlx_dec_byte_std, -1),
    OWN_SUB("Position", 0, kFxuWipe, 5, qlx_enc_fxuwipe_byte_std, qlx_dec_byte_std, -1, kKeyPosition),
    // The key's size switch, after the position switch; its value has no item in the mirror yet.
    OWN_SUB("Size", 0, kFxuWipe, 6, qlx_enc_fxuwipe_byte_std, qlx_dec_byte_std, -1, kNothingBelow),
    EDGE_ROW,
    SWR_NODE("Crop Mode", 0, kCropMode),
    SWR_NODE("Edge2", 0, kEdge2),
    SWR_NODE("Remove From Begin", 0, kRemoveFromBegin),
    SWR_END,
};
const CmdArg_t kKeyTransition[] = {
    SWR_NODE("FXU Wipe Adjust", 0, kWipeAdjust),
    SWR_END,
};
const CmdArg_t kKeyRows[] = {
    SWR_NODE("Transition", 0, kKeyTransition),
    SWR_END,
};

// ---- The bank's FXU wipe.
// Pattern modifiers: channel, pattern number (it picks the row only), modifier index.
#define MOD(i) OWN(#i, CW(CW_NUMARG2, i), kPtnModifier, 0, qlx_enc_fxuwipe_ptnmodifier, qlx_dec_short_std, kScvPm100)
const CmdArg_t kModifiers[] = {MOD(0), MOD(1), MOD(2), MOD(3), MOD(4), SWR_END};
#define PTN(name) SWR_NODE(name, 0, kModifiers)
const CmdArg_t kModifierPatterns[] = {
    PTN("2801"), PTN("2802"), PTN("2803"), PTN("2804"), PTN("2811"), PTN("2812"),
    PTN("2813"), PTN("2814"), PTN("2851"), PTN("2852"), PTN("2853"), PTN("2854"),
    PTN("2861"), PTN("2862"), PTN("2863"), PTN("2864"), PTN("3601"),
    SWR_END,
};
#define MOD_CH(n) SWR_NODE(#n, CW(CW_NUMARG1, n - 1), kModifierPatterns)
const CmdArg_t kPatternModifier[] = {MOD_CH(1), MOD_CH(2), MOD_CH(3), MOD_CH(4), SWR_END};

const CmdArg_t kDirection[] = {
    OWN("Normal", CW(CW_NUMARG1, 0), kFxuWipe, 1, qlx_enc_fxuwipe_direction_phase2, qlx_dec_fxuwipe_direction_phase2, -1),
    OWN("Reverse", CW(CW_NUMARG1, 1), kFxuWipe, 1, qlx_enc_fxuwipe_direction_phase2, qlx_dec_fxuwipe_direction_phase2, -1),
    OWN("Normal/Reverse", 0, kFxuWipe, 2, qlx_enc_fxuwipe_dirmode_phase2, qlx_dec_fxuwipe_dirmode_phase2, -1),
    SWR_END,
};
const CmdArg_t kEdgeDirection[] = {
    SWR_NODE("Direction", 0, kDirection),
    OWN_SUB("Pattern Limit", 0, kPatternLimit, 0, qlx_enc_patternlimit, qlx_dec_byte_std, -1, kNothingBelow),
    OWN_SUB("Edge", 0, kFxuWipe, 3, qlx_enc_fxuwipe_edge, qlx_dec_wipeedge, -1, kEdgeDirEdgeValues),
    SWR_NODE("Edge2", 0, kEdge2),
    RELEASE_NODE,
    SWR_END,
};
const CmdArg_t kPositionChannels[] = {
    CH4_BYTE(0),
    SWR_NODE("H", 0, (ChShort<6, kScvPm100>::rows)),
    SWR_NODE("V", 0, (ChShort<7, kScvPm100>::rows)),
    SWR_END,
};
// Written only: the position items show the result.
const CmdArg_t kCenterChannels[] = {
    CH4(kFxuWipeChAn, 6, qlx_enc_fxuwipechancenter, nullptr, -1),
    SWR_END,
};
const CmdArg_t kModifyPosition[] = {
    SWR_NODE("Position", 0, kPositionChannels),
    SWR_NODE("Center", 0, kCenterChannels),
    SWR_END,
};
const CmdArg_t kSizeChannels[] = {
    CH4_BYTE(1),
    SWR_NODE("Size", 0, (ChShort<8, kScvLevel>::rows)),
    SWR_END,
};
const CmdArg_t kModify[] = {
    SWR_NODE("Position", 0, kModifyPosition),
    SWR_NODE("Size", 0, kSizeChannels),
    SWR_NODE("Crop Mode", 0, kCropMode),
    SWR_NODE("Remove From Begin", 0, kRemoveFromBegin),
    SWR_END,
};
const CmdArg_t kBankFxuWipe[] = {
    SWR_NODE("Pattern Select", 0, kPatternSelect),
    SWR_NODE("PatternModifier", 0, kPatternModifier),
    SWR_NODE("Edge/Direction", 0, kEdgeDirection),
    SWR_NODE("Modify", 0, kModify),
    SWR_END,
};

const CmdArg_t kBankKeys[] = {
    SWR_KEYS(kKeyRows),
    SWR_NODE("FXU Wipe", CW(CW_KEYID, 4), kBankFxuWipe),
    SWR_NODE("Wipe", 0, kWipe),
    SWR_END,
};
const CmdArg_t kPgmKeys[] = {
    SWR_DSKS(kKeyRows),
    SWR_KEYS(kKeyRows),
    SWR_NODE("FXU Wipe", CW(CW_KEYID, 4), kBankFxuWipe),
    SWR_NODE("Wipe", 0, kWipe),
    SWR_END,
};
const CmdArg_t kBanks[] = {SWR_BANKS(kPgmKeys, kBankKeys)};

}  // namespace

TreeArea gSwrFxuWipeArea("", kBanks);
