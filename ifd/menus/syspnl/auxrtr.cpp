/*
 * Turns menu requests for aux bus delegations and router assignments into panel messages, and
 * panel answers or cached values back into menu text. An encoder counts a subscription, queues
 * reads or checks a put and builds one write from it. The decoders take two routes: some walk the
 * answers stored in the request block, others list from shared caches such as AuxAssign and
 * RtrTblAssign, whose send counts tell what is still due. The name lists page through positions
 * kept between calls, which their encoders rewind. The row tables at the end bind these functions
 * to menu paths and mark what the initial read visits.
 */
#include "menus/syspnl/auxrtr.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/pnl_values.h"
#include "menus/fxupnl/rows.h"
#include "menus/syspnl/auxbus.h"
#include "menus/syspnl/initloop.h"
#include "menus/syspnl/panel_walk.h"
#include "menus/syspnl/setup_panel.h"
#include "menus/syspnl/setupcache.h"

namespace {

// One panel command serves both directions: a read carries the keys alone, a put adds the value
// after them. kInhibitBit is the top bit of the 16-bit bus or source word, so a number has to stay
// within 0x7FFF to share the word with it: source 300 with inhibit is 0x812C. kEditBox is the aux
// box that the delegation rows of "Aux Assign" write to.
enum {
    kModule = 1111, kSetupAid = 10, kDelegations = SETUP_AUX_DELEGATIONS, kTables = SETUP_RTR_TABLES,
    kSources = SETUP_TABLE_ENTRIES, kBusRows = AUXBUS_SOURCE_ROWS, kLevels = 4, kAListSources = 16,
    kInhibitBit = 0x8000, kEditBox = 2,
    kCmdAuxAssign = 0x1003, kCmdAuxShift = 0x1004, kCmdRtrAssign = 0x103A, kCmdRtrDestShift = 0x103B,
    kCmdRtrTableSet = 0x103C, kCmdRtrTblAssign = 0x103D, kCmdRtrXptShift = 0x103E, kCmdRtrExXptShift = 0x103F,
    kCmdRtrLevel = 0x1040, kCmdRtrSsEnable = 0x1046
};

// Indexed by the panel's mode byte, so the order is fixed. router_shift() is the reverse direction
// and must stay in step with it; a decoder has to bound the byte to 2 before it indexes.
const char* const kShiftNames[3] = {"Off", "Lock", "Hold"};

// The reads of a list's paths: add, remove, read and the initial read.
bool read_id(int id) { return id == CMD_ADD || id == CMD_REMOVE || id == CMD_READ || id == CMD_INITREAD; }

// The comma-separated texts of a value (at most max; the last keeps what follows).
std::vector<std::string> comma_texts(const char* value, int max)
{
    // The result holds at least one text, even for an empty value, so callers may use element 0
    // without a size check. With max 2, "3,AUX1,x" gives "3" and "AUX1,x": a surplus stays in the
    // last text, where it makes a number or name check fail.
    std::vector<std::string> out;
    const char* p = value;
    while ((int)out.size() < max - 1) {
        const char* c = strchr(p, ',');
        if (!c)
            break;
        out.emplace_back(p, (size_t)(c - p));
        p = c + 1;
    }
    out.emplace_back(p);
    return out;
}

// A whole decimal number and nothing else.
bool whole(const std::string& s, long* v)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    *v = strtol(s.c_str(), &end, 10);
    // strtol alone would accept leading blanks and a plus sign, so the first character is tested
    // as well. "12x" stops at the x and "-" converts nothing, so both fail on *end. A number too
    // large for a long comes back as the limit of the type and is left to the callers' range
    // checks.
    return *end == '\0' && (isdigit((unsigned char)s[0]) || s[0] == '-');
}

// The bus of a listed aux bus name (a row 0 to 143 with a text and a bus), or -1.
int aux_bus_of(const std::string& name)
{
    // A search and not arithmetic, because row and bus numbers part at row 107, which is bus 128.
    // The comparison is exact, including case. Unnamed rows are passed over, so an empty name
    // gives -1 and not bus 123.
    for (int r = 0; r < kBusRows && val_auxbussource[r].text; ++r)
        if (*val_auxbussource[r].text && val_auxbussource[r].num >= 0 && name == val_auxbussource[r].text)
            return val_auxbussource[r].num;
    return -1;
}

// The name of a bus, or null when no named row carries it.
const char* aux_name_of(int bus)
{
    // Null covers the unnamed buses 123 to 127 as well as numbers outside the table, so callers
    // also use this as the test whether a bus is a listed one.
    for (int r = 0; r < kBusRows && val_auxbussource[r].text; ++r)
        if (*val_auxbussource[r].text && val_auxbussource[r].num == bus)
            return val_auxbussource[r].text;
    return nullptr;
}

// Shift modes of the router rows: exactly "Off" 0, exactly "Lock" 1, any other text 2.
uint8_t router_shift(const std::string& s) { return s == "Off" ? 0 : s == "Lock" ? 1 : 2; }

// Reads of cmd: the prefix bytes, then each key first to last.
void keyed_reads(const ClientReqData_t* req, CmdData_t** out, uint16_t cmd, const uint8_t* prefix, int np, int first,
                 int last)
{
    // Keys go out as single bytes behind the prefix, so np may be at most 3 and a key at most 255.
    // For box 1 and keys 1 to 128 this queues 128 messages, [1][1] to [1][128]. With last below
    // first nothing is sent, which the destination shift row relies on.
    for (int k = first; k <= last; ++k) {
        uint8_t d[4] = {};
        memcpy(d, prefix, (size_t)np);
        d[np] = (uint8_t)k;
        setup_panel_msg(req, out, cmd, d, np + 1, false);
    }
}

// The aux box of a router row (num_arg1); false after "<who>: Illegal aux box number = [%u].".
bool router_box(const ClientReqData_t* req, const char* who, int max, uint8_t* box)
{
    if (req->num_arg1 > max) {
        Log_Output(3, kModule, "%s: Illegal aux box number = [%u].", who, (unsigned)req->num_arg1);
        return false;
    }
    *box = (uint8_t)req->num_arg1;
    return true;
}

// The start of a router row's encoder: the box of the row (at most box_max; below 0 the row has
// none) and, on the read ids, the reads [box][key] of keys first to last. 1 when the reads are
// sent, 0 for a put to build, -1 for a refused box or another id.
int router_start(const ClientReqData_t* req, CmdData_t** out, const char* who, int box_max, uint16_t cmd, int first,
                 int last, uint8_t* box)
{
    *box = 0;
    // The null tests come first because router_box() reads req. A negative box_max skips the box
    // check, and the reads below then carry no box byte.
    if (!req || !out || (box_max >= 0 && !router_box(req, who, box_max, box)))
        return -1;
    if (read_id(req->cmdid)) {
        keyed_reads(req, out, cmd, box, box_max >= 0 ? 1 : 0, first, last);
        return 1;
    }
    // 0 is the callers' sign to go on and parse req->value, so an id that is neither a read nor a
    // put must not end up there.
    return setup_put_id(req->cmdid) ? 0 : -1;
}

bool illegal_value(const char* who, const char* value)
{
    // The constant false lets a bool helper return straight from the log call. Encoders that
    // return int put it before a comma operator and give -1 themselves, since false would reach
    // their caller as 0, which means success.
    Log_Output(0, kModule, "%s: illegal value, [%s].", who, value);
    return false;
}

// The numbers of a router put: count whole numbers within their ranges, then (when word is
// given) the switch word that follows them.
bool router_put(const ClientReqData_t* req, const char* who, int count, const long (*range)[2], long* f,
                std::string* word)
{
    // Asking for one text more than there are numbers keeps the switch word apart. With two
    // numbers, "5,300,true" gives 5, 300 and the word "true". Without a word, "5,2,9" leaves "2,9"
    // as the last text, which is no whole number and is refused. f may be partly filled when a
    // later number fails, so it counts only after a true result.
    std::vector<std::string> t = comma_texts(req->value, count + (word ? 1 : 0));
    if ((int)t.size() < count + (word ? 1 : 0))
        return illegal_value(who, req->value);
    for (int i = 0; i < count; ++i)
        if (!whole(t[i], &f[i]) || f[i] < range[i][0] || f[i] > range[i][1])
            return illegal_value(who, req->value);
    if (word)
        *word = t[count];
    return true;
}

// The lines of the block's stored reads of cmd whose panel items are due, in order: line() gives
// the text from the item's record (the keys at rec + 8, the value after them), or false for an
// answer it cannot show (logged). The value is the last line once the block's last read gave one,
// so that a one-shot read ends with the whole list.
template <typename Line>
int stored_list(const ClientReqDataQueue_t* blk, const CmdString_t* node, char* text, int size, int cmd,
                const char* who, Line line)
{
    ifd_strncpy(text, "", (size_t)size);
    if (!node)
        return 1;
    // The buffer outlives the call and is overwritten by the next message, so line() has to put
    // all it needs into buf at once, and a row's decoder must not be entered again while it runs.
    static uint8_t rec[BRIDGE_MSG_MAX];
    char buf[TALLY_VALUE_SIZE] = "";
    bool last = false;
    setup_walk_panel_messages(blk, [&](const uint8_t* framed, int c) {
        // Cleared for each message and not just once before the walk: if the block's final message
        // is another command, not due or cannot be shown, the returned text stays empty although
        // earlier lines were queued.
        last = false;
        // The command is compared first, so messages of other commands are not decoded into rec
        // here. The keys in rec may be read only after this line has let the message through.
        if (c != cmd || !setup_item_due(pnl_dec_setup_record(framed, rec, who)))
            return;
        if (!line(rec, buf, (int)sizeof buf)) {
            Log_Output(3, kModule, "%s: Illegal pnlcommand or paramator.", who);
            return;
        }
        setup_list_line(node, buf);
        last = true;
    });
    if (last)
        ifd_strncpy(text, buf, (size_t)size);
    return 1;
}

// A paged name list: from *pos (back to 0 beyond last), one line a name; the 65th line of a pass
// is not sent but moves *pos on by 64 and keeps the list due for the next pass. "KILL" opens the
// list at position 0 when kill is set. -1 while the list is not due.
template <typename Name>
int paged_list(BufHead_t* h, int32_t* pos, int last, bool kill, const CmdString_t* node, char* text, int size,
               Name name)
{
    ifd_strncpy(text, "", (size_t)size);
    if (h->sendcount == 0 || !node)
        return -1;
    if (*pos > last || *pos < 0)
        *pos = 0;
    if (*pos == 0 && kill)
        setup_list_kill(node);
    char buf[TALLY_VALUE_SIZE] = "";
    int lines = 0;
    bool paged = false;
    for (int r = *pos; r <= last; ++r) {
        if (!name(r, buf, (int)sizeof buf))
            continue;
        // The test stands behind name(), so a page is cut only when one more named row really
        // exists. The 139 aux bus names take three passes, from rows 0, 64 and 128; the 1024
        // router names fill 16 pages exactly and the last pass ends without a cut. The position
        // moves by rows, which equals the lines sent only while no unnamed row lies among them, so
        // unnamed rows have to stay at the end of a table.
        if (lines == AUXRTR_PAGE_LINES) {
            *pos += AUXRTR_PAGE_LINES;
            // The raise offsets the lowering after the loop, so that a cut list remains due. At
            // INT8_MAX it is left out, as the count could not hold more; the lowering alone then
            // still leaves the list due.
            if (h->sendcount < INT8_MAX)
                ++h->sendcount;
            paged = true;
            break;
        }
        setup_list_line(node, buf);
        ++lines;
    }
    setup_sendcount_down(h);
    if (!paged)
        ifd_strncpy(text, buf, (size_t)size);
    return 1;
}

}  // namespace

// ---- delegations ----

int sys_enc_auxassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxassign";
    if (!req || !out)
        return -1;
    // Ids other than a put work on the send counts of the AuxAssign cache alone. out is not passed
    // on, so they build no panel message.
    if (!setup_put_id(req->cmdid))
        return setup_entries_enc(AuxAssign, kDelegations, req->cmdid, nullptr);
    // "<delegation>,<bus name>": the number ends at the first comma or blank.
    const char* v = req->value;
    // Just the first separator counts, so names with blanks survive: "12 ME1 KEY1 FILL" gives 12
    // and "ME1 KEY1 FILL". Without a separator the name is empty and the bus search refuses it.
    size_t n = strcspn(v, ", ");
    std::string num(v, n), name = v[n] ? std::string(v + n + 1) : std::string();
    int bus = aux_bus_of(name);
    if (bus < 0) {
        Log_Output(3, kModule, "%s: illegal bus name, [%s].", kWho, name.c_str());
        return -1;
    }
    long d = 0;
    if (!whole(num, &d) || d < 1 || d > kDelegations) {
        Log_Output(3, kModule, "%s: illegal delegation number, [%u].", kWho, (unsigned)d);
        return -1;
    }
    uint8_t m[4] = {kEditBox, (uint8_t)d, 0, 0};
    // Bus and inhibit share one word, so a write of the bus has to carry the present inhibit
    // along, or it would be switched off. For "12,AUX5" the body is 2, 12, 0x00, 0x05, or 2, 12,
    // 0x80, 0x05 while delegation 12 is inhibited.
    put_be16(m + 2, (uint16_t)(bus | (is_aux_inhibit(kEditBox, (int)d) ? kInhibitBit : 0)));
    setup_panel_msg(req, out, kCmdAuxAssign, m, 4, true);
    return 0;
}

// Lists from the AuxAssign cache and not from the request block. No position is kept between
// calls: the scan starts at delegation 1 again and the send counts tell which entries are still
// due.
int sys_dec_auxassign(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    if (!node)
        return 1;
    char buf[TALLY_VALUE_SIZE] = "";
    int lines = 0, d = 1;
    for (; d <= kDelegations && lines < AUXRTR_LIST_LINES; ++d) {
        BusAssign_t& e = AuxAssign[d - 1];
        if (e.h.sendcount == 0)
            continue;
        const char* name = aux_name_of(e.bus);
        // An unknown bus is logged but still listed, with nothing after the comma, and its send
        // count is lowered like that of the other entries.
        if (!name)
            Log_Output(3, kModule, "sys_dec_auxassign: invalid busnum = [%d].", e.bus);
        snprintf(buf, sizeof buf, "%d,%s", d, name ? name : "");
        setup_list_line(node, buf);
        setup_sendcount_down(&e.h);
        ++lines;
    }
    // The rest of the entries follow on later passes; the list is whole once none is left.
    bool rest = false;
    // d runs on from the first loop, so only the delegations behind the last listed one are looked
    // at. While one of them is due, the text stays empty and the caller gets lines without a final
    // value.
    for (; d <= kDelegations && !rest; ++d)
        rest = AuxAssign[d - 1].h.sendcount != 0;
    if (lines && !rest)
        ifd_strncpy(text, buf, (size_t)size);
    return 1;
}

// The last index, 143, leaves out the table's end row, and the callback turns down the unnamed
// rows 139 to 143, so the list closes with "CCR2". The position is the one that sys_enc_auxbus()
// rewinds.
int sys_dec_auxbus(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return paged_list(&AuxBus, &SIC_AuxBusNameCount, kBusRows - 1, true, node, text, size,
                      [](int r, char* buf, int n) {
                          const char* t = val_auxbussource[r].text;
                          if (!t || !*t || val_auxbussource[r].num < 0)
                              return false;
                          snprintf(buf, (size_t)n, "%s", t);
                          return true;
                      });
}

int sys_enc_auxshiftmode(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    // One buffer serves both directions: a read sends the box byte alone, a put sends the box and
    // the mode.
    uint8_t d[2] = {(uint8_t)req->num_arg1, 0};
    if (read_id(req->cmdid)) {
        setup_panel_msg(req, out, kCmdAuxShift, d, 1, false);
        return 0;
    }
    if (!setup_put_id(req->cmdid))
        return -1;
    int32_t mode = valentry_find_text(val_xptshiftmode, req->value);
    if (mode < 0) {
        // A mode the table lacks leaves the command empty.
        Log_Output(0, kModule, "sys_enc_auxshiftmode: could not found [%s].", req->value);
        return 0;
    }
    d[1] = (uint8_t)mode;
    setup_panel_msg(req, out, kCmdAuxShift, d, 2, true);
    return 0;
}

int sys_dec_auxshiftmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    char mode[64] = "";
    bool shown = false;
    setup_walk_panel_messages(blk, [&](const uint8_t* framed, int c) {
        // Answers for boxes 0 and 1 are decoded, but the row shows just box 0. When several
        // answers for box 0 are due, the last one wins. The decoding takes place without a node
        // too; the node is asked for only when the line is queued.
        if (c != kCmdAuxShift || be16(framed + 4) < 5 || framed[10] > 1)
            return;
        char t[64] = "";
        int r = pnl_dec_byte_std_setup(framed, t, (int)sizeof t);
        if (framed[10] == 0 && setup_item_due(r) && *t) {
            ifd_strncpy(mode, t, sizeof mode);
            shown = true;
        }
    });
    if (shown && node) {
        setup_list_line(node, mode);
        ifd_strncpy(text, mode, (size_t)size);
    }
    return 1;
}

namespace {
// The inhibit rows read the 128 delegations of the edit box: 1 when the reads are sent, 0 for a
// put to build, -1 for another id.
int edit_box_start(const ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    if (read_id(req->cmdid)) {
        const uint8_t box = kEditBox;
        keyed_reads(req, out, kCmdAuxAssign, &box, 1, 1, kDelegations);
        return 1;
    }
    return setup_put_id(req->cmdid) ? 0 : -1;
}
}  // namespace

int sys_enc_auxinhibit(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxinhibit";
    // The helper's 1 means that the reads are queued, which is a success for the caller and
    // becomes 0. Just its own 0 falls through to the put. The encoders built on router_start() use
    // the same pattern.
    if (int r = edit_box_start(req, out))
        return r > 0 ? 0 : -1;
    std::vector<std::string> t = comma_texts(req->value, 2);
    long d = 0;
    if (t.size() < 2 || !whole(t[0], &d) || d < 1 || d > kDelegations) {
        Log_Output(3, kModule, "%s: illegal delgnum = %u.", kWho, (unsigned)d);
        return -1;
    }
    // The value names no bus, but the command writes bus and inhibit as one word, so the present
    // bus is fetched and written back. With bus 5 in place, "7,true" sends 2, 7, 0x80, 0x05. A
    // switch text other than "true" clears the bit.
    int bus = pnl_read_auxassign(kEditBox, (int)d);
    if (bus >= kBusRows) {
        Log_Output(3, kModule, "%s: illegal busnum = %u.", kWho, (unsigned)bus);
        return -1;
    }
    uint8_t m[4] = {kEditBox, (uint8_t)d, 0, 0};
    put_be16(m + 2, (uint16_t)(bus | (t[1] == "true" ? kInhibitBit : 0)));
    setup_panel_msg(req, out, kCmdAuxAssign, m, 4, true);
    return 0;
}

int sys_dec_auxinhibit(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return stored_list(blk, node, text, size, kCmdAuxAssign, "sys_dec_auxinhibit", [](const uint8_t* rec, char* buf, int n) {
        int d = rec[9];
        // Answers of the other boxes are refused, since this row shows the inhibits of the edit
        // box.
        if (rec[8] != kEditBox || d < 1 || d > kDelegations)
            return false;
        uint16_t w;
        // rec is a plain byte buffer, so the word is copied out and not read through a cast
        // pointer. It is taken in the machine's own byte order, whereas the router decoders use
        // be16() on theirs; the two are not interchangeable.
        memcpy(&w, rec + 10, 2);
        snprintf(buf, (size_t)n, "%d,%s", d, (w & kInhibitBit) ? "true" : "false");
        return true;
    });
}

int sys_enc_auxassign_inhibit(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxassign_inhibit";
    if (int r = edit_box_start(req, out))
        return r > 0 ? 0 : -1;
    // "<delegation>,<bus name>,<switch>": the name ends at the next comma, so it may hold blanks.
    std::vector<std::string> t = comma_texts(req->value, 3);
    long d = 0;
    // t[0] is there even for an empty value, which then fails as a number. The later texts may be
    // missing and are tested by size before use.
    if (!whole(t[0], &d) || d < 1 || d > kDelegations) {
        Log_Output(3, kModule, "%s: illegal delgnum = %u.", kWho, (unsigned)d);
        return -1;
    }
    int bus = t.size() >= 2 ? aux_bus_of(t[1]) : -1;
    if (bus < 0) {
        Log_Output(3, kModule, "%s: illegal bus name, [%s].", kWho, t.size() >= 2 ? t[1].c_str() : "");
        return -1;
    }
    uint8_t m[4] = {kEditBox, (uint8_t)d, 0, 0};
    // This row sets both halves of the word, so nothing is read back first. "7,ME1 KEY1 FILL,true"
    // sends 2, 7, 0x80, 0x80, because that bus is 128. Without a third text the inhibit is
    // cleared. The mask loses nothing, as the highest bus in the name table is 143.
    put_be16(m + 2, (uint16_t)((bus & 0xFF) | (t.size() >= 3 && t[2] == "true" ? kInhibitBit : 0)));
    setup_panel_msg(req, out, kCmdAuxAssign, m, 4, true);
    return 0;
}

int sys_dec_auxassign_inhibit(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return stored_list(blk, node, text, size, kCmdAuxAssign, "sys_dec_auxassign_inhibit",
                       [](const uint8_t* rec, char* buf, int n) {
                           int d = rec[9];
                           if ((rec[8] != 0 && rec[8] != kEditBox) || d < 1 || d > kDelegations)
                               return false;
                           // Only the switch is taken from the answer; the bus comes from the
                           // AuxAssign cache. A bus without a name gives no line here, unlike in
                           // sys_dec_auxassign(), which lists it with an empty name.
                           int bus = AuxAssign[d - 1].bus;
                           const char* name = aux_name_of(bus);
                           if (!name) {
                               Log_Output(3, kModule, "sys_dec_auxassign_inhibit: invalid busnum = [%d].", bus);
                               return false;
                           }
                           uint16_t w;
                           memcpy(&w, rec + 10, 2);
                           snprintf(buf, (size_t)n, "%d,%s,%s", d, name, (w & kInhibitBit) ? "true" : "false");
                           return true;
                       });
}

// ---- router mode ----

int sys_enc_auxassign_rtrassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxassign_rtrassign";
    uint8_t box;
    if (int r = router_start(req, out, kWho, 1, kCmdRtrAssign, 1, kDelegations, &box))
        return r > 0 ? 0 : -1;
    static const long kRange[2][2] = {{1, kDelegations}, {1, AUXRTR_ROUTER_SOURCES}};
    long f[2];
    std::string word;
    if (!router_put(req, kWho, 2, kRange, f, &word))
        return -1;
    uint8_t m[4] = {box, (uint8_t)f[0], 0, 0};
    // Sources count from 1 on both sides: "5,300,true" sends box, 5, 0x81, 0x2C, as 300 is 0x012C.
    // A word other than exactly "true" leaves the inhibit bit clear.
    put_be16(m + 2, (uint16_t)(f[1] | (word == "true" ? kInhibitBit : 0)));
    setup_panel_msg(req, out, kCmdRtrAssign, m, 4, true);
    return 0;
}

int sys_dec_auxassign_rtrassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return stored_list(blk, node, text, size, kCmdRtrAssign, "sys_dec_auxassign_rtrassign",
                       [](const uint8_t* rec, char* buf, int n) {
                           // The inhibit bit has to go before the range test, or an inhibited
                           // source would look far too large: 0x812C is source 300 with the bit
                           // set.
                           int d = rec[9], w = be16(rec + 10), src = w & 0x7FFF;
                           if (rec[8] > 2 || d < 1 || d > kDelegations || src < 1 || src > AUXRTR_ROUTER_SOURCES)
                               return false;
                           snprintf(buf, (size_t)n, "%d,%d,%s", d, src, (w & kInhibitBit) ? "true" : "false");
                           return true;
                       });
}

namespace {
// RTR0001 to RTR1024 and SRC0001 to SRC1024: the router's destinations and sources.
int router_names(int32_t* pos, const char* prefix, const CmdString_t* node, char* text, int size)
{
    // Both name lists hang on the one RtrBus head, so they share its subscriber and send counts
    // and differ in their positions and prefixes. They are opened without a "KILL". The names are
    // made from the row number, row 0 giving RTR0001 or SRC0001, so the callback skips no row.
    return paged_list(&RtrBus, pos, AUXRTR_ROUTER_SOURCES - 1, false, node, text, size,
                      [prefix](int r, char* buf, int n) {
                          snprintf(buf, (size_t)n, "%s%04d", prefix, r + 1);
                          return true;
                      });
}
int router_names_enc(ClientReqData_t* req, int32_t* pos)
{
    if (!req)
        return -1;
    // Only the position of the requested list goes back to the start; the other list keeps its
    // place.
    if (req->cmdid == CMD_ADD || req->cmdid == CMD_READ)
        *pos = 0;
    return setup_value_enc(&RtrBus, req->cmdid);
}
}  // namespace

int sys_enc_auxassign_rtrdestlist(ClientReqData_t* req, CmdData_t**)
{
    return router_names_enc(req, &SIC_RtrDestinationNameCount);
}
int sys_dec_auxassign_rtrdestlist(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return router_names(&SIC_RtrDestinationNameCount, "RTR", node, text, size);
}
int sys_enc_auxassign_rtrsrclist(ClientReqData_t* req, CmdData_t**)
{
    return router_names_enc(req, &SIC_RtrSourceNameCount);
}
int sys_dec_auxassign_rtrsrclist(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return router_names(&SIC_RtrSourceNameCount, "SRC", node, text, size);
}

int sys_enc_auxassign_tableassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxassign_tableassign";
    uint8_t box;
    if (int r = router_start(req, out, kWho, 1, kCmdRtrTableSet, 1, kDelegations, &box))
        return r > 0 ? 0 : -1;
    static const long kRange[2][2] = {{1, kDelegations}, {1, kTables}};
    long f[2];
    if (!router_put(req, kWho, 2, kRange, f, nullptr))
        return -1;
    // The menu counts tables from 1 and the panel from 0, so "4,2" sends box, 4, 1. The range
    // check has to come before the subtraction, because a table 0 would wrap to 255 in the byte.
    const uint8_t m[3] = {box, (uint8_t)f[0], (uint8_t)(f[1] - 1)};
    setup_panel_msg(req, out, kCmdRtrTableSet, m, 3, true);
    return 0;
}

int sys_dec_auxassign_tableassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return stored_list(blk, node, text, size, kCmdRtrTableSet, "sys_dec_auxassign_tableassign",
                       [](const uint8_t* rec, char* buf, int n) {
                           if (rec[8] > 2 || rec[9] < 1 || rec[9] > kDelegations || rec[10] >= kTables)
                               return false;
                           // Gives back the one that the encoder took off: delegation 4 with table
                           // byte 1 is listed as "4,2".
                           snprintf(buf, (size_t)n, "%d,%d", rec[9], rec[10] + 1);
                           return true;
                       });
}

int sys_enc_auxassign_rtr_distshiftmode(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t box;
    // The read is [box] alone.
    if (int r = router_start(req, out, "sys_enc_auxassign_rtr_distshiftmode", 2, kCmdRtrDestShift, 0, -1, &box)) {
        // The key range 0 to -1 makes router_start() check the box and the id without sending a
        // read, so the read without a key byte is built here.
        if (r > 0)
            setup_panel_msg(req, out, kCmdRtrDestShift, &box, 1, false);
        return r > 0 ? 0 : -1;
    }
    // The value is the mode text alone, since the box comes from num_arg1. An unknown text is
    // therefore not refused but written as Hold.
    const uint8_t m[2] = {box, router_shift(req->value)};
    setup_panel_msg(req, out, kCmdRtrDestShift, m, 2, true);
    return 0;
}

// Shows one value and not a list, so no lines are queued and the node is unused. The result is -1
// without a record and 0 otherwise, also when the text stays empty.
int sys_dec_auxassign_rtr_distshiftmode(ClientReqDataQueue_t* blk, CmdString_t*, char* text, int size)
{
    static const char* const kWho = "sys_dec_auxassign_rtr_distshiftmode";
    ifd_strncpy(text, "", (size_t)size);
    static uint8_t rec[BRIDGE_MSG_MAX];
    int flag = pnl_dec_read_record(blk, rec, kWho);
    if (flag < 0)
        return -1;
    // Outside TallyMode an answer that is not marked need-send leaves the text empty. In TallyMode
    // the mark is not asked for.
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND))
        return 0;
    // The mask drops the top bit of the command word before the comparison. A mismatch is just
    // logged, which is why the index below has to be bounded on its own to stay within the three
    // names.
    if ((be16(rec + 6) & 0x7FFF) != kCmdRtrDestShift || rec[8] > 2 || rec[9] > 2)
        Log_Output(3, kModule, "%s: Illegal pnlcommand or paramator.", kWho);
    // Shown all the same: any mode above Lock is Hold.
    ifd_strncpy(text, kShiftNames[rec[9] > 1 ? 2 : rec[9]], (size_t)size);
    return 0;
}

int sys_enc_auxassign_rtrxptshiftmode(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxassign_rtrxptshiftmode";
    uint8_t none;
    // This mode belongs to a source table and not to an aux box, so box_max is -1 and the reads
    // are the bare table numbers 0 to 4.
    if (int r = router_start(req, out, kWho, -1, kCmdRtrXptShift, 0, kTables - 1, &none))
        return r > 0 ? 0 : -1;
    static const long kRange[1][2] = {{0, kTables - 1}};
    long f[1];
    std::string word;
    if (!router_put(req, kWho, 1, kRange, f, &word))
        return -1;
    // "2,Lock" sends 2, 1. Tables count from 0 in this row, whereas
    // sys_enc_auxassign_tableassign() takes them from 1.
    const uint8_t m[2] = {(uint8_t)f[0], router_shift(word)};
    setup_panel_msg(req, out, kCmdRtrXptShift, m, 2, true);
    return 0;
}

int sys_dec_auxassign_rtrxptshiftmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return stored_list(blk, node, text, size, kCmdRtrXptShift, "sys_dec_auxassign_rtrxptshiftmode",
                       [](const uint8_t* rec, char* buf, int n) {
                           // The mode must be tested before the name is looked up, as kShiftNames
                           // has just the entries 0 to 2. Unlike the destination shift row, a
                           // larger mode is refused and gives no line.
                           if (rec[8] >= kTables || rec[9] > 2)
                               return false;
                           snprintf(buf, (size_t)n, "%d,%s", rec[8], kShiftNames[rec[9]]);
                           return true;
                       });
}

int sys_enc_auxassign_rtrexptshiftassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxassign_rtrexptshiftassign";
    uint8_t none;
    if (int r = router_start(req, out, kWho, -1, kCmdRtrExXptShift, 0, kTables - 1, &none))
        return r > 0 ? 0 : -1;
    // The source tables are 0 to 4.
    static const long kRange[1][2] = {{0, kTables - 1}};
    long f[1];
    std::string word;
    if (!router_put(req, kWho, 1, kRange, f, &word))
        return -1;
    // "3,Key Button" sends 3, 1. Other words count as "No Assign" and send 0 without a log line.
    const uint8_t m[2] = {(uint8_t)f[0], (uint8_t)(word == "Key Button" ? 1 : 0)};
    setup_panel_msg(req, out, kCmdRtrExXptShift, m, 2, true);
    return 0;
}

int sys_dec_auxassign_rtrexptshiftassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return stored_list(blk, node, text, size, kCmdRtrExXptShift, "sys_dec_auxassign_rtrexptshiftassign",
                       [](const uint8_t* rec, char* buf, int n) {
                           if (rec[8] >= kTables || rec[9] > 1)
                               return false;
                           snprintf(buf, (size_t)n, "%d,%s", rec[8], rec[9] ? "Key Button" : "No Assign");
                           return true;
                       });
}

// ---- router source tables ----

int sys_enc_auxassign_rtrtblassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxassign_rtrtblassign";
    if (!req || !out)
        return -1;
    // Unlike the add, remove and read ids, the initial read does send a panel message: one read of
    // the table and source given in req->value. The first count is the total of 5 times 128, or
    // 640 reads, and the second the 128 sources within a table.
    if (req->cmdid == CMD_INITREAD) {
        // The walk repeats the read for tables 0 to 4 and sources 1 to 128.
        gInitReadLoop = kTables * kSources;
        gInitReadLoopSub = kSources;
        long f[2];
        if (setup_number_fields(req->value, f, 2) != 2 || f[0] < 0 || f[0] >= kTables || f[1] < 1 || f[1] > kSources)
            return illegal_value(kWho, req->value), -1;
        const uint8_t m[2] = {(uint8_t)f[0], (uint8_t)f[1]};
        setup_panel_msg(req, out, kCmdRtrTblAssign, m, 2, false);
        return 0;
    }
    // The two-dimensional cache is handled as one run of 640 entries. The decoder tests the same
    // changed flag before it scans them.
    if (!setup_put_id(req->cmdid))
        return setup_entries_enc(&RtrTblAssign[0][0], kTables * kSources, req->cmdid, &IsRtrTblAssignChanged);
    static const long kRange[3][2] = {{0, kTables - 1}, {1, kSources}, {1, AUXRTR_ROUTER_SOURCES}};
    long f[3];
    std::string word;
    if (!router_put(req, kWho, 3, kRange, f, &word))
        return -1;
    uint8_t m[4] = {(uint8_t)f[0], (uint8_t)f[1], 0, 0};
    // The longest of the router puts, with two keys before the source: "1,5,300,true" sends 1, 5,
    // 0x81, 0x2C.
    put_be16(m + 2, (uint16_t)(f[2] | (word == "true" ? kInhibitBit : 0)));
    setup_panel_msg(req, out, kCmdRtrTblAssign, m, 4, true);
    return 0;
}

int sys_dec_auxassign_rtrtblassign(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    // The flag saves a scan of all 640 entries on passes where nothing has changed. Without a node
    // it stays set, so the lines are not lost.
    if (!IsRtrTblAssignChanged || !node)
        return 1;
    char buf[TALLY_VALUE_SIZE] = "";
    int lines = 0, i = 0;
    for (; i < kTables * kSources && lines < AUXRTR_LIST_LINES; ++i) {
        BusAssign_t& e = (&RtrTblAssign[0][0])[i];
        if (e.h.sendcount == 0)
            continue;
        int src = e.bus & 0x7FFF;
        if (src < 1 || src > AUXRTR_ROUTER_SOURCES) {
            // Left for later: the source comes with the panel's answer.
            Log_Output(3, kModule, "sys_dec_auxassign_rtrtblassign: Illegal pnlcommand or paramator.");
            continue;
        }
        // The flat index is split back into table and source: entry 133 is table 1, source 6,
        // since 133 / 128 is 1 and 133 % 128 + 1 is 6.
        snprintf(buf, sizeof buf, "%d,%d,%d,%s", i / kSources, i % kSources + 1, src,
                 (e.bus & kInhibitBit) ? "true" : "false");
        setup_list_line(node, buf);
        setup_sendcount_down(&e.h);
        ++lines;
    }
    // The flag is dropped only when the scan got to the end. A scan cut at the line limit leaves
    // it set, and the next call starts at entry 0 again. An entry passed over for its source keeps
    // its send count but is looked at again only once the flag has been raised anew.
    if (i == kTables * kSources) {
        IsRtrTblAssignChanged = 0;
        if (lines)
            ifd_strncpy(text, buf, (size_t)size);
    }
    return 1;
}

int sys_enc_auxassign_rtrtblassignlist(ClientReqData_t* req, CmdData_t**)
{
    return req ? setup_value_enc(&RtrSrcList, req->cmdid) : -1;
}

// The short list: the first 16 sources of each table, with the router source spelled as a name, as
// in "1,6,SRC0300,true". Whether it is due depends on RtrSrcList. The entries' own send counts
// belong to sys_dec_auxassign_rtrtblassign(), so they are tested here but not lowered.
int sys_dec_auxassign_rtrtblassignlist(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    if (RtrSrcList.sendcount == 0 || !node)
        return -1;
    char buf[TALLY_VALUE_SIZE] = "";
    int r = 1;
    for (int t = 0; t < kTables && r == 1; ++t)
        for (int s = 1; s <= kAListSources; ++s) {
            const BusAssign_t& e = RtrTblAssign[t][s - 1];
            if (e.h.sendcount == 0)
                continue;
            int src = e.bus & 0x7FFF;
            if (src < 1 || src > AUXRTR_ROUTER_SOURCES) {
                Log_Output(3, kModule, "sys_dec_auxassign_rtrtblassignlist: Illegal pnlcommand or paramator.");
                // This ends both loops, the inner one by the break and the outer one by its
                // condition. Lines queued so far stay queued, but the text remains empty and the
                // result is 0.
                r = 0;
                break;
            }
            snprintf(buf, sizeof buf, "%d,%d,SRC%04d,%s", t, s, src, (e.bus & kInhibitBit) ? "true" : "false");
            setup_list_line(node, buf);
        }
    // Lowered on an invalid entry too, so that the list is not walked again each pass.
    setup_sendcount_down(&RtrSrcList);
    if (r == 1)
        ifd_strncpy(text, buf, (size_t)size);
    return r;
}

int sys_enc_auxassign_levelbuttonassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxassign_levelbuttonassign";
    uint8_t box;
    if (int r = router_start(req, out, kWho, 1, kCmdRtrLevel, 0, kLevels - 1, &box))
        return r > 0 ? 0 : -1;
    static const long kRange[2][2] = {{1, kLevels}, {0, 0xFFFF}};
    long f[2];
    if (!router_put(req, kWho, 2, kRange, f, nullptr))
        return -1;
    // Buttons count from 1 in the menu and from 0 on the panel. "2,258" sends box, 1, 0x01, 0x02;
    // the second number fills the whole 16-bit word, so no bit is left over for a switch.
    uint8_t m[4] = {box, (uint8_t)(f[0] - 1), 0, 0};
    put_be16(m + 2, (uint16_t)f[1]);
    setup_panel_msg(req, out, kCmdRtrLevel, m, 4, true);
    return 0;
}

int sys_dec_auxassign_levelbuttonassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return stored_list(blk, node, text, size, kCmdRtrLevel, "sys_dec_auxassign_levelbuttonassign",
                       [](const uint8_t* rec, char* buf, int n) {
                           // Only the button number is checked, as each 16-bit value can be shown.
                           // The box is not part of the line.
                           if (rec[9] >= kLevels)
                               return false;
                           snprintf(buf, (size_t)n, "%d,%d", rec[9] + 1, be16(rec + 10));
                           return true;
                       });
}

int sys_enc_auxassign_rtr_ssdstenable(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_auxassign_rtr_ssdstenable";
    uint8_t box;
    if (int r = router_start(req, out, kWho, 1, kCmdRtrSsEnable, 1, kDelegations, &box))
        return r > 0 ? 0 : -1;
    static const long kRange[1][2] = {{1, kDelegations}};
    long f[1];
    std::string word;
    if (!router_put(req, kWho, 1, kRange, f, &word))
        return -1;
    // Stricter than the inhibit switches: a misspelt word is refused here and not taken as
    // "false".
    if (word != "true" && word != "false")
        return illegal_value(kWho, req->value), -1;
    // The panel keeps a disable flag.
    const uint8_t m[3] = {box, (uint8_t)f[0], (uint8_t)(word == "true" ? 0 : 1)};
    setup_panel_msg(req, out, kCmdRtrSsEnable, m, 3, true);
    return 0;
}

int sys_dec_auxassign_rtr_ssdstenable(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return stored_list(blk, node, text, size, kCmdRtrSsEnable, "sys_dec_auxassign_rtr_ssdstenable",
                       [](const uint8_t* rec, char* buf, int n) {
                           if (rec[9] < 1 || rec[9] > kDelegations)
                               return false;
                           // Turns the flag back, so a put and its answer agree: "9,true" is
                           // written as box, 9, 0 and listed as "9,true" again.
                           snprintf(buf, (size_t)n, "%d,%s", rec[9], rec[10] == 0 ? "true" : "false");
                           return true;
                       });
}

// ---- initial-read rows ----

int commandsetup_enc_auxassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "commandsetup_enc_auxassign";
    if (!req || !out || !setup_commandsetup_id(req->cmdid))
        return -1;
    // Box and delegation come from the numbered rows of the option tree. The value of a put is the
    // bus as a number, not as a name.
    int box = req->num_arg1, d = req->num_arg2;
    if (box > kEditBox) {
        Log_Output(0, kModule, "%s: Illegal aux box number = [%u].", kWho, (unsigned)box);
        return -1;
    }
    if (d < 1 || d > kDelegations) {
        Log_Output(0, kModule, "%s: Illegal delegation number = [%u].", kWho, (unsigned)d);
        return -1;
    }
    uint8_t m[4] = {(uint8_t)box, (uint8_t)d, 0, 0};
    int n = 2;
    if (setup_put_id(req->cmdid)) {
        long f[1] = {-1};
        int k = setup_number_fields(req->value, f, 1);
        // A box of one byte keeps its inhibit in bit 7: its buses end at 127.
        long top = box == kEditBox ? 0x7FFF : 0x7F;
        // Both the limit of the box and the name table must agree. Bus 128, "ME1 KEY1 FILL",
        // passes for box 2 and is refused for box 0, while bus 107, "ME3 KEY1 FILL", passes for
        // both. The unnamed buses 123 to 127 are refused for every box.
        if (k != 1 || f[0] < 0 || f[0] > top || !aux_name_of((int)f[0])) {
            Log_Output(0, kModule, "%s: Illegal bus number = [%d].", kWho, (int)f[0]);
            return -1;
        }
        // The width of the bus depends on the box: bus 107 goes out as 0x00, 0x6B in a body of
        // four bytes for the edit box, and as 0x6B in a body of three for boxes 0 and 1. The
        // limits above keep the inhibit bit clear in both forms.
        if (box == kEditBox) {
            put_be16(m + 2, (uint16_t)f[0]);
            n = 4;
        } else {
            m[2] = (uint8_t)f[0];
            n = 3;
        }
    }
    // CMD_ASSIGN sends the two key bytes marked as a write with no bus behind them. The ids that
    // are neither this nor a put send the same two bytes as a read.
    setup_panel_msg(req, out, kCmdAuxAssign, m, n, setup_put_id(req->cmdid) || req->cmdid == CMD_ASSIGN);
    return 0;
}

int commandsetup_enc_auxshiftmode(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    // The shared helper handles a row with one key and one value byte; the two texts are its
    // messages for a bad box and a bad mode.
    return setup_commandsetup_byte(req, out, kCmdAuxShift, 1, 2,
                                   "commandsetup_enc_auxshiftmode: Illegal aux box number = [%u].",
                                   "commandsetup_enc_auxshiftmode: Illegal shiftmode = [%u].");
}

// ---- rows ----

namespace {
// Marks a row for the initial read. A mask of 0 keeps the row in the menu but out of that walk.
constexpr uint16_t kPanelRead = 0x01;
// The source tables' reads: a loop over tables 0 to 4 (first value) and sources 1 to 128.
constexpr uint16_t kTableLoop = kPanelRead | INITLOOP_MASK_LOOP | INITLOOP_MASK_TWO | INITLOOP_MASK_S2;

// The two forms differ in the initial-read mask alone; both bind the row to the panel's setup aid.
#define AUX(name, cmd1, enc, dec) MENU_LEAF(name, CW(CW_AID, kSetupAid), cmd1, 0, enc, dec)
#define AUX_READ(name, cmd1, enc, dec, mask) MENU_LEAF_READ(name, CW(CW_AID, kSetupAid), cmd1, 0, enc, dec, mask)

// The router mode rows; "RTR Mode Set" is read at the initial read, its twin "RTR Mode Setting"
// is not (the same items).
#define TABLE_ASSIGN_ROWS(loop)                                                                               \
    {                                                                                                               \
        AUX_READ("Assign", kCmdRtrTblAssign, sys_enc_auxassign_rtrtblassign, sys_dec_auxassign_rtrtblassign, loop), \
            AUX("List", 0, sys_enc_auxassign_rtrsrclist, sys_dec_auxassign_rtrsrclist),                             \
            AUX("A-List", 0, sys_enc_auxassign_rtrtblassignlist, sys_dec_auxassign_rtrtblassignlist), CMDARG_END    \
    }
#define SOURCE_TABLE_ROWS(read, tables)                                                                             \
    {                                                                                                               \
        AUX_READ("Xpt Shift Mode", kCmdRtrXptShift, sys_enc_auxassign_rtrxptshiftmode,                              \
                 sys_dec_auxassign_rtrxptshiftmode, read),                                                          \
            AUX_READ("Ex Xpt Shift Mode", kCmdRtrExXptShift, sys_enc_auxassign_rtrexptshiftassign,                  \
                     sys_dec_auxassign_rtrexptshiftassign, read),                                                   \
            MENU_NODE("Table Assign", 0, tables), CMDARG_END                                                        \
    }
#define LEVEL_ROWS(read)                                                                                            \
    {                                                                                                               \
        AUX_READ("Level Assign", kCmdRtrLevel, sys_enc_auxassign_levelbuttonassign,                                 \
                 sys_dec_auxassign_levelbuttonassign, read),                                                        \
            CMDARG_END                                                                                              \
    }
// Expanded twice, once with read masks and once with 0, so a row added here appears in both trees.
// "List" gives the router's destinations at this level, while the "List" under "Table Assign"
// gives its sources.
#define RTR_ROWS(read, source, level)                                                                               \
    {                                                                                                               \
        AUX_READ("Assign", kCmdRtrAssign, sys_enc_auxassign_rtrassign, sys_dec_auxassign_rtrassign, read),          \
            AUX("List", 0, sys_enc_auxassign_rtrdestlist, sys_dec_auxassign_rtrdestlist),                           \
            AUX_READ("TableSet", kCmdRtrTableSet, sys_enc_auxassign_tableassign, sys_dec_auxassign_tableassign,     \
                     read),                                                                                         \
            AUX_READ("Dest Shift Mode", kCmdRtrDestShift, sys_enc_auxassign_rtr_distshiftmode,                      \
                     sys_dec_auxassign_rtr_distshiftmode, read),                                                    \
            MENU_NODE("Source Table Assign", 0, source), MENU_NODE("Level Button Assign", 0, level),                \
            AUX_READ("SS Enable", kCmdRtrSsEnable, sys_enc_auxassign_rtr_ssdstenable,                               \
                     sys_dec_auxassign_rtr_ssdstenable, read),                                                      \
            CMDARG_END                                                                                              \
    }

// Built from the inside out, because a node takes the address of the array below it. The two
// chains must not be crossed: a twin node that pointed to a read table would put marked rows below
// the unread tree.
const CmdArg_t kTableAssignRead[] = TABLE_ASSIGN_ROWS(kTableLoop);
const CmdArg_t kTableAssignTwin[] = TABLE_ASSIGN_ROWS(0);
const CmdArg_t kSourceTableRead[] = SOURCE_TABLE_ROWS(kPanelRead, kTableAssignRead);
const CmdArg_t kSourceTableTwin[] = SOURCE_TABLE_ROWS(0, kTableAssignTwin);
const CmdArg_t kLevelRead[] = LEVEL_ROWS(kPanelRead);
const CmdArg_t kLevelTwin[] = LEVEL_ROWS(0);
const CmdArg_t kRtrRead[] = RTR_ROWS(kPanelRead, kSourceTableRead, kLevelRead);
const CmdArg_t kRtrTwin[] = RTR_ROWS(0, kSourceTableTwin, kLevelTwin);
#undef RTR_ROWS
#undef LEVEL_ROWS
#undef SOURCE_TABLE_ROWS
#undef TABLE_ASSIGN_ROWS

// Three rows share one panel command and differ in what they preserve: "Assign" keeps the inhibit,
// "Inhibit" keeps the bus, and "Assign/Inhibit" sets both.
const CmdArg_t kAuxAssignRows[] = {
    AUX("Assign", kCmdAuxAssign, sys_enc_auxassign, sys_dec_auxassign),
    AUX("Bus", 0, sys_enc_auxbus, sys_dec_auxbus),
    AUX_READ("Shift Mode", kCmdAuxShift, sys_enc_auxshiftmode, sys_dec_auxshiftmode, kPanelRead),
    AUX("Inhibit", kCmdAuxAssign, sys_enc_auxinhibit, sys_dec_auxinhibit),
    AUX("Assign/Inhibit", kCmdAuxAssign, sys_enc_auxassign_inhibit, sys_dec_auxassign_inhibit),
    MENU_NODE("RTR Mode Set", CW(CW_NUMARG1, 0), kRtrRead),
    MENU_NODE("RTR Mode Setting", CW(CW_NUMARG1, 0), kRtrTwin),
    CMDARG_END,
};
#undef AUX_READ
#undef AUX

const CmdArg_t kPanelRows[] = {
    MENU_NODE("Aux Assign", 0, kAuxAssignRows),
    CMDARG_END,
};

// "Option@Setup@Aux": delegations 1 to 128 of boxes 0 to 4 and the shift modes of boxes 0 to 4;
// the initial read takes the boxes the panel has (delegations of 0 to 2, shift modes of 0 and 1).
template <int Count>
constexpr std::array<CmdArg_t, Count + 1> read_first(std::array<CmdArg_t, Count + 1> rows, int readable)
{
    // The rows from readable on lose their read mask but stay in the table, and the end row at
    // index Count is not touched. With 5 rows and readable 2, rows 2, 3 and 4 are changed.
    for (int i = readable; i < Count; ++i)
        rows[i].initread_mask = 0;
    return rows;
}
// The row number, 1 to 128, reaches the encoder as num_arg2. The array has to live at namespace
// scope, because kOptBoxes stores its address.
constexpr auto kOptDelegations = menu_numbered<kDelegations>(
    1, CW_NUMARG2, 0, MENU_LEAF_READ("", 0, kCmdAuxAssign, 0, commandsetup_enc_auxassign, nullptr, kPanelRead));
constexpr auto kOptDelegationsUnread =
    menu_numbered<kDelegations>(1, CW_NUMARG2, 0, MENU_LEAF("", 0, kCmdAuxAssign, 0, commandsetup_enc_auxassign, nullptr));
constexpr auto kOptBoxes = []() {
    auto rows = menu_numbered<5>(0, CW_NUMARG1, 0, MENU_NODE_WALK("", 0, kOptDelegations.data(), kPanelRead));
    // Boxes 3 and 4 need both changes: a sub table whose leaves carry no read mask and a walk mask
    // of 0 on the node, so that neither level takes part in the initial read.
    for (int b = 3; b < 5; ++b) {
        rows[b].sub = kOptDelegationsUnread.data();
        rows[b].traverse_mask = 0;
    }
    return rows;
}();
constexpr auto kOptShift = read_first<5>(
    menu_numbered<5>(0, CW_NUMARG1, 0,
                     MENU_LEAF_READ("", 0, kCmdAuxShift, 0, commandsetup_enc_auxshiftmode, nullptr, kPanelRead)),
    2);
const CmdArg_t kOptAuxRows[] = {
    MENU_NODE_WALK("Assign", 0, kOptBoxes.data(), kPanelRead),
    MENU_NODE_WALK("Shift", 0, kOptShift.data(), kPanelRead),
    CMDARG_END,
};
// The aid is set once here for the whole branch, which is why the rows below carry none. The walk
// mask is repeated on the nodes down to the readable boxes, so that the initial read can reach
// their leaves.
const CmdArg_t kOptSetupRows[] = {
    MENU_NODE_WALK("Aux", CW(CW_AID, kSetupAid), kOptAuxRows, kPanelRead),
    CMDARG_END,
};

// Ties the row tables to their path prefixes, so the first row is found as "Engineering
// Setup@Panel@Aux Assign@Assign". The tables are passed by address and must therefore have static
// storage.
TreeArea gAuxAssignArea("Engineering Setup@Panel", kPanelRows);
TreeArea gAuxOptionArea("Option@Setup", kOptSetupRows);
}  // namespace
