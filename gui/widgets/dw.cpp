// Placeholder until the effects-unit wipe pattern selector lands.
#include "widgets/dw.h"

int DW_Create(void* definition, int) { return definition ? 0 : 1; }
int DW_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int DW_ConvPosForWheel(int16_t*, int16_t*, int) { return 0; }
