#pragma once
// Engineering Setup > Switcher > Link (0x73360000): the tab's own page, four jumps to the link
// pages (internal bus link, GPI link, M/E link and key transition link).
#include "base/page.h"
#include "widgets/bt.h"

enum {
    SWRLINK_PAGE = 0x73360000,
    SWRLINK_IBUSLINK_PAGE = 0x73360001,
    SWRLINK_GPILINK_PAGE = 0x73360004,
    SWRLINK_MELINK_PAGE = 0x73360006,
    SWRLINK_KEYLINK_PAGE = 0x73360007,
};

// A bus of the link pages as the set-up target's type shows it: on types 512 and 1024 a "MON"
// bus reads "--" and is greyed; on type 256 an "FXU Utility" or "Utility 2" bus is greyed, and
// "Utility 1" is cut after "Utility" where cut asks for it (buf holds the cut name).
struct SwrLinkBusShown {
    const char* name;
    bool greyed;
};
SwrLinkBusShown SwrLink_BusShown(const char* name, bool cut, char* buf, int size);

extern ButtonDef bt_engsetup_switcher_link[];
extern const PageRecord PageRows_SwrLink[];
