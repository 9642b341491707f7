#pragma once
// What the application floor needs of the M/E and keyer pages: the processed-key rotation state,
// kept from every "@Processed Key@Rotation" tally whatever page is shown (the enable flags in
// GL_ProcKeyRotationEnable, base/globals.h, which the knob buttons read).
#include "base/globals.h"

// Index bank x 4 + key (banks M/E-1 0, M/E-2 1, M/E-3 2, PGM/PST 3; Key1/DSK1 0 to Key4/DSK4 3).
extern int GL_ProcKeyRotationInfo[16];    // axis: 1 X, 2 Y, 0 "Not Select"
// Set when the state changed; the processed-key pages redraw their rotation buttons and clear it.
extern int GL_ResizerTly_Rotation_up;

// (path, value) of a processed-key rotation tally. -1 when the path has fewer than four "@"
// names or names no known bank and key, else 0 (also for a value that changes nothing).
int GL_ProcKey_Rotation(const char* path, const char* value);

// The fill source of the preset colour mix transition, kept from every "@Preset Color Mix Fill"
// tally into GL_PstColMixFilStr ("Flat Color", "Util2 Bus", ...: the last tallied value, cut to
// 11 characters), which the knob buttons read. (path, value) of any text tally: stores the value
// when the path contains "@Preset Color Mix Fill" and is no LOCAL path; 1 when it did, else 0.
int Me_PstColMixFilTally(const char* path, const char* value);

// Screen colour 0xRRGGBB of a colour given as hue (degrees; from 180 up taken as hue - 360),
// saturation and luminance (percent) for the standard (0 HD with BT.709, 1 SD with BT.601
// weights): each channel rounded to hundredths, then cut to 8 bits, blue held to 254. -1 when
// a rounded channel lies outside 0 to 1 (illegal; the colour is still written, each channel
// held to its range) or a value is not a number (0x000000 written), else 0.
int HSLtoRGB(int format, int* rgb, double hue, double sat, double lum);
