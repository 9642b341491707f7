#pragma once
// Shotbox > Register: the 99 shotbox registers of the control panel, each holding a snapshot
// register, an effect register or nothing for 40 fields, and an Auto Run flag. Built on the
// master snapshot pages' mechanics (masterss.h); the pages carry out Copy, Move, Swap and Delete
// themselves as sequences of Store and Rename lines.
#include <cstdint>

#include "pages/macros/masterss.h"

namespace shotbox {

enum { REGS = 99, FIELDS = 40, LINE_FIELDS = 44, LAYERS = 6, ENTRIES = 8, EDIT_ROWS = 6 };

struct ShotboxRecord {
    char name[12];
    char state[4];    // "L", "E" (set by the page when all fields are empty) or ""
    char autorun[4];  // "AR" or ""
    char field[FIELDS][5];  // "", "S%03d" or "E%03d"
};
extern ShotboxRecord Shotbox[REGS];
extern ShotboxRecord ShotboxEdit, ShotboxUndo;

struct LayerEntry {
    int32_t field;  // field index 0 to 39, -1 none
    const char* caption;
    int32_t snapshot, effect;  // the kinds the field may hold
};
typedef LayerEntry LayerView[LAYERS][ENTRIES];
extern LayerView LayerTbl, MP2LayerTbl;
extern const LayerView LayerTblOrg, MP2LayerTblOrg;

extern EffectFamily Blocks;  // ShotboxListSel = ListSelC, ShotboxListSel1/2 = ListSelA/B, ShotboxListNum
extern int ShotboxWOName, Layer, Layer_redraw;
extern int EditData_Select[EDIT_ROWS][ENTRIES], EditData_Pushed[EDIT_ROWS][ENTRIES];
extern int EditData_SwrAllPushed, EditData_AllPushed;
// EditKnob: 0 none, 1 the Snapshot knob, 2 the Effect knob.
extern int EditRef, EditKnob, EditUndoEnable, EditRegister_Redraw, EditData_Redraw;

int shotbox_list_tly(const char* value);
void shotbox_single_init();
void shotbox_dual_init();

void edit_init();
void edit_buttons();
void edit_data_sel(int r, int k);
void edit_swrall_sel();
void edit_all_sel();
// "Snapshot" or "Effect".
void edit_assign_sel(const char* kind);
void edit_knob_assign(int v);
void edit_autorun_sel();
void edit_store_sel();
void edit_undo_sel();
void edit_recall_sel();

void ResetState();

}  // namespace shotbox
