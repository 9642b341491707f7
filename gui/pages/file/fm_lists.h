#pragma once
// The frame-memory File lists of the second frame-memory generation: lists A (left), B (right)
// and C (File Edit) each show the switchers' frame memory (device Register) or the stills and
// clips of one folder of one directory on a file device. A file device's find results merge
// into entries (one per name, main and key paired, the second switcher's file beside the
// first's), the entries into four type lists (Still, Clip, Ext Clip, All) and the current
// type's list into rows of cells (one cell a switcher).
#include <cstdint>
#include <memory>
#include <vector>

#include "pages/file/filelist.h"
#include "pages/file/fm_names.h"

enum FmFileType { FMTYPE_STILL = 0, FMTYPE_CLIP = 1, FMTYPE_EXTCLIP = 2, FMTYPE_ALL = 3, FMTYPE_COUNT = 4 };

// Exactly one set, Still at start; shared with the External File page, survives page changes.
extern int FileType[FMTYPE_COUNT];
extern const char FileTypeStr[FMTYPE_COUNT][9];
extern const char* const PairStr[2];
extern const char* const ExtStr[2];
extern const char* const AncillaryStr[2];

// Folder of each list ("DEFAULT": the category directory itself) and the device and directory
// its folder list was last fetched for.
extern char FolA[16], FolB[16], FolC[16];
extern int DevA_OLD, DevB_OLD, DevC_OLD;
extern char DirA_OLD[16], DirB_OLD[16], DirC_OLD[16];
// The folder position of the register-side list filled last.
extern int FolderID;

struct FmFileEntry {
    int32_t main, key;  // file numbers (0-based) of the "M" and "S" files, -1 none
    int32_t area;
    int16_t pair;
    int32_t ancillary;
    int32_t group, slot, switcher;
    char name[16];
    char date[20];
    std::unique_ptr<FmFileEntry> second;  // the second switcher's files
    int32_t folder = 0;                   // folder position the files were found in (All page)
};

struct FmTypeItem {
    int32_t entry;   // for a clip its first frame
    int32_t frames;  // 1 for a still
    int32_t kind;    // FM_KIND_*
};

struct FmCell {
    FmFileInfo info;
    char date[20];
    int32_t hidden;  // region not selected or without an id
};

struct FmRow {
    char name[16];
    char date[20];
    int16_t kind, pair;
    int32_t ancillary, area;
    std::vector<FmCell> cells;
};

struct FmList {
    std::vector<FmFileEntry> base;                     // sorted by the name without its letter
    std::vector<FmTypeItem> types[FMTYPE_COUNT];       // ListStill, ListClip, ListExtClip, ListAll
    std::vector<FmRow> rows;
};

// The list that Sort/Find fills with the rows of each folder it searches; the merge, the type
// lists and the cells work on it as on a displayed list.
enum { FM_FIND_LIST = 3 };

// The model of list k (0 A, 1 B, 2 C, FM_FIND_LIST); k outside gives list A's (callers check k).
FmList& fm_list(int k);
const char* fm_folder(int k);
char* fm_folder_buf(int k);
// The selected type (FMTYPE_*).
int fm_filetype();
// Sets type t as the only one. 0; -1 for a bad t.
int fm_set_filetype(int t);
// The switcher side of a file: 0 my first switcher, 1 another.
inline int fm_side(int switcher) { return (switcher & 0xFF) == 0 ? 0 : 1; }

// Frees entries, type lists and rows of list k. 0.
int fm_list_clear(int k);
// Merges one found file into list k. 0; -1 not a frame-memory file name, or memory ran out.
int fm_find_tly(const char* path, const char* date, int k);
// Merges file f, found in folder position `folder`, into the entries of l: into the entry of its
// name (main and key of one folder, area and ancillary flag paired), the second switcher's
// file into its second-switcher record, else a new entry in name order. 0; -1 memory ran out.
int fm_merge(FmList& l, const FmFileInfo& f, const char* date, int folder);
// A found path read (name2info) and merged. 0; -1 not a frame-memory file name, or no memory.
int fm_merge_path(FmList& l, const char* path, const char* date, int folder);
// Builds list k's type lists and rows at the end of its find. 0; -1 when it has no entries.
int fm_find_end_tly(int k);
// Rows of list k from its type list of the current type. 0; -1 when there is nothing to show.
int fm_type_change(int k);
// Adds a cell for info to row (made when row is the row count). 0; -1 bad row; -2 no region id.
int fm_cell_add(int k, int row, const FmFileInfo* info, const char* date);
// Name, date, kind, pair, area and hidden flags of one row from its cells. 0.
int fm_row_setdata(FmRow& row);
// Visible cells of a row.
int fm_existnum(const FmRow& row);
// First free file number of list k at or after start in area, side 0 the first switcher's files,
// 1 the second's; -1 when none below SYS_FmemRegMax.
int get_regfile_empty(int k, int start, int area, int side);
// The clip name of a clip-frame register name ("M"/"S" + clip + 4 digits); empty otherwise.
int fm_clip_name(const char* name, char* clip, int size);

// Folder lists: FOLDER_LIST_MAX rows, row 0 "DEFAULT". Puts a listed sub-directory name in
// case-insensitive order behind equal names; names beyond the last row and names that cannot
// stand in a path are dropped. 0 kept; -1 dropped.
int fm_folder_insert(DirListEntry* list, int* count, const char* name, const char* date);
int fm_folder_reset(DirListEntry* list, int* count);
// The folder list of list k by its device (Register: the model's folders).
DirListEntry* fm_follist(int k, int** count);
DirListEntry* fm_follist_dev(int k, int dev, int** count);
// Lists the folders of directory dir on dev (HDD, Memory Card, Network) into list k's folder
// list of that device, which holds "DEFAULT" alone until the rows arrive. 0 started; -1 refused
// (a listing of list k still runs, a bad device or directory).
int get_follist(int k, int dev, const char* dir);
// 1 while list k's folder listing runs.
int fm_follist_busy(int k);
// A folder-listing message (LMSG_FILESTATUS or LMSG_FINDSTATUS of kind FREQ_LISTDIR): the list
// whose listing carries label, -1 for a label of no list (a stale one).
int fm_follist_tly(int type, int label, const char* path, const char* date);
// The model's folders as the register side's folder list: "DEFAULT" and slots 1..n-1. 0.
int get_follist_reg(int k);
// Position of list k's folder among the model's used folders and its item count for the
// current type; an absent folder becomes "DEFAULT" (position 0). 0.
int fm_register_num(int k, int* folder, int* count);
// A folder listing result (a path ending "/") for list k's folder list under root; null path
// ends the listing. 0 kept; -1 ignored.
int fm_follist_result(int k, const char* root, const char* path, const char* date);
// Device and directory change rule: the folder stays only while both are unchanged since the
// last folder listing (for Register the directory does not count). 0.
int fm_folder_follow(int k);
// Resets all frame-memory list state (tests). 0.
int FmList_Reset();

// The page's register fill of list k for a folder position (the Frame Memory File page's
// fmem_register_init).
typedef int (*FmRegisterInitFn)(int k, int folder);
extern FmRegisterInitFn FmRegisterInitFunc;
// Empties list k and fills it again for its device, directory and folder: a register list at
// once, a file list when its find ends (fm_find_tly / fm_find_end_tly). 0; -1 for a bad k.
int fm_list_init(int k);
// Label of list k's running folder listing, 0 none.
extern int FmFolListID[3];
// Refills list k's rows for the current type (type or model changed). 0.
int fm_list_type_init(int k);
// The find directory of list k ("MYHOST:..." with the folder level when one is chosen). 0; -1
// for the register side or a component that cannot stand in a path.
int fm_find_dir(int k, char* out, int size);
// The same for another folder of list k's device and directory.
int fm_find_dir_folder(int k, const char* folder, char* out, int size);
// Redraws the page's buttons and lists after a list changed (set by the page on screen).
extern int (*FmPageRefresh)();
