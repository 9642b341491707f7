// The page frame's road to the menu macro and diagnostics pages.
#include "app/frameservices.h"

#include "pages/diag/diag_hooks.h"
#include "pages/fmem/fmem_hooks.h"
#include "pages/macros/macro_hooks.h"

// Only exactly 1 counts as on, here and in the next function: a flag of 2 gives 0.
int Frame_MenuMacroEdit() { return GL_MenuMacro_Edit == 1 ? 1 : 0; }
int Frame_MenuMacroAutoStore() { return GL_MenuMacro_AT_Store == 1 ? 1 : 0; }
int Frame_MenuMacroDraw() { return mm_edit_on_draw(); }
int Frame_MenuMacroInsert() { return mm_event_insert(); }
int Frame_AllPageSelect(int x, int y) { return allpagedisp_select(x, y); }
int Frame_AllPageDisp(int mode) { return AllPageSet_disp(mode); }
// Any nonzero answer becomes 1, unlike the macro flags above, which must equal 1; the forwards
// around it return their results unchanged.
int Frame_ExternalHddMenu() { return pc_fmem2_externalhdd_is_disp_menu() ? 1 : 0; }
int Frame_FavouriteColour(int button) { return get_now_btn_color(button); }
