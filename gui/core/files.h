#pragma once
// Files, USB media, the hardware clock and the touch beeper.

int HW_Clock_Stamp();
int Usb_Auto_Scan();
int SetTouchBeep();
// A tick of 0 ms to every object, then an update of the whole screen.
int RefreshScreen();
