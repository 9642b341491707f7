#pragma once
// Engineering Setup > Switcher > Input > FC Adjust (0x73320002) and Output > FC Adjust
// (0x73330006): the format converters set up channel by channel. Both pages are one piece, told
// apart by their side: the input page has the 16 input channels (two halves of eight when the two
// boards convert differently) with the FC on/off, the output page the FC outputs 1 to 4 (channels
// 16 to 19 of the converter numbering). The conversion mode comes from the signal formats the
// switcher reports; the operator picks the Convert or Enhancer view on two tabs the page draws.
#include <cstdint>

#include "base/page.h"

enum {
    SWRFC_INPUT_PAGE = 0x73320002,
    SWRFC_OUTPUT_PAGE = 0x73330006,
    SWRFC_CHANNELS = 16,
    SWRFC_OUTPUTS = 4,
    SWRFC_LEAVES = 15,
};

// The leaves in subscription order; the output side has all but FcLeaf_FcMode.
enum FcLeaf {
    FcLeaf_FcMode,
    FcLeaf_Convert,
    FcLeaf_Motion,
    FcLeaf_Aspect,
    FcLeaf_ECMode,
    FcLeaf_ECPos,
    FcLeaf_LBMode,
    FcLeaf_LBPos,
    FcLeaf_Enhancer,
    FcLeaf_Detail,
    FcLeaf_Limiter,
    FcLeaf_Crisp,
    FcLeaf_Level,
    FcLeaf_Freq,
    FcLeaf_HV,
};
extern const char* const FCAdjustParameter[SWRFC_LEAVES];

struct FCAdjustRow {
    char number[16];
    char name[24];
    char value[SWRFC_LEAVES][16];
};

// The view: what the list and the knobs show.
enum { FCVIEW_CONVERT = 0, FCVIEW_ENHANCER = 1 };
// The adjust function whose values the knobs edit.
enum { FCFN_NONE = 0, FCFN_CONVERT, FCFN_ECPOS, FCFN_LBPOS, FCFN_ENHANCER };

// The state of one page, kept between visits.
struct FcAdjustSide {
    bool output;
    int upDownMode;        // 0, 1, 2, or 3 when no supported conversion exists
    int view;              // FCVIEW_*
    int selDisable[2], selPushed[2], selRedraw[2];
    int line, freq, scan;  // the codes the position ranges follow
    int udMode[2];         // the input boards' modes
    int inputMulti;        // 1 while the input list shows one half
    int input;             // the half shown: 0 channels 0-7, 1 channels 8-15
    int inPushed, inRedraw;
    int nowline;
    int active;            // FCFN_*
    int knobSel;           // 1 base, 2 motion select, 3 edge crop, 4 letter box, 5 enhancer
    int convertSelect;     // 0 Frame, 1 Field, 2 Adaptive
    int btnSelectMode;     // 0 the up set, 1 the down set
    int entry;             // 1 once the rows are subscribed this visit
    int old;               // the row last taken, -1 after a refill
    int initRedraw;        // the next tick rebuilds
};
extern FcAdjustSide FcAdjustIn, FcAdjustOut;
extern FCAdjustRow FCAdjustStatus[SWRFC_CHANNELS];
extern FCAdjustRow FCAdjustOutStatus[SWRFC_OUTPUTS];
extern int FCAdjustOutMax;
extern int FCOutBoard[2];

// The switcher formats a converter can work with.
bool target_signalformat(int line, int freq, int scan);
// Nine decimal fields of 0 to 255, nothing else: false otherwise.
bool FcAdjust_ParseFormat(const char* value, uint8_t f[9]);
// A board's mode from its line code and the switcher's.
int FcAdjust_BoardMode(uint8_t board, uint8_t swr);
// The signal format into the side's mode, view, tabs and (input) halves; false when the value
// is not a signal format.
bool FcAdjust_TakeFormat(FcAdjustSide& s, const char* value);
// The position knobs' ranges for the side's mode and codes; LB false when its range stays.
void FcAdjust_ECRange(const FcAdjustSide& s, int* lo, int* hi);
bool FcAdjust_LBRange(const FcAdjustSide& s, int* lo, int* hi);

extern const PageRecord PageRows_SwrFcAdjust[];
