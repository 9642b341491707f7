#pragma once
// What the LAN Status page and the engineering menu share: the device a processor number
// stands for, the initial-read notice, and the version-file fetch that tests a device's data
// LAN (the device's VERSION.DAT copied to /var/tmp/version/<name>).
#include <cstdint>

#include "services/filexfer.h"

// The device name of processor number n (1, 2 the switchers of my panel; 3, 4 the first and
// second unit of its first switcher; 5, 6 the third and fourth of the first switcher when
// fourUnits (1080p 3G), else the units of the second switcher); null for another n, "" unset.
const char* Diag_DeviceOfProc(int n, bool fourUnits);

// "Info@Initial Read Status" value "<device>,<state>": the device's name ("PNL" is panelName,
// "1" to "6" by Diag_DeviceOfProc with fourUnits) and the control-LAN text ("Connected" for "end",
// "Initializing" for "start" and "process"). False when the value has another form or state.
bool Diag_InitialReadStatus(const char* value, const char* panelName, bool fourUnits, const char** name,
                            const char** text);

// A device name may become a file name: letters, digits, "_" and "-" only.
bool VersionScan_NameOk(const char* name);
// The fetched copy of the device is there as a regular file of its own (links are not taken).
bool VersionScan_Arrived(const char* name);
// Deletes the fetched copy (a link itself, never what it points at).
void VersionScan_Remove(const char* name);
// Deletes the old copy and asks for "<versionPath>" to "MYHOST:/var/tmp/version/<name>";
// false (nothing asked) for a name unfit for a file name or a request the line cannot carry.
bool VersionScan_Start(const char* versionPath, const char* name, FileCallback cb, int row);
// The answer of a fetch: busy cleared; state 1 "Connected" when the status begins "OK" and the
// copy arrived (the copy is then deleted), else 0 "Not Connected" (text holds 16 bytes).
void VersionScan_Result(const char* status, const char* name, int32_t* busy, int32_t* state, char* text);
