#include "menus/fxupnl/headers.h"

// The panel file transfers arrive with the File menu; until then there is nothing pending.
int pnl_remove_all_paneltmb() { return 0; }
int pnl_remove_all_ftrmq() { return 0; }
