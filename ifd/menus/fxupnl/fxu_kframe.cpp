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

// ---- effects-unit path rows: a level a parameter group with its Curve and, where the group
// has one, its Hue row; further levels below it where the group has them.
#define CURVE_ROW FXU_PAIR("Curve", CW(CW_NUMARG2, kPathCurve), kPathCmd1, 0, byte_Fxu_kf_path)
#define HUE_ROW FXU_PAIR("Hue", CW(CW_NUMARG2, kPathHue), kPathCmd1, 0, byte_Fxu_kf_path)
#define XPT_ROW FXU_BYTE("Xpt", 0, kXptCmd1, 0x00)
constexpr CmdArg_t kCurve[] = {CURVE_ROW, CMDARG_END};
constexpr CmdArg_t kCurveHue[] = {CURVE_ROW, HUE_ROW, CMDARG_END};
#define GROUP(name, cmd2) MENU_NODE(name, CW(CW_NUMARG1, cmd2), kCurveHue)
#define CURVE_GROUP(name, cmd2) MENU_NODE(name, CW(CW_NUMARG1, cmd2), kCurve)

constexpr CmdArg_t kEdgeRows[] = {
    GROUP("All", 0x8080),        GROUP("Border", 0x8001),      CURVE_GROUP("Crop/Edge Soft", 0x8002),
    GROUP("Beveld Edge", 0x8018), GROUP("Key Border", 0x8013), GROUP("Art Edge", 0x8016),
    GROUP("Flex Shadow", 0x8017), GROUP("Wipe Crop", 0x801B),  GROUP("Color Mix", 0x801A),
    GROUP("Drop Shadow", 0x801C), CMDARG_END,
};
constexpr CmdArg_t kVideoModifyRows[] = {
    GROUP("All", 0x8081),          CURVE_GROUP("Defocus/Blur", 0x8003), CURVE_GROUP("Multi Move", 0x8004),
    GROUP("Color Modify", 0x8005), CURVE_GROUP("Mosaic", 0x8006),       CURVE_GROUP("Mask", 0x8015),
    GROUP("Sketch", 0x8010),       GROUP("Metal", 0x8012),              GROUP("Dim/Fade", 0x8014),
    GROUP("Glow", 0x8011),         CMDARG_END,
};
// "Light" is a group of its own and the level of its parts.
constexpr CmdArg_t kLightRows[] = {
    CURVE_ROW, HUE_ROW, GROUP("All", 0x8084), GROUP("Lighting", 0x8009), GROUP("Spot Lighting", 0x8019), CMDARG_END,
};
// In/Out: the crosspoint path rows are plain one-byte rows beside the groups.
constexpr CmdArg_t kInOutAllRows[] = {CURVE_ROW, HUE_ROW, XPT_ROW, CMDARG_END};
constexpr CmdArg_t kInOutVideoKeyRows[] = {CURVE_ROW, XPT_ROW, CMDARG_END};
constexpr CmdArg_t kXptRows[] = {XPT_ROW, CMDARG_END};
constexpr CmdArg_t kInOutRows[] = {
    MENU_NODE("All", CW(CW_NUMARG1, 0x8082), kInOutAllRows),
    GROUP("Bkgd", 0x800B),
    MENU_NODE("Video/Key", CW(CW_NUMARG1, 0x800C), kInOutVideoKeyRows),
    MENU_NODE("Front/Back", 0, kXptRows),
    CMDARG_END,
};
constexpr CmdArg_t kFxuEffectRows[] = {
    GROUP("All", 0x80FF),
    MENU_NODE("Edge", 0, kEdgeRows),
    MENU_NODE("Video Modify", 0, kVideoModifyRows),
    CURVE_GROUP("Freeze", 0x8007),
    GROUP("Non-Linear", 0x8008),
    CURVE_GROUP("Corner Pinning", 0x801D),
    MENU_NODE("Light", CW(CW_NUMARG1, 0x8009), kLightRows),
    GROUP("Trail", 0x800A),
    MENU_NODE("In/Out", 0, kInOutRows),
    CMDARG_END,
};
constexpr CmdArg_t kFxuGlobalEffectRows[] = {
    GROUP("All", 0x8083), CURVE_GROUP("Combine", 0x800D), GROUP("Shadow", 0x800E), CURVE_GROUP("Brick", 0x800F),
    CMDARG_END,
};
#undef CURVE_GROUP
#undef GROUP
#undef XPT_ROW
#undef HUE_ROW
#undef CURVE_ROW

// ---- 3D parameter groups (cmd2 of the cmd1 0x43 path and the cmd1 0x48 spline items).
#define SINGLE_3D(X)                                                                                     \
    X("Axis X", 0x10) X("Axis Y", 0x14) X("Axis Z", 0x18) X("Size", 0x28) X("Post Loc X", 0x30)          \
    X("Post Loc Y", 0x34) X("Post Size", 0x38) X("Loc X", 0x50) X("Loc Y", 0x54) X("Loc Z", 0x58)         \
    X("Rot X", 0x70) X("Rot Y", 0x74) X("Rot Z", 0x78) X("Skew X", 0x80) X("Skew Y", 0x84)               \
    X("Aspect", 0x88) X("Pers X", 0x90) X("Pers Y", 0x94) X("Pers Z", 0x98) X("Spin Src X", 0xA0)        \
    X("Spin Src Y", 0xA4) X("Spin Src Z", 0xA8) X("Spin X", 0xB0) X("Spin Y", 0xB4) X("Spin Z", 0xB8)     \
    X("Rate X", 0xC0) X("Rate Y", 0xC4)

constexpr CmdArg_t kSplineValues[] = {
    FXU_SHORT_BY("Tens", CW(CW_NUMARG2, 1), kSplineCmd1, 0, fxu_enc_3dtrans_curve_param, kScvSpline),
    FXU_SHORT_BY("Bias", CW(CW_NUMARG2, 2), kSplineCmd1, 0, fxu_enc_3dtrans_curve_param, kScvSpline),
    FXU_SHORT_BY("Cont", CW(CW_NUMARG2, 3), kSplineCmd1, 0, fxu_enc_3dtrans_curve_param, kScvSpline),
    CMDARG_END,
};
constexpr CmdArg_t kSpline[] = {MENU_NODE("Spline", 0, kSplineValues), CMDARG_END};

constexpr CmdArg_t k3DCurve[] = {
    FXU_PAIR("Curve", CW(CW_NUMARG2, kPathCurve), k3DPathCmd1, 0, byte_Fxu_kf_path), CMDARG_END};
constexpr CmdArg_t k3DCurveSpline[] = {
    FXU_PAIR_SUB("Curve", CW(CW_NUMARG2, kPathCurve), k3DPathCmd1, 0, kSpline, byte_Fxu_kf_path), CMDARG_END};
#define GROUP_3D(name, cmd2) MENU_NODE(name, CW(CW_NUMARG1, cmd2), k3DCurve),
constexpr CmdArg_t kFxu3DRows[] = {
    MENU_NODE("All", CW(CW_NUMARG1, 0x80FC), k3DCurveSpline),
    GROUP_3D("Loc Size All", 0x8004) GROUP_3D("Loc XYZ All", 0x8008) GROUP_3D("Rot All", 0x800C)
    GROUP_3D("Pers All", 0x8010) GROUP_3D("Spin All", 0x8014) GROUP_3D("Asp All", 0x8018)
    GROUP_3D("Skew All", 0x801C) GROUP_3D("Axis Loc All", 0x8020)
    SINGLE_3D(GROUP_3D)
    CMDARG_END,
};
#undef GROUP_3D

// ---- older path rows: one byte an item; each row also answers under a level "Knob".
#define OLD_KNOB_ROW(cmd1, cmd2) \
    MENU_LEAF("Knob", CW(CW_NUMARG1, cmd2), cmd1, cmd2, fxu_enc_byte_keyframe_path, fxu_dec_byte_std)
#define OLD_ROW_SUB(name, cmd1, cmd2, sub) \
    MENU_ROW(name, CW(CW_NUMARG1, cmd2), cmd1, cmd2, sub, fxu_enc_byte_keyframe_path, fxu_dec_byte_std, -1)
template <uint16_t Cmd1, uint16_t Cmd2>
struct OldKnob {
    static constexpr CmdArg_t rows[] = {OLD_KNOB_ROW(Cmd1, Cmd2), CMDARG_END};
};
#define OLD_ROW(name, cmd1, cmd2) OLD_ROW_SUB(name, cmd1, cmd2, (OldKnob<cmd1, cmd2>::rows))
// A group of the older rows: its Curve and, when it has one, its Hue.
template <uint16_t Curve, uint16_t Hue>
struct OldGroup {
    static constexpr CmdArg_t rows[] = {OLD_ROW("Curve", kPathCmd1, Curve), OLD_ROW("Hue", kPathCmd1, Hue),
                                        CMDARG_END};
};
template <uint16_t Curve>
struct OldGroup<Curve, 0> {
    static constexpr CmdArg_t rows[] = {OLD_ROW("Curve", kPathCmd1, Curve), CMDARG_END};
};
#define OLD_GROUP(name, curve, hue) MENU_NODE(name, 0, (OldGroup<curve, hue>::rows))

constexpr CmdArg_t kOldEffectRows[] = {
    OLD_GROUP("Border", 0x8001, 0x8101),      OLD_GROUP("Crop/Edge", 0x8002, 0),
    OLD_GROUP("Defocus/Blur", 0x8003, 0),     OLD_GROUP("Multi Move", 0x8004, 0),
    OLD_GROUP("Color Modify", 0x8005, 0x8102), OLD_GROUP("Mosaic", 0x8006, 0),
    OLD_GROUP("Freeze", 0x8007, 0),           OLD_GROUP("Non Linear", 0x8008, 0x8103),
    OLD_GROUP("Lighting", 0x8009, 0x8104),    OLD_GROUP("Trail", 0x800A, 0x8105),
    OLD_GROUP("Bkgd", 0x800B, 0x8106),        CMDARG_END,
};

constexpr CmdArg_t kOldAllEffect[] = {OLD_ROW("Curve", kPathCmd1, 0x80FF), CMDARG_END};
constexpr CmdArg_t kOldAllHue[] = {OLD_ROW("Curve", kPathCmd1, 0x81FF), CMDARG_END};
constexpr CmdArg_t kOldAllRows[] = {
    MENU_NODE("Effect", 0, kOldAllEffect),
    MENU_NODE("Hue", 0, kOldAllHue),
    CMDARG_END,
};

template <uint16_t Cmd2>
struct Old3D {
    static constexpr CmdArg_t rows[] = {OLD_ROW("Curve", k3DPathCmd1, Cmd2), CMDARG_END};
};
// The size group also offers the spline of its curve.
constexpr CmdArg_t kOldSizeKnobSpline[] = {
    OLD_KNOB_ROW(k3DPathCmd1, 0x28), MENU_NODE("Spline", 0, kSplineValues), CMDARG_END};
constexpr CmdArg_t kOldSizeCurve[] = {OLD_ROW_SUB("Curve", k3DPathCmd1, 0x28, kOldSizeKnobSpline), CMDARG_END};
constexpr CmdArg_t kOldSize[] = {MENU_NODE("Size", 0, kOldSizeCurve), CMDARG_END};
#define OLD_3D(name, cmd2) MENU_NODE(name, 0, Old3D<cmd2>::rows),
constexpr CmdArg_t kOld3DRows[] = {
    SINGLE_3D(OLD_3D)
    MENU_NODE("Size XYZ", 0, kOldSize),
    CMDARG_END,
};
#undef OLD_3D
#undef OLD_GROUP
#undef OLD_ROW
#undef OLD_ROW_SUB
#undef OLD_KNOB_ROW
#undef SINGLE_3D

constexpr CmdArg_t kPathRows[] = {
    MENU_NODE("FXU Effect", 0, kFxuEffectRows),
    MENU_NODE("FXU Global Effect", 0, kFxuGlobalEffectRows),
    MENU_NODE("FXU 3D Trans Local", CW(CW_FXUCH, 0), kFxu3DRows),
    MENU_NODE("FXU 3D Trans Global", CW(CW_FXUCH, 1), kFxu3DRows),
    MENU_NODE("Effect", 0, kOldEffectRows),
    MENU_NODE("All", 0, kOldAllRows),
    MENU_NODE("3D Trans Local", CW(CW_FXUCH, 0), kOld3DRows),
    CMDARG_END,
};
constexpr CmdArg_t kPath[] = {MENU_NODE("Path", 0, kPathRows), CMDARG_END};

// ---- user program transition modes: registers 101-199 (code 19nn) and 201-299 (29nn), fixed
// channel 1.
enum { kUserPrograms = 198 };
struct UserProgramNames {
    char text[kUserPrograms][4];
};
constexpr int user_program_register(int i) { return i < 99 ? 101 + i : 201 + (i - 99); }
constexpr UserProgramNames user_program_names()
{
    UserProgramNames t{};
    for (int i = 0; i < kUserPrograms; ++i) {
        const int reg = user_program_register(i);
        t.text[i][0] = (char)('0' + reg / 100);
        t.text[i][1] = (char)('0' + reg / 10 % 10);
        t.text[i][2] = (char)('0' + reg % 10);
    }
    return t;
}
constexpr UserProgramNames kUserProgramNames = user_program_names();
constexpr std::array<CmdArg_t, kUserPrograms + 1> user_program_modes()
{
    std::array<CmdArg_t, kUserPrograms + 1> rows{};
    for (int i = 0; i < kUserPrograms; ++i) {
        const int reg = user_program_register(i);
        const int code = (reg < 200 ? 1900 : 2900) + reg % 100;
        rows[i] = FXU_PAIR(kUserProgramNames.text[i], CW(CW_NUMARG1, (uint32_t)code) | 0x01u << 24, kWipeModeCmd1,
                           kWipeModeCmd2, fxuwipemode);
    }
    return rows;  // the last row stays empty: the end of the table
}
constexpr auto kUserProgramModes = user_program_modes();
constexpr CmdArg_t kUserProgram[] = {MENU_NODE("Transition Mode", 0, kUserProgramModes.data()), CMDARG_END};
constexpr CmdArg_t kUserProgramRows[] = {MENU_NODE("FXU User PGM", 0, kUserProgram), CMDARG_END};

}  // namespace

static TreeArea gFxuKeyFramePathArea("Key Frame", kPath);
static TreeArea gFxuUserProgramArea("Key Frame", kUserProgramRows);
