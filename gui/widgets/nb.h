#pragma once
// Object type NB: knob column.
#include <cstdint>

#include "core/message.h"

int NB_Create(void* definition, int argument);
int NB_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

