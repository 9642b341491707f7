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

extern ButtonDef bt_engsetup_switcher_link[];
extern const PageRecord PageRows_SwrLink[];
