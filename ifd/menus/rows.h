#pragma once
// The row vocabulary of every menu table. A row (CmdArg_t, core/tree.h) has eleven fields; the
// macros here are the only place that spells them out, so that an area file names a row by
// what it is and a new field has one place to go. The areas add their standard handler pairs
// on top: menus/swr/rows.h (`SWR_*`) for the switcher rows, menus/fxupnl/rows.h (`FXU_*`,
// `PNL_*`, `SYS_*`) for the effects-unit, panel and system rows.
//
//   MENU_ROW_ALL  every field: name, common word, cmd1, cmd2, sub-table, encoder, decoder,
//                 scaling id, initial-read mask, walk mask (the reserve word is always 0)
//   MENU_ROW      a row read by no initial read: the fields up to the scaling id
//   MENU_ROW_READ the same, read at the initial read from the hosts of mask
//   MENU_LEAF     a leaf with its own handler pair (a decoder of nullptr: the row is written only)
//   MENU_LEAF_READ  the same, read at the initial read
//   MENU_NODE     a level that only opens a table, with the common word it sets on the way
//   MENU_NODE_WALK  the same, walked down at the initial read for the hosts of mask (its rows
//                 below carry their own masks)
//   menu_numbered a run of numbered rows (ports, devices, registers) as one static table
//
// The masks: the initial-read mask names the hosts a row is read from (bit 0 the panel, 1 and
// 2 the switchers, 3 to 6 the effects units) and, for a loop row, the loop bits
// (menus/syspnl/initloop.h); the walk mask names the hosts for which the initial read goes down
// a level that reads nothing itself (core/initread.cpp).
#include <array>

#include "core/tree.h"
#include "menus/valentry.h"

#define MENU_ROW_ALL(name, common, cmd1, cmd2, sub, enc, dec, scv, read, walk) \
    {name, (uint32_t)(common), cmd1, cmd2, sub, enc, dec, scv, read, walk, 0}
#define MENU_ROW(name, common, cmd1, cmd2, sub, enc, dec, scv) \
    MENU_ROW_ALL(name, common, cmd1, cmd2, sub, enc, dec, scv, 0, 0)
#define MENU_ROW_READ(name, common, cmd1, cmd2, sub, enc, dec, scv, mask) \
    MENU_ROW_ALL(name, common, cmd1, cmd2, sub, enc, dec, scv, mask, 0)
#define MENU_LEAF(name, common, cmd1, cmd2, enc, dec) \
    MENU_ROW(name, common, cmd1, cmd2, nullptr, enc, dec, -1)
#define MENU_LEAF_READ(name, common, cmd1, cmd2, enc, dec, mask) \
    MENU_ROW_READ(name, common, cmd1, cmd2, nullptr, enc, dec, -1, mask)
#define MENU_NODE(name, common, sub) MENU_ROW(name, common, 0, 0, sub, nullptr, nullptr, -1)
#define MENU_NODE_WALK(name, common, sub, mask) \
    MENU_ROW_ALL(name, common, 0, 0, sub, nullptr, nullptr, -1, 0, mask)

// Numbered rows: Count copies of proto named first to first + Count - 1 (decimal), the i-th with
// the value first + i + shift of kind ORed into the prototype's common word, and the end row.
// Use as a constexpr table: kRows.data().
template <int Count>
constexpr std::array<CmdArg_t, Count + 1> menu_numbered(int first, uint32_t kind, int shift, CmdArg_t proto)
{
    std::array<CmdArg_t, Count + 1> rows{};
    for (int i = 0; i < Count; ++i) {
        rows[i] = proto;
        rows[i].name = valentry_number_text(first + i);
        rows[i].common = proto.common | CW(kind, (uint32_t)(first + i + shift));
    }
    return rows;  // the last row stays empty: the end of the table
}
