// Placeholder until the left tab folder lands.
#include "widgets/vf.h"

int VF_Create(void* definition, int) { return definition ? 0 : 1; }
int VF_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

