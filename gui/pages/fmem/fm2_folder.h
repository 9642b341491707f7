#pragma once
// Frame Memory / Folder: the switcher's twelve frame-memory folders with their counts, and New,
// Rename and Delete, under the reserved names of opkit/fm_folder_names.h.
#include "base/page.h"
#include "pages/opkit/fm_folder_names.h"  // InvalidFolderName
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

extern ButtonDef bt_fmem2_folder[];
extern ListDef ls_fmem2_folder[];
extern KnobDef nb_fmem2_folder[];
extern ProcDef pc_fmem2_folder;


enum {
    FOLDER_NAME_OK = 0,
    FOLDER_NAME_SAME = 1,       // the folder's own name: nothing to do
    FOLDER_NAME_EMPTY = -1,
    FOLDER_NAME_RESERVED = -2,
    FOLDER_NAME_EXISTS = -3,
};
// Cleans name in place (file-name rule, at most 8 characters) and checks it as the new name of
// the folder whose name is own (null for a new folder).
int fm2_folder_name_check(char* name, const char* own);
// The message of a refusal (nothing for FOLDER_NAME_OK and FOLDER_NAME_SAME).
void fm2_folder_name_refuse(int result, const char* name);
// The lowest folder id 0..11 that no folder has, -1 when all twelve exist.
int fm2_folder_free_id();
// The lines that empty a folder: a delete of each clip (with its pause) and of each still's
// registers (each with "KW4WAIT#1"). The milliseconds of pause queued.
int fm2_folder_empty_lines(int folderId);

struct Fm2FolderState {
    int Folder_selected_sel_idx;
    int Folder_selected_num;
    int Folder_delete_pane_id;
};
extern Fm2FolderState Fm2Folder;

void folder_new_core(const char* text);
void folder_rename_core(const char* text);
void folder_delete_core();

extern const PageRecord PageRows_Fmem2Folder[];
