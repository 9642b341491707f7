#pragma once
// The switcher mirror's layout and its address tree: the regions of one switcher copy, the
// QlxEA_tbl tree with every sub-table (rows of BridgeTblRow_t), and the item offsets the rows
// carry. The tree is built once at start-up from the table text below the switcher bridge.
#include <cstdint>

#include "bridge/access.h"

// One switcher copy and its regions (by the first address byte).
enum : long {
    QLX_MIRROR_COPY_SIZE = 384157,
    QLX_REGION_BANK = 0,            // ea 0x00 to 0x07, one bank each
    QLX_REGION_BANK_SIZE = 24667,
    QLX_REGION_SETUP = 197336,      // ea 0x20
    QLX_REGION_SETUP_SIZE = 48358,   // the bus-link tables take 18,432 of it
    QLX_REGION_VPROC = 245694,      // ea 0x1E
    QLX_REGION_VPROC_SIZE = 26752,
    QLX_REGION_FMEM = 272446,       // ea 0x14, 0x15
    QLX_REGION_FMEM_SIZE = 14898,
    QLX_REGION_KF = 302242,         // ea 0x21, cmd1 0x41, 0x43, 0x61, 0x69: 16 regions
    QLX_REGION_KF_SIZE = 4704,
    QLX_REGION_FXULINK = 382210,    // ea 0x28
    QLX_REGION_FXULINK_SIZE = 32,
    QLX_REGION_CCR = 382242,        // ea 0x16, 0x17
    QLX_REGION_CCR_SIZE = 882,
    QLX_REGION_KEYSHARE = 384006,   // ea 0x21, cmd1 0x09
    QLX_REGION_SSSTORE = 384010,    // ea 0x21, cmd1 0x00
    QLX_REGION_SSRECALL = 384074,   // ea 0x21, cmd1 0x10
    QLX_REGION_CURREG = 384138,     // ea 0x21, cmd1 0x08, cmd2 0x0E
};

// Number of tables in the tree, the root included.
enum { QLX_TABLE_COUNT = 107 };

// Builds the tree (once) and points QlxEA_tbl at its root. 0, or -1 when the table text is
// inconsistent (a named table or decoder missing; logged).
int swr_mirror_init();

// A table of the tree by its name, or null (tests and the tree's own checks).
const BridgeTblRow_t* swr_mirror_table(const char* name);
// Name of the i-th table (0 <= i < QLX_TABLE_COUNT), or null.
const char* swr_mirror_table_name(int i);
// Bytes one table's rows take below its own offset (the room of its items and runs).
long swr_mirror_table_size(const char* name);

// Decoders named by the tree whose items other modules still have to supply: the row stays
// without a decoder until then (the bridge refuses the address). A decoder set here replaces
// the placeholder in every row that names it. 0, or -1 for a name the tree does not use.
int swr_mirror_set_decoder(const char* name, BridgeDecFunc dec);

// The item offset and decoder that a walk of the address bytes (ea first) reaches, as the
// bridge computes them; -1 when no decoder is found. Used by the layout checks.
long swr_mirror_locate(const uint8_t* addr, int n, BridgeDecFunc* dec);
