#include "menus/swr/hd_pkey.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "core/log.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"

using namespace swrhd;

namespace {

const int kModule = 7;

enum { kSelect = 0x22, kAlloc = 0x20, kOverride = 0x80, kNoChannel = 0x0F };


// A bank's own effect address (0 to 7); the "BOTH" forms name two banks and no owner.
bool own_bank(const ClientReqData_t* req, const char* who)
{
    if (req->ea <= 7) return true;
    Log_Output(3, kModule, "%s: illegal bank [0x%02X].", who, req->ea);
    return false;
}

// A node at ea 0x28 with the row's command; cmd2 kept (when not nocmd2) for the caller to set.
CmdData_t* link_node(ClientReqData_t* req, CmdData_t** out, bool nocmd2)
{
    CmdData_t* node = add_node(out);
    if (!node) return nullptr;
    int rc = nocmd2 ? qlx_enc_pack_qlxheader_nocmd2(req, node) : qlx_enc_pack_qlxheader(req, node);
    if (rc != 0) return nullptr;
    node->data[3] = QLX_EA_FXULINK;
    return node;
}

}  // namespace

int qlx_fxul_keycode(int keyid)
{
    if (keyid >= 0 && keyid <= 3) return keyid + 6;
    if (keyid >= 4 && keyid <= 7) return keyid - 2;
    if (keyid == 8) return 1;
    return -1;
}

int is_fxul_allocinfo(uint8_t* out)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    uint8_t host = QLX_HOST_SWR1;
    qlx_get_real_hostid(&host, QLX_EA_FXULINK, kAlloc);
    const uint8_t a[] = {QLX_EA_FXULINK, kAlloc};
    // A read without data leaves out as it is.
    if (read_item(host, a, 2, rec) >= 8) memcpy(out, rec + 5, 8);
    return 0;
}

void qlx_fxul_status_text(const uint8_t* alloc, char* text, int size)
{
    // Low bits of a channel's status byte by owner code (0: free).
    static const int kIndex[11] = {-1, 8, 0, 1, 2, 3, 0, 1, 2, 3, 9};
    std::string s;
    int onair = 0;
    char buf[16];
    for (int i = 0; i < 8; ++i) {
        int code = alloc[i] & 0x0F;
        int b = code >= 1 && code <= 10 ? (alloc[i] & 0x70) | kIndex[code] : 0xFF;
        snprintf(buf, sizeof buf, "%02X", b);
        s += buf;
        if (alloc[i] & 0x80) onair |= 1 << i;
    }
    snprintf(buf, sizeof buf, "_%d", onair);
    s += buf;
    copy_text(text, s.c_str(), size);
}

int qlx_enc_fxul_fxuselect(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    if (!put_or_set(req->cmdid) || req->num_arg1 > 7) return -1;
    int code = qlx_fxul_keycode(req->keyid);
    if (code < 0 || !own_bank(req, "qlx_enc_fxul_fxuselect")) return -1;
    int bank = req->ea;
    CmdData_t* node = link_node(req, out, false);
    if (!node) return -1;
    node->data[5] = (uint8_t)(bank << 4 | req->keyid);
    uint8_t alloc[8] = {0};
    is_fxul_allocinfo(alloc);
    int ch = req->num_arg1;
    uint8_t own = (uint8_t)(bank << 4 | code);
    auto mine = [&](int i) { return (alloc[i] & 0x7F) == own; };
    if (strcmp(req->value, "true") != 0) {
        if (mine(ch)) alloc[ch] = 0;
    } else if (req->num_arg2 != 0) {
        node->data[5] |= kOverride;
        alloc[ch] = own;
    } else if ((alloc[ch] & 0x0F) == 0) {
        alloc[ch] = own;
    }
    uint8_t list[4];
    int n = 0;
    for (int i = 0; i < 8 && n < 4; ++i)
        if (mine(i)) list[n++] = (uint8_t)i;
    uint8_t nib[7] = {(uint8_t)n, kNoChannel, kNoChannel, kNoChannel, kNoChannel, kNoChannel, 0};
    for (int i = 0; i < n; ++i) nib[1 + i] = list[i];
    append(node, (uint8_t)(nib[0] << 4 | nib[1]));
    append(node, (uint8_t)(nib[2] << 4 | nib[3]));
    append(node, (uint8_t)(nib[4] << 4));
    node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return 0;
}

int qlx_enc_fxul_monitor(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_fxul_monitor")) return -1;
    long n = 0;
    if (put_or_set(req->cmdid) && (!plain_number(req->value, &n) || n < 1 || n > 8)) return -1;
    CmdData_t* node = link_node(req, out, true);
    if (!node) return -1;
    if (put_or_set(req->cmdid)) {
        append(node, (uint8_t)((n - 1) | 0x50));
        append(node, (uint8_t)((n - 1) | 0xD0));
    }
    if (!is_read(req->cmdid)) node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return 0;
}

int qlx_dec_fxul_monitor(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int due = due_read(blk, node, rec, value, size);
    if (due <= 0) return due;
    int second = tail16(rec) & 0xFF;  // the item's second byte on the wire
    if (second & 0x08) return 0;
    char buf[8];
    snprintf(buf, sizeof buf, "%x", (second & 0x0F) + 1);
    copy_text(value, buf, size);
    return 0;
}

int qlx_enc_fxul_extprockey(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_fxul_extprockey")) return -1;
    if (!own_bank(req, "qlx_enc_fxul_extprockey")) return -1;
    int bank = req->ea;
    CmdData_t* node = link_node(req, out, false);
    if (!node) return -1;
    node->data[5] = (uint8_t)bank;
    if (put_or_set(req->cmdid)) append(node, req->keyid);
    if (!is_read(req->cmdid)) node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return 0;
}

int qlx_dec_fxul_extprockey(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int due = due_read(blk, node, rec, value, size);
    if (due <= 0) return due;
    // The switcher's address tree ends at the command: the item takes the third address byte's
    // place in the answer.
    if (rec[2] < 3) return -1;
    copy_text(value, rec[5] == node->keyid ? "true" : "false", size);
    return 0;
}

int qlx_enc_fxul_allocinfo(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !is_read(req->cmdid)) return -1;
    CmdData_t* node = link_node(req, out, true);
    if (!node) return -1;
    qlx_update_cmddata_host(req, *out);
    return 0;
}

int qlx_dec_fxul_allocinfo(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int due = due_read(blk, node, rec, value, size);
    if (due <= 0) return due;
    if (rec[2] < 2 + 8) return -1;
    qlx_fxul_status_text(rec + 5, value, size);
    return 0;
}

int qlx_enc_fxul_prockeyFmFeed(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_fxul_prockeyFmFeed")) return -1;
    if (!own_bank(req, "qlx_enc_fxul_prockeyFmFeed")) return -1;
    int bank = req->ea;
    // The path node keeps the bank for the decoder.
    req->num_arg1 = (uint16_t)bank;
    CmdData_t* node = add_node(out);
    if (!node) return -1;
    node->data[0] = QLX_HOST_SWR1;  // the send-host step sets it
    if (qlx_enc_pack_qlxheader_nohost(req, node) != 0) return -1;
    node->data[3] = QLX_EA_FXULINK;
    if (put_or_set(req->cmdid)) {
        node->data[5] = strcmp(req->value, "false") == 0 ? 0xFF : (uint8_t)bank;
        append(node, req->keyid);
    }
    if (!is_read(req->cmdid)) node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return 0;
}

int qlx_dec_fxul_prockeyFmFeed(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                               int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int due = due_read(blk, node, rec, value, size);
    if (due <= 0) return due;
    if (rec[2] < 2 + 2) return -1;
    const uint8_t* v = rec + 5;  // in the third address byte's place, as above
    bool on = v[0] != 0xFF && v[0] == node->num_arg1 && v[1] == node->keyid;
    copy_text(value, on ? "true" : "false", size);
    return 0;
}

static TallyGatedDecoders gPkeyGated({qlx_dec_fxul_monitor, qlx_dec_fxul_extprockey,
                                      qlx_dec_fxul_allocinfo, qlx_dec_fxul_prockeyFmFeed});
