#pragma once
// The menu tree: static tables of CmdArg_t rows, the parsed request (ClientReqData_t), the
// encoded command buffers (CmdData_t) and the row handler signatures. The root table starts
// with the host prefixes; every menu area adds its rows under the shared roots from its own
// file with a TreeArea registration, so the parser knows roots, not areas.
#include <cstdint>

struct CmdArg_t;
struct ClientReqDataQueue_t;
struct CmdString_t;

// Text sizes of a request.
enum { REQ_ARG_SIZE = 1152, REQ_VALUE_SIZE = 512, CMDDATA_SIZE = 1154 };

struct ClientReqData_t {
    const CmdArg_t* cmdargp;
    char arg[REQ_ARG_SIZE];
    char value[REQ_VALUE_SIZE];
    int32_t cmdid;
    int32_t cid;
    uint8_t pid, ea, keyid, knobid, needrefresh, fxu_chinfo;
    uint16_t fxu_sendcm, sendhostinfo, hostinfo, aid, num_arg1, num_arg2;
};

struct CmdData_t {
    uint16_t length;  // bytes used
    uint8_t data[CMDDATA_SIZE];
    CmdData_t* next;
};

// Encoder: builds a chain on *out (nodes from ifd_malloc); -1 on failure, else success.
typedef int (*CmdEncFunc)(ClientReqData_t* req, CmdData_t** out);
// Decoder: writes the value text; 0 send it, 1 unchanged, -1 not supported.
typedef int (*CmdDecFunc)(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

struct CmdArg_t {
    const char* name;  // null ends a table
    uint32_t common;   // bits 0-15 value, 16-23 kind, 24-31 flags
    uint16_t cmd1, cmd2;
    const CmdArg_t* sub;
    CmdEncFunc enc;
    CmdDecFunc dec;
    int16_t scvindex;
    uint16_t initread_mask;
    uint16_t traverse_mask;
    uint16_t reserve;
};

// The row vocabulary: these macros are the only place that spells a row's eleven fields out,
// so that a table names a row by what it is and a new field has one place to go (the daemon
// core's own rows and every menu area; menus/rows.h adds the numbered runs, the areas their
// standard handler pairs on top).
//
//   MENU_ROW_ALL  every field: name, common word, cmd1, cmd2, sub-table, encoder, decoder,
//                 scaling id, initial-read mask, walk mask (the reserve word is always 0)
//   MENU_ROW      a row read by no initial read: the fields up to the scaling id
//   MENU_ROW_READ the same, read at the initial read from the hosts of mask
//   MENU_LEAF     a leaf with its own handler pair (a decoder of nullptr: the row is written only)
//   MENU_LEAF_READ  the same, read at the initial read
//   MENU_NODE     a level that only opens a table, with the common word it sets on the way
//   MENU_NODE_WALK  the same, walked down at the initial read for the hosts of mask (its rows
//                 below carry their own masks)
//
// The masks: the initial-read mask names the hosts a row is read from (bit 0 the panel, 1 and
// 2 the switchers, 3 to 6 the effects units) and, for a loop row, the loop bits
// (menus/syspnl/initloop.h); the walk mask names the hosts for which the initial read goes down
// a level that reads nothing itself (core/initread.cpp).
#define MENU_ROW_ALL(name, common, cmd1, cmd2, sub, enc, dec, scv, read, walk) \
    {name, (uint32_t)(common), cmd1, cmd2, sub, enc, dec, scv, read, walk, 0}
#define MENU_ROW(name, common, cmd1, cmd2, sub, enc, dec, scv) \
    MENU_ROW_ALL(name, common, cmd1, cmd2, sub, enc, dec, scv, 0, 0)
#define MENU_ROW_READ(name, common, cmd1, cmd2, sub, enc, dec, scv, mask) \
    MENU_ROW_ALL(name, common, cmd1, cmd2, sub, enc, dec, scv, mask, 0)
#define MENU_LEAF(name, common, cmd1, cmd2, enc, dec) \
    MENU_ROW(name, common, cmd1, cmd2, nullptr, enc, dec, -1)
#define MENU_LEAF_READ(name, common, cmd1, cmd2, enc, dec, mask) \
    MENU_ROW_READ(name, common, cmd1, cmd2, nullptr, enc, dec, -1, mask)
#define MENU_NODE(name, common, sub) MENU_ROW(name, common, 0, 0, sub, nullptr, nullptr, -1)
#define MENU_NODE_WALK(name, common, sub, mask) \
    MENU_ROW_ALL(name, common, 0, 0, sub, nullptr, nullptr, -1, 0, mask)

// The row that ends a table.
#define CMDARG_END MENU_ROW_ALL(nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0)

// Common word of a kind with a value (flags in bits 24-31 ORed in by the caller).
constexpr uint32_t CW(uint32_t kind, uint32_t value) { return kind << 16 | (value & 0xFFFF); }
enum {
    CW_PID = 1, CW_EA = 2, CW_KEYID = 3, CW_REFRESH = 4, CW_AID = 5, CW_NUMARG1 = 6,
    CW_NUMARG2 = 7, CW_FXUCH = 8, CW_FXUSENDCM = 9, CW_HOSTINFO = 10
};

// Registers a table of rows under a parent path of the tree ("" the root table, "Info",
// "Engineering Setup@System"...). Rows whose names meet under one parent are merged: their
// sub-tables are joined in registration order. Construct at namespace scope in the area's file.
struct TreeArea {
    TreeArea(const char* parent, const CmdArg_t* rows);
};

// The root table (built on first use from the host prefixes and every registration).
const CmdArg_t* Topmenu_tbl();
// Builds the tree now (idempotent).
void tree_build();
// Number of rows that a walk can reach from the root (for the table test).
int tree_row_count();
