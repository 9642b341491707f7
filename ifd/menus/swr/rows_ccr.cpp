// Colour-corrector rows served by the standard encoders and decoders: every section's switch and
// unity, the mask selections and mask inverts, the luminance process mode, and the knob values
// of all sections. "CCR1" addresses the first corrector (0x16), "CCR2" the second (0x17); both
// share one sub-tree. Every section page carries the whole-corrector "CCR" switch and unity.
//
// Item layout. Each section has a switch block (cmd2 0 the section switch, 1 its unity, 0x10 up
// the mask selection, invert and mask switch) and a knob block 0x20 above it (0x21 input
// process, 0x30 to 0x37 the others in section order), whose 16-bit items take groups of 16
// sub-commands with bit 3 left for the absolute mark.
//
// The mask rows below "Primary Mask" and the "Mask n Adjust" pages, the spot correction's auto
// start and the correctors' default recall have their own handlers (rows_ccr_mask.cpp,
// rows_defaults.cpp).
#include "menus/swr/rows_ccr.h"

#include "menus/swr/rows.h"

namespace {

// Switch blocks.
enum : uint16_t {
    kCcr = 0x00,
    kInputProc = 0x01,
    kPrimary = 0x10,
    kSecondary = 0x11,
    kRgbClip = 0x12,
    kLumProc = 0x13,
    kOutProc = 0x14,
    kOuterProc = 0x15,
    kSpot = 0x16,
    kYuvClip = 0x17,
};
// Knob blocks.
enum : uint16_t {
    kAnInputProc = 0x21,
    kAnPrimary = 0x30,
    kAnSecondary = 0x31,
    kAnRgbClip = 0x32,
    kAnLumProc = 0x33,
    kAnOutProc = 0x34,
    kAnOuterProc = 0x35,
    kAnSpot = 0x36,
    kAnYuvClip = 0x37,
};
// Sub-commands of a switch block.
enum : uint16_t {
    kSwitch = 0x00,
    kUnity = 0x01,
    kMaskSelect = 0x10,
    kMaskInvert = 0x11,
    kMaskSwitch = 0x12,
    kLumMode = 0x20,
    kSampleMark = 0x32,
};

// Scaling ids by the pages' knob ranges.
enum : int16_t {
    kScvLevel = 3,       // 0 to 100
    kScvGain200 = 6,     // 0 to 200
    kScvPm100 = 18,      // -100 to 100
    kScvPm180 = 20,      // -180 to 180
    kScvPm200 = 22,      // -200 to 200
    kScvLum = 25,        // -7.31 to 109.59
    kScvRgbClip = 38,    // -50 to 150
    kScvBlack = 46,      // -116.9 to 116.9
    kScvKnee = 47,       // 20 to 75
    kScvSoftMid = 48,    // 15 to 42.5
    kScvSoftOuter = 49,  // 15 to 70
    kScvSize = 50,       // 1 to 100
    kScvMidB = 51,       // 10 to 120
    kScvOverB = 52,      // 50 to 150
    kScvDarkMid = 53,    // -20 to 90
    kScvUnderD = 54,     // -50 to 50
    kScvHue = 81,        // 359.99 down to 0
};

// The whole-corrector switch and unity, on every section page.
const CmdArg_t kCcrRows[] = {
    SWR_BYTE("CCR", 0, kCcr, kSwitch),
    SWR_BYTE("Unity", 0, kCcr, kUnity),
    SWR_END,
};

// Video processing knobs (input process, output process, outer output process).
template <uint16_t A>
struct Process {
    static const CmdArg_t knobs[];
};
template <uint16_t A>
const CmdArg_t Process<A>::knobs[] = {
    SWR_SHORT("V Gain", 0, A, 0x00, kScvPm200),
    SWR_SHORT("Y Gain", 0, A, 0x01, kScvPm200),
    SWR_SHORT("C Gain", 0, A, 0x02, kScvPm200),
    SWR_SHORT("Hue", 0, A, 0x03, kScvPm180),
    SWR_SHORT("Black", 0, A, 0x04, kScvBlack),
    SWR_END,
};

// One colour set of the primary correction and the RGB clip, from cmd2 C of knob block A.
template <uint16_t A, uint16_t C, int16_t S>
struct Colours {
    static const CmdArg_t rows[];
};
template <uint16_t A, uint16_t C, int16_t S>
const CmdArg_t Colours<A, C, S>::rows[] = {
    SWR_SHORT("Red", 0, A, C + 0, S),
    SWR_SHORT("Green", 0, A, C + 1, S),
    SWR_SHORT("Blue", 0, A, C + 2, S),
    SWR_SHORT("All", 0, A, C + 3, S),
    SWR_END,
};

// ---- Input Process
const CmdArg_t kInputProcSwitchRows[] = {
    SWR_BYTE_SUB("Input Process", kInputProc, kSwitch, Process<kAnInputProc>::knobs),
    SWR_BYTE("Unity", 0, kInputProc, kUnity),
    SWR_END,
};
const CmdArg_t kInputProcSection[] = {
    SWR_NODE("CCR", 0, kCcrRows),
    SWR_NODE("Input Process", 0, kInputProcSwitchRows),
    SWR_END,
};

// ---- Primary CCR. The models with one mask for both corrections name it
// "Primary/Secondary Mask" and switch it with "Mask".
const CmdArg_t kPrimarySwitchRows[] = {
    SWR_BYTE("Primary CCR", 0, kPrimary, kSwitch),
    SWR_BYTE("Unity", 0, kPrimary, kUnity),
    SWR_END,
};
const CmdArg_t kPrimaryAdjustRows[] = {
    SWR_NODE("Black", 0, (Colours<kAnPrimary, 0x00, kScvPm100>::rows)),
    SWR_NODE("White", 0, (Colours<kAnPrimary, 0x10, kScvGain200>::rows)),
    SWR_NODE("Gamma", 0, (Colours<kAnPrimary, 0x20, kScvPm100>::rows)),
    SWR_NODE("Knee", 0, (Colours<kAnPrimary, 0x30, kScvKnee>::rows)),
    SWR_END,
};
// The mask rows below "Primary Mask" have their own handlers; they join this level from
// rows_ccr_mask.cpp.
const CmdArg_t kPrimaryMaskRows[] = {
    SWR_END,
};
const CmdArg_t kPrimarySection[] = {
    SWR_NODE("CCR", 0, kCcrRows),
    SWR_NODE("Primary CCR", 0, kPrimarySwitchRows),
    SWR_NODE("Primary CCR Adjust", 0, kPrimaryAdjustRows),
    SWR_BYTE_SUB("Primary Mask", kPrimary, kMaskSelect, kPrimaryMaskRows),
    SWR_BYTE("Primary/Secondary Mask", 0, kPrimary, kMaskSelect),
    SWR_BYTE("Mask Invert", 0, kPrimary, kMaskInvert),
    SWR_BYTE("Mask", 0, kPrimary, kMaskSwitch),
    SWR_END,
};

// ---- Secondary CCR: six colour vectors from cmd2 C.
template <uint16_t C>
struct Vector {
    static const CmdArg_t rows[];
};
template <uint16_t C>
const CmdArg_t Vector<C>::rows[] = {
    SWR_SHORT("Lum", 0, kAnSecondary, C + 0, kScvPm100),
    SWR_SHORT("Sat", 0, kAnSecondary, C + 1, kScvGain200),
    SWR_SHORT("Hue", 0, kAnSecondary, C + 2, kScvPm180),
    SWR_END,
};
const CmdArg_t kSecondarySwitchRows[] = {
    SWR_BYTE("2nd CCR", 0, kSecondary, kSwitch),
    SWR_BYTE("Unity", 0, kSecondary, kUnity),
    SWR_END,
};
const CmdArg_t kSecondaryAdjustRows[] = {
    SWR_NODE("Blue", 0, Vector<0x00>::rows),
    SWR_NODE("Cyan", 0, Vector<0x10>::rows),
    SWR_NODE("Green", 0, Vector<0x20>::rows),
    SWR_NODE("Yellow", 0, Vector<0x30>::rows),
    SWR_NODE("Red", 0, Vector<0x40>::rows),
    SWR_NODE("Magenta", 0, Vector<0x50>::rows),
    SWR_END,
};
const CmdArg_t kSecondarySection[] = {
    SWR_NODE("CCR", 0, kCcrRows),
    SWR_NODE("2nd CCR", 0, kSecondarySwitchRows),
    SWR_NODE("2nd CCR Adj", 0, kSecondaryAdjustRows),
    SWR_BYTE("2nd Mask", 0, kSecondary, kMaskSelect),
    SWR_BYTE("Primary/Secondary Mask", 0, kSecondary, kMaskSelect),
    SWR_BYTE("Mask Invert", 0, kSecondary, kMaskInvert),
    SWR_BYTE("Pri/Sec Mask Invert", 0, kSecondary, kMaskInvert),
    SWR_BYTE("Mask", 0, kSecondary, kMaskSwitch),
    SWR_END,
};

// ---- RGB Clip and YUV Clip, each on its own page and both on the combined page.
const CmdArg_t kRgbClipSwitchRows[] = {
    SWR_BYTE("RGB Clip", 0, kRgbClip, kSwitch),
    SWR_BYTE("Unity", 0, kRgbClip, kUnity),
    SWR_END,
};
const CmdArg_t kRgbClipAdjustRows[] = {
    SWR_NODE("Dark", 0, (Colours<kAnRgbClip, 0x00, kScvRgbClip>::rows)),
    SWR_NODE("White", 0, (Colours<kAnRgbClip, 0x10, kScvRgbClip>::rows)),
    SWR_END,
};
const CmdArg_t kYuvClipSwitchRows[] = {
    SWR_BYTE("YUV Clip", 0, kYuvClip, kSwitch),
    SWR_BYTE("Unity", 0, kYuvClip, kUnity),
    SWR_END,
};
const CmdArg_t kYuvLuminanceRows[] = {
    SWR_SHORT("White", 0, kAnYuvClip, 0x00, kScvLum),
    SWR_SHORT("Dark", 0, kAnYuvClip, 0x10, kScvLum),
    SWR_END,
};
const CmdArg_t kYuvChromaRows[] = {
    SWR_SHORT("U Posi", 0, kAnYuvClip, 0x20, kScvBlack),
    SWR_SHORT("U Nega", 0, kAnYuvClip, 0x30, kScvBlack),
    SWR_SHORT("V Posi", 0, kAnYuvClip, 0x40, kScvBlack),
    SWR_SHORT("V Nega", 0, kAnYuvClip, 0x50, kScvBlack),
    SWR_END,
};
const CmdArg_t kYuvClipAdjustRows[] = {
    SWR_NODE("Luminance", 0, kYuvLuminanceRows),
    SWR_NODE("Chroma", 0, kYuvChromaRows),
    SWR_END,
};
const CmdArg_t kRgbClipSection[] = {
    SWR_NODE("CCR", 0, kCcrRows),
    SWR_NODE("RGB Clip", 0, kRgbClipSwitchRows),
    SWR_NODE("RGB Clip Adjust", 0, kRgbClipAdjustRows),
    SWR_END,
};
const CmdArg_t kYuvClipSection[] = {
    SWR_NODE("CCR", 0, kCcrRows),
    SWR_NODE("YUV Clip", 0, kYuvClipSwitchRows),
    SWR_NODE("YUV Clip Adjust", 0, kYuvClipAdjustRows),
    SWR_END,
};
const CmdArg_t kYuvRgbClipSection[] = {
    SWR_NODE("CCR", 0, kCcrRows),
    SWR_NODE("YUV Clip", 0, kYuvClipSwitchRows),
    SWR_NODE("YUV Clip Adjust", 0, kYuvClipAdjustRows),
    SWR_NODE("RGB Clip", 0, kRgbClipSwitchRows),
    SWR_NODE("RGB Clip Adjust", 0, kRgbClipAdjustRows),
    SWR_END,
};

// ---- Luminance Process. Each boundary has its level and softness next to each other; each
// tone range its tint set and, 16 further on, its colour modify set.
template <uint16_t C>
struct ToneRange {
    static const CmdArg_t rows[];
};
template <uint16_t C>
const CmdArg_t ToneRange<C>::rows[] = {
    SWR_SHORT("Tint Lum", 0, kAnLumProc, C + 0, kScvPm100),
    SWR_SHORT("Sat", 0, kAnLumProc, C + 1, kScvLevel),
    SWR_SHORT("Hue", 0, kAnLumProc, C + 2, kScvHue),
    SWR_SHORT("Col Lum", 0, kAnLumProc, C + 0x10, kScvPm100),
    SWR_SHORT("C Gain", 0, kAnLumProc, C + 0x11, kScvGain200),
    SWR_SHORT("Hue Delay", 0, kAnLumProc, C + 0x12, kScvPm180),
    SWR_END,
};
const CmdArg_t kLumProcSwitchRows[] = {
    SWR_BYTE("Lum Proc", 0, kLumProc, kSwitch),
    SWR_BYTE("Unity", 0, kLumProc, kUnity),
    SWR_END,
};
const CmdArg_t kBoundLevelRows[] = {
    SWR_SHORT("Over B", 0, kAnLumProc, 0x00, kScvOverB),
    SWR_SHORT("Mid B", 0, kAnLumProc, 0x10, kScvMidB),
    SWR_SHORT("Dark Mid", 0, kAnLumProc, 0x20, kScvDarkMid),
    SWR_SHORT("Under D", 0, kAnLumProc, 0x30, kScvUnderD),
    SWR_END,
};
const CmdArg_t kBoundSoftRows[] = {
    SWR_SHORT("Over B", 0, kAnLumProc, 0x01, kScvSoftOuter),
    SWR_SHORT("Mid B", 0, kAnLumProc, 0x11, kScvSoftMid),
    SWR_SHORT("Dark Mid", 0, kAnLumProc, 0x21, kScvSoftMid),
    SWR_SHORT("Under D", 0, kAnLumProc, 0x31, kScvSoftOuter),
    SWR_END,
};
const CmdArg_t kBoundRows[] = {
    SWR_NODE("Level", 0, kBoundLevelRows),
    SWR_NODE("Soft", 0, kBoundSoftRows),
    SWR_END,
};
const CmdArg_t kYModifyRows[] = {
    SWR_SHORT("White", 0, kAnLumProc, 0xA0, kScvGain200),
    SWR_SHORT("Black", 0, kAnLumProc, 0xA1, kScvPm100),
    SWR_SHORT("Y Lift", 0, kAnLumProc, 0xA2, kScvPm100),
    SWR_SHORT("Y Dark", 0, kAnLumProc, 0xA3, kScvLum),
    SWR_END,
};
const CmdArg_t kLumModeRows[] = {
    SWR_NODE("Y Modify", 0, kYModifyRows),
    SWR_END,
};
const CmdArg_t kLumProcAdjustRows[] = {
    SWR_NODE("Dark", 0, ToneRange<0x40>::rows),
    SWR_NODE("Mid", 0, ToneRange<0x60>::rows),
    SWR_NODE("Bright", 0, ToneRange<0x80>::rows),
    SWR_END,
};
const CmdArg_t kLumProcSection[] = {
    SWR_NODE("CCR", 0, kCcrRows),
    SWR_NODE("Lum Proc", 0, kLumProcSwitchRows),
    SWR_NODE("Bound", 0, kBoundRows),
    SWR_BYTE_SUB("Mode", kLumProc, kLumMode, kLumModeRows),
    SWR_NODE("Lum Proc Adj", 0, kLumProcAdjustRows),
    SWR_BYTE("Lum Mask", 0, kLumProc, kMaskSelect),
    SWR_BYTE("Mask Invert", 0, kLumProc, kMaskInvert),
    SWR_END,
};

// ---- Spot CCR/Output: output and outer output process, the spot correction with its sample
// mark, key adjust and window knobs.
const CmdArg_t kOutProcSwitchRows[] = {
    SWR_BYTE_SUB("Out Proc", kOutProc, kSwitch, Process<kAnOutProc>::knobs),
    SWR_BYTE("Unity", 0, kOutProc, kUnity),
    SWR_END,
};
const CmdArg_t kOuterProcSwitchRows[] = {
    SWR_BYTE_SUB("Outer Proc", kOuterProc, kSwitch, Process<kAnOuterProc>::knobs),
    SWR_BYTE("Unity", 0, kOuterProc, kUnity),
    SWR_END,
};
const CmdArg_t kSpotKnobs[] = {
    SWR_SHORT("Lum", 0, kAnSpot, 0x00, kScvLum),
    SWR_SHORT("Sat", 0, kAnSpot, 0x01, kScvLevel),
    SWR_SHORT("Hue", 0, kAnSpot, 0x02, kScvHue),
    SWR_END,
};
const CmdArg_t kSpotSwitchRows[] = {
    SWR_BYTE_SUB("Spot CCR", kSpot, kSwitch, kSpotKnobs),
    SWR_BYTE("Unity", 0, kSpot, kUnity),
    SWR_END,
};
const CmdArg_t kKeyAdjustRows[] = {
    SWR_SHORT("Lum", 0, kAnSpot, 0x10, kScvLum),
    SWR_SHORT("Sat", 0, kAnSpot, 0x11, kScvLevel),
    SWR_SHORT("Hue", 0, kAnSpot, 0x12, kScvHue),
    SWR_SHORT("Gain", 0, kAnSpot, 0x13, kScvPm100),
    SWR_END,
};
const CmdArg_t kWindowRows[] = {
    SWR_SHORT("Lum", 0, kAnSpot, 0x20, kScvLevel),
    SWR_SHORT("Sat", 0, kAnSpot, 0x21, kScvLevel),
    SWR_SHORT("Hue", 0, kAnSpot, 0x22, kScvLevel),
    SWR_END,
};
const CmdArg_t kSampleMarkKnobs[] = {
    SWR_SHORT("Pos H", 0, kAnSpot, 0x30, kScvPm100),
    SWR_SHORT("Pos V", 0, kAnSpot, 0x31, kScvPm100),
    SWR_SHORT("Size", 0, kAnSpot, 0x32, kScvSize),
    SWR_END,
};
const CmdArg_t kAutoRows[] = {
    SWR_BYTE_SUB("Sample Mark", kSpot, kSampleMark, kSampleMarkKnobs),
    SWR_END,
};
const CmdArg_t kSpotSection[] = {
    SWR_NODE("CCR", 0, kCcrRows),
    SWR_NODE("Out Proc", 0, kOutProcSwitchRows),
    SWR_NODE("Outer Proc", 0, kOuterProcSwitchRows),
    SWR_NODE("Spot CCR", 0, kSpotSwitchRows),
    SWR_NODE("Auto", 0, kAutoRows),
    SWR_NODE("Key Adjust", 0, kKeyAdjustRows),
    SWR_NODE("Window", 0, kWindowRows),
    SWR_BYTE("Spot Mask", 0, kSpot, kMaskSelect),
    SWR_BYTE("Mask Invert", 0, kSpot, kMaskInvert),
    SWR_BYTE("Mask", 0, kSpot, kMaskSwitch),
    SWR_END,
};

const CmdArg_t kCorrectorRows[] = {
    SWR_NODE("Input Process", 0, kInputProcSection),
    SWR_NODE("Primary CCR", 0, kPrimarySection),
    SWR_NODE("Secondary CCR", 0, kSecondarySection),
    SWR_NODE("RGB Clip", 0, kRgbClipSection),
    SWR_NODE("Luminance Process", 0, kLumProcSection),
    SWR_NODE("Spot CCR/Output", 0, kSpotSection),
    SWR_NODE("YUV Clip", 0, kYuvClipSection),
    SWR_NODE("YUV Clip/RGB Clip", 0, kYuvRgbClipSection),
    SWR_END,
};

const CmdArg_t kUnitRows[] = {
    SWR_NODE("CCR1", CW(CW_EA, 0x16), kCorrectorRows),
    SWR_NODE("CCR2", CW(CW_EA, 0x17), kCorrectorRows),
    SWR_END,
};

const CmdArg_t kRootRows[] = {
    SWR_NODE("CCR", 0, kUnitRows),
    SWR_END,
};

}  // namespace

const CmdArg_t* swr_ccr_rows()
{
    return kCorrectorRows;
}

TreeArea gSwrCcrArea("", kRootRows);
