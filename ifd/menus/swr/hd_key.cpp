/*
 * Turns key requests into switcher messages and stored item values back into text. An encoder
 * checks the request id, adds nodes to the chain at *out and fills in address, value and write
 * bit; a decoder rebuilds its subscribed read, asks gate() whether a text is due and converts the
 * bytes. Clean mode and key position live in different items for each key type, so their encoders
 * and decoders first read the type from the mirror and choose the item through the same tables.
 * Decoders keep their records in static buffers, so a call must finish before the same decoder is
 * entered again. The registrations at the end tell the tally pass which decoders may give text on
 * every pass and which answer only for a marked item.
 */
#include "menus/swr/hd_key.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/scale.h"
#include "core/subscribe.h"
#include "menus/swr/header.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/std.h"
#include "menus/swr/values.h"

using namespace swrhd;

namespace {

const int kModule = 7;

// Values of the key type item. Another value, or the -1 of a failed read, picks no item in the
// tables below.
enum { kTypeLum = 1, kTypeLinear = 2, kTypeChroma = 4, kTypeColorVector = 5 };

// The host a request's own reads of the mirror go to: its send host, or switcher 1.
uint8_t request_host(const ClientReqData_t* req, int cmd1)
{
    // Three steps, each able to override the one before: switcher 1, the host found for ea and
    // cmd1, then the request's send map.
    uint8_t host = QLX_HOST_SWR1;
    qlx_get_real_hostid(&host, req->ea, cmd1);
    uint16_t map = 0;
    qlx_get_real_sendhostid(&map, req);
    // Tested from the highest down, since a map for both would pass the lower tests too. A map
    // below QLX_HOSTMAP_SWR1 keeps the host found above.
    if (map >= QLX_HOSTMAP_BOTH) host = QLX_HOST_BOTH;
    else if (map >= QLX_HOSTMAP_SWR2) host = QLX_HOST_SWR2;
    else if (map >= QLX_HOSTMAP_SWR1) host = QLX_HOST_SWR1;
    return host;
}

// The type is sub-command 5 of the key's 0x62 block, and these blocks lie 4 apart: key id 2 reads
// block 0x6A. -1 when the mirror gives nothing.
int keytype_at(uint8_t host, int ea, int keyid)
{
    uint8_t rec[BRIDGE_MSG_MAX];
    const uint8_t a[] = {(uint8_t)ea, (uint8_t)(0x62 + 4 * keyid), 5};
    if (read_item(host, a, 3, rec) <= 0) return -1;
    // The record holds the byte count at 2 and the three address bytes at 3 to 5, so 6 is the
    // first value byte.
    return rec[6];
}

// An item of the key (block, sub-command) chosen by its type; cmd1 0 when the type has none.
struct KeyItem {
    uint8_t cmd1, cmd2;
};
// Encoders ask with k 0 and hand the first key's block to enc_on() along with the request;
// decoders pass the key they found in the stored read. Chroma keys have no clean item.
KeyItem clean_item(int type, int k)
{
    switch (type) {
    case kTypeLum: return {(uint8_t)(0x60 + 4 * k), 5};
    case kTypeLinear: return {(uint8_t)(0x60 + 4 * k), 6};
    case kTypeColorVector: return {(uint8_t)(0x60 + 4 * k), 7};
    default: return {0, 0};
    }
}
// Chroma keys have blocks of their own, one after another from 0x50, while the other types share
// the key's 0x62 block. For key id 2 that is 0x52 against 0x6A.
KeyItem position_item(int type, int k)
{
    switch (type) {
    case kTypeLum: return {(uint8_t)(0x62 + 4 * k), 26};
    case kTypeLinear: return {(uint8_t)(0x62 + 4 * k), 27};
    case kTypeChroma: return {(uint8_t)(0x50 + k), 1};
    case kTypeColorVector: return {(uint8_t)(0x62 + 4 * k), 43};
    default: return {0, 0};
    }
}
// The left (right = false) or right edge of the key position.
KeyItem edge_item(int type, int k, bool right)
{
    // The two edges are neighbours except for chroma, with 167 and 176, so the right one cannot be
    // computed from the left. Both edges of a type are in the same block, which
    // qlx_enc_keyposition_an() relies on.
    switch (type) {
    case kTypeLum: return {(uint8_t)(0x62 + 4 * k), (uint8_t)(right ? 178 : 177)};
    case kTypeLinear: return {(uint8_t)(0x62 + 4 * k), (uint8_t)(right ? 180 : 179)};
    case kTypeChroma: return {(uint8_t)(0x50 + k), (uint8_t)(right ? 176 : 167)};
    case kTypeColorVector: return {(uint8_t)(0x62 + 4 * k), (uint8_t)(right ? 244 : 243)};
    default: return {0, 0};
    }
}

// Reads that find the key type without the item still subscribe: they stand on the key's type
// item, so the path is shown once the type has one. Writes are refused.
int no_item(ClientReqData_t* req, CmdData_t** out, const char* who, const char* what, int type)
{
    Log_Output(0, kModule, "%s: cannot activate [%s], Key Type == [%d].", who, what, type);
    // Whatever is not a read is refused, "assign" and default included.
    if (!is_read(req->cmdid)) return -1;
    return enc_on(req, out, qlx_enc_byte_std, 0x62, 5);
}

// The key type and, after a type change, the item the type picks are not the item the path
// subscribed to: the tally pass lowers only the subscribed item's send count, so their marks can
// stay while nobody else reads them. A path due through those marks alone gives its text on
// every pass; the pass sends it only to clients that do not hold that text already.
// The key-type dependent decoders: the stored read gives bank and key, the type the item.
// The item's value converted (byte, or 16-bit with scv), "false" for a type without the item.
int dec_by_type(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size,
                KeyItem (*pick)(int type, int k, bool right), bool right, int scv)
{
    static uint8_t rec[BRIDGE_MSG_MAX], item[BRIDGE_MSG_MAX];
    static uint8_t typerec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    // Only the address of this record is used: host in rec[0], ea in rec[3], block in rec[4]. Its
    // value may belong to an item that the present type does not use.
    int own = framed_read(blk, node, 0, rec);
    if (own < 0) return -1;
    // The top bit is taken off because qlx_get_keyid() knows only block numbers below 0x80.
    int k = qlx_get_keyid(rec[4] & 0x7F);
    if (k < 0) return -1;
    int ea = rec[3];
    // Due when the subscribed item, the key type or the item the type picks is marked: a text
    // on every pass would send each path again every frame.
    int typeflag = 0, flag = 0;
    const uint8_t ta[] = {(uint8_t)ea, (uint8_t)(0x62 + 4 * k), 5};
    // A type that cannot be read becomes -1, which no table knows, so the path shows "false" when
    // it is due.
    int type = read_item(rec[0], ta, 3, typerec, &typeflag) > 0 ? tail8(typerec) : -1;
    bool due = gate(own) || gate(typeflag);
    KeyItem it = pick(type, k, right);
    if (!it.cmd1) {
        if (due) copy_text(value, "false", size);
        return 0;
    }
    const uint8_t a[] = {(uint8_t)ea, it.cmd1, it.cmd2};
    // The read has to stand first, since it also fills flag for the test after it. A missing value
    // or no mark leaves the text empty with result 0.
    if (read_item(rec[0], a, 3, item, &flag) <= 0 || !(due || gate(flag))) return 0;
    // A negative scv means a byte item, otherwise it is the scale index for a 16-bit one. Both
    // converters take the record from its second byte.
    int rc = scv < 0 ? qlx_convert_byte_std(item + 1, value, QLX_CONV_TOTEXT, size)
                     : qlx_convert_short_std(item + 1, value, QLX_CONV_TOTEXT, scv, size);
    return rc < 0 ? -1 : 0;
}
// Adapters that drop the edge argument so these tables fit the pick parameter; edge_item() fits as
// it is.
KeyItem pick_clean(int type, int k, bool) { return clean_item(type, k); }
KeyItem pick_position(int type, int k, bool) { return position_item(type, k); }

// The byte encoder of ids 2 to 12 with one more address byte (taken as num_arg1).
int byte_with_extra(ClientReqData_t* req, CmdData_t** out, uint16_t extra)
{
    if (!byte_ids(req->cmdid)) return -1;
    // The standard encoder takes the extra byte from num_arg1, so the field is borrowed for the
    // call and put back, leaving the caller's request unchanged.
    uint16_t keep = req->num_arg1;
    req->num_arg1 = extra;
    int rc = qlx_enc_byte_std_with_numarg1(req, out);
    req->num_arg1 = keep;
    return rc;
}

// Addresses two sub-commands of the row's own block with one request; is16 chooses 16-bit values
// over bytes.
int two_items(ClientReqData_t* req, CmdData_t** out, bool is16, uint16_t a, uint16_t b)
{
    if (!req || !out || !req->cmdargp) return -1;
    const uint16_t pair[] = {a, b};
    return enc_multi_on(req, out, is16, req->cmdargp->cmd1, pair, 2);
}

}  // namespace

// Key id 0 to 3 from a block number, -1 for a block that belongs to no key. The 0x60 and 0x62
// series both step by 4 and are 2 apart, so they never meet: 0x6A gives (0x6A - 0x62) / 4 = 2,
// 0x6C gives 3 from the first series, and 0x61 gives -1.
int qlx_get_keyid(int c)
{
    if (c >= 0x50 && c <= 0x53) return c - 0x50;
    if (c >= 0x60 && c <= 0x6E && (c - 0x60) % 4 == 0) return (c - 0x60) / 4;
    if (c >= 0x62 && c <= 0x6E && (c - 0x62) % 4 == 0) return (c - 0x62) / 4;
    return -1;
}

int qlx_get_current_keytype(const ClientReqData_t* req)
{
    // Key ids above 3 have no type item; -1 also stands for a type the mirror does not hold.
    if (!req || req->keyid > 3) return -1;
    return keytype_at(request_host(req, 0x62), req->ea, req->keyid);
}

int qlx_enc_cleanmode(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    // Read anew for each request, because the type may have changed since the last one. -1 takes
    // the no_item() way.
    int type = qlx_get_current_keytype(req);
    KeyItem it = clean_item(type, 0);
    if (!it.cmd1) return no_item(req, out, "qlx_enc_cleanmode", "Clean Mode", type);
    return enc_on(req, out, qlx_enc_byte_std, 0x60, it.cmd2);
}

int qlx_dec_cleanmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_by_type(blk, node, value, size, pick_clean, false, -1);
}

int qlx_enc_keyposition(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    int type = qlx_get_current_keytype(req);
    KeyItem it = position_item(type, 0);
    if (!it.cmd1) return no_item(req, out, "qlx_enc_keyposition", "Key Position", type);
    // The position of this type is kept in two items, so both are addressed. The decoder shows the
    // first one, 43.
    if (type == kTypeColorVector) {
        const uint16_t both[] = {43, 44};
        return enc_multi_on(req, out, false, 0x62, both, 2);
    }
    return enc_on(req, out, qlx_enc_byte_std, it.cmd1, it.cmd2);
}

int qlx_dec_keyposition(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_by_type(blk, node, value, size, pick_position, false, -1);
}

int qlx_enc_keyposition_an(ClientReqData_t* req, CmdData_t** out)
{
    // num_arg1 is 0 for the left edge, 1 for the right and 2 for both.
    if (!req || !out || !req->cmdargp || req->num_arg1 > 2) return -1;
    int type = qlx_get_current_keytype(req);
    KeyItem l = edge_item(type, 0, false), r = edge_item(type, 0, true);
    if (!l.cmd1) return no_item(req, out, "qlx_enc_keyposition_an", "Key Position", type);
    const uint16_t both[] = {l.cmd2, r.cmd2};
    // Cuts the wanted part out of both: 1 starts at the second entry and takes one, 2 starts at
    // the first and takes two.
    int first = req->num_arg1 == 1 ? 1 : 0, count = req->num_arg1 == 2 ? 2 : 1;
    return enc_multi_on(req, out, true, l.cmd1, both + first, count);
}

int qlx_dec_keyposition_an_left(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                int size)
{
    // The subscription's scale index makes dec_by_type() convert 16 bits; the -1 used for a null
    // blk would select the byte conversion.
    return dec_by_type(blk, node, value, size, edge_item, false, blk ? blk->scvindex : -1);
}

int qlx_dec_keyposition_an_right(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size)
{
    return dec_by_type(blk, node, value, size, edge_item, true, blk ? blk->scvindex : -1);
}

int qlx_enc_keyposition_an_new(ClientReqData_t* req, CmdData_t** out)
{
    // Indexed by num_arg1, not by the key type value: luminance, linear, color vector, chroma,
    // with the same numbers as edge_item(). The row itself names the block, so the key type is not
    // read here.
    static const uint16_t kPairs[4][2] = {{177, 178}, {179, 180}, {243, 244}, {167, 176}};
    if (!req || !out || !req->cmdargp || req->num_arg1 > 3) return -1;
    // Each row shows its own item (the right edge): its read is that item alone.
    if (is_read(req->cmdid)) return qlx_enc_short_std(req, out);
    return enc_multi_on(req, out, true, req->cmdargp->cmd1, kPairs[req->num_arg1], 2);
}

// These pairs are fixed and do not depend on the key type; the row's cmd1 gives the block.
int qlx_enc_mainmask(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, false, 18, 23); }
int qlx_enc_submask(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, false, 19, 25); }
int qlx_enc_washmulti(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, false, 34, 35); }
int qlx_enc_chrcolcanpos_hphase(ClientReqData_t* req, CmdData_t** out)
{
    return two_items(req, out, true, 177, 178);
}
int qlx_enc_finekey_hphase(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, true, 192, 193); }
int qlx_enc_finekey_vphase(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, true, 194, 195); }
int qlx_enc_colvec_keyposition(ClientReqData_t* req, CmdData_t** out)
{
    // The pair that qlx_enc_keyposition() uses for a color vector key, here without looking at the
    // type.
    return two_items(req, out, false, 43, 44);
}

int qlx_dec_masktype(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t r1[BRIDGE_MSG_MAX], r2[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    // The item pair is subscribed as two reads, and both must rebuild before either is used.
    int f1 = framed_read(blk, node, 0, r1), f2 = framed_read(blk, node, 1, r2);
    if (f1 < 0 || f2 < 0) return -1;
    // One marked read is enough, but the text is then made from both values.
    if (!gate(f1) && !gate(f2)) return 0;
    char t1[64], t2[64];
    if (qlx_convert_byte_std(r1 + 1, t1, QLX_CONV_TOTEXT, sizeof t1) < 0 ||
        qlx_convert_byte_std(r2 + 1, t2, QLX_CONV_TOTEXT, sizeof t2) < 0)
        return -1;
    // When the two differ the second one wins, unless the first reads "null": "a" and "b" give
    // "b", "null" and "b" give "null".
    copy_text(value, strcmp(t1, t2) == 0 || strcmp(t1, "null") == 0 ? t1 : t2, size);
    return 0;
}

int qlx_enc_keyfill(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !byte_ids(req->cmdid)) return -1;
    int rc = qlx_enc_byte_std(req, out);
    // A written key fill carries a zero byte after its value. The walk covers the chain from its
    // head, so *out should hold this request's nodes only; emptied nodes, with length 0, are
    // passed over.
    if (req->cmdid == QLX_CMD_PUT || req->cmdid == QLX_CMD_SET)
        for (CmdData_t* n = *out; n; n = n->next)
            if (n->length > 0) append(n, 0);
    return rc;
}

int qlx_enc_chr_autostart(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_chr_autostart")) return -1;
    CmdData_t* node = add_node(out);
    if (!node) return -1;
    qlx_enc_pack_qlxheader(req, node);
    int rc = 0;
    if (req->cmdid == QLX_CMD_PUT || req->cmdid == QLX_CMD_SET) {
        // The table ends at a row with null text. The request's text must match a row exactly,
        // including case.
        const ValEntry_t* row = swrval::val_chr_autochromakey;
        while (row->text && strcmp(row->text, req->value) != 0) ++row;
        if (!row->text) {
            Log_Output(0, kModule, "qlx_enc_chr_autostart: could not found [%s].", req->value);
            rc = -1;
        } else {
            append(node, (uint8_t)row->num);
        }
    }
    // Only a read goes out without the write bit.
    if (!is_read(req->cmdid)) node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_dec_chr_autostart(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    int b = tail8(rec);
    // The reverse lookup takes the first row with this number, should several texts share it.
    for (const ValEntry_t* row = swrval::val_chr_autochromakey; row->text; ++row)
        if (row->num == b) {
            copy_text(value, row->text, size);
            return flag;
        }
    // A byte the table does not know is an error, and the text stays empty.
    return -1;
}

int qlx_enc_chr_cursor(ClientReqData_t* req, CmdData_t** out)
{
    // num_arg1 is the coordinate: 0 for x, 1 for y, 2 for z.
    if (!req || !out || !req->cmdargp || req->num_arg1 > 2 || !short_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_chr_cursor")) return -1;
    CmdData_t* node = add_node(out);
    if (!node) return -1;
    qlx_enc_pack_qlxheader(req, node);
    int rc = 0, id = req->cmdid;
    if (is_read(id)) {
        // 0x08 in cmd2 marks absolute values; reads, the default and absolute writes carry it,
        // steps do not.
        node->data[5] |= 0x08;
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    } else if (id == QLX_CMD_DEFAULT) {
        node->data[4] |= QLX_WRITEBIT;
        node->data[5] |= 0x08;
        rc = qlx_wrap_defaultrecall(node);
    } else {
        // The three coordinates travel together as six bytes. They start at zero, so a step moves
        // only its own coordinate and adds nothing to the others.
        uint8_t xyz[6] = {0};
        uint16_t w = 0;
        // Sorts the text into a relative step, with its amount in w, a refused one, or no step at
        // all, which means an absolute value.
        int step = client_diff_step16(req->value, &w, "qlx_enc_chr_cursor");
        if (step == SCV_STEP_REFUSED) {
            rc = -1;
        } else if (step == SCV_STEP_NONE) {
            // An absolute value keeps the other coordinates the item holds now.
            if (scv_asc2para_checked(&w, req->value, req->cmdargp->scvindex) < 0 || !*req->value) {
                rc = -1;
            } else {
                // The current values are fetched while the node still holds the bare address,
                // before the mark and the data bytes are added.
                qlx_read_data6(node->data + 1, xyz);
                node->data[5] |= 0x08;
            }
        }
        // Must follow the fetch, which would overwrite it. The high byte goes first: y with 0x0123
        // puts 01 in xyz[2] and 23 in xyz[3].
        xyz[2 * req->num_arg1] = (uint8_t)(w >> 8);
        xyz[2 * req->num_arg1 + 1] = (uint8_t)w;
        for (uint8_t b : xyz) append(node, b);
        node->data[4] |= QLX_WRITEBIT;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

namespace {
int cursor_at(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, int i, int id)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    int n = rec[2];
    // The count includes the three address bytes, so a record with all coordinates has at least 9.
    if (n < 6 + 3) return -1;
    // Counts back from the end of the record: with n 9 the six bytes start at rec[6], and y (i 1)
    // is at rec[8].
    const uint8_t* v = rec + 3 + n - 6 + 2 * i;
    uint16_t w = (uint16_t)(v[0] << 8 | v[1]);
    char buf[256] = "";
    scv_para2asc(&w, buf, id, sizeof buf);
    // Leading blanks of the converted number are not passed on.
    const char* t = buf;
    while (*t == ' ') ++t;
    copy_text(value, t, size);
    return 0;
}
}  // namespace

int qlx_dec_chr_cursor_x(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return cursor_at(blk, node, value, size, 0, blk ? blk->scvindex : -1);
}
int qlx_dec_chr_cursor_y(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return cursor_at(blk, node, value, size, 1, blk ? blk->scvindex : -1);
}
int qlx_dec_chr_cursor_z(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    // Z has the fixed scale index 3, while x and y take theirs from the subscription.
    return cursor_at(blk, node, value, size, 2, 3);
}

int qlx_enc_keyblinkrate(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    // Only put and set are built here, as their text is a bare number and does not go through the
    // standard conversion.
    if (req->cmdid != QLX_CMD_PUT && req->cmdid != QLX_CMD_SET) return qlx_enc_byte_std(req, out);
    CmdData_t* node = add_node(out);
    if (!node) return -1;
    qlx_enc_pack_qlxheader(req, node);
    long n = 0;
    // The value has to fit its one byte: "255" is accepted, "256" gives -1.
    int rc = plain_number(req->value, &n) && n <= 255 ? 0 : -1;
    append(node, (uint8_t)n);
    node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_dec_keyblinkrate(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    // A count below 4 means address bytes only. That is no error, but there is no value to show.
    if (rec[2] < 4) return 0;
    char buf[16];
    snprintf(buf, sizeof buf, "%d", tail8(rec));
    copy_text(value, buf, size);
    return flag;
}

int qlx_enc_keytransdirection(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || req->keyid > 3) return -1;
    // The key goes out as an extra address byte counted from 1: key id 0 sends 1, key id 3 sends
    // 4.
    return byte_with_extra(req, out, (uint16_t)(req->keyid + 1));
}

int qlx_enc_autotransitionstart(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp) return -1;
    if (req->cmdid != QLX_CMD_PUT && req->cmdid != QLX_CMD_SET) return -1;
    uint16_t bcd = 0;
    // Checked before a node is added, so a text that is no BCD number leaves the chain untouched.
    if (bcd_from_text(req->value, &bcd) != 0) return -1;
    CmdData_t* node = add_node(out);
    if (!node) return -1;
    qlx_enc_pack_qlxheader(req, node);
    // Each key has its own sub-command, following on from the row's: cmd2 plus the key id.
    node->data[5] = (uint8_t)(node->data[5] + req->keyid);
    append16(node, bcd);
    node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return 0;
}

int qlx_enc_keypriority(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out) return -1;
    // The extra byte is num_arg1 itself, so the helper adds only its check of the request id.
    return byte_with_extra(req, out, req->num_arg1);
}

// The key-type dependent decoders give their text on every pass while a type mark stays: the
// pass sends it again only to clients that do not hold it.
static TallyStateDecoders gKeyByType({qlx_dec_cleanmode, qlx_dec_keyposition,
                                      qlx_dec_keyposition_an_left, qlx_dec_keyposition_an_right});

// Decoders that answer only for a marked item.
static TallyGatedDecoders gKeyGated({qlx_dec_chr_autostart, qlx_dec_chr_cursor_x,
                                     qlx_dec_chr_cursor_y, qlx_dec_chr_cursor_z,
                                     qlx_dec_keyblinkrate, qlx_dec_masktype});
