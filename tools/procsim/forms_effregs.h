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
// A register loaded from a file: name, attribute (bit 0 stored, bit 1 locked, bit 7 effect
// dissolve), duration and, for a panel macro (the macro region), its entry lines; its notice
// goes out when it changed. False for a region or register the panel does not keep.
// Copy, move, swap and delete carry a macro's lines with its register.
bool EffectRegLoad(int region, int reg, const uint8_t name[8], uint8_t attr, uint16_t duration, ItemSink& out,
                   const Bytes* body = nullptr);
// The register as held: false when it is not stored (never stored, deleted or cleared).
bool EffectRegHeld(int region, int reg, uint8_t name[8], uint8_t* attr, uint16_t* duration, Bytes* body = nullptr);
