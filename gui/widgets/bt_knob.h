#pragma once
// Knob sets chosen by a button's knob index (1 to 126) and the state of its watch paths, and
// the callbacks that switch the knob column by state: corner pinning and the split modes.
#include "widgets/bt.h"

// Builds the knob column for the button's knob index; 0, or -1 (logged, nothing changed) for
// an index that has no set.
int special_knob(ButtonRecord* button);

// Corner pinning switch (id 17) and corner selects (ids 33, 34, 49 to 51): slot 0 keeps the
// pinning and corner words and rebuilds the corner's knobs; other slots as bt_tly_normal.
int bt_tly_corner_pinning(ButtonRecord* button, int slot, const char* path, const char* value);
// Split-mode selects of the Page Turn and Roll pages: the knob column of button 17 follows the
// coming split mode, then the ordinary select.
int bt_sel_pageturn_splitmode(ButtonRecord* button);
int bt_sel_roll_splitmode(ButtonRecord* button);

// The corner pinning words, for checks: pinning on (0 or 1) and the corner (0 to 4).
int BT_CornerPinning(int* corner);
// Both words as the program starts them: pinning off, the top left corner (tests).
void BT_ResetCornerPinning();
