#pragma once
// Knob rows the M/E page groups share.
#include "widgets/rows.h"

// The matte colour knobs below a path: Luminance, Saturation (0 to 100), Hue (359.99 to 0).
#define ME_HSL_KNOBS(below)                                                      \
    {                                                                            \
        NB_ROW(0x01, "Luminance", NBF_2DEC, 0, 100, below "Luminance", 0),       \
            NB_ROW(0x02, "Saturation", NBF_2DEC, 0, 100, below "Saturation", 0), \
            NB_ROW(0x03, "Hue", NBF_2DEC, 359.99, 0, below "Hue", 0), NB_END,    \
    }
// One knob and the end mark.
#define ME_ONE_KNOB(caption, format, lo, hi, path) \
    {                                              \
        NB_ROW(0x01, caption, format, lo, hi, path, 0), NB_END, \
    }
