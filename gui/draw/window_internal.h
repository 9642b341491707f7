#pragma once
// What the window core (window.cpp) shares with its kinds (window_<kind>.cpp); not for other
// modules.
#include <SDL.h>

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
    int masked = 0;  // the keyboard shows '*' for every character (codes)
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
// The knob input window's part of ChangeWindow: the mode of the new knob, its value text.
void numpad_retarget(int mode, const char* value);
// Prepares a key table as opening does (corners from the images, looks, redraw).
void win_prepare_keys(WindowKey* keys);
// a4 1: the typed text is drawn as stars (codes).
int keyboard_open(MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4);
int box_open(int kind, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4);
int list_open(int kind, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4);
// Kind 9 lights the key at index a4 once the keys are prepared.
void pathsel_light(int index);
// Kind 1's own touch routing (Home strip or favourites before the keys): 1 consumed, 0 not
// consumed, -1 for the common key routing.
int pagejump_down(int x, int y);

// The page-jump window's pad handler and what the favourites mode shares with it.
int pagejump_sel(WindowKey* key);
// Red, blanked field; -1.
int pagejump_refuse();
// The gate of the hidden pages for a favourites slot; true when refused (and counted).
bool pagejump_slot_gate_refuses();
// Screen back, gate cleared, page button released, masks lifted.
void pagejump_close();
void pagejump_draw_pad();
// Favourites mode (window_favourites.cpp).
void fav_open();
void fav_normal_open();
int fav_down(int x, int y);
void fav_draw_key(WindowKey* k);
void fav_tick();
void fav_palette_off();
// Both colour palettes closed (every opening).
void win_palettes_off();
// The colour palettes (window_colour.cpp): the default colour of swatch 0 to 11 for the current
// signal format (luminance, saturation, hue); palette colour 0 to 7 on the screen, the fallback
// for other indexes.
const double* win_default_colour(int index);
unsigned win_palette_colour(int index, unsigned fallback);
// The knob palette beside the knob input window: whether it opens for the caption (it then
// is set up and its panel drawn), its tallies, touches and tick work.
bool knob_entry_check(const char* caption);
void knob_palette_close();
void user_def_color_tally(const char* path, const char* value);
int color_select_button_check(int x, int y);
void knob_palette_tick();
// Kind 3's keyboard keys.
void keyboard_key(int sym);

// Core services for the kinds.
void win_panel(int x, int y, int w, int h, int shadow);
void win_draw_key(WindowKey* k);
// The common key drawer with the caption cut to maxChars characters.
void win_draw_key_text(WindowKey* k, int maxChars);
// Puts the key image, a square of the colour (none when negative) and the centred caption.
void win_draw_key_look(WindowKey* k, SDL_Surface* img, const char* text, int font, unsigned colour,
                       int square);
// The three-line bevel of a panel or flat button; sunken swaps dark and light.
void win_bevel(int x, int y, int w, int h, bool sunken);
void win_post(int type, MsgArg a, MsgArg b);
// Flat button with a centred label in font 3; the plain one is grey, light grey when pressed.
void win_flat_button(int x1, int y1, int x2, int y2, const char* label, bool sunken, unsigned fill,
                     unsigned colour);
void win_plain_button(int x1, int y1, int x2, int y2, const char* label, bool pressed);
// Colour swatch of size by size pixels; a groove of five lines.
void win_swatch(int x1, int y1, int size, unsigned colour);
void win_groove(int x, int y, int length);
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
