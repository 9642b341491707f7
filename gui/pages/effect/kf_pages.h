#pragma once
// The Key Frame pages' tables and controllers, for the page rows and the tests.
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

// FXU User PGM: the eight transition-mode buttons; the program found on open (0 none) and its
// channel kind (1 a 101-199 program, 2 a 201-299 program).
extern ButtonDef bt_keyframe_fxuuserpgm[];
extern ProcDef pc_keyframe_fxuuserpgm;
int kf_fxuuserpgm_register();
int kf_fxuuserpgm_channels();

// Timeline Assign: the priority and region lists, their buttons and knobs.
extern ListDef ls_keyframe_tlassign[];
extern ButtonDef bt_keyframe_tlassign[];
extern KnobDef nb_keyframe_tlassign[];
extern ProcDef pc_keyframe_tlassign;
// The 128 operation set-up lines of leaving the page: per region 1 to 64 its display, then the
// region of that priority place (255 empty). 0.
int tlassign_savedata();

// Region Select: the Work Pad area buttons and the set-up page jump.
extern ButtonDef bt_keyframe_RegionSelect[];
extern ProcDef pc_keyframe_region_select;
// The first pair of the 10-key / key-frame region code table: direction 1 the key-frame code
// of a 10-key code, 0 the 10-key code of a key-frame code; -1 when none.
int kf_reg2tk_id_change(int direction, int value);
// 1 when the region (full or short name) cannot be chosen in the system's mode.
int is_grayout_region(const char* name);
// Each button's enabled flags from the key-frame regions' selection. 0.
int select_info_set();
// The shown button's colour (0x00FF00 it holds the reference region, 0xE48B1B a region of it
// is selected, else white) and whether only part of its regions is selected.
unsigned pc_button_draw_color_get(int i);
int Button_Discord_check(int i);
// The shown button row and the number of buttons of the area; the page's state as at start.
int kf_regionselect_shown();
int kf_regionselect_max();
void kf_regionselect_reset();
