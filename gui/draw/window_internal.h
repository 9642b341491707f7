#pragma once
// What the window core (window.cpp) shares with its kinds (window_<kind>.cpp); not for other
// modules.
#include "draw/window.h"

// Handlers of a kind: select runs on a touched key; quit closes with an argument (1 = Close)
// and returns -1 when it refuses and stays open.
typedef int (*WinSelectFunc)(WindowKey* key);
typedef int (*WinQuitFunc)(int k);

struct WindowState {
    int kind = 0;
    WindowKey* keys = nullptr;
    int winX = 0, winY = 0;
    WinSelectFunc select = nullptr;
    WinQuitFunc quit = nullptr;
    WinQuitFunc reserveQuit = nullptr;  // deferred close
    int reserveQuitVar = 0;
    uint32_t tickNow = 0, tickBefore = 0;
    char caption[256] = "";
    char input[33] = "";
    int inputPos = 0, inputMax = 0;
    int minus = 0, timeCode = 0, returnTimeCode = 0, firstInput = 0;
    int capsLock = 0, shift = 0;
    double minValue = 0, maxValue = 0;
    MsgArg okFunc = 0, okVar = 0;
    int pathSelType = 0;
    int refused = 0;
    int forced = 0;  // the close comes from CloseWindow: it must not be refused
    int progress = -1;
};
extern WindowState W;
extern const WindowEnv& WEnv();

constexpr int InputNum = 11;

// Kind modules: opening (after the core's common steps, before the keys are prepared).
int pagejump_open(int kind);
int numpad_open(int kind, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4);
int keyboard_open(MsgArg a1, MsgArg a2, MsgArg a3);
int box_open(int kind, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4);
// Kind 1's own touch routing (Home strip before the keys); 1 consumed.
int pagejump_down(int x, int y);
// Kind 3's keyboard keys.
void keyboard_key(int sym);

// Core services for the kinds.
void win_panel(int x, int y, int w, int h, int shadow);
void win_draw_key(WindowKey* k);
// The numeric field with the text and colour; pitch 12 (13 for the hex pad).
void win_draw_field(int fx, int fy, int tx, int ty, int pitch, bool hex, unsigned colour);
// Common close: screen back, window 0, masks lifted.
void win_close_common();
// Shifts the right-aligned field of n characters left and puts c at its end.
void win_shift_in(int n, char c);
void win_blank(int n);
bool win_blank_field(int n);
void win_log(const char* fmt, const char* text);
// Hexadecimal page id of the field ("7321.20" -> 0x73210020); 0 when a part exceeds 0xFFFF.
uint32_t win_field_page_id(const char* field);
// The page-jump syntax check of the right-aligned field; true when it passes.
bool win_page_syntax_ok(const char* field);
// The field's number without leading blanks and zeros.
const char* win_trimmed(const char* field);
