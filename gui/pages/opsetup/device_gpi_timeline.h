#pragma once
// Device > GPI Timeline: the 8 outputs of the GPI timeline assigned to SCU ports 1 to 8, DCU
// ports 1 to 50 or none (0x53110000), and the same for the outputs fired on its rewind
// (0x53110001). Each page keeps its own state.
#include <cstdint>

struct GpiTLOut {
    char number[4];  // "1" to "8"
    char shown[8];   // "SCU-3", "DCU-12", "OFF"
    char kind[4];    // "SCU", "DCU", "OFF"
    int32_t port;
};
struct GpiTLDev {
    char number[4];  // "1" to "3"
    char shown[8];   // "OFF", "SCU-%d", "DCU-%d"
};

extern GpiTLOut GpiTL_Out[8], GpiTL_Rwact_Out[8];
extern GpiTLDev GpiTL_Dev[3], GpiTL_Rwact_Dev[3];
extern int GpiTL_DevPort[3], GpiTL_Rwact_DevPort[3];
extern int GpiTL_OutSel, GpiTL_Rwact_OutSel;
extern int GpiTL_DevSel, GpiTL_Rwact_DevSel;
extern int GpiTL_Knob, GpiTL_Rwact_Knob;

// Both pages' choices back to the program's start (tests).
void GpiTL_ResetState();
