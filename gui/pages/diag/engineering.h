#pragma once
// Page 9999, the hidden engineering menu, and what other pages use of it.
#include <cstdint>

#include "pages/diag/diag_hooks.h"

#define ENG_PAGE 0x99990000u
enum { ENG_DEVICE_ROWS = 7 };

// One device of this panel: its control LAN, data LAN and frame-memory data port.
struct EngDeviceRow {
    int32_t ctrl_state;  // 0 not connected, 1 connected
    int32_t lan_state;   // 0 not connected, 1 connected, 3 scanning; -1 the panel row
    uint8_t port_state;  // 0 not connected, 1 connected, 3 scanning, 4 not supported
    char ctrl_text[16];
    char lan_text[16];
    char port_text[16];
    char name[80];
    char version[80];  // "<id>:VERSION.DAT", empty for the panel row
    int32_t busy;      // 1 while a version request is outstanding
};
extern EngDeviceRow DeviceInfo[ENG_DEVICE_ROWS];
extern int DeviceInfoMax;

// Build stamp texts of the menu program (0 date, 1 time) and the refresh of the version
// texts; filled by the composition root.
extern const char* (*Engineering_BuildStampHook)(int which);
extern int (*Engineering_DetailInfoHook)();

// Results of the version-file fetch and the data-port status; -1 once the page is left.
int version_result(int request, int row, const char* status, const char* extra);
int fmdataport_result(const char* path, const char* value, int argument);
// The model type word of my switcher "SWR1" (index 0) or "SWR2" (1), also stored in out; -1
// without switchers, for another index, or when none has that name.
int GetMySWRDevToTypeNo(int index, int* out);
// The id of my switcher / effects unit with that name into buffer ("" when none); buffer.
char* GetSWRNameToID(const char* name, char* buffer, int size);
char* GetFXUNameToID(const char* name, char* buffer, int size);
