#pragma once
// Device > DDR/VTR > Timeline (0x53320000): what each of the devices DEV1 to DEV12 does when the
// timeline of its key-frame region runs (cue up, start, stop, with its time codes and speed),
// and the same for the rewind of the timeline with the file to cue (0x53320001). Each page
// keeps its own records and port table.
#include <cstdint>

struct VtrTimelineRecord {
    char device[8];       // "1" to "12"
    char reg[8];          // register of the key-frame region
    char keyFrame[8];     // "%d/%d" current key frame and count
    char action[16];      // "-" (Off on the rewind page), "Cueup", "Start", "Stop"
    char detail[4][16];   // the untitled columns, from the action
    char portName[18];
    char currentTC[16];
    char status[16];
    char fileName[32];
    char startTC[16];
    char stopTC[16];
    char speed[16];       // "-30%", " 50%", empty for none
    char currentFile[32];
    char deviceType[18];
    int32_t region;       // 28 + device index
    int32_t scuSelect;    // 0 none, 1 to 3
    int32_t port;         // 0 to 59, 255 none
    char mode[16];        // the rewind page's "Mode" column
};

struct SerialPortRecord {
    char deviceType[18];  // "VTR", "DDR ZD9P", "AS ES-BUS" or one blank
    char portName[18];
    int32_t scuSelect;    // 0 "No Assign", 1 to 3 "SCU1" to "SCU3"
    int32_t device;       // 1 to 12, 255 none
};

extern VtrTimelineRecord VtrTimeline[12], VtrTimelineRwact[12];
extern SerialPortRecord SerialPortInfo[60], SerialPortInfoRwact[60];
extern int VtrTimelineSelect, VtrTimelineRwactSelect;
extern int VtrTimelineVariable, VtrTimelineRwactVariable;
extern const char ActionList[4][16];    // "-", "Cueup", "Start", "Stop"
extern const char RwActionList[4][16];  // "Off", "Cueup", "Start", "Stop"
extern const char* const ListItem1[4];
extern const char* const ListItem2[4];

// The speed word of a whole percentage -100 to 200: tenths of a percent, bit 23 for reverse.
int VtrTimeline_SpeedWord(int percent);
// The text of a speed word: "-30%", " 50%"; empty for FFFFFFFF.
void VtrTimeline_SpeedText(int word, char* text, int size);

// Both pages' state back to the program's start (tests).
void VtrTimeline_ResetState();
