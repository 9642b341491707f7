#pragma once
// The stack of modal panes over the page.
#include "core/message.h"

int PaneProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int Pane_Quit(int id);
int Pane_SetQuitFlag(int id);
int Pane_GetActiveID();
int Pane_RedrawAll();
int Pane_Exist(int id);

int PaneMessage_Create(const char* title, int icon, const char* text);
int PaneYesNo_Create(const char* title, int icon, const char* text);
int PaneProgress_Create(const char* title, const char* text, int withCancel);
int PaneProgress_SetProg(int id, int percent, const char* message);

// Kind, title and text of an open pane, for tests and the log; false when no such pane.
bool Pane_Describe(int id, int* kind, const char** title, const char** text, int* percent);
