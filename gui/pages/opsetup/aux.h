#pragma once
// The Aux Bus page: the video process of the switcher's 48 aux bus outputs, one bus
// subscribed at a time (the selected one); the others show what the opening read.
#define AUX_BUS_MAX 48
#define AUX_TEXTS 9
#define AUX_TEXT 64

extern const char AuxAuxPagepath[];
extern const char* const AuxAuxParameter[7];
// Per bus: number, a kept list field, name, the five values, the process state.
extern char AuxAuxStatus[AUX_BUS_MAX][AUX_TEXTS][AUX_TEXT];
extern int AuxAuxNowline;
extern const int AuxAuxListID;

// The local tally that lights the Video Process button with the selected bus's state.
void auxmon_auxbus_status_buttondisp();
// The state as at program start (tests).
void AuxBus_ResetState();
