#include "forms_knob.h"

#include <map>
#include <sstream>
#include <vector>

namespace {
const int kAid = 4;
const int kKnobs = 6;  // Knob0 to Knob4 and the ten-key

std::map<int, std::vector<Bytes>>& bindings()
{
    static std::map<int, std::vector<Bytes>> b;
    return b;
}

// The message with the step after its address: the count (16 bits for the panel, 8 for the
// processors) grows by the two bytes.
Bytes withStep(Bytes m, int step)
{
    m.push_back(static_cast<uint8_t>(step >> 8));
    m.push_back(static_cast<uint8_t>(step));
    if (KindOfHost(m[0]) == HostKind::Panel) {
        size_t count = (static_cast<size_t>(m[2]) << 8 | m[3]) + 2;
        m[2] = static_cast<uint8_t>(count >> 8);
        m[3] = static_cast<uint8_t>(count);
    } else {
        m[2] = static_cast<uint8_t>(m[2] + 2);
    }
    return m;
}

// One of the panel's menu knob items Knob0 to Knob4 (aid 0x000B, command 1, the knob index).
bool commonKnob(const Bytes& m)
{
    return m.size() >= 9 && KindOfHost(m[0]) == HostKind::Panel && (m[4] << 8 | m[5]) == 0x000B &&
           ((m[6] << 8 | m[7]) & 0x7FFF) == 0x0001 && m[8] <= 4;
}

bool parseInt(const std::string& word, long lo, long hi, long& v)
{
    if (word.empty() || word.size() > 7)
        return false;
    size_t used = 0;
    try {
        v = std::stol(word, &used);
    } catch (...) {
        return false;
    }
    return used == word.size() && v >= lo && v <= hi;
}
}  // namespace

bool KnobForm(LinkId link, const uint8_t* msg, size_t len)
{
    if (link != LinkId::Panel || len < 7 || msg[0] != 0 || (msg[4] << 8 | msg[5]) != kAid)
        return false;
    std::vector<Bytes> items;
    std::string why;
    Bytes embedded(msg + 7, msg + len);
    SplitByHost(embedded, [&](const uint8_t* m, size_t n) { items.emplace_back(m, m + n); }, why);
    if (items.empty())
        bindings().erase(msg[6]);
    else
        bindings()[msg[6]] = items;
    return true;
}

std::string KnobControl(const std::string& rest, ItemSink& out, std::vector<Bytes>& written)
{
    std::istringstream in(rest);
    std::string knobText, detentText, extra;
    long knob = 0, detents = 0;
    if (!(in >> knobText >> detentText) || (in >> extra) || !parseInt(knobText, 0, kKnobs - 1, knob) ||
        !parseInt(detentText, -32768, 32767, detents))
        return "error usage: knob <0-5> <detents>\n";
    int writes = 0;
    auto it = bindings().find(static_cast<int>(knob));
    if (it != bindings().end())
        for (const Bytes& item : it->second) {
            Bytes m = withStep(item, static_cast<int>(detents));
            HostKind kind = KindOfHost(m[0]);
            written.push_back(m);
            OnHostMessage(kind == HostKind::Panel ? LinkId::Panel : LinkId::Proc, kind, m.data(), m.size(), out);
            // The panel's menu knob items report a turn, not a value: once reported, a read of
            // one finds no detents, so that a page that reads it again does not take the turn twice.
            if (commonKnob(m)) {
                const Bytes none = withStep(item, 0);
                std::string why;
                SeedHostMessage(none.data(), none.size(), why);
            }
            ++writes;
        }
    return "ok " + std::to_string(writes) + "\n";
}
