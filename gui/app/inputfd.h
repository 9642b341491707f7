#pragma once
// Where the video driver's input arrives, for the main loop's wait while nothing happens.

// The descriptor that becomes readable when input arrives (-1 when there is none to watch).
// *watched is true when input cannot arrive without that descriptor becoming readable (the X
// connection; the dummy driver, whose only input is what the program queues itself), false
// when the driver reads its devices out of sight and only a pass finds the input.
int Input_WaitFd(bool* watched);
