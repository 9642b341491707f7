/*
 * Takes set-up values reported by the switcher bridge into the set-up caches and marks the entries
 * for sending. setup_tally_install puts the writers into gSetupTallyHooks, through which the
 * bridge calls them. A writer checks its indexes, fills one cache entry and then marks it, so a
 * mark is never made for a half-written value. Switcher, port, link and table indexes count from
 * 0, but pairs, source slots and table entries count from 1.
 */
#include "menus/syspnl/setup_tally.h"

#include <cstdio>
#include <cstring>

#include "bridge/swr_setupitems.h"
#include "core/log.h"
#include "menus/swrfxu/swrlink.h"
#include "menus/swrfxu/swroutput.h"
#include "menus/syspnl/setupcache.h"

namespace {

enum { kModule = 191 };

bool bad_swr(const char* who, int swr)
{
    if (swr >= 0 && swr < SETUP_SWR)
        return false;
    Log_Output(3, kModule, "%s: invalid swr index [%d].", who, swr);
    return true;
}

// The cache entry of a signal number's source slot, or null (logged).
XptSource_t* source_of(const char* who, int swr, int signal)
{
    if (bad_swr(who, swr))
        return nullptr;
    // The slot found for the signal counts from 1, so slot 128 is array element 127; a slot
    // outside 1 to SETUP_XPT_SOURCES is refused before it can index the cache.
    int slot = sigconvert_slot(signal);
    if (slot < 1 || slot > SETUP_XPT_SOURCES) {
        Log_Output(3, kModule, "%s: invalid signal_num [%d].", who, signal);
        return nullptr;
    }
    return &XptSource[swr][slot - 1];
}

}  // namespace

int sys_dec_xptsourcenametally(int swr, int signal, const char* name16)
{
    XptSource_t* s = source_of("sys_dec_xptsourcenametally", swr, signal);
    if (!s || !name16)
        return -1;
    // Clearing all 17 bytes first wipes the rest of a longer old name and leaves a terminator
    // behind a full 16-character one.
    memset(s->name, 0, sizeof s->name);
    for (int i = 0; i < 16 && name16[i]; ++i) {
        char c = name16[i];
        // The names travel in comma lists and lines: no separators, no line breaks.
        if (c == '\r' || c == '\n')
            c = '|';
        else if (c == ',')
            c = '_';
        else if ((unsigned char)c < 32 || (unsigned char)c > 0x7F)
            break;  // a byte no font draws ends the name
        s->name[i] = c;
    }
    setup_mark(&s->h);
    return 0;
}

int sys_dec_xptsourcecolortally(int swr, int signal, int color)
{
    XptSource_t* s = source_of("sys_dec_xptsourcecolortally", swr, signal);
    if (!s)
        return -1;
    s->color = (uint8_t)color;
    setup_mark(&s->h);
    return 0;
}

int sys_dec_xptassigntally(int swr, int pair, int video_src, int video_cls, int key_src,
                           int key_cls)
{
    if (bad_swr("sys_dec_xptassigntally", swr))
        return -1;
    if (pair < 1 || pair > SETUP_XPT_PAIRS) {
        Log_Output(3, kModule, "sys_dec_xptassigntally: invalid pair_num [%d].", pair);
        return -1;
    }
    XptAssign_t& a = XptAssign[swr][pair - 1];
    a.video_src = (uint16_t)video_src;
    a.video_cls = (uint8_t)video_cls;
    a.key_src = (uint16_t)key_src;
    a.key_cls = (uint8_t)key_cls;
    // Old and new values are not compared: a repeated report of the same assignment marks the
    // entry again.
    setup_mark(&a.h);
    return 0;
}

int sys_dec_swroutassigntally(int swr, int port, int cls, int signal)
{
    if (bad_swr("sys_dec_swroutassigntally", swr))
        return -1;
    if (port < 0 || port >= SETUP_OUTPORTS) {
        Log_Output(3, kModule, "sys_dec_swroutassigntally: invalid outport [%d].", port);
        return -1;
    }
    if (signal < 0) {
        Log_Output(3, kModule, "sys_dec_swroutassigntally: invalid signal_num [%d].", signal);
        return -1;
    }
    // This comes before the store and the name search, so the name is looked up under class 9 as
    // well. The signal number that came with class 7 or 8 is dropped, though a negative one has
    // already been refused.
    if (cls == 7 || cls == 8) {
        signal = cls == 7 ? 70 : 71;
        cls = 9;
    }
    SwrOutAssign_t& o = SwrOutAssign[swr][port];
    o.cls = (uint8_t)cls;
    o.signal = (uint16_t)signal;
    memset(o.name, 0, sizeof o.name);
    // The table ends at the row with a null text. Signal and class must both match, and the first
    // such row gives the name; without one the name stays empty instead of keeping the former
    // signal's.
    for (const InputSignal_t* r = val_outputsignal_new; r->text; ++r)
        if (r->signal == signal && r->cls == cls) {
            snprintf(o.name, sizeof o.name, "%s", r->text);
            break;
        }
    setup_mark(&o.h);
    // The port's entry has its own head, so the head of the whole table is marked as well.
    setup_mark(&SwrOutSrc);
    SwrOutSrcPortMarked = true;
    return 0;
}

int qlx_dec_buslink_intlink_tally(int kind, int swr, int v0, int v1, int v2, int v3, int v4,
                                  int v5, int v6)
{
    // Another kind is refused without a log line, before the switcher index is checked.
    if (kind != 42 && kind != 178)
        return -1;
    if (bad_swr("qlx_dec_buslink_intlink_tally", swr))
        return -1;
    if (kind == 42) {
        if (v0 < 0 || v0 >= SETUP_INTLINK_BUS) {
            Log_Output(3, kModule, "qlx_dec_buslink_intlink_tally: invalid link [%d].", v0);
            return -1;
        }
        // v1 enable, v2 master bank, v3 slave bank, v4 master bus, v5 slave bus, v6 table.
        IntLinkBusAssign_t& l = IntLinkBusAssign[swr][v0];
        // Bank and bus are joined into one key with the bank in the high byte: bank 2 and bus 5
        // look up 0x0205. A lookup result of 0 means the bus was not found. When v1 is 0 the link
        // is off and all three fields go to 0.
        if (v1 != 0) {
            // A bus the master bus list does not hold leaves its field as it was.
            if (int m = swrlink_master_index((uint16_t)((v2 & 0xFF) << 8 | (v4 & 0xFF))))
                l.master = (uint8_t)m;
            if (int s = swrlink_master_index((uint16_t)((v3 & 0xFF) << 8 | (v5 & 0xFF))))
                l.slave = (uint8_t)s;
            // Tables arrive counted from 0 and are kept from 1, which leaves 0 for none: 7 is kept
            // as 8, while 8 or -1 becomes 0.
            l.table = (uint8_t)(v6 >= 0 && v6 < SETUP_INTLINK_TABLES ? v6 + 1 : 0);
        } else {
            l.master = l.slave = l.table = 0;
        }
        setup_mark(&l.h);
        IsIntLinkBusAssignChanged = 1;
        return 0;
    }
    // Only kind 178 gets here. Its table counts from 0 and its entry from 1, so table 7 entry 128
    // is element [7][127].
    if (v0 < 0 || v0 >= SETUP_INTLINK_TABLES || v1 < 1 || v1 > SETUP_TABLE_ENTRIES) {
        Log_Output(3, kModule, "qlx_dec_buslink_intlink_tally: invalid table [%d] entry [%d].",
                   v0, v1);
        return -1;
    }
    IntLinkTableAssign_t& e = IntLinkTableAssign[swr][v0][v1 - 1];
    e.entry = (uint16_t)v1;
    e.value = (uint16_t)v2;
    setup_mark(&e.h);
    IsIntLinkTableAssignChanged = 1;
    return 0;
}

void setup_tally_install()
{
    gSetupTallyHooks = SetupTallyHooks{sys_dec_xptsourcenametally, sys_dec_xptsourcecolortally,
                                       sys_dec_xptassigntally, sys_dec_swroutassigntally,
                                       qlx_dec_buslink_intlink_tally};
}
