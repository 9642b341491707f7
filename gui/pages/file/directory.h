#pragma once
// The Directory page: the user directories of the data disk, the USB medium and the network
// share, made, renamed and deleted through the file-transfer engine.
#include "base/message.h"

extern int DirDev;            // 1 HDD, 2 Memory Card, 3 Network
extern char DirDevStr[16];
extern int DirListSel;        // -1 none
// Rows shown (the texture page keeps a list of the same name of its own).
extern int DirPageListMax;
extern int DirGetRequest;     // 1 while a listing waits for the one of its kind
extern int DirDev_PaneID, DirDelete_PaneID, DirDelete_PaneID2;
// Names refused for a directory, in any case ("PWON_LD" is refused on the HDD besides).
extern const char* const InvalidDirName[25];

// 1 when path ("MYHOST:..." of this panel) is a real directory or not there locally; 0 for a
// symbolic link or anything else, whose removal or move would reach what it points at.
int FileDir_IsPlain(const char* path);

int dir_init();
int dir_listupdate();
int dir_buttons();
int dir_list_sel(int row);
int dir_knob_list(int value);
int dir_dev_sel();
int dir_dev_change(int id);
int dir_new_sel();
int dir_rename_sel();
int dir_delete_sel();
// The typed name checked and the request sent: 0; -1 refused (with its message) or not sent.
int dir_new_core(const char* name);
int dir_rename_core(const char* name);
int dir_delete_exec(int answer);
int dir_delete_result(int label, int argument, const char* text, const char* extra);
int dir_sync();
