// Switcher set-up items that feed the set-up caches (see swr_setupitems.h). The decoders of the
// set-up region sit after cmd1 (source names, assignments, bus-link tables) or after cmd2
// (internal bus link): the host byte lies 5 or 6 bytes before the value.
#include "bridge/swr_setupitems.h"

#include <cstdio>
#include <cstring>

#include "bridge/access.h"
#include "core/log.h"

// Indexed by signal number, giving a slot from 1 to 128, or 0 where the signal has none. Each slot
// from 1 to 128 appears exactly once, so two signals never share a name item. The order is not
// monotonic: signal 79 gives 80, signal 80 gives 103, and slots 81 and 82 belong to signals 193
// and 194.
const uint8_t sigconvert_tbl[200] = {
    /*   0 */ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    /*  20 */ 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
    /*  40 */ 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
    /*  60 */ 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
    /*  80 */ 103, 104, 84, 97, 98, 99, 100, 101, 102, 111, 112, 105, 106, 107, 108, 109, 110, 119, 120, 113,
    /* 100 */ 114, 115, 116, 117, 118, 127, 128, 83, 121, 122, 123, 124, 125, 126, 85, 86, 87, 88, 89, 90,
    /* 120 */ 91, 92, 93, 94, 95, 96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 140 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 160 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 180 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 81, 82, 0, 0, 0, 0, 0,
};

// All hooks start null. The decoders test the hook they need before calling it, so a message that
// arrives before the hooks are filled in is logged rather than crashing.
SetupTallyHooks gSetupTallyHooks = {};

// Bounds-checked form of the table lookup. An out-of-range signal gives the same 0 as an unmapped
// one, so callers need a single test.
int sigconvert_slot(int signal)
{
    return signal >= 0 && signal < 200 ? sigconvert_tbl[signal] : 0;
}

namespace {

enum { kModule = 271 };

// The item sizes below are this head plus the value, written out as numbers: 22 - 19, 9 - 6 and 10
// - 7 all leave 3 bytes for it. If the head's size changes, they must change too.
constexpr long kHead = (long)sizeof(BufHead_t);
constexpr long kNameItem = 22;   // head, class, signal (2), name (16)
constexpr long kNameValue = 19;
constexpr long kXptItem = 9;     // head, video class, key class, video source, key source
constexpr long kXptValue = 6;
constexpr long kLinkItem = 10;   // head, 7 link bytes
constexpr long kTableItem = 9;   // head, 6 entry bytes
constexpr long kTableRoom = SWR_BUSLINK_ENTRIES * kTableItem;  // 1,152 bytes a table

// Reads a big-endian 16-bit number, so the bytes 0x01 0x2C give 300. The result is never negative,
// which is why callers check only the upper limit where 0 is allowed.
int be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

// Switcher index of the hook calls: 1 for host 2, else 0 (a message to both reports for
// switcher 1 on both copies).
int swr_index(int host) { return host == 2 ? 1 : 0; }

// Modes 0 to 12 (the head modes and the data modes) are the only ones these items serve.
bool head_mode(int mode) { return mode >= 0 && mode <= 16 && mode != 11 && mode != 13; }

// Returns -1 so that a caller can return it directly or add it to a running sum.
int refused_hook(const char* who)
{
    Log_Output(3, kModule, "%s: the set-up caches are not ready.", who);
    return -1;
}

}  // namespace

// Finds the item through the signal number in bytes 1-2, so even a read or a head mode needs those
// bytes filled in. A write updates the mirror first and then calls the hook: with no hook the
// result is -1, but the new name is already stored.
int qlx_dec_xptsource_name(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                           int avail)
{
    if (!val || avail < 3)
        return -1;  // no signal number to find the item by
    int signal = be16(val + 1);
    if (signal >= 200) {
        Log_Output(3, kModule, "qlx_dec_xptsource_name: illegal primary No. = [0x%02X].", signal);
        return 0;
    }
    // The lookup is safe without sigconvert_slot because the signal is already known to be below
    // 200.
    int slot = sigconvert_tbl[signal];
    if (slot == 0 || slot > 128) {
        Log_Output(3, kModule, "qlx_dec_xptsource_name: invalid signum [%d].", slot - 1);
        return -1;
    }
    // Slots count from 1, so slot 1 starts 22 bytes past off and slot 128 at 2,816. The table's
    // room must therefore cover 129 items.
    uint8_t* item = base + off + slot * kNameItem;
    BufHead_t* h = (BufHead_t*)item;
    uint8_t* data = item + kHead;
    if (mode == WR_DATA) {
        if (avail < kNameValue)
            return -1;
        *flag = h->flag;
        // The comparison must come before the copy below, which would make both sides equal. Only
        // the reported flag loses the bit; the stored head keeps it.
        if ((h->flag & BUFHEAD_PIEINQUIRY) && memcmp(data, val, kNameValue) == 0)
            *flag = (uint8_t)(h->flag & ~BUFHEAD_PIEINQUIRY);  // unchanged: editors need not see it
        memset(data, 0, kNameValue);
        memcpy(data, val, kNameValue);
        // One byte longer than the name field and zeroed, so a name that fills all 16 bytes still
        // reaches the hook terminated.
        char name[17] = {};
        memcpy(name, data + 3, 16);
        if (!gSetupTallyHooks.xptsourcename)
            return refused_hook("qlx_dec_xptsource_name");
        return gSetupTallyHooks.xptsourcename(swr_index(val[-5]), signal, name);
    }
    if (mode == RD_DATA) {
        if (avail < kNameValue)
            return -1;
        *flag = h->flag;
        memcpy(val, data, kNameValue);
        // The result is the length of the name, 0 to 16, not the 19 bytes copied.
        return (int)strnlen((const char*)data + 3, 16);
    }
    if (head_mode(mode))
        bufhead_apply(mode, h, flag, 16);
    return 0;
}

// Passes the colour in byte 4 straight to the hook and stores nothing in the mirror, so every mode
// but a write returns 0. The signal number is not range-checked here.
int qlx_dec_xptsource_color(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    if (mode != WR_DATA)
        return 0;
    if (!val || avail < 5)
        return -1;
    if (!gSetupTallyHooks.xptsourcecolor)
        return refused_hook("qlx_dec_xptsource_color");
    return gSetupTallyHooks.xptsourcecolor(swr_index(val[-5]), be16(val + 1), val[4]);
}

// Handles a run of consecutive assignments: bytes 1-2 give the first number, bytes 3-4 plus byte 0
// the count, and 6-byte records follow from byte 5. The count is cut down to fit rather than
// refused.
int qlx_dec_xptassign(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail)
{
    if (!val || avail < 5)
        return -1;
    int first = be16(val + 1);
    if (first < 1 || first > 128) {
        Log_Output(3, kModule, "qlx_dec_xptassign: illegal primary No. = [0x%02X].", first);
        return 0;
    }
    // The writers send 0 in the sub-command byte.
    int count = be16(val + 3) + val[0];
    // Only data modes carry records; the head modes (an editor's mark) take the pairs the
    // count names, as the read form of the item gives them.
    int room = (avail - 5) / (int)kXptValue;
    // Keeps the record loops inside the buffer: with avail 23, (23 - 5) / 6 leaves room for 3
    // records whatever count was sent.
    if ((mode == WR_DATA || mode == RD_DATA) && count > room)
        count = room;
    // Stops the run at assignment 128: from first 120, at most 9 items are touched.
    if (count > 128 - first + 1)
        count = 128 - first + 1;
    uint8_t* rec = val + 5;
    if (mode == WR_DATA) {
        int sum = 0;
        bool changed = false;
        uint8_t reported = 0;
        // One flag has to stand for the whole run. It is the last record's flag, with the inquiry
        // bit set if at least one record changed and clear if all were equal. A count of 0 reports
        // flag 0.
        for (int i = 0; i < count; ++i, rec += kXptValue) {
            uint8_t* item = base + off + (first + i) * kXptItem;
            BufHead_t* h = (BufHead_t*)item;
            // Compared before the copy further down overwrites the old record.
            bool equal = memcmp(item + kHead, rec, kXptValue) == 0;
            reported = h->flag;
            if (!changed) {
                if ((h->flag & BUFHEAD_PIEINQUIRY) && equal)
                    reported = (uint8_t)(h->flag & ~BUFHEAD_PIEINQUIRY);
                else if (!equal)
                    changed = true;
            }
            memcpy(item + kHead, rec, kXptValue);
            if (!gSetupTallyHooks.xptassign) {
                // The record is already mirrored at this point, and each one without a hook adds
                // -1, so three records return -3.
                sum += refused_hook("qlx_dec_xptassign");
                continue;
            }
            // [video class][key class][video source][key source]
            sum += gSetupTallyHooks.xptassign(swr_index(val[-5]), first + i, be16(rec + 2), rec[0],
                                              be16(rec + 4), rec[1]);
        }
        if (changed)
            reported |= BUFHEAD_PIEINQUIRY;
        *flag = reported;
        return sum;
    }
    if (mode == RD_DATA) {
        for (int i = 0; i < count; ++i, rec += kXptValue) {
            uint8_t* item = base + off + (first + i) * kXptItem;
            memcpy(rec, item + kHead, kXptValue);
            *flag = ((BufHead_t*)item)->flag;
        }
        // Counts only the record bytes; the 5 bytes ahead of them are left out.
        return count * (int)kXptValue;
    }
    if (head_mode(mode))
        for (int i = 0; i < count; ++i)
            bufhead_apply(mode, (BufHead_t*)(base + off + (first + i) * kXptItem), flag, 16);
    return 0;
}

// Forwards an output assignment with the class fixed at 1, since the message carries only a port
// and a signal. Nothing is mirrored.
int qlx_dec_outassign_reentry(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    if (mode != WR_DATA)
        return 0;
    if (!val || avail < 2)
        return -1;
    int port = val[0], cls = 1, signal = val[1];
    if (log_get_loglevel() <= 0)
        printf("qlx_dec_outassign_reentry: outport = [%d], class = [%d], signal_num = [%d].\n",
               port, cls, signal);
    if (!gSetupTallyHooks.swroutassign)
        return refused_hook("qlx_dec_outassign_reentry");
    return gSetupTallyHooks.swroutassign(swr_index(val[-5]), port, cls, signal);
}

// Like the reentry form, but the class comes from the message and must be 7 to 9. Only class 9
// carries a signal byte, so it needs a third byte; the others pass signal 0.
int qlx_dec_outassign_aux(int mode, uint8_t*, long, uint8_t* val, uint8_t*, int avail)
{
    if (mode != WR_DATA)
        return 0;
    if (!val || avail < 2)
        return -1;
    int port = val[0], cls = val[1];
    if (cls < 7 || cls > 9) {
        Log_Output(3, kModule, "qlx_dec_outassign_aux: invalid class [%d].", cls);
        return -1;
    }
    if (cls == 9 && avail < 3)
        return -1;
    int signal = cls == 9 ? val[2] : 0;
    if (log_get_loglevel() <= 0)
        printf("qlx_dec_outassign_aux: outport = [%d], class = [%d], signal_num = [%d].\n", port,
               cls, signal);
    if (!gSetupTallyHooks.swroutassign)
        return refused_hook("qlx_dec_outassign_aux");
    return gSetupTallyHooks.swroutassign(swr_index(val[-5]), port, cls, signal);
}

int qlx_dec_data7_with_numarg1(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                               int avail)
{
    // Tested before val is looked at, so an unserved mode returns 0 even with a null value.
    if (mode < 0 || mode > 12)
        return 0;
    if (!val || avail < 1)
        return -1;
    int link = val[0];
    // The cache holds 64 links; the mirror gives them the same room and refuses the rest.
    if (link >= SWR_BUSLINK_LINKS) {
        Log_Output(3, kModule, "qlx_dec_data7_with_numarg1: illegal link No. = [%d].", link);
        return -1;
    }
    // Links count from 0, unlike the name and assignment items: link 2 lies 20 bytes past off.
    uint8_t* item = base + off + link * kLinkItem;
    BufHead_t* h = (BufHead_t*)item;
    uint8_t* data = item + kHead;
    if (mode == WR_DATA) {
        if (avail < 8)
            return -1;
        // Marked before the flag is read, so the caller gets the head's state after this write.
        bufhead_mark_written(h);
        *flag = h->flag;
        memcpy(data, val + 1, 7);
        const uint8_t* v = val + 1;
        // Clearing affects only what the hook receives. The mirror keeps all seven bytes as sent,
        // including v[2], which the hook is never given.
        bool on = v[0] != 0;  // byte 1 of 0 clears the link
        int r = gSetupTallyHooks.buslink_intlink
                    ? gSetupTallyHooks.buslink_intlink(42, swr_index(val[-6]), link,
                                                       on ? v[0] : 0, on ? v[1] : 0,
                                                       on ? v[3] : 0, on ? v[4] : 0,
                                                       on ? v[5] : 0, on ? v[6] : 0)
                    : refused_hook("qlx_dec_data7_with_numarg1");
        (void)r;  // the item is stored either way
        return 7;
    }
    if (mode == RD_DATA) {
        if (avail < 8)
            return -1;
        *flag = h->flag;
        memcpy(val + 1, data, 7);
        return 7;
    }
    bufhead_apply(mode, h, flag, 12);
    return 7;
}

namespace {

// Both bus-link table forms: the entry number is bytes 1-2 (slave form) or 3-4.
int buslinktable(const char* who, int entry_at, int mode, uint8_t* base, long off, uint8_t* val,
                 uint8_t* flag, int avail)
{
    // Both forms share this layout and differ only in where the entry number sits, so entry_at
    // also sets the shortest value accepted: 3 bytes for the slave form, 5 for the other.
    if (mode < 0 || mode > 12)
        return 0;
    if (!val || avail < entry_at + 2)
        return -1;
    int table = val[0];
    int entry = be16(val + entry_at);
    if (table >= SWR_BUSLINK_TABLES || entry < 1 || entry > SWR_BUSLINK_ENTRIES) {
        Log_Output(3, kModule, "%s: illegal table [%d] or entry [%d].", who, table, entry);
        return -1;
    }
    // Tables count from 0 and entries from 1: table 2, entry 5 lies at 2 * 1,152 + 4 * 9 = 2,340
    // bytes past off.
    uint8_t* item = base + off + table * kTableRoom + (entry - 1) * kTableItem;
    BufHead_t* h = (BufHead_t*)item;
    uint8_t* data = item + kHead;
    if (mode == WR_DATA) {
        if (avail < 7)
            return -1;
        bufhead_mark_written(h);
        *flag = h->flag;
        // The six stored bytes include the entry number itself, so a later read overwrites the
        // number it was addressed by with the stored copy.
        memcpy(data, val + 1, 6);
        // The hook's result is dropped and a missing hook is only logged; the write returns 6 in
        // both cases because the item is already stored.
        if (gSetupTallyHooks.buslink_intlink)
            gSetupTallyHooks.buslink_intlink(178, swr_index(val[-5]), table, entry, be16(val + 5),
                                             0, 0, 0, 0);
        else
            refused_hook(who);
        return 6;
    }
    if (mode == RD_DATA) {
        if (avail < 7)
            return -1;
        *flag = h->flag;
        memcpy(val + 1, data, 6);
        return 6;
    }
    bufhead_apply(mode, h, flag, 12);
    return 6;
}

}  // namespace

int qlx_dec_buslinktableslaveinfo(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                                  int avail)
{
    return buslinktable("qlx_dec_buslinktableslaveinfo", 1, mode, base, off, val, flag, avail);
}

int qlx_dec_buslinktableinfo(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                             int avail)
{
    return buslinktable("qlx_dec_buslinktableinfo", 3, mode, base, off, val, flag, avail);
}
