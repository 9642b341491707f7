#pragma once
// The region pane and the router-level pane. Stored data is kept per region (an M/E bank, a
// user region, an effects-unit channel, a device, the panel, a switcher or an effects unit);
// the region pane lets the operator choose one region (single mode) or a set of regions with
// one reference (multiple mode) from the grid of a RegionBtn row. The selections live in the
// static button tables between openings; pages read them through the accessors below. The
// router-level pane does the same for the eight router levels.
#include <cstdint>

// One cell of a region grid. id 0 is an empty cell (no button). state: 0 not selected,
// 1 selected, 2 selected as the reference region.
struct RegionCell {
    int32_t id;
    const char* label;
    int32_t state;
};

// One column of a group table: which regions it holds and the names and extensions that the
// file pages put into file names. Unused entries are 0 or null.
enum { REGION_GRP_COLUMNS = 8, REGION_GRP_ENTRIES = 12 };
struct RegionGrpColumn {
    const char* name;
    int32_t pos;  // place of the name in the File frame's region area
    int32_t ids[REGION_GRP_ENTRIES];
    const char* fiRegion[REGION_GRP_ENTRIES];
    const char* fiExt[REGION_GRP_ENTRIES];
};

// A row of RegionBtn. Button tables end with a record whose id is below 0.
struct RegionGroup {
    RegionCell* btn;
    RegionGrpColumn* grp;
    const char* category;
    int32_t columns, rows;
};
enum { REGION_ROWS = 42 };
extern RegionGroup RegionBtn[REGION_ROWS];

// The router levels: ids 1 to 8, "Level 1" to "Level 8".
struct RTRLvlGroup {
    RegionCell* btn;
    const char* category;
    int32_t columns, rows;
};
extern RTRLvlGroup RTRLvlBtn;
extern RegionCell RTRLVLBtn_RTRLEVEL[];

// Button ids of the panes' own keys.
enum {
    REGION_BTN_OK = 32769,
    REGION_BTN_ALL = 32770,
    REGION_BTN_UNIT_SWR_ALL = 32771,  // unit and group copy rows
    REGION_BTN_UNIT_FXU_ALL = 32772,
    REGION_BTN_SWR_ALL = 32773,  // effect and snapshot rows
};

// What the region pane needs of the device model: my switchers (name, model type code) and my
// effects units in order, and whether the system runs dual-processor dual link.
struct RegionEnv {
    int (*swrMax)();
    const char* (*swrName)(int i);
    int (*swrModelType)(int i);
    int (*fxuMax)();
    const char* (*fxuName)(int i);
    int (*dualProcDualLink)();
};
void Region_SetEnv(const RegionEnv& env);

// Fills the row's run-time cells from the device model and opens a region pane (single 1:
// one choice, reported as the quit reason; single 0: several with a reference, OK reports 1
// and stores the states). The pane id, 0 for a bad row or no memory.
int PaneRegion_Create(int row, int single);
// Fills the row's run-time cells without opening a pane. 0; -1 for a bad row.
int PaneRegion_InitID(int row);
// Every region and router-level table back as the program starts with it: no run-time cells,
// the first selections.
void PaneRegion_ResetState();
// Group entry of a row: its region id (0 for a column above 7 or an index above 11), its
// file-interface name and extension (null for a bad column or index, "" for an unused entry).
// The dual-processor name takes the index modulo 2 in a column named exactly "FXU".
int PaneRegion_GetGrpID(int row, int column, int index);
const char* PaneRegion_GetGrpFIRegion(int row, int column, int index);
const char* PaneRegion_GetGrpFIRegion_DualProc(int row, int column, int index);
const char* PaneRegion_GetGrpFIExt(int row, int column, int index);
// Column and index of a region id in the row's group table (the last match; 0, 0 when none).
// 0.
int PaneRegion_GetGrpMainSub(int row, int id, int* column, int* index);
// Column name (null for a column above 7, "" for an unused one) and position (0 then).
const char* PaneRegion_GetGrpName(int row, int column);
int PaneRegion_GetGrpPos(int row, int column);
// The row's category word; null for a bad row.
const char* PaneRegion_GetGrpCategoryStr(int row);
// 0 when none of the column's regions is selected in the row, 2 when one is the reference,
// else 1 (the colours of the File frame's region area).
int PaneRegion_GetGrpState(int row, int column);
// Without a switcher, deselects the switcher-side cells before the "FXU\n1ch" cell and hands
// the reference to that cell when one of them held it. 0.
int PaneRegion_SetDefaultSelected(int row);
// State of the region's cell (0, 1, 2; 0 when the id is not in the row); its cell index goes
// into *index (-1 when absent).
int PaneRegion_IsSelected(int row, int id, int* index = nullptr);
// Id of the reference region of the row, 0 when none.
int PaneRegion_GetRef(int row);

// Opens the router-level pane (single 1: the chosen level's id as the quit reason; single 0:
// toggles with OK and ALL). The pane id, 0 when no memory.
int PaneRTRLvl_Create(int single);
// Bit i set for each selected entry i of the level table.
int PaneRTRLvl_Selected();
// That level's selected word, 0 for an unknown level.
int PaneRTRLvl_IsSelected(int level);
// Sets every level from bit i of the mask; sets one level's word. 0 (-1 for an unknown level).
int PaneRTRLvl_SetSelect(int mask);
int PaneRTRLvl_LvlSetSelect(int level, int value);
