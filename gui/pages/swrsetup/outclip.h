#pragma once
// Engineering Setup > Switcher > Output > Video Clip (0x73330002): the white, dark and chroma
// clip levels of the 48 switcher outputs, one output at a time on the knobs. The table outlives
// the page.
#include "base/page.h"
#include "pages/swrsetup/output.h"

enum { SWROUT_CLIP_PAGE = 0x73330002 };

struct OutClipRow {
    char number[4];
    char name[20];
    char white[8];
    char dark[8];
    char chroma[8];
};
extern OutClipRow OutClip[SWROUT_OUTPUTS];
// 1 while the four-knob set is up, 0 with the output-number knob alone.
extern int OutClip_Type;
// The output (1 to 48) whose clip paths are subscribed, or were last.
extern int OutClip_AddedPort;
extern int OutClipButtonsRedraw;

// The page's B-link test on the names of its own table.
bool isLinkB_OutClipList(int r);

extern const PageRecord PageRows_SwrOutClip[];
