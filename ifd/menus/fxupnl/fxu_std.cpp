#include "menus/fxupnl/fxu_std.h"

#include <cstring>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_route.h"

namespace {

const int kModule = 10;

// Node offsets from the host byte.
enum { N_HOST = 0, N_BC = 2, N_CH = 3, N_CMD1 = 4, N_CMD2 = 5 };

// How one kind of item is written: value width, whether the routing runs before the value is
// converted (per routed node), what assign and default add to cmd1 | 0x80, whether a relative
// step gets its own variant, and the converter (message from its protocol byte).
struct Kind {
    int width;
    bool route_first;
    int assign_plus;
    int default_plus;
    bool relative_variant;
    int (*conv)(uint8_t* msg, char* text, int dir, const ClientReqData_t* req, int scv, int host,
                int size);
};

int conv_byte(uint8_t* m, char* t, int dir, const ClientReqData_t*, int, int, int size)
{
    return fxu_convert_byte_std(m, t, dir, size);
}
int conv_knob(uint8_t* m, char* t, int dir, const ClientReqData_t*, int, int, int size)
{
    return fxu_convert_byte_knob(m, t, dir, size);
}
int conv_short(uint8_t* m, char* t, int dir, const ClientReqData_t*, int scv, int host, int size)
{
    return fxu_convert_short_std(m, t, dir, scv, host, size);
}
int conv_long(uint8_t* m, char* t, int dir, const ClientReqData_t*, int, int host, int size)
{
    return fxu_convert_long_std(m, t, dir, host, size);
}

const Kind kByte = {1, false, 0, 1, false, conv_byte};
const Kind kKnob = {1, true, 0, 2, false, conv_knob};
const Kind kShort = {2, true, 1, 2, true, conv_short};
const Kind kLong = {4, false, 0, 2, false, conv_long};

bool is_read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ ||
           id == CMD_INITREAD;
}
// The ids an effects-unit encoder answers; raw (13), 9 to 11 and strangers are refused.
bool is_served_id(int id)
{
    return is_read_id(id) || id == CMD_PUT || id == CMD_SET || id == CMD_ASSIGN ||
           id == CMD_DEFAULT;
}

void grow(CmdData_t* n, int bytes)
{
    n->data[N_BC] = (uint8_t)(n->data[N_BC] + bytes);
    n->length = (uint16_t)(n->length + bytes);
}

// Converts the request's value into the node's message; false when it does not convert (the
// node is emptied, so neither it nor a copy of it is sent).
bool put_value(const Kind& k, const ClientReqData_t* req, CmdData_t* n, int* result)
{
    if (n->length + k.width > CMDDATA_SIZE) {
        n->length = 0;
        return false;
    }
    char text[REQ_VALUE_SIZE];
    ifd_strncpy(text, req->value, sizeof text);
    int scv = req->cmdargp ? req->cmdargp->scvindex : -1;
    int r = k.conv(n->data + 1, text, FXU_CONV_TOMSG, req, scv, n->data[N_HOST], 0);
    if (r < 0) {
        n->length = 0;
        return false;
    }
    grow(n, k.width);
    n->data[N_CMD1] = (uint8_t)((n->data[N_CMD1] | 0x80) + (r == 1 && k.relative_variant ? 1 : 0));
    *result = r;
    return true;
}

// Builds one item's messages at the end of *out (cmd2 < 0: the row's), routes them and
// returns the command id table's result; *node the item's first node.
int enc_item(const Kind& k, ClientReqData_t* req, CmdData_t** out, int cmd2, CmdData_t** first,
             const void* charg = nullptr)
{
    CmdData_t* node = cmddata_append(out);
    *first = node;
    if (!node) return -1;
    fxu_pack_fxuheader_nohostcm(req, node);
    if (cmd2 >= 0) put_be16(node->data + N_CMD2, (uint16_t)cmd2);
    const int id = req->cmdid;
    int result = 0;
    if (id == CMD_PUT || id == CMD_SET) {
        if (k.route_first) {
            int n = fxu_update_cmddata_hostcm(req, node, nullptr, charg);
            int i = 0;
            for (CmdData_t* p = node; p && i < n; p = p->next, i++)
                if (!put_value(k, req, p, &result)) result = -1;
            // A value one unit takes and another refuses is sent to none.
            if (result < 0)
                for (CmdData_t* p = node; p; p = p->next) p->length = 0;
            return result;
        }
        if (!put_value(k, req, node, &result)) result = -1;
    } else {
        result = fxu_enc_head_forms(id, node, k.assign_plus, k.default_plus);
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, charg);
    return result;
}

int enc_std(const Kind& k, ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* first;
    return enc_item(k, req, out, -1, &first);
}

// Unlinks and frees the nodes from `from` on.
void cut_chain(CmdData_t** out, CmdData_t* from)
{
    for (CmdData_t** p = out; *p; p = &(*p)->next)
        if (*p == from) {
            *p = nullptr;
            cmddata_free(from);
            return;
        }
}

int enc_multiple(const Kind& k, ClientReqData_t* req, CmdData_t** out, const int* ids, int count)
{
    if (!is_served_id(req->cmdid)) return -1;
    int result = 0;
    for (int i = 0; i < count; i++) {
        CmdData_t* first = nullptr;
        int r = enc_item(k, req, out, ids[i], &first);
        if (r < 0) {
            // The id's messages stay out; only the last id's failure fails the row.
            if (first) cut_chain(out, first);
            if (i == count - 1) return -1;
            continue;
        }
        result = r;
    }
    return result;
}

// One unit addressed directly: header for unit num_arg1, channel 1, no routing.
int enc_setup_item(const Kind& k, ClientReqData_t* req, CmdData_t** out, int cmd2)
{
    CmdData_t* node = cmddata_append(out);
    if (!node) return -1;
    fxu_pack_fxuheader_with_host_cm(req, node, req->num_arg1, 0x01);
    if (cmd2 >= 0) put_be16(node->data + N_CMD2, (uint16_t)cmd2);
    const int id = req->cmdid;
    int result = 0;
    if (id == CMD_PUT || id == CMD_SET) {
        if (!put_value(k, req, node, &result)) return -1;
    } else if (fxu_enc_head_forms(id, node, k.assign_plus, k.default_plus) < 0) {
        return -1;
    }
    return result;
}

int enc_setup_multiple(const Kind& k, ClientReqData_t* req, CmdData_t** out, const int* ids, int count)
{
    int result = 0;
    for (int i = 0; i < count; i++) {
        int r = enc_setup_item(k, req, out, ids[i]);
        if (r < 0) return -1;
        result = r;
    }
    return result;
}

// How a decoder finds the message it reads.
enum Find { FIND_REFCH, FIND_FIRST, FIND_STORED };

// Reads the block's item into buf (from the host byte) with the host and channel the decoder
// shows; the reported flag, or -1 (logged under name).
int read_item(ClientReqDataQueue_t* blk, const CmdString_t* node, Find how, const char* name,
              uint8_t* buf)
{
    const int len = blk->length;
    if (how == FIND_REFCH) {
        const uint8_t* m = nullptr;
        if (fxu_skip_command_nohostcm(blk->cmd_array, len, &m) < 0) {
            Log_Output(0, kModule, "%s: fxu_skip_command_nohostcm returns -1, EXIT", name);
            return -1;
        }
        const uint8_t* framed = m - 2;
        if (fxu_dec_pack_fxucommand_refch(be16(framed) + 2, framed, buf, node) < 0) return -1;
    } else {
        if (len < 9 || be16(blk->cmd_array) + 2 > len) return -1;
        const int framedlen = be16(blk->cmd_array) + 2;
        if (how == FIND_FIRST) {
            if (fxu_dec_pack_fxucommand(framedlen, blk->cmd_array, buf) < 0) {
                Log_Output(0, kModule, "%s: fxu_dec_pack_fxucommand returns -1, EXIT", name);
                return -1;
            }
        } else {
            const int count = framedlen - 2;
            if (count < 7 || count > BRIDGE_MSG_MAX) return -1;
            const uint8_t* m = blk->cmd_array + 2;
            if (m[N_BC] != count - 3)
                Log_Output(3, kModule,
                           "%s: bc [%d] != length [%d], might be analyzed by another function.", name,
                           m[N_BC], count - 3);
            memcpy(buf, m, (size_t)count);
            buf[N_BC] = (uint8_t)(count - 3);  // the mirror reads what the run holds
        }
    }
    buf[N_CMD1] &= 0x7F;
    if (buf[N_CH] == 0) return -1;
    return fxu_bridgefunc_bufaccess(RD_DATA, buf);
}

int dec_item(const Kind& k, ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size,
             Find how, const char* name)
{
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    int flag = read_item(blk, node, how, name, buf);
    if (flag < 0) return -1;
    if (value && size > 0) value[0] = '\0';
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND)) return 0;
    // The value must be there: a mirror that appended fewer bytes has nothing to show.
    if (buf[N_BC] < 4 + k.width) return 0;
    if (k.conv(buf + 1, value, FXU_CONV_TOTEXT, nullptr, blk->scvindex, buf[N_HOST], size) < 0 &&
        value && size > 0)
        value[0] = '\0';
    return 0;
}

}  // namespace

int fxu_enc_head_forms(int cmdid, CmdData_t* node, int assign_plus, int default_plus)
{
    if (cmdid == CMD_ASSIGN) {
        node->data[N_CMD1] = (uint8_t)((node->data[N_CMD1] | 0x80) + assign_plus);
    } else if (cmdid == CMD_DEFAULT) {
        node->data[N_CMD1] = (uint8_t)((node->data[N_CMD1] | 0x80) + default_plus);
        node->data[node->length] = 0;
        grow(node, 1);
    } else if (!is_read_id(cmdid)) {
        return -1;
    }
    return 0;
}

int fxu_enc_std_item(int width, ClientReqData_t* req, CmdData_t** out, int cmd2, const void* charg,
                     CmdData_t** first)
{
    CmdData_t* dummy = nullptr;
    if (!first) first = &dummy;
    *first = nullptr;
    if (!is_served_id(req->cmdid)) return -1;
    return enc_item(width == 2 ? kShort : kByte, req, out, cmd2, first, charg);
}

int fxu_enc_byte_std(ClientReqData_t* req, CmdData_t** out) { return enc_std(kByte, req, out); }
int fxu_enc_short_std(ClientReqData_t* req, CmdData_t** out) { return enc_std(kShort, req, out); }
int fxu_enc_long_std(ClientReqData_t* req, CmdData_t** out) { return enc_std(kLong, req, out); }
int fxu_enc_byte_knob(ClientReqData_t* req, CmdData_t** out) { return enc_std(kKnob, req, out); }
int fxu_enc_byte_std_geffect(ClientReqData_t* req, CmdData_t** out) { return enc_std(kByte, req, out); }
int fxu_enc_short_std_geffect(ClientReqData_t* req, CmdData_t** out) { return enc_std(kShort, req, out); }
int fxu_enc_byte_std_with_cm01(ClientReqData_t* req, CmdData_t** out) { return enc_std(kByte, req, out); }
int fxu_enc_byte_setup_chmap(ClientReqData_t* req, CmdData_t** out) { return enc_std(kByte, req, out); }

int fxu_dec_byte_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(kByte, blk, node, value, size, FIND_REFCH, "fxu_dec_byte_std");
}
int fxu_dec_short_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(kShort, blk, node, value, size, FIND_REFCH, "fxu_dec_short_std");
}
int fxu_dec_long_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(kLong, blk, node, value, size, FIND_REFCH, "fxu_dec_long_std");
}
int fxu_dec_byte_knob(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(kKnob, blk, node, value, size, FIND_REFCH, "fxu_dec_byte_knob");
}
int fxu_dec_byte_std_geffect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(kByte, blk, node, value, size, FIND_FIRST, "fxu_dec_byte_std_geffect");
}
int fxu_dec_short_std_geffect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(kShort, blk, node, value, size, FIND_FIRST, "fxu_dec_short_std_geffect");
}
int fxu_dec_byte_std_noconv_cm(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_item(kByte, blk, node, value, size, FIND_STORED, "fxu_dec_byte_std_noconv_cm");
}

int fxu_enc_byte_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count)
{
    return enc_multiple(kByte, req, out, ids, count);
}
int fxu_enc_short_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count)
{
    return enc_multiple(kShort, req, out, ids, count);
}

int fxu_enc_byte_setup(ClientReqData_t* req, CmdData_t** out)
{
    return enc_setup_item(kByte, req, out, -1);
}
int fxu_enc_byte_setup_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count)
{
    return enc_setup_multiple(kByte, req, out, ids, count);
}
int fxu_enc_short_setup_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count)
{
    return enc_setup_multiple(kShort, req, out, ids, count);
}

int fxu_dec_byte_std_setup(int framedlen, const uint8_t* framed, char* text, CmdString_t*, int size)
{
    const int count = framedlen - 2;
    if (count < 7 || count > BRIDGE_MSG_MAX) return -1;
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    const uint8_t* m = framed + 2;
    if (m[N_BC] != count - 3)
        Log_Output(3, kModule,
                   "fxu_dec_byte_std_setup: bc [%d] != length [%d], might be analyzed by another function.",
                   m[N_BC], count - 3);
    memcpy(buf, m, (size_t)count);
    buf[N_BC] = (uint8_t)(count - 3);
    buf[N_CMD1] &= 0x7F;
    uint8_t probe[BRIDGE_MSG_MAX];
    memcpy(probe, buf, sizeof probe);
    int flag = fxu_bridgefunc_bufaccess(RD_DATA, buf);
    if (flag < 0) return -1;
    if (text && size > 0) text[0] = '\0';
    if (buf[N_BC] > count - 3) fxu_convert_byte_std(buf + 1, text, FXU_CONV_TOTEXT, size);
    fxu_bridgefunc_bufaccess(SUB_SENDCOUNT, probe);
    return (TallyMode || (flag & BUFHEAD_NEEDSEND)) ? 0 : 1;
}

// The multiple-ids members: cmd2 lists in the order they are sent.
#define FXU_MULTI(name, width, ...)                                                    \
    int name(ClientReqData_t* req, CmdData_t** out)                                    \
    {                                                                                  \
        static const int ids[] = {__VA_ARGS__};                                        \
        return fxu_enc_##width##_multiple_ids(req, out, ids, (int)(sizeof ids / sizeof ids[0])); \
    }
FXU_MULTI(fxu_enc_border_all, short, 0x01, 0x02, 0x03, 0x04)
FXU_MULTI(fxu_enc_border_h, short, 0x01, 0x02)
FXU_MULTI(fxu_enc_border_v, short, 0x03, 0x04)
FXU_MULTI(fxu_enc_bordersoft_all, short, 0x0F, 0x0A)
FXU_MULTI(fxu_enc_defocus_all, short, 0x6E, 0x70, 0x6F, 0x71)
FXU_MULTI(fxu_enc_defocus_h, short, 0x6E, 0x6F)
FXU_MULTI(fxu_enc_defocus_v, short, 0x70, 0x71)
FXU_MULTI(fxu_enc_defocus_videoall, short, 0x6E, 0x70)
FXU_MULTI(fxu_enc_defocus_keyall, short, 0x6F, 0x71)
FXU_MULTI(fxu_enc_blur_all, short, 0x73, 0x75, 0x74, 0x76)
FXU_MULTI(fxu_enc_blur_h, short, 0x73, 0x74)
FXU_MULTI(fxu_enc_blur_v, short, 0x75, 0x76)
FXU_MULTI(fxu_enc_blur_videoall, short, 0x73, 0x75)
FXU_MULTI(fxu_enc_blur_keyall, short, 0x74, 0x76)
FXU_MULTI(fxu_enc_sepia_mixall, short, 0x98, 0x99)
FXU_MULTI(fxu_enc_poster_solar, byte, 0x65, 0x64)
FXU_MULTI(fxu_enc_contrast, byte, 0x62, 0x63)
FXU_MULTI(fxu_enc_front_vinvert, byte, 0x7B, 0x7D)
FXU_MULTI(fxu_enc_front_hinvert, byte, 0x7A, 0x7C)
FXU_MULTI(fxu_enc_back_vinvert, byte, 0x72, 0x76)
FXU_MULTI(fxu_enc_back_hinvert, byte, 0x71, 0x75)
FXU_MULTI(fxu_enc_wave_random_all, short, 0xE9, 0xEA)
FXU_MULTI(fxu_enc_mosaicglass_random_all, short, 0xE9, 0xEA)
FXU_MULTI(fxu_enc_ripple_random_all, short, 0xEC, 0xED)
FXU_MULTI(fxu_enc_beveled_all, short, 0xA0, 0xA1, 0xA2, 0xA3)
FXU_MULTI(fxu_enc_beveled_h, short, 0xA0, 0xA1)
FXU_MULTI(fxu_enc_beveled_v, short, 0xA2, 0xA3)
FXU_MULTI(fxu_enc_beveledintensity_all, short, 0xA7, 0xA8, 0xA9, 0xAA)
FXU_MULTI(fxu_enc_beveledlum_all, short, 0x40, 0x44, 0x48, 0x4C)
FXU_MULTI(fxu_enc_beveledsat_all, short, 0x41, 0x45, 0x49, 0x4D)
FXU_MULTI(fxu_enc_beveledhue_all, short, 0x42, 0x46, 0x4A, 0x4E)
FXU_MULTI(fxu_enc_keyborder_width_all, short, 0x160, 0x161)
FXU_MULTI(fxu_enc_sketchsharp_all, short, 0x146, 0x147)
FXU_MULTI(fxu_enc_artedge_width_h, short, 0x180, 0x181)
FXU_MULTI(fxu_enc_artedge_width_v, short, 0x182, 0x183)
FXU_MULTI(fxu_enc_artedge_width_all, short, 0x180, 0x181, 0x182, 0x183)
FXU_MULTI(fxu_enc_artedge_pos_all, short, 0x184, 0x185, 0x186, 0x187)
FXU_MULTI(fxu_enc_artedge_soft_all, short, 0x18A, 0x18B, 0x188, 0x189)
FXU_MULTI(fxu_enc_flexshadow_size_all, short, 0x1A2, 0x1A3)
#undef FXU_MULTI

// The global effect items read their block's first message and answer only while it is marked.
static TallyGatedDecoders gGeffectGated({fxu_dec_byte_std_geffect, fxu_dec_short_std_geffect});
