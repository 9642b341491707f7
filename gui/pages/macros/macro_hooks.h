#pragma once
// What the frame layer needs of the macro pages.
#include "pages/macros/favourites.h"
#include "pages/macros/mmregs.h"

extern int GL_MenuMacro_Edit;      // 1 while the menu macro editor records
extern int GL_MenuMacro_AT_Store;  // 1 while the editor's auto store is on
extern int GL_Macro_Online_TrueOrFalse;
extern int GL_Macro_Offline_Store;

// ---- Recorder, player and editor: interface only.
// The menu macro recorder, player and edit page are not built yet. Until they are, no macro
// is ever recorded, running or edited, and these entry points behave as in that state.

// The recorder's view of every queued line: nothing is recorded. Returns 0.
int mm_protcol_get(const char* line);
// Starts menu macro 1 to 99. The player is not built: -1 (refused) for every number.
int mm_macro_run(int number);
// One tick of a running macro: none runs, nothing happens. Returns 0.
int mm_auto_run_exec(int elapsed);
// The editor's status in the page frame's top-right area: the editor is never on, so nothing
// is drawn. Returns 0.
int mm_edit_on_draw();
// Inserts the editor's current event: there is none, so nothing is inserted. Returns 0.
int mm_event_insert();
