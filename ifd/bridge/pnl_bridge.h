#pragma once
// The panel mirror: every panel message (host 0, protocol 4) goes through
// panel_bridgefunc_bufaccess with an access mode and is dispatched by its aid and, for the item
// aids, by its command through the aid's table into the item's decoder. Aids whose tables have
// not joined the mirror yet are kept by the panel item store (pnl_items.h).
#include <cstdint>

#include "bridge/access.h"
#include "bridge/snapcache.h"

// mode and message as for the other bridges; the message's length field says how many bytes
// follow it (RD_DATA: the buffer must hold BRIDGE_MSG_MAX bytes). The item's flag, or -1 for a
// message that is not a panel message, has length 0, or whose aid or command has no handler.
int panel_bridgefunc_bufaccess(int mode, uint8_t* msg);
// Zeroes the mirror.
int panel_core_items_init();
// Told of every access of a panel item that the store above the operation items serves, after
// the store applied it (mode, message, the store's result). The set-up caches that mirror panel
// items set it at start-up (syspnl_panel_hooks_enable); null: no one is told.
extern void (*gPanelItemHook)(int mode, const uint8_t* msg, int result);

// The key snapshot recall mode the panel reports lands in KeySSRecallMode (snapcache.h).

// Where a dispatch row's items live: offset in the mirror and how many items the region holds.
struct PnlRegion_t {
    long offset;
    int items;
};
// Item decoder: (mode, mirror, region, the message's command word, flag out, bytes after the
// command word) -> value bytes a read adds; 0 for index bytes out of the region or a message
// too short for its item (nothing touched); negative for the rejections of some decoders.
typedef int (*PnlDecFunc)(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                          uint8_t* flag, int have);
struct PnlTblRow_t {
    uint16_t command;  // the command without the write bit
    PnlDecFunc dec;    // may be empty
    PnlRegion_t region;
};

// Table dispatch of one item aid over the items at mirror: the row of the message's command
// (write bit cleared) gets the message from its command word; a read raises the length field by
// the value bytes. A register label write (aids 13, 15 and 19, command 0) is read from a
// zero-filled copy, so a short label reads as padded. The item's flag, or -1.
int panel_table_dispatch(int mode, uint8_t* msg, const PnlTblRow_t* rows, int n, uint8_t* mirror);

// The generic members: a value of 1, 2, 3, 4, 5, 8 or 13 bytes, without or with one index byte
// (_with_numarg1). short and long take a big-endian value and keep and give it back in host
// order; the others keep the bytes as sent. byte_with_check_pie takes part in plug-in editor
// inquiries. A set-up byte (aid 10) the panel's initial read waits for marks its word.
int panel_dec_byte(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_byte_with_check_pie(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_short(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_long(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_data3(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_data5(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_data13(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_byte_with_numarg1(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_short_with_numarg1(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_data3_with_numarg1(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_data4_with_numarg1(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_data5_with_numarg1(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
int panel_dec_data8_with_numarg1(int, uint8_t*, const PnlRegion_t&, uint8_t*, uint8_t*, int);
