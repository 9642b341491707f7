#pragma once
// What the application floor and the other page groups need of the frame-memory pages.
//
// Built by the frame-memory pages (pages/fmem/): the frame-memory find state (shared with the
// File pages' find; the dispatcher reads the window flag and the pane), the external-disk menu
// test, and the end mark of the background external-disk restore (the top menu reads it). The external-disk progress and error tallies are followed
// by the external-disk pages (fm2_exthdd.cpp).
#include <cstdint>

// Find text: 8 characters and the terminator.
extern char GL_FM_Find_Str[9];
// The find pane's busy lamp.
extern int GL_FM_Find_Indicator;
// 1 while a find is in progress: touches are withheld from the page objects, and the page
// opens the find pane again on its next tick.
extern int GL_FM_Find_Window;
extern int GL_FM_Find_PaneID;
// Non-zero once a background external-disk restore has ended.
extern int32_t GL_Progressbar_Restore_End;

// 1 when one of my switchers has a model type that offers the external disk menu, else 0.
int pc_fmem2_externalhdd_is_disp_menu();
// The end of the background operation has been reported on the page.
extern int GL_ExternalHDD_Info;
// (0 restore or 1 backup, path, value) background progress tally: the kept progress, and at
// the end the mark, the lamp off, the page drawn again, the subscriptions removed. Returns 0.
int GL_ExternalHDD_Progress_Tly_Check(int backup, const char* path, const char* value);
// (path, value) background result tally: a failure ends the operation as above (with two
// switchers once both have ended). Returns 0.
int GL_ExternalHDD_Error_Tly_Check(const char* path, const char* value);
