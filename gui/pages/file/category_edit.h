#pragma once
// The category File Edit pages (the dual list page's id + 1): list C with a column per region,
// Rename and Delete, and the detail header of the selected register.
#include "pages/file/filelist.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

// Set when the detail header is to be drawn on the next tick (shared with the snapshot pages'
// own detail lists).
extern int Detail_Redraw;
extern int DevC_PaneID, DirC_PaneID;

// The File Edit page: list 1 (C), buttons 1 device, 2 directory, 3 Rename, 4 Delete, knobs
// List and Num.
extern ListDef ls_file_single[];
// Its buttons 1 to 4, which the pages with buttons of their own begin with.
#define FILE_SINGLE_BUTTONS                                                                                     \
    BT_BUTTON(1, "Register", nullptr, BTT_PULLDOWN, BT_RECT(110, 80, 198, 122), FILE_CMD "Device C#*"),        \
        BT_BUTTON(2, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(204, 80, 300, 122), FILE_CMD "Dir C#*"),         \
        BT_BUTTON(3, "Rename", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 512), FILE_CMD "Rename#*"),        \
        BT_BUTTON(4, "Delete", nullptr, BTT_EXECUTE, BT_RECT(212, 448, 296, 512), FILE_CMD "Delete#*")
extern ButtonDef bt_file_single[];
extern KnobDef nb_file_single[];

// ---- the File Edit list (0; -1 for an input outside the list)
int single_buttons();
int single_fromto_redraw();
int single_detailbase_draw();
int single_list_sel(int row);
int single_knob_list(int value);
int single_knob_num(int value);
int single_list_all();
int single_dev_sel();
int single_dev_change(int id);
int single_dir_sel();
int single_dir_change(int id);
// Every row of list C drawn again (texts, region columns, greys), the buttons and the header.
int single_list_refresh();

// ---- detail headers of the members (0)
int setupdetail_detail_draw();
int initstatdetail_detail_draw();
int keymemdetail_detail_draw();
int vprocmemdetail_detail_draw();
int effectdetail_detail_draw();
int effxxxdetail_detail_draw();
int eff100detail_detail_draw();
int eff200detail_detail_draw();
int eff300detail_detail_draw();
int effectdetail_detail_ex_draw();
int snapshotdetail_detail_draw();
int wipessdetail_detail_draw();
int fxussdetail_detail_draw();
int keyssdetail_detail_draw();
int shotboxdetail_detail_draw();
int macroatcdetail_detail_draw();

// ---- change functions on list C: -1 unless list C is on Register
int effectdetail_register_tly(int region, int index);
int effxxxdetail_register_tly(int range, int group, int index);  // range 1, 2, 3: 101, 201, 301
int eff100detail_register_tly(int group, int index);
int eff200detail_register_tly(int group, int index);
int eff300detail_register_tly(int group, int index);
int effectdetail_ex_register_tly(int region, int index);
int snapshotdetail_register_tly(int region, int index);
int wipessdetail_register_tly(int region, int index);
int fxussdetail_register_tly(int region, int index);
int keyssdetail_register_tly(int region, int index);
int shotboxdetail_register_tly(int region, int index);

// The File Edit page's mapping (range caption and detail header on the tick, list, knobs, ALL,
// the device and directory pull-downs, the delete confirmation, the region pane and the
// finds), for the pages with their own header, Rename and Delete. 0.
struct FileSingleOps {
    int (*draw)();
    int (*rename)();
    int (*del)();
};
int FileSingle_Proc(const FileSingleOps& ops, int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
