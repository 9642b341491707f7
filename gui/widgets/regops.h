#pragma once
// The register operation pages (Attribute, Lock, Delete, Rename on one list; Copy/Merge, Move,
// Swap between two) of a register family: the control flow of their messages, written once.
// A family supplies a descriptor of what is its own (the register texts of its table, its
// selector row, the lines it sends, its list helpers) and its state, a structure with the
// selection fields ListSelA, ListSelB, ListSelC, ListNum and the pane ids PaneIDA, PaneIDB,
// PaneIDC. The family keeps the names of its tables and procedures; only the flow is here.
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/message.h"
#include "draw/graphics.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

enum RegOp { REGOP_ATTRIBUTE, REGOP_LOCK, REGOP_DELETE, REGOP_RENAME, REGOP_COPY, REGOP_MOVE, REGOP_SWAP };

// The page word of an operation in its LOCAL button paths ("Attribute" … "Swap").
const char* RegOp_Word(int op);
// Whether ax is the path "<local>@<page word of op>@<button>".
bool RegOp_IsButton(MsgArg ax, const char* local, int op, const char* button);

template <class Fam>
struct RegOpsFamily {
    const char* local;  // head of the pages' LOCAL paths ("LOCAL@Effect")
    int* detailRedraw;  // set when the detail area wants drawing on the next tick
    int (*regs)(const Fam&);
    int (*first)(const Fam&);  // the register number of list row 0
    int (*selectorRow)(const Fam&);
    int dualPaneSingle;  // PaneRegion_Create's single flag on the two-list pages
    int* (*woName)(Fam&);
    const char* (*deleteTitle)(const Fam&);

    // The selected register's texts.
    const char* (*name)(const Fam&, int j);
    bool (*locked)(const Fam&, int j);
    bool (*dissolved)(const Fam&, int j);
    int (*duration)(const Fam&, int j);

    // The lines of the operations on the block or between the two lists.
    void (*sendLock)(Fam&);
    void (*sendDissolve)(Fam&, bool toggle, int duration);
    void (*sendDelete)(Fam&);
    void (*sendRename)(Fam&, const char* text);
    void (*sendDual)(Fam&, int op, bool merge);

    // One list: page open and close, the list helpers, the Attribute page's state buttons, a
    // region chosen, a register list line (true when it touches the selection), other knobs
    // and tallies (may be null).
    void (*singleClose)(Fam&, int op);
    void (*singleOpen)(Fam&, int op);
    void (*singleBlocks)(Fam&, int op);
    void (*singleSel)(Fam&, int row);
    void (*singleKnob)(Fam&, int v);
    void (*singleNum)(Fam&, int v);
    void (*singleAll)(Fam&);
    void (*attributeButtons)(Fam&);
    void (*singleRegion)(Fam&, int op);
    bool (*singleRegister)(Fam&, MsgArg ax, MsgArg bx, MsgArg cx);
    void (*singleKnobOther)(Fam&, int op, int knob, int v);
    void (*singleTally)(Fam&, int op, MsgArg ax, MsgArg bx);
    void (*detail)(Fam&);

    // Two lists: page open (up to the blocks), what follows the knobs (may be null), close,
    // the list helpers of list 1 and 2, the region check after a change (may be null), a
    // region chosen for a list, a register list line, other buttons and tallies (may be null).
    void (*dualClose)(Fam&, int op);
    void (*dualOpen)(Fam&, int op);
    void (*dualShown)(Fam&, int op);
    void (*dualSel[2])(Fam&, int row);
    void (*dualKnob[2])(Fam&, int v);
    void (*dualNum)(Fam&, int v);
    void (*dualAll)(Fam&, int list);
    void (*dualCheck)(Fam&);
    void (*dualRegion)(Fam&, int list, MsgArg id);
    void (*dualRegister)(Fam&, MsgArg ax, MsgArg bx, MsgArg cx);
    void (*dualButton)(Fam&, int op, MsgArg ax);
    void (*dualTally)(Fam&, int op, MsgArg ax, MsgArg bx);
};

namespace regops_detail {

template <class Fam>
struct Pending {
    static inline const RegOpsFamily<Fam>* d = nullptr;
    static inline Fam* f = nullptr;
    static inline char preset[12];
};

template <class Fam>
int deleteYes(MsgArg)
{
    using P = Pending<Fam>;
    if (P::d && P::f)
        P::d->sendDelete(*P::f);
    return 0;
}

template <class Fam>
void renameOk(const char* text)
{
    using P = Pending<Fam>;
    if (P::d && P::f)
        P::d->sendRename(*P::f, text);
}

template <class Fam>
void singleButtons(const RegOpsFamily<Fam>& d, Fam& f, int op)
{
    if (op == REGOP_ATTRIBUTE) {
        d.attributeButtons(f);
    } else if (op == REGOP_LOCK) {
        char path[64];
        snprintf(path, sizeof path, "%s@Lock@Lock", d.local);
        SendDummyTally(path, Bool(d.locked(f, f.ListSelC)));
    }
}

template <class Fam>
void dualLamps(const RegOpsFamily<Fam>& d, Fam& f, int op)
{
    char path[64];
    snprintf(path, sizeof path, "%s@%s@W/o Name", d.local, RegOp_Word(op));
    SendDummyTally(path, Bool(*d.woName(f)));
    if (op == REGOP_COPY)
        BT_SetDisable(51, f.ListNum > 1 ? 1 : 0);
}

template <class Fam>
void dualCheck(const RegOpsFamily<Fam>& d, Fam& f)
{
    if (d.dualCheck)
        d.dualCheck(f);
}

// The rename page's list follows the list touch and the Register knob alone.
template <class Fam>
void renameSel(const RegOpsFamily<Fam>& d, Fam& f, int j, bool fromKnob)
{
    if (j < 0 || j >= d.regs(f))
        return;
    f.ListSelC = j;
    if (fromKnob)
        LS_SetNowLine(1, j);
    else
        NB_SetVar(1, j + d.first(f));
    *d.detailRedraw = 1;
}

}  // namespace regops_detail

template <class Fam>
int RegOps_SingleCreate(const RegOpsFamily<Fam>& d, Fam& f, int op, int on)
{
    if (!on) {
        d.singleClose(f, op);
        return 0;
    }
    *d.detailRedraw = 0;
    d.singleOpen(f, op);
    if (op == REGOP_RENAME) {
        NB_SetVar(1, f.ListSelC + d.first(f));
        LS_SetNowLine(1, f.ListSelC);
        return 0;
    }
    d.singleBlocks(f, op);
    regops_detail::singleButtons(d, f, op);
    return 0;
}

template <class Fam>
int RegOps_SingleProc(const RegOpsFamily<Fam>& d, Fam& f, int op, int type, MsgArg ax, MsgArg bx, MsgArg cx)
{
    using namespace regops_detail;
    switch (type) {
    case MSG_TICK:
        if (*d.detailRedraw) {
            *d.detailRedraw = 0;
            d.detail(f);
        }
        return 0;
    case LMSG_LISTSEL:
        if (ax != 1)
            return 0;
        if (op == REGOP_RENAME) {
            renameSel(d, f, (int)bx, false);
            return 0;
        }
        d.singleSel(f, (int)bx);
        singleButtons(d, f, op);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1 && op == REGOP_RENAME) {
            renameSel(d, f, (int)bx - d.first(f), true);
        } else if (ax == 1) {
            d.singleKnob(f, (int)bx);
            singleButtons(d, f, op);
        } else if (ax == 3 && op != REGOP_RENAME) {
            d.singleNum(f, (int)bx);
            singleButtons(d, f, op);
        } else if (ax == 4 && op == REGOP_ATTRIBUTE && bx < 1000) {
            d.sendDissolve(f, false, (int)bx);
        } else if (d.singleKnobOther) {
            d.singleKnobOther(f, op, (int)ax, (int)bx);
        }
        return 0;
    case LMSG_LISTFLASH:
        if (ax == 1 && op != REGOP_RENAME) {
            d.singleAll(f);
            singleButtons(d, f, op);
        }
        return 0;
    case LMSG_BTNSEL:
        if (RegOp_IsButton(ax, d.local, op, "Region")) {
            f.PaneIDC = PaneRegion_Create(d.selectorRow(f), 0);
        } else if (op == REGOP_ATTRIBUTE && RegOp_IsButton(ax, d.local, op, "Effect Dissolve")) {
            d.sendDissolve(f, true, d.duration(f, f.ListSelC));
        } else if (op == REGOP_LOCK && RegOp_IsButton(ax, d.local, op, "Lock")) {
            d.sendLock(f);
        } else if (op == REGOP_DELETE && RegOp_IsButton(ax, d.local, op, "Delete")) {
            Pending<Fam>::d = &d;
            Pending<Fam>::f = &f;
            CreateWindow(WIN_MBOXYESNO, d.deleteTitle(f), 1,
                         (MsgArg) "This operation will cause the data to be\ndeleted.\n\nContinue?",
                         (MsgArg)&deleteYes<Fam>, 0);
        } else if (op == REGOP_RENAME && RegOp_IsButton(ax, d.local, op, "Rename")) {
            Pending<Fam>::d = &d;
            Pending<Fam>::f = &f;
            qlx_strncpy(Pending<Fam>::preset, d.name(f, f.ListSelC), 9);
            CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)Pending<Fam>::preset, (MsgArg)&renameOk<Fam>, 8, 0);
        }
        return 0;
    case LMSG_PANEQUIT:
        if (ax != f.PaneIDC || !f.PaneIDC)
            return 0;
        f.PaneIDC = 0;
        d.singleRegion(f, op);
        singleButtons(d, f, op);
        return 0;
    case LMSG_REGISTER:
        if (d.singleRegister(f, ax, bx, cx))
            singleButtons(d, f, op);
        return 0;
    case MSG_TALLY:
        if (d.singleTally)
            d.singleTally(f, op, ax, bx);
        return 0;
    default: return 0;
    }
}

template <class Fam>
int RegOps_DualCreate(const RegOpsFamily<Fam>& d, Fam& f, int op, int on)
{
    using namespace regops_detail;
    if (!on) {
        d.dualClose(f, op);
        return 0;
    }
    d.dualOpen(f, op);
    NB_SetVar(1, f.ListSelA + d.first(f));
    NB_SetVar(2, f.ListSelB + d.first(f));
    NB_SetVar(3, f.ListNum);
    if (d.dualShown)
        d.dualShown(f, op);
    dualLamps(d, f, op);
    if (SDL_Surface* arrow = op == REGOP_SWAP ? G_ryouya : G_migiya)
        TDL_Put(385, 250, arrow);
    dualCheck(d, f);
    return 0;
}

template <class Fam>
int RegOps_DualProc(const RegOpsFamily<Fam>& d, Fam& f, int op, int type, MsgArg ax, MsgArg bx, MsgArg cx)
{
    using namespace regops_detail;
    switch (type) {
    case LMSG_LISTSEL:
        if (ax != 1 && ax != 2)
            return 0;
        d.dualSel[ax - 1](f, (int)bx);
        dualLamps(d, f, op);
        dualCheck(d, f);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1 || ax == 2)
            d.dualKnob[ax - 1](f, (int)bx);
        else if (ax == 3)
            d.dualNum(f, (int)bx);
        else
            return 0;
        dualLamps(d, f, op);
        dualCheck(d, f);
        return 0;
    case LMSG_LISTFLASH:
        if (ax == 1 || ax == 2) {
            d.dualAll(f, (int)ax);
            dualLamps(d, f, op);
        }
        return 0;
    case LMSG_BTNSEL:
        if (RegOp_IsButton(ax, d.local, op, "Region 1")) {
            f.PaneIDA = PaneRegion_Create(d.selectorRow(f), d.dualPaneSingle);
        } else if (RegOp_IsButton(ax, d.local, op, "Region 2")) {
            f.PaneIDB = PaneRegion_Create(d.selectorRow(f), d.dualPaneSingle);
        } else if (RegOp_IsButton(ax, d.local, op, "W/o Name")) {
            int& wo = *d.woName(f);
            wo = !wo;
            dualLamps(d, f, op);
        } else if (RegOp_IsButton(ax, d.local, op, RegOp_Word(op))) {
            d.sendDual(f, op, false);
        } else if (op == REGOP_COPY && RegOp_IsButton(ax, d.local, op, "Merge")) {
            d.sendDual(f, op, true);
        } else if (d.dualButton) {
            d.dualButton(f, op, ax);
        }
        return 0;
    case LMSG_PANEQUIT: {
        const int list = ax && ax == f.PaneIDA ? 1 : ax && ax == f.PaneIDB ? 2 : 0;
        if (!list)
            return 0;
        (list == 1 ? f.PaneIDA : f.PaneIDB) = 0;
        d.dualRegion(f, list, bx);
        dualCheck(d, f);
        return 0;
    }
    case LMSG_REGISTER:
        d.dualRegister(f, ax, bx, cx);
        return 0;
    case MSG_TALLY:
        if (d.dualTally)
            d.dualTally(f, op, ax, bx);
        return 0;
    default: return 0;
    }
}

// The page procedure and create function of operation Op of the family that Desc() gives.
template <class Fam, const RegOpsFamily<Fam>& (*Desc)(), Fam& (*State)(), int Op>
int RegOps_PageProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    return Op >= REGOP_COPY ? RegOps_DualProc(Desc(), State(), Op, type, ax, bx, cx)
                            : RegOps_SingleProc(Desc(), State(), Op, type, ax, bx, cx);
}
template <class Fam, const RegOpsFamily<Fam>& (*Desc)(), Fam& (*State)(), int Op>
int RegOps_PageCreate(int on)
{
    return Op >= REGOP_COPY ? RegOps_DualCreate(Desc(), State(), Op, on) : RegOps_SingleCreate(Desc(), State(), Op, on);
}
