#pragma once
// Start-up, the main loop and shutdown of the menu program.
#include <cstdint>

#include "base/busnames.h"  // the bus name tables init creates

#include "base/page.h"
#include "base/globals.h"
#include "util/log.h"

extern uint32_t TickNow, TickBefore;
extern int TCStampCount;
extern int MBDown;
extern uint32_t MBDownBefore, MBDownNow;
extern int MenuDspPos_X, MenuDspPos_Y;
extern char GL_Version[64];
extern char GL_VerDate[32], GL_VerTime[32];
extern int cpid;


int init();
void quit();
int is_hdderror();
int check_error();
int krb045_recovery_check();
void sig_chld(int);
int Diag_FocusKW4();

// The build stamp as the program shows it: "Apr 24 2015" -> "Apr.24.2015", "Apr  4 2015" ->
// "Apr.4.2015"; "09:05:00" -> "9:05".
void ReformatBuildDate(const char* date, char* out, unsigned size);
void ReformatBuildTime(const char* time, char* out, unsigned size);

// Test seam: replaces the wheel conversion of an object type (null restores the widget's own).
void MainLoop_SetWheelConv(int type, WheelConv conv);

// main's own: SIGINT and SIGTERM end the loop at its next pass, with or without a window and
// whatever the starting shell left them at. Not for programs that drive passes in a test.
void Kw4_CatchStopSignals();
// main's start-up sequence after init, up to the loop.
int Kw4_Start(int argc, char** argv);
// One pass of the loop; non-zero when the loop must end (quit event).
int Kw4_Pass();
// main's end: prints the count of heap blocks still taken.
void Kw4_End();
