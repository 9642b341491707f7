#pragma once
// Row notation of the effects-unit menu tables: a row with its command and handler pair (the
// scaling id for 16-bit items, -1 for none), and a level that only opens a table (with the
// common word it sets on the way).
#include "core/tree.h"

#define ROW(name, common, cmd1, cmd2, sub, enc, dec, scv) \
    {name, (uint32_t)(common), cmd1, cmd2, sub, enc, dec, scv, 0, 0, 0}
#define LEVEL(name, common, sub) \
    {name, (uint32_t)(common), 0, 0, sub, nullptr, nullptr, -1, 0, 0, 0}
