#pragma once
// The Unit Config pages of the Install/Unit Config group: a switcher's unit configuration byte
// (CCR configuration, frame-memory ancillary data, 3D connector pairing) and its frame-memory
// data mode (0x73160108); the installation's File Auto Convert setting (0x73160208); and the
// page with nothing to configure (0x73160908).
#include "base/page.h"

// What the switcher of DEV_MySwr[index] offers; false for an index below 0 or without record.
bool unitconfig_swr_ccr(int index);
bool unitconfig_swr_fmdata(int index);
bool unitconfig_swr_ancillary(int index);
// The index in DEV_MySwr of the installation's switcher of that name, -1 when none.
int UnitConfig_SwitcherIndex(const char* name);
// True when File Auto Convert may be set: some switcher of model type 0 to 2 runs software
// 5.42 or later.
bool UnitConfig_FileConvOffered();

extern int unitType;  // selected switcher's index in DEV_MySwr, -1 none
extern const int UnitConfigType[2];
extern int ccrAssign, ccrAssignNow, ancillaryAssign, ancillaryAssignNow, connectorAssign, connectorAssignNow;
extern const char* const CcrConfigTable[2];
extern const char* const FMDataTable[2];
extern const char* const AncillaryConfigTable[2];
extern const char* const ConnectorConfigTable[2];
extern int UnitConfig_PaneID;

extern const PageRecord PageRows_UnitConfig[];
