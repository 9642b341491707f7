// Placeholder until the macro pages land.
#include "pages/macros/macro_hooks.h"

int GL_MenuMacro_Edit = 0;
int GL_Macro_Online_TrueOrFalse = 0;
int GL_Macro_Offline_Store = 0;
int mm_protcol_get(const char*) { return 0; }
int mm_macro_file_load(int) { return 0; }
