#pragma once
// Object type FM: frame memory.
#include <cstdint>

#include "core/message.h"

int FM_Create(void* definition, int argument);
int FM_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int FM_ConvPosForWheel(int16_t* x, int16_t* y, int button);
