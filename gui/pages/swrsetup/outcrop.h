#pragma once
// Engineering Setup > Switcher > Output > 4:3 Crop (0x73330005): the 4:3 crop of each of the 48
// switcher outputs on or off, the outputs listed with their signals from the Output page's
// tables. The table outlives the page.
#include "base/page.h"
#include "pages/swrsetup/output.h"

enum { SWROUT_CROP_PAGE = 0x73330005 };

// "ON" while the output's crop is on, "" when off.
extern char OutCrop[SWROUT_OUTPUTS][4];
// The chosen output row, 0 to 47.
extern int OutCropSelect;

extern const PageRecord PageRows_SwrOutCrop[];
