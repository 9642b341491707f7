/*
 * Encodes and decodes the wipe and transition items: BCD rates and pattern numbers, two-axis
 * positions, direction and next-transition bits, and key settings. An encoder that builds its own
 * message checks the verb, takes a header node, adds selector and value, sets the write bit on
 * writes and hands the chain to host routing. Where one item holds several settings it first reads
 * the current value and changes only its part. The phase 2 encoders request a common item plus
 * items per key, and their decoders let the next transition choose among them. Message buffers are
 * static, so decoder calls must not overlap.
 */
#include "menus/swr/hd_wipe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/scale.h"
#include "core/subscribe.h"
#include "menus/swr/hd_key.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"

using namespace swrhd;

namespace {

const int kModule = 7;

// A result of 0 stands for a stored zero as well as for an item the mirror lacks or holds without
// a value; callers cannot tell these apart.
int read_byte_at(const uint8_t* a, int n)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    uint8_t host = QLX_HOST_SWR1;
    qlx_get_real_hostid(&host, a[0], a[1]);
    if (read_item(host, a, n, rec) <= 0) return 0;
    return tail8(rec);
}


// A fresh node with the request's header (short form without cmd2 when nocmd2).
CmdData_t* header_node(ClientReqData_t* req, CmdData_t** out, bool nocmd2 = false)
{
    CmdData_t* node = add_node(out);
    if (!node) return nullptr;
    if (nocmd2) qlx_enc_pack_qlxheader_nocmd2(req, node);
    else qlx_enc_pack_qlxheader(req, node);
    return node;
}

// Comes after the last byte is in place. rc only passes through, so a message whose conversion
// failed is still routed and the failure shows in the result alone.
int done(ClientReqData_t* req, CmdData_t** out, int rc)
{
    qlx_update_cmddata_host(req, *out);
    return rc;
}

// The transition selector after cmd2: 1 OFF, 2 pattern-limit release, else ON.
uint8_t selector(int n) { return n == 1 || n == 2 ? (uint8_t)n : 0; }

// The 16-bit BCD value that ends the first read, as its number.
int dec_bcd(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    // A value that is not due gives 0 with an empty text, and a delivered one gives 0 too; only
    // the text tells them apart.
    if (!gate(flag)) return 0;
    char buf[16];
    // Leading zeros are lost: 0x0125 gives "125".
    snprintf(buf, sizeof buf, "%d", bcd_value(tail16(rec)));
    copy_text(value, buf, size);
    return 0;
}

// The BCD encoders: reads, assign, default wrapper; put/set append the BCD of the number.
int enc_bcd(ClientReqData_t* req, CmdData_t** out, CmdData_t* node)
{
    int id = req->cmdid, rc = 0;
    if (put_or_set(id)) {
        // A text that is no number from 0 to 9999 leaves bcd at 0. The message still gets its two
        // bytes, and rc carries the -1.
        uint16_t bcd = 0;
        rc = bcd_from_text(req->value, &bcd);
        append16(node, bcd);
        node->data[4] |= QLX_WRITEBIT;
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    } else if (id == QLX_CMD_DEFAULT) {
        node->data[4] |= QLX_WRITEBIT;
        if (qlx_wrap_defaultrecall(node) != 0) rc = -1;
    }
    return done(req, out, rc);
}

// Both axes share one 32-bit item, horizontal word first, while a request carries the text of one
// axis (num_arg1 0 for horizontal). The other word therefore has to be filled in: with 0 for a
// relative step, with its current value for an absolute write.
int position(ClientReqData_t* req, CmdData_t** out, bool abs1)
{
    if (!req || !out || !req->cmdargp || !short_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_position_an")) return -1;
    CmdData_t* node = header_node(req, out);
    if (!node) return -1;
    // The absolute mark is bit 3 of cmd1 in the abs1 form and bit 3 of cmd2 otherwise. The
    // reference lets the branches below serve both.
    uint8_t& mark = node->data[abs1 ? 4 : 5];
    int id = req->cmdid, rc = 0;
    bool h = req->num_arg1 == 0;
    if (is_read(id)) {
        mark |= 0x08;
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    } else if (id == QLX_CMD_DEFAULT) {
        mark |= 0x08;
        node->data[4] |= QLX_WRITEBIT;
        if (qlx_wrap_defaultrecall(node) != 0) rc = -1;
    } else if (scv_is_step(req->value)) {
        // A relative step moves its axis only.
        uint16_t w = 0;
        if (client_diff_step16(req->value, &w, "qlx_enc_position_an") != SCV_STEP_OK) rc = -1;
        // The axis that is not addressed gets a step of 0 and stays where it is: a vertical step
        // of 0x0010 goes out as 0x0000 0x0010. No mark is set, since that would make the words
        // absolute.
        append16(node, h ? w : 0);
        append16(node, h ? 0 : w);
        node->data[4] |= QLX_WRITEBIT;
    } else {
        uint16_t w = 0;
        if (!*req->value || scv_asc2para_checked(&w, req->value, req->cmdargp->scvindex) < 0)
            rc = -1;
        mark |= 0x08;  // the current value is the item the absolute form reaches
        // The message so far serves as the address of this read, so it has to come before the
        // value words and the write bit. With cur 0x80004000 and w 0x9000 a horizontal write sends
        // 0x9000 0x4000, a vertical one 0x8000 0x9000.
        uint32_t cur = (uint32_t)qlx_read_data4(node->data + 1);
        append16(node, h ? w : (uint16_t)(cur >> 16));
        append16(node, h ? (uint16_t)cur : w);
        node->data[4] |= QLX_WRITEBIT;
    }
    return done(req, out, rc);
}

int dec_position(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size, bool h)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    int flag = framed_read(blk, node, 0, rec);
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    uint32_t v;
    // The mirror's value is in host order, unlike the big-endian words the encoder appends.
    // 0x80004000 gives 0x8000 for the horizontal axis and 0x4000 for the vertical one.
    memcpy(&v, rec + 3 + rec[2] - 4, 4);
    uint16_t w = h ? (uint16_t)(v >> 16) : (uint16_t)v;
    char buf[256] = "";
    scv_para2asc(&w, buf, blk->scvindex, sizeof buf);
    // The scaled text can start with blanks, which are skipped so the value begins with its first
    // visible character.
    const char* t = buf;
    while (*t == ' ') ++t;
    copy_text(value, t, size);
    return 0;
}

// Two byte items of the row's command written with one text.
int two_items(ClientReqData_t* req, CmdData_t** out, uint16_t a, uint16_t b)
{
    if (!req || !out || !req->cmdargp) return -1;
    const uint16_t pair[] = {a, b};
    return enc_multi_on(req, out, false, req->cmdargp->cmd1, pair, 2);
}

// Both reads of a two-item row converted; -1 on a bad read, 0 with nothing due, 1 with t1, t2.
int two_texts(ClientReqDataQueue_t* blk, CmdString_t* node, char* t1, char* t2, int n)
{
    // Two buffers are needed because the first message is converted only after the second has been
    // read.
    static uint8_t r1[BRIDGE_MSG_MAX], r2[BRIDGE_MSG_MAX];
    int f1 = framed_read(blk, node, 0, r1), f2 = framed_read(blk, node, 1, r2);
    if (f1 < 0 || f2 < 0) return -1;
    // One due item is enough to convert both, as the caller compares the pair and needs the
    // unchanged text too.
    if (!gate(f1) && !gate(f2)) return 0;
    if (qlx_convert_byte_std(r1 + 1, t1, QLX_CONV_TOTEXT, n) < 0 ||
        qlx_convert_byte_std(r2 + 1, t2, QLX_CONV_TOTEXT, n) < 0)
        return -1;
    return 1;
}

// The value byte of a single-read decoder, gated; -1 bad read, -2 nothing due.
int gated_byte(ClientReqDataQueue_t* blk, CmdString_t* node, int* flag)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    *flag = framed_read(blk, node, 0, rec);
    if (*flag < 0) return -1;
    // -2 keeps "nothing due" apart from a failure and from the byte values 0 to 255. Callers test
    // for -1 first and treat other negative results as not due.
    if (!gate(*flag)) return -2;
    return tail8(rec);
}

// The reads of a phase-2 block: their value bytes (first the common one; beyond it only in
// the multi-program modes). The number read, or -1 when the first does not repack; *changed
// when one of them carries the need-send mark (TallyMode off).
int phase2_reads(ClientReqDataQueue_t* blk, CmdString_t* node, int* vals, int max, int* bank,
                 bool* multi, bool* changed)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    *changed = false;
    // The first read is only repacked here: its effect address, rec[3], is the bank whose output
    // mode decides how many reads follow. The loop then repacks the same read again and fetches
    // its value.
    if (framed_repack(blk, node, 0, rec) != 0) return -1;
    *bank = rec[3];
    int mode = qlx_read_programoutputmode(*bank);
    *multi = mode == 1 || mode == 4;
    int n = 0;
    for (; n < max && (n == 0 || *multi); ++n) {
        int flag = framed_read(blk, node, n, rec);
        if (flag < 0) break;  // fewer reads than expected: the ones there are
        // With TallyMode on, *changed stays false, so the phase 2 decoders return 0 with an empty
        // text whatever the reads hold.
        if (!TallyMode && (flag & BUFHEAD_NEEDSEND)) *changed = true;
        vals[n] = rec[2] > 3 ? tail8(rec) : 0;
    }
    return n;
}

// The two match rules for qlx_phase2_decide: the rate selector rows compare a whole code, the
// direction rows test a bit. With a value of 5, row 4 matches by shares_bit but not by equal.
bool equal(int v, int row) { return v == row; }
bool shares_bit(int v, int row) { return (v & row) != 0; }

}  // namespace

int qlx_phase2_reads(ClientReqDataQueue_t* blk, CmdString_t* node, int* vals, int max, int* bank,
                     bool* multi, bool* changed)
{
    return phase2_reads(blk, node, vals, max, bank, multi, changed);
}

// Outside the multi-program modes the common value alone decides. Otherwise bit 0 of the next
// transition admits the common value and bits 1 to 4 admit keys 1 to 4, and one match among them
// is enough for "true". With next = 0x05 the common value and on[2] are compared. on and off are
// indexed from 1, so slot 0 is unused; off may be null when key_direction is false.
const char* qlx_phase2_decide(int bank, bool multi, int common, const int* on, const int* off,
                              bool (*match)(int, int), int row, bool key_direction)
{
    if (!multi) return match(common, row) ? "true" : "false";
    int next = qlx_read_nexttransition(bank);
    if ((next & 1) && match(common, row)) return "true";
    bool indep = qlx_read_is_independenttrans(bank) != 0;
    for (int j = 1; j <= 4; ++j) {
        // A key whose on value was not read (-1) is passed over, even if its off value is there.
        if (!(next & (1 << j)) || on[j] < 0) continue;
        int cand = on[j];
        // The off value replaces the on value only with independent transitions and a nonzero
        // direction for this key. If that off value is missing, cand is -1 and the key cannot
        // match.
        if (key_direction && off && indep && qlx_read_keytransdirection(bank, j) != 0)
            cand = off[j];
        if (cand >= 0 && match(cand, row)) return "true";
    }
    return "false";
}

// Like the readers below, this gives 0 when the mirror has no value. For this one 0 means not
// multi-program, so phase2_reads stops after the common read.
int qlx_read_programoutputmode(int bank)
{
    const uint8_t a[] = {QLX_EA_SETUP, 0x12, 0x0A, (uint8_t)bank};
    return read_byte_at(a, 4);
}
int qlx_read_nexttransition(int bank)
{
    // This address has no cmd2 byte, which is why qlx_enc_nexttransition packs its header in the
    // short form.
    const uint8_t a[] = {(uint8_t)bank, 0x10};
    return read_byte_at(a, 2);
}
int qlx_read_keytransdirection(int bank, int key)
{
    const uint8_t a[] = {(uint8_t)bank, 0x1E, 0, (uint8_t)key};
    return read_byte_at(a, 4);
}
int qlx_read_is_independenttrans(int bank)
{
    const uint8_t a[] = {QLX_EA_SETUP, 0x12, 4, (uint8_t)bank};
    return read_byte_at(a, 4);
}
int qlx_read_nondropkey(int bank)
{
    const uint8_t a[] = {QLX_EA_SETUP, 0x12, 7, (uint8_t)bank};
    return read_byte_at(a, 4);
}

int qlx_enc_transition(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    uint16_t cmd2 = req->cmdargp->cmd2;
    // The key's item is found by offset: row cmd2 plus keyid. Another cmd1 is logged and encoded
    // with the row's cmd2 as it stands.
    if (req->cmdargp->cmd1 == 0x11) cmd2 = (uint16_t)(cmd2 + req->keyid);
    else Log_Output(3, kModule, "qlx_enc_transition: unexpected cmd1 = 0x%02X.", req->cmdargp->cmd1);
    // The standard encoder puts num_arg1 into the message, so it is narrowed to 0 or 1 for the
    // call. The request belongs to the caller and gets its own value back.
    uint16_t keep = req->num_arg1;
    req->num_arg1 = keep ? 1 : 0;
    int rc = enc_on(req, out, qlx_enc_byte_std_with_numarg1, req->cmdargp->cmd1, cmd2);
    req->num_arg1 = keep;
    return rc;
}

int qlx_enc_transitionrate(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !short_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_transitionrate")) return -1;
    CmdData_t* node = header_node(req, out);
    if (!node) return -1;
    // cmd2 moves on by keyid, then the selector follows as the fourth address byte, and only then
    // may enc_bcd add the value. Text "30" thus ends the message with selector, 0x00, 0x30.
    node->data[5] = (uint8_t)(node->data[5] + req->keyid);
    append(node, selector(req->num_arg1));
    return enc_bcd(req, out, node);
}

int qlx_dec_transitionrate(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_bcd(blk, node, value, size);
}

int qlx_enc_wipepattern(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !short_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_wipepattern")) return -1;
    CmdData_t* node = header_node(req, out);
    // Same sequence as the rate encoder but without key offset and selector: the BCD word comes
    // straight after cmd2.
    if (!node) return -1;
    return enc_bcd(req, out, node);
}

int qlx_dec_wipepattern(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_bcd(blk, node, value, size);
}

int qlx_enc_position_an(ClientReqData_t* req, CmdData_t** out) { return position(req, out, false); }
int qlx_enc_position_an_abscmd1(ClientReqData_t* req, CmdData_t** out) { return position(req, out, true); }
int qlx_dec_position_an_h(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_position(blk, node, value, size, true);
}
int qlx_dec_position_an_v(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return dec_position(blk, node, value, size, false);
}

int qlx_enc_wipecenter(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    CmdData_t* node = header_node(req, out);
    if (!node) return -1;
    int id = req->cmdid;
    if (put_or_set(id)) {
        // A write sends 0x8000, the middle of the 16-bit range, for both axes and ignores the
        // value text. The mark makes it an absolute position instead of a step.
        append16(node, 0x8000);
        append16(node, 0x8000);
        node->data[4] |= QLX_WRITEBIT | 0x08;
    } else if (id == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    } else {
        node->data[4] |= 0x08;
    }
    return done(req, out, 0);
}

int qlx_enc_patternlimit(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !byte_ids(req->cmdid)) return -1;
    return qlx_enc_byte_std_nocmd2(req, out);
}

int qlx_enc_wipeedge(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, 25, 26); }

int qlx_dec_wipeedge(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    char t1[64], t2[64];
    copy_text(value, "", size);
    int r = two_texts(blk, node, t1, t2, sizeof t1);
    if (r <= 0) return r;
    // Equal texts stand for the pair as a whole. If they differ, a first item of "Border" gives
    // "Soft Border" whatever the second one is; other mixtures give "null".
    if (strcmp(t1, t2) == 0) copy_text(value, t1, size);
    else copy_text(value, strcmp(t1, "Border") == 0 ? "Soft Border" : "null", size);
    return 0;
}

int qlx_enc_direction(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_direction")) return -1;
    CmdData_t* node = header_node(req, out);
    if (!node) return -1;
    if (put_or_set(req->cmdid)) {
        // The item also holds the bit that qlx_enc_normalreverse writes, so bit 0 is carried over.
        // From 5, "Normal" gives (5 & 1) | 2 = 3; another text gives 5 again. The read uses the
        // message as address and must precede the append and the write bit.
        int cur = qlx_read_data1(node->data + 1);
        append(node, (uint8_t)((cur & 1) | (strcmp(req->value, "Normal") == 0 ? 2 : 4)));
    }
    if (!is_read(req->cmdid)) node->data[4] |= QLX_WRITEBIT;
    return done(req, out, 0);
}

int qlx_dec_direction(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int flag;
    copy_text(value, "", size);
    int b = gated_byte(blk, node, &flag);
    if (b == -1) return -1;
    if (b < 0) return 0;
    // Bit 1 is tested first and wins if both bits are set; with neither set the text is empty.
    copy_text(value, (b & 2) ? "Normal" : (b & 4) ? "Reverse" : "", size);
    // The item's flag is returned here, not a plain 0 as in the BCD and position decoders.
    return flag;
}

int qlx_enc_normalreverse(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_normalreverse")) return -1;
    CmdData_t* node = header_node(req, out);
    if (!node) return -1;
    if (put_or_set(req->cmdid)) {
        // Counterpart of qlx_enc_direction on the same kind of byte: only bit 0 changes and the
        // direction bits survive. From 4, "true" gives 5; from 5, another text gives 4.
        int cur = qlx_read_data1(node->data + 1);
        append(node, (uint8_t)(strcmp(req->value, "true") == 0 ? cur | 1 : cur & ~1));
    }
    if (!is_read(req->cmdid)) node->data[4] |= QLX_WRITEBIT;
    return done(req, out, 0);
}

int qlx_dec_normalreverse(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int flag;
    copy_text(value, "", size);
    int b = gated_byte(blk, node, &flag);
    if (b == -1) return -1;
    if (b < 0) return 0;
    copy_text(value, (b & 1) ? "true" : "false", size);
    return flag;
}

int qlx_enc_dustmix(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, 55, 56); }
int qlx_enc_mainmod_pairing(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, 38, 59); }
int qlx_enc_submod_pairing(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, 166, 187); }
int qlx_enc_mainmod_multi(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, 34, 35); }
int qlx_enc_submod_multi(ClientReqData_t* req, CmdData_t** out) { return two_items(req, out, 162, 163); }

// The item pair is decoded by the mask type decoder; nothing is added here.
int qlx_dec_pairing(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return qlx_dec_masktype(blk, node, value, size);
}

int qlx_enc_transition_phase2(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_transition_phase2")) return -1;
    CmdData_t* node = header_node(req, out);
    if (!node) return -1;
    // Selector 0 addresses the common item. A write stores the row's code num_arg2, not the value
    // text, and goes to this item only.
    append(node, 0);
    if (put_or_set(req->cmdid)) append(node, (uint8_t)req->num_arg2);
    if (!is_read(req->cmdid)) return done(req, out, (node->data[4] |= QLX_WRITEBIT, 0));
    qlx_update_cmddata_host(req, *out);
    // Reads add eight messages in the order the decoder counts on: cmd2 + 1 with selector 0 and 1,
    // cmd2 + 2 with 0 and 1, and so on to cmd2 + 4. Changing the order here would swap keys or on
    // and off values there.
    for (int i = 0; i < 8; ++i) {
        CmdData_t* n = header_node(req, out);
        // The earlier messages are already in the chain at this point; the -1 tells the caller
        // that it is incomplete.
        if (!n) return -1;
        n->data[5] = (uint8_t)(n->data[5] + i / 2 + 1);
        append(n, (uint8_t)(i & 1));
        // Only the new node is passed, as the ones before it have had their routing.
        qlx_update_cmddata_host(req, n);
    }
    return 0;
}

int qlx_dec_transition_phase2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int v[9], bank = 0;
    bool multi = false, changed = false;
    copy_text(value, "", size);
    int n = phase2_reads(blk, node, v, 9, &bank, &multi, &changed);
    if (n < 0) return -1;
    if (!changed) return 0;
    int on[5] = {-1, -1, -1, -1, -1}, off[5] = {-1, -1, -1, -1, -1};
    // After the common value in v[0], key j has its on value at v[2j - 1] and its off value at
    // v[2j]. With n = 4, key 2 gets on = v[3] while its off stays -1, so a short block leaves gaps
    // instead of stale numbers.
    for (int j = 1; j <= 4; ++j) {
        if (2 * j - 1 < n) on[j] = v[2 * j - 1];
        if (2 * j < n) off[j] = v[2 * j];
    }
    copy_text(value, qlx_phase2_decide(bank, multi, v[0], on, off, equal, node->num_arg2, true),
              size);
    return 0;
}

int qlx_enc_direction_phase2(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_direction_phase2")) return -1;
    int n1 = req->num_arg1;
    // num_arg1 is used as a bit of the direction byte, so a write accepts 1, 2 or 4 only, and
    // refuses others before a node is made.
    if (put_or_set(req->cmdid) && n1 != 1 && n1 != 2 && n1 != 4) return -1;
    CmdData_t* node = header_node(req, out);
    if (!node) return -1;
    if (put_or_set(req->cmdid)) {
        int cur = qlx_read_data1(node->data + 1);
        // Bit 1 follows the text "true" and leaves the rest alone. 2 and 4 exclude each other, so
        // the chosen one replaces both while bit 0 is kept: from 5, num_arg1 2 gives 3.
        int b = n1 == 1 ? (strcmp(req->value, "true") == 0 ? cur | 1 : cur & ~1) : (cur & 1) | n1;
        append(node, (uint8_t)b);
    }
    if (!is_read(req->cmdid)) return done(req, out, (node->data[4] |= QLX_WRITEBIT, 0));
    qlx_update_cmddata_host(req, *out);
    for (int i = 0; i < 4; ++i) {
        CmdData_t* n = header_node(req, out);
        if (!n) return -1;
        // The four key items lie 8 apart in cmd1, at 0x33, 0x3B, 0x43 and 0x4B, with cmd2 fixed at
        // 4. The row's own cmd1 and cmd2 serve the common item only.
        n->data[4] = (uint8_t)(0x33 + 8 * i);
        n->data[5] = 4;
        qlx_update_cmddata_host(req, n);
    }
    return 0;
}

int qlx_dec_direction_phase2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int v[5], bank = 0;
    bool multi = false, changed = false;
    copy_text(value, "", size);
    int n = phase2_reads(blk, node, v, 5, &bank, &multi, &changed);
    if (n < 0) return -1;
    if (!changed) return 0;
    int on[5] = {-1, -1, -1, -1, -1};
    // There is one value per key here, so key j is simply v[j]. No off list exists, and the
    // decision runs without the key direction.
    for (int j = 1; j <= 4 && j < n; ++j) on[j] = v[j];
    copy_text(value, qlx_phase2_decide(bank, multi, v[0], on, nullptr, shares_bit, node->num_arg1,
                                       false),
              size);
    return 0;
}

int qlx_enc_nexttransition(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_nexttransition")) return -1;
    int rc = 0;
    long v = 0;
    if (put_or_set(req->cmdid)) {
        char* end = nullptr;
        v = strtol(req->value, &end, 16);
        // An empty text needs its own test, because strtol would return 0 with *end at the
        // terminator and look like success. The check runs before a node is made, so bad text
        // leaves the chain as it was.
        if (!*req->value || *end || v < 0 || v > 255) return -1;
    }
    CmdData_t* node = header_node(req, out, true);
    if (!node) return -1;
    if (put_or_set(req->cmdid)) append(node, (uint8_t)v);
    if (!is_read(req->cmdid)) node->data[4] |= QLX_WRITEBIT;
    return done(req, out, rc);
}

int qlx_dec_nexttransition(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static const char* const kNames[] = {"BKGD, ", "Key1, ", "Key2, ", "Key3, ", "Key4, ",
                                         "KeyPriority, "};
    int flag;
    copy_text(value, "", size);
    int b = gated_byte(blk, node, &flag);
    if (b == -1) return -1;
    if (b < 0) return 0;
    std::string text;
    // Bits 0 to 5 pick the names in table order, and the separator is part of each name: 0x03
    // gives "BKGD, Key1, " with the trailing comma and blank. A byte without these bits gives an
    // empty text.
    for (int i = 0; i < 6; ++i)
        if (b & (1 << i)) text += kNames[i];
    copy_text(value, text.c_str(), size);
    return flag;
}

int qlx_enc_nondropkey(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !byte_ids(req->cmdid)) return -1;
    if (refused_read(req, "qlx_enc_nondropkey")) return -1;
    CmdData_t* node = header_node(req, out);
    if (!node) return -1;
    // The bank is an address byte here, behind cmd2, and has to be in place for reads as well as
    // writes.
    append(node, (uint8_t)req->num_arg1);
    if (put_or_set(req->cmdid)) {
        // One byte holds the marks of several keys, so the mask num_arg2 is set or cleared in the
        // current value. From 0x06 with mask 0x02, a text other than "true" gives 0x04.
        int cur = qlx_read_nondropkey(req->num_arg1);
        append(node, (uint8_t)(strcmp(req->value, "true") == 0 ? cur | req->num_arg2
                                                               : cur & ~req->num_arg2));
    }
    if (!is_read(req->cmdid)) node->data[4] |= QLX_WRITEBIT;
    return done(req, out, 0);
}

int qlx_dec_nondropkey(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    int flag;
    copy_text(value, "", size);
    int b = gated_byte(blk, node, &flag);
    if (b == -1) return -1;
    if (b < 0) return 0;
    // The same mask picks the bit again, this time from the path node's num_arg2.
    copy_text(value, (b & node->num_arg2) ? "true" : "false", size);
    return 0;
}

// A static object, so it is constructed at program start without a call from the functions above.
// The phase 2 decoders and qlx_dec_wipeedge are not listed; a decoder added to this file is not
// entered by itself.
static TallyGatedDecoders gWipeGated({qlx_dec_transitionrate, qlx_dec_wipepattern,
                                      qlx_dec_position_an_h, qlx_dec_position_an_v,
                                      qlx_dec_direction, qlx_dec_normalreverse,
                                      qlx_dec_nexttransition, qlx_dec_nondropkey,
                                      qlx_dec_pairing});
