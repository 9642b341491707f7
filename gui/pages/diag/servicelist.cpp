// Page 5827, the service list.
#include "pages/diag/servicelist.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

SecretMenu secret_menus[SECRET_MENUS_MAX] = {
    {0x55550000, "", ""}, {0x77770000, "", ""}, {0x29530000, "", ""}, {0x63190000, "", ""},
    {0x99930000, "", ""}, {0x99940000, "", ""}, {0x99960000, "", ""}, {0x58290000, "", ""},
    {0x99980000, "", ""}, {0x99990000, "", ""},
};
int secret_menus_num = SECRET_MENUS_MAX;
int selected_sel_idx = 0;

namespace {

const char kJump[] = "LOCAL@Secret Menu List@Jump";
const int kSelectedAtOnce = 1;

ButtonDef bt_secret_menu_list[] = {
    BT_BUTTON(54, "Jump", nullptr, BTT_EXECUTE, BT_GRID(54), "LOCAL@Secret Menu List@Jump#*"),
    BT_END,
};

ListDef ls_secret_menu_list[] = {
    LS_ROW(1, 3, 19, 100, 76, LS_COLS("No", "Menu No", "Menu Name"), LS_COLS(36, 80, 208), LS_COLS(1, 1, 1), 0,
           kSelectedAtOnce, 0, 76, 515, 0),
    LS_END,
};

KnobDef nb_secret_menu_list[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 10, "Panel@Common@Knob0", 7),
    NB_END,
};

ProcDef pc_secret_menu_list = {pc_secret_menu_list_proc, pc_secret_menu_list_create};

const PageRecord* findPage(uint32_t id)
{
    for (const PageRecord* r = PageTableRows; r && r->id != PAGE_END; ++r)
        if (r->id == id)
            return r;
    return nullptr;
}

// The last non-empty name of the menu path; empty when the path starts empty.
const char* pageName(const PageRecord* r)
{
    const char* name = "";
    for (int i = 0; i < 8 && r->names[i] && *r->names[i]; ++i)
        name = r->names[i];
    return name;
}

void fillRow(SecretMenu& m)
{
    const PageRecord* r = findPage(m.id);
    if (!r)
        return;
    if (m.id & 0xFFFF)
        snprintf(m.number, sizeof m.number, "%04X.%X", (unsigned)(m.id >> 16), (unsigned)(m.id & 0xFF));
    else
        snprintf(m.number, sizeof m.number, "%04X", (unsigned)(m.id >> 16));
    qlx_strncpy(m.name, pageName(r), sizeof m.name);
}

void selectRow(int row)
{
    for (int i = 0; i < secret_menus_num; ++i)
        LS_SetSelected(1, i, i == row);
    LS_SetNowLine(1, row);
}

}  // namespace

int pc_secret_menu_list_create(int on)
{
    if (!on)
        return 1;
    LS_ClearData(1);
    for (int i = 0; i < secret_menus_num; ++i) {
        fillRow(secret_menus[i]);
        LS_SetData(1, 0, i, NumStr((unsigned)i + 1));
        LS_SetData(1, 1, i, secret_menus[i].number);
        LS_SetData(1, 2, i, secret_menus[i].name);
    }
    LS_SetNData(1, secret_menus_num);
    selectRow(selected_sel_idx);
    LS_RedrawData(1);
    NB_SetMinMax(0x01, 1, secret_menus_num);
    NB_SetVar(0x01, selected_sel_idx + 1);
    return 0;
}

int secret_menu_list_sel(int row)
{
    if (row < 0)
        row = 0;
    selected_sel_idx = row < secret_menus_num - 1 ? row : secret_menus_num - 1;
    selectRow(selected_sel_idx);
    LS_RedrawData(1);
    NB_SetVar(0x01, selected_sel_idx + 1);
    return 0;
}

int secret_menu_knob(int value)
{
    if (value < 1 || value > secret_menus_num)
        return -1;
    selected_sel_idx = value - 1;
    selectRow(selected_sel_idx);
    LS_SetTopLine(1, selected_sel_idx > 2 ? selected_sel_idx - 2 : 0);
    LS_RedrawData(1);
    return 0;
}

int pc_secret_menu_list_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            secret_menu_list_sel((int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 0x01)
            secret_menu_knob((int)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kJump))
            GL_CreatePage = secret_menus[selected_sel_idx].id;
        break;
    default: break;
    }
    return 0;
}

// Out of the menus and the histories: reached by page jump.
const PageRecord PageRows_DiagServiceList[] = {
    PAGE_ROW(SERVICELIST_PAGE, PAGE_NAMES("Service/Maintenance List"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_LS(ls_secret_menu_list), PAGE_BT(bt_secret_menu_list),
                        PAGE_NB(nb_secret_menu_list), PAGE_PC(pc_secret_menu_list))),
    PAGE_ROWS_END,
};
