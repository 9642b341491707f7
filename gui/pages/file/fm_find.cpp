// Sort/Find of the Frame Memory File pages: the displayed rows first, then the other folders of
// the list's device one at a time, then the rest of the displayed rows; a whole-name search
// that finds nothing anywhere runs again as a part-of-name search.
#include "pages/file/fm_find.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "draw/pane.h"
#include "draw/window.h"
#include "pages/file/filelist.h"
#include "pages/file/fm_pages.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

int Sort_Find_ABC = 0;
int Find_Mode = 0, Find_Direction = 1, Find_StartIdx = 0;
int Find_FolListIdx = 0, Find_FolListStartIdx = 0;
int Find_FileFindID = 0;
int FindListMax = 0, FindList_FindIdx = -1;

namespace {

enum { LOG_MODULE = 10, PANE_Y = 445 };

// Folders stepped since the search left the displayed list: a start folder missing from the
// list is never come back to, so the cycle ends after every folder was visited once.
int gSteps = 0;

int& devOf(int k) { return k == 0 ? DevA : k == 1 ? DevB : DevC; }
int& selOf(int k) { return k == 0 ? ListSelA : k == 1 ? ListSelB : ListSelC; }
int& maxOf(int k) { return k == 0 ? ListMaxA : k == 1 ? ListMaxB : ListMaxC; }
int lsOf(int k) { return k == 1 ? 2 : 1; }
int& fromToOf(int k) { return k == 0 ? FromToA_Redraw : k == 1 ? FromToB_Redraw : FromToC_Redraw; }

bool matches(const char* name)
{
    if (!name || !name[0] || !GL_FM_Find_Str[0])
        return false;
    return Find_Mode == 0 ? StrICmp(name, GL_FM_Find_Str) == 0 : StrIStr(name, GL_FM_Find_Str) != nullptr;
}

// First matching row of the displayed list from `from` to `to` (inclusive, either way); -1.
int displayedMatch(int from, int to)
{
    const auto& rows = fm_list(Sort_Find_ABC).rows;
    const int n = (int)rows.size();
    const int step = from <= to ? 1 : -1;
    for (int r = from; n > 0 && r != to + step; r += step)
        if (r >= 0 && r < n && matches(rows[r].name))
            return r;
    return -1;
}

// The folder list of the searched list (by its device); count 0 when it has none.
DirListEntry* folders(int* count)
{
    int* n;
    DirListEntry* l = fm_follist(Sort_Find_ABC, &n);
    *count = *n;
    return l;
}

int find_list_knob_set(int k, int row);

// A match in the displayed list: selected unless it is the selection already.
int selectDisplayed(int row, int same, int moved)
{
    find_quit();
    if (row == selOf(Sort_Find_ABC))
        return same;
    find_list_knob_set(Sort_Find_ABC, row);
    return moved;
}

// The first row of the find list with a visible cell and a matching name; -1.
int find_list_check()
{
    const auto& rows = FindList().rows;
    const int n = (int)rows.size();
    for (int i = 0; i < n; i++) {
        const int r = Find_Direction ? i : n - 1 - i;
        if (fm_existnum(rows[r]) > 0 && matches(rows[r].name)) {
            FindList_FindIdx = r;
            return r;
        }
    }
    return -1;
}

// The found folder opened in list k with the find list's rows, the found row selected.
int find_list_change(int k)
{
    find_quit();
    int count;
    DirListEntry* l = folders(&count);
    if (Find_FolListIdx >= 0 && Find_FolListIdx < count)
        qlx_strncpy(fm_folder_buf(k), l[Find_FolListIdx].name, 16);
    if (devOf(k) == FDEV_REGISTER)
        FolderID = Find_FolListIdx;
    // The entries, type lists and rows change owner; the folder is not listed again.
    std::swap(fm_list(k), FindList());
    fm_list_clear(FM_FIND_LIST);
    FindListMax = 0;
    if (FmPageRefresh)
        FmPageRefresh();
    else
        fmem_list_show(k);
    if (k < 2)
        fromToOf(1 - k) = 0;
    find_list_knob_set(k, FindList_FindIdx);
    return 0;
}

// The next folder after the displayed one that has a match, listed one at a time; on the way
// back to the start the rest of the displayed list, then the part-of-name pass or the end.
int find_next_fol();

int find_file_exec_find(int position)
{
    int count;
    DirListEntry* l = folders(&count);
    if (position < 0 || position >= count)
        return -1;
    char dir[XFER_PATH];
    if (fm_find_dir_folder(Sort_Find_ABC, l[position].name, dir, sizeof dir) != 0)
        return -1;
    const int label = File_ExecFind(dir, "*.*.*", nullptr, 0);
    Find_FileFindID = label > 0 ? label : 0;
    return Find_FileFindID ? 1 : -1;
}

// The folder position one step on in the search direction, cyclically; false when the cycle is
// back at its start (or has visited every folder once).
bool stepFolder(int count)
{
    if (count <= 0)
        return false;
    gSteps++;
    int p = Find_FolListIdx + (Find_Direction ? 1 : -1);
    if (p >= count)
        p = 0;
    if (p < 0)
        p = count - 1;
    Find_FolListIdx = p;
    return p != Find_FolListStartIdx && gSteps <= count;
}

// Back at the start: the displayed rows the first pass did not cover, then the part-of-name
// pass of a whole-name search, or the end.
int backAtStart()
{
    const int n = (int)fm_list(Sort_Find_ABC).rows.size();
    const int row = Find_Direction ? displayedMatch(0, Find_StartIdx - 1) : displayedMatch(n - 1, Find_StartIdx + 1);
    if (row >= 0)
        return selectDisplayed(row, 2, 1);
    if (Find_Mode == 0)
        return fmem_find(Find_StartIdx, Find_Direction, 1);
    find_quit();
    return -1;
}

int find_register(int position)
{
    find_cell_removeall();
    if (FmRegisterInitFunc)
        FmRegisterInitFunc(FM_FIND_LIST, position);
    FindListMax = (int)FindList().rows.size();
    return find_list_check();
}

int fmem_find_register()
{
    int count;
    folders(&count);
    Find_FolListStartIdx = Find_FolListIdx = FolderID;
    gSteps = 0;
    while (stepFolder(count)) {
        if (find_register(Find_FolListIdx) >= 0)
            return find_list_change(Sort_Find_ABC) == 0 ? 1 : -1;
        find_cell_removeall();
    }
    return backAtStart();
}

int find_next_fol()
{
    int count;
    folders(&count);
    while (stepFolder(count))
        if (find_file_exec_find(Find_FolListIdx) > 0)
            return 1;
    return backAtStart();
}

int find_list_knob_set(int k, int row)
{
    const bool edit = k == 2;
    const int rows = (int)fm_list(k).rows.size();
    if (row < 0 || row >= rows)
        return -1;
    selOf(k) = row;
    NB_SetVar(k == 1 ? 2 : 1, row + 1);
    if (selOf(k) + ListNum > rows) {
        ListNum = rows - selOf(k);
        if (!edit) {
            const int o = 1 - k;
            ListNum = std::min(ListNum, maxOf(o) - selOf(o));
        }
        ListNum = std::max(1, ListNum);
        if (!edit)
            LS_SetFromN(lsOf(1 - k), selOf(1 - k), ListNum, 2);
        NB_SetVar(3, ListNum);
        LS_SetALL(1, 0);
        if (!edit)
            LS_SetALL(2, 0);
    }
    LS_SetFromN(lsOf(k), row, ListNum, 1);
    fromToOf(k) = 1;
    return 0;
}

void findExecCallback(const char* text) { fmem_find_exec(text); }

}  // namespace

FmList& FindList() { return fm_list(FM_FIND_LIST); }
const FmFileEntry* FindListBase() { return FindList().base.empty() ? nullptr : FindList().base.data(); }
int FindListBaseMax() { return (int)FindList().base.size(); }
const FmTypeItem* FindListAll()
{
    const auto& all = FindList().types[FMTYPE_ALL];
    return all.empty() ? nullptr : all.data();
}
int FindListAllMax() { return (int)FindList().types[FMTYPE_ALL].size(); }

int find_cell_removeall()
{
    fm_list_clear(FM_FIND_LIST);
    FindListMax = 0;
    return 0;
}

namespace {
// The pane closed and the search over, the pane due again (window 1) or not (0). A listing the
// search started may still answer: it must reach nothing.
int endSearch(int window)
{
    if (GL_FM_Find_PaneID && Pane_Exist(GL_FM_Find_PaneID))
        Pane_Quit(GL_FM_Find_PaneID);
    GL_FM_Find_PaneID = 0;
    GL_FM_Find_Window = window;
    GL_FM_Find_Indicator = 0;
    Find_FileFindID = 0;
    return 0;
}
}  // namespace

int find_quit() { return endSearch(1); }

int sort_find_window(int abc)
{
    if (abc < 0 || abc > 2)
        return -1;
    Sort_Find_ABC = abc;
    static const int x[3] = {301, 410, 400};
    GL_FM_Find_PaneID = PaneFind_Create(x[abc], PANE_Y, GL_FM_Find_Indicator);
    return 0;
}

int sort_find_sel(int abc)
{
    if (abc < 0 || abc > 2)
        return -1;
    GL_FM_Find_Indicator = 0;
    return sort_find_window(abc);
}

int fmem_find(int start, int direction, int mode)
{
    find_cell_removeall();
    FindList_FindIdx = -1;
    // A listing of an earlier search or pass answers no more.
    Find_FileFindID = 0;
    Find_Mode = mode ? 1 : 0;
    Find_Direction = direction ? 1 : 0;
    Find_StartIdx = start;
    const int k = Sort_Find_ABC;
    const int n = (int)fm_list(k).rows.size();
    if (start >= 0 && start < n) {
        const int row = Find_Direction ? displayedMatch(start, n - 1) : displayedMatch(start, 0);
        if (row >= 0)
            return selectDisplayed(row, -1, 0);
    }
    const int dev = devOf(k);
    if (dev == FDEV_REGISTER)
        return fmem_find_register();
    if (dev < FDEV_HDD || dev > FDEV_NETWORK) {
        // Another panel's disk has no folder cycle: only the displayed rows are compared.
        find_quit();
        return -1;
    }
    int count;
    DirListEntry* l = folders(&count);
    int pos = 0;
    while (pos < count && strcmp(l[pos].name, fm_folder(k)) != 0)
        pos++;
    Find_FolListStartIdx = Find_FolListIdx = pos;
    gSteps = 0;
    return find_next_fol();
}

int fmem_find_exec(const char* text)
{
    qlx_strncpy(GL_FM_Find_Str, text ? text : "", sizeof GL_FM_Find_Str);
    if (!GL_FM_Find_Str[0]) {
        GL_FM_Find_Window = 1;
        return -1;
    }
    GL_FM_Find_Indicator = 1;
    return fmem_find(0, 1, 0);
}

int fmem_find_exec2(int direction)
{
    if (!GL_FM_Find_Str[0])
        return -1;
    GL_FM_Find_Indicator = 1;
    PaneFind_Indicator(1);
    const int sel = selOf(Sort_Find_ABC);
    return fmem_find(direction ? sel + 1 : sel - 1, direction ? 1 : 0, 1);
}

int find_find_tly(const char* path, const char* date)
{
    // A file whose name cannot be read is left out (the merge logs a lack of memory).
    return fm_find_tly(path, date, FM_FIND_LIST);
}

int find_find_end_tly()
{
    Find_FileFindID = 0;
    fm_find_end_tly(FM_FIND_LIST);
    FindListMax = (int)FindList().rows.size();
    if (find_list_check() >= 0)
        return find_list_change(Sort_Find_ABC);
    find_cell_removeall();
    return find_next_fol();
}

int fmem_find_reset() { return endSearch(0); }

bool fmem_find_proc(int edit, int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    const bool mine = edit ? Sort_Find_ABC == 2 : Sort_Find_ABC < 2;
    switch (type) {
    case MSG_TICK:
        // The pane comes back once the keyboard window is gone.
        if (GL_FM_Find_Window && mine && !GetWindow() && !Pane_Exist(GL_FM_Find_PaneID)) {
            GL_FM_Find_Window = 0;
            sort_find_window(Sort_Find_ABC);
        }
        return false;
    case LMSG_PANEBTNSEL:
        if (!GL_FM_Find_PaneID || !Pane_Exist(GL_FM_Find_PaneID))
            return false;
        if ((int)ax == PANE_BTN_FIND_PREV || (int)ax == PANE_BTN_FIND_NEXT) {
            fmem_find_exec2((int)ax == PANE_BTN_FIND_NEXT ? 1 : 0);
            return true;
        }
        return false;
    case LMSG_PANEQUIT:
        if (!GL_FM_Find_PaneID || (int)ax != GL_FM_Find_PaneID)
            return false;
        GL_FM_Find_PaneID = 0;
        if ((int)bx == PANE_BTN_FIND) {
            CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)GL_FM_Find_Str, (MsgArg)&findExecCallback, 8, 0);
            GL_FM_Find_Window = 1;
            GL_FM_Find_Indicator = 0;
        }
        return true;
    case LMSG_FILESTATUS:
        if (ax != FREQ_FIND || !Find_FileFindID || (int)bx != Find_FileFindID)
            return false;
        find_find_tly((const char*)cx, (const char*)dx);
        return true;
    case LMSG_FINDSTATUS:
        if (ax != FREQ_FIND || !Find_FileFindID || (int)bx != Find_FileFindID)
            return false;
        find_find_end_tly();
        return true;
    default: return false;
    }
}
