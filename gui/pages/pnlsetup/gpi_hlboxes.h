#pragma once
// The "H" and "L" label boxes left of the high and low lists of the GPI H/L Set pages of the
// format converters (the panel's and the switcher's), drawn on entry and again after a tally.
#include <cstdint>

// A label box: top, left, right and bottom edge.
struct GpiHLHeader {
    int32_t top, left, right, bottom;
};

// Draws both boxes (boxes[0] "H", boxes[1] "L") with bodies height high; nothing is put on the
// screen until GpiHL_UpdateBoxes.
void GpiHL_DrawBoxes(const GpiHLHeader* boxes, int height);
void GpiHL_UpdateBoxes(const GpiHLHeader* boxes);
