#pragma once
// Timecode texts (HH:MM:SS:FF, fewer fields drop the leading ones), frame counts at the
// system frame rate, and BCD timecode words. No drop-frame counting.

// Signed frame count; 9999999 for an invalid text.
int TC2Frame(const char* text);
// Text of `fields` fields (1 to 4); a static buffer overwritten by the next call.
const char* Frame2TC(int frames, int fields);
// Text of a BCD word (-1: "--"); a static buffer overwritten by the next call.
const char* BTC2TC(int bcd, int fields);
// BCD word of a text, read as hexadecimal fields without range checks.
int TC2BTC(const char* text);
