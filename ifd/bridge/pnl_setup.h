#pragma once
// The panel's set-up items (aid 10): system configuration, the panel's configuration and
// operation preferences, crosspoint, aux and router assignments, program-button, GPI and
// format-converter assignments and the DCU serial port assignment, 117 rows. The aux delegation
// and router control source writes are copied into the set-up caches.
#include <cstdint>

// The table dispatch of aid 10: (mode, message) -> the item's flag, or -1.
int panel_dec_setup(int mode, uint8_t* msg);
// Zeroes the set-up mirror.
void panel_setup_clear();
