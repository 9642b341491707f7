#pragma once
// Power-on auto load: per device ("PNL", "SWR1", "SWR2", "FXU1" to "FXU4"), find the register
// data stored under PWON_LD on the data disk and transfer it to the device in the background.
// With the new frame memory a switcher's stills and folders are restored as well.

// -1 unknown name, 2 setting not yet known, 3 auto load off ("false" sent), 1 busy,
// 4 data already found ("true" sent), 0 search started.
int AutoLoad_DataExist(const char* device);
// Starts the transfer of the device's found files. -1 for an unknown name, else 0.
int AutoLoad_Start(const char* device);
// One found file of the frame-memory folder search whose label is AutoLoad_FindLabel(). 0 when
// taken, -1 when ignored.
int AutoLoadFind_Tally(const char* entry);
// End of one frame-memory folder search. 0.
int AutoLoadFindEnd_Tally();
// Label of the running frame-memory folder search; 0 while none runs.
int AutoLoad_FindLabel();

// Tests: the found-but-not-started files (source, destination) and the state reset.
int AutoLoad_FoundCount();
const char* AutoLoad_FoundSource(int i);
const char* AutoLoad_FoundDestination(int i);
void AutoLoad_Reset();
