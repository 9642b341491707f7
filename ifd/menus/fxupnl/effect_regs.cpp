// Effect register handlers and their rows below "Effect@Effect" and "Macro@Register" (see
// effect_regs.h).
#include "menus/fxupnl/effect_regs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/pnl_events.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/util.h"
#include "menus/fxupnl/headers.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/rows.h"
#include "menus/valentry.h"

const ValEntry_t val_effectregionstr[] = {
    {"P/P", 0},        {"M/E-1", 1},      {"M/E-2", 2},      {"M/E-3", 3},
    {"P/P Sub", 4},    {"M/E-1 Sub", 5},  {"M/E-2 Sub", 6},  {"M/E-3 Sub", 7},
    {"User1", 8},      {"User2", 9},      {"User3", 10},     {"User4", 11},
    {"User5", 12},     {"User6", 13},     {"User7", 14},     {"User8", 15},
    {"FXU1", 16},      {"FXU2", 17},      {"FXU3", 18},      {"FXU4", 19},
    {"FXU5", 20},      {"FXU6", 21},      {"FXU7", 22},      {"FXU8", 23},
    {"FXU1", 32},      {"FXU2", 33},      {"FXU3", 34},      {"FXU4", 35},
    {"FXU5", 36},      {"FXU6", 37},      {"FXU7", 38},      {"FXU8", 39},
    {"Dev1", 48},      {"Dev2", 49},      {"Dev3", 50},      {"Dev4", 51},
    {"Dev5", 52},      {"Dev6", 53},      {"Dev7", 54},      {"Dev8", 55},
    {"Dev9", 56},      {"Dev10", 57},     {"Dev11", 58},     {"Dev12", 59},
    {"P-Bus", 64},     {"GPI", 65},       {"RTR", 66},       {"SP", 67},
    {"MACRO", 68},     {"MACRO TL", 69},  {"Master", 128},   {nullptr, 0},
};

const uint8_t RegionBitmapTable[64] = {
    0,  1,  2,  3,                                   // bits 0-3: the banks
    8,  9,  10, 11, 12, 13, 14, 15,                  // 4-11: user regions
    16, 17, 18, 19, 20, 21, 22, 23,                  // 12-19: effects-unit channels
    32, 33, 34, 35, 36, 37, 38, 39,                  // 20-27: their channel groups
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,  // 28-39: device timelines
    64, 65, 66, 67, 68,                              // 40-44: P-Bus, GPI, RTR, SP, macro
    4,  5,  6,  7,                                   // 45-48: the banks' Sub
    69,                                              // 49: macro timeline
};

namespace {

enum { kModule = 1014, kAidTimeline = 0x1000, kListClients = 31 };

int region_of(const ClientReqData_t* req) { return req->num_arg1; }

bool put_or_set(const ClientReqData_t* req) { return req->cmdid == CMD_PUT || req->cmdid == CMD_SET; }

// The one-byte command form: host 0, protocol 4, length 3 (grown by the data), aid 0x1000 and
// the row's command byte, then the data.
void effect_pack_pnlheader(const ClientReqData_t* req, CmdData_t** out, const std::vector<uint8_t>& data)
{
    CmdData_t* node = cmddata_append(out);
    uint8_t* p = node->data;
    p[0] = 0;
    p[1] = PID_PANEL;
    put_be16(p + 2, (uint16_t)(3 + data.size()));
    put_be16(p + 4, kAidTimeline);
    p[6] = (uint8_t)(req->cmdargp ? req->cmdargp->cmd1 : 0);
    memcpy(p + 7, data.data(), data.size());
    node->length = (uint16_t)(7 + data.size());
}

void push16(std::vector<uint8_t>& d, unsigned v)
{
    d.push_back((uint8_t)(v >> 8));
    d.push_back((uint8_t)v);
}

// The comma fields of a value, as written (no blanks trimmed: names may hold them).
std::vector<std::string> fields(const char* text)
{
    std::vector<std::string> out;
    std::string t = text ? text : "";
    size_t at = 0;
    for (;;) {
        size_t e = t.find(',', at);
        out.push_back(t.substr(at, e == std::string::npos ? std::string::npos : e - at));
        if (e == std::string::npos)
            return out;
        at = e + 1;
    }
}

// A decimal number of lo..hi, or -1.
long number(const std::string& s, long lo, long hi)
{
    if (s.empty() || s.size() > 6)
        return -1;
    for (char c : s)
        if (!isdigit((unsigned char)c))
            return -1;
    long v = strtol(s.c_str(), nullptr, 10);
    return v >= lo && v <= hi ? v : -1;
}

// The 64-bit mask of a mask text; false for a text that is no mask (empty, over 16 digits, or a
// character that is no hexadecimal digit).
bool parse_mask(const std::string& text, uint64_t* mask)
{
    if (text.empty() || text.size() > 16)
        return false;
    uint64_t m = 0;
    for (char c : text) {
        if (!isxdigit((unsigned char)c))
            return false;
        m = m << 4 | (uint64_t)(isdigit((unsigned char)c) ? c - '0' : (tolower((unsigned char)c) - 'a' + 10));
    }
    *mask = m;
    return true;
}

// The fields of a mask operation: the mask and at least `count` fields in all.
bool mask_fields(const ClientReqData_t* req, size_t count, const char* who, uint64_t* mask,
                 std::vector<std::string>* f)
{
    *f = fields(req->value);
    if (f->size() < count) {
        Log_Output(3, kModule, "%s: value [%s] has too few fields.", who, req->value);
        return false;
    }
    if (!parse_mask((*f)[0], mask)) {
        Log_Output(3, kModule, "%s: illegal region mask [%s].", who, (*f)[0].c_str());
        return false;
    }
    return true;
}

// The first and last register of a mask operation: 1 <= first <= last <= 399.
bool register_span(const std::vector<std::string>& f, const char* who, long* first, long* last)
{
    *first = number(f[1], 1, EFFECTREG_REGISTERS - 1);
    *last = number(f[2], 1, EFFECTREG_REGISTERS - 1);
    if (*first < 0 || *last < *first) {
        Log_Output(3, kModule, "%s: illegal registers [%s] to [%s].", who, f[1].c_str(), f[2].c_str());
        return false;
    }
    return true;
}

bool is_true(const std::string& s) { return s == "true"; }

// The common start of a span operation: put or set only (other ids logged when logIds), the
// mask and the first and last register of a value of at least `count` fields.
bool span_request(const ClientReqData_t* req, size_t count, const char* who, bool logIds, uint64_t* mask,
                  std::vector<std::string>* f, long* first, long* last)
{
    if (!put_or_set(req)) {
        if (logIds)
            Log_Output(0, kModule, "%s: illegal cmd_id [%d].", who, req->cmdid);
        return false;
    }
    return mask_fields(req, count, who, mask, f) && register_span(*f, who, first, last);
}

// One node per region bit of the mask, in rising bit order; data(bit, region, &bytes) fills a
// node's data or refuses the bit (false). -1 when no node was made.
template <typename Fn>
int per_region(ClientReqData_t* req, CmdData_t** out, uint64_t mask, Fn data)
{
    int made = 0;
    for (int bit = 0; bit < 64; ++bit) {
        if (!(mask >> bit & 1))
            continue;
        std::vector<uint8_t> d;
        const int region = RegionBitmapTable[bit];
        d.push_back((uint8_t)region);
        if (!data(bit, &d))
            continue;
        effect_pack_pnlheader(req, out, d);
        ++made;
    }
    return made ? 0 : -1;
}

// Marks every register of the region for its subscribers' next lines.
void mark_region(int region, bool subscribe)
{
    const int n = effect_region_registers(region);
    for (int i = 0; i < n; ++i) {
        BufHead_t& h = EffectRegStatus[region][i].h;
        if (subscribe && h.refcount < 127)
            ++h.refcount;
        h.sendcount = h.refcount;
        h.flag |= BUFHEAD_NEEDSEND;
    }
    IsEffectRegStatusChanged[region] = 1;
    effect_regstat_changed();
}

void unsubscribe_region(int region)
{
    const int n = effect_region_registers(region);
    for (int i = 0; i < n; ++i) {
        BufHead_t& h = EffectRegStatus[region][i].h;
        if (h.refcount > 0)
            --h.refcount;
    }
}

void mark_head(BufHead_t& h)
{
    h.sendcount = h.refcount;
    h.flag |= BUFHEAD_NEEDSEND;
}

// "<path><line>" CR LF to every subscribed text client of the node.
void queue_list_line(const CmdString_t* node, const char* line)
{
    std::string text = std::string(node->strp ? node->strp : "") + line + "\r\n";
    for (int c = 0; c < kListClients; ++c)
        if (node->cid & (1u << c))
            ifd_queue_client_text(c, text.c_str(), (int)text.size());
}

}  // namespace

int effect_search_regionid(const char* name)
{
    return name ? valentry_find_text(val_effectregionstr, name) : -1;
}

const char* effect_search_regionstr(int id) { return valentry_find_num(val_effectregionstr, id); }

int is_regionbitmap_on(const char* text, int bit)
{
    if (!text || bit < 0 || bit > 63)
        return 0;
    std::string t = text;
    if (t.size() > 16)
        return -1;
    uint64_t m = 0;
    if (!t.empty() && !parse_mask(t, &m))
        return -1;
    return (int)(m >> bit & 1);
}

int is_fxuregion(int id) { return (id >= 16 && id <= 23) || (id >= 32 && id <= 39); }

int is_dev_pbus_region(int id) { return (id >= 48 && id <= 59) || id == 64 || id == 68; }

int effect_region_registers(int id)
{
    if (is_fxuregion(id))
        return 400;
    if (is_dev_pbus_region(id))
        return 251;
    return 100;
}

// ---- register lists ---------------------------------------------------------------------------

int effect_enc_regstat(ClientReqData_t* req, CmdData_t** out)
{
    (void)out;
    const int region = region_of(req);
    if (region >= EFFECTREG_REGIONS) {
        Log_Output(3, kModule, "effect_enc_regstat: illegal region_id [%d].", region);
        return -1;
    }
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_READ: mark_region(region, false); return 0;
    case CMD_REMOVE: return 0;
    case CMD_SUBSCRIBED: mark_region(region, true); return 0;
    case CMD_UNSUBSCRIBED: unsubscribe_region(region); return 0;
    default: return -1;
    }
}

void effect_regstat_line(int region, int reg, char* out, int size)
{
    const EffectRegStatus_t& own = EffectRegStatus[region][reg];
    char raw[9] = {};
    memcpy(raw, own.name, 8);
    uint8_t attr = own.attr;
    unsigned duration = own.duration;
    // An effects-unit channel shows what its channel group holds where it has nothing itself.
    if (region >= 16 && region <= 23) {
        const EffectRegStatus_t& grp = EffectRegStatus[region + 16][reg];
        if (duration == 0)
            duration = grp.duration;
        attr |= grp.attr;
        if (!raw[0])
            memcpy(raw, grp.name, 8);
    }
    char name[9];
    ifd_list_name(name, sizeof name, raw, 8, kModule, "effect_regstat_line");
    snprintf(out, (size_t)size, "%d,%s,%s,%s,%s,%u", reg, attr & 0x01 ? "" : "E", name,
             attr & 0x02 ? "L" : "", attr & 0x80 ? "D" : "", duration);
}

int effect_dec_regstat(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    (void)blk;
    if (size > 0)
        value[0] = '\0';
    if (!node)
        return -1;
    const int region = node->num_arg1;
    if (region > 128) {
        Log_Output(3, kModule, "effect_dec_regstat: illegal region_id [%d].", region);
        return -1;
    }
    if (!IsEffectRegStatusChanged[region])
        return 1;
    const int n = effect_region_registers(region);
    const bool fxu = is_fxuregion(region);
    bool left = false;
    for (int i = 0; i < n; ++i) {
        BufHead_t& h = EffectRegStatus[region][i].h;
        if (h.sendcount <= 0)
            continue;
        if (fxu && i % 100 == 0) {
            h.sendcount = 0;  // 0, 100, 200 and 300 are no registers of an effects unit
            continue;
        }
        char line[64];
        effect_regstat_line(region, i, line, sizeof line);
        queue_list_line(node, line);
        if (--h.sendcount == 0)
            h.flag &= (uint8_t)~BUFHEAD_NEEDSEND;
        left = left || h.sendcount > 0;
    }
    // Two rows may list one region (the macro registers): the mark stays until every row has
    // sent its lines, or the second would find nothing to send; the next pass looks again.
    if (!left)
        IsEffectRegStatusChanged[region] = 0;
    else
        effect_regstat_changed();
    return 1;
}

// ---- temporary durations ----------------------------------------------------------------------

int effect_enc_tempduration(ClientReqData_t* req, CmdData_t** out)
{
    const int region = region_of(req);
    if (region > 128) {
        Log_Output(3, kModule, "effect_enc_tempduration: illegal region_id [%d].", region);
        return -1;
    }
    BufHead_t& h = EffectTempDuration[region].h;
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET: {
        // The pages send 0 to 999 (the knob's range).
        const long v = number(req->value, 0, 999);
        if (v < 0) {
            Log_Output(3, kModule, "effect_enc_tempduration: illegal duration [%s].", req->value);
            return -1;
        }
        std::vector<uint8_t> d = {(uint8_t)region};
        push16(d, (unsigned)v);
        effect_pack_pnlheader(req, out, d);
        if (region >= 16 && region <= 23) {
            d[0] = (uint8_t)(region + 16);
            effect_pack_pnlheader(req, out, d);
        }
        return 0;
    }
    case CMD_ADD:
    case CMD_READ: mark_head(h); return 0;
    case CMD_REMOVE: return 0;
    case CMD_SUBSCRIBED:
        if (h.refcount < 127)
            ++h.refcount;
        mark_head(h);
        return 0;
    case CMD_UNSUBSCRIBED:
        if (h.refcount > 0)
            --h.refcount;
        return 0;
    default: return -1;
    }
}

int effect_dec_tempduration(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    (void)blk;
    if (size > 0)
        value[0] = '\0';
    if (!node)
        return -1;
    const int region = node->num_arg1;
    if (region > 128) {
        Log_Output(3, kModule, "effect_dec_tempduration: illegal region_id [%d].", region);
        return -1;
    }
    BufHead_t& h = EffectTempDuration[region].h;
    if (h.sendcount == 0)
        return 1;
    unsigned duration = EffectTempDuration[region].duration;
    if (region >= 16 && region <= 23 && duration == 0)
        duration = EffectTempDuration[region + 16].duration;
    char line[16];
    snprintf(line, sizeof line, "%u", duration);
    queue_list_line(node, line);
    if (h.sendcount > 0)
        --h.sendcount;
    if (h.sendcount == 0)
        h.flag &= (uint8_t)~BUFHEAD_NEEDSEND;
    return 1;
}

// ---- operations on a region mask --------------------------------------------------------------

int effect_enc_effectdissolve(ClientReqData_t* req, CmdData_t** out)
{
    uint64_t mask;
    std::vector<std::string> f;
    long first, last;
    if (!span_request(req, 5, "effect_enc_effectdissolve", true, &mask, &f, &first, &last))
        return -1;
    const long duration = number(f[4], 0, 999);
    if (duration < 0) {
        Log_Output(3, kModule, "effect_enc_effectdissolve: illegal duration [%s].", f[4].c_str());
        return -1;
    }
    const unsigned word = (unsigned)duration | (is_true(f[3]) ? 0x8000u : 0);
    return per_region(req, out, mask, [&](int, std::vector<uint8_t>* d) {
        push16(*d, (unsigned)first);
        push16(*d, (unsigned)last);
        push16(*d, word);
        return true;
    });
}

int effect_enc_lock(ClientReqData_t* req, CmdData_t** out)
{
    uint64_t mask;
    std::vector<std::string> f;
    long first, last;
    if (!span_request(req, 4, "effect_enc_lock", true, &mask, &f, &first, &last))
        return -1;
    const uint8_t on = is_true(f[3]) ? 1 : 0;
    return per_region(req, out, mask, [&](int, std::vector<uint8_t>* d) {
        push16(*d, (unsigned)first);
        push16(*d, (unsigned)last);
        d->push_back(on);
        return true;
    });
}

int effect_enc_delete(ClientReqData_t* req, CmdData_t** out)
{
    uint64_t mask;
    std::vector<std::string> f;
    long first, last;
    if (!span_request(req, 3, "effect_enc_delete", false, &mask, &f, &first, &last))
        return -1;
    return per_region(req, out, mask, [&](int bit, std::vector<uint8_t>* d) {
        long a = first, b = last;
        if (bit >= 12 && bit <= 27) {
            // The effects units keep every number.
        } else if ((bit >= 28 && bit <= 40) || bit == 44) {
            if (a > 251)
                return false;
            if (b > 251)
                b = 250;
        } else {
            if (a > 100)
                return false;
            if (b > 100)
                b = 99;
        }
        push16(*d, (unsigned)a);
        push16(*d, (unsigned)b);
        return true;
    });
}

int effect_enc_rename(ClientReqData_t* req, CmdData_t** out)
{
    const char* who = "effect_enc_rename";
    if (!put_or_set(req))
        return -1;
    uint64_t mask;
    std::vector<std::string> f;
    if (!mask_fields(req, 3, who, &mask, &f))
        return -1;
    const long reg = number(f[1], 1, EFFECTREG_REGISTERS - 1);
    if (reg < 0) {
        Log_Output(3, kModule, "effect_enc_rename: illegal register [%s].", f[1].c_str());
        return -1;
    }
    // The name is the rest of the value; a control character would reach the panel's lists.
    std::string name = req->value;
    name = name.substr(f[0].size() + 1 + f[1].size() + 1);
    for (char c : name)
        if ((unsigned char)c < 0x20 || c == 0x7F) {
            Log_Output(3, kModule, "effect_enc_rename: name with a control character refused.");
            return -1;
        }
    uint8_t n8[8] = {};
    memcpy(n8, name.data(), name.size() < 8 ? name.size() : 8);
    return per_region(req, out, mask, [&](int, std::vector<uint8_t>* d) {
        push16(*d, (unsigned)reg);
        d->insert(d->end(), n8, n8 + 8);
        return true;
    });
}

// ---- operations between two regions ----------------------------------------------------------

namespace {

// A region name of a copy, move, swap or merge: the Effect menu's "MACRO" is the macro
// timeline. -1 (logged) for a name no region has: nothing may go to a region 0xFF.
int pair_region(const ClientReqData_t* req, const std::string& name, const char* who)
{
    int id = effect_search_regionid(name.c_str());
    if (id < 0) {
        Log_Output(3, kModule, "%s: unknown region [%s].", who, name.c_str());
        return -1;
    }
    if (req->num_arg1 == 1 && id == 68)
        id = 69;
    return id;
}

// Copy, move and swap (source, first, last, destination, destination first, W/o Name) and merge
// (source, register, destination, register): one node, and a second for the channel groups when
// the source is an effects-unit channel.
int pair_operation(ClientReqData_t* req, CmdData_t** out, bool merge, const char* who)
{
    if (!put_or_set(req))
        return -1;
    std::vector<std::string> f = fields(req->value);
    if (f.size() < (merge ? 4u : 6u)) {
        Log_Output(3, kModule, "%s: value [%s] has too few fields.", who, req->value);
        return -1;
    }
    const size_t at = merge ? 2 : 3;  // the destination's name
    const int src = pair_region(req, f[0], who), dst = pair_region(req, f[at], who);
    if (src < 0 || dst < 0)
        return -1;
    const long first = number(f[1], 1, EFFECTREG_REGISTERS - 1);
    const long last = merge ? first : number(f[2], 1, EFFECTREG_REGISTERS - 1);
    const long to = number(f[at + 1], 1, EFFECTREG_REGISTERS - 1);
    if (first < 0 || last < first || to < 0) {
        Log_Output(3, kModule, "%s: illegal registers in [%s].", who, req->value);
        return -1;
    }
    const uint8_t flag = !merge && is_true(f[5]) ? 1 : 3;
    auto node = [&](int s, int d) {
        std::vector<uint8_t> b = {(uint8_t)s};
        push16(b, (unsigned)first);
        if (!merge)
            push16(b, (unsigned)last);
        b.push_back((uint8_t)d);
        push16(b, (unsigned)to);
        if (!merge)
            b.push_back(flag);
        effect_pack_pnlheader(req, out, b);
    };
    node(src, dst);
    if (src >= 16 && src <= 23)
        node(src + 16, dst + 16);
    return 0;
}

}  // namespace

int effect_enc_copymove(ClientReqData_t* req, CmdData_t** out)
{
    return pair_operation(req, out, false, "effect_enc_copymove");
}

int effect_enc_merge(ClientReqData_t* req, CmdData_t** out)
{
    return pair_operation(req, out, true, "effect_enc_merge");
}

int effect_enc_xpthold(ClientReqData_t*, CmdData_t**) { return -1; }

// ---- panel notices ----------------------------------------------------------------------------

int effect_dec_timelinecmd_tally(const uint8_t* msg)
{
    if (!msg)
        return -1;
    // [4][length][aid][command][region] ...; the length counts from the aid on.
    const int length = be16(msg + 1);
    const int cmd = msg[5];
    if (length < 4)
        return -1;
    const int region = msg[6];
    if (region > 128) {
        Log_Output(3, kModule, "effect_dec_timelinecmd_tally: illegal region_id [%d].", region);
        return -1;
    }
    if (cmd == 6) {
        if (length < 6)
            return -1;
        EffectTempDuration[region].duration = (uint16_t)(be16(msg + 7) & 0x07FF);
        mark_head(EffectTempDuration[region].h);
        if (region >= 32 && region <= 39)
            mark_head(EffectTempDuration[region - 16].h);
        return 0;
    }
    if (cmd != 32)
        return -1;
    if (length < 17)
        return -1;
    const int reg = be16(msg + 7);
    if (reg >= effect_region_registers(region)) {
        Log_Report(REPORT_STDOUT, 3, kModule,
                   "effect_dec_timelinecmd_tally: illegal region_id [0x%04X] or reg_num [0x%04X].",
                   region, reg);
        return -1;
    }
    EffectRegStatus_t& r = EffectRegStatus[region][reg];
    memcpy(r.name, msg + 9, 8);
    r.nul = 0;
    r.attr = msg[17];
    r.duration = be16(msg + 18);
    mark_head(r.h);
    IsEffectRegStatusChanged[region] = 1;
    if (region >= 32 && region <= 39) {
        mark_head(EffectRegStatus[region - 16][reg].h);
        IsEffectRegStatusChanged[region - 16] = 1;
    }
    effect_regstat_changed();
    return 0;
}

void effect_regs_install() { gPnlEventHooks.timelinecmd_tally = effect_dec_timelinecmd_tally; }

// ---- rows -------------------------------------------------------------------------------------

namespace {

#define LIST(name, id) MENU_LEAF(name, CW(CW_NUMARG1, id), 0x20, 0, effect_enc_regstat, effect_dec_regstat)
#define TEMP(name, id) MENU_LEAF(name, CW(CW_NUMARG1, id), 0x86, 0, effect_enc_tempduration, effect_dec_tempduration)
// The regions of the menu program's effect pages, and the effects-unit channel groups.
#define REGIONS(X)                                                                            \
    X("P/P", 0), X("M/E-1", 1), X("M/E-2", 2), X("M/E-3", 3), X("P/P Sub", 4),                \
        X("M/E-1 Sub", 5), X("M/E-2 Sub", 6), X("M/E-3 Sub", 7), X("User1", 8), X("User2", 9), \
        X("User3", 10), X("User4", 11), X("User5", 12), X("User6", 13), X("User7", 14),       \
        X("User8", 15), X("FXU1", 16), X("FXU2", 17), X("FXU3", 18), X("FXU4", 19),           \
        X("FXU5", 20), X("FXU6", 21), X("FXU7", 22), X("FXU8", 23), X("FXU1G", 32),           \
        X("FXU2G", 33), X("FXU3G", 34), X("FXU4G", 35), X("FXU5G", 36), X("FXU6G", 37),       \
        X("FXU7G", 38), X("FXU8G", 39), X("Dev1", 48), X("Dev2", 49), X("Dev3", 50),          \
        X("Dev4", 51), X("Dev5", 52), X("Dev6", 53), X("Dev7", 54), X("Dev8", 55),            \
        X("Dev9", 56), X("Dev10", 57), X("Dev11", 58), X("Dev12", 59), X("P-Bus", 64),        \
        X("GPI", 65), X("MACRO", 69)

// The Effect menu's "MACRO" is the macro timeline, as its region mask (bit 49) and its copies
// have it: the lists and durations of the Effect pages' MCRO region follow what they change.
// 48 lists: the 47 regions above and the macro timeline by its own name.
const CmdArg_t kList[] = {REGIONS(LIST), LIST("MACRO TL", 69), CMDARG_END};
// 47 temporary durations.
const CmdArg_t kTempDuration[] = {REGIONS(TEMP), CMDARG_END};

const CmdArg_t kAttribute[] = {
    MENU_NODE("List", 0, kList),
    MENU_NODE("Temporary Duration", 0, kTempDuration),
    MENU_LEAF("Effect Dissolve", 0, 0xA7, 0, effect_enc_effectdissolve, nullptr),
    MENU_LEAF("Xpt Hold", 0, 0, 0, effect_enc_xpthold, nullptr),
    CMDARG_END,
};
const CmdArg_t kLock[] = {MENU_LEAF("Lock", 0, 0xA5, 0, effect_enc_lock, nullptr), CMDARG_END};
const CmdArg_t kCopyMerge[] = {
    MENU_LEAF("Copy", 0, 0xA0, 0, effect_enc_copymove, nullptr),
    MENU_LEAF("Merge", 0, 0xA3, 0, effect_enc_merge, nullptr),
    CMDARG_END,
};
const CmdArg_t kMove[] = {MENU_LEAF("Move", 0, 0xA1, 0, effect_enc_copymove, nullptr), CMDARG_END};
const CmdArg_t kSwap[] = {MENU_LEAF("Swap", 0, 0xA4, 0, effect_enc_copymove, nullptr), CMDARG_END};
const CmdArg_t kDelete[] = {MENU_LEAF("Delete", 0, 0xA2, 0, effect_enc_delete, nullptr), CMDARG_END};
const CmdArg_t kRename[] = {MENU_LEAF("Rename", 0, 0xA6, 0, effect_enc_rename, nullptr), CMDARG_END};

const CmdArg_t kEffectEffect[] = {
    MENU_NODE("Attribute", 0, kAttribute),
    MENU_NODE("Lock", 0, kLock),
    MENU_NODE("Copy/Merge", CW(CW_NUMARG1, 1), kCopyMerge),
    MENU_NODE("Move", CW(CW_NUMARG1, 1), kMove),
    MENU_NODE("Swap", CW(CW_NUMARG1, 1), kSwap),
    MENU_NODE("Delete", 0, kDelete),
    MENU_NODE("Rename", 0, kRename),
    CMDARG_END,
};
const CmdArg_t kEffectRows[] = {MENU_NODE("Effect", CW(CW_AID, kAidTimeline), kEffectEffect), CMDARG_END};

const CmdArg_t kMacroLock[] = {MENU_LEAF("Lock", 0, 0xA5, 0, effect_enc_lock, nullptr), CMDARG_END};
const CmdArg_t kMacroCopy[] = {MENU_LEAF("Copy", 0, 0xA0, 0, effect_enc_copymove, nullptr), CMDARG_END};
const CmdArg_t kMacroDelete[] = {MENU_LEAF("Delete", 0, 0xA2, 0, effect_enc_delete, nullptr), CMDARG_END};
const CmdArg_t kMacroRename[] = {MENU_LEAF("Rename", 0, 0xA6, 0, effect_enc_rename, nullptr), CMDARG_END};
const CmdArg_t kMacroRegister[] = {
    LIST("List", 68),
    MENU_NODE("Lock", 0, kMacroLock),
    MENU_NODE("Copy", 0, kMacroCopy),
    MENU_NODE("Delete", 0, kMacroDelete),
    MENU_NODE("Rename", 0, kMacroRename),
    CMDARG_END,
};
const CmdArg_t kMacroRows[] = {MENU_NODE("Register", CW(CW_AID, kAidTimeline), kMacroRegister), CMDARG_END};
const CmdArg_t kRootRows[] = {
    MENU_NODE("Effect", 0, kEffectRows),
    MENU_NODE("Macro", 0, kMacroRows),
    CMDARG_END,
};

#undef REGIONS
#undef TEMP
#undef LIST

TreeArea gEffectRegsArea("", kRootRows);
// The lists read only EffectRegStatus and its change flags, whose every writer moves the count.
TallyCountedDecoders gListsCounted(effect_regstat_changes, {effect_dec_regstat});

}  // namespace
