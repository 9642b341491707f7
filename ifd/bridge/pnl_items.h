#pragma once
// The panel items of the panel menus that no dedicated decoder of the panel bridge holds:
// every such item the panel reported (or the daemon wrote as if it had), addressed by aid,
// command and key bytes, with its BufHead_t. Panel messages go in and out from their host byte:
// [0][4][length u16][aid u16][command][keys][data].
// The panel bridge hands every message of an aid whose table it does not hold yet (all but the
// operation items) to pnl_items_bufaccess; pnl_access()
// is what the panel menus read and write through (the bridge).
#include <cstdint>

#include "bridge/access.h"

// Applies one access mode to the item a panel message addresses. WR_DATA stores the message's
// data (need-send set, send count = refcount); RD_DATA appends the item's data behind the keys
// (zeros for an item never reported), raises the length field and returns the flag byte; the
// head modes work on the item's head. -1 for a message too short for its own length field or
// a record without room for the data.
int pnl_items_bufaccess(int mode, uint8_t* msg);
// The panel bridge's access (panel_bridgefunc_bufaccess).
int pnl_access(int mode, uint8_t* msg);
// Reference / selected channel of effects unit host 3 to 6: channels 1-4 in bits 0-3, 5-8 in
// bits 4-7. 0, or -1 for another host (*out 0).
int panel_bridgefunc_get_fxurefch(int host, uint8_t* out);
int panel_bridgefunc_get_fxuselch(int host, uint8_t* out);

// How a panel item is laid out: key bytes after the command and, for 16-bit items the bridge
// keeps in host order, host16 set. Items without a row have no keys and keep their bytes.
struct PnlItemForm_t {
    uint16_t aid;
    uint16_t cmd;    // the command without the write bit (one-byte commands as they are)
    uint8_t keys;
    uint8_t host16;  // value bytes stored in host order
    uint8_t width;   // value bytes an unreported item reads as (0: 4)
};
// The form of (aid, cmd), or null.
const PnlItemForm_t* pnl_item_form(int aid, int cmd);

// Empties the panel mirror (start-up, tests).
void pnl_mirror_clear();

// The panel's system operation mode byte (aid 10, cmd 7) and the dual simul predicate.
int pnl_read_simulmode();
int is_pnl_dualsimulmode();

// The menu panel's address item (aid 9; zeros until the panel reported it): the four octets
// into out (4); the unit id (last octet); this panel's host id (the unit id, 1 in debug mode
// while it is 0); the control-LAN id (second octet without bit 7).
int pnl_read_ipaddr(uint8_t* out);
int pnl_read_unitid();
int pnl_read_myhostid();
int pnl_read_ctrllanid();

// Adds item forms (ended by a row with aid 0 and cmd 0 and keys 0) for the rows of other menu
// areas whose items carry key bytes or 16-bit values.
void pnl_item_form_add(const PnlItemForm_t* rows);
