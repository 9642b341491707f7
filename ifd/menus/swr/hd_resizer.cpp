/*
 * Turns control requests for the key resizer, the format converters, the clip transition and the
 * re-entry into switcher messages, and turns the mirrored replies back into text. An encoder
 * checks the request, adds a node to the out chain, writes header, item code and payload, and ends
 * with the host update over the chain. A decoder blanks its text first, reads the framed record,
 * and fills the text only when the read and its gate allow it. The edge-crop and letter-box
 * positions depend on the signal formats held in the mirror, so encoder and decoder pick their
 * offset through the same tables. A value that does not convert gives -1, but its node may already
 * be on the chain, so callers must look at the result.
 */
#include "menus/swr/hd_resizer.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "core/log.h"
#include "core/scale.h"
#include "core/subscribe.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/hd_wipe.h"
#include "menus/swr/header.h"
#include "menus/swr/modes.h"
#include "menus/swr/std.h"

using namespace swrhd;

namespace {

const uint8_t kResizer = 0x58;  // the resizer block of key 1; key k at 0x58 + k
// The payload width. It selects the conversion on put and set, and also changes the assign form in
// resizer_node.
enum Kind { K_BYTE, K_SHORT, K_LONG };


// A whole decimal integer with optional sign and nothing else.
bool signed_number(const char* text, long* v)
{
    if (!text || !*text) return false;
    // strtol reports overflow only through errno, which it does not clear on success, so it has to
    // be zeroed first. On failure *v keeps its old value.
    errno = 0;
    char* end = nullptr;
    long n = strtol(text, &end, 10);
    if (errno || end == text || *end) return false;
    *v = n;
    return true;
}

long clamp(long v, long lo, long hi) { return v < lo ? lo : v > hi ? hi : v; }

// Fills a fresh node with one resizer message of the request's key for item code d0; the
// conversion's result (put, set) or 0.
int resizer_node(ClientReqData_t* req, CmdData_t* node, Kind k, uint8_t d0, const char* text,
                 int scv)
{
    qlx_enc_pack_qlxheader(req, node);
    // Replaces the first command byte that the header packing set, so it must come after it. Key 2
    // gives 0x5A.
    node->data[4] = (uint8_t)(kResizer + req->keyid);
    // The item code goes in before the value because the long conversion reads it from the message
    // to decide on scaling, and finds the place for its bytes from the count that includes it.
    append(node, d0);
    int id = req->cmdid;
    if (is_read(id)) return 0;
    if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
        // The 16-bit and 32-bit items are assigned through the command with its low four bits
        // cleared, so 0x14 would go out as 0x10. One-byte items keep their command.
        if (k != K_BYTE) node->data[5] &= 0xF0;
        return 0;
    }
    if (id == QLX_CMD_DEFAULT) {
        // The resizer's own default form: the command 4 below the item's.
        node->data[4] |= QLX_WRITEBIT;
        node->data[5] = (uint8_t)(node->data[5] - 4);
        return 0;
    }
    if (k == K_BYTE) return put_byte(node, text);
    if (k == K_SHORT) return put_short(node, text, scv);
    // The conversion writes four bytes behind the counted ones but leaves the counts alone, so the
    // node length and the message's byte count both grow by 4 here. data + 1 is the protocol byte,
    // where the conversion expects its message to start.
    int rc = qlx_convert_long_std(node->data + 1, (char*)text, QLX_CONV_TOBYTE, 0);
    node->length = (uint16_t)(node->length + 4);
    node->data[2] = (uint8_t)(node->data[2] + 4);
    node->data[4] |= QLX_WRITEBIT;
    return rc;
}

// Runs before a node is added, so a request refused here leaves the chain as it was.
bool resizer_ok(ClientReqData_t* req, CmdData_t** out, const char* who)
{
    return req && out && req->cmdargp && short_ids(req->cmdid) && !refused_read(req, who);
}

int resizer_enc(ClientReqData_t* req, CmdData_t** out, Kind k, const char* who)
{
    if (!resizer_ok(req, out, who)) return -1;
    CmdData_t* node = add_node(out);
    if (!node) return -1;
    // Normally the row's own item. For item 4 of command 0x18 the key is added, so key 2 addresses
    // item 6.
    uint8_t d0 = (uint8_t)req->num_arg1;
    // The resizer combine switch has one item per key.
    if (k == K_BYTE && req->cmdargp->cmd2 == 0x18 && req->num_arg1 == 4)
        d0 = (uint8_t)(4 + req->keyid);
    int rc = resizer_node(req, node, k, d0, req->value, req->cmdargp->scvindex);
    qlx_update_cmddata_host(req, *out);
    return rc;
}

// One message per item code, each with its own text; -1 when any conversion fails (a chain
// with one edge left at 0 would be worse than none), else the last conversion's result.
int resizer_list(ClientReqData_t* req, CmdData_t** out, const uint8_t* codes,
                 const std::string* texts, int count, const char* who)
{
    if (!resizer_ok(req, out, who) || !codes) return -1;
    // A read asks for the one item the row shows (its num_arg1), not for every item it writes.
    if (is_read(req->cmdid)) return resizer_enc(req, out, K_SHORT, who);
    int rc = 0;
    // A failed conversion does not stop the loop: the remaining nodes are still built and the host
    // update still covers the chain. The flag keeps a later success from hiding the failure in rc.
    bool failed = false;
    for (int i = 0; i < count; ++i) {
        CmdData_t* node = add_node(out);
        if (!node) return -1;
        rc = resizer_node(req, node, K_SHORT, codes[i], texts[i].c_str(),
                          req->cmdargp->scvindex);
        if (rc < 0) failed = true;
    }
    qlx_update_cmddata_host(req, *out);
    return failed ? -1 : rc;
}

// The crop edges: Left and Bottom take the value negative, Right and Top positive.
struct Edge {
    // The item code sent as D0.
    uint8_t code;
    // True when the edge's value is sent below zero.
    bool negative;
};
std::string signed_text(const char* text, bool negative)
{
    // A relative step keeps its word; the sign goes to its whole number. A step that does not
    // read stays as sent, for the conversion to refuse.
    if (scv_is_step(text)) {
        int32_t step = 0;
        if (scv_diff_step(text, SCV_STEP16_MIN, SCV_STEP16_MAX, &step) != SCV_STEP_OK) return text;
        int32_t size = step < 0 ? -step : step;
        return "diff" + std::to_string(negative ? -size : size);
    }
    // A sign in the text is dropped and the edge's own is used, so "10" and "-10" both become
    // "-10" for Left and "10" for Right.
    std::string t = text;
    if (!t.empty() && t[0] == '-') t = t.substr(1);
    return (negative ? "-" : "") + t;
}
int crop(ClientReqData_t* req, CmdData_t** out, const Edge* edges, int n, const char* who)
{
    // Room for the four edges; n must not exceed 4. A null request gets empty texts here and is
    // refused in resizer_list, before any text is used.
    uint8_t codes[4];
    std::string texts[4];
    for (int i = 0; i < n; ++i) {
        codes[i] = edges[i].code;
        texts[i] = req ? signed_text(req->value, edges[i].negative) : std::string();
    }
    return resizer_list(req, out, codes, texts, n, who);
}

int same_value(ClientReqData_t* req, CmdData_t** out, const uint8_t* codes, int count,
               const char* who)
{
    // At most eight items are written; codes beyond the eighth are ignored. The longest list in
    // the tables below has four.
    std::string texts[8];
    for (int i = 0; i < count && i < 8; ++i) texts[i] = req ? req->value : "";
    return resizer_list(req, out, codes, texts, count < 8 ? count : 8, who);
}

// Assign and default of a one-message handler (default as the default-recall wrapper), the
// host update, and the result.
int other_verbs(ClientReqData_t* req, CmdData_t** out, CmdData_t* node, int rc)
{
    // Put and set pass through with the caller's rc unchanged. For default the write bit is set
    // before the message is wrapped, and a failed wrap turns the result into -1.
    if (req->cmdid == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    } else if (req->cmdid == QLX_CMD_DEFAULT) {
        node->data[4] |= QLX_WRITEBIT;
        if (qlx_wrap_defaultrecall(node) != 0) rc = -1;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

// ---- format converter set-up

// Picks the ports' signal-format bytes of an edge-crop or letter-box position port.
struct FcFormat {
    // a is the format byte of the port's own group, b the first one of the group it is paired
    // with. e and f matter only to lb_case, where they split the cases with b equal to 0.
    int a, b, e, f;
};
FcFormat fc_format(int port)
{
    // Read afresh on each call, so a change of format in the mirror takes effect with the next
    // position. Ports 0 to 7 use S0, 8 to 15 use S3, and higher ones S6.
    uint8_t s[9];
    is_fcsignal_format(s);
    if (port <= 7) return {s[0], s[6], s[7], s[8]};
    if (port <= 15) return {s[3], s[6], s[7], s[8]};
    return {s[6], s[0], s[1], s[2]};
}

// Edge-crop offset and range of a format pair; false when the pair has none.
bool ec_case(const FcFormat& f, int* off)
{
    // 0xFF is what is_fcsignal_format leaves for a byte the mirror does not have, so it must be
    // ruled out before the comparisons.
    if (f.a == 0xFF || f.b == 0xFF) return false;
    // This test comes first, so the offset 80 is reached only with b equal to 2 and a at least 2.
    // For example a 0, b 2 gives 30, while a 2, b 0 gives 120.
    if (f.b > f.a) *off = 30;
    else if (f.b == 0) *off = 120;
    else if (f.b == 2) *off = 80;
    else return false;
    return true;
}
// Letter-box offset and range (lo to hi): false when the pair has none.
bool lb_case(const FcFormat& f, int* off, int* hi)
{
    // Unlike the edge crop, a pair with b above a has no letter-box position. The range runs from
    // -off to hi and need not be symmetric: offset 31 goes with -31 to 32.
    if (f.a == 0xFF || f.b == 0xFF || f.b > f.a) return false;
    if (f.b == 0 && ((f.e == 2 && f.f == 0) || (f.e == 5 && f.f == 2))) *off = 36, *hi = 36;
    else if (f.b == 0) *off = 31, *hi = 32;
    else if (f.b == 2) *off = 30, *hi = 30;
    else return false;
    return true;
}

// The position encoders: D0 the port, on put and set the 16-bit position the case gives.
int fc_position(ClientReqData_t* req, CmdData_t** out, bool lb, const char* who)
{
    CmdData_t* node = own_node(req, out, byte_ids, who);
    if (!node) return -1;
    // The port goes out for each verb; a read or an assign adds nothing behind it.
    append(node, (uint8_t)req->num_arg1);
    int rc = 0, id = req->cmdid;
    if (put_or_set(id)) {
        FcFormat f = fc_format(req->num_arg1);
        int off = 0, hi = 0;
        long v = 0;
        bool known = lb ? lb_case(f, &off, &hi) : ec_case(f, &off);
        if (!known || !signed_number(req->value, &v)) {
            Log_Output(3, 2000, "%s: no position for [%s] (formats %d, %d).", who, req->value,
                       f.a, f.b);
            // The node stays on the chain with the port alone and without the write bit; the
            // result is what tells the caller of the refusal.
            rc = -1;
        } else {
            // The edge crop is symmetric, so its offset is also its upper end.
            if (!lb) hi = off;
            v = (int16_t)v;
            // The offset moves the range to start at 0. With offset 120, the value 50 is sent as
            // 170, and -130 is first held at -120 and sent as 0.
            append16(node, (uint16_t)(clamp(v, -off, hi) + off));
            node->data[4] |= QLX_WRITEBIT;
        }
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int fc_position_dec(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, bool lb)
{
    // Static, so the buffer is shared by successive calls and holds a record only until the next
    // one.
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    // Six counted bytes are the least that holds a position: address and two command bytes, the
    // port, and the 16-bit value.
    if (!gate(flag) || rec[2] < 6) return 0;
    FcFormat f = fc_format(rec[6]);
    int off = 0, hi = 0;
    // Without a known format pair the offset is unknown too, so the text stays empty although the
    // read succeeded.
    if (!(lb ? lb_case(f, &off, &hi) : ec_case(f, &off))) return flag;
    if (!lb) hi = off;
    // Undoes the encoder's shift: 170 with offset 120 shows as 50.
    long n = tail16(rec);
    // The switcher keeps positions beyond the range as the range's end.
    long shown = n - off > hi ? hi : n - off;
    char buf[16];
    snprintf(buf, sizeof buf, "%ld", shown);
    copy_text(value, buf, size);
    return flag;
}

}  // namespace

// ---- resizer

int qlx_enc_resizer_byte(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2223, "qlx_enc_resizer_byte");
    return resizer_enc(req, out, K_BYTE, "qlx_enc_resizer_byte");
}

int qlx_enc_resizer_short(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2224, "qlx_enc_resizer_short");
    return resizer_enc(req, out, K_SHORT, "qlx_enc_resizer_short");
}

int qlx_enc_resizer_long(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2228, "qlx_enc_resizer_long");
    return resizer_enc(req, out, K_LONG, "qlx_enc_resizer_long");
}

int qlx_dec_resizer_long(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    Trace t(2229, "qlx_dec_resizer_long");
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    // A closed gate is no error: the text is left empty and the result is 0.
    if (!gate(flag)) return 0;
    return qlx_convert_long_std(rec + 1, value, QLX_CONV_TOTEXT, size);
}

int qlx_convert_long_std(uint8_t* msg, char* text, int dir, int size)
{
    if (!msg || !text) return -1;
    // The count covers the bytes from ea on, so an item code at msg[5] exists only from a count of
    // 4. Without one, d0 is -1 and no scaling applies.
    int bc = msg[1], ea = msg[2], d0 = bc >= 4 ? msg[5] : -1;
    int format = qlx_read_videoformat(QLX_HOST_SWR1);
    bool location = (d0 == 0x50 || d0 == 0x54) && (format == 3 || format == 4);
    bool aspect1 = location && qlx_read_aspect(QLX_HOST_SWR1, ea & 3) == 1;
    // Only items 0x50 and 0x54 in formats 3 and 4 are scaled. With aspect 1 a text of 1.5 is sent
    // as 6.0, and decoding divides 6.0 by 4 again; other aspects use 3.
    float factor = location ? (aspect1 ? 4.0f : 3.0f) : 1.0f;
    if (dir == QLX_CONV_TOBYTE) {
        errno = 0;
        char* end = nullptr;
        double v = strtod(text, &end);
        // Scaled and narrowed before the finite check, so a number that fits a double but not
        // single precision, such as 1e39, is refused along with "inf" and "nan".
        float f = (float)(v * factor);
        if (!*text || end == text || *end || errno || !std::isfinite(f)) {
            Log_Output(3, 2228, "qlx_convert_long_std: [%s] is no number.", text);
            return -1;
        }
        uint32_t bits;
        memcpy(&bits, &f, 4);
        // The first byte behind the counted ones. The buffer needs room for four more, and the
        // caller must raise the counts afterwards.
        uint8_t* p = msg + 2 + bc;
        // Shifts of 24, 16, 8 and 0 put the highest byte first whatever the host's order: 1.0
        // becomes 3F 80 00 00.
        for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(bits >> (24 - 8 * i));
        return 0;
    }
    copy_text(text, "", size);
    if (bc < 4) return -1;
    float f;
    // The value is the last four counted bytes. With a count of 8 it starts at msg[6], right
    // behind the item code.
    memcpy(&f, msg + 2 + bc - 4, 4);  // host order, as the mirror holds it
    f /= factor;
    // The limit applies after the division, so a stored 100.0 gives 25 and is shown as 24.9999.
    if (location && aspect1) f = f < -24.9999f ? -24.9999f : f > 24.9999f ? 24.9999f : f;
    char buf[64];
    snprintf(buf, sizeof buf, "%3.4f", (double)f);
    copy_text(text, buf, size);
    return 0;
}

int qlx_enc_crop_all(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2225, "qlx_enc_crop_all");
    // In the order Left, Right, Top, Bottom. The value 10 is sent as -10, 10, 10 and -10.
    static const Edge kAll[] = {{0x1A, true}, {0x1B, false}, {0x1C, false}, {0x1D, true}};
    return crop(req, out, kAll, 4, "qlx_enc_crop_all");
}

int qlx_enc_crop_h(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2226, "qlx_enc_crop_h");
    static const Edge kH[] = {{0x1A, true}, {0x1B, false}};
    return crop(req, out, kH, 2, "qlx_enc_crop_h");
}

int qlx_enc_crop_v(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2227, "qlx_enc_crop_v");
    static const Edge kV[] = {{0x1C, false}, {0x1D, true}};
    return crop(req, out, kV, 2, "qlx_enc_crop_v");
}

int qlx_enc_resizer_short_multiple(ClientReqData_t* req, CmdData_t** out, const uint8_t* codes,
                                   int count)
{
    return same_value(req, out, codes, count, "qlx_enc_resizer_short_multiple");
}

// Defines one "All" handler from its name, trace number and item codes. The table's sizeof is its
// item count only because an entry is one byte.
#define RESIZER_ALL(fn, module, ...)                                                      \
    int fn(ClientReqData_t* req, CmdData_t** out)                                         \
    {                                                                                     \
        Trace t(module, #fn);                                                             \
        static const uint8_t kCodes[] = {__VA_ARGS__};                                    \
        return qlx_enc_resizer_short_multiple(req, out, kCodes, (int)sizeof kCodes);      \
    }
RESIZER_ALL(qlx_enc_resizer_border_all, 2230, 0xA0, 0xA2)
RESIZER_ALL(qlx_enc_resizer_belvedlightedge_all, 2231, 0xA7, 0xA9, 0xA8, 0xAA)
RESIZER_ALL(qlx_enc_resizer_coloradjust_all_luminance, 2232, 0x40, 0x48, 0x44, 0x4C)
RESIZER_ALL(qlx_enc_resizer_coloradjust_all_saturation, 2233, 0x41, 0x49, 0x45, 0x4D)
RESIZER_ALL(qlx_enc_resizer_coloradjust_all_hue, 2234, 0x42, 0x4A, 0x46, 0x4E)
RESIZER_ALL(qlx_enc_resizer_widekeyborder_all, 2235, 0x08, 0x09)
RESIZER_ALL(qlx_enc_resizer_edgeenhance_all, 2236, 0x9E, 0x9F)
RESIZER_ALL(qlx_enc_resizer_defocus_all, 2237, 0x6E, 0x70)
#undef RESIZER_ALL

// ---- format converter

int qlx_enc_format_converter(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2077, "qlx_enc_format_converter");
    if (!req || !out || !req->cmdargp || !put_or_set(req->cmdid)) return -1;
    // The kind comes from the row. Kinds 0 and 1 copy a range of ports, among 16 and 4 ports
    // respectively; kind 2 sends a single message without ports. With s and e left at 0, the loop
    // below runs once for it.
    int kind = req->num_arg1, s = 0, e = 0, d = 0;
    if (kind == 0 || kind == 1) {
        const int last = kind == 1 ? 3 : 15;
        long f[3] = {0, 0, 0};
        // The text is "first,last,destination", counted from 1.
        std::string v = req->value;
        bool ok = true;
        size_t pos = 0;
        for (int i = 0; i < 3 && ok; ++i) {
            // The first two fields must end in a comma and the third must not, so both missing and
            // extra fields are refused. A missing comma also wraps pos to 0, which does no harm
            // because ok ends the loop.
            size_t comma = v.find(',', pos);
            if ((i < 2) != (comma != std::string::npos)) ok = false;
            std::string field = v.substr(pos, i < 2 ? comma - pos : std::string::npos);
            // Every field names a port from 1: "0" or a word would become port 0xFF.
            ok = ok && plain_number(field.c_str(), &f[i]) && f[i] >= 1 && f[i] <= last + 1;
            pos = comma + 1;
        }
        s = (int)f[0] - 1, e = (int)f[1] - 1, d = (int)f[2] - 1;
        // The whole range must fit at the destination. For kind 0, "14,16,15" gives s 13, e 15, d
        // 14, and 14 + 2 is beyond 15, so it is refused before any node is added.
        if (!ok || e < s || d + (e - s) > last) {
            Log_Output(3, 2077, "qlx_enc_format_converter: refused copy [%s].", req->value);
            return -1;
        }
    } else if (kind != 2) {
        return -1;
    }
    for (int i = 0; i <= e - s; ++i) {
        CmdData_t* node = add_node(out);
        if (!node) return -1;
        qlx_enc_pack_qlxheader(req, node);
        // Overrides the address from the packed header: the copy goes to the set-up block whatever
        // the request's own address.
        node->data[3] = QLX_EA_SETUP;
        node->data[4] |= QLX_WRITEBIT;
        if (kind == 2) break;
        // Overlapping ranges copy from the end that is not yet overwritten.
        int src = d < s ? s + i : e - i;
        int dst = d < s ? d + i : d + (e - s) - i;
        // Kind 1 marks source and destination alike, so its ports 0 to 3 go out as 0x10 to 0x13.
        uint8_t out_bit = kind == 1 ? 0x10 : 0;
        append(node, (uint8_t)(src | out_bit));
        append(node, (uint8_t)(dst | out_bit));
    }
    qlx_update_cmddata_host(req, *out);
    return 0;
}

int is_fcsignal_format(uint8_t* out9)
{
    // The host is only a starting value; qlx_get_real_hostid may replace it for this item, so it
    // has to run before the read.
    uint8_t host = QLX_HOST_SWR1, rec[BRIDGE_MSG_MAX];
    qlx_get_real_hostid(&host, QLX_EA_SETUP, 0x1A);
    const uint8_t a[] = {QLX_EA_SETUP, 0x1A, 0x16};
    memset(out9, 0xFF, 9);  // not set, when the mirror has nothing
    int n = read_item(host, a, 3, rec);
    // A short record fills only the first bytes and the rest stay 0xFF. The result is 0 either
    // way, so callers must test the bytes themselves.
    if (n > 0) memcpy(out9, rec + 6, (size_t)(n < 9 ? n : 9));
    return 0;
}

int is_fc_aspecttype(int index)
{
    uint8_t host = QLX_HOST_SWR1, rec[BRIDGE_MSG_MAX];
    qlx_get_real_hostid(&host, QLX_EA_SETUP, 0x1A);
    const uint8_t a[] = {QLX_EA_SETUP, 0x1A, 0x06, (uint8_t)index};
    // 0 also stands for an item that could not be read, so the two cannot be told apart by the
    // result.
    return read_item(host, a, 4, rec) > 0 ? tail8(rec) : 0;
}

int qlx_enc_fcsignalformat(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2207, "qlx_enc_fcsignalformat");
    // Assign is refused before own_node, so no node is added for it.
    if (req && req->cmdid == QLX_CMD_ASSIGN) return -1;
    CmdData_t* node = own_node(req, out, byte_ids, "qlx_enc_fcsignalformat");
    if (!node) return -1;
    int rc = 0;
    if (put_or_set(req->cmdid)) {
        uint8_t b[9];
        int n = 0;
        // strtok_r writes into the text it splits, so it works on a copy and the log line can
        // still show the request's value whole.
        char work[REQ_VALUE_SIZE];
        snprintf(work, sizeof work, "%s", req->value);
        char* save = nullptr;
        // Commas and spaces both separate, and a run of them counts as one, so "1, 2" is two
        // fields and an empty field is skipped.
        for (char* w = strtok_r(work, ", ", &save); w; w = strtok_r(nullptr, ", ", &save)) {
            long v = 0;
            if (n == 9 || !plain_number(w, &v) || v > 255) {
                // A bad field or a tenth one makes the count differ from 9, which is the one test
                // needed below.
                n = -1;
                break;
            }
            b[n++] = (uint8_t)v;
        }
        if (n != 9) {
            Log_Output(3, 2207, "qlx_enc_fcsignalformat: [%s] is not nine bytes.", req->value);
            rc = -1;
        } else {
            // Appended only once all nine have been read, so a refused text leaves no partial
            // format in the message.
            for (uint8_t v : b) append(node, v);
            node->data[4] |= QLX_WRITEBIT;
        }
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_dec_fcsignalformat(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    Trace t(2208, "qlx_dec_fcsignalformat");
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    // Twelve counted bytes are the three address and command bytes and the nine formats, which
    // start at rec[6].
    if (!gate(flag) || rec[2] < 12) return 0;
    const uint8_t* s = rec + 6;
    char buf[64];
    snprintf(buf, sizeof buf, "%d,%d,%d,%d,%d,%d,%d,%d,%d", s[0], s[1], s[2], s[3], s[4], s[5],
             s[6], s[7], s[8]);
    copy_text(value, buf, size);
    return flag;
}

int qlx_enc_fcec_position(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2211, "qlx_enc_fcec_position");
    return fc_position(req, out, false, "qlx_enc_fcec_position");
}

int qlx_dec_fcec_position(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    Trace t(2212, "qlx_dec_fcec_position");
    return fc_position_dec(blk, node, value, size, false);
}

int qlx_enc_fclb_position(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2213, "qlx_enc_fclb_position");
    return fc_position(req, out, true, "qlx_enc_fclb_position");
}

int qlx_dec_fclb_position(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    Trace t(2214, "qlx_dec_fclb_position");
    return fc_position_dec(blk, node, value, size, true);
}

// ---- clip transition and re-entry

int qlx_enc_clip_trans_direction(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2257, "qlx_enc_clip_trans_direction");
    CmdData_t* node = own_node(req, out, byte_ids, "qlx_enc_clip_trans_direction");
    if (!node) return -1;
    int rc = 0;
    if (put_or_set(req->cmdid)) {
        // The byte holds several settings, so its current state is read first and only the row's
        // part changed. The read message counts three bytes and has the top bit of the command
        // cleared.
        uint8_t given[8] = {QLX_PROTOCOL, 3, req->ea, (uint8_t)(node->data[4] & 0x7F),
                            node->data[5], 0, 0, 0};
        int cur = qlx_read_data1(given);
        switch (req->num_arg1) {
        // Changes bit 0 and keeps the others; a text other than "true" clears it.
        case 1: cur = strcmp(req->value, "true") == 0 ? (cur | 1) : (cur & ~1); break;
        // 2 and 4 exclude each other: only bit 0 survives from the old byte. With 3 held, choosing
        // 4 gives 5.
        case 2: case 4: cur = (cur & 1) | req->num_arg1; break;
        default: rc = -1; break;
        }
        if (rc == 0) {
            append(node, (uint8_t)cur);
            node->data[4] |= QLX_WRITEBIT;
        }
    } else if (req->cmdid == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_dec_clip_trans_direction(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size)
{
    Trace t(2258, "qlx_dec_clip_trans_direction");
    static uint8_t rec[BRIDGE_MSG_MAX], first[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, first);
    if (flag < 0 || !node) return -1;
    // The local transitions count only in the multi-program configurations.
    int mode = qlx_read_programoutputmode(first[3]);
    // In modes 1 and 4 each framed item is looked at, and a mark on one of them is enough. The
    // text still comes from the first record, which is why it has a buffer of its own.
    int reads = mode == 1 || mode == 4 ? framed_count(blk) : 1;
    bool marked = (flag & BUFHEAD_NEEDSEND) != 0;
    for (int i = 1; i < reads; ++i) {
        int f = framed_read(blk, node, i, rec);
        if (f >= 0 && (f & BUFHEAD_NEEDSEND)) marked = true;
    }
    // num_arg1 is the row's bit: a held 5 shows "true" for 4 and "false" for 2. In tally mode, or
    // without a mark, the text stays empty and the result is still 0.
    if (!TallyMode && marked && first[2] >= 4)
        copy_text(value, (tail8(first) & node->num_arg1) ? "true" : "false", size);
    return 0;
}

int qlx_enc_clip_trans_set_tc(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2260, "qlx_enc_clip_trans_set_tc");
    CmdData_t* node = own_node(req, out, short_ids, "qlx_enc_clip_trans_set_tc");
    if (!node) return -1;
    int rc = 0, id = req->cmdid;
    if (put_or_set(id) || id == QLX_CMD_DEFAULT) {
        // Default is no recall here: it sends the word "Clear" through the same conversion as a
        // put.
        rc = put_byte(node, id == QLX_CMD_DEFAULT ? "Clear" : req->value);
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_enc_short_std_digital(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2259, "qlx_enc_short_std_digital");
    CmdData_t* node = own_node(req, out, short_ids, "qlx_enc_short_std_digital");
    if (!node) return -1;
    int rc = put_or_set(req->cmdid) ? put_short(node, req->value, req->cmdargp->scvindex) : 0;
    // The host update is done in other_verbs, so put, set and read must pass through it as well.
    return other_verbs(req, out, node, rc);
}

int qlx_enc_reenty_assign(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(2266, "qlx_enc_reenty_assign");
    CmdData_t* node = own_node(req, out, short_ids, "qlx_enc_reenty_assign");
    if (!node) return -1;
    // The row's argument becomes the second command byte. It is set before the verbs are told
    // apart, so reads, assigns and defaults address the same item as a put.
    node->data[5] = (uint8_t)req->num_arg1;
    int rc = put_or_set(req->cmdid) ? put_byte(node, req->value) : 0;
    return other_verbs(req, out, node, rc);
}

// The signal format answers only for its marked item.
static TallyGatedDecoders gResizerGated({qlx_dec_fcsignalformat});
