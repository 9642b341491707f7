// Recorder, player and editor hooks; the macro pages proper land with their own issue.
#include "pages/macros/macro_hooks.h"

int GL_MenuMacro_Edit = 0;
int GL_MenuMacro_AT_Store = 0;
int GL_MenuMacro_Run = 0;
int GL_Macro_Online_TrueOrFalse = 0;
int GL_Macro_Offline_Store = 0;

int mm_protcol_get(const char*) { return 0; }
int mm_macro_run(int) { return -1; }
int mm_auto_run_exec(int) { return 0; }
int mm_edit_on_draw() { return 0; }
int mm_event_insert() { return 0; }
