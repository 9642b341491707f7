// Rows of the switcher commands with messages of their own shape: copy/swap/undo of the Copy
// Swap page (also named "Copy/Swap"), the switcher's port enables, the keyer defaults, the
// all delete of the switcher's wipe, FXU wipe and key snapshot registers, and the auto-load
// requests of each switcher.
#include "menus/swr/hd_copyswap.h"
#include "menus/swr/rows.h"

namespace {

const uint32_t kSetupEa = CW(CW_EA, 0x20);

// ---- Copy Swap: num_arg1 0 copy, 1 swap, 2 undo; the value's operation is the sub-command.
// Each row opens an (empty) level of its own, where the effects units' copy rows join.
const CmdArg_t kCopySwapBelow[] = {SWR_END};
const CmdArg_t kCopySwapRows[] = {
    MENU_ROW("Copy", CW(CW_NUMARG1, 0), 0x03, 0, kCopySwapBelow, qlx_enc_copyswap, nullptr, -1),
    MENU_ROW("Swap", CW(CW_NUMARG1, 1), 0x03, 0, kCopySwapBelow, qlx_enc_copyswap, nullptr, -1),
    MENU_ROW("Undo", CW(CW_NUMARG1, 2), 0x03, 0, kCopySwapBelow, qlx_enc_copyswap, nullptr, -1),
    SWR_END,
};

// ---- Misc@Enable@Port Enable@Switcher: the remote ports are bits of one enable byte.
const CmdArg_t kSwitcherEnables[] = {
    SWR_ROW("GPI", 0, 9, 0, qlx_enc_byte_miscgpienable,
            qlx_dec_byte_std, -1),
    SWR_ROW("Remote1", CW(CW_NUMARG1, 1), 0, 0, qlx_enc_byte_miscremoteenable,
            qlx_dec_byte_miscremoteenable, -1),
    SWR_ROW("Remote2", CW(CW_NUMARG1, 2), 0, 0, qlx_enc_byte_miscremoteenable,
            qlx_dec_byte_miscremoteenable, -1),
    SWR_ROW("Remote3", CW(CW_NUMARG1, 4), 0, 0, qlx_enc_byte_miscremoteenable,
            qlx_dec_byte_miscremoteenable, -1),
    SWR_ROW("Remote4", CW(CW_NUMARG1, 8), 0, 0, qlx_enc_byte_miscremoteenable,
            qlx_dec_byte_miscremoteenable, -1),
    SWR_END,
};
const CmdArg_t kPortEnableRows[] = {
    // The enables are the set-up target switcher's.
    SWR_NODE("Switcher", kSetupEa | SWR_TO_SETUPTARGET, kSwitcherEnables),
    SWR_END,
};

// ---- Default
const CmdArg_t kDefaultRows[] = {
    SWR_ROW("Keyer Default", 0, 4, 2, qlx_enc_default, nullptr, -1),
    SWR_ROW("Keyer Modify Clear", 0, 4, 3, qlx_enc_default, nullptr, -1),
    SWR_END,
};

// ---- Register@All Delete: "@MP2" takes the Sub regions too.
const CmdArg_t kWipeMp2[] = {
    SWR_ROW("MP2", CW(CW_NUMARG1, 1), 0, 0, alldelete_enc_wipesnapshot, nullptr, -1),
    SWR_END,
};
const CmdArg_t kFxuWipeMp2[] = {
    SWR_ROW("MP2", CW(CW_NUMARG1, 1), 0, 0, alldelete_enc_fxuwipesnapshot, nullptr, -1),
    SWR_END,
};
const CmdArg_t kAllDeleteRows[] = {
    MENU_ROW("Wipe Snapshot", 0, 0, 0, kWipeMp2, alldelete_enc_wipesnapshot, nullptr, -1),
    MENU_ROW("FXU Wipe Snapshot", 0, 0, 0, kFxuWipeMp2, alldelete_enc_fxuwipesnapshot, nullptr, -1),
    SWR_ROW("Key Snapshot", 0, 0, 0, alldelete_enc_keysnapshot, nullptr, -1),
    SWR_END,
};

const CmdArg_t kRootRows[] = {
    SWR_NODE("Copy Swap", kSetupEa, kCopySwapRows),
    SWR_NODE("Copy/Swap", kSetupEa, kCopySwapRows),
    SWR_NODE("Default", kSetupEa, kDefaultRows),
    SWR_END,
};
const CmdArg_t kRegisterRows[] = {
    SWR_NODE("All Delete", 0, kAllDeleteRows),
    SWR_END,
};

}  // namespace

TreeArea gSwrCopySwapArea("", kRootRows);
TreeArea gSwrPortEnableArea("Misc@Enable@Port Enable", kPortEnableRows);
TreeArea gSwrAllDeleteArea("Register", kRegisterRows);
