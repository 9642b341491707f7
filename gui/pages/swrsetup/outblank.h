#pragma once
// Engineering Setup > Switcher > Output > V Blank / Through (0x73330003): the end line of the
// vertical blanking mask and the through mode of the 48 switcher outputs, and their reset; every
// command goes to all selected outputs but B links and outputs the model lacks. The table and
// the now line outlive the page.
#include "base/page.h"
#include "pages/swrsetup/output.h"

enum { SWROUT_BLANK_PAGE = 0x73330003 };

struct OutBlankRow {
    char number[4];
    char name[20];
    char mask[16];    // the mask end line
    char f2[16];      // the second field's value, shown only
    char through[8];  // "Enable" or "Disable"
};
extern OutBlankRow OutBlank[SWROUT_OUTPUTS];
extern int SwitcherOutputVblankNowline;
extern int OutblankButtonsRedraw;

// The page's B-link test on the names of its own table.
bool isLinkB_OutBlankList(int r);
// The Mask End knob's range over the video formats of my switchers (6 to 41 with none).
void SwrOutBlank_MaskRange(int* min, int* max);

extern const PageRecord PageRows_SwrOutBlank[];
