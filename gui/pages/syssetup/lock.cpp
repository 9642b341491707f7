// Setup Operation Lock (0x73170001) and File Load Lock (0x73170002). Both select a range of
// list rows with the "No" and "Num" knobs and the list's All button, and both check the one
// lock code (or the master password of kw4.ini). Codes are typed in a masked keyboard and never
// sent, logged or recorded.
#include "pages/syssetup/lock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/globals.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/setupkit/engsetup_frame.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

int VFGroupSel = 0, VFGroup_Start = 0, VFGroup_End = 0;
SetupOpeLockRow SetupOpeLock[SETUPOPELOCK_ROWS];
int LockitemListMax = 0, LockitemListSel = 0, LockitemListNum = 1;
char New_Pass[20];
int Allclear_PaneID = 0, Password_PaneID = 0;
const char* const SetupOpeLockStr[3] = {"", "_OP_Lock", "_CL_Lock"};

FileLoadLockRow FileLoadLock[FILELOADLOCK_ROWS] = {
    {"Setup", 0},        {"Initial Status", 0}, {"Key Memory", 0},   {"Video Proc Memory", 0},
    {"Effect", 0},       {"Snapshot", 0},       {"Wipe Snapshot", 0}, {"FXU Snapshot", 0},
    {"Key Snapshot", 0}, {"Shotbox", 0},        {"Macro", 0},        {"Macro Attachment", 0},
    {"Menu Macro", 0},
};
const char* const FileLoadLockStr[2] = {"", "Lock"};
int FileLoadLockListSel = 0, FileLoadLockListNum = 1;

#define OL "LOCAL@SetupOpeLock@"
#define FL "LOCAL@FileLoadLock@"

// ================================================================ tables

ListDef ls_engsetup_system_maintenance_setupopelock[] = {
    LS_ROW(1, 4, 9, 100, 76, LS_COLS("No", "Menu No", "Menu Name", "Lock"), LS_COLS(36, 80, 208, 38),
           LS_COLS(1, 1, 1, 999), 0, 0, 1, 76, 295, 0),
    LS_END,
};
KnobDef nb_engsetup_system_maintenance_setupopelock[] = {
    NB_ROW(1, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(3, "Num", NBF_INT, 1, 1, "Panel@Common@Knob2", 10),
    NB_END,
};
ButtonDef bt_engsetup_system_maintenance_setupopelock[] = {
    BT_BUTTON(33, "System", "VF Group", BTT_SELECT, BT_GRID(33), OL "VF Group#0"),
    BT_BUTTON(34, "Panel", "VF Group", BTT_SELECT, BT_GRID(34), OL "VF Group#1"),
    BT_BUTTON(35, "Switcher", "VF Group", BTT_SELECT, BT_GRID(35), OL "VF Group#2"),
    BT_BUTTON(36, "FXU", "VF Group", BTT_SELECT, BT_GRID(36), OL "VF Group#3"),
    BT_BUTTON(37, "DCU", "VF Group", BTT_SELECT, BT_GRID(37), OL "VF Group#4"),
    BT_BUTTON(38, "Router/\nTally", "VF Group", BTT_SELECT, BT_GRID(38), OL "VF Group#5"),
    BT_BUTTON(49, "Lock Item\nSelect", nullptr, BTT_TOGGLE, BT_GRID(49), OL "Lock Item Select#*"),
    BT_BUTTON(50, "Lock", nullptr, BTT_TOGGLE, BT_GRID(50), OL "Lock#*"),
    BT_BUTTON(53, "Lock Item\nAll Clear", nullptr, BTT_EXECUTE, BT_GRID(53), OL "Lock Item All Clear#*"),
    BT_BUTTON(54, "Change\nPassword", nullptr, BTT_KEYBOARD, BT_GRID(54), OL "Change Password#*"),
    BT_END,
};

ListDef ls_engsetup_system_maintenance_fileloadlock[] = {
    LS_ROW(1, 3, 13, 100, 76, LS_COLS("No", "Category", "Lock"), LS_COLS(36, 208, 38), LS_COLS(1, 1, 999), 0, 0,
           1, 76, 383, 0),
    LS_END,
};
KnobDef nb_engsetup_system_maintenance_fileloadlock[] = {
    NB_ROW(1, "No", NBF_INT, 1, 13, "Panel@Common@Knob0", 10),
    NB_ROW(3, "Num", NBF_INT, 1, 13, "Panel@Common@Knob2", 10),
    NB_END,
};
ButtonDef bt_engsetup_system_maintenance_fileloadlock[] = {
    BT_BUTTON(50, "Lock", nullptr, BTT_TOGGLE, BT_GRID(50), FL "Lock#*"),
    BT_BUTTON(52, "Clear", nullptr, BTT_EXECUTE, BT_GRID(52), FL "Clear#*"),
    BT_BUTTON(53, "Execute", nullptr, BTT_EXECUTE, BT_GRID(53), FL "Execute#*"),
    BT_BUTTON(54, "Change\nPassword", nullptr, BTT_KEYBOARD, BT_GRID(54), FL "Change Password#*"),
    BT_END,
};

// ================================================================ shared steps

bool SetupLock_CodeAccepted(const char* typed)
{
    if (!typed)
        return false;
    char cut[17];
    qlx_strncpy(cut, typed, sizeof cut);
    char code[SETUPLOCK_CODE_LEN];
    qlx_strncpy(code, SetupLock.code, sizeof code);
    return strcmp(cut, code) == 0 || strcmp(typed, GL_SetupLockMasterPassword) == 0;
}

void FileLoadLock_Pack(const int flags[FILELOADLOCK_ROWS], char out[9])
{
    uint8_t b[4] = {0, 0, 0, 0};
    for (int k = 0; k < FILELOADLOCK_ROWS; ++k)
        if (flags[k])
            b[k / 8] = (uint8_t)(b[k / 8] | 0x80 >> (k % 8));
    snprintf(out, 9, "%02X%02X%02X%02X", b[0], b[1], b[2], b[3]);
}

namespace {

// The "No" column's texts: the list keeps the pointers.
const char* rowNumber(int row)
{
    static char numbers[SETUPOPELOCK_ROWS][4];
    if (row < 0 || row >= SETUPOPELOCK_ROWS)
        return "";
    snprintf(numbers[row], sizeof numbers[row], "%d", row + 1);
    return numbers[row];
}

// A selection of list 1 rows [*sel, *sel + *num) of max rows, with knob 1 "No" and knob 3
// "Num"; both pages select this way.
struct RangeSel {
    int* sel;
    int* num;
    int max;
    // Held inside the rows; true when the first row moved.
    bool clamp() const
    {
        if (*num < 1)
            *num = 1;
        if (*num > max)
            *num = max > 0 ? max : 1;
        if (*sel < 0)
            *sel = 0;
        if (*sel + *num > max) {
            *sel = max - *num > 0 ? max - *num : 0;
            return true;
        }
        return false;
    }
    void mark() const
    {
        for (int r = 0; r < max; ++r)
            LS_SetSelected(1, r, r >= *sel && r < *sel + *num);
        LS_RedrawData(1);
    }
    void touch(int row) const
    {
        if (row < 0 || row >= max)
            return;
        *sel = row;
        clamp();
        NB_SetVar(1, *sel + 1);
        mark();
    }
    bool knobNo(int v) const
    {
        if (v < 1 || v > max)
            return false;
        *sel = v - 1;
        if (clamp())
            NB_SetVar(1, *sel + 1);
        mark();
        return true;
    }
    bool knobNum(int v) const
    {
        if (v < 1 || v > max)
            return false;
        *num = v;
        if (clamp())
            NB_SetVar(1, *sel + 1);
        mark();
        LS_SetALL(1, 0);
        return true;
    }
    void all() const
    {
        if (LS_GetALL(1) > 0) {
            *num = max;
            *sel = 0;
            NB_SetVar(1, 1);
        } else {
            *num = 1;
        }
        NB_SetVar(3, *num);
        mark();
    }
};

void message(const char* title, int icon, const char* text)
{
    CreateWindow(WIN_MBOX, title, icon, (MsgArg)text, 0, 0);
}

// The keyboard's fourth argument 1 draws the typed text as stars.
void askCode(const char* caption, void (*done)(const char*))
{
    CreateWindow(WIN_KEYBOARD, caption, (MsgArg) "", (MsgArg)done, 16, 1);
}

// ---- the lock code change (both pages)

void confirmNew(const char* typed)
{
    if (strcmp(typed, New_Pass) == 0) {
        qlx_strncpy(SetupLock.code, New_Pass, sizeof SetupLock.code);
        memset(New_Pass, 0, sizeof New_Pass);
        message("Change Password", 0, "The password has been successfully\nchanged.");
        setupopelock_save();
    } else {
        memset(New_Pass, 0, sizeof New_Pass);
        message("Change Password", 2, "Failed.\nThe password was not changed.");
    }
}

void typedNew(const char* typed)
{
    qlx_strncpy(New_Pass, typed, 17);
    askCode("New Password\n(Confirm)", confirmNew);
}

void typedOld(const char* typed)
{
    if (!SetupLock_CodeAccepted(typed)) {
        message("Change Password", 2, "Password Incorrect.");
        return;
    }
    askCode("New Password", typedNew);
}

}  // namespace

int setupopelock_save()
{
    lockitemselect_save();
    return 0;
}

void setupopelock_changepassword_sel()
{
    Password_PaneID = EngSetup_ConfirmPane("Change Password", "Are you sure you want to change\nthe password ?");
}

void setupopelock_newpassword_sel() { askCode("Old Password", typedOld); }

// ================================================================ Setup Operation Lock

namespace {
const RangeSel kLockSel = {&LockitemListSel, &LockitemListNum, 0};
RangeSel lockSel()
{
    RangeSel s = kLockSel;
    s.max = LockitemListMax;
    return s;
}

const char* lockText(int row)
{
    return SetupOpeLock[row].locked ? SetupOpeLockStr[SetupLock.enabled ? 2 : 1] : SetupOpeLockStr[0];
}

void itemSelectTally()
{
    const bool first = LockitemListSel >= 0 && LockitemListSel < LockitemListMax && SetupOpeLock[LockitemListSel].locked;
    EngSetup_Light(OL "Lock Item Select", Bool(first));
}

void lockButtons() { EngSetup_Disable({49, 53}, SetupLock.enabled ? 1 : 0); }

void setupopelock_list_init()
{
    const int g = VFGroupSel >= 0 && VFGroupSel < SETUPMENU_GROUPS ? VFGroupSel : 0;
    VFGroup_Start = SetupMenuTbl[g].first;
    VFGroup_End = SetupMenuTbl[g].first + SetupMenuTbl[g].count;
    LS_ClearData(1);
    int c = 0;
    for (int k = VFGroup_Start; k < VFGroup_End && k < SetupMenu_Max && c < SETUPOPELOCK_ROWS; ++k) {
        if (!SetupMenu[k].lockable)
            continue;
        SetupOpeLock[c] = {SetupMenu[k].locked, SetupMenu[k].id};
        LS_SetData(1, 0, c, rowNumber(c));
        LS_SetData(1, 1, c, SetupMenu[k].number);
        LS_SetData(1, 2, c, SetupMenu[k].name);
        LS_SetData(1, 3, c, lockText(c));
        ++c;
    }
    LockitemListMax = c;
    LS_SetNData(1, c);
    NB_SetMinMax(1, 1, c > 0 ? c : 1);
    NB_SetMinMax(3, 1, c > 0 ? c : 1);
    LockitemListNum = 1;
    lockSel().clamp();
    LS_SetNowLine(1, LockitemListSel);
    NB_SetVar(1, LockitemListSel + 1);
    NB_SetVar(3, 1);
    LS_SetALL(1, 0);
    lockSel().mark();
    char group[4];
    snprintf(group, sizeof group, "%d", g);
    EngSetup_Light(OL "VF Group", group);
    itemSelectTally();
}

void redrawLockColumn()
{
    for (int r = 0; r < LockitemListMax; ++r)
        LS_SetData(1, 3, r, lockText(r));
    LS_RedrawData(1);
}

void lockItemSelect()
{
    if (SetupLock.enabled || LockitemListMax <= 0)
        return;
    const int now = SetupOpeLock[LockitemListSel].locked ? 0 : 1;
    for (int r = LockitemListSel; r < LockitemListSel + LockitemListNum && r < LockitemListMax; ++r) {
        for (int k = VFGroup_Start; k < VFGroup_End && k < SetupMenu_Max; ++k)
            if (SetupMenu[k].id == SetupOpeLock[r].id)
                SetupMenu[k].locked = now;
        SetupOpeLock[r].locked = now;
    }
    redrawLockColumn();
    EngSetup_Light(OL "Lock Item Select", Bool(now));
    setupopelock_save();
}

void typedLock(const char* typed)
{
    if (!SetupLock_CodeAccepted(typed)) {
        message("Password", 2, "Password Incorrect.");
        return;
    }
    SetupLock.enabled = SetupLock.enabled ? 0 : 1;
    EngSetup_Light(OL "Lock", Bool(SetupLock.enabled));
    redrawLockColumn();
    lockButtons();
    setupopelock_save();
}

void allClear()
{
    for (int k = 0; k < SetupMenu_Max; ++k)
        SetupMenu[k].locked = 0;
    for (int r = 0; r < LockitemListMax; ++r)
        SetupOpeLock[r].locked = 0;
    redrawLockColumn();
    EngSetup_Light(OL "Lock Item Select", "false");
    setupopelock_save();
}

int setupopelock_create(int on)
{
    if (!on)
        return 1;
    setupopelock_list_init();
    EngSetup_Light(OL "Lock", Bool(SetupLock.enabled));
    lockButtons();
    return 0;
}

int setupopelock_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_LISTSEL:
        if ((int)ax == 1) {
            lockSel().touch((int)bx);
            itemSelectTally();
        }
        return 0;
    case LMSG_LISTFLASH:
        if ((int)ax == 1) {
            lockSel().all();
            itemSelectTally();
        }
        return 0;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && lockSel().knobNo((int)bx))
            itemSelectTally();
        else if ((int)ax == 3)
            lockSel().knobNum((int)bx);
        return 0;
    case LMSG_BTNSEL:
        if (IsPath(ax, OL "VF Group")) {
            const int g = bx ? atoi((const char*)bx) : -1;
            if (g >= 0 && g < SETUPMENU_GROUPS && g != VFGroupSel) {
                VFGroupSel = g;
                LockitemListSel = 0;
                setupopelock_list_init();
            }
        } else if (IsPath(ax, OL "Lock Item Select")) {
            lockItemSelect();
        } else if (IsPath(ax, OL "Lock Item All Clear")) {
            if (!SetupLock.enabled)
                Allclear_PaneID = EngSetup_ConfirmPane("Lock Item All Clear",
                                                       "Are you sure you want to clear all the locked\nitems ?");
        } else if (IsPath(ax, OL "Lock")) {
            askCode("Password", typedLock);
        } else if (IsPath(ax, OL "Change Password")) {
            setupopelock_changepassword_sel();
        }
        return 0;
    case LMSG_PANEQUIT:
        if (EngSetup_PaneYes(ax, bx, &Allclear_PaneID))
            allClear();
        else if (EngSetup_PaneYes(ax, bx, &Password_PaneID))
            setupopelock_newpassword_sel();
        return 0;
    default:
        return 0;
    }
}

// ================================================================ File Load Lock

const RangeSel kFileSel = {&FileLoadLockListSel, &FileLoadLockListNum, FILELOADLOCK_ROWS};

void fileLockTally()
{
    EngSetup_Light(FL "Lock", Bool(FileLoadLock[FileLoadLockListSel].lock != 0));
}

// The Lock column and the marks against the last reported flags.
void fileMarks()
{
    for (int r = 0; r < FILELOADLOCK_ROWS; ++r) {
        LS_SetData(1, 2, r, FileLoadLockStr[FileLoadLock[r].lock ? 1 : 0]);
        const int status = (FileLoadLock[r].lock != 0) != (GL_FileLock[r] != 0) ? LST_YELLOW : LST_NORMAL;
        LS_SetStatus(1, 1, r, status);
        LS_SetStatus(1, 2, r, status);
    }
    LS_RedrawData(1);
}

void fileLock()
{
    const int now = FileLoadLock[FileLoadLockListSel].lock ? 0 : 1;
    for (int r = FileLoadLockListSel; r < FileLoadLockListSel + FileLoadLockListNum && r < FILELOADLOCK_ROWS; ++r)
        FileLoadLock[r].lock = now;
    fileMarks();
    fileLockTally();
}

void fileClear()
{
    for (int r = 0; r < FILELOADLOCK_ROWS; ++r)
        FileLoadLock[r].lock = GL_FileLock[r] ? 1 : 0;
    fileMarks();
    fileLockTally();
}

void typedExecute(const char* typed)
{
    if (!SetupLock_CodeAccepted(typed)) {
        message("Password", 2, "Password Incorrect.");
        return;
    }
    int flags[FILELOADLOCK_ROWS];
    for (int r = 0; r < FILELOADLOCK_ROWS; ++r)
        flags[r] = FileLoadLock[r].lock;
    char hex[9];
    FileLoadLock_Pack(flags, hex);
    Net_SendCommandFormat("put Info@System Setup Data@File Load Lock#%s", hex);
    Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
}

int fileloadlock_create(int on)
{
    if (!on)
        return 1;
    for (int r = 0; r < FILELOADLOCK_ROWS; ++r) {
        FileLoadLock[r].lock = GL_FileLock[r] ? 1 : 0;
        LS_SetData(1, 0, r, rowNumber(r));
        LS_SetData(1, 1, r, FileLoadLock[r].caption);
    }
    LS_SetNData(1, FILELOADLOCK_ROWS);
    fileMarks();
    FileLoadLockListSel = 0;
    FileLoadLockListNum = 1;
    NB_SetMinMax(1, 1, FILELOADLOCK_ROWS);
    NB_SetMinMax(3, 1, FILELOADLOCK_ROWS);
    NB_SetVar(1, 1);
    NB_SetVar(3, 1);
    LS_SetNowLine(1, 0);
    LS_SetALL(1, 0);
    kFileSel.mark();
    fileLockTally();
    EngSetup_LockButtons({50, 52, 53, 54});
    return 0;
}

int fileloadlock_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        // GL_FileLock is already up to date: only the marks follow; the edits stay.
        if (IsPath(ax, "Info@System Setup Data@File Load Lock"))
            fileMarks();
        return 0;
    case LMSG_LISTSEL:
        if ((int)ax == 1) {
            kFileSel.touch((int)bx);
            fileLockTally();
        }
        return 0;
    case LMSG_LISTFLASH:
        if ((int)ax == 1) {
            kFileSel.all();
            fileLockTally();
        }
        return 0;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && kFileSel.knobNo((int)bx))
            fileLockTally();
        else if ((int)ax == 3 && kFileSel.knobNum((int)bx))
            fileLockTally();
        return 0;
    case LMSG_BTNSEL:
        if (IsPath(ax, FL "Lock"))
            fileLock();
        else if (IsPath(ax, FL "Clear"))
            fileClear();
        else if (IsPath(ax, FL "Execute"))
            askCode("Password", typedExecute);
        else if (IsPath(ax, FL "Change Password"))
            setupopelock_changepassword_sel();
        return 0;
    case LMSG_PANEQUIT:
        if (EngSetup_PaneYes(ax, bx, &Password_PaneID))
            setupopelock_newpassword_sel();
        return 0;
    default:
        return 0;
    }
}
}  // namespace

ProcDef pc_engsetup_system_maintenance_setupopelock = {setupopelock_proc, setupopelock_create};
ProcDef pc_engsetup_system_maintenance_fileloadlock = {fileloadlock_proc, fileloadlock_create};

const PageRecord PageRows_SetupLock[] = {
    PAGE_GROUP_ROW(0x73170001,
                   PAGE_NAMES("Engineering Setup", "System", "Maintenance", "Setup Operation Lock"),
                   ENGSETUP_SYSTEM_SUB(0x73170000, 7), PAGE_LS(ls_engsetup_system_maintenance_setupopelock),
                   PAGE_BT(bt_engsetup_system_maintenance_setupopelock),
                   PAGE_NB(nb_engsetup_system_maintenance_setupopelock),
                   PAGE_PC(pc_engsetup_system_maintenance_setupopelock)),
    PAGE_GROUP_ROW(0x73170002, PAGE_NAMES("Engineering Setup", "System", "Maintenance", "File Load Lock"),
                   ENGSETUP_SYSTEM_SUB(0x73170000, 7), PAGE_LS(ls_engsetup_system_maintenance_fileloadlock),
                   PAGE_BT(bt_engsetup_system_maintenance_fileloadlock),
                   PAGE_NB(nb_engsetup_system_maintenance_fileloadlock),
                   PAGE_PC(pc_engsetup_system_maintenance_fileloadlock)),
    PAGE_ROWS_END,
};
