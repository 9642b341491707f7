#pragma once
// Object type BT: buttons.
#include <cstdint>

#include "core/message.h"

int BT_Create(void* definition, int argument);
int BT_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int BT_GetKnobAssign();
