#include "bridge/fxu_items.h"

#include <cstdio>
#include <cstring>

#include "bridge/notices_proc.h"
#include "bridge/snapcache.h"
#include "core/log.h"
#include "core/sendpace.h"

namespace {

enum { kCombineModule = 10, kGpiInOutModule = 522, kGpiActionModule = 523, kWipeModeModule = 527 };
enum { kGpiPorts = 8, kCropItems = 128, kTextureNames = 93, kWipeModeItems = 300 };

bool served(int mode) { return mode >= 0 && mode <= SUB_SENDCOUNT; }

// How the value bytes of an item travel.
enum Conv { kAsTheyCome, kBig16, kBig16Pair, kGpiActions };

void store(uint8_t* data, const uint8_t* v, int n, Conv c)
{
    switch (c) {
    case kBig16:
    case kBig16Pair:
        for (int i = 0; i + 1 < n; i += 2) {
            uint16_t x = (uint16_t)(v[i] << 8 | v[i + 1]);
            memcpy(data + i, &x, 2);
        }
        break;
    case kGpiActions:
        // Eight actions of 4 bytes: kind-dependent 16-bit value in bytes 2-3.
        for (int a = 0; a < 8; ++a) {
            const uint8_t* s = v + a * 4;
            uint8_t* d = data + a * 4;
            d[0] = s[0];
            d[1] = s[1];
            if (s[1] >= 1 && s[1] <= 3) {
                uint16_t x = (uint16_t)(s[2] << 8 | s[3]);
                memcpy(d + 2, &x, 2);
            } else {
                d[2] = s[2];
                d[3] = s[3];
            }
        }
        break;
    default: memcpy(data, v, (size_t)n); break;
    }
}

// One item of n value bytes at base + off: src the value of a write, dst where a read puts it
// (avail bytes there). Every mode but WR_DATA and RD_DATA goes to the head function. Result n,
// or 0 when the item would leave the unit or the message is short.
int item(const char* name, int mode, uint8_t* base, long off, const uint8_t* src, uint8_t* dst,
         uint8_t* flag, int avail, int n, Conv c)
{
    if (!served(mode))
        return 0;
    if (off < 0 || off + (long)sizeof(BufHead_t) + n > FXU_UNIT_SIZE)
        return 0;
    BufHead_t* h = (BufHead_t*)(base + off);
    uint8_t* data = base + off + sizeof(BufHead_t);
    if (mode == WR_DATA) {
        if (avail < n)
            return 0;
        bufhead_mark_written(h);
        *flag = h->flag;
        store(data, src, n, c);
    } else if (mode == RD_DATA) {
        if (avail < n)
            return 0;
        memcpy(dst, data, (size_t)n);  // host order as stored
        *flag = h->flag;
    } else {
        fxu_dec_fxubhead(mode, (uint8_t*)h, nullptr, flag);
    }
    bridge_print_head(name, base, off);
    return n;
}

// Index items: the first `ib` value bytes select the item, the value follows them.
int indexed(const char* name, int mode, uint8_t* base, long at, uint8_t* val, uint8_t* flag,
            int avail, int ib, int n, Conv c)
{
    return item(name, mode, base, at, val + ib, val + ib, flag, avail - ib, n, c);
}

int gpi_port(const char* name, int module, int mode, const uint8_t* val, int avail)
{
    if (!served(mode) || avail < 1)
        return -1;
    if (val[0] >= kGpiPorts) {
        Log_Output(3, module, "%s: illegal GPI  Port No. = [%d] .", name, val[0]);
        return -1;
    }
    return val[0];
}

}  // namespace

int fxu_dec_gpiinout(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail)
{
    int port = gpi_port("fxu_dec_gpiinout", kGpiInOutModule, mode, val, avail);
    if (port < 0)
        return 0;
    return indexed("fxu_dec_gpiinout", mode, base, off + port * 4L, val, flag, avail, 1, 1,
                   kAsTheyCome);
}

int fxu_dec_gpiaction(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail)
{
    int port = gpi_port("fxu_dec_gpiaction", kGpiActionModule, mode, val, avail);
    if (port < 0)
        return 0;
    return indexed("fxu_dec_gpiaction", mode, base, off + port * 35L, val, flag, avail, 1, 32,
                   kGpiActions);
}

int fxu_dec_initialcrop(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail)
{
    if (!served(mode) || avail < 2)
        return 0;
    int i = val[0] << 8 | val[1];
    if (i >= kCropItems)
        return 0;
    return indexed("fxu_dec_initialcrop", mode, base, off + i * 7L, val, flag, avail, 2, 4,
                   kBig16Pair);
}

int fxu_dec_data8_name(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail)
{
    if (!served(mode) || avail < 1 || val[0] >= kTextureNames)
        return 0;
    return indexed("fxu_dec_data8_name", mode, base, off + val[0] * 11L, val, flag, avail, 1, 8,
                   kAsTheyCome);
}

int fxu_dec_fxuwipemodedata(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                            int avail)
{
    if (!served(mode) || avail < 2)
        return 0;
    int group;
    switch (val[0]) {
    case 0x19: group = 0; break;
    case 0x29: group = 100; break;
    case 0x39: group = 200; break;
    default:
        Log_Output(3, kWipeModeModule,
                   "fxu_dec_fxuwipemodedata: illegal FXU Wipe CH No. = [%02x] .\n", val[0]);
        return 0;
    }
    int tens = val[1] >> 4, units = val[1] & 15;
    if (tens > 9 || units > 9)
        return 0;
    int i = group + tens * 10 + units;
    return indexed("fxu_dec_fxuwipemodedata", mode, base, off + i * 4L, val, flag, avail, 2, 1,
                   kAsTheyCome);
}

int fxu_dec_combinestatus(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                          int avail)
{
    int r = item("fxu_dec_combinestatus", mode, base, off, val, val, flag, avail, 1, kAsTheyCome);
    // Only this row reaches the decoder: host, 8, bc, channels, cmd1, 0x00, 0x50, value.
    if (mode == WR_DATA && r > 0)
        fxu_dec_combinestatus_tally(val[-7]);
    return r;
}

int fxu_dec_byte_patternmodify(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                               int avail)
{
    return indexed("fxu_dec_byte_patternmodify", mode, base, off, val, flag, avail, 4, 1,
                   kAsTheyCome);
}

int fxu_dec_short_patternmodify(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                                int avail)
{
    return indexed("fxu_dec_short_patternmodify", mode, base, off, val, flag, avail, 4, 2, kBig16);
}

int fxu_dec_combinestatus_tally(uint8_t host)
{
    // The unit reorders its combined channels when the grouping changes: read the order of its
    // four channels again. Only the four units report a grouping.
    if (host < 3 || host > 6) {
        Log_Output(3, kCombineModule, "fxu_dec_combinestatus_tally: illegal host [%d].", host);
        return 0;
    }
    const uint8_t framed[] = {0x00, 0x07, host, 0x08, 0x04, 0x0F, 0x34, 0x00, 0x50};
    add_to_sendqueue((int)sizeof framed, framed, SENDQUE_MODE_NORMAL1);
    return 0;
}

long fxu_items_span(BridgeDecFunc dec)
{
    struct Span {
        BridgeDecFunc dec;
        long bytes;
    };
    static const Span spans[] = {
        {fxu_dec_byte, 4},
        {fxu_dec_short, 5},
        {fxu_dec_long, 7},
        {fxu_dec_data3, 6},
        {fxu_dec_data8, 11},
        {fxu_dec_defkfduration, 7},
        {fxu_dec_gpiinout, kGpiPorts * 4L},
        {fxu_dec_gpiaction, kGpiPorts * 35L},
        {fxu_dec_initialcrop, kCropItems * 7L},
        {fxu_dec_data8_name, kTextureNames * 11L},
        {fxu_dec_fxuwipemodedata, kWipeModeItems * 4L},
        {fxu_dec_combinestatus, 4},
        {fxu_dec_byte_patternmodify, 4},
        {fxu_dec_short_patternmodify, 5},
        // The snapshot notices fill the snapshot caches.
        {fxu_dec_ss_attribute, 0},
        {fxu_dec_ss_list, 0},
        {fxu_dec_ss_tally, 0},
        // Auto-load, error, progress and self-diagnosis notices keep no item.
        {fxu_dec_autoload_exist, 0},
        {fxu_dec_autoload_start, 0},
        {fxu_dec_errorstatus, 0},
        {fxu_dec_fileprocessprogress, 0},
        {fxu_dec_selfdiagnosis, 0},
    };
    for (const Span& s : spans)
        if (s.dec == dec)
            return s.bytes;
    return -1;
}
