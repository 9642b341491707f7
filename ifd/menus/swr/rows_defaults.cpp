// Default recall rows: "default" on a whole bank (its own row, rows.h), on a key or downstream
// key, the wipe, the FXU wipe, the status and misc pages of every bank, on the colour
// backgrounds and on each colour corrector recalls that block's defaults. Also the crosspoint
// assignment of each bank's status page, one row a bus.
#include "menus/swr/hd_copyswap.h"
#include "menus/swr/rows.h"

namespace {

const CmdArg_t kNothingBelow[] = {SWR_END};

// A level whose own row recalls its block's defaults (cmd1 4, cmd2 the block kind).
#define RECALL(name, common, cmd2, sub) \
    MENU_ROW(name, common, 4, cmd2, sub, qlx_enc_defaultrecall, nullptr, -1)
enum : uint16_t { kKey = 3, kWipe = 5, kFxuWipe = 7, kColorBkgd = 9, kCcr = 13, kPage = 15 };

// The bus is the command byte; no sub-command.
#define XPT(name, bus) \
    SWR_ROW(name, 0, bus, 0, qlx_enc_xpt_assign_short, qlx_dec_xpt_assign_short, -1)
const CmdArg_t kXptAssign[] = {
    XPT("A-BUS", 0),      XPT("B-BUS", 1),     XPT("UTIL2", 2),      XPT("FXU_RETURN_V", 3),
    XPT("RETURN_K", 4),   XPT("FXU_EXT", 5),   XPT("RESERVED1", 6),  XPT("K1F", 7),
    XPT("K1S", 8),        XPT("K3F", 9),       XPT("K3S", 10),       XPT("K4F", 11),
    XPT("K4S", 12),       XPT("K2F", 13),      XPT("K2S", 14),       XPT("UTIL1", 15),
    SWR_END,
};
const CmdArg_t kStatusRows[] = {
    SWR_NODE("Xpt Assign", 0, kXptAssign),
    SWR_END,
};

#define RECALL_KEYS(word)                                                                   \
    RECALL(word "1", CW(CW_KEYID, 0), kKey, kNothingBelow),                                 \
        RECALL(word "2", CW(CW_KEYID, 1), kKey, kNothingBelow),                             \
        RECALL(word "3", CW(CW_KEYID, 2), kKey, kNothingBelow),                             \
        RECALL(word "4", CW(CW_KEYID, 3), kKey, kNothingBelow)
#define RECALL_PAGES                                                                        \
    RECALL("Wipe", 0, kWipe, kNothingBelow),                                                \
        RECALL("FXU Wipe", CW(CW_KEYID, 4), kFxuWipe, kNothingBelow),                       \
        RECALL("Status", 0, kPage, kStatusRows), RECALL("Misc", 0, kPage, kNothingBelow)

const CmdArg_t kBankRows[] = {RECALL_KEYS("Key"), RECALL_PAGES, SWR_END};
const CmdArg_t kPgmRows[] = {RECALL_KEYS("DSK"), RECALL_KEYS("Key"), RECALL_PAGES, SWR_END};
const CmdArg_t kBanks[] = {SWR_BANKS(kPgmRows, kBankRows)};

// Colour background 1 is program/preset's (ea 0), 2 that of M/E-1 (ea 1).
const CmdArg_t kColorBkgds[] = {
    RECALL("Color Bkgd1", CW(CW_EA, 0), kColorBkgd, kNothingBelow),
    RECALL("Color Bkgd2", CW(CW_EA, 1), kColorBkgd, kNothingBelow),
    SWR_END,
};
const CmdArg_t kCorrectors[] = {
    RECALL("CCR1", CW(CW_EA, 0x16), kCcr, kNothingBelow),
    RECALL("CCR2", CW(CW_EA, 0x17), kCcr, kNothingBelow),
    SWR_END,
};
const CmdArg_t kRootRows[] = {
    RECALL("Color Bkgd", 0, kColorBkgd, kColorBkgds),
    SWR_NODE("CCR", 0, kCorrectors),
    SWR_END,
};

}  // namespace

TreeArea gSwrDefaultsArea("", kBanks);
TreeArea gSwrDefaultsRootArea("", kRootRows);
