#pragma once
// The Edit page of a register list with one step of undo: a copy of the register on screen is
// edited on a grid; Store sends the copy and keeps the register as it was, Undo stores that
// again and keeps what it replaces. A page supplies its register record, its copies and what
// it draws and sends; the flow of the page's messages is here once.
#include <cstring>

#include "base/message.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"

template <class Reg>
struct EditUndoPage {
    Reg* edit;              // the copy being edited
    Reg* undo;              // the register as it was before the last Store
    Reg& (*onScreen)();     // the register on screen as the list holds it
    int* undoEnable;        // 1 once a Store has given Undo something to store
    int* registerRedraw;    // the register strip wants drawing
    int* dataRedraw;        // the grid wants drawing
    int* knob;              // the assign knob is live
    int* listSel;           // the register on screen (list row)
    int regs;               // rows of the list
    const char* listPath;   // the register list the page follows
    bool (*locked)();       // the copy is of a locked register
    void (*lockedError)();  // tells the operator so
    void (*store)(const Reg&);
    void (*init)();         // takes the register on screen into the copy
    void (*buttons)();
    void (*close)();        // on leaving the page
    void (*open)();         // on opening, before the register is taken
    void (*tick)(int ms);
    void (*touch)(int x, int y);
    void (*listTally)(const char* value);
    bool (*isButton)(MsgArg ax, const char* last);
    void (*assign)(MsgArg bx);
    void (*knobAssign)(int v);
    void (*button)(MsgArg ax, MsgArg bx);  // the page's other buttons (may be null)
};

// The flags every Edit page keeps under these names, in the order of the page's fields.
#define EDITUNDO_FLAGS &EditUndoEnable, &EditRegister_Redraw, &EditData_Redraw, &EditKnob

template <class Reg>
void EditUndo_Store(const EditUndoPage<Reg>& p)
{
    if (p.locked()) {
        p.lockedError();
        return;
    }
    *p.undo = p.onScreen();
    *p.undoEnable = 1;
    p.store(*p.edit);
    p.buttons();
}

template <class Reg>
void EditUndo_Undo(const EditUndoPage<Reg>& p)
{
    // Undo is offered only after a Store: before one there is no other version to store.
    if (!*p.undoEnable)
        return;
    p.store(*p.undo);
    *p.edit = *p.undo;
    *p.undo = p.onScreen();
    *p.registerRedraw = *p.dataRedraw = 1;
    p.buttons();
}

template <class Reg>
int EditUndo_Create(const EditUndoPage<Reg>& p, int on)
{
    if (!on) {
        p.close();
        return 0;
    }
    p.open();
    if (*p.listSel < 0)
        *p.listSel = 0;
    NB_SetVar(1, *p.listSel + 1);
    p.init();
    *p.knob = 0;
    p.buttons();
    return 0;
}

template <class Reg>
int EditUndo_Proc(const EditUndoPage<Reg>& p, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TICK: p.tick((int)ax); break;
    case MSG_DOWN: p.touch((int)ax, (int)bx); break;
    case MSG_TALLY:
        if (IsPath(ax, p.listPath))
            p.listTally((const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (p.isButton(ax, "Assign"))
            p.assign(bx);
        else if (p.isButton(ax, "Store@Store"))
            EditUndo_Store(p);
        else if (p.isButton(ax, "Store@Undo"))
            EditUndo_Undo(p);
        else if (p.button)
            p.button(ax, bx);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= p.regs) {
            *p.listSel = (int)bx - 1;
            p.init();
            p.buttons();
        } else if (ax == 3) {
            p.knobAssign((int)bx);
        }
        break;
    default: break;
    }
    return 0;
}
