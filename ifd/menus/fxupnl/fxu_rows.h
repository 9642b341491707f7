#pragma once
// Row notation of the effects-unit menu tables: a row with its command and handler pair (the
// scaling id for 16-bit items, -1 for none), and a level that only opens a table (with the
// common word it sets on the way).
#include "core/tree.h"

#define ROW(name, common, cmd1, cmd2, sub, enc, dec, scv) \
    {name, (uint32_t)(common), cmd1, cmd2, sub, enc, dec, scv, 0, 0, 0}
#define LEVEL(name, common, sub) \
    {name, (uint32_t)(common), 0, 0, sub, nullptr, nullptr, -1, 0, 0, 0}
// Rows "1" to "8" of one item, num_arg2 0 to 7 (the eight ports of a GPI list).
#define ROWS_1_TO_8(cmd1, cmd2, enc, dec)                                                         \
    ROW("1", CW(CW_NUMARG2, 0), cmd1, cmd2, nullptr, enc, dec, -1),                               \
        ROW("2", CW(CW_NUMARG2, 1), cmd1, cmd2, nullptr, enc, dec, -1),                           \
        ROW("3", CW(CW_NUMARG2, 2), cmd1, cmd2, nullptr, enc, dec, -1),                           \
        ROW("4", CW(CW_NUMARG2, 3), cmd1, cmd2, nullptr, enc, dec, -1),                           \
        ROW("5", CW(CW_NUMARG2, 4), cmd1, cmd2, nullptr, enc, dec, -1),                           \
        ROW("6", CW(CW_NUMARG2, 5), cmd1, cmd2, nullptr, enc, dec, -1),                           \
        ROW("7", CW(CW_NUMARG2, 6), cmd1, cmd2, nullptr, enc, dec, -1),                           \
        ROW("8", CW(CW_NUMARG2, 7), cmd1, cmd2, nullptr, enc, dec, -1)
