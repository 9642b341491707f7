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
