#pragma once
// The router mode pages under Aux Assign: RTR Mode Setting (0x73230001: which router destination
// each of the 128 destination rows drives, its inhibit, source table and snapshot flag), Source
// Table Assign (0x73230002: the five tables' shift modes), Table Assign (0x73230003: the router
// source of each source button of a table) and Level Button Assign (0x73230004: the router levels
// of the four level buttons). None keeps an edited copy: every action is sent at once and the
// lists change when the daemon's tallies come back.
#include <cstdint>

#include "base/page.h"
#include "widgets/pc.h"

enum {
    RTR_DEST_ROWS = 128,   // the panel's destination rows
    RTR_TABLE_ROWS = 64,   // rows 1 to 64 also take a source table and an inhibit
    RTR_NAMES = 1024,      // router destinations and router sources
    RTR_TABLES = 5,
    RTR_SOURCE_BUTTONS = 128,
    RTR_LEVEL_BUTTONS = 4,
    RTR_LEVELS = 8,
    RTR_NAME_CHARS = 16,
    RTRMODE_PAGE = 0x73230001,
    RTRMODE_SOURCETABLE_PAGE = 0x73230002,
    RTRMODE_TABLEASSIGN_PAGE = 0x73230003,
    RTRMODE_LEVEL_PAGE = 0x73230004,
};

struct RtrAssignRow {
    char no[4];
    char name[17];
    char table[3];
    char ss[8];   // "Enbl" or "Dsbl"
    int32_t dest;  // router destination - 1
    int32_t inhibit;
};
// A router destination or source name, numbered in the order it first arrived.
struct RtrNameRow {
    char no[6];
    char name[17];
};
struct RtrSrcTblRow {
    char no[3];
    char xpt[17];
    char expand[17];
};
struct TblAssignRow {
    char no[4];
    char name[20];
    int32_t source;  // router source - 1
    int32_t inhibit;
};
struct RtrLvlBtnRow {
    char no[4];
    char level[RTR_LEVELS][4];
    int32_t mask;  // bit k - 1 set: level k assigned
};

extern RtrAssignRow RtrAssign[RTR_DEST_ROWS];
extern RtrNameRow RtrDest[RTR_NAMES];
extern RtrSrcTblRow RtrSrcTbl[RTR_TABLES];
extern TblAssignRow TblAssign[RTR_TABLES][RTR_SOURCE_BUTTONS];
extern RtrNameRow RtrSource[RTR_NAMES];
extern RtrLvlBtnRow RtrLvlBtnAssign[RTR_LEVEL_BUTTONS];

extern int RtrAssignListSel, RtrDestListSel, RtrSrcTblValue, RtrDestMax, RtrKnobNum;
extern int RtrSrcTblSelNo;
extern int TblAssignListSel, RtrSourceListSel, RtrSrcTblSelect, RtrSourceMax;
extern int LblBtnAssignListSel;

// A names tally (the whole value "KILL" empties the table): the row the name has or takes,
// -1 for "KILL", a full table or no value. Shows the row in columns 0 and 1 of list and sets the
// range of knob to 1 to the count.
int RtrMode_NameTally(RtrNameRow* rows, int* count, int list, int knob, const char* value);
// The level buttons' cells and, for the chosen button, the level toggles lit from its mask.
void auxassign_levelbuttonassign_list();

extern ProcDef pc_engsetup_panel_auxassign_rtrmodeset;
extern ProcDef pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign;
extern ProcDef pc_engsetup_panel_auxassign_rtrmodeset_sourcetableassign_tableassign;
extern ProcDef pc_engsetup_panel_auxassign_rtrmodeset_lvlbtnassign;
