#include "menus/fxupnl/fxu_crop.h"

#include <cstdio>
#include <cstring>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_route.h"
#include "menus/fxupnl/fxu_std.h"
#include "menus/valentry.h"

namespace {

const int kModule = 10;
// Node offsets from the host byte.
enum { N_HOST = 0, N_BC = 2, N_CH = 3, N_CMD1 = 4, N_CMD2 = 5 };
// The longest value text an item of these rows is converted from.
constexpr int kValueMax = 19;

enum Sign { KEEP, PLUS, MINUS };
struct Item {
    int cmd2;
    Sign sign;
};

void grow(CmdData_t* n, int bytes)
{
    n->data[N_BC] = (uint8_t)(n->data[N_BC] + bytes);
    n->length = (uint16_t)(n->length + bytes);
}

// The value text of an item: at most 19 characters, "-" taken off for +, put on for -.
void signed_text(const char* value, Sign sign, char* out)
{
    size_t n = strnlen(value, kValueMax);
    const char* v = value;
    if (sign == PLUS && v[0] == '-') {
        ++v;
        --n;
    }
    size_t at = 0;
    if (sign == MINUS && v[0] != '-')
        out[at++] = '-';
    memcpy(out + at, v, n);
    out[at + n] = '\0';
}

// put/set of one routed node: 0 or the converter's result; the node emptied when its value is
// refused or is a relative step (these items take absolute values only).
int put_item(const ClientReqData_t* req, CmdData_t* n, Sign sign)
{
    char text[kValueMax + 2];
    signed_text(req->value, sign, text);
    const int scv = req->cmdargp ? req->cmdargp->scvindex : -1;
    if (n->length + 2 > CMDDATA_SIZE) {
        n->length = 0;
        return -1;
    }
    const int r = fxu_convert_short_std(n->data + 1, text, FXU_CONV_TOMSG, scv, n->data[N_HOST], 0);
    if (r != 0) {
        n->length = 0;
        return r;
    }
    grow(n, 2);
    n->data[N_CMD1] = (uint8_t)(n->data[N_CMD1] | 0x80);
    return 0;
}

// One node per item, in list order, each routed; see fxu_crop.h.
int enc_items(ClientReqData_t* req, CmdData_t** out, const Item* items, int count)
{
    const int id = req->cmdid;
    int result = 0;
    for (int i = 0; i < count; ++i) {
        CmdData_t* node = cmddata_append(out);
        if (!node) return -1;
        fxu_pack_fxuheader_nohostcm(req, node);
        put_be16(node->data + N_CMD2, (uint16_t)items[i].cmd2);
        if (id == CMD_PUT || id == CMD_SET) {
            const int n = fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
            int k = 0;
            for (CmdData_t* p = node; p && k < n; p = p->next, ++k)
                result = put_item(req, p, items[i].sign);
            continue;
        }
        if (fxu_enc_head_forms(id, node, 1, 2) < 0) result = -1;
        fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    }
    return result;
}

// The byte messages of the non-linear type: cmd1 with the row's cmd2, the value converted
// through the item's table on put and set. 0, or -1 for a refused id or value.
int enc_type_byte(ClientReqData_t* req, CmdData_t** out, int cmd1, const char* value)
{
    CmdArg_t row = *req->cmdargp;
    row.cmd1 = (uint16_t)cmd1;
    row.cmd2 = 0xA0;
    ClientReqData_t copy = *req;
    copy.cmdargp = &row;
    CmdData_t* node = cmddata_append(out);
    if (!node) return -1;
    fxu_pack_fxuheader_nohostcm(&copy, node);
    const int id = copy.cmdid;
    int result = 0;
    if (id == CMD_PUT || id == CMD_SET) {
        char text[REQ_VALUE_SIZE];
        ifd_strncpy(text, value, sizeof text);
        if (fxu_convert_byte_std(node->data + 1, text, FXU_CONV_TOMSG, 0) == 0) {
            grow(node, 1);
            node->data[N_CMD1] = (uint8_t)(node->data[N_CMD1] | 0x80);
        } else {
            node->length = 0;
            result = -1;
        }
    } else if (fxu_enc_head_forms(id, node, 0, 1) < 0) {
        result = -1;
    }
    fxu_update_cmddata_hostcm(&copy, node, nullptr, nullptr);
    return result;
}

}  // namespace

#define SIGNED_MEMBER(name, ...)                                            \
    int name(ClientReqData_t* req, CmdData_t** out)                         \
    {                                                                       \
        static const Item items[] = {__VA_ARGS__};                          \
        return enc_items(req, out, items, (int)(sizeof items / sizeof items[0])); \
    }
SIGNED_MEMBER(fxu_enc_crop_all, {0x1A, MINUS}, {0x1B, PLUS}, {0x1C, PLUS}, {0x1D, MINUS})
SIGNED_MEMBER(fxu_enc_crop_h, {0x1A, MINUS}, {0x1B, PLUS})
SIGNED_MEMBER(fxu_enc_crop_v, {0x1C, PLUS}, {0x1D, MINUS})
SIGNED_MEMBER(fxu_enc_short_cornpin_allposx, {0x210, MINUS}, {0x212, PLUS}, {0x214, MINUS}, {0x216, PLUS})
SIGNED_MEMBER(fxu_enc_short_cornpin_allposy, {0x211, PLUS}, {0x213, PLUS}, {0x215, MINUS}, {0x217, MINUS})
SIGNED_MEMBER(fxu_enc_type_mode_transitionh, {0xE0, KEEP}, {0xEB, KEEP})
SIGNED_MEMBER(fxu_enc_type_mode_transitionv, {0xE1, KEEP}, {0xEC, KEEP})
#undef SIGNED_MEMBER

namespace {

// The initial crop items: cmd2 0 to 3 left, right, top, bottom of 16:9, 4 to 7 of 4:3; every
// message carries these four bytes in front of the value, reads included.
const uint8_t kInitialCropLead[4] = {0x00, 0x01, 0x00, 0x80};
enum { kInitialCrop43 = 4 };

CmdData_t* initialcrop_node(ClientReqData_t* req, CmdData_t** out, int item)
{
    CmdData_t* node = cmddata_append(out);
    if (!node) return nullptr;
    fxu_pack_fxuheader_nohostcm(req, node);
    put_be16(node->data + N_CMD2, (uint16_t)(item + (req->num_arg2 ? kInitialCrop43 : 0)));
    memcpy(node->data + node->length, kInitialCropLead, sizeof kInitialCropLead);
    grow(node, (int)sizeof kInitialCropLead);
    return node;
}

int initialcrop_unrouted()
{
    Log_Output(3, kModule, "fxu_enc_setup_initialcrop: create command error.");
    return -1;
}

}  // namespace

int fxu_enc_setup_initialcrop(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !req->cmdargp) return -1;
    CmdData_t* node = initialcrop_node(req, out, req->cmdargp->cmd2);
    if (!node) return -1;
    const int id = req->cmdid;
    const int routed = fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    if (id < CMD_ADD || id > CMD_INITREAD || (id >= 9 && id <= 11)) return -1;
    if (routed <= 0) return initialcrop_unrouted();
    if (id == CMD_ASSIGN) {
        for (CmdData_t* p = node; p; p = p->next) p->data[N_CMD1] = (uint8_t)((p->data[N_CMD1] | 0x80) + 1);
        return 0;
    }
    if (id != CMD_PUT && id != CMD_SET) return 0;
    int result = 0;
    bool refused = false;
    for (CmdData_t* p = node; p; p = p->next) {
        char text[REQ_VALUE_SIZE];
        ifd_strncpy(text, req->value, sizeof text);
        if (p->length + 2 > CMDDATA_SIZE) return -1;
        result = fxu_convert_short_std(p->data + 1, text, FXU_CONV_TOMSG, req->cmdargp->scvindex, p->data[N_HOST], 0);
        if (result < 0) {
            refused = true;
            continue;
        }
        grow(p, 2);
        // A relative step goes out as the item's step command.
        p->data[N_CMD1] = (uint8_t)((p->data[N_CMD1] | 0x80) + (result == 1 ? 1 : 0));
    }
    return refused ? -1 : result;
}

int fxu_enc_setup_initialcrop_unity(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !req->cmdargp) return -1;
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET) return -1;
    static const uint16_t kUnity[2][4] = {{0xC000, 0x3FFF, 0x23FF, 0xDC00}, {0xD000, 0x2FFF, 0x23FF, 0xDC00}};
    const uint16_t* unity = kUnity[req->num_arg2 ? 1 : 0];
    for (int item = 0; item < 4; ++item) {
        CmdData_t* node = initialcrop_node(req, out, item);
        if (!node) return -1;
        put_be16(node->data + node->length, unity[item]);
        grow(node, 2);
        node->data[N_CMD1] = (uint8_t)(node->data[N_CMD1] | 0x80);
        if (fxu_update_cmddata_hostcm(req, node, nullptr, nullptr) <= 0) return initialcrop_unrouted();
    }
    return 0;
}

int fxu_dec_setup_initialcrop(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    if (value && size > 0) value[0] = '\0';
    const int len = blk->length;
    if (len < 9 || be16(blk->cmd_array) + 2 > len) return -1;
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    if (fxu_dec_pack_fxucommand(be16(blk->cmd_array) + 2, blk->cmd_array, buf) < 0) {
        Log_Output(0, kModule, "fxu_dec_setup_initialcrop: fxu_dec_pack_fxucommand returns -1, EXIT");
        return -1;
    }
    // The mirror reads the item by its first two data bytes and puts the value after them; the
    // two lead bytes that follow in the read would stand where the value goes.
    if (buf[N_BC] != 4 + (int)sizeof kInitialCropLead) return -1;
    buf[N_BC] = (uint8_t)(buf[N_BC] - 2);
    buf[N_CMD1] &= 0x7F;
    if (buf[N_CH] == 0) return -1;
    const int flag = fxu_bridgefunc_bufaccess(RD_DATA, buf);
    if (flag < 0) return -1;
    if (!TallyMode && !(flag & BUFHEAD_NEEDSEND)) return 0;
    if (buf[N_BC] < 4 + (int)sizeof kInitialCropLead) return 0;
    if (fxu_convert_short_std(buf + 1, value, FXU_CONV_TOTEXT, blk->scvindex, buf[N_HOST], size) < 0 && value &&
        size > 0)
        value[0] = '\0';
    return 0;
}

int fxu_enc_reset_corner(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    if (!node) return -1;
    fxu_pack_fxuheader_nohostcm(req, node);
    const bool write = req->cmdid == CMD_PUT || req->cmdid == CMD_SET;
    if (write) node->data[N_CMD1] = (uint8_t)(node->data[N_CMD1] | 0x80);
    fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
    return write ? 0 : -1;
}

int fxu_enc_nonlinear(ClientReqData_t* req, CmdData_t** out)
{
    if (!req->cmdargp) return -1;
    const bool write = req->cmdid == CMD_PUT || req->cmdid == CMD_SET;
    const char* value = req->value;
    const bool off = !value[0] || strcmp(value, "null") == 0;
    if (write && off) value = "null";
    // A name in neither table would go out as type 0 with the push button off: refuse it.
    if (write && !off && valentry_find_text(fxuval_nonlinearstatus, value) < 0) {
        Log_Output(1, kModule, "fxu_enc_nonlinear: [%s] is no non-linear type, EXIT", value);
        return -1;
    }
    int status = 0;
    if (!(write && off)) status = enc_type_byte(req, out, 0x34, value);
    const int button = enc_type_byte(req, out, 0x32, value);
    return status < 0 || button < 0 ? -1 : 0;
}

int fxu_dec_nonlinear(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    if (value && size > 0) value[0] = '\0';
    const uint8_t* run = blk->cmd_array;
    const int len = blk->length;
    const uint8_t* m = nullptr;
    if (fxu_skip_command_nohostcm(run, len, &m) < 0) {
        Log_Output(0, kModule, "fxu_dec_nonlinear: fxu_skip_command_nohostcm returns -1, EXIT");
        return -1;
    }
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    const uint8_t* framed = m - 2;
    if (fxu_dec_pack_fxucommand_refch(be16(framed) + 2, framed, buf, node) < 0) {
        Log_Output(0, kModule, "fxu_dec_nonlinear: fxu_dec_pack_fxucommand_refch returns -1, EXIT");
        return -1;
    }
    buf[N_CMD1] &= 0x7F;
    const int flag1 = fxu_bridgefunc_bufaccess(RD_DATA, buf);
    if (flag1 < 0 || (!TallyMode && !(flag1 & BUFHEAD_NEEDSEND))) return flag1 < 0 ? -1 : 0;
    char type[64] = "";
    if (buf[N_BC] >= 5) fxu_convert_byte_std(buf + 1, type, FXU_CONV_TOTEXT, sizeof type);

    const uint8_t* next = nullptr;
    if (fxu_skip_to_nextcommand(framed, len - (int)(framed - run), &next) < 0) {
        Log_Output(0, kModule, "fxu_dec_nonlinear: fxu_skip_to_nextcommand returns -1, EXIT");
        return -1;
    }
    const uint8_t* m2 = nullptr;
    if (fxu_skip_command_nohostcm(next, len - (int)(next - run), &m2) < 0) {
        Log_Output(0, kModule, "fxu_dec_nonlinear: fxu_skip_command_nohostcm(2nd) returns -1, EXIT");
        return -1;
    }
    uint8_t buf2[BRIDGE_MSG_MAX] = {};
    if (fxu_dec_pack_fxucommand_refch(be16(m2 - 2) + 2, m2 - 2, buf2, node) < 0) {
        Log_Output(0, kModule, "fxu_dec_nonlinear: fxu_dec_pack_fxucommand_refch(2nd) returns -1, EXIT");
        return -1;
    }
    buf2[N_CMD1] &= 0x7F;
    const int flag2 = fxu_bridgefunc_bufaccess(RD_DATA, buf2);
    if (flag2 < 0) return -1;
    char button[64] = "";
    if (buf2[N_BC] >= 5) fxu_convert_byte_std(buf2 + 1, button, FXU_CONV_TOTEXT, sizeof button);
    if (strcmp(button, "true") == 0) {
        if (value && size > 0) snprintf(value, (size_t)size, "%s", type);
    } else if (TallyMode || (flag2 & BUFHEAD_NEEDSEND)) {
        if (value && size > 0) snprintf(value, (size_t)size, "%s", button[0] ? button : "null");
    }
    return 0;
}
