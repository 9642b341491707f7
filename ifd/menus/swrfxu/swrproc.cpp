// Handlers and rows of the switcher's input and output processing lists, their resets and the
// reference output phase. The single settings of an input or output are standard rows beside
// these (menus/swr/rows_setup.cpp, rows_setup2.cpp).
#include "menus/swrfxu/swrproc.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/scale.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/modes.h"
#include "menus/swr/rows.h"
#include "menus/swr/std.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"

using namespace swrhd;

namespace {

const int kModule = 7;
const int kInputs = 80, kOutputs = 48;

enum : uint8_t {
    kSafeTitle = 0x02,
    kSysSetup = 0x10,
    kTransSetup = 0x11,
    kVprocSetup = 0x20,
    kVideoFormat = 0x06,
    kInputPhase = 0x0A,
    kInputThrough = 0x0B,
    kOutputThrough = 0x0D,
    kVBlankMask = 0x0E,
    kRefPhase = 0x88,
    kRefPhaseRow = 0x80,  // the row's own sub-command; the item is addressed with the mark
    kAbsolute = 0x08,
};

// The scaling ids of the 16-bit items, as their single rows have them, so that a list shows
// the texts the knobs of the same item show.
enum : int16_t {
    kScvLevel = 3,
    kScvPm180 = 20,
    kScvPm200 = 22,
    kScvBlack = 25,
    kScvDarkClip = 28,
    kScvWhiteClip = 29,
    kScvChromaClip = 30,
    kScvRefTime = 16,
};

bool own_connection(const char* who)
{
    if (sys_search_my_connection())
        return true;
    Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
    return false;
}

// One message [host][3][bc][0x20][cmd1][cmd2][bytes...] for the request's routing, appended
// to *out after the switcher host routing made its copies. False when no memory.
bool push(ClientReqData_t* req, CmdData_t** out, uint8_t cmd1, uint8_t cmd2, std::initializer_list<uint8_t> bytes)
{
    ClientReqData_t q = *req;
    q.pid = 3;
    q.ea = 0x20;
    CmdData_t* sub = nullptr;
    CmdData_t* node = add_node(&sub);
    if (!node || qlx_enc_pack_qlxheader(&q, node) != 0) {
        cmddata_free(sub);
        return false;
    }
    node->data[4] = cmd1;
    node->data[5] = cmd2;
    for (uint8_t b : bytes) append(node, b);
    qlx_update_cmddata_host(&q, sub);
    CmdData_t** tail = out;
    while (*tail) tail = &(*tail)->next;
    *tail = sub;
    return true;
}

// A list's reads: for each (cmd1, cmd2) every index 0 to count - 1, code by code.
struct ListCode {
    uint8_t cmd1, cmd2;
};
int list_reads(ClientReqData_t* req, CmdData_t** out, const char* who, bool (*ids)(int),
               std::initializer_list<ListCode> codes, int count)
{
    Trace t(kModule, who);
    if (!req || !out || !own_connection(who) || !ids(req->cmdid))
        return -1;
    for (const ListCode& c : codes)
        for (int i = 0; i < count; ++i)
            if (!push(req, out, c.cmd1, c.cmd2, {(uint8_t)i}))
                return -1;
    return 0;
}

bool read_only(int id) { return id == CMD_READ; }
bool subscribed_list(int id) { return id == CMD_ADD || id == CMD_REMOVE || id == CMD_READ || id == CMD_INITREAD; }

// The switcher whose names a list uses (0 or 1), or -1 without a set-up target (logged).
int named_switcher(const char* who)
{
    const int target = sys_read_setuptarget(nullptr);
    if (target & 1) return 0;
    if (target & 2) return 1;
    Log_Output(3, kModule, "%s: no setup target is set.", who);
    printf("%s: no setup target is set.\n", who);
    return -1;
}

std::string name16(const char* name)
{
    const size_t n = strnlen(name, 16);
    return n ? std::string(name, n) : std::string("--");
}
std::string input_name(int swr, int input) { return name16(XptSource[swr][input].name); }
std::string output_name(int swr, int output) { return name16(SwrOutAssign[swr][output].name); }

// One framed read of a list's block: its address and the text it carries.
struct ListItem {
    uint8_t host, cmd1, cmd2, index;
    char text[16];
    bool due;
};
// Hands on every switcher set-up read of the block with an index below count; items of width
// 2 (is16 of cmd1 and cmd2) decode with the scaling id scv gives them. True when any item handed
// on is due.
template <class Is16, class Scv, class Fn>
bool walk(ClientReqDataQueue_t* blk, CmdString_t* node, int count, Is16 is16, Scv scv, Fn fn)
{
    int at = 0;
    bool any = false;
    while (blk && at + 2 <= blk->length) {
        const int len = be16(blk->cmd_array + at);
        if (len <= 0 || at + 2 + len > blk->length) break;
        const uint8_t* framed = blk->cmd_array + at;
        const uint8_t* m = framed + 2;
        at += 2 + len;
        if (len < 7 || m[1] != 3 || m[3] != 0x20 || m[6] >= count) continue;
        ListItem it{m[0], (uint8_t)(m[4] & 0x7F), m[5], m[6], "", false};
        // Only the 16-bit items (bit 7) carry the absolute mark.
        const uint8_t plain2 = it.cmd2 & 0x80 ? (uint8_t)(it.cmd2 & ~kAbsolute) : it.cmd2;
        const int rc = is16(it.cmd1, plain2)
                           ? qlx_dec_short_std_setup(len + 2, framed, it.text, scv(it.cmd1, plain2), node, sizeof it.text)
                           : qlx_dec_byte_std_setup(len + 2, framed, it.text, node, sizeof it.text);
        if (rc < 0) continue;
        it.cmd2 = plain2;
        it.due = rc == 0;
        any = any || it.due;
        fn(it);
    }
    return any;
}

std::string field(const char* text) { return text[0] ? text : "--"; }

void send_line(CmdString_t* node, char* value, int size, const std::string& line)
{
    setup_list_line(node, line.c_str());
    copy_text(value, line.c_str(), size);
}

// Start of a list decoder: the value emptied; the switcher that names the lines, or -1.
int list_start(const char* who, char* value, int size)
{
    copy_text(value, "", size);
    if (!own_connection(who)) return -1;
    return named_switcher(who);
}

bool no16(uint8_t, uint8_t) { return false; }
int noscv(uint8_t, uint8_t) { return -1; }

// Inputs whose phase a switcher has reported since start: the others show "--" (the mirror
// holds 0 for an item never received, which is a phase of its own).
bool gPhaseReported[2][kInputs];

}  // namespace

// ================================================================ list encoders

int qlx_enc_setup_input_list(ClientReqData_t* req, CmdData_t** out)
{
    return list_reads(req, out, "qlx_enc_setup_input_list", read_only,
                      {{kTransSetup, kInputPhase}, {kTransSetup, kInputThrough}}, kInputs);
}

int qlx_enc_setup_videoproc_list(ClientReqData_t* req, CmdData_t** out)
{
    return list_reads(req, out, "qlx_enc_setup_videoproc_list", read_only,
                      {{kVprocSetup, 0x88}, {kVprocSetup, 0x89}, {kVprocSetup, 0x8A}, {kVprocSetup, 0x8B},
                       {kVprocSetup, 0x8C}},
                      kInputs);
}

int qlx_enc_setup_videoclip_list(ClientReqData_t* req, CmdData_t** out)
{
    return list_reads(req, out, "qlx_enc_setup_videoclip_list", read_only,
                      {{kTransSetup, 0x89}, {kTransSetup, 0x8A}, {kTransSetup, 0x8B}}, kOutputs);
}

int qlx_enc_setup_vblankmask_list(ClientReqData_t* req, CmdData_t** out)
{
    return list_reads(req, out, "qlx_enc_setup_vblankmask_list", subscribed_list,
                      {{kTransSetup, kOutputThrough}, {kTransSetup, kVBlankMask}}, kOutputs);
}

// The sizes and the luminance are read with the absolute mark, as their single rows write
// them, so that the list shows what the knobs set.
int qlx_enc_setup_safetitle_list(ClientReqData_t* req, CmdData_t** out)
{
    return list_reads(req, out, "qlx_enc_setup_safetitle_list", read_only,
                      {{kSafeTitle, 0x02}, {kSafeTitle, 0x04}, {kSafeTitle, 0x05}, {kSafeTitle, 0x88},
                       {kSafeTitle, 0x89}, {kSafeTitle, 0x8A}, {kSafeTitle, 0x08}, {kSafeTitle, 0x09}},
                      kOutputs);
}

// ================================================================ list decoders

int qlx_dec_setup_input_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const int swr = list_start("qlx_dec_setup_input_list", value, size);
    if (swr < 0) return -1;
    char text[kInputs][2][16] = {};
    const bool due = walk(blk, node, kInputs, no16, noscv, [&](const ListItem& it) {
        if (it.cmd1 != kTransSetup || (it.cmd2 != kInputPhase && it.cmd2 != kInputThrough)) return;
        const bool phase = it.cmd2 == kInputPhase;
        if (phase && it.due && (it.host == 1 || it.host == 2)) gPhaseReported[it.host - 1][it.index] = true;
        copy_text(text[it.index][phase ? 0 : 1], it.text, 16);
    });
    // A read is answered once the switcher's answers are in: until an item is due the one-shot
    // waits (nothing sent).
    if (!due) return 1;
    char line[96];
    for (int i = 0; i < kInputs; ++i) {
        const char* phase = gPhaseReported[swr][i] ? text[i][0] : "";
        snprintf(line, sizeof line, "%d,%s,%s,%s", i + 1, input_name(swr, i).c_str(), field(phase).c_str(),
                 field(text[i][1]).c_str());
        send_line(node, value, size, line);
    }
    return 1;
}

int qlx_dec_setup_videoproc_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const int swr = list_start("qlx_dec_setup_videoproc_list", value, size);
    if (swr < 0) return -1;
    // Video gain, Y gain, C gain, black level, hue delay by sub-command 0x80 to 0x84.
    char text[kInputs][5][16] = {};
    static const int16_t kScv[5] = {kScvPm200, kScvPm200, kScvPm200, kScvBlack, kScvPm180};
    const bool due = walk(
        blk, node, kInputs, [](uint8_t c1, uint8_t c2) { return c1 == kVprocSetup && c2 >= 0x80 && c2 <= 0x84; },
        [](uint8_t, uint8_t c2) { return (int)kScv[c2 - 0x80]; },
        [&](const ListItem& it) {
            if (it.cmd1 != kVprocSetup || it.cmd2 < 0x80 || it.cmd2 > 0x84) return;
            copy_text(text[it.index][it.cmd2 - 0x80], it.text, 16);
        });
    // A read is answered once the switcher's answers are in: until an item is due the one-shot
    // waits (nothing sent).
    if (!due) return 1;
    // The line's order: video gain, Y gain, C gain, hue delay, black level.
    static const int kOrder[5] = {0, 1, 2, 4, 3};
    for (int i = 0; i < kInputs; ++i) {
        std::string line = std::to_string(i + 1) + "," + input_name(swr, i);
        for (int k : kOrder) line += "," + field(text[i][k]);
        send_line(node, value, size, line);
    }
    return 1;
}

int qlx_dec_setup_videoclip_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const int swr = list_start("qlx_dec_setup_videoclip_list", value, size);
    if (swr < 0) return -1;
    char text[kOutputs][3][16] = {};
    static const int16_t kScv[3] = {kScvWhiteClip, kScvDarkClip, kScvChromaClip};
    const bool due = walk(
        blk, node, kOutputs, [](uint8_t c1, uint8_t c2) { return c1 == kTransSetup && c2 >= 0x81 && c2 <= 0x83; },
        [](uint8_t, uint8_t c2) { return (int)kScv[c2 - 0x81]; },
        [&](const ListItem& it) {
            if (it.cmd1 != kTransSetup || it.cmd2 < 0x81 || it.cmd2 > 0x83) return;
            copy_text(text[it.index][it.cmd2 - 0x81], it.text, 16);
        });
    // A read is answered once the switcher's answers are in: until an item is due the one-shot
    // waits (nothing sent).
    if (!due) return 1;
    for (int o = 0; o < kOutputs; ++o) {
        std::string line = std::to_string(o + 1) + "," + output_name(swr, o);
        for (int k = 0; k < 3; ++k) line += "," + field(text[o][k]);
        send_line(node, value, size, line);
    }
    return 1;
}

int qlx_dec_setup_vblankmask_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const int swr = list_start("qlx_dec_setup_vblankmask_list", value, size);
    if (swr < 0) return -1;
    char mask[kOutputs][16] = {}, through[kOutputs][16] = {};
    bool marked[kOutputs] = {};
    walk(blk, node, kOutputs, no16, noscv, [&](const ListItem& it) {
        if (it.cmd1 != kTransSetup) return;
        if (it.cmd2 == kVBlankMask)
            copy_text(mask[it.index], it.text, 16);
        else if (it.cmd2 == kOutputThrough)
            copy_text(through[it.index], it.text, 16);
        else
            return;
        marked[it.index] = marked[it.index] || it.due;
    });
    for (int o = 0; o < kOutputs; ++o) {
        if (!marked[o]) continue;
        send_line(node, value, size,
                  std::to_string(o + 1) + "," + output_name(swr, o) + "," + field(mask[o]) + ",--," + field(through[o]));
    }
    return 1;
}

int qlx_dec_setup_safetitle_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const int swr = list_start("qlx_dec_setup_safetitle_list", value, size);
    if (swr < 0) return -1;
    // Columns: box 1 aspect, box 1 size, box 2 aspect, box 2 size, box 2 luminance, cross,
    // grid aspect, grid size.
    auto column = [](uint8_t c2) -> int {
        switch (c2) {
        case 0x02: return 0;
        case 0x80: return 1;
        case 0x04: return 2;
        case 0x81: return 3;
        case 0x82: return 4;
        case 0x05: return 5;
        case 0x08: return 6;
        case 0x09: return 7;
        default: return -1;
        }
    };
    char text[kOutputs][8][16] = {};
    const bool due = walk(
        blk, node, kOutputs, [](uint8_t c1, uint8_t c2) { return c1 == kSafeTitle && c2 >= 0x80 && c2 <= 0x82; },
        [](uint8_t, uint8_t) { return (int)kScvLevel; },
        [&](const ListItem& it) {
            const int col = it.cmd1 == kSafeTitle ? column(it.cmd2) : -1;
            if (col >= 0) copy_text(text[it.index][col], it.text, 16);
        });
    // A read is answered once the switcher's answers are in: until an item is due the one-shot
    // waits (nothing sent).
    if (!due) return 1;
    for (int o = 0; o < kOutputs; ++o) {
        std::string line = std::to_string(o + 1) + "," + output_name(swr, o);
        for (int k = 0; k < 8; ++k) line += "," + field(text[o][k]);
        send_line(node, value, size, line);
    }
    return 1;
}

// ================================================================ resets

namespace {

// The reset encoders' common checks: a request to put or set, this panel's connection.
bool reset_request(ClientReqData_t* req, CmdData_t** out, const char* who)
{
    if (!req || !out) return false;
    if (!own_connection(who)) return false;
    return req->cmdid == CMD_PUT || req->cmdid == CMD_SET;
}

}  // namespace

int qlx_enc_setup_videoproc_default(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(kModule, "qlx_enc_setup_videoproc_default");
    if (!reset_request(req, out, "qlx_enc_setup_videoproc_default")) return -1;
    const uint8_t input = (uint8_t)req->num_arg1;
    static const struct {
        uint8_t cmd2;
        uint16_t value;
    } kUnity[] = {{0x88, 0xC000}, {0x89, 0xC000}, {0x8A, 0xC000}, {0x8B, 0x1000}, {0x8C, 0x8000}};
    for (const auto& u : kUnity)
        if (!push(req, out, 0x80 | kVprocSetup, u.cmd2, {input, (uint8_t)(u.value >> 8), (uint8_t)u.value}))
            return -1;
    return 0;
}

int qlx_enc_setup_videoclip_default(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(kModule, "qlx_enc_setup_videoclip_default");
    if (!reset_request(req, out, "qlx_enc_setup_videoclip_default")) return -1;
    const uint8_t output = (uint8_t)req->num_arg1;
    static const struct {
        uint8_t cmd2;
        uint16_t value;
    } kDefault[] = {{0x89, 0xFFFF}, {0x8A, 0x0000}, {0x8B, 0xFFFF}};
    for (const auto& d : kDefault)
        if (!push(req, out, 0x80 | kTransSetup, d.cmd2, {output, (uint8_t)(d.value >> 8), (uint8_t)d.value}))
            return -1;
    return 0;
}

int swrproc_vblank_default_mask(int format, bool singleproc3g)
{
    switch (format) {
    case 0: return singleproc3g ? 41 : 20;
    case 2: return 25;
    case 3: return 22;
    case 4: return 19;
    default: return 0;
    }
}

int qlx_enc_setup_vblankmask_default(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(kModule, "qlx_enc_setup_vblankmask_default");
    if (!reset_request(req, out, "qlx_enc_setup_vblankmask_default")) return -1;
    const uint8_t output = (uint8_t)req->num_arg1;
    const int host = sys_read_setuptarget(nullptr) == 2 ? 2 : 1;
    const uint8_t mask = (uint8_t)swrproc_vblank_default_mask(qlx_read_videoformat(host), is_swr_singleproc3g() != 0);
    if (!push(req, out, 0x80 | kTransSetup, kOutputThrough, {output, 0x00})) return -1;
    if (!push(req, out, 0x80 | kTransSetup, kVBlankMask, {output, mask})) return -1;
    return 0;
}

// ================================================================ reference output phase

namespace {

// The reference output phase item's three bytes as the mirror holds them (zeros before the
// switcher reported it).
void ref_phase_now(uint8_t now[3])
{
    const uint8_t given[] = {3, 3, 0x20, kTransSetup, kRefPhase};
    memset(now, 0, 3);
    qlx_read_data3(given, now);
}

bool ref_ids(int id) { return (id >= CMD_ADD && id <= CMD_READ) || id == CMD_INITREAD; }

// Line and time share everything but the value: put and set replace their part of the three
// bytes; assign sends the write bit alone (the time one data byte 0); the reads read the item.
int ref_phase(ClientReqData_t* req, CmdData_t** out, const char* who, bool time)
{
    Trace t(kModule, who);
    if (!req || !out || !ref_ids(req->cmdid)) return -1;
    const int id = req->cmdid;
    if (id == CMD_PUT || id == CMD_SET) {
        uint8_t now[3];
        ref_phase_now(now);
        if (time) {
            uint16_t word = 0;
            // A client's text: one outside the row's range is refused.
            if (scv_asc2para_checked(&word, req->value, req->cmdargp ? (int)req->cmdargp->scvindex : (int)kScvRefTime) != 1)
                return -1;
            now[1] = (uint8_t)(word >> 8);
            now[2] = (uint8_t)word;
        } else {
            long v = 0;
            char* end = nullptr;
            v = strtol(req->value, &end, 10);
            if (!req->value[0] || !end || *end) return -1;
            now[0] = (uint8_t)v;
        }
        return push(req, out, 0x80 | kTransSetup, kRefPhase, {now[0], now[1], now[2]}) ? 0 : -1;
    }
    if (id == CMD_ASSIGN) {
        if (time) return push(req, out, 0x80 | kTransSetup, kRefPhaseRow, {0}) ? 0 : -1;
        return push(req, out, 0x80 | kTransSetup, kRefPhaseRow, {}) ? 0 : -1;
    }
    return push(req, out, kTransSetup, kRefPhase, {}) ? 0 : -1;
}

}  // namespace

int qlx_enc_setup_refoutput_line(ClientReqData_t* req, CmdData_t** out)
{
    return ref_phase(req, out, "qlx_enc_setup_refoutput_line", false);
}

int qlx_enc_setup_refoutput_time(ClientReqData_t* req, CmdData_t** out)
{
    return ref_phase(req, out, "qlx_enc_setup_refoutput_time", true);
}

int qlx_dec_setup_refoutput_line(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    uint8_t rec[BRIDGE_MSG_MAX];
    const int due = due_read(blk, node, rec, value, size);
    if (due < 0) return -1;
    if (due) snprintf(value, (size_t)size, "%d", (int)(int8_t)rec[3 + rec[2] - 3]);
    return 0;
}

int qlx_dec_setup_refoutput_time(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    uint8_t rec[BRIDGE_MSG_MAX];
    const int due = due_read(blk, node, rec, value, size);
    if (due < 0) return -1;
    if (!due) return 0;
    const uint16_t word = (uint16_t)(rec[3 + rec[2] - 2] << 8 | rec[3 + rec[2] - 1]);
    char text[32] = "";
    scv_para2asc(&word, text, blk->scvindex, sizeof text);
    const char* t = text;
    while (*t == ' ') ++t;
    copy_text(value, t, size);
    return 0;
}

// ================================================================ rows

namespace {

const uint32_t kSetup = CW(CW_EA, 0x20) | SWR_TO_SETUPTARGET;

#define PROC_LIST(enc, dec) SWR_ROW("List", kSetup, 0, 0, enc, dec, -1)
#define PROC_RESET(name, enc) SWR_ROW(name, SWR_TO_SETUPTARGET, 0, 0, enc, nullptr, -1)

const CmdArg_t kUnityRows[] = {
    PROC_RESET("Unity", qlx_enc_setup_videoproc_default),
    SWR_END,
};
const CmdArg_t kClipDefaultRows[] = {
    PROC_RESET("Default", qlx_enc_setup_videoclip_default),
    SWR_END,
};
const CmdArg_t kVBlankDefaultRows[] = {
    PROC_RESET("Default", qlx_enc_setup_vblankmask_default),
    SWR_END,
};
constexpr auto kUnityInputs = swr_indexed<80>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kUnityRows));
constexpr auto kClipDefaultOutputs = swr_indexed<49>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kClipDefaultRows));
constexpr auto kVBlankDefaultOutputs =
    swr_indexed<49>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kVBlankDefaultRows));

// One table a parent: the list first, then the numbered levels that hold the resets.
template <size_t N>
constexpr std::array<CmdArg_t, N + 1> with_list(CmdArg_t list, const std::array<CmdArg_t, N>& numbered)
{
    std::array<CmdArg_t, N + 1> rows{};
    rows[0] = list;
    for (size_t i = 0; i < N; ++i) rows[i + 1] = numbered[i];
    return rows;
}
constexpr auto kVideoProcRows =
    with_list(PROC_LIST(qlx_enc_setup_videoproc_list, qlx_dec_setup_videoproc_list), kUnityInputs);
constexpr auto kVideoClipRows =
    with_list(PROC_LIST(qlx_enc_setup_videoclip_list, qlx_dec_setup_videoclip_list), kClipDefaultOutputs);
constexpr auto kVBlankRows =
    with_list(PROC_LIST(qlx_enc_setup_vblankmask_list, qlx_dec_setup_vblankmask_list), kVBlankDefaultOutputs);

const CmdArg_t kInputRows[] = {
    PROC_LIST(qlx_enc_setup_input_list, qlx_dec_setup_input_list),
    SWR_NODE("Video Process", 0, kVideoProcRows.data()),
    SWR_END,
};
const CmdArg_t kRefPhaseRows[] = {
    SWR_ROW("Line", kSetup, kTransSetup, kRefPhaseRow, qlx_enc_setup_refoutput_line, qlx_dec_setup_refoutput_line, -1),
    SWR_ROW("Time", kSetup, kTransSetup, kRefPhaseRow, qlx_enc_setup_refoutput_time, qlx_dec_setup_refoutput_time,
            kScvRefTime),
    SWR_END,
};
const CmdArg_t kSafeTitleRows[] = {
    PROC_LIST(qlx_enc_setup_safetitle_list, qlx_dec_setup_safetitle_list),
    SWR_END,
};
const CmdArg_t kOutputRows[] = {
    SWR_NODE("Ref Output Phase", 0, kRefPhaseRows),
    SWR_NODE("Video Clip", 0, kVideoClipRows.data()),
    SWR_NODE("V Blank/Through", 0, kVBlankRows.data()),
    SWR_NODE("Safe Title", 0, kSafeTitleRows),
    SWR_END,
};
const CmdArg_t kSwitcherRows[] = {
    SWR_NODE("Input", 0, kInputRows),
    SWR_NODE("Output", 0, kOutputRows),
    SWR_END,
};

}  // namespace

TreeArea gSwrProcArea("Engineering Setup@Switcher", kSwitcherRows);
