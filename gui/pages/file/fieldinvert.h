#pragma once
// The field-invert controller: the numbered frame-memory still files (first-generation names,
// region group 23) of one directory of the data disk, the memory card or the network share,
// with the invert and check flags the find reports, and the field inversion of the selected
// files. No page record names it; a record built around pc_file_fieldinvert presents it.
#include <cstdint>

#include "pages/file/filelist.h"
#include "services/regname.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum { FIELDINVERT_ROWS = 1024 };

struct FieldInvertCell {
    int32_t main, sub, device;
    char name[16];
    char date[20];
    int32_t hidden, lock, shadowed;
    int32_t w1, w2;              // the two fixed fields of the find (0 and 3)
    int32_t f1, check, invert;   // f1 is kept but not read
    FieldInvertCell* next;
};

struct FieldInvertRow {
    char name[16];
    char date[20];
    char invert[12];
    char check[12];
    FieldInvertCell* cells;
};

extern ProcDef pc_file_fieldinvert;
extern ButtonDef bt_file_fieldinvert[];
extern ListDef ls_file_fieldinvert[];
extern KnobDef nb_file_fieldinvert[];

extern int DevD;
extern char DevStrD[16], DirD[16], DirD_HDD[16], DirD_MC[16], DirD_Net[16];
extern FieldInvertRow ListD[FIELDINVERT_ROWS];
extern int ListMaxD, ListSelD, ListDNum, ListDNumMax;
extern int FileFindIDD, FileFI_PaneID, FieldInvert_PaneID, DevD_PaneID, DirD_PaneID;
extern int FromToD_Redraw, DetailD_Redraw;

int fieldinvert_init();
int fieldinvert_init_set();
int fieldinvert_dir_init();
int fieldinvert_list_init();
int fieldinvert_findzfm_result(int label, int arg, const char* text, const char* extra);
// One status line of the find: -1 fewer or more than seven fields, -2 the third field not 0,
// -3 the fourth not 3, -4 a name that cannot be read, -5 a row outside the list; else 0.
int fieldinvert_find_tly(const char* line);
int fieldinvert_cell_add(const RegisterFileInfo* info, const char* date, int w1, int w2, int f1, int check, int invert);
int fieldinvert_list_setdata(FieldInvertRow* rows, int row);
int fieldinvert_existnum(int row);
int fieldinvert_exist(int row, int main, int sub);
int fieldinvert_buttons();
int fieldinvert_fromto_redraw();
int fieldinvert_detailbase_draw();
int fieldinvert_detail_draw();
int fieldinvert_list_sel(int row);
int fieldinvert_list_all();
int fieldinvert_knob_list(int value);
int fieldinvert_knob_num(int value);
int fieldinvert_dev_sel();
int fieldinvert_dev_change(int id);
int fieldinvert_dir_sel();
int fieldinvert_dir_change(int id);
int fieldinvert_refresh_sel();
int fieldinvert_fieldinvert_sel();
int fieldinvert_fieldinvert_exec(int answer);
int fieldinvert_fieldinvert_result(int label, int arg, const char* text, const char* extra);

// Frees every cell and puts the statics back to their start (tests). 0.
int FieldInvert_Reset();
