#pragma once
// Object type ST: status panes.
#include <cstdint>

#include "core/message.h"

int ST_Create(void* definition, int argument);
int ST_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Placeholder until the status panes land: marks row `row` of the redraw table dirty; no pane
// exists yet, so nothing is marked. 0.
int GL_ST_area_update_draw(int row);
