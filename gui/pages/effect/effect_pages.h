#pragma once
// The effect register pages' tables and controllers, for the page rows and the tests.
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

// W/o Name of every Copy, Move and Swap page and of the Status page's copy; the MP2 Auto
// Correct state; the Attribute page's knob column state (-1 none, 0 off, 1 on) and the
// reference region's temporary duration (-1 none received).
extern int EffectWOName, EffectMP2AutoCorrect, EffAttri_Knob, EffAttri_TempDur;

extern ButtonDef bt_effect_effect_attribute[], bt_effect_effect_lock[], bt_effect_effect_delete[],
    bt_effect_effect_rename[], bt_effect_effect_copy[], bt_effect_effect_copy1[], bt_effect_effect_move[],
    bt_effect_effect_move1[], bt_effect_effect_swap[], bt_effect_effect_swap1[];
extern KnobDef nb_effect_effect_attribute[], nb_effect_effect_attribute_dur[];
extern KnobDef nb_effect_effect_lock[], nb_effect_effect_delete[], nb_effect_effect_copy[], nb_effect_effect_move[],
    nb_effect_effect_swap[], nb_effect_effect_rename[];

extern ProcDef pc_effect_effect_attribute, pc_effect_effect_lock, pc_effect_effect_copy,
    pc_effect_effect_move, pc_effect_effect_swap, pc_effect_effect_delete, pc_effect_effect_rename;
extern ProcDef pc_effect_dp_effect_lock, pc_effect_dp_effect_copy, pc_effect_dp_effect_move,
    pc_effect_dp_effect_swap, pc_effect_dp_effect_delete, pc_effect_dp_effect_rename;

// The Status page: one register over all regions as a grid of 99 cells.
extern ButtonDef bt_effect_status[];
extern KnobDef nb_effect_status[];
extern ProcDef pc_effect_status;
// Register (1-99) whose cell holds the point, borders included; 0 for none.
int effect_status_cell_at(int x, int y);
// The selected register index (0-98) and the copy source and destination numbers (0 none).
int effect_status_selected();
int effect_status_from();
int effect_status_to();
