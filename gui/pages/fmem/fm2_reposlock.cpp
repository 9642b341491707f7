// Frame Memory / Reposition/Lock: the Reposition page moves the picture of the selected output
// (while its processor's composite edit is enabled) and the Lock page locks the output; both
// follow the output selection and the pair mode.
#include <cstdio>

#include "base/device.h"
#include "base/page.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "widgets/fm2.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Points the buttons and knobs of the Reposition and Lock pages at the command paths of the
// selected output. The tables hold "LOCAL" where a path depends on the output, and the assign
// functions fill in the real one on entry and after a change of selection or pair mode. Both pages
// keep the output and its processor in Fm2Freeze, which must be set before an assign function
// runs. On a switcher without reposition support one flag turns these assignments off.
KnobDef nb_fmem_reposlock_repos_repos_normal[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "LOCAL", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "LOCAL", 0),
    NB_END,
};
// Has the same knobs as the Normal table. repos_knob_assign gives both the same two paths, so a
// change to the knob IDs must be made in each.
KnobDef nb_fmem_reposlock_repos_repos_blackwhite[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "LOCAL", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "LOCAL", 0),
    NB_END,
};

// Shared by both pages, so that the pair button looks and acts the same on each.
#define FM2_REPOS_PAIR_BUTTON                                                                  \
    BT_ROW(1, "Pair", nullptr, BTT_TOGGLE, BT_RECT(602, 96, 686, 161), BT_NORMAL, 0, 1,       \
           "Frame Mem@Recall@Recall Thumbnail@Pair#*")

// Buttons 33 and 34 each bring a knob table, and repos_knob_assign relies on these two IDs to tell
// whether the position knobs are in use.
ButtonDef bt_fmem2_repositionlock_reposition[] = {
    FM2_REPOS_PAIR_BUTTON,
    BT_BUTTON(18, "V/K Mode", nullptr, BTT_TOGGLE, BT_RECT(210, 272, 294, 337), "Frame Mem@Edit@Freeze@V/K Mode#*"),
    BT_ROW(33, "Normal", "Reposition", BTT_SELECT_CLEAR, BT_RECT(112, 360, 196, 425), BT_NORMAL,
           nb_fmem_reposlock_repos_repos_normal, 0, "LOCAL"),
    BT_ROW(34, "Black &\nWhite", "Reposition", BTT_SELECT_CLEAR, BT_RECT(210, 360, 294, 425), BT_NORMAL,
           nb_fmem_reposlock_repos_repos_blackwhite, 0, "LOCAL"),
    BT_BUTTON(35, "Center", "Reposition", BTT_EXECUTE, BT_RECT(308, 360, 392, 425), "LOCAL"),
    BT_END,
};

// ID 33 is Lock here but Normal on the Reposition page, so code using the number belongs to one
// page only.
ButtonDef bt_fmem2_repositionlock_lock[] = {
    FM2_REPOS_PAIR_BUTTON,
    BT_BUTTON(33, "Lock", nullptr, BTT_TOGGLE, BT_RECT(112, 360, 196, 425), "LOCAL"),
    BT_END,
};

namespace {

// Set on each entry to the Reposition page. At 0 both repos assign functions return at once, so
// later messages cannot bind commands to the disabled buttons.
int RepositionSupport = 1;

// The processor and the output the buttons address: the pair's first in pair mode.
int pairProc() { return FM2_IsPair() ? 1 : Fm2Freeze.Proc + 1; }
// Counted from 1, as the paths want it. With Select 5 this gives 6, or 5 in pair mode, because the
// low bit is cleared before 1 is added.
int pairOutput() { return FM2_IsPair() ? (Fm2Freeze.Select & ~1) + 1 : Fm2Freeze.Select + 1; }

// Center is an execute: no state to follow, its put is all the daemon serves.
void bind(int id, int slot, bool once, const char* format, int n)
{
    char text[160];
    // The format must hold exactly one %d, which takes n.
    snprintf(text, sizeof text, format, n);
    once ? BT_SetCommand_NoAdd(id, slot, text) : BT_SetCommand_NoRead(id, slot, text);
}

// Binds the two position knobs, but only while Normal or Black & White owns them; with another
// owner they are left alone.
void repos_knob_assign()
{
    if (!RepositionSupport)
        return;
    const int owner = BT_GetKnobAssign();
    if (owner != 33 && owner != 34)
        return;
    char text[160];
    // The knobs move the selected output itself, also in pair mode.
    snprintf(text, sizeof text, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM%d", Fm2Freeze.Select + 1);
    NB_SetCommand(1, text);
    snprintf(text, sizeof text, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM%d", Fm2Freeze.Select + 1);
    NB_SetCommand(2, text);
}

void repos_button_assign()
{
    if (!RepositionSupport)
        return;
    const int o = pairOutput(), a = pairProc();
    // Slot 1 holds a disable condition: Normal and Black & White are usable only while the
    // processor's composite edit is enabled.
    bind(33, 0, true, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d#Normal", o);
    bind(33, 1, true, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#!true", a);
    bind(34, 0, true, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d#Black & White", o);
    bind(34, 1, true, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#!true", a);
    bind(35, 0, false, "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM%d#*", o);
    // Covers the case where 33 or 34 already owns the knobs, for instance when only the pair mode
    // has changed.
    repos_knob_assign();
}

// In pair mode the lock is addressed to the pair's first output: Select 3 gives FM3 when paired
// and FM4 when not.
void lock_button_assign() { bind(33, 0, true, "Frame Mem@Reposition/Lock@Lock@Lock@FM%d#Normal", pairOutput()); }

// Stores the new output and takes the knobs away, since their commands carry the number of the
// former one. The caller must run its assign function afterwards to rebind the buttons.
void selected(int output)
{
    Fm2Freeze.Select = output;
    Fm2Freeze.Proc = output & 1;
    NB_CreateBlank();
    BT_SetKnobAssign(-1);
}

int pc_fmem2_repositionlock_reposition_create(int flag)
{
    if (!flag)
        return 1;
    // On this switcher only Pair, ID 1, stays enabled. The loop relies on the button table ending
    // with an ID that is not positive.
    if (RefSwr_9444X()) {
        RepositionSupport = 0;
        for (ButtonRecord* b = Button; b->id > 0; ++b)
            BT_SetDisable(b->id, b->id != 1);
        return 0;
    }
    RepositionSupport = 1;
    Fm2Freeze.Select = FM2_GetSelect();
    Fm2Freeze.Proc = Fm2Freeze.Select & 1;
    repos_button_assign();
    return 0;
}

int pc_fmem2_repositionlock_reposition_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    switch (type) {
    // The knobs have just been created for a button, so this is where they get their paths.
    case LMSG_KNOBCREATE: repos_knob_assign(); break;
    case LMSG_FMSELCHANGE:
        selected((int)ax);
        repos_button_assign();
        break;
    // The selection is the same, but pairOutput and pairProc now give other numbers, so the paths
    // must be built again.
    case LMSG_FMPAIRCHANGE: repos_button_assign(); break;
    default: break;
    }
    return 0;
}

int pc_fmem2_repositionlock_lock_create(int flag)
{
    if (!flag)
        return 1;
    // Lock cannot be used in either dual link mode. The button is still bound below, but stays
    // disabled.
    if (isDualProc_DualLink() || isSingleProc_DualLink())
        BT_SetDisable(33, 1);
    Fm2Freeze.Select = FM2_GetSelect();
    Fm2Freeze.Proc = Fm2Freeze.Select & 1;
    lock_button_assign();
    return 0;
}

int pc_fmem2_repositionlock_lock_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_FMSELCHANGE:
        selected((int)ax);
        lock_button_assign();
        break;
    case LMSG_FMPAIRCHANGE: lock_button_assign(); break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_fmem2_repositionlock_reposition = {pc_fmem2_repositionlock_reposition_proc,
                                              pc_fmem2_repositionlock_reposition_create};
ProcDef pc_fmem2_repositionlock_lock = {pc_fmem2_repositionlock_lock_proc, pc_fmem2_repositionlock_lock_create};
