#pragma once
// The set-up cache writers the switcher bridge calls for its set-up items: crosspoint source
// names and colours, crosspoint pair assignments, output assignments and internal bus links.
// Each stores the value in its cache entry, copies the entry's subscriber count to its send
// count and sets need-send, and marks the cache changed; 0, or -1 (logged) when it refuses its
// values (a switcher index above 1, an entry out of range), storing nothing.

// swr 0 or 1, signal 0-199 (a signal without a source slot is refused), 16-character name
// (control characters become 0, CR and LF "|", "," "_").
int sys_dec_xptsourcenametally(int swr, int signal, const char* name16);
int sys_dec_xptsourcecolortally(int swr, int signal, int color);
// pair 1-128.
int sys_dec_xptassigntally(int swr, int pair, int video_src, int video_cls, int key_src,
                           int key_cls);
// port 0-47, signal 0 or more; class 7 is kept as class 9 signal 70, class 8 as class 9
// signal 71.
int sys_dec_swroutassigntally(int swr, int port, int cls, int signal);
// kind 42: (link index, enable, table, master bank, master bus, slave bank, slave bus);
// kind 178: (table 0-7, entry 1-128, value, unused...). Another kind: -1.
int qlx_dec_buslink_intlink_tally(int kind, int swr, int v0, int v1, int v2, int v3, int v4,
                                  int v5, int v6);

// Installs the writers above in the switcher bridge.
void setup_tally_install();
