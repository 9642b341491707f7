// The File page framework: lists of register slots, their cells, the dual list page's
// selection, knobs, devices and directories, and the directory lists of the disk devices.
#include "pages/file/filelist.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/files.h"
#include "base/ini.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

// Rows are indexed from 0; the slot number on screen is the list's minimum plus the index.
FileListRow ListA[FILE_LIST_ROWS], ListB[FILE_LIST_ROWS], ListC[FILE_LIST_ROWS];
int ListSelA = 0, ListSelB = 0, ListSelC = 0;
int ListMinA = 1, ListMinB = 1, ListMinC = 1;
int ListMaxA = 0, ListMaxB = 0, ListMaxC = 0;
int FileFindIDA = 0, FileFindIDB = 0, FileFindIDC = 0;
// One row count serves both sides of the dual page, so a transfer covers equally long ranges.
int ListNum = 1, ListNumMax = 1;
int FromToA_Redraw = 0, FromToB_Redraw = 0, FromToC_Redraw = 0;
RegisterInitFn RegisterInitFunc = nullptr;

DirListEntry DirListHDD[DIRLIST_HDD_MAX], DirListMC[DIRLIST_MC_MAX], DirListNet[DIRLIST_NET_MAX];
int DirListHDDMax = 0, DirListMCMax = 0, DirListNetMax = 0;
// Set by startDirList once a listing has started and cleared by the result with a null path.
int GettingDirListHDD = 0, GettingDirListMC = 0, GettingDirListNet = 0;
DirListEntry FolderList[FOLDER_LIST_MAX];
int FolderListMax = 0;
int AllLoadCount = 0;
int DevA_PaneID = 0, DevB_PaneID = 0, DirA_PaneID = 0, DirB_PaneID = 0;

namespace {

enum { LOG_MODULE = 20 };

// Shared by the device and directory menus. The directory entries point into the directory lists'
// own name buffers.
PaneItem BtnSel[BTN_SEL_MAX];
char FolderPath[320];
int GettingFolderList = 0;
// Insertion never sorts into these leading rows: 2 for the HDD when PWON_LD and SYSTEM are
// offered, 0 for the memory card.
int FixedDirRows[4];  // rows a directory list starts with, by device kind

// One list's state, reached by index.
struct Side {
    FileListRow* rows;
    int& dev;
    char* devStr;
    char* dir;
    char* dirHdd;
    char* dirMc;
    char* dirNet;
    int& sel;
    int& min;
    int& max;
    int& find;
    int& redraw;
    int lsId;  // list widget id on its page
};

// The references and pointers lead to the globals, so a write through the returned Side changes
// the list itself. A number other than 0 or 1 yields list C, hence the range checks in the callers
// that take n from outside.
Side side(int n)
{
    switch (n) {
    case 0: return {ListA, DevA, DevStrA, DirA, DirA_HDD, DirA_MC, DirA_Net, ListSelA, ListMinA, ListMaxA, FileFindIDA, FromToA_Redraw, 1};
    case 1: return {ListB, DevB, DevStrB, DirB, DirB_HDD, DirB_MC, DirB_Net, ListSelB, ListMinB, ListMaxB, FileFindIDB, FromToB_Redraw, 2};
    default: return {ListC, DevC, DevStrC, DirC, DirC_HDD, DirC_MC, DirC_Net, ListSelC, ListMinC, ListMaxC, FileFindIDC, FromToC_Redraw, 1};
    }
}

// Bits 8 to 11 tell the two id forms apart: 0x201 is a full id, 0x001 is not.
bool fullId(int device) { return (device & 0xF00) != 0; }

// For other groups drawing stops at index 98, which is the 99th row, though the row data is still
// kept.
bool rowsAbove98Drawn(int group) { return group == 21 || group == 23 || group == 35; }

const char* deviceCaption(int dev)
{
    switch (dev) {
    case FDEV_REGISTER: return "Register";
    case FDEV_HDD: return "HDD";
    case FDEV_MEMCARD: return "Memory\nCard";
    case FDEV_NETWORK: return "Network";
    default: return "";
    }
}

// Takes the next pointer before the delete. The widget is not touched, so the caller has to clear
// or redraw it.
void freeRow(FileListRow& r, int row)
{
    for (FileListCell* c = r.cells; c;) {
        FileListCell* next = c->next;
        Log_Output(3, LOG_MODULE, "cell removed (no=%d main=%d sub=%d dev=%d)", row, c->main, c->sub, c->device);
        delete c;
        c = next;
    }
    r.cells = nullptr;
    r.name[0] = r.date[0] = 0;
}

// The region cells of a full id lose their shadow once no "000"-form cell of it is left.
void reshadow(FileListRow& r, int main, int sub)
{
    // Two passes are needed, as the short form may come after the full ids in the chain.
    bool shortForm = false;
    for (FileListCell* c = r.cells; c; c = c->next)
        if (c->main == main && c->sub == sub && !fullId(c->device))
            shortForm = true;
    for (FileListCell* c = r.cells; c; c = c->next)
        if (c->main == main && c->sub == sub && fullId(c->device))
            c->shadowed = shortForm ? 1 : 0;
}

// The directory list of a disk device and its capacity.
struct DirList {
    DirListEntry* entries;
    int& count;
    int& busy;
    int capacity;
};
// The default case is the network, so a kind must be checked before it gets here.
DirList dirList(int kind)
{
    switch (kind) {
    case FDEV_HDD: return {DirListHDD, DirListHDDMax, GettingDirListHDD, DIRLIST_HDD_MAX};
    case FDEV_MEMCARD: return {DirListMC, DirListMCMax, GettingDirListMC, DIRLIST_MC_MAX};
    default: return {DirListNet, DirListNetMax, GettingDirListNet, DIRLIST_NET_MAX};
    }
}

int refreshDirList(int dev)
{
    switch (dev) {
    case FDEV_HDD: return get_dirlist_hdd();
    case FDEV_MEMCARD: return get_dirlist_mc();
    case FDEV_NETWORK: return get_dirlist_net();
    default: return 0;
    }
}

// The power-on load directory is offered on the File pages of the Effect, Snapshot, Shotbox
// and Macro and Frame Memory groups, but not on Menu Macro and File Name Data.
bool offersPowerOnDir()
{
    const PageId p = GL_NowPage;
    if ((p >> 24) != 0x71)
        return false;
    const int group = (p >> 20) & 0xF;
    if (group < 2 || group > 5)
        return false;
    const PageId page = p >> 16;
    return page != 0x7144 && page != 0x7153;
}

std::string rootOf(int kind) { return FileName_Root(kind); }

// A null path, the end of the listing, is passed on as it is; the root is rebuilt from the kind
// that was handed over at the start.
int dirListCallback(int, int kind, const char* path, const char* date)
{
    return FileDirList_Result(kind, rootOf(kind).c_str(), path, date);
}

int startDirList(int kind)
{
    // A second start while busy is refused, because resetting the count would mix the results of
    // two listings in one array.
    DirList d = dirList(kind);
    if (d.busy)
        return -1;
    d.count = 0;
    auto fixed = [&](const char* name) {
        qlx_strncpy(d.entries[d.count].name, name, sizeof d.entries[0].name);
        d.entries[d.count].date[0] = 0;
        d.count++;
    };
    // The one way PWON_LD gets into the list, as FileDirList_Result drops it when the disk reports
    // it.
    if (kind == FDEV_HDD && GL_AutoLoad && offersPowerOnDir())
        fixed("PWON_LD");
    if (kind != FDEV_MEMCARD)
        fixed("SYSTEM");
    FixedDirRows[kind] = d.count;
    // If the listing cannot start, the fixed rows remain on offer and the busy flag stays clear,
    // so a later call may try again.
    if (File_ExecListDir(rootOf(kind).c_str(), dirListCallback, kind) < 0)
        return -1;
    d.busy = 1;
    return 0;
}

// The directory a listing result names directly below root: false for a file, a deeper path,
// another root or a name that cannot stand in a path (logged).
bool listedDirectory(const char* root, const char* path, std::string& name)
{
    // The helper answers with the path on its own host, without the host's "MYHOST:".
    if (strncmp(root, "MYHOST:", 7) == 0 && strncmp(path, "MYHOST:", 7) != 0)
        root += 7;
    const size_t n = strlen(root);
    if (strncmp(path, root, n) != 0)
        return false;
    // With root "/d/", the path "/d/SHOW/" gives "SHOW" and "/d/SHOW/x" fails for want of a final
    // slash. "/d/A/B/" leaves "A/B", which is up to FileName_ComponentOk to refuse.
    name = path + n;
    if (name.empty() || name.back() != '/')
        return false;
    name.pop_back();
    if (!FileName_ComponentOk(name.c_str())) {
        Log_Output(4, LOG_MODULE, "directory dropped: %.60s", path);
        return false;
    }
    return true;
}

int folderCallback(int, int, const char* path, const char*)
{
    if (!path) {
        GettingFolderList = 0;
        // One more than the folders found, at most 12: no folders give 1, five give 6, eleven or
        // more give 12.
        AllLoadCount = std::min(FolderListMax + 1, 12);
        return 0;
    }
    std::string name;
    if (!listedDirectory(FolderPath, path, name) || FolderListMax >= FOLDER_LIST_MAX)
        return -1;
    qlx_strncpy(FolderList[FolderListMax].name, name.c_str(), sizeof FolderList[0].name);
    FolderListMax++;
    return 0;
}

}  // namespace

FileListRow* FileList_Rows(int n) { return n >= 0 && n <= 2 ? side(n).rows : nullptr; }

// ---------------------------------------------------------------- cells

int existnum(const FileListRow* row)
{
    // Hidden cells lie outside the selected regions and shadowed ones repeat a short-form cell, so
    // neither counts as an item.
    int n = 0;
    for (const FileListCell* c = row ? row->cells : nullptr; c; c = c->next)
        if (!c->hidden && !c->shadowed)
            n++;
    return n;
}

// Returns 1 for a visible cell, -1 if the matches are hidden, 0 for none. A hidden match does not
// end the search, since another device's cell for the same region may be visible.
int exist(const FileListRow* row, int main, int sub)
{
    int r = 0;
    for (const FileListCell* c = row ? row->cells : nullptr; c; c = c->next) {
        if (c->main != main || c->sub != sub || c->shadowed)
            continue;
        if (!c->hidden)
            return 1;
        r = -1;
    }
    return r;
}

// The first unshadowed match decides, and a hidden one reports 0 even when its lock is set.
int register_lock(const FileListRow* row, int main, int sub)
{
    for (const FileListCell* c = row ? row->cells : nullptr; c; c = c->next)
        if (c->main == main && c->sub == sub && !c->shadowed)
            return !c->hidden && c->lock ? 1 : 0;
    return 0;
}

// Adds or updates the cell of one region in a row, then redraws that row. Returns -2 for a region
// unknown to the current group and -1 for a row outside the list, so RegionGrp and the list's
// maximum must be set before results come in.
int cell_add(int n, const RegisterFileInfo* info, const char* date)
{
    if (!info || n < 0 || n > 2)
        return -1;
    if (PaneRegion_GetGrpID(RegionGrp, info->main, info->sub) == 0)
        return -2;
    Side s = side(n);
    const int row = info->index;
    if (row < 0 || row >= s.max)
        return -1;
    // Checked before the chain is changed, so a refused name leaves the row as it was.
    if (!FileName_ComponentOk(info->name, 1)) {
        Log_Output(2, LOG_MODULE, "cell refused (no=%d main=%d sub=%d dev=%d): name \"%.40s\"", row, info->main,
                   info->sub, info->device, info->name);
        return -3;
    }
    FileListRow& r = s.rows[row];
    int shadowed = 0;
    // Both arrival orders end alike: a full id that comes second is marked here, and one that came
    // first is marked in the else branch when the short form arrives.
    if (fullId(info->device)) {
        for (FileListCell* c = r.cells; c; c = c->next)
            if (c->main == info->main && c->sub == info->sub && !fullId(c->device))
                shadowed = 1;
    } else {
        for (FileListCell* c = r.cells; c; c = c->next)
            if (c->main == info->main && c->sub == info->sub && fullId(c->device))
                c->shadowed = 1;
    }
    FileListCell* cell = nullptr;
    // A repeated result for the same region and device overwrites its cell, so the item count does
    // not grow.
    for (FileListCell* c = r.cells; c; c = c->next)
        if (c->main == info->main && c->sub == info->sub && c->device == info->device)
            cell = c;
    if (!cell) {
        cell = new FileListCell{};
        // Walking the links rather than the cells lets an empty row and a filled one share the
        // same append.
        FileListCell** tail = &r.cells;
        while (*tail)
            tail = &(*tail)->next;
        *tail = cell;
        Log_Output(3, LOG_MODULE, "cell add (no=%d main=%d sub=%d dev=%d)", row, info->main, info->sub, info->device);
    }
    cell->main = info->main;
    cell->sub = info->sub;
    cell->device = info->device;
    qlx_strncpy(cell->name, info->name, sizeof cell->name);
    qlx_strncpy(cell->date, date ? date : "", sizeof cell->date);
    // Provisional: list_setdata below works out hidden again from the selected regions.
    cell->hidden = 0;
    cell->lock = info->lock;
    cell->shadowed = shadowed;
    list_setdata(s.rows, row, n);
    return 0;
}

int cell_remove(int n, const RegisterFileInfo* info)
{
    if (!info || n < 0 || n > 2)
        return -1;
    Side s = side(n);
    const int row = info->index;
    if (row < 0 || row >= s.max)
        return -1;
    FileListRow& r = s.rows[row];
    // at points to the link that leads to the cell, so the first cell is unlinked like any other.
    for (FileListCell** at = &r.cells; *at; at = &(*at)->next) {
        FileListCell* c = *at;
        if (c->main == info->main && c->sub == info->sub && c->device == info->device) {
            *at = c->next;
            Log_Output(3, LOG_MODULE, "cell removed (no=%d main=%d sub=%d dev=%d)", row, c->main, c->sub, c->device);
            delete c;
            // Must follow the unlinking; with the short form gone, the full ids it shadowed count
            // again.
            reshadow(r, info->main, info->sub);
            list_setdata(s.rows, row, n);
            return 0;
        }
    }
    return -1;
}

int cell_removeall(int n)
{
    if (n < 0 || n > 2)
        return 0;
    Side s = side(n);
    // Frees up to the current maximum, so list_init calls this before it sets a new one.
    for (int i = 0; i < s.max && i < FILE_LIST_ROWS; i++)
        freeRow(s.rows[i], i);
    // List C shares widget number 1 with list A and is cleared only on a page with an odd id, the
    // kind detailSel opens.
    if (n < 2 || GL_NowPage & 1)
        LS_ClearData(s.lsId);
    return 0;
}

// Rebuilds the row's name, date and hidden flags from its cells. The hidden flags are worked out
// nowhere else, so a change of the selected regions needs another run.
int list_setdata(FileListRow* list, int row, int n)
{
    if (!list || row < 0 || row >= FILE_LIST_ROWS)
        return 0;
    FileListRow& r = list[row];
    r.name[0] = r.date[0] = 0;
    const int group = RegionGrp;
    // The cell of the reference region gives the row its name; the other shown cells only add to
    // the item count.
    const int ref = PaneRegion_GetRef(group);
    const FileListCell* only = nullptr;
    int visible = 0;
    for (FileListCell* c = r.cells; c; c = c->next) {
        if (c->shadowed)
            continue;
        const int id = PaneRegion_GetGrpID(group, c->main, c->sub);
        const bool shown = id != 0 && PaneRegion_IsSelected(group, id) > 0 && (group != 40 || c->name[0]);
        c->hidden = shown ? 0 : 1;
        if (!shown)
            continue;
        visible++;
        only = c;
        if (id == ref) {
            qlx_strncpy(r.name, c->name, sizeof r.name);
            qlx_strncpy(r.date, c->date, sizeof r.date);
        }
    }
    // A set-up slot that holds only the menu program's own set-up shows that one's name.
    if (group == 0 && !r.name[0] && visible == 1 && ref == 512 && PaneRegion_GetGrpID(group, only->main, only->sub) == 516) {
        qlx_strncpy(r.name, only->name, sizeof r.name);
        qlx_strncpy(r.date, only->date, sizeof r.date);
    }
    // The row data is complete by now; list C and rows that are not drawn skip just the widget.
    if (n > 1 || (row > 98 && !rowsAbove98Drawn(group)))
        return 0;
    const int id = side(n).lsId;
    LS_SetData(id, 1, row, r.name);
    LS_SetData(id, 2, row, visible ? NumStr(visible) : "");
    LS_SetHStatus(id, row, visible ? LST_NORMAL : LST_GREY);
    return 0;
}

int list_setalldata(int n)
{
    if (n < 0 || n > 2)
        return 0;
    Side s = side(n);
    for (int i = 0; i < s.max; i++)
        list_setdata(s.rows, i, n);
    if (n < 2)
        LS_RedrawData(s.lsId);
    return 0;
}

// A negative result may come from name2info or from cell_add, so the number alone does not tell
// which of them refused the path.
int find_tly(const char* path, const char* date, int n)
{
    if (!path)
        return -1;
    char copy[XFER_PATH * 2];
    qlx_strncpy(copy, path, sizeof copy);
    RegisterFileInfo info;
    const int rc = name2info(copy, &info);
    if (rc < 0) {
        Log_Output(4, LOG_MODULE, "find result dropped (%d): %.120s", rc, path);
        return rc;
    }
    return cell_add(n, &info, date);
}

// Empties the list, sizes it for its device, starts the fill, then fits the selection to the new
// size. Registers are filled through RegisterInitFunc, disk devices through a find.
int list_init(int n)
{
    if (n < 0 || n > 2)
        return -1;
    Side s = side(n);
    // With auto load off this directory is no longer offered. The remembered HDD directory changes
    // too, or devChange would bring it back.
    if (s.dev == FDEV_HDD && !GL_AutoLoad && strcmp(s.dir, "PWON_LD") == 0) {
        qlx_strncpy(s.dir, "SYSTEM", 16);
        qlx_strncpy(s.dirHdd, "SYSTEM", 16);
    }
    const PageId page = GL_NowPage >> 16;
    // Index 4 on page 0x7122 is therefore shown as slot 105.
    s.min = page == 0x7122 ? 101 : page == 0x7123 ? 201 : page == 0x7124 ? 301 : 1;
    cell_removeall(n);
    s.find = 0;
    int max = 0;
    if (s.dev == FDEV_REGISTER) {
        max = RegionGrp == 40 ? 1 : register_num(RegionGrp);
    } else if (s.dev != FDEV_FTP) {
        max = register_num(RegionGrp);
        // On disk a group with 1 register gets 10 rows and one with 50 gets 99; 0 stays empty and
        // 99 or more stay as they are.
        if (max == 1)
            max = 10;
        else if (max >= 2 && max <= 98)
            max = 99;
    }
    // Set before the fill, because cell_add refuses rows at or beyond the maximum.
    s.max = std::min(max, (int)FILE_LIST_ROWS);
    if (s.dev == FDEV_REGISTER) {
        if (RegisterInitFunc)
            RegisterInitFunc(n);
    } else if (s.dev != FDEV_FTP) {
        char path[XFER_PATH];
        if (FileName_DirPath(s.dev, s.dir, PaneRegion_GetGrpCategoryStr(RegionGrp), path, sizeof path) == 0) {
            const int label = File_ExecFind(path, "*.*.*", nullptr, 0);
            // 0 means that no find is running for this list, also when the start failed.
            s.find = label > 0 ? label : 0;
        }
        refreshDirList(s.dev);
    }
    // With 10 rows, a selection at index 50 moves to 9, and a count of 5 then shrinks to 1.
    if (s.sel > s.max - 1)
        s.sel = std::max(0, s.max - 1);
    if (s.max > 0 && s.sel + ListNum > s.max)
        ListNum = s.max - s.sel;
    if (ListNum < 1)
        ListNum = 1;
    if (n < 2) {
        for (int i = 0; i < s.max; i++) {
            if (i > 98 && !rowsAbove98Drawn(RegionGrp))
                break;
            LS_SetData(s.lsId, 0, i, NumStr(s.min + i));
            LS_SetData(s.lsId, 1, i, s.rows[i].name);
            // Disk rows start grey; list_setdata turns a row normal once it has a visible cell.
            if (s.dev != FDEV_REGISTER)
                LS_SetHStatus(s.lsId, i, LST_GREY);
        }
        LS_SetNData(s.lsId, rowsAbove98Drawn(RegionGrp) ? s.max : std::min(s.max, 99));
        LS_RedrawData(s.lsId);
    }
    return 0;
}

// ---------------------------------------------------------------- the dual list page

namespace {
// The selected register range above a list: "%d", or "%d ... %d" for several rows.
int fromTo(int n, int x)
{
    Side s = side(n);
    s.redraw = 0;
    char text[32] = "";
    // With a minimum of 101, selection 4 and 3 rows, this prints "105 ... 107". For a single row
    // the format ignores the last argument, which C allows.
    if (s.max > 0)
        snprintf(text, sizeof text, ListNum > 1 ? "%d ... %d" : "%d", s.min + s.sel, s.min + s.sel + ListNum - 1);
    TDL_FillRectS(x, 128, x + 255, 145, 0x100E18);
    TDL_SymbolS(x + 4, 129, text, 7, 0xFFFFFF);
    TDL_UpdateRect(x, 128, x + 255, 145);
    return 0;
}
}  // namespace

int dual_fromtoA_redraw() { return fromTo(0, 100); }
int dual_fromtoB_redraw() { return fromTo(1, 440); }

// Relies on the sizes and selections that list_init leaves, so both lists have to be set up first.
int dual_init()
{
    BT_SetCaption(1, DevStrA);
    BT_SetCaption(2, DirA);
    BT_SetCaption(3, DevStrB);
    BT_SetCaption(4, DirB);
    BT_SetDisable(2, DevA == FDEV_REGISTER);
    BT_SetDisable(4, DevB == FDEV_REGISTER);
    // Named from the register side: with A on Register, left to right is "Save" and right to left
    // "Load"; with only B there they swap, and between two disk devices both read "Copy".
    const char* a2b = DevA == FDEV_REGISTER ? "Save" : DevB == FDEV_REGISTER ? "Load" : "Copy";
    const char* b2a = DevA == FDEV_REGISTER ? "Load" : DevB == FDEV_REGISTER ? "Save" : "Copy";
    BT_SetCaption(5, a2b);
    BT_SetCaption(6, b2a);
    // A range has to fit both lists: 99 rows against 10 allow 10. An empty list still leaves 1,
    // which keeps the knob range valid.
    ListNumMax = std::max(1, std::min(ListMaxA, ListMaxB));
    if (ListNum > ListNumMax)
        ListNum = ListNumMax;
    NB_SetMinMax(1, ListMinA, ListMinA + std::max(ListMaxA, 1) - 1);
    NB_SetMinMax(2, ListMinB, ListMinB + std::max(ListMaxB, 1) - 1);
    NB_SetMinMax(3, 1, ListNumMax);
    NB_SetVar(1, ListMinA + ListSelA);
    NB_SetVar(2, ListMinB + ListSelB);
    NB_SetVar(3, ListNum);
    LS_SetFromN(1, ListSelA, ListNum, 3);
    LS_SetFromN(2, ListSelB, ListNum, 3);
    LS_SetALL(1, ListNum >= ListNumMax);
    LS_SetALL(2, ListNum >= ListNumMax);
    FromToA_Redraw = FromToB_Redraw = 1;
    return 0;
}

namespace {

// A touched row becomes the first selected, moved up so that ListNum rows fit.
int listSel(int n, int row)
{
    // With 99 rows and a count of 5, touching index 97 selects from 94, so the range ends on the
    // last row.
    Side s = side(n);
    if (row < 0 || row >= s.max)
        return -1;
    s.sel = std::max(0, std::min(row, s.max - ListNum));
    LS_SetFromN(s.lsId, s.sel, ListNum, 0);
    NB_SetVar(n + 1, s.min + s.sel);
    s.redraw = 1;
    return 0;
}

int knobList(int n, int value)
{
    // value is a slot number, not an index. With slots 1 to 99 and a count of 5, turning to 98
    // stops at index 94 and the knob is set back to 95.
    Side s = side(n);
    if (value < s.min || value > s.min + s.max - 1)
        return -1;
    int first = value - s.min;
    if (first > s.max - ListNum) {
        first = std::max(0, s.max - ListNum);
        NB_SetVar(n + 1, s.max + s.min - ListNum);
    }
    s.sel = first;
    LS_SetFromN(s.lsId, s.sel, ListNum, 1);
    s.redraw = 1;
    return 0;
}

int devSel(int n)
{
    // Register is offered only while the other side is on a disk device, so the menu does not put
    // both sides on Register.
    Side s = side(n);
    const int other = side(1 - n).dev;
    int k = 0;
    if (other >= FDEV_HDD && other <= FDEV_NETWORK && RegionGrp != 24 && RegionGrp != 25)
        BtnSel[k++] = {256, "Register", 0};
    BtnSel[k++] = {512, "HDD", 0};
    BtnSel[k++] = {768, "Memory\nCard", 0};
    if (GL_NFS_Mounted)
        BtnSel[k++] = {1024, "Network", 0};
    BtnSel[k] = {-1, nullptr, 0};
    const int pane = PanePullDown_Create(BtnSel, n == 0 ? 110 : 460, 130);
    (n == 0 ? DevA_PaneID : DevB_PaneID) = pane;
    (void)s;
    return 0;
}

// Takes the ids devSel put in the menu. A disk device gets back its own last directory, while
// Register leaves the directory text unchanged. The list is not refilled here.
int devChange(int n, int id)
{
    Side s = side(n);
    switch (id) {
    case 256:
        if (RegionGrp == 24)
            return -1;
        s.dev = FDEV_REGISTER;
        break;
    case 512:
        s.dev = FDEV_HDD;
        qlx_strncpy(s.dir, s.dirHdd, 16);
        break;
    case 768:
        s.dev = FDEV_MEMCARD;
        qlx_strncpy(s.dir, s.dirMc, 16);
        Usb_Auto_Scan();
        break;
    case 1024:
        s.dev = FDEV_NETWORK;
        qlx_strncpy(s.dir, s.dirNet, 16);
        break;
    default: return -1;
    }
    qlx_strncpy(s.devStr, deviceCaption(s.dev), 16);
    return 0;
}

int dirSel(int n)
{
    Side s = side(n);
    if (s.dev < FDEV_HDD || s.dev > FDEV_NETWORK)
        return -1;
    const DirList d = dirList(s.dev);
    if (d.count <= 0)
        return -1;
    // Ids are the list index plus 1, which dirChange takes off again; the loop stops one short to
    // leave room for the -1 end entry.
    int k = 0;
    for (; k < d.count && k < BTN_SEL_MAX - 1; k++)
        BtnSel[k] = {k + 1, d.entries[k].name, 0};
    BtnSel[k] = {-1, nullptr, 0};
    (n == 0 ? DirA_PaneID : DirB_PaneID) = PaneDirectory_Create(BtnSel, 157, 105, s.dir);
    return 0;
}

int dirChange(int n, int id)
{
    Side s = side(n);
    if (s.dev < FDEV_HDD || s.dev > FDEV_NETWORK)
        return -1;
    const DirList d = dirList(s.dev);
    // Tested against the present count, as a new listing may have shortened the list since the
    // menu opened.
    if (id < 1 || id > d.count)
        return -1;
    qlx_strncpy(s.dir, d.entries[id - 1].name, 16);
    char* last = s.dev == FDEV_HDD ? s.dirHdd : s.dev == FDEV_MEMCARD ? s.dirMc : s.dirNet;
    qlx_strncpy(last, s.dir, 16);
    return 0;
}

// Hands the side's device, directory and selection to list C and asks for the page whose id has
// the lowest bit set.
int detailSel(int n)
{
    Side s = side(n);
    DevC = s.dev;
    qlx_strncpy(DevStrC, s.devStr, sizeof DevStrC);
    qlx_strncpy(DirC, s.dir, sizeof DirC);
    ListSelC = s.sel;
    GL_CreatePage = GL_NowPage | 1;
    return 0;
}

}  // namespace

int dual_listA_sel(int row) { return listSel(0, row); }
int dual_listB_sel(int row) { return listSel(1, row); }
int dual_knob_listA(int value) { return knobList(0, value); }
int dual_knob_listB(int value) { return knobList(1, value); }

// Keeps the first row where the new count allows: with 99 rows and selection 96, a count of 10
// moves it to 89.
int dual_knob_num(int value)
{
    if (value < 1 || value > ListNumMax)
        return -1;
    ListNum = value;
    for (int n = 0; n < 2; n++) {
        Side s = side(n);
        s.sel = std::max(0, std::min(s.sel, s.max - ListNum));
        NB_SetVar(n + 1, s.min + s.sel);
        LS_SetFromN(s.lsId, s.sel, ListNum, 2);
        LS_SetALL(s.lsId, 0);
        s.redraw = 1;
    }
    return 0;
}

// Switching on selects from the top of both lists, as far as the shorter one reaches; switching
// off keeps one row at the present selection.
int dual_list_all(int n)
{
    const bool on = LS_GetALL(n + 1) > 0;
    ListNum = on ? ListNumMax : 1;
    if (on)
        ListSelA = ListSelB = 0;
    for (int k = 0; k < 2; k++) {
        Side s = side(k);
        LS_SetALL(s.lsId, on);
        LS_SetFromN(s.lsId, s.sel, ListNum, on ? 1 : 0);
        NB_SetVar(k + 1, s.min + s.sel);
        s.redraw = 1;
    }
    NB_SetVar(3, ListNum);
    return 0;
}

int dual_devA_sel() { return devSel(0); }
int dual_devB_sel() { return devSel(1); }
int dual_devA_change(int id) { return devChange(0, id); }
int dual_devB_change(int id) { return devChange(1, id); }
int dual_dirA_sel() { return dirSel(0); }
int dual_dirB_sel() { return dirSel(1); }
int dual_dirA_change(int id) { return dirChange(0, id); }
int dual_dirB_change(int id) { return dirChange(1, id); }
int dual_detailA_sel() { return detailSel(0); }
int dual_detailB_sel() { return detailSel(1); }

// ---------------------------------------------------------------- directory lists

int get_dirlist_hdd() { return startDirList(FDEV_HDD); }
int get_dirlist_mc() { return startDirList(FDEV_MEMCARD); }
int get_dirlist_net() { return startDirList(FDEV_NETWORK); }

// Takes one listing result, or the end of the listing when path is null, which allows the next
// start.
int FileDirList_Result(int kind, const char* root, const char* path, const char* date)
{
    if (kind < FDEV_HDD || kind > FDEV_NETWORK)
        return -1;
    DirList d = dirList(kind);
    if (!path) {
        d.busy = 0;
        return 0;
    }
    std::string name;
    if (!listedDirectory(root, path, name))
        return -1;
    if (kind == FDEV_HDD && strcmp(name.c_str(), "PWON_LD") == 0)
        return -1;
    const int fixed = FixedDirRows[kind];
    // SYSTEM already stands in a fixed row, so finding it on the disk only adds its date.
    if (kind != FDEV_MEMCARD)
        for (int i = 0; i < d.count; i++)
            if (strcmp(d.entries[i].name, name.c_str()) == 0) {
                qlx_strncpy(d.entries[i].date, date ? date : "", sizeof d.entries[i].date);
                return 0;
            }
    // Ordered without regard to case, below the fixed rows: "beta" goes between "Alpha" and
    // "Delta".
    int at = fixed;
    while (at < d.count && strcasecmp(d.entries[at].name, name.c_str()) <= 0)
        at++;
    if (at >= d.capacity)
        return -1;  // sorts after the last entry of a full list
    // A full list drops its last entry: with capacity 4 and an insertion at 1, entries 1 and 2
    // move to 2 and 3, and the old 3 is lost.
    const int last = std::min(d.count, d.capacity - 1);
    for (int i = last; i > at; i--)
        d.entries[i] = d.entries[i - 1];
    qlx_strncpy(d.entries[at].name, name.c_str(), sizeof d.entries[at].name);
    qlx_strncpy(d.entries[at].date, date ? date : "", sizeof d.entries[at].date);
    d.count = std::min(d.count + 1, d.capacity);
    return 0;
}

// One listing at a time, because folderCallback compares results with the single FolderPath
// written here.
int get_folderlist(int kind, const char* directory)
{
    if (kind < FDEV_HDD || kind > FDEV_NETWORK || !FileName_ComponentOk(directory))
        return -1;
    if (GettingFolderList)
        return -1;
    FolderListMax = 0;
    snprintf(FolderPath, sizeof FolderPath, "%s%s/FMEMFOL/", rootOf(kind).c_str(), directory);
    if (File_ExecListDir(FolderPath, folderCallback, kind) < 0)
        return -1;
    GettingFolderList = 1;
    return 0;
}

int FileList_Reset()
{
    for (int n = 0; n < 3; n++) {
        Side s = side(n);
        // Goes through the whole array, not just up to the maximum, before the maximum is set to
        // 0.
        for (int i = 0; i < FILE_LIST_ROWS; i++)
            if (s.rows[i].cells)
                freeRow(s.rows[i], i);
        s.sel = 0;
        s.min = 1;
        s.max = 0;
        s.find = 0;
    }
    ListNum = ListNumMax = 1;
    RegisterInitFunc = nullptr;
    // Zero counts are enough to empty the directory lists; the old entries stay in the arrays
    // unread.
    DirListHDDMax = DirListMCMax = DirListNetMax = 0;
    GettingDirListHDD = GettingDirListMC = GettingDirListNet = 0;
    FolderListMax = 0;
    GettingFolderList = 0;
    FileDevices_Reset();
    return 0;
}
