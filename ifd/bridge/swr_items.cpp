/*
 * Decodes switcher messages into accesses to a tally buffer, where an item is a BufHead_t header
 * with its value bytes right behind it. A decoder works out the item's offset from the port, bank
 * or index bytes in front of the value, then hands over to item() or text_item(), which check the
 * bounds and act by mode: WR_DATA stores, RD_DATA copies out, the other served modes work on the
 * header alone. The strides in the decoders fix the layout of the runs, and swr_items_run_size()
 * states the matching total sizes, so the two must change together. Refusals give -1 in most
 * decoders but 0 in the GPI trigger and action ones, and a few writes return 0 for a message that
 * is deliberately passed over.
 */
#include "bridge/swr_items.h"

#include <cstdio>
#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "bridge/snapcache.h"
#include "core/log.h"

namespace {

// kBig16 applies to writes only: the two message bytes, high byte first, are stored as a
// host-order uint16_t. A read copies the stored bytes out as they lie, in host order.
enum Order { kBytes, kBig16 };

// Modes these decoders serve: 0 to 12.
bool served(int mode) { return mode >= 0 && mode <= SUB_SENDCOUNT; }

// The header counts towards the space: an 8-byte value at off needs off + sizeof(BufHead_t) + 8 to
// stay within QLX_COPY_SIZE. A negative off is refused too.
bool in_copy(long off, long n) { return off >= 0 && off + (long)sizeof(BufHead_t) + n <= QLX_COPY_SIZE; }

// One item of n value bytes at base + off; v is where its value is (write) or goes (read),
// avail the bytes there. Result n, or -1 when it does not fit.
int item(int mode, uint8_t* base, long off, const uint8_t* v, uint8_t* out, uint8_t* flag,
         int avail, int n, Order order)
{
    // Checked before any pointer is formed from off, so an unserved mode or an offset outside the
    // copy touches neither the buffer nor *flag.
    if (!served(mode) || !in_copy(off, n))
        return -1;
    BufHead_t* h = (BufHead_t*)(base + off);
    uint8_t* data = base + off + sizeof(BufHead_t);
    if (mode == WR_DATA) {
        // Tested ahead of bufhead_mark_written, so that a short message leaves the header, the old
        // value and *flag as they were.
        if (avail < n)
            return -1;  // a short message stores nothing
        bufhead_mark_written(h);
        *flag = h->flag;
        if (order == kBig16) {
            // Bytes 0x01 0x2C become 300. The value goes in by memcpy because it sits right behind
            // the header, at an address that need not be aligned for a uint16_t.
            uint16_t x = (uint16_t)(v[0] << 8 | v[1]);
            memcpy(data, &x, 2);
        } else {
            memcpy(data, v, (size_t)n);
        }
        return n;
    }
    if (mode == RD_DATA) {
        if (avail < n)
            return -1;
        // Only the first n bytes of out are written, and only after the avail test. The header is
        // read for the flag but not changed.
        memcpy(out, data, (size_t)n);
        *flag = h->flag;
        return n;
    }
    // The remaining modes concern the header only. v and out are not looked at, which is why
    // callers may pass nullptr for them, and avail does not matter. The result is still n, so a
    // positive result does not mean that value bytes moved.
    bufhead_apply(mode, h, flag, SUB_SENDCOUNT);
    return n;
}

// Read and write of an item whose value sits at the same place of the message.
int plain(int mode, uint8_t* base, long off, uint8_t* v, uint8_t* flag, int avail, int n,
          Order order = kBytes)
{
    // One buffer serves as source and destination: a write takes the value from v, a read puts it
    // in the same place.
    return item(mode, base, off, v, v, flag, avail, n, order);
}

// One index byte of the value with its bound (items 0 to count - 1); false after the log line.
bool index_ok(const char* dec, const char* what, int idx, int count)
{
    if (idx >= 0 && idx < count) {
        Log_Output(0, 258, "%s: %s == [%d].", dec, what, idx);
        return true;
    }
    Log_Report(REPORT_STDOUT, 3, 258, "%s: illegal %s == [%d].", dec, what, idx);
    return false;
}

// The index bytes must be in the message for every mode but RD_DATA of nothing: the message
// carries them in front of the value.
bool has(int avail, int n) { return avail >= n; }

// Index-selected item: idx bytes in front, the value after them.
struct Index {
    // what is the name used in the log lines, count the exclusive upper bound of the index byte,
    // and stride the distance in bytes between neighbouring entries, headers included.
    const char* what;
    int count;
    long stride;
};

// Adds up index times stride for each index byte, then accesses the item there. With
// qlx_dec_meoutputassign, the message 1, 2, 5 gives off + 1 * 24 + 2 * 4 = off + 32 and writes 5
// behind the header at that place. The result is n and does not count the index bytes.
int indexed(const char* dec, int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
            int avail, const Index* ix, int nix, int n, Order order = kBytes)
{
    // The index bytes must be present before the loop reads them. The value's own length is left
    // to item(), because header modes need none.
    if (!served(mode) || !has(avail, nix))
        return -1;
    long at = off;
    for (int i = 0; i < nix; ++i) {
        if (!index_ok(dec, ix[i].what, val[i], ix[i].count))
            return -1;
        at += val[i] * ix[i].stride;
    }
    // The value starts after nix index bytes, so a read leaves those bytes standing and fills in
    // what follows them; avail shrinks by the same amount.
    return plain(mode, base, at, val + nix, flag, avail - nix, n, order);
}

// Defines a whole decoder from one table row. The stride must cover the header plus n value bytes,
// or neighbouring entries would overlap: 4 for a byte item, 5 for a 16-bit one. #name puts the
// decoder's own name into the log lines.
#define INDEXED1(name, what, count, stride, n, order)                                          \
    SWR_DEC(name)                                                                              \
    {                                                                                          \
        static const Index ix[] = {{what, count, stride}};                                     \
        return indexed(#name, mode, base, off, val, flag, avail, ix, 1, n, order);             \
    }
// The same with two index bytes, the outer one first in the message. s1 must span a full inner
// run: in qlx_dec_fxuchassign 8 channels of 4 bytes make the outer stride of 32.
#define INDEXED2(name, w1, c1, s1, w2, c2, s2, n, order)                                       \
    SWR_DEC(name)                                                                              \
    {                                                                                          \
        static const Index ix[] = {{w1, c1, s1}, {w2, c2, s2}};                                \
        return indexed(#name, mode, base, off, val, flag, avail, ix, 2, n, order);             \
    }

}  // namespace

// ---- byte strings --------------------------------------------------------------------------

namespace {
// An item of the generic byte-string decoders: the access, then its trace line.
int traced(const char* name, int module, int mode, uint8_t* base, long off, const uint8_t* v,
           uint8_t* out, uint8_t* flag, int avail, int n)
{
    // The access comes first so that the trace is given the item as it stands afterwards; an
    // access that failed leaves no trace line.
    int r = item(mode, base, off, v, out, flag, avail, n, kBytes);
    if (r >= 0)
        qlx_dec_trace(name, module, mode, base, off, base + off + sizeof(BufHead_t), n, n == 1);
    return r;
}
int traced(const char* name, int module, int mode, uint8_t* base, long off, uint8_t* v,
           uint8_t* flag, int avail, int n)
{
    return traced(name, module, mode, base, off, v, v, flag, avail, n);
}
}  // namespace

// Stores eight bytes from either message form. The seven-byte form 1 2 3 4 5 6 7 is widened to 1 2
// 3 4 5 0 6 7 and then written like a full one, with a result of 8. Any other short write is
// refused by item().
SWR_DEC(qlx_dec_data8)
{
    // The seven-byte form of a clip recall keeps its last two bytes at positions 6 and 7.
    if (mode == WR_DATA && avail == 7) {
        // Widened in a local array because the message holds only seven bytes; moving them in
        // place would write beyond its end.
        uint8_t v8[8];
        memcpy(v8, val, 5);
        v8[5] = 0;
        v8[6] = val[5];
        v8[7] = val[6];
        return traced("qlx_dec_data8", 265, mode, base, off, v8, nullptr, flag, 8, 8);
    }
    return traced("qlx_dec_data8", 265, mode, base, off, val, flag, avail, 8);
}
SWR_DEC(qlx_dec_data9) { return traced("qlx_dec_data9", 266, mode, base, off, val, flag, avail, 9); }
SWR_DEC(qlx_dec_data10) { return traced("qlx_dec_data10", 310, mode, base, off, val, flag, avail, 10); }
SWR_DEC(qlx_dec_data12) { return traced("qlx_dec_data12", 311, mode, base, off, val, flag, avail, 12); }
SWR_DEC(qlx_encdec_fxulchallocinfo)
{
    return traced("qlx_encdec_fxulchallocinfo", 298, mode, base, off, val, flag, avail, 8);
}
SWR_DEC(qlx_dec_videoformat)
{
    return traced("qlx_dec_videoformat", 272, mode, base, off, val, flag, avail, 3);
}
SWR_DEC(qlx_dec_fxulfmfeed)
{
    return traced("qlx_dec_fxulfmfeed", 299, mode, base, off, val, flag, avail, 2);
}
// A write needs two bytes, skips the first and stores the second. In the other modes val itself is
// the item's place, so a read puts its answer in val[0], not val[1].
SWR_DEC(qlx_dec_fxulextprockey)
{
    // The first value byte is not part of the item; a read answers the item byte alone.
    if (mode == WR_DATA)
        return avail >= 2
                   ? traced("qlx_dec_fxulextprockey", 299, mode, base, off, val + 1, flag, avail - 1, 1)
                   : -1;
    return traced("qlx_dec_fxulextprockey", 299, mode, base, off, val, flag, avail, 1);
}

// ---- index-selected runs -------------------------------------------------------------------

INDEXED1(qlx_dec_byte_with_numarg1, "ME_ID", SWR_RUN_NUMARG1, 4, 1, kBytes)
INDEXED1(qlx_dec_short_with_numarg1, "ME_ID", SWR_RUN_NUMARG1, 5, 2, kBig16)
// Longer runs of the same items, logged under the same names.
#define INDEXED1_AS(fn, name, what, count, stride, n, order)                                  \
    SWR_DEC(fn)                                                                                \
    {                                                                                          \
        static const Index ix[] = {{what, count, stride}};                                     \
        return indexed(name, mode, base, off, val, flag, avail, ix, 1, n, order);              \
    }
INDEXED1_AS(qlx_dec_byte_with_input, "qlx_dec_byte_with_numarg1", "ME_ID", SWR_RUN_INPUTS, 4, 1,
            kBytes)
INDEXED1_AS(qlx_dec_short_with_input, "qlx_dec_short_with_numarg1", "ME_ID", SWR_RUN_INPUTS, 5, 2,
            kBig16)
INDEXED1_AS(qlx_dec_byte_with_output, "qlx_dec_byte_with_numarg1", "ME_ID", SWR_RUN_OUTPUTS, 4,
            1, kBytes)
INDEXED1_AS(qlx_dec_short_with_output, "qlx_dec_short_with_numarg1", "ME_ID", SWR_RUN_OUTPUTS, 5,
            2, kBig16)
INDEXED1(qlx_dec_data3_with_numarg1, "ME_ID", SWR_RUN_LINKSETS, 6, 3, kBytes)
INDEXED1(qlx_dec_data4_with_numarg1, "ME_ID", SWR_RUN_NUMARG1, 7, 4, kBytes)
INDEXED1(qlx_dec_data8_with_numarg1, "ME_ID", SWR_RUN_NUMARG1, 11, 8, kBytes)
INDEXED1(qlx_dec_meconfig, "ME_ID", SWR_RUN_ME, 4, 1, kBytes)
INDEXED1(qlx_dec_bustoggle, "ME_ID", SWR_RUN_ME, 4, 1, kBytes)
INDEXED1(qlx_dec_screenformat, "ME_ID", SWR_RUN_ME, 4, 1, kBytes)
INDEXED2(qlx_dec_meoutputassign, "ME_ID", SWR_RUN_ME, 24, "OUT_ID", SWR_RUN_OUT, 4, 1, kBytes)
INDEXED2(qlx_dec_dskautodropmode, "ME_ID", SWR_RUN_ME, 20, "KEY_ID", SWR_RUN_KEY, 4, 1, kBytes)
INDEXED2(qlx_dec_pgmpvwbkgdbusassign, "ME_ID", SWR_RUN_ME, 60, "SIGNAL_ID", SWR_RUN_SIGNAL, 4, 1,
         kBytes)
INDEXED2(qlx_dec_keypvwmode, "ME_ID", SWR_RUN_ME, 36, "KEY_ID", SWR_RUN_PVWKEY, 4, 1, kBytes)
INDEXED2(qlx_dec_dskbussignalassign, "ME_ID", SWR_RUN_ME, 20, "SIGNAL_ID", SWR_RUN_KEY, 4, 1,
         kBytes)
INDEXED2(qlx_dec_fxuchassign, "ME_ID", 4, 32, "CH_ID", 8, 4, 1, kBytes)
INDEXED2(qlx_dec_byte_vproc, "BUSBANK_ID", 11, 2432, "VPROCBUS_ID", 64, 38, 1, kBytes)
INDEXED2(qlx_dec_short_vproc, "BUSBANK_ID", 11, 2432, "VPROCBUS_ID", 64, 38, 2, kBig16)
INDEXED1(qlx_dec_remoteassign, "Remote Port No.", 5, 4, 1, kBytes)
INDEXED2(qlx_dec_auxcontrol, "Remote Port No.", 5, 196, "Bus Name No.", 49, 4, 1, kBytes)
INDEXED1(qlx_dec_fmemfoldernamesense, "folder", 12, 11, 8, kBytes)
INDEXED2(qlx_dec_hdddirectoryname, "directory", 16, 22, "partition", 2, 11, 8, kBytes)
INDEXED2(qlx_dec_fmem_hddfilenum, "directory", 16, 10, "partition", 2, 5, 2, kBig16)
INDEXED2(qlx_dec_sideflags_width, "ME_ID", 4, 25, "index", 5, 5, 2, kBig16)

SWR_DEC(qlx_dec_pgmpvwkeysetup)
{
    // Three nested runs: 5 keys of 4 bytes fill a signal's 20, and 15 signals fill an ME's 300.
    // Index bytes 1, 2, 3 therefore lead to off + 300 + 40 + 12 = off + 352.
    static const Index ix[] = {{"ME_ID", SWR_RUN_ME, 300}, {"SIGNAL_ID", 15, 20}, {"KEY_ID", 5, 4}};
    return indexed("qlx_dec_pgmpvwkeysetup", mode, base, off, val, flag, avail, ix, 3, 1);
}

// The index is the second byte; the first is only compared with the marker. A message 0, 2, 0x01,
// 0x2C stores 300 at off + 10, the stride of 5 being the header and a 16-bit value.
SWR_DEC(qlx_dec_wipesoftedgedefault)
{
    if (!served(mode) || avail < 2)
        return -1;
    // Tested before the index check, since val[1] need not be a valid index in this form. It
    // returns 0 in every served mode and leaves *flag unset.
    if (val[0] == 0x80)
        return 0;  // the processor's own marker form carries no item
    static const Index ix = {"ME_ID", SWR_RUN_ME, 5};
    if (!index_ok("qlx_dec_wipesoftedgedefault", ix.what, val[1], ix.count))
        return -1;
    return plain(mode, base, off + val[1] * 5L, val + 2, flag, avail - 2, 2, kBig16);
}

// An output's slot is 20 bytes: the header and 17 value bytes, of which only the first ten travel
// in messages. A write message carries the output number, a byte that is not used, then the ten
// bytes; a read answers with the ten bytes alone. Success is reported as 10 in every mode,
// although the item itself is 17 long.
SWR_DEC(qlx_dec_fmem_outselect)
{
    if (!served(mode) || avail < 1)
        return -1;
    // Taken out of the message first, because a read later overwrites val[0] with the first byte
    // of its answer.
    int o = val[0];
    if (o > 7) {
        Log_Report(REPORT_STDOUT, 3, 287,
                   "qlx_dec_fmem_outselect: illegal FMEM_OUTPUT_ID == [%d].", o);
        return -1;
    }
    long at = off + o * 20L;
    if (mode == WR_DATA) {
        if (avail < 12)
            return -1;
        // Bytes 10 to 16 stay zero. They end a name that uses all nine characters and clear
        // whatever the slot held there before.
        uint8_t v[17] = {};
        memcpy(v, val + 2, 10);  // select byte and nine name characters, then the terminator
        return item(mode, base, at, v, nullptr, flag, 17, 17, kBytes) < 0 ? -1 : 10;
    }
    if (mode == RD_DATA) {
        // The item is read whole into a local array, since the message may have room for ten bytes
        // but not for 17.
        uint8_t tmp[17];
        if (item(mode, base, at, nullptr, tmp, flag, 17, 17, kBytes) < 0 || avail < 10)
            return -1;
        memcpy(val, tmp, 10);
        return 10;
    }
    return item(mode, base, at, nullptr, nullptr, flag, 17, 17, kBytes) < 0 ? -1 : 10;
}

namespace {

// Bank byte of the frame-memory status runs: 0-44 as they are, 128-172 as 45-89.
int fmem_bank(const char* dec, int b)
{
    // Closes the gap between the two ranges so that they index one run without holes: 44 stays 44,
    // 128 becomes 45, 130 becomes 47 and 172 becomes 89. Values 45 to 127 and those above 172 are
    // refused.
    if (b <= 44)
        return b;
    if (b >= 128 && b <= 172)
        return b - 128 + 45;
    Log_Report(REPORT_STDOUT, 3, 2034, "%s: illegal bank == [%d].", dec, b);
    return -1;
}

}  // namespace

// A write stores the 16 status bytes in reverse, val[16] first and val[1] last. A read gives them
// in stored order, so it does not return them in the order of the write message. The stride of 19
// is the header plus 16 bytes.
SWR_DEC(qlx_dec_fmemregisterstatus)
{
    if (!served(mode) || avail < 1)
        return -1;
    int bank = fmem_bank("qlx_dec_fmemregisterstatus", val[0]);
    if (bank < 0)
        return -1;
    long at = off + bank * 19L;
    if (mode == WR_DATA) {
        if (avail < 17)
            return -1;
        // Built in a local array so that the message itself keeps its order.
        uint8_t rev[16];
        for (int i = 0; i < 16; ++i)
            rev[i] = val[16 - i];
        return item(mode, base, at, rev, nullptr, flag, 16, 16, kBytes);
    }
    return plain(mode, base, at, val + 1, flag, avail - 1, 16);
}

// Unlike the register status, the 128 bytes are stored in message order. Bank byte 128 maps to
// index 45 and so to off + 45 * 131 = off + 5895.
SWR_DEC(qlx_dec_fmemfolderstatus)
{
    if (!served(mode) || avail < 1)
        return -1;
    int bank = fmem_bank("qlx_dec_fmemfolderstatus", val[0]);
    if (bank < 0)
        return -1;
    return plain(mode, base, off + bank * 131L, val + 1, flag, avail - 1, 128);
}

// The pattern word only decides whether the message is accepted; it does not choose the place. All
// accepted patterns therefore share the same five slots, and the last write to an index wins.
// Pattern 0x28 0x11 with index 2 goes to off + 40. An unlisted pattern is refused without a log
// line, a bad index with one.
SWR_DEC(qlx_dec_ptnmodifier)
{
    // Value: pattern word, a 0 byte, the modifier index, then the 16-bit modifier value.
    if (!served(mode) || avail < 4)
        return -1;
    bool ok = (val[0] == 0x28 && ((val[1] >= 1 && val[1] <= 4) || (val[1] >= 0x11 && val[1] <= 0x14) ||
                                  (val[1] >= 0x51 && val[1] <= 0x54) ||
                                  (val[1] >= 0x61 && val[1] <= 0x64))) ||
              (val[0] == 0x36 && val[1] == 1);
    if (!ok)
        return -1;
    if (!index_ok("qlx_dec_ptnmodifier", "index", val[3], 5))
        return -1;
    return plain(mode, base, off + val[3] * 20L, val + 4, flag, avail - 4, 2, kBig16);
}

// Accesses a run of one-byte items: a 16-bit input number counted from 1, a count, then one byte
// an input. The result is the number of items handled, which may be less than the count asked for;
// with a count of 0 it is 0 and *flag is not set.
SWR_DEC(qlx_dec_sideflagsaspect)
{
    if (!served(mode) || avail < 3)
        return -1;
    int n = val[0] << 8 | val[1];
    if (n < 1 || n > SWR_RUN_SIDEFLAGS) {
        Log_Output(3, 258, "qlx_dec_sideflagsaspect: illegal input No. == [%d].", n);
        return -1;
    }
    int c = val[2];
    // Cuts the count at the end of the run. Starting at the last input with a count of 3, only 1
    // is left.
    if (n + c > SWR_RUN_SIDEFLAGS + 1)
        c = SWR_RUN_SIDEFLAGS + 1 - n;
    // Only these two modes have value bytes in the message, so only here does its length limit the
    // count. The reduced count is written back so that val[2] agrees with the values that follow
    // it.
    if (mode == WR_DATA || mode == RD_DATA) {
        if (c > avail - 3)
            c = avail - 3;
        val[2] = (uint8_t)c;
    }
    // Each item has its own header and is accessed by itself, so *flag ends up as that of the last
    // one. If an item fails, those before it keep their change.
    for (int i = 0; i < c; ++i)
        if (plain(mode, base, off + (n - 1 + i) * 4L, val + 3 + i, flag, 1, 1) < 0)
            return -1;
    return c;
}

SWR_DEC(qlx_dec_fmemcreateclipdata)
{
    if (mode == WR_DATA) {
        if (avail < 2)
            return -1;
        // The message counts panels from 0 and the unit id is used from 1: unit 1 matches 0, unit
        // 8 matches 7. A mismatch returns 0 and stores nothing.
        if (val[0] != ((pnl_read_unitid() - 1) & 7))
            return 0;  // a clip another panel created
        return plain(mode, base, off, val + 1, flag, avail - 1, 1);
    }
    return plain(mode, base, off, val, flag, avail, 1);
}

// ---- GPI ports and links ---------------------------------------------------------------------

namespace {

// Port number (1 to 8) of a one-bit port bitmap, or -1 after the log line.
int gpi_port(const char* dec, int bitmap)
{
    // Requires exactly one bit: 0x04 gives port 3, while 0 and 0x06 match no port and are refused.
    for (int p = 0; p < 8; ++p)
        if (bitmap == (1 << p))
            return p + 1;
    Log_Output(3, 304, "%s: illegal GPI Input Port No. = [%d] .", dec, bitmap);
    return -1;
}

// Differs from gpi_port in two ways: the result counts from 0, and with several bits set the
// lowest one wins, so 0x06 gives 1. Only a byte with no bit set is refused.
int gpi_link_port(const char* dec, int bitmap)
{
    for (int p = 0; p < 8; ++p)
        if (bitmap & (1 << p))
            return p;
    Log_Report(REPORT_STDOUT, 3, 291, "%s: illegal Port ID == [0x%02X].", dec, bitmap);
    return -1;
}

}  // namespace

// Ports count from 1, so slot 0 of the run stays unused and the run has nine slots: bitmap 0x04
// goes to off + 12. A refused port gives 0, but a value that does not fit still gives the -1 of
// item().
SWR_DEC(qlx_dec_GpiInTrriger)
{
    if (!served(mode) || avail < 1)
        return 0;
    int p = gpi_port("qlx_dec_GpiInTrriger", val[0]);
    if (p < 0)
        return 0;
    return plain(mode, base, off + p * 4L, val + 1, flag, avail - 1, 1);
}

SWR_DEC(qlx_dec_GpiOutTrriger)
{
    if (!served(mode) || avail < 1)
        return 0;
    int p = gpi_port("qlx_dec_GpiOutTrriger", val[0]);
    if (p < 0)
        return 0;
    return plain(mode, base, off + p * 6L, val + 1, flag, avail - 1, 3);
}

// Ports and actions both count from 1. Nine action slots of 7 bytes make a port's 63, so port 1,
// action 1 lies at off + 70, and port 8, action 8 at off + 560, the last slot of the 567-byte run.
SWR_DEC(qlx_dec_GpiInOutAction)
{
    if (!served(mode) || avail < 2)
        return 0;
    int p = gpi_port("qlx_dec_GpiInOutAction", val[0]);
    if (p < 0)
        return 0;
    int a = val[1];
    if (a < 1 || a > 8) {
        Log_Output(3, 306, "qlx_dec_GpiInOutAction: illegal Action ID. = [%d] port no = %d.", a, p);
        return 0;
    }
    return plain(mode, base, off + p * 63L + a * 7L, val + 2, flag, avail - 2, 4);
}

// Each action holds two options of 5 bytes, and nine action slots make a port's 90. Port 8, action
// 8, option 1 lies at off + 720 + 80 + 5 = off + 805 and ends exactly at the run's 810 bytes. Only
// the option counts from 0.
SWR_DEC(qlx_dec_FCInOutAction)
{
    if (!served(mode) || avail < 3)
        return 0;
    int p = gpi_port("qlx_dec_FCInOutAction", val[0]);
    if (p < 0)
        return 0;
    int a = val[1], o = val[2];
    if (a < 1 || a > 8) {
        Log_Output(3, 307, "qlx_dec_FCInOutAction: illegal Action ID. = [%d] port no = %d.", a, p);
        return 0;
    }
    if (o > 1) {
        Log_Output(3, 307,
                   "qlx_dec_FCInOutAction: illegal Action ID. = [%d] port no = %d Option no = [%d].",
                   a, p, o);
        return 0;
    }
    return plain(mode, base, off + p * 90L + a * 10L + o * 5L, val + 3, flag, avail - 3, 2, kBig16);
}

// The link decoders index from 0 and so have eight slots, without the unused first one of the
// trigger runs. They answer a bad port with -1 rather than 0.
SWR_DEC(qlx_dec_gpi_linkmasterevent)
{
    if (!served(mode) || avail < 1)
        return -1;
    int i = gpi_link_port("qlx_dec_gpi_linkmasterevent", val[0]);
    return i < 0 ? -1 : plain(mode, base, off + i * 19L, val + 1, flag, avail - 1, 16);
}

SWR_DEC(qlx_dec_gpi_linkmasterdelay)
{
    if (!served(mode) || avail < 1)
        return -1;
    int i = gpi_link_port("qlx_dec_gpi_linkmasterdelay", val[0]);
    return i < 0 ? -1 : plain(mode, base, off + i * 5L, val + 1, flag, avail - 1, 2, kBig16);
}

SWR_DEC(qlx_dec_gpi_linkbusselect)
{
    if (!served(mode) || avail < 1)
        return -1;
    int i = gpi_link_port("qlx_dec_gpi_linkbusselect", val[0]);
    return i < 0 ? -1 : plain(mode, base, off + i * 21L, val + 1, flag, avail - 1, 18);
}

// ---- snapshot store and recall, texts, current register, key frames -----------------------------

SWR_DEC(qlx_dec_ssstorerecall)
{
    if (!served(mode))
        return -1;
    if (mode == WR_DATA) {
        if (avail < 3)
            return -1;
        // In a write the value comes first and the bitmap after it, high byte first. The message
        // 5, 0x01, 0x02 selects bits 1 and 8 and stores 5 at off + 4 and off + 32. The result is 1
        // even when no bit is set.
        unsigned bits = (unsigned)(val[1] << 8 | val[2]);
        for (int b = 0; b < 16; ++b)
            if (bits & (1u << b))
                item(mode, base, off + b * 4L, val, nullptr, flag, 1, 1, kBytes);
        return 1;
    }
    if (avail < 2)
        return -1;
    // In the other modes the bitmap leads and no value precedes it. A read packs the answers
    // behind it in rising bit order, without gaps: for 0x0102, slot 1 goes to val[2] and slot 8 to
    // val[3].
    unsigned bits = (unsigned)(val[0] << 8 | val[1]);
    int k = 0;
    for (int b = 0; b < 16; ++b) {
        if (!(bits & (1u << b)))
            continue;
        if (mode == RD_DATA) {
            // Room is checked for one answer at a time, so a message that is too short gets -1
            // after the earlier answers have already been filled in.
            if (avail < 2 + k + 1)
                return -1;
            item(mode, base, off + b * 4L, nullptr, val + 2 + k, flag, 1, 1, kBytes);
            ++k;
        } else {
            item(mode, base, off + b * 4L, nullptr, nullptr, flag, 1, 1, kBytes);
        }
    }
    return 1;
}

namespace {

// Text field of size cap + 1 (terminator) at base + off + 3.
int text_item(int mode, uint8_t* base, long off, const uint8_t* v, int n, uint8_t* out,
              int avail, uint8_t* flag, int cap, bool empty_as_zero)
{
    // The terminator is part of the space, so cap + 1 bytes must fit in the copy whatever the
    // length of the text at hand.
    if (!served(mode) || !in_copy(off, cap + 1))
        return -1;
    BufHead_t* h = (BufHead_t*)(base + off);
    char* text = (char*)(base + off + sizeof(BufHead_t));
    if (mode == WR_DATA) {
        if (n < 0)
            n = 0;
        if (n > cap)
            n = cap;
        // The whole field is cleared first: a shorter text leaves nothing of a longer one behind,
        // and the byte at cap stays zero as the terminator. A write of no characters thus stores
        // an empty text.
        memset(text, 0, (size_t)cap + 1);
        if (n)
            memcpy(text, v, (size_t)n);
        bufhead_mark_written(h);
        *flag = h->flag;
        return n;
    }
    if (mode == RD_DATA) {
        int len = (int)strnlen(text, (size_t)cap);
        *flag = h->flag;
        // Here an empty text is answered with one zero byte and a length of 1, so that the answer
        // is never without content.
        if (len == 0 && empty_as_zero) {
            if (avail < 1)
                return -1;
            out[0] = 0;
            return 1;
        }
        // Without empty_as_zero the terminator is copied too and needs room, but the result does
        // not count it: "ABC" copies 4 bytes and returns 3. With it, 3 bytes are copied and 3
        // returned.
        int want = empty_as_zero ? len : len + 1;
        if (avail < want)
            return -1;
        memcpy(out, text, (size_t)want);
        return len;
    }
    // Header modes return 0 here, where item() returns the value's length.
    bufhead_apply(mode, h, flag, SUB_SENDCOUNT);
    return 0;
}

}  // namespace

SWR_DEC(qlx_dec_modelname)
{
    // Everything after the address bytes is the text (bc - 3 bytes).
    return text_item(mode, base, off, val, avail, val, avail, flag, 79, false);
}

// Regions count from 1, and the index check gets r - 1, so the log lines show the number less one.
// The stride of 131 is the header, 127 characters and the terminator: region 2 starts at off +
// 131. A write with the region byte alone clears that region's text.
SWR_DEC(qlx_dec_regionconfig)
{
    if (!served(mode) || avail < 1)
        return -1;
    int r = val[0];
    if (!index_ok("qlx_dec_regionconfig", "region", r - 1, SWR_RUN_REGIONS))
        return -1;
    long at = off + (r - 1) * 131L;
    // bc - 4 bytes after the region byte; a message with bc below 5 carries no text.
    return text_item(mode, base, at, val + 1, avail - 1, val + 1, avail - 1, flag, 127, true);
}

// Looks at bytes in front of val, back to val[-6], so val must point into a full message and not
// at a separate value buffer.
SWR_DEC(qlx_dec_ss_current_reg)
{
    // cmd1 0xD3 is the key-wipe form's notice: the wipe register in use changed, its pattern
    // number is to be read again. cmd1 0x08 / 0x88 keep the register; 0x53 is a read only.
    if (val[-2] == 0xD3) {
        // A first byte of 1 selects switcher index 0, any other value index 1. In this form
        // neither the item nor *flag is touched, and the result is 1 whatever the mode.
        if (mode == WR_DATA && avail >= 3)
            ss_raise_pattern_changed(val[-6] == 1 ? 0 : 1, val[0], val[1], val[2]);
        return 1;
    }
    // Must come after the 0xD3 test: with the top bit masked off, 0xD3 becomes 0x53 and would be
    // refused here. The mask lets 0x08 and 0x88 through alike.
    if ((val[-2] & 0x7F) != 0x08)
        return -1;
    return plain(mode, base, off, val, flag, avail, 16);
}

SWR_DEC(qlx_dec_kfpathXpt)
{
    // printf does not pass through the log functions, so the level is tested here; above 0 nothing
    // is printed.
    if (log_get_loglevel() <= 0)
        printf("qlx_dec_kfpathXpt: KeyFrame base offset = [%08x], Tally Buf address = [%08lx]\n",
               (unsigned)off, (unsigned long)(uintptr_t)(base + off));
    return plain(mode, base, off, val, flag, avail, 1);
}

SWR_DEC(qlx_dec_kfpathtype)
{
    if (log_get_loglevel() <= 0)
        printf("qlx_dec_kfpathtype: KeyFrame base offset = [%08x], Tally Buf address = [%08lx]\n",
               (unsigned)off, (unsigned long)(uintptr_t)(base + off));
    return plain(mode, base, off, val, flag, avail, 1);
}

// ---- run sizes for the layout ------------------------------------------------------------------

long swr_items_run_size(const void* dec)
{
    // Sizes follow from the strides above: slots times stride for an indexed run, header plus
    // value bytes for a single item. The video-process sizes instead stop at the end of the last
    // bus's item: 10 * 2432 + 63 * 38 + 4 = 26718 for the byte form.
    struct Run { const void* dec; long size; };
    static const Run runs[] = {
        {(const void*)qlx_dec_data8, 11},
        {(const void*)qlx_dec_data9, 12},
        {(const void*)qlx_dec_data10, 13},
        {(const void*)qlx_dec_data12, 15},
        {(const void*)qlx_encdec_fxulchallocinfo, 11},
        {(const void*)qlx_dec_videoformat, 6},
        {(const void*)qlx_dec_fxulfmfeed, 5},
        {(const void*)qlx_dec_fxulextprockey, 4},
        {(const void*)qlx_dec_byte_with_numarg1, SWR_RUN_NUMARG1 * 4L},
        {(const void*)qlx_dec_short_with_numarg1, SWR_RUN_NUMARG1 * 5L},
        {(const void*)qlx_dec_byte_with_input, SWR_RUN_INPUTS * 4L},
        {(const void*)qlx_dec_short_with_input, SWR_RUN_INPUTS * 5L},
        {(const void*)qlx_dec_byte_with_output, SWR_RUN_OUTPUTS * 4L},
        {(const void*)qlx_dec_short_with_output, SWR_RUN_OUTPUTS * 5L},
        {(const void*)qlx_dec_data3_with_numarg1, SWR_RUN_LINKSETS * 6L},
        {(const void*)qlx_dec_data4_with_numarg1, SWR_RUN_NUMARG1 * 7L},
        {(const void*)qlx_dec_data8_with_numarg1, SWR_RUN_NUMARG1 * 11L},
        {(const void*)qlx_dec_meconfig, SWR_RUN_ME * 4L},
        {(const void*)qlx_dec_bustoggle, SWR_RUN_ME * 4L},
        {(const void*)qlx_dec_screenformat, SWR_RUN_ME * 4L},
        {(const void*)qlx_dec_meoutputassign, SWR_RUN_ME * 24L},
        {(const void*)qlx_dec_dskautodropmode, SWR_RUN_ME * 20L},
        {(const void*)qlx_dec_pgmpvwbkgdbusassign, SWR_RUN_ME * 60L},
        {(const void*)qlx_dec_pgmpvwkeysetup, SWR_RUN_ME * 300L},
        {(const void*)qlx_dec_keypvwmode, SWR_RUN_ME * 36L},
        {(const void*)qlx_dec_dskbussignalassign, SWR_RUN_ME * 20L},
        {(const void*)qlx_dec_wipesoftedgedefault, SWR_RUN_ME * 5L},
        {(const void*)qlx_dec_fxuchassign, 4 * 32L},
        {(const void*)qlx_dec_remoteassign, 5 * 4L},
        {(const void*)qlx_dec_auxcontrol, 5 * 196L},
        {(const void*)qlx_dec_fmem_outselect, 8 * 20L},
        {(const void*)qlx_dec_fmemregisterstatus, SWR_RUN_FMEM_BANKS * 19L},
        {(const void*)qlx_dec_fmemfolderstatus, SWR_RUN_FMEM_BANKS * 131L},
        {(const void*)qlx_dec_fmemfoldernamesense, 12 * 11L},
        {(const void*)qlx_dec_hdddirectoryname, 16 * 22L},
        {(const void*)qlx_dec_fmem_hddfilenum, 16 * 10L},
        {(const void*)qlx_dec_sideflags_width, 4 * 25L},
        {(const void*)qlx_dec_ptnmodifier, 5 * 20L},
        {(const void*)qlx_dec_sideflagsaspect, SWR_RUN_SIDEFLAGS * 4L},
        {(const void*)qlx_dec_fmemcreateclipdata, 4},
        {(const void*)qlx_dec_GpiInTrriger, 9 * 4L},
        {(const void*)qlx_dec_GpiOutTrriger, 9 * 6L},
        {(const void*)qlx_dec_GpiInOutAction, 9 * 63L},
        {(const void*)qlx_dec_FCInOutAction, 9 * 90L},
        {(const void*)qlx_dec_gpi_linkmasterevent, 8 * 19L},
        {(const void*)qlx_dec_gpi_linkmasterdelay, 8 * 5L},
        {(const void*)qlx_dec_gpi_linkbusselect, 8 * 21L},
        {(const void*)qlx_dec_ssstorerecall, 16 * 4L},
        {(const void*)qlx_dec_modelname, 83},
        {(const void*)qlx_dec_regionconfig, SWR_RUN_REGIONS * 131L},
        {(const void*)qlx_dec_ss_current_reg, 19},
        {(const void*)qlx_dec_kfpathXpt, 4},
        // The video-process runs interleave: one 38-byte slot a bus holds every item of it.
        {(const void*)qlx_dec_byte_vproc, 10 * 2432L + 63 * 38L + 4},
        {(const void*)qlx_dec_short_vproc, 10 * 2432L + 63 * 38L + 5},
        {(const void*)qlx_dec_kfpathtype, 4},
        {(const void*)qlx_dec_byte, 4},
        {(const void*)qlx_dec_short, 5},
        {(const void*)qlx_dec_long, 7},
        {(const void*)qlx_dec_data3, 6},
        {(const void*)qlx_dec_data4, 7},
        {(const void*)qlx_dec_data6, 9},
    };
    // The function's address is the key, so a decoder that is not entered above, like a null
    // pointer, ends in the 0 below.
    for (const Run& r : runs)
        if (r.dec == dec)
            return r.size;
    return 0;
}
