// Handlers and rows of the router tally tables: the wiring, tally enable and tally copy lists
// served from the set-up caches, their editors, and the initial read's single-entry rows.
#include "menus/swrfxu/tally_tables.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/rows.h"
#include "menus/syspnl/initloop.h"
#include "menus/syspnl/setup_panel.h"
#include "menus/syspnl/setupcache.h"

// Used in both directions: the editors turn a name into its number for the wire, and the enable
// list turns the number back into a name. Red n is 2n-1 and green n is 2n, so R3 is 5 and G3 is 6.
// The nullptr row ends the table and must stay last.
const ValEntry_t val_tallytype[] = {
    {"Off", 0}, {"R1", 1},  {"G1", 2},  {"R2", 3},  {"G2", 4},  {"R3", 5},  {"G3", 6},  {"R4", 7},  {"G4", 8},
    {"R5", 9},  {"G5", 10}, {"R6", 11}, {"G6", 12}, {"R7", 13}, {"G7", 14}, {"R8", 15}, {"G8", 16}, {nullptr, 0},
};

// "Tally Input" holds a blank, so this name has to be read up to the comma and not up to the next
// blank.
const ValEntry_t val_tallyenabletype[] = {
    {"Disable", 0}, {"Enable", 1}, {"Tally Input", 2}, {nullptr, 0},
};

namespace {

// The constants are mixed into one unnamed enum, so comparisons with parsed numbers cast them to
// unsigned first.
enum {
    // Table sizes come from the set-up cache, so the loops and range checks here follow the arrays
    // they index.
    kModule = 1113, kTallyAid = 12, kLevels = SETUP_TALLY_LEVELS, kAddrs = SETUP_TALLY_ADDRS,
    kPoints = SETUP_TALLY_ENABLE, kSets = SETUP_TALLY_ADDRS, kNoAddr = SETUP_NO_ADDR, kPorts = 102,
    kCmdStartAddr = 0x1100, kCmdStartType = 0x1101, kCmdStartEnbl = 0x1102, kCmdWiring = 0x1200,
    kCmdCopy = 0x1300
};

// ---- values ----

// Reads a value field by field. Numbers end at a comma or a blank (a run of them counts as one;
// with commasOnly only at a comma); a missing number or one that does not begin with a digit
// reads as 0, and one too large for the wire as UINT_MAX, so that every range refuses it.
class Fields {
public:
    // Keeps a pointer into the value and makes no copy, so the request must outlive the reader. A
    // null value behaves as an empty one: each number reads as 0 and each name as empty.
    Fields(const char* value, bool commasOnly) : p_(value ? value : ""), seps_(commasOnly ? "," : ", ") {}
    unsigned number()
    {
        // The digit test comes before strtoul because strtoul itself accepts a sign: "-5" reads as
        // 0 here instead of wrapping to a huge number.
        const std::string t = token(seps_);
        if (t.empty() || !isdigit((unsigned char)t[0]))
            return 0;
        // The digits count; what follows them in the field does not (a read's value may end
        // in the line's "#").
        unsigned long v = strtoul(t.c_str(), nullptr, 10);
        // Where long is wider than int, a plain cast would wrap: 4294967297 would turn into 1 and
        // pass as a valid address.
        return v > UINT_MAX ? UINT_MAX : (unsigned)v;
    }
    // A name field: up to the next separator, or with untilComma up to the next comma only.
    std::string name(bool untilComma) { return token(untilComma ? "," : seps_); }

private:
    // Skips leading separators, then takes everything up to a character of ends. The closing
    // separator stays unread until the next call skips it, so "1,,3" gives 1 and 3 with no empty
    // field between them. At the end of the value the cursor stays on the terminator and further
    // calls give empty strings.
    std::string token(const char* ends)
    {
        p_ += strspn(p_, seps_);
        size_t n = strcspn(p_, ends);
        std::string t(p_, n);
        p_ += n;
        return t;
    }
    // The read position; it moves forward only, so fields must be asked for in the order in which
    // they stand in the value.
    const char* p_;
    const char* seps_;
};

// Cuts the number to its low 16 bits and swaps nothing itself; the byte order is left to put_be16.
uint16_t be(unsigned v) { return (uint16_t)v; }

// Fills two bytes at d, which may be an odd offset, as for the destination in a wiring write.
void put16(uint8_t* d, unsigned v) { put_be16(d, be(v)); }

// Addresses and levels count from 1 while the caches are indexed from 0, hence the "- 1" at each
// array access. Because 0 is refused, a missing field, which reads as 0, is refused as well.
bool addr_ok(unsigned a) { return a >= 1 && a <= (unsigned)kAddrs; }
bool level_ok(unsigned l) { return l >= 1 && l <= (unsigned)kLevels; }

// The range check guards the array index, so a cached address outside the table is listed as "--"
// instead of reading past the names.
const char* src_name(unsigned a) { return addr_ok(a) ? TallyMatrixName_src[a - 1].name : "--"; }
const char* dst_name(unsigned a) { return addr_ok(a) ? TallyMatrixName_dst[a - 1].name : "--"; }

// One 0x1200 write: the source, its level, the destination and its level.
void wiring_write(const ClientReqData_t* req, CmdData_t** out, unsigned src, unsigned level, unsigned dst,
                  unsigned dst_level)
{
    // Source 5 at level 1 to destination 300 at level 2 becomes 00 05 01 01 2C 02. Addresses and
    // levels go out counted from 1, just as the client gives them.
    uint8_t d[6];
    put16(d, src);
    d[2] = (uint8_t)level;
    put16(d + 3, dst);
    d[5] = (uint8_t)dst_level;
    setup_panel_msg(req, out, kCmdWiring, d, 6, true);
}

void copy_write(const ClientReqData_t* req, CmdData_t** out, unsigned set, unsigned from, unsigned to)
{
    // The set number counts from 0 here, the two addresses from 1: set 0 copying 10 to 20 is 00 00
    // 00 0A 00 14. Callers that take a set number from the client subtract 1 first.
    uint8_t d[6];
    put16(d, set);
    put16(d + 2, from);
    put16(d + 4, to);
    setup_panel_msg(req, out, kCmdCopy, d, 6, true);
}

// The three writes of a start point: destination, tally type, enable with its input.
void start_point_writes(const ClientReqData_t* req, CmdData_t** out, unsigned point, unsigned dst, unsigned level,
                        int type, int enable, unsigned dcu, unsigned port)
{
    // point is already zero-based while dcu is still 1 or 2. The casts to a byte lose nothing
    // because the callers have checked the ranges.
    uint8_t a[4] = {(uint8_t)point, 0, 0, (uint8_t)level};
    put16(a + 1, dst);
    setup_panel_msg(req, out, kCmdStartAddr, a, 4, true);
    const uint8_t t[2] = {(uint8_t)point, (uint8_t)type};
    setup_panel_msg(req, out, kCmdStartType, t, 2, true);
    // The port stands before the DCU in the message, the reverse of the editor's field order, and
    // the DCU goes out as 0 or 1. Point 0 with enable 1 on DCU 2, port 102 is 00 01 66 01.
    const uint8_t e[4] = {(uint8_t)point, (uint8_t)enable, (uint8_t)port, (uint8_t)(dcu - 1)};
    setup_panel_msg(req, out, kCmdStartEnbl, e, 4, true);
}

// ---- lists ----

// The list answer of a whole cache: nothing while the change flag is clear; else "KILL" and
// line(i, buf) for each entry i that line says is in use, the entry's send count lowered. The
// value is the last line sent.
template <typename E, typename Line>
int whole_list(E* e, int n, int32_t* changed, const CmdString_t* node, char* text, int size, Line line)
{
    // The text is emptied before the early return, so an unchanged cache answers with an empty
    // value. Without a node the change flag stays set, and the pending change is still there for a
    // later call.
    ifd_strncpy(text, "", (size_t)size);
    if (!*changed || !node)
        return 1;
    // The "KILL" goes out ahead of the lines because the whole table is sent again, not just the
    // entries that changed.
    setup_list_kill(node);
    char buf[TALLY_VALUE_SIZE] = "";
    char last[TALLY_VALUE_SIZE] = "";
    for (int i = 0; i < n; ++i) {
        // line must return false before it relies on anything in an unused entry; such an entry
        // adds no line.
        if (!line(i, buf, (int)sizeof buf))
            continue;
        setup_list_line(node, buf);
        setup_sendcount_down(&e[i].h);
        // Copied only for a listed entry, so trailing unused entries do not disturb the answer's
        // value. With no entry in use, last stays empty and the node receives the "KILL" alone.
        memcpy(last, buf, sizeof last);
    }
    *changed = 0;
    ifd_strncpy(text, last, (size_t)size);
    return 1;
}

// A number from the cache may have no row in the name table; the null that the lookup then gives
// must not reach a %s.
const char* or_dashes(const char* s) { return s ? s : "--"; }

}  // namespace

// ================================================================ wiring

int sys_enc_tally_wiring_list(ClientReqData_t* req, CmdData_t**)
{
    // Builds no panel message, which is why out is unnamed. It passes the command id on to the
    // cache's entries, and the list itself is written by the decoder from the cache.
    if (!req)
        return -1;
    // The two-dimensional table is handed over as one flat run of kLevels * kAddrs entries.
    const int r = setup_entries_enc(&TallyWireInfo[0][0], kLevels * kAddrs, req->cmdid, &IsWiringChanged);
    // The list carries the names too: they are counted with it.
    if (r == 0 && (req->cmdid == CMD_SUBSCRIBED || req->cmdid == CMD_UNSUBSCRIBED)) {
        // Done only after the wiring entries were accepted, so that the counts of names and wires
        // move together. The names have no change flag of their own here, hence the nullptr.
        setup_entries_enc(TallyMatrixName_src, kAddrs, req->cmdid, nullptr);
        setup_entries_enc(TallyMatrixName_dst, kAddrs, req->cmdid, nullptr);
    }
    // The answer is the wiring table's result alone; what the two name calls return is not looked
    // at.
    return r;
}

int sys_dec_tally_wiring_list(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    // Works like whole_list but walks two indexes and lowers the name counts too. The order of
    // steps is the same: empty text, flag test, "KILL", lines, and the flag cleared last.
    ifd_strncpy(text, "", (size_t)size);
    if (!IsWiringChanged || !node)
        return 1;
    setup_list_kill(node);
    char buf[TALLY_VALUE_SIZE] = "";
    std::string last;
    // The address is the outer loop although the table is indexed by level first, so the lines
    // come out sorted by source address and then by level.
    for (unsigned a = 1; a <= (unsigned)kAddrs; ++a) {
        for (unsigned l = 1; l <= (unsigned)kLevels; ++l) {
            TallyWireInfo_t& e = TallyWireInfo[l - 1][a - 1];
            // This matches what the delete command writes: no destination address and level 0.
            // Either condition alone keeps the entry out of the list.
            if (e.dst_addr == kNoAddr || !level_ok(e.dst_level))
                continue;
            // Source 5 "CAM1" at level 1, wired to destination 12 "MON" at level 2, gives
            // "5,CAM1,1,12,MON,2". The precision stops the name at SETUP_NAME_SIZE characters even
            // if the cached name fills its field without a terminator.
            snprintf(buf, sizeof buf, "%u,%.*s,%u,%u,%.*s,%u", a, (int)SETUP_NAME_SIZE, src_name(a), l,
                     (unsigned)e.dst_addr, (int)SETUP_NAME_SIZE, dst_name(e.dst_addr), (unsigned)e.dst_level);
            setup_list_line(node, buf);
            setup_sendcount_down(&e.h);
            last = buf;
        }
        // Outside the level loop, because each name was counted once per address in the list's
        // encoder and not once per level.
        setup_sendcount_down(&TallyMatrixName_src[a - 1].h);
        setup_sendcount_down(&TallyMatrixName_dst[a - 1].h);
    }
    IsWiringChanged = 0;
    ifd_strncpy(text, last.c_str(), (size_t)size);
    return 1;
}

int sys_enc_tally_wiring_new(ClientReqData_t* req, CmdData_t** out)
{
    // An id that setup_put_id does not accept is refused without a log line, before the value is
    // read.
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    Fields f(req->value, false);
    // The order of the fields rests on this form: declarators are evaluated from left to right,
    // whereas the same calls written as function arguments could run in any order. "10,12,1,20,2"
    // means sources 10 to 12 at level 1 onto destinations from 20 at level 2.
    const unsigned from = f.number(), to = f.number(), level = f.number(), dfrom = f.number(), dlevel = f.number();
    if (!addr_ok(from) || !addr_ok(to) || from > to || !level_ok(level)) {
        Log_Output(3, kModule,
                   "sys_enc_tally_wiring_new: illegal parameter for source, from = [%u], to = [%u], level = [%u].",
                   from, to, level);
        return -1;
    }
    // Cannot go below zero, since from > to was refused above.
    const unsigned span = to - from;
    // addr_ok(dfrom) has to come first: with dfrom and span both bounded, the sum cannot wrap.
    // With 1024 addresses, ten sources (span 9) fit from destination 1015 but not from 1016, which
    // would end at 1025.
    if (!addr_ok(dfrom) || dfrom + span > (unsigned)kAddrs || !level_ok(dlevel)) {
        Log_Output(3, kModule,
                   "sys_enc_tally_wiring_new: illegal parameter for dest., from = [%u], to = [%u], level = [%u].",
                   dfrom, dfrom + span, dlevel);
        return -1;
    }
    // Like the range checks, this comes before the first write, so a refused request sends no part
    // of its rows.
    if (span > TALLY_NEW_MAX_SPAN) {
        Log_Output(3, kModule, "sys_enc_tally_wiring_new: too much won't be accepted, srcfrom = [%u], srcto = [%u].",
                   from, to);
        Log_Output(3, kModule, "sys_enc_tally_wiring_new: the number of acceptable command is [%d].",
                   (int)TALLY_NEW_MAX_SPAN);
        return -1;
    }
    // The destination moves in step with the source: 10 to 12 onto 20 gives 10 to 20, 11 to 21 and
    // 12 to 22. Both levels stay the same for the whole run.
    for (unsigned s = from; s <= to; ++s)
        wiring_write(req, out, s, level, dfrom + s - from, dlevel);
    return 0;
}

int sys_enc_tally_wiring_modify(ClientReqData_t* req, CmdData_t** out)
{
    // On the wire this is the same message as "New" for a single pair. The cache is not consulted,
    // so an entry that was unused is simply filled.
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    Fields f(req->value, false);
    const unsigned src = f.number(), level = f.number(), dst = f.number(), dlevel = f.number();
    if (!addr_ok(src) || !level_ok(level)) {
        Log_Output(3, kModule,
                   "sys_enc_tally_wiring_modify: illegal parameter for source, from = [%u], to = [%u], level = [%u].",
                   src, src, level);
        return -1;
    }
    if (!addr_ok(dst) || !level_ok(dlevel)) {
        Log_Output(3, kModule,
                   "sys_enc_tally_wiring_modify: illegal parameter for dest., from = [%u], to = [%u], level = [%u].",
                   dst, dst, dlevel);
        return -1;
    }
    wiring_write(req, out, src, level, dst, dlevel);
    return 0;
}

int sys_enc_tally_wiring_delete(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    Fields f(req->value, false);
    const unsigned src = f.number(), level = f.number();
    if (!addr_ok(src) || !level_ok(level)) {
        Log_Output(3, kModule,
                   "sys_enc_tally_wiring_delete: illegal parameter for source, from = [%u], to = [%u], level = [%u].",
                   src, src, level);
        return -1;
    }
    // There is no separate delete command: the source is wired to "no address" with level 0, which
    // the list then passes over.
    wiring_write(req, out, src, level, kNoAddr, 0);
    return 0;
}

// ================================================================ tally enable

int sys_enc_tally_enable_list(ClientReqData_t* req, CmdData_t**)
{
    // The null test stands in the same expression as the use of req->cmdid, so a null request
    // answers -1 without touching the change flag.
    return req ? setup_entries_enc(TallyEnableInfo, kPoints, req->cmdid, &IsTallyEnableInfoChanged) : -1;
}

int sys_dec_tally_enable_list(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    // The lambda only judges and formats one entry; the flag, the "KILL" and the send counts are
    // handled by whole_list.
    return whole_list(TallyEnableInfo, kPoints, &IsTallyEnableInfoChanged, node, text, size,
                      [](int i, char* buf, int n) {
                          const TallyEnableInfo_t& e = TallyEnableInfo[i];
                          if (e.dst_addr == kNoAddr || !level_ok(e.level))
                              return false;
                          // Point and DCU are cached from 0 and shown from 1. Entry 0 with
                          // destination 20 "PGM", level 1, type 1, enable 2, DCU 0 and input 5
                          // gives "1,20,PGM,1,R1,Tally Input,1,5". Apart from the destination's
                          // name, the fields stand in the order in which the modify command reads
                          // them.
                          snprintf(buf, (size_t)n, "%u,%u,%.*s,%u,%s,%s,%u,%u", (unsigned)i + 1, (unsigned)e.dst_addr,
                                   (int)SETUP_NAME_SIZE, dst_name(e.dst_addr), (unsigned)e.level,
                                   or_dashes(valentry_find_num(val_tallytype, e.type)),
                                   or_dashes(valentry_find_num(val_tallyenabletype, e.enable)), (unsigned)e.dcu + 1,
                                   (unsigned)e.input);
                          return true;
                      });
}

namespace {

// The six fields of a start point edit after its number: destination, level, tally type name,
// enable name (which ends only at a comma), DCU 1 or 2 and input port 1 to 102, checked in that
// order with the editor's lines. False after the refusal's line.
struct StartPointEdit {
    unsigned dst, level, dcu, port;
    // Signed, because a failed name lookup is recognised by a negative number.
    int type, enable;
};

bool start_point_edit(Fields& f, const char* who, StartPointEdit* e)
{
    // All six fields are read before the first check, since the reader can only move forward. On a
    // refusal the struct is therefore partly filled and must not be used.
    e->dst = f.number();
    e->level = f.number();
    // In "20,1,R1,Tally Input,1,5" the type ends at the comma after R1. If the enable name also
    // ended at a blank, it would be "Tally", and "Input" would be read as the DCU number 0.
    const std::string type = f.name(false), enable = f.name(true);
    e->dcu = f.number();
    e->port = f.number();
    if (!addr_ok(e->dst)) {
        Log_Output(3, kModule, "%s: illegal parameter for dstaddr = [%u]", who, e->dst);
        return false;
    }
    if (!level_ok(e->level)) {
        Log_Output(3, kModule, "%s: illegal parameter for dstlevel = [%u]", who, e->level);
        return false;
    }
    e->type = valentry_find_text(val_tallytype, type.c_str());
    if (e->type < 0) {
        Log_Output(0, kModule, "%s: could not found tallytype = [%s].", who, type.c_str());
        return false;
    }
    e->enable = valentry_find_text(val_tallyenabletype, enable.c_str());
    if (e->enable < 0) {
        Log_Output(0, kModule, "%s: could not found tallytype = [%s].", who, enable.c_str());
        return false;
    }
    if (e->dcu < 1 || e->dcu > 2) {
        Log_Output(3, kModule, "%s: illegal parameter for dstnum = [%u]", who, e->dcu);
        return false;
    }
    if (e->port < 1 || e->port > (unsigned)kPorts) {
        Log_Output(3, kModule, "%s: illegal parameter for in_port = [%u]", who, e->port);
        return false;
    }
    return true;
}

}  // namespace

int sys_enc_tally_enable_new(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_tally_enable_new";
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    // Takes the lowest point without a destination in the cache. This search comes before the
    // value is parsed, so a full table is reported even when the fields are wrong too. The bound
    // is tested before the entry is read.
    int point = 0;
    while (point < kPoints && TallyEnableInfo[point].dst_addr != kNoAddr)
        ++point;
    if (point == kPoints) {
        Log_Output(1, kModule, "sys_enc_tally_enable_new: no more start point available.");
        return -1;
    }
    Fields f(req->value, false);
    StartPointEdit e;
    if (!start_point_edit(f, kWho, &e))
        return -1;
    // point is an array index and thus zero-based already; the modify command has to subtract 1 at
    // the same place.
    start_point_writes(req, out, (unsigned)point, e.dst, e.level, e.type, e.enable, e.dcu, e.port);
    return 0;
}

int sys_enc_tally_enable_modify(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_tally_enable_modify";
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    Fields f(req->value, false);
    // Taking the number first leaves the reader on the second field, where start_point_edit
    // expects to begin. "3,20,1,R1,Enable,2,5" edits start point 3, which is sent as 2.
    const unsigned number = f.number();
    if (number < 1 || number > (unsigned)kPoints) {
        Log_Output(3, kModule, "sys_enc_tally_enable_modify: illegal parameter for startpoint = [%u]", number);
        return -1;
    }
    StartPointEdit e;
    if (!start_point_edit(f, kWho, &e))
        return -1;
    // All three messages are sent whatever was changed, so the client must give every field and
    // not just the new one. The subtraction cannot wrap because 0 was refused.
    start_point_writes(req, out, number - 1, e.dst, e.level, e.type, e.enable, e.dcu, e.port);
    return 0;
}

int sys_enc_tally_enable_delete(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    Fields f(req->value, false);
    const unsigned number = f.number();
    if (number < 1 || number > (unsigned)kPoints) {
        Log_Output(3, kModule, "sys_enc_tally_enable_delete: illegal parameter for startpoint = [%u]", number);
        return -1;
    }
    // Sends the address message alone, with "no address" as the destination. That is the mark by
    // which the list skips a point and by which "New" finds a free one; type and enable are not
    // sent.
    uint8_t a[4] = {(uint8_t)(number - 1), 0, 0, 0};
    put16(a + 1, kNoAddr);
    setup_panel_msg(req, out, kCmdStartAddr, a, 4, true);
    return 0;
}

// ================================================================ tally copy

int sys_enc_tally_copy_list(ClientReqData_t* req, CmdData_t**)
{
    return req ? setup_entries_enc(TallyCopyInfo, kSets, req->cmdid, &IsTallyCopyInfoChanged) : -1;
}

int sys_dec_tally_copy_list(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    // Here i is the array index; the client sees i + 1, the number that the modify and delete
    // commands take back.
    return whole_list(TallyCopyInfo, kSets, &IsTallyCopyInfoChanged, node, text, size, [](int i, char* buf, int n) {
        const TallyCopyInfo_t& e = TallyCopyInfo[i];
        // A set is left out only when both ends are unset. With one end filled it is still listed,
        // so that the client can see it and edit or delete it.
        if (e.from == kNoAddr && e.to == kNoAddr)
            return false;
        snprintf(buf, (size_t)n, "%u,%u,%.*s,%u,%.*s", (unsigned)i + 1, (unsigned)e.from, (int)SETUP_NAME_SIZE,
                 src_name(e.from), (unsigned)e.to, (int)SETUP_NAME_SIZE, src_name(e.to));
        return true;
    });
}

int sys_enc_tally_copy_new(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    Fields f(req->value, false);
    const unsigned from = f.number(), to = f.number(), dfrom = f.number();
    if (!addr_ok(from) || !addr_ok(to) || from > to) {
        Log_Output(3, kModule, "sys_enc_tally_copy_new: illegal parameter for source, from = [%u], to = [%u].", from,
                   to);
        return -1;
    }
    const unsigned span = to - from;
    // The same guard as for wiring: the start is checked first, so that adding the span cannot
    // wrap, and then the last destination must still lie in the table.
    if (!addr_ok(dfrom) || dfrom + span > (unsigned)kAddrs) {
        Log_Output(3, kModule, "sys_enc_tally_copy_new: illegal parameter for dest., from = [%u], to = [%u].", dfrom,
                   dfrom + span);
        return -1;
    }
    if (span > TALLY_NEW_MAX_SPAN) {
        Log_Output(3, kModule, "sys_enc_tally_copy_new: too much won't be accepted, srcfrom = [%u], srcto = [%u].",
                   from, to);
        Log_Output(3, kModule, "sys_enc_tally_copy_new: the number of acceptable command is [%d].",
                   (int)TALLY_NEW_MAX_SPAN);
        return -1;
    }
    // set runs on across the whole request and is not restarted per source, so one free set is not
    // handed out twice. With sets 0 and 2 taken, sources 5 to 6 onto 8 put 5 to 8 in set 1 and 6
    // to 9 in set 3.
    int set = 0;
    for (unsigned s = from; s <= to; ++s, ++set) {
        while (set < kSets && TallyCopyInfo[set].from != kNoAddr)
            ++set;
        if (set == kSets) {
            Log_Output(1, kModule, "sys_enc_tally_copy_new: no more data copy set available.");
            // Running out at the first source is a failure, as nothing was written. Later on, the
            // copies already made into messages stand and the request counts as done, with the
            // remaining sources left out.
            return s == from ? -1 : 0;
        }
        copy_write(req, out, (unsigned)set, s, dfrom + s - from);
    }
    return 0;
}

int sys_enc_tally_copy_modify(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    Fields f(req->value, false);
    const unsigned set = f.number(), from = f.number(), to = f.number();
    // One combined check with one log line for all three values; a missing field reads as 0 and
    // fails here.
    if (set < 1 || set > (unsigned)kSets || !addr_ok(from) || !addr_ok(to)) {
        Log_Output(3, kModule,
                   "sys_enc_tally_copy_modify: illegal parameter for modify, copyset = [%u], from = [%u], to = [%u].",
                   set, from, to);
        return -1;
    }
    // Replaces both ends of the set whatever it held before; the cache is not asked whether the
    // set was in use.
    copy_write(req, out, set - 1, from, to);
    return 0;
}

int sys_enc_tally_copy_delete(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    Fields f(req->value, false);
    const unsigned set = f.number();
    if (set < 1 || set > (unsigned)kSets) {
        Log_Output(3, kModule, "sys_enc_tally_copy_delete: illegal parameter for copyset = [%u]", set);
        return -1;
    }
    // Both ends must be cleared, since the list drops a set only when neither address is left.
    copy_write(req, out, set - 1, kNoAddr, kNoAddr);
    return 0;
}

// ================================================================ initial-read rows

namespace {

bool option_id(const ClientReqData_t* req, CmdData_t** out)
{
    // The pointer tests come first because the id is read through req. This gate admits the ids of
    // the option rows, which include reads, unlike the editors' setup_put_id.
    return req && out && setup_commandsetup_id(req->cmdid);
}

// What an "Option@Setup" row sends: the key alone as a read, the key and the data as a write on
// 4 and 7, the bare write head on 6.
int option_message(ClientReqData_t* req, CmdData_t** out, uint16_t cmd, const uint8_t* key, int nkey,
                   const uint8_t* data, int ndata)
{
    // Handled before the key is copied, because this message carries neither key nor data.
    if (req->cmdid == CMD_ASSIGN) {
        setup_panel_msg(req, out, cmd, nullptr, 0, true);
        return 0;
    }
    // Key and data together must fit these 16 bytes; the rows here use at most 6.
    uint8_t d[16];
    memcpy(d, key, (size_t)nkey);
    // The callers parse the data fields for a read as well, but they are used only for a write.
    // "5,20,1" for a start point address sends 05 00 14 01 as a write and 05 alone as a read.
    const bool write = setup_put_id(req->cmdid);
    if (write)
        memcpy(d + nkey, data, (size_t)ndata);
    setup_panel_msg(req, out, cmd, d, nkey + (write ? ndata : 0), write);
    return 0;
}

// A start point row: the key 0 to 127 and its data bytes.
int start_point_option(ClientReqData_t* req, CmdData_t** out, uint16_t cmd, const char* who,
                       int (*data)(Fields&, uint8_t*))
{
    if (!option_id(req, out))
        return -1;
    // Set before the value is parsed, and only for the initial read; other ids leave the shared
    // loop count alone.
    if (req->cmdid == CMD_INITREAD)
        gInitReadLoop = kPoints;
    // Only commas separate in the option rows, so a blank is part of its field: in "5, 3" the
    // second field begins with a blank and reads as 0.
    Fields f(req->value, true);
    const unsigned point = f.number();
    // The key counts from 0 here, whereas the editor's start point number counts from 1, so the
    // upper bound itself is refused and 0 is valid.
    if (point >= (unsigned)kPoints) {
        Log_Output(3, kModule, "%s: illegal start point = [%u].", who, point);
        return -1;
    }
    const uint8_t key = (uint8_t)point;
    uint8_t d[4];
    // The callback goes on reading where the key ended and returns how many bytes it filled; d
    // gives it room for four.
    const int n = data(f, d);
    return option_message(req, out, cmd, &key, 1, d, n);
}

}  // namespace

int commandsetup_enc_tally_wiresetup(ClientReqData_t* req, CmdData_t** out)
{
    if (!option_id(req, out))
        return -1;
    if (req->cmdid == CMD_INITREAD) {
        // The total covers both indexes, 8 levels times 1024 addresses or 8192 reads, and the sub
        // count gives the number of levels within it.
        gInitReadLoop = kLevels * kAddrs;
        gInitReadLoopSub = kLevels;
    }
    Fields f(req->value, true);
    const unsigned src = f.number(), level = f.number(), dst = f.number(), dlevel = f.number();
    // Only the key is checked. The destination is passed on as given, so an entry that has no
    // destination can be written back too.
    if (!addr_ok(src) || !level_ok(level)) {
        Log_Output(3, kModule, "commandsetup_enc_tally_wiresetup: illegal source = [%u], level = [%u].", src, level);
        return -1;
    }
    // Key and data joined give the same six bytes that wiring_write builds, split after the source
    // level so that a read can send the first half alone.
    uint8_t key[3], d[3];
    put16(key, src);
    key[2] = (uint8_t)level;
    put16(d, dst);
    d[2] = (uint8_t)dlevel;
    return option_message(req, out, kCmdWiring, key, 3, d, 3);
}

int commandsetup_enc_tally_startpointaddr(ClientReqData_t* req, CmdData_t** out)
{
    return start_point_option(req, out, kCmdStartAddr, "commandsetup_enc_tally_startpointaddr",
                              [](Fields& f, uint8_t* d) {
                                  // Gives the same layout as the editor's address message: after
                                  // the point come the destination in two bytes and the level.
                                  const unsigned dst = f.number(), level = f.number();
                                  put16(d, dst);
                                  d[2] = (uint8_t)level;
                                  return 3;
                              });
}

int commandsetup_enc_tally_startpointtype(ClientReqData_t* req, CmdData_t** out)
{
    return start_point_option(req, out, kCmdStartType, "commandsetup_enc_tally_startpointtype",
                              [](Fields& f, uint8_t* d) {
                                  // The type is the plain number here, not a name such as "R1", so
                                  // the name table is not involved.
                                  d[0] = (uint8_t)f.number();
                                  return 1;
                              });
}

int commandsetup_enc_tally_startpointenbl(ClientReqData_t* req, CmdData_t** out)
{
    return start_point_option(req, out, kCmdStartEnbl, "commandsetup_enc_tally_startpointenbl",
                              [](Fields& f, uint8_t* d) {
                                  // Follows the order of the panel message, not that of the
                                  // editor's value. The DCU is taken as the wire has it, counted
                                  // from 0, and nothing is subtracted.
                                  for (int i = 0; i < 3; ++i)
                                      d[i] = (uint8_t)f.number();  // enable, input port, DCU
                                  return 3;
                              });
}

int commandsetup_enc_tally_datacopy(ClientReqData_t* req, CmdData_t** out)
{
    if (!option_id(req, out))
        return -1;
    if (req->cmdid == CMD_INITREAD)
        gInitReadLoop = kSets;
    Fields f(req->value, true);
    const unsigned set = f.number(), from = f.number(), to = f.number();
    // Set numbers count from 0 in this row, so kSets itself is already outside; the copy editor's
    // numbers are one higher.
    if (set >= (unsigned)kSets) {
        Log_Output(3, kModule, "commandsetup_enc_tally_datacopy: illegal copy set = [%u].", set);
        return -1;
    }
    uint8_t key[2], d[4];
    // The set takes two bytes, unlike a start point's single one, because it can go up to 1023.
    put16(key, set);
    put16(d, from);
    put16(d + 2, to);
    return option_message(req, out, kCmdCopy, key, 2, d, 4);
}

// ================================================================ rows

namespace {
// Part of both loop masks below and also the mask of the "Tally" node itself.
constexpr uint16_t kPanelRead = 0x01;
// Wiring: a two-index loop over source address 1 to 1024 and source level 1 to 8.
constexpr uint16_t kWiringLoop =
    kPanelRead | INITLOOP_MASK_LOOP | INITLOOP_MASK_TWO | INITLOOP_MASK_S1 | INITLOOP_MASK_S2;
// Start points 0 to 127 and copy sets 0 to 1023.
constexpr uint16_t kIndexLoop = kPanelRead | INITLOOP_MASK_LOOP | INITLOOP_MASK_ONE;

#define TALLY(name, cmd1, enc, dec) MENU_LEAF(name, 0, cmd1, 0, enc, dec)
// Only "List" has a decoder, as it alone answers with text; the three editors just send writes.
const CmdArg_t kWiringRows[] = {
    TALLY("List", 0, sys_enc_tally_wiring_list, sys_dec_tally_wiring_list),
    TALLY("New", kCmdWiring, sys_enc_tally_wiring_new, nullptr),
    TALLY("Modify", kCmdWiring, sys_enc_tally_wiring_modify, nullptr),
    TALLY("Delete", kCmdWiring, sys_enc_tally_wiring_delete, nullptr),
    CMDARG_END,
};
// "New" and "Modify" are entered under the address command, though their handlers also send the
// type and enable commands.
const CmdArg_t kEnableRows[] = {
    TALLY("List", 0, sys_enc_tally_enable_list, sys_dec_tally_enable_list),
    TALLY("New", kCmdStartAddr, sys_enc_tally_enable_new, nullptr),
    TALLY("Modify", kCmdStartAddr, sys_enc_tally_enable_modify, nullptr),
    TALLY("Delete", kCmdStartAddr, sys_enc_tally_enable_delete, nullptr),
    CMDARG_END,
};
const CmdArg_t kCopyRows[] = {
    TALLY("List", kCmdCopy, sys_enc_tally_copy_list, sys_dec_tally_copy_list),
    TALLY("New", kCmdCopy, sys_enc_tally_copy_new, nullptr),
    TALLY("Modify", kCmdCopy, sys_enc_tally_copy_modify, nullptr),
    TALLY("Delete", kCmdCopy, sys_enc_tally_copy_delete, nullptr),
    CMDARG_END,
};
#undef TALLY
// The aid is set once at each node, so the leaf tables above give just a command number.
const CmdArg_t kRouterTallyRows[] = {
    MENU_NODE("Wiring", CW(CW_AID, kTallyAid), kWiringRows),
    MENU_NODE("Tally Enable", CW(CW_AID, kTallyAid), kEnableRows),
    MENU_NODE("Tally Copy", CW(CW_AID, kTallyAid), kCopyRows),
    CMDARG_END,
};

#define OPTION(name, cmd1, enc, mask) MENU_LEAF_READ(name, 0, cmd1, 0, enc, nullptr, mask)
// Each mask must agree with its handler: "Wiring" sets the total and the sub count for its two
// indexes, while the other rows set one count for a single index.
const CmdArg_t kOptTallyRows[] = {
    OPTION("Wiring", kCmdWiring, commandsetup_enc_tally_wiresetup, kWiringLoop),
    OPTION("StartPointAddr", kCmdStartAddr, commandsetup_enc_tally_startpointaddr, kIndexLoop),
    OPTION("StartPointType", kCmdStartType, commandsetup_enc_tally_startpointtype, kIndexLoop),
    OPTION("StartPointEnbl", kCmdStartEnbl, commandsetup_enc_tally_startpointenbl, kIndexLoop),
    OPTION("Copy", kCmdCopy, commandsetup_enc_tally_datacopy, kIndexLoop),
    CMDARG_END,
};
#undef OPTION
const CmdArg_t kOptSetupRows[] = {
    MENU_NODE_WALK("Tally", CW(CW_AID, kTallyAid), kOptTallyRows, kPanelRead),
    CMDARG_END,
};

// These two objects tie the tables to their paths. They are defined after the rows they point to,
// so within this unit the rows are initialised first.
TreeArea gRouterTallyArea("Engineering Setup@Router/Tally", kRouterTallyRows);
// The rows are reached under paths such as "Option@Setup@Tally@Wiring"; the base "Option@Setup" is
// shared with other rows, among them those of the tally outputs.
TreeArea gTallyOptionArea("Option@Setup", kOptSetupRows);
}  // namespace
