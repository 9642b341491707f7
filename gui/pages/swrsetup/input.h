#pragma once
// Engineering Setup > Switcher > Input: the switcher's 80 inputs with their name, phase, through
// mode and, with format-converter boards, the converter and frame-delay state of the first
// inputs (0x73320100, 0x73320200, 0x73320300 by the target's model), and the video process of
// each input (0x73320001). The now line is shared by both pages and kept between visits.
#include <cstdint>

#include "base/page.h"

enum {
    SWRIN_PAGE1 = 0x73320100,
    SWRIN_PAGE2 = 0x73320200,
    SWRIN_PAGE3 = 0x73320300,
    SWRIN_VP_PAGE = 0x73320001,
    SWRIN_INPUTS = 80,
    SWRIN_REENTRY = 23,  // re-entry outputs 0 to 22
};

extern const char SwitcherInputPagepath[];
extern const char FCAdjustPath[];
extern const char SwitcherInputVideoprocessPagepath[];
extern const char* const SwitcherInputVideoprocessParameter[7];

struct SwitcherInputRow {
    char number[64];
    char name[64];
    char phase[64];
    char through[64];  // "Enable", "Disable"
    char fc[12];
    char delay[12];
    int32_t phaseValue;
    int32_t reentered;
};
extern SwitcherInputRow SwitcherInputStatus[SWRIN_INPUTS];

struct SwitcherInputVideoprocessRow {
    char number[64];
    char name[64];
    char value[5][64];  // video gain, Y gain, C gain, hue delay, black level
    char state[64];     // "true" when on; "Off" until the first tally
};
extern SwitcherInputVideoprocessRow SwitcherInputVideoprocessStatus[SWRIN_INPUTS];

// The now line of both pages (input from 0).
extern int SwitcherInputNowline;
// Inputs that can have a format converter (8 on model 256, else 16).
extern int FcInputMax;
// 1 while the Input page's knobs adjust the phase.
extern int InputPhaseAdj;
// For each re-entry output the input (1 to 80) it re-enters now, 0 none (model 256).
extern int OutPortStatus[SWRIN_REENTRY];

extern const PageRecord PageRows_SwrInput[];
