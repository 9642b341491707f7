// Snapshot > Master Snapshot: the 99 master snapshot registers of the control panel, each naming
// a snapshot register for each of the 25 snapshot regions. The Store page lists them layer by
// layer and opens the Edit page, which builds a register on a grid of region cells and stores it
// (with one step of undo); Lock, Copy, Move, Swap, Delete and Rename send one line each. The
// pages keep a display copy of the list lines only; every result comes back as a list line.
#include "pages/macros/masterss.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/macros/snapshot.h"
#include "pages/macros/snapshot_frame.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/editundo.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"

// ================================================================ shared mechanics

void msnap_layer_draw(int layers, const char* const* captions, int layer, int& redraw)
{
    // Draws only after a caller has set redraw, so singleProc can call it on every tick; clearing
    // the flag makes one request give one drawing.
    if (!redraw)
        return;
    for (int i = 0; i < layers; ++i) {
        const bool shown = i == layer;
        TDL_Put(130 + 70 * i, 370, shown ? G_PSELm_on : G_PSELm_off);
        if (shown)
            TDL_Symbol(138 + 70 * i, 381, captions[i], 4, 0x000000);
        else
            TDL_Symbol(137 + 70 * i, 380, captions[i], 4, 0xFFFFFF);
    }
    TDL_UpdateRect(130, 370, 130 + 70 * (layers - 1) + 59, 415);
    redraw = 0;
}

// Returns the layer under a touch, or -1. Tabs are 60 pixels wide on a pitch of 70, so x = 195
// falls in a gap while x = 200 gives layer 1. The numbers must agree with msnap_layer_draw.
int msnap_layer_hit(int layers, int x, int y)
{
    if (y < 370 || y > 415)
        return -1;
    for (int i = 0; i < layers; ++i)
        if (x >= 130 + 70 * i && x <= 189 + 70 * i)
            return i;
    return -1;
}

// Cuts a list line into fields and returns the register counted from 0, or -1 for a line to
// ignore. The fields point into copy, so the caller's buffer has to outlive their use. With more
// set, extra fields are accepted; otherwise the count must be exactly n. A null value is ignored
// without a log entry.
int msnap_split(const char* kind, const char* value, char* copy, size_t size, char** fields, int n, bool more,
                int firstChecked, bool (*check)(const char*))
{
    if (!value)
        return -1;
    int commas = 0;
    for (const char* p = value; *p; ++p)
        commas += *p == ',';
    const char* why = nullptr;
    int number = -1;
    // Length and comma count are tested before the copy is made: it needs room for the terminating
    // zero, and all holds only 64 pointers.
    if (strlen(value) >= size) {
        why = "too long";
    } else if (commas + 1 < n || (!more && commas + 1 > n) || commas + 1 > 64) {
        why = "wrong field count";
    } else {
        qlx_strncpy(copy, value, size);
        char* all[64];
        const int count = SplitVars(copy, all, 64);
        for (int k = 0; k < n; ++k)
            fields[k] = all[k];
        char* end = nullptr;
        // The whole field has to be a number: 7 is taken, while 7x, an empty field, 0 and 100 give
        // -1.
        const long v = strtol(fields[0], &end, 10);
        number = end != fields[0] && !*end && v >= 1 && v <= 99 ? (int)v : -1;
        if (number < 0)
            why = "register outside 1 to 99";
        // Runs to count rather than n, so extra fields are checked although the caller never
        // receives them.
        for (int k = firstChecked; !why && k < count; ++k)
            if (!check(all[k]))
                why = "bad field";
    }
    if (why) {
        Log_Output(3, 11, "%s: list line dropped (%s) [%.80s]", kind, why, value);
        return -1;
    }
    return number - 1;
}

// The two flags select one of four pictures, and a pushed cell shifts its text by one pixel. A
// null or empty value leaves only the caption.
void msnap_cell_draw(int x, int y, bool selected, bool pushed, const char* caption, const char* value, int valueFont)
{
    TDL_Put(x, y, selected ? (pushed ? G_PDs_p1o1 : G_PDs_p0o1) : (pushed ? G_PDs_p1o0 : G_PDs_p0o0));
    const int d = pushed ? 1 : 0;
    TDL_Symbol(x + 5 + d, y + 5 + d, caption, 3, selected ? 0x000000 : 0xE48B1B);
    if (value && value[0])
        TDL_Symbol(x + 12 + d, y + 20 + d, value, valueFont, selected ? 0x000000 : 0xFFFFFF);
    TDL_UpdateRect(x, y, x + 59, y + 39);
}

void msnap_cell_blank(int x, int y)
{
    TDL_FillRect(x, y, x + 59, y + 39, 0x232328);
    TDL_UpdateRect(x, y, x + 59, y + 39);
}

void msnap_all_draw(int x, int y, bool pushed, const char* text, int tx, int ty)
{
    TDL_Put(x, y, pushed ? G_PDs_enter_on : G_PDs_enter_off);
    const int d = pushed ? 1 : 0;
    TDL_Symbol(tx + d, ty + d, text, 3, 0xFFFFFF);
    TDL_UpdateRect(x, y, x + 59, y + 38);
}

// Counts a push highlight down and asks for a redraw once, in the tick where it ends: 150 with
// ticks of 40 passes 110, 70 and 30, then stops at 0. Without the early return, idle cells would
// request a redraw on every tick.
void msnap_run_down(int& counter, int ms, int& redraw)
{
    if (counter <= 0)
        return;
    counter -= ms;
    if (counter < 1) {
        counter = 0;
        redraw = 1;
    }
}

void msnap_strip_draw(int number, const char* name, bool locked)
{
    TDL_FillRect(120, 80, 680, 110, 0x00323C);
    char title[32];
    snprintf(title, sizeof title, "%d: %s", number, name);
    TDL_Symbol(125, 87, title, 8, 0xFFFFFF);
    TDL_Symbol(550, 90, "Lock", 4, locked ? 0xFFFFFF : 0x000000);
    TDL_UpdateRect(120, 80, 680, 110);
}

void msnap_locked_warning()
{
    PaneMessage_Create("Warning", 1,
                       "This operation will be cancelled, because the\nregister is locked.\n\n"
                       "Please change the register status to be\nunlocked first.");
}

void msnap_locked_error()
{
    PaneMessage_Create("Error", 2,
                       "This operation is cancelled, because the\nregister is locked.\n\n"
                       "Please change the register status to be\nunlocked first.");
}

void msnap_grid_clear(MsnapGrid& g)
{
    memset(g.select, 0, sizeof(int[8]) * g.rows);
    memset(g.pushed, 0, sizeof(int[8]) * g.rows);
    *g.swrAllPushed = *g.allPushed = 0;
}

int msnap_grid_ref(const MsnapGrid& g)
{
    // The first selected cell in reading order stands for the entire selection: ME2 and USR1
    // together give region 1. Marked cells without a region are passed over, since toggleAll marks
    // those as well.
    for (int r = 0; r < g.rows; ++r)
        for (int k = 0; k < 8; ++k)
            if (g.select[r][k] && g.field(r, k) >= 0)
                return g.field(r, k);
    return -1;
}

namespace {
const int kPressMs = 150;

// Every cell that passes takes "on" unless one of them is selected already.
void toggleAll(MsnapGrid& g, bool (*within)(int, int), int* counter)
{
    // A single marked cell turns the press into a clear, so a partly marked grid needs two presses
    // to become fully marked. This pass must finish before the next one starts to write.
    bool any = false;
    for (int r = 0; r < g.rows; ++r)
        for (int k = 0; k < 8; ++k)
            any = any || ((!within || within(r, k)) && g.select[r][k]);
    for (int r = 0; r < g.rows; ++r)
        for (int k = 0; k < 8; ++k)
            if (!within || within(r, k))
                g.select[r][k] = any ? 0 : 1;
    *counter = kPressMs;
    *g.redraw = 1;
    g.buttons();
}
}  // namespace

// Toggles one cell and starts its push highlight. Positions outside the grid and cells without a
// region are ignored, so callers need not test them.
void msnap_grid_cell(MsnapGrid& g, int r, int k)
{
    if (r < 0 || r >= g.rows || k < 0 || k >= 8 || g.field(r, k) < 0)
        return;
    g.pushed[r][k] = kPressMs;
    g.select[r][k] = !g.select[r][k];
    *g.redraw = 1;
    g.buttons();
}

void msnap_grid_swrall(MsnapGrid& g) { toggleAll(g, g.switcher, g.swrAllPushed); }
void msnap_grid_all(MsnapGrid& g) { toggleAll(g, nullptr, g.allPushed); }

// Cells are 60 by 40 pixels on a pitch of 70 by 50: (195, 130) is column 1 of row 0, while (185,
// 130) lies in a gap and does nothing.
void msnap_grid_touch(MsnapGrid& g, int x, int y)
{
    for (int r = 0; r < g.rows; ++r)
        for (int k = 0; k < 8; ++k)
            if (x >= 120 + 70 * k && x <= 179 + 70 * k && y >= 120 + 50 * r && y <= 159 + 50 * r &&
                g.field(r, k) >= 0) {
                msnap_grid_cell(g, r, k);
                return;
            }
    if (y >= g.allY && y <= g.allY + 38) {
        if (x >= 540 && x <= 599)
            msnap_grid_swrall(g);
        else if (x >= 610 && x <= 669)
            msnap_grid_all(g);
    }
}

void msnap_grid_run_down(MsnapGrid& g, int ms)
{
    for (int r = 0; r < g.rows; ++r)
        for (int k = 0; k < 8; ++k)
            msnap_run_down(g.pushed[r][k], ms, *g.redraw);
    msnap_run_down(*g.swrAllPushed, ms, *g.redraw);
    msnap_run_down(*g.allPushed, ms, *g.redraw);
}

// Calls off for the cells that the current mode or model takes away. Positions are those of the
// edit grid, so (0, 2) and (1, 2) are ME3 and its Sub program. Nothing is ever given back here, so
// the caller must start from a full table.
void msnap_reduce_grid(void (*off)(int r, int k))
{
    if (isSingleProc_DualLink() || SYS_3DMode == 1) {
        off(0, 2);
        off(1, 2);
        if (RefSwrIs(SWR_QLX9444ASF | SWR_QLX9444GSF))
            for (int k = 0; k < 2; ++k) {
                off(0, k);
                off(1, k);
            }
    }
    // A 3D mode of 1 meets both conditions, so FXU3, FXU4, FXU7 and FXU8 go in addition to the
    // cells above.
    if (isSingleProc_DualLink_FXU() || SYS_3DMode == 1)
        for (int k : {2, 3, 6, 7})
            off(3, k);
}

EffectFamily msnap_blocks() { return EffectFamily{0, 99, 0, 0, 0, 0, 0, -1, 1, 0, 0, 0}; }

// ---- the list pages of a family --------------------------------------------------------------

const char* const MsnapOpWord[7] = {"Store", "Lock", "Delete", "Rename", "Copy", "Move", "Swap"};

namespace {

// Builds the full path to compare, for instance LOCAL@Snapshot@Master Snapshot@Lock@Lock. Store
// takes its word from the family, not from MsnapOpWord.
bool isLocal(const MsnapFamily& f, MsgArg ax, int op, const char* last)
{
    char want[96];
    snprintf(want, sizeof want, "%s%s@%s", f.local, op == MSOP_STORE ? f.storeWord : MsnapOpWord[op], last);
    return IsPath(ax, want);
}

int sel(const MsnapFamily& f) { return f.blocks->ListSelC; }

// Store greys button 49 until a row is chosen. Lock lights its button by the first row of the
// block only. The other operations have nothing to update.
void singleButtons(MsnapFamily& f, int op)
{
    if (op == MSOP_STORE) {
        BT_SetDisable(49, sel(f) < 0 ? 1 : 0);
    } else if (op == MSOP_LOCK) {
        char path[96];
        snprintf(path, sizeof path, "%sLock@Lock", f.local);
        SendDummyTally(path, Bool(f.locked(sel(f))));
    }
}

// Store and Rename: one row chosen, made current, shown on knob 1.
void chooseRow(MsnapFamily& f, int op, int r, bool knob)
{
    // r may be -1 for no register: the list line then stays where it is and the knob is shown
    // without a value.
    f.blocks->ListSelC = r;
    if (r >= 0)
        LS_SetNowLine(1, r);
    // knob is false when the change came from the knob itself, which already holds the value.
    if (knob) {
        if (r >= 0)
            NB_SetVar(1, r + 1);
        else
            NB_InvalidVar(1);
    }
    singleButtons(f, op);
}

// The yes/no and keyboard windows answer through plain functions: the family they act for.
MsnapFamily* gWindowFamily = nullptr;
// Static storage keeps the pointer handed to the keyboard window valid after singleProc has
// returned.
char gRenamePreset[12];

int deleteYes(MsgArg)
{
    if (gWindowFamily)
        gWindowFamily->erase();
    return 0;
}

// Null text counts as empty, and a name that is empty after StrRegName sends no line.
void renameOk(const char* text)
{
    char name[32];
    qlx_strncpy(name, text ? text : "", sizeof name);
    StrRegName(name);
    if (name[0] && gWindowFamily)
        gWindowFamily->rename(name);
}

void dualButtons(MsnapFamily& f, int op)
{
    char path[96];
    snprintf(path, sizeof path, "%s%s@W/o Name", f.local, MsnapOpWord[op]);
    SendDummyTally(path, Bool(*f.woName));
    const EffectFamily& b = *f.blocks;
    // Swap is barred while the two blocks overlap: rows 0 and 3 with Num 5 are only 3 apart, so
    // the button is off, and with Num 3 it is on. Copy and Move are barred only when both sides
    // start at the same row.
    const bool off = op == MSOP_SWAP ? abs(b.ListSelA - b.ListSelB) < b.ListNum : b.ListSelA == b.ListSelB;
    BT_SetDisable(49, off ? 1 : 0);
}

// On opening, model5 comes first because singleInit reads the region table it changes, and read
// follows so that cached lines reach a list already set up. On closing, Store ends its
// subscription and model5(false) puts the table back.
int singleCreate(MsnapFamily& f, int op, int on)
{
    if (!on) {
        if (op == MSOP_STORE)
            Net_SendCommandFormat("remove %s", f.currentPath);
        f.model5(false);
        return 0;
    }
    f.model5(true);
    f.singleInit();
    f.read();
    if (op == MSOP_STORE) {
        Net_SendCommandFormat("add %s", f.currentPath);
        chooseRow(f, op, sel(f), true);
    } else if (op == MSOP_RENAME) {
        // Rename starts at the first row if none is chosen, so there is a name to work on; Store
        // above keeps an empty choice.
        chooseRow(f, op, sel(f) < 0 ? 0 : sel(f), true);
    } else {
        if (sel(f) < 0)
            f.blocks->ListSelC = 0;
        effect_single_open_blocks(*f.blocks);
        NB_SetVar(1, sel(f) + 1);
        NB_SetVar(3, f.blocks->ListNum);
        singleButtons(f, op);
    }
    return 0;
}

// Store and Rename act on one row through chooseRow, Lock and Delete on a block of ListNum rows
// through the effect_single functions. The buttons only send lines or open windows; the list
// itself changes when the answer arrives as MSG_TALLY.
int singleProc(MsnapFamily& f, int op, int type, MsgArg ax, MsgArg bx)
{
    const bool oneRow = op == MSOP_STORE || op == MSOP_RENAME;
    switch (type) {
    case MSG_TICK: msnap_layer_draw(f.layers, f.layerCaptions, *f.layer, *f.layerRedraw); break;
    case MSG_DOWN: {
        const int layer = msnap_layer_hit(f.layers, (int)ax, (int)bx);
        if (layer >= 0) {
            *f.layer = layer;
            // The layer has to be stored first, because singleInit picks headers and cells by it.
            f.singleInit();
        }
        break;
    }
    case MSG_TALLY:
        if (IsPath(ax, f.listPath)) {
            f.apply((const char*)bx);
            // The line may have changed the lock state of the chosen row, so the button is worked
            // out again.
            singleButtons(f, op);
        } else if (op == MSOP_STORE && bx && IsPath(ax, f.currentPath)) {
            char* end = nullptr;
            const long n = strtol((const char*)bx, &end, 10);
            // 0 is accepted and means that no register is current: it becomes row -1.
            if (end != (const char*)bx && !*end && n >= 0 && n <= 99)
                chooseRow(f, op, (int)n - 1, true);
        }
        break;
    case LMSG_LISTSEL:
        if (ax != 1)
            break;
        if (!oneRow)
            effect_single_list_sel(*f.blocks, (int)bx);
        else if (bx >= 0 && bx < 99)
            chooseRow(f, op, (int)bx, true);
        singleButtons(f, op);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && oneRow) {
            if (bx >= 1 && bx <= 99)
                chooseRow(f, op, (int)bx - 1, false);
        } else if (ax == 1) {
            effect_single_knob_list(*f.blocks, (int)bx);
        } else if (ax == 3 && !oneRow) {
            effect_single_knob_num(*f.blocks, (int)bx);
        }
        singleButtons(f, op);
        break;
    case LMSG_LISTFLASH:
        if (ax == 1 && !oneRow) {
            effect_single_list_all(*f.blocks);
            singleButtons(f, op);
        }
        break;
    case LMSG_BTNSEL:
        if (op == MSOP_LOCK && isLocal(f, ax, op, "Lock")) {
            // One value, worked out from the first row, goes to the entire block, so the rows do
            // not toggle one by one.
            f.lock(ToggleBool(f.locked(sel(f))));
        } else if (op == MSOP_DELETE && isLocal(f, ax, op, "Delete")) {
            // Nothing is sent yet: deleteYes does that, and it needs the family stored before the
            // window can answer.
            gWindowFamily = &f;
            CreateWindow(WIN_MBOXYESNO, f.deleteTitle, 1,
                         (MsgArg) "This operation will cause the data to be\ndeleted.\n\nContinue?",
                         (MsgArg)&deleteYes, 0);
        } else if (op == MSOP_RENAME && isLocal(f, ax, op, "Rename") && sel(f) >= 0) {
            gWindowFamily = &f;
            // The name lookup does not test its index, hence the check for a chosen row in the
            // condition above.
            qlx_strncpy(gRenamePreset, f.name(sel(f)), 9);
            CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)gRenamePreset, (MsgArg)&renameOk, 8, 0);
        }
        break;
    default: break;
    }
    return 0;
}

// Closing has nothing to undo, since these pages subscribe to nothing and change no table. Knobs
// and buttons are set last, from the block values that effect_dual_open_blocks leaves.
int dualCreate(MsnapFamily& f, int op, int on)
{
    if (!on)
        return 0;
    f.dualInit();
    f.read();
    EffectFamily& b = *f.blocks;
    effect_dual_open_blocks(b);
    NB_SetVar(1, b.ListSelA + 1);
    NB_SetVar(2, b.ListSelB + 1);
    NB_SetVar(3, b.ListNum);
    dualButtons(f, op);
    if (SDL_Surface* arrow = op == MSOP_SWAP ? G_ryouya : G_migiya)
        TDL_Put(385, 250, arrow);
    return 0;
}

// Events that can change the blocks or the name option break out of the switch to dualButtons. A
// list line changes neither, so it returns early.
int dualProc(MsnapFamily& f, int op, int type, MsgArg ax, MsgArg bx)
{
    EffectFamily& b = *f.blocks;
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, f.listPath))
            f.apply((const char*)bx);
        return 0;
    case LMSG_LISTSEL:
        if (ax == 1)
            effect_dual_list1_sel(b, (int)bx);
        else if (ax == 2)
            effect_dual_list2_sel(b, (int)bx);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            effect_dual_knob_list1(b, (int)bx);
        else if (ax == 2)
            effect_dual_knob_list2(b, (int)bx);
        else if (ax == 3)
            effect_dual_knob_num(b, (int)bx);
        break;
    case LMSG_LISTFLASH:
        if (ax == 1 || ax == 2)
            effect_dual_list_all(b, (int)ax);
        break;
    case LMSG_BTNSEL:
        if (isLocal(f, ax, op, "W/o Name"))
            *f.woName = !*f.woName;
        else if (isLocal(f, ax, op, MsnapOpWord[op]))
            f.dual(op);
        break;
    default: return 0;
    }
    dualButtons(f, op);
    return 0;
}

}  // namespace

int msnap_create(MsnapFamily& f, int op, int on)
{
    // Relies on the order of the operations: the single-list ones come before MSOP_COPY, the
    // two-list ones from there on. MsnapOpWord is indexed by the same values, so its order must
    // follow.
    return op >= MSOP_COPY ? dualCreate(f, op, on) : singleCreate(f, op, on);
}

int msnap_proc(MsnapFamily& f, int op, int type, MsgArg ax, MsgArg bx)
{
    return op >= MSOP_COPY ? dualProc(f, op, type, ax, bx) : singleProc(f, op, type, ax, bx);
}

// ================================================================ master snapshot data

namespace masterss {

// Index 0 is register 1. The first letter of state decides: L is locked, E greys the row. number
// is indexed by region, and 0 there means nothing is assigned.
MasterRecord Master[REGS];
// The edit page changes MasterEdit, so unsaved work leaves Master alone. A negative number in it
// is an assignment switched off that still remembers its register.
MasterRecord MasterEdit, MasterUndo;

// Region -1 marks a place with nothing to show or touch; other values index the number array of a
// record.
#define NONE {-1, ""}
#define ROW0 {0, "ME1"}, {1, "ME2"}, {2, "ME3"}, {3, "P/P"}, NONE, NONE, {20, "RTR"}, NONE
#define USR {4, "USR1"}, {5, "USR2"}, {6, "USR3"}, {7, "USR4"}, {8, "USR5"}, {9, "USR6"}, {10, "USR7"}, {11, "USR8"}
#define FXU                                                                                                   \
    {12, "FXU1"}, {13, "FXU2"}, {14, "FXU3"}, {15, "FXU4"}, {16, "FXU5"}, {17, "FXU6"}, {18, "FXU7"},            \
        {19, "FXU8"}
// Rows follow the layer tabs. RTR sits in row 0 but is listed on the last layer, through
// columnRegion.
const LayerView LayerTblOrg = {{ROW0}, {USR}, {FXU}, {NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE}};
// Rows follow the edit grid: programs, Sub programs, user regions, FXU. Row 1 therefore differs
// from LayerTblOrg, and the two tables cannot stand in for each other.
const LayerView MP2LayerTblOrg = {
    {ROW0},
    {{21, "ME1 Sub"}, {22, "ME2 Sub"}, {23, "ME3 Sub"}, {24, "P/P Sub"}, NONE, NONE, NONE, NONE},
    {USR},
    {FXU},
};
#undef NONE
#undef ROW0
#undef USR
#undef FXU
// Working copies in which model5Layers and reduceGrid set regions to -1; the Org tables stay whole
// for restoring them.
LayerView LayerTbl, MP2LayerTbl;

EffectFamily Blocks = msnap_blocks();
int MasterWOName = 0, Layer = 0, Layer_redraw = 1;
int EditData_Select[EDIT_ROWS][ENTRIES], EditData_Pushed[EDIT_ROWS][ENTRIES];
int EditData_SwrAllPushed = 0, EditData_AllPushed = 0;
// EditRef is the region of the first selected cell, or -1. EditKnob records whether the edit
// page's own knob table is pushed and must stay in step with the stack.
int EditRef = -1, EditKnob = 0, EditUndoEnable = 0, EditRegister_Redraw = 0, EditData_Redraw = 0;

namespace {

const char* const kListPath = "Snapshot@Master Snapshot@Store/Recall@List";
const char* const kCurrentPath = "Snapshot@Master Snapshot@Store/Recall@Current Register";
const char* const kLayerCaption[LAYERS] = {"M/E,\nP/P", "User", "FXU", "Misc"};
// Fixed text buffers for the region columns: master_single_init hands their addresses to the list,
// and master_list_tly later rewrites the same buffers and only asks for a redraw.
char gCell[REGS][8][12];

// A register number field: empty, or a decimal of at most four digits.
bool numberField(const char* s)
{
    // Signs are refused, so a line can bring only 0 to 9999, with an empty field read as 0.
    // Negative numbers thus arise only in editing.
    const size_t n = strlen(s);
    if (n > 4)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// Region index of single list column c (0 to 7 for columns 3 to 10) on the current layer.
int columnRegion(int c)
{
    // The first layer interleaves programs and Sub programs: column 3 gives row 1, entry 1, which
    // is ME2 Sub with region 22. The last layer fills just its first column.
    switch (Layer) {
    case 0: return MP2LayerTbl[c % 2][c / 2].region;
    case 1: return LayerTbl[1][c].region;
    case 2: return LayerTbl[2][c].region;
    case 3: return c == 0 ? LayerTbl[0][6].region : -1;
    default: return -1;
    }
}

// Captions come from the Org table, so a column keeps its title even when its region has been set
// to -1.
const char* columnHeader(int c)
{
    static const char* const kLayer0[8] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "P/P", "Sub"};
    if (Layer == 0)
        return kLayer0[c];
    if (Layer == 3)
        return c == 0 ? "RTR" : "";
    return LayerTblOrg[Layer][c].caption;
}

// Each text is emptied first, so a column without a region or a number does not keep the text of
// the former layer.
void fillCells(int r)
{
    for (int c = 0; c < 8; ++c) {
        const int region = columnRegion(c);
        gCell[r][c][0] = 0;
        if (region >= 0 && Master[r].number[region] >= 1)
            snprintf(gCell[r][c], sizeof gCell[r][c], "%d", (int)Master[r].number[region]);
    }
}

void greyRow(int r)
{
    // Both lists are set, because the single and the two-list pages share this function.
    const int status = Master[r].state[0] == 'E' ? LST_GREY : LST_NORMAL;
    LS_SetHStatus(1, r, status);
    LS_SetHStatus(2, r, status);
}

void nameCells(int list, int r)
{
    LS_SetData(list, 0, r, NumStr((unsigned)r + 1));
    LS_SetData(list, 1, r, Master[r].name);
    LS_SetData(list, 2, r, Master[r].state);
}

}  // namespace

// Takes one list line into Master and returns its row, or -1 for a dropped line. The fields are
// register, name, two state fields, then the numbers in region order. MasterEdit is not touched.
int master_list_tly(const char* value)
{
    char copy[256];
    char* f[LINE_FIELDS];
    // The daemon's line carries a slot more than the 25 regions (the panel's last master slot),
    // which no region of these pages shows: fields past the 25th number are not read.
    const int r = msnap_split("Master Snapshot", value, copy, sizeof copy, f, LINE_FIELDS, true, 4, numberField);
    if (r < 0)
        return -1;
    MasterRecord& m = Master[r];
    qlx_strncpy(m.name, f[1], sizeof m.name);
    qlx_strncpy(m.state, f[2], sizeof m.state);
    // The second state field wins when it is filled: E followed by L is stored as L, so the row is
    // locked and not grey.
    if (f[3][0])
        qlx_strncpy(m.state, f[3], sizeof m.state);
    for (int k = 0; k < FIELDS; ++k)
        m.number[k] = atoi(f[4 + k]);
    fillCells(r);
    greyRow(r);
    LS_RedrawData(1);
    LS_RedrawData(2);
    return r;
}

// Uses the cached lines at once; if even one register is missing, the entire list is requested and
// the answers come later as tallies.
void master_list_read()
{
    bool missing = false;
    for (int j = 0; j < REGS; ++j) {
        const char* line = Register_Tally_Snapshot(SNAPSHOT_REGIONS, j);
        if (line)
            master_list_tly(line);
        else
            missing = true;
    }
    if (missing)
        Net_SendCommandFormat("read %s", kListPath);
}

void master_single_init()
{
    // An earlier visit to the FXU layer may have left columns 5 and 6 off, so they are switched on
    // before the layer is looked at. On that layer they are FXU3 and FXU4 and go off again below.
    if (GL_FxuModel[0] == 5) {
        LS_HeaderDisable(1, 5, 0);
        LS_HeaderDisable(1, 6, 0);
    }
    for (int c = 0; c < 8; ++c)
        LS_SetHeadStr(1, 3 + c, columnHeader(c));
    if (GL_FxuModel[0] == 5 && Layer == 2) {
        LS_HeaderDisable(1, 5, 1);
        LS_HeaderDisable(1, 6, 1);
    }
    LS_SetNData(1, REGS);
    for (int r = 0; r < REGS; ++r) {
        nameCells(1, r);
        fillCells(r);
        for (int c = 0; c < 8; ++c)
            LS_SetData(1, 3 + c, r, gCell[r][c]);
        greyRow(r);
    }
    Layer_redraw = 1;
}

void master_dual_init()
{
    for (int list = 1; list <= 2; ++list) {
        LS_SetNData(list, REGS);
        for (int r = 0; r < REGS; ++r)
            nameCells(list, r);
    }
    for (int r = 0; r < REGS; ++r)
        greyRow(r);
}

void master_layer_sel(int layer)
{
    if (layer < 0 || layer >= LAYERS)
        return;
    Layer = layer;
    master_single_init();
}

// ================================================================ edit page

#define LOCAL_EDIT "LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@"

namespace {

int cellRegion(int r, int k) { return MP2LayerTbl[r][k].region; }
// Reads the working copy, so a lock that reaches Master later counts only once the record is
// copied again.
bool editLocked() { return MasterEdit.state[0] == 'L'; }
// With no register chosen, the edit page works on register 1.
int current() { return Blocks.ListSelC < 0 ? 0 : Blocks.ListSelC; }
// SWR ALL: the M/E and P/P cells with their Sub programs and the user regions; never RTR or FXU.
bool switcherCell(int r, int k) { return r <= 1 ? k <= 3 : r == 2; }

void refresh() { mtredit_buttons(); }
// Ties the shared grid code to this page. cellRegion reads MP2LayerTbl at each call, so a region
// set to -1 there is enough to make its cell blank and deaf to touch.
MsnapGrid gGrid = {EDIT_ROWS,         EditData_Select, EditData_Pushed, &EditData_SwrAllPushed, &EditData_AllPushed,
                   &EditData_Redraw,  cellRegion,      switcherCell,    refresh,                320};

// The position of a field tells its region, so a comma is sent even where there is no number.
// Register 5 with 12, -3 and 7 in the first three regions gives Store#5,12,,7 and then empty
// fields: numbers switched off are not sent.
void sendStore(const MasterRecord& m)
{
    std::string line = "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#" + std::to_string(current() + 1);
    for (int k = 0; k < FIELDS; ++k) {
        line += ",";
        if (m.number[k] >= 1)
            line += std::to_string(m.number[k]);
    }
    Net_SendCommand(line.c_str());
}

void drawCell(int r, int k)
{
    const int x = 120 + 70 * k, y = 120 + 50 * r;
    const int region = cellRegion(r, k);
    if (region < 0) {
        msnap_cell_blank(x, y);
        return;
    }
    char caption[16];
    snprintf(caption, sizeof caption, r == 1 ? "%s" : "%s:", MP2LayerTbl[r][k].caption);
    const int n = MasterEdit.number[region];
    // 0 and negative numbers get no value text, so an assignment switched off looks the same as an
    // empty one.
    msnap_cell_draw(x, y, EditData_Select[r][k] != 0, EditData_Pushed[r][k] > 0, caption,
                    n >= 1 ? NumStr((unsigned)n) : nullptr, 5);
}

void drawGrid()
{
    for (int r = 0; r < EDIT_ROWS; ++r)
        for (int k = 0; k < ENTRIES; ++k)
            drawCell(r, k);
    msnap_all_draw(540, 320, EditData_SwrAllPushed > 0, "SWR\nALL", 554, 328);
    msnap_all_draw(610, 320, EditData_AllPushed > 0, "ALL", 627, 335);
    EditData_Redraw = 0;
}

// Draws first and counts down afterwards, so the redraw requested when a highlight ends is carried
// out in the next tick.
void tick(int ms)
{
    if (EditRegister_Redraw) {
        EditRegister_Redraw = 0;
        msnap_strip_draw(current() + 1, MasterEdit.name, editLocked());
    }
    if (EditData_Redraw)
        drawGrid();
    msnap_grid_run_down(gGrid, ms);
}

bool isEdit(MsgArg ax, const char* last)
{
    return IsPath(ax, (std::string(LOCAL_EDIT) + last).c_str());
}

void restoreTables()
{
    memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
}

// The cells a configuration has no region for are inert while the page is shown.
void reduceGrid()
{
    // Starting from the full table brings back cells that an earlier mode had taken away.
    memcpy(MP2LayerTbl, MP2LayerTblOrg, sizeof MP2LayerTbl);
    msnap_reduce_grid([](int r, int k) { MP2LayerTbl[r][k].region = -1; });
}

}  // namespace

// Holds knob 3 alone; its range agrees with the test in mtredit_knob_assign.
KnobDef nb_snapshot_masterss_store_edit_assign[] = {
    NB_ROW(3, "SS Reg", NBF_INT, 1, 99, "Panel@Common@Knob2", 7),
    NB_END,
};

// Loads the chosen register into the working copy and drops the selection, the undo step and any
// unsaved edits. Drawing is left to tick through the two flags.
void mtredit_init()
{
    MasterEdit = Master[current()];
    msnap_grid_clear(gGrid);
    EditUndoEnable = 0;
    EditRegister_Redraw = EditData_Redraw = 1;
}

// Derives buttons and knob from the selection, so it has to run after a change to the selection,
// the undo state or the sign of a number. Assign and the knob follow the first selected cell only.
void mtredit_buttons()
{
    EditRef = msnap_grid_ref(gGrid);
    const int wanted = EditRef >= 0 && MasterEdit.number[EditRef] >= 1 ? 1 : 0;
    BT_SetDisable(49, EditRef < 0 ? 1 : 0);
    SendDummyTally(LOCAL_EDIT "Assign", Bool(wanted));
    // Acting only on a change keeps pushes and pops paired, however often this runs.
    if (wanted != EditKnob) {
        if (wanted)
            NB_PushTable(nb_snapshot_masterss_store_edit_assign);
        else
            NB_PopTable();
        EditKnob = wanted;
    }
    if (EditKnob)
        NB_SetVar(3, MasterEdit.number[EditRef]);
    BT_SetDisable(53, EditUndoEnable ? 0 : 1);
}

void mtredit_data_sel(int r, int k) { msnap_grid_cell(gGrid, r, k); }
void mtredit_swrall_sel() { msnap_grid_swrall(gGrid); }
void mtredit_all_sel() { msnap_grid_all(gGrid); }

void mtredit_assign_sel()
{
    // The warning does not end the function: the change below still goes into MasterEdit, the
    // working copy.
    if (editLocked())
        msnap_locked_warning();
    // Decided once, before the loop alters the reference cell itself. The sign serves as the
    // switch: with 12 and 0 selected, the first press gives -12 and 0, the second 12 and 1,
    // because an unassigned region starts at register 1.
    const bool off = EditRef >= 0 && MasterEdit.number[EditRef] >= 1;
    msnap_grid_each(gGrid, [&](int, int, int region) {
        int32_t& n = MasterEdit.number[region];
        if (off && n >= 1)
            n = -n;
        else if (!off && n <= 0)
            n = n == 0 ? 1 : -n;
    });
    EditData_Redraw = 1;
    mtredit_buttons();
}

void mtredit_knob_assign(int v)
{
    if (!EditKnob || v < 1 || v > REGS)
        return;
    // Selected regions that were off are switched on as well: 12 and -3 both become 20. The
    // reference number stays positive, so the knob table remains up and mtredit_buttons is not
    // needed.
    msnap_grid_each(gGrid, [&](int, int, int region) { MasterEdit.number[region] = v; });
    EditData_Redraw = 1;
}

namespace {

// Gives the shared edit page code its data and callbacks, in the order its members expect. The
// stored record is reached through a function because the chosen register can change while this
// table is constant.
const EditUndoPage<MasterRecord> kEdit = {
    &MasterEdit, &MasterUndo, []() -> MasterRecord& { return Master[current()]; }, EDITUNDO_FLAGS,
    &Blocks.ListSelC, REGS, kListPath, editLocked, msnap_locked_error, sendStore, mtredit_init, mtredit_buttons,
    restoreTables, reduceGrid, tick, [](int x, int y) { msnap_grid_touch(gGrid, x, y); },
    [](const char* value) { master_list_tly(value); }, isEdit, [](MsgArg) { mtredit_assign_sel(); },
    mtredit_knob_assign, nullptr,
};

int editCreate(int on) { return EditUndo_Create(kEdit, on); }
int editProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return EditUndo_Proc(kEdit, type, ax, bx); }

}  // namespace

void mtredit_store_sel() { EditUndo_Store(kEdit); }
void mtredit_undo_sel() { EditUndo_Undo(kEdit); }

namespace {

// ================================================================ list pages

#define LOCAL_MS "LOCAL@Snapshot@Master Snapshot@"

// The range test is needed because the selection may be -1; nameOf has none, so its callers must
// pass a real row.
bool locked(int r) { return r >= 0 && r < REGS && Master[r].state[0] == 'L'; }
const char* nameOf(int r) { return Master[r].name; }

// FXU3 and FXU4 are not there on an effects unit of model 5.
void model5Layers(bool open)
{
    if (GL_FxuModel[0] != 5)
        return;
    // The table is restored on opening and closing alike, so repeated calls do no harm.
    memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    if (open)
        LayerTbl[2][2].region = LayerTbl[2][3].region = -1;
}

// Sends a line for each register of the block: ListSelC 4 with Num 3 gives 5, 6 and 7.
void lockLines(const char* value)
{
    for (int r = Blocks.ListSelC; r < Blocks.ListSelC + Blocks.ListNum; ++r)
        Net_SendCommandFormat("put Snapshot@Master Snapshot@Lock#%d,%s", r + 1, value);
}

// One line names the first and last register of the block: ListSelC 4 with Num 3 gives #5,7.
void deleteLine()
{
    Net_SendCommandFormat("put Snapshot@Master Snapshot@Delete#%d,%d", Blocks.ListSelC + 1,
                          Blocks.ListSelC + Blocks.ListNum);
}

void renameLine(const char* name)
{
    Net_SendCommandFormat("put Snapshot@Master Snapshot@Rename#%d,%s", Blocks.ListSelC + 1, name);
}

// The switcher does the work of Copy, Move and Swap; the lists follow its list lines.
void dualLine(int op)
{
    // First and last source register, then the first target: three rows from row 0 onto row 9 give
    // #1,3,10 before the name option.
    Net_SendCommandFormat("put Snapshot@Master Snapshot@%s#%d,%d,%d,%s", MsnapOpWord[op], Blocks.ListSelA + 1,
                          Blocks.ListSelA + Blocks.ListNum, Blocks.ListSelB + 1, Bool(MasterWOName));
}

// Connects the shared list pages to this data. Selection, layer and name option are held by
// pointer, so they carry over from one page to the next.
MsnapFamily gFamily = {LOCAL_MS, kListPath, kCurrentPath, "Store", "Master Snapshot Delete", LAYERS, kLayerCaption,
                       &Blocks, &MasterWOName, &Layer, &Layer_redraw, master_list_tly, master_single_init,
                       master_dual_init, master_list_read, model5Layers, nameOf, locked, lockLines, deleteLine,
                       renameLine, dualLine};

}  // namespace

// Puts all state back to that of program start. EditKnob is cleared without popping a knob table,
// so the edit page must not be open.
void ResetState()
{
    memset(Master, 0, sizeof Master);
    memset(&MasterEdit, 0, sizeof MasterEdit);
    memset(&MasterUndo, 0, sizeof MasterUndo);
    restoreTables();
    Blocks = msnap_blocks();
    MasterWOName = Layer = 0;
    Layer_redraw = 1;
    msnap_grid_clear(gGrid);
    EditRef = -1;
    EditKnob = EditUndoEnable = EditRegister_Redraw = EditData_Redraw = 0;
    memset(gCell, 0, sizeof gCell);
}

namespace {
// Runs ResetState before main. Without it the working tables would be all zero and each cell would
// point to region 0. It stands after gGrid and Blocks because objects in one source file are
// constructed in order of definition.
struct StartState {
    StartState() { ResetState(); }
} gStart;
}  // namespace

}  // namespace masterss

// ================================================================ tables and page rows

MsnapFamily& masterss_family() { return masterss::gFamily; }

// The main button of each page has id 49, the one that singleButtons, dualButtons and
// mtredit_buttons enable and disable.
#define OP_RECT BT_RECT(112, 448, 196, 513)
// page must be the word from MsnapOpWord, since dualProc and dualButtons build the same path from
// it.
#define WONAME(page) \
    BT_BUTTON(50, "W/o Name", nullptr, BTT_TOGGLE, BT_RECT(210, 448, 294, 513), LOCAL_MS page "@W/o Name#*")
// The target is the id of the Edit row in PageRows_SnapshotMasterSS, written as text.
ButtonDef bt_snapshot_masterss_store[] = {BT_JUMPTO(49, "Edit", nullptr, OP_RECT, "63110001"), BT_END};
ButtonDef bt_snapshot_masterss_store_edit[] = {
    BT_BUTTON(49, "Assign", nullptr, BTT_TOGGLE, OP_RECT, LOCAL_EDIT "Assign#*"),
    BT_BUTTON(52, "Store", "@Store", BTT_EXECUTE, BT_RECT(406, 448, 490, 513), LOCAL_EDIT "Store@Store#*"),
    BT_BUTTON(53, "Undo", "@Store", BTT_EXECUTE, BT_RECT(504, 448, 588, 513), LOCAL_EDIT "Store@Undo#*"),
    BT_END,
};
ButtonDef bt_snapshot_masterss_lock[] = {BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, OP_RECT, LOCAL_MS "Lock@Lock#*"),
                                         BT_END};
ButtonDef bt_snapshot_masterss_copy[] = {BT_BUTTON(49, "Copy", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_MS "Copy@Copy#*"),
                                         WONAME("Copy"), BT_END};
ButtonDef bt_snapshot_masterss_move[] = {BT_BUTTON(49, "Move", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_MS "Move@Move#*"),
                                         WONAME("Move"), BT_END};
ButtonDef bt_snapshot_masterss_swap[] = {BT_BUTTON(49, "Swap", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_MS "Swap@Swap#*"),
                                         WONAME("Swap"), BT_END};
ButtonDef bt_snapshot_masterss_delete[] = {
    BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_MS "Delete@Delete#*"), BT_END};
ButtonDef bt_snapshot_masterss_rename[] = {
    BT_BUTTON(49, "Rename", nullptr, BTT_KEYBOARD, OP_RECT, LOCAL_MS "Rename@Rename#*"), BT_END};
#undef WONAME
#undef OP_RECT

// id counts from 0 but the knob number from 1: K(2, "Num") makes knob 3, which the event code
// reads as the block length.
#define K(id, caption) NB_ROW(id + 1, caption, NBF_INT, 1, 99, "Panel@Common@Knob" #id, 7)
KnobDef nb_snapshot_masterss_store[] = {K(0, "Master Reg"), NB_END};
KnobDef nb_snapshot_masterss_lock[] = {K(0, "Master Reg"), K(2, "Num"), NB_END};
KnobDef nb_snapshot_masterss_copy[] = {K(0, "From Reg"), K(1, "To Reg"), K(2, "Num"), NB_END};
KnobDef nb_snapshot_masterss_swap[] = {K(0, "Left Reg"), K(1, "Right Reg"), K(2, "Num"), NB_END};
#undef K

// Eight columns have no title here; master_single_init sets them for the layer shown.
#define MS_COLS LS_COLS("No", "Name", "L/E", "", "", "", "", "", "", "", "")
#define MS_WIDTHS LS_COLS(30, 110, 50, 45, 45, 45, 45, 45, 45, 45, 45)
ListDef ls_snapshot_masterss_store[] = {
    LS_ROW(1, 11, 12, 100, 76, MS_COLS, MS_WIDTHS, LS_COLS(1, 1, 1, 999), 0, 1, 0, 76, 363, 0), LS_END};
ListDef ls_snapshot_masterss_single[] = {
    LS_ROW(1, 11, 12, 100, 76, MS_COLS, MS_WIDTHS, LS_COLS(1, 1, 1, 999), 0, 0, 1, 76, 363, 1), LS_END};
ListDef ls_snapshot_masterss_rename[] = {
    LS_ROW(1, 11, 12, 100, 76, MS_COLS, MS_WIDTHS, LS_COLS(1, 1, 1, 999), 0, 1, 0, 76, 363, 0), LS_END};
// List 1 is the source or left side, list 2 the target or right side. There are no region columns,
// so the layer plays no part.
ListDef ls_snapshot_masterss_dual[] = {
    LS_ROW(1, 3, 12, 100, 86, LS_COLS("No", "Name", "L/E"), LS_COLS(30, 110, 90), LS_COLS(1, 1, 999), 0, 0, 1, 86,
           373, 1),
    LS_ROW(2, 3, 12, 420, 86, LS_COLS("No", "Name", "L/E"), LS_COLS(30, 110, 90), LS_COLS(1, 1, 999), 0, 0, 1, 86,
           373, 1),
    LS_END};
#undef MS_COLS
#undef MS_WIDTHS


// The list pages share one family and differ only in the operation; the edit page has its own
// functions.
ProcDef pc_snapshot_masterss_store = MSNAP_PROC(masterss_family, MSOP_STORE),
        pc_snapshot_masterss_store_edit = {masterss::editProc, masterss::editCreate},
        pc_snapshot_masterss_lock = MSNAP_PROC(masterss_family, MSOP_LOCK),
        pc_snapshot_masterss_copy = MSNAP_PROC(masterss_family, MSOP_COPY),
        pc_snapshot_masterss_move = MSNAP_PROC(masterss_family, MSOP_MOVE),
        pc_snapshot_masterss_swap = MSNAP_PROC(masterss_family, MSOP_SWAP),
        pc_snapshot_masterss_delete = MSNAP_PROC(masterss_family, MSOP_DELETE),
        pc_snapshot_masterss_rename = MSNAP_PROC(masterss_family, MSOP_RENAME);

#define MS_ROW(id, tab, name, ls, bt, nb, pc)                                                                   \
    PAGE_LIST_ROW(id, PAGE_NAMES("Snapshot", "Master Snapshot", name),                                          \
        PAGE_MAIN_FRAME(vf_snapshot, 1, hf_snapshot_masterss, tab), ls, bt, nb, pc)
// Pages that work alike share tables: Lock and Delete the block list and knobs, Move the knobs of
// Copy, Rename those of Store. The Edit row names the Store page as its base, and the end row must
// stay last.
const PageRecord PageRows_SnapshotMasterSS[] = {
    MS_ROW(0x63110000, 1, "Store", ls_snapshot_masterss_store, bt_snapshot_masterss_store, nb_snapshot_masterss_store,
           pc_snapshot_masterss_store),
    PAGE_GROUP_ROW(0x63110001, PAGE_NAMES("Snapshot", "Master Snapshot", "Store", "Edit"),
        PAGE_FRAME(base_sub, 0x63110000, vf_snapshot, 1, hf_snapshot_masterss, 1),
        PAGE_BT(bt_snapshot_masterss_store_edit), PAGE_NB(nb_snapshot_masterss_store),
        PAGE_PC(pc_snapshot_masterss_store_edit)),
    MS_ROW(0x63120000, 2, "Lock", ls_snapshot_masterss_single, bt_snapshot_masterss_lock, nb_snapshot_masterss_lock,
           pc_snapshot_masterss_lock),
    MS_ROW(0x63130000, 3, "Copy", ls_snapshot_masterss_dual, bt_snapshot_masterss_copy, nb_snapshot_masterss_copy,
           pc_snapshot_masterss_copy),
    MS_ROW(0x63140000, 4, "Move", ls_snapshot_masterss_dual, bt_snapshot_masterss_move, nb_snapshot_masterss_copy,
           pc_snapshot_masterss_move),
    MS_ROW(0x63150000, 5, "Swap", ls_snapshot_masterss_dual, bt_snapshot_masterss_swap, nb_snapshot_masterss_swap,
           pc_snapshot_masterss_swap),
    MS_ROW(0x63160000, 6, "Delete", ls_snapshot_masterss_single, bt_snapshot_masterss_delete,
           nb_snapshot_masterss_lock, pc_snapshot_masterss_delete),
    MS_ROW(0x63170000, 7, "Rename", ls_snapshot_masterss_rename, bt_snapshot_masterss_rename,
           nb_snapshot_masterss_store, pc_snapshot_masterss_rename),
    PAGE_ROWS_END,
};
#undef MS_ROW
