#pragma once
// Engineering Setup > Switcher > Transition > Transition Curve (0x73340002): the fader curve,
// shown from M/E-1 and set on all four banks at once.
#include "base/page.h"

enum { SWRTRCURVE_PAGE = 0x73340002 };

// The fader curve of M/E-1, M/E-2, M/E-3 and P/P as last reported (" " before a tally).
extern char SwiTraTraStatus[4][64];

extern const PageRecord PageRows_SwrTransCurve[];
