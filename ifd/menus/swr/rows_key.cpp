// Key rows on the standard handlers: below "Key1" to "Key4" of every bank and "DSK1" to "DSK4"
// of program/preset. The path's key gives the key id; the header packer moves the key's blocks
// to that key (control block 0x62 + 4k, its wipe pattern 0x60 + 4k, its chroma unit 0x50 + k,
// its pattern generators 0x30 to 0x35 + 8k), so one set of tables serves all sixteen keys.
//
// Item layout. Byte items sit where the switcher's value tables put them. A 16-bit knob value
// with sub-command X (bit 3 clear) is read and written as X | 8, the absolute mark, and a relative
// step writes X, so every 16-bit value takes an X whose both forms are 16-bit items of the block
// in the switcher's address tree and meet no other item. The edge parameters are one set per
// key, shared by the edge types: the edge width item (0x92) is the one whose scaling follows the
// key type and the edge type; density, position and the separate edge widths sit beside it.
//
// Sub-commands of the 16-bit values, block by block:
//   key control block 0x62: 0x80-0x82 luminance and 0x84-0x86 linear clip, gain, density;
//     0xA0-0xA4 colour vector levels; 0xA5-0xA7 key wipe pattern size, soft, density;
//     edge density, position, width, top, left 0x90-0x94, right 0xB0, bottom 0xB7, soft edge
//     0x87; fine key top 0xC4, left, right, bottom 0xF0-0xF2; sub mask utility clip and gain
//     0xE0, 0xE1; blink duties 0xE4, 0xE5; the chroma key's foreground correction 0xE2, 0xE3,
//     0xE6, 0xE7 (its chroma unit has no room left). Kept free for the rows with own handlers:
//     key position edges 0xB1-0xB4, 0xF3, 0xF4 and fine key phases 0xC0-0xC3.
//   wipe pattern block 0x60: it holds three 16-bit values only, the wipe pattern type's size,
//     soft and density (0x80, 0x81, 0x87).
//   chroma unit 0x50: levels 0x81-0x84; key active 0x90-0x93; window 0x94, 0x95; Y balance
//     0xA0-0xA2; shadow 0xA3-0xA6; colour cancel: colour 0xB5-0xB7, cancel key 0x85, 0x86, key
//     position 0xB1, 0xB2, window 0x96, 0x97, Y balance 0xB3; plane 0xB4. Kept free: the chroma
//     key position edges 0xA7, 0xB0.
//   pattern generators 0x30-0x35: colours at 0x80, 0xA0, 0xA4, 0xC0, 0xC4, 0xD0; pattern size
//     and soft 0x84, 0x85; multi values and aspect 0x90-0x92; rotation angle, speed, magnitude
//     0xB0-0xB2; the main mask's box 0xA0-0xA4 (its own generator, beside the mask pattern);
//     the zabton's density 0xA0. Kept free: the pattern number (0x00) and the position (0x86,
//     a 32-bit item).
//
// Rows with their own handlers are not here (clean mode, key position, key fill, mask types,
// multi switches, pattern numbers, positions, directions, chroma auto start and sample cursor,
// transition types and rates, blink rates, video process, processed key); the nodes above them
// are, so the knob values below those paths find their place.
#include "menus/swr/rows_key.h"

#include "menus/swr/rows.h"

namespace {

// Scaling ids by the pages' knob ranges.
enum : int16_t {
    kScvWidth = 1,      // 0 to 16 (edge widths; the key type may choose another id)
    kScvLevel = 3,      // 0 to 100
    kScvPm2 = 13,       // -2 to 2
    kScvPm3 = 14,       // -3 to 3
    kScvPm100 = 18,     // -100 to 100
    kScvPm180 = 20,     // -180 to 180
    kScvPm200 = 22,     // -200 to 200
    kScvClip = 25,      // -7.31 to 109.59
    kScvAngle = 44,     // 0 to 180
    kScvHue = 45,       // 0 to 359.99
    kScvMulti = 128,    // 1 to 63
};

// A key's blocks (key 1; the header packer adds the key offset).
enum : uint16_t {
    kChroma = 0x50,     // chroma key unit
    kKeyWipe = 0x60,    // the key's wipe pattern (the wipe pattern key type)
    kKey = 0x62,        // key control block
    kMainMask = 0x30,   // pattern generators: main mask,
    kSubMask = 0x31,    // sub mask,
    kEdgeMatte = 0x32,  // edge matte,
    kTransWipe = 0x33,  // the key transition's wipe,
    kFillMatte = 0x34,  // fill matte,
    kZabton = 0x35,     // zabton
};

// Levels whose rows with own handlers come from rows_keyown.cpp and rows_wipeown.cpp.
const CmdArg_t kOwnRowsBelow[] = {SWR_END};

// ---- Shapes that several blocks share.

// Size and soft at C, C + 1.
template <uint16_t B, uint16_t C>
struct SizeSoft {
    static const CmdArg_t rows[];
};
template <uint16_t B, uint16_t C>
const CmdArg_t SizeSoft<B, C>::rows[] = {
    SWR_SHORT("Size", 0, B, C, kScvLevel),
    SWR_SHORT("Soft", 0, B, C + 1, kScvLevel),
    SWR_END,
};
// Size and soft at C, C + 1, density at D.
template <uint16_t B, uint16_t C, uint16_t D>
struct SizeSoftDensity {
    static const CmdArg_t rows[];
};
template <uint16_t B, uint16_t C, uint16_t D>
const CmdArg_t SizeSoftDensity<B, C, D>::rows[] = {
    SWR_SHORT("Size", 0, B, C, kScvLevel),
    SWR_SHORT("Soft", 0, B, C + 1, kScvLevel),
    SWR_SHORT("Density", 0, B, D, kScvLevel),
    SWR_END,
};

// Pattern modifiers of a pattern generator: position switch (its H and V positions have their
// own handler), multi values (the Multi switch writes two items, own handler), aspect and
// rotation. Knob values at 0x90 to 0x92 and 0xB0 to 0xB2. One angle item serves the Angle and
// Magnitude modes.
template <uint16_t B>
struct Modify {
    static const CmdArg_t multi[], aspect[], angle[], speed[], magnitude[], rotation[],
        rotationMag[];
};
template <uint16_t B>
const CmdArg_t Modify<B>::multi[] = {
    SWR_SHORT("H Multi", 0, B, 0x90, kScvMulti),
    SWR_SHORT("V Multi", 0, B, 0x91, kScvMulti),
    SWR_BYTE("Invert Type", 0, B, 6),
    SWR_END,
};
template <uint16_t B>
const CmdArg_t Modify<B>::aspect[] = {
    SWR_SHORT("Aspect", 0, B, 0x92, kScvPm100),
    SWR_END,
};
template <uint16_t B>
const CmdArg_t Modify<B>::angle[] = {
    SWR_SHORT("Angle", 0, B, 0xB0, kScvPm100),
    SWR_END,
};
template <uint16_t B>
const CmdArg_t Modify<B>::speed[] = {
    SWR_SHORT("Speed", 0, B, 0xB1, kScvPm100),
    SWR_END,
};
template <uint16_t B>
const CmdArg_t Modify<B>::magnitude[] = {
    SWR_SHORT("Angle", 0, B, 0xB0, kScvPm100),
    SWR_SHORT("Magnitude", 0, B, 0xB2, kScvPm200),
    SWR_END,
};
template <uint16_t B>
const CmdArg_t Modify<B>::rotation[] = {
    SWR_NODE("Angle", 0, angle),
    SWR_NODE("Speed", 0, speed),
    SWR_END,
};
template <uint16_t B>
const CmdArg_t Modify<B>::rotationMag[] = {
    SWR_NODE("Angle", 0, angle),
    SWR_NODE("Speed", 0, speed),
    SWR_NODE("Magnitude", 0, magnitude),
    SWR_END,
};
// The modifier rows of a mask or matte page.
#define KEY_MODIFY_ROWS(B, rot)                               \
    SWR_BYTE_SUB("Position", B, 16, kOwnRowsBelow), SWR_NODE("Multi", 0, Modify<B>::multi), \
        SWR_BYTE_SUB("Aspect", B, 26, Modify<B>::aspect),    \
        SWR_BYTE_SUB("Rotation", B, 3, Modify<B>::rot)

// A mix-colour matte (fill matte or edge matte): the flat colour, the mix colour's pattern size
// and soft (its pattern number has its own handler), colour invert and the two colours.
template <uint16_t B>
struct Matte {
    static const CmdArg_t modes[];
};
template <uint16_t B>
const CmdArg_t Matte<B>::modes[] = {
    SWR_NODE("Flat Color", 0, (SwrColor<B, 0x80>::rows)),
    SWR_NODE("Mix Color", 0, (SizeSoft<B, 0x84>::rows)),
    SWR_END,
};
#define KEY_MATTE_ROWS(B, word)                                                          \
    SWR_BYTE_SUB(word, B, 8, Matte<B>::modes), SWR_BYTE("Color Invert", 0, B, 4),          \
        SWR_NODE("Color 1", 0, (SwrColor<B, 0xA0>::rows)),                                  \
        SWR_NODE("Color 2", 0, (SwrColor<B, 0xA4>::rows))

// ---- Type page.

// Clip, gain and density of a luminance or linear key at C to C + 2, its filter byte F.
template <uint16_t C, uint16_t F>
struct KeyLevel {
    static const CmdArg_t rows[];
};
template <uint16_t C, uint16_t F>
const CmdArg_t KeyLevel<C, F>::rows[] = {
    SWR_SHORT("Clip", 0, kKey, C, kScvClip),
    SWR_SHORT("Gain", 0, kKey, C + 1, kScvPm100),
    SWR_SHORT("Density", 0, kKey, C + 2, kScvLevel),
    SWR_BYTE("Filter", 0, kKey, F),
    SWR_END,
};
const CmdArg_t kChromaLevel[] = {
    SWR_SHORT("Clip", 0, kChroma, 0x81, kScvLevel),
    SWR_SHORT("Gain", 0, kChroma, 0x82, kScvPm100),
    SWR_SHORT("Density", 0, kChroma, 0x83, kScvLevel),
    SWR_SHORT("Hue", 0, kChroma, 0x84, kScvHue),
    SWR_END,
};
const CmdArg_t kColorVectorLevel[] = {
    SWR_SHORT("Y Clip", 0, kKey, 0xA0, kScvClip),
    SWR_SHORT("Y Gain", 0, kKey, 0xA1, kScvPm100),
    SWR_SHORT("C Clip", 0, kKey, 0xA2, kScvLevel),
    SWR_SHORT("C Gain", 0, kKey, 0xA3, kScvPm100),
    SWR_SHORT("Density", 0, kKey, 0xA4, kScvLevel),
    SWR_BYTE("Y Filter", 0, kKey, 40),
    SWR_BYTE("C Filter", 0, kKey, 41),
    SWR_END,
};
// The values of each key type, below the type's name.
const CmdArg_t kKeyTypeLevels[] = {
    SWR_NODE("Luminance", 0, (KeyLevel<0x80, 10>::rows)),
    SWR_NODE("Linear", 0, (KeyLevel<0x84, 11>::rows)),
    SWR_NODE("Chroma", 0, kChromaLevel),
    SWR_NODE("Color Vector", 0, kColorVectorLevel),
    SWR_NODE("Wipe Pattern", 0, (SizeSoftDensity<kKeyWipe, 0x80, 0x87>::rows)),
    SWR_NODE("Key Wipe Pattern", 0, (SizeSoftDensity<kKey, 0xA5, 0xA7>::rows)),
    SWR_END,
};

// Chroma Adjust: the chroma unit's switches (cmd2 2 to 15) with their knob values.
const CmdArg_t kChromaAuto[] = {
    SWR_BYTE_SUB("Sample Mark", kChroma, 0, kOwnRowsBelow),
    SWR_END,
};
const CmdArg_t kChromaKeyActive[] = {
    SWR_SHORT("Clip", 0, kChroma, 0x90, kScvLevel),
    SWR_SHORT("Gain", 0, kChroma, 0x91, kScvPm100),
    SWR_SHORT("Hue", 0, kChroma, 0x92, kScvHue),
    SWR_SHORT("Density", 0, kChroma, 0x93, kScvLevel),
    SWR_BYTE("Filter", 0, kChroma, 12),
    SWR_END,
};
template <uint16_t C>
struct ChromaWindow {
    static const CmdArg_t rows[];
};
template <uint16_t C>
const CmdArg_t ChromaWindow<C>::rows[] = {
    SWR_SHORT("Crop", 0, kChroma, C, kScvLevel),
    SWR_SHORT("Angle", 0, kChroma, C + 1, kScvAngle),
    SWR_END,
};
const CmdArg_t kChromaYBalance[] = {
    SWR_SHORT("Clip", 0, kChroma, 0xA0, kScvLevel),
    SWR_SHORT("Gain", 0, kChroma, 0xA1, kScvPm100),
    SWR_SHORT("Luminance", 0, kChroma, 0xA2, kScvLevel),
    SWR_END,
};
const CmdArg_t kChromaShadow[] = {
    SWR_SHORT("Luminance", 0, kChroma, 0xA3, kScvLevel),
    SWR_SHORT("Gain", 0, kChroma, 0xA4, kScvPm100),
    SWR_SHORT("Density", 0, kChroma, 0xA5, kScvLevel),
    SWR_SHORT("Soft", 0, kChroma, 0xA6, kScvLevel),
    SWR_END,
};
const CmdArg_t kColorCancelColor[] = {
    SWR_SHORT("Luminance", 0, kChroma, 0xB5, kScvLevel),
    SWR_SHORT("Saturation", 0, kChroma, 0xB6, kScvLevel),
    SWR_SHORT("Hue", 0, kChroma, 0xB7, kScvHue),
    SWR_BYTE("Filter", 0, kChroma, 13),
    SWR_END,
};
const CmdArg_t kCancelKey[] = {
    SWR_SHORT("Clip", 0, kChroma, 0x85, kScvLevel),
    SWR_SHORT("Gain", 0, kChroma, 0x86, kScvPm100),
    SWR_END,
};
// The cancel key's position edges: the pair that the H Phase row (own handler) writes together.
const CmdArg_t kCancelKeyPosition[] = {
    SWR_SHORT("Left", 0, kChroma, 177, kScvPm3),
    SWR_SHORT("Right", 0, kChroma, 178, kScvPm3),
    SWR_END,
};
const CmdArg_t kCancelYBalance[] = {
    SWR_SHORT("Mixture", 0, kChroma, 0xB3, kScvLevel),
    SWR_END,
};
const CmdArg_t kColorCancel[] = {
    SWR_BYTE_SUB("Color Cancel", kChroma, 6, kColorCancelColor),
    SWR_BYTE_SUB("Cancel Key", kChroma, 7, kCancelKey),
    SWR_BYTE_SUB("Key Position", kChroma, 8, kCancelKeyPosition),
    SWR_BYTE_SUB("Window", kChroma, 9, ChromaWindow<0x96>::rows),
    SWR_BYTE_SUB("Y Balance", kChroma, 10, kCancelYBalance),
    SWR_END,
};
// The foreground correction's values live in the key control block: the chroma unit is full.
const CmdArg_t kFrgdCcr[] = {
    SWR_SHORT("Video Gain", 0, kKey, 0xE2, kScvPm100),
    SWR_SHORT("Y Gain", 0, kKey, 0xE3, kScvPm100),
    SWR_SHORT("C Gain", 0, kKey, 0xE6, kScvPm100),
    SWR_SHORT("Hue", 0, kKey, 0xE7, kScvPm180),
    SWR_END,
};
const CmdArg_t kPlane[] = {
    SWR_SHORT("Luminance", 0, kChroma, 0xB4, kScvLevel),
    SWR_END,
};
// Auto Start and the sample mark's cursor have their own handlers.
const CmdArg_t kChromaAdjustRows[] = {
    SWR_NODE("Auto", 0, kChromaAuto),
    SWR_BYTE_SUB("Key Active", kChroma, 2, kChromaKeyActive),
    SWR_BYTE_SUB("Window", kChroma, 3, ChromaWindow<0x94>::rows),
    SWR_BYTE_SUB("Y Balance", kChroma, 4, kChromaYBalance),
    SWR_BYTE_SUB("Shadow", kChroma, 5, kChromaShadow),
    SWR_NODE("Color Cancel", 0, kColorCancel),
    SWR_BYTE_SUB("FRGD CCR", kChroma, 14, kFrgdCcr),
    SWR_BYTE("Mix Mode", 0, kChroma, 11),
    SWR_BYTE_SUB("Plane", kChroma, 15, kPlane),
    SWR_END,
};

// Matte Adjust: the fill matte's generator; Key Fill's own switch has its own handler, its
// matte colour lives in the same generator.
const CmdArg_t kTypeMatteAdjust[] = {
    KEY_MATTE_ROWS(kFillMatte, "Fill Matte"),
    SWR_BYTE("Mix Pattern", 0, kFillMatte, 12),
    SWR_END,
};
const CmdArg_t kKeyFillMatte[] = {
    SWR_NODE("Matte", 0, (SwrColor<kFillMatte, 0xC0>::rows)),
    SWR_END,
};

const CmdArg_t kKeyTypeRows[] = {
    SWR_BYTE_SUB("Key Type", kKey, 5, kKeyTypeLevels),
    SWR_BYTE("Key Source", 0, kKey, 1),
    SWR_BYTE("Key Invert", 0, kKey, 14),
    SWR_NODE("Key Fill", 0, kKeyFillMatte),
    SWR_NODE("Chroma Adjust", 0, kChromaAdjustRows),
    SWR_NODE("Matte Adjust", 0, kTypeMatteAdjust),
    SWR_END,
};

// ---- Edge page.

// The values of one edge type (below "Edge@Edge@" and the type's name). Width is the key's
// edge width item for every type; its scaling follows the key type and the edge type.
// Border and Outline: one width, or separate widths per side with Separate Edge.
const CmdArg_t kEdgeSides[] = {
    SWR_SHORT("Width", 0, kKey, 0x92, kScvWidth),
    SWR_SHORT("Density", 0, kKey, 0x90, kScvLevel),
    SWR_SHORT("Top", 0, kKey, 0x93, kScvWidth),
    SWR_SHORT("Left", 0, kKey, 0x94, kScvWidth),
    SWR_SHORT("Right", 0, kKey, 0xB0, kScvWidth),
    SWR_SHORT("Bottom", 0, kKey, 0xB7, kScvWidth),
    SWR_END,
};
// Drop Border, Shadow and Emboss: width, light position and density.
const CmdArg_t kEdgePositioned[] = {
    SWR_SHORT("Width", 0, kKey, 0x92, kScvWidth),
    SWR_SHORT("Position", 0, kKey, 0x91, kScvHue),
    SWR_SHORT("Density", 0, kKey, 0x90, kScvLevel),
    SWR_END,
};
const CmdArg_t kEdgeTypes[] = {
    SWR_NODE("Border", 0, kEdgeSides),
    SWR_NODE("Drop Border", 0, kEdgePositioned),
    SWR_NODE("Shadow", 0, kEdgePositioned),
    SWR_NODE("Outline", 0, kEdgeSides),
    SWR_NODE("Emboss", 0, kEdgePositioned),
    SWR_END,
};
const CmdArg_t kSoftEdge[] = {
    SWR_SHORT("Soft", 0, kKey, 0x87, kScvLevel),
    SWR_END,
};
// Fine key sides; its H and V phases have their own handlers.
const CmdArg_t kFineKey[] = {
    SWR_SHORT("Top", 0, kKey, 0xC4, kScvPm2),
    SWR_SHORT("Left", 0, kKey, 0xF0, kScvPm2),
    SWR_SHORT("Right", 0, kKey, 0xF1, kScvPm2),
    SWR_SHORT("Bottom", 0, kKey, 0xF2, kScvPm2),
    SWR_END,
};
const CmdArg_t kEdgeFill[] = {
    SWR_NODE("Matte", 0, (SwrColor<kEdgeMatte, 0xC0>::rows)),
    SWR_END,
};
const CmdArg_t kEmbossFill[] = {
    SWR_NODE("Matte1", 0, (SwrColor<kEdgeMatte, 0xC4>::rows)),
    SWR_NODE("Matte2", 0, (SwrColor<kEdgeMatte, 0xD0>::rows)),
    SWR_END,
};
// Edge Matte Adjust: the edge matte's generator (the mix pattern's number has its own handler).
const CmdArg_t kEdgeMatteAdjust[] = {
    KEY_MATTE_ROWS(kEdgeMatte, "Edge Matte"),
    KEY_MODIFY_ROWS(kEdgeMatte, rotation),
    SWR_END,
};
const CmdArg_t kZabtonColor[] = {
    SWR_SHORT("Luminance", 0, kZabton, 0x80, kScvLevel),
    SWR_SHORT("Saturation", 0, kZabton, 0x81, kScvLevel),
    SWR_SHORT("Hue", 0, kZabton, 0x82, kScvHue),
    SWR_SHORT("Density", 0, kZabton, 0x83, kScvLevel),
    SWR_END,
};
const CmdArg_t kZabtonAdjust[] = {
    SWR_BYTE("Zabton Pattern", 0, kZabton, 12),
    SWR_NODE("Zabton Color", 0, kZabtonColor),
    SWR_END,
};

const CmdArg_t kKeyEdgeRows[] = {
    SWR_BYTE_SUB("Edge", kKey, 6, kEdgeTypes),
    SWR_BYTE_SUB("Soft Edge", kKey, 17, kSoftEdge),
    SWR_BYTE("Separate Edge", 0, kKey, 20),
    SWR_BYTE_SUB("Fine Key", kKey, 22, kFineKey),
    SWR_BYTE_SUB("Edge Fill", kKey, 62, kEdgeFill),
    SWR_NODE("Emboss", 0, kEmbossFill),
    SWR_BYTE_SUB("Zabton", kZabton, 10, (SizeSoftDensity<kZabton, 0x84, 0xA0>::rows)),
    SWR_BYTE("Key Drop", 0, kKey, 24),
    SWR_BYTE("8H Mode", 0, kKey, 48),
    SWR_BYTE("Frame Delay", 0, kKey, 54),
    SWR_NODE("Matte Adjust", 0, kEdgeMatteAdjust),
    SWR_NODE("Zabton Adjust", 0, kZabtonAdjust),
    SWR_END,
};

// ---- Mask pages. Mask types have their own handlers.
// The box's values sit in the main mask's generator with the rest of the page.
const CmdArg_t kMainMaskBox[] = {
    SWR_SHORT("Top", 0, kMainMask, 0xA0, kScvPm100),
    SWR_SHORT("Left", 0, kMainMask, 0xA1, kScvPm100),
    SWR_SHORT("Right", 0, kMainMask, 0xA2, kScvPm100),
    SWR_SHORT("Bottom", 0, kMainMask, 0xA3, kScvPm100),
    SWR_SHORT("Soft", 0, kMainMask, 0xA4, kScvLevel),
    SWR_END,
};
const CmdArg_t kMainMaskSources[] = {
    SWR_NODE("Box", 0, kMainMaskBox),
    SWR_NODE("Pattern", 0, (SizeSoft<kMainMask, 0x84>::rows)),
    SWR_END,
};
const CmdArg_t kMainMaskRows[] = {
    SWR_BYTE_SUB("Mask Source", kKey, 2, kMainMaskSources),
    SWR_BYTE("Mask Invert", 0, kMainMask, 10),
    KEY_MODIFY_ROWS(kMainMask, rotation),
    SWR_END,
};
const CmdArg_t kSubMaskUtility[] = {
    SWR_SHORT("Clip", 0, kKey, 0xE0, kScvClip),
    SWR_SHORT("Gain", 0, kKey, 0xE1, kScvPm100),
    SWR_END,
};
const CmdArg_t kSubMaskSources[] = {
    SWR_NODE("Wipe", 0, (SizeSoft<kSubMask, 0x84>::rows)),
    SWR_NODE("Utility1 Bus", 0, kSubMaskUtility),
    SWR_END,
};
const CmdArg_t kSubMaskRows[] = {
    SWR_BYTE_SUB("Mask Source", kKey, 3, kSubMaskSources),
    SWR_BYTE("Mask Invert", 0, kSubMask, 10),
    SWR_END,
};

// ---- Transition page: blink and the key transition's wipe. Transition types, rates, blink
// rates, the wipe's pattern, direction and positions and the FXU wipe have their own handlers.
const CmdArg_t kKeyBlinkDuty[] = {
    SWR_SHORT("Duty", 0, kKey, 0xE4, kScvLevel),
    SWR_END,
};
const CmdArg_t kEdgeBlinkDuty[] = {
    SWR_SHORT("Duty", 0, kKey, 0xE5, kScvLevel),
    SWR_END,
};
const CmdArg_t kBlinkModes[] = {
    SWR_NODE("Key Blink", 0, kKeyBlinkDuty),
    SWR_NODE("Edge Blink", 0, kEdgeBlinkDuty),
    SWR_END,
};
const CmdArg_t kTransWipeSoft[] = {
    SWR_SHORT("Soft", 0, kTransWipe, 0x80, kScvLevel),
    SWR_END,
};
const CmdArg_t kTransWipeAdjust[] = {
    SWR_BYTE_SUB("Soft", kTransWipe, 10, kTransWipeSoft),
    KEY_MODIFY_ROWS(kTransWipe, rotationMag),
    SWR_BYTE("Auto Center", 0, kTransWipe, 21),
    SWR_END,
};
const CmdArg_t kKeyTransitionRows[] = {
    SWR_BYTE_SUB("Blink", kKey, 59, kBlinkModes),
    SWR_NODE("Wipe Adjust", 0, kTransWipeAdjust),
    SWR_END,
};

const CmdArg_t kKeyRows[] = {
    SWR_NODE("Type", 0, kKeyTypeRows),
    SWR_NODE("Edge", 0, kKeyEdgeRows),
    SWR_NODE("Main Mask", 0, kMainMaskRows),
    SWR_NODE("Sub Mask", 0, kSubMaskRows),
    SWR_NODE("Transition", 0, kKeyTransitionRows),
    SWR_END,
};

const CmdArg_t kBankKeys[] = {
    SWR_KEYS(kKeyRows),
    SWR_END,
};

const CmdArg_t kPgmKeys[] = {
    SWR_DSKS(kKeyRows),
    SWR_KEYS(kKeyRows),
    SWR_END,
};

const CmdArg_t kBankRows[] = {SWR_BANKS(kPgmKeys, kBankKeys)};

}  // namespace

const CmdArg_t* swr_key_rows() { return kKeyRows; }

TreeArea gSwrKeyArea("", kBankRows);
