#pragma once
// Engineering Setup > Switcher > Config > K-PVW Config (0x73310003): the mode, background and
// key states of every key preview output, one list line per output in arrival order, greyed
// where the bank output table does not assign the output.
#include "base/page.h"

enum {
    SWCNF_KPVW_PAGE = 0x73310003,
    SWCNF_KPVW_ROWS = 20,
    SWCNF_KPVW_KNOB_ROWS = 8,  // knob 1 reaches rows 1 to 8
};

struct SwcnfKpvwRecord {
    char name[16];  // "M/E-1 K-PVW1", 15 characters kept
    char mode[8];   // "Video" or "Key"
    char background[16];
    char keys[4][8];  // Key1 to Key4: "Link", "On" or "Off"
};
extern SwcnfKpvwRecord SwcnfKpvw[SWCNF_KPVW_ROWS];
extern int SwcnfKpvwMax;
extern int SwiConfKpvwNowline;
// Per row: 1 enabled, 0 greyed.
extern int SwiConfKpvwNowline_status[SWCNF_KPVW_ROWS];

// A "K-PVW Config@List" line into the table, rated: the row it went to, -1 when ignored. "KILL"
// empties the table and gives -1.
int SwcnfKpvw_Line(const char* value);

extern const PageRecord PageRows_SwrKpvwConfig[];
