// Placeholder until the lists lands.
#include "widgets/ls.h"

int LS_Create(void* definition, int) { return definition ? 0 : 1; }
int LS_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int LS_ConvPosForWheel(int16_t*, int16_t*, int) { return 0; }
