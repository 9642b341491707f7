#pragma once
// Message hooks and start/stop calls of the data services (register list cache, file
// transfers, frame-memory control).
#include "core/message.h"

int RegisterProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int FileProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int FMCtrlProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
void FMCtrl_Quit();
void FMCtrl_InitClipStillList();
