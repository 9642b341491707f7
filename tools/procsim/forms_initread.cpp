#include "forms_initread.h"

#include "forms_ddr.h"

namespace {
// The menu panel's address the panel reports: panel id 1 on control LAN 1.
const uint8_t kPanelAddress[4] = {10, 1, 0, 1};
// Processor statuses are answered only once the daemon has asked for the system configuration
// that names the processors (its initial read); before that a status read stays unanswered: the
// panel knows no processor yet.
bool gConfigAsked = false;

Bytes Answer(const uint8_t* read, size_t len, const Bytes& value)
{
    Bytes m(read, read + len);
    m.insert(m.end(), value.begin(), value.end());
    size_t count = m.size() - 4;
    m[2] = static_cast<uint8_t>(count >> 8);
    m[3] = static_cast<uint8_t>(count);
    return m;
}

// A healthy panel's self-diagnosis value of a group (after index, group and, for the
// three-byte inquiries, the sub-item): status OK, fans at 3000 rpm, boards at 40 degrees,
// 10000 hours on every counter, no function fault on any board (group 5: a bit set is a
// faulty function). False for a group or inquiry form the panel does not know.
bool SelfDiagValue(int group, bool sub, Bytes* value)
{
    switch (group) {
    case 1: *value = {0x00, 0x0B, 0xB8}; return sub;
    case 2: *value = {0x00, 0x00, 0x28}; return sub;
    case 3:
    case 4: *value = {0x00, 0x00, 0x00, 0x27, 0x10}; return sub;
    case 6: *value = {0x00, 0x00, 0x00, 0x00}; return sub;
    case 5: *value = {0x00}; return !sub;
    case 7: *value = {0x00, 0x00, 0x00}; return !sub;
    case 8: *value = {0x00}; return !sub;
    default: return false;
    }
}

// The system configuration's entry of a device (switchers 1 and 2, effects units 1 to 4 as
// devices 17 to 20): the unit's own number, as a started panel holds it; the daemon finds each
// effects unit's host from it (unit number + 2).
int UnitOfDevice(int device)
{
    if (device == 1 || device == 2)
        return device;
    if (device >= 17 && device <= 20)
        return device - 16;
    return -1;
}
}  // namespace

bool InitReadDefault(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (link != LinkId::Panel || len < 6 || m[0] != 0 || m[1] != 4)
        return false;
    int aid = m[4] << 8 | m[5];
    if (aid == 9 && len == 6) {
        out.sendItem(link, Answer(m, len, Bytes(kPanelAddress, kPanelAddress + 4)));
        return true;
    }
    if (len < 8 || (m[6] & 0x80))
        return false;
    int cmd = m[6] << 8 | m[7];
    if (aid == 10 && cmd == 8)
        gConfigAsked = true;
    Bytes value;
    if (aid == 10 && (cmd == 1 || cmd == 2) && len == 8) {
        value = {1};  // resume mode Resume, start-up mode User
    } else if (aid == 10 && cmd == 7 && len == 8) {
        value = {0};  // Single Proc: the switchers' messages keep their own hosts
    } else if (aid == 10 && cmd == 8 && len == 10 && UnitOfDevice(m[9]) > 0) {
        value = {static_cast<uint8_t>(UnitOfDevice(m[9]))};
    } else if (aid == 10 && cmd >= 9 && cmd <= 11 && len == 8) {
        value = {1};  // panel 1 is the network, tally and GPI master
    } else if (aid == 11 && cmd == 2 && len == 9 && m[8] >= 1 && m[8] <= 6) {
        if (!gConfigAsked)
            return true;  // taken, not answered: the panel knows no processor yet
        value = {1};  // the processor's link is open
    } else if (aid == 11 && cmd == 0x1B && (len == 10 || len == 11)) {
        if (!SelfDiagValue(m[9], len == 11, &value))
            return false;
    } else if (aid == 12 && len == 8 && (cmd & 0xFFEF) >= 0x100 && (cmd & 0xFFEF) <= 0x104) {
        // Each switcher's router matrix: level 1, 128 sources and destinations from address 1.
        static const Bytes kMatrix[5] = {{1}, {0x00, 0x80}, {0x00, 0x80}, {0x00, 0x01}, {0x00, 0x01}};
        value = kMatrix[(cmd & 0xFFEF) - 0x100];
    } else if (aid == 11 && cmd == 0x1C && len == 9 && (m[8] == 1 || m[8] == 2)) {
        value = {0x00, 0x01};  // the port's Ethernet link is up
    } else {
        return DdrPortDefault(link, m, len, out);
    }
    out.sendItem(link, Answer(m, len, value));
    return true;
}
