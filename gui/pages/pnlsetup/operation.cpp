// The Operation page, Effect Mode and the operation sub-pages.
#include "pages/pnlsetup/operation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "base/timecode.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// These words are used twice: as the last part of the tally path, compared exactly, and as the
// text shown in the row. The index is also the index into CustomButtonNextTransAll.
const char* const CustomButtonNextTransAllStr[6] = {"Bkgd", "Key1", "Key2", "Key3", "Key4", "Key Priority"};
// 1 for an item last reported on, 0 otherwise. Tallies come one item at a time, so the states are
// gathered here for the row that shows the six together.
int32_t CustomButtonNextTransAll[6];

// Used by position: index 0 is the independent mode, index 1 the system mode.
const char* const tall_key_word[2] = {"Independ", "System"};
// What was last reported, the mode here and the R type in system_tallytype. The Operation page and
// the Button Tally page both write the pair.
char Tly_ButtonTally[12];
char system_tallytype[3] = "R1";
// The choice on screen, which may differ from the reported pair until Execute sends it. A tally
// for either half overwrites that half.
char sel_Tly_ButtonTally[12];
char sel_system_tallytype[3];

// Ends with a null, which the loops use as their stop. A duration or auto save change is written
// to the 17 names, while the page reads its rows back from DEV1 alone.
const char* const EffectModeRegion[18] = {"QLX",  "FXU",   "DEV1",  "DEV2",  "DEV3",  "DEV4",
                                          "DEV5", "DEV6",  "DEV7",  "DEV8",  "DEV9",  "DEV10",
                                          "DEV11", "DEV12", "P-Bus", "GPI", "MACRO", nullptr};
// One bit per rewind trigger, as given in kRewind. The row says Enable while any bit is set.
int rewind1stkf_status;
// Frames, from the last DEV1 tally; the base for a relative entry in EffectMode_DurationEntered.
int kfduration;

// These are literals so that they can be joined at compile time, both with each other and inside
// command formats such as "put " TTYPE "#%s".
#define OPE "Engineering Setup@Panel@Operation"
#define WORKPAD OPE "@Work Pad Mode"
#define CUSTOM OPE "@Custom Button"
#define WBT9444 CUSTOM "@WBT-9444 Button"
#define WBT3444 CUSTOM "@WBT-3444 Button"
#define SENSE OPE "@Sensitivity"
#define SEARCH SENSE "@Search Dial"
#define MACRO OPE "@Macro"
#define BTLY OPE "@Button Tally"
#define TTYPE BTLY "@Tally Type"
#define EFFECT OPE "@Effect Mode"

// ================================================================ tables

// The Operation and Effect Mode lists only show (report lists); the sub-pages' lists select a
// row, row 0 on entry, though nothing reads the selection. None has a scroll bar.
#define OPE_LS_ROW(rows, item, setting, report) \
    LS_ROW(1, 2, rows, 100, 76, LS_COLS("Item", "Setting"), LS_COLS(item, setting), LS_COLS(1, 999), 0, 1, report, 0, 0, 0)
// The two column widths come to 599 in each of these lists, so a wider item column takes its room
// from the setting column.
#define OPE_LIST(name, item, setting) ListDef name[] = {OPE_LS_ROW(7, item, setting, 0), LS_END}
ListDef ls_engsetup_panel_operation[] = {OPE_LS_ROW(7, 180, 419, 1), LS_END};
ListDef ls_engsetup_panel_operation_effectmode[] = {OPE_LS_ROW(7, 180, 419, 1), LS_END};
OPE_LIST(ls_engsetup_panel_operation_workpadmode, 180, 419);
OPE_LIST(ls_engsetup_panel_operation_custombutton, 190, 409);
OPE_LIST(ls_engsetup_panel_operation_custombutton_wbt9444, 180, 419);
OPE_LIST(ls_engsetup_panel_operation_custombutton_wbt3444, 180, 419);
OPE_LIST(ls_engsetup_panel_operation_sensitivity, 180, 419);
OPE_LIST(ls_engsetup_panel_operation_sensitivity_search_dial, 290, 309);
// Written out because OPE_LIST fixes the height at seven rows and this list has six.
ListDef ls_engsetup_panel_operation_macro[] = {OPE_LS_ROW(6, 240, 359, 0), LS_END};
#undef OPE_LIST
#undef OPE_LS_ROW

// The id also picks the grid position, so renumbering a button moves it. The trailing arguments
// let a button carry a second, conditional path, as the Name Display Mode buttons do.
#define SEL(id, caption, group, ...) BT_BUTTON(id, caption, group, BTT_SELECT, BT_GRID(id), __VA_ARGS__)
#define TOGGLE(id, caption, command) BT_BUTTON(id, caption, nullptr, BTT_TOGGLE, BT_GRID(id), command)

ButtonDef bt_engsetup_panel_operation[] = {
    BT_JUMPTO(17, "Button\nTally", nullptr, BT_GRID(17), "73260009"),
    SEL(19, "Frame", "Trans Rate Display", "~@Trans Rate Display#Frame"),
    SEL(20, "Timecode", "Trans Rate Display", "~@Trans Rate Display#Timecode"),
    TOGGLE(21, "Z-Bus\nName Link", "~@Z-Bus Name Link#*"),
    BT_JUMPTO(22, "Effect\nMode", nullptr, BT_GRID(22), "73260002"),
    SEL(33, "Sw'er\nLocal", "Source/Dest Name", "~@Source/Dest Name#Sw'er Local"),
    SEL(34, "Z-Bus\nDescript", "Source/Dest Name", "~@Source/Dest Name#Z-Bus Description"),
    SEL(35, "Z-Bus\nType+Num", "Source/Dest Name", "~@Source/Dest Name#Z-Bus Type+No."),
    // Name Display Mode counts only while the names are Z-Bus types and numbers.
    SEL(36, "Auto", "Name Display Mode", "~@Name Display Mode#Auto", "~@Source/Dest Name#!Z-Bus Type+No."),
    SEL(37, "2\nCharacters", "Name Display Mode", "~@Name Display Mode#2 Character",
        "~@Source/Dest Name#!Z-Bus Type+No."),
    SEL(38, "4\nCharacters", "Name Display Mode", "~@Name Display Mode#4 Character",
        "~@Source/Dest Name#!Z-Bus Type+No."),
    BT_JUMPTO(49, "Work Pad\nMode", nullptr, BT_GRID(49), "73260003"),
    BT_JUMPTO(50, "Custom\nButton", nullptr, BT_GRID(50), "73260004"),
    BT_JUMPTO(51, "Sensitivity", nullptr, BT_GRID(51), "73260005"),
    SEL(52, "Left", "Main Split Fader", "~@Main Split Fader#Left"),
    SEL(53, "Right", "Main Split Fader", "~@Main Split Fader#Right"),
    BT_JUMPTO(54, "Macro", nullptr, BT_GRID(54), "73260006"),
    BT_END,
};

// effectPress answers the LOCAL@ commands from button 49 on, because one press there can mean many
// puts or open a number window. It has no branch for the "~" commands of buttons 33 to 36.
ButtonDef bt_engsetup_panel_operation_effectmode[] = {
    SEL(33, "Recall", "Recall Mode", "~@Recall Mode#Recall"),
    SEL(34, "Recall\n&Rewind", "Recall Mode", "~@Recall Mode#Recall&Rewind"),
    TOGGLE(35, "Edit Enable\nAuto Off", "~@Edit Enable Auto Off#*"),
    TOGGLE(36, "1st KF\nAuto Insert", "~@1st KF Auto Insert#*"),
    TOGGLE(49, "Effect\nAuto Save", "LOCAL@" EFFECT "@Effect Auto Save#*"),
    BT_BUTTON(50, "Default KF\nDuration", nullptr, BTT_TENKEY, BT_GRID(50), "LOCAL@" EFFECT "@Default KF Duration#*"),
    BT_BUTTON(51, "GPI", "Rewind&1st KF", BTT_TOGGLE, BT_GRID(51), "LOCAL@Rewind&1st KF@GPI#*"),
    BT_BUTTON(52, "P-Bus", "Rewind&1st KF", BTT_TOGGLE, BT_GRID(52), "LOCAL@Rewind&1st KF@P-Bus#*"),
    BT_BUTTON(53, "DDR/VTR", "Rewind&1st KF", BTT_TOGGLE, BT_GRID(53), "LOCAL@Rewind&1st KF@DDR/VTR#*"),
    BT_BUTTON(54, "Macro", "Rewind&1st KF", BTT_TOGGLE, BT_GRID(54), "LOCAL@Rewind&1st KF@MACRO#*"),
    BT_END,
};

ButtonDef bt_engsetup_panel_operation_workpadmode[] = {
    TOGGLE(33, "Wipe/FXU\nAuto Deleg", "~@Wipe/FXU Auto Delegation#*"),
    SEL(49, "Pattern", "Wipe/FXU Display", "~@Wipe/FXU Display#Pattern"),
    SEL(50, "Register\nName", "Wipe/FXU Display", "~@Wipe/FXU Display#Register Name"),
    SEL(51, "Register\nNo.", "Snapshot/Effect Display", "~@Snapshot/Effect Display#Register No."),
    SEL(52, "Register\nName", "Snapshot/Effect Display", "~@Snapshot/Effect Display#Register Name"),
    BT_END,
};

// The item has to be spelled as in CustomButtonNextTransAllStr, or its tally finds no match and
// the row does not change.
#define NEXT(id, caption, item) TOGGLE(id, caption, "~@Next Trans All@" item "#*")
// The command paths, not the group names, have to agree with kCustomRows: the group says "Trans
// PVW" while both paths say "Trans Pvw". Button 54 has no caption here; custom_create fills it in
// for the panel in use.
ButtonDef bt_engsetup_panel_operation_custombutton[] = {
    NEXT(17, "Bkgd", "Bkgd"),
    NEXT(18, "Key1", "Key1"),
    NEXT(19, "Key2", "Key2"),
    NEXT(20, "Key3", "Key3"),
    NEXT(21, "Key4", "Key4"),
    NEXT(22, "Key\nPriority", "Key Priority"),
    SEL(33, "Continue", "Auto Trans/Take", "~@Auto Trans/Take#Continue"),
    SEL(34, "Cancel", "Auto Trans/Take", "~@Auto Trans/Take#Cancel"),
    SEL(35, "Continue", "Run", "~@Run#Continue"),
    SEL(36, "Cancel", "Run", "~@Run#Cancel"),
    SEL(37, "Disable", "Auto Trans/Take Key On Stats", "~@Auto Trans/Take Key On Stats#Disable"),
    SEL(38, "Enable", "Auto Trans/Take Key On Stats", "~@Auto Trans/Take Key On Stats#Enable"),
    SEL(49, "Hold", "Trans PVW", "~@Trans Pvw#Hold"),
    SEL(50, "Lock", "Trans PVW", "~@Trans Pvw#Lock"),
    SEL(51, "Key", "Key Source Bus Select Mode", "~@Key Source Bus#Key"),
    SEL(52, "Video &\nKey", "Key Source Bus Select Mode", "~@Key Source Bus#VideoKey"),
    TOGGLE(53, "Auto Trans\n/Cut Swap", "~@Auto Trans/Cut Swap#*"),
    BT_BUTTON(54, "", nullptr, BTT_JUMP, BT_GRID(54), "LOCAL@Custom Button@WBT-XXXX Button#*"),
    BT_END,
};
#undef NEXT

ButtonDef bt_engsetup_panel_operation_custombutton_wbt9444[] = {
    SEL(17, "Continue", "FTB", "~4@WBT-9444 Button@FTB#Continue"),
    SEL(18, "Cancel", "FTB", "~4@WBT-9444 Button@FTB#Cancel"),
    SEL(19, "Normal", "Key Bus Xpt Hold", "~4@WBT-9444 Button@Key Bus Xpt Hold#Normal"),
    SEL(20, "Protect", "Key Bus Xpt Hold", "~4@WBT-9444 Button@Key Bus Xpt Hold#Protect"),
    SEL(21, "Hold", "Util Button", "~4@WBT-9444 Button@Util Button#Hold"),
    SEL(22, "Lock", "Util Button", "~4@WBT-9444 Button@Util Button#Lock"),
    BT_END,
};

ButtonDef bt_engsetup_panel_operation_custombutton_wbt3444[] = {
    SEL(17, "Override", "FXU Select", "~@FXU Select#Override"),
    SEL(18, "Pre Select", "FXU Select", "~@FXU Select#Pre Select"),
    SEL(19, "A/B Bus", "Xpt Hold", "~@Xpt Hold#A/B Bus"),
    SEL(20, "All Bus", "Xpt Hold", "~@Xpt Hold#All Bus"),
    BT_END,
};

ButtonDef bt_engsetup_panel_operation_sensitivity[] = {
    SEL(17, "x1", "Trackball Normal Mode", "~@Trackball Normal Mode#x1"),
    SEL(18, "x2", "Trackball Normal Mode", "~@Trackball Normal Mode#x2"),
    SEL(19, "x4", "Trackball Normal Mode", "~@Trackball Normal Mode#x4"),
    SEL(20, "1/2", "Trackball Fine Mode", "~@Trackball Fine Mode#1/2"),
    SEL(21, "1/4", "Trackball Fine Mode", "~@Trackball Fine Mode#1/4"),
    SEL(22, "1/8", "Trackball Fine Mode", "~@Trackball Fine Mode#1/8"),
    SEL(33, "x1", "Joystick Normal Mode", "~@Joystick Normal Mode#x1"),
    SEL(34, "x2", "Joystick Normal Mode", "~@Joystick Normal Mode#x2"),
    SEL(35, "x4", "Joystick Normal Mode", "~@Joystick Normal Mode#x4"),
    SEL(36, "1/2", "Joystick Fine Mode", "~@Joystick Fine Mode#1/2"),
    SEL(37, "1/4", "Joystick Fine Mode", "~@Joystick Fine Mode#1/4"),
    SEL(38, "1/8", "Joystick Fine Mode", "~@Joystick Fine Mode#1/8"),
    SEL(49, "Fast", "Double Click", "~@Double Click#Fast"),
    SEL(50, "Normal", "Double Click", "~@Double Click#Normal"),
    SEL(51, "Slow", "Double Click", "~@Double Click#Slow"),
    BT_JUMPTO(54, "Search Dial", nullptr, BT_GRID(54), "73260010"),
    BT_END,
};

// Caption and value are separate because the end steps have a longer caption: "1\n(Slow)" still
// sends 1. The kind is part of the group, so the Normal and Push settings are selected
// independently.
#define JOG(id, caption, kind, v) \
    SEL(id, caption, "Jog Dial Sensitivity " kind, "LOCAL@" SEARCH "@Jog Dial Sensitivity@" kind "#" v)
ButtonDef bt_engsetup_panel_operation_sensitivity_search_dial[] = {
    JOG(17, "1\n(Slow)", "Normal", "1"),
    JOG(18, "2", "Normal", "2"),
    JOG(19, "3", "Normal", "3"),
    JOG(20, "4", "Normal", "4"),
    JOG(21, "5", "Normal", "5"),
    JOG(22, "6\n(Fast)", "Normal", "6"),
    JOG(33, "1\n(Slow)", "Push", "1"),
    JOG(34, "2", "Push", "2"),
    JOG(35, "3", "Push", "3"),
    JOG(36, "4", "Push", "4"),
    JOG(37, "5", "Push", "5"),
    JOG(38, "6\n(Fast)", "Push", "6"),
    SEL(49, "Narrow", "SHTL/VAR Dial Range", "LOCAL@" SEARCH "@SHTL/VAR Dial Range#Narrow"),
    SEL(50, "Wide", "SHTL/VAR Dial Range", "LOCAL@" SEARCH "@SHTL/VAR Dial Range#Wide"),
    BT_END,
};
#undef JOG

// Macro Execution Mode is the one setting here without a LOCAL@ path. The others reach opPress,
// which finds them by comparing with the suffixes in kMacroRows.
ButtonDef bt_engsetup_panel_operation_macro[] = {
    SEL(17, "Normal", "Macro Execution Mode", "~@Macro Execution Mode#Normal"),
    SEL(18, "Step", "Macro Execution Mode", "~@Macro Execution Mode#Step"),
    SEL(19, "Pause\nOnly", "Work Pad Edit Mode", "LOCAL@" MACRO "@P/P@Work Pad Edit Mode#Pause Only"),
    SEL(20, "Full\nEditing", "Work Pad Edit Mode", "LOCAL@" MACRO "@P/P@Work Pad Edit Mode#Full Editing"),
    SEL(21, "With Btn\nFunction", "Attachment Setting Mode", "LOCAL@" MACRO "@Attachment Setting Mode#With Button Function"),
    SEL(22, "W/o Btn\nFunction", "Attachment Setting Mode", "LOCAL@" MACRO "@Attachment Setting Mode#W/o Button Function"),
    SEL(33, "Cancel", "Macro 2nd Recall Mode", "LOCAL@" MACRO "@Macro 2nd Recall Mode#Cancel"),
    SEL(34, "Continue", "Macro 2nd Recall Mode", "LOCAL@" MACRO "@Macro 2nd Recall Mode#Continue"),
    SEL(35, "Disable", "Macro Recall Override", "LOCAL@" MACRO "@Macro Recall Override#Disable"),
    SEL(36, "Enable", "Macro Recall Override", "LOCAL@" MACRO "@Macro Recall Override#Enable"),
    TOGGLE(37, "Attchd Btn\nIndication", "LOCAL@" MACRO "@Attached Button Indication#*"),
    BT_END,
};

// The caption is also the value sent, so changing the text on the button changes the command.
#define TYPE(id, caption) SEL(id, caption, "Tally Type", "LOCAL@" TTYPE "#" caption)
ButtonDef bt_engsetup_panel_operation_button_tally[] = {
    TYPE(33, "R1"), TYPE(34, "R2"), TYPE(35, "R3"), TYPE(36, "R4"), TYPE(37, "Independ"),
    TYPE(49, "R5"), TYPE(50, "R6"), TYPE(51, "R7"), TYPE(52, "R8"),
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_GRID(54), "LOCAL@" TTYPE "@Execute#*"),
    BT_END,
};
#undef TYPE
#undef SEL
#undef TOGGLE

namespace {

// Blanks the setting column until the first tally fills it.
const char kEmpty[] = "";

// ================================================================ the setting pages

// How a row shows a tally value.
enum OpShow {
    SHOW_CUT,         // the value cut to the row's length
    SHOW_ENABLE,      // "Enable" for a value beginning "t", else "Disable"
    SHOW_ON,          // "On" / "Off" the same way
    SHOW_KEYON,       // "Disable" for a value beginning "D", else "Enable"
    SHOW_KEYSOURCE,   // "Key" for a value beginning "K", else "Video & Key"
    SHOW_NEXTTRANS,   // the Next Trans All text of all six items
};

// One setting of a page. The suffix serves the tally match, the subscription and the put, so a
// wrong suffix breaks them together.
struct OpSetting {
    const char* item;
    const char* suffix;  // after the page path
    OpShow show;
    int len;             // characters the row keeps
    bool local;          // a "LOCAL@" setting: the page subscribes, puts and lights it
    const char* const* alsoPut = nullptr;  // more paths the put goes to (null-ended), after it
    int toggle = 0;      // a toggle's button: the put is the opposite of its lamp
};

// OP_ROWS has to be at least the number of settings on the longest page, which is seven. OP_BUFFER
// includes the terminator.
enum { OP_ROWS = 8, OP_BUFFER = 64 };

// What the shared functions need to run a page of settings. The pages differ in this data, and a
// page with something extra wraps the shared functions, as Custom Button does.
struct OpPage {
    const char* path;
    const OpSetting* rows;
    int count;
    // Indexed by setting, not by list row, so a setting keeps its buffer when it moves up a row.
    char (*buf)[OP_BUFFER];
    // Jump buttons are left out of these lists, so a locked setup can still be browsed.
    int locked[20];  // the buttons the setup lock greys, 0-ended
    // The list row of setting i, -1 for one not shown; null for the setting's own index.
    int (*rowOf)(int i);
};

// Work Pad Edit Mode is put to four places, but the row and the lamps follow the P/P one alone.
const char* const kEditModeAlso[] = {MACRO "@M/E-1@Work Pad Edit Mode", MACRO "@M/E-2@Work Pad Edit Mode",
                                     MACRO "@M/E-3@Work Pad Edit Mode", nullptr};

const OpSetting kWorkPadRows[] = {
    {"Wipe/FXU Auto Delegation", "@Wipe/FXU Auto Delegation", SHOW_ENABLE, 15, false},
    {"Wipe/FXU Display", "@Wipe/FXU Display", SHOW_CUT, 15, false},
    {"Snapshot/Effect Display", "@Snapshot/Effect Display", SHOW_CUT, 15, false},
};
// customRow refers to positions 5 and 6 of this table, so inserting a setting before them means
// changing that function as well.
const OpSetting kCustomRows[] = {
    {"Next Trans All", "@Next Trans All@", SHOW_NEXTTRANS, 63, false},
    {"Auto Trans/Take", "@Auto Trans/Take", SHOW_CUT, 11, false},
    {"Run", "@Run", SHOW_CUT, 11, false},
    {"Auto Trans/Take Key On Stats", "@Auto Trans/Take Key On Stats", SHOW_KEYON, 11, false},
    {"Trans PVW", "@Trans Pvw", SHOW_CUT, 7, false},
    {"Key Source Bus Select Mode", "@Key Source Bus", SHOW_KEYSOURCE, 15, false},
    {"Auto Trans/Cut Swap", "@Auto Trans/Cut Swap", SHOW_ENABLE, 15, false},
};
const OpSetting kWbt9444Rows[] = {
    {"FTB", "@FTB", SHOW_CUT, 11, false},
    {"Key Bus Xpt Hold", "@Key Bus Xpt Hold", SHOW_CUT, 7, false},
    {"Util Button", "@Util Button", SHOW_CUT, 7, false},
};
const OpSetting kWbt3444Rows[] = {
    {"FXU Select", "@FXU Select", SHOW_CUT, 11, false},
    {"Xpt Hold", "@Xpt Hold", SHOW_CUT, 11, false},
};
const OpSetting kSensitivityRows[] = {
    {"Trackball Normal Mode", "@Trackball Normal Mode", SHOW_CUT, 7, false},
    {"Trackball Fine Mode", "@Trackball Fine Mode", SHOW_CUT, 7, false},
    {"Joystick Normal Mode", "@Joystick Normal Mode", SHOW_CUT, 7, false},
    {"Joystick Fine Mode", "@Joystick Fine Mode", SHOW_CUT, 7, false},
    {"Double Click", "@Double Click", SHOW_CUT, 7, false},
};
// The three settings are local, so the page itself subscribes to them, sends their puts and lights
// their buttons.
const OpSetting kSearchDialRows[] = {
    {"Jog Sensitivity", "@Jog Dial Sensitivity@Normal", SHOW_CUT, 7, true},
    {"Jog Sensitivity (While pressing [JOG] button)", "@Jog Dial Sensitivity@Push", SHOW_CUT, 7, true},
    {"SHTL/VAR Dial Range", "@SHTL/VAR Dial Range", SHOW_CUT, 7, true},
};
// The lengths follow the values: "W/o Button Function" has 19 characters, which is why that row
// keeps 31 and not 15. The 37 in the last row is the id of its toggle button in the table above.
const OpSetting kMacroRows[] = {
    {"Macro Execution Mode", "@Macro Execution Mode", SHOW_CUT, 7, false},
    {"Work Pad Edit Mode", "@P/P@Work Pad Edit Mode", SHOW_CUT, 15, true, kEditModeAlso},
    {"Attachment Setting Mode", "@Attachment Setting Mode", SHOW_CUT, 31, true},
    {"Macro 2nd Recall Mode", "@Macro 2nd Recall Mode", SHOW_CUT, 15, true},
    {"Macro Recall Override", "@Macro Recall Override", SHOW_CUT, 15, true},
    {"Attached Button Indication (M/E Xpt)", "@Attached Button Indication", SHOW_ON, 15, true, nullptr, 37},
};

// Static storage, so the text pointers handed to the list stay valid after showRow returns.
char gWorkPadBuf[OP_ROWS][OP_BUFFER], gCustomBuf[OP_ROWS][OP_BUFFER], gWbt9444Buf[OP_ROWS][OP_BUFFER],
    gWbt3444Buf[OP_ROWS][OP_BUFFER], gSensitivityBuf[OP_ROWS][OP_BUFFER], gSearchDialBuf[OP_ROWS][OP_BUFFER],
    gMacroBuf[OP_ROWS][OP_BUFFER];

// Key Source Bus is a row only on the second frame-memory generation; Cut Swap moves up
// without it.
int customRow(int i)
{
    if (i == 5)
        return SYS_FmemV6 ? 5 : -1;
    // Without the Key Source row the seven settings fill rows 0 to 5 and leave no blank line.
    if (i == 6)
        return SYS_FmemV6 ? 6 : 5;
    return i;
}

// Takes the count from the array, so rows has to be the array itself and not a pointer. It also
// adds the 0 that ends the button list.
#define OP_PAGE(path, rows, buf, ...) \
    OpPage { path, rows, (int)(sizeof rows / sizeof rows[0]), buf, {__VA_ARGS__, 0}, nullptr }
const OpPage kWorkPadPage = OP_PAGE(WORKPAD, kWorkPadRows, gWorkPadBuf, 33, 49, 50, 51, 52);
// Written out because it needs customRow, which the macro cannot pass. The count of 7 is therefore
// kept by hand and has to match kCustomRows.
const OpPage kCustomPage = {CUSTOM, kCustomRows, 7, gCustomBuf,
                            {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 0}, customRow};
const OpPage kWbt9444Page = OP_PAGE(WBT9444, kWbt9444Rows, gWbt9444Buf, 17, 18, 19, 20, 21, 22);
const OpPage kWbt3444Page = OP_PAGE(WBT3444, kWbt3444Rows, gWbt3444Buf, 17, 18, 19, 20);
const OpPage kSensitivityPage = OP_PAGE(SENSE, kSensitivityRows, gSensitivityBuf, 17, 18, 19, 20, 21, 22, 33, 34,
                                        35, 36, 37, 38, 49, 50, 51);
const OpPage kSearchDialPage = OP_PAGE(SEARCH, kSearchDialRows, gSearchDialBuf, 17, 18, 19, 20, 21, 22, 33, 34, 35,
                                       36, 37, 38, 49, 50);
const OpPage kMacroPage = OP_PAGE(MACRO, kMacroRows, gMacroBuf, 17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37);
#undef OP_PAGE

// Greys the page's setting buttons while the setup is locked and does nothing otherwise. It does
// not enable buttons again.
void lockButtons(const OpPage& p)
{
    if (!EngSetup_Locked())
        return;
    // Buttons that are cut off are passed over, so a button this configuration lacks stays cut
    // off.
    for (const int* id = p.locked; *id; ++id)
        if (BT_GetVisible(*id) != BTE_CUTOFF)
            BT_SetDisable(*id, 1);
}

int rowOf(const OpPage& p, int i) { return p.rowOf ? p.rowOf(i) : i; }
// For example, the Sensitivity path and "@Double Click" give "Engineering
// Setup@Panel@Operation@Sensitivity@Double Click", without the LOCAL@ that the buttons put in
// front.
std::string settingPath(const OpPage& p, int i) { return std::string(p.path) + p.rows[i].suffix; }

// Stores the state of one named item; an unknown name changes nothing. The text it returns covers
// the six items, not just the one reported.
const char* nextTransAllTally(const char* item, const char* value)
{
    for (int k = 0; k < 6; ++k)
        if (strcmp(item, CustomButtonNextTransAllStr[k]) == 0)
            CustomButtonNextTransAll[k] = IsTrue(value) ? 1 : 0;
    return CustomButton_NextTransAllText();
}

// Turns a value into the row's wording, cuts it to length and redraws the list. The value has to
// be non-null, which opTally checks first.
void showRow(const OpPage& p, int i, const char* value)
{
    const OpSetting& s = p.rows[i];
    const char* text = value;
    switch (s.show) {
    case SHOW_CUT: break;
    case SHOW_ENABLE: text = IsTrue(value) ? "Enable" : "Disable"; break;
    case SHOW_ON: text = IsTrue(value) ? "On" : "Off"; break;
    // Looks at the first letter only, so "Disable" gives Disable and anything else, an empty value
    // included, gives Enable.
    case SHOW_KEYON: text = value[0] == 'D' ? "Disable" : "Enable"; break;
    // The command values are "Key" and "VideoKey", so the first letter is enough to tell them
    // apart.
    case SHOW_KEYSOURCE: text = value[0] == 'K' ? "Key" : "Video & Key"; break;
    // The value is ignored here: it belongs to a single item, and nextTransAllTally has already
    // stored it.
    case SHOW_NEXTTRANS: text = CustomButton_NextTransAllText(); break;
    }
    // One more than the length, for the terminator, and never above the buffer size. A length of 7
    // gives 8, just enough for "Protect"; the Next Trans row's 63 gives the full 64.
    const int room = s.len + 1 < OP_BUFFER ? s.len + 1 : OP_BUFFER;
    qlx_strncpy(p.buf[i], text, (unsigned)room);
    const int row = rowOf(p, i);
    if (row >= 0) {
        LS_SetData(1, 1, row, p.buf[i]);
        LS_RedrawData(1);
    }
}

// Sends the verb for the local settings and skips the others. Adding and removing go through the
// same loop, so the two sets cannot drift apart.
void opSubscribe(const OpPage& p, const char* verb)
{
    for (int i = 0; i < p.count; ++i)
        if (p.rows[i].local)
            Net_SendCommandFormat("%s %s", verb, settingPath(p, i).c_str());
}

// Shared create function. With on at 0 it drops the subscriptions and returns 1; otherwise it
// subscribes, fills the item names, blanks the values and returns 0.
int opCreate(const OpPage& p, int on)
{
    if (!on) {
        opSubscribe(p, "remove");
        return 1;
    }
    opSubscribe(p, "add");
    int shown = 0;
    for (int i = 0; i < p.count; ++i) {
        const int row = rowOf(p, i);
        if (row < 0)
            continue;
        LS_SetData(1, 0, row, p.rows[i].item);
        LS_SetData(1, 1, row, kEmpty);
        // Keeps the highest row used plus one, not the number of settings. Custom Button gives 7
        // with the Key Source row and 6 without it.
        shown = row + 1 > shown ? row + 1 : shown;
    }
    LS_SetNData(1, shown);
    LS_RedrawData(1);
    lockButtons(p);
    return 0;
}

// Finds the setting a tally belongs to, shows it and, for a local one, passes it on to the
// buttons. A path of another page matches nothing and is ignored.
void opTally(const OpPage& p, const char* path, const char* value)
{
    if (!path || !value)
        return;
    for (int i = 0; i < p.count; ++i) {
        const std::string want = settingPath(p, i);
        if (p.rows[i].show == SHOW_NEXTTRANS) {
            // The suffix ends in "@", so the path is compared as a prefix and the rest is the
            // item: a path ending in "@Next Trans All@Key1" leaves "Key1".
            if (strncmp(path, want.c_str(), want.size()) != 0)
                continue;
            nextTransAllTally(path + want.size(), value);
        } else if (want != path) {
            continue;
        }
        if (rowOf(p, i) < 0)
            return;  // a setting this configuration does not have
        showRow(p, i, value);
        // The buttons of local settings listen on the LOCAL@ path, so the tally is repeated under
        // that name to light them.
        if (p.rows[i].local)
            SendDummyTally(("LOCAL@" + want).c_str(), value);
        return;
    }
}

// Answers a press on a local setting by sending the put. The row is not changed here; it follows
// when the tally comes back.
void opPress(const OpPage& p, const char* path, const char* value)
{
    if (!path || !value)
        return;
    for (int i = 0; i < p.count; ++i) {
        const OpSetting& s = p.rows[i];
        // The path has to match in full, LOCAL@ included. A press for a setting that is not local
        // is passed over.
        if (!s.local || ("LOCAL@" + settingPath(p, i)) != path)
            continue;
        // A toggle's command ends in "*" and carries no real value, so the new one is taken from
        // the lamp: a lit button sends off, a dark one on.
        const char* v = s.toggle ? ToggleBool(BT_GetOnOff(s.toggle)) : value;
        Net_SendCommandFormat("put %s#%s", settingPath(p, i).c_str(), v);
        // The pointer is null for settings without further paths, so it is tested before the list
        // is read.
        for (const char* const* a = s.alsoPut; a && *a; ++a)
            Net_SendCommandFormat("put %s#%s", *a, v);
        return;
    }
}

// For a tally as for a press, ax is the path and bx the value. Other messages are ignored.
int opProc(const OpPage& p, int type, MsgArg ax, MsgArg bx)
{
    if (type == MSG_TALLY)
        opTally(p, (const char*)ax, (const char*)bx);
    else if (type == LMSG_BTNSEL)
        opPress(p, (const char*)ax, (const char*)bx);
    return 0;
}

// Binds a page description to the shared functions and makes the pair of functions that a ProcDef
// needs. Custom Button is not made this way because it adds steps of its own to both.
#define OP_CONTROLLER(name, page)                                                                 \
    int name##_create(int on) { return opCreate(page, on); }                                      \
    int name##_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return opProc(page, type, ax, bx); }
OP_CONTROLLER(workpad, kWorkPadPage)
OP_CONTROLLER(wbt9444, kWbt9444Page)
OP_CONTROLLER(wbt3444, kWbt3444Page)
OP_CONTROLLER(sensitivity, kSensitivityPage)
OP_CONTROLLER(searchdial, kSearchDialPage)
OP_CONTROLLER(macro, kMacroPage)
#undef OP_CONTROLLER

// ---------------------------------------------------------------- Custom Button

char gPanelButtonCaption[22];

// Runs the shared create first, then adapts the buttons to the frame memory and the panel type.
int custom_create(int on)
{
    const int rc = opCreate(kCustomPage, on);
    if (!on)
        return rc;
    // The two Key Source buttons go together with the row that customRow hides, so buttons and
    // list test the same flag.
    BT_SetCutoff(51, SYS_FmemV6 ? 0 : 1);
    BT_SetCutoff(52, SYS_FmemV6 ? 0 : 1);
    // The longer caption has 21 characters, line breaks included, and fills the 22-byte buffer
    // exactly.
    qlx_strncpy(gPanelButtonCaption, isRefPnlWbt3444() ? "WBT-3444\nButton" : "WBT-1444/\n9444\nButton",
                sizeof gPanelButtonCaption);
    BT_SetCaption(54, gPanelButtonCaption);
    // opCreate has already locked the buttons, but the cutoff state of 51 and 52 was set after
    // that, so the lock is applied once more.
    lockButtons(kCustomPage);
    return 0;
}

int custom_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@Custom Button@WBT-XXXX Button")) {
        // Uses the same test as the caption, so the button opens the page it names. Returning here
        // keeps the jump away from opProc, which handles settings.
        GL_CreatePage = isRefPnlWbt3444() ? OPERATION_WBT3444_PAGE : OPERATION_WBT9444_PAGE;
        return 0;
    }
    return opProc(kCustomPage, type, ax, bx);
}

// ================================================================ Button Tally

bool isIndepend(const char* v) { return strcmp(v, tall_key_word[0]) == 0; }

// Takes a choice, "Independ" or one of R1 to R8, makes it the current selection and marks its
// button. The mark is undecided while the choice differs from what was last reported.
void btntly_tallytype_dsptly(const char* w)
{
    if (isIndepend(w)) {
        // The R type is left alone here, so it is still there when the selection goes back to the
        // system mode.
        qlx_strncpy(sel_Tly_ButtonTally, tall_key_word[0], sizeof sel_Tly_ButtonTally);
        EngSetup_Undecided("LOCAL@" TTYPE, tall_key_word[0], strcmp(sel_Tly_ButtonTally, Tly_ButtonTally) != 0);
        return;
    }
    qlx_strncpy(sel_Tly_ButtonTally, tall_key_word[1], sizeof sel_Tly_ButtonTally);
    // The buffer keeps two characters, and the loop below compares this cut copy. A word that is
    // not R1 to R8 is stored but marks no button.
    qlx_strncpy(sel_system_tallytype, w, sizeof sel_system_tallytype);
    static const char* const kTypes[] = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"};
    // With System and R3 reported, pressing R5 gives an undecided mark and pressing R3 a decided
    // one. With Independ reported, any R type is undecided, even the one already in
    // system_tallytype, because the mode would change.
    for (const char* t : kTypes)
        if (strcmp(t, sel_system_tallytype) == 0)
            EngSetup_Undecided("LOCAL@" TTYPE, t,
                               isIndepend(Tly_ButtonTally) || strcmp(sel_system_tallytype, system_tallytype) != 0);
}

void showSelection() { btntly_tallytype_dsptly(isIndepend(sel_Tly_ButtonTally) ? tall_key_word[0] : sel_system_tallytype); }

// The reported mode replaces a pending one. When it is not Independ the current R type is shown,
// pending or not, so a half-made choice of type survives this tally.
void operation_btntly_settly(const char* value)
{
    qlx_strncpy(Tly_ButtonTally, value, sizeof Tly_ButtonTally);
    qlx_strncpy(sel_Tly_ButtonTally, Tly_ButtonTally, sizeof sel_Tly_ButtonTally);
    btntly_tallytype_dsptly(isIndepend(value) ? value : sel_system_tallytype);
}

// The reported type replaces a pending one. If Independ is selected, the new type is stored but
// Independ stays marked.
void btntly_tallytype_settly(const char* value)
{
    qlx_strncpy(system_tallytype, value, sizeof system_tallytype);
    qlx_strncpy(sel_system_tallytype, system_tallytype, sizeof sel_system_tallytype);
    btntly_tallytype_dsptly(isIndepend(sel_Tly_ButtonTally) ? tall_key_word[0] : value);
}

// Sends the selection as two puts, the R type first and the mode second. The type is sent even
// when Independ is selected. The reported pair is not touched here; the tallies update it.
void button_tally_exec()
{
    Net_SendCommandFormat("put " TTYPE "#%s", sel_system_tallytype);
    Net_SendCommandFormat("put " BTLY "#%s", sel_Tly_ButtonTally);
    // The daemon's answers come after the wait and clear the undecided mark.
    EngSetupProgress p{"Button Tally Define", "Wait a moment, please.", 100, 98, 1, nullptr, nullptr};
    EngSetup_ProgressWindow(p);
}

// The Operation page uses this too, as its first row shows the same two settings.
void buttonTallyLines(const char* verb)
{
    Net_SendCommandFormat("%s " BTLY, verb);
    Net_SendCommandFormat("%s " TTYPE, verb);
}

int buttontally_create(int on)
{
    if (!on) {
        buttonTallyLines("remove");
        return 1;
    }
    buttonTallyLines("add");
    // Starts again from the reported pair, so a choice left without Execute is dropped. This has
    // to come before showSelection, which reads the copies. Before the first tally the mode is
    // empty, which counts as not Independ, so R1 is marked.
    qlx_strncpy(sel_Tly_ButtonTally, Tly_ButtonTally, sizeof sel_Tly_ButtonTally);
    qlx_strncpy(sel_system_tallytype, system_tallytype, sizeof sel_system_tallytype);
    showSelection();
    EngSetup_LockButtons({33, 34, 35, 36, 37, 49, 50, 51, 52, 54});
    return 0;
}

int buttontally_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* a = (const char*)ax;
    const char* b = (const char*)bx;
    // Both arguments are checked at once, so a press without a value is ignored too.
    if (!a || !b)
        return 0;
    if (type == MSG_TALLY) {
        if (strcmp(a, BTLY) == 0)
            operation_btntly_settly(b);
        else if (strcmp(a, TTYPE) == 0)
            btntly_tallytype_settly(b);
    } else if (type == LMSG_BTNSEL) {
        // The Execute path begins with the type path, so these have to be full comparisons; a
        // prefix test would take Execute for a type.
        if (strcmp(a, "LOCAL@" TTYPE) == 0)
            btntly_tallytype_dsptly(b);
        else if (strcmp(a, "LOCAL@" TTYPE "@Execute") == 0)
            button_tally_exec();
    }
    return 0;
}

// ================================================================ Operation

char gOpeRow[5][18];
// Characters kept per row, without the terminator. "Z-Bus Description" has exactly 17, which is
// why gOpeRow is 18 wide.
const int kOpeRowSize[5] = {11, 11, 17, 15, 7};

// Shows a text in one row of the Operation list. The row number also picks the buffer and the
// length, so it has to be 0 to 4.
void opeRow(int row, const char* text)
{
    qlx_strncpy(gOpeRow[row], text, (unsigned)kOpeRowSize[row] + 1);
    LS_SetData(1, 1, row, gOpeRow[row]);
    LS_RedrawData(1);
}

// Shows both settings in one row: the mode System with the type R3 reads "System R3". Any other
// mode is shown alone.
void opeButtonTallyRow()
{
    if (strcmp(Tly_ButtonTally, tall_key_word[1]) == 0) {
        char t[32];
        snprintf(t, sizeof t, "%s %s", Tly_ButtonTally, system_tallytype);
        opeRow(0, t);
    } else {
        opeRow(0, Tly_ButtonTally);
    }
}

int operation_create(int on)
{
    if (!on) {
        buttonTallyLines("remove");
        return 1;
    }
    // The order fixes the row numbers used in kTallies and kOpeRowSize.
    static const char* const kItems[5] = {"Button Tally", "Trans Rate Display", "Source/Dest Name",
                                          "Name Display Mode", "Main Split Fader"};
    for (int r = 0; r < 5; ++r) {
        LS_SetData(1, 0, r, kItems[r]);
        LS_SetData(1, 1, r, kEmpty);
    }
    LS_SetNData(1, 5);
    buttonTallyLines("add");
    // Leaves out the jump buttons 17, 22, 49, 50, 51 and 54, so the sub-pages can be opened while
    // the setup is locked.
    EngSetup_LockButtons({19, 20, 21, 33, 34, 35, 36, 37, 38, 52, 53});
    return 0;
}

void buttonTally(const char* v)
{
    qlx_strncpy(Tly_ButtonTally, v, sizeof Tly_ButtonTally);
    opeButtonTallyRow();
}
// Stores the type in any case, so it is ready when the mode changes to System, but redraws the row
// only while System is the reported mode.
void tallyType(const char* v)
{
    qlx_strncpy(system_tallytype, v, sizeof system_tallytype);
    if (strstr(Tly_ButtonTally, tall_key_word[1]))
        opeButtonTallyRow();
}
// The row is a template argument so that the function takes just a value, the form withValue is
// given for the other handlers.
template <int Row>
void opeRowOf(const char* v)
{
    opeRow(Row, v);
}
// Replaces the one value whose wording differs from the caption of its button; other values are
// shown as they come.
void nameRow(const char* v) { opeRow(2, strcmp(v, "Z-Bus Type+No.") == 0 ? "Z-Bus Type+Num" : v); }

using routes::EXACT;
using routes::withValue;
// Full-path matches from tally to handler. A new row needs an entry here, an item name in
// operation_create and a length in kOpeRowSize.
const routes::Route<routes::ValueHandler> kTallies[] = {
    {BTLY, EXACT, withValue<buttonTally>},
    {TTYPE, EXACT, withValue<tallyType>},
    {OPE "@Trans Rate Display", EXACT, withValue<opeRowOf<1>>},
    {OPE "@Source/Dest Name", EXACT, withValue<nameRow>},
    {OPE "@Name Display Mode", EXACT, withValue<opeRowOf<3>>},
    {OPE "@Main Split Fader", EXACT, withValue<opeRowOf<4>>},
};

// Handles tallies alone; presses are not looked at here.
int operation_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* a = (const char*)ax;
    const char* v = (const char*)bx;
    if (type != MSG_TALLY || !a || !v)
        return 0;
    routes::dispatch(kTallies, a, v);
    return 0;
}

// ================================================================ Effect Mode

char gEffRow[6][16];

// Keeps 15 characters and the terminator. The sizeof gives 16 because gEffRow[row] is an array and
// not a pointer.
void effRow(int row, const char* text)
{
    qlx_strncpy(gEffRow[row], text, sizeof gEffRow[row]);
    LS_SetData(1, 1, row, gEffRow[row]);
    LS_RedrawData(1);
}

// The four rewind triggers: bit, item path, lamp path.
struct RewindItem {
    int bit;
    const char* path;
    const char* lamp;
};
// The DDR/VTR entry follows DEV1 on behalf of the twelve devices. It has to stay last, because
// effectPress knows it by index 3.
const RewindItem kRewind[4] = {
    {1 << 3, EFFECT "@Rewind&1st KF@GPI@GPI", "LOCAL@Rewind&1st KF@GPI"},
    {1 << 2, EFFECT "@Rewind&1st KF@P-Bus@P-Bus", "LOCAL@Rewind&1st KF@P-Bus"},
    {1 << 1, EFFECT "@Rewind&1st KF@MACRO@MACRO", "LOCAL@Rewind&1st KF@MACRO"},
    {1 << 0, EFFECT "@Rewind&1st KF@DDR/VTR@DEV1", "LOCAL@Rewind&1st KF@DDR/VTR"},
};
// In the order of kRewind and not of the screen: Macro is button 54 and DDR/VTR is 53, so the last
// two numbers look swapped.
const int kRewindButton[4] = {51, 52, 54, 53};

// One frame less than sixty times the frame rate: a rate of 30 gives 1799.
int maxDuration() { return SYS_FrameRate * 60 - 1; }

// Sends 49 lines: two for each of the 17 regions, twelve for the devices and three for the other
// triggers. Create and remove share it, so what was added is also removed.
void effectLines(const char* verb)
{
    for (const char* const* r = EffectModeRegion; *r; ++r) {
        Net_SendCommandFormat("%s " EFFECT "@Effect Auto Save@%s", verb, *r);
        Net_SendCommandFormat("%s " EFFECT "@Default KF Duration@%s", verb, *r);
    }
    for (int d = 1; d <= 12; ++d)
        Net_SendCommandFormat("%s " EFFECT "@Rewind&1st KF@DDR/VTR@DEV%d", verb, d);
    Net_SendCommandFormat("%s " EFFECT "@Rewind&1st KF@GPI@GPI", verb);
    Net_SendCommandFormat("%s " EFFECT "@Rewind&1st KF@P-Bus@P-Bus", verb);
    Net_SendCommandFormat("%s " EFFECT "@Rewind&1st KF@MACRO@MACRO", verb);
}

int effectmode_create(int on)
{
    if (!on) {
        effectLines("remove");
        return 1;
    }
    static const char* const kItems[6] = {"Recall Mode",     "Edit Enable Auto Off", "1st KF Auto Insert",
                                          "Rewind & 1st KF", "Effect Auto Save",     "Default KF Duration"};
    for (int r = 0; r < 6; ++r) {
        LS_SetData(1, 0, r, kItems[r]);
        LS_SetData(1, 1, r, kEmpty);
    }
    LS_SetNData(1, 6);
    // Cleared before the lines are added, so the bits are built up from new tallies. An old bit
    // left over would keep the row at Enable.
    rewind1stkf_status = 0;
    effectLines("add");
    EngSetup_LockButtons({33, 34, 35, 36, 49, 50, 51, 52, 53, 54});
    return 0;
}

// Updates the row of the setting reported. DEV1 speaks for the regions, so tallies of the other
// regions match no branch and change nothing.
void effectTally(const char* a, const char* v)
{
    if (strcmp(a, EFFECT "@Recall Mode") == 0) {
        effRow(0, v);
    } else if (strcmp(a, EFFECT "@Edit Enable Auto Off") == 0) {
        effRow(1, IsTrue(v) ? "Enable" : "Disable");
    } else if (strcmp(a, EFFECT "@1st KF Auto Insert") == 0) {
        effRow(2, IsTrue(v) ? "Enable" : "Disable");
    } else if (strcmp(a, EFFECT "@Effect Auto Save@DEV1") == 0) {
        effRow(4, IsTrue(v) ? "Enable" : "Disable");
        // The button listens on a LOCAL@ path without a region, so the DEV1 value is repeated
        // there to light it. effectPress later reads that lamp.
        SendDummyTally("LOCAL@" EFFECT "@Effect Auto Save", v);
    } else if (strcmp(a, EFFECT "@Default KF Duration@DEV1") == 0) {
        // Kept as a number too, since an entry beginning with T is added to it. Text that is not a
        // number gives 0.
        kfduration = atoi(v);
        effRow(5, Frame2TC(kfduration, 2));
    } else {
        for (const RewindItem& r : kRewind) {
            if (strcmp(a, r.path) != 0)
                continue;
            // GPI on gives 8 and Macro on as well gives 10. GPI off leaves 2, so the row still
            // says Enable; it changes to Disable when Macro goes off too.
            if (IsTrue(v))
                rewind1stkf_status |= r.bit;
            else
                rewind1stkf_status &= ~r.bit;
            effRow(3, rewind1stkf_status ? "Enable" : "Disable");
            SendDummyTally(r.lamp, v);
        }
    }
}

// Sends the puts for the LOCAL@ buttons. Toggles send the opposite of their lamp, and the lamps
// change when the tallies return.
void effectPress(const char* a)
{
    if (strcmp(a, "LOCAL@" EFFECT "@Default KF Duration") == 0) {
        RefreshScreen();
        char hi[16];
        snprintf(hi, sizeof hi, "%d", maxDuration());
        // Nothing is sent yet: the window is given EffectMode_DurationEntered, which does the
        // puts. The limits are passed as text, from 0 to maxDuration.
        CreateWindow(WIN_NUMINPUT, "Duration", (MsgArg) "0", (MsgArg)hi, 1, (MsgArg)&EffectMode_DurationEntered);
        return;
    }
    if (strcmp(a, "LOCAL@" EFFECT "@Effect Auto Save") == 0) {
        const char* v = ToggleBool(BT_GetOnOff(49));
        // One press writes the same value to the 17 regions, so a region that differed before is
        // brought into line with the rest.
        for (const char* const* r = EffectModeRegion; *r; ++r)
            Net_SendCommandFormat("put " EFFECT "@Effect Auto Save@%s#%s", *r, v);
        return;
    }
    for (int k = 0; k < 4; ++k) {
        if (strcmp(a, kRewind[k].lamp) != 0)
            continue;
        const char* v = ToggleBool(BT_GetOnOff(kRewindButton[k]));
        // Index 3 is DDR/VTR. Its path names DEV1 alone, so the twelve devices are written in a
        // loop instead.
        if (k == 3) {
            for (int d = 1; d <= 12; ++d)
                Net_SendCommandFormat("put " EFFECT "@Rewind&1st KF@DDR/VTR@DEV%d#%s", d, v);
        } else {
            Net_SendCommandFormat("put %s#%s", kRewind[k].path, v);
        }
    }
}

int effectmode_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* a = (const char*)ax;
    if (!a)
        return 0;
    // A tally needs a value, but a press does not, since effectPress works from the path and the
    // lamps.
    if (type == MSG_TALLY && bx)
        effectTally(a, (const char*)bx);
    else if (type == LMSG_BTNSEL)
        effectPress(a);
    return 0;
}

}  // namespace

// Joins the names of the items that are on: Bkgd and Key2 give "Bkgd,  Key2", and none gives an
// empty text. With the six on it takes 47 characters, within the 64. The result is one static
// buffer, so the next call overwrites it.
const char* CustomButton_NextTransAllText()
{
    static char text[64];
    std::string s;
    for (int k = 0; k < 6; ++k)
        if (CustomButtonNextTransAll[k])
            s += std::string(s.empty() ? "" : ",  ") + CustomButtonNextTransAllStr[k];
    qlx_strncpy(text, s.c_str(), sizeof text);
    return text;
}

// Receives the text from the number window and sends the duration to the 17 regions. A null text
// sends nothing.
void EffectMode_DurationEntered(const char* text)
{
    if (!text)
        return;
    // A leading T makes the entry relative: with 30 frames now and 15 entered, the result is 45.
    // Otherwise the entry replaces the duration.
    int frames = text[0] == 'T' ? kfduration + TC2Frame(text + 1) : TC2Frame(text);
    // Limited after the addition, so a relative entry cannot leave the range 0 to maxDuration
    // either.
    if (frames < 0)
        frames = 0;
    if (frames > maxDuration())
        frames = maxDuration();
    for (const char* const* r = EffectModeRegion; *r; ++r)
        Net_SendCommandFormat("put " EFFECT "@Default KF Duration@%s#%d", *r, frames);
}

// In each pair the message function comes first and the create function second.
ProcDef pc_engsetup_panel_operation = {operation_proc, operation_create};
ProcDef pc_engsetup_panel_operation_effectmode = {effectmode_proc, effectmode_create};
ProcDef pc_engsetup_panel_operation_workpadmode = {workpad_proc, workpad_create};
ProcDef pc_engsetup_panel_operation_custombutton = {custom_proc, custom_create};
ProcDef pc_engsetup_panel_operation_custombutton_wbt9444 = {wbt9444_proc, wbt9444_create};
ProcDef pc_engsetup_panel_operation_custombutton_wbt3444 = {wbt3444_proc, wbt3444_create};
ProcDef pc_engsetup_panel_operation_sensitivity = {sensitivity_proc, sensitivity_create};
ProcDef pc_engsetup_panel_operation_sensitivity_search_dial = {searchdial_proc, searchdial_create};
ProcDef pc_engsetup_panel_operation_macro = {macro_proc, macro_create};
ProcDef pc_engsetup_panel_operation_button_tally = {buttontally_proc, buttontally_create};

// Fills a record for a page one level below Operation; the name given becomes the last part of its
// title path.
#define OPE_SUB(id, parent, last, ls, bt, pc)                                                                  \
    {                                                                                                            \
        id, {"Engineering Setup", "Panel", "Operation", last},                                                   \
            {ENGSETUP_PANEL_SUB(parent, 6), PAGE_LS(ls), PAGE_BT(bt), PAGE_PC(pc)}, 0                            \
    }
// The same with one more name, for pages below Custom Button and Sensitivity. The parent is passed
// separately from the names, so the two have to be kept in agreement.
#define OPE_SUB2(id, parent, name, last, ls, bt, pc)                                                          \
    {                                                                                                            \
        id, {"Engineering Setup", "Panel", "Operation", name, last},                                            \
            {ENGSETUP_PANEL_SUB(parent, 6), PAGE_LS(ls), PAGE_BT(bt), PAGE_PC(pc)}, 0                            \
    }
// Operation itself is the main page and the others name their parent. Button Tally has no list and
// so uses the general row macro instead of OPE_SUB. PAGE_ROWS_END has to stay last.
const PageRecord PageRows_PnlOperation[] = {
    PAGE_GROUP_ROW(OPERATION_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Operation"), ENGSETUP_PANEL_MAIN(6),
                   PAGE_LS(ls_engsetup_panel_operation), PAGE_BT(bt_engsetup_panel_operation),
                   PAGE_PC(pc_engsetup_panel_operation)),
    OPE_SUB(OPERATION_EFFECTMODE_PAGE, OPERATION_PAGE, "Effect Mode", ls_engsetup_panel_operation_effectmode,
            bt_engsetup_panel_operation_effectmode, pc_engsetup_panel_operation_effectmode),
    OPE_SUB(OPERATION_WORKPAD_PAGE, OPERATION_PAGE, "Work Pad Mode", ls_engsetup_panel_operation_workpadmode,
            bt_engsetup_panel_operation_workpadmode, pc_engsetup_panel_operation_workpadmode),
    OPE_SUB(OPERATION_CUSTOMBUTTON_PAGE, OPERATION_PAGE, "Custom Button", ls_engsetup_panel_operation_custombutton,
            bt_engsetup_panel_operation_custombutton, pc_engsetup_panel_operation_custombutton),
    OPE_SUB2(OPERATION_WBT9444_PAGE, OPERATION_CUSTOMBUTTON_PAGE, "Custom Button", "WBT-1444/9444",
             ls_engsetup_panel_operation_custombutton_wbt9444, bt_engsetup_panel_operation_custombutton_wbt9444,
             pc_engsetup_panel_operation_custombutton_wbt9444),
    OPE_SUB2(OPERATION_WBT3444_PAGE, OPERATION_CUSTOMBUTTON_PAGE, "Custom Button", "WBT-3444 Button",
             ls_engsetup_panel_operation_custombutton_wbt3444, bt_engsetup_panel_operation_custombutton_wbt3444,
             pc_engsetup_panel_operation_custombutton_wbt3444),
    OPE_SUB(OPERATION_SENSITIVITY_PAGE, OPERATION_PAGE, "Sensitivity", ls_engsetup_panel_operation_sensitivity,
            bt_engsetup_panel_operation_sensitivity, pc_engsetup_panel_operation_sensitivity),
    OPE_SUB2(OPERATION_SEARCHDIAL_PAGE, OPERATION_SENSITIVITY_PAGE, "Sensitivity", "Search Dial",
             ls_engsetup_panel_operation_sensitivity_search_dial, bt_engsetup_panel_operation_sensitivity_search_dial,
             pc_engsetup_panel_operation_sensitivity_search_dial),
    OPE_SUB(OPERATION_MACRO_PAGE, OPERATION_PAGE, "Macro", ls_engsetup_panel_operation_macro,
            bt_engsetup_panel_operation_macro, pc_engsetup_panel_operation_macro),
    PAGE_GROUP_ROW(OPERATION_BUTTONTALLY_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Operation", "Button Tally"),
                   ENGSETUP_PANEL_SUB(OPERATION_PAGE, 6), PAGE_BT(bt_engsetup_panel_operation_button_tally),
                   PAGE_PC(pc_engsetup_panel_operation_button_tally)),
    PAGE_ROWS_END,
};
#undef OPE_SUB
#undef OPE_SUB2
