#pragma once
// The stack of modal panes over the page. The most recently opened pane is on top, is drawn
// last and alone receives touches; while any pane is open the page gets MSG_PANETICK instead
// of MSG_TICK and no touch down or up. A pane tells the page LMSG_PANEBTNSEL (a = button id,
// b = the button) when one of its buttons fires and LMSG_PANEQUIT (a = pane id, b = reason)
// after it has closed. Pane ids are never 0 (0 means no pane).
#include "core/message.h"

// Called by the dispatcher before the window and the page: 1 when the message is consumed
// (tick, touch down, touch up while a pane is open), else 0.
int PaneProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Closes the pane at once without LMSG_PANEQUIT. 0; -1 when no open pane has the id.
int Pane_Quit(int id);
// Closes the pane quietly on a later tick (when it is the top pane). 0; -1 when no such pane.
int Pane_SetQuitFlag(int id);
// Id of the top pane, 0 when none is open.
int Pane_GetActiveID();
// Draws every open pane, from the first opened to the top one. 0.
int Pane_RedrawAll();
// 1 when a pane with the id is open, else 0.
int Pane_Exist(int id);

// Box panes, 400 by 300 at (200, 140). Icons: 0 info, 1 alert, 2 fatal. The text is copied;
// the title stays the caller's. Results: message 1 (OK); yes/no 1 (Yes) or 2 (No); progress
// 1 (Cancel). Each returns the new pane's id.
int PaneMessage_Create(const char* title, int icon, const char* text);
int PaneYesNo_Create(const char* title, int icon, const char* text);
int PaneProgress_Create(const char* title, const char* text, int withCancel);
// Percent (shown held to 0 to 100) and the one-line message (the caller keeps it alive) of a
// progress pane. 0; -1 when no progress pane has the id.
int PaneProgress_SetProg(int id, int percent, const char* message);
// Transfer route lamp state (3 shows the lamp); the progress area is redrawn only on a
// change. 0; -1 when no progress pane has the id.
int PaneProgress_SetRouteLamp(int id, int state);
// Appends to the text of a box pane and scrolls to its end. 0; -2 for another kind of pane;
// -1 when no such pane.
int Pane_AppendMessage(int id, const char* text);

// Kept progress states of the restore from disk and the hard-disk restore: updated while no
// pane shows them, shown again by the Create functions, their text freed by Quit. All 0,
// the Create functions the new pane's id.
int PaneProgress_RestoreInit(const char* title, const char* text);
int PaneProgress_RestoreSetProg(int percent, const char* message);
int PaneProgress_RestoreAppendMessage(const char* text);
int PaneProgress_RestoreSetRouteLamp(int ignored, int state);
int PaneProgress_RestoreCreate(int withCancel);
int PaneProgress_RestoreQuit();
int PaneProgress_HDD_RestoreInit(const char* title, const char* text);
int PaneProgress_HDD_RestoreSetProg(int percent, const char* message);
int PaneProgress_HDD_RestoreAppendMessage(const char* text);
int PaneProgress_HDD_RestoreCreate(int withCancel);
int PaneProgress_HDD_RestoreQuit();

// Kind, title, text and percent (progress panes) of an open pane, for tests and the log;
// false when no such pane.
bool Pane_Describe(int id, int* kind, const char** title, const char** text, int* percent);
