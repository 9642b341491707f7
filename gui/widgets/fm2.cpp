// Placeholder until the frame memory with folders land.
#include "widgets/fm2.h"

int FM2_Create(void* definition, int) { return definition ? 0 : 1; }
int FM2_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int FM2_ConvPosForWheel(int16_t*, int16_t*, int) { return 0; }
void FM2_Init() {}
