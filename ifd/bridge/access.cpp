/*
 * Keeps copies of the switcher's and the effects units' data in memory and reads, writes or marks
 * single items in them as a message directs. The two bufaccess functions walk the message's key
 * bytes through a tree of tables, adding up offsets until a decoder is found, and call it for each
 * copy or unit the host byte selects. Each item is a BufHead_t followed by its value; decoders
 * move the value or pass the mode to bufhead_apply. The item's flag comes back as the result, and
 * a read also puts the value into the message. QlxEA_tbl and FxuCmd_tbl must be set before an
 * access can succeed.
 */
#include "bridge/access.h"

#include <cstdio>
#include <cstring>

#include "bridge/swr_mirror.h"
#include "core/log.h"
#include "core/pie_link.h"
#include "core/util.h"

uint8_t QlxBuf[2][QLX_COPY_SIZE];
uint8_t FxuBuf[FXU_UNITS][FXU_UNIT_SIZE];

namespace {
enum { kQlxBridgeModule = 257, kFxuBridgeModule = 513 };
// The tables are indexed with a raw message byte, so 256 rows cover every index. While this one is
// in place its empty rows yield no decoder and an access ends with -1.
const BridgeTblRow_t kEmptyTable[256] = {};
}  // namespace

const BridgeTblRow_t* QlxEA_tbl = kEmptyTable;
const BridgeTblRow_t* FxuCmd_tbl = kEmptyTable;

// max_mode limits what a caller supports: with 12 the plug-in inquiry modes 14 to 16 are ignored.
// A refused mode leaves *flag untouched, so callers set it beforehand. The three bit-reading modes
// return the masked bit, not 1; the other handled modes return the whole flag byte.
void bufhead_apply(int mode, BufHead_t* h, uint8_t* flag, int max_mode)
{
    if (mode < 0 || mode > max_mode)
        return;
    switch (mode) {
    case WR_INQUIREBIT_ON: h->flag |= BUFHEAD_INQUIRE; *flag = h->flag; break;
    case WR_INQUIREBIT_OFF: h->flag &= (uint8_t)~BUFHEAD_INQUIRE; *flag = h->flag; break;
    case RD_INQUIREBIT: *flag = h->flag & BUFHEAD_INQUIRE; break;
    case WR_NEEDSENDBIT_ON:
        h->flag |= BUFHEAD_NEEDSEND;
        // Each subscribed path is owed one send, so the count to work off starts at the number of
        // subscribers.
        h->sendcount = h->refcount;
        *flag = h->flag;
        bufhead_marked(h);
        break;
    case WR_NEEDSENDBIT_OFF: h->flag &= (uint8_t)~BUFHEAD_NEEDSEND; *flag = h->flag; break;
    case RD_NEEDSENDBIT: *flag = h->flag & BUFHEAD_NEEDSEND; break;
    case RD_FLAG: *flag = h->flag; break;
    case ADD_REFCOUNT:
        // The sink runs before the count is raised and so sees the old refcount. gBufHeadReported
        // is true only for the duration of that call.
        if (gBufHeadSink) {
            gBufHeadReported = true;
            gBufHeadSink(h);
            gBufHeadReported = false;
        }
        // Saturates at 127, and SUB_REFCOUNT of a saturated count is the only case where the
        // two do not undo each other: 127 subscribed paths on one item are not reached.
        if (h->refcount < 127)
            ++h->refcount;
        *flag = h->flag;
        break;
    case SUB_REFCOUNT:
        h->refcount = h->refcount > 0 ? (int8_t)(h->refcount - 1) : 0;
        *flag = h->flag;
        break;
    case SUB_SENDCOUNT:
        bufhead_sent(h);
        *flag = h->flag;
        break;
    case WR_PIEINQUIRY_ON: h->flag |= BUFHEAD_PIEINQUIRY; *flag = h->flag; break;
    case WR_PIEINQUIRY_OFF: h->flag &= (uint8_t)~BUFHEAD_PIEINQUIRY; *flag = h->flag; break;
    case RD_PIEINQUIRY: *flag = h->flag & BUFHEAD_PIEINQUIRY; break;
    default: break;  // 6, 7, 11, 13: nothing
    }
}

// Does the work of WR_INQUIREBIT_OFF and WR_NEEDSENDBIT_ON in one step: a written value answers an
// open inquiry and has to go out to the subscribers.
void bufhead_mark_written(BufHead_t* h)
{
    h->flag &= (uint8_t)~BUFHEAD_INQUIRE;
    h->flag |= BUFHEAD_NEEDSEND;
    h->sendcount = h->refcount;
    bufhead_marked(h);
}

// Here item is the head itself, not a base with an offset, and nothing checks a range. This
// decoder accepts modes up to 16, which the generic ones do not.
int qlx_dec_qlxbhead(int mode, uint8_t* item, uint8_t*, uint8_t* flag)
{
    bufhead_apply(mode, (BufHead_t*)item, flag, 16);
    return 0;
}

int fxu_dec_fxubhead(int mode, uint8_t* item, uint8_t*, uint8_t* flag)
{
    bufhead_apply(mode, (BufHead_t*)item, flag, 12);
    return 0;
}

namespace {
const char* mode_name(int mode)
{
    static const char* const kNames[] = {
        "WR_INQUIREBIT_ON", "WR_INQUIREBIT_OFF", "RD_INQUIREBIT", "WR_NEEDSENDBIT_ON",
        "WR_NEEDSENDBIT_OFF", "RD_NEEDSENDBIT", "WR_DATA", "RD_DATA", "RD_FLAG", "ADD_REFCOUNT",
        "SUB_REFCOUNT", nullptr, "SUB_SENDCOUNT", nullptr, "WR_PIEINQUIRY_ON", "WR_PIEINQUIRY_OFF",
        "RD_PIEINQUIRY"};
    return mode >= 0 && mode < (int)(sizeof kNames / sizeof kNames[0]) ? kNames[mode] : nullptr;
}

}  // namespace

void bridge_print_head(const char* name, const uint8_t* base, long off)
{
    if (log_get_loglevel() > 0)
        return;
    const BufHead_t* h = (const BufHead_t*)(base + off);
    printf("%s: base = [%p], offset == [0x%08lX], flag == %u, refcount = %d, needsend = %d.\n",
           name, (const void*)base, (unsigned long)off, h->flag, h->refcount, h->sendcount);
}

void qlx_dec_trace(const char* name, int module, int mode, const uint8_t* base, long off,
                   const uint8_t* data, int n, bool number)
{
    // Level-0 lines only reach the log at log level 0: every tally pass reads every item, so
    // nothing is formatted above it.
    if (log_get_loglevel() > 0)
        return;
    const BufHead_t* h = (const BufHead_t*)(base + off);
    char mname[24];
    const char* mn = mode_name(mode);
    if (!mn) {
        snprintf(mname, sizeof mname, "mode %d", mode);
        mn = mname;
    }
    if (mode == WR_DATA || mode == RD_DATA) {
        // Numbers as the mirror holds them, byte strings a byte each.
        char value[64];
        if (number && n == 1) {
            snprintf(value, sizeof value, "0x%02X", data[0]);
        } else if (number && n == 2) {
            uint16_t v;
            memcpy(&v, data, 2);
            snprintf(value, sizeof value, "0x%04X", v);
        } else if (number && n == 4) {
            uint32_t v;
            memcpy(&v, data, 4);
            snprintf(value, sizeof value, "0x%08X", v);
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            int w = 0;
            // Each round needs up to three characters and the terminator, hence the 4. The longest
            // item here, 18 bytes, takes 18 * 2 + 17 = 53 of the 64.
            for (int i = 0; i < n && w + 4 <= (int)sizeof value; ++i) {
                if (i)
                    value[w++] = ' ';
                value[w++] = kHex[data[i] >> 4];
                value[w++] = kHex[data[i] & 15];
            }
            value[w] = '\0';
        }
        Log_Output(0, module,
                   "%s: %s, data = [%s], base = [%p], offset == [0x%08lX], flag == %u, refcount = %d.",
                   name, mn, value, (const void*)base, (unsigned long)off, h->flag, h->refcount);
    } else {
        Log_Output(0, module, "%s: %s, base = [%p], offset == [0x%08lX], flag == %u, refcount = %d.",
                   name, mn, (const void*)base, (unsigned long)off, h->flag, h->refcount);
    }
    bridge_print_head(name, base, off);
}

namespace {
// How the message carries a value. kBytes is stored as it comes; the other two are big-endian and
// are turned into host order on a write, so 0x12 0x34 is stored as the number 0x1234.
enum ValueOrder { kBytes, kBig16, kBig32 };

// One generic item of n value bytes at base + off. limit is the size of the mirror area base
// points at; an item that would reach past it is refused. The switcher's decoders (module not
// 0) trace every access to the log, the effects units' only print their debug line.
int dec_fixed(const char* name, int module, int mode, uint8_t* base, long off, uint8_t* val,
              uint8_t* flag, int avail, int n, ValueOrder order, long limit, int max_head_mode)
{
    if (off < 0 || off + (long)sizeof(BufHead_t) + n > limit)
        return -1;
    BufHead_t* h = (BufHead_t*)(base + off);
    uint8_t* data = base + off + sizeof(BufHead_t);
    if (mode == WR_DATA) {
        // The length is checked before the head is marked, so a short message changes neither the
        // value nor the flags, and subscribers are not sent an unchanged item.
        if (avail < n)
            return -1;  // the message is shorter than the item: nothing is stored
        bufhead_mark_written(h);
        *flag = h->flag;
        if (order == kBig16) {
            uint16_t v = (uint16_t)(val[0] << 8 | val[1]);
            memcpy(data, &v, 2);
        } else if (order == kBig32) {
            uint32_t v = (uint32_t)val[0] << 24 | (uint32_t)val[1] << 16 | (uint32_t)val[2] << 8 |
                         val[3];
            memcpy(data, &v, 4);
        } else {
            memcpy(data, val, (size_t)n);
        }
    } else if (mode == RD_DATA) {
        if (avail < n)
            return -1;
        memcpy(val, data, (size_t)n);  // host order as stored
        *flag = h->flag;
    } else {
        bufhead_apply(mode, h, flag, max_head_mode);
    }
    if (module)
        qlx_dec_trace(name, module, mode, base, off, data, n, order != kBytes || n == 1);
    else
        bridge_print_head(name, base, off);
    // Any accepted mode returns the item's size, even when only the head was touched; -1 means
    // refused. Callers therefore look at the mode before they use the result as a count of bytes
    // read.
    return n;
}
}  // namespace

// The limit is one whole copy because the dispatcher passes QlxBuf[c] as base. The effects variant
// below is limited to one unit in the same way, and its offset already includes the channel.
#define QLX_DEC(name, module, n, order)                                                        \
    int name(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail)       \
    {                                                                                          \
        return dec_fixed(#name, module, mode, base, off, val, flag, avail, n, order,           \
                         QLX_COPY_SIZE, 12);                                                   \
    }
#define FXU_DEC(name, n, order)                                                                \
    int name(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail)       \
    {                                                                                          \
        return dec_fixed(#name, 0, mode, base, off, val, flag, avail, n, order, FXU_UNIT_SIZE, \
                         12);                                                                  \
    }
// The switcher's decoders with their log modules.
QLX_DEC(qlx_dec_byte, 258, 1, kBytes)
QLX_DEC(qlx_dec_short, 259, 2, kBig16)
QLX_DEC(qlx_dec_long, 260, 4, kBig32)
QLX_DEC(qlx_dec_data3, 261, 3, kBytes)
QLX_DEC(qlx_dec_data4, 262, 4, kBytes)
QLX_DEC(qlx_dec_data6, 263, 6, kBytes)
QLX_DEC(qlx_dec_data18, 264, 18, kBytes)
FXU_DEC(fxu_dec_byte, 1, kBytes)
FXU_DEC(fxu_dec_short, 2, kBig16)
FXU_DEC(fxu_dec_long, 4, kBig32)
FXU_DEC(fxu_dec_data3, 3, kBytes)
FXU_DEC(fxu_dec_data8, 8, kBytes)
FXU_DEC(fxu_dec_defkfduration, 4, kBytes)
#undef QLX_DEC
#undef FXU_DEC

int qlx_bridgefunc_init()
{
    ifd_clear_written(QlxBuf, sizeof QlxBuf);
    // The address tree is built once; every start clears the data below it.
    return swr_mirror_init() < 0 ? -1 : 0;
}

int fxu_bridgefunc_init()
{
    ifd_clear_written(FxuBuf, sizeof FxuBuf);
    return 0;
}

namespace {
void trace_in(const char* fn, int mode, const uint8_t* msg, int n)
{
    if (log_get_loglevel() > 0)
        return;
    printf("%s: mode = %d, incomming data = [", fn, mode);
    for (int i = 0; i < n; ++i)
        printf("%02X ", msg[i]);
    printf("].\n");
}

int bc_zero(const char* fn, int module)
{
    char line[96];
    snprintf(line, sizeof line, "%s: bc == 0, can not continue analyze.", fn);
    for (int i = 0; i < 3; ++i)
        Log_Output(3, module, "#####");
    Log_Report(REPORT_STDOUT, 3, module, "%s", line);
    for (int i = 0; i < 3; ++i)
        Log_Output(3, module, "#####");
    fflush(stdout);
    return -1;
}

// Subscription and send counts have to agree in all copies of an item, so for these modes both
// dispatchers override the host byte and address every copy.
bool counting_mode(int mode)
{
    return mode == ADD_REFCOUNT || mode == SUB_REFCOUNT || mode == SUB_SENDCOUNT;
}
}  // namespace

int qlx_bridgefunc_bufaccess(int mode, uint8_t* msg)
{
    int bc = msg[2];
    trace_in("qlx_bridgefunc_bufaccess", mode, msg, bc + 3);
    if (bc == 0)
        return bc_zero("qlx_bridgefunc_bufaccess", kQlxBridgeModule);
    bool copy[2];
    switch (msg[0]) {
    case 1: copy[0] = true; copy[1] = false; break;
    case 2: copy[0] = false; copy[1] = true; break;
    case 128: copy[0] = copy[1] = true; break;
    default:
        printf("qlx_bridgefunc_bufaccess: Illegal Host ID [%02X].\n", msg[0]);
        return -1;
    }
    // Both copies would be read into the same place in the message, so a read for both takes copy
    // 0 alone.
    if (mode == RD_DATA && msg[0] == 128)
        copy[1] = false;
    if (counting_mode(mode))
        copy[0] = copy[1] = true;
    if (msg[1] != 3)
        return -1;
    const int end = 3 + bc;  // first byte after the message
    const BridgeTblRow_t* table = QlxEA_tbl;
    long off = 0;
    BridgeDecFunc dec = nullptr;
    int k = 3;
    // Every key byte selects a row, whose offset is added; a decoder found deeper replaces an
    // earlier one. A row without sub ends the walk with k still on its key byte. If keys 2 and 5
    // lead to offsets 0x100 and 0x20, the item is at 0x120 and its value starts at msg[5].
    for (int remaining = bc; remaining != 0; --remaining) {
        const BridgeTblRow_t& row = table[msg[k]];
        off += row.offset;
        if (row.dec)
            dec = row.dec;
        if (!row.sub)
            break;
        table = row.sub;
        ++k;
    }
    // The key byte the walk ended on; past the message there is none to look at.
    if (k < end && table[msg[k]].dec)
        dec = table[msg[k]].dec;
    if (!dec) {
        printf("qlx_bridgefunc_bufaccess: No function available.\n");
        printf("qlx_bridgefunc_bufaccess: Sorry, not supported yet.\n");
        return -1;
    }
    uint8_t* val = msg + k + 1;
    // For a read this is the free room behind the keys, so the caller's buffer must hold
    // BRIDGE_MSG_MAX bytes whatever the message's length. For other modes it is the number of
    // value bytes that arrived.
    int avail = mode == RD_DATA ? BRIDGE_MSG_MAX - (k + 1) : end - (k + 1);
    if (avail < 0)
        avail = 0;
    uint8_t flag = 0;
    int result = 0;
    // With both copies selected, flag and result end up as those of copy 1, the last one visited.
    for (int c = 0; c < 2; ++c)
        if (copy[c])
            result = dec(mode, QlxBuf[c], off, val, &flag, avail);
    // The count now covers the value as well: two key bytes and a four-byte item make it 6.
    if (mode == RD_DATA && result > 0)
        msg[2] = (uint8_t)(msg[2] + result);
    // A write of an item a plug-in editor asked for (flag bit 7) goes on to the editors.
    if (mode == WR_DATA && (flag & BUFHEAD_PIEINQUIRY))
        pie_send_piedata_all(msg, msg[2] + 3);
    return flag;
}

int fxu_bridgefunc_bufaccess(int mode, uint8_t* msg)
{
    int bc = msg[2];
    trace_in("fxu_bridgefunc_bufaccess", mode, msg, bc + 3);
    if (bc == 0)
        return bc_zero("fxu_bridgefunc_bufaccess", kFxuBridgeModule);
    unsigned units;
    // Bit u stands for FxuBuf[u]. Hosts 3 to 6 are single units and the rest are groups: 133 gives
    // 0x6, units 1 and 2.
    switch (msg[0]) {
    case 3: units = 0x1; break;
    case 4: units = 0x2; break;
    case 5: units = 0x4; break;
    case 6: units = 0x8; break;
    case 129: units = 0x5; break;
    case 130: units = 0xA; break;
    case 131: units = 0x3; break;
    case 132: units = 0xC; break;
    case 133: units = 0x6; break;
    case 134: units = 0x9; break;
    case 135: units = 0x7; break;
    case 138: units = 0xE; break;
    case 139: units = 0xF; break;
    default:
        printf("fxu_bridgefunc_bufaccess: Illegal Host ID [%02X].\n", msg[0]);
        return -1;
    }
    // These two groups are read from their lowest unit only: 129, units 0 and 2, reads unit 0, and
    // 130, units 1 and 3, reads unit 1.
    if (mode == RD_DATA && msg[0] == 129)
        units = 0x1;
    if (mode == RD_DATA && msg[0] == 130)
        units = 0x2;
    unsigned chmap = msg[3];
    if (counting_mode(mode)) {
        units = 0xF;
        chmap = 0xFF;
    }
    if (msg[1] != 8)
        return -1;
    const int end = 3 + bc;
    uint8_t flag = 0;
    int result = 0;
    // msg[3] is a channel map, so the keys start at msg[4] and the walk is repeated for each set
    // bit with a new starting offset. Map 0x05 reaches channels 0 and 2; an empty map touches
    // nothing and returns 0.
    for (int n = 0; n < FXU_CHANNELS; ++n) {
        if (!(chmap & (1u << n)))
            continue;
        long off = (long)n * FXU_CH_SIZE;
        int k = 4;
        const BridgeTblRow_t* table = FxuCmd_tbl;
        BridgeDecFunc dec = nullptr;
        BridgeHookFunc hook = nullptr;
        for (int remaining = bc - 1; remaining > 0 && k < end;) {
            const BridgeTblRow_t& row = table[msg[k]];
            off += row.offset;
            if (row.dec)
                dec = row.dec;
            if (row.hook)
                hook = row.hook;
            if (!row.sub)
                break;
            // A key may be followed by extra bytes that select nothing; they are stepped over and
            // counted off with it. With extra 2 the next key is three bytes on. A step past the
            // end stops the loop, and the check after it refuses the message.
            int step = 1 + row.extra;
            k += step;
            remaining -= step;
            table = row.sub;
        }
        if (!dec || k >= end) {
            printf("fxu_bridgefunc_bufaccess: No function exist for decode [0x%02X].\n",
                   k < end ? msg[k] : 0);
            printf("fxu_bridgefunc_bufaccess: Sorry, not supported yet.\n");
            return -1;
        }
        // table still holds the row the walk stopped on, because it is replaced only when the walk
        // goes deeper. The last key's extra bytes lie between it and the value.
        int vpos = k + 1 + table[msg[k]].extra;
        uint8_t* val = msg + vpos;
        int avail = mode == RD_DATA ? BRIDGE_MSG_MAX - vpos : end - vpos;
        if (avail < 0)
            avail = 0;
        for (int u = 0; u < FXU_UNITS; ++u) {
            if (!(units & (1u << u)))
                continue;
            result = dec(mode, FxuBuf[u], off, val, &flag, avail);
            // The hook runs once after each unit's write, not once per message: two units and
            // three channels make six calls.
            if (mode == WR_DATA && hook)
                hook();
        }
        // Only the lowest selected channel is read, since each further one would overwrite the
        // same value bytes in the message.
        if (mode == RD_DATA)
            break;
    }
    if (mode == RD_DATA && result > 0)
        msg[2] = (uint8_t)(msg[2] + result);
    return flag;
}
