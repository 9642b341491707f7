#pragma once
// Object type DW: effects-unit wipe pattern selector.
#include <cstdint>

#include "core/message.h"

int DW_Create(void* definition, int argument);
int DW_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int DW_ConvPosForWheel(int16_t* x, int16_t* y, int button);
