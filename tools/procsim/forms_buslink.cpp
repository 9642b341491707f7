/*
 * Expands one message into 128 pair messages with source 255, each stored through SeedHostMessage
 * first and sent only if that accepts it. A table outside 1 to 8 still returns true, with nothing
 * stored or sent.
 */
#include "forms_buslink.h"

#include <string>

namespace {
enum { kPairs = 128, kNone = 255 };
}

bool BusLinkForm(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    // [0][4][0 5][0 12][0xD0 0x03][table]
    if (link != LinkId::Panel || len != 9 || m[0] != 0 || m[1] != 4 || m[4] != 0 || m[5] != 12 || m[6] != 0xD0 ||
        m[7] != 0x03)
        return false;
    const uint8_t table = m[8];
    if (table < 1 || table > 8)
        return true;  // the panel ignores a table it does not have
    for (int p = 1; p <= kPairs; ++p) {
        const Bytes pair = {0, 4, 0, 8, 0, 12, 0xD0, 0x02, table, (uint8_t)(p >> 8), (uint8_t)p, kNone};
        std::string why;
        if (SeedHostMessage(pair.data(), pair.size(), why))
            out.sendItem(link, pair);
    }
    return true;
}
