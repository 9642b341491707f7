#include "menus/fxupnl/fxu_geffect.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/util.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_route.h"
#include "menus/fxupnl/fxu_std.h"
#include "menus/fxupnl/headers.h"

namespace {

const int kModule = 10;

// Node offsets from the host byte.
enum { N_HOST = 0, N_BC = 2, N_CH = 3, N_CMD1 = 4, N_CMD2 = 5, N_DATA = 7 };

bool is_read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ ||
           id == CMD_INITREAD;
}

// The unit a channel group t reads from.
uint8_t group_host(int cmd1, int cmd2, int t)
{
    uint8_t msg[8] = {0, PID_FXUV2, 4, 0x0F, (uint8_t)cmd1, 0, 0, 0};
    put_be16(msg + 5, (uint16_t)cmd2);
    uint8_t host = 3;
    fxu_get_real_hostid(&host, msg);
    if (is_fxu_dualprocmode()) {
        if (t >= 2 && t <= 5) host = (uint8_t)(t + 1);
    } else if (t != 0) {
        if (host == 3) host = 4;
        else if (host == 5) host = 6;
        else if (host == 129) host = 130;
    }
    return host;
}

int read_group_byte(int cmd1, int chbit, int t)
{
    uint8_t m[BRIDGE_MSG_MAX] = {};
    m[N_HOST] = group_host(cmd1, 0x50, t);
    m[1] = PID_FXUV2;
    m[N_BC] = 4;
    m[N_CH] = (uint8_t)chbit;
    m[N_CMD1] = (uint8_t)cmd1;
    put_be16(m + N_CMD2, 0x50);
    if (fxu_bridgefunc_bufaccess(RD_DATA, m) < 0 || m[N_BC] <= 4) return 0;
    return m[N_DATA];
}

// Group of a stored message by its host, as the combiner decoders read it.
int group_of_host(int host)
{
    if (is_fxu_dualprocmode()) return host >= 3 && host <= 6 ? host - 1 : 2;
    return host == 4 || host == 6 || host == 130 ? 1 : 0;
}

// The framed messages of a block one by one: [u16 count][message]...
struct Walk {
    const uint8_t* p;
    int left;
    bool next(const uint8_t** framed, int* framedlen)
    {
        if (left < 2) return false;
        const int count = be16(p);
        if (count < 7 || count + 2 > left) return false;
        *framed = p;
        *framedlen = count + 2;
        p += count + 2;
        left -= count + 2;
        return true;
    }
};

// Reads the block's first message as stored into buf; the mirror flag, or -1 (logged under
// name when the message does not rebuild).
int read_first(const ClientReqDataQueue_t* blk, const char* name, uint8_t* buf)
{
    Walk w{blk->cmd_array, blk->length};
    const uint8_t* framed;
    int framedlen;
    if (!w.next(&framed, &framedlen)) return -1;
    if (fxu_dec_pack_fxucommand(framedlen, framed, buf) < 0) {
        Log_Output(0, kModule, "%s: fxu_dec_pack_fxucommand returns -1, EXIT", name);
        return -1;
    }
    buf[N_CMD1] &= 0x7F;
    return fxu_bridgefunc_bufaccess(RD_DATA, buf);
}

// Decoders that read the first message as stored, with a length check of their own.
int read_first_checked(const ClientReqDataQueue_t* blk, const char* name, uint8_t* buf)
{
    Walk w{blk->cmd_array, blk->length};
    const uint8_t* framed;
    int framedlen;
    if (!w.next(&framed, &framedlen)) return -1;
    const int count = framedlen - 2;
    if (count > BRIDGE_MSG_MAX) return -1;
    if (framed[2 + N_BC] != count - 3)
        Log_Output(3, kModule, "%s: bc [%d] != length [%d], might be analyzed by another function.",
                   name, framed[2 + N_BC], count - 3);
    memcpy(buf, framed + 2, (size_t)count);
    buf[N_BC] = (uint8_t)(count - 3);
    buf[N_CMD1] &= 0x7F;
    return fxu_bridgefunc_bufaccess(RD_DATA, buf);
}

bool wanted(int flag) { return TallyMode || (flag >= 0 && (flag & BUFHEAD_NEEDSEND)); }

// "Ch1" to "Ch8" exactly: the channel a priority value names, 0 for anything else.
int channel_text(const char* v)
{
    if (strncmp(v, "Ch", 2) != 0 || v[2] < '1' || v[2] > '8' || v[3] != '\0') return 0;
    return v[2] - '0';
}

// A decimal byte 0 to 255 with nothing after it; -1 otherwise.
int decimal_byte(const char* v)
{
    if (!*v) return -1;
    for (const char* c = v; *c; ++c)
        if (*c < '0' || *c > '9') return -1;
    if (strlen(v) > 3) return -1;
    const int n = atoi(v);
    return n <= 255 ? n : -1;
}

// A head at the end of the chain, host and channel left to the routing.
CmdData_t* head(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    if (node) fxu_pack_fxuheader_nohostcm(req, node);
    return node;
}

void append_byte(CmdData_t* n, int v)
{
    n->data[n->length] = (uint8_t)v;
    n->length = (uint16_t)(n->length + 1);
    n->data[N_BC] = (uint8_t)(n->data[N_BC] + 1);
    n->data[N_CMD1] |= 0x80;
}

// Auto, Mix and Depth: put/set send `code` for "true" and 0 for "false"; the other forms as the
// one-byte standard row.
int enc_mode(ClientReqData_t* req, CmdData_t** out, int code, const char* name)
{
    const int id = req->cmdid;
    if (id == CMD_PUT || id == CMD_SET) {
        int v;
        if (strcmp(req->value, "true") == 0) v = code;
        else if (strcmp(req->value, "false") == 0) v = 0;
        else {
            Log_Output(3, kModule, "%s: illegal value [%s].", name, req->value);
            return -1;
        }
        CmdData_t* node = head(req, out);
        if (!node) return -1;
        append_byte(node, v);
        fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
        return 0;
    }
    return fxu_enc_byte_std(req, out);
}

int dec_mode(ClientReqDataQueue_t* blk, char* value, int size, int code, const char* name)
{
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    const int flag = read_first(blk, name, buf);
    if (flag < 0) return -1;
    ifd_copy_text(value, "", size);
    if (!wanted(flag) || buf[N_BC] < 5) return 0;
    ifd_copy_text(value, buf[N_DATA] == code ? "true" : "false", size);
    return 0;
}

// The combine type of group t handed to the routing as channel argument (ratios), or the
// group's channel-2 status (brick: 0 when combined, 1 when not).
int32_t brick_argument(const ClientReqData_t* req) { return fxu_read_combine_status(2, req->ea) == 1 ? 0 : 1; }

}  // namespace

// ------------------------------------------------------------------ reads

int fxu_read_combine_status(int chbit, int t) { return read_group_byte(0x32, chbit, t); }
int fxu_read_combine_order(int chbit, int t) { return read_group_byte(0x34, chbit, t); }

int fxu_combine_type_of(const int c[4])
{
    if (c[0] == 1) return 7;
    const int key = (c[1] == 1 ? 4 : 0) | (c[2] == 1 ? 2 : 0) | (c[3] == 1 ? 1 : 0);
    // Only the bytes 0 and 1 form a grouping; anything else is no type the units offer.
    for (int i = 1; i < 4; ++i)
        if (c[i] != 0 && c[i] != 1) return 7;
    static const int kType[8] = {7, 2, 1, 4, 0, 5, 3, 6};
    return kType[key];
}

int fxu_read_combine_type(int t)
{
    int c[4];
    for (int i = 0; i < 4; ++i) c[i] = fxu_read_combine_status(1 << i, t);
    return fxu_combine_type_of(c);
}

void fxu_combine_priority_of(int type, const int order[4], int out[4])
{
    // Channels (bits 0 to 3) that take part in each type.
    static const int kMembers[8] = {0x3, 0x6, 0xC, 0x7, 0xE, 0xF, 0xF, 0x0};
    for (int i = 0; i < 4; ++i) out[i] = 255;
    if (type < 0 || type > 6) return;
    int kept[4];
    for (int i = 0; i < 4; ++i) kept[i] = (kMembers[type] >> i & 1) ? order[i] : 255;
    if (type == 5) {
        out[0] = std::min(kept[0], kept[1]);
        out[1] = std::max(kept[0], kept[1]);
        out[2] = std::min(kept[2], kept[3]);
        out[3] = std::max(kept[2], kept[3]);
        return;
    }
    for (int place = 0; place < 4; ++place) {
        int least = 255;
        for (int v : kept) least = std::min(least, v);
        out[place] = least;
        for (int& v : kept)
            if (v == least) v = 255;
    }
}

int fxu_read_combine_real_priority(int out[4], int t)
{
    int order[4];
    for (int i = 0; i < 4; ++i) order[i] = fxu_read_combine_order(1 << i, t);
    fxu_combine_priority_of(fxu_read_combine_type(t), order, out);
    return 0;
}

// ------------------------------------------------------------------ combine status

int fxu_enc_combine_status(ClientReqData_t* req, CmdData_t** out) { return fxu_enc_byte_std(req, out); }

int fxu_dec_combine_status(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    ifd_copy_text(value, "", size);
    Walk w{blk->cmd_array, blk->length};
    const uint8_t* framed;
    int framedlen;
    if (!w.next(&framed, &framedlen)) return -1;
    const int count = framedlen - 2;
    if (count > BRIDGE_MSG_MAX) return -1;
    if (framed[2 + N_BC] != count - 3)
        Log_Output(3, kModule,
                   "fxu_dec_combine_status: bc [%d] != length [%d], might be analyzed by another function.",
                   framed[2 + N_BC], count - 3);
    uint8_t stored[BRIDGE_MSG_MAX] = {};
    memcpy(stored, framed + 2, (size_t)count);
    int host = stored[N_HOST];
    if (host == 129) host = 3;
    else if (host == 130) host = 4;
    const int channels = stored[N_CH];
    bool send = TallyMode != 0;
    for (int bit = 1; bit < 0x100; bit <<= 1) {
        if (!(channels & bit)) continue;
        uint8_t m[BRIDGE_MSG_MAX] = {};
        memcpy(m, stored, (size_t)count);
        m[N_HOST] = (uint8_t)host;
        m[N_BC] = 4;
        m[N_CH] = (uint8_t)bit;
        m[N_CMD1] &= 0x7F;
        const int flag = fxu_bridgefunc_bufaccess(RD_DATA, m);
        if (flag >= 0 && (flag & BUFHEAD_NEEDSEND)) send = true;
    }
    if (!send) {
        // Every combine row's read counts on this item of every unit and channel, so a report
        // of one channel counts every combine row subscribed: a row that does not show it takes
        // its count down all the same, or the row that does would send again pass after pass.
        sub_sendcount_from_tallybuf(blk->length, blk->cmd_array);
        return 0;
    }
    int t;
    if (is_fxu_dualprocmode()) t = host >= 3 && host <= 6 ? host - 1 : 2;
    else t = host == 3 || host == 5 || host == 129 ? 0 : 1;
    bool on = false;
    for (int bit = 1; bit < 0x100; bit <<= 1)
        if ((channels & bit) && fxu_read_combine_status(bit & 0x0F ? bit : bit >> 4, t) == 1) on = true;
    ifd_copy_text(value, on ? "true" : "false", size);
    return 0;
}

// ------------------------------------------------------------------ combiner priority

int fxu_enc_combiner_priority(ClientReqData_t* req, CmdData_t** out)
{
    const int id = req->cmdid;
    if (id == CMD_PUT || id == CMD_SET) {
        if (req->num_arg1 == 0 || req->num_arg1 > 4) {
            fprintf(stderr, "fxu_enc_combiner_priority: illegal priority specified.\n");
            return -1;
        }
        // Only a channel name routes to one channel; anything else would reach the panel's
        // selected channel instead.
        if (!channel_text(req->value)) {
            Log_Output(3, kModule, "fxu_enc_combiner_priority: illegal channel specified, [%s].",
                       req->value);
            return -1;
        }
        // A grouping without that place (no channels combined, as a unit starts) gives 255, the
        // order of no place: the channel is written that, and the row then shows it there.
        int prio[4];
        fxu_read_combine_real_priority(prio, req->ea);
        const int v = prio[req->num_arg1 - 1];
        CmdData_t* node = head(req, out);
        if (!node) return -1;
        append_byte(node, v);
        fxu_update_cmddata_hostcm(req, node, nullptr, req->value);
        return 0;
    }
    CmdData_t* node = head(req, out);
    if (!node) return -1;
    if (id == CMD_ASSIGN || id == CMD_DEFAULT) {
        fxu_enc_head_forms(id, node, 0, 1);
    } else if (is_read_id(id)) {
        req->fxu_sendcm |= 0x800;
    } else {
        fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
        return -1;
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, req->value);
    return 0;
}

int fxu_dec_combiner_priority(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    ifd_copy_text(value, "", size);
    Walk w{blk->cmd_array, blk->length};
    const uint8_t* framed;
    int framedlen;
    bool send = TallyMode != 0;
    int t = -1;
    while (w.next(&framed, &framedlen)) {
        uint8_t m[BRIDGE_MSG_MAX] = {};
        if (fxu_dec_pack_fxucommand(framedlen, framed, m) < 0) {
            Log_Output(0, kModule, "fxu_dec_combiner_priority: fxu_dec_pack_fxucommand returns -1, EXIT");
            return -1;
        }
        if (t < 0) t = group_of_host(m[N_HOST]);
        m[N_CMD1] &= 0x7F;
        const int flag = fxu_bridgefunc_bufaccess(RD_DATA, m);
        if (flag >= 0 && (flag & BUFHEAD_NEEDSEND)) send = true;
    }
    if (t < 0) return -1;
    if (!send) return 0;
    const int place = node ? node->num_arg1 : 0;
    if (place < 1 || place > 4) return 0;
    int order[4], prio[4];
    for (int i = 0; i < 4; ++i) order[i] = fxu_read_combine_order(1 << i, t);
    fxu_read_combine_real_priority(prio, t);
    const int v = prio[place - 1];
    for (int i = 0; i < 4; ++i)
        if (order[i] == v) {
            const int n = i + 1 + (!is_fxu_dualprocmode() && t != 0 ? 4 : 0);
            char text[8];
            snprintf(text, sizeof text, "Ch%d", n);
            ifd_copy_text(value, text, size);
            return 0;
        }
    return 0;
}

namespace {
int enc_priority_n(ClientReqData_t* req, CmdData_t** out)
{
    const int id = req->cmdid;
    CmdData_t* node = head(req, out);
    if (!node) return -1;
    if (id == CMD_PUT || id == CMD_SET) append_byte(node, req->num_arg1 & 0xFF);
    else if (id == CMD_ASSIGN || id == CMD_DEFAULT) fxu_enc_head_forms(id, node, 0, 1);
    else if (!is_read_id(id)) {
        fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
        return -1;
    }
    fxu_update_cmddata_hostcm(req, node, nullptr, req->value);
    return 0;
}
}  // namespace

int fxu_enc_combiner_priority_1(ClientReqData_t* req, CmdData_t** out) { return enc_priority_n(req, out); }
int fxu_enc_combiner_priority_2(ClientReqData_t* req, CmdData_t** out) { return enc_priority_n(req, out); }
int fxu_dec_combiner_priority_1(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    ifd_copy_text(value, "", size);
    return 0;
}
int fxu_dec_combiner_priority_2(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    ifd_copy_text(value, "", size);
    return 0;
}

// ------------------------------------------------------------------ combiner modes and ratios

int fxu_enc_combiner_auto(ClientReqData_t* req, CmdData_t** out)
{
    return enc_mode(req, out, 2, "fxu_enc_combiner_auto");
}
int fxu_enc_combiner_mix(ClientReqData_t* req, CmdData_t** out)
{
    return enc_mode(req, out, 1, "fxu_enc_combiner_mix");
}
int fxu_enc_combiner_depth(ClientReqData_t* req, CmdData_t** out)
{
    return enc_mode(req, out, 3, "fxu_enc_combiner_depth");
}
int fxu_dec_combiner_auto(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_mode(blk, value, size, 2, "fxu_dec_combiner_auto");
}
int fxu_dec_combiner_mix(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_mode(blk, value, size, 1, "fxu_dec_combiner_mix");
}
int fxu_dec_combiner_depth(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_mode(blk, value, size, 3, "fxu_dec_combiner_depth");
}

int fxu_enc_combiner_mixratio(ClientReqData_t* req, CmdData_t** out)
{
    const int32_t type = fxu_read_combine_type(req->ea);
    return fxu_enc_std_item(2, req, out, -1, &type, nullptr);
}
int fxu_enc_combiner_depthsoft(ClientReqData_t* req, CmdData_t** out)
{
    const int32_t type = fxu_read_combine_type(req->ea);
    return fxu_enc_std_item(2, req, out, -1, &type, nullptr);
}

// ------------------------------------------------------------------ brick

int fxu_enc_byte_brick(ClientReqData_t* req, CmdData_t** out)
{
    const int32_t arg = brick_argument(req);
    return fxu_enc_std_item(1, req, out, -1, &arg, nullptr) == -1 ? -1 : 0;
}
int fxu_enc_short_brick(ClientReqData_t* req, CmdData_t** out)
{
    const int32_t arg = brick_argument(req);
    const int r = fxu_enc_std_item(2, req, out, -1, &arg, nullptr);
    return r == -1 ? -1 : r;
}

int fxu_enc_short_brick_multiple_ids(ClientReqData_t* req, CmdData_t** out, const int* ids, int count)
{
    const int32_t arg = brick_argument(req);
    const bool write = req->cmdid == CMD_PUT || req->cmdid == CMD_SET;
    int result = 0;
    for (int i = 0; i < count; ++i) {
        CmdData_t* first = nullptr;
        const int r = fxu_enc_std_item(2, req, out, ids[i], &arg, &first);
        if (r < 0) {
            // The id's messages stay out; only the last id's failure fails the row.
            if (first)
                for (CmdData_t* p = first; p; p = p->next) p->length = 0;
            if (i == count - 1) return -1;
            continue;
        }
        // The opposite edges (odd ids) take the complement, so one value sets both.
        if (write && (ids[i] & 1))
            for (CmdData_t* p = first; p; p = p->next)
                if (p->length >= N_DATA + 2) {
                    uint8_t* v = p->data + p->length - 2;
                    v[0] = (uint8_t)~v[0];
                    v[1] = (uint8_t)~v[1];
                }
        result = r;
    }
    return result;
}

int fxu_enc_short_brick_h(ClientReqData_t* req, CmdData_t** out)
{
    const int cmd2 = req->cmdargp ? req->cmdargp->cmd2 : 0;
    const int ids[2] = {cmd2, cmd2 + 1};
    return fxu_enc_short_brick_multiple_ids(req, out, ids, 2);
}

// ------------------------------------------------------------------ combine group select

int fxu_enc_combine_gpselect(ClientReqData_t* req, CmdData_t** out)
{
    const int id = req->cmdid;
    if (id == CMD_PUT || id == CMD_SET) {
        const int v = decimal_byte(req->value);
        if (v < 0) {
            Log_Output(3, kModule, "fxu_enc_combine_gpselect: illegal value [%s].", req->value);
            return -1;
        }
        CmdData_t* node = head(req, out);
        if (!node) return -1;
        append_byte(node, v);
        fxu_update_cmddata_hostcm(req, node, nullptr, nullptr);
        return 0;
    }
    return fxu_enc_byte_std(req, out);
}

int fxu_dec_combine_gpselect(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    uint8_t buf[BRIDGE_MSG_MAX] = {};
    const int flag = read_first_checked(blk, "fxu_dec_combine_gpselect", buf);
    if (flag < 0) return -1;
    ifd_copy_text(value, "", size);
    if (!wanted(flag) || buf[N_BC] < 5) return 0;
    char text[8];
    snprintf(text, sizeof text, "%d", buf[N_DATA]);
    ifd_copy_text(value, text, size);
    return 0;
}

// The combine rows send only while the item of one of their channels is marked: the block's
// heads are the item of every channel of every unit, which covers each one they look at.
static TallyGatedDecoders gCombineGated({fxu_dec_combine_status});
// The combiner modes answer only while their block's first item is marked, the priorities only
// while one of their channels' items is.
static TallyGatedDecoders gModeGated({fxu_dec_combiner_auto, fxu_dec_combiner_mix,
                                      fxu_dec_combiner_depth, fxu_dec_combiner_priority});
