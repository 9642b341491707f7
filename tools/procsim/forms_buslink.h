#pragma once
// The panel's external link tables (aid 12): a Clear of a link crosspoint table (0x5003, the
// table 1 to 8) empties the table's 128 pairs as the panel does: each pair's linked source
// becomes none (255), is stored and reported with the write bit. The Clear itself is not stored.
#include <cstddef>
#include <cstdint>

#include "hosts.h"

// True when msg (one host message from the host byte) is such a Clear; handled here.
bool BusLinkForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
