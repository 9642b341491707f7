#pragma once
// Panel items whose messages carry no command word (page switch aid 5, effects-unit channel
// information aid 8, the menu panel's IP address aid 9): the generic item store cannot find
// their write flag or their address, so they are kept and answered here.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message from the host byte) is such an item: a write is stored and
// echoed as a change notice, a read of a stored item is answered.
bool FxuPnlForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
