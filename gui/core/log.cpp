// Placeholder until the log module lands: writes nothing.
#include "core/log.h"

int Log_Init(const char*, int) { return 0; }
int Log_Output(int, int, const char*, ...) { return 0; }
int Log_Output2(int, const char*) { return 0; }
int Log_SetLevel(int) { return 0; }
int Err_Add(const char*, ...) { return 0; }
int Err_Clear() { return 0; }
int Err_GetMax() { return 0; }
int Err_Create() { return 0; }
int Err_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
