#pragma once
// The page groups' rows, one exported symbol an area file, in the order PageTable holds them:
// subsystem order, the top menu first (the table is searched linearly and the all-page walk
// goes in table order). A new area file adds its line here, at its subsystem's place.
//
// Which folder holds which top-menu field (the field's page group in brackets):
//
// | field                              | folder                  |
// |------------------------------------|-------------------------|
// | Top (0x00)                         | top/                    |
// | M/E-1, M/E-2, M/E-3, PGM/PST       | me/                     |
// |   (0x11 to 0x14, SUB 0x15 to 0x18) |                         |
// | Frame Memory (0x21, folders 0x25)  | fmem/                   |
// | Aux/Mon (0x23)                     | opsetup/ (aux.cpp)      |
// | CCR (0x24)                         | ccr/                    |
// | Copy/Swap (0x31), Misc (0x32)      | opsetup/                |
// | Status (0x33)                      | status/                 |
// | FXU (0x41)                         | fxu/                    |
// | Global Effect (0x42)               | geffect/                |
// | Router (0x51), Device (0x53)       | opsetup/                |
// | Macro (0x54), Snapshot (0x63),     | macros/                 |
// |   Shotbox (0x64)                   |                         |
// | Key Frame (0x61), Effect (0x62)    | effect/                 |
// | File (0x71)                        | file/                   |
// | Engineering Setup (0x73)           | syssetup/ (pnlsetup/:   |
// |                                    |   the panel pages' part,|
// |                                    |   swrsetup/: the        |
// |                                    |   switcher pages' part, |
// |                                    |   dcusetup/: the DCU    |
// |                                    |   pages' part)          |
// | Diag (0x74), error information     | diag/                   |
// | the manual viewer                  | viewer/                 |
//
// Color Bkgd (0x22), SP (0x52) and User Setup (0x72) have no folder: no page of theirs is
// specified (their first pages are on PageTable_NotYetBuilt).
#include "base/page.h"

#define PAGE_GROUPS(X) \
    X(PageRows_TopMenu) \
    X(PageRows_Favourites) \
    X(PageRows_ErrorInfo) \
    X(PageRows_DiagErrorInfo) \
    X(PageRows_DiagOnlineManual) \
    X(PageRows_DiagLanStatus) \
    X(PageRows_DiagEngineering) \
    X(PageRows_MaintMain) \
    X(PageRows_MaintBoardConfig) \
    X(PageRows_MaintLists) \
    X(PageRows_ColorChecker) \
    X(PageRows_DiagUsbBitmap) \
    X(PageRows_DiagScreenSaver) \
    X(PageRows_DiagAutoExec) \
    X(PageRows_DiagAllPageMenu) \
    X(PageRows_DiagDeviceType) \
    X(PageRows_DiagUsbCheck) \
    X(PageRows_DiagLcdCheck) \
    X(PageRows_DiagServiceList) \
    X(PageRows_MeKey) \
    X(PageRows_MeFillSource) \
    X(PageRows_MeKeyTrans) \
    X(PageRows_MeFxuWipe) \
    X(PageRows_MeProcKey) \
    X(PageRows_MeWipe) \
    X(PageRows_MeWipeSS) \
    X(PageRows_MeMiscKeyAssign) \
    X(PageRows_MeMisc) \
    X(PageRows_AuxBus) \
    X(PageRows_Ccr) \
    X(PageRows_OpSetup) \
    X(PageRows_HslTest) \
    X(PageRows_MiscTransition) \
    X(PageRows_MiscEnable) \
    X(PageRows_MiscSafeTitle) \
    X(PageRows_StatusFxu) \
    X(PageRows_FxuStatus) \
    X(PageRows_FxuEdge) \
    X(PageRows_FxuVidmod) \
    X(PageRows_FxuFreeze) \
    X(PageRows_FxuNonLinear) \
    X(PageRows_FxuLightTrail) \
    X(PageRows_FxuSpotLight) \
    X(PageRows_FxuInout) \
    X(PageRows_FxuEnhanced) \
    X(PageRows_GeffectStatus) \
    X(PageRows_GeffectCombiner) \
    X(PageRows_GeffectBrick) \
    X(PageRows_GeffectShadow) \
    X(PageRows_Geffect3DMode) \
    X(PageRows_GeffectCombineGp) \
    X(PageRows_KeyFrameTimeline) \
    X(PageRows_KeyFrameFxuUserPgm) \
    X(PageRows_KeyFrameTlAssign) \
    X(PageRows_KeyFrameRegionSelect) \
    X(PageRows_Effect) \
    X(PageRows_EffectMaster) \
    X(PageRows_EffectUserFxu) \
    X(PageRows_Macro) \
    X(PageRows_MacroAttach) \
    X(PageRows_MacroTimeline) \
    X(PageRows_RouterControl) \
    X(PageRows_MenuMacroRegister) \
    X(PageRows_MenuMacroEdit) \
    X(PageRows_SnapshotStatus) \
    X(PageRows_SnapshotMasterSS) \
    X(PageRows_MacroOffline) \
    X(PageRows_MacroOnline) \
    X(PageRows_Snapshot) \
    X(PageRows_SnapshotXptHold) \
    X(PageRows_SnapshotClipEvent) \
    X(PageRows_SnapshotWipeSS) \
    X(PageRows_SnapshotFxuSS) \
    X(PageRows_SnapshotKeySS) \
    X(PageRows_ShotboxRegister) \
    X(PageRows_Fmem1) \
    X(PageRows_Fmem2) \
    X(PageRows_Fmem2Backup) \
    X(PageRows_Fmem2Recombine) \
    X(PageRows_Fmem2ExtHdd) \
    X(PageRows_Fmem2Ddr) \
    X(PageRows_Fmem2Clip) \
    X(PageRows_Fmem2Files) \
    X(PageRows_Fmem2Folder) \
    X(PageRows_File) \
    X(PageRows_FileEdit) \
    X(PageRows_FileMacroEdit) \
    X(PageRows_FileMenuMacro) \
    X(PageRows_FileFmem1) \
    X(PageRows_FileDirectory) \
    X(PageRows_FileAll) \
    X(PageRows_FileIdCopy) \
    X(PageRows_FileFmem) \
    X(PageRows_FileFmemFolder) \
    X(PageRows_FileXport) \
    X(PageRows_DeviceGpiTimeline) \
    X(PageRows_DevicePbusTimeline) \
    X(PageRows_DeviceDdrCueup) \
    X(PageRows_DeviceDdrTimeline) \
    X(PageRows_DeviceDdrFileList) \
    X(PageRows_EngSetupFrame) \
    X(PageRows_NetConf) \
    X(PageRows_SysConf) \
    X(PageRows_Startup) \
    X(PageRows_SetupLock) \
    X(PageRows_PanelConfig) \
    X(PageRows_PanelModules) \
    X(PageRows_PanelInhibit) \
    X(PageRows_Format) \
    X(PageRows_XptAssign) \
    X(PageRows_XptAssignMain) \
    X(PageRows_XptAssignSub) \
    X(PageRows_AuxAssign) \
    X(PageRows_PnlBusLink) \
    X(PageRows_PnlBusLinkAdjust) \
    X(PageRows_PnlRtrMode) \
    X(PageRows_TexturePackage) \
    X(PageRows_PnlTenKey) \
    X(PageRows_PnlProgButton) \
    X(PageRows_PnlTransModule) \
    X(PageRows_PnlMultiModule) \
    X(PageRows_PnlMenuPanel) \
    X(PageRows_PnlCompactKey) \
    X(PageRows_PnlPrefsUtility) \
    X(PageRows_PnlOperation) \
    X(PageRows_PnlMaintenance) \
    X(PageRows_PnlDevInterface) \
    X(PageRows_PnlGpiInput) \
    X(PageRows_PnlGpiInputHL) \
    X(PageRows_PnlGpiOutput) \
    X(PageRows_PnlDcuSerial) \
    X(PageRows_Install) \
    X(PageRows_NewInstall) \
    X(PageRows_UnitConfig) \
    X(PageRows_Maintenance) \
    X(PageRows_SwrConfig) \
    X(PageRows_SwrPgmConfig) \
    X(PageRows_SwrInput) \
    X(PageRows_SwrKpvwConfig) \
    X(PageRows_SwrOutput) \
    X(PageRows_RtTlyRouter) \
    X(PageRows_RtTlyTables) \
    X(PageRows_RtTlyOut) \
    X(PageRows_SwrOutClip) \
    X(PageRows_SwrOutBlank) \
    X(PageRows_SwrOutCrop) \
    X(PageRows_SwrOutSafe) \
    X(PageRows_SwrOutFcAssign) \
    X(PageRows_SwrOutReEntry) \
    X(PageRows_DcuSerial) \
    X(PageRows_DcuPbus) \
    X(PageRows_SwrKeyWipe) \
    X(PageRows_SwrConfigSub) \
    X(PageRows_Swr3DLink) \
    X(PageRows_SwrDeviceInterface) \
    X(PageRows_DcuInputConfig) \
    X(PageRows_DcuGpiInput) \
    X(PageRows_SwrTransition) \
    X(PageRows_SwrLink) \
    X(PageRows_SwrLinkSet) \
    X(PageRows_DcuSerialDev) \
    X(PageRows_SwrFcAdjust) \
    X(PageRows_DcuOutputConfig) \
    X(PageRows_DcuGpiOutput) \
    X(PageRows_DcuGpiInputHL) \
    X(PageRows_SwrIBusLink) \
    X(PageRows_SwrTransCurve) \
    X(PageRows_SwrColorMix) \
    X(PageRows_SwrGpiLink) \
    X(PageRows_FxuSetup) \
    X(PageRows_SwrGpi) \
    X(PageRows_FxuGpi) \
    X(PageRows_PdfViewer)

#define PAGE_GROUP_DECLARE(rows) extern const PageRecord rows[];
PAGE_GROUPS(PAGE_GROUP_DECLARE)
#undef PAGE_GROUP_DECLARE

// The groups' page rules (base/pagerules.h), in the order the composition root adds them.
PageId File_PageRule(PageId id);
PageId Fmem_PageRule(PageId id);
PageId Me_PageRuleMP2Pages(PageId id);
PageId KeyFrame_PageRule(PageId id);
PageId Me_PageRuleMP2Sub(PageId id);
PageId GlobalEffect_PageRule(PageId id);
PageId Me_PageRuleBanks(PageId id);
