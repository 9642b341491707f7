#pragma once
// The Menu Macro File pages (0x71440000 and its File Edit page 0x71440001): the menu program's
// own 99 menu macro registers saved, loaded and copied through the recorder's exchange files,
// given new names and deleted, and handed to the Menu Macro Edit page.
#include "widgets/bt.h"
#include "widgets/pc.h"

extern int List_Button_Detail_Redraw;  // the File Edit page's button enables, on the next tick
extern ButtonDef bt_file_menu_macro_detail[];
extern ProcDef pc_file_menu_macro, pc_file_menu_macro_detail;

// Register fill of list n from the recorder's display table. 0.
int menu_macro_register_init(int n);
// Rename and Delete grey for a row without a name or a locked register; Menu Macro Edit only on
// Register, and while a menu macro is edited only on that one. 0.
int menu_macro_set_button_grayout();
int menu_macro_detail_draw();
