#pragma once
// Engineering Setup > Switcher > Device Interface (0x73370000) and its sub-pages Remote Assign
// (0x73370001), AUX Control (0x73370005), FXU Type Setting (0x73370006), FXU SDI I/F
// (0x73370007) and Editor I/F (0x73370008): what each of the switcher's remote ports serves,
// how each port may control the edit preview and the 48 aux buses, how the two effects-unit
// groups are fed and which aux bus or re-entry signal feeds each effects-unit input channel.
// On switcher type 256 only the ports REMOTE3 and REMOTE4 exist; the pages show them as the
// first two ports (Remote1 and Remote2).
#include "base/page.h"
#include "widgets/pc.h"

enum {
    SWRDEV_PAGE = 0x73370000,
    SWRDEV_REMOTEASSIGN_PAGE = 0x73370001,
    SWRDEV_AUXCONTROL_PAGE = 0x73370005,
    SWRDEV_FXUTYPE_PAGE = 0x73370006,
    SWRDEV_FXUSDI_PAGE = 0x73370007,
    SWRDEV_EDITORIF_PAGE = 0x73370008,
    SWRDEV_REMOTES = 4,
    SWRDEV_AUXBUSES = 49,  // "EDIT PVW" and AUX1 to AUX48
    SWRDEV_SDI_CHANNELS = 24,
    SWRDEV_REENTRY_ROWS = 81,  // "No Assign" and Primary1 to Primary80
};

// ---------------------------------------------------------------- Remote Assign
extern const char RemoteAssignList[SWRDEV_REMOTES][16];
extern const char RemoteAssignCmd[SWRDEV_REMOTES][10];
extern const char RemoteAssignSetting[5][10];
struct RemoteAssignRow {
    char name[16];
    char setting[10];
};
extern RemoteAssignRow RemoteAssignStatus[SWRDEV_REMOTES];

// ---------------------------------------------------------------- AUX Control
extern const char AuxControlBusName[SWRDEV_AUXBUSES][10];
extern const char AuxControlRemoteCmd[SWRDEV_REMOTES][10];
extern const char AuxControlMode[3][10];
extern char AuxControlRemoteButton[SWRDEV_REMOTES][8];
struct AuxControlRow {
    char number[4];
    char name[10];
    char mode[SWRDEV_REMOTES][8];  // Remote1 to Remote4
};
extern AuxControlRow AuxControlStatus[SWRDEV_AUXBUSES];
extern int SwiAuxCtrlRemoteMax, SwiAuxCtrlNowline;

// ---------------------------------------------------------------- FXU Type Setting, FXU SDI I/F
extern char FXU1TypeStr[16], FXU2TypeStr[16];
extern const char FXUAssignedKeyCmd[];
struct FxuSdiInfRow {
    char number[4];
    char name[12];
    char auxbus[12];
    char reentry[12];
};
struct FxuSdiSourceRow {
    char number[4];
    char name[12];
    char source[12];
};
extern FxuSdiInfRow FxuSdiInf[SWRDEV_SDI_CHANNELS];
extern FxuSdiSourceRow FxuSdiAuxBus[SWRDEV_AUXBUSES];
extern FxuSdiSourceRow FxuSdiReEntry[SWRDEV_REENTRY_ROWS];
extern int FxuSdiReEntryMax;
extern int fxusdimode, fxusdisel, fxusdisrcsel;

// The controllers.
extern ProcDef pc_engsetup_switcher_devinterface;
extern ProcDef pc_engsetup_switcher_devinterface_remoteassign;
extern ProcDef pc_engsetup_switcher_devinterface_auxcontrol;
extern ProcDef pc_engsetup_switcher_devinf_fxutypesetting;
extern ProcDef pc_engsetup_switcher_devinf_fxutypesetting_fxusdiinf;
extern ProcDef pc_editor_if_menu;

extern const PageRecord PageRows_SwrDeviceInterface[];
