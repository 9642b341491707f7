#pragma once
// The processors' snapshot registers: the switchers' bank and user snapshots, their wipe,
// effects-unit wipe and key snapshots, and the effects units' FXU region registers. The
// register commands the daemon sends (store, recall, lock, unlock, copy, move, swap, rename,
// delete, attributes) change them and come back as the notices the processors send; the list
// reads are answered in the notice forms. Everything else goes on to the item store.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message) is a snapshot message and was handled. With out null (a
// seed) the command is carried out and nothing is sent.
bool SnapshotForm(LinkId link, const uint8_t* msg, size_t len, ItemSink* out);

// A snapshot register a register file names: a switcher's bank or user snapshot (Main: the
// menus' region number 1 to 25), its wipe, effects-unit wipe or key snapshot (Sub: the region
// code as bank, the sub-item 0x24, 0x25 or 18 to 21 as item) or an effects unit's register
// (Fxu: unit host 3 to 6, channel 0 to 3 as bank).
struct SnapshotRef {
    enum Kind { Main, Sub, Fxu };
    Kind kind = Main;
    int host = 0;  // switcher 1 or 2, or the unit's host
    int bank = 0;
    int item = 0;
    int reg = 0;
};
// A snapshot register's attributes as a register file holds them after its head.
enum { SNAPSHOT_BODY = 16 };  // dissolve, auto transition, GPI, pattern (16 bits), 11 hold bytes
// Loads a register from a file (label, lock, duration, the SNAPSHOT_BODY bytes), marked
// stored, and sends the notices the processor sends on a change (on the processor link).
void SnapshotLoad(const SnapshotRef& r, const uint8_t name[8], bool locked, uint16_t duration,
                  const Bytes& body, ItemSink& out);
// The register as held: false when it is not stored.
bool SnapshotHeld(const SnapshotRef& r, uint8_t name[8], bool* locked, uint16_t* duration, Bytes* body);
