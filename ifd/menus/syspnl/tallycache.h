#pragma once
// The writers that copy the panel's tally, routing and aux set-up into the set-up caches
// (setupcache.h) as the panel reports it: each stores the entry, sets its need-send (send count
// = refcount) and raises the cache's change mark. 0, or -1 for an entry the cache has no room
// for or a value out of range (nothing stored).
#include <cstdint>

// Aux box 0 to 2, delegation 1 to 128, bus with bit 15 the inhibit flag (the low 15 bits are
// kept; the cache has one entry a delegation, whichever box reported it).
int sys_dec_auxassigntally(int box, int delegation, uint16_t bus);
// Router source table 0 to 4, control source 1 to 128.
int sys_dec_rtrtblassigntally(int table, int source, uint16_t bus);
// Kind 0x5000 (matrix 1 to 8: source start, destination start, level), 0x5001 (link 1 to 64:
// matrix, master bus, linked destination, link table), 0x5002 (table 1 to 8, pair 1 to 128:
// linked source).
int sys_dec_buslink_extlink_tally(int kind, int index, int a, int b, int c, int d);
// Kind 0 (destination address, level), 1 (tally type), 2 (enable, DCU, input) of start point
// 0 to 127.
int sys_dec_tally_enable_tally(int kind, int point, int a, int b, int c);
// Source address - 1 (0 to 1023), source level - 1 (0 to 7).
int sys_dec_tally_wiresetup_tally(int src, int level, uint16_t dst_addr, uint8_t dst_level);
int sys_dec_tally_copy_tally(int set, uint16_t from, uint16_t to);
// Router source (destination) address - 1 (0 to 1023): its name, at most 31 characters kept; the
// wiring list is sent again. No panel message carries a name, so nothing calls them yet.
int sys_dec_tally_srcname_tally(int index, const char* name);
int sys_dec_tally_dstname_tally(int index, const char* name);
// Kind 0x1400 (address, level, class) or 0x1401 (type) of DCU 0 to 1, output 0 to 269.
int sys_dec_paratally_tally(int kind, int dcu, int port, int a, int b, int c);
// Serial tally port 0 to 4: its 128 source addresses (host order) with their source names.
int sys_dec_serialtallysrc_tally(int port, const uint16_t* addrs);

// Fills the panel bridge's set-up cache table with the writers above (null: empties it).
void syspnl_tally_hooks_enable(bool on);
