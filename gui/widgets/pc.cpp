/*
 * Forwards object messages to the current page's callbacks, which PC_Create installs on entry and
 * clears on leaving.
 */
#include "widgets/pc.h"

ProcDef Proc = {nullptr, nullptr};

int PC_Create(void* definition, int)
{
    if (definition) {
        Proc = *static_cast<ProcDef*>(definition);
        if (Proc.create)
            Proc.create(1);
        return 0;
    }
    if (Proc.create)
        Proc.create(0);
    // Cleared only after create(0) has run through it.
    Proc.proc = nullptr;
    Proc.create = nullptr;
    return 1;
}

int PC_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    // A page procedure never stops a message.
    if (Proc.proc)
        Proc.proc(type, ax, bx, cx, dx);
    return 0;
}
