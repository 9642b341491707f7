#pragma once
// The all-page display test: an automatic walk through every page of the page table in up to
// four display modes, driven by the main loop, with its status block in the top area.
#include <cstdint>

#include "pages/diag/diag_hooks.h"  // GL_AllPageSet, ifd_memcnt_info

// Control boxes of the walk in the top area, {y1, x1, x2, y2}: RW, FF, SNAP, STOP, RUN.
struct MemBtnRectRow {
    int32_t y1, x1, x2, y2;
};
extern const MemBtnRectRow MemBtnRect[5];

enum AllPageBtn {
    ALLPAGE_RW = 1,
    ALLPAGE_FF = 2,
    ALLPAGE_SNAP = 4,
    ALLPAGE_STOP = 8,
    ALLPAGE_RUN = 16,
};

#define ALLPAGE_PAGE 0x58290000u

extern int GL_AllPageDisplayBtn;     // AllPageBtn bits; 0: no walk
extern int GL_AllPageDisplayMsec;    // step interval in main-loop passes
extern int GL_AllPageDisplayLoop;    // loops through the page table
extern int GL_AllPageDisplaySelect;  // display modes to show, bit n for mode n
extern int ST_AllPageDisplayLoop;    // loops still to run, -1 when no walk is set up
extern int ST_EndlessLoop;
extern int ST_fxu_sel_info;          // index into ST_fxu_sel_tbl
extern const int ST_fxu_sel_tbl[4];
extern int ST_ifd_used_memory;       // the daemon's memory count


// The walk position, for tests: the next page index and mode.
void AllPage_GetPosition(int* index, int* mode);
// Back to the idle state with the start values (tests).
void AllPage_Reset();
