#pragma once
// Object type ST: status panes.
#include <cstdint>

#include "core/message.h"

int ST_Create(void* definition, int argument);
int ST_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

