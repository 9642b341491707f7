#include "menus/fxupnl/fxu_kframe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_route.h"
#include "menus/fxupnl/rows.h"
#include "menus/fxupnl/fxu_std.h"
#include "menus/fxupnl/row_tables.h"
#include "menus/swr/hd_fxuwipe.h"

namespace {

const int kModule = 10;

// Node offsets from the host byte.
enum { N_HOST = 0, N_BC = 2, N_CH = 3, N_CMD1 = 4, N_CMD2 = 5, N_DATA = 7 };
enum { kPathCurve = 3, kPathHue = 2 };

bool is_read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ || id == CMD_INITREAD;
}

void append(CmdData_t* n, uint8_t b)
{
    n->data[n->length] = b;
    n->data[N_BC] = (uint8_t)(n->data[N_BC] + 1);
    n->length = (uint16_t)(n->length + 1);
}

// Groups whose byte is the curve alone (no hue half).
bool curve_only(int cmd2)
{
    static const int kGroups[] = {0x8002, 0x8003, 0x8004, 0x8006, 0x8007, 0x800C, 0x800D, 0x800F, 0x8015};
    for (int g : kGroups)
        if (g == cmd2)
            return true;
    return false;
}

// The path byte of one routed node: the converted code merged into the half the row writes.
// false when the value does not convert or a hue is written over a curve that has none.
bool put_path_byte(const ClientReqData_t* req, CmdData_t* n)
{
    uint8_t* msg = n->data + 1;
    if (fxu_enc_convert_kfPath(msg, req) < 0)
        return false;
    uint8_t code = n->data[n->length];
    const int cmd1 = n->data[N_CMD1] & 0x7F, cmd2 = be16(n->data + N_CMD2);
    if (cmd1 == 0x53) {
        const int stored = fxu_read_kfPathType(msg, n->data[N_HOST]);
        if (req->num_arg2 == kPathHue) {
            // A hue needs a curve that can carry one: Spline (5) and above have no hue half.
            if ((stored & 0x0F) > 5)
                return false;
            code = (uint8_t)((code & 0xF0) | (stored & 0x0F));
        } else if (!curve_only(cmd2)) {
            code = (uint8_t)((stored & 0xF0) | (code & 0x0F));
        }
    }
    append(n, code);
    n->data[N_CMD1] |= 0x80;
    return true;
}

// The block's first routed message rebuilt for the reference unit and channel and read from the
// mirror into buf; the item's flag, or -1 (logged under name).
int read_refch(ClientReqDataQueue_t* blk, CmdString_t* node, const char* name, uint8_t* buf)
{
    const uint8_t* m = nullptr;
    if (fxu_skip_command_nohostcm(blk->cmd_array, blk->length, &m) < 0) {
        Log_Output(0, kModule, "%s: fxu_skip_command_nohostcm returns -1, EXIT", name);
        return -1;
    }
    const uint8_t* framed = m - 2;
    if (fxu_dec_pack_fxucommand_refch(be16(framed) + 2, framed, buf, node) < 0)
        return -1;
    buf[N_CMD1] &= 0x7F;
    if (buf[N_CH] == 0)
        return -1;
    return fxu_bridgefunc_bufaccess(RD_DATA, buf);
}

void set_text(char* value, int size, const char* s)
{
    if (value && size > 0)
        snprintf(value, (size_t)size, "%s", s);
}

// The first stored message of the block exactly as stored, with `keep` data bytes, read from
// the mirror; the flag or -1.
int read_stored(ClientReqDataQueue_t* blk, const char* name, int keep, uint8_t* buf)
{
    const uint8_t* m = nullptr;
    if (fxu_skip_command_nohostcm(blk->cmd_array, blk->length, &m) < 0) {
        Log_Output(0, kModule, "%s: fxu_skip_command_nohostcm returns -1, EXIT", name);
        return -1;
    }
    const int count = be16(m - 2);
    if (count < N_DATA + keep || count > BRIDGE_MSG_MAX)
        return -1;
    if (m[N_BC] != count - 3)
        Log_Output(3, kModule, "%s: bc [%d] != length [%d], might be analyzed by another function.", name,
                   m[N_BC], count - 3);
    memcpy(buf, m, (size_t)(N_DATA + keep));
    buf[N_BC] = (uint8_t)(4 + keep);
    buf[N_CMD1] &= 0x7F;
    return fxu_bridgefunc_bufaccess(RD_DATA, buf);
}

}  // namespace

void fxu_bcd4(int n, uint8_t out[2])
{
    if (n < 0)
        n = 0;
    n %= 10000;
    out[0] = (uint8_t)((n / 1000) << 4 | (n / 100) % 10);
    out[1] = (uint8_t)(((n / 10) % 10) << 4 | n % 10);
}

int fxu_bcd4_value(const uint8_t in[2])
{
    int v = 0;
    for (int i = 0; i < 2; ++i) {
        const int hi = in[i] >> 4, lo = in[i] & 0x0F;
        if (hi > 9 || lo > 9)
            return -1;
        v = v * 100 + hi * 10 + lo;
    }
    return v;
}

int fxu_enc_byte_keyframe_path(ClientReqData_t* req, CmdData_t** out)
{
    return fxu_enc_std_item(1, req, out, req->num_arg1 ? req->num_arg1 : -1, nullptr, nullptr);
}

int fxu_enc_3dtrans_curve_param(ClientReqData_t* req, CmdData_t** out)
{
    return fxu_enc_std_item(2, req, out, (uint16_t)(req->num_arg1 | req->num_arg2), nullptr, nullptr);
}

int fxu_enc_byte_Fxu_kf_path(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    if (!node)
        return -1;
    fxu_pack_fxuheader_nohostcm(req, node);
    if (req->num_arg1)
        put_be16(node->data + N_CMD2, req->num_arg1);
    const int id = req->cmdid;
    if (id == CMD_PUT || id == CMD_SET) {
        const int n = fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
        int i = 0;
        bool ok = n > 0;
        for (CmdData_t* p = node; p && i < n; p = p->next, ++i)
            if (!put_path_byte(req, p))
                ok = false;
        if (!ok) {
            // One unit refusing the value sends it to none.
            for (CmdData_t* p = node; p; p = p->next)
                p->length = 0;
            return -1;
        }
        return 0;
    }
    const int r = fxu_enc_head_forms(id, node, 0, 1);
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return r;
}

int fxu_dec_byte_Fxu_kf_path(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    const int flag = read_refch(blk, node, "fxu_dec_byte_Fxu_kf_path", buf);
    if (flag < 0)
        return -1;
    set_text(value, size, "");
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND))
        return 0;
    if (buf[N_BC] < 5)
        return 0;
    fxu_dec_convert_kfPath(buf + 1, value, node, size);
    return 0;
}

int fxu_enc_fxuwipemode(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    if (!node)
        return -1;
    fxu_pack_fxuheader_nohostcm(req, node);
    uint8_t reg[2];
    fxu_bcd4(req->num_arg1, reg);
    append(node, reg[0]);
    append(node, reg[1]);
    int r = 0;
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET: {
        char* end = nullptr;
        const long v = strtol(req->value, &end, 10);
        // Modes 0 (Single) to 8 (Flip Tumble); anything else is no mode of the unit.
        if (end == req->value || *end || v < 0 || v > 8) {
            Log_Output(3, kModule, "fxu_enc_fxuwipemode: illegal mode [%s].", req->value);
            r = -1;
            break;
        }
        append(node, (uint8_t)v);
        node->data[N_CMD1] |= 0x80;
        break;
    }
    case CMD_ASSIGN: node->data[N_CMD1] |= 0x80; break;
    case CMD_DEFAULT:
        node->data[N_CMD1] = (uint8_t)((node->data[N_CMD1] | 0x80) + 1);
        node->data[N_DATA] = 0;
        append(node, 0);
        break;
    default:
        if (!is_read_id(req->cmdid))
            r = -1;
        break;
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    if (r < 0)
        for (CmdData_t* p = node; p; p = p->next)
            p->length = 0;
    return r;
}

int fxu_dec_fxuwipemode(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    const int flag = read_stored(blk, "fxu_dec_fxuwipemode", 2, buf);
    if (flag < 0)
        return -1;
    set_text(value, size, "");
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND))
        return 0;
    if (buf[N_BC] < 7 || !node || fxu_bcd4_value(buf + N_DATA) != node->num_arg1)
        return 0;
    char t[16];
    snprintf(t, sizeof t, "%d", buf[N_DATA + 2]);
    set_text(value, size, t);
    return 0;
}

int fxu_enc_maskpattern(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    if (!node)
        return -1;
    fxu_pack_fxuheader_nohostcm(req, node);
    int r = 0;
    if (req->cmdid == CMD_PUT || req->cmdid == CMD_SET) {
        char* end = nullptr;
        const long v = strtol(req->value, &end, 10);
        if (end == req->value || *end || v < 0 || v > 9999) {
            r = -1;
        } else {
            uint8_t b[2];
            fxu_bcd4((int)v, b);
            append(node, b[0]);
            append(node, b[1]);
            node->data[N_CMD1] |= 0x80;
        }
    } else {
        r = fxu_enc_head_forms(req->cmdid, node, 0, 2);
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    if (r < 0)
        for (CmdData_t* p = node; p; p = p->next)
            p->length = 0;
    return r;
}

int fxu_dec_maskpattern(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    const int flag = read_refch(blk, node, "fxu_dec_maskpattern", buf);
    if (flag < 0)
        return -1;
    set_text(value, size, "");
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND))
        return 0;
    if (buf[N_BC] < 6)
        return 0;
    // The mirror keeps 16-bit items in host order.
    uint16_t raw;
    memcpy(&raw, buf + N_DATA, 2);
    const uint8_t be[2] = {(uint8_t)(raw >> 8), (uint8_t)raw};
    const int v = fxu_bcd4_value(be);
    if (v < 0)
        return 0;
    char t[16];
    snprintf(t, sizeof t, "%d", v);
    set_text(value, size, t);
    return 0;
}

namespace {

// [0x00][pattern hi][pattern lo][0x03]: the current effects-wipe pattern the item belongs to;
// false when the switcher mirror has no pattern for the request's keyer.
bool pattern_prefix(const ClientReqData_t* req, CmdData_t* n)
{
    const int pattern = qlx_get_current_fxuwipepattern(req);
    if (pattern < 0)
        return false;
    append(n, 0x00);
    append(n, (uint8_t)(pattern >> 8));
    append(n, (uint8_t)pattern);
    append(n, 0x03);
    return true;
}

void print_message(const char* who, const CmdData_t* n)
{
    printf("%s:", who);
    for (int i = 0; i < n->length; ++i)
        printf(" %02X", n->data[i]);
    printf("\n");
}

int enc_patternmodify(ClientReqData_t* req, CmdData_t** out, int width, const char* who)
{
    CmdData_t* node = cmddata_append(out);
    if (!node)
        return -1;
    fxu_pack_fxuheader_nohostcm(req, node);
    if (!pattern_prefix(req, node)) {
        node->length = 0;
        return -1;
    }
    int r = 0;
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET: {
        char text[REQ_VALUE_SIZE];
        snprintf(text, sizeof text, "%s", req->value);
        const int scv = req->cmdargp ? req->cmdargp->scvindex : -1;
        r = width == 1 ? fxu_convert_byte_std(node->data + 1, text, FXU_CONV_TOMSG, 0)
                       : fxu_convert_short_std(node->data + 1, text, FXU_CONV_TOMSG, scv, 0, 0);
        if (r < 0)
            break;
        node->data[N_BC] = (uint8_t)(node->data[N_BC] + width);
        node->length = (uint16_t)(node->length + width);
        node->data[N_CMD1] = (uint8_t)((node->data[N_CMD1] | 0x80) + (r == 1 ? 1 : 0));
        break;
    }
    case CMD_ASSIGN: node->data[N_CMD1] = (uint8_t)((node->data[N_CMD1] | 0x80) + (width == 2 ? 1 : 0)); break;
    case CMD_DEFAULT:
        node->data[N_CMD1] = (uint8_t)((node->data[N_CMD1] | 0x80) + width);
        node->data[N_DATA] = 0;
        append(node, 0);
        break;
    default:
        if (!is_read_id(req->cmdid))
            r = -1;
        break;
    }
    if (r < 0) {
        node->length = 0;
        return -1;
    }
    print_message(who, node);
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return r;
}

int dec_patternmodify(ClientReqDataQueue_t* blk, char* value, int size, int width, const char* who)
{
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    const int flag = read_stored(blk, who, 4, buf);
    if (flag < 0)
        return -1;
    set_text(value, size, "");
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND))
        return 0;
    if (buf[N_BC] < 8 + width)
        return 0;
    if (width == 1)
        fxu_convert_byte_std(buf + 1, value, FXU_CONV_TOTEXT, size);
    else
        fxu_convert_short_std(buf + 1, value, FXU_CONV_TOTEXT, blk->scvindex, buf[N_HOST], size);
    return 0;
}

}  // namespace

int fxu_enc_patternmodify_byte(ClientReqData_t* req, CmdData_t** out)
{
    return enc_patternmodify(req, out, 1, "fxu_enc_patternmodify_byte");
}
int fxu_enc_patternmodify_short(ClientReqData_t* req, CmdData_t** out)
{
    return enc_patternmodify(req, out, 2, "fxu_enc_patternmodify_short");
}
int fxu_dec_patternmodify_byte(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_patternmodify(blk, value, size, 1, "fxu_dec_patternmodify_byte");
}
int fxu_dec_patternmodify_short(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_patternmodify(blk, value, size, 2, "fxu_dec_patternmodify_short");
}

int fxu_enc_fxuwipeposcenter(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return -1;
    for (int cmd2 = 0; cmd2 <= 1; ++cmd2) {
        CmdData_t* node = cmddata_append(out);
        if (!node)
            return -1;
        fxu_pack_fxuheader_nohostcm(req, node);
        put_be16(node->data + N_CMD2, (uint16_t)cmd2);
        if (!pattern_prefix(req, node)) {
            node->length = 0;
            return -1;
        }
        append(node, 0);
        append(node, 0);
        node->data[N_CMD1] |= 0x80;
        fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    }
    return 0;
}

// ============================================================================ rows

namespace {

enum : uint16_t { kPathCmd1 = 0x53, k3DPathCmd1 = 0x43, kSplineCmd1 = 0x48, kWipeModeCmd1 = 0x70 };
enum : uint16_t { kWipeModeCmd2 = 0x0C, kXptCmd1 = 0x32 };
enum : int16_t { kScvSpline = 65 };

CmdArg_t level(const char* name, uint32_t common, const CmdArg_t* sub) { return rowtable_level(name, common, sub); }
CmdArg_t leaf(const char* name, uint32_t common, uint16_t cmd1, uint16_t cmd2, CmdEncFunc enc, CmdDecFunc dec,
              int16_t scv = -1, const CmdArg_t* sub = nullptr)
{
    return {name, common, cmd1, cmd2, sub, enc, dec, scv, 0, 0, 0};
}
const CmdArg_t* finish(std::vector<CmdArg_t> rows) { return rowtable_finish(std::move(rows)); }

// ---- effects-unit path rows: a level a parameter group with its Curve and, where the group
// has one, its Hue row; further levels below it where the group has them.
const CmdArg_t* halves(bool hue, std::vector<CmdArg_t> more = {})
{
    std::vector<CmdArg_t> rows;
    rows.push_back(leaf("Curve", CW(CW_NUMARG2, kPathCurve), kPathCmd1, 0, fxu_enc_byte_Fxu_kf_path,
                        fxu_dec_byte_Fxu_kf_path));
    if (hue)
        rows.push_back(leaf("Hue", CW(CW_NUMARG2, kPathHue), kPathCmd1, 0, fxu_enc_byte_Fxu_kf_path,
                            fxu_dec_byte_Fxu_kf_path));
    for (const CmdArg_t& r : more)
        rows.push_back(r);
    return finish(rows);
}
CmdArg_t group(const char* name, int cmd2, bool hue, std::vector<CmdArg_t> more = {})
{
    return level(name, CW(CW_NUMARG1, (uint32_t)cmd2), halves(hue, std::move(more)));
}
CmdArg_t xpt_level(const char* name, std::vector<CmdArg_t> more = {})
{
    (void)name;
    more.insert(more.begin(), leaf("Xpt", 0, kXptCmd1, 0x00, fxu_enc_byte_std, fxu_dec_byte_std));
    return level(name, 0, finish(more));
}

const CmdArg_t* fxu_effect_rows()
{
    const CmdArg_t* edge = finish({
        group("All", 0x8080, true),
        group("Border", 0x8001, true),
        group("Crop/Edge Soft", 0x8002, false),
        group("Beveld Edge", 0x8018, true),
        group("Key Border", 0x8013, true),
        group("Art Edge", 0x8016, true),
        group("Flex Shadow", 0x8017, true),
        group("Wipe Crop", 0x801B, true),
        group("Color Mix", 0x801A, true),
        group("Drop Shadow", 0x801C, true),
    });
    const CmdArg_t* vidmod = finish({
        group("All", 0x8081, true),
        group("Defocus/Blur", 0x8003, false),
        group("Multi Move", 0x8004, false),
        group("Color Modify", 0x8005, true),
        group("Mosaic", 0x8006, false),
        group("Mask", 0x8015, false),
        group("Sketch", 0x8010, true),
        group("Metal", 0x8012, true),
        group("Dim/Fade", 0x8014, true),
        group("Glow", 0x8011, true),
    });
    // "Light" is a group of its own and the level of its parts.
    const CmdArg_t light = group("Light", 0x8009, true,
                                 {group("All", 0x8084, true), group("Lighting", 0x8009, true),
                                  group("Spot Lighting", 0x8019, true)});
    // In/Out: the crosspoint path rows are plain one-byte rows beside the groups.
    const CmdArg_t* inoutAllRows = halves(true, {leaf("Xpt", 0, kXptCmd1, 0x00, fxu_enc_byte_std, fxu_dec_byte_std)});
    const CmdArg_t* inoutVkRows = halves(false, {leaf("Xpt", 0, kXptCmd1, 0x00, fxu_enc_byte_std, fxu_dec_byte_std)});
    const CmdArg_t* inout = finish({
        level("All", CW(CW_NUMARG1, 0x8082), inoutAllRows),
        group("Bkgd", 0x800B, true),
        level("Video/Key", CW(CW_NUMARG1, 0x800C), inoutVkRows),
        xpt_level("Front/Back"),
    });
    return finish({
        group("All", 0x80FF, true),
        level("Edge", 0, edge),
        level("Video Modify", 0, vidmod),
        group("Freeze", 0x8007, false),
        group("Non-Linear", 0x8008, true),
        group("Corner Pinning", 0x801D, false),
        light,
        group("Trail", 0x800A, true),
        level("In/Out", 0, inout),
    });
}

const CmdArg_t* fxu_global_effect_rows()
{
    return finish({
        group("All", 0x8083, true),
        group("Combine", 0x800D, false),
        group("Shadow", 0x800E, true),
        group("Brick", 0x800F, false),
    });
}

// ---- 3D parameter groups (cmd2 of the cmd1 0x43 path and the cmd1 0x48 spline items).
struct Group3D {
    const char* name;
    int cmd2;
};
const Group3D kSingle3D[] = {
    {"Axis X", 0x10},     {"Axis Y", 0x14},     {"Axis Z", 0x18},     {"Size", 0x28},       {"Post Loc X", 0x30},
    {"Post Loc Y", 0x34}, {"Post Size", 0x38},  {"Loc X", 0x50},      {"Loc Y", 0x54},      {"Loc Z", 0x58},
    {"Rot X", 0x70},      {"Rot Y", 0x74},      {"Rot Z", 0x78},      {"Skew X", 0x80},     {"Skew Y", 0x84},
    {"Aspect", 0x88},     {"Pers X", 0x90},     {"Pers Y", 0x94},     {"Pers Z", 0x98},     {"Spin Src X", 0xA0},
    {"Spin Src Y", 0xA4}, {"Spin Src Z", 0xA8}, {"Spin X", 0xB0},     {"Spin Y", 0xB4},     {"Spin Z", 0xB8},
    {"Rate X", 0xC0},     {"Rate Y", 0xC4},
};
const Group3D kAll3D[] = {
    {"All", 0x80FC},      {"Loc Size All", 0x8004}, {"Loc XYZ All", 0x8008}, {"Rot All", 0x800C},
    {"Pers All", 0x8010}, {"Spin All", 0x8014},     {"Asp All", 0x8018},     {"Skew All", 0x801C},
    {"Axis Loc All", 0x8020},
};

const CmdArg_t* spline_rows()
{
    const CmdArg_t* values = finish({
        leaf("Tens", CW(CW_NUMARG2, 1), kSplineCmd1, 0, fxu_enc_3dtrans_curve_param, fxu_dec_short_std, kScvSpline),
        leaf("Bias", CW(CW_NUMARG2, 2), kSplineCmd1, 0, fxu_enc_3dtrans_curve_param, fxu_dec_short_std, kScvSpline),
        leaf("Cont", CW(CW_NUMARG2, 3), kSplineCmd1, 0, fxu_enc_3dtrans_curve_param, fxu_dec_short_std, kScvSpline),
    });
    return finish({level("Spline", 0, values)});
}

const CmdArg_t* fxu_3d_rows()
{
    std::vector<CmdArg_t> rows;
    auto curve = [](const CmdArg_t* sub) {
        return finish({leaf("Curve", CW(CW_NUMARG2, kPathCurve), k3DPathCmd1, 0, fxu_enc_byte_Fxu_kf_path,
                            fxu_dec_byte_Fxu_kf_path, -1, sub)});
    };
    for (const Group3D& g : kAll3D)
        rows.push_back(level(g.name, CW(CW_NUMARG1, (uint32_t)g.cmd2),
                             curve(g.cmd2 == 0x80FC ? spline_rows() : nullptr)));
    for (const Group3D& g : kSingle3D)
        rows.push_back(level(g.name, CW(CW_NUMARG1, (uint32_t)g.cmd2), curve(nullptr)));
    return finish(rows);
}

// ---- older path rows: one byte an item; each row also answers under a level "Knob".
CmdArg_t old_row(const char* name, int cmd2, uint16_t cmd1 = kPathCmd1)
{
    const CmdArg_t* knob = finish({leaf("Knob", CW(CW_NUMARG1, (uint32_t)cmd2), cmd1, (uint16_t)cmd2,
                                        fxu_enc_byte_keyframe_path, fxu_dec_byte_std)});
    return leaf(name, CW(CW_NUMARG1, (uint32_t)cmd2), cmd1, (uint16_t)cmd2, fxu_enc_byte_keyframe_path,
                fxu_dec_byte_std, -1, knob);
}
CmdArg_t old_group(const char* name, int curve, int hue = 0)
{
    std::vector<CmdArg_t> rows = {old_row("Curve", curve)};
    if (hue)
        rows.push_back(old_row("Hue", hue));
    return level(name, 0, finish(rows));
}

const CmdArg_t* old_effect_rows()
{
    return finish({
        old_group("Border", 0x8001, 0x8101),
        old_group("Crop/Edge", 0x8002),
        old_group("Defocus/Blur", 0x8003),
        old_group("Multi Move", 0x8004),
        old_group("Color Modify", 0x8005, 0x8102),
        old_group("Mosaic", 0x8006),
        old_group("Freeze", 0x8007),
        old_group("Non Linear", 0x8008, 0x8103),
        old_group("Lighting", 0x8009, 0x8104),
        old_group("Trail", 0x800A, 0x8105),
        old_group("Bkgd", 0x800B, 0x8106),
    });
}

const CmdArg_t* old_all_rows()
{
    return finish({
        level("Effect", 0, finish({old_row("Curve", 0x80FF)})),
        level("Hue", 0, finish({old_row("Curve", 0x81FF)})),
    });
}

const CmdArg_t* old_3d_rows()
{
    std::vector<CmdArg_t> rows;
    for (const Group3D& g : kSingle3D)
        rows.push_back(level(g.name, 0, finish({old_row("Curve", g.cmd2, k3DPathCmd1)})));
    // The size group also offers the spline of its curve.
    CmdArg_t sizeCurve = old_row("Curve", 0x28, k3DPathCmd1);
    const CmdArg_t* knobAndSpline = finish({sizeCurve.sub[0], spline_rows()[0]});
    sizeCurve.sub = knobAndSpline;
    rows.push_back(level("Size XYZ", 0, finish({level("Size", 0, finish({sizeCurve}))})));
    return finish(rows);
}

// ---- user program transition modes: registers 101-199 (code 19nn) and 201-299 (29nn), fixed
// channel 1.
const CmdArg_t* user_program_rows()
{
    std::vector<CmdArg_t> rows;
    for (int reg = 101; reg <= 299; ++reg) {
        if (reg == 200)
            continue;
        const int code = (reg < 200 ? 1900 : 2900) + reg % 100;
        rows.push_back(leaf(rowtable_keep(std::to_string(reg)), CW(CW_NUMARG1, (uint32_t)code) | 0x01u << 24,
                            kWipeModeCmd1, kWipeModeCmd2, fxu_enc_fxuwipemode, fxu_dec_fxuwipemode));
    }
    return finish({level("FXU User PGM", 0, finish({level("Transition Mode", 0, finish(rows))}))});
}

const CmdArg_t* path_rows()
{
    const CmdArg_t* fx3d = fxu_3d_rows();
    const CmdArg_t* path = finish({
        level("FXU Effect", 0, fxu_effect_rows()),
        level("FXU Global Effect", 0, fxu_global_effect_rows()),
        level("FXU 3D Trans Local", CW(CW_FXUCH, 0), fx3d),
        level("FXU 3D Trans Global", CW(CW_FXUCH, 1), fx3d),
        level("Effect", 0, old_effect_rows()),
        level("All", 0, old_all_rows()),
        level("3D Trans Local", CW(CW_FXUCH, 0), old_3d_rows()),
    });
    return finish({level("Path", 0, path)});
}

}  // namespace

static TreeArea gFxuKeyFramePathArea("Key Frame", path_rows());
static TreeArea gFxuUserProgramArea("Key Frame", user_program_rows());
