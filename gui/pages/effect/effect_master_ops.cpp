// Effect > Master Timeline: the Store page (0x62110000), the rows of all master timeline pages
// (the Store Edit page is effect_master_store.cpp), and the pages that act on blocks of
// master timeline registers, Lock, Copy, Move, Swap, Delete and Rename (0x62120000 to
// 0x62170000). Every operation is one "put" per register or range; the lists follow the
// daemon's master list lines.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/effect/effect_frame.h"
#include "pages/effect/effect_master.h"
#include "widgets/file_inhibit.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

// ================================================================ tables

#define OP_RECT BT_RECT(112, 448, 196, 513)
// The button paths and isLocal are both built from this prefix, so a button is recognised only
// while the two spellings agree. The tables add "#*" to the path, which isLocal leaves out.
#define LOCAL_MT "LOCAL@Effect@Master Timeline@"
#define WONAME(page) \
    BT_BUTTON(50, "W/o Name", nullptr, BTT_TOGGLE, BT_RECT(210, 448, 294, 513), LOCAL_MT page "@W/o Name#*")

// Edit jumps to page 62110001 by itself, so singleProc has no button case for Store.
ButtonDef bt_effect_mastertl_store[] = {
    BT_JUMPTO(49, "Edit", nullptr, OP_RECT, "62110001"),
    BT_END,
};
// The toggle shows the state that lockButtons reports, which follows the status of the first
// selected register.
ButtonDef bt_effect_mastertl_lock[] = {
    BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, OP_RECT, LOCAL_MT "Lock@Lock#*"),
    BT_END,
};
// Copy, Move and Swap use the same ids, 49 for the action and 50 for W/o Name, so dualButtons can
// disable the action without knowing the page.
ButtonDef bt_effect_mastertl_copy[] = {
    BT_BUTTON(49, "Copy", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_MT "Copy@Copy#*"),
    WONAME("Copy"),
    BT_END,
};
ButtonDef bt_effect_mastertl_move[] = {
    BT_BUTTON(49, "Move", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_MT "Move@Move#*"),
    WONAME("Move"),
    BT_END,
};
ButtonDef bt_effect_mastertl_swap[] = {
    BT_BUTTON(49, "Swap", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_MT "Swap@Swap#*"),
    WONAME("Swap"),
    BT_END,
};
ButtonDef bt_effect_mastertl_delete[] = {
    BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, OP_RECT, LOCAL_MT "Delete@Delete#*"),
    BT_END,
};
ButtonDef bt_effect_mastertl_rename[] = {
    BT_BUTTON(49, "Rename", nullptr, BTT_KEYBOARD, OP_RECT, LOCAL_MT "Rename@Rename#*"),
    BT_END,
};
#undef WONAME
#undef OP_RECT

// Knob id on panel knob id - 1.
#define K(id, caption) NB_ROW(id, caption, NBF_INT, 1, 99, PANEL_KNOB_##id, 7)
// K pastes the knob id onto PANEL_KNOB_, so these names must exist until the last table below has
// been expanded.
#define PANEL_KNOB_1 "Panel@Common@Knob0"
#define PANEL_KNOB_2 "Panel@Common@Knob1"
#define PANEL_KNOB_3 "Panel@Common@Knob2"
KnobDef nb_effect_mastertl_store[] = {K(1, "Master Reg"), NB_END};
KnobDef nb_effect_mastertl_rename[] = {K(1, "Master Reg"), NB_END};
// Num keeps id 3 although there is no knob 2 here, so that 3 means the block size on single-list
// and two-list pages alike.
KnobDef nb_effect_mastertl_lock[] = {K(1, "Master Reg"), K(3, "Num"), NB_END};
KnobDef nb_effect_mastertl_delete[] = {K(1, "Master Reg"), K(3, "Num"), NB_END};
KnobDef nb_effect_mastertl_copy[] = {K(1, "From Reg"), K(2, "To Reg"), K(3, "Num"), NB_END};
KnobDef nb_effect_mastertl_move[] = {K(1, "From Reg"), K(2, "To Reg"), K(3, "Num"), NB_END};
KnobDef nb_effect_mastertl_swap[] = {K(1, "Left Reg"), K(2, "Right Reg"), K(3, "Num"), NB_END};
#undef PANEL_KNOB_1
#undef PANEL_KNOB_2
#undef PANEL_KNOB_3
#undef K

// ================================================================ controllers

namespace {

// The order carries meaning: pageProc and pageCreate send OP_COPY and later values to the two-list
// code, so a new single-list operation belongs before OP_COPY. kWord is indexed by these values
// and must keep the same order.
enum Op { OP_STORE, OP_LOCK, OP_DELETE, OP_RENAME, OP_COPY, OP_MOVE, OP_SWAP };
// The words serve as part of the local button paths and, for Copy, Move and Swap, as the command
// name in the "put", so they are not free display text.
const char* const kWord[] = {"Store", "Lock", "Delete", "Rename", "Copy", "Move", "Swap"};

// For OP_COPY and "W/o Name" the path compared is "LOCAL@Effect@Master Timeline@Copy@W/o Name".
bool isLocal(MsgArg ax, int op, const char* last)
{
    char want[80];
    snprintf(want, sizeof want, LOCAL_MT "%s@%s", kWord[op], last);
    return IsPath(ax, want);
}

bool isListLine(MsgArg ax) { return IsPath(ax, MasterListPath); }

const char* const kCurrentPath = "Effect@Master Timeline@Store/Recall@Current Register";

// The answer arrives later as list lines in MSG_TALLY. Until then the page shows what Master still
// holds from earlier.
void sendListRead() { Net_SendCommandFormat("read %s", MasterListPath); }

// Without FXU3 and FXU4 on a model-5 effects unit; restored when the page closes.
void model5Layers(bool open)
{
    if (GL_FxuModel[0] != 5)
        return;
    // The full table is restored first on both open and close, so nothing is carried over from an
    // earlier reduction. Entries 2 and 3 of row 2 are FXU3 and FXU4.
    memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    if (open)
        LayerTbl[2][2].slot = LayerTbl[2][3].slot = -1;
}

// The range check lets callers pass MasterListSel while it is -1, which counts as not locked.
bool locked(int r) { return r >= 0 && r < MASTER_REGS && Master[r].status[0] == 'L'; }

// ---- single-list pages (Store, Lock, Delete, Rename)

void storeButtons() { BT_SetDisable(49, MasterListSel < 0 ? 1 : 0); }

// In a block with mixed states the button follows the first row alone, the same row sendLock uses
// to decide.
void lockButtons() { SendDummyTally(LOCAL_MT "Lock@Lock", Bool(locked(MasterListSel))); }

void singleButtons(int op)
{
    if (op == OP_STORE)
        storeButtons();
    else if (op == OP_LOCK)
        lockButtons();
}

// One row chosen (Store and Rename): the row made current, knob 1 showing it.
void chooseRow(int op, int r, bool showKnob)
{
    // r may be -1 for no register. The list line then stays where it was and knob 1 is marked
    // invalid.
    MasterListSel = r;
    if (r >= 0)
        LS_SetNowLine(1, r);
    // False when the change came from knob 1 itself, which already has the value.
    if (showKnob) {
        if (r >= 0)
            NB_SetVar(1, r + 1);
        else
            NB_InvalidVar(1);
    }
    singleButtons(op);
}

void sendLock()
{
    // The new state is decided once, from the first row, so the whole block ends up equal. With
    // MasterListSel 4, MasterListNum 3 and row 4 locked, registers 5, 6 and 7 are all sent as
    // unlocked.
    const bool lock = !locked(MasterListSel);
    for (int r = MasterListSel; r < MasterListSel + MasterListNum; ++r)
        Net_SendCommandFormat("put Effect@Master Timeline@Lock#%d,%s", r + 1, Bool(lock));
}

int deleteYes(MsgArg)
{
    // The range is one-based and includes its end: first row 4 with 3 rows gives "5,7". The
    // selection is read when the answer is given, not when the question was opened.
    Net_SendCommandFormat("put Effect@Master Timeline@Delete#%d,%d", MasterListSel + 1, MasterListSel + MasterListNum);
    return 0;
}

// Kept outside singleProc because its address is handed to the keyboard window and must stay valid
// after that function returns.
char gRenamePreset[12];

void renameOk(const char* text)
{
    char name[32];
    // A null text is treated as empty, and a name that is empty after StrRegName sends nothing, so
    // the register keeps its old name.
    qlx_strncpy(name, text ? text : "", sizeof name);
    StrRegName(name);
    if (name[0])
        Net_SendCommandFormat("put Effect@Master Timeline@Rename#%d,%s", MasterListSel + 1, name);
}

int singleCreate(int op, int on)
{
    // The "remove" matches the "add" sent when the Store page opened. The layer table is put back
    // for all four single-list pages.
    if (!on) {
        if (op == OP_STORE)
            Net_SendCommandFormat("remove %s", kCurrentPath);
        model5Layers(false);
        return 0;
    }
    // Has to come before master_single_init, which reads LayerTbl for the headings and cells.
    model5Layers(true);
    master_single_init();
    sendListRead();
    // Store may open without a selection: row -1 is kept and Edit stays disabled until a register
    // is chosen or reported. Rename falls back to row 0.
    if (op == OP_STORE) {
        Net_SendCommandFormat("add %s", kCurrentPath);
        chooseRow(op, MasterListSel, true);
        return 0;
    }
    if (op == OP_RENAME) {
        chooseRow(op, MasterListSel < 0 ? 0 : MasterListSel, true);
        return 0;
    }
    // Lock and Delete work on blocks. This call makes the start row valid before singleButtons
    // reads it.
    master_single_open_blocks();
    singleButtons(op);
    return 0;
}

int singleProc(int op, int type, MsgArg ax, MsgArg bx)
{
    const bool oneRow = op == OP_STORE || op == OP_RENAME;
    switch (type) {
    case MSG_TICK:
        master_layer_draw();
        return 0;
    case MSG_DOWN:
        master_layer_touch((int)ax, (int)bx);
        return 0;
    case MSG_TALLY:
        if (isListLine(ax)) {
            master_list_tly((const char*)bx);
            // A list line can change the status of the selected register, so the Lock button is
            // brought up to date after it.
            singleButtons(op);
        } else if (op == OP_STORE && bx && IsPath(ax, kCurrentPath)) {
            char* end = nullptr;
            const long n = strtol((const char*)bx, &end, 10);
            // Text without a leading number is ignored. The number 0 is accepted and becomes row
            // -1, which clears the choice; 99 becomes row 98.
            if (end != (const char*)bx && n >= 0 && n <= MASTER_REGS)
                chooseRow(op, (int)n - 1, true);
        }
        return 0;
    case LMSG_LISTSEL:
        if (ax != 1)
            return 0;
        if (oneRow) {
            if (bx >= 0 && bx < MASTER_REGS) {
                MasterListSel = (int)bx;
                NB_SetVar(1, MasterListSel + 1);
                singleButtons(op);
            }
            return 0;
        }
        master_single_list_sel((int)bx);
        singleButtons(op);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1 && oneRow) {
            // The knob counts from 1 and rows from 0, so values 1 to 99 are accepted as rows 0 to
            // 98.
            if (bx - 1 >= 0 && bx - 1 < MASTER_REGS)
                chooseRow(op, (int)bx - 1, false);
        } else if (ax == 1) {
            master_single_knob_list((int)bx);
            singleButtons(op);
        } else if (ax == 3 && !oneRow) {
            master_single_knob_num((int)bx);
            singleButtons(op);
        }
        return 0;
    case LMSG_LISTFLASH:
        // ALL has no meaning on Store and Rename, which act on one register.
        if (ax == 1 && !oneRow) {
            master_single_list_all();
            singleButtons(op);
        }
        return 0;
    case LMSG_BTNSEL:
        if (op == OP_LOCK && isLocal(ax, op, "Lock")) {
            sendLock();
        } else if (op == OP_DELETE && isLocal(ax, op, "Delete")) {
            // Nothing is deleted here. The command is sent by deleteYes, which is passed along as
            // the callback.
            CreateWindow(WIN_MBOXYESNO, "Master Timeline Delete", 1,
                         (MsgArg) "This operation will cause the data to be\ndeleted.\n\nContinue?",
                         (MsgArg)&deleteYes, 0);
        } else if (op == OP_RENAME && isLocal(ax, op, "Rename") && MasterListSel >= 0) {
            // The size 9 is one more than the 8 passed to the keyboard window, which leaves room
            // for the terminator.
            qlx_strncpy(gRenamePreset, Master[MasterListSel].name, 9);
            CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)gRenamePreset, (MsgArg)&renameOk, 8, 0);
        }
        return 0;
    default: return 0;
    }
}

// ---- two-list pages (Copy, Move, Swap)

void dualButtons(int op)
{
    char path[64];
    snprintf(path, sizeof path, LOCAL_MT "%s@W/o Name", kWord[op]);
    // W/o Name exists only in this program, so its state is reported to the button by a dummy
    // tally.
    SendDummyTally(path, Bool(MasterWOName));
    bool off;
    // Swap is disabled while the blocks overlap. With 3 rows, starts 4 and 6 are 2 apart and share
    // row 6, so it is off; starts 4 and 7 are allowed. Copy and Move are disabled only when both
    // starts are equal.
    if (op == OP_SWAP)
        off = abs(MasterListSel1 - MasterListSel2) < MasterListNum;
    else
        off = MasterListSel1 == MasterListSel2;
    BT_SetDisable(49, off ? 1 : 0);
}

int dualCreate(int op, int on)
{
    if (!on)
        return 0;
    // The lists are filled before the blocks are selected, and dualButtons comes after both
    // because it compares the final starts and block size.
    master_dual_init();
    sendListRead();
    master_dual_open_blocks();
    dualButtons(op);
    // The arrow between the lists differs for Swap. A missing image is simply not drawn.
    if (SDL_Surface* arrow = op == OP_SWAP ? G_ryouya : G_migiya)
        TDL_Put(385, 250, arrow);
    return 0;
}

int dualProc(int op, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        // The buttons need no refresh here, since they depend on the selection and W/o Name and
        // not on register contents.
        if (isListLine(ax))
            master_list_tly((const char*)bx);
        return 0;
    case LMSG_LISTSEL:
        if (ax == 1)
            master_dual_list1_sel((int)bx);
        else if (ax == 2)
            master_dual_list2_sel((int)bx);
        else
            return 0;
        dualButtons(op);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1)
            master_dual_knob_list1((int)bx);
        else if (ax == 2)
            master_dual_knob_list2((int)bx);
        else if (ax == 3)
            master_dual_knob_num((int)bx);
        else
            return 0;
        dualButtons(op);
        return 0;
    case LMSG_LISTFLASH:
        if (ax == 1 || ax == 2) {
            master_dual_list_all((int)ax);
            dualButtons(op);
        }
        return 0;
    case LMSG_BTNSEL:
        if (isLocal(ax, op, "W/o Name")) {
            // Toggling sends no command. The flag is kept across the three pages and goes out as
            // the last field of the next operation.
            MasterWOName = !MasterWOName;
            dualButtons(op);
        } else if (isLocal(ax, op, kWord[op])) {
            // The fields are first and last source register, first target register and the W/o
            // Name flag. Starts 4 and 20 with 3 rows give "5,7,21" before the flag; the target end
            // follows from the block size.
            Net_SendCommandFormat("put Effect@Master Timeline@%s#%d,%d,%d,%s", kWord[op], MasterListSel1 + 1,
                                  MasterListSel1 + MasterListNum, MasterListSel2 + 1, Bool(MasterWOName));
        }
        return 0;
    default: return 0;
    }
}

// The page callbacks have no argument for the operation, so it is fixed as a template parameter
// and each page gets its own function.
template <int Op>
int pageProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return Op >= OP_COPY ? dualProc(Op, type, ax, bx) : singleProc(Op, type, ax, bx);
}
template <int Op>
int pageCreate(int on)
{
    return Op >= OP_COPY ? dualCreate(Op, on) : singleCreate(Op, on);
}
#define PROC(Op) ProcDef{pageProc<Op>, pageCreate<Op>}

}  // namespace

ProcDef pc_effect_mastertl_store = PROC(OP_STORE), pc_effect_mastertl_lock = PROC(OP_LOCK),
        pc_effect_mastertl_copy = PROC(OP_COPY), pc_effect_mastertl_move = PROC(OP_MOVE),
        pc_effect_mastertl_swap = PROC(OP_SWAP), pc_effect_mastertl_delete = PROC(OP_DELETE),
        pc_effect_mastertl_rename = PROC(OP_RENAME);
#undef PROC
#undef LOCAL_MT

// ================================================================ page rows

#define MT(id, tab, name, ls, bt, nb, pc)                                                          \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Effect", "Master Timeline", name), \
        PAGE_MAIN_FRAME(vf_effect, 1, hf_effect_mastertl, tab), PAGE_BT(bt), PAGE_LS(ls), PAGE_NB(nb), PAGE_PC(pc))

// List tables and controllers must match: Copy, Move and Swap need the table with lists 1 and 2,
// while the single-list controller handles list 1 alone. Edit has its own id but keeps tab 1, so
// Store stays the marked tab.
const PageRecord PageRows_EffectMaster[] = {
    PAGE_GROUP_ROW(0x62100000, PAGE_NAMES("Effect", "Master Timeline"),
                   PAGE_MAIN_FRAME(vf_effect, 1, hf_effect_mastertl, 0), PAGE_PC(pc_file_bkgdfiletransfer)),
    MT(0x62110000, 1, "Store", ls_effect_mastertl_store, bt_effect_mastertl_store, nb_effect_mastertl_store,
       pc_effect_mastertl_store),
    PAGE_GROUP_ROW(0x62110001, PAGE_NAMES("Effect", "Master Timeline", "Store", "Edit"),
                   PAGE_FRAME(base_sub, 0x62110000, vf_effect, 1, hf_effect_mastertl, 1),
                   PAGE_BT(bt_effect_mastertl_store_edit), PAGE_NB(nb_effect_mastertl_store_edit),
                   PAGE_PC(pc_effect_mastertl_store_edit)),
    MT(0x62120000, 2, "Lock", ls_effect_mastertl_single, bt_effect_mastertl_lock, nb_effect_mastertl_lock,
       pc_effect_mastertl_lock),
    MT(0x62130000, 3, "Copy", ls_effect_mastertl_dual, bt_effect_mastertl_copy, nb_effect_mastertl_copy,
       pc_effect_mastertl_copy),
    MT(0x62140000, 4, "Move", ls_effect_mastertl_dual, bt_effect_mastertl_move, nb_effect_mastertl_move,
       pc_effect_mastertl_move),
    MT(0x62150000, 5, "Swap", ls_effect_mastertl_dual, bt_effect_mastertl_swap, nb_effect_mastertl_swap,
       pc_effect_mastertl_swap),
    MT(0x62160000, 6, "Delete", ls_effect_mastertl_single, bt_effect_mastertl_delete, nb_effect_mastertl_delete,
       pc_effect_mastertl_delete),
    MT(0x62170000, 7, "Rename", ls_effect_mastertl_rename, bt_effect_mastertl_rename, nb_effect_mastertl_rename,
       pc_effect_mastertl_rename),
    PAGE_ROWS_END,
};
#undef MT
