#include "menus/fxupnl/pnl_values.h"

// The same texts are what the menu program's panel set-up, device and macro pages send and
// show, odd spellings included.

const ValEntry_t val_10keyregion[] = {
    {"P/P", 0},
    {"M/E1", 1},
    {"M/E2", 2},
    {"M/E3", 3},
    {"USER1", 4},
    {"USER2", 5},
    {"USER3", 6},
    {"USER4", 7},
    {"USER5", 8},
    {"USER6", 9},
    {"USER7", 10},
    {"USER8", 11},
    {"FXU1", 32},
    {"FXU2", 33},
    {"FXU3", 34},
    {"FXU4", 35},
    {"FXU5", 36},
    {"FXU6", 37},
    {"FXU7", 38},
    {"FXU8", 39},
    {"FXU9", 40},
    {"FXU10", 41},
    {"FXU11", 42},
    {"FXU12", 43},
    {"P-BUS", 64},
    {"GPI", 65},
    {"SP", 66},
    {"RTR", 67},
    {"DEV1", 96},
    {"DEV2", 97},
    {"DEV3", 98},
    {"DEV4", 99},
    {"DEV5", 100},
    {"DEV6", 101},
    {"DEV7", 102},
    {"DEV8", 103},
    {"DEV9", 104},
    {"DEV10", 105},
    {"DEV11", 106},
    {"DEV12", 107},
    {"P/P SUB", 12},
    {"M/E1 SUB", 13},
    {"M/E2 SUB", 14},
    {"M/E3 SUB", 15},
    {"MACRO", 69},
    {"MASTER", 128},
    {"No Assign", 255},
    {nullptr, 0},
};

const ValEntry_t val_alarm[] = {
    {"Disable", 0},
    {"Enable", 1},
    {nullptr, 0},
};

const ValEntry_t val_attachmentsettingmode[] = {
    {"With Button Function", 0},
    {"W/o Button Function", 1},
    {nullptr, 0},
};

const ValEntry_t val_autotransmode[] = {
    {"Continue", 0},
    {"Cancel", 1},
    {nullptr, 0},
};

const ValEntry_t val_auxbusxptoverride[] = {
    {"Momentary", 0},
    {"Latch", 1},
    {nullptr, 0},
};

constexpr auto val_brightness_rows = valentry_build<5>({val_numbers(1, 5, 0)});
const ValEntry_t* const val_brightness = val_brightness_rows.data();

const ValEntry_t val_buttontallymode[] = {
    {"System", 1},
    {"Independ", 0},
    {nullptr, 0},
};

const ValEntry_t val_compactkeyassign[] = {
    {"PP Key1", 1},
    {"PP Key2", 2},
    {"PP Key3", 3},
    {"PP Key4", 4},
    {"ME1 Key1", 17},
    {"ME1 Key2", 18},
    {"ME1 Key3", 19},
    {"ME1 Key4", 20},
    {"ME2 Key1", 33},
    {"ME2 Key2", 34},
    {"ME2 Key3", 35},
    {"ME2 Key4", 36},
    {"ME3 Key1", 49},
    {"ME3 Key2", 50},
    {"ME3 Key3", 51},
    {"ME3 Key4", 52},
    {"Key1", 241},
    {"Key2", 242},
    {"Key3", 243},
    {"Key4", 244},
    {"No Assign", 255},
    {"Default", 255},
    {nullptr, 0},
};

const ValEntry_t val_compactkeytrans[] = {
    {"MIX", 0},
    {"WIPE", 1},
    {"FXU", 2},
    {"CUT", 3},
    {"K-SS 3/4", 4},
    {"NO ASSIGN", 255},
    {nullptr, 0},
};

const ValEntry_t val_dblclksense[] = {
    {"Fast", 0},
    {"Normal", 1},
    {"Slow", 2},
    {nullptr, 0},
};

constexpr auto val_dcuserialport_device_rows = valentry_build<61>({
    val_row("No Assign", 255),
    val_numbers(0, 59, 0),
});
const ValEntry_t* const val_dcuserialport_device = val_dcuserialport_device_rows.data();

constexpr auto val_ddrstatus_rows = valentry_build<256>({val_numbers(0, 255, 0)});
const ValEntry_t* const val_ddrstatus = val_ddrstatus_rows.data();

const ValEntry_t val_devctrlmodule[] = {
    {"DEV1", 0},
    {"DEV2", 1},
    {"DEV3", 2},
    {"DEV4", 3},
    {"DEV5", 4},
    {"DEV6", 5},
    {"DEV7", 6},
    {"DEV8", 7},
    {"DEV9", 8},
    {"DEV10", 9},
    {"DEV11", 10},
    {"DEV12", 11},
    {"FM1 CLIP", 12},
    {"FM2 CLIP", 13},
    {"FM3 CLIP", 14},
    {"FM4 CLIP", 15},
    {"FM5 CLIP", 16},
    {"FM6 CLIP", 17},
    {"FM7 CLIP", 18},
    {"FM8 CLIP", 19},
    {"SBOX1", 20},
    {"SBOX2", 21},
    {"SBOX3", 22},
    {"SBOX4", 23},
    {"SBOX5", 24},
    {"SBOX6", 25},
    {"SBOX7", 26},
    {"SBOX8", 27},
    {"SBOX9", 28},
    {"SBOX10", 29},
    {"SBOX11", 30},
    {"SBOX12", 31},
    {"SBOX13", 32},
    {"SBOX14", 33},
    {"SBOX15", 34},
    {"SBOX16", 35},
    {"SBOX17", 36},
    {"SBOX18", 37},
    {"SBOX19", 38},
    {"SBOX20", 39},
    {"SBOX21", 40},
    {"SBOX22", 41},
    {"SBOX23", 42},
    {"SBOX24", 43},
    {"SBOX25", 44},
    {"SBOX26", 45},
    {"SBOX27", 46},
    {"SBOX28", 47},
    {"SBOX29", 48},
    {"SBOX30", 49},
    {"SBOX31", 50},
    {"SBOX32", 51},
    {"SBOX33", 52},
    {"SBOX34", 53},
    {"SBOX35", 54},
    {"SBOX36", 55},
    {"SBOX37", 56},
    {"SBOX38", 57},
    {"SBOX39", 58},
    {"SBOX40", 59},
    {"SBOX41", 60},
    {"SBOX42", 61},
    {"SBOX43", 62},
    {"SBOX44", 63},
    {"SBOX45", 64},
    {"SBOX46", 65},
    {"SBOX47", 66},
    {"SBOX48", 67},
    {"SBOX49", 68},
    {"SBOX50", 69},
    {"SBOX51", 70},
    {"SBOX52", 71},
    {"SBOX53", 72},
    {"SBOX54", 73},
    {"SBOX55", 74},
    {"SBOX56", 75},
    {"SBOX57", 76},
    {"SBOX58", 77},
    {"SBOX59", 78},
    {"SBOX60", 79},
    {"SBOX61", 80},
    {"SBOX62", 81},
    {"SBOX63", 82},
    {"SBOX64", 83},
    {"SBOX65", 84},
    {"SBOX66", 85},
    {"SBOX67", 86},
    {"SBOX68", 87},
    {"SBOX69", 88},
    {"SBOX70", 89},
    {"SBOX71", 90},
    {"SBOX72", 91},
    {"SBOX73", 92},
    {"SBOX74", 93},
    {"SBOX75", 94},
    {"SBOX76", 95},
    {"SBOX77", 96},
    {"SBOX78", 97},
    {"SBOX79", 98},
    {"SBOX80", 99},
    {"SBOX81", 100},
    {"SBOX82", 101},
    {"SBOX83", 102},
    {"SBOX84", 103},
    {"SBOX85", 104},
    {"SBOX86", 105},
    {"SBOX87", 106},
    {"SBOX88", 107},
    {"SBOX89", 108},
    {"SBOX90", 109},
    {"SBOX91", 110},
    {"SBOX92", 111},
    {"SBOX93", 112},
    {"SBOX94", 113},
    {"SBOX95", 114},
    {"SBOX96", 115},
    {"SBOX97", 116},
    {"SBOX98", 117},
    {"SBOX99", 118},
    {"DELAY", 119},
    {"RECUE", 120},
    {"LOOP", 121},
    {"FM LOOP", 122},
    {"NO ASSIGN", 255},
    {nullptr, 0},
};

const ValEntry_t val_dskfaderassign[] = {
    {"Key1", 0},
    {"Key2", 1},
    {"Key3", 2},
    {"Key4", 3},
    {"All", 254},
    {"Disable", 255},
    {nullptr, 0},
};

const ValEntry_t val_dskftbmodule[] = {
    {"DSK1", 0},
    {"DSK2", 1},
    {"DSK3", 2},
    {"DSK4", 3},
    {"ME1 KEY1", 16},
    {"ME1 KEY2", 17},
    {"ME1 KEY3", 18},
    {"ME1 KEY4", 19},
    {"ME2 KEY1", 32},
    {"ME2 KEY2", 33},
    {"ME2 KEY3", 34},
    {"ME2 KEY4", 35},
    {"ME3 KEY1", 48},
    {"ME3 KEY2", 49},
    {"ME3 KEY3", 50},
    {"ME3 KEY4", 51},
    {"NO ASSIGN", 255},
    {nullptr, 0},
};

const ValEntry_t val_effmacro_editassign[] = {
    {"Insert/Insert Before", 0},
    {"Modify/Relative Modify", 1},
    {"Delete", 2},
    {"Copy", 3},
    {"Paste/Paste Before", 4},
    {"Undo", 5},
    {"Auto Insert", 6},
    {"All", 7},
    {"From To", 8},
    {"Key Frame Loop", 9},
    {"Pause", 10},
    {"Constant Duration", 11},
    {"Effect Duration", 12},
    {"Key Frame Duration", 13},
    {"Delay", 14},
    {"Goto Timecode", 32},
    {"Goto Key Frame(Event)", 33},
    {"Prev", 34},
    {"Next", 35},
    {"Rewind", 36},
    {"Run", 37},
    {"FF", 38},
    {"Effect Loop", 39},
    {"Stop Next", 40},
    {"Normal", 41},
    {"Reverse", 42},
    {"Normal/Reverse", 43},
    {"Store", 44},
    {"Recall", 45},
    {"Exit", 64},
    {"Shift", 65},
    {"Next Page", 66},
    {"NO ASSIGN", 255},
    {nullptr, 0},
};

const ValEntry_t val_effrecallmode[] = {
    {"Recall", 0},
    {"Recall&Rewind", 1},
    {"Recall&Run", 2},
    {nullptr, 0},
};

const ValEntry_t val_extensionpanel[] = {
    {"P/P", 0},
    {"M/E1", 1},
    {"M/E2", 2},
    {"M/E3", 3},
    {"true", 1},
    {nullptr, 0},
};

const ValEntry_t val_finesense[] = {
    {"1/2", 0},
    {"1/4", 1},
    {"1/8", 2},
    {nullptr, 0},
};

const ValEntry_t val_workpaddisplaymode[] = {
    {"Pattern", 0},
    {"Register Name", 1},
    {nullptr, 0},
};

const ValEntry_t val_workpadeditmode[] = {
    {"Pause Only", 0},
    {"Full Editing", 1},
    {nullptr, 0},
};

const ValEntry_t val_ftbautotransmode[] = {
    {"Continue", 0},
    {"Cancel", 1},
    {nullptr, 0},
};

const ValEntry_t val_ftbmodule[] = {
    {"PST", 0},
    {"P/P", 1},
    {"M/E1", 2},
    {"M/E2", 3},
    {"M/E3", 4},
    {"P/P Sub", 5},
    {"M/E1 Sub", 6},
    {"M/E2 Sub", 7},
    {"M/E3 Sub", 8},
    {"P/P K", 9},
    {"M/E1 K", 10},
    {"M/E2 K", 11},
    {"M/E3 K", 12},
    {"P/P K2", 13},
    {"M/E1 K2", 14},
    {"M/E2 K2", 15},
    {"M/E3 K2", 16},
    {"FXU V", 17},
    {"FXU K", 18},
    {"SHIFT", 128},
    {"AUTO/AUTO", 129},
    {"NO ASSIGN", 255},
    {nullptr, 0},
};

const ValEntry_t val_fxuselect[] = {
    {"Pre Select", 0},
    {"Override", 1},
    {nullptr, 0},
};

constexpr auto val_jogdialsensitivity_rows = valentry_build<6>({val_numbers(1, 6, 0)});
const ValEntry_t* const val_jogdialsensitivity = val_jogdialsensitivity_rows.data();

const ValEntry_t val_keybusxpthold[] = {
    {"Normal", 0},
    {"Protect", 1},
    {nullptr, 0},
};

const ValEntry_t val_keysrcbusselectmode[] = {
    {"Key", 0},
    {"VideoKey", 1},
    {nullptr, 0},
};

const ValEntry_t val_lcltransatakebtntly[] = {
    {"Disable", 0},
    {"Enable", 1},
    {nullptr, 0},
};

const ValEntry_t val_looprecuemode[] = {
    {"Grayout_Normal", 0},
    {"Grayout_Recue", 1},
    {"Grayout_Loop", 2},
    {"Normal", 128},
    {"Recue", 129},
    {"Loop", 130},
    {nullptr, 0},
};

const ValEntry_t val_macro2ndrecallmode[] = {
    {"Cancel", 0},
    {"Continue", 1},
    {nullptr, 0},
};

const ValEntry_t val_macroactionmode[] = {
    {"Normal", 0},
    {"Step", 1},
    {nullptr, 0},
};

const ValEntry_t val_macrobeforeaftermode[] = {
    {"Before", 0},
    {"After", 1},
    {nullptr, 0},
};

const ValEntry_t val_macroinsertenableflag[] = {
    {"true", 0},
    {"false", 1},
    {nullptr, 0},
};

const ValEntry_t val_macroinsertmode[] = {
    {"Edit Insert", 0},
    {"Auto Insert", 1},
    {nullptr, 0},
};

const ValEntry_t val_macrorecalloverride[] = {
    {"Disable", 0},
    {"Enable", 1},
    {nullptr, 0},
};

const ValEntry_t val_macrorunmode[] = {
    {"Previous", 0},
    {"Next", 1},
    {nullptr, 0},
};

const ValEntry_t val_mainsplitfader[] = {
    {"Right", 0},
    {"Left", 1},
    {nullptr, 0},
};

const ValEntry_t val_mainsubassign[] = {
    {"Main", 0},
    {"Sub", 1},
    {"Main&Sub", 2},
    {"No Assign", 255},
    {nullptr, 0},
};

const ValEntry_t val_meenable[] = {
    {"Disable", 0},
    {"Enable", 1},
    {"Inhibit", 2},
    {nullptr, 0},
};

const ValEntry_t val_menupanel[] = {
    {"TOP", 0},
    {"M/E1", 1},
    {"M/E2", 2},
    {"M/E3", 3},
    {"P/P", 4},
    {"FRAME MEM", 5},
    {"COLOR BKGD", 6},
    {"AUX/MON", 7},
    {"CCR", 8},
    {"COPY SWAP", 9},
    {"MISC", 10},
    {"STATS", 11},
    {"SPACE_12", 12},
    {"FXU", 13},
    {"GLB EFF", 14},
    {"SPACE_15", 15},
    {"SPACE_16", 16},
    {"RTR", 17},
    {"SPACE_18", 18},
    {"DEV", 19},
    {"MCRO", 20},
    {"KEY FRAME", 21},
    {"EFF", 22},
    {"SNAPSHOT", 23},
    {"SHOTBOX", 24},
    {"FILE", 25},
    {"UTIL", 26},
    {"ENG SETUP", 27},
    {"DIAG", 28},
    {"SUB MENU SITE", 29},
    {"Prefs1", 128},
    {"Prefs2", 129},
    {"Prefs3", 130},
    {"Prefs4", 131},
    {"Prefs5", 132},
    {"Prefs6", 133},
    {"Prefs7", 134},
    {"Prefs8", 135},
    {"Prefs9", 136},
    {"Prefs10", 137},
    {"Prefs11", 138},
    {"Prefs12", 139},
    {"Prefs13", 140},
    {"Prefs14", 141},
    {"Prefs15", 142},
    {"Prefs16", 143},
    {"NO ASSIGN", 255},
    {nullptr, 0},
};

const ValEntry_t val_mereassign[] = {
    {"M/E-1", 1},
    {"M/E-2", 2},
    {"M/E-3", 3},
    {"P/P", 0},
    {"No Assign", 255},
    {nullptr, 0},
};

const ValEntry_t val_modeselassign[] = {
    {"Effect", 0},
    {"Snapshot", 1},
    {"Shotbox", 2},
    {"Macro", 3},
    {"Wipe Snapshot", 4},
    {"FXU Wipe Snapshot", 5},
    {"Transition Rate", 6},
    {"Key Adjust", 7},
    {"Key Snapshot", 8},
    {"NO ASSIGN", 255},
    {nullptr, 0},
};

const ValEntry_t val_nexttransall[] = {
    {"Bkgd", 1},
    {"Key1", 2},
    {"Key2", 4},
    {"Key3", 8},
    {"Key4", 16},
    {"Key Priority", 32},
    {nullptr, 0},
};

const ValEntry_t val_nrmlsense[] = {
    {"x1", 0},
    {"x2", 1},
    {"x4", 2},
    {nullptr, 0},
};

constexpr auto val_num_rows = valentry_build<18>({val_numbers(0, 16, 0), val_row("255", 255)});
const ValEntry_t* const val_num = val_num_rows.data();

const ValEntry_t val_onoff[] = {
    {"true", 1},
    {"false", 0},
    {nullptr, 0},
};

const ValEntry_t val_onoff_reverse[] = {
    {"true", 0},
    {"false", 1},
    {nullptr, 0},
};

const ValEntry_t val_pbustriggertimeline[] = {
    {"Trigger", 0},
    {"Timeline", 1},
    {nullptr, 0},
};

const ValEntry_t val_procstatus[] = {
    {"NG", 0},
    {"OK", 1},
    {"OK->NG", 128},
    {"NG->OK", 129},
    {nullptr, 0},
};

const ValEntry_t val_refmodule[] = {
    {"Joystick", 0},
    {"Trackball", 1},
    {nullptr, 0},
};

const ValEntry_t val_reset[] = {
    {"Reset", 0},
    {"All Clear", 1},
    {nullptr, 0},
};

const ValEntry_t val_resume[] = {
    {"Resume", 1},
    {"Custom", 0},
    {nullptr, 0},
};

const ValEntry_t val_scueditorportassign[] = {
    {"Serial Tally", 0},
    {"Editor Keyboard", 1},
    {nullptr, 0},
};

const ValEntry_t val_serialportddrodeticstcsense[] = {
    {"Zero", 1},
    {"SOM", 2},
    {nullptr, 0},
};

const ValEntry_t val_serialportddrtcsrc[] = {
    {"LTC", 0},
    {"VITC", 1},
    {"TIMER", 2},
    {nullptr, 0},
};

const ValEntry_t val_serialportddrtype[] = {
    {"Player", 1},
    {"Recorder", 2},
    {"R/P", 3},
    {"No Assign", 255},
    {nullptr, 0},
};

const ValEntry_t val_serialportddrvdcp_framectrmode[] = {
    {"Drop", 1},
    {"Non Drop", 2},
    {nullptr, 0},
};

const ValEntry_t val_serialportddrvdcpnamemode[] = {
    {"Fixed8", 1},
    {"Variable", 2},
    {nullptr, 0},
};

const ValEntry_t val_serialportddrvdcptcsense[] = {
    {"Zero", 1},
    {"SOM", 2},
    {nullptr, 0},
};

const ValEntry_t val_serialportddrvdcptype[] = {
    {"Player", 1},
    {"Recorder", 2},
    {nullptr, 0},
};

const ValEntry_t val_serialportscu[] = {
    {"No Assign", 0},
    {"SCU1", 1},
    {"SCU2", 2},
    {"SCU3", 3},
    {nullptr, 0},
};

const ValEntry_t val_serialporttype[] = {
    {"No Assign", 0},
    {"P-Bus", 1},
    {"VTR", 2},
    {"DDR ZD9P", 3},
    {"DDR VDCP", 4},
    {"Extended VTR", 5},
    {"Mixer ESAM-II", 6},
    {"AS ES-BUS", 7},
    {"Simple VDCP", 8},
    {"DDR Odetics", 10},
    {nullptr, 0},
};

const ValEntry_t val_serialportvtrtcsrc[] = {
    {"LTC", 0},
    {"LTC:VITC", 1},
    {"CTL", 2},
    {"VITC", 3},
    {nullptr, 0},
};

const ValEntry_t val_shiftallbusmode[] = {
    {"Display", 0},
    {"Shift All Bus", 1},
    {nullptr, 0},
};

const ValEntry_t val_shotbox_attr[] = {
    {"true", 1},
    {"true", 3},
    {"false", 0},
    {"false", 2},
    {nullptr, 0},
};

const ValEntry_t val_SHTLDialRange[] = {
    {"Narrow", 0},
    {"Wide", 1},
    {nullptr, 0},
};

const ValEntry_t val_simulmode[] = {
    {"Dual Proc", 3},
    {"Single Simul", 1},
    {"Dual Simul", 2},
    {"Single Proc", 0},
    {"Single Proc 3G", 4},
    {nullptr, 0},
};

const ValEntry_t val_sseffectdisplaymode[] = {
    {"Register No.", 0},
    {"Register Name", 1},
    {nullptr, 0},
};

const ValEntry_t val_startup[] = {
    {"Factory", 0},
    {"User", 1},
    {nullptr, 0},
};

const ValEntry_t val_store[] = {
    {"true", 0},
    {"true", 1},
    {"false", 2},
    {nullptr, 0},
};

const ValEntry_t val_systemtallytype[] = {
    {"R1", 0},
    {"G1", 1},
    {"R2", 2},
    {"G2", 3},
    {"R3", 4},
    {"G3", 5},
    {"R4", 6},
    {"G4", 7},
    {"R5", 8},
    {"G5", 9},
    {"R6", 10},
    {"G6", 11},
    {"R7", 12},
    {"G7", 13},
    {"R8", 14},
    {"G8", 15},
    {nullptr, 0},
};

const ValEntry_t val_timelineaction[] = {
    {"No Assign", 0},
    {"Cueup", 1},
    {"Start", 2},
    {"Stop", 3},
    {nullptr, 0},
};

const ValEntry_t val_transitionbuttonlink[] = {
    {"false", 3},
    {"true", 7},
    {nullptr, 0},
};

const ValEntry_t val_transmodulelimit[] = {
    {"Ptn Limit/KF", 0},
    {"Play/Stop/Cue", 1},
    {"Main/Sub", 2},
    {"Inhibit", 255},
    {nullptr, 0},
};

const ValEntry_t val_transmodulenormal[] = {
    {"Normal/Reverse", 0},
    {"Play/Stop/Cue", 1},
    {"Main/Sub", 2},
    {"Inhibit", 255},
    {nullptr, 0},
};

const ValEntry_t val_transmoduletranstype[] = {
    {"MIX", 0},
    {"NAM", 1},
    {"SUPER MIX", 2},
    {"PRESET COLOR MIX", 3},
    {"WIPE", 4},
    {"FXU", 5},
    {"FM1&2 CLIP", 6},
    {"FM3&4 CLIP", 7},
    {"FM5&6 CLIP", 8},
    {"FM7&8 CLIP", 9},
    {"KF", 10},
    {"No Assign", 255},
    {nullptr, 0},
};

const ValEntry_t val_transpvwmode[] = {
    {"Lock", 0},
    {"Hold", 1},
    {nullptr, 0},
};

const ValEntry_t val_transratedisplaymode[] = {
    {"Frame", 0},
    {"Timecode", 1},
    {nullptr, 0},
};

const ValEntry_t val_undobuttonassign[] = {
    {"UNDO", 0},
    {"MACRO", 1},
    {nullptr, 0},
};

const ValEntry_t val_utilmode[] = {
    {"Hold", 0},
    {"Lock", 1},
    {nullptr, 0},
};

const ValEntry_t val_vtrstatus[] = {
    {"XXXX", 0},
    {"Local", 1},
    {"Tape Out", 2},
    {"Rec", 3},
    {"Cue >", 4},
    {"Cue <", 5},
    {"Eject", 6},
    {"Stb Off", 7},
    {"Stop", 8},
    {"Play", 9},
    {"FF", 10},
    {"Rewind", 11},
    {"Shtl >", 12},
    {"Shtl <", 13},
    {"Var >", 14},
    {"Var <", 15},
    {"Jog >", 16},
    {"Jog <", 17},
    {"Still", 18},
    {"NO ASSIGN", 19},
    {nullptr, 0},
};

const ValEntry_t val_xpthold[] = {
    {"A/B Bus", 0},
    {"All Bus", 1},
    {nullptr, 0},
};

const ValEntry_t val_xptmodulemcro[] = {
    {"Pre Mcro/Post Mcro", 0},
    {"Reserved", 1},
    {"Main/Sub", 2},
    {"Dual Bkgd Bus", 3},
    {"Utility/Shotbox", 4},
    {"Inhibit Set", 5},
    {"Aux Ctrl/Aux Disply", 6},
    {nullptr, 0},
};

const ValEntry_t val_xptnamedisplaymode[] = {
    {"Auto", 0},
    {"2 Character", 1},
    {"4 Character", 2},
    {nullptr, 0},
};

const ValEntry_t val_xptnamemode[] = {
    {"Sw'er Local", 0},
    {"Z-Bus Description", 1},
    {"Z-Bus Type+No.", 2},
    {nullptr, 0},
};

const ValEntry_t val_xptshiftmode[] = {
    {"Off", 0},
    {"Lock", 1},
    {"Hold", 2},
    {nullptr, 0},
};

const ValEntry_t val_xpttableassign[] = {
    {"P/P", 0},
    {"M/E-1", 1},
    {"M/E-2", 2},
    {"M/E-3", 3},
    {"EDPVW", 4},
    {"AUX1", 5},
    {"AUX2", 6},
    {"AUX3", 7},
    {"AUX4", 8},
    {"AUX5", 9},
    {"AUX6", 10},
    {"AUX7", 11},
    {"AUX8", 12},
    {"AUX9", 13},
    {"AUX10", 14},
    {"AUX11", 15},
    {"AUX12", 16},
    {"AUX13", 17},
    {"AUX14", 18},
    {"AUX15", 19},
    {"AUX16", 20},
    {"AUX17", 21},
    {"AUX18", 22},
    {"AUX19", 23},
    {"AUX20", 24},
    {"AUX21", 25},
    {"AUX22", 26},
    {"AUX23", 27},
    {"AUX24", 28},
    {"AUX25", 29},
    {"AUX26", 30},
    {"AUX27", 31},
    {"AUX28", 32},
    {"AUX29", 33},
    {"AUX30", 34},
    {"AUX31", 35},
    {"AUX32", 36},
    {"AUX33", 37},
    {"AUX34", 38},
    {"AUX35", 39},
    {"AUX36", 40},
    {"AUX37", 41},
    {"AUX38", 42},
    {"AUX39", 43},
    {"AUX40", 44},
    {"AUX41", 45},
    {"AUX42", 46},
    {"AUX43", 47},
    {"AUX44", 48},
    {"AUX45", 49},
    {"AUX46", 50},
    {"AUX47", 51},
    {"AUX48", 52},
    {"AUX49", 53},
    {"AUX50", 54},
    {"AUX51", 55},
    {"AUX52", 56},
    {"AUX53", 57},
    {"AUX54", 58},
    {"AUX55", 59},
    {"AUX56", 60},
    {"AUX57", 61},
    {"AUX58", 62},
    {"AUX59", 63},
    {"AUX60", 64},
    {"AUX61", 65},
    {"AUX62", 66},
    {"AUX63", 67},
    {"AUX64", 68},
    {"MON1", 69},
    {"MON2", 70},
    {"MON3", 71},
    {"MON4", 72},
    {"MON5", 73},
    {"MON6", 74},
    {"MON7", 75},
    {"MON8", 76},
    {"FM", 77},
    {"FXU1", 78},
    {"FXU2", 79},
    {"FXU3", 80},
    {"FXU4", 81},
    {"FXU5", 82},
    {"FXU6", 83},
    {"FXU7", 84},
    {"FXU8", 85},
    {"PP UTIL 1", 86},
    {"PP UTIL 2", 87},
    {"ME1 UTIL 1", 88},
    {"ME1 UTIL 2", 89},
    {"ME2 UTIL 1", 90},
    {"ME2 UTIL 2", 91},
    {"ME3 UTIL 1", 92},
    {"ME3 UTIL 2", 93},
    {"DSK1", 94},
    {"DSK2", 95},
    {"DSK3", 96},
    {"DSK4", 97},
    {"ME3 KEY1", 98},
    {"ME3 KEY2", 99},
    {"ME3 KEY3", 100},
    {"ME3 KEY4", 101},
    {"PP EXT FXU", 102},
    {"ME1 EXT FXU", 103},
    {"ME2 EXT FXU", 104},
    {"ME3 EXT FXU", 105},
    {"FXU UTIL1", 106},
    {"FXU UTIL2", 107},
    {"CCR1", 108},
    {"CCR2", 109},
    {"ME1 KEY1", 110},
    {"ME1 KEY2", 111},
    {"ME1 KEY3", 112},
    {"ME1 KEY4", 113},
    {"ME2 KEY1", 114},
    {"ME2 KEY2", 115},
    {"ME2 KEY3", 116},
    {"ME2 KEY4", 117},
    {"P/P SUB", 118},
    {"M/E1 SUB", 119},
    {"M/E2 SUB", 120},
    {"M/E3 SUB", 121},
    {"No Assign", 255},
    {nullptr, 0},
};

const ValEntry_t val_zbusremote[] = {
    {"Mode1", 0},
    {"Mode2", 1},
    {nullptr, 0},
};
