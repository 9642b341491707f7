#pragma once
// The single modal window over the page: the page-jump pad, the numeric, hexadecimal, initial
// page and bank pads, the keyboard, the boxes, the pull-down and select lists and the path
// selectors. One kind is open at a time; it saves the screen under it, masks the page objects'
// ticks and touches, takes its keys and closes with its result.
#include <cstdint>

#include "base/message.h"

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

// What the window needs of the rest of the program; the application floor installs it at start-up. Every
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
    // The first knob captioned so: its path and shown value; its id, -1 when none.
    int (*knobInfo)(const char* caption, char* path, double* value, int size);
    void (*knobSendValue2)(int id, double v);
    // The favourites: the page-get window stores a page or a menu macro (0x01 to 0x99) in the
    // selected favourites button; "|" in a favourites label becomes a line break.
    void (*putShortcutPage)(uint32_t id);
    void (*putShortcutMacro)(uint32_t macro);
    void (*convBarToRet)(int mode, const char* src, char* dst);
    // Screen colour of a luminance (%), saturation (%), hue (degrees) for the signal format
    // (0 HD, 1 SD); non-zero for a colour outside the legal range (still written, clamped).
    int (*hslToRgb)(int format, int32_t* rgb, double hue, double sat, double lum);
    int (*signalFormat)();                // 0 HD, 1 SD
};
void Window_SetEnv(const WindowEnv& env);

// Opens a window of the kind (1 to 14; arguments by kind as the callers' modules document);
// 0, -1 for another kind (logged; nothing opens). The lists:
//   6 pull-down: columns, rows, const char* captions[], current caption or null; a choice posts
//     LMSG_PULLDOWNSEL (window caption, item caption) after the window has closed;
//   8 select box: columns, rows, const char* captions[], int32_t* flags[] (toggled in place);
//     every close posts LMSG_SELECTBOX (0, 0);
//   9 path selector: x, y, selector (0 crosspoint, 1 hue, 2 to 5 curve with 5 to 2 choices),
//     index of the key shown lit or negative; a choice posts LMSG_PATHSELSEL (selector,
//     key id - 1).
//   A null caption ends a list's items early; a forced close of 6 or 9 posts nothing.
int CreateWindow(int kind, const char* caption, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4);
// Closes the open window as by its Close key. A forced close always closes, even when the
// field holds an entry that its Enter would refuse. -1 when none is open, else 0.
int CloseWindow();
// The open kind (13 is recorded as 2), 0 when none.
int GetWindow();
// Retargets an open knob input window to another knob: caption and range; a knob column
// window turns to timecode entry for mode 2 and back for mode 0; a value text, when given,
// replaces the entry as the knob's current value. 0 (nothing changes for other kinds), -1
// when no window is open.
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

// Caption of the colour knob the knob input window edits while its colour palette is open;
// empty otherwise.
extern char NB_Entry_Mode[32];

// The 28 top menus of the page-jump keys and the top menu page, row by row of 4 ("" none).
extern const char* const TopMenuNames[28];

// Favourites mode of the page-jump window (set by a service page): five user sets of 28
// page shortcuts in place of the top-menu keys.
extern int GL_TOP_MENU_EXP;
enum { TOPMENU_SLOTS = 28, TOPMENU_SLOT_SIZE = 24, TOPMENU_SET_SIZE = 672 };
// The user file of set n (1 to 5): 28 records {u32 page id (little-endian), u8 button colour,
// u8 character colour, char label[18]}. Both -1 on a RAM disk (nothing touched), else 0 (also
// when the file cannot be opened: a load then leaves the set as it was). A save replaces the
// file whole or not at all: one that fails is logged and leaves the old file as it was.
int top_menu_file_save(int n, const uint8_t* set);
int top_menu_file_load(int n, uint8_t* set);
// The five user sets in memory (set n at (n - 1) * 672).
uint8_t* TopMenu_UserSets();
// Empties the sets and puts the favourites mode's choices back to their start (tests).
void TopMenu_ResetFavourites();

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
// The text of the message and yes/no boxes (the last one opened).
const char* Window_BoxText();
