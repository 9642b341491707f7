/*
 * Takes the panel's tally and device set-up messages, stores or reads back the item each one
 * addresses, and passes on accepted writes of some items. panel_dec_tallysetup sends a message
 * through kTallyRows, whose rows name a decoder and the room its items need in a mirror laid out
 * at first use. A decoder checks the index bytes, works out the item's offset from them and leaves
 * the transfer to pnl_field_access or name_item. Tally, wiring and bus link decoders then call
 * their gPnlSetupTally entry if it is filled. The serial tally lists live in gSerial outside the
 * mirror, so a clear has to cover both.
 */
#include "bridge/pnl_tallysetup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/pnl_setup_items.h"
#include "core/bytes.h"
#include "core/log.h"

namespace {

using Form = PnlFieldItem_t;

enum { kSerialPorts = 5, kSerialAddrs = 128 };

#pragma pack(push, 1)
// Head and list packed without a gap. Nothing guarantees that addr is aligned, so no plain
// uint16_t pointer to it should be handed out; tell_serial shows the way.
struct SerialTallyItem {
    BufHead_t h;
    uint16_t addr[kSerialAddrs];  // host order
};
#pragma pack(pop)
// The five serial tally ports: the whole list and its bit rows address the same item.
SerialTallyItem gSerial[kSerialPorts];

// Both ends belong to the range.
bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The signature the row table expects of a decoder. cmd points at the command word and have counts
// the bytes after it, so reading cmd[2] needs have >= 1 and cmd[4] needs have >= 3.
#define DEC(fn) \
    int fn(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag, int have)

// ---- tally start points, wiring, copy sets, parallel tally ----------------------------------

int start_point(const Form& f, int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                uint8_t* flag, int have)
{
    // Covers the index byte; whether the value bytes of a write are there is checked in
    // pnl_field_access.
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    unsigned point = cmd[2];
    // Points count from 0 to 127, matching the 128 items of the three rows that use this method.
    if (point >= 128) {
        Log_Output(3, f.module, "%s: illegal startpoint No. = [%u] > MAX_TALLY_STARTPOINT.", f.name, point);
        return 0;
    }
    // The width follows from the field string, \"21\" and \"111\" both giving 3 bytes, and must
    // equal the width in the decoder's row, or the items would run out of their region.
    int w = pnl_field_width(f.fields);
    return pnl_field_access(f, mode, mirror, rg.offset + point * pnl_item_size(w), cmd, 3, nullptr,
                            flag, have, w);
}

// Address and level of a start point, told to the cache as kind 0. The 16-bit address is kept in
// host order and read back big-endian.
DEC(panel_dec_tallystartpointaddr)
{
    static const Form f = {"panel_dec_tallystartpointaddr", 804, "21", true, false, false};
    int r = start_point(f, mode, mirror, rg, cmd, flag, have);
    // A result above 0 means the write was long enough for its value, so the value bytes read from
    // cmd here did arrive. The same test guards the other calls into gPnlSetupTally.
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.tally_enable)
        gPnlSetupTally.tally_enable(0, cmd[2], be16(cmd + 3), cmd[5], 0);
    return r;
}

// Type byte of a start point, told to the cache as kind 1 with the two unused arguments 0.
DEC(panel_dec_tallystartpointtype)
{
    static const Form f = {"panel_dec_tallystartpointtype", 805, "1", false, false, false};
    int r = start_point(f, mode, mirror, rg, cmd, flag, have);
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.tally_enable)
        gPnlSetupTally.tally_enable(1, cmd[2], cmd[3], 0, 0);
    return r;
}

DEC(panel_dec_tallystartpointenbl)
{
    static const Form f = {"panel_dec_tallystartpointenbl", 806, "111", false, false, false};
    int r = start_point(f, mode, mirror, rg, cmd, flag, have);
    // enable, input number, DCU number as sent; the cache takes enable, DCU, input.
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.tally_enable)
        gPnlSetupTally.tally_enable(2, cmd[2], cmd[3], cmd[5], cmd[4]);
    return r;
}

// Destination address and level for one source address on one source level.
DEC(panel_dec_tallywiresetup)
{
    static const Form f = {"panel_dec_tallywiresetup", 807, "21", true, false, false};
    // Two bytes of source address and one of level.
    if (have < 3)
        return pnl_short_message(f.name, f.module, have, 3);
    int src = be16(cmd + 2), level = cmd[4];
    if (!in_range(src, 1, 1024)) {
        Log_Output(3, f.module, "panel_dec_tallywiresetup: illegal src addr = [%d] > MAX_TALLY_MATRIX.", src);
        return 0;
    }
    if (!in_range(level, 1, 8)) {
        Log_Output(3, f.module, "panel_dec_tallywiresetup: illegal src level = [%d] > MAX_TALLY_LEVEL.", level);
        return 0;
    }
    // Both numbers count from 1, and a level fills a block of 1024 items: level 2, source 1 is
    // item 1024, and level 8, source 1024 is item 8191, the last of the row's 8 * 1024.
    long off = rg.offset + ((level - 1) * 1024 + src - 1) * pnl_item_size(3);
    int r = pnl_field_access(f, mode, mirror, off, cmd, 5, nullptr, flag, have, 3);
    // The cache gets source and level counted from 0, while the destination goes on as sent.
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.tally_wiresetup)
        gPnlSetupTally.tally_wiresetup(src - 1, level - 1, be16(cmd + 5), cmd[7]);
    return r;
}

// One pair of addresses, from and to, for a copy set. Sets count from 0, so set 1023 is the last
// and the number serves as the item index unchanged.
DEC(panel_dec_tallydatacopy)
{
    static const Form f = {"panel_dec_tallydatacopy", 808, "22", true, false, false};
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    unsigned set = be16(cmd + 2);
    if (set >= 1024) {
        Log_Output(3, f.module, "panel_dec_tallydatacopy: illegal copyset no. = [%u] > MAX_TALLY_MATRIX.", set);
        return 0;
    }
    int r = pnl_field_access(f, mode, mirror, rg.offset + set * pnl_item_size(4), cmd, 4, nullptr,
                             flag, have, 4);
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.tally_copy)
        gPnlSetupTally.tally_copy((int)set, be16(cmd + 4), be16(cmd + 6));
    return r;
}

// Parallel tally output 0 to 269 (16-bit), DCU 0 to 1.
long para_item(const Form& f, const PnlRegion_t& rg, const uint8_t* cmd, int have)
{
    // pnl_short_message gives 0, but 0 can be a real offset. Taking 1 off makes it -1, the refusal
    // the callers test for.
    if (have < 3)
        return pnl_short_message(f.name, f.module, have, 3) - 1;
    int out = be16(cmd + 2), dcu = cmd[4];
    if (out >= 270) {
        Log_Output(3, f.module, "%s: illegal output number = [%d] > MAX_PARATALLY_OUT.", f.name, out);
        return -1;
    }
    if (dcu >= 2) {
        Log_Output(3, f.module, "%s: illegal dcu number = [%d] > MAX_DCU.", f.name, dcu);
        return -1;
    }
    // A DCU has a block of 270 outputs: DCU 1, output 0 is item 270, and DCU 1, output 269 is item
    // 539, the last of the row's 2 * 270.
    return rg.offset + (dcu * 270 + out) * pnl_item_size(pnl_field_width(f.fields));
}

// Address field and two bytes for one parallel output. The index takes three bytes, so the value
// starts at cmd + 5.
DEC(panel_dec_paratallyassignaddr)
{
    static const Form f = {"panel_dec_paratallyassignaddr", 809, "211", true, false, false};
    long off = para_item(f, rg, cmd, have);
    if (off < 0)
        return 0;
    int r = pnl_field_access(f, mode, mirror, off, cmd, 5, nullptr, flag, have, 4);
    // The command number doubles as the kind. The DCU goes before the output here, the reverse of
    // their order in the message.
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.paratally)
        gPnlSetupTally.paratally(0x1400, cmd[4], be16(cmd + 2), be16(cmd + 5), cmd[7], cmd[8]);
    return r;
}

// Type byte of a parallel output, with the index of panel_dec_paratallyassignaddr but a region and
// stride of its own.
DEC(panel_dec_paratallyassigntype)
{
    static const Form f = {"panel_dec_paratallyassigntype", 810, "1", false, false, false};
    long off = para_item(f, rg, cmd, have);
    if (off < 0)
        return 0;
    int r = pnl_field_access(f, mode, mirror, off, cmd, 5, nullptr, flag, have, 1);
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.paratally)
        gPnlSetupTally.paratally(0x1401, cmd[4], be16(cmd + 2), cmd[5], 0, 0);
    return r;
}

// ---- external bus links ------------------------------------------------------------------

DEC(panel_dec_extlinkmatrixassign)
{
    static const Form f = {"panel_dec_extlinkmatrixassign", 817, "221", false, false, false};
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int matrix = cmd[2];
    if (!in_range(matrix, 1, 8)) {
        Log_Output(3, f.module, "panel_dec_extlinkmatrixassign: illegal link number = [%d] > MAX_BUSLINK_LINKMATRIX or 0.", matrix);
        return 0;
    }
    // The values are checked before pnl_field_access stores them, so a refused write leaves the
    // old item whole. Six bytes are the matrix number and the 5-byte value.
    if (mode == WR_DATA) {
        if (have < 6)
            return pnl_short_message(f.name, f.module, have, 6);
        int src = be16(cmd + 3), dst = be16(cmd + 5), level = cmd[7];
        // 0 to 1024 pass, and so does 0xFFFF, which is let through although it is above the limit.
        // The destination and, with 0xFF, the level follow the same pattern.
        if (src > 1024 && src != 0xFFFF) {
            Log_Output(3, f.module, "panel_dec_extlinkmatrixassign: illegal source start number = [%d] > MAX_TALLY_MATRIX.", src);
            return 0;
        }
        if (dst > 1024 && dst != 0xFFFF) {
            Log_Output(3, f.module, "panel_dec_extlinkmatrixassign: illegal destination start number = [%d] > MAX_TALLY_MATRIX.", dst);
            return 0;
        }
        if (level >= 9 && level != 0xFF) {
            Log_Output(3, f.module, "panel_dec_extlinkmatrixassign: illegal matrix level = [%d] > MAX_BUSLINK_LINKMATRIX.", level);
            return 0;
        }
    }
    int r = pnl_field_access(f, mode, mirror, rg.offset + (matrix - 1) * pnl_item_size(5), cmd, 3,
                             nullptr, flag, have, 5);
    // The matrix number goes on counted from 1 as sent, unlike the mirror index, which counts from
    // 0.
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.buslink_extlink)
        gPnlSetupTally.buslink_extlink(0x5000, matrix, be16(cmd + 3), be16(cmd + 5), cmd[7], 0);
    return r;
}

// Four one-byte values for an external bus link 1 to 64: matrix, master bus, destination and
// table.
DEC(panel_dec_extlinkbusassign)
{
    static const Form f = {"panel_dec_extlinkbusassign", 818, "1111", false, false, false};
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int link = cmd[2];
    if (!in_range(link, 1, 64)) {
        Log_Output(3, f.module, "panel_dec_extlinkbusassign: illegal link number = [%d] > MAX_BUSLINK_LINKNUM or 0.", link);
        return 0;
    }
    if (mode == WR_DATA) {
        // Link number and four value bytes; the checks below read up to cmd[6].
        if (have < 5)
            return pnl_short_message(f.name, f.module, have, 5);
        int matrix = cmd[3], master = cmd[4], dest = cmd[5], table = cmd[6];
        // In the four checks 0xFF passes besides the normal range, which is 0 to 8 for matrix and
        // table, 0 to 122 for the master bus and 0 to 128 for the destination.
        if (matrix >= 9 && matrix != 0xFF) {
            Log_Output(3, f.module, "panel_dec_extlinkbusassign: illegal matrix number = [%d] > MAX_BUSLINK_LINKMATRIX.", matrix);
            return 0;
        }
        if (master >= 123 && master != 0xFF) {
            Log_Output(3, f.module, "panel_dec_extlinkbusassign: illegal master bus number = [%d] > MAX_EXT_BUSLINK_MASTERBUSSRC_TBL.", master);
            return 0;
        }
        if (dest > 128 && dest != 0xFF) {
            Log_Output(3, f.module, "panel_dec_extlinkbusassign: illegal linked destination number = [%d] > MAX_BUSLINK_MATRIXSIZE.", dest);
            return 0;
        }
        if (table >= 9 && table != 0xFF) {
            Log_Output(3, f.module, "panel_dec_extlinkbusassign: illegal link table number = [%d] > MAX_BUSLINK_LINKMATRIX.", table);
            return 0;
        }
    }
    int r = pnl_field_access(f, mode, mirror, rg.offset + (link - 1) * pnl_item_size(4), cmd, 3,
                             nullptr, flag, have, 4);
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.buslink_extlink)
        gPnlSetupTally.buslink_extlink(0x5001, link, cmd[3], cmd[4], cmd[5], cmd[6]);
    return r;
}

// One source number for a pair 1 to 128 of a table 1 to 8.
DEC(panel_dec_extlinkxpttableassign)
{
    static const Form f = {"panel_dec_extlinkxpttableassign", 819, "1", false, false, false};
    if (have < 3)
        return pnl_short_message(f.name, f.module, have, 3);
    int table = cmd[2], pair = be16(cmd + 3);
    if (!in_range(table, 1, 8)) {
        Log_Output(3, f.module, "panel_dec_extlinkxpttableassign: illegal link number = [%d] > MAX_BUSLINK_LINKNUM or 0.", table);
        return 0;
    }
    if (!in_range(pair, 1, 128)) {
        Log_Output(3, f.module, "panel_dec_extlinkxpttableassign: illegal pair number = [%d] > MAX_PAIR_NUM or 0.", pair);
        return 0;
    }
    // cmd[5] is there only from four bytes on. A shorter write skips this check and is refused by
    // pnl_field_access.
    if (mode == WR_DATA && have >= 4 && cmd[5] > 128 && cmd[5] != 0xFF) {
        Log_Output(3, f.module, "panel_dec_extlinkxpttableassign: illegal linked src number = [%d] > MAX_BUSLINK_MATRIXSIZE.", cmd[5]);
        return 0;
    }
    // A table has 128 items in a row: table 2, pair 1 is item 128, and table 8, pair 128 is item
    // 1023.
    long off = rg.offset + ((table - 1) * 128 + pair - 1) * pnl_item_size(1);
    int r = pnl_field_access(f, mode, mirror, off, cmd, 5, nullptr, flag, have, 1);
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.buslink_extlink)
        gPnlSetupTally.buslink_extlink(0x5002, table, pair, cmd[5], 0, 0);
    return r;
}

// ---- DCU parallel ports, GPI and format converter ----------------------------------------

DEC(panel_dec_InputConf)
{
    static const Form f = {"panel_dec_InputConf", 829, "1", false, false, false};
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int port = cmd[2];
    if (!in_range(port, 1, 102)) {
        Log_Output(3, f.module, "panel_dec_InputConf: illegal Parallel Input Port No. = [%d] > MAX_DCU_ParalellInputPort or 0.", port);
        return 0;
    }
    // A write of 0 is refused, yet a read can give 0 as long as the item has not been written
    // since a clear.
    if (mode == WR_DATA && have >= 2 && cmd[3] == 0) {
        Log_Output(3, f.module, "panel_dec_InputConf: illegal Write Assign Data = [%x] .", cmd[3]);
        return 0;
    }
    return pnl_field_access(f, mode, mirror, rg.offset + (port - 1) * pnl_item_size(1), cmd, 3,
                            nullptr, flag, have, 1);
}

// Like panel_dec_InputConf, but the port number takes two bytes because 270 does not fit in one,
// which moves the value to cmd + 4. The item also takes part in editor inquiries and compares on
// write.
DEC(panel_dec_OutputConf)
{
    static const Form f = {"panel_dec_OutputConf", 830, "1", false, true, true};
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int port = be16(cmd + 2);
    if (!in_range(port, 1, 270)) {
        Log_Output(3, f.module, "panel_dec_OutputConf: illegal Parallel Output Port No. = [%d] > MAX_DCU_ParalellOutputPort or 0.", port);
        return 0;
    }
    if (mode == WR_DATA && have >= 3 && cmd[4] == 0) {
        Log_Output(3, f.module, "panel_dec_OutputConf: illegal Write Assign Data = [%x] .", cmd[4]);
        return 0;
    }
    return pnl_field_access(f, mode, mirror, rg.offset + (port - 1) * pnl_item_size(1), cmd, 4,
                            nullptr, flag, have, 1);
}

// Two type bytes and three 16-bit numbers, 8 bytes in all, for a GPI input 1 to 50.
DEC(panel_dec_InputAssign)
{
    static const Form f = {"panel_dec_InputAssign", 831, "11222", false, false, false};
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int port = cmd[2];
    if (!in_range(port, 1, 50)) {
        Log_Output(3, f.module, "panel_dec_InputAssign: illegal GPI Input Port No. = [%d] > MAX_DCU_GpiInputPort or 0.", port);
        return 0;
    }
    // Three bytes are enough to look at both types. A write that has them but lacks part of the
    // 8-byte value gets past these checks and is refused by pnl_field_access.
    if (mode == WR_DATA && have >= 3) {
        if (cmd[3] >= 5) {
            Log_Output(3, f.module, "panel_dec_InputAssign: illegal Trigger Type. = [%x].", cmd[3]);
            return 0;
        }
        if (cmd[4] >= 5) {
            Log_Output(3, f.module, "panel_dec_InputAssign: illegal Target Type. = [%x].", cmd[4]);
            return 0;
        }
    }
    return pnl_field_access(f, mode, mirror, rg.offset + (port - 1) * pnl_item_size(8), cmd, 3,
                            nullptr, flag, have, 8);
}

// Two type bytes and five 16-bit numbers, 12 bytes in all, for a GPI output 1 to 50.
DEC(panel_dec_OutputAssign)
{
    static const Form f = {"panel_dec_OutputAssign", 833, "1122222", false, true, true};
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int port = cmd[2];
    if (!in_range(port, 1, 50)) {
        Log_Output(3, f.module, "panel_dec_OutputAssign: illegal GPI Output Port No. = [%d] > MAX_DCU_GpiOutputPort or 0.", port);
        return 0;
    }
    if (mode == WR_DATA) {
        if (have < 13)
            return pnl_short_message(f.name, f.module, have, 13);
        // The value starts at cmd + 3, so its five numbers sit at cmd + 5, 7, 9, 11 and 13, and
        // region is the last of them. The length check above, 1 + 12 bytes, makes reading it
        // possible.
        int trigger = cmd[3], target = cmd[4], region = be16(cmd + 13);
        if (trigger >= 5) {
            Log_Output(3, f.module, "panel_dec_OutputAssign: illegal Trigger Type. = [%x].", trigger);
            return 0;
        }
        // Targets 0 to 4 take whatever region is sent; 48 and 49 are accepted too, but only with
        // region 0.
        if (target > 4 && target != 48 && target != 49) {
            Log_Output(3, f.module, "panel_dec_OutputAssign: illegal Target Type. = [%x].", target);
            return 0;
        }
        if ((target == 48 || target == 49) && region != 0) {
            Log_Output(3, f.module, "panel_dec_OutputAssign: illegal Region no. = [%x].  target = %x", region, target);
            return 0;
        }
    }
    return pnl_field_access(f, mode, mirror, rg.offset + (port - 1) * pnl_item_size(12), cmd, 3,
                            nullptr, flag, have, 12);
}

// Two 16-bit numbers for a GPI input and an option 0 or 1.
DEC(panel_dec_FC_InputAssign)
{
    static const Form f = {"panel_dec_FC_InputAssign", 832, "22", false, false, false};
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int port = cmd[2], option = cmd[3];
    if (!in_range(port, 1, 50)) {
        Log_Output(3, f.module, "panel_dec_FC_InputAssign: illegal GPI Input Port No. = [%d] > MAX_DCU_GpiInputPort or 0.", port);
        return 0;
    }
    if (option > 1)
        return pnl_no_item(f.name, f.module, "FC option", option);
    // The two options of a port lie side by side: port 1 has items 0 and 1, and port 50, option 1
    // is item 99 of the row's 50 * 2.
    long off = rg.offset + ((port - 1) * 2 + option) * pnl_item_size(4);
    return pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, 4);
}

// ---- serial tally --------------------------------------------------------------------------

void tell_serial(int port)
{
    if (!gPnlSetupTally.serialtallysrc)
        return;
    // The item is packed, so its list may sit at an odd address: the reader gets an aligned copy.
    uint16_t addrs[kSerialAddrs];
    memcpy(addrs, gSerial[port].addr, sizeof addrs);
    gPnlSetupTally.serialtallysrc(port, addrs);
}

// Head of a serial tally port, for the modes that are not data modes.
int serial_head(int mode, SerialTallyItem& it, uint8_t* flag)
{
    // Mode 11 and the modes past SUB_SENDCOUNT, editor inquiries among them, leave head and flag
    // as they are.
    if (mode == 11 || mode > SUB_SENDCOUNT)
        return 0;
    bufhead_apply(mode, &it.h, flag, SUB_SENDCOUNT);
    return 0;
}

// Whole list of 128 addresses for one serial tally port. The port follows from the command and not
// from an index byte, and the item is in gSerial, so mirror and region go unused.
DEC(panel_dec_serialtallyassignaddr)
{
    (void)mirror;
    (void)rg;
    static const char* kName = "panel_dec_serialtallyassignaddr";
    // The top bit of the command word is masked off before the comparison: 0x9505 and 0x1505 both
    // select port 1.
    int c = (cmd[0] << 8 | cmd[1]) & 0x7FFF, port;
    switch (c) {
    case 0x1500: port = 0; break;
    case 0x1505: port = 1; break;
    case 0x1510: port = 2; break;
    case 0x1515: port = 3; break;
    case 0x1520: port = 4; break;
    default:
        Log_Output(3, 840, "panel_dec_serialtallyassignaddr: illegal cmd = [%d].", c);
        return 0;
    }
    SerialTallyItem& it = gSerial[port];
    if (mode == WR_DATA) {
        // The list is written as a whole: with fewer than 256 bytes nothing is touched.
        if (have < 2 * kSerialAddrs)
            return pnl_short_message(kName, 840, have, 2 * kSerialAddrs);
        bufhead_mark_written(&it.h);
        *flag = it.h.flag;
        for (int i = 0; i < kSerialAddrs; ++i)
            it.addr[i] = be16(cmd + 2 + 2 * i);
        Log_Output(0, 840, "%s: WR_DATA, port = [%d], flag == %u, refcount = %d.", kName, port,
                   it.h.flag, it.h.refcount);
        tell_serial(port);
        return 2 * kSerialAddrs;
    }
    if (mode == RD_DATA) {
        *flag = it.h.flag;
        // The list is kept in host order, so a read swaps it back to big-endian in the message.
        for (int i = 0; i < kSerialAddrs; ++i)
            put_be16(cmd + 2 + 2 * i, it.addr[i]);
        return 2 * kSerialAddrs;
    }
    serial_head(mode, it, flag);
    // The size is returned for the non-data modes as well; the result of serial_head is not used.
    return 2 * kSerialAddrs;
}

// One address in a port's list, picked by DCU, port and bit number. It changes the same gSerial
// item as panel_dec_serialtallyassignaddr, so a write through one shows in a read through the
// other.
DEC(panel_dec_serialtallyassignaddrbit)
{
    (void)mirror;
    (void)rg;
    static const char* kName = "panel_dec_serialtallyassignaddrbit";
    if (have < 3)
        return pnl_short_message(kName, 841, have, 3);
    int dcu = cmd[2], p = cmd[3], bit = cmd[4];
    if (dcu != 0 && dcu != 1 && dcu != 16) {
        Log_Output(3, 841, "panel_dec_serialtallyassignaddrbit: illegal dcu no = [%d].", dcu);
        return 0;
    }
    // DCU 0 and 1 have ports 0 and 1; DCU 16 has port 0 alone.
    if (p > 1 || (dcu == 16 && p != 0)) {
        Log_Output(3, 841, "panel_dec_serialtallyassignaddrbit: illegal port no = [%d].  dcu no = [%d]", p, dcu);
        return 0;
    }
    if (bit >= kSerialAddrs) {
        Log_Output(3, 841, "panel_dec_serialtallyassignaddrbit: illegal bit no = [%d].  dcu no = [%d], port no = [%d]", bit, dcu, p);
        return 0;
    }
    // Gives 0 and 1 for DCU 0, 2 and 3 for DCU 1, and 4 for DCU 16. DCU 1, port 1 is 1 * 2 + 1 =
    // 3, the list that command 0x1515 addresses.
    int port = dcu == 16 ? 4 : dcu * 2 + p;
    SerialTallyItem& it = gSerial[port];
    if (mode == WR_DATA) {
        // Three index bytes and the 16-bit address.
        if (have < 5)
            return pnl_short_message(kName, 841, have, 5);
        bufhead_mark_written(&it.h);
        *flag = it.h.flag;
        it.addr[bit] = be16(cmd + 5);
        Log_Output(0, 841, "%s: WR_DATA, port = [%d], bit = [%d], data = 0x%04X.", kName, port,
                   bit, it.addr[bit]);
        tell_serial(port);
        return 2;
    }
    if (mode == RD_DATA) {
        *flag = it.h.flag;
        put_be16(cmd + 5, it.addr[bit]);
        return 2;
    }
    serial_head(mode, it, flag);
    return 2;
}

// Four bytes without an index: the five type commands have a row and so a region each, and
// rg.offset alone finds the item.
DEC(panel_dec_serialtallytype)
{
    static const Form f = {"panel_dec_serialtallytype", 842, "1111", false, false, false};
    return pnl_field_access(f, mode, mirror, rg.offset, cmd, 2, nullptr, flag, have, 4);
}

// ---- DCU serial ports -----------------------------------------------------------------------

// Serial port 1 to 30 (the first index byte); -1 after the refusal line.
int serial_port(const Form& f, const uint8_t* cmd, int have)
{
    // The 0 from pnl_short_message becomes -1, because 0 stands for port 1 here.
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1) - 1;
    int port = cmd[2];
    if (!in_range(port, 1, 30)) {
        Log_Output(3, f.module, "%s: illegal port no = [%d].", f.name, port);
        return -1;
    }
    return port - 1;
}

// Shared by the decoders that keep one byte for a serial port. They differ in name, log module and
// in whether a write compares with the old value.
int port_byte(const Form& f, int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
              uint8_t* flag, int have)
{
    int port = serial_port(f, cmd, have);
    if (port < 0)
        return 0;
    return pnl_field_access(f, mode, mirror, rg.offset + port * pnl_item_size(1), cmd, 3, nullptr,
                            flag, have, 1);
}

DEC(panel_dec_dcuserial_type)
{
    static const Form f = {"panel_dec_dcuserial_type", 844, "1", false, true, true};
    return port_byte(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_dcuserial_scu)
{
    static const Form f = {"panel_dec_dcuserial_scu", 843, "1", false, true, true};
    return port_byte(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_dcuserial_vtrddr_tcsrc)
{
    static const Form f = {"panel_dec_dcuserial_vtrddr_tcsrc", 850, "1", false, true, false};
    return port_byte(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_dcuserial_ddrtype)
{
    static const Form f = {"panel_dec_dcuserial_ddrtype", 851, "1", false, true, false};
    return port_byte(f, mode, mirror, rg, cmd, flag, have);
}

// The status bytes of the 30 ports as one item, written and read together. There is no index byte,
// so the value starts right after the command word.
DEC(panel_dec_dcuserial_status)
{
    static const Form f = {"panel_dec_dcuserial_status", 845, "111111111111111111111111111111",
                           false, true, true};
    return pnl_field_access(f, mode, mirror, rg.offset, cmd, 2, nullptr, flag, have, 30);
}

// Port and constant lo..hi: item port x count + constant - first; a constant that passes the
// check below first has no item.
int port_constant(const Form& f, int first, int hi, int mode, uint8_t* mirror,
                  const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag, int have)
{
    int port = serial_port(f, cmd, have);
    if (port < 0)
        return 0;
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    // With first 1, constant 0 is refused as illegal. With first 0 it passes this check and ends
    // in pnl_no_item below, so neither way reaches the offset with c - 1 below 0.
    int c = cmd[3];
    if (c > hi || (first == 1 && c == 0)) {
        Log_Output(3, f.module, "%s: illegal constant id = [%d].", f.name, c);
        return 0;
    }
    if (c < 1)
        return pnl_no_item(f.name, f.module, "constant id", c);
    // A port owns hi items in a row. With hi 16, port 2 (index 1) and constant 3 give 16 + 2 =
    // item 18. hi must match the factor in the decoder's row, such as 30 * 16.
    long off = rg.offset + (port * hi + c - 1) * pnl_item_size(1);
    return pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, 1);
}

DEC(panel_dec_dcuserial_vtrconstant)
{
    static const Form f = {"panel_dec_dcuserial_vtrconstant", 849, "1", false, false, false};
    return port_constant(f, 1, 16, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_dcuserial_ddrconstant)
{
    static const Form f = {"panel_dec_dcuserial_ddrconstant", 852, "1", false, false, false};
    return port_constant(f, 1, 9, mode, mirror, rg, cmd, flag, have);
}

// The extended VTR constants accept constant 0, which has no item.
DEC(panel_dec_dcuserial_dveousconstant)
{
    static const Form f = {"panel_dec_dcuserial_dveousconstant", 880, "1", false, false, false};
    return port_constant(f, 0, 4, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_dcuserial_ddrodeticsconstant)
{
    static const Form f = {"panel_dec_dcuserial_ddrodeticsconstant", 889, "1", false, false, false};
    return port_constant(f, 1, 12, mode, mirror, rg, cmd, flag, have);
}

// Delay byte for a command 1 to 18 of a device 0 to 23 on an SCU 1 to 3.
DEC(panel_dec_dcuserial_pbusdelay)
{
    static const Form f = {"panel_dec_dcuserial_pbusdelay", 848, "1", false, false, false};
    if (have < 3)
        return pnl_short_message(f.name, f.module, have, 3);
    int scu = cmd[2], dev = cmd[3], c = cmd[4];
    if (!in_range(scu, 1, 3)) {
        Log_Output(3, f.module, "panel_dec_dcuserial_pbusdelay: illegal scu no = [%d].", scu);
        return 0;
    }
    if (dev >= 24) {
        Log_Output(3, f.module, "panel_dec_dcuserial_pbusdelay: illegal device id = [%d].", dev);
        return 0;
    }
    if (!in_range(c, 1, 18)) {
        Log_Output(3, f.module, "panel_dec_dcuserial_pbusdelay: illegal command no = [%d].", c);
        return 0;
    }
    // The command varies fastest, then the device, then the SCU: SCU 2, device 3, command 5 is (24
    // + 3) * 18 + 4 = item 490. The highest is 1295, the last of 3 * 24 * 18.
    long off = rg.offset + (((scu - 1) * 24 + dev) * 18 + c - 1) * pnl_item_size(1);
    return pnl_field_access(f, mode, mirror, off, cmd, 5, nullptr, flag, have, 1);
}

// A name of at most max characters at pos; its length is the message length less lead. Kept
// zero-filled in an item of max + 1 bytes; a read gives max bytes and counts the name's length.
int name_item(const char* name, int module, bool editor, int mode, uint8_t* mirror, long off,
              uint8_t* cmd, int pos, int lead, int max, uint8_t* flag, int have)
{
    BufHead_t* h = (BufHead_t*)(mirror + off);
    char* v = (char*)(mirror + off + sizeof(BufHead_t));
    if (mode == WR_DATA) {
        // lead is 4 plus the index bytes. For a port name it is 5, so 11 bytes after the command
        // word are one index byte and 10 characters. A name of no characters is accepted, clears
        // the item and returns 0.
        int n = have + 4 - lead;
        if (n < 0 || n > max) {
            char text[64];
            // The name as received, cut to 48 characters so that it fits the buffer with its
            // terminator however long the message was.
            int shown = have - (pos - 2);
            shown = shown < 0 ? 0 : shown > 48 ? 48 : shown;
            memcpy(text, cmd + pos, (size_t)shown);
            text[shown] = 0;
            // A page's visit meets the same names again: their first lines of a period are enough.
            const std::string key = std::string(name) + ": illegal name length";
            Log_Repeat(key.c_str(), kIllegalNamesLogged, 3, module, "%s: illegal name length = [%s].", name,
                       text);
            return 0;
        }
        // Zero-filled so that the comparison covers max bytes: a new \"CAM\" differs from a stored
        // \"CAM1\". The array has to hold max bytes; the callers pass 16 and 8.
        char fresh[32] = {};
        memcpy(fresh, cmd + pos, (size_t)n);
        // Compared before the item is overwritten, since afterwards the two would be equal.
        bool same = memcmp(fresh, v, (size_t)max) == 0;
        bufhead_mark_written(h);
        // Clears the extra byte as well, so a name of full length still ends in a zero.
        memset(v, 0, (size_t)max + 1);
        memcpy(v, fresh, (size_t)n);
        *flag = h->flag;
        // An unchanged name under an inquiry is reported without the inquiry bit, while the head
        // itself keeps it.
        if (editor && same && (h->flag & BUFHEAD_PIEINQUIRY))
            *flag = (uint8_t)(h->flag & ~BUFHEAD_PIEINQUIRY);
        Log_Output(0, module, "%s: WR_DATA, offset == [0x%08lX], flag == %u, data = [%s].", name,
                   (unsigned long)off, h->flag, v);
        return n;
    }
    if (mode == RD_DATA) {
        *flag = h->flag;
        // The message buffer needs room for max bytes from pos on, even though the returned count
        // may be smaller.
        memcpy(cmd + pos, v, (size_t)max);
        return (int)strnlen(v, (size_t)max);
    }
    // Modes 11 and 13 do nothing for a name, and the modes past SUB_SENDCOUNT reach the head only
    // if the item takes part in editor inquiries.
    if (mode == 11 || mode == 13 || (mode > SUB_SENDCOUNT && !editor))
        return 0;
    bufhead_apply(mode, h, flag, RD_PIEINQUIRY);
    return 0;
}

DEC(panel_dec_dcuserial_name)
{
    static const char* kName = "panel_dec_dcuserial_name";
    if (have < 1)
        return pnl_short_message(kName, 846, have, 1);
    int port = cmd[2];
    if (!in_range(port, 1, 30)) {
        Log_Output(3, 846, "panel_dec_dcuserial_name: illegal port no = [%d].", port);
        return 0;
    }
    // Port names have up to 16 characters and start at cmd + 3; the item keeps 17 bytes, as its
    // rows say.
    return name_item(kName, 846, true, mode, mirror, rg.offset + (port - 1) * pnl_item_size(17),
                     cmd, 3, 5, 16, flag, have);
}

DEC(panel_dec_dcuserial_pbusdevname)
{
    static const char* kName = "panel_dec_dcuserial_pbusdevname";
    if (have < 2)
        return pnl_short_message(kName, 847, have, 2);
    int scu = cmd[2], dev = cmd[3];
    if (!in_range(scu, 1, 3)) {
        Log_Output(3, 847, "panel_dec_dcuserial_pbusdevname: illegal scu no = [%d].", scu);
        return 0;
    }
    if (dev >= 24) {
        Log_Output(3, 847, "panel_dec_dcuserial_pbusdevname: illegal device id = [%d].", dev);
        return 0;
    }
    // Device names have up to 8 characters in items of 9 bytes, 24 to an SCU: SCU 3, device 23 is
    // item 71.
    long off = rg.offset + ((scu - 1) * 24 + dev) * pnl_item_size(9);
    return name_item(kName, 847, false, mode, mirror, off, cmd, 4, 6, 8, flag, have);
}

#undef DEC

// Row shorthands: one item of a byte, one item of a 16-bit number, and a byte for each of the 30
// serial ports.
#define B(c) {c, panel_dec_byte, 1, 1}
#define S(c) {c, panel_dec_short, 1, 2}
#define PORTS(c, dec) {c, dec, 30, 1}
// Command, decoder, item count and value bytes without the head. Count and width must cover the
// largest offset the decoder works out, as the regions follow one another without regard to the
// decoders' own limits. Rows with 0 items belong to decoders that use gSerial. A decoder named in
// several rows gets a region for each, so 0x2000 and 0x2010 keep separate values.
const PnlRowSpec_t kTallyRows[] = {
    B(0x0100), S(0x0101), S(0x0102), S(0x0103), S(0x0104),
    B(0x0110), S(0x0111), S(0x0112), S(0x0113), S(0x0114),
    B(0x0200), B(0x0201), B(0x0202), S(0x0203), S(0x0204), B(0x0205),
    B(0x0210), B(0x0211), B(0x0212), S(0x0213), S(0x0214), B(0x0215),
    B(0x0220), B(0x0221), B(0x0222), S(0x0223), S(0x0224), B(0x0225),
    B(0x0230), B(0x0231), B(0x0232), S(0x0233), S(0x0234), B(0x0235),
    B(0x0300),
    B(0x1001), B(0x1002), B(0x1003), B(0x1004),
    {0x1100, panel_dec_tallystartpointaddr, 128, 3},
    {0x1101, panel_dec_tallystartpointtype, 128, 1},
    {0x1102, panel_dec_tallystartpointenbl, 128, 3},
    {0x1200, panel_dec_tallywiresetup, 8 * 1024, 3},
    {0x1300, panel_dec_tallydatacopy, 1024, 4},
    {0x1400, panel_dec_paratallyassignaddr, 2 * 270, 4},
    {0x1401, panel_dec_paratallyassigntype, 2 * 270, 1},
    {0x1500, panel_dec_serialtallyassignaddr, 0, 0},
    {0x1501, panel_dec_serialtallytype, 1, 4},
    {0x1505, panel_dec_serialtallyassignaddr, 0, 0},
    {0x1506, panel_dec_serialtallytype, 1, 4},
    {0x1510, panel_dec_serialtallyassignaddr, 0, 0},
    {0x1511, panel_dec_serialtallytype, 1, 4},
    {0x1515, panel_dec_serialtallyassignaddr, 0, 0},
    {0x1516, panel_dec_serialtallytype, 1, 4},
    {0x1520, panel_dec_serialtallyassignaddr, 0, 0},
    {0x1521, panel_dec_serialtallytype, 1, 4},
    {0x1530, panel_dec_serialtallyassignaddrbit, 0, 0},
    {0x2000, panel_dec_InputConf, 102, 1},
    {0x2010, panel_dec_InputConf, 102, 1},
    {0x2100, panel_dec_InputAssign, 50, 8},
    {0x2101, panel_dec_FC_InputAssign, 50 * 2, 4},
    {0x2400, panel_dec_OutputConf, 270, 1},
    {0x2410, panel_dec_OutputConf, 270, 1},
    {0x2500, panel_dec_OutputAssign, 50, 12},
    PORTS(0x3000, panel_dec_dcuserial_type),
    {0x3001, panel_dec_dcuserial_name, 30, 17},
    PORTS(0x3002, panel_dec_dcuserial_scu),
    {0x300F, panel_dec_dcuserial_status, 1, 30},
    PORTS(0x3010, panel_dec_dcuserial_type),
    {0x3011, panel_dec_dcuserial_name, 30, 17},
    PORTS(0x3012, panel_dec_dcuserial_scu),
    {0x301F, panel_dec_dcuserial_status, 1, 30},
    {0x3100, panel_dec_dcuserial_pbusdelay, 3 * 24 * 18, 1},
    {0x3101, panel_dec_dcuserial_pbusdevname, 3 * 24, 9},
    {0x3200, panel_dec_dcuserial_vtrconstant, 30 * 16, 1},
    PORTS(0x3201, panel_dec_dcuserial_vtrddr_tcsrc),
    {0x3210, panel_dec_dcuserial_vtrconstant, 30 * 16, 1},
    PORTS(0x3211, panel_dec_dcuserial_vtrddr_tcsrc),
    {0x3300, panel_dec_dcuserial_ddrconstant, 30 * 9, 1},
    PORTS(0x3301, panel_dec_dcuserial_ddrtype),
    PORTS(0x3302, panel_dec_dcuserial_vtrddr_tcsrc),
    {0x3310, panel_dec_dcuserial_ddrconstant, 30 * 9, 1},
    PORTS(0x3311, panel_dec_dcuserial_ddrtype),
    PORTS(0x3312, panel_dec_dcuserial_vtrddr_tcsrc),
    {0x3400, panel_dec_dcuserial_ddrconstant, 30 * 9, 1},
    PORTS(0x3401, panel_dec_dcuserial_ddrtype),
    PORTS(0x3402, panel_dec_dcuserial_ddrtype),
    PORTS(0x3403, panel_dec_dcuserial_ddrtype),
    PORTS(0x3404, panel_dec_dcuserial_ddrtype),
    PORTS(0x3405, panel_dec_dcuserial_ddrtype),
    PORTS(0x3406, panel_dec_dcuserial_ddrtype),
    {0x3410, panel_dec_dcuserial_ddrconstant, 30 * 9, 1},
    PORTS(0x3411, panel_dec_dcuserial_ddrtype),
    PORTS(0x3412, panel_dec_dcuserial_ddrtype),
    PORTS(0x3413, panel_dec_dcuserial_ddrtype),
    PORTS(0x3414, panel_dec_dcuserial_ddrtype),
    PORTS(0x3415, panel_dec_dcuserial_ddrtype),
    PORTS(0x3416, panel_dec_dcuserial_ddrtype),
    {0x3500, panel_dec_dcuserial_dveousconstant, 30 * 4, 1},
    {0x3510, panel_dec_dcuserial_dveousconstant, 30 * 4, 1},
    {0x3800, panel_dec_dcuserial_ddrodeticsconstant, 30 * 12, 1},
    PORTS(0x3802, panel_dec_dcuserial_ddrtype),
    {0x3810, panel_dec_dcuserial_ddrodeticsconstant, 30 * 12, 1},
    PORTS(0x3812, panel_dec_dcuserial_ddrtype),
    {0x4100, panel_dec_data3, 1, 3},
    {0x5000, panel_dec_extlinkmatrixassign, 8, 5},
    {0x5001, panel_dec_extlinkbusassign, 64, 4},
    {0x5002, panel_dec_extlinkxpttableassign, 8 * 128, 1},
};
#undef B
#undef S
#undef PORTS
constexpr int kRows = (int)(sizeof kTallyRows / sizeof kTallyRows[0]);
// Stops the build when a row is added or dropped without the number being changed too.
static_assert(kRows == 108, "tally set-up rows");

// Built on the first call and kept until the program ends, so dispatch and clear work on the same
// mirror.
PnlLaidOutTable& table()
{
    static PnlLaidOutTable t(kTallyRows, kRows);
    return t;
}

}  // namespace

int panel_dec_tallysetup(int mode, uint8_t* msg)
{
    // The length is big-endian in bytes 2 and 3 of the message. At 3 or less the message is turned
    // away with -1 before a decoder sees it.
    int length = msg[2] << 8 | msg[3];
    if (length <= 3)
        return -1;
    return table().dispatch(mode, msg);
}

// Empties the mirror and the serial lists, heads included. The gPnlSetupTally entries are not
// called, so the caches behind them do not learn of a clear from here.
void panel_tallysetup_clear()
{
    table().clear();
    memset(gSerial, 0, sizeof gSerial);
}
