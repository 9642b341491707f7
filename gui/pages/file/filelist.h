#pragma once
// The File page framework: the lists A (left), B (right) and C (File Edit) of register slots,
// each on its own device and directory, filled from the register cache or from a find on a
// disk device; the cells of a slot (one a region and device); selection, knobs and ALL; the
// device pull-down and the directory pane with the directory lists of the three disk devices.
// The lists, devices and directories live on across File pages.
#include <cstdint>

#include "base/message.h"
#include "pages/file/file_hooks.h"
#include "pages/file/filenames.h"

enum { FILE_LIST_ROWS = 11334 };

struct FileListCell {
    int32_t main, sub;
    int32_t device;    // +256 for a file found in a directory named by the device's full id
    char name[16];
    char date[20];
    int32_t hidden;    // region not selected, or without an id
    int32_t lock;
    int32_t shadowed;  // a full-id file beside a "000"-form file of the same region
    FileListCell* next;
};

struct FileListRow {
    char name[16];
    char date[20];
    FileListCell* cells;
};

extern FileListRow ListA[FILE_LIST_ROWS], ListB[FILE_LIST_ROWS], ListC[FILE_LIST_ROWS];
extern int ListSelA, ListSelB, ListSelC;  // first selected row
extern int ListMinA, ListMinB, ListMinC;  // register number of row 0
extern int ListMaxA, ListMaxB, ListMaxC;  // rows in use
extern int FileFindIDA, FileFindIDB, FileFindIDC;  // label of the list's running find, 0 none
extern int ListNum, ListNumMax;
extern int FromToA_Redraw, FromToB_Redraw, FromToC_Redraw;
// The category's register fill (list 0 A, 1 B, 2 C).
typedef int (*RegisterInitFn)(int n);
extern RegisterInitFn RegisterInitFunc;

struct DirListEntry {
    char name[16];
    char date[20];
};
enum { DIRLIST_HDD_MAX = 200, DIRLIST_MC_MAX = 120, DIRLIST_NET_MAX = 200, FOLDER_LIST_MAX = 40 };
extern DirListEntry DirListHDD[DIRLIST_HDD_MAX], DirListMC[DIRLIST_MC_MAX], DirListNet[DIRLIST_NET_MAX];
extern int DirListHDDMax, DirListMCMax, DirListNetMax;
extern int GettingDirListHDD, GettingDirListMC, GettingDirListNet;
extern DirListEntry FolderList[FOLDER_LIST_MAX];
extern int FolderListMax;
extern int AllLoadCount;

// One item of the device pull-down and the directory pane (201, ended by id -1).
enum { BTN_SEL_MAX = 201 };

// ---- lists
// The row table of list n (0 A, 1 B, 2 C), null for another n.
FileListRow* FileList_Rows(int n);
// Refills list n for its device and directory. 0; -1 for a bad n.
int list_init(int n);
// One find result of list n. 0 added, else the negative result of the parse or the add.
int find_tly(const char* path, const char* date, int n);
// Adds or updates the cell of (main, sub, device) in row info->index. 0; -1 for a row outside
// the list; -2 when (main, sub) has no region id; -3 for a name that cannot stand in a path.
int cell_add(int n, const RegisterFileInfo* info, const char* date);
// Removes the cell of (main, sub, device) from row info->index. 0; -1 when there is none.
int cell_remove(int n, const RegisterFileInfo* info);
// Frees every cell of list n and empties its widget. 0.
int cell_removeall(int n);
// Hidden flags, name and texts of one row or of all rows. 0.
int list_setdata(FileListRow* list, int row, int n);
int list_setalldata(int n);
// Visible cells of a row; 1 visible / -1 only hidden / 0 none for (main, sub); 1 when the first
// unshadowed cell of (main, sub) is visible and locked.
int existnum(const FileListRow* row);
int exist(const FileListRow* row, int main, int sub);
int register_lock(const FileListRow* row, int main, int sub);

// ---- the dual list page
int dual_init();
int dual_fromtoA_redraw();
int dual_fromtoB_redraw();
int dual_listA_sel(int row);
int dual_listB_sel(int row);
int dual_knob_listA(int value);
int dual_knob_listB(int value);
int dual_knob_num(int value);
// ALL of list n (0 A, 1 B) pressed: on when the list's ALL shows on.
int dual_list_all(int n);
int dual_devA_sel();
int dual_devB_sel();
int dual_devA_change(int id);
int dual_devB_change(int id);
int dual_dirA_sel();
int dual_dirB_sel();
int dual_dirA_change(int id);
int dual_dirB_change(int id);
// "File Edit" under list A or B: C takes that list's device, directory and window, and the
// category's File Edit page (the page id + 1) is requested. 0.
int dual_detailA_sel();
int dual_detailB_sel();
// The route rows (base/routes.h) of the device and directory buttons of a page of two lists,
// below the page's LOCAL prefix.
#define FILE_DUAL_PICK_ROUTES(prefix)                                  \
    {prefix "Device A", routes::EXACT, routes::call<dual_devA_sel>},   \
        {prefix "Device B", routes::EXACT, routes::call<dual_devB_sel>}, \
        {prefix "Dir A", routes::EXACT, routes::call<dual_dirA_sel>},    \
        {prefix "Dir B", routes::EXACT, routes::call<dual_dirB_sel>}
// Pane ids of the open device and directory panes (0 none).
extern int DevA_PaneID, DevB_PaneID, DirA_PaneID, DirB_PaneID;

// ---- directory lists: 0 started; -1 while a listing of that kind runs.
int get_dirlist_hdd();
int get_dirlist_mc();
int get_dirlist_net();
// Frame-memory folders "FMEMFOL" of a directory on HDD (1), Memory Card (2) or Network (3).
int get_folderlist(int kind, const char* directory);
// A directory listing result (path ending "/") for the list of a kind (1 HDD, 2 Memory Card, 3
// Network) under the listed root, or its end (null path). 0; -1 for an entry that does not
// count.
int FileDirList_Result(int kind, const char* root, const char* path, const char* date);

// Puts every list, device, directory and directory list back to its start state (tests). 0.
int FileList_Reset();
