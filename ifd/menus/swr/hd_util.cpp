/*
 * Builds switcher messages for the encoders and fetches mirror values for the decoders. On the way
 * out a handler takes a zeroed node at the chain's end, has the header packed into it and adds
 * address and value bytes, while the total length and the count byte data[2] grow together. On the
 * way in a block of length-prefixed reads is walked from its start, the wanted read is repacked
 * and the mirror completes it in place, so the value sits at the message's tail. The flag that
 * comes back decides through gate() whether that value is due.
 */
#include "menus/swr/hd_util.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "bridge/access.h"
#include "core/log.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"

namespace swrhd {

namespace {
const int kModule = 7;
}

bool is_read(int id) { return id == 2 || id == 3 || id == 5 || id == 8 || id == 12; }
bool put_or_set(int id) { return id == QLX_CMD_PUT || id == QLX_CMD_SET; }
bool byte_ids(int id) { return id >= 2 && id <= 12 && !(id >= 9 && id <= 11); }
bool short_ids(int id) { return byte_ids(id) || id == 14; }

CmdData_t* add_node(CmdData_t** out)
{
    CmdData_t* n = (CmdData_t*)ifd_calloc(1, sizeof(CmdData_t));
    if (!n) return nullptr;
    CmdData_t* tail = *out;
    if (qlx_get_cmddata_end(&tail) > 0) tail->next = n;
    else *out = n;
    return n;
}

void append(CmdData_t* node, uint8_t b)
{
    // A full node drops the byte and tells the caller nothing; length and data[2] still match what
    // is stored.
    if (node->length >= CMDDATA_SIZE) return;
    node->data[node->length++] = b;
    node->data[2]++;
}

void append16(CmdData_t* node, uint16_t w)
{
    append(node, (uint8_t)(w >> 8));
    append(node, (uint8_t)w);
}

bool refused_read(const ClientReqData_t* req, const char* who)
{
    if (!is_read(req->cmdid) || req->cmdargp->dec) return false;
    Log_Output(3, kModule, "%s: [%s] is written only, cmdid [%d] refused.", who, req->arg,
               req->cmdid);
    return true;
}

int enc_on(ClientReqData_t* req, CmdData_t** out, CmdEncFunc enc, uint16_t cmd1, uint16_t cmd2)
{
    // The request points at a stack copy while enc runs, which leaves the row itself unchanged.
    // The old pointer has to be back before the return, since the copy ends with this call.
    CmdArg_t row = *req->cmdargp;
    row.cmd1 = cmd1;
    row.cmd2 = cmd2;
    const CmdArg_t* own = req->cmdargp;
    req->cmdargp = &row;
    int rc = enc(req, out);
    req->cmdargp = own;
    return rc;
}

int enc_multi_on(ClientReqData_t* req, CmdData_t** out, bool is16, uint16_t cmd1,
                 const uint16_t* cmd2s, int count)
{
    CmdArg_t row = *req->cmdargp;
    row.cmd1 = cmd1;
    const CmdArg_t* own = req->cmdargp;
    req->cmdargp = &row;
    int rc = is16 ? qlx_enc_short_multiple_cmd2(req, out, cmd2s, count)
                  : qlx_enc_byte_multiple_cmd2(req, out, cmd2s, count);
    req->cmdargp = own;
    return rc;
}

Trace::Trace(int m, const char* f) : module(m), fn(f) { Log_Output(0, module, "%s: ENTER", fn); }
Trace::~Trace() { Log_Output(0, module, "%s: EXIT", fn); }

CmdData_t* own_node(ClientReqData_t* req, CmdData_t** out, bool (*ids)(int), const char* who)
{
    // The order counts: refused_read looks through cmdargp, so the null test comes first. A
    // refused request leaves *out without a new node.
    if (!req || !out || !req->cmdargp || !ids(req->cmdid) || refused_read(req, who))
        return nullptr;
    CmdData_t* node = add_node(out);
    if (node) qlx_enc_pack_qlxheader(req, node);
    return node;
}

namespace {
// rc is worked out before this call, so the conversion sees the count without the value; the count
// grows afterwards, also when rc reports a failure.
int put_value(CmdData_t* node, int rc, int width)
{
    node->length = (uint16_t)(node->length + width);
    node->data[2] = (uint8_t)(node->data[2] + width);
    node->data[4] |= QLX_WRITEBIT;
    return rc;
}
}  // namespace

int put_byte(CmdData_t* node, const char* text)
{
    return put_value(node, qlx_convert_byte_std(node->data + 1, (char*)text, QLX_CONV_TOBYTE, 0), 1);
}

int put_short(CmdData_t* node, const char* text, int scv)
{
    return put_value(node, qlx_convert_short_std(node->data + 1, (char*)text, QLX_CONV_TOBYTE, scv, 0), 2);
}

namespace {
// Start of the i-th framed read and its framed length; -1 when there is none.
int framed_at(const ClientReqDataQueue_t* blk, int i, int* len)
{
    if (!blk) return -1;
    int pos = 0;
    for (int k = 0;; ++k) {
        if (pos + 2 > blk->length) return -1;
        // The big-endian prefix counts the bytes after itself: 00 05 gives n = 7, and the next
        // read starts 7 bytes further on. A read cut off by the block's end stops the walk.
        int n = (blk->cmd_array[pos] << 8 | blk->cmd_array[pos + 1]) + 2;
        if (pos + n > blk->length) return -1;
        if (k == i) {
            *len = n;
            return pos;
        }
        pos += n;
    }
}
}  // namespace

int framed_count(const ClientReqDataQueue_t* blk)
{
    int n = 0, len = 0;
    while (framed_at(blk, n, &len) >= 0) ++n;
    return n;
}

int framed_repack(const ClientReqDataQueue_t* blk, CmdString_t* node, int i, uint8_t* rec)
{
    int len = 0, pos = framed_at(blk, i, &len);
    if (pos < 0) return -1;
    memset(rec, 0, BRIDGE_MSG_MAX);
    return qlx_dec_pack_qlxcommand(len, blk->cmd_array + pos, rec, node) == 0 ? 0 : -1;
}

int framed_read(const ClientReqDataQueue_t* blk, CmdString_t* node, int i, uint8_t* rec)
{
    if (framed_repack(blk, node, i, rec) != 0) return -1;
    return qlx_bridgefunc_bufaccess(RD_DATA, rec);
}

bool gate(int flag) { return TallyMode || (flag & BUFHEAD_NEEDSEND); }

int due_read(const ClientReqDataQueue_t* blk, CmdString_t* node, uint8_t* rec, char* value,
             int size)
{
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    return gate(flag) ? 1 : 0;
}

int read_item(uint8_t host, const uint8_t* addr, int n, uint8_t* rec, int* flag)
{
    memset(rec, 0, BRIDGE_MSG_MAX);
    rec[0] = host;
    rec[1] = QLX_PROTOCOL;
    rec[2] = (uint8_t)n;
    memcpy(rec + 3, addr, (size_t)n);
    int f = qlx_bridgefunc_bufaccess(RD_DATA, rec);
    if (flag) *flag = f < 0 ? 0 : f;
    if (f < 0) return -1;
    // The mirror raises rec[2] by the value it adds: 4 address bytes and a count of 5 afterwards
    // mean 1 value byte.
    return rec[2] - n;
}

uint16_t tail16(const uint8_t* rec)
{
    uint16_t w;
    // With a count of 4 the message ends at rec[6] and the word is rec[5] and rec[6]. It is copied
    // bytewise because that offset need not be aligned.
    memcpy(&w, rec + 3 + rec[2] - 2, 2);
    return w;
}

uint8_t tail8(const uint8_t* rec) { return rec[3 + rec[2] - 1]; }

void copy_text(char* dst, const char* src, int size) { ifd_copy_text(dst, src, size); }

bool plain_number(const char* text, long* v)
{
    if (!text || !*text) return false;
    long n = 0;
    for (const char* p = text; *p; ++p) {
        // The limit is tested before the multiplication, so n stays at 1000000009 or below and
        // fits a 32-bit long.
        if (!isdigit((unsigned char)*p) || n > 100000000L) return false;
        n = n * 10 + (*p - '0');
    }
    *v = n;
    return true;
}

int bcd_from_text(const char* text, uint16_t* bcd)
{
    // Each decimal digit takes four bits: 1234 becomes 0x1234, and 30 becomes 0x0030.
    long n = 0;
    if (!plain_number(text, &n) || n > 9999) {
        Log_Output(3, kModule, "bcd_from_text: [%s] is no number of 0 to 9999.", text ? text : "");
        return -1;
    }
    *bcd = (uint16_t)((n / 1000) << 12 | (n / 100 % 10) << 8 | (n / 10 % 10) << 4 | n % 10);
    return 0;
}

int bcd_value(uint16_t b)
{
    return (b & 0xF) + 10 * (b >> 4 & 0xF) + 100 * (b >> 8 & 0xF) + 1000 * (b >> 12 & 0xF);
}

int short_abs1_value(ClientReqData_t* req, CmdData_t* node)
{
    const uint8_t kAbsolute = 0x08;
    int id = req->cmdid;
    if (is_read(id)) {
        node->data[4] |= kAbsolute;
        return 0;
    }
    if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
        return 0;
    }
    if (id == QLX_CMD_DEFAULT) {
        // Both marks are in place before the message goes to the wrapper.
        node->data[4] |= QLX_WRITEBIT | kAbsolute;
        return qlx_wrap_defaultrecall(node);
    }
    int rc = qlx_convert_short_std(node->data + 1, req->value, QLX_CONV_TOBYTE,
                                   req->cmdargp->scvindex, 0);
    node->length += 2;
    node->data[2] += 2;
    node->data[4] |= QLX_WRITEBIT;
    // Only a result of 0 stands for an absolute value. A step also converts but comes back with
    // another result, and with the mark it would be sent as a position.
    if (rc == 0) node->data[4] |= kAbsolute;
    return rc;
}

}  // namespace swrhd
