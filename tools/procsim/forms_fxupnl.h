#pragma once
// Item forms the generic item store cannot take apart by itself:
// - panel items whose messages carry no command word (page switch aid 5, effects-unit channel
//   information aid 8, the menu panel's IP address aid 9): kept and answered here;
// - effects-unit relative steps ((cmd1 | 0x80) + 1 with a 16-bit step) and defaults (+1 on a
//   byte item, +2 on a 16-bit or 32-bit one; bare or with one data byte 0): turned into the
//   absolute write of the item's group, which the store keeps and echoes like any other write;
// - a unit's four monitor outputs (cmd1 0x02, cmd2 0x0A): a read is answered with all four.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message from the host byte) is such an item: a write is stored and
// echoed as a change notice, a read of a stored item is answered.
bool FxuPnlForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
