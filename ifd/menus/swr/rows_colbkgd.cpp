// Colour background rows on the standard handlers. Each colour background is the matte
// generator of a bank that no key and no wipe uses (command 0x3F): colour background 1 is that
// of program/preset (effect address 0), colour background 2 that of M/E-1 (1), which is also
// how the default recall names them.
//
// Generator layout (as the wipe's edge matte generator has it): byte switches in the low
// sub-commands, 16-bit values from 0x80 on with bit 3 left for the absolute mark: the flat
// colour 0x80 to 0x82, the mix colour's size and soft 0x84 and 0x85, multi 0x90 and 0x91,
// aspect 0x92, colours 1 and 2 at 0xA0 and 0xA4, rotation angle and speed 0xB0 and 0xB1.
//
// No handler is given for the colour backgrounds' mix pattern number, position pair and multi
// switch, which would write more than one item, and no page sends them, so they have no rows;
// the levels above them are here. The default recall of "Color Bkgd", "@Color Bkgd1" and
// "@Color Bkgd2" joins these rows from rows_defaults.cpp.
#include "menus/swr/rows_colbkgd.h"

#include "menus/swr/rows.h"

namespace {

const uint16_t kGen = 0x3F;  // the colour background's matte generator

// Scaling ids by the pages' knob ranges.
enum : int16_t {
    kScvLevel = 3,    // 0 to 100
    kScvPm100 = 18,   // -100 to 100
    kScvMulti = 128,  // 1 to 63
};

const CmdArg_t kMixColorRows[] = {
    SWR_SHORT("Size", 0, kGen, 0x84, kScvLevel),
    SWR_SHORT("Soft", 0, kGen, 0x85, kScvLevel),
    SWR_BYTE("Pattern", 0, kGen, 9),
    SWR_END,
};
// "Matte" chooses between the flat colour and the mix of colours 1 and 2.
const CmdArg_t kMatteRows[] = {
    SWR_NODE("Flat Color", 0, (SwrColor<kGen, 0x80>::rows)),
    SWR_NODE("Mix Color", 0, kMixColorRows),
    SWR_END,
};
const CmdArg_t kMultiRows[] = {
    SWR_SHORT("H Multi", 0, kGen, 0x90, kScvMulti),
    SWR_SHORT("V Multi", 0, kGen, 0x91, kScvMulti),
    SWR_BYTE("Invert Type", 0, kGen, 6),
    SWR_END,
};
const CmdArg_t kAspectRows[] = {
    SWR_SHORT("Aspect", 0, kGen, 0x92, kScvPm100),
    SWR_END,
};
// The rotation mode's level, then its knob ("Rotation@Angle@Angle").
const CmdArg_t kRotAngleRows[] = {
    SWR_SHORT("Angle", 0, kGen, 0xB0, kScvPm100),
    SWR_END,
};
const CmdArg_t kRotSpeedRows[] = {
    SWR_SHORT("Speed", 0, kGen, 0xB1, kScvPm100),
    SWR_END,
};
const CmdArg_t kRotationRows[] = {
    SWR_NODE("Angle", 0, kRotAngleRows),
    SWR_NODE("Speed", 0, kRotSpeedRows),
    SWR_END,
};

const CmdArg_t kBkgdRows[] = {
    SWR_BYTE_SUB("Matte", kGen, 8, kMatteRows),
    SWR_NODE("Color 1", 0, (SwrColor<kGen, 0xA0>::rows)),
    SWR_NODE("Color 2", 0, (SwrColor<kGen, 0xA4>::rows)),
    SWR_BYTE("Color Invert", 0, kGen, 4),
    SWR_BYTE("Position", 0, kGen, 16),
    SWR_NODE("Multi", 0, kMultiRows),
    SWR_BYTE_SUB("Aspect", kGen, 26, kAspectRows),
    SWR_BYTE_SUB("Rotation", kGen, 3, kRotationRows),
    SWR_END,
};

const CmdArg_t kColorBkgdRows[] = {
    SWR_NODE("Color Bkgd1", CW(CW_EA, 0), kBkgdRows),
    SWR_NODE("Color Bkgd2", CW(CW_EA, 1), kBkgdRows),
    SWR_END,
};

const CmdArg_t kRootRows[] = {
    SWR_NODE("Color Bkgd", 0, kColorBkgdRows),
    SWR_END,
};

}  // namespace

const CmdArg_t* swr_colbkgd_rows()
{
    return kColorBkgdRows;
}

TreeArea gSwrColBkgdArea("", kRootRows);
