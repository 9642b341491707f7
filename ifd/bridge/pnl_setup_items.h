#pragma once
// The item access the panel's set-up, tally set-up and device decoders share: a value made of
// one-byte and 16-bit fields, the 16-bit ones arriving big-endian and kept in host order, read
// back in host order or big-endian as the decoder's item wants.
#include <cstdint>
#include <vector>

#include "bridge/pnl_bridge.h"

struct PnlFieldItem_t {
    const char* name;
    int module;          // 0: no WR_DATA / RD_DATA lines
    const char* fields;  // one character a field: '1' a byte, '2' a 16-bit number
    bool be_read;        // a read gives the 16-bit fields back big-endian
    bool editor;         // takes part in plug-in editor inquiries (modes 13 to 16)
    bool compare;        // on write, an unchanged value under an inquiry clears bit 7 of the flag
};

// One access of the item at mirror + off. The value sits at cmd + pos (cmd = the command word);
// a write takes it from src when given (a value the decoder prepared, big-endian fields), else
// from the message, which must then hold it (have: bytes after the command word). Returns ret,
// or 0 for a write too short for its value (logged, nothing touched).
int pnl_field_access(const PnlFieldItem_t& f, int mode, uint8_t* mirror, long off, uint8_t* cmd,
                     int pos, const uint8_t* src, uint8_t* flag, int have, int ret);
// Value bytes of an item of these fields.
int pnl_field_width(const char* fields);
// Bytes of one item (head and value).
inline long pnl_item_size(int width) { return (long)sizeof(BufHead_t) + width; }

// A message too short for the index bytes the decoder reads: logged, 0.
int pnl_short_message(const char* name, int module, int have, int need);
// An index that passed the decoder's checks but has no item: logged like a refusal (once for
// each decoder and value), 0.
int pnl_no_item(const char* name, int module, const char* what, int value);

// A table whose region offsets are laid out one after the other at first use.
struct PnlRowSpec_t {
    uint16_t command;
    PnlDecFunc dec;
    int items;
    int width;  // value bytes of one item
};
// The rows of specs with their regions laid out in a mirror of their own, zero at start.
class PnlLaidOutTable {
public:
    PnlLaidOutTable(const PnlRowSpec_t* specs, int n);
    // The table dispatch of one message (panel_table_dispatch).
    int dispatch(int mode, uint8_t* msg);
    void clear();

private:
    std::vector<PnlTblRow_t> rows_;
    std::vector<uint8_t> mirror_;
};

// The set-up caches the Router/Tally menus read, told of every write the set-up and tally set-up
// items take (after the mirror is updated). The menus fill the table at start-up
// (syspnl_panel_hooks_enable); an empty entry: no one is told.
struct PnlSetupTally_t {
    int (*auxassign)(int box, int delegation, uint16_t bus);
    int (*rtrtblassign)(int table, int source, uint16_t bus);
    int (*buslink_extlink)(int kind, int index, int a, int b, int c, int d);
    int (*tally_enable)(int kind, int point, int a, int b, int c);
    int (*tally_wiresetup)(int src, int level, uint16_t dst_addr, uint8_t dst_level);
    int (*tally_copy)(int set, uint16_t from, uint16_t to);
    int (*paratally)(int kind, int dcu, int port, int a, int b, int c);
    int (*serialtallysrc)(int port, const uint16_t* addrs);
};
extern PnlSetupTally_t gPnlSetupTally;
