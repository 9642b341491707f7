#pragma once
// Sort/Find of the Frame Memory File pages: a still or clip name sought in the rows a list
// shows, then folder after folder of the list's device (each folder listed by a file find, or
// read from the frame-memory model for the registers); a match elsewhere becomes the list's
// folder and its selected row. A new text is sought as a whole name first and, when no folder
// has it, as a part of a name; "< Prev" and "Next >" seek a part of a name from the selection.
#include "pages/file/fm_lists.h"

extern int Sort_Find_ABC;  // the list searched: 0 A, 1 B, 2 C
extern int Find_Mode;      // 0 whole name, 1 part of the name
extern int Find_Direction;  // 1 forward, 0 backward
extern int Find_StartIdx;
extern int Find_FolListIdx, Find_FolListStartIdx;
extern int Find_FileFindID;  // label of the running folder listing, 0 none
extern int FindListMax, FindList_FindIdx;

// The find list's parts (fm_list(FM_FIND_LIST)) under their own names.
FmList& FindList();
const FmFileEntry* FindListBase();
int FindListBaseMax();
const FmTypeItem* FindListAll();
int FindListAllMax();

// The "Find" button of list abc: the lamp off and the find pane opened. 0; -1 bad list.
int sort_find_sel(int abc);
int sort_find_window(int abc);
// The "File Name" keyboard's callback: a new text sought as a whole name from the top. -1 for
// an empty text (the pane only comes back).
int fmem_find_exec(const char* text);
// "< Prev" (0) and "Next >" (1): a part of the name from the row before / after the selection.
int fmem_find_exec2(int direction);
// A found file and the end of the running folder listing (label Find_FileFindID). 0; -1 for
// a path that is no frame-memory file name.
int find_find_tly(const char* path, const char* date);
int find_find_end_tly();

// The search itself, for the page and tests: 0 a row was selected; 1 a folder listing runs (or a
// match elsewhere was opened); -1 / 2 nothing moved (no match, or the match is the selection).
int fmem_find(int start, int direction, int mode);
// Ends a search: the pane closes (it comes back on the next tick with the lamp off). 0.
int find_quit();
// The find list emptied. 0.
int find_cell_removeall();
// The pane's buttons, quit and tick and the folder listings for the dual page (edit 0, lists A
// and B) or the File Edit page (edit 1, list C); true when the message was the find's.
bool fmem_find_proc(int edit, int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Page open or close: the pane closed, both find flags cleared, a running search forgotten. 0.
int fmem_find_reset();
