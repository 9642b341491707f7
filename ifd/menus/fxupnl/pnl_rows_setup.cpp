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
//
// Below "Engineering Setup@Panel@Operation" and "@Maintenance" the same pairing gives the
// operation, sensitivity, macro and maintenance preferences (one byte each unless indexed):
//   Button Tally 0x1027, Button Tally@Tally Type 0x000F (the system's tally type)
//   Trans Rate Display 0x1028, Source/Dest Name 0x1005, Name Display Mode 0x1006,
//   Z-Bus Name Link 0x104C, Main Split Fader 0x100F
//   Work Pad Mode@Wipe/FXU Auto Delegation 0x1026, @Wipe/FXU Display 0x102E,
//     @Snapshot/Effect Display 0x102F
//   Custom Button@Run 0x1022, @Auto Trans/Take 0x1024, @Auto Trans/Take Key On Stats 0x106B,
//     @Trans Pvw 0x1008, @Key Source Bus 0x105E, @Auto Trans/Cut Swap 0x1007,
//     @WBT-9444 Button@FTB 0x1044, @Key Bus Xpt Hold 0x1025, @Util Button 0x102A,
//     @WBT-3444 Button@FXU Select 0x102D, @Xpt Hold 0x1045
//   Sensitivity@Trackball Normal|Fine Mode 0x1013|0x1014, @Joystick Normal|Fine Mode
//     0x1015|0x1016, @Double Click 0x1017, @Search Dial@Jog Dial Sensitivity@Normal|Push
//     0x1072 items 0, 1, @Search Dial@SHTL/VAR Dial Range 0x105B
//   Macro@Macro Execution Mode 0x1041, @<P/P|M/E-1|M/E-2|M/E-3>@Work Pad Edit Mode 0x1049
//     (the bank numbers of M/E Operation), @Attachment Setting Mode 0x1062,
//     @Macro 2nd Recall Mode 0x1070, @Macro Recall Override 0x106F,
//     @Attached Button Indication 0x1073
//   Effect Mode@Recall Mode 0x101D, @Edit Enable Auto Off 0x101E, @1st KF Auto Insert 0x101F,
//     @Effect Auto Save@<DEV1..DEV12|P-Bus|GPI> 0x1020 items 0..13,
//     @Rewind&1st KF@DDR/VTR@<DEV1..DEV12>, @P-Bus@P-Bus, @GPI@GPI 0x1034 items 0..13 (the
//     order of the Default KF Duration items)
//   Maintenance@LCD|LED|Switch Brightness 0x1018|0x1019|0x101A
// "MACRO" of Effect Auto Save and of Rewind&1st KF is not served: the panel keeps fourteen
// items of each, one fewer than the regions.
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

// ---- Operation
const CmdArg_t kTallyType[] = {BYTE("Tally Type", 0x000F), CMDARG_END};
const CmdArg_t kWorkPadMode[] = {
    BYTE("Wipe/FXU Auto Delegation", 0x1026),
    BYTE("Wipe/FXU Display", 0x102E),
    BYTE("Snapshot/Effect Display", 0x102F),
    CMDARG_END,
};
const CmdArg_t kWbt9444[] = {
    BYTE("FTB", 0x1044), BYTE("Key Bus Xpt Hold", 0x1025), BYTE("Util Button", 0x102A), CMDARG_END,
};
const CmdArg_t kWbt3444[] = {BYTE("FXU Select", 0x102D), BYTE("Xpt Hold", 0x1045), CMDARG_END};
const CmdArg_t kCustomButtonRows[] = {
    BYTE("Run", 0x1022),
    BYTE("Auto Trans/Take", 0x1024),
    BYTE("Auto Trans/Take Key On Stats", 0x106B),
    BYTE("Trans Pvw", 0x1008),
    BYTE("Key Source Bus", 0x105E),
    BYTE("Auto Trans/Cut Swap", 0x1007),
    MENU_NODE("WBT-9444 Button", 0, kWbt9444),
    MENU_NODE("WBT-3444 Button", 0, kWbt3444),
    CMDARG_END,
};
const CmdArg_t kJogDial[] = {INDEXED("Normal", 0, 0x1072), INDEXED("Push", 1, 0x1072), CMDARG_END};
const CmdArg_t kSearchDial[] = {
    MENU_NODE("Jog Dial Sensitivity", 0, kJogDial),
    BYTE("SHTL/VAR Dial Range", 0x105B),
    CMDARG_END,
};
const CmdArg_t kSensitivity[] = {
    BYTE("Trackball Normal Mode", 0x1013), BYTE("Trackball Fine Mode", 0x1014),
    BYTE("Joystick Normal Mode", 0x1015), BYTE("Joystick Fine Mode", 0x1016),
    BYTE("Double Click", 0x1017), MENU_NODE("Search Dial", 0, kSearchDial),
    CMDARG_END,
};
#define EDIT_MODE(bank, index) \
    const CmdArg_t kEditMode##index[] = {INDEXED("Work Pad Edit Mode", index, 0x1049), CMDARG_END}
EDIT_MODE("P/P", 0);
EDIT_MODE("M/E-1", 1);
EDIT_MODE("M/E-2", 2);
EDIT_MODE("M/E-3", 3);
#undef EDIT_MODE
const CmdArg_t kMacro[] = {
    BYTE("Macro Execution Mode", 0x1041),
    MENU_NODE("P/P", 0, kEditMode0),
    MENU_NODE("M/E-1", 0, kEditMode1),
    MENU_NODE("M/E-2", 0, kEditMode2),
    MENU_NODE("M/E-3", 0, kEditMode3),
    BYTE("Attachment Setting Mode", 0x1062),
    BYTE("Macro 2nd Recall Mode", 0x1070),
    BYTE("Macro Recall Override", 0x106F),
    BYTE("Attached Button Indication", 0x1073),
    CMDARG_END,
};
// The effect regions' items in the order of the Default KF Duration items.
#define DEV_ROWS(cmd1)                                                                                 \
    INDEXED("DEV1", 0, cmd1), INDEXED("DEV2", 1, cmd1), INDEXED("DEV3", 2, cmd1), INDEXED("DEV4", 3, cmd1), \
        INDEXED("DEV5", 4, cmd1), INDEXED("DEV6", 5, cmd1), INDEXED("DEV7", 6, cmd1),                     \
        INDEXED("DEV8", 7, cmd1), INDEXED("DEV9", 8, cmd1), INDEXED("DEV10", 9, cmd1),                    \
        INDEXED("DEV11", 10, cmd1), INDEXED("DEV12", 11, cmd1)
const CmdArg_t kAutoSave[] = {DEV_ROWS(0x1020), INDEXED("P-Bus", 12, 0x1020), INDEXED("GPI", 13, 0x1020), CMDARG_END};
const CmdArg_t kRewindDev[] = {DEV_ROWS(0x1034), CMDARG_END};
const CmdArg_t kRewindPbus[] = {INDEXED("P-Bus", 12, 0x1034), CMDARG_END};
const CmdArg_t kRewindGpi[] = {INDEXED("GPI", 13, 0x1034), CMDARG_END};
#undef DEV_ROWS
const CmdArg_t kRewind[] = {
    MENU_NODE("DDR/VTR", 0, kRewindDev),
    MENU_NODE("P-Bus", 0, kRewindPbus),
    MENU_NODE("GPI", 0, kRewindGpi),
    CMDARG_END,
};
const CmdArg_t kEffectMode[] = {
    BYTE("Recall Mode", 0x101D),
    BYTE("Edit Enable Auto Off", 0x101E),
    BYTE("1st KF Auto Insert", 0x101F),
    MENU_NODE("Effect Auto Save", 0, kAutoSave),
    MENU_NODE("Rewind&1st KF", 0, kRewind),
    CMDARG_END,
};
const CmdArg_t kOperationRows[] = {
    MENU_ROW("Button Tally", CW(CW_AID, 10), 0x1027, 0, kTallyType, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    MENU_ROW("Trans Rate Display", CW(CW_AID, 10), 0x1028, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    MENU_ROW("Source/Dest Name", CW(CW_AID, 10), 0x1005, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    MENU_ROW("Name Display Mode", CW(CW_AID, 10), 0x1006, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    MENU_ROW("Z-Bus Name Link", CW(CW_AID, 10), 0x104C, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    MENU_ROW("Main Split Fader", CW(CW_AID, 10), 0x100F, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    MENU_NODE("Work Pad Mode", CW(CW_AID, 10), kWorkPadMode),
    MENU_NODE("Custom Button", CW(CW_AID, 10), kCustomButtonRows),
    MENU_NODE("Sensitivity", CW(CW_AID, 10), kSensitivity),
    MENU_NODE("Macro", CW(CW_AID, 10), kMacro),
    MENU_NODE("Effect Mode", CW(CW_AID, 10), kEffectMode),
    CMDARG_END,
};

// ---- Maintenance
const CmdArg_t kMaintenanceRows[] = {
    MENU_ROW("LCD Brightness", CW(CW_AID, 10), 0x1018, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    MENU_ROW("LED Brightness", CW(CW_AID, 10), 0x1019, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    MENU_ROW("Switch Brightness", CW(CW_AID, 10), 0x101A, 0, nullptr, pnl_enc_byte_std, pnl_dec_byte_std, -1),
    CMDARG_END,
};

#undef BANK_ROWS
#undef INDEXED
#undef BYTE

TreeArea gPanelConfigSetupArea("Engineering Setup@Panel@Config", kConfigRows);
TreeArea gPanelOperationSetupArea("Engineering Setup@Panel@Operation", kOperationRows);
TreeArea gPanelMaintenanceSetupArea("Engineering Setup@Panel@Maintenance", kMaintenanceRows);

}  // namespace
