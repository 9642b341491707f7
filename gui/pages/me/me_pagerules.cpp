// The M/E pages a request cannot open in the present set-up: on a switcher without multi
// program 2, and for a bank not set to it, the SUB pages show the main ones.
#include "base/device.h"
#include "pages/pagegroups.h"

namespace {
bool noMP2() { return SYS_RefSwrType == 0x100; }
}  // namespace

PageId Me_PageRuleMP2Pages(PageId id)
{
    if (!noMP2())
        return id;
    const uint32_t g = id >> 24;
    if ((id & 0x0FFFFFFF) == 0x01750000 && g >= 0x11 && g <= 0x14)
        id = (id & 0xFF000000) | 0x00110000;
    return id;
}

PageId Me_PageRuleMP2Sub(PageId id)
{
    const uint32_t g = id >> 24;
    if (noMP2() && g >= 0x15 && g <= 0x18)
        id -= 0x04000000;
    return id;
}

PageId Me_PageRuleBanks(PageId id)
{
    if (noMP2()) {
        if ((id >> 20) == 0x143 || (id >> 20) == 0x144)
            id = 0x14110000;
        if ((id >> 16) == 0x1462)
            id = 0x14610000;
    }
    // A SUB page of a bank that is not set to multi program 2 shows the main page.
    const uint32_t g = id >> 24;
    static const int kBank[4] = {1, 2, 3, 0};  // groups 0x15..0x18: M/E-1..3, PGM/PST
    if (g >= 0x15 && g <= 0x18 && isMP2SettingME(kBank[g - 0x15]) != 1)
        id -= 0x04000000;
    return id;
}
