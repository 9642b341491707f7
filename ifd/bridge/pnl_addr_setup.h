#pragma once
// The panel items the panel's initial read waits on: the menu panel's own address (aid 9),
// whose arrival also configures the board's control network, the system configuration of the
// set-up items (aid 10, command 8: which switcher or effects unit each panel drives), and the
// panel's set-up memory block (aid 18, command 0: 16256 bytes, system part first).
#include <cstdint>

#include "bridge/pnl_bridge.h"

enum { PNL_SRAM_SIZE = 16256, PNL_SRAM_SYS_SIZE = 3968 };

// Aid 9, a handler of its own (no command word): (mode, message) -> the item's flag, or -1.
int panel_dec_ipaddr(int mode, uint8_t* msg);
// Row decoders of aids 10 (command 8) and 18 (command 0).
int panel_dec_systemconfig(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_sramsetupdata(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);

// Set by the panel menus: told of every set-up piece stored (offset, size, data).
extern int (*gPnlSramTally)(int offset, int size, const uint8_t* data);
// Set by the panel menus: the setting cache that covers the block offset, with *end the offset
// behind it; null with *end behind the offset for a byte no cache holds, null with *end -1 for
// an offset that ends a walk.
extern BufHead_t* (*gPnlSramCacheHead)(int offset, int* end);

// Off until the daemon's start-up turns it on: programs and tests that only use the panel
// mirror must never run the network tools.
extern bool gPnlNetworkConfig;

// Zeroes the three items.
void panel_addr_setup_clear();
