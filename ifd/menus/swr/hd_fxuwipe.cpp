#include "menus/swr/hd_fxuwipe.h"

#include <cstring>

#include "bridge/access.h"
#include "core/log.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/hd_wipe.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"

using namespace swrhd;

namespace {

const int kModule = 7;

enum { kBankOwn = 4, kAbsolute = 0x08 };
// K_ARG1: a byte item whose value is the row's num_arg1 (the text only triggers it).
enum Kind { K_BYTE, K_SHORT, K_BCD, K_ARG1 };


// The sub-command group of the request's FXU wipe: 16 x (keyid + 1) for keys, 0 for the bank.
int group(const ClientReqData_t* req) { return req->keyid == kBankOwn ? 0 : 16 * (req->keyid + 1); }

// One message on cmd1 (the row's when cmd1 < 0) / cmd2 with the extra address byte (none when
// extra < 0), built as the standard encoders do for kind: reads (16-bit: absolute mark in cmd1),
// assign, the default wrapper (16-bit and BCD), put/set with the value. The result, -1 for an id
// the kind does not take or a value it refuses.
int fxu_message(ClientReqData_t* req, CmdData_t** out, Kind kind, int cmd1, int cmd2, int extra)
{
    int id = req->cmdid;
    if (kind == K_BYTE || kind == K_ARG1 ? !byte_ids(id) : !short_ids(id)) return -1;
    if (refused_read(req, "qlx_enc_fxuwipe")) return -1;
    CmdData_t* node = add_node(out);
    if (!node || qlx_enc_pack_qlxheader(req, node) != 0) return -1;
    if (cmd1 >= 0) node->data[4] = (uint8_t)cmd1;
    node->data[5] = (uint8_t)cmd2;
    if (extra >= 0) append(node, (uint8_t)extra);
    if (kind == K_SHORT) {
        int rc = short_abs1_value(req, node);
        qlx_update_cmddata_host(req, node);
        return rc;
    }
    int rc = 0;
    if (is_read(id)) {
        // a byte or pattern read carries no mark
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    } else if (id == QLX_CMD_DEFAULT) {
        node->data[4] |= QLX_WRITEBIT;
        rc = qlx_wrap_defaultrecall(node);
    } else if (kind == K_ARG1) {
        append(node, (uint8_t)req->num_arg1);
        node->data[4] |= QLX_WRITEBIT;
    } else if (kind == K_BCD) {
        uint16_t bcd = 0;
        rc = bcd_from_text(req->value, &bcd);
        append16(node, bcd);
        node->data[4] |= QLX_WRITEBIT;
    } else {
        rc = qlx_convert_byte_std(node->data + 1, req->value, QLX_CONV_TOBYTE, 0);
        node->length++;
        node->data[2]++;
        node->data[4] |= QLX_WRITEBIT;
    }
    qlx_update_cmddata_host(req, node);
    return rc;
}

bool usable(const ClientReqData_t* req, CmdData_t** out)
{
    return req && out && req->cmdargp && req->keyid <= kBankOwn;
}

int plain(ClientReqData_t* req, CmdData_t** out, Kind kind)
{
    if (!usable(req, out)) return -1;
    return fxu_message(req, out, kind, -1, req->cmdargp->cmd2 + group(req), -1);
}

int per_channel(ClientReqData_t* req, CmdData_t** out, Kind kind)
{
    if (!usable(req, out)) return -1;
    return fxu_message(req, out, kind, -1, group(req) + req->num_arg1, req->cmdargp->cmd2);
}

// Written-only fixed values: one message a (extra byte or cmd2, value) pair, cmd1 with the
// write bit and the absolute mark, each re-targeted before the next.
int fixed_values(ClientReqData_t* req, CmdData_t** out, bool channel, const uint8_t* codes,
                 const uint16_t* values, int n)
{
    if (!usable(req, out) || !put_or_set(req->cmdid)) return -1;
    for (int i = 0; i < n; ++i) {
        CmdData_t* node = add_node(out);
        if (!node || qlx_enc_pack_qlxheader(req, node) != 0) return -1;
        if (channel) {
            node->data[5] = (uint8_t)(group(req) + req->num_arg1);
            append(node, codes[i]);
        } else {
            node->data[5] = (uint8_t)(group(req) + codes[i]);
        }
        node->data[4] |= QLX_WRITEBIT | kAbsolute;
        append16(node, values[i]);
        qlx_update_cmddata_host(req, node);
    }
    return 0;
}

// The bank's item and, for reads, the same item of keys 1 to 4 (cmd2 + 16 x key).
int phase2(ClientReqData_t* req, CmdData_t** out, Kind kind)
{
    if (!usable(req, out)) return -1;
    int rc = fxu_message(req, out, kind, -1, req->cmdargp->cmd2 + group(req), -1);
    if (rc < 0 || !is_read(req->cmdid)) return rc;
    for (int k = 1; k <= 4; ++k) {
        CmdData_t* n = add_node(out);
        if (!n || qlx_enc_pack_qlxheader(req, n) != 0) return -1;
        n->data[5] = (uint8_t)(req->cmdargp->cmd2 + 16 * k);
        qlx_update_cmddata_host(req, n);
    }
    return rc;
}

bool same(int v, int row) { return v == row; }
bool set(int v, int) { return v != 0; }

int dec_phase2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size,
               bool (*match)(int, int))
{
    int v[5], bank = 0;
    bool multi = false, changed = false;
    copy_text(value, "", size);
    int n = qlx_phase2_reads(blk, node, v, 5, &bank, &multi, &changed);
    if (n < 0) return -1;
    if (!changed) return 0;
    int on[5] = {-1, -1, -1, -1, -1};
    for (int j = 1; j <= 4 && j < n; ++j) on[j] = v[j];
    copy_text(value, qlx_phase2_decide(bank, multi, v[0], on, nullptr, match, node->num_arg1, false),
              size);
    return 0;
}

}  // namespace

int qlx_get_current_fxuwipepattern(const ClientReqData_t* req)
{
    if (!req || req->keyid > kBankOwn) return -1;
    static uint8_t rec[BRIDGE_MSG_MAX];
    uint8_t host = QLX_HOST_SWR1;
    qlx_get_real_hostid(&host, req->ea, 0x1C);
    const uint8_t a[] = {req->ea, 0x1C, (uint8_t)group(req)};
    if (read_item(host, a, 3, rec) < 2) {
        Log_Output(0, kModule,
                   "qlx_get_current_fxuwipepattern: qlx_bridgefunc_bufaccess returns illegal BC.");
        return -1;
    }
    return tail16(rec);
}

int qlx_enc_fxuwipe_wipepattern(ClientReqData_t* req, CmdData_t** out) { return plain(req, out, K_BCD); }
int qlx_enc_fxuwipe_byte_std(ClientReqData_t* req, CmdData_t** out) { return plain(req, out, K_BYTE); }
int qlx_enc_fxuwipe_short_abscmd1(ClientReqData_t* req, CmdData_t** out) { return plain(req, out, K_SHORT); }

int qlx_enc_fxuwipe_edge(ClientReqData_t* req, CmdData_t** out)
{
    if (!usable(req, out) || !byte_ids(req->cmdid)) return -1;
    int rc = 0;
    for (int cmd2 : {3, 4}) {
        CmdData_t* tail = *out;
        qlx_get_cmddata_end(&tail);
        rc = fxu_message(req, out, K_BYTE, -1, cmd2 + group(req), -1);
        CmdData_t* last = *out;
        qlx_get_cmddata_end(&last);
        // A text that one of the two tables lacks empties that message; the other still goes.
        if (rc < 0 && last && last != tail) {
            memset(last->data, 0, sizeof last->data);
            last->length = 0;
        }
    }
    return rc;
}

int qlx_enc_fxuwipe_ch_byte_std(ClientReqData_t* req, CmdData_t** out) { return per_channel(req, out, K_BYTE); }
int qlx_enc_fxuwipe_ch_short_std(ClientReqData_t* req, CmdData_t** out) { return per_channel(req, out, K_SHORT); }

int qlx_enc_fxuwipeposcenter(ClientReqData_t* req, CmdData_t** out)
{
    static const uint8_t kCodes[] = {6, 7};
    static const uint16_t kValues[] = {0x8000, 0x8000};
    return fixed_values(req, out, false, kCodes, kValues, 2);
}

int qlx_enc_fxuwipechancenter(ClientReqData_t* req, CmdData_t** out)
{
    static const uint8_t kCodes[] = {6, 7};
    static const uint16_t kValues[] = {0x8000, 0x8000};
    return fixed_values(req, out, true, kCodes, kValues, 2);
}

int qlx_enc_fxuwipe_43crop(ClientReqData_t* req, CmdData_t** out)
{
    static const uint8_t kCodes[] = {9, 10, 11, 12};  // top, bottom, left, right
    static const uint16_t kValues[] = {0xFFFF, 0x0000, 0x2000, 0xDFFF};
    return fixed_values(req, out, true, kCodes, kValues, 4);
}

int qlx_enc_fxuwipe_ptnmodifier(ClientReqData_t* req, CmdData_t** out)
{
    if (!usable(req, out) || !short_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_fxuwipe_ptnmodifier")) return -1;
    int pattern = qlx_get_current_fxuwipepattern(req);
    if (pattern < 0) pattern = 0xFFFF;
    CmdData_t* node = add_node(out);
    if (!node || qlx_enc_pack_qlxheader(req, node) != 0) return -1;
    node->data[5] = (uint8_t)(group(req) + req->num_arg1);
    append16(node, (uint16_t)pattern);
    append(node, 0);
    append(node, (uint8_t)req->num_arg2);
    int rc = short_abs1_value(req, node);
    qlx_update_cmddata_host(req, node);
    return rc;
}

int qlx_enc_fxuwipe_direction_phase2(ClientReqData_t* req, CmdData_t** out)
{
    return phase2(req, out, K_ARG1);
}

int qlx_dec_fxuwipe_direction_phase2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                     int size)
{
    return dec_phase2(blk, node, value, size, same);
}

int qlx_enc_fxuwipe_dirmode_phase2(ClientReqData_t* req, CmdData_t** out)
{
    return phase2(req, out, K_BYTE);
}

int qlx_dec_fxuwipe_dirmode_phase2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                   int size)
{
    return dec_phase2(blk, node, value, size, set);
}
