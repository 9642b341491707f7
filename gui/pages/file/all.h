#pragma once
// The All page: every data category saved, loaded (optionally cleared first) or copied in one
// operation between the registers and a directory of a disk device, and the drop-folder All
// Save and All Load that reuse its category table with the FTP area.
#include "base/message.h"

struct AllCategory {
    const char* name;  // also the category directory and the button's command word
    int selected;
    int (*save)();
    int (*load)();
    int (*copy)();
};
enum { ALL_CATEGORIES = 13 };
// The 13 categories in File Load Lock order, ended by a row with a null name.
extern AllCategory AllTbl[ALL_CATEGORIES + 1];
// Button id of each row of AllTbl.
extern const int AllButtonId[ALL_CATEGORIES];

extern int AllDev, AllDevA, AllDevB;
extern char AllDir[16], AllDirA[16], AllDirB[16];
extern int ALLSelectOnOff, FMEM_SelectOnOff, All_ClearBeforeLoad, All_ClearBeforeLoad_Tmp;
extern int AllSave_PaneID, AllLoad_PaneID, AllCopy_PaneID, AllLoadCount_PaneID;
// All Save and All Load asked from the FTP command folder: 0 started, -1 not started.
int AllSave();
int AllLoad();
extern int AllLoad_DelTimeout, AllLoad_Deleting;

#define ALL_CMD "LOCAL@File@All@"

int all_dual_a2b_sel();
int all_dual_b2a_sel();
int all_save_sel();
int all_load_sel();
int all_copy_sel();
int all_save_exec(int answer);
int all_load_exec(int answer);
int all_copy_exec(int answer);
int all_file_load_lock();
int all_category_sel(const char* name);
int fmem_category_sel();
int all_selectbtn_sel();
int all_clearbeforeload_sel();
int all_buttons();
int all_init();
int all_dual_init();
int all_device_init(int side);
int all_load_countdown();

// Nodes of a save (register to file) and a load (found file to register).
struct RegisterFileInfo;
int all_save_addxfer(const RegisterFileInfo* info);
int mm_all_save_addxfer(const RegisterFileInfo* info);
int all_load_addxfer(const RegisterFileInfo* info, const char* found);
int mm_all_load_addxfer(const RegisterFileInfo* info, const char* found);
// Directory paths of a find and of a copy for RegionGrp's category; "" for a device they do
// not serve. 0; -1 when no path was made.
int all_load_setfindcmd(char* buffer, int size);
int all_copy_setsrccmd(char* buffer, int size);
int all_copy_setdstcmd(char* buffer, int size);

// Per category: save, load (one find), copy, and the find callback.
#define ALL_CATEGORY_FNS(n)                                                           \
    int all_##n##_save();                                                             \
    int all_##n##_load();                                                             \
    int all_##n##_copy();                                                             \
    int all_##n##_tly(int label, int argument, const char* path, const char* date);
ALL_CATEGORY_FNS(setup)
ALL_CATEGORY_FNS(initstat)
ALL_CATEGORY_FNS(keymem)
ALL_CATEGORY_FNS(vprocmem)
ALL_CATEGORY_FNS(effect)
ALL_CATEGORY_FNS(snapshot)
ALL_CATEGORY_FNS(wipess)
ALL_CATEGORY_FNS(fxuss)
ALL_CATEGORY_FNS(keyss)
ALL_CATEGORY_FNS(shotbox)
ALL_CATEGORY_FNS(macro)
ALL_CATEGORY_FNS(macroatc)
ALL_CATEGORY_FNS(m_macro)
#undef ALL_CATEGORY_FNS

// The frame-memory selection's save (nodes into FileXferList), load (the folder listing that
// starts the finds) and copy (nodes into FileXferList). 0; -1 when nothing was done.
int all_framemem_save();
int all_framemem_load();
int all_framemem_copy();
// The "Load" progress pane with its "#" count of the finds still to end, as a category load
// opens it. 0.
int all_load_progress_open();

// End callbacks of the drop-folder lists: the result files in the FTP command folder.
int allsave_result(int label, int argument, const char* text, const char* extra);
int allload_result(int label, int argument, const char* text, const char* extra);

// The page's state back to the start values (tests). 0.
int All_Reset();
