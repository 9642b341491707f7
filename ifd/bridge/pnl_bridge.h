#pragma once
// The daemon's entry to the panel mirror: every panel message (host 0, protocol 4) goes through
// panel_bridgefunc_bufaccess with an access mode. Until the panel items are all in place this
// module serves the operation items the daemon core needs (the VD tick and the processors'
// link status); its entry is weak so that the full panel mirror replaces it when linked in.
#include <cstdint>

#include "bridge/access.h"

// mode and message as for the other bridges; the message's length field says how many bytes
// follow it (RD_DATA: the buffer must hold BRIDGE_MSG_MAX bytes). The item's flag, or -1.
int panel_bridgefunc_bufaccess(int mode, uint8_t* msg);
// Zeroes the items this module keeps.
int panel_core_items_init();
// Counts a VD message (aid 11, command 0) into gPnl_VdCount; true when msg was one.
bool panel_note_vd(const uint8_t* msg, int len);
// Told of every access of a panel item that the store above the operation items serves, after
// the store applied it (mode, message, the store's result). The set-up caches that mirror panel
// items set it at start-up (syspnl_panel_hooks_enable); null: no one is told.
extern void (*gPanelItemHook)(int mode, const uint8_t* msg, int result);
