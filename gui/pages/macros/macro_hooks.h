#pragma once
// What the frame layer needs of the macro pages.
extern int GL_MenuMacro_Edit;
extern int GL_Macro_Online_TrueOrFalse;
extern int GL_Macro_Offline_Store;
int mm_protcol_get(const char* line);
int mm_macro_file_load(int index);
