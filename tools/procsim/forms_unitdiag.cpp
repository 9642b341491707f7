#include "forms_unitdiag.h"

namespace {
enum { kUnitIf = 0x70 };

// The value a unit answers after the read's own bytes; false for an item or key form the unit
// does not report.
bool UnitValue(int item, size_t keyBytes, Bytes* value)
{
    switch (item) {
    case 0x14: *value = {0x00, 0x00, 0x00}; return keyBytes == 0;
    case 0x15: *value = {0x00, 0x00}; return keyBytes == 1;
    case 0x16: *value = {0x00, 0x00, 0x28}; return keyBytes == 1;
    case 0x17:
    case 0x18: *value = {0x00, 0x00, 0x00, 0x27, 0x10}; return keyBytes == 1;
    case 0x37: *value = Bytes(6, 0x00); return keyBytes == 0;
    default: return false;
    }
}
}  // namespace

bool UnitSelfDiagDefault(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    // [host][08][bc][channels][70][00][item][key]
    if (link != LinkId::Proc || len < 7 || m[0] < 3 || m[0] > 6 || m[1] != 0x08 || m[4] != kUnitIf ||
        m[5] != 0x00 || static_cast<size_t>(m[2]) + 3 != len)
        return false;
    Bytes value;
    if (!UnitValue(m[6], len - 7, &value))
        return false;
    Bytes answer(m, m + len);
    answer.insert(answer.end(), value.begin(), value.end());
    answer[2] = static_cast<uint8_t>(answer.size() - 3);
    out.sendItem(link, answer);
    return true;
}
