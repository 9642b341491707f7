// The register lists of the switcher snapshot family. An encoder asks the processors for every
// register of its list (read, initread) and marks the list for a full send; the decoder queues
// one line a changed register to the node's clients itself and tells the tally pass that
// nothing is left to send (1).
#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/snapcache.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/swr/header.h"
#include "menus/swr/snapshot.h"
#include "menus/syspnl/setupcache.h"

namespace {

enum { kModule = 2100 };

const char* const kRegionWords[SS_REGION_COUNT] = {
    "P/P", "M/E-1", "M/E-2", "M/E-3", "User1", "User2", "User3", "User4", "User5",
    "User6", "User7", "User8", "FXU1", "FXU2", "FXU3", "FXU4", "FXU5", "FXU6",
    "FXU7", "FXU8", "RTR", "P/P Sub", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub"};

void append(CmdData_t* n, const uint8_t* data, int len, int bc_at, bool bc16)
{
    if (len <= 0 || n->length + len > CMDDATA_SIZE)
        return;
    memcpy(n->data + n->length, data, (size_t)len);
    n->length = (uint16_t)(n->length + len);
    if (bc16) {
        int c = (n->data[bc_at] << 8 | n->data[bc_at + 1]) + len;
        n->data[bc_at] = (uint8_t)(c >> 8);
        n->data[bc_at + 1] = (uint8_t)c;
    } else {
        n->data[bc_at] = (uint8_t)(n->data[bc_at] + len);
    }
}

// One list's change records and kill bit.
struct List {
    SSChange_t* recs;
    int count;
    uint32_t* kill;
    uint32_t bit;
};

bool is_swr_region(int r) { return (r >= 1 && r <= 12) || (r >= SS_REGION_PP_SUB && r <= 25); }
bool is_fxu_region(int r) { return r >= SS_REGION_FXU1 && r < SS_REGION_RTR; }
bool is_user_region(int r) { return r >= 5 && r <= 12; }

// The key list (0-15) of a key path: region 1-4, key 0-3.
int key_list(int region, int kind)
{
    if (region < 1 || region > 4 || kind < SS_KIND_KEY1 || kind > SS_KIND_KEY4)
        return -1;
    return (region - 1) * 4 + (kind - SS_KIND_KEY1);
}

bool list_of(int kind, int region, bool pattern, List* l)
{
    if (region < 1 || region > SS_REGION_COUNT)
        return false;
    if (kind == SS_KIND_SNAPSHOT) {
        *l = {IsSnapShotAttribChanged[0][region - 1], SS_REGISTERS, &SnapShotKillFlag[0],
              1u << (region - 1)};
        return true;
    }
    if (kind == SS_KIND_WIPE || kind == SS_KIND_FXU) {
        int w = ss_wipe_list(region);
        if (w < 0)
            return false;
        SSChange_t* recs = pattern ? (kind == SS_KIND_WIPE ? IsWipeSSPtnChanged[0][w] : IsFXUWipeSSPtnChanged[0][w])
                                   : (kind == SS_KIND_WIPE ? IsWipeSSAttribChanged[0][w] : IsFxuSSAttribChanged[0][w]);
        uint32_t* kill = pattern ? (kind == SS_KIND_WIPE ? &WipeSSPtnKillFlag[0] : &FXUWipeSSPtnKillFlag[0])
                                 : (kind == SS_KIND_WIPE ? &WipeSSKillFlag[0] : &FxuSSKillFlag[0]);
        *l = {recs, SS_WIPE_REGISTERS, kill, 1u << w};
        return true;
    }
    int k = key_list(region, kind);
    if (k < 0)
        return false;
    *l = {IsKeySSAttribChanged[0][k], SS_KEY_REGISTERS, &KeySSKillFlag[0], 1u << k};
    return true;
}

// The change-record part of an encoder, by command id; -1 for an id the lists do not serve.
int mark_list(const List& l, int cmdid)
{
    switch (cmdid) {
    case CMD_ADD:
    case CMD_READ:
    case CMD_INITREAD:
    case CMD_SUBSCRIBED:
        for (int r = 0; r < l.count; ++r) {
            if (cmdid == CMD_SUBSCRIBED && l.recs[r].subscribers < 127)
                ++l.recs[r].subscribers;
            l.recs[r].pending = l.recs[r].subscribers;
            l.recs[r].changed = SS_CHANGED_LIST;
        }
        *l.kill |= l.bit;
        snapcache_changed();
        return 0;
    case CMD_UNSUBSCRIBED:
        for (int r = 0; r < l.count; ++r)
            if (l.recs[r].subscribers > 0)
                --l.recs[r].subscribers;
        return 0;
    case CMD_REMOVE:
        return 0;
    default:
        return -1;
    }
}

bool marks(int cmdid) { return cmdid == CMD_ADD || cmdid == CMD_READ || cmdid == CMD_INITREAD || cmdid == CMD_SUBSCRIBED; }
bool reads(int cmdid) { return cmdid == CMD_READ || cmdid == CMD_INITREAD; }

// The extra marks of a list subscription: a snapshot region's temporary duration, a key list's
// recall mode.
void mark_extras(int kind, int region)
{
    if (kind == SS_KIND_SNAPSHOT && region != SS_REGION_RTR)
        IsSnapShotTempDuration[0][region - 1] = 1;
    int k = key_list(region, kind);
    if (k >= 0)
        IsKeySSRecallMode[0][k / 4][k % 4] = 1;
    snapcache_changed();
}

// Reads of a snapshot region (kind 6).
void snapshot_reads(ClientReqData_t* req, CmdData_t** chain, int region)
{
    if (is_swr_region(region)) {
        const uint8_t code = (uint8_t)ss_region_code(region);
        uint8_t a, b;
        ss_region_bitmap(region, &a, &b);
        const bool user = is_user_region(region);
        static const int kAttrs[] = {0x02, 0x03, 0x04, 0x08, 0x0D, 0x06};
        for (int cmd2 : kAttrs) {
            if (cmd2 == 0x04 && user)
                continue;
            int last = cmd2 == 0x08 ? SS_REGISTERS + 1 : SS_REGISTERS;
            for (int i = 1; i <= last; ++i) {
                uint8_t reg = (uint8_t)(i > SS_REGISTERS ? 0 : i);
                if (cmd2 == 0x0D) {
                    const uint8_t d[] = {reg, a, b, 0, 0};
                    ss_swr_msg(req, chain, 0x08, cmd2, d, sizeof d);
                } else if (cmd2 == 0x06 && user) {
                    uint8_t d[2 + 48];
                    d[0] = reg;
                    d[1] = (uint8_t)(code | 0x40);
                    for (int c = 0; c < 48; ++c)
                        d[2 + c] = (uint8_t)((42 + c) | (c < 47 ? 0x80 : 0));
                    ss_swr_msg(req, chain, 0x08, cmd2, d, sizeof d);
                } else {
                    const uint8_t d[] = {reg, code};
                    ss_swr_msg(req, chain, 0x08, cmd2, d, sizeof d);
                }
            }
        }
        const uint8_t bm[] = {a, b};
        ss_swr_msg(req, chain, 0x08, 0x80, bm, 2);
        ss_swr_msg(req, chain, 0x08, 0x88, bm, 2);
        return;
    }
    if (is_fxu_region(region)) {
        static const int kAttrs[] = {0x20, 0x21, 0x22, 0x23, 0x1F};
        for (int cmd2 : kAttrs) {
            int last = cmd2 == 0x23 ? SS_REGISTERS + 1 : SS_REGISTERS;
            for (int i = 1; i <= last; ++i) {
                const uint8_t reg = (uint8_t)(i > SS_REGISTERS ? 0 : i);
                ss_fxu_msg(chain, region, 0x68, cmd2, &reg, 1);
            }
        }
        ss_fxu_msg(chain, region, 0x68, 0x40, nullptr, 0);
        ss_fxu_msg(chain, region, 0x68, 0x41, nullptr, 0);
        return;
    }
    if (region == SS_REGION_RTR) {
        for (int cmd : {1, 7, 0})
            for (int r = 0; r <= 99; ++r) {
                const uint8_t d[] = {0, (uint8_t)r, 0x00, 0xFF};
                ss_pnl_msg(chain, 19, cmd, d, cmd == 7 ? 4 : 2);
            }
    }
}

// Reads of a wipe (0x24) or effects-unit wipe (0x25) list, or of a key list.
void sub_reads(ClientReqData_t* req, CmdData_t** chain, int cmd1, int region, uint8_t item,
               int count)
{
    const uint8_t rc = (uint8_t)(ss_region_code(region) | 0x40);
    for (int r = 1; r <= count; ++r) {
        const uint8_t d[] = {(uint8_t)r, rc, item};
        ss_swr_msg(req, chain, cmd1, 0x0D, d, sizeof d);
    }
    const uint8_t d[] = {rc, item};
    ss_swr_msg(req, chain, cmd1, 0x80, d, sizeof d);
    ss_swr_msg(req, chain, cmd1, 0x88, d, sizeof d);
}

int sub_list_enc(ClientReqData_t* req, CmdData_t** out, int kind)
{
    List l;
    if (!list_of(kind, req->num_arg1, false, &l)) {
        // Not a list of this kind: nothing to read or mark.
        return reads(req->cmdid) || marks(req->cmdid) || req->cmdid == CMD_REMOVE ||
                       req->cmdid == CMD_UNSUBSCRIBED
                   ? 0
                   : -1;
    }
    if (reads(req->cmdid)) {
        if (kind == SS_KIND_WIPE || kind == SS_KIND_FXU) {
            // The key-wipe form (cmd1 0x53): its answers name the region byte and the kind.
            sub_reads(req, out, 0x53, req->num_arg1, kind == SS_KIND_WIPE ? 0x24 : 0x25,
                      SS_WIPE_REGISTERS);
        } else {
            int key = kind - SS_KIND_KEY1;
            sub_reads(req, out, 0x53, req->num_arg1, (uint8_t)(key + 18), SS_KEY_REGISTERS);
            const uint8_t d[] = {(uint8_t)(req->num_arg1 - 1), (uint8_t)key};
            ss_pnl_msg(out, 11, 4, d, 2);
        }
    }
    int rc = mark_list(l, req->cmdid);
    if (rc == 0 && marks(req->cmdid))
        mark_extras(kind, req->num_arg1);
    return rc;
}

// ---- decoding ---------------------------------------------------------------------------------

// A whole line (path included) to every client of the node.
void queue_raw(const CmdString_t* node, const std::string& line)
{
    std::string l = line + "\r\n";
    for (int c = 0; c < SENDQ_CLIENTS; ++c)
        if (node->cid & (1u << c))
            ifd_queue_client_text(c, l.c_str(), (int)l.size());
}

// A register's name as its list field: no separator or control character (ifd_list_name).
std::string label_of(const char* field)
{
    char name[33];
    return ifd_list_name(name, sizeof name, field, 32, kModule, "snapshot list");
}

// Sends the changed registers of a list, each line made by fmt(register index); KILL first
// when the list's kill flag is up.
template <typename Fmt>
void send_changed(const CmdString_t* node, const List& l, Fmt fmt)
{
    for (int r = 0; r < l.count; ++r) {
        SSChange_t& c = l.recs[r];
        if (!c.changed)
            continue;
        if (*l.kill & l.bit) {
            setup_list_kill(node);
            *l.kill &= ~l.bit;
        }
        setup_list_line(node, fmt(r).c_str());
        if (c.pending > 0)
            --c.pending;
        c.changed = 0;
    }
}

std::string region_contents(int region, const SnapShotAttrib_t& a)
{
    char buf[300];
    std::string s;
    if (region == SS_REGION_RTR) {
        for (int d = 127; d >= 0; --d) {
            snprintf(buf, sizeof buf, "%02x", a.xpt[d]);
            s += buf;
        }
    } else if (is_fxu_region(region)) {
        if (a.xpt[0])
            s = "FvFkBvBk";
    } else if (is_user_region(region)) {
        s += (a.xpt[0] & 2) ? "1" : "0";
        s += (a.xpt[0] & 1) ? "1" : "0";
        for (int i = 1; i <= 9; ++i) {
            snprintf(buf, sizeof buf, "%02x", a.xpt[i]);
            s += buf;
        }
        s += (a.xpt[10] & 2) ? "1" : "0";
        s += (a.xpt[10] & 1) ? "1" : "0";
    } else {
        static const char* const kFlags[10] = {"A", "B", "1", "2", "3", "4", "U1", "U2", "U3", "D2"};
        for (int i = 0; i < 10; ++i)
            if (a.xpt[i])
                s += kFlags[i];
    }
    return s;
}

std::string snapshot_line(int region, int r)
{
    const SnapShotAttrib_t& a = SnapShotAttribInfo[0][region - 1][r];
    char buf[64];
    snprintf(buf, sizeof buf, "%u,", (unsigned)(r + 1));
    std::string s = buf + label_of(a.label);
    if (!a.stored) {
        if (is_user_region(region))
            s += ",E,00000000000000000000,,,";
        else if (region == SS_REGION_RTR)
            s += ",E," + std::string(256, '0') + ",,,";
        else
            s += ",E,,,,";
        return s;
    }
    s += a.lock ? ",L," : ",,";
    s += region_contents(region, a);
    if (a.dissolve) {
        snprintf(buf, sizeof buf, ",%u", (unsigned)a.duration);
        s += buf;
    } else {
        s += ",";
    }
    s += a.autotrans ? ",T" : ",";
    if (a.gpi) {
        snprintf(buf, sizeof buf, ",%u", (unsigned)a.gpi);
        s += buf;
    } else {
        s += ",";
    }
    return s;
}

std::string sub_line(SSSubAttrib_t& a, uint16_t* ptn, int r)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%u,", (unsigned)(r + 1));
    std::string s = buf + label_of(a.label);
    if (!a.stored) {
        s += ",E";
        if (ptn)
            *ptn = 0;  // an empty register has no pattern either
    } else {
        s += a.lock ? ",L" : ",";
    }
    return s;
}

int sub_list_dec(CmdString_t* node, int kind, char* value)
{
    value[0] = '\0';
    List l;
    if (node->num_arg2 != kind && !(kind == SS_KIND_KEY1 && node->num_arg2 >= SS_KIND_KEY1 &&
                                    node->num_arg2 <= SS_KIND_KEY4))
        return 0;
    if (!list_of(node->num_arg2, node->num_arg1, false, &l))
        return 0;
    if (kind == SS_KIND_WIPE || kind == SS_KIND_FXU) {
        int w = ss_wipe_list(node->num_arg1);
        SSSubAttrib_t* recs = kind == SS_KIND_WIPE ? WipeSSAttribInfo[0][w] : FxuSSAttribInfo[0][w];
        uint16_t* ptn = kind == SS_KIND_WIPE ? WipeSSPtnInfo[0][w] : FXUWipeSSPtnInfo[0][w];
        send_changed(node, l, [&](int r) { return sub_line(recs[r], &ptn[r], r); });
        return 1;
    }
    int k = key_list(node->num_arg1, node->num_arg2);
    send_changed(node, l, [&](int r) { return sub_line(KeySSAttribInfo[0][k][r], nullptr, r); });
    if (IsKeySSRecallMode[0][k / 4][k % 4]) {
        std::string path = node->strp ? node->strp : "";
        size_t at = path.find("Attribute");
        if (at == std::string::npos) {
            // The mark stays for a node of the list whose path can carry the line; the trace
            // level keeps a lasting mark from filling the log.
            Log_Output(0, kModule, "qlx_dec_key_ss_list: invalid command [%s].", path.c_str());
            return 1;
        }
        IsKeySSRecallMode[0][k / 4][k % 4] = 0;
        uint32_t m = KeySSRecallMode[0][k / 4][k % 4];
        char buf[64];
        snprintf(buf, sizeof buf, "%x,%s,%s,%s", 1u << k, m & 2 ? "true" : "false",
                 m & 1 ? "true" : "false", m & 4 ? "true" : "false");
        queue_raw(node, path.substr(0, at) + "Attribute@Recall Mode#" + buf);
    }
    return 1;
}

}  // namespace

// ---- shared helpers ---------------------------------------------------------------------------

int ss_start(const ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    return req->ea != 0x21 ? 0 : 1;
}

const char* ss_region_word(int region)
{
    return region >= 1 && region <= SS_REGION_COUNT ? kRegionWords[region - 1] : nullptr;
}

int ss_region_code(int region)
{
    if (region >= 1 && region <= 12)
        return region;
    if (region >= SS_REGION_PP_SUB && region <= 25)
        return region - 9;
    return 0;
}

void ss_region_bitmap(int region, uint8_t* a, uint8_t* b)
{
    *a = *b = 0;
    if (region >= 1 && region <= 4)
        *a = (uint8_t)(1u << (region - 1));
    else if (region >= 5 && region <= 12)
        *b = (uint8_t)(1u << (region - 5));
    else if (region >= SS_REGION_PP_SUB && region <= 25)
        *a = (uint8_t)(0x10u << (region - SS_REGION_PP_SUB));
}

int ss_wipe_list(int region)
{
    if (region >= 1 && region <= 4)
        return region - 1;
    if (region >= SS_REGION_PP_SUB && region <= 25)
        return region - SS_REGION_PP_SUB + 4;
    return -1;
}

uint8_t ss_fxu_channel(int region)
{
    return is_fxu_region(region) ? (uint8_t)(1u << ((region - SS_REGION_FXU1) % 4)) : 0;
}

CmdData_t* ss_swr_msg(ClientReqData_t* req, CmdData_t** chain, int cmd1, int cmd2,
                      const uint8_t* data, int n)
{
    CmdData_t* node = cmddata_append(chain);
    if (qlx_enc_pack_qlxheader(req, node) != 0) {
        node->data[0] = QLX_HOST_SWR1;
        node->data[1] = QLX_PROTOCOL;
        node->data[2] = 3;
        node->length = 6;
    }
    node->data[3] = 0x21;
    node->data[4] = (uint8_t)cmd1;
    node->data[5] = (uint8_t)cmd2;
    append(node, data, n, 2, false);
    uint16_t map = 0;
    qlx_get_real_sendhostid(&map, req);
    if (map)
        qlx_create_commands_hostmap(req, node, map);
    return node;
}

CmdData_t* ss_fxu_msg(CmdData_t** chain, int region, int cmd1, int cmd2, const uint8_t* data,
                      int n)
{
    CmdData_t* node = cmddata_append(chain);
    const uint8_t head[] = {(uint8_t)(region - SS_REGION_FXU1 < 4 ? 3 : 4), 8, 4,
                            ss_fxu_channel(region), (uint8_t)cmd1, (uint8_t)(cmd2 >> 8),
                            (uint8_t)cmd2};
    memcpy(node->data, head, sizeof head);
    node->length = sizeof head;
    append(node, data, n, 2, false);
    return node;
}

CmdData_t* ss_pnl_msg(CmdData_t** chain, int aid, int cmd, const uint8_t* data, int n)
{
    CmdData_t* node = cmddata_append(chain);
    const uint8_t head[] = {0, 4, 0, 4, (uint8_t)(aid >> 8), (uint8_t)aid, (uint8_t)(cmd >> 8),
                            (uint8_t)cmd};
    memcpy(node->data, head, sizeof head);
    node->length = sizeof head;
    append(node, data, n, 2, true);
    return node;
}

// ---- encoders ---------------------------------------------------------------------------------

int qlx_enc_ss_list(ClientReqData_t* req, CmdData_t** out)
{
    if (int s = ss_start(req, out); s <= 0)
        return s;
    switch (req->num_arg2) {
    case SS_KIND_WIPE: return qlx_enc_wipe_ss_list(req, out);
    case SS_KIND_FXU: return qlx_enc_fxu_ss_list(req, out);
    case SS_KIND_SNAPSHOT: break;
    default: return qlx_enc_key_ss_list(req, out);
    }
    List l;
    if (!list_of(SS_KIND_SNAPSHOT, req->num_arg1, false, &l))
        return marks(req->cmdid) || req->cmdid == CMD_UNSUBSCRIBED || req->cmdid == CMD_REMOVE ? 0 : -1;
    if (reads(req->cmdid))
        snapshot_reads(req, out, req->num_arg1);
    int rc = mark_list(l, req->cmdid);
    if (rc == 0 && marks(req->cmdid))
        mark_extras(SS_KIND_SNAPSHOT, req->num_arg1);
    return rc;
}

int qlx_enc_wipe_ss_list(ClientReqData_t* req, CmdData_t** out)
{
    return req && out ? sub_list_enc(req, out, SS_KIND_WIPE) : -1;
}

int qlx_enc_fxu_ss_list(ClientReqData_t* req, CmdData_t** out)
{
    return req && out ? sub_list_enc(req, out, SS_KIND_FXU) : -1;
}

int qlx_enc_key_ss_list(ClientReqData_t* req, CmdData_t** out)
{
    return req && out ? sub_list_enc(req, out, req->num_arg2) : -1;
}

int qlx_enc_ss_wipe_patternattr(ClientReqData_t* req, CmdData_t** out)
{
    if (int s = ss_start(req, out); s <= 0)
        return s;
    int kind = req->num_arg2;
    List l;
    if ((kind != SS_KIND_WIPE && kind != SS_KIND_FXU) || !list_of(kind, req->num_arg1, true, &l))
        return 0;
    if (reads(req->cmdid)) {
        const uint8_t rc = (uint8_t)(ss_region_code(req->num_arg1) | 0x40);
        const uint8_t item = kind == SS_KIND_WIPE ? 0x24 : 0x25;
        for (int r = 1; r <= SS_WIPE_REGISTERS; ++r) {
            const uint8_t d[] = {(uint8_t)r, rc, item};
            ss_swr_msg(req, out, kind == SS_KIND_WIPE ? 0x55 : 0x56, 0x00, d, sizeof d);
        }
    }
    return mark_list(l, req->cmdid);
}

int qlx_enc_ss_clip_event_list(ClientReqData_t* req, CmdData_t** out)
{
    if (int s = ss_start(req, out); s <= 0)
        return s;
    const int region = req->num_arg1;
    if (!is_user_region(region))
        return 1;
    const int user = region - 5;
    if (reads(req->cmdid)) {
        const uint8_t rc = (uint8_t)(ss_region_code(region) | 0x40);
        for (int cmd2 : {0x10, 0x11, 0x12, 0x14, 0x15})
            for (int r = 1; r <= SS_REGISTERS; ++r) {
                uint8_t d[2 + SS_FMS] = {(uint8_t)r, rc};
                for (int f = 0; f < SS_FMS; ++f)
                    d[2 + f] = (uint8_t)((0x6E + f) | (f < SS_FMS - 1 ? 0x80 : 0));
                ss_swr_msg(req, out, 0x08, cmd2, d, sizeof d);
            }
        for (int r = 1; r <= SS_REGISTERS; ++r)
            for (int f = 0; f < SS_FMS; ++f) {
                const uint8_t d[] = {(uint8_t)r, rc, (uint8_t)(0x6E + f)};
                ss_swr_msg(req, out, 0x08, 0x13, d, sizeof d);
            }
    }
    // The clip lists keep their kill bits in the second word: the first is the snapshot lists'.
    const List l = {&IsSSClipAttribChanged[0][user][0][0], SS_FMS * SS_REGISTERS,
                    &SnapShotKillFlag[1], 1u << user};
    return mark_list(l, req->cmdid);
}

// ---- decoders ---------------------------------------------------------------------------------

int qlx_dec_ss_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    if (!node || !value || size < 1)
        return -1;
    value[0] = '\0';
    qlx_dec_wipe_ss_list(blk, node, value, size);
    qlx_dec_fxu_ss_list(blk, node, value, size);
    qlx_dec_key_ss_list(blk, node, value, size);
    value[0] = '\0';
    if (node->ea != 0x21 || node->num_arg2 != SS_KIND_SNAPSHOT)
        return 1;
    const int region = node->num_arg1;
    List l;
    if (!list_of(SS_KIND_SNAPSHOT, region, false, &l))
        return 1;
    send_changed(node, l, [&](int r) { return snapshot_line(region, r); });
    if (region != SS_REGION_RTR && IsSnapShotTempDuration[0][region - 1]) {
        std::string path = node->strp ? node->strp : "";
        size_t at = path.find("List");
        if (at == std::string::npos) {
            Log_Output(3, kModule, "qlx_dec_ss_list: invalid command [%s].", path.c_str());
            IsSnapShotTempDuration[0][region - 1] = 0;
            return 1;
        }
        char buf[16];
        snprintf(buf, sizeof buf, "%u", (unsigned)SnapShotTempDuration[0][region - 1]);
        queue_raw(node, path.substr(0, at) + "Temporary Duration#" + buf);
        IsSnapShotTempDuration[0][region - 1] = 0;
    }
    return 1;
}

int qlx_dec_wipe_ss_list(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    if (!node || !value || size < 1)
        return -1;
    return sub_list_dec(node, SS_KIND_WIPE, value);
}

int qlx_dec_fxu_ss_list(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    if (!node || !value || size < 1)
        return -1;
    return sub_list_dec(node, SS_KIND_FXU, value);
}

int qlx_dec_key_ss_list(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    if (!node || !value || size < 1)
        return -1;
    return sub_list_dec(node, SS_KIND_KEY1, value);
}

int qlx_dec_ss_wipe_patternattr(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    if (!node || !value || size < 1)
        return -1;
    value[0] = '\0';
    const int kind = node->num_arg2;
    List l;
    if ((kind != SS_KIND_WIPE && kind != SS_KIND_FXU) || !list_of(kind, node->num_arg1, true, &l))
        return 0;
    int w = ss_wipe_list(node->num_arg1);
    const uint16_t* ptn = kind == SS_KIND_WIPE ? WipeSSPtnInfo[0][w] : FXUWipeSSPtnInfo[0][w];
    send_changed(node, l, [&](int r) {
        char buf[32];
        snprintf(buf, sizeof buf, "%u,%u", (unsigned)(r + 1), (unsigned)ptn[r]);
        return std::string(buf);
    });
    return 1;
}

int qlx_dec_ss_clip_event_list(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    if (!node || !value || size < 1)
        return -1;
    value[0] = '\0';
    const int region = node->num_arg1;
    if (node->ea != 0x21 || !is_user_region(region))
        return 1;
    const int user = region - 5;
    const List l = {&IsSSClipAttribChanged[0][user][0][0], SS_FMS * SS_REGISTERS,
                    &SnapShotKillFlag[1], 1u << user};
    // Registers outside, outputs inside: walk the records in that order.
    for (int r = 0; r < SS_REGISTERS; ++r)
        for (int f = 0; f < SS_FMS; ++f) {
            SSChange_t& c = IsSSClipAttribChanged[0][user][f][r];
            if (!c.changed)
                continue;
            if (*l.kill & l.bit) {
                setup_list_kill(node);
                *l.kill &= ~l.bit;
            }
            const SSClipAttrib_t& a = SSClipAttribInfo[0][user][f][r];
            char buf[128];
            int n = snprintf(buf, sizeof buf, "FM%d,%u,%s%s%s%.32s,", f + 1, (unsigned)(r + 1),
                             a.event ? "ON," : "OFF,", a.autoplay ? "ON," : "OFF,",
                             a.loop ? "ON," : "OFF,", a.name);
            if (a.start_tc[0])
                n += snprintf(buf + n, sizeof buf - n, "%d,", a.start_tc[1] << 8 | a.start_tc[2]);
            else
                n += snprintf(buf + n, sizeof buf - n, "-1,");
            if (a.stop_tc[0])
                snprintf(buf + n, sizeof buf - n, "%d", a.stop_tc[1] << 8 | a.stop_tc[2]);
            else
                snprintf(buf + n, sizeof buf - n, "-1");
            setup_list_line(node, buf);
            if (c.pending > 0)
                --c.pending;
            c.changed = 0;
        }
    return 1;
}

// The list decoders read only the snapshot caches' change records and flags: the tally pass runs
// them when the caches' count moved.
static TallyCountedDecoders gListsCounted(snapcache_changes,
                                          {qlx_dec_ss_list, qlx_dec_wipe_ss_list,
                                           qlx_dec_fxu_ss_list, qlx_dec_key_ss_list,
                                           qlx_dec_ss_wipe_patternattr,
                                           qlx_dec_ss_clip_event_list});
