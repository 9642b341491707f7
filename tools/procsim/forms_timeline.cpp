/*
 * Answers the panel's timeline requests from a store keyed by region code, which TimelineControl
 * fills from hex text. Stored data goes out as it was entered, framed by TimelineMessage, and a
 * region without an entry gets a fixed-size placeholder. Both paths share the one static store, so
 * a store line takes effect from the next request.
 */
#include "forms_timeline.h"

#include "forms_effregs.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {
const int kAid = 0x1000;

struct TimelineStore {
    std::map<int, Bytes> effect, running;  // by region code
    Bytes selection;
};
TimelineStore& store()
{
    static TimelineStore s;
    return s;
}

Bytes message(int id, const Bytes& data) { return TimelineMessage(id, data); }

// What a region answers with nothing stored: its code and empty values.
Bytes emptyEffect(int code)
{
    Bytes b(39, 0);
    b[0] = (uint8_t)code;
    // Bytes 3 to 10 become dashes; the others after the code stay zero.
    for (int i = 3; i < 11; ++i)
        b[i] = '-';
    return b;
}

Bytes emptyRunning(int code)
{
    Bytes b(12, 0);
    b[0] = (uint8_t)code;
    return b;
}

Bytes stored(const std::map<int, Bytes>& m, int code, Bytes (*empty)(int))
{
    // Uses find because operator[] would add an empty entry, which later requests would get
    // instead of the placeholder.
    auto it = m.find(code);
    return it != m.end() ? it->second : empty(code);
}

// Accepts exactly one hex byte: "02" gives 2, while "2" fails on its odd digit count and "0210" on
// its size.
bool parseId(const std::string& word, int& id)
{
    Bytes b;
    std::string why;
    if (!ParseHex(word, b, why) || b.size() != 1)
        return false;
    id = b[0];
    return true;
}
}  // namespace

Bytes TimelineMessage(int id, const Bytes& data)
{
    // The count covers the two aid bytes and the id besides the data: a 39-byte effect gives 42,
    // in a message of 46 bytes.
    const size_t count = data.size() + 3;
    Bytes m(7 + data.size(), 0);
    m[1] = 4;
    m[2] = (uint8_t)(count >> 8);
    m[3] = (uint8_t)count;
    m[4] = (uint8_t)(kAid >> 8);
    m[5] = (uint8_t)kAid;
    m[6] = (uint8_t)id;
    std::copy(data.begin(), data.end(), m.begin() + 7);
    return m;
}

bool TimelineForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out)
{
    if (link != LinkId::Panel || len < 7 || msg[0] != 0 || (msg[4] << 8 | msg[5]) != kAid)
        return false;
    const int id = msg[6];
    // The data starts at msg[7], so the region code is its second byte. A shorter request is still
    // taken but gets no answer.
    if (id == 0x82 && len >= 11) {
        const int code = msg[8];
        out.sendItem(link, message(0x11, stored(store().effect, code, emptyEffect)));
        out.sendItem(link, message(0x10, stored(store().running, code, emptyRunning)));
    } else if (id == 0x81) {
        const Bytes& s = store().selection;
        out.sendItem(link, message(0x02, s.empty() ? Bytes(7, 0) : s));
        EffectRegReport(out);
    }
    return true;
}

std::string TimelineControl(const std::string& rest, ItemSink& out)
{
    std::istringstream in(rest);
    std::string verb, idText;
    in >> verb;
    if (verb == "clear") {
        store() = TimelineStore{};
        return "ok\n";
    }
    int id = 0;
    if ((verb != "store" && verb != "send") || !(in >> idText) || !parseId(idText, id))
        return "error usage: timeline store|send <id> <hex> | timeline clear\n";
    std::string hex;
    std::getline(in, hex);
    Bytes data;
    std::string why;
    if (!ParseHex(hex, data, why))
        return "error " + why + "\n";
    if (verb == "send") {
        // The seven head bytes count towards the limit, which also keeps the count within its two
        // bytes.
        if (data.size() + 7 > 0xFFFF)
            return "error timeline data too long\n";
        return out.sendItem(LinkId::Panel, message(id, data)) ? "ok\n" : "error panel link down\n";
    }
    if (id == 0x02) {
        // Storing no bytes brings back the answer of seven zeros.
        store().selection = data;
    } else if (id == 0x10 || id == 0x11) {
        // The first byte becomes the key, so there must be one; storing a region again replaces
        // its entry.
        if (data.empty())
            return "error no region code\n";
        (id == 0x10 ? store().running : store().effect)[data[0]] = data;
    } else {
        return "error only timelines 02, 10 and 11 are stored\n";
    }
    return "ok\n";
}
