#pragma once
// What the frame layer needs of the diagnostics and service pages.
#include "core/message.h"
#include "pages/diag/allpage.h"
#include "pages/diag/maintenance.h"
#include "pages/diag/selfdiag.h"

// Object type 14, the debug object of the engineering menu page. The engineering menu is not
// built yet: the object has nothing to show, creates nothing and consumes nothing (0).
int Debug_Create();
int Debug_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
