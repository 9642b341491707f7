#pragma once
// Object type FM2: frame memory with folders.
//
// Built here: FM2_Init (empty by design) and the default still name. Interface only: the
// widget itself lands with the frame-memory pages; until then it creates nothing, consumes
// nothing, has no scroll bar to steer the wheel to, and never runs as a pair.
#include <cstdint>

#include "core/message.h"
#include "widgets/fm.h"

int FM2_Create(void* definition, int argument);
int FM2_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int FM2_ConvPosForWheel(int16_t* x, int16_t* y, int button);
void FM2_Init();
int FM2_IsPair();
// The same for the widget with folders (its own records).
void FM2_ClearOutSelect();
FmOutRecord* FM2_GetOutRecord(int output);

// Base of the default still name, "image000" at program start.
extern char DefaultFname[12];
// The next free default still name: the base's numeric tail counted up until no stored
// register of the normal area has that name. Valid until the next call.
const char* FM2_GetDefaultFname();
