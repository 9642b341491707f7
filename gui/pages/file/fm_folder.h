#pragma once
// The File menu's Frame Memory Folder page: the frame-memory folders ("FMEMFOL/<folder>") of a
// directory on the data disk, the USB medium and the network share, made, renamed and deleted
// through the file-transfer engine. It shows list C's folder list of the device.
#include "widgets/pc.h"
#include "widgets/rows.h"

extern ProcDef pc_file2_folder;
extern const PageRecord PageRows_FileFmemFolder[];

extern int FolderDev;  // 1 HDD, 2 Memory Card, 3 Network
extern char FolderDevStr[16];
extern char FolderDir[16], FolderDir_HDD[16], FolderDir_MC[16], FolderDir_Net[16];
extern int FolderListSel;  // -1 none
// Rows shown (the All page's FolderListMax is its own folder list).
extern int FolderPageListMax;
extern int FolderGetRequest;
extern int FolderDev_PaneID, FolderDir_PaneID, FolderDelete_PaneID, FolderDelete_PaneID2;
// Names a folder may not take: InvalidFolderName (pages/opkit/fm_folder_names.h).

int folder_init();
int folder_dir_init();
int folder_listupdate();
int folder_buttons();
int folder_dev_sel();
int folder_dev_change(int id);
int folder_dir_sel();
int folder_dir_change(int id);
int folder_list_sel(int row);
int folder_knob_list(int value);
int folder_new_sel();
int folder_rename_sel();
int folder_delete_sel();
// The typed name checked and the request sent: 0; -1 refused (with its message) or not sent; 1
// for a rename to the folder's own name in another case (nothing to do).
// (The frame-memory menu's own Folder page has cores of the same names.)
namespace filefolder {
int folder_new_core(const char* name);
int folder_rename_core(const char* name);
}  // namespace filefolder
int folder_delete_exec(int answer);
int folder_delete_result(int label, int argument, const char* text, const char* extra);
int folder_sync();
// The page's state back to the start values (tests). 0.
int FmFolder_Reset();
