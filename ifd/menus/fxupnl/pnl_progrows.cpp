// The multi-function module's mode select buttons and the menu panel's buttons below
// "Engineering Setup@Panel@Config@Program Button" (aid 10): one indexed byte a button, the
// button number as num_arg1 and the value table the byte conversion chooses for the command
// (pnl_header.cpp):
//   Multi Function Module@Mode Sel Assign@Set@<0..7>  0x1068 mode select assign (8 items),
//                                                      val_modeselassign
//   Menu Panel@Set@<0..37>                             0x105F menu panel buttons (38 items),
//                                                      val_menupanel
// Not served: "Set@Default" of either module (the panel's set-up table gives no item for it).
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"

namespace {

#define BUTTON(cmd1) MENU_LEAF("", 0, cmd1, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std)
constexpr auto kModeSelButtons = menu_numbered<8>(0, CW_NUMARG1, 0, BUTTON(0x1068));
constexpr auto kMenuPanelButtons = menu_numbered<38>(0, CW_NUMARG1, 0, BUTTON(0x105F));
#undef BUTTON

const CmdArg_t kModeSel[] = {MENU_NODE("Set", 0, kModeSelButtons.data()), CMDARG_END};
const CmdArg_t kMulti[] = {MENU_NODE("Mode Sel Assign", 0, kModeSel), CMDARG_END};
const CmdArg_t kMenuPanel[] = {MENU_NODE("Set", 0, kMenuPanelButtons.data()), CMDARG_END};
const CmdArg_t kProgram[] = {
    MENU_NODE("Multi Function Module", 0, kMulti),
    MENU_NODE("Menu Panel", 0, kMenuPanel),
    CMDARG_END,
};
const CmdArg_t kConfigRows[] = {MENU_NODE("Program Button", CW(CW_AID, 10), kProgram), CMDARG_END};

TreeArea gPanelProgButtonsArea("Engineering Setup@Panel@Config", kConfigRows);

}  // namespace
