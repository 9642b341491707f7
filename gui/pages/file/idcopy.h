#pragma once
// Unit ID Copy and Group ID Copy: the device directories of one unit or group copied, under
// the target's number, within the categories chosen in the region selector. Lists A (left,
// source) and B (right, target) hold one row a unit (4) or group (17) with a cell for each
// device directory found below a category directory.
#include "pages/file/filelist.h"
#include "services/filexfer.h"

enum { UNITCP_ROWS = 4, GROUPCP_ROWS = 17 };

extern FileListRow UnitCpListA[UNITCP_ROWS], UnitCpListB[UNITCP_ROWS];
extern FileListRow GroupCpListA[GROUPCP_ROWS], GroupCpListB[GROUPCP_ROWS];
extern int UnitCpListMaxA, UnitCpListMaxB, UnitCpListSelA, UnitCpListSelB;
extern int GroupCpListMaxA, GroupCpListMaxB, GroupCpListSelA, GroupCpListSelB;
// Heads of the directory listings and the label of the running one.
extern XferNode* FileXferUnitCpList;
extern XferNode* FileXferGroupCpList;
extern int UnitCpListDirID, GroupCpListDirID;
extern int UnitCopy_PaneID, GroupCopy_PaneID;
extern int DetailA_Redraw, DetailB_Redraw;

// All return 0; -1 for a side other than 0 or 1, a row or knob value out of range, a rejected
// path or a copy answer other than Yes. name2info: -1 empty device directory, -2 neither "SWR"
// nor "FXU", -3 no such category in the column, -4 not a processor's device directory
// ("SWR000D001"), -5 too few levels. cell_add: -1 a unit outside 1-4 (group outside 0-16),
// -2 a region without id.
#define IDCOPY_DECLARE(p)                                                            \
    int p##_init(int side);                                                          \
    int p##_list_init(int side);                                                     \
    int p##_listdir_exec();                                                          \
    int p##_listdir_tly(const char* path);                                           \
    int p##_listdir_set(const char* path, int side, const RegisterFileInfo* info);   \
    int p##_name2info(const char* path, RegisterFileInfo* info);                     \
    int p##_cell_add(int side, const RegisterFileInfo* info);                        \
    int p##_cell_removeall(int side);                                                \
    int p##_list_setdata(FileListRow* rows, int row);                                \
    int p##_list_setalldata(int side);                                               \
    int p##_list_setstatus(int side);                                                \
    int p##_detailA_draw();                                                          \
    int p##_detailB_draw();                                                          \
    int p##_dual_listA_sel(int row);                                                 \
    int p##_dual_listB_sel(int row);                                                 \
    int p##_dual_knob_listA(int value);                                              \
    int p##_dual_knob_listB(int value);                                              \
    int p##_copy_sel();                                                              \
    int p##_copy_exec(int answer);                                                   \
    int p##_copy_setsrccmd(char* buffer, int column, int row, int size);             \
    int p##_copy_setdstcmd(char* buffer, int column, int row, int size);             \
    int p##_copy_setrmdircmd(char* buffer, int column, int row, int size);           \
    int p##_copy_setsrcfoldercmd(char* buffer, const char* folder, int size);        \
    int p##_copy_setdstfoldercmd(char* buffer, const char* folder, int size);        \
    int p##_copy_setrmfoldercmd(char* buffer, const char* folder, int size);
IDCOPY_DECLARE(unitcp)
IDCOPY_DECLARE(groupcp)
#undef IDCOPY_DECLARE

// Frees every cell and listing of both pages and puts the selections back (tests). 0.
int IdCopy_Reset();
