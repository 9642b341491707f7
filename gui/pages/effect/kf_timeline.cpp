// Key Frame > Time Line, page 0x61110000: ten key-frame regions as timeline rows, scrolled by
// knob 1 through the regions the timeline lists.
#include "pages/effect/effect_frame.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/kf.h"
#include "widgets/rows.h"

namespace {
// The scroll knob's value is the page's own: the timeline object sets its range and value. It
// turns with the panel's first knob, as the other list-scroll knobs do.
KnobDef nb_kf_timeline[] = {
    NB_ROW(1, "Scroll", NBF_INT, 0, 0, "Panel@Common@Knob0", 10),
    NB_END,
};
}  // namespace

const PageRecord PageRows_KeyFrameTimeline[] = {
    PAGE_ROW(0x61110000, PAGE_NAMES("Key Frame", "Time Line"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_kf_tl, 0), PAGE_SLOT(OBJ_HF, hf_kf, 1),
                        PAGE_SLOT(OBJ_NB, nb_kf_timeline, 0), PAGE_SLOT(OBJ_KF, &kf_tl, 0))),
    PAGE_ROWS_END,
};
