// Buttons that switch the knob column by their own state: corner pinning and split modes.
#include <cstring>

#include "base/device.h"
#include "widgets/bt_internal.h"
#include "widgets/bt_knob.h"
#include "widgets/nb.h"
#include "widgets/nb_tables.h"

namespace {
// Keeps the knob column in step with the corner pinning and split mode buttons. Tallies update
// Pinning and Corner, and bt_tly_corner_pinning then rebuilds the column from both, so they may
// arrive in either order. The split mode callbacks work the other way round: they choose the knobs
// at the touch, before bt_sel_normal handles it. Button ids are fixed here, so the page's
// definition table has to use the same ones.
int Pinning;  // 1 while corner pinning is on
int Corner;   // 0 top left, 1 top right, 2 bottom left, 3 bottom right, 4 all

// Indexed by Corner, so the order of the tables must follow its numbering.
const KnobDef* const kCorner[5] = {
    nb_fxu_nonlinear_cornerpin_topleft, nb_fxu_nonlinear_cornerpin_topright,
    nb_fxu_nonlinear_cornerpin_bottomleft, nb_fxu_nonlinear_cornerpin_bottomright,
    nb_fxu_nonlinear_cornerpin_all,
};

// Position ranges of the corner knobs by the units' format and aspect.
void cornerRanges()
{
    double x, y;
    // Both formats keep the same proportions: 8 to 6 and 24 to 18 are 4:3, while 8 to 4.5 and 32
    // to 18 are 16:9. The ranges are symmetric about zero.
    if (SYS_SignalFormat == 0) {
        x = 8;
        y = SYS_ScreenAspect == 0 ? 6 : 4.5;
    } else {
        x = SYS_ScreenAspect == 0 ? 24 : 32;
        y = 18;
    }
    NB_SetMinMax(1, -x, x);
    NB_SetMinMax(2, -y, y);
}
}  // namespace

int BT_CornerPinning(int* corner)
{
    if (corner)
        *corner = Corner;
    return Pinning;
}

void BT_ResetCornerPinning()
{
    Pinning = 0;
    Corner = 0;
}

int bt_tly_corner_pinning(ButtonRecord* b, int slot, const char* path, const char* value)
{
    if (slot != 0)
        return bt_tly_normal(b, slot, path, value);
    if (b->type == BTT_TOGGLE) {
        b->state = value[0] == 't' ? BTS_ON : BTS_OFF;
        if (b->id == 17)
            Pinning = b->state == BTS_ON;
    } else if (b->type == BTT_SELECT || b->type == BTT_SELECT_CLEAR) {
        b->state = strcmp(value, b->slot[0].value) == 0 ? BTS_ON : BTS_OFF;
        // Only a button that turns on moves Corner; the off tally of the one left behind changes
        // nothing. Ids 49 to 51 map to 2 to 4, so 50 gives 50 - 47 = 3, bottom right.
        if (b->state == BTS_ON) {
            if (b->id == 33)
                Corner = 0;
            else if (b->id == 34)
                Corner = 1;
            else if (b->id >= 49 && b->id <= 51)
                Corner = b->id - 47;
        }
    }
    if (Pinning) {
        NB_Create((void*)kCorner[Corner], "Corner\nPinning");
        NB_PushTable2(&nb_fxu_nonlinear_cornerpin_density[0]);
        if (Corner == 4)
            NB_PopTable2(&nb_fxu_nonlinear_cornerpin_zoom[0]);
        else
            NB_PushTable2(&nb_fxu_nonlinear_cornerpin_zoom[0]);
        cornerRanges();
    } else {
        NB_CreateBlank();
    }
    b->dirty = 1;
    return 0;
}

namespace {
// The coming split mode's knobs while button 17 (the effect's own button) owns the column.
void splitMode(ButtonRecord* b, const KnobDef* const t[4], const char* caption)
{
    if (BT_GetKnobAssign() == 17) {
        const char* v = b->slot[0].value;
        const KnobDef* set = nullptr;
        // The state is still the one from before the touch, so this choice must precede
        // bt_sel_normal. A value that matches none of the three leaves set null and the column as
        // it is.
        if (b->state == BTS_ON)
            set = t[3];  // the touch clears the mode
        else if (!strcmp(v, "H"))
            set = t[0];
        else if (!strcmp(v, "V"))
            set = t[1];
        else if (!strcmp(v, "H&V"))
            set = t[2];
        if (set)
            NB_Create((void*)set, caption);
    }
    bt_sel_normal(b);
}
}  // namespace

int bt_sel_pageturn_splitmode(ButtonRecord* b)
{
    static const KnobDef* const t[4] = {
        nb_fxu_nonlinear_type_pageturn_pageturn1, nb_fxu_nonlinear_type_pageturn_pageturn2,
        nb_fxu_nonlinear_type_pageturn_pageturn3, nb_fxu_nonlinear_type_pageturn_pageturn4};
    splitMode(b, t, "Page Turn");
    return 0;
}

int bt_sel_roll_splitmode(ButtonRecord* b)
{
    static const KnobDef* const t[4] = {nb_fxu_nonlinear_type_roll_roll1, nb_fxu_nonlinear_type_roll_roll2,
                                        nb_fxu_nonlinear_type_roll_roll3, nb_fxu_nonlinear_type_roll_roll4};
    splitMode(b, t, "Roll");
    return 0;
}
