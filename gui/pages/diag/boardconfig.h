#pragma once
// Maintenance / Board Config (0x63190009): which optional boards a switcher's chassis holds.
// The page reads the switcher's board-exist mask, shows a row a slot of its model, sets a slot
// to "Exist" or "Not Exist", and offers an auto scan whose differences "Execute" writes.
#include <cstdint>

#include "pages/diag/maintenance.h"

// The six devices the page may select: SWR1, SWR2, FXU1 to FXU4 (index 0 to 5).
struct BoardConfigDevice {
    const char* name;
    int32_t connected;   // 0 or 1
    int32_t model_type;  // the device's model type word, 0 when not connected
};
extern BoardConfigDevice Dev_Status[6];

// A model the page knows: slot count, model type, name and slot table; a table ends with the
// count -1.
struct BoardConfigModel {
    int32_t count;
    int32_t type;
    const char* name;
    const SlotRule* slots;
};
extern const BoardConfigModel Device_SWR[], Device_FXU[];
extern BoardConfigModel CurrDevModel;  // count 0: no model

enum { BOARDCONFIG_ROWS = 17 };
// A row of the list. States index Board_Status (0 "Not Exist", 1 "Exist", 2 "Empty"; -1 none);
// difference: -1 none, 0 or 1 whether the auto scan differs from the current state, -2 decided
// by the engineer.
struct BoardConfigRow {
    int32_t slot;
    char name[11];
    int32_t code;
    int32_t current;
    int32_t scanned;
    int32_t difference;
};
extern BoardConfigRow dt_Boardconfig[BOARDCONFIG_ROWS];
extern const char* const Board_Status[3];

// The masks the devices answered, -1 where none arrived: per switcher and row {EEPROM, scan},
// per effects unit the scanned bits 0 to 7.
extern int32_t BoardConfig_BoardSWR[2][BOARDCONFIG_ROWS][2];
extern int32_t BoardConfig_BoardFXU[4][8];

extern int32_t BoardConfig_DevSel, BoardConfig_ListSel, BoardConfig_AutoScan, BoardConfig_InitRead,
    BoardConfig_DrawModel, BoardConfig_DevDelay;

// The answers forgotten (tests).
void BoardConfig_ResetMasks();
