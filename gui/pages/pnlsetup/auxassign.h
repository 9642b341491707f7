#pragma once
// The Aux Assign page (0x73230000; its row in PageRows_AuxAssign): which aux bus each of the
// panel's 128 aux delegation numbers selects, their inhibits and the aux shift mode. It keeps no
// edited copy: each action is sent at once and the lists follow the daemon's tallies.
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum { AUXASSIGN_ROWS = 128, AUXSOURCE_ROWS = 256, AUXASSIGN_PAGE = 0x73230000 };

// One delegation number: its number text, the bus name (at most 16 characters) and its inhibit.
struct AuxAssignRow {
    char number[4];
    char bus[20];
    int32_t inhibit;
};
// One aux bus the daemon offers, in the order of its first arrival; not-assignable rows are
// grey and cannot be set.
struct AuxSourceRow {
    char number[4];
    char bus[20];
    int32_t noassign;
};

extern AuxAssignRow AuxAssign[AUXASSIGN_ROWS];
extern AuxSourceRow AuxSource[AUXSOURCE_ROWS];
extern int AuxSourceMax, AuxAssignSelect;

extern ListDef ls_engsetup_panel_auxassign[];
extern ButtonDef bt_engsetup_panel_auxassign[];
extern KnobDef nb_engsetup_panel_auxassign[];
extern ProcDef pc_engsetup_panel_auxassign;
