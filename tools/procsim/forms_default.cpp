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

// A panel item's start value where zeros do not serve; false for the rest.
bool PanelStartValue(const Bytes& a, Bytes* value)
{
    if (a.size() < 4)
        return false;
    const int aid = a[0] << 8 | a[1], cmd = a[2] << 8 | a[3];
    char name[24];
    if (aid == 10 && cmd == 0x1011) {
        *value = {1};  // the bank's operation Enable (0 Disable, 2 Inhibit)
        return true;
    }
    if (aid == 12 && (cmd == 0x2000 || cmd == 0x2010 || cmd == 0x2400 || cmd == 0x2410)) {
        *value = {1};
        return true;
    }
    if (aid == 12 && (cmd == 0x3001 || cmd == 0x3011)) {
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
    if (a.size() != 3)
        return false;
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

Bytes ItemStartValue(HostKind kind, const Bytes& address)
{
    Bytes value;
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
