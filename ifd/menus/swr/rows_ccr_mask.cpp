// Colour-corrector mask rows of both correctors (they join the standard rows of rows_ccr.cpp):
// the box and pattern of masks 1 and 2 below "Primary Mask", the mask adjustments of the
// "Mask 1 Adjust" and "Mask 2 Adjust" pages, for the primary and the secondary correction, and
// the spot correction's automatic start. "Mask 1" and "Mask 2" set num_arg1 0 and 1; the mask
// handlers add it to the command (0x41/0x42 pattern generator, 0x51/0x52 its values, 0x53/0x54
// the box).
#include "menus/swr/hd_ccrmask.h"
#include "menus/swr/hd_wipe.h"
#include "menus/swr/rows.h"

namespace {

enum : uint16_t { kGen = 0x41, kGenValues = 0x51, kBox = 0x53 };
enum : int16_t { kScvLevel = 3, kScvPm100 = 18, kScvPm200 = 22, kScvMulti = 128 };

#define MS(name, cmd1, cmd2, scv) \
    SWR_ROW(name, 0, cmd1, cmd2, qlx_enc_ccr_mask_short, qlx_dec_short_std, scv)
#define MB(name, cmd2) SWR_ROW(name, 0, kGen, cmd2, qlx_enc_ccr_mask_byte, qlx_dec_byte_std, -1)
#define MB_SUB(name, cmd2, sub) \
    MENU_ROW(name, 0, kGen, cmd2, sub, qlx_enc_ccr_mask_byte, qlx_dec_byte_std, -1)

const CmdArg_t kBoxRows[] = {
    MS("Top", kBox, 0x00, kScvPm100),
    MS("Bottom", kBox, 0x01, kScvPm100),
    MS("Left", kBox, 0x02, kScvPm100),
    MS("Right", kBox, 0x03, kScvPm100),
    MS("Soft", kBox, 0x04, kScvLevel),
    SWR_END,
};
const CmdArg_t kPatternRows[] = {
    MS("Size", kGenValues, 0xA7, kScvLevel),
    MS("Soft", kGenValues, 0xF0, kScvLevel),
    SWR_ROW("Pattern", 0, kGen, 0x00, qlx_enc_ccr_pattern, qlx_dec_ccr_pattern, -1),
    SWR_END,
};
const CmdArg_t kMaskRows[] = {
    SWR_NODE("Box", 0, kBoxRows),
    SWR_NODE("Pattern", 0, kPatternRows),
    SWR_END,
};
const CmdArg_t kPrimaryMaskRows[] = {
    SWR_NODE("Mask 1", CW(CW_NUMARG1, 0), kMaskRows),
    SWR_NODE("Mask 2", CW(CW_NUMARG1, 1), kMaskRows),
    SWR_END,
};

const CmdArg_t kPositionRows[] = {
    SWR_ROW("Pos H", CW(CW_NUMARG2, 0), kGenValues, 0x86, qlx_enc_ccr_position_an,
            qlx_dec_position_an_h, kScvPm200),
    SWR_ROW("Pos V", CW(CW_NUMARG2, 1), kGenValues, 0x86, qlx_enc_ccr_position_an,
            qlx_dec_position_an_v, kScvPm200),
    SWR_END,
};
const CmdArg_t kMultiRows[] = {
    MB("Invert Type", 0x17),
    MS("H Multi", kGenValues, 0xB4, kScvMulti),
    MS("V Multi", kGenValues, 0xB5, kScvMulti),
    SWR_END,
};
const CmdArg_t kAspectRows[] = {MS("Aspect", kGenValues, 0xA0, kScvPm100), SWR_END};
const CmdArg_t kAngleRows[] = {MS("Angle", kGenValues, 0xB3, kScvPm100), SWR_END};
const CmdArg_t kSpeedRows[] = {MS("Speed", kGenValues, 0xB1, kScvPm100), SWR_END};
const CmdArg_t kRotationRows[] = {
    SWR_NODE("Angle", 0, kAngleRows),
    SWR_NODE("Speed", 0, kSpeedRows),
    SWR_END,
};
const CmdArg_t kAdjustRows[] = {
    MB("Mask Source", 0xFF),
    MB_SUB("Position", 0x15, kPositionRows),
    // Both of the pattern's multi switches (H and V) at once.
    MENU_ROW("Multi", 0, kGen, 0x22, kMultiRows, qlx_enc_ccr_multi, qlx_dec_byte_std, -1),
    MB_SUB("Aspect", 0x03, kAspectRows),
    MB_SUB("Rotation", 0x06, kRotationRows),
    // The mask pattern selector page below each adjust page: the mask's own pattern items.
    SWR_NODE("Mask Ptn Select", 0, kPatternRows),
    SWR_END,
};

const CmdArg_t kSectionRows[] = {
    SWR_NODE("Primary Mask", 0, kPrimaryMaskRows),
    SWR_NODE("Mask 1 Adjust", CW(CW_NUMARG1, 0), kAdjustRows),
    SWR_NODE("Mask 2 Adjust", CW(CW_NUMARG1, 1), kAdjustRows),
    SWR_END,
};
const CmdArg_t kSpotAutoRows[] = {
    SWR_ROW("Auto Start", 0, 0x16, 0x31, qlx_enc_ccr_autostart, qlx_dec_ccr_autostart, -1),
    SWR_END,
};
const CmdArg_t kSpotRows[] = {
    SWR_NODE("Auto", 0, kSpotAutoRows),
    SWR_END,
};
const CmdArg_t kCorrectorRows[] = {
    SWR_NODE("Primary CCR", 0, kSectionRows),
    SWR_NODE("Secondary CCR", 0, kSectionRows),
    SWR_NODE("Spot CCR/Output", 0, kSpotRows),
    SWR_END,
};
const CmdArg_t kUnitRows[] = {
    SWR_NODE("CCR1", CW(CW_EA, 0x16), kCorrectorRows),
    SWR_NODE("CCR2", CW(CW_EA, 0x17), kCorrectorRows),
    SWR_END,
};

}  // namespace

TreeArea gSwrCcrMaskArea("CCR", kUnitRows);
