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
