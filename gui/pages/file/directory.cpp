// The Directory page (File > Configure > Directory): makes, renames and deletes the user
// directories in which the File pages keep register data files, on the data disk, the USB
// medium and the network share, through the file-transfer engine.
#include "pages/file/directory.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/files.h"
#include "base/page.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/file/edit.h"
#include "pages/file/file_frame.h"
#include "pages/file/filelist.h"
#include "services/filexfer.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Drives one page from a shared device choice, DirDev: every listing, limit and path is taken for
// that device. A listing is started first and the rows are filled later, when a status message or
// a tick reports it. New and Rename pass from the keyboard window through a callback to a core
// function, and Delete passes through a confirmation pane. Each then hands a request to the
// engine, whose status message clears the selection and lists the device again.
int DirDev = FDEV_HDD;
char DirDevStr[16] = "HDD";
// DirListSel is a zero-based row, or -1 for none. DirPageListMax is the row count taken at the
// last dir_listupdate.
int DirListSel = -1, DirPageListMax = 0;
// 1 while a listing could not be started; the tick retries, and dir_listupdate leaves the rows
// alone until it is cleared.
int DirGetRequest = 0;
// Ids of the open panes, 0 when none is open; LMSG_PANEQUIT is matched against the first two.
int DirDev_PaneID = 0, DirDelete_PaneID = 0, DirDelete_PaneID2 = 0;

const char* const InvalidDirName[25] = {"CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "COM0", "COM1",
                                        "COM2", "COM3", "COM4", "COM5",   "COM6", "COM7", "COM8",
                                        "COM9", "LPT0", "LPT1", "LPT2",   "LPT3", "LPT4", "LPT5",
                                        "LPT6", "LPT7", "LPT8", "LPT9"};

#define DIR_CMD "LOCAL@File@Directory@"
ButtonDef bt_file_directory[] = {
    BT_BUTTON(1, "HDD", nullptr, BTT_PULLDOWN, BT_RECT(110, 80, 198, 122), DIR_CMD "Device#*"),
    BT_BUTTON(49, "New", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 512), DIR_CMD "New#*"),
    BT_BUTTON(50, "Rename", nullptr, BTT_EXECUTE, BT_RECT(212, 448, 296, 512), DIR_CMD "Rename#*"),
    BT_BUTTON(51, "Delete", nullptr, BTT_EXECUTE, BT_RECT(312, 448, 396, 512), DIR_CMD "Delete#*"),
    BT_END,
};
ListDef ls_file_directory[] = {
    LS_ROW(1, 3, 13, 110, 134, LS_COLS("No", "Directory", "Date/Time"), LS_COLS(50, 200, 200), LS_COLS(1, 1, 999), 0,
           1, 1, 134, 466, 0),
    LS_END,
};
KnobDef nb_file_directory[] = {
    NB_ROW(1, "List", NBF_INT, 0, 0, "Panel@Common@Knob0", 7),
    NB_END,
};

namespace {

enum { LOG_MODULE = 20, NAME_LIMIT = 8, LS_DIR = 1, KNOB_LIST = 1 };

const DirListEntry* entries()
{
    return DirDev == FDEV_MEMCARD ? DirListMC : DirDev == FDEV_NETWORK ? DirListNet : DirListHDD;
}
int count() { return DirDev == FDEV_MEMCARD ? DirListMCMax : DirDev == FDEV_NETWORK ? DirListNetMax : DirListHDDMax; }
// The count at which New is greyed: on the hard disk 198 directories still allow one more, 199 do
// not.
int newLimit() { return DirDev == FDEV_MEMCARD ? 120 : DirDev == FDEV_NETWORK ? 200 : 199; }

const char* caption(int dev) { return dev == FDEV_MEMCARD ? "Memory\nCard" : dev == FDEV_NETWORK ? "Network" : "HDD"; }

// A negative result makes dir_init leave a request pending; the tick clears that request only on
// 0.
int startListing()
{
    switch (DirDev) {
    case FDEV_MEMCARD: return get_dirlist_mc();
    case FDEV_NETWORK: return get_dirlist_net();
    default: return get_dirlist_hdd();
    }
}

// The kept directories of the data disk and the share.
bool fixedDir(const char* name)
{
    // The match is exact in case, and on the memory card neither name is kept, so there both can
    // be renamed and deleted.
    return DirDev != FDEV_MEMCARD && (strcmp(name, "SYSTEM") == 0 || strcmp(name, "PWON_LD") == 0);
}

const char* selectedName() { return DirListSel >= 0 && DirListSel < DirPageListMax ? entries()[DirListSel].name : nullptr; }

// The path of a directory: one checked component below the device's root.
bool dirPath(const char* name, std::string& out)
{
    if (!FileName_ComponentOk(name))
        return false;
    // The name is appended without a separator, so the root has to end with its own.
    out = std::string(FileName_Root(DirDev)) + name;
    return true;
}

int refused(const char* text)
{
    // The constant -1 lets a caller show the message and fail in one return statement.
    PaneMessage_Create("Invalid Name", 2, text);
    return -1;
}

// The typed name checked as a directory name; 0 with the name, -1 refused (message shown).
int checkName(const char* typed, std::string& name)
{
    // A directory name is one component: a typed path is refused, not turned into a name.
    if (typed && (strchr(typed, '/') || strchr(typed, '\\') || strstr(typed, ".."))) {
        // The name is cut to 20 characters: 10 + 20 + 17 characters of text and the terminator
        // need 48 bytes of the 64.
        char text[64];
        snprintf(text, sizeof text, "The name \"%.20s\" cannot be used.", typed);
        return refused(text);
    }
    // The checks below work on the cleaned name, not on the typed text. A null passes the path
    // test above and is left to this call.
    if (!FileEdit_CleanName(typed, NAME_LIMIT, 1, name))
        return -1;
    if (DirDev == FDEV_HDD && strcasecmp(name.c_str(), "PWON_LD") == 0)
        return refused("The name \"PWON_LD\" cannot be used.");
    // Whole names are compared without regard to case: "com1" is refused, while "COM10" matches no
    // entry.
    for (const char* bad : InvalidDirName)
        if (strcasecmp(name.c_str(), bad) == 0) {
            char text[64];
            snprintf(text, sizeof text, "The name \"%s\" cannot be used.", name.c_str());
            return refused(text);
        }
    // Case is ignored here too, so "Show" clashes with "SHOW". A rename that changes only the case
    // is refused as well, because the selected directory is itself in the list.
    const DirListEntry* e = entries();
    for (int i = 0; i < count(); i++)
        if (strcasecmp(e[i].name, name.c_str()) == 0)
            return refused("The directory exists already...");
    return 0;
}

// The engine's result arguments are dropped: the disk is synced whatever the outcome, and the list
// is refreshed by the status message instead.
int syncDone(int, int, const char*, const char*) { return dir_sync(); }
int deleteDone(int label, int argument, const char* text, const char* extra)
{
    return dir_delete_result(label, argument, text, extra);
}
void newDone(const char* name) { dir_new_core(name); }
void renameDone(const char* name) { dir_rename_core(name); }

// Room for three devices and the -1 terminator.
PaneItem gItems[4];

}  // namespace

// Returns 1 for a path that may be moved or removed, 0 for a path without the "MYHOST:" prefix, a
// link or anything else that is not a directory.
int FileDir_IsPlain(const char* path)
{
    // A directory whose entry is a symbolic link is not the operator's directory: its removal or
    // move would reach whatever it points at.
    if (!path || strncmp(path, "MYHOST:", 7) != 0)
        return 0;
    struct stat st;
    // lstat looks at the entry itself; stat would follow a link and report the directory behind
    // it.
    if (lstat(PanelPath(path + 7).c_str(), &st) != 0)
        return 1;  // not there locally: the engine reports it
    return S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode) ? 1 : 0;
}

int dir_buttons()
{
    BT_SetDisable(49, count() >= newLimit());
    const char* sel = selectedName();
    // Greying is only the first guard: the rename and delete functions test the selection again
    // themselves.
    const bool off = !sel || fixedDir(sel);
    BT_SetDisable(50, off);
    BT_SetDisable(51, off);
    return 0;
}

// Empties the page and starts a listing for DirDev. Callers follow it with dir_listupdate, which
// fills the rows if the start succeeded.
int dir_init()
{
    LS_ClearData(LS_DIR);
    NB_SetMinMax(KNOB_LIST, 0, 0);
    NB_SetStrVar(KNOB_LIST, "");
    DirGetRequest = startListing() < 0 ? 1 : 0;
    DirListSel = -1;
    DirPageListMax = 0;
    qlx_strncpy(DirDevStr, caption(DirDev), sizeof DirDevStr);
    BT_SetCaption(1, DirDevStr);
    dir_buttons();
    return 0;
}

int dir_listupdate()
{
    if (DirGetRequest)
        return 0;
    const DirListEntry* e = entries();
    DirPageListMax = count();
    for (int i = 0; i < DirPageListMax; i++) {
        LS_SetData(LS_DIR, 0, i, NumStr(i + 1));
        LS_SetData(LS_DIR, 1, i, e[i].name);
        LS_SetData(LS_DIR, 2, i, e[i].date);
    }
    LS_SetNData(LS_DIR, DirPageListMax);
    // The knob counts from 1: with 5 directories it runs from 1 to 5 and row 2 shows as 3. An
    // empty list gives 0 to 0.
    NB_SetMinMax(KNOB_LIST, DirPageListMax ? 1 : 0, DirPageListMax);
    // The selection is kept by row number, not by name, so it survives only while the row still
    // exists.
    if (DirListSel >= 0 && DirListSel < DirPageListMax) {
        NB_SetVar(KNOB_LIST, DirListSel + 1);
        LS_SetNowLine(LS_DIR, DirListSel);
    } else {
        DirListSel = -1;
        NB_SetStrVar(KNOB_LIST, "");
    }
    LS_RedrawData(LS_DIR);
    dir_buttons();
    return 0;
}

// List touches and knob turns both end here, which keeps the marked row, the knob and the buttons
// in step. A row out of range changes nothing.
int dir_list_sel(int row)
{
    if (row < 0 || row >= DirPageListMax)
        return -1;
    DirListSel = row;
    LS_SetNowLine(LS_DIR, row);
    NB_SetVar(KNOB_LIST, row + 1);
    dir_buttons();
    return 0;
}

// Knob value 0, possible on an empty list, becomes row -1 and is refused.
int dir_knob_list(int value) { return dir_list_sel(value - 1); }

int dir_dev_sel()
{
    // The ids 512, 768 and 1024 are the ones dir_dev_change switches on; both places must change
    // together.
    int k = 0;
    gItems[k++] = {512, "HDD", 0};
    gItems[k++] = {768, "Memory\nCard", 0};
    if (GL_NFS_Mounted)
        gItems[k++] = {1024, "Network", 0};
    gItems[k] = {-1, nullptr, 0};
    DirDev_PaneID = PanePullDown_Create(gItems, 110, 130);
    return 0;
}

int dir_dev_change(int id)
{
    switch (id) {
    case 512: DirDev = FDEV_HDD; break;
    case 768:
        DirDev = FDEV_MEMCARD;
        // The scan comes before dir_init, so it is requested ahead of the card's listing.
        Usb_Auto_Scan();
        break;
    case 1024:
        // The share can go away while the pull-down is open. Returning before the assignment keeps
        // the current device, as does an unknown id.
        if (!GL_NFS_Mounted)
            return -1;
        DirDev = FDEV_NETWORK;
        break;
    default: return -1;
    }
    dir_init();
    dir_listupdate();
    return 0;
}

int dir_new_sel()
{
    CreateWindow(WIN_KEYBOARD, "Make Directory", (MsgArg) "", (MsgArg)newDone, NAME_LIMIT, 0);
    return 0;
}

int dir_new_core(const char* typed)
{
    std::string name, path;
    if (checkName(typed, name) < 0)
        return -1;
    if (!dirPath(name.c_str(), path))
        return refused("Empty...");
    // 0 means only that the request was accepted; the new row appears after the FREQ_MKDIR status.
    return File_ExecMkdir(path.c_str(), syncDone, 0) < 0 ? -1 : 0;
}

int dir_rename_sel()
{
    const char* sel = selectedName();
    if (!sel || fixedDir(sel))
        return -1;
    char text[16];
    qlx_strncpy(text, sel, sizeof text);
    CreateWindow(WIN_KEYBOARD, "Make Directory", (MsgArg)text, (MsgArg)renameDone, NAME_LIMIT, 0);
    return 0;
}

int dir_rename_core(const char* typed)
{
    // Read again because the keyboard was open in between, and a listing restarted meanwhile
    // resets the selection to none.
    const char* sel = selectedName();
    std::string name, from, to;
    if (!sel || fixedDir(sel))
        return -1;
    if (checkName(typed, name) < 0)
        return -1;
    // Both paths are built before the link test, which needs the finished source path. This
    // refusal is only logged; no message is shown.
    if (!dirPath(sel, from) || !dirPath(name.c_str(), to) || !FileDir_IsPlain(from.c_str())) {
        Log_Output(2, LOG_MODULE, "directory rename refused: %.40s", sel);
        return -1;
    }
    return File_ExecMove(from.c_str(), to.c_str(), syncDone, 0) < 0 ? -1 : 0;
}

int dir_delete_sel()
{
    const char* sel = selectedName();
    if (!sel || fixedDir(sel))
        return -1;
    DirDelete_PaneID = PaneYesNo_Create("Delete", 1, "This operation will cause the directory to be\ndeleted.\n\nContinue?");
    return 0;
}

int dir_delete_exec(int answer)
{
    // Cleared for every answer, so a later pane message cannot match the closed confirmation.
    DirDelete_PaneID = 0;
    if (answer != 1)
        return 0;
    const char* sel = selectedName();
    std::string path;
    // The order matters: dirPath fills the path that FileDir_IsPlain then examines, and a null
    // selection stops the chain first.
    if (!sel || fixedDir(sel) || !dirPath(sel, path) || !FileDir_IsPlain(path.c_str())) {
        Log_Output(2, LOG_MODULE, "directory delete refused: %.40s", sel ? sel : "");
        return -1;
    }
    // Opened before the request so that dir_delete_result has an id to close. If the request
    // cannot start, the pane is closed here instead.
    DirDelete_PaneID2 = PaneProgress_Create("Delete", "Deleting now...", 0);
    if (File_ExecRmdir(path.c_str(), deleteDone, 0) < 0) {
        Pane_Quit(DirDelete_PaneID2);
        DirDelete_PaneID2 = 0;
        return -1;
    }
    return 0;
}

int dir_delete_result(int, int, const char*, const char*)
{
    // The sync runs first, so the progress pane stays up until it has finished.
    dir_sync();
    if (DirDelete_PaneID2)
        Pane_Quit(DirDelete_PaneID2);
    DirDelete_PaneID2 = 0;
    return 0;
}

int dir_sync()
{
    static const char* const argv[] = {"/bin/sync", nullptr};
    Log_Output(1, LOG_MODULE, "Sync...");
    qlx_systemv(argv);
    qlx_systemv(argv);
    Log_Output(1, LOG_MODULE, "...done");
    return 0;
}

namespace {

int directoryCreate(int on)
{
    if (!on)
        return 1;
    // The page has no register regions: without this the frame's region area would show and
    // open the group of the page before it.
    BA_SetRegionGrp(-1);
    // The range test relies on the three device values being consecutive. DevA wins over DevB; if
    // neither is in range, the page's last device stays.
    if (DevA >= FDEV_HDD && DevA <= FDEV_NETWORK)
        DirDev = DevA;
    else if (DevB >= FDEV_HDD && DevB <= FDEV_NETWORK)
        DirDev = DevB;
    dir_init();
    dir_listupdate();
    return 0;
}

int directoryProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (DirGetRequest && startListing() == 0) {
            // Must be cleared before the update, which returns at once while a request is pending.
            DirGetRequest = 0;
            dir_listupdate();
        }
        break;
    case LMSG_LISTSEL:
        if (ax == LS_DIR)
            dir_list_sel((int)bx);
        break;
    case LMSG_KNOBVAR:
        if (ax == KNOB_LIST)
            dir_knob_list((int)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, DIR_CMD "Device"))
            dir_dev_sel();
        else if (IsPath(ax, DIR_CMD "New"))
            dir_new_sel();
        else if (IsPath(ax, DIR_CMD "Rename"))
            dir_rename_sel();
        else if (IsPath(ax, DIR_CMD "Delete"))
            dir_delete_sel();
        break;
    case LMSG_PANEQUIT: {
        const int pane = (int)ax;
        // The test for non-zero matters because 0 marks a closed pane, and an id of 0 would
        // otherwise match it.
        if (pane && pane == DirDev_PaneID) {
            DirDev_PaneID = 0;
            dir_dev_change((int)bx);
        } else if (pane && pane == DirDelete_PaneID) {
            dir_delete_exec((int)bx);
        }
        break;
    }
    case LMSG_FILESTATUS:
        if (ax == FREQ_MKDIR || ax == FREQ_RMDIR || ax == FREQ_MOVE) {
            // Rows may have shifted after a change, so the selection is dropped and the device
            // listed anew. A finished listing below only fills the rows; calling dir_init there
            // would start another listing each time.
            dir_init();
            dir_listupdate();
        } else if (ax == FREQ_LISTDIR) {
            dir_listupdate();
        }
        break;
    case LMSG_FINDSTATUS:
        if (ax == FREQ_LISTDIR)
            dir_listupdate();
        break;
    default: break;
    }
    return 0;
}

}  // namespace

int pc_file_directory_create(int on) { return directoryCreate(on); }
int pc_file_directory_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    return directoryProc(type, ax, bx, cx, dx);
}
ProcDef pc_file_directory = {pc_file_directory_proc, pc_file_directory_create};

const PageRecord PageRows_FileDirectory[] = {
    PAGE_LIST_ROW(0x71710000, PAGE_NAMES("File", "Configure", "Directory"),
                  PAGE_FRAME(base_file_main, 0, vf_file, 7, hf_file_config, 1), ls_file_directory, bt_file_directory,
                  nb_file_directory, pc_file_directory),
    PAGE_ROWS_END,
};
