#pragma once
// What the two pattern selectors (PS, DW) share: the caption buttons below their grids, the
// reading of a pattern tally, the main/sub refusal of M/E pages and the 150 ms press looks.
#include <cstdint>

struct KnobDef;

#define PSEL_PRESS_MS 150
#define PSEL_BUTTON_W 84  // touch rectangle of a layer or group button
#define PSEL_BUTTON_H 46
#define PSEL_GREY 0x787878
#define PSEL_LIT_KNOBS 0x168F8B  // the tallied pattern, with a knob table of its own
#define PSEL_LIT 0xC07216        // the tallied pattern otherwise
#define PSEL_GROUND 0x100E18

// A layer or group button at (x, y): G_PSEL_on with a black caption when on, else G_PSEL_off
// with a white one; the caption in font 3 at (x + 10, y + dy). Null caption: the face only.
// Updates the face.
void PSel_DrawButton(int x, int y, bool on, const char* caption, int dy);
// True when (px, py) lies on the 84 x 46 button at (x, y).
bool PSel_OnButton(int px, int py, int x, int y);
// A tally value as a pattern number: decimal digits with an optional sign, blanks around
// them allowed. False (and *out untouched) for anything else or a number beyond 32 bits.
bool PSel_ParseNumber(const char* text, int* out);
// A main M/E page whose bank is assigned to the sub program, or a SUB page assigned to main.
bool PSel_MainSubForbidden();
// The switcher runs a mode without the effects unit's 3000 patterns: 1080P 3G, single- or
// dual-processor dual link, or 3D.
bool PSel_Is3GModes();
// Counts the press looks down by the elapsed time; true when one of them ran out.
bool PSel_CountDown(int32_t* pushed, int n, int elapsed);
// One tick of a selector: its buttons and its places when marked, then the n press looks
// counted down, and the places drawn again when one ran out.
void PSel_Tick(const int32_t* buttonsMarked, void (*drawButtons)(), const int32_t* placesMarked,
               void (*drawPlaces)(), int32_t* pushed, int n, int elapsed);
// The knob column of a pattern with a table of its own: the table, titled with the number.
void PSel_PatternKnobs(const KnobDef* table, int pattern);
