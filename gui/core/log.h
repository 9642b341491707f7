#pragma once
// The program log (kw4.log and kw4err.log) and the error list.
#include "core/message.h"

int Log_Init(const char* name, int size);
int Log_Output(int level, int module, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
int Log_Output2(int level, const char* text);
int Log_SetLevel(int level);

int Err_Add(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int Err_Clear();
int Err_GetMax();
int Err_Create();
int Err_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
