#pragma once
// The panel's effect registers (timeline commands of aid 0x1000): temporary durations (0x86),
// copy, move, merge, delete, swap, lock, rename and effect dissolve (0xA0 to 0xA7) are carried
// out on a store of registers by region, and every register that changes comes back as a
// register status notice (command 32: region, number, name, attribute, duration), every
// duration as a duration notice (command 6). A refresh request (0x81) reports every stored
// register again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts.h"

// True when msg (one host message from the host byte) is an effect register command.
bool EffectRegForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
// Notices of every stored register (the refresh request).
void EffectRegReport(ItemSink& out);
// The control line after "effect": "store <region> <register> <name> [<attribute> [<duration>]]"
// (decimal; attribute hexadecimal, default 01 stored) stores a register and sends its notice,
// "clear" empties the store. The reply ("ok\n" or "error ...\n").
std::string EffectRegControl(const std::string& rest, ItemSink& out);
