// Placeholder until the key-frame path list lands.
#include "widgets/kp.h"

int KP_Create(void* definition, int) { return definition ? 0 : 1; }
int KP_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int KP_ConvPosForWheel(int16_t*, int16_t*, int) { return 0; }
