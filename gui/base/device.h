#pragma once
// The device model: panels, switchers, effects units and DCUs of the installation, which of
// them are mine (the switchers assigned to my panel and the effects units assigned to those),
// and the configuration values derived from them. DeviceStructure works the derived values out
// again; it is called whenever a tally changes a record or an assignment.
#include <cstdint>

// One self-diagnosis status entry of a device (fan, power supply, reference, fuse, board slot,
// checksum). state: 0 not reported since the last refresh, 1 OK, 2 absent or not applicable,
// 128 error, 129 fan below its minimum speed, 130 above its maximum; 128 and up is an error.
struct DeviceStatusEntry {
    int32_t state;
    int32_t value;      // last reported number (speed, hours, board id, temperature)
    char time[24];      // time of the last state change, UTC
    char message[64];   // text of the last state change
};
static_assert(sizeof(DeviceStatusEntry) == 96, "DeviceStatusEntry layout");
// Entries a switcher, an effects unit and a panel or DCU report.
enum { DEV_STATUS_SWR = 209, DEV_STATUS_FXU = 40, DEV_STATUS_PNL = 26 };

struct DeviceRecord {
    char name[16];         // "PNL1", "SWR2", "FXU3", "DCU1" ...
    char id[16];           // "PNL001D001": the number from the eighth character is the device number
    char address1[24], address2[24], address3[24];
    double frame_rate;
    int active_line;       // 1 480i, 2 576i, 3 720p, 4 1080i, 5 1080PsF, 6 1080p
    int screen_aspect[5];
    int function[256];     // function flags reported by the device
    int model_type;        // one bit per model, 0 unknown
    char version[16];
    int status_file_not_used;
    // Self-diagnosis entries: 209 used by a switcher, 40 by an effects unit, 26 by a panel or DCU.
    DeviceStatusEntry status[DEV_STATUS_SWR];
};

#define DEV_MAX 8
#define DEV_NAMES 256
extern DeviceRecord DEV_Pnl[DEV_MAX], DEV_Swr[DEV_MAX], DEV_Fxu[DEV_MAX], DEV_Dcu[2];
extern DeviceRecord* DEV_MyPnl[DEV_MAX];
extern DeviceRecord* DEV_MySwr[DEV_MAX];
extern DeviceRecord* DEV_MyFxu[DEV_MAX];
extern DeviceRecord* DEV_MyAll[3 * DEV_MAX];
extern int SYS_PnlMax, SYS_SwrMax, SYS_FxuMax;
extern int SYS_MyPnlMax, SYS_MySwrMax, SYS_MyFxuMax, SYS_MyAllMax;
extern int SYS_MyPnl;
extern int SYS_MyFxu1, SYS_MyFxu2, SYS_MyFxu1S, SYS_MyFxu2S;
extern int SYS_PnlAssign[DEV_NAMES][2];  // by panel number: main and sub switcher number
extern int SYS_SwrAssign[DEV_NAMES][4];  // by switcher number: units first, second, first-sub, second-sub
extern char SYS_PnlName[DEV_NAMES][16], SYS_SwrName[DEV_NAMES][16], SYS_FxuName[DEV_NAMES][16];

extern int SYS_RefPnlType, SYS_RefPnlActiveLine;
extern int SYS_RefSwrType, SYS_RefSwrActiveLine, SYS_RefSwrSignalFormat;
extern int SYS_RefSwrScreenAspect[5];
extern int SYS_RefFxuType, SYS_RefFxuActiveLine[4];
extern int SYS_SignalFormat, SYS_ScreenAspect, SYS_TargetSwrType;
extern int SYS_FmemV6, SYS_FmemAncillary, SYS_3DMode, SYS_DualProc, SYS_SetupTarget;
extern int SYS_FXUReference;
// The function flags switchers 1 and 2 report (flag n set: function n), preset from kw4.ini
// ("SWR1Functions", "SWR2Functions") into the records of SWR1 and SWR2 whenever they are made:
// the daemon carries no line for them.
extern int SYS_PresetSwrFunction[2][256];
// The model types of switchers 1 and 2, preset from kw4.ini ("SWR1ModelCode", "SWR2ModelCode",
// a model code as the license reports it) into their records whenever they are made: the
// daemon serves no switcher's model code. 0 leaves the model unknown.
extern int SYS_PresetSwrModelType[2];
// The model types of panels 1 to 4, preset from kw4.ini ("PNL1ModelCode" ... "PNL4ModelCode") into
// their records whenever they are made: the daemon serves no panel's model code either.
extern int SYS_PresetPnlModelType[4];
extern int GL_FxuModel[2], GL_FxuSdiIF[2];
extern int GL_ProcStatus[7];
// Configuration type of the banks (0 PGM/PST, 1 to 3 M/E-1 to M/E-3): 1 "Standard",
// 2 "Multi Program", 3 "Multi Program 2", 4 "DSK", 0 other.
extern int GL_MEConfigType[4];
extern int GL_MP_FREE_Mode;
extern int GL_AllPageDisplayMode;
// Multi-function work pad fitted (never cleared once seen).
extern int SYS_PnlMFFP;
// Format-converter and output boards 1 and 2 of my first switcher are present.
extern int GL_FCBoard[2], GL_OutBoard[2];

enum DeviceKind { DEVKIND_PNL = 0, DEVKIND_SWR = 1, DEVKIND_FXU = 2 };

// Clears the records and sets the start-up presets (one device of each kind, the name tables).
void Device_Preset();
// The device number of a record: the decimal number from the eighth character of its id.
int Device_Number(const DeviceRecord* r);
// The record of a kind with this name among the records in use, null when none.
DeviceRecord* Device_Find(int kind, const char* name);
// Model type of a model code of a kind (first prefix of the table that matches), 0 unknown.
int Device_ModelType(int kind, const char* code);
// Stores the function flags a device reported (n flags from flag 0) and works the model out
// again; for the first switcher record (SWR1) also re-reads the switcher assignment and
// subscribes its effects-unit channel layout. 0; -1 for a null record.
int Device_SetFunctions(DeviceRecord* r, const int* flags, int n);
// The start-up state of what DeviceStructure remembers between passes (tests).
void Device_ResetMemory();
// InitialCommand0 clears the queued-once mark of the multi-program-2 set and SYS_FmemV6.
void Device_ClearStartupMarks();

int DeviceStructure();
int GetPnlID_by_Name(const char* name);
int GetSwrID_by_Name(const char* name);
int GetFxuID_by_Name(const char* name);
int getModel(const char* name);
int getDEV_MyFxuID(int role);
int isDevFxu(int type);
int isDevFxuOnly(int type);
int getFxuReferenceModel();
int isRefPnlWbt3444();
int IsKRB045();
int isSingleProc_DualLink();
int isDualProc_DualLink();
int is1080P_3G();
int isSingleProc_DualLink_FXU();
int isDualProc_DualLink_FXU();
int is1080P_3G_FXU();
int isClipSkip();
int SignalFormat_SD_HD_Get();
int Is_ancillary_enable(int type);
int Is_clip_transition_enable();
int isFCBoardExist(int n);
int isOutBoardExist(int n);
int IsMP2Available();
int isMP2Setting();
int isMP2SettingME(int bank);
int isME_ConfigSelectType(int bank);
int isMultiFunctionWorkpad();
int isNowPageME(uint32_t id);
int MainSubBtn_EnableCheck();
int MainSubAssign_StatusCheck();
// Main/sub status of a bank (0 PGM/PST, 1 to 3 M/E-1 to M/E-3): -1 not multi program 2 or no
// row holds it, 0 main rows only, 1 sub rows only, 2 any other mix.
int MainSubStatus(int bank);

// What the device model starts when the installation shows it: the multi-program-2 and
// second-generation frame-memory subscription sets (once the reference switcher is known),
// the dual-processor dual-link set (on SWR1's function flags) and the effects-unit wipe
// patterns of the type 256 switcher (once).
extern int (*Device_Mp2StartHook)();
extern int (*Device_FmemV6StartHook)();
extern int (*Device_DualLinkStartHook)();
extern int (*Device_FxuWipePatternsHook)();
