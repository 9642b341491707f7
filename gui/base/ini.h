#pragma once
// kw4.ini settings and the globals they set. The file is read once at start-up, before the log
// is opened: "#" starts a comment line, "key=value" sets a key (nothing trimmed, keys compared
// whole and case-sensitively, the last occurrence wins), unknown keys are ignored. A number
// value that is not a whole number, or lies outside its key's range, leaves the key's default
// and prints one line saying so instead of the confirmation.
#include <cstdio>

#include "util/log.h"

extern char GL_ServerAddress[64];    // "I/FAddress": daemon host; empty by default
extern int GL_ChatteringTime;        // "ChatteringTime": ms between two touches, 130
extern char GL_RegistDataPath[256];  // "RegistDataPath": register data root, "/mnt/data/"
// "TempFile": board path of the scratch file for command output. The file lives in a folder
// of its own made for this run (0700), so no other user can plant or read it.
extern char GL_TempFile[256];
extern char GL_FormatCommand[256];   // "FormatCommand": memory-card format command
// "SetupLockMasterPassword": the code every setup lock check accepts besides the operator's
// lock code, "TRQ5172LUPA" (at most 16 characters count); never shown or logged.
extern char GL_SetupLockMasterPassword[20];
// "NFSServer": GL_NFS_DefaultServer (base/globals.h), the file server's address, "192.168.0.1"
// "DebugMode": GL_DebugMode, kept with the log (util/log.h)
extern char GL_LogFileName[256];     // "LogFileName" present: "/var/log2/kw4.log", else empty
extern int GL_LoopCounter;           // "LoopCounter"
extern int GL_NextVersion;           // "NextVersion"
extern int GL_InitialReadPopupDisable;  // "InitialReadPopupDisable"
extern int GL_ContinuousLoad;        // "ContinuousLoad": ms, 0 off
// "InstallWaitLimit": seconds the installer waits for one control-panel result, 300
extern int GL_InstallWaitLimit;
// "SWR1Functions", "SWR2Functions": the function flags switchers 1 and 2 report, a comma-separated
// list of flag numbers (SYS_PresetSwrFunction, device.h).
// "SWR1ModelCode", "SWR2ModelCode": the model codes of switchers 1 and 2 ("QLX9444A"), "" for
// none (SYS_PresetSwrModelType, device.h).
// "PNL1ModelCode" ... "PNL4ModelCode": the model codes of panels 1 to 4 ("HNQ9474"), "" for none
// (SYS_PresetPnlModelType, device.h).
// "LogLevel" goes to Log_SetLevel; "FXUDebugMode" unlocks the presets GL_FxuSdiIF, GL_FxuModel
// and SYS_FXUReference (device.h) for the keys after it.

// Reads kw4.ini from the working directory: 0, or -1 when it cannot be opened.
int LoadIniFile();
// Writes the number values the last read refused (each printed as it was read, keeping the
// key's default) to the log, once the log is open.
void IniLogRefusals();
// The settings lines of an open file, applied as LoadIniFile applies them (the scratch folder
// is not made): 0.
int IniApplyStream(FILE* f);
