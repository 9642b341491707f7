#pragma once
// Object type LS: lists.
#include <cstdint>

#include "core/message.h"

int LS_Create(void* definition, int argument);
int LS_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int LS_ConvPosForWheel(int16_t* x, int16_t* y, int button);
