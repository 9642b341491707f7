#include "menus/swr/hd_kframe.h"

#include <cstdio>
#include <cstring>

#include "bridge/access.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/scale.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"
#include "menus/swr/values.h"

using namespace swrhd;

namespace {

const int kModule = 7;

enum { kPathType = 0x41, kXpt = 0x43, kCurveParam = 0x61, kAbsolute = 0x08 };
enum { kHue = 2, kCurve = 3 };
// msg offsets from the protocol byte on.
enum { M_BC = 1, M_EA = 2, M_CMD1 = 3, M_AID = 4, M_PARAM = 5 };


bool in(int v, std::initializer_list<std::pair<int, int>> ranges)
{
    for (auto r : ranges)
        if (v >= r.first && v <= r.second) return true;
    return false;
}

const ValEntry_t* curve_table(int param)
{
    if (in(param, {{18, 21}, {36, 37}, {102, 107}, {110, 117}, {201, 204}, {210, 210}, {213, 216},
                   {219, 219}, {255, 255}}))
        return swrval::val_keyframepathtype_Curve;
    if (in(param, {{94, 101}, {217, 217}})) return swrval::val_keyframepathtype_Curve_offstep;
    return swrval::val_keyframepathtype_Curve_nospline;
}

// The parameters whose curve choice is the whole byte.
bool whole_byte(int param) { return in(param, {{28, 31}, {94, 101}, {217, 217}}); }

const ValEntry_t* path_table(int cmd1, int half, int param)
{
    if (cmd1 == kXpt) return swrval::val_keyframepathtype_Xpt;
    if (cmd1 != kPathType) return nullptr;
    if (half == kHue) return swrval::val_keyframepathtype_Hue;
    if (half == kCurve) return curve_table(param);
    return nullptr;
}

// The node of a key-frame message: pid 3, ea 0x21, cmd2 the region, then the parameter. null
// for a region outside 1 to 16.
CmdData_t* kf_node(ClientReqData_t* req, CmdData_t** out)
{
    if (req->aid < 1 || req->aid > 16) return nullptr;
    req->pid = 3;
    req->ea = QLX_EA_KEYFRAME;
    CmdData_t* node = add_node(out);
    if (!node || qlx_enc_pack_qlxheader(req, node) != 0) return nullptr;
    node->data[5] = (uint8_t)req->aid;
    append(node, (uint8_t)req->num_arg1);
    return node;
}

}  // namespace

int qlx_read_kfPathType(const uint8_t* msg, int cmd1)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    uint8_t host = QLX_HOST_SWR1;
    qlx_get_real_hostid(&host, QLX_EA_KEYFRAME, cmd1);
    const uint8_t a[] = {QLX_EA_KEYFRAME, (uint8_t)cmd1, msg[M_AID], msg[M_PARAM]};
    return read_item(host, a, 4, rec) > 0 ? tail8(rec) : 0;
}

int qlx_enc_convert_kf_pathtype(uint8_t* msg, const ClientReqData_t* req)
{
    if (!msg || !req || msg[M_EA] != QLX_EA_KEYFRAME) return -1;
    const ValEntry_t* t = path_table(msg[M_CMD1] & 0x7F, req->num_arg2, msg[M_PARAM]);
    if (!t) return -1;
    for (; t->text; ++t)
        if (strcmp(t->text, req->value) == 0) {
            msg[2 + msg[M_BC]] = (uint8_t)t->num;
            return 0;
        }
    Log_Output(0, kModule, "qlx_enc_convert_kf_pathtype: could not found [%s].", req->value);
    return -1;
}

int qlx_dec_convert_kf_pathtype(const uint8_t* msg, char* text, const CmdString_t* node, int size)
{
    copy_text(text, "", size);
    if (!msg || !node || msg[M_EA] != QLX_EA_KEYFRAME) return -1;
    int cmd1 = msg[M_CMD1] & 0x77;
    int b = msg[1 + msg[M_BC]];
    const ValEntry_t* t = path_table(cmd1, node->num_arg2, node->num_arg1);
    if (!t) return -1;
    int v = cmd1 == kXpt ? b : node->num_arg2 == kHue ? (b & 0xF0) : (b & 0x0F);
    for (; t->text; ++t)
        if (t->num == v) {
            copy_text(text, t->text, size);
            return 0;
        }
    Log_Output(0, kModule, "qlx_dec_convert_kf_pathtype: could not found [0x%02X].", b);
    return -1;
}

int qlx_enc_byte_keyframe_path(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    CmdData_t* node = kf_node(req, out);
    if (!node) return -1;
    int id = req->cmdid, rc = 0;
    if (!short_ids(id) || refused_read(req, "qlx_enc_byte_keyframe_path")) {
        rc = -1;
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    } else if (id == QLX_CMD_DEFAULT) {
        node->data[4] |= QLX_WRITEBIT;
        rc = qlx_wrap_defaultrecall(node);
    } else if (put_or_set(id)) {
        uint8_t* msg = node->data + 1;
        rc = qlx_enc_convert_kf_pathtype(msg, req);
        if (rc == 0 && (msg[M_CMD1] & 0x7F) == kPathType) {
            uint8_t b = msg[2 + msg[M_BC]];
            int cur = qlx_read_kfPathType(msg, kPathType);
            if (req->num_arg2 == kHue)
                b = (uint8_t)((cur & 0x0F) | (b & 0xF0));
            else if (req->num_arg2 == kCurve && !whole_byte(req->num_arg1))
                b = (uint8_t)((cur & 0xF0) | (b & 0x0F));
            else if (req->num_arg2 != kCurve)
                rc = -1;
            msg[2 + msg[M_BC]] = b;
        }
        append(node, node->data[node->length]);
        node->data[4] |= QLX_WRITEBIT;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_dec_byte_keyframe_path(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int due = due_read(blk, node, rec, value, size);
    if (due <= 0) return due;
    return qlx_dec_convert_kf_pathtype(rec + 1, value, node, size);
}

int qlx_convert_kf_short(uint8_t* msg, char* text, int direction, int scvindex, int size)
{
    if (!msg || !text || msg[M_EA] != QLX_EA_KEYFRAME) return -1;
    uint8_t* end = msg + 2 + msg[M_BC];
    if (direction == 1) {
        uint16_t w = 0;
        int rc = client_diff_step16(text, &w, "qlx_convert_kf_short");
        if (rc == SCV_STEP_REFUSED) return -1;
        if (rc == SCV_STEP_NONE && scv_asc2para_checked(&w, text, scvindex) < 0) return -1;
        end[0] = (uint8_t)(w >> 8);
        end[1] = (uint8_t)w;
        return rc;
    }
    uint16_t w;
    memcpy(&w, end - 2, 2);
    char buf[256] = "";
    scv_para2asc(&w, buf, scvindex, sizeof buf);
    const char* t = buf;
    while (*t == ' ') ++t;
    copy_text(text, t, size);
    return 0;
}

int qlx_enc_keyframe_curve_param(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    CmdData_t* node = kf_node(req, out);
    if (!node) return -1;
    append(node, (uint8_t)req->num_arg2);
    uint8_t base = (uint8_t)(node->data[4] & ~kAbsolute);
    int id = req->cmdid, rc = 0;
    if (!short_ids(id) || refused_read(req, "qlx_enc_keyframe_curve_param")) {
        rc = -1;
    } else if (is_read(id)) {
        node->data[4] = base | kAbsolute;
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] = base | QLX_WRITEBIT;
    } else if (id == QLX_CMD_DEFAULT) {
        node->data[4] = base | QLX_WRITEBIT | kAbsolute;
        rc = qlx_wrap_defaultrecall(node);
    } else {
        rc = qlx_convert_kf_short(node->data + 1, req->value, 1, req->cmdargp->scvindex, 0);
        node->length += 2;
        node->data[2] += 2;
        node->data[4] = (uint8_t)(base | QLX_WRITEBIT | (rc == 0 ? kAbsolute : 0));
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_dec_keyframe_curve_param(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int due = due_read(blk, node, rec, value, size);
    if (due <= 0) return due;
    return qlx_convert_kf_short(rec + 1, value, 2, blk->scvindex, size);
}

static TallyGatedDecoders gKfGated({qlx_dec_byte_keyframe_path, qlx_dec_keyframe_curve_param});
