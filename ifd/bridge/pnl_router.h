#pragma once
// The panel's router items: its 100 router snapshot registers (aid 19: label, status, the
// crosspoint record of each aux module, the crosspoint hold of each destination) and its router
// control data (aid 22: destination and source-table names and a few settings). Snapshot writes
// are copied into the router region of the snapshot cache the snapshot menus read.
#include <cstdint>

#include "bridge/pnl_bridge.h"

enum {
    RTRSS_REGISTERS = 100,   // registers 0 to 99
    RTRSS_AUXMODULES = 2,
    RTRSS_DESTINATIONS = 128,
    RTRSS_CONTENTS = 2048,   // crosspoint record of one aux module
    RTR_DESTINATIONS = 64,   // router destinations 1 to 64
    RTR_SRCTABLES = 5,       // source tables 1 to 5
    RTR_SOURCES = 128,       // sources 1 to 128
    RTR_NAME_MAX = 17,       // characters of a router name
};

// The table dispatch of aids 19 and 22: (mode, message) -> the item's flag, or -1.
int panel_dec_rtr_snapshot(int mode, uint8_t* msg);
int panel_dec_router(int mode, uint8_t* msg);

// Zeroes both mirrors.
void panel_router_clear();

// The router region of the snapshot caches is filled by the writers of bridge/snapcache.h.

