// The state the global tally handlers and the status receivers keep, with its start values.
#include "base/globals.h"

#include "base/hooks.h"

#include <cstdlib>

int GL_DeviceNo = 0;
int SYS_FXUChannel = 0;
int SYS_FrameRate = 30;
int SYS_CombineCh[8];
int SYS_Combine[8];
int SYS_CombineDP[4][2];
int SYS_Simul = 0;
int SYS_MEOperation[4];
int SYS_KeyTransitionME1, SYS_KeyTransitionME2, SYS_KeyTransitionME3, SYS_KeyTransitionPP;
int SYS_AutoStore, SYS_StoreFree, SYS_StoreFree2;
int SYS_DWSubEnable, SYS_MP2ReEntry, SYS_CCRReEntry;
int GL_FxuModelDP[4], GL_FxuSdiIFDP[4];
int SYS_FrameDelayMode = 0;
int GL_Torvelin = 0;
int SYS_ConnectorPair = 0;
int GL_FMDataPortDisable[2];
int SYS_XptAssignV[128], SYS_XptAssignK[128];
int BtnAssign[22][4] = {
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1},
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1},
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1},
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1},
    {-1, -1, -1, -1}, {-1, -1, -1, -1},
};
int GL_SelectButtonID, GL_ShortCutMenu;
int GL_UtlAsgnSelectButtonID, GL_UtlAsgnShortCutMenu;
int GL_XptAsgnSelectButtonID, GL_XptAsgnShortCutMenu;
int GL_SysConfigWarnPaneID = 0;
int SYS_ConfigChange = 0;

const char* const KF_RegionNames[48] = {
    "M/E1",  "M/E2",  "M/E3",  "P/P",   "USER1", "USER2", "USER3", "USER4", "USER5",    "USER6",
    "USER7", "USER8", "FXU1",  "FXU2",  "FXU3",  "FXU4",  "FXU5",  "FXU6",  "FXU7",     "FXU8",
    "FXU1G", "FXU2G", "FXU3G", "FXU4G", "FXU5G", "FXU6G", "FXU7G", "FXU8G", "DEV1",     "DEV2",
    "DEV3",  "DEV4",  "DEV5",  "DEV6",  "DEV7",  "DEV8",  "DEV9",  "DEV10", "DEV11",    "DEV12",
    "P-BUS", "GPI",   "RTR",   "M/E1 SUB", "M/E2 SUB", "M/E3 SUB", "P/P SUB", "MACRO",
};

int GL_ScreenSaverInterval = 1200;
int GL_TouchBuzz = 0;
char GL_ImportDataPath[256] = "/mnt/usb/usb1";
int GL_TimelineDisplayPriority = 0;
int GL_ErrorPopup = 0;
int GL_SRAM_12K_Extension = 0;
int GL_USB_AutoScan = 0;
int GL_UnnecessaryThumb = 0;
int GL_MouseWheelDirection = 0;
int GL_MouseSliderControl = 0;
int GL_RegNameDisplay = 0;
PageId GL_InitialPage = 0x110000;
int GL_XptButtonCount = 0;
char GL_NFS_Server[32] = "192.168.0.1";
char GL_NFS_DefaultServer[32] = "192.168.0.1";
char GL_NFS_MountPoint[32] = "/qlxfiles";
char GL_NFS_MountOption[32] = "retrans=5,soft,tcp";
int GL_FileLock[13];
int GL_MEConfigMP2[4];
int GL_MEAssign[4] = {255, 255, 255, 255};
int GL_MainSubAssign[4] = {255, 255, 255, 255};
unsigned char GL_SwConfKeyAssign[16];
int GL_FMPair = 0;
int GL_FMThumbFetchDeferred = 0;
int GL_AutoLoad = 0;
int GL_FileProcessing = 0;
int GL_MenuMacro_EditCursor = 0, GL_MenuMacro_EditGrid = 0;
ExtHDDResult* GL_ExtHDDResults = nullptr;

void ExtHDDResults_Free()
{
    while (ExtHDDResult* n = GL_ExtHDDResults) {
        GL_ExtHDDResults = n->next;
        free(n);
    }
}

int GL_ScreenSaver_Now = 0;
int GL_MainCounter = 0;
int MenuMacro_TouchCount = 0;
int GL_Krb045_BootMode, GL_Krb045_OsMode;

KW4_HOOK(ScreenSaver_EndHook, int (*)());
KW4_HOOK(ScreenSaver_ShowsHook, int (*)());

int GL_ProcKeyRotationEnable[16];
char GL_PstColMixFilStr[12];
