#pragma once
#include "base/globals.h"
// The staged start-up: the standing subscription sets and the initialize progress.
// Each set only queues its lines (Net_SendCommand, Net_SendBinCommand); "KW4WAIT#2000" makes the
// send step hold the queue for 2 s. All return 0.

extern int GL_InitProgress;
extern int GL_InitProgress_PaneID;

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
// Once a pass: a link that came back to a daemon that may not know this program gets its
// sets again, once. The text link: InitialCommand0, InitialCommand1's lines once it has run,
// and the page on screen subscribes again; the binary link: InitialCommand1's frames.
void Startup_Relink();
// The daemon's processor link state ("CONNECT@Status"): "OK" queues InitialCommand0 and
// InitialCommand1, except the first "OK" after a resend of Startup_Relink, which already
// queued them.
void Startup_ConnectStatus(bool ok);
// Start-up memory back to a fresh start: InitialCommand_DualProcDualLink's flag, whether
// InitialCommand1 has run, the resend mark.
void Startup_ResetMemory();
// Opens the start-up progress pane and restarts the staged sequence of the main loop.
int InitialProgress(int arg);
