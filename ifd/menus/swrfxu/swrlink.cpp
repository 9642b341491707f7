// Handlers and rows of the switcher's transition, show-key and link set-up items with address
// bytes or list answers of their own: bus toggles, show-key hold time, internal bus links and
// link tables, GPI links, M/E and key link sets.
#include "menus/swrfxu/swrlink.h"

#include <cstdio>
#include <cstring>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bridge/access.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/rows.h"
#include "menus/syspnl/setup_panel.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"

using namespace swrhd;

// The place in this list, counted from 1, is the bus number used in the list answers and in the
// link puts; 0 there stands for no bus. Entry i must name the same bus as entry i of
// val_buslink_busbank_id, so both tables change together: "M/E-2 Program" is entry 17 here, 0x0200
// there, and bus 18 to the user. The closing nullptr is not a bus.
const char* const val_intbuslinkmasterbussource[SWRLINK_MASTER_BUSES + 1] = {
    "M/E-1 Program", "M/E-1 Preset", "M/E-1 Key1 Fill", "M/E-1 Key1 Source as Key",
    "M/E-1 Key1 Source as Video", "M/E-1 Key2 Fill", "M/E-1 Key2 Source as Key",
    "M/E-1 Key2 Source as Video", "M/E-1 Key3 Fill", "M/E-1 Key3 Source as Key",
    "M/E-1 Key3 Source as Video", "M/E-1 Key4 Fill", "M/E-1 Key4 Source as Key",
    "M/E-1 Key4 Source as Video", "M/E-1 Utility 1", "M/E-1 Utility 2", "M/E-1 FXU External",
    "M/E-2 Program", "M/E-2 Preset", "M/E-2 Key1 Fill", "M/E-2 Key1 Source as Key",
    "M/E-2 Key1 Source as Video", "M/E-2 Key2 Fill", "M/E-2 Key2 Source as Key",
    "M/E-2 Key2 Source as Video", "M/E-2 Key3 Fill", "M/E-2 Key3 Source as Key",
    "M/E-2 Key3 Source as Video", "M/E-2 Key4 Fill", "M/E-2 Key4 Source as Key",
    "M/E-2 Key4 Source as Video", "M/E-2 Utility 1", "M/E-2 Utility 2", "M/E-2 FXU External",
    "M/E-3 Program", "M/E-3 Preset", "M/E-3 Key1 Fill", "M/E-3 Key1 Source as Key",
    "M/E-3 Key1 Source as Video", "M/E-3 Key2 Fill", "M/E-3 Key2 Source as Key",
    "M/E-3 Key2 Source as Video", "M/E-3 Key3 Fill", "M/E-3 Key3 Source as Key",
    "M/E-3 Key3 Source as Video", "M/E-3 Key4 Fill", "M/E-3 Key4 Source as Key",
    "M/E-3 Key4 Source as Video", "M/E-3 Utility 1", "M/E-3 Utility 2", "M/E-3 FXU External",
    "P/P Program", "P/P Preset", "P/P Key1 Fill", "P/P Key1 Source as Key", "P/P Key1 Source as Video",
    "P/P Key2 Fill", "P/P Key2 Source as Key", "P/P Key2 Source as Video", "P/P Key3 Fill",
    "P/P Key3 Source as Key", "P/P Key3 Source as Video", "P/P Key4 Fill", "P/P Key4 Source as Key",
    "P/P Key4 Source as Video", "P/P Utility 1", "P/P Utility 2", "P/P FXU External",
    "Frame Memory Source 1", "Frame Memory Source 2", "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6",
    "AUX7", "AUX8", "AUX9", "AUX10", "AUX11", "AUX12", "AUX13", "AUX14", "AUX15", "AUX16", "AUX17",
    "AUX18", "AUX19", "AUX20", "AUX21", "AUX22", "AUX23", "AUX24", "AUX25", "AUX26", "AUX27", "AUX28",
    "AUX29", "AUX30", "AUX31", "AUX32", "AUX33", "AUX34", "AUX35", "AUX36", "AUX37", "AUX38", "AUX39",
    "AUX40", "AUX41", "AUX42", "AUX43", "AUX44", "AUX45", "AUX46", "AUX47", "AUX48", "AUX1 as Key",
    "AUX2 as Key", "AUX3 as Key", "AUX4 as Key", "AUX5 as Key", "AUX6 as Key", "AUX7 as Key",
    "AUX8 as Key", "AUX9 as Key", "AUX10 as Key", "AUX11 as Key", "AUX12 as Key", "AUX13 as Key",
    "AUX14 as Key", "AUX15 as Key", "AUX16 as Key", "AUX17 as Key", "AUX18 as Key", "AUX19 as Key",
    "AUX20 as Key", "AUX21 as Key", "AUX22 as Key", "AUX23 as Key", "AUX24 as Key", "AUX25 as Key",
    "AUX26 as Key", "AUX27 as Key", "AUX28 as Key", "AUX29 as Key", "AUX30 as Key", "AUX31 as Key",
    "AUX32 as Key", "AUX33 as Key", "AUX34 as Key", "AUX35 as Key", "AUX36 as Key", "AUX37 as Key",
    "AUX38 as Key", "AUX39 as Key", "AUX40 as Key", "AUX41 as Key", "AUX42 as Key", "AUX43 as Key",
    "AUX44 as Key", "AUX45 as Key", "AUX46 as Key", "AUX47 as Key", "AUX48 as Key", "MON1", "MON2", "MON3",
    "MON4", "MON5", "MON6", "MON7", "MON8", "MON1 as Key", "MON2 as Key", "MON3 as Key", "MON4 as Key",
    "MON5 as Key", "MON6 as Key", "MON7 as Key", "MON8 as Key", "FXU Utility 1", "FXU Utility 2", "CCR 1",
    "CCR 2", "M/E-1 Trans PGM", "M/E-2 Trans PGM", "M/E-3 Trans PGM", "P/P Trans PGM", "M/E-1 Sub Program",
    "M/E-1 Sub Preset", "M/E-2 Sub Program", "M/E-2 Sub Preset", "M/E-3 Sub Program", "M/E-3 Sub Preset",
    "P/P Sub Program", "P/P Sub Preset", "M/E-1 Sub Trans PGM", "M/E-2 Sub Trans PGM",
    "M/E-3 Sub Trans PGM", "P/P Sub Trans PGM", nullptr,
};

// The high and low bytes of an id go into separate bytes of the link message. 0x0000 is a real
// bus, "P/P Program" at number 52, so a zero id cannot be read as no bus.
const uint16_t val_buslink_busbank_id[SWRLINK_MASTER_BUSES] = {
    0x0100, 0x0101, 0x0107, 0x0108, 0x0110, 0x010D, 0x010E, 0x0113, 0x0109, 0x010A, 0x0111, 0x010B, 0x010C,
    0x0112, 0x010F, 0x0102, 0x0105, 0x0200, 0x0201, 0x0207, 0x0208, 0x0210, 0x020D, 0x020E, 0x0213, 0x0209,
    0x020A, 0x0211, 0x020B, 0x020C, 0x0212, 0x020F, 0x0202, 0x0205, 0x0300, 0x0301, 0x0307, 0x0308, 0x0310,
    0x030D, 0x030E, 0x0313, 0x0309, 0x030A, 0x0311, 0x030B, 0x030C, 0x0312, 0x030F, 0x0302, 0x0305, 0x0000,
    0x0001, 0x0007, 0x0008, 0x0010, 0x000D, 0x000E, 0x0013, 0x0009, 0x000A, 0x0011, 0x000B, 0x000C, 0x0012,
    0x000F, 0x0002, 0x0005, 0x0400, 0x0401, 0x0900, 0x0901, 0x0902, 0x0903, 0x0904, 0x0905, 0x0906, 0x0907,
    0x0908, 0x0909, 0x090A, 0x090B, 0x090C, 0x090D, 0x090E, 0x090F, 0x0910, 0x0911, 0x0912, 0x0913, 0x0914,
    0x0915, 0x0916, 0x0917, 0x0918, 0x0919, 0x091A, 0x091B, 0x091C, 0x091D, 0x091E, 0x091F, 0x0920, 0x0921,
    0x0922, 0x0923, 0x0924, 0x0925, 0x0926, 0x0927, 0x0928, 0x0929, 0x092A, 0x092B, 0x092C, 0x092D, 0x092E,
    0x092F, 0x2900, 0x2901, 0x2902, 0x2903, 0x2904, 0x2905, 0x2906, 0x2907, 0x2908, 0x2909, 0x290A, 0x290B,
    0x290C, 0x290D, 0x290E, 0x290F, 0x2910, 0x2911, 0x2912, 0x2913, 0x2914, 0x2915, 0x2916, 0x2917, 0x2918,
    0x2919, 0x291A, 0x291B, 0x291C, 0x291D, 0x291E, 0x291F, 0x2920, 0x2921, 0x2922, 0x2923, 0x2924, 0x2925,
    0x2926, 0x2927, 0x2928, 0x2929, 0x292A, 0x292B, 0x292C, 0x292D, 0x292E, 0x292F, 0x0A00, 0x0A01, 0x0A02,
    0x0A03, 0x0A04, 0x0A05, 0x0A06, 0x0A07, 0x2A00, 0x2A01, 0x2A02, 0x2A03, 0x2A04, 0x2A05, 0x2A06, 0x2A07,
    0x0600, 0x0601, 0x0500, 0x0501, 0x0120, 0x0220, 0x0320, 0x0020, 0x0C00, 0x0C01, 0x0D00, 0x0D01, 0x0E00,
    0x0E01, 0x0B00, 0x0B01, 0x0C20, 0x0D20, 0x0E20, 0x0B20,
};

// Indexed by link bus number less one; its length differs from that of the master bus tables, so
// numbers must not be carried from one to the other. Each entry is a bit position in the bus set
// of a GPI input: byte offset / 8, bit offset % 8. Bus 1 has 32, which is bit 0 of byte 4.
const uint8_t val_buslink_linkbusselect_bitoffset[SWRLINK_LINK_BUSES] = {
    32,  33,  39,  24,  29,  30,  25,  26,  27,  28,  31,  34,  37,  48,  49,  55,  40,  45,  46,  41,  42,
    43,  44,  47,  50,  53,  64,  65,  71,  56,  61,  62,  57,  58,  59,  60,  63,  66,  69,  16,  17,  23,
    8,   13,  14,  9,   10,  11,  12,  15,  18,  21,  7,   6,   79,  78,  77,  76,  75,  74,  73,  72,  87,
    86,  85,  84,  83,  82,  81,  80,  95,  94,  93,  92,  91,  90,  89,  88,  103, 102, 101, 100, 99,  98,
    97,  96,  111, 110, 109, 108, 107, 106, 105, 104, 119, 118, 117, 116, 115, 114, 113, 112, 143, 142, 141,
    140, 139, 138, 137, 136, 3,   2,   5,   4,   38,  54,  70,  22,
    // Buses 119 to 122 have no bit of their own in the bus set.
    SWRLINK_NO_BIT, SWRLINK_NO_BIT, SWRLINK_NO_BIT, SWRLINK_NO_BIT,
};

// Turns a bank and bus id back into the number of the master bus list, the reverse of the lookup
// the link put makes. 0x0101 is found at index 1 and gives 2.
int swrlink_master_index(uint16_t id)
{
    for (int i = 0; i < SWRLINK_MASTER_BUSES; ++i)
        if (val_buslink_busbank_id[i] == id)
            return i + 1;
    // 0 is free to mean an id that is not in the table, because found places start at 1.
    return 0;
}

namespace {

const int kModule = 7;
// The first bytes are kept in their read form and get the write bit when sent, except kTableWrite,
// which already holds it: 0xB2 is 0x32 with 0x80. Link tables therefore read and write under
// different commands, 0x31 and 0x32, not under one command with the bit changed.
enum : uint8_t {
    kTransSetup = 0x11, kOpeSetup = 0x12, kGpiSetup = 0x17,
    kBusToggle = 0x01, kHoldTime = 0x12, kLinkBus = 0x2A, kMeLink = 0x2C, kKeyLink = 0x2D,
    kTableRead = 0x31, kTableWrite = 0xB2, kGpiList = 0x10, kGpiDelay = 0x11, kGpiBuses = 0x12,
};
// These serve both as the upper limits of put fields and as the loop bounds over the set-up cache
// arrays, so the checks and the array sizes stay in step.
enum { kSlots = SETUP_INTLINK_BUS, kTables = SETUP_INTLINK_TABLES, kEntries = SETUP_TABLE_ENTRIES };

// Address bytes are a single byte on the wire, so the high byte of an argument is dropped.
uint8_t lo(uint16_t v) { return (uint8_t)(v & 0xFF); }

void illegal(const char* who)
{
    Log_Output(3, kModule, "%s: illegal parameter.", who);
}

// Exactly count decimal fields of a put value, each within lo..hi.
bool numbers(const char* value, int count, long lo_, long hi_, long* f)
{
    // Room for one field more than wanted lets a text with too many fields return a different
    // count and be refused, instead of being taken with its tail ignored.
    std::vector<long> all((size_t)count + 1);
    if (setup_number_fields(value, all.data(), count + 1) != count)
        return false;
    // Fields are handed over as they pass, so after a false return f may hold the first few of
    // them. Callers use f only after true.
    for (int i = 0; i < count; ++i) {
        if (all[(size_t)i] < lo_ || all[(size_t)i] > hi_)
            return false;
        f[i] = all[(size_t)i];
    }
    return true;
}

// One switcher message at the set-up address: cmd1 (write bit included), cmd2 and the bytes
// after it, appended to *out. The host routing is applied by the caller once the chain is whole.
bool swr_msg(ClientReqData_t* req, CmdData_t** out, uint8_t cmd1, uint8_t cmd2, const uint8_t* d, int n)
{
    // The row and the request are copied because the header is packed from them: the command
    // bytes, pid, address and key id set below must not leak into the caller's request or its menu
    // row. A request without a row starts from an empty one.
    CmdArg_t row = req->cmdargp ? *req->cmdargp : CmdArg_t{};
    // The row gets the command without its write bit; the full byte is put into the finished
    // header further down. A link write of 0x91 is packed as 0x11 and then becomes 0x91 in
    // data[4].
    row.cmd1 = cmd1 & 0x7F;
    row.cmd2 = cmd2;
    ClientReqData_t q = *req;
    q.cmdargp = &row;
    q.pid = 3;
    q.ea = QLX_EA_SETUP;
    q.keyid = 0;
    // Each call adds one more node to the chain, which is how the initial reads build many
    // messages for one request.
    CmdData_t* node = add_node(out);
    if (!node || qlx_enc_pack_qlxheader(&q, node) != 0)
        return false;
    // This must follow the packing, which fills the header from the masked row; without it a write
    // would go out as a read.
    node->data[4] = cmd1;
    for (int i = 0; i < n; ++i)
        append(node, d[i]);
    return true;
}

// The common ending of the encoders that use swr_msg. It passes on a failed build as -1 and
// otherwise routes the chain from its head, so it is called once, after the last message.
int routed(ClientReqData_t* req, CmdData_t** out, bool ok)
{
    if (!ok)
        return -1;
    qlx_update_cmddata_host(req, *out);
    return 0;
}

// A value item by the set-up encoder pattern: the header and the address bytes; put and set
// append the bytes parse() makes of the value (false: logged, nothing built, -1) with the write
// bit, assign the write bit alone, the reads the bare read; the other ids -1.
int value_item(ClientReqData_t* req, CmdData_t** out, const char* who, std::vector<uint8_t> addr,
               const std::function<bool(const char*, std::vector<uint8_t>*)>& parse)
{
    Trace t(kModule, who);
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid))
        return -1;
    std::vector<uint8_t> data;
    // The value is parsed before a node is made, so a refused text leaves *out untouched. The test
    // of write comes first for another reason too: callers that never put through here pass an
    // empty parse, and calling an empty std::function throws.
    const bool write = put_or_set(req->cmdid);
    if (write && !parse(req->value, &data)) {
        illegal(who);
        return -1;
    }
    // Unlike swr_msg, this changes the caller's own request, since own_node is given that request
    // and not a copy.
    req->pid = 3;
    req->ea = QLX_EA_SETUP;
    CmdData_t* node = own_node(req, out, byte_ids, who);
    if (!node)
        return -1;
    // Address bytes come before value bytes; due_value relies on the same order when it skips
    // naddr bytes of the answer.
    for (uint8_t b : addr)
        append(node, b);
    for (uint8_t b : data)
        append(node, b);
    // For assign, data is still empty, so the message is the header and address with the write bit
    // set. The reads leave the bit clear.
    if (write || req->cmdid == CMD_ASSIGN)
        node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return 0;
}

// The value bytes of a value item's read after its n address bytes, when due. 1 with *d set, 0
// when not due (empty text), -1 for a read that does not repack or is too short.
int due_value(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, uint8_t* rec, int naddr,
              int width, const uint8_t** d)
{
    // Zero and negative results pass straight through, and *d is then left unset, so callers must
    // look at the result before using it.
    const int due = due_read(blk, node, rec, value, size);
    if (due <= 0)
        return due;
    // The length in rec[2] covers three bytes ahead of the address, then the address and the
    // value. A bus toggle has one byte of each, so it needs at least 5, and its value is at
    // rec[7]. A shorter record would have the decoder read bytes that were never received.
    if (rec[2] < 3 + naddr + width)
        return -1;
    *d = rec + 6 + naddr;
    return 1;
}

// High byte first, the order in which the encoders here send words: 0x01, 0x2C is 300. It reads
// the eight words of a GPI link list; the single-word items use host16_at, and exchanging the two
// would swap the bytes on a little-endian host.
uint16_t be16_at(const uint8_t* p) { return (uint16_t)(p[0] << 8 | p[1]); }
// The mirror keeps a 16-bit item's value in host order.
uint16_t host16_at(const uint8_t* p)
{
    // Copied because the value may start at an odd address inside the record, where reading it
    // through a uint16_t pointer is not allowed.
    uint16_t w;
    memcpy(&w, p, sizeof w);
    return w;
}

// The decoder of a value item: when due, text() turns its value bytes into the value text.
int value_dec(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, int naddr, int width,
              const std::function<void(const uint8_t*, char*, int)>& text)
{
    // d points into this local record, so text() has to finish with it before the function
    // returns.
    uint8_t rec[BRIDGE_MSG_MAX];
    const uint8_t* d = nullptr;
    const int due = due_value(blk, node, value, size, rec, naddr, width, &d);
    // Only a bad record gives -1. An item that is not due and one that was turned into text both
    // return 0; the value text tells them apart.
    if (due < 0)
        return -1;
    if (due)
        text(d, value, size);
    return 0;
}

// The switcher (0 or 1) whose cache the lists show, or -1 after the log line.
int target_swr(const char* who)
{
    // The target is a bit mask, and the first switcher wins when both are set: 3 and 1 give 0, 2
    // gives 1, and neither bit gives -1. The lists thus show one cache even when a put goes to two
    // switchers.
    const int target = sys_read_setuptarget(nullptr);
    if (target & 1)
        return 0;
    if (target & 2)
        return 1;
    Log_Report(REPORT_STDOUT, 3, kModule, "%s: no setup target is set.", who);
    return -1;
}

}  // namespace

// ================================================================ bus toggle, hold time

int qlx_enc_setup_bustoggle(ClientReqData_t* req, CmdData_t** out)
{
    // The argument is read before value_item makes its null check, hence the test of req here. The
    // address byte is the bank number from the menu row.
    return value_item(req, out, "qlx_enc_setup_bustoggle", {lo(req ? req->num_arg1 : 0)},
                      [](const char* v, std::vector<uint8_t>* d) {
                          // This parse refuses nothing: "true" is 1 and every other text is 0.
                          d->push_back(strcmp(v, "true") == 0 ? 1 : 0);
                          return true;
                      });
}

int qlx_dec_setup_bustoggle(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    // Mirrors the encoder: one address byte to skip, one value byte, and only 1 reads as "true".
    return value_dec(blk, node, value, size, 1, 1, [](const uint8_t* d, char* v, int n) {
        copy_text(v, d[0] == 1 ? "true" : "false", n);
    });
}

int qlx_enc_setup_showkeyholdtime(ClientReqData_t* req, CmdData_t** out)
{
    // There is one such item for the switcher, so the address is empty and the two BCD bytes
    // follow the header directly, high byte first: 0x0125 goes out as 0x01, 0x25.
    return value_item(req, out, "qlx_enc_setup_showkeyholdtime", {}, [](const char* v, std::vector<uint8_t>* d) {
        uint16_t bcd = 0;
        if (bcd_from_text(v, &bcd) != 0)
            return false;
        d->push_back((uint8_t)(bcd >> 8));
        d->push_back((uint8_t)(bcd & 0xFF));
        return true;
    });
}

int qlx_dec_setup_showkeyholdtime(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    // No address bytes are skipped here. The BCD word comes from the mirror in host order,
    // although it was sent high byte first, and is turned into a plain decimal number.
    return value_dec(blk, node, value, size, 0, 2, [](const uint8_t* d, char* v, int n) {
        snprintf(v, (size_t)n, "%d", bcd_value(host16_at(d)));
    });
}

// ================================================================ internal bus link

int qlx_enc_buslink_masterbuslist(ClientReqData_t* req, CmdData_t**)
{
    // No message is built and the output chain is not used, because the names are constants of
    // this program. The verb only acts on the list's head, whose send count the decoder then works
    // off.
    return req ? setup_value_enc(&IntBusLinkMasterBus, req->cmdid) : -1;
}

int qlx_dec_buslink_masterbuslist(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    copy_text(value, "", size);
    // With no node to take the lines, the function leaves before the count is lowered, so the list
    // stays owed to a later pass.
    if (IntBusLinkMasterBus.sendcount == 0 || !node)
        return 1;
    char line[64];
    for (int i = 0; i < SWRLINK_MASTER_BUSES; ++i) {
        snprintf(line, sizeof line, "%d,%s", i + 1, val_intbuslinkmasterbussource[i]);
        setup_list_line(node, line);
    }
    // Lowered once for the whole list, not once a line: one count stands for one full sending.
    setup_sendcount_down(&IntBusLinkMasterBus);
    return 1;
}

namespace {
// The list answers while its head owes sends: a set-up mark raises them, each pass's list lowers
// them by one. The count differs from the last one seen whenever either moved.
uint64_t master_bus_changes()
{
    // The shift binds before the or, so the mark count sits above the low eight bits and the send
    // count fills them. With 5 marks and 2 sends owed this is 1282, and 1281 after one pass. The
    // cast keeps the send count from spilling into the marks.
    return setup_mark_count() << 8 | (uint8_t)IntBusLinkMasterBus.sendcount;
}
// The decoder's lines depend on the head's send count and on no mirror record, so the counter
// above is what shows that it has something new to say.
const TallyCountedDecoders kMasterBusCounted(master_bus_changes, {qlx_dec_buslink_masterbuslist});
}  // namespace

int qlx_enc_buslink_linkbusassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "qlx_enc_buslink_linkbusassign";
    // A put builds one message, the initial read a chain with one message for each slot, and the
    // other verbs go to the cached entries without building anything here.
    if (!req || !out)
        return -1;
    const int id = req->cmdid;
    if (put_or_set(id)) {
        long f[4];
        // Slot 1 to 64, master and slave 0 (none) or a place in the master bus list, table 0
        // (none) to 8: anything else would index past the list or reach another slot.
        if (!numbers(req->value, 4, 0, SWRLINK_MASTER_BUSES, f) || f[0] < 1 || f[0] > kSlots ||
            f[3] > kTables) {
            illegal(kWho);
            return -1;
        }
        // Bus numbers start at 1 and the id table at 0. An absent master gives id 0, the same as
        // "P/P Program", so the second byte of the message says whether a master is given.
        const uint16_t master = f[1] ? val_buslink_busbank_id[f[1] - 1] : 0;
        const uint16_t slave = f[2] ? val_buslink_busbank_id[f[2] - 1] : 0;
        // Slot and table are sent counted from 0, and the two low id bytes come after both high
        // ones. "3,1,18,2" links master 0x0100 and slave 0x0200 and gives 02 01 01 01 02 00 00 01.
        const uint8_t d[8] = {(uint8_t)(f[0] - 1), (uint8_t)(f[1] ? 1 : 0), (uint8_t)(master >> 8), 0x01,
                              (uint8_t)(slave >> 8), lo(master), lo(slave), (uint8_t)(f[3] ? f[3] - 1 : 0)};
        return routed(req, out, swr_msg(req, out, 0x80 | kTransSetup, kLinkBus, d, 8));
    }
    if (id == CMD_INITREAD) {
        bool ok = true;
        // One read for each slot, addressed from 0. The loop stops at the first message that
        // cannot be built, and routed() then returns -1 for the request.
        for (int s = 0; s < kSlots && ok; ++s) {
            const uint8_t slot = (uint8_t)s;
            ok = swr_msg(req, out, kTransSetup, kLinkBus, &slot, 1);
        }
        return routed(req, out, ok);
    }
    // The cache is handed over as one flat run of entries covering both switchers, so it must
    // remain a contiguous two-dimensional array. The changed flag goes along because the decoder
    // looks at it before any entry.
    return setup_entries_enc(&IntLinkBusAssign[0][0], SETUP_SWR * kSlots, id, &IsIntLinkBusAssignChanged);
}

int qlx_dec_buslink_linkbusassign(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    static const char* const kWho = "qlx_dec_buslink_linkbusassign";
    copy_text(value, "", size);
    // The flag guards the whole scan: while it is zero the entries are not looked at, whatever
    // their own send counts are.
    if (!IsIntLinkBusAssignChanged)
        return 1;
    // Without a target the function leaves with flag and counts as they were, so the changes can
    // still be listed once a target is set.
    const int swr = target_swr(kWho);
    if (swr < 0)
        return -1;
    // Four unsigned numbers of up to ten digits, three commas and the terminator need 44 bytes, so
    // no line is cut. It starts empty because it is copied to value even when no entry was due.
    char line[48] = "";
    for (int s = 0; s < kSlots; ++s) {
        IntLinkBusAssign_t& e = IntLinkBusAssign[swr][s];
        if (e.h.sendcount == 0)
            continue;
        // Listed as link 1 to 64, the numbering of the put and of the page.
        snprintf(line, sizeof line, "%u,%u,%u,%u", (unsigned)s + 1, (unsigned)e.master, (unsigned)e.slave,
                 (unsigned)e.table);
        if (node)
            setup_list_line(node, line);
        // The entry is counted down even when there is no node to list it in, as the last due line
        // still reaches the caller through value.
        setup_sendcount_down(&e.h);
    }
    IsIntLinkBusAssignChanged = 0;
    copy_text(value, line, size);
    return 1;
}

int qlx_enc_buslink_linkclear(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "qlx_enc_buslink_linkclear";
    if (!req || !out || !put_or_set(req->cmdid))
        return -1;
    // Only the slot number is taken, from 1 to the last slot; reads and the other verbs have
    // already been turned away.
    long slot = 0;
    if (!numbers(req->value, 1, 1, kSlots, &slot)) {
        illegal(kWho);
        return -1;
    }
    // Clearing uses the same command and length as a link assignment, with every byte after the
    // slot zero, including the one that says a master is given. Link 5 is sent as 04 and seven
    // zeros.
    const uint8_t d[8] = {(uint8_t)(slot - 1), 0, 0, 0, 0, 0, 0, 0};
    return routed(req, out, swr_msg(req, out, 0x80 | kTransSetup, kLinkBus, d, 8));
}

int qlx_enc_buslink_linktableassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "qlx_enc_buslink_linktableassign";
    if (!req || !out)
        return -1;
    const int id = req->cmdid;
    if (put_or_set(id)) {
        long f[3];
        // The common limit of 255 lets entry and value each fit one byte, with the high bytes sent
        // as zero below; table and entry have tighter limits of their own. Wider values would need
        // those high bytes filled.
        if (!numbers(req->value, 3, 0, 255, f) || f[0] < 1 || f[0] > kTables || f[1] < 1 || f[1] > kEntries) {
            illegal(kWho);
            return -1;
        }
        // The table travels in the second command byte, counted from 0, while the entry keeps its
        // count from 1. "2,3,55" is sent to table byte 1 with 00 01 00 03 00 37.
        const uint8_t d[6] = {0x00, 0x01, 0x00, (uint8_t)f[1], 0x00, (uint8_t)f[2]};
        return routed(req, out, swr_msg(req, out, kTableWrite, (uint8_t)(f[0] - 1), d, 6));
    }
    if (id == CMD_INITREAD) {
        bool ok = true;
        for (int t = 0; t < kTables && ok; ++t)
            for (int e = 1; e <= kEntries && ok; ++e) {
                // A read gives the entry number first and then the word 1; in the write, the word
                // 1 comes before the entry. The entry loop runs from 1 because the number goes out
                // unchanged: entry 3 is 00 03 00 01.
                const uint8_t d[4] = {(uint8_t)(e >> 8), (uint8_t)e, 0x00, 0x01};
                ok = swr_msg(req, out, kTableRead, (uint8_t)t, d, 4);
            }
        return routed(req, out, ok);
    }
    // As with the link slots, all switchers, tables and entries are passed as one flat run, so the
    // three dimensions must stay contiguous.
    return setup_entries_enc(&IntLinkTableAssign[0][0][0], SETUP_SWR * kTables * kEntries, id,
                             &IsIntLinkTableAssignChanged);
}

int qlx_dec_buslink_linktableassign(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    static const char* const kWho = "qlx_dec_buslink_linktableassign";
    copy_text(value, "", size);
    if (!IsIntLinkTableAssignChanged)
        return 1;
    const int swr = target_swr(kWho);
    if (swr < 0)
        return -1;
    char line[48] = "";
    for (int t = 0; t < kTables; ++t)
        for (int i = 0; i < kEntries; ++i) {
            // The table number in the line comes from the loop, but the entry number comes from
            // the cached record itself and not from i.
            IntLinkTableAssign_t& e = IntLinkTableAssign[swr][t][i];
            if (e.h.sendcount == 0)
                continue;
            // The cache is packed: the words are copied out before they are read.
            uint16_t entry, v;
            memcpy(&entry, &e.entry, sizeof entry);
            memcpy(&v, &e.value, sizeof v);
            snprintf(line, sizeof line, "%u,%u,%u", (unsigned)t + 1, (unsigned)entry, (unsigned)v);
            if (node)
                setup_list_line(node, line);
            setup_sendcount_down(&e.h);
        }
    IsIntLinkTableAssignChanged = 0;
    copy_text(value, line, size);
    return 1;
}

// ================================================================ GPI link

int qlx_enc_gpilink_linklist(ClientReqData_t* req, CmdData_t** out)
{
    // The address is the GPI input as a bit, not as a number: the row of input 4 passes 8.
    return value_item(req, out, "qlx_enc_gpilink_linklist", {lo(req ? req->num_arg1 : 0)},
                      [](const char* v, std::vector<uint8_t>* d) {
                          long f[8];
                          // Exactly eight numbers of 16 bits are required, giving 16 value bytes;
                          // seven or nine, or one above 65535, refuse the whole put.
                          if (!numbers(v, 8, 0, 0xFFFF, f))
                              return false;
                          for (long n : f) {
                              d->push_back((uint8_t)(n >> 8));
                              d->push_back((uint8_t)n);
                          }
                          return true;
                      });
}

int qlx_dec_gpilink_linklist(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return value_dec(blk, node, value, size, 1, 16, [](const uint8_t* d, char* v, int n) {
        snprintf(v, (size_t)n, "%u,%u,%u,%u,%u,%u,%u,%u", be16_at(d), be16_at(d + 2), be16_at(d + 4), be16_at(d + 6),
                 be16_at(d + 8), be16_at(d + 10), be16_at(d + 12), be16_at(d + 14));
    });
}

int qlx_enc_gpilink_delay(ClientReqData_t* req, CmdData_t** out)
{
    // The same one-byte input address as the link list, followed by a single 16-bit number, high
    // byte first.
    return value_item(req, out, "qlx_enc_gpilink_delay", {lo(req ? req->num_arg1 : 0)},
                      [](const char* v, std::vector<uint8_t>* d) {
                          long n = 0;
                          if (!numbers(v, 1, 0, 0xFFFF, &n))
                              return false;
                          d->push_back((uint8_t)(n >> 8));
                          d->push_back((uint8_t)n);
                          return true;
                      });
}

int qlx_dec_gpilink_delay(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    // Read with host16_at because this is a single 16-bit item, unlike the eight words of the link
    // list.
    return value_dec(blk, node, value, size, 1, 2, [](const uint8_t* d, char* v, int n) {
        snprintf(v, (size_t)n, "%u", host16_at(d));
    });
}

int qlx_enc_gpilink_linkbusselect(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "qlx_enc_gpilink_linkbusselect";
    if (!req || !out || !req->cmdargp)
        return -1;
    const uint8_t gpi = lo(req->num_arg1);
    // Only put and set need the old bus bits. The other verbs take the ordinary path, where the
    // missing parse is never called.
    if (!put_or_set(req->cmdid))
        return value_item(req, out, kWho, {gpi}, nullptr);
    long bus = 0;
    char text[2][32] = {"", ""};
    char* fields[2] = {text[0], text[1]};
    const size_t room[2] = {sizeof text[0], sizeof text[1]};
    // The value is "<bus>,<state>". Both texts start empty, so with no fields at all strtol
    // consumes nothing and the check below refuses the put.
    const int n = setup_text_fields(req->value, fields, room, 2);
    char* end = nullptr;
    bus = strtol(text[0], &end, 10);
    // The order matters: the range is tested before bus - 1 indexes the offset table. The test of
    // *end refuses trailing characters, as in "12x", and buses without a bit are refused since
    // there is nothing to set for them.
    if (n < 1 || end == text[0] || *end || bus < 1 || bus > SWRLINK_LINK_BUSES ||
        val_buslink_linkbusselect_bitoffset[bus - 1] == SWRLINK_NO_BIT) {
        Log_Report(REPORT_STDOUT, 3, kModule, "%s: illegal master bus number [%ld].", kWho, bus);
        return -1;
    }
    // The other buses' bits stay as the mirror holds them.
    const uint8_t read[5] = {QLX_PROTOCOL, 4, QLX_EA_SETUP, kGpiSetup, kGpiBuses};
    uint8_t given[6];
    // The mirror is asked with the item's read form. The length byte 4 counts the effect address,
    // both command bytes and the input byte added at the end.
    memcpy(given, read, 5);
    given[5] = gpi;
    uint8_t d[1 + SWRLINK_BUS_BYTES] = {gpi};
    qlx_read_data18(given, d + 1);
    // Bus 3 has offset 39, so byte 4, bit 7. With the input byte in front of the set, that is d[5]
    // and mask 0x80.
    const int offset = val_buslink_linkbusselect_bitoffset[bus - 1];
    // Anything but "Enable" clears the bit, including a put that gives only the bus number.
    if (strcmp(text[1], "Enable") == 0)
        d[1 + offset / 8] |= (uint8_t)(1u << (offset % 8));
    else
        d[1 + offset / 8] &= (uint8_t)~(1u << (offset % 8));
    // The switcher takes the set as a whole, so all its bytes go out even though one bit was
    // changed.
    return routed(req, out, swr_msg(req, out, 0x80 | kGpiSetup, kGpiBuses, d, sizeof d));
}

int qlx_dec_gpilink_linkbusselect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    uint8_t rec[BRIDGE_MSG_MAX];
    const uint8_t* d = nullptr;
    // value_dec is not used because one record becomes a line for each link bus instead of a
    // single text.
    const int due = due_value(blk, node, value, size, rec, 1, SWRLINK_BUS_BYTES, &d);
    if (due <= 0)
        return due;
    uint8_t bits[SWRLINK_BUS_BYTES];
    memcpy(bits, d, sizeof bits);
    char line[32] = "";
    for (int bus = 1; bus <= SWRLINK_LINK_BUSES; ++bus) {
        const int offset = val_buslink_linkbusselect_bitoffset[bus - 1];
        // The offset is compared first so that a bus without a bit never indexes the set; such a
        // bus is still listed, as "Disable". For bus 1 the test looks at bit 0 of bits[4].
        const bool on = offset != SWRLINK_NO_BIT && (bits[offset / 8] >> (offset % 8) & 1);
        snprintf(line, sizeof line, "%u,%s", (unsigned)bus, on ? "Enable" : "Disable");
        if (node)
            setup_list_line(node, line);
    }
    // The record's send count is lowered here by the decoder itself, once, after the whole list
    // has been given.
    qlx_bridgefunc_bufaccess(SUB_SENDCOUNT, rec);
    return 1;
}

int qlx_enc_gpilink_linkbusallenable(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !put_or_set(req->cmdid))
        return -1;
    uint8_t d[1 + SWRLINK_BUS_BYTES];
    // The fill covers the address byte as well, so the input must be stored after it. Every bit of
    // the set goes on, whether or not a bus uses it, and the mirror need not be read first.
    memset(d, 0xFF, sizeof d);
    d[0] = lo(req->num_arg1);
    return routed(req, out, swr_msg(req, out, 0x80 | kGpiSetup, kGpiBuses, d, sizeof d));
}

// ================================================================ M/E and key links

int qlx_enc_melink(ClientReqData_t* req, CmdData_t** out)
{
    // Serves both the M/E link and the key link sets; the menu row supplies the command byte that
    // decides which is meant. The value is exactly three numbers from 0 to 255, sent unchanged
    // after the set's address byte.
    return value_item(req, out, "qlx_enc_melink", {lo(req ? req->num_arg1 : 0)},
                      [](const char* v, std::vector<uint8_t>* d) {
                          long f[3];
                          if (!numbers(v, 3, 0, 255, f))
                              return false;
                          for (long n : f)
                              d->push_back((uint8_t)n);
                          return true;
                      });
}

int qlx_dec_melink(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    // Skips the set's address byte and prints the three bytes in the order in which the encoder
    // sent them.
    return value_dec(blk, node, value, size, 1, 3, [](const uint8_t* d, char* v, int n) {
        snprintf(v, (size_t)n, "%d,%d,%d", d[0], d[1], d[2]);
    });
}

// ================================================================ rows

namespace {

// Put on the nodes above the value rows, so the rows themselves name only their argument, command
// bytes and handlers.
const uint32_t kSetup = CW(CW_EA, 0x20) | SWR_TO_SETUPTARGET;
// Read from both switchers at the initial read.
const uint16_t kSwitchers = 0x6;

// The bank ends up in num_arg1, from where qlx_enc_setup_bustoggle takes its address byte.
#define TOGGLE(name, bank) \
    SWR_ROW_READ(name, CW(CW_NUMARG1, bank), kOpeSetup, kBusToggle, qlx_enc_setup_bustoggle, qlx_dec_setup_bustoggle, -1, kSwitchers)

// "PGM/PST" and "P/P" are two names for bank 0 and so for the same item. A sub bank is its main
// bank plus 4: M/E-1 is 1 and its sub 5, P/P is 0 and its sub 4.
const CmdArg_t kBusToggleRows[] = {
    TOGGLE("M/E-1", 1), TOGGLE("M/E-2", 2), TOGGLE("M/E-3", 3), TOGGLE("PGM/PST", 0), TOGGLE("P/P", 0),
    TOGGLE("M/E-1 Sub", 5), TOGGLE("M/E-2 Sub", 6), TOGGLE("M/E-3 Sub", 7), TOGGLE("P/P Sub", 4),
    SWR_END,
};
const CmdArg_t kTransitionRows[] = {
    SWR_NODE("Bus Toggle", kSetup, kBusToggleRows),
    SWR_END,
};

// No argument is given because the item has no address byte.
const CmdArg_t kHoldTimeRows[] = {
    SWR_ROW_READ("Hold Time", 0, kOpeSetup, kHoldTime, qlx_enc_setup_showkeyholdtime, qlx_dec_setup_showkeyholdtime, -1, kSwitchers),
    SWR_END,
};
const CmdArg_t kShowKeyRows[] = {
    SWR_NODE("Hold Time", kSetup, kHoldTimeRows),
    SWR_END,
};
const CmdArg_t kKeyWipeRows[] = {
    SWR_NODE("Show Key", 0, kShowKeyRows),
    SWR_END,
};

// "Master Bus List" has zero command bytes as it sends no message. "Clear" shares the command of
// "Link Bus Assign" but has no decoder, and neither of these two takes part in the initial read.
// The encoder of "Link Table Assign" picks its own read and write commands.
const CmdArg_t kInternalBusLinkRows[] = {
    SWR_ROW_READ("Master Bus List", 0, 0, 0, qlx_enc_buslink_masterbuslist, qlx_dec_buslink_masterbuslist, -1, 0),
    SWR_ROW_READ("Link Bus Assign", 0, kTransSetup, kLinkBus, qlx_enc_buslink_linkbusassign, qlx_dec_buslink_linkbusassign, -1, kSwitchers),
    SWR_ROW_READ("Clear", 0, kTransSetup, kLinkBus, qlx_enc_buslink_linkclear, nullptr, -1, 0),
    SWR_ROW_READ("Link Table Assign", 0, kTableWrite, 0x00, qlx_enc_buslink_linktableassign, qlx_dec_buslink_linktableassign, -1, kSwitchers),
    SWR_END,
};

// GPI inputs 1 to 8 by their bit.
template <uint16_t C2, CmdEncFunc E, CmdDecFunc D, uint16_t IR>
struct GpiInputs {
    // Each set of template arguments gets its own static table, so the items share the eight
    // inputs while differing in command byte, handlers and initial read.
    static const CmdArg_t rows[];
};
// Input n carries 1 shifted left by n - 1, so input 6 is 32. The encoders send this value as their
// address byte.
template <uint16_t C2, CmdEncFunc E, CmdDecFunc D, uint16_t IR>
const CmdArg_t GpiInputs<C2, E, D, IR>::rows[] = {
    SWR_ROW_READ("1", CW(CW_NUMARG1, 1), kGpiSetup, C2, E, D, -1, IR),
    SWR_ROW_READ("2", CW(CW_NUMARG1, 2), kGpiSetup, C2, E, D, -1, IR),
    SWR_ROW_READ("3", CW(CW_NUMARG1, 4), kGpiSetup, C2, E, D, -1, IR),
    SWR_ROW_READ("4", CW(CW_NUMARG1, 8), kGpiSetup, C2, E, D, -1, IR),
    SWR_ROW_READ("5", CW(CW_NUMARG1, 16), kGpiSetup, C2, E, D, -1, IR),
    SWR_ROW_READ("6", CW(CW_NUMARG1, 32), kGpiSetup, C2, E, D, -1, IR),
    SWR_ROW_READ("7", CW(CW_NUMARG1, 64), kGpiSetup, C2, E, D, -1, IR),
    SWR_ROW_READ("8", CW(CW_NUMARG1, 128), kGpiSetup, C2, E, D, -1, IR),
    SWR_END,
};
using AllEnableInputs = GpiInputs<kGpiBuses, qlx_enc_gpilink_linkbusallenable, nullptr, 0>;

// The bus rows 1 to 8, then "All Enable" (itself GPI byte 0) with its own inputs below it.
std::array<CmdArg_t, 10> bus_select_rows()
{
    // Ten rows: eight inputs, "All Enable" at index 8, and a last one left empty by the braces to
    // end the table. Another row needs a larger array, or that end is lost.
    std::array<CmdArg_t, 10> rows{};
    for (int i = 0; i < 8; ++i)
        rows[(size_t)i] = GpiInputs<kGpiBuses, qlx_enc_gpilink_linkbusselect, qlx_dec_gpilink_linkbusselect,
                                    kSwitchers>::rows[i];
    rows[8] = MENU_ROW("All Enable", CW(CW_NUMARG1, 0), kGpiSetup, kGpiBuses, AllEnableInputs::rows,
                       qlx_enc_gpilink_linkbusallenable, nullptr, -1);
    return rows;
}
// It has to be defined ahead of gSwrLinkArea, since objects of one source file are initialized in
// the order of their definitions.
const auto kBusSelectRows = bus_select_rows();

// The extra parentheses keep the commas between the template arguments from being taken as
// separators of macro arguments.
const CmdArg_t kGpiLinkRows[] = {
    SWR_NODE("Link List", kSetup, (GpiInputs<kGpiList, qlx_enc_gpilink_linklist, qlx_dec_gpilink_linklist,
                                             kSwitchers>::rows)),
    SWR_NODE("Delay", kSetup, (GpiInputs<kGpiDelay, qlx_enc_gpilink_delay, qlx_dec_gpilink_delay, kSwitchers>::rows)),
    SWR_NODE("Link Bus Select", kSetup, kBusSelectRows.data()),
    SWR_END,
};

// The rows are generated from one pattern row without a name. The eight M/E sets and the 32 key
// sets use the same handlers and differ only in the second command byte, 0x2C or 0x2D.
constexpr auto kMeLinkSets = swr_indexed<8>(
    kSwrNumberNames, 0, 0, SWR_ROW_READ(nullptr, 0, kTransSetup, kMeLink, qlx_enc_melink, qlx_dec_melink, -1, kSwitchers));
constexpr auto kKeyLinkSets = swr_indexed<32>(
    kSwrNumberNames, 0, 0, SWR_ROW_READ(nullptr, 0, kTransSetup, kKeyLink, qlx_enc_melink, qlx_dec_melink, -1, kSwitchers));
const CmdArg_t kMeLinkRows[] = {
    SWR_NODE("Set", 0, kMeLinkSets.data()),
    SWR_END,
};
const CmdArg_t kKeyLinkRows[] = {
    SWR_NODE("Set", 0, kKeyLinkSets.data()),
    SWR_END,
};

// "GPI Link" passes no set-up address here because each of its child nodes carries kSetup itself.
const CmdArg_t kLinkRows[] = {
    SWR_NODE("Internal Bus Link", kSetup, kInternalBusLinkRows),
    SWR_NODE("GPI Link", 0, kGpiLinkRows),
    SWR_NODE("M/E Link", kSetup, kMeLinkRows),
    SWR_NODE("Key Link", kSetup, kKeyLinkRows),
    SWR_END,
};

// "Key/Wipe/FM" and "Key/Wipe/FM/CCR" share the Key/Wipe rows.
const CmdArg_t kSwitcherRows[] = {
    SWR_NODE("Transition", 0, kTransitionRows),
    SWR_NODE("Key/Wipe", 0, kKeyWipeRows),
    SWR_NODE("Key/Wipe/FM", 0, kKeyWipeRows),
    SWR_NODE("Key/Wipe/FM/CCR", 0, kKeyWipeRows),
    SWR_NODE("Link", 0, kLinkRows),
    SWR_END,
};

#undef TOGGLE

}  // namespace

// The root of all the tables above: its rows hang below this path, so the hold time is reached
// through Key/Wipe, Show Key, Hold Time and Hold Time again.
TreeArea gSwrLinkArea("Engineering Setup@Switcher", kSwitcherRows);
