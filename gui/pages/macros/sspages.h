#pragma once
// What the Snapshot menu's area files share among themselves: the families, the rows of the
// small register sets and the tables the page rows name.
#include "pages/macros/snapshot.h"
#include "pages/macros/ssfamily.h"

SsFamily& sspages_snapshot();
SsFamily& sspages_wipess();
SsFamily& sspages_fxuss();
SsFamily& sspages_keyss();

// The display row of a wipe, FXU or key snapshot register: its name, L/E mark and eight cells
// (the wipe and FXU region cells; the key bank cells use seven).
struct SsSmallRow {
    char name[12];
    char le[4];
    char cell[8][4];
};
extern SsSmallRow WipeSS1[10], WipeSS2[10], FxuSS1[10], FxuSS2[10], KeySS1[4], KeySS2[4];
// Empties the small rows (tests).
void sspages_reset_rows();
// Empties the n rows and binds them to the list: number, name, L/E and the first cells.
void ss_small_bind(int list, SsSmallRow* rows, int n, int cells);
// A split wipe, FXU or key line (number, name, state) into its row; the row, -1 for none.
int ss_small_setdata(const SsFamily& f, char** fields, SsSmallRow* rows);

// Whether the other region of the two lists may stay with the chosen one.
bool snapshot_region_fits(int chosen, int other);
void snapshot_region1_check();
void snapshot_region2_check();

extern ListDef ls_snapshot_snapshot_attribute[];
extern ButtonDef bt_snapshot_snapshot_attribute[];
extern KnobDef nb_snapshot_snapshot_attribute_normal[], nb_snapshot_snapshot_attribute_dur[],
    nb_snapshot_snapshot_attribute_gpi[], nb_snapshot_snapshot_attribute_durgpi[],
    nb_snapshot_snapshot_attribute_router[];
extern ButtonDef bt_snapshot_snapshot_lock[], bt_snapshot_snapshot_delete[], bt_snapshot_snapshot_rename[],
    bt_snapshot_snapshot_copy[], bt_snapshot_snapshot_copy1[], bt_snapshot_snapshot_move[],
    bt_snapshot_snapshot_move1[], bt_snapshot_snapshot_swap[], bt_snapshot_snapshot_swap1[];
