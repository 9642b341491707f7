// Handlers and rows of the switcher's GPI ports: trigger types, actions, test fire and FC format
// assignment (see swr_gpi.h).
#include "menus/swrfxu/swr_gpi.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "bridge/access.h"
#include "core/log.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/rows.h"
#include "menus/swr/values.h"

using namespace swrhd;
using swrval::val_gpi_intrigger;
using swrval::val_gpi_outtrigger;

namespace {

const int kModule = 7;
enum : uint8_t { kGpiSetup = 0x17, kSetupEa = 0x20, kFireEa = 0x23, kFireCmd = 0x80 };
enum { kInTrigger = 0, kInAction = 1, kOutTrigger = 2, kOutAction = 3, kFcFormat = 4 };
enum : unsigned { kMaxWidth = 60, kTimings = 3, kFormats = 12 };
// Message places from the host byte: the kind sits where cmd2 is, its address bytes follow.
enum { M_BC = 2, M_CMD1 = 4, M_KIND = 5, M_ADDR = 6 };

uint8_t lo(uint16_t v) { return (uint8_t)(v & 0xFF); }

// ---------------------------------------------------------------- value fields

// Decimal fields separated by commas or blanks: at most max, each 0 to 255; absent ones stay 0.
// False for another character, a number above 255 or more than max fields.
bool decimal_fields(const char* text, unsigned* out, int max)
{
    for (int i = 0; i < max; ++i) out[i] = 0;
    int n = 0;
    const char* p = text;
    for (;;) {
        while (*p == ',' || *p == ' ' || *p == '\t') ++p;
        if (!*p) return true;
        if (!isdigit((unsigned char)*p) || n == max) return false;
        unsigned long v = 0;
        while (isdigit((unsigned char)*p)) {
            v = v * 10 + (unsigned long)(*p - '0');
            if (v > 255) return false;
            ++p;
        }
        if (*p && *p != ',' && *p != ' ' && *p != '\t') return false;
        out[n++] = (unsigned)v;
    }
}

// One hexadecimal byte ("3C", "0x3C"); an empty field is 0.
bool hex_byte(const std::string& field, unsigned* v)
{
    size_t a = field.find_first_not_of(' '), b = field.find_last_not_of(' ');
    *v = 0;
    if (a == std::string::npos) return true;
    std::string f = field.substr(a, b - a + 1);
    if (f.size() > 2 && f[0] == '0' && (f[1] == 'x' || f[1] == 'X')) f = f.substr(2);
    if (f.empty() || f.size() > 2) return false;
    for (char c : f)
        if (!isxdigit((unsigned char)c)) return false;
    *v = (unsigned)strtoul(f.c_str(), nullptr, 16);
    return true;
}

bool refuse(const char* who, const char* why)
{
    Log_Output(3, kModule, "%s: %s", who, why);
    return false;
}

// ---------------------------------------------------------------- rule tables

// One field's rule: the range it must lie in, or the set of values it must be one of.
enum Test { ZERO, BELOW, FROM1_TO99, ONE_OF_BITS, NOT_ZERO, REGION, SKIP };
struct FieldRule {
    Test test;
    unsigned bound;
    const char* text;
};
struct ActionRule {
    std::initializer_list<unsigned> actions;
    FieldRule arg[3];
};

const FieldRule kArg1Zero = {ZERO, 0, "arg1 must be 0."};
const FieldRule kArg2Zero = {ZERO, 0, "arg2 must be 0."};
const FieldRule kArg3Zero = {ZERO, 0, "arg3 must be 0."};
const FieldRule kRegNo = {FROM1_TO99, 0, "Illegal Reg No."};
const FieldRule kRegNoZero = {ZERO, 0, "Register No. must be 0."};
const FieldRule kMeZero = {ZERO, 0, "Illegal Me No.."};
const FieldRule kRegion = {REGION, 0, "Illegal Region."};
const FieldRule kWithArg1 = {SKIP, 0, ""};
FieldRule me_below(unsigned n) { return {BELOW, n, "Illegal Me No.."}; }

const ActionRule kInputRules[] = {
    {{0}, {kArg1Zero, kArg2Zero, kArg3Zero}},
    {{1, 2}, {me_below(8), kArg2Zero, kArg3Zero}},
    {{3, 4}, {me_below(4), {BELOW, 4, "arg2 must be 0."}, kArg3Zero}},
    {{5}, {me_below(4), {BELOW, 4, "Illegal Key No."}, kRegNo}},
    {{6, 7}, {kMeZero, kArg2Zero, kArg3Zero}},
    {{10, 11, 12, 32, 33}, {{BELOW, 2, "Illegal FM Ch."}, kArg2Zero, kArg3Zero}},
    {{13, 14, 15}, {kRegion, kWithArg1, kRegNo}},
    {{16, 17, 18, 25}, {kRegion, kWithArg1, kRegNoZero}},
    {{21}, {{BELOW, 14, "Illegal vfmt_c."}, {BELOW, 14, "Illegal vfmt_o."}, kArg3Zero}},
    {{22, 23}, {kRegion, kWithArg1, kArg3Zero}},
    {{24}, {{BELOW, 2, "Illegal level value.."}, kArg2Zero, kArg3Zero}},
    {{28}, {me_below(4), {ONE_OF_BITS, 0, "arg2 must be 0."}, kArg3Zero}},
    {{29, 30, 31}, {{BELOW, 8, "Illegal FM."}, kArg2Zero, kArg3Zero}},
};
const ActionRule kOutputRules[] = {
    {{0, 19, 20}, {kArg1Zero, kArg2Zero, kArg3Zero}},
    {{1, 2}, {me_below(4), kArg2Zero, kArg3Zero}},
    {{3, 4, 8}, {me_below(4), {BELOW, 4, "arg2 must be 0."}, kArg3Zero}},
    {{5}, {me_below(4), {BELOW, 4, "Illegal Key No."}, kRegNo}},
    {{6, 7}, {kMeZero, kArg2Zero, kArg3Zero}},
    {{14, 15}, {{NOT_ZERO, 0, "Illegal Region1."}, kArg2Zero, kRegNo}},
    {{16, 17, 18}, {{NOT_ZERO, 0, "Illegal Region1."}, kArg2Zero, kRegNoZero}},
};

bool passes(const FieldRule& r, unsigned v, unsigned other)
{
    switch (r.test) {
    case ZERO: return v == 0;
    case BELOW: return v < r.bound;
    case FROM1_TO99: return v >= 1 && v <= 99;
    case ONE_OF_BITS: return v == 1 || v == 2 || v == 4 || v == 8;
    case NOT_ZERO: return v != 0;
    case REGION: return v != 0 || other != 0;
    case SKIP: return true;
    }
    return false;
}

}  // namespace

const char* swr_gpi_action_refusal(int kind, unsigned action, unsigned arg1, unsigned arg2, unsigned arg3)
{
    const bool input = kind == kInAction;
    const ActionRule* rules = input ? kInputRules : kOutputRules;
    const size_t n = input ? sizeof kInputRules / sizeof kInputRules[0] : sizeof kOutputRules / sizeof kOutputRules[0];
    static std::string text;
    const char* suffix = input ? "(Input Action)" : "(Output Action)";
    const unsigned args[3] = {arg1, arg2, arg3};
    for (size_t i = 0; i < n; ++i) {
        bool mine = false;
        for (unsigned a : rules[i].actions) mine = mine || a == action;
        if (!mine) continue;
        for (int f = 0; f < 3; ++f) {
            if (passes(rules[i].arg[f], args[f], f == 0 ? args[1] : args[0])) continue;
            text = std::string(rules[i].arg[f].text) + suffix;
            return text.c_str();
        }
        return nullptr;
    }
    text = std::string("Illegal action.") + suffix;
    return text.c_str();
}

const char* swr_gpi_outtrigger_refusal(unsigned trigger, unsigned width, unsigned timing)
{
    switch (trigger) {
    case 0:
    case 4:
        if (width != 0) return "PULSE_WIDTH is not 0.";
        return timing == 0 ? nullptr : "PULSE_TIMING is not 0.";
    case 3:
        if (width != 0) return "PULSE_WIDTH is not 0.";
        return timing < kTimings ? nullptr : "Illegal Palse Timing.";
    default:
        if (width > kMaxWidth) return "Illegal Palse Width.";
        return timing < kTimings ? nullptr : "Illegal Palse Timing.";
    }
}

namespace {

// The message of a GPI item: header with cmd1 0x17 on the switcher, the kind in the cmd2 place,
// then the address bytes. Null for a missing request or an id none of these rows take.
CmdData_t* gpi_node(ClientReqData_t* req, CmdData_t** out, const char* who, int kind,
                    std::initializer_list<uint8_t> addr)
{
    if (req) req->pid = QLX_PROTOCOL;
    CmdData_t* node = own_node(req, out, byte_ids, who);
    if (!node) return nullptr;
    node->data[M_KIND] = (uint8_t)kind;
    for (uint8_t b : addr) append(node, b);
    return node;
}

// The verbs every GPI item treats alike: assign the write bit, the reads the bare read. 1 when
// the id is one of them (done), 0 for put and set.
bool plain_verb(const ClientReqData_t* req, CmdData_t* node)
{
    if (put_or_set(req->cmdid)) return false;
    if (req->cmdid == QLX_CMD_ASSIGN) node->data[M_CMD1] |= QLX_WRITEBIT;
    return true;
}

int finish(ClientReqData_t* req, CmdData_t** out, int rc)
{
    qlx_update_cmddata_host(req, *out);
    return rc;
}

// Address bytes after the kind and value bytes of each kind's item.
const int kAddrBytes[5] = {1, 2, 1, 2, 3};
const int kValueBytes[5] = {1, 4, 3, 4, 2};

// The block's first read, repacked and read from the mirror into rec. The place of the value's
// first byte when the mirror holds the item's whole value, else -1. *due: the value is to be
// shown.
int gpi_read(ClientReqDataQueue_t* blk, CmdString_t* node, uint8_t* rec, char* value, int size, bool* due)
{
    const int d = due_read(blk, node, rec, value, size);
    if (d < 0) return -1;
    *due = d == 1;
    const int kind = rec[M_KIND];
    if (kind > kFcFormat) return -1;
    const int at = M_ADDR + kAddrBytes[kind];
    return rec[M_BC] + 3 >= at + kValueBytes[kind] ? at : -1;
}

}  // namespace

// ---------------------------------------------------------------- trigger types

int qlx_enc_swr_gpitriggertype(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const who = "qlx_enc_swr_gpitriggertype";
    const int kind = req ? lo(req->num_arg1) : 0;
    CmdData_t* node = gpi_node(req, out, who, kind, {lo(req ? req->num_arg2 : 0)});
    if (!node) return -1;
    if (plain_verb(req, node)) return finish(req, out, 0);
    node->data[M_CMD1] |= QLX_WRITEBIT;
    if (kind == kInTrigger) {
        const int code = valentry_find_text(val_gpi_intrigger, req->value);
        if (code < 0) {
            refuse(who, "Illegal Trigger Type.");
            return -1;
        }
        append(node, (uint8_t)code);
        return finish(req, out, 0);
    }
    if (kind != kOutTrigger) return finish(req, out, 0);
    // name, width, timing: one field more than that is refused.
    std::string fields[4];
    int n = 0;
    for (const char* p = req->value; n < 4; ++n) {
        const char* comma = strchr(p, ',');
        fields[n] = comma ? std::string(p, (size_t)(comma - p)) : std::string(p);
        if (!comma) {
            ++n;
            break;
        }
        p = comma + 1;
    }
    unsigned width = 0, timing = 0;
    const int code = valentry_find_text(val_gpi_outtrigger, fields[0].c_str());
    if (n > 3) return refuse(who, "Illegal parameter count."), -1;
    if (code < 0) return refuse(who, "Illegal Trigger Type."), -1;
    if (!hex_byte(fields[1], &width) || !hex_byte(fields[2], &timing)) return refuse(who, "Illegal parameter."), -1;
    if (const char* why = swr_gpi_outtrigger_refusal((unsigned)code, width, timing)) return refuse(who, why), -1;
    append(node, (uint8_t)code);
    append(node, (uint8_t)width);
    append(node, (uint8_t)timing);
    return finish(req, out, 0);
}

int qlx_dec_swr_gpitriggertype(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    uint8_t rec[BRIDGE_MSG_MAX];
    bool due = false;
    const int at = gpi_read(blk, node, rec, value, size, &due);
    if (at < 0 || !due) return 0;
    const bool output = rec[M_KIND] == kOutTrigger;
    const char* name = valentry_find_num(output ? val_gpi_outtrigger : val_gpi_intrigger, rec[at]);
    if (!name) return -1;
    if (output)
        snprintf(value, (size_t)size, "%s,0x%02X,0x%02x", name, rec[at + 1], rec[at + 2]);
    else
        copy_text(value, name, size);
    return 0;
}

// ---------------------------------------------------------------- actions

int qlx_enc_swr_gpiactiontype(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const who = "qlx_enc_swr_gpiactiontype";
    const int kind = req ? lo(req->num_arg1) : 0;
    CmdData_t* node = gpi_node(req, out, who, kind,
                               {lo(req ? req->num_arg2 : 0), lo(req && req->cmdargp ? req->cmdargp->cmd2 : 0)});
    if (!node) return -1;
    if (plain_verb(req, node)) return finish(req, out, 0);
    unsigned f[4];
    if (!decimal_fields(req->value, f, 4)) return refuse(who, "Illegal parameter."), -1;
    if (kind != kInAction && kind != kOutAction) return refuse(who, "Illegal cmd2"), -1;
    if (const char* why = swr_gpi_action_refusal(kind, f[0], f[1], f[2], f[3])) return refuse(who, why), -1;
    for (unsigned v : f) append(node, (uint8_t)v);
    node->data[M_CMD1] |= QLX_WRITEBIT;
    return finish(req, out, 0);
}

int qlx_dec_swr_gpiactiontype(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    uint8_t rec[BRIDGE_MSG_MAX];
    bool due = false;
    const int at = gpi_read(blk, node, rec, value, size, &due);
    if (at < 0 || !due) return 0;
    snprintf(value, (size_t)size, "%d,%d,%d,%d", rec[at], rec[at + 1], rec[at + 2], rec[at + 3]);
    return 0;
}

// ---------------------------------------------------------------- test fire

int qlx_enc_swr_gpitestfire(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const who = "qlx_enc_swr_gpitestfire";
    if (!req || !req->cmdargp) return -1;
    if (!put_or_set(req->cmdid)) {
        // A read would carry the very bytes of the fire.
        Log_Output(3, kModule, "%s: [%s] fires on put and set only, cmdid [%d] refused.", who, req->arg, req->cmdid);
        return -1;
    }
    req->pid = QLX_PROTOCOL;
    req->ea = kFireEa;
    CmdData_t* node = own_node(req, out, byte_ids, who);
    if (!node) return -1;
    node->data[M_CMD1] = (uint8_t)(kFireCmd | QLX_WRITEBIT);
    return finish(req, out, 0);
}

int qlx_dec_swr_gpitestfire(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    copy_text(value, "", size);
    return 0;
}

// ---------------------------------------------------------------- FC format assignment

int qlx_enc_swr_fcoptionassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const who = "qlx_enc_swr_fcoptionassign";
    CmdData_t* node = gpi_node(req, out, who, kFcFormat,
                               {lo(req ? req->num_arg2 : 0), lo(req && req->cmdargp ? req->cmdargp->cmd2 : 0),
                                lo(req ? req->num_arg1 : 0)});
    if (!node) return -1;
    if (plain_verb(req, node)) return finish(req, out, 0);
    unsigned f[2];
    if (!decimal_fields(req->value, f, 2)) return refuse(who, "Illegal parameter."), -1;
    if (f[0] >= kFormats) return refuse(who, "Illegal vfmt_c.(Input Action)"), -1;
    if (f[1] >= kFormats) return refuse(who, "Illegal vfmt_o.(Input Action)"), -1;
    append(node, (uint8_t)f[0]);
    append(node, (uint8_t)f[1]);
    node->data[M_CMD1] |= QLX_WRITEBIT;
    return finish(req, out, 0);
}

int qlx_dec_swr_fcoptionassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    uint8_t rec[BRIDGE_MSG_MAX];
    bool due = false;
    const int at = gpi_read(blk, node, rec, value, size, &due);
    if (at < 0 || !due) return 0;
    // The mirror keeps the pair as one host-order word, vfmt_c in its high byte.
    uint16_t w;
    memcpy(&w, rec + at, 2);
    snprintf(value, (size_t)size, "%d,%d", w >> 8, w & 0xFF);
    return 0;
}

// ---------------------------------------------------------------- rows

namespace {

const uint16_t kSwitchers = 0x6, kNewerSwitcher = 0x1006;

// Eight rows 1 to 8: the GPI bit (num_arg2) of a trigger type, or the slot (cmd2) of an action.
template <CmdEncFunc E, CmdDecFunc D, uint16_t IR, bool Slots>
struct Eight {
    static constexpr uint32_t cw(int n) { return Slots ? 0u : CW(CW_NUMARG2, 1u << (n - 1)); }
    static constexpr uint16_t c2(int n) { return Slots ? (uint16_t)n : (uint16_t)0; }
    static const CmdArg_t rows[];
};
template <CmdEncFunc E, CmdDecFunc D, uint16_t IR, bool Slots>
const CmdArg_t Eight<E, D, IR, Slots>::rows[] = {
    SWR_ROW_READ("1", cw(1), kGpiSetup, c2(1), E, D, -1, IR), SWR_ROW_READ("2", cw(2), kGpiSetup, c2(2), E, D, -1, IR),
    SWR_ROW_READ("3", cw(3), kGpiSetup, c2(3), E, D, -1, IR), SWR_ROW_READ("4", cw(4), kGpiSetup, c2(4), E, D, -1, IR),
    SWR_ROW_READ("5", cw(5), kGpiSetup, c2(5), E, D, -1, IR), SWR_ROW_READ("6", cw(6), kGpiSetup, c2(6), E, D, -1, IR),
    SWR_ROW_READ("7", cw(7), kGpiSetup, c2(7), E, D, -1, IR), SWR_ROW_READ("8", cw(8), kGpiSetup, c2(8), E, D, -1, IR),
    SWR_END,
};

using Triggers = Eight<qlx_enc_swr_gpitriggertype, qlx_dec_swr_gpitriggertype, kSwitchers, false>;
using ActionSlots = Eight<qlx_enc_swr_gpiactiontype, qlx_dec_swr_gpiactiontype, kSwitchers, true>;
using FcSlots = Eight<qlx_enc_swr_fcoptionassign, qlx_dec_swr_fcoptionassign, kNewerSwitcher, true>;

// Ports 1 to 8 by their bit, each with the eight slots below it.
template <const CmdArg_t* Slots>
struct Ports {
    static const CmdArg_t rows[];
};
template <const CmdArg_t* Slots>
const CmdArg_t Ports<Slots>::rows[] = {
    SWR_NODE("1", CW(CW_NUMARG2, 1), Slots),   SWR_NODE("2", CW(CW_NUMARG2, 2), Slots),
    SWR_NODE("3", CW(CW_NUMARG2, 4), Slots),   SWR_NODE("4", CW(CW_NUMARG2, 8), Slots),
    SWR_NODE("5", CW(CW_NUMARG2, 16), Slots),  SWR_NODE("6", CW(CW_NUMARG2, 32), Slots),
    SWR_NODE("7", CW(CW_NUMARG2, 64), Slots),  SWR_NODE("8", CW(CW_NUMARG2, 128), Slots),
    SWR_END,
};

#define FIRE(n) SWR_ROW_READ(#n, 0, kFireCmd, n, qlx_enc_swr_gpitestfire, qlx_dec_swr_gpitestfire, -1, 0)
const CmdArg_t kTestFireRows[] = {FIRE(1), FIRE(2), FIRE(3), FIRE(4), FIRE(5), FIRE(6), FIRE(7), FIRE(8), SWR_END};
#undef FIRE

const CmdArg_t kGpiInputRows[] = {
    SWR_NODE("Trigger Type", CW(CW_NUMARG1, kInTrigger), Triggers::rows),
    SWR_NODE("Action Type", CW(CW_NUMARG1, kInAction), Ports<ActionSlots::rows>::rows),
    SWR_END,
};
const CmdArg_t kGpiOutputRows[] = {
    SWR_NODE("Trigger Type", CW(CW_NUMARG1, kOutTrigger), Triggers::rows),
    SWR_NODE("Action Type", CW(CW_NUMARG1, kOutAction), Ports<ActionSlots::rows>::rows),
    SWR_NODE("Test Fire", CW(CW_EA, kFireEa), kTestFireRows),
    SWR_END,
};
const CmdArg_t kFcFormatRows[] = {
    SWR_NODE("FC1", CW(CW_NUMARG1, 0), Ports<FcSlots::rows>::rows),
    SWR_NODE("FC2", CW(CW_NUMARG1, 1), Ports<FcSlots::rows>::rows),
    SWR_END,
};

const CmdArg_t kDeviceInterfaceRows[] = {
    SWR_NODE("GPI Input", CW(CW_EA, kSetupEa), kGpiInputRows),
    SWR_NODE("GPI Output", CW(CW_EA, kSetupEa), kGpiOutputRows),
    SWR_NODE("FC Format Assign", CW(CW_EA, kSetupEa), kFcFormatRows),
    SWR_END,
};
const CmdArg_t kSwitcherRows[] = {
    SWR_NODE("Device Interface", 0, kDeviceInterfaceRows),
    SWR_END,
};

}  // namespace

TreeArea gSwrGpiArea("Engineering Setup@Switcher", kSwitcherRows);
