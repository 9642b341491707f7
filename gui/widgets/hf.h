#pragma once
// Object type HF: the bottom tab folder, up to 8 tabs below the work area that open the
// sub-pages of the current menu item and light when one of their paths has its value.
#include <cstdint>

#include "base/message.h"

#define HF_MAX 8

// One bottom tab.
struct HFDef {
    int32_t id;            // position 1 to 7 from the left
    const char* caption;   // "\n" separates lines
    uint32_t page;         // the page the tab opens, written for M/E-1
    const char* command[32];
};

// With a table: builds the tabs (paths added, tabs the installation cannot use hidden), lit
// tab = argument, and draws them without screen update; 0. Null: removes the paths and ends
// the set; 1.
int HF_Create(void* definition, int argument);
// MSG_TICK, MSG_DOWN, MSG_TALLY; 0 always.
int HF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Shows or hides every tab with the id and marks it for drawing. 0.
int HF_SetDisplay(int id, int shown);

// The tables whose tabs follow the installation, and which rule each follows.
enum HFHideRule {
    HFR_CCR = 1,
    HFR_FXU_EDGE,
    HFR_FXU_VIDEOMODIFY,
    HFR_FXU_NONLINEAR,
    HFR_FXU_LIGHTTRAIL,
    HFR_FXU_ENHANCEDVIDEOMODIFY,
    HFR_FMEM2_STILL,
    HFR_FMEM2_CLIP,
    HFR_FMEM2_FILE,
    HFR_ME_MISC,
    HFR_ME_MISC_SUB,
    HFR_ME_KEY,
    HFR_ME_WIPE,
    HFR_ME_FXUWIPE,
    HFR_FILE_EFFECT,
    HFR_GLOBALEFFECT_CH14,
    HFR_GLOBALEFFECT_CH58,
    HFR_FILE_FMEM,
};
struct HFTableRule {
    HFDef* table;  // null ends the list
    int rule;      // HFHideRule
};
// The program's list (every page group names its configured tables in tables/tabrules.cpp),
// installed by the composition root.
void HF_InstallRules(const HFTableRule* rules);
// Replaces the list (tests); null puts the program's list back.
void HF_SetRules(const HFTableRule* rules);
