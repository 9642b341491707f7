// Bank-level switcher rows on the standard handlers: the wipe pages of every bank (pattern mix,
// edge/direction with the edge matte generator, main and sub modify), the pattern limit items
// that the FXU wipe page shares with the wipe, and the transition extras of the Misc pages.
//
// Item layout. Byte items sit where the switcher's value tables put them. The wipe's 16-bit knob
// values live in its analog block (cmd1 0x23, absolute mark in cmd1): the main pattern's below
// cmd2 128, the sub pattern's 128 further on, and the values only the main pattern has in the
// places without a sub twin. Transition knob values are in the transition analog block (0x27),
// the pattern limit values in 0x25, both with the mark in cmd1; the edge matte generator keeps
// its values in its own block with the mark in cmd2. Which value takes which free place of its
// block is this file's choice, one place per value. Rows of the pattern number, positions,
// directions, edges, multi and pairing pairs, transition types and rates have their own
// handlers and are not here (the main and sub pattern numbers aside); the nodes above them are, so the knob values below those paths
// find their place.
#include "menus/swr/rows_wipe.h"

#include "menus/swr/rows.h"

namespace {

// Below a switch whose H/V pair has its own handler (joined in by that handler's rows).
const CmdArg_t kOwnRowsBelow[] = {SWR_END};

// Scaling ids by the pages' knob ranges.
enum : int16_t {
    kScvLevel = 3,     // 0 to 100
    kScvPm100 = 18,    // -100 to 100
    kScvPm200 = 22,    // -200 to 200
    kScvMorph = 38,    // -50 to 150
    kScvHue = 45,      // 0 to 359.99
    kScvOneTo4 = 127,  // 1 to 4
    kScvMulti = 128,   // 1 to 63
    kScvWidth = 129,   // 1 to 128
};

// Command blocks of a bank.
enum : uint16_t {
    kClipTrans = 0x1A,  // clip transition
    kWipe = 0x1B,       // background wipe: main pattern below cmd2 128, sub pattern from 128
    kTransMisc = 0x1E,  // transition extras: pattern limit release, preset colour mix fill
    kWipeAn = 0x23,     // the wipe's 16-bit values
    kLimitAn = 0x25,    // pattern limit values
    kTransAn = 0x27,    // transition 16-bit values
    kEdgeMatte = 0x37,  // the wipe edge matte's pattern generator
};

// 16-bit rows of the analog blocks (absolute mark in cmd1).
#define SWR_AN(name, cmd1, cmd2, scv) SWR_SHORT_ABS1(name, 0, cmd1, cmd2, scv)

// ---- Main Modify (O = 0) and Sub Modify (O = 0x80): the same items, the sub pattern's 128 on.
// Knob values at 0x00-0x04, 0x09-0x10, 0x12-0x14, 0x16-0x18, 0x29-0x2B of the analog block.
template <uint16_t O>
struct Modify {
    static const CmdArg_t position[], rotAngle[], rotSpeed[], rotMagnitude[], rotation[],
        aspect[], multi[], pairAxis[], pairing[], modH[], modV[], modFringe[], modulation[],
        spring[], spiral[], multiAdjust[], rows[];
};

// H/V Position and Center have their own handlers.
template <uint16_t O>
const CmdArg_t Modify<O>::position[] = {
    SWR_BYTE("Position", 0, kWipe, 16 + O),
    SWR_BYTE("Auto Center", 0, kWipe, 17 + O),
    SWR_END,
};
// One angle item serves the Angle and the Magnitude modes.
template <uint16_t O>
const CmdArg_t Modify<O>::rotAngle[] = {
    SWR_AN("Angle", kWipeAn, 0x00 + O, kScvPm100),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::rotSpeed[] = {
    SWR_AN("Speed", kWipeAn, 0x01 + O, kScvPm100),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::rotMagnitude[] = {
    SWR_AN("Angle", kWipeAn, 0x00 + O, kScvPm100),
    SWR_AN("Magnitude", kWipeAn, 0x02 + O, kScvPm200),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::rotation[] = {
    SWR_NODE("Angle", 0, rotAngle),
    SWR_NODE("Speed", 0, rotSpeed),
    SWR_NODE("Magnitude", 0, rotMagnitude),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::aspect[] = {
    SWR_AN("Aspect", kWipeAn, 0x03 + O, kScvPm100),
    SWR_END,
};
// The Multi switch itself writes two items (own handler). Invert Type: cmd2 6 main (table of the
// multi program 2 form, which the SUB banks show on their main page), 134 sub.
template <uint16_t O>
const CmdArg_t Modify<O>::multi[] = {
    SWR_AN("H Multi", kWipeAn, 0x09 + O, kScvMulti),
    SWR_AN("V Multi", kWipeAn, 0x0A + O, kScvMulti),
    SWR_AN("Shift", kWipeAn, 0x0B + O, kScvPm100),
    SWR_BYTE("Invert Type", 0, kWipe, 6 + O),
    SWR_END,
};
// H and V pairing share their width and offsets.
template <uint16_t O>
const CmdArg_t Modify<O>::pairAxis[] = {
    SWR_AN("Width", kWipeAn, 0x0C + O, kScvWidth),
    SWR_AN("H Offset", kWipeAn, 0x0D + O, kScvPm100),
    SWR_AN("V Offset", kWipeAn, 0x0E + O, kScvPm100),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::pairing[] = {
    SWR_NODE("H", 0, pairAxis),
    SWR_NODE("V", 0, pairAxis),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::modH[] = {
    SWR_AN("Amplitude", kWipeAn, 0x12 + O, kScvLevel),
    SWR_AN("Frequency", kWipeAn, 0x13 + O, kScvLevel),
    SWR_AN("Speed", kWipeAn, 0x14 + O, kScvPm100),
    SWR_BYTE("Shape", 0, kWipe, 40 + O),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::modV[] = {
    SWR_AN("Amplitude", kWipeAn, 0x16 + O, kScvLevel),
    SWR_AN("Frequency", kWipeAn, 0x17 + O, kScvLevel),
    SWR_AN("Speed", kWipeAn, 0x18 + O, kScvPm100),
    SWR_BYTE("Shape", 0, kWipe, 41 + O),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::modFringe[] = {
    SWR_AN("Amplitude", kWipeAn, 0x29 + O, kScvLevel),
    SWR_AN("Frequency", kWipeAn, 0x2A + O, kScvLevel),
    SWR_AN("Speed", kWipeAn, 0x2B + O, kScvPm100),
    SWR_BYTE("Shape", 0, kWipe, 42 + O),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::modulation[] = {
    SWR_BYTE_SUB("H", kWipe, 21 + O, modH),
    SWR_BYTE_SUB("V", kWipe, 22 + O, modV),
    SWR_BYTE_SUB("Fringe", kWipe, 23 + O, modFringe),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::spring[] = {
    SWR_AN("Gain", kWipeAn, 0x04 + O, kScvPm100),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::spiral[] = {
    SWR_AN("Magnitude", kWipeAn, 0x0F + O, kScvPm100),
    SWR_AN("Wave Speed", kWipeAn, 0x10 + O, kScvPm100),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::multiAdjust[] = {
    SWR_BYTE("H Invert", 0, kWipe, 49 + O),
    SWR_BYTE("V Invert", 0, kWipe, 50 + O),
    SWR_BYTE("Non-Mask", 0, kWipe, 51 + O),
    SWR_BYTE_SUB("Position", kWipe, 52 + O, kOwnRowsBelow),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::rows[] = {
    SWR_NODE("Position", 0, position),
    SWR_BYTE_SUB("Rotation", kWipe, 3 + O, rotation),
    SWR_BYTE_SUB("Aspect", kWipe, 28 + O, aspect),
    SWR_NODE("Multi", 0, multi),
    SWR_NODE("Pairing", 0, pairing),
    SWR_NODE("Modulation", 0, modulation),
    SWR_BYTE_SUB("Spring", kWipe, 31 + O, spring),
    SWR_BYTE_SUB("Spiral", kWipe, 32 + O, spiral),
    SWR_NODE("Multi Adjust", 0, multiAdjust),
    SWR_END,
};

// ---- Pattern Mix. One mix ratio serves Mix, + Nam and - Nam; the Dust Mix switch writes two
// items (own handler), its knob values are here.
const CmdArg_t kMixRatio[] = {
    SWR_AN("Mix Ratio", kWipeAn, 0x05, kScvLevel),
    SWR_END,
};
const CmdArg_t kMorphing[] = {
    SWR_AN("Start", kWipeAn, 0x06, kScvMorph),
    SWR_AN("End", kWipeAn, 0x07, kScvMorph),
    SWR_END,
};
const CmdArg_t kPatternMixModes[] = {
    SWR_NODE("Mix", 0, kMixRatio),
    SWR_NODE("+ Nam", 0, kMixRatio),
    SWR_NODE("- Nam", 0, kMixRatio),
    SWR_NODE("Morphing", 0, kMorphing),
    SWR_END,
};
const CmdArg_t kDustMix[] = {
    SWR_AN("Mix Ratio", kWipeAn, 0x24, kScvLevel),
    SWR_AN("H Size", kWipeAn, 0x25, kScvLevel),
    SWR_AN("V Size", kWipeAn, 0x26, kScvLevel),
    SWR_AN("Flash Rate", kWipeAn, 0x27, kScvLevel),
    SWR_END,
};
const CmdArg_t kPatternMix[] = {
    SWR_BYTE_SUB("Pattern Mix", kWipe, 5, kPatternMixModes),
    SWR_NODE("Dust Mix", 0, kDustMix),
    SWR_BYTE("Main/Sub Link", 0, kWipe, 69),
    SWR_END,
};

// ---- Edge matte generator (mark in cmd2): flat colour 0x80-0x82, mix colour size and soft
// 0x84, 0x85, multi 0x90, 0x91, aspect 0x92, colours 1 and 2 at 0xA0 and 0xA4, rotation 0xB0,
// 0xB1, the Edge Fill matte at 0xC0.
const CmdArg_t kMatteMixColor[] = {
    SWR_SHORT("Size", 0, kEdgeMatte, 0x84, kScvLevel),
    SWR_SHORT("Soft", 0, kEdgeMatte, 0x85, kScvLevel),
    SWR_BYTE("Pattern", 0, kEdgeMatte, 9),
    SWR_END,
};
const CmdArg_t kEdgeMatteModes[] = {
    SWR_NODE("Flat Color", 0, (SwrColor<kEdgeMatte, 0x80>::rows)),
    SWR_NODE("Mix Color", 0, kMatteMixColor),
    SWR_END,
};
// The Multi switch writes two items (own handler).
const CmdArg_t kMatteMulti[] = {
    SWR_SHORT("H Multi", 0, kEdgeMatte, 0x90, kScvMulti),
    SWR_SHORT("V Multi", 0, kEdgeMatte, 0x91, kScvMulti),
    SWR_BYTE("Invert Type", 0, kEdgeMatte, 6),
    SWR_END,
};
const CmdArg_t kMatteAspect[] = {
    SWR_SHORT("Aspect", 0, kEdgeMatte, 0x92, kScvPm100),
    SWR_END,
};
const CmdArg_t kMatteRotAngle[] = {
    SWR_SHORT("Angle", 0, kEdgeMatte, 0xB0, kScvPm100),
    SWR_END,
};
const CmdArg_t kMatteRotSpeed[] = {
    SWR_SHORT("Speed", 0, kEdgeMatte, 0xB1, kScvPm100),
    SWR_END,
};
const CmdArg_t kMatteRotation[] = {
    SWR_NODE("Angle", 0, kMatteRotAngle),
    SWR_NODE("Speed", 0, kMatteRotSpeed),
    SWR_END,
};
// Mix Ptn Select's pattern number has its own handler. Fill Source is the generator's own
// fill choice, which no page button sends; it is here so the item can be read and set.
const CmdArg_t kMatteAdjust[] = {
    SWR_BYTE_SUB("Edge Matte", kEdgeMatte, 8, kEdgeMatteModes),
    SWR_BYTE("Color Invert", 0, kEdgeMatte, 4),
    SWR_NODE("Color 1", 0, (SwrColor<kEdgeMatte, 0xA0>::rows)),
    SWR_NODE("Color 2", 0, (SwrColor<kEdgeMatte, 0xA4>::rows)),
    SWR_BYTE_SUB("Position", kEdgeMatte, 16, kOwnRowsBelow),
    SWR_NODE("Multi", 0, kMatteMulti),
    // The Mix Color knobs name the pattern's size and soft below the page's own path.
    SWR_NODE("Mix Color", 0, kMatteMixColor),
    SWR_BYTE_SUB("Aspect", kEdgeMatte, 26, kMatteAspect),
    SWR_BYTE_SUB("Rotation", kEdgeMatte, 3, kMatteRotation),
    SWR_BYTE("Mix Pattern", 0, kEdgeMatte, 12),
    SWR_BYTE("Fill Source", 0, kEdgeMatte, 13),
    SWR_END,
};

// ---- Edge/Direction. Direction, Pattern Limit and Edge switches have their own handlers.
// The wipe and the FXU wipe have a pattern limit value each, the sub-command being the
// transition's type code (4 Wipe, 0x20 FXU Wipe); the release choice is the bank transition's
// one item, reached from both pages.
// The release's rate has its own handler.
const CmdArg_t kReleaseRate[] = {SWR_END};
const CmdArg_t kPatternLimit[] = {
    SWR_AN("Pattern Limit", kLimitAn, 4, kScvLevel),
    SWR_END,
};
const CmdArg_t kFxuPatternLimit[] = {
    SWR_AN("Pattern Limit", kLimitAn, 0x20, kScvLevel),
    SWR_END,
};
// Border and Soft Border share the width item.
const CmdArg_t kEdgeWidth[] = {
    SWR_AN("Width", kWipeAn, 0x19, kScvLevel),
    SWR_END,
};
const CmdArg_t kEdgeSoft[] = {
    SWR_AN("Soft", kWipeAn, 0x1A, kScvLevel),
    SWR_END,
};
const CmdArg_t kEdgeSoftBorder[] = {
    SWR_AN("Width", kWipeAn, 0x19, kScvLevel),
    SWR_AN("Inner Soft", kWipeAn, 0x1B, kScvLevel),
    SWR_AN("Outer Soft", kWipeAn, 0x1C, kScvLevel),
    SWR_END,
};
const CmdArg_t kEdge[] = {
    SWR_NODE("Border", 0, kEdgeWidth),
    SWR_NODE("Soft", 0, kEdgeSoft),
    SWR_NODE("Soft Border", 0, kEdgeSoftBorder),
    SWR_END,
};
const CmdArg_t kSplit[] = {
    SWR_AN("Split No.", kWipeAn, 0x40, kScvOneTo4),
    SWR_AN("Spacing", kWipeAn, 0x41, kScvLevel),
    SWR_END,
};
const CmdArg_t kEdgeFillModes[] = {
    SWR_NODE("Matte", 0, (SwrColor<kEdgeMatte, 0xC0>::rows)),
    SWR_END,
};
const CmdArg_t kEdgeDirection[] = {
    SWR_NODE("Pattern Limit", 0, kPatternLimit),
    SWR_BYTE_SUB("Pattern Limit Release", kTransMisc, 2, kReleaseRate),
    SWR_NODE("Edge", 0, kEdge),
    SWR_BYTE_SUB("Split", kWipe, 27, kSplit),
    SWR_BYTE_SUB("Edge Fill", kWipe, 73, kEdgeFillModes),
    SWR_NODE("Matte Adjust", 0, kMatteAdjust),
    SWR_END,
};

const CmdArg_t kWipeRows[] = {
    SWR_NODE("Pattern Mix", 0, kPatternMix),
    SWR_NODE("Edge/Direction", 0, kEdgeDirection),
    SWR_NODE("Main Modify", 0, Modify<0>::rows),
    SWR_NODE("Sub Modify", 0, Modify<0x80>::rows),
    SWR_END,
};

const CmdArg_t kFxuEdgeDirection[] = {
    SWR_NODE("Pattern Limit", 0, kFxuPatternLimit),
    SWR_BYTE_SUB("Pattern Limit Release", kTransMisc, 2, kReleaseRate),
    SWR_END,
};
const CmdArg_t kFxuWipeRows[] = {
    SWR_NODE("Edge/Direction", 0, kFxuEdgeDirection),
    SWR_END,
};

// ---- Misc / Transition. The type switches, rates and Next Transition have their own
// handlers; the Super Mix gains and the preset colour mix colour are knob values below them.
const CmdArg_t kSuperMix[] = {
    SWR_AN("A Gain", kTransAn, 0, kScvLevel),
    SWR_AN("B Gain", kTransAn, 1, kScvLevel),
    SWR_END,
};
const CmdArg_t kPresetColorMix[] = {
    SWR_AN("Luminance", kTransAn, 2, kScvLevel),
    SWR_AN("Saturation", kTransAn, 3, kScvLevel),
    SWR_AN("Hue", kTransAn, 4, kScvHue),
    SWR_END,
};
const CmdArg_t kTransitionTypes[] = {
    SWR_NODE("Super Mix", 0, kSuperMix),
    SWR_NODE("Preset Color Mix", 0, kPresetColorMix),
    SWR_END,
};
const CmdArg_t kTransition[] = {
    SWR_NODE("Transition Type", 0, kTransitionTypes),
    SWR_BYTE("Clip Transition Type", 0, kClipTrans, 0),
    SWR_BYTE("Preset Color Mix Fill", 0, kTransMisc, 11),
    SWR_END,
};
const CmdArg_t kMiscRows[] = {
    SWR_NODE("Transition", 0, kTransition),
    SWR_END,
};

const CmdArg_t kBankWipeRows[] = {
    SWR_NODE("Wipe", 0, kWipeRows),
    // Key id 4 names the bank's own FXU wipe (0 to 3 are the keys' FXU wipes of their
    // transitions); the FXU wipe handlers choose their items by it, these rows do not use it.
    SWR_NODE("FXU Wipe", CW(CW_KEYID, 4), kFxuWipeRows),
    SWR_NODE("Misc", 0, kMiscRows),
    SWR_END,
};

const CmdArg_t kBanks[] = {SWR_BANKS(kBankWipeRows, kBankWipeRows)};

}  // namespace

const CmdArg_t* swr_wipe_bank_rows()
{
    return kBankWipeRows;
}

TreeArea gSwrWipeArea("", kBanks);
