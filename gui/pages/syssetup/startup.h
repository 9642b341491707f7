#pragma once
// The Start Up page (Engineering Setup > System > Start Up): per device of this installation
// how it starts (Resume or Custom) and, for Custom, whether its set-up and initial status are
// the user's or the factory's; Setup Define, Initial Status Define and the power-on file load.
// The Initialize page (> Initialize) lists the same devices with those settings and resets or
// clears the chosen ones. Both follow the 21 start-up paths while shown.
#include "base/page.h"

enum { STARTUP_ROWS = 16, STARTUP_PATHS = 21, STARTUP_PATH_SIZE = 96 };

// One device row of the Start Up page (46 bytes); "-" until reported.
struct StartupRow {
    char name[16];
    char mode[10];   // "Resume", "Custom"
    char setup[10];  // "User", "Factory"
    char init[10];   // "User", "Factory"
};
static_assert(sizeof(StartupRow) == 46, "a start-up row is 46 bytes");

extern StartupRow Startup[STARTUP_ROWS], Startup_tly[STARTUP_ROWS];
extern int StartupMax, StartupSelect;

// One device row of the Initialize page (65 bytes).
struct InitializeRow {
    char name[17];
    char mode[12];
    char setup[12];
    char init[12];
    char choice[12];  // "Reset", "All Clear" or empty
};
static_assert(sizeof(InitializeRow) == 65, "an initialize row is 65 bytes");

extern InitializeRow Initialize[STARTUP_ROWS];
extern int InitializeMax, InitializeSelect;

// The 21 start-up paths in subscription order: my panel, SWR1, SWR2, FXU1 to FXU4, each with
// Resume, Setup, Init Status.
void Startup_Paths(char out[STARTUP_PATHS][STARTUP_PATH_SIZE]);
// Of a tally path: its kind (0 Resume, 1 Setup, 2 Init Status) and the device (the last
// level, into device); -1 when it is none of the 21.
int Startup_PathKind(const char* path, char* device, int size);
// The partner row of an Initialize row (a type-256 switcher and its first effects unit, both
// ways), -1 when it has none.
int Initialize_Partner(int row);

extern const PageRecord PageRows_Startup[];
