// Placeholder until the frame-memory pages land.
#include "pages/fmem/fmem_hooks.h"

int GL_FM_Find_Window = 0;
int GL_FM_Find_PaneID = 0;
int pc_fmem2_externalhdd_is_disp_menu() { return 0; }
