// Placeholder until the buttons land.
#include "widgets/bt.h"

int BT_Create(void* definition, int) { return definition ? 0 : 1; }
int BT_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int BT_GetKnobAssign() { return 0; }
