// Register transfers between the two lists of the dual list page, their results and the
// inhibit page of the group tops while a background transfer runs.
#include "pages/file/transfer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "base/device.h"
#include "base/files.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/bt.h"

XferNode* FileXferList = nullptr;
int FileLoadLockItem = -1;
// The All page's marks that the result evaluation serves.
int FMEMAllLoad = 0;
int AutoLoad = 0, AutoSave = 0, AutoLoadRequest = 0, AutoSaveRequest = 0;

namespace {

enum { LOG_MODULE = 20 };

PageId gXferPage = 0;  // the page whose lists the running transfer list came from

// The destination row of each node of the list being built or running, in list order: the
// files of one register (its regions, its version files) share the row, so that a register
// that was only partly transferred can be told whole in the error list.
struct NodeRow {
    std::string source, destination;
    int row;
};
std::vector<NodeRow> gNodeRows;

void tagNewNodes(int row)
{
    size_t i = 0;
    for (const XferNode* n = FileXferList; n; n = n->next, i++)
        if (i >= gNodeRows.size())
            gNodeRows.push_back({n->source, n->destination, row});
}

int rowOf(const XferNode* n)
{
    for (const NodeRow& r : gNodeRows)
        if (r.source == n->source && r.destination == n->destination)
            return r.row;
    return -1;
}

// After a failed file of a register, the register's files that did arrive: the operator
// reads that the register stands only in part where it went, and which file is missing.
void listTransferredPart(const XferNode* failed, std::vector<int>* told)
{
    const int row = rowOf(failed);
    if (row < 0 || std::find(told->begin(), told->end(), row) != told->end())
        return;
    told->push_back(row);
    for (const XferNode* n = FileXferList; n; n = n->next)
        if (n != failed && n->state == XFER_OK && rowOf(n) == row) {
            Err_Add("%s", n->result);
            Log_Output(9, LOG_MODULE, "register row %d transferred in part: %s -> %s: %s", row, n->source,
                       n->destination, n->result);
        }
}

struct XSide {
    FileListRow* rows;
    int dev;
    const char* dir;
    int sel;
};
XSide xside(int n)
{
    return n == 0 ? XSide{ListA, DevA, DirA, ListSelA} : XSide{ListB, DevB, DirB, ListSelB};
}

bool fileDevice(int dev) { return dev >= FDEV_HDD && dev <= FDEV_FTP; }

RegisterFileInfo infoOf(int row, const FileListCell* c, int device)
{
    RegisterFileInfo info{};
    info.index = row;
    info.main = c->main;
    info.sub = c->sub;
    info.device = device;
    qlx_strncpy(info.name, c->name, sizeof info.name);
    return info;
}

// The directory part of a path, with its final "/".
std::string dirOf(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? std::string(path, slash + 1) : std::string();
}

// Replaces the first `what` of source by `with`; false when source has none.
bool replaced(const char* source, const char* what, const char* with, std::string& out)
{
    const char* at = strstr(source, what);
    if (!at)
        return false;
    out = std::string(source, at) + with + (at + strlen(what));
    return true;
}

// Set-up saves from the registers carry the version files beside the set-up files.
void addVersionFiles(const char* source, const char* destination)
{
    std::string src;
    const std::string dir = dirOf(destination);
    if (replaced(source, "PNL_0000.PST", "VERSION.SCU", src))
        File_XferList_Add(&FileXferList, src.c_str(), (dir + "VERSION.PNL").c_str());
    if (replaced(source, "DEV_0000.SST", "VERSION.DAT", src))
        File_XferList_Add(&FileXferList, src.c_str(), (dir + "VERSION.SWR").c_str());
    if (replaced(source, "DEV_0000.DST", "VERSION.DAT", src))
        File_XferList_Add(&FileXferList, src.c_str(), (dir + "VERSION.FXU").c_str());
    if (strstr(source, "GUI_0000.PST"))
        File_ExecCopy("MYHOST:/var/tmp/version2/MENU", (dir + "VERSION.GUI").c_str(), nullptr, 0);
}

// The selected regions of a destination slot are replaced whole: its local files go first.
typedef int (*NameFn)(const RegisterFileInfo*, char*, int, const char*, int);

void cleanDestination(const XSide& from, const XSide& to, NameFn name)
{
    const std::string root = FileName_Root(to.dev);
    for (int i = 0; i < ListNum; i++) {
        const int src = from.sel + i, dst = to.sel + i;
        if (src >= FILE_LIST_ROWS || dst >= FILE_LIST_ROWS || existnum(&from.rows[src]) == 0)
            continue;
        for (const FileListCell* c = to.rows[dst].cells; c; c = c->next) {
            if (c->hidden)
                continue;
            const RegisterFileInfo info = infoOf(dst, c, c->device);
            char path[XFER_PATH];
            if (name(&info, path, to.dev, to.dir, sizeof path) != 0)
                continue;
            if (strncmp(path, "MYHOST:", 7) == 0)
                FileXfer_RemoveLocal(path, root.c_str());
        }
    }
}

bool sameNameEarlier(const XSide& from, int upto, const FileListCell* cell)
{
    for (int i = 0; i < upto; i++)
        for (const FileListCell* c = from.rows[from.sel + i].cells; c; c = c->next)
            if (!c->hidden && c->sub == cell->sub && strcmp(c->name, cell->name) == 0)
                return true;
    return false;
}

bool loadLocked(const XSide& to)
{
    return to.dev == FDEV_REGISTER && FileLoadLockItem >= 0 && FileLoadLockItem < 13 && GL_FileLock[FileLoadLockItem];
}

void regrey()
{
    const bool locked = FileLoadLockItem >= 0 && FileLoadLockItem < 13 && GL_FileLock[FileLoadLockItem];
    BT_SetDisable(5, locked && DevA != FDEV_REGISTER && DevB == FDEV_REGISTER);
    BT_SetDisable(6, locked && DevA == FDEV_REGISTER);
}

// The menu macros (mm) name their register side by the recorder's exchange files and go to the
// engine's menu-macro copy: mode 1 a save, 2 a load, 0 a copy between file devices.
int transfer(int fromN, int toN, FileCallback result, bool mm = false)
{
    const NameFn name = mm ? mm_info2name : info2name;
    const XSide from = xside(fromN), to = xside(toN);
    if (from.dev == to.dev && strcmp(from.dir, to.dir) == 0 && from.sel == to.sel)
        return -1;
    // The lock may have come after the page greyed its arrows.
    if (loadLocked(to)) {
        Log_Output(2, LOG_MODULE, "File Load Lock %d: load refused", FileLoadLockItem);
        regrey();
        return -1;
    }
    if (FileXferList)
        return -1;  // the engine still owns the previous list
    if (fileDevice(to.dev))
        cleanDestination(from, to, name);
    gNodeRows.clear();

    int skipped = 0;
    for (int i = 0; i < ListNum; i++) {
        const int src = from.sel + i, dst = to.sel + i;
        if (src >= FILE_LIST_ROWS || dst >= FILE_LIST_ROWS)
            break;
        for (const FileListCell* c = from.rows[src].cells; c; c = c->next) {
            if (c->hidden || c->shadowed)
                continue;
            if (!mm && RegionGrp == 23 && to.dev == FDEV_REGISTER &&
                (register_existdata(dst, toN, c->name) || sameNameEarlier(from, i, c))) {
                skipped++;
                continue;
            }
            const RegisterFileInfo si = infoOf(src, c, c->device);
            const RegisterFileInfo di = infoOf(dst, c, c->device & 0xFF);
            char source[XFER_PATH], destination[XFER_PATH];
            if (name(&si, source, from.dev, from.dir, sizeof source) != 0 ||
                name(&di, destination, to.dev, to.dir, sizeof destination) != 0)
                continue;
            if (File_XferList_Add(&FileXferList, source, destination) != 0)
                continue;
            if (!mm && from.dev == FDEV_REGISTER && RegionGrp == 0)
                addVersionFiles(source, destination);
            tagNewNodes(dst);
        }
    }
    if (skipped)
        PaneMessage_Create("File Frame Memory", 2,
                           fromN == 0 ? "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading "
                                        "that will cause duplicate\n    register name."
                                      : "Some requests are skipped. \nFollowing operation is not permitted.  - Loading "
                                        "that will cause duplicate\n    register name.");
    if (!FileXferList)
        return -1;
    gXferPage = GL_NowPage;
    if (mm) {
        const int mode = from.dev == FDEV_REGISTER ? 1 : to.dev == FDEV_REGISTER ? 2 : 0;
        if (MM_File_ExecCopyList(mode, &FileXferList, result, 0) < 0) {
            File_XferList_RemoveAll(&FileXferList);
            return -1;
        }
        return 0;
    }
    if (fileDevice(from.dev) && fileDevice(to.dev)) {
        if (File_ExecCopyList(&FileXferList, result, 0) < 0) {
            File_XferList_RemoveAll(&FileXferList);
            return -1;
        }
        return 0;
    }
    BkgdFileTransfer_Set(GL_NowPage, 1);
    if (File_ExecTransferList(&FileXferList, result, 0) < 0) {
        BkgdFileTransfer_Set(GL_NowPage, 0);
        File_XferList_RemoveAll(&FileXferList);
        return -1;
    }
    return 0;
}

void afterList(int first, int second)
{
    // A background list may end while another group's page is shown: its widgets are not ours,
    // and the lists are filled again when the File page is entered.
    if (Page && Page->id == gXferPage) {
        list_init(first);
        list_init(second);
        dual_init();
    }
    xferlist_result_display();
    if (BkgdFileTransfer_Check(0)) {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
    }
}

bool underFolderList(const char* source, int* folder)
{
    const char* at = strstr(source, "/FMEMFOL/");
    if (!at)
        return false;
    at += 9;
    const char* end = strchr(at, '/');
    if (!end)
        return false;
    const std::string name(at, end);
    const int top = std::min(FolderListMax, 12) - 1;
    for (int i = 1; i <= top && i < FolderListMax; i++)
        if (name == FolderList[i].name) {
            *folder = i;
            return true;
        }
    return false;
}

}  // namespace

int FileXfer_RemoveLocal(const char* path, const char* root)
{
    if (!path || strncmp(path, "MYHOST:", 7) != 0)
        return -1;
    const char* local = path + 7;
    if (root && strncmp(root, "MYHOST:", 7) == 0) {
        const char* r = root + 7;
        if (strncmp(local, r, strlen(r)) != 0 || strstr(local, "/../") || strstr(local, "/./")) {
            Log_Output(2, LOG_MODULE, "remove refused (outside %s): %s", r, local);
            return -1;
        }
        // A link inside the tree must not carry the removal outside it.
        char realRoot[PATH_MAX], realDir[PATH_MAX];
        const std::string mapped = PanelPath(local);
        const std::string dir = dirOf(mapped.c_str());
        if (!realpath(PanelPath(r).c_str(), realRoot) || !realpath(dir.c_str(), realDir))
            return 0;  // nothing there to remove
        const size_t n = strlen(realRoot);
        if (strncmp(realDir, realRoot, n) != 0 || (realDir[n] != '/' && realDir[n] != 0)) {
            Log_Output(2, LOG_MODULE, "remove refused (link out of the tree): %s", local);
            return -1;
        }
    }
    const std::string mapped = PanelPath(local);
    struct stat st;
    if (board_lstat(mapped, &st) != 0)
        return 0;
    if (S_ISDIR(st.st_mode))
        return -1;
    Log_Output(2, LOG_MODULE, "remove %s", local);
    return board_remove(mapped) == 0 ? 0 : -1;
}

int FileXfer_AddVersionFiles(const char* source, const char* destination)
{
    addVersionFiles(source, destination);
    return 0;
}

int dual_a2b_sel() { return transfer(0, 1, dual_a2b_result); }
int dual_b2a_sel() { return transfer(1, 0, dual_b2a_result); }
int mm_dual_a2b_sel() { return transfer(0, 1, dual_a2b_result, true); }
int mm_dual_b2a_sel() { return transfer(1, 0, dual_b2a_result, true); }

int dual_a2b_result(int, int, const char* text, const char*)
{
    if (text)
        return 0;  // a node's progress, not the end
    afterList(1, 0);
    return 0;
}

int dual_b2a_result(int, int, const char* text, const char*)
{
    if (text)
        return 0;
    afterList(0, 1);
    return 0;
}

int register_existdata(int row, int side, const char* name)
{
    const int dev = side ? DevB : DevA;
    if (dev != FDEV_REGISTER || !name)
        return 0;
    const FileListRow* rows = side ? ListB : ListA;
    for (int i = 0; i < SYS_FmemRegMax && i < FILE_LIST_ROWS; i++) {
        if (i == row)
            continue;
        for (const FileListCell* c = rows[i].cells; c; c = c->next)
            if (strcmp(c->name, name) == 0)
                return 1;
    }
    return 0;
}

int xferlist_result_display()
{
    Err_Clear();
    std::vector<int> told;
    for (const XferNode* n = FileXferList; n; n = n->next) {
        if (n->state == XFER_NG) {
            Err_Add("%s", n->result);
            // The list names the file and the answer; the log keeps both ends of the transfer.
            Log_Output(9, LOG_MODULE, "transfer failed: %s -> %s: %s", n->source, n->destination, n->result);
            listTransferredPart(n, &told);
            AutoLoad = AutoSave = 0;
            // What a failed transfer left under the destination's name on this panel is no
            // register's file: a list would take it for a good one.
            FileXfer_RemoveLocal(n->destination, nullptr);
        } else if (n->state == XFER_ERROR) {
            AutoLoad = AutoSave = 0;
        } else if (n->state == XFER_OK) {
            int folder = 0;
            if (FMEMAllLoad && underFolderList(n->source, &folder)) {
                const char* file = strrchr(n->source, '/');
                std::string name = file ? file + 1 : n->source;
                name = name.substr(0, name.find('.'));
                // The switcher whose name is "SWR" and the last character of the device directory.
                const char* dev = strstr(n->source, "/SWR000D");
                const char digit = dev ? dev[10] : 0;
                for (int s = 0; s < SYS_MySwrMax; s++) {
                    const DeviceRecord* r = DEV_MySwr[s];
                    if (r && r->name[0] == 'S' && r->name[3] == digit && r->name[4] == 0)
                        Net_SendCommandFormat("put %d@Frame Mem@Folder@Move Still#0,%s,%d", 16 * (s + 1), name.c_str(),
                                              folder);
                }
            } else if (strstr(n->source, "MYHOST:") && strstr(n->source, ".GUI_") && strstr(n->source, ".PST") &&
                       strstr(n->destination, "PNL") && strstr(n->destination, ":GUI_") &&
                       strstr(n->destination, ".PST")) {
                Net_SendCommand("put Info@Operation Setup Data@SRAM Map KeyCode#true");
            }
        }
    }
    gNodeRows.clear();
    int listed = 0;
    if (Err_GetMax() > 0) {
        GL_CreatePage = 0x99000000;
        listed = 1;
    } else if (BkgdFileTransfer_Check(0)) {
        Page_AskAgain();
    }
    if (AutoLoad)
        AutoLoadRequest = GL_ContinuousLoad;
    if (AutoSave)
        AutoSaveRequest = GL_ContinuousLoad;
    return listed;
}

int bkgdfiletransfer_progressbar_restore()
{
    if (!BkgdFileTransfer_Check(GL_NowPage))
        return 0;
    RefreshScreen();
    const int pane = PaneProgress_RestoreCreate(1);
    BkgdFileTransfer_ReplacePaneID(pane);
    BkgdFileTransfer_SetPaneID(pane);
    return 0;
}
