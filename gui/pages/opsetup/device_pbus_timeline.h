#pragma once
// Device > P-Bus Timeline: the action each of the 24 P-Bus devices (IDs 0 to 23) receives when
// the effect timeline runs, store or recall of a register 1 to 250, a trigger 0 to 15 or none
// (0x53210000), and the same for the rewind of the timeline (0x53210001). Each page keeps its
// own state. In the panel's "Trigger" control mode both pages refuse every command.
#include <cstdint>

struct PbusTLDev {
    char id[4];      // "0" to "23"
    char name[20];   // up to 8 characters from the Name Set tally
    char shown[12];  // "Store-12", "Recall-3", "Trigger-0", "OFF"
    char kind[8];    // up to 7 characters of the tallied kind
    int32_t number;
};
struct PbusTLAct {
    char number[4];  // "1" to "4"
    char shown[12];  // "OFF", "Store-%d", "Recall-%d", "Trigger-%d"
};

extern PbusTLDev PbusTL_Dev[24], RwAct_Dev[24];
extern PbusTLAct PbusTL_Act[4], RwAct_Act[4];
extern int PbusTL_ActPort[4], RwAct_ActPort[4];
extern int PbusTL_DevSel, RwAct_DevSel;
extern int PbusTL_ActSel, RwAct_ActSel;
extern int PbusTL_Knob, RwAct_Knob;
extern int PbusCTL_mode, RwActCTL_mode;  // 0 "Timeline", 1 "Trigger"
extern char PbusCTL_name[11], RwActCTL_name[11];

// Both pages' choices back to the program's start (tests).
void PbusTL_ResetState();
