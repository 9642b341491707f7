#pragma once
// The row vocabulary of every menu table: the row macros (MENU_ROW_ALL, MENU_ROW, MENU_LEAF,
// MENU_NODE and their _READ/_WALK forms) stand beside the row itself in core/tree.h, the only
// place that spells its eleven fields out; this header adds the runs of numbered rows. The
// areas add their standard handler pairs on top: menus/swr/rows.h (`SWR_*`) for the switcher
// rows, menus/fxupnl/rows.h (`FXU_*`, `PNL_*`, `SYS_*`) for the effects-unit, panel and system
// rows.
//
//   menu_numbered a run of numbered rows (ports, devices, registers) as one static table
#include <array>

#include "core/tree.h"
#include "menus/valentry.h"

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
