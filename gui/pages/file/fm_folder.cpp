// The Frame Memory Folder page (File > Frame Memory > Frame Memory Folder): makes, renames and
// deletes the frame-memory folders below "FMEMFOL" of a user directory, in which the Frame
// Memory File pages keep stills and clips outside the default folder.
#include "pages/file/fm_folder.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/files.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/file/directory.h"
#include "pages/file/edit.h"
#include "pages/file/file_frame.h"
#include "pages/file/filelist.h"
#include "pages/file/filenames.h"
#include "pages/file/fm_lists.h"
#include "pages/opkit/fm_folder_names.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"

// Runs the folder page as a loop between the widgets and the file-transfer engine, with its state
// in these globals. Opening the page or choosing a device or directory blanks the rows, starts a
// folder listing on list C's slot and sets FolderGetRequest; a later tick sees that the listing
// has ended and fills the rows. List and knob both end in FolderListSel, which decides what Rename
// and Delete act on. Make, rename and delete check the name, build a path and send a request, and
// the status message that comes back starts the listing again.
int FolderDev = FDEV_HDD;
char FolderDevStr[16] = "HDD";
char FolderDir[16] = "SYSTEM", FolderDir_HDD[16] = "SYSTEM", FolderDir_MC[16] = "SYSTEM", FolderDir_Net[16] = "SYSTEM";
int FolderListSel = -1, FolderPageListMax = 0;
int FolderGetRequest = 0;
int FolderDev_PaneID = 0, FolderDir_PaneID = 0, FolderDelete_PaneID = 0, FolderDelete_PaneID2 = 0;

#define FOL_CMD "LOCAL@File@Folder@"

namespace {

enum { LOG_MODULE = 20, NAME_LIMIT = 8, LS_FOL = 1, KNOB_LIST = 1, LIST_C = 2 };
enum { BT_DEV = 1, BT_DIR = 2, BT_NEW = 49, BT_RENAME = 50, BT_DELETE = 51 };
// "DEFAULT" and 11 folders: the switchers' frame memory takes no more.
enum { FOLDERS_MAX = 12 };

ListDef ls_fm_folder[] = {
    LS_ROW(LS_FOL, 3, 13, 100, 130, LS_COLS("No", "Folder", "Date/Time"), LS_COLS(40, 150, 150), LS_COLS(1, 1, 999), 0,
           1, 1, 130, 440, 0),
    LS_END,
};
ButtonDef bt_fm_folder[] = {
    BT_BUTTON(BT_DEV, "HDD", nullptr, BTT_PULLDOWN, BT_RECT(100, 80, 188, 122), FOL_CMD "Device#*"),
    BT_BUTTON(BT_DIR, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(200, 80, 294, 122), FOL_CMD "Directory#*"),
    BT_BUTTON(BT_NEW, "New", nullptr, BTT_KEYBOARD, BT_RECT(112, 448, 196, 512), FOL_CMD "New#*"),
    BT_BUTTON(BT_RENAME, "Rename", nullptr, BTT_KEYBOARD, BT_RECT(210, 448, 294, 512), FOL_CMD "Rename#*"),
    BT_BUTTON(BT_DELETE, "Delete", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 512), FOL_CMD "Delete#*"),
    BT_END,
};
KnobDef nb_fm_folder[] = {
    NB_ROW(KNOB_LIST, "List", NBF_INT, 0, 0, "Panel@Common@Knob0", 10),
    NB_END,
};

PaneItem gDevItems[4];
PaneItem gDirItems[DIRLIST_HDD_MAX + 1];

const char* caption(int dev) { return dev == FDEV_MEMCARD ? "Memory\nCard" : dev == FDEV_NETWORK ? "Network" : "HDD"; }

// The directory last used on dev, kept apart for each device so that a device change can return to
// it; FolderDir holds the one in use.
char* dirCopy(int dev) { return dev == FDEV_MEMCARD ? FolderDir_MC : dev == FDEV_NETWORK ? FolderDir_Net : FolderDir_HDD; }

const DirListEntry* dirEntries(int* count)
{
    switch (FolderDev) {
    case FDEV_MEMCARD: *count = DirListMCMax; return DirListMC;
    case FDEV_NETWORK: *count = DirListNetMax; return DirListNet;
    default: *count = DirListHDDMax; return DirListHDD;
    }
}

// The live list that the listing's results go into, not a copy: a new listing cuts it back to
// "DEFAULT" and it grows while results arrive. The rows shown are counted apart, in
// FolderPageListMax.
const DirListEntry* folders(int* count)
{
    int* n;
    const DirListEntry* l = fm_follist_dev(LIST_C, FolderDev, &n);
    *count = *n;
    return l;
}

// Null without a selection. The row must lie inside both the count shown and the live list;
// fetchFolders zeroes the first, so an old row names nothing while its listing runs. The pointer
// leads into the live list, so use it before another listing starts.
const char* selectedName()
{
    int n;
    const DirListEntry* l = folders(&n);
    return FolderListSel >= 0 && FolderListSel < FolderPageListMax && FolderListSel < n ? l[FolderListSel].name
                                                                                          : nullptr;
}

bool isDefault(const char* name) { return name && strcasecmp(name, "DEFAULT") == 0; }

// A folder's path: the directory and the folder each one checked component below FMEMFOL.
bool folderPath(const char* name, std::string& out)
{
    // Refusing DEFAULT here as well keeps the default folder out of make, rename and delete,
    // whatever the buttons allowed. With directory "SYSTEM" and name "ABC" the path is the
    // device's root followed by "SYSTEM/FMEMFOL/ABC".
    if (FolderDev < FDEV_HDD || FolderDev > FDEV_NETWORK || !FileName_ComponentOk(FolderDir) ||
        !FileName_ComponentOk(name) || isDefault(name))
        return false;
    out = std::string(FileName_Root(FolderDev)) + FolderDir + "/FMEMFOL/" + name;
    return true;
}

int refused(const char* text)
{
    PaneMessage_Create("Invalid Name", 2, text);
    return -1;
}

int cannotUse(const char* name)
{
    char text[64];
    snprintf(text, sizeof text, "The name \"%.20s\" cannot be used.", name);
    return refused(text);
}

// The typed name made a folder name and checked: 0 with the name, 1 for the selected folder's
// own name (self set), -1 refused with its message.
int checkName(const char* typed, bool self, std::string& name)
{
    // A typed path is refused, not turned into a name: "../x" must not become "___x".
    if (typed && (strchr(typed, '/') || strchr(typed, '\\') || strstr(typed, "..")))
        return cannotUse(typed);
    if (!FileEdit_CleanName(typed, NAME_LIMIT, 1, name))
        return -1;
    // From here on the cleaned name is checked, since that is the one the folder would get; both
    // comparisons ignore case.
    for (const char* const* bad = InvalidFolderName; *bad; bad++)
        if (strcasecmp(name.c_str(), *bad) == 0)
            return cannotUse(name.c_str());
    int n;
    const DirListEntry* l = folders(&n);
    // With "abc" in the selected row, typing "ABC" returns 1 for a rename but is refused as
    // existing for a new folder.
    for (int i = 0; i < n; i++)
        if (strcasecmp(l[i].name, name.c_str()) == 0) {
            if (self && i == FolderListSel)
                return 1;
            return refused("The folder exists already...");
        }
    return 0;
}

// The result arguments are dropped: the sync runs whatever the outcome. The rows are not touched
// here but on the status message in folderProc.
int syncDone(int, int, const char*, const char*) { return folder_sync(); }
int deleteDone(int label, int argument, const char* text, const char* extra)
{
    return folder_delete_result(label, argument, text, extra);
}
void newDone(const char* name) { filefolder::folder_new_core(name); }
void renameDone(const char* name) { filefolder::folder_rename_core(name); }

// The listing is just started here; its results arrive as messages and the tick fills the rows.
// Until then count 0 and selection -1 hold, so list, knob, Rename and Delete refuse to act.
int fetchFolders()
{
    get_follist(LIST_C, FolderDev, FolderDir);
    FolderGetRequest = 1;
    FolderPageListMax = 0;
    FolderListSel = -1;
    return 0;
}

void clearList()
{
    LS_ClearData(LS_FOL);
    LS_SetNData(LS_FOL, 0);
    LS_RedrawData(LS_FOL);
    NB_SetMinMax(KNOB_LIST, 0, 0);
    NB_SetStrVar(KNOB_LIST, "");
}

}  // namespace

int folder_buttons()
{
    BT_SetDisable(BT_NEW, FolderPageListMax >= FOLDERS_MAX);
    const char* sel = selectedName();
    const bool off = !sel || isDefault(sel);
    BT_SetDisable(BT_RENAME, off);
    BT_SetDisable(BT_DELETE, off);
    return 0;
}

// The full reload for a changed device: directory list and folder list are both asked for.
// folder_buttons comes after fetchFolders, which dropped the selection, so Rename and Delete go
// off until a row is chosen.
int folder_init()
{
    clearList();
    switch (FolderDev) {
    case FDEV_MEMCARD: get_dirlist_mc(); break;
    case FDEV_NETWORK: get_dirlist_net(); break;
    default: get_dirlist_hdd(); break;
    }
    fetchFolders();
    qlx_strncpy(FolderDevStr, caption(FolderDev), sizeof FolderDevStr);
    BT_SetCaption(BT_DEV, FolderDevStr);
    BT_SetCaption(BT_DIR, FolderDir);
    folder_buttons();
    TDL_LineHS(189, 99, 11, 0xFFFFFF);
    return 0;
}

// The short reload, for a new directory or after a make, move or delete; the device's directory
// list is kept.
int folder_dir_init()
{
    clearList();
    fetchFolders();
    BT_SetCaption(BT_DIR, FolderDir);
    folder_buttons();
    return 0;
}

int folder_listupdate()
{
    FolderGetRequest = 0;
    int n;
    const DirListEntry* l = folders(&n);
    FolderPageListMax = n;
    LS_ClearData(LS_FOL);
    for (int i = 0; i < n; i++) {
        LS_SetData(LS_FOL, 0, i, NumStr(i + 1));
        LS_SetData(LS_FOL, 1, i, l[i].name);
        LS_SetData(LS_FOL, 2, i, l[i].date);
    }
    LS_SetNData(LS_FOL, n);
    // The knob counts from 1 and the rows from 0; an empty list gets the range 0 to 0.
    NB_SetMinMax(KNOB_LIST, n ? 1 : 0, n);
    if (FolderListSel >= 0 && FolderListSel < n) {
        NB_SetVar(KNOB_LIST, FolderListSel + 1);
        LS_SetNowLine(LS_FOL, FolderListSel);
    } else {
        FolderListSel = -1;
        NB_SetStrVar(KNOB_LIST, "");
    }
    LS_RedrawData(LS_FOL);
    folder_buttons();
    return 0;
}

int folder_list_sel(int row)
{
    if (row < 0 || row >= FolderPageListMax)
        return -1;
    FolderListSel = row;
    NB_SetVar(KNOB_LIST, row + 1);
    folder_buttons();
    return 0;
}

int folder_knob_list(int value)
{
    if (value < 1 || value > FolderPageListMax)
        return -1;
    FolderListSel = value - 1;
    NB_SetVar(KNOB_LIST, value);
    LS_SetNowLine(LS_FOL, FolderListSel);
    folder_buttons();
    return 0;
}

// The ids 512, 768 and 1024 come back in the pane's quit message and must match the cases in
// folder_dev_change.
int folder_dev_sel()
{
    int k = 0;
    gDevItems[k++] = {512, "HDD", 0};
    gDevItems[k++] = {768, "Memory\nCard", 0};
    if (GL_NFS_Mounted)
        gDevItems[k++] = {1024, "Network", 0};
    gDevItems[k] = {-1, nullptr, 0};
    FolderDev_PaneID = PanePullDown_Create(gDevItems, 110, 130);
    return 0;
}

// An unknown id, or Network when the share is no longer mounted, leaves device and directory alone
// and gives -1, yet the page is still reloaded.
int folder_dev_change(int id)
{
    int rc = 0;
    switch (id) {
    case 512: FolderDev = FDEV_HDD; break;
    case 768:
        FolderDev = FDEV_MEMCARD;
        Usb_Auto_Scan();
        break;
    case 1024:
        if (GL_NFS_Mounted)
            FolderDev = FDEV_NETWORK;
        else
            rc = -1;
        break;
    default: rc = -1; break;
    }
    if (rc == 0)
        qlx_strncpy(FolderDir, dirCopy(FolderDev), sizeof FolderDir);
    folder_init();
    return rc;
}

int folder_dir_sel()
{
    int n;
    const DirListEntry* d = dirEntries(&n);
    if (n <= 0)
        return -1;
    int k = 0;
    // Ids are the entry's index plus 1, which folder_dir_change takes off again. The limit holds
    // for the lists of the other devices too and leaves room for the end row.
    for (; k < n && k < DIRLIST_HDD_MAX; k++)
        gDirItems[k] = {k + 1, d[k].name, 0};
    gDirItems[k] = {-1, nullptr, 0};
    FolderDir_PaneID = PaneDirectory_Create(gDirItems, 210, 130, FolderDir);
    return 0;
}

int folder_dir_change(int id)
{
    int n;
    const DirListEntry* d = dirEntries(&n);
    if (id < 1 || id > n)
        return -1;
    qlx_strncpy(FolderDir, d[id - 1].name, sizeof FolderDir);
    // Stored for the device as well, or a change of device and back would lose the choice.
    qlx_strncpy(dirCopy(FolderDev), FolderDir, 16);
    folder_dir_init();
    return 0;
}

int folder_new_sel()
{
    CreateWindow(WIN_KEYBOARD, "Make Folder", (MsgArg) "", (MsgArg)newDone, NAME_LIMIT, 0);
    return 0;
}

int filefolder::folder_new_core(const char* typed)
{
    std::string name, path;
    if (checkName(typed, false, name) != 0)
        return -1;
    if (!folderPath(name.c_str(), path)) {
        Log_Output(2, LOG_MODULE, "frame-memory folder \"%.20s\" not made", name.c_str());
        return -1;
    }
    // 0 says no more than that the request was sent. The new row comes when the FREQ_MKDIR status
    // starts another listing.
    return File_ExecMkdir(path.c_str(), syncDone, 0) < 0 ? -1 : 0;
}

int folder_rename_sel()
{
    const char* sel = selectedName();
    if (!sel || isDefault(sel))
        return -1;
    // Static, so that the address handed to the window stays valid after this function returns.
    static char text[16];
    qlx_strncpy(text, sel, sizeof text);
    CreateWindow(WIN_KEYBOARD, "Rename Folder", (MsgArg)text, (MsgArg)renameDone, NAME_LIMIT, 0);
    return 0;
}

int filefolder::folder_rename_core(const char* typed)
{
    // Read again rather than remembered: the selection may have changed or gone while the keyboard
    // was open.
    const char* sel = selectedName();
    if (!sel || isDefault(sel))
        return -1;
    std::string name, from, to;
    const int rc = checkName(typed, true, name);
    if (rc != 0)
        return rc;
    // Both paths use the same FolderDev and FolderDir, so a rename never moves a folder to another
    // directory or device.
    if (!folderPath(sel, from) || !folderPath(name.c_str(), to) || !FileDir_IsPlain(from.c_str())) {
        Log_Output(2, LOG_MODULE, "frame-memory folder rename refused: %.20s", sel);
        return -1;
    }
    return File_ExecMove(from.c_str(), to.c_str(), syncDone, 0) < 0 ? -1 : 0;
}

int folder_delete_sel()
{
    const char* sel = selectedName();
    if (!sel || isDefault(sel))
        return -1;
    FolderDelete_PaneID =
        PaneYesNo_Create("Delete", 1, "This operation will cause the folder and the\ndata to be deleted.\n\nContinue?");
    return 0;
}

int folder_delete_exec(int answer)
{
    FolderDelete_PaneID = 0;
    if (answer != 1)
        return 0;
    const char* sel = selectedName();
    std::string path;
    if (!sel || !folderPath(sel, path) || !FileDir_IsPlain(path.c_str())) {
        Log_Output(2, LOG_MODULE, "frame-memory folder delete refused: %.20s", sel ? sel : "");
        return -1;
    }
    // Opened before the request is sent, so that folder_delete_result finds its id whenever it is
    // called. If the request is not sent, no result will close the pane, so it is closed right
    // here.
    FolderDelete_PaneID2 = PaneProgress_Create("Delete", "Deleting now...", 0);
    if (File_ExecRmdir(path.c_str(), deleteDone, 0) < 0) {
        Pane_Quit(FolderDelete_PaneID2);
        FolderDelete_PaneID2 = 0;
        return -1;
    }
    return 0;
}

int folder_delete_result(int, int, const char*, const char*)
{
    folder_sync();
    if (FolderDelete_PaneID2)
        Pane_Quit(FolderDelete_PaneID2);
    FolderDelete_PaneID2 = 0;
    return 0;
}

int folder_sync() { return dir_sync(); }

// The pane ids are just forgotten: no open pane is closed and no running listing is stopped.
int FmFolder_Reset()
{
    FolderDev = FDEV_HDD;
    qlx_strncpy(FolderDevStr, "HDD", sizeof FolderDevStr);
    for (char* d : {FolderDir, FolderDir_HDD, FolderDir_MC, FolderDir_Net})
        qlx_strncpy(d, "SYSTEM", 16);
    FolderListSel = -1;
    FolderPageListMax = FolderGetRequest = 0;
    FolderDev_PaneID = FolderDir_PaneID = FolderDelete_PaneID = FolderDelete_PaneID2 = 0;
    return 0;
}

namespace {

// The device and directories of a File list on a disk device.
bool takeSide(int dev, const char* dir, const char* hdd, const char* mc, const char* net)
{
    // Refused before anything is written, so a list on another kind of device leaves the page's
    // state as it was.
    if (dev < FDEV_HDD || dev > FDEV_NETWORK)
        return false;
    FolderDev = dev;
    qlx_strncpy(FolderDir_HDD, hdd, 16);
    qlx_strncpy(FolderDir_MC, mc, 16);
    qlx_strncpy(FolderDir_Net, net, 16);
    qlx_strncpy(FolderDir, dir, 16);
    return true;
}

int folderCreate(int on)
{
    if (!on)
        return 1;
    // List A's place is preferred, list B's is taken if A is on no disk device, and with neither
    // the page keeps the device and directory it had.
    if (!takeSide(DevA, DirA, DirA_HDD, DirA_MC, DirA_Net))
        takeSide(DevB, DirB, DirB_HDD, DirB_MC, DirB_Net);
    folder_init();
    return 0;
}

int folderProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    switch (type) {
    case MSG_TICK:
        if (FolderGetRequest && !fm_follist_busy(LIST_C))
            folder_listupdate();
        break;
    case LMSG_LISTSEL:
        if (ax == LS_FOL)
            folder_list_sel((int)bx);
        break;
    case LMSG_KNOBVAR:
        if (ax == KNOB_LIST)
            folder_knob_list((int)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, FOL_CMD "Device"))
            folder_dev_sel();
        else if (IsPath(ax, FOL_CMD "Directory"))
            folder_dir_sel();
        else if (IsPath(ax, FOL_CMD "New"))
            folder_new_sel();
        else if (IsPath(ax, FOL_CMD "Rename"))
            folder_rename_sel();
        else if (IsPath(ax, FOL_CMD "Delete"))
            folder_delete_sel();
        break;
    case LMSG_PANEQUIT: {
        const int pane = (int)ax;
        // The ids are 0 while no pane is open, so a message with pane 0 must not match them.
        // folder_delete_exec clears its id itself.
        if (pane && pane == FolderDev_PaneID) {
            FolderDev_PaneID = 0;
            folder_dev_change((int)bx);
        } else if (pane && pane == FolderDir_PaneID) {
            FolderDir_PaneID = 0;
            folder_dir_change((int)bx);
        } else if (pane && pane == FolderDelete_PaneID) {
            folder_delete_exec((int)bx);
        }
        break;
    }
    case LMSG_FILESTATUS:
    case LMSG_FINDSTATUS:
        // Folder rows and the end of the listing go on by label. Were the end not passed on, list
        // C would stay busy and the tick would never fill the rows.
        if (ax == FREQ_LISTDIR)
            fm_follist_tly(type, (int)bx, (const char*)cx, (const char*)dx);
        else if (type == LMSG_FILESTATUS && (ax == FREQ_MKDIR || ax == FREQ_RMDIR || ax == FREQ_MOVE))
            folder_dir_init();
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_file2_folder = {folderProc, folderCreate};

const PageRecord PageRows_FileFmemFolder[] = {
    PAGE_LIST_ROW(0x71520000, PAGE_NAMES("File", "Frame Memory", "Frame Memory Folder"),
                  PAGE_FRAME(base_file_main, 0, vf_file, 5, hf_file_fmem, 2), ls_fm_folder, bt_fm_folder, nb_fm_folder,
                  pc_file2_folder),
    PAGE_ROWS_END,
};
