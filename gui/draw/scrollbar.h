#pragma once
// The four scroll bars of a page.
#include "core/message.h"

int CreateScrollBar(int index, int x, int y, int height);
int CloseScrollBar(int index);
int CloseScrollBarAll();
int SB_IgnoreRedraw(int flag);
int ScrollBarProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
