#pragma once
// Rename and Delete of the File Edit page: on a disk device they move or remove the register
// data files of the selected regions through the file-transfer engine; on the registers they
// send the register menus' rename and delete commands with a region mask built from the region
// pane's selection. Hidden cells are never acted on.
#include <cstdint>
#include <string>

extern int DetailDelete_PaneID;  // the open file-delete confirmation, 0 none
extern char MSBackup;            // "M" or "S" of a frame-memory file being renamed
extern char FMDefaultName[16];   // the frame-memory name offered for the rename

// The region masks of the selection of a region group.
uint64_t FileEdit_EffectMask(int group);
uint32_t FileEdit_SnapshotMask(int group);
uint32_t FileEdit_WipeSSMask(int group);  // also the FXU snapshots
uint32_t FileEdit_KeySSMask(int group);
// 1 when the register side of the group has rename and delete commands.
int FileEdit_HasRegisterCommands(int group);

// A typed name cleaned for a file (file 1) or a register and checked: empty (or blanks only),
// longer than limit or holding a control character gives the "Invalid Name" message and
// false; nothing is ever cut.
bool FileEdit_CleanName(const char* typed, int limit, int file, std::string& out);

int single_rename_sel();
int single_rename_exec(const char* name);
int single_rename_reg();
int single_rename_result(int label, int argument, const char* text, const char* extra);
int single_delete_sel();
int single_delete_reg();
int single_delete_exec(int answer);
int single_delete_result(int label, int argument, const char* text, const char* extra);
// The register commands themselves (what the keyboard and yes/no windows call). 0 sent; -1
// nothing sent.
int single_rename_reg_exec(const char* name);
int single_delete_reg_exec();

// The menu-macro File Edit page's twins.
int mm_single_rename_sel();
int mm_single_rename_exec(const char* name);
int mm_single_delete_sel();
int mm_register_rename_result();
int mm_register_remove_result();

// The File Edit page's refresh after a rename or delete (list C again, captions, buttons).
int single_init();
