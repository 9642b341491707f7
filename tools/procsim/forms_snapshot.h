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
