// Switcher rows served by the standard encoders and decoders: the bank and key levels of the
// operation paths (the bank gives the effect address, the key its key id) and the set-up items
// of the switcher configuration page whose values are plain table words.
#include "core/tree.h"
#include "menus/swr/std.h"

namespace {

#define BYTEROW(name, common, cmd1, cmd2) \
    {name, common, cmd1, cmd2, nullptr, qlx_enc_byte_std, qlx_dec_byte_std, -1, 0, 0, 0}
#define SHORTROW(name, common, cmd1, cmd2, scv) \
    {name, common, cmd1, cmd2, nullptr, qlx_enc_short_std, qlx_dec_short_std, scv, 0, 0, 0}
#define NODE(name, common, sub) {name, common, 0, 0, sub, nullptr, nullptr, -1, 0, 0, 0}
#define END {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0}

// Below "Type" of a key: items of the key's control block and of its chroma-key unit (key
// offset applied by the header packer).
const CmdArg_t kChromaAdjustRows[] = {
    BYTEROW("Mix Mode", 0, 0x50, 11),
    END,
};

const CmdArg_t kKeyTypeRows[] = {
    BYTEROW("Key Type", 0, 0x62, 5),
    BYTEROW("Key Source", 0, 0x62, 1),
    BYTEROW("Key Invert", 0, 0x62, 14),
    NODE("Chroma Adjust", 0, kChromaAdjustRows),
    END,
};

// Edge widths: the key's edge width item; the scaling follows the key type (see the 16-bit
// conversion), 0 to 16 for the plain key types.
const CmdArg_t kKeyEdgeBorderRows[] = {
    SHORTROW("Width", 0, 0x62, 0x92, 1),
    END,
};
const CmdArg_t kKeyEdgeEdgeRows[] = {
    NODE("Border", 0, kKeyEdgeBorderRows),
    END,
};
const CmdArg_t kKeyEdgeRows[] = {
    NODE("Edge", 0, kKeyEdgeEdgeRows),
    END,
};

const CmdArg_t kKeyRows[] = {
    NODE("Type", 0, kKeyTypeRows),
    NODE("Edge", 0, kKeyEdgeRows),
    END,
};

const CmdArg_t kBankKeys[] = {
    NODE("Key1", CW(CW_KEYID, 0), kKeyRows),
    NODE("Key2", CW(CW_KEYID, 1), kKeyRows),
    NODE("Key3", CW(CW_KEYID, 2), kKeyRows),
    NODE("Key4", CW(CW_KEYID, 3), kKeyRows),
    END,
};

// Program/preset names its keys as downstream keys; the same control blocks.
const CmdArg_t kPgmKeys[] = {
    NODE("DSK1", CW(CW_KEYID, 0), kKeyRows),
    NODE("DSK2", CW(CW_KEYID, 1), kKeyRows),
    NODE("DSK3", CW(CW_KEYID, 2), kKeyRows),
    NODE("DSK4", CW(CW_KEYID, 3), kKeyRows),
    NODE("Key1", CW(CW_KEYID, 0), kKeyRows),
    NODE("Key2", CW(CW_KEYID, 1), kKeyRows),
    NODE("Key3", CW(CW_KEYID, 2), kKeyRows),
    NODE("Key4", CW(CW_KEYID, 3), kKeyRows),
    END,
};

const CmdArg_t kBankRows[] = {
    NODE("PGM/PST", CW(CW_EA, 0), kPgmKeys),
    NODE("P/P", CW(CW_EA, 0), kPgmKeys),
    NODE("M/E-1", CW(CW_EA, 1), kBankKeys),
    NODE("M/E-2", CW(CW_EA, 2), kBankKeys),
    NODE("M/E-3", CW(CW_EA, 3), kBankKeys),
    NODE("PGM/PST SUB", CW(CW_EA, 4), kPgmKeys),
    NODE("M/E-1 SUB", CW(CW_EA, 5), kBankKeys),
    NODE("M/E-2 SUB", CW(CW_EA, 6), kBankKeys),
    NODE("M/E-3 SUB", CW(CW_EA, 7), kBankKeys),
    END,
};

// The switcher configuration page: system set-up items (effect address 0x20).
const CmdArg_t kSwrConfigRows[] = {
    BYTEROW("Editor IF", CW(CW_EA, 0x20), 0x12, 27),
    BYTEROW("Logical M/E Assign", CW(CW_EA, 0x20), 0x11, 1),
    BYTEROW("Switching Timing", CW(CW_EA, 0x20), 0x11, 0),
    END,
};

}  // namespace

TreeArea gSwrBankArea("", kBankRows);
TreeArea gSwrConfigArea("Engineering Setup@Switcher@Config", kSwrConfigRows);
