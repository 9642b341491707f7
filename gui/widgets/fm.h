#pragma once
// Object type FM: frame memory (first generation).
//
// Interface only: the widget lands with the frame-memory pages. Until then it creates nothing,
// consumes nothing, has no scroll bar to steer the wheel to, and never runs as a pair.
#include <cstdint>

#include "core/message.h"

// Null definition destroys. Returns 0 on create, 1 on destroy.
int FM_Create(void* definition, int argument);
int FM_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// 1 and the point moved onto the scroll arrow when over the widget's scrolling area; else 0.
int FM_ConvPosForWheel(int16_t* x, int16_t* y, int button);
// Non-zero while the frame memory runs as a pair.
int FM_IsPair();
// Clears the widget's output selections (the model calls it on a new register count).
void FM_ClearOutSelect();
