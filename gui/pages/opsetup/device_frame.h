#pragma once
// The Device menu's tab sets, and what its DDR/VTR pages share: the device selection carried
// from page to page, the DEV key-frame regions, the time-code entry and the BCD words.
#include "widgets/hf.h"
#include "widgets/vf.h"

struct KFRegion;

extern VFDef vf_device[];
extern HFDef hf_device_gpitl[];
extern HFDef hf_device_pbustl[];
extern HFDef hf_device_vtr[];

// The device (0 to 11 for DEV1 to DEV12) last selected on any DDR/VTR page.
extern int SelectDevNo;

// The device a DDR/VTR page opens on: a control-panel request (GL_DeviceNo) once, which it
// then clears, else SelectDevNo; anything outside 0 to 11 becomes 0.
int DevVtr_OpeningDevice();
// The device 0 to 11 of a key-frame region named "DEV1" to "DEV12", else -1.
int DevVtr_RegionDevice(const KFRegion* region);
// Reads a tallied word of up to eight hexadecimal digits, after an optional "0x" (the
// daemon's form; FFFFFFFF gives -1); false for any other text.
bool DevVtr_ReadWord(const char* text, int* word);
// The BCD word of a keypad entry: an absolute time code, or "T" and a signed offset counted
// from the present text of the column (from 0 when that holds no time code). False when the
// result falls outside 0 to maxFrames.
bool DevVtr_EnteredWord(const char* entered, const char* present, int maxFrames, int* word);
// A device mode without its "Grayout_" mark (the first eight characters of a text starting
// with "Grayout").
const char* DevVtr_ModeName(const char* value);
// Opens the time-code keypad (relative entries allowed) for 0 to maxFrames frames; the
// callback receives the entry as text.
void DevVtr_OpenTimecodePad(const char* caption, const char* maxFrames, void (*entered)(const char*));
