// Placeholder until the knob layouts by button state lands: no knob set is built yet.
#include "widgets/bt_knob.h"

int special_knob(ButtonRecord*) { return 0; }
