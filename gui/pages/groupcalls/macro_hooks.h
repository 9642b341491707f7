#pragma once
// What the application floor and the other page groups call of the macro pages (pages/macros/
// builds them all), and nothing more: the pages' own headers (favourites.h, mmrecord.h,
// pmacro.h) include this one for the entries they implement.
#include <cstdint>

#include "base/page.h"  // PageId

extern int GL_MenuMacro_Edit;      // 1 while the menu macro editor records
extern int GL_MenuMacro_AT_Store;  // 1 while the editor's auto store is on
extern int GL_MenuMacro_Run;       // 1 while a menu macro plays (the screen saver waits)
extern int GL_Macro_Online_TrueOrFalse;
extern int GL_Macro_Offline_Store;
// 1: the recorder's unrestricted mode, which refuses only the top menu's put lines (switched on
// the Auto Execute Menu, pages/diag/autoexec.cpp).
extern int GL_MenuMacroUnrestrict;

// ---- Hand-over to the editors (written by the launchers, the editors and the send-back).
extern char GL_MacroEditNoName[128];          // "%d  Name: %s": register from 1, its name
extern int GL_Macro_Offline_MacroRegNo;       // register the file came from (0-based)
extern char GL_Macro_Offline_OriginalName[128];
extern int GL_Macro_Offline_RegStore;         // 1 when opened from the register pages
extern int MacroOffline_isHDDorMC;            // 1 when the File page took it from a disk or card
extern int GL_Macro_Offline_StoreSel;         // 1: the store was made on leaving
extern PageId GL_Macro_Offline_ChangePageID;  // the page asked for when leaving
extern int GL_Macro_Online_MacroRegNo;        // from 1; 0 none
extern char GL_Macro_Online_MacroRegName[99][64];
extern int GL_Macro_Online_EditModeEnable;

// ---- Recorder, player and editor (mmrecord.cpp, mmplay.cpp).
// Every line Net_SendCommand queues, line feed included: held as the current event when the
// filter accepts it (and put into the register being edited). 0, or -1 for a refused line; the
// line itself is never changed.
int mm_protcol_get(const char* line);
// The recorder's filter on one line: 1 a pause line, 0 recordable, -1 refused.
int mm_protcol_invalid_check(const char* line);
// Starts menu macro 1 to 99 from its first command (the panel's run tally, a favourites
// button). -1 refused: a run lasts, a register is edited, or the number is out of range.
int mm_macro_run(int number);
// One tick of the player with the milliseconds since the last pass. 0.
int mm_auto_run_exec(int elapsed);
// The editing state in the page frame's title area while a register is edited. 0.
int mm_edit_on_draw();
// The frame's Insert After: the current event after the selected one. -1 refused, else 0.
int mm_event_insert();

// ---- The register pages (mmreg_pages.cpp); the registers themselves are services/mmregs.h.
// Selects register number on the register pages and the editor (outside 1 to 99: 1).
int MM_Register_Edit_line(int number);
// From the File pages: the Rename page's keyboard for register index + 1, and the Delete
// page's confirmation for count registers from index + 1.
int MM_set_rename_button(int index);
int MM_set_del_button(int index, int count);

// ---- Favourites (favourites.cpp), kept from the status tallies.
// Tallies under "Info@Operation Setup Data@Group Name@<g>" and "...@Shortcut Name@<g>"
// (group 1 to 10). The button value is "button,kind,value(hex),colour,name": exactly five
// fields, else -1 and nothing changes; a value of 0 clears the button. 0 when stored.
int shortcut_menu_group_name_tally(int group, const char* value);
int shortcut_menu_data_tally(int group, const char* value);
// Colour of a button (1 to 15) of the current group for the favourites buttons' look:
// 0 to 7 its colour (0 also for an empty button), 8 a menu macro.
int get_now_btn_color(int button);
// Free buttons of the current favourites group; adds the page on screen to the first of them
// (the page-jump window's Add Favorite).
int add_faverite_set_data_area();
int add_favorite_put_shortcut_set();
// The page-get window stores a page / a menu macro (0x01 to 0x99, hex digits reading as the
// decimal number) in the selected button of the current group. Return 0.
int edit_put_shortcut_page_set(uint32_t page);
int edit_put_shortcut_macro_set(uint32_t macro);
