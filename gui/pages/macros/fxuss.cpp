// Snapshot > FXU Snapshot: the ten FXU snapshot registers of each M/E region, on the pages of
// the wipe snapshot registers (wipess.cpp) with their own names, paths and region pane row.
#include "pages/macros/snapshot_frame.h"
#include "pages/macros/ss_smalltables.h"
#include "pages/macros/sspages.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"

SS_SMALL_TABLES(fxuss, "FXU Snapshot");
SS_SMALL_PROCS(fxuss, sspages_fxuss);

const PageRecord PageRows_SnapshotFxuSS[] = {
    SS_SMALL_ROWS(4, fxuss, "FXU Snapshot", 4, hf_snapshot_fxuss),
    PAGE_ROWS_END,
};
