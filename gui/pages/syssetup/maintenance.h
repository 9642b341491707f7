#pragma once
// The System Maintenance page (Engineering Setup > System > Maintenance): the panel's UTC clock,
// the USB storage devices (primary import medium, memory-card format, driver reload, device
// refresh), the data disk and network share figures, and the data disk's re-initialisation.
#include <ctime>

#include "base/page.h"

enum { DISK_FORMAT_ROWS = 32, MAINT_USB_WAIT_MS = 300000 };

struct DiskFormatRow {
    char device[24];
    char size[16];
    char used[16];
    char free[16];
    char mount[32];
};

extern struct tm TimeCurrent, TimeSet;
extern char TimeCurrentStr[32], TimeSetStr[32];
extern DiskFormatRow DiskFormat[DISK_FORMAT_ROWS];
extern int DiskFormatMax;  // one past the last row with a mount point
extern char HDD_Size[16], HDD_Used[16], HDD_Free[16], NFS_Size[16], NFS_Used[16], NFS_Free[16];
extern int USB_Timeout, USB_Timeout_refresh;  // ms left of the running request, 0 none
extern int Pro_id, PaneID_975, can_label;
// The clock the page reads (the system's; tests hold it still).
extern time_t (*Maintenance_Now)();

extern const PageRecord PageRows_Maintenance[];

// The date text of a calendar time as the page shows it and hands it to the date command:
// month, day, time and year ("Feb 28 09:05:00 2026"), whatever the fields hold.
void Maintenance_DateText(const struct tm& t, char* out, unsigned size);
// True when the fields name a real calendar date and time (no day 31 of month 2).
bool Maintenance_DateValid(const struct tm& t);
// The size, used and free figures of a df output's second line: 1 and the three texts (each
// at most 15 characters); 0 and "--" in each when there is no such line or it is short.
int Maintenance_DfFigures(const char* output, char* size, char* used, char* free);
// One refresh result line "index,device,size,used,free,mount" into DiskFormat: the index, or
// -1 when the line has not six fields or the index lies outside 0 to 31 (nothing changes).
int Maintenance_RefreshLine(const char* line);
// The device a list row formats: the device the refresh reported for that row when it is a
// USB disk ("/dev/sd" and letters or digits); null otherwise.
const char* Maintenance_FormatDevice(int row);
