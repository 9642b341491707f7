// Placeholder until the key-frame regions lands.
#include "widgets/kf.h"

int KF_Create(void* definition, int) { return definition ? 0 : 1; }
int KF_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int KF_Init() { return 0; }
