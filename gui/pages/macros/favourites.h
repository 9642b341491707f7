#pragma once
// Favourites: ten groups of fifteen shortcut buttons, each opening a page or running a menu
// macro. The data lives in the control panel's operation set-up data; this is the mirror the
// daemon's tallies keep, changed here only by sending "put" lines and storing what comes back.
#include <cstdint>

#include "pages/groupcalls/macro_hooks.h"  // the shortcut_menu_ tallies, the window's entries

enum {
    FAV_GROUPS = 10,
    FAV_BUTTONS = 15,
    FAV_NAME_MAX = 24,
    FAV_KIND_PAGE = 0,
    FAV_KIND_MACRO = 1,
};

struct ShortcutButton {
    int32_t kind;    // FAV_KIND_PAGE or FAV_KIND_MACRO
    uint32_t value;  // page id, or macro number as two hex digits reading as decimal; 0 empty
    char label[8];   // "%04X", "%04X.%2X" with a sub-page, or "MMCR %x"
    int32_t colour;  // 0 to 7
    char name[25];   // "|" marks a line break on the buttons
};

extern ShortcutButton util_pages[FAV_GROUPS][FAV_BUTTONS];
extern char unit_group_name[FAV_GROUPS][25];
extern int unit_groups_idx;   // current group 0 to 9
extern int page_select_idx;   // selected button 0 to 14
extern int shortcut_redraw;   // set when the favourites buttons must be drawn again

// Empty buttons of the current group.
int add_faverite_set_data_area();
// Stores the page on screen in the first empty button of the current group. Returns 0.
int add_favorite_put_shortcut_set();
// 0 for an empty button (1 to 15) of the current group, 8 for a macro, else its colour.
int get_now_btn_color(int button);

// Display name of a page, at most 24 characters. Returns buffer.
char* page_to_name(uint32_t page, char* buffer, int size);

// Empties the mirror (tests).
void Favourites_Reset();
