#include "forms_fxupnl.h"

#include "forms_initread.h"

#include <algorithm>
#include <map>

namespace {

std::map<int, Bytes>& values()
{
    static std::map<int, Bytes> v;
    return v;
}

Bytes notice(int aid, const Bytes& body)
{
    Bytes m(6 + body.size());
    m[1] = 4;
    m[2] = (uint8_t)((body.size() + 2) >> 8);
    m[3] = (uint8_t)(body.size() + 2);
    m[5] = (uint8_t)aid;
    std::copy(body.begin(), body.end(), m.begin() + 6);
    return m;
}

bool answer(LinkId link, int key, int aid, const Bytes& prefix, ItemSink& out)
{
    auto it = values().find(key);
    if (it == values().end()) return false;
    Bytes body = prefix;
    body.insert(body.end(), it->second.begin(), it->second.end());
    out.sendItem(link, notice(aid, body));
    return true;
}

// The write forms of cmd1 that carry a step or a default: (the byte, its group's cmd1, +1/+2,
// the width of the group's items).
struct StepForm {
    uint8_t byte, group, offset, width;
};
const StepForm kStepForms[] = {
    {0x81, 0x00, 1, 1}, {0x83, 0x02, 1, 1}, {0x86, 0x05, 1, 2}, {0x87, 0x05, 2, 2},
    {0x93, 0x12, 1, 1}, {0x96, 0x15, 1, 2}, {0x97, 0x15, 2, 2}, {0xB1, 0x30, 1, 1},
    {0xB3, 0x32, 1, 1}, {0xB5, 0x34, 1, 1}, {0xC2, 0x40, 2, 4}, {0xD1, 0x50, 1, 2},
    {0xD2, 0x50, 2, 2}, {0xD9, 0x58, 1, 2}, {0xDA, 0x58, 2, 2},
};

// Collects what the store answers to a read.
class Capture : public ItemSink {
public:
    Bytes last;
    bool sendItem(LinkId, const Bytes& message) override
    {
        last = message;
        return true;
    }
};

// The effects-unit forms: one absolute write a channel of the message.
bool EffectsStep(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (len < 7) return false;
    const StepForm* f = nullptr;
    for (const StepForm& s : kStepForms)
        if (s.byte == m[4]) f = &s;
    if (!f) return false;
    size_t data = len - 7;
    for (int ch = 0; ch < 8; ++ch) {
        if (!(m[3] & (1 << ch))) continue;
        Capture now;
        const uint8_t read[] = {m[0], 8, 4, (uint8_t)(1 << ch), f->group, m[5], m[6]};
        OnHostMessage(link, HostKind::Effects, read, sizeof read, now);
        Bytes old = now.last.size() > 7 ? Bytes(now.last.begin() + 7, now.last.end()) : Bytes();
        Bytes value;
        if (f->offset == 1 && data == 2) {
            // A relative step of a 16-bit item: the step is added to what the unit holds.
            int cur = old.size() == 2 ? (old[0] << 8 | old[1]) : 0;
            int step = (int16_t)(m[7] << 8 | m[8]);
            uint16_t v = (uint16_t)(cur + step);
            value = {(uint8_t)(v >> 8), (uint8_t)v};
        } else if (data == 0 || (data == 1 && m[7] == 0)) {
            // A default (bare, or with the daemon's data byte 0): the unit's defaults are its
            // own; procsim's is zero, as wide as the item (its group's width while it holds
            // its start value, zeros of the widest item).
            const bool start = std::all_of(old.begin(), old.end(), [](uint8_t b) { return b == 0; });
            value.assign(start ? f->width : old.size(), 0);
        } else {
            return false;
        }
        Bytes w(7 + value.size());
        const uint8_t head[] = {m[0], 8, (uint8_t)(4 + value.size()), (uint8_t)(1 << ch),
                                (uint8_t)(f->group | 0x80), m[5], m[6]};
        std::copy(head, head + 7, w.begin());
        std::copy(value.begin(), value.end(), w.begin() + 7);
        OnHostMessage(link, HostKind::Effects, w.data(), w.size(), out);
    }
    return true;
}

// Monitor outputs of a unit (cmd1 0x02, cmd2 0x0A): four outputs, each two bytes. A write
// [output][b1][b2] sets one and is echoed; a default sets all four to 0; a read is answered with
// all four, [n][b1][b2] for n = 0 to 3, as the units report them.
bool MonitorForm(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (len < 7 || m[0] < 3 || m[0] > 6 || m[5] != 0x00 || m[6] != 0x0A ||
        (m[4] != 0x02 && m[4] != 0x82 && m[4] != 0x83))
        return false;
    static std::map<int, Bytes> outputs;  // unit, channel and output
    auto key = [&](int ch, int n) { return (m[0] << 16) | (ch << 8) | n; };
    auto send = [&](int ch, int n, bool write) {
        auto it = outputs.find(key(ch, n));
        const Bytes v = it == outputs.end() ? Bytes{0, 0} : it->second;
        out.sendItem(link, Bytes{m[0], 8, 7, (uint8_t)(1 << ch), (uint8_t)(write ? 0x82 : 0x02), 0x00, 0x0A,
                                 (uint8_t)n, v[0], v[1]});
    };
    const bool write = m[4] == 0x82, reset = m[4] == 0x83;
    if (write && (len != 10 || m[7] > 3)) return true;  // not an output: dropped
    for (int ch = 0; ch < 8; ++ch) {
        if (!(m[3] & (1 << ch))) continue;
        if (write) {
            outputs[key(ch, m[7])] = Bytes{m[8], m[9]};
            send(ch, m[7], true);
            continue;
        }
        for (int n = 0; n < 4; ++n) {
            if (reset) outputs[key(ch, n)] = Bytes{0, 0};
            send(ch, n, reset);
        }
    }
    return true;
}

}  // namespace

bool FxuPnlForm(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (len >= 7 && KindOfHost(m[0]) == HostKind::Effects && m[1] == 8)
        return MonitorForm(link, m, len, out) || EffectsStep(link, m, len, out);
    if (len < 6 || m[0] != 0 || m[1] != 4 || m[4] != 0) return false;
    int aid = m[5];
    if (aid == 9) {
        // The write flag rides on bit 7 of the first octet; the echo reports the address the
        // panel now has, so the flag is not part of it.
        if (len == 6) {
            if (!answer(link, 9, 9, {}, out)) InitReadDefault(link, m, len, out);
        } else if (len == 10 && (m[6] & 0x80)) {
            Bytes ip(m + 6, m + 10);
            ip[0] &= 0x7F;
            values()[9] = ip;
            out.sendItem(link, notice(9, ip));
        }
        return true;
    }
    if (aid == 8) {
        if (len < 7) return true;
        int sel = m[6] & 0x7F, key = 0x800 | sel;
        if (len == 7) {
            answer(link, key, 8, {(uint8_t)sel}, out);
        } else if ((m[6] & 0x80) && len == 11) {
            values()[key] = Bytes(m + 7, m + 11);
            out.sendItem(link, Bytes(m, m + len));
        }
        return true;
    }
    if (aid == 5) {
        // A page switch has no write flag: text is a write, the bare head a read.
        if (len == 6) {
            answer(link, 5, 5, {}, out);
        } else {
            values()[5] = Bytes(m + 6, m + len);
            out.sendItem(link, Bytes(m, m + len));
        }
        return true;
    }
    return false;
}
