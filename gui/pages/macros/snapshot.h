#pragma once
// The Snapshot menu's register pages: the snapshot registers of every region, and the wipe,
// FXU and key snapshot registers. The switcher owns the registers; the pages decode the
// register list cache's lines into display rows and change registers only by "put" lines.
#include <cstdint>

#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

// One region of a family: its bit in the commands' region mask, its button id in the region
// pane, its word in the register list paths and its caption. A table ends at mask 0xFFFFFFFF.
struct SsRegionRow {
    uint32_t mask;
    int32_t id;
    const char* cmd;
    const char* caption;
};
enum { SNAPSHOT_REGIONS = 25, SS_REGS = 99, SS_ROUTER = 24 };
extern const SsRegionRow SnapshotRegion[SNAPSHOT_REGIONS + 1];
extern const SsRegionRow WipeSSRegion[9], FxuSSRegion[9], KeySSRegion[17];

// The display row of a snapshot register.
struct SnapshotRow {
    char name[12];
    char le[4];        // "L", "E", "e" or ""
    char summary[24];  // Xpt Hold column
    char hold[257];    // field 4 as received (a router string is 256 digits)
    char diss[4], at[4], gpi[4];
    char attr[12];     // Attribute column of the two lists
    char group[7][4];  // "M/E", "USR", "FXU", "RTR" and three that stay empty
    char clip[4];      // "On" or ""
};
extern SnapshotRow Snapshot1[SS_REGS], Snapshot2[SS_REGS];

// The state of one family's pages, kept while the program runs.
struct SsListState {
    int Region1, Region2;    // reference (or source) and destination region index
    int ListSel1, ListSel2;  // first selected row of list 1 and list 2
    int ListNum;             // selected registers, one count for both lists
    int PaneID1, PaneID2;
    int WOName;
};
extern SsListState SnapshotList, WipeSSList, FxuSSList, KeySSList;
extern int SnapshotSingleListType;  // 0 the Attribute layout, 1 Lock/Delete/Rename
extern int SnapshotMP2AutoCorrect;
extern int Detail_Redraw;
extern int SSAttri_Knob, SSAttri_TempDur;
extern int KeySSXpt, KeySSModifier, KeySSTransition;

// The region pane row of the snapshot pages: 15 with effects-unit model 5 in group 1, else 27.
int snapshot_pane_row();
// The OR of the masks of the regions selected in the pane.
uint32_t snapshot_bitmap();
// Region kinds by index: 0 main M/E, 1 Sub, 2 user, 3 effects-unit channel, 4 router; -1 none.
int snapshot_region_kind(int index);

// Hold decoders: the flags of the string into flags (room for 1024), the count of flags the
// region kind has. The main M/E decoder reads the configuration of the reference region's M/E.
int snapshot_xpthold_me(const char* hold, uint8_t* flags);
int snapshot_xpthold_me_mp2(const char* hold, uint8_t* flags);
int snapshot_xpthold_user(const char* hold, uint8_t* flags);
int snapshot_xpthold_fxu(const char* hold, uint8_t* flags);
int snapshot_xpthold_router(const char* hold, uint8_t* flags);

// A split line (7 fields) of the region into its row; the row index, -1 for a register number
// outside 1 to 99.
int snapshot_setdata(int region, char** fields, SnapshotRow* rows);
void snapshot_conv_emptychar(int row, SnapshotRow* rows);
void snapshot_region_Info_set(int row);
void clip_event_list_dt(int row, SnapshotRow* rows);
int snapshot_exist(int row);

// The detail area of register index j with its header name; allRegions counts every region that
// stores the register, not only those selected in the region pane.
void snapshot_detail_draw(int j, const char* name, bool allRegions);

// Puts every family back to its start (tests).
void Snapshot_ResetState();

// Page procedures of the four families.
extern ProcDef pc_snapshot_snapshot_attribute, pc_snapshot_snapshot_lock, pc_snapshot_snapshot_copy,
    pc_snapshot_snapshot_move, pc_snapshot_snapshot_swap, pc_snapshot_snapshot_delete,
    pc_snapshot_snapshot_rename;
