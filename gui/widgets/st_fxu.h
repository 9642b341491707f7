#pragma once
// Status drawers and pane tables of the effects-unit pages: the two large panes of the 3D
// parameter status page, the X, Y and Z pane of the parameter pages in its four views (local
// or global, target or source, picked by the mode status), the channel table of the FXU Status
// page and the empty filler pane. None of them remembers an earlier pane.
#include "widgets/st.h"

// ---- The 3D parameter pane tables.

// Page 0x41000000: all local parameters (36 slots) and all global parameters (30 slots).
extern const StatusDef st_fxu_status[];
// The parameter pages' tables, one a view: the X, Y, Z pane (id 65) and eleven fillers.
extern const StatusDef st_fxu_comstatus_localtrgt[];
extern const StatusDef st_fxu_comstatus_localsrc[];
extern const StatusDef st_fxu_comstatus_glbtrgt[];
extern const StatusDef st_fxu_comstatus_glbsrc[];

// Hands the four view tables to the status pane module (start-up). 0.
int ST_FxuInstallTables();

// The large panes of page 0x41000000. 0.
int st_drw_fxu_status_local(StatusPane* pane);
int st_drw_fxu_status_global(StatusPane* pane);
// The X, Y, Z pane of each view. 0; -1 while no valid mode status is held.
int st_drw_fxu_localtrgt_status(StatusPane* pane);
int st_drw_fxu_localsrc_status(StatusPane* pane);
int st_drw_fxu_glbtrgt_status(StatusPane* pane);
int st_drw_fxu_glbsrc_status(StatusPane* pane);
// The view header, the group's short name and its three values ("X=-1.00", "X=  1.00") of
// slots 3 row to 3 row + 2. 0; -1 for a view outside 0 to 3.
int st_drw_fxustatus_value(StatusPane* pane, const char* name, int row, int view);
// An empty 100 x 90 cell at (x, y). 0.
int st_drw_fxustatus_rect(int x, int y);

// ---- The FXU Status page's channel table.

// Page 0x33110000 (37 slots), 0x33110200 (33 slots, reference switcher model 256) and
// 0x33110100 (41 slots, multi program 2).
extern const StatusDef st_status_fxu_status[];
extern const StatusDef st_status_fxu_status_pp[];
extern const StatusDef st_status_fxu_status_mp2[];

// The channel table from the switcher's report and the transition types; draws nothing
// until every slot the layout needs has arrived. 0.
int st_drw_status_fxu_status(StatusPane* pane);
int st_drw_status_fxu_status_mp2(StatusPane* pane);
// Draws the table: mode 0 narrow, 1 with a wide bank column. items: 0-7 channel marks
// (non-null = marked), 8-15 bank, 16-23 key and 24-31 use texts, null for none. 0; -1 for
// null items.
int st_drw_status_fxu_status_list(int mode, StatusPane* pane, const char* const* items);
// The empty filler pane: frame without name, updated at once. 0.
int st_drw_status_dummy(StatusPane* pane);
