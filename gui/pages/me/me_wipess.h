#pragma once
// The wipe and FXU wipe snapshot register grids of every bank and its SUB bank: ten registers
// as picture buttons in a keypad order, the bank's current pattern, recall by touch, store and
// delete after arming, and the pattern number on a ten-key window.
#include <cstdint>

#include "widgets/bt.h"
#include "widgets/pc.h"

// One row of the snapshot regions: the register name selects the bit the commands carry.
struct WipeSSRegion {
    int32_t bitmap;  // -1 ends the table
    int32_t code;
    const char* name;
    const char* name2;
};
extern const WipeSSRegion FXUWipeSSRegion[];
// The bitmap of the region named exactly so, 0 for none.
int wipess_region_bitmap(const char* name);

// A grid place {top, left, right, bottom}; places 0 to 9 registers, 10 "Pattern No", 11 none.
struct WipeSSRect {
    int32_t top, left, right, bottom;
};
extern const WipeSSRect WipeFXURegPos[12];
extern const WipeSSRect WipeCurPos;
// Place i shows register WIPEFXU_BTN_TO_REG[i] (its own inverse).
extern const int WIPEFXU_BTN_TO_REG[10];

// One register of a grid, record i for place i.
struct WipeRegInfo {
    int32_t reg;        // 1 to 10
    char name[16];      // at most 11 characters, upper-cased
    int32_t pattern;    // -1 not yet reported, 0 none
    int32_t timer;      // milliseconds of press look left
    char status[4];     // "E" empty, "L" locked, another letter used
};
static_assert(sizeof(WipeRegInfo) == 32, "register record of 32 bytes");

extern ButtonDef bt_me_wipe_wipess_me1[], bt_me_wipe_wipess_me2[], bt_me_wipe_wipess_me3[];
extern ButtonDef bt_me_wipe_wipess_pp[], bt_me_wipe_wipess_sub_me1[], bt_me_wipe_wipess_sub_me2[];
extern ButtonDef bt_me_wipe_wipess_sub_me3[], bt_me_wipe_wipess_sub_pp[];
extern ButtonDef bt_me_fxuwipe_fxuwipesnapshot_me1[], bt_me_fxuwipe_fxuwipesnapshot_me2[];
extern ButtonDef bt_me_fxuwipe_fxuwipesnapshot_me3[], bt_me_fxuwipe_fxuwipesnapshot_pp[];
extern ButtonDef bt_me_fxuwipe_fxuwipesnapshot_sub_me1[], bt_me_fxuwipe_fxuwipesnapshot_sub_me2[];
extern ButtonDef bt_me_fxuwipe_fxuwipesnapshot_sub_me3[], bt_me_fxuwipe_fxuwipesnapshot_sub_pp[];

extern ProcDef pc_me_wipe_wipess, pc_me_fxuwipe_fxuwipesnapshot;

// The state of a grid (0 wipe, 1 FXU wipe), for checks.
struct WipeSSState {
    WipeRegInfo rec[10];
    int storeOn, deleteOn;
    int select;      // the lit place, -1 none
    int curPtn;      // the bank's current pattern
    int redraw;
    char regName[16];    // WipeFXU_RegName
    char ptnSelPath[256];
};
const WipeSSState& WipeSS_State(int fxu);
extern int WipeFXU_Name_Display;  // 1: the grids show register names
extern int WipeFXU_ReadDelay;     // ms until the current register is read
// Back to the start values (tests).
void WipeSS_ResetState();
// getFxuCh: 1 when the reference channel lies in the second group only, else 0.
int getFxuCh();
