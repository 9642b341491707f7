// Clip controls of the frame-memory outputs, the FTP put requests, the freeze folder and the
// external disk's read-only items.
#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "menus/swr/hd_fmem.h"
#include "menus/swr/hd_fmem_base.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/rows_fmem_store.h"
#include "menus/swr/std.h"
#include "menus/syspnl/sysconf.h"

using namespace fmemhd;

namespace {

// Turns a text field into the top bit of a data byte: "1" gives 0x80, while "0", an empty field or
// one that is no number gives 0.
uint8_t flag_bit(const std::string& k) { return num(k) ? kPairBit : 0; }

// Bits that callers of clip_node() combine with |, such as kReads | kProc2.
enum { kReads = 1, kIndexCmd2 = 2, kIndexD0 = 4, kProc2 = 8 };

// The node of a clip request: put and set go on writing on it; the reads (with kReads) send it
// as it is. The output index goes to cmd2 or D0, PROC2 to ea 0x15, as flags say. Null when
// nothing is left to write: *rc holds the result then.
CmdData_t* clip_node(const Call& c, int flags, int* rc)
{
    // Put and set get a node in every case, a read only with kReads. Other ids end up with null
    // here and are answered with -1.
    CmdData_t* n = c.node(c.w || ((flags & kReads) && swrhd::is_read(c.id)));
    if (!n) {
        *rc = c.end(-1);
        // Null tells the caller to return *rc at once; c.end() has already done the host update
        // and the EXIT line.
        return nullptr;
    }
    uint8_t index = (uint8_t)c.req->num_arg1;
    // Replaces the cmd2 packed from the row, it does not add to it.
    if (flags & kIndexCmd2) n->data[5] = index;
    // Has to come before the caller appends its value, so that the index is D0 and the value
    // starts at D1.
    if (flags & kIndexD0) swrhd::append(n, index);
    // The lowest index bit selects the processor: index 1 goes to ea 0x15, index 0 or 2 keeps the
    // ea from the row. rec_pair() may set it back later.
    if ((flags & kProc2) && (index & 1)) n->data[3] = kEaProc2;
    // A read is complete with its address alone. It is closed here without the write bit, so the
    // code after clip_node() in the callers handles put and set only.
    if (!c.w) {
        *rc = c.end(0);
        return nullptr;
    }
    return n;
}

// A written node at the end: write bit, the host update, EXIT.
int clip_done(const Call& c, CmdData_t* n)
{
    // data[4] is cmd1. The bit is set here for all callers, so a handler that returns by another
    // way has to set it itself.
    n->data[4] |= QLX_WRITEBIT;
    return c.end(0);
}

// FTP put: the host byte from this panel's switchers, written directly.
int ftp_put(ClientReqData_t* req, CmdData_t** out, bool info, int module, const char* who)
{
    // Works without Call: the host byte is chosen here, and the node does not pass through
    // finish(), whose host update would follow it otherwise.
    trace(module, who, "ENTER");
    if (!put_or_set(req->cmdid)) {
        trace(module, who, "EXIT");
        return -1;
    }
    const ConnectionInfo_t* c = sys_search_my_connection();
    // At least one of the two switchers must be assigned, or there is no number that num_arg1
    // could match.
    if (!c || (!c->host_id[CI_SWR1] && !c->host_id[CI_SWR2])) {
        Log_Output(3, module, "%s: sys_search_my_connection error.", who);
        return -1;
    }
    int swr1 = c->host_id[CI_SWR1], swr2 = c->host_id[CI_SWR2];
    int a = req->num_arg1;
    // A switcher number of 0 is "not assigned": it never matches.
    uint8_t host = a && a == swr1 ? QLX_HOST_SWR1 : a && a == swr2 ? QLX_HOST_SWR2 : 0;
    // With swr1 3 and swr2 0, num_arg1 3 picks QLX_HOST_SWR1, while 0 and 5 are refused.
    if (!host) {
        Log_Output(0, module,
                   "%s: illegal host info [%d] has been specified, swr1[%d], swr2[%d].", who, a,
                   swr1, swr2);
        return -1;
    }
    // The node is added only after the checks, so a refused request leaves the chain as it was.
    CmdData_t* n = begin(req, out);
    if (!n) return -1;
    n->data[0] = host;
    // The info form takes a number and a name: D0 and D1 hold the number, high byte first, and the
    // next nine bytes the name. The reserve form takes the whole text as the number.
    if (info) {
        std::string f[2];
        fmem_fields(req->value, false, 2, f);
        swrhd::append16(n, (uint16_t)num(f[0]));
        put_name(n, f[1], 9);
    } else {
        swrhd::append16(n, (uint16_t)num(req->value));
    }
    n->data[4] |= QLX_WRITEBIT;
    trace(module, who, "EXIT");
    return 0;
}

// Makes a C string of n raw bytes, which carry no terminator of their own. buf must have room for
// n + 1 bytes.
char* text_of(const uint8_t* d, int n, char* buf)
{
    memcpy(buf, d, (size_t)n);
    buf[n] = 0;
    return buf;
}

// Decoder frame of the clip items: the value bytes when due and at least need of them.
const uint8_t* clip_value(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size,
                          int need, int module, const char* who, int* rc)
{
    trace(module, who, "ENTER");
    // Emptied first, so each way out that gives no value leaves an empty text.
    swrhd::copy_text(value, "", size);
    int n = 0, f = 0;
    bool due = false;
    const uint8_t* d = read_value(blk, node, &n, &f, &due, module, who);
    *rc = d ? 0 : -1;
    trace(module, who, "EXIT");
    // Null has two meanings that *rc tells apart: -1 when the read did not rebuild, 0 when no
    // value is due or fewer than need bytes came. The decoders then return *rc with the text still
    // empty.
    return d && due && n >= need ? d : nullptr;
}

// Big-endian 16-bit value at d[i]: 01 2C gives 300. The need passed to clip_value() must cover
// byte i + 1.
int be16(const uint8_t* d, int i) { return d[i] << 8 | d[i + 1]; }

}  // namespace

int qlx_enc_fmem_ftpputinfo(ClientReqData_t* req, CmdData_t** out)
{
    return ftp_put(req, out, true, 2032, "qlx_enc_fmem_ftpputinfo");
}

int qlx_enc_fmem_ftpputreserve(ClientReqData_t* req, CmdData_t** out)
{
    return ftp_put(req, out, false, 2033, "qlx_enc_fmem_ftpputreserve");
}

int qlx_enc_fmem_clippair(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2046, "qlx_enc_fmem_clippair");
    // any(false) lets put, set and reads through; "assign" is answered with -1.
    CmdData_t* n = c.node(c.any(false));
    if (!n) return c.end(-1);
    // The pair number is merged into a fixed sub-command: num_arg1 1 gives cmd2 0x21.
    n->data[5] = (uint8_t)(0x20 | req->num_arg1);
    int rc = 0;
    if (c.w) {
        rc = qlx_convert_byte_std(n->data + 1, req->value, QLX_CONV_TOBYTE, 0);
        // The converted byte is counted by hand, in the node's length and in the message's byte
        // count data[2]. The two must grow together.
        n->length++;
        n->data[2]++;
        n->data[4] |= QLX_WRITEBIT;
    }
    return c.end(rc);
}

int qlx_enc_fmem_cliprecall(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2047, "qlx_enc_fmem_cliprecall");
    int rc = 0;
    CmdData_t* n = clip_node(c, kReads | kIndexCmd2, &rc);
    if (!n) return rc;
    std::string f[2];
    fmem_fields(req->value, false, 2, f);
    // The name fills D0 to D5, and must be in place before D0 is changed below.
    put_name(n, f[1], 6);
    if (num(f[0])) {
        // With the flag set, D0 no longer holds the first character of the name: 0xCD replaces it,
        // and its top bit is what the decoder reports as flag 1. Clearing the lowest bit of cmd2
        // addresses the even output of the pair, so index 3 is sent as 2.
        D(n, 0) = 0xCD;
        n->data[5] &= (uint8_t)~1u;
    }
    return clip_done(c, n);
}

int qlx_dec_fmem_cliprecall(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int rc = 0;
    // Eight bytes are needed: six of name and two of number.
    const uint8_t* d = clip_value(blk, node, value, size, 8, 2048, "qlx_dec_fmem_cliprecall", &rc);
    if (d) {
        // The top bit of the first byte is the flag and is taken off the character; the seventh
        // byte ends the string. C1 42 43 44 45 46 00 05 gives "1,ABCDEF,5".
        uint8_t name[7] = {(uint8_t)(d[0] & 0x7F), d[1], d[2], d[3], d[4], d[5], 0};
        char t[64];
        snprintf(t, sizeof t, "%d,%s,%d", d[0] >> 7, (const char*)name, be16(d, 6));
        swrhd::copy_text(value, t, size);
    }
    return rc;
}

int qlx_enc_fmem_cliploop(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2049, "qlx_enc_fmem_cliploop");
    int rc = 0;
    CmdData_t* n = clip_node(c, kReads | kIndexD0, &rc);
    if (!n) return rc;
    std::string f[2];
    fmem_fields(req->value, false, 2, f);
    // The flag and the number share D1, after the index in D0: output 2 with "1,3" is sent as 02
    // 83.
    swrhd::append(n, (uint8_t)(num(f[1]) | flag_bit(f[0])));
    return clip_done(c, n);
}

int qlx_enc_fmem_clipplay(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2050, "qlx_enc_fmem_clipplay");
    int rc = 0;
    CmdData_t* n = clip_node(c, kReads | kIndexCmd2, &rc);
    if (!n) return rc;
    std::string f[2];
    fmem_fields(req->value, false, 2, f);
    // Same packing as for the loop, but the output is in cmd2, so this byte is D0: "1,3" gives 83.
    swrhd::append(n, (uint8_t)(num(f[1]) | flag_bit(f[0])));
    return clip_done(c, n);
}

namespace {
// Out time and start/stop time code: k, m and t with the output in cmd2; the time follows the
// mode always (out time) or only for the time-code form 4.
int clip_time(ClientReqData_t* req, CmdData_t** out, bool always, int module, const char* who)
{
    Call c(req, out, module, who);
    int rc = 0;
    CmdData_t* n = clip_node(c, kReads | kIndexCmd2, &rc);
    if (!n) return rc;
    std::string f[3];
    fmem_fields(req->value, false, 3, f);
    int m = num(f[1]);
    // The mask keeps a large mode out of the flag bit. The test below uses the unmasked m, so only
    // a plain 4 adds the time there. "1,4,300" gives 84 01 2C for both items; "0,2,300" gives 02
    // for the start time code and 02 01 2C for the out time.
    swrhd::append(n, (uint8_t)((m & 0x7F) | flag_bit(f[0])));
    if (always || m == 4) swrhd::append16(n, (uint16_t)num(f[2]));
    return clip_done(c, n);
}
}  // namespace

int qlx_enc_fmem_clipouttime(ClientReqData_t* req, CmdData_t** out)
{
    return clip_time(req, out, true, 2051, "qlx_enc_fmem_clipouttime");
}

int qlx_dec_fmem_clipouttime(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int rc = 0;
    const uint8_t* d = clip_value(blk, node, value, size, 3, 2052, "qlx_dec_fmem_clipouttime", &rc);
    if (d) {
        char t[48];
        // Undoes the packing of clip_time(): 84 01 2C gives "1,4,300".
        snprintf(t, sizeof t, "%d,%d,%d", d[0] >> 7, d[0] & 0x7F, be16(d, 1));
        swrhd::copy_text(value, t, size);
    }
    return rc;
}

int qlx_enc_fmem_clipstarttc(ClientReqData_t* req, CmdData_t** out)
{
    return clip_time(req, out, false, 2251, "qlx_enc_fmem_clipstarttc");
}

int qlx_dec_fmem_clipstarttc(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int rc = 0;
    const uint8_t* d = clip_value(blk, node, value, size, 3, 2252, "qlx_dec_fmem_clipstarttc", &rc);
    if (d) {
        char t[48];
        // The time is shown only for mode 4: 84 01 2C gives "1,4,300", but 02 00 00 gives "0,2".
        // Three bytes must be there in both cases.
        if ((d[0] & 0x7F) == 4) snprintf(t, sizeof t, "%d,4,%d", d[0] >> 7, be16(d, 1));
        else snprintf(t, sizeof t, "%d,%d", d[0] >> 7, d[0] & 0x7F);
        swrhd::copy_text(value, t, size);
    }
    return rc;
}

namespace {
// The recording items of a processor: the second at ea 0x15 unless the pair flag k is set,
// which marks D0 and keeps 0x14.
void rec_pair(CmdData_t* n, const std::string& k)
{
    // Call this after D0 has been appended, as it changes that byte, and after clip_node(), as it
    // overrides the ea 0x15 chosen there for an odd index. Without the flag both stay as they are.
    if (!num(k)) return;
    D(n, 0) |= kPairBit;
    n->data[3] = kEaProc1;
}
}  // namespace

int qlx_enc_fmem_cliprec(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2053, "qlx_enc_fmem_cliprec");
    int rc = 0;
    CmdData_t* n = clip_node(c, kReads | kProc2, &rc);
    if (!n) return rc;
    std::string f[4];
    fmem_fields(req->value, false, 4, f);
    // The first field is left for rec_pair(), which puts it into the top bit of this byte.
    // "1,2,5,300" becomes 82 05 01 2C.
    swrhd::append(n, (uint8_t)num(f[1]));
    swrhd::append(n, (uint8_t)num(f[2]));
    swrhd::append16(n, (uint16_t)num(f[3]));
    rec_pair(n, f[0]);
    return clip_done(c, n);
}

int qlx_dec_fmem_cliprec(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int rc = 0;
    const uint8_t* d = clip_value(blk, node, value, size, 4, 2054, "qlx_dec_fmem_cliprec", &rc);
    if (d) {
        char t[64];
        // Four fields from four bytes, the first byte giving two of them: 82 05 01 2C reads
        // "1,2,5,300".
        snprintf(t, sizeof t, "%d,%d,%d,%d", d[0] >> 7, d[0] & 0x7F, d[1], be16(d, 2));
        swrhd::copy_text(value, t, size);
    }
    return rc;
}

int qlx_enc_fmem_cliprecname(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2055, "qlx_enc_fmem_cliprecname");
    int rc = 0;
    CmdData_t* n = clip_node(c, kReads | kProc2, &rc);
    if (!n) return rc;
    std::string f[2];
    fmem_fields(req->value, false, 2, f);
    // D0 carries nothing but the pair flag here; it is sent as 0 when the flag is off, so the name
    // always starts at D1.
    swrhd::append(n, 0);
    put_name(n, f[1], 5);
    rec_pair(n, f[0]);
    return clip_done(c, n);
}

int qlx_dec_fmem_cliprecname(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int rc = 0;
    const uint8_t* d = clip_value(blk, node, value, size, 6, 2056, "qlx_dec_fmem_cliprecname", &rc);
    if (d) {
        char name[8], t[32];
        // Skips the flag byte; the five characters and their terminator fit in name.
        snprintf(t, sizeof t, "%d,%s", d[0] >> 7, text_of(d + 1, 5, name));
        swrhd::copy_text(value, t, size);
    }
    return rc;
}

int qlx_enc_fmem_clipreclen(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2057, "qlx_enc_fmem_clipreclen");
    int rc = 0;
    CmdData_t* n = clip_node(c, kReads | kProc2, &rc);
    if (!n) return rc;
    std::string f[2];
    fmem_fields(req->value, false, 2, f);
    // As with the name, D0 is kept for the flag and the length follows: "1,300" becomes 80 01 2C.
    swrhd::append(n, 0);
    swrhd::append16(n, (uint16_t)num(f[1]));
    rec_pair(n, f[0]);
    return clip_done(c, n);
}

int qlx_dec_fmem_clipreclen(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int rc = 0;
    const uint8_t* d = clip_value(blk, node, value, size, 3, 2058, "qlx_dec_fmem_clipreclen", &rc);
    if (d) {
        char t[32];
        snprintf(t, sizeof t, "%d,%d", d[0] >> 7, be16(d, 1));
        swrhd::copy_text(value, t, size);
    }
    return rc;
}

int qlx_enc_fmem_freesefolderset(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2250, "qlx_enc_fmem_freesefolderset");
    int rc = 0;
    // No index flag is given, so the address stays as the row has it and num_arg1 is not used.
    CmdData_t* n = clip_node(c, kReads, &rc);
    if (!n) return rc;
    swrhd::append(n, (uint8_t)num(req->value));
    return clip_done(c, n);
}

int qlx_enc_fmem_hddfilenum(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2041, "qlx_enc_fmem_hddfilenum");
    CmdData_t* n = swrhd::short_ids(c.id) ? begin(req, out) : nullptr;
    if (!n) return c.end(-1);
    // Both arguments are address bytes, so each accepted request carries them, reads included.
    swrhd::append(n, (uint8_t)req->num_arg1);
    swrhd::append(n, (uint8_t)req->num_arg2);
    int rc = 0;
    if (c.id == QLX_CMD_ASSIGN) {
        n->data[4] |= QLX_WRITEBIT;
    } else if (c.id == QLX_CMD_DEFAULT) {
        // The default takes the same 0x08 in cmd2 as a read, plus the write bit. It is wrapped
        // last, when the address is complete.
        n->data[5] |= 0x08;
        n->data[4] |= QLX_WRITEBIT;
        rc = qlx_wrap_defaultrecall(n);
    } else {
        // Reads and the count request alike: the count is the switcher's to send.
        n->data[5] |= 0x08;
    }
    return c.end(rc);
}

int qlx_enc_fmem_hddinfo(ClientReqData_t* req, CmdData_t** out)
{
    // Read-only item: another id gets -1 before a node is made.
    return swrhd::is_read(req->cmdid) ? qlx_enc_byte_std(req, out) : -1;
}

int qlx_enc_fmem_hddinfo_n1(ClientReqData_t* req, CmdData_t** out)
{
    // The same rule, with num_arg1 sent as one more address byte.
    return swrhd::is_read(req->cmdid) ? qlx_enc_byte_std_with_numarg1(req, out) : -1;
}

int qlx_dec_fmem_hddmodelname(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "qlx_dec_fmem_hddmodelname";
    trace(2036, who, "ENTER");
    swrhd::copy_text(value, "", size);
    int n = 0, flag = 0;
    bool due = false;
    const uint8_t* d = read_value(blk, node, &n, &flag, &due, 2036, who);
    trace(2036, who, "EXIT");
    if (!d) return -1;
    // Not due is no error: the text stays empty and the result is 0.
    if (!due) return 0;
    char t[128];
    // A block of one byte or less is a signed code with an empty name: FF gives "-1,", no byte at
    // all "0,". A longer one is a name with code 0, ending at its first zero byte or at n, since a
    // terminator need not be there.
    if (n <= 1) snprintf(t, sizeof t, "%d,", n ? (int)(int8_t)d[0] : 0);
    else snprintf(t, sizeof t, "0,%.*s", (int)strnlen((const char*)d, (size_t)n), (const char*)d);
    swrhd::copy_text(value, t, size);
    return flag;
}

int qlx_dec_fmem_fmvtrfilename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                               int size)
{
    const char* who = "qlx_dec_fmem_fmvtrfilename";
    trace(2044, who, "ENTER");
    swrhd::copy_text(value, "", size);
    int n = 0, flag = 0;
    bool due = false;
    const uint8_t* d = read_value(blk, node, &n, &flag, &due, 2044, who);
    trace(2044, who, "EXIT");
    if (!d) return -1;
    if (!due) return 0;
    char t[16];
    // At most eight characters, ending earlier at a zero byte, behind a leading space: "CLIP"
    // gives " CLIP".
    snprintf(t, sizeof t, " %.*s", (int)strnlen((const char*)d, (size_t)(n < 8 ? n : 8)),
             (const char*)d);
    swrhd::copy_text(value, t, size);
    return flag;
}
