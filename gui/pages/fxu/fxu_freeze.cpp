// The Freeze page of the FXU menu: hard freeze, time strobe and film with the freeze timing.
#include "base/device.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_knobs.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/bt_special.h"
#include "widgets/pc.h"

namespace {
KnobDef nb_timestrobe[] = {
    FXKI(1, "Duration", 1, 255, "~@Freeze@Time Strobe@"),
    FXK(2, "Live", 0, 100, "~@Freeze@Time Strobe@"),
    NB_END,
};
KnobDef nb_film[] = FX_ONE("Film", 0, 100, "~@Freeze@Film@");
}  // namespace

#define FREEZE_FNS bt_sel_normal, bt_drw_normal, bt_tly_freeze
#define TIMING(id, value)                                                                          \
    BT_ROW(id, value, "Freeze Timing", BTT_SELECT, G(id), FREEZE_FNS, 0, 0, "~@Freeze Timing#" value, \
           "~@Freeze@Hard Freeze#", "~@Freeze@Time Strobe#", "~@Freeze@Film#")
ButtonDef bt_fxu_freeze_freeze[] = {
    TOGGLE(17, "Hard\nFreeze", "Freeze", "~@Freeze@Hard Freeze#*"),
    TOGGLE_K(18, "Time\nStrobe", "Freeze", nb_timestrobe, "~@Freeze@Time Strobe#*"),
    TOGGLE_K(19, "Film", "Freeze", nb_film, "~@Freeze@Film#*"),
    TIMING(33, "Frame"),
    TIMING(34, "Field1"),
    BT_END,
};
#undef TIMING
#undef FREEZE_FNS

namespace {
int pc_freeze_create(int on)
{
    if (!on)
        return 1;
    const FxuRef r = FxuRef_Now();
    if (SYS_MyFxuMax == 0 || !r.has)
        return 0;
    if (r.L == 3 || r.L == 6)
        BT_SetDisable(19, 1);
    if (is1080P_3G_FXU()) {
        static const int k3G[] = {19, 33, 34, 0};
        fxu_grey(k3G);
    }
    return 0;
}
FXU_REFRESH_PROC(pc_freeze_proc, 0x41310000)
}  // namespace

ProcDef pc_fxu_freeze_freeze = {pc_freeze_proc, pc_freeze_create};

const PageRecord PageRows_FxuFreeze[] = {
    FXU_PAGE(0x41310000, PAGE_NAMES("FXU", "Freeze", "Freeze"), 3, hf_fxu_freeze, 1, bt_fxu_freeze_freeze,
             &pc_fxu_freeze_freeze),
    PAGE_ROWS_END,
};
