#pragma once
// Engineering Setup > FXU: Input (initial crop, matte illegal colour limit, system phase) with
// its TBC Center sub-page, Output (clip levels) with its Monitor Output sub-page, and Device
// Interface (editor protocol and port setting, the jumps to the units' GPI pages). Each page
// has a variant for dual-processor dual-link operation (its id with 0x100 set), chosen by the
// page lookup. The page state below outlives the pages.
#include <cstdint>

#include "base/page.h"

enum {
    FXUSETUP_GROUPS = 4,  // FXU1 to FXU4 (two on the single-processor pages)
    FXUSETUP_INPUT_PAGE = 0x73410000,
    FXUSETUP_TBC_PAGE = 0x73410001,
    FXUSETUP_OUTPUT_PAGE = 0x73430000,
    FXUSETUP_MONITOR_PAGE = 0x73430001,
    FXUSETUP_DEVICE_PAGE = 0x73440000,
    FXUSETUP_DP = 0x100,  // the dual-processor variant of each
};

// ---------------------------------------------------------------- Input
// Per group the crop knob set wanted and shown (0 none, 1 16:9, 2 4:3; -1 shown: build again),
// and the aspect shown and edited (0 16:9, 1 4:3; the page's own choice, never sent).
extern int32_t InputKnobSel[FXUSETUP_GROUPS];
extern int32_t InputKnob[FXUSETUP_GROUPS];
extern int32_t InputAspect[FXUSETUP_GROUPS];
// 1 while the knob column holds the system phase knobs.
extern int32_t InputSysPhaseSel;
struct FxuInputRow {
    char name[5];
    char top[8];
    char left[8];
    char right[8];
    char bottom[8];
};
struct FxuInputPhaseRow {
    char name[5];
    char phase[8];
};
extern FxuInputRow Input[FXUSETUP_GROUPS];
extern FxuInputPhaseRow InputSysPhase[FXUSETUP_GROUPS];

// ---------------------------------------------------------------- TBC Center
struct FxuTbcGroupRow {
    char name[16];
    char value[8];
};
struct FxuTbcChannelRow {
    char number[4];
    char name[8];
    char value[8];
};
extern FxuTbcGroupRow tbccenter_ls_fxu[2];
extern FxuTbcChannelRow tbccenter_ls_ch[8];
extern FxuTbcGroupRow tbccenter_ls_fxu_dp[4];
extern int32_t tbccenter_fxu_grayed[2];
extern int32_t tbccenter_ch_grayed[2];
extern int32_t tbccenter_fxu_dp_grayed[4];
// 1 for exactly "0H", "0.5H" or "1H".
bool FxuSetup_TbcValid(const char* value);

// ---------------------------------------------------------------- Output and Monitor Output
// The clip levels reported per group: White, Dark, Chroma.
extern char FxuOutputClip[FXUSETUP_GROUPS][3][12];
extern int32_t fxuselid;  // selected group, 0 to 3
extern int32_t monselid;  // now monitor output, 0 to 3
extern int32_t monoutid;  // now choice, 0 to 3
struct FxuMonSelRow {
    char number[4];
    char output[18];
};
struct FxuMonOutChoice {
    char number[4];
    int32_t kind;  // 4 video, 1 key
    int32_t channel;
    char text[20];
};
extern FxuMonSelRow MonSel[4];
extern const FxuMonOutChoice MonOutCmd[2][4];

// ---------------------------------------------------------------- Device Interface
extern char FxuDeviceProtocol[2][4];

extern const PageRecord PageRows_FxuSetup[];
