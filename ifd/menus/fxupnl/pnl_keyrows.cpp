#include "menus/fxupnl/pnl_keyrows.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "menus/fxupnl/pnl_devrows.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/row_tables.h"

int gl_WBT_Mode = 0;

namespace {

enum { kModule = 1016 };
enum : uint16_t {
    kDskFaderCmd = 0x1012, kCompactKeyCmd = 0x1058, kKeyTransLinkCmd = 0x1009, kKfDurationCmd = 0x1021,
    kNextTransCmd = 0x1023, kTenKeyCmd = 0x1030, kModeStatusCmd = 0x0008, kUnitConfigCmd = 0x0000,
    kProtectStatusCmd = 0x0007
};

bool is_write(int cmdid) { return cmdid == CMD_PUT || cmdid == CMD_SET; }
uint8_t k1(const ClientReqData_t* req) { return (uint8_t)req->num_arg1; }
uint8_t k2(const ClientReqData_t* req) { return (uint8_t)req->num_arg2; }

int frame(ClientReqData_t* req, CmdData_t** out, std::vector<uint8_t> keys, const uint8_t* data, int n)
{
    return pnl_enc_keyed_frame(req, out, keys.data(), (int)keys.size(), data, n);
}

// A node with nothing to send.
void empty_node(CmdData_t** out) { cmddata_append(out); }

void set_text(char* value, int size, const std::string& s)
{
    if (value && size > 0)
        snprintf(value, (size_t)size, "%s", s.c_str());
}

// The block's stored item when it is to be sent: its last `width` value bytes at *v and its
// first key byte in *key (-1 without one). 1, 0 nothing to send, -1.
uint8_t gRec[BRIDGE_MSG_MAX];
int stored(ClientReqDataQueue_t* blk, const char* who, int width, const uint8_t** v, int* key = nullptr)
{
    uint8_t* rec = gRec;
    const int flag = pnl_dec_read_record(blk, rec, who);
    if (flag < 0)
        return -1;
    const int end = 4 + be16(rec + 2);
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)) || end < 8 + width)
        return 0;
    *v = rec + end - width;
    if (key)
        *key = end > 8 ? rec[8] : -1;
    return 1;
}

// Splits at commas into exactly `count` words.
bool words(const char* value, int count, std::vector<std::string>* out)
{
    out->clear();
    std::string s(value);
    size_t pos = 0;
    for (;;) {
        const size_t c = s.find(',', pos);
        out->push_back(s.substr(pos, c == std::string::npos ? std::string::npos : c - pos));
        if (c == std::string::npos)
            break;
        pos = c + 1;
    }
    return (int)out->size() == count;
}

// The (aid, command) table of a multi-byte item; null when there is none.
const ValEntry_t* table_of(const ClientReqData_t* req)
{
    const PnlByteConv_t* c = pnl_byte_conversion(req->aid, req->cmdargp ? req->cmdargp->cmd1 : 0);
    return c ? c->table : nullptr;
}

// Words through the item's table, one byte each; put and set with a word that does not convert
// send nothing (0, the node emptied).
int enc_words(ClientReqData_t* req, CmdData_t** out, int count)
{
    uint8_t d[4] = {};
    if (is_write(req->cmdid)) {
        const ValEntry_t* t = table_of(req);
        std::vector<std::string> w;
        if (!t || !words(req->value, count, &w)) {
            Log_Output(3, kModule, "pnl_enc_words: illegal value [%s].", req->value);
            empty_node(out);
            return 0;
        }
        for (int i = 0; i < count; ++i) {
            const int32_t n = valentry_find_text(t, w[i].c_str());
            if (n < 0) {
                Log_Output(3, kModule, "pnl_enc_words: could not found [%s].", w[i].c_str());
                empty_node(out);
                return 0;
            }
            d[i] = (uint8_t)n;
        }
    }
    return frame(req, out, {k1(req)}, d, count);
}

int dec_words(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, int count, const char* who)
{
    set_text(value, size, "");
    const uint8_t* v;
    int key;
    const int r = stored(blk, who, count, &v, &key);
    if (r <= 0)
        return r;
    if (node && key != (uint8_t)node->num_arg1)
        return 0;
    const PnlByteConv_t* c = pnl_byte_conversion(be16(gRec + 4), be16(gRec + 6) & 0x7FFF);
    if (!c || !c->table)
        return 0;
    std::string s;
    for (int i = 0; i < count; ++i) {
        const char* t = valentry_find_num(c->table, v[i]);
        char word[17];
        snprintf(word, sizeof word, "%s", t ? t : "");
        if (i)
            s += ",";
        s += word;
    }
    set_text(value, size, s);
    return 0;
}

const char* const kDskBanks[] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
const char* const kDskKeys[] = {"Key1", "Key2", "Key3", "Key4"};

int index_of(const std::string& w, const char* const* list, int n)
{
    for (int i = 0; i < n; ++i)
        if (w == list[i])
            return i;
    return -1;
}

bool hex_byte(const std::string& s, uint8_t* b)
{
    std::string t = s;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t = t.substr(2);
    if (t.empty() || t.size() > 2)
        return false;
    for (char ch : t)
        if (!isxdigit((unsigned char)ch))
            return false;
    *b = (uint8_t)strtoul(t.c_str(), nullptr, 16);
    return true;
}

bool decimal(const char* s, long* v)
{
    if (!s || !*s)
        return false;
    char* end = nullptr;
    *v = strtol(s, &end, 10);
    return *end == '\0';
}

}  // namespace

uint8_t pnl_bintobcd(int n) { return (uint8_t)(n % 10 + 16 * (n / 10)); }
int pnl_bcdtobin(uint8_t b) { return (b & 0x0F) + 10 * (b >> 4); }

int pnl_enc_dskfaderbtnassign(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[2] = {};
    if (is_write(req->cmdid)) {
        const char* comma = strchr(req->value, ',');
        const std::string bank(req->value, comma ? (size_t)(comma - req->value) : strlen(req->value));
        const int b = index_of(bank, kDskBanks, 4), k = comma ? index_of(comma + 1, kDskKeys, 4) : -1;
        if (b < 0 || k < 0) {
            Log_Output(3, kModule, "pnl_enc_dskfaderbtnassign: illegal value [%s].", req->value);
            empty_node(out);
            return -1;
        }
        d[0] = (uint8_t)b;
        d[1] = (uint8_t)k;
    }
    return frame(req, out, {k1(req), k2(req)}, d, 2);
}

int pnl_dec_dskfaderbtnassign(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    const int r = stored(blk, "pnl_dec_dskfaderbtnassign", 2, &v);
    if (r <= 0)
        return r;
    // The bridge keeps the pair as one 16-bit number in host order: bank high, key low.
    uint16_t pair;
    memcpy(&pair, v, 2);
    const int bank = pair >> 8, key = pair & 0xFF;
    if (bank > 3 || key > 3)
        return 0;
    set_text(value, size, std::string(kDskBanks[bank]) + "," + kDskKeys[key]);
    return 0;
}

int pnl_enc_ky_assign_data2_with_numarg1(ClientReqData_t* req, CmdData_t** out) { return enc_words(req, out, 2); }
int pnl_dec_ky_assign_data2_with_numarg1(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_words(blk, node, value, size, 2, "pnl_dec_ky_assign_data2_with_numarg1");
}

int pnl_enc_data8_with_numarg1(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[8] = {};
    if (is_write(req->cmdid))
        memcpy(d, req->value, strnlen(req->value, sizeof d));
    return frame(req, out, {k1(req)}, d, 8);
}

int pnl_dec_data8(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    const int r = stored(blk, "pnl_dec_data8", 8, &v);
    if (r <= 0)
        return r;
    char t[24];
    snprintf(t, sizeof t, "%02X%02X%02X%02X%02X%02X%02X%02X", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    set_text(value, size, t);
    return 0;
}

int pnl_enc_keytranslink(ClientReqData_t* req, CmdData_t** out)
{
    const int n = req->num_arg1;
    if (n >= 16) {
        empty_node(out);
        return -1;
    }
    static const uint8_t kBankByte[4] = {1, 2, 3, 0};
    uint8_t d = 0;
    if (is_write(req->cmdid) && !hex_byte(req->value, &d)) {
        Log_Output(3, kModule, "pnl_enc_keytranslink: illegal value [%s].", req->value);
        empty_node(out);
        return -1;
    }
    return frame(req, out, {kBankByte[n / 4], (uint8_t)(n & 3)}, &d, 1);
}

int pnl_dec_keytranslink(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    set_text(value, size, "");
    static uint8_t rec[BRIDGE_MSG_MAX];
    const int flag = pnl_dec_read_record(blk, rec, "pnl_dec_keytranslink");
    if (flag < 0)
        return -1;
    const int end = 4 + be16(rec + 2);
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)) || end < 11)
        return 0;
    static const int kBase[4] = {12, 0, 4, 8};
    const int bank = rec[8], key = rec[9];
    if (bank > 3)
        return -1;
    if (!node || kBase[bank] + key != node->num_arg1)
        return 0;
    char t[8];
    snprintf(t, sizeof t, "%02X ", rec[end - 1]);
    set_text(value, size, t);
    return 0;
}

int pnl_enc_kfduration(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[4] = {};
    if (is_write(req->cmdid)) {
        long n;
        if (!decimal(req->value, &n) || n < 0) {
            Log_Output(3, kModule, "pnl_enc_kfduration: illegal value [%s].", req->value);
            empty_node(out);
            return -1;
        }
        const long r = pnl_read_framerate();
        const long h = n / (r * 3600);
        if (h > 99) {
            Log_Output(3, kModule, "pnl_enc_kfduration: illegal value [%s].", req->value);
            empty_node(out);
            return -1;
        }
        d[0] = pnl_bintobcd((int)h);
        d[1] = pnl_bintobcd((int)(n / (r * 60) % 60));
        d[2] = pnl_bintobcd((int)(n / r % 60));
        d[3] = pnl_bintobcd((int)(n % r));
    }
    return frame(req, out, {k1(req)}, d, 4);
}

int pnl_dec_kfduration(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    int key;
    const int r = stored(blk, "pnl_dec_kfduration", 4, &v, &key);
    if (r <= 0)
        return r;
    if (!node || key != (uint8_t)node->num_arg1)
        return 0;
    const uint8_t h = v[0] & 0x7F, m = v[1] & 0x7F, s = v[2] & 0x7F, f = v[3] & 0x3F;
    // A digit above 9 is no time at all: show nothing rather than a wrong count.
    for (uint8_t b : {h, m, s, f})
        if ((b & 0x0F) > 9 || (b >> 4) > 9) {
            Log_Output(3, kModule, "pnl_dec_kfduration: illegal BCD [%02X %02X %02X %02X].", v[0], v[1], v[2], v[3]);
            return 0;
        }
    const int rate = pnl_read_framerate();
    int frames = pnl_bcdtobin(f);
    if (frames > rate - 1)
        frames = rate - 1;
    const long total = (long)rate * (pnl_bcdtobin(h) * 3600L + pnl_bcdtobin(m) * 60L + pnl_bcdtobin(s)) + frames;
    set_text(value, size, std::to_string(total));
    return 0;
}

int pnl_enc_nexttransall(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d = 0;
    if (is_write(req->cmdid)) {
        d = (uint8_t)pnl_read_nexttrans();
        const uint8_t bit = (uint8_t)req->num_arg1;
        d = strcmp(req->value, "true") == 0 ? (uint8_t)(d | bit) : (uint8_t)(d & ~bit);
    }
    return frame(req, out, {}, &d, 1);
}

int pnl_dec_nexttransall(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    const int r = stored(blk, "pnl_dec_nexttransall", 1, &v);
    if (r <= 0)
        return r;
    set_text(value, size, node && (v[0] & node->num_arg1) ? "true" : "false");
    return 0;
}

int pnl_enc_10keybuttonassign(ClientReqData_t* req, CmdData_t** out) { return enc_words(req, out, 4); }
int pnl_dec_10keybuttonassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_words(blk, node, value, size, 4, "pnl_dec_10keybuttonassign");
}

int pnl_enc_10keybutton_default(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write(req->cmdid))
        return -1;
    static const uint8_t k9444[] = {1, 2, 3, 0, 255, 4, 5, 6, 7, 67, 32, 33, 34, 35, 96, 36, 37, 38, 39, 97, 64, 65};
    static const uint8_t k3444[] = {1, 0, 4, 5, 32, 33, 34, 35, 64, 65, 255, 255};
    static const uint8_t kRegSel[] = {32, 33, 1, 2, 0, 7, 96};
    static const uint8_t kMemRcl[] = {1, 0, 128, 4, 5, 6, 8, 9, 10, 11, 69, 97, 64, 65, 67};
    struct Layout {
        const uint8_t* regions;
        int count, first;
    };
    static const Layout kLayouts[4] = {{k9444, 22, 1}, {k3444, 12, 1}, {kRegSel, 7, 1}, {kMemRcl, 15, 8}};
    const Layout& l = kLayouts[gl_WBT_Mode >= 0 && gl_WBT_Mode <= 3 ? gl_WBT_Mode : 0];
    for (int i = 0; i < l.count; ++i) {
        const uint8_t region = l.regions[i];
        if (frame(req, out, {(uint8_t)(l.first + i)}, &region, 1) < 0)
            return -1;
    }
    return 0;
}

int pnl_enc_10keybutton_wbt(ClientReqData_t* req, CmdData_t**)
{
    static const char* const kModes[] = {"false", "true", "9444ERegSel", "9444EMemRcl"};
    if (is_write(req->cmdid))
        for (int m = 0; m < 4; ++m)
            if (strcmp(req->value, kModes[m]) == 0)
                gl_WBT_Mode = m;
    return 0;
}

int pnl_enc_3dtran_mode_status(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[3] = {};
    if (is_write(req->cmdid)) {
        std::vector<std::string> w;
        if (!words(req->value, 3, &w) || !hex_byte(w[0], &d[0]) || !hex_byte(w[1], &d[1]) || !hex_byte(w[2], &d[2])) {
            Log_Output(3, kModule, "pnl_enc_3dtran_mode_status: illegal value [%s].", req->value);
            empty_node(out);
            return -1;
        }
    }
    return frame(req, out, {k1(req)}, d, 3);
}

int pnl_dec_3dtran_mode_status(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    set_text(value, size, "");
    const uint8_t* v;
    const int r = stored(blk, "pnl_dec_3dtran_mode_status", 3, &v);
    if (r <= 0)
        return r;
    char t[32];
    snprintf(t, sizeof t, "0x%02x,0x%02x,0x%02x", v[0], v[1], v[2]);
    set_text(value, size, t);
    return 0;
}

// Each reads its block's record and gives a value only while the record's item is marked: the
// tally pass leaves their blocks alone while nothing they read changed.
static TallyGatedDecoders gKeyRowsGated({pnl_dec_dskfaderbtnassign, pnl_dec_ky_assign_data2_with_numarg1,
                                         pnl_dec_data8, pnl_dec_keytranslink, pnl_dec_kfduration,
                                         pnl_dec_nexttransall, pnl_dec_10keybuttonassign,
                                         pnl_dec_3dtran_mode_status});

// ============================================================================ rows

namespace {

CmdArg_t leaf(const char* name, uint32_t common, uint16_t cmd1, CmdEncFunc enc, CmdDecFunc dec)
{
    return rowtable_leaf(name, common, cmd1, enc, dec);
}
CmdArg_t level(const char* name, uint32_t common, const CmdArg_t* sub) { return rowtable_level(name, common, sub); }
const CmdArg_t* finish(std::vector<CmdArg_t> rows) { return rowtable_finish(std::move(rows)); }
const char* keep(const std::string& s) { return rowtable_keep(s); }

const CmdArg_t* config_rows()
{
    std::vector<CmdArg_t> dsk;
    for (int k = 0; k < 4; ++k) {
        dsk.push_back(leaf(kDskKeys[k], CW(CW_NUMARG2, (uint32_t)k), kDskFaderCmd, pnl_enc_dskfaderbtnassign,
                           pnl_dec_dskfaderbtnassign));
        dsk.push_back(leaf(keep(std::to_string(k + 1)), CW(CW_NUMARG2, (uint32_t)k), kDskFaderCmd,
                           pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign));
    }
    const CmdArg_t* dskAssign = finish({level("1st Module", CW(CW_NUMARG1, 0), finish(dsk))});

    std::vector<CmdArg_t> module;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 4; ++c) {
            char name[4];
            snprintf(name, sizeof name, "%02X", r * 16 + c);
            module.push_back(leaf(keep(name), CW(CW_NUMARG1, (uint32_t)(r * 16 + c)), kCompactKeyCmd,
                                  pnl_enc_ky_assign_data2_with_numarg1, pnl_dec_ky_assign_data2_with_numarg1));
        }
    module.push_back(leaf("FF", CW(CW_NUMARG1, 255), kCompactKeyCmd, pnl_enc_ky_assign_data2_with_numarg1,
                          pnl_dec_ky_assign_data2_with_numarg1));

    std::vector<CmdArg_t> unit;
    for (int n = 0; n <= 7; ++n)
        unit.push_back(leaf(keep(std::to_string(n)), CW(CW_NUMARG1, (uint32_t)n), kUnitConfigCmd,
                            pnl_enc_data8_with_numarg1, pnl_dec_data8));
    // The compact key units' configuration is a board item (aid 2) among the aid 10 rows.
    const CmdArg_t* unitConfig = finish({level("KY Unit Config", CW(CW_AID, 2), finish(unit))});

    std::vector<CmdArg_t> link;
    for (int n = 1; n <= 16; ++n)
        link.push_back(leaf(keep(std::to_string(n)), CW(CW_NUMARG1, (uint32_t)(n - 1)), kKeyTransLinkCmd,
                            pnl_enc_keytranslink, pnl_dec_keytranslink));

    std::vector<CmdArg_t> set;
    for (int n = 1; n <= 22; ++n)
        set.push_back(leaf(keep(std::to_string(n)), CW(CW_NUMARG1, (uint32_t)n), kTenKeyCmd,
                           pnl_enc_10keybuttonassign, pnl_dec_10keybuttonassign));
    const CmdArg_t* tenKey = finish({
        level("Set", 0, finish(set)),
        leaf("Default", 0, kTenKeyCmd, pnl_enc_10keybutton_default, nullptr),
        leaf("Wbt", 0, kTenKeyCmd, pnl_enc_10keybutton_wbt, nullptr),
    });

    return finish({
        level("DSK Fader Assign", CW(CW_AID, 10), finish({level("Button Assign", 0, dskAssign)})),
        level("Compact Key Module Assign", CW(CW_AID, 10),
              finish({level("Module Assign", 0, finish(module)), unitConfig[0]})),
        level("Key Trans Link", CW(CW_AID, 10), finish({level("Key Select", 0, finish(link))})),
        level("10 Key Region Assign", CW(CW_AID, 10), tenKey),
    });
}

const CmdArg_t* operation_rows()
{
    std::vector<CmdArg_t> dur;
    for (int n = 1; n <= 12; ++n)
        dur.push_back(leaf(keep("DEV" + std::to_string(n)), CW(CW_NUMARG1, (uint32_t)(n - 1)), kKfDurationCmd,
                           pnl_enc_kfduration, pnl_dec_kfduration));
    dur.push_back(leaf("P-Bus", CW(CW_NUMARG1, 12), kKfDurationCmd, pnl_enc_kfduration, pnl_dec_kfduration));
    dur.push_back(leaf("GPI", CW(CW_NUMARG1, 13), kKfDurationCmd, pnl_enc_kfduration, pnl_dec_kfduration));
    dur.push_back(leaf("MACRO", CW(CW_NUMARG1, 14), kKfDurationCmd, pnl_enc_kfduration, pnl_dec_kfduration));

    static const char* const kNext[] = {"Bkgd", "Key1", "Key2", "Key3", "Key4", "Key Priority"};
    std::vector<CmdArg_t> next;
    for (int i = 0; i < 6; ++i)
        next.push_back(leaf(kNext[i], CW(CW_NUMARG1, 1u << i), kNextTransCmd, pnl_enc_nexttransall, pnl_dec_nexttransall));

    return finish({
        level("Effect Mode", CW(CW_AID, 10), finish({level("Default KF Duration", 0, finish(dur))})),
        level("Custom Button", CW(CW_AID, 10), finish({level("Next Trans All", 0, finish(next))})),
    });
}

const CmdArg_t* mode_status_rows()
{
    const CmdArg_t* ref = finish({leaf("Reference", CW(CW_NUMARG1, 0), kModeStatusCmd, pnl_enc_3dtran_mode_status,
                                       pnl_dec_3dtran_mode_status)});
    return finish({level("Mode Status", CW(CW_AID, 11), ref)});
}

// Key Frame@Region Select: the region's ten-key code as the index of its enable flag.
const CmdArg_t* region_select_rows()
{
    static const struct {
        const char* name;
        int code;
    } kRegions[] = {
        {"M/E1", 1},    {"M/E1 SUB", 13}, {"M/E2", 2},   {"M/E2 SUB", 14}, {"M/E3", 3},   {"M/E3 SUB", 15},
        {"P/P", 0},     {"P/P SUB", 12},  {"P-BUS", 64}, {"GPI", 65},      {"RTR", 67},   {"MACRO", 69},
        {"MASTER", 128},
    };
    std::vector<CmdArg_t> enable;
    for (const auto& r : kRegions)
        enable.push_back(leaf(r.name, CW(CW_NUMARG1, (uint32_t)r.code), PNL_CMD_KF_REGION_ENABLE,
                              pnl_enc_byte_std_with_numarg1, nullptr));
    for (int n = 1; n <= 8; ++n) {
        enable.push_back(leaf(keep("USER" + std::to_string(n)), CW(CW_NUMARG1, (uint32_t)(3 + n)),
                              PNL_CMD_KF_REGION_ENABLE, pnl_enc_byte_std_with_numarg1, nullptr));
        enable.push_back(leaf(keep("FXU" + std::to_string(n)), CW(CW_NUMARG1, (uint32_t)(31 + n)),
                              PNL_CMD_KF_REGION_ENABLE, pnl_enc_byte_std_with_numarg1, nullptr));
    }
    for (int n = 1; n <= 12; ++n)
        enable.push_back(leaf(keep("DEV" + std::to_string(n)), CW(CW_NUMARG1, (uint32_t)(95 + n)),
                              PNL_CMD_KF_REGION_ENABLE, pnl_enc_byte_std_with_numarg1, nullptr));
    const CmdArg_t* select = finish({
        level("Region Enable", 0, finish(enable)),
        leaf("Ref Region Set", CW(CW_NUMARG1, 0), PNL_CMD_KF_REF_REGION, pnl_enc_byte_std_with_numarg1, nullptr),
    });
    return finish({level("Region Select", CW(CW_AID, 11), select)});
}

// Router@Router Control@Protect Status: eight bytes of the router's protect state (aid 22 from
// the Router Control level, index 0).
const CmdArg_t* protect_rows()
{
    return finish({level("Router Control", CW(CW_AID, 22),
                         finish({leaf("Protect Status", CW(CW_NUMARG1, 0), kProtectStatusCmd,
                                      pnl_enc_data8_with_numarg1, pnl_dec_data8)}))});
}

}  // namespace

static TreeArea gPanelProtectStatusArea("Router", protect_rows());
static TreeArea gPanelKeyConfigArea("Engineering Setup@Panel@Config", config_rows());
static TreeArea gPanelKeyOperationArea("Engineering Setup@Panel@Operation", operation_rows());
static TreeArea gPanelModeStatusArea("FXU@Status@3D Param", mode_status_rows());
static TreeArea gPanelRegionSelectArea("Key Frame", region_select_rows());
