#pragma once
// What the page frame and the tab folders use of the menu macro, diagnostics, frame-memory and
// favourites pages. Widgets stand below the pages: the composition root fills these hooks.
#include "base/hooks.h"

// 1 while the menu macro editor records, else 0; 1 while its auto store is on, else 0.
extern int (*Frame_MenuMacroEditHook)();
inline int Frame_MenuMacroEdit() { return KW4_CALL(Frame_MenuMacroEditHook, 0); }
extern int (*Frame_MenuMacroAutoStoreHook)();
inline int Frame_MenuMacroAutoStore() { return KW4_CALL(Frame_MenuMacroAutoStoreHook, 0); }
// The editor's status drawing in the top-right area, and the insert of its current event.
extern int (*Frame_MenuMacroDrawHook)();
inline int Frame_MenuMacroDraw() { return KW4_CALL(Frame_MenuMacroDrawHook, 0); }
extern int (*Frame_MenuMacroInsertHook)();
inline int Frame_MenuMacroInsert() { return KW4_CALL(Frame_MenuMacroInsertHook, 0); }
// The all-page display test's button handler for a touch in the top-right area.
extern int (*Frame_AllPageSelectHook)(int x, int y);
inline int Frame_AllPageSelect(int x, int y) { return KW4_CALL(Frame_AllPageSelectHook, 0, x, y); }
// The all-page display test's status block in the top-right area (mode as AllPageSet_disp).
extern int (*Frame_AllPageDispHook)(int mode);
inline int Frame_AllPageDisp(int mode) { return KW4_CALL(Frame_AllPageDispHook, 0, mode); }
// 1 when the frame-memory pages offer the external disk menu, else 0.
extern int (*Frame_ExternalHddMenuHook)();
inline int Frame_ExternalHddMenu() { return KW4_CALL(Frame_ExternalHddMenuHook, 0); }
// Colour of favourites button n of the current group: 0 to 7, or 8 for a menu macro.
extern int (*Frame_FavouriteColourHook)(int button);
inline int Frame_FavouriteColour(int button) { return KW4_CALL(Frame_FavouriteColourHook, 0, button); }
