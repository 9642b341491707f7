#include "menus/fxupnl/panel_caches.h"

#include <initializer_list>

#include "core/util.h"

EffectRegStatus_t EffectRegStatus[EFFECTREG_REGIONS][EFFECTREG_REGISTERS];
int32_t IsEffectRegStatusChanged[EFFECTREG_REGIONS];
EffectTempDuration_t EffectTempDuration[EFFECTREG_REGIONS];

namespace {
uint64_t gEffectRegStatChanges = 0;
}
void effect_regstat_changed() { ++gEffectRegStatChanges; }
uint64_t effect_regstat_changes() { return gEffectRegStatChanges; }

uint8_t SRAMSetupSysData[SRAM_SYS_SIZE];
uint8_t SRAMSetupOpeData[SRAM_OPE_SIZE];
int32_t IsSramSetupSysDataChanged[SRAM_SYS_BLOCKS];
int32_t IsSramSetupOpeDataChanged[SRAM_OPE_BLOCKS];

SramHostIP_t SramSysHostIP;
SramHostEcho_t SramSysHostEcho;
SramByte_t SramSysFileAutoConvert, SramSysNFS_Enable;
SramByte_t SramSysFM_DataPortDisable[2];
SramText17_t SramSysNFS_Server;
SramText32_t SramSysNFS_MountPoint, SramSysNFS_MountOption;
SramBytes4_t SramSysFileLoadLock;
SramWord_t SramOpeScrnSvr;
SramText256_t SramOpeImportPath;
SramByte_t SramOpeTouchBuzz, SramOpeTlDispPriority, SramOpeErrStatus, SramOpeAutoLoad,
    SramOpeVK_PairAssign, SramOpeFM_DirectRecall, SramOpeUsb_Auto_Scan,
    SramOpeMouseWheelDirection, SramOpeMouseSliderControl, SramOpeRegNameDisPlay,
    SramOpeUnnecessaryThumb;
SramText17_t SramOpeVersion;
SramByte_t SramOpeTlPriority[SRAM_TL_REGIONS], SramOpeTlRegDisp[SRAM_TL_REGIONS];
SramColor_t SramOpeColor_Select[14];
SramGroupName_t SramOpeGroupName_Select[10];
SramShortcutName_t SramOpeShortcutName_Select[10][15];
SramKeyCode_t SramOpeKeyCode;
SramMenuSet_t SramOpeInitial_MenuSet;

int32_t IsMacroAttachChanged[MACRO_ATTACH_BLOCKS];
int32_t IsMacroAttachChangedAll;  // the shotbox and master marks live with the panel bridge

// Only the pages that were written: at start-up the tables are still all zero.
#define ZERO(x) ifd_clear_written(&(x), sizeof(x))

void panel_caches_clear()
{
    ZERO(EffectRegStatus);
    ZERO(IsEffectRegStatusChanged);
    effect_regstat_changed();
    ZERO(EffectTempDuration);
    ZERO(SRAMSetupSysData);
    ZERO(SRAMSetupOpeData);
    ZERO(IsSramSetupSysDataChanged);
    ZERO(IsSramSetupOpeDataChanged);
    ZERO(SramSysHostIP);
    ZERO(SramSysHostEcho);
    ZERO(SramSysFileAutoConvert);
    ZERO(SramSysNFS_Enable);
    ZERO(SramSysFM_DataPortDisable);
    ZERO(SramSysNFS_Server);
    ZERO(SramSysNFS_MountPoint);
    ZERO(SramSysNFS_MountOption);
    ZERO(SramSysFileLoadLock);
    ZERO(SramOpeScrnSvr);
    ZERO(SramOpeImportPath);
    for (SramByte_t* b : {&SramOpeTouchBuzz, &SramOpeTlDispPriority, &SramOpeErrStatus,
                          &SramOpeAutoLoad, &SramOpeVK_PairAssign, &SramOpeFM_DirectRecall,
                          &SramOpeUsb_Auto_Scan, &SramOpeMouseWheelDirection,
                          &SramOpeMouseSliderControl, &SramOpeRegNameDisPlay,
                          &SramOpeUnnecessaryThumb})
        ZERO(*b);
    ZERO(SramOpeVersion);
    ZERO(SramOpeTlPriority);
    ZERO(SramOpeTlRegDisp);
    ZERO(SramOpeColor_Select);
    ZERO(SramOpeGroupName_Select);
    ZERO(SramOpeShortcutName_Select);
    ZERO(SramOpeKeyCode);
    ZERO(SramOpeInitial_MenuSet);
    ZERO(IsMacroAttachChanged);
    IsMacroAttachChangedAll = 0;
    IsShotboxRegChangedAll = 0;
    IsMasterSnapshotRegChangedAll = 0;
    IsMasterEffectRegChangedAll = 0;
}
