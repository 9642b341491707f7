// The snapshot register commands: store, recall, lock, copy, move, swap, rename, delete and
// the attributes become switcher messages (ea 0x21), effects-unit messages for the FXU regions
// and panel messages (aid 19) for the router region. Their effect comes back through the
// processors' notices and the register lists, so the command rows send nothing themselves.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/snapcache.h"
#include "bridge/swr_mirror.h"
#include "core/log.h"
#include "core/parser.h"
#include "menus/swr/header.h"
#include "menus/swr/snapshot.h"

namespace {

enum { kModule = 2101 };

// Cuts the value at commas and trims each field; the end of the text closes the last one. Empty
// fields keep their place, so "1, ,3" gives three fields with an empty middle, and even an empty
// value gives one field. The callers address fields by position and rely on this. value must be a
// terminated string, not null.
std::vector<std::string> split_value(const char* value)
{
    std::vector<std::string> out;
    std::string cur;
    for (const char* p = value; ; ++p) {
        if (*p == ',' || *p == '\0') {
            size_t a = cur.find_first_not_of(" \t"), b = cur.find_last_not_of(" \t\r\n");
            out.push_back(a == std::string::npos ? std::string() : cur.substr(a, b - a + 1));
            cur.clear();
            if (!*p)
                break;
        } else {
            cur += *p;
        }
    }
    return out;
}

// A missing field reads as empty, so the callers take optional fields without checking the count
// first; num() then turns it into 0.
std::string word(const std::vector<std::string>& w, size_t i) { return i < w.size() ? w[i] : ""; }
// Unparsable numbers read as 0.
int num(const std::vector<std::string>& w, size_t i) { return atoi(word(w, i).c_str()); }

// Reads a region or key-list mask into one 32-bit word and sets *main to the lowest set bit plus
// 1. "1000" is bit 12, so *main is 13, the first effects-unit region. With one word the parser
// takes at most 7 hex digits, which covers bits 0 to 27; a longer mask gives 0 in both results.
uint32_t mask_of(const std::string& text, int* main)
{
    uint32_t m = 0;
    *main = get_ss_main_region(text.c_str(), &m, 1);
    return *main ? m : 0;
}

// PUT and SET both select the write form of a message.
bool writes(int cmdid) { return cmdid == CMD_PUT || cmdid == CMD_SET; }
// ADD counts as a read; GET does not, so an encoder that accepts GET names it separately.
bool reads(int cmdid) { return cmdid == CMD_ADD || cmdid == CMD_READ || cmdid == CMD_INITREAD; }
bool swr_region(int r) { return ss_region_code(r) != 0; }
bool fxu_region(int r) { return r >= SS_REGION_FXU1 && r < SS_REGION_RTR; }

// Overwrites the region that came with the path, so a caller that still needs the path's region
// must read it before calling this.
void note_region(ClientReqData_t* req, int region)
{
    // The routing reads the region of the request.
    req->num_arg1 = (uint16_t)region;
}

// Fills exactly 8 bytes: a short name is padded with zeros, a longer one is cut. A name of 8 bytes
// or more leaves no terminator, so out is a fixed field and not a C string.
void name8(const std::string& name, uint8_t* out)
{
    memset(out, 0, 8);
    memcpy(out, name.data(), name.size() < 8 ? name.size() : 8);
}

// Only the exact word "true" gives 1; a missing field or other spelling gives 3.
uint8_t last_byte(const std::string& w) { return w == "true" ? 1 : 3; }

// High byte first, the order the panel messages use for register numbers.
void be16(std::vector<uint8_t>& d, int v)
{
    d.push_back((uint8_t)(v >> 8));
    d.push_back((uint8_t)v);
}

// Clamps to 0-999 and packs three decimal digits into two bytes, hundreds first: 245 becomes 0x02
// 0x45. Without the clamp a larger value would spill out of its digit.
void bcd_duration(std::vector<uint8_t>& d, int v)
{
    if (v < 0)
        v = 0;
    if (v > 999)
        v = 999;
    d.push_back((uint8_t)(v / 100));
    d.push_back((uint8_t)((v / 10 % 10) << 4 | v % 10));
}

// A request without a menu row reads as command 0 instead of dereferencing null.
int cmd2_of(const ClientReqData_t* req) { return req->cmdargp ? req->cmdargp->cmd2 : 0; }
int cmd1_of(const ClientReqData_t* req) { return req->cmdargp ? req->cmdargp->cmd1 : 0; }

// The wipe and effects-unit wipe regions: P/P, M/E-1..3 and their Sub banks.
bool wipe_region(int r) { return ss_wipe_list(r) >= 0; }

// Crosspoint-hold pairs of a bank region from its flag symbols.
void bank_hold_pairs(std::vector<uint8_t>& d, const std::string& v)
{
    // The two tables run in parallel: kSym[k] and kCode[k] describe the same flag, and the order
    // is also the order of the pairs in the message. Change both together, along with the count of
    // 10 used in the loops.
    static const char* const kSym[10] = {"A", "B", "1", "2", "3", "4", "U1", "U2", "U3", "D2"};
    static const uint8_t kCode[10] = {17, 18, 26, 28, 30, 32, 19, 20, 102, 21};
    bool on[10] = {};
    for (size_t i = 0; i < v.size();) {
        // A symbol starting with U or D takes the next character too, so "AU12" reads as A, U1 and
        // 2, not as A, 1 and 2. Unknown symbols are skipped.
        std::string sym(1, v[i]);
        if ((v[i] == 'U' || v[i] == 'D') && i + 1 < v.size())
            sym += v[i + 1];
        for (int k = 0; k < 10; ++k)
            if (sym == kSym[k])
                on[k] = true;
        i += sym.size();
    }
    // All ten pairs go out, with 0 for the flags not named, so the message states the whole set.
    // Bit 0x80 of the code is set on every pair but the last, which ends the list.
    for (int k = 0; k < 10; ++k) {
        d.push_back((uint8_t)(kCode[k] | (k < 9 ? 0x80 : 0)));
        d.push_back(on[k] ? 1 : 0);
    }
}

// A character that is no hex digit counts as 0, so damaged text gives cleared bits and no error.
int hexdigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = (char)tolower((unsigned char)c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
}

// Crosspoint-hold pairs of a user region from the 22-character form of the list line.
void user_hold_pairs(std::vector<uint8_t>& d, const std::string& v0)
{
    // Padding or cutting to 22 characters first makes every fixed index below valid, whatever the
    // length of the value; missing characters read as off.
    std::string v = v0;
    v.resize(22, '0');
    std::vector<std::pair<int, int>> items;
    items.push_back({99, v[0] == '1'});
    items.push_back({98, v[1] == '1'});
    int h1 = hexdigit(v[2]) << 4 | hexdigit(v[3]);
    // Characters 2 and 3 form one byte whose top bit is item 97 and lowest bit item 90: "81"
    // switches on 97 and 90.
    for (int b = 7; b >= 0; --b)
        items.push_back({90 + b, (h1 >> b) & 1});
    int item = 89;
    // p from 2 to 7 reads characters 8 to 19 as six bytes, top bit first, giving items 89 down to
    // 42. The running item number depends on this order.
    for (int p = 2; p < 8; ++p) {
        int x = hexdigit(v[4 + 2 * p]) << 4 | hexdigit(v[5 + 2 * p]);
        for (int b = 7; b >= 0; --b)
            items.push_back({item--, (x >> b) & 1});
    }
    items.push_back({101, v[20] == '1'});
    items.push_back({100, v[21] == '1'});
    // As with the bank flags, 0x80 on the item number says that another pair follows; the last
    // pair, item 100, goes without it.
    for (size_t i = 0; i < items.size(); ++i) {
        d.push_back((uint8_t)(items[i].first | (i + 1 < items.size() ? 0x80 : 0)));
        d.push_back((uint8_t)items[i].second);
    }
}

// The switcher part of a chain goes first, then the effects-unit and panel messages.
struct Chains {
    // Messages are collected in two chains because a region loop can mix targets, while the
    // switcher part has to come first in the result. Nothing here frees the nodes, so a path that
    // has built messages must reach join.
    CmdData_t* swr = nullptr;
    CmdData_t* other = nullptr;
    void join(CmdData_t** out)
    {
        CmdData_t* all = swr ? swr : other;
        if (swr && other) {
            CmdData_t* t = swr;
            while (t->next)
                t = t->next;
            t->next = other;
        }
        // Appends behind whatever *out already holds. With both chains empty this writes null at
        // the end and changes nothing. Call join once per object: a second call would link the
        // tail of the chain back into itself.
        CmdData_t** at = out;
        while (*at)
            at = &(*at)->next;
        *at = all;
    }
};

// One message of the switcher kind (6) register commands for one region.
void register_msg(ClientReqData_t* req, Chains& c, int region, const std::vector<std::string>& w)
{
    // Fields of the value: 0 the region mask, 1 the first register, 2 the last register (the name
    // for 0x0D), 3 the destination mask, 4 the destination register, 5 the closing flag. The
    // region's type picks the message format; a region of no known type sends nothing.
    const int op = cmd2_of(req);
    const bool put = writes(req->cmdid);
    std::vector<uint8_t> d;
    if (swr_region(region)) {
        uint8_t a, b;
        ss_region_bitmap(region, &a, &b);
        // Only a write carries data. A read leaves d empty and sends the bare command.
        if (put) {
            switch (op) {
            case 0x0D: {
                uint8_t n[8];
                name8(word(w, 2), n);
                d = {(uint8_t)num(w, 1), a, b};
                d.insert(d.end(), n, n + 8);
                break;
            }
            case 0x81: case 0x86: case 0x87:
                d = {(uint8_t)num(w, 1), (uint8_t)num(w, 2), 0, a, b};
                break;
            case 0x82: case 0x83: case 0x84: {
                // Only the lowest region of the destination mask counts, so each message has one
                // destination even when the source mask names several regions.
                int dm;
                mask_of(word(w, 3), &dm);
                uint8_t da, db;
                ss_region_bitmap(dm, &da, &db);
                d = {(uint8_t)num(w, 1), (uint8_t)num(w, 2), (uint8_t)num(w, 4), a, b, da, db,
                     last_byte(word(w, 5))};
                break;
            }
            default: break;
            }
        }
        ss_swr_msg(req, &c.swr, put ? 0x88 : 0x08, op, d.data(), (int)d.size());
        return;
    }
    if (fxu_region(region)) {
        // The effects units number their commands differently, so each switcher cmd2 is translated
        // here. The region is not in the data as on the switcher: ss_fxu_msg takes it for the unit
        // and channel.
        int cmd2 = 0;
        if (put) {
            switch (op) {
            case 0x0D: {
                uint8_t n[8];
                name8(word(w, 2), n);
                cmd2 = 0x1F;
                d = {(uint8_t)num(w, 1)};
                d.insert(d.end(), n, n + 8);
                break;
            }
            case 0x81: cmd2 = 0x12; d = {(uint8_t)num(w, 1), (uint8_t)num(w, 2)}; break;
            case 0x86: cmd2 = 0x13; d = {(uint8_t)num(w, 1), (uint8_t)num(w, 2)}; break;
            case 0x87: cmd2 = 0x14; d = {(uint8_t)num(w, 1), (uint8_t)num(w, 2)}; break;
            case 0x82: case 0x83: case 0x84: {
                int dm;
                mask_of(word(w, 3), &dm);
                cmd2 = op == 0x82 ? 0x10 : op == 0x83 ? 0x11 : 0x15;
                // Sets the destination's channel bit in both halves of the byte: FXU2 (14) gives
                // (14 - 13 + 40) % 4 = 1 and so 0x22, and FXU6 gives the same. Adding 40, a
                // multiple of 4, keeps the shift from going negative when the mask was empty and
                // dm is 0.
                uint8_t pair = (uint8_t)(0x11u << ((dm - SS_REGION_FXU1 + 40) % 4));
                d = {(uint8_t)num(w, 1), (uint8_t)num(w, 2), pair, (uint8_t)num(w, 4),
                     last_byte(word(w, 5))};
                break;
            }
            default: break;
            }
        }
        ss_fxu_msg(&c.other, region, put ? 0xE8 : 0x68, cmd2, d.data(), (int)d.size());
        return;
    }
    if (region != SS_REGION_RTR)
        return;
    // The router read is one fixed panel command without data; the operation and the registers of
    // the value play no part in it.
    if (!put) {
        ss_pnl_msg(&c.other, 19, 0, nullptr, 0);
        return;
    }
    int cmd = 0;
    switch (op) {
    case 0x0D: {
        uint8_t n[8];
        name8(word(w, 2), n);
        cmd = 0x8000;
        be16(d, num(w, 1));
        d.insert(d.end(), n, n + 8);
        break;
    }
    case 0x81:
        cmd = 0x8102;
        be16(d, num(w, 1));
        be16(d, num(w, 2));
        break;
    case 0x86: case 0x87:
        // The panel command takes a single register, so a range becomes one message each: 5 to 7
        // sends three. The limit of 99 bounds the loop against a huge last number, and a missing
        // last register reads as 0 and sends nothing for a first register above 0.
        for (int r = num(w, 1); r <= num(w, 2) && r <= 99; ++r) {
            std::vector<uint8_t> one;
            be16(one, r);
            one.push_back(op == 0x86 ? 3 : 2);
            ss_pnl_msg(&c.other, 19, 0x8001, one.data(), (int)one.size());
        }
        return;
    case 0x82: case 0x83: case 0x84:
        // Register numbers take 16 bits in the panel messages, against one byte in the switcher
        // and effects-unit messages.
        cmd = op == 0x82 ? 0x8100 : op == 0x83 ? 0x8101 : 0x8104;
        be16(d, num(w, 1));
        be16(d, num(w, 2));
        be16(d, num(w, 4));
        d.push_back(last_byte(word(w, 5)));
        break;
    default: return;
    }
    ss_pnl_msg(&c.other, 19, cmd, d.data(), (int)d.size());
}

// Region (with its list mark) and item of a key list 1-16, or of a wipe / effects-unit wipe
// region number.
bool sub_target(int kind, int n, uint8_t* rc, uint8_t* item)
{
    // Four key lists belong to each bank: list 6 gives region 2 with the mark, 0x42, and item 19.
    // The list number alone selects the key; the kind only has to be a key kind. On false, *rc and
    // *item are left unset and must not be used.
    if (kind >= SS_KIND_KEY1 && kind <= SS_KIND_KEY4) {
        if (n < 1 || n > SS_KEYS)
            return false;
        *rc = (uint8_t)(((n - 1) / 4 + 1) | 0x40);
        *item = (uint8_t)((n - 1) % 4 + 18);
        return true;
    }
    // Regions without a wipe list are refused here, which lets the callers loop over all mask bits
    // and skip the ones that don't apply.
    if (!wipe_region(n))
        return false;
    *rc = (uint8_t)(ss_region_code(n) | 0x40);
    *item = kind == SS_KIND_WIPE ? 0x24 : 0x25;
    return true;
}

// The number of mask bits that have a meaning: key lists for the key kinds, region numbers for the
// others.
int bits_count(int kind) { return kind >= SS_KIND_KEY1 && kind <= SS_KIND_KEY4 ? (int)SS_KEYS : (int)SS_REGION_COUNT; }

// The duration read of register 0 of the path's region.
void temp_duration_read(ClientReqData_t* req, Chains& c)
{
    // Uses the region of the path, not a mask. A region that is neither switcher nor effects unit,
    // such as the router, sends nothing.
    const int region = req->num_arg1;
    if (swr_region(region)) {
        const uint8_t d[] = {0, (uint8_t)ss_region_code(region)};
        ss_swr_msg(req, &c.swr, 0x08, 0x08, d, 2);
    } else if (fxu_region(region)) {
        const uint8_t d[] = {0};
        ss_fxu_msg(&c.other, region, 0x68, 0x23, d, 1);
    }
}

// One attribute message of the snapshot kind for a region and register.
void attribute_msg(ClientReqData_t* req, Chains& c, int region, int reg, const std::string& v)
{
    const int op = cmd2_of(req);
    const bool on = v == "true";
    std::vector<uint8_t> d;
    if (swr_region(region)) {
        const uint8_t code = (uint8_t)ss_region_code(region);
        switch (op) {
        case 0x02: d = {(uint8_t)reg, code, (uint8_t)(on ? 1 : 0)}; break;
        case 0x03: d = {(uint8_t)reg, code, (uint8_t)(v == "null" ? 0 : atoi(v.c_str()))}; break;
        case 0x04: d = {(uint8_t)reg, (uint8_t)(code | 0x40), 0x1A, (uint8_t)(on ? 1 : 0)}; break;
        case 0x06:
            d = {(uint8_t)reg, (uint8_t)(code | 0x40)};
            // User regions (5-12) give their holds as the 22-character form, the banks as flag
            // symbols; the two parsers can't read each other's text.
            if (region >= 5 && region <= 12)
                user_hold_pairs(d, v);
            else
                bank_hold_pairs(d, v);
            break;
        case 0x08:
            d = {(uint8_t)reg, code};
            bcd_duration(d, atoi(v.c_str()));
            break;
        default: break;
        }
        ss_swr_msg(req, &c.swr, 0x88, op, d.data(), (int)d.size());
        return;
    }
    if (fxu_region(region)) {
        // The effects units store these attributes by channel, so "on" is the region's own channel
        // byte and "off" is 0, where the switcher takes 1 and 0.
        const uint8_t ch = ss_fxu_channel(region);
        int cmd2 = 0;
        switch (op) {
        case 0x02: cmd2 = 0x22; d = {(uint8_t)reg, (uint8_t)(on ? ch : 0)}; break;
        case 0x03: cmd2 = 0x24; d = {(uint8_t)reg, (uint8_t)(on ? ch : 0)}; break;
        case 0x04: return;  // the effects units keep no auto transition
        case 0x06: cmd2 = 0x21; d = {(uint8_t)reg, (uint8_t)(v == "FvFkBvBk" ? ch : 0)}; break;
        case 0x08:
            cmd2 = 0x23;
            d = {(uint8_t)reg};
            bcd_duration(d, atoi(v.c_str()));
            break;
        default: break;
        }
        ss_fxu_msg(&c.other, region, 0xE8, cmd2, d.data(), (int)d.size());
        return;
    }
    // Registers count from 1 and the cache from 0. The range check must stay ahead of the cache
    // access below, or register 0 would index before the array.
    if (region == SS_REGION_RTR && op == 0x06 && reg >= 1 && reg <= SS_REGISTERS) {
        // 128 hexadecimal pairs, destination 127 first; only what differs from the cache.
        const SnapShotAttrib_t& cached = SnapShotAttribInfo[0][SS_RGN_RTR][reg - 1];
        // Pair i belongs to destination 127 - i, so characters 4 and 5 are destination 125. Short
        // text ends the loop early and leaves the remaining destinations alone; a single digit at
        // the end is ignored.
        for (int i = 0; i < 128 && (size_t)(2 * i + 1) < v.size(); ++i) {
            int dest = 127 - i;
            int value = hexdigit(v[2 * i]) << 4 | hexdigit(v[2 * i + 1]);
            if (value == cached.xpt[dest])
                continue;
            std::vector<uint8_t> m;
            be16(m, reg);
            m.push_back(0);
            m.push_back((uint8_t)dest);
            m.push_back((uint8_t)value);
            ss_pnl_msg(&c.other, 19, 0x8007, m.data(), (int)m.size());
        }
    }
}

// Recall mode: the mask's bits are key lists; a panel message (aid 11) each.
void recall_mode(ClientReqData_t* req, Chains& c, const std::vector<std::string>& w)
{
    int main;
    uint32_t m = mask_of(word(w, 0), &main);
    for (int k = 1; k <= SS_KEYS; ++k) {
        if (!(m & (1u << (k - 1))))
            continue;
        // Bank and key both count from 0 here, unlike in sub_target: list 6 gives 1 and 1.
        std::vector<uint8_t> d = {(uint8_t)((k - 1) / 4), (uint8_t)((k - 1) % 4)};
        if (writes(req->cmdid)) {
            // The flag bits are not in field order: fields 1, 2 and 3 set bits 2, 1 and 4, so
            // "true,false,true" after the mask gives 6.
            uint8_t f = 0;
            if (word(w, 1) == "true") f |= 2;
            if (word(w, 2) == "true") f |= 1;
            if (word(w, 3) == "true") f |= 4;
            d.push_back(f);
            ss_pnl_msg(&c.other, 11, 0x8004, d.data(), (int)d.size());
        } else {
            ss_pnl_msg(&c.other, 11, 4, d.data(), (int)d.size());
        }
    }
}

// Shared body of the attribute encoders; key tells whether the request is for a key kind. The
// branches are tested in order: recall mode first, as it serves both kinds, then the key kinds,
// which send nothing else, then reads, the temporary duration and the general write.
int attribute_common(ClientReqData_t* req, CmdData_t** out, bool key)
{
    if (int s = ss_start(req, out); s <= 0)
        return s;
    const int id = req->cmdid;
    // Subscription changes and REMOVE succeed without a message; any other command that neither
    // reads nor writes is refused.
    if (!writes(id) && !reads(id))
        return id == CMD_SUBSCRIBED || id == CMD_UNSUBSCRIBED || id == CMD_REMOVE ? 0 : -1;
    Chains c;
    std::vector<std::string> w = split_value(req->value);
    if (cmd2_of(req) == 0xFF) {
        recall_mode(req, c, w);
    } else if (key) {
        // The key snapshots keep no other attribute.
    } else if (!writes(id)) {
        temp_duration_read(req, c);
    } else if (cmd1_of(req) == 0x08 && cmd2_of(req) == 0x08 && req->num_arg1 != 0 &&
               word(w, 1).empty()) {
        // Temporary Duration: the region from the path, register 0, the value the duration.
        attribute_msg(req, c, req->num_arg1, 0, word(w, 0));
    } else {
        int main;
        // General form "mask,first,last,value": "3,5,6,true" covers regions 1 and 2 with registers
        // 5 and 6, four calls in all. A single register needs first and last equal, since a
        // missing last reads as 0.
        uint32_t m = mask_of(word(w, 0), &main);
        int first = num(w, 1), last = num(w, 2);
        std::string v = word(w, 3);
        for (int r = 1; r <= SS_REGION_COUNT; ++r) {
            if (!(m & (1u << (r - 1))))
                continue;
            for (int reg = first; reg <= last && reg <= SS_REGISTERS; ++reg)
                attribute_msg(req, c, r, reg, v);
            note_region(req, r);
        }
    }
    c.join(out);
    return 0;
}

}  // namespace

int get_ss_main_region(const char* text, uint32_t* words, int count)
{
    if (!text || !words || count < 1 || count > 10)
        return 0;
    // Parsing stops at the first character that is no hex digit, so "0x10" reads as plain 0: masks
    // come without a prefix.
    const char* p = text;
    while (*p == ' ')
        ++p;
    int digits = 0;
    while (isxdigit((unsigned char)p[digits]))
        ++digits;
    // The check comes before anything is stored, which keeps the caller's words untouched on
    // refusal. Eight digits already ask for a second word, although they would fit in one.
    if (digits > 80 || digits / 8 + 1 > count)
        return 0;
    uint32_t w[11] = {};
    // Works from the rightmost digit, four bits each, eight digits to a word. "120" becomes 0x120,
    // whose lowest set bit is 5, so the result is 6.
    for (int i = 0; i < digits; ++i) {
        int pos = digits - 1 - i;  // i-th digit from the right
        w[i / 8] |= (uint32_t)hexdigit(p[pos]) << (4 * (i % 8));
    }
    for (int i = 0; i < count; ++i)
        words[i] = w[i];
    for (int i = 0; i < count; ++i)
        for (int b = 0; b < 32; ++b)
            if (w[i] & (1u << b))
                return i * 32 + b + 1;
    return 0;
}

int qlx_enc_ss_register(ClientReqData_t* req, CmdData_t** out)
{
    if (int s = ss_start(req, out); s <= 0)
        return s;
    // The wipe, effects-unit wipe and key kinds address their target by region and item, not by
    // region bitmap, so they have an encoder of their own.
    if (req->num_arg2 != SS_KIND_SNAPSHOT)
        return qlx_enc_sub_ss_register(req, out);
    std::vector<std::string> w = split_value(req->value);
    int main;
    uint32_t m = mask_of(word(w, 0), &main);
    Chains c;
    // One call for each region set in the mask, in rising order, all gathered into one chain. An
    // empty or refused mask sends nothing and still returns 0.
    for (int r = 1; r <= SS_REGION_COUNT; ++r) {
        if (!(m & (1u << (r - 1))))
            continue;
        register_msg(req, c, r, w);
        note_region(req, r);
    }
    c.join(out);
    return 0;
}

int qlx_enc_sub_ss_register(ClientReqData_t* req, CmdData_t** out)
{
    if (int s = ss_start(req, out); s <= 0)
        return s;
    const int kind = req->num_arg2;
    if (kind == SS_KIND_SNAPSHOT || kind > SS_KIND_KEY4)
        return 0;
    const int op = cmd2_of(req);
    std::vector<std::string> w = split_value(req->value);
    int main;
    uint32_t m = mask_of(word(w, 0), &main);
    Chains c;
    const bool put = writes(req->cmdid);
    // The write command is the read command with bit 0x80 set.
    const int cmd1 = put ? 0xD3 : 0x53;
    // These operations have a source and a destination, so they make one message from the lowest
    // bit of each mask; the loop further down handles the operations that repeat for every bit.
    if (op == 0x82 || op == 0x83 || op == 0x84) {
        int dm;
        mask_of(word(w, 3), &dm);
        uint8_t src, srci, dst, dsti;
        // Without a valid source and destination the wipe kinds report an error, while the key
        // kinds just send nothing. No message exists yet at this point, so returning without join
        // loses nothing.
        if (!sub_target(kind, main, &src, &srci) || !sub_target(kind, dm, &dst, &dsti))
            return kind <= SS_KIND_FXU ? -1 : 0;
        const uint8_t d[] = {(uint8_t)num(w, 1), (uint8_t)num(w, 2), (uint8_t)num(w, 4),
                             src, srci, dst, dsti, last_byte(word(w, 5))};
        ss_swr_msg(req, &c.swr, cmd1, op, d, put ? (int)sizeof d : 0);
        note_region(req, main);
        c.join(out);
        return 0;
    }
    for (int n = 1; n <= bits_count(kind); ++n) {
        uint8_t rc, item;
        if (!(m & (1u << (n - 1))) || !sub_target(kind, n, &rc, &item))
            continue;
        std::vector<uint8_t> d;
        if (op == 0x0D) {
            uint8_t nm[8];
            name8(word(w, 2), nm);
            d = {(uint8_t)num(w, 1), rc, item};
            d.insert(d.end(), nm, nm + 8);
        } else {
            d = {(uint8_t)num(w, 1), (uint8_t)num(w, 2), 0, rc, item};
        }
        ss_swr_msg(req, &c.swr, cmd1, op, d.data(), put ? (int)d.size() : 0);
        // For the key kinds n is a list number and is turned into its bank first: list 6 belongs
        // to region 2.
        note_region(req, kind >= SS_KIND_KEY1 ? (n - 1) / 4 + 1 : n);
    }
    c.join(out);
    return 0;
}

int qlx_enc_ss_keystorerecall(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    const int kind = req->num_arg2;
    if (req->ea != 0x21 || kind < SS_KIND_KEY1 || kind > SS_KIND_KEY4)
        return 0;
    const int cmd1 = cmd1_of(req);
    // Store and recall have no read form here, so everything but a write ends without a message.
    if (!writes(req->cmdid) || (cmd1 != 0x50 && cmd1 != 0x51))
        return 0;
    std::vector<std::string> w = split_value(req->value);
    int main;
    uint32_t m = mask_of(word(w, 0), &main);
    Chains c;
    for (int k = 1; k <= SS_KEYS; ++k) {
        uint8_t rc, item;
        if (!(m & (1u << (k - 1))) || !sub_target(kind, k, &rc, &item))
            continue;
        // Example: "20,7" on a row with cmd1 0x51 is list 6 and sends 0xD1, register 7, then 0x42
        // and 19.
        const uint8_t d[] = {rc, item};
        // The register stands where cmd2 stands in the other messages.
        ss_swr_msg(req, &c.swr, cmd1 | 0x80, num(w, 1), d, 2);
        note_region(req, (k - 1) / 4 + 1);
    }
    c.join(out);
    return 0;
}

int qlx_enc_ss_wipestorerecall(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    const int kind = req->num_arg2;
    if (req->ea != 0x21 || (kind != SS_KIND_WIPE && kind != SS_KIND_FXU))
        return 0;
    const int cmd1 = cmd1_of(req);
    const uint8_t item = kind == SS_KIND_WIPE ? 0x24 : 0x25;
    std::vector<std::string> w = split_value(req->value);
    int main;
    uint32_t m = mask_of(word(w, 0), &main);
    // A value without a usable mask falls back to the region of the path, so a row below a region
    // node works without naming it again.
    if (!m && req->num_arg1 >= 1 && req->num_arg1 <= 25)
        m = 1u << (req->num_arg1 - 1);
    Chains c;
    const bool put = writes(req->cmdid);
    // Only the 0x51 row can be read; a read of any other row sends nothing.
    const bool read = (req->cmdid == CMD_READ || req->cmdid == CMD_INITREAD) && cmd1 == 0x51;
    if (!put && !read)
        return 0;
    for (int r = 1; r <= SS_REGION_COUNT; ++r) {
        if (!(m & (1u << (r - 1))) || !wipe_region(r))
            continue;
        const uint8_t rc = (uint8_t)(ss_region_code(r) | 0x40);
        if (put) {
            const uint8_t d[] = {rc, item};
            ss_swr_msg(req, &c.swr, cmd1 | 0x80, num(w, 1), d, 2);
        } else {
            // In the read the region byte takes the place of cmd2 and the item is the only data,
            // unlike the write, which carries the register there.
            const uint8_t d[] = {item};
            ss_swr_msg(req, &c.swr, 0x51, rc, d, 1);
        }
        note_region(req, r);
    }
    c.join(out);
    return 0;
}

int qlx_enc_ss_storerecall(ClientReqData_t* req, CmdData_t** out)
{
    if (int s = ss_start(req, out); s <= 0)
        return s;
    // The region comes from the path alone, and the value of a write is just the register, without
    // a mask in front.
    const int region = req->num_arg1;
    if (req->num_arg2 != SS_KIND_SNAPSHOT || !swr_region(region))
        return -1;
    const int base = cmd1_of(req) & 0x10;  // 0x00 store, 0x10 recall
    uint8_t a, b;
    ss_region_bitmap(region, &a, &b);
    Chains c;
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET: {
        std::vector<std::string> w = split_value(req->value);
        const uint8_t d[] = {a, b};
        ss_swr_msg(req, &c.swr, 0x80 | base, num(w, 0), d, 2);
        break;
    }
    case CMD_ADD:
    case CMD_REMOVE:
    case CMD_GET:
    case CMD_READ:
    case CMD_INITREAD: {
        // [0x21][cmd1][A][B]: the bitmap stands where cmd2 and the data stand.
        const uint8_t d[] = {b};
        ss_swr_msg(req, &c.swr, base, a, d, 1);
        break;
    }
    default: return -1;
    }
    c.join(out);
    return 0;
}

int qlx_enc_sub_ss_currrentreg(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    const int kind = req->num_arg2;
    if (req->ea != 0x21 || (kind != SS_KIND_WIPE && kind != SS_KIND_FXU) ||
        !wipe_region(req->num_arg1))
        return 0;
    if (req->cmdid != CMD_READ && req->cmdid != CMD_INITREAD)
        return 0;
    const uint8_t d[] = {(uint8_t)(ss_region_code(req->num_arg1) | 0x40),
                         (uint8_t)(kind == SS_KIND_WIPE ? 0x24 : 0x25)};
    Chains c;
    ss_swr_msg(req, &c.swr, 0x53, 0x0E, d, 2);
    c.join(out);
    return 0;
}

int qlx_enc_ss_current_register(ClientReqData_t* req, CmdData_t** out)
{
    if (int s = ss_start(req, out); s <= 0)
        return s;
    if (!reads(req->cmdid) && req->cmdid != CMD_GET)
        return req->cmdid == CMD_REMOVE || req->cmdid == CMD_SUBSCRIBED ||
                       req->cmdid == CMD_UNSUBSCRIBED
                   ? 0
                   : -1;
    Chains c;
    // One read without data covers all 16 registers, so neither the region of the path nor the
    // value matters.
    ss_swr_msg(req, &c.swr, 0x08, 0x0E, nullptr, 0);
    c.join(out);
    return 0;
}

int qlx_enc_ss_attribute(ClientReqData_t* req, CmdData_t** out)
{
    // req is tested here only because num_arg2 is read; a null request goes on to ss_start, which
    // answers it with -1.
    if (req && req->num_arg2 >= SS_KIND_KEY1 && req->num_arg2 <= SS_KIND_KEY4)
        return qlx_enc_key_ss_attribute(req, out);
    return attribute_common(req, out, false);
}

int qlx_enc_key_ss_attribute(ClientReqData_t* req, CmdData_t** out)
{
    return attribute_common(req, out, true);
}

int qlx_enc_ss_clip_attribute(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    // On these rows num_arg2 holds the item byte, 0x6E to 0x75, and not a snapshot kind, so the
    // kind checks of the other encoders don't apply. Only the User regions pass.
    const int region = req->num_arg1, fm = req->num_arg2;
    if (req->ea != 0x21 || region < 5 || region > 12 || fm < 0x6E || fm > 0x75)
        return 0;
    const int op = cmd2_of(req);
    Chains c;
    std::vector<uint8_t> d;
    const bool put = writes(req->cmdid);
    if (put) {
        std::vector<std::string> w = split_value(req->value);
        d = {(uint8_t)num(w, 0), (uint8_t)(ss_region_code(region) | 0x40), (uint8_t)fm};
        const bool on = word(w, 1) == "On";
        switch (op) {
        case 0x13: {
            // The name field always has 32 bytes, padded with zeros; a longer name is cut and then
            // has no terminator.
            uint8_t name[32] = {};
            std::string n = word(w, 1);
            memcpy(name, n.data(), n.size() < 32 ? n.size() : 32);
            d.insert(d.end(), name, name + 32);
            break;
        }
        case 0x14:
        case 0x15: d.push_back(on ? 6 : 0); d.push_back(0); d.push_back(0); break;
        default: d.push_back(on ? 1 : 0); break;
        }
    }
    ss_swr_msg(req, &c.swr, put ? 0x88 : 0x08, op, d.data(), (int)d.size());
    c.join(out);
    return 0;
}

namespace {
// The block's first read as a mirror read; the flag, or -1.
int read_item(ClientReqDataQueue_t* blk, CmdString_t* node, uint8_t* rec)
{
    // The first two bytes hold the length, high byte first, without counting themselves: 00 08
    // makes n 10. A block too short for the prefix or for the stated length is refused before any
    // of it is unpacked. rec must have room for BRIDGE_MSG_MAX bytes.
    int n = blk && blk->length >= 2 ? (blk->cmd_array[0] << 8 | blk->cmd_array[1]) + 2 : -1;
    if (n < 0 || n > blk->length || qlx_dec_pack_qlxcommand(n, blk->cmd_array, rec, node) != 0)
        return -1;
    return qlx_bridgefunc_bufaccess(RD_DATA, rec);
}
}  // namespace

int qlx_dec_ss_storerecall(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    if (!value || size < 1)
        return -1;
    // Cleared first, so every later return leaves a terminated string.
    value[0] = '\0';
    uint8_t rec[BRIDGE_MSG_MAX] = {};
    int flag = read_item(blk, node, rec);
    if (flag < 0)
        return -1;
    // 1 means nothing to send: the item is not marked as needing it. In TallyMode the value goes
    // out regardless of the mark.
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND))
        return 1;
    // host, 3, bc, 0x21, cmd1, A, B, then the register
    snprintf(value, (size_t)size, "%d", rec[7]);
    return 0;
}

int qlx_dec_ss_current_register(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                int size)
{
    if (!value || size < 1)
        return -1;
    value[0] = '\0';
    uint8_t rec[BRIDGE_MSG_MAX] = {};
    int flag = read_item(blk, node, rec);
    if (flag < 0)
        return -1;
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND))
        return 1;
    std::string s;
    for (int i = 0; i < 16; ++i) {
        char b[8];
        // The registers start at byte 6, after host, 3, bc, 0x21, cmd1 and cmd2, one byte earlier
        // than the single register above. The first number goes without a comma.
        snprintf(b, sizeof b, i ? ",%d" : "%d", rec[6 + i]);
        s += b;
    }
    // Text longer than the buffer is cut but stays terminated.
    snprintf(value, (size_t)size, "%s", s.c_str());
    return 0;
}

int qlx_dec_ss_command(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    if (value && size > 0)
        value[0] = '\0';
    return 1;
}
