/*
 * Encodes and decodes the screen aspect of switchers and effects units, and lists switchers with
 * their active line. Two AspectKind tables describe the device kinds, so one encoder walk
 * (enc_rows) and one decoder walk (dec_rows) serve both. The encoder turns a menu request into one
 * message per slot of each matching unit, by writing a small text value and handing it to the
 * per-device primitive, which parses it again. The decoder takes the stored messages in that same
 * order, reads each item's present value from the bridge buffer and joins a unit's slots into one
 * line. The two walks therefore have to agree on the number and order of slots.
 */
#include "menus/syspnl/sysaspect.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/headers.h"
#include "menus/fxupnl/rows.h"
#include "menus/swr/header.h"
#include "menus/swr/modes.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"
#include "menus/syspnl/sysformat.h"

// The entry with the null text ends the table; new aspects go before it.
const ValEntry_t val_screenformat[] = {{"4:3", 0}, {"16:9", 1}, {nullptr, 0}};

namespace {
enum { kModule = 1108 };
enum { kSwrSlots = 5, kFxuSlots = 4, kSlotSize = 16 };

bool write_id(int id) { return id == CMD_PUT || id == CMD_SET; }
bool read_id(int id) { return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ; }
// The ids an aspect item takes at all: 2 to 12 without 9 to 11.
bool item_id(int id) { return id >= CMD_ADD && id <= CMD_INITREAD && (id < 9 || id > 11); }

// The value's next word (separators comma and blank) into out; p moves past it.
void next_word(const char*& p, char* out, size_t size)
{
    // Separators are skipped as a run, so "a,,b" gives "a" and "b": an empty field cannot be
    // expressed. At the end of the text the word comes out empty and p stays on the terminator.
    p += strspn(p, ", ");
    size_t n = strcspn(p, ", ");
    // A word too long for out is cut to size - 1 characters, yet p moves by its full length n, so
    // the cut-off tail is not taken for the next word.
    size_t keep = n < size - 1 ? n : size - 1;
    memcpy(out, p, keep);
    out[keep] = '\0';
    p += n;
}

// "first, second" and the rest of the value after them (leading separators dropped).
struct AspectValue {
    char first[32], second[32];
    const char* rest;
};
// rest points into value itself and is not a copy, so the result must not outlive the text. For
// "0, 3, 16:9" first is "0", second "3" and rest "16:9".
AspectValue split_value(const char* value)
{
    AspectValue v;
    const char* p = value;
    next_word(p, v.first, sizeof v.first);
    next_word(p, v.second, sizeof v.second);
    p += strspn(p, ", ");
    v.rest = p;
    return v;
}

// Appends a finished chain at the end of *out.
void append_chain(CmdData_t** out, CmdData_t* sub)
{
    while (*out)
        out = &(*out)->next;
    *out = sub;
}

// The aspect byte of a text; -1 after the "could not found" line under who.
int aspect_byte(const char* text, const char* who)
{
    // Only the first word of the text is looked up; whatever follows it is ignored.
    char word[64];
    const char* p = text;
    next_word(p, word, sizeof word);
    int32_t v = valentry_find_text(val_screenformat, word);
    if (v < 0)
        Log_Output(0, kModule, "%s: could not found [%s].", who, word);
    return v;
}

// The decoder's text of one stored read: 0 pending, -1 not pending or no read to make.
int dec_aspect(bool swr, int framedlen, const uint8_t* framed, CmdString_t* node, char* text,
               int size, const char* who)
{
    // Static and therefore shared by all calls; the clearing keeps bytes of the previous, perhaps
    // longer, message out of this one.
    static uint8_t rec[BRIDGE_MSG_MAX];
    memset(rec, 0, sizeof rec);
    int r = swr ? qlx_dec_pack_qlxcommand(framedlen, framed, rec, node)
                : fxu_dec_pack_fxucommand(framedlen, framed, rec);
    if (r != 0) {
        Log_Output(3, kModule, "%s: %s returns -1, EXIT", who,
                   swr ? "qlx_dec_pack_qlxcommand" : "fxu_dec_pack_fxucommand");
        return -1;
    }
    // Drops the write bit, so a stored write and a stored read look up the same item.
    rec[4] &= 0x7F;
    int flag = swr ? qlx_bridgefunc_bufaccess(RD_DATA, rec) : fxu_bridgefunc_bufaccess(RD_DATA, rec);
    // The value byte follows the index (switcher) or the two-byte command (effects unit).
    const char* t = flag < 0 ? nullptr : valentry_find_num(val_screenformat, rec[7]);
    // The text is filled before the pending test, so a caller gets the present aspect, or "--",
    // even when the result is -1. Only a message that could not be unpacked leaves text untouched.
    ifd_strncpy(text, t ? t : "--", (size_t)size);
    Log_Output(0, kModule, "%s: [%s].", who, text);
    if (flag >= 0 && (TallyMode || (flag & BUFHEAD_NEEDSEND)))
        return 0;
    Log_Output(0, kModule, "%s: no need to update value.", who);
    return -1;
}

// ---- the row handlers' shared walk ----

// One device kind of the aspect rows: its messages, units and slots.
struct AspectKind {
    bool swr;
    int units;             // 2 switchers, 4 effects units
    int slots;             // 5 indexes, 4 channels
    const int* put_order;  // slot of the value's n-th aspect word
    const char* who_enc;
    const char* who_dec;
};
// The value lists M/E-1, M/E-2, M/E-3, P/P and User, while the message index counts P/P as 0. In
// "name,16:9,16:9,16:9,4:3,16:9" the fourth aspect, 4:3, thus goes to slot 0. Encoder and decoder
// both use this table, so a printed line has the word order a put expects.
const int kSwrOrder[kSwrSlots] = {1, 2, 3, 0, 4};
const int kFxuOrder[kFxuSlots] = {0, 1, 2, 3};
const AspectKind kSwrKind = {true, 2, kSwrSlots, kSwrOrder, "sys_enc_format_switcheraspect",
                             "sys_dec_format_switcheraspect"};
const AspectKind kFxuKind = {false, 4, kFxuSlots, kFxuOrder, "sys_enc_format_fxuaspect",
                             "sys_dec_format_fxuaspect"};

// Relies on the record's slots of one kind being consecutive: effects unit 3 is CI_FXU1 + 2.
int id_slot(const AspectKind& k, int unit) { return k.swr ? CI_SWR1 + unit - 1 : CI_FXU1 + unit - 1; }
int name_slot(const AspectKind& k, int unit) { return k.swr ? CIN_SWR1 + unit - 1 : CIN_FXU1 + unit - 1; }

// Whether the mode serves the unit: switcher 2 and effects units 3 and 4 only in the
// dual modes and (effects units) Single Proc 3G.
bool served(const AspectKind& k, int unit, bool writing)
{
    if (k.swr)
        return unit == 1 || is_pnl_dualsimulmode() || is_swr_dualprocmode();
    if (unit <= 2)
        return true;
    return writing ? is_pnl_dualsimulmode() || is_swr_dualprocmode() || is_swr_singleproc3g()
                   : is_pnl_dualsimulmode() || is_fxu_dualprocmode();
}

// The initial read's hostinfo of a unit.
uint16_t init_hostbit(const AspectKind& k, int unit)
{
    // Switchers 1 and 2 give 0x10 and 0x20, effects units 1 to 4 give 1, 2, 4 and 8.
    return (uint16_t)(k.swr ? 0x10 << (unit - 1) : 1 << (unit - 1));
}

// One message of a unit's slot through the primitive.
void build_one(const AspectKind& k, const ClientReqData_t* client, int cmdid, int unit, int slot,
               const char* aspect, uint16_t hostinfo, CmdData_t** out)
{
    // The primitives get their command from a row in the request, so each kind has a fixed one
    // here, independent of the menu row that was called.
    static const CmdArg_t kSwrRow = MENU_LEAF("Switcher Aspect", 0, 0x10, 0x07, nullptr, nullptr);
    static const CmdArg_t kFxuRow = MENU_LEAF("FXU Aspect", 0, 0x00, 0x0081, nullptr, nullptr);
    // Static and cleared for each message, so no field of the previous slot's request carries
    // over.
    static ClientReqData_t r;
    memset(&r, 0, sizeof r);
    r.cmdargp = k.swr ? &kSwrRow : &kFxuRow;
    r.cmdid = cmdid;
    r.pid = (uint8_t)(k.swr ? (int)QLX_PROTOCOL : (int)PID_FXUV2);
    r.ea = k.swr ? QLX_EA_SETUP : 0;
    r.num_arg1 = (uint16_t)unit;
    r.sendhostinfo = client->sendhostinfo;
    r.hostinfo = hostinfo;
    if (!k.swr)
        r.fxu_sendcm = client->fxu_sendcm;
    ifd_strncpy(r.arg, client->arg, sizeof r.arg);
    // The switcher's first word is its id; the effects unit's its number.
    int first = k.swr ? 0 : unit;
    // The primitive splits this text again: switcher index 3 with an aspect becomes "0, 3, 16:9",
    // a read of effects unit 2, channel 1 becomes "2, 1".
    if (aspect)
        snprintf(r.value, sizeof r.value, "%d, %d, %s", first, slot, aspect);
    else
        snprintf(r.value, sizeof r.value, "%d, %d", first, slot);
    if (k.swr)
        qlx_enc_setup_switcheraspect(&r, out);
    else
        fxu_enc_setup_fxuaspect(&r, out);
}

// The result is -1 only without an own connection or for an id not served. The primitives' results
// are not looked at: a slot with an aspect the table lacks adds no message, while the other slots
// still go out and the result stays 0.
int enc_rows(const AspectKind& k, ClientReqData_t* req, CmdData_t** out)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", k.who_enc);
        return -1;
    }
    int id = req->cmdid;
    if (!read_id(id) && !write_id(id) && id != CMD_INITREAD)
        return -1;
    char name[32], words[kSwrSlots][32];
    const char* p = req->value;
    // Only a write carries a device name and aspects. For the other ids name and words stay unset,
    // which is why the code below touches them only under write_id.
    if (write_id(id)) {
        next_word(p, name, sizeof name);
        for (int j = 0; j < k.slots; ++j)
            next_word(p, words[k.put_order[j]], sizeof words[0]);
    }
    for (int unit = 1; unit <= k.units; ++unit) {
        // The initial read follows the write rule.
        if (ci->host_id[id_slot(k, unit)] == 0 || !served(k, unit, !read_id(id)))
            continue;
        uint16_t hostinfo = req->hostinfo;
        if (id == CMD_INITREAD) {
            // Each processor has its own initial read, so only the unit whose bit equals the
            // request's hostinfo is read. With hostinfo 0x20 that is switcher 2 alone.
            if (req->hostinfo != init_hostbit(k, unit))
                continue;
        } else if (write_id(id) && strcmp(ci->name[name_slot(k, unit)], name) != 0) {
            continue;
        }
        // All slots go out, from 0 upwards, for each unit taken. dec_rows counts messages in
        // groups of k.slots and depends on this.
        for (int j = 0; j < k.slots; ++j)
            build_one(k, req, id, unit, j, write_id(id) ? words[j] : nullptr, hostinfo, out);
    }
    return 0;
}

// Appends "text" to the answer, after CR LF and the path when a line is there already.
void append_line(char* text, int size, const CmdString_t* node, const char* line)
{
    // Each call adds one line, and the path is repeated in front of every line but the first.
    // snprintf gets the room left after n, so a full answer is cut, not overrun.
    size_t n = strlen(text);
    if (n)
        snprintf(text + n, (size_t)size - n, "\r\n%s%s", node->strp ? node->strp : "", line);
    else
        snprintf(text, (size_t)size, "%s", line);
}

int dec_rows(const AspectKind& k, ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    // The answer is emptied first, so an early return does not leave old text behind.
    ifd_strncpy(text, "", (size_t)size);
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", k.who_dec);
        return -1;
    }
    // Switchers need at most 2 x 5 = 10 entries and effects units 4 x 4 = 16; the arrays hold 16
    // and so cover both.
    const int max = k.slots * (k.swr ? 2 : 4);
    const uint8_t* at[4 * kFxuSlots];
    int lens[4 * kFxuSlots];
    int count = sys_format_stored_messages(blk, at, lens, max);
    static char slot[kSwrSlots][kSlotSize];
    memset(slot, 0, sizeof slot);
    bool pending = false;
    for (int i = 0; i < count; ++i) {
        const uint8_t* m = at[i] + 2;  // from the host byte
        int s = -1;
        if (k.swr) {
            // m[6] is the ninth byte of the framed message, hence the minimum length of 9. A
            // shorter message or an index above 4 fills no slot but still counts towards its
            // group.
            s = lens[i] >= 9 ? m[6] : -1;
            if (s > 4)
                s = -1;
        } else {
            // Turns the single channel bit set by fxu_enc_setup_fxuaspect (1 << ch) back into the
            // slot number; a map with no bit or several is logged and skipped.
            switch (m[3]) {
            case 0x01: s = 0; break;
            case 0x02: s = 1; break;
            case 0x04: s = 2; break;
            case 0x08: s = 3; break;
            default:
                Log_Output(3, kModule, "sys_dec_format_fxuaspect: Illegal Ch. map = %02X.", m[3]);
            }
        }
        if (s >= 0) {
            int r = k.swr ? qlx_dec_setup_screenformat(lens[i], at[i], node, slot[s], kSlotSize)
                          : fxu_dec_setup_screenformat(lens[i], at[i], slot[s], kSlotSize);
            // One pending slot is enough to have the unit's whole line printed, so the values of
            // slots that are not pending are kept too.
            pending = pending || r == 0;
        }
        // Groups go by position in the block, not by host: effects-unit messages 0 to 3 form the
        // first line, 4 to 7 the second. An incomplete group at the end gives no line.
        if ((i + 1) % k.slots != 0)
            continue;
        if (pending) {
            // The host byte of the group's last message names the unit: hosts 3, 4 and 5 are
            // effects units 1, 2 and 3.
            int host = m[0], unit;
            if (k.swr)
                unit = host == 1 ? 1 : 2;
            else
                unit = host >= 3 && host <= 5 ? host - 2 : 4;
            char line[128];
            int n = snprintf(line, sizeof line, "%s", ci->name[name_slot(k, unit)]);
            for (int j = 0; j < k.slots; ++j) {
                // A slot that no message filled is still empty here and shows as "--".
                const char* v = slot[k.put_order[j]];
                n += snprintf(line + n, sizeof line - (size_t)n, ",%s", v[0] ? v : "--");
            }
            append_line(text, size, node, line);
        }
        // Flag and slots start afresh for the next unit; otherwise its gaps would show this unit's
        // aspects.
        pending = false;
        memset(slot, 0, sizeof slot);
    }
    return 0;
}

// Part 0 is the first switcher with effects units 1 and 2, part 1 the second with 3 and 4. False
// means there is no such part to list.
bool activeline_lines(const ConnectionInfo_t* r, int part, char* text, int size)
{
    if (part > 1 || (part == 1 && !is_pnl_dualsimulmode() && !is_fxu_dualprocmode()))
        return false;
    int swr = r->host_id[part == 0 ? CI_SWR1 : CI_SWR2];
    int f1 = r->host_id[part == 0 ? CI_FXU1 : CI_FXU3];
    int f2 = r->host_id[part == 0 ? CI_FXU2 : CI_FXU4];
    sys_switcher_units_text(swr, f1, f2, text, size);
    size_t n = strlen(text);
    // Without a switcher there is nothing to read, but the two columns are still written so that
    // the lines keep the same number of fields.
    if (!swr) {
        snprintf(text + n, (size_t)size - n, ",--,--");
        return true;
    }
    char line[16], aspect[16];
    qlx_read_activeline(part + 1, line);
    qlx_read_screenaspect(part + 1, aspect, sizeof aspect);
    snprintf(text + n, (size_t)size - n, ",%s,%s", line, aspect);
    return true;
}
}  // namespace

// The message is built in a chain of its own and joined to *out only when complete, so a refused
// aspect or id leaves the caller's chain as it was.
int qlx_enc_setup_switcheraspect(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "qlx_enc_setup_switcheraspect";
    ClientReqData_t r = *req;
    r.ea = QLX_EA_SETUP;
    CmdData_t* sub = nullptr;
    CmdData_t* node = cmddata_append(&sub);
    qlx_enc_pack_qlxheader(&r, node);
    node->data[0] = (uint8_t)r.num_arg1;
    AspectValue v = split_value(req->value);
    int id = req->cmdid, rc = 0;
    if (!item_id(id)) {
        rc = -1;
    } else if (write_id(id)) {
        int b = aspect_byte(v.rest, kWho);
        if (b < 0) {
            rc = -1;
        } else {
            // Byte 2 counts the payload and has to grow with node->length: by two for index and
            // aspect here, by one for the index alone in a read.
            node->data[node->length++] = (uint8_t)atoi(v.second);
            node->data[node->length++] = (uint8_t)b;
            node->data[2] = (uint8_t)(node->data[2] + 2);
            node->data[4] |= QLX_WRITEBIT;
        }
    } else if (id == CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    } else {
        node->data[node->length++] = (uint8_t)atoi(v.second);
        node->data[2] = (uint8_t)(node->data[2] + 1);
    }
    qlx_update_cmddata_host(&r, sub);
    if (rc < 0) {
        cmddata_free(sub);  // nothing is sent for a refused index
        return -1;
    }
    sys_format_dump(node);
    append_chain(out, sub);
    return 0;
}

int fxu_enc_setup_fxuaspect(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "fxu_enc_setup_fxuaspect";
    // Everything is checked before the node is appended, because unlike the switcher's encoder
    // this one builds directly in the caller's chain and has nothing to take back.
    AspectValue v = split_value(req->value);
    int unit = atoi(v.first), ch = atoi(v.second);
    int id = req->cmdid;
    if (!item_id(id) || unit < 1 || unit > 4 || ch < 0 || ch > 3)
        return -1;
    int b = write_id(id) ? aspect_byte(v.rest, kWho) : 0;
    if (b < 0)
        return -1;  // nothing is sent for a refused channel
    CmdData_t* node = cmddata_append(out);
    // The channel travels as a bit in the header: channel 2 gives 0x04.
    fxu_pack_fxuheader_with_host_cm(req, node, unit, (uint8_t)(1u << ch));
    if (write_id(id)) {
        node->data[node->length++] = (uint8_t)b;
        node->data[2] = (uint8_t)(node->data[2] + 1);
    }
    if (write_id(id) || id == CMD_ASSIGN)
        node->data[4] |= 0x80;
    sys_format_dump(node);
    return 0;
}

int qlx_dec_setup_screenformat(int framedlen, const uint8_t* framed, CmdString_t* node, char* text,
                               int size)
{
    return dec_aspect(true, framedlen, framed, node, text, size, "qlx_dec_setup_screenformat");
}

int fxu_dec_setup_screenformat(int framedlen, const uint8_t* framed, char* text, int size)
{
    return dec_aspect(false, framedlen, framed, nullptr, text, size, "fxu_dec_setup_screenformat");
}

int qlx_read_activeline(int n, char* text)
{
    // A read request made by hand; the 3 counts the three bytes after it. The bridge fills in the
    // same record, and the answer is taken from bytes 6 and 8.
    uint8_t rec[BRIDGE_MSG_MAX] = {(uint8_t)n, QLX_PROTOCOL, 3, QLX_EA_SETUP, 0x10, 0x06};
    const char* t = "--";
    if (qlx_bridgefunc_bufaccess(RD_DATA, rec) >= 0)
        t = sys_format_line_text(rec[6], rec[8]);
    // Writes up to 15 characters and the terminator, so text must have room for 16 bytes, as line
    // in activeline_lines has.
    snprintf(text, 16, "%.15s", t);
    return 0;
}

int qlx_read_screenaspect(int, char* text, int size)
{
    ifd_strncpy(text, "--", (size_t)size);
    return 0;
}

int sys_enc_format_switcheraspect(ClientReqData_t* req, CmdData_t** out) { return enc_rows(kSwrKind, req, out); }
int sys_dec_format_switcheraspect(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return dec_rows(kSwrKind, blk, node, text, size);
}
int sys_enc_format_fxuaspect(ClientReqData_t* req, CmdData_t** out) { return enc_rows(kFxuKind, req, out); }
int sys_dec_format_fxuaspect(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return dec_rows(kFxuKind, blk, node, text, size);
}

namespace {
// The aspect rows give a device's line only for a marked item of its block.
const TallyGatedDecoders kSysAspectGated{sys_dec_format_switcheraspect, sys_dec_format_fxuaspect};
}  // namespace

// The list's counts work as the connection lists' do.
int sys_enc_format_activeline(ClientReqData_t* req, CmdData_t** out) { return sys_enc_syscon(req, out); }
// The stored block is not used: the list is made from the connection records, with
// activeline_lines giving the lines.
int sys_dec_format_activeline(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    return sys_syscon_list(node, text, size, activeline_lines);
}

namespace {
// The last figure of the two aspect rows selects the initial reads that include them: 0x6 has bits
// 1 and 2 set, the switchers' hosts, and 0x78 has bits 3 to 6, the effects units'.
const CmdArg_t kAspectRows[] = {
    MENU_LEAF_READ("Switcher Aspect", 0x51000000u, 0x10, 0x07, sys_enc_format_switcheraspect,
                   sys_dec_format_switcheraspect, 0x6),
    MENU_LEAF_READ("FXU Aspect", 0x58000000u, 0x00, 0x0081, sys_enc_format_fxuaspect,
                   sys_dec_format_fxuaspect, 0x78),
    SYS_PAIR("Active Line", 0, 0, 0, format_activeline),
    CMDARG_END,
};
TreeArea gAspectArea("Engineering Setup@System@Format", kAspectRows);
}  // namespace
