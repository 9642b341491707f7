#pragma once
// The maintenance tables of the seven monitored devices (SWR1, SWR2, FXU1 to FXU4, my panel):
// one row a circuit-board slot, a fan and a power supply, holding the raw texts and numbers of
// the last self-diagnosis notice of each item and the time of its last error.
#include <cstdint>

#include "pages/diag/diag_hooks.h"  // Maintenance_Preset, the SD_ notices

enum {
    MAINT_DEVICES = 7,
    MAINT_BOARDS = 32,
    MAINT_FANS = 25,
    MAINT_PSUS = 4,
};

struct CircuitBoardEntry {
    int32_t slot;          // slot number shown; 0 for an empty row
    char state[6];         // "OK", "NG", "EMPTY"
    int32_t board_id;
    char temp_state[3];    // "OK" or "NG"
    int32_t temperature;
    int32_t function;
    int32_t board_error_time;
    int32_t temp_error_time;
};

struct FanEntry {
    char id[3];
    char speed_state[8];   // "OK", "NG", "NG(Min)", "NG(Max)"
    int32_t speed;
    char hours_state[6];
    int32_t hours;
    int32_t speed_error_time;
    int32_t max_speed_error_time;
    int32_t hours_error_time;
};

struct PsuEntry {
    int32_t number;        // 1 to 4; -1 after a reset
    char hours_state[6];
    int32_t hours;
    char exist[3], ac[3], dc[3], fan[3], temperature[3];
    int32_t status_error_time;
    int32_t hours_error_time;
};

extern CircuitBoardEntry GL_CircuitBoard[MAINT_DEVICES][MAINT_BOARDS];
extern FanEntry GL_Fan[MAINT_DEVICES][MAINT_FANS];
extern PsuEntry GL_PSU[MAINT_DEVICES][MAINT_PSUS];
// Set after every notice that reached the tables; the maintenance pages redraw and clear it.
extern int GL_RedrawMenu6319;

// What Maintenance_Preset does, for one device (0 to 6); other indexes do nothing.
void Maintenance_ResetDevice(int device);

// A slot of a device's slot table: the slot number shown, the board code (256 minus the board
// number the effects units report; 0 for switcher and panel boards) and the board name ("" for
// a slot without a board of its own). A table ends with slot -1.
struct SlotRule {
    int slot;
    int code;
    const char* name;
};

// The slot tables of the switcher and effects-unit models whose boards the Board Config page
// sets.
extern const SlotRule TRZ3444_SLOT[], TRZ3444SF_SLOT[], QLX9444A_SLOT[], QLX9444ASF_SLOT[], JOR3444_SLOT[],
    JOR9444A_SLOT[];

// The maintenance model selector of a device (0 SWR1, 1 SWR2, 2 to 5 FXU1 to FXU4, 6 my panel).
int GetMAC_SelInfo_check(int device);
// True when the device has maintenance data to show.
int GetMaintnanceMenu_check(int device);
// The number of fans shown for the device.
int GetMAC_FAN_SelInfo_check(int device);
// The device's slot table in *table by selector: the selector (0 and 1: no table, *table null),
// or -1 for selector 10 (*table left alone).
int GetMAC_Slot_tbl_Info(int device, const SlotRule** table);
// Fan index of a speed id / an hours id, -1 when not listed.
int GetFanNoToID(const char* id, int device);
int GetFanNoToHoursID(const char* id, int device);
// QLX9444X switchers: direction 1 turns an hours id into the speed id of its pair, 0 a speed id
// into its hours id (0 found, -1 not: out empty); other devices copy the id (0).
int GetFanSpeedIDByHoursID(const char* id, int device, int direction, char* out, int size);
// Row of the device's slot table whose board code is 256 minus the board number; 0 when none.
int GetFXU_ProtcolNoToListNo(int device, int board);
// Resets one device's rows (the panel: its 32 boards, first 6 fans and 4 supplies).
void SD_data_area_part_init(int device);
// Resets a device whose model type changed since it was last seen; 0.
int SD_Maintenance_BackData_Auto_cls();
// The remembered model types back to "never seen" (tests).
void Maintenance_ResetModels();
