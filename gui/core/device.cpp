#include "core/device.h"

#include <cstdio>
#include <cstring>

DeviceRecord DEV_Pnl[DEV_MAX], DEV_Swr[DEV_MAX], DEV_Fxu[DEV_MAX], DEV_Dcu[2];
DeviceRecord* DEV_MyPnl[DEV_MAX];
DeviceRecord* DEV_MySwr[DEV_MAX];
DeviceRecord* DEV_MyFxu[DEV_MAX];
DeviceRecord* DEV_MyAll[3 * DEV_MAX];
int SYS_PnlMax, SYS_SwrMax, SYS_FxuMax;
int SYS_MyPnlMax, SYS_MySwrMax, SYS_MyFxuMax, SYS_MyAllMax;
int SYS_MyPnl;
int SYS_MyFxu1 = -1, SYS_MyFxu2 = -1, SYS_MyFxu1S = -1, SYS_MyFxu2S = -1;
int SYS_PnlAssign[256][2];
int SYS_SwrAssign[256][4];
char SYS_PnlName[256][16], SYS_SwrName[256][16], SYS_FxuName[256][16];

int SYS_RefPnlType, SYS_RefPnlActiveLine;
int SYS_RefSwrType, SYS_RefSwrActiveLine, SYS_RefSwrSignalFormat;
int SYS_RefSwrScreenAspect[5];
int SYS_RefFxuType, SYS_RefFxuActiveLine[4];
int SYS_SignalFormat, SYS_ScreenAspect, SYS_TargetSwrType;
int SYS_FmemV6, SYS_FmemAncillary, SYS_3DMode, SYS_DualProc, SYS_SetupTarget;
int SYS_FXUReference;
int GL_FxuModel[2], GL_FxuSdiIF[2];
int GL_ProcStatus[7];
int GL_MEConfigType[4];
int GL_MP_FREE_Mode;
int GL_AllPageDisplayMode;

// Default network addresses of the preset devices: the board's two networks.
static const char* const kPresetAddr[3][2] = {
    {"192.168.0.10", "192.168.1.10"},  // panel
    {"192.168.0.20", "192.168.1.20"},  // switcher
    {"192.168.0.30", "192.168.1.30"},  // effects unit
};

static void preset(DeviceRecord& r, const char* name, const char* id, int addr)
{
    snprintf(r.name, sizeof r.name, "%s", name);
    if (id)
        snprintf(r.id, sizeof r.id, "%s", id);
    if (addr >= 0) {
        snprintf(r.address1, sizeof r.address1, "%s", kPresetAddr[addr][0]);
        snprintf(r.address2, sizeof r.address2, "%s", kPresetAddr[addr][1]);
    }
}

void Device_Preset()
{
    memset(DEV_Pnl, 0, sizeof DEV_Pnl);
    memset(DEV_Swr, 0, sizeof DEV_Swr);
    memset(DEV_Fxu, 0, sizeof DEV_Fxu);
    memset(DEV_Dcu, 0, sizeof DEV_Dcu);
    memset(DEV_MyPnl, 0, sizeof DEV_MyPnl);
    memset(DEV_MySwr, 0, sizeof DEV_MySwr);
    memset(DEV_MyFxu, 0, sizeof DEV_MyFxu);
    memset(DEV_MyAll, 0, sizeof DEV_MyAll);
    preset(DEV_Pnl[0], "PNL1", "PNL001D001", 0);
    preset(DEV_Swr[0], "SWR1", "SWR001D001", 1);
    preset(DEV_Fxu[0], "FXU1", "FXU001D001", 2);
    preset(DEV_Dcu[0], "DCU1", nullptr, -1);
    preset(DEV_Dcu[1], "DCU2", nullptr, -1);
    DEV_MyPnl[0] = &DEV_Pnl[0];
    SYS_PnlMax = SYS_SwrMax = SYS_FxuMax = 1;
    SYS_MyPnlMax = SYS_MySwrMax = SYS_MyFxuMax = SYS_MyAllMax = 0;
    SYS_MyPnl = 1;
    memset(SYS_PnlAssign, 0, sizeof SYS_PnlAssign);
    memset(SYS_SwrAssign, 0, sizeof SYS_SwrAssign);
    strcpy(SYS_PnlName[0], "--");
    strcpy(SYS_SwrName[0], "--");
    strcpy(SYS_FxuName[0], "--");
    for (int n = 1; n < 256; ++n) {
        snprintf(SYS_PnlName[n], 16, "PNL%d", n);
        snprintf(SYS_SwrName[n], 16, "SWR%d", n);
        snprintf(SYS_FxuName[n], 16, "FXU%d", n);
    }
}

int is1080P_3G() { return SYS_MySwrMax > 0 && DEV_MySwr[0] && DEV_MySwr[0]->function[31] ? 1 : 0; }

int isSingleProc_DualLink()
{
    return SYS_MySwrMax > 0 && DEV_MySwr[0] && !DEV_MySwr[0]->function[26] && SYS_RefSwrActiveLine == 6;
}

int isDualProc_DualLink()
{
    if (SYS_MySwrMax <= 0 || !DEV_MySwr[0])
        return 0;
    return is1080P_3G() || (SYS_MySwrMax >= 2 && DEV_MySwr[0]->function[26]) ? 1 : 0;
}

int IsMP2Available()
{
    if (GL_AllPageDisplayMode)
        return GL_MP_FREE_Mode;
    return SYS_RefSwrType == 256 ? 0 : 1;
}

int isMP2SettingME(int bank)
{
    if (GL_AllPageDisplayMode)
        return GL_MP_FREE_Mode;
    if ((unsigned)bank > 3)
        return -1;
    return IsMP2Available() && GL_MEConfigType[bank] == 3 ? 1 : 0;
}
