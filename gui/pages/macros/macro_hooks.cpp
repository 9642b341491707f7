// The editing and running state that the application floor, the page search and the screen saver read.
#include "pages/groupcalls/macro_hooks.h"

int GL_MenuMacro_Edit = 0;
int GL_MenuMacro_AT_Store = 1;
int GL_MenuMacro_Run = 0;
int GL_Macro_Online_TrueOrFalse = 0;
int GL_Macro_Offline_Store = 0;
