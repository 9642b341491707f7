// Placeholder until the knob column land.
#include "widgets/nb.h"

int NB_Create(void* definition, int) { return definition ? 0 : 1; }
int NB_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }


// Placeholder until the knob column lands.
int NB_Create(void* table, const char*) { return table && table != (void*)-1 ? 0 : 1; }
int NB_CreateBlank() { return 0; }
