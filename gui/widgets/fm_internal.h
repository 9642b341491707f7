#pragma once
// The widget state shared by the FM module's files (fm.cpp, fm_panes.cpp); nothing outside the
// widget includes it.
#include "widgets/fm.h"

struct FmRegEntry {
    int32_t reg;  // model register index, -1 for a placeholder
    char name[12];
    int32_t mark, press, redraw;
};

struct FmState {
    FmemDef def;
    int select, pair;
    int mask_link, box_mask[2];
    int reg_max, reg_topline, reg_redrawall;
    int ani_max, ani_topline, ani_lineid;
    int proc_redraw[2], proc_pushed[2], enable_redraw[2];
    int repos_redraw, lock_redraw;
    int scrollbar, wake_up;
    int rebuild_pending;
};
extern FmState Fm;
extern FmOutRecord FmOut[FM_OUTPUTS];
extern FmProcRecord FmProc[2];
extern FmRegEntry FmReg[FM_REG_POSITIONS];
extern FmAniLine FmAni[FM_ANI_LINES + 1];

int fm_flag(int f);
bool fm_regPane();
int fm_visibleRows();
void fm_clampTopline();
void fm_setRegScroll();
void fm_aniKnob3(int line);
void fm_aniReport(bool pairChanged);
void fm_buildLists();
void fm_ensureBuilt();

// fm_panes.cpp
void fm_drawBand();
void fm_tick(int ms);
void fm_down(int x, int y);
// Top row (register panes) or top line (animation pane) v, clamped; the current line reported.
void fm_scrollTo(int v);
