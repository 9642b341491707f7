#pragma once
// Register transfers of the dual list page: L to R and R to L build one transfer list of
// {source, destination} paths for the selected rows and hand it to the file-transfer engine;
// saving from and loading into the registers runs in the background, and the group top pages
// show the inhibit notice meanwhile.
#include "pages/file/filelist.h"
#include "services/filexfer.h"
#include "widgets/file_inhibit.h"

extern XferNode* FileXferList;
// The File Load Lock item of the category on screen (-1 none); the arrows check it again when
// pressed.
extern int FileLoadLockItem;

// L to R / R to L. 0 when a list went to the engine, else -1 (nothing sent).
int dual_a2b_sel();
int dual_b2a_sel();
// The menu-macro page's arrows: the register side is the recorder's exchange files, and the list
// goes to the engine's menu-macro copy (which writes or loads the registers). Same results.
int mm_dual_a2b_sel();
int mm_dual_b2a_sel();
// Engine callbacks at the end of the list: refill, evaluate, clear the background marks.
int dual_a2b_result(int label, int argument, const char* text, const char* extra);
int dual_b2a_result(int label, int argument, const char* text, const char* extra);
// 1 when a register-side row other than row already carries name (side 1 list B, 0 list A).
int register_existdata(int row, int side, const char* name);
// Evaluates the finished list: 1 when errors were listed (and "Error Information" requested).
int xferlist_result_display();
// Reopens the progress pane of a background transfer started from the page on screen. 0.
int bkgdfiletransfer_progressbar_restore();
// Removes the local file of a destination path ("MYHOST:" and a path under root), never
// through a symbolic link of the tree. 0 removed or absent; -1 refused.
int FileXfer_RemoveLocal(const char* path, const char* root);
// Adds the version-file nodes of a set-up node (source on the register side) to FileXferList,
// and for the menu set-up starts the single copy of the menu version. 0.
int FileXfer_AddVersionFiles(const char* source, const char* destination);
// The All page's marks that the result evaluation serves: a frame-memory load from the All
// page, and the continuous load and save (flags, and milliseconds until the next run).
extern int FMEMAllLoad;
extern int AutoLoad, AutoSave, AutoLoadRequest, AutoSaveRequest;
