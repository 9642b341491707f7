/*
 * Turns the text values of the external bus link menu into panel messages, and cached link
 * settings back into text lines. A put is range-checked, packed into bytes and sent; an initial
 * read sends one request for each link, matrix or table pair; other requests go to the send counts
 * of the cached entries. The decoders then print the entries whose count is not zero and lower
 * that count. In text 0 means none, while messages and caches hold 255 or 0xFFFF, so both
 * directions must convert alike.
 */
#include "menus/syspnl/buslink.h"

#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/rows.h"
#include "menus/syspnl/setup_panel.h"
#include "menus/syspnl/setupcache.h"

// A bus number is the position here plus one: "M/E-1 Program" is 1 and "AUX1", at index 54, is 55.
// The link bus put takes its master bus by that number, so reordering or inserting names changes
// what a number selects. The list loop stops before the closing empty string.
const char* const val_extbuslinkmasterbussource[BUSLINK_MASTER_BUSES + 1] = {
    "M/E-1 Program", "M/E-1 Preset", "M/E-1 Key1 Fill", "M/E-1 Key1 Source", "M/E-1 Key2 Fill",
    "M/E-1 Key2 Source", "M/E-1 Key3 Fill", "M/E-1 Key3 Source", "M/E-1 Key4 Fill", "M/E-1 Key4 Source",
    "M/E-1 Utility 1", "M/E-1 Utility 2", "M/E-1 FXU External", "M/E-2 Program", "M/E-2 Preset",
    "M/E-2 Key1 Fill", "M/E-2 Key1 Source", "M/E-2 Key2 Fill", "M/E-2 Key2 Source", "M/E-2 Key3 Fill",
    "M/E-2 Key3 Source", "M/E-2 Key4 Fill", "M/E-2 Key4 Source", "M/E-2 Utility 1", "M/E-2 Utility 2",
    "M/E-2 FXU External", "M/E-3 Program", "M/E-3 Preset", "M/E-3 Key1 Fill", "M/E-3 Key1 Source",
    "M/E-3 Key2 Fill", "M/E-3 Key2 Source", "M/E-3 Key3 Fill", "M/E-3 Key3 Source", "M/E-3 Key4 Fill",
    "M/E-3 Key4 Source", "M/E-3 Utility 1", "M/E-3 Utility 2", "M/E-3 FXU External", "P/P Program",
    "P/P Preset", "P/P Key1 Fill", "P/P Key1 Source", "P/P Key2 Fill", "P/P Key2 Source",
    "P/P Key3 Fill", "P/P Key3 Source", "P/P Key4 Fill", "P/P Key4 Source", "P/P Utility 1",
    "P/P Utility 2", "P/P FXU External", "Frame Memory Source 1", "Frame Memory Source 2", "AUX1",
    "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8", "AUX9", "AUX10", "AUX11", "AUX12", "AUX13",
    "AUX14", "AUX15", "AUX16", "AUX17", "AUX18", "AUX19", "AUX20", "AUX21", "AUX22", "AUX23", "AUX24",
    "AUX25", "AUX26", "AUX27", "AUX28", "AUX29", "AUX30", "AUX31", "AUX32", "AUX33", "AUX34", "AUX35",
    "AUX36", "AUX37", "AUX38", "AUX39", "AUX40", "AUX41", "AUX42", "AUX43", "AUX44", "AUX45", "AUX46",
    "AUX47", "AUX48", "MON1", "MON2", "MON3", "MON4", "MON5", "MON6", "MON7", "MON8", "FXU Utility 1",
    "FXU Utility 2", "CCR 1", "CCR 2", "M/E-1 Sub Program", "M/E-1 Sub Preset", "M/E-2 Sub Program",
    "M/E-2 Sub Preset", "M/E-3 Sub Program", "M/E-3 Sub Preset", "P/P Sub Program", "P/P Sub Preset",
    "",
};

namespace {

// kNone marks an unset one-byte field and kNoStart an unset 16-bit start, both in the messages and
// when the caches are printed.
enum {
    kModule = 1112, kLinkAid = 12, kCmdMatrix = 0x5000, kCmdLinkBus = 0x5001, kCmdXptTable = 0x5002,
    kCmdXptTableClear = 0x5003, kNone = 255, kNoStart = 0xFFFF, kPairs = SETUP_TABLE_ENTRIES
};

// A put's numbers: exactly `count` decimal fields, each within its range; false after the
// handler's "illegal parameter." line.
bool put_numbers(const ClientReqData_t* req, const char* who, int count, const long (*range)[2], long* f)
{
    // Allowing for one field more than wanted makes a value with too many fields miscount and fail
    // instead of being cut short. The caller's array must therefore hold count + 1 longs. An id
    // that is not a put fails here too, which is how the two clear commands refuse reads.
    if (setup_put_id(req->cmdid) && setup_number_fields(req->value, f, count + 1) == count) {
        bool ok = true;
        // Both bounds are inclusive, and one bad field rejects the whole value, so no partial
        // message is built.
        for (int i = 0; i < count; ++i)
            ok = ok && f[i] >= range[i][0] && f[i] <= range[i][1];
        if (ok)
            return true;
    }
    Log_Output(3, kModule, "%s: illegal parameter.", who);
    return false;
}

// Text to message: 0 becomes 255 and 7 stays 7. The cast checks nothing, so the range test must
// come first.
uint8_t byte_or_none(long v) { return v == 0 ? (uint8_t)kNone : (uint8_t)v; }
// The reverse of the conversion above, with the none value passed in because it differs by field
// width: 255 for bytes, 0xFFFF for starts.
unsigned shown(unsigned v, unsigned none) { return v == none ? 0 : v; }

// The answer of a link table's path: its counts, or (12) the initial read's chain.
template <typename Reads>
int table_enc(ClientReqData_t* req, ExtLink_t* e, int n, int32_t* changed, Reads reads)
{
    // The initial read only runs the caller's request loop and leaves the send counts alone. Puts
    // never get this far, since each caller handles them before calling.
    if (req->cmdid == CMD_INITREAD) {
        reads();
        return 0;
    }
    return setup_entries_enc(e, n, req->cmdid, changed);
}

// The lines of the due entries of a link table, once a change is flagged; the value is the
// last line sent.
template <typename Line>
int table_dec(ExtLink_t* e, int n, int32_t* changed, const CmdString_t* node, char* text, int size, Line line)
{
    // Emptied first, so that an early return leaves an empty string and not stale text.
    ifd_strncpy(text, "", (size_t)size);
    // With the flag clear nothing is listed, whatever the counts say. Without a node the flag
    // stays set, so the change is still pending for a later call.
    if (!*changed || !node)
        return 1;
    char buf[TALLY_VALUE_SIZE] = "";
    for (int i = 0; i < n; ++i) {
        if (e[i].h.sendcount == 0)
            continue;
        // The cache is packed: the values are copied out before they are read as words.
        uint16_t v[sizeof e[i].v / sizeof(uint16_t)];
        memcpy(v, &e[i].v, sizeof v);
        // The callback gets the zero-based index and the copied words, and prints its own
        // one-based number.
        line(i, v, buf, (int)sizeof buf);
        setup_list_line(node, buf);
        setup_sendcount_down(&e[i].h);
    }
    *changed = 0;
    ifd_strncpy(text, buf, (size_t)size);
    return 1;
}

// The lines "<n>,<name>" of the due routing names.
int names_dec(TallyMatrixName_t* names, const CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    if (!node)
        return 1;
    char buf[TALLY_VALUE_SIZE] = "";
    for (int i = 0; i < SETUP_TALLY_ADDRS; ++i) {
        if (names[i].h.sendcount == 0)
            continue;
        // The precision stops the copy at SETUP_NAME_SIZE, so a name that fills its field needs no
        // terminator.
        snprintf(buf, sizeof buf, "%d,%.*s", i + 1, (int)SETUP_NAME_SIZE, names[i].name);
        setup_list_line(node, buf);
        setup_sendcount_down(&names[i].h);
    }
    ifd_strncpy(text, buf, (size_t)size);
    return 1;
}

}  // namespace

int sys_enc_buslink_masterbuslist(ClientReqData_t* req, CmdData_t**)
{
    // The names are constant, so a single send count stands for the whole list.
    return req ? setup_value_enc(&ExtBusLinkMasterBus, req->cmdid) : -1;
}

int sys_dec_buslink_masterbuslist(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    // Returns -1 when nothing is due, unlike the table and name decoders, which return 1 with
    // empty text.
    if (ExtBusLinkMasterBus.sendcount == 0 || !node)
        return -1;
    char buf[TALLY_VALUE_SIZE] = "";
    for (int i = 0; i < BUSLINK_MASTER_BUSES; ++i) {
        snprintf(buf, sizeof buf, "%d,%s", i + 1, val_extbuslinkmasterbussource[i]);
        setup_list_line(node, buf);
    }
    // Lowered once, after the complete list, not per line.
    setup_sendcount_down(&ExtBusLinkMasterBus);
    ifd_strncpy(text, buf, (size_t)size);
    return 1;
}

int sys_enc_buslink_zbussrcnamelist(ClientReqData_t* req, CmdData_t**)
{
    // No change flag is passed for the names; names_dec looks at the counts alone.
    return req ? setup_entries_enc(TallyMatrixName_src, SETUP_TALLY_ADDRS, req->cmdid, nullptr) : -1;
}
int sys_dec_buslink_zbussrcnamelist(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return names_dec(TallyMatrixName_src, node, text, size);
}
int sys_enc_buslink_zbusdstnamelist(ClientReqData_t* req, CmdData_t**)
{
    return req ? setup_entries_enc(TallyMatrixName_dst, SETUP_TALLY_ADDRS, req->cmdid, nullptr) : -1;
}
int sys_dec_buslink_zbusdstnamelist(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return names_dec(TallyMatrixName_dst, node, text, size);
}

// ---- link buses ----

int sys_enc_buslink_extlinkbusassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    if (setup_put_id(req->cmdid)) {
        // link, matrix, master bus, linked destination, link table; 0 is none.
        static const long kRange[5][2] = {
            {1, SETUP_EXTLINK_BUS}, {0, SETUP_EXTLINK_MATRIX}, {0, BUSLINK_MASTER_BUSES}, {0, kPairs},
            {0, SETUP_EXTLINK_TABLES}};
        long f[6];
        if (!put_numbers(req, "sys_enc_buslink_extlinkbusassign", 5, kRange, f))
            return -1;
        // The link number goes out as it is, the other four with 0 turned into none: "1,1,55,0,0"
        // is sent as 1, 1, 55, 255, 255.
        const uint8_t d[5] = {(uint8_t)f[0], byte_or_none(f[1]), byte_or_none(f[2]), byte_or_none(f[3]),
                              byte_or_none(f[4])};
        setup_panel_msg(req, out, kCmdLinkBus, d, 5, true);
        return 0;
    }
    return table_enc(req, ExtLinkBusAssign, SETUP_EXTLINK_BUS, &IsExtLinkBusAssignChanged, [&] {
        for (int l = 1; l <= SETUP_EXTLINK_BUS; ++l) {
            const uint8_t d = (uint8_t)l;
            // A request carries the link number alone and passes false as the last argument, where
            // the puts pass true.
            setup_panel_msg(req, out, kCmdLinkBus, &d, 1, false);
        }
    });
}

int sys_dec_buslink_extlinkbusassign(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return table_dec(ExtLinkBusAssign, SETUP_EXTLINK_BUS, &IsExtLinkBusAssignChanged, node, text, size,
                     [](int i, const uint16_t* v, char* buf, int n) {
                         // The cached words follow the put's field order without the link number,
                         // so a printed line has the form that a put accepts.
                         snprintf(buf, (size_t)n, "%u,%u,%u,%u,%u", (unsigned)i + 1, shown(v[0], kNone),
                                  shown(v[1], kNone), shown(v[2], kNone), shown(v[3], kNone));
                     });
}

int sys_enc_buslink_extlinkclear(ClientReqData_t* req, CmdData_t** out)
{
    static const long kRange[1][2] = {{1, SETUP_EXTLINK_BUS}};
    long f[2];
    if (!req || !out || !put_numbers(req, "sys_enc_buslink_extlinkclear", 1, kRange, f))
        return -1;
    // Clearing has no command of its own: it sends the same message as an assignment of
    // "<link>,0,0,0,0".
    const uint8_t d[5] = {(uint8_t)f[0], kNone, kNone, kNone, kNone};
    setup_panel_msg(req, out, kCmdLinkBus, d, 5, true);
    return 0;
}

// ---- link matrices ----

int sys_enc_buslink_extlinkmatrixassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    if (setup_put_id(req->cmdid)) {
        // A start shows 128 names from it, so the last start is 897; 0 is none.
        static const long kRange[4][2] = {
            {1, SETUP_EXTLINK_MATRIX}, {0, BUSLINK_LAST_START}, {0, BUSLINK_LAST_START}, {0, SETUP_EXTLINK_MATRIX}};
        long f[5];
        if (!put_numbers(req, "sys_enc_buslink_extlinkmatrixassign", 4, kRange, f))
            return -1;
        // Byte 0 is the matrix, bytes 1-2 and 3-4 are the two starts, and byte 5 is the last
        // field, where 0 is sent as 1 and not as a none value.
        uint8_t d[6] = {(uint8_t)f[0], 0, 0, 0, 0, (uint8_t)(f[3] == 0 ? 1 : f[3])};
        // Starts run past 255 and need two bytes, high byte first: 897 goes out as 03 81, and 0 as
        // FF FF.
        put_be16(d + 1, (uint16_t)(f[1] == 0 ? (long)kNoStart : f[1]));
        put_be16(d + 3, (uint16_t)(f[2] == 0 ? (long)kNoStart : f[2]));
        setup_panel_msg(req, out, kCmdMatrix, d, 6, true);
        return 0;
    }
    return table_enc(req, ExtLinkMatrixAssign, SETUP_EXTLINK_MATRIX, &IsLinkMatrixAssignChanged, [&] {
        for (int m = 1; m <= SETUP_EXTLINK_MATRIX; ++m) {
            const uint8_t d = (uint8_t)m;
            setup_panel_msg(req, out, kCmdMatrix, &d, 1, false);
        }
    });
}

int sys_dec_buslink_extlinkmatrixassign(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return table_dec(ExtLinkMatrixAssign, SETUP_EXTLINK_MATRIX, &IsLinkMatrixAssignChanged, node, text, size,
                     [](int i, const uint16_t* v, char* buf, int n) {
                         // The two starts are tested against 0xFFFF and the last field against
                         // 255; swapping the markers would print an unset field as a number.
                         snprintf(buf, (size_t)n, "%u,%u,%u,%u", (unsigned)i + 1, shown(v[0], kNoStart),
                                  shown(v[1], kNoStart), shown(v[2], kNone));
                     });
}

// ---- link crosspoint tables ----

int sys_enc_buslink_extlinkxpttableassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    if (setup_put_id(req->cmdid)) {
        // Table and pair count from 1, so 0 is refused there; just the last field may be 0, for
        // none.
        static const long kRange[3][2] = {{1, SETUP_EXTLINK_TABLES}, {1, kPairs}, {0, kPairs}};
        long f[4];
        if (!put_numbers(req, "sys_enc_buslink_extlinkxpttableassign", 3, kRange, f))
            return -1;
        uint8_t d[4] = {(uint8_t)f[0], 0, 0, byte_or_none(f[2])};
        // The pair number takes two bytes, between the table number and the linked value.
        put_be16(d + 1, (uint16_t)f[1]);
        setup_panel_msg(req, out, kCmdXptTable, d, 4, true);
        return 0;
    }
    // The two-dimensional cache is walked as one flat run, table after table, so pair p of table t
    // has index (t - 1) * kPairs + p - 1.
    return table_enc(req, &ExtLinkXptTableAssign[0][0], SETUP_EXTLINK_TABLES * kPairs, &IsLinkXptTableAssignChanged,
                     [&] {
                         for (int t = 1; t <= SETUP_EXTLINK_TABLES; ++t)
                             for (int p = 1; p <= kPairs; ++p) {
                                 uint8_t d[3] = {(uint8_t)t, 0, 0};
                                 put_be16(d + 1, (uint16_t)p);
                                 // One request goes out per pair of each table, kPairs times as
                                 // many as there are tables.
                                 setup_panel_msg(req, out, kCmdXptTable, d, 3, false);
                             }
                     });
}

int sys_dec_buslink_extlinkxpttableassign(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return table_dec(&ExtLinkXptTableAssign[0][0], SETUP_EXTLINK_TABLES * kPairs, &IsLinkXptTableAssignChanged, node,
                     text, size, [](int i, const uint16_t* v, char* buf, int n) {
                         // Undoes the flat index: 0 prints as table 1, pair 1, and kPairs as table
                         // 2, pair 1.
                         snprintf(buf, (size_t)n, "%u,%u,%u", (unsigned)(i / kPairs + 1), (unsigned)(i % kPairs + 1),
                                  shown(v[0], kNone));
                     });
}

int sys_enc_buslink_extlinkxpttableassignclear(ClientReqData_t* req, CmdData_t** out)
{
    static const long kRange[1][2] = {{1, SETUP_EXTLINK_TABLES}};
    long f[2];
    if (!req || !out || !put_numbers(req, "sys_enc_buslink_extlinkxpttableassignclear", 1, kRange, f))
        return -1;
    const uint8_t d = (uint8_t)f[0];
    // Unlike the link clear, this has its own command, and the table number is its whole body.
    setup_panel_msg(req, out, kCmdXptTableClear, &d, 1, true);
    return 0;
}

// ---- rows ----

namespace {
// Set on the three rows whose encoders answer the initial read with panel requests.
constexpr uint16_t kPanelRead = 0x01;
#define LINK(name, cmd1, enc, dec) MENU_LEAF(name, 0, cmd1, 0, enc, dec)
#define LINK_READ(name, cmd1, enc, dec) MENU_LEAF_READ(name, 0, cmd1, 0, enc, dec, kPanelRead)
// The name lists have command 0 because their encoders send no panel message. The two clear rows
// have no decoder, as they report nothing back.
const CmdArg_t kExtLinkRows[] = {
    LINK("Master Bus List", 0, sys_enc_buslink_masterbuslist, sys_dec_buslink_masterbuslist),
    LINK("Z-BUS Src Name List", 0, sys_enc_buslink_zbussrcnamelist, sys_dec_buslink_zbussrcnamelist),
    LINK("Z-BUS Dst Name List", 0, sys_enc_buslink_zbusdstnamelist, sys_dec_buslink_zbusdstnamelist),
    LINK_READ("Ext Link Bus Assign", kCmdLinkBus, sys_enc_buslink_extlinkbusassign, sys_dec_buslink_extlinkbusassign),
    LINK("Clear", kCmdLinkBus, sys_enc_buslink_extlinkclear, nullptr),
    LINK_READ("Ext Link Matrix Assign", kCmdMatrix, sys_enc_buslink_extlinkmatrixassign,
              sys_dec_buslink_extlinkmatrixassign),
    LINK_READ("Ext Link Xpt Table Assign", kCmdXptTable, sys_enc_buslink_extlinkxpttableassign,
              sys_dec_buslink_extlinkxpttableassign),
    LINK("Ext Link Xpt Table Assign Clear", kCmdXptTableClear, sys_enc_buslink_extlinkxpttableassignclear, nullptr),
    CMDARG_END,
};
#undef LINK_READ
#undef LINK
const CmdArg_t kConfigRows[] = {
    MENU_ROW("External Bus Link", CW(CW_AID, kLinkAid), 0, 0, kExtLinkRows, nullptr, nullptr, -1),
    CMDARG_END,
};

// Hangs the rows under this path, which gives, for example, "Engineering
// Setup@Panel@Config@External Bus Link@Clear".
TreeArea gBusLinkArea("Engineering Setup@Panel@Config", kConfigRows);
}  // namespace
