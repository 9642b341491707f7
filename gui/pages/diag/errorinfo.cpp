// The "Error Information" page, 9900: the error list of the last operation that reported
// failures, one entry a row (its time and text). The page's error object fills the list and
// writes the copy in /var/log2/kw4err.log when the page is created.
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/rows.h"

namespace {

// 18 rows of the work area; the scroll bar right of the texts, left of the knob column.
ListDef ls_error_information[] = {
    LS_ROW(1, 2, 18, 100, 76, LS_COLS("Time", "Error"), LS_COLS(80, 470), LS_COLS(1, 999), 0, 1, 0,
           76, 494, 0),
    LS_END,
};

KnobDef nb_error_information[] = {NB_END};

}  // namespace

const PageRecord PageRows_ErrorInfo[] = {
    PAGE_ROW(0x99000000, PAGE_NAMES("Error Information"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_LS, ls_error_information, 0),
                        PAGE_SLOT(OBJ_NB, nb_error_information, 0), PAGE_SLOT(OBJ_ERR, nullptr, 0))),
    PAGE_ROWS_END,
};
