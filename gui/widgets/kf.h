#pragma once
// Object type KF: key-frame regions.
#include <cstdint>

#include "core/message.h"

int KF_Create(void* definition, int argument);
int KF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int KF_Init();
