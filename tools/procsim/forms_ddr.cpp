/*
 * Keeps a file list and a current file per recorder in memory and plays the panel's part for them.
 * DdrControl fills the lists and DdrForm acts on the host's demands: a change of the current file
 * is reported at once, while a fetch puts its notices in one queue shared by the devices, which
 * DdrTick empties one message at a time. Devices count from 1 on the control line but from 0 in
 * messages and as map keys.
 */
#include "forms_ddr.h"

#include <cstring>
#include <deque>
#include <map>
#include <sstream>
#include <vector>

namespace {

enum { kDeviceAid = 14, kNameBytes = 24, kTicksPerNotice = 3 };

struct Device {
    std::vector<std::string> files;
    std::string current;
};

std::map<int, Device>& devices()
{
    static std::map<int, Device> d;  // by device index 0 to 11
    return d;
}

// Notices waiting for their VD tick, and the device each is for.
struct Paced {
    int device;
    Bytes message;
};
std::deque<Paced>& paced()
{
    static std::deque<Paced> q;
    return q;
}
// Ticks since the last notice went out, counted only while one is waiting.
int gTicks = 0;

// Packs two decimal digits into one byte, 12 as 0x12; hundreds are dropped, so 112 gives 0x12 too.
uint8_t bcd(int n) { return static_cast<uint8_t>((n / 10 % 10) << 4 | n % 10); }

// A panel message [0][4][count][aid][command][data], the command with the write bit.
Bytes panelMsg(int aid, int cmd, const Bytes& data)
{
    Bytes m = {0, 4, 0, 0, static_cast<uint8_t>(aid >> 8), static_cast<uint8_t>(aid),
               static_cast<uint8_t>(0x80 | cmd >> 8), static_cast<uint8_t>(cmd)};
    m.insert(m.end(), data.begin(), data.end());
    // The count leaves out the first four bytes: a current-file report has 25 data bytes, so it is
    // 33 bytes long with a count of 29.
    const size_t count = m.size() - 4;
    m[2] = static_cast<uint8_t>(count >> 8);
    m[3] = static_cast<uint8_t>(count);
    return m;
}

// Shorter names are padded with NULs; one of exactly 24 bytes fills the field and has no NUL after
// it.
Bytes name24(const std::string& s)
{
    Bytes b(kNameBytes, 0);
    memcpy(b.data(), s.data(), s.size() < kNameBytes ? s.size() : kNameBytes);
    return b;
}

Bytes currentFile(int device)
{
    Bytes d = {static_cast<uint8_t>(device)};
    const Bytes n = name24(devices()[device].current);
    d.insert(d.end(), n.begin(), n.end());
    return panelMsg(kDeviceAid, 0x2307, d);
}

// The notices of one fetch, in the order the panel sends them.
void queueFetch(int device)
{
    // Names are copied into the messages here, so a later change of the list does not alter
    // notices already waiting. An empty list still queues the start and complete notices.
    const std::vector<std::string>& files = devices()[device].files;
    const uint8_t key = static_cast<uint8_t>(device);
    paced().push_back({device, panelMsg(kDeviceAid, 0x2302, {key, 0})});
    const int total = static_cast<int>(files.size());
    for (int i = 0; i < total; ++i) {
        const int n = i + 1;
        Bytes d = {key, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n), static_cast<uint8_t>(total >> 8),
                   static_cast<uint8_t>(total)};
        // For file 3 these bytes are, in hex, 20 26 12 03, then 09 03 00 00, then 00 00 13 00:
        // date, time and length.
        const Bytes rest = {0x20, 0x26, 0x12, bcd(n), 0x09, bcd(n), 0, 0, 0, 0, bcd(10 + n), 0};
        d.insert(d.end(), rest.begin(), rest.end());
        const Bytes name = name24(files[static_cast<size_t>(i)]);
        d.insert(d.end(), name.begin(), name.end());
        paced().push_back({device, panelMsg(kDeviceAid, 0x2303, d)});
    }
    paced().push_back({device, panelMsg(kDeviceAid, 0x2304, {key, 0})});
}

// The 24-byte name after the two keys, up to its first NUL.
std::string nameAt(const uint8_t* p, size_t n)
{
    // The bound n comes first in the test, so a name that ends with the message and has no NUL is
    // not read past its end.
    size_t len = 0;
    while (len < n && len < kNameBytes && p[len])
        ++len;
    return std::string(reinterpret_cast<const char*>(p), len);
}

bool parseNumber(const std::string& word, long lo, long hi, long& v)
{
    // Digits only and at most six of them, so stol can neither throw nor overflow. Note that v is
    // overwritten even when the range test then fails.
    if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    v = std::stol(word);
    return v >= lo && v <= hi;
}

}  // namespace

bool DdrForm(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (link != LinkId::Panel || len < 9 || m[0] != 0 || m[1] != 4 || m[4] != 0 || m[5] != kDeviceAid ||
        !(m[6] & 0x80))
        return false;
    const int cmd = (m[6] & 0x7F) << 8 | m[7];
    const int device = m[8];
    if (device > 11)
        return false;
    switch (cmd) {
    case 0x2300:
        queueFetch(device);
        return true;
    case 0x2301:
        // Erasing from a deque invalidates its iterators, so the loop goes on from the one erase
        // returns and asks for end() afresh each round.
        for (auto it = paced().begin(); it != paced().end();)
            it = it->device == device ? paced().erase(it) : it + 1;
        return true;
    case 0x2305: {
        if (len < 10)
            return false;
        Device& d = devices()[device];
        // The name is not looked up in the list, so a Load can make a file current that the list
        // lacks. A message of just 10 bytes gives an empty name.
        d.current = nameAt(m + 10, len - 10);
        if (m[9] == 1)
            d.files.push_back(d.current);
        out.sendItem(link, currentFile(device));
        return true;
    }
    case 0x2308:
        devices()[device].current.clear();
        out.sendItem(link, currentFile(device));
        return true;
    default:
        return false;
    }
}

bool DdrPortDefault(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (link != LinkId::Panel || len != 9 || m[0] != 0 || m[1] != 4 || m[4] != 0 || (m[6] & 0x80))
        return false;
    const int aid = m[5], cmd = m[6] << 8 | m[7];
    uint8_t value;
    if (aid == 12 && (cmd == 0x3000 || cmd == 0x3010 || cmd == 0x3002 || cmd == 0x3012) && m[8] >= 1 && m[8] <= 30)
        value = 0;  // type and SCU "No Assign"
    else if (aid == 10 && (cmd == 0x1031 || cmd == 0x1032) && m[8] < 60)
        value = 255;  // no device, no file list
    else
        return false;
    // The answer is the read itself, still without the write bit, plus one value byte: 9 bytes
    // become 10 and the count becomes 6.
    Bytes a(m, m + len);
    a.push_back(value);
    a[3] = static_cast<uint8_t>(a.size() - 4);
    out.sendItem(link, a);
    return true;
}

void DdrTick(ItemSink& out)
{
    // The order of the tests matters: with an empty queue the tick is not counted. While notices
    // wait, one leaves at every third tick.
    if (paced().empty() || ++gTicks < kTicksPerNotice)
        return;
    gTicks = 0;
    out.sendItem(LinkId::Panel, paced().front().message);
    paced().pop_front();
}

std::string DdrControl(const std::string& rest, ItemSink& out)
{
    std::istringstream in(rest);
    std::string verb;
    in >> verb;
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    long a, b, c, d;
    if (verb == "clear" && words.empty()) {
        devices().clear();
        paced().clear();
        return "ok\n";
    }
    if (verb == "files" && !words.empty() && parseNumber(words[0], 1, 12, a)) {
        std::vector<std::string> files(words.begin() + 1, words.end());
        for (const std::string& f : files)
            if (f.size() > kNameBytes)
                return "error a file name is longer than 24 bytes\n";
        // Replaces the whole list, so no names after the device number empties it. The device's
        // current file stays as it was.
        devices()[static_cast<int>(a - 1)].files = files;
        return "ok\n";
    }
    long e = 0;
    if (verb == "port" && (words.size() == 4 || words.size() == 5) && parseNumber(words[0], 1, 2, a) &&
        parseNumber(words[1], 1, 30, b) && parseNumber(words[2], 1, 12, c) && parseNumber(words[3], 0, 255, d) &&
        (words.size() == 4 || parseNumber(words[4], 0, 255, e))) {
        // The index runs through both DCUs, 30 ports each, from 0: DCU 2 port 5 is 34. The port
        // itself is sent from 1, the device from 0.
        const uint8_t port = static_cast<uint8_t>(b), index = static_cast<uint8_t>((a - 1) * 30 + b - 1),
                      device = static_cast<uint8_t>(c - 1);
        // DCU 2 has the same items 0x10 higher: its port type is 0x3010, and its DDR type for a
        // VDCP kind 0x3411.
        const int dcu = a == 1 ? 0 : 0x10;
        std::vector<Bytes> items = {
            panelMsg(12, 0x3000 + dcu, {port, static_cast<uint8_t>(d)}),
            panelMsg(10, 0x1031, {index, device}),
            panelMsg(10, 0x1032, {index, device}),
        };
        if (words.size() == 5) {
            // The recorder's DDR type: a ZD9P's own item, or the one the VDCP kinds share.
            if (d != 3 && d != 4 && d != 8)
                return "error a DDR type goes with the types 3 (ZD9P), 4 (VDCP) and 8 (Simple VDCP) only\n";
            items.push_back(panelMsg(12, (d == 3 ? 0x3301 : 0x3401) + dcu, {port, static_cast<uint8_t>(e)}));
        }
        std::string why;
        for (const Bytes& m : items) {
            // Kept as the panel's own items, so that the daemon's later reads find them.
            if (!SeedHostMessage(m.data(), m.size(), why))
                return "error " + why + "\n";
            out.sendItem(LinkId::Panel, m);
        }
        return "ok\n";
    }
    if (verb == "page" && words.size() == 2 && words[0].size() <= 9 &&
        words[0].find_first_not_of("0123456789abcdefABCDEF.") == std::string::npos &&
        parseNumber(words[1], 1, 12, a)) {
        char dev[8];
        // The device number is written in hex with two digits, so device 12 is sent as D0C.
        snprintf(dev, sizeof dev, "D%02lX", a);
        const std::string text = "Page#" + words[0] + "," + dev;
        // Built by hand because this message has no command word, which panelMsg would add. The
        // count is the text plus the two bytes 0 and 5: "Page#12,D01" has 11 characters, which
        // gives 13.
        Bytes m = {0, 4, 0, static_cast<uint8_t>(text.size() + 2), 0, 5};
        m.insert(m.end(), text.begin(), text.end());
        out.sendItem(LinkId::Panel, m);
        return "ok\n";
    }
    return "error usage: ddr files <device> <name>... | ddr clear | ddr port <dcu> <port> <device> <type> "
           "[<ddr type>] | ddr page <page> <device>\n";
}
