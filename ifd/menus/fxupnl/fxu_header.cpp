/*
 * Writes the 7-byte heads of effects-unit messages, converts item values between client text and
 * message bytes, and reads single items back from the effects mirror. To encode, a pack function
 * puts a head in a command node, then a converter stores the value at the first free byte and
 * leaves the byte count for the caller to raise. Decoding uses the same converters on the last
 * bytes of a message. Several conversions depend on the format, aspect or non-linear type the
 * mirror holds at that moment. Heads, host lookup and run walkers count bytes from the host byte;
 * converters and message readers count from the protocol byte, one later.
 */
#include "menus/fxupnl/fxu_header.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/scale.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/fxu_route.h"
#include "menus/syspnl/sysconf.h"

namespace {

const int kModule = 10;

// Message offsets from the protocol byte.
enum { M_PID = 0, M_BC = 1, M_CH = 2, M_CMD1 = 3, M_CMD2 = 4, M_DATA = 6 };

// The write bit (0x80) is masked off, so a write head and a read head of the same item select the
// same table.
int msg_cmd1(const uint8_t* m) { return m[M_CMD1] & 0x7F; }
int msg_cmd2(const uint8_t* m) { return be16(m + M_CMD2); }
// The byte count covers everything after itself, so a bare head with count 4 gives offset 2 + 4 =
// 6, which is M_DATA. Since the converters do not raise the count, calling one twice on the same
// message overwrites the first value.
uint8_t* next_free(uint8_t* m) { return m + 2 + m[M_BC]; }
// Counts back from the message end: with count 6 and n 2 this is offset 6, the first data byte.
// The count must already include the value.
const uint8_t* last_bytes(const uint8_t* m, int n) { return m + 2 + m[M_BC] - n; }

// p points at the host byte. The count of 4 covers the channel, cmd1 and the two bytes of cmd2;
// whoever appends data adds to it. A request without cmdargp gives item 0/0.
void write_head(uint8_t* p, uint8_t host, uint8_t ch, const ClientReqData_t* req)
{
    p[0] = host;
    p[1] = PID_FXUV2;
    p[2] = 4;
    p[3] = ch;
    p[4] = req && req->cmdargp ? (uint8_t)(req->cmdargp->cmd1 & 0xFF) : 0;
    put_be16(p + 5, req && req->cmdargp ? req->cmdargp->cmd2 : 0);
}

// Start of the next message in a node (its current end), or null when a head no longer fits.
uint8_t* node_end(CmdData_t* node)
{
    // The room checked is for the 7 head bytes alone; value bytes appended afterwards are not part
    // of this test.
    if (!node || node->length + 7 > CMDDATA_SIZE) return nullptr;
    return node->data + node->length;
}

// A decimal number (sign, digits, one point, blanks around), nothing else.
bool decimal_text(const char* text)
{
    const char* s = text;
    while (*s == ' ') s++;
    // After a sign a digit or point must follow at once: "- 5" stops at the blank with no digit
    // seen and is refused.
    if (*s == '-' || *s == '+') s++;
    bool digit = false, point = false;
    for (; *s && *s != ' '; s++) {
        if (*s >= '0' && *s <= '9') digit = true;
        else if (*s == '.' && !point) point = true;
        else return false;
    }
    while (*s == ' ') s++;
    // At least one digit is required, so "", "-" and "." fail, and so does "1 2", where text
    // follows the blank. Exponents such as "1e3" already failed in the loop.
    return digit && *s == '\0';
}

// A whole number of 0 to 255 in *out.
bool byte_number(const char* text, long* out)
{
    char* end = nullptr;
    // strtol sets errno on a range error but does not clear it on success, so an older ERANGE
    // would otherwise refuse a good number.
    errno = 0;
    long v = strtol(text, &end, 10);
    if (end == text || errno == ERANGE || v < 0 || v > 255) return false;
    while (*end == ' ') end++;
    // Only blanks may follow the number: "12 " passes, "12a" and "1.5" do not. *out is written on
    // success only, which fxu_convert_byte_knob relies on.
    if (*end != '\0') return false;
    *out = v;
    return true;
}

// Both ends belong to the range; a single command has lo equal to hi.
struct Range {
    uint16_t lo, hi;
};

bool in_ranges(const Range* r, int n, int v)
{
    for (int i = 0; i < n; i++)
        if (v >= r[i].lo && v <= r[i].hi) return true;
    return false;
}

// The cmd2 values of cmd1 0x32 that are plain on/off items. 0x00 and 0xA0 are left out because
// fxu_byte_table gives them tables of their own before it looks here.
const Range kOnOff32[] = {
    {0x10, 0x10},   {0x12, 0x12},   {0x14, 0x16},   {0x18, 0x18},   {0x20, 0x22},
    {0x24, 0x25},   {0x28, 0x28},   {0x30, 0x33},   {0x38, 0x38},   {0x3C, 0x3C},
    {0x40, 0x4A},   {0x50, 0x50},   {0x52, 0x52},   {0x56, 0x57},   {0x5B, 0x5B},
    {0x5F, 0x68},   {0x70, 0x72},   {0x75, 0x76},   {0x7A, 0x7F},   {0x89, 0x9F},
    {0xA1, 0xA8},   {0xB0, 0xB8},   {0xC0, 0xC1},   {0xC4, 0xC6},   {0xCC, 0xCD},
    {0xD0, 0xD3},   {0xD8, 0xDB},   {0xE0, 0xE2},   {0xE4, 0xE4},   {0xE8, 0xEC},
    {0xF0, 0xF8},   {0x100, 0x104}, {0x108, 0x109}, {0x110, 0x111},
};
// For cmd1 0x12 and 0x13. The lookup in fxu_byte_table passes the row count as a literal 4, so a
// row added here needs that number changed too. 0xB1 is left out because it has its own table.
const Range kOnOff12[] = {{0x80, 0x86}, {0x88, 0x8B}, {0xB0, 0xB0}, {0xB2, 0xB3}};

struct Table34 {
    uint16_t lo, hi;
    const ValEntry_t* tbl;
};

// Tables for cmd1 0x34, scanned from the top, so the rows need not be sorted as long as they do
// not overlap. 0xA1 to 0xA8 never reach this list: fxu_byte_table sends them to nonlinear_table
// first.
const Table34 k34[] = {
    {0x10, 0x10, fxuval_bkgdfill},          {0x13, 0x13, fxuval_bkgdfill},
    {0xD1, 0xD1, fxuval_bkgdfill},          {0xD9, 0xD9, fxuval_bkgdfill},
    {0x18, 0x18, fxuval_fieldframemodevideo}, {0x19, 0x19, fxuval_fieldframemodekey},
    {0x1A, 0x1A, fxuval_adaptivemode},      {0x1B, 0x1B, fxuval_interpolationmode},
    {0x1C, 0x1C, fxuval_filtermode},        {0x1D, 0x1D, fxuval_antimoiremode},
    {0x20, 0x20, fxuval_shadowsource},      {0x21, 0x21, fxuval_onoff},
    {0x92, 0x92, fxuval_onoff},             {0x30, 0x30, fxuval_freezedelegation},
    {0x32, 0x32, fxuval_freezevideotiming}, {0x33, 0x33, fxuval_freezekeytiming},
    {0x41, 0x41, fxuval_combineproc},       {0x4A, 0x4B, fxuval_combineproc},
    {0x42, 0x42, fxuval_decayfrztiming},    {0x45, 0x45, fxuval_decayfrztiming},
    {0x48, 0x48, fxuval_decayfrztiming},    {0x4C, 0x4C, fxuval_decayfrztiming},
    {0x43, 0x43, fxuval_trailpriority},     {0x49, 0x49, fxuval_trailpriority},
    {0x4D, 0x4D, fxuval_trailpriority},     {0x44, 0x44, fxuval_decaymixmode},
    {0x46, 0x47, fxuval_trailsource},       {0x4E, 0x4E, fxuval_trailsource},
    {0x50, 0x50, fxuval_combineorder},      {0x51, 0x51, fxuval_combinepriority},
    {0x58, 0x58, fxuval_defocusmode},       {0x59, 0x59, fxuval_blurmode},
    {0x61, 0x61, fxuval_sepiasource},       {0x70, 0x70, fxuval_frontkeymode},
    {0x71, 0x71, fxuval_backkeymode},       {0x80, 0x82, fxuval_spotmode},
    {0x83, 0x85, fxuval_areaselect},        {0x86, 0x88, fxuval_fillblendingmode},
    {0x89, 0x8B, fxuval_fillsource},        {0x8C, 0x8E, fxuval_shapepatternsel},
    {0x90, 0x90, fxuval_lightpattern},      {0x91, 0x91, fxuval_lightsource},
    {0x93, 0x93, fxuval_shadesource},       {0x94, 0x94, fxuval_surfaceaxis},
    {0x95, 0x95, fxuval_surfaceselect},     {0x96, 0x98, fxuval_axisselect},
    {0x99, 0x99, fxuval_bardiffmode},       {0xA0, 0xA0, fxuval_nonlinearstatus},
    {0xB0, 0xB1, fxuval_brickmode},         {0xB2, 0xB3, fxuval_brickrotation},
    {0xB8, 0xB8, fxuval_sketchmode},        {0xB9, 0xB9, fxuval_canvastype},
    {0xBA, 0xBA, fxuval_chromatype},        {0xC0, 0xC0, fxuval_edgemode},
    {0xC4, 0xC4, fxuval_metalmode},         {0xC8, 0xC8, fxuval_keyborderfillmode},
    {0xCC, 0xCC, fxuval_artedgesource},     {0xD0, 0xD0, fxuval_flxshdwmode},
    {0xD4, 0xD4, fxuval_cmixptnsel},        {0xD8, 0xD8, fxuval_cmixptnsel},
    {0xD5, 0xD5, fxuval_inverttype},        {0xDA, 0xDA, fxuval_inverttype},
    {0xE0, 0xE0, fxuval_InvertCropProcess},
};

// Tables of the cmd1 0x34 items whose meaning follows the current non-linear type m.
const ValEntry_t* nonlinear_table(int cmd2, int m)
{
    // The same byte reads differently by type: 0xA1 is looked up in fxuval_wavemodesel for type 1
    // and in fxuval_ripplemodesel for type 3. A null result makes fxu_convert_byte_std refuse the
    // item.
    switch (cmd2) {
    case 0xA1:
        switch (m) {
        case 0: case 2: case 10: return fxuval_nonlinearformsel;
        case 1: return fxuval_wavemodesel;
        case 3: return fxuval_ripplemodesel;
        case 5: return fxuval_pturnbkvidsel;
        case 6: case 7: case 8: return fxuval_RollBkVidsel;
        case 13: return fxuval_lensmodesel;
        case 14: return fxuval_Explosionmodesel;
        case 15: return fxuval_MeltDirsel;
        case 19: return fxuval_Splitmodesel;
        case 24: return fxuval_blindmodesel;
        default: return nullptr;
        }
    case 0xA2:
        switch (m) {
        case 1: case 2: case 3: case 10: return fxuval_nonlinearformsel;
        case 5: case 6: return fxuval_pturnsplitmodesel;
        case 15: return fxuval_Meltformsel;
        default: return nullptr;
        }
    case 0xA3: return (m == 1 || m == 3) ? fxuval_nonlinearformsel : nullptr;
    case 0xA4: return m == 3 ? fxuval_nonlinearptnsel : nullptr;
    default: return nullptr;
    }
}

// Reference unit and channel of a channel request: the unit (3 or 4) holding the panel's
// reference channel inside the request; the dual-processor form folds it onto the four units.
void resolve_refch(int chreq, uint8_t* host, uint8_t* ch, bool dp = false)
{
    uint8_t req = (uint8_t)(chreq ? chreq : 0x0F);  // no channel asked: the first group
    if (dp && is_fxu_dualprocmode()) fxu_get_host_and_refch_dp(host, &req);
    else fxu_get_host_and_refch(host, &req);
    *ch = req;
}

// First data byte of item (cmd1, cmd2) at host and channel, read from the effects mirror.
int read_item_byte(uint8_t host, uint8_t ch, int cmd1, int cmd2)
{
    // Full message size, because the mirror read fills the stored data in behind the head, in
    // place.
    uint8_t m[BRIDGE_MSG_MAX] = {};
    m[0] = host;
    m[1] = PID_FXUV2;
    m[2] = 4;
    m[3] = ch;
    m[4] = (uint8_t)(cmd1 & 0x7F);
    put_be16(m + 5, (uint16_t)cmd2);
    // A failed read and a message without data (count still 4) both give 0, so callers cannot tell
    // an item the mirror lacks from one stored as 0.
    if (fxu_bridgefunc_bufaccess(RD_DATA, m) < 0 || m[2] <= 4) return 0;
    return m[7];
}

// Scaling id of a cmd1 0x50 item by format class and aspect, or -2 when the item has none.
int pos_table_id(int cmd2, bool sd, bool wide)
{
    // The ids are kept in int8_t, so a scaling id above 127 does not fit. The column order is SD
    // 16:9, SD 4:3, HD 16:9, HD 4:3, and the ROW arguments below follow it.
    struct Row {
        const uint16_t* cmds;
        int n;
        int8_t sd169, sd43, hd169, hd43;
    };
    static const uint16_t a[] = {0x01, 0x02, 0x20, 0x21, 0x171, 0x18D, 0x1A0, 0x1A4,
                                 0x1B0, 0x1D0, 0x200, 0x210, 0x212, 0x214, 0x216};
    static const uint16_t b[] = {0x03, 0x04, 0x172, 0x18E, 0x1A1, 0x1A5, 0x1B1,
                                 0x1D1, 0x201, 0x211, 0x213, 0x215, 0x217};
    static const uint16_t c[] = {0x1A, 0x1B, 0x69, 0xB4, 0xB5, 0xB8, 0xB9, 0xC0, 0xC8, 0xD0,
                                 0x184, 0x185};
    static const uint16_t d[] = {0x1C, 0x1D, 0x6A, 0xB6, 0xB7, 0xBA, 0xBB, 0xC1, 0xD1, 0x186,
                                 0x187};
    static const uint16_t e[] = {0xA0, 0xA1};
    static const uint16_t f[] = {0xA2, 0xA3};
    static const uint16_t g[] = {0xB0};
    static const uint16_t h[] = {0x103};
    static const uint16_t i[] = {0x104, 0x10B, 0x10C, 0x10D, 0x10E, 0x10F, 0x110, 0x111,
                                 0x112, 0x113, 0x114, 0x115, 0x116};
    static const uint16_t j[] = {0x11D, 0x11E, 0x11F, 0x129, 0x12A, 0x12B};
    static const uint16_t k[] = {0x180, 0x181};
    static const uint16_t l[] = {0x182, 0x183};
// Takes the element count with sizeof, so x must be one of the arrays above and not a pointer.
#define ROW(x, p, q, r, s) {x, (int)(sizeof x / sizeof x[0]), p, q, r, s}
    static const Row rows[] = {
        ROW(a, 63, 110, 58, 101), ROW(b, 114, 111, 103, 103), ROW(c, 116, 115, 104, 107),
        ROW(d, 121, 118, 109, 109), ROW(e, 89, 88, 96, 94),   ROW(f, 85, 86, 93, 93),
        ROW(g, 73, 73, 75, 75),     ROW(h, 110, 110, 58, 58), ROW(i, 111, 111, 101, 101),
        ROW(j, 91, 91, 98, 98),     ROW(k, 73, 92, 75, 98),   ROW(l, 90, 91, 97, 97),
    };
#undef ROW
    // The first row listing the command wins. For example 0x1A is in c: 116 for SD wide, 115 for
    // SD not wide, 104 for HD wide and 107 for HD not wide.
    for (const Row& r : rows)
        for (int n = 0; n < r.n; n++)
            if (r.cmds[n] == cmd2)
                return sd ? (wide ? r.sd169 : r.sd43) : (wide ? r.hd169 : r.hd43);
    return -2;
}

// Scaling id of a cmd1 0x50 item that follows the non-linear type m: SD / HD pair, or -2.
int nonlinear_pos_id(int cmd2, int m, bool sd)
{
    // Picks the SD or the HD id of a pair; aspect plays no part for these items.
    auto p = [sd](int s, int h) { return sd ? s : h; };
    switch (cmd2) {
    case 0xE0: if (m == 9 || m == 16) return p(63, 58); break;
    case 0xE1:
        // Example: type 16 takes id 112 in SD and 101 in HD, while type 18 uses 63 for both. A
        // type not listed breaks out to -2, and the caller then keeps the scaling id it was given.
        if (m == 16) return p(112, 101);
        if (m == 17) return p(84, 83);
        if (m == 18) return 63;
        break;
    case 0xE2:
        if (m == 0) return p(60, 57);
        if (m == 12 || m == 18 || m == 19) return p(65, 60);
        if (m == 17) return p(84, 83);
        break;
    case 0xE3:
        if (m == 10) return p(60, 57);
        if (m == 12 || m == 18 || m == 19) return p(119, 105);
        if (m == 17) return p(65, 60);
        if (m == 24) return p(113, 102);
        break;
    case 0xE4:
        if (m == 1 || m == 2) return p(60, 57);
        if (m == 3 || m == 4) return p(63, 58);
        if (m == 17) return p(65, 60);
        if (m == 18) return p(72, 74);
        break;
    case 0xE5:
        if (m == 1 || m == 2 || m == 15) return p(60, 57);
        if (m == 4) return p(112, 103);
        if (m == 14) return p(113, 102);
        if (m == 17) return p(65, 60);
        if (m == 18) return p(87, 95);
        break;
    case 0xE6:
        if (m == 13 || m == 21 || m == 22) return p(113, 102);
        if (m == 14) return p(116, 104);
        if (m == 17) return p(65, 60);
        break;
    case 0xE7:
        if (m == 0 || m == 24) return p(63, 58);
        if (m == 13) return p(116, 107);
        if (m == 21 || m == 22) return p(116, 104);
        break;
    case 0xE8:
        if (m == 3) return p(63, 58);
        if (m == 20) return p(113, 102);
        if (m == 24) return p(112, 103);
        break;
    case 0xE9:
        if (m == 3) return p(112, 103);
        if (m == 20) return p(113, 102);
        break;
    case 0xED:
    case 0xEE:
        if (m == 1 || m == 2) return p(63, 58);
        break;
    case 0xF0:
        // Here the ripple mode matters as well as the type: in mode 1 the item has no scaling of
        // its own. The mode is read only once the type is known to be 3, since the same byte means
        // something else for other types.
        if (m == 3 && fxu_read_ripplemode() != 1) return p(63, 58);
        break;
    default: break;
    }
    return -2;
}

// The two values of the format byte (item 0x00/0x80) that select the SD columns. Any other value
// selects HD, including the 0 read when the mirror holds nothing.
bool is_sd_code(int code) { return code == 3 || code == 4; }

}  // namespace

int fxu_pack_fxuheader(const ClientReqData_t* req, CmdData_t* node)
{
    uint8_t* p = node_end(node);
    if (!p) return -1;
    // fxu_chinfo 0 asks for the low four channel bits, 1 for the high four, and any other value
    // for all eight.
    uint8_t ch = req->fxu_chinfo == 0 ? 0x0F : req->fxu_chinfo == 1 ? 0xF0 : 0xFF;
    write_head(p, 3, ch, req);
    node->length = (uint16_t)(node->length + 7);
    // Must follow write_head, because the host is chosen from the cmd1 and cmd2 bytes just
    // written. The lookup sets host 3 before anything can fail, so its result needs no check: on
    // an error the head stays addressed to 3.
    fxu_get_real_hostid(&p[0], p);
    return 0;
}

// Addresses the unit directly, without the host lookup: units 1 to 4 become hosts 3 to 6. The
// channel map is stored as given.
int fxu_pack_fxuheader_with_host_cm(const ClientReqData_t* req, CmdData_t* node, int unit,
                                    uint8_t chmap)
{
    uint8_t* p = node_end(node);
    if (!p) return -1;
    write_head(p, (uint8_t)(unit + 2), chmap, req);
    node->length = (uint16_t)(node->length + 7);
    return 0;
}

// Host and channel stay 0 until the routing fills them in. fxu_skip_command_nohostcm passes over
// messages where either is still 0.
int fxu_pack_fxuheader_nohostcm(const ClientReqData_t* req, CmdData_t* node)
{
    uint8_t* p = node_end(node);
    if (!p) return -1;
    write_head(p, 0, 0, req);
    node->length = (uint16_t)(node->length + 7);
    return 0;
}

// msg starts at the host byte. Host 3 is the default; only in dual simul mode can it become 5 or
// 129. host may point into msg itself, since only bytes 4 to 6 are read.
int fxu_get_real_hostid(uint8_t* host, const uint8_t* msg)
{
    int cmd1 = msg[4] & 0x7F;
    int cmd2 = be16(msg + 5);
    *host = 3;
    // Of the cmd1 values below 0x10, only 0x00 is split: its cmd2 3 to 5 follow the connection,
    // and its other items match neither group and stay on host 3.
    bool byConnection = (cmd1 == 0x00 && cmd2 >= 3 && cmd2 <= 5) || cmd1 == 0x01 || cmd1 == 0x04 ||
                        cmd1 == 0x08 || cmd1 == 0x09 || cmd1 == 0x0C || cmd1 >= 0x10;
    bool byTarget = cmd1 == 0x02 || cmd1 == 0x03 || cmd1 == 0x05 || cmd1 == 0x06 || cmd1 == 0x07 ||
                    cmd1 == 0x0A || cmd1 == 0x0B || cmd1 == 0x0D || cmd1 == 0x0E || cmd1 == 0x0F;
    if ((!byConnection && !byTarget) || !is_pnl_dualsimulmode()) return 0;
    int value = 0;
    if (byConnection) {
        const ConnectionInfo_t* c = sys_search_my_connection();
        if (!c) {
            Log_Output(3, kModule, "fxu_get_real_hostid: sys_search_my_connection error.");
            return -1;
        }
        // Builds a two-bit value from the connection's host entries: entry 2 alone gives 1 (host
        // 3), entry 4 alone gives 2 (host 5), both give 3 (host 129). With neither the value is 0
        // and host 3 stays. The setup target is mapped by the same numbers.
        if (c->host_id[2]) value |= 1;
        if (c->host_id[4]) value |= 2;
    } else {
        value = sys_read_setuptarget(nullptr);
    }
    if (value == 1) *host = 3;
    else if (value == 2) *host = 5;
    else if (value == 3) *host = 129;
    return 0;
}

// Null means the item has no text table, and fxu_convert_byte_std then refuses it. Most answers
// depend on the item alone, but cmd1 0x34 with cmd2 0xA1 to 0xA8 reads the mirror, so its table
// can change between two calls.
const ValEntry_t* fxu_byte_table(int cmd1, int cmd2)
{
    switch (cmd1) {
    case 0x00:
        switch (cmd2) {
        case 0x00: return fxuval_reset;
        case 0x01: case 0x02: return fxuval_store;
        case 0x82: return fxuval_resume;
        case 0x83: case 0x84: return fxuval_startup;
        case 0x85: return fxuval_onoff;
        case 0x86: return fxuval_referenceinput;
        case 0x87: return fxuval_3dmode;
        default: return nullptr;
        }
    case 0x02:
        switch (cmd2) {
        case 0x00: return fxuval_editorenable;
        case 0x01: return fxuval_editorprotocol;
        case 0x02: return fxuval_gpienable;
        case 0x03: return fxuval_editorportassignmode;
        case 0x08: case 0x09: case 0x50: case 0x51: return fxuval_onoff;
        case 0x0B: case 0x0C: return fxuval_tbccenter;
        case 0x10: return fxuval_gpiintrriger;
        case 0x18: return fxuval_gpiouttrriger;
        case 0x19: return fxuval_gpioutaction;
        default: return nullptr;
        }
    case 0x12:
    case 0x13:
        if (in_ranges(kOnOff12, 4, cmd2)) return fxuval_onoff;
        if (cmd2 >= 0xA0 && cmd2 <= 0xA3) return fxuval_monitoroutput;
        if (cmd2 == 0xB1) return fxuval_cnrpinmarkerselect;
        return nullptr;
    case 0x32:
        if (cmd2 == 0x00) return fxuval_pb_pathtype_Xpt;
        if (cmd2 == 0xA0) return fxuval_nonlinearpushbutton;
        if (in_ranges(kOnOff32, (int)(sizeof kOnOff32 / sizeof kOnOff32[0]), cmd2))
            return fxuval_onoff;
        return nullptr;
    case 0x34:
        if (cmd2 >= 0xA1 && cmd2 <= 0xA8) {
            int m = fxu_read_nonlinearmode();  // 0xA5-0xA8 read it too, and find no table
            return nonlinear_table(cmd2, m);
        }
        for (const Table34& t : k34)
            if (cmd2 >= t.lo && cmd2 <= t.hi) return t.tbl;
        return nullptr;
    case 0x43: return fxuval_js_pathtype;
    // Bit 0x100 of cmd2 chooses between the two path tables: 0x101 takes fxuval_as_pathtype, 0x001
    // takes fxuval_js_pathtype.
    case 0x53: return (cmd2 & 0x100) ? fxuval_as_pathtype : fxuval_js_pathtype;
    case 0x62: return cmd2 == 0x00 ? fxuval_onoff : nullptr;
    case 0x70:
        switch (cmd2) {
        case 0x0E: case 0x33: case 0x50: case 0x111: return fxuval_onoff;
        case 0x40: case 0x41: return fxuval_actualproc;
        case 0x51: return fxuval_combineproc;
        case 0x112: return fxuval_autoload_start;
        default: return nullptr;
        }
    default: return nullptr;
    }
}

// Returns 0 or -1. To the message, one byte goes in after the current end; to text, the last byte
// is looked up. A byte the table lacks blanks the text, but an item without a table returns before
// the text is touched.
int fxu_convert_byte_std(uint8_t* msg, char* text, int dir, int size)
{
    const ValEntry_t* tbl = fxu_byte_table(msg_cmd1(msg), msg_cmd2(msg));
    if (!tbl) return -1;
    if (dir == FXU_CONV_TOMSG) {
        int32_t n = valentry_find_text(tbl, text);
        if (n < 0) {
            Log_Output(3, kModule, "fxu_convert_byte_std: could not found [%s].", text);
            return -1;
        }
        *next_free(msg) = (uint8_t)n;
        return 0;
    }
    if (dir != FXU_CONV_TOTEXT) return -1;
    const char* t = valentry_find_num(tbl, *last_bytes(msg, 1));
    if (!t) {
        Log_Output(3, kModule, "fxu_convert_byte_std: could not found [0x%02X].", msg[M_DATA]);
        ifd_copy_text(text, "", size);
        return -1;
    }
    ifd_copy_text(text, t, size);
    return 0;
}

// Returns 1 when the text was a relative step, 0 for an absolute value and -1 when refused, so the
// caller has to tell 1 from 0 to send the right command. scvid is the fallback scaling id, used
// where the item's own rules give none.
int fxu_convert_short_std(uint8_t* msg, char* text, int dir, int scvid, int host, int size)
{
    (void)host;  // the format and aspect are those of the reference unit
    int cmd1 = msg_cmd1(msg), cmd2 = msg_cmd2(msg);
    // A step that does not read is refused, so a typo never becomes an absolute write.
    if (dir == FXU_CONV_TOMSG && scv_is_step(text)) {
        // A step goes in as read, before any scaling id is chosen, so it also works for items
        // whose absolute values have no scaling.
        uint16_t step = 0;
        if (client_diff_step16(text, &step, "fxu_convert_short_std") != SCV_STEP_OK) return -1;
        put_be16(next_free(msg), step);
        return 1;
    }
    int id = scvid;
    if (cmd1 == 0x0D) {
        // Consecutive pairs share a scaling: cmd2 2 and 3 both take 109. From 8 up the caller's id
        // stays.
        if (cmd2 <= 1) id = 104;
        else if (cmd2 <= 3) id = 109;
        else if (cmd2 <= 5) id = 115;
        else if (cmd2 <= 7) id = 118;
    } else if (cmd1 == 0x50) {
        if (cmd2 == 0x1B8 || cmd2 == 0x1B9 || cmd2 == 0x1DA || cmd2 == 0x1DB) {
            // Multi counts travel as a whole number in the high byte.
            if (dir == FXU_CONV_TOMSG) {
                long n = 0;
                if (!byte_number(text, &n)) {
                    Log_Output(3, kModule, "fxu_convert_short_std: [%s] is no count of 0 to 255.", text);
                    return -1;
                }
                uint8_t* p = next_free(msg);
                // "3" is stored as 03 00. Reading back, the word is 0x0300 and the shift by 8
                // gives 3 again.
                p[0] = (uint8_t)n;
                p[1] = 0;
                return 0;
            }
            uint16_t w;
            memcpy(&w, last_bytes(msg, 2), 2);
            char buf[16];
            snprintf(buf, sizeof buf, "%d", w >> 8);
            ifd_copy_text(text, buf, size);
            return 0;
        }
        bool sd = is_sd_code(fxu_read_videoformat(1));
        // The aspect is taken for the channels in the message. A head with channel 0 is treated as
        // the first group, so the channel has to be filled in beforehand when another group is
        // meant.
        bool wide = fxu_read_aspect(0, msg[M_CH]) == 1;
        int t = pos_table_id(cmd2, sd, wide);
        // The non-linear type is read only for 0xE0 to 0xF0; elsewhere -1 is passed, which matches
        // no type. Example: 0xE4 with type 17 in HD gives id 60.
        if (t == -2) t = nonlinear_pos_id(cmd2, (cmd2 >= 0xE0 && cmd2 <= 0xF0) ? fxu_read_nonlinearmode() : -1, sd);
        if (t != -2) id = t;
    }
    if (dir == FXU_CONV_TOMSG) {
        // A client's text that is no number, a number outside the id's range, or an item
        // without a scaling would become a word nobody asked for: refused.
        uint16_t w = 0;
        if (!decimal_text(text) || scv_asc2para_checked(&w, text, id) != 1) {
            Log_Output(3, kModule, "fxu_convert_short_std: [%s] is outside the range of id [%d].",
                       text, id);
            return -1;
        }
        put_be16(next_free(msg), w);
        return 0;
    }
    uint16_t w;
    // The stored word is taken in host order, while the encoding branches write big-endian. memcpy
    // is used because the bytes may not be aligned for a uint16_t.
    memcpy(&w, last_bytes(msg, 2), 2);
    char buf[256] = "";
    scv_para2asc(&w, buf, id, sizeof buf);
    const char* s = buf;
    while (*s == ' ') s++;
    ifd_copy_text(text, s, size);
    return 0;
}

// Values are 32-bit floats sent big-endian. As with the short form, 1 means a step was written, 0
// an absolute value or text, and -1 a refused step. The step is a signed integer, not a float, and
// is not multiplied by the aspect factor below.
int fxu_convert_long_std(uint8_t* msg, char* text, int dir, int host, int size)
{
    (void)host;
    int cmd1 = msg_cmd1(msg), cmd2 = msg_cmd2(msg);
    if (dir == FXU_CONV_TOMSG && scv_is_step(text)) {
        int32_t step = 0;
        if (client_diff_step(text, INT32_MIN, INT32_MAX, &step, "fxu_convert_long_std") !=
            SCV_STEP_OK)
            return -1;
        uint32_t u = (uint32_t)step;
        put_be32(next_free(msg), u);
        return 1;
    }
    float scale = 1.0f;
    // The cmd2 values of cmd1 0x40 that carry an aspect factor, applied only while the format is
    // SD; otherwise the factor stays 1.
    static const uint16_t scaled[] = {0x10, 0x14, 0x18, 0x20, 0x24, 0x30, 0x34, 0x40,
                                      0x44, 0x48, 0x50, 0x54, 0x58, 0x90, 0x94};
    if (cmd1 == 0x40) {
        for (uint16_t c : scaled)
            if (c == cmd2 && is_sd_code(fxu_read_videoformat(1))) {
                // Folds the high channel group onto the low bits when no low one is set: 0xF0
                // becomes 0x0F. The aspect is then looked up with that mask.
                uint8_t ch = msg[M_CH] & 0x0F;
                if (!ch) ch = (uint8_t)(msg[M_CH] >> 4);
                scale = fxu_read_aspect(0, ch) == 1 ? 4.0f : 3.0f;
                break;
            }
    }
    if (dir == FXU_CONV_TOMSG) {
        // Encoding multiplies by the factor and decoding divides by it, so both must change
        // together. In SD with aspect 1, "1.5" becomes 6.0, sent as 40 C0 00 00, and 6.0 reads
        // back as "1.5000".
        float f = (float)(atof(text) * scale);
        uint32_t u;
        memcpy(&u, &f, 4);
        put_be32(next_free(msg), u);
        return 0;
    }
    float f;
    memcpy(&f, last_bytes(msg, 4), 4);  // the mirror keeps it in host order
    char buf[64];
    snprintf(buf, sizeof buf, "%3.4f", (double)(f / scale));
    ifd_copy_text(text, buf, size);
    return 0;
}

// Accepts a table name or a number, the name first. Decoding shows the name if the table has one
// and otherwise the decimal number, so it does not fail on an unknown byte.
int fxu_convert_byte_knob(uint8_t* msg, char* text, int dir, int size)
{
    const ValEntry_t* tbl =
        (msg_cmd1(msg) == 0x34 && msg_cmd2(msg) == 0xD8) ? fxuval_sp_ptnsel : nullptr;
    if (dir == FXU_CONV_TOMSG) {
        int32_t n = tbl ? valentry_find_text(tbl, text) : -1;
        long v = n;
        if (n < 0 && !byte_number(text, &v)) {
            // A number past the byte would wrap to another pattern.
            Log_Output(3, kModule, "fxu_convert_byte_knob: [%s] is no number of 0 to 255.", text);
            return -1;
        }
        *next_free(msg) = (uint8_t)v;
        return 0;
    }
    uint8_t b = *last_bytes(msg, 1);
    const char* t = tbl ? valentry_find_num(tbl, b) : nullptr;
    char buf[8];
    snprintf(buf, sizeof buf, "%d", b);
    ifd_copy_text(text, t ? t : buf, size);
    return 0;
}

// Writes one byte and leaves the count alone. For cmd1 0x53, num_arg2 chooses the table, and the
// decoder must be given the same num_arg2 to look in the same one.
int fxu_enc_convert_kfPath(uint8_t* msg, const ClientReqData_t* req)
{
    const ValEntry_t* tbl;
    int cmd1 = msg_cmd1(msg);
    if (cmd1 == 0x43) tbl = fxuval_js_Fxupathtype;
    else if (cmd1 == 0x53) tbl = req->num_arg2 == 2 ? fxuval_as_Fxupathtype : fxuval_js_Fxupathtype_nospline;
    else return -1;
    int32_t n = valentry_find_text(tbl, req->value);
    if (n < 0) {
        Log_Output(3, kModule, "fxu_enc_convert_kfPath: could not found [%s].", req->value);
        return -1;
    }
    *next_free(msg) = (uint8_t)n;
    return 0;
}

int fxu_dec_convert_kfPath_arg2(uint8_t* msg, char* text, int num_arg2, int size)
{
    int cmd1 = msg_cmd1(msg);
    uint8_t b = *last_bytes(msg, 1);
    const ValEntry_t* tbl;
    int key = b;
    if (cmd1 == 0x43) {
        tbl = fxuval_js_Fxupathtype;
    } else if (cmd1 == 0x53 && num_arg2 == 2) {
        tbl = fxuval_as_Fxupathtype;
        // For cmd1 0x53 one byte holds two path types: 0x23 is looked up as 0x20 when num_arg2 is
        // 2 and as 0x03 otherwise. The high half is not shifted down, so only table numbers that
        // are multiples of 0x10 can match here.
        key = b & 0xF0;
    } else if (cmd1 == 0x53) {
        tbl = fxuval_js_Fxupathtype_nospline;
        key = b & 0x0F;
    } else {
        tbl = nullptr;
    }
    const char* t = tbl ? valentry_find_num(tbl, key) : nullptr;
    if (!t) {
        Log_Output(3, kModule, "fxu_dec_convert_kfPath: could not found [0x%02X].", msg[M_DATA]);
        ifd_copy_text(text, "", size);
        return -1;
    }
    ifd_copy_text(text, t, size);
    return 0;
}

int fxu_dec_convert_kfPath(uint8_t* msg, char* text, const CmdString_t* node, int size)
{
    // Without a node num_arg2 counts as 0, which for cmd1 0x53 selects the low half of the byte.
    return fxu_dec_convert_kfPath_arg2(msg, text, node ? node->num_arg2 : 0, size);
}

int fxu_read_data1(uint8_t* msg)
{
    uint8_t host, ch;
    resolve_refch(msg[M_CH], &host, &ch);
    // The caller's message is changed: its channel byte becomes the reference channel the value
    // was read at. Callers that still need the requested mask must keep a copy.
    msg[M_CH] = ch;
    return read_item_byte(host, ch, msg_cmd1(msg), msg_cmd2(msg));
}

// The type at the reference channel of the first group. An item missing from the mirror gives 0,
// and the tables above then treat it as type 0.
int fxu_read_nonlinearmode()
{
    uint8_t host, ch;
    resolve_refch(0x0F, &host, &ch);
    return read_item_byte(host, ch, 0x34, 0xA0);
}

// Reads item 0xA1, whose meaning follows the type, so the result is a ripple mode only while
// fxu_read_nonlinearmode gives 3.
int fxu_read_ripplemode()
{
    uint8_t host, ch;
    resolve_refch(0x0F, &host, &ch);
    return read_item_byte(host, ch, 0x34, 0xA1);
}

// Reads item 0xA2, which nonlinear_table looks up in fxuval_pturnsplitmodesel for types 5 and 6
// only; check the type before using the result.
int fxu_read_splitmode()
{
    uint8_t host, ch;
    resolve_refch(0x0F, &host, &ch);
    return read_item_byte(host, ch, 0x34, 0xA2);
}

int fxu_read_videoformat(int chreq)
{
    uint8_t host, ch;
    // Format and aspect ask for the dual-processor form of the reference lookup; the non-linear
    // reads above do not.
    resolve_refch(chreq, &host, &ch, true);
    return read_item_byte(host, ch, 0x00, 0x80);
}

int fxu_read_aspect(int host, int chreq)
{
    (void)host;  // the aspect is the one at the reference channel of the requested group
    uint8_t h, ch;
    resolve_refch(chreq, &h, &ch, true);
    return read_item_byte(h, ch, 0x00, 0x81);
}

int fxu_read_kfPathType(const uint8_t* msg, int host)
{
    return read_item_byte((uint8_t)host, msg[M_CH], msg_cmd1(msg), msg_cmd2(msg));
}

// Unlike fxu_read_data1, this uses the given host and the message's channel byte as they are and
// leaves the message unchanged.
int fxu_read_data1_noconv_cm(const uint8_t* msg, int host)
{
    return read_item_byte((uint8_t)host, msg[M_CH], msg_cmd1(msg), msg_cmd2(msg));
}

// Finds the first message whose host and channel are both filled in. *out points at the message
// itself, behind its count, and is null when -1 is returned.
int fxu_skip_command_nohostcm(const uint8_t* run, int runlen, const uint8_t** out)
{
    *out = nullptr;
    int pos = 0;
    while (pos + 2 <= runlen) {
        int count = be16(run + pos);
        // A count of 0 or one past the run's end is a broken run: stop rather than loop or
        // read past it.
        if (count < 2 || pos + 2 + count > runlen) return -1;
        const uint8_t* m = run + pos + 2;
        if (m[0] != 0 && count > 3 && m[3] != 0) {
            *out = m;
            return 0;
        }
        pos += 2 + count;
    }
    return -1;
}

// Skips messages that repeat the first one's item for other hosts or channels. Here *out points at
// the count in front of the message, so it can be passed back in as framed. -1 means the rest
// holds only repeats or is malformed.
int fxu_skip_to_nextcommand(const uint8_t* framed, int left, const uint8_t** out)
{
    *out = nullptr;
    if (left < 2) return -1;
    int count0 = be16(framed);
    // Seven bytes are needed before the first message's cmd1 and cmd2 can be read for the
    // comparison.
    if (count0 < 7 || count0 + 2 > left) return -1;
    const uint8_t* m0 = framed + 2;
    int pos = 2 + count0;
    while (pos + 2 <= left) {
        int count = be16(framed + pos);
        if (count < 2 || pos + 2 + count > left) return -1;
        const uint8_t* m = framed + pos + 2;
        // Host and channel are left out of the comparison and the write bit is masked, so the same
        // item sent to hosts 3 and 4 counts as a repeat. A different length makes it a new command
        // even for the same item.
        bool copy = count == count0 && count >= 7 && m[1] == m0[1] && (m[4] & 0x7F) == (m0[4] & 0x7F) &&
                    be16(m + 5) == be16(m0 + 5);
        if (!copy) {
            *out = framed + pos;
            return 0;
        }
        pos += 2 + count;
    }
    return -1;
}

int fxu_dec_pack_fxucommand(int framedlen, const uint8_t* framed, uint8_t* out)
{
    // framed: [u16 count][message]; framedlen = count + 2. The message's bc must agree.
    int count = framedlen - 2;
    // framed[4] is the message's own byte count, behind the two count bytes, host and protocol
    // byte. It leaves out host, protocol and itself, hence count - 3: a bare head has count 7 and
    // bc 4.
    int bc = (framedlen >= 5) ? framed[4] : -1;
    if (count < 7 || be16(framed) != count || bc != count - 3 || count > BRIDGE_MSG_MAX) {
        Log_Output(3, kModule,
                   "fxu_dec_pack_fxucommand: bc [%d] != length [%d], might be analyzed by another function.",
                   bc, count - 3);
        return -1;
    }
    memcpy(out, framed + 2, (size_t)count);
    return 0;
}

// Moves the caller's pointer to the last node and returns how many nodes were counted from where
// it stood, 0 for an empty chain. Pass a copy of the chain's head, or the start is lost.
int fxu_get_cmddata_end(CmdData_t** node)
{
    if (!node || !*node) return 0;
    int n = 1;
    while ((*node)->next) {
        *node = (*node)->next;
        n++;
    }
    return n;
}
