#pragma once
// The Macro File Edit page (0x71420001): list C of the panel macros with the two buttons that
// hand a macro to the macro editors. On Line Edit opens the panel's own editing of a register;
// Off Line Edit copies the macro, from the panel or a file, into the local edit file and opens
// the off-line editor, and the page writes the stored edit file back to the register or file
// when it is entered again.
#include "base/message.h"
#include "widgets/bt.h"
#include "widgets/pc.h"

extern int f_is_register;  // list C is on the Register device
extern ButtonDef bt_file_macro_detail[];
extern ProcDef pc_file_macro_detail;

// 1 when list C is on the Register device.
int macro_is_register_button();
// The mark of a File Edit header at (330, 103) for the selected row's one panel region: grey
// when the region is not selected, red when the register is locked on the Register device,
// white otherwise; nothing for a row without a cell. Draws the header base first and flushes
// the header; the colour drawn, 0 none.
unsigned FileDetail_PanelMarkDraw(const char* text);

// The page's own procedures (their names are the register pages' too, hence the namespace).
namespace filemacro {
extern int StoreError_PaneID;  // the write-back's error pane, 0 none
int pc_file_macro_detail_create(int on);
int pc_file_macro_detail_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Button 5 enabled only on Register, for an unlocked register 1-99 that the panel is not
// busy with (it edits none, or this one).
void macro_set_onlineeditbutton_grayout();
// On Line Edit: the register and the names of 1-99 handed over, the editor requested. -1 when
// the rule forbids it.
int macro_online_edit_sel();
// The tallies of the panel's on-line edit mode and register. 0; -1 for another path or a value
// dropped.
int macro_proc_tally(const char* path, const char* value);
// Off Line Edit: the selected macro copied into the edit file (or a new one made), then the
// editor. 0 started; -1 nothing done.
int macrodetail_offedit_sel();
int macrodetail_offedit_sel_result(int label, int argument, const char* text, const char* extra);
// On entry: a stored edit file goes back to the register or file. 0 nothing to do or started;
// -1 refused (logged; the error pane for a file that is not a macro).
int macrodetail_offedit_storecheck();
int macrodetail_offedit_store_result(int label, int argument, const char* text, const char* extra);
int macrodetail_detail_draw();
// LMSG_REGISTER kind 9 on list C. -1 unless list C is on Register.
int macrodetail_register_tly(int index);
}  // namespace filemacro
