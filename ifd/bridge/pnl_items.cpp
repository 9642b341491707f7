#include "bridge/pnl_items.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "core/bytes.h"
#include "core/ini.h"
#include "core/log.h"

namespace {

const int kModule = 11;
const size_t kMaxItems = 8192;

const PnlItemForm_t kForms[] = {
    {5, 0, 0, 0, 1},        // page switch: the page text
    {8, 0, 0, 0, 4},        // effects-unit selected channel mask
    {8, 1, 0, 0, 4},        // effects-unit reference channel mask
    {9, 0, 0, 0, 4},        // the menu panel's IP address
    {10, 6, 0, 0, 3},       // video format
    {10, 7, 0, 0, 1},       // system operation mode
    {10, 0x1000, 2, 1, 2},  // xpt assign (table, button)
    {10, 0x1003, 2, 1, 2},  // aux assign (box, delegation)
    {10, 0x1023, 0, 0, 1},  // next-transition flags
};

std::vector<PnlItemForm_t>& forms()
{
    static std::vector<PnlItemForm_t> all(std::begin(kForms), std::end(kForms));
    return all;
}

struct Item {
    BufHead_t head{0, 0, 0};
    std::vector<uint8_t> data;
};

std::map<std::string, Item>& items()
{
    static std::map<std::string, Item> m;
    return m;
}

// Width of the command field after the aid.
int cmd_width(int aid)
{
    if (aid == 5 || aid == 9) return 0;
    if (aid == 1 || aid == 6 || aid == 8 || aid == 0x1000) return 1;
    return 2;
}

struct Addr {
    std::string key;
    const PnlItemForm_t* form;
    int aid, cmd;
    int keyEnd;  // offset of the first value byte
    int end;     // offset behind the message
};

// Address of a panel message; false when its length field and form leave no room for it.
bool parse(const uint8_t* msg, int room, Addr* a)
{
    if (room < 6 || msg[1] != 4) return false;
    int len = be16(msg + 2);
    a->end = 4 + len;
    if (len < 2 || a->end > room) return false;
    a->aid = be16(msg + 4);
    int cw = cmd_width(a->aid);
    if (len < 2 + cw) return false;
    a->cmd = cw == 2 ? (be16(msg + 6) & 0x7FFF) : cw == 1 ? (msg[6] & 0x7F) : 0;
    a->form = pnl_item_form(a->aid, a->cmd);
    int keys = a->form ? a->form->keys : 0;
    a->keyEnd = 6 + cw + keys;
    if (a->keyEnd > a->end) return false;
    a->key.assign(4, '\0');
    a->key[0] = (char)(a->aid >> 8);
    a->key[1] = (char)a->aid;
    a->key[2] = (char)(a->cmd >> 8);
    a->key[3] = (char)a->cmd;
    a->key.append((const char*)msg + 6 + cw, (size_t)keys);
    return true;
}

int unreported_width(const PnlItemForm_t* f) { return f && f->width ? f->width : 4; }

void to_host16(std::vector<uint8_t>& d)
{
    for (size_t i = 0; i + 1 < d.size(); i += 2) {
        uint16_t v = be16(&d[i]);
        memcpy(&d[i], &v, 2);
    }
}

}  // namespace

const PnlItemForm_t* pnl_item_form(int aid, int cmd)
{
    for (const PnlItemForm_t& f : forms())
        if (f.aid == aid && f.cmd == cmd) return &f;
    return nullptr;
}

void pnl_item_form_add(const PnlItemForm_t* rows)
{
    for (; rows && (rows->aid || rows->cmd || rows->keys); rows++) forms().push_back(*rows);
}

void pnl_mirror_clear()
{
    items().clear();
    ++gMirrorEpoch;
}

int pnl_items_bufaccess(int mode, uint8_t* msg)
{
    if (!msg) return -1;
    Addr a;
    // A record for RD_DATA must leave room for the data in its BRIDGE_MSG_MAX buffer; other
    // messages are as long as their length field says (the link checked that they are whole).
    int room = mode == RD_DATA ? BRIDGE_MSG_MAX : 0x10004;
    if (!parse(msg, room, &a)) {
        Log_Output(3, kModule, "pnl_items_bufaccess: bad panel message.");
        return -1;
    }
    auto& m = items();
    auto it = m.find(a.key);
    // What the panel link brings is bounded: an item must fit a read record, and the number of
    // distinct items is capped so a misbehaving peer cannot take the daemon's memory.
    if (mode == WR_DATA && a.end > BRIDGE_MSG_MAX) {
        Log_Output(3, kModule, "pnl_items_bufaccess: item of [%d] bytes refused.", a.end);
        return -1;
    }
    if (it == m.end() && mode != RD_DATA && m.size() >= kMaxItems) {
        Log_Output(3, kModule, "pnl_items_bufaccess: item table full, aid [0x%04X] refused.", a.aid);
        return -1;
    }
    // Clearing or asking for an editor mark of an item never reported makes no item.
    if (it == m.end() && (mode == WR_PIEINQUIRY_OFF || mode == RD_PIEINQUIRY))
        return 0;
    if (it == m.end()) {
        if (mode == RD_DATA) {
            // Never reported: reads as zeros, and stays unmade until someone holds it.
            int at = a.keyEnd, w = unreported_width(a.form);
            if (at + w > BRIDGE_MSG_MAX) return -1;
            memset(msg + at, 0, (size_t)w);
            put_be16(msg + 2, (uint16_t)(at + w - 4));
            return 0;
        }
        it = m.emplace(a.key, Item()).first;
        it->second.data.assign((size_t)unreported_width(a.form), 0);
    }
    Item& item = it->second;
    if (mode == WR_DATA) {
        item.data.assign(msg + a.keyEnd, msg + a.end);
        bool host16 = a.form ? a.form->host16 : item.data.size() == 2;
        if (host16) to_host16(item.data);
        bufhead_mark_written(&item.head);
        return item.head.flag;
    }
    if (mode == RD_DATA) {
        int at = a.keyEnd;
        if (at + (int)item.data.size() > BRIDGE_MSG_MAX) return -1;
        if (!item.data.empty()) memcpy(msg + at, item.data.data(), item.data.size());
        put_be16(msg + 2, (uint16_t)(at + item.data.size() - 4));
        return item.head.flag;
    }
    uint8_t flag = item.head.flag;
    bufhead_apply(mode, &item.head, &flag, RD_PIEINQUIRY);
    return flag;
}

int pnl_access(int mode, uint8_t* msg)
{
    return panel_bridgefunc_bufaccess(mode, msg);
}

namespace {

int read_channel_nibbles(int selector, int host, uint8_t* out)
{
    *out = 0;
    if (host < 3 || host > 6) return -1;
    uint8_t rec[BRIDGE_MSG_MAX] = {0, 4, 0, 3, 0, 8, (uint8_t)selector};
    if (pnl_access(RD_DATA, rec) < 0) return -1;
    // Bytes 7-8 the word of channels 5 to 8, 9-10 the word of channels 1 to 4.
    uint16_t hi = be16(rec + 7), lo = be16(rec + 9);
    int shift = 4 * (host - 3);
    *out = (uint8_t)(((lo >> shift) & 0x0F) | (((hi >> shift) & 0x0F) << 4));
    return 0;
}

// The menu panel's address item (aid 9): bytes 6-9 of the record.
bool read_ip(uint8_t out[4])
{
    uint8_t rec[BRIDGE_MSG_MAX] = {0, 4, 0, 2, 0, 9};
    if (pnl_access(RD_DATA, rec) < 0) {
        memset(out, 0, 4);
        return false;
    }
    memcpy(out, rec + 6, 4);
    return true;
}

}  // namespace

int panel_bridgefunc_get_fxurefch(int host, uint8_t* out) { return read_channel_nibbles(1, host, out); }
int panel_bridgefunc_get_fxuselch(int host, uint8_t* out) { return read_channel_nibbles(0, host, out); }

int pnl_read_simulmode()
{
    // Asked for by many decoders each pass: the record is not cleared whole. Its read goes
    // through the set-up table, which reads the 8 bytes of the request and writes the mode
    // byte behind them; the bytes further on are only ever written by this same read.
    static thread_local uint8_t rec[BRIDGE_MSG_MAX];
    static const uint8_t kRequest[9] = {0, 4, 0, 4, 0, 10, 0, 7, 0};
    memcpy(rec, kRequest, sizeof kRequest);
    if (pnl_access(RD_DATA, rec) < 0) return 0;
    return rec[8];
}

int is_pnl_dualsimulmode() { return pnl_read_simulmode() == 2 ? 1 : 0; }

int pnl_read_ipaddr(uint8_t* out)
{
    read_ip(out);
    return 4;
}

int pnl_read_unitid()
{
    uint8_t ip[4];
    read_ip(ip);
    return ip[3];
}

int pnl_read_myhostid()
{
    uint8_t ip[4];
    read_ip(ip);
    if (ip[3] == 0) return InitInfo.DebugMode ? 1 : 0;
    return ip[3];
}

int pnl_read_ctrllanid()
{
    uint8_t ip[4];
    read_ip(ip);
    return ip[1] & 0x7F;
}
