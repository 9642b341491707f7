#pragma once
// Object type PS: wipe pattern selector.
#include <cstdint>

#include "core/message.h"

int PS_Create(void* definition, int argument);
int PS_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

