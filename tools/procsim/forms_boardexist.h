#pragma once
// The board-exist words: a switcher's mask of the boards its chassis holds, as stored in its
// EEPROM (ea 0x20, cmd1 0x1B, cmd2 0x0A, index 0) and as its auto scan detects them (index 1),
// four bytes, bit i the slot table's row i; an effects unit's detected boards (cmd1 0x70,
// cmd2 0x36), two bytes. A read of a word nothing was written to is answered with the
// simulated chassis: every slot with a board stored, the boards of slots 8 and 14 not found by
// the scan, every board of a unit found. Writes are stored and echoed like any item.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message from the host byte) is such a read; answered here.
bool BoardExistDefault(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
