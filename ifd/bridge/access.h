#pragma once
// What every mirror has in common: the 3-byte item head, the access modes and their effect on
// head and data, the generic item decoders, and the access walk of the switcher and
// effects-unit bridges over their address trees.
#include <cstdint>

#include "core/mirror_hooks.h"

// Applies a head mode (anything but WR_DATA and RD_DATA) to a head; modes above max_mode and
// 6, 7, 11, 13 do nothing. Writes the reported flag to *flag (untouched for a no-op mode).
void bufhead_apply(int mode, BufHead_t* h, uint8_t* flag, int max_mode);

// The head part of WR_DATA: inquire cleared, need-send set, sendcount reloaded from refcount.
void bufhead_mark_written(BufHead_t* h);

// Item decoder of the switcher and effects-unit bridges: (mode, mirror base, item offset, value
// pointer, flag out, value bytes available). For WR_DATA avail is the number of value bytes the
// message carries (a decoder refuses fewer than its width and changes nothing); for RD_DATA it
// is the room at the value pointer. Returns the value size (RD_DATA: bytes written), or -1.
typedef int (*BridgeDecFunc)(int mode, uint8_t* base, long offset, uint8_t* val, uint8_t* flag,
                             int avail);
typedef void (*BridgeHookFunc)();

struct BridgeTblRow_t {
    const BridgeTblRow_t* sub;  // table of the next key byte (256 rows), or null
    BridgeHookFunc hook;        // called after each write below this row (effects units only)
    BridgeDecFunc dec;
    int32_t offset;             // added to the item offset when the walk passes this row
    int32_t extra;              // key bytes after this row's byte that the walk skips
    int32_t reserved;
};

// Mirror sizes. A switcher copy holds every item of the switcher tree; an effects unit holds
// eight channels of 16,128 bytes.
enum {
    QLX_COPY_SIZE = 384157,  // every item of the switcher tree, both key forms included
    FXU_CH_SIZE = 16128,
    FXU_CHANNELS = 8,
    FXU_UNIT_SIZE = FXU_CH_SIZE * FXU_CHANNELS,
    FXU_UNITS = 4
};
extern uint8_t QlxBuf[2][QLX_COPY_SIZE];
extern uint8_t FxuBuf[FXU_UNITS][FXU_UNIT_SIZE];

// Roots of the address trees (256 rows each). The switcher and effects-unit item tables set
// them; until they do, every address finds no decoder.
extern const BridgeTblRow_t* QlxEA_tbl;
extern const BridgeTblRow_t* FxuCmd_tbl;

int qlx_bridgefunc_init();
int fxu_bridgefunc_init();

// The bridges. msg is a host message as it travels (no 16-bit count). Result: the reported flag
// of the last decoder call (0 to 255), or -1 when the message cannot be applied. RD_DATA writes
// the value after the address bytes and raises bc: the buffer must hold 3 + bc + the item's
// width (callers use buffers of BRIDGE_MSG_MAX bytes).
int qlx_bridgefunc_bufaccess(int mode, uint8_t* msg);
int fxu_bridgefunc_bufaccess(int mode, uint8_t* msg);

// Shared head functions: (mode, item, ignored, flag out) -> 0.
int qlx_dec_qlxbhead(int mode, uint8_t* item, uint8_t* ignored, uint8_t* flag);
int fxu_dec_fxubhead(int mode, uint8_t* item, uint8_t* ignored, uint8_t* flag);

// Trace of one access of a switcher item decoder `name`: the level-0 log line under `module`
// ("qlx_dec_short: WR_DATA, data = [0x1234], base = ..."; the value only for WR_DATA and RD_DATA,
// n bytes at data: a number in host order when `number`, else a byte string) and, at log level
// 0 or lower, the item's head on standard output.
void qlx_dec_trace(const char* name, int module, int mode, const uint8_t* base, long off,
                   const uint8_t* data, int n, bool number);

// The debug line of an item decoder `name` at log level 0 or lower: the item's head on standard
// output.
void bridge_print_head(const char* name, const uint8_t* base, long off);

// Generic item decoders: byte, 16-bit and 32-bit (big-endian on the wire, host order in the
// mirror) and byte strings of 3, 4, 6 and 18 bytes, for both bridges.
int qlx_dec_byte(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_short(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_long(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_data3(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_data4(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_data6(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_data18(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_byte(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_short(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_long(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_data3(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_data8(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_defkfduration(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
