#pragma once
// Knob sets chosen by a button's knob index (1 to 255) and the state of its watch paths.
#include "widgets/bt.h"

// Builds the knob column for the button's knob index; the result is not used.
int special_knob(ButtonRecord* button);
