#pragma once
// Object type VF: the left tab folder, up to 15 tabs in layers of 7 rows left of the work area
// that open the items of the current menu. Each tab remembers the sub-page last shown under it.
#include <cstdint>

#include "base/message.h"

#define VF_MAX 15

// One left tab.
struct VFDef {
    int32_t id;           // position 1 to 7 from the top in bits 0 to 3, layer in bits 4 to 7
    const char* caption;
    uint32_t page;        // the page the tab opens; written at run time
    const char* command;  // path "#" value of an activity switch and indicator, or null
};

// With a table: builds the tabs (each command switched on with "put ...#true"), remembers the
// page on screen in the tab whose id is the argument (lit tab, layer in bits 4 to 7), hides
// the tabs the installation cannot use and draws them without screen update; 0. Null: switches
// the commands off ("put ...#false") and ends the set; 1.
int VF_Create(void* definition, int argument);
// MSG_TICK, MSG_DOWN, MSG_TALLY; 0 always.
int VF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Shows or hides every tab with the id and marks it for drawing. 0.
int VF_SetDisplay(int id, int shown);
// Main/sub label code of an M/E key tab (index into the live set): the key's main/sub
// assignment while its bank runs multi program 2, else -1.
int keyassign_str_get(int index);

enum VFHideRule {
    VFR_CCR = 1,
    VFR_FXU,
    VFR_FMEM2,
    VFR_COPY,
    VFR_COLORBKGD,
    VFR_EFFECT,
    VFR_GLOBALEFFECT,
    VFR_PP,
};
struct VFTableRule {
    VFDef* table;  // null ends the list
    int rule;      // VFHideRule
};
// The program's list (tables/tabrules.cpp), installed by the composition root; VF_SetRules
// replaces it (tests), null puts it back.
void VF_InstallRules(const VFTableRule* rules);
void VF_SetRules(const VFTableRule* rules);
