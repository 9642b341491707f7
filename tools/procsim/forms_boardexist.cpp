/*
 * Matches two fixed read patterns and answers each by echoing the read with the mask's bytes
 * appended, high byte first. A true result means the answer went out through the sink; any other
 * message gets false and sends nothing.
 */
#include "forms_boardexist.h"

namespace {
// Rows 1, 4, 6 and 9 of the 17-slot chassis hold no board.
const uint32_t kStoredMask = 0x0001FDAD;
// Rows count from 0, so slots 8 and 14 are bits 7 and 13: 0x1FDAD becomes 0x1DD2D.
const uint32_t kScannedMask = kStoredMask & ~((1u << 7) | (1u << 13));
const uint16_t kUnitBoards = 0x003F;

Bytes Answer(const uint8_t* read, size_t len, const Bytes& value, size_t countAt)
{
    Bytes m(read, read + len);
    m.insert(m.end(), value.begin(), value.end());
    // The count byte grows with the value: 4 in a switcher read becomes 8, in a unit read 6.
    m[countAt] = static_cast<uint8_t>(m[countAt] + value.size());
    return m;
}
}  // namespace

bool BoardExistDefault(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (link != LinkId::Proc || len != 7)
        return false;
    // [1|2][3][4][0x20][0x1B][0x0A][0|1]
    if ((m[0] == 1 || m[0] == 2) && m[1] == 3 && m[2] == 4 && m[3] == 0x20 && m[4] == 0x1B && m[5] == 0x0A &&
        m[6] <= 1) {
        const uint32_t v = m[6] == 0 ? kStoredMask : kScannedMask;
        out.sendItem(link, Answer(m, len, {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                                          static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)},
                                  2));
        return true;
    }
    // [unit 3 to 6][8][4][channels][0x70][0][0x36]
    if (m[0] >= 3 && m[0] <= 6 && m[1] == 8 && m[2] == 4 && m[4] == 0x70 && m[6] == 0x36) {
        out.sendItem(link,
                     Answer(m, len, {static_cast<uint8_t>(kUnitBoards >> 8), static_cast<uint8_t>(kUnitBoards)}, 2));
        return true;
    }
    return false;
}
