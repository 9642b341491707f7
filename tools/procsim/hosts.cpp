#include "hosts.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "forms_registers.h"
#include "forms_regfile.h"
#include "forms_fmem.h"
#include "forms_fxupnl.h"
#include "forms_initread.h"
#include "forms_unitdiag.h"
#include "forms_knob.h"
#include "forms_pnlsetup.h"
#include "forms_effregs.h"
#include "forms_timeline.h"
#include "forms_snapshot.h"
#include "forms_sram.h"
#include "forms_macro.h"
#include "forms_boardexist.h"
#include "forms_buslink.h"
#include "forms_testfire.h"
#include "forms_ddr.h"
#include "forms_default.h"

const char* LinkName(LinkId link)
{
    return link == LinkId::Panel ? "panel" : "proc";
}

HostKind KindOfHost(uint8_t host)
{
    switch (host) {
    case 0:
        return HostKind::Panel;
    case 1:
    case 2:
    case 128:
        return HostKind::Switcher;
    case 3:
    case 4:
    case 5:
    case 6:
    case 129:
    case 130:
        return HostKind::Effects;
    default:
        return HostKind::Unknown;
    }
}

bool SplitByHost(const Bytes& msg, const std::function<void(const uint8_t*, size_t)>& fn, std::string& why)
{
    size_t pos = 0;
    while (pos < msg.size()) {
        size_t left = msg.size() - pos;
        const uint8_t* p = msg.data() + pos;
        HostKind kind = KindOfHost(p[0]);
        if (kind == HostKind::Unknown) {
            why = "unknown host " + std::to_string(p[0]);
            return false;
        }
        size_t head = kind == HostKind::Panel ? 4 : 3;
        if (left < head) {
            why = "short host message of " + std::to_string(left) + " bytes";
            return false;
        }
        size_t count = kind == HostKind::Panel ? (static_cast<size_t>(p[2]) << 8 | p[3]) : p[2];
        if (count == 0) {
            why = "host " + std::to_string(p[0]) + " message with count 0";
            return false;
        }
        if (head + count > left) {
            why = "host " + std::to_string(p[0]) + " count " + std::to_string(count) + " beyond the item";
            return false;
        }
        fn(p, head + count);
        pos += head + count;
    }
    return true;
}

namespace {
// The item store: one value a (unit, channel, address) of each kind. The address of an item is
// what a read of it carries after the message head; a write carries the address and then the
// value. The store learns addresses from the reads it sees; a write whose address was never
// read takes all but its last byte (panel) or its first three bytes (switchers, effects units)
// as the address.
struct Store {
    std::map<std::string, Bytes> values;
    std::set<Bytes> known[3];
    // By kind, unit and channel: the whole bodies of writes whose address no read had shown
    // yet, oldest first, at most kUnkeyedMax each.
    std::map<std::string, std::deque<Bytes>> unkeyed;
};
constexpr size_t kUnkeyedMax = 4096;
Store& store()
{
    static Store s;
    return s;
}

std::string StoreKey(HostKind kind, int unit, int channel, const Bytes& addr)
{
    std::string k = std::to_string(static_cast<int>(kind)) + "/" + std::to_string(unit) + "/" +
                    std::to_string(channel) + "/";
    k.append(addr.begin(), addr.end());
    return k;
}

// Where the write bit sits in a body: the panel's command word (after the aid), the switchers'
// cmd1 (after the effect address), the effects units' cmd1.
size_t WriteBitAt(HostKind kind)
{
    return kind == HostKind::Panel ? 2 : kind == HostKind::Switcher ? 1 : 0;
}

// The body after the head that the address starts in, with the write bit cleared.
struct Parsed {
    HostKind kind;
    bool write;
    Bytes body;         // address (and value) bytes, write bit cleared
    size_t headLen;     // bytes before body
    std::vector<int> units;
    std::vector<int> channels;  // effects units: channel bit numbers; others {0}
};

bool Parse(const uint8_t* m, size_t len, Parsed& p)
{
    p.kind = KindOfHost(m[0]);
    p.channels = {0};
    if (p.kind == HostKind::Panel) {
        if (len < 8)
            return false;
        p.write = (m[6] & 0x80) != 0;
        p.headLen = 4;
        p.body.assign(m + 4, m + len);
        p.body[WriteBitAt(p.kind)] &= 0x7F;
        p.units = {0};
        return true;
    }
    if (len < 5)
        return false;
    p.write = (m[4] & 0x80) != 0;
    if (p.kind == HostKind::Switcher) {
        p.headLen = 3;
        p.units = m[0] == 128 ? std::vector<int>{1, 2} : std::vector<int>{m[0]};
    } else {
        static const std::map<int, std::vector<int>> groups = {
            {129, {3, 5}}, {130, {4, 6}}};
        auto g = groups.find(m[0]);
        p.units = g != groups.end() ? g->second : std::vector<int>{m[0]};
        p.headLen = 4;
        p.channels.clear();
        for (int n = 0; n < 8; ++n)
            if (m[3] & (1 << n))
                p.channels.push_back(n);
    }
    p.body.assign(m + p.headLen, m + len);
    p.body[WriteBitAt(p.kind)] &= 0x7F;
    return true;
}

// The index bytes after cmd2 that an effects-unit item's address carries (GPI port, crop
// index, texture number, wipe-mode group and number, the pattern-modify key), so that a write
// never seen read keeps one value an index.
size_t EffectsIndexBytes(const Bytes& body)
{
    if (body.size() < 3)
        return 0;
    const int cmd1 = body[0] & 0x7F, cmd2 = body[2];
    switch (cmd1) {
    case 0x02: return cmd2 == 0x10 || cmd2 == 0x11 || cmd2 == 0x18 || cmd2 == 0x19 ? 1 : 0;
    case 0x0D: return cmd2 <= 0x07 ? 2 : 0;
    case 0x70: return body[1] == 0 && cmd2 == 0x24 ? 1 : body[1] == 0 && cmd2 == 0x0C ? 2 : 0;
    case 0x62: return cmd2 == 0x00 ? 4 : 0;
    case 0x65: return cmd2 <= 0x01 ? 4 : 0;
    default: return 0;
    }
}

// The index bytes after cmd2 of a switcher's GPI items (ea 0x20, cmd1 0x17): the GPI bit of the
// trigger types (kinds 0 and 2), bit and slot of the actions (1 and 3), bit, slot and converter
// of the FC format assignment (4).
size_t SwitcherIndexBytes(const Bytes& body)
{
    if (body.size() < 3 || body[0] != 0x20 || (body[1] & 0x7F) != 0x17)
        return 0;
    switch (body[2]) {
    case 0: case 2: return 1;
    case 1: case 3: return 2;
    case 4: return 3;
    default: return 0;
    }
}

size_t AddressLength(const Parsed& p)
{
    const std::set<Bytes>& known = store().known[static_cast<int>(p.kind)];
    size_t best = 0;
    for (const Bytes& k : known)
        if (k.size() < p.body.size() && k.size() > best && std::equal(k.begin(), k.end(), p.body.begin()))
            best = k.size();
    if (best)
        return best;
    if (p.kind == HostKind::Panel) {
        size_t known_form = PanelItemAddressLength(p.body.data(), p.body.size());
        if (known_form)
            return known_form;
    }
    size_t def = p.kind == HostKind::Panel ? p.body.size() - 1 : 3;
    if (p.kind == HostKind::Effects)
        def += EffectsIndexBytes(p.body);
    if (p.kind == HostKind::Switcher)
        def += SwitcherIndexBytes(p.body);
    return def < p.body.size() ? def : p.body.size() - 1;
}

// One message of the item, from the host byte, with the write bit when it reports a write.
Bytes Compose(const Parsed& p, int unit, int channel, const Bytes& addr, const Bytes& value, bool writeBit)
{
    Bytes body = addr;
    body.insert(body.end(), value.begin(), value.end());
    if (writeBit && body.size() > WriteBitAt(p.kind))
        body[WriteBitAt(p.kind)] |= 0x80;
    Bytes m;
    if (p.kind == HostKind::Panel) {
        m = {0, 4, static_cast<uint8_t>(body.size() >> 8), static_cast<uint8_t>(body.size())};
    } else if (p.kind == HostKind::Switcher) {
        m = {static_cast<uint8_t>(unit), 3, static_cast<uint8_t>(body.size())};
    } else {
        m = {static_cast<uint8_t>(unit), 8, static_cast<uint8_t>(body.size() + 1),
             static_cast<uint8_t>(1u << channel)};
    }
    m.insert(m.end(), body.begin(), body.end());
    return m;
}

// A switcher's output ports (ea 0x20): a port's assignment is written and reported in one of two
// forms, cmd1 0xB3 (port, signal: class 1) and 0xB4 (port, class, signal: the edit preview, the
// preset bus and the aux buses), and read by one message, cmd1 0x33 with the port. The store
// keeps each form under its own address; a port holds the form written last.
constexpr uint8_t kPortShort = 0x33, kPortClassed = 0x34;
bool IsOutPort(const Parsed& p)
{
    return p.kind == HostKind::Switcher && p.body.size() >= 3 && p.body[0] == 0x20 &&
           (p.body[1] == kPortShort || p.body[1] == kPortClassed);
}

// A port written in one form forgets what the other form held.
void ForgetOtherPortForm(const Parsed& p)
{
    if (!IsOutPort(p) || p.body.size() < 4)
        return;
    const Bytes other = {0x20, p.body[1] == kPortShort ? kPortClassed : kPortShort, p.body[2]};
    for (int unit : p.units)
        store().values.erase(StoreKey(p.kind, unit, 0, other));
}

// A port's read is answered with the form the port holds, as the switcher reports an
// assignment (write bit set); a port that holds nothing answers its start, the short form with
// signal 0, with start values on (false: not answered).
bool OutPortRead(LinkId link, const Parsed& p, ItemSink& out)
{
    if (!IsOutPort(p) || p.body[1] != kPortShort || p.body.size() != 3)
        return false;
    const int unit = p.units.front();
    for (uint8_t form : {kPortShort, kPortClassed}) {
        const Bytes addr = {0x20, form, p.body[2]};
        auto it = store().values.find(StoreKey(p.kind, unit, 0, addr));
        if (it != store().values.end()) {
            out.sendItem(link, Compose(p, unit, 0, addr, it->second, true));
            return true;
        }
    }
    if (!StartValuesOn())
        return false;
    out.sendItem(link, Compose(p, unit, 0, {0x20, kPortShort, p.body[2]}, {0}, true));
    return true;
}

// Stores a write; with `out` every stored copy is echoed back as a change notice.
void StoreWrite(LinkId link, const Parsed& p, ItemSink* out)
{
    if (p.body.size() < 2)
        return;
    ForgetOtherPortForm(p);
    size_t alen = AddressLength(p);
    Bytes addr(p.body.begin(), p.body.begin() + alen), value(p.body.begin() + alen, p.body.end());
    const std::set<Bytes>& known = store().known[static_cast<int>(p.kind)];
    const bool guessed = !known.count(addr);
    for (int unit : p.units)
        for (int ch : p.channels) {
            if (guessed) {
                std::deque<Bytes>& writes = store().unkeyed[StoreKey(p.kind, unit, ch, {})];
                writes.push_back(p.body);
                if (writes.size() > kUnkeyedMax)
                    writes.pop_front();
            }
            store().values[StoreKey(p.kind, unit, ch, addr)] = value;
            if (out)
                out->sendItem(link, Compose(p, unit, ch, addr, value, true));
        }
}
// A read finds nothing under its address, but a write stored before the item's address was
// known (a seed, or a write seen before any read) starts with it: the store now knows the
// address, so the rest of that write is the item's value. The newest such write wins.
bool Rekey(const Parsed& p, int unit, int ch)
{
    auto list = store().unkeyed.find(StoreKey(p.kind, unit, ch, {}));
    if (list == store().unkeyed.end())
        return false;
    std::deque<Bytes>& writes = list->second;
    for (auto it = writes.rbegin(); it != writes.rend(); ++it) {
        const Bytes& w = *it;
        if (w.size() <= p.body.size() || !std::equal(p.body.begin(), p.body.end(), w.begin()))
            continue;
        store().values[StoreKey(p.kind, unit, ch, p.body)] = Bytes(w.begin() + p.body.size(), w.end());
        writes.erase(std::next(it).base());
        return true;
    }
    return false;
}

// A switcher's 16-bit items carry an absolute mark (0x08 on cmd1 or cmd2) in their reads and
// absolute writes; a write of two value bytes without the mark, whose marked address the store
// has seen read, is a relative step: the switcher adds it to what the item holds and reports
// the item under its read address.
bool SwitcherStep(LinkId link, const Parsed& p, ItemSink& out)
{
    if (p.kind != HostKind::Switcher || p.body.size() < 5)
        return false;
    const std::set<Bytes>& known = store().known[static_cast<int>(p.kind)];
    const Bytes addr(p.body.begin(), p.body.end() - 2);
    if (known.count(addr))
        return false;
    for (size_t at : {1, 2}) {
        if (addr[at] & 0x08)
            continue;
        Bytes marked = addr;
        marked[at] |= 0x08;
        if (!known.count(marked))
            continue;
        const int step = static_cast<int16_t>(p.body[p.body.size() - 2] << 8 | p.body.back());
        for (int unit : p.units)
            for (int ch : p.channels) {
                Bytes& held = store().values[StoreKey(p.kind, unit, ch, marked)];
                // An item nothing wrote steps from the value it holds from the start.
                if (held.size() != 2 && StartValuesOn() && HasStartValue(p.kind, marked)) {
                    const Bytes start = ItemStartValue(p.kind, marked);
                    held.assign(start.begin(), start.begin() + std::min<size_t>(2, start.size()));
                }
                const int cur = held.size() == 2 ? (held[0] << 8 | held[1]) : 0;
                const uint16_t v = static_cast<uint16_t>(cur + step);
                held = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
                out.sendItem(link, Compose(p, unit, ch, marked, held, true));
            }
        return true;
    }
    return false;
}

// Channel copy (cmd2 3: [source mask][destination mask]) and swap (cmd2 4: [mask of both]) of an
// effects unit: every stored item of the source channel is copied (or exchanged) and sent back
// as a change notice of its new channel. Undo (cmd2 5) puts back what the unit's last copy or
// swap overwrote (one step, as the units keep it) and sends those items back; items the copy
// made new are dropped again.
struct ChannelUndo {
    // By channel: each address the operation wrote, with its value before (none: it was new).
    std::map<int, std::map<Bytes, std::pair<bool, Bytes>>> before;
};
std::map<std::string, ChannelUndo>& channelUndo()
{
    static std::map<std::string, ChannelUndo> u;
    return u;
}

void ChannelCopySwap(LinkId link, const Parsed& p, ItemSink& out)
{
    const Bytes& b = p.body;
    if (p.kind != HostKind::Effects || b.size() < 4 || b[0] != 0x00 || b[1] != 0x00 || b[2] < 3 || b[2] > 5)
        return;
    auto lowest = [](int m) { for (int c = 0; c < 8; ++c) if (m >> c & 1) return c; return -1; };
    auto highest = [](int m) { for (int c = 7; c >= 0; --c) if (m >> c & 1) return c; return -1; };
    const int from = lowest(b[3]);
    if (b[2] == 5) {
        if (from < 0)
            return;
        for (int unit : p.units) {
            const std::string key = std::to_string(static_cast<int>(p.kind)) + "/" + std::to_string(unit);
            auto it = channelUndo().find(key);
            if (it == channelUndo().end())
                continue;
            for (const auto& ch : it->second.before)
                for (const auto& item : ch.second) {
                    const std::string k = StoreKey(p.kind, unit, ch.first, item.first);
                    if (!item.second.first) {
                        store().values.erase(k);
                        continue;
                    }
                    store().values[k] = item.second.second;
                    out.sendItem(link, Compose(p, unit, ch.first, item.first, item.second.second, true));
                }
            channelUndo().erase(it);
        }
        return;
    }
    const int to = b[2] == 3 ? (b.size() >= 5 ? lowest(b[4]) : -1) : highest(b[3]);
    if (from < 0 || to < 0 || from == to)
        return;
    for (int unit : p.units) {
        const std::string kind = std::to_string(static_cast<int>(p.kind)) + "/" + std::to_string(unit) + "/";
        const std::string a = kind + std::to_string(from) + "/", z = kind + std::to_string(to) + "/";
        std::map<Bytes, Bytes> atFrom, atTo;
        for (const auto& kv : store().values) {
            if (kv.first.compare(0, a.size(), a) == 0)
                atFrom[Bytes(kv.first.begin() + a.size(), kv.first.end())] = kv.second;
            else if (kv.first.compare(0, z.size(), z) == 0)
                atTo[Bytes(kv.first.begin() + z.size(), kv.first.end())] = kv.second;
        }
        ChannelUndo undo;
        auto put = [&](int ch, const std::map<Bytes, Bytes>& items, const std::map<Bytes, Bytes>& old) {
            for (const auto& kv : items) {
                auto was = old.find(kv.first);
                undo.before[ch][kv.first] = was == old.end() ? std::make_pair(false, Bytes{})
                                                             : std::make_pair(true, was->second);
                store().values[StoreKey(p.kind, unit, ch, kv.first)] = kv.second;
                out.sendItem(link, Compose(p, unit, ch, kv.first, kv.second, true));
            }
        };
        put(to, atFrom, atTo);
        if (b[2] == 4)
            put(from, atTo, atFrom);
        channelUndo()[kind.substr(0, kind.size() - 1)] = undo;
    }
}
// Bank copy (ea 0x20, cmd1 3, operation 0: [source bank][destination bank]) and swap (operation
// 1) of a switcher, the bank numbered 1 P/P, 2 to 4 M/E-1 to M/E-3 (effect address one less):
// every stored item of the source bank is copied (or exchanged) and sent back as a change
// notice of its new bank. Undo (operation 0xFF) puts back what the last copy or swap of that
// switcher overwrote, as the switcher keeps one step.
std::map<int, std::map<Bytes, std::pair<bool, Bytes>>>& bankUndo()
{
    static std::map<int, std::map<Bytes, std::pair<bool, Bytes>>> u;
    return u;
}
void BankCopySwap(LinkId link, const Parsed& p, ItemSink& out)
{
    const Bytes& b = p.body;
    if (p.kind != HostKind::Switcher || b.size() < 3 || b[0] != 0x20 || b[1] != 0x03)
        return;
    if (b[2] == 0xFF) {
        for (int unit : p.units) {
            auto it = bankUndo().find(unit);
            if (it == bankUndo().end())
                continue;
            for (const auto& item : it->second) {
                const std::string k = StoreKey(p.kind, unit, 0, item.first);
                if (!item.second.first) {
                    store().values.erase(k);
                    continue;
                }
                store().values[k] = item.second.second;
                out.sendItem(link, Compose(p, unit, 0, item.first, item.second.second, true));
            }
            bankUndo().erase(it);
        }
        return;
    }
    if ((b[2] != 0 && b[2] != 1) || b.size() < 5 || b[3] < 1 || b[3] > 4 || b[4] < 1 || b[4] > 4 || b[3] == b[4])
        return;
    const uint8_t from = b[3] - 1, to = b[4] - 1;
    for (int unit : p.units) {
        const std::string head = StoreKey(p.kind, unit, 0, {});
        std::map<Bytes, Bytes> atFrom, atTo;
        for (const auto& kv : store().values) {
            if (kv.first.compare(0, head.size(), head) != 0 || kv.first.size() <= head.size())
                continue;
            const Bytes addr(kv.first.begin() + head.size(), kv.first.end());
            if (addr[0] == from)
                atFrom[addr] = kv.second;
            else if (addr[0] == to)
                atTo[addr] = kv.second;
        }
        std::map<Bytes, std::pair<bool, Bytes>> undo;
        auto put = [&](uint8_t ea, const std::map<Bytes, Bytes>& items, const std::map<Bytes, Bytes>& old) {
            for (const auto& kv : items) {
                Bytes addr = kv.first;
                addr[0] = ea;
                auto was = old.find(addr);
                undo[addr] = was == old.end() ? std::make_pair(false, Bytes{}) : std::make_pair(true, was->second);
                store().values[StoreKey(p.kind, unit, 0, addr)] = kv.second;
                out.sendItem(link, Compose(p, unit, 0, addr, kv.second, true));
            }
        };
        put(to, atFrom, atTo);
        if (b[2] == 1)
            put(from, atTo, atFrom);
        bankUndo()[unit] = undo;
    }
}
// An effects unit reorders its combined channels when its grouping changes: after a write of a
// channel's combine status (0x32/0x50, 1 = combined with the channel before) the order bytes
// (0x34/0x50) of the unit's four channels are worked out again: each combined group numbers its
// channels 0, 1, ... in channel order, a channel alone has 0. Every order byte that changed is
// stored and reported as the unit's change notice.
void CombineOrder(LinkId link, const Parsed& p, ItemSink& out)
{
    const Bytes& b = p.body;
    if (p.kind != HostKind::Effects || b.size() < 4 || b[0] != 0x32 || b[1] != 0x00 || b[2] != 0x50)
        return;
    const Bytes status = {0x32, 0x00, 0x50}, order = {0x34, 0x00, 0x50};
    for (int unit : p.units) {
        int place = 0;
        for (int ch = 0; ch < 4; ++ch) {
            auto st = store().values.find(StoreKey(p.kind, unit, ch, status));
            const bool joined = ch > 0 && st != store().values.end() && !st->second.empty() && st->second[0] == 1;
            place = joined ? place + 1 : 0;
            const Bytes value = {static_cast<uint8_t>(place)};
            Bytes& held = store().values[StoreKey(p.kind, unit, ch, order)];
            if (held == value)
                continue;
            held = value;
            out.sendItem(link, Compose(p, unit, ch, order, value, true));
        }
    }
}

// A write of one channel's order byte (0x34/0x50) gives that channel a place another channel
// of its combined group may hold: like a unit, procsim hands that channel the written channel's
// old place (stored and reported), so the group's places stay distinct. Runs before the write
// is stored.
void OrderSwap(LinkId link, const Parsed& p, ItemSink& out)
{
    const Bytes& b = p.body;
    if (p.kind != HostKind::Effects || b.size() < 4 || b[0] != 0x34 || b[1] != 0x00 || b[2] != 0x50 ||
        p.channels.size() != 1 || p.channels[0] > 3)
        return;
    const Bytes order = {0x34, 0x00, 0x50};
    const int ch = p.channels[0];
    for (int unit : p.units) {
        auto own = store().values.find(StoreKey(p.kind, unit, ch, order));
        if (own == store().values.end() || own->second.empty() || own->second[0] == b[3])
            continue;
        const Bytes old = own->second;
        auto joined = [&](int c) {
            auto st = store().values.find(StoreKey(p.kind, unit, c, {0x32, 0x00, 0x50}));
            return st != store().values.end() && !st->second.empty() && st->second[0] == 1;
        };
        int lo = ch, hi = ch;
        while (lo > 0 && joined(lo))
            --lo;
        while (hi < 3 && joined(hi + 1))
            ++hi;
        for (int other = lo; other <= hi; ++other) {
            if (other == ch)
                continue;
            Bytes& held = store().values[StoreKey(p.kind, unit, other, order)];
            if (held.size() == 1 && held[0] == b[3]) {
                held = old;
                out.sendItem(link, Compose(p, unit, other, order, old, true));
            }
        }
    }
}
} // namespace

bool SeedHostMessage(const uint8_t* msg, size_t len, std::string& why)
{
    bool ok = true;
    Bytes all(msg, msg + len);
    if (!SplitByHost(all, [&](const uint8_t* m, size_t n) {
            if (SnapshotForm(LinkId::Proc, m, n, nullptr) || RegisterForm(LinkId::Panel, m, n, nullptr) ||
                SramForm(LinkId::Panel, m, n, nullptr))
                return;
            Parsed p;
            if (!Parse(m, n, p)) {
                ok = false;
                return;
            }
            StoreWrite(LinkId::Panel, p, nullptr);
        }, why))
        return false;
    if (!ok)
        why = "message too short";
    return ok;
}

namespace {
// A processed key's effects-unit channel select (area 0x28, item 0x22, written): the owner
// byte (bank and key id, 0x80 for an override) and the owner's channels in nibbles (count, up
// to four channels). The switcher allocates the channels to the owner and reports its
// allocation item (0x20: eight owner bytes of bank and key code, 0 free) as changed.
bool FxuSelectForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out)
{
    if (len < 9 || KindOfHost(msg[0]) != HostKind::Switcher || msg[1] != 3 || msg[3] != 0x28 || msg[4] != 0xA2)
        return false;
    const int bank = (msg[5] >> 4) & 0x07, keyid = msg[5] & 0x0F;
    const int code = keyid <= 3 ? keyid + 6 : keyid <= 7 ? keyid - 2 : keyid == 8 ? 1 : -1;
    if (code < 0)
        return true;
    const uint8_t own = (uint8_t)(bank << 4 | code);
    const int count = msg[6] >> 4;
    const int channels[4] = {msg[6] & 0x0F, msg[7] >> 4, msg[7] & 0x0F, msg[8] >> 4};
    // Each switcher the select goes to (both for host 0x80) changes its own allocation.
    const std::vector<int> units = msg[0] == 128 ? std::vector<int>{1, 2} : std::vector<int>{msg[0]};
    for (int unit : units) {
        // What the switcher's allocation holds now (a seed or an earlier select), every channel
        // free when nothing does.
        uint8_t alloc[8] = {0};
        Parsed item;
        item.kind = HostKind::Switcher;
        item.write = false;
        item.body = {0x28, 0x20};
        item.headLen = 3;
        item.units = {unit};
        store().known[static_cast<int>(item.kind)].insert(item.body);
        auto held = store().values.find(StoreKey(item.kind, unit, 0, item.body));
        if (held == store().values.end() && Rekey(item, unit, 0))
            held = store().values.find(StoreKey(item.kind, unit, 0, item.body));
        if (held != store().values.end())
            std::copy_n(held->second.begin(), std::min<size_t>(8, held->second.size()), alloc);
        for (uint8_t& a : alloc)
            if ((a & 0x7F) == own)
                a = 0;
        for (int i = 0; i < count && i < 4; ++i)
            if (channels[i] < 8)
                alloc[channels[i]] = own;
        Bytes m = {(uint8_t)unit, 3, 10, 0x28, 0xA0};
        m.insert(m.end(), alloc, alloc + 8);
        StoreAndReport(link, m, out);
    }
    return true;
}
}  // namespace

void StoreAndReport(LinkId link, const Bytes& msg, ItemSink& out)
{
    Parsed p;
    if (Parse(msg.data(), msg.size(), p))
        StoreWrite(link, p, &out);
}

bool StoredValueOf(const Bytes& read, Bytes* value)
{
    Parsed p;
    if (!Parse(read.data(), read.size(), p) || p.write)
        return false;
    store().known[static_cast<int>(p.kind)].insert(p.body);
    const int unit = p.units.front(), ch = p.channels.front();
    auto it = store().values.find(StoreKey(p.kind, unit, ch, p.body));
    if (it == store().values.end() && p.body.size() > 1 && Rekey(p, unit, ch))
        it = store().values.find(StoreKey(p.kind, unit, ch, p.body));
    if (it == store().values.end())
        return false;
    *value = it->second;
    return true;
}

void OnHostMessage(LinkId link, HostKind, const uint8_t* msg, size_t len, ItemSink& out)
{
    if (FxuSelectForm(link, msg, len, out))
        return;
    if (SnapshotForm(link, msg, len, &out) || RegisterForm(link, msg, len, &out) ||
        RegisterFileForm(link, msg, len, out) || SramForm(link, msg, len, &out) || MacroForm(link, msg, len, out) || DdrForm(link, msg, len, out) ||
        BusLinkForm(link, msg, len, out))
        return;
    if (TestFireForm(link, msg, len))
        return;
    if (FxuPnlForm(link, msg, len, out) || EffectRegForm(link, msg, len, out) ||
        TimelineForm(link, msg, len, out) ||
        FmemForm(link, msg, len, out) || KnobForm(link, msg, len))
        return;
    Parsed p;
    if (!Parse(msg, len, p))
        return;
    if (p.write) {
        if (SwitcherStep(link, p, out))
            return;
        OrderSwap(link, p, out);
        StoreWrite(link, p, &out);
        ChannelCopySwap(link, p, out);
        BankCopySwap(link, p, out);
        CombineOrder(link, p, out);
        return;
    }
    // A read: the address is all it carries; answer what the store holds (first unit of a
    // group, each asked channel).
    store().known[static_cast<int>(p.kind)].insert(p.body);
    if (OutPortRead(link, p, out))
        return;
    int unit = p.units.front();
    bool answered = false;
    for (int ch : p.channels) {
        auto it = store().values.find(StoreKey(p.kind, unit, ch, p.body));
        if (it == store().values.end() && p.body.size() > 1) {
            bool moved = false;
            for (int u : p.units)
                moved = Rekey(p, u, ch) || moved;
            if (moved)
                it = store().values.find(StoreKey(p.kind, unit, ch, p.body));
        }
        if (it != store().values.end()) {
            out.sendItem(link, Compose(p, unit, ch, p.body, it->second, false));
            answered = true;
        }
    }
    if (answered || BoardExistDefault(link, msg, len, out) || UnitSelfDiagDefault(link, msg, len, out) ||
        InitReadDefault(link, msg, len, out))
        return;
    // Nothing holds the item yet: the unit answers with its start value.
    if (!StartValuesOn() || !HasStartValue(p.kind, p.body))
        return;
    for (int ch : p.channels)
        out.sendItem(link, Compose(p, unit, ch, p.body, ItemStartValue(p.kind, p.body), false));
}
