// The FXU Status page: the local and global 3D parameters of the reference channel.
#include "pages/fxu/fxu_frame.h"
#include "widgets/ba.h"
#include "widgets/rows.h"

const PageRecord PageRows_FxuStatus[] = {
    PAGE_ROW(0x41000000, PAGE_NAMES("FXU", "Status"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_fxu, 0),
                        PAGE_SLOT(OBJ_ST, const_cast<StatusDef*>(st_fxu_status), 0),
                        PAGE_SLOT(OBJ_NB, nb_non, 0))),
    PAGE_ROWS_END,
};
