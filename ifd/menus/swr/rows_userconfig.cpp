// The eight user configurations below "Engineering Setup@Switcher@Config@User1-8 Config": the
// region list of user n (the user byte 5 to 12 after the command, num_arg1 of the row), on
// handlers of their own (hd_userconfig.cpp). Set-up items of the switcher (effect address
// 0x20), sent to the set-up target switcher(s).
#include "menus/swr/hd_userconfig.h"
#include "menus/swr/rows.h"

namespace {

const uint32_t kSetup = CW(CW_EA, 0x20) | SWR_TO_SETUPTARGET;

enum : uint16_t { kTransSetup = 0x11, kUserConfig = 0x60 };

// Read from both switchers at the initial read.
#define SWR_USER(name, user)                                                                   \
    SWR_ROW_READ(name, CW(CW_NUMARG1, user), kTransSetup, kUserConfig, qlx_enc_setup_userconfig,        \
                 qlx_dec_setup_userconfig, -1, 0x6)
const CmdArg_t kUserRows[] = {
    SWR_USER("User1", 5), SWR_USER("User2", 6), SWR_USER("User3", 7), SWR_USER("User4", 8),
    SWR_USER("User5", 9), SWR_USER("User6", 10), SWR_USER("User7", 11), SWR_USER("User8", 12),
    SWR_END,
};
const CmdArg_t kConfigRows[] = {
    SWR_NODE("User1-8 Config", kSetup, kUserRows),
    SWR_END,
};
const CmdArg_t kSwitcherRows[] = {
    SWR_NODE("Config", 0, kConfigRows),
    SWR_END,
};

}  // namespace

TreeArea gSwrUserConfigArea("Engineering Setup@Switcher", kSwitcherRows);
