#pragma once
// Files, USB media, the hardware clock and the touch beeper.

int HW_Clock_Stamp();
int Usb_Auto_Scan();
int SetTouchBeep();
// A tick of 0 ms to every object, then an update of the whole screen.
int RefreshScreen();

// Pending file work: the memory-card access lamp of the page frame is lit while the count is
// above 0. Both return the new count.
int FileCounterUp();
int FileCounterDown();
// 1 when the board file can be opened for reading, else 0.
int FileExist(const char* path);
