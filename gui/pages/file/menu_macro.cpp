// File > Shotbox, Macro > Menu Macro (0x71440000) and its File Edit page (0x71440001). The
// registers live in the menu program's recorder, not on a processor: the Register lists come
// from its display table, and the arrows, Rename and Delete exchange its files (the engine
// writes a register to its exchange file before a save and loads the file after a load).
#include "pages/file/menu_macro.h"

#include <cstring>

#include "base/page.h"
#include "base/globals.h"
#include "draw/region.h"
#include "pages/file/category.h"
#include "pages/file/category_edit.h"
#include "pages/file/edit.h"
#include "pages/file/file_frame.h"
#include "pages/file/filelist.h"
#include "pages/file/macro_edit.h"
#include "pages/file/transfer.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/pagegroups.h"
#include "services/mmregs.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/rows.h"

int List_Button_Detail_Redraw = 0;

ButtonDef bt_file_menu_macro_detail[] = {
    FILE_SINGLE_BUTTONS,
    BT_JUMPTO(5, "Menu\nMacro\nEdit", nullptr, BT_RECT(312, 448, 396, 512), "71440102"),
    BT_END,
};

namespace {

enum { MENU_MACRO_GROUP = 33, LOCK_ITEM = 12, LS_C = 1, KNOB_LIST = 1 };

int gShownLock = -1;  // the lock flag the arrows were greyed for

void regrey()
{
    load_btn_grayout(LOCK_ITEM);
    gShownLock = GL_FileLock[LOCK_ITEM];
}

void enterGroup()
{
    RegionGrp = MENU_MACRO_GROUP;
    RegisterInitFunc = menu_macro_register_init;
    BA_SetRegionGrp(MENU_MACRO_GROUP);
}

int dualCreate(int on)
{
    if (!on) {
        cell_removeall(0);
        cell_removeall(1);
        FileLoadLockItem = -1;
        return 1;
    }
    // Menu macros have no power-on load directory, whatever the auto load setting.
    FileDir_LeavePowerOn(DevA, DirA, DirA_HDD);
    FileDir_LeavePowerOn(DevB, DirB, DirB_HDD);
    enterGroup();
    FileLoadLockItem = LOCK_ITEM;
    list_init(0);
    list_init(1);
    dual_init();
    regrey();
    bkgdfiletransfer_progressbar_restore();
    return 0;
}

int dualProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    // Register notices concern the panel's registers, never the menu macros.
    if (type == LMSG_REGISTER)
        return 0;
    FileDual_Proc({mm_dual_a2b_sel, mm_dual_b2a_sel, regrey}, type, ax, bx, cx, dx);
    if (type == MSG_TICK && GL_FileLock[LOCK_ITEM] != gShownLock)
        regrey();
    return 0;
}

// The recorder's current register follows the first selected row.
void followSelection() { MM_Register_Edit_line(ListSelC + 1); }

int editCreate(int on)
{
    if (!on) {
        cell_removeall(2);
        return 1;
    }
    enterGroup();
    list_init(2);
    single_init();
    f_is_register = macro_is_register_button();
    followSelection();
    List_Button_Detail_Redraw = 1;
    return 0;
}

int editProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    if (type == LMSG_REGISTER)
        return 0;
    FileSingle_Proc({menu_macro_detail_draw, mm_single_rename_sel, mm_single_delete_sel}, type, ax, bx, cx, dx);
    switch (type) {
    case MSG_TICK:
        if (List_Button_Detail_Redraw)
            menu_macro_set_button_grayout();
        break;
    case LMSG_LISTSEL:
    case LMSG_LISTFLASH:
        if (ax == LS_C)
            followSelection();
        List_Button_Detail_Redraw = 1;
        break;
    case LMSG_KNOBVAR:
        if (ax == KNOB_LIST)
            followSelection();
        List_Button_Detail_Redraw = 1;
        break;
    case LMSG_PANEQUIT:
        f_is_register = macro_is_register_button();
        List_Button_Detail_Redraw = 1;
        break;
    case LMSG_PANEREGION:
    case LMSG_FILESTATUS: List_Button_Detail_Redraw = 1; break;
    default: break;
    }
    return 0;
}

}  // namespace

int menu_macro_register_init(int n)
{
    mm_register_data_disp_tbl_set();
    for (int i = 0; i < MM_REGISTERS; i++) {
        const MenuMacroHead& h = mm_regster_tbl[i];
        RegisterFileInfo info{};
        info.index = i;
        qlx_strncpy(info.name, h.name, sizeof info.name);
        info.lock = h.lock;
        if (h.empty)
            cell_remove(n, &info);
        else
            cell_add(n, &info, "");
    }
    return 0;
}

int menu_macro_set_button_grayout()
{
    const int r = ListSelC;
    const bool named = r >= 0 && r < ListMaxC && ListC[r].name[0];
    const bool onRegister = DevC == FDEV_REGISTER;
    const bool locked = onRegister && r >= 0 && r < MM_REGISTERS && MM_Register_Lock_Macro(r);
    BT_SetDisable(3, !named || locked);
    BT_SetDisable(4, !named || locked);
    const bool edit = onRegister && (GL_MenuMacro_Edit != 1 || MM_Register_Eidt_line2now_line(r + 1) == 1);
    BT_SetDisable(5, !edit);
    List_Button_Detail_Redraw = 0;
    return 0;
}

int menu_macro_detail_draw()
{
    FileDetail_PanelMarkDraw("GUI");
    return 0;
}

ProcDef pc_file_menu_macro = {dualProc, dualCreate};
ProcDef pc_file_menu_macro_detail = {editProc, editCreate};

const PageRecord PageRows_FileMenuMacro[] = {
    PAGE_LIST_ROW(0x71440000, PAGE_NAMES("File", "Shotbox, Macro", "Menu Macro"),
        PAGE_FRAME(base_file_main, 0, vf_file, 4, hf_file_shotbox, 4),
        ls_file_dual, bt_file_dual, nb_file_dual, pc_file_menu_macro),
    PAGE_LIST_ROW(0x71440001, PAGE_NAMES("File", "Shotbox, Macro", "Menu Macro", "File Edit"),
        PAGE_FRAME(base_file_sub, 0x71440000, vf_file, 4, hf_file_shotbox, 4),
        ls_file_single, bt_file_menu_macro_detail, nb_file_single, pc_file_menu_macro_detail),
    PAGE_ROWS_END,
};
