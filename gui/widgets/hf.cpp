// Placeholder until the bottom tab folder lands.
#include "widgets/hf.h"

int HF_Create(void* definition, int) { return definition ? 0 : 1; }
int HF_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

