/*
 * Carries out reads, writes and subscription modes on items whose value is described by a string
 * of field widths, and lays such items out in one block of memory. PnlLaidOutTable gives each row
 * an offset and dispatches messages with the mirror's base; decoders add their index and call
 * pnl_field_access. Values are held in host order and converted on the way in.
 */
#include "bridge/pnl_setup_items.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "core/log.h"

// The hooks start out null, so callers test them before each call.
PnlSetupTally_t gPnlSetupTally = {};

namespace {

// A value begins this many bytes after the start of its item.
constexpr long kHead = (long)sizeof(BufHead_t);

// The value as kept: 16-bit fields from big-endian into host order.
void to_item(const char* fields, uint8_t* dst, const uint8_t* src)
{
    for (const char* f = fields; *f; ++f) {
        if (*f == '2') {
            // Goes through a local and memcpy because a field may lie at an odd address, as after
            // the leading byte of "1222".
            uint16_t v = be16(src);
            memcpy(dst, &v, 2);
            dst += 2;
            src += 2;
        } else {
            *dst++ = *src++;
        }
    }
}

// With be set, 16-bit fields go out big-endian; otherwise the stored bytes are copied in host
// order.
void to_message(const char* fields, bool be, uint8_t* dst, const uint8_t* src)
{
    for (const char* f = fields; *f; ++f) {
        if (*f == '2') {
            uint16_t v;
            memcpy(&v, src, 2);
            if (be)
                put_be16(dst, v);
            else
                memcpy(dst, &v, 2);
            dst += 2;
            src += 2;
        } else {
            *dst++ = *src++;
        }
    }
}

void trace(const PnlFieldItem_t& f, const char* what, const uint8_t* mirror, long off,
           const BufHead_t* h, const uint8_t* v, int width)
{
    if (!f.module)
        return;
    char text[96];
    int n = 0;
    for (int i = 0; i < width && i < 16; ++i)
        n += snprintf(text + n, sizeof text - (size_t)n, "[%02X]", v[i]);
    text[n] = 0;
    Log_Output(0, f.module,
               "%s: %s, base = [%p], offset == [0x%08lX], flag == %u, refcount = %d, data = %s.",
               f.name, what, (const void*)mirror, (unsigned long)off, h->flag, h->refcount, text);
}

}  // namespace

int pnl_field_width(const char* fields)
{
    int w = 0;
    for (const char* f = fields; *f; ++f)
        w += *f == '2' ? 2 : 1;
    return w;
}

int pnl_field_access(const PnlFieldItem_t& f, int mode, uint8_t* mirror, long off, uint8_t* cmd,
                     int pos, const uint8_t* src, uint8_t* flag, int have, int ret)
{
    int width = pnl_field_width(f.fields);
    BufHead_t* h = (BufHead_t*)(mirror + off);
    uint8_t* v = mirror + off + kHead;
    if (log_get_loglevel() <= 0)
        printf("%s: base = [%p], offset == [0x%08lX], flag == %u, refcount = %d, needsend = %d.\n",
               f.name, (void*)mirror, (unsigned long)off, h->flag, h->refcount, h->sendcount);
    if (mode == WR_DATA) {
        // pos counts from cmd[0] and have from cmd[2], hence the 2: a two-byte value at pos 4
        // needs have >= 4.
        if (!src && have < pos - 2 + width)
            return pnl_short_message(f.name, f.module, have, pos - 2 + width);
        uint8_t fresh[64];
        to_item(f.fields, fresh, src ? src : cmd + pos);
        // Has to be compared before the copy below replaces the old value.
        bool same = memcmp(fresh, v, (size_t)width) == 0;
        bufhead_mark_written(h);
        memcpy(v, fresh, (size_t)width);
        *flag = h->flag;
        // Only the caller's copy loses the bit; the head keeps it.
        if (f.compare && same && (h->flag & BUFHEAD_PIEINQUIRY))
            *flag = (uint8_t)(h->flag & ~BUFHEAD_PIEINQUIRY);  // unchanged: not forwarded
        trace(f, "WR_DATA", mirror, off, h, v, width);
        return ret;
    }
    if (mode == RD_DATA) {
        *flag = h->flag;
        // The value is written into the caller's message, which needs room for it from pos on.
        to_message(f.fields, f.be_read, cmd + pos, v);
        trace(f, "RD_DATA", mirror, off, h, v, width);
        return ret;
    }
    if (mode == 11 || mode == 13)
        return ret;
    if (mode > SUB_SENDCOUNT && !f.editor)
        return ret;
    bufhead_apply(mode, h, flag, RD_PIEINQUIRY);
    return ret;
}

int pnl_short_message(const char* name, int module, int have, int need)
{
    Log_Output(3, module, "%s: short message, [%d] bytes for [%d].", name, have, need);
    return 0;
}

int pnl_no_item(const char* name, int module, const char* what, int value)
{
    // Said once a decoder and value: the panel's answers to a subscription's read come back.
    LogOnceScope once;
    Log_Output(3, module, "%s: %s = [%d] has no item.", name, what, value);
    return 0;
}

PnlLaidOutTable::PnlLaidOutTable(const PnlRowSpec_t* specs, int n) : rows_((size_t)n)
{
    long off = 0;
    for (int i = 0; i < n; ++i) {
        rows_[(size_t)i] = {specs[i].command, specs[i].dec, {off, specs[i].items}};
        // Must use the same step as the decoders' index arithmetic, or items would overlap.
        off += specs[i].items * pnl_item_size(specs[i].width);
    }
    // The total is known only after the loop. The block is not resized later.
    mirror_.assign((size_t)off, 0);
}

int PnlLaidOutTable::dispatch(int mode, uint8_t* msg)
{
    return panel_table_dispatch(mode, msg, rows_.data(), (int)rows_.size(), mirror_.data());
}

void PnlLaidOutTable::clear()
{
    std::fill(mirror_.begin(), mirror_.end(), 0);
}
