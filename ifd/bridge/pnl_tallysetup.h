#pragma once
// The panel's tally and routing set-up (aid 12): tally start points, the tally wiring matrix,
// copy sets, parallel tally, external bus links, the DCU parallel ports, GPI and
// format-converter assignments, serial tally and the DCU serial port devices, 108 rows. Most
// writes are copied into the tally caches of the set-up menus (gPnlSetupTally).
#include <cstdint>

// The table dispatch of aid 12: (mode, message) -> the item's flag, or -1 (also for a message
// of length 3 or less).
int panel_dec_tallysetup(int mode, uint8_t* msg);
// Zeroes the tally set-up mirror.
void panel_tallysetup_clear();
