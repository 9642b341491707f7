// Placeholder until the diagnostics pages land.
#include "pages/diag/diag_hooks.h"

int Debug_Create() { return 0; }
int Debug_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int GL_AllPageSet() { return 0; }
void Maintenance_Preset() {}
