// Switcher rows served by the standard encoders and decoders: the bank and key levels of the
// operation paths (the bank gives the effect address, the key its key id) and the set-up items
// of the switcher configuration page whose values are plain table words.
#include "menus/swr/rows.h"

namespace {

// Below "Type" of a key: items of the key's control block and of its chroma-key unit (key
// offset applied by the header packer).
const CmdArg_t kChromaAdjustRows[] = {
    SWR_BYTE("Mix Mode", 0, 0x50, 11),
    SWR_END,
};

const CmdArg_t kKeyTypeRows[] = {
    SWR_BYTE("Key Type", 0, 0x62, 5),
    SWR_BYTE("Key Source", 0, 0x62, 1),
    SWR_BYTE("Key Invert", 0, 0x62, 14),
    SWR_NODE("Chroma Adjust", 0, kChromaAdjustRows),
    SWR_END,
};

// Edge widths: the key's edge width item; the scaling follows the key type (see the 16-bit
// conversion), 0 to 16 for the plain key types.
const CmdArg_t kKeyEdgeBorderRows[] = {
    SWR_SHORT("Width", 0, 0x62, 0x92, 1),
    SWR_END,
};
const CmdArg_t kKeyEdgeEdgeRows[] = {
    SWR_NODE("Border", 0, kKeyEdgeBorderRows),
    SWR_END,
};
const CmdArg_t kKeyEdgeRows[] = {
    SWR_NODE("Edge", 0, kKeyEdgeEdgeRows),
    SWR_END,
};

const CmdArg_t kKeyRows[] = {
    SWR_NODE("Type", 0, kKeyTypeRows),
    SWR_NODE("Edge", 0, kKeyEdgeRows),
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

// The switcher configuration page: system set-up items (effect address 0x20).
const CmdArg_t kSwrConfigRows[] = {
    SWR_BYTE("Editor IF", CW(CW_EA, 0x20), 0x12, 27),
    SWR_BYTE("Logical M/E Assign", CW(CW_EA, 0x20), 0x11, 1),
    SWR_BYTE("Switching Timing", CW(CW_EA, 0x20), 0x11, 0),
    SWR_END,
};

}  // namespace

TreeArea gSwrBankArea("", kBankRows);
TreeArea gSwrConfigArea("Engineering Setup@Switcher@Config", kSwrConfigRows);
