#pragma once
// What the page frame and the tab folders use of the menu macro, diagnostics and frame-memory
// pages. Widgets never include the pages, so they reach them here, through the hooks headers.

// 1 while the menu macro editor records, else 0; 1 while its auto store is on, else 0.
int Frame_MenuMacroEdit();
int Frame_MenuMacroAutoStore();
// The editor's status drawing in the top-right area, and the insert of its current event.
int Frame_MenuMacroDraw();
int Frame_MenuMacroInsert();
// The all-page display test's button handler for a touch in the top-right area.
int Frame_AllPageSelect(int x, int y);
// The all-page display test's status block in the top-right area (mode as AllPageSet_disp).
int Frame_AllPageDisp(int mode);
// 1 when the frame-memory pages offer the external disk menu, else 0.
int Frame_ExternalHddMenu();
// Colour of favourites button n of the current group: 0 to 7, or 8 for a menu macro.
int Frame_FavouriteColour(int button);
