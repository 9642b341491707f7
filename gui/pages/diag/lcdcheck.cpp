// Page 9996, the LCD check, and its five full-screen colour fields.
#include "pages/diag/lcdcheck.h"

#include <SDL.h>

#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "widgets/rows.h"

namespace {

struct LcdField {
    PageId id;
    unsigned colour;
};
const LcdField kFields[] = {
    {0x99960001, 0xFF0000}, {0x99960002, 0x00FF00}, {0x99960003, 0x0000FF},
    {0x99960004, 0xFFFFFF}, {0x99960005, 0x000000},
};

ButtonDef bt_lcd_check[] = {
    BT_JUMPTO(33, "Red", nullptr, BT_GRID(33), "99960001"),
    BT_JUMPTO(34, "Green", nullptr, BT_GRID(34), "99960002"),
    BT_JUMPTO(35, "Blue", nullptr, BT_GRID(35), "99960003"),
    BT_JUMPTO(49, "White", nullptr, BT_GRID(49), "99960004"),
    BT_JUMPTO(50, "Black", nullptr, BT_GRID(50), "99960005"),
    BT_END,
};

// One procedure serves every field; the page shown says which colour.
ProcDef pc_lcd_check_red = {pc_lcd_check_proc, pc_lcd_check_create};
ProcDef pc_lcd_check_green = {pc_lcd_check_proc, pc_lcd_check_create};
ProcDef pc_lcd_check_blue = {pc_lcd_check_proc, pc_lcd_check_create};
ProcDef pc_lcd_check_white = {pc_lcd_check_proc, pc_lcd_check_create};
ProcDef pc_lcd_check_black = {pc_lcd_check_proc, pc_lcd_check_create};

}  // namespace

long LcdCheck_Colour(PageId id)
{
    for (const LcdField& f : kFields)
        if (f.id == id)
            return (long)f.colour;
    return -1;
}

int pc_lcd_check_create(int on)
{
    if (!on) {
        SDL_ShowCursor(SDL_ENABLE);
        return 1;
    }
    const long colour = LcdCheck_Colour(GL_NowPage);
    SDL_ShowCursor(SDL_DISABLE);
    TDL_FillRect(0, 0, 799, 599, colour < 0 ? 0 : (unsigned)colour);
    TDL_UpdateScreen();
    return 0;
}

int pc_lcd_check_proc(int type, MsgArg, MsgArg, MsgArg, MsgArg)
{
    if (type == MSG_DOWN) {
        GL_CreatePage = LCDCHECK_PAGE;
        return 1;
    }
    return 0;
}

// Out of the menus and the histories: reached by page jump or the service page list.
const PageRecord PageRows_DiagLcdCheck[] = {
    PAGE_ROW(LCDCHECK_PAGE, PAGE_NAMES("LCD Check Menu"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_BT(bt_lcd_check))),
    PAGE_ROW(0x99960001, PAGE_NAMES("LCD Check Menu", "Red"), PAGE_SLOTS(PAGE_PC(pc_lcd_check_red))),
    PAGE_ROW(0x99960002, PAGE_NAMES("LCD Check Menu", "Green"), PAGE_SLOTS(PAGE_PC(pc_lcd_check_green))),
    PAGE_ROW(0x99960003, PAGE_NAMES("LCD Check Menu", "Blue"), PAGE_SLOTS(PAGE_PC(pc_lcd_check_blue))),
    PAGE_ROW(0x99960004, PAGE_NAMES("LCD Check Menu", "White"), PAGE_SLOTS(PAGE_PC(pc_lcd_check_white))),
    PAGE_ROW(0x99960005, PAGE_NAMES("LCD Check Menu", "Black"), PAGE_SLOTS(PAGE_PC(pc_lcd_check_black))),
    PAGE_ROWS_END,
};
