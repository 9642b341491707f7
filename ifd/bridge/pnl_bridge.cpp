/*
 * Decodes the messages of the panel link and applies them to a mirror of the panel's items, each
 * kept as a head followed by its value. panel_bridgefunc_bufaccess checks the header and picks a
 * handler by aid; table-driven aids go through panel_table_dispatch, which finds the row of the
 * command word and calls its decoder with the item's region. The mode decides whether the decoder
 * stores the data, appends the stored value to the message, or works on the head alone. The result
 * is the item's flag byte, or -1, and a write whose flag carries the inquiry bit is also passed to
 * the plug-in editors. panel_core_items_init resets the item stores behind all this.
 */
#include "bridge/pnl_bridge.h"

#include <cstdio>
#include <cstring>

#include "bridge/notices_proc.h"
#include "bridge/pnl_addr_setup.h"
#include "bridge/pnl_device.h"
#include "bridge/pnl_events.h"
#include "bridge/pnl_items.h"
#include "bridge/pnl_macro.h"
#include "bridge/pnl_router.h"
#include "bridge/pnl_setup.h"
#include "bridge/pnl_tallysetup.h"
#include "bridge/pnl_shotbox.h"
#include "bridge/pnl_timeline.h"
#include "core/bytes.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/notices.h"
#include "core/pie_link.h"
#include "core/sendpace.h"
#include "core/util.h"


namespace {
enum { kPanelBridgeModule = 769 };

// Item shapes: head, then the value.
constexpr long kHead = (long)sizeof(BufHead_t);
constexpr long item_size(int width) { return kHead + width; }

// Regions of the operation items (aid 11), one after the other.
enum { kKnobs = 7, kProcs = 7, kVersions = 6, kVersionText = 256 };
// Each offset is the previous region's offset plus that region's count times its item size, so a
// changed count or width shifts everything behind it. Counts and widths must agree with the rows
// of Pnltbl_Operation and the widths of their decoders; otherwise an index that passes the range
// check reaches into the next region.
constexpr long kRgVd = 0;
constexpr long kRgKnob = kRgVd + item_size(5);
constexpr long kRgProc = kRgKnob + kKnobs * item_size(2);
constexpr long kRgVersion = kRgProc + kProcs * item_size(1);
constexpr long kRgOpShort6 = kRgVersion + kVersions * item_size(kVersionText);
constexpr long kRgOpData3_7 = kRgOpShort6 + item_size(2);
constexpr long kRgOpData3_8 = kRgOpData3_7 + item_size(3);
constexpr long kRgAux0A = kRgOpData3_8 + 2 * item_size(3);
constexpr long kRgAux0B = kRgAux0A + 2 * item_size(1);
constexpr long kRgOpByte0E = kRgAux0B + 2 * item_size(1);
constexpr long kRgOpByte0F = kRgOpByte0E + item_size(1);
constexpr long kRgOpByte10 = kRgOpByte0F + item_size(1);
constexpr long kRgOpByte15 = kRgOpByte10 + item_size(1);
constexpr long kRgOpByte16 = kRgOpByte15 + item_size(1);
constexpr long kRgOpByte17 = kRgOpByte16 + item_size(1);
constexpr long kRgOpByte18 = kRgOpByte17 + item_size(1);
constexpr long kRgBank = kRgOpByte18 + item_size(1);
constexpr long kRgOpByte1A = kRgBank + 6 * 8 * item_size(1);
constexpr long kRgBoard = kRgOpByte1A + 12 * item_size(1);
// The size is the end of the last region. A region added behind the boards must become the new
// base of this sum, or its items would lie outside PnlBuf.
constexpr long kPnlBufSize = kRgBoard + 8 * item_size(8);

uint8_t PnlBuf[kPnlBufSize];

// The highest head mode let through here is RD_PIEINQUIRY. Callers whose items take no editor
// inquiries turn modes above SUB_SENDCOUNT into -1 before they call.
int panel_dec_pnlbhead(int mode, uint8_t* item, uint8_t*, uint8_t* flag)
{
    bufhead_apply(mode, (BufHead_t*)item, flag, RD_PIEINQUIRY);
    return 0;
}

// ---- generic members -----------------------------------------------------------------------

enum Order { kBytes, kHost };  // value kept as sent, or a big-endian number kept in host order

// Describes one member of the generic family. A kHost member must be 2 or 4 bytes wide, because
// store_value handles a kHost width other than 2 as four bytes.
struct GenericForm {
    const char* name;
    int module;
    int width;
    bool indexed;
    Order order;
    bool editor;  // takes part in plug-in editor inquiries
};

// Set-up bytes the panel's initial read waits for: command -> PnlInitReadInfo word.
void note_initread_setup(const uint8_t* cmd)
{
    // The aid is read from the two bytes in front of the command word, so cmd has to point into a
    // message. The bank decoder passes its pointer one byte further on; the test then sees 0x0B00
    // or 0x0B80, never 10, and returns.
    if ((cmd[-2] << 8 | cmd[-1]) != 10)
        return;
    // Words 0 and 1 to 6 of PnlInitReadInfo are set by the address and system configuration
    // decoders; the set-up bytes take 7 to 12.
    static const struct { uint16_t cmd; int word; } kWaits[] = {
        {9, 7}, {10, 8}, {11, 9}, {7, 10}, {1, 11}, {2, 12}};
    uint16_t c = (uint16_t)((cmd[0] << 8 | cmd[1]) & 0x7FFF);
    // Only a word that is still 0 is raised to 1, so a later write of the same item leaves a word
    // that already holds another value alone.
    for (const auto& w : kWaits)
        if (w.cmd == c && PnlInitReadInfo[w.word] == 0)
            PnlInitReadInfo[w.word] = 1;
}

void trace_value(const GenericForm& f, const char* what, const uint8_t* mirror, long off,
                 const BufHead_t* h, const uint8_t* v)
{
    // A level-0 line reaches the log only at log level 0: the tally pass reads these items on
    // every pass, so nothing is formatted above it.
    if (log_get_loglevel() > 0)
        return;
    // Four characters go out for each byte, and the loop below stops once fewer than six places
    // are left, so the text keeps its terminator for any width.
    char text[64];
    int n = 0;
    // Mirror items sit at any offset: host-order members are read by copy, not through a cast.
    uint16_t w16 = 0;
    uint32_t w32 = 0;
    if (f.width == 1)
        n = snprintf(text, sizeof text, "0x%02X.", v[0]);
    else if (f.order == kHost && f.width == 2) {
        memcpy(&w16, v, 2);
        n = snprintf(text, sizeof text, "0x%04X.", (unsigned)w16);
    } else if (f.order == kHost) {
        memcpy(&w32, v, 4);
        n = snprintf(text, sizeof text, "0x%08lX.", (unsigned long)w32);
    } else
        for (int i = 0; i < f.width && n < (int)sizeof text - 5; ++i)
            n += snprintf(text + n, sizeof text - (size_t)n, "[%02X]", v[i]);
    Log_Output(0, f.module, "%s: %s, base = [%p], offset == [0x%08lX], flag == %u, refcount = %d, data = %s",
               f.name, what, (const void*)mirror, (unsigned long)off, h->flag, h->refcount, text);
}

// Numbers arrive with the high byte first: 12 34 is kept as the host number 0x1234. The copy
// through memcpy is needed because items follow one another without padding and may start at an
// odd address.
void store_value(const GenericForm& f, uint8_t* dst, const uint8_t* src)
{
    if (f.order == kHost && f.width == 2) {
        uint16_t v = be16(src);
        memcpy(dst, &v, 2);
    } else if (f.order == kHost) {
        uint32_t v = (uint32_t)be16(src) << 16 | be16(src + 2);
        memcpy(dst, &v, 4);
    } else {
        memcpy(dst, src, (size_t)f.width);
    }
}

// The whole family: the item is chosen by the index byte (members with index), checked
// against the region so that an index beyond it touches nothing.
int generic_dec(const GenericForm& f, int mode, uint8_t* mirror, const PnlRegion_t& rg,
                uint8_t* cmd, uint8_t* flag, int have)
{
    // The value starts at cmd[2], right behind the command word, or at cmd[3] when an index byte
    // comes first.
    int idx = 0, at = 2;
    if (f.indexed) {
        if (have < 1)
            return 0;
        idx = cmd[2];
        at = 3;
        // The count itself is already out of range: with 12 items the last index is 11. Members
        // without an index do not look at the count and use the first item of the region.
        if (idx >= rg.items) {
            Log_Output(3, f.module, "%s: index [%d] out of range [%d].", f.name, idx, rg.items);
            return 0;
        }
    }
    long off = rg.offset + idx * item_size(f.width);
    BufHead_t* h = (BufHead_t*)(mirror + off);
    uint8_t* v = mirror + off + kHead;
    if (log_get_loglevel() <= 0)
        printf("%s: base = [%p], offset == [0x%08lX], flag == %u, refcount = %d, needsend = %d.\n",
               f.name, (void*)mirror, (unsigned long)off, h->flag, h->refcount, h->sendcount);
    if (mode == WR_DATA) {
        // The data must hold the index byte, if there is one, and the full value; an indexed short
        // needs 1 + 2 = 3 bytes. A shorter write is dropped before the head is touched, so the old
        // value and its state stay.
        if (have < at - 2 + f.width)
            return 0;
        uint8_t old[4];
        bool same = false;
        // The old value has to be saved before store_value overwrites it, and only items that
        // editors can ask about need the comparison. The width limit matches the four bytes of
        // old.
        if (f.editor && f.width <= 4) {
            memcpy(old, v, (size_t)f.width);
            same = true;
        }
        // The flag is taken from the head after this call, so the caller gets the state that
        // includes this write.
        bufhead_mark_written(h);
        store_value(f, v, cmd + at);
        *flag = h->flag;
        // Only the returned copy loses the bit. The head keeps it, so the inquiry stays pending
        // and the next write that changes the value is still forwarded by to_editors.
        if (same && (h->flag & BUFHEAD_PIEINQUIRY) && memcmp(old, v, (size_t)f.width) == 0)
            *flag = (uint8_t)(h->flag & ~BUFHEAD_PIEINQUIRY);  // unchanged: not forwarded
        note_initread_setup(cmd);
        if (f.module != 2175)
            trace_value(f, "WR_DATA", mirror, off, h, v);
        return f.width;
    }
    if (mode == RD_DATA) {
        // The value goes behind the request, so the message buffer must have room for it. The
        // returned width is what panel_table_dispatch adds to the length: a read of an indexed
        // short comes in with length 5 and leaves with 7.
        memcpy(cmd + at, v, (size_t)f.width);  // host-order members give back host order
        *flag = h->flag;
        if (f.module != 2175)
            trace_value(f, "RD_DATA", mirror, off, h, v);
        return f.width;
    }
    // Head modes beyond SUB_SENDCOUNT mean something only for editor members; for the others they
    // are passed on as -1.
    panel_dec_pnlbhead(f.editor ? mode : (mode > SUB_SENDCOUNT ? -1 : mode), (uint8_t*)h,
                       nullptr, flag);
    return f.width;
}

}  // namespace

// Defines one public decoder per member. The function's name also becomes the name in its log
// lines, and the form is a static constant, so it is built once.
#define PNL_GENERIC(fn, module, width, indexed, order, editor)                                   \
    int fn(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag,      \
           int have)                                                                             \
    {                                                                                            \
        static const GenericForm f = {#fn, module, width, indexed, order, editor};               \
        return generic_dec(f, mode, mirror, rg, cmd, flag, have);                                \
    }
// The width given here has to equal the one used for item_size in the region of each table row
// that names the decoder, since generic_dec computes its item offsets from it.
PNL_GENERIC(panel_dec_byte, 784, 1, false, kBytes, false)
PNL_GENERIC(panel_dec_byte_with_check_pie, 881, 1, false, kBytes, true)
PNL_GENERIC(panel_dec_short, 785, 2, false, kHost, false)
PNL_GENERIC(panel_dec_long, 786, 4, false, kHost, false)
PNL_GENERIC(panel_dec_data3, 823, 3, false, kBytes, false)
PNL_GENERIC(panel_dec_data5, 858, 5, false, kBytes, false)
PNL_GENERIC(panel_dec_data13, 2175, 13, false, kBytes, false)
PNL_GENERIC(panel_dec_byte_with_numarg1, 790, 1, true, kBytes, false)
PNL_GENERIC(panel_dec_short_with_numarg1, 822, 2, true, kHost, false)
PNL_GENERIC(panel_dec_data3_with_numarg1, 824, 3, true, kBytes, false)
PNL_GENERIC(panel_dec_data4_with_numarg1, 825, 4, true, kBytes, false)
PNL_GENERIC(panel_dec_data5_with_numarg1, 853, 5, true, kBytes, false)
PNL_GENERIC(panel_dec_data8_with_numarg1, 854, 8, true, kBytes, false)
#undef PNL_GENERIC

namespace {

// ---- operation items (aid 11) --------------------------------------------------------------

enum { kVdModule = 799, kKnobModule = 800, kProcStatusModule = 801, kVersionModule = 802,
       kKeySSModule = 803, kAuxModule = 874 };

// The value is five bytes: the byte as sent, then a four-byte count of writes in host order, which
// wraps to 0 after 0xFFFFFFFF.
int panel_dec_vd(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag,
                 int have)
{
    BufHead_t* h = (BufHead_t*)(mirror + rg.offset);
    uint8_t* data = mirror + rg.offset + kHead;
    if (mode == WR_DATA) {
        if (have < 1)
            return 0;
        bufhead_mark_written(h);
        *flag = h->flag;
        data[0] = cmd[2];
        // The count starts one byte into the value, so it is copied out and back rather than
        // accessed through a pointer.
        uint32_t count;
        memcpy(&count, data + 1, 4);
        ++count;
        memcpy(data + 1, &count, 4);
        // Publishes the new count after the mirror has been updated, so both hold the same number.
        gPnl_VdCount = count;
        Log_Output(0, kVdModule,
                   "panel_dec_vd: WR_DATA, base = [%p], offset == [0x%08lX], flag == %u,\t\t\t\t "
                   "refcount = %d, data = 0x%02X, vdcount = %lu.",
                   (void*)mirror, (unsigned long)rg.offset, h->flag, h->refcount, data[0],
                   (unsigned long)count);
        return 5;
    }
    if (mode == RD_DATA) {
        // The reply carries the byte and the count, although the panel sends only the byte. The
        // count goes out in host order.
        memcpy(cmd + 2, data, 5);
        *flag = h->flag;
        return 5;
    }
    panel_dec_pnlbhead(mode > SUB_SENDCOUNT ? -1 : mode, (uint8_t*)h, nullptr, flag);
    return 5;
}

// The knob id is not checked by the panel's own table: an id without an item is refused here.
int panel_dec_knob(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag,
                   int have)
{
    if (have < 1)
        return 0;
    int id = cmd[2];
    if (id >= rg.items) {
        Log_Output(3, kKnobModule, "panel_dec_knob: illegal knob id = [%d].", id);
        return 0;
    }
    long off = rg.offset + id * item_size(2);
    BufHead_t* h = (BufHead_t*)(mirror + off);
    uint8_t* v = mirror + off + kHead;
    if (mode == WR_DATA) {
        // One id byte and a two-byte position are needed.
        if (have < 3)
            return 0;
        bufhead_mark_written(h);
        uint16_t val = be16(cmd + 3);
        memcpy(v, &val, 2);
        *flag = h->flag;
        Log_Output(0, kKnobModule, "panel_dec_knob: WR_DATA, offset == [0x%08lX], data = 0x%04X.",
                   (unsigned long)off, val);
        return 2;
    }
    if (mode == RD_DATA) {
        uint16_t val;
        memcpy(&val, v, 2);
        // Unlike the host-order members of the generic family, a knob is turned back to high byte
        // first, so a reader gets the bytes as the panel sent them.
        put_be16(cmd + 3, val);
        *flag = h->flag;
        return 2;
    }
    panel_dec_pnlbhead(mode > SUB_SENDCOUNT ? -1 : mode, (uint8_t*)h, nullptr, flag);
    return 2;
}

int panel_dec_procstatus(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                         uint8_t* flag, int have)
{
    if (have < 1)
        return 0;
    int id = cmd[2];
    if (id >= rg.items) {
        Log_Output(3, kProcStatusModule,
                   "panel_dec_procstatus: illegal proc No. = [%d] > HOST_MAX.", id);
        return 0;
    }
    long off = rg.offset + id * item_size(1);
    BufHead_t* h = (BufHead_t*)(mirror + off);
    uint8_t* v = mirror + off + kHead;
    if (mode == WR_DATA) {
        if (have < 2)
            return 0;
        bufhead_mark_written(h);
        *flag = h->flag;
        v[0] = cmd[3];
        // The tally side is told after the mirror holds the new status, and on each accepted
        // write, even when the status is the same as before.
        pnl_dec_procstatus_tally(id, v[0]);
        Log_Report(log_get_loglevel() <= 0 ? REPORT_STDOUT : REPORT_LOG, 0, kProcStatusModule,
                   "panel_dec_procstatus: WR_DATA, base = [%p], offset == [0x%08lX], flag == %u, "
                   "refcount = %d, data = 0x%02X.",
                   (void*)mirror, (unsigned long)off, h->flag, h->refcount, v[0]);
        return 1;
    }
    if (mode == RD_DATA) {
        cmd[3] = v[0];
        *flag = h->flag;
        return 1;
    }
    panel_dec_pnlbhead(mode > SUB_SENDCOUNT ? -1 : mode, (uint8_t*)h, nullptr, flag);
    return 1;
}

int panel_dec_versioninfo(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                          uint8_t* flag, int have)
{
    if (have < 1)
        return 0;
    int id = cmd[2];
    if (id >= rg.items) {
        Log_Output(3, kVersionModule,
                   "panel_dec_versioninfo: illegal software id = [%d] > MAX_VERSIONINFO.", id);
        return 0;
    }
    long off = rg.offset + id * item_size(kVersionText);
    BufHead_t* h = (BufHead_t*)(mirror + off);
    char* text = (char*)(mirror + off + kHead);
    if (mode == WR_DATA) {
        bufhead_mark_written(h);
        *flag = h->flag;
        // The text need not be terminated in the message, so the search is bounded by the data
        // left behind the id byte. A write with the id alone gives n = 0 and empties the stored
        // text.
        size_t n = strnlen((const char*)cmd + 3, (size_t)(have - 1));
        // Longer texts are cut to 255 characters, which leaves room for the terminator that the
        // read below relies on.
        if (n > kVersionText - 1)
            n = kVersionText - 1;
        memcpy(text, cmd + 3, n);
        text[n] = 0;
        return 0;
    }
    if (mode == RD_DATA) {
        size_t n = strnlen(text, kVersionText);
        // The terminator is copied but not counted in the result: a text of 4 characters puts 5
        // bytes into the message and lengthens it by 4. An empty text leaves the length as it was.
        memcpy(cmd + 3, text, n + 1);
        *flag = h->flag;
        return (int)n;
    }
    panel_dec_pnlbhead(mode > SUB_SENDCOUNT ? -1 : mode, (uint8_t*)h, nullptr, flag);
    return 0;
}

// Keeps its data in the two recall-mode arrays instead of the mirror, so there is no head and the
// flag stays 0. Modes other than a write only run the checks.
int panel_dec_key_ss_attrib(int mode, uint8_t*, const PnlRegion_t&, uint8_t* cmd, uint8_t*,
                            int have)
{
    if (have < 3)
        return 0;
    int me = cmd[2], key = cmd[3];
    if (me > 3) {
        Log_Output(3, kKeySSModule, "panel_dec_key_ss_attrib: illegal ME id = [%d] > ME3.", me);
        return 0;
    }
    if (key > 3) {
        Log_Output(3, kKeySSModule, "panel_dec_key_ss_attrib: illegal Keyer id = [%d] > key4.",
                   key);
        return 0;
    }
    if (mode == WR_DATA) {
        KeySSRecallMode[0][me][key] = cmd[4];
        // Marks the entry as received, which tells a stored mode of 0 from one that never came.
        // Both arrays are set before snapcache_changed is called, so whatever reacts to it finds
        // them complete.
        IsKeySSRecallMode[0][me][key] = 1;
        snapcache_changed();
        Log_Output(0, kKeySSModule, "panel_dec_key_ss_attrib: WR_DATA, data = [%x].", cmd[4]);
    }
    return 0;
}

int panel_dec_auxbuttonselect(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                              uint8_t* flag, int have)
{
    static const GenericForm f = {"panel_dec_auxbuttonselect", kAuxModule, 1, true, kBytes, false};
    // generic_dec would refuse the same index; testing it here first gives the log line its own
    // wording. Data without an index byte falls through and is dropped there.
    if (have >= 1 && cmd[2] >= rg.items) {
        Log_Output(3, kAuxModule,
                   "panel_dec_auxbuttonselect: illegal auxbox No. = [0x%02X] > MAX_AUXBOX.", cmd[2]);
        return 0;
    }
    return generic_dec(f, mode, mirror, rg, cmd, flag, have);
}

// Module 0 to 5, bank 0 to 7: one byte item each.
int panel_dec_banknoselect(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                           uint8_t* flag, int have)
{
    static const GenericForm f = {"panel_dec_banknoselect", 0, 1, true, kBytes, false};
    if (have < 2)
        return 0;
    // The negative results for a bad module or bank do not reach the caller of the dispatcher,
    // which uses a decoder's result only to lengthen a read; it returns flag 0.
    if (cmd[2] > 5)
        return -1;
    if (cmd[3] > 7)
        return -2;
    // The pair as one index into the 48 items; the index byte the family reads is cmd[3].
    PnlRegion_t one = {rg.offset + cmd[2] * 8 * item_size(1), 8};
    // The region is moved to the module's eight banks and the command pointer by one byte, so that
    // cmd[3] is read as the index and cmd[4] as the value. Module 2, bank 3 starts at item 16 and
    // picks item 19 of 48. One byte is taken off the data count to match.
    return generic_dec(f, mode, mirror, one, cmd + 1, flag, have - 1);
}

// Events: nothing is kept; only a write does something.
int panel_dec_panelgpiinstatus(int mode, uint8_t*, const PnlRegion_t&, uint8_t* cmd, uint8_t*,
                               int have)
{
    // The -1 stays inside the dispatcher, which still answers flag 0 for such a mode.
    if (mode != WR_DATA)
        return -1;
    if (have >= 1)
        send_panelgpiinstatus(cmd[2]);
    return 0;
}

// Self-diagnosis reports: the data after the command word go to the notice service; its
// second byte picks the notice.
int panel_dec_selfdiagnosis(int mode, uint8_t*, const PnlRegion_t&, uint8_t* cmd, uint8_t*,
                            int have)
{
    if (mode != WR_DATA)
        return -1;
    // Indexed by the second data byte, 1 to 8; a 3 gives notice type 27. Entry 0 is only a filler,
    // because the check below refuses 0.
    static const int kKinds[9] = {0, 12, 26, 27, 28, 29, 13, 14, 15};
    if (have < 2 || cmd[3] < 1 || cmd[3] > 8 || !gProcNoticeHooks.selfdiagnosis)
        return 0;
    gProcNoticeHooks.selfdiagnosis(kKinds[cmd[3]], 0, cmd + 2, have);
    return 0;
}

int panel_dec_EthernetStatus(int mode, uint8_t*, const PnlRegion_t&, uint8_t* cmd, uint8_t*,
                             int have)
{
    if (mode != WR_DATA)
        return -1;
    // cmd[-6] is the first byte of the message, its host ID, so this decoder needs the command
    // word in place inside the full message.
    printf("panel_dec_EthernetStatus: Host = 0x%2x \n", cmd[-6]);
    if (gProcNoticeHooks.selfdiagnosis)
        gProcNoticeHooks.selfdiagnosis(19, 0, cmd + 2, have);
    return 0;
}

// Rows are searched by command word, so neither their order nor that of the regions matters, and a
// command without a row is answered with -1. A region of {0, 0} belongs to a decoder that does not
// use it.
const PnlTblRow_t Pnltbl_Operation[] = {
    {0x0000, panel_dec_vd, {kRgVd, 1}},
    {0x0001, panel_dec_knob, {kRgKnob, kKnobs}},
    {0x0002, panel_dec_procstatus, {kRgProc, kProcs}},
    {0x0003, panel_dec_versioninfo, {kRgVersion, kVersions}},
    {0x0004, panel_dec_key_ss_attrib, {0, 0}},
    {0x0006, panel_dec_short, {kRgOpShort6, 1}},
    {0x0007, panel_dec_data3, {kRgOpData3_7, 1}},
    {0x0008, panel_dec_data3_with_numarg1, {kRgOpData3_8, 2}},
    {0x000A, panel_dec_auxbuttonselect, {kRgAux0A, 2}},
    {0x000B, panel_dec_auxbuttonselect, {kRgAux0B, 2}},
    {0x000E, panel_dec_byte_with_check_pie, {kRgOpByte0E, 1}},
    {0x000F, panel_dec_byte_with_check_pie, {kRgOpByte0F, 1}},
    {0x0010, panel_dec_byte, {kRgOpByte10, 1}},
    {0x0011, panel_dec_banknoselect, {kRgBank, 6 * 8}},
    {0x0015, panel_dec_byte, {kRgOpByte15, 1}},
    {0x0016, panel_dec_byte, {kRgOpByte16, 1}},
    {0x0017, panel_dec_byte, {kRgOpByte17, 1}},
    {0x0018, panel_dec_byte, {kRgOpByte18, 1}},
    {0x0019, panel_dec_panelgpiinstatus, {0, 0}},
    {0x001A, panel_dec_byte_with_numarg1, {kRgOpByte1A, 12}},
    {0x001B, panel_dec_selfdiagnosis, {0, 0}},
    {0x001C, panel_dec_EthernetStatus, {0, 0}},
};
// Stops the build when a row is added or removed without adjusting this number.
static_assert(sizeof Pnltbl_Operation / sizeof Pnltbl_Operation[0] == 22, "operation rows");

uint8_t LabelScratch[3][BRIDGE_MSG_MAX];  // aids 13, 15, 19

}  // namespace

// Returns the flag the decoder set, not the decoder's own result. A decoder that refuses its data
// before setting the flag therefore gives 0, while -1 means that there was no command word or no
// usable row.
int panel_table_dispatch(int mode, uint8_t* msg, const PnlTblRow_t* rows, int n, uint8_t* mirror)
{
    int length = msg[2] << 8 | msg[3];
    if (length < 4)
        return -1;  // no command word
    int aid = msg[4] << 8 | msg[5];
    // The top bit of the command word is ignored when a row is looked up, so 0x8001 finds the same
    // row as 0x0001.
    uint16_t cmd = (uint16_t)((msg[6] << 8 | msg[7]) & 0x7FFF);
    for (int i = 0; i < n; ++i) {
        if (rows[i].command != cmd)
            continue;
        if (!rows[i].dec)
            return -1;
        uint8_t flag = 0;
        uint8_t* at = msg + 6;
        int label = aid == 13 ? 0 : aid == 15 ? 1 : aid == 19 ? 2 : -1;
        // Writes of command 0 for these three aids are decoded from a zero-filled copy, so a
        // decoder that reads past the data sent finds zeros instead of leftovers in the message
        // buffer.
        if (label >= 0 && mode == WR_DATA && cmd == 0) {
            uint8_t* copy = LabelScratch[label];
            memset(copy, 0, BRIDGE_MSG_MAX);
            // The length counts from the aid, so length - 2 covers the command word and its data:
            // a length of 12 copies 10 bytes. The cap keeps a longer message inside the scratch
            // buffer.
            memcpy(copy, at, (size_t)(length - 2 < BRIDGE_MSG_MAX ? length - 2 : BRIDGE_MSG_MAX));
            at = copy;
        }
        // The last argument is the number of bytes behind the command word: the length without the
        // two-byte aid and the two-byte command.
        int r = rows[i].dec(mode, mirror, rows[i].region, at, &flag, length - 4);
        // A refusal (negative) leaves the length as it was rather than shrinking it.
        if (mode == RD_DATA && r > 0)
            put_be16(msg + 2, (uint16_t)(length + r));
        return flag;
    }
    return -1;
}

namespace {

// A write of an item a plug-in editor asked for (flag bit 7) goes on to the editors.
int to_editors(int mode, const uint8_t* msg, int flag)
{
    // The test for a positive flag keeps out -1, in which the inquiry bit would also read as set.
    // The length leaves out the four header bytes, so they are added to send the whole message.
    if (mode == WR_DATA && flag > 0 && (flag & BUFHEAD_PIEINQUIRY))
        pie_send_piedata_all(msg, (msg[2] << 8 | msg[3]) + 4);
    return flag;
}

int dispatch(int mode, uint8_t* msg, const PnlTblRow_t* rows, int n, bool editors)
{
    int flag = panel_table_dispatch(mode, msg, rows, n, PnlBuf);
    return editors ? to_editors(mode, msg, flag) : flag;
}

// Board configuration: boards 0 to 7.
const PnlTblRow_t Pnltbl_BoadConfig[] = {{0x0000, panel_dec_data8_with_numarg1, {kRgBoard, 8}}};
// The region is empty because the set-up block lives in its own store and the decoder takes offset
// and size from the message.
const PnlTblRow_t Pnltbl_MenuOpe[] = {{0x0000, panel_dec_sramsetupdata, {0, 0}}};

// Aids the panel sends whose items the panel item store keeps until their tables join here.
bool store_aid(int aid)
{
    switch (aid) {
    case 1: case 5: case 6: case 7: case 8: case 9: case 10: case 12: case 13: case 14:
    case 15: case 16: case 17: case 18: case 21: case 0xF000:
        return true;
    default:
        return false;
    }
}
}  // namespace

// Called with the message and the result for the aids handled at the end of
// panel_bridgefunc_bufaccess, also when the result is -1. Aids that return earlier, such as 11, 2,
// 19 and 22, do not reach it. Null means that nobody listens.
void (*gPanelItemHook)(int mode, const uint8_t* msg, int result) = nullptr;

int panel_core_items_init()
{
    // This one buffer holds the operation items of aid 11 and the board items of aid 2; the other
    // stores are reset by the calls that follow.
    ifd_clear_written(PnlBuf, sizeof PnlBuf);
    panel_addr_setup_clear();
    panel_router_clear();
    panel_events_clear();
    panel_setup_clear();
    panel_tallysetup_clear();
    panel_device_clear();
    panel_macro_clear();
    panel_shotbox_clear();
    // The key recall modes lie outside PnlBuf, so they need their own reset. The values and their
    // received marks go together, or old modes would still count as received.
    memset(KeySSRecallMode, 0, sizeof KeySSRecallMode);
    memset(IsKeySSRecallMode, 0, sizeof IsKeySSRecallMode);
    return 0;
}

// Expects a complete message: four header bytes, then as many bytes as the length says. A read
// grows the message in place, so the buffer must also have room for the value.
int panel_bridgefunc_bufaccess(int mode, uint8_t* msg)
{
    if (!msg)
        return -1;
    int length = msg[2] << 8 | msg[3];
    if (log_get_loglevel() <= 0) {
        printf("panel_bridgefunc_bufaccess: mode = %d, incomming data = [", mode);
        // The dump runs before the header checks, so it shows refused messages too.
        for (int i = 0; i < length + 4; ++i)
            printf("%02X ", msg[i]);
        printf("].\n");
    }
    if (msg[0] != 0) {
        printf("panel_bridgefunc_bufaccess: Illegal Host ID [%02X].\n", msg[0]);
        return -1;
    }
    if (msg[1] != 4) {
        printf("panel_bridgefunc_bufaccess: Illegal ProtocolID [%02X].\n", msg[1]);
        return -1;
    }
    if (length == 0) {
        printf("panel_bridgefunc_bufaccess: bc == 0, can not continue analyze.\n");
        for (int i = 0; i < 3; ++i)
            Log_Output(3, kPanelBridgeModule, "#####");
        Log_Output(3, kPanelBridgeModule,
                   "panel_bridgefunc_bufaccess: bc == 0, can not continue analyze.");
        for (int i = 0; i < 3; ++i)
            Log_Output(3, kPanelBridgeModule, "#####");
        fflush(stdout);
        return -1;
    }
    if (length < 2)
        return -1;  // no aid
    int aid = msg[4] << 8 | msg[5];
    if (aid == 11)
        return dispatch(mode, msg, Pnltbl_Operation,
                        (int)(sizeof Pnltbl_Operation / sizeof Pnltbl_Operation[0]), true);
    // An aid 12 message without a full command word is stopped here, before the event handlers are
    // asked for the aid.
    if (aid == 12 && length <= 3)
        return -1;
    // Event handlers come ahead of the branches below, so a handler registered for one of those
    // aids takes its messages.
    if (PnlEventFunc ev = panel_event_handler(aid))
        return ev(mode, msg);
    if (aid == 2)
        return dispatch(mode, msg, Pnltbl_BoadConfig, 1, false);
    if (aid == 19)
        return panel_dec_rtr_snapshot(mode, msg);
    if (aid == 22)
        return panel_dec_router(mode, msg);
    if (aid == 13)
        return panel_dec_shotbox_msg(mode, msg);
    if (aid == 15)
        return panel_dec_ms_snapshot_msg(mode, msg);
    if (!store_aid(aid))
        return -1;
    int r;
    if (aid == 9)
        r = panel_dec_ipaddr(mode, msg);
    else if (aid == 10)
        r = to_editors(mode, msg, panel_dec_setup(mode, msg));
    else if (aid == 12)
        r = to_editors(mode, msg, panel_dec_tallysetup(mode, msg));
    else if (aid == 14)
        r = panel_dec_device(mode, msg);
    else if (aid == 17)
        r = panel_dec_macroope(mode, msg);
    else if (aid == 18)
        r = dispatch(mode, msg, Pnltbl_MenuOpe, 1, false);
    else
        r = to_editors(mode, msg, pnl_items_bufaccess(mode, msg));  // the panel menus' items
    // Runs after the item was handled, so on a write the hook finds the store updated, and on a
    // read the message already holds the reply.
    if (gPanelItemHook)
        gPanelItemHook(mode, msg, r);  // then the set-up caches that mirror them
    return r;
}
