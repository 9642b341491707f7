#include "menus/swrfxu/dcu_gpi.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "bridge/pnl_items.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/pnl_devrows.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"
#include "menus/gpi_rules.h"
#include "menus/swrfxu/dcu_reads.h"

namespace {

enum : uint16_t {
    kSetupAid = 12, kFireAid = 11, kCmdInConf = 0x2000, kCmdOutConf = 0x2400, kCmdInAction = 0x2100,
    kCmdFcAction = 0x2101, kCmdOutAction = 0x2500, kCmdFire = 0x8005, kDcu2Shift = 0x10
};
enum {
    kModule = 1113, kInputs = 102, kOutputs = 270, kGpis = 50, kInFields = 5, kOutFields = 7, kFcFields = 2,
    kFireDevice = 2
};
enum : unsigned {
    kLevel = 1, kRising = 2, kFalling = 3, kAny = 4, kDcu1 = 0x30, kDcu2 = 0x31, kMaxWidth = 0x3C, kTimings = 3,
    kNoAssign = 0xFF
};
constexpr uint16_t kPanelRead = 0x01;

bool in(unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; }
bool one_of(unsigned v, std::initializer_list<unsigned> set)
{
    for (unsigned s : set)
        if (v == s)
            return true;
    return false;
}
bool is_write(int cmdid) { return cmdid == CMD_PUT || cmdid == CMD_SET; }

bool level_region(unsigned r) { return one_of(r, {0x100, 0x120, 0x200, 0x220, 0x300, 0x320, 0x400, 0x420}); }
bool fxu_bitmap_region(unsigned r) { return in(r, 0x1000, 0x10FF); }

// The level trigger: the region's rule first, then the action's.
const char* level_input(const DcuGpiInput& p)
{
    const unsigned a = p.action, r = p.reg;
    if (fxu_bitmap_region(p.region)) {
        if ((p.region & 0xFF) == 0)
            return "FXU Bitmap is 0.";
    } else if (p.region == 0) {
        if (!(in(a, 0x100, 0x109) || a == 0x1001 || a == 0x1002 || (a == 0 && r == 0)))
            return "arg1 and arg2 must be 0.(VF)";
    } else if (level_region(p.region)) {
        if (!one_of(a, {0x1003, 0x1004}) || !one_of(r, {0x1003, 0x1004}))
            return "Illegal Region No.(VF)";
    } else if (p.region != 0xF000 && p.region != 0xF001) {
        return "Illegal Region No.";
    }
    if (a == 0) {
        if (r != 0)
            return "arg2 must be 0.(VF)";
        return p.region == 0 ? nullptr : "Illegal Region No.(VF)";
    }
    if (in(a, 0x100, 0x109))
        return r == 0 ? nullptr : "arg2 must be 0.";
    if (a == 0x1001 || a == 0x1002)
        return r == 0x1001 || r == 0x1002 ? nullptr : "Illegal arg2.(VF)";
    if (a == 0x1005 || a == 0x1006)
        return r == 0x1005 || r == 0x1006 ? nullptr : "Illegal Arg2";
    if (gpi_format_code(a)) {
        if (r == 0)
            return "arg1 must be 0.(VF)";
        return gpi_format_code(r) ? nullptr : "Illegal arg2.(VF)";
    }
    return "Illegal Action NO.";
}

// Edge and plain triggers: each action's register and region rule, the region first where it
// has a set of its own.
const char* edge_input(const DcuGpiInput& p)
{
    static const char* const kRegionNoLevel = "Illegal Region NO.(no level).";
    const unsigned a = p.action, r = p.reg, g = p.region;
    if (one_of(a, {0, 3, 4, 0x1C})) {
        if (r != 0)
            return "Register must be 0.";
        return g == 0 ? nullptr : "Region must be 0.";
    }
    if (a == 1 || a == 2) {
        if (!gpi_bank_region(g))
            return kRegionNoLevel;
        return r == 0 ? nullptr : "Register must be 0.(AT)";
    }
    if (one_of(a, {9, 0xA, 0xB})) {
        if (r != 0)
            return "Register No. must be 0.";
        return g == 0 ? nullptr : "Region must be 0.";
    }
    if (one_of(a, {0xC, 0xD, 0x10, 0x14, 0x17, 0x1A, 0x1B})) {
        if (r == 0)
            return "Illegal Register No..";
        return g == 0 ? nullptr : "Region must be 0.";
    }
    if (a == 0x11) {
        if (!gpi_keyed_region(g))
            return kRegionNoLevel;
        return r != 0 ? nullptr : "Illegal Register No..";
    }
    if (a == 0x1D) {
        if (p.trigger != kRising && p.trigger != kFalling)
            return "Illegal Trigger Type for Aux Override.";
        if (!in(r, 1, 0x50))
            return "Illegal Primary Input No..";
        return in(g, 0x601, 0x630) ? nullptr : "Illegal Region.";
    }
    if (one_of(a, {0x20, 0x21, 0x22, 0x26, 0x27}) || in(a, 0x23, 0x25)) {
        const bool ok = in(a, 0x23, 0x25) ? in(g, 0x721, 0x728) : g == 0x711 || g == 0x712;
        if (!ok)
            return kRegionNoLevel;
        return r == 0 ? nullptr : "Register No. must be 0.";
    }
    return "Illegal Action NO.(no level).";
}

// The pulse of an output: none on the plain trigger, a timing only on "any", a width of 1 to 60
// and a timing on the edges.
const char* pulse(const DcuGpiOutput& p)
{
    if (p.trigger == 0) {
        if (p.width != 0)
            return "PULSE_WIDTH is not 0.";
        return p.timing == 0 ? nullptr : "PULSE_TIMING is not 0.";
    }
    if (p.trigger == kAny) {
        if (p.width != 0)
            return "PULSE_WIDTH is not 0.";
    } else if (!in(p.width, 1, kMaxWidth)) {
        return "Illegal Palse Width.";
    }
    return p.timing < kTimings ? nullptr : "Illegal Palse Timing.";
}

const char* output_precheck(const DcuGpiOutput& p)
{
    if (one_of(p.action, {0x18, 0x19, 0x28, 0x418, 0x419})) {
        if (p.reg != 0)
            return "Register must be 0.";
        if (p.width != 0)
            return "Palse Width must be 0.";
        if (p.timing != 0)
            return "Palse Timing must be 0.";
        return p.region == 0 ? nullptr : "Region must be 0.";
    }
    if (p.action != 0)
        return nullptr;
    if (p.reg != 0)
        return "Register must be 0.";
    if (p.trigger == 0 || p.trigger == kLevel) {
        if (p.width != 0)
            return "Palse Width must be 0.";
        if (p.timing != 0)
            return "Palse Timing must be 0.";
    } else if (p.trigger <= kAny) {
        if (const char* t = pulse(p))
            return t;
    } else {
        return "Illegal Trigger Type";
    }
    return p.region == 0 ? nullptr : "Region must be 0.";
}

const char* status_output(const DcuGpiOutput& p)
{
    const unsigned a = p.action;
    if (p.target <= 4) {
        if (a == 2 || a == 0x11) {
            if (a == 2 && !(p.region == 0 || gpi_keyed_region(p.region)))
                return "Illegal Region No.";
            if (a == 0x11 && !gpi_keyed_region(p.region))
                return "Illegal Region NO.(no level).";
            if (a == 2 && p.reg != 0)
                return "Register must be 0.(Trigger Type is Status)";
            if (a == 0x11 && p.reg == 0)
                return "Illegal Register No..";
            if (p.width != 0)
                return "Palse Width must be 0.(Trigger Type is Status)";
            if (p.timing != 0)
                return "Palse Timing must be 0.(Trigger Type is Status)";
        } else if (!one_of(a, {0, 0x18, 0x19, 0x28, 0x418, 0x419})) {
            return "Illegal Status No.(SCU)";
        }
    } else if (p.target == kDcu1 || p.target == kDcu2) {
        if (!one_of(a, {0, 0x18, 0x28, 0x418}))
            return "Illegal Status No.(DCU)";
    } else {
        return "Illegal Target Type";
    }
    if (p.width != 0)
        return "PULSE_WIDTH is not 0";
    return p.timing == 0 ? nullptr : "PULSE_TIMING is not 0";
}

const char* pulse_output(const DcuGpiOutput& p)
{
    if (p.trigger > kAny)
        return "Illegal Trigger Type";
    if (p.target <= 4) {
        if (p.action == 0)
            return nullptr;
        if (p.action == 0x11) {
            if (!(p.region == 0 || gpi_keyed_region(p.region)))
                return "Illegal Region NO";
            return pulse(p);
        }
        if (p.action == 0x1E)
            return pulse(p);
        return "Illegal Action No.";
    }
    if (p.target != kDcu1 && p.target != kDcu2)
        return "Illegal Target Type";
    if (p.action != 0)
        return "Illegal Status No.(Trigger is not level. Target is DCU. )";
    return p.region == 0 ? nullptr : "Illegal Region No.(Trigger is not level. Target is DCU. )";
}

// Reads count numbers separated by commas or blanks, hexadecimal where hex[i], decimal
// otherwise; missing numbers are 0. False when a field is no such number, is beyond 16 bits, or
// the value holds more than count fields. The decimal fields are read as the hexadecimal digits
// they are made of and taken back to decimal.
bool read_fields(const char* value, const bool* hex, unsigned* out, int count)
{
    if (!gpi_hex_fields(value, out, count))
        return false;
    for (int i = 0; i < count; ++i) {
        if (hex[i])
            continue;
        char digits[8];
        snprintf(digits, sizeof digits, "%x", out[i]);
        char* end = nullptr;
        const unsigned long v = strtoul(digits, &end, 10);
        if (*end || v > 0xFFFF)
            return false;
        out[i] = (unsigned)v;
    }
    return true;
}

// The put's all-hexadecimal fields, or false after the handler's line.
bool put_fields(const ClientReqData_t* req, const char* who, unsigned* f, int n)
{
    if (gpi_hex_fields(req->value, f, n))
        return true;
    Log_Output(3, kModule, "%s: Illegal value [%s].", who, req->value);
    return false;
}

bool refused(const char* text, const char* who)
{
    if (!text)
        return false;
    Log_Output(3, kModule, "%s: %s", who, text);
    return true;
}

uint8_t* be16_at(uint8_t* d, unsigned v)
{
    put_be16(d, (uint16_t)v);
    return d + 2;
}

// The row's command for the DCU of num_arg1 (1: as written, 2: its DCU2 twin), or 0.
uint16_t dcu_command(const ClientReqData_t* req, uint16_t dcu1)
{
    return req->num_arg1 == 1 ? dcu1 : req->num_arg1 == 2 ? (uint16_t)(dcu1 + kDcu2Shift) : 0;
}

// The keyed frame on another command word than the row's (the DCU2 twin), keeping the write bit.
int frame_on(ClientReqData_t* req, CmdData_t** out, uint16_t cmd, const uint8_t* keys, int nkeys,
             const uint8_t* data, int n)
{
    if (pnl_enc_keyed_frame(req, out, keys, nkeys, data, n) != 0)
        return -1;
    CmdData_t* node = *out;  // the frame is a node of its own, the chain's last
    while (node->next)
        node = node->next;
    put_be16(node->data + 6, (uint16_t)((node->data[6] & 0x80) << 8 | cmd));
    return 0;
}

// Port configuration of one DCU: key the port (one byte for inputs, 16 bits for outputs).
int enc_portconf(ClientReqData_t* req, CmdData_t** out, const char* who, uint16_t dcu1, int keyBytes,
                 const char* kind)
{
    if (!req || !out || !req->cmdargp)
        return -1;
    const uint16_t cmd = dcu_command(req, dcu1);
    if (!cmd)
        return -1;
    uint8_t keys[2];
    const unsigned port = req->cmdargp->cmd2;
    if (keyBytes == 1)
        keys[0] = (uint8_t)port;
    else
        put_be16(keys, (uint16_t)port);
    if (!is_write(req->cmdid))
        return frame_on(req, out, cmd, keys, keyBytes, nullptr, 0);
    unsigned code = 0;
    if (!put_fields(req, who, &code, 1))
        return -1;
    if (code == 0x80 || code == 0x81) {
        Log_Output(3, kModule, "%s: Can't change %s Assign Type", who, kind);
        return -1;
    }
    if (!(in(code, 1, kGpis) || code == kNoAssign)) {
        Log_Output(3, kModule, "%s: Illegal %s Assign Type", who, kind);
        return -1;
    }
    const uint8_t d = (uint8_t)code;
    return frame_on(req, out, cmd, keys, keyBytes, &d, 1);
}

// The stored item of the block when it is to be shown: its data bytes after keyBytes of key
// (want of them; another length is a read that does not decode). 1 shown, 0 nothing to
// show, -1.
int stored(ClientReqDataQueue_t* blk, const char* who, int keyBytes, int want, const uint8_t** data)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    memset(rec, 0, sizeof rec);
    const int flag = pnl_dec_read_record(blk, rec, who);
    if (flag < 0)
        return -1;
    if (be16(rec + 2) != 4 + keyBytes + want)
        return -1;
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)))
        return 0;
    *data = rec + 8 + keyBytes;
    return 1;
}

void set_text(char* value, int size, const char* s)
{
    if (value && size > 0)
        ifd_strncpy(value, s, (size_t)size);
}

int dec_portconf(ClientReqDataQueue_t* blk, char* value, int size, const char* who, int keyBytes)
{
    set_text(value, size, "");
    const uint8_t* d = nullptr;
    const int r = stored(blk, who, keyBytes, 1, &d);
    if (r <= 0)
        return r;
    char text[8];
    snprintf(text, sizeof text, "0x%02X", d[0]);
    set_text(value, size, text);
    return 0;
}

// An action item's text: bytes (8-bit fields, "0x%02X") then words (16-bit, "0x%04x").
int dec_action(ClientReqDataQueue_t* blk, char* value, int size, const char* who, int keyBytes, int bytes,
               int words)
{
    set_text(value, size, "");
    const uint8_t* d = nullptr;
    const int r = stored(blk, who, keyBytes, bytes + 2 * words, &d);
    if (r <= 0)
        return r;
    char text[96] = "";
    int at = 0;
    for (int i = 0; i < bytes + words; ++i) {
        const char* sep = i ? "," : "";
        if (i < bytes)
            at += snprintf(text + at, sizeof text - (size_t)at, "%s0x%02X", sep, d[i]);
        else {
            uint16_t w;  // the panel's set-up table keeps the words in host order
            memcpy(&w, d + bytes + 2 * (i - bytes), sizeof w);
            at += snprintf(text + at, sizeof text - (size_t)at, "%s0x%04x", sep, w);
        }
    }
    set_text(value, size, text);
    return 0;
}

// A GPI action item keyed by the row's GPI number: a put's hexadecimal fields go through check,
// which packs the data and answers its length (0: refused).
template <typename Check>
int enc_action(ClientReqData_t* req, CmdData_t** out, const char* who, int nfields, Check check)
{
    if (!req || !out || !req->cmdargp)
        return -1;
    const uint8_t key = (uint8_t)req->cmdargp->cmd2;
    if (!is_write(req->cmdid))
        return pnl_enc_keyed_frame(req, out, &key, 1, nullptr, 0);
    unsigned f[kOutFields];
    uint8_t d[2 * kOutFields];
    if (!put_fields(req, who, f, nfields))
        return -1;
    const int n = check(f, d);
    return n > 0 ? pnl_enc_keyed_frame(req, out, &key, 1, d, n) : -1;
}

// Packs [trigger][target] and the words that follow.
int pack_action(uint8_t* d, unsigned trigger, unsigned target, std::initializer_list<unsigned> words)
{
    d[0] = (uint8_t)trigger;
    d[1] = (uint8_t)target;
    uint8_t* w = d + 2;
    for (unsigned v : words)
        w = be16_at(w, v);
    return (int)(w - d);
}

const PnlItemForm_t kForms[] = {
    {12, kCmdInConf, 1, 0, 1},
    {12, kCmdInConf + kDcu2Shift, 1, 0, 1},
    {12, kCmdInAction, 1, 0, 8},
    {12, kCmdFcAction, 2, 0, 4},
    {0, 0, 0, 0, 0},
};

}  // namespace

const char* dcu_gpi_input_refusal(const DcuGpiInput& p)
{
    if (p.target > 4)
        return "Illegal Target Type";
    if (p.trigger == kLevel)
        return level_input(p);
    if (p.trigger > kAny)
        return "Illegal Trigger Type";
    return edge_input(p);
}

const char* dcu_gpi_output_refusal(const DcuGpiOutput& p)
{
    if (const char* t = output_precheck(p))
        return t;
    return p.trigger == kLevel ? status_output(p) : pulse_output(p);
}

const char* dcu_fc_action_refusal(unsigned action, unsigned second)
{
    if (action == 0)
        return second == 0 ? nullptr : "arg2 must be 0.(VF)";
    if (!gpi_format_code(action))
        return "Illegal Action NO.";
    if (second == 0)
        return "arg1 must be 0.(VF)";
    return gpi_format_code(second) ? nullptr : "Illegal arg2.(VF)";
}

int pnl_enc_dcu_inputconf(ClientReqData_t* req, CmdData_t** out)
{
    return enc_portconf(req, out, "pnl_enc_dcu_inputconf", kCmdInConf, 1, "Input");
}

int pnl_dec_dcu_inputconf(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_portconf(blk, value, size, "pnl_dec_dcu_inputconf", 1);
}

int pnl_enc_dcu_outputconf(ClientReqData_t* req, CmdData_t** out)
{
    return enc_portconf(req, out, "pnl_enc_dcu_outputconf", kCmdOutConf, 2, "Output");
}

int pnl_dec_dcu_outputconf(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_portconf(blk, value, size, "pnl_dec_dcu_outputconf", 2);
}

int pnl_enc_dcu_gpiinassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "pnl_enc_dcu_gpiinassign";
    return enc_action(req, out, kWho, kInFields, [](const unsigned* f, uint8_t* d) {
        const DcuGpiInput p = {f[0] & 0xFF, f[1] & 0xFF, f[2], f[3], f[4]};
        if (refused(dcu_gpi_input_refusal(p), kWho))
            return 0;
        return pack_action(d, p.trigger, p.target, {p.action, p.reg, p.region});
    });
}

int pnl_dec_dcu_gpiinassign(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_action(blk, value, size, "pnl_dec_dcu_gpiinassign", 1, 2, 3);
}

int pnl_enc_dcu_gpioutassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "pnl_enc_dcu_gpioutassign";
    return enc_action(req, out, kWho, kOutFields, [](const unsigned* f, uint8_t* d) {
        const DcuGpiOutput p = {f[0] & 0xFF, f[1] & 0xFF, f[2], f[3], f[4], f[5], f[6]};
        if (refused(dcu_gpi_output_refusal(p), kWho))
            return 0;
        return pack_action(d, p.trigger, p.target, {p.action, p.reg, p.width, p.timing, p.region});
    });
}

int pnl_dec_dcu_gpioutassign(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_action(blk, value, size, "pnl_dec_dcu_gpioutassign", 1, 2, 5);
}

int pnl_enc_dcu_fcactionassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "pnl_enc_dcu_fcactionassign";
    if (!req || !out || !req->cmdargp || req->num_arg1 > 1)
        return -1;
    const uint8_t keys[2] = {(uint8_t)req->cmdargp->cmd2, (uint8_t)req->num_arg1};
    if (!is_write(req->cmdid))
        return pnl_enc_keyed_frame(req, out, keys, 2, nullptr, 0);
    unsigned f[kFcFields];
    if (!put_fields(req, kWho, f, kFcFields) || refused(dcu_fc_action_refusal(f[0], f[1]), kWho))
        return -1;
    uint8_t d[4];
    be16_at(be16_at(d, f[0]), f[1]);
    return pnl_enc_keyed_frame(req, out, keys, 2, d, 4);
}

int pnl_dec_dcu_fcactionassign(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_action(blk, value, size, "pnl_dec_dcu_fcactionassign", 2, 0, 2);
}

int pnl_enc_dcu_testfire(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !is_write(req->cmdid))
        return -1;
    static const bool kDecimal[1] = {false};
    unsigned n = 0;
    if (strpbrk(req->value, "xX") || !read_fields(req->value, kDecimal, &n, 1) || !in(n, 1, kGpis))
        return -1;
    const uint8_t key = kFireDevice, d = (uint8_t)n;
    return pnl_enc_keyed_frame(req, out, &key, 1, &d, 1);
}

int pnl_dec_dcu_testfire(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    set_text(value, size, "");
    return 0;
}

namespace {

// An initial-file writer: put and set only, the value's fields read by base, packed by widths
// (1 or 2 bytes each) after the row's own command word with the write bit.
int commandsetup(ClientReqData_t* req, CmdData_t** out, const bool* hex, const int* widths, int n)
{
    if (!req || !out || !is_write(req->cmdid))
        return -1;
    unsigned f[8];
    if (!read_fields(req->value, hex, f, n)) {
        Log_Output(3, kModule, "commandsetup_enc_dcu: Illegal value [%s].", req->value);
        return -1;
    }
    uint8_t d[16];
    int at = 0;
    for (int i = 0; i < n; ++i) {
        if (widths[i] == 1)
            d[at++] = (uint8_t)f[i];
        else
            at = (int)(be16_at(d + at, f[i]) - d);
    }
    return pnl_enc_keyed_frame(req, out, nullptr, 0, d, at);
}

}  // namespace

int commandsetup_enc_dcu_inputconfig(ClientReqData_t* req, CmdData_t** out)
{
    static const bool hex[] = {false, true};
    static const int widths[] = {1, 1};
    return commandsetup(req, out, hex, widths, 2);
}

int commandsetup_enc_dcu_outputconfig(ClientReqData_t* req, CmdData_t** out)
{
    static const bool hex[] = {false, true};
    static const int widths[] = {2, 1};
    return commandsetup(req, out, hex, widths, 2);
}

int commandsetup_enc_dcu_inputaction(ClientReqData_t* req, CmdData_t** out)
{
    static const bool hex[] = {true, true, true, true, true, true};
    static const int widths[] = {1, 1, 1, 2, 2, 2};
    return commandsetup(req, out, hex, widths, 6);
}

int commandsetup_enc_dcu_outputaction(ClientReqData_t* req, CmdData_t** out)
{
    static const bool hex[] = {true, true, true, true, true, false, true, true};
    static const int widths[] = {1, 1, 1, 2, 2, 2, 2, 2};
    return commandsetup(req, out, hex, widths, 8);
}

void dcu_gpi_install_forms()
{
    static bool done = false;
    if (!done)
        pnl_item_form_add(kForms);
    done = true;
}

namespace {

// The names "1" to "270" of the numbered rows.
struct RowNames {
    char text[kOutputs + 1][4];
};
constexpr RowNames row_names()
{
    RowNames t{};
    for (int n = 1; n <= kOutputs; ++n) {
        char* p = t.text[n];
        if (n >= 100)
            *p++ = (char)('0' + n / 100);
        if (n >= 10)
            *p++ = (char)('0' + n / 10 % 10);
        *p = (char)('0' + n % 10);
    }
    return t;
}
constexpr RowNames kRowNames = row_names();

// Rows "1" to Count of one item, the number in cmd2, read at the initial read.
template <int Count>
constexpr std::array<CmdArg_t, Count + 1> numbered(uint16_t cmd1, CmdEncFunc enc, CmdDecFunc dec)
{
    std::array<CmdArg_t, Count + 1> rows{};
    for (int i = 0; i < Count; ++i)
        rows[i] = MENU_LEAF_READ(kRowNames.text[i + 1], 0, cmd1, (uint16_t)(i + 1), enc, dec, kPanelRead);
    return rows;
}

constexpr auto kInputConf = numbered<kInputs>(kCmdInConf, pnl_enc_dcu_inputconf, pnl_dec_dcu_inputconf);
constexpr auto kOutputConf = numbered<kOutputs>(kCmdOutConf, pnl_enc_dcu_outputconf, pnl_dec_dcu_outputconf);
constexpr auto kGpiInputs = numbered<kGpis>(kCmdInAction, pnl_enc_dcu_gpiinassign, pnl_dec_dcu_gpiinassign);
constexpr auto kGpiOutputs = numbered<kGpis>(kCmdOutAction, pnl_enc_dcu_gpioutassign, pnl_dec_dcu_gpioutassign);
constexpr auto kFcPorts = numbered<kGpis>(kCmdFcAction, pnl_enc_dcu_fcactionassign, pnl_dec_dcu_fcactionassign);

const CmdArg_t kPortRows[] = {
    MENU_NODE("Input Config", CW(CW_AID, kSetupAid), kInputConf.data()),
    MENU_NODE("Output Config", CW(CW_AID, kSetupAid), kOutputConf.data()),
    CMDARG_END,
};

// The GPI output list with its test fire, which reads nothing.
struct OutputRows {
    std::array<CmdArg_t, kGpis + 2> rows;
};
constexpr OutputRows output_rows()
{
    OutputRows t{};
    for (int i = 0; i < kGpis; ++i)
        t.rows[i] = kGpiOutputs[i];
    t.rows[kGpis] =
        MENU_LEAF("Test Fire", CW(CW_AID, kFireAid), kCmdFire, 0, pnl_enc_dcu_testfire, pnl_dec_dcu_testfire);
    return t;
}
constexpr OutputRows kOutputRows = output_rows();

const CmdArg_t kFcs[] = {
    MENU_NODE("FC1", CW(CW_NUMARG1, 0), kFcPorts.data()),
    MENU_NODE("FC2", CW(CW_NUMARG1, 1), kFcPorts.data()),
    CMDARG_END,
};
const CmdArg_t kDcuRows[] = {
    MENU_NODE("GPI Input Assign", CW(CW_AID, kSetupAid), kGpiInputs.data()),
    MENU_NODE("GPI Output Assign", CW(CW_AID, kSetupAid), kOutputRows.rows.data()),
    MENU_NODE("FC Format Assign", CW(CW_AID, kSetupAid), kFcs),
    CMDARG_END,
};
const CmdArg_t kSetupRows[] = {
    MENU_NODE("DCU1", CW(CW_NUMARG1, 1), kPortRows),
    MENU_NODE("DCU2", CW(CW_NUMARG1, 2), kPortRows),
    MENU_NODE("DCU", 0, kDcuRows),
    CMDARG_END,
};

// The initial files' writers, on the commands of their DCU.
const CmdArg_t kOptionDcu1[] = {
    MENU_LEAF("InputConfig", CW(CW_AID, kSetupAid), kCmdInConf, 0, commandsetup_enc_dcu_inputconfig, nullptr),
    MENU_LEAF("OutputConfig", CW(CW_AID, kSetupAid), kCmdOutConf, 0, commandsetup_enc_dcu_outputconfig, nullptr),
    CMDARG_END,
};
const CmdArg_t kOptionDcu2[] = {
    MENU_LEAF("InputConfig", CW(CW_AID, kSetupAid), kCmdInConf + kDcu2Shift, 0, commandsetup_enc_dcu_inputconfig,
              nullptr),
    MENU_LEAF("OutputConfig", CW(CW_AID, kSetupAid), kCmdOutConf + kDcu2Shift, 0, commandsetup_enc_dcu_outputconfig,
              nullptr),
    CMDARG_END,
};
const CmdArg_t kOptionDcu[] = {
    MENU_LEAF("InputActionAssign", CW(CW_AID, kSetupAid), kCmdInAction, 0, commandsetup_enc_dcu_inputaction, nullptr),
    MENU_LEAF("OutputActionAssign", CW(CW_AID, kSetupAid), kCmdOutAction, 0, commandsetup_enc_dcu_outputaction,
              nullptr),
    CMDARG_END,
};
const CmdArg_t kOptionRows[] = {
    MENU_NODE("DCU1", 0, kOptionDcu1),
    MENU_NODE("DCU2", 0, kOptionDcu2),
    MENU_NODE("DCU", 0, kOptionDcu),
    CMDARG_END,
};

TreeArea gDcuGpiArea("Engineering Setup", kSetupRows);
TreeArea gDcuGpiOptionArea("Option@Setup", kOptionRows);

}  // namespace
