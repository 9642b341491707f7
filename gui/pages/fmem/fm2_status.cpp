// Frame Memory / Status: one button that drops every thumbnail and fetches them again.
#include "pages/fmem/fm2_pages.h"

#include <cstring>

#include "services/fmmodel.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Passes a press of the Refresh Thumbnail button on to FMCtrl_RefreshThumbnailAll; the path in
// this table and the one tested in the proc must stay in step.
ButtonDef bt_fmem2_status[] = {
    BT_BUTTON(17, "Refresh\nThumbnail", nullptr, BTT_EXECUTE, BT_RECT(112, 272, 196, 337),
              "LOCAL@Frame Mem@Status@Refresh Thumbnail#*"),
    BT_END,
};

namespace {
// Nothing to set up or undo: 0 on entry, 1 on leaving.
int pc_fmem2_status_create(int flag) { return flag ? 0 : 1; }

void status_refreshthumb_sel() { FMCtrl_RefreshThumbnailAll(); }

int pc_fmem2_status_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    if (type == LMSG_BTNSEL && IsLocalPath(ax, "Frame Mem@Status@Refresh Thumbnail"))
        status_refreshthumb_sel();
    return 0;
}
}  // namespace

ProcDef pc_fmem2_status = {pc_fmem2_status_proc, pc_fmem2_status_create};
