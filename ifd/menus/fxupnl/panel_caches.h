#pragma once
// The daemon's copies of what the panel holds for the effect registers, the register lists and
// its set-up memory: the effect register status of every region, the regions' temporary
// durations, the panel's system and operation set-up images with their changed-block flags,
// the set-up item caches taken from those images, and the change flags of the register lists.
// Every entry begins with the 3-byte item head; numbers are in host order.
#include <cstdint>

#include "bridge/access.h"
#include "bridge/pnl_shotbox.h"

enum {
    EFFECTREG_REGIONS = 129, EFFECTREG_REGISTERS = 400,
    SRAM_BLOCK = 128, SRAM_SYS_BLOCKS = 31, SRAM_OPE_BLOCKS = 96,
    SRAM_SYS_SIZE = SRAM_SYS_BLOCKS * SRAM_BLOCK,  // 3968
    SRAM_OPE_SIZE = SRAM_OPE_BLOCKS * SRAM_BLOCK,  // 12288
    SRAM_HOSTS = 160, SRAM_TL_REGIONS = 64,
    MACRO_ATTACH_BLOCKS = 256  // one per block code (the first key byte)
};

#pragma pack(push, 1)
// One effect register: 16 bytes.
struct EffectRegStatus_t {
    BufHead_t h;
    char name[8];
    char nul;
    uint8_t attr;       // bit 0 stored, bit 1 locked, bit 7 effect dissolve
    uint8_t spare[1];
    uint16_t duration;  // the register's last two bytes
};
struct EffectTempDuration_t { BufHead_t h; uint16_t duration; };

struct SramByte_t { BufHead_t h; uint8_t v; };
struct SramWord_t { BufHead_t h; int32_t v; };
struct SramHostIP_t { BufHead_t h; int32_t ip[SRAM_HOSTS][4]; };
// The host table sent to the panel from the work hosts file, while the panel's echo of it is
// awaited (awaited 0: none): hosts, the entries it holds.
struct SramHostEcho_t { int32_t awaited; int32_t hosts; };
struct SramText17_t { BufHead_t h; char v[17]; };
struct SramText32_t { BufHead_t h; char v[32]; };
struct SramText256_t { BufHead_t h; char v[256]; };
struct SramBytes4_t { BufHead_t h; uint8_t v[4]; };
struct SramColor_t { BufHead_t h; char v[26]; };
struct SramGroupName_t { BufHead_t h; char v[25]; };
struct SramShortcutName_t { BufHead_t h; char v[40]; };
struct SramKeyCode_t { BufHead_t h; char v[21]; };
struct SramMenuSet_t { BufHead_t h; char v[8]; };
#pragma pack(pop)
static_assert(sizeof(EffectRegStatus_t) == 16, "effect register layout");

extern EffectRegStatus_t EffectRegStatus[EFFECTREG_REGIONS][EFFECTREG_REGISTERS];
extern int32_t IsEffectRegStatusChanged[EFFECTREG_REGIONS];
extern EffectTempDuration_t EffectTempDuration[EFFECTREG_REGIONS];
// Moves with every write of EffectRegStatus or IsEffectRegStatusChanged (never back): the
// register lists are decoded only after it moved.
void effect_regstat_changed();
uint64_t effect_regstat_changes();

// The panel's set-up images and their changed-block flags (word 0 above 0 once data arrived).
extern uint8_t SRAMSetupSysData[SRAM_SYS_SIZE];
extern uint8_t SRAMSetupOpeData[SRAM_OPE_SIZE];
extern int32_t IsSramSetupSysDataChanged[SRAM_SYS_BLOCKS];
extern int32_t IsSramSetupOpeDataChanged[SRAM_OPE_BLOCKS];

// Set-up item caches of the system image.
extern SramHostIP_t SramSysHostIP;
extern SramHostEcho_t SramSysHostEcho;
extern SramByte_t SramSysFileAutoConvert, SramSysNFS_Enable;
extern SramByte_t SramSysFM_DataPortDisable[2];  // switchers 1 and 2
extern SramText17_t SramSysNFS_Server;
extern SramText32_t SramSysNFS_MountPoint, SramSysNFS_MountOption;
extern SramBytes4_t SramSysFileLoadLock;
// Set-up item caches of the operation image.
extern SramWord_t SramOpeScrnSvr;
extern SramText256_t SramOpeImportPath;
extern SramByte_t SramOpeTouchBuzz, SramOpeTlDispPriority, SramOpeErrStatus, SramOpeAutoLoad,
    SramOpeVK_PairAssign, SramOpeFM_DirectRecall, SramOpeUsb_Auto_Scan,
    SramOpeMouseWheelDirection, SramOpeMouseSliderControl, SramOpeRegNameDisPlay,
    SramOpeUnnecessaryThumb;
extern SramText17_t SramOpeVersion;
extern SramByte_t SramOpeTlPriority[SRAM_TL_REGIONS], SramOpeTlRegDisp[SRAM_TL_REGIONS];
extern SramColor_t SramOpeColor_Select[14];
extern SramGroupName_t SramOpeGroupName_Select[10];
extern SramShortcutName_t SramOpeShortcutName_Select[10][15];
extern SramKeyCode_t SramOpeKeyCode;
extern SramMenuSet_t SramOpeInitial_MenuSet;

// Change flags of the register lists.
extern int32_t IsMacroAttachChanged[MACRO_ATTACH_BLOCKS];
extern int32_t IsMacroAttachChangedAll;
// IsShotboxRegChangedAll, IsMasterSnapshotRegChangedAll, IsMasterEffectRegChangedAll: the panel
// bridge's (bridge/pnl_shotbox.h).

// Zeroes every table, image, item and flag above (start-up, and again on a re-initialisation);
// the pages that are still zero are not written.
void panel_caches_clear();
