#pragma once
// The master snapshot pages, and the mechanics the shotbox pages (shotbox.cpp) share with them:
// the layer bar, the register list lines checked field by field, the row selection of the one
// row pages, the edit grid's cells and ALL buttons, the register strip and the lock panes.
// The master timeline pages of the Effect menu have tables of the same shape; each family keeps
// its own, so these live in their own namespaces.
#include <cstddef>
#include <cstdint>

#include "base/message.h"
#include "pages/opkit/effect_region.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

// ---- shared mechanics -------------------------------------------------------------------------

// The layer bar: button i at x 130 + 70 i, y 370, the current layer lit. Draws while redraw is
// set and clears it.
void msnap_layer_draw(int layers, const char* const* captions, int layer, int& redraw);
// The layer a touch falls on, -1 for none.
int msnap_layer_hit(int layers, int x, int y);

// Splits a register list line into n fields (exactly n, or with more at least n of which the
// first n are read); the register index (number - 1, registers 1 to 99) or -1. Every field from
// firstChecked on must pass check; a line that fails anything is dropped with a log line
// naming kind, so nothing reaches a cell it does not fit.
int msnap_split(const char* kind, const char* value, char* copy, size_t size, char** fields, int n, bool more,
                int firstChecked, bool (*check)(const char*));

// One edit grid cell at (x, y): the button image (selected, pushed), its caption in font 3 and
// its value text (null or empty: none) at (x + 12, y + 20) in valueFont.
void msnap_cell_draw(int x, int y, bool selected, bool pushed, const char* caption, const char* value, int valueFont);
void msnap_cell_blank(int x, int y);
// SWR ALL or ALL at (x, y) with its text at (tx, ty), moved one pixel while pushed.
void msnap_all_draw(int x, int y, bool pushed, const char* text, int tx, int ty);
// A press counter run down by ms; when it ends the grid is asked for again.
void msnap_run_down(int& counter, int ms, int& redraw);
// The register strip of an edit page: "%d: %s" and the lit or unlit "Lock".
void msnap_strip_draw(int number, const char* name, bool locked);
// The panes of a locked register: Assign warns (and goes on), Store refuses.
void msnap_locked_warning();
void msnap_locked_error();
// The selection of an edit grid of rows x 8 cells: a cell without field (field -1) is inert,
// though ALL may flag it; SWR ALL takes the switcher's cells. After each change the grid is
// asked for again and the page's controls refreshed.
struct MsnapGrid {
    int rows;
    int (*select)[8];
    int (*pushed)[8];
    int *swrAllPushed, *allPushed, *redraw;
    int (*field)(int r, int k);
    bool (*switcher)(int r, int k);
    void (*buttons)();
    int allY;  // top of the SWR ALL and ALL buttons
};
void msnap_grid_clear(MsnapGrid& g);
// The field of the first selected cell with a field (rows, then cells), -1 none.
int msnap_grid_ref(const MsnapGrid& g);
void msnap_grid_cell(MsnapGrid& g, int r, int k);
void msnap_grid_swrall(MsnapGrid& g);
void msnap_grid_all(MsnapGrid& g);
void msnap_grid_touch(MsnapGrid& g, int x, int y);
void msnap_grid_run_down(MsnapGrid& g, int ms);
// Calls fn(field) for every selected cell with a field.
template <typename F>
void msnap_grid_each(const MsnapGrid& g, F fn)
{
    for (int r = 0; r < g.rows; ++r)
        for (int k = 0; k < 8; ++k)
            if (g.select[r][k] && g.field(r, k) >= 0)
                fn(r, k, g.field(r, k));
}

// The cells of the edit grid rows 0, 1 and 3 that the system's configuration has no region
// for (the third M/E, all three on some reference switchers, four effects units): off(r, k).
void msnap_reduce_grid(void (*off)(int r, int k));

// The block rules of 99 registers (a family of its own; only its starts and block size count).
EffectFamily msnap_blocks();

// The list pages of one family (Store or Store/Recall, Lock, Delete, Rename; Copy, Move, Swap):
// what differs between the master snapshot and the shotbox pages.
struct MsnapFamily {
    const char* local;        // "LOCAL@<local><page>@<button>"
    const char* listPath;     // the list tally
    const char* currentPath;  // the Store page's current register
    const char* storeWord;    // the Store page's word in its local paths
    const char* deleteTitle;
    int layers;
    const char* const* layerCaptions;
    EffectFamily* blocks;
    int *woName, *layer, *layerRedraw;
    int (*apply)(const char* value);  // a list line: its row, -1 dropped
    void (*singleInit)();
    void (*dualInit)();
    void (*read)();
    void (*model5)(bool open);
    const char* (*name)(int r);
    bool (*locked)(int r);
    // The operations on the family's selection (Lock with its value, Delete after Yes, Rename
    // with a cleaned name, and Copy, Move or Swap by op).
    void (*lock)(const char* value);
    void (*erase)();
    void (*rename)(const char* name);
    void (*dual)(int op);
};
enum MsnapOp { MSOP_STORE, MSOP_LOCK, MSOP_DELETE, MSOP_RENAME, MSOP_COPY, MSOP_MOVE, MSOP_SWAP };
extern const char* const MsnapOpWord[7];
int msnap_create(MsnapFamily& f, int op, int on);
int msnap_proc(MsnapFamily& f, int op, int type, MsgArg ax, MsgArg bx);
template <MsnapFamily& (*Fam)(), int Op>
int msnap_proc_t(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return msnap_proc(Fam(), Op, type, ax, bx);
}
template <MsnapFamily& (*Fam)(), int Op>
int msnap_create_t(int on)
{
    return msnap_create(Fam(), Op, on);
}
#define MSNAP_PROC(family, op) ProcDef{msnap_proc_t<family, op>, msnap_create_t<family, op>}

// ---- the master snapshot pages ----------------------------------------------------------------

namespace masterss {

enum { REGS = 99, FIELDS = 25, LINE_FIELDS = 29, LAYERS = 4, ENTRIES = 8, EDIT_ROWS = 4 };

struct MasterRecord {
    char name[12];
    char state[4];           // "L", "E" or ""
    int32_t number[FIELDS];  // 0 none; in the edit buffer < 0 an assignment switched off
};
extern MasterRecord Master[REGS];
extern MasterRecord MasterEdit, MasterUndo;

struct LayerEntry {
    int32_t region;  // region index 0 to 24, -1 none
    const char* caption;
};
typedef LayerEntry LayerView[LAYERS][ENTRIES];
extern LayerView LayerTbl, MP2LayerTbl;
extern const LayerView LayerTblOrg, MP2LayerTblOrg;

extern EffectFamily Blocks;  // MasterListSel = ListSelC, MasterListSel1/2 = ListSelA/B, MasterListNum
extern int MasterWOName, Layer, Layer_redraw;
extern int EditData_Select[EDIT_ROWS][ENTRIES], EditData_Pushed[EDIT_ROWS][ENTRIES];
extern int EditData_SwrAllPushed, EditData_AllPushed;
extern int EditRef, EditKnob, EditUndoEnable, EditRegister_Redraw, EditData_Redraw;

// A list line value: the register index, -1 when it was dropped.
int master_list_tly(const char* value);
// The cached lines applied; the list read once when some register has none.
void master_list_read();
void master_single_init();
void master_dual_init();
void master_layer_sel(int layer);

// The edit page's operations (the grid's cell row r, entry k).
void mtredit_init();
void mtredit_buttons();
void mtredit_data_sel(int r, int k);
void mtredit_swrall_sel();
void mtredit_all_sel();
void mtredit_assign_sel();
void mtredit_knob_assign(int v);
void mtredit_store_sel();
void mtredit_undo_sel();

// Everything back to the start of the run (tests).
void ResetState();

}  // namespace masterss
