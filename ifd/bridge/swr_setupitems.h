#pragma once
// Switcher set-up items that feed the set-up caches of the engineering menus: crosspoint source
// names and colours, crosspoint pair assignments, output assignments, internal bus links and
// bus-link tables. The decoders keep their mirror items (where the item has one) and, on a
// processor write, hand the decoded value to the set-up cache writers. Those writers belong to
// the set-up menus, which install them here at start-up; until then a write is refused (-1)
// after its mirror item was stored.
#include <cstdint>

// Switcher signal number (0-199) -> crosspoint source slot 1-128; 0 = no slot.
extern const uint8_t sigconvert_tbl[200];
// The slot of a signal number, or 0 for a number without a slot (also 200 and above).
int sigconvert_slot(int signal);

// Room of the bus-link items: the caches' bounds, so every stored entry has a cache entry.
enum { SWR_BUSLINK_LINKS = 64, SWR_BUSLINK_TABLES = 8, SWR_BUSLINK_ENTRIES = 128 };

// The set-up cache writers (each: 0, or -1 when it refuses its values).
struct SetupTallyHooks {
    int (*xptsourcename)(int swr, int signal, const char* name16);
    int (*xptsourcecolor)(int swr, int signal, int color);
    int (*xptassign)(int swr, int pair, int video_src, int video_cls, int key_src, int key_cls);
    int (*swroutassign)(int swr, int port, int cls, int signal);
    // kind 42 (internal bus link) or 178 (bus-link table entry), then seven values.
    int (*buslink_intlink)(int kind, int swr, int v0, int v1, int v2, int v3, int v4, int v5,
                           int v6);
};
extern SetupTallyHooks gSetupTallyHooks;

// Decoders of the switcher tree (signature of the switcher bridge).
int qlx_dec_xptsource_name(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_xptsource_color(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_xptassign(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_outassign_reentry(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_outassign_aux(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_data7_with_numarg1(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_buslinktableslaveinfo(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_buslinktableinfo(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
