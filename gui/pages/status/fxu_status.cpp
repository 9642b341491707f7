// The Status menu's FXU Status page: one table of the eight effects-unit channels, which bank
// and key takes each and what for. The page lookup shows the 33-pane layout on the switcher
// of model 256 (0x33110200), the multi program 2 layout on every other (0x33110100); the
// 37-pane layout of the page's own number is shown by the all-page display. The Status menu
// has no tabs of its own: the page stands on the main frame alone.
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/nb.h"
#include "widgets/rows.h"
#include "widgets/st_fxu.h"

#define STATUS_FXU_ROW(id, st)                                                          \
    PAGE_ROW(id, PAGE_NAMES("Status", "FXU Status"),                                    \
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_ST(st), PAGE_NB(nb_non)))

const PageRecord PageRows_StatusFxu[] = {
    STATUS_FXU_ROW(0x33110000, st_status_fxu_status),
    STATUS_FXU_ROW(0x33110100, st_status_fxu_status_mp2),
    STATUS_FXU_ROW(0x33110200, st_status_fxu_status_pp),
    PAGE_ROWS_END,
};

#undef STATUS_FXU_ROW
