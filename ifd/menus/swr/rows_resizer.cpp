// Processed-key resizer rows below "Key1" to "Key4" of every bank (the "BOTH" forms written
// only), the clip transition rows of every bank's Misc page, the format converter's signal
// format, edge-crop and letter-box positions and the re-entry assignment of the switcher
// set-up, and the format converter copy of the Copy Swap page.
//
// Resizer items. Each key's resizer is block 0x58 + key; cmd2 says the kind of item (0x18
// switches, 0x28 modes, 0x48 32-bit floating-point values, 0x68 16-bit values, 0x78 colours)
// and D0 (num_arg1 of the row) the item. The 16-bit items carry no absolute mark.
#include "menus/swr/hd_resizer.h"
#include "menus/swr/rows.h"

namespace {

const uint16_t kRsz = 0x58;
enum : uint16_t { kSwitch = 0x18, kMode = 0x28, kFloat = 0x48, kValue = 0x68, kColour = 0x78 };

// Scaling ids by the pages' knob ranges (the crop edges and the border's H and V take the one
// the video format and aspect choose).
enum : int16_t {
    kScvPos = 0, kScvAspect = 56, kScvAngle = 63, kScvShadow = 71, kScvLevel = 76, kScvHue = 81,
    kScvCropH = 104, kScvCropV = 109,
};

#define RB(name, cmd2, code) \
    SWR_ROW(name, CW(CW_NUMARG1, code), kRsz, cmd2, qlx_enc_resizer_byte, qlx_dec_byte_std, -1)
#define RB_SUB(name, cmd2, code, sub)                                                     \
    MENU_ROW(name, CW(CW_NUMARG1, code), kRsz, cmd2, sub, qlx_enc_resizer_byte, qlx_dec_byte_std, -1)
#define RS(name, cmd2, code, scv) \
    SWR_ROW(name, CW(CW_NUMARG1, code), kRsz, cmd2, qlx_enc_resizer_short, qlx_dec_short_std, scv)
#define RL(name, code) \
    SWR_ROW(name, CW(CW_NUMARG1, code), kRsz, kFloat, qlx_enc_resizer_long, qlx_dec_resizer_long, -1)
// A row that writes one value to several items; its knob reads and shows the item `shown`.
#define RALL(name, cmd2, shown, enc, scv) \
    SWR_ROW(name, CW(CW_NUMARG1, shown), kRsz, cmd2, enc, qlx_dec_short_std, scv)

const CmdArg_t kResizerItems[] = {
    RL("Location X", 0x50), RL("Location Y", 0x54), RL("Size", 0x28),
    RL("Aspect X", 0xC0),   RL("Aspect Y", 0xC4),   RL("Aspect Ratio", 0x88),
    SWR_END,
};
const CmdArg_t kRotationItems[] = {
    RL("Rotation X", 0x70), RL("Rotation Y", 0x74), RL("Perspect", 0x98), SWR_END,
};

// One adaptive mode item serves the video modes Adaptive Y/C and Adaptive Y and the key's
// Adaptive: each of their knobs shows it.
const CmdArg_t kAdaptive[] = {RB("Mode", kMode, 0x1A), SWR_END};
const CmdArg_t kVideoFieldFrame[] = {
    SWR_NODE("Adaptive Y/C", 0, kAdaptive),
    SWR_NODE("Adaptive Y", 0, kAdaptive),
    SWR_END,
};
const CmdArg_t kKeyFieldFrame[] = {SWR_NODE("Adaptive", 0, kAdaptive), SWR_END};
const CmdArg_t kResizerProcess[] = {
    RB("Resizer", kSwitch, 0x00),
    RB_SUB("Video Field/Frame Mode", kMode, 0x18, kVideoFieldFrame),
    RB_SUB("Key Field/Frame Mode", kMode, 0x19, kKeyFieldFrame),
    RB("Interpolation Mode", kMode, 0x1B),
    RB("Filter Mode", kMode, 0x1C),
    SWR_END,
};

// ---- Border/Crop
const CmdArg_t kCropEdges[] = {
    RS("Top", kValue, 0x1C, kScvCropV),
    RS("Left", kValue, 0x1A, kScvCropH),
    RS("Right", kValue, 0x1B, kScvCropH),
    RS("Bottom", kValue, 0x1D, kScvCropV),
    RALL("All", kValue, 0x1B, qlx_enc_crop_all, kScvCropH),
    RALL("H", kValue, 0x1B, qlx_enc_crop_h, kScvCropH),
    RALL("V", kValue, 0x1C, qlx_enc_crop_v, kScvCropV),
    SWR_END,
};
const CmdArg_t kEdgeSoft[] = {RS("Soft", kValue, 0x05, kScvLevel), SWR_END};
const CmdArg_t kBorder[] = {
    RS("H", kValue, 0xA0, kScvPos),
    RS("V", kValue, 0xA2, kScvPos),
    RS("Density", kValue, 0xA6, kScvLevel),
    RALL("All", kValue, 0xA0, qlx_enc_resizer_border_all, kScvPos),
    SWR_END,
};
const CmdArg_t kFlatColor[] = {
    RS("Luminance", kColour, 0x00, kScvLevel),
    RS("Saturation", kColour, 0x01, kScvLevel),
    RS("Hue", kColour, 0x02, kScvHue),
    SWR_END,
};
const CmdArg_t kBeveledLightEdge[] = {
    RS("Top", kValue, 0xA9, kScvAspect),
    RS("Left", kValue, 0xA7, kScvAspect),
    RS("Right", kValue, 0xA8, kScvAspect),
    RS("Bottom", kValue, 0xAA, kScvAspect),
    RALL("All", kValue, 0xA9, qlx_enc_resizer_belvedlightedge_all, kScvAspect),
    SWR_END,
};
const CmdArg_t kBorderSoft[] = {
    RS("Inner Soft", kValue, 0xA4, kScvLevel),
    RS("Bound Soft", kValue, 0xA5, kScvLevel),
    SWR_END,
};
// The colour of one border side from item code C.
template <uint8_t C>
struct Side {
    static const CmdArg_t rows[];
};
template <uint8_t C>
const CmdArg_t Side<C>::rows[] = {
    RS("Luminance", kColour, C, kScvLevel),
    RS("Saturation", kColour, C + 1, kScvLevel),
    RS("Hue", kColour, C + 2, kScvHue),
    SWR_END,
};
const CmdArg_t kAllSides[] = {
    RALL("Luminance", kColour, 0x48, qlx_enc_resizer_coloradjust_all_luminance, kScvLevel),
    RALL("Saturation", kColour, 0x49, qlx_enc_resizer_coloradjust_all_saturation, kScvLevel),
    RALL("Hue", kColour, 0x4A, qlx_enc_resizer_coloradjust_all_hue, kScvHue),
    SWR_END,
};
const CmdArg_t kBorderCrop[] = {
    RB("Resizer", kSwitch, 0x00),
    RB_SUB("Crop", kSwitch, 0x16, kCropEdges),
    RB_SUB("Edge Soft", kSwitch, 0x15, kEdgeSoft),
    RB_SUB("Border", kSwitch, 0xC0, kBorder),
    RB_SUB("Border Soft", kSwitch, 0xC1, kBorderSoft),
    RB("Border Mode", kMode, 0xC0),
    SWR_NODE("Flat Color", 0, kFlatColor),
    SWR_NODE("Beveled Light Edge", 0, kBeveledLightEdge),
    SWR_NODE("Top", 0, Side<0x48>::rows),
    SWR_NODE("Left", 0, Side<0x40>::rows),
    SWR_NODE("Right", 0, Side<0x44>::rows),
    SWR_NODE("Bottom", 0, Side<0x4C>::rows),
    SWR_NODE("All", 0, kAllSides),
    SWR_END,
};

// ---- Enhanced Effect
const CmdArg_t kWideKeyBorder[] = {
    RS("H", kValue, 0x08, kScvLevel),
    RS("V", kValue, 0x09, kScvLevel),
    RS("Soft", kValue, 0x0A, kScvLevel),
    RS("Density", kValue, 0x0B, kScvLevel),
    RALL("All", kValue, 0x08, qlx_enc_resizer_widekeyborder_all, kScvLevel),
    SWR_END,
};
const CmdArg_t kBorderColor[] = {
    RS("Luminance", kColour, 0x60, kScvLevel),
    RS("Saturation", kColour, 0x61, kScvLevel),
    RS("Hue", kColour, 0x62, kScvHue),
    SWR_END,
};
const CmdArg_t kDropShadow[] = {
    RS("H", kValue, 0x20, kScvPos),
    RS("V", kValue, 0x21, kScvPos),
    RS("Size", kValue, 0x23, kScvShadow),
    RS("Soft", kValue, 0x24, kScvLevel),
    RS("Density", kValue, 0x22, kScvLevel),
    SWR_END,
};
const CmdArg_t kEdgeEnhance[] = {
    RS("H", kValue, 0x9E, kScvLevel),
    RS("V", kValue, 0x9F, kScvLevel),
    RALL("All", kValue, 0x9E, qlx_enc_resizer_edgeenhance_all, kScvLevel),
    SWR_END,
};
const CmdArg_t kMosaic[] = {
    RS("Size", kValue, 0x9A, kScvLevel),
    RS("Aspect", kValue, 0x9B, kScvAspect),
    RS("Gain", kValue, 0x9C, kScvLevel),
    RS("Angle", kValue, 0x9D, kScvAngle),
    SWR_END,
};
const CmdArg_t kDefocus[] = {
    RS("H", kValue, 0x6E, kScvLevel),
    RS("V", kValue, 0x70, kScvLevel),
    RALL("All", kValue, 0x6E, qlx_enc_resizer_defocus_all, kScvLevel),
    SWR_END,
};
const CmdArg_t kEnhancedEffect[] = {
    RB_SUB("Wide Key Border", kSwitch, 0xCC, kWideKeyBorder),
    RB("Outline", kSwitch, 0xCD),
    RB_SUB("Drop Shadow", kSwitch, 0x18, kDropShadow),
    RB_SUB("Edge Enhance", kSwitch, 0x6A, kEdgeEnhance),
    RB_SUB("Mosaic", kSwitch, 0x68, kMosaic),
    RB("Relief", kSwitch, 0x69),
    RB_SUB("Defocus", kSwitch, 0x57, kDefocus),
    RB("Clean Defocus", kSwitch, 0x5B),
    RB("Defocus Mode", kMode, 0x58),
    SWR_NODE("Border Color", 0, kBorderColor),
    SWR_END,
};

// ---- Mask
const CmdArg_t kBoxCircle[] = {
    RS("H", kValue, 0x34, kScvPos),
    RS("V", kValue, 0x35, kScvPos),
    RS("Size", kValue, 0x36, kScvLevel),
    RS("Soft", kValue, 0x37, kScvLevel),
    RS("Aspect", kValue, 0x3A, kScvAspect),
    RS("Angle", kValue, 0x38, kScvAngle),
    RS("Speed", kValue, 0x39, kScvAspect),
    SWR_END,
};
const CmdArg_t kMask[] = {
    RB("Mask", kSwitch, 0xD0),
    RB("Rotation", kSwitch, 0xD3),
    RB("Invert", kSwitch, 0xD2),
    RB("Mask Source", kMode, 0xE4),
    SWR_NODE("Box/Circle", 0, kBoxCircle),
    SWR_END,
};

const CmdArg_t kProcessedKey[] = {
    RB_SUB("Resizer", kSwitch, 0x00, kResizerItems),
    SWR_NODE("Resizer Process", 0, kResizerProcess),
    SWR_NODE("Border/Crop", 0, kBorderCrop),
    RB_SUB("Rotation", kMode, 0xFF, kRotationItems),
    // Its item code is that of key 1's combine; the encoder moves it to the key's.
    RB("Rszr Combine", kSwitch, 0x04),
    SWR_NODE("Enhanced Effect", 0, kEnhancedEffect),
    SWR_NODE("Mask", 0, kMask),
    SWR_END,
};
const CmdArg_t kKeyRows[] = {
    SWR_NODE("Processed Key", 0, kProcessedKey),
    SWR_END,
};

// ---- Misc@Clip Transition
const uint16_t kClipTrans = 0x1A;
const CmdArg_t kClipDirection[] = {
    SWR_ROW("Normal", CW(CW_NUMARG1, 2), kClipTrans, 0x01, qlx_enc_clip_trans_direction,
            qlx_dec_clip_trans_direction, -1),
    SWR_ROW("Reverse", CW(CW_NUMARG1, 4), kClipTrans, 0x01, qlx_enc_clip_trans_direction,
            qlx_dec_clip_trans_direction, -1),
    SWR_ROW("Normal/Reverse", CW(CW_NUMARG1, 1), kClipTrans, 0x01, qlx_enc_clip_trans_direction,
            qlx_dec_clip_trans_direction, -1),
    SWR_END,
};
#define SET_TC(name, cmd2) SWR_ROW(name, 0, kClipTrans, cmd2, qlx_enc_clip_trans_set_tc, nullptr, -1)
#define TIME(name, cmd2) \
    SWR_ROW(name, 0, kClipTrans, cmd2, qlx_enc_short_std_digital, qlx_dec_short_std, -1)
const CmdArg_t kClipTransition[] = {
    SWR_NODE("Clip Direction", 0, kClipDirection),
    SET_TC("Set Start TC", 0x13),
    SET_TC("Set BKGD Start TC", 0x11),
    SET_TC("Set BKGD Stop TC", 0x12),
    TIME("Current", 0x90),
    TIME("Start TC", 0x93),
    TIME("Stop TC", 0x94),
    TIME("BKGD Start TC", 0x91),
    TIME("BKGD Stop TC", 0x92),
    SWR_END,
};
const CmdArg_t kMiscRows[] = {
    SWR_NODE("Clip Transition", 0, kClipTransition),
    SWR_END,
};

const CmdArg_t kBankRows[] = {
    SWR_KEYS(kKeyRows),
    SWR_NODE("Misc", 0, kMiscRows),
    SWR_END,
};
// Program/preset names its keys both ways.
const CmdArg_t kPgmRows[] = {
    SWR_DSKS(kKeyRows),
    SWR_KEYS(kKeyRows),
    SWR_NODE("Misc", 0, kMiscRows),
    SWR_END,
};
const CmdArg_t kBanks[] = {SWR_BANKS(kPgmRows, kBankRows)};

// ---- Engineering Setup@Switcher: format converters and re-entry
const uint32_t kToTarget = CW(CW_EA, 0x20) | SWR_TO_SETUPTARGET;
const uint16_t kFcSetup = 0x1A;

template <CmdEncFunc E, CmdDecFunc D, uint16_t C2>
constexpr auto kInputPorts =
    swr_indexed<16>(kSwrNumberNames, 0, 0, SWR_ROW(nullptr, 0, kFcSetup, C2, E, D, -1));
// Output converters 0 to 3 are ports 0x10 to 0x13 of the same numbering.
template <CmdEncFunc E, CmdDecFunc D, uint16_t C2>
constexpr auto kOutputPorts =
    swr_indexed<4>(kSwrNumberNames, 0, -16, SWR_ROW(nullptr, 0, kFcSetup, C2, E, D, -1));

const CmdArg_t kFcInputRows[] = {
    SWR_ROW("FC Signal Format", 0, kFcSetup, 0x16, qlx_enc_fcsignalformat, qlx_dec_fcsignalformat, -1),
    SWR_NODE("EC Pos", 0, (kInputPorts<qlx_enc_fcec_position, qlx_dec_fcec_position, 0x08>.data())),
    SWR_NODE("LB Pos", 0, (kInputPorts<qlx_enc_fclb_position, qlx_dec_fclb_position, 0x0A>.data())),
    SWR_END,
};
const CmdArg_t kFcOutputRows[] = {
    SWR_ROW("FC Signal Format", 0, kFcSetup, 0x16, qlx_enc_fcsignalformat, qlx_dec_fcsignalformat, -1),
    SWR_NODE("EC Pos", 0, (kOutputPorts<qlx_enc_fcec_position, qlx_dec_fcec_position, 0x08>.data())),
    SWR_NODE("LB Pos", 0, (kOutputPorts<qlx_enc_fclb_position, qlx_dec_fclb_position, 0x0A>.data())),
    SWR_END,
};
// Re-entry n is the sub-command; the encoder takes it from num_arg1.
constexpr auto kReEntries = swr_indexed<24>(
    kSwrNumberNames, 0, 0, SWR_ROW(nullptr, 0, 0x3E, 0, qlx_enc_reenty_assign, qlx_dec_byte_std, -1));

const CmdArg_t kInputRows[] = {
    SWR_NODE("FC Adjust", kToTarget, kFcInputRows),
    SWR_END,
};
const CmdArg_t kOutputRows[] = {
    SWR_NODE("FC Adjust", kToTarget, kFcOutputRows),
    SWR_NODE("ReEntryAssign", kToTarget, kReEntries.data()),
    SWR_END,
};
const CmdArg_t kSwitcherRows[] = {
    SWR_NODE("Input", 0, kInputRows),
    SWR_NODE("Output", 0, kOutputRows),
    SWR_END,
};

// ---- Copy Swap@Format Converter
const CmdArg_t kFormatConverter[] = {
    SWR_ROW("Copy In", CW(CW_NUMARG1, 0), kFcSetup, 0x15, qlx_enc_format_converter, nullptr, -1),
    SWR_ROW("Copy Out", CW(CW_NUMARG1, 1), kFcSetup, 0x15, qlx_enc_format_converter, nullptr, -1),
    SWR_ROW("Undo", CW(CW_NUMARG1, 2), kFcSetup, 0xFF, qlx_enc_format_converter, nullptr, -1),
    SWR_END,
};
const CmdArg_t kCopySwapRows[] = {
    SWR_NODE("Format Converter", 0, kFormatConverter),
    SWR_END,
};
// The copy pages name the same rows under "Copy/Swap", as the switcher's copy rows do.
const CmdArg_t kRootRows[] = {
    SWR_NODE("Copy Swap", CW(CW_EA, 0x20), kCopySwapRows),
    SWR_NODE("Copy/Swap", CW(CW_EA, 0x20), kCopySwapRows),
    SWR_END,
};

}  // namespace

TreeArea gSwrResizerArea("", kBanks);
TreeArea gSwrResizerSetupArea("Engineering Setup@Switcher", kSwitcherRows);
TreeArea gSwrFormatConverterArea("", kRootRows);
