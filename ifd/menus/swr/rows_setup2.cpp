// Switcher set-up rows on the standard handlers, second part: the safe-title overlay of every
// output, the video process of every input, the format converters' adjustments, the device
// interface's remote assign, aux control and GPI enable, the key/wipe mask-border order and the
// frame memory's auto store. All are set-up items of the switcher (effect address 0x20); the per-input
// and per-output rows go to the set-up target switcher.
//
// Index bytes. Safe title, video process and format converter items take the output, input or
// converter channel as a third address byte (num_arg1 of an index level). The items whose index
// the mirror keeps in the sub-command place carry it there: the remote port of remote assign,
// the bank of the mask-border order, and the remote port of aux control (whose bus follows as
// num_arg1).
//
// Converter channels: input channels 0 to 15 serve switcher inputs 1 to 16; the output page's
// FC outputs 0 to 3 are channels 16 to 19 of the same numbering.
//
// Left out here (own handlers, later work): the input, video process and safe title lists, the
// video process Unity, the GPI trigger and action types, test fire and FC format assignment.
// Their levels join the nodes below from their own tables; the format converter's signal format
// and its edge-crop and letter-box positions do so from rows_resizer.cpp, the switcher port
// enables of the Misc pages come from rows_copyswap.cpp.
#include "menus/swr/rows_setup2.h"

#include "menus/swr/rows.h"

namespace {

const uint32_t kSetupEa = CW(CW_EA, 0x20);
const uint32_t kToTarget = kSetupEa | SWR_TO_SETUPTARGET;

// Set-up commands.
enum : uint16_t {
    kSafeTitle = 0x02,
    kFmemSetup = 0x08,
    kRemoteAssign = 0x0A,
    kAuxControl = 0x0B,
    kGpiInOut = 0x17,
    kMaskBorder = 0x18,
    kFcSetup = 0x1A,
    kVprocSetup = 0x20,
};

// Sub-commands of the safe title (0x02); the 16-bit sizes and luminance take the absolute mark.
enum : uint16_t {
    kStOn = 0x00,
    kBox1 = 0x01,
    kBox1Aspect = 0x02,
    kBox2 = 0x03,
    kBox2Aspect = 0x04,
    kCross = 0x05,
    kGrid = 0x06,
    kGridAspect = 0x08,
    kGridSize = 0x09,
    kBox1Size = 0x80,
    kBox2Size = 0x81,
    kBox2Lum = 0x82,
};

// Sub-commands of the format converter (0x1A). The switches and choices are table words, the
// rest plain numbers; Default takes the channel itself as its value.
enum : uint16_t {
    kFcMode = 0x01,
    kConvertMode = 0x02,
    kMotionSel = 0x03,
    kOutputAssign = 0x04,
    kAspectType = 0x06,
    kEcPosMode = 0x07,
    kLbPosMode = 0x09,
    kEnhancerMode = 0x0B,
    kDetailGain = 0x0C,
    kLimiter = 0x0D,
    kCrisp = 0x0E,
    kLevel = 0x0F,
    kFreq = 0x10,
    kHvRatio = 0x11,
    kFcDefault = 0x18,
};

// Sub-commands of the input video process (0x20); the 16-bit values take the absolute mark.
enum : uint16_t {
    kMatteIllegal = 0x00,
    kVprocOn = 0x10,
    kVideoGain = 0x80,
    kYGain = 0x81,
    kCGain = 0x82,
    kBlackLevel = 0x83,
    kHueDelay = 0x84,
};

// Scaling ids by the pages' knob ranges.
enum : int16_t {
    kScvLevel = 3,    // 0 to 100 (box sizes 50 to 100 lie inside)
    kScvPm180 = 20,   // -180 to 180
    kScvPm200 = 22,   // -200 to 200
    kScvBlack = 25,   // -7.31 to 109.59
};

// ---- Output safe title: output n (from 1) is index n - 1.
const CmdArg_t kBox1Rows[] = {
    SWR_SHORT_N1("Box Size", 0, kSafeTitle, kBox1Size, kScvLevel),
    SWR_END,
};
const CmdArg_t kBox2Rows[] = {
    SWR_SHORT_N1("Box Size", 0, kSafeTitle, kBox2Size, kScvLevel),
    SWR_SHORT_N1("Luminance", 0, kSafeTitle, kBox2Lum, kScvLevel),
    SWR_END,
};
const CmdArg_t kSafeTitleRows[] = {
    SWR_BYTE_N1("Safe Title", 0, kSafeTitle, kStOn),
    SWR_BYTE_N1_SUB("Box1", kSafeTitle, kBox1, kBox1Rows),
    SWR_BYTE_N1("Box1 Adjust", 0, kSafeTitle, kBox1Aspect),
    SWR_BYTE_N1_SUB("Box2", kSafeTitle, kBox2, kBox2Rows),
    SWR_BYTE_N1("Box2 Adjust", 0, kSafeTitle, kBox2Aspect),
    SWR_BYTE_N1("Cross", 0, kSafeTitle, kCross),
    SWR_BYTE_N1("Grid", 0, kSafeTitle, kGrid),
    SWR_BYTE_N1("Grid Adjust", 0, kSafeTitle, kGridAspect),
    SWR_BYTE_N1("Grid Size", 0, kSafeTitle, kGridSize),
    SWR_END,
};
constexpr auto kSafeTitleOutputs =
    swr_indexed<48>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kSafeTitleRows));

// ---- Input video process: input n (from 1) is index n - 1.
const CmdArg_t kVideoProcRows[] = {
    SWR_SHORT_N1("Video Gain", 0, kVprocSetup, kVideoGain, kScvPm200),
    SWR_SHORT_N1("Y Gain", 0, kVprocSetup, kYGain, kScvPm200),
    SWR_SHORT_N1("C Gain", 0, kVprocSetup, kCGain, kScvPm200),
    SWR_SHORT_N1("Black Level", 0, kVprocSetup, kBlackLevel, kScvBlack),
    SWR_SHORT_N1("Hue Delay", 0, kVprocSetup, kHueDelay, kScvPm180),
    SWR_BYTE_N1("Video Process", 0, kVprocSetup, kVprocOn),
    SWR_END,
};
constexpr auto kVideoProcInputs =
    swr_indexed<80>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kVideoProcRows));

// ---- Format converters: the setting's level first, then the channel ("FC Mode@3").
template <uint16_t C2>
constexpr auto kFcInputs =
    swr_indexed<16>(kSwrNumberNames, 0, 0, SWR_BYTE_N1(nullptr, 0, kFcSetup, C2));
template <uint16_t C2>
constexpr auto kFcOutputs =
    swr_indexed<4>(kSwrNumberNames, 0, -16, SWR_BYTE_N1(nullptr, 0, kFcSetup, C2));
// Which switcher output (offset from output 15) carries FC output 1 or 2.
constexpr auto kFcOutputAssign =
    swr_indexed<2>(kSwrNumberNames, 0, -16, SWR_BYTE_N1(nullptr, 0, kFcSetup, kOutputAssign));

const CmdArg_t kFcInputRows[] = {
    SWR_NODE("FC Mode", 0, kFcInputs<kFcMode>.data()),
    SWR_NODE("Convert Mode", 0, kFcInputs<kConvertMode>.data()),
    SWR_NODE("Motion Sel", 0, kFcInputs<kMotionSel>.data()),
    SWR_NODE("Aspect Type", 0, kFcInputs<kAspectType>.data()),
    SWR_NODE("EC Pos Mode", 0, kFcInputs<kEcPosMode>.data()),
    SWR_NODE("LB Pos Mode", 0, kFcInputs<kLbPosMode>.data()),
    SWR_NODE("Enhancer Mode", 0, kFcInputs<kEnhancerMode>.data()),
    SWR_NODE("Detail Gain", 0, kFcInputs<kDetailGain>.data()),
    SWR_NODE("Limiter", 0, kFcInputs<kLimiter>.data()),
    SWR_NODE("Crisp", 0, kFcInputs<kCrisp>.data()),
    SWR_NODE("Level", 0, kFcInputs<kLevel>.data()),
    SWR_NODE("Freq", 0, kFcInputs<kFreq>.data()),
    SWR_NODE("H/V", 0, kFcInputs<kHvRatio>.data()),
    SWR_BYTE("Default", 0, kFcSetup, kFcDefault),
    SWR_END,
};
// The output converters have no on/off switch of their own.
const CmdArg_t kFcOutputRows[] = {
    SWR_NODE("Convert Mode", 0, kFcOutputs<kConvertMode>.data()),
    SWR_NODE("Motion Sel", 0, kFcOutputs<kMotionSel>.data()),
    SWR_NODE("Aspect Type", 0, kFcOutputs<kAspectType>.data()),
    SWR_NODE("EC Pos Mode", 0, kFcOutputs<kEcPosMode>.data()),
    SWR_NODE("LB Pos Mode", 0, kFcOutputs<kLbPosMode>.data()),
    SWR_NODE("Enhancer Mode", 0, kFcOutputs<kEnhancerMode>.data()),
    SWR_NODE("Detail Gain", 0, kFcOutputs<kDetailGain>.data()),
    SWR_NODE("Limiter", 0, kFcOutputs<kLimiter>.data()),
    SWR_NODE("Crisp", 0, kFcOutputs<kCrisp>.data()),
    SWR_NODE("Level", 0, kFcOutputs<kLevel>.data()),
    SWR_NODE("Freq", 0, kFcOutputs<kFreq>.data()),
    SWR_NODE("H/V", 0, kFcOutputs<kHvRatio>.data()),
    SWR_NODE("Output Assign", 0, kFcOutputAssign.data()),
    SWR_BYTE("Default", 0, kFcSetup, kFcDefault),
    SWR_END,
};

const CmdArg_t kInputRows[] = {
    SWR_NODE("Video Process", kToTarget, kVideoProcInputs.data()),
    SWR_NODE("FC Adjust", kToTarget, kFcInputRows),
    SWR_BYTE("Matte Illeg Color Limit", kToTarget, kVprocSetup, kMatteIllegal),
    SWR_END,
};
const CmdArg_t kOutputRows[] = {
    SWR_NODE("Safe Title", kToTarget, kSafeTitleOutputs.data()),
    SWR_NODE("FC Adjust", kToTarget, kFcOutputRows),
    SWR_END,
};

// ---- Device interface. Remote ports REMOTE1 to REMOTE4 are ports 0 to 3.
const CmdArg_t kRemoteAssignRows[] = {
    SWR_BYTE("REMOTE1", 0, kRemoteAssign, 0),
    SWR_BYTE("REMOTE2", 0, kRemoteAssign, 1),
    SWR_BYTE("REMOTE3", 0, kRemoteAssign, 2),
    SWR_BYTE("REMOTE4", 0, kRemoteAssign, 3),
    SWR_END,
};
// Aux control: bus (0 the edit preview, n aux bus n) and remote port.
constexpr const char* kAuxBusNames[49] = {
    "EDIT PVW", "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8", "AUX9", "AUX10",
    "AUX11", "AUX12", "AUX13", "AUX14", "AUX15", "AUX16", "AUX17", "AUX18", "AUX19", "AUX20",
    "AUX21", "AUX22", "AUX23", "AUX24", "AUX25", "AUX26", "AUX27", "AUX28", "AUX29", "AUX30",
    "AUX31", "AUX32", "AUX33", "AUX34", "AUX35", "AUX36", "AUX37", "AUX38", "AUX39", "AUX40",
    "AUX41", "AUX42", "AUX43", "AUX44", "AUX45", "AUX46", "AUX47", "AUX48"};
const CmdArg_t kAuxPortRows[] = {
    SWR_BYTE_N1("Remote1", 0, kAuxControl, 0),
    SWR_BYTE_N1("Remote2", 0, kAuxControl, 1),
    SWR_BYTE_N1("Remote3", 0, kAuxControl, 2),
    SWR_BYTE_N1("Remote4", 0, kAuxControl, 3),
    SWR_END,
};
constexpr auto kAuxBuses = swr_indexed<49>(kAuxBusNames, 0, 0, SWR_NODE(nullptr, 0, kAuxPortRows));

// The GPI block's own enable of the GPI port, named as the effects units' GPI input page has
// it; the trigger and action types of the ports have their own handlers.
const CmdArg_t kGpiInputRows[] = {
    SWR_BYTE("GPI Enable", 0, kGpiInOut, 0x14),
    SWR_END,
};

const CmdArg_t kDeviceInterfaceRows[] = {
    SWR_NODE("Remote Assign", kSetupEa, kRemoteAssignRows),
    SWR_NODE("GPI Input", kSetupEa, kGpiInputRows),
    SWR_NODE("AUX Control", kSetupEa, kAuxBuses.data()),
    SWR_END,
};

// ---- Key/Wipe: which of mask and border is processed first, per bank (bank code in the
// sub-command); the frame memory's automatic store.
const CmdArg_t kMaskBorderRows[] = {
    SWR_BYTE("M/E-1", 0, kMaskBorder, 1),
    SWR_BYTE("M/E-2", 0, kMaskBorder, 2),
    SWR_BYTE("M/E-3", 0, kMaskBorder, 3),
    SWR_BYTE("P/P", 0, kMaskBorder, 0),
    SWR_END,
};
const CmdArg_t kKeyWipeRows[] = {
    SWR_NODE("Mask/Border Process", kSetupEa, kMaskBorderRows),
    SWR_BYTE("FM Auto Store", kSetupEa, kFmemSetup, 0x00),
    SWR_END,
};

const CmdArg_t kSwitcherRows[] = {
    SWR_NODE("Input", 0, kInputRows),
    SWR_NODE("Output", 0, kOutputRows),
    SWR_NODE("Device Interface", 0, kDeviceInterfaceRows),
    SWR_NODE("Key/Wipe", 0, kKeyWipeRows),
    SWR_END,
};

}  // namespace

const CmdArg_t* swr_setup2_rows()
{
    return kSwitcherRows;
}

TreeArea gSwrSetup2Area("Engineering Setup@Switcher", kSwitcherRows);
