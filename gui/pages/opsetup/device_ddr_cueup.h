#pragma once
// Device > DDR/VTR > Cueup&Play (0x53310000): the 12 controlled devices DEV1 to DEV12 with their
// status, current time code and the start and stop codes, delay and play mode they cue up and
// play with.

struct VtrEntry {
    char device[8];    // "1" to "12"
    char reg[8];       // register of the device's key-frame region
    char status[16];   // 15 characters kept
    char current[16];
    char start[16];
    char stop[16];
    char delay[16];
    char mode[16];     // "Loop", "Recue", empty for "Normal"
};

extern VtrEntry Vtr[12];
extern char CmdMode[12][16];        // the mode of each device as the page last knew it
extern const char ModeStr[3][16];   // "Normal", "Recue", "Loop"
extern int VtrSelect;               // the selected device 0 to 11

// The page's state back to the program's start (tests).
void Vtr_ResetState();
