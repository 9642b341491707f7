#pragma once
// Snapshot > Status: every snapshot register number across all regions on one grid.
#include <cstdint>

#include "pages/macros/snapshot.h"

// One register number across the regions: locked in any region that stores it, stored in none,
// its name in the first region that stores it (the number while empty) and that region.
struct SnapshotStatusRow {
    int32_t number, locked, empty;
    char name[12];
    int32_t first;  // index into SnapshotRegion, -1 none
    uint32_t mask;
    int32_t region_id;
    char path_word[24];
};
extern SnapshotStatusRow Snapshot_Status[SS_REGS];
// The chosen row, busy while an operation waits for its answer, the From and To numbers (0
// none), the two captions, the redraw requests and the disable flags of buttons 49 to 53.
extern int SnapshotStatusSel, SnapshotStatusProc, SnapshotFromBuf, SnapshotToBuf;
extern char SnapshotFromStr[128], SnapshotToStr[128];
extern int Select_Redraw, Bt_Redraw;
extern int Status_Lock_Bt, Status_From_Bt, Status_To_Bt, Status_Delete_Bt, Status_Rename_Bt;

// The table made again from the register list cache.
void snapshot_status_data_init();
// The OR of the masks of every region that stores register n (1 to 99); 0 for none.
uint32_t snapshot_status_bitmap(int n);
