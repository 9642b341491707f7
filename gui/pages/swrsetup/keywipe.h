#pragma once
// Engineering Setup > Switcher > Key/Wipe/FM/CCR: each bank's key memory, mask/border order,
// key priority, crosspoint hold, pattern limit transition and wipe edge default, the FM auto
// store and colour-corrector switches (0x73350000), the show-key previews with their hold time
// (0x73350001) and the key auto drop of every key (0x73350002).
#include "base/page.h"

enum {
    SWKW_PAGE = 0x73350000,
    SWKW_SHOWKEY_PAGE = 0x73350001,
    SWKW_AUTODROP_PAGE = 0x73350002,
    SWKW_BANKS = 4,
    SWKW_FIELDS = 7,
};

// Per bank row: bank name, key memory, mask/border process, key priority, crosspoint hold mode,
// pattern limit transition, wipe edge (soft). Only what the tallies brought since entering.
extern char KeywipeStatus[SWKW_BANKS][SWKW_FIELDS][64];
extern int Swkwfc_CCR_ReEntry;
extern int Swkwfc_PaneID;
// The main page's bank row.
extern int SwkwNowline;

extern const PageRecord PageRows_SwrKeyWipe[];
