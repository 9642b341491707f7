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
// One frame-memory output FM1..FM8 as the widget shows it.
struct FmOutRecord {
    char name[12];  // register name on the output, empty for none
    char state[4];  // "Blk", "Thr", "Frz", "Com", "Fil" or "Rec"
    int32_t reposition;
    int32_t lock;
};
enum { FM_OUTPUTS = 8 };

// Empties the names of the 8 output records and sets them to "Blk"; reposition and lock stay
// (the model calls it on a new register count).
void FM_ClearOutSelect();
// Empties the names of 8 records and sets their state to "Blk" (both widgets' records).
void FmOut_Clear(FmOutRecord* records);
// Output record 0..7, null outside.
FmOutRecord* FM_GetOutRecord(int output);
