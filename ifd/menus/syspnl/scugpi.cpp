/*
 * Encodes and decodes the GPI input, GPI output and format converter assignments of eight ports,
 * and sends the test fire. For a write, enc_item parses the hexadecimal fields and hands them to
 * the handler's lambda, which applies the rules and packs the bytes; a frame is built only if both
 * steps succeed. For an answer, dec_item has stored_words fetch the record and then prints its
 * values. The row tables at the end supply the port in num_arg1 and the converter in num_arg2,
 * which become the frame's key bytes.
 */
#include "menus/syspnl/scugpi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/pnl_devrows.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"
#include "menus/syspnl/setup_panel.h"

// Indexed by GpiRule, so the order must follow that enumeration. A text missing at the end would
// leave a null pointer that refused passes to the log. The first entry is empty because refused
// returns before looking up GPI_OK.
const char* const scu_gpi_rule_texts[GPI_RULES] = {
    "",
    "Illegal Region No.(VF)",
    "Illegal Region No.(Trigger: Level)",
    "arg1 and arg2 must be 0.(VF)",
    "arg2 must be 0.(VF)",
    "Illegal arg2.",
    "Illegal Arg2",
    "arg1 must be 0.(VF)",
    "Illegal Action NO.",
    "Register must be 0.(AT)",
    "Illegal Region NO.(no level).",
    "Illegal Register No..",
    "Illegal Primary Input No..",
    "Illegal Trigger Type for Aux Override.",
    "Illegal Region.",
    "Illegal Action NO.(no level).",
    "Illegal Trigger Type",
    "Register must be 0.",
    "Register No. must be 0.",
    "Region must be 0.",
    "Illegal Prefs Button.",
    "Palse Width must be 0.",
    "Palse Timing must be 0.",
    "PULSE_WIDTH is not 0.",
    "PULSE_TIMING is not 0.",
    "Illegal Palse Width.",
    "Illegal Palse Timing.",
    "PULSE_WIDTH is not 0",
    "PULSE_TIMING is not 0",
    "Illegal Region No.",
    "Register must be 0.(Trigger Type is Status)",
    "Palse Width must be 0.(Trigger Type is Status)",
    "Palse Timing must be 0.(Trigger Type is Status)",
    "Illegal Register No.(Trigger Type is Status)",
    "Illegal Status No.(SCU)",
    "Illegal Region NO",
    "Illegal Register No.",
    "Illegal Action No.",
};

namespace {

enum : uint16_t { kSetupAid = 10, kFireAid = 11, kCmdInput = 0x100D, kCmdOutput = 0x100E, kCmdFc = 0x105D, kCmdFire = 0x0005 };
// The input and output field counts include the trigger, so their decoders ask for one word less.
// kOutputFields is the largest and sizes the shared arrays.
enum { kModule = 1113, kPorts = 8, kInputFields = 4, kOutputFields = 6, kFcFields = 2 };
constexpr uint16_t kPanelRead = 0x01;

bool is_write(int cmdid) { return cmdid == CMD_PUT || cmdid == CMD_SET; }

// A put's hexadecimal fields, or false after the handler's line.
bool put_fields(const ClientReqData_t* req, const char* who, unsigned* f, int n)
{
    if (gpi_hex_fields(req->value, f, n))
        return true;
    Log_Output(3, kModule, "%s: Illegal value [%s].", who, req->value);
    return false;
}

// True means the put must be dropped, and the reason has then been logged.
bool refused(GpiRule r, const char* who)
{
    if (r == GPI_OK)
        return false;
    Log_Output(3, kModule, "%s: %s", who, scu_gpi_rule_texts[r]);
    return true;
}

// Returns the position after the word, so calls can be nested: the innermost call writes first and
// the outermost last.
uint8_t* be16_at(uint8_t* d, unsigned v)
{
    put_be16(d, (uint16_t)v);
    return d + 2;
}

// The item of the block's record after the keys when a line is due: n 16-bit values after a
// trigger byte (inputs, outputs) or none (converters). 1 with the values, 0 nothing to
// show, -1 no record.
int stored_words(ClientReqDataQueue_t* blk, CmdString_t* node, const char* who, int keys, bool trigger,
                 unsigned* out, int n)
{
    // Static and cleared on each call; the values are copied to out, so callers keep no pointer
    // into it.
    static uint8_t rec[BRIDGE_MSG_MAX];
    memset(rec, 0, sizeof rec);
    const int flag = pnl_dec_read_record(blk, rec, who);
    if (flag < 0)
        return -1;
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)))
        return 0;
    const int end = 4 + be16(rec + 2);
    // Eight header bytes, the keys, the trigger if there is one, and two bytes per word: 8 + 1 + 1
    // + 6 = 16 for an input, 20 for an output, 14 for a converter. A shorter record shows nothing
    // and is not an error.
    const int need = 8 + keys + (trigger ? 1 : 0) + 2 * n;
    if (end < need || end > BRIDGE_MSG_MAX)
        return 0;
    const uint8_t* v = rec + 8;
    // An answer for another port of this command is not this path's.
    if (node && v[0] != (uint8_t)node->num_arg1)
        return 0;
    v += keys;
    int i = 0;
    if (trigger)
        out[i++] = *v++;
    for (int k = 0; k < n; ++k, v += 2) {
        uint16_t w;  // the mirror keeps the words in host order
        // Copied bytewise since an odd number of bytes before the words leaves them unaligned.
        memcpy(&w, v, sizeof w);
        out[i++] = w;
    }
    return 1;
}

void set_text(char* value, int size, const char* s)
{
    if (value && size > 0)
        ifd_strncpy(value, s, (size_t)size);
}

// One assignment item: the keys from the row (the port, then for a converter its number), a
// put's fields checked by check, which packs the data and answers its length (0: refused).
template <typename Check>
int enc_item(ClientReqData_t* req, CmdData_t** out, const char* who, int nkeys, int nfields, Check check)
{
    if (!req || !out)
        return -1;
    // Both keys are prepared, but only the first nkeys are sent; GPI rows use just the port.
    const uint8_t keys[2] = {(uint8_t)req->num_arg1, (uint8_t)req->num_arg2};
    // Reads and subscriptions carry the keys alone, so their value text is never parsed.
    if (!is_write(req->cmdid))
        return pnl_enc_keyed_frame(req, out, keys, nkeys, nullptr, 0);
    unsigned f[kOutputFields];
    // Twelve bytes, enough for the longest item, an output with 11.
    uint8_t d[2 * kOutputFields];
    if (!put_fields(req, who, f, nfields))
        return -1;
    const int n = check(f, d);
    // A length of 0 from check is a refusal, already logged, and becomes -1 with no frame built.
    return n > 0 ? pnl_enc_keyed_frame(req, out, keys, nkeys, d, n) : -1;
}

// Its answer: the trigger as "0x%02X" when it has one, then its words as "0x%04x", comma
// separated.
int dec_item(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, const char* who, int nkeys,
             bool trigger, int words)
{
    set_text(value, size, "");
    // Six entries hold the largest answer, an output's trigger and five words.
    unsigned v[kOutputFields];
    const int r = stored_words(blk, node, who, nkeys, trigger, v, words);
    if (r <= 0)
        return r < 0 ? -1 : 0;
    char text[96] = "";
    int at = 0;
    // The first value has no comma and only a trigger is two digits wide, so an input reads like
    // "0x01,0x0102,0x0003,0x0000". The longest text, an output, takes 39 characters of the 96.
    for (int i = 0; i < words + (trigger ? 1 : 0); ++i)
        at += snprintf(text + at, sizeof text - (size_t)at, trigger && i == 0 ? "0x%02X" : i ? ",0x%04x" : "0x%04x", v[i]);
    set_text(value, size, text);
    return 0;
}

}  // namespace

int pnl_enc_scu_gpiinassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "pnl_enc_scu_gpiinassign";
    return enc_item(req, out, kWho, 1, kInputFields, [](const unsigned* f, uint8_t* d) {
        // The trigger is cut to a byte before the rule sees it, so the rule judges the same value
        // that is sent: 0x101 is checked and packed as 0x01.
        const GpiInputPut p = {f[0] & 0xFF, f[1], f[2], f[3]};
        if (refused(gpi_input_rule(p), kWho))
            return 0;
        d[0] = (uint8_t)p.trigger;
        // Action, register and region land at offsets 1, 3 and 5, which with the trigger makes 7
        // bytes.
        be16_at(be16_at(be16_at(d + 1, p.action), p.reg), p.region);
        return 7;
    });
}

int pnl_dec_scu_gpiinassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(blk, node, value, size, "pnl_dec_scu_gpiinassign", 1, true, kInputFields - 1);
}

int pnl_enc_scu_gpioutassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "pnl_enc_scu_gpioutassign";
    return enc_item(req, out, kWho, 1, kOutputFields, [](const unsigned* f, uint8_t* d) {
        const GpiOutputPut p = {f[0] & 0xFF, f[1], f[2], f[3], f[4], f[5]};
        if (refused(gpi_output_rule(p), kWho))
            return 0;
        d[0] = (uint8_t)p.trigger;
        // w points at offset 5, after trigger, action and register; width, timing and region
        // follow at 5, 7 and 9, for 11 bytes in all.
        uint8_t* w = be16_at(be16_at(d + 1, p.action), p.reg);
        be16_at(be16_at(be16_at(w, p.width), p.timing), p.region);
        return 11;
    });
}

int pnl_dec_scu_gpioutassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(blk, node, value, size, "pnl_dec_scu_gpioutassign", 1, true, kOutputFields - 1);
}

int pnl_enc_scu_fcactionassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "pnl_enc_scu_fcactionassign";
    // There is no trigger byte here; both fields must be format codes, and the two words fill four
    // bytes.
    return enc_item(req, out, kWho, 2, kFcFields, [](const unsigned* f, uint8_t* d) {
        if (!gpi_format_code(f[0])) {
            Log_Output(3, kModule, "%s: Illegal Action NO. = %lx", kWho, (unsigned long)f[0]);
            return 0;
        }
        if (!gpi_format_code(f[1])) {
            Log_Output(3, kModule, "%s: Illegal Arg2", kWho);
            return 0;
        }
        be16_at(be16_at(d, f[0]), f[1]);
        return 4;
    });
}

int pnl_dec_scu_fcactionassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(blk, node, value, size, "pnl_dec_scu_fcactionassign", 2, false, kFcFields);
}

int pnl_enc_scu_testfire(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !is_write(req->cmdid))
        return -1;
    const char* s = req->value;
    char* end = nullptr;
    const long n = strtol(s, &end, 10);
    // Refuses an empty text, trailing characters and numbers outside the eight outputs; an
    // overflowing number is returned as the largest or smallest long and so fails the range test
    // too.
    if (end == s || *end || n < 1 || n > kPorts)
        return -1;
    // The key is fixed at 1 and the output number travels as data, so "3" is sent as key 01 and
    // data 03.
    const uint8_t key = 1, d = (uint8_t)n;
    return pnl_enc_keyed_frame(req, out, &key, 1, &d, 1);
}

int pnl_dec_scu_testfire(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    // The test fire has no value to show, so the text is just cleared and no record is read.
    set_text(value, size, "");
    return 1;
}

namespace {

// n serves both as the row's label and as num_arg1, so the ports are sent as 1 to 8 and not
// counted from 0.
#define PORT(n, cmd, kind) \
    MENU_LEAF_READ(#n, CW(CW_NUMARG1, n), cmd, 0, pnl_enc_scu_##kind, pnl_dec_scu_##kind, kPanelRead)
#define PORTS(cmd, kind)                                                                          \
    PORT(1, cmd, kind), PORT(2, cmd, kind), PORT(3, cmd, kind), PORT(4, cmd, kind), PORT(5, cmd, kind), \
        PORT(6, cmd, kind), PORT(7, cmd, kind), PORT(8, cmd, kind)

const CmdArg_t kInputs[] = {PORTS(kCmdInput, gpiinassign), CMDARG_END};
// Test Fire sits among the output rows but names its own aid, since the node above it sets the
// set-up aid.
const CmdArg_t kOutputs[] = {
    PORTS(kCmdOutput, gpioutassign),
    MENU_LEAF("Test Fire", CW(CW_AID, kFireAid), kCmdFire, 0, pnl_enc_scu_testfire, pnl_dec_scu_testfire),
    CMDARG_END,
};
const CmdArg_t kFcPorts[] = {PORTS(kCmdFc, fcactionassign), CMDARG_END};
#undef PORTS
#undef PORT
// Both converters share one port table; num_arg2 from these nodes is the second key byte that
// tells them apart.
const CmdArg_t kFcs[] = {
    MENU_NODE("FC1", CW(CW_NUMARG2, 0), kFcPorts),
    MENU_NODE("FC2", CW(CW_NUMARG2, 1), kFcPorts),
    CMDARG_END,
};
const CmdArg_t kRows[] = {
    MENU_NODE("GPI Input", CW(CW_AID, kSetupAid), kInputs),
    MENU_NODE("GPI Output", CW(CW_AID, kSetupAid), kOutputs),
    MENU_NODE("FC Format Assign", CW(CW_AID, kSetupAid), kFcs),
    CMDARG_END,
};

TreeArea gScuGpiArea("Engineering Setup@Panel@Device Interface", kRows);

}  // namespace
