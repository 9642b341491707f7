#pragma once
// The control panel's shotbox registers (aid 13) and master snapshot and master timeline
// registers (aid 15, kind byte 0 or 1): label, attribute (bit 0 locked, bit 1 stored) and
// contents of each register and the current registers. Reads are answered from this store;
// the register commands (rename, lock, store, recall, current register, and for the masters
// copy, move, swap and delete) are carried out and every item they change is sent back as a
// change notice with the write bit.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message from the host byte) is an aid 13 or 15 panel message, which
// is then taken; out null: a seed (stored, nothing sent).
bool RegisterForm(LinkId link, const uint8_t* msg, size_t len, ItemSink* out);
// A register loaded from a file (kind 0 master snapshot, 1 master timeline, 2 shotbox): label,
// lock and contents (cut or zero-filled to the kind's size), marked stored; its items come back
// as change notices on the panel link. False for a register the panel does not keep.
bool RegisterLoad(int kind, int r, const uint8_t label[8], bool locked, const Bytes& contents, ItemSink& out);
// The register as held (kind as above): false when it is not stored.
bool RegisterHeld(int kind, int r, uint8_t label[8], bool* locked, Bytes* contents);
