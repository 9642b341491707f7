#pragma once
// What the frame layer needs of the frame-memory pages.
extern int GL_FM_Find_Window;
extern int GL_FM_Find_PaneID;
int pc_fmem2_externalhdd_is_disp_menu();
