/*
 * Keeps the router snapshot items (aid 19) and router control items (aid 22) in one buffer,
 * RtrBuf. Each aid has a table that ties a command to a decoder and a region. The decoder checks
 * the numbers in the message, works out the item's offset, lets item_access handle the head and
 * then copies the value in or out. Snapshot labels, register states and crosspoint states are also
 * handed to the pnl_rtr_ss_ functions once stored. Snapshot numbers count from 0, router control
 * numbers from 1.
 */
#include "bridge/pnl_router.h"

#include "bridge/snapcache.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/util.h"


namespace {

constexpr long kHead = (long)sizeof(BufHead_t);
// An item is its head with the value directly behind it, so the value starts kHead bytes after the
// item's offset.
constexpr long item_size(int width) { return kHead + width; }

// Stored sizes, larger than what travels: a label is 8 characters and a closing zero, a name 17
// characters and two zero bytes.
enum { kLabel = 9, kNameItem = 19 };

// Router snapshot regions (aid 19), then router control regions (aid 22).
constexpr long kRgLabel = 0;
// Each region starts where the one before ends, so its size here must match the item count in its
// table row and the index formula of its decoder. A region added at the end must also be counted
// in kRtrBufSize.
constexpr long kRgStat = kRgLabel + RTRSS_REGISTERS * item_size(kLabel);
constexpr long kRgContents = kRgStat + RTRSS_REGISTERS * item_size(1);
constexpr long kRgSsShort = kRgContents + RTRSS_REGISTERS * RTRSS_AUXMODULES * item_size(RTRSS_CONTENTS);
constexpr long kRgHold = kRgSsShort + item_size(2);
constexpr long kRgByte = kRgHold + RTRSS_REGISTERS * RTRSS_AUXMODULES * RTRSS_DESTINATIONS * item_size(1);
constexpr long kRgDestByte = kRgByte + item_size(1);
constexpr long kRgName3 = kRgDestByte + RTR_DESTINATIONS * item_size(1);
constexpr long kRgName4 = kRgName3 + RTR_DESTINATIONS * item_size(kNameItem);
constexpr long kRgTblName = kRgName4 + RTR_DESTINATIONS * item_size(kNameItem);
constexpr long kRgData8 = kRgTblName + RTR_SRCTABLES * RTR_SOURCES * item_size(kNameItem);
constexpr long kRtrBufSize = kRgData8 + item_size(8);

uint8_t RtrBuf[kRtrBufSize];

// One item access of these decoders: the head modes go to the head operation; returns the item's
// head for WR_DATA and RD_DATA (the head part of a write already done), null otherwise.
BufHead_t* item_access(const char* name, int mode, uint8_t* mirror, long off, uint8_t* flag)
{
    // off is the position of the head, not of the value.
    BufHead_t* h = (BufHead_t*)(mirror + off);
    if (log_get_loglevel() <= 0)
        printf("%s: base = [%p], offset == [0x%08lX], flag == %u, refcount = %d, needsend = %d.\n",
               name, (void*)mirror, (unsigned long)off, h->flag, h->refcount, h->sendcount);
    if (mode == WR_DATA) {
        // Only the head is updated here, and the caller copies the value afterwards. Decoders
        // therefore check lengths before calling; otherwise subscribers would be told of a change
        // that was never stored.
        bufhead_mark_written(h);
        *flag = h->flag;
        return h;
    }
    if (mode == RD_DATA) {
        *flag = h->flag;
        return h;
    }
    bufhead_apply(mode, h, flag, SUB_SENDCOUNT);
    return nullptr;
}

void trace(const char* name, int module, int mode, const uint8_t* mirror, long off,
           const uint8_t* v, int n)
{
    const BufHead_t* h = (const BufHead_t*)(mirror + off);
    char text[64];
    int k = 0;
    // Each byte takes four characters, and the limit leaves room for one more with its closing
    // zero, so at most 15 bytes are shown. Callers pass 8 or fewer.
    for (int i = 0; i < n && k < (int)sizeof text - 5; ++i)
        k += snprintf(text + k, sizeof text - (size_t)k, "[%02X]", v[i]);
    Log_Output(0, module, "%s: %s, base = [%p], offset == [0x%08lX], flag == %u, refcount = %d, data = %s",
               name, mode == WR_DATA ? "WR_DATA" : "RD_DATA", (const void*)mirror,
               (unsigned long)off, h->flag, h->refcount, text);
}

// The register index of aid 19 (big-endian, after the command word); -1 after the log line.
int ss_register(const char* name, int module, const uint8_t* cmd, int have)
{
    // A message that ends before the index is refused without a log line. This holds for the head
    // modes too, since they need the register to find the head.
    if (have < 2)
        return -1;
    int reg = be16(cmd + 2);
    if (reg >= RTRSS_REGISTERS) {
        Log_Output(3, module, "%s: illegal register number = [%d] > MAX_RouterSS_REGNUM or 0.", name, reg);
        return -1;
    }
    return reg;
}

// The aux module number, counted from 0, is the byte behind the 16-bit register index, so three
// bytes must follow the command word.
int ss_auxmodule(const char* name, int module, const uint8_t* cmd, int have)
{
    if (have < 3)
        return -1;
    int aux = cmd[4];
    if (aux >= RTRSS_AUXMODULES) {
        Log_Output(3, module, "%s: illegal aux module number = [%d] > MAX_AUXBOX or 0.", name, aux);
        return -1;
    }
    return aux;
}

// A value of width bytes right at pos (counted from the command word) of one item.
int rtr_value(const char* name, int module, int mode, uint8_t* mirror, long off, uint8_t* cmd,
              int pos, int width, uint8_t* flag, int have)
{
    // pos counts from the command word but have only from its end, hence the 2. A one-byte value
    // at pos 4 needs have of at least 3: two index bytes and the value. Reads are not held to
    // this, as they append the value to a shorter request.
    if (mode == WR_DATA && have < pos - 2 + width)
        return 0;
    uint8_t* v = mirror + off + kHead;
    // Head modes end here with the width as result, so a 0 from this function means a write that
    // was too short.
    if (!item_access(name, mode, mirror, off, flag))
        return width;
    if (mode == WR_DATA)
        memcpy(v, cmd + pos, (size_t)width);
    else
        memcpy(cmd + pos, v, (size_t)width);
    trace(name, module, mode, mirror, off, v, width);
    return width;
}

// ---- router snapshot (aid 19) --------------------------------------------------------------

int panel_dec_rtrlabel(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                       uint8_t* flag, int have)
{
    static const char* kName = "panel_dec_rtrlabel";
    int reg = ss_register(kName, 875, cmd, have);
    if (reg < 0)
        return 0;
    long off = rg.offset + reg * item_size(kLabel);
    uint8_t* v = mirror + off + kHead;
    if (!item_access(kName, mode, mirror, off, flag))
        return 8;
    if (mode == WR_DATA) {
        // A write reads the zero-filled copy of the message: a short label is padded.
        memcpy(v, cmd + 4, 8);
        // The ninth byte is never sent by the panel; it closes a label that uses all 8 characters,
        // as the text is handed on as a C string.
        v[8] = 0;
        pnl_rtr_ss_reg_label(reg, (const char*)v);
    } else {
        memcpy(cmd + 4, v, 8);
    }
    trace(kName, 875, mode, mirror, off, v, 8);
    return 8;
}

int panel_dec_rtrregstat(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                         uint8_t* flag, int have)
{
    static const char* kName = "panel_dec_rtrregstat";
    int reg = ss_register(kName, 876, cmd, have);
    if (reg < 0)
        return 0;
    int r = rtr_value(kName, 876, mode, mirror, rg.offset + reg * item_size(1), cmd, 4, 1, flag, have);
    // r is 0 when the message ended before the status byte; nothing was stored then, and nothing
    // is passed on. Otherwise the same byte serves both calls.
    if (mode == WR_DATA && r > 0) {
        pnl_rtr_ss_register_status(reg, cmd[4]);
        pnl_rtr_ss_lock_attrib(reg, cmd[4]);
    }
    return r;
}

int panel_dec_rtrcontents(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                          uint8_t* flag, int have)
{
    static const char* kName = "panel_dec_rtrcontents";
    int reg = ss_register(kName, 877, cmd, have);
    if (reg < 0)
        return 0;
    int aux = ss_auxmodule(kName, 877, cmd, have);
    if (aux < 0)
        return 0;
    // Checked before item_access, so a short record neither marks the item as written nor replaces
    // part of the old contents. The 3 stands for the register index and the aux module number.
    if (mode == WR_DATA && have < 3 + RTRSS_CONTENTS) {
        Log_Output(3, 877, "%s: short message, [%d] bytes for [%d].", kName, have - 3, RTRSS_CONTENTS);
        return 0;
    }
    // The record does not fit a read record (the caller's buffer holds BRIDGE_MSG_MAX bytes):
    // it is refused rather than written past the caller's buffer.
    if (mode == RD_DATA && 8 + 3 + RTRSS_CONTENTS > BRIDGE_MSG_MAX) {
        // The 8 in the size check is the message from its host byte through the command word; the
        // 3 is the register index and the aux module number.
        Log_Output(3, 877, "%s: RD_DATA, record of [%d] bytes does not fit.", kName, RTRSS_CONTENTS);
        return 0;
    }
    // Items are ordered by register, then by aux module: register 2, module 1 is item 2 *
    // RTRSS_AUXMODULES + 1.
    long off = rg.offset + (reg * RTRSS_AUXMODULES + aux) * item_size(RTRSS_CONTENTS);
    uint8_t* v = mirror + off + kHead;
    if (!item_access(kName, mode, mirror, off, flag))
        return RTRSS_CONTENTS;
    if (mode == WR_DATA)
        memcpy(v, cmd + 5, RTRSS_CONTENTS);
    // Only the first 8 bytes of the record are logged.
    trace(kName, 877, mode, mirror, off, v, 8);
    return RTRSS_CONTENTS;
}

int panel_dec_rtrxpthold(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                         uint8_t* flag, int have)
{
    static const char* kName = "panel_dec_rtrxpthold";
    int reg = ss_register(kName, 878, cmd, have);
    if (reg < 0)
        return 0;
    int aux = ss_auxmodule(kName, 878, cmd, have);
    // The destination button is the fourth byte behind the command word, so it needs one byte more
    // than the aux module check has ensured.
    if (aux < 0 || have < 4)
        return 0;
    int dest = cmd[5];
    if (dest >= RTRSS_DESTINATIONS) {
        Log_Output(3, 878, "%s: illegal dest button number = [%d] > MAX_RouterSS_DESTNUM or 0.", kName, dest);
        return 0;
    }
    // Ordered by register, aux module and destination. Each number must be in range on its own, as
    // one too large would land on another item of the region.
    long off = rg.offset + ((reg * RTRSS_AUXMODULES + aux) * RTRSS_DESTINATIONS + dest) * item_size(1);
    int r = rtr_value(kName, 878, mode, mirror, off, cmd, 6, 1, flag, have);
    // A write that ended before the value byte stops here, so no crosspoint state is passed on for
    // it.
    if (r <= 0)
        return r;
    if (mode == WR_DATA)
        pnl_rtr_ss_xpt_attrib(reg, aux, dest, cmd[6]);
    else if (mode == RD_DATA)
        cmd[7] = 0;  // the second value byte carries nothing
    // The value takes two bytes in a message although the item keeps one, so the result is 2 for
    // the head modes as well.
    return 2;
}

// ---- router control (aid 22) ---------------------------------------------------------------

int panel_dec_byte_router(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                          uint8_t* flag, int have)
{
    // The value is at cmd[3]; the byte at cmd[2] is not looked at. The same holds for the other
    // decoders of aid 22.
    return rtr_value("panel_dec_byte_router", 884, mode, mirror, rg.offset, cmd, 3, 1, flag, have);
}

int panel_dec_data8_router(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                           uint8_t* flag, int have)
{
    return rtr_value("panel_dec_data8_router", 888, mode, mirror, rg.offset, cmd, 3, 8, flag, have);
}

int panel_dec_byte_router_with_numarg1(int mode, uint8_t* mirror, const PnlRegion_t& rg,
                                       uint8_t* cmd, uint8_t* flag, int have)
{
    static const char* kName = "panel_dec_byte_router_with_numarg1";
    if (have < 2)
        return 0;
    // Destinations count from 1: number 1 is the first item of the region, and 0 is refused
    // because it would point in front of it.
    int dest = cmd[3];
    if (dest < 1 || dest > RTR_DESTINATIONS) {
        Log_Output(3, 885, "%s: illegal dest no = [%d].", kName, dest);
        return 0;
    }
    return rtr_value(kName, 885, mode, mirror, rg.offset + (dest - 1) * item_size(1), cmd, 4, 1,
                     flag, have);
}

// A name of at most 17 characters at pos, its length the message length less lead; stored
// zero-filled, read back as 17 bytes.
int rtr_name(const char* name, int module, int mode, uint8_t* mirror, long off, uint8_t* cmd,
             int pos, int lead, uint8_t* flag, int have)
{
    int length = have + 4;  // the message's length field
    // lead is the part of the length field that is not name: aid, command, the byte at cmd[2] and
    // the number bytes. With a length field of 14 and lead 6 the name has 8 characters.
    int n = length - lead;
    // Only writes are checked, since a read or head request carries no name and its n says
    // nothing.
    if (mode == WR_DATA && (n < 0 || n > RTR_NAME_MAX)) {
        char text[16];
        snprintf(text, sizeof text, "%d", n);
        // A page's visit meets the same names again: their first lines of a period are enough.
        const std::string key = std::string(name) + ": illegal name length";
        // The key holds the decoder's name but not the length, so bad names of different lengths
        // count towards the same limit.
        Log_Repeat(key.c_str(), kIllegalNamesLogged, 3, module, "%s: illegal name length = [%s].", name, text);
        return 0;
    }
    uint8_t* v = mirror + off + kHead;
    if (!item_access(name, mode, mirror, off, flag))
        return RTR_NAME_MAX;
    if (mode == WR_DATA) {
        // The whole item is zeroed first, or a shorter name would keep the tail of the longer one
        // before it. A name of length 0 leaves the item empty.
        memset(v, 0, kNameItem);
        memcpy(v, cmd + pos, (size_t)n);
    } else {
        // All 17 bytes are copied whatever the name's length, so the reader gets the zero padding
        // as well and nothing left over from its buffer.
        memcpy(cmd + pos, v, RTR_NAME_MAX);
    }
    trace(name, module, mode, mirror, off, v, 8);
    return RTR_NAME_MAX;
}

int panel_dec_router_name(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                          uint8_t* flag, int have)
{
    static const char* kName = "panel_dec_router_name";
    if (have < 2)
        return 0;
    int dest = cmd[3];
    if (dest < 1 || dest > RTR_DESTINATIONS) {
        Log_Output(3, 886, "%s: illegal dest no = [%d].", kName, dest);
        return 0;
    }
    // Lead 6 is aid, command, cmd[2] and the destination, which puts the name at cmd[4].
    return rtr_name(kName, 886, mode, mirror, rg.offset + (dest - 1) * item_size(kNameItem), cmd,
                    4, 6, flag, have);
}

int panel_dec_router_tbl_name(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                              uint8_t* flag, int have)
{
    static const char* kName = "panel_dec_router_tbl_name";
    if (have < 3)
        return 0;
    int tbl = cmd[3], src = cmd[4];
    if (tbl < 1 || tbl > RTR_SRCTABLES || src < 1 || src > RTR_SOURCES) {
        Log_Output(3, 887, "%s: illegal tbl no = [%d] : src no = [%d]. ", kName, tbl, src);
        return 0;
    }
    // Both numbers count from 1: table 2, source 5 is item RTR_SOURCES + 4. Lead is 7 here because
    // two number bytes come before the name.
    long off = rg.offset + ((tbl - 1) * RTR_SOURCES + (src - 1)) * item_size(kNameItem);
    return rtr_name(kName, 887, mode, mirror, off, cmd, 5, 7, flag, have);
}

// A row holds the command, its decoder, and the region's offset and item count. The count must
// agree with the limits its decoder checks.
const PnlTblRow_t Pnltbl_RTR_SnapShot[] = {
    {0x0000, panel_dec_rtrlabel, {kRgLabel, RTRSS_REGISTERS}},
    {0x0001, panel_dec_rtrregstat, {kRgStat, RTRSS_REGISTERS}},
    {0x0002, panel_dec_rtrcontents, {kRgContents, RTRSS_REGISTERS * RTRSS_AUXMODULES}},
    {0x0006, panel_dec_short, {kRgSsShort, 1}},
    {0x0007, panel_dec_rtrxpthold, {kRgHold, RTRSS_REGISTERS * RTRSS_AUXMODULES * RTRSS_DESTINATIONS}},
};

// Commands 3 and 4 share one decoder and differ only in their region, so the two sets of
// destination names stay apart.
const PnlTblRow_t Pnltbl_Router[] = {
    {0x0001, panel_dec_byte_router, {kRgByte, 1}},
    {0x0002, panel_dec_byte_router_with_numarg1, {kRgDestByte, RTR_DESTINATIONS}},
    {0x0003, panel_dec_router_name, {kRgName3, RTR_DESTINATIONS}},
    {0x0004, panel_dec_router_name, {kRgName4, RTR_DESTINATIONS}},
    {0x0005, panel_dec_router_tbl_name, {kRgTblName, RTR_SRCTABLES * RTR_SOURCES}},
    {0x0006, nullptr, {0, 0}},
    {0x0007, panel_dec_data8_router, {kRgData8, 1}},
};

// The row count is taken from the array's type, so it follows when a row is added; a plain pointer
// would not compile here.
template <int N> constexpr int rows(const PnlTblRow_t (&)[N]) { return N; }

}  // namespace

int panel_dec_rtr_snapshot(int mode, uint8_t* msg)
{
    return panel_table_dispatch(mode, msg, Pnltbl_RTR_SnapShot, rows(Pnltbl_RTR_SnapShot), RtrBuf);
}

int panel_dec_router(int mode, uint8_t* msg)
{
    return panel_table_dispatch(mode, msg, Pnltbl_Router, rows(Pnltbl_Router), RtrBuf);
}

void panel_router_clear()
{
    // Both tables point into RtrBuf, so this one call covers the items of both aids.
    ifd_clear_written(RtrBuf, sizeof RtrBuf);
}

