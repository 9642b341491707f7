// Frame-memory rows served by the standard encoders and decoders: the status and pair items of
// the frame-memory model, the freeze V/K mode and mask link, the composite edit's key invert and
// pattern generator, the clip couple/separate/rename-sequence commands and the external disk's
// status items.
//
// Addressing. The branches give the effect address: "Status", "Recall Thumbnail", "Edit" and
// "Clip" the frame memory's first processor (0x14), "External HDD" the set-up address (0x20).
// None of these items names a processor: the second processor's address (0x15) is chosen only
// by the handlers of the PROC1/PROC2 and FM1..FM8 rows, which are not on the standard handlers.
//
// The processor and output rows and the pattern number are rows_fmem_out.cpp's; the pattern
// Multi switch (both multi items at once) and the pattern position knobs (H and V in one item)
// are here with handlers of their own.
#include "menus/swr/rows_fmem.h"

#include "menus/swr/hd_fmem.h"
#include "menus/swr/hd_wipe.h"
#include "menus/swr/rows.h"

namespace {

enum : uint16_t {
    kEaFmem = 0x14,
    kEaSetup = 0x20,
};

// Command blocks of the frame memory.
enum : uint16_t {
    kCtrl = 0x00,     // control: model status, pair mode
    kEdit = 0x02,     // freeze and composite edit switches
    kFile = 0x03,     // file and clip commands
    kCtrlMem = 0x04,  // memory control: output pair select
    kPtnGen = 0x10,   // the composite edit's pattern generator
    kHdd = 0x08,      // external disk block of the set-up address
};

// Scaling ids by the pages' knob ranges.
enum : int16_t {
    kScvLevel = 3,    // 0 to 100
    kScvPm100 = 18,   // -100 to 100
    kScvMulti = 128,  // 1 to 63
};

const CmdArg_t kStatusRows[] = {
    SWR_BYTE("ControlTable", 0, kCtrl, 0x00),
    SWR_BYTE("ControlTable2", 0, kCtrl, 0x12),
    SWR_BYTE("Extended Capacity", 0, kCtrl, 0xA0),  // shown as a number
    SWR_END,
};

const CmdArg_t kRecallThumbnailRows[] = {
    SWR_BYTE("Pair", 0, kCtrl, 0x14),
    SWR_BYTE("Select", 0, kCtrlMem, 0x02),  // "FM1&2" .. "FM7&8"
    SWR_END,
};

const CmdArg_t kRecallRows[] = {
    SWR_NODE("Recall Thumbnail", CW(CW_EA, kEaFmem), kRecallThumbnailRows),
    SWR_END,
};

const CmdArg_t kFreezeRows[] = {
    SWR_BYTE("V/K Mode", 0, kEdit, 0x23),
    SWR_BYTE("Mask Link", 0, kEdit, 0x60),
    SWR_END,
};

const CmdArg_t kPtrnKeyRows[] = {
    SWR_SHORT("Size", 0, kPtnGen, 0xA7, kScvLevel),
    SWR_SHORT("Softness", 0, kPtnGen, 0xF0, kScvLevel),
    SWR_END,
};

const CmdArg_t kTypeRows[] = {
    SWR_NODE("Ptrn Key", 0, kPtrnKeyRows),
    SWR_END,
};

const CmdArg_t kMultiRows[] = {
    SWR_SHORT("H Multi", 0, kPtnGen, 0xB4, kScvMulti),
    SWR_SHORT("V Multi", 0, kPtnGen, 0xB5, kScvMulti),
    SWR_BYTE("Invert Type", 0, kPtnGen, 0x06),  // "1" .. "4"
    SWR_END,
};

const CmdArg_t kAspectRows[] = {
    SWR_SHORT("Aspect", 0, kPtnGen, 0xA0, kScvPm100),
    SWR_END,
};

const CmdArg_t kRotationAngleRows[] = {
    SWR_SHORT("Angle", 0, kPtnGen, 0xB3, kScvPm100),
    SWR_END,
};

// The position knobs below "Position": H and V of the generator's one 32-bit position item.
const CmdArg_t kPositionRows[] = {
    SWR_ROW("Position H", CW(CW_NUMARG1, 0), kPtnGen, 0x86, qlx_enc_position_an,
            qlx_dec_position_an_h, kScvPm100),
    SWR_ROW("Position V", CW(CW_NUMARG1, 1), kPtnGen, 0x86, qlx_enc_position_an,
            qlx_dec_position_an_v, kScvPm100),
    SWR_END,
};

const CmdArg_t kPatternAdjustRows[] = {
    MENU_ROW("Multi", 0, kPtnGen, 0x22, kMultiRows, qlx_enc_fmem_multi, qlx_dec_byte_std, -1),
    SWR_BYTE_SUB("Position", kPtnGen, 0x15, kPositionRows),
    SWR_BYTE_SUB("Aspect", kPtnGen, 0x03, kAspectRows),
    SWR_BYTE_SUB("Rotation Angle", kPtnGen, 0x17, kRotationAngleRows),
    SWR_END,
};

const CmdArg_t kCompositeRows[] = {
    SWR_BYTE("Key Invert", 0, kEdit, 0x24),
    SWR_NODE("Type", 0, kTypeRows),
    SWR_NODE("Pattern Adjust", 0, kPatternAdjustRows),
    SWR_END,
};

const CmdArg_t kEditRows[] = {
    SWR_NODE("Freeze", 0, kFreezeRows),
    SWR_NODE("Composite", 0, kCompositeRows),
    SWR_END,
};

// Couple and Separate take the first output of the pair, counted from 0 ("0", "2", "4", "6").
const CmdArg_t kClipRows[] = {
    SWR_BYTE("Rename Sequence", 0, kFile, 0x08),
    SWR_BYTE("Couple", 0, kFile, 0x12),
    SWR_BYTE("Separate", 0, kFile, 0x13),
    SWR_END,
};

// Status and Partition Info are signed numbers (negative: an error code); Busy is on/off.
const CmdArg_t kHddRows[] = {
    SWR_BYTE("Status", 0, kHdd, 0x10),
    SWR_BYTE("Busy", 0, kHdd, 0x12),
    SWR_BYTE("Partition Info", 0, kHdd, 0x14),
    SWR_END,
};

const CmdArg_t kFmemRows[] = {
    SWR_NODE("Status", CW(CW_EA, kEaFmem), kStatusRows),
    SWR_NODE("Recall", 0, kRecallRows),
    SWR_NODE("Edit", CW(CW_EA, kEaFmem), kEditRows),
    SWR_NODE("Clip", CW(CW_EA, kEaFmem), kClipRows),
    SWR_NODE("External HDD", CW(CW_EA, kEaSetup), kHddRows),
    SWR_END,
};

const CmdArg_t kRootRows[] = {
    SWR_NODE("Frame Mem", 0, kFmemRows),
    SWR_END,
};

}  // namespace

const CmdArg_t* swr_fmem_rows()
{
    return kFmemRows;
}

TreeArea gSwrFmemArea("", kRootRows);
