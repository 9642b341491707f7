#pragma once
// The panel's GPI output test fire (aid 11, command 0x0005 with the write bit, [1][output]): the
// panel fires the output and keeps nothing, so the write is neither stored nor reported back as
// a change. It stays in the received log like every item.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message from the host byte) is a test fire; handled here.
bool TestFireForm(LinkId link, const uint8_t* msg, size_t len);
