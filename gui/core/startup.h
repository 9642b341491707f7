#pragma once
// The staged start-up: the standing subscription sets and the initialize progress.
// Each set only queues its lines (Net_SendCommand, Net_SendBinCommand); "KW4WAIT#2000" makes the
// send step hold the queue for 2 s. All return 0.

extern int GL_MainCounter;
extern int GL_InitProgress;
extern int GL_InitProgress_PaneID;
// Set by a system configuration change; cleared once InitialCommand1 has run.
extern int SYS_ConfigChange;

// Installation configuration, my panel's operation mode, frame-memory size: at start-up and
// after every reconnection.
int InitialCommand0();
// The operation and set-up items the status receivers and tally handlers keep (pass 501).
int InitialCommand1();
// Auto load, device types and versions, self-diagnosis (pass 3501).
int InitialCommand2();
int InitialCommand_MP2();
int InitialCommand_FmemV6();
// One of two effects-unit channel layouts by the dual-processor flag of my first switcher;
// nothing when the flag is as on the previous call.
int InitialCommand_DualProcDualLink();
// Subscribes the combine items of the dual-processor (non-zero) or the single layout. 0.
int Startup_CombineLayout(int dual);
int DeathCommand0();
int DeathCommand1();
// The start-up state of InitialCommand_DualProcDualLink's memory (tests).
void Startup_ResetMemory();
// Opens the start-up progress pane and restarts the staged sequence of the main loop.
int InitialProgress(int arg);
