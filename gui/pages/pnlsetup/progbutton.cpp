#include "pages/pnlsetup/progbutton.h"

#include <cstdio>
#include <cstring>

#include "base/device.h"
#include "pages/pnlsetup/progmodule.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

ButtonDef bt_engsetup_panel_config_programbutton[] = {
    BT_JUMPTO(17, "Transition\nModule", nullptr, BT_GRID(17), "73210009"),
    BT_JUMPTO(18, "Work Pad\nModule", nullptr, BT_GRID(18), "73210010"),
    BT_JUMPTO(19, "DSK/FTB\nModule", nullptr, BT_GRID(19), "73210014"),
    BT_JUMPTO(20, "Multi\nFunction\nModule", nullptr, BT_GRID(20), "73210020"),
    BT_JUMPTO(21, "Compact\nKey Trans\nModule", nullptr, BT_GRID(21), "73210025"),
    BT_JUMPTO(33, "Xpt\nModule", nullptr, BT_GRID(33), "73210012"),
    BT_JUMPTO(34, "Fade To\nBlack\nModule", nullptr, BT_GRID(34), "73210013"),
    BT_JUMPTO(35, "Device\nControl\nModule", nullptr, BT_GRID(35), "73210016"),
    BT_JUMPTO(36, "Joystick /\nTrackball\nModule", nullptr, BT_GRID(36), "73210017"),
    BT_JUMPTO(37, "Menu Panel", nullptr, BT_GRID(37), "73210019"),
    BT_JUMPTO(38, "Extension\nPanel", nullptr, BT_GRID(38), "73210024"),
    BT_JUMPTO(49, "External\nBus Link", "Link", BT_GRID(49), "73210003"),
    BT_JUMPTO(50, "Key Trans\nLink", "Link", BT_GRID(50), "73210002"),
    BT_END,
};

#define PB "LOCAL@Engineering Setup@Panel@Config@Program Button@"
#define MODULE_BUTTONS(name, clear)                                                \
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, BT_GRID(49), PB name "@Set#*"),     \
        clear BT_BUTTON(51, "Default", nullptr, BTT_EXECUTE, BT_GRID(51), PB name "@Default#*"), BT_END
#define CLEAR_BUTTON(name) BT_BUTTON(50, "Clear", nullptr, BTT_EXECUTE, BT_GRID(50), PB name "@Clear#*"),
ButtonDef bt_engsetup_panel_config_programbutton_devicecontrol[] = {
    MODULE_BUTTONS("Device Control Module", CLEAR_BUTTON("Device Control Module"))};
ButtonDef bt_engsetup_panel_config_programbutton_joytrack[] = {
    MODULE_BUTTONS("Joystick/Trackball Module", CLEAR_BUTTON("Joystick/Trackball Module"))};
ButtonDef bt_engsetup_panel_config_programbutton_dskftbmodule[] = {MODULE_BUTTONS("DSK/FTB Module", )};
ButtonDef bt_engsetup_panel_config_programbutton_ftbmodule[] = {
    MODULE_BUTTONS("Fade To Black Module", CLEAR_BUTTON("Fade To Black Module"))};
#undef CLEAR_BUTTON
#undef MODULE_BUTTONS
#undef PB

ListDef ls_engsetup_panel_config_programbutton_devicecontrol[] = {
    LS_ROW(1, 2, 15, 498, 76, LS_COLS("No", "Device Function"), LS_COLS(30, 120), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ListDef ls_engsetup_panel_config_programbutton_joytrack[] = {
    LS_ROW(1, 2, 15, 498, 76, LS_COLS("No", "Device / Clip"), LS_COLS(30, 120), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ListDef ls_engsetup_panel_config_programbutton_dskftbmodule[] = {
    LS_ROW(1, 2, 15, 438, 76, LS_COLS("No", "Key"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ListDef ls_engsetup_panel_config_programbutton_ftbmodule_mp2[] = {
    LS_ROW(1, 3, 15, 318, 76, LS_COLS("No", "Un-Shift", "Shift"), LS_COLS(30, 150, 150), LS_COLS(1, 999, 999), 0, 1,
           1, 0, 0, 0),
    LS_END,
};
KnobDef nb_engsetup_panel_config_programbutton_devicecontrol[] = {
    NB_ROW(1, "Device\nFunction", NBF_INT, 1, 112, "Panel@Common@Knob0", 1),
    NB_END,
};
KnobDef nb_engsetup_panel_config_programbutton_joytrack[] = {
    NB_ROW(1, "Device/Clip", NBF_INT, 1, 21, "Panel@Common@Knob0", 1),
    NB_END,
};
KnobDef nb_engsetup_panel_config_programbutton_dskftbmodule[] = {
    NB_ROW(1, "Key No", NBF_INT, 1, 35, "Panel@Common@Knob0", 1),
    NB_END,
};
KnobDef nb_engsetup_panel_config_programbutton_ftbmodule_mp2[] = {
    NB_ROW(1, "Button", NBF_INT, 1, 20, "Panel@Common@Knob0", 1),
    NB_END,
};

// The rows the Device Control and Joystick/Trackball tables share.
#define DEV_ROWS \
    {"DEV1", "DEV1", "DEV\n  1"}, \
    {"DEV2", "DEV2", "DEV\n  2"}, \
    {"DEV3", "DEV3", "DEV\n  3"}, \
    {"DEV4", "DEV4", "DEV\n  4"}, \
    {"DEV5", "DEV5", "DEV\n  5"}, \
    {"DEV6", "DEV6", "DEV\n  6"}, \
    {"DEV7", "DEV7", "DEV\n  7"}, \
    {"DEV8", "DEV8", "DEV\n  8"}, \
    {"DEV9", "DEV9", "DEV\n  9"}, \
    {"DEV10", "DEV10", "DEV\n 10"}, \
    {"DEV11", "DEV11", "DEV\n 11"}, \
    {"DEV12", "DEV12", "DEV\n 12"}
#define FM_CLIP_ROWS \
    {"FM1 CLIP", "FM1 CLIP", "FM1\nCLIP"}, \
    {"FM2 CLIP", "FM2 CLIP", "FM2\nCLIP"}, \
    {"FM3 CLIP", "FM3 CLIP", "FM3\nCLIP"}, \
    {"FM4 CLIP", "FM4 CLIP", "FM4\nCLIP"}, \
    {"FM5 CLIP", "FM5 CLIP", "FM5\nCLIP"}, \
    {"FM6 CLIP", "FM6 CLIP", "FM6\nCLIP"}, \
    {"FM7 CLIP", "FM7 CLIP", "FM7\nCLIP"}, \
    {"FM8 CLIP", "FM8 CLIP", "FM8\nCLIP"}

// Device Control Module: 123 list rows, then NO ASSIGN and the end row.
const ProgModuleFunc RegName_DEVCTRL_Tbl[125] = {
    DEV_ROWS,
    {"DELAY", "DELAY", "DELAY"},
    FM_CLIP_ROWS,
    {"FM LOOP", "FM LOOP", "  FM\nLOOP"},
    {"SBOX1", "SBOX1", "SBOX\n   1"},
    {"SBOX2", "SBOX2", "SBOX\n   2"},
    {"SBOX3", "SBOX3", "SBOX\n   3"},
    {"SBOX4", "SBOX4", "SBOX\n   4"},
    {"SBOX5", "SBOX5", "SBOX\n   5"},
    {"SBOX6", "SBOX6", "SBOX\n   6"},
    {"SBOX7", "SBOX7", "SBOX\n   7"},
    {"SBOX8", "SBOX8", "SBOX\n   8"},
    {"SBOX9", "SBOX9", "SBOX\n   9"},
    {"SBOX10", "SBOX10", "SBOX\n  10"},
    {"SBOX11", "SBOX11", "SBOX\n  11"},
    {"SBOX12", "SBOX12", "SBOX\n  12"},
    {"SBOX13", "SBOX13", "SBOX\n  13"},
    {"SBOX14", "SBOX14", "SBOX\n  14"},
    {"SBOX15", "SBOX15", "SBOX\n  15"},
    {"SBOX16", "SBOX16", "SBOX\n  16"},
    {"SBOX17", "SBOX17", "SBOX\n  17"},
    {"SBOX18", "SBOX18", "SBOX\n  18"},
    {"SBOX19", "SBOX19", "SBOX\n  19"},
    {"SBOX20", "SBOX20", "SBOX\n  20"},
    {"SBOX21", "SBOX21", "SBOX\n  21"},
    {"SBOX22", "SBOX22", "SBOX\n  22"},
    {"SBOX23", "SBOX23", "SBOX\n  23"},
    {"SBOX24", "SBOX24", "SBOX\n  24"},
    {"SBOX25", "SBOX25", "SBOX\n  25"},
    {"SBOX26", "SBOX26", "SBOX\n  26"},
    {"SBOX27", "SBOX27", "SBOX\n  27"},
    {"SBOX28", "SBOX28", "SBOX\n  28"},
    {"SBOX29", "SBOX29", "SBOX\n  29"},
    {"SBOX30", "SBOX30", "SBOX\n  30"},
    {"SBOX31", "SBOX31", "SBOX\n  31"},
    {"SBOX32", "SBOX32", "SBOX\n  32"},
    {"SBOX33", "SBOX33", "SBOX\n  33"},
    {"SBOX34", "SBOX34", "SBOX\n  34"},
    {"SBOX35", "SBOX35", "SBOX\n  35"},
    {"SBOX36", "SBOX36", "SBOX\n  36"},
    {"SBOX37", "SBOX37", "SBOX\n  37"},
    {"SBOX38", "SBOX38", "SBOX\n  38"},
    {"SBOX39", "SBOX39", "SBOX\n  39"},
    {"SBOX40", "SBOX40", "SBOX\n  40"},
    {"SBOX41", "SBOX41", "SBOX\n  41"},
    {"SBOX42", "SBOX42", "SBOX\n  42"},
    {"SBOX43", "SBOX43", "SBOX\n  43"},
    {"SBOX44", "SBOX44", "SBOX\n  44"},
    {"SBOX45", "SBOX45", "SBOX\n  45"},
    {"SBOX46", "SBOX46", "SBOX\n  46"},
    {"SBOX47", "SBOX47", "SBOX\n  47"},
    {"SBOX48", "SBOX48", "SBOX\n  48"},
    {"SBOX49", "SBOX49", "SBOX\n  49"},
    {"SBOX50", "SBOX50", "SBOX\n  50"},
    {"SBOX51", "SBOX51", "SBOX\n  51"},
    {"SBOX52", "SBOX52", "SBOX\n  52"},
    {"SBOX53", "SBOX53", "SBOX\n  53"},
    {"SBOX54", "SBOX54", "SBOX\n  54"},
    {"SBOX55", "SBOX55", "SBOX\n  55"},
    {"SBOX56", "SBOX56", "SBOX\n  56"},
    {"SBOX57", "SBOX57", "SBOX\n  57"},
    {"SBOX58", "SBOX58", "SBOX\n  58"},
    {"SBOX59", "SBOX59", "SBOX\n  59"},
    {"SBOX60", "SBOX60", "SBOX\n  60"},
    {"SBOX61", "SBOX61", "SBOX\n  61"},
    {"SBOX62", "SBOX62", "SBOX\n  62"},
    {"SBOX63", "SBOX63", "SBOX\n  63"},
    {"SBOX64", "SBOX64", "SBOX\n  64"},
    {"SBOX65", "SBOX65", "SBOX\n  65"},
    {"SBOX66", "SBOX66", "SBOX\n  66"},
    {"SBOX67", "SBOX67", "SBOX\n  67"},
    {"SBOX68", "SBOX68", "SBOX\n  68"},
    {"SBOX69", "SBOX69", "SBOX\n  69"},
    {"SBOX70", "SBOX70", "SBOX\n  70"},
    {"SBOX71", "SBOX71", "SBOX\n  71"},
    {"SBOX72", "SBOX72", "SBOX\n  72"},
    {"SBOX73", "SBOX73", "SBOX\n  73"},
    {"SBOX74", "SBOX74", "SBOX\n  74"},
    {"SBOX75", "SBOX75", "SBOX\n  75"},
    {"SBOX76", "SBOX76", "SBOX\n  76"},
    {"SBOX77", "SBOX77", "SBOX\n  77"},
    {"SBOX78", "SBOX78", "SBOX\n  78"},
    {"SBOX79", "SBOX79", "SBOX\n  79"},
    {"SBOX80", "SBOX80", "SBOX\n  80"},
    {"SBOX81", "SBOX81", "SBOX\n  81"},
    {"SBOX82", "SBOX82", "SBOX\n  82"},
    {"SBOX83", "SBOX83", "SBOX\n  83"},
    {"SBOX84", "SBOX84", "SBOX\n  84"},
    {"SBOX85", "SBOX85", "SBOX\n  85"},
    {"SBOX86", "SBOX86", "SBOX\n  86"},
    {"SBOX87", "SBOX87", "SBOX\n  87"},
    {"SBOX88", "SBOX88", "SBOX\n  88"},
    {"SBOX89", "SBOX89", "SBOX\n  89"},
    {"SBOX90", "SBOX90", "SBOX\n  90"},
    {"SBOX91", "SBOX91", "SBOX\n  91"},
    {"SBOX92", "SBOX92", "SBOX\n  92"},
    {"SBOX93", "SBOX93", "SBOX\n  93"},
    {"SBOX94", "SBOX94", "SBOX\n  94"},
    {"SBOX95", "SBOX95", "SBOX\n  95"},
    {"SBOX96", "SBOX96", "SBOX\n  96"},
    {"SBOX97", "SBOX97", "SBOX\n  97"},
    {"SBOX98", "SBOX98", "SBOX\n  98"},
    {"SBOX99", "SBOX99", "SBOX\n  99"},
    {"RECUE", "RECUE", "RECUE"},
    {"LOOP", "LOOP", "LOOP"},
    {"NO ASSIGN", "NO ASSIGN", ""},
    {"", "", ""},
};
const ProgModuleFunc RegName_JoyTrack_Tbl[25] = {
    DEV_ROWS,
    FM_CLIP_ROWS,
    {"FM LOOP", "FM LOOP", "  FM\nLOOP"},
    {"RECUE", "RECUE", "RECUE"},
    {"LOOP", "LOOP", "LOOP"},
    {"NO ASSIGN", "NO ASSIGN", ""},
    {"", "", ""},
};
#undef FM_CLIP_ROWS
#undef DEV_ROWS
const ProgModuleFunc RegName_DSKFTB_Tbl[18] = {
    {"DSK1", "DSK1", "DSK\n  1"},
    {"DSK2", "DSK2", "DSK\n  2"},
    {"DSK3", "DSK3", "DSK\n  3"},
    {"DSK4", "DSK4", "DSK\n  4"},
    {"M/E1 KEY1", "ME1 KEY1", "M/E1\nKEY1"},
    {"M/E1 KEY2", "ME1 KEY2", "M/E1\nKEY2"},
    {"M/E1 KEY3", "ME1 KEY3", "M/E1\nKEY3"},
    {"M/E1 KEY4", "ME1 KEY4", "M/E1\nKEY4"},
    {"M/E2 KEY1", "ME2 KEY1", "M/E2\nKEY1"},
    {"M/E2 KEY2", "ME2 KEY2", "M/E2\nKEY2"},
    {"M/E2 KEY3", "ME2 KEY3", "M/E2\nKEY3"},
    {"M/E2 KEY4", "ME2 KEY4", "M/E2\nKEY4"},
    {"M/E3 KEY1", "ME3 KEY1", "M/E3\nKEY1"},
    {"M/E3 KEY2", "ME3 KEY2", "M/E3\nKEY2"},
    {"M/E3 KEY3", "ME3 KEY3", "M/E3\nKEY3"},
    {"M/E3 KEY4", "ME3 KEY4", "M/E3\nKEY4"},
    {"NO ASSIGN", "NO ASSIGN", ""},
    {"", "", ""},
};

// Fade To Black Module: list number, value, label, then the list's Un-Shift and Shift texts.
struct FtbModRow {
    char number[3];
    char value[64];
    char label[64];
    char unshift[64];
    char shift[64];
};
static_assert(sizeof(FtbModRow) == 259, "Fade To Black function row");
const FtbModRow stFtbModLstStsTable_mp2[22] = {
    {"1", "PST", "PST", "Preset", "Preset"},
    {"2", "P/P", "P/P", "P/P PVW", "P/P Sub PVW"},
    {"3", "M/E1", "M/E\n  1", "M/E1 PVW", "M/E1 Sub PVW"},
    {"4", "M/E2", "M/E\n  2", "M/E2 PVW", "M/E2 Sub PVW"},
    {"5", "M/E3", "M/E\n  3", "M/E3 PVW", "M/E3 Sub PVW"},
    {"6", "P/P Sub", "P/P\nSUB", "P/P Sub PVW", "P/P PVW"},
    {"7", "M/E1 Sub", "M/E\n  1\nSUB", "M/E1 Sub PVW", "M/E1 PVW"},
    {"8", "M/E2 Sub", "M/E\n  2\nSUB", "M/E2 Sub PVW", "M/E2 PVW"},
    {"9", "M/E3 Sub", "M/E\n  3\nSUB", "M/E3 Sub PVW", "M/E3 PVW"},
    {"10", "P/P K", "P/P\n K", "P/P Key PVW 1", "P/P Key PVW 2"},
    {"11", "M/E1 K", "M/E\n 1K", "M/E1 Key PVW 1", "M/E1 Key PVW 2"},
    {"12", "M/E2 K", "M/E\n 2K", "M/E2 Key PVW 1", "M/E2 Key PVW 2"},
    {"13", "M/E3 K", "M/E\n 3K", "M/E3 Key PVW 1", "M/E3 Key PVW 2"},
    {"14", "P/P K2", "P/P\n K2", "P/P Key PVW 2", "P/P Key PVW 1"},
    {"15", "M/E1 K2", "M/E\n1K2", "M/E1 Key PVW 2", "M/E1 Key PVW 1"},
    {"16", "M/E2 K2", "M/E\n2K2", "M/E2 Key PVW 2", "M/E2 Key PVW 1"},
    {"17", "M/E3 K2", "M/E\n3K2", "M/E3 Key PVW 2", "M/E3 Key PVW 1"},
    {"18", "FXU V", "FXU\n  V", "FXU Monitor Video", "FXU Monitor Key"},
    {"19", "FXU K", "FXU\n  K", "FXU Monitor Key", "FXU Monitor Video"},
    {"20", "SHIFT", "SHIFT", "Shift", "Shift"},
    {"", "NO ASSIGN", "", "", ""},
    {"", "", "", "", ""},
};

namespace {

// The scheme reads value and label from rows of its own kind.
struct FtbFuncs {
    ProgModuleFunc rows[22];
    FtbFuncs()
    {
        memset(rows, 0, sizeof rows);
        for (int r = 0; r < 22; ++r) {
            snprintf(rows[r].value, sizeof rows[r].value, "%s", stFtbModLstStsTable_mp2[r].value);
            snprintf(rows[r].label, sizeof rows[r].label, "%s", stFtbModLstStsTable_mp2[r].label);
        }
    }
};
const FtbFuncs kFtbFuncs;
const char* ftbText(int row, int column)
{
    return column == 1 ? stFtbModLstStsTable_mp2[row].unshift : stFtbModLstStsTable_mp2[row].shift;
}

#define SQ(t, l) {t, l, l + 46, t + 46}
const BtnRect RegBtn_DevCtrl_Rect[12] = {
    SQ(167, 112), SQ(167, 170), SQ(167, 228), SQ(167, 286), SQ(167, 344), SQ(167, 402),
    SQ(240, 112), SQ(240, 170), SQ(240, 228), SQ(240, 286), SQ(240, 344), SQ(240, 402),
};
const BtnRect RegBtn_JoyTrack_Rect[16] = {
    SQ(167, 112), SQ(167, 170), SQ(167, 228), SQ(167, 286), SQ(167, 344), SQ(167, 402),
    SQ(240, 112), SQ(240, 170), SQ(240, 228), SQ(240, 286), SQ(240, 344), SQ(240, 402),
    SQ(313, 112), SQ(313, 170), SQ(313, 228), SQ(313, 286),
};
const BtnRect stFtbBtnRect[11] = {
    SQ(130, 180), SQ(130, 238), SQ(203, 122), SQ(203, 180), SQ(203, 238), SQ(276, 122),
    SQ(276, 180), SQ(276, 238), SQ(349, 122), SQ(349, 180), SQ(349, 238),
};
#undef SQ
const BtnRect RegBtn_DSKFTB_Rect[2] = {{231, 185, 225, 271}, {231, 277, 317, 271}};

void dskftbOffset(const char* label, bool on, int* dx, int* dy)
{
    const int s = on ? 2 : 0;
    *dx = 9 + s - (strncmp(label, "DSK", 3) == 0 ? 2 : 0);
    *dy = 11 + s;
}
void ftbOffset(const char*, bool, int* dx, int* dy)
{
    *dx = 1;
    *dy = -1;
}

ProgModuleButton Btn_DEVCTRL_No[12], Btn_JoyTrack_No[16], Btn_DSKFTB_No[2], stFtbModBtnTable[11];
ProgModuleState DevCtrlState, JoyTrackState, DskFtbState, FtbModState;

const char DevCtrlModulePath[] = "Engineering Setup@Panel@Config@Program Button@Device Control Module@Search Dial";
const char JoyTrackModulePath[] =
    "Engineering Setup@Panel@Config@Program Button@Device Control Module@Joystick/Trackball Module";
const char DSKFTBModulePath[] = "Engineering Setup@Panel@Config@Program Button@DSK/FTB Module";
const char FtbModulePath[] = "Engineering Setup@Panel@Config@Program Button@Fade To Black Module";

}  // namespace

//                      path, block, buttons, first, rects, funcs, rows, empty, max, clear, arrow,
//                      saver, set, default, leave, strip, offsets, columns, extra, records, state,
//                      workpad, framed, pages, page names, fixed
const ProgModule DevCtrlModule = {DevCtrlModulePath, nullptr, 12, 0, RegBtn_DevCtrl_Rect, RegName_DEVCTRL_Tbl,
                                  123, true, 10, true, 460, 215, false, true, PM_DEFAULT_FIRST_NOW, false, 2, 0,
                                  ProgModule_StandardOffset, 2, nullptr, Btn_DEVCTRL_No, &DevCtrlState,
                                  false, false, 1, nullptr, nullptr};
const ProgModule JoyTrackModule = {JoyTrackModulePath, nullptr, 16, 0, RegBtn_JoyTrack_Rect, RegName_JoyTrack_Tbl,
                                   23, false, 10, true, 460, 215, false, true, PM_DEFAULT_FIRST_NOW, false, 2, 0,
                                   ProgModule_StandardOffset, 2, nullptr, Btn_JoyTrack_No, &JoyTrackState,
                                   false, false, 1, nullptr, nullptr};
const ProgModule DskFtbModule = {DSKFTBModulePath, "Set", 2, 0, RegBtn_DSKFTB_Rect, RegName_DSKFTB_Tbl,
                                 16, false, 10, false, 0, 0, false, false, PM_DEFAULT_FIRST_NOW, false, 2, 0,
                                 dskftbOffset, 2, nullptr, Btn_DSKFTB_No, &DskFtbState,
                                 false, false, 1, nullptr, nullptr};
const ProgModule FtbModule = {FtbModulePath, "Set", 11, 1, stFtbBtnRect, kFtbFuncs.rows,
                              20, false, 15, true, 0, 0, true, true, PM_DEFAULT_KEEPS, true, 0, -1,
                              ftbOffset, 3, ftbText, stFtbModBtnTable, &FtbModState,
                              false, false, 1, nullptr, nullptr};

namespace {


int pc_engsetup_panel_config_programbutton_create(int on)
{
    if (!on)
        return -1;
    if (SYS_RefPnlType == 4 || SYS_RefPnlType == 8 || SYS_RefPnlType == 16 || SYS_RefPnlType == 32)
        BT_SetCutoff(33, 1);
    if (!SYS_PnlMFFP)
        BT_SetCutoff(20, 1);
    if (SYS_RefPnlType != 512)
        BT_SetCutoff(38, 1);
    return 0;
}

int pc_engsetup_panel_config_programbutton_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }


#define MODULE_PAGE(name, module)                                                                        \
    int name##_create(int on) { return ProgModule_Create(module, on); }                                 \
    int name##_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return ProgModule_Proc(module, type, ax, bx); }
MODULE_PAGE(pc_engsetup_panel_config_programbutton_devicecontrol, DevCtrlModule)
MODULE_PAGE(pc_engsetup_panel_config_programbutton_joytrack, JoyTrackModule)
MODULE_PAGE(pc_engsetup_panel_config_programbutton_dskftbmodule, DskFtbModule)
MODULE_PAGE(pc_engsetup_panel_config_programbutton_ftbmodule, FtbModule)
#undef MODULE_PAGE

}  // namespace


ProcDef pc_engsetup_panel_config_programbutton = {pc_engsetup_panel_config_programbutton_proc,
                                                  pc_engsetup_panel_config_programbutton_create};

#define MODULE_PROC(name) ProcDef name = {name##_proc, name##_create}
MODULE_PROC(pc_engsetup_panel_config_programbutton_devicecontrol);
MODULE_PROC(pc_engsetup_panel_config_programbutton_joytrack);
MODULE_PROC(pc_engsetup_panel_config_programbutton_dskftbmodule);
MODULE_PROC(pc_engsetup_panel_config_programbutton_ftbmodule);
#undef MODULE_PROC

#define MODULE_ROW(id, name, kind, list, knob)                                                            \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button", name),     \
                   ENGSETUP_PANEL_SUB(0x73210008, 1), PAGE_LS(list),                                      \
                   PAGE_BT(bt_engsetup_panel_config_programbutton_##kind), PAGE_NB(knob),                 \
                   PAGE_PC(pc_engsetup_panel_config_programbutton_##kind))
const PageRecord PageRows_PnlProgButton[] = {
    PAGE_GROUP_ROW(0x73210008, PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button"),
                   ENGSETUP_PANEL_SUB(0x73210000, 1), PAGE_BT(bt_engsetup_panel_config_programbutton),
                   PAGE_PC(pc_engsetup_panel_config_programbutton)),
    MODULE_ROW(0x73210016, "Device Control Module", devicecontrol, ls_engsetup_panel_config_programbutton_devicecontrol,
               nb_engsetup_panel_config_programbutton_devicecontrol),
    MODULE_ROW(0x73210017, "Joystick/Trackball", joytrack, ls_engsetup_panel_config_programbutton_joytrack,
               nb_engsetup_panel_config_programbutton_joytrack),
    MODULE_ROW(0x73210014, "DSK/FTB Module", dskftbmodule, ls_engsetup_panel_config_programbutton_dskftbmodule,
               nb_engsetup_panel_config_programbutton_dskftbmodule),
    // Its list and knob are its own: no other page shares them.
    MODULE_ROW(0x73210013, "Fade To Black Module", ftbmodule, ls_engsetup_panel_config_programbutton_ftbmodule_mp2,
               nb_engsetup_panel_config_programbutton_ftbmodule_mp2),
    PAGE_ROWS_END,
};
#undef MODULE_ROW
