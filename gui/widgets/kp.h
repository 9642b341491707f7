#pragma once
// Object type KP: key-frame path list.
#include <cstdint>

#include "core/message.h"

int KP_Create(void* definition, int argument);
int KP_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int KP_ConvPosForWheel(int16_t* x, int16_t* y, int button);
