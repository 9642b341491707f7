#pragma once
// Engineering Setup > Switcher > Output > Safe Title (0x73330004): per switcher output the
// safe-title overlay (two boxes, a cross, and on the models with format converters a grid),
// the now output alone subscribed live, with the knob set (output number, Box1 or Box2) that
// follows that output's boxes. The tables outlive the page.
#include <cstdint>

#include "base/page.h"
#include "pages/swrsetup/output.h"

enum { SWROUT_SAFE_PAGE = 0x73330004, SWROUT_SAFE_TEXT = 64 };

struct SwiOutSafRecord {
    char number[SWROUT_SAFE_TEXT];
    char name[SWROUT_SAFE_TEXT];
    char box1[SWROUT_SAFE_TEXT];  // "true" / "false"
    char box1Adjust[SWROUT_SAFE_TEXT];
    char box1Size[SWROUT_SAFE_TEXT];
    char box2[SWROUT_SAFE_TEXT];
    char box2Adjust[SWROUT_SAFE_TEXT];
    char box2Size[SWROUT_SAFE_TEXT];
    char box2Lum[SWROUT_SAFE_TEXT];
    char cross[SWROUT_SAFE_TEXT];  // "On", "Off" or " "
    char grid[SWROUT_SAFE_TEXT];
    char gridAdjust[SWROUT_SAFE_TEXT];
    char gridSize[SWROUT_SAFE_TEXT];
    char safeTitle[SWROUT_SAFE_TEXT];
    // The knob set last built for this output: 0 output number, 1 Box1, 2 Box2. Kept across visits.
    int32_t knobKind;
};

extern SwiOutSafRecord SwiOutSafStatus[SWROUT_OUTPUTS];
extern int SwiOutSafNowline, SwiOutSafOldline;
// The safe title, Box1 and Box2 values that the last tally of each replaced.
extern char SwiOutSafOldst[3][SWROUT_SAFE_TEXT];
// The knob set up: 0 the slot's (none built yet), 1 output number, 2 Box1, 3 Box2.
extern int SwiOutSafKnobType;
// The now output's box state (bit 1 Box1, bit 2 Box2) when the box-selection rule last built
// the output-number set, -1 none; and 0, or 1 / 2 after a Box1 / Box2 set was built.
extern int SwiOutSafBoxSel, SwiOutSafBoxType;

// The page's B-link test on the names of its own table.
bool isLinkB_OutSafList(int r);

extern const PageRecord PageRows_SwrOutSafe[];
