#pragma once
// Object type FM2: frame memory with folders.
#include <cstdint>

#include "core/message.h"

int FM2_Create(void* definition, int argument);
int FM2_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int FM2_ConvPosForWheel(int16_t* x, int16_t* y, int button);
void FM2_Init();
