// Switcher set-up rows on the standard handlers, below "Engineering Setup@Switcher": the
// configuration switches, the transition, key/wipe and operation set-up of every bank, the
// per-input and per-output settings, the 3D links and the effects-unit interface items. All
// items are set-up items of the switcher (effect address 0x20).
//
// Where an index picks the item, the item takes it as a third address byte (num_arg1 of an
// index level) or, for the key memory and crosspoint hold items, in the sub-command itself.
// The effect address comes from a level that only this file defines, so it holds whichever
// file registers the shared levels first.
//
// The messages go to the set-up target switcher(s). The rows with handlers of their own join
// the same levels from other files: M/E Config, M/E Output Assign, PGM and K-PVW Config and
// Side Flags Aspect and Width (swrfxu/swrconfig.cpp), the bus toggles, the show-key hold time
// and the link tables (swrfxu/swrlink.cpp), the input and output lists, the Default and Unity
// resets and the reference output phase (swrfxu/swrproc.cpp), the non-drop keys
// (rows_wipeown.cpp) and User1-8 Config (rows_userconfig.cpp).
#include "menus/swr/rows_setup.h"

#include "menus/swr/rows.h"

namespace {

// The set-up address; the messages go to the switcher(s) chosen as set-up target, and the
// tallies come from there.
const uint32_t kSetup = CW(CW_EA, 0x20) | SWR_TO_SETUPTARGET;

// Set-up commands.
enum : uint16_t {
    kTransSetup = 0x11,
    kOpeSetup = 0x12,
    kKeyMemory = 0x13,
    kWipeEdgeDefault = 0x24,
    kKeyHold = 0x38,
    kXptConfig = 0x3D,
    k3DConfig = 0x3F,
    kFxuType = 0x50,
    kFxuSdiAssign = 0x51,
    kFxuOverride = 0x52,
    kFxuChAssign = 0x53,
    kFxuAssignedKey = 0x54,
};

// Sub-commands of the transition set-up (0x11).
enum : uint16_t {
    kSwitchingTiming = 0x00,
    kLogicalMeAssign = 0x01,
    kInputPhase = 0x0A,
    kInputThrough = 0x0B,
    kGpiReEntry = 0x0C,
    kOutputThrough = 0x0D,
    kVBlankMask = 0x0E,
    kOutputCrop = 0x0F,
    // 16-bit items; the absolute mark (bit 3) makes them 0x89 to 0x8C.
    kWhiteClip = 0x81,
    kDarkClip = 0x82,
    kChromaClip = 0x83,
    kSystemPhase = 0x84,
};

// Sub-commands of the operation set-up (0x12).
enum : uint16_t {
    kFaderCurve = 0x00,
    kSplitFader = 0x02,
    kOneTimeEnable = 0x03,
    kKeyTransition = 0x04,
    kKeyPriority = 0x05,
    kStrokeMode = 0x06,
    kTransPreview = 0x08,
    kPtnLimitTrans = 0x09,
    kDskAutoDrop = 0x10,
    kFtb = 0x11,
    kShowKeyEnable = 0x13,
    kRecallMeConfig = 0x17,
    kVideoProcMemory = 0x18,
    kSideFlagsAuto = 0x19,
    kSideFlagsAutoCrop = 0x1A,
    kEditorIf = 0x1B,
};

// Scaling ids by the pages' knob ranges.
enum : int16_t {
    kScvWipeEdge = 17,    // -50 to 50
    kScvPhase = 16,       // -32 to 96
    kScvDarkClip = 28,    // -6.85 to 10
    kScvWhiteClip = 29,   // 90 to 109
    kScvChromaClip = 30,  // 90 to 113.17
};

// ---- banks

// One leaf per bank of the transition pages (the four banks and their multi program 2 sub
// banks), the bank code as num_arg1.
template <uint16_t C1, uint16_t C2>
struct Banks8 {
    static const CmdArg_t rows[];
};
template <uint16_t C1, uint16_t C2>
const CmdArg_t Banks8<C1, C2>::rows[] = {
    SWR_BYTE_N1("M/E-1", CW(CW_NUMARG1, 1), C1, C2),
    SWR_BYTE_N1("M/E-2", CW(CW_NUMARG1, 2), C1, C2),
    SWR_BYTE_N1("M/E-3", CW(CW_NUMARG1, 3), C1, C2),
    SWR_BYTE_N1("P/P", CW(CW_NUMARG1, 0), C1, C2),
    SWR_BYTE_N1("M/E-1 Sub", CW(CW_NUMARG1, 5), C1, C2),
    SWR_BYTE_N1("M/E-2 Sub", CW(CW_NUMARG1, 6), C1, C2),
    SWR_BYTE_N1("M/E-3 Sub", CW(CW_NUMARG1, 7), C1, C2),
    SWR_BYTE_N1("P/P Sub", CW(CW_NUMARG1, 4), C1, C2),
    SWR_END,
};

// One leaf per main bank, the bank code as num_arg1.
template <uint16_t C1, uint16_t C2>
struct Banks4 {
    static const CmdArg_t rows[];
};
template <uint16_t C1, uint16_t C2>
const CmdArg_t Banks4<C1, C2>::rows[] = {
    SWR_BYTE_N1("M/E-1", CW(CW_NUMARG1, 1), C1, C2),
    SWR_BYTE_N1("M/E-2", CW(CW_NUMARG1, 2), C1, C2),
    SWR_BYTE_N1("M/E-3", CW(CW_NUMARG1, 3), C1, C2),
    SWR_BYTE_N1("P/P", CW(CW_NUMARG1, 0), C1, C2),
    SWR_END,
};

// One leaf per main bank of an item that takes the bank code as its sub-command.
template <uint16_t C1>
struct BanksByCmd2 {
    static const CmdArg_t rows[];
};
template <uint16_t C1>
const CmdArg_t BanksByCmd2<C1>::rows[] = {
    SWR_BYTE("M/E-1", kSetup, C1, 1),
    SWR_BYTE("M/E-2", kSetup, C1, 2),
    SWR_BYTE("M/E-3", kSetup, C1, 3),
    SWR_BYTE("P/P", kSetup, C1, 0),
    SWR_END,
};

// ---- Config

// Effects-unit channels a bank may use: the item is addressed by the bank code (num_arg1) and
// the channel from 0 (num_arg2) right after the command.
#define SWR_FXU_CH(name, ch)                                                                \
    SWR_ROW(name, CW(CW_NUMARG2, ch), kFxuChAssign, 0, qlx_enc_byte_no_cmd2_with_numarg12, \
            qlx_dec_byte_std, -1)
const CmdArg_t kFxuChannelRows[] = {
    SWR_FXU_CH("1", 0),
    SWR_FXU_CH("2", 1),
    SWR_FXU_CH("3", 2),
    SWR_FXU_CH("4", 3),
    SWR_FXU_CH("5", 4),
    SWR_FXU_CH("6", 5),
    SWR_FXU_CH("7", 6),
    SWR_FXU_CH("8", 7),
    SWR_END,
};
const CmdArg_t kFxuConfigRows[] = {
    SWR_NODE("M/E-1", CW(CW_NUMARG1, 1), kFxuChannelRows),
    SWR_NODE("M/E-2", CW(CW_NUMARG1, 2), kFxuChannelRows),
    SWR_NODE("M/E-3", CW(CW_NUMARG1, 3), kFxuChannelRows),
    SWR_NODE("P/P", CW(CW_NUMARG1, 0), kFxuChannelRows),
    SWR_END,
};

// 3D links of input n (from 1), num_arg1 n - 1, and of the frame-memory outputs FM1 to FM4,
// each linked with the output four above it.
constexpr auto k3DInputLinkRows =
    swr_indexed<80>(kSwrNumberNames, 1, 1, SWR_BYTE_N1(nullptr, 0, k3DConfig, 1));
constexpr auto k3DInputExchangeRows =
    swr_indexed<80>(kSwrNumberNames, 1, 1, SWR_BYTE_N1(nullptr, 0, k3DConfig, 2));
constexpr auto k3DFmOutputRows =
    swr_indexed<4>(kSwrNumberNames, 1, 1, SWR_BYTE_N1(nullptr, 0, k3DConfig, 3));
const CmdArg_t k3DInputRows[] = {
    SWR_NODE("3D Input Link", kSetup, k3DInputLinkRows.data()),
    SWR_NODE("L/R Input Exchange", kSetup, k3DInputExchangeRows.data()),
    SWR_END,
};
const CmdArg_t k3DConfigRows[] = {
    SWR_NODE("Input Link", 0, k3DInputRows),
    SWR_NODE("FM Output Link", kSetup, k3DFmOutputRows.data()),
    SWR_END,
};

const CmdArg_t kSystemPhaseRows[] = {
    SWR_SHORT("Phase", kSetup, kTransSetup, kSystemPhase, kScvPhase),
    SWR_END,
};
// "Aspect" and "Width" have their own handlers.
const CmdArg_t kSideFlagsRows[] = {
    SWR_BYTE("Auto", kSetup, kOpeSetup, kSideFlagsAuto),
    SWR_BYTE("Auto Crop", kSetup, kOpeSetup, kSideFlagsAutoCrop),
    SWR_END,
};

const CmdArg_t kConfigRows[] = {
    SWR_BYTE("Editor IF", kSetup, kOpeSetup, kEditorIf),
    SWR_BYTE("Logical M/E Assign", kSetup, kTransSetup, kLogicalMeAssign),
    SWR_BYTE("Switching Timing", kSetup, kTransSetup, kSwitchingTiming),
    SWR_BYTE("Recall M/E Config", kSetup, kOpeSetup, kRecallMeConfig),
    SWR_BYTE("MP2 Re-Entry", kSetup, kXptConfig, 0),
    SWR_BYTE("FXU Wipe Sub Enable", kSetup, kFxuOverride, 0),
    SWR_NODE("System Phase", 0, kSystemPhaseRows),
    SWR_NODE("Side Flags", 0, kSideFlagsRows),
    SWR_NODE("FXU Config", kSetup, kFxuConfigRows),
    SWR_NODE("3D Config", 0, k3DConfigRows),
    SWR_END,
};

// ---- Input: phase and through mode of input n (from 1), num_arg1 n - 1.
const CmdArg_t kInputRows[] = {
    SWR_BYTE_N1("Input Phase Adjust", kSetup, kTransSetup, kInputPhase),
    SWR_BYTE_N1("Through Mode", kSetup, kTransSetup, kInputThrough),
    SWR_END,
};
constexpr auto kInputsRows =
    swr_indexed<80>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kInputRows));

// ---- Output: settings of output n (from 1), num_arg1 n - 1.
const CmdArg_t kVBlankRows[] = {
    SWR_BYTE_N1("V Blank Mask", kSetup, kTransSetup, kVBlankMask),
    SWR_BYTE_N1("Through Mode", kSetup, kTransSetup, kOutputThrough),
    SWR_END,
};
const CmdArg_t kVideoClipRows[] = {
    SWR_SHORT_N1("White Clip", kSetup, kTransSetup, kWhiteClip, kScvWhiteClip),
    SWR_SHORT_N1("Dark Clip", kSetup, kTransSetup, kDarkClip, kScvDarkClip),
    SWR_SHORT_N1("Chroma Clip", kSetup, kTransSetup, kChromaClip, kScvChromaClip),
    SWR_END,
};
const CmdArg_t kCropRows[] = {
    SWR_BYTE_N1("4:3 Crop", kSetup, kTransSetup, kOutputCrop),
    SWR_END,
};
constexpr auto kVBlankOutputs =
    swr_indexed<48>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kVBlankRows));
constexpr auto kVideoClipOutputs =
    swr_indexed<48>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kVideoClipRows));
constexpr auto kCropOutputs =
    swr_indexed<48>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kCropRows));
const CmdArg_t kOutputRows[] = {
    SWR_NODE("V Blank/Through", 0, kVBlankOutputs.data()),
    SWR_NODE("Video Clip", 0, kVideoClipOutputs.data()),
    SWR_NODE("4:3 Crop", 0, kCropOutputs.data()),
    SWR_END,
};

// ---- Transition
const CmdArg_t kFtbRows[] = {
    SWR_BYTE_N1("PGM1", CW(CW_NUMARG1, 0), kOpeSetup, kFtb),
    SWR_BYTE_N1("PGM2", CW(CW_NUMARG1, 1), kOpeSetup, kFtb),
    SWR_BYTE_N1("PGM3", CW(CW_NUMARG1, 2), kOpeSetup, kFtb),
    SWR_BYTE_N1("PGM4", CW(CW_NUMARG1, 3), kOpeSetup, kFtb),
    SWR_END,
};
// "Non Drop Key" has its own handler.
const CmdArg_t kPresetColorMixRows[] = {
    SWR_NODE("Stroke Mode", kSetup, (Banks8<kOpeSetup, kStrokeMode>::rows)),
    SWR_NODE("One Time Enable", kSetup, (Banks8<kOpeSetup, kOneTimeEnable>::rows)),
    SWR_END,
};
const CmdArg_t kTransitionCurveRows[] = {
    SWR_NODE("Fader Curve", kSetup, (Banks4<kOpeSetup, kFaderCurve>::rows)),
    SWR_END,
};
// "Bus Toggle" has its own handler.
const CmdArg_t kTransitionRows[] = {
    SWR_NODE("Transition Preview", kSetup, (Banks8<kOpeSetup, kTransPreview>::rows)),
    SWR_NODE("Key Transition", kSetup, (Banks8<kOpeSetup, kKeyTransition>::rows)),
    SWR_NODE("Split Fader", kSetup, (Banks8<kOpeSetup, kSplitFader>::rows)),
    SWR_NODE("FTB", kSetup, kFtbRows),
    SWR_NODE("Preset Color Mix", 0, kPresetColorMixRows),
    SWR_NODE("Transition Curve", 0, kTransitionCurveRows),
    SWR_END,
};

// ---- Key/Wipe. The show-key preview outputs take the bank codes, the edit preview 4.
const CmdArg_t kShowKeyEnableRows[] = {
    SWR_BYTE_N1("M/E1 PVW", CW(CW_NUMARG1, 1), kOpeSetup, kShowKeyEnable),
    SWR_BYTE_N1("M/E2 PVW", CW(CW_NUMARG1, 2), kOpeSetup, kShowKeyEnable),
    SWR_BYTE_N1("M/E3 PVW", CW(CW_NUMARG1, 3), kOpeSetup, kShowKeyEnable),
    SWR_BYTE_N1("P/P PVW", CW(CW_NUMARG1, 0), kOpeSetup, kShowKeyEnable),
    SWR_BYTE_N1("EDIT PVW", CW(CW_NUMARG1, 4), kOpeSetup, kShowKeyEnable),
    SWR_END,
};
// "Hold Time" has its own handler.
const CmdArg_t kShowKeyRows[] = {
    SWR_NODE("Show Key Enable", kSetup, kShowKeyEnableRows),
    SWR_END,
};
// Key auto drop of each key of the three M/E banks and of the downstream keys of P/P: the bank
// code (num_arg1) and the key from 0 (num_arg2) as address bytes, the layout of the switcher's
// auto drop table (banks of five key items).
#define SWR_AUTO_DROP(name, key) SWR_BYTE_N12(name, CW(CW_NUMARG2, key), kOpeSetup, kDskAutoDrop)
const CmdArg_t kAutoDropKeyRows[] = {
    SWR_AUTO_DROP("Key1", 0), SWR_AUTO_DROP("Key2", 1), SWR_AUTO_DROP("Key3", 2), SWR_AUTO_DROP("Key4", 3),
    SWR_END,
};
const CmdArg_t kAutoDropBankRows[] = {
    SWR_NODE("M/E-1", CW(CW_NUMARG1, 1), kAutoDropKeyRows),
    SWR_NODE("M/E-2", CW(CW_NUMARG1, 2), kAutoDropKeyRows),
    SWR_NODE("M/E-3", CW(CW_NUMARG1, 3), kAutoDropKeyRows),
    SWR_END,
};
const CmdArg_t kAutoDropDskRows[] = {
    SWR_AUTO_DROP("DSK1", 0), SWR_AUTO_DROP("DSK2", 1), SWR_AUTO_DROP("DSK3", 2), SWR_AUTO_DROP("DSK4", 3),
    SWR_END,
};
#undef SWR_AUTO_DROP
const CmdArg_t kDskAutoDropRows[] = {
    SWR_NODE("Key Auto Drop", kSetup, kAutoDropBankRows),
    SWR_NODE("DSK Auto Drop", kSetup, kAutoDropDskRows),  // P/P: bank code 0
    SWR_END,
};
// The default soft edge of each bank's wipe: the bank code right after the sub-command.
const CmdArg_t kWipeEdgeSoftRows[] = {
    SWR_SHORT_N1("M/E-1", CW(CW_NUMARG1, 1), kWipeEdgeDefault, 0, kScvWipeEdge),
    SWR_SHORT_N1("M/E-2", CW(CW_NUMARG1, 2), kWipeEdgeDefault, 0, kScvWipeEdge),
    SWR_SHORT_N1("M/E-3", CW(CW_NUMARG1, 3), kWipeEdgeDefault, 0, kScvWipeEdge),
    SWR_SHORT_N1("P/P", CW(CW_NUMARG1, 0), kWipeEdgeDefault, 0, kScvWipeEdge),
    SWR_END,
};
const CmdArg_t kWipeEdgeDefaultRows[] = {
    SWR_NODE("Soft", kSetup, kWipeEdgeSoftRows),
    SWR_END,
};
// One table for "Key/Wipe" and its longer names "Key/Wipe/FM" and "Key/Wipe/FM/CCR" (the
// pages use the first, the colour-corrector switch the last).
const CmdArg_t kKeyWipeRows[] = {
    SWR_NODE("Key Memory", 0, BanksByCmd2<kKeyMemory>::rows),
    SWR_NODE("Xpt Hold Mode", 0, BanksByCmd2<kKeyHold>::rows),
    SWR_NODE("Key Priority", kSetup, (Banks4<kOpeSetup, kKeyPriority>::rows)),
    SWR_NODE("Pattern Limit Transition", kSetup, (Banks4<kOpeSetup, kPtnLimitTrans>::rows)),
    SWR_BYTE("Video Proc Memory", kSetup, kOpeSetup, kVideoProcMemory),
    SWR_NODE("Show Key", 0, kShowKeyRows),
    SWR_NODE("DSK Auto Drop", 0, kDskAutoDropRows),
    SWR_NODE("Wipe Edge Default", 0, kWipeEdgeDefaultRows),
    SWR_BYTE("CCR Intrnl Signl Enbl", kSetup, kXptConfig, 1),
    SWR_END,
};

// ---- Link
const CmdArg_t kGpiLinkRows[] = {
    SWR_BYTE("Re-Entry Enable", kSetup, kTransSetup, kGpiReEntry),
    SWR_END,
};
const CmdArg_t kLinkRows[] = {
    SWR_NODE("GPI Link", 0, kGpiLinkRows),
    SWR_END,
};

// ---- Device Interface: effects-unit interface type, keys per M/E, and the SDI feed of the
// 24 effects-unit input channels (sub-command the channel, num_arg1 0 aux bus, 1 re-entry).
constexpr std::array<CmdArg_t, 25> sdi_channels()
{
    auto rows = swr_indexed<24>(kSwrNumberNames, 0, 0, SWR_BYTE_N1(nullptr, 0, kFxuSdiAssign, 0));
    for (int i = 0; i < 24; ++i) {
        rows[i].cmd2 = (uint16_t)i;
        rows[i].common = 0;  // num_arg1 is the mode's
    }
    return rows;
}
constexpr auto kSdiChannelRows = sdi_channels();
const CmdArg_t kSdiSetRows[] = {
    SWR_NODE("0", CW(CW_NUMARG1, 0), kSdiChannelRows.data()),
    SWR_NODE("1", CW(CW_NUMARG1, 1), kSdiChannelRows.data()),
    SWR_END,
};
const CmdArg_t kSdiInterfaceRows[] = {
    SWR_NODE("Set", kSetup, kSdiSetRows),
    SWR_END,
};
// The assigned-key item carries its value right after the command.
const CmdArg_t kFxuTypeSettingRows[] = {
    SWR_BYTE("FXU1 Type", kSetup, kFxuType, 0),
    SWR_BYTE("FXU2 Type", kSetup, kFxuType, 1),
    SWR_ROW("FXU Assigned Key", kSetup, kFxuAssignedKey, 0, qlx_enc_byte_std_nocmd2,
            qlx_dec_byte_std, -1),
    SWR_NODE("FXU SDI Interface", 0, kSdiInterfaceRows),
    SWR_END,
};
const CmdArg_t kDeviceInterfaceRows[] = {
    SWR_NODE("FXU Type Setting", 0, kFxuTypeSettingRows),
    SWR_END,
};
// The interface types as the menu program's start-up reads them. With dual processors the
// effects units 3 and 4 hang on the second switcher: the same items, sent to that switcher.
const CmdArg_t kSdiIfRows[] = {
    SWR_BYTE("FXU1", 0, kFxuType, 0),
    SWR_BYTE("FXU2", 0, kFxuType, 1),
    SWR_BYTE("FXU3", CW(CW_HOSTINFO, 0x20), kFxuType, 0),
    SWR_BYTE("FXU4", CW(CW_HOSTINFO, 0x20), kFxuType, 1),
    SWR_END,
};

const CmdArg_t kSwitcherRows[] = {
    SWR_NODE("Config", 0, kConfigRows),
    SWR_NODE("Input", 0, kInputsRows.data()),
    SWR_NODE("Output", 0, kOutputRows),
    SWR_NODE("Transition", 0, kTransitionRows),
    SWR_NODE("Key/Wipe", 0, kKeyWipeRows),
    SWR_NODE("Key/Wipe/FM", 0, kKeyWipeRows),
    SWR_NODE("Key/Wipe/FM/CCR", 0, kKeyWipeRows),
    SWR_NODE("Link", 0, kLinkRows),
    SWR_NODE("Device Interface", 0, kDeviceInterfaceRows),
    SWR_NODE("SDI I/F", kSetup, kSdiIfRows),
    SWR_END,
};

}  // namespace

const CmdArg_t* swr_setup_rows()
{
    return kSwitcherRows;
}

TreeArea gSwrSetupArea("Engineering Setup@Switcher", kSwitcherRows);
