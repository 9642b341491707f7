#pragma once
// The stack of modal panes over the page. The most recently opened pane is on top, is drawn
// last and alone receives touches; while any pane is open the page gets MSG_PANETICK instead
// of MSG_TICK and no touch down or up. A pane tells the page LMSG_PANEBTNSEL (a = button id,
// b = the button) when one of its buttons fires and LMSG_PANEQUIT (a = pane id, b = reason)
// after it has closed. Pane ids are never 0 (0 means no pane).
#include "base/message.h"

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

// One item of a choosing pane: the callers' tables end with an id below 0. An id of 0 gives an
// inert item (never drawn, never touched); selected is read and written by the select pane.
struct PaneItem {
    int id;
    const char* name;
    int selected;
};

// Button ids of the choosing panes' own keys.
enum {
    PANE_BTN_OK = 32769,      // OK of the select pane, Cancel of the popup and colour panes
    PANE_BTN_PREV = 10000,    // directory page arrows
    PANE_BTN_NEXT = 10001,
    PANE_BTN_FIND = 16, PANE_BTN_FIND_PREV = 17, PANE_BTN_FIND_NEXT = 18,
    PANE_BTN_FRAME_CLOSE = 255,
};

// Pull-down of the items in columns from (x, y); moved left when its shadow would pass x 700,
// and kept on the part of the screen that is saved under the panes (items that would need
// more columns than fit are left out). The chosen item's id arrives as LMSG_PANEQUIT, a touch
// beside the items as 0. The pane id, or 0 when it cannot be opened.
int PanePullDown_Create(const PaneItem* items, int x, int y);
// Directory of the items in pages of 40 at (157, 105), opening on the page of the item named
// like current (null: page 1) with it selected. Results as for the pull-down.
int PaneDirectory_Create(const PaneItem* items, int x, int y, const char* current);
// Centred grid of toggles of columns x rows (held to 1 to 9 by 1 to 8; items past the grid
// are left out) with OK, which writes 0 or 1 into the selected words of the caller's table
// (kept alive by the caller until the pane closes) and closes with reason 1.
int PaneSelect_Create(PaneItem* items, int columns, int rows);
// Radio grid of the popup row 0 to 3 with Cancel; the cell at index preselect (counting empty
// cells, -1 none) starts selected. Result: the chosen id, 0 for Cancel. 0 for another row.
int PanePopup_Create(int row, int preselect);
// Greys (Disable) or cuts off (CutOff) a choice of an open popup or colour pane and marks it
// for redraw; either way it cannot be chosen. 0; -1 when no such pane or button (or id 0).
int PanePopup_BtnDisable(int id, int buttonId);
int PanePopup_BtnCutOff(int id, int buttonId);
// The eight colour swatches of row 0 with Cancel; current (1 to 8, 0 none) is outlined and
// selected. Result: the chosen id, 0 for Cancel. 0 for another row.
int PaneSelect_Color_Button_Create(int row, int current);
// Find, Prev and Next with a busy lamp, 175 by 150 at (x, y). Find closes it with reason 16,
// Prev and Next reach the page as LMSG_PANEBTNSEL 17 and 18; while busy it takes no touch,
// otherwise a touch outside closes it with 0.
int PaneFind_Create(int x, int y, int busy);
// Sets the busy flag of the first open find pane and draws its lamp at once. 0.
int PaneFind_Indicator(int busy);
// The key-frame run panel, 400 by 415 at (200, 100): its run keys reach the page as
// LMSG_PANEBTNSEL (b = the button, whose selected flag the page sets); Close ends it with 0.
int KeyFrameRunCtrl_Create();

// Kind, title, text and percent (progress panes) of an open pane, for tests and the log;
// false when no such pane.
bool Pane_Describe(int id, int* kind, const char** title, const char** text, int* percent);
