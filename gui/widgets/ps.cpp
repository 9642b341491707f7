// Placeholder until the wipe pattern selector lands.
#include "widgets/ps.h"

int PS_Create(void* definition, int) { return definition ? 0 : 1; }
int PS_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

