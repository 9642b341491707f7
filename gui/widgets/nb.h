#pragma once
// Object type NB: knob column.
#include <cstdint>

#include "core/message.h"

int NB_Create(void* definition, int argument);
int NB_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

// Placeholder until the knob column lands: the column from a knob table with its title
// (a table of -1 shows no knobs), and the empty column.
int NB_Create(void* table, const char* title);
int NB_CreateBlank();

