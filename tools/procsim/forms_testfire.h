#pragma once
// The panel's GPI output test fire (aid 11, command 0x0005 with the write bit, [1][output]) and
// a switcher's (effect address 0x23, cmd1 0x80, the output 1 to 8 as cmd2): the processor fires
// the output and keeps nothing, so the write is neither stored nor reported back as a change.
// It stays in the received log like every item.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message from the host byte) is a test fire; handled here.
bool TestFireForm(LinkId link, const uint8_t* msg, size_t len);
