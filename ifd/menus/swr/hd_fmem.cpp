/*
 * Translates the frame-memory menu rows into switcher messages and the switcher's records back
 * into text. An encoder starts a node with its header, picks the processor's address, appends data
 * bytes, sets the write bit and leaves through finish, which sets the host on the chain. Two modes
 * read from the switcher, pair mode and mask link, change this path: a linked write stays at ea
 * 0x14 and usually carries a mark for both processors. Decoders fetch their record through
 * read_value or framed_read and return an empty text when nothing is due.
 */
#include "menus/swr/hd_fmem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/scale.h"
#include "core/subscribe.h"
#include "menus/swr/hd_fmem_base.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/hd_wipe.h"
#include "menus/swr/header.h"
#include "menus/swr/rows_fmem_store.h"
#include "menus/swr/std.h"

namespace fmemhd {


// Adds a node to the chain and packs the row's header into it. Null when either step fails, so
// callers can treat a refused command and a failed node alike.
CmdData_t* begin(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* n = swrhd::add_node(out);
    if (n && qlx_enc_pack_qlxheader(req, n) != 0) return nullptr;
    return n;
}

void put_name(CmdData_t* n, const std::string& text, int len, uint8_t pad)
{
    // Writes exactly len bytes: a longer text is cut, a shorter one filled with pad. "ABC" with
    // len 9 gives three characters and six pad bytes. The fixed width keeps the fields after the
    // name at their places.
    for (int i = 0; i < len; ++i) swrhd::append(n, i < (int)text.size() ? (uint8_t)text[i] : pad);
}

// The common exit of the encoders, for refused requests too. It sets the host and, at log level 0
// or below, prints the messages of an accepted request in hexadecimal; rc comes back unchanged.
int finish(ClientReqData_t* req, CmdData_t** out, int rc)
{
    qlx_update_cmddata_host(req, *out);
    if (rc >= 0 && log_get_loglevel() <= 0) {
        for (const CmdData_t* n = *out; n; n = n->next) {
            // A node of length 0 carries no message; qlx_enc_fmem_videoprocess leaves one behind
            // for a value it refuses.
            if (!n->length) continue;
            for (int i = 0; i < n->length; ++i) printf("%02X ", n->data[i]);
            printf("\n");
        }
    }
    return rc;
}

void trace(int module, const char* who, const char* what)
{
    Log_Output(0, module, "%s: %s", who, what);
}

// finish plus the EXIT trace, for the handlers that trace without a Call object.
int leave(ClientReqData_t* req, CmdData_t** out, int rc, int module, const char* who)
{
    rc = finish(req, out, rc);
    trace(module, who, "EXIT");
    return rc;
}

// Keeps what the exits of a handler need and logs the entry. id and w are taken from the request
// here, so the request must not be null and a later change of its cmdid is not seen.
Call::Call(ClientReqData_t* r, CmdData_t** o, int m, const char* name)
    : req(r), out(o), module(m), who(name), id(r->cmdid), w(put_or_set(r->cmdid))
{
    trace(m, name, "ENTER");
}

// Ends an accepted request: put, set and assign get the write bit, while a read goes out without
// it.
int Call::written(CmdData_t* n) const
{
    if (w || id == QLX_CMD_ASSIGN) n->data[4] |= QLX_WRITEBIT;
    return end(0);
}

// Puts, sets and reads pass; an assign passes only where the handler asks for it.
bool Call::any(bool assign) const
{
    return w || swrhd::is_read(id) || (assign && id == QLX_CMD_ASSIGN);
}

// Returns the first data byte behind the address, with its length in n, the access result in flag
// and the gate's answer in due. The pointer leads into a static record that the next call
// overwrites. Null means that the message could not be framed.
const uint8_t* read_value(ClientReqDataQueue_t* blk, CmdString_t* node, int* n, int* flag,
                          bool* due, int module, const char* who)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    *n = 0;
    *flag = 0;
    *due = false;
    if (swrhd::framed_repack(blk, node, 0, rec) != 0) {
        Log_Output(3, module, "%s: qlx_dec_pack_qlxcommand returns -1, EXIT", who);
        return nullptr;
    }
    // The count byte before the access is the length of the address, and the access raises it by
    // the data read, so it must be saved first. With an address count of 3 and an answer count of
    // 5, n is 2 and the data starts at rec + 6.
    int key = rec[2];
    int f = qlx_bridgefunc_bufaccess(RD_DATA, rec);
    // A failed access is not reported as an error: the pointer is valid but n and flag are 0 and
    // due is false, so decoders built on dec_start give an empty text and 0.
    if (f < 0) {
        *n = 0;
        return rec + 3 + key;
    }
    *flag = f;
    *n = rec[2] - key;
    *due = swrhd::gate(f);
    return rec + 3 + key;
}

int num(const std::string& s) { return atoi(s.c_str()); }

}  // namespace fmemhd

using namespace fmemhd;

namespace {

// The first data byte of a frame-memory control item of processor 1, for the mode queries.
int first_byte_set(uint8_t cmd1, uint8_t cmd2)
{
    uint8_t host = QLX_HOST_SWR1;
    qlx_get_real_hostid(&host, kEaProc1, cmd1);
    uint8_t rec[BRIDGE_MSG_MAX];
    const uint8_t a[] = {kEaProc1, cmd1, cmd2};
    // Behind three header bytes and the three address bytes, rec[6] is the first data byte. A read
    // without data counts as 0, so the mode then reads as off.
    return swrhd::read_item(host, a, 3, rec) > 0 && rec[6] != 0 ? 1 : 0;
}

bool exactly_true(const char* v) { return strcmp(v, "true") == 0; }

// Processor 2 (num_arg1 odd) at ea 0x15.
void proc2_ea(const ClientReqData_t* req, CmdData_t* n)
{
    if (req->num_arg1 & 1) n->data[3] = kEaProc2;
}

// An output index in cmd2 lowered to the first output of its pair.
void lower_pair(CmdData_t* n) { n->data[5] &= (uint8_t)~1u; }

void set_text(char* value, int size, const char* text) { swrhd::copy_text(value, text, size); }

// Decoder frame: the read, the empty value, the gate. Null when nothing is due (*rc set).
struct Dec {
    // d is set only when the item is due and has at least one byte, so decoders of a single byte
    // test d alone and longer ones also test n. rc is -1 only when the message could not be
    // framed.
    const uint8_t* d = nullptr;
    int n = 0, flag = 0, rc = 0;
};
Dec dec_start(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, int module,
              const char* who)
{
    Dec r;
    // Emptied before the read, so that each early exit leaves an empty text and not the caller's
    // old buffer.
    set_text(value, size, "");
    bool due = false;
    const uint8_t* d = read_value(blk, node, &r.n, &r.flag, &due, module, who);
    if (!d) {
        r.rc = -1;
        return r;
    }
    if (due && r.n > 0) r.d = d;
    return r;
}

// A 16-bit conversion into the two bytes that follow the message; the conversion's result.
int short_value(CmdData_t* n, const char* text, int scv)
{
    // The converter gets the message from its second byte on. Length and count grow by two after
    // the call, even when it fails. Callers set the absolute mark 0x08 only for a result of 0.
    int rc = qlx_convert_short_std(n->data + 1, (char*)text, QLX_CONV_TOBYTE, scv, 0);
    n->length += 2;
    n->data[2] += 2;
    return rc;
}

// The value of a relative "diff" step or an absolute text scaled by scv: true for absolute.
// -1 in *rc for a text that is neither.
uint16_t step_or_value(const char* text, int scv, bool* absolute, int* rc)
{
    *rc = 0;
    uint16_t w = 0;
    // The text is first tried as a relative step. SCV_STEP_NONE means it is no step and is read as
    // an absolute value below; a refused step sets *rc to -1.
    int step = client_diff_step16(text, &w, "step_or_value");
    *absolute = step == SCV_STEP_NONE;
    if (!*absolute) {
        if (step == SCV_STEP_REFUSED) *rc = -1;
        return w;
    }
    // The scaling would read a text that is no number as 0: refused instead.
    char* end = nullptr;
    // The number must reach the end of the text: "12.5" passes, "12x" stops at the x and is
    // refused, and so is an empty text. The scaling is then not run at all.
    strtod(text, &end);
    if (!*text || *end || scv_asc2para_checked(&w, text, scv) < 0) *rc = -1;
    return w;
}

// The edge and key levels: D0-D1 through the short conversion, absolute mark in cmd2; the
// second processor at 0x15 unless linked (mask link or pair mode), which keeps 0x14.
int an_levels(ClientReqData_t* req, CmdData_t** out, bool linked, int module, const char* who)
{
    Call c(req, out, module, who);
    int id = c.id;
    CmdData_t* n = c.node(swrhd::short_ids(id));
    if (!n) return c.end(-1);
    // Set before the read branch, so a read goes to the row's own processor even when linked. Only
    // the commands that continue below are moved back to ea 0x14.
    proc2_ea(req, n);
    int rc = 0;
    if (swrhd::is_read(id)) {
        n->data[5] |= 0x08;
        return c.end(0);
    }
    if (linked) n->data[3] = kEaProc1;
    n->data[4] |= QLX_WRITEBIT;
    if (id == QLX_CMD_DEFAULT) {
        n->data[5] |= 0x08;
        rc = qlx_wrap_defaultrecall(n);
    } else if (put_or_set(id)) {
        // A value the conversion refuses sends nothing: a zero level would be a wrong setting.
        rc = short_value(n, req->value, req->cmdargp->scvindex);
        if (rc == 0) n->data[5] |= 0x08;
        // A positive result is a success without the absolute mark; callers see it as 0.
        if (rc > 0) rc = 0;
    }
    return c.end(rc < 0 ? -1 : 0);
}

// On/off switches of a processor that pair mode (or mask link) turns onto ea 0x14 with a
// marked D0: background black, freeze undo, box mask.
int proc_switch(ClientReqData_t* req, CmdData_t** out, bool linked, uint8_t linkbit,
                bool strict, int module, const char* who)
{
    Call c(req, out, module, who);
    int id = c.id;
    // With strict, a put or set of anything but "true" is refused; without it, any other text
    // writes 0.
    bool ok = c.any(true) && !(strict && c.w && !exactly_true(req->value));
    CmdData_t* n = c.node(ok);
    if (!n) return c.end(-1);
    proc2_ea(req, n);
    if (put_or_set(id)) {
        swrhd::append(n, exactly_true(req->value) ? 1 : 0);
        // The mark is ORed into the byte appended just before, so on and off both carry it: with
        // linkbit 0x40, "true" is sent as 0x41 and any other text as 0x40.
        if (linked) D(n, 0) |= linkbit;
    }
    // Applies to reads as well when linked is true. qlx_enc_fmem_boxmask passes false for a read,
    // so that it reads its own processor.
    if (linked) n->data[3] = kEaProc1;
    return c.written(n);
}

// A processor's code byte in D0: PROC2 at 0x15 (reads too); a write in pair mode keeps 0x14
// and marks the code with the pair bit.
int proc_code(const Call& c, CmdData_t* n, uint8_t code)
{
    // Whatever is not a put or set leaves here as a plain read, so callers must admit reads and
    // writes only. Pair mode is not asked for a read.
    if (!c.w) {
        proc2_ea(c.req, n);
        return c.end(0);
    }
    swrhd::append(n, code);
    if (is_fmem_frz_pairmode()) D(n, 0) |= kPairBit;
    else proc2_ea(c.req, n);
    n->data[4] |= QLX_WRITEBIT;
    return c.end(0);
}

// Decoder of a one-byte on/off item: by the low nibble of the value byte at, strictly 0 or 1
// (others give nothing) or any non-zero as on.
int dec_onoff(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, int at,
              bool strict, bool flag_result, int module, const char* who)
{
    trace(module, who, "ENTER");
    Dec r = dec_start(blk, node, value, size, module, who);
    if (r.d && r.n > at) {
        // The low nibble drops a link mark such as 0x40: 0x41 reads as 1 and gives "true". With
        // strict, a 2 leaves the text empty; without it, a 2 is on.
        int v = r.d[at] & 0x0F;
        if (!strict || v <= 1) set_text(value, size, v ? "true" : "false");
    }
    trace(module, who, "EXIT");
    if (r.rc < 0) return -1;
    return flag_result && r.d ? r.flag : 0;
}

// Output handlers with the index in cmd2 and D0 fixed: pair mode keeps ea 0x14 (with the pair
// bit in D1 where written) and lowers an odd index; otherwise an odd index goes to ea 0x15.
CmdData_t* output_node(ClientReqData_t* req, CmdData_t** out, uint8_t d0)
{
    CmdData_t* n = begin(req, out);
    if (!n) return nullptr;
    // The output index replaces the row's cmd2. The address is left to the caller, through
    // output_pair or proc2_ea.
    n->data[5] = (uint8_t)req->num_arg1;
    swrhd::append(n, d0);
    return n;
}
void output_pair(const ClientReqData_t* req, CmdData_t* n, bool pair)
{
    // In pair mode output 5 is sent as 4 at ea 0x14, so either output of a pair reaches the same
    // item. Otherwise it stays 5 and goes to ea 0x15.
    if (pair) {
        n->data[3] = kEaProc1;
        lower_pair(n);
    } else {
        proc2_ea(req, n);
    }
}

// 16-bit value of a decoder's bytes at i (big-endian as the switcher sends them).
int be16(const uint8_t* d, int i) { return d[i] << 8 | d[i + 1]; }

}  // namespace

// Each call reads the item again. Handlers that need the answer more than once keep it in a local,
// so that address, mark and name of one message agree.
int is_fmem_frz_pairmode()
{
    trace(2021, "is_fmem_frz_pairmode", "ENTER");
    int on = first_byte_set(0x00, 0x14);
    trace(2021, "is_fmem_frz_pairmode", "EXIT");
    return on;
}

// The mask link is another item than pair mode (cmd1 0x02, cmd2 0x60) and is used by the box mask
// handlers.
int is_fmem_masklink()
{
    trace(2022, "is_fmem_masklink", "ENTER");
    int on = first_byte_set(0x02, 0x60);
    trace(2022, "is_fmem_masklink", "EXIT");
    return on;
}

int qlx_enc_fmem_short_std(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2020, "qlx_enc_fmem_short_std");
    CmdData_t* n = swrhd::short_ids(c.id) ? begin(req, out) : nullptr;
    if (!n) return c.end(-1);
    // Here any non-zero num_arg1 selects the second processor, reads included, unless pair mode is
    // on. The mode is not read when num_arg1 is 0.
    if (req->num_arg1 && !is_fmem_frz_pairmode()) n->data[3] = kEaProc2;
    int rc = 0;
    if (swrhd::is_read(c.id)) {
        n->data[5] |= 0x08;
    } else if (c.id == QLX_CMD_ASSIGN) {
        n->data[4] |= QLX_WRITEBIT;
    } else if (c.id == QLX_CMD_DEFAULT) {
        n->data[4] |= QLX_WRITEBIT;
        n->data[5] |= 0x08;
        rc = qlx_wrap_defaultrecall(n);
    } else {
        rc = short_value(n, req->value, req->cmdargp->scvindex);
        n->data[4] |= QLX_WRITEBIT;
        // Bit 0x08 of cmd2 marks an absolute value. It is set after the conversion, because only
        // the result tells an absolute text from the others.
        if (rc == 0) n->data[5] |= 0x08;
    }
    return c.end(rc < 0 ? -1 : rc);
}

// A write carries 0 in D0, the pair mark in D1 and the nine name bytes from D2 on. Commands other
// than put, set and read are refused.
int qlx_enc_fmem_out_filename(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 1980, "qlx_enc_fmem_out_filename");
    CmdData_t* n = c.w || swrhd::is_read(c.id) ? output_node(req, out, 0) : nullptr;
    if (!n) return c.end(-1);
    if (!c.w) {
        proc2_ea(req, n);  // reads ignore pair mode
        return c.end(0);
    }
    bool pair = is_fmem_frz_pairmode();
    swrhd::append(n, pair ? kPairBit : 0);
    put_name(n, req->value, 9);
    // In pair mode the name's first character gives way to an M: "CLIP1" is sent as "MLIP1". The
    // byte must already be in the message, so put_name runs first.
    if (pair) D(n, 2) = 'M';
    output_pair(req, n, pair);
    n->data[4] |= QLX_WRITEBIT;
    return c.end(0);
}

int qlx_dec_fmem_out_filename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "qlx_dec_fmem_out_filename";
    trace(1981, who, "ENTER");
    static uint8_t rec[BRIDGE_MSG_MAX];
    set_text(value, size, "");
    Dec r;
    // Frames and reads by itself, because read_value would return a pointer behind the whole
    // address while this record is read from rec + 5.
    int key = swrhd::framed_repack(blk, node, 0, rec) == 0 ? rec[2] : -1;
    int flag = key < 0 ? -1 : qlx_bridgefunc_bufaccess(RD_DATA, rec);
    if (key < 0) {
        Log_Output(3, 1981, "%s: qlx_dec_pack_qlxcommand returns -1, EXIT", who);
        r.rc = -1;
    }
    // The outputs' run answers from the output byte on: select byte, then the name.
    if (flag >= 0 && rec[2] - key >= 10 && swrhd::gate(flag)) r.d = rec + 5;
    if (r.d) {
        // Ten zeroed bytes for nine name bytes, so the name is terminated even when the field is
        // full.
        char name[10] = {};
        memcpy(name, r.d + 1, 9);
        // The low nibble says what the output shows. Codes 0, 5, 8 and 13 use the stored name, the
        // other listed ones a fixed word, and an unlisted code leaves the text empty.
        switch (r.d[0] & 0x0F) {
        case 0: case 8: set_text(value, size, name); break;
        case 1: set_text(value, size, "Black"); break;
        case 2: case 10: set_text(value, size, "Through"); break;
        case 3: case 11: set_text(value, size, "Freeze"); break;
        case 4: set_text(value, size, "Edit"); break;
        case 5: case 13:
            // Sets the top bit of the first character, so the same name reads differently from
            // codes 0 and 8: an 'A' (0x41) comes out as 0xC1.
            name[0] = (char)(name[0] | 0x80);
            set_text(value, size, name);
            break;
        default: break;
        }
    }
    trace(1981, who, "EXIT");
    return r.rc;
}

int qlx_enc_fmem_enable(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 1982, "qlx_enc_fmem_enable");
    CmdData_t* n = c.node(c.any(false));
    if (!n) return c.end(-1);
    // "true" writes the row's own code from num_arg2, and any other text writes 0. Rows of one
    // item thus exclude each other.
    return proc_code(c, n, exactly_true(req->value) ? (uint8_t)req->num_arg2 : 0);
}

int qlx_dec_fmem_enable(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "qlx_dec_fmem_enable";
    trace(1983, who, "ENTER");
    Dec r = dec_start(blk, node, value, size, 1983, who);
    if (r.d) {
        int v = r.d[0] & 0x0F;
        // Only the row whose num_arg2 equals the stored code reads "true": with 2 stored, the row
        // of code 2 is on and that of code 1 off. Codes other than 0, 1, 2 and 9 leave the text
        // empty.
        if (v == 0 || v == 1 || v == 2 || v == 9)
            set_text(value, size, v == node->num_arg2 ? "true" : "false");
    }
    trace(1983, who, "EXIT");
    return r.rc;
}

int qlx_enc_fmem_videoprocess(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 1984, "qlx_enc_fmem_videoprocess");
    CmdData_t* n = swrhd::byte_ids(c.id) ? begin(req, out) : nullptr;
    if (!n) return c.end(-1);
    n->data[5] = 0x04;
    swrhd::append(n, (uint8_t)req->num_arg1);
    int rc = 0;
    if (c.id == QLX_CMD_ASSIGN) {
        n->data[4] |= QLX_WRITEBIT;
    } else if (put_or_set(c.id)) {
        // The value lands behind D0, which holds num_arg1. Length and count are raised after the
        // conversion.
        rc = qlx_convert_byte_std(n->data + 1, req->value, QLX_CONV_TOBYTE, 0);
        n->length++;
        n->data[2]++;
        n->data[4] |= QLX_WRITEBIT;
        if (rc < 0) {
            // A refused value leaves the node in the chain but wiped and with length 0, so it
            // holds no message.
            memset(n->data, 0, sizeof n->data);
            n->length = 0;
        }
    }
    return c.end(rc);
}

int qlx_enc_fmem_videoprocess_default(ClientReqData_t* req, CmdData_t** out)
{
    const char* who = "qlx_enc_fmem_videoprocess_default";
    trace(1985, who, "ENTER");
    if (!put_or_set(req->cmdid)) return leave(req, out, -1, 1985, who);
    // Video gain, Y gain, C gain, black level, hue delay: their unity values.
    static const struct {
        uint8_t cmd1;
        uint16_t value;
    } kUnity[] = {{0x20, 0xC000}, {0x21, 0xC000}, {0x22, 0xC000}, {0x23, 0x1000}, {0x24, 0x8000}};
    for (const auto& u : kUnity) {
        CmdData_t* n = begin(req, out);
        if (!n) return leave(req, out, -1, 1985, who);
        // The row's cmd1 is replaced by each item's own, with the write bit and the absolute mark
        // 0x08: 0x21 becomes 0x29 plus the write bit. If a node cannot be made, the result is -1
        // and the earlier messages stay in the chain.
        n->data[4] = (uint8_t)(u.cmd1 | QLX_WRITEBIT | 0x08);
        n->data[5] = 0x04;
        swrhd::append(n, (uint8_t)req->num_arg1);
        swrhd::append16(n, u.value);
    }
    return leave(req, out, 0, 1985, who);
}

int qlx_enc_fmem_videoprocess_an(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 1986, "qlx_enc_fmem_videoprocess_an");
    CmdData_t* n = swrhd::short_ids(c.id) ? begin(req, out) : nullptr;
    if (!n) return c.end(-1);
    n->data[5] = 0x04;
    swrhd::append(n, (uint8_t)req->num_arg1);
    int rc = 0;
    if (swrhd::is_read(c.id)) {
        // The absolute mark sits in cmd1 for these items, not in cmd2 as in
        // qlx_enc_fmem_short_std; cmd2 is fixed at 0x04.
        n->data[4] |= 0x08;
    } else if (c.id == QLX_CMD_ASSIGN) {
        n->data[4] |= QLX_WRITEBIT;
    } else if (c.id == QLX_CMD_DEFAULT) {
        n->data[4] |= QLX_WRITEBIT | 0x08;
        rc = qlx_wrap_defaultrecall(n);
    } else {
        rc = short_value(n, req->value, req->cmdargp->scvindex);
        n->data[4] |= QLX_WRITEBIT;
        if (rc == 0) n->data[4] |= 0x08;
    }
    return c.end(rc);
}

int qlx_enc_fmem_boxmask(ClientReqData_t* req, CmdData_t** out)
{
    // The link is read for put, set and assign alone. A read passes false and so goes to the row's
    // own processor.
    bool link = req->cmdid == QLX_CMD_ASSIGN || put_or_set(req->cmdid) ? is_fmem_masklink() : false;
    return proc_switch(req, out, link, 0x40, false, 1987, "qlx_enc_fmem_boxmask");
}

int qlx_dec_fmem_boxmask(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_onoff(blk, node, value, size, 0, true, false, 1988, "qlx_dec_fmem_boxmask");
}

int qlx_enc_fmem_boxmask_an(ClientReqData_t* req, CmdData_t** out)
{
    return an_levels(req, out, is_fmem_masklink(), 1989, "qlx_enc_fmem_boxmask_an");
}

int qlx_enc_fmem_freeze(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 1990, "qlx_enc_fmem_freeze");
    // "Off" is a command only: there is no off state to read.
    bool ok = c.w || (swrhd::is_read(c.id) && req->num_arg2 != 0);
    CmdData_t* n = ok ? begin(req, out) : nullptr;
    if (!n) return c.end(-1);
    // num_arg2 is the code that is written; the value text plays no part.
    return proc_code(c, n, (uint8_t)req->num_arg2);
}

int qlx_dec_fmem_freeze(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "qlx_dec_fmem_freeze";
    trace(1991, who, "ENTER");
    set_text(value, size, "");
    // num_arg2 is the bit mask tested below. With 0 the test could not succeed, so such a row is
    // refused with -1 before anything is read.
    if (!node || node->num_arg2 == 0) {
        Log_Report(REPORT_STDOUT, 0, 1991,
                   "qlx_dec_fmem_freeze: illegal num_arg2 [0x%02X] has been specified.",
                   node ? node->num_arg2 : 0);
        return -1;
    }
    Dec r = dec_start(blk, node, value, size, 1991, who);
    if (r.d) set_text(value, size, (r.d[0] & node->num_arg2) ? "true" : "false");
    trace(1991, who, "EXIT");
    return r.rc < 0 ? -1 : (r.d ? r.flag : 0);
}

int qlx_enc_fmem_freezeundo(ClientReqData_t* req, CmdData_t** out)
{
    bool pair = is_fmem_frz_pairmode();
    // Strict: a put or set passes only with "true", since an undo has no off state to write.
    return proc_switch(req, out, pair, kPairBit, true, 1992, "qlx_enc_fmem_freezeundo");
}

int qlx_dec_fmem_freezeundo(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_onoff(blk, node, value, size, 0, false, true, 1993, "qlx_dec_fmem_freezeundo");
}

int qlx_enc_fmem_store(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 1994, "qlx_enc_fmem_store");
    CmdData_t* n = c.node(c.any(true));
    if (!n) return c.end(-1);
    bool pair = is_fmem_frz_pairmode();
    if (!pair && req->num_arg1) n->data[3] = kEaProc2;
    if (c.w) {
        swrhd::append(n, pair ? kPairBit : 0);
        put_name(n, req->value, 9);
        // D0 holds the pair mark, so the name starts at D1 and its first character is replaced
        // there.
        if (pair) D(n, 1) = 'M';
    }
    return c.written(n);
}

int qlx_dec_fmem_store(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "qlx_dec_fmem_store";
    trace(1995, who, "ENTER");
    Dec r = dec_start(blk, node, value, size, 1995, who);
    // What is read back is a number, not the stored name, and it needs two bytes; a shorter record
    // leaves the text empty.
    if (r.d && r.n >= 2) {
        uint16_t w;
        memcpy(&w, r.d, 2);  // the mirror keeps 16-bit items in host order
        char t[16];
        snprintf(t, sizeof t, "%d", w);
        set_text(value, size, t);
    }
    trace(1995, who, "EXIT");
    return r.rc < 0 ? -1 : (r.d ? r.flag : 0);
}

// Takes a name and one or two numbers, for put and set only. The message is the pair mark, nine
// name bytes and two 16-bit numbers, and outside pair mode the numbers also decide the processor.
int qlx_enc_fmem_storev3(ClientReqData_t* req, CmdData_t** out)
{
    const char* who = "qlx_enc_fmem_storev3";
    trace(1996, who, "ENTER");
    CmdData_t* n = put_or_set(req->cmdid) ? begin(req, out) : nullptr;
    if (!n) return leave(req, out, -1, 1996, who);
    std::string f[3];
    int count = fmem_fields(req->value, false, 3, f);
    bool pair = is_fmem_frz_pairmode();
    swrhd::append(n, pair ? kPairBit : 0);
    put_name(n, f[0], 9);
    if (pair) D(n, 1) = 'M';
    if (count == 3) {
        swrhd::append16(n, (uint16_t)num(f[1]));
        swrhd::append16(n, (uint16_t)num(f[2]));
        // With three fields, a non-zero last number selects the second processor: 3 and 0 stay
        // with the row's address, 0 and 3 go to ea 0x15.
        if (!pair && num(f[2])) n->data[3] = kEaProc2;
    } else {
        // Name and one number: the second processor's form.
        swrhd::append16(n, 0);
        swrhd::append16(n, (uint16_t)num(f[1]));
        if (!pair) n->data[3] = kEaProc2;
    }
    n->data[4] |= QLX_WRITEBIT;
    return leave(req, out, 0, 1996, who);
}

int qlx_enc_fmem_bkgdblack(ClientReqData_t* req, CmdData_t** out)
{
    return proc_switch(req, out, is_fmem_frz_pairmode(), kPairBit, false, 1997,
                       "qlx_enc_fmem_bkgdblack");
}

int qlx_dec_fmem_bkgdblack(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_onoff(blk, node, value, size, 0, true, false, 1998, "qlx_dec_fmem_bkgdblack");
}

namespace {
// Shared by the encoder and the decoder. Code 2 has no entry, so it decodes to an empty text.
const struct {
    const char* text;
    uint8_t code;
} kTypes[] = {{"null", 0}, {"Mix", 1}, {"Ptrn Key", 3}, {"Ext Key", 4}, {"NAM", 5}};
}  // namespace

int qlx_enc_fmem_type(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 1999, "qlx_enc_fmem_type");
    CmdData_t* n = c.node(c.any(true));
    if (!n) return c.end(-1);
    proc2_ea(req, n);
    bool pair = is_fmem_frz_pairmode();
    // Overrides the choice of proc2_ea, for reads and assigns as well as writes.
    if (pair) n->data[3] = kEaProc1;
    if (c.w) {
        // A text that the table does not list is sent as code 0, the same as "null".
        uint8_t code = 0;
        for (const auto& t : kTypes)
            if (strcmp(req->value, t.text) == 0) code = t.code;
        swrhd::append(n, pair ? (uint8_t)(code | kPairBit) : code);
    }
    return c.written(n);
}

int qlx_dec_fmem_type(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "qlx_dec_fmem_type";
    trace(2000, who, "ENTER");
    Dec r = dec_start(blk, node, value, size, 2000, who);
    if (r.d)
        for (const auto& t : kTypes)
            if ((r.d[0] & 0x0F) == t.code) set_text(value, size, t.text);
    trace(2000, who, "EXIT");
    return r.rc;
}

int qlx_enc_fmem_matte_an(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2001, "qlx_enc_fmem_matte_an");
    CmdData_t* n = swrhd::short_ids(c.id) ? begin(req, out) : nullptr;
    if (!n) return c.end(-1);
    proc2_ea(req, n);
    swrhd::append(n, (uint8_t)req->num_arg2);
    int rc = 0;
    if (swrhd::is_read(c.id)) {
        // D0 carries both the item's selector from num_arg2 and the absolute mark: selector 1
        // becomes 0x09. A read asks for the absolute form.
        D(n, 0) |= 0x08;
    } else if (c.id == QLX_CMD_ASSIGN) {
        n->data[4] |= QLX_WRITEBIT;
    } else if (c.id == QLX_CMD_DEFAULT) {
        D(n, 0) |= 0x08;
        n->data[4] |= QLX_WRITEBIT;
        rc = qlx_wrap_defaultrecall(n);
    } else {
        bool absolute = false;
        uint16_t v = step_or_value(req->value, req->cmdargp->scvindex, &absolute, &rc);
        // A relative step goes out without the mark, so the mark tells the two kinds of 16-bit
        // value apart.
        if (absolute) D(n, 0) |= 0x08;
        swrhd::append16(n, v);
        n->data[4] |= QLX_WRITEBIT;
    }
    return c.end(rc);
}

int qlx_dec_fmem_matte_an(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "qlx_dec_fmem_matte_an";
    trace(2002, who, "ENTER");
    static uint8_t rec[BRIDGE_MSG_MAX];
    set_text(value, size, "");
    int flag = swrhd::framed_read(blk, node, 0, rec);
    int rc = flag < 0 ? -1 : 0;
    // The conversion writes the text itself, scaled by the block's scvindex. A gated record is no
    // error: the text stays empty and the result is 0.
    if (flag >= 0 && swrhd::gate(flag) && qlx_convert_short_std(rec + 1, value, QLX_CONV_TOTEXT,
                                                                blk->scvindex, size) < 0)
        rc = -1;
    trace(2002, who, "EXIT");
    return rc;
}

int qlx_enc_fmem_vkmode_an(ClientReqData_t* req, CmdData_t** out)
{
    // Same path as the box mask levels, but pair mode takes the place of the mask link.
    return an_levels(req, out, is_fmem_frz_pairmode(), 2003, "qlx_enc_fmem_vkmode_an");
}

int qlx_enc_fmem_pattern(ClientReqData_t* req, CmdData_t** out)
{
    trace(2004, "qlx_enc_fmem_pattern", "ENTER");
    int rc = qlx_enc_wipepattern(req, out);
    trace(2004, "qlx_enc_fmem_pattern", "EXIT");
    return rc;
}

int qlx_dec_fmem_pattern(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    trace(2005, "qlx_dec_fmem_pattern", "ENTER");
    int rc = qlx_dec_wipepattern(blk, node, value, size);
    trace(2005, "qlx_dec_fmem_pattern", "EXIT");
    return rc;
}

int qlx_enc_fmem_multi(ClientReqData_t* req, CmdData_t** out)
{
    trace(2006, "qlx_enc_fmem_multi", "ENTER");
    static const uint16_t kHV[] = {0x22, 0x23};
    int rc = swrhd::byte_ids(req->cmdid)
                 ? qlx_enc_byte_multiple_cmd2(req, out, kHV, 2)
                 : -1;
    trace(2006, "qlx_enc_fmem_multi", "EXIT");
    return rc;
}

int qlx_enc_fmem_filedconv(ClientReqData_t* req, CmdData_t** out)
{
    const char* who = "qlx_enc_fmem_filedconv";
    trace(2007, who, "ENTER");
    CmdData_t* n = put_or_set(req->cmdid) ? begin(req, out) : nullptr;
    if (!n) return leave(req, out, -1, 2007, who);
    bool pair = is_fmem_frz_pairmode();
    swrhd::append(n, (uint8_t)req->num_arg2);
    put_name(n, req->value, 9);
    // Pair mode shows in the name's first character and keeps the packed address; otherwise a
    // non-zero num_arg1 selects the second processor.
    if (pair) D(n, 1) = 'M';
    else if (req->num_arg1) n->data[3] = kEaProc2;
    n->data[4] |= QLX_WRITEBIT;
    return leave(req, out, 0, 2007, who);
}

int qlx_enc_fmem_byte_std(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2019, "qlx_enc_fmem_byte_std");
    CmdData_t* n = c.node(c.any(true));
    if (!n) return c.end(-1);
    // Addresses the processor by num_arg1 alone; pair mode is not asked here.
    if (req->num_arg1) n->data[3] = kEaProc2;
    int rc = 0;
    if (c.w) {
        rc = qlx_convert_byte_std(n->data + 1, req->value, QLX_CONV_TOBYTE, 0);
        n->length++;
        n->data[2]++;
    }
    if (c.w || c.id == QLX_CMD_ASSIGN) n->data[4] |= QLX_WRITEBIT;
    return c.end(rc);
}

namespace {
// The index is the mode byte on the wire, used in both directions, so the order must not change.
const char* const kRepositionModes[] = {"null", "Normal", "Black & White"};
}

int qlx_enc_fmem_reposition(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2008, "qlx_enc_fmem_reposition");
    int mode = -1;
    for (int i = 0; i < 3; ++i)
        if (c.w && strcmp(req->value, kRepositionModes[i]) == 0) mode = i;
    // An unknown mode text is refused before a node is made. Reads and assigns need no mode and
    // pass without one.
    bool ok = (c.w && mode >= 0) || swrhd::is_read(c.id) || c.id == QLX_CMD_ASSIGN;
    CmdData_t* n = ok ? output_node(req, out, 0) : nullptr;
    if (!n) return c.end(-1);
    bool pair = is_fmem_frz_pairmode();
    output_pair(req, n, pair);
    if (c.w) swrhd::append(n, (uint8_t)(mode | (pair ? kPairBit : 0)));
    return c.written(n);
}

int qlx_dec_fmem_reposition(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "qlx_dec_fmem_reposition";
    trace(2009, who, "ENTER");
    Dec r = dec_start(blk, node, value, size, 2009, who);
    if (r.d && (r.d[0] & 0x0F) <= 2) set_text(value, size, kRepositionModes[r.d[0] & 0x0F]);
    trace(2009, who, "EXIT");
    return r.rc;
}

int qlx_enc_fmem_reposition_center(ClientReqData_t* req, CmdData_t** out)
{
    const char* who = "qlx_enc_fmem_reposition_center";
    trace(2013, who, "ENTER");
    CmdData_t* n = put_or_set(req->cmdid) ? output_node(req, out, 2) : nullptr;
    if (!n) return leave(req, out, -1, 2013, who);
    bool pair = is_fmem_frz_pairmode();
    output_pair(req, n, pair);
    // D0 is 2 for this item and D1 the trigger 1, with the pair mark where it applies. The value
    // text is not looked at.
    swrhd::append(n, pair ? (uint8_t)(1 | kPairBit) : 1);
    n->data[4] |= QLX_WRITEBIT;
    return leave(req, out, 0, 2013, who);
}

int qlx_dec_fmem_reposition_center(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                   int size)
{
    const char* who = "qlx_dec_fmem_reposition_center";
    trace(2014, who, "ENTER");
    Dec r = dec_start(blk, node, value, size, 2014, who);
    if (r.d) set_text(value, size, (r.d[0] & 0x0F) == 1 ? "true" : "false");
    trace(2014, who, "EXIT");
    return r.rc;
}

int qlx_enc_fmem_reposition_an(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2010, "qlx_enc_fmem_reposition_an");
    CmdData_t* n = swrhd::short_ids(c.id) ? begin(req, out) : nullptr;
    if (!n) return c.end(-1);
    // The item holds H and V of the output; the pair's first output carries the pair.
    n->data[5] = (uint8_t)req->num_arg1;
    if (is_fmem_frz_pairmode()) lower_pair(n);
    swrhd::append(n, 0x80);
    int rc = 0;
    if (swrhd::is_read(c.id)) {
        // 0x88 is the item's 0x80 with the absolute mark 0x08; a relative step keeps 0x80.
        D(n, 0) = 0x88;
    } else if (c.id == QLX_CMD_ASSIGN) {
        n->data[4] |= QLX_WRITEBIT;
    } else if (c.id == QLX_CMD_DEFAULT) {
        D(n, 0) = 0x88;
        n->data[4] |= QLX_WRITEBIT;
        rc = qlx_wrap_defaultrecall(n);
    } else {
        bool h = req->num_arg2 == 0, absolute = false;
        uint16_t v = step_or_value(req->value, req->cmdargp->scvindex, &absolute, &rc);
        // For a relative step the other axis stays 0, so it does not move.
        uint16_t other = 0;
        if (absolute) {
            D(n, 0) = 0x88;  // the absolute form reaches the item the mirror keeps
            // An absolute write replaces both axes, so the one not named is read back first. This
            // has to happen before the values and the write bit join the message. H is the upper
            // half: with 0x00100020 stored, setting H to 0x0030 sends 0x0030 and 0x0020.
            uint32_t cur = (uint32_t)qlx_read_data4(n->data + 1);
            other = h ? (uint16_t)cur : (uint16_t)(cur >> 16);
        }
        swrhd::append16(n, h ? v : other);
        swrhd::append16(n, h ? other : v);
        n->data[4] |= QLX_WRITEBIT;
    }
    return c.end(rc);
}

int qlx_dec_fmem_reposition_an_h(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size)
{
    trace(2011, "qlx_dec_fmem_reposition_an_h", "ENTER");
    int rc = qlx_dec_position_an_h(blk, node, value, size);
    trace(2011, "qlx_dec_fmem_reposition_an_h", "EXIT");
    return rc;
}

int qlx_dec_fmem_reposition_an_v(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size)
{
    trace(2012, "qlx_dec_fmem_reposition_an_v", "ENTER");
    int rc = qlx_dec_position_an_v(blk, node, value, size);
    trace(2012, "qlx_dec_fmem_reposition_an_v", "EXIT");
    return rc;
}

int qlx_enc_fmem_lock(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2015, "qlx_enc_fmem_lock");
    CmdData_t* n = c.w || swrhd::is_read(c.id) || c.id == QLX_CMD_ASSIGN ? output_node(req, out, 0)
                                                                     : nullptr;
    if (!n) return c.end(-1);
    bool pair = is_fmem_frz_pairmode();
    output_pair(req, n, pair);
    // The lock is D1, behind the 0 in D0. Any text but "true" unlocks, and the pair mark goes with
    // either state.
    if (c.w) swrhd::append(n, (uint8_t)((exactly_true(req->value) ? 1 : 0) | (pair ? kPairBit : 0)));
    return c.written(n);
}

int qlx_dec_fmem_lock(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_onoff(blk, node, value, size, 0, false, false, 2016, "qlx_dec_fmem_lock");
}

int qlx_enc_fmem_delete(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2017, "qlx_enc_fmem_delete");
    CmdData_t* n = c.node(c.any(true));
    if (!n) return c.end(-1);
    if (c.w) {
        swrhd::append(n, (uint8_t)req->num_arg1);
        // The value counts as a name only when num_arg1 is 0. For other codes the nine name bytes
        // are all padding, which keeps the message length the same.
        put_name(n, req->num_arg1 ? std::string() : std::string(req->value), 9);
    }
    return c.written(n);
}

int qlx_enc_fmem_rename(ClientReqData_t* req, CmdData_t** out)
{
    Call c(req, out, 2018, "qlx_enc_fmem_rename");
    CmdData_t* n = c.node(c.any(true));
    if (!n) return c.end(-1);
    if (c.w) {
        std::string f[2];
        fmem_fields(req->value, false, 2, f);
        swrhd::append(n, (uint8_t)req->num_arg1);
        put_name(n, f[0], 9);
        put_name(n, f[1], 9);
        // The two names fill D1 to D9 and D10 to D18, so both first characters are replaced. The
        // pair mark comes from the row's num_arg1 here, not from the switcher's mode.
        if (req->num_arg1 & kPairBit) D(n, 1) = D(n, 10) = 'M';
    }
    return c.written(n);
}

int qlx_enc_fmem_anioperation(ClientReqData_t* req, CmdData_t** out)
{
    int id = req->cmdid;
    bool w = put_or_set(id);
    CmdData_t* n = w || swrhd::is_read(id) || id == QLX_CMD_ASSIGN ? begin(req, out) : nullptr;
    if (!n) return finish(req, out, -1);
    proc2_ea(req, n);
    if (w) {
        std::string f[3];
        fmem_fields(req->value, false, 3, f);
        bool pair = is_fmem_frz_pairmode();
        swrhd::append(n, (uint8_t)(req->num_arg2 | (pair ? kPairBit : 0)));
        swrhd::append16(n, (uint16_t)num(f[0]));
        swrhd::append16(n, (uint16_t)num(f[1]));
        uint8_t c = (uint8_t)num(f[2]);
        // Pair mode clears the lowest bit of the third number, so 7 is sent as 6, the first of its
        // pair, and the message goes to ea 0x14. Reads and assigns keep the processor set above.
        swrhd::append(n, pair ? (uint8_t)(c & ~1u) : c);
        if (pair) n->data[3] = kEaProc1;
    }
    if (w || id == QLX_CMD_ASSIGN) n->data[4] |= QLX_WRITEBIT;
    return finish(req, out, 0);
}

int qlx_dec_fmem_anioperation(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                              int size)
{
    const char* who = "qlx_dec_fmem_anioperation";
    trace(2024, who, "ENTER");
    Dec r = dec_start(blk, node, value, size, 2024, who);
    if (r.d && r.n >= 3) {
        char t[64];
        // A big-endian number, a byte and then text limited to the remaining bytes, since it need
        // not be terminated: 01 2C 02 'A' 'B' gives "300,2,AB".
        snprintf(t, sizeof t, "%d,%d,%.*s", be16(r.d, 0), r.d[2], r.n - 3, (const char*)r.d + 3);
        set_text(value, size, t);
    }
    trace(2024, who, "EXIT");
    return r.rc < 0 ? -1 : (r.d ? r.flag : 0);
}

int qlx_enc_fmem_anifilename(ClientReqData_t* req, CmdData_t** out)
{
    int id = req->cmdid;
    bool w = put_or_set(id);
    CmdData_t* n = w || swrhd::is_read(id) || id == QLX_CMD_ASSIGN ? begin(req, out) : nullptr;
    if (!n) return finish(req, out, -1);
    proc2_ea(req, n);
    if (w) {
        bool pair = is_fmem_frz_pairmode();
        swrhd::append(n, pair ? kPairBit : 0);
        put_name(n, req->value, 9);
        // In pair mode a write returns to ea 0x14 after proc2_ea may have chosen 0x15; a read
        // stays with its own processor.
        if (pair) n->data[3] = kEaProc1;
    }
    if (w || id == QLX_CMD_ASSIGN) n->data[4] |= QLX_WRITEBIT;
    return finish(req, out, 0);
}

int qlx_dec_fmem_anifilename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    const char* who = "qlx_dec_fmem_anifilename";
    trace(2026, who, "ENTER");
    Dec r = dec_start(blk, node, value, size, 2026, who);
    if (r.d) {
        char t[64];
        // The first byte is a number and the rest a name. strnlen stops at the end of the record,
        // so a record of one byte gives the number and a comma.
        snprintf(t, sizeof t, "%d,%.*s", r.d[0], (int)strnlen((const char*)r.d + 1, r.n - 1),
                 (const char*)r.d + 1);
        set_text(value, size, t);
    }
    trace(2026, who, "EXIT");
    return r.rc < 0 ? -1 : (r.d ? r.flag : 0);
}

int qlx_enc_fmem_createclipdata(ClientReqData_t* req, CmdData_t** out)
{
    int id = req->cmdid;
    bool w = put_or_set(id);
    CmdData_t* n = w || swrhd::is_read(id) || id == QLX_CMD_ASSIGN
                       ? output_node(req, out, (uint8_t)req->cmdargp->cmd2)
                       : nullptr;
    if (!n) return finish(req, out, -1);
    proc2_ea(req, n);
    if (w) {
        std::string f[2];
        fmem_fields(req->value, false, 2, f);
        bool pair = is_fmem_frz_pairmode();
        swrhd::append(n, (uint8_t)(req->num_arg2 | (pair ? kPairBit : 0)));
        // The panel's unit id counts from 1 and is sent from 0 in three bits: unit 1 is sent as 0,
        // unit 8 as 7.
        swrhd::append(n, (uint8_t)((pnl_read_unitid() - 1) & 7));
        swrhd::append(n, (uint8_t)num(f[0]));
        put_name(n, f[1], 9);
        if (pair) {
            n->data[3] = kEaProc1;
            // D0 to D3 hold the row's code, the operation, the panel and the number, so the name
            // starts at D4.
            D(n, 4) = 'M';
        }
    }
    if (w || id == QLX_CMD_ASSIGN) n->data[4] |= QLX_WRITEBIT;
    return finish(req, out, 0);
}

int qlx_dec_fmem_createclipdata(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                int size)
{
    const char* who = "qlx_dec_fmem_createclipdata";
    trace(2028, who, "ENTER");
    Dec r = dec_start(blk, node, value, size, 2028, who);
    if (r.d) {
        // The mirror keeps only this panel's clip number of the answer.
        char t[16];
        // The last byte of the record is the number; dec_start sets d only when n is at least 1,
        // so the index is valid.
        snprintf(t, sizeof t, "%d", r.d[r.n - 1]);
        set_text(value, size, t);
    }
    trace(2028, who, "EXIT");
    return r.rc < 0 ? -1 : (r.d ? r.flag : 0);
}

// The freeze rows answer only while their block's first item is marked.
static TallyGatedDecoders gFreezeGated({qlx_dec_fmem_freeze});
