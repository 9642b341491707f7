#pragma once
// The single modal window over the page.
#include "core/message.h"

enum WindowKind {
    WIN_PAGEJUMP = 1, WIN_NUMINPUT = 2, WIN_KEYBOARD = 3, WIN_MBOX = 4, WIN_MBOXYESNO = 5,
    WIN_SELECT = 6, WIN_PROGBOX = 7, WIN_MULTISELECT = 8, WIN_KFSELECT = 9, WIN_BANKSELECT = 10,
    WIN_KIND11 = 11, WIN_KIND12 = 12, WIN_NUMINPUT2 = 13, WIN_HEXKEY = 14,
};

int CreateWindow(int kind, const char* caption, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4);
int CloseWindow();
int GetWindow();
// Placeholder until the knob input window lands: retargets the open knob window to another
// knob (caption and range texts); 0, -1 when no window is open.
int ChangeWindow(const char* caption, const char* minText, const char* maxText, int mode,
                 const char* value);
int WindowProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int ProgBox_RedrawProgress(const char* text, int percent);
// Progress shown by an open progress box, -1 when none (tests).
int ProgBox_GetProgress();
