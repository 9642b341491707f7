#pragma once
// What a switcher, an effects unit or the panel holds for an item nothing has written, seeded
// or given a form of its own. With start values on (`values on`, as an installation sets it)
// every item has a value, and a read of such an item is answered at once with the value the unit
// holds from its start; off (procsim's own start, which the tests of single forms lean on) such
// a read stays unanswered.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts.h"

// The start value of the item a read addresses (host kind and the address after the head, write
// bit clear). Zeros as a rule, as many as the widest fixed item takes (kStartWidth: a disk
// recorder's 40-byte file information, an effects unit's GPI action of 32 bytes after its port),
// of which the daemon's decoders take the bytes of their own width: 0 is a numeric item's start
// (off, the first of a list, a level of 0), a name's is empty. Panel items whose range leaves
// out 0 or whose names are of a bounded length start otherwise, and so do the items of a
// switcher's keys whose values leave out 0 (each bank's four keys, ea 0x00 to 0x07, cmd1 0x62,
// 0x66, 0x6A, 0x6E): fill (cmd2 0) Key Bus 1, source (1) Self 2, sub mask source (3) Wipe 2,
// type (5) Luminance 1, edge (6) Normal 1, edge fill (62) Matte 2; and a bank's transition
// types (cmd1 0x11, with a selector byte after cmd2) Mix 2, its next transition (cmd1 0x10, no
// cmd2) BKGD 1, its key priorities (cmd1 0x1E, cmd2 3) keys 1 to 4 in order 0xE4, its wipe's
// pattern mix (0x1B 5) none 1 and edge fill (0x1B 0x49) Matte 2; the pattern generators of the
// keys and the wipe (cmd1 0x30 to 0x4F): direction or colour invert (cmd2 4) Normal 2, mix
// pattern source (cmd2 12) Key Wipe 2; the keys' auto chroma (0x50 to 0x53, cmd2 0) stopped 1;
// the colour correctors' luminance process mode (ea 0x16 and 0x17, 0x13 0x20) Tint 1; the
// keys' levels as a freshly set-up key holds them (clips 50.00, gains 0.00, densities 100.00,
// filters 1 of 1 to 9), the set-up's system phase (ea 0x20, 0x11 0x8C) 0.00 and the banks'
// screen aspect (ea 0x20, 0x10 0x07, the bank) 16:9, 1; an effects unit's screen aspect (0x00
// 0x0081) 16:9 and its items whose 0 lies outside their knobs (forms_default.cpp).
// Panel items:
// - the bank rows' M/E assign (aid 10, 0x1010, rows 0 to 3) M/E-1, M/E-2, M/E-3, P/P;
// - each bank's M/E operation (aid 10, 0x1011) Enable, 1;
// - an aux box's router level buttons (aid 10, 0x1040, box, button n from 0) level n + 1 each,
//   the mask 1 << n;
// - a DCU's parallel input and output configuration (aid 12, 0x2000, 0x2010, 0x2400, 0x2410):
//   DCU 1's ports 1 to 50 are GPI inputs and outputs 1 to 50, every other port No Assign, 255;
// - a DCU serial port's name (aid 12, 0x3001 and 0x3011) blank, eight spaces;
// - the router's names (aid 22): destination n "DST n" (0x0003), source n "SRC n" (0x0004 and
//   the source button names of each table, 0x0005).
constexpr size_t kStartWidth = 40;
// False for the items that have none and stay unanswered until written: the panel's menu knob
// items (aid 11, command 1), which report turns and keep no value, and a switcher's effects-unit
// link items (ea 0x28), whose answers carry their value in the place of an address byte, but
// for the channel allocation (0x28 0x20: eight owner bytes after the address), which starts with
// every channel free, zeros.
bool HasStartValue(HostKind kind, const Bytes& address);
bool StartValuesOn();
// The control line `values on|off`: "ok", or the usage error.
std::string StartValuesControl(const std::string& rest);
Bytes ItemStartValue(HostKind kind, const Bytes& address);
