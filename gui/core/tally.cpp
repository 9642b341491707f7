// Placeholder until the global tally handlers lands.
#include "core/tally.h"

// Frames a second of the reference format; never 0, timecode divides by it.
int SYS_FrameRate = 30;

int GlobalTally_Proc(const char*, const char*, int) { return 0; }
