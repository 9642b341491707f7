#pragma once
// The self-diagnosis status of every switcher, effects unit, my panel and the two DCUs (the
// status entries of their device records) and the error log, filled from the daemon's
// self-diagnosis notices and the devices' status files. The entry points the status receivers
// call are declared in diag_hooks.h.
#include <cstdint>

#include "base/device.h"
#include "pages/diag/diag_hooks.h"

// One row of the error log.
struct ErrorLogEntry {
    char time[24];
    char device[8];
    char message[64];
};
static_assert(sizeof(ErrorLogEntry) == 96, "ErrorLogEntry layout");
enum { SELFDIAG_LOG_ROWS = 1024 };

// Row 0 the newest; LogMax rows in use.
extern ErrorLogEntry Log[SELFDIAG_LOG_ROWS];
extern int LogMax;

// Puts the device's entry into the log as its newest row (the oldest of a full log is lost). 0.
int SelfDiag_LogAdd(const DeviceRecord* device, int entry);
// Removes row i; -1 when i is outside 0 to LogMax - 1.
int SelfDiag_LogDelete(int row);
int SelfDiag_GetLogMax();
// The row as bytes (time at 0, device name at 24, message at 32); null for 1024 or more, or
// below 0.
const char* SelfDiag_GetLog(int row);

// Counts the entries in error of my devices into GL_ErrorExist and raises the error popup
// (not on the two error pages); returns the count.
int check_errorexist();

// One kind of my devices cleared, its status files fetched and its notices registered again. 0.
int SelfDiag_Refresh_SWR();
int SelfDiag_Refresh_FXU();
int SelfDiag_Refresh_PNL();

// Transfer results of the status files (label, device index, result text, extra): the file is
// read when the text starts with "O". 0 done, -1 failed or no file.
int getstatusdat_swr_result(int label, int device, const char* text, const char* extra);
int getstatusdat_fxu_result(int label, int device, const char* text, const char* extra);
int getstatusdat_pnl_result(int label, int which, const char* text, const char* extra);

// The time text of an entry, "%3s.%d.%04d %02d:%02d:%02d" in UTC; tests may fix the clock
// (0 takes the system clock again).
void SelfDiag_TimeText(char out[24]);
void SelfDiag_SetClock(long long unixSeconds);

// Program start: arrays of every record and the log emptied (tests).
void SelfDiag_Reset();
