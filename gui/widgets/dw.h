#pragma once
// Object type DW: the effects-unit wipe pattern selector. The effects unit's wipe patterns in
// up to 18 groups, a scrolling grid of five columns with the group buttons below it and scroll
// bar 0 at its right; a touch sends "put <path>#<pattern>", the tally lights the pattern,
// brings it into view and puts its knob table (or none) into the knob column.
#include <cstdint>

#include "base/message.h"
#include "widgets/nb.h"

#define DW_GROUPS 18        // group places of a definition
#define DW_GROUP_TABLE 36   // groups FxuWipeGrp knows
#define DW_PATH_SIZE 1024
#define DW_COLUMNS 5
#define DW_MAX_PLACES 20    // pattern places of the four-row grid

// Definition record (one record, not a table).
struct FxuWipeDef {
    const char* path;           // expanded with DecodeCommand
    int32_t groups[DW_GROUPS];  // group codes by place; 0 for an empty place
};

// One pattern of a group; a list ends at pattern -1, pattern 0 is an empty place.
struct FxuWipePattern {
    int32_t pattern;
    const KnobDef* knobs;  // the pattern's knob table, or null
};

struct FxuWipeGroup {
    int32_t code;  // 0 or below ends FxuWipeGrp
    const char* caption;
    const FxuWipePattern* list;
};

struct FxuWipePlace {
    int32_t code;  // -1 for an empty place
    const char* caption;
    const FxuWipePattern* list;
    int32_t count;
};

// The live selector.
struct FxuWipeRecord {
    char path[DW_PATH_SIZE];
    FxuWipePlace place[DW_GROUPS];
};

// Module state, as the selector keeps it between messages.
struct DwState {
    int32_t Group;       // shown group place
    int32_t Group_num;   // 12 or 18
    int32_t Group_top;   // y of the first group button row
    int32_t H_num;       // 5
    int32_t V_num;       // 4 or 3
    int32_t Num_per_page;
    int32_t Topline;     // first shown pattern, a multiple of 5
    int32_t Select;      // tallied pattern, -1 after creation
    int32_t NBBlankSelect;  // pattern whose knobs were taken away while greyed out
    int32_t Group_redraw, Select_redraw;
    int32_t Select_pushed[DW_MAX_PLACES];
    int32_t IsScrollbar;  // the selector (and its scroll bar) is up
    int32_t CmdRemoved;   // the last path is unsubscribed
};

extern FxuWipeRecord FxuWipe;
extern DwState DW_State;
extern const FxuWipeGroup FxuWipeGrp[DW_GROUP_TABLE + 1];

// The pattern knob tables of the two- and three-channel groups.
extern KnobDef nb_me_fxuwipe_2ch_delay[], nb_me_fxuwipe_2ch_rotation[];
extern KnobDef nb_me_fxuwipe_2ch_brick[], nb_me_fxuwipe_3ch_brick[];

// The selectors of the FXU Wipe pages and of the key transitions' FXU wipe adjust pages; the
// layout depends on which of them a page shows.
extern FxuWipeDef dw_me_fxuwipe_1ch, dw_me_fxuwipe_1ch_e, dw_me_fxuwipe_1ch_e_pp;
extern FxuWipeDef dw_me_fxuwipe_2ch, dw_me_fxuwipe_2ch_e, dw_me_fxuwipe_3ch;
extern FxuWipeDef dw_me_key_trans_fxuwipeadj_1ch, dw_me_key_trans_fxuwipeadj_1ch_e;
extern FxuWipeDef dw_me_key_trans_fxuwipeadj_1ch_e_pp, dw_me_key_trans_fxuwipeadj_2ch;

// With a FxuWipeDef: sets the selector up, subscribes its path and opens scroll bar 0; 0. With
// null: takes it down and closes the bar; -1. Either way the previous path is unsubscribed
// once, and the register list notifications follow the selector. The argument is ignored.
int DW_Create(void* definition, int argument);
// MSG_TICK, MSG_DOWN, MSG_TALLY, LMSG_SBSEL, LMSG_REGISTER, LMSG_FXUREFCHANGE; 0 always.
int DW_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Turns a wheel click over the grid's right part or the scroll bar into a touch on the bar's
// up arrow (button 4) or down arrow. 1 moved.
int DW_ConvPosForWheel(int16_t* x, int16_t* y, int button);

// Geometry of pattern place i and of group button i (top left corners).
int DW_PlaceX(int i);
int DW_PlaceY(int i);
int DW_GroupX(int i);
int DW_GroupY(int i);
