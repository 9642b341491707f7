/*
 * Turns the text of the panel's button, selection and effect mode menu rows into request frames,
 * and stored records back into text. Each public handler is a thin wrapper that passes a constant
 * item description to a shared encoder or decoder: enc_button and dec_button for assignments and
 * labels, enc_op and dec_op for effect mode. Encoders check the whole value before they build a
 * frame; decoders read the record through a bridge function and give text only in tally mode or
 * when the record is flagged for sending. Several helpers keep their work record in a static
 * buffer, so calls must not overlap. The tables at the end tie rows to handlers and are attached
 * to the menu tree by the two TreeArea objects.
 */
#include "menus/syspnl/prefs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_route.h"
#include "menus/fxupnl/fxu_setup.h"
#include "menus/fxupnl/fxu_std.h"
#include "menus/fxupnl/fxu_values.h"
#include "menus/fxupnl/pnl_devrows.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"
#include "menus/swr/values.h"

namespace {
enum { kModule = 1109 };
enum : uint16_t {
    kPrefsCmd = 0x1035, kUtlCmd = 0x1036, kUtlLabelCmd = 0x1037, kKey2BusCmd = 0x1060,
    kKey2BusLabelCmd = 0x1061, kShortCutCmd = 6, kPanelSelectCmd = 7
};
// kUtlLabel also sizes the data buffer in enc_button, so it must stay at least 5, the length of a
// packed assignment.
enum { kUtlLabel = 8, kKey2BusLabel = 4, kMaxType = 4, kMenuShortcut = 1 };

bool is_write(int id) { return id == CMD_PUT || id == CMD_SET; }

void set_text(char* value, int size, const char* s)
{
    // Tolerates a null or zero-sized destination, so decoders can clear the text before they check
    // anything else.
    if (value && size > 0)
        ifd_strncpy(value, s, (size_t)size);
}

// The value's words split at commas and blanks (empty words dropped).
int split_words(const char* value, std::string* words, int max)
{
    // Returns the number of words, or max + 1 when more follow, so a caller that compares with its
    // exact count refuses both too few and too many. With max 2, "1, 0x20" gives 2 and "1,2,3"
    // gives 3.
    int n = 0;
    const char* p = value;
    while (*p && n < max) {
        p += strspn(p, ", ");
        size_t len = strcspn(p, ", ");
        // An empty word here means the string ended in separators.
        if (len == 0)
            break;
        words[n++].assign(p, len);
        p += len;
    }
    // Trailing separators are skipped first, so "1,2, " still counts as two words.
    p += strspn(p, ", ");
    return *p ? max + 1 : n;  // words beyond max: too many
}

// A whole number of the word in base (16 takes an optional "0x"), within lo..hi.
bool number(const std::string& w, int base, long long lo, long long hi, long long* out)
{
    const char* s = w.c_str();
    // The prefix is taken off by hand so that the test below sees what follows it: a bare "0x" is
    // refused as empty.
    if (base == 16 && (strncmp(s, "0x", 2) == 0 || strncmp(s, "0X", 2) == 0))
        s += 2;
    // Signs are refused for hexadecimal only; a decimal word may be negative if lo allows it.
    if (!*s || (base == 16 && (*s == '-' || *s == '+')))
        return false;
    // strtoll reports overflow through errno and does not clear it on success, so an old error
    // would otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long v = strtoll(s, &end, base);
    // A non-empty rest at end refuses words such as "12x"; *out is left untouched on each failure.
    if (errno || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// Appends a finished chain at the end of *out.
void append_chain(CmdData_t** out, CmdData_t* chain)
{
    // Walks to the terminating null link, so frames already queued in *out stay in front, and an
    // empty list takes the chain as its head.
    while (*out)
        out = &(*out)->next;
    *out = chain;
}

// ---- assignments and labels ----

struct ButtonItem {
    const char* enc_who;
    const char* dec_who;
    int label;  // characters of a label item; 0 for an assignment
};
const ButtonItem kPrefsItem = {"pnl_enc_prefsassign", "pnl_dec_prefsassign", 0};
const ButtonItem kUtlItem = {"pnl_enc_utlassign", "pnl_dec_utlassign", 0};
const ButtonItem kKey2BusItem = {"pnl_enc_key2busassign", "pnl_dec_key2busassign", 0};
const ButtonItem kUtlLabelItem = {"pnl_enc_utllabel", "pnl_dec_utllabel", kUtlLabel};
const ButtonItem kKey2BusLabelItem = {"pnl_enc_key2buslabel", "pnl_dec_key2buslabel", kKey2BusLabel};

void print_message(const CmdData_t* chain)
{
    // The dump is for log level 0 or lower; at higher levels the formatting work is skipped.
    if (log_get_loglevel() > 0)
        return;
    for (const CmdData_t* n = chain; n; n = n->next) {
        // Three characters per byte for up to 64 bytes plus the final NUL; longer messages are
        // shown cut.
        char hex[3 * 64 + 1] = "";
        int len = n->length < 64 ? n->length : 64;
        for (int i = 0; i < len; ++i)
            snprintf(hex + 3 * i, 4, "%02X ", n->data[i]);
        Log_Output(0, kModule, "panel message: [%s].", hex);
    }
}

// "type,value": type 0 to 4, a page id in hexadecimal for type 1, else a 32-bit decimal.
bool assignment_data(const char* value, const char* who, uint8_t* data)
{
    Log_Output(0, kModule, "%s: value = [%s].", who, value);
    std::string w[2];
    long long type = 0, v = 0;
    // The type is parsed first because it decides the base of the second word.
    if (split_words(value, w, 2) != 2 || !number(w[0], 10, 0, 255, &type) || type > kMaxType)
        return false;
    // The decimal range spans both signed and unsigned 32-bit numbers: "2,-1" and "2,4294967295"
    // both pack as 02 FF FF FF FF, and dec_button prints either one as "2,-1".
    bool ok = type == kMenuShortcut ? number(w[1], 16, 0, 0xFFFFFFFFLL, &v)
                                    : number(w[1], 10, -0x80000000LL, 0xFFFFFFFFLL, &v);
    if (!ok)
        return false;
    // Writes exactly five bytes, type first: "1,0x1020" becomes 01 00 00 10 20. Nothing is written
    // when the value is refused.
    data[0] = (uint8_t)type;
    put_be32(data + 1, (uint32_t)v);
    return true;
}

// Builds one frame keyed by the button index. A write carries the packed value or label, any other
// command carries the index with no data, and a refused value returns -1 with *out unchanged.
int enc_button(const ButtonItem& item, ClientReqData_t* req, CmdData_t** out)
{
    // The frame has one byte for the index, which is enough for the largest set below, 192
    // buttons.
    const uint8_t index = (uint8_t)req->num_arg1;
    uint8_t data[kUtlLabel] = {};
    int n = 0;
    if (is_write(req->cmdid)) {
        if (item.label) {
            // Cut to the item's width, the rest NUL.
            strncpy((char*)data, req->value, (size_t)item.label);
            // A label is sent at full width even when the text is shorter, so the old characters
            // are overwritten by NULs.
            n = item.label;
        } else if (assignment_data(req->value, item.enc_who, data)) {
            n = 5;
        } else {
            return -1;  // nothing is sent for a value the item cannot hold
        }
    }
    // Built in a separate chain so that print_message logs just the new frames and not those
    // already waiting in *out.
    CmdData_t* chain = nullptr;
    if (pnl_enc_keyed_frame(req, &chain, &index, 1, data, n) < 0)
        return -1;
    print_message(chain);
    append_chain(out, chain);
    return 0;
}

// The panel's item of the block when it is to be shown: the record and its value bytes (after
// aid and command). 1 to show, 0 nothing to show, -1 no record.
int stored_value(ClientReqDataQueue_t* blk, const char* who, const uint8_t** v, int* len)
{
    // The caller gets a pointer into this buffer, so the value is good only until the next call of
    // this function.
    static uint8_t rec[BRIDGE_MSG_MAX];
    memset(rec, 0, sizeof rec);
    const int flag = pnl_dec_read_record(blk, rec, who);
    if (flag < 0)
        return -1;
    // In tally mode the value is shown regardless of the flag; otherwise only when the record is
    // marked for sending.
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND))) {
        Log_Output(0, kModule, "%s: no need to update knob value.", who);
        return 0;
    }
    // The word at offset 2 counts the bytes after the first four, and the value starts at offset
    // 8. A word of 10 gives end 14 and so 6 value bytes: index, type and four bytes of value. A
    // length that does not fit the buffer gives 0, which callers treat as nothing to show.
    const int end = 4 + be16(rec + 2);
    *v = rec + 8;
    *len = end > 8 && end <= BRIDGE_MSG_MAX ? end - 8 : 0;
    return 1;
}

// Checks the stored record against the row's button and formats it. An empty text with result 0
// means there is nothing for this row; -1 is kept for a missing record.
int dec_button(const ButtonItem& item, ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    // Cleared first, so that each early return leaves an empty text and not the caller's old one.
    set_text(value, size, "");
    const uint8_t* v = nullptr;
    int len = 0;
    const int r = stored_value(blk, item.dec_who, &v, &len);
    if (r <= 0)
        return r;
    // An answer for another button of this command is not this path's.
    if (len < 1 || !node || v[0] != (uint8_t)node->num_arg1)
        return 0;
    char text[64] = "";
    if (item.label) {
        // The first value byte is the index, so the label has at most len - 1 characters.
        const int n = len - 1 < item.label ? len - 1 : item.label;
        // A label that fills its width has no NUL, so strnlen bounds the copy.
        snprintf(text, sizeof text, "%.*s", (int)strnlen((const char*)v + 1, (size_t)n), (const char*)v + 1);
    } else if (len >= 6) {
        // A type above kMaxType matches neither branch below and leaves the text empty.
        const int type = v[1];
        // The page id is printed as four fixed bytes, so 00 00 10 20 reads "1,0x00001020", a form
        // that assignment_data accepts again.
        if (type == kMenuShortcut)
            snprintf(text, sizeof text, "%d,0x%02X%02X%02X%02X", type, v[2], v[3], v[4], v[5]);
        else if (type <= kMaxType)
            snprintf(text, sizeof text, "%d,%d", type, (int32_t)(uint32_t)(v[2] << 24 | v[3] << 16 | v[4] << 8 | v[5]));
    }
    Log_Output(0, kModule, "%s: [%s].", item.dec_who, text);
    set_text(value, size, text);
    return 0;
}

// ---- effect mode ----

struct OpItem {
    // The same setting has a different command number on the switcher and on the effects units;
    // enc_op puts the matching one into the row copy.
    uint8_t swr_cmd2;
    uint16_t fxu_cmd2;
    // Selects the encoder and the text form: a frame count when true, an on/off word when false.
    bool duration;
    const char* enc_who;
    const char* dec_who;
};
const OpItem kAutoSave = {0x50, 0x0050, false, "sys_enc_effectautosave", "sys_dec_effectautosave"};
const OpItem kDuration = {0x54, 0x0053, true, "sys_enc_kfduration", "sys_dec_kfduration"};

// Overwrites num_arg1, which until now only told the effects row from the switcher row, with the
// unit number to address.
int enc_fxu_unit(const OpItem& item, ClientReqData_t* r, CmdData_t** out, int unit)
{
    const int id = item.fxu_cmd2;
    r->num_arg1 = (uint16_t)unit;
    return item.duration ? fxu_enc_defkfduration(r, out, &id, 1)
                         : fxu_enc_byte_setup_multiple_ids(r, out, &id, 1);
}

// Serves both targets of an effect mode row: num_arg1 0 goes to the switcher, any other value to
// the effects units.
int enc_op(const OpItem& item, ClientReqData_t* req, CmdData_t** out)
{
    const int id = req->cmdid;
    // Other commands are refused before the row is touched, since the code below depends on
    // cmdargp.
    const bool served = id == CMD_ADD || id == CMD_REMOVE || id == CMD_PUT || id == CMD_GET ||
                        id == CMD_SET || id == CMD_READ || id == CMD_INITREAD;
    if (!served || !req->cmdargp)
        return -1;
    // The request and its row are copied because both are rewritten below; the menu's own row is
    // constant and shared. The copies are static, so each call overwrites those of the last one.
    static ClientReqData_t r;
    static CmdArg_t row;
    r = *req;
    r.aid = 0;  // the panel's aid of the level above is no switcher's or effects unit's
    row = *req->cmdargp;
    // Must follow the copy of *req, which would otherwise put back the pointer to the menu's row.
    r.cmdargp = &row;
    if (req->num_arg1 != 0) {
        r.pid = PID_FXUV2;
        row.cmd1 = 0x02;
        row.cmd2 = item.fxu_cmd2;
        if (id != CMD_INITREAD) {
            // Every unit is addressed, installed or not.
            int rc = 0;
            for (int unit = 1; unit <= 4; ++unit)
                rc = enc_fxu_unit(item, &r, out, unit);
            return rc;
        }
        // Units 3 and 4 are served on an initial read only in one of the two dual modes.
        const bool dual = is_pnl_dualsimulmode() || is_fxu_dualprocmode();
        int unit = 0;
        // An initial read is for a single unit, chosen by one bit: 1, 2, 4 and 8 stand for units 1
        // to 4. Any other value, a combination such as 3 included, gives unit 0, which sends
        // nothing and still returns 0.
        switch (req->hostinfo) {
        case 1: unit = 1; break;
        case 2: unit = 2; break;
        case 4: unit = dual ? 3 : 0; break;
        case 8: unit = dual ? 4 : 0; break;
        default: break;
        }
        return unit ? enc_fxu_unit(item, &r, out, unit) : 0;
    }
    r.pid = QLX_PROTOCOL;
    r.ea = QLX_EA_SETUP;
    row.cmd1 = 0x11;
    row.cmd2 = item.swr_cmd2;
    // A local chain lets a failed encoder's partial result be freed without disturbing *out.
    CmdData_t* chain = nullptr;
    const int rc = item.duration ? qlx_enc_kfduration(&r, &chain) : qlx_enc_byte_std(&r, &chain);
    if (rc < 0) {
        cmddata_free(chain);
        return -1;
    }
    append_chain(out, chain);
    return 0;
}

// The panel's frame rate r: a duration's BCD frames (at most r - 1), seconds, minutes, hours.
long duration_frames(const uint8_t* bcd)
{
    // Packed decimal, one digit per nibble: 0x25 gives 25.
    auto dec = [](uint8_t b) { return (long)((b >> 4) * 10 + (b & 0x0F)); };
    const long r = pnl_read_framerate();
    // The masks drop the bits above the tens digit, so flag bits there do not enter the count.
    long frames = dec(bcd[0] & 0x3F);
    if (frames > r - 1)
        frames = r - 1;
    // At 30 frames a second the bytes 12 05 01 00 give 12 + 30 * (60 + 5) = 1962 frames.
    return frames + r * (dec(bcd[3] & 0x7F) * 3600 + dec(bcd[2] & 0x7F) * 60 + dec(bcd[1] & 0x7F));
}

// Takes only the item's address from the block; the value itself is read from the stored record
// through the bridge.
int dec_op_fxu(const OpItem& item, ClientReqDataQueue_t* blk, char* value, int size)
{
    // The length word must fit the block and cover at least seven bytes, because m[0] to m[6] are
    // read below.
    if (!blk || blk->length < 2 || be16(blk->cmd_array) + 2 > blk->length || be16(blk->cmd_array) < 7)
        return -1;
    const int count = be16(blk->cmd_array);
    const uint8_t* m = blk->cmd_array + 2;  // from the host byte
    // The inner count should leave out the host byte, m[1] and itself, hence count - 3. A mismatch
    // is logged and decoding goes on.
    if (m[2] != count - 3)
        Log_Output(3, kModule, "%s: bc [%d] != length [%d], might be analyzed by another function.",
                   item.dec_who, m[2], count - 3);
    // Host and channel for the lookup come from this call and not from the message.
    uint8_t host = 3, ch = 0x01;
    fxu_get_host_and_refch(&host, &ch);
    static uint8_t rec[BRIDGE_MSG_MAX];
    memset(rec, 0, sizeof rec);
    rec[0] = host;
    rec[1] = m[1];
    rec[2] = 4;  // channel, cmd1, cmd2: no value yet
    rec[3] = ch;
    // The top bit of the command byte is cleared, so that the lookup uses the plain command
    // number.
    rec[4] = (uint8_t)(m[4] & 0x7F);
    rec[5] = m[5];
    rec[6] = m[6];
    // The header built above is the key; on success the value is read from offset 7, just after
    // it.
    const int flag = fxu_bridgefunc_bufaccess(RD_DATA, rec);
    // A missing record is not an error here: the text stays empty and the result is 0.
    if (flag < 0 || !(TallyMode || (flag & BUFHEAD_NEEDSEND))) {
        Log_Output(0, kModule, "%s: no need to update value.", item.dec_who);
        return 0;
    }
    if (item.duration) {
        snprintf(value, (size_t)size, "%ld", duration_frames(rec + 7));
    } else {
        // A number without an entry in the table gives an empty text.
        const char* t = valentry_find_num(fxuval_onoff, rec[7]);
        set_text(value, size, t ? t : "");
    }
    return 0;
}

int dec_op_swr(const OpItem& item, ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    // The length word does not count its own two bytes, hence + 2; -1 marks a block that is
    // missing or too short to hold the word.
    const int n = blk && blk->length >= 2 ? be16(blk->cmd_array) + 2 : -1;
    static uint8_t rec[BRIDGE_MSG_MAX];
    memset(rec, 0, sizeof rec);
    // The n < 0 test must come first: it keeps a null blk from being read in the tests after it.
    if (n < 0 || n > blk->length || qlx_dec_pack_qlxcommand(n, blk->cmd_array, rec, node) != 0) {
        Log_Output(3, kModule, "%s: qlx_dec_pack_qlxcommand returns -1, EXIT", item.dec_who);
        return -1;
    }
    rec[4] &= 0x7F;
    const int flag = qlx_bridgefunc_bufaccess(RD_DATA, rec);
    if (flag < 0 || !(TallyMode || (flag & BUFHEAD_NEEDSEND)))
        return 0;
    if (item.duration) {
        uint32_t frames;
        // memcpy is used because offset 6 need not be aligned for a 32-bit read.
        memcpy(&frames, rec + 6, 4);  // the mirror keeps the count in host order
        snprintf(value, (size_t)size, "%ld", (long)frames);
    } else {
        const char* t = valentry_find_num(val_onoff, rec[6]);
        set_text(value, size, t ? t : "");
    }
    return 0;
}

int dec_op(const OpItem& item, ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    set_text(value, size, "");
    // Mirrors the choice in enc_op; without a node the answer is decoded as the switcher's.
    if (node && node->num_arg1 != 0)
        return dec_op_fxu(item, blk, value, size);
    return dec_op_swr(item, blk, node, value, size);
}
}  // namespace

int pnl_enc_prefsassign(ClientReqData_t* req, CmdData_t** out) { return enc_button(kPrefsItem, req, out); }
int pnl_dec_prefsassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_button(kPrefsItem, blk, node, value, size);
}
int pnl_enc_utlassign(ClientReqData_t* req, CmdData_t** out) { return enc_button(kUtlItem, req, out); }
int pnl_dec_utlassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_button(kUtlItem, blk, node, value, size);
}
int pnl_enc_key2busassign(ClientReqData_t* req, CmdData_t** out) { return enc_button(kKey2BusItem, req, out); }
int pnl_dec_key2busassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_button(kKey2BusItem, blk, node, value, size);
}
int pnl_enc_utllabel(ClientReqData_t* req, CmdData_t** out) { return enc_button(kUtlLabelItem, req, out); }
int pnl_dec_utllabel(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_button(kUtlLabelItem, blk, node, value, size);
}
int pnl_enc_key2buslabel(ClientReqData_t* req, CmdData_t** out) { return enc_button(kKey2BusLabelItem, req, out); }
int pnl_dec_key2buslabel(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_button(kKey2BusLabelItem, blk, node, value, size);
}

// The two numbers go out as plain data with no key bytes: "2,17" becomes 02 11.
int pnl_enc_menushortcut(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write(req->cmdid))
        return -1;  // written only: nothing to read or subscribe
    std::string w[2];
    long long mode = 0, num = 0;
    if (split_words(req->value, w, 2) != 2 || !number(w[0], 10, 0, 255, &mode) || !number(w[1], 10, 0, 255, &num))
        return -1;
    const uint8_t data[2] = {(uint8_t)mode, (uint8_t)num};
    return pnl_enc_keyed_frame(req, out, nullptr, 0, data, 2);
}

int pnl_enc_panelselect(ClientReqData_t* req, CmdData_t** out)
{
    // A read sends these three bytes too, all zero.
    uint8_t data[3] = {};
    if (is_write(req->cmdid)) {
        std::string w[2];
        long long mode = 0, num = 0;
        if (split_words(req->value, w, 2) != 2 || !number(w[0], 10, 0, 255, &mode) ||
            !number(w[1], 10, 0, 0xFFFF, &num))
            return -1;
        data[0] = (uint8_t)mode;
        // The second number is 16 bits wide, high byte first: "1,300" becomes 01 01 2C.
        put_be16(data + 1, (uint16_t)num);
    }
    return pnl_enc_keyed_frame(req, out, nullptr, 0, data, 3);
}

// This item has no index byte, so the value starts with the mode and there is no button to compare
// with the node.
int pnl_dec_panelselect(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v = nullptr;
    int len = 0;
    const int r = stored_value(blk, "pnl_dec_panelselect", &v, &len);
    // A record shorter than mode and number counts as nothing to show; only a missing record is an
    // error.
    if (r <= 0 || len < 3)
        return r < 0 ? -1 : 0;
    char text[32];
    snprintf(text, sizeof text, "%d,%d", v[0], be16(v + 1));
    set_text(value, size, text);
    return 0;
}

int sys_enc_effectautosave(ClientReqData_t* req, CmdData_t** out) { return enc_op(kAutoSave, req, out); }
int sys_dec_effectautosave(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_op(kAutoSave, blk, node, value, size);
}
int sys_enc_kfduration(ClientReqData_t* req, CmdData_t** out) { return enc_op(kDuration, req, out); }
int sys_dec_kfduration(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_op(kDuration, blk, node, value, size);
}

namespace {
// Pastes kind into the handler names, so a set's encoder and decoder cannot be mismatched.
#define ASSIGN_ROW(cmd, kind) MENU_LEAF_READ("", 0, cmd, 0, pnl_enc_##kind, pnl_dec_##kind, 0x1)
// The row's number arrives in num_arg1, which enc_button sends as the index and dec_button
// compares with the answer.
constexpr auto kPrefsSet = menu_numbered<16>(0, CW_NUMARG1, 0, ASSIGN_ROW(kPrefsCmd, prefsassign));
constexpr auto kUtlSet = menu_numbered<192>(0, CW_NUMARG1, 0, ASSIGN_ROW(kUtlCmd, utlassign));
constexpr auto kUtlLabelSet = menu_numbered<192>(0, CW_NUMARG1, 0, ASSIGN_ROW(kUtlLabelCmd, utllabel));
constexpr auto kKey2BusSet = menu_numbered<160>(0, CW_NUMARG1, 0, ASSIGN_ROW(kKey2BusCmd, key2busassign));
constexpr auto kKey2BusLabelSet =
    menu_numbered<160>(0, CW_NUMARG1, 0, ASSIGN_ROW(kKey2BusLabelCmd, key2buslabel));
#undef ASSIGN_ROW

// The selection rows are operation items (aid 11) among the set-up rows.
#define SELECT_ROWS                                                                                    \
    MENU_LEAF("Short Cut", CW(CW_AID, 11), kShortCutCmd, 0, pnl_enc_menushortcut, nullptr),          \
        MENU_LEAF_READ("Panel Select", CW(CW_AID, 11), kPanelSelectCmd, 0, pnl_enc_panelselect,     \
                       pnl_dec_panelselect, 0x1)
const CmdArg_t kUtlRows[] = {
    MENU_NODE("Set", 0, kUtlSet.data()), MENU_NODE("Label", 0, kUtlLabelSet.data()), SELECT_ROWS, CMDARG_END,
};
const CmdArg_t kKey2BusRows[] = {
    MENU_NODE("Set", 0, kKey2BusSet.data()), MENU_NODE("Label", 0, kKey2BusLabelSet.data()), SELECT_ROWS,
    CMDARG_END,
};
const CmdArg_t kPrefsRows[] = {
    MENU_NODE("Set", 0, kPrefsSet.data()),
    MENU_NODE("Utility Module Assign", 0, kUtlRows),
    MENU_NODE("Key2 Bus Button Assign", 0, kKey2BusRows),
    SELECT_ROWS,
    CMDARG_END,
};
#undef SELECT_ROWS
// The aid 10 given here is for the assignment and label rows; the selection rows below it carry
// their own aid 11.
const CmdArg_t kPanelRows[] = {MENU_NODE("Prefs/Utility", CW(CW_AID, 10), kPrefsRows), CMDARG_END};

// The row flags are the requests' routing words; num_arg1 tells the effects units' rows.
const CmdArg_t kAutoSaveRows[] = {
    MENU_LEAF_READ("QLX", 0x20000000u | CW(CW_NUMARG1, 0), 0, 0, sys_enc_effectautosave, sys_dec_effectautosave, 0x6),
    MENU_LEAF_READ("FXU", 0xA1000000u | CW(CW_NUMARG1, 1), 0, 0, sys_enc_effectautosave, sys_dec_effectautosave, 0x78),
    CMDARG_END,
};
const CmdArg_t kDurationRows[] = {
    MENU_LEAF_READ("QLX", CW(CW_NUMARG1, 0), 0, 0, sys_enc_kfduration, sys_dec_kfduration, 0x6),
    MENU_LEAF_READ("FXU", 0xA1000000u | CW(CW_NUMARG1, 1), 0, 0, sys_enc_kfduration, sys_dec_kfduration, 0x78),
    CMDARG_END,
};
const CmdArg_t kEffectModeRows[] = {
    MENU_NODE("Effect Auto Save", 0, kAutoSaveRows),
    MENU_NODE("Default KF Duration", 0, kDurationRows),
    CMDARG_END,
};

// Must stay below the tables: objects of one source file are initialised in order, so the rows are
// ready when this constructor receives them.
TreeArea gPrefsArea("Engineering Setup@Panel", kPanelRows);
// "Effect Mode" as the panel's own rows open it (aid 10), whichever registration comes first.
const CmdArg_t kOperationRows[] = {MENU_NODE("Effect Mode", CW(CW_AID, 10), kEffectModeRows), CMDARG_END};
TreeArea gEffectModeArea("Engineering Setup@Panel@Operation", kOperationRows);
}  // namespace
