#pragma once
// Object type 8: the page procedure, through which a page's own code joins the message flow.
#include "base/message.h"

struct ProcDef {
    MessageProc proc;      // the page's message function, may be null
    int (*create)(int on); // 1 entering the page, 0 leaving it; may be null
};

extern ProcDef Proc;

int PC_Create(void* definition, int argument);
int PC_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
