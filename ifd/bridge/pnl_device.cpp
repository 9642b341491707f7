/*
 * Decodes the messages of aid 14 into one mirror of device control items. panel_dec_device hands
 * the message to a single table object, whose rows pair a command with a decoder and the size of
 * its region. A decoder checks the length and range of the index bytes, turns them into an item
 * offset inside its row's region, and leaves the mode handling, the value bytes and the flag to
 * pnl_field_access. An index out of range is logged and answered with 0 before the mirror is
 * touched.
 */
#include "bridge/pnl_device.h"

#include <cstdio>
#include <cstring>

#include "bridge/pnl_setup_items.h"
#include "core/bytes.h"
#include "core/log.h"

namespace {

using Form = PnlFieldItem_t;

// These counts serve both as bounds in the decoders and as item counts in kDeviceRows, so a
// changed value moves the check and the region together.
enum { kChannels = 12, kEvents = 100, kPbusDevices = 24, kGpiEvents = 9, kNameBytes = 24,
       kFileInfoBytes = 40 };

// Gives each decoder the PnlDecFunc signature, so that it fits a table row.
#define DEC(fn) \
    int fn(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag, int have)

// P-Bus device 1 to 24 at index position at; the 16-bit value follows it.
int pbus_device(const Form& f, int at, int mode, uint8_t* mirror, const PnlRegion_t& rg,
                uint8_t* cmd, uint8_t* flag, int have)
{
    // have counts from cmd[2], so cmd[at] is present once have reaches at - 1: position 3 needs 2
    // bytes, position 5 needs 4.
    if (have < at - 1)
        return pnl_short_message(f.name, f.module, have, at - 1);
    int dev = cmd[at];
    // Devices count from 1. Device 0 must be refused here, because dev - 1 below would give an
    // offset in front of the region.
    if (dev < 1 || dev > kPbusDevices) {
        Log_Output(3, f.module, "%s: illegal device id = [%d] > MAX_PBUS_DEVNUM or 0.", f.name, dev);
        return 0;
    }
    // Device 5 uses the item at rg.offset + 4 * pnl_item_size(2). The value starts right behind
    // the device byte, hence at + 1.
    return pnl_field_access(f, mode, mirror, rg.offset + (dev - 1) * pnl_item_size(2), cmd, at + 1,
                            nullptr, flag, have, 2);
}

DEC(panel_dec_pbusworkbufstatus)
{
    // The field string is one character for a two-byte value, so pbus_device passes the width 2
    // outright; strlen, as channel_event uses it, would give 1.
    static const Form f = {"panel_dec_pbusworkbufstatus", 820, "2", false, false, false};
    return pbus_device(f, 3, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_pbusrewindeventattr)
{
    static const Form f = {"panel_dec_pbusrewindeventattr", 821, "2", false, false, false};
    // The device byte is cmd[5] here and the value starts at cmd[6]; the bytes between the command
    // word and the device are not looked at.
    return pbus_device(f, 5, mode, mirror, rg, cmd, flag, have);
}

// The GPI rewind events have no check of their own: an event beyond the items is refused.
DEC(panel_dec_gpirewindeventattr)
{
    static const Form f = {"panel_dec_gpirewindeventattr", 859, "2", false, false, false};
    // Three bytes reach cmd[4], the event number; cmd[2] and cmd[3] are passed over.
    if (have < 3)
        return pnl_short_message(f.name, f.module, have, 3);
    int ev = cmd[4];
    // Events count from 0, so 8 is the last one accepted and no subtraction is needed for the
    // offset.
    if (ev >= kGpiEvents) {
        Log_Output(3, f.module, "panel_dec_gpirewindeventattr: illegal event = [%d] > %d.", ev, kGpiEvents - 1);
        return 0;
    }
    return pnl_field_access(f, mode, mirror, rg.offset + ev * pnl_item_size(2), cmd, 5, nullptr,
                            flag, have, 2);
}

// Channel 0 to 11 and event 0 to 99 (big-endian); the value bytes follow as sent.
int channel_event(const Form& f, int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                  uint8_t* flag, int have)
{
    // Covers the channel byte and the two event bytes only; have is passed on to pnl_field_access
    // together with the width of the value.
    if (have < 3)
        return pnl_short_message(f.name, f.module, have, 3);
    int ch = cmd[2], ev = be16(cmd + 3);
    if (ch >= kChannels || ev >= kEvents) {
        Log_Output(3, f.module, "%s: illegal channel = [%d] or event = [%d].", f.name, ch, ev);
        return 0;
    }
    // Holds only for field strings with one character per byte, such as BYTES4, which gives 4.
    int w = (int)strlen(f.fields);
    // All events of a channel lie together: channel 2, event 5 is item 205, and channel 11, event
    // 99 is item 1199, the last of the 1200 in the row.
    long off = rg.offset + (ch * kEvents + ev) * pnl_item_size(w);
    return pnl_field_access(f, mode, mirror, off, cmd, 5, nullptr, flag, have, w);
}

// One character stands for one value byte, because channel_event and by_index take the item width
// from the string's length; the longest is 24 + 16 = 40.
#define BYTES4 "1111"
#define BYTES24 "111111111111111111111111"
#define BYTES40 BYTES24 "1111111111111111"

DEC(panel_dec_vtrtimecode)
{
    static const Form f = {"panel_dec_vtrtimecode", 826, BYTES4, false, false, false};
    return channel_event(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_variablespeed)
{
    static const Form f = {"panel_dec_variablespeed", 827, BYTES4, false, false, false};
    return channel_event(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_ddrvtrbyte)
{
    static const Form f = {"panel_dec_ddrvtrbyte", 856, "1", false, false, false};
    return channel_event(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_ddrvtrfilename)
{
    static const Form f = {"panel_dec_ddrvtrfilename", 857, BYTES24, false, false, false};
    return channel_event(f, mode, mirror, rg, cmd, flag, have);
}

// Items of one index byte 0 to items - 1, the value copied as sent. Without a module the stored
// bytes are printed as text at log level 0 or lower instead of the log lines.
int by_index(const Form& f, int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
             uint8_t* flag, int have)
{
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int idx = cmd[2];
    // The bound comes from the row, not from a constant, so one decoder can serve rows with
    // different item counts.
    if (idx >= rg.items) {
        Log_Output(3, f.module, "%s: illegal index = [%d] > %d.", f.name, idx, rg.items - 1);
        return 0;
    }
    int w = (int)strlen(f.fields);
    long off = rg.offset + idx * pnl_item_size(w);
    int r = pnl_field_access(f, mode, mirror, off, cmd, 3, nullptr, flag, have, w);
    // The precision w keeps printf inside the item, since a name that fills all its bytes has no
    // terminator. The text starts behind the item's BufHead_t.
    if (!f.module && r > 0 && (mode == WR_DATA || mode == RD_DATA) && log_get_loglevel() <= 0)
        printf("%s: %s, data = [%.*s].\n", f.name, mode == WR_DATA ? "WR_DATA" : "RD_DATA", w,
               (const char*)(mirror + off + sizeof(BufHead_t)));
    return r;
}

DEC(panel_dec_ddrfileinfo)
{
    static const Form f = {"panel_dec_ddrfileinfo", 0, BYTES40, false, false, false};
    return by_index(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_ddrfilename)
{
    static const Form f = {"panel_dec_ddrfilename", 0, BYTES24, false, false, false};
    return by_index(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_ddrwbdata4)
{
    static const Form f = {"panel_dec_ddrwbdata4", 855, BYTES4, false, false, false};
    return by_index(f, mode, mirror, rg, cmd, flag, have);
}

// The second and third value bytes are kept swapped: b0 b1 b2 reads back as b0 b2 b1.
DEC(panel_dec_macrotimeline)
{
    static const Form f = {"panel_dec_macrotimeline", 862, "111", false, false, false};
    if (mode == WR_DATA) {
        // The length has to be checked before v is built, because v already reads cmd[2] to
        // cmd[4].
        if (have < 3)
            return pnl_short_message(f.name, f.module, have, 3);
        const uint8_t v[3] = {cmd[2], cmd[4], cmd[3]};
        return pnl_field_access(f, mode, mirror, rg.offset, cmd, 2, v, flag, have, 3);
    }
    // Other modes, a read included, take the stored order as it is; nothing swaps the bytes back.
    return pnl_field_access(f, mode, mirror, rg.offset, cmd, 2, nullptr, flag, have, 3);
}

#undef DEC

// Each row gives command, decoder, item count and value width. The width must agree with the
// decoder's own, because the decoder steps through the region by the width in its Form:
// panel_dec_ddrvtrfilename steps by 24-byte items, so its row says kNameBytes. Commands that share
// a decoder still have a row each.
const PnlRowSpec_t kDeviceRows[] = {
    {0x0000, panel_dec_pbusworkbufstatus, kPbusDevices, 2},
    {0x0100, panel_dec_short_with_numarg1, 8, 2},
    {0x0F00, panel_dec_data5, 1, 5},
    {0x1000, panel_dec_pbusrewindeventattr, kPbusDevices, 2},
    {0x1100, panel_dec_gpirewindeventattr, kGpiEvents, 2},
    {0x1200, panel_dec_vtrtimecode, kChannels * kEvents, 4},
    {0x1201, panel_dec_vtrtimecode, kChannels * kEvents, 4},
    {0x1202, panel_dec_vtrtimecode, kChannels * kEvents, 4},
    {0x1203, panel_dec_variablespeed, kChannels * kEvents, 4},
    {0x1204, panel_dec_ddrvtrbyte, kChannels * kEvents, 1},
    {0x1205, panel_dec_ddrvtrfilename, kChannels * kEvents, kNameBytes},
    {0x2200, panel_dec_long, 1, 4},
    {0x2201, panel_dec_data4_with_numarg1, 16, 4},
    {0x2202, panel_dec_byte_with_numarg1, kChannels, 1},
    {0x2302, panel_dec_byte_with_numarg1, kChannels, 1},
    {0x2303, panel_dec_ddrfileinfo, kChannels, kFileInfoBytes},
    {0x2304, panel_dec_byte_with_numarg1, kChannels, 1},
    {0x2306, panel_dec_byte_with_numarg1, 13, 1},
    {0x2307, panel_dec_ddrfilename, kChannels, kNameBytes},
    {0x0200, panel_dec_ddrwbdata4, kChannels, 4},
    {0x0201, panel_dec_ddrwbdata4, kChannels, 4},
    {0x0203, panel_dec_ddrwbdata4, kChannels, 4},
    {0x0204, panel_dec_byte_with_numarg1, kChannels, 1},
    {0x0205, panel_dec_ddrfilename, kChannels, kNameBytes},
    {0x0301, panel_dec_macrotimeline, 1, 3},
    {0x1301, panel_dec_macrotimeline, 1, 3},
};
constexpr int kRows = (int)(sizeof kDeviceRows / sizeof kDeviceRows[0]);
// Stops the build when a row is added or lost without this count being changed too.
static_assert(kRows == 26, "device rows");

// Built on the first call, whether that is a dispatch or a clear; both reach the same object, so a
// clear acts on the items that dispatch serves.
PnlLaidOutTable& table()
{
    static PnlLaidOutTable t(kDeviceRows, kRows);
    return t;
}

}  // namespace

int panel_dec_device(int mode, uint8_t* msg)
{
    return table().dispatch(mode, msg);
}

void panel_device_clear()
{
    table().clear();
}
