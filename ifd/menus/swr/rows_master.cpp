// Master snapshot, master timeline and shotbox register commands, current registers and
// register lists (see rows_master.h), with their menu rows.
#include "menus/swr/rows_master.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/pnl_items.h"
#include "bridge/pnl_shotbox.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/util.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/swr/rows.h"
#include "menus/swr/snapshot.h"

// Slots 0-19, 26, 40-44.
const uint8_t isaddregion_sn[MASTER_SLOTS] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0,
    0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
// Slots 0-19, 24, 25, 27-30, 32-44.
const uint8_t isaddregion_ef[MASTER_SLOTS] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0,
    0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Slots 0-19, 24-30, 32-44.
const uint8_t isaddregion[MASTER_SLOTS] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0,
    0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

enum { kModule = 2110, kAidShotbox = 13, kAidMs = 15, kWrite = 0x8000 };
enum { kAttrLocked = 0x01, kAttrStored = 0x02 };

// The form a command id asks for.
enum Form { kNone, kWriteForm, kAssignForm, kReadForm };
Form form_of(int cmdid)
{
    switch (cmdid) {
    case CMD_PUT:
    case CMD_SET: return kWriteForm;
    case CMD_ASSIGN: return kAssignForm;
    case CMD_ADD:
    case CMD_REMOVE:
    case CMD_GET:
    case CMD_READ:
    case CMD_INITREAD: return kReadForm;
    default: return kNone;  // 9, 10, 11 and ids out of range
    }
}

// The comma fields of a value, blanks around them trimmed; with blanks, a field holding
// blanks splits further (the shotbox's slot fields come separated by commas and blanks).
std::vector<std::string> fields(const char* text, bool blanks)
{
    std::vector<std::string> out;
    std::string t = text;
    size_t at = 0;
    for (;;) {
        size_t e = t.find(',', at);
        std::string f = t.substr(at, e == std::string::npos ? std::string::npos : e - at);
        size_t a = f.find_first_not_of(' '), b = f.find_last_not_of(' ');
        f = a == std::string::npos ? "" : f.substr(a, b - a + 1);
        if (blanks && f.find(' ') != std::string::npos) {
            size_t p = 0;
            while (p < f.size()) {
                size_t q = f.find(' ', p);
                std::string w = f.substr(p, q == std::string::npos ? std::string::npos : q - p);
                if (!w.empty())
                    out.push_back(w);
                if (q == std::string::npos)
                    break;
                p = q + 1;
            }
        } else {
            out.push_back(f);
        }
        if (e == std::string::npos)
            break;
        at = e + 1;
    }
    if (out.size() == 1 && out[0].empty())
        out.clear();
    return out;
}

// A decimal number 0 to 65535, or -1.
long number(const std::string& s)
{
    if (s.empty())
        return -1;
    for (char c : s)
        if (c < '0' || c > '9')
            return -1;
    errno = 0;
    long v = strtol(s.c_str(), nullptr, 10);
    return errno || v > 0xFFFF ? -1 : v;
}

void put16(std::vector<uint8_t>& d, long v)
{
    d.push_back((uint8_t)(v >> 8));
    d.push_back((uint8_t)v);
}

// The master kind of the request (num_arg1), or -1.
int master_kind(const ClientReqData_t* req)
{
    return req->num_arg1 <= 1 ? req->num_arg1 : -1;
}

// One master message: the write form with data, the assign form [kind] with the write bit,
// the read form [kind]. 0, or -1 for a refused request (nothing built).
int master_msg(ClientReqData_t* req, CmdData_t** out, int cmd,
               bool (*data_of)(const ClientReqData_t*, std::vector<uint8_t>&), const char* who)
{
    Log_Output(0, kModule, "%s: ENTER", who);
    int kind = master_kind(req);
    Form f = form_of(req->cmdid);
    if (!out || kind < 0 || f == kNone)
        return -1;
    std::vector<uint8_t> d = {(uint8_t)kind};
    if (f == kWriteForm && !data_of(req, d)) {
        Log_Output(0, kModule, "%s: value [%s] refused, EXIT", who, req->value);
        return -1;
    }
    ss_pnl_msg(out, kAidMs, f == kReadForm ? cmd : cmd | kWrite, d.data(), (int)d.size());
    Log_Output(0, kModule, "%s: EXIT", who);
    return 0;
}

bool ms_current(const ClientReqData_t* req, std::vector<uint8_t>& d)
{
    std::vector<std::string> f = fields(req->value, false);
    long reg = f.empty() ? -1 : number(f[0]);
    if (reg < 0)
        return false;
    put16(d, reg);
    return true;
}

bool ms_store(const ClientReqData_t* req, std::vector<uint8_t>& d)
{
    std::vector<std::string> f = fields(req->value, false);
    long reg = f.empty() ? -1 : number(f[0]);
    if (reg < 0)
        return false;
    put16(d, reg);
    const uint8_t* mask = d[0] == 0 ? isaddregion_sn : isaddregion_ef;
    size_t next = 1;
    for (int s = 0; s < MASTER_SLOTS; ++s) {
        long v = 0;
        if (mask[s]) {
            if (next < f.size())
                v = number(f[next]);
            ++next;
        }
        put16(d, v < 0 ? 0 : v);
    }
    return true;
}

bool ms_lock(const ClientReqData_t* req, std::vector<uint8_t>& d)
{
    std::vector<std::string> f = fields(req->value, false);
    long reg = f.empty() ? -1 : number(f[0]);
    if (reg < 0)
        return false;
    put16(d, reg);
    d.push_back(f.size() > 1 && f[1] == "true" ? 3 : 2);
    return true;
}

bool ms_copy(const ClientReqData_t* req, std::vector<uint8_t>& d)
{
    std::vector<std::string> f = fields(req->value, false);
    if (f.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        long v = number(f[(size_t)i]);
        if (v < 0)
            return false;
        put16(d, v);
    }
    d.push_back(f.size() > 3 && f[3] == "true" ? 1 : 3);
    return true;
}

bool ms_delete(const ClientReqData_t* req, std::vector<uint8_t>& d)
{
    std::vector<std::string> f = fields(req->value, false);
    if (f.size() < 2)
        return false;
    long first = number(f[0]), last = number(f[1]);
    if (first < 0 || last < 0)
        return false;
    put16(d, first);
    put16(d, last);
    return true;
}

bool ms_rename(const ClientReqData_t* req, std::vector<uint8_t>& d)
{
    const char* comma = strchr(req->value, ',');
    if (!comma)
        return false;
    long reg = number(std::string((const char*)req->value, comma));
    size_t len = strlen(comma + 1);
    if (reg < 0 || len < 1 || len > 8)
        return false;  // the panel keeps names of 1 to 8 characters
    put16(d, reg);
    d.insert(d.end(), comma + 1, comma + 1 + len);
    return true;
}

// The current register of the node's stored read, as "%d" while it is to be sent.
int current_register(ClientReqDataQueue_t* blk, char* value, int size, int at, const char* who)
{
    if (size > 0)
        value[0] = '\0';
    static uint8_t rec[BRIDGE_MSG_MAX];
    int n = blk && blk->length >= 2 ? be16(blk->cmd_array) + 2 : -1;
    if (n < 0 || n > blk->length || pnl_dec_pack_pnlcommand(n, blk->cmd_array, rec) != 0) {
        Log_Output(3, kModule, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    int flag = pnl_access(RD_DATA, rec);
    if (flag < 0)
        return -1;
    if (TallyMode || (flag & BUFHEAD_NEEDSEND)) {
        uint16_t v;
        memcpy(&v, rec + at, 2);  // the panel bridge keeps it in host order
        snprintf(value, (size_t)size, "%d", v);
    }
    return 0;
}

// Shotbox messages: [register] data as given.
int shotbox_msg(ClientReqData_t* req, CmdData_t** out, int cmd, const std::vector<uint8_t>& d)
{
    ss_pnl_msg(out, kAidShotbox, cmd, d.data(), (int)d.size());
    (void)req;
    return 0;
}

bool put_or_set(const ClientReqData_t* req)
{
    return req->cmdid == CMD_PUT || req->cmdid == CMD_SET;
}

// The register that starts a shotbox command value: 1 to 99, or -1.
long shotbox_register(const std::string& s)
{
    long reg = number(s);
    return reg >= 1 && reg <= SHOTBOX_REGISTERS ? reg : -1;
}

// A slot field "S<number>" (snapshot, flag 1) or "E<number>" (effect, flag 2); anything else
// is an empty slot.
void slot_field(const std::string& s, uint8_t* flag, long* num)
{
    *flag = 0;
    *num = 0;
    if (s.size() < 2 || (s[0] != 'S' && s[0] != 'E'))
        return;
    long v = number(s.substr(1));
    if (v < 0)
        return;
    *flag = s[0] == 'S' ? 1 : 2;
    *num = v;
}

// Queues "<path><value>" CR LF to every client of the node.
void queue_line(const CmdString_t* node, const std::string& value)
{
    std::string line = std::string(node->strp ? node->strp : "") + value + "\r\n";
    for (int c = 0; c < SENDQ_CLIENTS; ++c)
        if (node->cid & (1u << c))
            ifd_queue_client_text(c, line.c_str(), (int)line.size());
}

// The stored reads of a block, one framed message each.
template <typename Fn>
void each_stored(const ClientReqDataQueue_t* blk, Fn fn)
{
    for (int pos = 0; pos + 2 <= blk->length;) {
        int count = be16(blk->cmd_array + pos);
        if (count < 8 || pos + 2 + count > blk->length)
            break;
        fn(blk->cmd_array + pos);
        pos += 2 + count;
    }
}

}  // namespace

// ---- masters ----------------------------------------------------------------------------------

int pnl_enc_ms_snapshot_register_current(ClientReqData_t* req, CmdData_t** out)
{
    return master_msg(req, out, 6, ms_current, "pnl_enc_ms_snapshot_register_current");
}

int pnl_enc_ms_snapshot_register_store(ClientReqData_t* req, CmdData_t** out)
{
    return master_msg(req, out, 3, ms_store, "pnl_enc_ms_snapshot_register_store");
}

int pnl_enc_ms_snapshot_register_lock(ClientReqData_t* req, CmdData_t** out)
{
    return master_msg(req, out, 1, ms_lock, "pnl_enc_ms_snapshot_register_lock");
}

int pnl_enc_ms_snapshot_register_copy(ClientReqData_t* req, CmdData_t** out)
{
    return master_msg(req, out, 0x100, ms_copy, "pnl_enc_ms_snapshot_register_copy");
}

int pnl_enc_ms_snapshot_register_move(ClientReqData_t* req, CmdData_t** out)
{
    return master_msg(req, out, 0x101, ms_copy, "pnl_enc_ms_snapshot_register_move");
}

int pnl_enc_ms_snapshot_register_swap(ClientReqData_t* req, CmdData_t** out)
{
    return master_msg(req, out, 0x104, ms_copy, "pnl_enc_ms_snapshot_register_swap");
}

int pnl_enc_ms_snapshot_register_delete(ClientReqData_t* req, CmdData_t** out)
{
    return master_msg(req, out, 0x102, ms_delete, "pnl_enc_ms_snapshot_register_delete");
}

int pnl_enc_ms_snapshot_register_rename(ClientReqData_t* req, CmdData_t** out)
{
    return master_msg(req, out, 0, ms_rename, "pnl_enc_ms_snapshot_register_rename");
}

int pnl_dec_ms_snapshot_register_current(ClientReqDataQueue_t* blk, CmdString_t*, char* value,
                                         int size)
{
    // [0][4][length][aid][cmd][kind][register]
    return current_register(blk, value, size, 9, "pnl_dec_ms_snapshot_register_current");
}

// ---- shotbox ----------------------------------------------------------------------------------

int shotbox_enc_register_current(ClientReqData_t* req, CmdData_t** out)
{
    Form f = form_of(req->cmdid);
    if (!out || f == kNone)
        return -1;
    std::vector<uint8_t> d;
    if (f == kWriteForm) {
        std::vector<std::string> v = fields(req->value, false);
        long reg = v.empty() ? -1 : number(v[0]);
        if (reg < 0)
            return -1;
        put16(d, reg);
    }
    return shotbox_msg(req, out, f == kReadForm ? 6 : 6 | kWrite, d);
}

int shotbox_enc_register_store(ClientReqData_t* req, CmdData_t** out)
{
    if (!out || !put_or_set(req))
        return -1;
    std::vector<std::string> v = fields(req->value, true);
    long reg = v.empty() ? -1 : shotbox_register(v[0]);
    if (reg < 0 || v.size() < 2 || (v[1] != "true" && v[1] != "false")) {
        Log_Output(0, kModule, "shotbox_enc_register_store: value [%s] refused.", req->value);
        return -1;
    }
    std::vector<uint8_t> d;
    put16(d, reg);
    d.push_back(v[1] == "true" ? 1 : 0);  // auto run
    size_t next = 2;
    for (int s = 0; s < MASTER_SLOTS; ++s) {
        uint8_t flag = 0;
        long num = 0;
        if (isaddregion[s]) {
            if (next < v.size())
                slot_field(v[next], &flag, &num);
            ++next;
        }
        d.push_back(flag);
        put16(d, num);
    }
    return shotbox_msg(req, out, 2 | kWrite, d);
}

int shotbox_enc_register_recall(ClientReqData_t* req, CmdData_t** out)
{
    if (!out || !put_or_set(req))
        return -1;
    std::vector<std::string> v = fields(req->value, false);
    long reg = v.empty() ? -1 : number(v[0]);
    if (reg < 0)
        return -1;
    std::vector<uint8_t> d;
    put16(d, reg);
    return shotbox_msg(req, out, 3 | kWrite, d);
}

int shotbox_enc_register_lock(ClientReqData_t* req, CmdData_t** out)
{
    Form f = form_of(req->cmdid);
    if (!out || f == kNone)
        return -1;
    std::vector<uint8_t> d;
    put16(d, req->num_arg1);
    CmdData_t* node = ss_pnl_msg(out, kAidShotbox, f == kReadForm ? 1 : 1 | kWrite, d.data(),
                                 (int)d.size());
    if (f != kWriteForm)
        return 0;
    // The value byte goes behind the register by the panel's standard conversion.
    if (pnl_convert_byte_std(node->data + 1, req->value, PNL_CONV_TOMSG, 0) != 0)
        return -1;
    int length = be16(node->data + 2) + 1;
    node->data[2] = (uint8_t)(length >> 8);
    node->data[3] = (uint8_t)length;
    node->length = (uint16_t)(node->length + 1);
    return 0;
}

int shotbox_enc_register_rename(ClientReqData_t* req, CmdData_t** out)
{
    if (!out || !put_or_set(req))
        return -1;
    const char* comma = strchr(req->value, ',');
    long reg = comma ? number(std::string((const char*)req->value, comma)) : -1;
    if (reg < 0)
        return -1;
    std::vector<uint8_t> d;
    put16(d, reg);
    char label[SHOTBOX_LABEL] = {};
    memcpy(label, comma + 1, strnlen(comma + 1, sizeof label));  // cut at 8, zero-filled
    d.insert(d.end(), label, label + sizeof label);
    return shotbox_msg(req, out, 0 | kWrite, d);
}

int shotbox_dec_register_current(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    // [0][4][length][aid][cmd][register]
    return current_register(blk, value, size, 8, "shotbox_dec_register_current");
}

// ---- register lists ---------------------------------------------------------------------------

std::string master_list_value(int kind, int reg, const char* label, uint8_t attr,
                              const uint8_t* contents)
{
    bool stored = attr & kAttrStored;
    char head[64], name[33];
    ifd_list_name(name, sizeof name, label, sizeof name - 1, kModule, "master_list_value");
    snprintf(head, sizeof head, "%d,%s,%s,%s", reg, name, stored ? "" : "E",
             attr & kAttrLocked ? "L" : "");
    std::string v = head;
    const uint8_t* mask = kind == 0 ? isaddregion_sn : isaddregion_ef;
    for (int s = 0; s < MASTER_SLOTS; ++s) {
        if (!mask[s])
            continue;
        v += ',';
        int slot = be16(contents + 2 * s);
        if (stored && slot != 0)
            v += std::to_string(slot);
    }
    return v;
}

std::string shotbox_list_value(int reg, const char* label, uint8_t attr,
                               const uint8_t* contents)
{
    bool stored = attr & kAttrStored;
    char head[64], name[33];
    ifd_list_name(name, sizeof name, label, sizeof name - 1, kModule, "shotbox_list_value");
    snprintf(head, sizeof head, "%d,%s,%s,%s", reg, name, attr & kAttrLocked ? "L" : "",
             contents[0] ? "AR" : "");
    std::string v = head;
    for (int s = 0; s < MASTER_SLOTS; ++s) {
        if (!isaddregion[s])
            continue;
        v += ',';
        const uint8_t* slot = contents + 1 + 3 * s;
        if (!stored || !(slot[0] & 3))
            continue;
        char f[16];
        snprintf(f, sizeof f, "%s%03d", slot[0] & 1 ? "S" : "E", be16(slot + 1));
        v += f;
    }
    return v;
}

int pnl_enc_ms_snapshot_register_list(ClientReqData_t* req, CmdData_t** out)
{
    int kind = master_kind(req);
    if (!out || kind < 0)
        return -1;
    if (req->cmdid != CMD_ADD && req->cmdid != CMD_REMOVE && req->cmdid != CMD_READ &&
        req->cmdid != CMD_INITREAD)
        return -1;
    for (int reg = 0; reg < MS_REGISTERS; ++reg) {
        const uint8_t d[] = {(uint8_t)kind, (uint8_t)(reg >> 8), (uint8_t)reg};
        for (int cmd : {1, 0, 3})
            ss_pnl_msg(out, kAidMs, cmd, d, (int)sizeof d);
    }
    return 0;
}

int shotbox_enc_register_list(ClientReqData_t* req, CmdData_t** out)
{
    if (!out)
        return -1;
    if (req->cmdid != CMD_ADD && req->cmdid != CMD_REMOVE && req->cmdid != CMD_READ &&
        req->cmdid != CMD_INITREAD)
        return -1;
    for (int cmd : {1, 0, 2})
        for (int reg = 1; reg <= SHOTBOX_REGISTERS; ++reg) {
            const uint8_t d[] = {(uint8_t)(reg >> 8), (uint8_t)reg};
            ss_pnl_msg(out, kAidShotbox, cmd, d, (int)sizeof d);
        }
    return 0;
}

namespace {
// Work tables of the list decoders, cleared on every run.
struct ListWork {
    char label[MS_REGISTERS][17];
    uint8_t attr[MS_REGISTERS];
    uint8_t contents[MS_REGISTERS][SHOTBOX_CONTENTS];
    bool send[MS_REGISTERS];
};
ListWork gWork;
}  // namespace

int pnl_dec_ms_snapshot_register_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                      int size)
{
    if (size > 0)
        value[0] = '\0';
    int kind = node ? node->num_arg1 : -1;
    if (kind != 0 && kind != 1)
        return -1;
    int32_t& mark = kind == 0 ? IsMasterSnapshotRegChangedAll : IsMasterEffectRegChangedAll;
    if (!mark || !blk)
        return 1;
    memset(&gWork, 0, sizeof gWork);
    each_stored(blk, [&](const uint8_t* stored) {
        const uint8_t* m = stored + 2;  // [0][4][length][aid][cmd][kind][register]
        if ((m[4] << 8 | m[5]) != kAidMs || m[8] != kind)
            return;
        int reg = be16(m + 9);
        if (reg >= MS_REGISTERS)
            return;
        int cmd = be16(m + 6) & 0x7FFF, r = -1;
        if (cmd == 1)
            r = pnl_dec_ms_snapshot_register_list_attr(stored, &gWork.attr[reg]);
        else if (cmd == 0)
            r = pnl_dec_ms_snapshot_register_list_label(stored, gWork.label[reg]);
        else if (cmd == 3)
            r = pnl_dec_ms_snapshot_register_list_contents(stored, gWork.contents[reg]);
        if (r == 0)
            gWork.send[reg] = true;
    });
    for (int reg = 0; reg < MS_REGISTERS; ++reg)
        if (gWork.send[reg])
            queue_line(node, master_list_value(kind, reg, gWork.label[reg], gWork.attr[reg],
                                               gWork.contents[reg]));
    mark = 0;
    return 1;
}

int shotbox_dec_register_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    if (size > 0)
        value[0] = '\0';
    if (!IsShotboxRegChangedAll || !blk || !node)
        return 1;
    memset(&gWork, 0, sizeof gWork);
    each_stored(blk, [&](const uint8_t* stored) {
        const uint8_t* m = stored + 2;  // [0][4][length][aid][cmd][register]
        if ((m[4] << 8 | m[5]) != kAidShotbox)
            return;
        int reg = be16(m + 8);
        if (reg < 1 || reg > SHOTBOX_REGISTERS)
            return;
        int cmd = be16(m + 6) & 0x7FFF, r = -1;
        if (cmd == 1)
            r = pnl_dec_shotbox_attribute(stored, &gWork.attr[reg]);
        else if (cmd == 0)
            r = pnl_dec_shotbox_label(stored, gWork.label[reg]);
        else if (cmd == 2)
            r = pnl_dec_shotbox_contents(stored, gWork.contents[reg]);
        if (r == 0)
            gWork.send[reg] = true;
    });
    for (int reg = 1; reg <= SHOTBOX_REGISTERS; ++reg)
        if (gWork.send[reg])
            queue_line(node, shotbox_list_value(reg, gWork.label[reg], gWork.attr[reg],
                                                gWork.contents[reg]));
    IsShotboxRegChangedAll = 0;
    return 1;
}

namespace {
// The register lists answer only after a register write raised their list's mark.
const TallyCountedDecoders kRegisterListsCounted(panel_register_writes,
                                                 {pnl_dec_ms_snapshot_register_list,
                                                  shotbox_dec_register_list});
}  // namespace

// ---- rows -------------------------------------------------------------------------------------

namespace {

#define MS_ROW(name, kind, cmd1, enc, dec) SWR_ROW(name, CW(CW_NUMARG1, kind), cmd1, 0, enc, dec, -1)
#define MS_ROWS(kind)                                                                         \
    MS_ROW("Lock", kind, 1, pnl_enc_ms_snapshot_register_lock, nullptr),                      \
        MS_ROW("Copy", kind, 0x100, pnl_enc_ms_snapshot_register_copy, nullptr),              \
        MS_ROW("Move", kind, 0x101, pnl_enc_ms_snapshot_register_move, nullptr),              \
        MS_ROW("Swap", kind, 0x104, pnl_enc_ms_snapshot_register_swap, nullptr),              \
        MS_ROW("Delete", kind, 0x102, pnl_enc_ms_snapshot_register_delete, nullptr),          \
        MS_ROW("Rename", kind, 0, pnl_enc_ms_snapshot_register_rename, nullptr)

const CmdArg_t kMsEdit0[] = {MS_ROW("Store", 0, 3, pnl_enc_ms_snapshot_register_store, nullptr), SWR_END};
const CmdArg_t kMsEdit1[] = {MS_ROW("Store", 1, 3, pnl_enc_ms_snapshot_register_store, nullptr), SWR_END};
#define MS_STORE_RECALL(kind, edit)                                                           \
    MS_ROW("Current Register", kind, 6, pnl_enc_ms_snapshot_register_current,                 \
           pnl_dec_ms_snapshot_register_current),                                             \
        MS_ROW("List", kind, 0, pnl_enc_ms_snapshot_register_list,                            \
               pnl_dec_ms_snapshot_register_list),                                            \
        SWR_NODE("Edit", CW(CW_NUMARG1, kind), edit), SWR_END
const CmdArg_t kMsStoreRecall0[] = {MS_STORE_RECALL(0, kMsEdit0)};
const CmdArg_t kMsStoreRecall1[] = {MS_STORE_RECALL(1, kMsEdit1)};
const CmdArg_t kMasterSnapshot[] = {
    SWR_NODE("Store/Recall", CW(CW_NUMARG1, 0), kMsStoreRecall0), MS_ROWS(0), SWR_END};
const CmdArg_t kMasterTimeline[] = {
    SWR_NODE("Store/Recall", CW(CW_NUMARG1, 1), kMsStoreRecall1), MS_ROWS(1), SWR_END};

#define SB_ROW(name, cmd1, enc, dec) SWR_ROW(name, 0, cmd1, 0, enc, dec, -1)
#define SB_LOCK(name, n) \
    SWR_ROW(name, CW(CW_NUMARG1, n), 1, 0, shotbox_enc_register_lock, pnl_dec_byte_std, -1)
const CmdArg_t kSbLock[] = {
    SB_LOCK("0", 0), SB_LOCK("1", 1), SB_LOCK("2", 2), SB_LOCK("3", 3), SB_LOCK("4", 4),
    SB_LOCK("5", 5), SB_LOCK("6", 6), SB_LOCK("7", 7), SB_LOCK("8", 8), SB_LOCK("9", 9),
    SB_LOCK("10", 10), SB_LOCK("11", 11), SB_LOCK("12", 12), SB_LOCK("13", 13), SB_LOCK("14", 14),
    SB_LOCK("15", 15), SB_LOCK("16", 16), SB_LOCK("17", 17), SB_LOCK("18", 18), SB_LOCK("19", 19),
    SB_LOCK("20", 20), SB_LOCK("21", 21), SB_LOCK("22", 22), SB_LOCK("23", 23), SB_LOCK("24", 24),
    SB_LOCK("25", 25), SB_LOCK("26", 26), SB_LOCK("27", 27), SB_LOCK("28", 28), SB_LOCK("29", 29),
    SB_LOCK("30", 30), SB_LOCK("31", 31), SB_LOCK("32", 32), SB_LOCK("33", 33), SB_LOCK("34", 34),
    SB_LOCK("35", 35), SB_LOCK("36", 36), SB_LOCK("37", 37), SB_LOCK("38", 38), SB_LOCK("39", 39),
    SB_LOCK("40", 40), SB_LOCK("41", 41), SB_LOCK("42", 42), SB_LOCK("43", 43), SB_LOCK("44", 44),
    SB_LOCK("45", 45), SB_LOCK("46", 46), SB_LOCK("47", 47), SB_LOCK("48", 48), SB_LOCK("49", 49),
    SB_LOCK("50", 50), SB_LOCK("51", 51), SB_LOCK("52", 52), SB_LOCK("53", 53), SB_LOCK("54", 54),
    SB_LOCK("55", 55), SB_LOCK("56", 56), SB_LOCK("57", 57), SB_LOCK("58", 58), SB_LOCK("59", 59),
    SB_LOCK("60", 60), SB_LOCK("61", 61), SB_LOCK("62", 62), SB_LOCK("63", 63), SB_LOCK("64", 64),
    SB_LOCK("65", 65), SB_LOCK("66", 66), SB_LOCK("67", 67), SB_LOCK("68", 68), SB_LOCK("69", 69),
    SB_LOCK("70", 70), SB_LOCK("71", 71), SB_LOCK("72", 72), SB_LOCK("73", 73), SB_LOCK("74", 74),
    SB_LOCK("75", 75), SB_LOCK("76", 76), SB_LOCK("77", 77), SB_LOCK("78", 78), SB_LOCK("79", 79),
    SB_LOCK("80", 80), SB_LOCK("81", 81), SB_LOCK("82", 82), SB_LOCK("83", 83), SB_LOCK("84", 84),
    SB_LOCK("85", 85), SB_LOCK("86", 86), SB_LOCK("87", 87), SB_LOCK("88", 88), SB_LOCK("89", 89),
    SB_LOCK("90", 90), SB_LOCK("91", 91), SB_LOCK("92", 92), SB_LOCK("93", 93), SB_LOCK("94", 94),
    SB_LOCK("95", 95), SB_LOCK("96", 96), SB_LOCK("97", 97), SB_LOCK("98", 98), SB_LOCK("99", 99),
    SWR_END,
};
const CmdArg_t kSbEdit[] = {
    SB_ROW("Store", 2, shotbox_enc_register_store, nullptr),
    SB_ROW("Recall", 3, shotbox_enc_register_recall, nullptr),
    SWR_END,
};
const CmdArg_t kSbStoreRecall[] = {
    SB_ROW("Current Register", 6, shotbox_enc_register_current, shotbox_dec_register_current),
    SB_ROW("List", 0, shotbox_enc_register_list, shotbox_dec_register_list),
    SWR_NODE("Edit", 0, kSbEdit),
    SWR_END,
};
const CmdArg_t kSbRename[] = {SB_ROW("Rename", 0, shotbox_enc_register_rename, nullptr), SWR_END};
const CmdArg_t kSbRegister[] = {
    SWR_NODE("Store/Recall", 0, kSbStoreRecall),
    SWR_NODE("Lock", 0, kSbLock),
    SWR_NODE("Rename", 0, kSbRename),
    SWR_END,
};
const CmdArg_t kShotbox[] = {SWR_NODE("Register", 0, kSbRegister), SWR_END};

const CmdArg_t kSnapshotRows[] = {
    SWR_NODE("Master Snapshot", CW(CW_AID, 15), kMasterSnapshot), SWR_END};
const CmdArg_t kEffectRows[] = {
    SWR_NODE("Master Timeline", CW(CW_AID, 15), kMasterTimeline), SWR_END};
const CmdArg_t kRootRows[] = {
    SWR_NODE("Snapshot", CW(CW_EA, 0x21), kSnapshotRows),
    SWR_NODE("Effect", 0, kEffectRows),
    SWR_NODE("Shotbox", CW(CW_AID, 13), kShotbox),
    SWR_END,
};

}  // namespace

TreeArea gSwrMasterArea("", kRootRows);
