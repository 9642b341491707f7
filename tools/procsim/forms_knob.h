#pragma once
// The panel's physical knobs. The daemon binds a knob with a knob assignment (panel aid 4: the
// knob id, then the messages of the bound item with the write bit and no value); an assignment
// without messages binds the knob to nothing. A turn of the knob ("knob <n> <detents>") makes
// the panel write the turn as a relative step of that many units to every item the knob is
// bound to, as the daemon writes a "diff" step: the 16-bit big-endian step after the item's
// address. The item's host takes it as any write (stored, echoed to the daemon as a change
// notice); a panel item (the knob's own detent report) comes back on the panel link. The
// bindings outlive a link drop, as a panel keeps what it was last told.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "hosts.h"

// True when msg (one host message from the host byte) is a knob assignment; it is kept, never
// stored or echoed.
bool KnobForm(LinkId link, const uint8_t* msg, size_t len);
// The control line after "knob": "<n> <detents>" (knob 0 to 5, detents -32768 to 32767) turns
// the knob. The reply: "ok <writes>\n" with the number of items written, or "error ...\n".
// The messages written are appended to `written`.
std::string KnobControl(const std::string& rest, ItemSink& out, std::vector<Bytes>& written);
