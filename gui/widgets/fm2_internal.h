#pragma once
// The widget state shared by the FM2 module's files (fm2.cpp, fm2_panes.cpp); nothing outside
// the widget includes it.
#include "widgets/fm2.h"

struct Fm2State {
    Fmem2Def def;
    int select;
    int clip_pair[4];
    int still_pair;
    int pair;
    int pair_disable;
    int out_dual[4];
    int proc_redraw[2], proc_pushed[2];
    int out_redraw[4], out_pushed[4];
    int pair_redraw, pair_pushed;
    int tc_redraw[2], tl_redraw[2], tc_cur_redraw[2];
    int tc_btn_redraw[2][3], tc_btn_pushed[2][3];
    int tc_pos_x, tc_pos_y;
    int wake_up;
};
extern Fm2State Fm2;
extern Fm2OutRecord Fm2Out[FM_OUTPUTS];
extern Fm2ClipStatus Fm2Clip[FM_OUTPUTS];

extern const char FMOutPrm[4][8];
extern const char FMOutStr[8][4];
extern const char FMTCStr[3][8];
extern const unsigned FMTCcol[3];
extern const char FMOutCaption[8][4];
extern const char* const FM2_tc[3];

enum { FM2_CLIP_PLAY_PAGE = 0x25220000 };

inline bool fm2_isStill(int o) { return Fm2Out[o].state[1] == 'i'; }
inline bool fm2_isClip(int o) { return Fm2Out[o].state[2] == 'p'; }
// The M/E clip transition pages: ids up to 0x1fffffff.
bool fm2_onMePage();

// Pressed counters: a touch starts one, each tick counts it down and marks the element twice.
void fm2_press(int& counter, int& redraw);
void fm2_countDown(int& counter, int& redraw, int ms);

void fm2_markProcs();
void fm2_markOutButtons();
void fm2_markClipRows();

// Output and clip pane (fm2_panes.cpp).
void fm2_drawSeparators();
void fm2_panes_tick(int ms);
void fm2_panes_down(int x, int y);
void fm2_clip_tick(int ms);
void fm2_clip_down(int x, int y);

// File-area drawing shared with the field select (fm2_files.cpp): a set full-redraw flag marks
// every shown card and is cleared (true when it was set); a card's pressed time counts down
// and marks it when it runs out.
bool fm2_takeRedrawAll(FmFileList* list);
void fm2_countDownEntry(FmFileEntry* entry, int ms);
