#pragma once
// Frame Memory / External Device: the switchers' external disk (format, partitions, backup and
// restore, also while the page is away) and the External Device page. State for tests.
#include <cstdint>

enum { HDD_PARTITIONS = 15, HDD_ERRMSG = 512 };

struct HDDPartitionRecord {
    char name[12];
    char dir[12];
    char count[16];
    int32_t files;     // normal area, -1 not reported
    int32_t files_ext; // extended area, -1 not reported
};

extern int HDDMenuID, HDDSwrMax, HDDRegionGrp;
extern int HDDdev[5];
extern int HDDRemain[2];
extern char HDDErrMsg[HDD_ERRMSG];
extern int HDDMsgType[2];
extern HDDPartitionRecord HDDPartition[HDD_PARTITIONS];
extern int HDDPartitionMax, HDDPartitionExist, HDDPartitionListSel, HDDRefreshStatus;
extern char HDDModelName[84];
extern int Progress_PaneID, PushOKRefresh_PaneID;

// The text and icon of a result value for switcher number n (256-byte buffer).
const char* externalhdd_error_message(int value, int n, int* icon);
// (verb "add" or "remove") the result subscriptions of the Backup/Restore page.
void GL_fmem2_externalhdd_backuprestore_init(const char* verb);
// The program-start state (tests).
void ExtHDD_Reset();
