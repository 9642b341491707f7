#pragma once
// Button callbacks for buttons whose command, look or enable rule is not the ordinary one:
// key priority, tabs with pull-down lists, bank-relative jumps, enable rules over several
// watched paths, and drawers with transport icons, the third look and favourite colours.
// They keep the contract of the ordinary callbacks (bt.h): tally callbacks hand slot 0 and
// every slot they do not handle to bt_tly_normal unless noted.
#include <cstdint>

#include "base/message.h"
#include "widgets/bt.h"

// Execute look with a transport icon by id: 51 rewind, 52 play, 53 fast forward, 54 stop.
int bt_drw_clip_playrec(ButtonRecord* button);
// Execute look; id 49 the record icon (greyed when disabled), id 50 stop.
int bt_drw_clip_record(ButtonRecord* button);
// Toggle look with the third state; "Undecided" shows whenever marked, also when disabled.
int bt_drw_zbus_remote(ButtonRecord* button);

// Tabs (type 8): the select opens the pull-down list named by the slot-0 path (a name without
// a row opens nothing); the tally does nothing.
int bt_sel_tab(ButtonRecord* button);
int bt_drw_tab(ButtonRecord* button);
int bt_tly_tab(ButtonRecord* button, int slot, const char* path, const char* value);

// One pull-down list a tab can open: its name, columns x rows and the items row by row ("" an
// empty cell, null after the last).
struct PullDownRow {
    const char* name;
    int32_t columns, rows;
    const char* items[32];
};
#define PULLDOWN_ROWS 12
extern const PullDownRow PullDown[PULLDOWN_ROWS];
// The row whose name is the text, null for none (or a null text).
const PullDownRow* bt_find_pulldown(const char* name);
// Opens the list of a row with the tab's caption as the current item; CreateWindow's pull-down
// kind. A test may put its own recorder here.
extern int (*bt_open_pulldown)(const PullDownRow* row, const char* current);

// Key priority: 16 buttons with id priority * 16 + key (1 to 4 each) on one slot-0 path whose
// value is "p1,p2,p3,p4", the priorities of keys 1 to 4. The select sends the new order and
// leaves the buttons to the tally; only a value of exactly 7 characters changes them (-1 else).
int bt_sel_keypriority(ButtonRecord* button);
int bt_drw_keypriority(ButtonRecord* button);
int bt_tly_keypriority(ButtonRecord* button, int slot, const char* path, const char* value);
// The new priorities of keys 1 to 4 (into out) after touching key (1 to 4) at priority (1 to 4),
// from the order shown now (by priority, the key lit there or -1). Keys without a place fill the
// free places in key order first, so the result is always a permutation of 1 to 4.
void bt_keypriority_move(const int shown[4], int key, int priority, int out[4]);

// Page jumps relative to the bank of the page's first menu name (M/E-2, M/E-3, PGM/PST): the
// defined value is a page id in hexadecimal. A value that is not one is logged and ignored.
int bt_sel_jmptokeypriority(ButtonRecord* button);
int bt_sel_submask_ptnsel(ButtonRecord* button);

// Enable rules over the condition flags and values of slots 1 to 7.
int bt_tly_keydrop(ButtonRecord* button, int slot, const char* path, const char* value);
int bt_tly_edgeadj(ButtonRecord* button, int slot, const char* path, const char* value);
int bt_tly_graphic(ButtonRecord* button, int slot, const char* path, const char* value);
int bt_tly_freeze(ButtonRecord* button, int slot, const char* path, const char* value);
int bt_tly_edge(ButtonRecord* button, int slot, const char* path, const char* value);
// Slot 1 holds an effects-unit wipe pattern number; outside the patterns that have the
// parameter the button greys and gives up the knob column.
int bt_tly_fxuwipe_trans(ButtonRecord* button, int slot, const char* path, const char* value);
int bt_tly_fxuwipe_size(ButtonRecord* button, int slot, const char* path, const char* value);
int bt_tly_trans_fxuwipeadj(ButtonRecord* button, int slot, const char* path, const char* value);
int bt_tly_globaleffect_shadow_source(ButtonRecord* button, int slot, const char* path,
                                      const char* value);
int bt_tly_lightptnbar(ButtonRecord* button, int slot, const char* path, const char* value);

// Jump buttons of the favourites pages in the colour of their entry (macro entries with the
// execute look); an entry without a colour has the plain jump look.
int bt_drw_color_select(ButtonRecord* button);
// Execute look with icons by id: 49 rewind, 50 play, 51 stop.
int bt_drw_menu_macro_playrec(ButtonRecord* button);
