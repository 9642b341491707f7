// Engineering Setup > Switcher > Link.
#include "pages/swrsetup/link.h"

#include <cstdio>
#include <cstring>

#include "base/device.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/rows.h"

// Adapts a bus name to the target's switcher type and defines the Link page with its jump buttons.
// A null name counts as empty. The returned name may point into the caller's name or buf, so both
// must outlive the result.
SwrLinkBusShown SwrLink_BusShown(const char* name, bool cut, char* buf, int size)
{
    if (!name) name = "";
    const int type = SYS_TargetSwrType;
    if ((type == 512 || type == 1024) && strstr(name, "MON")) return {"--", true};
    if (type != 256) return {name, false};
    const bool greyed = strstr(name, "FXU Utility") || strstr(name, "Utility 2");
    const char* u = cut ? strstr(name, "Utility 1") : nullptr;
    if (!u || !buf || size <= 0) return {name, greyed};
    // The 7 is the length of "Utility": in "M/E-1 Utility 1" the match starts at 6, so 13
    // characters remain, "M/E-1 Utility".
    snprintf(buf, (size_t)size, "%.*s", (int)(u - name) + 7, name);
    return {buf, greyed};
}

ButtonDef bt_engsetup_switcher_link[] = {
    BT_JUMPTO(49, "Internal\nBus Link", nullptr, BT_GRID(49), "73360001"),
    BT_JUMPTO(50, "GPI Link", nullptr, BT_GRID(50), "73360004"),
    BT_JUMPTO(51, "M/E Link", nullptr, BT_GRID(51), "73360006"),
    BT_JUMPTO(52, "Key Trans\nLink", nullptr, BT_GRID(52), "73360007"),
    BT_END,
};

const PageRecord PageRows_SwrLink[] = {
    PAGE_GROUP_ROW(SWRLINK_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Link"), ENGSETUP_SWITCHER_MAIN(6),
                   PAGE_BT(bt_engsetup_switcher_link), PAGE_NB(nb_non)),
    PAGE_ROWS_END,
};
