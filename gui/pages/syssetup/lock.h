#pragma once
// Setup Operation Lock (Engineering Setup > System > Maintenance > Setup Operation Lock): which
// set-up pages are lock items, the lock on and off under the lock code, and a new lock code.
// File Load Lock (> File Load Lock): which of 13 data categories the File pages may not load,
// sent under the same code. The lock record is SetupLock with the flags of SetupMenu
// (base/setupmenu.h); the file load flags are enforced by kw4's File pages only (the daemon
// takes the value as one more set-up item).
#include <cstdint>

#include "base/page.h"

enum { SETUPOPELOCK_ROWS = 64, FILELOADLOCK_ROWS = 13 };

struct SetupOpeLockRow {
    int32_t locked;
    uint32_t id;
};
extern int VFGroupSel, VFGroup_Start, VFGroup_End;
extern SetupOpeLockRow SetupOpeLock[SETUPOPELOCK_ROWS];
extern int LockitemListMax, LockitemListSel, LockitemListNum;
extern char New_Pass[20];
extern int Allclear_PaneID, Password_PaneID;
extern const char* const SetupOpeLockStr[3];

struct FileLoadLockRow {
    const char* caption;
    int32_t lock;
};
extern FileLoadLockRow FileLoadLock[FILELOADLOCK_ROWS];
extern const char* const FileLoadLockStr[2];
extern int FileLoadLockListSel, FileLoadLockListNum;

// True when typed (cut to 16 characters) is the lock code, or is the master password whole.
bool SetupLock_CodeAccepted(const char* typed);
// The 13 flags as eight upper-case hexadecimal digits, flag k at byte k / 8, bit 7 - k % 8.
void FileLoadLock_Pack(const int flags[FILELOADLOCK_ROWS], char out[9]);

// Writes the lock record from SetupMenu's flags (the frame's save, with its failure page). 0.
int setupopelock_save();
// The "Change Password" pane, and the password change sequence after its Yes.
void setupopelock_changepassword_sel();
void setupopelock_newpassword_sel();

extern const PageRecord PageRows_SetupLock[];
