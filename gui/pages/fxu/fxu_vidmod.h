#pragma once
// State of the Defocus/Blur variant whose Defocus and Blur buttons the page drives (kept while
// the program runs; the tallies after every page entry refresh the modes).
#include "widgets/nb.h"

// The knob set the page last put up: 0 none, 1 Defocus, 2 Blur; 0 when the page opens.
extern int defocusblur_knobassign;
// The last Defocus Mode and Blur Mode tallies: 0 "Video/Key", 1 "Video", 2 "Key".
extern int defocusblur_defocusmode, defocusblur_blurmode;
// The knob sets, one a side and mode.
extern KnobDef nb_fxu_vidmod_defocusblur_defocus_vk[], nb_fxu_vidmod_defocusblur_defocus_v[];
extern KnobDef nb_fxu_vidmod_defocusblur_defocus_k[], nb_fxu_vidmod_defocusblur_blur_vk[];
extern KnobDef nb_fxu_vidmod_defocusblur_blur_v[], nb_fxu_vidmod_defocusblur_blur_k[];
