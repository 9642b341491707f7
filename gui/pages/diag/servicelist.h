#pragma once
// Page 5827, the service list: the hidden service and test pages in a list, opened with Jump.
#include <cstdint>

#include "base/page.h"

#define SERVICELIST_PAGE 0x58270000u

struct SecretMenu {
    uint32_t id;      // the page (sub-page 0)
    char number[8];   // "9994", or "9996.1" for a sub-page; empty while the page is not built
    char name[32];    // the last name of its menu path
};
enum { SECRET_MENUS_MAX = 10 };
extern SecretMenu secret_menus[SECRET_MENUS_MAX];
extern int secret_menus_num;
// The row selected, kept for the program's run; 0 at start.
extern int selected_sel_idx;

int pc_secret_menu_list_create(int on);
int pc_secret_menu_list_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// A list touch on row r (rows past the last select the last); 0.
int secret_menu_list_sel(int row);
// Knob 1 at v (1 to the row count) selects row v - 1 and scrolls it to the third line; -1
// and nothing changed for any other value.
int secret_menu_knob(int value);
