// Effect > Master Timeline > Store > Edit (0x62110001): assigns effect register numbers to the
// regions of one master timeline register on a 6 x 8 grid and stores the result, with one step
// of undo. The sign of a number marks assignment, so unassigning keeps the number for a later
// re-assignment.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/effect/effect_master.h"
#include "widgets/bt.h"
#include "widgets/editundo.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"

// Edits a working copy of the selected master register and sends it back as one command.
// EditUndo_Create and EditUndo_Proc run the page through the kEdit table, whose callbacks are the
// functions here. Touches and buttons change the selection or the signed numbers in MasterEdit,
// then call mtredit_buttons to work out the reference cell, the Assign state and the extra knob.
// Drawing is deferred: handlers raise redraw flags and tick draws. The grid's usable cells come
// from MP2LayerTbl, which reduceGrid narrows for the current mode and restoreTables puts back.
#define LOCAL_EDIT "LOCAL@Effect@Master Timeline@Store/Recall@Edit@"

ButtonDef bt_effect_mastertl_store_edit[] = {
    BT_BUTTON(49, "Assign", nullptr, BTT_TOGGLE, BT_RECT(112, 448, 196, 513), LOCAL_EDIT "Assign#*"),
    BT_BUTTON(52, "Store", "@Store", BTT_EXECUTE, BT_RECT(406, 448, 490, 513), LOCAL_EDIT "Store@Store#*"),
    BT_BUTTON(53, "Undo", "@Store", BTT_EXECUTE, BT_RECT(504, 448, 588, 513), LOCAL_EDIT "Store@Undo#*"),
    BT_END,
};
KnobDef nb_effect_mastertl_store_edit[] = {
    NB_ROW(1, "Master Reg", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_END,
};
KnobDef nb_effect_mastertl_store_edit_assign[] = {
    NB_ROW(3, "Effect Reg", NBF_INT, 1, 399, "Panel@Common@Knob2", 7),
    NB_END,
};

// In MasterEdit.effect 12 means assigned, -12 unassigned but remembered, and 0 that the region has
// no number yet.
MasterRecord MasterEdit, MasterUndo;
// Selection is a 0/1 flag per cell, while the pushed array holds the milliseconds left of the
// pressed look.
int EditData_Select[EDIT_ROWS][EDIT_COLS], EditData_Pushed[EDIT_ROWS][EDIT_COLS];
int EditData_SwrAllPushed = 0, EditData_AllPushed = 0;
// EditRef is a slot in MasterEdit.effect, not a grid position, and is -1 while no usable cell is
// selected. EditKnob records that the Effect Reg knob table is pushed.
int EditRef = -1, EditKnob = 0, EditUndoEnable = 0;
int EditRegister_Redraw = 0, EditData_Redraw = 0;

namespace {

const int kPressMs = 150;

// The last row has six cells: SWR ALL and ALL take the place of the other two.
int columns(int r) { return r == EDIT_ROWS - 1 ? 6 : EDIT_COLS; }

// The column test comes first, so the places under SWR ALL and ALL give -1 whatever the table
// holds there. A negative slot means the cell cannot be used.
int cellSlot(int r, int k) { return k < columns(r) ? MP2LayerTbl[r][k].slot : -1; }

bool editLocked() { return MasterEdit.status[0] == 'L'; }

// Without a list selection (a negative value) the first register stands in, so the index into
// Master does not go negative.
int currentIndex() { return MasterListSel < 0 ? 0 : MasterListSel; }

void sendStore(const MasterRecord& m)
{
    std::string line = "put Effect@Master Timeline@Store/Recall@Edit@Store#" + std::to_string(currentIndex() + 1);
    for (int s = 0; s < MASTER_SLOTS; ++s) {
        line += ",";
        // A slot keeps its comma even when nothing follows, because the position tells the slot.
        // For register 3 with first slots 5, -7, 0 and 12 the arguments begin "3,5,,,12"; a
        // remembered negative number is not sent.
        if (m.effect[s] >= 1)
            line += std::to_string(m.effect[s]);
    }
    Net_SendCommand(line.c_str());
}

// The cells SWR ALL acts on: rows 0 and 1 columns 0-3, row 2 every column.
bool switcherCell(int r, int k) { return r <= 1 ? k <= 3 : r == 2; }

void drawRegister()
{
    TDL_FillRect(120, 80, 680, 110, 0x00323C);
    char title[32];
    snprintf(title, sizeof title, "%d: %s", currentIndex() + 1, MasterEdit.name);
    TDL_Symbol(125, 87, title, 8, 0xFFFFFF);
    TDL_Symbol(550, 90, "Lock", 4, editLocked() ? 0xFFFFFF : 0x000000);
    TDL_UpdateRect(120, 80, 680, 110);
}

void drawCell(int r, int k)
{
    const int x = 120 + 70 * k, y = 120 + 50 * r;
    const int slot = cellSlot(r, k);
    if (slot < 0) {
        TDL_FillRect(x, y, x + 59, y + 39, 0x232328);
    } else {
        const bool sel = EditData_Select[r][k] != 0, pushed = EditData_Pushed[r][k] > 0;
        TDL_Put(x, y, sel ? (pushed ? G_PDs_p1o1 : G_PDs_p0o1) : (pushed ? G_PDs_p1o0 : G_PDs_p0o0));
        const int d = pushed ? 1 : 0;
        char label[16];
        snprintf(label, sizeof label, r == 1 ? "%s" : "%s:", MP2LayerTbl[r][k].label);
        TDL_Symbol(125 + 70 * k + d, 125 + 50 * r + d, label, 3, sel ? 0x000000 : 0xE48B1B);
        // Only an assigned number is drawn; a remembered -12 leaves just the label in the cell.
        if (MasterEdit.effect[slot] >= 1)
            TDL_Symbol(132 + 70 * k + d, 140 + 50 * r + d, NumStr((unsigned)MasterEdit.effect[slot]), 5,
                       sel ? 0x000000 : 0xFFFFFF);
    }
    TDL_UpdateRect(x, y, x + 59, y + 39);
}

void drawAllButton(int x, int timer, const char* text, int tx, int ty)
{
    TDL_Put(x, 370, timer > 0 ? G_PDs_enter_on : G_PDs_enter_off);
    const int d = timer > 0 ? 1 : 0;
    TDL_Symbol(tx - 1 + d, ty - 1 + d, text, 3, 0xFFFFFF);
    TDL_UpdateRect(x, 370, x + 59, 408);
}

void drawGrid()
{
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < columns(r); ++k)
            drawCell(r, k);
    drawAllButton(540, EditData_SwrAllPushed, "SWR\nALL", 555, 379);
    drawAllButton(610, EditData_AllPushed, "ALL", 628, 386);
    EditData_Redraw = 0;
}

// A press timer running down by the elapsed time; its end asks for a redraw.
void runDown(int& timer, int ms)
{
    if (timer <= 0)
        return;
    // With 40 ms ticks a press of 150 goes to 110, 70 and 30, then drops below 1, is clamped to 0
    // and raises the redraw that shows the release. The early return keeps idle timers from asking
    // for a redraw on each tick.
    timer -= ms;
    if (timer < 1) {
        timer = 0;
        EditData_Redraw = 1;
    }
}

void tick(int ms)
{
    if (EditRegister_Redraw) {
        EditRegister_Redraw = 0;
        drawRegister();
    }
    if (EditData_Redraw)
        drawGrid();
    // The timers run after the drawing, so a new press is drawn pushed at least once even if one
    // tick lasts longer than kPressMs. The release is drawn on the following tick.
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < EDIT_COLS; ++k)
            runDown(EditData_Pushed[r][k], ms);
    runDown(EditData_SwrAllPushed, ms);
    runDown(EditData_AllPushed, ms);
}

void touch(int x, int y)
{
    // Cells are 60 x 40 on a 70 x 50 pitch, so a touch in a gap hits nothing. Row 1, column 2
    // covers x 260-319 and y 170-209. The last row stops after six columns, which leaves its right
    // end to the two buttons tested below.
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < columns(r); ++k)
            if (x >= 120 + 70 * k && x < 180 + 70 * k && y >= 120 + 50 * r && y < 160 + 50 * r) {
                mtredit_data_sel(r, k);
                return;
            }
    if (y >= 370 && y <= 408) {
        if (x >= 540 && x <= 599)
            mtredit_swrall_sel();
        else if (x >= 610 && x <= 669)
            mtredit_all_sel();
    }
}

bool isButton(MsgArg ax, const char* last)
{
    return IsPath(ax, (std::string(LOCAL_EDIT) + last).c_str());
}

// The cells a mode has no region for are inert while the page is shown.
void reduceGrid()
{
    // Starting from the full table keeps the reductions of an earlier mode from adding up. Setting
    // a slot to -1 is enough to make a cell inert, since drawing, touch and assignment go through
    // cellSlot.
    memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    if (isSingleProc_DualLink() || SYS_3DMode == 1) {
        MP2LayerTbl[0][2].slot = MP2LayerTbl[1][2].slot = -1;
        if (RefSwrIs(SWR_QLX9444ASF | SWR_QLX9444GSF))
            MP2LayerTbl[0][0].slot = MP2LayerTbl[0][1].slot = MP2LayerTbl[1][0].slot = MP2LayerTbl[1][1].slot = -1;
    }
    if (isSingleProc_DualLink_FXU() || SYS_3DMode == 1)
        for (int k : {2, 3, 6, 7})
            MP2LayerTbl[3][k].slot = -1;
}

void restoreTables()
{
    memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
}

void lockedError()
{
    PaneMessage_Create("Error", 2,
                       "This operation is cancelled, because the\nregister is locked.\n\n"
                       "Please change the register status to be\nunlocked first.");
}

void knobAssign(int v)
{
    if (!EditKnob || v < 1 || v > 399)
        return;
    // The value written is positive, so a selected cell that was unassigned becomes assigned too:
    // 12 and -30 both turn into 45. The reference cell stays assigned, so mtredit_buttons need not
    // run again.
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < EDIT_COLS; ++k)
            if (EditData_Select[r][k] && cellSlot(r, k) >= 0)
                MasterEdit.effect[cellSlot(r, k)] = (int32_t)v;
    EditData_Redraw = 1;
}

// Binds this page to the shared edit and undo code. The stored register comes from a lambda, not a
// fixed address, because it depends on MasterListSel at the time of the call.
const EditUndoPage<MasterRecord> kEdit = {
    &MasterEdit, &MasterUndo, []() -> MasterRecord& { return Master[currentIndex()]; }, EDITUNDO_FLAGS,
    &MasterListSel, MASTER_REGS, MasterListPath, editLocked, lockedError, sendStore, mtredit_init,
    mtredit_buttons, restoreTables, reduceGrid, tick, touch, [](const char* value) { master_list_tly(value); },
    isButton, [](MsgArg) { mtredit_assign_sel(); }, knobAssign, nullptr,
};

int editCreate(int on) { return EditUndo_Create(kEdit, on); }
int editProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return EditUndo_Proc(kEdit, type, ax, bx); }

}  // namespace

ProcDef pc_effect_mastertl_store_edit = {editProc, editCreate};

void mtredit_init()
{
    // Replaces the working copy, so edits not yet stored are dropped together with the selection.
    // EditRef and EditKnob are left to mtredit_buttons, which needs the old EditKnob to tell
    // whether a knob table must be popped.
    MasterEdit = Master[currentIndex()];
    memset(EditData_Select, 0, sizeof EditData_Select);
    memset(EditData_Pushed, 0, sizeof EditData_Pushed);
    EditData_SwrAllPushed = EditData_AllPushed = 0;
    EditUndoEnable = 0;
    EditRegister_Redraw = EditData_Redraw = 1;
}

void mtredit_buttons()
{
    // The first selected cell with a slot, in row order, is the reference. Its sign alone decides
    // the Assign lamp, whether the second knob is there and the direction of the next Assign
    // press.
    EditRef = -1;
    for (int r = 0; r < EDIT_ROWS && EditRef < 0; ++r)
        for (int k = 0; k < EDIT_COLS && EditRef < 0; ++k)
            if (EditData_Select[r][k] && cellSlot(r, k) >= 0)
                EditRef = cellSlot(r, k);
    int wanted = 0;
    if (EditRef < 0) {
        BT_SetDisable(49, 1);
        SendDummyTally(LOCAL_EDIT "Assign", "false");
    } else {
        BT_SetDisable(49, 0);
        wanted = MasterEdit.effect[EditRef] >= 1 ? 1 : 0;
        SendDummyTally(LOCAL_EDIT "Assign", Bool(wanted));
    }
    // Pushing and popping only on a change keeps the two balanced however often this runs.
    if (wanted != EditKnob) {
        if (wanted)
            NB_PushTable(nb_effect_mastertl_store_edit_assign);
        else
            NB_PopTable();
        EditKnob = wanted;
    }
    if (EditKnob)
        NB_SetVar(3, MasterEdit.effect[EditRef]);
    BT_SetDisable(53, EditUndoEnable ? 0 : 1);
}

void mtredit_data_sel(int r, int k)
{
    if (r < 0 || r >= EDIT_ROWS || k < 0 || k >= EDIT_COLS || cellSlot(r, k) < 0)
        return;
    EditData_Pushed[r][k] = kPressMs;
    EditData_Select[r][k] = !EditData_Select[r][k];
    EditData_Redraw = 1;
    mtredit_buttons();
}

void mtredit_swrall_sel()
{
    // One selected cell in the group is enough for the press to clear the whole group; only when
    // none is selected does it select them all.
    bool any = false;
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < EDIT_COLS; ++k)
            any = any || (switcherCell(r, k) && EditData_Select[r][k]);
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < EDIT_COLS; ++k)
            if (switcherCell(r, k))
                EditData_Select[r][k] = any ? 0 : 1;
    EditData_SwrAllPushed = kPressMs;
    EditData_Redraw = 1;
    mtredit_buttons();
}

void mtredit_all_sel()
{
    bool any = false;
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < EDIT_COLS; ++k)
            any = any || EditData_Select[r][k];
    // Places without a slot are flagged as well, so the loops that use slots test cellSlot beside
    // the selection.
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < EDIT_COLS; ++k)
            EditData_Select[r][k] = any ? 0 : 1;
    EditData_AllPushed = kPressMs;
    EditData_Redraw = 1;
    mtredit_buttons();
}

void mtredit_assign_sel()
{
    if (editLocked())
        PaneMessage_Create("Warning", 1,
                           "This operation will be cancelled, because the\nregister is locked.\n\n"
                           "Please change the register status to be\nunlocked first.");
    // Decided once before the loop, because the loop flips the sign of the reference itself. With
    // the reference at 12 and two other selected cells at -30 and 0, one press gives -12, -30 and
    // 0. The next gives 12, 30 and 1, as a region without a number starts at 1.
    const bool unassign = EditRef >= 0 && MasterEdit.effect[EditRef] >= 1;
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < EDIT_COLS; ++k) {
            const int slot = cellSlot(r, k);
            if (!EditData_Select[r][k] || slot < 0)
                continue;
            int32_t& n = MasterEdit.effect[slot];
            if (unassign && n >= 1)
                n = -n;
            else if (!unassign && n <= 0)
                n = n == 0 ? 1 : -n;
        }
    EditData_Redraw = 1;
    mtredit_buttons();
}

void mtredit_store_sel() { EditUndo_Store(kEdit); }
void mtredit_undo_sel() { EditUndo_Undo(kEdit); }

void MasterEdit_ResetState()
{
    // Only variables change here: nothing is drawn and no knob table is popped.
    memset(&MasterEdit, 0, sizeof MasterEdit);
    memset(&MasterUndo, 0, sizeof MasterUndo);
    memset(EditData_Select, 0, sizeof EditData_Select);
    memset(EditData_Pushed, 0, sizeof EditData_Pushed);
    EditData_SwrAllPushed = EditData_AllPushed = 0;
    EditRef = -1;
    EditKnob = EditUndoEnable = 0;
    EditRegister_Redraw = EditData_Redraw = 0;
}
