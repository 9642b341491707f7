#pragma once
// The panel's device control items (aid 14): P-Bus work buffers and rewind events, GPI rewind
// events, VTR and DDR cue-up and play state by channel and event, DDR file lists and names, the
// GPI timeline tally and the macro timeline actions, 26 rows.
#include <cstdint>

// The table dispatch of aid 14: (mode, message) -> the item's flag, or -1.
int panel_dec_device(int mode, uint8_t* msg);
// Zeroes the device mirror.
void panel_device_clear();
