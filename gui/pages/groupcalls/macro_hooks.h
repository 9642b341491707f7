#pragma once
// What the application floor and the other page groups call of the macro pages (pages/macros/
// builds them all), and nothing more: the pages' own headers (favourites.h, mmregs.h,
// mmrecord.h, pmacro.h) include this one for the entries they implement.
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
// Starts menu macro 1 to 99 from its first command (the panel's run tally, a favourites
// button). -1 refused: a run lasts, a register is edited, or the number is out of range.
int mm_macro_run(int number);
// One tick of the player with the milliseconds since the last pass. 0.
int mm_auto_run_exec(int elapsed);
// The editing state in the page frame's title area while a register is edited. 0.
int mm_edit_on_draw();
// The frame's Insert After: the current event after the selected one. -1 refused, else 0.
int mm_event_insert();

// ---- The menu macro registers (mmregs.cpp).
// Loads the register file of index (0 to 98) when it exists. Returns 0.
int mm_macro_file_load(int index);
// Releases every register's events (program end, tests).
void MM_Register_FreeAll();
// Removes the register file of index (0 to 98) through the runner; -1 and nothing removed on
// a RAM disk, else 0.
int mm_macro_file_del(int index);
// The all-clear of the file interface: every used register, locked or not, is emptied (its
// default name, unlocked, no commands) and its register file deleted.
void MM_Register_Data_All_Delete();

// ---- Menu macro files of transfers (/var/tmp/MenuMacro/mm_regNN.tmp, NN the two digits
// after "mm_reg" in the node's ".tmp" path).
struct XferNode;
// Before a transfer: writes the register named by the node's source to its file; nothing for
// an empty register or a source naming none. 0; -1 when the file could not be written whole
// (logged; the file is left as it was).
int mm_macro_tmpfile_save(const XferNode* node);
// After a transfer: loads the file named by the destination into its register. Non-zero, and
// nothing loaded, when the file cannot be read or its events and all other registers' events
// would exceed 10000; else 0.
int mm_macro_tmpfile_load(const XferNode* node, const char* destination);
// Removes the file of register index (0 to 98). 0.
int mm_macro_tmpfile_del(int index);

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
