#pragma once
// The demo's page group: one area, one page, exported as one symbol like the areas of
// gui/pages (which list theirs in pages/pagegroups.h). kw4demo builds its own table from the
// top menu and these rows; the page is never a row of PageTable.
#include "base/page.h"

// In the top menu's group, so the top menu the panel reports back ("TopMenu#Top") keeps the
// demo on screen: the top menu's remembered page is then the demo page.
#define DEMO_PAGE 0x00120000u

extern const PageRecord PageRows_Demo[];
