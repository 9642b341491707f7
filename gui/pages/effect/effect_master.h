#pragma once
// What the master timeline pages share: the page-local copy of the 99 master timeline
// registers, the six layer views of the region columns, the layer selector, the single and two
// lists with their block rules, and the list line that fills them. The user FXU wipe register
// pages use effxxx_exist from here too.
#include <cstdint>

#include "widgets/ls.h"

enum { MASTER_REGS = 99, MASTER_SLOTS = 39, MASTER_LAYERS = 6, MASTER_LAYER_ENTRIES = 8 };

// One master timeline register: a name, the "L/E" status and one effect number per master slot
// (> 0 assigned; 0 none; < 0 unassigned on the edit page but kept for re-assignment).
struct MasterRecord {
    char name[12];
    char status[4];
    int32_t effect[MASTER_SLOTS];
};
static_assert(sizeof(MasterRecord) == 172, "MasterRecord layout");

// Index = register number - 1; kept for the whole run.
extern MasterRecord Master[MASTER_REGS];

// One region column of a layer view; slot -1 for none.
struct LayerEntry {
    int32_t slot;
    const char* label;
};
typedef LayerEntry LayerView[MASTER_LAYERS][MASTER_LAYER_ENTRIES];
// The working layer tables (pages may reduce them while shown) and their pristine copies.
extern LayerView LayerTbl, MP2LayerTbl;
extern const LayerView LayerTblOrg, MP2LayerTblOrg;

// Selection state, kept between page visits. MasterListSel is the first selected row of the
// single list (-1 before the first page), MasterListSel1/2 those of the left and right lists,
// MasterListNum the rows of the block.
extern int& MasterListSel;
extern int& MasterListSel1;
extern int& MasterListSel2;
extern int& MasterListNum;
// The shown layer view (0-5) and whether the layer selector wants drawing.
extern int Layer, Layer_redraw;
// W/o Name of the Copy, Move and Swap pages.
extern int MasterWOName;

extern ListDef ls_effect_mastertl_store[], ls_effect_mastertl_single[], ls_effect_mastertl_rename[],
    ls_effect_mastertl_dual[];

// The path of the daemon's master list lines.
extern const char* const MasterListPath;

// Fills every row of list 1 for the shown layer, with its headers, greyed rows and the model-5
// header rule; the layer selector is marked for drawing.
void master_single_init();
// Fills No, Name and L/E of every row of both lists of a two-list page.
void master_dual_init();
// Greys row r (0-98) in lists 1 and 2 while its status begins with 'E', else restores it.
void master_set_exist(int r);
// One list line value of the daemon: the register's row index, or -1 for a line that was
// ignored (too few fields, register outside 1-99).
int master_list_tly(const char* value);

// The layer selector: draws the six buttons while Layer_redraw is set (a tick), and takes a
// touch: 1 when it selected a layer, else 0.
void master_layer_draw();
int master_layer_touch(int x, int y);
void master_layer_sel(int layer);

// Block rules (list touches, knob 1, knob 2, the Num knob 3, ALL) of the single list and of
// the two lists.
void master_single_list_sel(int r);
void master_single_knob_list(int v);
void master_single_knob_num(int v);
void master_single_list_all();
void master_dual_list1_sel(int r);
void master_dual_list2_sel(int r);
void master_dual_knob_list1(int v);
void master_dual_knob_list2(int v);
void master_dual_knob_num(int v);
void master_dual_list_all(int list);
// Page open: the stored starts made valid, the knobs shown, the blocks selected with the start
// row centred and ALL set from the block size.
void master_single_open_blocks();
void master_dual_open_blocks();

// Whether register index j of an effects-unit wipe range exists in any channel group selected
// (state on or reference) in the region pane row; exists(group, j) asks the register cache.
int effxxx_exist(int j, int paneRow, int (*exists)(int group, int index));

// The Store, Lock, Copy, Move, Swap, Delete and Rename pages.
struct ButtonDef;
struct KnobDef;
struct ProcDef;
extern ButtonDef bt_effect_mastertl_store[], bt_effect_mastertl_lock[], bt_effect_mastertl_copy[],
    bt_effect_mastertl_move[], bt_effect_mastertl_swap[], bt_effect_mastertl_delete[], bt_effect_mastertl_rename[];
extern KnobDef nb_effect_mastertl_store[], nb_effect_mastertl_lock[], nb_effect_mastertl_copy[],
    nb_effect_mastertl_move[], nb_effect_mastertl_swap[], nb_effect_mastertl_delete[], nb_effect_mastertl_rename[];
extern ProcDef pc_effect_mastertl_store, pc_effect_mastertl_lock, pc_effect_mastertl_copy, pc_effect_mastertl_move,
    pc_effect_mastertl_swap, pc_effect_mastertl_delete, pc_effect_mastertl_rename;

// The Store Edit page: the register being edited on a grid of MP2LayerTbl's 6 x 8 entries
// (a cell with slot -1 is inert), the version Undo stores, the cell selections and press
// timers (ms), the reference slot (-1 none), whether the "Effect Reg" knob is pushed, whether
// Undo is offered, and the redraw requests of the register header and the grid.
enum { EDIT_ROWS = 6, EDIT_COLS = 8 };
extern MasterRecord MasterEdit, MasterUndo;
extern int EditData_Select[EDIT_ROWS][EDIT_COLS], EditData_Pushed[EDIT_ROWS][EDIT_COLS];
extern int EditData_SwrAllPushed, EditData_AllPushed;
extern int EditRef, EditKnob, EditUndoEnable;
extern int EditRegister_Redraw, EditData_Redraw;
extern ButtonDef bt_effect_mastertl_store_edit[];
extern KnobDef nb_effect_mastertl_store_edit[], nb_effect_mastertl_store_edit_assign[];
extern ProcDef pc_effect_mastertl_store_edit;
// The edit reloaded from the list's register, selections and Undo cleared.
void mtredit_init();
// Reference, Assign state, the pushed or popped "Effect Reg" knob and Undo's state.
void mtredit_buttons();
// A cell touched (row, column), SWR ALL, ALL, and the Assign, Store and Undo buttons.
void mtredit_data_sel(int r, int k);
void mtredit_swrall_sel();
void mtredit_all_sel();
void mtredit_assign_sel();
void mtredit_store_sel();
void mtredit_undo_sel();
void MasterEdit_ResetState();

// Puts the registers, layer tables and selection back to their start (tests).
void Master_ResetState();
