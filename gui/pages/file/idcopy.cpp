// Unit ID Copy and Group ID Copy: the saved device directories of one unit (SWR000D001 ...) or
// one group (SWR000D001 of group 0 ...) copied under a new name within the chosen categories,
// from a directory of one disk device to a directory of the same or another disk device.
// Both pages are one piece of code over a kind record; the unitcp_/groupcp_ functions name
// their kind.
#include "pages/file/idcopy.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/file/file_frame.h"
#include "pages/file/transfer.h"
#include "services/filexfer.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

enum { LOG_MODULE = 10, SWR_REGIONS = 11, FXU_REGIONS = 4 };

FileListRow UnitCpListA[UNITCP_ROWS], UnitCpListB[UNITCP_ROWS];
FileListRow GroupCpListA[GROUPCP_ROWS], GroupCpListB[GROUPCP_ROWS];
int UnitCpListMaxA = UNITCP_ROWS, UnitCpListMaxB = UNITCP_ROWS, UnitCpListSelA = 0, UnitCpListSelB = 0;
int GroupCpListMaxA = GROUPCP_ROWS, GroupCpListMaxB = GROUPCP_ROWS, GroupCpListSelA = 0, GroupCpListSelB = 0;
XferNode* FileXferUnitCpList = nullptr;
XferNode* FileXferGroupCpList = nullptr;
int UnitCpListDirID = 0, GroupCpListDirID = 0;
int UnitCopy_PaneID = 0, GroupCopy_PaneID = 0;
int DetailA_Redraw = 0, DetailB_Redraw = 0;

namespace {

// What tells the two pages apart.
struct IdKind {
    int group;        // region group of the page
    int rows;
    FileListRow* list[2];
    int* max[2];
    int* sel[2];
    XferNode** listing;
    int* listingId;
    int* copyPane;
    const char* title;
    const char* rowName;  // "Unit ID %d" / "Group ID %d"
    int numberBase;       // row n shows n + numberBase in "No"
    int nameBase;         // row n is named with n + nameBase
};

IdKind gUnit{24, UNITCP_ROWS, {UnitCpListA, UnitCpListB}, {&UnitCpListMaxA, &UnitCpListMaxB},
             {&UnitCpListSelA, &UnitCpListSelB}, &FileXferUnitCpList, &UnitCpListDirID, &UnitCopy_PaneID,
             "Unit ID Copy", "Unit ID %d", 1, 1};
IdKind gGroup{25, GROUPCP_ROWS, {GroupCpListA, GroupCpListB}, {&GroupCpListMaxA, &GroupCpListMaxB},
              {&GroupCpListSelA, &GroupCpListSelB}, &FileXferGroupCpList, &GroupCpListDirID, &GroupCopy_PaneID,
              "Group ID Copy", "Group ID %d", 1, 0};

bool isUnit(const IdKind& k) { return &k == &gUnit; }
bool sideOk(int side) { return side == 0 || side == 1; }
int devOf(int side) { return side ? DevB : DevA; }
const char* dirOf(int side) { return side ? DirB : DirA; }

// A device directory of a processor: "SWR" or "FXU", three digits, "D", three digits.
bool deviceDirName(const char* name)
{
    if (strlen(name) != 10 || toupper((unsigned char)name[6]) != 'D')
        return false;
    for (int i : {3, 4, 5, 7, 8, 9})
        if (!isdigit((unsigned char)name[i]))
            return false;
    return strncasecmp(name, "SWR", 3) == 0 || strncasecmp(name, "FXU", 3) == 0;
}

// The side's data root without "MYHOST:" and the side's directory ("/mnt/data/user/root/X/").
std::string sideBase(int side)
{
    const char* root = FileName_Root(devOf(side));
    if (strncmp(root, "MYHOST:", 7) != 0 || !FileName_ComponentOk(dirOf(side)))
        return std::string();
    return std::string(root + 7) + dirOf(side) + "/";
}

bool regionShown(const IdKind& k, int main, int sub)
{
    const int id = PaneRegion_GetGrpID(k.group, main, sub);
    return id != 0 && PaneRegion_IsSelected(k.group, id) > 0;
}

void freeCells(FileListRow& r)
{
    for (FileListCell* c = r.cells; c;) {
        FileListCell* next = c->next;
        delete c;
        c = next;
    }
    r.cells = nullptr;
}

int cellRemoveAll(IdKind& k, int side)
{
    if (!sideOk(side))
        return -1;
    for (int i = 0; i < k.rows; i++) {
        FileListRow& r = k.list[side][i];
        for (const FileListCell* c = r.cells; c; c = c->next)
            Log_Output(1, LOG_MODULE, "%s cell removed (no=%d main=%d sub=%d dev=%d)",
                       isUnit(k) ? "unit id copy" : "group id copy", i, c->main, c->sub, c->device);
        freeCells(r);
    }
    return 0;
}

// 1 when the row has a visible cell of a switcher region 0-10 or an FXU region 0-3.
bool rowHasData(const FileListRow& r)
{
    for (const FileListCell* c = r.cells; c; c = c->next)
        if (!c->hidden && ((c->main == 0 && c->sub < SWR_REGIONS) || (c->main == 1 && c->sub < FXU_REGIONS)))
            return true;
    return false;
}

int listSetdata(IdKind& k, FileListRow* rows, int row)
{
    if (row < 0 || row >= k.rows)
        return -1;
    for (FileListCell* c = rows[row].cells; c; c = c->next)
        c->hidden = regionShown(k, c->main, c->sub) ? 0 : 1;
    return 0;
}

int listSetalldata(IdKind& k, int side)
{
    if (!sideOk(side))
        return -1;
    for (int i = 0; i < k.rows; i++)
        listSetdata(k, k.list[side], i);
    return 0;
}

int listSetstatus(IdKind& k, int side)
{
    if (!sideOk(side))
        return -1;
    for (int i = 0; i < k.rows; i++)
        LS_SetHStatus(side + 1, i, rowHasData(k.list[side][i]) ? 0 : 1);
    LS_RedrawData(side + 1);
    return 0;
}

int idInit(IdKind& k, int side)
{
    if (!sideOk(side))
        return -1;
    BT_SetCaption(side ? 3 : 1, side ? DevStrB : DevStrA);
    BT_SetCaption(side ? 4 : 2, dirOf(side));
    BT_SetCaption(5, "Copy");
    TDL_LineHS(209, 99, 11, 0xFFFFFF);
    TDL_LineHS(559, 99, 11, 0xFFFFFF);
    for (int i = 0; i < k.rows; i++) {
        // The list keeps the texts' addresses: the row's own name and the shared numbers.
        FileListRow& r = k.list[side][i];
        snprintf(r.name, sizeof r.name, k.rowName, i + k.nameBase);
        LS_SetData(side + 1, 0, i, NumStr(i + k.numberBase));
        LS_SetData(side + 1, 1, i, r.name);
        LS_SetHStatus(side + 1, i, 1);
    }
    LS_SetNData(side + 1, k.rows);
    *k.max[side] = k.rows;
    *k.sel[side] = 0;
    LS_SetNowLine(side + 1, 0);
    NB_SetVar(side + 1, 1);
    (side ? DetailB_Redraw : DetailA_Redraw) = 1;
    return 0;
}

int listInit(IdKind& k, int side)
{
    if (!sideOk(side))
        return -1;
    cellRemoveAll(k, side);
    for (int i = 0; i < k.rows; i++)
        k.list[side][i].date[0] = 0;
    const int dev = devOf(side);
    if (dev >= FDEV_HDD && dev <= FDEV_NETWORK) {
        for (int e = 0; e < 12; e++) {
            if (PaneRegion_GetGrpID(k.group, 0, e) == 0)
                continue;
            char path[XFER_PATH];
            if (FileName_DirPath(dev, dirOf(side), PaneRegion_GetGrpFIRegion(k.group, 0, e), path, sizeof path) == 0)
                File_XferList_Add(k.listing, path, "");
        }
        if (dev == FDEV_HDD)
            get_dirlist_hdd();
        else if (dev == FDEV_MEMCARD)
            get_dirlist_mc();
        else
            get_dirlist_net();
        if (side == 0 && SYS_FmemV6)
            get_folderlist(dev, dirOf(side));
    }
    if (*k.sel[side] >= k.rows)
        *k.sel[side] = k.rows - 1;
    for (int i = 0; i < k.rows; i++)
        LS_SetHStatus(side + 1, i, 1);
    return 0;
}

int listingEnd(int, int, const char*, const char*) { return 0; }

int listdirExec(IdKind& k)
{
    if (!*k.listing)
        return 0;
    const int label = File_ExecListDirList(k.listing, listingEnd, 0);
    if (label < 0) {
        File_XferList_RemoveAll(k.listing);
        return -1;
    }
    *k.listingId = label;
    return 0;
}

int name2infoOf(IdKind& k, const char* path, RegisterFileInfo* info)
{
    if (!path || !info)
        return -5;
    std::string p(path);
    if (p.empty() || p.back() != '/')
        return -5;
    p.pop_back();
    const size_t a = p.rfind('/');
    if (a == std::string::npos)
        return -5;
    const std::string devdir = p.substr(a + 1);
    const std::string rest = p.substr(0, a);
    const size_t b = rest.rfind('/');
    if (b == std::string::npos)
        return -5;
    const std::string category = rest.substr(b + 1);
    if (devdir.empty())
        return -1;
    int column;
    if (strncasecmp(devdir.c_str(), "SWR", 3) == 0)
        column = 0;
    else if (strncasecmp(devdir.c_str(), "FXU", 3) == 0)
        column = 1;
    else
        return -2;
    int row = -1;
    for (int r = 0; r < 12 && row < 0; r++) {
        const char* region = PaneRegion_GetGrpFIRegion(k.group, column, r);
        if (region && region[0] && strcasecmp(region, category.c_str()) == 0)
            row = r;
    }
    if (row < 0)
        return -3;
    // The name goes into paths of the copy: it must be one processor's device directory.
    if (!deviceDirName(devdir.c_str()))
        return -4;
    *info = RegisterFileInfo{};
    info->main = column;
    info->sub = row;
    qlx_strncpy(info->name, devdir.c_str(), sizeof info->name);
    return 0;
}

int cellAdd(IdKind& k, int side, const RegisterFileInfo* info)
{
    if (!sideOk(side) || !info || !deviceDirName(info->name))
        return -1;
    int row;
    if (isUnit(k)) {
        row = atoi(info->name + 7) - 1;
        if (row < 0 || row >= UNITCP_ROWS)
            return -1;
    } else {
        char digits[4] = {info->name[3], info->name[4], info->name[5], 0};
        row = atoi(digits);
        if (row < 0 || row >= GROUPCP_ROWS)
            return -1;
    }
    if (PaneRegion_GetGrpID(k.group, info->main, info->sub) == 0)
        return -2;
    FileListRow& r = k.list[side][row];
    FileListCell* c = r.cells;
    while (c && !(c->main == info->main && c->sub == info->sub && strcmp(c->name, info->name) == 0))
        c = c->next;
    if (!c) {
        c = new FileListCell{};
        FileListCell** tail = &r.cells;
        while (*tail)
            tail = &(*tail)->next;
        *tail = c;
        Log_Output(0, LOG_MODULE, "cell add (no=%d main=%d sub=%d dev=%d)", row, info->main, info->sub,
                   info->device);
    }
    c->main = info->main;
    c->sub = info->sub;
    c->device = info->device;
    qlx_strncpy(c->name, info->name, sizeof c->name);
    listSetdata(k, k.list[side], row);
    return 0;
}

int listdirSet(IdKind& k, const char* path, int side, const RegisterFileInfo* info)
{
    if (!sideOk(side))
        return -1;
    const std::string base = sideBase(side);
    if (base.empty() || strncmp(path, base.c_str(), base.size()) != 0)
        return -1;
    if (cellAdd(k, side, info) != 0)
        return -1;
    listSetstatus(k, side);
    (side ? DetailB_Redraw : DetailA_Redraw) = 1;
    return 0;
}

int listdirTly(IdKind& k, const char* path)
{
    if (!path)
        return -1;
    if (strstr(path, "/../") || strstr(path, "/./") || strchr(path, ','))
        return -1;
    RegisterFileInfo info;
    const int rc = name2infoOf(k, path, &info);
    if (rc != 0)
        return rc;
    listdirSet(k, path, 0, &info);
    listdirSet(k, path, 1, &info);
    return 0;
}

void detailDraw(IdKind& k, int side)
{
    const int x = side ? 470 : 120;
    TDL_FillRectS(x, 124, x + 180, 140, 0x003241);
    TDL_FillRectS(x, 140, x + 180, 180, 0x081928);
    const int sel = *k.sel[side];
    const FileListRow& r = k.list[side][sel];
    char text[40];
    snprintf(text, sizeof text, "%d:  %s", sel + k.numberBase, r.name);
    TDL_SymbolS(x + 10, 128, text, 3, 0xB4FFC8);
    int seen[2] = {0, 0}, visible[2] = {0, 0};
    for (const FileListCell* c = r.cells; c; c = c->next) {
        if (!((c->main == 0 && c->sub < SWR_REGIONS) || (c->main == 1 && c->sub < FXU_REGIONS)))
            continue;
        seen[c->main] = 1;
        if (!c->hidden)
            visible[c->main] = 1;
    }
    if (seen[0])
        TDL_SymbolS(x + 20, 144, "SWR", 2, visible[0] ? 0xFFFFFF : 0x464646);
    if (seen[1])
        TDL_SymbolS(x + 60, 144, "FXU", 2, visible[1] ? 0xFFFFFF : 0x464646);
    TDL_UpdateRect(x, 124, x + 180, 180);
    (side ? DetailB_Redraw : DetailA_Redraw) = 0;
}

int listSel(IdKind& k, int side, int row)
{
    if (row < 0 || row >= *k.max[side])
        return -1;
    *k.sel[side] = row;
    NB_SetVar(side + 1, row + 1);
    (side ? DetailB_Redraw : DetailA_Redraw) = 1;
    return 0;
}

int knobList(IdKind& k, int side, int value)
{
    if (value < 1 || value > *k.max[side])
        return -1;
    *k.sel[side] = value - 1;
    LS_SetNowLine(side + 1, value - 1);
    (side ? DetailB_Redraw : DetailA_Redraw) = 1;
    return 0;
}

int copySel(IdKind& k)
{
    if (!rowHasData(k.list[0][*k.sel[0]]))
        return 0;
    if (DevA == DevB && strcmp(DirA, DirB) == 0 && *k.sel[0] == *k.sel[1]) {
        PaneMessage_Create("Error", 2,
                           "The Source and the target are the same\ndirectory.\n\nPlease change the source or the "
                           "target\ndirectory.");
        return 0;
    }
    *k.copyPane = PaneYesNo_Create(k.title, 1,
                                   "This operation will cause the contents of \ntarget directory will be cleared "
                                   "before copying\nfiles.\n\n\nContinue?");
    return 0;
}

// The name a device directory gets under the target unit or group t (0-based row).
std::string targetName(const IdKind& k, const char* name, int t)
{
    char out[16];
    if (isUnit(k))
        snprintf(out, sizeof out, "%.7s%03d", name, t + 1);
    else
        snprintf(out, sizeof out, "%.3s%03d%.4s", name, t, name + 6);
    return out;
}

// A side's category directory or frame-memory folder directory, with its final "/".
std::string categoryPath(int side, const char* category)
{
    char path[XFER_PATH];
    if (FileName_DirPath(devOf(side), dirOf(side), category, path, sizeof path) != 0)
        return std::string();
    return path;
}
std::string folderPath(int side, const char* folder)
{
    const std::string base = categoryPath(side, "FMEMFOL");
    if (base.empty() || !FileName_ComponentOk(folder))
        return std::string();
    return base + folder + "/";
}

// Every (category path pair, source directory, target name) the copy touches, in walk order.
template <typename Fn>
void walkCopy(IdKind& k, Fn fn)
{
    const int s = *k.sel[0], t = *k.sel[1];
    const bool switchers = !isUnit(k) || (s <= 1 && t <= 1);
    auto cellsOf = [&](int main, int sub) {
        const char* category = PaneRegion_GetGrpFIRegion(k.group, main, sub);
        if (!category || !category[0])
            return;
        for (const FileListCell* c = k.list[0][s].cells; c; c = c->next) {
            if (c->main != main || c->sub != sub || c->hidden)
                continue;
            const std::string target = targetName(k, c->name, t);
            if (!FileName_ComponentOk(target.c_str()))
                continue;
            fn(categoryPath(0, category), categoryPath(1, category), c->name, target);
            if (main == 0 && sub == 9 && SYS_FmemV6)
                for (int f = 0; f < FolderListMax; f++)
                    fn(folderPath(0, FolderList[f].name), folderPath(1, FolderList[f].name), c->name, target);
        }
    };
    for (int e = 0; e < 12; e++) {
        if (PaneRegion_GetGrpID(k.group, 0, e) == 0)
            continue;
        if (switchers && regionShown(k, 0, e))
            cellsOf(0, e);
    }
    for (int r = 0; r < 12; r++)
        if (regionShown(k, 1, r))
            cellsOf(1, r);
}

int copyExec(IdKind& k, int answer)
{
    if (answer != 1)
        return -1;
    if (FileXferList)
        return -1;  // the engine still owns the previous list
    RefreshScreen();
    walkCopy(k, [](const std::string&, const std::string& to, const char*, const std::string& target) {
        if (!to.empty())
            File_ExecRmdir((to + target + "/").c_str(), nullptr, 0);
    });
    for (int i = 0; i < 100; i++) {
        Net_SendCommandQueue();
        Kw4_Delay(9);
    }
    walkCopy(k, [](const std::string& from, const std::string& to, const char* name, const std::string& target) {
        if (!from.empty() && !to.empty())
            File_XferList_Add(&FileXferList, (from + name + "/").c_str(), (to + target).c_str());
    });
    if (FileXferList && File_ExecCopydirList(&FileXferList, [](int, int, const char* text, const char*) {
            if (!text)
                xferlist_result_display();
            return 0;
        }, 0) < 0) {
        File_XferList_RemoveAll(&FileXferList);
        return -1;
    }
    return 0;
}

// The path functions of the Part's names: a category (column, row of the page's group) or a
// frame-memory folder of side A or B, with or without the removal's form.
int pathOf(IdKind& k, int side, char* buffer, int column, int row, int size)
{
    if (!buffer || size <= 0)
        return -1;
    buffer[0] = 0;
    const char* category = PaneRegion_GetGrpFIRegion(k.group, column, row);
    if (!category || !category[0])
        return -1;
    const std::string p = categoryPath(side, category);
    if (p.empty())
        return -1;
    qlx_strncpy(buffer, p.c_str(), size);
    return 0;
}

int folderOf(int side, char* buffer, const char* folder, int size)
{
    if (!buffer || size <= 0)
        return -1;
    const std::string p = folderPath(side, folder ? folder : "");
    qlx_strncpy(buffer, p.c_str(), size);
    return p.empty() ? -1 : 0;
}

void sideDevToDisk(int side)
{
    if (side == 0 && DevA == FDEV_REGISTER)
        dual_devA_change(512);
    if (side == 1 && DevB == FDEV_REGISTER)
        dual_devB_change(512);
}

void refill(IdKind& k)
{
    idInit(k, 0);
    idInit(k, 1);
    listInit(k, 0);
    listInit(k, 1);
    listdirExec(k);
    listSetalldata(k, 0);
    listSetalldata(k, 1);
}

int idCreate(IdKind& k, int on)
{
    if (!on) {
        cellRemoveAll(k, 0);
        cellRemoveAll(k, 1);
        return 1;
    }
    if (DevA == FDEV_HDD && memcmp(DirA, "PWON_LD", 8) == 0) {
        qlx_strncpy(DirA, "SYSTEM", sizeof DirA);
        qlx_strncpy(DirA_HDD, "SYSTEM", sizeof DirA_HDD);
    }
    if (DevB == FDEV_HDD && memcmp(DirB, "PWON_LD", 8) == 0) {
        qlx_strncpy(DirB, "SYSTEM", sizeof DirB);
        qlx_strncpy(DirB_HDD, "SYSTEM", sizeof DirB_HDD);
    }
    RegionGrp = k.group;
    sideDevToDisk(0);
    sideDevToDisk(1);
    idInit(k, 0);
    idInit(k, 1);
    RefreshScreen();
    listInit(k, 0);
    listInit(k, 1);
    listdirExec(k);
    listSetalldata(k, 0);
    listSetalldata(k, 1);
    listSetstatus(k, 0);
    listSetstatus(k, 1);
    BA_SetRegionGrp(k.group);
    return 0;
}

void sideChanged(IdKind& k, int side)
{
    idInit(k, side);
    listInit(k, side);
    listdirExec(k);
}

int idProc(IdKind& k, int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (DetailA_Redraw)
            detailDraw(k, 0);
        if (DetailB_Redraw)
            detailDraw(k, 1);
        break;
    case LMSG_LISTSEL:
        if (ax == 1 || ax == 2)
            listSel(k, (int)ax - 1, (int)bx);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 || ax == 2)
            knobList(k, (int)ax - 1, (int)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, FILE_CMD "Device A"))
            dual_devA_sel();
        else if (IsPath(ax, FILE_CMD "Device B"))
            dual_devB_sel();
        else if (IsPath(ax, FILE_CMD "Dir A"))
            dual_dirA_sel();
        else if (IsPath(ax, FILE_CMD "Dir B"))
            dual_dirB_sel();
        else if (IsPath(ax, FILE_CMD "L to R"))
            copySel(k);
        break;
    case LMSG_PANEQUIT: {
        const int pane = (int)ax, answer = (int)bx;
        if (!pane)
            break;
        if (pane == DevA_PaneID) {
            DevA_PaneID = 0;
            dual_devA_change(answer);
            sideChanged(k, 0);
        } else if (pane == DevB_PaneID) {
            DevB_PaneID = 0;
            dual_devB_change(answer);
            sideChanged(k, 1);
        } else if (pane == DirA_PaneID || pane == DirB_PaneID) {
            const int side = pane == DirB_PaneID ? 1 : 0;
            char before[16];
            qlx_strncpy(before, dirOf(side), sizeof before);
            (side ? DirB_PaneID : DirA_PaneID) = 0;
            side ? dual_dirB_change(answer) : dual_dirA_change(answer);
            if (strcmp(before, dirOf(side)) != 0)
                sideChanged(k, side);
        } else if (pane == *k.copyPane) {
            *k.copyPane = 0;
            copyExec(k, answer);
        }
        break;
    }
    case LMSG_PANEREGION:
        for (int side : {0, 1}) {
            listSetalldata(k, side);
            listSetstatus(k, side);
            (side ? DetailB_Redraw : DetailA_Redraw) = 1;
        }
        break;
    case LMSG_FILESTATUS:
        if (ax == FREQ_LISTDIR_LIST && bx && (int)bx == *k.listingId && cx)
            listdirTly(k, (const char*)cx);
        else if (ax == FREQ_COPYDIR_LIST)
            refill(k);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- the functions by page

#define IDCOPY_FNS(p, kind)                                                                                     \
    int p##_init(int side) { return idInit(kind, side); }                                                       \
    int p##_list_init(int side) { return listInit(kind, side); }                                                \
    int p##_listdir_exec() { return listdirExec(kind); }                                                        \
    int p##_listdir_tly(const char* path) { return listdirTly(kind, path); }                                    \
    int p##_listdir_set(const char* path, int side, const RegisterFileInfo* info)                               \
    {                                                                                                           \
        return listdirSet(kind, path, side, info);                                                              \
    }                                                                                                           \
    int p##_name2info(const char* path, RegisterFileInfo* info) { return name2infoOf(kind, path, info); }       \
    int p##_cell_add(int side, const RegisterFileInfo* info) { return cellAdd(kind, side, info); }              \
    int p##_cell_removeall(int side) { return cellRemoveAll(kind, side); }                                      \
    int p##_list_setdata(FileListRow* rows, int row) { return listSetdata(kind, rows, row); }                   \
    int p##_list_setalldata(int side) { return listSetalldata(kind, side); }                                    \
    int p##_list_setstatus(int side) { return listSetstatus(kind, side); }                                      \
    int p##_detailA_draw()                                                                                      \
    {                                                                                                           \
        detailDraw(kind, 0);                                                                                    \
        return 0;                                                                                               \
    }                                                                                                           \
    int p##_detailB_draw()                                                                                      \
    {                                                                                                           \
        detailDraw(kind, 1);                                                                                    \
        return 0;                                                                                               \
    }                                                                                                           \
    int p##_dual_listA_sel(int row) { return listSel(kind, 0, row); }                                           \
    int p##_dual_listB_sel(int row) { return listSel(kind, 1, row); }                                           \
    int p##_dual_knob_listA(int value) { return knobList(kind, 0, value); }                                     \
    int p##_dual_knob_listB(int value) { return knobList(kind, 1, value); }                                     \
    int p##_copy_sel() { return copySel(kind); }                                                                \
    int p##_copy_exec(int answer) { return copyExec(kind, answer); }                                            \
    int p##_copy_setsrccmd(char* b, int column, int row, int size) { return pathOf(kind, 0, b, column, row, size); } \
    int p##_copy_setdstcmd(char* b, int column, int row, int size) { return pathOf(kind, 1, b, column, row, size); } \
    int p##_copy_setrmdircmd(char* b, int column, int row, int size) { return pathOf(kind, 1, b, column, row, size); } \
    int p##_copy_setsrcfoldercmd(char* b, const char* folder, int size) { return folderOf(0, b, folder, size); } \
    int p##_copy_setdstfoldercmd(char* b, const char* folder, int size) { return folderOf(1, b, folder, size); } \
    int p##_copy_setrmfoldercmd(char* b, const char* folder, int size) { return folderOf(1, b, folder, size); }  \
    int pc_file_##p##_create(int on) { return idCreate(kind, on); }                                             \
    int pc_file_##p##_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)                                \
    {                                                                                                           \
        return idProc(kind, type, ax, bx, cx, dx);                                                              \
    }                                                                                                           \
    ProcDef pc_file_##p = {pc_file_##p##_proc, pc_file_##p##_create};
IDCOPY_FNS(unitcp, gUnit)
IDCOPY_FNS(groupcp, gGroup)
#undef IDCOPY_FNS

int IdCopy_Reset()
{
    cellRemoveAll(gUnit, 0);
    cellRemoveAll(gUnit, 1);
    cellRemoveAll(gGroup, 0);
    cellRemoveAll(gGroup, 1);
    File_XferList_RemoveAll(&FileXferUnitCpList);
    File_XferList_RemoveAll(&FileXferGroupCpList);
    UnitCpListSelA = UnitCpListSelB = GroupCpListSelA = GroupCpListSelB = 0;
    UnitCpListDirID = GroupCpListDirID = UnitCopy_PaneID = GroupCopy_PaneID = 0;
    DetailA_Redraw = DetailB_Redraw = 0;
    return 0;
}

// ---------------------------------------------------------------- widgets and page rows

namespace {

#define IDCOPY_LISTS(name)                                                                                        \
    ListDef name[] = {                                                                                            \
        LS_ROW(1, 2, 4, 120, 200, LS_COLS("No", "Name"), LS_COLS(40, 120), LS_COLS(1, 999), 0, 1, 1, 200, 330, 0), \
        LS_ROW(2, 2, 4, 470, 200, LS_COLS("No", "Name"), LS_COLS(40, 120), LS_COLS(1, 999), 0, 1, 1, 200, 330, 0), \
        LS_END,                                                                                                   \
    };
IDCOPY_LISTS(ls_file_unitcpdual)
IDCOPY_LISTS(ls_file_groupcpdual)
#undef IDCOPY_LISTS

#define IDCOPY_BUTTONS(name)                                                                                          \
    ButtonDef name[] = {                                                                                              \
        BT_BUTTON(1, "HDD", nullptr, BTT_PULLDOWN, BT_RECT(120, 82, 209, 121), FILE_CMD "Device A#*"),                 \
        BT_BUTTON(2, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(220, 82, 330, 121), FILE_CMD "Dir A#*"),                 \
        BT_BUTTON(3, "HDD", nullptr, BTT_PULLDOWN, BT_RECT(470, 82, 559, 121), FILE_CMD "Device B#*"),                 \
        BT_BUTTON(4, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(570, 82, 680, 121), FILE_CMD "Dir B#*"),                 \
        BT_BUTTON(5, "Copy", nullptr, BTT_TRANSFER_RIGHT, BT_RECT(345, 230, 435, 294), FILE_CMD "L to R#*"),          \
        BT_END,                                                                                                       \
    };
IDCOPY_BUTTONS(bt_file_unitcpdual)
IDCOPY_BUTTONS(bt_file_groupcpdual)
#undef IDCOPY_BUTTONS

KnobDef nb_file_unitcpdual[] = {
    NB_ROW(1, "List L", NBF_INT, 1, 4, "Panel@Common@Knob0", 10),
    NB_ROW(2, "List R", NBF_INT, 1, 4, "Panel@Common@Knob1", 10),
    NB_END,
};
KnobDef nb_file_groupcpdual[] = {
    NB_ROW(1, "List L", NBF_INT, 1, 17, "Panel@Common@Knob0", 10),
    NB_ROW(2, "List R", NBF_INT, 1, 17, "Panel@Common@Knob1", 10),
    NB_END,
};

}  // namespace

#define IDCOPY_ROW(id, tab, name, ls, bt, nb, pc)            \
    PAGE_LIST_ROW(id, PAGE_NAMES("File", "Configure", name), \
                  PAGE_FRAME(base_file_main, 0, vf_file, 7, hf_file_config, tab), ls, bt, nb, pc)
const PageRecord PageRows_FileIdCopy[] = {
    IDCOPY_ROW(0x71720000, 2, "Unit ID Copy", ls_file_unitcpdual, bt_file_unitcpdual, nb_file_unitcpdual,
               pc_file_unitcp),
    IDCOPY_ROW(0x71730000, 3, "Group ID Copy", ls_file_groupcpdual, bt_file_groupcpdual, nb_file_groupcpdual,
               pc_file_groupcp),
    PAGE_ROWS_END,
};
#undef IDCOPY_ROW
