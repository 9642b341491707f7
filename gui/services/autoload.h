#pragma once
// Power-on auto load: per device ("PNL", "SWR1", "SWR2", "FXU1" to "FXU4"), find the data in
// the power-on load folders and load it.
//
// Interface only: the folder search, the file load lock test and the transfer belong to the
// data-services issue. Until then the auto-load setting is never known, so a search is never
// started, and the answers below are those of that state.

// 2 (auto-load setting not yet known) for a known device, -1 for an unknown name.
int AutoLoad_DataExist(const char* device);
// 0 for a known device (no data was ever found, so nothing is moved or sent), -1 otherwise.
int AutoLoad_Start(const char* device);
// One found entry of the folder search: no search runs, so nothing is taken: -1.
int AutoLoadFind_Tally(const char* entry);
// End of one folder search: nothing to continue. 0.
int AutoLoadFindEnd_Tally();
// Label of the running auto-load folder search; 0 (no label is ever 0) while none runs.
int AutoLoad_FindLabel();
