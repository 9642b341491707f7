#pragma once
// What the widget set needs of the operation set-up pages: the fill source of the preset
// colour mix transition, kept from every "@Preset Color Mix Fill" tally.

// "Flat Color", "Util2 Bus", ...: the last tallied value, cut to 11 characters.
extern char GL_PstColMixFilStr[12];

// (path, value) of any text tally: stores the value when the path contains
// "@Preset Color Mix Fill"; 1 when it did, else 0.
int OpSetup_PstColMixFilTally(const char* path, const char* value);
