#pragma once
// Row macros of the effects-unit, panel and system menu tables, on the shared row vocabulary of
// menus/rows.h (`MENU_ROW`, `MENU_LEAF`, `MENU_LEAF_READ`, `MENU_NODE`, `menu_numbered`; the
// switcher side has its own standard pairs in menus/swr/rows.h). A row names its command and
// its handler pair; the standard pairs are folded in, so a row spells out only the handlers that
// are its own.
//
//   FXU_BYTE / FXU_SHORT / FXU_LONG  an effects-unit item of one, two or four bytes through
//              the standard pair (FXU_SHORT with its scaling id)
//   FXU_SHORT_BY  a 16-bit item with an encoder of its own, read the standard way
//   FXU_PAIR   an effects-unit item through fxu_enc_<kind> / fxu_dec_<kind>
//   FXU_PAIR_SUB  the same with the values below its own path
//   PNL_PAIR   a panel item through pnl_enc_<kind> / pnl_dec_<kind>
//   SYS_PAIR   a system set-up item through sys_enc_<kind> / sys_dec_<kind>
// The rows' handlers are declared by the area headers (menus/fxupnl/fxu_std.h, pnl_header.h).
#include "menus/rows.h"

#define FXU_BYTE(name, common, cmd1, cmd2) \
    MENU_LEAF(name, common, cmd1, cmd2, fxu_enc_byte_std, fxu_dec_byte_std)
// A one-byte switch whose values lie below its own path.
#define FXU_BYTE_SUB(name, common, cmd1, cmd2, sub) \
    MENU_ROW(name, common, cmd1, cmd2, sub, fxu_enc_byte_std, fxu_dec_byte_std, -1)
#define FXU_SHORT(name, common, cmd1, cmd2, scv) \
    MENU_ROW(name, common, cmd1, cmd2, nullptr, fxu_enc_short_std, fxu_dec_short_std, scv)
// A 16-bit item written by an encoder of its own (several items at once, a mode of its own) and
// read through the standard decoder.
#define FXU_SHORT_BY(name, common, cmd1, cmd2, enc, scv) \
    MENU_ROW(name, common, cmd1, cmd2, nullptr, enc, fxu_dec_short_std, scv)
#define FXU_LONG(name, common, cmd1, cmd2) \
    MENU_LEAF(name, common, cmd1, cmd2, fxu_enc_long_std, fxu_dec_long_std)
#define FXU_PAIR(name, common, cmd1, cmd2, kind) \
    MENU_LEAF(name, common, cmd1, cmd2, fxu_enc_##kind, fxu_dec_##kind)
#define FXU_PAIR_SUB(name, common, cmd1, cmd2, sub, kind) \
    MENU_ROW(name, common, cmd1, cmd2, sub, fxu_enc_##kind, fxu_dec_##kind, -1)
#define PNL_PAIR(name, common, cmd1, cmd2, kind) \
    MENU_LEAF(name, common, cmd1, cmd2, pnl_enc_##kind, pnl_dec_##kind)
#define SYS_PAIR(name, common, cmd1, cmd2, kind) \
    MENU_LEAF(name, common, cmd1, cmd2, sys_enc_##kind, sys_dec_##kind)

// The channel levels "0" to "15" that open the table they stand in again: "0" keeps the
// selected channel, "1" to "15" send to that channel bitmap (one message per channel).
#define FXU_CHANNEL_LEVELS(self)                                                             \
    MENU_NODE("0", 0, self), MENU_NODE("1", CW(CW_FXUSENDCM, 1), self),                      \
        MENU_NODE("2", CW(CW_FXUSENDCM, 2), self), MENU_NODE("3", CW(CW_FXUSENDCM, 3), self), \
        MENU_NODE("4", CW(CW_FXUSENDCM, 4), self), MENU_NODE("5", CW(CW_FXUSENDCM, 5), self), \
        MENU_NODE("6", CW(CW_FXUSENDCM, 6), self), MENU_NODE("7", CW(CW_FXUSENDCM, 7), self), \
        MENU_NODE("8", CW(CW_FXUSENDCM, 8), self), MENU_NODE("9", CW(CW_FXUSENDCM, 9), self), \
        MENU_NODE("10", CW(CW_FXUSENDCM, 10), self),                                         \
        MENU_NODE("11", CW(CW_FXUSENDCM, 11), self),                                         \
        MENU_NODE("12", CW(CW_FXUSENDCM, 12), self),                                         \
        MENU_NODE("13", CW(CW_FXUSENDCM, 13), self),                                         \
        MENU_NODE("14", CW(CW_FXUSENDCM, 14), self),                                         \
        MENU_NODE("15", CW(CW_FXUSENDCM, 15), self)

// Rows "1" to "8" of one item, num_arg2 0 to 7 (the eight ports of a GPI list).
#define ROWS_1_TO_8(cmd1, cmd2, enc, dec)                                                    \
    MENU_LEAF("1", CW(CW_NUMARG2, 0), cmd1, cmd2, enc, dec),                                 \
        MENU_LEAF("2", CW(CW_NUMARG2, 1), cmd1, cmd2, enc, dec),                             \
        MENU_LEAF("3", CW(CW_NUMARG2, 2), cmd1, cmd2, enc, dec),                             \
        MENU_LEAF("4", CW(CW_NUMARG2, 3), cmd1, cmd2, enc, dec),                             \
        MENU_LEAF("5", CW(CW_NUMARG2, 4), cmd1, cmd2, enc, dec),                             \
        MENU_LEAF("6", CW(CW_NUMARG2, 5), cmd1, cmd2, enc, dec),                             \
        MENU_LEAF("7", CW(CW_NUMARG2, 6), cmd1, cmd2, enc, dec),                             \
        MENU_LEAF("8", CW(CW_NUMARG2, 7), cmd1, cmd2, enc, dec)
