// Frame-memory widget, first generation: entry points until the widget lands.
#include "widgets/fm.h"

int FM_Create(void* definition, int) { return definition ? 0 : 1; }
int FM_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int FM_ConvPosForWheel(int16_t*, int16_t*, int) { return 0; }
int FM_IsPair() { return 0; }
void FM_ClearOutSelect() {}
