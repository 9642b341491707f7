#pragma once
// The register operation pages (Attribute, Lock, Delete, Rename on one list; Copy/Merge, Move,
// Swap between two) of a register family: the control flow of their messages, written once.
// A family supplies a descriptor of what is its own (the register texts of its table, its
// selector row, the lines it sends, its list helpers) and its state, a structure with the
// selection fields ListSelA, ListSelB, ListSelC, ListNum and the pane ids PaneIDA, PaneIDB,
// PaneIDC (or a RegOpsFields specialisation that names where they are). The family keeps the
// names of its tables and procedures; only the flow is here.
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

// Where the controller finds a family's selection: its list starts (A and B on the two-list
// pages, C on the one-list pages), the block length and the region pane ids.
template <class Fam>
struct RegOpsFields {
    static int& selA(Fam& f) { return f.ListSelA; }
    static int& selB(Fam& f) { return f.ListSelB; }
    static int& selC(Fam& f) { return f.ListSelC; }
    static int& num(Fam& f) { return f.ListNum; }
    static int& paneA(Fam& f) { return f.PaneIDA; }
    static int& paneB(Fam& f) { return f.PaneIDB; }
    static int& paneC(Fam& f) { return f.PaneIDC; }
};

// The state of a family that keeps its selection in program globals and has no region panes.
template <int* SelA, int* SelB, int* SelC, int* Num>
struct RegOpsGlobalSelection {
    int noPane = 0;
};
template <int* SelA, int* SelB, int* SelC, int* Num>
struct RegOpsFields<RegOpsGlobalSelection<SelA, SelB, SelC, Num>> {
    using Fam = RegOpsGlobalSelection<SelA, SelB, SelC, Num>;
    static int& selA(Fam&) { return *SelA; }
    static int& selB(Fam&) { return *SelB; }
    static int& selC(Fam&) { return *SelC; }
    static int& num(Fam&) { return *Num; }
    static int& paneA(Fam& f) { return f.noPane; }
    static int& paneB(Fam& f) { return f.noPane; }
    static int& paneC(Fam& f) { return f.noPane; }
};

template <class Fam>
struct RegOpsFamily {
    const char* local;  // head of the pages' LOCAL paths ("LOCAL@Effect")
    int* detailRedraw;  // set when the detail area wants drawing on the next tick
    int (*regs)(const Fam&);
    int (*first)(const Fam&);  // the register number of list row 0
    int (*selectorRow)(const Fam&);  // the region pane's row (null: no Region buttons)
    int dualPaneSingle;  // PaneRegion_Create's single flag on the two-list pages
    int* (*woName)(Fam&);
    const char* (*deleteTitle)(const Fam&);

    // The selected register's texts.
    const char* (*name)(const Fam&, int j);
    bool (*locked)(const Fam&, int j);
    bool (*dissolved)(const Fam&, int j);
    int (*duration)(const Fam&, int j);

    // The lines of the operations on the block or between the two lists (sendDissolve may be
    // null: no Attribute dissolve).
    void (*sendLock)(Fam&);
    void (*sendDissolve)(Fam&, bool toggle, int duration);
    void (*sendDelete)(Fam&);
    void (*sendRename)(Fam&, const char* text);
    void (*sendDual)(Fam&, int op, bool merge);

    // One list: page open and close (close may be null), the list helpers, the Attribute
    // page's state buttons (may be null), a region chosen, a register list line (true when it
    // touches the selection; may be null), other knobs (may be null), tallies (true when they
    // touch the selection; may be null).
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
    bool (*singleTally)(Fam&, int op, MsgArg ax, MsgArg bx);
    void (*detail)(Fam&);

    // Two lists: page open (up to the blocks), what follows the knobs (may be null), close
    // (may be null), the list helpers of list 1 and 2, the region check after a change (may be
    // null), a region chosen for a list, a register list line, other buttons and tallies (may
    // be null).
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

    // The rules where a family's pages differ from the Effect pages (left zero: the Effect rules).
    int (*numKnob)(const Fam&) = nullptr;  // the one-list pages' Num knob (null: knob 3)
    bool quietLamps = false;        // two lists: W/o Name echoed on open and on its button alone; no Merge
    bool (*mayDelete)(Fam&) = nullptr;  // the Delete question is asked only when this is true
    const char* (*localOf)(Fam&) = nullptr;  // the LOCAL head, when each family of one type has its own
    int presetSize = 0;             // the Rename keyboard's preset, with its end (0: 9)
    const char* deleteText = nullptr;  // the Delete question (null: the data "deleted.")
    int arrowX = 0;                 // the arrow between the two lists (0: x 385; below 0: the family's own)
    int selFirst = 0;               // the selection value of list row 0 when the family counts from 1
    // A family that shows every selection through one step: the list touch and the Register
    // knobs set the starts, the Num knob the block, ALL goes through singleAll / dualAll, each
    // checked against the family's registers; then this step draws what follows (the list
    // helpers singleSel, singleKnob, singleNum, singleBlocks, dualSel, dualKnob, dualNum and
    // dualShown are not used). It also draws the pages on open.
    void (*changed)(Fam&, int op) = nullptr;
};

namespace regops_detail {

template <class Fam>
const char* local(const RegOpsFamily<Fam>& d, Fam& f)
{
    return d.localOf ? d.localOf(f) : d.local;
}

template <class Fam>
bool isButton(const RegOpsFamily<Fam>& d, Fam& f, MsgArg ax, int op, const char* button)
{
    return RegOp_IsButton(ax, local(d, f), op, button);
}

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
        if (d.attributeButtons)
            d.attributeButtons(f);
    } else if (op == REGOP_LOCK) {
        char path[64];
        snprintf(path, sizeof path, "%s@Lock@Lock", local(d, f));
        SendDummyTally(path, Bool(d.locked(f, RegOpsFields<Fam>::selC(f))));
    }
}

template <class Fam>
void dualLamps(const RegOpsFamily<Fam>& d, Fam& f, int op)
{
    char path[64];
    snprintf(path, sizeof path, "%s@%s@W/o Name", local(d, f), RegOp_Word(op));
    SendDummyTally(path, Bool(*d.woName(f)));
    if (op == REGOP_COPY && !d.quietLamps)
        BT_SetDisable(51, RegOpsFields<Fam>::num(f) > 1 ? 1 : 0);
}

// The lamps after a change of the two lists (the quiet families echo on open and W/o Name alone).
template <class Fam>
void dualChanged(const RegOpsFamily<Fam>& d, Fam& f, int op)
{
    if (!d.quietLamps)
        dualLamps(d, f, op);
}

template <class Fam>
void dualCheck(const RegOpsFamily<Fam>& d, Fam& f)
{
    if (d.dualCheck)
        d.dualCheck(f);
}

// A selection value of a family with one changed step: v within lo..hi becomes field = v - base.
template <class Fam>
bool stepTo(const RegOpsFamily<Fam>& d, Fam& f, int op, int& field, int v, int lo, int hi, int base)
{
    if (v < lo || v > hi)
        return false;
    field = v - base;
    d.changed(f, op);
    return true;
}

// The selection messages of a family with one changed step; true when one changed it.
template <class Fam>
bool stepMessage(const RegOpsFamily<Fam>& d, Fam& f, int op, int type, MsgArg ax, MsgArg bx)
{
    using S = RegOpsFields<Fam>;
    const int regs = d.regs(f), first = d.first(f);
    const bool dual = op >= REGOP_COPY;
    const int lists = dual ? 2 : 1;
    int& sel = !dual ? S::selC(f) : ax == 1 ? S::selA(f) : S::selB(f);
    if (type == LMSG_LISTSEL && ax >= 1 && ax <= lists)
        return stepTo(d, f, op, sel, (int)bx, 0, regs - 1, -d.selFirst);
    if (type == LMSG_KNOBVAR && ax >= 1 && ax <= lists)
        return stepTo(d, f, op, sel, (int)bx, first, first + regs - 1, first - d.selFirst);
    const int numKnob = dual || !d.numKnob ? 3 : d.numKnob(f);
    if (type == LMSG_KNOBVAR && ax == numKnob && op != REGOP_RENAME)
        return stepTo(d, f, op, S::num(f), (int)bx, 1, regs, 0);
    if (type == LMSG_LISTFLASH && ax >= 1 && ax <= lists && op != REGOP_RENAME) {
        if (dual)
            d.dualAll(f, (int)ax);
        else
            d.singleAll(f);
        d.changed(f, op);
        return true;
    }
    return false;
}

}  // namespace regops_detail

// The Delete question for the selected block; Yes sends the family's delete.
template <class Fam>
void RegOps_AskDelete(const RegOpsFamily<Fam>& d, Fam& f)
{
    using P = regops_detail::Pending<Fam>;
    P::d = &d;
    P::f = &f;
    CreateWindow(WIN_MBOXYESNO, d.deleteTitle(f), 1,
                 (MsgArg)(d.deleteText ? d.deleteText : "This operation will cause the data to be\ndeleted.\n\nContinue?"),
                 (MsgArg)&regops_detail::deleteYes<Fam>, 0);
}

// The keyboard for the selected register's new name, with its name as the preset.
template <class Fam>
void RegOps_AskRename(const RegOpsFamily<Fam>& d, Fam& f)
{
    using P = regops_detail::Pending<Fam>;
    P::d = &d;
    P::f = &f;
    qlx_strncpy(P::preset, d.name(f, RegOpsFields<Fam>::selC(f)), d.presetSize ? d.presetSize : 9);
    CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)P::preset, (MsgArg)&regops_detail::renameOk<Fam>, 8, 0);
}

namespace regops_detail {

// The rename page's list follows the list touch and the Register knob alone.
template <class Fam>
void renameSel(const RegOpsFamily<Fam>& d, Fam& f, int j, bool fromKnob)
{
    if (j < 0 || j >= d.regs(f))
        return;
    RegOpsFields<Fam>::selC(f) = j;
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
    using S = RegOpsFields<Fam>;
    if (!on) {
        if (d.singleClose)
            d.singleClose(f, op);
        return 0;
    }
    *d.detailRedraw = 0;
    d.singleOpen(f, op);
    if (d.changed) {
        d.changed(f, op);
        regops_detail::singleButtons(d, f, op);
        return 0;
    }
    if (op == REGOP_RENAME) {
        NB_SetVar(1, S::selC(f) + d.first(f));
        LS_SetNowLine(1, S::selC(f));
        return 0;
    }
    d.singleBlocks(f, op);
    regops_detail::singleButtons(d, f, op);
    return 0;
}

// One message of a one-list page; true when it may have changed the selected register's state
// (the Lock and Attribute buttons are echoed then).
template <class Fam>
bool RegOps_SingleProc(const RegOpsFamily<Fam>& d, Fam& f, int op, int type, MsgArg ax, MsgArg bx, MsgArg cx)
{
    using namespace regops_detail;
    using S = RegOpsFields<Fam>;
    const int numKnob = d.numKnob ? d.numKnob(f) : 3;
    if (d.changed && (type == LMSG_LISTSEL || type == LMSG_KNOBVAR || type == LMSG_LISTFLASH)) {
        if (!stepMessage(d, f, op, type, ax, bx)) {
            if (type == LMSG_KNOBVAR && d.singleKnobOther)
                d.singleKnobOther(f, op, (int)ax, (int)bx);
            return false;
        }
        singleButtons(d, f, op);
        return true;
    }
    switch (type) {
    case MSG_TICK:
        if (*d.detailRedraw) {
            *d.detailRedraw = 0;
            d.detail(f);
        }
        return false;
    case LMSG_LISTSEL:
        if (ax != 1)
            return false;
        if (op == REGOP_RENAME) {
            renameSel(d, f, (int)bx, false);
            return false;
        }
        d.singleSel(f, (int)bx);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && op == REGOP_RENAME) {
            renameSel(d, f, (int)bx - d.first(f), true);
            return false;
        } else if (ax == 1) {
            d.singleKnob(f, (int)bx);
        } else if (ax == numKnob && op != REGOP_RENAME) {
            d.singleNum(f, (int)bx);
        } else {
            if (ax == 4 && op == REGOP_ATTRIBUTE && bx < 1000 && d.sendDissolve)
                d.sendDissolve(f, false, (int)bx);
            else if (d.singleKnobOther)
                d.singleKnobOther(f, op, (int)ax, (int)bx);
            return false;
        }
        break;
    case LMSG_LISTFLASH:
        if (ax != 1 || op == REGOP_RENAME)
            return false;
        d.singleAll(f);
        break;
    case LMSG_BTNSEL:
        if (d.selectorRow && isButton(d, f, ax, op, "Region")) {
            S::paneC(f) = PaneRegion_Create(d.selectorRow(f), 0);
        } else if (op == REGOP_ATTRIBUTE && d.sendDissolve && isButton(d, f, ax, op, "Effect Dissolve")) {
            d.sendDissolve(f, true, d.duration(f, S::selC(f)));
        } else if (op == REGOP_LOCK && isButton(d, f, ax, op, "Lock")) {
            d.sendLock(f);
        } else if (op == REGOP_DELETE && isButton(d, f, ax, op, "Delete")) {
            if (d.mayDelete && !d.mayDelete(f))
                return false;
            RegOps_AskDelete(d, f);
        } else if (op == REGOP_RENAME && isButton(d, f, ax, op, "Rename")) {
            RegOps_AskRename(d, f);
        }
        return false;
    case LMSG_PANEQUIT:
        if (ax != S::paneC(f) || !S::paneC(f))
            return false;
        S::paneC(f) = 0;
        d.singleRegion(f, op);
        break;
    case LMSG_REGISTER:
        if (!d.singleRegister || !d.singleRegister(f, ax, bx, cx))
            return false;
        break;
    case MSG_TALLY:
        if (!d.singleTally || !d.singleTally(f, op, ax, bx))
            return false;
        break;
    default: return false;
    }
    singleButtons(d, f, op);
    return true;
}

template <class Fam>
int RegOps_DualCreate(const RegOpsFamily<Fam>& d, Fam& f, int op, int on)
{
    using namespace regops_detail;
    using S = RegOpsFields<Fam>;
    if (!on) {
        if (d.dualClose)
            d.dualClose(f, op);
        return 0;
    }
    d.dualOpen(f, op);
    if (d.changed) {
        d.changed(f, op);
    } else {
        NB_SetVar(1, S::selA(f) + d.first(f));
        NB_SetVar(2, S::selB(f) + d.first(f));
        NB_SetVar(3, S::num(f));
        if (d.dualShown)
            d.dualShown(f, op);
    }
    dualLamps(d, f, op);
    if (SDL_Surface* arrow = op == REGOP_SWAP ? G_ryouya : G_migiya; arrow && d.arrowX >= 0)
        TDL_Put(d.arrowX ? d.arrowX : 385, 250, arrow);
    dualCheck(d, f);
    return 0;
}

template <class Fam>
int RegOps_DualProc(const RegOpsFamily<Fam>& d, Fam& f, int op, int type, MsgArg ax, MsgArg bx, MsgArg cx)
{
    using namespace regops_detail;
    using S = RegOpsFields<Fam>;
    if (d.changed && (type == LMSG_LISTSEL || type == LMSG_KNOBVAR || type == LMSG_LISTFLASH)) {
        if (stepMessage(d, f, op, type, ax, bx)) {
            dualChanged(d, f, op);
            dualCheck(d, f);
        }
        return 0;
    }
    switch (type) {
    case LMSG_LISTSEL:
        if (ax != 1 && ax != 2)
            return 0;
        d.dualSel[ax - 1](f, (int)bx);
        dualChanged(d, f, op);
        dualCheck(d, f);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1 || ax == 2)
            d.dualKnob[ax - 1](f, (int)bx);
        else if (ax == 3)
            d.dualNum(f, (int)bx);
        else
            return 0;
        dualChanged(d, f, op);
        dualCheck(d, f);
        return 0;
    case LMSG_LISTFLASH:
        if (ax == 1 || ax == 2) {
            d.dualAll(f, (int)ax);
            dualChanged(d, f, op);
        }
        return 0;
    case LMSG_BTNSEL:
        if (d.selectorRow && isButton(d, f, ax, op, "Region 1")) {
            S::paneA(f) = PaneRegion_Create(d.selectorRow(f), d.dualPaneSingle);
        } else if (d.selectorRow && isButton(d, f, ax, op, "Region 2")) {
            S::paneB(f) = PaneRegion_Create(d.selectorRow(f), d.dualPaneSingle);
        } else if (isButton(d, f, ax, op, "W/o Name")) {
            int& wo = *d.woName(f);
            wo = !wo;
            dualLamps(d, f, op);
        } else if (isButton(d, f, ax, op, RegOp_Word(op))) {
            d.sendDual(f, op, false);
        } else if (op == REGOP_COPY && !d.quietLamps && isButton(d, f, ax, op, "Merge")) {
            d.sendDual(f, op, true);
        } else if (d.dualButton) {
            d.dualButton(f, op, ax);
        }
        return 0;
    case LMSG_PANEQUIT: {
        const int list = ax && ax == S::paneA(f) ? 1 : ax && ax == S::paneB(f) ? 2 : 0;
        if (!list)
            return 0;
        (list == 1 ? S::paneA(f) : S::paneB(f)) = 0;
        d.dualRegion(f, list, bx);
        dualCheck(d, f);
        return 0;
    }
    case LMSG_REGISTER:
        if (d.dualRegister)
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
    if (Op >= REGOP_COPY)
        return RegOps_DualProc(Desc(), State(), Op, type, ax, bx, cx);
    RegOps_SingleProc(Desc(), State(), Op, type, ax, bx, cx);
    return 0;
}
template <class Fam, const RegOpsFamily<Fam>& (*Desc)(), Fam& (*State)(), int Op>
int RegOps_PageCreate(int on)
{
    return Op >= REGOP_COPY ? RegOps_DualCreate(Desc(), State(), Op, on) : RegOps_SingleCreate(Desc(), State(), Op, on);
}
