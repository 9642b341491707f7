#pragma once
// The single modal window over the page: the page-jump pad, the numeric, hexadecimal, initial
// page and bank pads, the keyboard, the boxes, the pull-down and select lists and the path
// selectors. One kind is open at a time; it saves the screen under it, masks the page objects'
// ticks and touches, takes its keys and closes with its result.
#include <cstdint>

#include "core/message.h"

enum WindowKind {
    WIN_PAGEJUMP = 1, WIN_NUMINPUT = 2, WIN_KEYBOARD = 3, WIN_MBOX = 4, WIN_MBOXYESNO = 5,
    WIN_SELECT = 6, WIN_PROGBOX = 7, WIN_MULTISELECT = 8, WIN_KFSELECT = 9, WIN_HEXKEY = 10,
    WIN_PAGEGET = 11, WIN_PAGEINI = 12, WIN_NUMINPUT2 = 13, WIN_BANKSELECT = 14,
};

// One key of a window; the tables end with an id of 0 or below.
struct WindowKey {
    int32_t id;
    const char* caption;
    int32_t type;      // image class
    int32_t x1, y1;    // relative to the window origin
    int32_t disabled;
    int32_t x2, y2;    // inclusive, computed at opening
    int32_t state;     // shown lit
    int32_t timer;     // ms left of the pressed look
    int32_t redraw;
};

// What the window needs of the rest of the program; core installs it at start-up. Every
// entry may be null: the window then acts as if the answer were "no" or "nothing".
struct WindowEnv {
    uint32_t (*ticks)();                  // the millisecond clock
    void (*delay)(uint32_t ms);
    int (*pageExists)(uint32_t id);       // the page table has the page
    void (*createPage)(uint32_t id);      // requests the page (created after the window)
    uint32_t (*nowPage)();
    int (*isUserPages)(uint32_t id);
    int (*sendDummyTally)(const char* line);
    int (*sendCommand)(const char* line);
    int (*refSwrType)();
    int (*pnlMFFP)();
    int (*transferBusy)();                // a background transfer forbids the shutdown
    int (*favouriteFree)();               // free buttons of the current favourites group
    void (*addFavourite)();
    void (*setPagebtn)(int on);
    void (*clockStamp)();
    // The knob column beside the knob input window.
    const char* (*knobSetVar)();          // the selected knob's value text
    void (*knobSendValue)(double v);
    void (*knobSendTrim)(double v);
    void (*knobSetSelect)(int id);
};
void Window_SetEnv(const WindowEnv& env);

// Opens a window of the kind (1 to 14; arguments by kind as the callers' modules document);
// 0, -1 for another kind (logged; nothing opens).
int CreateWindow(int kind, const char* caption, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4);
// Closes the open window as by its Close key. A forced close always closes, even when the
// field holds an entry that its Enter would refuse. -1 when none is open, else 0.
int CloseWindow();
// The open kind (13 is recorded as 2), 0 when none.
int GetWindow();
// Retargets an open knob input window to another knob (caption and range texts); 0, -1 when
// no window is open.
int ChangeWindow(const char* caption, const char* minText, const char* maxText, int mode,
                 const char* value);
// Called by the dispatcher after the panes: ticks, touches, tallies and keyboard keys of the
// open window. Non-zero consumes; 0 always when no window is open.
int WindowProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Redraws an open message box with a new caption, icon and text; -1 when no window is open.
int MBox_RedrawMessage(const char* caption, int icon, const char* text);
int ProgBox_RedrawProgress(const char* text, int percent);
// Progress shown by an open progress box, -1 when none (tests).
int ProgBox_GetProgress();

// The 28 top menus of the page-jump keys and the top menu page, row by row of 4 ("" none).
extern const char* const TopMenuNames[28];

// The page-jump window's shutdown: progress box, log backup, halt command. 0 when it returns.
int logoff_exec();
// 1 when the name is a reserved device name (any case), else 0.
int InvalidFileNameCheck(const char* name);

// For tests and the log: the field of the numeric pads (right-aligned) or the keyboard text,
// the caption, the key table in use and whether the field was last drawn refused (red).
const char* Window_Input();
const char* Window_Caption();
WindowKey* Window_Keys();
int Window_Origin(int* x, int* y);
int Window_Refused();
