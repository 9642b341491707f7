#pragma once
// The All page's Frame Memory selection: every frame-memory still of the switchers saved with
// its folder (files numbered from 1 per folder), loaded back from the default folder and the
// first 11 folders in name order (the switchers' folders rebuilt, the registers numbered 1, 2,
// 3 ... in name order) and copied with the folders. all_framemem_save, _load and _copy are
// declared in all.h.
#include "pages/file/fm_lists.h"

// The running frame-memory find of a load (0 none) and the folder listing before it.
extern int AllFileFindID;
extern int AllGettingFolderList;
// The FolderList row being searched.
extern int FindFolder;
// The merged load list: entries sorted by the name without its letter, each with the folder
// position it was found in.
const std::vector<FmFileEntry>& ListBase();
int ListBaseMax();

// FolderList from the frame-memory model: "DEFAULT" and the used folder slots. 0.
int all_fmem_get_folderlist_reg();
// Starts the listing of AllDir's FMEMFOL folders for a load. 0; -1 while one runs or for a
// device other than HDD, Memory Card or Network.
int all_get_folderlist();
// One listed path (null: the end, which starts the default folder's find). 0; -1 ignored.
int all_get_folderlist_result(int label, int argument, const char* path, const char* date);
// A found file of the running find. 0; -1 not a frame-memory file of the searched folder, or
// memory ran out.
int all_fmem_find_tly(const char* path);
// The end of the running find: the next folder, or after the last the checks, the folder
// commands and the transfer list. 0; -1 after a refusal message or when nothing was searched.
int all_fmem_find_end_tly();
// The find directory of FolderList row `folder` on AllDev / AllDir. 0; -1 none.
int all_fmem_setfoldercmd(char* buffer, int folder, int size);
// The copy's "FMEMFOL/" source (AllDevA / AllDirA) and its target directory (AllDevB / AllDirB).
int all_fmem_copy_setsrccmd(char* buffer, int size);
int all_fmem_copy_setdstcmd(char* buffer, int size);
// Frees the load list (the next load and the page's closing). 0.
int all_fmem_free();
// Back to the start values (tests). 0.
int AllFmem_Reset();
