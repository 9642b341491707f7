// The panel's own set-up items below "Engineering Setup@Panel@Config" (aid 10): the bank rows'
// M/E, main/sub role and operation mode, the module buttons, the reference module and the
// effects-unit channel inhibits.
//
// Each path is the aid 10 item whose command names the same setting in the panel's set-up
// table, with its index as num_arg1 and the value table the byte conversion chooses for that
// command (pnl_header.cpp):
//   M/E Assign@<1st..4th Row>                    0x1010 M/E assign (5 items), row 0..3, val_mereassign
//   M/E Operation@<M/E-1|M/E-2|M/E-3|P/P>        0x1011 M/E operation (6 items), the bank number
//                                                 the panel gives M/Es elsewhere (P/P 0, M/E-1 1 ...:
//                                                 val_mereassign, the operation inhibit banks),
//                                                 val_meenable
//   MP2 Main/Sub Assign@Main/Sub Assign@<row>    0x1056 main/sub assign (5 items), row 0..3,
//                                                 val_mainsubassign
//   MP2 Main/Sub Assign@Util 2 Inhibit           0x1057 utility 2 inhibit, val_onoff
//   Dual M/E Xpt Swap                            0x1047 dual M/E crosspoint swap, val_onoff
//   Reference Module                             0x1029 reference module, val_refmodule
//   Key Trans Link@Next Trans Link               0x1048 next transition link, val_transitionbuttonlink
//   Program Button@Xpt Module@Macro@<0..3>       0x1054 (4 items), the panel's bank 0 (P/P) .. 3,
//                                                 val_xptmodulemcro
//   Program Button@Work Pad Module@UNDO Button Assign@0
//                                                0x1042 undo button assign, item 0, val_undobuttonassign
//   Program Button@Extension Panel@Port1|Port2   0x1067 extension panel ports (2 items), port 0, 1,
//                                                 val_extensionpanel
//   FXU Ch Inhibit@FXU1..FXU8                    0x106C effects channel inhibit (8 items), 0..7, val_onoff
// The one-byte items are read and written through pnl_enc_byte_std / pnl_dec_byte_std, the
// indexed ones through pnl_enc_byte_std_with_numarg1 / pnl_dec_byte_std.
// Not served, as no set-up command names them alone: "Dual M/E Assign@<row>" (it writes the M/E
// of a bank row, which the M/E Assign rows already own) and "Extension Panel@Default" (no item
// index is given for it).
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"

namespace {

#define BYTE(name, cmd1) MENU_LEAF(name, 0, cmd1, 0, pnl_enc_byte_std, pnl_dec_byte_std)
#define INDEXED(name, index, cmd1) \
    MENU_LEAF(name, CW(CW_NUMARG1, index), cmd1, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std)
#define BANK_ROWS(cmd1) \
    INDEXED("1st Row", 0, cmd1), INDEXED("2nd Row", 1, cmd1), INDEXED("3rd Row", 2, cmd1), INDEXED("4th Row", 3, cmd1)

const CmdArg_t kMeAssign[] = {BANK_ROWS(0x1010), CMDARG_END};
const CmdArg_t kMeOperation[] = {
    INDEXED("M/E-1", 1, 0x1011), INDEXED("M/E-2", 2, 0x1011), INDEXED("M/E-3", 3, 0x1011), INDEXED("P/P", 0, 0x1011),
    CMDARG_END,
};
const CmdArg_t kMainSubRows[] = {BANK_ROWS(0x1056), CMDARG_END};
const CmdArg_t kMainSub[] = {
    MENU_NODE("Main/Sub Assign", 0, kMainSubRows),
    BYTE("Util 2 Inhibit", 0x1057),
    CMDARG_END,
};
const CmdArg_t kKeyTransLink[] = {BYTE("Next Trans Link", 0x1048), CMDARG_END};

constexpr auto kXptMacro =
    menu_numbered<4>(0, CW_NUMARG1, 0, MENU_LEAF("", 0, 0x1054, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std));
const CmdArg_t kXptModule[] = {MENU_NODE("Macro", 0, kXptMacro.data()), CMDARG_END};
const CmdArg_t kUndoButton[] = {INDEXED("0", 0, 0x1042), CMDARG_END};
const CmdArg_t kWorkPad[] = {MENU_NODE("UNDO Button Assign", 0, kUndoButton), CMDARG_END};
const CmdArg_t kExtension[] = {INDEXED("Port1", 0, 0x1067), INDEXED("Port2", 1, 0x1067), CMDARG_END};
const CmdArg_t kProgram[] = {
    MENU_NODE("Xpt Module", 0, kXptModule),
    MENU_NODE("Work Pad Module", 0, kWorkPad),
    MENU_NODE("Extension Panel", 0, kExtension),
    CMDARG_END,
};

const CmdArg_t kFxuChInhibit[] = {
    INDEXED("FXU1", 0, 0x106C), INDEXED("FXU2", 1, 0x106C), INDEXED("FXU3", 2, 0x106C), INDEXED("FXU4", 3, 0x106C),
    INDEXED("FXU5", 4, 0x106C), INDEXED("FXU6", 5, 0x106C), INDEXED("FXU7", 6, 0x106C), INDEXED("FXU8", 7, 0x106C),
    CMDARG_END,
};

const CmdArg_t kConfigRows[] = {
    MENU_NODE("M/E Assign", CW(CW_AID, 10), kMeAssign),
    MENU_NODE("M/E Operation", CW(CW_AID, 10), kMeOperation),
    MENU_NODE("MP2 Main/Sub Assign", CW(CW_AID, 10), kMainSub),
    MENU_NODE("Key Trans Link", CW(CW_AID, 10), kKeyTransLink),
    MENU_NODE("Program Button", CW(CW_AID, 10), kProgram),
    MENU_NODE("FXU Ch Inhibit", CW(CW_AID, 10), kFxuChInhibit),
    MENU_ROW("Dual M/E Xpt Swap", CW(CW_AID, 10), 0x1047, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    MENU_ROW("Reference Module", CW(CW_AID, 10), 0x1029, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    CMDARG_END,
};

#undef BANK_ROWS
#undef INDEXED
#undef BYTE

TreeArea gPanelConfigSetupArea("Engineering Setup@Panel@Config", kConfigRows);

}  // namespace
