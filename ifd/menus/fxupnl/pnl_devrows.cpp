#include "menus/fxupnl/pnl_devrows.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"

namespace {

enum { kModule = 1015 };

bool is_write(int cmdid) { return cmdid == CMD_PUT || cmdid == CMD_SET; }
bool served(int cmdid)
{
    return cmdid >= CMD_ADD && cmdid <= CMD_INITREAD &&
           (cmdid < CMD_UNKNOWN || cmdid > CMD_UNSUBSCRIBED);
}

// The common frame: head and keys; put, set append data with the write bit; assign the write bit
// alone; the other served ids read. -1 for ids outside it.
int frame(ClientReqData_t* req, CmdData_t** out, std::initializer_list<uint8_t> keys,
          const uint8_t* data, int n)
{
    return pnl_enc_keyed_frame(req, out, keys.begin(), (int)keys.size(), data, n);
}

// A node with nothing to send (count 0).
void empty_node(CmdData_t** out) { cmddata_append(out); }

uint8_t k1(const ClientReqData_t* req) { return (uint8_t)req->num_arg1; }
uint8_t k2(const ClientReqData_t* req) { return (uint8_t)req->num_arg2; }

// "word,number": the word's index in the list (or -1) and the number as a byte.
int word_number(const char* value, const char* const* words, int count, uint8_t* number)
{
    const char* comma = strchr(value, ',');
    std::string word(value, comma ? (size_t)(comma - value) : strlen(value));
    *number = comma ? (uint8_t)strtol(comma + 1, nullptr, 10) : 0;
    for (int i = 0; i < count; ++i)
        if (word == words[i])
            return i;
    return -1;
}

// Hexadecimal digits only, at most `digits` of them.
bool hex_value(const std::string& s, int digits, unsigned long* v)
{
    if (s.empty() || (int)s.size() > digits)
        return false;
    for (char c : s)
        if (!isxdigit((unsigned char)c))
            return false;
    *v = strtoul(s.c_str(), nullptr, 16);
    return true;
}

const char* const kGpiKinds[] = {"OFF", "SCU", "DCU"};
const char* const kPbusActions[] = {"OFF", "Store", "Recall", "Trigger"};

// The stored answer of the block when it is to be sent: its value's last `width` bytes at
// *value, its device key (the byte after the command) in *key. 1, 0 nothing to send, -1.
int stored(ClientReqDataQueue_t* blk, const char* who, int width, const uint8_t** value,
           int* key = nullptr)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int flag = pnl_dec_read_record(blk, rec, who);
    if (flag < 0)
        return -1;
    const int end = 4 + be16(rec + 2);
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)) || end < 8 + width)
        return 0;
    *value = rec + end - width;
    if (key)
        *key = end > 8 ? rec[8] : -1;
    return 1;
}

int text(char* value, int size, const std::string& s)
{
    if (value && size > 0)
        snprintf(value, (size_t)size, "%s", s.c_str());
    return 0;
}

uint16_t host16(const uint8_t* p)
{
    uint16_t v;
    memcpy(&v, p, 2);
    return v;
}

int dec_word_number(ClientReqDataQueue_t* blk, char* value, int size, const char* who,
                    const char* const* words, int count)
{
    text(value, size, "");
    const uint8_t* v;
    int r = stored(blk, who, 2, &v);
    if (r <= 0)
        return r;
    // The bridge keeps the pair as a number in host order: the word's index high, the number low.
    const uint16_t pair = host16(v);
    const int kind = pair >> 8, number = pair & 0xFF;
    if (kind >= count)
        return 0;
    char buf[32];
    snprintf(buf, sizeof buf, "%s,%u", words[kind], kind == 0 ? 0u : (unsigned)number);
    return text(value, size, buf);
}

// A put or set of "word,number" after the keys; another word empties the node (-1).
int enc_word_number(ClientReqData_t* req, CmdData_t** out, std::initializer_list<uint8_t> keys,
                    const char* const* words, int count)
{
    uint8_t d[2] = {};
    if (is_write(req->cmdid)) {
        int kind = word_number(req->value, words, count, &d[1]);
        if (kind < 0) {
            empty_node(out);
            return -1;
        }
        d[0] = (uint8_t)kind;
    }
    return frame(req, out, keys, d, 2);
}

// The P-Bus rows address devices 1 to 24 only.
bool pbus_device(ClientReqData_t* req, CmdData_t** out)
{
    if (req->num_arg2 >= 1 && req->num_arg2 <= 24)
        return true;
    empty_node(out);
    return false;
}

int enc_name(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t name[PNL_DEV_NAME] = {};
    memcpy(name, req->value, strnlen(req->value, PNL_DEV_NAME));
    return frame(req, out, {k1(req)}, name, PNL_DEV_NAME);
}

int dec_name(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, const char* who)
{
    text(value, size, "");
    const uint8_t* v;
    int key;
    int r = stored(blk, who, PNL_DEV_NAME, &v, &key);
    if (r <= 0 || !node || key != node->num_arg1)
        return r < 0 ? r : 0;
    std::string name((const char*)v, strnlen((const char*)v, PNL_DEV_NAME));
    return text(value, size, name.empty() ? " " : name);
}

}  // namespace

int pnl_enc_keyed_frame(ClientReqData_t* req, CmdData_t** out, const uint8_t* keys, int nkeys,
                        const uint8_t* data, int n)
{
    if (!served(req->cmdid))
        return -1;
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    if (nkeys > 0) {  // a row without index bytes has no keys at all
        memcpy(node->data + node->length, keys, (size_t)nkeys);
        node->length = (uint16_t)(node->length + nkeys);
    }
    if (is_write(req->cmdid) && n > 0) {
        memcpy(node->data + node->length, data, (size_t)n);
        node->length = (uint16_t)(node->length + n);
    }
    if (is_write(req->cmdid) || req->cmdid == CMD_ASSIGN)
        node->data[6] |= 0x80;
    put_be16(node->data + 2, (uint16_t)(node->length - 4));
    return 0;
}

int pnl_enc_dev_gpioutputassign(ClientReqData_t* req, CmdData_t** out)
{
    return enc_word_number(req, out, {k1(req)}, kGpiKinds, 3);
}

int pnl_dec_dev_gpioutputassign(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_word_number(blk, value, size, "pnl_dec_dev_gpioutputassign", kGpiKinds, 3);
}

int pnl_enc_dev_pbusworkbufstatus(ClientReqData_t* req, CmdData_t** out)
{
    if (!pbus_device(req, out))
        return -1;
    return enc_word_number(req, out, {k1(req), k2(req)}, kPbusActions, 4);
}

int pnl_dec_dev_pbusworkbufstatus(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_word_number(blk, value, size, "pnl_dec_dev_pbusworkbufstatus", kPbusActions, 4);
}

int pnl_enc_dev_workbuftestfire(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write(req->cmdid))
        return -1;
    return frame(req, out, {k1(req), k2(req)}, nullptr, 0);
}

int pnl_enc_dev_rewindactiontestfire(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write(req->cmdid))
        return -1;
    uint8_t d[2];
    put_be16(d, (uint16_t)strtol(req->value, nullptr, 10));
    return frame(req, out, {k1(req), k2(req)}, d, 2);
}

int pnl_enc_dev_workbuftallyconfig(ClientReqData_t* req, CmdData_t** out)
{
    const bool on = strcmp(req->value, "true") == 0;
    const uint8_t d[3] = {(uint8_t)(on ? 1 : 0), 0, (uint8_t)(on ? 3 : 0)};
    return frame(req, out, {}, d, 3);
}

int pnl_dec_dev_workbuftallyconfig(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    text(value, size, "");
    const uint8_t* v;
    // The item keeps the five bytes of the timeline's tally back; the first tells on or off.
    int r = stored(blk, "pnl_dec_dev_workbuftallyconfig", 5, &v);
    return r <= 0 ? r : text(value, size, v[0] ? "true" : "false");
}

int pnl_enc_dev_vtrtallyconfig(ClientReqData_t* req, CmdData_t** out)
{
    unsigned long w = 0;
    if (strcmp(req->value, "true") == 0)
        w = 0x0FFF;
    else if (strcmp(req->value, "false") != 0 && is_write(req->cmdid) &&
             !hex_value(req->value, 4, &w)) {
        Log_Output(3, kModule, "pnl_enc_dev_vtrtallyconfig: illegal value [%.40s].", req->value);
        return -1;
    }
    uint8_t d[4];
    put_be16(d, (uint16_t)w);
    put_be16(d + 2, (uint16_t)w);
    return frame(req, out, {}, d, 4);
}

int pnl_dec_dev_vtrtallyconfig(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    text(value, size, "");
    const uint8_t* v;
    int r = stored(blk, "pnl_dec_dev_vtrtallyconfig", 4, &v);
    if (r <= 0)
        return r;
    // Kept as one 32-bit number in host order; the word is in both halves.
    uint32_t all;
    memcpy(&all, v, 4);
    char buf[16];
    snprintf(buf, sizeof buf, "0x%02X%02X", (all >> 8) & 0xFF, all & 0xFF);
    return text(value, size, buf);
}

int pnl_enc_dev_newworkbuftallyconfig(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[5] = {};
    if (strcmp(req->value, "true") == 0) {
        const uint8_t on[5] = {0x01, 0x00, 0x01, 0x0F, 0xFF};
        memcpy(d, on, 5);
    } else if (strcmp(req->value, "false") != 0 && is_write(req->cmdid)) {
        std::string v = req->value;
        size_t from = 0;
        for (int i = 0; i < 5; ++i) {
            size_t comma = v.find(',', from);
            unsigned long b;
            if ((i < 4) == (comma == std::string::npos) ||
                !hex_value(v.substr(from, comma == std::string::npos ? std::string::npos : comma - from), 2, &b)) {
                Log_Output(3, kModule, "pnl_enc_dev_newworkbuftallyconfig: illegal value [%.40s].",
                           req->value);
                return -1;
            }
            d[i] = (uint8_t)b;
            from = comma + 1;
        }
    }
    return frame(req, out, {}, d, 5);
}

int pnl_dec_dev_newworkbuftallyconfig(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    text(value, size, "");
    const uint8_t* v;
    int r = stored(blk, "pnl_dec_dev_newworkbuftallyconfig", 5, &v);
    if (r <= 0)
        return r;
    char buf[40];
    snprintf(buf, sizeof buf, "0x%02X,0x%02X,0x%02X,0x%02X,0x%02X", v[0], v[1], v[2], v[3], v[4]);
    return text(value, size, buf);
}

int pnl_enc_data4_with_numarg1(ClientReqData_t* req, CmdData_t** out)
{
    unsigned long w = 0;
    if (is_write(req->cmdid) && !hex_value(req->value, 8, &w)) {
        Log_Output(3, kModule, "pnl_enc_data4_with_numarg1: illegal value [%.40s].", req->value);
        return -1;
    }
    uint8_t d[4];
    put_be32(d, (uint32_t)w);
    return frame(req, out, {k1(req)}, d, 4);
}

int pnl_dec_data4(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    text(value, size, "");
    const uint8_t* v;
    int r = stored(blk, "pnl_dec_data4", 4, &v);
    if (r <= 0)
        return r;
    char buf[16];
    snprintf(buf, sizeof buf, "0x%02X%02X%02X%02X", v[0], v[1], v[2], v[3]);
    return text(value, size, buf);
}

int pnl_enc_dev_ddrvtr_filename(ClientReqData_t* req, CmdData_t** out) { return enc_name(req, out); }

int pnl_dec_dev_ddrvtr_filename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_name(blk, node, value, size, "pnl_dec_dev_ddrvtr_filename");
}

// The name is counted as 24 bytes: at most 24 are copied, the rest NUL.
int pnl_enc_dev_currentfilename(ClientReqData_t* req, CmdData_t** out) { return enc_name(req, out); }

int pnl_dec_dev_currentfilename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_name(blk, node, value, size, "pnl_dec_dev_currentfilename");
}

int pnl_enc_dev_gpirewindaction(ClientReqData_t* req, CmdData_t** out)
{
    return enc_word_number(req, out, {(uint8_t)(req->num_arg2 >> 8), k2(req), k1(req)}, kGpiKinds, 3);
}

int pnl_dec_dev_gpirewindaction(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_word_number(blk, value, size, "pnl_dec_dev_gpirewindaction", kGpiKinds, 3);
}

int pnl_enc_dev_pbusrewindaction(ClientReqData_t* req, CmdData_t** out)
{
    if (!pbus_device(req, out))
        return -1;
    return enc_word_number(req, out, {k1(req), (uint8_t)(req->num_arg1 >> 8), k1(req), k2(req)},
                           kPbusActions, 4);
}

int pnl_dec_dev_pbusrewindaction(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_word_number(blk, value, size, "pnl_dec_dev_pbusrewindaction", kPbusActions, 4);
}

int pnl_enc_dev_pbusdirectcommand(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write(req->cmdid))
        return -1;
    const uint8_t cmd2 = req->cmdargp ? (uint8_t)req->cmdargp->cmd2 : 0;
    const uint8_t d[1] = {(uint8_t)strtol(req->value, nullptr, 10)};
    return frame(req, out, {k1(req), k2(req), cmd2}, d, 1);
}

int pnl_enc_dev_macrotimeline(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t d[3] = {};
    if (is_write(req->cmdid)) {
        const size_t n = strnlen(req->value, REQ_VALUE_SIZE);
        if (n == 0) {
            empty_node(out);
            return 0;
        }
        char* end;
        const long kind = strtol(req->value, &end, 10);
        const long number = *end == ',' ? strtol(end + 1, nullptr, 10) : 0;
        if (kind < 0 || kind > 3 || ((kind == 1 || kind == 2) && (number < 1 || number > 250))) {
            empty_node(out);
            return -1;
        }
        d[0] = (uint8_t)kind;
        put_be16(d + 1, (uint16_t)number);
    }
    return frame(req, out, {}, d, 3);
}

int pnl_dec_dev_macrotimeline(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    text(value, size, "");
    const uint8_t* v;
    int r = stored(blk, "pnl_dec_dev_macrotimeline", 3, &v);
    if (r <= 0)
        return r;
    // The bridge keeps the number's bytes swapped: low byte first.
    const unsigned kind = v[0], number = (unsigned)(v[1] | v[2] << 8);
    if (kind > 3 || ((kind == 1 || kind == 2) && (number < 1 || number > 250)))
        return 0;
    char buf[24];
    snprintf(buf, sizeof buf, "%u,%u", kind, number);
    return text(value, size, buf);
}

namespace {
int enc_hex32(ClientReqData_t* req, CmdData_t** out, std::initializer_list<uint8_t> keys, const char* who)
{
    unsigned long w = 0;
    if (is_write(req->cmdid) && !hex_value(req->value, 8, &w)) {
        Log_Output(3, kModule, "%s: illegal value [%.40s].", who, req->value);
        return -1;
    }
    uint8_t d[4];
    put_be32(d, (uint32_t)w);
    return frame(req, out, keys, d, 4);
}
}  // namespace

int pnl_enc_dev_timecode(ClientReqData_t* req, CmdData_t** out)
{
    return enc_hex32(req, out, {k1(req), (uint8_t)(req->num_arg2 >> 8), k2(req)}, "pnl_enc_dev_timecode");
}

int pnl_enc_dev_variable_speed(ClientReqData_t* req, CmdData_t** out)
{
    return enc_hex32(req, out, {k1(req), 0, 0}, "pnl_enc_dev_variable_speed");
}

int pnl_enc_tlrwact_filename(ClientReqData_t* req, CmdData_t** out)
{
    uint8_t name[PNL_DEV_NAME] = {};
    memcpy(name, req->value, strnlen(req->value, PNL_DEV_NAME));
    return frame(req, out, {k1(req), (uint8_t)(req->num_arg2 >> 8), k2(req)}, name, PNL_DEV_NAME);
}

int pnl_dec_tlrwact_filename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_name(blk, node, value, size, "pnl_dec_tlrwact_filename");
}

int pnl_enc_dev_tlrwact_action(ClientReqData_t* req, CmdData_t** out)
{
    if (frame(req, out, {k1(req), (uint8_t)(req->num_arg2 >> 8), k2(req)}, nullptr, 0) != 0)
        return -1;
    if (!is_write(req->cmdid))
        return 0;
    CmdData_t* node = *out;
    while (node->next)
        node = node->next;
    if (pnl_convert_byte_std(node->data + 1, req->value, PNL_CONV_TOMSG, 0) != 0) {
        memset(node->data, 0, sizeof node->data);
        node->length = 0;
        return 0;
    }
    node->length = (uint16_t)(node->length + 1);
    put_be16(node->data + 2, (uint16_t)(node->length - 4));
    return 0;
}

int pnl_enc_dev_filelistdemand(ClientReqData_t* req, CmdData_t** out)
{
    static const uint16_t kDemands[] = {0x2300, 0x2301, 0x2308};
    if (!is_write(req->cmdid) || req->num_arg2 > 2)
        return -1;
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    put_be16(node->data + 6, (uint16_t)(kDemands[req->num_arg2] | 0x8000));
    node->data[node->length++] = k1(req);
    put_be16(node->data + 2, (uint16_t)(node->length - 4));
    return 0;
}

int pnl_enc_dev_fileopendemand(ClientReqData_t* req, CmdData_t** out)
{
    if (!is_write(req->cmdid))
        return -1;
    uint8_t name[PNL_DEV_NAME] = {};
    memcpy(name, req->value, strnlen(req->value, PNL_DEV_NAME));
    if (name[0] == 0x81)
        name[0] = '#';
    return frame(req, out, {k1(req), k2(req)}, name, PNL_DEV_NAME);
}

int pnl_dec_dev_filenoticeinfo(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    text(value, size, "");
    const uint8_t* v;
    int key;
    int r = stored(blk, "pnl_dec_dev_filenoticeinfo", 40, &v, &key);
    if (r <= 0 || !node || key != node->num_arg1)
        return r < 0 ? r : 0;
    char buf[160];
    int n = snprintf(buf, sizeof buf, "%d,%d,", be16(v), be16(v + 2));
    for (int g = 0; g < 3; ++g)
        n += snprintf(buf + n, sizeof buf - (size_t)n, "0x%02X%02X%02X%02X,", v[4 + 4 * g], v[5 + 4 * g],
                      v[6 + 4 * g], v[7 + 4 * g]);
    // The name is the list's last field, and kw4 takes a line of six fields only.
    char name[PNL_DEV_NAME + 1];
    ifd_list_name(name, sizeof name, (const char*)v + 16, PNL_DEV_NAME, kModule, "pnl_dec_dev_filenoticeinfo");
    snprintf(buf + n, sizeof buf - (size_t)n, "%s", name);
    return text(value, size, buf);
}

int pnl_enc_dev_variable_fit(ClientReqData_t* req, CmdData_t** out)
{
    const long n = strtol(req->value, nullptr, 10);
    if (is_write(req->cmdid) && (n < 1 || n > 12)) {
        empty_node(out);
        return 0;
    }
    const uint8_t d[1] = {(uint8_t)(n - 1)};
    return frame(req, out, {}, d, 1);
}

namespace {

// Rows First to Last of one item; Kind carries n + Shift.
template <int First, int Last, uint32_t Kind, int Shift, uint16_t Cmd1, CmdEncFunc Enc, CmdDecFunc Dec,
          uint16_t Cmd2 = 0>
constexpr auto kNumbered =
    menu_numbered<Last - First + 1>(First, Kind, Shift, MENU_LEAF("", 0, Cmd1, Cmd2, Enc, Dec));
// The twelve DDR/VTR devices, device n as key n - 1.
template <uint16_t Cmd1, CmdEncFunc Enc, CmdDecFunc Dec>
constexpr auto kDevices = kNumbered<1, 12, CW_NUMARG1, -1, Cmd1, Enc, Dec>;
#define DEVICES(name, common, cmd1, enc, dec) MENU_NODE(name, common, (kDevices<cmd1, enc, dec>.data()))

#define TALLY_BACK PNL_PAIR("Tally Back", 0, 0x0F00, 0, dev_workbuftallyconfig)

// GPI: outputs 1 to 8; the test fires address kind 1, device 0.
const CmdArg_t kGpiFire[] = {MENU_LEAF("GPI", CW(CW_NUMARG1, 1), 0x0F01, 0, pnl_enc_dev_workbuftestfire, nullptr),
                             CMDARG_END};
const CmdArg_t kGpiRewindFire[] = {
    MENU_LEAF("GPI", CW(CW_NUMARG1, 1), 0x1F00, 0, pnl_enc_dev_rewindactiontestfire, nullptr), CMDARG_END};
const CmdArg_t kGpiRewind[] = {
    MENU_NODE("Set", 0,
              (kNumbered<1, 8, CW_NUMARG1, 0, 0x1100, pnl_enc_dev_gpirewindaction, pnl_dec_dev_gpirewindaction>.data())),
    MENU_NODE("Test Fire", 0, kGpiRewindFire),
    CMDARG_END,
};
const CmdArg_t kGpi[] = {
    MENU_NODE("GPI Output Assign", 0,
              (kNumbered<1, 8, CW_NUMARG1, 0, 0x0100, pnl_enc_dev_gpioutputassign, pnl_dec_dev_gpioutputassign>.data())),
    MENU_NODE("Rewind Action", 0, kGpiRewind),
    MENU_NODE("Test Fire", 0, kGpiFire),
    TALLY_BACK,
    CMDARG_END,
};

// P-Bus: kind 0, device 0; the action assignments of its 24 devices.
const CmdArg_t kPbusZero[] = {MENU_LEAF("0", CW(CW_NUMARG2, 0), 0x0F01, 0, pnl_enc_dev_workbuftestfire, nullptr),
                              CMDARG_END};
const CmdArg_t kPbusFire[] = {MENU_NODE("P-BUS", CW(CW_NUMARG1, 0), kPbusZero), CMDARG_END};
const CmdArg_t kPbusRewindZero[] = {
    MENU_LEAF("0", CW(CW_NUMARG2, 0), 0x1F00, 0, pnl_enc_dev_rewindactiontestfire, nullptr), CMDARG_END};
const CmdArg_t kPbusRewindFire[] = {MENU_NODE("P-BUS", CW(CW_NUMARG1, 0), kPbusRewindZero), CMDARG_END};
const CmdArg_t kPbusRewindDevices[] = {
    MENU_NODE("0", 0,
              (kNumbered<1, 24, CW_NUMARG2, 0, 0x1000, pnl_enc_dev_pbusrewindaction, pnl_dec_dev_pbusrewindaction>.data())),
    CMDARG_END,
};
const CmdArg_t kPbusRewindSet[] = {MENU_NODE("0", CW(CW_NUMARG1, 0), kPbusRewindDevices), CMDARG_END};
const CmdArg_t kPbusRewind[] = {
    MENU_NODE("Set", 0, kPbusRewindSet),
    MENU_NODE("Test Fire", 0, kPbusRewindFire),
    CMDARG_END,
};
const CmdArg_t kPbusDirect[] = {
    MENU_NODE("0", CW(CW_NUMARG1, 0), (kNumbered<1, 24, CW_NUMARG2, 0, 0x2000, pnl_enc_dev_pbusdirectcommand, nullptr, 1>.data())),
    CMDARG_END,
};
const CmdArg_t kPbusAssign[] = {
    MENU_NODE("0", CW(CW_NUMARG1, 0),
              (kNumbered<1, 24, CW_NUMARG2, 0, 0x0000, pnl_enc_dev_pbusworkbufstatus, pnl_dec_dev_pbusworkbufstatus>.data())),
    CMDARG_END,
};
const CmdArg_t kPbus[] = {
    MENU_NODE("Action Assign", 0, kPbusAssign),
    MENU_NODE("Rewind Action", 0, kPbusRewind),
    MENU_NODE("Test Fire", 0, kPbusFire),
    MENU_NODE("Direct Store", 0, kPbusDirect),
    TALLY_BACK,
    CMDARG_END,
};

const CmdArg_t kMacro[] = {
    PNL_PAIR("Action Assign", 0, 0x0301, 0, dev_macrotimeline),
    PNL_PAIR("Rewind Action", 0, 0x1301, 0, dev_macrotimeline),
    TALLY_BACK,
    CMDARG_END,
};

// DDR/VTR: kind 2, device n - 1 for the test fires; device n - 1 as key 1 elsewhere.
const CmdArg_t kDdrFire[] = {
    MENU_NODE("VTR/DDR", CW(CW_NUMARG1, 2),
              (kNumbered<1, 12, CW_NUMARG2, -1, 0x0F01, pnl_enc_dev_workbuftestfire, nullptr>.data())),
    CMDARG_END,
};
const CmdArg_t kDdrRewindFire[] = {
    MENU_NODE("VTR/DDR", CW(CW_NUMARG1, 2),
              (kNumbered<1, 12, CW_NUMARG2, -1, 0x1F00, pnl_enc_dev_rewindactiontestfire, nullptr>.data())),
    CMDARG_END,
};
const CmdArg_t kDdrRewind[] = {
    MENU_NODE("Test Fire", 0, kDdrRewindFire),
    DEVICES("Current File", 0, 0x2307, pnl_enc_dev_currentfilename, pnl_dec_dev_currentfilename),
    DEVICES("File Name", 0, 0x1205, pnl_enc_tlrwact_filename, pnl_dec_tlrwact_filename),
    DEVICES("Action", 0, 0x1204, pnl_enc_dev_tlrwact_action, pnl_dec_byte_std),
    // The file the rewind cues, under the name of the button that sets it: the same item as
    // File Name, so a subscriber hears what was set.
    DEVICES("File Set", 0, 0x1205, pnl_enc_tlrwact_filename, pnl_dec_tlrwact_filename),
    CMDARG_END,
};
const CmdArg_t kTimeline[] = {
    MENU_NODE("Test Fire", 0, kDdrFire),
    MENU_NODE("Rewind", 0, kDdrRewind),
    DEVICES("Start TC", 0, 0x0200, pnl_enc_data4_with_numarg1, pnl_dec_data4),
    DEVICES("Stop TC", 0, 0x0201, pnl_enc_data4_with_numarg1, pnl_dec_data4),
    DEVICES("Speed", 0, 0x0203, pnl_enc_data4_with_numarg1, pnl_dec_data4),
    DEVICES("Action", 0, 0x0204, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    DEVICES("File Name", 0, 0x0205, pnl_enc_dev_ddrvtr_filename, pnl_dec_dev_ddrvtr_filename),
    DEVICES("Current File", 0, 0x2307, pnl_enc_dev_currentfilename, pnl_dec_dev_currentfilename),
    PNL_PAIR("Tally Back", 0, 0x0F00, 0, dev_newworkbuftallyconfig),
    MENU_LEAF("Speed Fit", 0, 0x0206, 0, pnl_enc_dev_variable_fit, nullptr),
    CMDARG_END,
};
const CmdArg_t kCueup[] = {
    PNL_PAIR("Tally Back", 0, 0x2200, 0, dev_vtrtallyconfig),
    DEVICES("Start TC", 0, 0x1200, pnl_enc_dev_timecode, pnl_dec_data4),
    DEVICES("Stop TC", 0, 0x1201, pnl_enc_dev_timecode, pnl_dec_data4),
    DEVICES("Delay", 0, 0x1202, pnl_enc_dev_timecode, pnl_dec_data4),
    DEVICES("Speed", 0, 0x1203, pnl_enc_dev_variable_speed, pnl_dec_data4),
    DEVICES("Current Time", 0, 0x2201, pnl_enc_data4_with_numarg1, pnl_dec_data4),
    DEVICES("Current Status", 0, 0x2202, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    DEVICES("Mode", CW(CW_AID, 11), 0x001A, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    CMDARG_END,
};
const CmdArg_t kFileList[] = {
    DEVICES("File Name", 0, 0x2307, pnl_enc_dev_currentfilename, pnl_dec_dev_currentfilename),
    DEVICES("Notice Start", 0, 0x2302, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    DEVICES("Notice Complet", 0, 0x2304, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    DEVICES("Status", 0, 0x2306, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    DEVICES("File List Update", 0, 0x2300, pnl_enc_dev_filelistdemand, nullptr),
    DEVICES("Load", 0, 0x2305, pnl_enc_dev_fileopendemand, nullptr),
    // The demands without data take their command from num_arg2 (update 0, cancel 1, unload
    // 2); a new file is an open demand whose second key asks the device to make the file.
    DEVICES("Cancel", CW(CW_NUMARG2, 1), 0x2301, pnl_enc_dev_filelistdemand, nullptr),
    DEVICES("Unload", CW(CW_NUMARG2, 2), 0x2308, pnl_enc_dev_filelistdemand, nullptr),
    DEVICES("New File", CW(CW_NUMARG2, 1), 0x2305, pnl_enc_dev_fileopendemand, nullptr),
    DEVICES("Notice Info", 0, 0x2303, pnl_enc_byte_std_with_numarg1, pnl_dec_dev_filenoticeinfo),
    CMDARG_END,
};
const CmdArg_t kDdr[] = {
    MENU_NODE("Cueup&Play", 0, kCueup),
    MENU_NODE("Timeline", 0, kTimeline),
    MENU_NODE("File List", 0, kFileList),
    CMDARG_END,
};
const CmdArg_t kDevice[] = {
    MENU_NODE("GPI Timeline", 0, kGpi),
    MENU_NODE("P-BUS Timeline", 0, kPbus),
    MENU_NODE("MACRO Timeline", 0, kMacro),
    MENU_NODE("DDR/VTR", 0, kDdr),
    CMDARG_END,
};
const CmdArg_t kRootRows[] = {MENU_NODE("Device", CW(CW_AID, 14), kDevice), CMDARG_END};

#undef TALLY_BACK
#undef DEVICES

TreeArea gPanelDeviceArea("", kRootRows);

}  // namespace
