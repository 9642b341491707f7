#include "forms_default.h"

#include <cstdio>
#include <cstring>

namespace {

bool gStartValues = false;

// A key-frame creation status that reports no creation running (see SwitcherStartValue).
constexpr uint8_t kKeyFrameCreationIdle = 2;

Bytes Text(const char* text)
{
    return Bytes(text, text + strlen(text));
}

Bytes Word(uint16_t w)
{
    return {(uint8_t)(w >> 8), (uint8_t)w};
}

// A panel item's start value where zeros do not serve; false for the rest.
bool PanelStartValue(const Bytes& a, Bytes* value)
{
    if (a.size() < 4)
        return false;
    const int aid = a[0] << 8 | a[1], cmd = a[2] << 8 | a[3];
    char name[24];
    // The control panel's bank rows (M/E Assign, aid 10, 0x1010, row 0 to 3) run M/E-1, M/E-2,
    // M/E-3 and P/P from the top, each as its main program (0x1056, 0 Main): zeros would put
    // P/P on all four rows.
    if (aid == 10 && cmd == 0x1010 && a.size() >= 5) {
        static const uint8_t kRowBank[4] = {1, 2, 3, 0};
        *value = {a[4] < 4 ? kRowBank[a[4]] : (uint8_t)255};
        return true;
    }
    // The router level buttons of each aux box (aid 10, 0x1040, box, button 0 to 3) each switch
    // the router level of their number (a 16-bit mask of levels): no button is left without one.
    if (aid == 10 && cmd == 0x1040 && a.size() >= 6) {
        *value = Word(a[5] < 16 ? (uint16_t)(1u << a[5]) : 0);
        return true;
    }
    if (aid == 10 && cmd == 0x1011) {
        *value = {1};  // the bank's operation Enable (0 Disable, 2 Inhibit)
        return true;
    }
    // A DCU's parallel ports: DCU 1's first 50 input ports feed GPI inputs 1 to 50 and its
    // first 50 output ports are GPI outputs 1 to 50, each port its own number; every other port
    // is No Assign (255), as a board set up for its GPIs holds them.
    if (aid == 12 && (cmd == 0x2000 || cmd == 0x2010) && a.size() >= 5) {
        *value = {(uint8_t)(cmd == 0x2000 && a[4] >= 1 && a[4] <= 50 ? a[4] : 255)};
        return true;
    }
    if (aid == 12 && (cmd == 0x2400 || cmd == 0x2410) && a.size() >= 6) {
        const int port = a[4] << 8 | a[5];
        *value = {(uint8_t)(cmd == 0x2400 && port >= 1 && port <= 50 ? port : 255)};
        return true;
    }
    // Names a DCU holds blank, of their length: its serial ports' (0x3001, 0x3011) and the
    // P-Bus devices' of its SCUs (0x3101, eight characters).
    if (aid == 12 && (cmd == 0x3001 || cmd == 0x3011 || cmd == 0x3101)) {
        *value = Text("        ");
        return true;
    }
    if (aid == 22 && (cmd == 0x0003 || cmd == 0x0004) && a.size() >= 6) {
        snprintf(name, sizeof name, "%s %d", cmd == 3 ? "DST" : "SRC", a[5]);
        *value = Text(name);
        return true;
    }
    if (aid == 22 && cmd == 0x0005 && a.size() >= 7) {
        snprintf(name, sizeof name, "SRC %d", a[6]);
        *value = Text(name);
        return true;
    }
    return false;
}

// 16-bit level words of a freshly set-up key (the words over 0 to 65535 of each range).
enum : uint16_t {
    kWordClip50 = 0x7D80,      // 50.00 of -7.31 to 109.59
    kWordLevel50 = 0x8000,     // 50.00 of 0 to 100
    kWordLevelFull = 0xFFFF,   // 100.00 of 0 to 100
    kWordCentre = 0x8000,      // 0.00 of -100 to 100
    kWordPhaseZero = 0x4000,   // 0.00 of -32 to 96
    kWordLight225 = 0xA001,    // 225.00 of 0 to 359.99
};

// The levels of a bank's keys (ea 0 to 7): each key's control block (cmd1 0x62 + 4k) with the
// luminance and linear clip (sub-commands 0x88, 0x8C) at 50.00, their gains (0x89, 0x8D) at
// 0.00, densities (0x8A, 0x8E) at 100.00, the colour vector's Y clip (0xA8) 50.00, Y and C gain
// (0xA9, 0xAB) 0.00, C clip (0xAA) 50.00 and density (0xAC) 100.00, and the filters (bytes 10,
// 11, 40, 41; 1 to 9) at 1, the blink rate (byte 60; 1 to 100) at 30, the edge's light
// position (0x99) at 225.00 (the drop border and
// shadow knobs take 180 to 359.99); each key's chroma unit (cmd1 0x50 + k) with clip (0x89) 50.00, gain
// (0x8A) 0.00, density (0x8B) 100.00 and its filters (bytes 12, 13) at 1. Zeros would leave
// every key at the bottom of its ranges, its density 0 and its filters outside theirs.
bool KeyLevelStartValue(const Bytes& a, Bytes* value)
{
    if (a[0] > 0x07)
        return false;
    static const struct {
        uint8_t cmd2;
        uint16_t word;
        bool byte;
    } kControl[] = {{0x88, kWordClip50, false},   {0x8C, kWordClip50, false},   {0x89, kWordCentre, false},
                    {0x8D, kWordCentre, false},   {0x8A, kWordLevelFull, false}, {0x8E, kWordLevelFull, false},
                    {0xA8, kWordClip50, false},   {0xA9, kWordCentre, false},   {0xAA, kWordLevel50, false},
                    {0xAB, kWordCentre, false},   {0xAC, kWordLevelFull, false}, {0x99, kWordLight225, false},
                    {10, 1, true},
                    {11, 1, true},                {40, 1, true},                {41, 1, true},
                    {60, 30, true}},
      kChroma[] = {{0x89, kWordLevel50, false}, {0x8A, kWordCentre, false}, {0x8B, kWordLevelFull, false},
                   {12, 1, true},               {13, 1, true}};
    auto take = [&](const auto& table) {
        for (const auto& e : table)
            if (e.cmd2 == a[2]) {
                *value = e.byte ? Bytes{(uint8_t)e.word} : Word(e.word);
                return true;
            }
        return false;
    };
    if (a[1] >= 0x62 && a[1] <= 0x6E && (a[1] - 0x62) % 4 == 0)
        return take(kControl);
    if (a[1] >= 0x50 && a[1] <= 0x53)
        return take(kChroma);
    return false;
}

// A switcher item's start value where zeros do not serve; false for the rest.
bool SwitcherStartValue(const Bytes& a, Bytes* value)
{
    // A bank's transition types (cmd1 0x11: the common type, the local ones and the keys' ON
    // and OFF types, each with its selector byte) start at Mix, 2.
    if (a.size() == 4 && a[0] <= 0x07 && a[1] == 0x11) {
        *value = {2};
        return true;
    }
    // An output's key-frame creation status (ea 0x14 or 0x15, cmd1 0x22, the output, 0x05):
    // no creation running. 0 would say one has just started (and 1 a frame done), which the
    // Create Key Frame page shows as a progress pane that nothing would close; any code but
    // those and the refusals reports the last creation ended.
    if (a.size() == 4 && (a[0] == 0x14 || a[0] == 0x15) && a[1] == 0x22 && a[2] <= 7 && a[3] == 0x05) {
        *value = {0x00, kKeyFrameCreationIdle};
        return true;
    }
    // A bank's next transition (cmd1 0x10, no cmd2) starts with BKGD alone, bit 0.
    if (a.size() == 2 && a[0] <= 0x07 && a[1] == 0x10) {
        *value = {1};
        return true;
    }
    // A bank's key priority and next key priority (cmd1 0x1E, cmd2 3, selector 0 or 1) start in
    // key order 1, 2, 3, 4 (two bits a place, 0xE4).
    if (a.size() == 4 && a[0] <= 0x07 && a[1] == 0x1E && a[2] == 0x03) {
        *value = {0xE4};
        return true;
    }
    // The banks' screen aspect (set-up ea 0x20, cmd1 0x10, cmd2 0x07, the bank) 16:9, 1, as an HD
    // installation runs.
    if (a.size() == 4 && a[0] == 0x20 && a[1] == 0x10 && a[2] == 0x07) {
        *value = {1};
        return true;
    }
    if (a.size() != 3)
        return false;
    // The set-up's system phase (ea 0x20, cmd1 0x11, cmd2 0x84 read as 0x8C; -32 to 96) starts
    // at 0.00.
    if (a[0] == 0x20 && a[1] == 0x11 && a[2] == 0x8C) {
        *value = Word(kWordPhaseZero);
        return true;
    }
    // The reference output phase (ea 0x20, cmd1 0x11, cmd2 0x88: the line, then the time word
    // of the same -32 to 96) starts at line 0, time 0.00.
    if (a[0] == 0x20 && a[1] == 0x11 && a[2] == 0x88) {
        *value = {0, (uint8_t)(kWordPhaseZero >> 8), (uint8_t)kWordPhaseZero};
        return true;
    }
    if (KeyLevelStartValue(a, value))
        return true;
    // Pattern numbers (BCD, 16 bits) start at pattern 1, the first a generator has (0 is none):
    // the pattern generators of the keys and the wipes (cmd1 0x30 to 0x4F, cmd2 0), each bank's
    // wipe (cmd1 0x1B, cmd2 0, its main pattern) and the
    // colour correctors' mask generators (ea 0x16, 0x17; cmd1 0x41, 0x42, cmd2 0).
    if (a[2] == 0x00 && ((a[0] <= 0x07 && ((a[1] >= 0x30 && a[1] <= 0x4F) || a[1] == 0x1B)) ||
                         ((a[0] == 0x16 || a[0] == 0x17) && (a[1] == 0x41 || a[1] == 0x42)))) {
        *value = Word(0x0001);
        return true;
    }
    // The spot colour correctors' sample mark size (ea 0x16 and 0x17, cmd1 0x36, cmd2 0x32 read
    // as 0x3A; 1 to 100 over the words 655 to 65535) starts at 50.00: word 0 lies below its range.
    if ((a[0] == 0x16 || a[0] == 0x17) && a[1] == 0x36 && a[2] == 0x3A) {
        *value = Word(kWordLevel50);
        return true;
    }
    // The colour correctors' luminance process mode (ea 0x16 and 0x17, cmd1 0x13, cmd2 0x20)
    // starts at Tint, 1.
    if ((a[0] == 0x16 || a[0] == 0x17) && a[1] == 0x13 && a[2] == 0x20) {
        *value = {1};
        return true;
    }
    if (a[0] > 0x07)
        return false;
    // The pattern generators of the keys and the bank wipe (cmd1 0x30 to 0x4F, eight a key):
    // direction and colour invert (cmd2 4) Normal, not inverted, 2; the mix pattern source
    // (cmd2 12) Key Wipe, or the wipe's own, 2. The keys' auto chroma (cmd1 0x50 to 0x53, cmd2
    // 0) stopped, no sample mark, 1. The bank wipe (cmd1 0x1B): pattern mix (cmd2 5) none, 1;
    // edge fill (cmd2 0x49) Matte, 2.
    if (a[1] >= 0x30 && a[1] <= 0x4F && (a[2] == 0x04 || a[2] == 0x0C)) {
        *value = {2};
        return true;
    }
    if ((a[1] >= 0x50 && a[1] <= 0x53 && a[2] == 0) || (a[1] == 0x1B && a[2] == 0x05)) {
        *value = {1};
        return true;
    }
    if (a[1] == 0x1B && a[2] == 0x49) {
        *value = {2};
        return true;
    }
    // The four keys of each bank (cmd1 0x62, 0x66, 0x6A, 0x6E): fill Key Bus, source Self,
    // sub mask source Wipe, type Luminance, edge Normal, edge fill Matte.
    static const struct {
        uint8_t cmd2, start;
    } kKeyItems[] = {{0, 1}, {1, 2}, {3, 2}, {5, 1}, {6, 1}, {62, 2}};
    if (a[1] < 0x62 || a[1] > 0x6E || (a[1] - 0x62) % 4 != 0)
        return false;
    for (const auto& k : kKeyItems)
        if (k.cmd2 == a[2]) {
            *value = {k.start};
            return true;
        }
    return false;
}

}  // namespace

bool HasStartValue(HostKind kind, const Bytes& a)
{
    // The panel's menu knob items (aid 11, command 1) report turns and keep no value.
    if (kind == HostKind::Panel && a.size() >= 4 && a[0] == 0 && a[1] == 11 && a[2] == 0 && a[3] == 1)
        return false;
    // A switcher's effects-unit link items (ea 0x28) answer with their value in the place of
    // an address byte: they answer only what was written. The channel allocation (0x20) is an
    // item like any other, every channel free from the start.
    if (kind == HostKind::Switcher && !a.empty() && a[0] == 0x28)
        return a.size() == 2 && a[1] == 0x20;
    return true;
}

namespace {

// An effects unit's item (cmd1, cmd2 of 16 bits) that starts otherwise than 0: its screen aspect
// (0x00 0x0081) 16:9, 1, as an HD installation runs; and those whose 0 lies outside what its
// knob takes: the
// wipe crop's and colour mix's pattern (0x34 0x00D4) and invert types (0x34 0x00DA, 0x00D5)
// 1; the wipe crop's H and V multi (0x50 0x01DA, 0x01DB; 0 to 63 over words 256 to 16128) 1;
// the freeze's time strobe duration and the trail's interval (0x50 0x0031, 0x0043; 1 to 255)
// 1; the spot lighting texture's size X and Y (0x50 0x0132, 0x0133; 0.5 to 16 over words 1023
// to 32767) 1.00. Each padded with zeros to the widest item, as the rest.
bool EffectsStartValue(const Bytes& a, Bytes* value)
{
    if (a.size() != 3)
        return false;
    const int cmd2 = a[1] << 8 | a[2];
    static const struct {
        uint8_t cmd1;
        uint16_t cmd2;
        Bytes start;
    } kItems[] = {
        {0x00, 0x0081, {1}},          {0x34, 0x00D4, {1}},          {0x34, 0x00DA, {1}},          {0x34, 0x00D5, {1}},
        {0x50, 0x01DA, {0x01, 0xFC}}, {0x50, 0x01DB, {0x01, 0xFC}}, {0x50, 0x0031, {0x00, 0x01}},
        {0x50, 0x0043, {0x00, 0x01}}, {0x50, 0x0132, {0x07, 0xFF}}, {0x50, 0x0133, {0x07, 0xFF}},
    };
    for (const auto& e : kItems)
        if (e.cmd1 == a[0] && e.cmd2 == cmd2) {
            *value = e.start;
            value->resize(kStartWidth, 0);
            return true;
        }
    return false;
}

}  // namespace

Bytes ItemStartValue(HostKind kind, const Bytes& address)
{
    Bytes value;
    if (kind == HostKind::Effects && EffectsStartValue(address, &value))
        return value;
    if (kind == HostKind::Panel && PanelStartValue(address, &value))
        return value;
    if (kind == HostKind::Switcher && SwitcherStartValue(address, &value))
        return value;
    return Bytes(kStartWidth, 0);
}

bool StartValuesOn()
{
    return gStartValues;
}

std::string StartValuesControl(const std::string& rest)
{
    if (rest != "on" && rest != "off")
        return "error usage: values on|off\n";
    gStartValues = rest == "on";
    return "ok\n";
}
