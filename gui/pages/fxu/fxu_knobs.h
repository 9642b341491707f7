#pragma once
// Knob-table helpers of the FXU area files: a table is written as its knobs below one path.
#include "widgets/rows.h"

// A knob whose item and caption are the same name N below the path P.
#define FXK(id, N, lo, hi, P) NB_ROW(id, N, NBF_2DEC, lo, hi, P N, 0)
// A knob with its own caption C.
#define FXKC(id, N, C, lo, hi, P) NB_ROW(id, C, NBF_2DEC, lo, hi, P N, 0)
// An integer knob.
#define FXKI(id, N, lo, hi, P) NB_ROW(id, N, NBF_INT, lo, hi, P N, 0)
// The colour knobs (NB_HSL_KNOBS of rows.h) on the short items "Lum", "Sat" and "Hue".
#define FX_LSH(P)                                                                            \
    {FXKC(1, "Lum", "Luminance", 0, 100, P), FXKC(2, "Sat", "Saturation", 0, 100, P),        \
     FXK(3, "Hue", 359.99, 0, P), NB_END}
// One knob N with range lo to hi below P.
#define FX_ONE(N, lo, hi, P) {FXK(1, N, lo, hi, P), NB_END}
// "H Multi", "V Multi" 1 to 63 and "Invert Type" 1 to 4, integers, below P.
#define FX_MULTI(P) \
    {FXKI(1, "H Multi", 1, 63, P), FXKI(2, "V Multi", 1, 63, P), FXKI(3, "Invert Type", 1, 4, P), NB_END}
// Amplitude, frequency and speed of one modulation axis A ("H" or "V") below P.
#define FX_MOD(A, P)                                                                          \
    {FXKC(1, "Amp " A, "Amplitude", 0, 100, P), FXKC(2, "Freq " A, "Frequency", 0, 100, P),   \
     FXKC(3, "Speed " A, "Speed", -100, 100, P), NB_END}

// Buttons: the grid place of an id, the common kinds.
#define G(id) BT_GRID(id)
#define TOGGLE(id, caption, group, ...) BT_BUTTON(id, caption, group, BTT_TOGGLE, G(id), __VA_ARGS__)
#define SELECT(id, caption, group, ...) BT_BUTTON(id, caption, group, BTT_SELECT, G(id), __VA_ARGS__)
#define TARGET(id, caption, group, ...) BT_BUTTON(id, caption, group, BTT_KNOB_TARGET, G(id), __VA_ARGS__)
#define JUMP(id, caption, ...) BT_BUTTON(id, caption, nullptr, BTT_JUMP, G(id), __VA_ARGS__)
// The same with a knob column (a KnobDef table or a special set index).
#define TOGGLE_K(id, caption, group, knob, ...) \
    BT_ROW(id, caption, group, BTT_TOGGLE, G(id), BT_NORMAL, knob, 0, __VA_ARGS__)
#define SELECT_K(id, caption, group, knob, ...) \
    BT_ROW(id, caption, group, BTT_SELECT, G(id), BT_NORMAL, knob, 0, __VA_ARGS__)
#define TARGET_K(id, caption, group, knob, ...) \
    BT_ROW(id, caption, group, BTT_KNOB_TARGET, G(id), BT_NORMAL, knob, 0, __VA_ARGS__)
