#pragma once
// The device model: panels, switchers, effects units and DCUs of the installation, and the
// configuration values derived from them.
#include <cstdint>

struct DeviceRecord {
    char name[16];
    char id[16];
    char address1[24], address2[24], address3[24];
    double frame_rate;
    int active_line;       // 1 480i, 2 576i, 3 720p, 4 1080i, 5 1080PsF, 6 1080p
    int screen_aspect[5];
    int function[256];     // function flags reported by the device
    int model_type;
    char version[16];
    int status_file_not_used;
};

#define DEV_MAX 8
extern DeviceRecord DEV_Pnl[DEV_MAX], DEV_Swr[DEV_MAX], DEV_Fxu[DEV_MAX], DEV_Dcu[2];
extern DeviceRecord* DEV_MyPnl[DEV_MAX];
extern DeviceRecord* DEV_MySwr[DEV_MAX];
extern DeviceRecord* DEV_MyFxu[DEV_MAX];
extern DeviceRecord* DEV_MyAll[3 * DEV_MAX];
extern int SYS_PnlMax, SYS_SwrMax, SYS_FxuMax;
extern int SYS_MyPnlMax, SYS_MySwrMax, SYS_MyFxuMax, SYS_MyAllMax;
extern int SYS_MyPnl;
extern int SYS_MyFxu1, SYS_MyFxu2, SYS_MyFxu1S, SYS_MyFxu2S;
extern int SYS_PnlAssign[256][2];
extern int SYS_SwrAssign[256][4];
extern char SYS_PnlName[256][16], SYS_SwrName[256][16], SYS_FxuName[256][16];

extern int SYS_RefPnlType, SYS_RefPnlActiveLine;
extern int SYS_RefSwrType, SYS_RefSwrActiveLine, SYS_RefSwrSignalFormat;
extern int SYS_RefSwrScreenAspect[5];
extern int SYS_RefFxuType, SYS_RefFxuActiveLine[4];
extern int SYS_SignalFormat, SYS_ScreenAspect, SYS_TargetSwrType;
extern int SYS_FmemV6, SYS_FmemAncillary, SYS_3DMode, SYS_DualProc, SYS_SetupTarget;
extern int SYS_FXUReference;
extern int GL_FxuModel[2], GL_FxuSdiIF[2];
extern int GL_ProcStatus[7];
// Configuration type of the banks (0 PGM/PST, 1 to 3 M/E-1 to M/E-3): 1 "Standard",
// 2 "Multi Program", 3 "Multi Program 2", 4 "DSK", 0 other.
extern int GL_MEConfigType[4];
extern int GL_MP_FREE_Mode;
extern int GL_AllPageDisplayMode;

// Clears the records and sets the start-up presets (one device of each kind, the name tables).
void Device_Preset();
int isSingleProc_DualLink();
int isDualProc_DualLink();
int is1080P_3G();
int IsMP2Available();
int isMP2SettingME(int bank);
