/*
 * Keeps the shotbox, master snapshot and master timeline registers in memory and plays the panel's
 * part for them. A host message enters through RegisterForm, which checks its frame, picks one of
 * three stores by aid and kind byte, then reads or changes a register there. Replies and change
 * notices are built from the store after the change, so they carry what is really held.
 * RegisterLoad and RegisterHeld reach the same stores without a message, for register files. State
 * lasts as long as the process and is shared by seeds, live messages and files.
 */
#include "forms_registers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

namespace {

enum { kShotbox = 13, kMaster = 15, kWrite = 0x8000, kLocked = 1, kStored = 2 };

// An entry may exist without holding a stored register: only the kStored bit in attr tells them
// apart.
struct Register {
    std::array<uint8_t, 8> label{};
    uint8_t attr = 0;
    std::vector<uint8_t> contents;
};

struct Kind {
    size_t contents_size;
    std::map<int, Register> regs;
    uint16_t current = 0;
};

// 0 master snapshot, 1 master timeline, 2 shotbox.
Kind& kind(int k)
{
    static Kind kinds[3] = {{90, {}, 0}, {90, {}, 0}, {136, {}, 0}};
    return kinds[k];
}

// Creates the register on first access, with zeroed contents of the kind's full size and kStored
// clear. A read of an untouched register is therefore answered with zeros. Entries of a std::map
// stay put when others are added, so a caller may hold two of these references at once.
Register& reg_of(int k, int r)
{
    Register& g = kind(k).regs[r];
    if (g.contents.empty())
        g.contents.assign(kind(k).contents_size, 0);
    return g;
}

int be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

void put16(Bytes& b, int v)
{
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

// A panel message [0][4][length][aid][cmd][data].
Bytes panel_msg(int aid, int cmd, const Bytes& data)
{
    // The length field counts aid, command and data but not the four bytes up to itself. A shotbox
    // label has 2 index bytes and 8 label bytes, so the field is 14 and the message 18 bytes.
    Bytes m = {0, 4};
    put16(m, static_cast<int>(data.size()) + 4);
    put16(m, aid);
    put16(m, cmd);
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

// The index bytes of a register item of kind k.
Bytes index_of(int k, int r)
{
    Bytes d;
    if (k < 2)
        d.push_back(static_cast<uint8_t>(k));
    put16(d, r);
    return d;
}

int aid_of(int k) { return k < 2 ? kMaster : kShotbox; }
// Contents are item 3 for the masters but item 2 for the shotbox, which leaves command 3 free to
// mean recall there.
int contents_cmd(int k) { return k < 2 ? 3 : 2; }

// One item of a register as sent: a change notice (write bit) or an answer.
Bytes item(int k, int r, int cmd, bool notice)
{
    Register& g = reg_of(k, r);
    Bytes d = index_of(k, r);
    if (cmd == 0)
        d.insert(d.end(), g.label.begin(), g.label.end());
    else if (cmd == 1)
        d.push_back(g.attr);
    else
        d.insert(d.end(), g.contents.begin(), g.contents.end());
    return panel_msg(aid_of(k), notice ? cmd | kWrite : cmd, d);
}

Bytes current_item(int k, bool notice)
{
    Bytes d;
    if (k < 2)
        d.push_back(static_cast<uint8_t>(k));
    put16(d, kind(k).current);
    return panel_msg(aid_of(k), notice ? 6 | kWrite : 6, d);
}

void send_register(LinkId link, ItemSink* out, int k, int r)
{
    if (!out)
        return;
    for (int cmd : {0, 1, contents_cmd(k)})
        out->sendItem(link, item(k, r, cmd, true));
}

}  // namespace

bool RegisterForm(LinkId link, const uint8_t* msg, size_t len, ItemSink* out)
{
    // The link matters only for live messages; a seed (null out) is accepted from either side.
    if (link != LinkId::Panel && out)
        return false;
    if (len < 8 || msg[0] != 0 || msg[1] != 4)
        return false;
    int aid = be16(msg + 4);
    if (aid != kShotbox && aid != kMaster)
        return false;
    size_t length = static_cast<size_t>(be16(msg + 2));
    if (length + 4 > len || length < 4)
        return true;  // ours, but cut short: nothing to do
    int cmdword = be16(msg + 6);
    bool write = cmdword & kWrite;
    int cmd = cmdword & 0x7FFF;
    const uint8_t* d = msg + 8;
    size_t n = length - 4;
    int k = 2;
    if (aid == kMaster) {
        // The masters' data starts with the kind byte. It is stripped here, so the code below sees
        // the same layout for all three kinds.
        if (n < 1 || d[0] > 1)
            return true;
        k = d[0];
        ++d;
        --n;
    }
    Kind& kd = kind(k);
    // Handled before the register number is parsed, because a read of the current register carries
    // no data after the kind byte.
    if (cmd == 6) {
        if (write && n >= 2) {
            kd.current = static_cast<uint16_t>(be16(d));
            if (out)
                out->sendItem(link, current_item(k, true));
        } else if (!write && out) {
            out->sendItem(link, current_item(k, false));
        }
        return true;
    }
    if (n < 2)
        return true;
    int r = be16(d);
    const uint8_t* v = d + 2;
    size_t vn = n - 2;
    // Masters run from 0 to 99, the shotbox from 1 to 99. A number outside is taken but ignored,
    // so it never creates an entry.
    if (r < (k < 2 ? 0 : 1) || r > 99)
        return true;
    if (!write) {
        if (out && (cmd == 0 || cmd == 1 || cmd == contents_cmd(k)))
            out->sendItem(link, item(k, r, cmd, false));
        return true;
    }
    Register& g = reg_of(k, r);
    if (cmd == 0) {  // rename: the label, zero-filled
        g.label.fill(0);
        std::copy(v, v + std::min<size_t>(vn, 8), g.label.begin());
        if (out)
            out->sendItem(link, item(k, r, 0, true));
    } else if (cmd == 1) {  // lock: bit 0 of the value
        if (vn < 1)
            return true;
        // Changes the lock bit alone: attr 3 (locked, stored) with value 0 becomes 2, still
        // stored.
        g.attr = static_cast<uint8_t>((g.attr & ~kLocked) | (v[0] & kLocked));
        if (out)
            out->sendItem(link, item(k, r, 1, true));
    } else if (cmd == contents_cmd(k)) {  // store
        // Cleared first, so a store shorter than the kind's size leaves no tail of the old
        // contents.
        std::fill(g.contents.begin(), g.contents.end(), 0);
        std::copy(v, v + std::min(vn, g.contents.size()), g.contents.begin());
        g.attr |= kStored;
        send_register(link, out, k, r);
    } else if (k == 2 && cmd == 3) {  // shotbox recall
        kd.current = static_cast<uint16_t>(r);
        if (out)
            out->sendItem(link, current_item(k, true));
    } else if (k < 2 && cmd == 0x102 && vn >= 2) {  // delete first to last
        // The end is cut to 99; an end below the first register deletes nothing. Entries stay in
        // the map, emptied and without kStored, and each is reported.
        int last = std::min(be16(v), 99);
        for (int i = r; i <= last; ++i) {
            Register& x = reg_of(k, i);
            x.attr = 0;
            x.label.fill(0);
            std::fill(x.contents.begin(), x.contents.end(), 0);
            send_register(link, out, k, i);
        }
    } else if (k < 2 && (cmd == 0x100 || cmd == 0x101 || cmd == 0x104) && vn >= 4) {
        int dst = be16(v), count = be16(v + 2);
        // Stops as soon as either side passes 99: a count of 10 from 95 to 10 handles 95 to 99
        // only.
        for (int i = 0; i < count && r + i <= 99 && dst + i <= 99; ++i) {
            Register& s = reg_of(k, r + i);
            Register& t = reg_of(k, dst + i);
            if (cmd == 0x104) {
                std::swap(s, t);
            } else {
                t = s;
                // The emptied source gets a full-size zero vector, so its contents notice keeps
                // the usual length.
                if (cmd == 0x101)
                    s = Register{{}, 0, std::vector<uint8_t>(kd.contents_size, 0)};
            }
            send_register(link, out, k, dst + i);
            if (cmd != 0x100)
                send_register(link, out, k, r + i);
        }
    }
    return true;
}

bool RegisterLoad(int k, int r, const uint8_t label[8], bool locked, const Bytes& contents, ItemSink& out)
{
    if (k < 0 || k > 2 || r < (k < 2 ? 0 : 1) || r > 99)
        return false;
    Register& g = reg_of(k, r);
    std::copy(label, label + 8, g.label.begin());
    // Replaces the whole attribute, so a lock held before the load does not survive an unlocked
    // file.
    g.attr = static_cast<uint8_t>(kStored | (locked ? kLocked : 0));
    std::fill(g.contents.begin(), g.contents.end(), 0);
    std::copy(contents.begin(), contents.begin() + std::min(contents.size(), g.contents.size()), g.contents.begin());
    send_register(LinkId::Panel, &out, k, r);
    return true;
}

bool RegisterHeld(int k, int r, uint8_t label[8], bool* locked, Bytes* contents)
{
    if (k < 0 || k > 2)
        return false;
    // Uses find rather than reg_of, so asking creates no entry; on false the outputs are left
    // untouched.
    auto it = kind(k).regs.find(r);
    if (it == kind(k).regs.end() || !(it->second.attr & kStored))
        return false;
    std::copy(it->second.label.begin(), it->second.label.end(), label);
    *locked = it->second.attr & kLocked;
    contents->assign(it->second.contents.begin(), it->second.contents.end());
    return true;
}
