#pragma once
// What the application floor calls of the operation set-up pages: the fill source of the
// preset colour mix transition, kept from every "@Preset Color Mix Fill" tally into
// GL_PstColMixFilStr ("Flat Color", "Util2 Bus", ...: the last tallied value, cut to 11
// characters), which the knob buttons read.
#include "base/globals.h"

// (path, value) of any text tally: stores the value when the path contains
// "@Preset Color Mix Fill"; 1 when it did, else 0.
int OpSetup_PstColMixFilTally(const char* path, const char* value);
