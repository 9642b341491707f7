#pragma once
// The menu macro recorder, the editor's working copy and the player: the state the macro pages
// share. The application floor reaches these through macro_hooks.h.
#include <cstddef>
#include <cstdint>

#include "pages/groupcalls/macro_hooks.h"
#include "services/mmregs.h"

// ---- Recorder.
extern MenuMacroEvent current_event_data;  // the latest touch's recordable lines
extern int current_TouchCount;             // touch count the current event belongs to
// The selection in the working copy (the copy itself is services/mmregs.h).
extern int sel_event_no, sel_list_point, str_move_point;
extern int GL_MM_AT_Store_Enable, GL_MenuMacro_Store, GL_MenuMacro_SetAll;
extern uint32_t mm_exit_menu_no;
extern int SL_Reg_Pause_Auto_Insert, SL_Reg_Recycle, SL_Reg_Event, SL_Reg_PauseTime;
extern double event_pause_sec;
extern int event_draw_f;  // a recorded line: the edit page redraws
// Store refusal waiting for the edit page's next tick: 0 none, 1 locked, 2 too large.
extern int mm_store_refusal;

// Editing operations on the working copy; the inserts and Modify return -1 when refused.
int mm_event_set_after();
int mm_event_set_before();
int mm_event_set_modify();
int mm_event_del();
int mm_event_set_contnue();
int mm_event_set_all(int flag);
// 1 when no further event may go into the working copy.
int mm_edit_at_limit();
// The working copy becomes a copy of register number's events.
void mm_current_register_store(int number);
// Starts editing the register selected on the register pages (the page on screen is left to).
void mm_edit_start(uint32_t returnPage);
// Stores the working copy into register n (1 to 99). 0 stored; -1 refused (mm_store_refusal).
int mm_register_store(int n);
// Ends editing without storing.
void mm_current_register_exit();
// Exit: asks first when the working copy holds changes.
void mm_register_exit();
// The Pause Set line of the edit page, handed to the recorder as the current event.
void mm_pause_set(double seconds);

// ---- Register pages' shared selection.
extern int register_list1;      // selected register 1 to 99
extern int register_list_num;   // range length of Lock and Delete
extern int register_from_list, register_to_list, mm_copy_name_frag;
extern int CurrentDataWait;     // ms between events

// ---- Player.
extern MenuMacroEvent* run_register_data;
extern int GL_MenuMacro_Stop, GL_MenuMacro_Pause, local_tick_counter, register_list3;
// Start proper: report 0 sends the run report. -1 refused (background transfer).
int mm_current_macro_run(int report, int from);
// Stops the run; -1 when none.
int mm_current_macro_stop();
int MM_macro_ext_stop();
// Puts the player back to idle (tests).
void MM_Player_Reset();
void MM_Recorder_Reset();
// Both, and every register emptied with its interval back to 500 (tests).
void MM_Macros_Reset();

// What the Recall & Run page offers the player while it is on screen.
struct MMRunPage {
    void (*runStarted)();  // a run from the panel: list 3 to row 1, knobs set; run on next tick
    void (*stepShown)(int previous);  // a played event: the step counter's row highlighted
    void (*runEnded)();
    void (*redraw)();
};
extern MMRunPage mm_run_page;
// 1: the page starts the current register on its next tick; the flag says report (0) or not.
extern int mm_run_request, mm_run_report;

// A command as the lists show it: "put " taken off, a "default " line as its path followed by
// "#default", a pause as it stands; no line feed.
void mm_cmd_display(const char* cmd, char* out, size_t size);
